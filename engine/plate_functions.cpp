#include "engine/plate_functions.h"

#include <cmath>

namespace orbex {

namespace {

// The nine ratio formulas, shared by C (b, a), F (b, r), L (ro, a) and G (ro, r). All arithmetic in
// double: the stored float inputs are exact, and the logarithm terms cancel badly in float.
struct Pair {
    double x, y, nu;
    double Ratio() const { return x / y; }
    double Log() const { return std::log(y / x); }
};

double Ratio1(const Pair& p) {
    const double s = p.Ratio();
    return (1 + p.nu) / 2 * s * p.Log() + (1 - p.nu) / 4 * (1 / s - s);
}
double Ratio2(const Pair& p) {
    const double s = p.Ratio();
    return 0.25 * (1 - s * s * (1 + 2 * p.Log()));
}
double Ratio3(const Pair& p) {
    const double s = p.Ratio();
    return s / 4 * ((s * s + 1) * p.Log() + s * s - 1);
}
double Ratio4(const Pair& p) {
    const double s = p.Ratio();
    return 0.5 * ((1 + p.nu) * s + (1 - p.nu) / s);
}
double Ratio5(const Pair& p) {
    const double s = p.Ratio();
    return 0.5 * (1 - s * s);
}
double Ratio6(const Pair& p) {
    const double s = p.Ratio();
    return s / 4 * (s * s - 1 + 2 * p.Log());
}
double Ratio7(const Pair& p) {
    const double s = p.Ratio();
    return 0.5 * (1 - p.nu * p.nu) * (1 / s - s);
}
double Ratio8(const Pair& p) {
    const double s = p.Ratio();
    return 0.5 * (1 + p.nu + (1 - p.nu) * s * s);
}
double Ratio9(const Pair& p) {
    const double s = p.Ratio();
    return s * ((1 + p.nu) / 2 * p.Log() + (1 - p.nu) / 4 * (1 - s * s));
}

// Load formulas 11..19: deflection, slope and moment of the three pressure distributions.
double Load11(const Pair& p) {
    const double s = p.Ratio(), s2 = s * s, s4 = s2 * s2;
    return (1 + 4 * s2 - 5 * s4 - 4 * s2 * (2 + s2) * p.Log()) / 64;
}
double Load12(const Pair& p) {
    const double s = p.Ratio(), s3 = s * s * s, s5 = s3 * s * s;
    return p.y / (14400 * (p.y - p.x)) * (64 - 225 * s - 100 * s3 + 261 * s5 + 60 * s3 * (3 * s * s + 10) * p.Log());
}
double Load13(const Pair& p) {
    const double s = p.Ratio(), s2 = s * s, s4 = s2 * s2, s6 = s4 * s2, d = p.y - p.x;
    return p.y * p.y / (14400 * d * d) * (25 - 128 * s + 225 * s2 - 25 * s4 - 97 * s6 - 60 * s4 * (5 + s2) * p.Log());
}
double Load14(const Pair& p) {
    const double s2 = p.Ratio() * p.Ratio();
    return (1 - s2 * s2 - 4 * s2 * p.Log()) / 16;
}
double Load15(const Pair& p) {
    const double s = p.Ratio(), s3 = s * s * s, s5 = s3 * s * s;
    return p.y / (720 * (p.y - p.x)) * (16 - 45 * s + 9 * s5 + 20 * s3 * (1 + 3 * p.Log()));
}
double Load16(const Pair& p) {
    const double s = p.Ratio(), s2 = s * s, s4 = s2 * s2, s6 = s4 * s2, d = p.y - p.x;
    return p.y * p.y / (1440 * d * d) * (15 - 64 * s + 90 * s2 - 6 * s6 - 5 * s4 * (7 + 12 * p.Log()));
}
double Load17(const Pair& p) {
    const double s2 = p.Ratio() * p.Ratio();
    return 0.25 * (1 - (1 - p.nu) / 4 * (1 - s2 * s2) - s2 * (1 + (1 + p.nu) * p.Log()));
}
double Load18(const Pair& p) {
    const double s = p.Ratio(), s3 = s * s * s, s5 = s3 * s * s, nu = p.nu;
    return p.y / (720 * (p.y - p.x)) *
           ((20 * s3 + 16) * (4 + nu) - 45 * s * (3 + nu) - 9 * s5 * (1 - nu) + 60 * s3 * (1 + nu) * p.Log());
}
double Load19(const Pair& p) {
    const double s = p.Ratio(), s2 = s * s, s4 = s2 * s2, s6 = s4 * s2, d = p.y - p.x, nu = p.nu;
    return p.y * p.y / (1440 * d * d) *
           (15 * (5 + nu) - 64 * s * (4 + nu) + 90 * s2 * (3 + nu) - 5 * s4 * (19 + 7 * nu) + 6 * s6 * (1 - nu) -
            60 * s4 * (1 + nu) * p.Log());
}

Pair PlatePair(const PlateState& s) { return {s.b, s.a, s.nu}; }
Pair FunctionPair(const PlateState& s) { return {s.b, s.r, s.nu}; }
Pair LoadingPair(const PlateState& s) { return {s.ro, s.a, s.nu}; }
Pair LoadPair(const PlateState& s) { return {s.ro, s.r, s.nu}; }

// G is the formula beyond the load radius and 0 up to and at it, which also keeps the formulas with a
// factor 1 / (r - ro) from dividing by zero.
template <double (*Formula)(const Pair&)>
double Stepped(const PlateState& s) {
    return StepFn(s) == 0 ? 0.0 : Formula(LoadPair(s));
}

}  // namespace

double D(const PlateState& s) {
    const double t = s.t, nu = s.nu;
    return s.E * t * t * t / (12 * (1 - nu * nu));
}

double StepFn(const PlateState& s) { return s.r > s.ro ? 1.0 : 0.0; }

double C1(const PlateState& s) { return Ratio1(PlatePair(s)); }
double C2(const PlateState& s) { return Ratio2(PlatePair(s)); }
double C3(const PlateState& s) { return Ratio3(PlatePair(s)); }
double C4(const PlateState& s) { return Ratio4(PlatePair(s)); }
double C5(const PlateState& s) { return Ratio5(PlatePair(s)); }
double C6(const PlateState& s) { return Ratio6(PlatePair(s)); }
double C7(const PlateState& s) { return Ratio7(PlatePair(s)); }
double C8(const PlateState& s) { return Ratio8(PlatePair(s)); }
double C9(const PlateState& s) { return Ratio9(PlatePair(s)); }

double F1(const PlateState& s) { return Ratio1(FunctionPair(s)); }
double F2(const PlateState& s) { return Ratio2(FunctionPair(s)); }
double F3(const PlateState& s) { return Ratio3(FunctionPair(s)); }
double F4(const PlateState& s) { return Ratio4(FunctionPair(s)); }
double F5(const PlateState& s) { return Ratio5(FunctionPair(s)); }
double F6(const PlateState& s) { return Ratio6(FunctionPair(s)); }
double F7(const PlateState& s) { return Ratio7(FunctionPair(s)); }
double F8(const PlateState& s) { return Ratio8(FunctionPair(s)); }
double F9(const PlateState& s) { return Ratio9(FunctionPair(s)); }

double L1(const PlateState& s) { return Ratio1(LoadingPair(s)); }
double L2(const PlateState& s) { return Ratio2(LoadingPair(s)); }
double L3(const PlateState& s) { return Ratio3(LoadingPair(s)); }
double L4(const PlateState& s) { return Ratio4(LoadingPair(s)); }
double L5(const PlateState& s) { return Ratio5(LoadingPair(s)); }
double L6(const PlateState& s) { return Ratio6(LoadingPair(s)); }
double L7(const PlateState& s) { return Ratio7(LoadingPair(s)); }
double L8(const PlateState& s) { return Ratio8(LoadingPair(s)); }
double L9(const PlateState& s) { return Ratio9(LoadingPair(s)); }
double L11(const PlateState& s) { return Load11(LoadingPair(s)); }
double L12(const PlateState& s) { return Load12(LoadingPair(s)); }
double L13(const PlateState& s) { return Load13(LoadingPair(s)); }
double L14(const PlateState& s) { return Load14(LoadingPair(s)); }
double L15(const PlateState& s) { return Load15(LoadingPair(s)); }
double L16(const PlateState& s) { return Load16(LoadingPair(s)); }
double L17(const PlateState& s) { return Load17(LoadingPair(s)); }
double L18(const PlateState& s) { return Load18(LoadingPair(s)); }
double L19(const PlateState& s) { return Load19(LoadingPair(s)); }

double G1(const PlateState& s) { return Stepped<Ratio1>(s); }
double G2(const PlateState& s) { return Stepped<Ratio2>(s); }
double G3(const PlateState& s) { return Stepped<Ratio3>(s); }
double G4(const PlateState& s) { return Stepped<Ratio4>(s); }
double G5(const PlateState& s) { return Stepped<Ratio5>(s); }
double G6(const PlateState& s) { return Stepped<Ratio6>(s); }
double G7(const PlateState& s) { return Stepped<Ratio7>(s); }
double G8(const PlateState& s) { return Stepped<Ratio8>(s); }
double G9(const PlateState& s) { return Stepped<Ratio9>(s); }
double G11(const PlateState& s) { return Stepped<Load11>(s); }
double G12(const PlateState& s) { return Stepped<Load12>(s); }
double G13(const PlateState& s) { return Stepped<Load13>(s); }
double G14(const PlateState& s) { return Stepped<Load14>(s); }
double G15(const PlateState& s) { return Stepped<Load15>(s); }
double G16(const PlateState& s) { return Stepped<Load16>(s); }
double G17(const PlateState& s) { return Stepped<Load17>(s); }
double G18(const PlateState& s) { return Stepped<Load18>(s); }
double G19(const PlateState& s) { return Stepped<Load19>(s); }

}  // namespace orbex
