// Several loads on one plate: the analysis orbex-cli and the input window's Calculate run, with the design
// chain, for 1, 2, 4 and 8 loads on the same plate (1 is the single load's own classical path), and the same
// with the thickness the loads need together.
#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>

#include "bench/bench_support.h"
#include "engine/analysis.h"
#include "engine/plate_model.h"
#include "testing/test_plates.h"

namespace orbex {
namespace {

// An annular plate simply supported inside and fixed outside, which every axisymmetric load may act on.
LoadedPlate PlateWith(std::size_t count) {
    constexpr std::array<Load, 8> kLoads{{{LINELOAD, 7.5f, 10, 0},
                                          {UNIFORM, 6, 2, 0},
                                          {LINEAR, 5.5f, 3, 0},
                                          {PARABOLIC, 6.5f, 4, 0},
                                          {LINEMOMENT, 8, -20, 0},
                                          {SLOPE, 7, 0.001f, 0},
                                          {DEFORMATION, 9, 0.002f, 0},
                                          {THERMAL, 0, 20, 0}}};
    const PlateState s = testing::Described({.inner = SIMPLE, .outer = FIXED, .alpha = 6.5e-6f});
    LoadedPlate loaded{PlateOf(s), {}};
    loaded.loads.assign(kLoads.begin(), kLoads.begin() + static_cast<std::ptrdiff_t>(count));
    return loaded;
}

void Analysed(benchmark::State& state, bool size) {
    const LoadedPlate loaded = PlateWith(static_cast<std::size_t>(state.range(0)));
    AnalysisRequest request;
    request.stresses = true;
    request.size = size;
    request.design = {.strength = 36000, .deflectionLimit = DeflectionLimit::DiameterRatio, .deflectionValue = 500};
    TimeSolving(
        state, [&] { return Analyse(loaded, request); },
        [](const Analysis& a) { return a.finite && a.refused.empty() && a.design; },
        "the plate is not analysed with these loads");
}

void BM_Combination(benchmark::State& state) { Analysed(state, false); }
BENCHMARK(BM_Combination)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMicrosecond);

void BM_CombinationSized(benchmark::State& state) { Analysed(state, true); }
BENCHMARK(BM_CombinationSized)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMicrosecond);

// The off-centre pressure beside a uniform pressure and a line load on a solid plate: the mesh with its summed
// exact field (Calculate's share), then with the design chain, then with the thickness needed; against the
// off-centre pressure alone (range 0) on the same plate.
void OffCentre(benchmark::State& state, bool stresses, bool size) {
    for (const EdgeCode edge : {SIMPLE, FIXED}) {
        if (edge != (state.range(1) ? FIXED : SIMPLE)) continue;
        const PlateState s = testing::Described({.type = SOLID, .outer = edge, .t = 0.25f, .alpha = 6.5e-6f});
        LoadedPlate loaded{PlateOf(s), {{ECCENTRIC, 0.5f, 100, 5}}};
        if (state.range(0)) loaded.loads.insert(loaded.loads.end(), {{UNIFORM, 0, 2, 0}, {LINELOAD, 3, 10, 0}});
        AnalysisRequest request;
        request.stresses = stresses;
        request.size = size;
        request.design = {.strength = 36000, .deflectionLimit = DeflectionLimit::DiameterRatio, .deflectionValue = 500};
        TimeSolving(
            state, [&] { return Analyse(loaded, request); }, [](const Analysis& a) { return a.finite && a.mesh; },
            "the plate is not analysed with these loads");
    }
}
void BM_OffCentreMesh(benchmark::State& state) { OffCentre(state, false, false); }
void BM_OffCentreDesign(benchmark::State& state) { OffCentre(state, true, false); }
void BM_OffCentreSized(benchmark::State& state) { OffCentre(state, true, true); }
// Args: with the other loads (1) or alone (0); the fixed edge (1) or the simply supported one (0).
BENCHMARK(BM_OffCentreMesh)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OffCentreDesign)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OffCentreSized)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orbex
