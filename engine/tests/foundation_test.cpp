#include "engine/foundation.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "engine/analysis.h"
#include "engine/plate_functions.h"

namespace orbex {
namespace {

TEST(FoundationScratch, Explore) {
    Plate p;
    p.type = SOLID, p.inner = FREE, p.outer = SIMPLE, p.a = 10, p.b = 0, p.t = 0.5f, p.E = 3e7f, p.nu = 0.3f;
    const PlateState s0 = StateOf(p, {UNIFORM, 0, 10});
    const double d = D(s0);
    for (double kappa : {1e-10, 1.0, 1e4, 1e8}) {
        p.foundation = static_cast<float>(kappa * d / 1e4);
        for (EdgeCode outer : {SIMPLE, FIXED}) {
            p.outer = outer;
            for (LoadCode kind : {UNIFORM, LINELOAD, LINEAR, CENTRAL, LINEMOMENT, THERMAL}) {
                p.alpha = 6.5e-6f;
                const Load load{kind, 3, kind == THERMAL ? 10.0f : 10.0f};
                AnalysisRequest req;
                req.check = true;
                const Analysis f = Analyse({p, {load}}, req);
                Plate bare = p;
                bare.foundation.reset();
                const Analysis b = Analyse({bare, {load}}, req);
                if (!f.finite) { std::printf("not finite\n"); continue; }
                double worst = 0;
                const SampleSet& ref = b.radial->exact ? b.radial->exact->samples : b.radial->samples;
                for (int i = 0; i < kSampleCount; ++i)
                    worst = std::max(worst, std::fabs(f.radial->samples[i].y - ref[i].y));
                double scale = std::max(std::fabs(b.radial->trueExtremes.y.Max), std::fabs(b.radial->trueExtremes.y.Min));
                std::printf("kappa %g outer %d load %d: y diff %.3g of %.3g, check %.3g (%s at %g)\n", kappa, int(outer), int(kind),
                            worst / scale, scale, f.check->maxDifference, f.check->quantity, f.check->r);
            }
        }
    }
}

}  // namespace
}  // namespace orbex
