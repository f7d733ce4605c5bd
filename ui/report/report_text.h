#pragma once
// What the plate, radial and mesh reports share: the words of units and places and the sections every
// report has. Internal to ui/report.

#include <QString>

#include <span>
#include <vector>

#include "engine/messages.h"
#include "engine/classical/plate_state.h"
#include "model/units.h"
#include "ui/report/plate_report.h"
#include "ui/report/report.h"

namespace orbex::report_text {

QString U(const char* text);  // UTF-8
QString Unit(Dimension d, UnitSystem units);
// " in" after a length, " mm" in SI.
QString Length(UnitSystem units);

ReportSection PlateSection(const PlateState& s, UnitSystem units, std::span<const PlateState> loads);
ReportSection MessageSection(const std::vector<MessageLog::Entry>& messages);
ReportSection AssumptionSection();

// Where an extreme lies on the radius: a solid plate's first sample stands for its centre, as in the
// results window.
QString Place(const PlateState& s, double r);
QString Where(double X, double Y, UnitSystem units);  // a point of the plate: "X = 1.2 in, Y = 0 in"
// Classical against exact in %, in the result windows' digits, "understates" where it does.
QString Difference(double classical, double exact);

// The head of a solved plate's report: StartReport, with every load of several in its subtitle, and the
// plate section.
Report OpeningOf(const PlateState& s, const ReportSource& source, std::span<const PlateState> loads);

}  // namespace orbex::report_text
