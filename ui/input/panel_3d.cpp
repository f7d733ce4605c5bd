#include "ui/input/panel_3d.h"

#include <QAccessibleWidget>
#include <QPainter>

namespace orbex {
namespace {

// A screen reader names the options of a captioned panel by it ("Inside End Condition, Simple"): such a
// panel is a group. One without a caption only holds controls in place.
QAccessibleInterface* PanelAccessible(const QString& className, QObject* object) {
    if (className != QLatin1String("orbex::Panel3D") || !object) return nullptr;
    auto* panel = static_cast<Panel3D*>(object);
    return panel->caption().isEmpty() ? nullptr : new QAccessibleWidget(panel, QAccessible::Grouping);
}

}  // namespace

Panel3D::Panel3D(QWidget* parent) : QFrame(parent) {
    static const bool installed = (QAccessible::installFactory(PanelAccessible), true);
    static_cast<void>(installed);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
}

void Panel3D::setCaption(const QString& caption) {
    caption_ = caption;
    setAccessibleName(caption);
    update();
}

void Panel3D::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (caption_.isEmpty()) return;
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    // The band starts 3 pixels down, clear of the 2-pixel frame line.
    const QRect band(0, 3, width(), fontMetrics().height());
    painter.drawText(band, Qt::AlignHCenter | Qt::AlignTop, caption_);
}

}  // namespace orbex
