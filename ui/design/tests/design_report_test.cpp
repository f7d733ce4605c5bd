// The stresses and the design check in the report, read back from the PDF as a user reads it: the
// figures are the engine's and a textbook plate's, the check appears only with design inputs and says
// pass or fail in words, and the report keeps to three pages.

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <numbers>

#include "engine/classical/distributions.h"
#include "engine/exact/eccentric_mesh.h"
#include "engine/design/stresses.h"
#include "testing/test_plates.h"
#include "ui/design/design_report.h"
#include "ui/report/plate_report.h"
#include "ui/report/report.h"
#include "ui/report/tests/pdf_text.h"

using namespace orbex;
using orbex::testing::Solved;
using orbex::testing::TestPlate;

// QFETCH and addColumn carry these types through QVariant, which needs them declared as metatypes.
// The macro specialises a Qt template, so it has to stand outside any namespace and before the
// first use.
Q_DECLARE_METATYPE(orbex::testing::TestPlate)
Q_DECLARE_METATYPE(orbex::EdgeCode)
Q_DECLARE_METATYPE(orbex::DesignInputs)
Q_DECLARE_METATYPE(orbex::UnitSystem)

namespace {

using orbex::testing::PdfPages;
using orbex::testing::PdfText;

// The report of the solved plate s with its stresses, as the result windows write it, and its text.
struct Written {
    // Solves s by the route its load needs, adds the stress section to the source, then builds the
    // report from that source; the section has to be added first to be part of it. The read-outs
    // go into the radial report only, so an eccentric load ignores them.
    Written(const PlateState& s, UnitSystem units = UnitSystem::InchPound, const QString& material = {},
            const std::vector<ResultPoint>& readouts = {}, QPageSize::PageSizeId size = QPageSize::A4)
        : path(dir.filePath(QStringLiteral("report.pdf"))) {
        ReportSource source;
        source.units = units;
        // Exactly one of the two result pointers in DesignSource is set. It points at a local, so
        // the report is built and written before the block ends.
        if (s.LoadType == ECCENTRIC) {
            const MeshResults mesh = SolveMesh(s);
            AddStressReport(source, s, DesignSource{nullptr, &mesh, units}, material);
            Write(MeshReport(s, mesh, MeshView{}, source), size);
        } else {
            const RadialResults radial = SolveDistributions(s);
            AddStressReport(source, s, DesignSource{&radial, nullptr, units}, material);
            Write(RadialReport(s, radial, source, readouts), size);
        }
    }
    void Write(const Report& report, QPageSize::PageSizeId size) {
        // A failed QVERIFY would only return from this function and let the test go on with an
        // empty text; qFatal ends the run and prints the reason.
        if (const auto error = WriteReportPdf(path, report, size)) qFatal("%s", qPrintable(*error));
        text = PdfText(path);
    }
    int Pages() const { return PdfPages(path); }
    // The cells of the line that starts with label, split at runs of blanks.
    QStringList Cells(const QString& label) const {
        // The first matching line wins. Cells are split at two or more blanks, so "0 (centre)" or
        // "lower face in tension" stays one cell. A label that is not found gives an empty list,
        // which the callers' checks on the count or the contents turn into a failure.
        for (const QString& line : text.split(QLatin1Char('\n')))
            if (line.trimmed().startsWith(label))
                return line.trimmed().mid(label.size()).trimmed().split(QRegularExpression(QStringLiteral("\\s{2,}")));
        return {};
    }
    // Must stay declared before path, which is initialised from it. The folder goes when the
    // Written does, and Pages() reads the file again, so the object has to live as long as it is
    // asked.
    QTemporaryDir dir;
    QString path;
    QString text;
};

// Within the four significant digits the report shows.
bool Near(double shown, double value) { return std::fabs(shown - value) <= 5e-4 * std::fabs(value) + 1e-12; }
// A place on the plate of radius a: what lies within 1e-6 a of 0 is written 0.
bool NearPlace(double shown, double value, double a) {
    // For a = 10 the threshold is 1e-5: a peak computed at 3e-6 must be shown as exactly 0, while
    // one at 2e-5 is held to the four-digit tolerance.
    return std::fabs(value) < 1e-6 * a ? shown == 0 : Near(shown, value);
}
// Text that is no number becomes NaN, which fails every comparison in Near and NearPlace, so a
// missing or garbled cell cannot pass as 0.
double Number(const QString& cell) {
    bool ok = false;
    const double v = cell.toDouble(&ok);
    return ok ? v : std::nan("");
}

// The plate of the first test plate in millimetres and megapascals.
constexpr TestPlate kSIPlate{.inner = FIXED,
                             .outer = FIXED,
                             .load = UNIFORM,
                             .a = 254,
                             .b = 127,
                             .t = 12.7f,
                             .E = 206842.7f,
                             .ro = 150,
                             .value = 0.2f};

}  // namespace

