#pragma once
// The one set of plate values that the input window, the solvers and the result windows share, and the
// small vocabulary every layer uses to talk about it. The description is kept as read, in single
// precision; everything a solver or the mesh computes is kept in double, because a field that is a
// small difference of large edge terms loses its digits when those terms are rounded to float.

#include <array>
#include <cstdint>
#include <limits>
#include <optional>

namespace orbex {

// Selection codes. The numbers are the case-table indices and never change; `using enum` keeps the
// upper-case names short at every use while an edge cannot be compared with a load.
enum class PlateCode : std::int16_t { ANNULAR = -2, SOLID = -1 };
enum class EdgeCode : std::int16_t { SIMPLE = 1, FIXED = 2, GUIDED = 3, FREE = 4 };
enum class LoadCode : std::int16_t {
    LINELOAD = 1,
    UNIFORM = 2,
    LINEAR = 3,
    PARABOLIC = 4,
    LINEMOMENT = 5,
    SLOPE = 6,
    DEFORMATION = 7,
    CENTRAL = 8,
    ECCENTRIC = 9,
    THERMAL = 10,  // a temperature difference through the thickness
};
using enum PlateCode;
using enum EdgeCode;
using enum LoadCode;

inline constexpr std::array kEdgeCodes{SIMPLE, FIXED, GUIDED, FREE};
// The loads of the input window's option buttons; the temperature difference comes as a load of its own.
inline constexpr std::array kLoadCodes{LINELOAD, UNIFORM,     LINEAR,  PARABOLIC, LINEMOMENT,
                                       SLOPE,    DEFORMATION, CENTRAL, ECCENTRIC};

// The single-precision value every formula uses for pi.
inline constexpr float PI = 3.1415927f;

// What a design is checked against. It travels with the plate, so that the material the input window
// chooses, the design window that edits it and the plate file that keeps it all see the same figures.
enum class DeflectionLimit : std::int16_t {
    HalfThickness,  // t / 2, the small-deflection theory's own limit
    Absolute,       // deflectionValue, a length
    DiameterRatio,  // the diameter over deflectionValue: 2 a / N
};
struct DesignInputs {
    double strength = 0;      // a yield (0.2 % proof) strength, or an allowable with a factor of 1; 0: none
    double safetyFactor = 1;  // the allowable stress is strength / safetyFactor
    DeflectionLimit deflectionLimit = DeflectionLimit::HalfThickness;
    double deflectionValue = 0;  // in for Absolute, N for DiameterRatio, unused for HalfThickness
    double density = 0;          // for the plate's weight; 0: unknown
    bool operator==(const DesignInputs&) const = default;
};

// The natural frequencies the plate asks for and the mass it carries besides its own, which travel with it
// as the design inputs do: the plate file keeps them, the Natural Frequencies window edits them.
struct VibrationInputs {
    int modes = 0;         // how many modes the plate file asks for; 0: none
    double addedMass = 0;  // per area, a weight or a mass as the density is; 0: none
    bool operator==(const VibrationInputs&) const = default;
};

// What solving a plate finds before any radius is evaluated. Every solve writes all of them, so that no
// value of the plate solved before survives into the next.
struct EdgeValues {
    // Inner-edge values of an annular plate; for a solid plate yb and Mrb hold the centre values
    double yb = 0, thetab = 0, Mrb = 0, Qb = 0;
    // Equivalent radius of a small loaded circle (central and eccentric pressure)
    double rpo = 0;
    bool operator==(const EdgeValues&) const = default;
};

// How the edges are held in the plate's plane, which matters once the plate deflects far enough to stretch.
// The outer edge: bolted or welded into something stiff (u = 0) or free to slide (Nr = 0).
enum class OuterInPlane : std::int8_t { Immovable, Movable };
// The inner edge of an annular plate: free (Nr = 0) or on a hub (u = 0).
enum class InnerInPlane : std::int8_t { Free, Held };
// Large deflection asked for, with the in-plane conditions it is solved with.
struct InPlaneSetting {
    OuterInPlane outer = OuterInPlane::Immovable;
    InnerInPlane inner = InnerInPlane::Free;
    bool operator==(const InPlaneSetting&) const = default;
};

struct PlateState {
    // Every value is in one consistent system of units, the one the plate is described in; the formulas
    // are homogeneous, so they hold in any. Plate description: lengths, and E as a pressure.
    float a = 0, b = 0, t = 0, E = 0, nu = 0, ro = 0, p = 0;
    // Load values: line load (force per length), pressure, line moment (moment per length), slope (rad),
    // deformation (length), temperature difference (the lower face less the upper one, the upper face being
    // the one a positive pressure pushes on)
    float w = 0, q = 0, Mo = 0, thetao = 0, yo = 0, dT = 0;
    // The coefficient of thermal expansion, per degree; 0: not known
    float alpha = 0;
    EdgeValues edge;
    // The radius that stands in for r = 0, where every formula divides by r: an absolute length, so the
    // model sets it for the plate's units; the default suits a plate measured in inches.
    float centreRadius = 1e-5f;
    // The design check's inputs; no solver reads them
    DesignInputs design;
    // Large deflection: nullopt for the linear theory alone (the classical solvers read nothing of it)
    std::optional<InPlaneSetting> largeDeflection;
    // The modes asked for and the added mass; no solver reads them
    VibrationInputs vibration;
    // Rotational springs on simply supported edges, moment per length per radian (engine/supports/restrained.h);
    // nullopt: the edge as its code says
    std::optional<double> kInner, kOuter;
    // An elastic (Winkler) foundation under the whole plate: its modulus k_f, a pressure per length of
    // deflection, pushing up by k_f (-y); nullopt: none (engine/supports/foundation.h solves a plate that has one)
    std::optional<float> foundation;

