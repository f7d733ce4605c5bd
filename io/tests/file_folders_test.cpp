#include "io/file_folders.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace orbex {
namespace {

QString Documents() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

// Last folder of the kind, else the plate file's, else Documents; each kind on its own, kept in the settings.
TEST(FileFolders, StartInTheLastFolderOfTheirKindElseThePlatesElseDocuments) {
    QTemporaryDir dir;
    const QString plates = dir.filePath(QStringLiteral("plates")), reports = dir.filePath(QStringLiteral("reports"));
    ASSERT_TRUE(QDir().mkpath(plates) && QDir().mkpath(reports));
    const QString ini = dir.filePath(QStringLiteral("orbex.ini"));
    {
        QSettings settings(ini, QSettings::IniFormat);
        const FileFolders folders(&settings);
        EXPECT_EQ(folders.StartFolder(FolderKind::Csv, QString()), Documents());
        EXPECT_EQ(folders.StartFolder(FolderKind::Csv, plates), plates);
        EXPECT_EQ(folders.StartPath(FolderKind::Pdf, QStringLiteral("Untitled.pdf")),
                  QDir(Documents()).filePath(QStringLiteral("Untitled.pdf")));
        EXPECT_EQ(folders.StartPath(FolderKind::Pdf, plates + QStringLiteral("/bracket.pdf")),
                  plates + QStringLiteral("/bracket.pdf"));
        FileFolders(&settings).Remember(FolderKind::Pdf, reports + QStringLiteral("/bracket.pdf"));
    }
    QSettings settings(ini, QSettings::IniFormat);
    const FileFolders folders(&settings);
    EXPECT_EQ(folders.StartPath(FolderKind::Pdf, plates + QStringLiteral("/bracket.pdf")),
              reports + QStringLiteral("/bracket.pdf"));
    EXPECT_EQ(folders.StartFolder(FolderKind::Picture, plates), plates);  // another kind keeps its own way
    EXPECT_EQ(folders.StartFolder(FolderKind::Plate, QString()), Documents());
}

// A folder removed since it was used is no place to start; a plate folder that is gone neither.
TEST(FileFolders, AFolderThatHasGoneIsPassedOver) {
    QTemporaryDir dir;
    const QString gone = dir.filePath(QStringLiteral("gone"));
    ASSERT_TRUE(QDir().mkpath(gone));
    FileFolders folders;
    folders.Remember(FolderKind::Csv, gone + QStringLiteral("/table.csv"));
    EXPECT_EQ(folders.Last(FolderKind::Csv), gone);
    ASSERT_TRUE(QDir(gone).removeRecursively());
    EXPECT_EQ(folders.Last(FolderKind::Csv), QString());
    EXPECT_EQ(folders.StartFolder(FolderKind::Csv, gone), Documents());
}

}  // namespace
}  // namespace orbex
