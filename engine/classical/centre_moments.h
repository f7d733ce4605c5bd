#pragma once

#include <optional>
#include <utility>

#include "engine/classical/plate_state.h"

namespace orbex {

// Inside the load circle of a solid plate under a load beyond it (the line load, the pressures from ro, the
// line moment, the applied slope) the load terms of the classical lines are zero: Mr keeps its centre value
// and Mt equals it but for the round-off of D (1 - nu^2) theta / r + nu Mr, which differs from radius to
// radius, so that the searches of the extremes and the stresses meet a peak of round-off every few samples there. These are the
// lines' own moments for r < ro, bit for bit, from the few operations the closed forms do there.
class CentreMoments {
public:
    static std::optional<CentreMoments> Of(const PlateState& s);  // none for other plates and loads
    float ro() const { return ro_; }
    double Mr() const { return Mc_; }
    double Mt(float r) const;
    // Bounds of every value Mt(r) takes for rMin <= r <= ro, from the rounding of its five operations (each
    // within half a unit in the last place of its exact result); none where a step could leave the normal
    // doubles, whose rounding that does not bound.
    std::optional<std::pair<double, double>> MtBounds(float rMin) const;

private:
    float ro_ = 0;
    double Mc_ = 0, d_ = 0;
    double d1_ = 0, k2_ = 0, nuMc_ = 0;  // D (1 + nu), 1 - nu^2, nu Mc, as the closed forms round them
};

}  // namespace orbex
