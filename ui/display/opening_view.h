#pragma once
// The 3-D view the display window opens with (the fitted scale, no rotation, the picture fitted), for a
// report made without the window.

#include "engine/exact/eccentric_mesh.h"
#include "ui/report/plate_report.h"

namespace orbex {

// Picture1 of the layout, 2415 x 2295 twips.
inline constexpr double kPictureWidth = 161, kPictureHeight = 153;

// units: the plate's, for the magnification a plate without deflection keeps.
MeshView OpeningMeshView(const MeshResults& results, UnitSystem units);

}  // namespace orbex
