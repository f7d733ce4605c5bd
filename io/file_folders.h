#pragma once
// The folder each kind of file dialog was last used in, kept in the program's settings, and where a dialog
// starts: in that folder, else in the plate file's, else in Documents (the home folder when there is none).

#include <QSettings>
#include <QString>

#include <array>

namespace orbex {

enum class FolderKind { Plate, Pdf, Print, Csv, Picture };

class FileFolders {
public:
    // Without settings the folders last as long as this object.
    explicit FileFolders(QSettings* settings = nullptr) : settings_(settings) {}

    // The folder last used for the kind; empty when there is none or it has gone since.
    QString Last(FolderKind kind) const;
    // The folder path lies in becomes the last one for the kind.
    void Remember(FolderKind kind, const QString& path);

    // plateFolder: the folder of the plate file on show, empty for a plate never saved.
    QString StartFolder(FolderKind kind, const QString& plateFolder) const;
    // The file a save dialog proposes: suggested's name, in the start folder; the folder of an absolute
    // suggestion stands for the plate file's.
    QString StartPath(FolderKind kind, const QString& suggested) const;

private:
    QSettings* settings_;
    std::array<QString, 5> folders_{};
};

}  // namespace orbex
