#pragma once
// Deflection, slope, moments and shear along the radius, for every load but the eccentric pressure.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/classical/plate_state.h"

namespace orbex {

class Combination;
struct LargeDeflectionResult;
class FoundedPlate;
struct SampleFunctions;  // the plate functions at the samples, below

struct ResultPoint {
    // length, length, rad, moment per length (Mr, Mt), force per length (Q)
    double r = 0, y = 0, theta = 0, Mr = 0, Mt = 0, Q = 0;
};

// The values at r; the caller keeps b <= r <= a and r > 0. At the load circle the values are those
// inside it.
ResultPoint EvaluateAtRadius(const PlateState& s, float r);
// The limit from larger radii: differs from EvaluateAtRadius only where the closed forms jump, at ro by
// the load's own jump (y by yo, theta by thetao, Mr by Mo, Q by -w) and for the central pressure also
// at MomentCircle.
ResultPoint EvaluateFromOutside(const PlateState& s, float r);
// The radius within which the central pressure's moments keep their centre values, max(ro, r'o); ro for
// every other load.
float MomentCircle(const PlateState& s);

inline constexpr int kSampleCount = 100;
using SampleSet = std::array<ResultPoint, kSampleCount>;

// Radius of sample i = 1..100: b + (i - 1)/99 (a - b), with 0 replaced by s.centreRadius.
float SampleRadius(const PlateState& s, int i);
SampleSet SampleGrid(const PlateState& s);

struct Range {
    double Max = 0, Min = 0, GraphScale = 0;
};
struct Extremes {
    Range y, theta, Mr, Mt, Q;
};
// Largest and smallest sample of each quantity (the first of equal values stays), scale = max(|Max|, |Min|).
Extremes ComputeExtremes(const SampleSet& samples);

// The largest and smallest value of one quantity over the plate and where each occurs.
struct TrueRange {
    double Max = 0, Min = 0;
    double rMax = 0, rMin = 0;  // ro for a value just outside the load circle
};
struct TrueExtremes {
    TrueRange y, theta, Mr, Mt, Q;
};
// The largest magnitude of the range: the scale its values' round-off is judged against.
inline double ScaleOf(const TrueRange& range) {
    const double max = range.Max < 0 ? -range.Max : range.Max, min = range.Min < 0 ? -range.Min : range.Min;
    return max > min ? max : min;
}
// Values of one quantity closer than this fraction of its largest magnitude on the plate are equal as far
// as the extremes tell: round-off, as on a stretch where the quantity is constant.
inline constexpr double kExtremeTie = 1e-12;
// From the samples, both sides of every load break (the limit at it from either side and the value one
// float step to either side), the edges and the peaks between samples: wherever the slopes the plate
// equations give change sign, a bracketed search on the closed forms finds the peak. Each extreme is the
// largest (smallest) value found, at the smallest radius whose value equals it within kExtremeTie.
TrueExtremes FindTrueExtremes(const PlateState& s, const SampleSet& samples);
// The same search over another solution of the plate: evaluate(r, fromOutside) gives its values (the
// limit from larger radii when fromOutside), breaks the radii where they may jump or their slopes kink.
using RadialEvaluator = std::function<ResultPoint(float r, bool fromOutside)>;
TrueExtremes FindTrueExtremesOf(const PlateState& s, const SampleSet& samples, std::span<const float> breaks,
                                const RadialEvaluator& evaluate);
// With the solution's own radial derivatives of its values p (the limit from larger radii when fromOutside):
// the search reads them to tell where a peak lies between two radii.
using RadialSlopes = std::function<ResultPoint(const ResultPoint& p, bool fromOutside)>;
TrueExtremes FindTrueExtremesOf(const PlateState& s, const SampleSet& samples, std::span<const float> breaks,
                                const RadialEvaluator& evaluate, const RadialSlopes& slopes);
// The derivatives the plate equations give at p, with the load on the plate there and the thermal moment:
// y' = theta, theta' = (Mr + MT) / D - nu theta / r, Mr' = Q - (Mr - Mt) / r, (r Q)' = -pressure r.
ResultPoint PlateEquationSlopes(const PlateState& s, const ResultPoint& p, double pressure, double MT);
// Those of one load's classical lines at p: the plate equations', but for the central pressure, whose lines
// hold the centre values within its circles, the derivatives of its formulas.
ResultPoint SlopesOf(const PlateState& s, const ResultPoint& p, bool fromOutside);

// The closed forms of one solved plate with what the plate alone fixes worked out once, for reading it at
// many radii; it keeps its own copy of the plate.
class ClosedForms {
public:
    explicit ClosedForms(const PlateState& s);
    ~ClosedForms();
    ClosedForms(ClosedForms&&) noexcept;
    ClosedForms& operator=(ClosedForms&&) noexcept;
    const PlateState& plate() const;
    ResultPoint At(float r, bool fromOutside = false) const;  // as EvaluateAtRadius, EvaluateFromOutside
    SampleSet Samples() const;                                // as SampleGrid
    double Pressure(double r, bool fromOutside) const;        // the load on the plate at r

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The figure a plate is sized from: the value of largest magnitude (of equal ones the largest), and where.
struct Peak {
    double value = 0, r = 0;
};
Peak LargestMagnitude(const TrueRange& range);
Peak LargestMoment(const TrueExtremes& extremes);  // of Mr and Mt

// The largest deflection allowed is half the thickness; the check runs on the values as displayed.
bool DeflectionWarningDue(double shownMax, double shownMin, float t);
// The results window's check: the true y extremes as shown in "0.0###" and read back.
bool ResultsDeflectionWarningDue(const TrueExtremes& extremes, float t);

// The samples and extremes of one solution of the plate.
struct RadialSolution {
    SampleSet samples{};
    Extremes extremes;          // of the samples: the graphs and their scales
    TrueExtremes trueExtremes;  // over the whole plate
};

// Everything the results window computes as it opens, so that Calculate solves the plate once and
// hands the same figures to the window (and the command line prints them).
struct RadialResults {
    SampleSet samples{};
    Extremes extremes;          // of the samples: the graphs and their scales
    TrueExtremes trueExtremes;  // over the whole plate: the extreme values shown and the deflection check
    bool deflectionWarningDue = false;
    // The central pressure's exact thin-plate solution (engine/exact/exact_central.h), beside its classical lines;
    // with several loads, the sum with the central pressure's exact solution in place of its lines.
    std::optional<RadialSolution> exact;
    // Several loads (engine/classical/combination.h): their solutions, whose sum these results are, and each one's own
    // samples. Empty for a plate with one load.
    std::shared_ptr<const Combination> combination;
    std::vector<SampleSet> loadSamples;
    // A plate on an elastic foundation (engine/supports/foundation.h): the solution these results are of, in place of
    // the closed forms; loadSamples then hold each load's own on the foundation.
    std::shared_ptr<const FoundedPlate> foundation;
    // The large-deflection solution of the same plate, when it asks for one (engine/large/von_karman.h, the
    // analysis's own): a result window shows it beside these linear results.
    std::shared_ptr<const LargeDeflectionResult> large;
    // The plate functions the classical samples were found from, for solving the plate again at another
    // thickness (SolveDistributions below); empty for other solutions.
    std::shared_ptr<const SampleFunctions> sampleFunctions;
};
RadialResults SolveDistributions(const PlateState& s);
// The plate functions at the sample radii read b, ro, nu and the load type (and a and the centre radius for
// the radii), never t, E or the load's value: a search that solves one plate at many thicknesses works
// them out once (or takes RadialResults::sampleFunctions) and hands them to every solve, which gives the same
// results to the last bit (none: worked out here). It may ask for the true extremes it reads alone (the others
// stay 0): each one is found as a solve of them all finds it.
std::shared_ptr<const SampleFunctions> SampleFunctionsOf(const PlateState& s);
struct WantedExtremes {
    bool y = true, theta = true, Mr = true, Mt = true, Q = true;
};
RadialResults SolveDistributions(const PlateState& s, std::shared_ptr<const SampleFunctions> functions,
                                 const WantedExtremes& wanted);
// The classical lines of the results as a solution of their own, beside RadialResults::exact.
inline RadialSolution ClassicalSolution(const RadialResults& results) {
    return {results.samples, results.extremes, results.trueExtremes};
}

}  // namespace orbex
