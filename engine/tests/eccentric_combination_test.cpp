// The off-centre pressure with axisymmetric loads beside it: the exact field of them all must solve the
// plate equation with their summed load and meet the edge conditions, the classical mesh must carry the
// summed deflection, and the design chain must read the sum.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/analysis.h"
#include "engine/classical/combination.h"
#include "engine/design/combination_thickness.h"
#include "engine/exact/eccentric_mesh.h"
#include "engine/classical/plate_functions.h"
#include "testing/test_plates.h"

namespace orbex {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Solid steel plates, a = 10 in, t = 0.25 in.
struct CombinationCase {
    const char* name;
    EdgeCode edge;
    std::vector<Load> loads;
};
void PrintTo(const CombinationCase& c, std::ostream* os) { *os << c.name; }

Plate SolidPlate(EdgeCode edge) {
    Plate plate;
    plate.type = SOLID, plate.inner = FREE, plate.outer = edge;
    plate.a = 10, plate.t = 0.25f, plate.E = 30e6f, plate.nu = 0.3f, plate.alpha = 6.5e-6f;
    return plate;
}

// A uniform pressure over the whole plate or from a circle outwards, a line load, a temperature difference, a
// central pressure; the off-centre load first or among the others; near the centre and near the edge.
const std::vector<CombinationCase> kCases = {
    {"fixed_whole_plate", FIXED, {{ECCENTRIC, 0.5f, 100, 5}, {UNIFORM, 0, 20}}},
    {"simple_upward_outside", SIMPLE, {{ECCENTRIC, 0.5f, 100, 2}, {UNIFORM, 6, -30}}},
    {"fixed_line_load_near_edge", FIXED, {{LINELOAD, 4, 50}, {ECCENTRIC, 1, 80, 8}}},
    {"simple_second_with_temperature", SIMPLE, {{UNIFORM, 0, 10}, {ECCENTRIC, 0.5f, 200, 6}, {THERMAL, 0, 20}}},
    {"simple_central", SIMPLE, {{ECCENTRIC, 0.5f, 100, 5}, {CENTRAL, 1, 50}}},
};

// The load on the plate at (x, y), downwards, as each load describes itself.
double PressureOf(const std::vector<Load>& loads, double x, double y) {
    double q = 0;
    const double r = std::hypot(x, y);
    for (const Load& load : loads) {
        if (load.kind == UNIFORM && r > load.ro) q += load.value;
        if (load.kind == CENTRAL && r < load.ro) q += load.value;
        if (load.kind == ECCENTRIC && std::hypot(x - load.p, y) < load.ro) q += load.value;
    }
    return q;
}

// The distance of (x, y) from the nearest circle where a load begins or ends.
double FromLoadEdges(const std::vector<Load>& loads, double x, double y) {
    double d = 1e300;
    for (const Load& load : loads) {
        if (load.kind == ECCENTRIC) d = std::min(d, std::fabs(std::hypot(x - load.p, y) - load.ro));
        if (load.kind == UNIFORM || load.kind == CENTRAL || load.kind == LINELOAD)
            d = std::min(d, std::fabs(std::hypot(x, y) - load.ro));
    }
    return d;
}

class EccentricCombinationCase : public ::testing::TestWithParam<CombinationCase> {
protected:
    void SetUp() override {
        plate = SolidPlate(GetParam().edge);
        analysis = Analyse({plate, GetParam().loads}, {});
        ASSERT_TRUE(analysis.finite) << analysis.refused;
        ASSERT_TRUE(analysis.mesh && analysis.mesh->combination);
        field = analysis.mesh->combination->field.get();
        ASSERT_TRUE(field->Available());
        for (const Load& load : GetParam().loads) {
            if (load.kind == ECCENTRIC) offCentre = load;
            qScale = std::max(qScale, std::fabs(static_cast<double>(load.value)));
        }
        Dp = D(field->plate());
        const double nu = plate.nu;
        for (const Load& load : GetParam().loads)
            if (load.kind == THERMAL) MT += Dp * (1 + nu) * plate.alpha * load.value / plate.t;
        for (int i = 0; i <= 40; ++i)
            for (int j = 0; j < 72; ++j) {
                const double r = plate.a * i / 40, phi = 2 * kPi * j / 72;
                const ExactField f = field->At(r * std::cos(phi), r * std::sin(phi));
                defl = std::max(defl, std::fabs(f.Defl));
                slope = std::max(slope, std::hypot(f.DeflX, f.DeflY));
                moment = std::max({moment, std::fabs(f.M1), std::fabs(f.M2)});
            }
    }

