/*
 * Turns a value or a radius into display text, by the classic patterns when classic is set and by
 * digit count otherwise.
 */
#include "ui/results/readout_text.h"

#include <algorithm>
#include <cmath>

#include "engine/number_format.h"
#include "engine/classical/plate_state.h"

namespace orbex {

QString ReadoutValue(double v, Quantity q, bool classic, double scale) {
    // scale matters only here; the classic patterns ignore it.
    if (!classic) return QString::fromStdString(FormatSignificant(v, scale));
    switch (q) {
        case Quantity::y: return QString::fromStdString(FormatNumber(v, kClassicDeflection));
        case Quantity::theta: return QString::fromStdString(FormatNumber(v, kClassicSlope));
        case Quantity::Mr:
        case Quantity::Mt:
        case Quantity::Q: break;
    }
    // Reached by Mr, Mt and Q, whose cases leave the switch without returning.
    return QString::fromStdString(FormatMagnitude(v));
}

QString ReadoutRadius(double r, bool classic) {
    if (classic) return QString::fromStdString(FormatNumber(r, kClassicPlace));
    // 0 is tested apart because it fails the lower bound; 10000 falls through to the stored
    // digits.
    if (r == 0 || (r >= 1e-4 && r < 1e4)) return QString::fromStdString(FormatSignificant(r, 0));
    return QString::fromStdString(FormatStored(AsStored(r), kClassicPlace));
}

}  // namespace orbex
