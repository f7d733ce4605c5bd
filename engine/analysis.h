#pragma once
// The one analysis of a plate and its loads: everything the windows, the report, orbex-cli and a batch
// read, computed here and nowhere else. The design chain (which stresses size the plate, the figures
// the check compares, the check, the thickness needed, the weight, the support reactions) is assembled
// in AnalyseDesign alone.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/classical/combination.h"
#include "engine/design/design.h"
#include "engine/classical/distributions.h"
#include "engine/exact/eccentric_mesh.h"
#include "engine/exact/exact_eccentric.h"
#include "engine/supports/foundation.h"
#include "engine/check/independent_check.h"
#include "engine/large/von_karman.h"
#include "engine/modes/plate_modes.h"
#include "engine/plate_model.h"
#include "engine/classical/plate_state.h"
#include "engine/supports/restrained.h"
#include "engine/supports/shear_deformation.h"
#include "engine/design/stresses.h"

namespace orbex {

// What an analysis is asked for beyond the solution itself (samples, extremes, the exact solutions of
// the circle loads, or the mesh).
struct AnalysisRequest {
    DesignInputs design;  // what the plate is checked against
    // Read-outs along the radius; a radius off the plate (outside b..a, or r <= 0) gets a point of NaNs,
    // which a caller that takes radii from outside reports.
    std::vector<float> radii;
    // Points of the off-centre pressure's exact field, X towards the load: evaluated when the exact
    // solution applies and the point lies on the plate.
    struct Point {
        double X = 0, Y = 0;
    };
    std::vector<Point> points;
    bool stresses = false;  // the design chain's stresses, figures and reactions
    bool size = false;      // and the check, the thickness needed and the weight (needs valid inputs)
    bool check = false;     // the independent numerical solution, for every load but the off-centre one
    DesignUnits units;      // the names the design texts give their figures in
    // Natural frequencies: how many distinct modes (0: none), and the mass per area in the plate's
    // consistent units (model/vibration.h; 0: unknown, and the modes have their lambda^2 only)
    int modes = 0;
    double massPerArea = 0;
    // The deflection with transverse shear beside the classical one (engine/supports/shear_deformation.h)
    bool shearDeformation = false;
};

// The check, the thickness the plate needs and its weight, against the plate's design inputs.
struct DesignSizing {
    DesignCheck check;  // meaningful when the figures are available
    ThicknessNeeded thickness;
    double weight = 0;  // in the units' mass unit; 0 when the density is not known
};

// The design chain of a solved plate.
struct DesignAnalysis {
    // Stresses on the lower face: of the classical lines, of the central pressure's exact solution (which
    // sizes it), or of the off-centre pressure's exact field.
    std::optional<RadialStresses> radialStresses, exactCentralStresses;
    std::optional<EccentricStresses> eccentricStresses;
    DesignFigures figures;  // what the check compares
    Reactions reactions;
    // The largest |Mr| or |Mt| and the largest |Q| over the plate: what a reaction's round-off is judged
    // against (the moment at a simple edge is a difference of large terms, 3e-14 rather than 0).
    double momentScale = 0, shearScale = 0;
    std::optional<DesignSizing> sizing;
    // The figures and the sizing follow the large-deflection solution (FollowLargeDeflection); notes says
    // which solution the chain follows when large deflection was asked for.
    bool largeDeflection = false;
    std::vector<std::string> notes;
    // The stresses the plate is sized from: the exact ones of the central pressure, else the classical
    // ones; nullptr for the off-centre pressure.
    const RadialStresses* sizedFrom() const {
        return exactCentralStresses ? &*exactCentralStresses : radialStresses ? &*radialStresses : nullptr;
    }
};

// The design chain of s, solved, whose results are radial (every load but the off-centre pressure) or
// mesh; with sizing when sizeIn is given (the inputs s.design must then have no DesignInputProblem).
DesignAnalysis AnalyseDesign(const PlateState& s, const RadialResults* radial, const MeshResults* mesh,
                             const DesignUnits* sizeIn);
// The tail of the chain alone, for a plate whose design inputs change while its figures stay; radial or
// mesh: the results, when they are of several loads.
DesignSizing SizeDesign(const PlateState& s, const DesignFigures& figures, const DesignUnits& units,
                        const RadialResults* radial = nullptr, const MeshResults* mesh = nullptr);

// The design chain on the large-deflection solution. Its figures: the largest von Mises stress over both
// faces and the largest |y|, when the solution converged.
DesignFigures FiguresOf(const LargeDeflectionResult& large);
// The check on them, the thickness the nonlinear solution needs against both limits at once
// (RequiredLargeThickness: t_required alone, no thickness of each limit) and the weight; input is the
// plate's large-deflection problem.
DesignSizing SizeLargeDesign(const PlateState& s, const DesignFigures& figures, const LargeDeflectionInput& input,
                             const DesignUnits& units);
// The linear chain of a plate that asks for large deflection, turned to follow its solution when that
// converged (input: its problem, nullptr when it has none), or kept with a note that says why not.
DesignAnalysis FollowLargeDeflection(DesignAnalysis design, const PlateState& s, const LargeDeflectionResult& large,
                                     const LargeDeflectionInput* input, const DesignUnits* sizeIn);

struct Analysis {
    PlateState plate;     // the single-load plate as solved (the first load's, of several): its edge values
    bool finite = false;  // every solved value fits: otherwise nothing below is computed
    std::string refused;  // loads that cannot be analysed together, for the user; then nothing is computed
    std::optional<RadialResults> radial;
    std::optional<MeshResults> mesh;
    std::vector<ResultPoint> at;      // at request.radii
    std::vector<ExactField> exactAt;  // at request.points, when the exact field applies there
    // Shared, not held: the chain is large, and a window's Calculate, which needs none of it, should not
    // pay for clearing and copying its room.
    std::shared_ptr<const DesignAnalysis> design;
    // Several loads, with the design chain: what each load adds to the sum's governing values (on a foundation,
    // each load's own solution on it).
    std::optional<Contributions> contributions;
    std::optional<IndependentCheck> check;
    // The large-deflection solution, when the plate asks for it: at the sample radii, then at request.radii.
    // available = false with the reason where it does not cover the plate or its loads; the linear results
    // above stay in every case. The radial results carry it too (RadialResults::large).
    std::shared_ptr<const LargeDeflectionResult> large;
    std::optional<ModesResult> modes;  // when request.modes > 0
    // A plate with a rotational spring at an edge: how fixed each restrained edge is (engine/supports/restrained.h)
    std::optional<Supports> supports;
    std::optional<ShearDeformation> shearDeformation;  // when request.shearDeformation
    // On an elastic foundation: its modulus, what it carries and where the plate lifts off it.
    std::optional<FoundationResult> foundation;
};

// The large-deflection problem of a plate and its loads, values wanted at radii: the uniform pressures and
// line loads it covers (nullopt with *why for any other load).
std::optional<LargeDeflectionInput> LargeDeflectionOf(const Plate& plate, const std::vector<Load>& loads,
                                                      std::vector<double> radii, std::string* why);

// Solves the plate with its loads (several at once: their sum, engine/classical/combination.h) and computes what
// request asks for;
// the second form fills a fresh analysis in place (a window's Calculate, where every copy counts).
Analysis Analyse(const LoadedPlate& loaded, const AnalysisRequest& request);
void Analyse(const LoadedPlate& loaded, const AnalysisRequest& request, Analysis& out);

}  // namespace orbex