    Plate plate;
    Analysis analysis;
    const EccentricField* field = nullptr;
    Load offCentre;
    double qScale = 0, Dp = 0, MT = 0;       // MT: the thermal moment, D (1 + nu) alpha dT / t
    double defl = 0, slope = 0, moment = 0;  // the field's scales over a polar grid
};
INSTANTIATE_TEST_SUITE_P(Plates, EccentricCombinationCase, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// D times the five-point Laplacian of the analytic Laplacian, at steps h and h/2 combined to fourth order,
// equals the summed pressure: inside and outside the off-centre circle and on every stretch of the others.
TEST_P(EccentricCombinationCase, SatisfiesThePlateEquationWithTheSummedLoad) {
    const double a = plate.a, h = offCentre.ro / 64;
    const auto laplacian = [&](double x, double y) {
        const ExactField f = field->At(x, y);
        return f.DeflXX + f.DeflYY;
    };
    const auto biharmonic = [&](double x, double y, double step) {
        return (laplacian(x + step, y) + laplacian(x - step, y) + laplacian(x, y + step) + laplacian(x, y - step) -
                4 * laplacian(x, y)) /
               (step * step);
    };
    std::vector<std::pair<double, double>> points;
    for (const double rho : {0.0, 0.5, 0.9, 1.3, 3.0})  // about the load centre, in load radii
        for (const double angle : {0.3, 2.5}) {
            const double x = offCentre.p + rho * offCentre.ro * std::cos(angle);
            points.push_back({x, rho * offCentre.ro * std::sin(angle)});
        }
    std::mt19937 rng(20240611);
    std::uniform_real_distribution<double> radius(0, 0.97 * a), angle(-kPi, kPi);
    for (int k = 0; k < 30; ++k) {
        const double r = radius(rng), phi = angle(rng);
        points.push_back({r * std::cos(phi), r * std::sin(phi)});
    }
    int checked = 0;
    for (const auto& [x, y] : points) {
        if (FromLoadEdges(GetParam().loads, x, y) < 3 * h || std::hypot(x, y) > a - 3 * h) continue;
        const double fourthOrder = (4 * biharmonic(x, y, h / 2) - biharmonic(x, y, h)) / 3;
        EXPECT_NEAR(Dp * fourthOrder, -PressureOf(GetParam().loads, x, y), 1e-7 * qScale)
            << "at (" << x << ", " << y << ")";
        ++checked;
    }
    EXPECT_GT(checked, 25);
}

TEST_P(EccentricCombinationCase, MeetsTheEdgeConditionsAllRound) {
    const double a = plate.a;
    for (int k = 0; k < 90; ++k) {
        const double phi = 2 * kPi * k / 90, cosPhi = std::cos(phi), sinPhi = std::sin(phi);
        const ExactField f = field->At(a * cosPhi, a * sinPhi);
        EXPECT_NEAR(f.Defl, 0, 1e-12 * defl) << "phi " << phi;
        if (GetParam().edge == FIXED)
            EXPECT_NEAR(f.DeflX * cosPhi + f.DeflY * sinPhi, 0, 1e-12 * slope) << "phi " << phi;
        else
            EXPECT_NEAR(f.Mr, 0, 1e-12 * moment) << "phi " << phi;
    }
}

// Slopes, curvatures and the polar moments from fourth-order differences of the summed deflection in x, y
// and in r, phi:
// Mr = D (Defl_rr + nu (Defl_r / r + Defl_phiphi / r^2)) - MT, Mt likewise and
// Mrt = D (1 - nu) (Defl_rphi / r - Defl_phi / r^2); the principal moments keep the trace and the determinant.
TEST_P(EccentricCombinationCase, SlopesAndMomentsAreThoseOfTheSummedDeflection) {
    const double a = plate.a, nu = plate.nu, c = offCentre.ro;
    const auto deflection = [&](double r, double phi) { return field->At(r * std::cos(phi), r * std::sin(phi)).Defl; };
    const auto d1 = [](auto f, double h) { return (f(-2 * h) - 8 * f(-h) + 8 * f(h) - f(2 * h)) / (12 * h); };
    const auto d2 = [](auto f, double h) {
        return (-f(-2 * h) + 16 * f(-h) - 30 * f(0.0) + 16 * f(h) - f(2 * h)) / (12 * h * h);
    };
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> radius(0.05 * a, 0.95 * a), angle(-kPi, kPi);
    int checked = 0;
    while (checked < 15) {
        const double r = radius(rng), phi = angle(rng), x = r * std::cos(phi), y = r * std::sin(phi);
        const double hr = 0.01 * std::min(c, a - r), hp = hr / r;
        if (FromLoadEdges(GetParam().loads, x, y) < 5 * hr) continue;
        ++checked;
        const double Dr = d1([&](double d) { return deflection(r + d, phi); }, hr);
        const double Drr = d2([&](double d) { return deflection(r + d, phi); }, hr);
        const double Dphi = d1([&](double d) { return deflection(r, phi + d); }, hp);
        const double Dpp = d2([&](double d) { return deflection(r, phi + d); }, hp);
        const double Drp =
            d1([&](double d) { return d1([&](double e) { return deflection(r + d, phi + e); }, hp); }, hr);
        const double Dx = d1([&](double d) { return field->At(x + d, y).Defl; }, hr);
        const double Dy = d1([&](double d) { return field->At(x, y + d).Defl; }, hr);
        const double Dxx = d2([&](double d) { return field->At(x + d, y).Defl; }, hr);
        const double Dyy = d2([&](double d) { return field->At(x, y + d).Defl; }, hr);
        const double Dxy =
            d1([&](double d) { return d1([&](double e) { return field->At(x + d, y + e).Defl; }, hr); }, hr);
        const ExactField f = field->At(x, y);
        const double curvature = Dr / r + Dpp / (r * r), tolerance = 1e-7 * moment;
        const std::string where = "r " + std::to_string(r) + " phi " + std::to_string(phi);
        EXPECT_NEAR(f.DeflX, Dx, 1e-8 * slope) << where;
        EXPECT_NEAR(f.DeflY, Dy, 1e-8 * slope) << where;
        for (const auto& [analytic, difference] : {std::pair{f.DeflXX, Dxx}, {f.DeflYY, Dyy}, {f.DeflXY, Dxy}})
            EXPECT_NEAR(analytic, difference, 1e-7 * moment / Dp) << where;
        EXPECT_NEAR(f.Mr, Dp * (Drr + nu * curvature) - MT, tolerance) << where;
        EXPECT_NEAR(f.Mt, Dp * (curvature + nu * Drr) - MT, tolerance) << where;
        EXPECT_NEAR(f.Mrt, Dp * (1 - nu) * (Drp / r - Dphi / (r * r)), tolerance) << where;
        EXPECT_GE(f.M1, f.M2);
        EXPECT_NEAR(f.M1 + f.M2, f.Mr + f.Mt, 1e-12 * moment);
        EXPECT_NEAR(f.M1 * f.M2, f.Mr * f.Mt - f.Mrt * f.Mrt, 1e-12 * moment * moment);
    }
}

// The mesh carries each solution added: the classical one's points are the off-centre mesh's plus the other
// loads' classical lines at the point's radius, the exact ones the two exact solutions added; the classical
// moments stay the off-centre load's own.
TEST_P(EccentricCombinationCase, MeshPointsAreTheTwoSolutionsAdded) {
    const MeshResults& mesh = *analysis.mesh;
    const PlateState& own = field->plate();
    const MeshResults alone = SolveMesh(own);
    std::vector<Load> others;
    for (const Load& load : GetParam().loads)
        if (load.kind != ECCENTRIC) others.push_back(load);
    const Combination radial(plate, others);
    const ExactEccentricSolution exact(own);
    for (int k = 0; k < kMeshPoints; ++k) {
        const MeshPoint &sum = mesh.mesh.Mesh[k], &one = alone.mesh.Mesh[k];
        const float r = AsStored(one.R);
        EXPECT_NEAR(sum.Defl, one.Defl + radial.At(r).y, 1e-13 * defl) << "point " << k;
        EXPECT_EQ(sum.Mr, one.Mr) << "point " << k;
        EXPECT_EQ(sum.Mt, one.Mt) << "point " << k;
        const double X = one.Xn * plate.a / 1000, Y = one.Yn * plate.a / 1000;
        const ExactMeshPoint& e = mesh.exact.points[k];
        EXPECT_NEAR(e.Defl, exact.At(X, Y).Defl + radial.ExactAt(r).y, 1e-12 * defl) << "point " << k;
    }
    EXPECT_EQ(mesh.mesh.Mp, alone.mesh.Mp);
    EXPECT_EQ(mesh.mesh.Mn, alone.mesh.Mn);
    EXPECT_EQ(mesh.combination->own.loadPoint.Mr, alone.exact.loadPoint.Mr);
    double largest = 0;
    for (const MeshPoint& m : mesh.mesh.Mesh) largest = std::max(largest, std::fabs(m.Defl));
    EXPECT_GE(std::fabs(mesh.mesh.DeflMax), largest);
    EXPECT_EQ(mesh.fitScale, FitScale(mesh.mesh, mesh.mesh.DeflMax));
    EXPECT_EQ(mesh.deflectionWarningDue, DisplayDeflectionWarningDue(mesh.mesh.DeflMax, plate.t));
}

// Brute force over the plate, a finer grid over the loaded circle and the edge: no extreme the searches
// report is beaten, and each is the field's value at its place.
TEST_P(EccentricCombinationCase, ExtremesHoldTheWholeField) {
    const double a = plate.a, p = offCentre.p, c = offCentre.ro;
    double deflection = 0, high = -1e300, low = 1e300;
    const auto visit = [&](double x, double y) {
        const ExactField f = field->At(x, y);
        deflection = std::max(deflection, std::fabs(f.Defl));
        high = std::max(high, f.M1);
        low = std::min(low, f.M2);
    };
    for (int i = 0; i <= 80; ++i)
        for (int j = 0; j <= 60; ++j) visit(a * i / 80 * std::cos(kPi * j / 60), a * i / 80 * std::sin(kPi * j / 60));
    for (int i = 1; i <= 16; ++i)
        for (int j = 0; j <= 24; ++j) {
            const double x = p + c * i / 16 * std::cos(kPi * j / 24), y = c * i / 16 * std::sin(kPi * j / 24);
            if (std::hypot(x, y) <= a) visit(x, y);
        }
    for (int j = 0; j <= 1800; ++j) visit(a * std::cos(kPi * j / 1800), a * std::sin(kPi * j / 1800));
    const ExactMeshResults& e = analysis.mesh->exact;
    EXPECT_GE(std::fabs(e.largestDeflection.Defl), deflection * (1 - 1e-12));
    EXPECT_GE(e.largestMoment.M, high - 1e-12 * moment);
    EXPECT_LE(e.smallestMoment.M, low + 1e-12 * moment);
    EXPECT_NEAR(e.largestDeflection.Defl, field->At(e.largestDeflection.X, e.largestDeflection.Y).Defl, 1e-13 * defl);
    EXPECT_NEAR(e.largestMoment.M, field->At(e.largestMoment.X, e.largestMoment.Y).M1, 1e-12 * moment);
    EXPECT_NEAR(e.smallestMoment.M, field->At(e.smallestMoment.X, e.smallestMoment.Y).M2, 1e-12 * moment);
}

// The supports carry the whole load and keep the plate in moment balance about the axis across the load:
// the reactions and the edge moments balance the off-centre load's W p (the axisymmetric loads add none).
TEST_P(EccentricCombinationCase, ReactionsBalanceTheSummedLoad) {
    AnalysisRequest request;
    request.stresses = true;
    const Analysis a = Analyse({plate, GetParam().loads}, request);
    const Reactions& r = a.design->reactions;
    ASSERT_TRUE(r.available);
    double applied = 0;
    for (const Load& load : GetParam().loads) {
        if (load.kind == UNIFORM) applied += kPi * load.value * (100 - load.ro * load.ro);
        if (load.kind == CENTRAL || load.kind == ECCENTRIC) applied += kPi * load.value * load.ro * load.ro;
        if (load.kind == LINELOAD) applied += 2 * kPi * load.ro * load.value;
    }
    const double total = std::fabs(applied);
    EXPECT_NEAR(r.applied, applied, 1e-6 * total);
    EXPECT_NEAR(r.outer.total, applied, 1e-9 * total);
    constexpr int n = 2048;
    const double edge = plate.a, W = kPi * offCentre.value * offCentre.ro * offCentre.ro;
    double turning = 0;
    for (int i = 0; i < n; ++i) {
        const double phi = 2 * kPi * i / n, x = edge * std::cos(phi), y = edge * std::sin(phi);
        turning += (EccentricEdgeReaction(*field, edge, phi) * x + field->At(x, y).Mr * std::cos(phi)) * edge;
    }
    EXPECT_NEAR(turning * 2 * kPi / n, W * offCentre.p, 1e-9 * total * edge);
    // The design figures are the summed field's: its largest deflection, and its von Mises stress at its peak.
    ASSERT_TRUE(a.design->eccentricStresses->available && a.design->figures.available);
    EXPECT_EQ(a.design->figures.deflection, std::fabs(a.mesh->exact.largestDeflection.Defl));
    const StressPeak& vm = a.design->eccentricStresses->svm;
    const ExactField there = field->At(vm.X, vm.Y);
    const double t = plate.t;
    EXPECT_NEAR(vm.value, 6 / (t * t) * VonMises(there.M1, there.M2), 1e-12 * vm.value);
    EXPECT_EQ(a.design->figures.stress, vm.value);
}

// A small off-centre load beside a large uniform pressure on a clamped plate deflects most at the centre,
// which is no mesh point: DeflMax is the sum there, the point load's -W (a^2 - p^2 + 2 p^2 ln(p / a)) /
// (16 pi D) and the pressure's -q a^4 / (64 D).
TEST(EccentricCombination, LargestDeflectionLooksAtTheCentre) {
    const Plate plate = SolidPlate(FIXED);
    const Analysis a = Analyse({plate, {{ECCENTRIC, 0.5f, 10, 6}, {UNIFORM, 0, 50}}}, {});
    ASSERT_TRUE(a.finite && a.mesh);
    const double Dp = D(a.mesh->combination->field->plate()), aa = plate.a, p = 6;
    const double W = kPi * 10 * 0.25;
    const double expected =
        -W * (aa * aa - p * p + 2 * p * p * std::log(p / aa)) / (16 * kPi * Dp) - 50 * std::pow(aa, 4) / (64 * Dp);
    EXPECT_NEAR(a.mesh->mesh.DeflMax, expected, 1e-6 * std::fabs(expected));
    for (const MeshPoint& m : a.mesh->mesh.Mesh) EXPECT_LT(std::fabs(m.Defl), std::fabs(expected));
    EXPECT_NEAR(a.mesh->exact.largestDeflection.X, 0, 0.05 * aa);
}

// An applied change in slope deflects a clamped plate most at its circle, here between two rings of the
// mesh: DeflMax weighs the sum there, which lies within the small off-centre load's own largest deflection of
// the slope's extreme and beyond every mesh point.
TEST(EccentricCombination, LargestDeflectionLooksAtTheOthersExtreme) {
    const Plate plate = SolidPlate(FIXED);
    const Load slope{SLOPE, 4.7f, 0.01f};
    const Analysis a = Analyse({plate, {{ECCENTRIC, 0.5f, 1, 5}, slope}}, {});
    const Analysis alone = Analyse({plate, {slope}}, {});
    ASSERT_TRUE(a.finite && a.mesh && alone.finite && alone.radial);
    const Peak extreme = LargestMagnitude(alone.radial->trueExtremes.y);
    ASSERT_GT(extreme.r, plate.a * 25 / 64);  // between rings 5 and 6
    ASSERT_LT(extreme.r, plate.a * 36 / 64);
    const double own = std::fabs(SolveMesh(a.mesh->combination->field->plate()).mesh.DeflMax);
    double points = 0;
    for (const MeshPoint& m : a.mesh->mesh.Mesh) points = std::max(points, std::fabs(m.Defl));
    EXPECT_NEAR(a.mesh->mesh.DeflMax, extreme.value, own);
    EXPECT_GT(std::fabs(a.mesh->mesh.DeflMax), points + own);
}

// Where the loaded circle crosses the edge the exact field does not apply: the classical mesh still carries
// the summed deflection, while the stresses and the design say why they are not available.
TEST(EccentricCombination, CircleOverTheEdgeLeavesTheStressesUnavailable) {
    AnalysisRequest request;
    request.stresses = request.size = true;
    request.design.strength = 36000;
    const Analysis a = Analyse({SolidPlate(SIMPLE), {{UNIFORM, 0, 10}, {ECCENTRIC, 1, 100, 9.4f}}}, request);
    ASSERT_TRUE(a.finite && a.mesh);
    EXPECT_FALSE(a.mesh->exact.available);
    EXPECT_EQ(a.mesh->exact.reason, kLoadedCircleCrossesEdge);
    EXPECT_FALSE(a.design->eccentricStresses->available);
    EXPECT_EQ(a.design->eccentricStresses->reason, kLoadedCircleCrossesEdge);
    EXPECT_FALSE(a.design->figures.available);
    EXPECT_EQ(a.design->figures.reason, kLoadedCircleCrossesEdge);
    EXPECT_FALSE(a.design->reactions.available);
    EXPECT_FALSE(a.design->sizing->thickness.available);
    EXPECT_NE(a.mesh->mesh.Mesh[1].Defl, SolveMesh(a.mesh->combination->field->plate()).mesh.Mesh[1].Defl);
}

TEST(EccentricCombination, AnalyseTakesOneOffCentrePressureOnASolidPlate) {
    const Analysis second = Analyse({SolidPlate(SIMPLE), {{UNIFORM, 0, 10}, {ECCENTRIC, 1, 100, 5}}}, {});
    ASSERT_TRUE(second.finite && second.mesh && !second.radial);
    EXPECT_EQ(second.mesh->combination->index, 1u);
    EXPECT_EQ(second.plate.LoadType, UNIFORM);  // the first load's plate, as solved
    EXPECT_EQ(second.plate.edge, second.mesh->combination->axisymmetric.combination->part(0).edge);

    const Analysis two =
        Analyse({SolidPlate(SIMPLE), {{ECCENTRIC, 1, 100, 5}, {UNIFORM, 0, 10}, {ECCENTRIC, 1, 100, 3}}}, {});
    EXPECT_FALSE(two.finite);
    EXPECT_EQ(two.refused, "a plate carries at most one off-centre pressure");
    Plate annular = SolidPlate(SIMPLE);
    annular.type = ANNULAR, annular.b = 2;
    const Analysis holed = Analyse({annular, {{UNIFORM, 3, 10}, {ECCENTRIC, 1, 100, 5}}}, {});
    EXPECT_FALSE(holed.finite);
    EXPECT_EQ(holed.refused, "the off-centre pressure needs a solid plate");
}

// The independent check takes the axisymmetric loads, solved numerically, and says it leaves the
// off-centre one to the tests of its exact solution.
TEST(EccentricCombination, IndependentCheckTakesTheAxisymmetricLoads) {
    AnalysisRequest request;
    request.check = true;
    const Analysis a =
        Analyse({SolidPlate(FIXED), {{ECCENTRIC, 1, 100, 5}, {LINELOAD, 3, 20}, {UNIFORM, 4, -5}}}, request);
    ASSERT_TRUE(a.check && a.check->done);
    EXPECT_TRUE(a.check->offCentreApart);
    EXPECT_LT(a.check->maxDifference, 1e-6);
    EXPECT_NE(CheckLine(*a.check).find("the off-centre pressure by its exact solution's own tests"), std::string::npos);
}

// The thickness needed for the sum is where the full design chain, solved afresh at that thickness, turns
// from failing to passing.
TEST(EccentricCombination, ThicknessNeededIsWhereTheCheckTurns) {
    const std::vector<Load> loads{{ECCENTRIC, 1, 200, 6}, {UNIFORM, 0, 5}};
    AnalysisRequest request;
    request.stresses = request.size = true;
    request.design.strength = 30000;
    request.design.safetyFactor = 1.5;
    const auto at = [&](float t) {
        Plate plate = SolidPlate(SIMPLE);
        plate.t = t;
        return Analyse({plate, loads}, request);
    };
    const ThicknessNeeded needed = at(0.25f).design->sizing->thickness;
    ASSERT_TRUE(needed.available && needed.tRequired) << (needed.notes.empty() ? "" : needed.notes[0]);
    const float t = static_cast<float>(*needed.tRequired);
    EXPECT_TRUE(at(t).design->sizing->check.pass);
    EXPECT_FALSE(at(std::nextafter(t, 0.0f) * 0.9999f).design->sizing->check.pass);
    EXPECT_FALSE(needed.tRequiredMax);
}

}  // namespace
}  // namespace orbex
