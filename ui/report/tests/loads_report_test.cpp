// The report of several loads on one plate: every load in the plate line and the input table, the edge values
// of their sum, and what each load adds to the sum's governing values, each against the load solved alone.

#include <QtTest>

#include <cmath>
#include <vector>

#include "engine/classical/distributions.h"
#include "model/input_model.h"
#include "ui/report/plate_report.h"

using namespace orbex;

namespace {

// a = 10, b = 5, t = 0.5, inner edge free, outer simple: the results window tests' plate.
struct LoadedCase {
    LoadTexts first;
    std::vector<LoadTexts> further;
};
const LoadedCase kThreeLoads{{LINELOAD, "7.5", "10", ""}, {{UNIFORM, "6", "2", ""}, {LINEMOMENT, "8", "-20", ""}}};

struct Calculated {
    PlateState s{};
    CalcResult result;
};

Calculated Calc(const LoadTexts& first, const std::vector<LoadTexts>& further = {}) {
    Calculated c;
    c.s.PlateType = ANNULAR, c.s.InnerEdge = FREE, c.s.OuterEdge = SIMPLE, c.s.LoadType = first.kind;
    InputTexts texts;
    texts.txtOD = "10", texts.txtID = "5", texts.txtThick = "0.5";
    texts.txtro = first.ro, texts.txtLoad = first.value, texts.txtpVal = first.p;
    texts.furtherLoads = further;
    MessageLog log;
    c.result = Calculate(c.s, texts, log);
    if (c.result.outcome != CalcOutcome::OpenResults) qFatal("not solved: %s", log.entries.at(0).text.c_str());
    return c;
}

const ReportSection* Section(const Report& report, const QString& title) {
    for (const ReportSection& section : report.sections)
        if (section.title == title) return &section;
    return nullptr;
}

const QStringList* RowOf(const ReportTable& t, const QString& first) {
    for (const QStringList& row : t.rows)
        if (!row.isEmpty() && row[0] == first) return &row;
    return nullptr;
}

double Number(const QString& cell) {
    bool ok = false;
    const double v = cell.section(QLatin1Char(' '), 0, 0).toDouble(&ok);
    if (!ok) qFatal("no number in \"%s\"", qPrintable(cell));
    return v;
}

// Within the four digits the report writes, of the largest figure of the row.
bool Near(double shown, double value, double scale) { return std::fabs(shown - value) <= 6e-4 * scale; }

}  // namespace

class LoadsReportTest : public QObject {
    Q_OBJECT
private slots:
    void namesEveryLoad();
    void theMeshReportNamesEveryLoad();
    void edgeValuesAreTheSum();
    void contributionsAreEachLoadOnItsOwn();
};

void LoadsReportTest::namesEveryLoad() {
    const Calculated c = Calc(kThreeLoads.first, kThreeLoads.further);
    const Report report = RadialReport(c.s, *c.result.radial, {});
    QCOMPARE(report.subtitle,
             QStringLiteral("Annular plate, case a (inner edge free, outer edge simple): a = 10.0 in, b = 5.0 in, t = "
                            "0.5 in; line load w = 10.0 lb/in at ro = 7.5 in + uniform pressure q = 2.0 psi from ro = "
                            "6.0 in + line moment Mo = -20.0 in-lb/in at ro = 8.0 in"));
    QCOMPARE(
        PlateHeader(c.s, UnitSystem::InchPound, LoadsOf(*c.result.radial)),
        QStringLiteral("Annular, case a, inner free, outer simple; a = 10.0, b = 5.0, t = 0.5 in; w = 10.0 lb/in "
                       "at ro = 7.5 in + q = 2.0 psi uniform from ro = 6.0 in + Mo = -20.0 in-lb/in at ro = 8.0 in"));
    const ReportTable& inputs = *Section(report, QStringLiteral("Plate"))->blocks[0].table;
    QCOMPARE(*RowOf(inputs, QStringLiteral("load 2")),
             (QStringList{"load 2", "Uniformly Distributed Pressure", "q = 2.0 psi uniform from ro = 6.0 in"}));
    QVERIFY(RowOf(inputs, QStringLiteral("load 3")));
    // One load row per load, not the one-load rows of the first.
    QVERIFY(!RowOf(inputs, QStringLiteral("load")) && !RowOf(inputs, QStringLiteral("ro")));

    // A temperature difference brings its alpha.
    Calculated thermal;
    thermal.s.PlateType = ANNULAR, thermal.s.InnerEdge = FREE, thermal.s.OuterEdge = SIMPLE;
    thermal.s.LoadType = LINELOAD;
    InputTexts texts;
    texts.txtOD = "10", texts.txtID = "5", texts.txtThick = "0.5", texts.txtro = "7.5", texts.txtLoad = "10";
    texts.furtherLoads = {{THERMAL, "", "20", ""}};
    texts.txtAlpha = "6.5e-6";
    MessageLog log;
    thermal.result = Calculate(thermal.s, texts, log);
    QCOMPARE(thermal.result.outcome, CalcOutcome::OpenResults);
    const Report withThermal = RadialReport(thermal.s, *thermal.result.radial, {});
    QVERIFY(
        withThermal.subtitle.endsWith(QStringLiteral(" + temperature difference ΔT = 20.0 °F through the thickness")));
    const ReportTable& thermalInputs = *Section(withThermal, QStringLiteral("Plate"))->blocks[0].table;
    QCOMPARE(*RowOf(thermalInputs, QStringLiteral("α")),
             (QStringList{"α", "6.5e-6 1/°F", "coefficient of thermal expansion"}));
}

