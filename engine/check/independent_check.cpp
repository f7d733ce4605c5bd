#include "engine/check/independent_check.h"

#include <boost/numeric/odeint/stepper/runge_kutta_fehlberg78.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/classical/combination.h"
#include "engine/exact/eccentric_mesh.h"
#include "engine/supports/foundation.h"
#include "engine/number_format.h"
#include "engine/classical/plate_functions.h"
#include "engine/classical/quantities.h"
#include "engine/check/edge_state.h"

namespace orbex {

namespace {

using State = std::array<double, 4>;  // y, theta, Mr, Q
enum Component { kY = kStateY, kTheta = kStateTheta, kMr = kStateMoment, kQ = kStateShear };

// Steps are even in ln r, so that the centre of a solid plate and a small hole get as many as the rest;
// 0.05 keeps the eighth-order steps' error near round-off for the r^k and ln r the solutions are made of.
constexpr double kMaxLogStep = 0.05;

// What the load at ro adds to the state as r passes it.
State Jump(const PlateState& s) {
    State jump{};
    switch (s.LoadType) {
        case LINELOAD: jump[kQ] = -s.w; break;
        case LINEMOMENT: jump[kMr] = s.Mo; break;
        case SLOPE: jump[kTheta] = s.thetao; break;
        case DEFORMATION:
            if (s.PlateType != SOLID) jump[kY] = s.yo;
            break;
        case UNIFORM:
        case LINEAR:
        case PARABOLIC:
        case CENTRAL:
        case ECCENTRIC:
        case THERMAL: break;
    }
    return jump;
}

// In u = r - origin, the start of a stretch, so that next to ro the pressure sees r - ro to full
// precision even on a stretch a millionth of the radius long.
// Mr is the stress resultant: with a temperature difference it lacks the thermal moment MT of the
// curvature's moment D (theta' + nu theta / r), and Mt likewise.
struct PlateEquation {
    double d, nu;
    std::span<const PlateState> loads;
    const std::vector<char>* loaded;  // per load: its pressure acts on this stretch (the load run only)
    double origin;                    // r at u = 0
    double MT;                        // the load run's thermal moment; 0 for the runs without load

