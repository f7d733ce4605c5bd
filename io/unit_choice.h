#pragma once
// The system of units the user chose from the Units menu, kept in the program's settings: new plates
// start in it, at the next start too.

#include <QSettings>

#include "model/units.h"

namespace orbex {

class UnitChoice {
public:
    // Without settings the choice lasts as long as this object.
    explicit UnitChoice(QSettings* settings = nullptr) : settings_(settings) {}

    // Inch-pound until another system is chosen; a stored word this version does not know counts as none.
    UnitSystem Get() const;
    void Set(UnitSystem units);

private:
    QSettings* settings_;
    UnitSystem units_ = UnitSystem::InchPound;
};

}  // namespace orbex
