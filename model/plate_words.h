#pragma once
// The words for the selection codes, shared by the command line, plate files and batch lines.

#include <optional>
#include <string>
#include <string_view>

#include "engine/plate_state.h"

namespace orbex {

const char* Word(PlateCode code);  // "annular", "solid"
const char* Word(EdgeCode code);   // "simple", "fixed", "guided", "free"
const char* Word(LoadCode code);   // "lineload", "uniform", ... "eccentric"; "" for a code outside the table

std::optional<PlateCode> PlateFromWord(std::string_view word);
std::optional<EdgeCode> EdgeFromWord(std::string_view word);
std::optional<LoadCode> LoadFromWord(std::string_view word);

// "annular|solid" and so on, for help and error texts.
std::string PlateWords();
std::string EdgeWords();
std::string LoadWords();

}  // namespace orbex
