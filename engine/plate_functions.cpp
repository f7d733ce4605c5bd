#include "engine/plate_functions.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

namespace orbex {

namespace {

// The nine ratio formulas, shared by C (b, a), F (b, r), L (ro, a) and G (ro, r). All arithmetic in
// double: the stored float inputs are exact, and the logarithm terms cancel badly in float.
struct Pair {
    double x, y, nu;
    double Ratio() const { return x / y; }
    // ln(y/x); 0 for x = 0, the whole-plate pressure, where every logarithm stands with a power of
    // s = x/y and s^k ln(1/s) tends to 0.
    double Log() const { return x == 0 ? 0.0 : std::log(y / x); }
    // ln(y/x) to full relative precision when x and y are close: y - x of two floats is exact in double.
    double LogNear() const { return std::log1p((y - x) / x); }
};

// Near x = y the formulas are differences of terms of order 1 that leave a few powers of ln(y/x): at
// ro = 0.9999 a the loading constants of the parabolic pressure kept no digit. There each formula is
// summed as its Taylor series in t = ln(y/x) instead. Written in t (s = e^-t), a formula is a sum of
// (alpha + beta nu) t^m e^(-n t) / denominator, possibly over (1 - s)^power, so its Taylor coefficients
// have exact integer numerators: the orders that cancel are exactly zero, and the series keeps full
// relative precision however close x comes to y, down to x = y itself.
struct ExpTerm {
    int alpha, beta, m, n;
};
template <std::size_t N>
struct InT {
    std::array<ExpTerm, N> terms;
    int denominator;
    int power = 0;
};

// Within a factor 2 of each other (t < ln 2 = 0.69) the series is closer than the closed form; beyond
// it the closed form is, to about 1e-14 either way. 40 terms are kept, 36 needed at most.
constexpr double kSeriesWithin = 2;
constexpr int kSeriesTerms = 40;

struct Series {
    std::array<double, kSeriesTerms> a{}, b{};  // t^k coefficient a_k + b_k nu of the sum over t^power
    int power = 0;
};

template <std::size_t N>
constexpr Series SeriesOf(const InT<N>& f) {
    __extension__ using Wide = __int128;  // numerators up to 40 * 300 * 6^40 do not fit 64 bits
    Series series;
    series.power = f.power;
    double factorial = 1;  // k!
    for (int k = 0; k < kSeriesTerms + f.power; ++k) {
        Wide A = 0, B = 0;
        for (const ExpTerm& term : f.terms) {
            if (k < term.m) continue;
            Wide c = term.m == 1 ? k : 1;  // k! / (k - m)! times (-n)^(k - m), over k!
            for (int j = 0; j < k - term.m; ++j) c *= -term.n;
            A += term.alpha * c;
            B += term.beta * c;
        }
        if (k >= f.power) {
            series.a[k - f.power] = static_cast<double>(A) / (f.denominator * factorial);
            series.b[k - f.power] = static_cast<double>(B) / (f.denominator * factorial);
        }
        factorial *= k + 1;
    }
    return series;
}

// Terms that reach 1e-17 of the sum for every formula at t (measured up to 60 terms).
int TermsFor(double t) {
    constexpr std::array<std::pair<double, int>, 7> kEnough{
        {{0.05, 16}, {0.1, 19}, {0.2, 23}, {0.3, 26}, {0.4, 28}, {0.5, 31}, {0.6, 33}}};
    for (const auto& [below, terms] : kEnough)
        if (t < below) return terms;
    return 36;
}

double Sum(const Series& series, double t, double nu) {
    // Horner in t^2 over the even and the odd terms: two short chains instead of one long one.
    const double t2 = t * t;
    double even = 0, odd = 0;
    for (int k = (TermsFor(std::fabs(t)) + 1) / 2 * 2 - 2; k >= 0; k -= 2) {
        even = even * t2 + (series.a[k] + series.b[k] * nu);
        odd = odd * t2 + (series.a[k + 1] + series.b[k + 1] * nu);
    }
    double v = even + t * odd;
    if (series.power > 0) {
        const double f = t == 0 ? 1.0 : t / -std::expm1(-t);  // t / (1 - s)
        v *= series.power == 1 ? f : f * f;
    }
    return v;
}

// Whether x and y are close enough for the series; t = ln(y/x) then.
bool Near(const Pair& p, double& t) {
    if (!(p.x > 0 && p.y < kSeriesWithin * p.x && p.x < kSeriesWithin * p.y)) return false;
    t = p.LogNear();
    return true;
}

// The formulas below, term by term in t.
constexpr Series kSeries1 = SeriesOf(InT<3>{{{{2, 2, 1, 1}, {1, -1, 0, -1}, {-1, 1, 0, 1}}}, 4});
constexpr Series kSeries2 = SeriesOf(InT<3>{{{{1, 0, 0, 0}, {-1, 0, 0, 2}, {-2, 0, 1, 2}}}, 4});
constexpr Series kSeries3 = SeriesOf(InT<4>{{{{1, 0, 1, 3}, {1, 0, 1, 1}, {1, 0, 0, 3}, {-1, 0, 0, 1}}}, 4});
constexpr Series kSeries5 = SeriesOf(InT<2>{{{{1, 0, 0, 0}, {-1, 0, 0, 2}}}, 2});
constexpr Series kSeries6 = SeriesOf(InT<3>{{{{1, 0, 0, 3}, {-1, 0, 0, 1}, {2, 0, 1, 1}}}, 4});
constexpr Series kSeries7 = SeriesOf(InT<2>{{{{1, 0, 0, -1}, {-1, 0, 0, 1}}}, 2});  // over 1 - nu^2
constexpr Series kSeries9 = SeriesOf(InT<3>{{{{2, 2, 1, 1}, {1, -1, 0, 1}, {-1, 1, 0, 3}}}, 4});
constexpr Series kSeries11 =
    SeriesOf(InT<5>{{{{1, 0, 0, 0}, {4, 0, 0, 2}, {-5, 0, 0, 4}, {-8, 0, 1, 2}, {-4, 0, 1, 4}}}, 64});
constexpr Series kSeries12 = SeriesOf(InT<6>{
    {{{64, 0, 0, 0}, {-225, 0, 0, 1}, {-100, 0, 0, 3}, {261, 0, 0, 5}, {180, 0, 1, 5}, {600, 0, 1, 3}}}, 14400, 1});
constexpr Series kSeries13 = SeriesOf(InT<7>{
    {{{25, 0, 0, 0}, {-128, 0, 0, 1}, {225, 0, 0, 2}, {-25, 0, 0, 4}, {-97, 0, 0, 6}, {-300, 0, 1, 4}, {-60, 0, 1, 6}}},
    14400,
    2});
constexpr Series kSeries14 = SeriesOf(InT<3>{{{{1, 0, 0, 0}, {-1, 0, 0, 4}, {-4, 0, 1, 2}}}, 16});
constexpr Series kSeries15 =
    SeriesOf(InT<5>{{{{16, 0, 0, 0}, {-45, 0, 0, 1}, {9, 0, 0, 5}, {20, 0, 0, 3}, {60, 0, 1, 3}}}, 720, 1});
constexpr Series kSeries16 = SeriesOf(
    InT<6>{{{{15, 0, 0, 0}, {-64, 0, 0, 1}, {90, 0, 0, 2}, {-6, 0, 0, 6}, {-35, 0, 0, 4}, {-60, 0, 1, 4}}}, 1440, 2});
constexpr Series kSeries17 = SeriesOf(InT<4>{{{{3, 1, 0, 0}, {1, -1, 0, 4}, {-4, 0, 0, 2}, {-4, -4, 1, 2}}}, 16});
constexpr Series kSeries18 =
    SeriesOf(InT<5>{{{{64, 16, 0, 0}, {80, 20, 0, 3}, {-135, -45, 0, 1}, {-9, 9, 0, 5}, {60, 60, 1, 3}}}, 720, 1});
constexpr Series kSeries19 = SeriesOf(
    InT<6>{{{{75, 15, 0, 0}, {-256, -64, 0, 1}, {270, 90, 0, 2}, {-95, -35, 0, 4}, {6, -6, 0, 6}, {-60, -60, 1, 4}}},
           1440,
           2});

double Ratio1(const Pair& p) {
    if (double t; Near(p, t)) return Sum(kSeries1, t, p.nu);
    const double s = p.Ratio();
    return (1 + p.nu) / 2 * s * p.Log() + (1 - p.nu) / 4 * (1 / s - s);
}
double Ratio2(const Pair& p) {
    if (double t; Near(p, t)) return Sum(kSeries2, t, p.nu);
    const double s = p.Ratio();
    return 0.25 * (1 - s * s * (1 + 2 * p.Log()));
}
double Ratio3(const Pair& p) {
    if (double t; Near(p, t)) return Sum(kSeries3, t, p.nu);
    const double s = p.Ratio();
    return s / 4 * ((s * s + 1) * p.Log() + s * s - 1);
}
double Ratio4(const Pair& p) {
    const double s = p.Ratio();
    return 0.5 * ((1 + p.nu) * s + (1 - p.nu) / s);
}
double Ratio5(const Pair& p) {
    if (double t; Near(p, t)) return Sum(kSeries5, t, p.nu);
    const double s = p.Ratio();
    return 0.5 * (1 - s * s);
}
double Ratio6(const Pair& p) {
    if (double t; Near(p, t)) return Sum(kSeries6, t, p.nu);
    const double s = p.Ratio();
    return s / 4 * (s * s - 1 + 2 * p.Log());
}
double Ratio7(const Pair& p) {
    if (double t; Near(p, t)) return (1 - p.nu * p.nu) * Sum(kSeries7, t, p.nu);
    const double s = p.Ratio();
    return 0.5 * (1 - p.nu * p.nu) * (1 / s - s);
}
double Ratio8(const Pair& p) {
    const double s = p.Ratio();
    return 0.5 * (1 + p.nu + (1 - p.nu) * s * s);
}
double Ratio9(const Pair& p) {
    if (double t; Near(p, t)) return Sum(kSeries9, t, p.nu);
    const double s = p.Ratio();
    return s * ((1 + p.nu) / 2 * p.Log() + (1 - p.nu) / 4 * (1 - s * s));
}

// Load formulas 11..19: deflection, slope and moment of the three pressure distributions.
double Load11(const Pair& p) {
    if (double t; Near(p, t)) return Sum(kSeries11, t, p.nu);
    const double s = p.Ratio(), s2 = s * s, s4 = s2 * s2;
    return (1 + 4 * s2 - 5 * s4 - 4 * s2 * (2 + s2) * p.Log()) / 64;
}
double Load12(const Pair& p) {
    if (double t; Near(p, t)) return Sum(kSeries12, t, p.nu);
    const double s = p.Ratio(), s3 = s * s * s, s5 = s3 * s * s;
    return p.y / (14400 * (p.y - p.x)) * (64 - 225 * s - 100 * s3 + 261 * s5 + 60 * s3 * (3 * s * s + 10) * p.Log());
}
double Load13(const Pair& p) {
    if (double t; Near(p, t)) return Sum(kSeries13, t, p.nu);
    const double s = p.Ratio(), s2 = s * s, s4 = s2 * s2, s6 = s4 * s2, d = p.y - p.x;
    return p.y * p.y / (14400 * d * d) * (25 - 128 * s + 225 * s2 - 25 * s4 - 97 * s6 - 60 * s4 * (5 + s2) * p.Log());
}
double Load14(const Pair& p) {
    if (double t; Near(p, t)) return Sum(kSeries14, t, p.nu);
    const double s2 = p.Ratio() * p.Ratio();
    return (1 - s2 * s2 - 4 * s2 * p.Log()) / 16;
}
double Load15(const Pair& p) {
    if (double t; Near(p, t)) return Sum(kSeries15, t, p.nu);
    const double s = p.Ratio(), s3 = s * s * s, s5 = s3 * s * s;
    return p.y / (720 * (p.y - p.x)) * (16 - 45 * s + 9 * s5 + 20 * s3 * (1 + 3 * p.Log()));
}
double Load16(const Pair& p) {
    if (double t; Near(p, t)) return Sum(kSeries16, t, p.nu);
    const double s = p.Ratio(), s2 = s * s, s4 = s2 * s2, s6 = s4 * s2, d = p.y - p.x;
    return p.y * p.y / (1440 * d * d) * (15 - 64 * s + 90 * s2 - 6 * s6 - 5 * s4 * (7 + 12 * p.Log()));
}
double Load17(const Pair& p) {
    if (double t; Near(p, t)) return Sum(kSeries17, t, p.nu);
    const double s2 = p.Ratio() * p.Ratio();
    return 0.25 * (1 - (1 - p.nu) / 4 * (1 - s2 * s2) - s2 * (1 + (1 + p.nu) * p.Log()));
}
double Load18(const Pair& p) {
    if (double t; Near(p, t)) return Sum(kSeries18, t, p.nu);
    const double s = p.Ratio(), s3 = s * s * s, s5 = s3 * s * s, nu = p.nu;
    return p.y / (720 * (p.y - p.x)) *
           ((20 * s3 + 16) * (4 + nu) - 45 * s * (3 + nu) - 9 * s5 * (1 - nu) + 60 * s3 * (1 + nu) * p.Log());
}
double Load19(const Pair& p) {
    if (double t; Near(p, t)) return Sum(kSeries19, t, p.nu);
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
