#pragma once
// Stresses of the solved plate by thin-plate theory: bending stresses vary linearly through the
// thickness and the transverse shear stress parabolically. The lower face is the one away from a
// positive (downward) load; a positive, sagging moment stretches it, so there sigma = +6 M / t^2 and on
// the upper face -6 M / t^2. The equivalent stresses are the same on both faces; the transverse shear
// stress is largest at mid-thickness, 1.5 Q / t, where the bending stresses are zero.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/classical/centre_moments.h"
#include "engine/classical/distributions.h"
#include "engine/exact/eccentric_field.h"
#include "engine/exact/exact_eccentric.h"
#include "engine/classical/plate_state.h"

namespace orbex {

enum class Face {
    Lower,   // away from a positive load
    Upper,   // the loaded face of a positive load
    Both,    // an equivalent stress: the same on either face
    Middle,  // the transverse shear stress, at mid-thickness
};

// von Mises sqrt(s1^2 - s1 s2 + s2^2) and Tresca max(|s1 - s2|, |s1|, |s2|) of a plane stress state
// with principal stresses s1, s2 (the stress normal to the face is zero).
double VonMises(double s1, double s2);
double Tresca(double s1, double s2);
// The principal stresses of (sr, st, trt): the larger first.
struct Principal {
    double s1 = 0, s2 = 0;
};
Principal PrincipalStresses(double sr, double st, double trt);

// At one radius of an axisymmetric plate: on the lower face, tau at mid-thickness.
struct StressPoint {
    double r = 0;
    double sr = 0, st = 0;       // 6 Mr / t^2, 6 Mt / t^2
    double tau = 0;              // 1.5 Q / t
    double svm = 0, tresca = 0;  // equivalent stresses on either face
};
StressPoint StressesAt(const ResultPoint& p, float t);

// At a point of a plate that is not axisymmetric, on the lower face, from the polar moments: sr, st and
// trt = 6 M / t^2 and the von Mises stress of their principal stresses.
struct PolarStress {
    double sr = 0, st = 0, trt = 0, svm = 0;
};
PolarStress StressesAt(double Mr, double Mt, double Mrt, float t);

// The largest value of one stress over the plate and where it occurs. value is signed as on the lower
// face (tau: at mid-thickness); face says which face it stretches (Both for an equivalent stress).
struct StressPeak {
    double value = 0;
    double r = 0;         // axisymmetric loads
    double X = 0, Y = 0;  // the eccentric pressure: centre at (0, 0), X towards the load
    Face face = Face::Both;
};

// Every load but the eccentric pressure. The bending stresses and tau come from the true extremes of
// Mr, Mt and Q (the value of largest magnitude); the equivalent stresses from the samples, both sides
// of the load circle and the radii of those extremes, with a golden-section search around every peak
// between them.
struct RadialStresses {
    std::array<StressPoint, kSampleCount> samples{};
    StressPeak sr, st, tau, svm, tresca;
};
// Of the classical lines.
RadialStresses SolveRadialStresses(const PlateState& s, const RadialResults& results);
// Of another solution of the plate (several loads at once): its samples and true extremes, the radii where
// it may jump, its values at a radius; the plate s gives the thickness.
RadialStresses SolveStressesOf(const PlateState& s, const RadialSolution& solution, std::span<const float> breaks,
                               const RadialEvaluator& evaluate);
// Of the central pressure's exact thin-plate solution (results.exact).
RadialStresses SolveExactCentralStresses(const PlateState& s, const RadialSolution& exact);
// What a plate is sized from: the exact solution of the central pressure, which the classical lines
// understate under the load, and the classical lines of every other load.
RadialStresses SolveDesignStresses(const PlateState& s, const RadialResults& results);

// The eccentric pressure, from its exact thin-plate field: sr, st and trt = 6 Mrt / t^2 in the polar
// directions about the plate centre, the principal stresses s1 (the largest) and s2 (the smallest) on
// the lower face, and the equivalent stresses. Each peak is the largest magnitude (s1, s2: the largest
// and the smallest value) found by a search over the whole plate: a grid about the plate centre and a
// finer one about the load, then a simplex search from the best points of each.
struct EccentricStresses {
    bool available = false;
    std::string reason;  // why not, when not available; then every peak is 0
    StressPeak sr, st, trt, s1, s2, svm, tresca;
};
EccentricStresses SolveEccentricStresses(const PlateState& s);
// Of the field of several loads with the off-centre pressure among them (or of that load alone).
EccentricStresses SolveEccentricStresses(const EccentricField& field);

// The largest von Mises stress alone, found as the peaks above find it: what the design check compares
// (of the exact solution for the central pressure, as SolveDesignStresses).
StressPeak RadialVonMisesPeak(const PlateState& s, const RadialResults& results);
StressPeak EccentricVonMisesPeak(const EccentricField& field);

// The stresses on the lower face along the load axis (Y = 0), from X = -a to a in the given number of
// points; on the axis the polar directions are the principal ones. Empty when the exact solution does
// not apply.
struct AxisStress {
    double X = 0, sr = 0, st = 0, svm = 0;
};
std::vector<AxisStress> StressesAlongLoadAxis(const PlateState& s, int points);
std::vector<AxisStress> StressesAlongLoadAxis(const EccentricField& field, int points);

}  // namespace orbex
