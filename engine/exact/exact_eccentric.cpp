#include "engine/exact/exact_eccentric.h"

#include <algorithm>
#include <cmath>

#include "engine/classical/plate_functions.h"

namespace orbex {
namespace {

using Complex = std::complex<double>;

// Plain complex products and quotients. The library's operators also handle infinities and NaNs, which
// cannot occur here; the plain ones make the simply supported mesh about a third faster.
inline Complex Mul(Complex u, Complex v) {
    return {u.real() * v.real() - u.imag() * v.imag(), u.real() * v.imag() + u.imag() * v.real()};
}
inline Complex Inverse(Complex u) {
    const double n = u.real() * u.real() + u.imag() * u.imag();
    return {u.real() / n, -u.imag() / n};
}

constexpr double kEulerGamma = 0.57721566490153286061;
constexpr double kTwoPi = 6.283185307179586477;

// Digamma for x > 0: the recurrence psi(x) = psi(x + 1) - 1/x up to 12, then the asymptotic series.
double Digamma(double x) {
    double sum = 0;
    for (; x < 12; x += 1) sum -= 1 / x;
    const double y = 1 / (x * x);
    const double tail =
        y * (1.0 / 12 - y * (1.0 / 120 - y * (1.0 / 252 - y * (1.0 / 240 - y * (1.0 / 132 - y * 691.0 / 32760)))));
    return sum + std::log(x) - 0.5 / x - tail;
}

}  // namespace

LerchFunction::LerchFunction(double alpha) : alpha_(alpha), c0_(-kEulerGamma - Digamma(alpha)) {
    for (int n = 0; n < kTerms; ++n) inverse_[n] = 1 / (n + alpha);
    // c_k = B_k(alpha) / k! from t e^(alpha t) / (e^t - 1) = sum c_k t^k:
    // c_m = alpha^m / m! - sum over j = 1..m of c_(m-j) / (j + 1)!
    std::array<double, kTerms + 2> inverseFactorial{};
    inverseFactorial[0] = 1;
    for (int j = 1; j < kTerms + 2; ++j) inverseFactorial[j] = inverseFactorial[j - 1] / j;
    std::array<double, kTerms + 1> c{};
    c[0] = 1;
    double power = 1;  // alpha^m / m!
    for (int m = 1; m <= kTerms; ++m) {
        power *= alpha / m;
        double sum = 0;
        for (int j = 1; j <= m; ++j) sum += c[m - j] * inverseFactorial[j + 1];
        c[m] = power - sum;
        bernoulli_[m] = c[m] / m;
    }
}

LValues LerchFunction::operator()(Complex omega) const {
    return std::norm(omega) <= 0.25 ? Series(omega) : NearOne(omega);
}

LValues LerchFunction::Series(Complex omega) const {
    // Terms until |omega|^n n^2 is below 1e-18 of the leading ones.
    const double modulus = std::abs(omega);
    int terms = 3;
    if (modulus > 1e-9) terms = std::clamp(static_cast<int>(std::ceil(-41.5 / std::log(modulus))) + 6, 3, kTerms);
    // Horner's scheme with the first two derivatives carried along.
    Complex value = inverse_[terms - 1], first = 0, second = 0;
    for (int n = terms - 2; n >= 0; --n) {
        second = Mul(second, omega) + first;
        first = Mul(first, omega) + value;
        value = Mul(value, omega) + inverse_[n];
    }
    return {value, first, 2.0 * second};
}

LValues LerchFunction::NearOne(Complex omega) const {
    // L = omega^-alpha [c0 - ln(-u) - sum c_k u^k / k], u = ln omega; the terms fall as (|u| / 2 pi)^k.
    const Complex u = std::log(omega);
    const double ratio = std::abs(u) / kTwoPi;
    const int terms = std::clamp(static_cast<int>(std::ceil(std::log(0.5e-16) / std::log(ratio))), 4, kTerms);
    Complex sum = bernoulli_[terms];
    for (int k = terms - 1; k >= 1; --k) sum = Mul(sum, u) + bernoulli_[k];
    sum = Mul(sum, u);
    const Complex value = Mul(std::exp(-alpha_ * u), c0_ - std::log(-u) - sum);
    // omega L' + alpha L = 1 / (1 - omega), and its derivative.
    const Complex inverseOneMinus = Inverse(1.0 - omega), inverseOmega = Inverse(omega);
    const Complex first = Mul(inverseOneMinus - alpha_ * value, inverseOmega);
    const Complex second = Mul(Mul(inverseOneMinus, inverseOneMinus) - (1 + alpha_) * first, inverseOmega);
    return {value, first, second};
}

// w / K and its derivatives in x and y.
struct ExactEccentricSolution::Shape {
    double w = 0, wx = 0, wy = 0, wxx = 0, wyy = 0, wxy = 0;
};

ExactEccentricSolution::ExactEccentricSolution(const PlateState& s) : L_((1 + static_cast<double>(s.nu)) / 2) {
    const double a = s.a, p = s.p, ro = s.ro, nu = s.nu, q = s.q;
    if (AsStored(p + ro) > s.a) reason_ = kLoadedCircleCrossesEdge;
    simple_ = CaseLetter(s) == 'a';
    a_ = a;
    a2_ = a * a;
    p_ = p;
    c2_ = ro * ro;
    nu_ = nu;
    tau_ = p / a2_;
    ell_ = std::log(c2_ / a2_);
    K_ = q * c2_ / (16 * D(s));
    MK_ = q * c2_ / 16;
    const double span = a2_ - p * p;
    if (simple_) {
        v0_ = -(1 - nu) / (1 + nu) * (span - c2_ / 2);
        v1_ = 2 * span - (1 - nu) * c2_ / 2;
    } else {
        v0_ = span - c2_ / 2;
        v1_ = c2_;
    }
}

ExactEccentricSolution::Shape ExactEccentricSolution::ShapeAt(double x, double y) const {
    // The loaded circle on an infinite plate: Phi(rho), F1 = Phi' / rho, G = (Phi'' - F1) / rho^2.
    const double xi = x - p_, eta = y, rho2 = xi * xi + eta * eta;
    double Phi, F1, G;
    if (rho2 >= c2_) {
        const double lnRho = std::log(rho2 / a2_);
        Phi = (rho2 + c2_ / 2) * lnRho;
        F1 = 2 * lnRho + 2 + c2_ / rho2;
        G = (4 - 2 * c2_ / rho2) / rho2;
    } else {
        Phi = rho2 * rho2 / (4 * c2_) + rho2 * (ell_ + 1) + c2_ / 2 * ell_ - 1.25 * c2_;
        F1 = rho2 / c2_ + 2 * ell_ + 2;
        G = 2 / c2_;
    }

    // Lambda = Re F, F = -2 ln(1 - tau z): F' = 2 tau / (1 - omega), F'' = 2 tau^2 / (1 - omega)^2.
    const Complex omega(tau_ * x, tau_ * y), oneMinus = 1.0 - omega;
    const double Lambda = -std::log(std::norm(oneMinus));
    const Complex inverse = Inverse(oneMinus), inverse2 = Mul(inverse, inverse);
    const Complex dF = 2 * tau_ * inverse, d2F = 2 * tau_ * tau_ * inverse2;

    // u = Re V(omega); U(z) = V(tau z).
    Complex V, dV, d2V;
    if (simple_) {
        const LValues l = L_(omega);
        V = v0_ + v1_ * l.L;
        dV = v1_ * l.dL;
        d2V = v1_ * l.d2L;
    } else {
        V = v0_ + v1_ * inverse;
        dV = v1_ * inverse2;
        d2V = 2 * v1_ * Mul(inverse2, inverse);
    }
    const Complex dU = tau_ * dV, d2U = tau_ * tau_ * d2V;
    const double u = V.real(), ux = dU.real(), uy = -dU.imag(), uxx = d2U.real(), uxy = -d2U.imag();

    const double g = rho2 + c2_ / 2;
    const double m = 1 - (x * x + y * y) / a2_, mx = -2 * x / a2_, my = -2 * y / a2_;
    const double Lx = dF.real(), Ly = -dF.imag(), Lxx = d2F.real(), Lxy = -d2F.imag();

    Shape w;
    w.w = Phi + g * Lambda + m * u;
    w.wx = F1 * xi + 2 * xi * Lambda + g * Lx + u * mx + m * ux;
    w.wy = F1 * eta + 2 * eta * Lambda + g * Ly + u * my + m * uy;
    const double common = F1 + 2 * Lambda - 2 * u / a2_;
    w.wxx = common + G * xi * xi + 4 * xi * Lx + g * Lxx + 2 * mx * ux + m * uxx;
    w.wyy = common + G * eta * eta + 4 * eta * Ly - g * Lxx + 2 * my * uy - m * uxx;
    w.wxy = G * xi * eta + 2 * (xi * Ly + eta * Lx) + g * Lxy + mx * uy + my * ux + m * uxy;
    return w;
}

std::array<double, 2> ExactEccentricSolution::LaplacianGradient(double x, double y) const {
    // The laplacian of the shape is lap(Phi) + 4 Lambda + 4 (xi Lx + eta Ly) - 4 u / a^2 + 2 (mx ux + my uy);
    // Lambda and u are harmonic, so their second derivatives are Lxx = -Lyy and uxx = -uyy.
    const double xi = x - p_, eta = y, rho2 = xi * xi + eta * eta;
    // lap(Phi) = 4 ln(rho^2 / a^2) + 8 outside the loaded circle, 4 rho^2 / c^2 + 4 ln(c^2 / a^2) + 4 inside.
    const double phiScale = rho2 >= c2_ ? 8 / rho2 : 8 / c2_;
    const Complex omega(tau_ * x, tau_ * y), oneMinus = 1.0 - omega;
    const Complex inverse = Inverse(oneMinus), inverse2 = Mul(inverse, inverse);
    const Complex dF = 2 * tau_ * inverse, d2F = 2 * tau_ * tau_ * inverse2;
    Complex dV, d2V;
    if (simple_) {
        const LValues l = L_(omega);
        dV = v1_ * l.dL;
        d2V = v1_ * l.d2L;
    } else {
        dV = v1_ * inverse2;
        d2V = 2 * v1_ * Mul(inverse2, inverse);
    }
    const Complex dU = tau_ * dV, d2U = tau_ * tau_ * d2V;
    const double ux = dU.real(), uy = -dU.imag(), uxx = d2U.real(), uxy = -d2U.imag();
    const double Lx = dF.real(), Ly = -dF.imag(), Lxx = d2F.real(), Lxy = -d2F.imag();
    const double mx = -2 * x / a2_, my = -2 * y / a2_;
    const double gx =
        phiScale * xi + 8 * Lx + 4 * xi * Lxx + 4 * eta * Lxy - 8 * ux / a2_ + 2 * mx * uxx + 2 * my * uxy;
    const double gy =
        phiScale * eta + 8 * Ly + 4 * xi * Lxy - 4 * eta * Lxx - 8 * uy / a2_ + 2 * mx * uxy - 2 * my * uxx;
    return {gx, gy};
}

ExactShear ExactEccentricSolution::ShearAt(double X, double Y) const {
    const auto [gx, gy] = LaplacianGradient(X, Y);
    ExactShear q;
    q.Qx = -MK_ * gx;
    q.Qy = -MK_ * gy;
    const double r = std::hypot(X, Y);
    q.Qr = r > 0 ? (q.Qx * X + q.Qy * Y) / r : q.Qx;
    return q;
}

ExactField ExactEccentricSolution::FieldOf(const Shape& w, double x, double y, double cosPhi, double sinPhi) const {
    ExactField f;
    f.X = x;
    f.Y = y;
    f.Defl = -K_ * w.w;
    f.DeflX = -K_ * w.wx;
    f.DeflY = -K_ * w.wy;
    f.DeflXX = -K_ * w.wxx;
    f.DeflYY = -K_ * w.wyy;
    f.DeflXY = -K_ * w.wxy;
    f.Mx = -MK_ * (w.wxx + nu_ * w.wyy);
    f.My = -MK_ * (w.wyy + nu_ * w.wxx);
    f.Mxy = -MK_ * (1 - nu_) * w.wxy;
    const double cc = cosPhi * cosPhi, ss = sinPhi * sinPhi, cs = cosPhi * sinPhi;
    f.Mr = f.Mx * cc + f.My * ss + 2 * f.Mxy * cs;
    f.Mt = f.Mx * ss + f.My * cc - 2 * f.Mxy * cs;
    f.Mrt = (f.My - f.Mx) * cs + f.Mxy * (cc - ss);
    const double mean = (f.Mx + f.My) / 2, radius = std::hypot((f.Mx - f.My) / 2, f.Mxy);
    f.M1 = mean + radius;
    f.M2 = mean - radius;
    return f;
}

ExactField ExactEccentricSolution::At(double X, double Y) const {
    const double r = std::hypot(X, Y);
    const Shape w = ShapeAt(X, Y);
    return r > 0 ? FieldOf(w, X, Y, X / r, Y / r) : FieldOf(w, X, Y, 1, 0);
}

namespace {

// Principal moments of the shape, in units of D K (so positive where the plate sags for q > 0).
struct ShapeMoments {
    double M1, M2;
};
ShapeMoments Principal(double wxx, double wyy, double wxy, double nu) {
    const double mx = -(wxx + nu * wyy), my = -(wyy + nu * wxx), mxy = -(1 - nu) * wxy;
    const double mean = (mx + my) / 2, radius = std::hypot((mx - my) / 2, mxy);
    return {mean + radius, mean - radius};
}

// The largest of f at lo + i (hi - lo) / intervals, i = 0..intervals; the first of equal values stays.
struct GridBest {
    double x, value, left, right;  // the best point and its neighbours (itself at an end)
    bool inside;                   // not at an end
};
template <typename Fn>
GridBest BestOnGrid(Fn f, double lo, double hi, int intervals) {
    const double step = (hi - lo) / intervals;
    int best = 0;
    double bestValue = f(lo);
    for (int i = 1; i <= intervals; ++i) {
        const double v = f(lo + i * step);
        if (v > bestValue) {
            best = i;
            bestValue = v;
        }
    }
    return {lo + best * step, bestValue, lo + std::max(best - 1, 0) * step, lo + std::min(best + 1, intervals) * step,
            best > 0 && best < intervals};
}

// The largest of f on [lo, hi]: the best grid point, then a golden-section search between its
// neighbours. Returns the place.
template <typename Fn>
double MaximumOn(Fn f, double lo, double hi, int intervals, double tolerance) {
    const GridBest grid = BestOnGrid(f, lo, hi, intervals);
    double left = grid.left, right = grid.right;
    constexpr double kGolden = 0.61803398874989484820;
    double x1 = right - kGolden * (right - left), x2 = left + kGolden * (right - left);
    double f1 = f(x1), f2 = f(x2);
    while (right - left > tolerance) {
        if (f1 >= f2) {
            right = x2;
            x2 = x1;
            f2 = f1;
            x1 = right - kGolden * (right - left);
            f1 = f(x1);
        } else {
            left = x1;
            x1 = x2;
            f1 = f2;
            x2 = left + kGolden * (right - left);
            f2 = f(x2);
        }
    }
    const double x = (left + right) / 2;
    return f(x) >= grid.value ? x : grid.x;
}

}  // namespace

double ExactEccentricSolution::ShapeM1(double x, double y) const {
    const Shape w = ShapeAt(x, y);
    return Principal(w.wxx, w.wyy, w.wxy, nu_).M1;
}

double ExactEccentricSolution::ShapeM2(double x, double y) const {
    const Shape w = ShapeAt(x, y);
    return Principal(w.wxx, w.wyy, w.wxy, nu_).M2;
}

ExactDeflectionAt ExactEccentricSolution::LargestDeflection() const {
    // On the axis, between the centre and the load: the best of a few points, then Newton on w_x = 0
    // kept inside the bracket (bisection where a step would leave it). Should the best point be an end
    // of [0, p], the whole diameter is scanned instead.
    const auto w = [&](double x) { return ShapeAt(x, 0).w; };
    GridBest grid = BestOnGrid(w, 0, p_, 8);
    if (!grid.inside) grid = BestOnGrid(w, -a_, a_, 64);
    double left = grid.left, right = grid.right, x = grid.x;
    for (int iteration = 0; iteration < 100; ++iteration) {
        const Shape at = ShapeAt(x, 0);
        if (at.wx > 0)
            left = x;
        else
            right = x;
        double next = (left + right) / 2;
        if (at.wxx < 0) {
            const double newton = x - at.wx / at.wxx;
            if (newton > left && newton < right) next = newton;
        }
        const bool done = std::abs(next - x) < 1e-13 * a_;
        x = next;
        if (done) break;
    }
    return {-K_ * ShapeAt(x, 0).w, x, 0};
}

ExactMomentAt ExactEccentricSolution::ShapePeak() const {
    // On the axis inside the loaded circle, slightly towards the centre.
    const double c = std::sqrt(c2_);
    const auto m1 = [&](double x) { return ShapeM1(x, 0); };
    const double x = MaximumOn(m1, p_ - c, std::min(p_ + c, a_), 8, 1e-8 * a_);
    return {m1(x), x, 0};
}

ExactMomentAt ExactEccentricSolution::ShapeTrough() const {
    if (!simple_) return {ShapeM2(a_, 0), a_, 0};
    // Simply supported: Mr = 0 and Mt > 0 on the edge; the twisting moment off the axis makes M2 < 0.
    const auto minusM2 = [&](double phi) { return -ShapeM2(a_ * std::cos(phi), a_ * std::sin(phi)); };
    const double phi = MaximumOn(minusM2, 0, kTwoPi / 2, 16, 1e-8);
    return {-minusM2(phi), a_ * std::cos(phi), a_ * std::sin(phi)};
}

ExactMomentAt ExactEccentricSolution::LargestMoment() const {
    const ExactMomentAt m = MK_ > 0 ? ShapePeak() : ShapeTrough();
    return {MK_ * m.M, m.X, m.Y};
}

ExactMomentAt ExactEccentricSolution::SmallestMoment() const {
    const ExactMomentAt m = MK_ > 0 ? ShapeTrough() : ShapePeak();
    return {MK_ * m.M, m.X, m.Y};
}

std::optional<ExactField> ExactFieldAt(const PlateState& s, double X, double Y) {
    const ExactEccentricSolution solution(s);
    if (!solution.Available()) return std::nullopt;
    return solution.At(X, Y);
}

ExactMeshResults ExactMeshPoints(const PlateState& s, const std::function<ExactField(double, double)>& at) {
    ExactMeshResults results;
    results.available = true;
    results.loadPoint = at(s.p, 0);
    results.edgePoint = at(s.a, 0);
    results.points[0] = {results.loadPoint.Defl, results.loadPoint.Mr, results.loadPoint.Mt, results.loadPoint.Mrt};
    // The classical mesh's places: row i at angle (i - 1) 2 pi / 16 with the single-precision pi, ring j
    // at radius a j^2 / 64.
    constexpr double kPi = PI;
    const double a = s.a;
    for (int i = 1; i <= kMeshRows; ++i) {
        const double phi = (i - 1) * 2.0 * kPi / 16.0, cosPhi = std::cos(phi), sinPhi = std::sin(phi);
        for (int j = 1; j <= kMeshRings; ++j) {
            const double r = a * (j * j) / 64.0;
            const ExactField f = at(r * cosPhi, r * sinPhi);
            results.points[MeshIndex(i, j)] = {f.Defl, f.Mr, f.Mt, f.Mrt};
        }
    }
    return results;
}

ExactMeshResults SolveExactMesh(const PlateState& s) {
    const ExactEccentricSolution solution(s);
    if (!solution.Available()) {
        ExactMeshResults results;
        results.reason = solution.reason();
        return results;
    }
    ExactMeshResults results = ExactMeshPoints(s, [&solution](double X, double Y) { return solution.At(X, Y); });
    results.largestDeflection = solution.LargestDeflection();
    results.largestMoment = solution.LargestMoment();
    results.smallestMoment = solution.SmallestMoment();
    return results;
}

}  // namespace orbex
