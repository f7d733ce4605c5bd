#pragma once
// What choosing a material does to the plate: the same for the input window's Material menu and orbex-cli's
// --material.

#include <cstdint>

namespace orbex {

// Kept to declarations, since every user of the materials table includes this.
struct InputTexts;
struct DesignInputs;
enum class UnitSystem : std::int8_t;

// A material's figures in inch-pound units, as the materials table holds them: E and the strength in psi, the
// density in lb/in^3, alpha in 1/F (0 where the material gives none).
struct MaterialFigures {
    double E = 0, nu = 0, strength = 0, density = 0;
    double alpha = 0;
};

// The boxes a caller keeps as typed over a material's figures (orbex-cli's --E and --nu).
struct KeptBoxes {
    bool E = false, nu = false;
};

// Writes E and nu into their boxes as Calculate would rewrite them, so that the boxes show what is computed
// with, and the strength and density into the design inputs, all in units. Returns alpha in units, as stored:
// the plate holds it rather than the alpha box, since an alpha typed into the box wins in Calculate.
float ApplyMaterial(const MaterialFigures& m, UnitSystem units, InputTexts& texts, DesignInputs& design,
                    KeptBoxes kept = {});

}  // namespace orbex
