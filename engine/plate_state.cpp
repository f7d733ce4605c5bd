#include "engine/plate_state.h"

namespace orbex {

char CaseLetter(const PlateState& s) { return CaseLetter(s.PlateType == SOLID ? FREE : s.InnerEdge, s.OuterEdge); }

namespace {

template <class State>
auto& LoadValueIn(State& s) {
    switch (s.LoadType) {
        case LINELOAD: return s.w;
        case UNIFORM:
        case LINEAR:
        case PARABOLIC:
        case CENTRAL:
        case ECCENTRIC: return s.q;
        case LINEMOMENT: return s.Mo;
        case SLOPE: return s.thetao;
        case DEFORMATION: return s.yo;
    }
    return s.q;  // no load selected yet
}

}  // namespace

float& LoadValue(PlateState& s) { return LoadValueIn(s); }
float LoadValue(const PlateState& s) { return LoadValueIn(s); }

const char* LoadValueName(LoadCode load) {
    switch (load) {
        case LINELOAD: return "w";
        case UNIFORM:
        case LINEAR:
        case PARABOLIC:
        case CENTRAL:
        case ECCENTRIC: return "q";
        case LINEMOMENT: return "Mo";
        case SLOPE: return "thetao";
        case DEFORMATION: return "yo";
    }
    return "q";
}

}  // namespace orbex
