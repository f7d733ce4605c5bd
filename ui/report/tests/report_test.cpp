// The report as a user reads it: the PDF's text, extracted with pdftotext, holds the inputs and the
// engine's results; the figures agree with statics; the pages are A4 or Letter by the locale, vector
// with text as text; the messages are those Calculate showed.

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <numbers>

#include "engine/classical/distributions.h"
#include "engine/exact/exact_eccentric.h"
#include "engine/check/independent_check.h"
#include "testing/test_plates.h"
#include "model/input_model.h"
#include "model/unit_switch.h"
#include "orbex_version.h"
#include "ui/report/plate_report.h"
#include "ui/report/report.h"
#include "ui/report/tests/pdf_text.h"

using namespace orbex;
using orbex::testing::Solved;
using orbex::testing::TestPlate;

Q_DECLARE_METATYPE(orbex::testing::TestPlate)
Q_DECLARE_METATYPE(orbex::EdgeCode)

namespace {

using orbex::testing::PdfPages;
using orbex::testing::PdfText;
using orbex::testing::Poppler;

// The numbers of the line that starts with label (after blanks), in order.
QList<double> NumbersOfLine(const QString& text, const QString& label) {
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (!line.trimmed().startsWith(label)) continue;
        QList<double> numbers;
        for (const QString& word : line.trimmed().mid(label.size()).split(QRegularExpression(QStringLiteral("\\s+")))) {
            bool ok = false;
            const double v = word.toDouble(&ok);
            if (ok) numbers << v;
        }
        return numbers;
    }
    return {};
}

// Five significant digits, as the report writes them.
// Within the four significant digits the report shows.
bool Near(double shown, double value) { return std::fabs(shown - value) <= 5e-4 * std::fabs(value) + 1e-300; }

QString Collapsed(QString text) {
    return text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
}

struct Written {
    explicit Written(const Report& report, QPageSize::PageSizeId size = QPageSize::A4)
        : path(dir.filePath(QStringLiteral("report.pdf"))) {
        const auto error = WriteReportPdf(path, report, size);
        if (error) qFatal("%s", qPrintable(*error));
        text = PdfText(path);
    }
    QTemporaryDir dir;
    QString path;
    QString text;
};

ReportSource Source() {
    ReportSource source;
    source.plateFile = QStringLiteral("bracket.orbex");
    source.made = QDateTime(QDate(2026, 12, 24), QTime(9, 30));
    return source;
}

}  // namespace

class ReportTest : public QObject {
    Q_OBJECT
private slots:
    void holdsTheInputsAndTheEngineResults();
    void edgeForcesBalanceTheLoad_data();
    void edgeForcesBalanceTheLoad();
    void pagesFollowTheLocale_data();
    void pagesFollowTheLocale();
    void everyLoadFitsOneToThreeVectorPages_data();
    void everyLoadFitsOneToThreeVectorPages();
    void messagesAreThoseCalculateShowed();
    void meshReportSetsTheExactFiguresBesideTheClassical();
    void meshReportSaysWhenTheExactSolutionDoesNotApply();
    void centralReportSetsTheExactSolutionBesideTheClassical_data();
    void centralReportSetsTheExactSolutionBesideTheClassical();
    void longTablesGoOnOnTheNextPage();
    void emptySectionsAreLeftOut();
    void anSIReportNamesTheUnitsOfThePlate();
};

