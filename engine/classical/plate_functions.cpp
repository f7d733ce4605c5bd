#include "engine/classical/plate_functions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <span>
#include <utility>

namespace orbex {

namespace {

// The nine ratio formulas, shared by C (b, a), F (b, r), L (ro, a) and G (ro, r). All arithmetic in
// double: the stored float inputs are exact, and the logarithm terms cancel badly in float. A pair
// carries what all its formulas share, worked out once: the ratio s = x/y, and ln(y/x) either as the
// variable of the series (near 1, see below) or for the closed forms.
struct Terms {
    double x, y, nu;
    double s;
    bool near;
    double t = 0;    // ln(y/x) to full relative precision near 1: y - x of two floats is exact in double
    double log = 0;  // ln(y/x) for the closed forms; 0 for x = 0, the whole-plate pressure, where every
                     // logarithm stands with a power of s and s^k ln(1/s) tends to 0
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
static_assert(kSeriesTerms == RadialFunctions::kSeriesTerms);

Terms TermsOf(double x, double y, double nu) {
    Terms p{x, y, nu, x / y, x > 0 && y < kSeriesWithin * x && x < kSeriesWithin * y};
    if (p.near) {
        p.t = std::log1p((y - x) / x);
    } else {
        p.log = x == 0 ? 0.0 : std::log(y / x);
    }
    return p;
}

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
    static constexpr std::array<std::pair<double, int>, 7> kEnough{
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

// Several series at the same t, each summed exactly as Sum does, side by side: independent chains that
// run in parallel instead of one after another. coefficients[k][j] = a_k + b_k nu of series j.
template <std::size_t N>
using Coefficients = std::array<std::array<double, N>, kSeriesTerms>;

template <std::size_t N>
void SetCoefficients(Coefficients<N>& coefficients, std::array<int, N>& powers,
                     const std::array<const Series*, N>& series, double nu) {
    for (std::size_t j = 0; j < N; ++j) {
        powers[j] = series[j]->power;
        for (int k = 0; k < kSeriesTerms; ++k) coefficients[k][j] = series[j]->a[k] + series[j]->b[k] * nu;
    }
}

// The two Horner chains of Sum for every series of a set.
template <std::size_t N>
struct Chains {
    std::array<double, N> even{}, odd{};
    void Step(const Coefficients<N>& coefficients, double t2, int k) {
        for (std::size_t j = 0; j < N; ++j) {
            even[j] = even[j] * t2 + coefficients[k][j];
            odd[j] = odd[j] * t2 + coefficients[k + 1][j];
        }
    }
    std::array<double, N> Sum(const std::array<int, N>& powers, double t) const {
        bool overPower = false;
        for (const int power : powers) overPower = overPower || power > 0;
        const double f = !overPower || t == 0 ? 1.0 : t / -std::expm1(-t);  // t / (1 - s)
        std::array<double, N> v;
        for (std::size_t j = 0; j < N; ++j) {
            v[j] = even[j] + t * odd[j];
            if (powers[j] > 0) v[j] *= powers[j] == 1 ? f : f * f;
        }
        return v;
    }
};

// The index Sum starts its chains at.
int FirstTerm(double t) { return (TermsFor(std::fabs(t)) + 1) / 2 * 2 - 2; }

template <std::size_t N>
std::array<double, N> SumAll(const Coefficients<N>& coefficients, const std::array<int, N>& powers, double t) {
    Chains<N> chains;
    const double t2 = t * t;
    for (int k = FirstTerm(t); k >= 0; k -= 2) chains.Step(coefficients, t2, k);
    return chains.Sum(powers, t);
}

// The same at two values of t, interleaved: the chains of one radius alone wait on each step's
// multiply and add, two radii fill those waits. The longer series starts alone.
template <std::size_t N>
void SumAllTwice(const Coefficients<N>& coefficients, const std::array<int, N>& powers, double tA, double tB,
                 std::array<double, N>& a, std::array<double, N>& b) {
    Chains<N> chainsA, chainsB;
    const double a2 = tA * tA, b2 = tB * tB;
    int kA = FirstTerm(tA), kB = FirstTerm(tB);
    for (; kA > kB; kA -= 2) chainsA.Step(coefficients, a2, kA);
    for (; kB > kA; kB -= 2) chainsB.Step(coefficients, b2, kB);
    for (int k = kA; k >= 0; k -= 2) {
        chainsA.Step(coefficients, a2, k);
        chainsB.Step(coefficients, b2, k);
    }
    a = chainsA.Sum(powers, tA);
    b = chainsB.Sum(powers, tB);
}

// Sums at every pair near 1 of a block, two at a time.
template <std::size_t N, std::size_t Block>
void SumBlock(const Coefficients<N>& coefficients, const std::array<int, N>& powers,
              const std::array<Terms, Block>& pairs, std::size_t count,
              std::array<std::array<double, N>, Block>& sums) {
    std::array<std::size_t, Block> near;
    std::size_t nearCount = 0;
    for (std::size_t i = 0; i < count; ++i)
        if (pairs[i].near) near[nearCount++] = i;
    std::size_t m = 0;
    for (; m + 1 < nearCount; m += 2) {
        const std::size_t i = near[m], j = near[m + 1];
        SumAllTwice(coefficients, powers, pairs[i].t, pairs[j].t, sums[i], sums[j]);
    }
    if (m < nearCount) sums[near[m]] = SumAll(coefficients, powers, pairs[near[m]].t);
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

double Ratio1(const Terms& p) {
    if (p.near) return Sum(kSeries1, p.t, p.nu);
    const double s = p.s;
    return (1 + p.nu) / 2 * s * p.log + (1 - p.nu) / 4 * (1 / s - s);
}
double Ratio2(const Terms& p) {
    if (p.near) return Sum(kSeries2, p.t, p.nu);
    const double s = p.s;
    return 0.25 * (1 - s * s * (1 + 2 * p.log));
}
double Ratio3(const Terms& p) {
    if (p.near) return Sum(kSeries3, p.t, p.nu);
    const double s = p.s;
    return s / 4 * ((s * s + 1) * p.log + s * s - 1);
}
double Ratio4(const Terms& p) {
    const double s = p.s;
    return 0.5 * ((1 + p.nu) * s + (1 - p.nu) / s);
}
double Ratio5(const Terms& p) {
    if (p.near) return Sum(kSeries5, p.t, p.nu);
    const double s = p.s;
    return 0.5 * (1 - s * s);
}
double Ratio6(const Terms& p) {
    if (p.near) return Sum(kSeries6, p.t, p.nu);
    const double s = p.s;
    return s / 4 * (s * s - 1 + 2 * p.log);
}
double Ratio7(const Terms& p) {
    if (p.near) return (1 - p.nu * p.nu) * Sum(kSeries7, p.t, p.nu);
    const double s = p.s;
    return 0.5 * (1 - p.nu * p.nu) * (1 / s - s);
}
double Ratio8(const Terms& p) {
    const double s = p.s;
    return 0.5 * (1 + p.nu + (1 - p.nu) * s * s);
}
double Ratio9(const Terms& p) {
    if (p.near) return Sum(kSeries9, p.t, p.nu);
    const double s = p.s;
    return s * ((1 + p.nu) / 2 * p.log + (1 - p.nu) / 4 * (1 - s * s));
}

// Load formulas 11..19: deflection, slope and moment of the three pressure distributions.
double Load11(const Terms& p) {
    if (p.near) return Sum(kSeries11, p.t, p.nu);
    const double s = p.s, s2 = s * s, s4 = s2 * s2;
    return (1 + 4 * s2 - 5 * s4 - 4 * s2 * (2 + s2) * p.log) / 64;
}
double Load12(const Terms& p) {
    if (p.near) return Sum(kSeries12, p.t, p.nu);
    const double s = p.s, s3 = s * s * s, s5 = s3 * s * s;
    return p.y / (14400 * (p.y - p.x)) * (64 - 225 * s - 100 * s3 + 261 * s5 + 60 * s3 * (3 * s * s + 10) * p.log);
}
double Load13(const Terms& p) {
    if (p.near) return Sum(kSeries13, p.t, p.nu);
    const double s = p.s, s2 = s * s, s4 = s2 * s2, s6 = s4 * s2, d = p.y - p.x;
    return p.y * p.y / (14400 * d * d) * (25 - 128 * s + 225 * s2 - 25 * s4 - 97 * s6 - 60 * s4 * (5 + s2) * p.log);
}
double Load14(const Terms& p) {
    if (p.near) return Sum(kSeries14, p.t, p.nu);
    const double s2 = p.s * p.s;
    return (1 - s2 * s2 - 4 * s2 * p.log) / 16;
}
double Load15(const Terms& p) {
    if (p.near) return Sum(kSeries15, p.t, p.nu);
    const double s = p.s, s3 = s * s * s, s5 = s3 * s * s;
    return p.y / (720 * (p.y - p.x)) * (16 - 45 * s + 9 * s5 + 20 * s3 * (1 + 3 * p.log));
}
double Load16(const Terms& p) {
    if (p.near) return Sum(kSeries16, p.t, p.nu);
    const double s = p.s, s2 = s * s, s4 = s2 * s2, s6 = s4 * s2, d = p.y - p.x;
    return p.y * p.y / (1440 * d * d) * (15 - 64 * s + 90 * s2 - 6 * s6 - 5 * s4 * (7 + 12 * p.log));
}
double Load17(const Terms& p) {
    if (p.near) return Sum(kSeries17, p.t, p.nu);
    const double s2 = p.s * p.s;
    return 0.25 * (1 - (1 - p.nu) / 4 * (1 - s2 * s2) - s2 * (1 + (1 + p.nu) * p.log));
}
double Load18(const Terms& p) {
    if (p.near) return Sum(kSeries18, p.t, p.nu);
    const double s = p.s, s3 = s * s * s, s5 = s3 * s * s, nu = p.nu;
    return p.y / (720 * (p.y - p.x)) *
           ((20 * s3 + 16) * (4 + nu) - 45 * s * (3 + nu) - 9 * s5 * (1 - nu) + 60 * s3 * (1 + nu) * p.log);
}
double Load19(const Terms& p) {
    if (p.near) return Sum(kSeries19, p.t, p.nu);
    const double s = p.s, s2 = s * s, s4 = s2 * s2, s6 = s4 * s2, d = p.y - p.x, nu = p.nu;
    return p.y * p.y / (1440 * d * d) *
           (15 * (5 + nu) - 64 * s * (4 + nu) + 90 * s2 * (3 + nu) - 5 * s4 * (19 + 7 * nu) + 6 * s6 * (1 - nu) -
            60 * s4 * (1 + nu) * p.log);
}

// The nine ratio formulas of one pair at once. Near 1 the seven series among them (all but 4 and 8) are
// summed side by side from coefficients at the pair's nu.
constexpr std::array<const Series*, 7> kRatioSeries{&kSeries1, &kSeries2, &kSeries3, &kSeries5,
                                                    &kSeries6, &kSeries7, &kSeries9};
std::array<double, 9> Ratios(const Terms& p) {
    return {Ratio1(p), Ratio2(p), Ratio3(p), Ratio4(p), Ratio5(p), Ratio6(p), Ratio7(p), Ratio8(p), Ratio9(p)};
}
// Near 1, from the sums of kRatioSeries.
std::array<double, 9> Ratios(const Terms& p, const std::array<double, 7>& v) {
    return {v[0], v[1], v[2], Ratio4(p), v[3], v[4], (1 - p.nu * p.nu) * v[5], Ratio8(p), v[6]};
}

// The three formulas of a load type's terms (deflection, slope, moment) and, for those that have one,
// their series; the load types without formulas get none.
constexpr Series kNoSeries{};
std::array<const Series*, 3> LoadSeries(LoadCode load) {
    switch (load) {
        case LINELOAD: return {&kSeries3, &kSeries6, &kSeries9};
        case UNIFORM: return {&kSeries11, &kSeries14, &kSeries17};
        case LINEAR: return {&kSeries12, &kSeries15, &kSeries18};
        case PARABOLIC: return {&kSeries13, &kSeries16, &kSeries19};
        case LINEMOMENT: return {&kSeries2, &kSeries5, &kNoSeries};
        case SLOPE: return {&kSeries1, &kNoSeries, &kSeries7};
        case DEFORMATION:
        case CENTRAL:
        case ECCENTRIC:
        case THERMAL: break;
    }
    return {&kNoSeries, &kNoSeries, &kNoSeries};
}

LoadFunctions LoadFormulas(LoadCode load, const Terms& p) {
    switch (load) {
        case LINELOAD: return {Ratio3(p), Ratio6(p), Ratio9(p)};
        case UNIFORM: return {Load11(p), Load14(p), Load17(p)};
        case LINEAR: return {Load12(p), Load15(p), Load18(p)};
        case PARABOLIC: return {Load13(p), Load16(p), Load19(p)};
        case LINEMOMENT: return {Ratio2(p), Ratio5(p), Ratio8(p)};
        case SLOPE: return {Ratio1(p), Ratio4(p), Ratio7(p)};
        case DEFORMATION:
        case CENTRAL:
        case ECCENTRIC:
        case THERMAL: break;
    }
    return {};
}
// Near 1, from the sums of LoadSeries(load).
LoadFunctions LoadFormulas(LoadCode load, const Terms& p, const std::array<double, 3>& v) {
    switch (load) {
        case LINELOAD:
        case UNIFORM:
        case LINEAR:
        case PARABOLIC: return {v[0], v[1], v[2]};
        case LINEMOMENT: return {v[0], v[1], Ratio8(p)};
        case SLOPE: return {v[0], Ratio4(p), (1 - p.nu * p.nu) * v[2]};
        case DEFORMATION:
        case CENTRAL:
        case ECCENTRIC:
        case THERMAL: break;
    }
    return {};
}

Terms PlatePair(const PlateState& s) { return TermsOf(s.b, s.a, s.nu); }
Terms FunctionPair(const PlateState& s, float r) { return TermsOf(s.b, r, s.nu); }
Terms LoadingPair(const PlateState& s) { return TermsOf(s.ro, s.a, s.nu); }
Terms LoadPair(const PlateState& s, float r) { return TermsOf(s.ro, r, s.nu); }

// G is the formula beyond the load radius and 0 up to and at it, which also keeps the formulas with a
// factor 1 / (r - ro) from dividing by zero.
template <double (*Formula)(const Terms&)>
double Stepped(const PlateState& s, float r) {
    return StepFn(s, r) == 0 ? 0.0 : Formula(LoadPair(s, r));
}

}  // namespace

double D(const PlateState& s) {
    const double t = s.t, nu = s.nu;
    return s.E * t * t * t / (12 * (1 - nu * nu));
}

double ThermalMoment(const PlateState& s) {
    if (s.LoadType != THERMAL) return 0;
    const double nu = s.nu;
    return D(s) * (1 + nu) * s.alpha * s.dT / s.t;
}

double StepFn(const PlateState& s, float r) { return r > s.ro ? 1.0 : 0.0; }

double C1(const PlateState& s) { return Ratio1(PlatePair(s)); }
double C2(const PlateState& s) { return Ratio2(PlatePair(s)); }
double C3(const PlateState& s) { return Ratio3(PlatePair(s)); }
double C4(const PlateState& s) { return Ratio4(PlatePair(s)); }
double C5(const PlateState& s) { return Ratio5(PlatePair(s)); }
double C6(const PlateState& s) { return Ratio6(PlatePair(s)); }
double C7(const PlateState& s) { return Ratio7(PlatePair(s)); }
double C8(const PlateState& s) { return Ratio8(PlatePair(s)); }
double C9(const PlateState& s) { return Ratio9(PlatePair(s)); }

double F1(const PlateState& s, float r) { return Ratio1(FunctionPair(s, r)); }
double F2(const PlateState& s, float r) { return Ratio2(FunctionPair(s, r)); }
double F3(const PlateState& s, float r) { return Ratio3(FunctionPair(s, r)); }
double F4(const PlateState& s, float r) { return Ratio4(FunctionPair(s, r)); }
double F5(const PlateState& s, float r) { return Ratio5(FunctionPair(s, r)); }
double F6(const PlateState& s, float r) { return Ratio6(FunctionPair(s, r)); }
double F7(const PlateState& s, float r) { return Ratio7(FunctionPair(s, r)); }
double F8(const PlateState& s, float r) { return Ratio8(FunctionPair(s, r)); }
double F9(const PlateState& s, float r) { return Ratio9(FunctionPair(s, r)); }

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

double G1(const PlateState& s, float r) { return Stepped<Ratio1>(s, r); }
double G2(const PlateState& s, float r) { return Stepped<Ratio2>(s, r); }
double G3(const PlateState& s, float r) { return Stepped<Ratio3>(s, r); }
double G4(const PlateState& s, float r) { return Stepped<Ratio4>(s, r); }
double G5(const PlateState& s, float r) { return Stepped<Ratio5>(s, r); }
double G6(const PlateState& s, float r) { return Stepped<Ratio6>(s, r); }
double G7(const PlateState& s, float r) { return Stepped<Ratio7>(s, r); }
double G8(const PlateState& s, float r) { return Stepped<Ratio8>(s, r); }
double G9(const PlateState& s, float r) { return Stepped<Ratio9>(s, r); }
double G11(const PlateState& s, float r) { return Stepped<Load11>(s, r); }
double G12(const PlateState& s, float r) { return Stepped<Load12>(s, r); }
double G13(const PlateState& s, float r) { return Stepped<Load13>(s, r); }
double G14(const PlateState& s, float r) { return Stepped<Load14>(s, r); }
double G15(const PlateState& s, float r) { return Stepped<Load15>(s, r); }
double G16(const PlateState& s, float r) { return Stepped<Load16>(s, r); }
double G17(const PlateState& s, float r) { return Stepped<Load17>(s, r); }
double G18(const PlateState& s, float r) { return Stepped<Load18>(s, r); }
double G19(const PlateState& s, float r) { return Stepped<Load19>(s, r); }

std::array<double, 9> PlateConstants(const PlateState& s) {
    const Terms p = PlatePair(s);
    if (!p.near) return Ratios(p);
    Coefficients<7> coefficients;
    std::array<int, 7> powers{};
    SetCoefficients(coefficients, powers, kRatioSeries, p.nu);
    return Ratios(p, SumAll(coefficients, powers, p.t));
}

LoadFunctions LoadFunctionsAt(const PlateState& s, float r) {
    switch (s.LoadType) {
        case LINELOAD: return {G3(s, r), G6(s, r), G9(s, r)};
        case UNIFORM: return {G11(s, r), G14(s, r), G17(s, r)};
        case LINEAR: return {G12(s, r), G15(s, r), G18(s, r)};
        case PARABOLIC: return {G13(s, r), G16(s, r), G19(s, r)};
        case LINEMOMENT: return {G2(s, r), G5(s, r), G8(s, r)};
        case SLOPE: return {G1(s, r), G4(s, r), G7(s, r)};
        // The thermal moment acts as an inner-edge moment does, through F2, F5 and F8 (an annular plate).
        case THERMAL: return {F2(s, r), F5(s, r), F8(s, r)};
        case DEFORMATION:
        case CENTRAL:
        case ECCENTRIC: break;
    }
    return {};
}

RadialFunctions::RadialFunctions(const PlateState& s)
    : b_(s.b), ro_(s.ro), nu_(s.nu), load_(s.LoadType), loadFormulas_(LoadSeries(load_)[0] != &kNoSeries) {
    // Only a pair that can come near 1 needs its series.
    if (b_ > 0) SetCoefficients(plateSeries_, platePowers_, kRatioSeries, nu_);
    if (ro_ > 0 && loadFormulas_) SetCoefficients(loadSeries_, loadPowers_, LoadSeries(load_), nu_);
}

std::array<double, 9> RadialFunctions::F(float r) const {
    const Terms p = TermsOf(b_, r, nu_);
    return p.near ? Ratios(p, SumAll(plateSeries_, platePowers_, p.t)) : Ratios(p);
}

LoadFunctions RadialFunctions::G(float r) const {
    if (!(r > ro_) || !loadFormulas_) return {};
    const Terms p = TermsOf(ro_, r, nu_);
    return p.near ? LoadFormulas(load_, p, SumAll(loadSeries_, loadPowers_, p.t)) : LoadFormulas(load_, p);
}

namespace {
constexpr std::size_t kBlock = 16;  // radii whose pairs are found before their series are summed
}  // namespace

void RadialFunctions::F(std::span<const float> r, std::span<std::array<double, 9>> out) const {
    for (std::size_t first = 0; first < r.size(); first += kBlock) {
        const std::size_t count = std::min(kBlock, r.size() - first);
        std::array<Terms, kBlock> pairs;
        for (std::size_t i = 0; i < count; ++i) pairs[i] = TermsOf(b_, r[first + i], nu_);
        std::array<std::array<double, 7>, kBlock> sums;
        SumBlock(plateSeries_, platePowers_, pairs, count, sums);
        for (std::size_t i = 0; i < count; ++i)
            out[first + i] = pairs[i].near ? Ratios(pairs[i], sums[i]) : Ratios(pairs[i]);
    }
}

void RadialFunctions::G(std::span<const float> r, std::span<LoadFunctions> out) const {
    for (std::size_t first = 0; first < r.size(); first += kBlock) {
        const std::size_t count = std::min(kBlock, r.size() - first);
        std::array<Terms, kBlock> pairs;
        for (std::size_t i = 0; i < count; ++i) {
            const float at = r[first + i];
            // Up to and at ro the functions are 0: a pair that is never summed nor read.
            pairs[i] = at > ro_ && loadFormulas_ ? TermsOf(ro_, at, nu_) : Terms{0, 1, nu_, 0, false};
        }
        std::array<std::array<double, 3>, kBlock> sums;
        SumBlock(loadSeries_, loadPowers_, pairs, count, sums);
        for (std::size_t i = 0; i < count; ++i) {
            if (!(r[first + i] > ro_) || !loadFormulas_) {
                out[first + i] = {};
            } else {
                out[first + i] = pairs[i].near ? LoadFormulas(load_, pairs[i], sums[i]) : LoadFormulas(load_, pairs[i]);
            }
        }
    }
}

}  // namespace orbex
