#pragma once
// Free vibration of the Kirchhoff plate, by the exact solution. A mode with n nodal diameters is
// w = R(r) cos(n phi) (and the same with sin), and R a combination of Jn, Yn, In, Kn of lambda r / a
// (a solid plate: Jn and In); the two conditions at each edge make a 4 x 4 (2 x 2) determinant whose
// roots are the modes. Every number is in one consistent system of units, the plate's own: a length, E
// a pressure, the mass per area a mass over an area in the system's consistent mass unit (force times
// time^2 / length), so that omega comes out in rad/s.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/classical/plate_state.h"

namespace orbex {

struct ModalPlate {
    double a = 0, b = 0;  // outer and inner radius; b = 0: a solid plate
    double t = 0, E = 0, nu = 0;
    EdgeCode inner = FREE, outer = SIMPLE;  // inner is not read for a solid plate
    double massPerArea = 0;                 // 0: unknown, and the modes have lambda^2 only
    // Rotational springs on simply supported edges (engine/supports/restrained.h), moment per length per radian
    std::optional<double> kInner{}, kOuter{};
};
// The plate s describes (a solid one with b = 0), carrying massPerArea.
ModalPlate ModalPlateOf(const PlateState& s, double massPerArea);

// One mode shape counted once: for n > 0 the cos and the sin shape have the same frequency and are
// reported as one mode of multiplicity 2, where a finite-element list shows two.
struct PlateMode {
    int n = 0;                       // nodal diameters
    int s = 0;                       // which root of order n, 0 the lowest
    int multiplicity = 1;            // 1 for n = 0, 2 for n > 0
    double lambda2 = 0;              // omega a^2 sqrt(m / D), which depends only on b / a, nu and the edges
    double omega = 0;                // rad/s; 0 when the mass per area is unknown
    double hz = 0;                   // omega / (2 pi)
    std::vector<double> nodalRadii;  // the circles inside the plate where R = 0, in the plate's length unit
    // The radial shape, normalised to 1 at its largest |R| over b..a, as ModeShapeAt evaluates it: the sum of
    // coefficient[k] 2^-exponent[k] times four solutions of lambda r / a, the regular Jn, In (or their half
    // sum and difference) and the singular Yn, Kn (or two like combinations, 0 on a solid plate), in the
    // form `basis` names.
    double lambda = 0;
    int basis = 0;
    std::array<double, 4> coefficient{};
    std::array<int, 4> exponent{};
};

struct ModesResult {
    bool available = false;
    std::string reason;            // why not, when not available
    bool hasFrequencies = false;   // false: no mass per area, and omega and hz are 0
    std::string note;              // what the user is told when there are no frequencies
    std::vector<PlateMode> modes;  // the lowest distinct modes, by lambda2 (then n, then s)
    // How far the search went: every mode with lambda below lambdaBound (of any order) was found, and
    // orders from highestOrder + 1 on have none below it.
    double lambdaBound = 0;
    int highestOrder = 0;
};

inline constexpr int kDefaultModeCount = 12;
inline constexpr int kMaxModeCount = 1000;

// The first `count` distinct modes (1..kMaxModeCount).
ModesResult SolveModes(const ModalPlate& plate, int count = kDefaultModeCount);

// What is wrong with the plate for SolveModes, for the user; empty when it can be solved.
std::string ModalPlateProblem(const ModalPlate& plate);

// R at radius r (b <= r <= a), as normalised in the mode.
double ModeShapeAt(const ModalPlate& plate, const PlateMode& mode, double r);
// R, dR/dr and d2R/dr2 at b <= r <= a (r > 0).
std::array<double, 3> ModeShapeDerivativesAt(const ModalPlate& plate, const PlateMode& mode, double r);

// Beyond this lambda the growing solution In passes the largest double: the modes SolveModes finds and
// the bounds below stay under it.
inline constexpr double kLambdaLimit = 600;

// The pieces of the search, for its checks. The number of roots of order n below lambda2 (counted with
// their multiplicity), found without the determinant; and the roots themselves (lambda^2, ascending) on
// a scan of `scanCells` cells (0: the scan SolveModes makes). Both need a plate without a problem and
// lambda2 <= kLambdaLimit^2 (else -1 and nothing).
int CountRootsBelow(const ModalPlate& plate, int n, double lambda2);
std::vector<double> OrderRoots(const ModalPlate& plate, int n, double lambda2Bound, int scanCells = 0);

}  // namespace orbex
