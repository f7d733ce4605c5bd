#include "cli/cli_record_parts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <span>
#include <string_view>
#include <utility>

#include "engine/exact/eccentric_mesh.h"
#include "engine/classical/quantities.h"
#include "model/design_keys.h"
#include "model/plate_words.h"

namespace orbex::cli {

namespace {

// The samples and read-outs with their stresses: sr, st and svm on the lower face, tau at mid-thickness. The
// keys in the order they are written.
constexpr std::string_view kPointKeys[] = {"Mr", "Mt", "Q", "r", "sr", "st", "svm", "tau", "theta", "y"};

template <class Points>
json::Rows PointRows(const Points& points, float thickness) {
    json::Rows rows(kPointKeys);
    rows.reserve(points.size());
    for (const ResultPoint& p : points) {
        const StressPoint stress = StressesAt(p, thickness);
        rows.append({p.Mr, p.Mt, p.Q, p.r, stress.sr, stress.st, stress.svm, stress.tau, p.theta, p.y});
    }
    return rows;
}

const char* FaceWord(Face face) {
    switch (face) {
        case Face::Lower: return "lower";
        case Face::Upper: return "upper";
        case Face::Both: return "both";
        case Face::Middle: return "middle";
    }
    return "both";
}

// The largest value of a stress and where it is; for a bending stress also the face it stretches.
json::Object RadialPeakJson(const StressPeak& peak, bool bending) {
    json::Object json{{"peak", Number(peak.value)}, {"r", Number(peak.r)}};
    if (bending) json["tension_face"] = FaceWord(peak.face);
    return json;
}
json::Object PlatePeakJson(const StressPeak& peak, bool bending) {
    json::Object json{{"peak", Number(peak.value)}, {"X", Number(peak.X)}, {"Y", Number(peak.Y)}};
    if (bending) json["tension_face"] = FaceWord(peak.face);
    return json;
}

// A free edge carries nothing: its zeros are no reaction, and "support" says so.
json::Object EdgeJson(const EdgeReaction& e, bool eccentric, EdgeCode support) {
    json::Object json{{"r", Number(e.r)}, {"Q", Number(e.Q)}, {"Mr", Number(e.Mr)}, {"total", Number(e.total)}};
    if (support == FREE) json["support"] = Word(support);
    if (eccentric) {
        json["X"] = Number(e.X);
        json["Y"] = Number(e.Y);
    }
    return json;
}

json::Value Optional(const std::optional<double>& v) { return v ? Number(*v) : json::Value(); }

// The true extremes and where they occur, with the samples' scale that the graphs use.
json::Object RangeJson(const TrueRange& r, const Range& samples) {
    return {{"max", Number(r.Max)},
            {"min", Number(r.Min)},
            {"r_max", Number(r.rMax)},
            {"r_min", Number(r.rMin)},
            {"scale", Number(samples.GraphScale)}};
}

// The mesh points, keys in the order they are written.
json::Rows MeshRows(std::span<const MeshPoint> mesh) {
    static constexpr std::string_view kKeys[] = {"Defl", "Mr", "Mt", "Phi", "R", "Xn", "Yn"};
    json::Rows rows(kKeys);
    rows.reserve(mesh.size());
    for (const MeshPoint& m : mesh) rows.append({m.Defl, m.Mr, m.Mt, m.Phi, m.R, m.Xn, m.Yn});
    return rows;
}

// "samples" (unless summary), each with its stresses for the thickness t, and "extremes" of one solution of
// the plate.
void SolutionJson(const SampleSet& samples, const Extremes& e, const TrueExtremes& t, bool summary, float thickness,
                  json::Object& json) {
    if (!summary) json["samples"] = PointRows(samples, thickness);
    json::Object extremes;
    for (const QuantityInfo& q : kQuantities) extremes[q.key] = RangeJson(t.*q.extreme, e.*q.range);
    json["extremes"] = std::move(extremes);
}

json::Object MomentAtJson(const ExactMomentAt& m) {
    return {{"M", Number(m.M)}, {"X", Number(m.X)}, {"Y", Number(m.Y)}};
}

// The exact thin-plate values beside the classical mesh; without figures when the solution does not apply.
json::Object ExactJson(const ExactMeshResults& exact, bool summary) {
    json::Object json{{"available", exact.available}};
    if (!exact.available) {
        json["reason"] = json::Value(exact.reason);
        return json;
    }
    const ExactField& load = exact.loadPoint;
    const ExactDeflectionAt& largest = exact.largestDeflection;
    if (!summary) {
        json::Array points;
        for (const ExactMeshPoint& m : exact.points)
            points.append(json::Object{
                {"Defl", Number(m.Defl)}, {"Mr", Number(m.Mr)}, {"Mt", Number(m.Mt)}, {"Mrt", Number(m.Mrt)}});
        json["points"] = std::move(points);
    }
    json["load_point"] = json::Object{{"Defl", Number(load.Defl)}, {"Mr", Number(load.Mr)}, {"Mt", Number(load.Mt)}};
    json["largest_deflection"] =
        json::Object{{"Defl", Number(largest.Defl)}, {"X", Number(largest.X)}, {"Y", Number(largest.Y)}};
    json["largest_moment"] = MomentAtJson(exact.largestMoment);
    json["smallest_moment"] = MomentAtJson(exact.smallestMoment);
    json["edge_point"] = json::Object{{"Mr", Number(exact.edgePoint.Mr)}, {"Mt", Number(exact.edgePoint.Mt)}};
    return json;
}

// The large-deflection solution: its faces are named as they lie, "top" the one a positive pressure pushes on.
const char* FaceOfLarge(Face face) { return face == Face::Upper ? "top" : "bottom"; }

const char* ComponentWord(StressComponent c) {
    switch (c) {
        case StressComponent::Radial: return "radial";
        case StressComponent::Tangential: return "tangential";
        case StressComponent::VonMises: return "von_mises";
    }
    return "von_mises";
}

json::Object LargePointJson(const LargePoint& p) {
    return {{"r", Number(p.r)},
            {"y", Number(p.y)},
            {"theta", Number(p.theta)},
            {"Mr", Number(p.Mr)},
            {"Mt", Number(p.Mt)},
            {"Nr", Number(p.Nr)},
            {"Nt", Number(p.Nt)},
            {"u", Number(p.u)},
            {"sr_top", Number(p.srTop)},
            {"sr_bottom", Number(p.srBottom)},
            {"st_top", Number(p.stTop)},
            {"st_bottom", Number(p.stBottom)},
            {"svm_top", Number(p.svmTop)},
            {"svm_bottom", Number(p.svmBottom)}};
}

json::Object LargePeakJson(const LargeStressPeak& peak) {
    return {{"value", Number(peak.value)},
            {"r", Number(peak.r)},
            {"face", FaceOfLarge(peak.face)},
            {"component", ComponentWord(peak.component)}};
}

}  // namespace

json::Value Number(double v) { return std::isfinite(v) ? json::Value(v) : json::Value(); }

json::Value StoredNumber(float v) {
    if (!std::isfinite(v)) return json::Value();
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
    double shortest = 0;
    std::from_chars(buffer, end, shortest);
    return shortest;
}

json::Object StressJson(const RadialStresses& s) {
    return {{"sr", RadialPeakJson(s.sr, true)},
            {"st", RadialPeakJson(s.st, true)},
            {"svm", RadialPeakJson(s.svm, false)},
            {"tau", RadialPeakJson(s.tau, false)},
            {"stresca", RadialPeakJson(s.tresca, false)}};
}

// From the exact solution; without figures when it does not apply.
json::Object StressJson(const EccentricStresses& s) {
    if (!s.available) return {{"available", false}, {"reason", json::Value(s.reason)}};
    return {{"available", true},
            {"sr", PlatePeakJson(s.sr, true)},
            {"st", PlatePeakJson(s.st, true)},
            {"trt", PlatePeakJson(s.trt, false)},
            {"s1", PlatePeakJson(s.s1, true)},
            {"s2", PlatePeakJson(s.s2, true)},
            {"svm", PlatePeakJson(s.svm, false)},
            {"stresca", PlatePeakJson(s.tresca, false)}};
}

json::Object ReactionsJson(const Reactions& r, const PlateState& s) {
    if (!r.available) return {{"available", false}, {"reason", json::Value(r.reason)}};
    const bool eccentric = s.LoadType == ECCENTRIC;
    json::Object json{{"outer", EdgeJson(r.outer, eccentric, s.OuterEdge)},
                      {"applied", Number(r.applied)},
                      {"balance", Number(r.balance)}};
    if (r.inner.present) json["inner"] = EdgeJson(r.inner, eccentric, s.InnerEdge);
    if (r.foundation.present) json["foundation"] = json::Object{{"total", Number(r.foundation.total)}};
    return json;
}

namespace {

// A design key's value as the design block gives it: the figures as the check used them.
json::Value DesignKeyJson(const DesignKey& key, const std::string& material, const PlateState& s) {
    switch (key.id) {
        case DesignKeyId::Material: return material.empty() ? json::Value() : json::Value(material);
        case DesignKeyId::Allowable: return Number(AllowableStress(s.design));
        case DesignKeyId::DeflectionLimit: return Number(DeflectionLimitOf(s));  // the limit as a length
        case DesignKeyId::Strength:
        case DesignKeyId::SafetyFactor:
        case DesignKeyId::Density:
        case DesignKeyId::DeflectionValue: break;
    }
    return Number(s.design.*key.number);
}

}  // namespace

json::Object DesignJson(const DesignAnalysis& d, const DesignSizing& sizing, const std::string& material,
                        const PlateState& s, bool severalLoads) {
    const DesignCheck& c = sizing.check;
    json::Object json{
        {"t_stress", Optional(sizing.thickness.tStress)},
        {"t_deflection", Optional(sizing.thickness.tDeflection)},
        {"t_required", Optional(sizing.thickness.tRequired)},
        {"t_governs", sizing.thickness.tRequired ? json::Value(LimitName(sizing.thickness.governs)) : json::Value()},
        {"weight", s.design.density > 0 ? Number(sizing.weight) : json::Value()}};
    for (const DesignKey& key : kDesignKeys)
        if (key.record) json[key.key] = DesignKeyJson(key, material, s);
    // Several loads pass within a stretch of thicknesses, or none: its upper end, null when every thicker plate
    // passes too.
    if (severalLoads) {
        json["t_required_max"] = Optional(sizing.thickness.tRequiredMax);
        json["pass_possible"] = sizing.thickness.passPossible;
    }
    const bool judged = d.figures.available;
    json["utilisation_stress"] = judged ? Number(c.utilisationStress) : json::Value();
    json["utilisation_deflection"] = judged ? Number(c.utilisationDeflection) : json::Value();
    json["governs"] = judged ? json::Value(LimitName(c.governs)) : json::Value();
    json["pass"] = judged ? json::Value(c.pass) : json::Value();
    json::Array notes;
    for (const std::string& note : d.notes) notes.append(json::Value(note));
    if (!judged) notes.append("no design check: " + d.figures.reason);
    for (const std::string& note : sizing.thickness.notes) notes.append(json::Value(note));
    json["notes"] = std::move(notes);
    return json;
}

json::Object CheckJson(const IndependentCheck& check) {
    if (!check.done) return {{"skipped", json::Value(CheckLine(check))}};
    json::Object json{{"max_difference", Number(check.maxDifference)},
                      {"quantity", QString::fromLatin1(check.quantity)},
                      {"r", Number(check.r)}};
    if (check.exactLines) json["solution"] = QStringLiteral("exact");
    // Beside an off-centre pressure the axisymmetric loads were checked.
    if (check.offCentreApart) json["off_centre"] = QStringLiteral("checked by the exact solution's own tests");
    return json;
}

void RadialJson(const RadialResults& results, const std::vector<ResultPoint>& at, bool summary, float thickness,
                json::Object& json) {
    SolutionJson(results.samples, results.extremes, results.trueExtremes, summary, thickness, json);
    if (!summary) json["at"] = PointRows(at, thickness);
    // The central pressure's exact thin-plate solution beside its classical lines.
    if (const auto& exact = results.exact) {
        json::Object block;
        SolutionJson(exact->samples, exact->extremes, exact->trueExtremes, summary, thickness, block);
        json["exact"] = std::move(block);
    }
}

json::Object MeshJson(const MeshResults& results, bool summary) {
    const EccentricMesh& mesh = results.mesh;
    json::Object json{{"DeflMax", Number(mesh.DeflMax)},
                      {"yp", Number(mesh.Mesh[0].Defl)},
                      {"Mp", Number(mesh.Mp)},
                      {"exact", ExactJson(results.exact, summary)}};
    if (!summary) json["points"] = MeshRows(mesh.Mesh);
    if (mesh.fixedEdge) json["Mn"] = Number(mesh.Mn);
    // With other loads the deflections and mesh.exact are of the sum; the classical moments (Mp, Mn and the
    // points' Mr, Mt) stay the off-centre load's own, which the mesh cannot add the others' to.
    if (results.combination) json["moments_of_load"] = static_cast<int>(results.combination->index) + 1;
    return json;
}

// The --xy points, with the exact field when the solution applies (mesh.exact says why not otherwise).
json::Array ExactAtJson(const Solution& solution) {
    json::Array at;
    for (std::size_t i = 0; i < solution.points.size(); ++i) {
        json::Object point{{"X", Number(solution.points[i].X)}, {"Y", Number(solution.points[i].Y)}};
        if (i < solution.calc.exactAt.size()) {
            const ExactField& f = solution.calc.exactAt[i];
            const double t = solution.plate.t, bending = 6 / (t * t);
            for (const auto& [key, value] :
                 {std::pair{"Defl", f.Defl}, std::pair{"Mr", f.Mr}, std::pair{"Mt", f.Mt}, std::pair{"Mrt", f.Mrt},
                  std::pair{"M1", f.M1}, std::pair{"M2", f.M2}, std::pair{"sr", bending * f.Mr},
                  std::pair{"st", bending * f.Mt}, std::pair{"trt", bending * f.Mrt},
                  std::pair{"svm", bending * VonMises(f.M1, f.M2)}})
                point[key] = Number(value);
        }
        at.append(point);
    }
    return at;
}

// The large-deflection solution of a plate with samples at the first sampleCount of its points, the read-outs
// of --at after them. Without figures where it does not cover the plate or did not converge; the linear
// results stand then.
json::Object LargeJson(const LargeDeflectionResult& large, const InPlaneSetting& setting, bool annular, bool summary,
                       std::size_t sampleCount) {
    json::Object json{{"available", large.available},
                      {"inplane", Word(setting.outer)},
                      {"inner_inplane", annular ? json::Value(Word(setting.inner)) : json::Value()}};
    if (!large.available) {
        json["reason"] = json::Value(large.reason);
        return json;
    }
    json["converged"] = large.converged;
    json["steps"] = large.steps;
    json["iterations"] = large.iterations;
    json::Array curve;
    for (const LargeCurvePoint& c : large.curve)
        curve.append(json::Object{{"load_factor", Number(c.loadFactor)}, {"y_peak", Number(c.yPeak)}});
    json["curve"] = std::move(curve);
    if (!large.converged) {
        json["reason"] = json::Value(large.failure);
        return json;
    }
    const std::size_t samples = std::min(sampleCount, large.points.size());
    if (!summary) {
        json::Array points, at;
        for (std::size_t i = 0; i < large.points.size(); ++i)
            (i < samples ? points : at).append(LargePointJson(large.points[i]));
        json["samples"] = std::move(points);
        json["at"] = std::move(at);
    }
    // As the linear extremes: the true ones with their places, and the larger magnitude of the samples.
    const auto range = [&](const TrueRange& r, double LargePoint::*member) {
        double scale = 0;
        for (std::size_t i = 0; i < samples; ++i) scale = std::max(scale, std::fabs(large.points[i].*member));
        return json::Object{{"max", Number(r.Max)},
                            {"min", Number(r.Min)},
                            {"r_max", Number(r.rMax)},
                            {"r_min", Number(r.rMin)},
                            {"scale", Number(scale)}};
    };
    const LargeExtremes& e = large.extremes;
    json["extremes"] = json::Object{{"y", range(e.y, &LargePoint::y)},    {"theta", range(e.theta, &LargePoint::theta)},
                                    {"Mr", range(e.Mr, &LargePoint::Mr)}, {"Mt", range(e.Mt, &LargePoint::Mt)},
                                    {"Nr", range(e.Nr, &LargePoint::Nr)}, {"Nt", range(e.Nt, &LargePoint::Nt)},
                                    {"u", range(e.u, &LargePoint::u)}};
    json["peak_stress"] = LargePeakJson(large.peakStress);
    json["von_mises"] = LargePeakJson(large.vonMises);
    json["y_peak"] = Number(large.yPeak);
    json["r_peak"] = Number(large.rPeak);
    json["edge"] = json::Object{{"Nr_outer", Number(large.edge.NrOuter)}, {"Nr_inner", Number(large.edge.NrInner)}};
    json["ratio_deflection"] = Number(large.ratioDeflection);
    json["ratio_stress"] = Number(large.ratioStress);
    json::Array notes;
    for (const std::string& note : large.notes) notes.append(json::Value(note));
    json["notes"] = std::move(notes);
    return json;
}

// The modes by frequency; hz and omega null without a mass per area.
json::Array ModesJson(const ModesResult& result) {
    json::Array modes;
    for (const PlateMode& m : result.modes) {
        json::Array nodal;
        for (const double r : m.nodalRadii) nodal.append(Number(r));
        modes.append(json::Object{{"n", m.n},
                                  {"s", m.s},
                                  {"multiplicity", m.multiplicity},
                                  {"lambda2", Number(m.lambda2)},
                                  {"hz", result.hasFrequencies ? Number(m.hz) : json::Value()},
                                  {"omega", result.hasFrequencies ? Number(m.omega) : json::Value()},
                                  {"nodal_radii", nodal}});
    }
    return modes;
}

// What the modes were solved with: the density and the added mass as given, the mass per area they make.
json::Object VibrationJson(const Solution& solution, const ModesResult& result) {
    const double density = solution.plate.design.density;
    json::Object json{{"density", density > 0 ? Number(density) : json::Value()},
                      {"added_mass", Number(solution.addedMass)},
                      {"mass_per_area", solution.massPerArea > 0 ? Number(solution.massPerArea) : json::Value()},
                      {"available", result.available}};
    if (!result.available) json["reason"] = json::Value(result.reason);
    return json;
}

}  // namespace orbex::cli