    // All start at 0, which is no code: nothing is selected yet.
    PlateCode PlateType{};
    EdgeCode InnerEdge{}, OuterEdge{};
    LoadCode LoadType{};
};

// The case letter of an edge pair, "a" to "l"; '\0' where the pair has no case or a code is outside 1..4.
constexpr char CaseLetter(EdgeCode inner, EdgeCode outer) {
    // [inner][outer], the codes' own numbers; row and column 0 are no code
    constexpr char kTable[5][5] = {
        {}, {'\0', 'c', 'g', 'i', 'k'}, {'\0', 'd', 'h', 'j', 'l'}, {'\0', 'b', 'f'}, {'\0', 'a', 'e'}};
    const int i = static_cast<int>(inner), o = static_cast<int>(outer);
    return i >= 1 && i <= 4 && o >= 1 && o <= 4 ? kTable[i][o] : '\0';
}
// The plate's case: a solid plate's centre acts as a free inner edge, whatever InnerEdge holds ("a" or
// "e"); '\0' when the pair has none.
char CaseLetter(const PlateState& s);

// A simply supported edge that carries a rotational spring: such a plate is solved by engine/supports/restrained.h and
// has no case letter to report (CaseLetter still names the pair of its edge codes).
inline bool Restrained(const PlateState& s) { return s.kInner.has_value() || s.kOuter.has_value(); }

// One of the four edge codes (a code read from outside may be anything).
constexpr bool IsEdgeCode(EdgeCode e) { return e >= SIMPLE && e <= FREE; }
constexpr bool IsLoadCode(LoadCode l) { return l >= LINELOAD && l <= THERMAL; }
// The two edges that carry no shear (guided) or nothing at all (free) on their own.
constexpr bool GuidedOrFree(EdgeCode e) { return e == GUIDED || e == FREE; }
constexpr int Index(EdgeCode e) { return static_cast<int>(e); }

// The load value of the selected load type: w, q, Mo, thetao or yo.
float& LoadValue(PlateState& s);
float LoadValue(const PlateState& s);
// Which way the load acts: a negative value pushes up, turns the moment or the slope the other way round,
// or lifts the other way.
enum class LoadSense { Positive, Negative };
inline LoadSense SenseOf(const PlateState& s) { return LoadValue(s) < 0 ? LoadSense::Negative : LoadSense::Positive; }
// Its name as the plate quantities are written: "w", "q", "Mo", "thetao", "yo".
const char* LoadValueName(LoadCode load);
// The three pressures that rise (or stay) from ro to the outer edge.
constexpr bool IsPressureToEdge(LoadCode l) { return l == UNIFORM || l == LINEAR || l == PARABOLIC; }
// The pressure a load puts on the stretch it loads, at r = ro + beyond (beyond < 0 inside the central
// circle): q for the uniform and the central pressure, q (beyond / (a - ro))^1 or ^2 for the rising ones;
// 0 for the loads on the circle ro alone. Where it acts (beyond ro, or within it) is the caller's to say.
double LoadPressure(const PlateState& s, double beyond);

// A computed double as the plate stores it. Converting a double beyond the float range is undefined
// behaviour, so the overflow is spelled out: such a number is stored as infinity and the checks reject it.
constexpr float AsStored(double v) {
    constexpr double kMax = std::numeric_limits<float>::max();
    if (v > kMax) return std::numeric_limits<float>::infinity();
    if (v < -kMax) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(v);
}

}  // namespace orbex
