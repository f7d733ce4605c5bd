#pragma once

#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <type_traits>

#include "engine/messages.h"

namespace orbex {

// The benchmarks time the computation, not the messages; a rejected plate is caught before timing.
class DropMessages final : public MessageSink {
public:
    void Show(MessageLevel, const std::string&) override {}
};

// Times solve() after one untimed call whose result solved() accepts; a plate it does not accept is
// skipped with why, since nothing would be measured. Returns the untimed result, or nothing when skipped.
template <class Solve, class Accept>
std::optional<std::invoke_result_t<Solve&>> TimeSolving(benchmark::State& state, Solve solve, Accept solved,
                                                        const char* why) {
    std::optional<std::invoke_result_t<Solve&>> first(solve());
    if (!solved(*first)) {
        state.SkipWithError(why);
        return std::nullopt;
    }
    for (auto _ : state) {
        auto result = solve();
        benchmark::DoNotOptimize(result);
        benchmark::ClobberMemory();
    }
    return first;
}

}  // namespace orbex
