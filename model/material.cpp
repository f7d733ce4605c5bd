/*
 * Fills the plate's boxes and design figures from a material's inch-pound figures, converted to
 * the plate's units.
 */
#include "model/material.h"

#include "engine/number_format.h"
#include "engine/classical/plate_state.h"
#include "model/input_model.h"
#include "model/units.h"

namespace orbex {

float ApplyMaterial(const MaterialFigures& m, UnitSystem units, InputTexts& texts, DesignInputs& design,
                    KeptBoxes kept) {
    const auto in = [units](double v, Dimension d) { return Convert(v, d, UnitSystem::InchPound, units); };
    // A kept box retains its text; strength and density are overwritten regardless.
    if (!kept.E)
        texts.txtE = FormatStored(AsStored(in(m.E, Dimension::Pressure)), BoxPattern(&InputTexts::txtE, LINELOAD));
    if (!kept.nu) texts.txtv = FormatStored(AsStored(m.nu), BoxPattern(&InputTexts::txtv, LINELOAD));
    design.strength = in(m.strength, Dimension::Pressure);
    design.density = in(m.density, Dimension::Density);
    // Handed back to the caller; txtAlpha is left untouched.
    return AsStored(in(m.alpha, Dimension::PerTemperature));
}

}  // namespace orbex
