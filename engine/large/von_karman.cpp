#include "engine/large/von_karman.h"

#include <Eigen/Dense>
#include <boost/math/tools/minima.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>

#include "engine/large/chebyshev.h"

namespace orbex {

namespace {

// The plate in its nondimensional form (rho = r/a, Psi = psi a/t, F = r Nr a/D, loads Q = q a^4/(D t) and
// P = P a^3/(D t)), where only nu, the radii and the load sizes enter:
//   rho^2 Psi'' + rho Psi' - Psi = rho (V - Vb + F Psi)   (bending, vertical equilibrium integrated once)
//   rho^2 F'' + rho F' - F = -6 (1 - nu^2) rho Psi^2      (compatibility)
// with V the load inside rho per radian and Vb what a simply supported or fixed inner edge takes.
enum class Inner { Centre, Free, Guided, Simple, Fixed };

struct Load {
    bool pressure = true;
    double rho = 0;    // one of the breaks
    double value = 0;  // Q or P
};

struct Problem {
    double nu = 0, beta = 0;
    Inner inner = Inner::Centre;
    bool innerHeld = false;  // u = 0 at the inner edge
    bool outerFixed = false, outerImmovable = true;
    std::vector<double> breaks;  // beta, the load radii within, 1
    std::vector<Load> loads;
    bool InnerSupported() const { return inner == Inner::Simple || inner == Inner::Fixed; }
};

// The load inside rho per radian, on a segment starting at r0: every load at or inside r0 acts; the
// loads sit on breaks, so the nodes never meet a jump.
double LoadInside(const Problem& p, double r0, double rho) {
    double v = 0;
    for (const Load& load : p.loads) {
        if (load.rho > r0) continue;
        v += load.pressure ? load.value * (rho * rho - load.rho * load.rho) / 2 : load.value * load.rho;
    }
    return v;
}

// The unknowns: Psi at every node of every segment, then F at the same nodes, then Vb for an inner edge
// that carries shear.
struct Layout {
    std::vector<ChebyshevSegment> segments;
    std::vector<int> offset;
    int nodes = 0, unknowns = 0;
    int Psi(int s, int j) const { return offset[s] + j; }
    int F(int s, int j) const { return nodes + offset[s] + j; }
    int Vb() const { return 2 * nodes; }
};

Layout MakeLayout(const Problem& p, const std::vector<int>& n) {
    Layout layout;
    for (std::size_t s = 0; s + 1 < p.breaks.size(); ++s) {
        layout.offset.push_back(layout.nodes);
        layout.segments.emplace_back(p.breaks[s], p.breaks[s + 1], n[s]);
        layout.nodes += n[s] + 1;
    }
    layout.unknowns = 2 * layout.nodes + (p.InnerSupported() ? 1 : 0);
    return layout;
}

// The residual of the collocation rows at z under the load factor lambda, and their Jacobian. Interior
// nodes carry the two equations, the plate's first and last node the edge conditions, and the two nodes
// of a break the continuity of value and slope of both fields.
void Assemble(const Problem& p, const Layout& layout, const Eigen::VectorXd& z, double lambda, Eigen::VectorXd& R,
              Eigen::MatrixXd& J) {
    const int count = layout.unknowns;
    R.setZero(count);
    J.setZero(count, count);
    const double c6 = 6 * (1 - p.nu * p.nu);
    const int last = static_cast<int>(layout.segments.size()) - 1;
    for (int s = 0; s <= last; ++s) {
        const ChebyshevSegment& seg = layout.segments[s];
        const Eigen::MatrixXd& D = seg.D();
        const Eigen::MatrixXd& D2 = seg.D2();
        const int n = seg.n();
        const auto& rho = seg.nodes();
        for (int j = 1; j < n; ++j) {
            const double x = rho[j];
            const int row = layout.Psi(s, j), frow = layout.F(s, j);
            double lPsi = 0, lF = 0;
            for (int k = 0; k <= n; ++k) {
                const double l = x * x * D2(j, k) + x * D(j, k) - (k == j ? 1.0 : 0.0);
                lPsi += l * z[layout.Psi(s, k)];
                lF += l * z[layout.F(s, k)];
                J(row, layout.Psi(s, k)) = l;
                J(frow, layout.F(s, k)) = l;
            }
            const double psi = z[row], f = z[frow];
            const double vb = p.InnerSupported() ? z[layout.Vb()] : 0.0;
            R[row] = lPsi - x * (lambda * LoadInside(p, seg.r0(), x) - vb + f * psi);
            J(row, row) -= x * f;
            J(row, frow) = -x * psi;
            if (p.InnerSupported()) J(row, layout.Vb()) = x;
            R[frow] = lF + c6 * x * psi * psi;
            J(frow, row) = 2 * c6 * x * psi;
        }
        // A linear row: coefficients c on the nodes of segment s of one field (offset picks the field).
        const auto linearRow = [&](int row, int fieldStart, int segment, const Eigen::RowVectorXd& c) {
            const ChebyshevSegment& g = layout.segments[segment];
            for (int k = 0; k <= g.n(); ++k) {
                const int col = fieldStart + layout.offset[segment] + k;
                J(row, col) += c[k];
                R[row] += c[k] * z[col];
            }
        };
        const auto unit = [](int size, int k) {
            Eigen::RowVectorXd e = Eigen::RowVectorXd::Zero(size);
            e[k] = 1;
            return e;
        };
        const int psiField = 0, fField = layout.nodes;
        // Start of the segment: the inner edge, or the slope continuity with the segment before.
        if (s == 0) {
            const Eigen::RowVectorXd value = unit(n + 1, 0);
            const double b = rho[0];
            switch (p.inner) {
                case Inner::Centre:
                case Inner::Guided:
                case Inner::Fixed: linearRow(layout.Psi(0, 0), psiField, 0, value); break;
                case Inner::Free:
                case Inner::Simple:  // Mr = 0: rho Psi' + nu Psi = 0
                    linearRow(layout.Psi(0, 0), psiField, 0, b * D.row(0) + p.nu * value);
                    break;
            }
            if (p.inner == Inner::Centre || !p.innerHeld)
                linearRow(layout.F(0, 0), fField, 0, value);  // Nr = 0 (the centre: F = r Nr = 0)
            else
                linearRow(layout.F(0, 0), fField, 0, b * D.row(0) - p.nu * value);  // u = 0
        } else {
            const ChebyshevSegment& before = layout.segments[s - 1];
            for (int field : {psiField, fField}) {
                const int row = field + layout.offset[s];
                linearRow(row, field, s, D.row(0));
                linearRow(row, field, s - 1, -before.D().row(before.n()));
            }
        }
        // End of the segment: the outer edge, or the value continuity with the segment after.
        if (s == last) {
            const Eigen::RowVectorXd value = unit(n + 1, n);
            linearRow(layout.Psi(s, n), psiField, s,
                      p.outerFixed ? value : Eigen::RowVectorXd(D.row(n) + p.nu * value));
            linearRow(layout.F(s, n), fField, s,
                      p.outerImmovable ? Eigen::RowVectorXd(D.row(n) - p.nu * value) : value);
        } else {
            const ChebyshevSegment& after = layout.segments[s + 1];
            for (int field : {psiField, fField}) {
                const int row = field + layout.offset[s] + n;
                linearRow(row, field, s, unit(n + 1, n));
                linearRow(row, field, s + 1, -unit(after.n() + 1, 0));
            }
        }
    }
    if (p.InnerSupported()) {
        // The inner support holds the plate at the outer edge's level: the slope integrates to nothing.
        const int row = layout.Vb();
        for (int s = 0; s <= last; ++s) {
            const auto& w = layout.segments[s].quadrature();
            for (int k = 0; k <= layout.segments[s].n(); ++k) {
                J(row, layout.Psi(s, k)) = w[k];
                R[row] += w[k] * z[layout.Psi(s, k)];
            }
        }
    }
}

double MaxAbs(const Eigen::VectorXd& v, int from, int count) {
    return count > 0 ? v.segment(from, count).cwiseAbs().maxCoeff() : 0.0;
}

// Newton's method from z at the load factor lambda. Converged when the step is below 1e-12 of each
// field, or below 1e-9 and no longer shrinking (the round-off floor); failed when it grows past 1e3 times
// the field, stops being finite, or takes too many iterations.
struct NewtonOutcome {
    bool converged = false;
    int iterations = 0;
};
constexpr int kNewtonIterations = 25;
NewtonOutcome Newton(const Problem& p, const Layout& layout, Eigen::VectorXd& z, double lambda) {
    Eigen::VectorXd R;
    Eigen::MatrixXd J;
    NewtonOutcome out;
    double previous = std::numeric_limits<double>::infinity();
    const int nodes = layout.nodes;
    for (int it = 1; it <= kNewtonIterations; ++it) {
        Assemble(p, layout, z, lambda, R, J);
        const Eigen::VectorXd step = Eigen::PartialPivLU<Eigen::MatrixXd>(J).solve(-R);
        z += step;
        out.iterations = it;
        const double psiSize = MaxAbs(z, 0, nodes), fSize = MaxAbs(z, nodes, nodes);
        const double tiny = std::numeric_limits<double>::min();
        const double change = std::max(MaxAbs(step, 0, nodes) / std::max(psiSize, tiny),
                                       MaxAbs(step, nodes, nodes) / std::max(fSize, tiny));
        if (!std::isfinite(change) || !z.allFinite() || change > 1e3) return out;
        if (change <= 1e-12 || (change <= 1e-9 && change > previous / 2)) {
            out.converged = true;
            return out;
        }
        previous = change;
    }
    return out;
}

// The state z carried to another layout of the same plate, field by field and segment by segment.
Eigen::VectorXd Carried(const Layout& from, const Eigen::VectorXd& z, const Layout& to) {
    Eigen::VectorXd out = Eigen::VectorXd::Zero(to.unknowns);
    for (std::size_t s = 0; s < to.segments.size(); ++s) {
        const ChebyshevSegment& source = from.segments[s];
        const ChebyshevSegment& target = to.segments[s];
        std::vector<double> weights;
        for (int k = 0; k <= target.n(); ++k) {
            source.InterpolationWeights(target.nodes()[k], weights);
            double psi = 0, f = 0;
            for (int j = 0; j <= source.n(); ++j) {
                psi += weights[j] * z[from.Psi(static_cast<int>(s), j)];
                f += weights[j] * z[from.F(static_cast<int>(s), j)];
            }
            out[to.Psi(static_cast<int>(s), k)] = psi;
            out[to.F(static_cast<int>(s), k)] = f;
        }
    }
    if (to.unknowns > 2 * to.nodes) out[to.Vb()] = z[from.Vb()];
    return out;
}

// How far the last Chebyshev coefficients of each field on each segment stand from the field's size:
// the truncation error of the interpolant. The segments that need more nodes.
constexpr double kTailLimit = 1e-11;
std::vector<bool> UnderResolved(const Layout& layout, const Eigen::VectorXd& z) {
    const double psiSize = MaxAbs(z, 0, layout.nodes), fSize = MaxAbs(z, layout.nodes, layout.nodes);
    std::vector<bool> out;
    for (std::size_t s = 0; s < layout.segments.size(); ++s) {
        const ChebyshevSegment& seg = layout.segments[s];
        double worst = 0;
        for (const auto& [field, size] : {std::pair{0, psiSize}, std::pair{layout.nodes, fSize}}) {
            if (!(size > 0)) continue;
            const std::vector<double> a = seg.Coefficients(z.data() + field + layout.offset[s]);
            const int n = seg.n();
            worst = std::max(worst, std::max({std::fabs(a[n]), std::fabs(a[n - 1]), std::fabs(a[n - 2])}) / size);
        }
        out.push_back(worst > kTailLimit);
    }
    return out;
}

// Physical quantities at the nodes, each a smooth function on its segment, so that the interpolant of
// the node values gives them anywhere.
enum Quantity { kY, kTheta, kMr, kMt, kNr, kNt, kU, kSrTop, kSrBottom, kStTop, kStBottom, kQ, kQuantities };

struct Scales {
    double a = 0, t = 0, E = 0, nu = 0, D = 0;
};

class Field {
public:
    // lambda: the load factor z is solved at, which the shear follows.
    Field(const Problem& p, const Layout& layout, const Eigen::VectorXd& z, const Scales& sc, double lambda)
        : segments_(layout.segments), a_(sc.a) {
        const double moment = sc.D * sc.t / (sc.a * sc.a), force = sc.D / (sc.a * sc.a);
        const double shear = moment / sc.a;
        const double vb = p.InnerSupported() ? z[layout.Vb()] : 0.0;
        const double displacement = sc.D / (sc.a * sc.E * sc.t), t = sc.t, nu = sc.nu;
        values_.resize(layout.segments.size());
        // y = t times the integral of Psi from rho to 1, summed from the outer edge in.
        double beyond = 0;
        for (int s = static_cast<int>(layout.segments.size()) - 1; s >= 0; --s) {
            const ChebyshevSegment& seg = layout.segments[s];
            const int size = seg.size();
            const Eigen::VectorXd psi = z.segment(layout.Psi(s, 0), size);
            const Eigen::VectorXd f = z.segment(layout.F(s, 0), size);
            const Eigen::VectorXd dpsi = seg.D() * psi, df = seg.D() * f;
            const std::vector<double> integral = seg.IntegralToEnd(psi.data());
            auto& v = values_[s];
            for (auto& q : v) q.resize(size);
            for (int j = 0; j < size; ++j) {
                const double rho = seg.nodes()[j];
                const double psiOverRho = rho > 0 ? psi[j] / rho : dpsi[j];
                const double fOverRho = rho > 0 ? f[j] / rho : df[j];
                v[kY][j] = t * (integral[j] + beyond);
                v[kTheta][j] = -psi[j] * t / sc.a;
                v[kMr][j] = -moment * (dpsi[j] + nu * psiOverRho);
                v[kMt][j] = -moment * (psiOverRho + nu * dpsi[j]);
                v[kNr][j] = force * fOverRho;
                v[kNt][j] = force * df[j];
                v[kU][j] = displacement * (rho * df[j] - nu * f[j]);
                v[kSrTop][j] = v[kNr][j] / t - 6 * v[kMr][j] / (t * t);
                v[kSrBottom][j] = v[kNr][j] / t + 6 * v[kMr][j] / (t * t);
                v[kStTop][j] = v[kNt][j] / t - 6 * v[kMt][j] / (t * t);
                v[kStBottom][j] = v[kNt][j] / t + 6 * v[kMt][j] / (t * t);
                // The transverse shear, from vertical equilibrium of the plate inside rho: the load there
                // less what an inner support takes, of which the membrane's tilt carries Nr theta.
                const double load = lambda * LoadInside(p, seg.r0(), rho) - vb;
                v[kQ][j] = (rho > 0 ? -shear * load / rho : 0.0) + v[kNr][j] * v[kTheta][j];
            }
            beyond += integral[0];
        }
    }

