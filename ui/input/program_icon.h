#pragma once

#include <QIcon>
#include <QImage>

namespace orbex {

// The program's icon, also the input window's: a plate in perspective with load arrows on it.
QIcon ProgramIcon();

// The icon's picture at size x size pixels, on a transparent ground; needs no display, so the build can
// render the installed icon files from it.
QImage DrawProgramIcon(int size);

}  // namespace orbex
