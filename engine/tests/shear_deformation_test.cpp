// The plate with transverse shear deformation: the textbook figure of a uniformly loaded solid plate, and
// random plates against a numerical solution of the Mindlin equations written here from the inputs alone.

#include "engine/supports/shear_deformation.h"

#include <boost/numeric/odeint/stepper/runge_kutta_fehlberg78.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/analysis.h"
#include "engine/classical/load_kinds.h"
#include "engine/classical/quantities.h"

#ifndef ORBEX_PROPERTY_PLATES
#define ORBEX_PROPERTY_PLATES 2000
#endif

namespace orbex {
namespace {

int PlateCount() {
    const char* wanted = std::getenv("ORBEX_PROPERTY_PLATES");
    return wanted ? std::atoi(wanted) : ORBEX_PROPERTY_PLATES;
}
unsigned Seed() {
    const char* wanted = std::getenv("ORBEX_PROPERTY_SEED");
    return wanted ? static_cast<unsigned>(std::strtoul(wanted, nullptr, 10)) : 20260312u;
}

Plate SolidPlate(EdgeCode outer, float a, float t, float nu) {
    Plate p;
    p.type = SOLID, p.inner = FREE, p.outer = outer;
    p.a = a, p.t = t, p.E = 3e7f, p.nu = nu;
    return p;
}

// A uniform pressure q over a whole solid plate. Statics alone gives its shear, 2 pi r Q = -q pi r^2, so
// Q = -q r / 2; psi and the moments meet the classical equations with the classical edge condition (Mr = 0
// or psi = 0 at a) and are the classical ones. Only w' = psi - Q / (kappa G t) changes: with w(a) = 0,
//   w(r) - w_classical(r) = integral from r to a of Q / (kappa G t) = -q (a^2 - r^2) / (4 kappa G t),
// at the centre -q a^2 / (4 kappa G t). With G = E / (2 (1 + nu)), kappa = 5/6 and D = E t^3 / (12 (1 - nu^2)),
//   q a^2 / (4 kappa G t) = 3 (1 + nu) q a^2 / (5 E t) = (16/5) (t/a)^2 / (1 - nu) * q a^4 / (64 D),
// which is (16/5) (t/a)^2 / (1 - nu) of the fixed plate's classical q a^4 / (64 D), 4.57 % at t/a = 0.1 and
// nu = 0.3, and (1 + nu) / (5 + nu) of that of the simply supported plate's q a^4 (5 + nu) / (64 D (1 + nu)).
TEST(ShearDeformation, AddsTheTextbookDeflectionToAUniformlyLoadedSolidPlate) {
    for (const EdgeCode outer : {SIMPLE, FIXED})
        for (const double ratio : {0.01, 0.1, 0.25}) {
            const float a = 10, nu = 0.3f, t = static_cast<float>(ratio * a);
            const Plate plate = SolidPlate(outer, a, t, nu);
            const Load load{UNIFORM, 0, 100, 0};
            AnalysisRequest request;
            request.shearDeformation = true;
            const Analysis analysis = Analyse({plate, {load}}, request);
            ASSERT_TRUE(analysis.finite && analysis.shearDeformation && analysis.shearDeformation->available);
            const ShearDeformation& shear = *analysis.shearDeformation;
            const double q = load.value, E = plate.E, tt = t, tOverA = tt / a, v = nu;
            const double added = 3 * (1 + v) * q * a * a / (5 * E * tt);
            const double D = E * tt * tt * tt / (12 * (1 - v * v)), fixedClassical = q * a * a * a * a / (64 * D);
            EXPECT_NEAR(added, 16.0 / 5 * tOverA * tOverA / (1 - v) * fixedClassical, 1e-12 * added);
            // the centre: the first sample, at the radius that stands in for r = 0
            const double centre = shear.solution.samples.front().y - analysis.radial->samples.front().y;
            EXPECT_NEAR(centre, -added, 1e-10 * added);
            EXPECT_NEAR(shear.yExtreme - shear.classical, -added, 1e-10 * added);
            EXPECT_NEAR(shear.r, plate.centreRadius, 1e-6 * a);
            const double percent =
                100 * 16.0 / 5 * tOverA * tOverA / (1 - v) * (outer == SIMPLE ? (1 + v) / (5 + v) : 1);
            EXPECT_NEAR(shear.changePercent, percent, 1e-9 * percent);
            if (outer == FIXED && ratio == 0.1) {
                EXPECT_NEAR(shear.changePercent, 4.571, 1e-3);
            }
            // a plate whose shear is statics alone keeps its classical moments
            EXPECT_NEAR(shear.momentChangePercent, 0, 1e-9);
        }
}

// What the shear changes besides the deflection, and where it cannot be had.
TEST(ShearDeformation, ChangesTheMomentsOnlyWhereTwoEdgesCarryShear) {
    const auto plate = [](EdgeCode inner, EdgeCode outer) {
        Plate p;
        p.type = ANNULAR, p.inner = inner, p.outer = outer;
        p.a = 10, p.b = 3, p.t = 1.5f, p.E = 3e7f, p.nu = 0.3f;
        return p;
    };
    AnalysisRequest request;
    request.shearDeformation = true;
    const Load uniform{UNIFORM, 3, 10, 0};
    for (const auto& [inner, outer, changes] :
         {std::tuple{FREE, SIMPLE, false}, std::tuple{FREE, FIXED, false}, std::tuple{GUIDED, FIXED, false},
          std::tuple{SIMPLE, FREE, false}, std::tuple{SIMPLE, SIMPLE, true}, std::tuple{FIXED, FIXED, true},
          std::tuple{SIMPLE, FIXED, true}}) {
        const Analysis a = Analyse({plate(inner, outer), {uniform}}, request);
        ASSERT_TRUE(a.shearDeformation && a.shearDeformation->available);
        const double change = std::fabs(a.shearDeformation->momentChangePercent);
        if (changes) {
            EXPECT_GT(change, 0.1) << Index(inner) << Index(outer);
        } else {
            EXPECT_LT(change, 1e-9) << Index(inner) << Index(outer);
        }
        EXPECT_GT(a.shearDeformation->changePercent, 0);  // more deflection, never less
    }
    // With a spring on a plate held at one edge the shear is still statics alone.
    Plate sprung = plate(FREE, SIMPLE);
    sprung.kOuter = 1e6;
    EXPECT_LT(std::fabs(Analyse({sprung, {uniform}}, request).shearDeformation->momentChangePercent), 1e-9);

    const Analysis eccentric = Analyse({SolidPlate(FIXED, 10, 0.5f, 0.3f), {Load{ECCENTRIC, 1, 10, 4}}}, request);
    ASSERT_TRUE(eccentric.shearDeformation);
    EXPECT_FALSE(eccentric.shearDeformation->available);
    EXPECT_NE(eccentric.shearDeformation->reason.find("off-centre pressure"), std::string::npos);
    EXPECT_FALSE(Analyse({plate(FREE, SIMPLE), {uniform}}, {}).shearDeformation);  // only when asked
}

// The axisymmetric Mindlin plate as four first-order equations in r, written from the theory alone:
//   w' = psi - Q / (kappa G t),  psi' = (Mr + MT) / D - nu psi / r,  Mr' = Q - (Mr - Mt) / r,  (r Q)' = -p r,
// Mt = D (1 - nu^2) psi / r + nu Mr - (1 - nu) MT, MT = D (1 + nu) alpha dT / t the thermal moment; a line
// load, line moment, applied slope or deformation at ro is a jump of -w in Q, Mo in Mr, thetao in psi, yo in
// w. Shooting: one run with the loads, one per unknown the inner edge (or the regular centre) leaves,
// combined so that the outer edge's two conditions hold; a spring's as Mr(a) = -k psi(a), Mr(b) = k psi(b).
struct MindlinShooting {
    using State = std::array<double, 4>;  // w, psi, Mr, Q
    Plate plate;
    std::vector<Load> loads;

