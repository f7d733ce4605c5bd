/*
 * Finds a plate's edge case and, through its load kind, the field holding the load value.
 */
#include "engine/plate_state.h"

#include "engine/load_kinds.h"

namespace orbex {

// A solid plate counts as free inside, whatever InnerEdge holds.
char CaseLetter(const PlateState& s) { return CaseLetter(s.PlateType == SOLID ? FREE : s.InnerEdge, s.OuterEdge); }

// Set LoadType before writing through this reference; it picks the field.
float& LoadValue(PlateState& s) { return s.*KindOf(s.LoadType).value; }
float LoadValue(const PlateState& s) { return s.*KindOf(s.LoadType).value; }

const char* LoadValueName(LoadCode load) { return KindOf(load).key; }

}  // namespace orbex