// Qt Test pairs each slot with the _data slot of the same name and runs it once per row, so the
// two have to be renamed together. roundOffIsWrittenAsZero has no rows and runs once.
class DesignReportTest : public QObject {
    Q_OBJECT
private slots:
    void stressesAreTheEnginesWithPlaceAndFace_data();
    void stressesAreTheEnginesWithPlaceAndFace();
    void solidPlateUnderPressureAsTheTextbookHasIt_data();
    void solidPlateUnderPressureAsTheTextbookHasIt();
    void designCheckOnlyWithDesignInputs_data();
    void designCheckOnlyWithDesignInputs();
    void fullestReportsKeepToThreePages_data();
    void fullestReportsKeepToThreePages();
    void roundOffIsWrittenAsZero();
};

// The rows reach each branch of the test: radial results in both unit systems, the central load
// with its extra line about the exact solution, and the eccentric load, whose places are pairs of
// coordinates.
void DesignReportTest::stressesAreTheEnginesWithPlaceAndFace_data() {
    QTest::addColumn<TestPlate>("plate");
    QTest::addColumn<UnitSystem>("units");
    QTest::newRow("annular line load") << TestPlate{} << UnitSystem::InchPound;
    QTest::newRow("annular uniform, fixed edges, SI") << kSIPlate << UnitSystem::SI;
    QTest::newRow("central pressure, exact solution")
        << TestPlate{.type = SOLID, .outer = FIXED, .load = CENTRAL, .ro = 0.2f, .value = 1000}
        << UnitSystem::InchPound;
    QTest::newRow("eccentric pressure") << TestPlate{.type = SOLID, .outer = FIXED, .load = ECCENTRIC, .ro = 1, .p = 4}
                                        << UnitSystem::InchPound;
}

// Solves the stresses a second time, apart from the report, and compares each row the engine gives
// with the line of the PDF that carries its symbol and name.
void DesignReportTest::stressesAreTheEnginesWithPlaceAndFace() {
    QFETCH(TestPlate, plate);
    QFETCH(UnitSystem, units);
    const PlateState s = Solved(plate);
    const Written pdf(s, units);
    const bool si = units == UnitSystem::SI;
    // The figures below are compared without any conversion, so this heading is what shows that
    // they carry the right unit.
    QVERIFY(pdf.text.contains(si ? QStringLiteral("value (MPa)") : QStringLiteral("value (psi)")));

    // At most one of these is filled. Which one decides further down how a place is read and
    // whether the exact solution is looked for.
    std::optional<RadialStresses> radial;
    std::optional<EccentricStresses> eccentric;
    std::vector<StressRow> rows;
    if (s.LoadType == ECCENTRIC) {
        eccentric = SolveEccentricStresses(s);
        QVERIFY(eccentric->available);
        rows = StressRows(*eccentric);
    } else {
        radial = SolveDesignStresses(s, SolveDistributions(s));
        rows = StressRows(*radial);
    }
    for (const StressRow& row : rows) {
        const QString name = QString::fromUtf8(row.symbol) + ' ' + QString::fromUtf8(row.name);
        const QStringList cells = pdf.Cells(name);
        // Value, place and face. The count is checked first because the cells are then taken by
        // index.
        QVERIFY2(cells.size() == 3, qPrintable(name + ": " + cells.join('|')));
        QVERIFY2(Near(Number(cells[0]), row.peak->value), qPrintable(name + ": " + cells[0]));
        if (eccentric) {
            // The place is written as "X, Y". value() gives an empty string for a missing half,
            // which Number turns into NaN and so into a failure.
            const QStringList xy = cells[1].split(QStringLiteral(", "));
            QVERIFY2(
                NearPlace(Number(xy.value(0)), row.peak->X, s.a) && NearPlace(Number(xy.value(1)), row.peak->Y, s.a),
                qPrintable(name + ": " + cells[1]));
        } else if (AtTheCentre(s, row.peak->r)) {
            // The centre is written with a word beside the 0, which Number could not read, so the
            // whole cell is compared.
            QCOMPARE(cells[1], QStringLiteral("0 (centre)"));
        } else {
            QVERIFY2(NearPlace(Number(cells[1]), row.peak->r, s.a), qPrintable(name + ": " + cells[1]));
        }
        QCOMPARE(cells[2], FaceText(row));
    }
    // Checked for the central load only; for other loads nothing is claimed about this phrase.
    if (radial && s.LoadType == CENTRAL) QVERIFY(pdf.text.contains(QStringLiteral("of the exact thin-plate solution")));
}

