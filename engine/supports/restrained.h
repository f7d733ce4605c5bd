#pragma once
// Edges between simple and fixed: a simply supported edge that carries a rotational spring k (moment per
// length per radian). In the plate's signs (y up, theta = dy/dr, M > 0 sags) the spring holds
// Mr(a) = -k theta(a) at the outer edge and Mr(b) = +k theta(b) at the inner one. Written with
// gamma = k / (k + k0) for the reference stiffness k0 = D (1 + nu) / a,
//   outer: (1 - gamma) Mr(a) + gamma k0 theta(a) = 0,   inner: (1 - gamma) Mr(b) - gamma k0 theta(b) = 0,
// so that k = 0 is the simple edge and k = infinity the fixed one exactly, with no huge number in the system.
// A plate without a spring keeps the case solvers; SolvePlate says which solves a plate.

#include <optional>
#include <span>
#include <string>

#include "engine/plate_model.h"
#include "engine/classical/plate_state.h"

namespace orbex {

// k0 = D (1 + nu) / a: the stiffness at which a spring holds a solid plate's edge half way, gamma = 1/2.
double SpringReference(const PlateState& s);
// gamma = k / (k + k0): 0 for k = 0, 1 for k = infinity.
double SpringWeight(const PlateState& s, double k);

// What stops a plate's springs being solved, for the user; empty when they can be. A spring needs a simply
// supported edge and a k >= 0 (infinity: fixed); a solid plate has no inner edge to carry one.
std::string SpringProblem(const Plate& plate);

// The edge (or centre) values of s from its four edge conditions, springs included: the inner condition
// leaves two unknowns, the outer one gives two equations in them at r = a, with the plate functions and
// the load's terms there. compliance = 1 / (kappa G t) adds the transverse shear's share of the
// deflection (w' = theta - Q compliance; then theta is the rotation of the normal), loadShear being the
// integral of the load's own shear terms from the inner edge (or the centre) to a. Not for the loads with
// formulas of their own (CENTRAL, ECCENTRIC), whose edge values are r'o alone.
EdgeValues SolveEdgeConditions(const PlateState& s, double compliance = 0, double loadShear = 0);

// A plate with a spring (Restrained(s)): its edge values for every axisymmetric load; the central pressure
// on a solid plate keeps r'o, its lines being the simple ones and the fixed ones weighted by gamma.
void SolveRestrained(PlateState& s);
// Any plate: the case solvers (SolveAnnular, SolveSolid) without a spring, SolveRestrained with one.
void SolvePlate(PlateState& s);

// How fixed a restrained edge is under the plate's loads: its moment over the moment of the same edge
// fixed (the other edge as it is), 0 simple ... 1 fixed; none where the fixed edge carries no moment (or
// only round-off).
struct EdgeFixity {
    double k = 0;
    double moment = 0, fixedMoment = 0;  // Mr at the edge, sprung and fixed
    std::optional<double> fixity;
};
struct Supports {
    std::optional<EdgeFixity> inner, outer;  // an edge without a spring has none
};
// The loads are axisymmetric and the plate has no SpringProblem.
Supports FixityOf(const Plate& plate, std::span<const Load> loads);

}  // namespace orbex
