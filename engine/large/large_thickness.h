#pragma once
// The thickness a plate needs by its large-deflection solution: the smallest at which its largest von
// Mises stress over both faces stays within an allowable stress and its largest |y| within the deflection
// limit of the design inputs.

#include <optional>
#include <string>
#include <vector>

#include "engine/design/design.h"
#include "engine/large/von_karman.h"
#include "engine/classical/plate_state.h"

namespace orbex {

struct LargeThicknessNeeded {
    bool available = false;             // the search ran: the inputs could be checked against
    std::optional<double> tRequired;    // a float the plate stores exactly; nothing when no thickness passes
    Limit governs = Limit::Stress;      // at tRequired: the limit nearer to 1
    double stress = 0, deflection = 0;  // at tRequired: the largest von Mises stress and |y|
    double utilisationStress = 0, utilisationDeflection = 0;
    int solves = 0;  // the nonlinear solutions it took, at most kLargeThicknessSolves
    std::vector<std::string> notes;
};

inline constexpr int kLargeThicknessSolves = 25;

// allowable: the allowable stress, 0 for none (the deflection limit alone); limits: its deflectionLimit
// and deflectionValue (t/2 of each thickness tried, an absolute value, or the diameter over N). The search
// stays within thin-plate theory, t <= (a - b)/4, and above the thinnest plate whose solution converges.
LargeThicknessNeeded RequiredLargeThickness(const LargeDeflectionInput& input, double allowable,
                                            const DesignInputs& limits, const DesignUnits& units = {});

}  // namespace orbex
