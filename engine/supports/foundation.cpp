#include "engine/supports/foundation.h"

#include <Eigen/Dense>
#include <Eigen/SparseCore>
#include <Eigen/SparseLU>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/design/design.h"
#include "engine/large/chebyshev.h"
#include "engine/classical/load_kinds.h"
#include "engine/number_format.h"
#include "engine/classical/plate_functions.h"

namespace orbex {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The unknowns are scaled so that they are of one size where the plate bends: with x = r / L, L the
// foundation's length (D / k_f)^(1/4) or the radius a when that is shorter,
//   Y = y / L, Theta = theta, M = Mr L / D, S = Q L^2 / D,
// and the plate equations (Mr the stress resultant, which lacks the thermal moment MT, m = MT L / D):
//   Y' = Theta, Theta' = M + m - nu Theta / x, M' = S - ((1 - nu)(M + m) - (1 - nu^2) Theta / x) / x,
//   S' = -P - kappa Y - S / x,   P = p L^3 / D, kappa = k_f L^4 / D.
enum Field { kY, kTheta, kM, kS };
constexpr int kFields = 4;

// A new piece's degree, the degree beyond which a piece is split rather than raised, and how small its
// last Chebyshev coefficients must be against the largest value of the solution: its truncation error.
constexpr int kStartDegree = 24, kMaxDegree = 64;
constexpr double kTailLimit = 1e-12;
constexpr int kRefinements = 12;
// The first piece at a load circle or an edge, in foundation lengths; the next ones double.
constexpr double kFirstPiece = 4;

struct PieceRange {
    double x0, x1;
    int n;
};

// One load in the scaled equations.
struct ScaledLoad {
    LoadCode kind;
    double ro = 0;                 // physical
    double q = 0;                  // pressure value, physical
    std::array<double, 4> jump{};  // what it adds to (Y, Theta, M, S) as r passes ro
    double m = 0;                  // scaled thermal moment
};

// The pressure of one load at r, on a stretch beyond its circle (beyond) or within it.
double PressureOf(const ScaledLoad& load, double a, double r, bool beyond) {
    const double frac = (r - load.ro) / (a - load.ro);
    switch (load.kind) {
        case UNIFORM: return beyond ? load.q : 0;
        case LINEAR: return beyond ? load.q * frac : 0;
        case PARABOLIC: return beyond ? load.q * frac * frac : 0;
        case CENTRAL: return beyond ? 0 : load.q;
        case LINELOAD:
        case LINEMOMENT:
        case SLOPE:
        case DEFORMATION:
        case ECCENTRIC:
        case THERMAL: break;
    }
    return 0;
}

// The two components an edge condition holds at 0.
std::array<Field, 2> Held(EdgeCode edge) {
    switch (edge) {
        case SIMPLE: return {kY, kM};
        case FIXED: return {kY, kTheta};
        case GUIDED: return {kTheta, kS};
        case FREE: return {kM, kS};
    }
    return {kM, kS};
}

// The cuts of [u, v]: pieces that start at kFirstPiece at either end and double towards the middle, none
// longer than its distance from the centre (where the coefficients 1 / x make the solutions vary as ln x),
// but for the one from the centre of a solid plate, where they are regular.
std::vector<double> Cuts(double u, double v) {
    std::vector<double> left{u}, right{v};
    double hl = kFirstPiece, hr = kFirstPiece;
    for (;;) {
        const double l = left.back(), r = right.back();
        const double stepL = l > 0 ? std::min(hl, l) : hl, stepR = std::min(hr, r / 2);
        if (r - l <= 1.5 * (l > 0 ? std::min(stepL, stepR) : stepL)) break;
        if (stepL <= stepR) {
            left.push_back(l + stepL);
            hl *= 2;
        } else {
            right.push_back(r - stepR);
            hr *= 2;
        }
    }
    left.insert(left.end(), right.rbegin(), right.rend());
    return left;
}

}  // namespace

