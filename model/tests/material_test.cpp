// Choosing a material: its figures in the boxes and the design inputs in the plate's units, the boxes a caller
// keeps left as typed.
#include "model/material.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/number_format.h"
#include "engine/classical/plate_state.h"
#include "model/input_model.h"
#include "model/units.h"

namespace orbex {
namespace {

// A structural steel in inch-pound units, as the materials table holds it.
constexpr MaterialFigures kSteel{.E = 29e6, .nu = 0.26, .strength = 36000, .density = 0.284, .alpha = 6.5e-6};

TEST(Material, WritesItsFiguresInThePlatesUnits) {
    struct Case {
        const char* name;
        UnitSystem units;
        double E, strength, density, alpha;  // in those units, from the SI definitions of the units
    };
    const double psi = 4.4482216152605 / (25.4 * 25.4);  // MPa: lbf per in^2 in N per mm^2
    const double lbPerIn3 = 0.45359237 / std::pow(0.0254, 3);
    const Case cases[] = {
        {"inch_pound", UnitSystem::InchPound, 29e6, 36000, 0.284, 6.5e-6},
        {"si", UnitSystem::SI, 29e6 * psi, 36000 * psi, 0.284 * lbPerIn3, 6.5e-6 * 1.8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InputTexts texts;
        texts.txtE = "1";
        texts.txtv = "0.1";
        DesignInputs design{.safetyFactor = 2};
        const float alpha = ApplyMaterial(kSteel, c.units, texts, design);
        EXPECT_NEAR(ReadNumber(texts.txtE), c.E, c.E * 1e-6) << texts.txtE;
        EXPECT_EQ(texts.txtv, "0.26");
        EXPECT_NEAR(design.strength, c.strength, c.strength * 1e-9);
        EXPECT_NEAR(design.density, c.density, c.density * 1e-9);
        EXPECT_NEAR(alpha, c.alpha, c.alpha * 1e-6);
        EXPECT_EQ(design.safetyFactor, 2) << "the factor is the user's, not the material's";
    }
}

TEST(Material, LeavesTheBoxesTheCallerKeeps) {
    for (const KeptBoxes kept : {KeptBoxes{true, false}, KeptBoxes{false, true}, KeptBoxes{true, true}}) {
        InputTexts texts;
        texts.txtE = "1e7";
        texts.txtv = "0.33";
        DesignInputs design;
        ApplyMaterial(kSteel, UnitSystem::InchPound, texts, design, kept);
        EXPECT_EQ(texts.txtE, kept.E ? "1e7" : "2.9e+7");
        EXPECT_EQ(texts.txtv, kept.nu ? "0.33" : "0.26");
        EXPECT_EQ(design.strength, 36000) << "the strength goes in whichever boxes are kept";
    }
}

}  // namespace
}  // namespace orbex
