/*
 * Checks a list of recently opened files held in memory and, when it is given a QSettings object,
 * written through to it. One case fills and prunes the list, then reads it back through a second
 * settings object on the same file; the other builds the list without settings and checks path
 * handling.
 */
#include "io/recent_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <ostream>

void PrintTo(const QStringList& list, std::ostream* os) { *os << list.join(QStringLiteral(", ")).toStdString(); }

namespace orbex {
namespace {

TEST(RecentFiles, NewestFirstOnceEachAtMostFiveAndKeptInTheSettings) {
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("orbex.ini"));
    const auto file = [&](int i) { return dir.filePath(QStringLiteral("p%1.orbex").arg(i)); };
    {
        QSettings settings(ini, QSettings::IniFormat);
        RecentFiles recent(&settings);
        for (int i = 1; i <= 6; ++i) recent.Add(file(i));
        // Six additions have already pushed out file 1, leaving 6, 5, 4, 3, 2; adding 4 again
        // moves it to the front.
        recent.Add(file(4));
        EXPECT_EQ(recent.Files(), (QStringList{file(4), file(6), file(5), file(3), file(2)}));
        recent.Remove(file(5));
    }
    QSettings again(ini, QSettings::IniFormat);
    EXPECT_EQ(RecentFiles(&again).Files(), (QStringList{file(4), file(6), file(3), file(2)}));
}

TEST(RecentFiles, ARelativePathIsKeptAsAnAbsoluteOne) {
    RecentFiles recent;
    recent.Add(QStringLiteral("plate.orbex"));
    recent.Add(QDir::current().filePath(QStringLiteral("plate.orbex")));
    EXPECT_EQ(recent.Files(), QStringList{QDir::current().absoluteFilePath(QStringLiteral("plate.orbex"))});
}

}  // namespace
}  // namespace orbex
