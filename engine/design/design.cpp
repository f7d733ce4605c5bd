#include "engine/design/design.h"

#include <boost/math/tools/minima.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "engine/classical/annular_solver.h"
#include "engine/exact/exact_eccentric.h"
#include "engine/classical/load_kinds.h"
#include "engine/number_format.h"
#include "engine/supports/restrained.h"
#include "engine/classical/solid_solver.h"

namespace orbex {

namespace {

double LargestDeflection(const TrueRange& y) { return std::fabs(LargestMagnitude(y).value); }

std::string Shown(double v) { return FormatSignificant(v); }

}  // namespace

DesignFigures FiguresOf(const RadialResults& results, const RadialStresses& stresses) {
    const TrueExtremes& sized = results.exact ? results.exact->trueExtremes : results.trueExtremes;
    return {true, {}, stresses.svm.value, LargestDeflection(sized.y)};
}

DesignFigures FiguresOf(const MeshResults& results, const EccentricStresses& stresses) {
    if (!stresses.available) return {false, stresses.reason, 0, 0};
    return {true, {}, stresses.svm.value, std::fabs(results.exact.largestDeflection.Defl)};
}

namespace {

// The stress search costs most; a search for the deflection's thickness leaves it out.
enum class Figures { Both, DeflectionOnly };

// functions: the sample functions of s, when a search that solves it at many thicknesses has them.
DesignFigures SolveFigures(const PlateState& s, Figures wanted,
                           const std::shared_ptr<const SampleFunctions>& functions = nullptr) {
    PlateState plate = s;
    SolvePlate(plate);
    const bool stress = wanted == Figures::Both;
    if (plate.LoadType == ECCENTRIC) {
        const EccentricField field(plate);
        if (!field.Available()) return {false, field.reason(), 0, 0};
        return {true,
                {},
                stress ? EccentricVonMisesPeak(field).value : 0,
                std::fabs(field.offCentre().LargestDeflection().Defl)};
    }
    // The deflection reads the extremes of y, the stress search those of Mr and Mt too.
    const WantedExtremes read{.y = true, .theta = false, .Mr = stress, .Mt = stress, .Q = false};
    const RadialResults results = functions ? SolveDistributions(plate, functions, read) : SolveDistributions(plate);
    const TrueExtremes& sized = results.exact ? results.exact->trueExtremes : results.trueExtremes;
    return {true, {}, stress ? RadialVonMisesPeak(plate, results).value : 0, LargestDeflection(sized.y)};
}

}  // namespace

DesignFigures SolveDesignFigures(const PlateState& s) { return SolveFigures(s, Figures::Both); }

double AllowableStress(const DesignInputs& d) { return d.strength / d.safetyFactor; }

double DeflectionLimitOf(const PlateState& s) {
    switch (s.design.deflectionLimit) {
        case DeflectionLimit::HalfThickness: return 0.5 * static_cast<double>(s.t);
        case DeflectionLimit::Absolute: return s.design.deflectionValue;
        case DeflectionLimit::DiameterRatio: return 2 * static_cast<double>(s.a) / s.design.deflectionValue;
    }
    return 0.5 * static_cast<double>(s.t);
}

std::string DesignInputProblem(const DesignInputs& d, const DesignUnits& units) {
    const auto positive = [](double v) { return std::isfinite(v) && v > 0; };
    if (!positive(d.strength)) return "The strength must be a number > 0 (" + units.stress + ")";
    if (!positive(d.safetyFactor)) return "The safety factor must be a number > 0";
    switch (d.deflectionLimit) {
        case DeflectionLimit::HalfThickness: break;
        case DeflectionLimit::Absolute:
            if (!positive(d.deflectionValue)) return "The deflection limit must be a length > 0 (" + units.length + ")";
            break;
        case DeflectionLimit::DiameterRatio:
            if (!positive(d.deflectionValue))
                return "The deflection ratio N must be a number > 0 (the limit is the diameter / N)";
            break;
    }
    // Values so small or large that the allowable or the limit leaves the doubles (or their subnormal
    // range) would check against 0 or infinity and pass or fail for no reason.
    if (!std::isnormal(AllowableStress(d)))
        return "The allowable stress (strength / safety factor) is too small or too large a number to check "
               "against (" +
               units.stress + ")";
    if (d.deflectionLimit == DeflectionLimit::Absolute && !std::isnormal(d.deflectionValue))
        return "The deflection limit is too small a number to check against (" + units.length + ")";
    if (d.deflectionLimit == DeflectionLimit::DiameterRatio && !std::isnormal(1 / d.deflectionValue))
        return "The deflection ratio N is too small a number to check against";
    if (!(std::isfinite(d.density) && d.density >= 0))
        return "The density must be a number, 0 when unknown (" + units.density + ")";
    return {};
}

const char* LimitName(Limit limit) {
    switch (limit) {
        case Limit::Stress: return "stress";
        case Limit::Deflection: return "deflection";
    }
    return "stress";
}

DesignCheck CheckDesign(const PlateState& s, const DesignFigures& figures) {
    DesignCheck check;
    check.allowable = AllowableStress(s.design);
    check.deflectionLimit = DeflectionLimitOf(s);
    check.utilisationStress = figures.stress / check.allowable;
    check.utilisationDeflection = figures.deflection / check.deflectionLimit;
    check.governs = check.utilisationDeflection > check.utilisationStress ? Limit::Deflection : Limit::Stress;
    check.pass = check.utilisationStress <= 1 && check.utilisationDeflection <= 1;
    return check;
}

namespace {

// The plate s solved again at the thicknesses the searches try, each thickness once: the deflection's
// search and the last note read what the stress's search solved at the same thickness, whose deflection is
// the same figure. The plate functions at the samples do not change with the thickness: worked out once.
class Trials {
public:
    Trials(const PlateState& s, std::shared_ptr<const SampleFunctions> functions)
        : s_(s), functions_(std::move(functions)) {}
    // The figures at t, both solved (SolveDesignFigures' at s.t).
    DesignFigures Both(float t) { return At(t, Figures::Both); }
    // The utilisations at t; infinity where the plate is not solved there, or a figure does not fit.
    double Stress(float t) {
        const DesignCheck check = CheckAt(t, At(t, Figures::Both));
        return Fits(check) ? check.utilisationStress : std::numeric_limits<double>::infinity();
    }
    double Deflection(float t) {
        const DesignFigures& figures = At(t, Figures::DeflectionOnly);
        // As a solve without the stress: its utilisation 0 always fits.
        DesignFigures deflectionOnly = figures;
        deflectionOnly.stress = 0;
        const DesignCheck check = CheckAt(t, deflectionOnly);
        return Fits(check) ? check.utilisationDeflection : std::numeric_limits<double>::infinity();
    }
    double LargestDeflection(float t) { return At(t, Figures::DeflectionOnly).deflection; }

private:
    struct Entry {
        float t;
        bool stress;  // solved with the stress figure
        DesignFigures figures;
    };
    static bool Fits(const DesignCheck& check) {
        return std::isfinite(check.utilisationStress) && std::isfinite(check.utilisationDeflection);
    }
    DesignCheck CheckAt(float t, const DesignFigures& figures) const {
        if (!figures.available) return {0, 0, std::numeric_limits<double>::infinity(), 0, Limit::Stress, false};
        PlateState plate = s_;
        plate.t = t;
        return CheckDesign(plate, figures);
    }
    const DesignFigures& At(float t, Figures wanted) {
        for (const Entry& entry : entries_)
            if (entry.t == t && (entry.stress || wanted == Figures::DeflectionOnly)) return entry.figures;
        PlateState plate = s_;
        plate.t = t;
        if (!functions_ && s_.LoadType != ECCENTRIC) functions_ = SampleFunctionsOf(s_);
        entries_.push_back({t, wanted == Figures::Both, SolveFigures(plate, wanted, functions_)});
        return entries_.back().figures;
    }

