#include "engine/large/von_karman.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "engine/classical/distributions.h"
#include "engine/large/energy_check.h"
#include "engine/design/stresses.h"
#include "engine/tests/test_support.h"

namespace orbex {
namespace {

using Kind = LargeLoad::Kind;
using testing::Solved;
using testing::TestPlate;

// The plates of these tests: a = 10, t = 0.1, steel, unless a case says otherwise.
LargeDeflectionInput Plate(double b, EdgeCode inner, EdgeCode outer, std::vector<LargeLoad> loads,
                           OuterInPlane outerInPlane = OuterInPlane::Immovable,
                           InnerInPlane innerInPlane = InnerInPlane::Free) {
    LargeDeflectionInput in;
    in.a = 10;
    in.b = b;
    in.t = 0.1;
    in.E = 30e6;
    in.nu = 0.3;
    in.inner = inner;
    in.outer = outer;
    in.outerInPlane = outerInPlane;
    in.innerInPlane = innerInPlane;
    in.loads = std::move(loads);
    return in;
}

double Largest(const TrueRange& range) { return std::max(std::fabs(range.Max), std::fabs(range.Min)); }

const char* EdgeWord(EdgeCode e) {
    switch (e) {
        case SIMPLE: return "simple";
        case FIXED: return "fixed";
        case GUIDED: return "guided";
        case FREE: return "free";
    }
    return "?";
}

std::string Name(const LargeDeflectionInput& in) {
    std::string name = in.b == 0 ? "solid" : std::string(EdgeWord(in.inner)) + "/" + EdgeWord(in.outer);
    if (in.b == 0) name += std::string("/") + EdgeWord(in.outer);
    name += in.outerInPlane == OuterInPlane::Immovable ? " immovable" : " movable";
    if (in.b > 0) name += in.innerInPlane == InnerInPlane::Held ? " held" : " inner-free";
    for (const LargeLoad& load : in.loads)
        name +=
            (load.kind == Kind::Pressure ? " q" : " P") + std::to_string(load.value) + "@" + std::to_string(load.ro);
    return name;
}

// The one plate printed with its figures: solid, fixed, immovable, q = 1 over the whole plate.
TEST(LargeDeflection, ReproducesThePrintedPlate) {
    LargeDeflectionInput in = Plate(0, FREE, FIXED, {{Kind::Pressure, 0, 1}});
    in.radii = {0};
    const LargeDeflectionResult r = SolveLargeDeflection(in);
    ASSERT_TRUE(r.available) << r.reason;
    ASSERT_TRUE(r.converged) << r.failure;
    EXPECT_DIGITS(r.yPeak, "-0.0500037");
    EXPECT_EQ(r.rPeak, 0);
    EXPECT_DIGITS(r.peakStress.value, "7368.26");
    EXPECT_EQ(r.peakStress.component, StressComponent::Radial);
    EXPECT_EQ(r.peakStress.face, Face::Upper);
    EXPECT_DOUBLE_EQ(r.peakStress.r, 10);
    const LargePoint& centre = r.points[0];
    EXPECT_DIGITS(centre.Nr, "72.735");
    EXPECT_DIGITS(centre.Nt, "72.735");
    EXPECT_DIGITS(centre.Mr, "6.8600");
    EXPECT_DIGITS(centre.Mt, "6.8600");
    // The membrane stiffens the plate: less deflection than the linear q a^4 / (64 D) = 0.056875.
    EXPECT_NEAR(r.linearYPeak, -0.056875, 1e-9);
    EXPECT_NEAR(r.ratioDeflection, 0.0500037 / 0.056875, 1e-6);
}

// Under a large pressure an immovable plate tends to the membrane, y0/t = K (q a^4 / (E t^4))^(1/3) with
// K = 0.653443 for nu = 0.3 (the membrane alone, D = 0, solved by shooting); a simply supported plate is
// within 1e-4 of it at y0 = 40 t, a fixed one about 0.3 % below, held back by the bending layer at its edge.
TEST(LargeDeflection, TendsToTheMembrane) {
    const double a = 10, t = 0.1, E = 30e6, K = 0.653443;
    const double q = std::pow(40 / K, 3) * E * std::pow(t, 4) / std::pow(a, 4);  // the membrane's y0 = 40 t
    const auto k = [&](EdgeCode outer) {
        const LargeDeflectionResult r = SolveLargeDeflection(Plate(0, FREE, outer, {{Kind::Pressure, 0, q}}));
        EXPECT_TRUE(r.converged) << r.failure;
        return std::fabs(r.yPeak) / t / std::cbrt(q * std::pow(a, 4) / (E * std::pow(t, 4)));
    };
    EXPECT_NEAR(k(SIMPLE), K, 1e-4);
    EXPECT_NEAR(k(FIXED) / K - 1, -0.003, 0.0005);
}

// Every edge pair the solution covers, with each of the loads the linear engine solves alone: at
// y ~ 1e-6 t the membrane's share is ~1e-12, so the solution must be the linear engine's to 1e-9 of each
// quantity's scale. The lower face's stresses tend to the linear engine's sr and st, the upper's to
// their negatives.
TEST(LargeDeflection, SmallLoadsGiveTheLinearEngine) {
    std::vector<TestPlate> plates;
    for (EdgeCode outer : {SIMPLE, FIXED}) {
        plates.push_back({.type = SOLID, .outer = outer, .load = UNIFORM, .ro = 0});
        plates.push_back({.type = SOLID, .outer = outer, .load = UNIFORM, .ro = 4});
        plates.push_back({.type = SOLID, .outer = outer, .load = LINELOAD, .ro = 6});
        for (EdgeCode inner : kEdgeCodes) {
            plates.push_back({.inner = inner, .outer = outer, .load = UNIFORM, .ro = 6});
            plates.push_back({.inner = inner, .outer = outer, .load = LINELOAD, .ro = 7.5f});
        }
    }
    for (TestPlate wanted : plates) {
        // The load that deflects the plate by about 1e-6 t.
        const RadialResults unit = SolveDistributions(Solved(wanted));
        wanted.value = static_cast<float>(wanted.value * 1e-6 * wanted.t / Largest(unit.trueExtremes.y));
        const PlateState s = Solved(wanted);
        const RadialResults linear = SolveDistributions(s);
        LargeDeflectionInput in = Plate(s.PlateType == SOLID ? 0 : s.b, s.InnerEdge, s.OuterEdge, {});
        in.a = s.a;
        in.t = s.t;
        in.E = s.E;
        in.nu = s.nu;
        in.loads = {{s.LoadType == UNIFORM ? Kind::Pressure : Kind::LineLoad, s.ro, LoadValue(s)}};
        for (const ResultPoint& p : linear.samples) in.radii.push_back(p.r);
        const LargeDeflectionResult r = SolveLargeDeflection(in);
        const std::string name = Name(in);
        ASSERT_TRUE(r.converged) << name << ": " << r.failure;

        const auto scale = [&](double ResultPoint::*member) {
            double largest = 0;
            for (const ResultPoint& p : linear.samples) largest = std::max(largest, std::fabs(p.*member));
            return largest;
        };
        const double yScale = scale(&ResultPoint::y), thetaScale = scale(&ResultPoint::theta),
                     qScale = scale(&ResultPoint::Q);
        const double mScale = std::max(scale(&ResultPoint::Mr), scale(&ResultPoint::Mt));
        const double sScale = 6 * mScale / (in.t * in.t);
        for (std::size_t i = 0; i < linear.samples.size(); ++i) {
            const ResultPoint& expected = linear.samples[i];
            const LargePoint& got = r.points[i];
            const StressPoint stress = StressesAt(expected, s.t);
            EXPECT_NEAR(got.y, expected.y, 1e-9 * yScale) << name << " r = " << got.r;
            EXPECT_NEAR(got.theta, expected.theta, 1e-9 * thetaScale) << name << " r = " << got.r;
            EXPECT_NEAR(got.Mr, expected.Mr, 1e-9 * mScale) << name << " r = " << got.r;
            EXPECT_NEAR(got.Mt, expected.Mt, 1e-9 * mScale) << name << " r = " << got.r;
            EXPECT_NEAR(got.Q, expected.Q, 1e-9 * qScale) << name << " r = " << got.r;
            EXPECT_NEAR(got.srBottom, stress.sr, 1e-5 * sScale) << name << " r = " << got.r;
            EXPECT_NEAR(got.stBottom, stress.st, 1e-5 * sScale) << name << " r = " << got.r;
            EXPECT_NEAR(got.srTop, -stress.sr, 1e-5 * sScale) << name << " r = " << got.r;
        }
        // The linear figures of the same discretisation are the linear engine's too.
        EXPECT_NEAR(r.linearYPeak, LargestMagnitude(linear.trueExtremes.y).value, 1e-9 * yScale) << name;
    }
}

// At y0 = 2 t the largest face stress of a simply supported, immovable plate has left both the centre and
// the edge: the radial stress of the lower face at r/a = 0.40. Only a search between the nodes finds it;
// the extremes and peaks must hold every value of a dense scan and be reached where they are said to be.
TEST(LargeDeflection, FindsTheExtremesBetweenTheNodes) {
    LargeDeflectionInput centre = Plate(0, FREE, SIMPLE, {{Kind::Pressure, 0, 8.58487706}});  // y0 = 2 t
    const LargeDeflectionResult peak = SolveLargeDeflection(centre);
    ASSERT_TRUE(peak.converged) << peak.failure;
    EXPECT_NEAR(peak.yPeak, -2 * centre.t, 1e-8);
    EXPECT_NEAR(peak.peakStress.r / centre.a, 0.40, 0.005);
    EXPECT_EQ(peak.peakStress.face, Face::Lower);
    EXPECT_EQ(peak.peakStress.component, StressComponent::Radial);

    for (LargeDeflectionInput in :
         {centre, Plate(3, FREE, FIXED, {{Kind::Pressure, 5, 40}, {Kind::LineLoad, 7, 60}}, OuterInPlane::Movable),
          Plate(2, SIMPLE, SIMPLE, {{Kind::LineLoad, 5, 80}, {Kind::Pressure, 8, -80}})}) {
        constexpr int kScan = 4000;
        for (int i = 0; i <= kScan; ++i) in.radii.push_back(in.b + (in.a - in.b) * i / kScan);
        // The moments kink at a line load, and may peak there.
        for (const LargeLoad& load : in.loads) in.radii.push_back(load.ro);
        const LargeDeflectionResult r = SolveLargeDeflection(in);
        ASSERT_TRUE(r.converged) << Name(in) << ": " << r.failure;
        struct Column {
            const char* name;
            double LargePoint::*value;
            TrueRange LargeExtremes::*range;
        };
        const Column columns[] = {{"y", &LargePoint::y, &LargeExtremes::y},
                                  {"theta", &LargePoint::theta, &LargeExtremes::theta},
                                  {"Mr", &LargePoint::Mr, &LargeExtremes::Mr},
                                  {"Mt", &LargePoint::Mt, &LargeExtremes::Mt},
                                  {"Nr", &LargePoint::Nr, &LargeExtremes::Nr},
                                  {"Nt", &LargePoint::Nt, &LargeExtremes::Nt},
                                  {"u", &LargePoint::u, &LargeExtremes::u},
                                  {"sr top", &LargePoint::srTop, &LargeExtremes::srTop},
                                  {"sr bottom", &LargePoint::srBottom, &LargeExtremes::srBottom},
                                  {"st top", &LargePoint::stTop, &LargeExtremes::stTop},
                                  {"st bottom", &LargePoint::stBottom, &LargeExtremes::stBottom},
                                  {"svm top", &LargePoint::svmTop, &LargeExtremes::svmTop},
                                  {"svm bottom", &LargePoint::svmBottom, &LargeExtremes::svmBottom}};
        // Every quantity reported is continuous across the load circles, so each extreme is its value there.
        LargeDeflectionInput at = in;
        at.radii.clear();
        for (const Column& c : columns)
            at.radii.insert(at.radii.end(), {(r.extremes.*(c.range)).rMax, (r.extremes.*(c.range)).rMin});
        const LargeDeflectionResult there = SolveLargeDeflection(at);
        ASSERT_TRUE(there.converged);
        for (std::size_t k = 0; k < std::size(columns); ++k) {
            const Column& c = columns[k];
            const TrueRange& range = r.extremes.*(c.range);
            const double scale = Largest(range);
            double scanMax = -INFINITY, scanMin = INFINITY;
            for (const LargePoint& p : r.points)
                scanMax = std::max(scanMax, p.*(c.value)), scanMin = std::min(scanMin, p.*(c.value));
            // Never exceeded, and no further from the scan than its spacing can leave it.
            EXPECT_GE(range.Max, scanMax - 1e-13 * scale) << Name(in) << " " << c.name;
            EXPECT_LE(range.Min, scanMin + 1e-13 * scale) << Name(in) << " " << c.name;
            EXPECT_NEAR(range.Max, scanMax, 1e-5 * scale) << Name(in) << " " << c.name;
            EXPECT_NEAR(range.Min, scanMin, 1e-5 * scale) << Name(in) << " " << c.name;
            EXPECT_NEAR(there.points[2 * k].*(c.value), range.Max, 1e-10 * scale) << Name(in) << " " << c.name;
            EXPECT_NEAR(there.points[2 * k + 1].*(c.value), range.Min, 1e-10 * scale) << Name(in) << " " << c.name;
        }
        double face = 0, mises = 0;
        for (const LargePoint& p : r.points) {
            face = std::max({face, std::fabs(p.srTop), std::fabs(p.srBottom), std::fabs(p.stTop), std::fabs(p.stBottom),
                             p.svmTop, p.svmBottom});
            mises = std::max({mises, p.svmTop, p.svmBottom});
        }
        EXPECT_GE(std::fabs(r.peakStress.value), face * (1 - 1e-13)) << Name(in);
        EXPECT_NEAR(std::fabs(r.peakStress.value), face, 1e-5 * face) << Name(in);
        EXPECT_GE(r.vonMises.value, mises * (1 - 1e-13)) << Name(in);
        EXPECT_NEAR(r.vonMises.value, mises, 1e-5 * mises) << Name(in);
    }
}

// The shear comes from vertical equilibrium, the load inside r with the membrane's tilt; moment
// equilibrium, which it does not use, must hold with it: Q = dMr/dr + (Mr - Mt) / r, the derivative taken
// by central differences of the solution read between the nodes (an inner support's share of the load
// enters only the first). The extremes of Q hold every value of a scan, and the read-out at any radius is
// the value the points give at theirs.
TEST(LargeDeflection, ShearMeetsMomentEquilibrium) {
    for (LargeDeflectionInput in :
         {Plate(0, FREE, SIMPLE, {{Kind::Pressure, 0, 8.58487706}}),
          Plate(3, FREE, FIXED, {{Kind::Pressure, 5, 40}, {Kind::LineLoad, 7, 60}}, OuterInPlane::Movable),
          Plate(2, SIMPLE, SIMPLE, {{Kind::LineLoad, 5, 80}, {Kind::Pressure, 8, -80}}),
          Plate(2.5, FIXED, FIXED, {{Kind::Pressure, 4, 60}}, OuterInPlane::Immovable, InnerInPlane::Held)}) {
        constexpr int kScan = 400;
        for (int i = 0; i <= kScan; ++i) in.radii.push_back(in.b + (in.a - in.b) * i / kScan);
        const LargeDeflectionResult r = SolveLargeDeflection(in);
        const std::string name = Name(in);
        ASSERT_TRUE(r.converged) << name << ": " << r.failure;
        ASSERT_TRUE(r.at);
        const double scale = Largest(r.extremes.Q);
        ASSERT_GT(scale, 0) << name;
        const double h = 1e-4 * in.a;
        for (const LargePoint& p : r.points) {
            const LargePoint again = r.at(p.r);
            EXPECT_EQ(again.Q, p.Q) << name;
            EXPECT_EQ(again.Mr, p.Mr) << name;
            EXPECT_GE(r.extremes.Q.Max, p.Q - 1e-13 * scale) << name << " r = " << p.r;
            EXPECT_LE(r.extremes.Q.Min, p.Q + 1e-13 * scale) << name << " r = " << p.r;
            bool nearBreak = p.r - h < in.b || p.r + h > in.a || p.r < 2 * h;
            for (const LargeLoad& load : in.loads) nearBreak = nearBreak || std::fabs(p.r - load.ro) < 2 * h;
            if (nearBreak) continue;
            const double dMr = (r.at(p.r + h).Mr - r.at(p.r - h).Mr) / (2 * h);
            EXPECT_NEAR(p.Q, dMr + (p.Mr - p.Mt) / p.r, 1e-6 * scale) << name << " r = " << p.r;
        }
    }
}

// The conditions each edge imposes hold in the solution: no deflection on a support, no slope at a fixed
// or guided edge (or the centre), no moment at a simple or free one, u = 0 where the edge is held in its
// plane and Nr = 0 where it is free to move; the edge forces reported are Nr there.
TEST(LargeDeflection, MeetsTheEdgeConditions) {
    for (double b : {0.0, 2.5})
        for (EdgeCode inner :
             b == 0 ? std::vector<EdgeCode>{FREE} : std::vector<EdgeCode>(kEdgeCodes.begin(), kEdgeCodes.end()))
            for (EdgeCode outer : {SIMPLE, FIXED})
                for (OuterInPlane outerInPlane : {OuterInPlane::Immovable, OuterInPlane::Movable}) {
                    const InnerInPlane innerInPlane =
                        inner == GUIDED || inner == SIMPLE ? InnerInPlane::Held : InnerInPlane::Free;
                    LargeDeflectionInput in = Plate(b, inner, outer, {{Kind::Pressure, 4, 60}, {Kind::LineLoad, 6, 20}},
                                                    outerInPlane, innerInPlane);
                    in.radii = {in.b, in.a};
                    const LargeDeflectionResult r = SolveLargeDeflection(in);
                    const std::string name = Name(in);
                    ASSERT_TRUE(r.converged) << name << ": " << r.failure;
                    const double y = Largest(r.extremes.y), theta = Largest(r.extremes.theta),
                                 u = Largest(r.extremes.u);
                    const double M = std::max(Largest(r.extremes.Mr), Largest(r.extremes.Mt));
                    const double N = std::max(Largest(r.extremes.Nr), Largest(r.extremes.Nt));
                    const LargePoint &in0 = r.points[0], &out0 = r.points[1];
                    EXPECT_NEAR(out0.y, 0, 1e-12 * y) << name;
                    EXPECT_NEAR(outer == FIXED ? out0.theta : out0.Mr, 0, 1e-10 * (outer == FIXED ? theta : M)) << name;
                    if (outerInPlane == OuterInPlane::Immovable) {
                        EXPECT_NEAR(out0.u, 0, 1e-10 * u) << name;
                        EXPECT_EQ(r.edge.NrOuter, out0.Nr) << name;
                    } else {
                        EXPECT_NEAR(out0.Nr, 0, 1e-10 * N) << name;
                        EXPECT_EQ(r.edge.NrOuter, 0) << name;
                    }
                    if (b == 0) {
                        EXPECT_NEAR(in0.theta, 0, 1e-12 * theta) << name;
                        EXPECT_NEAR(in0.u, 0, 1e-12 * u) << name;
                        EXPECT_EQ(r.edge.NrInner, 0) << name;
                        continue;
                    }
                    if (inner == SIMPLE || inner == FIXED) {
                        EXPECT_NEAR(in0.y, 0, 1e-10 * y) << name;
                    }
                    if (inner == FIXED || inner == GUIDED)
                        EXPECT_NEAR(in0.theta, 0, 1e-12 * theta) << name;
                    else
                        EXPECT_NEAR(in0.Mr, 0, 1e-10 * M) << name;
                    if (innerInPlane == InnerInPlane::Held) {
                        EXPECT_NEAR(in0.u, 0, 1e-10 * u) << name;
                        EXPECT_EQ(r.edge.NrInner, in0.Nr) << name;
                    } else {
                        EXPECT_NEAR(in0.Nr, 0, 1e-10 * N) << name;
                        EXPECT_EQ(r.edge.NrInner, 0) << name;
                    }
                }
}

// The load-deflection curve: at least ten steps, the last at the full load with the peak reported, the
// deflection growing with the load and ever less than in proportion, as the membrane stiffens the plate.
TEST(LargeDeflection, ReportsTheLoadDeflectionCurve) {
    for (double q : {1e-3, 1.0, 100.0}) {
        const LargeDeflectionResult r = SolveLargeDeflection(Plate(0, FREE, SIMPLE, {{Kind::Pressure, 0, q}}));
        ASSERT_TRUE(r.converged) << r.failure;
        ASSERT_GE(r.curve.size(), 10u);
        EXPECT_EQ(r.steps, static_cast<int>(r.curve.size()));
        EXPECT_EQ(r.curve.back().loadFactor, 1);
        EXPECT_EQ(r.curve.back().yPeak, r.yPeak);
        for (std::size_t i = 1; i < r.curve.size(); ++i) {
            const LargeCurvePoint &p = r.curve[i - 1], &c = r.curve[i];
            EXPECT_GT(c.loadFactor, p.loadFactor);
            EXPECT_LT(c.yPeak, p.yPeak);
            EXPECT_LE(std::fabs(c.yPeak) / c.loadFactor, std::fabs(p.yPeak) / p.loadFactor * (1 + 1e-12));
        }
    }
}

// A movable edge lets the plate draw in, and the hoop force near the edge turns compressive: the user is
// told, since a real plate may wrinkle there. An immovable one stays in tension throughout.
TEST(LargeDeflection, NotesACompressiveHoopBandAndSteepSlopes) {
    const auto notes = [](OuterInPlane inPlane, double q) {
        const LargeDeflectionResult r = SolveLargeDeflection(Plate(0, FREE, SIMPLE, {{Kind::Pressure, 0, q}}, inPlane));
        EXPECT_TRUE(r.converged) << r.failure;
        std::string all;
        for (const std::string& note : r.notes) all += note + "\n";
        return all;
    };
    EXPECT_NE(notes(OuterInPlane::Movable, 50).find("compressive"), std::string::npos);
    EXPECT_EQ(notes(OuterInPlane::Immovable, 50), "");
    EXPECT_NE(notes(OuterInPlane::Immovable, 2e4).find("slope"), std::string::npos);
}

// What the solution does not cover is refused with the reason, never solved as something else.
TEST(LargeDeflection, RefusesWhatItDoesNotCover) {
    struct Case {
        LargeDeflectionInput in;
        const char* named;
    };
    LargeDeflectionInput outside = Plate(2, FREE, SIMPLE, {{Kind::Pressure, 0, 1}});
    outside.radii = {1};
    const std::vector<Case> cases{
        {Plate(2, SIMPLE, GUIDED, {{Kind::Pressure, 0, 1}}), "guided"},
        {Plate(0, FREE, FREE, {{Kind::Pressure, 0, 1}}), "free"},
        {Plate(2, FREE, SIMPLE, {{Kind::LineLoad, 1, 1}}), "line load"},
        {Plate(0, FREE, SIMPLE, {{Kind::Pressure, 11, 1}}), "pressure"},
        {Plate(10, FREE, SIMPLE, {}), "inner radius"},
        {Plate(0, FREE, SIMPLE, {{Kind::Pressure, 0, NAN}}), "load value"},
        {outside, "radius"},
    };
    for (const Case& c : cases) {
        const LargeDeflectionResult r = SolveLargeDeflection(c.in);
        EXPECT_FALSE(r.available) << c.named;
        EXPECT_NE(r.reason.find(c.named), std::string::npos) << r.reason;
    }
}

// A load far beyond what the solution can follow stops within its bounds of steps and iterations with a
// reason, and gives no figures of the nonlinear plate, only the linear ones and the curve as far as it got.
TEST(LargeDeflection, StopsWithAReasonWhereItCannotFollowTheLoad) {
    for (double q : {1e9, 1e30}) {
        LargeDeflectionInput in = Plate(0, FREE, FIXED, {{Kind::Pressure, 0, q}});
        in.radii = {0, 5};
        const LargeDeflectionResult r = SolveLargeDeflection(in);
        ASSERT_TRUE(r.available);
        EXPECT_FALSE(r.converged);
        EXPECT_NE(r.failure.find("deflects too far"), std::string::npos) << r.failure;
        EXPECT_TRUE(r.points.empty());
        EXPECT_LE(r.iterations, 1000);
        for (const LargeCurvePoint& c : r.curve) EXPECT_LT(c.loadFactor, 1);
        const double D = in.E * std::pow(in.t, 3) / (12 * (1 - in.nu * in.nu));
        EXPECT_NEAR(r.linearYPeak, -q * std::pow(in.a, 4) / (64 * D), 1e-12 * std::fabs(r.linearYPeak));
    }
}

// All loads negated: the plate deflects the other way by as much, with the same stretching.
TEST(LargeDeflection, ReversedLoadsMirrorTheBendingAndKeepTheMembrane) {
    const std::vector<LargeDeflectionInput> plates{
        Plate(0, FREE, SIMPLE, {{Kind::Pressure, 0, 60}}, OuterInPlane::Movable),
        Plate(3, FREE, FIXED, {{Kind::Pressure, 5, 80}, {Kind::LineLoad, 7, -40}}),
        Plate(2, SIMPLE, SIMPLE, {{Kind::LineLoad, 6, 150}}, OuterInPlane::Immovable, InnerInPlane::Held),
    };
    for (LargeDeflectionInput in : plates) {
        for (int i = 0; i <= 20; ++i) in.radii.push_back(in.b + (in.a - in.b) * i / 20);
        LargeDeflectionInput reversed = in;
        for (LargeLoad& load : reversed.loads) load.value = -load.value;
        const LargeDeflectionResult r = SolveLargeDeflection(in), m = SolveLargeDeflection(reversed);
        ASSERT_TRUE(r.converged && m.converged) << Name(in);
        EXPECT_GT(std::fabs(r.yPeak), in.t) << Name(in) << ": the case should be well beyond the linear range";
        const double y = Largest(r.extremes.y), theta = Largest(r.extremes.theta);
        const double M = std::max(Largest(r.extremes.Mr), Largest(r.extremes.Mt));
        const double N = std::max(Largest(r.extremes.Nr), Largest(r.extremes.Nt)), u = Largest(r.extremes.u);
        for (std::size_t i = 0; i < in.radii.size(); ++i) {
            const LargePoint &p = r.points[i], &q = m.points[i];
            EXPECT_NEAR(q.y, -p.y, 1e-12 * y) << Name(in);
            EXPECT_NEAR(q.theta, -p.theta, 1e-12 * theta) << Name(in);
            EXPECT_NEAR(q.Mr, -p.Mr, 1e-12 * M) << Name(in);
            EXPECT_NEAR(q.Mt, -p.Mt, 1e-12 * M) << Name(in);
            EXPECT_NEAR(q.Nr, p.Nr, 1e-12 * N) << Name(in);
            EXPECT_NEAR(q.Nt, p.Nt, 1e-12 * N) << Name(in);
            EXPECT_NEAR(q.u, p.u, 1e-12 * u) << Name(in);
            // The faces swap their stresses.
            EXPECT_NEAR(q.srTop, p.srBottom, 1e-12 * r.peakStress.value) << Name(in);
        }
        EXPECT_EQ(m.peakStress.face, r.peakStress.face == Face::Upper ? Face::Lower : Face::Upper) << Name(in);
    }
}

// The comparison with the energy minimum over Hermite elements, which shares only the input: the peak
// deflection to 1e-8, the membrane forces and u at every node to 1e-6 of their scale, and the moments, which
// the elements give only to h^2, to 1e-3.
void ExpectAgreesWithEnergy(LargeDeflectionInput in) {
    const std::string name = Name(in);
    const EnergySolution e = SolveLargeDeflectionByEnergy(in);
    ASSERT_TRUE(e.converged) << name << ": " << e.failure;
    in.radii.clear();
    for (const EnergyNode& node : e.nodes) in.radii.push_back(node.r);
    const LargeDeflectionResult r = SolveLargeDeflection(in);
    ASSERT_TRUE(r.converged) << name << ": " << r.failure;
    EXPECT_NEAR(e.yPeak, r.yPeak, 1e-8 * std::fabs(r.yPeak)) << name;
    const double N = std::max(Largest(r.extremes.Nr), Largest(r.extremes.Nt)), u = Largest(r.extremes.u);
    const double M = std::max(Largest(r.extremes.Mr), Largest(r.extremes.Mt)), y = Largest(r.extremes.y);
    for (std::size_t i = 0; i < e.nodes.size(); ++i) {
        const EnergyNode& n = e.nodes[i];
        const LargePoint& p = r.points[i];
        EXPECT_NEAR(n.y, p.y, 1e-8 * y) << name << " r = " << n.r;
        EXPECT_NEAR(n.Nr, p.Nr, 1e-6 * N) << name << " r = " << n.r;
        EXPECT_NEAR(n.Nt, p.Nt, 1e-6 * N) << name << " r = " << n.r;
        EXPECT_NEAR(n.u, p.u, 1e-6 * u) << name << " r = " << n.r;
        EXPECT_NEAR(n.Mr, p.Mr, 1e-3 * M) << name << " r = " << n.r;
        EXPECT_NEAR(n.Mt, p.Mt, 1e-3 * M) << name << " r = " << n.r;
    }
}

// Every edge pair, both in-plane conditions of each edge, whole and part pressures, line loads (at an edge
// too) and loads of both signs at once; each deflects by 0.5 to 5 thicknesses.
TEST(LargeDeflection, AgreesWithTheEnergyMinimum) {
    using enum OuterInPlane;
    using enum InnerInPlane;
    const std::vector<LargeDeflectionInput> plates{
        Plate(0, FREE, SIMPLE, {{Kind::Pressure, 0, 50}}),
        Plate(0, FREE, SIMPLE, {{Kind::LineLoad, 5, 20}}, Movable),
        Plate(0, FREE, FIXED, {{Kind::Pressure, 4, 100}, {Kind::LineLoad, 7, -30}}, Movable),
        Plate(0, FREE, FIXED, {{Kind::Pressure, 0, -80}}),
        Plate(3, FREE, SIMPLE, {{Kind::Pressure, 5, 30}, {Kind::LineLoad, 7, 60}}),
        Plate(2, FREE, FIXED, {{Kind::Pressure, 0, 100}, {Kind::LineLoad, 2, 20}}, Movable, Held),
        Plate(2, GUIDED, SIMPLE, {{Kind::LineLoad, 6, 30}}, Immovable, Held),
        Plate(4, GUIDED, FIXED, {{Kind::Pressure, 6, 150}}, Movable),
        Plate(1, SIMPLE, SIMPLE, {{Kind::Pressure, 0, 60}}),
        // its peak lies 4e-4 beyond the circle where the upward pressure starts
        Plate(2, SIMPLE, SIMPLE, {{Kind::LineLoad, 5, 80}, {Kind::Pressure, 8, -80}}),
        Plate(3, SIMPLE, FIXED, {{Kind::LineLoad, 6, 150}}, Movable, Held),
        Plate(2, FIXED, SIMPLE, {{Kind::LineLoad, 6, 30}, {Kind::Pressure, 0, 6}}, Immovable, Held),
        Plate(5, FIXED, FIXED, {{Kind::Pressure, 7, -2000}}, Movable),
    };
    for (const LargeDeflectionInput& in : plates) ExpectAgreesWithEnergy(in);
}

// The longer sweep, by hand: ORBEX_LARGE_SWEEP=1 runs every edge pair with every in-plane condition
// under three sets of loads at two sizes.
TEST(LargeDeflection, AgreesWithTheEnergyMinimumOverTheSweep) {
    if (!std::getenv("ORBEX_LARGE_SWEEP")) GTEST_SKIP() << "set ORBEX_LARGE_SWEEP to run the sweep";
    for (double b : {0.0, 2.0})
        for (EdgeCode inner :
             b == 0 ? std::vector<EdgeCode>{FREE} : std::vector<EdgeCode>(kEdgeCodes.begin(), kEdgeCodes.end()))
            for (EdgeCode outer : {SIMPLE, FIXED})
                for (OuterInPlane outerInPlane : {OuterInPlane::Immovable, OuterInPlane::Movable})
                    for (InnerInPlane innerInPlane : {InnerInPlane::Free, InnerInPlane::Held}) {
                        if (b == 0 && innerInPlane == InnerInPlane::Held) continue;
                        for (double size : {1.0, 4.0}) {
                            const std::vector<std::vector<LargeLoad>> loads{
                                {{Kind::Pressure, 0, 20 * size}},
                                {{Kind::Pressure, 6, 40 * size}},
                                {{Kind::LineLoad, 5, 20 * size}, {Kind::Pressure, 8, -20 * size}},
                            };
                            for (const auto& set : loads)
                                ExpectAgreesWithEnergy(Plate(b, inner, outer, set, outerInPlane, innerInPlane));
                        }
                    }
}

}  // namespace
}  // namespace orbex
