#include "engine/large/large_thickness.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/number_format.h"

namespace orbex {

namespace {

// One thickness tried: the larger of the two utilisations, or unsolved where the continuation did not
// reach the full load (so thin a plate deflects too far for the solution).
struct Trial {
    float t = 0;
    bool solved = false;
    double u = 0;  // max(stress / allowable, |y| / limit)
    double stress = 0, deflection = 0, uStress = 0, uDeflection = 0;
    std::vector<std::string> notes;
    bool Passes() const { return solved && u <= 1; }
};

bool Adjacent(float x, float y) { return std::nextafter(std::min(x, y), std::max(x, y)) == std::max(x, y); }

}  // namespace

LargeThicknessNeeded RequiredLargeThickness(const LargeDeflectionInput& input, double allowable,
                                            const DesignInputs& limits, const DesignUnits& units) {
    // Long: the bracket and the bisection of each limit share the nonlinear solves already made.
    LargeThicknessNeeded out;
    const std::string& in = units.length;
    if (!(std::isfinite(allowable) && allowable >= 0)) {
        out.notes.push_back("the allowable stress must be a number >= 0 (" + units.stress + "), 0 for none");
        return out;
    }
    if (limits.deflectionLimit != DeflectionLimit::HalfThickness &&
        !(std::isfinite(limits.deflectionValue) && limits.deflectionValue > 0)) {
        out.notes.push_back("the deflection limit needs a value > 0");
        return out;
    }
    LargeDeflectionInput plate = input;
    plate.radii.clear();
    {
        const LargeDeflectionResult here = SolveLargeDeflection(plate);
        if (!here.available) {
            out.notes.push_back("no thickness can be found: " + here.reason);
            return out;
        }
    }
    out.available = true;

    PlateState limitOf;  // the design check's own deflection limit, for each thickness tried
    limitOf.a = AsStored(input.a);
    limitOf.design = limits;
    const auto tryThickness = [&](float t) {
        Trial trial;
        trial.t = t;
        plate.t = t;
        const LargeDeflectionResult r = SolveLargeDeflection(plate);
        ++out.solves;
        if (!r.converged) return trial;
        limitOf.t = t;
        trial.solved = true;
        trial.stress = r.vonMises.value;
        trial.deflection = std::fabs(r.yPeak);
        trial.uStress = allowable > 0 ? trial.stress / allowable : 0;
        trial.uDeflection = trial.deflection / DeflectionLimitOf(limitOf);
        trial.u = std::max(trial.uStress, trial.uDeflection);
        trial.notes = r.notes;
        return trial;
    };

    // Within thin-plate theory, and not so thin that a plate of practical use could lie below.
    const double span = input.a - input.b;
    const float thickest = AsStored(span / 4), thinnest = AsStored(span * 1e-4);
    const float start = std::clamp(AsStored(input.t), thinnest, thickest);

    // Bracket the boundary: a power law u ~ t^-p through the last two trials (p = 2 at first, a bending
    // stress) aimed 5 % beyond the limit, so that a step usually crosses it.
    Trial pass, fail;
    Trial current = tryThickness(start), previous;
    const bool thinner = current.Passes();
    while (true) {
        if (current.Passes() != thinner) break;
        if (out.solves >= kLargeThicknessSolves) break;
        const float bound = thinner ? thinnest : thickest;
        if (current.t == bound) break;
        double factor = 4;
        if (current.solved) {
            double p = 2;
            if (previous.solved && previous.t != current.t && previous.u != current.u)
                p = std::clamp(-std::log(current.u / previous.u) / std::log(current.t / previous.t), 0.2, 5.0);
            const double target = thinner ? std::log(1.05) : std::log(0.95);
            factor = std::exp(std::fabs(std::log(current.u) - target) / p);
        }
        factor = std::clamp(factor, 1.01, 64.0);
        const double next = thinner ? current.t / factor : current.t * factor;
        previous = current;
        current = tryThickness(thinner ? std::max(AsStored(next), thinnest) : std::min(AsStored(next), thickest));
    }
    if (current.Passes() == thinner) {
        if (out.solves >= kLargeThicknessSolves) {
            out.notes.push_back("the search found no thickness within " + std::to_string(kLargeThicknessSolves) +
                                " solutions");
        } else if (thinner) {
            out.notes.push_back("every thickness from " + FormatSignificant(thinnest) + " " + in +
                                " up passes: no smallest thickness within the range searched");
        } else {
            out.notes.push_back("no thickness within thin-plate theory passes: at t = (a - b)/4 = " +
                                FormatSignificant(thickest) + " " + in + " the plate still fails");
        }
        return out;
    }
    pass = thinner ? previous : current;
    fail = thinner ? current : previous;

    // Regula falsi (Illinois) on ln u against ln t, where a power law is a straight line, with every trial
    // a float strictly inside the bracket, until the passing float lies next to the failing one. An
    // unsolved failing end gives no line: the bracket is halved in ln t.
    double fPass = std::log(pass.u), fFail = fail.solved ? std::log(fail.u) : 0;
    int kept = 0;  // +1: the passing end kept twice running, -1: the failing end
    while (!Adjacent(pass.t, fail.t) && out.solves < kLargeThicknessSolves) {
        // Against an unsolved end the bracket only narrows down where the solution gives up: 1 % will do.
        if (!fail.solved && pass.t < 1.01f * fail.t) break;
        const float lo = std::min(pass.t, fail.t), hi = std::max(pass.t, fail.t);
        const double xPass = std::log(static_cast<double>(pass.t)), xFail = std::log(static_cast<double>(fail.t));
        double x = 0.5 * (xPass + xFail);
        if (fail.solved && fFail != fPass) x = xPass - fPass * (xFail - xPass) / (fFail - fPass);
        float t = AsStored(std::exp(x));
        if (!(t > lo)) t = std::nextafter(lo, hi);
        if (!(t < hi)) t = std::nextafter(hi, lo);
        const Trial trial = tryThickness(t);
        if (trial.Passes()) {
            pass = trial;
            fPass = std::log(trial.u);
            if (kept == 1) fFail /= 2;
            kept = 1;
        } else {
            fail = trial;
            fFail = trial.solved ? std::log(trial.u) : 0;
            if (kept == -1) fPass /= 2;
            kept = -1;
        }
    }
    if (!fail.solved) {
        out.notes.push_back("every thickness this solution can follow the load on passes; below t = " +
                            FormatSignificant(fail.t) + " " + in + " the plate deflects too far for it");
        return out;
    }
    if (!Adjacent(pass.t, fail.t))
        out.notes.push_back("the search stopped after " + std::to_string(out.solves) +
                            " solutions: the smallest thickness that passes lies within " +
                            FormatSignificant(100 * (pass.t / fail.t - 1)) +
                            " % below t = " + FormatSignificant(pass.t) + " " + in);
    out.tRequired = pass.t;
    out.stress = pass.stress;
    out.deflection = pass.deflection;
    out.utilisationStress = pass.uStress;
    out.utilisationDeflection = pass.uDeflection;
    out.governs = pass.uDeflection > pass.uStress ? Limit::Deflection : Limit::Stress;
    for (const std::string& note : pass.notes)
        out.notes.push_back("at t = " + FormatSignificant(pass.t) + " " + in + ": " + note);
    return out;
}

}  // namespace orbex
