#pragma once
// Several loads on one plate at once: each load's classical solution on the same plate and edges, and
// their sum, which is the plate's solution since the theory is linear. The extremes, the stresses, the
// reactions and the design are found on the sum itself, never added up from the loads' own.

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/classical/distributions.h"
#include "engine/exact/exact_central.h"
#include "engine/plate_model.h"
#include "engine/classical/plate_state.h"
#include "engine/design/stresses.h"

namespace orbex {

class Combination {
public:
    // The loads are axisymmetric (no off-centre pressure) and each is one the plate's edges allow; each is
    // solved here on its own.
    Combination(const Plate& plate, std::span<const Load> loads);

    std::size_t size() const { return forms_.size(); }
    const PlateState& part(std::size_t k) const { return forms_[k].plate(); }
    // The plate the loads act on: the first load's solved state, for the plate's own values (a, b, t, E, nu,
    // the edges, the design inputs).
    const PlateState& plate() const { return forms_.front().plate(); }

    // The sum of the classical lines at r; the limit from larger radii when fromOutside.
    ResultPoint At(float r, bool fromOutside = false) const;
    ResultPoint PartAt(std::size_t k, float r, bool fromOutside = false) const { return forms_[k].At(r, fromOutside); }
    // Where the sum may jump or kink: each load's circle, and the central pressure's moment circle.
    std::vector<float> Breaks() const;
    // The radial derivatives of the sum at r, each load's own summed; of the exact sum, the plate
    // equations' with the summed load and thermal moment.
    ResultPoint SlopesAt(float r, bool fromOutside) const;
    ResultPoint ExactSlopesAt(const ResultPoint& sum, bool fromOutside) const;
    // The load on the plate at r and the thermal moment, summed over the loads.
    double Pressure(double r, bool fromOutside) const;
    double ThermalMoment() const;
    // The total load, each load from its own integral.
    double AppliedLoad() const;

    // A central pressure among the loads: the sum with its exact thin-plate solution in place of its
    // classical lines, which a combination with it is judged on.
    bool HasCentral() const { return centrals_ > 0; }
    ResultPoint ExactAt(float r, bool fromOutside = false) const;
    ResultPoint PartExactAt(std::size_t k, float r, bool fromOutside = false) const;  // one load's part of it
    std::vector<float> ExactBreaks() const;                                           // each load's circle

private:
    std::vector<ClosedForms> forms_;
    // Per load: a central pressure's exact solution, which stands in for its classical lines in the exact sum
    std::vector<std::shared_ptr<const ExactCentralSolution>> exact_;
    int centrals_ = 0;
};

// What each load adds to one governing value of the sum: its own value at the place and its share of the
// sum (value / sum: signed, beyond +-1 where loads oppose; none where the sum is round-off).
struct LoadShare {
    int index = 0;  // 1 = the first load
    double value = 0;
    std::optional<double> share;
};
struct Contribution {
    double value = 0, r = 0;
    std::vector<LoadShare> loads;
};
// An equivalent stress at its governing point, and each load's share of the two stresses it is made of.
struct EquivalentContribution {
    double value = 0, r = 0;
    std::vector<LoadShare> sr, st;
};
struct Contributions {
    Contribution y, theta, Mr, Mt, Q;  // at the extreme of largest magnitude
    Contribution sr, st;               // at the peaks of the bending stresses on the lower face
    EquivalentContribution svm, tresca;
};
// Of the solution the plate is judged on: the exact sum with a central pressure among the loads, else the
// classical one; stresses are that solution's (engine/design/stresses.h) for the plate's thickness.
Contributions ContributionsOf(const Combination& combination, const RadialSolution& judged, bool exact,
                              const RadialStresses& stresses);
// The same on an elastic foundation: each load's own solution on it (engine/supports/foundation.h).
Contributions ContributionsOf(const FoundedPlate& founded, const RadialSolution& judged,
                              const RadialStresses& stresses);

// Reads the solutions radial results hold at any radius: their classical lines (of several loads, the sum)
// and the exact solution beside them (the central pressure's, or the exact sum), built once; on an elastic
// foundation its solution, whichever is asked for.
class RadialReader {
public:
    RadialReader(const PlateState& s, const RadialResults& results);
    bool HasExact() const { return exact_.has_value() || (combination_ && combination_->HasCentral()); }
    // The classical lines at r, or with exact the exact solution; the limit from larger radii when fromOutside.
    ResultPoint At(float r, bool exact = false, bool fromOutside = false) const;

private:
    PlateState s_;
    std::shared_ptr<const Combination> combination_;
    std::shared_ptr<const FoundedPlate> foundation_;
    std::optional<ExactCentralSolution> exact_;
};
// The stresses of the classical lines the results hold (of several loads, their sum; on a foundation, its
// solution), and of the exact solution beside them (results.exact: the central pressure's, or the exact sum).
RadialStresses ClassicalStressesOf(const PlateState& s, const RadialResults& results);
RadialStresses ExactStressesOf(const PlateState& s, const RadialResults& results);

// The sum's samples (with each load's own), their extremes, the true extremes of the sum and the deflection
// check; with a central pressure among the loads the exact sum beside them.
RadialResults SolveCombination(const std::shared_ptr<const Combination>& combination);

}  // namespace orbex
