#include "engine/plate_state.h"

namespace orbex {

void FillCaseTable(PlateState& s) {
    auto& c = s.CaseLetter;
    c[FREE][SIMPLE] = 'a';
    c[GUIDED][SIMPLE] = 'b';
    c[SIMPLE][SIMPLE] = 'c';
    c[FIXED][SIMPLE] = 'd';
    c[FREE][FIXED] = 'e';
    c[GUIDED][FIXED] = 'f';
    c[SIMPLE][FIXED] = 'g';
    c[FIXED][FIXED] = 'h';
    c[SIMPLE][GUIDED] = 'i';
    c[FIXED][GUIDED] = 'j';
    c[SIMPLE][FREE] = 'k';
    c[FIXED][FREE] = 'l';
}

char CurrentCase(const PlateState& s) {
    const auto inRange = [](int code) { return code >= 1 && code <= 4; };
    if (!inRange(s.InnerEdge) || !inRange(s.OuterEdge)) return '\0';
    return s.CaseLetter[s.InnerEdge][s.OuterEdge];
}

}  // namespace orbex