void ReportTest::holdsTheInputsAndTheEngineResults() {
    const PlateState s = Solved({});
    const RadialResults results = SolveDistributions(s);
    PlateState copy = s;
    const ResultPoint at = EvaluateAtRadius(copy, 7.5f);
    const Written pdf(RadialReport(s, results, Source(), {at}));
    const QString& text = pdf.text;

    QVERIFY(text.contains(QStringLiteral("Orbex Plate Report")));
    QVERIFY(text.contains(QStringLiteral("Orbex %1").arg(QString::fromLatin1(kVersion))));
    QVERIFY(text.contains(QStringLiteral("Plate file: bracket.orbex")));
    QVERIFY(text.contains(QStringLiteral("2026-12-24 09:30")));
    for (const char* input : {"a 10.0 in", "b 5.0 in", "t 0.5 in", "E 3.0e+7 psi", "ν 0.3", "ro 7.5 in", "w 10.0 lb/in",
                              "inner edge Free", "outer edge Simple", "case a"})
        QVERIFY2(Collapsed(text).contains(QString::fromUtf8(input)), input);
    // D = E t^3 / (12 (1 - nu^2)) by hand: 30e6 * 0.125 / (12 * 0.91), with nu as the float 0.3 is.
    const double nu = 0.3f;
    QVERIFY(Near(NumbersOfLine(text, QStringLiteral("D ")).value(0), 30e6 * 0.125 / (12 * (1 - nu * nu))));

    // The extremes lie on the plate where the table puts them, and no sample goes beyond them.
    const struct {
        const char* row;
        double ResultPoint::*value;
    } rows[] = {{"Deflection y", &ResultPoint::y},
                {"Slope θ", &ResultPoint::theta},
                {"Radial Bending Moment Mr", &ResultPoint::Mr},
                {"Tangential Bending Moment Mt", &ResultPoint::Mt},
                {"Shear Force Q", &ResultPoint::Q}};
    PlateState sampled = s;
    const SampleSet samples = SampleGrid(sampled);
    for (const auto& row : rows) {
        const QList<double> shown = NumbersOfLine(text, QString::fromUtf8(row.row));
        QVERIFY2(shown.size() == 4, row.row);
        double scale = 0;
        for (const ResultPoint& p : samples) scale = std::max(scale, std::fabs(p.*row.value));
        const double digits = 1e-3 * scale;  // four significant digits of the largest
        for (const ResultPoint& p : samples)
            QVERIFY2(p.*row.value <= shown[0] + digits && p.*row.value >= shown[2] - digits, row.row);
        for (const auto& [value, r] : {std::pair{shown[0], shown[1]}, std::pair{shown[2], shown[3]}}) {
            // Inside or just outside the load circle, where the closed forms jump.
            PlateState at = s;
            const double inside = EvaluateAtRadius(at, static_cast<float>(r)).*row.value;
            const double outside = EvaluateFromOutside(at, static_cast<float>(r)).*row.value;
            QVERIFY2(std::min(std::fabs(inside - value), std::fabs(outside - value)) <= digits,
                     qPrintable(QStringLiteral("%1: %2 at r = %3").arg(row.row).arg(value).arg(r)));
        }
    }
    // The read-out at the cursor.
    const QList<double> readout =
        NumbersOfLine(text.mid(text.indexOf(QStringLiteral("Read-out"))), QStringLiteral("7.500"));
    QCOMPARE(readout.size(), 5);
    QVERIFY(Near(readout[0], at.y) && Near(readout[2], at.Mr) && Near(readout[3], at.Mt));
}

void ReportTest::edgeForcesBalanceTheLoad_data() {
    QTest::addColumn<TestPlate>("plate");
    QTest::addColumn<double>("load");  // the total load, lb, by hand
    const double pi = std::numbers::pi;
    QTest::newRow("line load, free inside") << TestPlate{} << 2 * pi * 7.5 * 10;
    QTest::newRow("uniform pressure from ro")
        << TestPlate{.load = UNIFORM, .ro = 6, .value = 2} << pi * (10 * 10 - 6 * 6) * 2;
    QTest::newRow("linear pressure from b") << TestPlate{.load = LINEAR, .ro = 5, .value = 3}
                                            // q (r - b)/(a - b) over the ring: 2 pi q/(a - b) (a^3/3 - b a^2/2 + b^3/6)
                                            << 2 * pi * 3 / 5 * (1000.0 / 3 - 5 * 100.0 / 2 + 125.0 / 6);
    QTest::newRow("solid plate, uniform pressure")
        << TestPlate{.type = SOLID, .outer = FIXED, .load = UNIFORM, .ro = 0.001f, .value = 4}
        << pi * (10 * 10 - 0.001 * 0.001) * 4;
}

