#pragma once
// A plate on an elastic (Winkler) foundation: a reaction k_f (-y) under the whole plate (b <= r <= a),
// proportional to the deflection, bonded (it pulls where the plate lifts). The plate equation gains the
// term k_f y, and its solutions are Kelvin functions of r / l, l = (D / k_f)^(1/4): they are found
// numerically here, by Chebyshev collocation on pieces of the radius split at the load circles and graded
// towards them, the edges and the centre; the independent check shoots (engine/check/independent_check.h).
// Every axisymmetric load acts as it does on a plate without foundation; several act together, and the
// foundation acts once on their sum. The off-centre pressure is refused.

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/classical/distributions.h"
#include "engine/modes/plate_modes.h"
#include "engine/plate_model.h"
#include "engine/classical/plate_state.h"

namespace orbex {

// The edge pairs a plate on a foundation may have. The foundation holds the plate wherever its edges do
// not, so beyond the pairs a plate without foundation has, these are allowed:
//   a solid plate (free centre) with a free or a guided outer edge;
//   an annular plate with both edges guided or free: guided-guided, guided-free, free-guided, free-free.
// Every load kind but the off-centre pressure goes with every pair (the line moment, the applied slope and
// the applied deformation need no edge that holds the plate).
bool FoundationAllows(PlateCode plate, EdgeCode inner, EdgeCode outer);
// Why the plate's loads cannot be solved on its foundation, for the user; empty when they can, or when
// the plate has no foundation.
std::string FoundationProblem(const LoadedPlate& loaded);

// Where the foundation would pull the plate down: y > 0 from rFrom to rTo.
struct LiftOff {
    double rFrom = 0, rTo = 0;
};
struct FoundationResult {
    double modulus = 0;  // k_f, pressure per length
    double total = 0;    // what the foundation pushes up on the plate, the integral of k_f (-y) dA: a force
    std::vector<LiftOff> liftOff;
};
// "the plate lifts off the foundation between r = 0 and 1.2 in; a foundation that only pushes is not
// modelled"; empty when it lifts nowhere. lengthUnit labels the radii.
std::string LiftOffNote(const FoundationResult& result, std::string_view lengthUnit);

// The plate on its foundation with its loads, solved: their sum and each load alone (the same pieces, one
// factorisation). Every value is in the plate's units.
class FoundedPlate {
public:
    // The plate has a foundation and no FoundationProblem with the loads.
    FoundedPlate(const Plate& plate, std::span<const Load> loads);
    ~FoundedPlate();
    FoundedPlate(FoundedPlate&&) noexcept;
    FoundedPlate& operator=(FoundedPlate&&) noexcept;

    // Every value found fits (a plate whose equations have no solution, or numbers beyond double, has none).
    bool finite() const;
    std::size_t size() const;
    // Each load's single-load plate, its edge values those of its own solution on the foundation (for a solid
    // plate yb and Mrb the centre's); the first one stands for the plate (a, b, t, E, nu, the edges).
    const PlateState& part(std::size_t k) const;
    const PlateState& plate() const { return part(0); }
    double modulus() const;

    // The values at b <= r <= a (r > 0 for the moments): at a load circle those inside it, the limit from
    // larger radii when fromOutside.
    ResultPoint At(float r, bool fromOutside = false) const;
    ResultPoint PartAt(std::size_t k, float r, bool fromOutside = false) const;
    // The radial derivatives of the sum's values p from the plate equations, the foundation's reaction taken
    // from p.y.
    ResultPoint SlopesAt(const ResultPoint& p, bool fromOutside) const;
    // The load circles on the plate, the inner edge's included: where the values may jump or their slopes kink.
    std::vector<float> Breaks() const;
    // Those and enough radii between that a search for peaks from node to node misses none: the boundary
    // layers of a stiff foundation wave with a length of about 9 l, far shorter than the samples' spacing.
    std::vector<float> SearchRadii() const;
    // The loads' pressure at r (the limit from larger radii when fromOutside), their thermal moment, their
    // total (each from its own integral).
    double Pressure(double r, bool fromOutside) const;
    double ThermalMoment() const;
    double AppliedLoad() const;
    // The foundation's share of the sum: its total and where it would pull.
    FoundationResult Foundation() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The sum's samples (with each load's own when there are several), their extremes, the true extremes and
// the deflection check.
RadialResults SolveFounded(const std::shared_ptr<const FoundedPlate>& founded);

// The natural frequencies of the plate s on its foundation of modulus k_f: the mode shapes of the plate
// alone, each with omega^2 + k_f / m (m the mass per area), lambda2 the omega a^2 sqrt(m / D) of that. Not
// available without the mass per area, which the shift needs.
ModesResult ModesOnFoundation(ModesResult modes, const PlateState& s, double massPerArea);

}  // namespace orbex
