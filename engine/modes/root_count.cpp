// How many roots of one order lie below a given lambda, without looking at the determinant: the count
// that proves no scan of the determinant has missed one.
//
// Why the count is exact. For w = R(rho) cos(n phi), the roots of order n below lambda are as many as the
// largest dimension of a space of admissible R (the edges' w = 0 and dw/dr = 0 held) on which the energy
// form Q(R) = a(R, R) - lambda^4 (R, R) is negative, a the strain energy of the plate and (R, R) the
// integral of R^2 rho drho (min-max). Cut beta..1 into rings at nodes, and write each R as R_h + R_0:
// R_h solves the radial equation at this lambda in each ring with the nodal w and dw/dr of R, R_0 vanishes
// with its slope at every node. Integration by parts gives a(R_h, R_0) = lambda^4 (R_h, R_0), so
// Q(R) = Q(R_h) + Q(R_0): the count is the negative index of Q on the R_0 (every ring clamped at both
// ends, each ring apart) plus that of Q(R_h) = d^T K d, K the dynamic stiffness matrix of the nodal values
// d after the edges' w = 0 and dw/dr = 0 are taken out (the edges' Mr = 0 and Vr = 0 hold by themselves).
// The rings are made narrow enough that a clamped ring has no root below lambda, so the first part is 0
// and the count is the number of negative eigenvalues of K; the bound that makes them so is proved where
// it is computed. Free and guided edges and the regular centre of a solid plate need no special case.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include <Eigen/Dense>
#include <boost/math/special_functions/bessel.hpp>

#include "engine/modes/radial_solutions.h"

