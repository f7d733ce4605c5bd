/*
 * Solves the free vibration of a plate and turns the answer into text, table rows, pictures and
 * report sections. SolveModesOf gathers mass, plate and modes into one PlateModes, and the
 * formatting and drawing routines read that bundle without solving again. ModesSection builds the
 * report text from it and leaves a figure that draws the lowest shapes when the page is painted.
 * ModesReport wraps the section as a page of its own, while AddModesReport solves afresh and
 * appends it to a larger report. Where there are no frequencies the modes are still listed, with
 * the frequency left out or dashed.
 */
#include "ui/modes/modes_report.h"

#include <cmath>

#include "engine/number_format.h"
#include "ui/modes/mode_shape.h"
#include "ui/shell/fonts.h"

namespace orbex {
namespace {

QString U(const char* text) { return QString::fromUtf8(text); }
QString Unit(Dimension d, UnitSystem units) { return U(UnitLabel(d, units)); }
QString Four(double v) { return QString::fromStdString(FormatSignificant(v)); }
QString Wide(double v) { return QString::fromStdString(FormatSignificantWide(v)); }

}  // namespace

int ModeCountOf(const PlateState& s) { return s.vibration.modes > 0 ? s.vibration.modes : kDefaultModeCount; }

// The mass comes first because the modal plate is built with it. If the mass has a problem, 0 is
// passed on instead of its value, so the solver still runs; the problem text stays in out.mass for
// the callers to show.
PlateModes SolveModesOf(const PlateState& s, UnitSystem units) {
    PlateModes out;
    out.mass = MassPerAreaOf(s.design.density, s.vibration.addedMass, s.t, units);
    out.plate = ModalPlateOf(s, out.mass.problem.empty() ? out.mass.value : 0);
    out.result = SolveModes(out.plate, ModeCountOf(s));
    return out;
}

QString HzText(const PlateMode& mode, bool hasFrequencies) {
    return hasFrequencies ? Wide(mode.hz) : QStringLiteral("\u2014");
}

QString NodalCircleText(const PlateMode& mode, UnitSystem units) {
    if (mode.nodalRadii.empty()) return QStringLiteral("none");
    QStringList radii;
    for (double r : mode.nodalRadii) radii << Four(r);
    return QStringLiteral("r = %1 %2").arg(radii.join(QStringLiteral(", ")), Unit(Dimension::Length, units));
}

// index counts from 0 and is printed from 1. The first of the list is taken as the lowest, so the
// caption is right only for an index into the full list in its solved order.
QString ModeCaption(const PlateMode& mode, int index, bool hasFrequencies) {
    return QStringLiteral("mode %1%2: n = %3, s = %4%5")
        .arg(index + 1)
        .arg(index == 0 ? QStringLiteral(" (the lowest)") : QString())
        .arg(mode.n)
        .arg(mode.s)
        .arg(hasFrequencies ? QStringLiteral(", %1 Hz").arg(Wide(mode.hz)) : QString());
}

// The values go through NumberText and not the rounded forms used on screen. Without frequencies
// the two cells stay empty but are still written, so that every row keeps the eight columns of the
// heading; a mode's radii share one cell for the same reason.
TextRows ModesRows(const PlateModes& modes, UnitSystem units) {
    const QString length = Unit(Dimension::Length, units);
    TextRows rows{{QStringLiteral("mode"), QStringLiteral("n"), QStringLiteral("s"), QStringLiteral("multiplicity"),
                   QStringLiteral("lambda2"), QStringLiteral("f (Hz)"), QStringLiteral("omega (rad/s)"),
                   QStringLiteral("nodal_radii (%1)").arg(length)}};
    const bool hz = modes.result.hasFrequencies;
    for (std::size_t i = 0; i < modes.result.modes.size(); ++i) {
        const PlateMode& m = modes.result.modes[i];
        QStringList radii;
        for (double r : m.nodalRadii) radii << NumberText(r);
        rows << QStringList{QString::number(i + 1),
                            QString::number(m.n),
                            QString::number(m.s),
                            QString::number(m.multiplicity),
                            NumberText(m.lambda2),
                            hz ? NumberText(m.hz) : QString(),
                            hz ? NumberText(m.omega) : QString(),
                            radii.join(QLatin1Char(' '))};
    }
    return rows;
}

// The same conversions as the window applies to its scroll bars, so a printed shape stands as the
// window first shows it.
Rotation ShapeOpeningRotation() {
    return {RotationFromScroll(kShapeOpeningX), RotationFromScroll(kShapeOpeningY), RotZFromScroll(kShapeOpeningZ)};
}

// The width is divided by count, not by the number of modes found: with two modes and a count of
// 3, each takes a third and the last third stays empty. The strip of 1.6 text heights under the
// shapes is kept for the captions, measured in the font the caller has set.
void DrawLowestShapes(DrawingSurface& box, const QRectF& area, const PlateModes& modes, const Rotation& rotation,
                      int count) {
    const std::vector<PlateMode>& list = modes.result.modes;
    const int shown = std::min<int>(count, static_cast<int>(list.size()));
    if (shown == 0) return;
    const ViewRect frame = box.view();
    const double h = box.TextHeight(QStringLiteral("0"));
    const double width = area.width() / count, height = area.height() - 1.6 * h;
    for (int k = 0; k < shown; ++k) {
        const ShapeMesh mesh = BuildShapeMesh(modes.plate, list[k]);
        // The shape fitted to its share of the area, the view stretched over the whole box around it.
        const ViewRect fit = FitShape(mesh, rotation, {0, 0, width, height});
        // Model units per twip, one scale for both directions because the fitted view has the
        // proportions of the rectangle given. Take an area 9000 wide starting at the frame's left
        // edge and a count of 3: each share is 3000. If fit.width is 30 the scale is 0.01, and for
        // k = 1 the view starts at fit.left - 30, so that the point 3000 twips into the box falls
        // on fit.left.
        const double perTwip = fit.width / width;
        box.SetView({fit.left - (area.left() + k * width - frame.left) * perTwip,
                     fit.top - (area.top() - frame.top) * perTwip, frame.width * perTwip, frame.height * perTwip});
        DrawShape(box, mesh, ProjectShape(mesh, 1, rotation));
        // Back to twips before the caption, whose position and width are in twips. It also leaves
        // the box with the caller's view after the last shape.
        box.SetView(frame);
        box.SetForeColor(Qt::black);
        const QString caption = ModeCaption(list[k], k, modes.result.hasFrequencies);
        box.MoveTo(area.left() + k * width + (width - box.TextWidth(caption)) / 2, area.top() + height + 0.3 * h);
        box.Print(caption);
    }
}

// The order of the blocks is the order on the page. A result that is not available ends the
// section after its reason, without table or figure.
ReportSection ModesSection(const PlateState& s, const PlateModes& modes, UnitSystem units) {
    ReportSection section{QStringLiteral("Natural frequencies"), {}};
    const auto paragraph = [&section](const QString& text, bool bulleted = false) {
        ReportBlock b;
        b.text = text;
        b.bulleted = bulleted;
        section.blocks << b;
    };
    const ModesResult& r = modes.result;
    if (!r.available) {
        paragraph(QStringLiteral("Not available: ") + QString::fromStdString(r.reason) + QLatin1Char('.'));
        return section;
    }
    paragraph(QStringLiteral("The free vibration of the plate without its loads, by the exact solution of the "
                             "Kirchhoff plate: no rotary inertia or shear deformation, no fluid around it, %1.")
                  .arg(s.kInner || s.kOuter ? QStringLiteral("the supports as modelled, with the rotational springs "
                                                             "of the plate's edges")
                                            : QStringLiteral("the supports infinitely stiff")));
    const QString density = s.design.density > 0
                                ? Four(s.design.density) + QLatin1Char(' ') + Unit(Dimension::Density, units)
                                : QStringLiteral("none");
    const QString added = s.vibration.addedMass > 0
                              ? Four(s.vibration.addedMass) + QLatin1Char(' ') + Unit(Dimension::AddedMass, units)
                              : QStringLiteral("none");
    // A problem with the mass goes before everything else, since the frequencies hang on it. The
    // density and added mass texts are used only in the middle case; the last gives the solver's
    // own note on why there are no frequencies.
    if (!modes.mass.problem.empty())
        paragraph(QString::fromStdString(modes.mass.problem) + QLatin1Char('.'));
    else if (r.hasFrequencies)
        paragraph(QStringLiteral("Mass per area m = density × t + added mass = %1 %2 (density %3, added mass %4).")
                      .arg(Four(modes.mass.value), Unit(Dimension::MassPerArea, units), density, added));
    else
        paragraph(QString::fromStdString(r.note) + QLatin1Char('.'));

    ReportTable t;
    // Shares of the table's width, adding up to 1. The last is the widest because a mode with
    // several nodal circles lists all their radii there.
    t.columns = {0.1, 0.07, 0.07, 0.14, 0.14, 0.14, 0.34};
    t.rows << QStringList{QStringLiteral("mode"),
                          QStringLiteral("n"),
                          QStringLiteral("s"),
                          QStringLiteral("f (Hz)"),
                          U("λ²"),
                          QStringLiteral("multiplicity"),
                          QStringLiteral("nodal circles")};
    for (std::size_t i = 0; i < r.modes.size(); ++i) {
        const PlateMode& m = r.modes[i];
        t.rows << QStringList{i == 0 ? QStringLiteral("1, lowest") : QString::number(i + 1),
                              QString::number(m.n),
                              QString::number(m.s),
                              HzText(m, r.hasFrequencies),
                              Four(m.lambda2),
                              QString::number(m.multiplicity),
                              NodalCircleText(m, units)};
    }
    ReportBlock table;
    table.table = t;
    section.blocks << table;
    // front() needs a list that is not empty, and the sentence needs a frequency to name.
    if (!r.modes.empty() && r.hasFrequencies)
        paragraph(QStringLiteral("The lowest natural frequency is %1 Hz (n = %2, s = %3): keep it away from any "
                                 "frequency that excites the plate, with a margin.")
                      .arg(Wide(r.modes.front().hz))
                      .arg(r.modes.front().n)
                      .arg(r.modes.front().s));
    paragraph(QStringLiteral("n counts the nodal diameters, s the nodal circles inside the plate; a mode with n > 0 "
                             "has multiplicity 2, its cos and sin shapes, which a finite-element list shows twice."),
              true);

    ReportBlock shapes;
    ReportFigure f;
    f.aspect = 0.21;
    // modes is captured by value: the figure is drawn after this function has returned, when a
    // reference to the caller's modes might no longer hold.
    f.draw = [modes](DrawingSurface& box, const QRectF& area) {
        // Set before the shapes are drawn, because their layout measures the text height in the
        // current font.
        box.SetFont(FontSpec{QStringLiteral("MS Sans Serif"), 8.25, false, false});
        DrawLowestShapes(box, area, modes, ShapeOpeningRotation());
    };
    shapes.figure = f;
    section.blocks << shapes;
    paragraph(
        QStringLiteral("The lowest shapes, drawn at a height of their own (not to scale): navy above the rest "
                       "position, brown below it, the nodal lines red."));
    section.keepTogether = true;
    return section;
}

// StartReport fills the subtitle that the PDF title is made from, so it has to run first. The
// sections are assigned, not appended, which leaves this one alone on the page.
Report ModesReport(const PlateState& s, const PlateModes& modes, const ReportSource& source) {
    Report report = StartReport(s, source);
    report.title = QStringLiteral("Orbex Natural Frequencies");
    report.pdfTitle = QStringLiteral("Orbex natural frequencies: ") + report.subtitle;
    report.sections = {ModesSection(s, modes, source.units)};
    return report;
}

bool ModesInReport(const PlateState& s, bool windowOpened) {
    return s.vibration.modes > 0 || (windowOpened && (s.design.density > 0 || s.vibration.addedMass > 0));
}

// The test comes before the solving, so a report without modes costs no solution. The modes are
// solved from the plate as it is now, in the report's units, not taken from an open window.
void AddModesReport(ReportSource& source, const PlateState& s, bool windowOpened) {
    if (!ModesInReport(s, windowOpened)) return;
    source.sections << ModesSection(s, SolveModesOf(s, source.units), source.units);
}

}  // namespace orbex