// The off-centre pressure among other loads: the mesh report names them all, in the order the plate lists them.
void LoadsReportTest::theMeshReportNamesEveryLoad() {
    PlateState s{};
    s.PlateType = SOLID, s.InnerEdge = FREE, s.OuterEdge = FIXED, s.LoadType = UNIFORM;
    InputTexts texts;
    texts.txtOD = "10", texts.txtThick = "0.5", texts.txtro = "0", texts.txtLoad = "2";
    texts.furtherLoads = {{ECCENTRIC, "1", "50", "3"}};
    MessageLog log;
    const CalcResult result = Calculate(s, texts, log);
    QCOMPARE(result.outcome, CalcOutcome::OpenDisplay);
    const Report report = MeshReport(s, *result.mesh, {}, {});
    QVERIFY2(
        report.subtitle.endsWith(QStringLiteral("; uniform pressure q = 2.0 psi from ro = 0.0 in + pressure q = 50.0 "
                                                "psi within ro = 1.0 in at p = 3.0 in")),
        qPrintable(report.subtitle));
    const ReportTable& inputs = *Section(report, QStringLiteral("Plate"))->blocks[0].table;
    QCOMPARE(RowOf(inputs, QStringLiteral("load 2"))->at(1), QStringLiteral("Eccentrically Applied Pressure"));
}

// The inner edge's values of the sum are each load's own inner-edge values added up.
void LoadsReportTest::edgeValuesAreTheSum() {
    const Calculated c = Calc(kThreeLoads.first, kThreeLoads.further);
    std::vector<Calculated> alone{Calc(kThreeLoads.first)};
    for (const LoadTexts& load : kThreeLoads.further) alone.push_back(Calc(load));
    const Report report = RadialReport(c.s, *c.result.radial, {});
    const ReportTable& edges = *Section(report, QStringLiteral("Edge values"))->blocks[0].table;
    const struct {
        const char* row;
        double EdgeValues::*value;
    } rows[] = {{"deflection y", &EdgeValues::yb},
                {"slope θ", &EdgeValues::thetab},
                {"radial moment Mr", &EdgeValues::Mrb},
                {"shear force Q", &EdgeValues::Qb}};
    for (const auto& row : rows) {
        double sum = 0, scale = 0;
        for (const Calculated& one : alone) {
            sum += one.s.edge.*row.value;
            scale = std::max(scale, std::fabs(one.s.edge.*row.value));
        }
        const QStringList* shown = RowOf(edges, QString::fromUtf8(row.row));
        QVERIFY2(shown, row.row);
        QVERIFY2(Near(Number((*shown)[1]), sum, std::max(scale, std::fabs(sum))),
                 qPrintable(QStringLiteral("%1: %2, the loads alone sum to %3").arg(row.row, (*shown)[1]).arg(sum)));
    }
}

// Where the sum takes its governing value, each load's cell is that load solved alone at the same radius, and its
// share that value over the sum.
void LoadsReportTest::contributionsAreEachLoadOnItsOwn() {
    const Calculated c = Calc(kThreeLoads.first, kThreeLoads.further);
    std::vector<Calculated> alone{Calc(kThreeLoads.first)};
    for (const LoadTexts& load : kThreeLoads.further) alone.push_back(Calc(load));
    const Report report = RadialReport(c.s, *c.result.radial, {});
    const ReportSection* section = Section(report, QStringLiteral("Contributions of the loads"));
    QVERIFY(section);
    const ReportTable& t = *section->blocks[0].table;
    QCOMPARE(t.rows[0].mid(3), (QStringList{"load 1", "load 2", "load 3"}));
    QCOMPARE(t.rows.size(), 1 + 5 + 2 + 4);  // the five quantities, two bending stresses, two of each equivalent

    for (int k = 0; k < kQuantityCount; ++k) {
        const QuantityInfo& q = kQuantities[k];
        const QStringList& row = t.rows[1 + k];
        QVERIFY2(row[0].contains(QString::fromUtf8(q.symbol)), qPrintable(row[0]));
        const double sum = Number(row[1]), r = Number(row[2]);
        // The sum's extreme of largest magnitude.
        const TrueRange& e = c.result.radial->trueExtremes.*q.extreme;
        QVERIFY2(Near(sum, std::fabs(e.Max) >= std::fabs(e.Min) ? e.Max : e.Min, ScaleOf(e)), qPrintable(row[0]));
        double shares = 0, total = 0;
        for (std::size_t j = 0; j < alone.size(); ++j) {
            const QString& cell = row[3 + static_cast<int>(j)];
            const double shown = Number(cell);
            // Where a load's circle lies at the place, the side the sum was taken on: either limit.
            const PlateState& one = alone[j].s;
            const double inside = EvaluateAtRadius(one, AsStored(r)).*q.value;
            const double outside = EvaluateFromOutside(one, AsStored(r)).*q.value;
            const double scale = std::max({std::fabs(sum), std::fabs(inside), std::fabs(outside)});
            QVERIFY2(Near(shown, inside, scale) || Near(shown, outside, scale),
                     qPrintable(QStringLiteral("%1 load %2: %3, alone %4 or %5")
                                    .arg(row[0])
                                    .arg(j + 1)
                                    .arg(cell)
                                    .arg(inside)
                                    .arg(outside)));
            total += shown;
            shares += cell.section(QLatin1Char('('), 1).section(QLatin1Char(' '), 0, 0).toDouble();
        }
        QVERIFY2(Near(total, sum, std::fabs(sum) * alone.size()), qPrintable(row[0]));
        QVERIFY2(std::fabs(shares - 100) <= 0.1 * alone.size(), qPrintable(QString::number(shares)));
    }
}

QTEST_MAIN(LoadsReportTest)
#include "loads_report_test.moc"