struct FoundedPlate::Impl {
    std::vector<PlateState> parts;
    double k = 0, L = 0, d = 0, nu = 0, kappa = 0, a = 0, rin = 0, xa = 0, xin = 0;
    bool solid = false;
    EdgeCode inner{}, outer{};
    std::vector<ScaledLoad> loads;
    std::vector<double> breaks;  // the load circles strictly inside the plate
    std::vector<PieceRange> pieces;
    std::vector<ChebyshevSegment> segments;  // of the pieces
    // [column][piece]: the node values, (n + 1) x 4; column 0 the sum, then each load when there are several
    std::vector<std::vector<Eigen::MatrixXd>> values;
    bool finite = false;

    int Columns() const { return loads.size() > 1 ? static_cast<int>(loads.size()) + 1 : 1; }
    int ColumnOf(std::size_t load) const { return Columns() == 1 ? 0 : static_cast<int>(load) + 1; }
    // The loads a column carries: all of them (the sum), or one.
    bool Carries(int column, std::size_t load) const {
        return column == 0 || static_cast<std::size_t>(column) == load + 1;
    }
    // Whether the joint at x is the circle of load k: x is its radius as the knots were made from it.
    bool OnCircle(const ScaledLoad& load, double x) const { return load.kind != THERMAL && load.ro / L == x; }
    bool Solve();
    void Refine();
    int PieceOf(double x, bool fromOutside) const;
    std::array<double, kFields> ScaledOn(int column, int piece, double x) const;
    // At the inner edge, inside a load on it: the pieces start beyond it.
    std::array<double, kFields> InnerEdge(int column) const {
        std::array<double, kFields> u = ScaledOn(column, 0, xin);
        for (std::size_t k = 0; k < loads.size() && !solid; ++k)
            if (Carries(column, k) && loads[k].kind != THERMAL && loads[k].ro == rin)
                for (int f = 0; f < kFields; ++f) u[f] -= loads[k].jump[f];
        return u;
    }
    ResultPoint Physical(int column, float r, bool fromOutside) const;
    double MT(int column) const {
        double sum = 0;
        for (std::size_t j = 0; j < loads.size(); ++j)
            if (Carries(column, j)) sum += orbex::ThermalMoment(parts[j]);
        return sum;
    }
};

namespace {

// The Chebyshev points of the first kind on [x0, x1], ascending: where the equations are collocated, n of
// them for polynomials of degree n, so that the four edge and joint conditions of the first-order system
// make the count (rectangular collocation: no equation gives way to a condition).
std::vector<double> FirstKindPoints(double x0, double x1, int n) {
    std::vector<double> x(n);
    for (int i = 0; i < n; ++i) x[i] = x0 + (x1 - x0) * (1 - std::cos(kPi * (2 * i + 1) / (2.0 * n))) / 2;
    return x;
}

}  // namespace

