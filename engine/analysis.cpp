/*
 * Solves a plate under one or more loads and gathers the results a request asks for into an
 * Analysis. Analyse turns the first load into a PlateState, refuses what the springs rule out, and
 * lets SolveLoads pick the solver: foundation, off-centre pressure among other loads, several
 * loads, or one. SolveLoads leaves either radial distributions or an off-centre mesh in out, and
 * the later steps read whichever is there. Stresses, reactions and sizing are built from those
 * results, and the large-deflection solution then amends that design. A refused or non-finite
 * solution stops the run before out.finite is set.
 */
#include "engine/analysis.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/classical/annular_solver.h"
#include "engine/classical/combination.h"
#include "engine/design/combination_thickness.h"
#include "engine/supports/foundation.h"
#include "engine/large/large_thickness.h"
#include "engine/large/von_karman.h"
#include "engine/classical/load_kinds.h"
#include "engine/supports/restrained.h"
#include "engine/classical/solid_solver.h"

namespace orbex {

// The braces fill Plate by position, so this list has to keep the order in which Plate declares
// its members.
Plate PlateOf(const PlateState& s) {
    return {s.PlateType, s.InnerEdge,    s.OuterEdge,       s.a,     s.b,      s.t,      s.E,
            s.nu,        s.centreRadius, s.largeDeflection, s.alpha, s.kInner, s.kOuter, s.foundation};
}

// The state keeps the load value in a member that depends on the load kind, so the value is
// fetched through LoadValue rather than from one fixed field.
Load LoadOf(const PlateState& s) { return {s.LoadType, s.ro, LoadValue(s), s.p}; }

// A PlateState holds a single load, so the list made here has exactly one entry.
LoadedPlate Described(const PlateState& s) { return {PlateOf(s), {LoadOf(s)}}; }

// The way back from PlateOf and LoadOf. The design settings belong to neither Plate nor Load, so a
// caller that needs them sets s.design afterwards, as Analyse and SolveOffCentre do.
PlateState StateOf(const Plate& plate, const Load& load) {
    PlateState s;
    s.PlateType = plate.type;
    s.InnerEdge = plate.inner;
    s.OuterEdge = plate.outer;
    s.a = plate.a;
    s.b = plate.b;
    s.t = plate.t;
    s.E = plate.E;
    s.nu = plate.nu;
    s.centreRadius = plate.centreRadius;
    s.largeDeflection = plate.largeDeflection;
    s.alpha = plate.alpha;
    s.kInner = plate.kInner;
    s.kOuter = plate.kOuter;
    s.foundation = plate.foundation;
    s.LoadType = load.kind;
    s.ro = load.ro;
    s.p = load.p;
    // KindOf names the member that holds this kind's value. A code that is not a load kind is
    // never looked up, and the value members then keep their defaults.
    if (IsLoadCode(load.kind)) s.*KindOf(load.kind).value = load.value;
    return s;
}

// Builds the input of the large-deflection solver, or returns nullopt with the reason in why,
// which may be null. A single load of an unsupported kind refuses the whole set, since leaving it
// out would solve a different plate.
std::optional<LargeDeflectionInput> LargeDeflectionOf(const Plate& plate, const std::vector<Load>& loads,
                                                      std::vector<double> radii, std::string* why) {
    if (Restrained(plate)) {
        if (why) *why = "large deflection is not solved with a rotational spring at an edge";
        return std::nullopt;
    }
    LargeDeflectionInput in;
    in.a = plate.a;
    // A solid plate has no hole, so any b still held in the plate must not reach the solver.
    in.b = plate.type == SOLID ? 0 : plate.b;
    in.t = plate.t;
    in.E = plate.E;
    in.nu = plate.nu;
    in.inner = plate.inner;
    in.outer = plate.outer;
    // Without large-deflection settings the in-plane edge conditions stay at the defaults of
    // LargeDeflectionInput.
    if (plate.largeDeflection) {
        in.outerInPlane = plate.largeDeflection->outer;
        in.innerInPlane = plate.largeDeflection->inner;
    }
    for (const Load& load : loads) {
        if (load.kind == UNIFORM) {
            in.loads.push_back({LargeLoad::Kind::Pressure, load.ro, load.value});
        } else if (load.kind == LINELOAD) {
            in.loads.push_back({LargeLoad::Kind::LineLoad, load.ro, load.value});
        } else {
            if (why)
                *why = std::string("large deflection is solved for uniform pressures and line loads, not for the ") +
                       KindOf(load.kind).caption;
            return std::nullopt;
        }
    }
    in.radii = std::move(radii);
    return in;
}

// Checks the design against its figures, finds the thickness needed and weighs the plate. The
// order of the branches matters: the foundation and the spring under several loads are refused
// before the combined searches, which would otherwise accept their combination. A single load on a
// plate with a spring still reaches the last branch.
DesignSizing SizeDesign(const PlateState& s, const DesignFigures& figures, const DesignUnits& units,
                        const RadialResults* radial, const MeshResults* mesh) {
    DesignSizing sizing;
    if (figures.available) sizing.check = CheckDesign(s, figures);
    // Several loads are sized together, each scaled with its own power of the thickness: a spring's share
    // of the stiffness changes with the thickness, and breaks those powers; a foundation's share of the load
    // changes with it too.
    if (s.foundation)
        sizing.thickness.notes.push_back(
            "the thickness needed is not searched for on an elastic foundation, whose share of the load changes "
            "with the thickness");
    else if (radial && radial->combination && Restrained(s))
        sizing.thickness.notes.push_back(
            "the thickness needed under several loads is not found on a plate with a rotational spring: the "
            "spring's share of the stiffness changes with the thickness");
    else if (radial && radial->combination)
        sizing.thickness = RequiredThicknessOf(*radial->combination, radial->exact.has_value(), s.design, units);
    else if (mesh && mesh->combination)
        sizing.thickness = RequiredThicknessOf(*mesh->combination->field, s.design, units);
    else
        sizing.thickness = RequiredThickness(s, units, figures.available ? &figures : nullptr,
                                             radial ? radial->sampleFunctions : nullptr);
    // The weight depends on the plate alone, so it is given even when the thickness search was
    // refused.
    sizing.weight = PlateWeight(s) * units.massPerDensityVolume;
    return sizing;
}

// Builds the design from radial results if there are any, otherwise from the mesh; with neither,
// only the defaults remain. Stresses come first, because the figures are read from them, and
// sizing comes last, because it needs the figures.
DesignAnalysis AnalyseDesign(const PlateState& s, const RadialResults* radial, const MeshResults* mesh,
                             const DesignUnits* sizeIn) {
    DesignAnalysis design;
    if (radial) {
        // Of several loads, the stresses and reactions of their sum (with a central pressure's exact solution
        // in its place, which the sum is sized from).
        design.radialStresses = ClassicalStressesOf(s, *radial);
        if (radial->exact) design.exactCentralStresses = ExactStressesOf(s, *radial);
        // sizedFrom() picks from the stresses held in the design itself, so both stress sets have
        // to be stored before this call.
        design.figures = FiguresOf(*radial, *design.sizedFrom());
        // The lambdas below capture the shared pointer by value, which keeps the solution alive
        // for as long as the function object exists.
        if (const std::shared_ptr<const FoundedPlate> f = radial->foundation) {
            // On a foundation the balance counts what the foundation carries.
            design.reactions = ReactionsOf(
                s, [f](float r, bool fromOutside) { return f->At(r, fromOutside); }, f->AppliedLoad());
            design.reactions.foundation = {true, f->Foundation().total};
            design.reactions.balance -= design.reactions.foundation.total;
        } else if (const std::shared_ptr<const Combination> c = radial->combination) {
            design.reactions = ReactionsOf(
                s, [c](float r, bool fromOutside) { return c->At(r, fromOutside); }, c->AppliedLoad());
        } else {
            design.reactions = SolveReactions(s);
        }
    } else if (mesh) {
        // With other loads beside it, of their sum: the field of them all.
        const std::shared_ptr<const EccentricField> field = FieldOf(s, *mesh);
        design.eccentricStresses = SolveEccentricStresses(*field);
        design.figures = FiguresOf(*mesh, *design.eccentricStresses);
        design.reactions = SolveReactions(*field);
    }
    // The two scales collect the largest magnitudes of moment and shear, whatever their sign. For
    // a mesh the shear scale comes from the edge reactions below alone.
    if (radial) {
        const TrueExtremes& e = radial->trueExtremes;
        design.momentScale = std::max(ScaleOf(e.Mr), ScaleOf(e.Mt));
        design.shearScale = ScaleOf(e.Q);
    } else if (mesh) {
        design.momentScale = std::max(std::fabs(mesh->mesh.Mp), std::fabs(mesh->mesh.Mn));
        for (const MeshPoint& m : mesh->mesh.Mesh)
            design.momentScale = std::max({design.momentScale, std::fabs(m.Mr), std::fabs(m.Mt)});
        // The classical moments are the off-centre load's alone: the sum's are the exact field's.
        if (mesh->combination)
            design.momentScale = std::max(
                {design.momentScale, std::fabs(mesh->exact.largestMoment.M), std::fabs(mesh->exact.smallestMoment.M)});
    }
    // The edge values are folded in for both kinds of result. With moments up to 40 inside and -55
    // at the outer edge, for example, the scale becomes 55.
    const Reactions& r = design.reactions;
    design.shearScale = std::max({design.shearScale, std::fabs(r.inner.Q), std::fabs(r.outer.Q)});
    design.momentScale = std::max({design.momentScale, std::fabs(r.inner.Mr), std::fabs(r.outer.Mr)});
    if (sizeIn) design.sizing = SizeDesign(s, design.figures, *sizeIn, radial, mesh);
    return design;
}

// Figures of the nonlinear solution. They count as available only when it was both solved and
// converged; otherwise the reason says which of the two failed.
DesignFigures FiguresOf(const LargeDeflectionResult& large) {
    DesignFigures figures;
    if (!large.available || !large.converged) {
        // A solution that was never attempted explains itself in reason, one that ran without
        // converging in failure.
        figures.reason = large.available ? large.failure : large.reason;
        return figures;
    }
    figures.available = true;
    figures.stress = large.vonMises.value;
    figures.deflection = std::fabs(large.yPeak);
    return figures;
}

// The large-deflection counterpart of SizeDesign. The thickness is searched for by solving from
// the input again, so it does not depend on the figures, which serve only the check.
DesignSizing SizeLargeDesign(const PlateState& s, const DesignFigures& figures, const LargeDeflectionInput& input,
                             const DesignUnits& units) {
    DesignSizing sizing;
    if (figures.available) sizing.check = CheckDesign(s, figures);
    const LargeThicknessNeeded needed = RequiredLargeThickness(input, AllowableStress(s.design), s.design, units);
    sizing.thickness.available = needed.available;
    sizing.thickness.tRequired = needed.tRequired;
    sizing.thickness.governs = needed.governs;
    sizing.thickness.notes = needed.notes;
    sizing.weight = PlateWeight(s) * units.massPerDensityVolume;
    return sizing;
}

// Takes the linear design by value and returns it amended. If the nonlinear solution cannot be
// used, the linear figures and sizing stay and a note says so. If it can, figures and sizing are
// replaced, while stresses, reactions and scales remain those of the linear theory.
DesignAnalysis FollowLargeDeflection(DesignAnalysis design, const PlateState& s, const LargeDeflectionResult& large,
                                     const LargeDeflectionInput* input, const DesignUnits* sizeIn) {
    const DesignFigures figures = FiguresOf(large);
    // The reason can be empty here, for instance when the figures are fine but there is no input
    // to size from, hence the fallback text in the note.
    if (!figures.available || !input) {
        design.notes.push_back(
            "the design check and the thickness needed follow the linear theory: " +
            (figures.reason.empty() ? std::string("large deflection was not solved") : figures.reason));
        return design;
    }
    design.largeDeflection = true;
    design.figures = figures;
    design.notes.push_back(
        "the design check and the thickness needed follow the large-deflection solution (the largest von Mises "
        "stress over both faces and the largest deflection)");
    if (sizeIn) design.sizing = SizeLargeDesign(s, figures, *input, *sizeIn);
    return design;
}

namespace {

// std::isfinite is false for NaN as well as for both infinities, so the overloads below catch an
// undefined result as well as an overflow.
bool Finite(double v) { return std::isfinite(v); }
bool Finite(const ResultPoint& p) {
    return Finite(p.r) && Finite(p.y) && Finite(p.theta) && Finite(p.Mr) && Finite(p.Mt) && Finite(p.Q);
}
// A plate whose numbers do not fit must be stopped before a window shows infinities.
bool Finite(const EdgeValues& e) {
    return Finite(e.yb) && Finite(e.thetab) && Finite(e.Mrb) && Finite(e.Qb) && Finite(e.rpo);
}
// An empty set passes, since it holds no bad number.
bool Finite(const SampleSet& samples) {
    for (const ResultPoint& p : samples)
        if (!Finite(p)) return false;
    return true;
}
// Looks at the samples only. The samples of an exact central solution are tested separately in
// SolveLoads.
bool Finite(const RadialResults& results) { return Finite(results.samples); }
// Covers the mesh and its peak values, not the exact field that may accompany them.
bool Finite(const MeshResults& results) {
    const EccentricMesh& mesh = results.mesh;
    if (!Finite(mesh.DeflMax) || !Finite(mesh.Mp) || !Finite(mesh.Mn)) return false;
    for (const MeshPoint& m : mesh.Mesh)
        if (!Finite(m.Defl) || !Finite(m.Mr) || !Finite(m.Mt)) return false;
    return true;
}

// Results built in their optional's room: the conversion's prvalue is the value itself, never a copy of it.
template <class Results, Results (*Solve)(const PlateState&)>
struct Solved {
    // Held by reference: the state has to outlive this object, which is why it is used only as a
    // temporary inside an emplace call.
    const PlateState& s;
    operator Results() const { return Solve(s); }
};

// Both edges count as on the plate: with b = 5 and a = 10, radii 5 and 10 pass and 4.9 does not.
// The centre, r = 0, is excluded even when b is 0.
bool OnThePlate(const PlateState& s, float r) { return std::isfinite(r) && r > 0 && r >= s.b && r <= s.a; }

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// The radius is kept and the results are NaN, so the entry still stands in its place among the
// requested radii and cannot be mistaken for a real zero.
ResultPoint NotOnThePlate(float r) { return {r, kNaN, kNaN, kNaN, kNaN, kNaN}; }
ExactField NotOnThePlate(double X, double Y) {
    // The list is positional. A member added to ExactField needs its own kNaN here, or it would
    // take its default instead of marking the point as off the plate.
    ExactField f{X, Y, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN};
    return f;
}

// A plate with a rotational spring that the springs cannot be solved with: out.refused says why.
bool SpringsRefused(const LoadedPlate& loaded, Analysis& out) {
    // A plate without springs passes at once with out.refused untouched. Otherwise the first
    // reason found is kept: the springs' own problem, then an off-centre pressure, then a
    // foundation.
    if (!Restrained(loaded.plate)) return false;
    out.refused = SpringProblem(loaded.plate);
    for (const Load& load : loaded.loads)
        if (load.kind == ECCENTRIC && out.refused.empty())
            out.refused = "the off-centre pressure is not solved on an edge with a rotational spring";
    if (out.refused.empty() && loaded.plate.foundation)
        out.refused = "a rotational spring is not solved on an elastic foundation";
    return !out.refused.empty();
}

// The off-centre pressure and the sum of the others, each solved on its own; false when refused or not finite.
bool SolveOffCentre(const LoadedPlate& loaded, const AnalysisRequest& request,
                    std::vector<Load>::const_iterator offCentre, Analysis& out) {
    // Expects offCentre to point at the first off-centre load in loaded.loads, as SolveLoads finds
    // it; the count and the split below both start from there.
    PlateState& s = out.plate;
    if (std::count_if(offCentre, loaded.loads.end(), [](const Load& load) { return load.kind == ECCENTRIC; }) > 1) {
        out.refused = "a plate carries at most one off-centre pressure";
        return false;
    }
    if (loaded.plate.type != SOLID) {
        out.refused = "the off-centre pressure needs a solid plate";
        return false;
    }
    // A separate state, because out.plate describes the first load, which need not be the
    // off-centre one.
    PlateState eccentric = StateOf(loaded.plate, *offCentre);
    eccentric.design = request.design;
    SolveSolid(eccentric);
    // The remaining loads keep their order. From uniform, off-centre, line load, the others are
    // uniform and line load, and index is 1.
    std::vector<Load> others(loaded.loads.begin(), offCentre);
    others.insert(others.end(), offCentre + 1, loaded.loads.end());
    const auto axisymmetric = std::make_shared<const Combination>(loaded.plate, others);
    if (!Finite(eccentric.edge)) return false;
    for (std::size_t k = 0; k < axisymmetric->size(); ++k)
        if (!Finite(axisymmetric->part(k).edge)) return false;
    // out.plate keeps describing the first load. If that is the off-centre one, its solved state
    // replaces s; if not, the first load is also part 0 of the others, and only its edge values
    // are missing.
    const std::size_t index = static_cast<std::size_t>(offCentre - loaded.loads.begin());
    if (index == 0)
        s = eccentric;
    else
        s.edge = axisymmetric->part(0).edge;
    out.mesh.emplace(SolveMesh(eccentric, axisymmetric, index));
    return Finite(*out.mesh);
}

// What the loads were solved as, beside the plate's own solution: the read-outs and the contributions
// come from it.
struct SolvedAs {
    // Set for several loads without an off-centre pressure. With one among them, the sum goes to
    // SolveMesh instead and this stays null.
    std::shared_ptr<const Combination> combination;
    // Set for a plate on a foundation, even under a single load. At most one of the two pointers
    // is set.
    std::shared_ptr<const FoundedPlate> founded;
};

// The plate under its loads: on a foundation, the off-centre pressure among others, several loads or one.
// False when refused or not finite, with out as far as it got.
bool SolveLoads(const LoadedPlate& loaded, const AnalysisRequest& request, Analysis& out, SolvedAs& as) {
    PlateState& s = out.plate;
    const auto offCentre =
        std::find_if(loaded.loads.begin(), loaded.loads.end(), [](const Load& load) { return load.kind == ECCENTRIC; });
    // Tested before the number of loads, because FoundedPlate takes one load or several and no
    // other solver here accounts for the foundation.
    if (loaded.plate.foundation) {
        out.refused = FoundationProblem(loaded);
        if (!out.refused.empty()) return false;
        as.founded = std::make_shared<const FoundedPlate>(loaded.plate, loaded.loads);
        if (!as.founded->finite()) return false;
        // Part 0 belongs to the first load, the one s was made from, so the edge values match the
        // load in the state.
        s.edge = as.founded->part(0).edge;
        out.radial.emplace(SolveFounded(as.founded));
        if (!Finite(*out.radial)) return false;
        out.foundation = as.founded->Foundation();
        return true;
    }
    // An off-centre pressure on its own does not go this way; it falls through to SolvePlate and
    // the mesh below.
    if (loaded.loads.size() > 1 && offCentre != loaded.loads.end())
        return SolveOffCentre(loaded, request, offCentre, out);
    if (loaded.loads.size() > 1) {
        as.combination = std::make_shared<const Combination>(loaded.plate, loaded.loads);
        // Each part is tested before the sum is sampled, so one load that overflows stops the run
        // early.
        for (std::size_t k = 0; k < as.combination->size(); ++k)
            if (!Finite(as.combination->part(k).edge)) return false;
        s.edge = as.combination->part(0).edge;
        out.radial.emplace(SolveCombination(as.combination));
        return Finite(*out.radial) && !(out.radial->exact && !Finite(out.radial->exact->samples));
    }
    // Fills s.edge, which is tested before the mesh or the distributions are worked out from the
    // state.
    SolvePlate(s);
    if (!Finite(s.edge)) return false;
    if (s.LoadType == ECCENTRIC) {
        out.mesh.emplace(Solved<MeshResults, SolveMesh>{s});
        return Finite(*out.mesh);
    }
    out.radial.emplace(Solved<RadialResults, SolveDistributions>{s});
    return Finite(*out.radial);
}

// The large-deflection solution beside the linear one, and the design that follows it.
void AddLargeDeflection(const LoadedPlate& loaded, const AnalysisRequest& request, bool founded, Analysis& out) {
    // The radii of the linear samples come first and the requested ones follow, so the nonlinear
    // curve is solved at the same radii as the linear one. After a mesh there are no samples, and
    // only the requested radii are passed.
    std::vector<double> radii;
    if (out.radial)
        for (const ResultPoint& p : out.radial->samples) radii.push_back(p.r);
    for (const float r : request.radii) radii.push_back(r);
    std::string why;
    const std::optional<LargeDeflectionInput> in = LargeDeflectionOf(loaded.plate, loaded.loads, radii, &why);
    LargeDeflectionResult large;
    // The foundation takes precedence even when an input could be built. The result then carries
    // only a reason, and the design stays linear.
    if (founded) {
        large.reason = "large deflection is not solved on an elastic foundation";
    } else if (in) {
        large = SolveLargeDeflection(*in);
    } else {
        large.reason = why;
    }
    // One shared result serves both out and its radial results, so the two cannot differ.
    out.large = std::make_shared<const LargeDeflectionResult>(std::move(large));
    if (out.radial) out.radial->large = out.large;
    // The design is shared as const, so a copy is amended and put in its place.
    if (out.design)
        out.design = std::make_shared<const DesignAnalysis>(FollowLargeDeflection(
            *out.design, out.plate, *out.large, in ? &*in : nullptr, request.size ? &request.units : nullptr));
}

}  // namespace

Analysis Analyse(const LoadedPlate& loaded, const AnalysisRequest& request) {
    Analysis out;
    Analyse(loaded, request, out);
    return out;
}

// Fills out step by step and returns early when there are no loads, when the plate is refused or
// when a result is not finite. Whatever was solved up to that point stays in out, so a caller has
// to look at finite before using the numbers.
void Analyse(const LoadedPlate& loaded, const AnalysisRequest& request, Analysis& out) {
    if (loaded.loads.empty()) return;
    PlateState& s = out.plate;
    s = StateOf(loaded.plate, loaded.loads.front());
    s.design = request.design;
    if (SpringsRefused(loaded, out)) return;
    SolvedAs as;
    if (!SolveLoads(loaded, request, out, as)) return;
    const auto& [combination, founded] = as;
    // Set only after SolveLoads has tested the results; everything below relies on that.
    out.finite = true;
    if (Restrained(loaded.plate)) out.supports = FixityOf(loaded.plate, loaded.loads);

    // One entry for each requested radius, in the order asked, taken from the same solution as the
    // samples. Radii off the plate get NaN entries rather than being dropped, which would shift
    // the ones after them.
    if (out.radial)
        for (const float r : request.radii)
            out.at.push_back(!OnThePlate(s, r) ? NotOnThePlate(r)
                             : founded         ? founded->At(r)
                             : combination     ? combination->At(r)
                                               : EvaluateAtRadius(s, r));
    if (out.mesh && out.mesh->exact.available && !request.points.empty()) {
        // The field is built once and evaluated at all the points.
        const std::shared_ptr<const EccentricField> exact = FieldOf(s, *out.mesh);
        for (const AnalysisRequest::Point& point : request.points) {
            // On the edge counts as on the plate when the radius rounds to the stored a.
            const bool on = AsStored(std::hypot(point.X, point.Y)) <= s.a;
            out.exactAt.push_back(on ? exact->At(point.X, point.Y) : NotOnThePlate(point.X, point.Y));
        }
    }
    // Sizing needs the figures that come from the stresses, so a request for either one builds the
    // design.
    if (request.stresses || request.size)
        out.design = std::make_shared<const DesignAnalysis>(AnalyseDesign(s, out.radial ? &*out.radial : nullptr,
                                                                          out.mesh ? &*out.mesh : nullptr,
                                                                          request.size ? &request.units : nullptr));
    // A single load has no shares to split, hence the size test; a combination is only made for
    // more than one load. Contributions also need the design, whose stresses say where it is
    // sized.
    if (founded && founded->size() > 1 && out.design)
        out.contributions = ContributionsOf(*founded, ClassicalSolution(*out.radial), *out.design->sizedFrom());
    if (combination && out.design) {
        // With a central pressure among the loads the design is sized from the exact solution, so
        // the contributions have to split that same solution to add up to the sized stress.
        const bool exact = out.radial->exact.has_value();
        out.contributions = ContributionsOf(*combination, exact ? *out.radial->exact : ClassicalSolution(*out.radial),
                                            exact, *out.design->sizedFrom());
    }
    // Runs after out.at is filled, because the values at the requested radii are checked along
    // with the samples.
    if (request.check && out.radial) out.check = CheckIndependently(s, *out.radial, out.at);
    // The off-centre pressure beside other loads: theirs are checked; its exact solution has tests of its own.
    if (request.check && out.mesh && out.mesh->combination) out.check = CheckIndependently(*out.mesh->combination);
    if (request.shearDeformation)
        out.shearDeformation = SolveShearDeformation(loaded, out.radial ? &*out.radial : nullptr);
    // Has to follow the design and the radial results, since it amends the one and attaches its
    // solution to the other.
    if (loaded.plate.largeDeflection) AddLargeDeflection(loaded, request, founded != nullptr, out);
    if (request.modes > 0) out.modes = SolveModes(ModalPlateOf(s, request.massPerArea), request.modes);
    // Takes over the modes just solved and stores their replacement, so it can only run after
    // SolveModes.
    if (out.modes && founded) out.modes = ModesOnFoundation(std::move(*out.modes), s, request.massPerArea);
}

}  // namespace orbex
