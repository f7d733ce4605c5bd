// The mesh of the eccentric pressure: one BuildMesh per edge case, and everything the display window
// costs before it shows (Calculate, which builds the mesh and its exact thin-plate values once, and the
// model at the fitted scale).
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <utility>

#include "bench/bench_support.h"
#include "engine/exact/eccentric_mesh.h"
#include "testing/test_plates.h"
#include "model/input_model.h"

namespace orbex {
namespace {

// Solid 10 in steel plate, 0.5 in thick, 10 psi on a 0.5 in circle at p = 3 in.
PlateState SolvedPlate(EdgeCode outerEdge) {
    return testing::Solved({.type = SOLID, .outer = outerEdge, .load = ECCENTRIC, .ro = 0.5f, .p = 3.0f});
}

void BM_BuildMesh(benchmark::State& state, EdgeCode outerEdge) {
    const PlateState s = SolvedPlate(outerEdge);
    DropMessages sink;
    for (auto _ : state) {
        EccentricMesh mesh = BuildMesh(s, sink);
        benchmark::DoNotOptimize(mesh);
        benchmark::ClobberMemory();
    }
}
BENCHMARK_CAPTURE(BM_BuildMesh, Simple, SIMPLE);
BENCHMARK_CAPTURE(BM_BuildMesh, Fixed, FIXED);

void BM_DisplayWindowOpening(benchmark::State& state, EdgeCode outerEdge) {
    const PlateState start = testing::Described({.type = SOLID, .outer = outerEdge, .load = ECCENTRIC});
    const InputTexts startTexts{.txtOD = "10",
                                .txtID = "",
                                .txtThick = "0.5",
                                .txtE = "30.0e+06",
                                .txtv = "0.3",
                                .txtro = "0.5",
                                .txtLoad = "10",
                                .txtpVal = "3"};
    DropMessages sink;
    // The window applies the opening scale, then the fitted one; a rejected plate opens no window.
    const auto open = [&] {
        PlateState s = start;
        InputTexts texts = startTexts;
        const CalcResult result = Calculate(s, texts, sink);
        std::optional<std::pair<MeshCoords, MeshCoords>> views;
        if (result.outcome == CalcOutcome::OpenDisplay)
            views.emplace(ModelOf(result.mesh->mesh, kOpeningViewScale),
                          ModelOf(result.mesh->mesh, AsStored(result.mesh->fitScale)));
        return views;
    };
    TimeSolving(
        state, open, [](const auto& views) { return views.has_value(); },
        "the plate is rejected; nothing would be measured");
}
BENCHMARK_CAPTURE(BM_DisplayWindowOpening, Simple, SIMPLE);
BENCHMARK_CAPTURE(BM_DisplayWindowOpening, Fixed, FIXED);

}  // namespace
}  // namespace orbex
