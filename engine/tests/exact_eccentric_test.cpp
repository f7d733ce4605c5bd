#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/exact/eccentric_mesh.h"
#include "engine/exact/exact_eccentric.h"
#include "engine/classical/plate_functions.h"
#include "testing/test_plates.h"

namespace orbex {
namespace {

using Complex = std::complex<double>;
constexpr double kPi = 3.14159265358979323846;

const char* EdgeName(EdgeCode edge) { return edge == FIXED ? "fixed" : "simple"; }

// Solid steel plates 0.25 in thick.
struct PlateCase {
    const char* name;
    EdgeCode edge;
    float a, nu, ro, q, p;
};
void PrintTo(const PlateCase& c, std::ostream* os) { *os << c.name; }

PlateState Plate(const PlateCase& c) {
    return testing::Solved({.type = SOLID,
                            .outer = c.edge,
                            .load = ECCENTRIC,
                            .a = c.a,
                            .t = 0.25f,
                            .nu = c.nu,
                            .ro = c.ro,
                            .value = c.q,
                            .p = c.p});
}

// Load near the centre, half way, near the edge, touching it; a circle over the centre; the far end of
// the simply supported edge term (|omega| up to 0.99); soft and stiff Poisson's ratios; an upward load.
const std::vector<PlateCase> kPlates = {
    {"fixed_p2", FIXED, 10, 0.3f, 0.5f, 100, 2},
    {"fixed_p5", FIXED, 10, 0.3f, 0.5f, 100, 5},
    {"fixed_p8_upward", FIXED, 10, 0.3f, 0.5f, -100, 8},
    {"fixed_touching", FIXED, 10, 0.3f, 0.5f, 100, 9.5f},
    {"fixed_over_the_centre", FIXED, 10, 0.45f, 4, 50, 3},
    {"simple_p2", SIMPLE, 10, 0.3f, 0.5f, 100, 2},
    {"simple_p5", SIMPLE, 10, 0.1f, 0.5f, 100, 5},
    {"simple_p8", SIMPLE, 10, 0.3f, 0.5f, 100, 8},
    {"simple_touching", SIMPLE, 10, 0.3f, 0.5f, 100, 9.5f},
    {"simple_over_the_centre", SIMPLE, 20, 0.45f, 8, 50, 6},
    {"simple_p99", SIMPLE, 10, 0.3f, 0.1f, 100, 9.9f},
    {"simple_p99_upward", SIMPLE, 10, 0.9f, 0.1f, -100, 9.9f},
};

// The largest magnitude of deflection, slope and moment over a polar grid, the scale each check is
// judged against; taken without the searches under test.
struct Scales {
    double defl = 0, slope = 0, moment = 0;
};
Scales ScanScales(const ExactEccentricSolution& solution, double a) {
    Scales s;
    for (int i = 0; i <= 40; ++i) {
        for (int j = 0; j < 72; ++j) {
            const double r = a * i / 40, phi = 2 * kPi * j / 72;
            const ExactField f = solution.At(r * std::cos(phi), r * std::sin(phi));
            s.defl = std::max(s.defl, std::abs(f.Defl));
            s.slope = std::max(s.slope, std::hypot(f.DeflX, f.DeflY));
            s.moment = std::max({s.moment, std::abs(f.M1), std::abs(f.M2)});
        }
    }
    return s;
}

class ExactPlate : public ::testing::TestWithParam<PlateCase> {
protected:
    void SetUp() override {
        plate = Plate(GetParam());
        solution.emplace(plate);
        ASSERT_TRUE(solution->Available());
        a = plate.a;
        p = plate.p;
        c = plate.ro;
        scales = ScanScales(*solution, a);
    }
    ExactField At(double x, double y) const { return solution->At(x, y); }

