#include "model/units.h"

#include "engine/exact/eccentric_mesh.h"
#include "engine/classical/load_kinds.h"

namespace orbex {
namespace {

// Exact by definition: the inch is 25.4 mm, the pound-force 4.4482216152605 N.
constexpr double kMmPerInch = 25.4;
constexpr double kNewtonPerPound = 4.4482216152605;

// The avoirdupois pound is 0.45359237 kg exactly, the cubic inch 1.6387064e-5 m^3.
constexpr double kKgPerPound = 0.45359237;
constexpr double kCubicMetrePerCubicInch = 1.6387064e-5;
constexpr double kMetrePerInch = 0.0254;

// The radius every formula would divide by at r = 0 is replaced by this much, in inches.
constexpr double kCentreRadiusInches = 1e-5;

}  // namespace

const char* UnitLabel(Dimension d, UnitSystem u) {
    const bool si = u == UnitSystem::SI;
    switch (d) {
        case Dimension::Length: return si ? "mm" : "in";
        case Dimension::Force: return si ? "N" : "lb";
        case Dimension::Pressure: return si ? "MPa" : "psi";
        case Dimension::LineLoad: return si ? "N/mm" : "lb/in";
        case Dimension::Moment: return si ? "N\u00b7mm/mm" : "in-lb/in";
        case Dimension::Rigidity: return si ? "N\u00b7mm" : "lb-in";
        case Dimension::Angle: return "rad";
        case Dimension::Ratio: break;
        case Dimension::PerLength: return si ? "1/mm" : "1/in";
        case Dimension::Density: return si ? "kg/m\u00b3" : "lb/in\u00b3";
        case Dimension::Mass: return si ? "kg" : "lb";
        case Dimension::AddedMass: return si ? "kg/m\u00b2" : "lb/in\u00b2";
        case Dimension::MassPerArea: return si ? "t/mm\u00b2" : "lb\u00b7s\u00b2/in\u00b3";
        case Dimension::Temperature: return si ? "K" : "\u00b0F";
        case Dimension::PerTemperature: return si ? "1/K" : "1/\u00b0F";
        case Dimension::EdgeSpring: return si ? "N\u00b7mm/mm/rad" : "in-lb/in/rad";
        case Dimension::Foundation: return si ? "MPa/mm" : "psi/in";
    }
    return "";
}

double SiPerInchPound(Dimension d) {
    switch (d) {
        case Dimension::Length: return kMmPerInch;
        case Dimension::Force: return kNewtonPerPound;
        case Dimension::Pressure: return kNewtonPerPound / (kMmPerInch * kMmPerInch);
        case Dimension::LineLoad: return kNewtonPerPound / kMmPerInch;
        case Dimension::Moment: return kNewtonPerPound;  // N·mm/mm is a force, as in-lb/in is
        case Dimension::Rigidity: return kNewtonPerPound * kMmPerInch;
        case Dimension::Angle:
        case Dimension::Ratio: break;
        case Dimension::PerLength: return 1 / kMmPerInch;
        case Dimension::Density: return kKgPerPound / kCubicMetrePerCubicInch;
        case Dimension::Mass: return kKgPerPound;
        case Dimension::AddedMass: return kKgPerPound / (kMetrePerInch * kMetrePerInch);
        // lb·s²/in per in² to N·s²/mm per mm², which is t/mm².
        case Dimension::MassPerArea: return kNewtonPerPound / (kMmPerInch * kMmPerInch * kMmPerInch);
        // A temperature difference: a kelvin is 9/5 of a degree Fahrenheit.
        case Dimension::Temperature: return 5.0 / 9.0;
        case Dimension::PerTemperature: return 9.0 / 5.0;
        case Dimension::EdgeSpring: return kNewtonPerPound;  // a moment per length, as Moment: rad has no unit
        case Dimension::Foundation: return kNewtonPerPound / (kMmPerInch * kMmPerInch * kMmPerInch);
    }
    return 1;
}

double Convert(double v, Dimension d, UnitSystem from, UnitSystem to) {
    if (from == to) return v;
    return to == UnitSystem::SI ? v * SiPerInchPound(d) : v / SiPerInchPound(d);
}

const char* Word(UnitSystem u) { return u == UnitSystem::SI ? "si" : "in-lb"; }

std::optional<UnitSystem> UnitsFromWord(std::string_view word) {
    // Matching against Word itself keeps reading and writing in step. The match is exact, so "SI"
    // in capitals gives nullopt.
    for (const UnitSystem u : {UnitSystem::InchPound, UnitSystem::SI})
        if (word == Word(u)) return u;
    return std::nullopt;
}

std::string UnitWords() { return std::string(Word(UnitSystem::InchPound)) + '|' + Word(UnitSystem::SI); }

const char* Name(UnitSystem u) { return u == UnitSystem::SI ? "SI" : "inch-pound"; }

DesignInputs ConvertDesign(const DesignInputs& d, UnitSystem from, UnitSystem to) {
    DesignInputs out = d;
    out.strength = Convert(d.strength, Dimension::Pressure, from, to);
    // Only an absolute limit is a length. The copy above carries the other fields, the safety
    // factor among them, over unscaled.
    if (d.deflectionLimit == DeflectionLimit::Absolute)
        out.deflectionValue = Convert(d.deflectionValue, Dimension::Length, from, to);
    out.density = Convert(d.density, Dimension::Density, from, to);
    return out;
}

DesignUnits DesignUnitsOf(UnitSystem u) {
    return u == UnitSystem::SI ? DesignUnits{"MPa", "mm", "kg/m^3", 1e-9} : DesignUnits{};
}

double PlateWeightIn(const PlateState& s, UnitSystem u) {
    // In SI the density is per cubic metre and the plate measured in millimetres.
    return PlateWeight(s) * DesignUnitsOf(u).massPerDensityVolume;
}

Dimension LoadDimension(LoadCode load) { return KindOf(load).dimension; }

float CentreRadius(UnitSystem u) {
    // 1e-5 in becomes 2.54e-4 mm, then is rounded to the stored precision.
    return AsStored(Convert(kCentreRadiusInches, Dimension::Length, UnitSystem::InchPound, u));
}

float OpeningViewScale(UnitSystem u) {
    // A deflection is 25.4 times larger as a number in mm, so its magnification is divided by 25.4
    // and the drawn height stays the same.
    return AsStored(Convert(kOpeningViewScale, Dimension::PerLength, UnitSystem::InchPound, u));
}

}  // namespace orbex
