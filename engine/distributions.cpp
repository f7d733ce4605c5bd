#include "engine/distributions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/annular_solver.h"
#include "engine/number_format.h"
#include "engine/plate_functions.h"

namespace orbex {

namespace {

// Total load W = q pi ro^2 on a small central circle; the moments see it spread over the equivalent
// radius r'o. Within the circle of the moment lines, max(ro, r'o), the moments keep their centre values:
// beyond ro but within r'o the outside lines would grow with r'o^2 / r^2 into a spike that is not in the
// plate. The deflection takes its outside line beyond ro. The shear is statics alone: -q r / 2 on the
// loaded circle, -q ro^2 / (2 r) outside it. fromOutside takes the outside lines where they start.
ResultPoint CentralPressure(const PlateState& s, ResultPoint p, bool fromOutside) {
    const double r = p.r, a = s.a, ro = s.ro, rpo = s.rpo, nu = s.nu, d = D(s), pi = PI;
    const double W = s.q * pi * ro * ro;
    const double lnar = std::log(a / r);
    const bool outside = s.r > s.ro || (fromOutside && s.r >= s.ro);
    const float rc = MomentCircle(s);
    const bool momentsOutside = s.r > rc || (fromOutside && s.r >= rc);
    switch (SolidCase(s)) {
        case 'a':
            p.theta = W * r / (4 * pi * d) * (1 / (1 + nu) + lnar);
            if (outside) {
                p.y = -W / (16 * pi * d) * ((3 + nu) / (1 + nu) * (a * a - r * r) - 2 * r * r * lnar);
            } else {
                p.y = -W * a * a / (16 * pi * d) * (3 + nu) / (1 + nu);
            }
            if (momentsOutside) {
                p.Mr =
                    W / (16 * pi) * (4 * (1 + nu) * lnar + (1 - nu) * (a * a - r * r) / (a * a) * rpo * rpo / (r * r));
                p.Mt = W / (16 * pi) * (4 * (1 + nu) * lnar + (1 - nu) * (4 - rpo * rpo / (r * r)));
            } else {
                p.Mr = W / (4 * pi) * ((1 + nu) * std::log(a / rpo) + 1);
                p.Mt = p.Mr;
            }
            break;
        case 'e':
            p.theta = W * r / (4 * pi * d) * lnar;
            if (outside) {
                p.y = -W / (16 * pi * d) * (a * a - r * r * (1 + 2 * lnar));
            } else {
                p.y = -W * a * a / (16 * pi * d);
            }
            if (momentsOutside) {
                // Equilibrium dMr/dr + (Mr - Mt)/r = -W / (2 pi r) fixes the signs of the r'o terms.
                const double spread = (1 - nu) * rpo * rpo / (4 * r * r);
                p.Mr = W / (4 * pi) * ((1 + nu) * lnar - 1 + spread);
                p.Mt = W / (4 * pi) * ((1 + nu) * lnar - nu - spread);
            } else {
                p.Mr = W / (4 * pi) * (1 + nu) * std::log(a / rpo);
                p.Mt = p.Mr;
            }
            break;
        default: return p;  // no other edge pair has a case
    }
    const double q = s.q;
    p.Q = outside ? -q * ro * ro / (2 * r) : -q * r / 2;
    return p;
}

ResultPoint Evaluate(PlateState& s, float r, bool fromOutside) {
    s.r = r;
    ResultPoint p;
    p.r = r;
    const bool solid = s.PlateType == SOLID;
    if (solid && s.LoadType == CENTRAL) return CentralPressure(s, p, fromOutside);

    const LoadTerms lt = LoadTermsAt(s);
    const double rr = r, d = D(s), nu = s.nu;
    if (solid) {
        const double yc = s.yb, Mc = s.Mrb;
        p.y = yc + Mc * rr * rr / (2 * d * (1 + nu)) + lt.y;
        p.theta = Mc * rr / (d * (1 + nu)) + lt.theta;
        p.Mr = Mc + lt.M;
        p.Q = lt.Q;
    } else {
        const double yb = s.yb, thetab = s.thetab, Mrb = s.Mrb, Qb = s.Qb;
        p.y = yb + thetab * rr * F1(s) + Mrb * rr * rr / d * F2(s) + Qb * rr * rr * rr / d * F3(s) + lt.y;
        p.theta = thetab * F4(s) + Mrb * rr / d * F5(s) + Qb * rr * rr / d * F6(s) + lt.theta;
        p.Mr = thetab * d / rr * F7(s) + Mrb * F8(s) + Qb * rr * F9(s) + lt.M;
        p.Q = Qb * s.b / rr + lt.Q;
    }
    if (fromOutside && r == s.ro) {
        // The step is still 0 at ro; just beyond it the G functions at ro/r = 1 are 0 but for G4 = G8 = 1,
        // and the line load's shear term is -w ro / r: each load adds its own jump.
        switch (s.LoadType) {
            case LINELOAD: p.Q -= s.w; break;
            case LINEMOMENT: p.Mr += s.Mo; break;
            case SLOPE: p.theta += s.thetao; break;
            case DEFORMATION:
                if (!solid) p.y += s.yo;
                break;
            case UNIFORM:
            case LINEAR:
            case PARABOLIC:
            case CENTRAL:
            case ECCENTRIC: break;  // continuous at ro
        }
    }
    p.Mt = p.theta * d * (1 - nu * nu) / rr + nu * p.Mr;
    return p;
}

using Member = double ResultPoint::*;
struct QuantityOf {
    Member value;
    TrueRange TrueExtremes::*range;
};
constexpr std::array<QuantityOf, 5> kQuantities{{{&ResultPoint::y, &TrueExtremes::y},
                                                 {&ResultPoint::theta, &TrueExtremes::theta},
                                                 {&ResultPoint::Mr, &TrueExtremes::Mr},
                                                 {&ResultPoint::Mt, &TrueExtremes::Mt},
                                                 {&ResultPoint::Q, &TrueExtremes::Q}}};

// The local pressure at r; at ro the side fromOutside says.
double PressureAt(const PlateState& s, double r, bool fromOutside) {
    const double ro = s.ro;
    const bool beyond = r > ro || (r == ro && fromOutside);
    const double frac = (r - ro) / (static_cast<double>(s.a) - ro);
    switch (s.LoadType) {
        case UNIFORM: return beyond ? s.q : 0;
        case LINEAR: return beyond ? s.q * frac : 0;
        case PARABOLIC: return beyond ? s.q * frac * frac : 0;
        case CENTRAL: return beyond ? 0 : s.q;
        case LINELOAD:
        case LINEMOMENT:
        case SLOPE:
        case DEFORMATION:
        case ECCENTRIC: break;
    }
    return 0;
}

// The radial derivative of every quantity at p, from the plate equations the closed forms satisfy:
// y' = theta, theta' = Mr / D - nu theta / r, Mr' = Q - (Mr - Mt) / r, (r Q)' = -p r, and
// Mt = D (1 - nu^2) theta / r + nu Mr differentiated.
ResultPoint SlopesAt(const PlateState& s, const ResultPoint& p, double pressure) {
    const double d = D(s), nu = s.nu, r = p.r;
    ResultPoint slope;
    slope.r = r;
    slope.y = p.theta;
    slope.theta = p.Mr / d - nu * p.theta / r;
    slope.Mr = p.Q - (p.Mr - p.Mt) / r;
    slope.Q = -pressure - p.Q / r;
    slope.Mt = d * (1 - nu * nu) * (slope.theta - p.theta / r) / r + nu * slope.Mr;
    return slope;
}

// One smooth stretch of the plate between radii where the closed forms jump: its values and slopes at
// both ends (the start seen from outside a jump, the end from inside the next) and at the samples between.
struct Node {
    ResultPoint value, slope;
};
using Segment = std::vector<Node>;

struct Candidate {
    double value, r;
};

// Brent's search (parabolic steps, golden-section where they fail) for the largest sign * value in
// (lo, hi), starting from the node x0 with value g0, at the float radii the plate is evaluated at; the
// best point it saw. A smooth peak takes it a handful of evaluations.
Candidate PeakBetween(PlateState& s, Member value, double sign, double lo, double hi, double x0, double g0) {
    constexpr double kGolden = 0.3819660112501051;
    Candidate best{g0, x0};
    const auto h = [&](double at) {  // minimised
        const float r = static_cast<float>(at);
        const double g = sign * (EvaluateAtRadius(s, r).*value);
        if (g > best.value) best = {g, r};
        return -g;
    };
    double a = lo, b = hi, x = x0, w = x0, v = x0;
    double fx = -g0, fw = fx, fv = fx, d = 0, e = 0;
    for (int iteration = 0; iteration < 60; ++iteration) {
        const double m = 0.5 * (a + b);
        // a few float steps of r: nothing finer can be evaluated
        const double tol = 2 * std::numeric_limits<float>::epsilon() * std::fabs(x), tol2 = 2 * tol;
        if (std::fabs(x - m) <= tol2 - 0.5 * (b - a)) break;
        bool golden = true;
        if (std::fabs(e) > tol) {
            const double r = (x - w) * (fx - fv);
            double q = (x - v) * (fx - fw), p = (x - v) * q - (x - w) * r;
            q = 2 * (q - r);
            if (q > 0) {
                p = -p;
            } else {
                q = -q;
            }
            const double last = e;
            e = d;
            if (std::fabs(p) < std::fabs(0.5 * q * last) && p > q * (a - x) && p < q * (b - x)) {
                d = p / q;
                const double u = x + d;
                if (u - a < tol2 || b - u < tol2) d = std::copysign(tol, m - x);
                golden = false;
            }
        }
        if (golden) {
            e = x >= m ? a - x : b - x;
            d = kGolden * e;
        }
        const double u = std::fabs(d) >= tol ? x + d : x + std::copysign(tol, d);
        const double fu = h(u);
        if (fu <= fx) {
            (u >= x ? a : b) = x;
            v = w, fv = fw;
            w = x, fw = fx;
            x = u, fx = fu;
        } else {
            (u < x ? a : b) = u;
            if (fu <= fw || w == x) {
                v = w, fv = fw;
                w = u, fw = fu;
            } else if (fu <= fv || v == x || v == w) {
                v = u, fv = fu;
            }
        }
    }
    return best;
}

// The largest sign * value over the segments: the nodes, and between two nodes whose slopes show a
// peak between them (rising, then falling), the peak. Offered in order of radius, so that of equal
// values the first stays.
Candidate Largest(PlateState& s, const std::vector<Segment>& segments, Member value, double sign) {
    Candidate best{-std::numeric_limits<double>::infinity(), 0};
    const auto offer = [&best](Candidate c) {
        if (c.value > best.value) best = c;
    };
    for (const Segment& n : segments) {
        for (std::size_t i = 0; i < n.size(); ++i) {
            offer({sign * (n[i].value.*value), n[i].value.r});
            if (i + 1 == n.size()) break;
            const double rising = sign * (n[i].slope.*value), falling = -sign * (n[i + 1].slope.*value);
            if (!(rising >= 0 && falling >= 0 && (rising > 0 || falling > 0))) continue;
            const Node& start = sign * (n[i].value.*value) >= sign * (n[i + 1].value.*value) ? n[i] : n[i + 1];
            offer(PeakBetween(s, value, sign, n[i].value.r, n[i + 1].value.r, start.value.r,
                              sign * (start.value.*value)));
        }
    }
    return {sign * best.value, best.r};
}

}  // namespace

ResultPoint EvaluateAtRadius(PlateState& s, float r) { return Evaluate(s, r, false); }

ResultPoint EvaluateFromOutside(PlateState& s, float r) { return Evaluate(s, r, true); }

float MomentCircle(const PlateState& s) {
    // A radius to compare r with, so at the precision r has.
    return s.PlateType == SOLID && s.LoadType == CENTRAL ? std::max(s.ro, static_cast<float>(s.rpo)) : s.ro;
}

float SampleRadius(const PlateState& s, int i) {
    const double a = s.a, b = s.b;
    const float r = AsStored(b + (i - 1) / 99.0 * (a - b));
    return r == 0 ? s.centreRadius : r;
}

SampleSet SampleGrid(PlateState& s) {
    SampleSet samples;
    for (int i = 1; i <= kSampleCount; ++i) samples[i - 1] = EvaluateAtRadius(s, SampleRadius(s, i));
    return samples;
}

Extremes ComputeExtremes(const SampleSet& samples) {
    Extremes e;
    const auto scan = [&samples](Range& range, double ResultPoint::*value) {
        range.Max = range.Min = samples.front().*value;
        for (const ResultPoint& p : samples) {
            if (p.*value > range.Max) range.Max = p.*value;
            if (p.*value < range.Min) range.Min = p.*value;
        }
        range.GraphScale = std::fabs(range.Max) > std::fabs(range.Min) ? std::fabs(range.Max) : std::fabs(range.Min);
    };
    scan(e.y, &ResultPoint::y);
    scan(e.theta, &ResultPoint::theta);
    scan(e.Mr, &ResultPoint::Mr);
    scan(e.Mt, &ResultPoint::Mt);
    scan(e.Q, &ResultPoint::Q);
    return e;
}

TrueExtremes FindTrueExtremes(PlateState& s, const SampleSet& samples) {
    // Split where the closed forms jump: at the load circle, and for the central pressure at the circle
    // of its moment lines as well.
    const float first = samples.front().r, a = s.a;
    std::vector<float> breaks;
    for (const float r : {s.ro, MomentCircle(s)})
        if (r >= first && r < a && std::find(breaks.begin(), breaks.end(), r) == breaks.end()) breaks.push_back(r);
    std::sort(breaks.begin(), breaks.end());

    std::vector<Segment> segments;
    float lo = first;
    for (std::size_t k = 0; k <= breaks.size(); ++k) {
        const float hi = k < breaks.size() ? breaks[k] : a;
        const auto node = [&s](const ResultPoint& p, bool fromOutside) {
            return Node{p, SlopesAt(s, p, PressureAt(s, p.r, fromOutside))};
        };
        Segment segment{node(Evaluate(s, lo, k > 0), k > 0)};
        for (const ResultPoint& p : samples)
            if (p.r > lo && p.r < hi) segment.push_back(node(p, false));
        if (hi > lo) segment.push_back(node(EvaluateAtRadius(s, hi), false));
        segments.push_back(std::move(segment));
        lo = hi;
    }

    TrueExtremes e;
    for (const QuantityOf& q : kQuantities) {
        const Candidate max = Largest(s, segments, q.value, 1), min = Largest(s, segments, q.value, -1);
        e.*q.range = {max.value, min.value, max.r, min.r};
    }
    return e;
}

bool DeflectionWarningDue(double shownMax, double shownMin, float t) {
    const double limit = 0.5f * t;
    return std::fabs(shownMax) > limit || std::fabs(shownMin) > limit;
}

bool ResultsDeflectionWarningDue(const TrueExtremes& extremes, float t) {
    return DeflectionWarningDue(ReadNumber(FormatNumber(extremes.y.Max, "0.0###")),
                                ReadNumber(FormatNumber(extremes.y.Min, "0.0###")), t);
}

RadialResults SolveDistributions(const PlateState& s) {
    PlateState plate = s;
    RadialResults results;
    results.samples = SampleGrid(plate);
    results.extremes = ComputeExtremes(results.samples);
    results.trueExtremes = FindTrueExtremes(plate, results.samples);
    results.deflectionWarningDue = ResultsDeflectionWarningDue(results.trueExtremes, s.t);
    return results;
}

}  // namespace orbex
