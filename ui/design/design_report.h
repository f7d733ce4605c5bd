#pragma once
// The stresses and the design check in a result window's report, in the words of the "Stresses and
// Design" window: the largest stresses with where they lie and the face they stretch, the support
// reactions with the load balance and, when the plate has design inputs, the check, the thickness
// needed and the weight; and the stress graph as the window draws it, for the graphs page.

#include <QString>

#include <vector>

#include "engine/design.h"
#include "engine/plate_state.h"
#include "engine/stresses.h"
#include "ui/report/plate_report.h"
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
