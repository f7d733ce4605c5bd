#include "cli/cli_run.h"

#include <QCommandLineParser>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>

#include "cli/many_plates.h"
#include "engine/eccentric_mesh.h"
#include "engine/large/von_karman.h"
#include "engine/load_kinds.h"
#include "engine/modes/plate_modes.h"
#include "engine/number_format.h"
#include "engine/plate_functions.h"
#include "engine/quantities.h"
#include "io/plate_file.h"
#include "model/plate_words.h"
#include "model/unit_switch.h"
#include "model/vibration.h"
#include "orbex_version.h"

namespace orbex::cli {

namespace {

// JSON has no infinity; a value that was read as one (only in a rejected plate) prints as null.
json::Value Number(double v) { return std::isfinite(v) ? json::Value(v) : json::Value(); }

// An input the plate stores in single precision, as the shortest decimal that reads back to that float
// (0.6, not 0.6000000238418579): the number typed, wherever the float can tell.
json::Value StoredNumber(float v) {
    if (!std::isfinite(v)) return json::Value();
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
    double shortest = 0;
    std::from_chars(buffer, end, shortest);
    return shortest;
}

std::string CsvNumber(double v) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}

const char* LevelName(MessageLevel level) {
    switch (level) {
        case MessageLevel::Error: return "error";
        case MessageLevel::Warning: return "warning";
        case MessageLevel::Plain: break;
    }
    return "plain";
}

QString Words(const std::string& list) { return QString::fromStdString(list); }
// The same list for the help, which wraps lines only at blanks: "lineload, uniform, ...", so that no word is
// cut in two there or in the man page made from it.
QString HelpWords(const std::string& list) { return Words(list).replace(QLatin1Char('|'), QStringLiteral(", ")); }

// The loads --add-load takes: every kind.
QString CombinableWords() {
    QStringList kinds;
    for (const LoadKind& k : kLoadKinds) kinds << QLatin1String(k.word);
    return kinds.join(QStringLiteral(", "));
}

// caseLetter: false for a plate the case tables do not solve (a spring at an edge, a foundation).
json::Object PlateJson(const PlateState& s, bool alpha, bool caseLetter) {
    json::Object plate;
    plate["type"] = Word(s.PlateType);
    plate["inner"] = Word(s.InnerEdge);
    plate["outer"] = Word(s.OuterEdge);
    plate["load"] = Word(s.LoadType);
    plate["case"] = caseLetter ? json::Value(QString(QChar::fromLatin1(CaseLetter(s)))) : json::Value();
    plate["a"] = StoredNumber(s.a);
    plate["b"] = StoredNumber(s.b);
    plate["t"] = StoredNumber(s.t);
    plate["E"] = StoredNumber(s.E);
    plate["nu"] = StoredNumber(s.nu);
    plate["ro"] = StoredNumber(s.ro);
    plate[LoadValueName(s.LoadType)] = StoredNumber(LoadValue(s));
    if (s.LoadType == ECCENTRIC) plate["p"] = StoredNumber(s.p);  // read for every solid plate, used by this load only
    if (alpha) plate["alpha"] = StoredNumber(s.alpha);
    plate["D"] = Number(D(s));
    return plate;
}

struct Box {
    const char* name;
    const char* description;
    std::string InputTexts::*text;
};
constexpr std::array kBoxes{
    Box{"a", "outer radius a, in or mm (box txtOD)", &InputTexts::txtOD},
    Box{"b", "inner radius b, in or mm (box txtID; annular plates)", &InputTexts::txtID},
    Box{"t", "thickness, in or mm (box txtThick)", &InputTexts::txtThick},
    Box{"E", "Young's modulus, psi or MPa (box txtE; default 30.0e+06 psi, 2.0684272e+5 MPa)", &InputTexts::txtE},
    Box{"nu", "Poisson's ratio (box txtv; default 0.3)", &InputTexts::txtv},
    Box{"ro", "load radius, in or mm (box txtro)", &InputTexts::txtro},
    Box{"value",
        "load value w (lb/in or N/mm), q (psi or MPa), Mo (in-lb/in or N.mm/mm), thetao (rad), yo (in or mm) "
        "or dT (F or K, the lower face less the upper one) of the load type (box txtLoad)",
        &InputTexts::txtLoad},
    Box{"p", "eccentricity of the eccentric pressure, in or mm (box txtpVal)", &InputTexts::txtpVal},
    Box{"alpha",
        "coefficient of thermal expansion, 1/F or 1/K, for a temperature difference (the box beside E and nu; "
        "default: the material's, see --material)",
        &InputTexts::txtAlpha},
};

// How the usage messages name the length unit.
QString LengthInWords(UnitSystem units) {
    return units == UnitSystem::SI ? QStringLiteral("mm") : QStringLiteral("inches");
}

// The boxes under the names the input window gives them.
json::Object TextsJson(const InputTexts& t) {
    json::Object texts;
    texts["txtOD"] = json::Value(t.txtOD);
    texts["txtID"] = json::Value(t.txtID);
    texts["txtThick"] = json::Value(t.txtThick);
    texts["txtE"] = json::Value(t.txtE);
    texts["txtv"] = json::Value(t.txtv);
    texts["txtro"] = json::Value(t.txtro);
    texts["txtLoad"] = json::Value(t.txtLoad);
    texts["txtpVal"] = json::Value(t.txtpVal);
    if (!t.txtAlpha.empty()) texts["txtAlpha"] = json::Value(t.txtAlpha);
    for (const auto& [key, text] : {std::pair{"txtKInner", &t.txtKInner}, std::pair{"txtKOuter", &t.txtKOuter},
                                    std::pair{"txtFoundation", &t.txtFoundation}})
        if (!text->empty()) texts[key] = json::Value(*text);
    return texts;
}

bool Supported(const InputTexts& t) {
    return !SupportOff(t.txtKInner) || !SupportOff(t.txtKOuter) || !SupportOff(t.txtFoundation);
}

// Each edge's spring and how fixed it holds the edge; null for an edge without one, or where the fixed edge
// carries no moment.
json::Object SupportsJson(const Supports& supports) {
    json::Object json;
    for (const auto& [edge, key] : {std::pair{&supports.inner, "inner"}, std::pair{&supports.outer, "outer"}}) {
        // Inputs, as the plate's are printed: the shortest decimal of the float computed with.
        json[std::string("k_") + key] = *edge ? StoredNumber(static_cast<float>((*edge)->k)) : json::Value();
        json[std::string("fixity_") + key] = *edge && (*edge)->fixity ? Number(*(*edge)->fixity) : json::Value();
    }
    return json;
}

json::Object ShearJson(const ShearDeformation& shear) {
    if (!shear.available) return {{"available", false}, {"reason", json::Value(shear.reason)}};
    return {
        {"y_extreme", Number(shear.yExtreme)}, {"r", Number(shear.r)}, {"change_percent", Number(shear.changePercent)}};
}

json::Object FoundationJson(const FoundationResult& f) {
    json::Array liftOff;
    for (const LiftOff& l : f.liftOff)
        liftOff.append(json::Object{{"r_from", Number(l.rFrom)}, {"r_to", Number(l.rTo)}});
    return {{"modulus", StoredNumber(static_cast<float>(f.modulus))},
            {"total", Number(f.total)},
            {"lift_off", std::move(liftOff)}};
}

// A load of several as read: its kind's word, ro (but for a temperature difference, which has none), its
// value ("dT" for a temperature difference) and the off-centre pressure's p.
json::Object LoadJson(LoadCode kind, float ro, float value, float p) {
    json::Object load{{"load", Word(kind)}};
    if (kind != THERMAL) load["ro"] = StoredNumber(ro);
    load[kind == THERMAL ? "dT" : "value"] = StoredNumber(value);
    if (kind == ECCENTRIC) load["p"] = StoredNumber(p);
    return load;
}
json::Object LoadJson(const PlateState& part) { return LoadJson(part.LoadType, part.ro, LoadValue(part), part.p); }

// The loads of a plate with an off-centre pressure among them, as solved, in their order: the axisymmetric
// ones' states with the off-centre one's at its place.
std::vector<const PlateState*> PartsOf(const EccentricCombination& c) {
    std::vector<const PlateState*> parts;
    const Combination& others = *c.axisymmetric.combination;
    for (std::size_t k = 0; k < others.size(); ++k) parts.push_back(&others.part(k));
    parts.insert(parts.begin() + static_cast<std::ptrdiff_t>(c.index), &c.field->plate());
    return parts;
}

// Every load of a plate with several, the first included: as solved (a ro on the outer edge is read just
// inside it, as the window reads it), or for a rejected plate as its texts read.
json::Array LoadsJson(const Solution& solution) {
    json::Array loads;
    const std::shared_ptr<const Combination>& c =
        solution.accepted() && solution.calc.radial ? solution.calc.radial->combination : nullptr;
    if (c) {
        for (std::size_t k = 0; k < c->size(); ++k) loads.append(LoadJson(c->part(k)));
        return loads;
    }
    if (solution.accepted() && solution.calc.mesh && solution.calc.mesh->combination) {
        for (const PlateState* part : PartsOf(*solution.calc.mesh->combination)) loads.append(LoadJson(*part));
        return loads;
    }
    const PlateState& s = solution.plate;
    loads.append(LoadJson(s));
    for (const LoadTexts& load : solution.texts.furtherLoads)
        loads.append(LoadJson(load.kind, AsStored(ReadNumber(load.ro)), AsStored(ReadNumber(load.value)),
                              AsStored(ReadNumber(load.p))));
    return loads;
}

// Each load's value and share at one governing value of the sum; a null share where the sum is round-off.
json::Array SharesJson(const std::vector<LoadShare>& shares) {
    json::Array list;
    for (const LoadShare& share : shares)
        list.append(json::Object{{"index", share.index},
                                 {"value", Number(share.value)},
                                 {"share", share.share ? Number(*share.share) : json::Value()}});
    return list;
}

// The edge values of several loads: each load's own, summed, as each one's single record gives them (a
// central pressure's centre values from its centre sample); rpo the first small circle's. offCentre: the
// off-centre pressure among them, at its place in their order.
json::Object SummedEdgeJson(const RadialResults& results, const EccentricCombination* offCentre = nullptr) {
    const Combination& c = *results.combination;
    EdgeValues sum;
    const auto add = [&sum](const PlateState& part, const ResultPoint* centre) {
        sum.yb += centre ? centre->y : part.edge.yb;
        sum.thetab += part.edge.thetab;
        sum.Mrb += centre ? centre->Mr : part.edge.Mrb;
        sum.Qb += part.edge.Qb;
        if (sum.rpo == 0) sum.rpo = part.edge.rpo;
    };
    for (std::size_t k = 0; k < c.size(); ++k) {
        if (offCentre && offCentre->index == k) add(offCentre->field->plate(), nullptr);
        const PlateState& part = c.part(k);
        const bool central = part.PlateType == SOLID && part.LoadType == CENTRAL;
        add(part, central ? &results.loadSamples[k].front() : nullptr);
    }
    if (offCentre && offCentre->index == c.size()) add(offCentre->field->plate(), nullptr);
    return {{"yb", Number(sum.yb)},
            {"thetab", Number(sum.thetab)},
            {"Mrb", Number(sum.Mrb)},
            {"Qb", Number(sum.Qb)},
            {"rpo", Number(sum.rpo)}};
}

json::Object ContributionsJson(const Contributions& c) {
    const auto one = [](const Contribution& v) {
        return json::Object{{"value", Number(v.value)}, {"r", Number(v.r)}, {"loads", SharesJson(v.loads)}};
    };
    const auto equivalent = [](const EquivalentContribution& v) {
        return json::Object{
            {"value", Number(v.value)}, {"r", Number(v.r)}, {"sr", SharesJson(v.sr)}, {"st", SharesJson(v.st)}};
    };
    return {{"y", one(c.y)},
            {"theta", one(c.theta)},
            {"Mr", one(c.Mr)},
            {"Mt", one(c.Mt)},
            {"Q", one(c.Q)},
            {"sr", one(c.sr)},
            {"st", one(c.st)},
            {"svm", equivalent(c.svm)},
            {"stresca", equivalent(c.tresca)}};
}

// A sample or read-out with its stresses: sr, st and svm on the lower face, tau at mid-thickness.
json::Object PointJson(const ResultPoint& p, const StressPoint& stress) {
    // In the order the keys are written, which spares the writer its sort on the largest part of a record.
    json::Object json;
    json.reserve(5 + kQuantities.size());
    json.insert("Mr", Number(p.Mr));
    json.insert("Mt", Number(p.Mt));
    json.insert("Q", Number(p.Q));
    json.insert("r", Number(p.r));
    json.insert("sr", Number(stress.sr));
    json.insert("st", Number(stress.st));
    json.insert("svm", Number(stress.svm));
    json.insert("tau", Number(stress.tau));
    json.insert("theta", Number(p.theta));
    json.insert("y", Number(p.y));
    return json;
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

json::Value Optional(const std::optional<double>& v) { return v ? Number(*v) : json::Value(); }

json::Object DesignJson(const DesignAnalysis& d, const DesignSizing& sizing, const std::string& material,
                        const PlateState& s, bool severalLoads) {
    const DesignCheck& c = sizing.check;
    json::Object json{
        {"strength", Number(s.design.strength)},
        {"safety_factor", Number(s.design.safetyFactor)},
        {"allowable", Number(AllowableStress(s.design))},
        {"deflection_limit", Number(DeflectionLimitOf(s))},
        {"material", material.empty() ? json::Value() : json::Value(material)},
        {"t_stress", Optional(sizing.thickness.tStress)},
        {"t_deflection", Optional(sizing.thickness.tDeflection)},
        {"t_required", Optional(sizing.thickness.tRequired)},
        {"t_governs", sizing.thickness.tRequired ? json::Value(LimitName(sizing.thickness.governs)) : json::Value()},
        {"weight", s.design.density > 0 ? Number(sizing.weight) : json::Value()}};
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

// The true extremes and where they occur, with the samples' scale that the graphs use.
json::Object RangeJson(const TrueRange& r, const Range& samples) {
    return {{"max", Number(r.Max)},
            {"min", Number(r.Min)},
            {"r_max", Number(r.rMax)},
            {"r_min", Number(r.rMin)},
            {"scale", Number(samples.GraphScale)}};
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

json::Object MeshPointJson(const MeshPoint& m) {
    return {{"Xn", Number(m.Xn)},     {"Yn", Number(m.Yn)}, {"R", Number(m.R)},  {"Phi", Number(m.Phi)},
            {"Defl", Number(m.Defl)}, {"Mr", Number(m.Mr)}, {"Mt", Number(m.Mt)}};
}

CliResult Usage(const QString& text) {
    CliResult result;
    result.exitCode = kUsage;
    result.reason = text.toStdString();
    result.err = "orbex-cli: " + result.reason + "\nTry 'orbex-cli --help' for more information.\n";
    return result;
}

Parsed Immediately(CliResult result) { return Parsed{std::nullopt, std::move(result)}; }

// A plate file that cannot be read, or a --save that cannot be written: the message names the file.
CliResult FileFailed(int exitCode, const QString& message) {
    CliResult result;
    result.exitCode = exitCode;
    result.reason = message.toStdString();
    result.err = "orbex-cli: " + result.reason + '\n';
    return result;
}

// "samples" (unless summary), each with its stresses for the thickness t, and "extremes" of one solution of
// the plate.
void SolutionJson(const SampleSet& samples, const Extremes& e, const TrueExtremes& t, bool summary, float thickness,
                  json::Object& json) {
    if (!summary) {
        json::Array points;
        points.reserve(samples.size());
        for (const ResultPoint& p : samples) points.append(PointJson(p, StressesAt(p, thickness)));
        json["samples"] = std::move(points);
    }
    json::Object extremes;
    for (const QuantityInfo& q : kQuantities) extremes[q.key] = RangeJson(t.*q.extreme, e.*q.range);
    json["extremes"] = std::move(extremes);
}

void RadialJson(const RadialResults& results, const std::vector<ResultPoint>& at, bool summary, float thickness,
                json::Object& json) {
    SolutionJson(results.samples, results.extremes, results.trueExtremes, summary, thickness, json);
    if (!summary) {
        json::Array atArray;
        for (const ResultPoint& p : at) atArray.append(PointJson(p, StressesAt(p, thickness)));
        json["at"] = std::move(atArray);
    }
    // The central pressure's exact thin-plate solution beside its classical lines.
    if (const auto& exact = results.exact) {
        json::Object block;
        SolutionJson(exact->samples, exact->extremes, exact->trueExtremes, summary, thickness, block);
        json["exact"] = std::move(block);
    }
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

json::Object MeshJson(const MeshResults& results, bool summary) {
    const EccentricMesh& mesh = results.mesh;
    json::Object json{{"DeflMax", Number(mesh.DeflMax)},
                      {"yp", Number(mesh.Mesh[0].Defl)},
                      {"Mp", Number(mesh.Mp)},
                      {"exact", ExactJson(results.exact, summary)}};
    if (!summary) {
        json::Array points;
        for (const MeshPoint& m : mesh.Mesh) points.append(MeshPointJson(m));
        json["points"] = std::move(points);
    }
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

// The first letter of an engine's reason made a sentence's.
std::string Sentence(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

// A finite number > 0 and nothing else.
std::optional<double> ReadPositive(const QString& text) {
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || !std::isfinite(v) || v <= 0) return std::nullopt;
    return v;
}

// A CSV cell, quoted where it holds a comma or a quote.
std::string CsvText(const std::string& text) {
    if (text.find_first_of(",\"\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + '"';
}

// --list-materials: the table with the user's file, as JSON or CSV; a user file that cannot be read is
// a warning, and the built-in materials are listed all the same.
CliResult ListMaterials(const MaterialTable& table, bool csv, UnitSystem units) {
    const auto in = [units](double v, Dimension d) { return Convert(v, d, UnitSystem::InchPound, units); };
    CliResult result;
    result.exitCode = kSolved;
    if (!table.userFileError.isEmpty()) result.err = "warning: " + table.userFileError.toStdString() + '\n';
    if (csv) {
        // alpha last, empty where the material gives none.
        result.out = "id,name,E,nu,strength,density,alpha\n";
        for (const Material& m : table.materials)
            result.out += CsvText(m.id) + ',' + CsvText(m.name) + ',' + CsvNumber(in(m.E, Dimension::Pressure)) + ',' +
                          CsvNumber(m.nu) + ',' + CsvNumber(in(m.strength, Dimension::Pressure)) + ',' +
                          CsvNumber(in(m.density, Dimension::Density)) + ',' +
                          (m.alpha > 0 ? CsvNumber(in(m.alpha, Dimension::PerTemperature)) : std::string()) + '\n';
        return result;
    }
    json::Array materials;
    for (const Material& m : table.materials)
        materials.append(
            json::Object{{"id", json::Value(m.id)},
                         {"name", json::Value(m.name)},
                         {"group", json::Value(m.group)},
                         {"E", in(m.E, Dimension::Pressure)},
                         {"nu", m.nu},
                         {"strength", in(m.strength, Dimension::Pressure)},
                         {"strength_kind", json::Value(StrengthName(m))},
                         {"density", in(m.density, Dimension::Density)},
                         {"alpha", m.alpha > 0 ? json::Value(in(m.alpha, Dimension::PerTemperature)) : json::Value()},
                         {"source", json::Value(m.source)}});
    json::Array messages;
    if (!table.userFileError.isEmpty())
        messages.append(json::Object{{"level", "warning"}, {"text", table.userFileError}});
    const json::Object json{
        {"schema", 2}, {"units", Word(units)}, {"materials", std::move(materials)}, {"messages", std::move(messages)}};
    result.out = json::Indented(json);
    return result;
}

// "X,Y": two finite numbers and nothing else.
std::optional<PlatePoint> ReadPlatePoint(const QString& text) {
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 2) return std::nullopt;
    bool okX = false, okY = false;
    const PlatePoint point{parts[0].toDouble(&okX), parts[1].toDouble(&okY)};
    if (!okX || !okY || !std::isfinite(point.X) || !std::isfinite(point.Y)) return std::nullopt;
    return point;
}

}  // namespace

std::optional<LoadTexts> ParseAddLoad(const QString& text, int number, QString* error) {
    const QStringList words = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    const QString load = QStringLiteral("load %1").arg(number);
    const auto fail = [error](const QString& why) {
        *error = why;
        return std::nullopt;
    };
    if (words.isEmpty()) return fail(load + QStringLiteral(" is empty: give KIND ro=R value=V, or thermal dT=D"));
    const auto kind = LoadFromWord(words[0].toStdString());
    if (!kind) return fail(load + QStringLiteral(": no load kind '%1'; one of %2").arg(words[0], CombinableWords()));
    const QString named = load + QStringLiteral(" (") + words[0] + QStringLiteral("): ");
    const bool thermal = *kind == THERMAL, offCentre = *kind == ECCENTRIC;
    // The keys a load takes: a temperature difference acts over the whole plate and has no ro; the off-centre
    // pressure's circle lies at p.
    const QString takes = thermal     ? QStringLiteral("a temperature difference takes dT= and no ro")
                          : offCentre ? QStringLiteral("this load takes ro=, value= and p=")
                                      : QStringLiteral("this load takes ro= and value=");
    LoadTexts texts{*kind, {}, {}, {}};
    bool ro = false, value = false, p = false;
    for (qsizetype i = 1; i < words.size(); ++i) {
        const qsizetype equals = words[i].indexOf(QLatin1Char('='));
        if (equals <= 0) return fail(named + QStringLiteral("'%1' is not KEY=VALUE; %2").arg(words[i], takes));
        const QString key = words[i].left(equals), text = words[i].mid(equals + 1);
        if (text.isEmpty()) return fail(named + QStringLiteral("%1= has no value").arg(key));
        if (key == QLatin1String("p") && !offCentre)
            return fail(named + QStringLiteral("p= places the off-centre pressure (eccentric), not this load"));
        const bool isRo = key == QLatin1String("ro") && !thermal;
        const bool isValue = key == QLatin1String(thermal ? "dT" : "value");
        const bool isP = key == QLatin1String("p");
        if (!isRo && !isValue && !isP) return fail(named + QStringLiteral("no key %1=; %2").arg(key, takes));
        bool& given = isRo ? ro : isValue ? value : p;
        if (given) return fail(named + QStringLiteral("%1= given twice").arg(key));
        given = true;
        (isRo ? texts.ro : isValue ? texts.value : texts.p) = text.toStdString();
    }
    if (!value) return fail(named + (thermal ? QStringLiteral("dT= is missing") : QStringLiteral("value= is missing")));
    if (!ro && !thermal) return fail(named + QStringLiteral("ro= is missing"));
    if (!p && offCentre) return fail(named + QStringLiteral("p= is missing"));
    return texts;
}

QString ApplyDesignOptions(Request& request, const DesignOptions& options) {
    PlateState& s = request.selection;
    // An option, or a batch line's key of the same name.
    const auto name = [&options](const char* option) {
        return options.asKeys ? QLatin1Char('"') + QLatin1String(option) + QLatin1Char('"')
                              : QStringLiteral("--") + QLatin1String(option);
    };
    // A material's figures first, then each option given over them. The materials are read only for one,
    // so that a broken user file troubles no other run.
    if (options.material) {
        const MaterialTable materials = LoadMaterials(request.materialsFile);
        if (!materials.userFileError.isEmpty()) request.warnings.push_back(materials.userFileError.toStdString());
        const Material* m = FindMaterial(materials, options.material->toStdString());
        if (!m)
            return name("material") + ": no material '" + *options.material +
                   "'; orbex-cli --list-materials lists them";
        // The material's figures in the plate's units.
        const auto in = [&request](double v, Dimension d) {
            return Convert(v, d, UnitSystem::InchPound, request.units);
        };
        if (!options.E && !request.givenE)
            request.texts.txtE = FormatStored(AsStored(in(m->E, Dimension::Pressure)), "#0.0e+0#");
        if (!options.nu && !request.givenNu) request.texts.txtv = FormatStored(AsStored(m->nu), "0.0#");
        s.design.strength = in(m->strength, Dimension::Pressure);
        s.design.density = in(m->density, Dimension::Density);
        // Held by the plate, not written into the box: the alpha box, when typed, wins in Calculate.
        s.alpha = AsStored(in(m->alpha, Dimension::PerTemperature));
        request.material = m->id;
    }
    if (options.allowable && options.yield)
        return name("allowable") + " and " + name("yield") + " exclude each other: the allowable is the yield " +
               "strength / " + name("safety-factor");
    if (options.allowable && options.safetyFactor)
        return name("safety-factor") + " divides a yield strength (" + name("yield") + " or " + name("material") +
               "), not " + name("allowable");
    if (options.deflectionLimit && options.deflectionRatio)
        return name("deflection-limit") + " and " + name("deflection-ratio") + " exclude each other";
    struct Number {
        const char* option;
        const std::optional<QString>& text;
        QString needs;
        std::optional<double> value;
    };
    const QString stress = QString::fromUtf8(UnitLabel(Dimension::Pressure, request.units));
    Number numbers[] = {
        {"allowable", options.allowable, "a stress > 0 in " + stress, {}},
        {"yield", options.yield, "a strength > 0 in " + stress, {}},
        {"safety-factor", options.safetyFactor, QStringLiteral("a number > 0"), {}},
        {"deflection-limit", options.deflectionLimit, "a length > 0 in " + LengthInWords(request.units), {}},
        {"deflection-ratio",
         options.deflectionRatio,
         QStringLiteral("a number N > 0 (the limit is the diameter / N)"),
         {}}};
    for (Number& n : numbers) {
        if (!n.text) continue;
        n.value = ReadPositive(*n.text);
        if (!n.value) return name(n.option) + " needs " + n.needs + ", not '" + *n.text + "'";
    }
    const auto& [allowable, yield, factor, limit, ratio] = numbers;
    if (allowable.value) {
        s.design.strength = *allowable.value;
        s.design.safetyFactor = 1;
    }
    if (yield.value) s.design.strength = *yield.value;
    if (factor.value) s.design.safetyFactor = *factor.value;
    if (limit.value) {
        s.design.deflectionLimit = DeflectionLimit::Absolute;
        s.design.deflectionValue = *limit.value;
    }
    if (ratio.value) {
        s.design.deflectionLimit = DeflectionLimit::DiameterRatio;
        s.design.deflectionValue = *ratio.value;
    }
    request.designGiven = s.design.strength > 0;
    if (request.designGiven)
        if (const std::string problem = DesignInputProblem(s.design, DesignUnitsOf(request.units)); !problem.empty())
            return QString::fromStdString(problem);
    return {};
}

QString ApplyLargeAndModesOptions(Request& request, const LargeAndModesOptions& options) {
    PlateState& s = request.selection;
    // An option, or a batch line's key in the plate file's spelling.
    const auto name = [&options](const char* option) {
        return options.asKeys ? QLatin1Char('"') + QString::fromLatin1(option).replace('-', '_') + QLatin1Char('"')
                              : QStringLiteral("--") + QLatin1String(option);
    };
    const auto notOneOf = [&name](const char* option, const std::string& words, const QString& text) {
        return name(option) + " must be one of " + Words(words) + ", not '" + text + "'";
    };
    if (const auto& text = options.largeDeflection) {
        const std::string word = text->toStdString();
        const auto outer = OuterInPlaneFromWord(word);
        if (word == kLargeDeflectionOff)
            s.largeDeflection.reset();
        else if (outer)
            s.largeDeflection =
                InPlaneSetting{*outer, s.largeDeflection ? s.largeDeflection->inner : InnerInPlane::Free};
        else
            return notOneOf("large-deflection", LargeDeflectionWords(), *text);
    }
    if (const auto& text = options.innerInPlane) {
        const auto inner = InnerInPlaneFromWord(text->toStdString());
        if (!inner) return notOneOf("inner-inplane", InnerInPlaneWords(), *text);
        request.innerInPlane = *inner;
    }
    if (request.innerInPlane && s.largeDeflection) s.largeDeflection->inner = *request.innerInPlane;
    if (const auto& text = options.modes) {
        bool ok = false;
        const uint n = text->toUInt(&ok);
        if (!ok || n < 1 || n > static_cast<uint>(kMaxModeCount))
            return name("modes") + QStringLiteral(" needs a whole number of modes from 1 to %1, not '%2'")
                                       .arg(kMaxModeCount)
                                       .arg(*text);
        request.modes = static_cast<int>(n);
    }
    // Both 0 or more: 0 is none, and a negative mass no plate has.
    const auto mass = [&](const char* option, const std::optional<QString>& text, Dimension d, const char* what,
                          double& into) -> QString {
        if (!text) return {};
        bool ok = false;
        const double v = text->toDouble(&ok);
        if (!ok || !std::isfinite(v) || v < 0)
            return name(option) + " needs " + what + " of 0 or more in " +
                   QString::fromUtf8(UnitLabel(d, request.units)) + ", not '" + *text + "'";
        into = v;
        return {};
    };
    if (QString e = mass("density", options.density, Dimension::Density, "a density", s.design.density); !e.isEmpty())
        return e;
    return mass("added-mass", options.addedMass, Dimension::AddedMass, "a mass per area", request.addedMass);
}

Parsed ParseArguments(const QStringList& arguments, const QString& materialsFile) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Solves one circular plate as the Calculate button of the input window does and prints the results as "
        "JSON (or CSV). Box texts are read exactly as the window reads what is typed into its boxes.\n"
        "Every option takes one dash or two: -a 10, --a 10 and --nu=0.3 are all accepted.\n"
        "extremes.<q>.max and min are the largest and smallest values over the whole plate, r_max and r_min "
        "where they occur; extremes.<q>.scale is the larger magnitude of the 100 samples, the scale of the "
        "window's graphs. For the central pressure 'exact' adds the samples and extremes of the exact "
        "thin-plate solution (the real ro) beside the classical small-circle lines.\n"
        "--batch and --sweep solve many plates in one run.");
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({"h", "help"}, "Show this help.");
    const QCommandLineOption version("version", "Show the version.");
    const QCommandLineOption plateOpt("plate", "Plate type: " + HelpWords(PlateWords()) + " (default annular).", "type",
                                      "annular");
    const QCommandLineOption innerOpt("inner", "Inner edge: " + HelpWords(EdgeWords()) + " (default free).", "edge",
                                      "free");
    const QCommandLineOption outerOpt("outer", "Outer edge: " + HelpWords(EdgeWords()) + " (default simple).", "edge",
                                      "simple");
    const QCommandLineOption loadOpt("load", "Load type: " + HelpWords(LoadWords()) + " (default lineload).", "type",
                                     "lineload");
    const QCommandLineOption unitsOpt(
        "units",
        "Units of the box texts, --at, --xy and every value printed: " + HelpWords(UnitWords()) +
            " (in, lb, psi or mm, N, MPa; default: the plate file's, else in-lb). "
            "A plate file in the other system is converted.",
        "system");
    const QCommandLineOption atOpt("at",
                                   "Read-out at radius R, b <= R <= a, R > 0 (repeatable; not for the eccentric "
                                   "pressure).",
                                   "R");
    const QCommandLineOption xyOpt("xy",
                                   "Exact thin-plate values at the point X,Y of the plate, in the length unit, "
                                   "centre at 0,0 and X towards the load (repeatable; eccentric pressure only).",
                                   "X,Y");
    const QCommandLineOption csvOpt("csv",
                                    "Print the 100-sample table (or the 137-point mesh) as CSV instead of JSON.");
    const QCommandLineOption checkOpt("check",
                                      "Compare the results with an independent numerical solution of the plate "
                                      "equation and add 'check' (max_difference of scale, quantity, r) to the "
                                      "JSON; a difference above 1e-5 is also a warning (not for the eccentric "
                                      "pressure; for the central pressure its exact solution is checked, and "
                                      "'check' says \"solution\": \"exact\").");
    const QCommandLineOption saveOpt("save",
                                     "Write the plate the options (and FILE) describe to PATH as a plate file, the "
                                     "boxes as typed, then solve it as usual.",
                                     "PATH");
    const QCommandLineOption allowableOpt(
        "allowable",
        "Check the design against the allowable stress S (psi, or MPa with --units si): adds 'design' "
        "(utilisation, pass, the thickness needed, notes).",
        "S");
    const QCommandLineOption yieldOpt("yield",
                                      "Check the design against the yield strength S (psi or MPa), divided by "
                                      "--safety-factor.",
                                      "S");
    const QCommandLineOption factorOpt("safety-factor",
                                       "The factor the yield strength (of --yield or --material) is divided by "
                                       "(default 1).",
                                       "F");
    const QCommandLineOption deflectionOpt(
        "deflection-limit", "The largest deflection allowed, in or mm (default t/2, the thin-plate limit).", "Y");
    const QCommandLineOption ratioOpt("deflection-ratio",
                                      "The largest deflection allowed as the diameter / N, e.g. 500.", "N");
    const QCommandLineOption materialOpt("material",
                                         "The plate's material: its E, nu (unless --E or --nu are given), yield "
                                         "strength and density (see --list-materials).",
                                         "ID");
    const QCommandLineOption listOpt("list-materials",
                                     "List the materials (id, name, E, nu, strength, density) and exit; the user's "
                                     "own come from materials.json in the per-user configuration folder "
                                     "(~/.config/Orbex/Orbex unless XDG_CONFIG_HOME moves it).");
    const QCommandLineOption reportOpt("report",
                                       "Write the report of the solved plate to PATH as a PDF (A4 or Letter as the "
                                       "locale has it), as Export PDF... of the result window does; no display is "
                                       "needed. A rejected plate writes none.",
                                       "PATH");
    const QCommandLineOption largeOpt(
        "large-deflection",
        "Also solve the plate by large-deflection (von Karman, axisymmetric) theory, its outer edge in its plane "
        "immovable (u = 0: bolted or welded into something stiff) or movable (Nr = 0: free to slide); off "
        "switches a plate file's off. Uniform pressures and line loads on plates simply supported or fixed "
        "outside. Adds 'large' and, when it converges, the design check and t_required follow it.",
        "inplane");
    const QCommandLineOption innerInPlaneOpt(
        "inner-inplane",
        "With --large-deflection, an annular plate's inner edge in its plane: free (Nr = 0, default) or held "
        "(u = 0, on a hub).",
        "edge");
    const QCommandLineOption modesOpt(
        "modes",
        "Add the N lowest natural frequencies of the plate without its loads (1 to 1000; 12 is the usual "
        "list): 'modes' by frequency and 'vibration'. A mode with nodal diameters (n > 0) is listed once with "
        "multiplicity 2, its cos and sin shapes, where a finite-element list shows it twice. Without a density "
        "and an added mass only lambda^2.",
        "N");
    const QCommandLineOption densityOpt("density",
                                        "The plate's density, lb/in^3 or kg/m^3 (over a material's): its weight "
                                        "and the mass of its modes.",
                                        "D");
    const QCommandLineOption addLoadOpt(
        "add-load",
        "Add a load to the plate's first one, acting on it together with it (repeatable): \"KIND ro=R value=V\", "
        "KIND one of " +
            CombinableWords() +
            ", value in the unit --value has for KIND; the eccentric pressure (one per plate) as \"eccentric ro=R "
            "value=V p=P\"; a temperature difference as \"thermal dT=D\" (F or K), which needs --alpha or a "
            "material. The results are those of the sum; the JSON adds 'loads' and 'contributions' and says "
            "\"schema\": 3.",
        "load");
    const QCommandLineOption addedMassOpt("added-mass",
                                          "A mass the plate carries per area besides its own, for --modes: "
                                          "lb/in^2 (a weight, as the density) or kg/m^2 (default 0).",
                                          "M");
    // The support boxes, in the order of kSupportWords.
    const std::array<std::pair<const char*, const char*>, kSupportWords.size()> supportHelp{
        {{"A rotational spring on the simply supported inner edge of an annular plate, moment per length of edge per "
          "radian, in-lb/in/rad or N.mm/mm/rad (0 is the simple edge; a very large K comes to the fixed one); off "
          "switches a plate file's off. The JSON adds 'supports' (each edge's k and fixity, 0 simple to 1 fixed), has "
          "no case letter and says \"schema\": 3.",
          "K"},
         {"The same on the simply supported outer edge.", "K"},
         {"An elastic (Winkler) foundation under the whole plate, its modulus k_f in psi/in or MPa/mm (a pressure "
          "per length of deflection; bonded: it pulls where the plate lifts); off switches a plate file's off. Every "
          "pair of edges is then offered, with every load but the eccentric pressure. The JSON adds 'foundation' "
          "(modulus, total, lift_off) and reactions.foundation, has no case letter and says \"schema\": 3.",
          "KF"}}};
    std::vector<QCommandLineOption> supportOptions;
    for (std::size_t i = 0; i < kSupportWords.size(); ++i)
        supportOptions.emplace_back(QLatin1String(kSupportWords[i].option), QLatin1String(supportHelp[i].first),
                                    QLatin1String(supportHelp[i].second));
    const QCommandLineOption shearOpt(
        "shear-deformation",
        "Add 'shear_deformation': the deflection of largest magnitude with transverse shear (Mindlin, kappa = 5/6), "
        "y_extreme at r, and change_percent, its change from the classical one (not for the eccentric pressure, nor "
        "on a foundation: then available false and the reason).");
    parser.addPositionalArgument("FILE", "A plate file (.orbex) to solve; options given beside it override its fields.",
                                 "[FILE]");
    parser.addOption(help);
    parser.addOption(version);
    for (const auto* o : {&plateOpt, &innerOpt, &outerOpt, &loadOpt, &unitsOpt}) parser.addOption(*o);
    std::vector<QCommandLineOption> boxOptions;
    for (const Box& box : kBoxes) {
        boxOptions.emplace_back(QString::fromLatin1(box.name), QString::fromUtf8(box.description), "text");
        parser.addOption(boxOptions.back());
    }
    parser.addOption(atOpt);
    parser.addOption(xyOpt);
    parser.addOption(csvOpt);
    parser.addOption(checkOpt);
    parser.addOption(saveOpt);
    for (const auto* o : {&allowableOpt, &yieldOpt, &factorOpt, &deflectionOpt, &ratioOpt, &materialOpt, &listOpt})
        parser.addOption(*o);
    parser.addOption(reportOpt);
    parser.addOption(addLoadOpt);
    for (const auto* o : {&largeOpt, &innerInPlaneOpt, &modesOpt, &densityOpt, &addedMassOpt}) parser.addOption(*o);
    for (const QCommandLineOption& o : supportOptions) parser.addOption(o);
    parser.addOption(shearOpt);
    AddManyPlateOptions(parser);

    if (!parser.parse(arguments)) return Immediately(Usage(parser.errorText()));
    if (parser.isSet(help)) {
        CliResult result;
        result.exitCode = kSolved;
        result.out = parser.helpText().toStdString();
        return Immediately(result);
    }
    if (parser.isSet(version)) return Immediately(CliResult{kSolved, std::string("orbex-cli ") + kVersion + '\n', {}});
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) return Immediately(Usage("unexpected argument '" + files[1] + "'"));
    for (const auto* o : {&plateOpt, &innerOpt, &outerOpt, &loadOpt, &unitsOpt, &saveOpt, &reportOpt, &allowableOpt,
                          &yieldOpt, &factorOpt, &deflectionOpt, &ratioOpt, &materialOpt, &largeOpt, &innerInPlaneOpt,
                          &modesOpt, &densityOpt, &addedMassOpt})
        if (parser.values(*o).size() > 1)
            return Immediately(Usage("--" + o->names().constFirst() + " given more than once"));
    for (const auto* options : {&boxOptions, &supportOptions})
        for (const QCommandLineOption& o : *options)
            if (parser.values(o).size() > 1)
                return Immediately(Usage("--" + o.names().constFirst() + " given more than once"));

    // The materials are read only when asked for, so that a broken user file troubles no other run.
    if (parser.isSet(listOpt)) {
        const auto listUnits = UnitsFromWord(parser.value(unitsOpt).toStdString());
        if (parser.isSet(unitsOpt) && !listUnits)
            return Immediately(Usage("--units must be one of " + Words(UnitWords())));
        return Immediately(ListMaterials(LoadMaterials(materialsFile), parser.isSet(csvOpt),
                                         listUnits.value_or(UnitSystem::InchPound)));
    }

    Request request;
    if (const auto error = ReadManyPlateOptions(parser, !files.isEmpty(), request)) return Immediately(Usage(*error));
    PlateState& s = request.selection;
    const auto plate = PlateFromWord(parser.value(plateOpt).toStdString());
    const auto inner = EdgeFromWord(parser.value(innerOpt).toStdString());
    const auto outer = EdgeFromWord(parser.value(outerOpt).toStdString());
    const auto load = LoadFromWord(parser.value(loadOpt).toStdString());
    if (!plate) return Immediately(Usage("--plate must be one of " + Words(PlateWords())));
    if (!inner) return Immediately(Usage("--inner must be one of " + Words(EdgeWords())));
    if (!outer) return Immediately(Usage("--outer must be one of " + Words(EdgeWords())));
    if (!load) return Immediately(Usage("--load must be one of " + Words(LoadWords())));
    request.unitsGiven = parser.isSet(unitsOpt);
    const auto units = UnitsFromWord(parser.value(unitsOpt).toStdString());
    if (parser.isSet(unitsOpt) && !units) return Immediately(Usage("--units must be one of " + Words(UnitWords())));
    s.PlateType = *plate;
    s.InnerEdge = *inner;
    s.OuterEdge = *outer;
    s.LoadType = *load;
    if (!files.isEmpty()) {
        const PlateRead read = ReadPlateFile(files[0]);
        if (!read.plate) return Immediately(FileFailed(kRejected, read.error));
        // The file's fields, except where an option says otherwise.
        const PlateFile& file = *read.plate;
        if (!parser.isSet(plateOpt)) s.PlateType = file.plate;
        if (!parser.isSet(innerOpt)) s.InnerEdge = file.inner;
        if (!parser.isSet(outerOpt)) s.OuterEdge = file.outer;
        if (!parser.isSet(loadOpt)) s.LoadType = file.load;
        request.units = parser.isSet(unitsOpt) ? *units : file.units;
        request.texts = ConvertTexts(file.boxes, file.load, file.units, request.units);
        request.fileKeys = file.kept;
        s.design = ConvertDesign(file.design, file.units, request.units);
        request.material = file.material;
        s.largeDeflection = file.largeDeflection;
        request.modes = file.modes;
        request.addedMass = Convert(file.addedMass, Dimension::AddedMass, file.units, request.units);
    } else {
        request.units = parser.isSet(unitsOpt) ? *units : UnitSystem::InchPound;
        request.texts = StartTexts(request.units);
    }
    // Over a plate file's, before the selection is judged: a foundation allows more pairs of edges.
    for (std::size_t i = 0; i < kSupportWords.size(); ++i)
        if (const QString text = parser.value(supportOptions[i]); parser.isSet(supportOptions[i]))
            request.texts.*kSupportWords[i].text = text == QLatin1String("off") ? std::string() : text.toStdString();
    request.shearDeformation = parser.isSet(shearOpt);

    for (const QString& text : parser.values(atOpt)) {
        bool ok = false;
        const double r = text.toDouble(&ok);
        if (!ok || !std::isfinite(r))
            return Immediately(
                Usage("--at needs a radius in " + LengthInWords(request.units) + ", not '" + text + "'"));
        request.radii.push_back(r);
    }
    request.check = parser.isSet(checkOpt);
    for (const QString& text : parser.values(xyOpt)) {
        const std::optional<PlatePoint> point = ReadPlatePoint(text);
        if (!point)
            return Immediately(
                Usage("--xy needs a point X,Y in " + LengthInWords(request.units) + ", not '" + text + "'"));
        request.points.push_back(*point);
    }
    // After a plate file's own further loads, in the order given: whether one is the eccentric pressure
    // decides what --at, --check and --xy may ask.
    for (const QString& text : parser.values(addLoadOpt)) {
        QString error;
        const auto load = ParseAddLoad(text, static_cast<int>(request.texts.furtherLoads.size()) + 2, &error);
        if (!load) return Immediately(Usage("--add-load: " + error));
        request.texts.furtherLoads.push_back(*load);
    }
    // A batch line may change the selection: each line is checked when it is read.
    if (const auto fault = RequestFault(request); fault && request.batchPath.isEmpty())
        return Immediately(Usage(*fault));

    for (std::size_t i = 0; i < kBoxes.size(); ++i)
        if (parser.isSet(boxOptions[i])) request.texts.*kBoxes[i].text = parser.value(boxOptions[i]).toStdString();
    if (const auto fault = SweepFault(request)) return Immediately(Usage(*fault));

    DesignOptions design;
    const auto given = [&parser](const QCommandLineOption& o) {
        return parser.isSet(o) ? std::optional<QString>(parser.value(o)) : std::nullopt;
    };
    design.allowable = given(allowableOpt);
    design.yield = given(yieldOpt);
    design.safetyFactor = given(factorOpt);
    design.deflectionLimit = given(deflectionOpt);
    design.deflectionRatio = given(ratioOpt);
    design.material = given(materialOpt);
    for (std::size_t i = 0; i < kBoxes.size(); ++i) {
        if (std::string(kBoxes[i].name) == "E") design.E = parser.isSet(boxOptions[i]);
        if (std::string(kBoxes[i].name) == "nu") design.nu = parser.isSet(boxOptions[i]);
    }
    request.materialsFile = materialsFile;
    request.givenE = design.E;
    request.givenNu = design.nu;
    if (const QString problem = ApplyDesignOptions(request, design); !problem.isEmpty())
        return Immediately(Usage(problem));
    const LargeAndModesOptions largeAndModes{given(largeOpt), given(innerInPlaneOpt), given(modesOpt),
                                             given(densityOpt), given(addedMassOpt)};
    if (const QString problem = ApplyLargeAndModesOptions(request, largeAndModes); !problem.isEmpty())
        return Immediately(Usage(problem));
    if (const auto fault = RequestFault(request); fault && request.batchPath.isEmpty())
        return Immediately(Usage(*fault));
    request.csv = parser.isSet(csvOpt);
    request.savePath = parser.value(saveOpt);
    if (parser.isSet(saveOpt) && request.savePath.isEmpty()) return Immediately(Usage("--save needs a file name"));
    request.reportPath = parser.value(reportOpt);
    if (parser.isSet(reportOpt) && request.reportPath.isEmpty())
        return Immediately(Usage("--report needs a file name"));
    if (!request.reportPath.isEmpty() && !ReportAvailable())
        return Immediately(Usage("--report: this orbex-cli was built without the windows, which draw the report"));
    if (!files.isEmpty()) request.plateFile = files[0];
    return Parsed{std::move(request), CliResult{}};
}

bool SupportOn(const Request& request, std::string InputTexts::*box) {
    if (!SupportOff(request.texts.*box)) return true;
    return std::any_of(request.sweeps.begin(), request.sweeps.end(),
                       [box](const SweepAxis& axis) { return axis.box == box; });
}

std::optional<QString> RequestFault(const Request& request) {
    PlateState s = request.selection;
    if (SupportOn(request, &InputTexts::txtFoundation)) s.foundation = 1;
    std::string why;
    if (!SelectionReachable(s, &why))
        return "the input window offers no such combination: " + QString::fromStdString(why);
    for (const bool inner : {true, false}) {
        if (!SupportOn(request, inner ? &InputTexts::txtKInner : &InputTexts::txtKOuter) || CarriesSpring(s, inner))
            continue;
        const QString edge = inner ? QStringLiteral("inner") : QStringLiteral("outer");
        if (inner && s.PlateType == SOLID)
            return QStringLiteral("--k-inner: a solid plate has no inner edge to carry a spring");
        return QStringLiteral("--k-%1 needs a simply supported %1 edge (--%1 simple): the %1 edge is %2")
            .arg(edge, QLatin1String(Word(inner ? s.InnerEdge : s.OuterEdge)));
    }
    // With the eccentric pressure among several loads the plate has no radial distributions either, and --check
    // takes the others.
    bool eccentric = s.LoadType == ECCENTRIC;
    for (const LoadTexts& load : request.texts.furtherLoads) eccentric = eccentric || load.kind == ECCENTRIC;
    if (!request.radii.empty() && eccentric)
        return "--at reads the radial distributions, which the eccentric pressure does not have";
    if (request.check && s.LoadType == ECCENTRIC && request.texts.furtherLoads.empty())
        return "--check compares the radial distributions, which the eccentric pressure does not have";
    if (!request.points.empty() && !eccentric)
        return "--xy reads the exact solution of the eccentric pressure, which this load does not have";
    if (request.innerInPlane && !s.largeDeflection)
        return "--inner-inplane holds the inner edge in its plane under large deflection: it needs "
               "--large-deflection immovable or movable";
    if (s.PlateType == SOLID &&
        (request.innerInPlane || (s.largeDeflection && s.largeDeflection->inner == InnerInPlane::Held)))
        return "--inner-inplane is for annular plates: a solid plate has no inner edge";
    return std::nullopt;
}

Solved Solve(const Request& request) {
    if (!request.savePath.isEmpty()) {
        PlateFile file =
            DescribePlate(request.selection, request.texts, request.fileKeys, request.units, request.material);
        file.modes = request.modes;
        file.addedMass = request.addedMass;
        if (const auto error = SavePlateFile(request.savePath, file))
            return Solved{std::nullopt, FileFailed(kUnwritable, *error)};
    }
    Solution out;
    out.plate = request.selection;
    out.units = request.units;
    out.texts = request.texts;
    out.points = request.points;
    out.csv = request.csv;
    out.summary = request.summary;
    out.designGiven = request.designGiven;
    out.material = request.material;
    for (const std::string& warning : request.warnings) out.log.Show(MessageLevel::Warning, warning);
    AnalysisRequest analysis;
    for (double r : request.radii) analysis.radii.push_back(AsStored(r));
    for (const PlatePoint& point : request.points) analysis.points.push_back({point.X, point.Y});
    analysis.stresses = true;
    analysis.size = request.designGiven;
    analysis.check = request.check;
    analysis.shearDeformation = request.shearDeformation;
    analysis.units = DesignUnitsOf(out.units);
    out.addedMass = request.addedMass;
    analysis.modes = request.modes;
    if (request.modes > 0) {
        // The density times the thickness as Calculate reads it, and the added mass (both checked >= 0).
        const double m = MassPerAreaOf(out.plate.design.density, request.addedMass,
                                       AsStored(ReadNumber(out.texts.txtThick)), out.units)
                             .value;
        out.massPerArea = std::isfinite(m) ? m : 0;
        analysis.massPerArea = out.massPerArea;
    }
    out.calc = Calculate(out.plate, out.texts, out.log, out.units, analysis);
    const PlateState& s = out.plate;
    if (out.calc.radial) {
        // Compared as the float the read-out evaluates, so that --at 0.7 is on a plate of a = 0.7.
        for (double r : request.radii)
            if (const float stored = AsStored(r);
                !(std::isfinite(stored) && stored > 0 && stored >= s.b && stored <= s.a))
                return Solved{std::nullopt, Usage("--at " + QString::number(r) +
                                                  " lies outside the plate: b = " + QString::number(s.b) +
                                                  " <= R <= a = " + QString::number(s.a) + ", R > 0")};
        if (out.calc.radial->deflectionWarningDue) out.log.Show(MessageLevel::Warning, kMaxDeflectionWarning);
        if (out.calc.check && CheckWarningDue(*out.calc.check))
            out.log.Show(MessageLevel::Warning, CheckWarning(*out.calc.check, UnitLabel(Dimension::Length, out.units)));
    } else if (out.calc.mesh) {
        // On the edge counts as on the plate when the radius rounds to the stored a.
        for (const PlatePoint& point : request.points)
            if (!(AsStored(std::hypot(point.X, point.Y)) <= s.a))
                return Solved{std::nullopt,
                              Usage("--xy " + QString::number(point.X) + "," + QString::number(point.Y) +
                                    " lies outside the plate: X^2 + Y^2 <= a^2, a = " + QString::number(s.a))};
        for (const MessageLog::Entry& e : out.calc.mesh->searchMessages.entries) out.log.Show(e.level, e.text);
        if (out.calc.mesh->deflectionWarningDue) out.log.Show(MessageLevel::Warning, kMaxDeflectionWarning);
    }
    if (const auto& foundation = out.calc.foundation)
        if (const std::string note = LiftOffNote(*foundation, UnitLabel(Dimension::Length, out.units)); !note.empty())
            out.log.Show(MessageLevel::Warning, Sentence(note));
    if (const auto& large = out.calc.large; large && !(large->available && large->converged))
        out.log.Show(MessageLevel::Warning, Sentence(large->available ? large->failure : large->reason) +
                                                "; the results are those of the linear theory");
    if (const auto& modes = out.calc.modes) {
        if (!modes->available)
            out.log.Show(MessageLevel::Warning, "Natural frequencies: " + modes->reason);
        else if (!modes->hasFrequencies)
            out.log.Show(MessageLevel::Warning, modes->note + " (--density, --material or --added-mass)");
    }
    return Solved{std::move(out), CliResult{}};
}

json::Object JsonObject(const Solution& solution) {
    const PlateState& s = solution.plate;
    const bool several = !solution.texts.furtherLoads.empty();
    const bool supported = Supported(solution.texts);
    json::Object json;
    // 2: extremes.<q>.max and min are the values over the whole plate, no longer the samples'; 3: several loads,
    // whose sum every result is, or a spring or a foundation, which leave the plate no case letter
    json["schema"] = several || supported ? 3 : 2;
    json["units"] = Word(solution.units);
    const std::shared_ptr<const DesignAnalysis>& design = solution.calc.design;
    if (solution.calc.radial) RadialJson(*solution.calc.radial, solution.calc.at, solution.summary, s.t, json);
    if (design && design->radialStresses) json["stress"] = StressJson(*design->radialStresses);
    if (design && design->exactCentralStresses && json.contains("exact"))
        if (json::Object* exact = json["exact"].object())
            (*exact)["stress"] = StressJson(*design->exactCentralStresses);
    if (design && design->eccentricStresses) json["stress"] = StressJson(*design->eccentricStresses);
    if (design) json["reactions"] = ReactionsJson(design->reactions, s);
    if (design && design->sizing && solution.designGiven)
        json["design"] = DesignJson(*design, *design->sizing, solution.material, s, several);
    if (several) json["loads"] = LoadsJson(solution);
    if (several && solution.calc.contributions) json["contributions"] = ContributionsJson(*solution.calc.contributions);
    if (solution.calc.check) json["check"] = CheckJson(*solution.calc.check);
    if (solution.calc.mesh) json["mesh"] = MeshJson(*solution.calc.mesh, solution.summary);
    if (solution.calc.mesh && !solution.points.empty()) json["exact_at"] = ExactAtJson(solution);
    if (solution.calc.large && s.largeDeflection)
        json["large"] = LargeJson(*solution.calc.large, *s.largeDeflection, s.PlateType == ANNULAR, solution.summary,
                                  solution.calc.radial ? solution.calc.radial->samples.size() : 0);
    if (const auto& modes = solution.calc.modes) {
        json["modes"] = ModesJson(*modes);
        json["vibration"] = VibrationJson(solution, *modes);
    }
    if (solution.calc.supports) json["supports"] = SupportsJson(*solution.calc.supports);
    if (solution.calc.foundation) json["foundation"] = FoundationJson(*solution.calc.foundation);
    if (solution.calc.shearDeformation) json["shear_deformation"] = ShearJson(*solution.calc.shearDeformation);
    json::Array messages;
    for (const MessageLog::Entry& e : solution.log.entries)
        messages.append(json::Object{{"level", LevelName(e.level)}, {"text", json::Value(e.text)}});
    json["accepted"] = solution.accepted();
    json["messages"] = std::move(messages);
    // alpha where a temperature difference uses it or it was typed: a plate without either prints as it did.
    bool thermal = s.LoadType == THERMAL;
    for (const LoadTexts& load : solution.texts.furtherLoads) thermal = thermal || load.kind == THERMAL;
    json["plate"] = PlateJson(s, thermal || !solution.texts.txtAlpha.empty(), !supported);
    json["texts"] = TextsJson(solution.texts);
    if (solution.accepted() && solution.calc.radial && solution.calc.radial->combination) {
        json["edge"] = SummedEdgeJson(*solution.calc.radial);
    } else if (solution.accepted() && solution.calc.mesh && solution.calc.mesh->combination) {
        const EccentricCombination& c = *solution.calc.mesh->combination;
        json["edge"] = SummedEdgeJson(c.axisymmetric, &c);
    } else if (solution.accepted()) {
        // The central pressure's lines solve no centre values (they hold them inside the circle), so a solid
        // plate's centre block would read 0: give the centre sample's, as every other solid load does.
        const ResultPoint* centralCentre =
            s.LoadType == CENTRAL && solution.calc.radial ? &solution.calc.radial->samples.front() : nullptr;
        json["edge"] = json::Object{{"yb", Number(centralCentre ? centralCentre->y : s.edge.yb)},
                                    {"thetab", Number(s.edge.thetab)},
                                    {"Mrb", Number(centralCentre ? centralCentre->Mr : s.edge.Mrb)},
                                    {"Qb", Number(s.edge.Qb)},
                                    {"rpo", Number(s.edge.rpo)}};
    }
    return json;
}

std::string JsonOutput(const Solution& solution) { return json::Indented(JsonObject(solution)); }

std::string CsvOutput(const Solution& solution) {
    std::string table;
    if (solution.calc.radial) {
        // The central pressure's exact solution follows at the same radii, in columns of its own.
        const auto& exact = solution.calc.radial->exact;
        const DesignAnalysis& design = *solution.calc.design;
        const bool withExact = exact && design.exactCentralStresses;
        // Each solution's quantities, then its stresses: r,y,...,Q,sr,st,svm,tau[,y_exact,...,tau_exact]
        constexpr std::array kStresses{"sr", "st", "svm", "tau"};
        const auto columns = [&](const char* suffix) {
            std::string header;
            for (const QuantityInfo& q : kQuantities) header += std::string(",") + q.key + suffix;
            for (const char* name : kStresses) header += std::string(",") + name + suffix;
            return header;
        };
        // Large deflection's own columns after them, empty where it does not cover the plate or did not converge.
        const LargeDeflectionResult* large =
            solution.plate.largeDeflection && solution.calc.large ? solution.calc.large.get() : nullptr;
        const bool withLarge = large && large->converged && large->points.size() >= kSampleCount;
        constexpr const char* kLargeColumns =
            ",y_large,theta_large,Mr_large,Mt_large,Nr,Nt,u,sr_top,sr_bottom,st_top,st_bottom";
        table =
            "r" + columns("") + (withExact ? columns("_exact") : std::string()) + (large ? kLargeColumns : "") + '\n';
        const auto values = [](const ResultPoint& p, const StressPoint& stress) {
            std::string row;
            for (const QuantityInfo& q : kQuantities) row += ',' + CsvNumber(p.*q.value);
            for (const double v : {stress.sr, stress.st, stress.svm, stress.tau}) row += ',' + CsvNumber(v);
            return row;
        };
        for (int i = 0; i < kSampleCount; ++i) {
            const ResultPoint& p = solution.calc.radial->samples[i];
            table += CsvNumber(p.r) + values(p, design.radialStresses->samples[i]);
            if (withExact) table += values(exact->samples[i], design.exactCentralStresses->samples[i]);
            if (withLarge) {
                const LargePoint& l = large->points[i];
                for (const double v :
                     {l.y, l.theta, l.Mr, l.Mt, l.Nr, l.Nt, l.u, l.srTop, l.srBottom, l.stTop, l.stBottom})
                    table += ',' + CsvNumber(v);
            } else if (large) {
                table += ",,,,,,,,,,,";
            }
            table += '\n';
        }
    } else if (solution.calc.mesh) {
        table =
            "k,Xn,Yn,R,Phi,Defl,Mr,Mt,Defl_exact,Mr_exact,Mt_exact,Mrt_exact,sr_exact,st_exact,trt_exact,svm_exact\n";
        const auto& mesh = solution.calc.mesh->mesh.Mesh;
        const ExactMeshResults& exact = solution.calc.mesh->exact;
        for (std::size_t k = 0; k < mesh.size(); ++k) {
            const MeshPoint& m = mesh[k];
            table += std::to_string(k) + ',' + CsvNumber(m.Xn) + ',' + CsvNumber(m.Yn) + ',' + CsvNumber(m.R) + ',' +
                     CsvNumber(m.Phi) + ',' + CsvNumber(m.Defl) + ',' + CsvNumber(m.Mr) + ',' + CsvNumber(m.Mt);
            // Empty cells where the exact solution does not apply.
            const ExactMeshPoint& e = exact.points[k];
            const PolarStress p = StressesAt(e.Mr, e.Mt, e.Mrt, solution.plate.t);  // on the lower face
            table += exact.available ? ',' + CsvNumber(e.Defl) + ',' + CsvNumber(e.Mr) + ',' + CsvNumber(e.Mt) + ',' +
                                           CsvNumber(e.Mrt) + ',' + CsvNumber(p.sr) + ',' + CsvNumber(p.st) + ',' +
                                           CsvNumber(p.trt) + ',' + CsvNumber(p.svm) + '\n'
                                     : std::string(",,,,,,,,\n");
        }
    }
    return table;
}

CliResult RunCli(const QStringList& arguments, const QString& materialsFile) {
    return RunCli(ParseArguments(arguments, materialsFile));
}

CliResult RunCli(const Parsed& parsed) {
    if (!parsed.request) return parsed.immediate;
    if (IsManyPlates(*parsed.request)) {
        CliResult result;
        const ManyOutput collect{[&result](std::string_view text) -> std::optional<std::string> {
                                     result.out += text;
                                     return std::nullopt;
                                 },
                                 [&result](std::string_view text) { result.err += text; }, false};
        result.exitCode = RunMany(*parsed.request, collect);
        return result;
    }
    const Solved solved = Solve(*parsed.request);
    if (!solved.solution) return solved.immediate;
    const Solution& solution = *solved.solution;

    if (!parsed.request->reportPath.isEmpty() && solution.accepted())
        if (const auto error = WriteReport(solution, parsed.request->reportPath, parsed.request->plateFile,
                                           parsed.request->materialsFile))
            return FileFailed(kUnwritable, *error);

    CliResult result;
    result.exitCode = solution.accepted() ? kSolved : kRejected;
    // Messages go to stderr too when the plate was rejected or the table leaves them no room.
    if (!solution.accepted() || solution.csv)
        for (const MessageLog::Entry& e : solution.log.entries)
            result.err += std::string(LevelName(e.level)) + ": " + e.text + '\n';
    result.out = solution.csv ? CsvOutput(solution) : JsonOutput(solution);
    return result;
}

bool WriteAll(std::FILE* stream, const std::string& text) {
    if (!stream) {
        errno = EBADF;
        return false;
    }
    errno = 0;
    const bool whole = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
    const bool flushed = std::fflush(stream) == 0;
    return whole && flushed && !std::ferror(stream);
}

int WriteResult(const CliResult& result, Streams streams) {
    // Nothing to print is no failure, even on a stream that is closed or full.
    std::string why;
    const auto write = [&why](std::FILE* stream, const std::string& text) {
        if (text.empty() || WriteAll(stream, text)) return true;
        const int error = errno;
        if (why.empty())
            why = std::string("orbex-cli: cannot write the output: ") +
                  (error != 0 ? std::strerror(error) : "short write") + '\n';
        return false;
    };
    const bool outWritten = write(streams.out, result.out);
    const bool errWritten = write(streams.err, result.err);
    if (outWritten && errWritten) return result.exitCode;
    if (streams.err) WriteAll(streams.err, why);
    return kUnwritable;
}

}  // namespace orbex::cli
