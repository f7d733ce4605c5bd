// Reading the seven boxes of a Calculate and writing them back in their display patterns.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "engine/number_format.h"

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
        for (Box& box : boxes) box.text = FormatNumber(ReadNumber(box.text), box.pattern);
        benchmark::DoNotOptimize(boxes);
    }
}
BENCHMARK(BM_ReadAndRewriteBoxes);

}  // namespace
}  // namespace orbex
