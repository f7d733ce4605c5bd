/*
 * Adds up the solutions of several loads on one plate, which linear theory allows. The constructor
 * solves the plate once per load and keeps each result as closed forms, with an exact solution
 * beside a central load on a solid plate. The methods sum these parts at a radius.
 * SolveCombination samples the sums, finds their extremes with the help of the breaks and, if
 * HasCentral says so, repeats this with the exact values.
 */
#include "engine/combination.h"

#include <algorithm>

#include "engine/annular_solver.h"
#include "engine/design.h"
#include "engine/plate_functions.h"
#include "engine/solid_solver.h"

namespace orbex {

namespace {

// Each load gets a plate state and a solve of its own, because the edge values belong to one load
// only.
PlateState SolvedPart(const Plate& plate, const Load& load) {
    PlateState s = StateOf(plate, load);
    if (s.PlateType == ANNULAR)
        SolveAnnular(s);
    else
        SolveSolid(s);
    return s;
}

// Leaves r alone, since adding radii would mean nothing; the callers set the sum's r themselves.
ResultPoint& operator+=(ResultPoint& sum, const ResultPoint& p) {
    sum.y += p.y;
    sum.theta += p.theta;
    sum.Mr += p.Mr;
    sum.Mt += p.Mt;
    sum.Q += p.Q;
    return sum;
}

// Sorting has to come first, as std::unique drops only neighbouring duplicates: {4, 2, 4} becomes
// {2, 4, 4}, then {2, 4}.
void Unique(std::vector<float>& radii) {
    std::sort(radii.begin(), radii.end());
    radii.erase(std::unique(radii.begin(), radii.end()), radii.end());
}

}  // namespace

Combination::Combination(const Plate& plate, std::span<const Load> loads) {
    forms_.reserve(loads.size());
    for (const Load& load : loads) {
        forms_.emplace_back(SolvedPart(plate, load));
        const bool central = load.kind == CENTRAL && plate.type == SOLID;
        // Null where the load has no exact solution, so that index k means the same load in exact_
        // and forms_.
        exact_.push_back(central ? std::make_shared<const ExactCentralSolution>(forms_.back().plate()) : nullptr);
        centrals_ += central ? 1 : 0;
    }
}

ResultPoint Combination::At(float r, bool fromOutside) const {
    ResultPoint sum;
    sum.r = r;
    for (const ClosedForms& form : forms_) sum += form.At(r, fromOutside);
    return sum;
}

ResultPoint Combination::ExactAt(float r, bool fromOutside) const {
    ResultPoint sum;
    sum.r = r;
    for (std::size_t k = 0; k < forms_.size(); ++k) sum += exact_[k] ? exact_[k]->At(r) : forms_[k].At(r, fromOutside);
    return sum;
}

std::vector<float> Combination::Breaks() const {
    std::vector<float> breaks;
    for (const ClosedForms& form : forms_) {
        breaks.push_back(form.plate().ro);
        breaks.push_back(MomentCircle(form.plate()));
    }
    Unique(breaks);
    return breaks;
}

std::vector<float> Combination::ExactBreaks() const {
    std::vector<float> breaks;
    for (const ClosedForms& form : forms_) breaks.push_back(form.plate().ro);
    Unique(breaks);
    return breaks;
}

ResultPoint Combination::SlopesAt(float r, bool fromOutside) const {
    ResultPoint sum;
    sum.r = r;
    for (const ClosedForms& form : forms_) sum += SlopesOf(form.plate(), form.At(r, fromOutside), fromOutside);
    return sum;
}

// Works from values already summed, so the pressure and the thermal moment have to be sums over
// the loads too.
ResultPoint Combination::ExactSlopesAt(const ResultPoint& sum, bool fromOutside) const {
    return PlateEquationSlopes(plate(), sum, Pressure(sum.r, fromOutside), ThermalMoment());
}

double Combination::Pressure(double r, bool fromOutside) const {
    double sum = 0;
    for (const ClosedForms& form : forms_) sum += form.Pressure(r, fromOutside);
    return sum;
}

double Combination::ThermalMoment() const {
    double sum = 0;
    for (const ClosedForms& form : forms_) sum += orbex::ThermalMoment(form.plate());
    return sum;
}

double Combination::AppliedLoad() const {
    double total = 0;
    for (const ClosedForms& form : forms_) total += orbex::AppliedLoad(form.plate());
    return total;
}

RadialResults SolveCombination(const std::shared_ptr<const Combination>& combination) {
    const Combination& c = *combination;
    const PlateState& s = c.plate();
    RadialResults results;
    results.combination = combination;
    results.loadSamples.reserve(c.size());
    for (std::size_t k = 0; k < c.size(); ++k) {
        // Each load's own samples, of its classical lines.
        results.loadSamples.push_back(ClosedForms(c.part(k)).Samples());
    }
    for (int i = 0; i < kSampleCount; ++i) {
        ResultPoint& sum = results.samples[i];
        sum = ResultPoint{};
        // Takes the radius from the first load, so there must be at least one; adding by index
        // needs sample i at the same radius in every set.
        sum.r = results.loadSamples.front()[i].r;
        for (const SampleSet& own : results.loadSamples) sum += own[i];
    }
    // Extremes are sought in the sums, not added from the parts, whose peaks can lie at different
    // radii or cancel.
    results.extremes = ComputeExtremes(results.samples);
    results.trueExtremes = FindTrueExtremesOf(
        s, results.samples, c.Breaks(), [&c](float r, bool fromOutside) { return c.At(r, fromOutside); },
        [&c](const ResultPoint& p, bool fromOutside) { return c.SlopesAt(static_cast<float>(p.r), fromOutside); });
    results.deflectionWarningDue = ResultsDeflectionWarningDue(results.trueExtremes, s.t);
    if (c.HasCentral()) {
        RadialSolution exact;
        // Reuses the radii of the classical samples, so sample i is the same place in both
        // solutions.
        for (int i = 0; i < kSampleCount; ++i) exact.samples[i] = c.ExactAt(results.samples[i].r);
        exact.extremes = ComputeExtremes(exact.samples);
        exact.trueExtremes = FindTrueExtremesOf(
            s, exact.samples, c.ExactBreaks(), [&c](float r, bool fromOutside) { return c.ExactAt(r, fromOutside); },
            [&c](const ResultPoint& p, bool fromOutside) { return c.ExactSlopesAt(p, fromOutside); });
        results.exact = exact;
    }
    return results;
}

}  // namespace orbex
