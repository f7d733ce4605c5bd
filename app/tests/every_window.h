/*
 * Gives a test real, visible widgets from a single object: the constructor solves each plate,
 * opens the windows on it, brings them into the wanted state and waits until they are on the
 * screen. The test then walks windows() and looks at whatever it finds there. A plate that is
 * rejected or a window that does not appear ends the whole run, since a test over fewer states
 * would pass without having looked at them. A QApplication must exist first, and a palette under
 * test has to be set before construction.
 */
#pragma once
// Every window of the program open at once on a recording desktop, in the states a user meets them in:
// the input window; the results window, with a large graph, on the example plate, on the central
// pressure with its exact line, and on results the independent check disagrees with; the display window
// with a point read out and its scale panel open; the design window on a plate that fails its check and
// on one that passes; a plate solved by large deflection with its results, load-deflection curve and design
// window; the natural frequencies of an annular plate; the large-deflection dialog; the help and About; several
// loads on one plate, the results window with View > Loads and a large graph, its design window, and the dialog
// of the loads with a temperature difference; the supports dialog, and a plate on a foundation with its results
// and design windows.

#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QList>
#include <QPushButton>
#include <QWidget>
#include <QtTest>

#include <memory>

#include "engine/classical/distributions.h"
#include "engine/exact/eccentric_mesh.h"
#include "testing/test_plates.h"
#include "ui/design/design_window.h"
#include "ui/display/display_window.h"
#include "ui/display/tests/eccentric_plate.h"
#include "model/input_model.h"
#include "ui/input/input_window.h"
#include "ui/input/large_deflection_dialog.h"
#include "ui/input/load_combination_dialog.h"
#include "ui/input/supports_dialog.h"
#include "ui/modes/modes_window.h"
#include "ui/results/results_window.h"
#include "ui/shell/about_box.h"
#include "ui/shell/help_viewer.h"
#include "ui/design/recording_desktop.h"

