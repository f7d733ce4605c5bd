/*
 * Reads and writes the chosen units through the settings when there are any; units_ answers only
 * without them.
 */
#include "io/unit_choice.h"

namespace orbex {
namespace {

const QString kKey = QStringLiteral("units");

}  // namespace

UnitSystem UnitChoice::Get() const {
    if (!settings_) return units_;
    return UnitsFromWord(settings_->value(kKey).toString().toStdString()).value_or(UnitSystem::InchPound);
}

void UnitChoice::Set(UnitSystem units) {
    units_ = units;
    if (!settings_) return;
    settings_->setValue(kKey, QString::fromLatin1(Word(units)));
    // Writes the choice out now instead of at Qt's next sync.
    settings_->sync();
}

}  // namespace orbex