bool FoundedPlate::Impl::Solve() {
    // Long: the collocation rows, joints and edges fill one sparse system, each row beside its right-hand side.
    const int columns = Columns();
    segments.clear();
    for (const PieceRange& p : pieces) segments.emplace_back(p.x0, p.x1, p.n);
    // Unknowns: per piece, the four fields at its n + 1 nodes.
    std::vector<int> offset;
    int unknowns = 0;
    for (const PieceRange& p : pieces) {
        offset.push_back(unknowns);
        unknowns += kFields * (p.n + 1);
    }
    const auto col = [&](std::size_t piece, int f, int j) { return offset[piece] + f * (pieces[piece].n + 1) + j; };

    std::vector<Eigen::Triplet<double>> entries;
    Eigen::MatrixXd rhs = Eigen::MatrixXd::Zero(unknowns, columns);
    int row = 0;
    std::vector<double> w;
    for (std::size_t p = 0; p < pieces.size(); ++p) {
        const PieceRange& range = pieces[p];
        const ChebyshevSegment& seg = segments[p];
        const int n = range.n, size = n + 1;
        const std::vector<double> at = FirstKindPoints(range.x0, range.x1, n);
        Eigen::MatrixXd R(n, size);
        for (int i = 0; i < n; ++i) {
            seg.InterpolationWeights(at[i], w);
            for (int j = 0; j < size; ++j) R(i, j) = w[j];
        }
        const Eigen::MatrixXd DR = R * seg.D();
        // Which side of each load circle the piece lies on.
        const double mid = 0.5 * (range.x0 + range.x1) * L;
        for (int i = 0; i < n; ++i) {
            const double x = at[i];
            const int eq[kFields] = {row + i, row + n + i, row + 2 * n + i, row + 3 * n + i};
            for (int j = 0; j < size; ++j) {
                const double r = R(i, j), dr = DR(i, j);
                // Y' - Theta = 0
                entries.emplace_back(eq[0], col(p, kY, j), dr);
                entries.emplace_back(eq[0], col(p, kTheta, j), -r);
                // Theta' - M + nu Theta / x = m
                entries.emplace_back(eq[1], col(p, kTheta, j), dr + nu * r / x);
                entries.emplace_back(eq[1], col(p, kM, j), -r);
                // M' - S + (1 - nu) M / x - (1 - nu^2) Theta / x^2 = -(1 - nu) m / x
                entries.emplace_back(eq[2], col(p, kM, j), dr + (1 - nu) * r / x);
                entries.emplace_back(eq[2], col(p, kS, j), -r);
                entries.emplace_back(eq[2], col(p, kTheta, j), -(1 - nu * nu) * r / (x * x));
                // S' + kappa Y + S / x = -P
                entries.emplace_back(eq[3], col(p, kS, j), dr + r / x);
                if (kappa != 0) entries.emplace_back(eq[3], col(p, kY, j), kappa * r);
            }
            for (int c = 0; c < columns; ++c) {
                double m = 0, P = 0;
                for (std::size_t k = 0; k < loads.size(); ++k) {
                    if (!Carries(c, k)) continue;
                    m += loads[k].m;
                    P += PressureOf(loads[k], a, x * L, mid > loads[k].ro);
                }
                rhs(eq[1], c) = m;
                rhs(eq[2], c) = -(1 - nu) * m / x;
                rhs(eq[3], c) = -P * L * L * L / d;
            }
        }
        row += kFields * n;
    }
    // The joints: the fields run on, but for the jumps of the loads on the circle there.
    for (std::size_t p = 0; p + 1 < pieces.size(); ++p) {
        const double x = pieces[p].x1;
        for (int f = 0; f < kFields; ++f) {
            entries.emplace_back(row, col(p + 1, f, 0), 1);
            entries.emplace_back(row, col(p, f, pieces[p].n), -1);
            for (int c = 0; c < columns; ++c)
                for (std::size_t k = 0; k < loads.size(); ++k)
                    if (Carries(c, k) && OnCircle(loads[k], x)) rhs(row, c) += loads[k].jump[f];
            ++row;
        }
    }
    // The edges: the inner one holds the state before a load on it, which then jumps; a load on the outer
    // edge acts on nothing.
    const std::array<Field, 2> inside = solid ? std::array<Field, 2>{kTheta, kS} : Held(inner);
    for (const Field f : inside) {
        entries.emplace_back(row, col(0, f, 0), 1);
        for (int c = 0; c < columns && !solid; ++c)
            for (std::size_t k = 0; k < loads.size(); ++k)
                if (Carries(c, k) && loads[k].kind != THERMAL && loads[k].ro == rin) rhs(row, c) += loads[k].jump[f];
        ++row;
    }
    const std::size_t last = pieces.size() - 1;
    for (const Field f : Held(outer)) entries.emplace_back(row++, col(last, f, pieces[last].n), 1);

    Eigen::SparseMatrix<double> A(unknowns, unknowns);
    A.setFromTriplets(entries.begin(), entries.end());
    A.makeCompressed();
    Eigen::SparseLU<Eigen::SparseMatrix<double>, Eigen::COLAMDOrdering<int>> lu;
    lu.compute(A);
    if (lu.info() != Eigen::Success) return false;
    Eigen::MatrixXd z = lu.solve(rhs);
    // One step of refinement takes out what the factorisation's rounding left.
    const Eigen::MatrixXd residual = rhs - A * z;
    z += lu.solve(residual);
    if (!z.allFinite()) return false;

    values.assign(columns, {});
    for (int c = 0; c < columns; ++c)
        for (std::size_t p = 0; p < pieces.size(); ++p) {
            const int size = pieces[p].n + 1;
            Eigen::MatrixXd v(size, kFields);
            for (int f = 0; f < kFields; ++f)
                for (int j = 0; j < size; ++j) v(j, f) = z(col(p, f, j), c);
            values[c].push_back(std::move(v));
        }
    return true;
}

