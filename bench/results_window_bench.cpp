// What the results window costs from the Calculate click to its first picture: the whole Calculate
// from the box texts, which now samples the plate once and hands samples and extremes to the window,
// and the independent check the window runs as it opens.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/distributions.h"
#include "engine/independent_check.h"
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

// A 10 in steel plate, 0.5 in thick, loaded at 5 in (or over the whole plate); annular ones with a 2 in hole.
PlateState Selected(const Problem& problem) {
    PlateState start{};
    FillCaseTable(start);
    start.PlateType = problem.plateType;
    start.InnerEdge = problem.innerEdge;
    start.OuterEdge = problem.outerEdge;
    start.LoadType = problem.loadType;
    return start;
}
InputTexts Typed(const Problem& problem, const char* ro = "5") {
    return InputTexts{.txtOD = "10",
                      .txtID = "2",
                      .txtThick = "0.5",
                      .txtE = "30.0e+06",
                      .txtv = "0.3",
                      .txtro = problem.loadType == CENTRAL ? "0.5" : ro,
                      .txtLoad = problem.load,
                      .txtpVal = ""};
}

void BM_ResultsWindow(benchmark::State& state, Problem problem) {
    const PlateState start = Selected(problem);
    const InputTexts startTexts = Typed(problem);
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

// The check alone, on the results Calculate handed over: the numerical solution at the samples and extremes.
void BM_IndependentCheck(benchmark::State& state, Problem problem, const char* ro) {
    PlateState s = Selected(problem);
    InputTexts texts = Typed(problem, ro);
    DropMessages sink;
    const CalcResult result = Calculate(s, texts, sink);
    if (result.outcome != CalcOutcome::OpenResults) {
        state.SkipWithError("the plate is rejected; nothing would be measured");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(CheckIndependently(s, *result.radial));
}

BENCHMARK_CAPTURE(BM_IndependentCheck, LineLoad, Problem{ANNULAR, FREE, SIMPLE, LINELOAD, "10"}, "5");
BENCHMARK_CAPTURE(BM_IndependentCheck, Parabolic, Problem{ANNULAR, SIMPLE, FIXED, PARABOLIC, "10"}, "5");
BENCHMARK_CAPTURE(BM_IndependentCheck, SolidWholePlate, Problem{SOLID, FREE, SIMPLE, UNIFORM, "10"}, "0");
// The central pressure: its exact solution against the numerical one.
BENCHMARK_CAPTURE(BM_IndependentCheck, Central, Problem{SOLID, FREE, SIMPLE, CENTRAL, "10"}, "0.5");

}  // namespace
}  // namespace orbex