    void operator()(const State& z, State& dz, double u) const {
        const double r = origin + u;
        const double theta = z[kTheta], Mr = z[kMr], Q = z[kQ];
        // The loads' pressures, each from its own circle; one load's is taken as it is.
        double p = 0;
        bool any = false;
        for (std::size_t k = 0; k < loads.size(); ++k) {
            if (!(*loaded)[k]) continue;
            const double pk = LoadPressure(loads[k], (origin - loads[k].ro) + u);
            p = any ? p + pk : pk;
            any = true;
        }
        dz[kY] = theta;
        dz[kTheta] = (Mr + MT) / d - nu * theta / r;
        dz[kMr] = Q - ((1 - nu) * (Mr + MT) - d * (1 - nu * nu) * theta / r) / r;
        dz[kQ] = -(any ? p : 0.0) - Q / r;
    }
};

ResultPoint PointOf(double r, const State& z, double d, double nu, double MT) {
    ResultPoint p;
    p.r = r;
    p.y = z[kY];
    p.theta = z[kTheta];
    p.Mr = z[kMr];
    p.Mt = d * (1 - nu * nu) * z[kTheta] / r + nu * z[kMr] - (1 - nu) * MT;
    p.Q = z[kQ];
    return p;
}

// The regular solution at the centre of a solid plate, at a small radius r0 where the integration starts:
// Q = theta = 0 at r = 0. Without load the solutions are y = const and the constant-moment one; a pressure
// q (r / a)^k from the centre adds the power series solution of (1/r (r theta)')' = Q / D, r Q = -int p r.
State CentreDeflection() { return {1, 0, 0, 0}; }
State CentreMoment(double r0, double d, double nu) { return {r0 * r0 / (2 * d * (1 + nu)), r0 / (d * (1 + nu)), 1, 0}; }
State CentrePressure(const PlateState& s, double r0, double d, double nu) {
    int k = 0;
    if (s.LoadType == LINEAR) k = 1;
    if (s.LoadType == PARABOLIC) k = 2;
    const double a = s.a, q = s.q, rk = std::pow(r0 / a, k);
    const double c = -q * rk / (d * (k + 2) * (k + 2) * (k + 4));  // theta = c r^3 (r / a)^k
    return {c * r0 * r0 * r0 * r0 / (k + 4), c * r0 * r0 * r0, d * c * r0 * r0 * (k + 3 + nu), -q * rk * r0 / (k + 2)};
}

// The weight of a spring's stiffness k against k0 = D (1 + nu) / a in its edge condition: 0 simple, 1 fixed.
double SpringGamma(double k, double d, double nu, double a) { return std::isinf(k) ? 1 : k / (k + d * (1 + nu) / a); }

}  // namespace

ShootingSolution SolveByShooting(const PlateState& s, std::span<const double> radii) {
    return SolveByShooting(std::span<const PlateState>(&s, 1), radii);
}

ShootingSolution SolveByShooting(std::span<const PlateState> loads, std::span<const double> radii) {
    // Long: the stations, the three runs and the edge solve that joins them are one shooting sharing its state.
    if (loads.front().foundation) return SolveFoundedByShooting(loads, radii);
    const PlateState& s = loads.front();  // the plate: every load acts on the same one
    const bool solid = s.PlateType == SOLID;
    const double d = D(s), nu = s.nu, a = s.a;
    double MT = 0, MTSize = 0;
    for (const PlateState& load : loads) {
        MT += ThermalMoment(load);
        MTSize += std::fabs(ThermalMoment(load));
    }

    // Stations: where values are wanted, where the loads sit, and the outer edge.
    double start = solid ? a : s.b;
    for (double r : radii) start = std::min(start, r);
    if (solid)
        for (const PlateState& load : loads)
            if (load.ro > 0) start = std::min(start, static_cast<double>(load.ro));
    std::vector<double> stations(radii.begin(), radii.end());
    stations.push_back(start);
    stations.push_back(a);
    for (const PlateState& load : loads)
        if (load.ro >= start && load.ro < a) stations.push_back(load.ro);
    std::sort(stations.begin(), stations.end());
    stations.erase(std::unique(stations.begin(), stations.end()), stations.end());

    // Three runs: the loads with the free inner values 0, and each free inner value set to 1 without load.
    std::array<State, 3> z{};
    if (solid) {
        bool started = false;  // one load's start is taken as it is
        const auto add = [&](const State& part) {
            for (int i = 0; i < 4; ++i) z[0][i] = started ? z[0][i] + part[i] : part[i];
            started = true;
        };
        for (const PlateState& load : loads) {
            const bool pressure = IsPressureToEdge(load.LoadType), central = load.LoadType == CENTRAL;
            // The central pressure reaches at least the first station, which is never beyond ro.
            if ((pressure && load.ro < start) || central) add(CentrePressure(load, start, d, nu));
        }
        // A temperature difference: the free curvature MT / (D (1 + nu)), stress-free, is the regular solution.
        if (MT != 0) add({MT * start * start / (2 * d * (1 + nu)), MT * start / (d * (1 + nu)), 0, 0});
        z[1] = CentreDeflection();
        z[2] = CentreMoment(start, d, nu);
    } else {
        const std::array<int, 2> unknown = FreeAt(s.InnerEdge);
        z[1][unknown[0]] = 1;
        z[2][unknown[1]] = 1;
        // A spring on the simple inner edge ties the slope to the moment, (1 - gamma) Mr = gamma k0 theta.
        if (s.kInner) {
            const double gamma = SpringGamma(*s.kInner, d, nu, a);
            z[1] = {0, 1 - gamma, gamma * d * (1 + nu) / a, 0};
        }
    }

    // Each run's state at each station: inside the load circles, and beyond them where the loads jump.
    std::vector<std::array<State, 3>> inside(stations.size()), beyond(stations.size());
    boost::numeric::odeint::runge_kutta_fehlberg78<State> stepper;
    std::vector<char> loaded(loads.size()), unloaded(loads.size(), 0);
    for (std::size_t k = 0; k < stations.size(); ++k) {
        const double r = stations[k];
        inside[k] = z;
        for (const PlateState& load : loads)
            if (r == load.ro) {
                const State jump = Jump(load);
                for (int i = 0; i < 4; ++i) z[0][i] += jump[i];
            }
        beyond[k] = z;
        if (k + 1 == stations.size()) break;
        const double next = stations[k + 1];
        const double span = std::log(next / r);
        const int steps = std::max(1, static_cast<int>(std::ceil(span / kMaxLogStep)));
        for (std::size_t j = 0; j < loads.size(); ++j) {
            const bool pressure = IsPressureToEdge(loads[j].LoadType), central = loads[j].LoadType == CENTRAL;
            loaded[j] = pressure ? r >= loads[j].ro : central && r < loads[j].ro;
        }
        for (int run = 0; run < 3; ++run) {
            const PlateEquation equation{d, nu, loads, run == 0 ? &loaded : &unloaded, r, run == 0 ? MT : 0};
            double at = 0;
            for (int i = 1; i <= steps; ++i) {
                const double to = i == steps ? next - r : r * std::expm1(span * i / steps);
                stepper.do_step(equation, z[run], at, to - at);
                at = to;
            }
        }
    }

    // The outer condition: two components of load + c1 run1 + c2 run2 vanish at a.
    const std::array<State, 3>& edge = inside.back();
    const std::array<int, 2> held = HeldAt(s.OuterEdge);
    const double m11 = edge[1][held[0]], m12 = edge[2][held[0]];
    double m21 = edge[1][held[1]], m22 = edge[2][held[1]];
    const double r1 = -edge[0][held[0]];
    double r2 = -edge[0][held[1]];
    if (s.kOuter) {
        // A spring on the simple outer edge: y = 0 and (1 - gamma) Mr + gamma k0 theta = 0 in place of Mr = 0.
        const double gamma = SpringGamma(*s.kOuter, d, nu, a), k0 = d * (1 + nu) / a;
        const auto spring = [&](const State& at) { return (1 - gamma) * at[kMr] + gamma * k0 * at[kTheta]; };
        m21 = spring(edge[1]);
        m22 = spring(edge[2]);
        r2 = -spring(edge[0]);
    }
    const double det = m11 * m22 - m12 * m21;
    const double c1 = (r1 * m22 - r2 * m12) / det, c2 = (m11 * r2 - m21 * r1) / det;
    const auto combined = [&](const std::array<State, 3>& runs, double r) {
        State zr;
        for (int i = 0; i < 4; ++i) zr[i] = runs[0][i] + c1 * runs[1][i] + c2 * runs[2][i];
        return PointOf(r, zr, d, nu, MT);
    };

    ShootingSolution solution;
    // The weights' own sizes before they cancel in the solve, so that their rounding counts as well.
    const std::array<double, 3> weight{1, (std::fabs(r1 * m22) + std::fabs(r2 * m12)) / std::fabs(det),
                                       (std::fabs(m11 * r2) + std::fabs(m21 * r1)) / std::fabs(det)};
    for (std::size_t k = 0; k < stations.size(); ++k) {
        for (const auto* runs : {&inside[k], &beyond[k]}) {
            ResultPoint size;
            for (int j = 0; j < 3; ++j) {
                const ResultPoint term = PointOf(stations[k], (*runs)[j], d, nu, j == 0 ? MT : 0);
                size.y += std::fabs(weight[j] * term.y);
                size.theta += std::fabs(weight[j] * term.theta);
                size.Mr += std::fabs(weight[j] * term.Mr);
                size.Mt += std::fabs(weight[j] * term.Mt);
                size.Q += std::fabs(weight[j] * term.Q);
            }
            if (MTSize != 0) {
                // The closed forms carry the thermal moment through terms of these sizes, which cancel where the
                // plate is held flat or left free to curve (a field of zeros then has their round-off).
                const double r = stations[k];
                size.y += MTSize * a * a / d;
                size.theta += MTSize * a / d;
                size.Mr += MTSize;
                size.Mt += MTSize + d * (1 - nu * nu) * std::fabs(inside[k][0][kTheta]) / r;
                size.Q += MTSize / a;
            }
            ResultPoint& most = solution.termSizes;
            most.y = std::max(most.y, size.y);
            most.theta = std::max(most.theta, size.theta);
            most.Mr = std::max(most.Mr, size.Mr);
            most.Mt = std::max(most.Mt, size.Mt);
            most.Q = std::max(most.Q, size.Q);
        }
    }
    for (double r : radii) {
        const auto k =
            static_cast<std::size_t>(std::lower_bound(stations.begin(), stations.end(), r) - stations.begin());
        solution.points.push_back(combined(inside[k], r));
    }
    for (std::size_t j = 0; j < loads.size(); ++j) {
        const double ro = loads[j].ro;
        const auto k =
            static_cast<std::size_t>(std::lower_bound(stations.begin(), stations.end(), ro) - stations.begin());
        if (k < stations.size() && stations[k] == ro) {
            const ResultPoint beyondHere = combined(beyond[k], ro);
            if (j == 0) solution.beyondLoad = beyondHere;
            solution.beyondLoads.emplace_back(ro, beyondHere);
        }
    }
    return solution;
}

namespace {

// Terms of this many rounding steps are what double arithmetic cannot resolve in a sum of them.
constexpr double kRoundOffFloor = 1e8 * std::numeric_limits<double>::epsilon();

// A small number as "2e-9": one significant digit, the exponent without padding.
std::string OneDigit(double v) {
    if (v == 0) return "0";
    if (!std::isfinite(v)) return std::isnan(v) ? "nan" : "inf";
    char text[32];
    std::snprintf(text, sizeof text, "%.0e", v);
    std::string shown = text;
    const auto e = shown.find('e');
    std::string exponent = shown.substr(e + 1);
    const bool negative = exponent[0] == '-';
    exponent.erase(0, exponent.find_first_not_of("+-0"));
    if (exponent.empty()) return shown.substr(0, e);
    return shown.substr(0, e) + "e" + (negative ? "-" : "") + exponent;
}

}  // namespace

IndependentCheck CheckIndependently(const PlateState& s, const RadialResults& results,
                                    std::span<const ResultPoint> readouts) {
    IndependentCheck check;
    // Several loads are solved together, in one integration of the plate equations with all of them.
    const Combination* combination = results.combination.get();
    // On a foundation every load is solved as it acts, the central pressure too: no exact lines apart.
    const FoundedPlate* founded = results.foundation.get();
    std::vector<PlateState> loads;
    if (combination)
        for (std::size_t k = 0; k < combination->size(); ++k) loads.push_back(combination->part(k));
    else if (founded)
        for (std::size_t k = 0; k < founded->size(); ++k) loads.push_back(founded->part(k));
    else
        loads.push_back(s);
    for (const PlateState& load : loads)
        if (!IndependentlyChecked(load.LoadType)) return check;
    const bool several = combination || founded;
    const bool central = founded ? false : combination ? combination->HasCentral() : s.LoadType == CENTRAL;
    if (central && !results.exact) return check;
    check.done = true;
    check.exactLines = central;
    const SampleSet& samples = central ? results.exact->samples : results.samples;
    const TrueExtremes& extremes = central ? results.exact->trueExtremes : results.trueExtremes;

    // The closed-form values to compare: samples, read-outs, and each extreme at its radius.
    struct Claim {
        double r, value;
        const QuantityInfo* quantity;  // nullptr: every quantity of the point at r
        ResultPoint point;
    };
    std::vector<Claim> claims;
    for (const ResultPoint& p : samples) claims.push_back({p.r, 0, nullptr, p});
    if (!central)
        for (const ResultPoint& p : readouts) claims.push_back({p.r, 0, nullptr, p});
    for (const QuantityInfo& q : kQuantities) {
        const TrueRange& range = extremes.*q.extreme;
        claims.push_back({range.rMax, range.Max, &q, {}});
        claims.push_back({range.rMin, range.Min, &q, {}});
    }
    std::vector<double> radii;
    for (const Claim& c : claims) radii.push_back(c.r);
    const ShootingSolution numeric = several ? SolveByShooting(loads, radii) : SolveByShooting(s, radii);

    // A claim at a load's ro may hold either side of its circle's jump (the central pressure has none).
    const auto numericValues = [&](std::size_t i) {
        std::vector<ResultPoint> sides{numeric.points[i]};
        if (!several) {
            if (claims[i].r == s.ro && s.ro < s.a && !central) sides.push_back(numeric.beyondLoad);
        } else {
            for (std::size_t k = 0; k < loads.size(); ++k)
                if (loads[k].LoadType != CENTRAL && claims[i].r == loads[k].ro && loads[k].ro < s.a)
                    for (const auto& [ro, beyond] : numeric.beyondLoads)
                        if (ro == loads[k].ro) sides.push_back(beyond);
        }
        return sides;
    };
    for (const QuantityInfo& q : kQuantities) {
        double scale = kRoundOffFloor * (numeric.termSizes.*q.value);
        for (std::size_t i = 0; i < claims.size(); ++i)
            for (const ResultPoint& p : numericValues(i)) scale = std::max(scale, std::fabs(p.*q.value));
        for (std::size_t i = 0; i < claims.size(); ++i) {
            const Claim& c = claims[i];
            if (c.quantity && c.quantity != &q) continue;
            const double claimed = c.quantity ? c.value : c.point.*q.value;
            // infinite when the numbers are not (a failed solve shows); 0 of 0 for a field that is 0
            double difference = std::numeric_limits<double>::infinity();
            for (const ResultPoint& p : numericValues(i)) {
                const double apart = std::fabs(claimed - p.*q.value);
                if (apart == 0) difference = 0;
                if (apart > 0) difference = std::min(difference, apart / scale);
            }
            if (difference > check.maxDifference) {
                check.maxDifference = difference;
                check.quantity = q.key;
                check.r = c.r;
            }
        }
    }
    return check;
}

IndependentCheck CheckIndependently(const EccentricCombination& combination) {
    const RadialResults& others = combination.axisymmetric;
    IndependentCheck check = CheckIndependently(others.combination->plate(), others);
    check.offCentreApart = true;
    return check;
}

bool CheckWarningDue(const IndependentCheck& check) {
    return check.done && !(check.maxDifference <= kCheckWarningLimit);
}

std::string CheckLine(const IndependentCheck& check) {
    if (!check.done) return "not checked: this load has no radial distributions";
    const std::string line = std::string(check.exactLines ? "checked, exact solution: " : "checked: ") +
                             "largest difference " + OneDigit(check.maxDifference) + " of scale";
    if (!check.offCentreApart) return line;
    return line + " (the other loads; the off-centre pressure by its exact solution's own tests)";
}

std::string CheckWarning(const IndependentCheck& check, std::string_view lengthUnit) {
    return std::string(check.exactLines ? "The exact solution differs by " : "The results differ by ") +
           OneDigit(check.maxDifference) + " of scale from an independent numerical solution, most in " +
           check.quantity + " at r = " + FormatNumber(check.r, "#0.0###") + " " + std::string(lengthUnit);
}

}  // namespace orbex
