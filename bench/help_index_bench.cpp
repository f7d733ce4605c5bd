// The help viewer's keyword index: built when the viewer opens, filtered on every keystroke of its
// search box. Both must stay n log n or better in the number of keywords.
#include <benchmark/benchmark.h>

#include <QString>

#include "ui/shell/help_file.h"

namespace orbex {
namespace {

// n distinct keywords of two words each, ten to a topic, in no particular order.
HelpFile FileWithKeywords(int n) {
    HelpFile file;
    for (int i = 0; i < n; ++i) {
        if (i % 10 == 0) file.topics.append(HelpTopic{QStringLiteral("Topic %1").arg(i / 10), {}, {}});
        const unsigned scrambled = static_cast<unsigned>(i) * 2654435761u;
        file.topics.last().keywords.append(QStringLiteral("plate%1 keyword%2").arg(scrambled).arg(i));
    }
    return file;
}

void BM_BuildKeywordIndex(benchmark::State& state) {
    const HelpFile file = FileWithKeywords(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(KeywordIndex(file.topics).keywords().size());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_BuildKeywordIndex)->RangeMultiplier(2)->Range(1250, 20000)->Complexity();

// One keystroke: the key "plate1 k" against the built index.
void BM_SearchKeystroke(benchmark::State& state) {
    const HelpFile file = FileWithKeywords(static_cast<int>(state.range(0)));
    const KeywordIndex index(file.topics);
    const QString key = QStringLiteral("plate1 k");
    for (auto _ : state) benchmark::DoNotOptimize(index.Match(key).size());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SearchKeystroke)->RangeMultiplier(2)->Range(1250, 20000)->Complexity();

}  // namespace
}  // namespace orbex
