#pragma once
// The design check of a solved plate: its largest equivalent stress against an allowable stress and its
// largest deflection against a limit, the thickness the same plate needs to pass both, its weight, and
// what its supports carry, with the balance of the applied load against the reactions.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/classical/distributions.h"
#include "engine/exact/eccentric_mesh.h"
#include "engine/classical/plate_state.h"
#include "engine/design/stresses.h"

namespace orbex {

// The two figures the check compares: the largest von Mises stress and the largest |y| over
// the plate. For the central and the eccentric pressure both come from the exact solution (the stresses
// of SolveDesignStresses), and for the eccentric one there are none when it does not apply.
struct DesignFigures {
    bool available = false;
    std::string reason;  // why not, when not available
    double stress = 0, deflection = 0;
};
DesignFigures FiguresOf(const RadialResults& results, const RadialStresses& stresses);
DesignFigures FiguresOf(const MeshResults& results, const EccentricStresses& stresses);
// Solves the plate s from its description (any edge values it holds are replaced): the edge values, the
// distributions (or the exact field), the stresses.
DesignFigures SolveDesignFigures(const PlateState& s);

// The names of the units the design check's texts give figures in: the plate's own, inch-pound unless the
// caller says otherwise (the engine solves in any consistent system; the model knows their names).
struct DesignUnits {
    std::string stress = "psi", length = "in", density = "lb/in^3";
    // The mass unit per density times volume: 1 for lb from lb/in^3 and in^3, 1e-9 for kg from kg/m^3 and mm^3.
    double massPerDensityVolume = 1;
};

// strength / safetyFactor.
double AllowableStress(const DesignInputs& d);
// The deflection limit of s: t / 2, the value given, or the diameter 2 a over N.
double DeflectionLimitOf(const PlateState& s);
// What is wrong with the inputs, for the user; empty when they can be checked against.
std::string DesignInputProblem(const DesignInputs& d, const DesignUnits& units = {});

enum class Limit { Stress, Deflection };
const char* LimitName(Limit limit);  // "stress", "deflection"

// Utilisation: largest von Mises stress / allowable and largest |y| / deflection limit; the larger
// governs (the stress where they are equal); the plate passes when neither exceeds 1.
struct DesignCheck {
    double allowable = 0, deflectionLimit = 0;
    double utilisationStress = 0, utilisationDeflection = 0;
    Limit governs = Limit::Stress;
    bool pass = false;
};
DesignCheck CheckDesign(const PlateState& s, const DesignFigures& figures);

// The thickness the plate needs, each limit's and the governing one; found by a bracketed root
// search (regula falsi on log t and log utilisation, kept within a bracket of floats) that solves the
// whole plate again at every thickness it tries, since the moments of the loads on a small circle depend
// on t through r'o. The result is a float the plate stores exactly: with a force load (the line load, the
// pressures, the line moment and both circle loads) the smallest thickness that passes; with an applied
// change in slope or vertical deformation, whose moments grow with D, the largest that passes the stress
// limit (the deflection does not depend on t there, and only the limit t/2 does). Nothing where no
// thickness meets a limit or every one does; the notes say which, and when the thickness needed lies
// where thin-plate or small-deflection theory no longer holds. Needs inputs without a DesignInputProblem.
struct ThicknessNeeded {
    bool available = false;
    std::optional<double> tStress, tDeflection, tRequired;
    Limit governs = Limit::Stress;
    bool largestThatPasses = false;  // the applied slope and deformation: tStress and tRequired are upper bounds
    std::vector<std::string> notes;
    // Several loads: the largest thickness that passes (none: every thicker one passes too), and whether any
    // does at all.
    std::optional<double> tRequiredMax;
    bool passPossible = true;
};
// known: the plate's own figures, when they are at hand (the design chain has them), so that they are not
// solved again; functions: the plate functions at its samples (RadialResults::sampleFunctions), likewise.
ThicknessNeeded RequiredThickness(const PlateState& s, const DesignUnits& units = {},
                                  const DesignFigures* known = nullptr,
                                  std::shared_ptr<const SampleFunctions> functions = nullptr);

// density pi (a^2 - b^2) t, in consistent units (the model scales it to its mass unit); 0 when the density
// is not known.
double PlateWeight(const PlateState& s);

// What the support of one edge exerts on the plate. Q is positive upwards, against a positive load;
// Mr is the plate's radial moment at the edge. For the eccentric pressure, whose reaction varies round
// the edge, Q is the largest edge reaction per length (the shear with the twisting moment's share,
// Qr + dMrt/(r dphi)) at (X, Y), Mr the edge moment of largest magnitude, and total the reaction
// integrated round the edge.
struct EdgeReaction {
    bool present = false;  // a solid plate has no inner edge
    double r = 0;          // in
    double Q = 0;          // per length of the edge
    double Mr = 0;         // per length of the edge
    double total = 0;      // 2 pi r Q round an axisymmetric edge
    double X = 0, Y = 0;   // the eccentric pressure's largest reaction
};
// What an elastic foundation pushes up on the plate: the integral of k_f (-y) over it.
struct FoundationReaction {
    bool present = false;
    double total = 0;
};
struct Reactions {
    bool available = false;
    std::string reason;
    EdgeReaction inner, outer;
    FoundationReaction foundation;
    double applied = 0;  // the total load, from its own integral; 0 for the moment, slope and deformation
    double balance = 0;  // applied - inner.total - outer.total - foundation.total
};
// The solved plate s.
Reactions SolveReactions(const PlateState& s);
// The plate with the off-centre pressure (with other loads beside it, or alone), from its exact field.
Reactions SolveReactions(const EccentricField& field);
// An axisymmetric solution of the plate s (several loads at once), read at its edges by evaluate, which
// carries the total load applied.
Reactions ReactionsOf(const PlateState& s, const RadialEvaluator& evaluate, double applied);
// The eccentric pressure's edge reaction per length at the polar angle phi of the edge, upwards.
double EccentricEdgeReaction(const ExactEccentricSolution& solution, double a, double phi);
double EccentricEdgeReaction(const EccentricField& field, double a, double phi);
// The total of the load of s.
double AppliedLoad(const PlateState& s);

}  // namespace orbex
