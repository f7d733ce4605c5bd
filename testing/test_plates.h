#pragma once
// The one way tests and benchmarks describe a plate: designated fields over the example plate
// (a = 10, b = 5, t = 0.5 in, steel, line load 10 lb/in at ro = 7.5 in, free inside, simply supported
// outside), e.g. Solved({.type = SOLID, .outer = FIXED, .load = UNIFORM, .ro = 2}).

#include "engine/classical/annular_solver.h"
#include "engine/classical/plate_state.h"
#include "engine/classical/solid_solver.h"

namespace orbex::testing {

struct TestPlate {
    PlateCode type = ANNULAR;
    EdgeCode inner = FREE, outer = SIMPLE;
    LoadCode load = LINELOAD;
    float a = 10, b = 5, t = 0.5f, E = 30.0e6f, nu = 0.3f, ro = 7.5f;
    float value = 10;  // w, q, Mo, thetao, yo or dT as the load type says
    float p = 0;       // eccentricity of the eccentric pressure
    float alpha = 0;   // coefficient of thermal expansion, for a temperature difference
};

// The plate as Calculate reads it, before it solves: a solid plate has b = 0 and a free centre.
inline PlateState Described(const TestPlate& wanted) {
    PlateState s;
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
    s.p = wanted.p;
    s.alpha = wanted.alpha;
    LoadValue(s) = wanted.value;
    return s;
}

// The plate as Calculate leaves it: edge (or centre) values and r'o solved.
inline PlateState Solved(const TestPlate& wanted) {
    PlateState s = Described(wanted);
    if (s.PlateType == SOLID)
        SolveSolid(s);
    else
        SolveAnnular(s);
    return s;
}

}  // namespace orbex::testing
