#pragma once
// The last plate files opened or saved, newest first, kept in the program's settings.

#include <QSettings>
#include <QStringList>

namespace orbex {

class RecentFiles {
public:
    static constexpr int kCount = 5;

    // Without settings the list lasts as long as this object.
    explicit RecentFiles(QSettings* settings = nullptr) : settings_(settings) {}

    // Read afresh each time, so that a second running program's files show too.
    QStringList Files() const;
    // To the front, once, as an absolute path; the oldest beyond kCount drops off.
    void Add(const QString& path);
    void Remove(const QString& path);

private:
    void Store(const QStringList& files);

    QSettings* settings_;
    QStringList files_;
};

}  // namespace orbex
