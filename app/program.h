#pragma once
// The windowed program apart from its event loop: the one plate, the real desktop, the recent files, the
// choice of units and the input window. The desktop (where the help window was left), the recent files
// and the units keep what they remember in the program's settings.

#include <QSettings>
#include <QString>

#include "engine/classical/plate_state.h"
#include "io/materials.h"
#include "io/recent_files.h"
#include "io/unit_choice.h"
#include "ui/input/input_window.h"
#include "ui/design/companion_windows.h"
#include "ui/shell/qt_desktop.h"

namespace orbex {

// The desktop entry Orbex is installed with (packaging/), without its ".desktop".
inline constexpr const char* kDesktopId = "com.example.orbex";

// The names the desktop knows Orbex by: the settings' folder and WM_CLASS (Orbex), and the desktop entry
// its windows belong to, so that the launcher and the running program are one on the desktop.
void NameApplication();

class Program {
public:
    // materialsFile: the user's own materials (UserMaterialsPath(); none when empty).
    explicit Program(QSettings& settings, const QString& materialsFile = UserMaterialsPath());

    // Shows the input window, then opens file when one is named (a broken one is reported and the window
    // keeps the start plate); a materials file of the user's that cannot be read is reported first.
    void Start(const QString& file);

    InputWindow& inputWindow() { return inputWindow_; }
    const QtDesktop& desktop() const { return desktop_; }

private:
    PlateState plate_;
    QtDesktop desktop_;
    CompanionWindows companions_;
    RecentFiles recent_;
    UnitChoice units_;
    InputWindow inputWindow_;
};

}  // namespace orbex
