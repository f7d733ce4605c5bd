#include "engine/modes/plate_modes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <numbers>
#include <string>
#include <tuple>

#include <Eigen/Dense>
#include <boost/math/tools/minima.hpp>
#include <boost/math/tools/toms748_solve.hpp>

#include "engine/modes/radial_solutions.h"

namespace orbex {
namespace {

using namespace modes;

RadialProblem ProblemOf(const ModalPlate& p) {
    RadialProblem problem{p.b / p.a, p.inner, p.outer, p.nu};
    // gamma = k / (k + k0), k0 = D (1 + nu) / a, as the static solution has it.
    const double k0 = p.E * p.t * p.t * p.t / (12 * (1 - p.nu * p.nu)) * (1 + p.nu) / p.a;
    const auto gamma = [k0](double k) { return std::isinf(k) ? 1.0 : k / (k + k0); };
    if (p.kInner && p.b > 0) problem.gammaInner = gamma(*p.kInner);
    if (p.kOuter) problem.gammaOuter = gamma(*p.kOuter);
    return problem;
}

// The conditions of the edges applied to the solutions at lambda: rows inner edge (annular) then outer
// edge, columns the four solutions (solid: the two regular ones). Each column is scaled to unit length and then each row:
// positive factors continuous in lambda, so the determinant keeps its roots and its sign between them,
// and nothing overflows however large In or Kn grow. A column scaled by factor[c] 2^-exponent[c].
struct Characteristic {
    int size = 4;
    Eigen::Matrix4d A = Eigen::Matrix4d::Zero();
    std::array<int, 4> kind{kRegular1, kRegular2, kSingular1, kSingular2};
    Basis basis;
    std::array<double, 4> factor{};
    std::array<int, 4> exponent{};
};
Characteristic CharacteristicAt(const RadialProblem& p, int n, double lambda) {
    Characteristic c;
    std::array<std::array<BasisValue, kKinds>, 2> at{};
    std::array<double, 2> x{lambda * p.beta, lambda};
    std::array<EdgeCode, 2> edge{p.inner, p.outer};
    int firstEdge = 0;
    if (p.solid()) {
        c.size = 2;
        c.kind = {kRegular1, kRegular2, kRegular1, kRegular2};
        firstEdge = 1;
    }
    c.basis = BasisFor(n, x[0], x[1], p.solid());
    if (!p.solid()) at[0] = BasisAt(n, x[0], c.basis);
    at[1] = BasisAt(n, x[1], c.basis);
    for (int col = 0; col < c.size; ++col) {
        const int kind = c.kind[col];
        int top = std::numeric_limits<int>::min();
        for (int e = firstEdge; e < 2; ++e) top = std::max(top, at[e][kind].exponent);
        int row = 0;
        for (int e = firstEdge; e < 2; ++e) {
            const double scale = std::ldexp(1.0, at[e][kind].exponent - top);
            const std::optional<double>& gamma = e == 0 ? p.gammaInner : p.gammaOuter;
            for (const Reading q : EdgeReadings(edge[e])) {
                double v = Read(q, at[e][kind], n, x[e], p.nu);
                if (gamma && q == Reading::Moment) {
                    // The spring's condition in place of m = 0 (engine/modes/radial_solutions.h).
                    const double slope = Read(Reading::Slope, at[e][kind], n, x[e], p.nu), sign = e == 0 ? -1 : 1;
                    v = (1 - *gamma) * lambda * v + sign * *gamma * (1 + p.nu) * slope;
                }
                c.A(row++, col) = scale * v;
            }
        }
        const double norm = c.A.col(col).norm();
        c.A.col(col) /= norm;
        c.factor[col] = 1 / norm;
        c.exponent[col] = top;
    }
    for (int row = 0; row < c.size; ++row) c.A.row(row) /= c.A.row(row).norm();
    return c;
}

double Determinant(const Characteristic& c) {
    if (c.size == 2) return c.A(0, 0) * c.A(1, 1) - c.A(0, 1) * c.A(1, 0);
    return c.A.partialPivLu().determinant();
}

// The roots of one order, with the count that vouches for them.
//
// No root is missed: RootsBelow counts exactly the roots of order n below a lambda (see root_count.cpp),
// independently of the determinant. The scan starts at a lambda below which the count is 0 and ends at
// the bound; a cell where the (continuous) determinant changes sign holds an odd number of roots, so at
// least one. When the cells with a change are as many as the roots the count gives below the bound, each
// holds exactly one and there is none elsewhere, and the scan is complete. Otherwise two roots share a
// cell (or one is double): then the count is taken at every node of the scan and each cell whose count
// rises is halved until every rise is a single root with a change of sign, which is polished, or the cell
// is narrower than rounding, where its rise gives that many equal roots.
class OrderSearch {
public:
    OrderSearch(const RadialProblem& p, int n) : p_(p), n_(n) {}