// The shear at the edges carries the whole load: the inner edge's force plus the load equals the outer's.
void ReportTest::edgeForcesBalanceTheLoad() {
    QFETCH(TestPlate, plate);
    QFETCH(double, load);
    const PlateState s = Solved(plate);
    const Written pdf(RadialReport(s, SolveDistributions(s), Source()));
    const QList<double> forces = NumbersOfLine(pdf.text, QStringLiteral("edge force 2π r Q"));
    QCOMPARE(forces.size(), 2);
    QVERIFY2(std::fabs(forces[1] - forces[0] + load) <= 1e-3 * load,  // four significant digits each
             qPrintable(QStringLiteral("inner %1, outer %2, load %3").arg(forces[0]).arg(forces[1]).arg(load)));
}

void ReportTest::pagesFollowTheLocale_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("letter");
    QTest::newRow("United States") << "en_US" << true;
    QTest::newRow("Canada, French") << "fr_CA" << true;
    QTest::newRow("Mexico") << "es_MX" << true;
    QTest::newRow("Philippines") << "fil_PH" << true;
    QTest::newRow("United Kingdom") << "en_GB" << false;
    QTest::newRow("Germany") << "de_DE" << false;
    QTest::newRow("Japan") << "ja_JP" << false;
    QTest::newRow("C") << "C" << false;
}

void ReportTest::pagesFollowTheLocale() {
    QFETCH(QString, locale);
    QFETCH(bool, letter);
    const QPageSize::PageSizeId size = LocalePageSize(QLocale(locale));
    QCOMPARE(size, letter ? QPageSize::Letter : QPageSize::A4);
    if (locale != QLatin1String("en_US") && locale != QLatin1String("de_DE")) return;
    const PlateState s = Solved({});
    const Written pdf(RadialReport(s, SolveDistributions(s), Source()), size);
    QVERIFY(Poppler("pdfinfo", {pdf.path})
                .contains(letter ? QStringLiteral("612 x 792 pts (letter)") : QStringLiteral("595 x 842 pts (A4)")));
}

void ReportTest::everyLoadFitsOneToThreeVectorPages_data() {
    QTest::addColumn<TestPlate>("plate");
    QTest::newRow("line load") << TestPlate{};
    QTest::newRow("linear, guided inside, fixed outside")
        << TestPlate{.inner = GUIDED, .outer = FIXED, .load = LINEAR, .ro = 6};
    QTest::newRow("line moment") << TestPlate{.inner = SIMPLE, .load = LINEMOMENT, .value = 100};
    QTest::newRow("deformation") << TestPlate{.inner = FIXED, .outer = FIXED, .load = DEFORMATION, .value = 0.01f};
    QTest::newRow("central pressure") << TestPlate{.type = SOLID, .load = CENTRAL, .ro = 0.1f, .value = 100};
    QTest::newRow("eccentric pressure") << TestPlate{.type = SOLID, .load = ECCENTRIC, .ro = 1, .p = 5};
}

void ReportTest::everyLoadFitsOneToThreeVectorPages() {
    QFETCH(TestPlate, plate);
    const PlateState s = Solved(plate);
    const Report report = s.LoadType == ECCENTRIC ? MeshReport(s, SolveMesh(s), MeshView{}, Source())
                                                  : RadialReport(s, SolveDistributions(s), Source());
    const Written pdf(report, QPageSize::Letter);
    const int pages = PdfPages(pdf.path);
    QVERIFY2(pages >= 1 && pages <= 3, qPrintable(QString::number(pages)));
    // Lines and text only: no picture of the page anywhere, and the fonts are in the file.
    const QStringList images = Poppler("pdfimages", {"-list", pdf.path}).trimmed().split(QLatin1Char('\n'));
    QCOMPARE(images.size(), 2);  // the two heading lines and no image
    QVERIFY(Poppler("pdffonts", {pdf.path}).contains(QStringLiteral(" yes ")));
    QVERIFY(pdf.text.contains(QStringLiteral("Assumptions")));
    QVERIFY(pdf.text.contains(QStringLiteral("page %1 of %1").arg(pages)));
}