    PlateState plate;
    std::optional<ExactEccentricSolution> solution;
    double a = 0, p = 0, c = 0;
    Scales scales;
};
INSTANTIATE_TEST_SUITE_P(Plates, ExactPlate, ::testing::ValuesIn(kPlates),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(ExactPlate, MeetsTheEdgeConditionsAllRound) {
    for (int k = 0; k < 180; ++k) {
        const double phi = 2 * kPi * k / 180, cosPhi = std::cos(phi), sinPhi = std::sin(phi);
        const ExactField f = At(a * cosPhi, a * sinPhi);
        EXPECT_NEAR(f.Defl, 0, 1e-12 * scales.defl) << "phi " << phi;
        if (GetParam().edge == FIXED)
            EXPECT_NEAR(f.DeflX * cosPhi + f.DeflY * sinPhi, 0, 1e-12 * scales.slope) << "phi " << phi;
        else
            EXPECT_NEAR(f.Mr, 0, 1e-12 * scales.moment) << "phi " << phi;
    }
}

// D times the Laplacian of the analytic Laplacian, by the five-point difference at steps h and h/2
// combined to fourth order, equals the pressure inside the loaded circle and 0 outside it.
TEST_P(ExactPlate, SatisfiesThePlateEquation) {
    const double Dp = D(plate), q = plate.q, h = c / 64;
    const auto laplacian = [&](double x, double y) {
        const ExactField f = At(x, y);
        return f.DeflXX + f.DeflYY;
    };
    const auto biharmonic = [&](double x, double y, double step) {
        return (laplacian(x + step, y) + laplacian(x - step, y) + laplacian(x, y + step) + laplacian(x, y - step) -
                4 * laplacian(x, y)) /
               (step * step);
    };
    struct Place {
        double rho, angle;  // from the load centre, as a fraction of ro
    };
    std::vector<Place> places = {{0, 0}, {0.5, 1}, {0.9, 2.5}, {0.9, -1.2}, {1.1, 0.3}, {1.5, 3.1}, {3, 2}};
    std::mt19937 rng(20240510);
    std::uniform_real_distribution<double> radius(0, 0.97 * a), angle(-kPi, kPi);
    std::vector<std::pair<double, double>> points;
    for (const Place& pl : places) {
        const double x = p + pl.rho * c * std::cos(pl.angle), y = pl.rho * c * std::sin(pl.angle);
        if (std::hypot(x, y) < a - 3 * h) points.push_back({x, y});
    }
    for (int k = 0; k < 20; ++k) {
        const double r = radius(rng), phi = angle(rng), x = r * std::cos(phi), y = r * std::sin(phi);
        if (std::abs(std::hypot(x - p, y) - c) > 3 * h) points.push_back({x, y});
    }
    for (const auto& [x, y] : points) {
        const bool inside = std::hypot(x - p, y) < c;
        const double fourthOrder = (4 * biharmonic(x, y, h / 2) - biharmonic(x, y, h)) / 3;
        EXPECT_NEAR(Dp * fourthOrder, inside ? -q : 0.0, 1e-7 * std::abs(q)) << "at (" << x << ", " << y << ")";
    }
}

// Slopes and the moments about the polar directions from fourth-order differences of the deflection in
// x, y and in r, phi: Mr = D (Defl_rr + nu (Defl_r / r + Defl_phiphi / r^2)), Mt likewise and
// Mrt = D (1 - nu) (Defl_rphi / r - Defl_phi / r^2). The principal moments keep the trace and the determinant.
TEST_P(ExactPlate, DerivativesAndMomentsMatchDifferencesOfTheDeflection) {
    const double Dp = D(plate), nu = plate.nu;
    const auto defl = [&](double r, double phi) { return At(r * std::cos(phi), r * std::sin(phi)).Defl; };
    const auto d1 = [](auto f, double h) { return (f(-2 * h) - 8 * f(-h) + 8 * f(h) - f(2 * h)) / (12 * h); };
    const auto d2 = [](auto f, double h) {
        return (-f(-2 * h) + 16 * f(-h) - 30 * f(0.0) + 16 * f(h) - f(2 * h)) / (12 * h * h);
    };
    std::vector<std::pair<double, double>> places;  // (r, phi)
    for (double angle : {0.4, 2.0, -2.9}) {         // inside the circle, near its centre
        const double x = p + 0.3 * c * std::cos(angle), y = 0.3 * c * std::sin(angle);
        places.push_back({std::hypot(x, y), std::atan2(y, x)});
    }
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> radius(0.05 * a, 0.95 * a), angle(-kPi, kPi);
    while (places.size() < 15) {
        const double r = radius(rng), phi = angle(rng);
        if (std::hypot(r * std::cos(phi) - p, r * std::sin(phi)) > c + 0.3 * a) places.push_back({r, phi});
    }
    for (const auto& [r, phi] : places) {
        const double hr = 0.01 * std::min(c, a - r), hp = hr / r;  // well inside the field's length scales
        const double Dr = d1([&](double d) { return defl(r + d, phi); }, hr);
        const double Drr = d2([&](double d) { return defl(r + d, phi); }, hr);
        const double Dphi = d1([&](double d) { return defl(r, phi + d); }, hp);
        const double Dpp = d2([&](double d) { return defl(r, phi + d); }, hp);
        const double Drp = d1([&](double d) { return d1([&](double e) { return defl(r + d, phi + e); }, hp); }, hr);
        const ExactField f = At(r * std::cos(phi), r * std::sin(phi));
        const double x = r * std::cos(phi), y = r * std::sin(phi);
        const double Dx = d1([&](double d) { return At(x + d, y).Defl; }, hr);
        const double Dy = d1([&](double d) { return At(x, y + d).Defl; }, hr);
        const double curvature = Dr / r + Dpp / (r * r);
        const double moment = 1e-7 * scales.moment;
        EXPECT_NEAR(f.DeflX, Dx, 1e-8 * scales.slope) << "r " << r << " phi " << phi;
        EXPECT_NEAR(f.DeflY, Dy, 1e-8 * scales.slope) << "r " << r << " phi " << phi;
        EXPECT_NEAR(f.Mr, Dp * (Drr + nu * curvature), moment) << "r " << r << " phi " << phi;
        EXPECT_NEAR(f.Mt, Dp * (curvature + nu * Drr), moment) << "r " << r << " phi " << phi;
        EXPECT_NEAR(f.Mrt, Dp * (1 - nu) * (Drp / r - Dphi / (r * r)), moment) << "r " << r << " phi " << phi;
        EXPECT_GE(f.M1, f.M2);
        EXPECT_NEAR(f.M1 + f.M2, f.Mr + f.Mt, 1e-12 * scales.moment);
        EXPECT_NEAR(f.M1 * f.M2, f.Mr * f.Mt - f.Mrt * f.Mrt, 1e-12 * scales.moment * scales.moment);
    }
}

// Deflection, slopes and moments agree just inside and just outside the edge of the loaded circle.
TEST_P(ExactPlate, IsContinuousAcrossTheLoadedCircle) {
    for (int k = 0; k < 24; ++k) {
        const double angle = 2 * kPi * k / 24, cosA = std::cos(angle), sinA = std::sin(angle);
        const auto at = [&](double rho) { return At(p + rho * cosA, rho * sinA); };
        const ExactField in = at(c * (1 - 1e-11)), out = at(c * (1 + 1e-11));
        EXPECT_NEAR(in.Defl, out.Defl, 1e-9 * scales.defl) << "angle " << angle;
        EXPECT_NEAR(in.DeflX, out.DeflX, 1e-9 * scales.slope) << "angle " << angle;
        EXPECT_NEAR(in.DeflY, out.DeflY, 1e-9 * scales.slope) << "angle " << angle;
        for (auto m : {&ExactField::Mx, &ExactField::My, &ExactField::Mxy})
            EXPECT_NEAR(in.*m, out.*m, 1e-9 * scales.moment) << "angle " << angle;
    }
}

// Brute force: a polar grid over the plate, a finer one over the loaded circle, the edge and the load
// axis. No search beats the true extreme, so each found value must be at least as good as the grid's
// best, sit near it, and be a local optimum at 1e-6 a along its line (and across the axis).
TEST_P(ExactPlate, SearchesFindTheExtremesOfADenseScan) {
    struct Best {
        double value = 0, x = 0, y = 0;
    };
    Best defl, high{-1e300}, low{1e300};
    const auto visit = [&](double x, double y) {
        const ExactField f = At(x, y);
        if (std::abs(f.Defl) > defl.value) defl = {std::abs(f.Defl), x, y};
        if (f.M1 > high.value) high = {f.M1, x, y};
        if (f.M2 < low.value) low = {f.M2, x, y};
    };
    for (int i = 0; i <= 100; ++i)
        for (int j = 0; j < 120; ++j) visit(a * i / 100 * std::cos(kPi * j / 60), a * i / 100 * std::sin(kPi * j / 60));
    for (int i = 1; i <= 20; ++i)
        for (int j = 0; j < 48; ++j) {
            const double x = p + c * i / 20 * std::cos(kPi * j / 24), y = c * i / 20 * std::sin(kPi * j / 24);
            if (std::hypot(x, y) <= a) visit(x, y);
        }
    for (int j = 0; j < 3600; ++j) visit(a * std::cos(kPi * j / 1800), a * std::sin(kPi * j / 1800));
    for (int i = 0; i <= 2000; ++i) visit(-a + a * i / 1000, 0);

    const ExactDeflectionAt d = solution->LargestDeflection();
    const ExactMomentAt hi = solution->LargestMoment(), lo = solution->SmallestMoment();
    EXPECT_GE(std::abs(d.Defl), defl.value * (1 - 1e-12));
    EXPECT_GE(hi.M, high.value - 1e-12 * scales.moment);
    EXPECT_LE(lo.M, low.value + 1e-12 * scales.moment);
    EXPECT_NEAR(d.Defl, At(d.X, d.Y).Defl, 1e-12 * scales.defl);
    EXPECT_NEAR(hi.M, At(hi.X, hi.Y).M1, 1e-12 * scales.moment);
    EXPECT_NEAR(lo.M, At(lo.X, lo.Y).M2, 1e-12 * scales.moment);
    const auto sitsNear = [&](double x, double y, const Best& best) {  // of two mirror points either
        EXPECT_NEAR(x, best.x, 0.02 * a);
        EXPECT_NEAR(std::abs(y), std::abs(best.y), 0.02 * a);
    };
    sitsNear(d.X, d.Y, defl);
    sitsNear(hi.X, hi.Y, high);
    sitsNear(lo.X, lo.Y, low);

    // Under the load sits the largest M1 of a downward load and the most negative M2 of an upward one;
    // with the sign of q both become a maximum, and the edge extreme a minimum.
    const bool down = plate.q > 0;
    const double sign = down ? 1 : -1, delta = 1e-6 * a;
    const ExactMomentAt underLoad = down ? hi : lo, onEdge = down ? lo : hi;
    const auto peak = [&](double x, double y) { return down ? At(x, y).M1 : -At(x, y).M2; };
    const auto trough = [&](double phi) {
        const ExactField f = At(a * std::cos(phi), a * std::sin(phi));
        return down ? f.M2 : -f.M1;
    };
    for (double step : {-delta, delta}) {
        EXPECT_LE(std::abs(At(d.X + step, 0).Defl), std::abs(d.Defl)) << "step " << step;
        EXPECT_LE(std::abs(At(d.X, step).Defl), std::abs(d.Defl)) << "step " << step;
        EXPECT_LE(peak(underLoad.X + step, 0), sign * underLoad.M) << "step " << step;
        EXPECT_LE(peak(underLoad.X, step), sign * underLoad.M) << "step " << step;
        if (GetParam().edge == SIMPLE) {
            EXPECT_GE(trough(std::atan2(onEdge.Y, onEdge.X) + step / a), sign * onEdge.M) << "step " << step;
        }
    }
}

// The axisymmetric plate under q on the central circle r <= c, from the plate equation itself: inside
// w = q r^4 / (64 D) + A + B r^2, outside w = C + E r^2 + F ln(r/a) + G r^2 ln(r/a). The load inside r
// fixes G = q c^2 / (8 D); w, w' and the Laplacian are continuous at r = c (which gives F = q c^4 / (16 D)
// and B, A); the edge gives E and C. w is along the load; moments from Mr = -D (w'' + nu w'/r).
struct CentralPatch {
    double q, c, a, nu, Dp;
    double A, B, C, E, F, G;
    CentralPatch(EdgeCode edge, double pressure, double radius, double outer, double poisson, double rigidity)
        : q(pressure), c(radius), a(outer), nu(poisson), Dp(rigidity) {
        const double lnC = std::log(c / a);
        G = q * c * c / (8 * Dp);
        F = q * c * c * c * c / (16 * Dp);
        E = edge == FIXED ? -(F / (a * a) + G) / 2 : (F * (1 - nu) / (a * a) - G * (3 + nu)) / (2 * (1 + nu));
        C = -E * a * a;
        B = E + G * (lnC + 1) - q * c * c / (16 * Dp);
        A = C + E * c * c + F * lnC + G * c * c * lnC - q * c * c * c * c / (64 * Dp) - B * c * c;
    }
    struct Values {
        double w, Mr, Mt;
    };
    Values At(double r) const {
        double w, slopeOverR, curvature;
        if (r <= c) {
            w = q * r * r * r * r / (64 * Dp) + A + B * r * r;
            slopeOverR = q * r * r / (16 * Dp) + 2 * B;
            curvature = 3 * q * r * r / (16 * Dp) + 2 * B;
        } else {
            const double lnR = std::log(r / a);
            w = C + E * r * r + F * lnR + G * r * r * lnR;
            slopeOverR = 2 * E + F / (r * r) + G * (2 * lnR + 1);
            curvature = 2 * E - F / (r * r) + G * (2 * lnR + 3);
        }
        return {w, -Dp * (curvature + nu * slopeOverR), -Dp * (slopeOverR + nu * curvature)};
    }
};

struct CentralCase {
    const char* name;
    EdgeCode edge;
    float ro;
};
void PrintTo(const CentralCase& c, std::ostream* os) { *os << c.name; }
class CentralLimit : public ::testing::TestWithParam<CentralCase> {};

// With p = 0 the off-centre solution is the central one, inside and outside the circle, in every direction.
TEST_P(CentralLimit, IsTheCentralPatch) {
    const CentralCase cc = GetParam();
    const PlateState s = Plate({cc.name, cc.edge, 10, 0.3f, cc.ro, 100, 0});
    const ExactEccentricSolution solution(s);
    const CentralPatch patch(cc.edge, s.q, s.ro, s.a, s.nu, D(s));
    const CentralPatch::Values centre = patch.At(0);
    const double deflScale = std::abs(centre.w), momentScale = std::max(std::abs(centre.Mr), std::abs(patch.At(10).Mr));
    for (double r : {0.0, 0.3 * s.ro, 0.8 * s.ro, 0.999 * s.ro, 1.001 * s.ro, 1.5 * s.ro, 5.0, 7.5, 9.9, 10.0}) {
        if (r > s.a) continue;
        const CentralPatch::Values expected = patch.At(r);
        for (double phi : {0.0, 0.7, 2.5, -1.9}) {
            const ExactField f = solution.At(r * std::cos(phi), r * std::sin(phi));
            EXPECT_NEAR(f.Defl, -expected.w, 1e-12 * deflScale) << "r " << r << " phi " << phi;
            EXPECT_NEAR(f.Mr, expected.Mr, 1e-11 * momentScale) << "r " << r << " phi " << phi;
            EXPECT_NEAR(f.Mt, expected.Mt, 1e-11 * momentScale) << "r " << r << " phi " << phi;
            EXPECT_NEAR(f.Mrt, 0, 1e-11 * momentScale) << "r " << r << " phi " << phi;
        }
    }
    // The searches start from the load; here they must end at the centre and, fixed, at the edge.
    const ExactDeflectionAt largest = solution.LargestDeflection();
    const ExactMomentAt high = solution.LargestMoment(), low = solution.SmallestMoment();
    EXPECT_NEAR(largest.Defl, -centre.w, 1e-12 * deflScale);
    EXPECT_NEAR(largest.X, 0, 1e-6 * s.a);
    EXPECT_NEAR(high.M, centre.Mr, 1e-11 * momentScale);
    EXPECT_NEAR(std::hypot(high.X, high.Y), 0, 1e-6 * s.a);
    EXPECT_NEAR(low.M, cc.edge == FIXED ? patch.At(s.a).Mr : 0.0, 1e-11 * momentScale);
}
INSTANTIATE_TEST_SUITE_P(Circles, CentralLimit,
                         ::testing::Values(CentralCase{"fixed_small", FIXED, 0.5f},
                                           CentralCase{"fixed_large", FIXED, 6},
                                           CentralCase{"simple_small", SIMPLE, 0.5f},
                                           CentralCase{"simple_large", SIMPLE, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

// A point load P at (p, 0), the classical results. Fixed edge, with r1 the distance from the load and r2
// from its image a^2/p: w = P / (16 pi D) (p^2 r2^2 / a^2 - r1^2 (1 + 2 ln(p r2 / (a r1)))). Simply
// supported: the fixed plate's edge curvature P (a^2 - p^2)^2 / (4 pi D a^2 R^2) is 2 P (a^2 - p^2) /
// (4 pi D a^2) times the Poisson kernel sum of eps_n (p/a)^n cos n phi (eps_0 = 1/2, else 1); a harmonic
// correction (a^2 - r^2) U_n (r/a)^n cos n phi frees each mode of its edge moment when
// (2 (1 + nu) + 4 n) U_n equals that mode of the curvature.
double PointLoadDeflection(EdgeCode edge, double P, double a, double p, double nu, double Dp, double x, double y) {
    const double r1 = std::hypot(x - p, y), r2 = std::hypot(x - a * a / p, y);
    double w = P / (16 * kPi * Dp) * (p * p * r2 * r2 / (a * a) - r1 * r1 * (1 + 2 * std::log(p * r2 / (a * r1))));
    if (edge == SIMPLE) {
        const double r = std::hypot(x, y), phi = std::atan2(y, x), t = p * r / (a * a);
        double sum = 0.5 / (1 + nu), power = 1;
        for (int n = 1; n < 400 && power > 1e-20; ++n) {
            power *= t;
            sum += power * std::cos(n * phi) / (1 + nu + 2 * n);
        }
        w += (1 - r * r / (a * a)) * P * (a * a - p * p) / (4 * kPi * Dp) * sum;
    }
    return w;
}

// As the circle shrinks the deflection tends to the point load's, with differences of order (ro/a)^2.
TEST(ExactPointLoadLimit, DeflectionIsThePointLoads) {
    for (EdgeCode edge : {FIXED, SIMPLE}) {
        for (float p : {2.0f, 6.0f, 9.0f}) {
            const PlateState s = Plate({"small", edge, 10, 0.3f, 1e-3f, 100, p});
            const ExactEccentricSolution solution(s);
            const double ro = s.ro, P = s.q * kPi * ro * ro;
            const auto reference = [&](double x, double y) {
                return -PointLoadDeflection(edge, P, s.a, s.p, s.nu, D(s), x, y);
            };
            const double scale = std::abs(solution.LargestDeflection().Defl);
            for (double r : {0.0, 1.5, 4.0, 7.0, 9.5}) {
                for (double phi : {0.0, 0.5, 1.6, 3.0, -2.2}) {
                    const double x = r * std::cos(phi), y = r * std::sin(phi);
                    if (std::hypot(x - p, y) < 0.5) continue;
                    EXPECT_NEAR(solution.At(x, y).Defl, reference(x, y), 1e-6 * scale)
                        << EdgeName(edge) << " p " << p << " at (" << x << ", " << y << ")";
                }
            }
        }
    }
}

// Closed forms: alpha = 1 (nu = 1) L = -ln(1 - w) / w; alpha = 1/2 (nu = 0) L = 2 artanh(sqrt w) / sqrt w.
// Their derivatives by Cauchy's integral on a circle about omega, clear of 0 and 1.
Complex ClosedFormL(double alpha, Complex omega) {
    if (alpha == 1) return -std::log(1.0 - omega) / omega;
    const Complex root = std::sqrt(omega);
    return 2.0 * std::atanh(root) / root;
}
Complex CauchyDerivative(double alpha, Complex omega, int order) {
    const double radius = 0.4 * std::min(std::abs(omega), std::abs(1.0 - omega));
    constexpr int kNodes = 64;
    Complex sum = 0;
    for (int k = 0; k < kNodes; ++k) {
        const Complex unit = std::polar(1.0, 2 * kPi * k / kNodes);
        sum += ClosedFormL(alpha, omega + radius * unit) / std::pow(unit, order);
    }
    return sum / static_cast<double>(kNodes) * (order == 2 ? 2.0 : 1.0) / std::pow(radius, order);
}

TEST(ExactLerchFunction, MatchesTheClosedFormsOnBothSidesOfTheSwitch) {
    const std::vector<Complex> omegas = {std::polar(0.2, 0.3),  std::polar(0.45, 2.0), std::polar(0.49, -3.1),
                                         std::polar(0.3, kPi),  std::polar(0.51, 0.0), std::polar(0.55, 1.2),
                                         std::polar(0.8, -0.4), std::polar(0.7, kPi),  Complex(-0.75, -0.0),
                                         Complex(-0.75, 1e-9),  std::polar(0.95, 2.9), std::polar(0.99, 0.0),
                                         std::polar(0.99, 0.05)};
    for (double alpha : {0.5, 1.0}) {
        const LerchFunction L(alpha);
        for (const Complex omega : omegas) {
            const LValues v = L(omega);
            const Complex value = ClosedFormL(alpha, omega), first = CauchyDerivative(alpha, omega, 1),
                          second = CauchyDerivative(alpha, omega, 2);
            EXPECT_LE(std::abs(v.L - value), 1e-14 * std::abs(value)) << "alpha " << alpha << " omega " << omega;
            EXPECT_LE(std::abs(v.dL - first), 1e-12 * std::abs(first)) << "alpha " << alpha << " omega " << omega;
            EXPECT_LE(std::abs(v.d2L - second), 1e-11 * std::abs(second)) << "alpha " << alpha << " omega " << omega;
        }
    }
}

TEST(ExactLerchFunction, SeriesAndExpansionAgreeWhereTheySwitch) {
    for (double nu : {0.05, 0.3, 0.499, 0.95}) {
        const LerchFunction L((1 + nu) / 2);
        for (double angle : {0.0, 0.8, 1.7, 2.6, 3.14159}) {
            const Complex omega = std::polar(0.5, angle);
            const LValues series = L.Series(omega), expansion = L.NearOne(omega);
            EXPECT_LE(std::abs(series.L - expansion.L), 1e-14 * std::abs(series.L)) << "nu " << nu << " at " << angle;
            EXPECT_LE(std::abs(series.dL - expansion.dL), 1e-14 * std::abs(series.dL))
                << "nu " << nu << " at " << angle;
            EXPECT_LE(std::abs(series.d2L - expansion.d2L), 1e-13 * std::abs(series.d2L))
                << "nu " << nu << " at " << angle;
        }
    }
}

// An independent Kirchhoff finite-element solve (a = 10, t = 0.25, E = 30e6, nu = 0.3, q = 100, ro = 0.5),
// deflections as magnitudes. It confirms the deflections to 0.01 %, the load-point moments to 0.03 % and
// the edge moment to 0.15 %; each also to half a unit in the last digit printed.
struct FiniteElementCase {
    const char* name;
    EdgeCode edge;
    float p;
    const char *loadDefl, *largestDefl, *Mr, *Mt, *edgeMr;
};
void PrintTo(const FiniteElementCase& c, std::ostream* os) { *os << c.name; }

::testing::AssertionResult Agrees(const char* expr, const char*, const char*, double actual, const char* shown,
                                  double relative) {
    const std::string text = shown;
    const auto dot = text.find('.'), e = text.find('e');
    const int exponent = e == std::string::npos ? 0 : std::stoi(text.substr(e + 1));
    const int decimals = static_cast<int>((e == std::string::npos ? text.size() : e) - dot - 1);
    const double value = std::stod(text),
                 tolerance = relative * std::abs(value) + 0.5 * std::pow(10.0, exponent - decimals);
    if (std::abs(actual - value) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << expr << " = " << actual << " is not " << shown << " within " << tolerance;
}

class FiniteElement : public ::testing::TestWithParam<FiniteElementCase> {};

TEST_P(FiniteElement, AgreesWithTheExactValues) {
    const FiniteElementCase fe = GetParam();
    const ExactMeshResults m = SolveExactMesh(Plate({fe.name, fe.edge, 10, 0.3f, 0.5f, 100, fe.p}));
    ASSERT_TRUE(m.available);
    EXPECT_PRED_FORMAT3(Agrees, -m.loadPoint.Defl, fe.loadDefl, 1e-4);
    EXPECT_PRED_FORMAT3(Agrees, -m.largestDeflection.Defl, fe.largestDefl, 1e-4);
    EXPECT_PRED_FORMAT3(Agrees, m.loadPoint.Mr, fe.Mr, 3e-4);
    EXPECT_PRED_FORMAT3(Agrees, m.loadPoint.Mt, fe.Mt, 3e-4);
    EXPECT_PRED_FORMAT3(Agrees, m.edgePoint.Mr, fe.edgeMr, 1.5e-3);
}
INSTANTIATE_TEST_SUITE_P(
    Plates, FiniteElement,
    ::testing::Values(
        FiniteElementCase{"fixed_p5", FIXED, 5, "2.01709e-03", "2.12872e-03", "21.0016", "21.0031", "-13.9956"},
        FiniteElementCase{"fixed_p8", FIXED, 8, "4.4982e-04", "5.6399e-04", "13.5006", "13.5285", "-19.840"},
        FiniteElementCase{"simple_p2", SIMPLE, 2, "8.64151e-03", "8.71436e-03", "30.2765", "30.1937", "0"},
        FiniteElementCase{"simple_p8", SIMPLE, 8, "1.82034e-03", "2.70736e-03", "22.4490", "20.7333", "0"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ReachCase {
    const char* name;
    float ro, p;
    bool available;
};
void PrintTo(const ReachCase& c, std::ostream* os) { *os << c.name; }
class Reach : public ::testing::TestWithParam<ReachCase> {};

// The input allows p + ro/2 <= a; the formulas need the whole circle on the plate.
TEST_P(Reach, TheSolutionStopsWhereTheCircleCrossesTheEdge) {
    const ReachCase rc = GetParam();
    const PlateState s = Plate({rc.name, SIMPLE, 10, 0.3f, rc.ro, 100, rc.p});
    const ExactMeshResults m = SolveExactMesh(s);
    EXPECT_EQ(m.available, rc.available);
    EXPECT_EQ(ExactFieldAt(s, 1, 1).has_value(), rc.available);
    if (rc.available) {
        EXPECT_EQ(m.reason, "");
        EXPECT_LT(m.loadPoint.Defl, 0);
    } else {
        EXPECT_EQ(m.reason, "the loaded circle crosses the edge");
        EXPECT_EQ(m.loadPoint.Defl, 0);
        EXPECT_EQ(m.largestMoment.M, 0);
        for (const ExactMeshPoint& pt : m.points) EXPECT_EQ(pt.Defl, 0);
    }
}
INSTANTIATE_TEST_SUITE_P(Circles, Reach,
                         ::testing::Values(ReachCase{"inside", 0.5f, 9, true}, ReachCase{"touching", 0.5f, 9.5f, true},
                                           // 9.6f + 0.4f is 10 + 4e-7, which is 10 as stored
                                           ReachCase{"touching_as_typed", 0.4f, 9.6f, true},
                                           ReachCase{"one_float_step_over", 0.5f, std::nextafter(9.5f, 10.0f), false},
                                           ReachCase{"crossing", 0.5f, 9.7f, false},
                                           ReachCase{"as_far_as_the_input_allows", 0.5f, 9.75f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The exact values sit on the classical mesh's points, in its order; the summary figures belong to the
// same field; an upward load turns every sign and exchanges the places of the two moment extremes.
TEST(ExactMesh, SitsOnTheClassicalMeshAndTurnsWithTheLoad) {
    for (EdgeCode edge : {FIXED, SIMPLE}) {
        const PlateState down = Plate({"down", edge, 10, 0.3f, 0.5f, 100, 5.5f});
        const PlateState up = Plate({"up", edge, 10, 0.3f, 0.5f, -100, 5.5f});
        const ExactMeshResults m = SolveExactMesh(down), flipped = SolveExactMesh(up);
        const MeshResults classical = SolveMesh(down);
        const ExactEccentricSolution solution(down);
        const double scale = std::abs(m.largestDeflection.Defl),
                     moments = std::max(m.largestMoment.M, -m.smallestMoment.M);
        for (int k = 0; k < kMeshPoints; ++k) {
            const MeshPoint& at = classical.mesh.Mesh[k];
            const ExactField f = solution.At(at.Xn * down.a / 1000, at.Yn * down.a / 1000);
            const ExactMeshPoint& pt = m.points[k];
            EXPECT_NEAR(pt.Defl, f.Defl, 1e-12 * scale) << EdgeName(edge) << " point " << k;
            EXPECT_NEAR(pt.Mr, f.Mr, 1e-12 * moments) << EdgeName(edge) << " point " << k;
            EXPECT_NEAR(pt.Mt, f.Mt, 1e-12 * moments) << EdgeName(edge) << " point " << k;
            EXPECT_NEAR(pt.Mrt, f.Mrt, 1e-12 * moments) << EdgeName(edge) << " point " << k;
            EXPECT_LE(std::abs(pt.Defl), scale);
            const double mean = (pt.Mr + pt.Mt) / 2, radius = std::hypot((pt.Mr - pt.Mt) / 2, pt.Mrt);
            EXPECT_LE(mean + radius, m.largestMoment.M);
            EXPECT_GE(mean - radius, m.smallestMoment.M);
            EXPECT_DOUBLE_EQ(flipped.points[k].Defl, -pt.Defl);
            EXPECT_DOUBLE_EQ(flipped.points[k].Mrt, -pt.Mrt);
        }
        EXPECT_EQ(m.points[0].Defl, m.loadPoint.Defl);
        EXPECT_EQ(m.points[kNearEdgePoint].Mr, m.edgePoint.Mr);
        EXPECT_EQ(m.edgePoint.X, down.a);
        EXPECT_EQ(m.loadPoint.X, down.p);
        EXPECT_DOUBLE_EQ(flipped.largestDeflection.Defl, -m.largestDeflection.Defl);
        EXPECT_DOUBLE_EQ(flipped.largestMoment.M, -m.smallestMoment.M);
        EXPECT_DOUBLE_EQ(flipped.smallestMoment.M, -m.largestMoment.M);
        EXPECT_EQ(flipped.largestMoment.X, m.smallestMoment.X);
        EXPECT_EQ(flipped.smallestMoment.X, m.largestMoment.X);
        EXPECT_EQ(flipped.smallestMoment.Y, m.largestMoment.Y);
    }
}

}  // namespace
}  // namespace orbex
