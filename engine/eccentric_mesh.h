#pragma once
// Solid plate under a uniform pressure q on a circle of radius ro centred at distance p from the axis:
// closed-form deflection (and moments for the simply supported edge) on a 137-point polar mesh.

#include <array>
#include <string>

#include "engine/messages.h"
#include "engine/plate_state.h"

namespace orbex {

inline constexpr int LastPoint = 136;
inline constexpr int kMeshPoints = LastPoint + 1;

struct MeshPoint {
    double Xn = 0, Yn = 0;  // coordinates scaled so that the outer edge lies at radius 1000
    double R = 0;           // radius, in
    double Phi = 0;         // polar angle from the load direction, degrees
    double Defl = 0;        // deflection, in; negative in the direction of the load
    double Mr = 0, Mt = 0;  // moments, in-lb/in; simply supported edge only
};

struct EccentricMesh {
    // Index 0 is the load point (p, 0); index 8 (i - 1) + j is angle row i = 1..17 (22.5 deg steps,
    // row 17 repeats row 1) and ring j = 1..8 at radius a j^2 / 64.
    std::array<MeshPoint, kMeshPoints> Mesh{};
    // Rows 1..3 (row 0 unused): Xn, Yn and -Defl * ViewScale of every point.
    std::array<std::array<double, kMeshPoints>, 4> Model{};
    bool fixedEdge = false;
    double Mp = 0;  // moment at the load point
    double Mn = 0;  // radial moment at the edge point nearest the load; fixed edge only
    // Read-out texts: lblYmaxVal, lblpVal, and for the fixed edge lblMrVal (Mp) and lblMtVal (Mn).
    std::string lblYmaxVal, lblpVal, lblMrVal, lblMtVal;
};

// Dispatches on the case letter: "a" BuildMeshSimple, otherwise BuildMeshFixed. Writes s.DeflMax and
// uses s.ViewScale for Model. Reports the rounding failures of the edge-point search to sink.
void BuildMesh(PlateState& s, EccentricMesh& m, MessageSink& sink);
void BuildMeshSimple(PlateState& s, EccentricMesh& m, MessageSink& sink);
void BuildMeshFixed(PlateState& s, EccentricMesh& m);

// Magnification that draws the largest deflection about as high as the plate is wide:
// |(Model(1, 8) - Model(1, 64)) / DeflMax|. Not finite when DeflMax is 0.
double FitScale(const EccentricMesh& mesh, float DeflMax);

// The display window's check: |DeflMax| > 0.5 t, both as float.
bool DisplayDeflectionWarningDue(float DeflMax, float t);

// "#.00e+0#" when |M| (as float) exceeds 999, otherwise "##0"; then " in-lb/in".
std::string FormatMoment(double M);

}  // namespace orbex
