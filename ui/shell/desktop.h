#pragma once
// The one seam between the windows and the desktop: message boxes, the screen-wide busy pointer,
// help requests, the About box, opening the result windows, passing a result window's
// minimize/restore on to the input window, the questions and dialogs of plate files, and those of the
// result windows' exports (file dialogs, the print dialog, the clipboard). The application uses
// QtDesktop; tests record.

#include <QString>
#include <Qt>

#include <memory>

#include "engine/distributions.h"
#include "engine/eccentric_mesh.h"
#include "engine/messages.h"
#include "engine/plate_state.h"
#include "model/units.h"

class QPrinter;
class QWidget;

namespace orbex {

// Commands of the help viewer on the help file "orbhlpsw.hlp".
enum class HelpCommand { Contents = 3, PartialKey = 0x105, Quit = 2 };

// What the "Stresses and Design" window is opened on: the results of the result window it is opened from.
struct ExportSources;
struct DesignSource {
    const RadialResults* radial = nullptr;     // the results window's
    const MeshResults* mesh = nullptr;         // the display window's
    UnitSystem units = UnitSystem::InchPound;  // the plate was described in
    // The result window's exports, so that its report is the one the design window writes too; the
    // design window goes with its result window.
    std::shared_ptr<const ExportSources> exports = nullptr;
    float cursor = 0;  // the results window's read-out radius, which the stress graph mirrors
};

// What the Natural Frequencies window is opened on: the solved plate handed beside it, in these units.
struct ModesSource {
    UnitSystem units = UnitSystem::InchPound;
};

// The answer to whether unsaved changes are to be saved before they would be lost.
enum class SaveChoice { Save, Discard, Cancel };

// What a result window exports; the file dialog offers its file types.
enum class ExportKind { Pdf, Csv, Picture };

// The plate file the input window shows: its path (empty for a plate never saved) and whether it has
// changes since it was saved.
struct PlateDocument {
    QString path;
    bool modified = false;
    QString material{};  // the name of the material chosen for the plate; empty: none
};

inline constexpr const char* kHelpFile = "orbhlpsw.hlp";
inline constexpr const char* kMessageTitle = "Orbex";

class Desktop {
public:
    virtual ~Desktop() = default;

    // Modal box titled "Orbex" with one OK button: stop icon for Error, exclamation for Warning.
    virtual void ShowMessage(MessageLevel level, const QString& text) = 0;
    // Hourglass for the whole screen, or back to the default pointer.
    virtual void SetBusy(bool busy) = 0;
    virtual void Help(HelpCommand command) = 0;
    // Modeless, one instance: a second request brings it to the front.
    virtual void ShowAbout() = 0;
    // Modal over the input window; returns when the window has closed. The window shows the results
    // Calculate computed for s, a plate described in units.
    virtual void OpenResults(PlateState& s, const RadialResults& results, UnitSystem units) = 0;
    virtual void OpenDisplay(PlateState& s, const MeshResults& results, UnitSystem units) = 0;
    // A result window went to this state: the input window follows minimized and normal, not maximized.
    virtual void FollowWindowState(Qt::WindowStates state) = 0;

    // The "Stresses and Design" window over the result window the user works in, which stays usable
    // beside it; one at a time: a second request brings it to the front. A desktop without it does nothing.
    virtual void OpenDesign(PlateState& s, const DesignSource& source) {
        static_cast<void>(s);
        static_cast<void>(source);
    }
    // The Natural Frequencies window of the plate, beside the result window it is opened from, which stays
    // usable; one at a time, as the design window. It edits the plate's density and added mass.
    virtual void OpenModes(PlateState& s, const ModesSource& source) {
        static_cast<void>(s);
        static_cast<void>(source);
    }
    // The results window's cursor moved to radius r; an open design window mirrors it.
    virtual void FollowCursor(float r) { static_cast<void>(r); }
    // The thickness the design window found, for the input window's thickness box.
    virtual void UseThickness(float t) { static_cast<void>(t); }

    // Puts the window where the user last left one of its kind ("input", "results", ...): false when there
    // is no such place on a screen now, and the window then places itself as it always has.
    virtual bool RestorePlace(QWidget& window, const QString& kind) {
        static_cast<void>(window);
        static_cast<void>(kind);
        return false;
    }
    // Where the user leaves the window, for the next one of its kind.
    virtual void KeepPlace(const QWidget& window, const QString& kind) {
        static_cast<void>(window);
        static_cast<void>(kind);
    }

    // Save, Discard or Cancel for the unsaved changes of the plate called name. A desktop that cannot
    // ask answers Cancel, and the file dialogs below answer as cancelled, so that nothing is lost.
    virtual SaveChoice AskSaveChanges(const QString& name) {
        static_cast<void>(name);
        return SaveChoice::Cancel;
    }
    // The plate file to open; folder is the plate file's on show, or empty. Empty when cancelled. The file
    // dialogs start in the folder last used for their kind, else the plate file's, else Documents.
    virtual QString AskOpenPath(const QString& folder) {
        static_cast<void>(folder);
        return {};
    }
    // Where to save the plate, suggesting the path given; empty when cancelled.
    virtual QString AskSavePath(const QString& suggested) {
        static_cast<void>(suggested);
        return {};
    }

    // Where to write an export of the given kind, suggesting the path given; empty when cancelled. A
    // picture's type follows the suffix of the answer (.svg, otherwise .png).
    virtual QString AskExportPath(ExportKind kind, const QString& suggested) {
        static_cast<void>(kind);
        static_cast<void>(suggested);
        return {};
    }
    // The print dialog over printer; true when the user chose to print.
    virtual bool AskPrint(QPrinter& printer) {
        static_cast<void>(printer);
        return false;
    }
    virtual void SetClipboardText(const QString& text) { static_cast<void>(text); }
    // The plate file behind the calculation on show, for reports and the names exports suggest.
    virtual PlateDocument Document() const { return {}; }
};

// Lets the engine and the input model report through the desktop's message boxes.
class DesktopMessages final : public MessageSink {
public:
    explicit DesktopMessages(Desktop& desktop) : desktop_(desktop) {}
    void Show(MessageLevel level, const std::string& text) override {
        desktop_.ShowMessage(level, QString::fromStdString(text));
    }

private:
    Desktop& desktop_;
};

}  // namespace orbex
