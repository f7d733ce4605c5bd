/*
 * Opens the design and modes windows through the openers it was given and relays the cursor radius
 * and a found thickness to stored callbacks. A request first tries the window already open under
 * the active window, and otherwise closes it and opens another.
 */
#include "ui/design/companion_windows.h"

#include <QApplication>

namespace orbex {
namespace {

QWidget* ActiveWindow() {
    return QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
}

// The one open already, if it belongs to the same result window, comes to the front: true. One for another
// plate goes.
bool Reused(QPointer<QWidget>& open, const QWidget* opener) {
    // QPointer turns null when its widget is destroyed, so a window that went with its parent
    // counts as not open.
    if (open && open->parentWidget() == opener) {
        open->show();
        open->raise();
        open->activateWindow();
        return true;
    }
    if (open) open->close();
    return false;
}

}  // namespace

void CompanionWindows::OpenDesign(PlateState& s, const DesignSource& source) {
    if (!design_) return;
    QWidget* opener = ActiveWindow();
    if (Reused(designWindow_, opener)) return;
    const DesignWindow opened = design_(s, source, opener ? opener : main_.data());
    designWindow_ = opened.window;
    followCursor_ = opened.follow;
}

void CompanionWindows::OpenModes(PlateState& s, const ModesSource& source) {
    if (!modes_) return;
    QWidget* opener = ActiveWindow();
    if (Reused(modesWindow_, opener)) return;
    modesWindow_ = modes_(s, source, opener ? opener : main_.data());
}

void CompanionWindows::FollowCursor(float r) {
    // followCursor_ stays set after its window is gone, so the window is tested too.
    if (designWindow_ && followCursor_) followCursor_(r);
}

void CompanionWindows::UseThickness(float t) {
    if (thickness_) thickness_(t);
}

}  // namespace orbex
