#pragma once
// Exact thin-plate (Kirchhoff) solution of a solid plate under a uniform pressure q on a circle of radius
// ro centred at (p, 0), fixed or simply supported at r = a. With rho the distance from the load centre,
// omega = p (x + i y) / a^2 and K = q ro^2 / (16 D), the deflection along the load is
//     w = K [Phi(rho) + (rho^2 + ro^2/2) Lambda + (1 - r^2/a^2) Re V(omega)],   Lambda = -ln|1 - omega|^2,
// Phi the loaded circle on an infinite plate (one branch inside the circle, one outside) and V the edge
// term: closed form for the fixed edge, L(omega) below for the simply supported one. Everything runs in
// double from the stored float values. The solution uses the real load radius ro throughout, never the
// equivalent radius r'o that the classical figures take when ro < t/2: r'o is a thick-plate correction
// of the moment under a very small circle, outside thin-plate theory. Under such a circle the exact
// moments are the thin-plate ones and exceed what r'o gives; the deflection hardly depends on it.

#include <array>
#include <complex>
#include <functional>
#include <optional>
#include <string>

#include "engine/exact/mesh_layout.h"
#include "engine/classical/plate_state.h"

namespace orbex {

// L(omega) = sum over n >= 0 of omega^n / (n + alpha), |omega| < 1, with its first two derivatives: the
// simply supported edge term, alpha = (1 + nu) / 2. A power series up to |omega| = 0.5, above it the
// expansion about omega = 1 in powers of ln omega, whose coefficients depend on alpha only.
struct LValues {
    std::complex<double> L, dL, d2L;
};
class LerchFunction {
public:
    explicit LerchFunction(double alpha);  // 0 < alpha <= 1
    LValues operator()(std::complex<double> omega) const;
    LValues Series(std::complex<double> omega) const;   // |omega| <= 0.5
    LValues NearOne(std::complex<double> omega) const;  // 0.5 <= |omega| < 1

private:
    static constexpr int kTerms = 64;
    double alpha_ = 1;
    double c0_ = 0;                               // -gamma - digamma(alpha)
    std::array<double, kTerms> inverse_{};        // 1 / (n + alpha)
    std::array<double, kTerms + 1> bernoulli_{};  // B_k(alpha) / (k k!), k >= 1
};

// The field at one point. Deflection and its derivatives in the mesh's sign (negative in the direction
// of the load for q > 0), lengths in the plate's unit; moments per length, positive when they sag the plate.
// Mr, Mt and Mrt are about the polar direction from the plate centre; at the centre that direction is
// undefined and x (towards the load) is taken.
struct ExactField {
    double X = 0, Y = 0;
    double Defl = 0;
    double DeflX = 0, DeflY = 0;
    double DeflXX = 0, DeflYY = 0, DeflXY = 0;
    double Mx = 0, My = 0, Mxy = 0;
    double Mr = 0, Mt = 0, Mrt = 0;
    double M1 = 0, M2 = 0;  // principal moments, M1 >= M2
};

// The transverse shear forces at one point, per length: Q = -D grad(laplacian of the deflection downwards),
// Qr along the polar direction from the plate centre (x at the centre).
struct ExactShear {
    double Qx = 0, Qy = 0, Qr = 0;
};

struct ExactDeflectionAt {
    double Defl = 0, X = 0, Y = 0;
};
struct ExactMomentAt {
    double M = 0, X = 0, Y = 0;
};

inline constexpr const char* kLoadedCircleCrossesEdge = "the loaded circle crosses the edge";

// The solution of one plate, set up once and evaluated at any number of points. Reads a, t, E, nu, q,
// ro > 0, p and the outer edge (case "a" simply supported, any other solid case fixed, as BuildMesh does).
class ExactEccentricSolution {
public:
    explicit ExactEccentricSolution(const PlateState& s);

    // The formulas hold only while the whole circle is on the plate, p + ro <= a, judged at the
    // precision the plate values are stored in (a circle typed to touch the edge touches it).
    bool Available() const { return reason_.empty(); }
    const std::string& reason() const { return reason_; }  // empty when available

    // Meaningful only when Available(); points past the edge get the formulas' continuation.
    ExactField At(double X, double Y) const;
    ExactShear ShearAt(double X, double Y) const;

    // The largest deflection (on the load axis between the centre and the load), the largest principal
    // moment M1 (on the axis inside the loaded circle) and the most negative principal moment M2 (fixed
    // edge: the edge point nearest the load; simply supported: on the edge off the axis, where the
    // twisting moment acts; of the two mirror points the one at Y > 0). An upward load exchanges the
    // places of the two moments.
    ExactDeflectionAt LargestDeflection() const;
    ExactMomentAt LargestMoment() const;
    ExactMomentAt SmallestMoment() const;

private:
    struct Shape;  // w / K and its derivatives
    Shape ShapeAt(double x, double y) const;
    std::array<double, 2> LaplacianGradient(double x, double y) const;  // of w / K
    ExactField FieldOf(const Shape& w, double x, double y, double cosPhi, double sinPhi) const;
    double ShapeM1(double x, double y) const;
    double ShapeM2(double x, double y) const;
    ExactMomentAt ShapePeak() const;    // the largest shape M1
    ExactMomentAt ShapeTrough() const;  // the most negative shape M2

    std::string reason_;
    bool simple_ = false;
    double a_ = 0, a2_ = 0, p_ = 0, c2_ = 0, nu_ = 0;
    double tau_ = 0, ell_ = 0;  // p / a^2, ln(ro^2 / a^2)
    double K_ = 0, MK_ = 0;     // q ro^2 / (16 D) and D K: deflection and moment per unit of the shape
    double v0_ = 0, v1_ = 0;    // V = v0 + v1 / (1 - omega) (fixed) or v0 + v1 L(omega) (simple)
    LerchFunction L_;
};

// The exact field at one point of the plate; nothing when the solution does not apply. Sets the
// solution up for this one point: for many points build an ExactEccentricSolution once.
std::optional<ExactField> ExactFieldAt(const PlateState& s, double X, double Y);

// The exact values on the classical mesh, beside its figures.
struct ExactMeshPoint {
    double Defl = 0, Mr = 0, Mt = 0, Mrt = 0;
};
struct ExactMeshResults {
    bool available = false;
    std::string reason;                                // why not, when not available; then every figure below is 0
    std::array<ExactMeshPoint, kMeshPoints> points{};  // in mesh order
    ExactField loadPoint;                              // (p, 0)
    ExactField edgePoint;                              // (a, 0), the edge point nearest the load
    ExactDeflectionAt largestDeflection;
    ExactMomentAt largestMoment;   // the largest M1 on the plate
    ExactMomentAt smallestMoment;  // the most negative M2 on the plate
};
ExactMeshResults SolveExactMesh(const PlateState& s);
// The field at on the mesh's places, the load point and the edge point nearest it (s gives a and p),
// available; the extremes are left to the caller.
ExactMeshResults ExactMeshPoints(const PlateState& s, const std::function<ExactField(double, double)>& at);

}  // namespace orbex
