// The independent check of a plate on an elastic foundation: the plate equations with the foundation's
// reaction integrated by Runge-Kutta from station to station, the stretches joined by one linear solve
// (multiple shooting). One shot across the plate would not do: the foundation's solutions grow as
// exp(r / (l sqrt 2)), l = (D / k_f)^(1/4), and a plate hundreds of l wide would lose every digit to them.

#include <Eigen/SparseCore>
#include <Eigen/SparseLU>
#include <boost/numeric/odeint/stepper/runge_kutta_fehlberg78.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/check/independent_check.h"
#include "engine/classical/plate_functions.h"
#include "engine/check/edge_state.h"

namespace orbex {

namespace {

// In x = r / L with L = min(a, l): Y = y / L, Theta = theta, M = Mr L / D, S = Q L^2 / D.
using State = std::array<double, 4>;
enum Component { kY = kStateY, kTheta = kStateTheta, kM = kStateMoment, kS = kStateShear };

// Steps no longer than this part of L, nor than 0.05 in ln r (where the solutions go as powers and ln r);
// stretches no longer than 2 L, nor reaching beyond twice their start.
constexpr double kStepsPerLength = 16, kMaxLogStep = 0.05, kStretch = 2;

struct Scale {
    double L, d, nu, kappa;
    State Of(const ResultPoint& p) const { return {p.y / L, p.theta, p.Mr * L / d, p.Q * L * L / d}; }
};

bool Loads(const PlateState& s, double stretchStart) {
    const bool pressure = s.LoadType == UNIFORM || s.LoadType == LINEAR || s.LoadType == PARABOLIC;
    return pressure ? stretchStart >= s.ro : s.LoadType == CENTRAL && stretchStart < s.ro;
}

State JumpOf(const PlateState& s, const Scale& sc) {
    State j{};
    switch (s.LoadType) {
        case LINELOAD: j[kS] = -s.w * sc.L * sc.L / sc.d; break;
        case LINEMOMENT: j[kM] = s.Mo * sc.L / sc.d; break;
        case SLOPE: j[kTheta] = s.thetao; break;
        case DEFORMATION:
            if (s.PlateType != SOLID) j[kY] = s.yo / sc.L;
            break;
        case UNIFORM:
        case LINEAR:
        case PARABOLIC:
        case CENTRAL:
        case ECCENTRIC:
        case THERMAL: break;
    }
    return j;
}

// u = x - origin, so that next to ro the pressure sees r - ro to full precision.
struct Equation {
    Scale sc;
    double m;                                  // the scaled thermal moment of the run
    const std::vector<const PlateState*>* on;  // the pressures on the stretch; none for the unit runs
    double origin;

