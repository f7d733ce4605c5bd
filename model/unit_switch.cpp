#include "model/unit_switch.h"

#include <array>
#include <cmath>
#include <tuple>

#include "engine/classical/load_kinds.h"
#include "engine/number_format.h"

namespace orbex {
namespace {

constexpr const char* kStartTextOfE = "30.0e+06";  // psi
constexpr double kStartE = 30.0e6;

struct Box {
    std::string InputTexts::*text;
    Dimension dimension;  // the load box's follows the load type
};
constexpr std::array<Box, 12> kBoxes{{{&InputTexts::txtOD, Dimension::Length},
                                      {&InputTexts::txtID, Dimension::Length},
                                      {&InputTexts::txtThick, Dimension::Length},
                                      {&InputTexts::txtE, Dimension::Pressure},
                                      {&InputTexts::txtv, Dimension::Ratio},
                                      {&InputTexts::txtro, Dimension::Length},
                                      {&InputTexts::txtLoad, Dimension::Ratio},
                                      {&InputTexts::txtpVal, Dimension::Length},
                                      {&InputTexts::txtAlpha, Dimension::PerTemperature},
                                      {&InputTexts::txtKInner, Dimension::EdgeSpring},
                                      {&InputTexts::txtKOuter, Dimension::EdgeSpring},
                                      {&InputTexts::txtFoundation, Dimension::Foundation}}};

// A further load's boxes that have a unit: ro and the off-centre pressure's p, lengths, and the value, whose
// unit follows its kind.
struct LoadBox {
    std::string LoadTexts::*text;
    bool value;
};
constexpr std::array<LoadBox, 3> kLoadBoxes{
    {{&LoadTexts::ro, false}, {&LoadTexts::value, true}, {&LoadTexts::p, false}}};
Dimension DimensionOf(const LoadBox& box, LoadCode kind) { return box.value ? LoadDimension(kind) : Dimension::Length; }
const char* PatternOf(const LoadBox& box, LoadCode kind) {
    if (box.value) return KindOf(kind).pattern;
    return BoxPattern(box.text == &LoadTexts::p ? &InputTexts::txtpVal : &InputTexts::txtro, kind);
}

Dimension DimensionOf(const Box& box, LoadCode load) {
    return box.text == &InputTexts::txtLoad ? LoadDimension(load) : box.dimension;
}

// Blanks, tabs and line feeds are read past anywhere, as ReadNumber does.
bool StartsWithNumber(const std::string& text) {
    std::string packed;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') packed.push_back(c);
    std::size_t i = packed.empty() || (packed[0] != '+' && packed[0] != '-') ? 0 : 1;
    if (i < packed.size() && packed[i] == '.') ++i;
    return i < packed.size() && packed[i] >= '0' && packed[i] <= '9';
}

// The box's number in `to`, written in the box's pattern as Calculate would rewrite it there; the text as
// it was when there is no one number to convert or the converted one does not fit a float.
std::string Converted(const std::string& text, Dimension d, const char* pattern, UnitSystem from, UnitSystem to) {
    // A text without a number stays the word the user sees, not the 0 it reads as.
    if (Convert(1, d, from, to) == 1 || !StartsWithNumber(text) || !HoldsOneNumber(text)) return text;
    const float stored = AsStored(ReadNumber(text));
    if (!std::isfinite(stored)) return text;
    const float converted = AsStored(Convert(stored, d, from, to));
    if (!std::isfinite(converted)) return text;
    return FormatStored(converted, pattern);
}

}  // namespace

std::string StartTextOfE(UnitSystem u) {
    if (u == UnitSystem::InchPound) return kStartTextOfE;
    return FormatStored(AsStored(Convert(kStartE, Dimension::Pressure, UnitSystem::InchPound, u)),
                        BoxPattern(&InputTexts::txtE, LINELOAD));
}

InputTexts StartTexts(UnitSystem u) {
    InputTexts texts;
    texts.txtE = StartTextOfE(u);
    return texts;
}

InputTexts ConvertTexts(const InputTexts& texts, LoadCode load, UnitSystem from, UnitSystem to) {
    InputTexts out = texts;
    if (from == to) return out;
    for (const Box& box : kBoxes) {
        const std::string& text = texts.*box.text;
        if (box.text == &InputTexts::txtE && text == StartTextOfE(from))
            out.*box.text = StartTextOfE(to);
        else
            out.*box.text = Converted(text, DimensionOf(box, load), BoxPattern(box.text, load), from, to);
    }
    for (std::size_t k = 0; k < texts.furtherLoads.size(); ++k) {
        const LoadCode kind = texts.furtherLoads[k].kind;
        for (const LoadBox& box : kLoadBoxes)
            out.furtherLoads[k].*box.text =
                Converted(texts.furtherLoads[k].*box.text, DimensionOf(box, kind), PatternOf(box, kind), from, to);
    }
    return out;
}

void UnitSwitch::Switch(InputTexts& texts, LoadCode load, UnitSystem to) {
    static_assert(std::tuple_size_v<decltype(Replacements::boxes)> == kBoxes.size());
    if (to == units_) return;
    const InputTexts converted = ConvertTexts(texts, load, units_, to);
    // Untouched since the last switch, and read in the same unit (a load's kind may have changed): the text
    // it replaced comes back.
    const auto next = [](std::string& text, const std::string& convertedText, Dimension d, Replaced& last) {
        const bool giveBack = last.valid && text == last.after && d == last.dimension;
        std::string after = giveBack ? last.before : convertedText;
        last = {text, after, d, true};
        text = std::move(after);
    };
    for (std::size_t i = 0; i < kBoxes.size(); ++i)
        next(texts.*kBoxes[i].text, converted.*kBoxes[i].text, DimensionOf(kBoxes[i], load), replaced_.boxes[i]);
    // A further load is known by its place in the list; a list grown since has nothing to give back yet.
    replaced_.loads.resize(texts.furtherLoads.size());
    for (std::size_t k = 0; k < texts.furtherLoads.size(); ++k) {
        const LoadCode kind = texts.furtherLoads[k].kind;
        for (std::size_t j = 0; j < kLoadBoxes.size(); ++j)
            next(texts.furtherLoads[k].*kLoadBoxes[j].text, converted.furtherLoads[k].*kLoadBoxes[j].text,
                 DimensionOf(kLoadBoxes[j], kind), replaced_.loads[k][j]);
    }
    units_ = to;
}

void UnitSwitch::Reset(UnitSystem u) {
    units_ = u;
    replaced_ = Replacements{};
}

}  // namespace orbex