    double D() const {
        const double E = plate.E, t = plate.t, nu = plate.nu;
        return E * t * t * t / (12 * (1 - nu * nu));
    }
    double S() const {
        const double E = plate.E, t = plate.t, nu = plate.nu;
        return 5.0 / 6 * E / (2 * (1 + nu)) * t;
    }
    double MT() const {
        double sum = 0;
        const double nu = plate.nu, alpha = plate.alpha, t = plate.t;
        for (const Load& l : loads)
            if (l.kind == THERMAL) sum += D() * (1 + nu) * alpha * l.value / t;
        return sum;
    }
    // The pressure at r on the stretch from `from` to `to` between stations: each load's acts on the whole
    // stretch or not at all.
    double Pressure(double r, double from, double to) const {
        double p = 0;
        const double a = plate.a;
        for (const Load& l : loads) {
            const double ro = l.ro, x = (r - ro) / (a - ro);
            if (l.kind == UNIFORM && from >= ro) p += l.value;
            if (l.kind == LINEAR && from >= ro) p += l.value * x;
            if (l.kind == PARABOLIC && from >= ro) p += l.value * x * x;
            if (l.kind == CENTRAL && to <= ro) p += l.value;
        }
        return p;
    }
    void Slopes(const State& z, State& dz, double r, double from, double to, bool loaded) const {
        const double d = D(), nu = plate.nu, mt = loaded ? MT() : 0;
        const double psi = z[1], Mr = z[2], Q = z[3];
        const double Mt = d * (1 - nu * nu) * psi / r + nu * Mr - (1 - nu) * mt;
        dz[0] = psi - Q / S();
        dz[1] = (Mr + mt) / d - nu * psi / r;
        dz[2] = Q - (Mr - Mt) / r;
        dz[3] = -(loaded ? Pressure(r, from, to) : 0) - Q / r;
    }
    ResultPoint PointOf(double r, const State& z) const {
        const double d = D(), nu = plate.nu;
        return {r, z[0], z[1], z[2], d * (1 - nu * nu) * z[1] / r + nu * z[2] - (1 - nu) * MT(), z[3]};
    }

