// The large-deflection solution of one plate as a caller asks for it (the 100 sample radii and the whole
// result: continuation, extremes, stresses, curve, the linear figures), and the thickness search that
// solves it again for every thickness it tries.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/bench_support.h"
#include "engine/large/large_thickness.h"
#include "engine/large/von_karman.h"

namespace orbex {
namespace {

using Kind = LargeLoad::Kind;

// Steel, a = 10 in, t = 0.1 in: each deflects by 2.5 to 4.5 thicknesses, well beyond the linear range.
LargeDeflectionInput Plate(int segments) {
    LargeDeflectionInput in;
    in.a = 10;
    in.t = 0.1;
    in.E = 30e6;
    in.nu = 0.3;
    in.outer = FIXED;
    in.loads = {{Kind::Pressure, 0, 100}};
    if (segments == 3) {
        in.b = 3;
        in.inner = FREE;
        in.outer = SIMPLE;
        in.loads = {{Kind::Pressure, 5, 30}, {Kind::LineLoad, 7, 60}};
    }
    for (int i = 0; i < 100; ++i) in.radii.push_back(in.b + (in.a - in.b) * i / 99);
    return in;
}

void BM_SolveLargeDeflection(benchmark::State& state, int segments) {
    const LargeDeflectionInput in = Plate(segments);
    const auto first = TimeSolving(
        state, [&] { return SolveLargeDeflection(in); }, [](const LargeDeflectionResult& r) { return r.converged; },
        "the plate does not converge; nothing would be measured");
    if (!first) return;
    state.counters["steps"] = first->steps;
    state.counters["iterations"] = first->iterations;
}
BENCHMARK_CAPTURE(BM_SolveLargeDeflection, OneSegment, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SolveLargeDeflection, ThreeSegments, 3)->Unit(benchmark::kMillisecond);

void BM_RequiredLargeThickness(benchmark::State& state, int segments) {
    const LargeDeflectionInput in = Plate(segments);
    DesignInputs limits;  // t/2
    int solves = 0;
    for (auto _ : state) {
        LargeThicknessNeeded r = RequiredLargeThickness(in, 20000, limits);
        solves = r.solves;
        benchmark::DoNotOptimize(r);
    }
    state.counters["solves"] = solves;
}
BENCHMARK_CAPTURE(BM_RequiredLargeThickness, OneSegment, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RequiredLargeThickness, ThreeSegments, 3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orbex
