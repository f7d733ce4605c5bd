/*
 * Solves a plate's edge values, with or without rotational springs, and compares a sprung edge's
 * moment with that of the same edge fixed. SolvePlate leaves its result in s.edge, so FixityOf
 * runs it before EvaluateAtRadius and SampleGrid read the state. With a spring the path is
 * SolveRestrained, then SolveEdgeConditions, where InnerBasis and OuterRows turn the two edges
 * into a two by two linear system; without one the case solvers take over.
 */
#include "engine/supports/restrained.h"

#include <Eigen/Dense>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/classical/annular_solver.h"
#include "engine/classical/distributions.h"
#include "engine/number_format.h"
#include "engine/classical/plate_functions.h"
#include "engine/classical/solid_solver.h"

namespace orbex {

namespace {

// The state at an edge: y, theta, Mr, Q.
using Vector4 = Eigen::Vector4d;
using Basis = Eigen::Matrix<double, 4, 2>;  // the inner values per unknown
using Rows = Eigen::Matrix<double, 2, 4>;   // the two conditions of the outer edge

// The inner values that meet the inner condition: two unknowns, the rest follow. A spring ties the slope and
// the moment, (1 - gamma) Mr = gamma k0 theta: theta = (1 - gamma) u, Mr = gamma k0 u.
Basis InnerBasis(EdgeCode edge, std::optional<double> gamma, double k0) {
    // A row left at zero is a condition already met: FIXED fills the Mr and Q rows, so y and theta
    // stay 0 whatever the unknowns are.
    Basis P = Basis::Zero();
    switch (edge) {
        case SIMPLE:
            if (gamma) {
                // For gamma = 0.25, theta = 0.75 u and Mr = 0.25 k0 u, a ratio of k0 / 3, which is
                // the k that has this weight. At gamma = 1 the slope is 0, as at a fixed edge.
                P(1, 0) = 1 - *gamma;
                P(2, 0) = *gamma * k0;
            } else {
                P(1, 0) = 1;
            }
            P(3, 1) = 1;
            break;
        case FIXED: P(2, 0) = 1, P(3, 1) = 1; break;
        case GUIDED: P(0, 0) = 1, P(2, 1) = 1; break;
        case FREE: P(0, 0) = 1, P(1, 1) = 1; break;
    }
    return P;
}

// Each row holds the coefficients of y, theta, Mr and Q in one condition, so the edge is met when
// R times the state at a is zero.
Rows OuterRows(EdgeCode edge, std::optional<double> gamma, double k0) {
    Rows R = Rows::Zero();
    switch (edge) {
        case SIMPLE:
            R(0, 0) = 1;
            if (gamma) {
                R(1, 1) = *gamma * k0;
                R(1, 2) = 1 - *gamma;
            } else {
                R(1, 2) = 1;
            }
            break;
        case FIXED: R(0, 0) = 1, R(1, 1) = 1; break;
        case GUIDED: R(0, 1) = 1, R(1, 3) = 1; break;
        case FREE: R(0, 2) = 1, R(1, 3) = 1; break;
    }
    return R;
}

std::optional<double> WeightOf(const PlateState& s, const std::optional<double>& k) {
    // An empty weight selects the plain branch of SIMPLE. A weight of 0 leads to the same
    // conditions, so k = 0 and no spring agree.
    if (!k) return std::nullopt;
    return SpringWeight(s, *k);
}

}  // namespace

double SpringReference(const PlateState& s) {
    const double a = s.a, nu = s.nu;
    return D(s) * (1 + nu) / a;
}

double SpringWeight(const PlateState& s, double k) {
    // Infinity over infinity would be NaN, so the fixed limit is returned directly. Finite values
    // use the quotient: k = 3 k0 gives 0.75.
    if (std::isinf(k)) return 1;
    return k / (k + SpringReference(s));
}

std::string SpringProblem(const Plate& plate) {
    const auto check = [](const std::optional<double>& k, EdgeCode edge, const char* which) -> std::string {
        if (!k) return {};
        if (edge != SIMPLE)
            return std::string("a rotational spring needs a simply supported edge: the ") + which +
                   " edge is not simply supported";
        // The negated comparison also rejects NaN, which k < 0 would let through; infinity passes.
        if (!(*k >= 0)) return std::string("the rotational spring of the ") + which + " edge must be a number >= 0";
        return {};
    };
    // This has to come before the inner check, which would otherwise describe the edge type of an
    // edge the plate doesn't have.
    if (plate.type == SOLID && plate.kInner) return "a solid plate has no inner edge to carry a rotational spring";
    std::string problem = check(plate.kInner, plate.inner, "inner");
    if (problem.empty()) problem = check(plate.kOuter, plate.outer, "outer");
    return problem;
}

EdgeValues SolveEdgeConditions(const PlateState& s, double compliance, double loadShear) {
    const LoadTerms lt = LoadTermsAt(s, s.a);
    const double a = s.a, b = s.b, d = D(s), nu = s.nu, k0 = SpringReference(s);
    const bool solid = s.PlateType == SOLID;
    // The state at a: A x + l, x the two unknowns.
    const Vector4 l(lt.y - compliance * loadShear, lt.theta, lt.M, lt.Q);
    Basis A;
    Basis P = Basis::Zero();
    if (solid) {
        // The centre deflection and moment, the centre being regular.
        A << 1, a * a / (2 * d * (1 + nu)), 0, a / (d * (1 + nu)), 0, 1, 0, 0;
    } else {
        const auto [c1, c2, c3, c4, c5, c6, c7, c8, c9] = PlateConstants(s);
        // Qb spreads over a growing circle as Qb b / r, and its integral from b to a is Qb b ln(a
        // / b). For a = 10 and b = 5 that is 3.466 Qb, times the compliance. With no compliance
        // the logarithm is skipped.
        const double shear = compliance == 0 ? 0 : compliance * b * std::log(a / b);  // of Qb b / r
        Eigen::Matrix4d T;
        // T carries the inner values to r = a without the load. A shift yb moves only y, and the
        // last row is vertical equilibrium, Q a = Qb b.
        T << 1, a * c1, a * a * c2 / d, a * a * a * c3 / d - shear,  //
            0, c4, a * c5 / d, a * a * c6 / d,                       //
            0, d * c7 / a, c8, a * c9,                               //
            0, 0, 0, b / a;
        P = InnerBasis(s.InnerEdge, WeightOf(s, s.kInner), k0);
        A = T * P;
    }
    const Rows R = OuterRows(s.OuterEdge, WeightOf(s, s.kOuter), k0);
    // Putting A x + l into R times the state = 0 leaves R A x = -R l, two equations in the two
    // unknowns.
    const Eigen::Matrix2d M = R * A;
    const Eigen::Vector2d rhs = -(R * l);
    // Rows and columns to unit size first: the unknowns are a deflection and a moment, a slope and a shear.
    Eigen::Vector2d rowScale, colScale;
    for (int i = 0; i < 2; ++i) {
        const double row = M.row(i).cwiseAbs().maxCoeff();
        // A row of zeros keeps the factor 1, which avoids a division by zero.
        rowScale(i) = row > 0 ? 1 / row : 1;
    }
    // Here Mr is the matrix M with its rows scaled, not the radial moment. The column sizes below
    // are taken from it, so they allow for the row factors.
    const Eigen::Matrix2d Mr = rowScale.asDiagonal() * M;
    for (int j = 0; j < 2; ++j) {
        const double col = Mr.col(j).cwiseAbs().maxCoeff();
        colScale(j) = col > 0 ? 1 / col : 1;
    }
    const Eigen::Matrix2d scaled = Mr * colScale.asDiagonal();
    const Eigen::Vector2d y = scaled.fullPivLu().solve(rowScale.asDiagonal() * rhs);
    // The system was solved for x divided by colScale, so the factors are multiplied back here. A
    // column whose largest entry was 0.001 has the factor 1000.
    const Eigen::Vector2d x = colScale.asDiagonal() * y;

    EdgeValues edge;
    if (solid) {
        // For a solid plate yb and Mrb hold the centre's deflection and moment.
        edge.yb = x(0);
        edge.Mrb = x(1);
    } else {
        // P expands the two unknowns to the four inner values. Its zero rows give exactly 0 for
        // finite unknowns, so the held values carry no round-off from the solve.
        const Vector4 inner = P * x;
        edge = EdgeValues{inner(0), inner(1), inner(2), inner(3), 0};
    }
    return edge;
}

void SolveRestrained(PlateState& s) {
    if (s.PlateType == SOLID && (s.LoadType == CENTRAL || s.LoadType == ECCENTRIC)) {
        // Clearing the edge first keeps values of an earlier solution from remaining beside the
        // new rpo.
        s.edge = EdgeValues{};
        s.edge.rpo = EquivalentRadius(s.ro, s.t);
        return;
    }
    s.edge = SolveEdgeConditions(s);
}

void SolvePlate(PlateState& s) {
    if (Restrained(s))
        SolveRestrained(s);
    else if (s.PlateType == ANNULAR)
        SolveAnnular(s);
    else
        SolveSolid(s);
}

// Each sprung edge is solved twice per load, as it is and fixed, with the other edge unchanged.
// Moments of -30 sprung and -40 fixed give a fixity of 0.75.
Supports FixityOf(const Plate& plate, std::span<const Load> loads) {
    // Mr at radius r summed over the loads, and the largest moment of that plate's samples.
    struct Moment {
        double value = 0, scale = 0;
    };
    const auto momentAt = [loads](const Plate& p, bool inner) {
        Moment m;
        for (const Load& load : loads) {
            PlateState s = StateOf(p, load);
            SolvePlate(s);
            m.value += EvaluateAtRadius(s, inner ? s.b : s.a).Mr;
            // The scale is taken over the separate loads, not their sum. Where loads cancel at the
            // edge, the small remainder is still judged against the moments it came from.
            for (const ResultPoint& sample : SampleGrid(s))
                m.scale = std::max({m.scale, std::fabs(sample.Mr), std::fabs(sample.Mt)});
        }
        return m;
    };
    const auto fixity = [&](bool inner) {
        EdgeFixity edge;
        // The dereference relies on the calls below, which are made only for an edge that has a
        // spring.
        edge.k = *(inner ? plate.kInner : plate.kOuter);
        edge.moment = momentAt(plate, inner).value;
        // The spring is removed along with the change to FIXED, since SpringProblem accepts one on
        // a simply supported edge only.
        Plate fixed = plate;
        (inner ? fixed.inner : fixed.outer) = FIXED;
        (inner ? fixed.kInner : fixed.kOuter).reset();
        const Moment held = momentAt(fixed, inner);
        edge.fixedMoment = held.value;
        if (held.value != 0 && !IsRoundOff(held.value, held.scale)) edge.fixity = edge.moment / held.value;
        return edge;
    };
    Supports supports;
    if (plate.kInner && plate.type == ANNULAR) supports.inner = fixity(true);
    if (plate.kOuter) supports.outer = fixity(false);
    return supports;
}

}  // namespace orbex