// Solves on finer pieces until every piece's last coefficients are round-off beside the solution's size:
// a piece that needs more is raised in degree, and split in two once its degree is high.
void FoundedPlate::Impl::Refine() {
    for (int round = 0; round < kRefinements; ++round) {
        if (!Solve()) {
            values.clear();
            return;
        }
        std::vector<double> size(Columns(), 0.0);
        for (int c = 0; c < Columns(); ++c)
            for (const Eigen::MatrixXd& v : values[c]) size[c] = std::max(size[c], v.cwiseAbs().maxCoeff());
        std::vector<PieceRange> next;
        bool refined = false;
        for (std::size_t p = 0; p < pieces.size(); ++p) {
            const PieceRange& range = pieces[p];
            const int n = range.n;
            double tail = 0;
            for (int c = 0; c < Columns(); ++c) {
                if (!(size[c] > 0)) continue;
                for (int f = 0; f < kFields; ++f) {
                    const Eigen::VectorXd field = values[c][p].col(f);
                    const std::vector<double> a = segments[p].Coefficients(field.data());
                    tail =
                        std::max(tail, std::max({std::fabs(a[n]), std::fabs(a[n - 1]), std::fabs(a[n - 2])}) / size[c]);
                }
            }
            if (tail <= kTailLimit) {
                next.push_back(range);
                continue;
            }
            refined = true;
            if (n < kMaxDegree) {
                next.push_back({range.x0, range.x1, std::min(kMaxDegree, n * 3 / 2)});
            } else {
                const double mid = 0.5 * (range.x0 + range.x1);
                next.push_back({range.x0, mid, kStartDegree});
                next.push_back({mid, range.x1, kStartDegree});
            }
        }
        if (!refined) return;
        pieces = std::move(next);
    }
}

int FoundedPlate::Impl::PieceOf(double x, bool fromOutside) const {
    const int count = static_cast<int>(pieces.size());
    for (int p = 0; p < count; ++p) {
        if (x < pieces[p].x1) return p;
        if (x == pieces[p].x1) return fromOutside && p + 1 < count ? p + 1 : p;
    }
    return count - 1;
}

std::array<double, kFields> FoundedPlate::Impl::ScaledOn(int column, int piece, double x) const {
    std::vector<double> w;
    segments[piece].InterpolationWeights(x, w);
    const Eigen::MatrixXd& v = values[column][piece];
    std::array<double, kFields> out{};
    for (int f = 0; f < kFields; ++f) {
        double s = 0;
        for (std::size_t j = 0; j < w.size(); ++j) s += w[j] * v(static_cast<Eigen::Index>(j), f);
        out[f] = s;
    }
    return out;
}

ResultPoint FoundedPlate::Impl::Physical(int column, float at, bool fromOutside) const {
    const double r = at, x = r / L;
    const std::array<double, kFields> u =
        x == xin && !fromOutside ? InnerEdge(column) : ScaledOn(column, PieceOf(x, fromOutside), x);
    ResultPoint p;
    p.r = r;
    p.y = u[kY] * L;
    p.theta = u[kTheta];
    p.Mr = u[kM] * d / L;
    p.Q = u[kS] * d / (L * L);
    p.Mt = d * (1 - nu * nu) * p.theta / r + nu * p.Mr - (1 - nu) * MT(column);
    return p;
}

