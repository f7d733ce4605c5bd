#pragma once
// Records what a drawing routine draws, for tests and for comparing pictures without pixels.

#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include "ui/shell/drawing_surface.h"

namespace orbex {

struct DrawOp {
    enum Kind { Clear, Line, Rect, Arc, FilledCircle, Text } kind;
    QList<double> v;  // Line/Rect: x1 y1 x2 y2; Arc: cx cy rx ry start end; FilledCircle: cx cy r; Text: x y
    QString text;     // Text only
    LineStyle style;
    QColor color;
    FontSpec font;
    // Compact form for test messages, e.g. "line 510 870 1510 870", "text 1070 1400 a".
    QString ToString() const;
};

class RecordingSurface final : public DrawingSurface {
public:
    // pixelSize gives the text metrics the same scale as the real box.
    explicit RecordingSurface(QSizeF pixelSize = {233, 121});

    void Clear() override;
    void Line(double x1, double y1, double x2, double y2) override;
    void Rect(double x1, double y1, double x2, double y2) override;
    void Arc(double cx, double cy, double rx, double ry, double start, double end) override;
    void FilledCircle(double cx, double cy, double radius) override;
    double TextWidth(const QString& text) const override;
    double TextHeight(const QString& text) const override;

    QList<DrawOp> ops;
    QStringList Strings() const;  // ToString of every op
    QList<DrawOp> OfKind(DrawOp::Kind k) const;
    bool Has(const QString& opString) const;  // exact ToString match

protected:
    void DrawText(double x, double y, const QString& text) override;

private:
    void Add(DrawOp::Kind kind, QList<double> v, QString text = {});
    QSizeF pixels_;
};

}  // namespace orbex
