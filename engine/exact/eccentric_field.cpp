/*
 * Adds the other loads' radial solution to the off-centre one point by point and searches the sum
 * for its extremes. At and ShearAt start from solution_ and, when others_ is set, add what
 * RadialAt returns, turned from the radial direction into X and Y. ExtremesOf joins PlateSearch's
 * search over the area with a separate one along the edge, and SolveExactMesh puts those extremes
 * beside the values At gives on the mesh. Without other loads both hand over to the off-centre
 * solution's own routines.
 */
#include "engine/exact/eccentric_field.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/classical/combination.h"
#include "engine/design/design.h"
#include "engine/classical/plate_functions.h"

namespace orbex {

EccentricField::EccentricField(const PlateState& s, std::shared_ptr<const Combination> others)
    : s_(s), solution_(s), others_(std::move(others)) {}

// Needs others_ to be set; At and ShearAt return before calling it when it is null. Radii up to
// the centre radius all get the values at that radius.
EccentricField::Radial EccentricField::RadialAt(double r) const {
    // The closed forms are read at float radii. Stepped from the nearest one to r along the plate
    // equations' slopes, the field stays smooth in double precision, as its differences and searches need.
    const Combination& c = *others_;
    const float centre = c.plate().centreRadius;
    const float at = r > centre ? static_cast<float>(r) : centre;
    // The nearest float may lie on a load circle while r is just beyond it; rounding down must not
    // move the point to the inner side.
    const bool outside = r > at;  // beyond a load circle at the float radius: its outer side
    const ResultPoint p = c.ExactAt(at, outside);
    const ResultPoint slope = c.ExactSlopesAt(p, outside);
    // This makes up for the rounding to float: r = 0.1 is read at about 0.1000000015, so step is
    // about -1.5e-9. Within the centre radius nothing is stepped.
    const double step = r > centre ? r - at : 0;
    ResultPoint there = p;
    there.r = std::max(r, static_cast<double>(centre));
    there.y += slope.y * step;
    there.theta += slope.theta * step;
    there.Mr += slope.Mr * step;
    there.Mt += slope.Mt * step;
    there.Q += slope.Q * step;
    // Taken from the stepped state, so that the curvature belongs to the same radius as the other
    // values; the theta member of the slopes is d theta / dr.
    const ResultPoint bend = PlateEquationSlopes(c.plate(), there, 0, c.ThermalMoment());
    return {there.y, there.theta, there.Mr, there.Mt, there.Q, bend.theta};
}

ExactField EccentricField::At(double X, double Y) const {
    ExactField f = solution_.At(X, Y);
    if (!others_) return f;
    const double r = std::hypot(X, Y);
    // The centre has no direction of its own, so the X axis is taken there, which also avoids
    // dividing by zero.
    const double cosPhi = r > 0 ? X / r : 1, sinPhi = r > 0 ? Y / r : 0;
    const double cc = cosPhi * cosPhi, ss = sinPhi * sinPhi, cs = cosPhi * sinPhi;
    const Radial radial = RadialAt(r);
    // Along r the curvature is d theta / dr, across it theta / r (at the centre the two are one).
    const double centre = others_->plate().centreRadius;
    // RadialAt holds theta at the centre radius for smaller r, so the divisor is held there too
    // and stays above zero at r = 0.
    const double across = radial.theta / std::max(r, centre);
    f.Defl += radial.y;
    f.DeflX += radial.theta * cosPhi;
    f.DeflY += radial.theta * sinPhi;
    // Turns the two radial curvatures into X and Y: on the Y axis cc = 0 and ss = 1, so DeflXX
    // gains the curvature across r and DeflYY the one along it.
    f.DeflXX += radial.curvature * cc + across * ss;
    f.DeflYY += radial.curvature * ss + across * cc;
    f.DeflXY += (radial.curvature - across) * cs;
    f.Mx += radial.Mr * cc + radial.Mt * ss;
    f.My += radial.Mr * ss + radial.Mt * cc;
    f.Mxy += (radial.Mr - radial.Mt) * cs;
    f.Mr += radial.Mr;
    f.Mt += radial.Mt;
    // Principal moments of separate loads do not add, as their directions differ, so they are
    // formed anew from the summed components. Mx = 5, My = 1, Mxy = 1.5 give mean 3 and radius
    // 2.5, hence M1 = 5.5 and M2 = 0.5.
    const double mean = (f.Mx + f.My) / 2, radius = std::hypot((f.Mx - f.My) / 2, f.Mxy);
    f.M1 = mean + radius;
    f.M2 = mean - radius;
    return f;
}

ExactShear EccentricField::ShearAt(double X, double Y) const {
    ExactShear q = solution_.ShearAt(X, Y);
    if (!others_) return q;
    const double r = std::hypot(X, Y);
    const double Q = RadialAt(r).Q;
    // At the centre all of Q goes to X, the same direction At takes there.
    q.Qx += r > 0 ? Q * X / r : Q;
    q.Qy += r > 0 ? Q * Y / r : 0;
    q.Qr += Q;
    return q;
}

// The qualified name reaches the free function, which the member of the same name would hide.
double EccentricField::AppliedLoad() const { return orbex::AppliedLoad(s_) + (others_ ? others_->AppliedLoad() : 0); }

namespace {

constexpr double kPi = 3.14159265358979323846;

// The largest of f over 0 <= phi <= pi on the edge, a scan and a golden-section search about its best
// point: where a search over the area, kept on the plate, meets the edge at a slant.
PlacePeak LargestOnEdge(const EccentricField& field, const std::function<double(const ExactField&)>& f) {
    const double a = field.plate().a;
    const auto at = [&](double phi) { return f(field.At(a * std::cos(phi), a * std::sin(phi))); };
    constexpr int kSteps = 128;
    int best = 0;
    double bestValue = at(0);
    for (int i = 1; i <= kSteps; ++i)
        if (const double v = at(kPi * i / kSteps); v > bestValue) best = i, bestValue = v;
    // The bracket spans the scan steps on either side of the best one, cut off at 0 and pi: best =
    // 0 leaves 0 to pi / 128.
    double lo = kPi * std::max(best - 1, 0) / kSteps, hi = kPi * std::min(best + 1, kSteps) / kSteps;
    constexpr double kGolden = 0.3819660112501051;
    double x1 = lo + kGolden * (hi - lo), x2 = hi - kGolden * (hi - lo), f1 = at(x1), f2 = at(x2);
    while (hi - lo > 1e-10) {
        if (f1 >= f2) {
            // The order matters: hi takes the old x2 before x2 takes x1. One probe and its value
            // are reused, so each pass evaluates the field once.
            hi = x2, x2 = x1, f2 = f1;
            x1 = lo + kGolden * (hi - lo), f1 = at(x1);
        } else {
            lo = x1, x1 = x2, f1 = f2;
            x2 = hi - kGolden * (hi - lo), f2 = at(x2);
        }
    }
    // The probes never fall on the bracket's ends, so a peak at phi = 0 or pi is kept from the
    // scan. The place is chosen to match the value returned.
    const double phi = std::max(f1, f2) >= bestValue ? (f1 >= f2 ? x1 : x2) : kPi * best / kSteps;
    return {a * std::cos(phi), a * std::sin(phi), std::max({f1, f2, bestValue})};
}

}  // namespace

FieldExtremes ExtremesOf(const EccentricField& field) {
    if (!field.others()) {
        const ExactEccentricSolution& solution = field.offCentre();
        return {solution.LargestDeflection(), solution.LargestMoment(), solution.SmallestMoment()};
    }
    // Of several loads the extremes may lie anywhere on the plate, the edge included.
    const PlateSearch search(field);
    const double a = field.plate().a;
    const auto best = [&](const std::function<double(const ExactField&)>& f) {
        const PlacePeak inside = search.Largest(f), edge = LargestOnEdge(field, f);
        PlacePeak peak = edge.value > inside.value ? edge : inside;
        // The field is symmetric about the load axis: a peak a hair beside it, equal to round-off, lies on it.
        if (std::fabs(peak.Y) < 1e-6 * a) {
            const double onAxis = f(field.At(peak.X, 0));
            if (onAxis >= peak.value - 1e-12 * std::fabs(peak.value)) peak = {peak.X, 0, onAxis};
        }
        return peak;
    };
    const PlacePeak deflection = best([](const ExactField& f) { return std::fabs(f.Defl); });
    const PlacePeak top = best([](const ExactField& f) { return f.M1; });
    const PlacePeak bottom = best([](const ExactField& f) { return -f.M2; });
    // The peaks hold |Defl| and -M2, so the signed values are read from the field again at the
    // places found.
    return {{field.At(deflection.X, deflection.Y).Defl, deflection.X, deflection.Y},
            {field.At(top.X, top.Y).M1, top.X, top.Y},
            {field.At(bottom.X, bottom.Y).M2, bottom.X, bottom.Y}};
}

ExactMeshResults SolveExactMesh(const EccentricField& field) {
    if (!field.others()) return SolveExactMesh(field.plate());
    if (!field.Available()) {
        ExactMeshResults results;
        results.reason = field.reason();
        return results;
    }
    ExactMeshResults results = ExactMeshPoints(field.plate(), [&field](double X, double Y) { return field.At(X, Y); });
    const FieldExtremes extremes = ExtremesOf(field);
    results.largestDeflection = extremes.largestDeflection;
    results.largestMoment = extremes.largestMoment;
    results.smallestMoment = extremes.smallestMoment;
    return results;
}

PlateSearch::PlateSearch(const EccentricField& field) : field_(field) {
    const PlateState& s = field.plate();
    const double a = s.a, p = s.p, ro = s.ro;
    constexpr int kRings = 16, kRays = 16;
    // Stores the whole field at each point, so that Largest can rank the grid for several
    // functions without solving it again. The search also keeps a reference to the field, which
    // must outlive it.
    const auto add = [&](double X, double Y, bool aboutLoad) { grid_.push_back({X, Y, aboutLoad, field.At(X, Y)}); };
    add(0, 0, false);
    for (int j = 1; j <= kRings; ++j)
        for (int k = 0; k <= kRays; ++k) {
            const double r = a * j / kRings, phi = kPi * k / kRays;
            add(r * std::cos(phi), r * std::sin(phi), false);
        }
    add(p, 0, true);
    // The radius doubles every second circle, which needs ro > 0. The limit 2a covers the plate,
    // whose farthest point from the load centre is a + p away.
    for (double rho = ro / 8; rho < 2 * a; rho *= std::sqrt(2.0))
        for (int k = 0; k <= 12; ++k) {
            const double phi = kPi * k / 12, X = p + rho * std::cos(phi), Y = rho * std::sin(phi);
            if (std::hypot(X, Y) <= a) add(X, Y, true);
        }
}

std::vector<PlateSearch::Point> PlateSearch::Points() const {
    std::vector<Point> points;
    for (const GridPoint& g : grid_) points.push_back({g.X, g.Y});
    return points;
}

PlacePeak PlateSearch::Largest(const std::function<double(const ExactField&)>& f) const {
    const PlateState& s = field_.plate();
    const double a = s.a, ro = s.ro;
    // Mirrors to Y >= 0 and pulls a point beyond the edge back along its radius: with a = 10, (9,
    // -12) at radius 15 becomes (6, 8).
    const auto onPlate = [a](double X, double Y) {
        Y = std::fabs(Y);
        const double r = std::hypot(X, Y);
        if (r > a) {
            X *= a / r;
            Y *= a / r;
        }
        return std::pair{X, Y};
    };
    const auto value = [&](double X, double Y) {
        const auto [x, y] = onPlate(X, Y);
        return PlacePeak{x, y, f(field_.At(x, y))};
    };
    // Separate starts keep a narrow peak near the load from being missed for a broad one
    // elsewhere, or the reverse.
    PlacePeak bestCentre, bestLoad;
    const auto offer = [](PlacePeak& best, const PlacePeak& c) {
        if (c.value > best.value) best = c;
    };
    for (const GridPoint& g : grid_) offer(g.aboutLoad ? bestLoad : bestCentre, {g.X, g.Y, f(g.field)});
    constexpr int kRings = 16;

    // A Nelder-Mead search for a maximum; since value returns the place after onPlate, the corners
    // stay on the plate.
    const auto simplex = [&](PlacePeak start, double size) {
        std::array<PlacePeak, 3> v{start, value(start.X + size, start.Y), value(start.X, start.Y + size)};
        for (int iteration = 0; iteration < 400; ++iteration) {
            std::sort(v.begin(), v.end(), [](const PlacePeak& x, const PlacePeak& y) { return x.value > y.value; });
            const double spread =
                std::max(std::hypot(v[1].X - v[0].X, v[1].Y - v[0].Y), std::hypot(v[2].X - v[0].X, v[2].Y - v[0].Y));
            if (spread < 1e-11 * a) break;
            const double cx = (v[0].X + v[1].X) / 2, cy = (v[0].Y + v[1].Y) / 2;
            // k = 1 is the worst corner and 0 the middle of the other two. With the worst at X = 1
            // and the middle at 3, k = -1 tries 5, -2 tries 7, -0.5 tries 4 and 0.5 tries 2.
            const auto along = [&](double k) { return value(cx + k * (v[2].X - cx), cy + k * (v[2].Y - cy)); };
            const PlacePeak reflected = along(-1);
            if (reflected.value > v[0].value) {
                const PlacePeak expanded = along(-2);
                v[2] = expanded.value > reflected.value ? expanded : reflected;
            } else if (reflected.value > v[1].value) {
                v[2] = reflected;
            } else {
                const PlacePeak contracted = reflected.value > v[2].value ? along(-0.5) : along(0.5);
                if (contracted.value > std::max(reflected.value, v[2].value)) {
                    v[2] = contracted;
                } else {
                    // No trial helped, so the triangle shrinks by half towards its best corner,
                    // which stays.
                    for (int i = 1; i < 3; ++i) v[i] = value((v[i].X + v[0].X) / 2, (v[i].Y + v[0].Y) / 2);
                }
            }
        }
        // After the last permitted iteration the corners are not sorted again, so the best is
        // looked up.
        return *std::max_element(v.begin(), v.end(),
                                 [](const PlacePeak& x, const PlacePeak& y) { return x.value < y.value; });
    };
    // Half the ring spacing, so the first triangle stays within the gap between grid rings.
    PlacePeak best = simplex(bestCentre, a / kRings / 2);
    offer(best, simplex(bestLoad, std::max(ro / 8, 1e-6 * a)));
    offer(best, bestCentre);
    offer(best, bestLoad);
    // A peak the simplex left a hair off the load axis lies on it.
    if (best.Y < 1e-6 * a) {
        const PlacePeak onAxis = value(best.X, 0);
        if (onAxis.value >= best.value) best = onAxis;
    }
    return best;
}

}  // namespace orbex
