#pragma once
// Where the user left each kind of window, kept in the program's settings (or, without them, for as long
// as this object lives): a window comes back there when that place is still wholly on a screen.

#include <QHash>
#include <QRect>
#include <QSize>
#include <QString>

class QSettings;
class QWidget;

namespace orbex {

// Whether the rectangle lies wholly within the available area of one of the screens there are now.
bool OnAScreen(const QRect& frame);

class WindowPlaces {
public:
    explicit WindowPlaces(QSettings* settings = nullptr) : settings_(settings) {}

    // Moves the window to where the window of this kind was last left, and gives a resizable one its size
    // back; false, and the window untouched, when there is no such place or it is not on a screen now.
    bool Restore(QWidget& window, const QString& kind) const;
    // The window's frame and size as they are now, for its kind.
    void Keep(const QWidget& window, const QString& kind);

private:
    struct Place {
        QRect frame;  // outer, as the window manager placed it
        QSize size;   // of the client area
    };
    Place Read(const QString& kind) const;

    QSettings* settings_;
    QHash<QString, Place> places_;
};

}  // namespace orbex
