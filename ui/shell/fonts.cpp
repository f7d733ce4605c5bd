/*
 * Maps a requested face to a substitute and builds a QFont with a whole, positive pixel size.
 */
#include "ui/shell/fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include <cmath>

namespace orbex {
namespace {

QString FirstInstalled(const QStringList& families) {
    const QStringList installed = QFontDatabase::families();
    for (const QString& f : families)
        if (installed.contains(f, Qt::CaseInsensitive)) return f;
    // With none installed the last name is still returned and Qt picks a match; families must not
    // be empty.
    return families.last();
}

QString StandIn(const QString& name) {
    // Looked up once and kept, so the first call needs a running QGuiApplication.
    static const QString sans = FirstInstalled({"Liberation Sans", "DejaVu Sans"});
    static const QString serif = FirstInstalled({"Liberation Serif", "DejaVu Serif"});
    if (name.compare(QLatin1String("Times New Roman"), Qt::CaseInsensitive) == 0) return serif;
    // "MS Sans Serif" and "Symbol": the Greek letters are written as Greek letters, so one sans face serves.
    return sans;
}

}  // namespace

QFont UiFont(const FontSpec& wanted) {
    QFont f(StandIn(wanted.name));
    // 8.25 * 96 / 72 = 11 px; tiny or zero sizes become 1, since setPixelSize rejects zero or
    // less.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(wanted.size * 96.0 / 72.0))));
    f.setBold(wanted.bold);
    f.setItalic(wanted.italic);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

QFont DefaultUiFont() { return UiFont(FontSpec{QStringLiteral("MS Sans Serif"), 8.25, true, false}); }

}  // namespace orbex