    int SegmentCount() const { return static_cast<int>(segments_.size()); }
    const ChebyshevSegment& Segment(int s) const { return segments_[s]; }
    double a() const { return a_; }

    // The segment holding rho; at a break the one inside it.
    int SegmentOf(double rho) const {
        for (int s = 0; s < SegmentCount(); ++s)
            if (rho <= Segment(s).r1()) return s;
        return SegmentCount() - 1;
    }

    std::array<double, kQuantities> At(int s, double rho) const { return At(s, rho, weights_); }
    // With weights of the caller's, so that callers on several threads may share the field.
    std::array<double, kQuantities> At(int s, double rho, std::vector<double>& weights) const {
        Segment(s).InterpolationWeights(rho, weights);
        std::array<double, kQuantities> out{};
        for (int q = 0; q < kQuantities; ++q) out[q] = Weighted(s, q, weights);
        return out;
    }
    // Some of them: each of quantities, into values.
    template <std::size_t Count>
    std::array<double, Count> At(int s, double rho, const std::array<int, Count>& quantities) const {
        Segment(s).InterpolationWeights(rho, weights_);
        std::array<double, Count> out{};
        for (std::size_t k = 0; k < Count; ++k) out[k] = Weighted(s, quantities[k]);
        return out;
    }

private:
    std::vector<ChebyshevSegment> segments_;
    double a_;
    std::vector<std::array<std::vector<double>, kQuantities>> values_;
    mutable std::vector<double> weights_;

