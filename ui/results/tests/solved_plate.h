#pragma once
// A plate solved the way Calculate leaves it, for the window tests and the preview.

#include "engine/annular_solver.h"
#include "engine/plate_state.h"
#include "engine/solid_solver.h"

namespace orbex::testing {

struct PlateSpec {
    std::int16_t type = ANNULAR, inner = FREE, outer = SIMPLE, load = LINELOAD;
    float a = 10, b = 5, t = 0.5f, E = 30.0e6f, nu = 0.3f, ro = 7.5f;
    float value = 10;  // w, q, Mo, thetao or yo as the load type says
};

inline PlateState Solved(const PlateSpec& spec) {
    PlateState s;
    FillCaseTable(s);
    s.PlateType = spec.type;
    s.InnerEdge = spec.type == SOLID ? FREE : spec.inner;
    s.OuterEdge = spec.outer;
    s.LoadType = spec.load;
    s.a = spec.a;
    s.b = spec.type == SOLID ? 0 : spec.b;
    s.t = spec.t;
    s.E = spec.E;
    s.nu = spec.nu;
    s.ro = spec.ro;
    switch (spec.load) {
        case LINELOAD: s.w = spec.value; break;
        case LINEMOMENT: s.Mo = spec.value; break;
        case SLOPE: s.thetao = spec.value; break;
        case DEFORMATION: s.yo = spec.value; break;
        default: s.q = spec.value; break;
    }
    if (spec.type == SOLID)
        SolveSolid(s);
    else
        SolveAnnular(s);
    return s;
}

}  // namespace orbex::testing
