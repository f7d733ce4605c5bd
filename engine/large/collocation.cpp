/*
 * Solves a pair of coupled nonlinear equations for the fields Psi and F along a radius by Newton's
 * method with a dense Jacobian. The layout fixes where each unknown sits in the vector z, and the
 * other functions index z through it, so a state has meaning only with the layout it was built on.
 * Each Newton step reassembles the residual and Jacobian at the current z. The resolution test
 * then reads a state's Chebyshev tails segment by segment, and a state can be interpolated onto a
 * layout with other node counts as the next starting point.
 */
#include "engine/large/collocation.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orbex::von_karman {

// A pressure q from radius c gives q (rho^2 - c^2) / 2, a line load P at c gives P c. With q = 2
// and P = 3, both from 0.5, the sum at rho = 1 is 0.75 + 1.5 = 2.25.
double LoadInside(const Problem& p, double r0, double rho) {
    double v = 0;
    for (const Load& load : p.loads) {
        // Compares with the segment's start, not with rho, so all nodes of a segment see the same
        // loads. The test is exact: a load radius must equal its break to the last bit, or the
        // segment starting there misses the load.
        if (load.rho > r0) continue;
        v += load.pressure ? load.value * (rho * rho - load.rho * load.rho) / 2 : load.value * load.rho;
    }
    return v;
}

// Needs one entry of n per interval between breaks. For n = {8, 4} the offsets are 0 and 9 with 14
// nodes, so F starts at 14 and Vb, if present, is entry 28. An inner break owns two nodes, one
// from each side.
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

void Assemble(const Problem& p, const Layout& layout, const Eigen::VectorXd& z, double lambda, Eigen::VectorXd& R,
              Eigen::MatrixXd& J) {
    // Long: every row's residual beside its Jacobian entries, so that the two cannot drift apart.
    const int count = layout.unknowns;
    // The edge, continuity and support rows accumulate with +=, so both arrays must start from
    // zero on each call.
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
        // Interior nodes only: the rows of nodes 0 and n are left to the conditions below. That
        // gives 2(n - 1) + 4 = 2(n + 1) rows per segment, as many as its unknowns.
        for (int j = 1; j < n; ++j) {
            const double x = rho[j];
            const int row = layout.Psi(s, j), frow = layout.F(s, j);
            double lPsi = 0, lF = 0;
            for (int k = 0; k <= n; ++k) {
                const double l = x * x * D2(j, k) + x * D(j, k) - (k == j ? 1.0 : 0.0);
                lPsi += l * z[layout.Psi(s, k)];
                lF += l * z[layout.F(s, k)];
                // Plain assignment, so this loop must finish before the nonlinear terms are
                // subtracted from the diagonal below.
                J(row, layout.Psi(s, k)) = l;
                J(frow, layout.F(s, k)) = l;
            }
            const double psi = z[row], f = z[frow];
            const double vb = p.InnerSupported() ? z[layout.Vb()] : 0.0;
            // The product f * psi gives the two entries -x f and -x psi; lambda scales the loads
            // alone, so it never enters the Jacobian.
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
                // Adding rather than assigning lets two calls build one row, as the continuity
                // conditions do with a segment and its neighbour.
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
            // The centre is tested first, so innerHeld has no effect there.
            if (p.inner == Inner::Centre || !p.innerHeld)
                linearRow(layout.F(0, 0), fField, 0, value);  // Nr = 0 (the centre: F = r Nr = 0)
            else
                linearRow(layout.F(0, 0), fField, 0, b * D.row(0) - p.nu * value);  // u = 0
        } else {
            // Slope continuity takes the row of this segment's first node; value continuity takes
            // the row of the previous segment's last node. The two conditions at a break thus
            // never compete for a row.
            const ChebyshevSegment& before = layout.segments[s - 1];
            for (int field : {psiField, fField}) {
                const int row = field + layout.offset[s];
                linearRow(row, field, s, D.row(0));
                linearRow(row, field, s - 1, -before.D().row(before.n()));
            }
        }
        // End of the segment: the outer edge, or the value continuity with the segment after.
        if (s == last) {
            // The outer edge lies at rho = 1, so the factor rho that multiplies D at the inner
            // edge drops out here.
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
    // This row closes the system for the extra unknown Vb. Its own diagonal entry stays zero, so
    // the factorisation has to pivot.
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

// The guard is needed because Eigen's maxCoeff requires a non-empty vector.
double MaxAbs(const Eigen::VectorXd& v, int from, int count) {
    return count > 0 ? v.segment(from, count).cwiseAbs().maxCoeff() : 0.0;
}

constexpr int kNewtonIterations = 25;
// z is updated in place on every iteration, failed runs included, so a caller that may need the
// starting state must keep a copy.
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
        // Sizes are taken after the step, and separately per field so that a large one cannot hide
        // changes in a small one. Vb has no part in the ratio; only the finiteness test covers it.
        const double psiSize = MaxAbs(z, 0, nodes), fSize = MaxAbs(z, nodes, nodes);
        // Keeps an all-zero field from dividing 0 by 0: its ratio becomes 0 and it counts as
        // settled.
        const double tiny = std::numeric_limits<double>::min();
        const double change = std::max(MaxAbs(step, 0, nodes) / std::max(psiSize, tiny),
                                       MaxAbs(step, nodes, nodes) / std::max(fSize, tiny));
        if (!std::isfinite(change) || !z.allFinite() || change > 1e3) return out;
        // A change of 4e-10 after 6e-10 is accepted, since it exceeds half the previous one; after
        // 1e-6 it is still shrinking fast and iteration goes on. The infinite initial value keeps
        // the second clause from firing on the first pass.
        if (change <= 1e-12 || (change <= 1e-9 && change > previous / 2)) {
            out.converged = true;
            return out;
        }
        previous = change;
    }
    return out;
}

