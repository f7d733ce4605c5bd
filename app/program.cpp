/*
 * Joins the input window, the result windows and the companion windows through callbacks kept in
 * the desktop and the companions. The constructor installs these callbacks and loads the materials
 * while nothing is shown yet; Start then shows the input window and opens the named file. A result
 * window holds the caller until it is closed, while a design or modes window is shown beside it
 * and control returns at once. The callbacks capture this, so a Program must outlive the windows
 * that use them.
 */
#include "app/program.h"

#include <QGuiApplication>

#include "ui/design/design_window.h"
#include "ui/display/display_window.h"
#include "ui/modes/modes_window.h"
#include "ui/results/results_window.h"

namespace orbex {
namespace {

// Modal over the input window only, so that About and help opened from a result window stay usable.
template <class Window, class Results>
void ShowOverInput(PlateState& s, const Results& results, UnitSystem units, ResultSeams seams, QWidget* parent) {
    // On the stack, because exec() returns after the window has closed: s and results need to last
    // no longer than this call.
    Window window(s, results, units, seams, parent);
    window.setWindowModality(Qt::WindowModal);
    window.exec();
}

}  // namespace

void NameApplication() {
    QGuiApplication::setApplicationName(QStringLiteral("Orbex"));
    QGuiApplication::setOrganizationName(QStringLiteral("Orbex"));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopId));
}

// inputWindow_ is declared last, so the plate, desktop, recent files and units it is given are
// built before it and destroyed after it.
Program::Program(QSettings& settings, const QString& materialsFile)
    : desktop_(&settings), recent_(&settings), units_(&settings), inputWindow_(plate_, desktop_, recent_, units_) {
    desktop_.SetOpeners(
        [this](PlateState& s, const RadialResults& results, UnitSystem units, QWidget* parent) {
            ShowOverInput<ResultsWindow>(s, results, units, {desktop_, companions_}, parent);
        },
        [this](PlateState& s, const MeshResults& results, UnitSystem units, QWidget* parent) {
            ShowOverInput<DisplayWindow>(s, results, units, {desktop_, companions_}, parent);
        });
    // Beside the result window it is opened from, which stays usable; it goes when that one closes.
    companions_.SetDesignOpener([this](PlateState& s, const DesignSource& source, QWidget* parent) {
        auto* window = new DesignWindow(s, source, {desktop_, companions_}, inputWindow_.MaterialName(), parent);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        // The follower keeps the bare pointer, so it may be called only while the window is open.
        return CompanionWindows::DesignWindow{window, [window](float r) { window->FollowCursor(r); }};
    });
    companions_.SetModesOpener([this](PlateState& s, const ModesSource& source, QWidget* parent) {
        auto* window = new ModesWindow(s, source, desktop_, inputWindow_.MaterialName(), parent);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        return window;
    });
    companions_.SetThicknessReceiver([this](float t) { inputWindow_.UseThickness(t); });
    desktop_.SetMainWindow(&inputWindow_);
    companions_.SetMainWindow(&inputWindow_);
    inputWindow_.SetMaterials(LoadMaterials(materialsFile));
    // Reports and exports name the plate file the calculation came from.
    desktop_.SetDocumentSource([this] {
        // Run anew at each request, so a report gets the path, the modified mark and the material
        // of that moment.
        return PlateDocument{inputWindow_.filePath(), inputWindow_.modified(), inputWindow_.MaterialName()};
    });
}

void Program::Start(const QString& file) {
    inputWindow_.show();
    if (const QString& problem = inputWindow_.materials().userFileError; !problem.isEmpty())
        desktop_.ShowMessage(MessageLevel::Warning,
                             problem + QStringLiteral("\n\nThe built-in materials are used; your own come back once "
                                                      "the file is mended."));
    if (!file.isEmpty()) inputWindow_.OpenFile(file);
}

}  // namespace orbex
