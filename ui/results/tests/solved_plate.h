#pragma once
// A plate solved the way Calculate leaves it, for the window tests and the preview.

#include "engine/annular_solver.h"
#include "engine/plate_state.h"
#include "engine/solid_solver.h"

namespace orbex::testing {

struct PlateCase {
    std::int16_t type = ANNULAR, inner = FREE, outer = SIMPLE, load = LINELOAD;
    float a = 10, b = 5, t = 0.5f, E = 30.0e6f, nu = 0.3f, ro = 7.5f;
    float value = 10;  // w, q, Mo, thetao or yo as the load type says
};

inline PlateState Solved(const PlateCase& wanted) {
    PlateState s;
    FillCaseTable(s);
    s.PlateType = wanted.type;
    s.InnerEdge = wanted.type == SOLID ? FREE : wanted.inner;
    s.OuterEdge = wanted.outer;
    s.LoadType = wanted.load;
    s.a = wanted.a;
    s.b = wanted.type == SOLID ? 0 : wanted.b;
    s.t = wanted.t;
    s.E = wanted.E;
    s.nu = wanted.nu;
    s.ro = wanted.ro;
    switch (wanted.load) {
        case LINELOAD: s.w = wanted.value; break;
        case LINEMOMENT: s.Mo = wanted.value; break;
        case SLOPE: s.thetao = wanted.value; break;
        case DEFORMATION: s.yo = wanted.value; break;
        default: s.q = wanted.value; break;
    }
    if (wanted.type == SOLID)
        SolveSolid(s);
    else
        SolveAnnular(s);
    return s;
}

}  // namespace orbex::testing