// The fixed-edge caution comes from Calculate and the deflection warning from the window: the report
// lists them as Calculate's log has them, read here from the model itself.
void ReportTest::messagesAreThoseCalculateShowed() {
    PlateState s;
    s.PlateType = ANNULAR;
    s.InnerEdge = FREE;
    s.OuterEdge = FIXED;
    s.LoadType = UNIFORM;
    InputTexts texts;
    texts.txtOD = "10";
    texts.txtID = "5";
    texts.txtThick = "1";  // above (a - b)/6 with b > a/4: the caution
    texts.txtro = "5";
    texts.txtLoad = "40000";  // enough to bend it beyond half its thickness
    MessageLog log;
    const CalcResult calc = Calculate(s, texts, log);
    QVERIFY(calc.radial);
    QVERIFY(calc.radial->deflectionWarningDue);
    log.Show(MessageLevel::Warning, kMaxDeflectionWarning);  // the window shows it as it opens

    const std::vector<MessageLog::Entry> messages =
        RadialMessages(s, *calc.radial, CheckIndependently(s, *calc.radial), UnitSystem::InchPound);
    QCOMPARE(messages, log.entries);
    ReportSource source = Source();
    source.messages = messages;
    const Written pdf(RadialReport(s, *calc.radial, source));
    const QString text = Collapsed(pdf.text);
    for (const MessageLog::Entry& e : log.entries)
        QVERIFY2(text.contains(Collapsed(QStringLiteral("Warning: ") + QString::fromStdString(e.text))),
                 e.text.c_str());
}

void ReportTest::meshReportSetsTheExactFiguresBesideTheClassical() {
    const PlateState s = Solved({.type = SOLID, .outer = FIXED, .load = ECCENTRIC, .ro = 1, .p = 5});
    const MeshResults mesh = SolveMesh(s);
    const ExactMeshResults exact = SolveExactMesh(s);  // solved again, apart from the mesh's own
    QVERIFY(exact.available);
    MeshView view;
    view.SelPoint = 19;
    const Written pdf(MeshReport(s, mesh, view, Source()));
    const QString& text = pdf.text;

    QVERIFY(Near(NumbersOfLine(text, QStringLiteral("ymax")).value(0), mesh.mesh.DeflMax));
    QVERIFY(Near(NumbersOfLine(text, QStringLiteral("Mn")).value(0), mesh.mesh.Mn));
    QVERIFY(Near(NumbersOfLine(text, QStringLiteral("R")).value(0), mesh.mesh.Mesh[19].R));
    const QList<double> largest = NumbersOfLine(text, QStringLiteral("largest deflection ymax (in)"));
    QVERIFY(largest.size() >= 4);
    QVERIFY(Near(largest[0], mesh.mesh.DeflMax) && Near(largest[1], exact.largestDeflection.Defl));
    // Classical against exact, in percent, from the two figures.
    const double percent = (mesh.mesh.DeflMax / exact.largestDeflection.Defl - 1) * 100;
    QVERIFY(std::fabs(largest[2] - percent) < 0.051);
    QVERIFY(Near(largest[3], exact.largestDeflection.X));
    // The classical edge moment is less than 95 % of the exact one: marked.
    QVERIFY(mesh.mesh.Mn / exact.edgePoint.Mr < 0.95);
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("edge moment nearest the load Mn.*understates"))));
    const QList<double> edge = NumbersOfLine(text, QStringLiteral("edge moment nearest the load Mn"));
    QVERIFY(edge.size() >= 3 && Near(edge[1], exact.edgePoint.Mr));
    QVERIFY(!text.contains(QRegularExpression(QStringLiteral("largest deflection ymax.*understates"))));
    // The fixed edge's most negative moment is the edge point nearest the load, (a, 0).
    const QList<double> m2 = NumbersOfLine(text, QStringLiteral("most negative moment M2 (in-lb/in)"));
    QVERIFY(m2.size() >= 3 && Near(m2[0], exact.edgePoint.Mr) && Near(m2[1], 10) && m2[2] == 0);
}

