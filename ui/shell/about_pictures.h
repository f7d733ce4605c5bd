#pragma once
// The pictures of the About window, drawn by the program rather than shipped as bitmaps.

#include <QIcon>
#include <QPixmap>

namespace orbex {

inline constexpr int kLogoWidth = 112;
inline constexpr int kLogoHeight = 113;

// The maker's emblem for Image1: a kestrel over a supported plate in a ring, on black.
QPixmap MakerLogo();

// The About window's icon: a plate on two supports under a red load arrow.
QIcon AboutIcon();

}  // namespace orbex
