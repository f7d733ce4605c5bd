#pragma once
// Chebyshev-Lobatto collocation on one interval: the nodes, the differentiation matrix, integration and
// interpolation of node values. Internal to the large-deflection solver (Eigen stays out of the engine's
// public headers).

#include <Eigen/Dense>

#include <vector>

namespace orbex {

class ChebyshevSegment {
public:
    // n + 1 nodes on [r0, r1], ascending: r0 + (r1 - r0)(1 - cos(pi j / n)) / 2.
    ChebyshevSegment(double r0, double r1, int n);

    double r0() const { return r0_; }
    double r1() const { return r1_; }
    int n() const { return n_; }
    int size() const { return n_ + 1; }
    const std::vector<double>& nodes() const { return x_; }
    // d/dr and d2/dr2 of the interpolant, at the nodes.
    const Eigen::MatrixXd& D() const { return D_; }
    const Eigen::MatrixXd& D2() const { return D2_; }
    // Clenshaw-Curtis: the integral over [r0, r1] of the interpolant, as weights of the node values.
    const std::vector<double>& quadrature() const { return quadrature_; }

    // The coefficients a_k of the interpolant, sum_k a_k T_k(x) with x in [-1, 1] along [r0, r1].
    std::vector<double> Coefficients(const double* values) const;
    // The integral of the interpolant from each node to r1.
    std::vector<double> IntegralToEnd(const double* values) const;

    // The weights that give the interpolant at r from the node values (barycentric form).
    void InterpolationWeights(double r, std::vector<double>& weights) const;
    double Interpolate(const double* values, double r) const;

private:
    double r0_, r1_;
    int n_;
    std::vector<double> x_, barycentric_, quadrature_;
    Eigen::MatrixXd D_, D2_;
};

}  // namespace orbex
