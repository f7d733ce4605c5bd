#include "engine/check/independent_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "engine/classical/annular_solver.h"
#include "engine/classical/plate_functions.h"
#include "engine/classical/solid_solver.h"
#include "engine/tests/test_support.h"

#ifndef ORBEX_PROPERTY_PLATES
#define ORBEX_PROPERTY_PLATES 2000
#endif

namespace orbex {
namespace {

using Member = double ResultPoint::*;
struct QuantityName {
    const char* name;
    Member value;
    TrueRange TrueExtremes::*range;
};
constexpr QuantityName kQuantities[] = {{"y", &ResultPoint::y, &TrueExtremes::y},
                                        {"theta", &ResultPoint::theta, &TrueExtremes::theta},
                                        {"Mr", &ResultPoint::Mr, &TrueExtremes::Mr},
                                        {"Mt", &ResultPoint::Mt, &TrueExtremes::Mt},
                                        {"Q", &ResultPoint::Q, &TrueExtremes::Q}};

PlateState Solve(PlateState s) {
    if (s.PlateType == SOLID)
        SolveSolid(s);
    else
        SolveAnnular(s);
    return s;
}

ResultPoint At(const PlateState& solved, double r) {
    const double radii[] = {r};
    return SolveByShooting(solved, radii).points[0];
}

// The numerical solution against plates whose answers are known without either method: the textbook
// whole-plate pressures, statics and the edge conditions.
TEST(ShootingSolution, MeetsTextbookPlates) {
    // Uniform pressure over a solid plate: y(0) = -q a^4 (5 + nu) / (64 D (1 + nu)) and Mr(0) = (3 + nu) q a^2 / 16
    // when simply supported; y(0) = -q a^4 / (64 D), Mr(a) = -q a^2 / 8 when fixed.
    for (const EdgeCode outer : {SIMPLE, FIXED}) {
        const PlateState s = testing::Described({.type = SOLID, .outer = outer, .load = UNIFORM, .ro = 0});
        const double q = s.q, a = s.a, nu = s.nu, d = D(s);
        const ResultPoint centre = At(s, 1e-6), edge = At(s, a);
        if (outer == SIMPLE) {
            EXPECT_NEAR(centre.y, -q * a * a * a * a * (5 + nu) / (64 * d * (1 + nu)), 1e-12 * std::fabs(centre.y));
            EXPECT_NEAR(centre.Mr, (3 + nu) * q * a * a / 16, 1e-10 * centre.Mr);
            EXPECT_NEAR(edge.Mr, 0, 1e-12 * centre.Mr);
        } else {
            EXPECT_NEAR(centre.y, -q * a * a * a * a / (64 * d), 1e-12 * std::fabs(centre.y));
            EXPECT_NEAR(edge.Mr, -q * a * a / 8, 1e-12 * q * a * a);
            EXPECT_NEAR(edge.theta, 0, 1e-12 * std::fabs(centre.y) / a);
        }
        EXPECT_NEAR(edge.Q, -q * a / 2, 1e-12 * q * a);  // statics: the whole load reaches the edge
    }
    // An annular plate free outside hands its whole line load to the inner support: Q(b) b = w ro.
    PlateState k = testing::Described({.inner = SIMPLE, .outer = FREE});
    const ResultPoint inner = At(k, k.b);
    EXPECT_NEAR(inner.Q * k.b, k.w * k.ro, 1e-12 * k.w * k.ro);
    EXPECT_NEAR(inner.y, 0, 1e-15);
    EXPECT_NEAR(inner.Mr, 0, 1e-12);
    // The worked example of the case "a": yb = -0.00404823, thetab = 0.000843379 (a = 10, b = 5, ro = 7.5, w = 10).
    const ResultPoint a = At(testing::Described({}), 5);
    EXPECT_DIGITS(a.y, "-0.00404823");
    EXPECT_DIGITS(a.theta, "0.000843379");
}

// The plate the window shows, as Calculate reaches it: a typed ro = a is lowered to 0.9999 a.
struct RandomPlate {
    PlateState plate;
    std::vector<double> readouts;  // --at radii
    std::string command;           // the orbex-cli call that shows it
};

struct Combination {
    PlateCode plate;
    EdgeCode inner, outer;
    LoadCode load;
};
std::vector<Combination> EveryCombinationButTheSmallCircles() {
    std::vector<Combination> all;
    for (const test::AnnularCombination& c : test::AllAnnularCombinations())
        all.push_back({ANNULAR, c.inner, c.outer, c.load});
    for (const EdgeCode outer : {SIMPLE, FIXED})
        for (const LoadCode load : {LINELOAD, UNIFORM, LINEAR, PARABOLIC, LINEMOMENT, SLOPE})
            all.push_back({SOLID, FREE, outer, load});
    return all;
}

const char* Word(EdgeCode e) {
    static const char* const words[] = {"", "simple", "fixed", "guided", "free"};
    return words[Index(e)];
}
const char* Word(LoadCode l) {
    static const char* const words[] = {"",           "lineload", "uniform",     "linear",  "parabolic",
                                        "linemoment", "slope",    "deformation", "central", "eccentric"};
    return words[static_cast<int>(l)];
}

// Where the load sits: the corners where closed forms lose digits, and anywhere in between.
enum class Where { AtB, NearB, Between, NearA, AtA };
constexpr Where kWheres[] = {Where::AtB, Where::NearB, Where::Between, Where::NearA, Where::AtA};

RandomPlate RandomValidPlate(std::mt19937& rng, int i) {
    static const std::vector<Combination> combinations = EveryCombinationButTheSmallCircles();
    const std::size_t n = combinations.size();
    const Combination c = combinations[static_cast<std::size_t>(i) % n];
    // every combination with every corner over 5 n plates, and every corner among the first n
    const Where where =
        kWheres[(static_cast<std::size_t>(i) / n + static_cast<std::size_t>(i) % n) % std::size(kWheres)];
    const auto uniform = [&rng](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    const auto logUniform = [&](double lo, double hi) { return std::exp(uniform(std::log(lo), std::log(hi))); };

    RandomPlate out;
    PlateState& s = out.plate;
    s.PlateType = c.plate;
    s.InnerEdge = c.inner;
    s.OuterEdge = c.outer;
    s.LoadType = c.load;
    s.a = static_cast<float>(logUniform(0.5, 100));
    s.b = c.plate == SOLID ? 0.0f : std::min(static_cast<float>(s.a * logUniform(0.01, 0.99)), 0.99f * s.a);
    const double span = s.a - s.b;
    // thin to as thick as the input check allows
    s.t = std::min(static_cast<float>(span * logUniform(1e-3, 0.25)), static_cast<float>(0.25 * span));
    s.E = static_cast<float>(logUniform(1e6, 3e7));
    s.nu = static_cast<float>(uniform(0.001, 0.5));
    const double a = s.a, b = s.b;
    switch (where) {
        case Where::AtB:
            // on a solid plate: the pressures cover it all; the other loads sit next to the centre
            s.ro = c.plate == ANNULAR ? s.b : IsPressureToEdge(c.load) ? 0.0f : static_cast<float>(a * 1e-5);
            break;
        case Where::NearB: s.ro = static_cast<float>(b + span * logUniform(1e-6, 1e-2)); break;
        case Where::Between: s.ro = static_cast<float>(b + span * uniform(0.02, 0.98)); break;
        case Where::NearA:
            s.ro = std::min(static_cast<float>(a * (1 - logUniform(3e-7, 1e-3))), std::nextafter(s.a, 0.0f));
            break;
        case Where::AtA: s.ro = AsStored(0.9999 * a); break;  // what the input check makes of ro = a
    }
    const double sign = uniform(0, 1) < 0.5 ? -1 : 1;
    switch (c.load) {
        case SLOPE: s.thetao = static_cast<float>(sign * logUniform(1e-4, 1e-2)); break;
        case DEFORMATION: s.yo = static_cast<float>(sign * s.t * logUniform(1e-3, 1)); break;
        default: LoadValue(s) = static_cast<float>(sign * logUniform(0.1, 1e4)); break;
    }
    s = Solve(s);

    const float first = s.PlateType == SOLID ? 1e-5f : s.b;
    for (int k = 0; k < 3; ++k) out.readouts.push_back(static_cast<float>(first + (a - first) * uniform(0, 1)));
    out.readouts.push_back(s.ro > first ? s.ro : first);

    char text[400];
    std::snprintf(text, sizeof text,
                  "orbex-cli --plate %s --inner %s --outer %s --load %s --a %.9g --b %.9g --t %.9g --E %.9g --nu %.9g "
                  "--ro %.9g --value %.9g",
                  c.plate == SOLID ? "solid" : "annular", Word(c.inner), Word(c.outer), Word(c.load), s.a, s.b, s.t,
                  s.E, s.nu, s.ro, LoadValue(s));
    out.command = text;
    return out;
}

// Rounding leaves a difference of about one double step of the terms a quantity is summed from, in
// either solution; 1e8 steps of them are where the comparison starts to mean something.
constexpr double kRoundOffFloor = 1e8 * std::numeric_limits<double>::epsilon();
constexpr double kAgreement = 1e-6;

int PropertyPlates() {
    const char* wanted = std::getenv("ORBEX_PROPERTY_PLATES");
    return wanted ? std::atoi(wanted) : ORBEX_PROPERTY_PLATES;
}
unsigned PropertySeed() {
    const char* wanted = std::getenv("ORBEX_PROPERTY_SEED");
    return wanted ? static_cast<unsigned>(std::strtoul(wanted, nullptr, 10)) : 20261224u;
}

// Every sample, every read-out, both sides of the load circle and every extreme of the closed forms agree
// with the numerical solution to 1e-6 of the quantity's scale, and no numerical value on a fine grid lies
// beyond the extremes.
TEST(ClosedForms, AgreeWithTheIndependentSolutionOnRandomPlates) {
    std::mt19937 rng(PropertySeed());
    const int plates = PropertyPlates();
    double worst = 0;
    std::string worstAt;
    std::vector<double> plateWorst;  // for the figures of a run by hand
    for (int i = 0; i < plates; ++i) {
        double thisPlate = 0;
        const RandomPlate random = RandomValidPlate(rng, i);
        PlateState s = random.plate;
        const RadialResults closed = SolveDistributions(s);

        struct Claim {
            ResultPoint point;  // all quantities, or just one for an extreme
            const QuantityName* only = nullptr;
            bool fromOutside = false;
            std::string what;
        };
        std::vector<Claim> claims;
        for (const ResultPoint& p : closed.samples) claims.push_back({p, nullptr, false, "sample"});
        for (const double r : random.readouts)
            claims.push_back({EvaluateAtRadius(s, static_cast<float>(r)), nullptr, false, "--at"});
        // also a ring inside the first sample radius of a solid plate, whose extremes may lie at it
        const bool loadOnPlate = s.ro > 0 && s.ro >= s.b && s.ro < s.a;
        if (loadOnPlate) claims.push_back({EvaluateFromOutside(s, s.ro), nullptr, true, "just outside ro"});
        for (const QuantityName& q : kQuantities) {
            const TrueRange& range = closed.trueExtremes.*q.range;
            ResultPoint max, min;
            max.r = range.rMax, min.r = range.rMin;
            max.*q.value = range.Max, min.*q.value = range.Min;
            claims.push_back({max, &q, false, std::string("max of ") + q.name});
            claims.push_back({min, &q, false, std::string("min of ") + q.name});
        }
        // and a fine grid of its own for the extremes
        std::vector<double> radii;
        for (const Claim& c : claims) radii.push_back(c.point.r);
        const std::size_t grid = radii.size();
        const double first = closed.samples.front().r;
        for (int k = 0; k <= 600; ++k) radii.push_back(first + (s.a - first) * k / 600);
        const ShootingSolution numeric = SolveByShooting(s, radii);

        for (const QuantityName& q : kQuantities) {
            double scale = kRoundOffFloor * (numeric.termSizes.*q.value);
            for (const ResultPoint& p : numeric.points) scale = std::max(scale, std::fabs(p.*q.value));
            if (loadOnPlate) scale = std::max(scale, std::fabs(numeric.beyondLoad.*q.value));
            const auto difference = [&](double claimed, double exact) {
                const double apart = std::fabs(claimed - exact);
                return apart == 0 ? 0.0 : apart / scale;
            };
            for (std::size_t k = 0; k < grid; ++k) {
                const Claim& c = claims[k];
                if (c.only && c.only != &q) continue;
                const double claimed = c.point.*q.value;
                double d = difference(claimed, (c.fromOutside ? numeric.beyondLoad : numeric.points[k]).*q.value);
                // an extreme at ro may be the value on either side
                if (c.only && c.point.r == s.ro && loadOnPlate)
                    d = std::min(d, difference(claimed, numeric.beyondLoad.*q.value));
                thisPlate = std::max(thisPlate, d);
                if (d > worst) worst = d, worstAt = random.command + "  (" + c.what + " " + q.name + ")";
                ASSERT_LE(d, kAgreement) << random.command << "\n"
                                         << c.what << ": " << q.name << " at r = " << c.point.r << " is " << claimed
                                         << ", the numerical solution " << numeric.points[k].*q.value;
            }
            const TrueRange& range = closed.trueExtremes.*q.range;
            const auto beyond = [scale](double excess) { return excess <= 0 ? 0.0 : excess / scale; };
            for (std::size_t k = grid; k < numeric.points.size(); ++k) {
                const double v = numeric.points[k].*q.value;
                ASSERT_LE(beyond(v - range.Max), kAgreement)
                    << random.command << "\n"
                    << q.name << " = " << v << " at r = " << numeric.points[k].r << " lies above the largest value "
                    << range.Max;
                ASSERT_LE(beyond(range.Min - v), kAgreement)
                    << random.command << "\n"
                    << q.name << " = " << v << " at r = " << numeric.points[k].r << " lies below the smallest value "
                    << range.Min;
            }
        }
        plateWorst.push_back(thisPlate);
    }
    std::sort(plateWorst.begin(), plateWorst.end());
    const auto quantile = [&plateWorst](double f) {
        return plateWorst.empty() ? 0.0 : plateWorst[static_cast<std::size_t>(f * (plateWorst.size() - 1))];
    };
    std::printf(
        "%d plates, seed %u: each plate's largest difference, median %.2g, 99th percentile %.2g; largest "
        "%.2g of scale at %s\n",
        plates, PropertySeed(), quantile(0.5), quantile(0.99), worst, worstAt.c_str());
}

// Where a read-out may sit beside a load break (ro > 0): on it and one float step to either side, within the
// plate.
std::vector<float> AroundTheBreaks(const PlateState& s) {
    std::vector<float> radii;
    for (const float at : {s.ro, MomentCircle(s)})
        for (const float r : {std::nextafter(at, 0.0f), at, std::nextafter(at, s.a)})
            if (at > 0 && r > 0 && r >= s.b && r <= s.a) radii.push_back(r);
    return radii;
}

// No sample, no read-out at or beside a load break and not the value just outside the load circle lies
// beyond the true extremes, not by a float step. (A read-out elsewhere between samples may, by the rounding
// of a field that vanishes: that is the independent check's to judge, against the rounding of its terms.)
TEST(TrueExtremes, HoldEverySampleAndTheReadOutsBesideTheLoad) {
    std::mt19937 rng(PropertySeed());
    const auto uniform = [&rng](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    std::vector<PlateState> plates;
    std::vector<std::string> commands;
    for (int i = 0; i < 20 * PropertyPlates(); ++i) {
        const RandomPlate random = RandomValidPlate(rng, i);
        plates.push_back(random.plate);
        commands.push_back(random.command);
    }
    // and the central pressure, on circles from far inside the first sample radius to a fifth of the plate
    for (int i = 0; i < 40; ++i) {
        PlateState s;
        s.PlateType = SOLID, s.InnerEdge = FREE, s.OuterEdge = i % 2 ? FIXED : SIMPLE, s.LoadType = CENTRAL;
        s.a = static_cast<float>(std::exp(uniform(std::log(0.5), std::log(100.0))));
        s.t = static_cast<float>(s.a * std::exp(uniform(std::log(1e-3), std::log(0.25))));
        s.E = static_cast<float>(std::exp(uniform(std::log(1e6), std::log(3e7))));
        s.nu = static_cast<float>(uniform(0.001, 0.5));
        s.ro = static_cast<float>(s.a * std::exp(uniform(std::log(1e-8), std::log(0.2))));
        s.q = static_cast<float>(uniform(-1e4, 1e4));
        plates.push_back(Solve(s));
        char text[200];
        std::snprintf(text, sizeof text,
                      "orbex-cli --plate solid --outer %s --load central --a %.9g --t %.9g --E %.9g --nu %.9g "
                      "--ro %.9g --value %.9g",
                      Word(s.OuterEdge), s.a, s.t, s.E, s.nu, s.ro, s.q);
        commands.push_back(text);
    }
    for (std::size_t i = 0; i < plates.size(); ++i) {
        PlateState s = plates[i];
        const RadialResults results = SolveDistributions(s);
        std::vector<std::pair<ResultPoint, const char*>> seen;
        for (const ResultPoint& p : results.samples) seen.emplace_back(p, "sample");
        for (const float r : AroundTheBreaks(s)) seen.emplace_back(EvaluateAtRadius(s, r), "read-out by the load");
        if (s.ro > 0 && s.ro < s.a) seen.emplace_back(EvaluateFromOutside(s, s.ro), "just outside ro");
        for (const QuantityName& q : kQuantities) {
            const TrueRange& range = results.trueExtremes.*q.range;
            for (const auto& [p, what] : seen) {
                const double v = p.*q.value;
                ASSERT_TRUE(range.Min <= v && v <= range.Max)
                    << commands[i] << "\n"
                    << what << " " << q.name << " = " << v << " at r = " << p.r << " lies outside " << range.Min
                    << " .. " << range.Max;
            }
        }
    }
}

// The check finds a result that is off, names it, and stays quiet on the same plate solved right.
TEST(IndependentCheck, NamesTheQuantityAndRadiusThatDisagree) {
    const PlateState s = testing::Solved({.inner = SIMPLE, .outer = FIXED, .load = UNIFORM, .ro = 6});
    RadialResults results = SolveDistributions(s);
    const IndependentCheck right = CheckIndependently(s, results);
    EXPECT_TRUE(right.done);
    EXPECT_LT(right.maxDifference, 1e-12);
    EXPECT_FALSE(CheckWarningDue(right));

    // a deflection 1e-4 of its scale too low at the 31st sample, and a read-out 1 % off in theta
    const double scale = std::max(std::fabs(results.trueExtremes.y.Max), std::fabs(results.trueExtremes.y.Min));
    results.samples[30].y -= 1e-4 * scale;
    IndependentCheck wrong = CheckIndependently(s, results);
    EXPECT_STREQ(wrong.quantity, "y");
    EXPECT_EQ(wrong.r, results.samples[30].r);
    EXPECT_NEAR(wrong.maxDifference, 1e-4, 1e-9);
    EXPECT_TRUE(CheckWarningDue(wrong));

    PlateState readout = s;
    ResultPoint at = EvaluateAtRadius(readout, 8.25f);
    at.theta *= 1.01;
    wrong = CheckIndependently(s, SolveDistributions(s), std::vector<ResultPoint>{at});
    EXPECT_STREQ(wrong.quantity, "theta");
    EXPECT_EQ(wrong.r, 8.25);
}

// The central pressure's classical lines are small-circle formulas that differ from the plate on purpose:
// the check judges its exact solution instead, on random circles from a thousandth of the radius to the
// whole plate, and finds a fault put into it.
TEST(IndependentCheck, JudgesTheCentralPressuresExactSolution) {
    std::mt19937 rng(PropertySeed());
    const auto uniform = [&rng](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    const auto logUniform = [&](double lo, double hi) { return std::exp(uniform(std::log(lo), std::log(hi))); };
    for (int i = 0; i < 40; ++i) {
        const float a = static_cast<float>(logUniform(0.5, 100));
        PlateState s =
            testing::Solved({.type = SOLID,
                             .outer = i % 2 ? FIXED : SIMPLE,
                             .load = CENTRAL,
                             .a = a,
                             .t = static_cast<float>(a * logUniform(1e-3, 0.25)),
                             .E = static_cast<float>(logUniform(1e6, 3e7)),
                             .nu = static_cast<float>(uniform(0.001, 0.5)),
                             .ro = i == 0 ? AsStored(0.9999 * a) : static_cast<float>(a * logUniform(1e-3, 1)),
                             .value = static_cast<float>(uniform(-1e4, 1e4))});
        s.ro = std::min(s.ro, AsStored(0.9999 * a));
        const IndependentCheck check = CheckIndependently(s, SolveDistributions(s));
        EXPECT_TRUE(check.done && check.exactLines);
        EXPECT_LT(check.maxDifference, 1e-9)
            << "a = " << s.a << ", ro = " << s.ro << ", " << check.quantity << " at r = " << check.r;
    }

    const PlateState s = testing::Solved({.type = SOLID, .outer = FIXED, .load = CENTRAL, .ro = 2, .value = 100});
    RadialResults results = SolveDistributions(s);
    const IndependentCheck right = CheckIndependently(s, results);
    EXPECT_EQ(CheckLine(right).rfind("checked, exact solution: largest difference ", 0), 0) << CheckLine(right);
    results.exact->trueExtremes.Mr.Max *= 1.001;
    const IndependentCheck wrong = CheckIndependently(s, results);
    EXPECT_STREQ(wrong.quantity, "Mr");
    EXPECT_EQ(wrong.r, results.exact->trueExtremes.Mr.rMax);
    EXPECT_TRUE(CheckWarningDue(wrong));
    EXPECT_EQ(CheckWarning(wrong, "in").rfind("The exact solution differs by ", 0), 0) << CheckWarning(wrong, "in");
    // The read-outs of this load are its classical lines, which differ on purpose: inside the circle,
    // where the classical moments keep their centre values, one is left alone.
    PlateState plate = s;
    const ResultPoint classical = EvaluateAtRadius(plate, 1.0f);
    const IndependentCheck withReadOut =
        CheckIndependently(s, SolveDistributions(s), std::vector<ResultPoint>{classical});
    EXPECT_EQ(withReadOut.maxDifference, right.maxDifference);
    EXPECT_FALSE(CheckWarningDue(withReadOut));
    EXPECT_FALSE(IndependentlyChecked(ECCENTRIC));
}

struct LineCase {
    double difference;
    const char* line;
};
TEST(IndependentCheck, LineShowsOneDigitAndTheWarningWhere) {
    for (const LineCase& c : {LineCase{2.4e-9, "checked: largest difference 2e-9 of scale"},
                              LineCase{9.6e-16, "checked: largest difference 1e-15 of scale"},
                              LineCase{0, "checked: largest difference 0 of scale"},
                              LineCase{0.31, "checked: largest difference 3e-1 of scale"}}) {
        IndependentCheck check{true, c.difference, "Mr", 7.5};
        EXPECT_EQ(CheckLine(check), c.line);
    }
    const IndependentCheck off{true, 3.2e-4, "Mt", 7.25};
    EXPECT_EQ(CheckWarning(off, "in"),
              "The results differ by 3e-4 of scale from an independent numerical solution, most in Mt at r = 7.25 in");
    EXPECT_EQ(CheckWarning({true, 3.2e-4, "y", 184.15f}, "mm"),
              "The results differ by 3e-4 of scale from an independent numerical solution, most in y at r = 184.15 mm");
    EXPECT_FALSE(CheckWarningDue({true, kCheckWarningLimit, "y", 1}));
    EXPECT_TRUE(CheckWarningDue({true, 2 * kCheckWarningLimit, "y", 1}));
}

}  // namespace
}  // namespace orbex
