#pragma once
// Solid plate under a uniform pressure q on a circle of radius ro centred at distance p from the axis:
// closed-form deflection (and moments for the simply supported edge) on a 137-point polar mesh.

#include <array>
#include <cstddef>
#include <memory>

#include "engine/classical/distributions.h"
#include "engine/exact/eccentric_field.h"
#include "engine/exact/exact_eccentric.h"
#include "engine/exact/mesh_layout.h"
#include "engine/messages.h"
#include "engine/classical/plate_state.h"

namespace orbex {

// The vertical magnification the display window opens with, before it fits the picture, per inch of
// deflection; the model converts it for a plate in other units (the picture must look the same).
inline constexpr float kOpeningViewScale = 10000;

struct MeshPoint {
    double Xn = 0, Yn = 0;  // coordinates scaled so that the outer edge lies at radius 1000
    double R = 0;           // radius
    double Phi = 0;         // polar angle from the load direction, degrees
    double Defl = 0;        // deflection, negative in the direction of the load
    double Mr = 0, Mt = 0;  // moments per length of the circle; simply supported edge only
};

struct EccentricMesh {
    std::array<MeshPoint, kMeshPoints> Mesh{};
    bool fixedEdge = false;
    double Mp = 0;       // moment at the load point
    double Mn = 0;       // radial moment at the edge point nearest the load; fixed edge only
    double DeflMax = 0;  // the signed Defl of largest magnitude
};

// Dispatches on the case letter: "a" BuildMeshSimple, otherwise BuildMeshFixed. Reports the rounding
// failures of the edge-point search to sink.
EccentricMesh BuildMesh(const PlateState& s, MessageSink& sink);
EccentricMesh BuildMeshSimple(const PlateState& s, MessageSink& sink);
EccentricMesh BuildMeshFixed(const PlateState& s);
// The classical deflection BuildMesh gives a mesh point, at any point (r, phi) of the plate.
double ClassicalDeflection(const PlateState& s, double r, double phi);

// Model, the 3-D points the view turns: (Xn, Yn, -Defl * ViewScale) of every point.
struct ModelPoint {
    double x = 0, y = 0, z = 0;
    bool operator==(const ModelPoint&) const = default;
};
using MeshCoords = std::array<ModelPoint, kMeshPoints>;
MeshCoords ModelOf(const EccentricMesh& mesh, float ViewScale);

// Magnification that draws the largest deflection about as high as the plate is wide: |(Xn(8) - Xn(64)) /
// DeflMax|, the edge points at 0 and 157.5 degrees. Not finite when DeflMax is 0. The second form is for
// another surface on the same mesh, whose largest deflection is DeflMax.
double FitScale(const EccentricMesh& mesh);
double FitScale(const EccentricMesh& mesh, double DeflMax);

// The display window's check: |DeflMax| > 0.5 t, both as float.
bool DisplayDeflectionWarningDue(double DeflMax, float t);

// The off-centre pressure with axisymmetric loads beside it on one plate.
struct EccentricCombination {
    std::shared_ptr<const EccentricField> field;  // the exact field of every load; its plate() the off-centre load's
    std::size_t index = 0;                        // the off-centre load's place among the plate's loads
    RadialResults axisymmetric;                   // the other loads' classical sum, with their Combination
    ExactMeshResults own;  // the off-centre load's own exact figures, beside its own classical moments
};

// Everything the display window computes as it opens, so that Calculate solves the plate once and
// hands the same figures to the window (and the command line prints them).
struct MeshResults {
    // With other loads: every point's deflection and DeflMax are of the sum, the moments (Mp, Mn, Mr, Mt)
    // the off-centre load's own, since the classical mesh cannot carry the others' moments.
    EccentricMesh mesh;
    double fitScale = 0;  // the view scale "Calculate Scale" sets
    bool deflectionWarningDue = false;
    MessageLog searchMessages;  // the edge-point search's reports, shown each time the mesh is applied
    ExactMeshResults exact;     // the exact thin-plate values on the same mesh, with the true extremes: of the sum
    std::shared_ptr<const EccentricCombination> combination;  // nullptr for the off-centre pressure alone
};
MeshResults SolveMesh(const PlateState& s);
// s the off-centre load's solved plate, others the axisymmetric loads on it, index the off-centre load's
// place among the plate's loads.
MeshResults SolveMesh(const PlateState& s, const std::shared_ptr<const Combination>& others, std::size_t index);
// The exact field the results hold: of every load, or of the off-centre load s alone.
std::shared_ptr<const EccentricField> FieldOf(const PlateState& s, const MeshResults& results);

}  // namespace orbex
