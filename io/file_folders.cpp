/*
 * Finds the folder a file dialog opens in and records the one it was last used in. Remember stores
 * the folder of a chosen path; Last reads it back, from the settings when there are any and from
 * the array otherwise; StartFolder and StartPath build on Last. Both stores go by the kind, so a
 * new FolderKind needs its own key in Key and a place in the five-element array.
 */
#include "io/file_folders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace orbex {
namespace {

QString Key(FolderKind kind) {
    switch (kind) {
        case FolderKind::Plate: return QStringLiteral("folders/plate");
        case FolderKind::Pdf: return QStringLiteral("folders/pdf");
        case FolderKind::Print: return QStringLiteral("folders/print");
        case FolderKind::Csv: return QStringLiteral("folders/csv");
        case FolderKind::Picture: break;
    }
    return QStringLiteral("folders/picture");
}

bool IsFolder(const QString& path) { return !path.isEmpty() && QFileInfo(path).isDir(); }

}  // namespace

QString FileFolders::Last(FolderKind kind) const {
    const QString folder =
        settings_ ? settings_->value(Key(kind)).toString() : folders_[static_cast<std::size_t>(kind)];
    return IsFolder(folder) ? folder : QString();
}

void FileFolders::Remember(FolderKind kind, const QString& path) {
    if (path.isEmpty()) return;
    // Drops the last part of the path: "/a/b/x.csv" gives "/a/b", and so does a folder given as
    // "/a/b/x".
    const QString folder = QFileInfo(path).absolutePath();
    folders_[static_cast<std::size_t>(kind)] = folder;
    if (!settings_) return;
    settings_->setValue(Key(kind), folder);
    settings_->sync();
}

QString FileFolders::StartFolder(FolderKind kind, const QString& plateFolder) const {
    if (const QString last = Last(kind); !last.isEmpty()) return last;
    if (IsFolder(plateFolder)) return QFileInfo(plateFolder).absoluteFilePath();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return IsFolder(documents) ? documents : QDir::homePath();
}

QString FileFolders::StartPath(FolderKind kind, const QString& suggested) const {
    const QFileInfo file(suggested);
    return QDir(StartFolder(kind, file.isAbsolute() ? file.absolutePath() : QString())).filePath(file.fileName());
}

}  // namespace orbex
