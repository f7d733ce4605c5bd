// What the results window costs from the Calculate click to its first picture: the whole Calculate
// from the box texts, which now samples the plate once and hands samples and extremes to the window.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/distributions.h"
#include "bench/bench_support.h"
#include "model/input_model.h"

namespace orbex {
namespace {

struct Problem {
    PlateCode plateType;
    EdgeCode innerEdge, outerEdge;
    LoadCode loadType;
    const char* load;
};

// A 10 in steel plate, 0.5 in thick, loaded at 5 in; annular ones with a 2 in hole.
void BM_ResultsWindow(benchmark::State& state, Problem problem) {
    PlateState start{};
    FillCaseTable(start);
    start.PlateType = problem.plateType;
    start.InnerEdge = problem.innerEdge;
    start.OuterEdge = problem.outerEdge;
    start.LoadType = problem.loadType;
    const InputTexts startTexts{.txtOD = "10",
                                .txtID = "2",
                                .txtThick = "0.5",
                                .txtE = "30.0e+06",
                                .txtv = "0.3",
                                .txtro = problem.loadType == CENTRAL ? "0.5" : "5",
                                .txtLoad = problem.load,
                                .txtpVal = ""};
    DropMessages sink;
    {
        PlateState s = start;
        InputTexts texts = startTexts;
        if (Calculate(s, texts, sink).outcome != CalcOutcome::OpenResults) {
            state.SkipWithError("the plate is rejected; nothing would be measured");
            return;
        }
    }

    for (auto _ : state) {
        PlateState s = start;
        InputTexts texts = startTexts;
        const CalcResult result = Calculate(s, texts, sink);
        benchmark::DoNotOptimize(result);
    }
}

BENCHMARK_CAPTURE(BM_ResultsWindow, LineLoad, Problem{ANNULAR, FREE, SIMPLE, LINELOAD, "10"});
BENCHMARK_CAPTURE(BM_ResultsWindow, Uniform, Problem{ANNULAR, FREE, SIMPLE, UNIFORM, "10"});
BENCHMARK_CAPTURE(BM_ResultsWindow, Linear, Problem{ANNULAR, FREE, SIMPLE, LINEAR, "10"});
BENCHMARK_CAPTURE(BM_ResultsWindow, Parabolic, Problem{ANNULAR, FREE, SIMPLE, PARABOLIC, "10"});
BENCHMARK_CAPTURE(BM_ResultsWindow, LineMoment, Problem{ANNULAR, FREE, SIMPLE, LINEMOMENT, "10"});
BENCHMARK_CAPTURE(BM_ResultsWindow, Slope, Problem{ANNULAR, FREE, SIMPLE, SLOPE, "0.001"});
BENCHMARK_CAPTURE(BM_ResultsWindow, Deformation, Problem{ANNULAR, SIMPLE, SIMPLE, DEFORMATION, "0.001"});
BENCHMARK_CAPTURE(BM_ResultsWindow, Central, Problem{SOLID, FREE, SIMPLE, CENTRAL, "10"});

}  // namespace
}  // namespace orbex
