/*
 * Builds the results window's menu bar and answers its View switches. A View action's toggled
 * signal runs a slot that sets a flag, passes it to the open large graphs and then refreshes this
 * window, so the flag has to be set before the refresh reads it. The Design and export handlers
 * are lambdas that read the window's members when they are called, so they see results of the
 * independent check and a cursor that do not exist yet while the menus are built.
 */
#include <QAction>
#include <QFileInfo>
#include <QLayout>
#include <QMenuBar>

#include "ui/design/design_report.h"
#include "ui/modes/modes_report.h"
#include "ui/report/export_menu.h"
#include "ui/report/large_report.h"
#include "ui/report/plate_report.h"
#include "ui/results/results_window.h"
#include "ui/shell/window_routines.h"

// The results window's menus: View and what it switches, Design, Help and the File menu's exports.

namespace orbex {

void ResultsWindow::BuildMenu() {
    auto* bar = new QMenuBar(this);
    bar->setFont(QFont());  // the menu keeps the desktop's menu font
    BuildViewMenu(*bar);
    BuildDesignMenu(*bar);
    AddHelpMenu(*bar, *this, seams_.messages);
    BuildFileMenu(*bar);
    layout()->setMenuBar(bar);
}

void ResultsWindow::BuildViewMenu(QMenuBar& menuBar) {
    QMenuBar* bar = &menuBar;
    QMenu* view = bar->addMenu(QStringLiteral("&View"));
    view->setObjectName(QStringLiteral("Viewmenu"));
    classicAction_ = view->addAction(QStringLiteral("&Classic short formats"));
    classicAction_->setObjectName(QStringLiteral("ClassicFormats"));
    classicAction_->setCheckable(true);
    connect(classicAction_, &QAction::toggled, this, &ResultsWindow::ShowFormats);
    // Without an exact solution no action is made, so OpenGraph tests the pointer before
    // connecting a large graph to it.
    if (results_.exact) {  // the central pressure
        exactAction_ = view->addAction(QStringLiteral("&Exact solution"));
        exactAction_->setObjectName(QStringLiteral("ExactSolution"));
        exactAction_->setCheckable(true);
        connect(exactAction_, &QAction::toggled, this, &ResultsWindow::ShowExactSolution);
    }
    if (!loads_.empty()) {
        loadsAction_ = view->addAction(QStringLiteral("&Loads"));
        loadsAction_->setObjectName(QStringLiteral("ViewLoads"));
        loadsAction_->setCheckable(true);
        loadsAction_->setStatusTip(
            QStringLiteral("Each load's own curve beside the sum, in the colour the load diagram "
                           "draws the load in"));
        connect(loadsAction_, &QAction::toggled, this, &ResultsWindow::ShowLoads);
    }
    // Mirrors the plate's setting; switching it changes what this window shows, never the plate.
    largeAction_ = view->addAction(QStringLiteral("Large &Deflection"));
    largeAction_->setObjectName(QStringLiteral("LargeDeflection"));
    largeAction_->setCheckable(true);
    // Checked before the connect below, so that building the menu does not run
    // ShowLargeDeflection: that ends in ShowLargeLine, which needs largeLine_, and BuildHeader
    // makes it only after BuildMenu has returned.
    largeAction_->setChecked(largeShown_);
    largeAction_->setEnabled(largeResult_ != nullptr);
    if (!plate_.largeDeflection)
        largeAction_->setText(QStringLiteral("Large &Deflection (off: the input window's Plate Type menu)"));
    else if (!largeResult_)
        largeAction_->setText(QStringLiteral("Large &Deflection (not solved for this plate)"));
    else
        largeAction_->setText(QStringLiteral("Large &Deflection (%1)")
                                  .arg(InPlaneWords(*plate_.largeDeflection, plate_.PlateType == ANNULAR)));
    largeAction_->setToolTip(largeResult_ ? QStringLiteral("The graphs show the large-deflection solution")
                                          : LargeUnavailableReason(results_));
    connect(largeAction_, &QAction::toggled, this, &ResultsWindow::ShowLargeDeflection);
}

void ResultsWindow::BuildDesignMenu(QMenuBar& menuBar) {
    QMenuBar* bar = &menuBar;
    QMenu* design = bar->addMenu(QStringLiteral("&Design"));
    design->setObjectName(QStringLiteral("Designmenu"));
    QAction* stresses = design->addAction(QStringLiteral("&Stresses and Design..."));
    stresses->setObjectName(QStringLiteral("StressesAndDesign"));
    connect(stresses, &QAction::triggered, this, [this] {
        // exports_ is read at the click; BuildFileMenu fills it after this menu is built.
        seams_.companions.OpenDesign(plate_, DesignSource{&results_, nullptr, units_, exports_, cursorR_});
    });
    QAction* curve = design->addAction(QStringLiteral("Load–Deflection &Curve..."));
    curve->setObjectName(QStringLiteral("LoadDeflectionCurve"));
    curve->setEnabled(largeResult_ != nullptr);
    connect(curve, &QAction::triggered, this, [this] { OpenCurve(); });
    QAction* modes = design->addAction(QStringLiteral("&Natural Frequencies..."));
    modes->setObjectName(QStringLiteral("NaturalFrequencies"));
    connect(modes, &QAction::triggered, this, [this] {
        // Nothing here clears it again: reports made from now on pass true to AddModesReport.
        modesOpened_ = true;
        seams_.companions.OpenModes(plate_, ModesSource{units_});
    });
}

void ResultsWindow::BuildFileMenu(QMenuBar& menuBar) {
    ExportSources sources;
    // Collected afresh at each export, so units, cursor radius, check and document state are those
    // of that moment.
    sources.report = [this] {
        const PlateDocument document = seams_.dialogs.Document();
        ReportSource source;
        source.units = units_;
        // The name without its folder: plates/lid.txt gives lid.txt.
        source.plateFile = QFileInfo(document.path).fileName();
        source.modified = document.modified;
        source.messages = RadialMessages(plate_, results_, check_, units_);
        source.check = check_;
        AddLargeDeflectionReport(source, plate_, results_, {cursorR_});
        AddStressReport(source, plate_, DesignSource{&results_, nullptr, units_}, document.material);
        AddModesReport(source, plate_, modesOpened_);
        return RadialReport(plate_, results_, source, {reader_.At(cursorR_)});
    };
    sources.table = [this] { return Rows(SampleTable(plate_, results_, units_)); };
    sources.clipboard = [this] { return RadialClipboard(plate_, results_, reader_.At(cursorR_), units_); };
    sources.picture = [this] {
        // One graph of this height for each quantity, stacked: five make 760 by 1050.
        constexpr int kWidth = 760, kHeight = 210;
        // The graphs as shown: the exact solution's under View > Exact solution.
        return Picture{
            QSize(kWidth, kQuantityCount * kHeight),
            [this, r = static_cast<double>(cursorR_), solution = shown(), exact = exactShown_,
             linear = largeShown_ ? std::optional<RadialSolution>(classical_) : std::nullopt](DrawingSurface& box) {
                // Radius, solution and switches were copied when the picture was asked for, so
                // moving the cursor or switching the view later does not alter it. plate_ and
                // units_ are still read through this, so the window must exist whenever the
                // picture is drawn. The pointer leads into the lambda's own copy of the classical
                // solution and is null unless the large-deflection one is shown.
                DrawRadialGraphs(box, plate_, solution, units_, r, kWidth, kHeight, exact, linear ? &*linear : nullptr);
            }};
    };
    sources.pictureTitle = [this] { return PlateLine(plate_, units_, loads_); };
    // A shared copy for the design window. Its functions capture this, so they may be called only
    // while this window exists.
    exports_ = std::make_shared<const ExportSources>(sources);
    AddExportMenu(menuBar, *this, seams_.messages, seams_.dialogs, sources);
}

// A large graph's own request arrives here too: OpenGraph connects it to the action's setChecked,
// which signals only on a change, and the choice then goes to all the open graphs.
void ResultsWindow::ShowFormats(bool classic) {
    classic_ = classic;
    for (GraphWindow* graph : graphs_)
        if (graph) graph->ShowFormats(classic);
    // Only the wording of numbers changes, so the texts are written again and the curves are left
    // as they are.
    ShowExtremes();
    ShowReadOut();
    ShowExactLine();
}

void ResultsWindow::ShowExactSolution(bool exact) {
    // Stays false when there is no exact solution, and the large graphs are given this corrected
    // flag, not the request.
    exactShown_ = exact && results_.exact;
    for (GraphWindow* graph : graphs_)
        if (graph) graph->ShowExactSolution(exactShown_);
    ShowSolution();
    // The line's heading says which solution the graphs show, so it has to follow the switch.
    ShowExactLine();
}

void ResultsWindow::ShowLargeDeflection(bool on) {
    largeShown_ = on && largeResult_;
    for (GraphWindow* graph : graphs_)
        if (graph) graph->ShowLargeDeflection(largeShown_);
    // While the large solution is shown, ComputeLoadCurves leaves the loads' curves out.
    // loadsShown_ keeps its value, so with Loads still ticked they return when this is switched
    // off.
    ShowSolution();
    ShowLargeLine();
}

void ResultsWindow::ShowLoads(bool on) {
    loadsShown_ = on && !loads_.empty();
    for (GraphWindow* graph : graphs_)
        if (graph) graph->ShowLoads(loadsShown_);
    // The sum's curve may change too: its scales are widened to hold the loads' curves, and go
    // back when these are hidden.
    ShowSolution();
}

}  // namespace orbex
