#include "model/input_model.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "engine/classical/annular_solver.h"
#include "engine/classical/distributions.h"
#include "engine/classical/load_kinds.h"
#include "engine/exact/eccentric_mesh.h"
#include "engine/supports/foundation.h"
#include "engine/number_format.h"
#include "engine/classical/solid_solver.h"
#include "model/plate_words.h"

namespace orbex {

namespace {

constexpr const char* kThicknessViolation =
    "The input thickness violates assumptions of the analysis, see GENERAL ASSUMPTIONS under Help";
constexpr const char* kFixedEdgeCaution =
    "Caution:  Actual Deflections may be larger than those calculated,  See GENERAL ASSUMPTIONS, under Help";
constexpr const char* kPoissonAboveHalf =
    "Poisson's ratio above 0.5 is not possible for an isotropic material: check ν";
// How the messages name a temperature difference that is the plate's first load, as they name further loads.
constexpr const char* kFirstThermal = "Load 1 (Temperature Difference)";
constexpr const char* kResultsOutOfRange =
    "The results are out of range for this plate (a value does not fit a number); check the input values";

// The box shows the float this run computes with, in digits that read back to exactly it, so that the
// next Calculate of the untouched plate computes the same. A number too large for the plate values, or
// a box refused for holding two numbers, keeps the text as typed, so that the user sees what the message
// is about instead of a row of digits, "inf" or a number the user did not mean.
void Rewrite(std::string& text, float value, const char* pattern) {
    if (std::isfinite(value) && HoldsOneNumber(text) && !StartsWithoutNumber(text)) text = FormatStored(value, pattern);
}

// Two numbers run together, mostly a decimal comma ("5,5"), would read as the first one alone, and a
// text that does not begin with a number ("abc") as 0. This is the first message of a Calculate, before
// any value is judged, since every later check would judge a number the user did not mean. An empty box
// is left to the checks, which name what is missing. The boxes in reading order; p only where it is used.
bool BoxesHoldOneNumber(const PlateState& s, const InputTexts& texts, MessageSink& sink) {
    struct Box {
        const std::string& text;
        const char* name;
        bool read;
    };
    // A temperature difference as the first load is the first row of the list of loads, not the load panel's:
    // the panel's ro is not read, and its value is named as that row's.
    const bool thermal = s.LoadType == THERMAL;
    const Box boxes[] = {{texts.txtID, "inner radius", s.PlateType == ANNULAR},
                         {texts.txtOD, "outer radius", true},
                         {texts.txtE, "Young's Modulus", true},
                         {texts.txtThick, "thickness", true},
                         {texts.txtv, "Poisson's ratio", true},
                         {texts.txtro, "ro", !thermal},
                         {texts.txtLoad, thermal ? "value" : "load", true},
                         {texts.txtpVal, "p", s.PlateType == SOLID && s.LoadType == ECCENTRIC}};
    for (const Box& box : boxes) {
        if (!box.read) continue;
        const char* fault = StartsWithoutNumber(box.text) ? "type a number"
                            : !HoldsOneNumber(box.text)   ? "use a decimal point, and one number per box"
                                                          : nullptr;
        if (!fault) continue;
        const std::string row = thermal && &box.text == &texts.txtLoad ? std::string(kFirstThermal) + ": " : "";
        sink.Show(MessageLevel::Error, row + "The " + box.name + " box holds \"" + box.text + "\": " + fault);
        return false;
    }
    return true;
}

// Whether the terms add up to more than zero by more than storing the typed decimals as floats can
// explain: a thickness typed exactly on a limit such as (a - b)/4 then counts as on it, whichever way
// each number happened to round (a 0.7, b 0.3, t 0.1 give 4t - a + b = +3e-8). Each stored term is
// off by at most half a float step, so four steps of the largest term cover them with room to spare.
bool Exceeds(std::initializer_list<double> terms) {
    constexpr double kFloatSteps = 4 * static_cast<double>(std::numeric_limits<float>::epsilon());
    double sum = 0, largest = 0;
    for (double term : terms) sum += term, largest = std::max(largest, std::fabs(term));
    return sum > kFloatSteps * largest;
}

bool Stop(MessageSink& sink, const char* text) {
    sink.Show(MessageLevel::Error, text);
    return false;
}

bool Finite(double v) { return std::isfinite(v); }

}  // namespace

const char* BoxPattern(std::string InputTexts::*box, LoadCode load) {
    if (box == &InputTexts::txtE || box == &InputTexts::txtAlpha || box == &InputTexts::txtKInner ||
        box == &InputTexts::txtKOuter || box == &InputTexts::txtFoundation)
        return "#0.0e+0#";
    if (box == &InputTexts::txtThick || box == &InputTexts::txtv) return "0.0#";
    if (box == &InputTexts::txtro || box == &InputTexts::txtpVal) return "#0.0#";
    if (box == &InputTexts::txtLoad) return KindOf(load).pattern;
    return "##0.0#";  // txtOD, txtID
}

bool CheckInput(PlateState& s, const InputTexts& texts, MessageSink& sink) {
    if (s.a == s.ro) s.ro = AsStored(0.9999 * s.a);

    // A temperature difference acts over the whole plate: there is no load circle to check.
    const bool circle = s.LoadType != THERMAL;
    const auto loadFault = [&](const char* panel, const char* row) {
        return Stop(sink, circle ? panel : (std::string(kFirstThermal) + ": " + row).c_str());
    };
    // Values beyond the float range, in reading order; a finite problem never sees these messages.
    const float load = AsStored(ReadNumber(texts.txtLoad));
    if (s.PlateType == ANNULAR && !Finite(s.b)) return Stop(sink, "The inner radius b is out of range");
    if (!Finite(s.a)) return Stop(sink, "The outer radius a is out of range");
    if (!Finite(s.E)) return Stop(sink, "Young's Modulus is out of range");
    if (!Finite(s.t)) return Stop(sink, "The thickness is out of range");
    if (!Finite(s.nu)) return Stop(sink, "Poisson's ratio is out of range");
    if (circle && !Finite(s.ro)) return Stop(sink, "ro is out of range");
    if (!Finite(load)) return loadFault("The input Load is out of range", "the load is out of range");

    if (load == 0) return loadFault("The input Load must be non-zero", "the load must be non-zero");
    if (s.a <= 0) return Stop(sink, "a must be > 0");
    if (s.t <= 0) return Stop(sink, "The plate must have a thickness > 0");
    if (s.E <= 0) return Stop(sink, "Invalid Young's Modulus");
    if (s.nu <= 0 || s.nu >= 1) return Stop(sink, "Invalid Poisson's ratio");
    // The plate equations hold for any nu below 1, but an isotropic solid with nu above 0.5 does not exist.
    if (s.nu > 0.5f) sink.Show(MessageLevel::Warning, kPoissonAboveHalf);
    if (circle && s.a < s.ro) return Stop(sink, "ro cannot be > a");

    const double a = s.a, b = s.b, t = s.t, ro = s.ro;
    if (s.PlateType == ANNULAR) {
        // t > (a - b)/6 and b > 0.25 a
        if ((s.InnerEdge == FIXED || s.OuterEdge == FIXED) && Exceeds({6 * t, -a, b}) && Exceeds({4 * b, -a}))
            sink.Show(MessageLevel::Warning, kFixedEdgeCaution);
        if (circle && s.ro < s.b) return Stop(sink, "ro cannot be less than b");
        if (s.b <= 0) return Stop(sink, "b must be >0");
        if (s.b >= s.a) return Stop(sink, "b must be < a");
        if (Exceeds({4 * t, -a, b})) return Stop(sink, kThicknessViolation);  // t > 0.25 (a - b)
    }
    if (s.PlateType == SOLID) {
        s.p = AsStored(ReadNumber(texts.txtpVal));
        if (Exceeds({4 * t, -a})) return Stop(sink, kThicknessViolation);  // t > 0.25 a
        // ro = 0: the pressure covers the whole plate
        if (circle && (s.ro < 0 || (s.ro == 0 && !IsPressureToEdge(s.LoadType)))) return Stop(sink, "ro must be > 0");
        if (s.LoadType == ECCENTRIC) {
            if (!Finite(s.p)) return Stop(sink, "p is out of range");
            if (s.p <= 0) return Stop(sink, "p must be >0");
            if (Exceeds({s.p, ro / 2, -a})) return Stop(sink, "p + 0.5ro cannot be > a");
        }
    }
    return true;
}

namespace {

constexpr const char* kAlphaNeeded =
    "A temperature difference needs the coefficient of thermal expansion α (the Material menu gives it, or "
    "type it)";

// A text that does not read as one number, named as the boxes are; empty when it reads.
std::string NumberFault(const std::string& text, const std::string& name) {
    const char* fault = StartsWithoutNumber(text) ? "type a number"
                        : !HoldsOneNumber(text)   ? "use a decimal point, and one number per box"
                                                  : nullptr;
    return fault ? "The " + name + " holds \"" + text + "\": " + fault : std::string();
}

// Reads and checks one further load of the plate s (its first load already checked), as the first is
// checked; the message names it by its number among the loads and its kind.
std::optional<Load> ReadFurtherLoad(const PlateState& s, const LoadTexts& texts, int number, MessageSink& sink) {
    const std::string name =
        "Load " + std::to_string(number) +
        (IsLoadCode(texts.kind) ? std::string(" (") + KindOf(texts.kind).caption + ")" : std::string());
    const auto stop = [&](const std::string& why) {
        sink.Show(MessageLevel::Error, name + ": " + why);
        return std::nullopt;
    };
    if (!IsLoadCode(texts.kind)) return stop("unknown load type");
    PlateState one = s;
    one.LoadType = texts.kind;
    if (std::string why; !SelectionReachable(one, &why)) return stop(why);
    const bool circle = texts.kind != THERMAL;
    const bool offCentre = texts.kind == ECCENTRIC;
    for (const auto& [text, box] :
         {std::pair{&texts.value, "value"}, std::pair{&texts.ro, "ro"}, std::pair{&texts.p, "p"}}) {
        if ((!circle && text == &texts.ro) || (!offCentre && text == &texts.p)) continue;
        if (const std::string fault = NumberFault(*text, std::string(box) + " box"); !fault.empty()) return stop(fault);
    }
    Load load{texts.kind, circle ? AsStored(ReadNumber(texts.ro)) : 0.0f, AsStored(ReadNumber(texts.value)),
              offCentre ? AsStored(ReadNumber(texts.p)) : 0.0f};
    if (!Finite(load.value)) return stop("the load is out of range");
    if (load.value == 0) return stop("the load must be non-zero");
    if (circle) {
        if (!Finite(load.ro)) return stop("ro is out of range");
        if (load.ro == s.a) load.ro = AsStored(0.9999 * s.a);
        if (load.ro > s.a) return stop("ro cannot be > a");
        if (s.PlateType == ANNULAR && load.ro < s.b) return stop("ro cannot be less than b");
        if (s.PlateType == SOLID && (load.ro < 0 || (load.ro == 0 && !IsPressureToEdge(load.kind))))
            return stop("ro must be > 0");
    } else if (!(s.alpha > 0)) {
        return stop(kAlphaNeeded);
    }
    if (offCentre) {
        if (!Finite(load.p)) return stop("p is out of range");
        if (load.p <= 0) return stop("p must be >0");
        if (Exceeds({load.p, static_cast<double>(load.ro) / 2, -static_cast<double>(s.a)}))
            return stop("p + 0.5ro cannot be > a");
    }
    return load;
}

}  // namespace

bool SupportOff(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

bool CarriesSpring(const PlateState& s, bool inner) {
    if (inner && s.PlateType == SOLID) return false;
    return (inner ? s.InnerEdge : s.OuterEdge) == SIMPLE;
}

std::string SupportsProblem(const PlateState& s, const InputTexts& texts) {
    bool spring = false;
    for (const bool inner : {true, false}) {
        const std::string& text = inner ? texts.txtKInner : texts.txtKOuter;
        if (SupportOff(text)) continue;
        spring = true;
        const std::string edge = inner ? "inner" : "outer", name = edge + " spring k";
        if (const std::string fault = NumberFault(text, name + " box"); !fault.empty()) return fault;
        const float k = AsStored(ReadNumber(text));
        if (!Finite(k)) return "The " + name + " is out of range";
        if (k < 0) return "The " + name + " must be >= 0 (0 is a simply supported edge)";
        if (inner && s.PlateType == SOLID)
            return "A solid plate has no inner edge for the inner spring k: clear its box";
        if (!CarriesSpring(s, inner))
            return "The " + name + " needs a simply supported " + edge + " edge: the " + edge + " edge is " +
                   Word(inner ? s.InnerEdge : s.OuterEdge) + " (clear the box)";
    }
    if (spring && s.LoadType == ECCENTRIC)
        return "The off-centre pressure is not solved on an edge with a rotational spring: clear the spring k";
    if (SupportOff(texts.txtFoundation)) return {};
    if (const std::string fault = NumberFault(texts.txtFoundation, "foundation modulus box"); !fault.empty())
        return fault;
    const float kf = AsStored(ReadNumber(texts.txtFoundation));
    if (!Finite(kf)) return "The foundation modulus is out of range";
    if (kf <= 0) return "The foundation modulus must be > 0 (clear the box for no foundation)";
    if (s.LoadType == ECCENTRIC) return "The off-centre pressure cannot be solved on an elastic foundation";
    if (!FoundationAllows(s.PlateType, s.PlateType == SOLID ? FREE : s.InnerEdge, s.OuterEdge))
        return "These edges cannot be solved on an elastic foundation";
    if (spring)
        return "A rotational spring is not solved on an elastic foundation: clear the spring k or the foundation";
    return {};
}

CalcResult Calculate(PlateState& s, InputTexts& texts, MessageSink& sink, UnitSystem units, AnalysisRequest request) {
    CalcResult result;
    // The supports as their boxes read, before the selection rules, since a foundation allows more pairs of
    // edges; the texts are checked after the plate's boxes.
    const auto support = [](const std::string& text) {
        return SupportOff(text) ? std::nullopt : std::optional<float>(AsStored(ReadNumber(text)));
    };
    s.kInner = support(texts.txtKInner);
    s.kOuter = support(texts.txtKOuter);
    s.foundation = support(texts.txtFoundation);
    std::string why;
    if (!SelectionReachable(s, &why)) {
        sink.Show(MessageLevel::Error, why);
        return result;
    }

    const auto rewrite = [&](std::string InputTexts::*box, float value) {
        Rewrite(texts.*box, value, BoxPattern(box, s.LoadType));
    };
    s.centreRadius = CentreRadius(units);
    // The boxes are rewritten before any check, so that a rejected plate already shows them.
    if (s.PlateType == ANNULAR) {
        s.b = AsStored(ReadNumber(texts.txtID));
        rewrite(&InputTexts::txtID, s.b);
    } else {
        s.b = 0;
    }
    s.a = AsStored(ReadNumber(texts.txtOD));
    s.E = AsStored(ReadNumber(texts.txtE));
    s.t = AsStored(ReadNumber(texts.txtThick));
    s.nu = AsStored(ReadNumber(texts.txtv));
    s.ro = AsStored(ReadNumber(texts.txtro));
    rewrite(&InputTexts::txtOD, s.a);
    rewrite(&InputTexts::txtE, s.E);
    rewrite(&InputTexts::txtThick, s.t);
    rewrite(&InputTexts::txtv, s.nu);
    rewrite(&InputTexts::txtro, s.ro);
    // A temperature difference has no load circle: whatever the unused ro box holds is no radius.
    if (s.LoadType == THERMAL) s.ro = 0;

    if (!BoxesHoldOneNumber(s, texts, sink) || !CheckInput(s, texts, sink)) return result;

    LoadValue(s) = AsStored(ReadNumber(texts.txtLoad));
    rewrite(&InputTexts::txtLoad, LoadValue(s));
    if (s.LoadType == ECCENTRIC) {
        s.p = AsStored(ReadNumber(texts.txtpVal));
        rewrite(&InputTexts::txtpVal, s.p);
    }

    // The coefficient of thermal expansion: typed, or the material's as the plate holds it.
    if (!texts.txtAlpha.empty()) {
        if (const std::string fault = NumberFault(texts.txtAlpha, "α box"); !fault.empty())
            return Stop(sink, fault.c_str()), result;
        s.alpha = AsStored(ReadNumber(texts.txtAlpha));
        if (!Finite(s.alpha) || s.alpha < 0) return Stop(sink, "α must be a number >= 0"), result;
        rewrite(&InputTexts::txtAlpha, s.alpha);
    }
    if (s.LoadType == THERMAL && !(s.alpha > 0)) return Stop(sink, kAlphaNeeded), result;
    for (const auto box : {&InputTexts::txtKInner, &InputTexts::txtKOuter, &InputTexts::txtFoundation})
        if (!SupportOff(texts.*box)) rewrite(box, AsStored(ReadNumber(texts.*box)));
    if (const std::string problem = SupportsProblem(s, texts); !problem.empty())
        return Stop(sink, problem.c_str()), result;
    LoadedPlate loaded = Described(s);
    bool offCentre = s.LoadType == ECCENTRIC;
    for (std::size_t i = 0; i < texts.furtherLoads.size(); ++i) {
        const std::optional<Load> load = ReadFurtherLoad(s, texts.furtherLoads[i], static_cast<int>(i) + 2, sink);
        if (!load) return result;
        if (load->kind == ECCENTRIC && std::exchange(offCentre, true)) {
            sink.Show(MessageLevel::Error, "Load " + std::to_string(i + 2) + " (" + KindOf(ECCENTRIC).caption +
                                               "): a plate carries at most one off-centre pressure");
            return result;
        }
        loaded.loads.push_back(*load);
    }

    request.design = s.design;
    Analyse(loaded, request, result);
    if (!result.refused.empty()) {
        sink.Show(MessageLevel::Error, result.refused);
        static_cast<Analysis&>(result) = Analysis{};
        return result;
    }
    if (!result.finite) {
        sink.Show(MessageLevel::Error, kResultsOutOfRange);
        // The edge values of the last plate solved stay: nothing of this one is kept.
        static_cast<Analysis&>(result) = Analysis{};
        return result;  // Rejected; one object returned on every path, built in place
    }
    s.edge = result.plate.edge;
    // An off-centre pressure, whichever load it is, is shown on the mesh.
    result.outcome = result.mesh ? CalcOutcome::OpenDisplay : CalcOutcome::OpenResults;
    return result;
}

bool SelectionReachable(const PlateState& s, std::string* why) {
    const auto refuse = [why](const char* text) {
        if (why) *why = text;
        return false;
    };
    if (s.PlateType != ANNULAR && s.PlateType != SOLID) return refuse("The plate must be annular or solid");
    if (!IsEdgeCode(s.InnerEdge) || !IsEdgeCode(s.OuterEdge))
        return refuse("Each edge must be simple, fixed, guided or free");
    if (!IsLoadCode(s.LoadType)) return refuse("Unknown load type");
    const LoadKind& load = KindOf(s.LoadType);

    if (s.foundation) {
        // The foundation holds the plate wherever its edges leave it free: every pair of edges, and every
        // load the plate type has, but the off-centre pressure.
        if (s.PlateType == SOLID && s.InnerEdge != FREE)
            return refuse("A solid plate has a free centre (inner edge free)");
        if (s.PlateType == SOLID && !load.solid)
            return refuse("The applied vertical deformation is for annular plates only");
        if (s.PlateType == ANNULAR && !load.annular)
            return refuse("The central and eccentric pressures are for solid plates only");
        if (s.LoadType == ECCENTRIC) return refuse("The eccentric pressure cannot be solved on an elastic foundation");
        return FoundationAllows(s.PlateType, s.InnerEdge, s.OuterEdge) ||
               refuse("Each edge must be simple, fixed, guided or free");
    }
    if (s.PlateType == SOLID) {
        if (s.InnerEdge != FREE || GuidedOrFree(s.OuterEdge))
            return refuse("A solid plate has a free centre (inner edge free) and a simple or fixed outer edge");
        if (!load.solid) return refuse("The applied vertical deformation is for annular plates only");
        return true;
    }
    if (!load.annular) return refuse("The central and eccentric pressures are for solid plates only");
    if (GuidedOrFree(s.InnerEdge) && GuidedOrFree(s.OuterEdge))
        return refuse("A guided or free inner edge needs a simple or fixed outer edge, and the reverse");
    if (load.needs == EdgeNeed::Outer && GuidedOrFree(s.OuterEdge))
        return refuse("With a line moment or an applied change in slope the outer edge must be simple or fixed");
    if (load.needs == EdgeNeed::Both && (GuidedOrFree(s.InnerEdge) || GuidedOrFree(s.OuterEdge)))
        return refuse("With an applied vertical deformation both edges must be simple or fixed");
    return true;
}

}  // namespace orbex
