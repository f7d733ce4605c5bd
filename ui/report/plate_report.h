#pragma once
// What the report of a solved plate holds, from the same results the windows show: the plate and its
// inputs, the sketch, the edge values, the extremes with their radii and the five graphs with axes; for
// the eccentric pressure the 3-D view as shown, the read-outs and the exact figures beside the classical
// ones. The results window, the display window and orbex-cli build their reports here.

#include <QDateTime>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/classical/combination.h"
#include "engine/classical/distributions.h"
#include "engine/exact/eccentric_mesh.h"
#include "engine/exact/exact_eccentric.h"
#include "engine/check/independent_check.h"
#include "engine/messages.h"
#include "engine/classical/plate_state.h"
#include "engine/classical/quantities.h"
#include "io/result_table.h"
#include "model/units.h"
#include "ui/report/report.h"
#include "ui/shell/drawing_surface.h"
#include "ui/shell/plot.h"

namespace orbex {

// Its unit in the plate's system: "in", "rad", "in-lb/in", "lb/in"; "mm", ..., "N·mm/mm", "N/mm".
QString UnitOf(const QuantityInfo& q, UnitSystem units);

// The largest and smallest value of each quantity over the plate, with the radius of each (the engine's
// true extremes, the values the results window shows), in the order of kQuantities.
std::array<TrueRange, kQuantityCount> ExtremesWithRadii(const RadialResults& results);

// Every text below names the units of the plate's system, units.

// The plate in one line: type, case, edges, a, b, t and the load, e.g. "Annular plate, case a (inner edge
// free, outer edge simple): a = 10.0 in, b = 5.0 in, t = 0.5 in; line load w = 10.0 lb/in at ro = 7.5 in";
// with loads (of several, LoadsOf) every one of them, joined by " + ".
QString PlateLine(const PlateState& s, UnitSystem units, std::span<const PlateState> loads = {});
// The same, compact enough for the results window's header line: "Annular, case a, inner free, outer
// simple; a = 10.0, b = 5.0, t = 0.5 in; w = 10.0 lb/in at ro = 7.5 in".
QString PlateHeader(const PlateState& s, UnitSystem units, std::span<const PlateState> loads = {});
// One load in the words of its kind: "line load w = 10.0 lb/in at ro = 7.5 in"; compact "w = 10.0 lb/in at
// ro = 7.5 in".
QString LoadWords(const PlateState& one, UnitSystem units, bool compact = false);
// Each load's single-load plate, of several (a combination, or on a foundation); empty for one load.
std::vector<PlateState> LoadsOf(const RadialResults& results);
// The same of the off-centre pressure among other loads, in the order the plate lists them.
std::vector<PlateState> LoadsOf(const MeshResults& results);

// The graph of quantity k (0 = y ... 4 = Q) over b..a: the samples, ro, the extremes and, when given,
// the read-out cursor at radius cursorR. Of the classical lines, or of another solution of the plate (the
// central pressure's exact one).
PlotPlan QuantityPlot(const PlateState& s, const RadialResults& results, int k, UnitSystem units,
                      std::optional<double> cursorR = {});
PlotPlan QuantityPlot(const PlateState& s, const RadialSolution& solution, int k, UnitSystem units,
                      std::optional<double> cursorR = {});

// The cautions of Calculate and the window's own messages, in the order they were shown: the deflection
// warning, then the independent check's warning when it is due.
std::vector<MessageLog::Entry> RadialMessages(const PlateState& s, const RadialResults& results,
                                              const IndependentCheck& check, UnitSystem units);
std::vector<MessageLog::Entry> MeshMessages(const PlateState& s, const MeshResults& results);

struct ReportSource {
    UnitSystem units = UnitSystem::InchPound;  // of the plate and every result
    QString plateFile;                         // the file's name as shown, or empty
    bool modified = false;
    QDateTime made = QDateTime::currentDateTime();
    std::vector<MessageLog::Entry> messages;
    std::optional<IndependentCheck> check;  // the radial results against the numerical solution
    // Further results (stresses, the design check) after the plate's own; an empty one is left out.
    QList<ReportSection> sections;
    // Further graphs (the stresses over the radius): on the graphs page after the five, which make room
    // for them; the mesh report, which has no graphs page, puts them in a section after its results.
    QList<ReportFigure> graphs;
};

// A report's head and foot for the plate s, without any section: the title, the plate in a line, the
// date, the version and the plate file.
Report StartReport(const PlateState& s, const ReportSource& source);

// Radial results; readouts are the read-out radii to list (the results window's cursor). For the central
// pressure the exact solution stands beside the classical figures: their largest deflection and moment
// compared, and the read-outs of both. Of several loads, every load in the plate line and the input table,
// and what each adds to the governing values of their sum.
Report RadialReport(const PlateState& s, const RadialResults& results, const ReportSource& source,
                    const std::vector<ResultPoint>& readouts = {});

// The 3-D view as the display window shows it: the projected mesh in its view rectangle, drawn by draw.
struct MeshView {
    ViewRect view;  // of the picture's shape
    int SelPoint = -1;
    int RotX = 0, RotY = 0, RotZ = 0;  // the rotation bars, degrees
    double ViewScale = 0;
    bool exactSurface = false;  // the exact deflections drawn, not the classical ones
    std::function<void(DrawingSurface& box)> draw;
};
Report MeshReport(const PlateState& s, const MeshResults& results, const MeshView& view, const ReportSource& source);

// What Copy puts on the clipboard, tab-separated: the plate, then the read-outs (the results window: the
// cursor and the extremes; the display window: its figures and the picked point), an empty row, and the
// sample or mesh table, one row each; the exact values in columns after the classical ones where the
// results hold them.
QString RadialClipboard(const PlateState& s, const RadialResults& results, const ResultPoint& cursor, UnitSystem units);
QString MeshClipboard(const PlateState& s, const MeshResults& results, int SelPoint, UnitSystem units);

// The five graphs of the results window, with axes, one under the other, at width x height pixels each.
// exact: the solution is the central pressure's exact one, and each graph's title says so. linear: the
// linear theory's solution drawn faintly beside a large-deflection one, which each title names.
void DrawRadialGraphs(DrawingSurface& box, const PlateState& s, const RadialSolution& solution, UnitSystem units,
                      std::optional<double> cursorR, double width, double height, bool exact = false,
                      const RadialSolution* linear = nullptr);
// The plot of quantity k of a large-deflection solution with the linear one faintly beside it.
PlotPlan LargeQuantityPlot(const PlateState& s, const RadialSolution& large, const RadialSolution& linear, int k,
                           UnitSystem units, std::optional<double> cursorR = {});
// What a graph's title adds for the large-deflection solution.
inline constexpr const char* kLargeTitle = ", large deflection";
// What a graph's title adds for the exact solution.
inline constexpr const char* kExactTitle = ", exact solution";

// How the report writes a result: the windows' four significant digits (engine/number_format.h).
QString ReportNumber(double v);
// The same, with 0 for round-off of scale, the largest magnitude of the quantity on the plate: the rounding
// of terms that cancel (a deflection of 1e-18 in on a supported edge), not a value.
QString Significant(double v, double scale);

}  // namespace orbex
