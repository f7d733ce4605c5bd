// What Export PDF... costs from the click to the file (the report built and every page painted), and what
// one repaint of a large graph costs, as the pointer moves over it. Offscreen: fonts, no display.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "engine/classical/distributions.h"
#include "testing/test_plates.h"
#include "ui/design/design_report.h"
#include "ui/report/plate_report.h"
#include "ui/report/report.h"
#include "ui/shell/painter_surface.h"
#include "ui/shell/plot.h"

namespace orbex {
namespace {

using testing::Solved;

void BM_ReportPdf(benchmark::State& state, testing::TestPlate wanted) {
    const PlateState s = Solved(wanted);
    const RadialResults radial = s.LoadType == ECCENTRIC ? RadialResults{} : SolveDistributions(s);
    const MeshResults mesh = s.LoadType == ECCENTRIC ? SolveMesh(s) : MeshResults{};
    for (auto _ : state) {
        const Report report = s.LoadType == ECCENTRIC ? MeshReport(s, mesh, MeshView{}, ReportSource{})
                                                      : RadialReport(s, radial, ReportSource{});
        // A device is written in place, so this is the whole export but the disk.
        if (WriteReportPdf(QStringLiteral("/dev/null"), report)) state.SkipWithError("the report was not written");
    }
}
BENCHMARK_CAPTURE(BM_ReportPdf, LineLoad, testing::TestPlate{})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReportPdf, CentralWithExact,
                  testing::TestPlate{.type = SOLID, .outer = FIXED, .load = CENTRAL, .ro = 1, .value = 100})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReportPdf, Eccentric,
                  testing::TestPlate{.type = SOLID, .outer = FIXED, .load = ECCENTRIC, .ro = 1, .p = 5})
    ->Unit(benchmark::kMillisecond);

// The same with the stresses, the reactions and the design check with the thickness needed, which
// solve the plate again many times over.
void BM_ReportPdfWithDesign(benchmark::State& state, testing::TestPlate wanted) {
    PlateState s = Solved(wanted);
    s.design = {.strength = 36000, .safetyFactor = 1.5, .density = 0.284};
    const RadialResults radial = s.LoadType == ECCENTRIC ? RadialResults{} : SolveDistributions(s);
    const MeshResults mesh = s.LoadType == ECCENTRIC ? SolveMesh(s) : MeshResults{};
    for (auto _ : state) {
        ReportSource source;
        const bool eccentric = s.LoadType == ECCENTRIC;
        AddStressReport(source, s, DesignSource{eccentric ? nullptr : &radial, eccentric ? &mesh : nullptr},
                        QStringLiteral("Steel"));
        const Report report = eccentric ? MeshReport(s, mesh, MeshView{}, source) : RadialReport(s, radial, source);
        if (WriteReportPdf(QStringLiteral("/dev/null"), report)) state.SkipWithError("the report was not written");
    }
}
BENCHMARK_CAPTURE(BM_ReportPdfWithDesign, LineLoad, testing::TestPlate{})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReportPdfWithDesign, Eccentric,
                  testing::TestPlate{.type = SOLID, .outer = FIXED, .load = ECCENTRIC, .ro = 1, .p = 5})
    ->Unit(benchmark::kMillisecond);

void BM_LargeGraphRepaint(benchmark::State& state) {
    const PlateState s = Solved({});
    const RadialResults results = SolveDistributions(s);
    QImage image(720, 420, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        PainterSurface box(painter, QSizeF(image.size()));
        box.Clear();
        PlotPlan plan = QuantityPlot(s, results, 2, UnitSystem::InchPound, 7.5);
        plan.hover = QPointF(8, 10);
        DrawPlot(box, QRectF(120, 120, 720 * 15 - 240, 420 * 15 - 240), plan);
    }
}
BENCHMARK(BM_LargeGraphRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orbex

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
