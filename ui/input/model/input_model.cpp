/*
 * Turns the texts of the input boxes into a solved plate, or reports why it cannot. Calculate
 * first asks SelectionReachable whether the plate, edge and load codes fit together, then stores
 * the numbers in PlateState, has CheckInput judge them, and only then stores the load and calls a
 * solver. ResultsFinite tries out the mesh or the samples on a copy before the outcome names the
 * window to open. Messages go through the sink: an error ends the run, a warning lets it continue.
 */
#include "ui/input/model/input_model.h"

#include <cmath>
#include <limits>

#include "engine/annular_solver.h"
#include "engine/distributions.h"
#include "engine/eccentric_mesh.h"
#include "engine/number_format.h"
#include "engine/solid_solver.h"

namespace orbex {

namespace {

constexpr const char* kThicknessViolation =
    "The input thickness violates assumptions of the analysis, see GENERAL ASSUMPTIONS under Help";
constexpr const char* kFixedEdgeCaution =
    "Caution:  Actual Deflections may be larger than those calculated,  See GENERAL ASSUMPTIONS, under Help";
constexpr const char* kResultsOutOfRange =
    "The results are out of range for this plate (a value does not fit a number); check the input values";

// Converting a double beyond the float range is undefined behaviour, so the overflow is spelled out:
// such a number reads as infinity and the checks reject it.
float ToFloat(double v) {
    // Float's maximum widens to double exactly, so these comparisons are precise. 1e39 gives
    // infinity and -1e39 its negative; NaN fails both tests, stays NaN in the cast and is caught
    // by Finite later.
    constexpr double kMax = std::numeric_limits<float>::max();
    if (v > kMax) return std::numeric_limits<float>::infinity();
    if (v < -kMax) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(v);
}

// A number too large for the plate values keeps the text as typed, so the user sees what the
// out-of-range message is about instead of a row of digits or "inf".
void Rewrite(std::string& text, double value, const char* pattern) {
    if (std::isfinite(ToFloat(value))) text = FormatNumber(value, pattern);
}

bool Stop(MessageSink& sink, const char* text) {
    sink.Show(MessageLevel::Error, text);
    return false;
}

bool IsEdgeCode(int code) { return code >= SIMPLE && code <= FREE; }
bool GuidedOrFree(int code) { return code == GUIDED || code == FREE; }

// Where the load value of the selected load type lives, and the picture its box is rewritten with.
float* LoadValue(PlateState& s) {
    // A load type without a value gives null. Calculate dereferences the result directly, relying
    // on SelectionReachable having refused types outside LINELOAD to ECCENTRIC; a new load type
    // needs a case here.
    switch (s.LoadType) {
        case LINELOAD: return &s.w;
        case UNIFORM:
        case LINEAR:
        case PARABOLIC:
        case CENTRAL:
        case ECCENTRIC: return &s.q;
        case LINEMOMENT: return &s.Mo;
        case SLOPE: return &s.thetao;
        case DEFORMATION: return &s.yo;
        default: return nullptr;
    }
}
// 0.0012 would come out as 0.0 with two decimals, so the slope and the deformation get four.
const char* LoadPattern(std::int16_t loadType) {
    return loadType == SLOPE || loadType == DEFORMATION ? "0.0###" : "##0.0#";
}

bool Finite(double v) { return std::isfinite(v); }
bool Finite(const ResultPoint& p) {
    return Finite(p.r) && Finite(p.y) && Finite(p.theta) && Finite(p.Mr) && Finite(p.Mt) && Finite(p.Q);
}

// The window computes the samples or the mesh when it opens; a plate whose numbers do not fit must be
// stopped here, before a window shows infinities. Works on a copy: r and DeflMax stay as they are.
bool ResultsFinite(const PlateState& solved) {
    if (!Finite(solved.yb) || !Finite(solved.thetab) || !Finite(solved.Mrb) || !Finite(solved.Qb) ||
        !Finite(solved.rpo))
        return false;
    PlateState s = solved;
    if (s.LoadType == ECCENTRIC) {
        s.ViewScale = 10000;
        EccentricMesh mesh;
        MessageLog ignored;  // the window reports the edge-point search itself
        BuildMesh(s, mesh, ignored);
        if (!Finite(s.DeflMax) || !Finite(mesh.Mp) || !Finite(mesh.Mn)) return false;
        for (const MeshPoint& m : mesh.Mesh)
            if (!Finite(m.Defl) || !Finite(m.Mr) || !Finite(m.Mt)) return false;
        return true;
    }
    for (const ResultPoint& p : SampleGrid(s))
        if (!Finite(p)) return false;
    return true;
}

}  // namespace

// Expects Calculate to have stored a, b, E, t, nu and ro already; the load and p are still read
// from the texts. It may change s: ro when it equals a, and p for a solid plate.
bool CheckInput(PlateState& s, const InputTexts& texts, MessageSink& sink) {
    // A load right at the outer edge is moved just inside it: a = 10 and ro = 10 give ro = 9.999.
    // The ro box, already rewritten by Calculate, does not follow.
    if (s.a == s.ro) s.ro = ToFloat(0.9999 * s.a);

    // Values beyond the float range, in reading order; a finite problem never sees these messages.
    const float load = ToFloat(ReadNumber(texts.txtLoad));
    if (s.PlateType == ANNULAR && !Finite(s.b)) return Stop(sink, "The inner radius b is out of range");
    if (!Finite(s.a)) return Stop(sink, "The outer radius a is out of range");
    if (!Finite(s.E)) return Stop(sink, "Young's Modulus is out of range");
    if (!Finite(s.t)) return Stop(sink, "The thickness is out of range");
    if (!Finite(s.nu)) return Stop(sink, "Poisson's ratio is out of range");
    if (!Finite(s.ro)) return Stop(sink, "ro is out of range");
    if (!Finite(load)) return Stop(sink, "The input Load is out of range");

    // The test is on the float, so a load such as 1e-50, which becomes 0 in the conversion, is
    // refused too.
    if (load == 0) return Stop(sink, "The input Load must be non-zero");
    if (s.a <= 0) return Stop(sink, "a must be > 0");
    if (s.t <= 0) return Stop(sink, "The plate must have a thickness > 0");
    if (s.E <= 0) return Stop(sink, "Invalid Young's Modulus");
    if (s.nu <= 0 || s.nu >= 1) return Stop(sink, "Invalid Poisson's ratio");
    if (s.a < s.ro) return Stop(sink, "ro cannot be > a");

    const double a = s.a, b = s.b, t = s.t, ro = s.ro;
    if (s.PlateType == ANNULAR) {
        // Only a caution, and the checks go on. With a = 10, b = 4 and a fixed edge, t = 1.2
        // exceeds (10 - 4) / 6 = 1 and b exceeds 2.5, so it shows; t = 1.6 shows it and is then
        // rejected by the limit 0.25 * 6 = 1.5.
        if ((s.InnerEdge == FIXED || s.OuterEdge == FIXED) && t > (a - b) / 6 && b > 0.25 * a)
            sink.Show(MessageLevel::Warning, kFixedEdgeCaution);
        if (s.ro < s.b) return Stop(sink, "ro cannot be less than b");
        if (s.b <= 0) return Stop(sink, "b must be >0");
        if (s.b >= s.a) return Stop(sink, "b must be < a");
        if (t > 0.25 * (a - b)) return Stop(sink, kThicknessViolation);
    }
    if (s.PlateType == SOLID) {
        s.p = ToFloat(ReadNumber(texts.txtpVal));
        if (t > 0.25 * a) return Stop(sink, kThicknessViolation);
        if (s.ro <= 0) return Stop(sink, "ro must be > 0");
        if (s.LoadType == ECCENTRIC) {
            if (!Finite(s.p)) return Stop(sink, "p is out of range");
            if (s.p <= 0) return Stop(sink, "p must be >0");
            if (static_cast<double>(s.p) + ro / 2 > a) return Stop(sink, "p + 0.5ro cannot be > a");
        }
    }
    return true;
}

// A rejected selection leaves s and the texts untouched. Later rejections do not: by then the
// boxes are rewritten and the dimensions, E and nu stored, while the load value is written only
// after CheckInput passes.
CalcOutcome Calculate(PlateState& s, InputTexts& texts, MessageSink& sink) {
    std::string why;
    if (!SelectionReachable(s, &why)) {
        sink.Show(MessageLevel::Error, why);
        return CalcOutcome::Rejected;
    }

    // The boxes show the numbers as read; this run computes with the unrounded values.
    if (s.PlateType == ANNULAR) {
        const double b = ReadNumber(texts.txtID);
        s.b = ToFloat(b);
        Rewrite(texts.txtID, b, "##0.0#");
    } else {
        s.b = 0;
    }
    const double a = ReadNumber(texts.txtOD), E = ReadNumber(texts.txtE), t = ReadNumber(texts.txtThick),
                 nu = ReadNumber(texts.txtv), ro = ReadNumber(texts.txtro);
    s.a = ToFloat(a);
    s.E = ToFloat(E);
    s.t = ToFloat(t);
    s.nu = ToFloat(nu);
    s.ro = ToFloat(ro);
    Rewrite(texts.txtOD, a, "##0.0#");
    Rewrite(texts.txtE, E, "#0.0e+0#");
    Rewrite(texts.txtThick, t, "0.0#");
    Rewrite(texts.txtv, nu, "0.0#");
    Rewrite(texts.txtro, ro, "#0.0#");

    if (!CheckInput(s, texts, sink)) return CalcOutcome::Rejected;

    const double load = ReadNumber(texts.txtLoad);
    *LoadValue(s) = ToFloat(load);
    Rewrite(texts.txtLoad, load, LoadPattern(s.LoadType));
    if (s.LoadType == ECCENTRIC) {
        const double p = ReadNumber(texts.txtpVal);
        s.p = ToFloat(p);
        Rewrite(texts.txtpVal, p, "#0.0#");
    }

    // Taken after the inputs are stored, so a failed run puts back only the results and s keeps
    // the new inputs.
    const PlateState before = s;
    if (s.PlateType == ANNULAR)
        SolveAnnular(s);
    else
        SolveSolid(s);
    if (!ResultsFinite(s)) {
        s.yb = before.yb;
        s.thetab = before.thetab;
        s.Mrb = before.Mrb;
        s.Qb = before.Qb;
        s.rpo = before.rpo;
        s.r = before.r;
        sink.Show(MessageLevel::Error, kResultsOutOfRange);
        return CalcOutcome::Rejected;
    }
    return s.LoadType == ECCENTRIC ? CalcOutcome::OpenDisplay : CalcOutcome::OpenResults;
}

// Tests run from general to specific: once the edge codes are known to be valid, GuidedOrFree
// being false means simple or fixed, which the later rules rely on. why may be null when only the
// answer matters.
bool SelectionReachable(const PlateState& s, std::string* why) {
    const auto refuse = [why](const char* text) {
        if (why) *why = text;
        return false;
    };
    if (s.PlateType != ANNULAR && s.PlateType != SOLID) return refuse("The plate must be annular or solid");
    if (!IsEdgeCode(s.InnerEdge) || !IsEdgeCode(s.OuterEdge))
        return refuse("Each edge must be simple, fixed, guided or free");
    if (s.LoadType < LINELOAD || s.LoadType > ECCENTRIC) return refuse("Unknown load type");

    if (s.PlateType == SOLID) {
        if (s.InnerEdge != FREE || GuidedOrFree(s.OuterEdge))
            return refuse("A solid plate has a free centre (inner edge free) and a simple or fixed outer edge");
        if (s.LoadType == DEFORMATION) return refuse("The applied vertical deformation is for annular plates only");
        return true;
    }
    if (s.LoadType == CENTRAL || s.LoadType == ECCENTRIC)
        return refuse("The central and eccentric pressures are for solid plates only");
    // Neither edge would hold the plate up against the load.
    if (GuidedOrFree(s.InnerEdge) && GuidedOrFree(s.OuterEdge))
        return refuse("A guided or free inner edge needs a simple or fixed outer edge, and the reverse");
    if ((s.LoadType == LINEMOMENT || s.LoadType == SLOPE) && GuidedOrFree(s.OuterEdge))
        return refuse("With a line moment or an applied change in slope the outer edge must be simple or fixed");
    // Stricter than the rule for both edges above: a guided inner edge with a fixed outer edge
    // passes there and is refused here.
    if (s.LoadType == DEFORMATION && (GuidedOrFree(s.InnerEdge) || GuidedOrFree(s.OuterEdge)))
        return refuse("With an applied vertical deformation both edges must be simple or fixed");
    return true;
}

}  // namespace orbex
