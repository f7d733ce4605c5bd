// Free vibration: the exact roots against a second solution that shares only the plate (Chebyshev
// collocation of the radial equation, a dense generalised eigenproblem), the shapes against the energy
// (Rayleigh quotient, orthogonality), the limits, a value derived by hand, and the refusals.
#include "engine/modes/plate_modes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <Eigen/Dense>
#include <boost/math/quadrature/gauss_kronrod.hpp>
#include <boost/math/special_functions/bessel.hpp>
#include <boost/math/tools/toms748_solve.hpp>

#include "testing/test_plates.h"

namespace orbex {
namespace {

// Every edge pair an annular plate has (at least one edge holds w), and the two solid plates.
struct EdgePair {
    EdgeCode inner, outer;
};
constexpr EdgePair kAnnularPairs[] = {{FREE, SIMPLE},   {GUIDED, SIMPLE}, {SIMPLE, SIMPLE}, {FIXED, SIMPLE},
                                      {FREE, FIXED},    {GUIDED, FIXED},  {SIMPLE, FIXED},  {FIXED, FIXED},
                                      {SIMPLE, GUIDED}, {FIXED, GUIDED},  {SIMPLE, FREE},   {FIXED, FREE}};
constexpr EdgeCode kSolidEdges[] = {SIMPLE, FIXED};

const char* EdgeName(EdgeCode e) {
    switch (e) {
        case SIMPLE: return "simple";
        case FIXED: return "fixed";
        case GUIDED: return "guided";
        case FREE: return "free";
    }
    return "?";
}

// A steel-like plate in inch-pound units: a = 10 in, t = 0.25 in, E = 30e6 psi, 0.283 lb/in^3.
ModalPlate Plate(double bOverA, EdgeCode inner, EdgeCode outer, double nu = 0.3) {
    return {.a = 10,
            .b = 10 * bOverA,
            .t = 0.25,
            .E = 30e6,
            .nu = nu,
            .inner = inner,
            .outer = outer,
            .massPerArea = 0.283 * 0.25 / 386.0886};
}

std::string Describe(const ModalPlate& p) {
    return p.b == 0 ? std::string("solid, ") + EdgeName(p.outer)
                    : "b/a " + std::to_string(p.b / p.a) + ", " + EdgeName(p.inner) + " inside, " + EdgeName(p.outer) +
                          " outside";
}

// ---- The second solution: del^4 R = lambda^4 R collocated at Chebyshev points ----------------------
//
// With del^2 = d2/drho2 + (1/rho) d/drho - n^2 / rho^2 (rho = r / a), the pair
//   del^2 R = L,  del^2 L = lambda^4 R
// on the points of a Chebyshev grid, and the edge conditions from Mr ~ R'' + nu (R'/rho - n^2 R/rho^2)
// = L - (1 - nu)(R'/rho - n^2 R/rho^2) and Vr ~ (del^2 R)' - (1 - nu) n^2 / rho^2 (R' - R / rho)
// = L' - (1 - nu) n^2 / rho^2 (R' - R / rho), so that no row needs more than a second derivative. At each
// edge the rows of both equations give way to its two conditions (zero rows of B): A u = lambda^4 B u.

Eigen::MatrixXd ChebyshevD(int N, Eigen::VectorXd& x) {
    x.resize(N + 1);
    for (int j = 0; j <= N; ++j) x[j] = std::cos(std::numbers::pi * j / N);
    Eigen::MatrixXd D = Eigen::MatrixXd::Zero(N + 1, N + 1);
    for (int i = 0; i <= N; ++i) {
        for (int j = 0; j <= N; ++j) {
            if (i == j) continue;
            const double ci = (i == 0 || i == N) ? 2 : 1, cj = (j == 0 || j == N) ? 2 : 1;
            D(i, j) = ci / cj * ((i + j) % 2 ? -1 : 1) / (x[i] - x[j]);
        }
        D(i, i) = -D.row(i).sum();
    }
    return D;
}

// The roots lambda^2 of order n, ascending, of the collocated problem (only the lowest are accurate).
std::vector<double> CollocatedRoots(const ModalPlate& p, int n, int N) {
    const bool solid = p.b == 0;
    Eigen::VectorXd x;
    const Eigen::MatrixXd D = ChebyshevD(N, x);
    const double beta = p.b / p.a, nu = p.nu, n2 = static_cast<double>(n) * n;
    // Annular: rho = beta + (1 - beta)(x + 1) / 2. Solid: rho = x on -1..1 with R and L of parity
    // (-1)^n, N odd, kept at the points x > 0 with the columns of their mirror points folded in.
    Eigen::MatrixXd D1, D2;
    int m = N + 1;
    Eigen::VectorXd rho;
    if (solid) {
        m = (N + 1) / 2;
        rho = x.head(m);
        const double parity = n % 2 ? -1 : 1;
        const auto fold = [&](const Eigen::MatrixXd& full) {
            Eigen::MatrixXd out(m, m);
            for (int j = 0; j < m; ++j) out.col(j) = full.col(j).head(m) + parity * full.col(N - j).head(m);
            return out;
        };
        D1 = fold(D);
        D2 = fold(D * D);
    } else {
        rho = (beta + (1 - beta) * (x.array() + 1) / 2).matrix();
        D1 = 2 / (1 - beta) * D;
        D2 = D1 * D1;
    }
    const Eigen::MatrixXd I = Eigen::MatrixXd::Identity(m, m);
    const Eigen::VectorXd inv = rho.cwiseInverse();
    const Eigen::MatrixXd lap =
        D2 + inv.asDiagonal() * D1 - Eigen::MatrixXd((n2 * inv.array().square()).matrix().asDiagonal());
    // Unknowns R then L; rows: del^2 R - L = 0, then del^2 L = lambda^4 R.
    Eigen::MatrixXd A = Eigen::MatrixXd::Zero(2 * m, 2 * m), B = Eigen::MatrixXd::Zero(2 * m, 2 * m);
    A.topLeftCorner(m, m) = lap;
    A.topRightCorner(m, m) = -I;
    A.bottomRightCorner(m, m) = lap;
    B.bottomLeftCorner(m, m) = I;
    const auto conditionRow = [&](EdgeCode edge, int which, int i) -> Eigen::RowVectorXd {
        const double r = rho[i];
        Eigen::RowVectorXd w = Eigen::RowVectorXd::Zero(2 * m), s = w, M = w, V = w;
        w[i] = 1;
        s.head(m) = D1.row(i);
        M.head(m) = -(1 - nu) * (D1.row(i) / r);
        M[i] += (1 - nu) * n2 / (r * r);
        M[m + i] = 1;
        V.head(m) = -(1 - nu) * n2 / (r * r) * D1.row(i);
        V[i] += (1 - nu) * n2 / (r * r * r);
        V.tail(m) = D1.row(i);
        // A spring: Mr = k dw/dr outside and -k dw/dr inside, in the signs of Mr above M = -Mr a^2 / D.
        const std::optional<double>& k = i == 0 ? p.kOuter : p.kInner;
        const double D = p.E * p.t * p.t * p.t / (12 * (1 - nu * nu));
        switch (edge) {
            case SIMPLE:
                if (which == 1 && k) return M + (i == 0 ? 1 : -1) * *k * p.a / D * s;
                return which == 0 ? w : M;
            case FIXED: return which == 0 ? w : s;
            case GUIDED: return which == 0 ? s : V;
            case FREE: return which == 0 ? M : V;
        }
        return w;
    };
    // Point 0 is rho = 1; the last is rho = beta.
    const auto impose = [&](EdgeCode edge, int at) {
        for (const int which : {0, 1}) {
            A.row(which * m + at) = conditionRow(edge, which, at);
            B.row(which * m + at).setZero();
        }
    };
    impose(p.outer, 0);
    if (!solid) impose(p.inner, m - 1);
    // Rows to a like size (a left scaling, which the roots do not see), for the accuracy of the QZ steps.
    for (int i = 0; i < 2 * m; ++i) {
        const double size = A.row(i).cwiseAbs().maxCoeff();
        A.row(i) /= size;
        B.row(i) /= size;
    }
    const Eigen::GeneralizedEigenSolver<Eigen::MatrixXd> solver(A, B, false);
    std::vector<double> roots;
    for (int i = 0; i < 2 * m; ++i) {
        const std::complex<double> mu = solver.alphas()[i] / solver.betas()[i];
        if (!std::isfinite(mu.real()) || mu.real() <= 0 || std::fabs(mu.imag()) > 1e-6 * mu.real()) continue;
        roots.push_back(std::sqrt(mu.real()));
    }
    std::sort(roots.begin(), roots.end());
    return roots;
}

// Enough points that the lowest roots are converged to 1e-10 or so, and not so many that rounding takes
// over; a small hole needs more for the steep solutions near it.
std::vector<double> Collocated(const ModalPlate& p, int n) {
    return CollocatedRoots(p, n, p.b == 0 ? 41 : p.b < 0.25 * p.a ? 64 : 36);
}

std::vector<ModalPlate> EveryEdgePair(double bOverA) {
    std::vector<ModalPlate> plates;
    for (const EdgePair e : kAnnularPairs) plates.push_back(Plate(bOverA, e.inner, e.outer));
    for (const EdgeCode e : kSolidEdges) plates.push_back(Plate(0, FREE, e));
    return plates;
}

// ---- The exact roots against the collocation -------------------------------------------------------

void ExpectRootsAgree(const ModalPlate& p, int n, int roots, double tolerance) {
    const std::vector<double> numerical = Collocated(p, n);
    ASSERT_GT(numerical.size(), static_cast<std::size_t>(roots)) << Describe(p);
    // A bound between two collocated roots: the count below it must be the same in all three.
    const double bound = 0.5 * (numerical[roots - 1] + numerical[roots]);
    const std::vector<double> exact = OrderRoots(p, n, bound);
    EXPECT_EQ(CountRootsBelow(p, n, bound), roots) << Describe(p) << ", n = " << n;
    ASSERT_EQ(exact.size(), static_cast<std::size_t>(roots)) << Describe(p) << ", n = " << n;
    for (int s = 0; s < roots; ++s)
        EXPECT_NEAR(exact[s] / numerical[s], 1, tolerance) << Describe(p) << ", n = " << n << ", s = " << s;
}

TEST(Modes, ExactRootsAgreeWithTheCollocationForEveryEdgePair) {
    for (const double bOverA : {0.3, 0.7})
        for (const ModalPlate& p : EveryEdgePair(bOverA)) {
            if (bOverA != 0.3 && p.b == 0) continue;
            for (const int n : {0, 1, 2, 5}) ExpectRootsAgree(p, n, 3, 1e-8);
        }
}

// A rotational spring on a simply supported edge: the roots against the collocation with the spring's own
// condition, and between the simple and the fixed edge's, rising with k, reaching each at k = 0 and infinity.
ModalPlate Sprung(ModalPlate p, double innerFactor, double outerFactor) {
    const double k0 = p.E * p.t * p.t * p.t / (12 * (1 - p.nu * p.nu)) * (1 + p.nu) / p.a;
    if (innerFactor >= 0) p.kInner = innerFactor * k0;
    if (outerFactor >= 0) p.kOuter = outerFactor * k0;
    return p;
}

TEST(Modes, RotationalSpringsAgreeWithTheCollocation) {
    const ModalPlate plates[] = {Sprung(Plate(0, FREE, SIMPLE), -1, 0.3), Sprung(Plate(0.3, FREE, SIMPLE), -1, 3),
                                 Sprung(Plate(0.3, SIMPLE, FIXED), 0.5, -1), Sprung(Plate(0.5, SIMPLE, SIMPLE), 2, 0.1),
                                 Sprung(Plate(0.3, SIMPLE, FREE), 10, -1)};
    for (const ModalPlate& p : plates)
        for (const int n : {0, 1, 2, 5}) ExpectRootsAgree(p, n, 3, 1e-8);
}

TEST(Modes, RotationalSpringLiesBetweenTheSimpleAndTheFixedEdge) {
    const double inf = std::numeric_limits<double>::infinity();
    for (const auto& [inner, outer, springInner] :
         {std::tuple{FREE, SIMPLE, false}, std::tuple{SIMPLE, FIXED, true}, std::tuple{SIMPLE, SIMPLE, false}}) {
        for (const double b : {0.0, 0.4}) {
            if (b == 0 && inner != FREE) continue;
            const ModalPlate base = Plate(b, inner, outer);
            const auto sprung = [&](double factor) {
                return springInner ? Sprung(base, factor, -1) : Sprung(base, -1, factor);
            };
            ModalPlate fixed = base;
            (springInner ? fixed.inner : fixed.outer) = FIXED;
            for (const int n : {0, 1, 3}) {
                double bound = 100;  // three roots of the fixed edge below it, and so of the others
                while (OrderRoots(fixed, n, bound).size() < 3) bound *= 2;
                const auto roots = [&](const ModalPlate& p) {
                    std::vector<double> r = OrderRoots(p, n, bound);
                    r.resize(3);
                    return r;
                };
                const std::vector<double> simple = roots(base), held = roots(fixed);
                const std::vector<double> zero = roots(sprung(0)), infinite = roots(sprung(inf));
                std::vector<double> last = simple;
                for (int s = 0; s < 3; ++s) {
                    EXPECT_NEAR(zero[s], simple[s], 1e-12 * simple[s]) << Describe(base) << ", n = " << n;
                    EXPECT_NEAR(infinite[s], held[s], 1e-12 * held[s]) << Describe(base) << ", n = " << n;
                }
                for (const double factor : {0.01, 0.3, 1.0, 3.0, 100.0}) {
                    const std::vector<double> now = roots(sprung(factor));
                    for (int s = 0; s < 3; ++s) {
                        EXPECT_GT(now[s], last[s]) << Describe(base) << ", n = " << n << ", k/k0 = " << factor;
                        EXPECT_LT(now[s], held[s]) << Describe(base) << ", n = " << n << ", k/k0 = " << factor;
                    }
                    last = now;
                }
            }
        }
    }
    // Refused on an edge that cannot take a spring; solved on one that can.
    ModalPlate wrong = Plate(0.4, FIXED, SIMPLE);
    wrong.kInner = 1e5;
    EXPECT_NE(SolveModes(wrong).reason.find("simply supported"), std::string::npos);
    EXPECT_TRUE(SolveModes(Sprung(Plate(0.4, FREE, SIMPLE), -1, 1)).available);
}

// The longer run: b/a from 0.05 to 0.95, three Poisson's ratios, orders 0 to 8 (about 10 s optimised).
TEST(Modes, SweepOfRatiosAndPoissonsRatios) {
    if (!std::getenv("ORBEX_MODES_SWEEP")) GTEST_SKIP() << "set ORBEX_MODES_SWEEP to run the sweep";
    for (const double nu : {0.1, 0.3, 0.45}) {
        for (int k = 1; k <= 19; ++k)
            for (const EdgePair e : kAnnularPairs)
                for (int n = 0; n <= 8; ++n) ExpectRootsAgree(Plate(0.05 * k, e.inner, e.outer, nu), n, 3, 1e-8);
        for (const EdgeCode e : kSolidEdges)
            for (int n = 0; n <= 8; ++n) ExpectRootsAgree(Plate(0, FREE, e, nu), n, 3, 1e-8);
    }
}

// No mode is missed: the first modes SolveModes gives are the lowest of all the collocated roots of the
// orders, taken up until three orders in a row have none below the last mode. Thin annuli have their
// lowest modes in close pairs of neighbouring orders (n and n + 1 nearly alike), and a first dozen that
// needs n up to 11.
TEST(Modes, FirstModesAreTheLowestRootsOfAllOrders) {
    for (const ModalPlate& p : {Plate(0.9, FREE, FIXED), Plate(0.95, FIXED, FREE), Plate(0.8, SIMPLE, SIMPLE),
                                Plate(0.3, FREE, SIMPLE), Plate(0, FREE, FIXED)}) {
        const ModesResult result = SolveModes(p, 12);
        ASSERT_TRUE(result.available) << result.reason;
        ASSERT_EQ(result.modes.size(), 12u);
        const double top = result.modes.back().lambda2 * (1 + 1e-6);
        std::vector<std::tuple<double, int, int>> collocated;  // lambda2, n, s
        for (int n = 0, empty = 0; empty < 3; ++n) {
            const std::vector<double> roots = Collocated(p, n);
            int s = 0;
            for (; s < static_cast<int>(roots.size()) && roots[s] <= top; ++s) collocated.emplace_back(roots[s], n, s);
            empty = s == 0 ? empty + 1 : 0;
        }
        std::sort(collocated.begin(), collocated.end());
        ASSERT_EQ(collocated.size(), 12u) << Describe(p);
        for (std::size_t i = 0; i < 12; ++i) {
            const PlateMode& mode = result.modes[i];
            const auto [lambda2, n, s] = collocated[i];
            EXPECT_EQ(mode.n, n) << Describe(p) << ", mode " << i;
            EXPECT_EQ(mode.s, s) << Describe(p) << ", mode " << i;
            EXPECT_NEAR(mode.lambda2 / lambda2, 1, 1e-8) << Describe(p) << ", mode " << i;
            EXPECT_EQ(mode.multiplicity, n == 0 ? 1 : 2);
            if (i > 0) {
                EXPECT_LE(result.modes[i - 1].lambda2, mode.lambda2);
            }
        }
        if (p.b == 0.9 * p.a) {
            EXPECT_EQ(result.modes.back().n, 11);
            EXPECT_GE(result.highestOrder, 11);
        }
    }
}

// Roots that share a cell of the scan have no change of sign between them: the count sees them, and the
// cell is halved until each stands alone: one or two cells over four or five roots.
TEST(Modes, RootsSharingACellOfTheScanAreSeparated) {
    struct Case {
        ModalPlate plate;
        int n;
        double bound;
    };
    for (const Case& c : {Case{Plate(0, FREE, FIXED), 0, 200}, Case{Plate(0, FREE, SIMPLE), 3, 400},
                          Case{Plate(0.9, FREE, FIXED), 2, 9000}, Case{Plate(0.5, SIMPLE, FREE), 1, 800}}) {
        const std::vector<double> scanned = OrderRoots(c.plate, c.n, c.bound);
        ASSERT_GE(scanned.size(), 3u) << Describe(c.plate);
        ASSERT_EQ(static_cast<int>(scanned.size()), CountRootsBelow(c.plate, c.n, c.bound)) << Describe(c.plate);
        for (const int cells : {1, 2}) {
            const std::vector<double> coarse = OrderRoots(c.plate, c.n, c.bound, cells);
            ASSERT_EQ(coarse.size(), scanned.size()) << Describe(c.plate) << ", " << cells << " cells";
            for (std::size_t s = 0; s < scanned.size(); ++s)
                EXPECT_NEAR(coarse[s] / scanned[s], 1, 1e-13) << Describe(c.plate) << ", s = " << s;
        }
    }
}

// ---- The shapes against the energy -----------------------------------------------------------------

double Integral(const ModalPlate& p, const std::function<double(double)>& f) {
    return boost::math::quadrature::gauss_kronrod<double, 61>::integrate(f, p.b, p.a, 12, 1e-14);
}

// The strain energy of w = R cos(n phi) over the kinetic one, per radian alike:
//   omega^2 = D / m * int [(del^2 R)^2 - 2 (1 - nu)(R'' k - n^2 (R'/r - R/r^2)^2)] r dr / int R^2 r dr,
// k = R'/r - n^2 R / r^2 the hoop curvature. The exact shape makes it stationary at its own omega^2, and
// only if it satisfies the free and guided edges' natural conditions as this energy has them.
double RayleighQuotient(const ModalPlate& p, const PlateMode& mode) {
    const double nu = p.nu, n2 = static_cast<double>(mode.n) * mode.n;
    const double energy = Integral(p, [&](double r) {
        const auto [R, R1, R2] = ModeShapeDerivativesAt(p, mode, r);
        const double hoop = R1 / r - n2 * R / (r * r), twist = R1 / r - R / (r * r);
        const double lap = R2 + hoop;
        return (lap * lap - 2 * (1 - nu) * (R2 * hoop - n2 * twist * twist)) * r;
    });
    const double kinetic = Integral(p, [&](double r) {
        const double R = ModeShapeAt(p, mode, r);
        return R * R * r;
    });
    const double D = p.E * p.t * p.t * p.t / (12 * (1 - nu * nu));
    return D / p.massPerArea * energy / kinetic;
}

TEST(Modes, RayleighQuotientOfEachShapeIsItsFrequencyAndShapesAreOrthogonal) {
    for (const ModalPlate& p : EveryEdgePair(0.4)) {
        const ModesResult result = SolveModes(p, 10);
        ASSERT_TRUE(result.available) << result.reason;
        for (const PlateMode& mode : result.modes) {
            EXPECT_NEAR(RayleighQuotient(p, mode) / (mode.omega * mode.omega), 1, 1e-8)
                << Describe(p) << ", n = " << mode.n << ", s = " << mode.s;
            for (const PlateMode& other : result.modes) {
                if (other.n != mode.n || other.s <= mode.s) continue;
                const auto dot = [&](const PlateMode& u, const PlateMode& v) {
                    return Integral(p, [&](double r) { return ModeShapeAt(p, u, r) * ModeShapeAt(p, v, r) * r; });
                };
                EXPECT_NEAR(dot(mode, other) / std::sqrt(dot(mode, mode) * dot(other, other)), 0, 1e-9)
                    << Describe(p) << ", n = " << mode.n << ", s = " << mode.s << " and " << other.s;
            }
        }
    }
}

// Each shape is 1 at its largest, and 0 at each nodal circle, which lies inside the plate; the fixed solid
// plate's mode s has s nodal circles (its radial shape changes sign s times).
TEST(Modes, ShapesAreNormalisedAndVanishOnTheirNodalCircles) {
    for (const ModalPlate& p : {Plate(0, FREE, FIXED), Plate(0.3, FREE, SIMPLE), Plate(0.6, FIXED, FREE)}) {
        const ModesResult result = SolveModes(p, 12);
        ASSERT_TRUE(result.available);
        for (const PlateMode& mode : result.modes) {
            double largest = 0, atLargest = 0;
            for (int k = 0; k <= 4000; ++k) {
                const double v = ModeShapeAt(p, mode, p.b + (p.a - p.b) * k / 4000);
                if (std::fabs(v) > std::fabs(largest)) largest = v, atLargest = v;
            }
            EXPECT_NEAR(atLargest, 1, 1e-6) << Describe(p) << ", n = " << mode.n << ", s = " << mode.s;
            EXPECT_LE(std::fabs(largest), 1 + 1e-12);
            for (const double r : mode.nodalRadii) {
                EXPECT_GT(r, p.b);
                EXPECT_LT(r, p.a);
                EXPECT_NEAR(ModeShapeAt(p, mode, r), 0, 1e-12) << Describe(p) << ", n = " << mode.n;
            }
            if (p.b == 0) {
                EXPECT_EQ(mode.nodalRadii.size(), static_cast<std::size_t>(mode.s));
            }
        }
    }
}

// ---- A value by hand, the limits -------------------------------------------------------------------

// The fixed solid plate, n = 0: R = A J0(lambda rho) + C I0(lambda rho), regular at the centre. At the edge
// R = 0 and R' = 0, with J0' = -J1 and I0' = I1:
//   A J0 + C I0 = 0,  -A J1 + C I1 = 0,
// which has a solution other than 0 when J0 I1 + I0 J1 = 0. Its lowest root is lambda = 3.19622, so
// lambda^2 = 10.2158.
TEST(Modes, FixedSolidPlateLowestModeByHand) {
    namespace bm = boost::math;
    const auto characteristic = [](double x) {
        return bm::cyl_bessel_j(0, x) * bm::cyl_bessel_i(1, x) + bm::cyl_bessel_i(0, x) * bm::cyl_bessel_j(1, x);
    };
    std::uintmax_t iterations = 100;
    const auto [lo, hi] = boost::math::tools::toms748_solve(characteristic, 3.0, 3.4,
                                                            boost::math::tools::eps_tolerance<double>(), iterations);
    const double byHand = 0.25 * (lo + hi) * (lo + hi);
    EXPECT_NEAR(byHand, 10.2158, 0.00005);

    const ModesResult result = SolveModes(Plate(0, FREE, FIXED), 1);
    ASSERT_TRUE(result.available);
    ASSERT_EQ(result.modes.size(), 1u);
    EXPECT_EQ(result.modes[0].n, 0);
    EXPECT_EQ(result.modes[0].s, 0);
    EXPECT_NEAR(result.modes[0].lambda2, 10.2158, 0.00005);
    EXPECT_NEAR(result.modes[0].lambda2 / byHand, 1, 1e-13);
    // The same plate as the input window describes it: a solid plate's b and inner edge are not read.
    const ModesResult described = SolveModes(ModalPlateOf(testing::Described({.type = SOLID, .outer = FIXED}), 0), 1);
    ASSERT_TRUE(described.available) << described.reason;
    EXPECT_NEAR(described.modes[0].lambda2 / byHand, 1, 1e-13);
}

// A free hole that shrinks leaves the solid plate: its perturbation of the lowest modes dies away with b/a.
TEST(Modes, FreeInnerEdgeTendsToTheSolidPlate) {
    for (const EdgeCode outer : kSolidEdges) {
        const ModesResult solid = SolveModes(Plate(0, FREE, outer), 6);
        ASSERT_TRUE(solid.available);
        double previous = 1;
        for (const double bOverA : {1e-2, 1e-3, 1e-4, 1e-5}) {
            const ModesResult annular = SolveModes(Plate(bOverA, FREE, outer), 6);
            ASSERT_TRUE(annular.available) << annular.reason;
            double largest = 0;
            for (std::size_t i = 0; i < 6; ++i) {
                EXPECT_EQ(annular.modes[i].n, solid.modes[i].n);
                EXPECT_EQ(annular.modes[i].s, solid.modes[i].s);
                largest = std::max(largest, std::fabs(annular.modes[i].lambda2 / solid.modes[i].lambda2 - 1));
            }
            EXPECT_LT(largest, previous / 5) << "b/a " << bOverA;
            previous = largest;
        }
        EXPECT_LT(previous, 1e-6);
    }
}

// omega = lambda^2 / a^2 sqrt(D / m) with D ~ E t^3 and m = rho t: the frequencies go as t / a^2 and as
// sqrt(E / rho), and lambda^2 (a function of b/a, nu and the edges only) stays.
TEST(Modes, FrequenciesScaleWithThicknessRadiusAndMaterial) {
    const ModalPlate p = Plate(0.4, SIMPLE, FIXED);
    ModalPlate q = p;
    q.a *= 3;
    q.b *= 3;
    q.t *= 2;
    q.E *= 5;
    q.massPerArea *= 7 * 2;  // density 7 times, thickness twice
    const ModesResult one = SolveModes(p, 8), other = SolveModes(q, 8);
    ASSERT_TRUE(one.available && other.available);
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_NEAR(other.modes[i].lambda2 / one.modes[i].lambda2, 1, 1e-13);
        EXPECT_NEAR(other.modes[i].hz / one.modes[i].hz, 2.0 / 9 * std::sqrt(5.0 / 7), 1e-12);
        EXPECT_NEAR(one.modes[i].omega / one.modes[i].hz, 2 * std::numbers::pi, 1e-12);
        EXPECT_NEAR(other.modes[i].nodalRadii.size(), one.modes[i].nodalRadii.size(), 0);
    }
}

// ---- What is refused -------------------------------------------------------------------------------

TEST(Modes, WithoutAMassOnlyTheFrequencyParameters) {
    ModalPlate p = Plate(0.5, FREE, FIXED);
    const ModesResult withMass = SolveModes(p);
    p.massPerArea = 0;
    const ModesResult result = SolveModes(p);
    ASSERT_TRUE(result.available);
    EXPECT_FALSE(result.hasFrequencies);
    EXPECT_TRUE(withMass.hasFrequencies);
    EXPECT_NE(result.note.find("need a density or an added mass"), std::string::npos) << result.note;
    ASSERT_EQ(result.modes.size(), static_cast<std::size_t>(kDefaultModeCount));
    for (std::size_t i = 0; i < result.modes.size(); ++i) {
        EXPECT_EQ(result.modes[i].lambda2, withMass.modes[i].lambda2);
        EXPECT_EQ(result.modes[i].omega, 0);
        EXPECT_EQ(result.modes[i].hz, 0);
        EXPECT_GT(withMass.modes[i].hz, 0);
    }
}

TEST(Modes, RefusesWhatItCannotSolveWithAReason) {
    struct Case {
        const char* name;
        ModalPlate plate;
        int count;
        const char* reason;
    };
    const ModalPlate good = Plate(0.5, FREE, FIXED);
    ModalPlate negativeMass = good, solidFree = Plate(0, FREE, FREE), freeFree = Plate(0.5, FREE, GUIDED), badB = good,
               badNu = good, thin = Plate(0.9995, FREE, FIXED);
    negativeMass.massPerArea = -1e-4;
    badB.b = badB.a;
    badNu.nu = 1;
    for (const Case& c : {Case{"no mode", good, 0, "Ask for 1 mode or more"},
                          Case{"too many", good, 1001, "At most 1000 modes can be asked for, not 1001"},
                          Case{"negative mass", negativeMass, 12, "The mass per area cannot be negative"},
                          Case{"solid free", solidFree, 12, "not guided or free"},
                          Case{"free and guided", freeFree, 12, "moves as a rigid body"},
                          Case{"b = a", badB, 12, "less than a"}, Case{"nu = 1", badNu, 12, "between 0 and 1"},
                          Case{"beyond the range", thin, 12, "out of this solution's range"}}) {
        const ModesResult result = SolveModes(c.plate, c.count);
        EXPECT_FALSE(result.available) << c.name;
        EXPECT_TRUE(result.modes.empty()) << c.name;
        EXPECT_NE(result.reason.find(c.reason), std::string::npos) << c.name << ": " << result.reason;
    }
    EXPECT_TRUE(SolveModes(good, 1000).available);
}

}  // namespace
}  // namespace orbex