// Segments are paired by index, so both layouts must come from the same breaks and differ only in
// node counts.
Eigen::VectorXd Carried(const Layout& from, const Eigen::VectorXd& z, const Layout& to) {
    Eigen::VectorXd out = Eigen::VectorXd::Zero(to.unknowns);
    for (std::size_t s = 0; s < to.segments.size(); ++s) {
        const ChebyshevSegment& source = from.segments[s];
        const ChebyshevSegment& target = to.segments[s];
        std::vector<double> weights;
        for (int k = 0; k <= target.n(); ++k) {
            // Psi and F share their nodes, so one set of weights serves both.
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
    // Vb is a single number and is copied, not interpolated; its presence is read from the unknown
    // count.
    if (to.unknowns > 2 * to.nodes) out[to.Vb()] = z[from.Vb()];
    return out;
}

constexpr double kTailLimit = 1e-11;
std::vector<bool> UnderResolved(const Layout& layout, const Eigen::VectorXd& z) {
    const double psiSize = MaxAbs(z, 0, layout.nodes), fSize = MaxAbs(z, layout.nodes, layout.nodes);
    std::vector<bool> out;
    for (std::size_t s = 0; s < layout.segments.size(); ++s) {
        const ChebyshevSegment& seg = layout.segments[s];
        double worst = 0;
        for (const auto& [field, size] : {std::pair{0, psiSize}, std::pair{layout.nodes, fSize}}) {
            // A field that is zero everywhere has no scale to compare with and cannot flag a
            // segment.
            if (!(size > 0)) continue;
            const std::vector<double> a = seg.Coefficients(z.data() + field + layout.offset[s]);
            const int n = seg.n();
            // Three coefficients are read because one alone can vanish by symmetry, as the odd
            // ones do for an even function; this needs n of at least 2. The scale is the field's
            // maximum over the whole plate: a tail of 4e-11 against a size of 2 gives 2e-11, above
            // the limit, and flags the segment for either field.
            worst = std::max(worst, std::max({std::fabs(a[n]), std::fabs(a[n - 1]), std::fabs(a[n - 2])}) / size);
        }
        out.push_back(worst > kTailLimit);
    }
    return out;
}

}  // namespace orbex::von_karman
