/*
 * Checks that a chosen unit system comes back through an ini file in a temporary directory, that
 * an unreadable word gives inch-pound, and that an object without settings holds the choice
 * itself.
 */
#include "io/unit_choice.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

namespace orbex {
namespace {

TEST(UnitChoice, IsKeptInTheSettingsAndAnUnknownWordIsInchPound) {
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("orbex.ini"));
    {
        QSettings settings(ini, QSettings::IniFormat);
        EXPECT_EQ(UnitChoice(&settings).Get(), UnitSystem::InchPound);
        // This temporary dies with the statement, so the choice can come back only through the
        // settings.
        UnitChoice(&settings).Set(UnitSystem::SI);
    }
    QSettings settings(ini, QSettings::IniFormat);
    EXPECT_EQ(settings.value(QStringLiteral("units")).toString(), QStringLiteral("si"));
    EXPECT_EQ(UnitChoice(&settings).Get(), UnitSystem::SI);
    settings.setValue(QStringLiteral("units"), QStringLiteral("imperial"));  // from a later version, say
    EXPECT_EQ(UnitChoice(&settings).Get(), UnitSystem::InchPound);

    UnitChoice alone;  // without settings it lasts as long as it lives
    alone.Set(UnitSystem::SI);
    EXPECT_EQ(alone.Get(), UnitSystem::SI);
}

}  // namespace
}  // namespace orbex
