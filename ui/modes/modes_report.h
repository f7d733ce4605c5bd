#pragma once
// The natural frequencies of a plate as the Natural Frequencies window, its page and the main report show
// them: the mass per area from the density and the added mass, the modes of the unloaded plate, their table
// and the pictures of the lowest shapes.

#include <QRectF>
#include <QString>

#include "engine/modes/plate_modes.h"
#include "engine/classical/plate_state.h"
#include "io/result_table.h"
#include "model/units.h"
#include "model/vibration.h"
#include "ui/display/display_view.h"
#include "ui/report/plate_report.h"
#include "ui/report/report.h"

namespace orbex {

// How many modes the window lists: as many as the plate file asks for, else the usual dozen.
int ModeCountOf(const PlateState& s);

// The modes of the plate s (solved: a, b, t, E, nu and its edges) with the mass per area of its density and
// added mass (s.design.density, s.vibration.addedMass, in units).
struct PlateModes {
    MassPerArea mass;
    ModalPlate plate;
    ModesResult result;
};
PlateModes SolveModesOf(const PlateState& s, UnitSystem units);

// "123.4" Hz, or "—" without a mass per area.
QString HzText(const PlateMode& mode, bool hasFrequencies);
// "r = 4.312, 7.55 in", "none".
QString NodalCircleText(const PlateMode& mode, UnitSystem units);
// "mode 1 (the lowest): n = 0, s = 0, 62.31 Hz"
QString ModeCaption(const PlateMode& mode, int index, bool hasFrequencies);

// The table of the modes as it leaves the program: mode, n, s, multiplicity, lambda2, f (Hz), omega
// (rad/s), nodal_radii in the length unit (the circles' radii, separated by blanks).
TextRows ModesRows(const PlateModes& modes, UnitSystem units);

// Three shapes (or as many as there are) side by side in area of box, whose view is in twips: each fitted to
// its third at rotation, with its caption under it.
void DrawLowestShapes(DrawingSurface& box, const QRectF& area, const PlateModes& modes, const Rotation& rotation,
                      int count = 3);
// The view a shape opens with, in the rotation bars' degrees: tilted towards the reader, so that its rise and
// fall read; the rotation they make.
inline constexpr int kShapeOpeningX = -70, kShapeOpeningY = 0, kShapeOpeningZ = 0;
Rotation ShapeOpeningRotation();

// The "Natural frequencies" section: what the modes assume, the mass per area, the table with the lowest
// named, the lowest three shapes; or why there are none.
ReportSection ModesSection(const PlateState& s, const PlateModes& modes, UnitSystem units);
// The Natural Frequencies window's own page: the plate in a line, the section.
Report ModesReport(const PlateState& s, const PlateModes& modes, const ReportSource& source);

// The main report lists the modes when the plate file asks for them, or when the window was opened for the
// plate and it has a density or an added mass to give them frequencies.
bool ModesInReport(const PlateState& s, bool windowOpened);
void AddModesReport(ReportSource& source, const PlateState& s, bool windowOpened);

}  // namespace orbex
