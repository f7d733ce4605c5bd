#pragma once
// The von Karman plate as collocation rows on Chebyshev segments: the nondimensional problem, the layout of
// its unknowns, the rows' residual and Jacobian, Newton's method on them, and the carrying of a state to a
// finer layout. engine/large/von_karman.cpp follows the load with them and reads the field they solve.

#include <Eigen/Dense>

#include <vector>

#include "engine/large/chebyshev.h"

namespace orbex::von_karman {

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
double LoadInside(const Problem& p, double r0, double rho);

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

Layout MakeLayout(const Problem& p, const std::vector<int>& n);

// The residual of the collocation rows at z under the load factor lambda, and their Jacobian. Interior
// nodes carry the two equations, the plate's first and last node the edge conditions, and the two nodes
// of a break the continuity of value and slope of both fields.
void Assemble(const Problem& p, const Layout& layout, const Eigen::VectorXd& z, double lambda, Eigen::VectorXd& R,
              Eigen::MatrixXd& J);

// The largest magnitude of count entries of v from from; 0 for none.
double MaxAbs(const Eigen::VectorXd& v, int from, int count);

// Newton's method from z at the load factor lambda. Converged when the step is below 1e-12 of each
// field, or below 1e-9 and no longer shrinking (the round-off floor); failed when it grows past 1e3 times
// the field, stops being finite, or takes too many iterations.
struct NewtonOutcome {
    bool converged = false;
    int iterations = 0;
};
NewtonOutcome Newton(const Problem& p, const Layout& layout, Eigen::VectorXd& z, double lambda);

// The state z carried to another layout of the same plate, field by field and segment by segment.
Eigen::VectorXd Carried(const Layout& from, const Eigen::VectorXd& z, const Layout& to);

// How far the last Chebyshev coefficients of each field on each segment stand from the field's size:
// the truncation error of the interpolant. The segments that need more nodes.
std::vector<bool> UnderResolved(const Layout& layout, const Eigen::VectorXd& z);

}  // namespace orbex::von_karman
