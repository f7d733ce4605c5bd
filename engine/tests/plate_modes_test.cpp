#include "engine/modes/plate_modes.h"

#include <gtest/gtest.h>
#include <cstdio>

namespace orbex {
namespace {

TEST(ModesScratch, Print) {
    for (ModalPlate p : {ModalPlate{.a = 1, .b = 0, .t = 0.01, .E = 1, .nu = 0.3, .outer = FIXED},
                         ModalPlate{.a = 1, .b = 0.9, .t = 0.01, .E = 1, .nu = 0.3, .inner = FREE, .outer = FIXED}}) {
        ModesResult r = SolveModes(p, 12);
        std::printf("avail %d %s bound %g highest %d\n", r.available, r.reason.c_str(), r.lambdaBound, r.highestOrder);
        for (auto& m : r.modes) {
            std::printf("n %d s %d l2 %.10f nodes", m.n, m.s, m.lambda2);
            for (double x : m.nodalRadii) std::printf(" %.5f", x);
            std::printf("\n");
        }
    }
}

}  // namespace
}  // namespace orbex
