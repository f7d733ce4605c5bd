#include "engine/exact/exact_central.h"

#include <array>

#include "engine/supports/restrained.h"

namespace orbex {

namespace {

// The same plate under a uniform pressure q from `from` to the edge, its centre values solved.
PlateState UniformFrom(const PlateState& s, float from) {
    PlateState u = s;
    u.LoadType = UNIFORM;
    u.ro = from;
    SolvePlate(u);
    return u;
}

}  // namespace

ExactCentralSolution::ExactCentralSolution(const PlateState& s)
    : whole_(UniformFrom(s, 0)), beyond_(UniformFrom(s, s.ro)) {}

ResultPoint ExactCentralSolution::At(float r) const {
    const ResultPoint whole = EvaluateAtRadius(whole_, r), beyond = EvaluateAtRadius(beyond_, r);
    ResultPoint p;
    p.r = whole.r;
    p.y = whole.y - beyond.y;
    p.theta = whole.theta - beyond.theta;
    p.Mr = whole.Mr - beyond.Mr;
    p.Mt = whole.Mt - beyond.Mt;
    p.Q = whole.Q - beyond.Q;
    return p;
}

RadialSolution SolveExactCentral(const PlateState& s) {
    ExactCentralSolution exact(s);
    RadialSolution solution;
    for (int i = 1; i <= kSampleCount; ++i) solution.samples[i - 1] = exact.At(SampleRadius(s, i));
    solution.extremes = ComputeExtremes(solution.samples);
    // The pressure ends at ro: the slopes of the shear kink there.
    const std::array<float, 1> breaks{s.ro};
    solution.trueExtremes =
        FindTrueExtremesOf(s, solution.samples, breaks, [&exact](float r, bool) { return exact.At(r); });
    return solution;
}

}  // namespace orbex
