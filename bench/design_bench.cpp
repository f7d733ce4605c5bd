// What the "Stresses and Design" window computes as it opens and again for every change of a design
// input: the stresses with their searches, the reactions, and the thickness search, which solves the
// whole plate again for every thickness it tries.
#include <benchmark/benchmark.h>

#include "engine/design/design.h"
#include "engine/classical/distributions.h"
#include "engine/design/stresses.h"
#include "testing/test_plates.h"

namespace orbex {
namespace {

PlateState Radial() { return testing::Solved({.inner = FREE, .outer = FIXED, .load = UNIFORM, .ro = 6, .value = 10}); }
PlateState Eccentric(EdgeCode outer) {
    return testing::Solved(
        {.type = SOLID, .outer = outer, .load = ECCENTRIC, .t = 0.25f, .ro = 0.5f, .value = 100, .p = 6});
}

void BM_RadialStresses(benchmark::State& state) {
    const PlateState s = Radial();
    const RadialResults results = SolveDistributions(s);
    for (auto _ : state) benchmark::DoNotOptimize(SolveRadialStresses(s, results));
}
BENCHMARK(BM_RadialStresses);

void BM_EccentricStresses(benchmark::State& state, EdgeCode outer) {
    const PlateState s = Eccentric(outer);
    for (auto _ : state) benchmark::DoNotOptimize(SolveEccentricStresses(s));
}
BENCHMARK_CAPTURE(BM_EccentricStresses, Simple, SIMPLE);
BENCHMARK_CAPTURE(BM_EccentricStresses, Fixed, FIXED);

void BM_Reactions(benchmark::State& state, bool eccentric) {
    const PlateState s = eccentric ? Eccentric(SIMPLE) : Radial();
    for (auto _ : state) benchmark::DoNotOptimize(SolveReactions(s));
}
BENCHMARK_CAPTURE(BM_Reactions, Radial, false);
BENCHMARK_CAPTURE(BM_Reactions, EccentricSimple, true);

void BM_RequiredThickness(benchmark::State& state, bool eccentric) {
    PlateState s = eccentric ? Eccentric(SIMPLE) : Radial();
    s.design = {.strength = 20000, .deflectionLimit = DeflectionLimit::DiameterRatio, .deflectionValue = 500};
    for (auto _ : state) benchmark::DoNotOptimize(RequiredThickness(s));
}
BENCHMARK_CAPTURE(BM_RequiredThickness, Radial, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RequiredThickness, EccentricSimple, true)->Unit(benchmark::kMillisecond);

// As the design chain sizes a plate (SizeDesign): with the figures and plate functions of the plate as solved
// already, so that only the thicknesses the search tries are solved; each force load on the classical edges.
void BM_RequiredThicknessOfSolved(benchmark::State& state, LoadCode load) {
    PlateState s = testing::Solved({.inner = FREE, .outer = FIXED, .load = load, .ro = 6, .value = 10});
    s.design = {.strength = 20000, .deflectionLimit = DeflectionLimit::DiameterRatio, .deflectionValue = 500};
    const RadialResults results = SolveDistributions(s);
    const DesignFigures figures = FiguresOf(results, SolveRadialStresses(s, results));
    for (auto _ : state) benchmark::DoNotOptimize(RequiredThickness(s, {}, &figures, results.sampleFunctions));
}
BENCHMARK_CAPTURE(BM_RequiredThicknessOfSolved, LineLoad, LINELOAD)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RequiredThicknessOfSolved, Uniform, UNIFORM)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RequiredThicknessOfSolved, LineMoment, LINEMOMENT)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orbex
