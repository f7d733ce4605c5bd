#pragma once
// A second solution of every radial plate that shares no formula with the closed forms: the axisymmetric
// plate equation integrated numerically, and the comparison of the closed-form results with it.

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/classical/distributions.h"
#include "engine/classical/plate_state.h"

namespace orbex {

// The plate equation as four first-order equations in r,
//   y' = theta, theta' = Mr / D - nu theta / r, Mr' = Q - (Mr - Mt) / r, (r Q)' = -p r,
// with Mt = D (1 - nu^2) theta / r + nu Mr and p the pressure; a load at ro is a jump of y, theta, Mr or
// Q there. Shooting: one run for the load and one for each inner-edge value the inner condition leaves
// free (the regular centre of a solid plate), combined so that the outer condition holds. A rotational
// spring on a simple edge (engine/supports/restrained.h) ties theta to Mr there in place of Mr = 0.
struct ShootingSolution {
    std::vector<ResultPoint> points;  // at the radii asked, in their order; at ro the value inside the load
    ResultPoint beyondLoad;           // at ro from outside the load circle, when b <= ro < a
    // With several loads, at each load's ro from outside its circle (the first load's is beyondLoad).
    std::vector<std::pair<double, ResultPoint>> beyondLoads;
    // Per quantity the largest magnitude over the plate of the terms (the runs times their weights) it is
    // the sum of. Where a load sits next to a support they can be far larger than the quantity, and any
    // solution in double then carries their rounding.
    ResultPoint termSizes;
};
// For every load but ECCENTRIC, at radii within b..a (and > 0), in any order. The central pressure is
// solved as it acts, q on the circle r <= ro: the exact thin-plate problem, not its classical lines.
ShootingSolution SolveByShooting(const PlateState& s, std::span<const double> radii);
// Several loads on one plate (each a solved state of the same plate), in one integration: their pressures
// summed on their stretches, each one's jump at its circle, their thermal moments summed.
ShootingSolution SolveByShooting(std::span<const PlateState> loads, std::span<const double> radii);
// A plate on an elastic foundation (the loads' plate has one; SolveByShooting hands it on): dQ/dr gains
// -k_f y, the foundation pushing up where the plate sags. Shot in stretches of at most twice the
// foundation's length (D / k_f)^(1/4), joined by one linear solve; the regular centre from the series of
// the plate on the foundation. termSizes: the largest value of the scaled solution in each quantity's units.
ShootingSolution SolveFoundedByShooting(std::span<const PlateState> loads, std::span<const double> radii);

// The eccentric pressure has no radial distributions to check.
constexpr bool IndependentlyChecked(LoadCode load) { return load != ECCENTRIC; }

struct IndependentCheck {
    bool done = false;          // false for a load the check leaves alone
    double maxDifference = 0;   // largest |closed form - numerical| as a fraction of the quantity's scale
    const char* quantity = "";  // where it is largest: "y", "theta", "Mr", "Mt" or "Q"
    double r = 0;               // and at which radius
    bool exactLines = false;    // the central pressure: its exact solution was checked, not its classical lines
    // The axisymmetric loads beside an off-centre pressure were checked; that one is left to its exact
    // solution's own tests (the plate equation, the edge conditions, the limits).
    bool offCentreApart = false;
};
// Compares every sample, every true extreme and every read-out given with the numerical solution; for
// the central pressure the samples and extremes of its exact solution (results.exact) and no read-out,
// since its classical lines are a small-circle approximation by design and differ on purpose. The
// scale of a quantity is its largest magnitude in the numerical solution, but never below 1e8 rounding
// steps of its term sizes: a field that vanishes exactly (a load the support takes directly) is left
// with the rounding of its terms, in both solutions alike.
IndependentCheck CheckIndependently(const PlateState& s, const RadialResults& results,
                                    std::span<const ResultPoint> readouts = {});
// Beside an off-centre pressure: the axisymmetric loads, offCentreApart.
struct EccentricCombination;
IndependentCheck CheckIndependently(const EccentricCombination& combination);

// Beyond this fraction of scale the difference is a fault of the results, and the user is warned.
inline constexpr double kCheckWarningLimit = 1e-5;
bool CheckWarningDue(const IndependentCheck& check);

// The results window's line: "checked: largest difference 2e-9 of scale" ("checked, exact solution: ..."
// for the central pressure, and what was left to its own tests beside an off-centre pressure), or why
// nothing was checked.
std::string CheckLine(const IndependentCheck& check);
// The warning, naming the quantity and the radius, with the label of the plate's length unit.
std::string CheckWarning(const IndependentCheck& check, std::string_view lengthUnit);

}  // namespace orbex