FoundedPlate::FoundedPlate(const Plate& plate, std::span<const Load> loads) : impl_(std::make_unique<Impl>()) {
    Impl& m = *impl_;
    for (const Load& load : loads) m.parts.push_back(StateOf(plate, load));
    const PlateState& s = m.parts.front();
    m.k = plate.foundation.value_or(0.0f);
    m.d = D(s);
    m.nu = s.nu;
    m.a = s.a;
    m.solid = s.PlateType == SOLID;
    m.inner = s.InnerEdge;
    m.outer = s.OuterEdge;
    m.rin = m.solid ? 0.0 : static_cast<double>(s.b);
    m.L = m.k > 0 ? std::min(m.a, std::sqrt(std::sqrt(m.d / m.k))) : m.a;
    const double L = m.L, d = m.d;
    m.kappa = m.k * (L * L) * (L * L) / d;
    m.xa = m.a / L;
    m.xin = m.rin / L;
    for (const PlateState& part : m.parts) {
        ScaledLoad load{part.LoadType};
        load.ro = part.ro;
        load.q = part.q;
        switch (part.LoadType) {
            case LINELOAD: load.jump[kS] = -part.w * L * L / d; break;
            case LINEMOMENT: load.jump[kM] = part.Mo * L / d; break;
            case SLOPE: load.jump[kTheta] = part.thetao; break;
            case DEFORMATION:
                if (!m.solid) load.jump[kY] = part.yo / L;
                break;
            case THERMAL: load.m = orbex::ThermalMoment(part) * L / d; break;
            case UNIFORM:
            case LINEAR:
            case PARABOLIC:
            case CENTRAL:
            case ECCENTRIC: break;
        }
        m.loads.push_back(load);
        if (part.LoadType != THERMAL && load.ro > m.rin && load.ro < m.a) m.breaks.push_back(load.ro);
    }
    std::sort(m.breaks.begin(), m.breaks.end());
    m.breaks.erase(std::unique(m.breaks.begin(), m.breaks.end()), m.breaks.end());

    std::vector<double> knots{m.xin};
    for (const double r : m.breaks) knots.push_back(r / L);
    knots.push_back(m.xa);
    for (std::size_t i = 0; i + 1 < knots.size(); ++i) {
        const std::vector<double> cuts = Cuts(knots[i], knots[i + 1]);
        for (std::size_t j = 0; j + 1 < cuts.size(); ++j) m.pieces.push_back({cuts[j], cuts[j + 1], kStartDegree});
    }
    m.Refine();
    m.finite = !m.values.empty();
    for (const auto& column : m.values)
        for (const Eigen::MatrixXd& v : column) m.finite = m.finite && v.allFinite();
    if (!m.finite) return;
    // Each load's edge values from its own solution: the inner edge's, a solid plate's centre.
    for (std::size_t k = 0; k < m.parts.size(); ++k) {
        const std::array<double, kFields> e = m.InnerEdge(m.ColumnOf(k));
        const double y = e[kY] * L, Mr = e[kM] * d / L;
        m.parts[k].edge = m.solid ? EdgeValues{y, 0, Mr, 0, 0} : EdgeValues{y, e[kTheta], Mr, e[kS] * d / (L * L), 0};
    }
}

FoundedPlate::~FoundedPlate() = default;
FoundedPlate::FoundedPlate(FoundedPlate&&) noexcept = default;
FoundedPlate& FoundedPlate::operator=(FoundedPlate&&) noexcept = default;

bool FoundedPlate::finite() const { return impl_->finite; }
std::size_t FoundedPlate::size() const { return impl_->parts.size(); }
const PlateState& FoundedPlate::part(std::size_t k) const { return impl_->parts[k]; }
double FoundedPlate::modulus() const { return impl_->k; }

ResultPoint FoundedPlate::At(float r, bool fromOutside) const { return impl_->Physical(0, r, fromOutside); }

ResultPoint FoundedPlate::PartAt(std::size_t k, float r, bool fromOutside) const {
    return impl_->Physical(impl_->ColumnOf(k), r, fromOutside);
}

ResultPoint FoundedPlate::SlopesAt(const ResultPoint& p, bool fromOutside) const {
    return PlateEquationSlopes(plate(), p, Pressure(p.r, fromOutside) + impl_->k * p.y, ThermalMoment());
}