namespace orbex::modes {
namespace {

double FirstZeroOfJ0() {
    static const double j01 = boost::math::cyl_bessel_j_zero(0.0, 1);
    return j01;
}

// A lower bound of lambda^2 of the ring beta1 <= rho <= beta2 (beta1 = 0: the disk) clamped at both ends,
// order n. For such R the twisting term of the energy integrates to 0 (the integral of the Gaussian
// curvature of a plate clamped all round), so lambda^4 >= min |del^2 R|^2 / |R|^2 >= mu^2, mu the lowest
// root of -del^2 with R = 0 at both ends (by Cauchy-Schwarz on (R, -del^2 R)). And mu is at least that of
// the disk of radius beta2 that holds the ring, (j01 / beta2)^2, and at least
// (beta1 / beta2) (pi / h)^2 + n^2 / beta2^2: the integral of R'^2 rho is at least beta1 times that of
// R'^2, which is (pi / h)^2 times that of R^2 on an interval of length h, and that is at least
// 1 / beta2 times the integral of R^2 rho.
double ClampedRingBound(double beta1, double beta2, int n) {
    const double j01 = FirstZeroOfJ0();
    double mu = (j01 / beta2) * (j01 / beta2);
    if (beta1 > 0) {
        const double h = beta2 - beta1, pi = std::numbers::pi;
        mu = std::max(mu, beta1 / beta2 * (pi / h) * (pi / h) + static_cast<double>(n) * n / (beta2 * beta2));
    }
    return mu;
}

// The nodes: each ring's bound above lambda^2 by a margin, so that its determinant of nodal values is
// far from singular. A solid plate starts with the disk up to the first node.
std::vector<double> Nodes(const RadialProblem& p, int n, double lambda) {
    constexpr double kMargin = 0.8;
    const double wanted = lambda * lambda / kMargin;
    std::vector<double> nodes;
    double r = p.beta;
    if (p.solid()) r = std::min(1.0, std::sqrt(kMargin) * FirstZeroOfJ0() / lambda);
    nodes.push_back(r);
    while (r < 1) {
        double next = std::min(1.0, r + std::numbers::pi / lambda);
        while (ClampedRingBound(r, next, n) < wanted) next = r + 0.75 * (next - r);
        nodes.push_back(next);
        r = next;
    }
    // A last sliver would make its nodal values nearly dependent: share the last two rings out evenly
    // when the bound allows.
    const std::size_t m = nodes.size();
    if (m >= 3 && 1 - nodes[m - 2] < 0.5 * (nodes[m - 2] - nodes[m - 3])) {
        const double mid = 0.5 * (nodes[m - 3] + 1);
        if (ClampedRingBound(nodes[m - 3], mid, n) >= wanted && ClampedRingBound(mid, 1, n) >= wanted)
            nodes[m - 2] = mid;
    }
    return nodes;
}

// The dynamic stiffness of a ring, f = K d with d = (w, w' / lambda) at beta1 and at beta2 and f the
// matching end forces of the energy's boundary term rho (m S' - v S), scaled by lambda^-3 (w) and
// lambda^-2 (w'): a congruence of the true matrix times a positive number, with the same inertia. The
// same lambda factors at every node keep the assembled matrix one congruence. A solid plate's disk has
// the nodal values at beta2 only and the regular solutions.
Eigen::MatrixXd RingStiffness(int n, double lambda, double beta1, double beta2, double nu) {
    const bool disk = beta1 == 0;
    const int size = disk ? 2 : 4;
    Eigen::MatrixXd G(size, size), F(size, size);
    const double x1 = lambda * beta1, x2 = lambda * beta2;
    const Basis basis = BasisFor(n, x1, x2, disk);
    const auto at1 = disk ? std::array<BasisValue, kKinds>{} : BasisAt(n, x1, basis);
    const auto at2 = BasisAt(n, x2, basis);
    const std::array<int, 2> regular{kRegular1, kRegular2};
    for (int c = 0; c < size; ++c) {
        const int kind = disk ? regular[c] : c;
        const int top = disk ? at2[kind].exponent : std::max(at1[kind].exponent, at2[kind].exponent);
        const double s2 = std::ldexp(1.0, at2[kind].exponent - top);
        const auto read2 = [&](Reading q) { return s2 * Read(q, at2[kind], n, x2, nu); };
        int row = 0;
        if (!disk) {
            const double s1 = std::ldexp(1.0, at1[kind].exponent - top);
            const auto read1 = [&](Reading q) { return s1 * Read(q, at1[kind], n, x1, nu); };
            G(0, c) = read1(Reading::Deflection);
            G(1, c) = read1(Reading::Slope);
            F(0, c) = beta1 * read1(Reading::Shear);
            F(1, c) = -beta1 * read1(Reading::Moment);
            row = 2;
        }
        G(row, c) = read2(Reading::Deflection);
        G(row + 1, c) = read2(Reading::Slope);
        F(row, c) = -beta2 * read2(Reading::Shear);
        F(row + 1, c) = beta2 * read2(Reading::Moment);
        // Each solution to unit size over the ring: a change of basis, which K does not see.
        const double norm = G.col(c).norm();
        G.col(c) /= norm;
        F.col(c) /= norm;
    }
    // K = F G^-1, so K^T solves G^T K^T = F^T.
    const Eigen::MatrixXd Kt = G.transpose().fullPivLu().solve(F.transpose());
    return 0.5 * (Kt + Kt.transpose());
}

// The nodal values an edge holds at 0: simple w, fixed w and w', guided w', free none.
std::array<bool, 2> Held(EdgeCode edge) {
    switch (edge) {
        case SIMPLE: return {true, false};
        case FIXED: return {true, true};
        case GUIDED: return {false, true};
        case FREE: return {false, false};
    }
    return {true, true};
}

}  // namespace

int RootsBelow(const RadialProblem& p, int n, double lambda) {
    const std::vector<double> nodes = Nodes(p, n, lambda);
    const int dofs = 2 * static_cast<int>(nodes.size());
    Eigen::MatrixXd K = Eigen::MatrixXd::Zero(dofs, dofs);
    if (p.solid()) K.topLeftCorner(2, 2) += RingStiffness(n, lambda, 0, nodes.front(), p.nu);
    for (std::size_t i = 0; i + 1 < nodes.size(); ++i)
        K.block(2 * static_cast<int>(i), 2 * static_cast<int>(i), 4, 4) +=
            RingStiffness(n, lambda, nodes[i], nodes[i + 1], p.nu);

    // A spring's energy k (dw/dr)^2 / 2 per length, in the matrix's congruence: on the slope of its edge's node,
    // rho k a / (D lambda) = rho (1 + nu) gamma / ((1 - gamma) lambda). The ring's end force there is rho m
    // outside and -rho m inside (m the moment reading), and the spring's condition m = -k a s / (D lambda)
    // outside, +k a s / (D lambda) inside, makes that force plus this stiffness times s vanish. An infinite
    // spring holds the slope.
    const auto spring = [&](const std::optional<double>& gamma, int dof, double rho) {
        if (gamma && *gamma < 1) K(dof, dof) += rho * (1 + p.nu) * *gamma / ((1 - *gamma) * lambda);
        return gamma && *gamma >= 1;
    };
    std::vector<bool> held(dofs, false);
    if (!p.solid()) {
        const auto inner = Held(p.inner);
        held[0] = inner[0];
        held[1] = inner[1] || spring(p.gammaInner, 1, p.beta);
    }
    const auto outer = Held(p.outer);
    held[dofs - 2] = outer[0];
    held[dofs - 1] = outer[1] || spring(p.gammaOuter, dofs - 1, 1);
    std::vector<int> kept;
    for (int i = 0; i < dofs; ++i)
        if (!held[i]) kept.push_back(i);
    if (kept.empty()) return 0;

    // Symmetric diagonal scaling, another congruence, so that w and w' rows weigh alike.
    const int m = static_cast<int>(kept.size());
    Eigen::VectorXd scale(m);
    for (int i = 0; i < m; ++i) {
        const double d = std::fabs(K(kept[i], kept[i]));
        scale[i] = d > 0 ? 1 / std::sqrt(d) : 1;
    }
    Eigen::MatrixXd reduced(m, m);
    for (int i = 0; i < m; ++i)
        for (int j = 0; j < m; ++j) reduced(i, j) = scale[i] * K(kept[i], kept[j]) * scale[j];
    const Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> eigen(reduced, Eigen::EigenvaluesOnly);
    return static_cast<int>((eigen.eigenvalues().array() < 0).count());
}

}  // namespace orbex::modes