    const PlateState& s_;
    std::shared_ptr<const SampleFunctions> functions_;  // the same at every thickness
    std::vector<Entry> entries_;
};

// The boundary between the thicknesses that pass (utilisation <= 1) and those that fail, for a
// utilisation that changes with t in one direction only: the passing float next to the failing one.
// Nothing when every thickness from 1e-9 a to 1e6 a passes, or none does (passesAbove false: the
// utilisation falls with t, so the boundary is the smallest that passes; true: the largest).
struct Boundary {
    enum class Kind { Found, AllPass, NonePass } kind = Kind::NonePass;
    float t = 0;
};
Boundary FindBoundary(const std::function<double(float)>& utilisation, float start, float a, bool rising) {
    const float smallest = 1e-9f * a, largest = 1e6f * a;
    // Bracket: pass and fail are floats on either side of the boundary.
    float pass = 0, fail = 0;
    double uPass = 0, uFail = 0;
    const double u0 = utilisation(start);
    if (!std::isfinite(u0)) return {};
    // Towards thinner plates when a thinner one passes too; thicker otherwise.
    const bool passes0 = u0 <= 1;
    const bool thinner = passes0 != rising;
    float t = start;
    double u = u0;
    for (int step = 0;; ++step) {
        const float next = thinner ? t / 2 : t * 2;
        if (step == 80 || next < smallest || next > largest) {
            const bool everyPasses = passes0 && u <= 1;
            return {everyPasses ? Boundary::Kind::AllPass : Boundary::Kind::NonePass, 0};
        }
        const double un = utilisation(next);
        if (!std::isfinite(un)) return {};
        if ((un <= 1) != passes0) {
            (passes0 ? pass : fail) = t;
            (passes0 ? uPass : uFail) = u;
            (passes0 ? fail : pass) = next;
            (passes0 ? uFail : uPass) = un;
            break;
        }
        t = next;
        u = un;
    }
    // Regula falsi (Illinois) on ln u against ln t, where a power law is a straight line; the trial is
    // kept strictly between the bracket's floats, and halves the bracket when the line would not.
    double fPass = std::log(uPass), fFail = std::log(uFail);
    int keptSide = 0;  // +1: pass kept twice running, -1: fail
    for (int iteration = 0; iteration < 200; ++iteration) {
        const float lo = std::min(pass, fail), hi = std::max(pass, fail);
        if (std::nextafter(lo, hi) == hi) break;
        const double xPass = std::log(pass), xFail = std::log(fail);
        double x = fFail == fPass ? 0.5 * (xPass + xFail) : xPass - fPass * (xFail - xPass) / (fFail - fPass);
        float trial = static_cast<float>(std::exp(x));
        // A line that meets 1 next to an end tries the float beside it; now and then a halving, so that
        // the bracket shrinks whatever the line does.
        if (!(trial > lo)) trial = std::nextafter(lo, hi);
        if (!(trial < hi)) trial = std::nextafter(hi, lo);
        if (iteration % 8 == 7) trial = static_cast<float>(std::sqrt(static_cast<double>(lo) * hi));
        if (!(trial > lo && trial < hi)) trial = std::nextafter(lo, hi);
        const double ut = utilisation(trial);
        if (!std::isfinite(ut)) return {};
        const double f = std::log(ut);
        if (ut <= 1) {
            pass = trial;
            fPass = f;
            if (keptSide == -1) fFail /= 2;
            keptSide = -1;
        } else {
            fail = trial;
            fFail = f;
            if (keptSide == 1) fPass /= 2;
            keptSide = 1;
        }
    }
    return {Boundary::Kind::Found, pass};
}

// The same boundary for a utilisation that is a power of the thickness, u(t) = u0 (t0 / t)^power: the
// smallest float the law passes, found from the law, then confirmed by solving the plate on either side of
// it (and, should rounding put the solved boundary a float away, walked there). Where the power law holds
// exactly this is the float the search above ends on, in two solutions instead of some forty.
Boundary ScaledBoundary(const std::function<double(float)>& utilisation, double u0, float start, float a,
                        double power) {
    const float smallest = 1e-9f * a, largest = 1e6f * a;
    if (!std::isfinite(u0) || !(u0 > 0)) return {};
    const double exact = start * std::pow(u0, 1 / power);
    // Beyond the range the search spans, it finds every thickness passing or none.
    if (exact < smallest) return {Boundary::Kind::AllPass, 0};
    if (exact > largest) return {Boundary::Kind::NonePass, 0};
    const auto law = [&](float t) { return u0 * std::pow(start / static_cast<double>(t), power) <= 1; };
    float t = AsStored(exact);
    while (!law(t)) t = std::nextafter(t, largest);
    while (law(std::nextafter(t, 0.0f))) t = std::nextafter(t, 0.0f);
    const auto passes = [&utilisation](float at) {
        const double u = utilisation(at);
        return std::isfinite(u) && u <= 1;
    };
    for (int step = 0; step < 64 && !passes(t); ++step) t = std::nextafter(t, largest);
    for (int step = 0; step < 64 && passes(std::nextafter(t, 0.0f)); ++step) t = std::nextafter(t, 0.0f);
    return {Boundary::Kind::Found, t};
}

// Whether the stresses of s grow as t^-2 and its deflections as t^-3 exactly, so that the thickness needed
// has a closed form: a force load at no small circle (whose equivalent radius r'o depends on t) on the
// classical plate, with no spring (whose share of the stiffness changes with t).
bool ScalesAsAForceLoad(const PlateState& s) {
    if (s.largeDeflection || Restrained(s)) return false;
    switch (s.LoadType) {
        case LINELOAD:
        case UNIFORM:
        case LINEAR:
        case PARABOLIC:
        case LINEMOMENT: return true;
        case SLOPE:
        case DEFORMATION:
        case CENTRAL:
        case ECCENTRIC:
        case THERMAL: break;
    }
    return false;
}

// "an applied change in slope": the caption in running text.
std::string LoadPhrase(LoadCode load) {
    std::string phrase = std::string("an ") + KindOf(load).caption;
    for (char& c : phrase) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return phrase;
}

// The thin-plate rule of the input check: t <= (a - b)/4, or a/4 for a solid plate; what is said when the
// thickness called what breaks it.
void NoteThinPlateRule(const PlateState& s, const std::string& what, double t, const std::string& in,
                       std::vector<std::string>& notes) {
    const double a = s.a, b = s.b;
    const bool annular = s.PlateType == ANNULAR;
    const double rule = annular ? (a - b) / 4 : a / 4;
    constexpr double kSlack = 4 * static_cast<double>(std::numeric_limits<float>::epsilon());
    if (t > rule * (1 + kSlack))
        notes.push_back(what + Shown(t) + " " + in + " is more than " + (annular ? "(a - b)/4" : "a/4") + " = " +
                        Shown(rule) + " " + in +
                        ": the plate is too thick for thin-plate theory, which no longer holds there (the input "
                        "check refuses it)");
}

// The large-deflection limit at the thickness t: the largest deflection must stay within t/2.
void NoteLargeDeflection(double t, double largestDeflection, const std::string& in, std::vector<std::string>& notes) {
    if (largestDeflection > 0.5 * t)
        notes.push_back("at t = " + Shown(t) + " " + in + " the largest deflection, " + Shown(largestDeflection) + " " +
                        in +
                        ", is more than t/2: the plate deflects too far for small-deflection theory, which no "
                        "longer holds there");
}

}  // namespace

ThicknessNeeded RequiredThickness(const PlateState& s, const DesignUnits& units, const DesignFigures* known,
                                  std::shared_ptr<const SampleFunctions> functions) {
    // Long: each limit's search and its notes side by side, so that the thickness and its reasons agree.
    ThicknessNeeded out;
    if (!DesignInputProblem(s.design, units).empty()) return out;
    const std::string& in = units.length;
    Trials trials(s, std::move(functions));
    const DesignFigures here = known ? *known : trials.Both(s.t);
    if (!here.available) {
        out.notes.push_back("no thickness can be found: " + here.reason);
        return out;
    }
    out.available = true;
    const bool geometric = s.LoadType == SLOPE || s.LoadType == DEFORMATION;
    out.largestThatPasses = geometric;
    const float a = s.a;
    const auto stress = [&trials](float t) { return trials.Stress(t); };
    const auto deflection = [&trials](float t) { return trials.Deflection(t); };

    const bool scaled = ScalesAsAForceLoad(s);
    const DesignCheck check = CheckDesign(s, here);
    const Boundary byStress =
        scaled ? ScaledBoundary(stress, check.utilisationStress, s.t, a, 2) : FindBoundary(stress, s.t, a, geometric);
    switch (byStress.kind) {
        case Boundary::Kind::Found: out.tStress = byStress.t; break;
        case Boundary::Kind::AllPass: out.notes.push_back("every thickness meets the stress limit"); break;
        case Boundary::Kind::NonePass: out.notes.push_back("no thickness meets the stress limit"); break;
    }

    // The deflection under an applied slope or deformation does not depend on t; only the limit t/2 does.
    // A spring's share of the stiffness changes with t, and the deflection with it.
    const bool deflectionFixed =
        geometric && !Restrained(s) && s.design.deflectionLimit != DeflectionLimit::HalfThickness;
    Boundary byDeflection;
    if (deflectionFixed) {
        const bool meets = deflection(s.t) <= 1;
        byDeflection.kind = meets ? Boundary::Kind::AllPass : Boundary::Kind::NonePass;
        out.notes.push_back(std::string(meets ? "every" : "no") + " thickness meets the deflection limit: under " +
                            LoadPhrase(s.LoadType) + " the deflection does not depend on the thickness");
    } else {
        // The deflection over the limit t / 2 grows as t^-4, over a fixed limit as t^-3.
        const double power = s.design.deflectionLimit == DeflectionLimit::HalfThickness ? 4 : 3;
        byDeflection = scaled ? ScaledBoundary(deflection, check.utilisationDeflection, s.t, a, power)
                              : FindBoundary(deflection, s.t, a, false);
        switch (byDeflection.kind) {
            case Boundary::Kind::Found: out.tDeflection = byDeflection.t; break;
            case Boundary::Kind::AllPass: out.notes.push_back("every thickness meets the deflection limit"); break;
            case Boundary::Kind::NonePass: out.notes.push_back("no thickness meets the deflection limit"); break;
        }
    }

    using Kind = Boundary::Kind;
    // Where no thickness passes both, each limit's own thickness is still said to lie beyond the theory.
    const auto limitThicknessesBeyondTheory = [&] {
        if (out.tStress) NoteThinPlateRule(s, "the stress limit's thickness, ", *out.tStress, in, out.notes);
        if (out.tDeflection)
            NoteThinPlateRule(s, "the deflection limit's thickness, ", *out.tDeflection, in, out.notes);
        return out;
    };
    if (byStress.kind == Kind::NonePass || byDeflection.kind == Kind::NonePass) return limitThicknessesBeyondTheory();
    if (geometric) {
        // Thicker plates are stressed more: the largest thickness that passes the stress limit, if the
        // deflection limit (t/2: a smallest thickness) leaves any.
        if (!out.tStress) {
            out.notes.push_back("the stress limit sets no largest thickness");
            return limitThicknessesBeyondTheory();
        }
        if (out.tDeflection && *out.tDeflection > *out.tStress) {
            out.notes.push_back("no thickness passes both limits: the deflection limit needs at least " +
                                Shown(*out.tDeflection) + " " + in + ", the stress limit allows at most " +
                                Shown(*out.tStress) + " " + in);
            return limitThicknessesBeyondTheory();
        }
        out.tRequired = out.tStress;
        out.governs = Limit::Stress;
    } else {
        if (!out.tStress && !out.tDeflection) return out;  // every thickness passes both
        const double ts = out.tStress.value_or(0), td = out.tDeflection.value_or(0);
        out.governs = td > ts ? Limit::Deflection : Limit::Stress;
        out.tRequired = std::max(ts, td);
    }
    const float t = static_cast<float>(*out.tRequired);
    NoteThinPlateRule(s, "t = ", t, in, out.notes);
    NoteLargeDeflection(t, trials.LargestDeflection(t), in, out.notes);
    return out;
}

double PlateWeight(const PlateState& s) {
    const double a = s.a, b = s.b, t = s.t, pi = 3.14159265358979323846;
    return s.design.density * pi * (a * a - b * b) * t;
}

double AppliedLoad(const PlateState& s) {
    // The load integrated over the plate, each from its own shape, so that it checks the shear of the
    // closed forms at the edges.
    constexpr double pi = 3.14159265358979323846;
    const double a = s.a, ro = s.ro, q = s.q, span = a - ro;
    switch (s.LoadType) {
        case LINELOAD: return 2 * pi * ro * s.w;
        case UNIFORM: return pi * q * (a * a - ro * ro);
        case LINEAR: return 2 * pi * q * span * (span / 3 + ro / 2);     // q (r - ro) / (a - ro)
        case PARABOLIC: return 2 * pi * q * span * (span / 4 + ro / 3);  // q ((r - ro) / (a - ro))^2
        case CENTRAL:
        case ECCENTRIC: return pi * q * ro * ro;
        case LINEMOMENT:
        case SLOPE:
        case DEFORMATION:
        case THERMAL: return 0;
    }
    return 0;
}

namespace {

constexpr double kPi = 3.14159265358979323846;

// The largest of f over 0 <= phi <= pi (the edge is symmetric about the load axis): a scan, then Brent's
// search between the best point's neighbours.
double LargestAngle(const std::function<double(double)>& f) {
    constexpr int kSteps = 128;
    int best = 0;
    double bestValue = f(0);
    for (int i = 1; i <= kSteps; ++i) {
        const double v = f(kPi * i / kSteps);
        if (v > bestValue) best = i, bestValue = v;
    }
    const double lo = kPi * std::max(best - 1, 0) / kSteps, hi = kPi * std::min(best + 1, kSteps) / kSteps;
    std::uintmax_t iterations = 100;
    const auto [x, negated] = boost::math::tools::brent_find_minima(
        [&f](double phi) { return -f(phi); }, lo, hi, std::numeric_limits<double>::digits / 2, iterations);
    return -negated >= bestValue ? x : kPi * best / kSteps;
}

// -(Qr + dMrt/(a dphi)) on r = a, the twisting moment's share by a fourth-order difference.
template <class Field>
double EdgeReactionOf(const Field& field, double a, double phi) {
    const auto mrt = [&](double angle) { return field.At(a * std::cos(angle), a * std::sin(angle)).Mrt; };
    constexpr double h = 1e-3;
    const double dMrt = (mrt(phi - 2 * h) - 8 * mrt(phi - h) + 8 * mrt(phi + h) - mrt(phi + 2 * h)) / (12 * h);
    return -(field.ShearAt(a * std::cos(phi), a * std::sin(phi)).Qr + dMrt / a);
}

}  // namespace

Reactions SolveReactions(const EccentricField& field) {
    Reactions out;
    if (!field.Available()) {
        out.reason = field.reason();
        return out;
    }
    out.available = true;
    const PlateState& s = field.plate();
    const double a = s.a;
    EdgeReaction& edge = out.outer;
    edge.present = true;
    edge.r = a;
    const double peak = LargestAngle([&](double phi) { return EdgeReactionOf(field, a, phi); });
    edge.Q = EdgeReactionOf(field, a, peak);
    edge.X = a * std::cos(peak);
    edge.Y = a * std::sin(peak);
    // A simply supported edge carries no moment, by its condition; the field gives round-off there.
    const auto edgeMoment = [&](double phi) { return field.At(a * std::cos(phi), a * std::sin(phi)).Mr; };
    if (CaseLetter(s) != 'a')
        edge.Mr = edgeMoment(LargestAngle([&](double phi) { return std::fabs(edgeMoment(phi)); }));
    // The twisting moment's share integrates to nothing round a closed edge: the total is -Qr integrated,
    // by the trapezoidal rule, which converges fast for a smooth periodic function; points are doubled
    // until the total settles.
    const auto total = [&](int n) {
        double sum = 0;
        for (int i = 0; i < n; ++i) {
            const double phi = 2 * kPi * i / n;
            sum -= field.ShearAt(a * std::cos(phi), a * std::sin(phi)).Qr;
        }
        return sum * 2 * kPi / n * a;
    };
    double previous = total(64);
    for (int n = 128; n <= 1 << 17; n *= 2) {
        edge.total = total(n);
        if (std::fabs(edge.total - previous) <= 1e-13 * std::fabs(edge.total)) break;
        previous = edge.total;
    }
    out.applied = field.AppliedLoad();
    out.balance = out.applied - edge.total;
    return out;
}

double EccentricEdgeReaction(const ExactEccentricSolution& solution, double a, double phi) {
    return EdgeReactionOf(solution, a, phi);
}

double EccentricEdgeReaction(const EccentricField& field, double a, double phi) {
    return EdgeReactionOf(field, a, phi);
}

Reactions SolveReactions(const PlateState& s) {
    if (s.LoadType == ECCENTRIC) return SolveReactions(EccentricField(s));
    return ReactionsOf(
        s, [&s](float r, bool) { return EvaluateAtRadius(s, r); }, AppliedLoad(s));
}

Reactions ReactionsOf(const PlateState& s, const RadialEvaluator& evaluate, double applied) {
    Reactions out;
    out.available = true;
    // The plate's shear Q at a radius r carries the load within it: r Q(r) = b Qb - W(r) / (2 pi), so the
    // inner support pushes up with Qb and the outer one with -Q(a).
    if (s.PlateType == ANNULAR) {
        const ResultPoint inner = evaluate(s.b, false);
        out.inner = {true, inner.r, inner.Q, inner.Mr, 2 * kPi * inner.r * inner.Q, 0, 0};
    }
    const ResultPoint outer = evaluate(s.a, false);
    out.outer = {true, outer.r, -outer.Q, outer.Mr, -2 * kPi * outer.r * outer.Q, 0, 0};
    out.applied = applied;
    out.balance = out.applied - out.inner.total - out.outer.total;
    return out;
}

}  // namespace orbex
