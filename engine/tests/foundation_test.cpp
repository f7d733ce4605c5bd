// A plate on an elastic (Winkler) foundation: the collocation solution against what does not share its
// formulas: a free plate's rigid settlement, the plate alone as the foundation softens, the point load on a
// wide plate (Kelvin functions), the load balance, and the multiple-shooting check on random plates.

#include "engine/supports/foundation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "engine/analysis.h"
#include "engine/classical/combination.h"
#include "engine/check/independent_check.h"
#include "engine/classical/load_kinds.h"
#include "engine/classical/plate_functions.h"
#include "engine/classical/quantities.h"
#include "engine/design/stresses.h"
#include "engine/tests/test_support.h"
#include "testing/random_loads.h"

#ifndef ORBEX_FOUNDATION_PLATES
#define ORBEX_FOUNDATION_PLATES 400
#endif

namespace orbex {
namespace {

constexpr double kPi = 3.14159265358979323846;

Plate MakePlate(PlateCode type, EdgeCode inner, EdgeCode outer, float a = 10, float b = 4) {
    Plate p;
    p.type = type;
    p.inner = type == SOLID ? FREE : inner;
    p.outer = outer;
    p.a = a;
    p.b = type == SOLID ? 0 : b;
    p.t = 0.5f;
    p.E = 3e7f;
    p.nu = 0.3f;
    p.alpha = 6.5e-6f;
    return p;
}
double RigidityOf(const Plate& p) { return D(StateOf(p, {UNIFORM, 0, 1})); }
// The modulus that makes kappa = k_f a^4 / D.
float ModulusFor(const Plate& p, double kappa) {
    const double a = p.a;
    return static_cast<float>(kappa * RigidityOf(p) / (a * a * a * a));
}
// The foundation's length, or a when that is shorter: the length a boundary layer is measured in.
double LengthOf(const Plate& p) { return std::min<double>(p.a, std::sqrt(std::sqrt(RigidityOf(p) / *p.foundation))); }

// What each quantity's round-off is made of: the largest of the solution's values in the units of y,
// over the points, turned into each quantity's own units with the plate's length L and rigidity; the shear,
// what the moments leave over divided by r, in those of a moment over the hole's radius b when that is less.
struct Natural {
    double y = 0, theta = 0, M = 0, Q = 0;
    double Of(Quantity q) const {
        switch (q) {
            case Quantity::y: return y;
            case Quantity::theta: return theta;
            case Quantity::Mr:
            case Quantity::Mt: return M;
            case Quantity::Q: return Q;
        }
        return y;
    }
};
Natural NaturalOf(std::span<const ResultPoint> points, double L, double d, double b = 0) {
    double asY = 0;
    for (const ResultPoint& p : points)
        asY = std::max({asY, std::fabs(p.y), std::fabs(p.theta) * L, std::fabs(p.Mr) * L * L / d,
                        std::fabs(p.Mt) * L * L / d, std::fabs(p.Q) * L * L * L / d});
    const double M = asY * d / (L * L);
    return {asY, asY / L, M, M / (b > 0 ? std::min(L, b) : L)};
}

// The largest difference of two solutions at the same points as a fraction of each quantity's scale: its
// largest magnitude over the points, but no less than 1e-5 of its natural size (a field that vanishes is
// round-off of the rest, in both alike).
struct Difference {
    double value = 0;
    const char* quantity = "";
    double r = 0;
};
Difference Compare(std::span<const ResultPoint> got, std::span<const ResultPoint> want, const Natural& natural) {
    Difference worst;
    for (const QuantityInfo& q : kQuantities) {
        double scale = 1e-5 * natural.Of(q.id);
        for (const ResultPoint& p : want) scale = std::max(scale, std::fabs(p.*q.value));
        for (std::size_t i = 0; i < got.size(); ++i) {
            const double d = std::fabs(got[i].*q.value - want[i].*q.value) / scale;
            if (!(d <= worst.value)) worst = {d, q.key, want[i].r};
        }
    }
    return worst;
}

std::vector<ResultPoint> Points(const RadialResults& results) {
    return {results.samples.begin(), results.samples.end()};
}

// A free plate under a pressure over all of it sinks into the foundation by q / k_f and does not bend: the
// foundation meets the pressure point by point. With the pressure lifting, the plate lifts off everywhere.
TEST(Foundation, FreePlateSettlesByPressureOverModulus) {
    struct Case {
        PlateCode type;
        EdgeCode inner, outer;
    };
    constexpr Case kCases[] = {{SOLID, FREE, FREE},     {ANNULAR, FREE, FREE},     {ANNULAR, GUIDED, FREE},
                               {ANNULAR, FREE, GUIDED}, {ANNULAR, GUIDED, GUIDED}, {SOLID, FREE, GUIDED}};
    for (const Case& c : kCases)
        for (const double kappa : {1e-4, 1.0, 1e6, 1e10})
            for (const float q : {25.0f, -25.0f}) {
                Plate p = MakePlate(c.type, c.inner, c.outer);
                p.foundation = ModulusFor(p, kappa);
                AnalysisRequest request;
                request.stresses = true;
                const Analysis out = Analyse({p, {{UNIFORM, p.b, q}}}, request);
                const std::string name = std::string(c.type == SOLID ? "solid " : "annular ") +
                                         std::to_string(Index(c.inner)) + std::to_string(Index(c.outer)) + " kappa " +
                                         std::to_string(kappa) + " q " + std::to_string(q);
                ASSERT_TRUE(out.finite) << name;
                const double settlement = -static_cast<double>(q) / *p.foundation, L = LengthOf(p), d = RigidityOf(p);
                const Natural natural{std::fabs(settlement), std::fabs(settlement) / L,
                                      std::fabs(settlement) * d / (L * L), std::fabs(settlement) * d / (L * L * L)};
                for (const ResultPoint& s : out.radial->samples) {
                    EXPECT_NEAR(s.y, settlement, 1e-12 * natural.y) << name << " at r = " << s.r;
                    EXPECT_NEAR(s.theta, 0, 1e-10 * natural.theta) << name << " at r = " << s.r;
                    EXPECT_NEAR(s.Mr, 0, 1e-10 * natural.M) << name << " at r = " << s.r;
                    EXPECT_NEAR(s.Mt, 0, 1e-10 * natural.M) << name << " at r = " << s.r;
                    EXPECT_NEAR(s.Q, 0, 1e-10 * natural.Q) << name << " at r = " << s.r;
                }
                const Reactions& reactions = out.design->reactions;
                EXPECT_NEAR(reactions.foundation.total, reactions.applied, 1e-12 * std::fabs(reactions.applied))
                    << name;
                ASSERT_TRUE(out.foundation) << name;
                if (q > 0) {
                    EXPECT_TRUE(out.foundation->liftOff.empty()) << name;
                } else {
                    ASSERT_EQ(out.foundation->liftOff.size(), 1u) << name;
                    EXPECT_EQ(out.foundation->liftOff[0].rFrom, p.b) << name;
                    EXPECT_EQ(out.foundation->liftOff[0].rTo, p.a) << name;
                }
            }
}

// As the foundation softens to nothing, the plate is the plate alone: every edge pair and load the plate
// has without a foundation, against its closed forms (the central pressure against its exact solution, which
// is what the foundation's solution is), to 1e-8 of each quantity's scale at kappa = k_f a^4 / D = 1e-14.
// (The foundation's own share is of order kappa; where the plate alone has no shear at all, under a moment,
// a slope or a temperature difference with an edge that takes none, it is all the shear there is.)
TEST(Foundation, SoftFoundationGivesBackThePlateAlone) {
    struct Case {
        PlateCode type;
        EdgeCode inner, outer;
        LoadCode load;
        bool onInnerEdge = false;  // at ro = b: the inner edge's condition holds inside the load
    };
    std::vector<Case> cases;
    for (const test::AnnularCombination& c : test::AllAnnularCombinations())
        cases.push_back({ANNULAR, c.inner, c.outer, c.load});
    for (const EdgeCode outer : {SIMPLE, FIXED})
        for (const LoadKind& kind : kLoadKinds)
            if (kind.solid && kind.code != ECCENTRIC) cases.push_back({SOLID, FREE, outer, kind.code});
    cases.push_back({ANNULAR, FIXED, SIMPLE, THERMAL});
    cases.push_back({SOLID, FREE, SIMPLE, THERMAL});
    for (const LoadCode load : {LINELOAD, LINEMOMENT, SLOPE, LINEAR})
        cases.push_back({ANNULAR, SIMPLE, FIXED, load, true});
    cases.push_back({ANNULAR, FREE, SIMPLE, LINELOAD, true});
    double largest = 0;
    for (const Case& c : cases) {
        Plate p = MakePlate(c.type, c.inner, c.outer);
        const float ro = c.onInnerEdge ? p.b : c.load == CENTRAL ? 1.5f : 6.5f;
        const Load load{c.load, ro, test::TypicalLoad(c.load)};
        const Analysis alone = Analyse({p, {load}}, {});
        p.foundation = ModulusFor(p, 1e-14);
        const Analysis founded = Analyse({p, {load}}, {});
        const std::string name = std::string(c.type == SOLID ? "solid " : "annular ") + CaseLetter(c.inner, c.outer) +
                                 " " + KindOf(c.load).word + (c.onInnerEdge ? " at b" : "");
        ASSERT_TRUE(alone.finite && founded.finite) << name;
        const SampleSet& own = alone.radial->exact ? alone.radial->exact->samples : alone.radial->samples;
        const std::vector<ResultPoint> want(own.begin(), own.end());
        const std::vector<ResultPoint> got = Points(*founded.radial);
        const Difference d = Compare(got, want, NaturalOf(want, p.a, RigidityOf(p), p.b));
        EXPECT_LT(d.value, 1e-8) << name << ": " << d.quantity << " at r = " << d.r;
        largest = std::max(largest, d.value);
    }
    std::printf("%zu plates: largest difference %.2g of scale from the plate alone\n", cases.size(), largest);
}

// A point load P on a plate many foundation lengths l wide acts as on an endless one: the deflection
// under it is P / (8 sqrt(k_f D)), and the plate rises first between the first two zeros of the Kelvin
// function kei, r = 3.914668 l and 8.344225 l, and again from its third, 12.782557 l (it waves on, dying away
// as exp(-r / l sqrt 2)).
// A central pressure on a circle of l / 800 stands in for the point load; it moves both by O((ro / l)^2 ln).
TEST(Foundation, PointLoadOnAWidePlateWavesWithKelvinFunctions) {
    for (const EdgeCode outer : {FREE, SIMPLE, FIXED}) {
        Plate p = MakePlate(SOLID, FREE, outer);
        const double l = 0.25;
        p.foundation = static_cast<float>(RigidityOf(p) / std::pow(l, 4));
        const double k = *p.foundation, d = RigidityOf(p);
        const float ro = static_cast<float>(l / 800), q = 1e7f;
        const Analysis out = Analyse({p, {{CENTRAL, ro, q}}}, {});
        ASSERT_TRUE(out.finite);
        const double P = kPi * q * static_cast<double>(ro) * ro;
        const FoundedPlate& f = *out.radial->foundation;
        EXPECT_NEAR(f.At(p.centreRadius).y, -P / (8 * std::sqrt(k * d)), 1e-5 * P / (8 * std::sqrt(k * d)));
        ASSERT_GE(out.foundation->liftOff.size(), 2u);
        EXPECT_NEAR(out.foundation->liftOff[0].rFrom / l, 3.914668, 1e-5);
        EXPECT_NEAR(out.foundation->liftOff[0].rTo / l, 8.344225, 1e-5);
        EXPECT_NEAR(out.foundation->liftOff[1].rFrom / l, 12.782557, 1e-5);
    }
}

// The note names every stretch the plate lifts off in, in the plate's units, and nothing when it lifts nowhere.
TEST(Foundation, LiftOffNoteSaysWhere) {
    FoundationResult result{100, 50, {{0, 1.5}, {3.25, 10}}};
    EXPECT_EQ(LiftOffNote(result, "in"),
              "the plate lifts off the foundation between r = 0.0 and 1.5 in and between r = 3.25 and 10.0 in; a "
              "foundation that only pushes is not modelled");
    result.liftOff.resize(1);
    EXPECT_EQ(LiftOffNote(result, "mm"),
              "the plate lifts off the foundation between r = 0.0 and 1.5 mm; a foundation that only pushes is not "
              "modelled");
    result.liftOff.clear();
    EXPECT_EQ(LiftOffNote(result, "in"), "");
}

// A random plate on a foundation, from a seed: every edge pair the foundation allows, one to four loads of
// every axisymmetric kind and either sign, kappa = k_f a^4 / D from 1e-6 to kappaMax (a / l to 1000 and
// beyond: a boundary layer a fraction of the plate wide at every load circle and held edge).
struct RandomPlate {
    Plate plate;
    std::vector<Load> loads;
};
RandomPlate MakeRandomPlate(std::mt19937& random, double kappaMax) {
    const auto uniform = [&random](double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(random);
    };
    RandomPlate out;
    const bool solid = random() % 4 == 0;
    Plate p = MakePlate(solid ? SOLID : ANNULAR, kEdgeCodes[random() % 4], kEdgeCodes[random() % 4]);
    p.a = static_cast<float>(uniform(2, 20));
    p.b = solid ? 0 : static_cast<float>(std::exp(uniform(std::log(0.01), std::log(0.9))) * p.a);
    p.t = static_cast<float>(uniform(0.01, 0.1) * p.a);
    p.nu = static_cast<float>(uniform(0.2, 0.45));
    p.foundation = ModulusFor(p, std::exp(uniform(std::log(1e-6), std::log(kappaMax))));
    out.plate = p;
    std::vector<LoadCode> allowed;
    for (const LoadKind& kind : kLoadKinds)
        if (kind.code != ECCENTRIC && (solid ? kind.solid : kind.annular)) allowed.push_back(kind.code);
    const int count = 1 + static_cast<int>(random() % 4);
    for (int k = 0; k < count; ++k) {
        const LoadCode kind = allowed[random() % allowed.size()];
        out.loads.push_back(testing::RandomLoad(random, p, kind, 0.5));
    }
    return out;
}
std::string NameOf(const RandomPlate& r, int n) {
    const Plate& p = r.plate;
    std::string name = "plate " + std::to_string(n) + " (" + (p.type == SOLID ? "solid " : "annular ") +
                       std::to_string(Index(p.inner)) + std::to_string(Index(p.outer)) + ", a/L " +
                       std::to_string(p.a / LengthOf(p)) + ", b/a " + std::to_string(p.b / p.a) + ":";
    for (const Load& load : r.loads) name += std::string(" ") + KindOf(load.kind).word + "@" + std::to_string(load.ro);
    return name + ")";
}

int PlateCount() {
    const char* wanted = std::getenv("ORBEX_FOUNDATION_PLATES");
    return wanted ? std::atoi(wanted) : ORBEX_FOUNDATION_PLATES;
}

// The radii a random plate is compared at: the samples, both sides of every load circle, and a dense grid
// graded towards every load circle and edge, where the boundary layers are.
std::vector<float> ComparedRadii(const FoundedPlate& f, const RadialResults& results) {
    std::vector<float> radii;
    for (const ResultPoint& s : results.samples) radii.push_back(static_cast<float>(s.r));
    for (const float r : f.SearchRadii()) radii.push_back(r);
    std::sort(radii.begin(), radii.end());
    radii.erase(std::unique(radii.begin(), radii.end()), radii.end());
    return radii;
}

// The collocation and the multiple shooting agree to 1e-8 of scale on random plates, at every sample, both
// sides of every load circle and a dense grid through the boundary layers; the analysis's own check finds
// no fault; no value lies beyond the true extremes; the load balance closes to 1e-9 of the largest total;
// and each load's own solution (one right-hand side of the same factorisation) sums to the solution of all.
void CheckRandomPlates(int count, double kappaMax, unsigned seed) {
    std::mt19937 random(seed);
    double largest = 0, largestBalance = 0;
    for (int n = 0; n < count; ++n) {
        const RandomPlate plate = MakeRandomPlate(random, kappaMax);
        const std::string name = NameOf(plate, n);
        AnalysisRequest request;
        request.stresses = true;
        request.check = true;
        const Analysis out = Analyse({plate.plate, plate.loads}, request);
        ASSERT_TRUE(out.finite) << name;
        const FoundedPlate& f = *out.radial->foundation;
        const std::vector<float> radii = ComparedRadii(f, *out.radial);
        std::vector<double> at(radii.begin(), radii.end());
        std::vector<PlateState> parts;
        for (std::size_t k = 0; k < f.size(); ++k) parts.push_back(f.part(k));
        const ShootingSolution shot = SolveByShooting(parts, at);
        std::vector<ResultPoint> got, want = shot.points;
        for (const float r : radii) got.push_back(f.At(r));
        for (const auto& [ro, beyond] : shot.beyondLoads) {
            got.push_back(f.At(static_cast<float>(ro), true));
            want.push_back(beyond);
        }
        const Natural natural = NaturalOf(want, LengthOf(plate.plate), RigidityOf(plate.plate), plate.plate.b);
        const Difference d = Compare(got, want, natural);
        EXPECT_LT(d.value, 1e-8) << name << ": " << d.quantity << " at r = " << d.r;
        largest = std::max(largest, d.value);
        EXPECT_FALSE(CheckWarningDue(*out.check)) << name << ": " << out.check->quantity << " at " << out.check->r;

        // No value on a grid finer than the boundary layers lies beyond the true extremes, nor any von Mises
        // stress beyond the design chain's; the windows read the same solution.
        const double a = plate.plate.a, b = plate.plate.b;
        const RadialReader reader(out.plate, *out.radial);
        const double svm = out.design->radialStresses->svm.value;
        for (int i = 0; i <= 2000; ++i) {
            const float r = std::max(static_cast<float>(b + (a - b) * i / 2000), plate.plate.centreRadius);
            const ResultPoint p = f.At(std::min(r, plate.plate.a));
            EXPECT_LE(StressesAt(p, plate.plate.t).svm, svm * (1 + 1e-9)) << name << " at r = " << r;
            EXPECT_EQ(reader.At(std::min(r, plate.plate.a)).Mr, p.Mr);
        }
        for (const QuantityInfo& q : kQuantities) {
            const TrueRange& range = out.radial->trueExtremes.*q.extreme;
            const double tie = 1e-9 * std::max(ScaleOf(range), 1e-5 * natural.Of(q.id));
            for (int i = 0; i <= 2000; ++i) {
                const float r = std::max(static_cast<float>(b + (a - b) * i / 2000), plate.plate.centreRadius);
                const double v = f.At(std::min(r, plate.plate.a)).*q.value;
                EXPECT_LE(v, range.Max + tie) << name << ": " << q.key << " at r = " << r;
                EXPECT_GE(v, range.Min - tie) << name << ": " << q.key << " at r = " << r;
            }
        }

        // The balance against the largest total, and the foundation's reaction to the largest deflection over
        // the plate, and the shear of the solution's size round the edge (a plate the foundation leaves flat).
        const Reactions& reactions = out.design->reactions;
        double ymax = 0;
        for (const ResultPoint& p : got) ymax = std::max(ymax, std::fabs(p.y));
        const double totals = std::max(
            {std::fabs(reactions.applied), std::fabs(reactions.inner.total), std::fabs(reactions.outer.total),
             *plate.plate.foundation * ymax * kPi * (a * a - b * b), 2 * kPi * a * natural.M / LengthOf(plate.plate)});
        EXPECT_LT(std::fabs(reactions.balance), 1e-9 * totals) << name;
        largestBalance = std::max(largestBalance, std::fabs(reactions.balance) / totals);

        if (f.size() > 1) {
            std::vector<ResultPoint> sum;
            for (const float r : radii) {
                ResultPoint s{r};
                for (std::size_t k = 0; k < f.size(); ++k) {
                    const ResultPoint p = f.PartAt(k, r);
                    s.y += p.y, s.theta += p.theta, s.Mr += p.Mr, s.Mt += p.Mt, s.Q += p.Q;
                }
                sum.push_back(s);
            }
            const Difference parts = Compare(sum, got, natural);
            EXPECT_LT(parts.value, 1e-9) << name << ": " << parts.quantity << " at r = " << parts.r;
            // What each load adds to a governing value adds up to it.
            ASSERT_TRUE(out.contributions) << name;
            const auto adds = [&](const Contribution& c, const char* what, double scale) {
                double total = 0;
                for (const LoadShare& share : c.loads) total += share.value;
                EXPECT_NEAR(total, c.value, 1e-9 * scale) << name << ": " << what;
            };
            adds(out.contributions->y, "y", std::max(ScaleOf(out.radial->trueExtremes.y), 1e-5 * natural.y));
            adds(out.contributions->Mr, "Mr", std::max(ScaleOf(out.radial->trueExtremes.Mr), 1e-5 * natural.M));
        }
    }
    std::printf("largest difference %.2g of scale, largest balance %.2g of the totals\n", largest, largestBalance);
}

TEST(Foundation, CollocationAndShootingAgreeOnRandomPlates) { CheckRandomPlates(PlateCount(), 1e12, 20270321); }

// The longer sweep, by hand: ORBEX_FOUNDATION_SWEEP=1 runs 5000 plates, kappa to 1e16 (a / l to 10000).
TEST(Foundation, CollocationAndShootingAgreeOverTheSweep) {
    if (!std::getenv("ORBEX_FOUNDATION_SWEEP")) GTEST_SKIP() << "set ORBEX_FOUNDATION_SWEEP to run the sweep";
    CheckRandomPlates(5000, 1e16, 777);
}

// On a foundation the natural frequencies keep the plate's own mode shapes, each with omega^2 + k_f / m.
TEST(Foundation, NaturalFrequenciesGainModulusOverMass) {
    for (const PlateCode type : {SOLID, ANNULAR}) {
        Plate p = MakePlate(type, FREE, SIMPLE);
        AnalysisRequest request;
        request.modes = 4;
        request.massPerArea = 7.3e-4 * 0.5 / 386.1;
        const Analysis alone = Analyse({p, {{UNIFORM, 0, 1}}}, request);
        p.foundation = 250;
        const Analysis founded = Analyse({p, {{UNIFORM, 0, 1}}}, request);
        ASSERT_TRUE(alone.modes && founded.modes);
        ASSERT_TRUE(founded.modes->available) << founded.modes->reason;
        ASSERT_EQ(founded.modes->modes.size(), alone.modes->modes.size());
        const double shift = 250 / request.massPerArea, a = p.a, d = RigidityOf(p);
        for (std::size_t i = 0; i < alone.modes->modes.size(); ++i) {
            const PlateMode &own = alone.modes->modes[i], &on = founded.modes->modes[i];
            EXPECT_NEAR(on.omega * on.omega, own.omega * own.omega + shift, 1e-12 * on.omega * on.omega);
            EXPECT_NEAR(on.hz, on.omega / (2 * kPi), 1e-12 * on.hz);
            EXPECT_NEAR(on.lambda2, on.omega * a * a * std::sqrt(request.massPerArea / d), 1e-12 * on.lambda2);
            EXPECT_EQ(on.lambda, own.lambda);  // the same shape
        }
        request.massPerArea = 0;
        const Analysis unknown = Analyse({p, {{UNIFORM, 0, 1}}}, request);
        EXPECT_FALSE(unknown.modes->available);
        EXPECT_NE(unknown.modes->reason.find("mass per area"), std::string::npos);
    }
}

// What the foundation allows, and what it refuses with a reason.
TEST(Foundation, AllowsEveryPairAndRefusesWhatItCannotCarry) {
    for (const EdgeCode inner : kEdgeCodes)
        for (const EdgeCode outer : kEdgeCodes) {
            EXPECT_TRUE(FoundationAllows(ANNULAR, inner, outer));
            EXPECT_EQ(FoundationAllows(SOLID, inner, outer), inner == FREE);
        }
    EXPECT_FALSE(FoundationAllows(ANNULAR, FREE, EdgeCode{}));
    EXPECT_FALSE(FoundationAllows(PlateCode{}, FREE, FREE));

    Plate p = MakePlate(SOLID, FREE, FREE);
    struct Case {
        float modulus;
        LoadCode load;
        const char* says;
    };
    const Case kCases[] = {{-1, UNIFORM, "greater than 0"},
                           {0, UNIFORM, "greater than 0"},
                           {std::nanf(""), UNIFORM, "greater than 0"},
                           {100, ECCENTRIC, "off-centre pressure"}};
    for (const Case& c : kCases) {
        p.foundation = c.modulus;
        const Analysis out = Analyse({p, {{c.load, 1, 10, 3}}}, {});
        EXPECT_FALSE(out.finite);
        EXPECT_NE(out.refused.find(c.says), std::string::npos) << out.refused;
    }
    // A spring at a simply supported edge is the restrained plate's, not solved on a foundation.
    Plate sprung = MakePlate(ANNULAR, FREE, SIMPLE);
    sprung.foundation = 100;
    sprung.kOuter = 1e5;
    const Analysis both = Analyse({sprung, {{UNIFORM, 0, 10}}}, {});
    EXPECT_FALSE(both.finite);
    EXPECT_NE(both.refused.find("elastic foundation"), std::string::npos) << both.refused;
    // What is solved of a founded plate but not on its foundation says so.
    p.foundation = 100;
    p.largeDeflection = InPlaneSetting{};
    AnalysisRequest request;
    request.size = true;
    request.design.strength = 36000;
    const Analysis out = Analyse({p, {{UNIFORM, 0, 10}}}, request);
    ASSERT_TRUE(out.finite && out.large);
    EXPECT_FALSE(out.large->available);
    EXPECT_NE(out.large->reason.find("elastic foundation"), std::string::npos);
    ASSERT_TRUE(out.design->sizing);
    EXPECT_FALSE(out.design->sizing->thickness.available);
    ASSERT_FALSE(out.design->sizing->thickness.notes.empty());
    EXPECT_NE(out.design->sizing->thickness.notes[0].find("elastic foundation"), std::string::npos);
    EXPECT_TRUE(out.design->sizing->check.pass);
}

}  // namespace
}  // namespace orbex