    void operator()(const State& z, State& dz, double u) const {
        const double x = origin + u, nu = sc.nu;
        double p = 0;
        for (const PlateState* s : *on) p += LoadPressure(*s, (origin * sc.L - s->ro) + u * sc.L);
        dz[kY] = z[kTheta];
        dz[kTheta] = z[kM] + m - nu * z[kTheta] / x;
        dz[kM] = z[kS] - ((1 - nu) * (z[kM] + m) - (1 - nu * nu) * z[kTheta] / x) / x;
        dz[kS] = -p * sc.L * sc.L * sc.L / sc.d - sc.kappa * z[kY] - z[kS] / x;
    }
};

// The regular solution near the centre of a solid plate, x <= kCentre: a pressure q (r / a)^k from the
// centre as the plate alone carries it (what the foundation adds is of order kappa x^4 smaller, and the
// pressure's own terms are of order x^4 beside the rest), and the two free solutions of the plate on the
// foundation, y = 1 and Mr = 1 at the centre, from the series of (1/x (x (1/x (x Y')')')')' = -kappa Y to its
// first term in kappa (the next is of order kappa^2 x^8). The shooting starts there, not at the smallest
// radius asked for, so that its rounding does not come back as 1 / r.
constexpr double kCentre = 0.01;
State CentrePressure(const PlateState& s, double r0, double d, double nu) {
    const int k = s.LoadType == LINEAR ? 1 : s.LoadType == PARABOLIC ? 2 : 0;
    const double a = s.a, q = s.q, rk = std::pow(r0 / a, k);
    const double c = -q * rk / (d * (k + 2) * (k + 2) * (k + 4));  // theta = c r^3 (r / a)^k
    return {c * r0 * r0 * r0 * r0 / (k + 4), c * r0 * r0 * r0, d * c * r0 * r0 * (k + 3 + nu), -q * rk * r0 / (k + 2)};
}
State CentreDeflection(double x, double kappa, double nu) {
    const double x2 = x * x;
    return {1 - kappa * x2 * x2 / 64, -kappa * x2 * x / 16, -kappa * (3 + nu) * x2 / 16, -kappa * x / 2};
}
State CentreMoment(double x, double kappa, double nu) {
    const double x2 = x * x, x4 = x2 * x2, n = 1 + nu;
    return {x2 / (2 * n) - kappa * x4 * x2 / (1152 * n), x / n - kappa * x4 * x / (192 * n),
            1 - kappa * (5 + nu) * x4 / (192 * n), -kappa * x2 * x / (8 * n)};
}

}  // namespace

ShootingSolution SolveFoundedByShooting(std::span<const PlateState> loads, std::span<const double> radii) {
    // Long: the stations, the runs per stretch and the one sparse solve that joins them share their scaled state.
    const PlateState& s = loads.front();
    const bool solid = s.PlateType == SOLID;
    const double d = D(s), nu = s.nu, a = s.a, k = s.foundation.value_or(0.0f);
    const double l = std::sqrt(std::sqrt(d / k));
    const double L = std::min(a, l);
    const Scale scale{L, d, nu, k * L * L * L * L / d};
    double MT = 0, mSize = 0;
    for (const PlateState& load : loads) {
        MT += ThermalMoment(load);
        mSize += std::fabs(ThermalMoment(load)) * L / d;
    }
    const double m = MT * L / d;

    // Stations, physical: where values are wanted, the loads' circles, the edges, and between them enough
    // that no stretch is long. A solid plate's values within its start come from the series.
    double start = s.b;
    if (solid) {
        start = std::min(a, kCentre * L);
        for (const PlateState& load : loads)
            if (load.LoadType != THERMAL && load.ro > 0) start = std::min(start, static_cast<double>(load.ro));
    }
    std::vector<double> stations{start, a};
    for (const double r : radii)
        if (r >= start) stations.push_back(r);
    for (const PlateState& load : loads)
        if (load.LoadType != THERMAL && load.ro >= start && load.ro < a) stations.push_back(load.ro);
    std::sort(stations.begin(), stations.end());
    stations.erase(std::unique(stations.begin(), stations.end()), stations.end());
    std::vector<double> filled;
    for (std::size_t i = 0; i + 1 < stations.size(); ++i) {
        const double next = stations[i + 1];
        for (double r = stations[i]; r < next;) {
            filled.push_back(r);
            double step = std::min(kStretch * L, r);
            if (next - r < 1.25 * step) step = next - r;
            r = step == next - r ? next : r + step;
        }
    }
    filled.push_back(stations.back());
    stations = filled;
    const int K = static_cast<int>(stations.size()) - 1;

    // The jumps of the loads at each station.
    std::vector<State> jump(stations.size(), State{});
    for (std::size_t i = 0; i < stations.size(); ++i)
        for (const PlateState& load : loads)
            if (load.LoadType != THERMAL && stations[i] == load.ro && load.ro < a) {
                const State j = JumpOf(load, scale);
                for (int c = 0; c < 4; ++c) jump[i][c] += j[c];
            }

    // The start: a known state and two free parameters; near a solid plate's centre, at any x of it.
    const auto centre = [&](double x, State& known, std::array<State, 2>& free) {
        known = State{};
        const double r = x * L;
        for (const PlateState& load : loads) {
            const bool pressure = load.LoadType == UNIFORM || load.LoadType == LINEAR || load.LoadType == PARABOLIC;
            if ((pressure && load.ro < start) || load.LoadType == CENTRAL) {
                const State p = CentrePressure(load, r, d, nu);
                const State z = scale.Of({r, p[0], p[1], p[2], 0, p[3]});
                for (int c = 0; c < 4; ++c) known[c] += z[c];
            }
        }
        free = {CentreDeflection(x, scale.kappa, nu), CentreMoment(x, scale.kappa, nu)};
        // A temperature difference: the free curvature's solution less the thermal moment the resultant lacks.
        for (int c = 0; c < 4; ++c) known[c] += m * free[1][c];
        known[kM] -= m;
    };
    State known{};
    std::array<State, 2> free{};
    if (solid) {
        centre(start / L, known, free);
    } else {
        const std::array<int, 2> unknown = FreeAt(s.InnerEdge);
        free[0][unknown[0]] = 1;
        free[1][unknown[1]] = 1;
    }

    // Each stretch: its four unit runs and the run with the loads from nothing.
    boost::numeric::odeint::runge_kutta_fehlberg78<State> stepper;
    std::vector<std::array<State, 5>> end(K);
    const std::vector<const PlateState*> none;
    std::vector<const PlateState*> on;
    for (int i = 0; i < K; ++i) {
        const double r = stations[i], next = stations[i + 1];
        on.clear();
        for (const PlateState& load : loads)
            if (Loads(load, r)) on.push_back(&load);
        const double span = (next - r) / L, origin = r / L;
        const int steps = std::max({1, static_cast<int>(std::ceil(span * kStepsPerLength)),
                                    static_cast<int>(std::ceil(std::log(next / r) / kMaxLogStep))});
        for (int run = 0; run < 5; ++run) {
            State z{};
            if (run < 4) z[run] = 1;
            const Equation equation{scale, run == 4 ? m : 0, run == 4 ? &on : &none, origin};
            double at = 0;
            for (int j = 1; j <= steps; ++j) {
                const double to = j == steps ? span : span * j / steps;
                stepper.do_step(equation, z, at, to - at);
                at = to;
            }
            end[i][run] = z;
        }
    }

    // Unknowns: the two free parameters, then the state beyond each inner station, then the state at a.
    const auto block = [](int station) { return 2 + 4 * (station - 1); };
    const int unknowns = 2 + 4 * K;
    std::vector<Eigen::Triplet<double>> entries;
    Eigen::VectorXd rhs = Eigen::VectorXd::Zero(unknowns);
    int row = 0;
    State startState = known;
    for (int c = 0; c < 4; ++c) startState[c] += jump[0][c];
    for (int i = 0; i < K; ++i) {
        // state(i + 1, inside) = Phi_i state(i, beyond) + f_i
        const std::array<State, 5>& e = end[i];
        for (int c = 0; c < 4; ++c) {
            entries.emplace_back(row + c, block(i + 1) + c, 1);
            rhs[row + c] = e[4][c] + (i + 1 < K ? jump[i + 1][c] : 0);
            if (i == 0) {
                for (int f = 0; f < 2; ++f) {
                    double coefficient = 0;
                    for (int j = 0; j < 4; ++j) coefficient += e[j][c] * free[f][j];
                    entries.emplace_back(row + c, f, -coefficient);
                }
                for (int j = 0; j < 4; ++j) rhs[row + c] += e[j][c] * startState[j];
            } else {
                for (int j = 0; j < 4; ++j) entries.emplace_back(row + c, block(i) + j, -e[j][c]);
            }
        }
        row += 4;
    }
    for (const int c : HeldAt(s.OuterEdge)) entries.emplace_back(row++, block(K) + c, 1);
    Eigen::SparseMatrix<double> A(unknowns, unknowns);
    A.setFromTriplets(entries.begin(), entries.end());
    Eigen::SparseLU<Eigen::SparseMatrix<double>> lu(A);
    const Eigen::VectorXd z = lu.solve(rhs);

    // Each station's state inside its loads' circles and beyond them.
    std::vector<State> inside(stations.size()), beyond(stations.size());
    for (int c = 0; c < 4; ++c) inside[0][c] = known[c] + z[0] * free[0][c] + z[1] * free[1][c];
    for (int i = 0; i <= K; ++i) {
        if (i > 0)
            for (int c = 0; c < 4; ++c) {
                const double v = z[block(i) + c];
                beyond[i][c] = v;
                inside[i][c] = i < K ? v - jump[i][c] : v;
            }
        else
            for (int c = 0; c < 4; ++c) beyond[0][c] = inside[0][c] + jump[0][c];
    }
    const auto point = [&](double r, const State& u) {
        ResultPoint p;
        p.r = r;
        p.y = u[kY] * L;
        p.theta = u[kTheta];
        p.Mr = u[kM] * d / L;
        p.Q = u[kS] * d / (L * L);
        p.Mt = d * (1 - nu * nu) * p.theta / r + nu * p.Mr - (1 - nu) * MT;
        return p;
    };

    ShootingSolution solution;
    // Each quantity's rounding is of the size of the largest scaled value, but the shear's: Q is what the
    // moments leave over, (Mr - Mt) / r of them, and next to a small hole that is their size over b.
    double size = mSize;
    for (std::size_t i = 0; i < stations.size(); ++i)
        for (int c = 0; c < 4; ++c) size = std::max({size, std::fabs(inside[i][c]), std::fabs(beyond[i][c])});
    const double moment = size * d / L, shear = solid ? moment / L : moment / std::min<double>(L, s.b);
    solution.termSizes = {0, size * L, size, moment, moment, shear};
    for (const double r : radii) {
        if (r < start) {
            State u, there;
            std::array<State, 2> modes;
            centre(r / L, there, modes);
            for (int c = 0; c < 4; ++c) u[c] = there[c] + z[0] * modes[0][c] + z[1] * modes[1][c];
            solution.points.push_back(point(r, u));
            continue;
        }
        const auto i =
            static_cast<std::size_t>(std::lower_bound(stations.begin(), stations.end(), r) - stations.begin());
        solution.points.push_back(point(r, inside[i]));
    }
    for (std::size_t j = 0; j < loads.size(); ++j) {
        const double ro = loads[j].ro;
        const auto i =
            static_cast<std::size_t>(std::lower_bound(stations.begin(), stations.end(), ro) - stations.begin());
        if (i < stations.size() && stations[i] == ro) {
            const ResultPoint there = point(ro, beyond[i]);
            if (j == 0) solution.beyondLoad = there;
            solution.beyondLoads.emplace_back(ro, there);
        }
    }
    return solution;
}

}  // namespace orbex
