/*
 * Turns drawing calls into a list of operations that tests can inspect. The drawing methods pass
 * through Add, which appends a DrawOp with the line style, colour and font in force at that
 * moment; Strings, OfKind and Has then read that list. Text is measured with real font metrics
 * scaled into view units.
 */
#include "ui/shell/recording_surface.h"

#include <QFontMetricsF>

#include "ui/shell/painter_surface.h"
#include "ui/shell/fonts.h"

namespace orbex {

QString DrawOp::ToString() const {
    // Indexed by DrawOp::Kind, so the entries must keep the enumerators' order; FilledCircle
    // prints as disc.
    static const char* names[] = {"clear", "line", "rect", "arc", "disc", "text"};
    QStringList parts{QString::fromLatin1(names[kind])};
    // Six significant digits: values that differ only beyond that print alike, so Has cannot tell
    // them apart.
    for (double x : v) parts << QString::number(x, 'g', 6);
    if (kind == Text) parts << text;
    return parts.join(QLatin1Char(' '));
}

RecordingSurface::RecordingSurface(QSizeF pixelSize) : pixels_(pixelSize) { view_ = TwipsView(pixelSize); }

void RecordingSurface::Add(DrawOp::Kind kind, QList<double> v, QString text) {
    ops.push_back(DrawOp{kind, std::move(v), std::move(text), lineStyle(), foreColor(), font()});
}

void RecordingSurface::Clear() {
    Add(DrawOp::Clear, {});
    // Clearing also takes the text position back to the view's top left corner.
    CurrentX = view_.left;
    CurrentY = view_.top;
}
void RecordingSurface::Line(double x1, double y1, double x2, double y2) { Add(DrawOp::Line, {x1, y1, x2, y2}); }
void RecordingSurface::Rect(double x1, double y1, double x2, double y2) { Add(DrawOp::Rect, {x1, y1, x2, y2}); }
void RecordingSurface::Arc(double cx, double cy, double rx, double ry, double start, double end) {
    Add(DrawOp::Arc, {cx, cy, rx, ry, start, end});
}
void RecordingSurface::FilledCircle(double cx, double cy, double radius) {
    Add(DrawOp::FilledCircle, {cx, cy, radius});
}
void RecordingSurface::DrawText(double x, double y, const QString& text) { Add(DrawOp::Text, {x, y}, text); }

double RecordingSurface::TextWidth(const QString& text) const {
    // The advance in pixels, times the view units that one pixel spans across.
    return QFontMetricsF(UiFont(font())).horizontalAdvance(text) * view_.width / pixels_.width();
}
double RecordingSurface::TextHeight(const QString&) const {
    return QFontMetricsF(UiFont(font())).height() * view_.height / pixels_.height();
}

QStringList RecordingSurface::Strings() const {
    QStringList out;
    for (const DrawOp& op : ops) out << op.ToString();
    return out;
}

QList<DrawOp> RecordingSurface::OfKind(DrawOp::Kind k) const {
    QList<DrawOp> out;
    for (const DrawOp& op : ops)
        if (op.kind == k) out << op;
    return out;
}

bool RecordingSurface::Has(const QString& opString) const { return Strings().contains(opString); }

}  // namespace orbex
