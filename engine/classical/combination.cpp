/*
 * Superposes several loads on one plate: each load is solved alone as a full plate state, and
 * values, slopes, pressures and thermal moments are then added at a common radius. Two sums run
 * side by side, one of the classical closed forms and one in which a central load on a solid plate
 * is replaced by its exact solution. SolveCombination samples both and searches the extremes of
 * the sum afresh. The contributions code then splits the peaks it is given back into load shares,
 * through callbacks that serve plates with and without a foundation. RadialReader and the stress
 * functions choose the matching source from the stored results.
 */
#include "engine/classical/combination.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/classical/annular_solver.h"
#include "engine/design/design.h"
#include "engine/supports/foundation.h"
#include "engine/number_format.h"
#include "engine/classical/plate_functions.h"
#include "engine/classical/quantities.h"
#include "engine/supports/restrained.h"
#include "engine/classical/solid_solver.h"

namespace orbex {

namespace {

PlateState SolvedPart(const Plate& plate, const Load& load) {
    PlateState s = StateOf(plate, load);
    SolvePlate(s);
    return s;
}

// Leaves r alone, since a sum belongs to one radius: callers set sum.r themselves before adding.
ResultPoint& operator+=(ResultPoint& sum, const ResultPoint& p) {
    sum.y += p.y;
    sum.theta += p.theta;
    sum.Mr += p.Mr;
    sum.Mt += p.Mt;
    sum.Q += p.Q;
    return sum;
}

// Sorting comes first because std::unique drops only neighbouring equals. Equality is exact, so
// two radii that differ in the last bit both stay.
void Unique(std::vector<float>& radii) {
    std::sort(radii.begin(), radii.end());
    radii.erase(std::unique(radii.begin(), radii.end()), radii.end());
}

}  // namespace

// exact_ runs parallel to forms_: entry k is null unless load k is central on a solid plate, and
// the other methods use that null to fall back on the closed form. The exact solution is built
// from the state already solved and stored, so the form must be added first.
Combination::Combination(const Plate& plate, std::span<const Load> loads) {
    forms_.reserve(loads.size());
    for (const Load& load : loads) {
        forms_.emplace_back(SolvedPart(plate, load));
        const bool central = load.kind == CENTRAL && plate.type == SOLID;
        exact_.push_back(central ? std::make_shared<const ExactCentralSolution>(forms_.back().plate()) : nullptr);
        centrals_ += central ? 1 : 0;
    }
}

// The side is handed to every load alike; it changes the result only where a load's value jumps at
// exactly r.
ResultPoint Combination::At(float r, bool fromOutside) const {
    ResultPoint sum;
    sum.r = r;
    for (const ClosedForms& form : forms_) sum += form.At(r, fromOutside);
    return sum;
}

// The exact solution takes no side: a finite pressure ending at ro makes no jump in deflection,
// slope, moments or shear.
ResultPoint Combination::PartExactAt(std::size_t k, float r, bool fromOutside) const {
    return exact_[k] ? exact_[k]->At(r) : forms_[k].At(r, fromOutside);
}

ResultPoint Combination::ExactAt(float r, bool fromOutside) const {
    ResultPoint sum;
    sum.r = r;
    for (std::size_t k = 0; k < forms_.size(); ++k) sum += exact_[k] ? exact_[k]->At(r) : forms_[k].At(r, fromOutside);
    return sum;
}

// Radii where the summed classical lines can jump or kink, ascending. Loads that share a circle
// give one break.
std::vector<float> Combination::Breaks() const {
    std::vector<float> breaks;
    for (const ClosedForms& form : forms_) {
        breaks.push_back(form.plate().ro);
        breaks.push_back(MomentCircle(form.plate()));
    }
    Unique(breaks);
    return breaks;
}

// Leaves out the moment circles that Breaks adds, so a search of the exact sum is split at the
// load radii alone.
std::vector<float> Combination::ExactBreaks() const {
    std::vector<float> breaks;
    for (const ClosedForms& form : forms_) breaks.push_back(form.plate().ro);
    Unique(breaks);
    return breaks;
}

// Summed load by load, because SlopesOf needs each load's own state together with that load's own
// values at r.
ResultPoint Combination::SlopesAt(float r, bool fromOutside) const {
    ResultPoint sum;
    sum.r = r;
    for (const ClosedForms& form : forms_) sum += SlopesOf(form.plate(), form.At(r, fromOutside), fromOutside);
    return sum;
}

// The plate equation is linear, so the slopes follow from the summed values with the total
// pressure and total thermal moment, without evaluating the loads again. The sum passed in must
// therefore be the exact one, taken at sum.r on the same side.
ResultPoint Combination::ExactSlopesAt(const ResultPoint& sum, bool fromOutside) const {
    return PlateEquationSlopes(plate(), sum, Pressure(sum.r, fromOutside), ThermalMoment());
}

double Combination::Pressure(double r, bool fromOutside) const {
    double sum = 0;
    for (const ClosedForms& form : forms_) sum += form.Pressure(r, fromOutside);
    return sum;
}

// The orbex:: prefix is needed here and in AppliedLoad: the member of the same name hides the free
// function inside the class.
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

namespace {

// What the shares are read from: the plate, its sum and each load's own part at r (the limit from larger
// radii when outside).
struct Parts {
    // A reference, as the callbacks' captures are: a Parts must not outlive the combination or
    // founded plate it reads.
    const PlateState& plate;
    std::size_t size;
    std::function<ResultPoint(float r, bool outside)> sum;
    std::function<ResultPoint(std::size_t k, float r, bool outside)> part;
};

// The side of r on which the sum takes the value found there: a value just outside a load circle is
// reported at its radius.
bool OutsideFor(const Parts& c, double r, double value, double ResultPoint::*member) {
    // The radius is narrowed to float first, so a peak found a hair beyond ro can land on ro
    // itself, where the inside value would be read. The side whose sum lies nearer the peak's
    // value is taken: with Q = 0 inside, -5 outside and a peak of -4.999, the distances are 4.999
    // and 0.001, so outside. A tie, as for a continuous quantity, gives inside, and so does the
    // rim, which has nothing beyond it.
    const float at = static_cast<float>(r);
    if (at >= c.plate.a) return false;
    const auto sum = [&](bool outside) { return c.sum(at, outside).*member; };
    return std::fabs(sum(true) - value) < std::fabs(sum(false) - value);
}

// The function of must be linear in the point, or the shares would not add up to 1. Shares may be
// negative or exceed 1: own values 3 and -1 with sum 2 give 1.5 and -0.5. Loads are numbered from
// 1.
std::vector<LoadShare> SharesAt(const Parts& c, float r, bool outside, double sum, double scale,
                                const std::function<double(const ResultPoint&)>& of) {
    std::vector<LoadShare> shares;
    for (std::size_t k = 0; k < c.size; ++k) {
        const ResultPoint own = c.part(k, r, outside);
        shares.push_back({static_cast<int>(k) + 1, of(own), std::nullopt});
        // The scale grows to the largest single value, so that 1000 and -1000 cancelling to a tiny
        // remainder count as round-off and keep their values but get no shares.
        scale = std::max(scale, std::fabs(shares.back().value));
    }
    // No shares of a sum that is the round-off of its loads' own values, or of the quantity's scale.
    if (sum != 0 && !IsRoundOff(sum, scale))
        for (LoadShare& share : shares) share.share = share.value / sum;
    return shares;
}

Contributions ContributionsFrom(const Parts& c, const RadialSolution& judged, const RadialStresses& stresses) {
    Contributions out;
    // Surface bending stress per unit of moment, 6 / t^2: with t = 10 it is 0.06, and a moment of
    // 500 gives a stress of 30.
    const double t = c.plate.t, bending = 6 / (t * t);
    for (const QuantityInfo& q : kQuantities) {
        const TrueRange& range = judged.trueExtremes.*q.extreme;
        const Peak peak = LargestMagnitude(range);
        Contribution& contribution = q.id == Quantity::y       ? out.y
                                     : q.id == Quantity::theta ? out.theta
                                     : q.id == Quantity::Mr    ? out.Mr
                                     : q.id == Quantity::Mt    ? out.Mt
                                                               : out.Q;
        contribution.value = peak.value;
        contribution.r = peak.r;
        const bool outside = OutsideFor(c, peak.r, peak.value, q.value);
        const double ResultPoint::*member = q.value;
        contribution.loads = SharesAt(c, static_cast<float>(peak.r), outside, peak.value, ScaleOf(range),
                                      [member](const ResultPoint& p) { return p.*member; });
    }
    const double srScale = bending * ScaleOf(judged.trueExtremes.Mr),
                 stScale = bending * ScaleOf(judged.trueExtremes.Mt);
    // The stress peak is divided by the bending factor to compare it with the moments on either
    // side of a load circle. The scale passed in is already a stress, as are the values the shares
    // are made of.
    const auto bendingShares = [&](const StressPeak& peak, double ResultPoint::*member, double scale) {
        Contribution contribution{peak.value, peak.r, {}};
        const bool outside = OutsideFor(c, peak.r, peak.value / bending, member);
        contribution.loads = SharesAt(c, static_cast<float>(peak.r), outside, peak.value, scale,
                                      [member, bending](const ResultPoint& p) { return bending * (p.*member); });
        return contribution;
    };
    out.sr = bendingShares(stresses.sr, &ResultPoint::Mr, srScale);
    out.st = bendingShares(stresses.st, &ResultPoint::Mt, stScale);
    // Equivalent stresses are not linear in the loads, so their peak has no shares of its own.
    // Instead the radial and tangential stresses at its radius are split, each against its own sum
    // there, read from inside.
    const auto equivalentShares = [&](const StressPeak& peak) {
        EquivalentContribution contribution{peak.value, peak.r, {}, {}};
        const float at = static_cast<float>(peak.r);
        const ResultPoint there = c.sum(at, false);
        contribution.sr = SharesAt(c, at, false, bending * there.Mr, srScale,
                                   [bending](const ResultPoint& p) { return bending * p.Mr; });
        contribution.st = SharesAt(c, at, false, bending * there.Mt, stScale,
                                   [bending](const ResultPoint& p) { return bending * p.Mt; });
        return contribution;
    };
    out.svm = equivalentShares(stresses.svm);
    out.tresca = equivalentShares(stresses.tresca);
    return out;
}

}  // namespace

// The flag switches the sum and the parts together, and judged and stresses must come from the
// same solution; mixing them would leave shares that do not add up to the peak.
Contributions ContributionsOf(const Combination& c, const RadialSolution& judged, bool exact,
                              const RadialStresses& stresses) {
    const Parts parts{c.plate(), c.size(),
                      [&c, exact](float r, bool outside) { return exact ? c.ExactAt(r, outside) : c.At(r, outside); },
                      [&c, exact](std::size_t k, float r, bool outside) {
                          return exact ? c.PartExactAt(k, r, outside) : c.PartAt(k, r, outside);
                      }};
    return ContributionsFrom(parts, judged, stresses);
}

Contributions ContributionsOf(const FoundedPlate& f, const RadialSolution& judged, const RadialStresses& stresses) {
    const Parts parts{f.plate(), f.size(), [&f](float r, bool outside) { return f.At(r, outside); },
                      [&f](std::size_t k, float r, bool outside) { return f.PartAt(k, r, outside); }};
    return ContributionsFrom(parts, judged, stresses);
}

RadialReader::RadialReader(const PlateState& s, const RadialResults& results)
    : s_(s), combination_(results.combination), foundation_(results.foundation) {
    // Built only for a single load, since a combination carries the exact solutions of its own
    // central loads.
    if (!combination_ && results.exact) exact_.emplace(s_);
}

ResultPoint RadialReader::At(float r, bool exact, bool fromOutside) const {
    if (foundation_) return foundation_->At(r, fromOutside);  // solved as the loads act: exact already
    if (combination_) return exact ? combination_->ExactAt(r, fromOutside) : combination_->At(r, fromOutside);
    // Where no exact solution exists, a request for exact values falls through to the closed
    // forms.
    if (exact && exact_) return exact_->At(r);
    return fromOutside ? EvaluateFromOutside(s_, r) : EvaluateAtRadius(s_, r);
}

// Tests the foundation before the combination, in the order RadialReader::At uses, so that
// stresses and values come from the same source. The callbacks hold the shared pointer by value,
// which keeps the solution alive while they exist.
RadialStresses ClassicalStressesOf(const PlateState& s, const RadialResults& results) {
    if (const std::shared_ptr<const FoundedPlate> f = results.foundation)
        return SolveStressesOf(s, ClassicalSolution(results), f->SearchRadii(),
                               [f](float r, bool fromOutside) { return f->At(r, fromOutside); });
    if (const std::shared_ptr<const Combination> c = results.combination)
        return SolveStressesOf(s, ClassicalSolution(results), c->Breaks(),
                               [c](float r, bool fromOutside) { return c->At(r, fromOutside); });
    return SolveRadialStresses(s, results);
}

// Call only when results.exact is set, as it is dereferenced unchecked; SolveCombination fills it
// only when a central load is present.
RadialStresses ExactStressesOf(const PlateState& s, const RadialResults& results) {
    if (const std::shared_ptr<const Combination> c = results.combination)
        return SolveStressesOf(s, *results.exact, c->ExactBreaks(),
                               [c](float r, bool fromOutside) { return c->ExactAt(r, fromOutside); });
    return SolveExactCentralStresses(s, *results.exact);
}

// Needs at least one load, because the sample radii are read from the first load's samples.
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
        sum.r = results.loadSamples.front()[i].r;
        // Adding by index requires sample i of every load to lie at the same radius.
        for (const SampleSet& own : results.loadSamples) sum += own[i];
    }
    // Extremes are searched on the sum, not added from the loads, whose peaks may lie at different
    // radii: 5 at one radius and 3 at another do not make 8 anywhere.
    results.extremes = ComputeExtremes(results.samples);
    results.trueExtremes = FindTrueExtremesOf(
        s, results.samples, c.Breaks(), [&c](float r, bool fromOutside) { return c.At(r, fromOutside); },
        [&c](const ResultPoint& p, bool fromOutside) { return c.SlopesAt(static_cast<float>(p.r), fromOutside); });
    results.deflectionWarningDue = ResultsDeflectionWarningDue(results.trueExtremes, s.t);
    if (c.HasCentral()) {
        RadialSolution exact;
        // Uses the radii of the classical samples, so the two sets can be compared index by index.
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
