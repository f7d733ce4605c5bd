#pragma once
// One drawing surface for every picture of the program. Coordinates are twips of the box (origin top
// left, y down) unless a view rectangle is set, in which case they are units of that rectangle.
// Text is printed at a print position (CurrentX, CurrentY), top-left corner of the text.

#include <QColor>
#include <QString>

namespace orbex {

enum class LineStyle { Solid, Dot, DashDotDot };

struct FontSpec {
    QString name = QStringLiteral("MS Sans Serif");
    double size = 8.25;  // points
    bool bold = false;
    bool italic = false;
    bool operator==(const FontSpec&) const = default;
};

struct ViewRect {
    double left = 0, top = 0, width = 0, height = 0;
    bool operator==(const ViewRect&) const = default;
};

class DrawingSurface {
public:
    virtual ~DrawingSurface() = default;

    virtual void Clear() = 0;
    virtual void Line(double x1, double y1, double x2, double y2) = 0;
    virtual void Rect(double x1, double y1, double x2, double y2) = 0;  // outline only
    // Elliptical arc around (cx, cy); angles in radians counter-clockwise from 3 o'clock as seen on
    // screen, drawn counter-clockwise from start to end (an end below the start wraps through 0).
    virtual void Arc(double cx, double cy, double rx, double ry, double start, double end) = 0;
    virtual void FilledCircle(double cx, double cy, double radius) = 0;  // outline and fill in ForeColor

    // Prints at the print position without ending the line; CurrentX moves to the end of the text.
    void Print(const QString& text);
    // Prints, then starts a new line at the left edge below it.
    void PrintLine(const QString& text);
    virtual double TextWidth(const QString& text) const = 0;   // in drawing units
    virtual double TextHeight(const QString& text) const = 0;  // in drawing units

    double CurrentX = 0;
    double CurrentY = 0;
    void MoveTo(double x, double y) {
        CurrentX = x;
        CurrentY = y;
    }

    void SetLineStyle(LineStyle style) { lineStyle_ = style; }
    LineStyle lineStyle() const { return lineStyle_; }
    void SetForeColor(const QColor& c) { foreColor_ = c; }
    QColor foreColor() const { return foreColor_; }
    void SetFont(const FontSpec& f) { font_ = f; }
    void SetFontName(const QString& name) { font_.name = name; }
    void SetFontSize(double points) { font_.size = points; }
    void SetFontBold(bool on) { font_.bold = on; }
    void SetFontItalic(bool on) { font_.italic = on; }
    const FontSpec& font() const { return font_; }

    // User coordinate window over the whole box; width and height in drawing units.
    virtual void SetView(const ViewRect& view) { view_ = view; }
    const ViewRect& view() const { return view_; }

protected:
    virtual void DrawText(double x, double y, const QString& text) = 0;

    ViewRect view_;

private:
    LineStyle lineStyle_ = LineStyle::Solid;
    QColor foreColor_ = Qt::black;
    FontSpec font_;
};

}  // namespace orbex
