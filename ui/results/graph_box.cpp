#include "ui/results/graph_box.h"

#include <QColor>
#include <QString>

#include <algorithm>
#include <cmath>

#include "engine/classical/combination.h"
#include "ui/shell/drawing_surface.h"
#include "ui/shell/plot.h"
#include "ui/shell/window_routines.h"

namespace orbex {
namespace {

const QColor kCurveColor(0, 0, 128);
constexpr double kInnerLabelX = 150;
constexpr double kEndLabelY = 300;  // top of the end labels' letters
// The end labels stand beside the zero line and the curve, which span kGraphLeft .. kGraphRight, 3 px
// clear of them and 2 px inside the box's border, which comes first where the margin is too narrow for
// both; their subscripts are one point smaller than the letter, large enough to read.
constexpr double kEndLabelGap = 45;
constexpr double kBorderGap = 30;
constexpr double kEndSubscriptSmaller = 1;

struct EndLabels {
    const char* letter;
    const char* inner;  // subscript at r = b
    const char* outer;  // subscript at r = a
    double outerX;      // the two-letter moment subscripts start further left to stay inside the box
};

EndLabels LabelsOf(Quantity q) {
    switch (q) {
        case Quantity::y: return {"y", "b", "a", 3300};
        case Quantity::theta: return {"θ", "b", "a", 3300};
        case Quantity::Mr: return {"M", "rb", "ra", 3250};
        case Quantity::Mt: return {"M", "tb", "ta", 3250};
        case Quantity::Q: return {"Q", "b", "a", 3300};
    }
    return {"", "", "", 3300};
}

// The letter of q in its own font (θ in "Symbol" 10), then back to "MS Sans Serif" 8.25.
void PrintLetter(DrawingSurface& box, Quantity q) {
    if (q == Quantity::theta) {
        box.SetFontName(QStringLiteral("Symbol"));
        box.SetFontSize(10);
        box.Print(QString::fromUtf8(LabelsOf(q).letter));
        box.SetFontName(QStringLiteral("MS Sans Serif"));
        box.SetFontSize(8.25);
    } else {
        box.Print(QString::fromUtf8(LabelsOf(q).letter));
    }
}

double LabelWidth(DrawingSurface& box, Quantity q, const QString& subscript) {
    const FontSpec normal = box.font();
    if (q == Quantity::theta) box.SetFont(FontSpec{QStringLiteral("Symbol"), 10, normal.bold, normal.italic});
    const double letter = box.TextWidth(QString::fromUtf8(LabelsOf(q).letter));
    box.SetFont(normal);
    box.SetFontSize(normal.size - kEndSubscriptSmaller);
    const double sub = box.TextWidth(subscript);
    box.SetFont(normal);
    return letter + sub;
}

enum class End { Inner, Outer };

// At its place, or as far out as it must go to stay clear of the lines it labels.
void PrintEndLabel(DrawingSurface& box, Quantity q, End end) {
    const EndLabels labels = LabelsOf(q);
    const QString subscript = QString::fromLatin1(end == End::Inner ? labels.inner : labels.outer);
    const double x =
        end == End::Inner
            ? std::max(kBorderGap, std::min(kInnerLabelX, kGraphLeft - kEndLabelGap - LabelWidth(box, q, subscript)))
            : std::max(labels.outerX, kGraphRight + kEndLabelGap);
    box.MoveTo(x, kEndLabelY);
    PrintLetter(box, q);
    DrawLabel(box, subscript, LabelKind::Subscript, kEndSubscriptSmaller);
}

}  // namespace

CurvePoints ComputeCurves(const SampleSet& samples, const Extremes& extremes) {
    CurvePoints c;
    for (int i = 0; i < kSampleCount; ++i) {
        c.X[i] = GraphX(i / 99.0);  // sample i + 1 of the grid from b to a
        for (int k = 0; k < kQuantityCount; ++k) {
            const auto q = static_cast<Quantity>(k);
            c.Y[k][i] = GraphY(Value(samples[i], q), RangeOf(extremes, q).GraphScale);
        }
    }
    return c;
}

void DrawGraphBox(DrawingSurface& box, Quantity q, const CurvePoints& curves, double cursorX,
                  const std::vector<CurvePoints>& loads) {
    DrawGraphBox(box, q, curves, cursorX);
    // The loads go under the sum and the cursor, which are drawn over them again.
    const int k = static_cast<int>(q);
    const auto draw = [&box, k](const CurvePoints& c) {
        for (int i = 1; i < kSampleCount; ++i) box.Line(c.X[i - 1], c.Y[k][i - 1], c.X[i], c.Y[k][i]);
    };
    for (std::size_t n = 0; n < loads.size(); ++n) {
        box.SetForeColor(LoadCurveColour(n));
        draw(loads[n]);
    }
    box.SetForeColor(kCurveColor);
    draw(curves);
    DrawCursor(box, cursorX, kGraphHeight);
}

std::vector<SampleSet> LoadSamplesOf(const RadialResults& results, bool exact) {
    if (!exact || !results.combination) return results.loadSamples;
    const Combination& c = *results.combination;
    std::vector<SampleSet> out(c.size());
    for (std::size_t k = 0; k < c.size(); ++k)
        for (int i = 0; i < kSampleCount; ++i) out[k][i] = c.PartExactAt(k, AsStored(results.samples[i].r));
    return out;
}

Extremes ScalesHolding(const Extremes& shown, const std::vector<SampleSet>& loads) {
    Extremes out = shown;
    for (int k = 0; k < kQuantityCount; ++k) {
        const auto q = static_cast<Quantity>(k);
        Range& range = out.*InfoOf(q).range;
        for (const SampleSet& samples : loads)
            for (const ResultPoint& p : samples) range.GraphScale = std::max(range.GraphScale, std::fabs(Value(p, q)));
    }
    return out;
}

QColor LoadCurveColour(std::size_t k) {
    static const QColor kColours[] = {{80, 175, 175}, {235, 150, 60},  {170, 120, 215},
                                      {105, 180, 95}, {200, 135, 105}, {220, 115, 170}};
    return kColours[k % std::size(kColours)];
}

void SetNormalFont(DrawingSurface& box) {
    box.SetFont(FontSpec{QStringLiteral("MS Sans Serif"), 8.25, true, false});
    box.SetForeColor(Qt::black);
    box.SetLineStyle(LineStyle::Solid);
}

void DrawCursor(DrawingSurface& box, double cursorX, double height) {
    box.SetForeColor(QColor(255, 0, 0));
    box.Line(cursorX, 0, cursorX, height);
    box.SetForeColor(Qt::black);
}

void DrawGraphBox(DrawingSurface& box, Quantity q, const CurvePoints& curves, double cursorX,
                  const CurvePoints* beside) {
    SetNormalFont(box);
    box.Clear();
    box.Line(kGraphLeft, kZeroLineY, kGraphRight, kZeroLineY);

    PrintEndLabel(box, q, End::Inner);
    PrintEndLabel(box, q, End::Outer);

    if (beside) {
        // On the shown solution's scale: where the other runs beyond the box, it is cut at its edges.
        const auto& faint = beside->Y[static_cast<int>(q)];
        box.SetForeColor(kPlotFaintColor);
        constexpr double top = kEndLabelGap / 3, bottom = kGraphHeight - kEndLabelGap / 3;
        for (int i = 1; i < kSampleCount; ++i) {
            double x0 = beside->X[i - 1], y0 = faint[i - 1], x1 = beside->X[i], y1 = faint[i];
            if ((y0 < top && y1 < top) || (y0 > bottom && y1 > bottom)) continue;
            const auto cut = [&](double& x, double& y, double edge) {
                x = x0 + (x1 - x0) * (edge - y0) / (y1 - y0);
                y = edge;
            };
            const double ya = y0, yb = y1;
            if (ya < top) cut(x0, y0, top);
            if (ya > bottom) cut(x0, y0, bottom);
            if (yb < top) cut(x1, y1, top);
            if (yb > bottom) cut(x1, y1, bottom);
            box.Line(x0, y0, x1, y1);
        }
    }
    const auto& y = curves.Y[static_cast<int>(q)];
    box.SetForeColor(kCurveColor);
    for (int i = 1; i < kSampleCount; ++i) box.Line(curves.X[i - 1], y[i - 1], curves.X[i], y[i]);

    DrawCursor(box, cursorX, kGraphHeight);
}

}  // namespace orbex
