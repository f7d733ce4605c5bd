/*
 * Turns the selection codes into the words users type and read, and back, from one constant table
 * per code type. Word searches a table by code, the FromWord functions search the same table by
 * word, and the functions returning lists join its words with '|', so a row added to a table
 * reaches them all. Loads go through the same templates over kLoadKinds, which load_kinds.h
 * supplies.
 */
#include "model/plate_words.h"

#include <array>

#include "engine/classical/load_kinds.h"

namespace orbex {
namespace {

// CodeIn takes its result type from the code member, so a table handed to these templates needs
// members named code and word.
template <class Code>
struct Entry {
    Code code;
    const char* word;
};

constexpr std::array kPlates{Entry<PlateCode>{ANNULAR, "annular"}, Entry<PlateCode>{SOLID, "solid"}};
constexpr std::array kEdges{Entry<EdgeCode>{SIMPLE, "simple"}, Entry<EdgeCode>{FIXED, "fixed"},
                            Entry<EdgeCode>{GUIDED, "guided"}, Entry<EdgeCode>{FREE, "free"}};
// The loads' words are kLoadKinds' own.

constexpr std::array kDeflectionLimits{Entry<DeflectionLimit>{DeflectionLimit::HalfThickness, "half-thickness"},
                                       Entry<DeflectionLimit>{DeflectionLimit::Absolute, "absolute"},
                                       Entry<DeflectionLimit>{DeflectionLimit::DiameterRatio, "diameter-ratio"}};

constexpr std::array kOuterInPlane{Entry<OuterInPlane>{OuterInPlane::Immovable, "immovable"},
                                   Entry<OuterInPlane>{OuterInPlane::Movable, "movable"}};
constexpr std::array kInnerInPlane{Entry<InnerInPlane>{InnerInPlane::Free, "free"},
                                   Entry<InnerInPlane>{InnerInPlane::Held, "held"}};

template <class Table, class Code>
const char* WordIn(const Table& table, Code code) {
    for (const auto& e : table)
        if (e.code == code) return e.word;
    // An unknown code gives an empty string, not null, so callers can print or compare the result
    // directly.
    return "";
}
template <class Table>
auto CodeIn(const Table& table, std::string_view word) -> std::optional<decltype(table[0].code)> {
    // The whole word must match, case included: "fixed" is found, "Fixed" and "fix" are not.
    for (const auto& e : table)
        if (word == e.word) return e.code;
    return std::nullopt;
}
template <class Table>
std::string ListOf(const Table& table) {
    std::string list;
    for (const auto& e : table) {
        // The separator goes in only once something is listed, which gives "annular|solid" with no
        // '|' at either end.
        if (!list.empty()) list += '|';
        list += e.word;
    }
    return list;
}

}  // namespace

const char* Word(PlateCode code) { return WordIn(kPlates, code); }
const char* Word(EdgeCode code) { return WordIn(kEdges, code); }
const char* Word(LoadCode code) { return WordIn(kLoadKinds, code); }
const char* Word(DeflectionLimit limit) { return WordIn(kDeflectionLimits, limit); }
std::optional<PlateCode> PlateFromWord(std::string_view word) { return CodeIn(kPlates, word); }
std::optional<EdgeCode> EdgeFromWord(std::string_view word) { return CodeIn(kEdges, word); }
std::optional<LoadCode> LoadFromWord(std::string_view word) { return CodeIn(kLoadKinds, word); }
std::optional<DeflectionLimit> DeflectionLimitFromWord(std::string_view word) {
    return CodeIn(kDeflectionLimits, word);
}
std::string DeflectionLimitWords() { return ListOf(kDeflectionLimits); }
const char* Word(OuterInPlane code) { return WordIn(kOuterInPlane, code); }
const char* Word(InnerInPlane code) { return WordIn(kInnerInPlane, code); }
const char* LargeDeflectionWord(const std::optional<InPlaneSetting>& s) {
    return s ? Word(s->outer) : kLargeDeflectionOff;
}
std::optional<OuterInPlane> OuterInPlaneFromWord(std::string_view word) { return CodeIn(kOuterInPlane, word); }
std::optional<InnerInPlane> InnerInPlaneFromWord(std::string_view word) { return CodeIn(kInnerInPlane, word); }
// "off" is put in front by hand because it is no row of kOuterInPlane; OuterInPlaneFromWord("off")
// therefore finds nothing, and a caller has to test for it separately.
std::string LargeDeflectionWords() { return std::string(kLargeDeflectionOff) + '|' + ListOf(kOuterInPlane); }
std::string InnerInPlaneWords() { return ListOf(kInnerInPlane); }
std::string PlateWords() { return ListOf(kPlates); }
std::string EdgeWords() { return ListOf(kEdges); }
std::string LoadWords() { return ListOf(kLoadKinds); }

}  // namespace orbex
