/*
 * Measures how well two colours stand apart and adjusts text and panel colours until they can be
 * read. SetTextColour finds the colour behind a widget and passes it to Legible, which tries
 * lightness values against ContrastRatio. PanelColour and UsePanelColour apply the same measure to
 * backgrounds.
 */
#include "ui/shell/colours.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

namespace orbex {
namespace {

const QColor kClassicGrey(192, 192, 192);

// sRGB channel to linear light.
double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// The weights add up to 1, so black gives 0 and white gives 1. toRgb comes first because the
// colour may be held in another model, such as HSL.
double Luminance(const QColor& c) {
    const QColor rgb = c.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) + 0.0722 * Linear(rgb.blueF());
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    // Taking the larger over the smaller makes the order of the arguments irrelevant, and the 0.05
    // keeps the divisor above zero for black.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor Legible(const QColor& wanted, const QColor& background, double ratio) {
    if (ContrastRatio(wanted, background) >= ratio) return wanted;
    // Towards whichever end can stand out more from the background.
    const bool lighter = ContrastRatio(Qt::white, background) > ContrastRatio(Qt::black, background);
    const QColor hsl = wanted.toHsl();
    const double hue = hsl.hslHueF(), saturation = hsl.hslSaturationF(), start = hsl.lightnessF();
    constexpr int kSteps = 256;
    for (int i = 1; i <= kSteps; ++i) {
        // Moves in even steps from the wanted lightness to white or black, so the first candidate
        // that passes is the closest one tried. From 0.5, step 128 gives 0.75 going lighter and
        // 0.25 going darker.
        const double lightness = lighter ? start + (1 - start) * i / kSteps : start * (1 - double(i) / kSteps);
        const QColor candidate =
            QColor::fromHslF(static_cast<float>(hue), static_cast<float>(saturation), static_cast<float>(lightness))
                .toRgb();
        if (ContrastRatio(candidate, background) >= ratio) return candidate;
    }
    return lighter ? QColor(Qt::white) : QColor(Qt::black);
}

QColor PanelColour(const QPalette& palette) {
    // Black text on this grey has a ratio of about 11.5 and keeps it; white text has only about
    // 1.8, so the palette's window colour is used.
    return ContrastRatio(palette.color(QPalette::Active, QPalette::WindowText), kClassicGrey) >= kLegibleContrast
               ? kClassicGrey
               : palette.color(QPalette::Active, QPalette::Window);
}

void UsePanelColour(QWidget& widget) {
    QPalette palette = widget.palette();
    const QColor panel = PanelColour(palette);
    palette.setColor(QPalette::Window, panel);
    // The style's greyed-out text is made for its own lighter window colour.
    if (panel == kClassicGrey)
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            palette.setColor(QPalette::Disabled, role, QColor(128, 128, 128));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

QColor BackgroundBehind(const QWidget& widget) {
    // The search ends at the widget's own window, which counts even if it does not fill its
    // background.
    for (const QWidget* w = &widget; w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (w->autoFillBackground() || w->isWindow()) return w->palette().color(w->backgroundRole());
    return widget.palette().color(QPalette::Window);
}

void SetTextColour(QWidget& widget, const QColor& wanted) {
    QPalette palette = widget.palette();
    // The colour is worked out once, so a background changed later needs another call.
    palette.setColor(QPalette::WindowText, Legible(wanted, BackgroundBehind(widget)));
    widget.setPalette(palette);
}

}  // namespace orbex
