#pragma once
// The windows' icons, drawn rather than shipped as files.

#include <QIcon>
#include <QImage>

namespace orbex {

// The program's icon, also the input window's: a plate in perspective with load arrows on it.
QIcon ProgramIcon();
// The icon's picture at size x size pixels, on a transparent ground; needs no display, so the build can
// render the installed icon files from it.
QImage DrawProgramIcon(int size);

QIcon ResultsIcon();  // three small graphs crossed by the red read-out cursor
QIcon DisplayIcon();  // a wire-frame dish with a red point
QIcon DesignIcon();   // a sheet with a design's check mark

}  // namespace orbex
