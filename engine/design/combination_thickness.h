#pragma once
// The thickness a plate needs under several loads at once. Each load's stresses and deflections grow with
// a known power of the thickness, so one solution per load at the plate's own thickness gives the sum at
// every other: the thicknesses that pass are computed from that, not searched for, so that a narrow window
// between loads that push against each other cannot be skipped.

#include "engine/classical/combination.h"
#include "engine/design/design.h"
#include "engine/exact/eccentric_field.h"

namespace orbex {

// The smallest thickness that passes both limits (tRequired) and, where a thicker plate is stressed more,
// the largest (tRequiredMax; none when every thicker plate passes too); passPossible false, with a note,
// when none does. Judged on the exact sum when exact (a central pressure among the loads). Each is a float
// the plate stores, where the full check over the plate turns; the verdicts between are taken at the
// samples and on both sides of every load circle, where they change only at roots found exactly.
ThicknessNeeded RequiredThicknessOf(const Combination& combination, bool exact, const DesignInputs& design,
                                    const DesignUnits& units);
// The off-centre pressure with axisymmetric loads beside it, judged on their exact field; the verdicts are
// taken at the points the field's searches start from. Nothing, with a note, where the field does not apply.
ThicknessNeeded RequiredThicknessOf(const EccentricField& field, const DesignInputs& design, const DesignUnits& units);

}  // namespace orbex
