/*
 * Maps a pair of edge codes to a case letter, and a load code to the field and the name of its
 * value. Both case lookups read the table held in the state, so FillCaseTable must have run on
 * that state first; until then they return '\0'.
 */
#include "engine/plate_state.h"

namespace orbex {

// The four pairs that combine guided or free edges on both sides get no letter, since neither edge
// would carry shear.
void FillCaseTable(PlateState& s) {
    const auto set = [&s](EdgeCode inner, EdgeCode outer, char letter) {
        s.CaseLetter[Index(inner)][Index(outer)] = letter;
    };
    set(FREE, SIMPLE, 'a');
    set(GUIDED, SIMPLE, 'b');
    set(SIMPLE, SIMPLE, 'c');
    set(FIXED, SIMPLE, 'd');
    set(FREE, FIXED, 'e');
    set(GUIDED, FIXED, 'f');
    set(SIMPLE, FIXED, 'g');
    set(FIXED, FIXED, 'h');
    set(SIMPLE, GUIDED, 'i');
    set(FIXED, GUIDED, 'j');
    set(SIMPLE, FREE, 'k');
    set(FIXED, FREE, 'l');
}

char CurrentCase(const PlateState& s) {
    // Checked before indexing: a code of 7 would read outside the 5 by 5 table.
    if (!IsEdgeCode(s.InnerEdge) || !IsEdgeCode(s.OuterEdge)) return '\0';
    return s.CaseLetter[Index(s.InnerEdge)][Index(s.OuterEdge)];
}

char SolidCase(const PlateState& s) {
    return IsEdgeCode(s.OuterEdge) ? s.CaseLetter[Index(FREE)][Index(s.OuterEdge)] : '\0';
}

namespace {

// State deduces as const or not, so one switch serves both overloads.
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
