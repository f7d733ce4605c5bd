#pragma once
// The plate description as the input window holds it, without any toolkit: the box texts, the
// checks, and the whole Calculate computation. The window and orbex-cli both call exactly this.

#include <optional>
#include <string>
#include <vector>

#include "engine/analysis.h"
#include "engine/classical/distributions.h"
#include "engine/exact/eccentric_mesh.h"
#include "engine/messages.h"
#include "engine/classical/plate_state.h"
#include "model/units.h"

namespace orbex {

// A load beyond the one the load panel holds, as its texts stand (typed, or read from a plate file or a
// command line): its kind, ro, its value (the temperature difference for THERMAL, which needs no ro) and p.
struct LoadTexts {
    LoadCode kind{};
    std::string ro, value, p;
    bool operator==(const LoadTexts&) const = default;
};

// The texts of the input window's boxes, named after the boxes; E and nu as the window starts. Beside them
// the coefficient of thermal expansion (empty: the material's, if any) and the further loads, and the boxes of
// the supports: a rotational spring k on the inner and on the outer edge (in-lb/in/rad, N·mm/mm/rad), which
// only a simply supported edge carries, and an elastic foundation's modulus k_f (psi/in, MPa/mm). A support box
// that is empty or holds only blanks is off: the edge as its code says, no foundation.
struct InputTexts {
    std::string txtOD, txtID, txtThick, txtE = "30.0e+06", txtv = "0.3", txtro, txtLoad, txtpVal;
    std::string txtAlpha{};
    std::vector<LoadTexts> furtherLoads{};
    std::string txtKInner{}, txtKOuter{}, txtFoundation{};
};

// Whether a support box is off (empty or blanks only).
bool SupportOff(const std::string& text);
// Whether the edge of s can carry a spring: a simply supported edge, and a solid plate has no inner one.
bool CarriesSpring(const PlateState& s, bool inner);
// The first fault of the support boxes for the selection of s, as Calculate shows it, naming the box; empty when
// they can be solved as they stand. Calculate checks them after the boxes of the plate and its load.
std::string SupportsProblem(const PlateState& s, const InputTexts& texts);

// The display pattern Calculate rewrites a box with; the load box's follows the load type.
const char* BoxPattern(std::string InputTexts::*box, LoadCode load);

// Validates the values already read into s (and reads txtLoad, and txtpVal into s.p for a solid plate).
// Reports each failure or caution to sink; false when the plate must not be analysed. May lower s.ro.
bool CheckInput(PlateState& s, const InputTexts& texts, MessageSink& sink);

enum class CalcOutcome { Rejected, OpenResults, OpenDisplay };

// What Calculate's analysis computed: radial for OpenResults, mesh for OpenDisplay, and whatever more the
// request asked for; on Rejected nothing but why, in the messages.
struct CalcResult : Analysis {
    CalcOutcome outcome = CalcOutcome::Rejected;
};

// Calculate: read the boxes into s, rewrite them in their display patterns (with every digit the stored
// float needs, so an untouched plate calculates the same again), check, read the load, solve, and
// verify that every result is finite. The first check is that no box it reads holds a second number
// ("5,5": a decimal comma), so that no later check judges a number the user did not mean; then
// CheckInput. On Rejected the reason has been sent to sink and the edge values of the last successful
// calculation are kept.
// The texts are read in the plate's units, which set the radius that stands in for r = 0. The further loads
// are read after the first, each checked as the first is (a message names it: "Load 2 (Line Load): ...");
// they act on the plate together. At most one of them is an off-centre pressure; with one, whichever load
// it is, the outcome is OpenDisplay. The support boxes set s.kInner, s.kOuter and s.foundation (reset when
// off); a foundation widens the edge pairs the selection may have (SelectionReachable). The analysis
// (engine/analysis.h) computes what request asks for beyond the solution; s.design is what it checks.
CalcResult Calculate(PlateState& s, InputTexts& texts, MessageSink& sink, UnitSystem units = UnitSystem::InchPound,
                     AnalysisRequest request = {});

// Whether the input window can reach this combination of plate type, edges and load; when not,
// *why says what is allowed.
bool SelectionReachable(const PlateState& s, std::string* why);

}  // namespace orbex
