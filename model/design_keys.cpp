/*
 * Checks the key table's order at compile time, and words the rules for numbers that messages
 * quote.
 */
#include "model/design_keys.h"

namespace orbex {

namespace {

// KeyOf reads a row by its id.
constexpr bool RowsInIdOrder() {
    for (std::size_t i = 0; i < kDesignKeys.size(); ++i)
        if (static_cast<std::size_t>(kDesignKeys[i].id) != i) return false;
    return true;
}
static_assert(RowsInIdOrder());

}  // namespace

// Only for the number kinds: Word and Text would also get the zero-or-more wording.
std::string FileRule(DesignValue value) { return value == DesignValue::Positive ? " > 0" : ", 0 or more"; }
std::string OptionRule(DesignValue value) { return value == DesignValue::Positive ? " > 0" : " of 0 or more"; }

}  // namespace orbex
