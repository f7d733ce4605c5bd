/*
 * Takes one request through Calculate and gathers the plate, the results and the messages in a
 * Solution. The plate is saved first, then the analysis is set up, solved in a single call, and
 * the read-out positions are compared with the solved plate. The warnings are added last, to the
 * same log that Calculate wrote to, so the order of the statements is the order of the messages. A
 * failed save or a position off the plate returns a result to print in place of the solution.
 */
#include "cli/cli_solve.h"

#include <cmath>

#include "engine/supports/foundation.h"
#include "engine/check/independent_check.h"
#include "engine/large/von_karman.h"
#include "engine/modes/plate_modes.h"
#include "engine/number_format.h"
#include "io/plate_file.h"
#include "model/vibration.h"

namespace orbex::cli {

namespace {

// The first letter of an engine's reason made a sentence's.
std::string Sentence(std::string text) {
    // Only a plain a to z is changed, whatever the locale: 't' is 19 past 'a' and becomes 'T',
    // while a text that is empty or starts with a digit stays as it is.
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

}  // namespace

Solved Solve(const Request& request) {
    if (!request.savePath.isEmpty()) {
        // Saved before Calculate, so a plate that is then rejected is on disk all the same.
        PlateFile file =
            DescribePlate(request.selection, request.texts, request.fileKeys, request.units, request.material);
        file.modes = request.modes;
        file.addedMass = request.addedMass;
        if (const auto error = SavePlateFile(request.savePath, file))
            return Solved{std::nullopt, FileFailed(kUnwritable, *error)};
    }
    Solution out;
    out.plate = request.selection;
    out.units = request.units;
    out.texts = request.texts;
    out.points = request.points;
    out.csv = request.csv;
    out.summary = request.summary;
    out.designGiven = request.designGiven;
    out.material = request.material;
    // These come before anything Calculate has to say.
    for (const std::string& warning : request.warnings) out.log.Show(MessageLevel::Warning, warning);
    AnalysisRequest analysis;
    // Rounded to float as the plate's own sizes are: 0.7 is held as about 0.69999999, and an
    // unrounded 0.7 would lie just outside a plate of that radius.
    for (double r : request.radii) analysis.radii.push_back(AsStored(r));
    for (const PlatePoint& point : request.points) analysis.points.push_back({point.X, point.Y});
    analysis.stresses = true;
    analysis.size = request.designGiven;
    analysis.check = request.check;
    analysis.shearDeformation = request.shearDeformation;
    analysis.units = DesignUnitsOf(out.units);
    out.addedMass = request.addedMass;
    analysis.modes = request.modes;
    if (request.modes > 0) {
        // The density times the thickness as Calculate reads it, and the added mass (both checked >= 0).
        const double m = MassPerAreaOf(out.plate.design.density, request.addedMass,
                                       AsStored(ReadNumber(out.texts.txtThick)), out.units)
                             .value;
        // A mass that is not finite goes on as 0, so neither the modes nor the output meets a NaN
        // or an infinity.
        out.massPerArea = std::isfinite(m) ? m : 0;
        analysis.massPerArea = out.massPerArea;
    }
    out.calc = Calculate(out.plate, out.texts, out.log, out.units, analysis);
    const PlateState& s = out.plate;
    // A solution is either radial, with --at to compare, or a mesh, with --xy. When neither is
    // there, no position is judged. The comparisons are written as a negated "inside", so that a
    // NaN counts as outside.
    if (out.calc.radial) {
        // Compared as the float the read-out evaluates, so that --at 0.7 is on a plate of a = 0.7.
        for (double r : request.radii)
            if (const float stored = AsStored(r);
                !(std::isfinite(stored) && stored > 0 && stored >= s.b && stored <= s.a))
                return Solved{std::nullopt, Usage("--at " + QString::number(r) +
                                                  " lies outside the plate: b = " + QString::number(s.b) +
                                                  " <= R <= a = " + QString::number(s.a) + ", R > 0")};
        if (out.calc.radial->deflectionWarningDue) out.log.Show(MessageLevel::Warning, kMaxDeflectionWarning);
        if (out.calc.check && CheckWarningDue(*out.calc.check))
            out.log.Show(MessageLevel::Warning, CheckWarning(*out.calc.check, UnitLabel(Dimension::Length, out.units)));
    } else if (out.calc.mesh) {
        // On the edge counts as on the plate when the radius rounds to the stored a.
        for (const PlatePoint& point : request.points)
            if (!(AsStored(std::hypot(point.X, point.Y)) <= s.a))
                return Solved{std::nullopt,
                              Usage("--xy " + QString::number(point.X) + "," + QString::number(point.Y) +
                                    " lies outside the plate: X^2 + Y^2 <= a^2, a = " + QString::number(s.a))};
        // The search's own messages go ahead of the deflection warning.
        for (const MessageLog::Entry& e : out.calc.mesh->searchMessages.entries) out.log.Show(e.level, e.text);
        if (out.calc.mesh->deflectionWarningDue) out.log.Show(MessageLevel::Warning, kMaxDeflectionWarning);
    }
    if (const auto& foundation = out.calc.foundation)
        if (const std::string note = LiftOffNote(*foundation, UnitLabel(Dimension::Length, out.units)); !note.empty())
            out.log.Show(MessageLevel::Warning, Sentence(note));
    // Silent when large deflection was not solved for or has converged. Otherwise the text is the
    // failure if the solution applies but did not converge, and the reason if it does not apply.
    if (const auto& large = out.calc.large; large && !(large->available && large->converged))
        out.log.Show(MessageLevel::Warning, Sentence(large->available ? large->failure : large->reason) +
                                                "; the results are those of the linear theory");
    if (const auto& modes = out.calc.modes) {
        // Two different cases: modes that cannot be had for this plate give their reason, while
        // modes without frequencies get a hint at the options that supply a mass.
        if (!modes->available)
            out.log.Show(MessageLevel::Warning, "Natural frequencies: " + modes->reason);
        else if (!modes->hasFrequencies)
            out.log.Show(MessageLevel::Warning, modes->note + " (--density, --material or --added-mass)");
    }
    // s refers into out and must not be used after this move.
    return Solved{std::move(out), CliResult{}};
}

}  // namespace orbex::cli
