#include "ui/display/opening_view.h"

#include <cmath>

#include "ui/display/display_view.h"
#include "model/units.h"
#include "ui/display/mesh_drawing.h"
#include "ui/shell/painter_surface.h"

namespace orbex {

MeshView OpeningMeshView(const MeshResults& results, UnitSystem units) {
    // As "Calculate Scale" at the end of the opening: the fitted scale when it is a number, else the first.
    const float fitted = AsStored(results.fitScale);
    const float scale = std::isfinite(fitted) ? fitted : OpeningViewScale(units);
    MeshCoords view{};
    ProjectMesh(ModelOf(results.mesh, scale), Rotation{}, view);
    MeshView shown;
    shown.view = FitView(view, TwipsView(QSizeF(kPictureWidth, kPictureHeight)));
    shown.ViewScale = scale;
    shown.draw = [view, fixedEdge = results.mesh.fixedEdge](DrawingSurface& box) {
        DrawMesh(box, view, -1, fixedEdge);
    };
    return shown;
}

}  // namespace orbex
