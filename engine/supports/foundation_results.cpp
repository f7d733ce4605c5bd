// What a foundation allows and what it adds to a plate's results: the plates and loads it takes, the note
// on where the plate lifts off, the samples and extremes of a founded plate, and its shifted frequencies.

#include "engine/supports/foundation.h"

#include <cmath>

#include "engine/number_format.h"
#include "engine/classical/plate_functions.h"

namespace orbex {

namespace {

constexpr double kPi = 3.14159265358979323846;

}  // namespace

// A solid plate passes only with FREE as its inner code, whatever its outer edge; an annular plate
// needs a valid code at both edges, and every other plate type is refused.
bool FoundationAllows(PlateCode plate, EdgeCode inner, EdgeCode outer) {
    if (!IsEdgeCode(outer)) return false;
    if (plate == SOLID) return inner == FREE;
    return plate == ANNULAR && IsEdgeCode(inner);
}

std::string FoundationProblem(const LoadedPlate& loaded) {
    const Plate& p = loaded.plate;
    // Returning here also guards the dereferences of the optional modulus below.
    if (!p.foundation) return {};
    if (!(std::isfinite(*p.foundation) && *p.foundation > 0)) return "the foundation modulus must be greater than 0";
    for (const Load& load : loaded.loads)
        if (load.kind == ECCENTRIC) return "the off-centre pressure cannot be solved on an elastic foundation";
    // A solid plate's stored inner code is ignored: FREE stands in for it, so a leftover value
    // cannot cause a refusal.
    if (!FoundationAllows(p.type, p.type == SOLID ? FREE : p.inner, p.outer))
        return "the plate's edges cannot be solved on an elastic foundation";
    return {};
}

std::string LiftOffNote(const FoundationResult& result, std::string_view lengthUnit) {
    if (result.liftOff.empty()) return {};
    std::string note = "the plate lifts off the foundation";
    // Each stretch adds its own pair of radii, the second and later ones joined by "and between".
    for (std::size_t k = 0; k < result.liftOff.size(); ++k) {
        const LiftOff& l = result.liftOff[k];
        note += std::string(k == 0 ? " between r = " : " and between r = ") + FormatNumber(l.rFrom, "#0.0###") +
                " and " + FormatNumber(l.rTo, "#0.0###") + " " + std::string(lengthUnit);
    }
    return note + "; a foundation that only pushes is not modelled";
}

RadialResults SolveFounded(const std::shared_ptr<const FoundedPlate>& founded) {
    const FoundedPlate& f = *founded;
    const PlateState& s = f.plate();
    RadialResults results;
    results.foundation = founded;
    for (int i = 0; i < kSampleCount; ++i) results.samples[i] = f.At(SampleRadius(s, i + 1));
    // With a single load the sum is that load's own result, so loadSamples stays empty.
    if (f.size() > 1)
        for (std::size_t k = 0; k < f.size(); ++k) {
            SampleSet own;
            for (int i = 0; i < kSampleCount; ++i) own[i] = f.PartAt(k, SampleRadius(s, i + 1));
            results.loadSamples.push_back(own);
        }
    results.extremes = ComputeExtremes(results.samples);
    const std::vector<float> radii = f.SearchRadii();
    // Peaks are sought between the search radii too, with values from At and slopes from SlopesAt,
    // both able to take either side of a load circle.
    results.trueExtremes = FindTrueExtremesOf(
        s, results.samples, radii, [&f](float r, bool fromOutside) { return f.At(r, fromOutside); },
        [&f](const ResultPoint& p, bool fromOutside) { return f.SlopesAt(p, fromOutside); });
    // Judged on the true extremes, so a peak deflection lying between two samples still counts.
    results.deflectionWarningDue = ResultsDeflectionWarningDue(results.trueExtremes, s.t);
    return results;
}

ModesResult ModesOnFoundation(ModesResult modes, const PlateState& s, double massPerArea) {
    if (!s.foundation || !modes.available) return modes;
    // Written as a negation so that NaN is refused along with zero and negative values, before the
    // division by the mass below.
    if (!(massPerArea > 0)) {
        ModesResult out;
        out.reason =
            "the natural frequencies on an elastic foundation need the mass per area: the foundation adds k_f / m to "
            "omega^2";
        return out;
    }
    // The reaction is proportional to the deflection, so it leaves the mode shapes alone and
    // raises every omega^2 by the same k_f / m.
    const double k = *s.foundation, a = s.a, shift = k / massPerArea, root = std::sqrt(massPerArea / D(s));
    for (PlateMode& mode : modes.modes) {
        // With omega = 40 and a shift of 900, omega becomes sqrt(1600 + 900) = 50. The hz and
        // lambda2 below must come after this, as they use the shifted omega.
        mode.omega = std::sqrt(mode.omega * mode.omega + shift);
        mode.hz = mode.omega / (2 * kPi);
        mode.lambda2 = mode.omega * a * a * root;
    }
    return modes;
}

}  // namespace orbex
