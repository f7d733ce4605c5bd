#pragma once
// The words for the selection codes, shared by the command line, plate files and batch lines.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/plate_state.h"
#include "model/input_model.h"

namespace orbex {

const char* Word(PlateCode code);  // "annular", "solid"
const char* Word(EdgeCode code);   // "simple", "fixed", "guided", "free"
const char* Word(LoadCode code);   // "lineload", "uniform", ... "eccentric"; "" for a code outside the table

std::optional<PlateCode> PlateFromWord(std::string_view word);
std::optional<EdgeCode> EdgeFromWord(std::string_view word);
std::optional<LoadCode> LoadFromWord(std::string_view word);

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

// "annular|solid" and so on, for help and error texts.
std::string PlateWords();
std::string EdgeWords();
std::string LoadWords();

}  // namespace orbex
