// What the results window costs from the Calculate click to its first picture: the whole Calculate
// from the box texts, which samples the plate once and hands samples and extremes to the window, and
// the independent check the window runs as it opens; and a batch of plates solved one after another.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/classical/distributions.h"
#include "engine/check/independent_check.h"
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
    const auto calculate = [&] {
        PlateState s = start;
        InputTexts texts = startTexts;
        return Calculate(s, texts, sink);
    };
    TimeSolving(
        state, calculate, [](const CalcResult& r) { return r.outcome == CalcOutcome::OpenResults; },
        "the plate is rejected; nothing would be measured");
}

BENCHMARK_CAPTURE(BM_ResultsWindow, LineLoad, Problem{ANNULAR, FREE, SIMPLE, LINELOAD, "10"});
BENCHMARK_CAPTURE(BM_ResultsWindow, Uniform, Problem{ANNULAR, FREE, SIMPLE, UNIFORM, "10"});
BENCHMARK_CAPTURE(BM_ResultsWindow, Linear, Problem{ANNULAR, FREE, SIMPLE, LINEAR, "10"});
BENCHMARK_CAPTURE(BM_ResultsWindow, Parabolic, Problem{ANNULAR, FREE, SIMPLE, PARABOLIC, "10"});
BENCHMARK_CAPTURE(BM_ResultsWindow, LineMoment, Problem{ANNULAR, FREE, SIMPLE, LINEMOMENT, "10"});
BENCHMARK_CAPTURE(BM_ResultsWindow, Slope, Problem{ANNULAR, FREE, SIMPLE, SLOPE, "0.001"});
BENCHMARK_CAPTURE(BM_ResultsWindow, Deformation, Problem{ANNULAR, SIMPLE, SIMPLE, DEFORMATION, "0.001"});
BENCHMARK_CAPTURE(BM_ResultsWindow, Central, Problem{SOLID, FREE, SIMPLE, CENTRAL, "10"});

// A batch of axisymmetric plates as a summary of each needs them: every radial load on annular and solid
// plates, each edge pair that takes it, three thicknesses and two load radii, one Calculate each (box
// texts in; edge values, true extremes and their places out). The rate is plates per second on one core,
// without the reading and writing of the batch's lines.
void BM_SummaryBatch(benchmark::State& state) {
    struct Plate {
        PlateState start;
        InputTexts texts;
    };
    std::vector<Plate> plates;
    DropMessages sink;
    for (const PlateCode type : {ANNULAR, SOLID}) {
        for (const EdgeCode inner : {FREE, GUIDED, SIMPLE, FIXED}) {
            for (const EdgeCode outer : {SIMPLE, FIXED, GUIDED, FREE}) {
                for (const LoadCode load :
                     {LINELOAD, UNIFORM, LINEAR, PARABOLIC, LINEMOMENT, SLOPE, DEFORMATION, CENTRAL}) {
                    for (const char* t : {"0.25", "0.5", "1"}) {
                        for (const char* ro : {"3", "7.5"}) {
                            Plate plate{Selected({type, inner, outer, load, ""}),
                                        Typed({type, inner, outer, load, ""}, ro)};
                            plate.texts.txtThick = t;
                            plate.texts.txtLoad = load == SLOPE || load == DEFORMATION ? "0.001" : "10";
                            if (load == CENTRAL) plate.texts.txtro = "0.5";
                            PlateState s = plate.start;
                            InputTexts texts = plate.texts;
                            if (Calculate(s, texts, sink).outcome == CalcOutcome::OpenResults) plates.push_back(plate);
                        }
                    }
                }
            }
        }
    }
    std::size_t k = 0;
    for (auto _ : state) {
        const Plate& plate = plates[k++ % plates.size()];
        PlateState s = plate.start;
        InputTexts texts = plate.texts;
        const CalcResult result = Calculate(s, texts, sink);
        benchmark::DoNotOptimize(result.radial->trueExtremes);
        benchmark::DoNotOptimize(s.edge.yb);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
    state.counters["plates"] = static_cast<double>(plates.size());
}
BENCHMARK(BM_SummaryBatch);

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
