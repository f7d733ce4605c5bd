#pragma once
// How the results window and its large graphs write a value: four significant digits, or the classic
// short patterns (View > Classic short formats). One place, so that the windows cannot disagree.

#include <QString>

#include "engine/classical/distributions.h"
#include "ui/results/graph_box.h"

namespace orbex {

// A value of quantity q: FormatSignificant against scale, or y in "0.0###", theta in "#0.0##" and the
// moments and the shear by FormatMagnitude.
QString ReadoutValue(double v, Quantity q, bool classic, double scale);
// A radius: four digits from 1e-4 to below 1e4 (and 0), else the digits it was stored with; "#0.0#" in
// the classic formats.
QString ReadoutRadius(double r, bool classic);

}  // namespace orbex
