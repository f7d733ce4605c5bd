#pragma once
// Deflection, slope, moments and shear along the radius, for every load but the eccentric pressure.

#include <array>

#include "engine/plate_state.h"

namespace orbex {

struct ResultPoint {
    double r = 0, y = 0, theta = 0, Mr = 0, Mt = 0, Q = 0;  // in, in, rad, in-lb/in, in-lb/in, lb/in
};

// Sets s.r = r and evaluates there; the caller keeps b <= r <= a and r > 0.
ResultPoint EvaluateAtRadius(PlateState& s, float r);

inline constexpr int kSampleCount = 100;
using SampleSet = std::array<ResultPoint, kSampleCount>;

// Radius of sample i = 1..100: b + (i - 1)/99 (a - b), with 0 replaced by 1e-5.
float SampleRadius(const PlateState& s, int i);
SampleSet SampleGrid(PlateState& s);

struct Range {
    double Max = 0, Min = 0, GraphScale = 0;
};
struct Extremes {
    Range y, theta, Mr, Mt, Q;
};
// Largest and smallest sample of each quantity (the first of equal values stays), scale = max(|Max|, |Min|).
Extremes ComputeExtremes(const SampleSet& samples);

// The largest deflection allowed is half the thickness; the check runs on the values as displayed.
bool DeflectionWarningDue(double shownMax, double shownMin, float t);
// The results window's check: the y extremes as shown in "0.0###" and read back.
bool ResultsDeflectionWarningDue(const Extremes& extremes, float t);

// Everything the results window computes as it opens, so that Calculate solves the plate once and
// hands the same figures to the window (and the command line prints them).
struct RadialResults {
    SampleSet samples{};
    Extremes extremes;
    bool deflectionWarningDue = false;
};
// Works on a copy: s.r stays as it is.
RadialResults SolveDistributions(const PlateState& s);

}  // namespace orbex