void ReportTest::meshReportSaysWhenTheExactSolutionDoesNotApply() {
    // p + ro/2 = 9.5 passes the input check; p + ro = 10.5 puts part of the circle beyond the edge.
    const PlateState s = Solved({.type = SOLID, .load = ECCENTRIC, .ro = 2, .p = 8.5f});
    const Written pdf(MeshReport(s, SolveMesh(s), MeshView{}, Source()));
    QVERIFY(pdf.text.contains(QStringLiteral("exact: not available — the loaded circle crosses the edge")));
    QVERIFY(!pdf.text.contains(QStringLiteral("largest moment M1")));
}

void ReportTest::centralReportSetsTheExactSolutionBesideTheClassical_data() {
    QTest::addColumn<EdgeCode>("edge");
    QTest::addColumn<float>("ro");
    QTest::addColumn<bool>("momentUnderstated");  // the classical r'o takes the moment under a small circle down
    QTest::newRow("fixed, ro < t/2") << FIXED << 0.1f << true;
    QTest::newRow("simple, ro = 2 t") << SIMPLE << 1.0f << false;
}

// Against the textbook solution of a solid plate under q on r <= c (by the plate equation, continuous at c):
//   fixed:  y(0) = -q c^2 (4a^2 - 3c^2 + 4c^2 ln(c/a)) / (64 D),
//           Mr(r) = q (c^2 (1+nu)/4 ln(a/c) + c^4 (1+nu)/(16 a^2) - (3+nu) r^2/16) inside the circle;
//   simple: y(0) = -q c^2 ((12+4nu) a^2 - (7+3nu) c^2 + 4 (1+nu) c^2 ln(c/a)) / (64 D (1+nu)),
//           Mr(r) = q (c^2 (1+nu)/4 ln(a/c) + c^2/4 - c^4 (1-nu)/(16 a^2) - (3+nu) r^2/16).
void ReportTest::centralReportSetsTheExactSolutionBesideTheClassical() {
    QFETCH(EdgeCode, edge);
    QFETCH(float, ro);
    QFETCH(bool, momentUnderstated);
    const PlateState s = Solved({.type = SOLID, .outer = edge, .load = CENTRAL, .ro = ro, .value = 100});
    const RadialResults results = SolveDistributions(s);
    PlateState copy = s;
    const ResultPoint at = EvaluateAtRadius(copy, ro / 2);
    const Written pdf(RadialReport(s, results, Source(), {at}));
    const QString& text = pdf.text;

    const double q = 100, c = ro, a = 10, nu = s.nu, d = 30e6 * 0.125 / (12 * (1 - nu * nu)), r = ro / 2;
    const double y0 =
        edge == FIXED
            ? -q * c * c * (4 * a * a - 3 * c * c + 4 * c * c * std::log(c / a)) / (64 * d)
            : -q * c * c * ((12 + 4 * nu) * a * a - (7 + 3 * nu) * c * c + 4 * (1 + nu) * c * c * std::log(c / a)) /
                  (64 * d * (1 + nu));
    const auto Mr = [&](double r) {
        const double common = c * c * (1 + nu) / 4 * std::log(a / c) - (3 + nu) * r * r / 16;
        return q * (edge == FIXED ? common + std::pow(c, 4) * (1 + nu) / (16 * a * a)
                                  : common + c * c / 4 - std::pow(c, 4) * (1 - nu) / (16 * a * a));
    };

    // classical, at r, exact, at r, difference: both largest at the centre.
    const QList<double> deflection = NumbersOfLine(text, QStringLiteral("largest deflection y (in)"));
    const QList<double> moment = NumbersOfLine(text, QStringLiteral("largest moment, Mr or Mt (in-lb/in)"));
    QCOMPARE(deflection.size(), 5);
    QCOMPARE(moment.size(), 5);
    QVERIFY2(Near(deflection[2], y0), qPrintable(QStringLiteral("%1 against %2").arg(deflection[2]).arg(y0)));
    QVERIFY2(Near(moment[2], Mr(0)), qPrintable(QStringLiteral("%1 against %2").arg(moment[2]).arg(Mr(0))));
    QVERIFY(Near(deflection[0], LargestMagnitude(results.trueExtremes.y).value));
    QVERIFY(Near(moment[0], LargestMoment(results.trueExtremes).value));
    for (const QList<double>& row : {deflection, moment}) {
        QCOMPARE(row[1], 0.0);
        QCOMPARE(row[3], 0.0);
        QVERIFY(std::fabs(row[4] - (row[0] / row[2] - 1) * 100) < 0.011);  // from two figures of five digits
    }
    QCOMPARE(text.contains(QRegularExpression(QStringLiteral("largest moment, Mr or Mt.*understates"))),
             momentUnderstated);
    QVERIFY(!text.contains(QRegularExpression(QStringLiteral("largest deflection y.*understates"))));
    QCOMPARE(text.contains(QStringLiteral("spread the load over r'o")), momentUnderstated);

    // The read-out: the classical lines, then the exact solution at the same radius.
    const QString readouts = text.mid(text.indexOf(QStringLiteral("Read-out")));
    const int exactAt = readouts.indexOf(QStringLiteral("The exact thin-plate solution at the same radii"));
    QVERIFY(exactAt > 0);
    const QList<double> classical = NumbersOfLine(readouts.left(exactAt), ReportNumber(r));
    const QList<double> exact = NumbersOfLine(readouts.mid(exactAt), ReportNumber(r));
    QCOMPARE(classical.size(), 5);
    QCOMPARE(exact.size(), 5);
    QVERIFY(Near(classical[2], at.Mr));
    QVERIFY2(Near(exact[2], Mr(r)), qPrintable(QStringLiteral("%1 against %2").arg(exact[2]).arg(Mr(r))));
    QVERIFY(Near(exact[4], -q * r / 2));  // statics inside the circle

    // The centre's edge values are the centre's: the largest deflection and moment, not 0.
    const QList<double> centre = NumbersOfLine(text, QStringLiteral("deflection y"));
    QVERIFY(centre.size() >= 2 && Near(centre[0], deflection[0]) && centre[1] == 0);
    QVERIFY(Near(NumbersOfLine(text, QStringLiteral("radial moment Mr")).value(0), moment[0]));
}

