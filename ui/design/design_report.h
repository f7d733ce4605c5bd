#pragma once
// The stresses and the design check in a result window's report, in the words of the "Stresses and
// Design" window: the largest stresses with where they lie and the face they stretch, the support
// reactions with the load balance and, when the plate has design inputs, the check, the thickness
// needed and the weight; and the stress graph as the window draws it, for the graphs page.

#include <QString>

#include <optional>
#include <vector>

#include "engine/analysis.h"
#include "engine/design/design.h"
#include "engine/large/von_karman.h"
#include "engine/classical/plate_state.h"
#include "engine/design/stresses.h"
#include "ui/design/stress_graph.h"
#include "ui/report/plate_report.h"
#include "ui/design/companions.h"
#include "ui/shell/desktop.h"

namespace orbex {

// One row of the largest stresses: its symbol ("σr"), what it is ("radial bending") and its peak.
struct StressRow {
    const char* symbol;
    const char* name;
    const StressPeak* peak;
    bool twisting = false;  // tau_rt: the same size on both faces, in opposite senses
};
std::vector<StressRow> StressRows(const RadialStresses& stresses);
std::vector<StressRow> StressRows(const EccentricStresses& stresses);

// "lower face in tension", "either face", ...; a twisting stress: "either face, opposite senses".
QString FaceText(const StressRow& row);

// The large-deflection solution a design follows, when the radial results hold a converged one: the
// solution and the plate's problem, which the thickness search solves again for every thickness it tries.
struct LargeDesign {
    const LargeDeflectionResult* large = nullptr;
    LargeDeflectionInput input;
};
std::optional<LargeDesign> LargeDesignOf(const PlateState& s, const RadialResults* radial);
// The design chain of the plate on it, with sizing when sizeIn is given.
DesignAnalysis LargeDesignAnalysis(const PlateState& s, const RadialResults& radial, const LargeDesign& large,
                                   const DesignUnits* sizeIn);

// One row of the nonlinear stresses: membrane and bending together on one face, the one of largest
// magnitude with its place; tau, the transverse shear stress 1.5 Q / t at mid-thickness.
struct LargeStressRow {
    QString symbol, name;
    StressPeak peak;  // value signed as it acts on the face; face Upper, Lower or Middle
    bool equivalent = false;
};
std::vector<LargeStressRow> LargeStressRows(const LargeDeflectionResult& large, double t);
// "upper face in tension", "lower face in compression", "upper face" (von Mises), "mid-thickness".
QString LargeFaceText(const LargeStressRow& row);
// The stress graph of the face the largest von Mises stress lies on: its sr, st and von Mises over b..a.
StressCurves LargeCurvesOf(const PlateState& s, const RadialResults& radial, const LargeDeflectionResult& large);
// What an edge held in its plane carries, for the reactions: "outer edge in its plane: Nr = 945.2 lb/in,
// 5.94e+04 lb round it"; empty where no edge is held.
QString InPlaneReactionText(const PlateState& s, const LargeDeflectionResult& large, UnitSystem units);

// Whether a peak at radius r lies at a solid plate's centre: on its first sample, which stands for it, or
// as near it as the search for an equivalent stress's peak comes (within 1e-6 of the radius a).
bool AtTheCentre(const PlateState& s, double r);

// The verdict in words, with a mark beside it: "✔ PASS: both within their limits, the stress governs",
// "✘ FAIL: the deflection exceeds its limit".
QString VerdictText(const DesignCheck& check);

// Whether the plate is to be checked: it has a strength or a material.
bool HasDesignInputs(const PlateState& s, const QString& material);

// Adds the "Stresses and design" section and the stress graph to source, for the plate s whose results
// are given (the results window's or the display window's) in source.units; material is the chosen
// material's name, or empty.
void AddStressReport(ReportSource& source, const PlateState& s, const DesignSource& results, const QString& material);

}  // namespace orbex
