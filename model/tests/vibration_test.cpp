// The mass per area of the modes in both systems of units, and the same plate's frequencies in each.
#include "model/vibration.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/modes/plate_modes.h"

namespace orbex {
namespace {

TEST(Vibration, MassPerAreaInEachSystem) {
    EXPECT_NEAR(kStandardGravityInches, 386.0886, 5e-5);
    // Steel, 0.283 lb/in^3 (a weight) 0.25 in thick, carrying 0.01 lb/in^2: a weight per area over g.
    const MassPerArea inchPound = MassPerAreaOf(0.283, 0.01, 0.25, UnitSystem::InchPound);
    EXPECT_TRUE(inchPound.problem.empty());
    EXPECT_NEAR(inchPound.value / ((0.283 * 0.25 + 0.01) / 386.0886), 1, 2e-7);
    // 7850 kg/m^3 and 6 mm: 7850 kg/m^3 = 7.85e-9 t/mm^3, times 6 mm; 10 kg/m^2 = 1e-8 t/mm^2.
    const MassPerArea si = MassPerAreaOf(7850, 10, 6, UnitSystem::SI);
    EXPECT_TRUE(si.problem.empty());
    EXPECT_NEAR(si.value / (7.85e-9 * 6 + 1e-8), 1, 1e-15);
    // No density and no added mass: none, which is no fault; an added mass alone is a mass.
    EXPECT_EQ(MassPerAreaOf(0, 0, 6, UnitSystem::SI).value, 0);
    EXPECT_TRUE(MassPerAreaOf(0, 0, 6, UnitSystem::SI).problem.empty());
    EXPECT_DOUBLE_EQ(MassPerAreaOf(0, 10, 6, UnitSystem::SI).value, 1e-8);
    // The same mass per area in the other system's unit.
    const MassPerArea again = MassPerAreaOf(Convert(0.283, Dimension::Density, UnitSystem::InchPound, UnitSystem::SI),
                                            Convert(0.01, Dimension::AddedMass, UnitSystem::InchPound, UnitSystem::SI),
                                            0.25 * 25.4, UnitSystem::SI);
    EXPECT_NEAR(Convert(inchPound.value, Dimension::MassPerArea, UnitSystem::InchPound, UnitSystem::SI) / again.value,
                1, 1e-14);
}

TEST(Vibration, NegativeOrBrokenMassesAreRefused) {
    struct Case {
        double density, addedMass;
        const char* problem;
    };
    for (const Case& c :
         {Case{-0.283, 0, "The density cannot be negative"}, Case{0.283, -0.01, "The added mass cannot be negative"},
          Case{0.283, std::numeric_limits<double>::infinity(), "The added mass is out of range"},
          Case{std::numeric_limits<double>::quiet_NaN(), 0, "The density is out of range"}}) {
        for (const UnitSystem u : {UnitSystem::InchPound, UnitSystem::SI}) {
            const MassPerArea m = MassPerAreaOf(c.density, c.addedMass, 0.25, u);
            EXPECT_EQ(m.problem, c.problem);
            EXPECT_EQ(m.value, 0);
        }
    }
}

// One plate described in inch-pound and in SI: a = 10 in, b = 4 in, t = 0.25 in, E = 30e6 psi, nu = 0.3,
// 0.283 lb/in^3 and 0.002 lb/in^2 added, free inside and fixed outside. Its frequencies are the same.
TEST(Vibration, FrequenciesAgreeInBothSystems) {
    const auto si = [](double v, Dimension d) { return Convert(v, d, UnitSystem::InchPound, UnitSystem::SI); };
    ModalPlate inchPound{.a = 10, .b = 4, .t = 0.25, .E = 30e6, .nu = 0.3, .inner = FREE, .outer = FIXED};
    inchPound.massPerArea = MassPerAreaOf(0.283, 0.002, inchPound.t, UnitSystem::InchPound).value;
    ModalPlate metric = inchPound;
    metric.a = si(inchPound.a, Dimension::Length);
    metric.b = si(inchPound.b, Dimension::Length);
    metric.t = si(inchPound.t, Dimension::Length);
    metric.E = si(inchPound.E, Dimension::Pressure);
    metric.massPerArea =
        MassPerAreaOf(si(0.283, Dimension::Density), si(0.002, Dimension::AddedMass), metric.t, UnitSystem::SI).value;
    const ModesResult one = SolveModes(inchPound, 8), other = SolveModes(metric, 8);
    ASSERT_TRUE(one.available && other.available);
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_NEAR(other.modes[i].hz / one.modes[i].hz, 1, 1e-9) << "mode " << i;
        EXPECT_GT(one.modes[i].hz, 0);
    }
}

}  // namespace
}  // namespace orbex