    double Weighted(int s, int q) const { return Weighted(s, q, weights_); }
    double Weighted(int s, int q, const std::vector<double>& weights) const {
        double v = 0;
        for (std::size_t j = 0; j < weights.size(); ++j) v += weights[j] * values_[s][q][j];
        return v;
    }
};

// The von Mises stress of the face stresses sr, st (the principal ones of an axisymmetric plate).
double Mises(double sr, double st) { return std::sqrt(std::max(0.0, sr * sr - sr * st + st * st)); }

// One function of the field that extremes are searched for.
using Of = double (*)(const Field&, int s, double rho, int q);
double Plain(const Field& field, int s, double rho, int q) { return field.At(s, rho, std::array{q})[0]; }
double MisesTop(const Field& field, int s, double rho, int) {
    const auto [sr, st] = field.At(s, rho, std::array{int{kSrTop}, int{kStTop}});
    return Mises(sr, st);
}
double MisesBottom(const Field& field, int s, double rho, int) {
    const auto [sr, st] = field.At(s, rho, std::array{int{kSrBottom}, int{kStBottom}});
    return Mises(sr, st);
}

// Largest and smallest of one function over the plate: on every segment its values at the nodes and
// three points between each pair (both ends of every segment, so both sides of each break), and a Brent
// search around every local peak of those. Of equal values the one nearest the centre stays.
TrueRange Extremes(const Field& field, Of of, int q) {
    TrueRange range{-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(), 0, 0};
    const double a = field.a();
    const auto take = [&](double v, double rho) {
        if (v > range.Max) range.Max = v, range.rMax = rho * a;
        if (v < range.Min) range.Min = v, range.rMin = rho * a;
    };
    constexpr int kBetween = 4;
    for (int s = 0; s < field.SegmentCount(); ++s) {
        const ChebyshevSegment& seg = field.Segment(s);
        const auto value = [&](double rho) { return of(field, s, rho, q); };
        std::vector<double> where, values;
        for (int j = 0; j <= seg.n(); ++j) {
            const double x0 = seg.nodes()[j];
            where.push_back(x0);
            if (j == seg.n()) break;
            const double x1 = seg.nodes()[j + 1];
            for (int k = 1; k < kBetween; ++k) where.push_back(x0 + (x1 - x0) * k / kBetween);
        }
        for (double x : where) values.push_back(value(x));
        // Around every point that no neighbour exceeds: a peak between it and its neighbours, which at the
        // ends of a segment may lie next to them (just beyond a load circle).
        std::vector<std::pair<double, double>> found;  // (value, rho)
        const std::size_t last = where.size() - 1;
        for (std::size_t i = 0; i <= last; ++i) {
            const std::size_t lo = i == 0 ? 0 : i - 1, hi = i == last ? last : i + 1;
            for (double sign : {1.0, -1.0}) {
                const double v = sign * values[i];
                if (!(v >= sign * values[lo] && v >= sign * values[hi])) continue;
                const auto [x, fx] =
                    boost::math::tools::brent_find_minima([&](double rho) { return -sign * value(rho); }, where[lo],
                                                          where[hi], std::numeric_limits<double>::digits / 2);
                if (-fx > v) found.emplace_back(-sign * fx, x);
            }
        }
        std::vector<std::pair<double, double>> all;
        for (std::size_t i = 0; i < where.size(); ++i) all.emplace_back(values[i], where[i]);
        all.insert(all.end(), found.begin(), found.end());
        std::sort(all.begin(), all.end(), [](const auto& l, const auto& r) { return l.second < r.second; });
        for (const auto& [v, rho] : all) take(v, rho);
    }
    return range;
}

struct FieldSummary {
    LargeExtremes extremes;
    LargeStressPeak peakStress, vonMises;
    Peak y;
};

FieldSummary Summarise(const Field& field) {
    FieldSummary out;
    LargeExtremes& e = out.extremes;
    e.y = Extremes(field, Plain, kY);
    e.theta = Extremes(field, Plain, kTheta);
    e.Mr = Extremes(field, Plain, kMr);
    e.Mt = Extremes(field, Plain, kMt);
    e.Nr = Extremes(field, Plain, kNr);
    e.Nt = Extremes(field, Plain, kNt);
    e.u = Extremes(field, Plain, kU);
    e.Q = Extremes(field, Plain, kQ);
    out.y = LargestMagnitude(e.y);
    // The face stresses: of equal magnitudes the radial before the tangential before von Mises, the upper
    // face before the lower.
    struct Candidate {
        Peak peak;
        Face face;
        StressComponent component;
    };
    e.srTop = Extremes(field, Plain, kSrTop);
    e.srBottom = Extremes(field, Plain, kSrBottom);
    e.stTop = Extremes(field, Plain, kStTop);
    e.stBottom = Extremes(field, Plain, kStBottom);
    e.svmTop = Extremes(field, MisesTop, 0);
    e.svmBottom = Extremes(field, MisesBottom, 0);
    const TrueRange &misesTop = e.svmTop, &misesBottom = e.svmBottom;
    const std::array<Candidate, 6> candidates{{
        {LargestMagnitude(e.srTop), Face::Upper, StressComponent::Radial},
        {LargestMagnitude(e.srBottom), Face::Lower, StressComponent::Radial},
        {LargestMagnitude(e.stTop), Face::Upper, StressComponent::Tangential},
        {LargestMagnitude(e.stBottom), Face::Lower, StressComponent::Tangential},
        {{misesTop.Max, misesTop.rMax}, Face::Upper, StressComponent::VonMises},
        {{misesBottom.Max, misesBottom.rMax}, Face::Lower, StressComponent::VonMises},
    }};
    const Candidate* best = &candidates[0];
    for (const Candidate& c : candidates)
        if (std::fabs(c.peak.value) > std::fabs(best->peak.value)) best = &c;
    out.peakStress = {best->peak.value, best->peak.r, best->face, best->component};
    const bool bottom = misesBottom.Max > misesTop.Max;
    const TrueRange& mises = bottom ? misesBottom : misesTop;
    out.vonMises = {mises.Max, mises.rMax, bottom ? Face::Lower : Face::Upper, StressComponent::VonMises};
    return out;
}

// The values at r, within beta a .. a; at a break the segment inside it.
LargePoint PointAt(const Field& field, double beta, double a, double r) {
    const double rho = std::clamp(r / a, beta, 1.0);
    std::vector<double> weights;
    const auto v = field.At(field.SegmentOf(rho), rho, weights);
    return {r,
            v[kY],
            v[kTheta],
            v[kMr],
            v[kMt],
            v[kNr],
            v[kNt],
            v[kU],
            v[kSrTop],
            v[kSrBottom],
            v[kStTop],
            v[kStBottom],
            Mises(v[kSrTop], v[kStTop]),
            Mises(v[kSrBottom], v[kStBottom]),
            v[kQ]};
}

// The peak deflection alone, for the load-deflection curve.
Peak PeakDeflection(const Field& field) { return LargestMagnitude(Extremes(field, Plain, kY)); }

std::string Shown(double v, const char* format = "%.3g") {
    char text[32];
    std::snprintf(text, sizeof text, format, v);
    return text;
}

const char* EdgeName(EdgeCode e) {
    switch (e) {
        case SIMPLE: return "simply supported";
        case FIXED: return "fixed";
        case GUIDED: return "guided";
        case FREE: return "free";
    }
    return "unknown";
}

// What the solution does not cover, for the user; empty when it covers the input.
std::string OutOfScope(const LargeDeflectionInput& in) {
    const auto finite = [](double v) { return std::isfinite(v); };
    if (!(finite(in.a) && in.a > 0)) return "the outer radius must be a number > 0";
    if (!(finite(in.b) && in.b >= 0 && in.b < in.a)) return "the inner radius must lie from 0 (solid) to below a";
    if (!(finite(in.t) && in.t > 0)) return "the thickness must be a number > 0";
    if (!(finite(in.E) && in.E > 0)) return "the modulus of elasticity must be a number > 0";
    if (!(finite(in.nu) && in.nu > -1 && in.nu < 0.5)) return "Poisson's ratio must lie between -1 and 0.5";
    if (in.outer != SIMPLE && in.outer != FIXED)
        return std::string("the large-deflection solution covers outer edges simply supported or fixed, not ") +
               (IsEdgeCode(in.outer) ? EdgeName(in.outer) : "this edge");
    if (in.b > 0 && !IsEdgeCode(in.inner)) return "the inner edge must be free, guided, simply supported or fixed";
    for (const LargeLoad& load : in.loads) {
        if (load.kind != LargeLoad::Kind::Pressure && load.kind != LargeLoad::Kind::LineLoad)
            return "the large-deflection solution covers uniform pressures and line loads only";
        if (!finite(load.value)) return "every load value must be a number";
        if (!finite(load.ro)) return "every load radius must be a number";
        if (load.kind == LargeLoad::Kind::Pressure && !(load.ro >= 0 && load.ro <= in.a))
            return "a pressure must start at a radius from 0 to a";
        if (load.kind == LargeLoad::Kind::LineLoad && !(load.ro >= in.b && load.ro <= in.a))
            return "a line load must lie at a radius from b to a";
    }
    for (double r : in.radii)
        if (!(finite(r) && r >= in.b && r <= in.a)) return "every radius asked for must lie from b to a";
    return {};
}

Problem ProblemOf(const LargeDeflectionInput& in, const Scales& sc) {
    Problem p;
    p.nu = in.nu;
    p.beta = in.b / in.a;
    if (in.b == 0) {
        p.inner = Inner::Centre;
    } else {
        switch (in.inner) {
            case FREE: p.inner = Inner::Free; break;
            case GUIDED: p.inner = Inner::Guided; break;
            case SIMPLE: p.inner = Inner::Simple; break;
            case FIXED: p.inner = Inner::Fixed; break;
        }
        p.innerHeld = in.innerInPlane == InnerInPlane::Held;
    }
    p.outerFixed = in.outer == FIXED;
    p.outerImmovable = in.outerInPlane == OuterInPlane::Immovable;
    // Radii closer than this to a break are taken onto it: a sliver of a segment would only cost digits.
    const double snap = 1e-9;
    p.breaks = {p.beta, 1.0};
    const auto breakAt = [&](double rho) {
        for (double b : p.breaks)
            if (std::fabs(b - rho) <= snap) return b;
        p.breaks.push_back(rho);
        std::sort(p.breaks.begin(), p.breaks.end());
        return rho;
    };
    const double pressure = std::pow(in.a, 4) / (sc.D * in.t), line = std::pow(in.a, 3) / (sc.D * in.t);
    for (const LargeLoad& load : in.loads) {
        if (load.value == 0) continue;
        const bool isPressure = load.kind == LargeLoad::Kind::Pressure;
        const double rho = std::max(load.ro / in.a, p.beta);
        if (rho >= 1 - snap) continue;  // on the outer support, or no area
        p.loads.push_back({isPressure, breakAt(rho), load.value * (isPressure ? pressure : line)});
    }
    return p;
}

constexpr int kStartNodes = 24, kMostNodes = 96;
constexpr int kMostSteps = 120, kMostIterations = 600;
constexpr double kLargestStep = 0.1;  // of the load factor: at least ten points on the curve

}  // namespace

LargeDeflectionResult SolveLargeDeflection(const LargeDeflectionInput& input) {
    LargeDeflectionResult out;
    out.reason = OutOfScope(input);
    if (!out.reason.empty()) return out;
    out.available = true;

    Scales sc{input.a, input.t, input.E, input.nu, 0};
    sc.D = input.E * input.t * input.t * input.t / (12 * (1 - input.nu * input.nu));
    const Problem p = ProblemOf(input, sc);
    std::vector<int> n(p.breaks.size() - 1, kStartNodes);
    Layout layout = MakeLayout(p, n);

    // The linear solution: one Newton step from the flat plate, where the coupling terms vanish.
    Eigen::VectorXd linear = Eigen::VectorXd::Zero(layout.unknowns);
    {
        Eigen::VectorXd R;
        Eigen::MatrixXd J;
        Assemble(p, layout, linear, 1.0, R, J);
        linear = Eigen::PartialPivLU<Eigen::MatrixXd>(J).solve(-R);
    }
    {
        const Field field(p, layout, linear, sc, 1.0);
        const FieldSummary s = Summarise(field);
        out.linearYPeak = s.y.value;
        out.linearRPeak = s.y.r;
        out.linearPeakStress = s.peakStress;
    }

    // Continuation in the load factor: the secant through the last two converged states predicts the next,
    // the step doubles after an easy convergence and halves on a failure.
    const double psiLinear = MaxAbs(linear, 0, layout.nodes);
    double step = std::min(kLargestStep, psiLinear > 0 ? 0.3 / psiLinear : 1.0);
    double lambda = 0, previousStep = 0;
    Eigen::VectorXd z = Eigen::VectorXd::Zero(layout.unknowns), before = z;
    const auto record = [&](double loadFactor) {
        const Field field(p, layout, z, sc, loadFactor);
        out.curve.push_back({loadFactor, PeakDeflection(field).value});
    };
    // The deflection the last converged step reached, for the reason of a failure.
    const auto reached = [&]() -> std::string {
        if (out.curve.empty()) return "";
        return " (the peak deflection " + Shown(std::fabs(out.curve.back().yPeak) / input.t) + " times the thickness)";
    };
    if (!linear.allFinite()) out.failure = "the loads are too large to solve";
    while (out.failure.empty() && lambda < 1) {
        if (out.steps >= kMostSteps || out.iterations >= kMostIterations) {
            out.failure = "the plate deflects too far for this solution: after " + std::to_string(out.steps) +
                          " steps and " + std::to_string(out.iterations) + " Newton iterations it had followed " +
                          Shown(lambda * 100) + " % of the load" + reached();
            break;
        }
        double next = std::min(1.0, lambda + step);
        if (1 - next < 1e-3 * step) next = 1;
        Eigen::VectorXd trial = previousStep > 0 ? Eigen::VectorXd(z + (z - before) * ((next - lambda) / previousStep))
                                                 : Eigen::VectorXd(linear * next);
        const NewtonOutcome newton = Newton(p, layout, trial, next);
        out.iterations += newton.iterations;
        if (!newton.converged) {
            step /= 2;
            if (step < 1e-9) {
                out.failure =
                    "the plate deflects too far for this solution: Newton's method could not follow "
                    "the load beyond " +
                    Shown(lambda * 100) + " % of it" + reached();
                break;
            }
            continue;
        }
        before = z;
        z = trial;
        previousStep = next - lambda;
        lambda = next;
        if (newton.iterations <= 5) step = std::min(kLargestStep, 2 * step);
        // More nodes on each segment whose coefficients have not died away, before the state counts as a
        // point of the curve.
        for (std::vector<bool> coarse = UnderResolved(layout, z);
             out.failure.empty() && std::find(coarse.begin(), coarse.end(), true) != coarse.end();
             coarse = UnderResolved(layout, z)) {
            bool grown = false;
            for (std::size_t s = 0; s < n.size(); ++s)
                if (coarse[s] && n[s] < kMostNodes) n[s] = std::min(kMostNodes, n[s] + n[s] / 2), grown = true;
            if (!grown) {
                out.failure = "the plate deflects too far for this solution: at " + Shown(lambda * 100) +
                              " % of the load" + reached() + " the bending layer at the edge is too thin to resolve";
                break;
            }
            Layout finer = MakeLayout(p, n);
            Eigen::VectorXd carried = Carried(layout, z, finer);
            const NewtonOutcome refined = Newton(p, finer, carried, lambda);
            out.iterations += refined.iterations;
            if (!refined.converged) {
                out.failure = "the plate deflects too far for this solution: at " + Shown(lambda * 100) +
                              " % of the load Newton's method did not converge on the finer collocation";
                break;
            }
            before = Carried(layout, before, finer);
            layout = std::move(finer);
            z = std::move(carried);
        }
        if (!out.failure.empty()) break;
        ++out.steps;
        record(lambda);
    }
    if (!out.failure.empty()) return out;
    out.converged = true;

    const auto field = std::make_shared<const Field>(p, layout, z, sc, 1.0);
    const FieldSummary summary = Summarise(*field);
    out.extremes = summary.extremes;
    out.peakStress = summary.peakStress;
    out.vonMises = summary.vonMises;
    out.yPeak = summary.y.value;
    out.rPeak = summary.y.r;
    out.curve.back().yPeak = out.yPeak;
    out.at = [field, beta = p.beta, a = input.a](double r) { return PointAt(*field, beta, a, r); };
    for (double r : input.radii) out.points.push_back(out.at(r));
    if (p.outerImmovable) out.edge.NrOuter = field->At(field->SegmentCount() - 1, 1.0)[kNr];
    if (p.inner != Inner::Centre && p.innerHeld) out.edge.NrInner = field->At(0, p.beta)[kNr];

    const auto ratio = [](double nonlinear, double linearValue) {
        return linearValue != 0 ? std::fabs(nonlinear) / std::fabs(linearValue) : 0.0;
    };
    out.ratioDeflection = ratio(out.yPeak, out.linearYPeak);
    out.ratioStress = ratio(out.peakStress.value, out.linearPeakStress.value);

    const double nScale = std::max({std::fabs(out.extremes.Nr.Max), std::fabs(out.extremes.Nr.Min),
                                    std::fabs(out.extremes.Nt.Max), std::fabs(out.extremes.Nt.Min)});
    if (out.extremes.Nt.Min < -1e-9 * nScale)
        out.notes.push_back("the hoop membrane force Nt is compressive (smallest at r/a = " +
                            Shown(out.extremes.Nt.rMin / input.a, "%.2f") +
                            "): a real plate may wrinkle there, which this axisymmetric solution does not see");
    const double slope = std::max(std::fabs(out.extremes.theta.Max), std::fabs(out.extremes.theta.Min));
    if (slope > 0.1)
        out.notes.push_back(
            "the slope reaches " + Shown(slope) +
            " rad, beyond the moderate rotations (about 0.1 rad) the von Karman plate theory holds for");
    return out;
}

}  // namespace orbex
