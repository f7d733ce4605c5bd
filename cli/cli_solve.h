#pragma once
// A request solved as the input window's Calculate solves it, with every message in the order the windows show
// them.

#include <optional>
#include <string>
#include <vector>

#include "cli/cli_request.h"
#include "engine/messages.h"
#include "engine/classical/plate_state.h"
#include "model/input_model.h"
#include "model/units.h"

namespace orbex::cli {

// The plate after Calculate, with every message in the order the windows show them.
struct Solution {
    PlateState plate;
    UnitSystem units = UnitSystem::InchPound;
    InputTexts texts;
    MessageLog log;
    // The analysis: the results, the read-outs at --at (calc.at) and --xy (calc.exactAt, empty when the
    // exact solution does not apply), the design chain (stresses on the lower face, the one away from a
    // positive load; the reactions; the check when a strength was given) and the independent check.
    CalcResult calc;
    std::vector<PlatePoint> points;  // the points of --xy
    bool designGiven = false;        // a strength to check against: the design object is printed
    std::string material;            // the material's id, or empty
    double addedMass = 0;            // as given, for the modes (calc.modes, when asked for)
    double massPerArea = 0;          // the modes were solved with, in the consistent units
    bool csv = false;
    bool summary = false;
    bool accepted() const { return calc.outcome != CalcOutcome::Rejected; }
};
// A radius of --at or a point of --xy outside the solved plate is a usage error, a failed --save exit
// code 3: then the result to print instead.
struct Solved {
    std::optional<Solution> solution;
    CliResult immediate;
};
Solved Solve(const Request& request);

}  // namespace orbex::cli
