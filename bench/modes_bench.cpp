// The first 12 modes of a plate, shapes and nodal circles included: a fixed solid plate, and the slow case,
// a thin annulus (b/a = 0.9, free inside, fixed outside) whose dozen lowest modes spread over orders 0 to
// 11 in close pairs.
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"
#include "engine/modes/plate_modes.h"

namespace orbex {
namespace {

// A 10 in steel plate, 0.25 in thick.
ModalPlate Steel(double b, EdgeCode inner, EdgeCode outer) {
    return {.a = 10,
            .b = b,
            .t = 0.25,
            .E = 30e6,
            .nu = 0.3,
            .inner = inner,
            .outer = outer,
            .massPerArea = 0.283 * 0.25 / 386.0886};
}

void BM_SolveModes(benchmark::State& state, ModalPlate plate) {
    TimeSolving(
        state, [&] { return SolveModes(plate); }, [](const ModesResult& r) { return r.available; },
        "the modes are not available; nothing would be measured");
}
BENCHMARK_CAPTURE(BM_SolveModes, FixedSolid, Steel(0, FREE, FIXED))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SolveModes, ThinAnnulusFreeFixed, Steel(9, FREE, FIXED))->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orbex
