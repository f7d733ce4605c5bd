#pragma once

#include "engine/plate_functions.h"
#include "engine/plate_state.h"

namespace orbex {

// Load terms of the selected load type at radius s.r: the particular solution added to the
// edge-value terms of y, theta, Mr and Q. Zero for CENTRAL and ECCENTRIC, which have their own formulas.
struct LoadTerms {
    double y = 0, theta = 0, M = 0, Q = 0;
};
LoadTerms LoadTermsAt(const PlateState& s);
// The same from the rigidity d = D(s) and the load functions at s.r already at hand.
LoadTerms LoadTermsOf(const PlateState& s, double d, const LoadFunctions& g);

// Inner-edge values yb, thetab, Mrb, Qb of an annular plate for the case letter of
// (InnerEdge, OuterEdge) and the load value already stored for LoadType. All four are written;
// the two the inner condition makes zero are stored as 0. Leaves s.r = a.
void SolveAnnular(PlateState& s);

}  // namespace orbex
