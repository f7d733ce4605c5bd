#pragma once

#include "engine/classical/plate_functions.h"
#include "engine/classical/plate_state.h"

namespace orbex {

// Load terms of the selected load type at radius r: the particular solution added to the edge-value
// terms of y, theta, Mr and Q. Zero for CENTRAL and ECCENTRIC, which have their own formulas.
struct LoadTerms {
    double y = 0, theta = 0, M = 0, Q = 0;
};
LoadTerms LoadTermsAt(const PlateState& s, float r);
// The same from the rigidity d = D(s) and the load functions at r already at hand.
LoadTerms LoadTermsOf(const PlateState& s, float r, double d, const LoadFunctions& g);

// Inner-edge values yb, thetab, Mrb, Qb of an annular plate for the case letter of
// (InnerEdge, OuterEdge) and the load value already stored for LoadType. Every edge value is written;
// the two the inner condition makes zero, and rpo, are stored as 0.
void SolveAnnular(PlateState& s);

}  // namespace orbex
