#pragma once

#include <QIcon>

namespace orbex {

// The program's icon, also the input window's: a plate in perspective with load arrows on it.
QIcon ProgramIcon();

}  // namespace orbex
