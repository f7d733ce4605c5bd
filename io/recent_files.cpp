/*
 * Keeps the recent list by reading it whole, editing the copy and storing it back, in the settings
 * where there are some and otherwise in memory.
 */
#include "io/recent_files.h"

#include <QFileInfo>

namespace orbex {
namespace {

const QString kKey = QStringLiteral("recentFiles");

}  // namespace

QStringList RecentFiles::Files() const {
    if (!settings_) return files_;
    settings_->sync();
    return settings_->value(kKey).toStringList().mid(0, kCount);
}

void RecentFiles::Add(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList files = Files();
    // Taking out the earlier copies before prepending keeps a path from standing in the list
    // twice.
    files.removeAll(absolute);
    files.prepend(absolute);
    Store(files.mid(0, kCount));
}

void RecentFiles::Remove(const QString& path) {
    QStringList files = Files();
    files.removeAll(QFileInfo(path).absoluteFilePath());
    Store(files);
}

void RecentFiles::Store(const QStringList& files) {
    files_ = files;
    if (!settings_) return;
    settings_->setValue(kKey, files);
    settings_->sync();
}

}  // namespace orbex