// sigma_max = 3 (3 + nu) q a^2 / (8 t^2) at the centre of a simply supported plate, and 3 q a^2 / (4 t^2)
// at a fixed edge (the upper face stretched there); either edge carries the whole load q pi a^2.
void DesignReportTest::solidPlateUnderPressureAsTheTextbookHasIt_data() {
    QTest::addColumn<EdgeCode>("edge");
    QTest::addColumn<double>("sigma");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("face");
    // These must match the radius, thickness and Poisson's ratio that TestPlate has by default,
    // since the test below sets none of them. They give 4950 psi for the simply supported plate
    // and -3000 psi for the fixed one.
    const double q = 10, a = 10, t = 0.5, nu = 0.3f;
    QTest::newRow("simply supported") << SIMPLE << 3 * (3 + nu) * q * a * a / (8 * t * t)
                                      << QStringLiteral("0 (centre)") << QStringLiteral("lower face in tension");
    // Negative because the stress is that of the lower face, which is compressed at a fixed edge
    // while the upper face is stretched.
    QTest::newRow("fixed") << FIXED << -3 * q * a * a / (4 * t * t) << QStringLiteral("10.00")
                           << QStringLiteral("upper face in tension");
}

void DesignReportTest::solidPlateUnderPressureAsTheTextbookHasIt() {
    QFETCH(EdgeCode, edge);
    QFETCH(double, sigma);
    QFETCH(QString, where);
    QFETCH(QString, face);
    const Written pdf(Solved({.type = SOLID, .outer = edge, .load = UNIFORM, .ro = 0, .value = 10}));
    const QStringList cells = pdf.Cells(QStringLiteral("σr radial bending"));
    QCOMPARE(cells.size(), 3);
    QVERIFY2(Near(Number(cells[0]), sigma), qPrintable(cells[0]));
    QCOMPARE(cells[1], where);
    QCOMPARE(cells[2], face);

    // Takes the three figures from the sentence on the balance of forces; they have to stand on
    // one line with exactly these words between them.
    const QRegularExpressionMatch balance =
        QRegularExpression(QStringLiteral("applied load (\\S+) lb, reactions (\\S+) lb, balance (\\S+) lb"))
            .match(pdf.text);
    QVERIFY(balance.hasMatch());
    // 10 psi over a circle of radius 10 in is about 3142 lb, and both the load and the reactions
    // must show it.
    const double load = 10 * std::numbers::pi * 100;
    QVERIFY(Near(Number(balance.captured(1)), load));
    QVERIFY(Near(Number(balance.captured(2)), load));
    // Compared as text, so the difference must also be written as a plain zero and not as a tiny
    // remainder.
    QCOMPARE(balance.captured(3), QStringLiteral("0.000"));
}

