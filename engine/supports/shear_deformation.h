#pragma once
// The plate with transverse shear deformation (Reissner-Mindlin, shear correction kappa = 5/6) beside the
// classical one, for the axisymmetric loads. Equilibrium and the moments' law are the classical ones with
// the rotation psi of the normal in place of the slope; the shear strains the plate by
//   w' = psi - Q / (kappa G t),   G = E / (2 (1 + nu)).
// So psi, Mr, Mt and Q are the classical closed forms from the edge values the edges leave, and w their
// deflection less the integral of Q / (kappa G t): the shear term is a line in each edge's conditions on w.
// A plate held in w at one edge only keeps its classical moments (its shear is statics alone, and psi meets
// the classical conditions); where two edges carry shear the edge values and the moments come out of the
// same small system with the shear term in it (engine/supports/restrained.h). Applied slopes and deformations are
// jumps in psi and w; a spring acts on psi; the central pressure is q on its circle, the exact problem
// (engine/exact/exact_central.h).

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/classical/distributions.h"
#include "engine/plate_model.h"
#include "engine/classical/plate_state.h"

namespace orbex {

inline constexpr double kShearCorrection = 5.0 / 6.0;

// kappa G t: force per length.
double ShearStiffness(const PlateState& s);
// The integral of the load's own shear terms (LoadTerms::Q) from the inner edge, or the centre, to r; 0 for
// the loads without shear of their own (and for CENTRAL and ECCENTRIC, which have their own formulas).
double LoadShearIntegral(const PlateState& s, double r);

// The plate and its axisymmetric loads with shear deformation: w in y, psi in theta, and the moments and
// the shear that go with them.
class ShearSolution {
public:
    ShearSolution(const Plate& plate, std::span<const Load> loads);
    ~ShearSolution();
    ShearSolution(ShearSolution&&) noexcept;
    ShearSolution& operator=(ShearSolution&&) noexcept;

    const PlateState& plate() const;                          // the first load's, for the plate's values
    ResultPoint At(float r, bool fromOutside = false) const;  // the limit from larger radii when fromOutside
    // The radial derivatives of the values p at their radius: the plate equations', with w' = psi - Q / (kappa G t).
    ResultPoint SlopesAt(const ResultPoint& p, bool fromOutside) const;
    std::vector<float> Breaks() const;  // each load's circle

private:
    struct Part;
    std::vector<Part> parts_;
    double compliance_ = 0;  // 1 / (kappa G t)
};

struct ShearDeformation {
    bool available = false;
    std::string reason;  // why not, when not available
    // The deflection of largest magnitude with shear and where; the classical one it is set beside (of the
    // central pressure's exact solution, which a plate with one is judged on) and the change, signed:
    // 100 (y - classical) / classical.
    double yExtreme = 0, r = 0;
    double classical = 0, rClassical = 0;
    double changePercent = 0;
    // The largest moment (of Mr and Mt) with shear, where, and its change from the classical one's: round-off
    // for a plate whose shear is statics alone.
    double moment = 0, rMoment = 0;
    double momentChangePercent = 0;
    RadialSolution solution;  // at the sample radii, and the true extremes
};
// The loaded plate with its classical results (engine/classical/distributions.h); the off-centre pressure, which has
// none, is not available, with the reason.
ShearDeformation SolveShearDeformation(const LoadedPlate& loaded, const RadialResults* classical);

}  // namespace orbex
