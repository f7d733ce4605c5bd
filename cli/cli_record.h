#pragma once
// The JSON record of a solved plate: what a single call prints, a batch line prints compact and a sweep reads
// its columns from.

#include <string>

#include "cli/cli_solve.h"
#include "cli/json.h"
#include "engine/messages.h"

namespace orbex::cli {

json::Object JsonObject(const Solution& solution);
std::string JsonOutput(const Solution& solution);  // the object, indented
const char* LevelName(MessageLevel level);         // "error", "warning"

}  // namespace orbex::cli