void ReportTest::longTablesGoOnOnTheNextPage() {
    const PlateState s = Solved({});
    const RadialResults results = SolveDistributions(s);
    std::vector<ResultPoint> readouts;
    PlateState copy = s;
    for (int i = 0; i <= 80; ++i) readouts.push_back(EvaluateAtRadius(copy, 5 + i / 16.0f));
    const Written pdf(RadialReport(s, results, Source(), readouts));
    QVERIFY(PdfPages(pdf.path) >= 3);
    const QString readoutPart = pdf.text.mid(pdf.text.indexOf(QStringLiteral("Read-out")));
    for (int i = 0; i <= 80; i += 8)
        QVERIFY2(!NumbersOfLine(readoutPart, ReportNumber(5 + i / 16.0)).isEmpty(), qPrintable(QString::number(i)));
    // The header again on the next page.
    QVERIFY(readoutPart.count(QRegularExpression(QStringLiteral("(^|\\n)\\s*r \\(in\\)\\s+y \\(in\\)"))) >= 2);
}

void ReportTest::emptySectionsAreLeftOut() {
    Report report;
    report.title = QStringLiteral("Title");
    ReportBlock text;
    text.text = QStringLiteral("Something to show");
    report.sections = {{QStringLiteral("Stresses and design check"), {}}, {QStringLiteral("Shown"), {text}}};
    const Written pdf(report);
    QVERIFY(!pdf.text.contains(QStringLiteral("Stresses")));
    QVERIFY(pdf.text.contains(QStringLiteral("Shown")) && pdf.text.contains(QStringLiteral("Something to show")));
}

