#include "engine/distributions.h"

#include <cmath>

#include "engine/annular_solver.h"
#include "engine/number_format.h"
#include "engine/plate_functions.h"

namespace orbex {

namespace {

// Total load W = q pi ro^2 on a small central circle, spread over the equivalent radius r'o for the
// moments; the shear is not computed. Inside the loaded circle the centre values hold.
ResultPoint CentralPressure(const PlateState& s, ResultPoint p) {
    const double r = p.r, a = s.a, ro = s.ro, rpo = s.rpo, nu = s.nu, d = D(s), pi = PI;
    const double W = s.q * pi * ro * ro;
    const double lnar = std::log(a / r);
    switch (SolidCase(s)) {
        case 'a':
            p.theta = W * r / (4 * pi * d) * (1 / (1 + nu) + lnar);
            if (s.r > s.ro) {
                p.y = -W / (16 * pi * d) * ((3 + nu) / (1 + nu) * (a * a - r * r) - 2 * r * r * lnar);
                p.Mr =
                    W / (16 * pi) * (4 * (1 + nu) * lnar + (1 - nu) * (a * a - r * r) / (a * a) * rpo * rpo / (r * r));
                p.Mt = W / (16 * pi) * (4 * (1 + nu) * lnar + (1 - nu) * (4 - rpo * rpo / (r * r)));
            } else {
                p.Mr = W / (4 * pi) * ((1 + nu) * std::log(a / rpo) + 1);
                p.Mt = p.Mr;
                p.y = -W * a * a / (16 * pi * d) * (3 + nu) / (1 + nu);
            }
            break;
        case 'e':
            p.theta = W * r / (4 * pi * d) * lnar;
            if (s.r > s.ro) {
                // Equilibrium dMr/dr + (Mr - Mt)/r = -W / (2 pi r) fixes the signs of the r'o terms.
                const double spread = (1 - nu) * rpo * rpo / (4 * r * r);
                p.y = -W / (16 * pi * d) * (a * a - r * r * (1 + 2 * lnar));
                p.Mr = W / (4 * pi) * ((1 + nu) * lnar - 1 + spread);
                p.Mt = W / (4 * pi) * ((1 + nu) * lnar - nu - spread);
            } else {
                p.Mr = W / (4 * pi) * (1 + nu) * std::log(a / rpo);
                p.Mt = p.Mr;
                p.y = -W * a * a / (16 * pi * d);
            }
            break;
        default: break;
    }
    return p;
}

}  // namespace

ResultPoint EvaluateAtRadius(PlateState& s, float r) {
    s.r = r;
    ResultPoint p;
    p.r = r;
    const bool solid = s.PlateType == SOLID;
    if (solid && s.LoadType == CENTRAL) return CentralPressure(s, p);

    const LoadTerms lt = LoadTermsAt(s);
    const double rr = r, d = D(s), nu = s.nu;
    if (solid) {
        const double yc = s.yb, Mc = s.Mrb;
        p.y = yc + Mc * rr * rr / (2 * d * (1 + nu)) + lt.y;
        p.theta = Mc * rr / (d * (1 + nu)) + lt.theta;
        p.Mr = Mc + lt.M;
        p.Q = lt.Q;
    } else {
        const double yb = s.yb, thetab = s.thetab, Mrb = s.Mrb, Qb = s.Qb;
        p.y = yb + thetab * rr * F1(s) + Mrb * rr * rr / d * F2(s) + Qb * rr * rr * rr / d * F3(s) + lt.y;
        p.theta = thetab * F4(s) + Mrb * rr / d * F5(s) + Qb * rr * rr / d * F6(s) + lt.theta;
        p.Mr = thetab * d / rr * F7(s) + Mrb * F8(s) + Qb * rr * F9(s) + lt.M;
        p.Q = Qb * s.b / rr + lt.Q;
    }
    p.Mt = p.theta * d * (1 - nu * nu) / rr + nu * p.Mr;
    return p;
}

float SampleRadius(const PlateState& s, int i) {
    const double a = s.a, b = s.b;
    const float r = AsStored(b + (i - 1) / 99.0 * (a - b));
    return r == 0 ? 1e-5f : r;
}

SampleSet SampleGrid(PlateState& s) {
    SampleSet samples;
    for (int i = 1; i <= kSampleCount; ++i) samples[i - 1] = EvaluateAtRadius(s, SampleRadius(s, i));
    return samples;
}

Extremes ComputeExtremes(const SampleSet& samples) {
    Extremes e;
    const auto scan = [&samples](Range& range, double ResultPoint::*value) {
        range.Max = range.Min = samples.front().*value;
        for (const ResultPoint& p : samples) {
            if (p.*value > range.Max) range.Max = p.*value;
            if (p.*value < range.Min) range.Min = p.*value;
        }
        range.GraphScale = std::fabs(range.Max) > std::fabs(range.Min) ? std::fabs(range.Max) : std::fabs(range.Min);
    };
    scan(e.y, &ResultPoint::y);
    scan(e.theta, &ResultPoint::theta);
    scan(e.Mr, &ResultPoint::Mr);
    scan(e.Mt, &ResultPoint::Mt);
    scan(e.Q, &ResultPoint::Q);
    return e;
}

bool DeflectionWarningDue(double shownMax, double shownMin, float t) {
    const double limit = 0.5f * t;
    return std::fabs(shownMax) > limit || std::fabs(shownMin) > limit;
}

bool ResultsDeflectionWarningDue(const Extremes& extremes, float t) {
    return DeflectionWarningDue(ReadNumber(FormatNumber(extremes.y.Max, "0.0###")),
                                ReadNumber(FormatNumber(extremes.y.Min, "0.0###")), t);
}

RadialResults SolveDistributions(const PlateState& s) {
    PlateState plate = s;
    RadialResults results;
    results.samples = SampleGrid(plate);
    results.extremes = ComputeExtremes(results.samples);
    results.deflectionWarningDue = ResultsDeflectionWarningDue(results.extremes, s.t);
    return results;
}

}  // namespace orbex
