#pragma once

#include "engine/classical/plate_state.h"

namespace orbex {

// Solid plate (b = 0, centre free): for CENTRAL and ECCENTRIC the equivalent radius rpo of the loaded
// circle; for the other load types the centre deflection yb and centre moment Mrb (cases "a", "e"). Every
// edge value is written, the others as 0.
void SolveSolid(PlateState& s);

// rpo = sqrt(1.6 ro^2 + t^2) - 0.675 t when ro < 0.5 t, else ro
double EquivalentRadius(float ro, float t);

}  // namespace orbex