// The example plate and an eccentric one typed in SI: every unit the report, the clipboard, the header and
// the graphs name is the SI one, and no table cell keeps an inch-pound unit.
void ReportTest::anSIReportNamesTheUnitsOfThePlate() {
    const auto solve = [](PlateCode type, LoadCode load, InputTexts texts) {
        PlateState s;
        s.PlateType = type;
        s.InnerEdge = FREE;
        s.OuterEdge = SIMPLE;
        s.LoadType = load;
        MessageLog log;
        const CalcResult calc = Calculate(s, texts, log, UnitSystem::SI);
        if (calc.outcome == CalcOutcome::Rejected) qFatal("the SI plate was rejected");
        return std::pair{s, calc};
    };
    InputTexts texts = StartTexts(UnitSystem::SI);
    texts.txtOD = "254", texts.txtID = "127", texts.txtThick = "12.7", texts.txtro = "190.5";
    texts.txtLoad = "1.7512684";
    const auto [s, calc] = solve(ANNULAR, LINELOAD, texts);
    texts.txtro = "25.4", texts.txtLoad = "0.069", texts.txtpVal = "127";
    const auto [e, eccentric] = solve(SOLID, ECCENTRIC, texts);

    const QString line = QStringLiteral(
        "Annular plate, case a (inner edge free, outer edge simple): a = 254.0 mm, b = 127.0 mm, t = 12.7 mm; "
        "line load w = 1.7512684 N/mm at ro = 190.5 mm");
    QCOMPARE(PlateLine(s, UnitSystem::SI), line);
    QCOMPARE(PlateHeader(s, UnitSystem::SI),
             QStringLiteral("Annular, case a, inner free, outer simple; a = 254.0, b = 127.0, t = 12.7 mm; "
                            "w = 1.7512684 N/mm at ro = 190.5 mm"));
    const PlotPlan plot = QuantityPlot(s, *calc.radial, 2, UnitSystem::SI);
    QCOMPARE(plot.xTitle, QStringLiteral("r (mm)"));
    QCOMPARE(plot.yTitle, QStringLiteral("Radial Bending Moment Mr (N\u00b7mm/mm)"));
    QVERIFY(RadialClipboard(s, *calc.radial, calc.radial->samples[0], UnitSystem::SI)
                .startsWith(line + QStringLiteral("\n\tr (mm)\ty (mm)")));
    QVERIFY(MeshClipboard(e, *eccentric.mesh, 20, UnitSystem::SI).contains(QStringLiteral("\nR\t63.5\tmm\n")));

    ReportSource source = Source();
    source.units = UnitSystem::SI;
    static const QRegularExpression inchPound(QStringLiteral("(^|[ (])(in|psi|lb|lb/in|in-lb/in|lb-in)($|[ ),;.])"));
    QStringList cells;
    for (const Report& report : {RadialReport(s, *calc.radial, source, {calc.radial->samples[40]}),
                                 MeshReport(e, *eccentric.mesh, MeshView{}, source)}) {
        cells << report.subtitle << report.facts << report.footer;
        for (const ReportSection& section : report.sections)
            for (const ReportBlock& block : section.blocks)
                if (block.table)
                    for (const QStringList& row : block.table->rows) cells << row;
    }
    for (const QString& cell : cells) QVERIFY2(!inchPound.match(cell).hasMatch(), qPrintable(cell));
    for (const char* unit : {"254.0 mm", "2.0684272e+5 MPa", "at r (mm)", "N\u00b7mm/mm", "N/mm", "rad",
                             "largest moment M1 (N\u00b7mm/mm)", " mm, Y = "})
        QVERIFY2(std::any_of(cells.begin(), cells.end(),
                             [&](const QString& c) { return c.contains(QString::fromUtf8(unit)); }),
                 unit);
    QVERIFY(cells.contains(QStringLiteral("N")));  // the edge force 2 pi r Q
    QVERIFY(std::any_of(cells.begin(), cells.end(),
                        [](const QString& c) { return c.endsWith(QStringLiteral(" N\u00b7mm")); }));  // D

    // The PDF carries the units as text, the middle dot included.
    const Written pdf(RadialReport(s, *calc.radial, source));
    QVERIFY(Collapsed(pdf.text).contains(QStringLiteral("a = 254.0 mm")));
    QVERIFY(pdf.text.contains(QStringLiteral("N\u00b7mm/mm")));
}

QTEST_MAIN(ReportTest)
#include "report_test.moc"
