#pragma once
// The seams between the windows and the desktop, one for each job: Messages (message boxes, the
// screen-wide busy pointer, help, the About box), Dialogs (the questions and dialogs of plate files and
// of the exports: file dialogs, the print dialog, the clipboard) and Windows (opening the result windows,
// passing a result window's minimize/restore on to the input window, where each kind of window was
// left). A window takes the ones it uses; the design window and the Natural Frequencies window are opened
// through ui/design/companions.h. The application uses QtDesktop; tests record.

#include <QString>
#include <Qt>

#include "engine/classical/distributions.h"
#include "engine/exact/eccentric_mesh.h"
#include "engine/messages.h"
#include "engine/classical/plate_state.h"
#include "model/units.h"

class QPrinter;
class QWidget;

namespace orbex {

// Commands of the help viewer on the help file "orbhlpsw.hlp".
enum class HelpCommand { Contents = 3, PartialKey = 0x105, Quit = 2 };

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

class Messages {
public:
    virtual ~Messages() = default;

    // Modal box titled "Orbex" with one OK button: stop icon for Error, exclamation for Warning.
    virtual void ShowMessage(MessageLevel level, const QString& text) = 0;
    // Hourglass for the whole screen, or back to the default pointer.
    virtual void SetBusy(bool busy) = 0;
    virtual void Help(HelpCommand command) = 0;
    // Modeless, one instance: a second request brings it to the front.
    virtual void ShowAbout() = 0;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;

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

class Windows {
public:
    virtual ~Windows() = default;

    // Modal over the input window; returns when the window has closed. The window shows the results
    // Calculate computed for s, a plate described in units.
    virtual void OpenResults(PlateState& s, const RadialResults& results, UnitSystem units) = 0;
    virtual void OpenDisplay(PlateState& s, const MeshResults& results, UnitSystem units) = 0;
    // A result window went to this state: the input window follows minimized and normal, not maximized.
    virtual void FollowWindowState(Qt::WindowStates state) = 0;

    // Puts the window where the user last left one of its kind ("input", "results", ...): false when there
    // is no such place on a screen, and the window then places itself beside its opener or centred.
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
};

// The three together: what the input window uses, and what the program's desktop and the tests' offer.
class Desktop : public Messages, public Dialogs, public Windows {};

// Lets the engine and the input model report through the desktop's message boxes.
class DesktopMessages final : public MessageSink {
public:
    explicit DesktopMessages(Messages& desktop) : desktop_(desktop) {}
    void Show(MessageLevel level, const std::string& text) override {
        desktop_.ShowMessage(level, QString::fromStdString(text));
    }

private:
    Messages& desktop_;
};

}  // namespace orbex