    std::vector<double> Roots(double bound, int expected, int cells) {
        std::vector<double> roots;
        if (expected <= 0) return roots;
        // About four nodes per spacing of the roots, which is near pi / (1 - beta) in lambda.
        const double spacing = std::numbers::pi / (1 - p_.beta);
        double lo = std::min(spacing, bound) / 16;
        int countLo = Count(lo);
        while (countLo > 0 && lo > 1e-6) countLo = Count(lo /= 16);
        if (countLo > 0) return roots;  // a root at lambda -> 0: never met, as every plate solved is held
        const int steps = cells > 0 ? cells : std::max(1, static_cast<int>(std::ceil((bound - lo) / (spacing / 4))));
        std::vector<double> grid(steps + 1), value(steps + 1);
        for (int k = 0; k <= steps; ++k) {
            grid[k] = k == steps ? bound : lo + (bound - lo) * k / steps;
            value[k] = Det(grid[k]);
        }
        std::vector<int> changes;
        for (int k = 0; k < steps; ++k)
            if (std::signbit(value[k]) != std::signbit(value[k + 1])) changes.push_back(k);
        if (static_cast<int>(changes.size()) == expected) {
            for (const int k : changes) roots.push_back(Polish(grid[k], grid[k + 1], value[k], value[k + 1]));
            return roots;
        }
        std::vector<int> count(steps + 1);
        count[steps] = expected;
        for (int k = 1; k < steps; ++k) count[k] = Count(grid[k]);
        for (int k = 0; k < steps; ++k)
            Isolate(grid[k], grid[k + 1], count[k], count[k + 1], value[k], value[k + 1], roots);
        std::sort(roots.begin(), roots.end());
        return roots;
    }

    double Det(double lambda) const { return Determinant(CharacteristicAt(p_, n_, lambda)); }
    int Count(double lambda) const { return RootsBelow(p_, n_, lambda); }

private:
    double Polish(double lo, double hi, double fLo, double fHi) const {
        if (fLo == 0) return lo;
        if (fHi == 0) return hi;
        std::uintmax_t iterations = 200;
        const auto [a, b] = boost::math::tools::toms748_solve([this](double l) { return Det(l); }, lo, hi, fLo, fHi,
                                                              boost::math::tools::eps_tolerance<double>(), iterations);
        return 0.5 * (a + b);
    }

    void Isolate(double lo, double hi, int countLo, int countHi, double fLo, double fHi,
                 std::vector<double>& roots) const {
        const int rise = countHi - countLo;
        if (rise <= 0) return;
        if (rise == 1 && std::signbit(fLo) != std::signbit(fHi)) {
            roots.push_back(Polish(lo, hi, fLo, fHi));
            return;
        }
        const double mid = 0.5 * (lo + hi);
        if (hi - lo <= 4 * std::numeric_limits<double>::epsilon() * hi) {
            roots.insert(roots.end(), rise, mid);
            return;
        }
        const int countMid = Count(mid);
        const double fMid = Det(mid);
        Isolate(lo, mid, countLo, countMid, fLo, fMid, roots);
        Isolate(mid, hi, countMid, countHi, fMid, fHi, roots);
    }