std::vector<float> FoundedPlate::Breaks() const {
    const Impl& m = *impl_;
    std::vector<float> out;
    for (const PlateState& part : m.parts)
        if (part.LoadType != THERMAL && part.ro >= m.rin && part.ro < m.a) out.push_back(part.ro);
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

std::vector<float> FoundedPlate::SearchRadii() const {
    const Impl& m = *impl_;
    std::vector<float> out = Breaks();
    // Every joint of the pieces, and within 30 foundation lengths of each load circle and edge (where the
    // waves have died away to 1e-9) radii half a length apart.
    for (const PieceRange& p : m.pieces) out.push_back(static_cast<float>(p.x0 * m.L));
    std::vector<double> ends{m.xin * m.L};
    for (const double r : m.breaks) ends.push_back(r);
    ends.push_back(m.a);
    const double step = 0.5 * m.L, reach = 30 * m.L;
    for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
        const double u = ends[i], v = ends[i + 1], half = 0.5 * (v - u);
        for (double h = step; h < std::min(reach, half); h += step) {
            out.push_back(static_cast<float>(u + h));
            out.push_back(static_cast<float>(v - h));
        }
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

double FoundedPlate::Pressure(double r, bool fromOutside) const {
    const Impl& m = *impl_;
    double sum = 0;
    for (const ScaledLoad& load : m.loads) {
        const bool beyond = r > load.ro || (r == load.ro && fromOutside);
        sum += PressureOf(load, m.a, r, beyond);
    }
    return sum;
}

double FoundedPlate::ThermalMoment() const { return impl_->MT(0); }

double FoundedPlate::AppliedLoad() const {
    double total = 0;
    for (const PlateState& part : impl_->parts) total += orbex::AppliedLoad(part);
    return total;
}

FoundationResult FoundedPlate::Foundation() const {
    const Impl& m = *impl_;
    FoundationResult out;
    out.modulus = m.k;
    // k_f (-y) 2 pi r dr, by each piece's Clenshaw-Curtis weights: -2 pi k_f L^3 (Y x dx).
    double integral = 0, largest = 0;
    for (std::size_t p = 0; p < m.pieces.size(); ++p) {
        const ChebyshevSegment& seg = m.segments[p];
        const Eigen::MatrixXd& v = m.values[0][p];
        for (int j = 0; j <= seg.n(); ++j) {
            integral += seg.quadrature()[j] * seg.nodes()[j] * v(j, kY);
            largest = std::max(largest, std::fabs(v(j, kY)));
        }
    }
    out.total = -2 * kPi * m.k * m.L * m.L * m.L * integral;

    // Where y > 0: between the nodes and the points halfway, each sign change found by bisection on the
    // piece's interpolant (a deformation jumps at a load circle: each piece is read on its own). Stretches
    // that rise no higher than round-off (next to a held edge, where y = 0) are none.
    const double tie = 1e-9 * largest;
    std::vector<LiftOff> found;
    for (std::size_t p = 0; p < m.pieces.size(); ++p) {
        const ChebyshevSegment& seg = m.segments[p];
        const int piece = static_cast<int>(p);
        std::vector<double> x;
        for (int j = 0; j <= seg.n(); ++j) {
            x.push_back(seg.nodes()[j]);
            if (j < seg.n()) x.push_back(0.5 * (seg.nodes()[j] + seg.nodes()[j + 1]));
        }
        const auto Y = [&](double at) { return m.ScaledOn(0, piece, at)[kY]; };
        const auto root = [&](double lo, double hi) {
            const bool rising = Y(lo) <= 0;
            for (int i = 0; i < 200 && hi - lo > 4 * std::numeric_limits<double>::epsilon() * hi; ++i) {
                const double mid = 0.5 * (lo + hi);
                ((Y(mid) > 0) == rising ? hi : lo) = mid;
            }
            return 0.5 * (lo + hi);
        };
        double from = 0, peak = 0;
        bool up = false;
        for (std::size_t i = 0; i < x.size(); ++i) {
            const double y = Y(x[i]);
            if (y > 0 && !up) {
                up = true;
                peak = 0;
                from = i == 0 ? x[0] : root(x[i - 1], x[i]);
            }
            if (!up) continue;
            peak = std::max(peak, y);
            if (y <= 0 || i + 1 == x.size()) {
                const double to = y <= 0 ? root(x[i - 1], x[i]) : x[i];
                // The edges as the plate has them, not as x L gives them back.
                if (peak > tie) found.push_back({from == m.xin ? m.rin : from * m.L, to == m.xa ? m.a : to * m.L});
                up = false;
            }
        }
    }
    // Stretches that meet at a joint are one.
    for (const LiftOff& l : found) {
        if (!out.liftOff.empty() && out.liftOff.back().rTo >= l.rFrom * (1 - 1e-12))
            out.liftOff.back().rTo = l.rTo;
        else
            out.liftOff.push_back(l);
    }
    return out;
}

}  // namespace orbex
