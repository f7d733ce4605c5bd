#include "model/unit_switch.h"

#include <array>
#include <cmath>

#include "engine/number_format.h"

namespace orbex {
namespace {

constexpr const char* kStartTextOfE = "30.0e+06";  // psi
constexpr double kStartE = 30.0e6;

struct Box {
    std::string InputTexts::*text;
    Dimension dimension;  // the load box's follows the load type
};
constexpr std::array<Box, 8> kBoxes{{{&InputTexts::txtOD, Dimension::Length},
                                     {&InputTexts::txtID, Dimension::Length},
                                     {&InputTexts::txtThick, Dimension::Length},
                                     {&InputTexts::txtE, Dimension::Pressure},
                                     {&InputTexts::txtv, Dimension::Ratio},
                                     {&InputTexts::txtro, Dimension::Length},
                                     {&InputTexts::txtLoad, Dimension::Ratio},
                                     {&InputTexts::txtpVal, Dimension::Length}}};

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

// The box's number in `to`, as Calculate would rewrite it there; the text as it was when there is no one
// number to convert or the converted one does not fit a float.
std::string Converted(const std::string& text, std::string InputTexts::*box, Dimension d, LoadCode load,
                      UnitSystem from, UnitSystem to) {
    // A text without a number stays the word the user sees, not the 0 it reads as.
    if (Convert(1, d, from, to) == 1 || !StartsWithNumber(text) || !HoldsOneNumber(text)) return text;
    const float stored = AsStored(ReadNumber(text));
    if (!std::isfinite(stored)) return text;
    const float converted = AsStored(Convert(stored, d, from, to));
    if (!std::isfinite(converted)) return text;
    return FormatStored(converted, BoxPattern(box, load));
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
            out.*box.text = Converted(text, box.text, DimensionOf(box, load), load, from, to);
    }
    return out;
}

void UnitSwitch::Switch(InputTexts& texts, LoadCode load, UnitSystem to) {
    if (to == units_) return;
    const InputTexts converted = ConvertTexts(texts, load, units_, to);
    for (std::size_t i = 0; i < kBoxes.size(); ++i) {
        std::string& text = texts.*kBoxes[i].text;
        Replaced& last = replaced_[i];
        const Dimension d = DimensionOf(kBoxes[i], load);
        // Untouched since the last switch, and read in the same unit (the load type may have changed).
        const bool giveBack = last.valid && text == last.after && d == last.dimension;
        std::string next = giveBack ? last.before : converted.*kBoxes[i].text;
        last = {text, next, d, true};
        text = std::move(next);
    }
    units_ = to;
}

void UnitSwitch::Reset(UnitSystem u) {
    units_ = u;
    for (Replaced& r : replaced_) r = Replaced{};
}

}  // namespace orbex
