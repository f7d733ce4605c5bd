// Reading the seven boxes of a Calculate, checking that each holds one number, and writing them back
// in their display patterns with every digit the stored float needs.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "engine/number_format.h"
#include "engine/classical/plate_state.h"

namespace orbex {
namespace {

struct Box {
    std::string text;
    const char* pattern;
};

void BM_ReadAndRewriteBoxes(benchmark::State& state) {
    const std::array<Box, 7> start{{{"2", "##0.0#"},           // txtID
                                    {"10", "##0.0#"},          // txtOD
                                    {"30.0e+06", "#0.0e+0#"},  // txtE
                                    {"0.5", "0.0#"},           // txtThick
                                    {"0.3", "0.0#"},           // txtv
                                    {"5", "#0.0#"},            // txtro
                                    {"10", "##0.0#"}}};        // txtLoad
    for (auto _ : state) {
        std::array<Box, 7> boxes = start;
        for (Box& box : boxes)
            if (HoldsOneNumber(box.text)) box.text = FormatStored(AsStored(ReadNumber(box.text)), box.pattern);
        benchmark::DoNotOptimize(boxes);
    }
}
BENCHMARK(BM_ReadAndRewriteBoxes);

// Typed values with more digits than the patterns show, so that each box needs the longer search.
void BM_RewriteBoxesWithMoreDigits(benchmark::State& state) {
    const std::array<Box, 7> start{{{"2.5625", "##0.0#"},
                                    {"12.346", "##0.0#"},
                                    {"29.55e6", "#0.0e+0#"},
                                    {"0.0625", "0.0#"},
                                    {"0.2875", "0.0#"},
                                    {"7.3125", "#0.0#"},
                                    {"12.3456", "##0.0#"}}};
    for (auto _ : state) {
        std::array<Box, 7> boxes = start;
        for (Box& box : boxes)
            if (HoldsOneNumber(box.text)) box.text = FormatStored(AsStored(ReadNumber(box.text)), box.pattern);
        benchmark::DoNotOptimize(boxes);
    }
}
BENCHMARK(BM_RewriteBoxesWithMoreDigits);

}  // namespace
}  // namespace orbex
