#pragma once
// Pictures of the display window, drawn here rather than shipped as files.

#include <QIcon>

namespace orbex {

QIcon EncloseIcon();    // 19 x 19: cyan disc with a black plus sign
QIcon ZoomInIcon();     // 19 x 19: magnifying glass with a plus sign and a red handle
QIcon CalcScaleIcon();  // 19 x 19: yellow ruler with a T-shaped head

}  // namespace orbex
