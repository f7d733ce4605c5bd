#pragma once
// The windowed program apart from its event loop: the one plate, the real desktop, the recent files and
// the input window. The desktop (where the help window was left) and the recent files keep what they
// remember in the program's settings.

#include <QSettings>
#include <QString>

#include "engine/plate_state.h"
#include "io/materials.h"
#include "io/recent_files.h"
#include "ui/input/input_window.h"
#include "ui/shell/qt_desktop.h"

namespace orbex {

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
    RecentFiles recent_;
    InputWindow inputWindow_;
};

}  // namespace orbex
