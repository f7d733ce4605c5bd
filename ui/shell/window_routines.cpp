#include "ui/shell/window_routines.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "ui/shell/drawing_surface.h"

namespace orbex {

void CenterForm(QWidget& window) {
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    const QSize outer = window.frameGeometry().size();
    window.move(area.x() + area.width() / 2 - outer.width() / 2, area.y() + area.height() / 2 - outer.height() / 2);
}

void DrawLabel(DrawingSurface& box, const QString& text, LabelKind kind) {
    double dy = box.TextHeight(text) / 4;
    switch (kind) {
        case LabelKind::Superscript: dy = -dy; break;
        case LabelKind::Subscript: break;
    }
    const double s0 = box.font().size;
    box.CurrentY += dy;
    box.SetFontSize(s0 - 2);
    box.Print(text);
    box.CurrentY -= dy;
    box.SetFontSize(s0);
}

}  // namespace orbex
