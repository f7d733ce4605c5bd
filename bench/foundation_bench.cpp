// A plate on an elastic foundation, solved as Calculate solves it (samples, true extremes, stresses,
// reactions and the independent check): a tank bottom 10 in across on a foundation of length l = a / 2 and
// one of l = a / 1000, where every load circle and edge has a boundary layer a thousandth of the plate wide.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/bench_support.h"
#include "engine/analysis.h"
#include "engine/classical/plate_functions.h"

namespace orbex {
namespace {

LoadedPlate Tank(double aOverL) {
    Plate p;
    p.type = SOLID;
    p.inner = FREE;
    p.outer = FIXED;
    p.a = 10;
    p.t = 0.25f;
    p.E = 30e6f;
    p.nu = 0.3f;
    const double d = D(StateOf(p, {UNIFORM, 0, 1})), l = p.a / aOverL;
    p.foundation = static_cast<float>(d / (l * l * l * l));
    return {p, {{UNIFORM, 0, 10}, {LINELOAD, 6, 50}}};
}

void BM_AnalyseOnFoundation(benchmark::State& state, double aOverL) {
    const LoadedPlate plate = Tank(aOverL);
    AnalysisRequest request;
    request.stresses = true;
    request.check = true;
    TimeSolving(
        state, [&] { return Analyse(plate, request); }, [](const Analysis& a) { return a.finite; },
        "the plate was not solved; nothing would be measured");
}
BENCHMARK_CAPTURE(BM_AnalyseOnFoundation, Soft, 2.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AnalyseOnFoundation, Stiff, 1000.0)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orbex
