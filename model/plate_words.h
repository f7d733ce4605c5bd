#pragma once
// The words for the selection codes, shared by the command line, plate files and batch lines.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/classical/plate_state.h"
#include "model/input_model.h"

namespace orbex {

const char* Word(PlateCode code);  // "annular", "solid"
const char* Word(EdgeCode code);   // "simple", "fixed", "guided", "free"
const char* Word(LoadCode code);   // "lineload", "uniform", ... "eccentric"; "" for a code outside the table

const char* Word(DeflectionLimit limit);  // "half-thickness", "absolute", "diameter-ratio"

// Large deflection: the outer edge's in-plane condition, "immovable" or "movable", or kLargeDeflectionOff for
// the linear theory alone; an annular plate's inner edge "free" or "held".
inline constexpr const char* kLargeDeflectionOff = "off";
const char* Word(OuterInPlane code);
const char* Word(InnerInPlane code);
// kLargeDeflectionOff when s is the linear theory alone.
const char* LargeDeflectionWord(const std::optional<InPlaneSetting>& s);

std::optional<PlateCode> PlateFromWord(std::string_view word);
std::optional<EdgeCode> EdgeFromWord(std::string_view word);
std::optional<LoadCode> LoadFromWord(std::string_view word);
std::optional<DeflectionLimit> DeflectionLimitFromWord(std::string_view word);
std::optional<OuterInPlane> OuterInPlaneFromWord(std::string_view word);  // not kLargeDeflectionOff
std::optional<InnerInPlane> InnerInPlaneFromWord(std::string_view word);

// The boxes under the names the command line's options and plate files give them, in the window's order.
struct BoxWord {
    const char* word;
    std::string InputTexts::*text;
};
inline constexpr std::array kBoxWords{
    BoxWord{"a", &InputTexts::txtOD},       BoxWord{"b", &InputTexts::txtID},   BoxWord{"t", &InputTexts::txtThick},
    BoxWord{"E", &InputTexts::txtE},        BoxWord{"nu", &InputTexts::txtv},   BoxWord{"ro", &InputTexts::txtro},
    BoxWord{"value", &InputTexts::txtLoad}, BoxWord{"p", &InputTexts::txtpVal},
};

// The support boxes under the keys of plate files and batch lines, and the options' names.
struct SupportWord {
    const char* key;
    const char* option;
    std::string InputTexts::*text;
};
inline constexpr std::array kSupportWords{SupportWord{"k_inner", "k-inner", &InputTexts::txtKInner},
                                          SupportWord{"k_outer", "k-outer", &InputTexts::txtKOuter},
                                          SupportWord{"foundation", "foundation", &InputTexts::txtFoundation}};

// "annular|solid" and so on, for help and error texts.
std::string PlateWords();
std::string EdgeWords();
std::string LoadWords();
std::string DeflectionLimitWords();
std::string LargeDeflectionWords();  // "off|immovable|movable"
std::string InnerInPlaneWords();     // "free|held"

}  // namespace orbex
