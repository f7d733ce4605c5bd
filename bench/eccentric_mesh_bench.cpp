// The mesh of the eccentric pressure: one BuildMesh per edge case, and everything the display window
// computes before it shows (Calculate, then BuildMesh on opening and again for the scale).
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "engine/eccentric_mesh.h"
#include "bench/bench_support.h"
#include "ui/input/model/input_model.h"

namespace orbex {
namespace {

// Solid 10 in steel plate, 0.5 in thick, 10 psi on a 0.5 in circle at p = 3 in.
PlateState SolvedPlate(std::int16_t outerEdge) {
    PlateState s{};
    FillCaseTable(s);
    s.PlateType = SOLID;
    s.InnerEdge = FREE;
    s.OuterEdge = outerEdge;
    s.LoadType = ECCENTRIC;
    s.a = 10.0f;
    s.t = 0.5f;
    s.E = 30.0e6f;
    s.nu = 0.3f;
    s.q = 10.0f;
    s.ro = s.rpo = 0.5f;
    s.p = 3.0f;
    s.ViewScale = 10000.0f;
    return s;
}

void BM_BuildMesh(benchmark::State& state, std::int16_t outerEdge) {
    PlateState s = SolvedPlate(outerEdge);
    DropMessages sink;
    EccentricMesh mesh;
    for (auto _ : state) {
        BuildMesh(s, mesh, sink);
        benchmark::DoNotOptimize(mesh);
        benchmark::ClobberMemory();
    }
}
BENCHMARK_CAPTURE(BM_BuildMesh, Simple, SIMPLE);
BENCHMARK_CAPTURE(BM_BuildMesh, Fixed, FIXED);

void BM_DisplayWindowOpening(benchmark::State& state, std::int16_t outerEdge) {
    PlateState start = SolvedPlate(outerEdge);
    const InputTexts startTexts{.txtOD = "10",
                                .txtID = "",
                                .txtThick = "0.5",
                                .txtE = "30.0e+06",
                                .txtv = "0.3",
                                .txtro = "0.5",
                                .txtLoad = "10",
                                .txtpVal = "3"};
    DropMessages sink;
    EccentricMesh mesh;
    {
        PlateState s = start;
        InputTexts texts = startTexts;
        if (Calculate(s, texts, sink) != CalcOutcome::OpenDisplay) {
            state.SkipWithError("the plate is rejected; nothing would be measured");
            return;
        }
    }
    for (auto _ : state) {
        PlateState s = start;
        InputTexts texts = startTexts;
        benchmark::DoNotOptimize(Calculate(s, texts, sink));
        s.ViewScale = 10000.0f;
        BuildMesh(s, mesh, sink);
        s.ViewScale = static_cast<float>(FitScale(mesh, s.DeflMax));
        BuildMesh(s, mesh, sink);
        benchmark::DoNotOptimize(mesh);
        benchmark::ClobberMemory();
    }
}
BENCHMARK_CAPTURE(BM_DisplayWindowOpening, Simple, SIMPLE);
BENCHMARK_CAPTURE(BM_DisplayWindowOpening, Fixed, FIXED);

}  // namespace
}  // namespace orbex
