#include "cli/cli_record.h"

#include <memory>
#include <utility>
#include <vector>

#include "cli/cli_record_parts.h"
#include "engine/classical/load_kinds.h"
#include "engine/number_format.h"
#include "engine/classical/plate_functions.h"
#include "model/plate_words.h"

namespace orbex::cli {

namespace {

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

}  // namespace

const char* LevelName(MessageLevel level) {
    switch (level) {
        case MessageLevel::Error: return "error";
        case MessageLevel::Warning: return "warning";
        case MessageLevel::Plain: break;
    }
    return "plain";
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

}  // namespace orbex::cli
