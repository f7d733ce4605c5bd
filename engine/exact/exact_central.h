#pragma once
// Exact thin-plate solution of the central pressure: q on the circle r <= ro of a solid plate is a uniform
// pressure over the whole plate less the same pressure from ro to the edge, and the closed forms solve
// both exactly. It takes the real load radius ro throughout. The classical lines of this load are
// small-circle formulas: they spread the load over r'o when ro < t/2 (a thick-plate correction of the
// moment under a very small circle) and hold the centre values inside the circle.
//
// Being a difference of two solutions of order q a^4, the field keeps about 16 - 2 log10(a / ro) digits:
// ten at ro = a / 1000.

#include "engine/classical/distributions.h"
#include "engine/classical/plate_state.h"

namespace orbex {

class ExactCentralSolution {
public:
    // A solid plate under the central pressure, simply supported or fixed at a.
    explicit ExactCentralSolution(const PlateState& s);
    // At 0 < r <= a. Every quantity is continuous across ro, so there is no other side to ask for.
    ResultPoint At(float r) const;

private:
    PlateState whole_, beyond_;  // q on the whole plate, and q from ro to a, each solved
};

// The 100 samples (the grid of SampleGrid), their extremes and the true extremes of the exact solution.
RadialSolution SolveExactCentral(const PlateState& s);

}  // namespace orbex
