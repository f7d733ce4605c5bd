#pragma once
// The ten kinds of load, described once: the words of files and the command line, the captions and
// symbols the windows and the report show, the member that holds the value, what the value measures, how
// its box shows it, and which plates and edges may carry it. What a load does to the plate (its load
// terms, its jumps, its pressure profile, how it is drawn) stays with the code that computes or draws it.

#include <array>

#include "engine/dimension.h"
#include "engine/classical/plate_state.h"

namespace orbex {

// The edges a load needs to be carried at all.
enum class EdgeNeed {
    Any,    // whatever the plate's pair allows
    Outer,  // the outer edge simple or fixed: a line moment or a change in slope turns a free ring otherwise
    Both,   // both edges simple or fixed: a vertical deformation needs a support on either side of it
};

struct LoadKind {
    LoadCode code;
    const char* word;     // "lineload": plate files, batch lines and the command line
    const char* caption;  // "Line Load": the option button's caption
    const char* symbol;   // "w", "q", "Mo", "θo", "yo" (UTF-8): the value as the report names it
    const char* label;    // "w =", ... "θ =": the load box's caption in the input window
    const char* key;      // "w", "q", "Mo", "thetao", "yo": the value's name among the plate quantities
    float PlateState::*value;
    Dimension dimension;  // of the value
    const char* pattern;  // the load box's display pattern
    bool pressure;        // a pressure over an area (uniform, rising or on a small circle)
    bool annular, solid;  // the plates it is offered for
    EdgeNeed needs;
    // The report's words for it: "%1" the value with its symbol and unit, "%2" ro with its unit, "%3" the
    // eccentricity p; the long form for the plate line, the short one for the results window's header.
    const char* phrase;
    const char* shortPhrase;
};

inline constexpr std::array<LoadKind, 10> kLoadKinds{{
    {LINELOAD, "lineload", "Line Load", "w", "w =", "w", &PlateState::w, Dimension::LineLoad, "##0.0#", false, true,
     true, EdgeNeed::Any, "line load %1 at %2", "%1 at %2"},
    {UNIFORM, "uniform", "Uniformly Distributed Pressure", "q", "q =", "q", &PlateState::q, Dimension::Pressure,
     "##0.0#", true, true, true, EdgeNeed::Any, "uniform pressure %1 from %2", "%1 uniform from %2"},
    {LINEAR, "linear", "Linearly Increasing Pressure", "q", "q =", "q", &PlateState::q, Dimension::Pressure, "##0.0#",
     true, true, true, EdgeNeed::Any, "linear pressure to %1 from %2", "%1 linear from %2"},
    {PARABOLIC, "parabolic", "Parabolically Increasing Pressure", "q", "q =", "q", &PlateState::q, Dimension::Pressure,
     "##0.0#", true, true, true, EdgeNeed::Any, "parabolic pressure to %1 from %2", "%1 parabolic from %2"},
    {LINEMOMENT, "linemoment", "Uniform Line Moment", "Mo", "Mo =", "Mo", &PlateState::Mo, Dimension::Moment, "##0.0#",
     false, true, true, EdgeNeed::Outer, "line moment %1 at %2", "%1 at %2"},
    {SLOPE, "slope", "Applied Change in Slope", "θo", "θ =", "thetao", &PlateState::thetao, Dimension::Angle, "0.0###",
     false, true, true, EdgeNeed::Outer, "change in slope %1 at %2", "%1 at %2"},
    {DEFORMATION, "deformation", "Applied Vertical Deformation", "yo", "yo =", "yo", &PlateState::yo, Dimension::Length,
     "0.0###", false, true, false, EdgeNeed::Both, "vertical deformation %1 at %2", "%1 at %2"},
    {CENTRAL, "central", "Centrally Applied Pressure", "q", "q =", "q", &PlateState::q, Dimension::Pressure, "##0.0#",
     true, false, true, EdgeNeed::Any, "central pressure %1 within %2", "%1 central within %2"},
    {ECCENTRIC, "eccentric", "Eccentrically Applied Pressure", "q", "q =", "q", &PlateState::q, Dimension::Pressure,
     "##0.0#", true, false, true, EdgeNeed::Any, "pressure %1 within %2 at p = %3", "%1 within %2 at p = %3"},
    // It acts over the whole plate and has no load circle: its phrases name no ro.
    {THERMAL, "thermal", "Temperature Difference", "ΔT", "ΔT =", "dT", &PlateState::dT, Dimension::Temperature,
     "##0.0#", false, true, true, EdgeNeed::Any, "temperature difference %1 through the thickness",
     "%1 through the thickness"},
}};

static_assert(
    [] {
        for (std::size_t i = 0; i < kLoadKinds.size(); ++i)
            if (static_cast<std::size_t>(kLoadKinds[i].code) != i + 1) return false;
        return true;
    }(),
    "kLoadKinds holds the kinds in the order of their codes");

// The kind of a load code; a code outside the table (nothing chosen yet) reads as the pressure, whose
// member q every pressure shares.
constexpr const LoadKind& KindOf(LoadCode load) {
    return IsLoadCode(load) ? kLoadKinds[static_cast<int>(load) - 1] : kLoadKinds[1];
}

}  // namespace orbex
