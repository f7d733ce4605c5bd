#pragma once
// A plate and its loads: the model every layer shares. The plate is what it is and how it is held,
// whatever it carries; each load is a kind with its radius and value. The classical solution of one
// load on one plate (PlateState and its solvers) is the engine beneath: StateOf gives it its plate.

#include <optional>
#include <vector>

#include "engine/classical/plate_state.h"

namespace orbex {

struct Plate {
    PlateCode type{};
    EdgeCode inner{}, outer{};  // a solid plate's centre is free
    // Lengths and E in the plate's consistent system of units, as read (single precision)
    float a = 0, b = 0, t = 0, E = 0, nu = 0;
    // The radius that stands in for r = 0: an absolute length, which the model sets for the plate's units
    float centreRadius = 1e-5f;
    // Large deflection asked for, with the edges' in-plane conditions; nullopt: the linear theory alone
    std::optional<InPlaneSetting> largeDeflection;
    float alpha = 0;  // the coefficient of thermal expansion, per degree; 0: not known
    // Rotational springs on simply supported edges, moment per length per radian; nullopt: none
    std::optional<double> kInner, kOuter;
    // An elastic foundation's modulus k_f (pressure per length), as read; nullopt: none (engine/supports/foundation.h)
    std::optional<float> foundation;
    bool operator==(const Plate&) const = default;
};
inline bool Restrained(const Plate& plate) { return plate.kInner.has_value() || plate.kOuter.has_value(); }

struct Load {
    LoadCode kind{};
    float ro = 0;     // the load circle: a line load's radius, where a pressure begins, a small circle's radius
    float value = 0;  // w, q, Mo, thetao, yo or dT, as the kind says (engine/classical/load_kinds.h)
    float p = 0;      // the off-centre pressure: the distance of its circle's centre from the axis
    bool operator==(const Load&) const = default;
};

struct LoadedPlate {
    Plate plate;
    std::vector<Load> loads;
};

// The plate and its one load as s describes them.
Plate PlateOf(const PlateState& s);
Load LoadOf(const PlateState& s);
LoadedPlate Described(const PlateState& s);
// The single-load plate of the classical solution, before it is solved: its edge values are 0.
PlateState StateOf(const Plate& plate, const Load& load);

}  // namespace orbex
