#pragma once
// The program's icon is drawn with the other windows' icons; this name stays for the input window.

#include "ui/shell/window_icons.h"