// Each row gives the design inputs, a material name, the phrases the report must contain and those
// it must not.
void DesignReportTest::designCheckOnlyWithDesignInputs_data() {
    QTest::addColumn<DesignInputs>("design");
    QTest::addColumn<QString>("material");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("absent");
    // The example plate's largest von Mises stress is 1265 psi, its deflection 0.00405 in of t/2 = 0.25 in.
    const QStringList anyCheck{QStringLiteral("Design check"), QStringLiteral("PASS"), QStringLiteral("FAIL"),
                               QStringLiteral("Thickness needed")};
    // With neither inputs nor a material the stresses are still reported, but no word of a check
    // may appear.
    QTest::newRow("none") << DesignInputs{} << QString() << QStringList{QStringLiteral("Stresses and design")}
                          << anyCheck;
    // The stress uses 1265 / 24000, about 5 % of its limit, and the deflection 0.00405 / 0.25,
    // about 2 %, so the stress governs. The weight appears because a density is given.
    QTest::newRow("passes") << DesignInputs{.strength = 36000, .safetyFactor = 1.5, .density = 0.284}
                            << QStringLiteral("Test steel")
                            << QStringList{QStringLiteral("Design check"),
                                           QStringLiteral("Test steel"),
                                           QStringLiteral("36000 / 1.500 = 24000 psi"),
                                           QStringLiteral("PASS: both within their limits, the stress governs."),
                                           QStringLiteral("Thickness needed: "),
                                           QStringLiteral("Weight: ")}
                            << QStringList{QStringLiteral("FAIL")};
    // 1265 psi is above the strength even before any safety factor. No density is given, so the
    // weight must be absent.
    QTest::newRow("fails on the stress") << DesignInputs{.strength = 1000} << QString()
                                         << QStringList{QStringLiteral("none chosen"),
                                                        QStringLiteral("FAIL: the stress exceeds its limit."),
                                                        QStringLiteral("t/2, the thin-plate limit: 0.2500 in")}
                                         << QStringList{QStringLiteral("PASS"), QStringLiteral("Weight: ")};
    // The plate is 20 in across, so the limit is 20 / 10000 = 0.002 in, which the deflection of
    // 0.00405 in exceeds while the stress stays within its own.
    QTest::newRow("fails on the deflection")
        << DesignInputs{.strength = 36000, .deflectionLimit = DeflectionLimit::DiameterRatio, .deflectionValue = 10000}
        << QString()
        << QStringList{QStringLiteral("the diameter / 10000: 0.002000 in"),
                       QStringLiteral("FAIL: the deflection exceeds its limit.")}
        << QStringList{QStringLiteral("PASS")};
    // The deflection is about 2.03 times its limit and the stress about 1.27 times the strength,
    // so the deflection governs.
    QTest::newRow("fails on both") << DesignInputs{.strength = 1000,
                                                   .deflectionLimit = DeflectionLimit::DiameterRatio,
                                                   .deflectionValue = 10000}
                                   << QString()
                                   << QStringList{QStringLiteral("FAIL: both limits exceeded, the deflection governs.")}
                                   << QStringList{QStringLiteral("PASS")};
    // A material name alone is enough to bring up the section, which then says why there is no
    // verdict.
    QTest::newRow("a material without a strength")
        << DesignInputs{} << QStringLiteral("Test steel")
        << QStringList{QStringLiteral("Design check"),
                       QStringLiteral("No check: no strength is given to check the design against.")}
        << QStringList{QStringLiteral("PASS"), QStringLiteral("FAIL")};
}

void DesignReportTest::designCheckOnlyWithDesignInputs() {
    QFETCH(DesignInputs, design);
    QFETCH(QString, material);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, absent);
    // The plate is solved before the design inputs are set, so every row checks the same solution.
    PlateState s = Solved({});
    s.design = design;
    const Written pdf(s, UnitSystem::InchPound, material);
    // Runs of blanks and line breaks become single blanks, so a phrase is found even where the
    // page wraps it.
    const QString text = pdf.text.simplified();
    for (const QString& words : shown) QVERIFY2(text.contains(words), qPrintable(words));
    for (const QString& words : absent) QVERIFY2(!text.contains(words), qPrintable(words));
}

