#include "model/input_model.h"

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

// A number too large for the plate values keeps the text as typed, so the user sees what the
// out-of-range message is about instead of a row of digits or "inf".
void Rewrite(std::string& text, double value, const char* pattern) {
    if (std::isfinite(AsStored(value))) text = FormatNumber(value, pattern);
}

bool Stop(MessageSink& sink, const char* text) {
    sink.Show(MessageLevel::Error, text);
    return false;
}

// The picture the load box is rewritten with.
const char* LoadPattern(LoadCode loadType) {
    return loadType == SLOPE || loadType == DEFORMATION ? "0.0###" : "##0.0#";
}

bool Finite(double v) { return std::isfinite(v); }
bool Finite(const ResultPoint& p) {
    return Finite(p.r) && Finite(p.y) && Finite(p.theta) && Finite(p.Mr) && Finite(p.Mt) && Finite(p.Q);
}

// A plate whose numbers do not fit must be stopped here, before a window shows infinities.
bool EdgeValuesFinite(const PlateState& s) {
    return Finite(s.yb) && Finite(s.thetab) && Finite(s.Mrb) && Finite(s.Qb) && Finite(s.rpo);
}
bool ResultsFinite(const RadialResults& results) {
    for (const ResultPoint& p : results.samples)
        if (!Finite(p)) return false;
    return true;
}
bool ResultsFinite(const MeshResults& results) {
    const EccentricMesh& mesh = results.mesh;
    if (!Finite(mesh.DeflMax) || !Finite(mesh.Mp) || !Finite(mesh.Mn)) return false;
    for (const MeshPoint& m : mesh.Mesh)
        if (!Finite(m.Defl) || !Finite(m.Mr) || !Finite(m.Mt)) return false;
    return true;
}

}  // namespace

bool CheckInput(PlateState& s, const InputTexts& texts, MessageSink& sink) {
    if (s.a == s.ro) s.ro = AsStored(0.9999 * s.a);

    // Values beyond the float range, in reading order; a finite problem never sees these messages.
    const float load = AsStored(ReadNumber(texts.txtLoad));
    if (s.PlateType == ANNULAR && !Finite(s.b)) return Stop(sink, "The inner radius b is out of range");
    if (!Finite(s.a)) return Stop(sink, "The outer radius a is out of range");
    if (!Finite(s.E)) return Stop(sink, "Young's Modulus is out of range");
    if (!Finite(s.t)) return Stop(sink, "The thickness is out of range");
    if (!Finite(s.nu)) return Stop(sink, "Poisson's ratio is out of range");
    if (!Finite(s.ro)) return Stop(sink, "ro is out of range");
    if (!Finite(load)) return Stop(sink, "The input Load is out of range");

    if (load == 0) return Stop(sink, "The input Load must be non-zero");
    if (s.a <= 0) return Stop(sink, "a must be > 0");
    if (s.t <= 0) return Stop(sink, "The plate must have a thickness > 0");
    if (s.E <= 0) return Stop(sink, "Invalid Young's Modulus");
    if (s.nu <= 0 || s.nu >= 1) return Stop(sink, "Invalid Poisson's ratio");
    if (s.a < s.ro) return Stop(sink, "ro cannot be > a");

    const double a = s.a, b = s.b, t = s.t, ro = s.ro;
    if (s.PlateType == ANNULAR) {
        if ((s.InnerEdge == FIXED || s.OuterEdge == FIXED) && t > (a - b) / 6 && b > 0.25 * a)
            sink.Show(MessageLevel::Warning, kFixedEdgeCaution);
        if (s.ro < s.b) return Stop(sink, "ro cannot be less than b");
        if (s.b <= 0) return Stop(sink, "b must be >0");
        if (s.b >= s.a) return Stop(sink, "b must be < a");
        if (t > 0.25 * (a - b)) return Stop(sink, kThicknessViolation);
    }
    if (s.PlateType == SOLID) {
        s.p = AsStored(ReadNumber(texts.txtpVal));
        if (t > 0.25 * a) return Stop(sink, kThicknessViolation);
        // ro = 0: the pressure covers the whole plate
        if (s.ro < 0 || (s.ro == 0 && !IsPressureToEdge(s.LoadType))) return Stop(sink, "ro must be > 0");
        if (s.LoadType == ECCENTRIC) {
            if (!Finite(s.p)) return Stop(sink, "p is out of range");
            if (s.p <= 0) return Stop(sink, "p must be >0");
            if (static_cast<double>(s.p) + ro / 2 > a) return Stop(sink, "p + 0.5ro cannot be > a");
        }
    }
    return true;
}

