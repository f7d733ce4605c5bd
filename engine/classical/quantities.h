#pragma once
// The five quantities along the radius, described once: every graph, read-out, table, JSON record,
// sweep column and check that lists them reads this table, in this order.

#include <array>

#include "engine/dimension.h"
#include "engine/classical/distributions.h"

namespace orbex {

enum class Quantity { y, theta, Mr, Mt, Q };
inline constexpr int kQuantityCount = 5;

struct QuantityInfo {
    Quantity id;
    const char* key;      // "y", "theta", "Mr", "Mt", "Q": orbex-cli's keys and CSV columns, the check's names
    const char* symbol;   // "y", "θ", "Mr", "Mt", "Q" (UTF-8), as the windows and the report write it
    const char* name;     // "Deflection", ...: the results window's description labels
    Dimension dimension;  // what its unit measures
    double ResultPoint::*value;
    Range Extremes::*range;            // of the samples
    TrueRange TrueExtremes::*extreme;  // over the whole plate
};

inline constexpr std::array<QuantityInfo, kQuantityCount> kQuantities{{
    {Quantity::y, "y", "y", "Deflection", Dimension::Length, &ResultPoint::y, &Extremes::y, &TrueExtremes::y},
    {Quantity::theta, "theta", "θ", "Slope", Dimension::Angle, &ResultPoint::theta, &Extremes::theta,
     &TrueExtremes::theta},
    {Quantity::Mr, "Mr", "Mr", "Radial Bending Moment", Dimension::Moment, &ResultPoint::Mr, &Extremes::Mr,
     &TrueExtremes::Mr},
    {Quantity::Mt, "Mt", "Mt", "Tangential Bending Moment", Dimension::Moment, &ResultPoint::Mt, &Extremes::Mt,
     &TrueExtremes::Mt},
    {Quantity::Q, "Q", "Q", "Shear Force", Dimension::LineLoad, &ResultPoint::Q, &Extremes::Q, &TrueExtremes::Q},
}};

constexpr const QuantityInfo& InfoOf(Quantity q) { return kQuantities[static_cast<int>(q)]; }
constexpr double Value(const ResultPoint& p, Quantity q) { return p.*InfoOf(q).value; }
constexpr const Range& RangeOf(const Extremes& e, Quantity q) { return e.*InfoOf(q).range; }
constexpr const TrueRange& TrueRangeOf(const TrueExtremes& e, Quantity q) { return e.*InfoOf(q).extreme; }

}  // namespace orbex
