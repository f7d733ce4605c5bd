#include "engine/exact/eccentric_mesh.h"

#include <cmath>
#include <string>

#include "engine/classical/combination.h"
#include "engine/classical/plate_functions.h"

namespace orbex {
namespace {

constexpr double kPi = PI;  // the single-precision value, widened

struct RingPoint {
    int i = 0, j = 0, k = 0;  // angle row, ring, mesh index
    double phi = 0, r = 0, x = 0, y = 0;
};

// Mesh point of row i = 1..17 and ring j = 1..8: angle (i - 1) 2 pi / 16, radius a j^2 / 64.
RingPoint MeshPosition(const PlateState& s, int i, int j) {
    RingPoint pt;
    pt.i = i;
    pt.j = j;
    pt.k = MeshIndex(i, j);
    pt.phi = (i - 1) * 2.0 * kPi / 16.0;
    pt.r = static_cast<double>(s.a) * (j * j) / 64.0;
    pt.x = pt.r * std::cos(pt.phi);
    pt.y = pt.r * std::sin(pt.phi);
    return pt;
}

// The point on the load axis (rows 1 and 17 close the rings there) at the load radius: r1 = 0 and the
// point takes the load point's values. p is known only to single precision, so the radius is too.
bool AtLoadPoint(const PlateState& s, const RingPoint& pt) {
    return (pt.i == 1 || pt.i == kMeshRows) && AsStored(pt.r) == s.p;
}

void Place(MeshPoint& mp, const PlateState& s, const RingPoint& pt) {
    const double a = s.a;
    mp.Xn = 1000.0 * pt.x / a;
    mp.Yn = 1000.0 * pt.y / a;
    mp.R = pt.r;
    mp.Phi = pt.phi * 180.0 / kPi;
}

void PlaceLoadPoint(MeshPoint& mp, const PlateState& s) {
    mp.Xn = 1000.0 * static_cast<double>(s.p) / s.a;
    mp.Yn = 0;
    mp.R = s.p;
    mp.Phi = 0;
}

// Largest magnitude wins; the magnitudes are compared in single precision, so that of the mirror points,
// equal but for round-off, the earlier stays.
void KeepLarger(double& deflMax, double defl) {
    if (std::abs(AsStored(defl)) > std::abs(AsStored(deflMax))) deflMax = defl;
}

double TotalLoad(const PlateState& s) {
    const double ro = s.ro;
    return s.q * kPi * ro * ro;
}

// The fixed edge: the point load's deflection, with r1 the distance from the load point and r2 from
// its image p* = a^2 / p in the edge circle.
struct FixedShape {
    explicit FixedShape(const PlateState& s) : a(s.a), p(s.p), W(TotalLoad(s)), Dp(D(s)), pStar(a * a / p) {}
    double LoadPoint() const { return -W * (a * a - p * p) * (a * a - p * p) / (16 * kPi * Dp * a * a); }
    double At(double x, double y) const {
        const double r1 = std::sqrt(y * y + (p - x) * (p - x));
        if (r1 == 0) return LoadPoint();  // the limit r1 -> 0
        const double r2 = std::sqrt((x - pStar) * (x - pStar) + y * y);
        return -W / (16 * kPi * Dp) * (p * p * r2 * r2 / (a * a) - r1 * r1 * (1 + 2 * std::log(p * r2 / (a * r1))));
    }
    double a, p, W, Dp, pStar;
};

// The simply supported edge: a three-term series in cos(n phi), n = 0, 1, 2, with radial shapes that
// vanish at the edge.
struct SimpleShape {
    explicit SimpleShape(const PlateState& s) : a(s.a), nu(s.nu) {
        const double p = s.p, W = TotalLoad(s), Dp = D(s);
        c1 = 3 * (2 + nu) / (2 * (1 + nu)), c2 = 3 * (4 + nu) / (2 * (3 + nu)), c3 = 2 * (5 + nu) / (4 + nu);
        c4 = (4 + nu) / (2 * (1 + nu)), c5 = (6 + nu) / (2 * (3 + nu)), c6 = (6 + nu) / (4 + nu);
        const double a4 = a * a * a * a, a6 = a4 * a * a;
        A0 = W / (kPi * Dp * a4) * 2 * (1 + nu) / (9 * (5 + nu)) * f0(p);
        A1 = W / (kPi * Dp * a6) * 2 * (3 + nu) / (3 * (9 + nu)) * f1(p);
        A2 = W / (kPi * Dp * a6) * (4 + nu) * (4 + nu) / ((9 + nu) * (5 + nu)) * f2(p);
    }
    double f0(double r) const { return r * r * r - c1 * a * r * r + c4 * a * a * a; }
    double f1(double r) const { return r * r * r * r - c2 * a * r * r * r + c5 * a * a * a * r; }
    double f2(double r) const { return r * r * r * r - c3 * a * r * r * r + c6 * a * a * r * r; }
    double At(double r, double phi) const {
        return -(A0 * f0(r) + A1 * f1(r) * std::cos(phi) + A2 * f2(r) * std::cos(2 * phi));
    }
    double a, nu, c1 = 0, c2 = 0, c3 = 0, c4 = 0, c5 = 0, c6 = 0, A0 = 0, A1 = 0, A2 = 0;
};

struct EdgePoint {
    double x = 0, y = 0;
};

// Where the ray from the load point (p, 0) through pt meets the edge circle. False when rounding
// leaves no intersection on the side of pt; *failure then names that side.
bool FindEdgePoint(const PlateState& s, const RingPoint& pt, EdgePoint& e, const char** failure) {
    const double a = s.a, p = s.p, x = pt.x, y = pt.y;
    // Straight above or below the load point, judged at the precision p is stored in: there the slope
    // is infinite, and so close to it that the intersection formula below loses every digit.
    if (AsStored(x) == s.p) {
        e = {p, std::copysign(std::sqrt(a * a - p * p), y)};
        return true;
    }
    const double m = y / (x - p);
    const double c = -m * p;
    const double root = std::sqrt(4 * m * m * c * c - 4 * (1 + m * m) * (c * c - a * a));
    const EdgePoint both[2] = {{(-2 * m * c + root) / (2 * (1 + m * m)), 0},
                               {(-2 * m * c - root) / (2 * (1 + m * m)), 0}};
    for (const EdgePoint& candidate : both) {
        const double X = candidate.x, Y = m * X + c;
        const bool onSide = y > 0 ? Y > 0 : y < 0 ? Y < 0 : x > p ? X > 0 : X < 0;
        if (onSide) {
            e = {X, Y};
            return true;
        }
    }
    *failure = y > 0   ? "error at + counter% = "
               : y < 0 ? "error at - counter% = "
               : x > p ? "error at 0 + counter% = "
                       : "error at 0 - counter% = ";
    return false;
}

// The index follows with a blank where its sign would stand.
std::string FailureText(const char* side, int k) {
    std::string text = side;
    text += ' ';
    text += std::to_string(k);
    return text;
}

// Every ring point in mesh order, placed and its values set by fill; the largest deflection, the load
// point's (Mesh[0], set before) included.
template <class Fill>
double FillRings(const PlateState& s, EccentricMesh& m, Fill fill) {
    double deflMax = m.Mesh[0].Defl;
    for (int i = 1; i <= kMeshRows; ++i) {
        for (int j = 1; j <= kMeshRings; ++j) {
            const RingPoint pt = MeshPosition(s, i, j);
            MeshPoint& mp = m.Mesh[pt.k];
            Place(mp, s, pt);
            fill(mp, pt);
            KeepLarger(deflMax, mp.Defl);
        }
    }
    return deflMax;
}

}  // namespace

EccentricMesh BuildMesh(const PlateState& s, MessageSink& sink) {
    return CaseLetter(s) == 'a' ? BuildMeshSimple(s, sink) : BuildMeshFixed(s);
}

EccentricMesh BuildMeshFixed(const PlateState& s) {
    EccentricMesh m;
    m.fixedEdge = true;
    const double a = s.a, p = s.p, nu = s.nu, rpo = s.edge.rpo;
    const double W = TotalLoad(s);

    const double k2 = (rpo / (a - p)) * (rpo / (a - p));
    m.Mp = W * (1 + nu) / (16 * kPi) * (4 * std::log((a - p) / rpo) + k2);
    m.Mn = -W / (8 * kPi) * (2 - k2);

    const FixedShape shape(s);
    MeshPoint& load = m.Mesh[0];
    PlaceLoadPoint(load, s);
    load.Defl = shape.LoadPoint();
    m.DeflMax = FillRings(s, m, [&](MeshPoint& mp, const RingPoint& pt) {
        // On the load point the limit r1 -> 0
        mp.Defl = AtLoadPoint(s, pt) ? load.Defl : shape.At(pt.x, pt.y);
    });
    return m;
}

EccentricMesh BuildMeshSimple(const PlateState& s, MessageSink& sink) {
    EccentricMesh m;
    m.fixedEdge = false;
    const double a = s.a, p = s.p, nu = s.nu, rpo = s.edge.rpo;
    const double W = TotalLoad(s);
    const SimpleShape shape(s);

    const double Mp =
        W / (4 * kPi) * (1 + (1 + nu) * std::log((a - p) / rpo) - (1 - nu) * rpo * rpo / (4 * (a - p) * (a - p)));
    m.Mp = Mp;

    MeshPoint& load = m.Mesh[0];
    PlaceLoadPoint(load, s);
    load.Mr = load.Mt = Mp;
    load.Defl = shape.At(p, 0);

    EdgePoint edge;  // the last edge point found; the origin until the first
    m.DeflMax = FillRings(s, m, [&](MeshPoint& mp, const RingPoint& pt) {
        if (AtLoadPoint(s, pt)) {
            mp.Defl = load.Defl;  // at r1 -> 0 the moments are those of the loaded circle
            mp.Mr = load.Mr;
            mp.Mt = load.Mt;
            return;
        }
        mp.Defl = shape.At(pt.r, pt.phi);
        const char* failure = nullptr;
        if (!FindEdgePoint(s, pt, edge, &failure)) sink.Show(MessageLevel::Plain, FailureText(failure, pt.k));
        const double r1 = std::sqrt(pt.y * pt.y + (p - pt.x) * (p - pt.x));
        const double d = std::sqrt((edge.x - p) * (edge.x - p) + edge.y * edge.y);
        const double denominator = 1 + (1 + nu) * std::log(d / rpo);
        mp.Mr = Mp * (1 + nu) * std::log(d / r1) / denominator;
        mp.Mt = Mp * ((1 + nu) * std::log(d / r1) + 1 - nu) / denominator;
    });
    return m;
}

double ClassicalDeflection(const PlateState& s, double r, double phi) {
    if (CaseLetter(s) == 'a') return SimpleShape(s).At(r, phi);
    return FixedShape(s).At(r * std::cos(phi), r * std::sin(phi));
}

bool DisplayDeflectionWarningDue(double DeflMax, float t) {
    return std::fabs(AsStored(DeflMax)) > static_cast<float>(0.5 * t);
}

MeshCoords ModelOf(const EccentricMesh& mesh, float ViewScale) {
    MeshCoords Model;
    for (int k = 0; k < kMeshPoints; ++k) Model[k] = {mesh.Mesh[k].Xn, mesh.Mesh[k].Yn, -mesh.Mesh[k].Defl * ViewScale};
    return Model;
}

double FitScale(const EccentricMesh& mesh) { return FitScale(mesh, mesh.DeflMax); }

double FitScale(const EccentricMesh& mesh, double DeflMax) {
    const MeshPoint &nearEdge = mesh.Mesh[kNearEdgePoint], &across = mesh.Mesh[MeshIndex(8, kMeshRings)];
    return std::abs((nearEdge.Xn - across.Xn) / DeflMax);
}

MeshResults SolveMesh(const PlateState& s, const std::shared_ptr<const Combination>& others, std::size_t index) {
    MeshResults results;
    EccentricMesh& mesh = results.mesh;
    mesh = BuildMesh(s, results.searchMessages);
    auto combination = std::make_shared<EccentricCombination>();
    combination->field = std::make_shared<const EccentricField>(s, others);
    combination->index = index;
    combination->axisymmetric = SolveCombination(others);
    combination->own = SolveExactMesh(s);

    // The classical deflections summed: the other loads' lines at each point's radius.
    const Combination& c = *others;
    for (MeshPoint& m : mesh.Mesh) m.Defl += c.At(AsStored(m.R)).y;
    double deflMax = mesh.Mesh[0].Defl;
    for (int k = 1; k < kMeshPoints; ++k) KeepLarger(deflMax, mesh.Mesh[k].Defl);
    // The mesh has no centre point, and the other loads may deflect most between its rings: the sum at
    // the centre and at their own extreme's radius on either side of the load weigh in as well.
    KeepLarger(deflMax, ClassicalDeflection(s, 0, 0) + c.At(s.centreRadius).y);
    const float extreme = AsStored(LargestMagnitude(combination->axisymmetric.trueExtremes.y).r);
    for (const double phi : {0.0, kPi}) KeepLarger(deflMax, ClassicalDeflection(s, extreme, phi) + c.At(extreme).y);
    mesh.DeflMax = deflMax;

    results.fitScale = FitScale(mesh);
    results.deflectionWarningDue = DisplayDeflectionWarningDue(mesh.DeflMax, s.t);
    results.exact = SolveExactMesh(*combination->field);
    results.combination = std::move(combination);
    return results;
}

std::shared_ptr<const EccentricField> FieldOf(const PlateState& s, const MeshResults& results) {
    if (results.combination) return results.combination->field;
    return std::make_shared<const EccentricField>(s);
}

MeshResults SolveMesh(const PlateState& s) {
    MeshResults results;
    results.mesh = BuildMesh(s, results.searchMessages);
    results.fitScale = FitScale(results.mesh);
    results.deflectionWarningDue = DisplayDeflectionWarningDue(results.mesh.DeflMax, s.t);
    results.exact = SolveExactMesh(s);
    return results;
}

}  // namespace orbex