namespace orbex::testing {

// Plates and results are members declared ahead of the windows made on them, so they are built
// first and destroyed last. This matters because a DesignSource carries only the address of its
// results.
class EveryWindow {
public:
    // Later steps lean on earlier ones: the texts in loads also feed the loads dialog and the
    // plate on a foundation, and loaded_ must be filled in before the supports dialog is made on
    // it.
    EveryWindow() {
        input_ = std::make_unique<InputWindow>(inputPlate_, desktop_);
        Show(*input_);

        example_ = Solved({});
        exampleResults_ = std::make_unique<ResultsWindow>(example_, SolveDistributions(example_), desktop_);
        Show(*exampleResults_);
        // windows() fetches this graph again by the same index, so the two numbers have to change
        // together.
        Show(*exampleResults_->OpenGraph(2));
        central_ = Solved({.type = SOLID, .outer = FIXED, .load = CENTRAL, .ro = 2, .value = 100});
        centralResults_ = std::make_unique<ResultsWindow>(central_, SolveDistributions(central_), desktop_);
        // Triggered before the window is shown, so the exact line is there from its first
        // exposure.
        centralResults_->findChild<QAction*>(QStringLiteral("ExactSolution"))->trigger();
        Show(*centralResults_);
        disagreeing_ = Solved({});
        // A copy of the solver's answer with one moment raised by 1 %, say from 100 to 101; the
        // other samples stay as solved, so the disagreement comes from this single value.
        RadialResults doctored = SolveDistributions(disagreeing_);
        doctored.samples[40].Mr *= 1.01;  // the check line turns to a warning
        disagreeingResults_ = std::make_unique<ResultsWindow>(disagreeing_, doctored, desktop_);
        Show(*disagreeingResults_);

        // Fills in the plate that SolveMesh works on in the next step, hence the stop when it
        // returns false.
        if (!SolveEccentric(eccentric_, FIXED)) qFatal("the eccentric plate was rejected");
        display_ = std::make_unique<DisplayWindow>(eccentric_, SolveMesh(eccentric_), desktop_);
        // The picture's signal is emitted directly, so no mouse event has to reach a window that
        // is not shown yet. The position comes from entry 44 of the view itself instead of being a
        // fixed pixel.
        emit display_->findChild<PictureBox*>(QStringLiteral("Picture1"))
            ->MouseDown(MouseButtons::Right, ShiftKeys::None, display_->View()[44].x, display_->View()[44].y);
        display_->findChild<QAction*>(QStringLiteral("SetScale"))->trigger();
        Show(*display_);

        // The same default plate as passing_ below; the strength, 1000 here against 36000 there,
        // is what parts the two verdicts.
        failing_ = Solved({});
        failing_.design.strength = 1000;
        failing_.design.density = 0.284;
        // Kept in a member because the design window's source points at it for as long as the
        // window lives.
        failingResults_ = SolveDistributions(failing_);
        failingDesign_ = std::make_unique<DesignWindow>(failing_, DesignSource{&failingResults_, nullptr}, desktop_,
                                                        QStringLiteral("Test steel"));
        Show(*failingDesign_);
        passing_ = Solved({});
        passing_.design.strength = 36000;
        passingResults_ = SolveDistributions(passing_);
        passingDesign_ =
            std::make_unique<DesignWindow>(passing_, DesignSource{&passingResults_, nullptr}, desktop_, QString());
        Show(*passingDesign_);
        // Clicked once the window is up, since the note appears in answer to the button.
        passingDesign_->findChild<QPushButton*>(QStringLiteral("cmdUseThickness"))->click();  // its note

        // Set field by field and run through Calculate, as the large-deflection answer is read
        // from its result. The thickness text is a hundredth of the one in txtOD, 0.1 against 10.
        large_.PlateType = SOLID;
        large_.InnerEdge = FREE;
        large_.OuterEdge = SIMPLE;
        large_.LoadType = UNIFORM;
        large_.largeDeflection = InPlaneSetting{};
        large_.design.strength = 30000;
        InputTexts texts;
        texts.txtOD = "10", texts.txtThick = "0.1", texts.txtro = "0", texts.txtLoad = "10";
        MessageLog log;
        const CalcResult solved = Calculate(large_, texts, log);
        // Results alone are not enough: without a converged large-deflection solution the windows
        // below would not show the state they stand for.
        if (!solved.radial || !solved.large || !solved.large->converged) qFatal("the large-deflection plate failed");
        // Copied, because solved ends with the constructor while the design window goes on
        // pointing at the results.
        largeResults_ = *solved.radial;
        largeWindow_ = std::make_unique<ResultsWindow>(large_, largeResults_, desktop_);
        Show(*largeWindow_);
        Show(*largeWindow_->OpenGraph(0));
        // No member keeps the curve window; windows() finds it as a child of the results window.
        Show(*largeWindow_->OpenCurve());
        largeDesign_ =
            std::make_unique<DesignWindow>(large_, DesignSource{&largeResults_, nullptr}, desktop_, QString());
        Show(*largeDesign_);

        modesPlate_ = Solved({.outer = FIXED, .load = UNIFORM, .b = 2, .ro = 2});
        // Frequencies depend on the plate's mass, so a density is needed here.
        modesPlate_.design.density = 0.284;
        modes_ = std::make_unique<ModesWindow>(modesPlate_, ModesSource{}, desktop_, QStringLiteral("Test steel"));
        Show(*modes_);
        dialog_ = std::make_unique<LargeDeflectionDialog>(InPlaneSetting{}, true);
        Show(*dialog_);

        help_ = std::make_unique<HelpViewer>(desktop_);
        // The viewer makes its own window on this request, so it does not pass through Show();
        // windows() asks the viewer for it.
        help_->Request(HelpCommand::Contents, QString::fromLatin1(kHelpFile));
        about_ = std::make_unique<AboutBox>();
        Show(*about_);

        // The first load goes into the plate's own type and the usual boxes. At 7.5 the line load
        // sits halfway between the texts 5 and 10 of txtID and txtOD.
        loaded_.PlateType = ANNULAR, loaded_.InnerEdge = FREE, loaded_.OuterEdge = SIMPLE, loaded_.LoadType = LINELOAD;
        InputTexts loads;
        loads.txtOD = "10", loads.txtID = "5", loads.txtThick = "0.5", loads.txtro = "7.5", loads.txtLoad = "10";
        // Each entry holds a type, then the radius and value texts. The thermal load has no
        // radius; its difference of 20 acts with the coefficient in txtAlpha, a free strain of 20
        // x 6.5e-6 = 1.3e-4.
        loads.furtherLoads = {{UNIFORM, "6", "2", ""}, {THERMAL, "", "20", ""}};
        loads.txtAlpha = "6.5e-6";
        MessageLog loadsLog;
        const CalcResult loadsSolved = Calculate(loaded_, loads, loadsLog);
        if (!loadsSolved.radial) qFatal("the plate of several loads was rejected");
        loadedResults_ = *loadsSolved.radial;
        loadedWindow_ = std::make_unique<ResultsWindow>(loaded_, loadedResults_, desktop_);
        loadedWindow_->findChild<QAction*>(QStringLiteral("ViewLoads"))->trigger();
        Show(*loadedWindow_);
        Show(*loadedWindow_->OpenGraph(1));
        loadedDesign_ =
            std::make_unique<DesignWindow>(loaded_, DesignSource{&loadedResults_, nullptr}, desktop_, QString());
        Show(*loadedDesign_);
        // The dialog takes all the loads in one list, so the line load, which furtherLoads leaves
        // out, is put in front with the same radius and value as in the boxes.
        loadsDialog_ = std::make_unique<LoadCombinationDialog>(
            LoadList{{{LINELOAD, "7.5", "10", ""}, loads.furtherLoads[0], loads.furtherLoads[1]}, "6.5e-6"}, loaded_,
            UnitSystem::InchPound, 0, QString());
        Show(*loadsDialog_);

        // Works on the plate of several loads; founded_ is not filled in until the next step.
        supportsDialog_ =
            std::make_unique<SupportsDialog>(SupportTexts{"200", "5000", {}}, loaded_, UnitSystem::InchPound, desktop_);
        Show(*supportsDialog_);
        // With both edges free, the foundation is all that carries this plate, so the text in
        // txtFoundation is essential.
        founded_.PlateType = ANNULAR, founded_.InnerEdge = FREE, founded_.OuterEdge = FREE, founded_.LoadType = UNIFORM;
        // Starts from the size and thickness of the loaded plate, then drops its further loads and
        // moves txtro from 7.5 to 5, the same as txtID.
        InputTexts ground = loads;
        ground.furtherLoads.clear();
        ground.txtro = "5", ground.txtFoundation = "100";
        MessageLog groundLog;
        const CalcResult groundSolved = Calculate(founded_, ground, groundLog);
        if (!groundSolved.radial) qFatal("the plate on a foundation was rejected");
        foundedResults_ = *groundSolved.radial;
        foundedWindow_ = std::make_unique<ResultsWindow>(founded_, foundedResults_, desktop_);
        Show(*foundedWindow_);
        foundedDesign_ =
            std::make_unique<DesignWindow>(founded_, DesignSource{&foundedResults_, nullptr}, desktop_, QString());
        // Ticked before the window is shown, so it is exposed in that state.
        foundedDesign_->findChild<QCheckBox*>(QStringLiteral("chkShear"))->setChecked(true);
        Show(*foundedDesign_);
    }

