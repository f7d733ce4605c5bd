#pragma once

#include <QString>

#include "ui/shell/desktop.h"

namespace orbex {

// The program's own help viewer for the help file named by the windows.
class HelpViewer {
public:
    HelpViewer();
    ~HelpViewer();
    void Request(HelpCommand command, const QString& helpFile);
};

}  // namespace orbex