CalcResult Calculate(PlateState& s, InputTexts& texts, MessageSink& sink) {
    CalcResult result;
    std::string why;
    if (!SelectionReachable(s, &why)) {
        sink.Show(MessageLevel::Error, why);
        return result;
    }

    // The boxes show the numbers as read; this run computes with the unrounded values.
    if (s.PlateType == ANNULAR) {
        const double b = ReadNumber(texts.txtID);
        s.b = AsStored(b);
        Rewrite(texts.txtID, b, "##0.0#");
    } else {
        s.b = 0;
    }
    const double a = ReadNumber(texts.txtOD), E = ReadNumber(texts.txtE), t = ReadNumber(texts.txtThick),
                 nu = ReadNumber(texts.txtv), ro = ReadNumber(texts.txtro);
    s.a = AsStored(a);
    s.E = AsStored(E);
    s.t = AsStored(t);
    s.nu = AsStored(nu);
    s.ro = AsStored(ro);
    Rewrite(texts.txtOD, a, "##0.0#");
    Rewrite(texts.txtE, E, "#0.0e+0#");
    Rewrite(texts.txtThick, t, "0.0#");
    Rewrite(texts.txtv, nu, "0.0#");
    Rewrite(texts.txtro, ro, "#0.0#");

    if (!CheckInput(s, texts, sink)) return result;

    const double load = ReadNumber(texts.txtLoad);
    LoadValue(s) = AsStored(load);
    Rewrite(texts.txtLoad, load, LoadPattern(s.LoadType));
    if (s.LoadType == ECCENTRIC) {
        const double p = ReadNumber(texts.txtpVal);
        s.p = AsStored(p);
        Rewrite(texts.txtpVal, p, "#0.0#");
    }

    const PlateState before = s;
    if (s.PlateType == ANNULAR)
        SolveAnnular(s);
    else
        SolveSolid(s);
    bool finite = EdgeValuesFinite(s);
    if (finite && s.LoadType == ECCENTRIC) {
        result.mesh = SolveMesh(s);
        finite = ResultsFinite(*result.mesh);
    } else if (finite) {
        result.radial = SolveDistributions(s);
        finite = ResultsFinite(*result.radial);
    }
    if (!finite) {
        s.yb = before.yb;
        s.thetab = before.thetab;
        s.Mrb = before.Mrb;
        s.Qb = before.Qb;
        s.rpo = before.rpo;
        s.r = before.r;
        sink.Show(MessageLevel::Error, kResultsOutOfRange);
        return CalcResult{};
    }
    result.outcome = s.LoadType == ECCENTRIC ? CalcOutcome::OpenDisplay : CalcOutcome::OpenResults;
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

    if (s.PlateType == SOLID) {
        if (s.InnerEdge != FREE || GuidedOrFree(s.OuterEdge))
            return refuse("A solid plate has a free centre (inner edge free) and a simple or fixed outer edge");
        if (s.LoadType == DEFORMATION) return refuse("The applied vertical deformation is for annular plates only");
        return true;
    }
    if (s.LoadType == CENTRAL || s.LoadType == ECCENTRIC)
        return refuse("The central and eccentric pressures are for solid plates only");
    if (GuidedOrFree(s.InnerEdge) && GuidedOrFree(s.OuterEdge))
        return refuse("A guided or free inner edge needs a simple or fixed outer edge, and the reverse");
    if ((s.LoadType == LINEMOMENT || s.LoadType == SLOPE) && GuidedOrFree(s.OuterEdge))
        return refuse("With a line moment or an applied change in slope the outer edge must be simple or fixed");
    if (s.LoadType == DEFORMATION && (GuidedOrFree(s.InnerEdge) || GuidedOrFree(s.OuterEdge)))
        return refuse("With an applied vertical deformation both edges must be simple or fixed");
    return true;
}

}  // namespace orbex