    RadialProblem p_;
    int n_;
};

// No order from the returned one on has a root below lambda. The energy density of the plate is at
// least (1 - |nu|) times the squared Hessian of w; for w = R cos(n phi) the Hessian's hoop and twisting
// parts, (R'/r - n^2 R/r^2)^2 + 2 n^2 (R'/r - R/r^2)^2, are at least 2 n^2 (n^2 - 1)^2 / (2 n^2 + 1) R^2 / r^4
// whatever R' is (the least of that quadratic in R'), and r <= a. So lambda^4 >= (1 - |nu|) c(n), c rising
// with n.
int OrdersBelow(double lambda, double nu) {
    const double wanted = std::pow(lambda, 4) / (1 - std::fabs(nu));
    int n = 2;
    for (;; ++n) {
        const double n2 = static_cast<double>(n) * n;
        if (2 * n2 * (n2 - 1) * (n2 - 1) / (2 * n2 + 1) >= wanted) return n;
    }
}

// R, dR/drho and d2R/drho2 at rho of the combination of solutions with coefficients c 2^-e.
std::array<double, 3> ShapeSum(const PlateMode& mode, double rho) {
    const int n = mode.n;
    const double lambda = mode.lambda, x = lambda * rho;
    const std::array<double, 4>& c = mode.coefficient;
    const std::array<int, 4>& e = mode.exponent;
    const Basis basis = Basis::FromCode(mode.basis);
    const auto at = BasisAt(n, x, basis);
    std::array<double, 3> sum{};
    for (int k = 0; k < kKinds; ++k) {
        if (c[k] == 0) continue;
        const BasisValue& z = at[k];
        const double w = c[k] * std::ldexp(1.0, z.exponent - e[k]);
        // Z'' = L - Z' / x + n^2 Z / x^2; at the centre its limit, from Jn, In = t^n / n! -+ t^(n+2) / (n+1)! + ...
        double d2 = 0;
        if (x > 0) {
            d2 = z.l - z.dz / x + static_cast<double>(n) * n / (x * x) * z.z;
        } else if (n == 0 || n == 2) {
            const double j = n == 0 ? -0.5 : 0.25, i = n == 0 ? 0.5 : 0.25;
            const bool first = k == kRegular1;
            d2 = basis.regularApart ? (first ? 0.5 * (i + j) : 0.5 * (i - j)) : (first ? j : i);
        }
        sum[0] += w * z.z;
        sum[1] += w * lambda * z.dz;
        sum[2] += w * lambda * lambda * d2;
    }
    return sum;
}

// The mode's shape from the null vector of the characteristic matrix at its root, normalised to 1 at its
// largest |R|, with the nodal circles where R changes sign inside the plate. `which` picks the null
// vector of a double root.
void Shape(const RadialProblem& p, PlateMode& mode, int which, double a) {
    const Characteristic c = CharacteristicAt(p, mode.n, mode.lambda);
    const Eigen::MatrixXd A = c.A.topLeftCorner(c.size, c.size);
    const Eigen::JacobiSVD<Eigen::MatrixXd> svd(A, Eigen::ComputeFullV);
    const Eigen::VectorXd v = svd.matrixV().col(c.size - 1 - which);
    mode.basis = c.basis.Code();
    for (int col = 0; col < c.size; ++col) {
        mode.coefficient[c.kind[col]] = v[col] * c.factor[col];
        mode.exponent[c.kind[col]] = c.exponent[col];
    }
    const auto R = [&](double rho) { return ShapeSum(mode, rho)[0]; };

    // Samples at 32 a wavelength at least, and no fewer than 64.
    const double from = p.beta, width = 1 - p.beta;
    const int samples = std::max(64, static_cast<int>(std::ceil(mode.lambda * width / (2 * std::numbers::pi) * 32)));
    std::vector<double> rho(samples + 1), value(samples + 1);
    int largest = 0;
    for (int k = 0; k <= samples; ++k) {
        rho[k] = k == samples ? 1.0 : from + width * k / samples;
        value[k] = R(rho[k]);
        if (std::fabs(value[k]) > std::fabs(value[largest])) largest = k;
    }
    double peak = value[largest];
    if (largest > 0 && largest < samples) {
        const auto [at, minusAbs] = boost::math::tools::brent_find_minima([&](double r) { return -std::fabs(R(r)); },
                                                                          rho[largest - 1], rho[largest + 1], 40);
        if (-minusAbs > std::fabs(peak)) peak = R(at);
    }
    for (double& coefficient : mode.coefficient) coefficient /= peak;
    for (double& v : value) v /= peak;

    // An edge that holds w = 0 has R = 0 there by its condition, not a nodal circle; so has the centre of a
    // solid plate for n > 0.
    const bool innerHeld = p.solid() ? mode.n > 0 : p.inner == SIMPLE || p.inner == FIXED;
    const bool outerHeld = p.outer == SIMPLE || p.outer == FIXED;
    const int first = innerHeld ? 1 : 0, last = outerHeld ? samples - 1 : samples;
    for (int k = first; k < last; ++k) {
        if (value[k] == 0 && k > first) {
            mode.nodalRadii.push_back(a * rho[k]);
            continue;
        }
        if (std::signbit(value[k]) == std::signbit(value[k + 1]) || value[k + 1] == 0) continue;
        std::uintmax_t iterations = 100;
        const auto [lo, hi] = boost::math::tools::toms748_solve(
            R, rho[k], rho[k + 1], value[k], value[k + 1], boost::math::tools::eps_tolerance<double>(), iterations);
        mode.nodalRadii.push_back(a * 0.5 * (lo + hi));
    }
}

ModesResult Solve(const ModalPlate& plate, int count) {
    // Long: the checks of the request, the root search per n and the sorting into a list read as one pass.
    ModesResult result;
    if (count < 1) {
        result.reason = "Ask for 1 mode or more";
        return result;
    }
    if (count > kMaxModeCount) {
        result.reason =
            "At most " + std::to_string(kMaxModeCount) + " modes can be asked for, not " + std::to_string(count);
        return result;
    }
    result.reason = ModalPlateProblem(plate);
    if (!result.reason.empty()) return result;
    const RadialProblem p = ProblemOf(plate);

    // A bound below which there are `count` modes: from the asymptotic number of roots below lambda (all
    // orders, each n > 0 root counted once), (1 - beta^2) lambda^2 / 8, raised until the counts reach it.
    double bound = 1.1 * std::sqrt(8.0 * count / (1 - p.beta * p.beta)) + 2;
    std::vector<int> counts;
    for (;;) {
        if (bound > kLambdaLimit) {
            result.reason =
                "The modes asked for lie beyond lambda = " + std::to_string(static_cast<int>(kLambdaLimit)) +
                ", out of this solution's range: ask for fewer";
            return result;
        }
        counts.clear();
        int total = 0;
        const int orders = OrdersBelow(bound, p.nu);
        for (int n = 0; n < orders; ++n) total += counts.emplace_back(RootsBelow(p, n, bound));
        if (total >= count) break;
        bound *= total > 0 ? std::clamp(std::sqrt(1.05 * count / total), 1.1, 2.0) : 2.0;
    }

    struct Root {
        double lambda;
        int n, s, which;
    };
    std::vector<Root> roots;
    for (int n = 0; n < static_cast<int>(counts.size()); ++n) {
        OrderSearch search(p, n);
        const std::vector<double> found = search.Roots(bound, counts[n], 0);
        if (static_cast<int>(found.size()) != counts[n]) {
            result.reason = "The roots of order " + std::to_string(n) + " could not be separated";
            return result;
        }
        for (int s = 0; s < counts[n]; ++s) {
            const int which = s > 0 && found[s] == found[s - 1] ? roots.back().which + 1 : 0;
            roots.push_back({found[s], n, s, which});
        }
        if (counts[n] > 0) result.highestOrder = n;
    }
    std::sort(roots.begin(), roots.end(), [](const Root& l, const Root& r) {
        if (l.lambda != r.lambda) return l.lambda < r.lambda;
        return l.n != r.n ? l.n < r.n : l.s < r.s;
    });
    roots.resize(count);

    result.available = true;
    result.lambdaBound = bound;
    result.hasFrequencies = plate.massPerArea > 0;
    if (!result.hasFrequencies)
        result.note =
            "No mass per area: the frequency parameters lambda^2 only; the frequencies need a density "
            "or an added mass";
    const double D = plate.E * plate.t * plate.t * plate.t / (12 * (1 - plate.nu * plate.nu));
    const double rate = result.hasFrequencies ? std::sqrt(D / plate.massPerArea) / (plate.a * plate.a) : 0;
    for (const Root& root : roots) {
        PlateMode mode;
        mode.n = root.n;
        mode.s = root.s;
        mode.multiplicity = root.n == 0 ? 1 : 2;
        mode.lambda = root.lambda;
        mode.lambda2 = root.lambda * root.lambda;
        mode.omega = mode.lambda2 * rate;
        mode.hz = mode.omega / (2 * std::numbers::pi);
        Shape(p, mode, root.which, plate.a);
        result.modes.push_back(std::move(mode));
    }
    return result;
}

}  // namespace

ModalPlate ModalPlateOf(const PlateState& s, double massPerArea) {
    ModalPlate p;
    p.a = s.a;
    p.b = s.PlateType == SOLID ? 0 : s.b;
    p.t = s.t;
    p.E = s.E;
    p.nu = s.nu;
    p.inner = s.InnerEdge;
    p.outer = s.OuterEdge;
    p.massPerArea = massPerArea;
    p.kInner = s.kInner;
    p.kOuter = s.kOuter;
    return p;
}

std::string ModalPlateProblem(const ModalPlate& p) {
    const auto positive = [](double v) { return std::isfinite(v) && v > 0; };
    if (!positive(p.a)) return "The outer radius a must be a number > 0";
    if (!(std::isfinite(p.b) && p.b >= 0 && p.b < p.a)) return "The inner radius b must be 0 (solid) or less than a";
    if (!positive(p.t)) return "The thickness t must be a number > 0";
    if (!positive(p.E)) return "The modulus E must be a number > 0";
    if (!(p.nu > 0 && p.nu < 1)) return "Poisson's ratio must lie between 0 and 1";
    if (!(std::isfinite(p.massPerArea) && p.massPerArea >= 0)) return "The mass per area cannot be negative";
    if (!IsEdgeCode(p.outer) || (p.b > 0 && !IsEdgeCode(p.inner))) return "The edge conditions are not known";
    if (p.b == 0 && p.kInner) return "A solid plate has no inner edge to carry a rotational spring";
    for (const auto& [k, edge, which] :
         {std::tuple{p.kInner, p.inner, "inner"}, std::tuple{p.kOuter, p.outer, "outer"}}) {
        if (!k) continue;
        if (edge != SIMPLE)
            return std::string("A rotational spring needs a simply supported edge: the ") + which +
                   " edge is not simply supported";
        if (!(*k >= 0)) return std::string("The rotational spring of the ") + which + " edge must be a number >= 0";
    }
    if (p.b == 0 && GuidedOrFree(p.outer))
        return "A solid plate's modes are found simply supported or fixed at its edge, not guided or free";
    if (p.b > 0 && GuidedOrFree(p.inner) && GuidedOrFree(p.outer))
        return "An annular plate free or guided at both edges moves as a rigid body: one edge must be simply "
               "supported or fixed";
    return {};
}

int CountRootsBelow(const ModalPlate& plate, int n, double lambda2) {
    if (!(lambda2 <= kLambdaLimit * kLambdaLimit)) return -1;
    return RootsBelow(ProblemOf(plate), n, std::sqrt(lambda2));
}

std::vector<double> OrderRoots(const ModalPlate& plate, int n, double lambda2Bound, int scanCells) {
    if (!(lambda2Bound <= kLambdaLimit * kLambdaLimit)) return {};
    const RadialProblem p = ProblemOf(plate);
    const double bound = std::sqrt(lambda2Bound);
    OrderSearch search(p, n);
    std::vector<double> roots = search.Roots(bound, search.Count(bound), scanCells);
    for (double& r : roots) r *= r;
    return roots;
}

ModesResult SolveModes(const ModalPlate& plate, int count) {
    // Boost reports a failure of its special functions by an exception; none is expected within the range
    // of lambda kept to, but a plate must never take the program down.
    try {
        return Solve(plate, count);
    } catch (const std::exception& e) {
        ModesResult result;
        result.reason = std::string("The modes could not be computed: ") + e.what();
        return result;
    }
}

double ModeShapeAt(const ModalPlate& plate, const PlateMode& mode, double r) {
    return ModeShapeDerivativesAt(plate, mode, r)[0];
}

std::array<double, 3> ModeShapeDerivativesAt(const ModalPlate& plate, const PlateMode& mode, double r) {
    std::array<double, 3> d = ShapeSum(mode, r / plate.a);
    d[1] /= plate.a;
    d[2] /= plate.a * plate.a;
    return d;
}

}  // namespace orbex
