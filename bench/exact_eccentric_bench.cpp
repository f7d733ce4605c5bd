// The exact solution of the eccentric pressure: everything the display window and the command line
// take from it for one plate (the 137 mesh points with Defl, Mr, Mt, Mrt, the load and edge points and
// the three searches), and the cost of one more point for a picked point or a fine surface.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/bench_support.h"
#include "engine/exact/exact_eccentric.h"
#include "testing/test_plates.h"

namespace orbex {
namespace {

// Solid 10 in steel plate, 0.25 in thick, 100 psi on a 0.5 in circle at p.
PlateState SolvedPlate(EdgeCode outerEdge, float p) {
    return testing::Solved(
        {.type = SOLID, .outer = outerEdge, .load = ECCENTRIC, .t = 0.25f, .ro = 0.5f, .value = 100, .p = p});
}

void BM_SolveExactMesh(benchmark::State& state, EdgeCode outerEdge, float p) {
    const PlateState s = SolvedPlate(outerEdge, p);
    TimeSolving(
        state, [&] { return SolveExactMesh(s); }, [](const ExactMeshResults& r) { return r.available; },
        "the exact solution does not apply; nothing would be measured");
}
BENCHMARK_CAPTURE(BM_SolveExactMesh, Simple_p2, SIMPLE, 2.0f);
BENCHMARK_CAPTURE(BM_SolveExactMesh, Simple_p5, SIMPLE, 5.0f);
BENCHMARK_CAPTURE(BM_SolveExactMesh, Simple_p8, SIMPLE, 8.0f);
BENCHMARK_CAPTURE(BM_SolveExactMesh, Fixed_p2, FIXED, 2.0f);
BENCHMARK_CAPTURE(BM_SolveExactMesh, Fixed_p5, FIXED, 5.0f);
BENCHMARK_CAPTURE(BM_SolveExactMesh, Fixed_p8, FIXED, 8.0f);

// One point of a surface, the solution set up once; the point walks round the plate.
void BM_ExactPoint(benchmark::State& state, EdgeCode outerEdge) {
    const ExactEccentricSolution solution(SolvedPlate(outerEdge, 8.0f));
    int k = 0;
    for (auto _ : state) {
        const double r = 0.5 + (k % 19) * 0.5, phi = (k % 23) * 0.27;
        ExactField f = solution.At(r * std::cos(phi), r * std::sin(phi));
        benchmark::DoNotOptimize(f);
        ++k;
    }
}
BENCHMARK_CAPTURE(BM_ExactPoint, Simple, SIMPLE);
BENCHMARK_CAPTURE(BM_ExactPoint, Fixed, FIXED);

}  // namespace
}  // namespace orbex
