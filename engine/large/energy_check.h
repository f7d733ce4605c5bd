#pragma once
// A second solution of the large-deflection plate that shares nothing with the collocation but its input:
// the minimum of the total potential energy over the deflection w and the radial displacement u, both
// cubic Hermite elements, found by Newton's method on the exact gradient and Hessian with a load
// continuation of its own, the sparse Hessian factorised as such. The edges' natural conditions (no
// moment, no shear, no Nr where the plate is free to move) come out of the minimum by themselves; only
// the supports are imposed.

#include <string>
#include <vector>

#include "engine/large/von_karman.h"

namespace orbex {

// At one node. Signs as LargePoint's; the moments are the average of the two elements' curvatures, which
// converge as h^2, while the rest are nodal values of the elements.
struct EnergyNode {
    double r = 0, y = 0, theta = 0, Mr = 0, Mt = 0, Nr = 0, Nt = 0, u = 0;
};

struct EnergySolution {
    bool converged = false;
    std::string failure;
    int steps = 0, iterations = 0;
    std::vector<EnergyNode> nodes;  // from the inner edge (or the centre) out
    double yPeak = 0, rPeak = 0;    // the deflection of largest magnitude over the elements' cubics, and where
};

// The elements are spread over the stretches between the load radii in proportion to their lengths.
// Edge pairs as SolveLargeDeflection's; the input is taken to be within its scope.
EnergySolution SolveLargeDeflectionByEnergy(const LargeDeflectionInput& input, int elements = 400);

}  // namespace orbex