    // At each radius (within the plate) the values inside the load circles, and beyond them.
    std::pair<std::vector<ResultPoint>, std::vector<ResultPoint>> Solve(const std::vector<double>& radii) const {
        const bool solid = plate.type == SOLID;
        const double a = plate.a, d = D(), nu = plate.nu;
        double start = solid ? 1e-6 * a : plate.b;
        for (const double r : radii) start = std::min(start, 0.5 * r);
        if (!solid) start = plate.b;
        std::vector<double> stations(radii.begin(), radii.end());
        stations.push_back(start);
        stations.push_back(a);
        for (const Load& l : loads)
            if (l.ro > start && l.ro < a) stations.push_back(l.ro);
        std::sort(stations.begin(), stations.end());
        stations.erase(std::unique(stations.begin(), stations.end()), stations.end());

        std::array<State, 3> z{};
        if (solid) {
            // Regular at the centre: Q = -integral of p r / r, psi and Mr of order r, and the free curvature of a
            // temperature difference; the unknowns a deflection and a moment uniform near the centre.
            for (const Load& l : loads) {
                const int k = l.kind == LINEAR ? 1 : l.kind == PARABOLIC ? 2 : 0;
                const bool fromCentre = (IsPressureToEdge(l.kind) && l.ro == 0) || l.kind == CENTRAL;
                if (fromCentre) z[0][3] -= l.value * std::pow(start / a, k) * start / (k + 2);
            }
            z[0][1] = MT() * start / (d * (1 + nu));
            z[1] = {1, 0, 0, 0};
            z[2] = {0, start / (d * (1 + nu)), 1, 0};
        } else {
            const auto unit = [](int i) {
                State s{};
                s[i] = 1;
                return s;
            };
            switch (plate.inner) {
                case SIMPLE:
                    z[1] = plate.kInner ? State{0, 1, *plate.kInner, 0} : unit(1);
                    z[2] = unit(3);
                    break;
                case FIXED: z[1] = unit(2), z[2] = unit(3); break;
                case GUIDED: z[1] = unit(0), z[2] = unit(2); break;
                case FREE: z[1] = unit(0), z[2] = unit(1); break;
            }
        }
        boost::numeric::odeint::runge_kutta_fehlberg78<State> stepper;
        std::vector<std::array<State, 3>> inside(stations.size()), outside(stations.size());
        for (std::size_t k = 0; k < stations.size(); ++k) {
            const double r = stations[k];
            inside[k] = z;
            for (const Load& l : loads)
                if (static_cast<double>(l.ro) == r) {
                    if (l.kind == LINELOAD) z[0][3] -= l.value;
                    if (l.kind == LINEMOMENT) z[0][2] += l.value;
                    if (l.kind == SLOPE) z[0][1] += l.value;
                    if (l.kind == DEFORMATION) z[0][0] += l.value;
                }
            outside[k] = z;
            if (k + 1 == stations.size()) break;
            const double next = stations[k + 1], span = std::log(next / r);
            const int steps = std::max(2, static_cast<int>(std::ceil(span / 0.02)));
            for (int run = 0; run < 3; ++run) {
                const auto f = [this, run, r, next](const State& y, State& dy, double at) {
                    Slopes(y, dy, at, r, next, run == 0);
                };
                double at = r;
                for (int i = 1; i <= steps; ++i) {
                    const double to = i == steps ? next : r * std::exp(span * i / steps);
                    stepper.do_step(f, z[run], at, to - at);
                    at = to;
                }
            }
        }
        // The outer edge's two conditions on the state at a.
        const auto condition = [this](const State& s, int which) {
            switch (plate.outer) {
                case SIMPLE: return which == 0 ? s[0] : s[2] + (plate.kOuter ? *plate.kOuter * s[1] : 0);
                case FIXED: return which == 0 ? s[0] : s[1];
                case GUIDED: return which == 0 ? s[1] : s[3];
                case FREE: return which == 0 ? s[2] : s[3];
            }
            return 0.0;
        };
        const std::array<State, 3>& edge = inside.back();
        const double m11 = condition(edge[1], 0), m12 = condition(edge[2], 0), m21 = condition(edge[1], 1),
                     m22 = condition(edge[2], 1), r1 = -condition(edge[0], 0), r2 = -condition(edge[0], 1);
        const double det = m11 * m22 - m12 * m21, c1 = (r1 * m22 - r2 * m12) / det, c2 = (m11 * r2 - m21 * r1) / det;
        const auto combined = [&](const std::array<State, 3>& runs, double r) {
            State s;
            for (int i = 0; i < 4; ++i) s[i] = runs[0][i] + c1 * runs[1][i] + c2 * runs[2][i];
            return PointOf(r, s);
        };
        std::pair<std::vector<ResultPoint>, std::vector<ResultPoint>> out;
        for (const double r : radii) {
            const auto k = static_cast<std::size_t>(std::find(stations.begin(), stations.end(), r) - stations.begin());
            out.first.push_back(combined(inside[k], r));
            out.second.push_back(combined(outside[k], r));
        }
        return out;
    }
};

std::vector<LoadCode> AllowedLoads(const Plate& p) {
    const bool innerHeld = !GuidedOrFree(p.inner), outerHeld = !GuidedOrFree(p.outer);
    std::vector<LoadCode> allowed;
    for (const LoadKind& kind : kLoadKinds) {
        if (kind.code == ECCENTRIC || !(p.type == SOLID ? kind.solid : kind.annular)) continue;
        if (kind.needs == EdgeNeed::Outer && !outerHeld) continue;
        if (kind.needs == EdgeNeed::Both && !(innerHeld && outerHeld)) continue;
        allowed.push_back(kind.code);
    }
    return allowed;
}

std::string Shown(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", v);
    return text;
}
std::string Describe(const Plate& p, const std::vector<Load>& loads) {
    static const char* const edges[] = {"", "simple", "fixed", "guided", "free"};
    std::string text = std::string(p.type == SOLID ? "solid" : edges[Index(p.inner)]) + " / " + edges[Index(p.outer)] +
                       ": a = " + Shown(p.a) + ", b = " + Shown(p.b) + ", t = " + Shown(p.t) + ", E = " + Shown(p.E) +
                       ", nu = " + Shown(p.nu);
    if (p.kInner) text += ", k inner = " + Shown(*p.kInner);
    if (p.kOuter) text += ", k outer = " + Shown(*p.kOuter);
    for (const Load& l : loads)
        text += std::string(", ") + KindOf(l.kind).word + " " + Shown(l.value) + " at " + Shown(l.ro);
    return text;
}

// Random plates, annular with every edge pair that holds and solid, thin to thick, with springs now and
// then and one to three loads: the solution with shear at its samples, at its true extremes (either side of
// a load circle) and at read-outs agrees with the numerical one to 1e-8 of each quantity's scale (never
// below 1e-2 of what the plate's other fields make of its dimension, for a field that vanishes).
TEST(ShearDeformation, AgreesWithANumericalSolutionOfTheMindlinEquations) {
    std::mt19937 rng(Seed());
    const auto uniform = [&rng](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    const auto logUniform = [&](double lo, double hi) { return std::exp(uniform(std::log(lo), std::log(hi))); };
    static constexpr EdgeCode kPairs[][2] = {{FREE, SIMPLE},   {GUIDED, SIMPLE}, {SIMPLE, SIMPLE}, {FIXED, SIMPLE},
                                             {FREE, FIXED},    {GUIDED, FIXED},  {SIMPLE, FIXED},  {FIXED, FIXED},
                                             {SIMPLE, GUIDED}, {FIXED, GUIDED},  {SIMPLE, FREE},   {FIXED, FREE}};
    double worst = 0;
    std::string worstAt;
    for (int i = 0; i < PlateCount(); ++i) {
        Plate p;
        const bool solid = i % 7 == 6;
        p.type = solid ? SOLID : ANNULAR;
        p.inner = solid ? FREE : kPairs[i % 12][0];
        p.outer = solid ? (i % 2 ? SIMPLE : FIXED) : kPairs[i % 12][1];
        p.a = static_cast<float>(logUniform(0.5, 100));
        p.b = solid ? 0.0f : static_cast<float>(p.a * logUniform(0.02, 0.9));
        p.t = static_cast<float>((p.a - p.b) * logUniform(1e-3, 0.25));
        p.E = static_cast<float>(logUniform(1e6, 3e7));
        p.nu = static_cast<float>(uniform(0.001, 0.5));
        p.alpha = 1e-5f;
        const double k0 = static_cast<double>(p.E) * p.t * p.t * p.t / (12 * (1 - p.nu * p.nu)) * (1 + p.nu) / p.a;
        if (p.inner == SIMPLE && rng() % 3 == 0) p.kInner = k0 * logUniform(1e-3, 1e3);
        if (p.outer == SIMPLE && rng() % 3 == 0) p.kOuter = k0 * logUniform(1e-3, 1e3);
        const std::vector<LoadCode> allowed = AllowedLoads(p);
        std::vector<Load> loads;
        const int count = 1 + static_cast<int>(rng() % 3);
        for (int k = 0; k < count; ++k) {
            Load l;
            l.kind = allowed[rng() % allowed.size()];
            const double sign = rng() % 2 ? 1 : -1;
            l.ro = rng() % 4 == 0 ? p.b : static_cast<float>(p.b + (p.a - p.b) * uniform(0.02, 0.95));
            if (l.kind == CENTRAL) l.ro = static_cast<float>(p.a * logUniform(1e-2, 0.5));
            if (solid && l.ro == 0 && !IsPressureToEdge(l.kind)) l.ro = 0.1f * p.a;
            l.value = static_cast<float>(sign * (l.kind == SLOPE         ? logUniform(1e-4, 1e-2)
                                                 : l.kind == DEFORMATION ? p.t * logUniform(1e-3, 1)
                                                                         : logUniform(1, 1e3)));
            loads.push_back(l);
        }
        AnalysisRequest request;
        request.shearDeformation = true;
        const Analysis analysis = Analyse({p, loads}, request);
        ASSERT_TRUE(analysis.finite && analysis.shearDeformation && analysis.shearDeformation->available)
            << Describe(p, loads);
        const RadialSolution& with = analysis.shearDeformation->solution;
        const ShearSolution closed(p, loads);

        // The claims: the samples, read-outs at random radii, and each true extreme (of one quantity) at its radius.
        struct Claim {
            ResultPoint point;
            int only = -1;  // the quantity an extreme claims; -1: all of them
        };
        std::vector<Claim> claims;
        for (const ResultPoint& sample : with.samples) claims.push_back({sample});
        for (int k = 0; k < 5; ++k)
            claims.push_back({closed.At(static_cast<float>(p.b + (p.a - p.b) * uniform(0.001, 1)))});
        for (int q = 0; q < 5; ++q) {
            const TrueRange& range = with.trueExtremes.*kQuantities[q].extreme;
            ResultPoint largest, smallest;
            largest.r = range.rMax, smallest.r = range.rMin;
            largest.*kQuantities[q].value = range.Max, smallest.*kQuantities[q].value = range.Min;
            claims.push_back({largest, q});
            claims.push_back({smallest, q});
        }
        std::vector<double> radii;
        for (const Claim& c : claims) radii.push_back(c.point.r);
        const MindlinShooting numeric{p, loads};
        const auto [inside, beyond] = numeric.Solve(radii);

        std::array<double, 5> largest{};
        for (const ResultPoint& n : inside)
            for (int q = 0; q < 5; ++q) largest[q] = std::max(largest[q], std::fabs(n.*kQuantities[q].value));
        const double a = p.a, d = numeric.D();
        const double moment = std::max({largest[2], largest[3], a * largest[4], d * largest[1] / a,
                                        d * largest[0] / (a * a), std::fabs(numeric.MT())});
        const std::array<double, 5> floor{moment * a * a / d, moment * a / d, moment, moment, moment / a};
        for (int q = 0; q < 5; ++q) {
            const double scale = std::max(largest[q], 1e-2 * floor[q]);
            for (std::size_t k = 0; k < claims.size(); ++k) {
                if (claims[k].only >= 0 && claims[k].only != q) continue;
                // either side of a load circle
                const double claimed = claims[k].point.*kQuantities[q].value;
                const double difference = std::min(std::fabs(claimed - inside[k].*kQuantities[q].value),
                                                   std::fabs(claimed - beyond[k].*kQuantities[q].value)) /
                                          scale;
                if (difference > worst) worst = difference, worstAt = Describe(p, loads);
                ASSERT_LE(difference, 1e-8) << Describe(p, loads) << "\n"
                                            << kQuantities[q].key << " at r = " << claims[k].point.r << ": " << claimed
                                            << ", numerically " << inside[k].*kQuantities[q].value;
            }
        }
    }
    std::printf("%d plates: largest difference from the numerical Mindlin solution %.2g of scale at %s\n", PlateCount(),
                worst, worstAt.c_str());
}

}  // namespace
}  // namespace orbex
