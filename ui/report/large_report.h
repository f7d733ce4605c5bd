#pragma once
// The large-deflection (von Karman) solution beside the linear one, as the result windows, the
// load-deflection curve and the report show it: the nonlinear samples as a radial solution of their own,
// the line that says what a window shows, the load-deflection curve, and the report's section.

#include <QString>

#include <optional>
#include <vector>

#include "engine/classical/distributions.h"
#include "engine/large/von_karman.h"
#include "engine/classical/plate_state.h"
#include "io/result_table.h"
#include "model/units.h"
#include "ui/report/plate_report.h"
#include "ui/report/report.h"
#include "ui/shell/plot.h"

namespace orbex {

// The nonlinear solution the radial results carry, when it converged; nullptr otherwise (the plate asks for
// none, or the solution does not cover it or could not follow its load).
const LargeDeflectionResult* ConvergedLarge(const RadialResults& results);
// Why the results window shows no nonlinear solution for a plate that asks for one: the solution's reason.
QString LargeUnavailableReason(const RadialResults& results);

ResultPoint AsResultPoint(const LargePoint& p);
// The nonlinear solution at the radial results' sample radii, with the extremes of those samples (the graphs'
// scales) and its true extremes over the plate: what the graphs, the extremes and the large graphs show.
RadialSolution LargeSolution(const RadialResults& results, const LargeDeflectionResult& large);

// "outer edge immovable (held in its plane), inner edge free"; a solid plate names its outer edge alone.
QString InPlaneWords(const InPlaneSetting& setting, bool annular);
QString FaceWords(Face face);                       // "upper face", "lower face"
QString ComponentWords(StressComponent component);  // "radial", "tangential", "von Mises"
// "7368 psi, radial, upper face, at r = 10.00 in" (the centre of a solid plate: "at the centre").
QString LargePeakText(const PlateState& s, const LargeStressPeak& peak, UnitSystem units);

// The results window's line above the graphs for a plate that asks for large deflection: which solution the
// graphs show, the peak face stress with its place and face, and the ratios nonlinear / linear.
QString LargeDeflectionLine(const PlateState& s, const RadialResults& results, UnitSystem units, bool shown);
// The line for a plate beyond half its thickness that does not ask for it: where the real answer is.
QString LargeDeflectionHint();

// The load-deflection curve: at each converged load step its share of the load, the load (the one load's
// value, or the load factor for several), the largest deflection of the nonlinear solution and of the
// linear one, as magnitudes.
struct LoadDeflectionPoint {
    double loadFactor = 0, load = 0, yPeak = 0, yLinear = 0;
};
std::vector<LoadDeflectionPoint> LoadDeflectionPoints(const PlateState& s, const RadialResults& results,
                                                      const LargeDeflectionResult& large);
// The curve with the linear line beside it, from no load to the operating point, which is marked.
PlotPlan LoadDeflectionPlot(const PlateState& s, const RadialResults& results, const LargeDeflectionResult& large,
                            UnitSystem units);
// Its points as a table: load_factor, the load with its unit, y_peak and y_linear in the length unit.
TextRows LoadDeflectionRows(const PlateState& s, const RadialResults& results, const LargeDeflectionResult& large,
                            UnitSystem units);

// The report's "Large deflection" section for a plate that asks for it: the in-plane conditions, whether it
// converged, the ratios, the peak stresses, the extremes with the membrane forces, the edge forces, the
// curve, the read-outs at the radii given and the notes; for a plate that asks for none, nothing.
ReportSection LargeDeflectionSection(const PlateState& s, const RadialResults& results, UnitSystem units,
                                     const std::vector<double>& readouts = {});
// The section, and on the graphs page the deflection of the nonlinear solution with the linear one faint
// beside it; nothing for a plate that asks for no large deflection.
void AddLargeDeflectionReport(ReportSource& source, const PlateState& s, const RadialResults& results,
                              const std::vector<double>& readouts = {});

}  // namespace orbex
