#pragma once
// The geometrically nonlinear (von Karman) axisymmetric solution of solid and annular plates: the plate
// stretches as it bends, and the membrane forces carry part of the load. Moderate rotations (slopes up to
// about 0.1 rad), small strain, Kirchhoff plate, axisymmetric deformation only.
//
// Signs as the linear engine's: y is the deflection, positive up (a positive pressure gives y < 0);
// theta = dy/dr; M > 0 sags; N > 0 is tension; u is the radial displacement of the mid-surface, positive
// outwards. The upper face is the one a positive pressure pushes on, whatever the load's sign:
// sigma_upper = N/t - 6 M/t^2, sigma_lower = N/t + 6 M/t^2.

#include <functional>
#include <string>
#include <vector>

#include "engine/classical/distributions.h"
#include "engine/classical/plate_state.h"
#include "engine/design/stresses.h"

namespace orbex {

// Positive loads push down, towards negative y.
struct LargeLoad {
    enum class Kind {
        Pressure,  // value: q on ro <= r <= a (below the inner edge: from the inner edge)
        LineLoad,  // value: force per length of its circle at ro
    };
    Kind kind = Kind::Pressure;
    double ro = 0;
    double value = 0;
};

struct LargeDeflectionInput {
    double a = 0, b = 0;  // b = 0: a solid plate
    double t = 0, E = 0, nu = 0;
    EdgeCode inner = FREE, outer = SIMPLE;  // inner: ignored for a solid plate
    OuterInPlane outerInPlane = OuterInPlane::Immovable;
    InnerInPlane innerInPlane = InnerInPlane::Free;  // ignored for a solid plate
    std::vector<LargeLoad> loads;                    // all act at once
    std::vector<double> radii;                       // where the values are wanted, within b..a
};

// At one radius. Face stresses: top is the upper face (the one a positive pressure pushes on).
// Q is the transverse shear force per length, signed as the linear engine's (the part of the load the
// membrane's tilt does not carry).
struct LargePoint {
    double r = 0, y = 0, theta = 0, Mr = 0, Mt = 0, Nr = 0, Nt = 0, u = 0;
    double srTop = 0, srBottom = 0, stTop = 0, stBottom = 0, svmTop = 0, svmBottom = 0;
    double Q = 0;
};

struct LargeExtremes {
    TrueRange y, theta, Mr, Mt, Nr, Nt, u, Q;
    TrueRange srTop, srBottom, stTop, stBottom, svmTop, svmBottom;  // the face stresses
};

enum class StressComponent { Radial, Tangential, VonMises };
// A face stress and its place; face is Upper or Lower, value signed as it acts on that face (von Mises
// is never negative).
struct LargeStressPeak {
    double value = 0, r = 0;
    Face face = Face::Lower;
    StressComponent component = StressComponent::Radial;
};

// What the edges carry in their plane, force per length: Nr at each (0 where the edge is movable or
// free, and at the centre of a solid plate).
struct LargeEdgeForces {
    double NrOuter = 0, NrInner = 0;
};

struct LargeCurvePoint {
    double loadFactor = 0;
    double yPeak = 0;  // the deflection of largest magnitude at that load, signed
};

struct LargeDeflectionResult {
    bool available = false;
    std::string reason;  // why not: a plate, load or radius the solution does not cover
    bool converged = false;
    std::string failure;  // why the continuation stopped, when not converged
    int steps = 0, iterations = 0;

    // Only when converged:
    std::vector<LargePoint> points;  // at input.radii, in their order; at a load circle the value inside it
    // The same at any radius (kept within b..a): the collocation's own interpolant, for a read-out cursor.
    std::function<LargePoint(double r)> at;
    LargeExtremes extremes;
    LargeStressPeak peakStress;  // the largest of |sr|, |st| and von Mises on both faces
    LargeStressPeak vonMises;    // the largest von Mises stress over both faces: what a design check compares
    LargeEdgeForces edge;
    double yPeak = 0, rPeak = 0;  // the deflection of largest magnitude, signed, and where

    // The converged continuation steps, the last at the full load when converged.
    std::vector<LargeCurvePoint> curve;

    // The same discretisation with the membrane coupling off: the small-deflection answer (also when the
    // continuation did not converge), and the nonlinear figures over it.
    double linearYPeak = 0, linearRPeak = 0;
    LargeStressPeak linearPeakStress;
    double ratioDeflection = 0, ratioStress = 0;  // |nonlinear| / |linear|

    std::vector<std::string> notes;  // limits the user should know of: a compressive hoop band, steep slopes
};

// Edge pairs: outer simple or fixed; inner free, guided, simply supported or fixed (or the centre of a
// solid plate).
LargeDeflectionResult SolveLargeDeflection(const LargeDeflectionInput& input);

}  // namespace orbex
