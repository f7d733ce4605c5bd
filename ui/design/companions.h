#pragma once
// The windows a result window opens beside itself, the "Stresses and Design" window and the Natural
// Frequencies window, and what passes between them: the seam that opens them and relays the cursor and
// the thickness, and what the design window is opened on.

#include <concepts>
#include <memory>

#include "engine/classical/distributions.h"
#include "engine/exact/eccentric_mesh.h"
#include "engine/classical/plate_state.h"
#include "model/units.h"
#include "ui/shell/desktop.h"

namespace orbex {

struct ExportSources;

// What the "Stresses and Design" window is opened on: the results of the result window it is opened from.
struct DesignSource {
    const RadialResults* radial = nullptr;     // the results window's
    const MeshResults* mesh = nullptr;         // the display window's
    UnitSystem units = UnitSystem::InchPound;  // the plate was described in
    // The result window's exports, so that its report is the one the design window writes too; the
    // design window goes with its result window.
    std::shared_ptr<const ExportSources> exports = nullptr;
    float cursor = 0;  // the results window's read-out radius, which the stress graph mirrors
};

class Companions {
public:
    virtual ~Companions() = default;

    // The "Stresses and Design" window over the result window the user works in, which stays usable
    // beside it; one at a time: a second request brings it to the front.
    virtual void OpenDesign(PlateState& s, const DesignSource& source) = 0;
    // The Natural Frequencies window of the plate, beside the result window it is opened from, which stays
    // usable; one at a time, as the design window. It edits the plate's density and added mass.
    virtual void OpenModes(PlateState& s, const ModesSource& source) = 0;
    // The results window's cursor moved to radius r; an open design window mirrors it.
    virtual void FollowCursor(float r) = 0;
    // The thickness the design window found, for the input window's thickness box.
    virtual void UseThickness(float t) = 0;
};

// The seams the result windows and the design window use, from the desktop and the companions'
// opener, or from one object that is both (a test's recording desktop).
struct ResultSeams {
    ResultSeams(Desktop& d, Companions& c) : messages(d), dialogs(d), windows(d), companions(c) {}
    template <class Both>
        requires std::derived_from<Both, Desktop> && std::derived_from<Both, Companions>
    ResultSeams(Both& both) : ResultSeams(static_cast<Desktop&>(both), static_cast<Companions&>(both)) {}

    Messages& messages;
    Dialogs& dialogs;
    Windows& windows;
    Companions& companions;
};

}  // namespace orbex
