#pragma once
// The box texts of one plate in the other system of units: the start texts, the conversion of typed
// texts, and the switch of the input window that gives typed texts back instead of drifting.

#include <array>
#include <string>
#include <vector>

#include "engine/classical/plate_state.h"
#include "model/input_model.h"
#include "model/units.h"

namespace orbex {

// The text E starts with: "30.0e+06" psi, and the stored value of exactly that modulus in MPa.
std::string StartTextOfE(UnitSystem u);
// The boxes as a plate in u starts, empty but for E and nu.
InputTexts StartTexts(UnitSystem u);

// The box texts of the same plate in `to`: each number converted and written with the digits the stored
// value needs in the box's display pattern (10.0 in becomes 254.0 mm), alpha, the further loads' ro, value
// (by each one's kind) and p, and the supports' springs and foundation as well. A box without a number, holding
// two numbers, or beyond the float range, and a box whose unit is the same in both systems, keeps its
// text; so does E at its start text, which becomes the start text of `to`.
InputTexts ConvertTexts(const InputTexts& texts, LoadCode load, UnitSystem from, UnitSystem to);

// Switching the boxes between the systems back and forth without drift: a box that still holds the text
// a switch wrote gets the text it replaced back on the way back, so a plate typed in one system comes
// back exactly as typed, however often the user switches.
class UnitSwitch {
public:
    explicit UnitSwitch(UnitSystem units = UnitSystem::InchPound) : units_(units) {}
    UnitSystem units() const { return units_; }

    // Converts texts into `to` (nothing when it is the system already).
    void Switch(InputTexts& texts, LoadCode load, UnitSystem to);
    // The boxes now hold a plate typed in u (a file, a new plate): nothing to give back.
    void Reset(UnitSystem u);

private:
    struct Replaced {
        std::string before, after;
        Dimension dimension = Dimension::Ratio;
        bool valid = false;
    };
    // What the last switch wrote: the boxes in their order (alpha and the supports last), each further load's
    // ro, value and p.
    struct Replacements {
        std::array<Replaced, 12> boxes;
        std::vector<std::array<Replaced, 3>> loads;
    };
    UnitSystem units_;
    Replacements replaced_;
};

}  // namespace orbex