// One row for each kind of load the tests use, since each adds its own lines and graphs to the
// length.
void DesignReportTest::fullestReportsKeepToThreePages_data() {
    QTest::addColumn<TestPlate>("plate");
    QTest::addColumn<UnitSystem>("units");
    QTest::newRow("line load") << TestPlate{} << UnitSystem::InchPound;
    QTest::newRow("uniform, SI") << kSIPlate << UnitSystem::SI;
    QTest::newRow("slope, with notes") << TestPlate{.inner = FIXED, .load = SLOPE, .value = 0.01f}
                                       << UnitSystem::InchPound;
    QTest::newRow("central pressure")
        << TestPlate{.type = SOLID, .outer = FIXED, .load = CENTRAL, .ro = 0.2f, .value = 1000}
        << UnitSystem::InchPound;
    QTest::newRow("eccentric pressure, fixed edge")
        << TestPlate{.type = SOLID, .outer = FIXED, .load = ECCENTRIC, .ro = 1, .p = 4} << UnitSystem::InchPound;
}

// With every section there can be: the design check with notes and a weight, read-outs and, for the
// central pressure, the exact solution beside the classical one; on Letter, the shorter page.
void DesignReportTest::fullestReportsKeepToThreePages() {
    QFETCH(TestPlate, plate);
    QFETCH(UnitSystem, units);
    PlateState s = Solved(plate);
    // A strength of 100 / 1.5 allows about 67, far below the 1265 psi of the line-load plate, so
    // that row reports a failed check as well as a weight.
    s.design = {.strength = 100, .safetyFactor = 1.5, .density = 0.284};
    std::vector<ResultPoint> readouts;
    // Halfway between the edges and at the outer edge: 7.5 and 10 for a plate from 5 to 10. The
    // eccentric report takes no read-outs.
    if (s.LoadType != ECCENTRIC)
        for (const float r : {s.b + 0.5f * (s.a - s.b), s.a}) readouts.push_back(EvaluateAtRadius(s, r));
    const Written pdf(s, units, QStringLiteral("Test steel"), readouts, QPageSize::Letter);
    const int pages = pdf.Pages();
    // The lower bound makes a page count of zero fail too.
    QVERIFY2(pages >= 1 && pages <= 3, qPrintable(QString::number(pages)));
    // Without these the page limit could be met by a report that had lost a section.
    for (const char* heading : {"Stresses and design", "Design check", "Assumptions", "Graphs"})
        QVERIFY2(pdf.text.contains(QString::fromLatin1(heading)), heading);
}

// A simply supported edge carries no moment: what the reactions' sums leave of it is the round-off of terms
// that cancel (1.4e-14 in-lb/in at the outer edge of this plate), which the report writes as 0, as the
// windows do; every other figure in the windows' four significant digits.
void DesignReportTest::roundOffIsWrittenAsZero() {
    const Written pdf(Solved({.inner = SIMPLE, .outer = SIMPLE, .load = UNIFORM, .ro = 5}));
    const QStringList inner = pdf.Cells(QStringLiteral("inner edge, r = 5.000 in")),
                      outer = pdf.Cells(QStringLiteral("outer edge, r = 10.00 in"));
    // Force per inch, moment per inch and total force of the edge: 2π · 5 · 32.30 is about 1015 lb
    // here, and 2π · 10 · 21.35 about 1342 lb at the outer edge.
    QCOMPARE(inner, (QStringList{QStringLiteral("32.30"), QStringLiteral("0.000"), QStringLiteral("1015")}));
    QCOMPARE(outer, (QStringList{QStringLiteral("21.35"), QStringLiteral("0.000"), QStringLiteral("1342")}));
    QCOMPARE(pdf.Cells(QStringLiteral("radial moment Mr")),
             (QStringList{QStringLiteral("0.000"), QStringLiteral("0.000"), QStringLiteral("in-lb/in")}));
    // Searches the whole text, so a remainder such as 1.4e-14 fails the test wherever it is
    // printed.
    QVERIFY2(!pdf.text.contains(QRegularExpression(QStringLiteral("e-1[0-9]"))), qPrintable(pdf.text));
}

// The class with Q_OBJECT is declared in a .cpp, so its moc output has to be included after it;
// without that the test slots would have no meta-object to be found through.
QTEST_MAIN(DesignReportTest)
#include "design_report_test.moc"
