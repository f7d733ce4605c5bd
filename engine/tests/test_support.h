#pragma once
// Plates and comparisons shared by the engine tests.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/classical/plate_state.h"
#include "testing/test_plates.h"

namespace orbex::test {

// The reference values are printed from single-precision results: a value matches when it lies
// within half a unit of the last digit shown, widened by the rounding of a float of that size.
inline ::testing::AssertionResult MatchesDigits(const char* actualExpr, const char* /*shownExpr*/, double actual,
                                                const char* shown) {
    const std::string text = shown;
    const auto ePos = text.find_first_of("eE");
    const std::string mantissa = text.substr(0, ePos);
    const int exponent = ePos == std::string::npos ? 0 : std::atoi(text.c_str() + ePos + 1);
    const auto dot = mantissa.find('.');
    const int decimals = dot == std::string::npos ? 0 : static_cast<int>(mantissa.size() - dot - 1);
    const double value = std::strtod(shown, nullptr);
    const double tolerance = 0.5 * std::pow(10.0, exponent - decimals) + std::fabs(value) * 0x1p-23;
    if (std::fabs(actual - value) <= tolerance) return ::testing::AssertionSuccess();
    std::ostringstream out;
    out.precision(9);
    out << actual;
    return ::testing::AssertionFailure() << actualExpr << " = " << out.str() << " does not show as " << shown;
}
#define EXPECT_DIGITS(actual, shown) EXPECT_PRED_FORMAT2(::orbex::test::MatchesDigits, actual, shown)

// Derivative by the fourth-order central difference; the step is a power of two, so r +- h and
// r +- 2 h stay exact in float for the radii of these plates.
inline constexpr float kStep = 0x1p-9f;
template <typename Fn>
double Derivative(Fn f, float r) {
    const double h = kStep;
    return (f(r - 2 * kStep) - 8 * f(r - kStep) + 8 * f(r + kStep) - f(r + 2 * kStep)) / (12 * h);
}

// The worked plate of the examples: a = 10, b = 5, ro = 7.5, t = 0.5, E = 30e6, nu = 0.3.
inline PlateState ExamplePlate(PlateCode plateType = ANNULAR) { return testing::Described({.type = plateType}); }

// Stores the load value in the variable of the load type.
inline void SetLoad(PlateState& s, LoadCode loadType, float value) {
    s.LoadType = loadType;
    LoadValue(s) = value;
}

// A load of a size that gives comparable deflections for every type.
inline float TypicalLoad(LoadCode loadType) {
    if (loadType == SLOPE) return 0.001f;
    if (loadType == DEFORMATION) return 0.01f;
    return 10.0f;
}

inline const char* LoadName(LoadCode loadType) {
    static const char* const names[] = {"",           "LINELOAD", "UNIFORM",     "LINEAR",  "PARABOLIC",
                                        "LINEMOMENT", "SLOPE",    "DEFORMATION", "CENTRAL", "ECCENTRIC"};
    return IsLoadCode(loadType) ? names[static_cast<int>(loadType)] : "?";
}

// Local pressure of the pressure loads (0 for the others), psi.
inline double PressureAt(const PlateState& s, double r) {
    if (r <= s.ro) return 0;
    const double frac = (r - s.ro) / (s.a - s.ro);
    if (s.LoadType == UNIFORM) return s.q;
    if (s.LoadType == LINEAR) return s.q * frac;
    if (s.LoadType == PARABOLIC) return s.q * frac * frac;
    return 0;
}

// The shear a load of this size gives spread over the plate, lb/in: the yardstick of a force that should
// come out as 0.
inline double NaturalShear(const PlateState& s) {
    const double a = s.a, t = s.t, load = std::fabs(LoadValue(s)), d = s.E * t * t * t / (12 * (1 - s.nu * s.nu));
    switch (s.LoadType) {
        case LINELOAD: return load;
        case LINEMOMENT: return load / a;
        case SLOPE: return d * load / (a * a);
        case DEFORMATION: return d * load / (a * a * a);
        case THERMAL: return d * s.alpha * load / (t * a);
        case UNIFORM:
        case LINEAR:
        case PARABOLIC:
        case CENTRAL:
        case ECCENTRIC: break;
    }
    return load * a;
}

// Every annular edge pair with a case letter and every load the input window allows with it.
struct AnnularCombination {
    EdgeCode inner, outer;
    LoadCode load;
};
inline std::vector<AnnularCombination> AllAnnularCombinations() {
    std::vector<AnnularCombination> all;
    for (EdgeCode inner : kEdgeCodes) {
        for (EdgeCode outer : kEdgeCodes) {
            const bool innerHeld = inner == SIMPLE || inner == FIXED;
            const bool outerHeld = outer == SIMPLE || outer == FIXED;
            if (!innerHeld && !outerHeld) continue;  // no case letter
            for (LoadCode load : kLoadCodes) {
                if (load == CENTRAL || load == ECCENTRIC) continue;  // solid plates only
                if ((load == LINEMOMENT || load == SLOPE) && !outerHeld) continue;
                if (load == DEFORMATION && !(innerHeld && outerHeld)) continue;
                all.push_back({inner, outer, load});
            }
        }
    }
    return all;
}
inline std::string CombinationName(const AnnularCombination& c) {
    return std::string(1, CaseLetter(c.inner, c.outer)) + "_" + LoadName(c.load);
}
inline void PrintTo(const AnnularCombination& c, std::ostream* os) { *os << CombinationName(c); }

}  // namespace orbex::test
