// What orbex-cli --batch --summary costs per plate: one line read, solved and printed as its record, on one
// core; and the whole batch from a file through the ordered threads, for 1, 2, 4 and 8 jobs.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <fstream>
#include <string>
#include <vector>

#include "cli/batch.h"
#include "cli/many_plates.h"

namespace orbex::cli {
namespace {

// Every axisymmetric load on the plates of the recorded outputs, as batch lines.
const std::vector<std::string> kAxisymmetric{
    R"({"plate": "annular", "inner": "free", "outer": "simple", "load": "lineload", "a": "10", "b": "5", "t": "0.5", "ro": "7.5", "value": "10"})",
    R"({"plate": "annular", "inner": "simple", "outer": "fixed", "load": "uniform", "a": "10", "b": "2", "t": "0.25", "ro": "4", "value": "50"})",
    R"({"plate": "annular", "inner": "guided", "outer": "simple", "load": "linear", "a": "12", "b": "3", "t": "0.5", "ro": "3", "value": "20"})",
    R"({"plate": "solid", "outer": "fixed", "load": "parabolic", "a": "8", "t": "0.4", "ro": "2", "value": "30"})",
    R"({"plate": "annular", "inner": "fixed", "outer": "simple", "load": "linemoment", "a": "10", "b": "4", "t": "0.5", "ro": "7", "value": "100"})",
    R"({"plate": "solid", "outer": "simple", "load": "slope", "a": "10", "t": "0.5", "ro": "5", "value": "0.001"})",
    R"({"plate": "annular", "inner": "simple", "outer": "fixed", "load": "deformation", "a": "10", "b": "2", "t": "0.5", "ro": "6", "value": "0.01"})",
    R"({"plate": "solid", "outer": "simple", "load": "central", "a": "10", "t": "0.5", "ro": "0.5", "value": "100"})",
};
// Timed apart from the axisymmetric lines, so that neither kind hides the other's cost in an
// average. Both load circles lie inside the plate: the farther one reaches p + ro = 6.5 of a = 10.
const std::vector<std::string> kEccentric{
    R"({"plate": "solid", "outer": "simple", "load": "eccentric", "a": "10", "t": "0.5", "ro": "0.5", "value": "100", "p": "3"})",
    R"({"plate": "solid", "outer": "fixed", "load": "eccentric", "a": "10", "t": "0.5", "ro": "0.5", "value": "100", "p": "6"})",
};

// Goes through the real argument parser, so the benchmarks run with the command line's own
// defaults. The result is dereferenced directly, so the arguments in more must form a valid
// request.
Request SummaryRequest(const QStringList& more = {}) {
    const Parsed parsed = ParseArguments(QStringList{"orbex-cli", "--summary"} + more);
    return *parsed.request;
}

// The lines come as a pointer to a constant of this file, which lives as long as the registered
// benchmark.
void BM_BatchLine(benchmark::State& state, const std::vector<std::string>* lines) {
    const Request base = SummaryRequest();
    const QString where = QStringLiteral("plates.jsonl, line 1");
    // Tries the first line before timing starts, so a rejected plate does not pass for a very fast
    // one.
    if (!BatchRecord(base, where, 1, lines->front()).solved) {
        state.SkipWithError("the plate is rejected; nothing would be measured");
        return;
    }
    std::size_t i = 0;
    for (auto _ : state) {
        Done done = BatchRecord(base, where, i + 1, (*lines)[i % lines->size()]);
        benchmark::DoNotOptimize(done);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(BM_BatchLine, Axisymmetric, &kAxisymmetric);
BENCHMARK_CAPTURE(BM_BatchLine, Eccentric, &kEccentric);

// A file of 5000 lines, records counted and dropped, on state.range(0) threads.
void BM_BatchFile(benchmark::State& state, const std::vector<std::string>* lines) {
    // Must outlive the timing loop, because the request refers to the file inside it by path.
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("plates.jsonl"));
    constexpr int kLines = 5000;
    {
        // The block closes the stream, so the last buffered lines are on disk before the first run
        // reads them.
        std::ofstream file(path.toStdString(), std::ios::binary);
        // The lines take turns: 5000 over eight give 625 of each, over two 2500 of each.
        for (int i = 0; i < kLines; ++i) file << (*lines)[static_cast<std::size_t>(i) % lines->size()] << '\n';
    }
    const Request request =
        SummaryRequest({"--batch", path, "--jobs", QString::number(static_cast<int>(state.range(0)))});
    std::size_t bytes = 0;
    // The first callback holds a reference to bytes and only adds up sizes, which keeps the cost
    // of a terminal or disk out of the result.
    const ManyOutput drop{[&bytes](std::string_view text) -> std::optional<std::string> {
                              bytes += text.size();
                              return std::nullopt;
                          },
                          [](std::string_view) {}, false};
    for (auto _ : state)
        if (RunMany(request, drop) != kSolved) state.SkipWithError("a line was not solved");
    benchmark::DoNotOptimize(bytes);
    // One iteration is a whole file, so multiplying by kLines gives plates per second, comparable
    // with BM_BatchLine.
    state.SetItemsProcessed(state.iterations() * kLines);
}
// Wall-clock time is needed because the solving happens on other threads; the calling thread's CPU
// time would leave their work out.
BENCHMARK_CAPTURE(BM_BatchFile, Axisymmetric, &kAxisymmetric)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
// One and eight jobs are enough here to show how the eccentric plates scale.
BENCHMARK_CAPTURE(BM_BatchFile, Eccentric, &kEccentric)->Arg(1)->Arg(8)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orbex::cli
