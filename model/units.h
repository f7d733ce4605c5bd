#pragma once
// The two systems of units a plate is described in: what each unit is called and how a value converts.
// The engine solves in whichever system the plate is described in, since every plate formula is
// homogeneous; only the few absolute constants below follow the system. Every label with a unit and
// every conversion in the program is asked for here.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/design/design.h"
#include "engine/dimension.h"
#include "engine/classical/plate_state.h"

namespace orbex {

enum class UnitSystem : std::int8_t { InchPound, SI };

// The label beside a box or a value: "in", "mm", "N·mm/mm" (UTF-8); "" for a ratio.
const char* UnitLabel(Dimension d, UnitSystem u);
// SI units in one inch-pound unit: 25.4 for a length, 0.00689475729316836 for a pressure.
double SiPerInchPound(Dimension d);
// v, given in `from`, in `to`.
double Convert(double v, Dimension d, UnitSystem from, UnitSystem to);

// The words of the command line and plate files: "in-lb", "si".
const char* Word(UnitSystem u);
std::optional<UnitSystem> UnitsFromWord(std::string_view word);
std::string UnitWords();  // "in-lb|si"
// As messages and help name them: "inch-pound", "SI".
const char* Name(UnitSystem u);

// The design inputs of the same plate in `to`: the strength a pressure, an absolute deflection limit a
// length (N of the diameter / N has no unit), the density.
DesignInputs ConvertDesign(const DesignInputs& d, UnitSystem from, UnitSystem to);
// The names the design check's texts give its figures in.
DesignUnits DesignUnitsOf(UnitSystem u);
// The plate's weight in u's mass unit (lb, kg) from its density in u's unit (lb/in^3, kg/m^3).
double PlateWeightIn(const PlateState& s, UnitSystem u);

// What the load box holds for each load type.
Dimension LoadDimension(LoadCode load);

// The absolute constants of the plate, in the system's length unit: the radius that stands in for
// r = 0 (1e-5 in), and the magnification the display window opens with (kOpeningViewScale per inch), so
// that the same plate looks the same in both systems.
float CentreRadius(UnitSystem u);
float OpeningViewScale(UnitSystem u);

}  // namespace orbex