    // Top-level windows first, each after the window it was opened from.
    QList<QWidget*> windows() const {
        // Plain pointers, owned by this object or by the windows they were opened from; they are
        // valid only while it lives.
        QList<QWidget*> all{input_.get(),
                            exampleResults_.get(),
                            exampleResults_->graphWindow(2),
                            centralResults_.get(),
                            disagreeingResults_.get(),
                            display_.get(),
                            failingDesign_.get(),
                            passingDesign_.get(),
                            largeWindow_.get(),
                            largeWindow_->graphWindow(0),
                            largeWindow_->findChild<CurveWindow*>(),
                            largeDesign_.get(),
                            modes_.get(),
                            dialog_.get(),
                            help_->window(),
                            about_.get(),
                            loadedWindow_.get(),
                            loadedWindow_->graphWindow(1),
                            loadedDesign_.get(),
                            loadsDialog_.get(),
                            supportsDialog_.get(),
                            foundedWindow_.get(),
                            foundedDesign_.get()};
        // A lookup that finds nothing gives null, and callers use the pointers without a test of
        // their own.
        all.removeAll(nullptr);
        return all;
    }
    RecordingDesktop& desktop() { return desktop_; }

private:
    // show() alone does not mean that the window is on the screen, so the event loop runs until it
    // is exposed. qFatal is used because a QVERIFY in a helper would return from the helper only
    // and let the test go on.
    static void Show(QWidget& w) {
        w.show();
        if (!QTest::qWaitForWindowExposed(&w)) qFatal("%s was not shown", qPrintable(w.objectName()));
    }

    // First of the members, hence destroyed after all the windows that were given it.
    RecordingDesktop desktop_;
    PlateState inputPlate_, example_, central_, disagreeing_, eccentric_, failing_, passing_, large_, modesPlate_;
    RadialResults failingResults_, passingResults_, largeResults_;
    std::unique_ptr<InputWindow> input_;
    std::unique_ptr<ResultsWindow> exampleResults_, centralResults_, disagreeingResults_;
    std::unique_ptr<DisplayWindow> display_;
    std::unique_ptr<DesignWindow> failingDesign_, passingDesign_;
    std::unique_ptr<ResultsWindow> largeWindow_;
    std::unique_ptr<DesignWindow> largeDesign_;
    std::unique_ptr<ModesWindow> modes_;
    std::unique_ptr<LargeDeflectionDialog> dialog_;
    std::unique_ptr<HelpViewer> help_;
    std::unique_ptr<AboutBox> about_;
    PlateState loaded_;
    RadialResults loadedResults_;
    std::unique_ptr<ResultsWindow> loadedWindow_;
    std::unique_ptr<DesignWindow> loadedDesign_;
    std::unique_ptr<LoadCombinationDialog> loadsDialog_;
    std::unique_ptr<SupportsDialog> supportsDialog_;
    PlateState founded_;
    RadialResults foundedResults_;
    std::unique_ptr<ResultsWindow> foundedWindow_;
    std::unique_ptr<DesignWindow> foundedDesign_;
};

}  // namespace orbex::testing
