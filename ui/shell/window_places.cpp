#include "ui/shell/window_places.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace orbex {
namespace {

QString Key(const QString& kind, const char* what) {
    return QStringLiteral("windows/") + kind + QLatin1Char('/') + QLatin1String(what);
}

}  // namespace

bool OnAScreen(const QRect& frame) {
    if (!frame.isValid()) return false;
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->availableGeometry().contains(frame)) return true;
    return false;
}

WindowPlaces::Place WindowPlaces::Read(const QString& kind) const {
    if (!settings_) return places_.value(kind);
    return {settings_->value(Key(kind, "frame")).toRect(), settings_->value(Key(kind, "size")).toSize()};
}

bool WindowPlaces::Restore(QWidget& window, const QString& kind) const {
    const Place place = Read(kind);
    if (!place.frame.isValid() || !place.size.isValid()) return false;
    // A window of fixed size keeps the size it has: a place from an older layout only moves it.
    const bool resizable = window.minimumSize() != window.maximumSize();
    const QSize size =
        resizable ? place.size.expandedTo(window.minimumSize()).boundedTo(window.maximumSize()) : window.size();
    // The frame around it as it was then: a window not shown yet has none of its own.
    const QSize frame = size + (place.frame.size() - place.size);
    if (!OnAScreen(QRect(place.frame.topLeft(), frame))) return false;
    if (resizable) window.resize(size);
    window.move(place.frame.topLeft());
    return true;
}

void WindowPlaces::Keep(const QWidget& window, const QString& kind) {
    // A minimized or maximized window is not where the user left it to work.
    if (window.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) return;
    const Place place{window.frameGeometry(), window.size()};
    places_[kind] = place;
    if (!settings_) return;
    settings_->setValue(Key(kind, "frame"), place.frame);
    settings_->setValue(Key(kind, "size"), place.size);
}

}  // namespace orbex
