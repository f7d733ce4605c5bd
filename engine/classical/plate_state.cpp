/*
 * Finds through the table of load kinds where a plate keeps its load value, and works out the case
 * letter and the load's pressure.
 */
#include "engine/classical/plate_state.h"

#include "engine/classical/load_kinds.h"

namespace orbex {

char CaseLetter(const PlateState& s) { return CaseLetter(s.PlateType == SOLID ? FREE : s.InnerEdge, s.OuterEdge); }

float& LoadValue(PlateState& s) { return s.*KindOf(s.LoadType).value; }
float LoadValue(const PlateState& s) { return s.*KindOf(s.LoadType).value; }

const char* LoadValueName(LoadCode load) { return KindOf(load).key; }

double LoadPressure(const PlateState& s, double beyond) {
    // With a = 10, ro = 4 and beyond = 3, frac is 0.5: linear gives 0.5 q, parabolic 0.25 q.
    const double frac = beyond / (static_cast<double>(s.a) - s.ro);
    switch (s.LoadType) {
        case UNIFORM:
        case CENTRAL: return s.q;
        case LINEAR: return s.q * frac;
        case PARABOLIC: return s.q * frac * frac;
        case LINELOAD:
        case LINEMOMENT:
        case SLOPE:
        case DEFORMATION:
        case ECCENTRIC:
        case THERMAL: break;
    }
    return 0;
}

}  // namespace orbex
