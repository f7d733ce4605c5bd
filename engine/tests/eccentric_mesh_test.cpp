#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/exact/eccentric_mesh.h"
#include "engine/number_format.h"
#include "engine/classical/plate_functions.h"
#include "testing/test_plates.h"

namespace orbex {
namespace {

constexpr double kPi = PI;

// Solid plate a = 10 in, t = 0.1 in, steel, q on a circle of radius 0.5 in centred at p.
PlateState EccentricPlate(EdgeCode outerEdge, float p, float q = 10000.0f) {
    return testing::Solved(
        {.type = SOLID, .outer = outerEdge, .load = ECCENTRIC, .t = 0.1f, .ro = 0.5f, .value = q, .p = p});
}

constexpr int Index(int row, int ring) { return MeshIndex(row, ring); }

double TotalLoad(const PlateState& s) { return s.q * kPi * s.ro * s.ro; }

const char* EdgeName(EdgeCode edge) { return edge == FIXED ? "fixed" : "simple"; }

struct Built {
    EccentricMesh mesh;
    MessageLog log;
};

Built Build(const PlateState& s) {
    Built b;
    b.mesh = BuildMesh(s, b.log);
    return b;
}

class EdgeCase : public ::testing::TestWithParam<EdgeCode> {};
INSTANTIATE_TEST_SUITE_P(Edges, EdgeCase, ::testing::Values(SIMPLE, FIXED),
                         [](const auto& info) { return std::string(EdgeName(info.param)); });

TEST_P(EdgeCase, MeshLayoutClosesTheRingsAndFillsTheModel) {
    PlateState s = EccentricPlate(GetParam(), 5.0f);
    const Built b = Build(s);
    const auto& mesh = b.mesh.Mesh;

    EXPECT_DOUBLE_EQ(mesh[0].Xn, 500.0);
    EXPECT_EQ(mesh[0].Yn, 0.0);
    EXPECT_DOUBLE_EQ(mesh[0].R, 5.0);
    EXPECT_EQ(mesh[0].Phi, 0.0);
    EXPECT_DOUBLE_EQ(mesh[8].Xn, 1000.0);  // the edge point nearest the load
    EXPECT_EQ(mesh[8].Yn, 0.0);
    EXPECT_NEAR(mesh[72].Xn, -1000.0, 1e-9);
    EXPECT_NEAR(mesh[72].Yn, 0.0, 1e-3);
    for (int row = 1; row <= kMeshRows; ++row) {
        for (int ring = 1; ring <= kMeshRings; ++ring) {
            const MeshPoint& pt = mesh[Index(row, ring)];
            EXPECT_DOUBLE_EQ(pt.R, 10.0 * ring * ring / 64) << "row " << row << " ring " << ring;
            EXPECT_DOUBLE_EQ(pt.Phi, (row - 1) * 22.5) << "row " << row << " ring " << ring;
            EXPECT_NEAR(std::hypot(pt.Xn, pt.Yn), 1000.0 * ring * ring / 64, 1e-9);
        }
    }
    for (int ring = 1; ring <= kMeshRings; ++ring) {
        const MeshPoint &first = mesh[ring], &last = mesh[128 + ring];
        EXPECT_EQ(last.R, first.R);
        EXPECT_NEAR(last.Xn, first.Xn, 1e-9);
        EXPECT_NEAR(last.Yn, first.Yn, 1e-3);
        EXPECT_NEAR(last.Defl, first.Defl, 1e-9 * std::abs(b.mesh.DeflMax));
    }
    const MeshCoords model = ModelOf(b.mesh, 2.0f);
    for (int k = 0; k < kMeshPoints; ++k) {
        EXPECT_EQ(model[k].x, mesh[k].Xn);
        EXPECT_EQ(model[k].y, mesh[k].Yn);
        EXPECT_DOUBLE_EQ(model[k].z, -2.0 * mesh[k].Defl);
    }
    EXPECT_TRUE(b.log.entries.empty());
}

TEST_P(EdgeCase, OuterRingDoesNotDeflect) {
    PlateState s = EccentricPlate(GetParam(), 3.0f);
    const Built b = Build(s);
    for (int row = 1; row <= kMeshRows; ++row)
        EXPECT_NEAR(b.mesh.Mesh[Index(row, 8)].Defl, 0.0, 1e-12 * std::abs(b.mesh.DeflMax)) << "row " << row;
}

// The plate is symmetric about the load axis, so rows i and 18 - i mirror each other.
TEST_P(EdgeCase, DeflectionIsSymmetricAboutTheLoadAxis) {
    PlateState s = EccentricPlate(GetParam(), 6.5f);
    const Built b = Build(s);
    for (int row = 1; row <= 8; ++row)
        for (int ring = 1; ring <= kMeshRings; ++ring)
            EXPECT_NEAR(b.mesh.Mesh[Index(row, ring)].Defl, b.mesh.Mesh[Index(18 - row, ring)].Defl,
                        1e-6 * std::abs(b.mesh.DeflMax))
                << "row " << row << " ring " << ring;
}

// Maxwell-Betti: the deflection at A under the load at B equals the deflection at B under the load at
// A. With both on the same ray from the axis, the two mesh points swap rings.
TEST_P(EdgeCase, DeflectionIsReciprocal) {
    struct Pair {
        int ringA, ringB, row;
    };
    for (const Pair pair : {Pair{2, 6, 3}, Pair{3, 7, 7}, Pair{5, 4, 12}, Pair{1, 7, 9}}) {
        PlateState atA = EccentricPlate(GetParam(), 10.0f * pair.ringA * pair.ringA / 64);
        PlateState atB = EccentricPlate(GetParam(), 10.0f * pair.ringB * pair.ringB / 64);
        const Built loadAtA = Build(atA), loadAtB = Build(atB);
        const double seenAtB = loadAtA.mesh.Mesh[Index(pair.row, pair.ringB)].Defl;
        const double seenAtA = loadAtB.mesh.Mesh[Index(pair.row, pair.ringA)].Defl;
        EXPECT_NEAR(seenAtB, seenAtA, 1e-12 * std::abs(seenAtA))
            << "rings " << pair.ringA << ", " << pair.ringB << " row " << pair.row;
    }
}

// A small circle of load close to the axis deflects the plate centre as the central pressure does:
// W a^2 / (16 pi D) times (3 + nu)/(1 + nu) (simply supported) or 1 (fixed). The three-term series
// of the simply supported edge is an approximation, about 6 % stiff there.
TEST_P(EdgeCase, LoadNearTheAxisGivesTheCentralLoadDeflection) {
    PlateState s = EccentricPlate(GetParam(), 0.01f, 10.0f);
    const Built b = Build(s);
    const double a = s.a, nu = s.nu;
    const double pointLoad = TotalLoad(s) * a * a / (16 * kPi * D(s));
    if (GetParam() == FIXED) {
        EXPECT_NEAR(b.mesh.Mesh[0].Defl, -pointLoad, 1e-5 * pointLoad);
    } else {
        const double exact = -pointLoad * (3 + nu) / (1 + nu);
        EXPECT_LT(b.mesh.Mesh[0].Defl, 0.93 * exact);
        EXPECT_GT(b.mesh.Mesh[0].Defl, exact);
    }
}

// With the load at a mesh radius the load point is also the mesh point on the axis (rows 1 and 17);
// there r1 = 0 and the point takes the load point's values instead of ln(0).
struct CoincidingCase {
    EdgeCode edge;
    int ring;
};
void PrintTo(const CoincidingCase& c, std::ostream* os) { *os << EdgeName(c.edge) << " ring " << c.ring; }

class LoadOnMeshPoint : public ::testing::TestWithParam<CoincidingCase> {};

TEST_P(LoadOnMeshPoint, EveryValueIsFinite) {
    const CoincidingCase c = GetParam();
    PlateState s = EccentricPlate(c.edge, 10.0f * c.ring * c.ring / 64);
    const Built b = Build(s);
    for (int k = 0; k < kMeshPoints; ++k) {
        const MeshPoint& pt = b.mesh.Mesh[k];
        for (double v : {pt.Xn, pt.Yn, pt.R, pt.Phi, pt.Defl, pt.Mr, pt.Mt})
            ASSERT_TRUE(std::isfinite(v)) << "point " << k;
    }
    const MeshPoint& load = b.mesh.Mesh[0];
    for (int k : {Index(1, c.ring), Index(17, c.ring)}) {
        EXPECT_DOUBLE_EQ(b.mesh.Mesh[k].Defl, load.Defl) << "point " << k;
        EXPECT_EQ(b.mesh.Mesh[k].Mr, load.Mr) << "point " << k;
        EXPECT_EQ(b.mesh.Mesh[k].Mt, load.Mt) << "point " << k;
    }
    EXPECT_TRUE(std::isfinite(b.mesh.DeflMax));
    EXPECT_TRUE(b.log.entries.empty());
}

INSTANTIATE_TEST_SUITE_P(Rings, LoadOnMeshPoint, ::testing::ValuesIn([] {
                             std::vector<CoincidingCase> cases;
                             for (EdgeCode edge : {SIMPLE, FIXED})
                                 for (int ring = 1; ring <= 7; ++ring) cases.push_back({edge, ring});
                             return cases;
                         }()),
                         [](const auto& info) {
                             return std::string(EdgeName(info.param.edge)) + "_ring" + std::to_string(info.param.ring);
                         });

// The load-point deflection W (a^2 - p^2)^2 / (16 pi D a^2) of the fixed edge is the limit of the
// field expression: a mesh point a few float steps off the load point agrees with it to within the
// slope of the plate times that distance.
TEST(EccentricMeshFixed, LoadPointDeflectionIsTheLimitOfTheField) {
    float p = 10.0f * 25 / 64;
    for (int step = 0; step < 4; ++step) p = std::nextafter(p, 10.0f);
    PlateState s = EccentricPlate(FIXED, p);
    const Built b = Build(s);
    const double a = s.a;
    const double closedForm = -TotalLoad(s) * (a * a - p * static_cast<double>(p)) *
                              (a * a - p * static_cast<double>(p)) / (16 * kPi * D(s) * a * a);
    EXPECT_NEAR(b.mesh.Mesh[0].Defl, closedForm, 1e-12 * std::abs(closedForm));
    EXPECT_NEAR(b.mesh.Mesh[Index(1, 5)].Defl, closedForm, 1e-6 * std::abs(closedForm));
}

// Mesh points whose x rounds to p lie straight above or below the load point: the edge point is
// (p, +-sqrt(a^2 - p^2)). For these two the slope formula loses every digit or finds no root at all.
TEST(EccentricMeshSimple, PointStraightAboveTheLoadUsesTheVerticalEdgePoint) {
    struct Vertical {
        int row, ring;
    };
    for (const Vertical v : {Vertical{2, 4}, Vertical{14, 5}}) {
        const double phi = (v.row - 1) * 2.0 * kPi / 16.0, r = 10.0 * v.ring * v.ring / 64;
        const double x = r * std::cos(phi), y = r * std::sin(phi);
        PlateState s = EccentricPlate(SIMPLE, static_cast<float>(x));
        const Built b = Build(s);
        const double a = s.a, p = s.p, nu = s.nu;
        const double d = std::sqrt(a * a - p * p), r1 = std::hypot(x - p, y);
        const double denominator = 1 + (1 + nu) * std::log(d / s.edge.rpo);
        const MeshPoint& pt = b.mesh.Mesh[Index(v.row, v.ring)];
        EXPECT_NEAR(pt.Mr, b.mesh.Mp * (1 + nu) * std::log(d / r1) / denominator, 1e-9 * b.mesh.Mp)
            << "row " << v.row << " ring " << v.ring;
        EXPECT_NEAR(pt.Mt, b.mesh.Mp * ((1 + nu) * std::log(d / r1) + 1 - nu) / denominator, 1e-9 * b.mesh.Mp)
            << "row " << v.row << " ring " << v.ring;
        EXPECT_TRUE(b.log.entries.empty());
    }
}

// Mr = Mp (1 + nu) ln(d / r1) / (1 + (1 + nu) ln(d / r'o)), d the distance from the load point to the
// edge along the ray through the mesh point. On the axis the edge point is (+-a, 0); on the edge ring
// it is the mesh point itself, so d = r1 and the simply supported edge carries no radial moment.
TEST(EccentricMeshSimple, RadialMomentUsesTheEdgePointOnTheRay) {
    PlateState s = EccentricPlate(SIMPLE, 5.0f);
    const Built b = Build(s);
    const double a = s.a, p = s.p, nu = s.nu, Mp = b.mesh.Mp;
    const auto radialMoment = [&](double d, double r1) {
        return Mp * (1 + nu) * std::log(d / r1) / (1 + (1 + nu) * std::log(d / s.edge.rpo));
    };
    const MeshPoint &inside = b.mesh.Mesh[Index(1, 3)], &beyond = b.mesh.Mesh[Index(1, 7)];
    EXPECT_NEAR(inside.Mr, radialMoment(a + p, p - inside.R), 1e-9 * Mp);
    EXPECT_NEAR(beyond.Mr, radialMoment(a - p, beyond.R - p), 1e-9 * Mp);
    for (int row = 1; row <= kMeshRows; ++row)
        EXPECT_NEAR(b.mesh.Mesh[Index(row, 8)].Mr, 0.0, 1e-9 * Mp) << "row " << row;
    EXPECT_TRUE(b.log.entries.empty());
}

// Load at p = 5: the largest deflection lies between the load and the centre, so it differs from the
// deflection under the load; an upward load turns every sign. Two deflections off the load axis
// (90 deg on ring 4, 225 deg on ring 6) pin the angular terms.
struct ReadOutCase {
    const char* name;
    EdgeCode edge;
    float q;
    float deflMax;
    const char *ymax, *yp, *mp, *mn;
    double at90, at225;
};
void PrintTo(const ReadOutCase& c, std::ostream* os) { *os << c.name; }

class ReadOuts : public ::testing::TestWithParam<ReadOutCase> {};

TEST_P(ReadOuts, ShowTheLargestDeflectionAndTheLoadPointValues) {
    const ReadOutCase c = GetParam();
    PlateState s = EccentricPlate(c.edge, 5.0f, c.q);
    const Built b = Build(s);
    EXPECT_FLOAT_EQ(b.mesh.DeflMax, c.deflMax);
    EXPECT_EQ(FormatNumber(b.mesh.DeflMax, "0.0###"), c.ymax);
    EXPECT_EQ(FormatNumber(b.mesh.Mesh[0].Defl, "0.0###"), c.yp);
    if (c.edge == FIXED) {
        EXPECT_EQ(FormatMeshMoment(b.mesh.Mp), c.mp);
        EXPECT_EQ(FormatMeshMoment(b.mesh.Mn), c.mn);
    }
    EXPECT_EQ(b.mesh.fixedEdge, c.edge == FIXED);
    EXPECT_NEAR(b.mesh.Mesh[Index(5, 4)].Defl, c.at90, 1e-8 * std::abs(c.at90));
    EXPECT_NEAR(b.mesh.Mesh[Index(11, 6)].Defl, c.at225, 1e-8 * std::abs(c.at225));
    EXPECT_TRUE(b.log.entries.empty());
}

INSTANTIATE_TEST_SUITE_P(PlateAtHalfRadius, ReadOuts,
                         ::testing::Values(ReadOutCase{"fixed_down", FIXED, 10000.0f, -3.34317533f, "-3.3432",
                                                       "-3.1992", "1.87e+3", "-622", -1.90414822, -0.577653119},
                                           ReadOutCase{"fixed_up", FIXED, -10000.0f, 3.34317533f, "3.3432", "3.1992",
                                                       "-1.87e+3", "622", 1.90414822, 0.577653119},
                                           ReadOutCase{"simple_down", SIMPLE, 10000.0f, -9.90164185f, "-9.9016",
                                                       "-8.5468", "", "", -8.08412277, -4.18842683}),
                         [](const auto& info) { return std::string(info.param.name); });

struct MomentCase {
    const char* name;
    double M;
    const char* text;
};
void PrintTo(const MomentCase& c, std::ostream* os) { *os << c.name; }

class MomentText : public ::testing::TestWithParam<MomentCase> {};

TEST_P(MomentText, SwitchesToScientificAbove999) { EXPECT_EQ(FormatMeshMoment(GetParam().M), GetParam().text); }

INSTANTIATE_TEST_SUITE_P(Magnitudes, MomentText,
                         ::testing::Values(MomentCase{"zero", 0.0, "0"}, MomentCase{"exactly_999", 999.0, "999"},
                                           MomentCase{"minus_999", -999.0, "-999"},
                                           MomentCase{"rounds_to_999_as_float", 999.00000001, "999"},
                                           MomentCase{"just_above", 999.4, "9.99e+2"},
                                           MomentCase{"large_negative", -12345.6, "-1.23e+4"},
                                           MomentCase{"small_fraction", 12.5, "13"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DeflectionWarning, DisplayWindowJudgesDeflMax) {
    EXPECT_FALSE(DisplayDeflectionWarningDue(-0.25f, 0.5f));
    EXPECT_TRUE(DisplayDeflectionWarningDue(-0.2501f, 0.5f));
    EXPECT_TRUE(DisplayDeflectionWarningDue(0.3f, 0.5f));
}

}  // namespace
}  // namespace orbex
