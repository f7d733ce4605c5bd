/*
 * Turns the texts of command-line options and batch keys into a Request, and refuses what does not
 * fit with a message in the words the user typed. The two Apply functions put options over what
 * the request's selection already holds, and RequestFault then judges the combination, so it
 * belongs after both. Results read in two ways: an empty QString from an Apply function, or
 * nullopt from RequestFault, means all is well, while nullopt from ParseAddLoad means failure.
 * Numbers are checked before they are stored, but the texts of an added load are kept as typed.
 */
#include "cli/cli_request.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>

#include "cli/cli_options.h"
#include "engine/classical/load_kinds.h"
#include "engine/modes/plate_modes.h"
#include "engine/number_format.h"
#include "io/materials.h"
#include "model/material.h"
#include "model/plate_words.h"

namespace orbex::cli {

namespace {

// A finite number > 0 and nothing else.
std::optional<double> ReadPositive(const QString& text) {
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || !std::isfinite(v) || v <= 0) return std::nullopt;
    return v;
}

}  // namespace

// The middle of a refusal, "needs ... , not ...", built from the option's own table entry. A ratio
// gets no unit, and a length is spelled by LengthInWords, so an SI length ends in " in mm" before
// the note.
QString Needs(const DesignKeyOption& option, UnitSystem units) {
    const QString unit = option.unit == Dimension::Ratio    ? QString()
                         : option.unit == Dimension::Length ? " in " + LengthInWords(units)
                                                            : " in " + QString::fromUtf8(UnitLabel(option.unit, units));
    return QLatin1String(option.needs) + QString::fromStdString(OptionRule(option.value)) + unit +
           QLatin1String(option.note);
}

QString Words(const std::string& list) { return QString::fromStdString(list); }
// The same list for the help, which wraps lines only at blanks: "lineload, uniform, ...", so that no word is
// cut in two there or in the man page made from it.
QString HelpWords(const std::string& list) { return Words(list).replace(QLatin1Char('|'), QStringLiteral(", ")); }

// The loads --add-load takes: every kind.
QString CombinableWords() {
    QStringList kinds;
    for (const LoadKind& k : kLoadKinds) kinds << QLatin1String(k.word);
    return kinds.join(QStringLiteral(", "));
}

// How the usage messages name the length unit.
QString LengthInWords(UnitSystem units) {
    return units == UnitSystem::SI ? QStringLiteral("mm") : QStringLiteral("inches");
}

// The reason is kept bare for callers that print it their own way; err carries the same text with
// the program's name and the pointer to --help.
CliResult Usage(const QString& text) {
    CliResult result;
    result.exitCode = kUsage;
    result.reason = text.toStdString();
    result.err = "orbex-cli: " + result.reason + "\nTry 'orbex-cli --help' for more information.\n";
    return result;
}

// A plate file that cannot be read, or a --save that cannot be written: the message names the file.
CliResult FileFailed(int exitCode, const QString& message) {
    CliResult result;
    result.exitCode = exitCode;
    result.reason = message.toStdString();
    result.err = "orbex-cli: " + result.reason + '\n';
    return result;
}

// Reads one load, such as "uniform ro=50 value=0.2". On failure the message goes to *error, which
// must not be null, and the result is nullopt; on success *error is left alone. Only the shape is
// checked here: "value=abc" gets through as text.
std::optional<LoadTexts> ParseAddLoad(const QString& text, int number, QString* error) {
    // Any run of blanks separates words, so "ro = 50" falls into three and is refused at "ro" for
    // want of an '='.
    const QStringList words = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    const QString load = QStringLiteral("load %1").arg(number);
    const auto fail = [error](const QString& why) {
        *error = why;
        return std::nullopt;
    };
    if (words.isEmpty()) return fail(load + QStringLiteral(" is empty: give KIND ro=R value=V, or thermal dT=D"));
    const auto kind = LoadFromWord(words[0].toStdString());
    if (!kind) return fail(load + QStringLiteral(": no load kind '%1'; one of %2").arg(words[0], CombinableWords()));
    const QString named = load + QStringLiteral(" (") + words[0] + QStringLiteral("): ");
    const bool thermal = *kind == THERMAL, offCentre = *kind == ECCENTRIC;
    // The keys a load takes: a temperature difference acts over the whole plate and has no ro; the off-centre
    // pressure's circle lies at p.
    const QString takes = thermal     ? QStringLiteral("a temperature difference takes dT= and no ro")
                          : offCentre ? QStringLiteral("this load takes ro=, value= and p=")
                                      : QStringLiteral("this load takes ro= and value=");
    LoadTexts texts{*kind, {}, {}, {}};
    bool ro = false, value = false, p = false;
    for (qsizetype i = 1; i < words.size(); ++i) {
        const qsizetype equals = words[i].indexOf(QLatin1Char('='));
        // indexOf gives -1 without an '=' and 0 when nothing stands before it; both are refused.
        // Only the first '=' splits, so "ro=5=6" has the value "5=6".
        if (equals <= 0) return fail(named + QStringLiteral("'%1' is not KEY=VALUE; %2").arg(words[i], takes));
        const QString key = words[i].left(equals), text = words[i].mid(equals + 1);
        if (text.isEmpty()) return fail(named + QStringLiteral("%1= has no value").arg(key));
        // Asked before the general test for unknown keys, so that a misplaced p= is told which
        // load it belongs to. Past this point isP can be true only for the off-centre pressure.
        if (key == QLatin1String("p") && !offCentre)
            return fail(named + QStringLiteral("p= places the off-centre pressure (eccentric), not this load"));
        const bool isRo = key == QLatin1String("ro") && !thermal;
        // A temperature difference shares the value field under its own key: dT= fills
        // texts.value, and "value=" on a thermal load is an unknown key.
        const bool isValue = key == QLatin1String(thermal ? "dT" : "value");
        const bool isP = key == QLatin1String("p");
        if (!isRo && !isValue && !isP) return fail(named + QStringLiteral("no key %1=; %2").arg(key, takes));
        // The last branch may assume p because the line above has turned away every other key. The
        // same choice picks the text to fill below, so the two must stay in step.
        bool& given = isRo ? ro : isValue ? value : p;
        if (given) return fail(named + QStringLiteral("%1= given twice").arg(key));
        given = true;
        (isRo ? texts.ro : isValue ? texts.value : texts.p) = text.toStdString();
    }
    // The flags, not the texts, tell what was given. A thermal load leaves here with ro and p
    // empty.
    if (!value) return fail(named + (thermal ? QStringLiteral("dT= is missing") : QStringLiteral("value= is missing")));
    if (!ro && !thermal) return fail(named + QStringLiteral("ro= is missing"));
    if (!p && offCentre) return fail(named + QStringLiteral("p= is missing"));
    return texts;
}

// Returns an empty string on success, else the message. A refusal can come after the material has
// already been put into the request, so a request that drew a message may be half changed and
// should not be run.
QString ApplyDesignOptions(Request& request, const DesignOptions& options) {
    PlateState& s = request.selection;
    // An option, or a batch line's key of the same name.
    const auto name = [&options](const char* option) {
        return options.asKeys ? QLatin1Char('"') + QLatin1String(option) + QLatin1Char('"')
                              : QStringLiteral("--") + QLatin1String(option);
    };
    // A material's figures first, then each option given over them. The materials are read only for one,
    // so that a broken user file troubles no other run.
    if (options.material) {
        const MaterialTable materials = LoadMaterials(request.materialsFile);
        // A user file that cannot be used is only a warning; the run goes on with the table that
        // was loaded, and fails below only if the material is not in it.
        if (!materials.userFileError.isEmpty()) request.warnings.push_back(materials.userFileError.toStdString());
        const Material* m = FindMaterial(materials, options.material->toStdString());
        if (!m)
            return name("material") + ": no material '" + *options.material +
                   "'; orbex-cli --list-materials lists them";
        // The material's figures in the plate's units; the alpha box, when typed, wins over its alpha in Calculate.
        s.alpha = ApplyMaterial(FiguresOf(*m), request.units, request.texts, s.design,
                                {options.E || request.givenE, options.nu || request.givenNu});
        // The table's id is stored, not the text typed, so later lookups do not depend on how the
        // user wrote the name.
        request.material = m->id;
    }
    using enum DesignKeyId;
    const char *allowable = OptionOf(Allowable), *yield = OptionOf(Strength), *factor = OptionOf(SafetyFactor);
    // Only a typed yield clashes. A material together with an allowable is accepted, the allowable
    // being put over the material's figures further down.
    if (options.allowable && options.yield)
        return name(allowable) + " and " + name(yield) + " exclude each other: the allowable is the yield " +
               "strength / " + name(factor);
    if (options.allowable && options.safetyFactor)
        return name(factor) + " divides a yield strength (" + name(yield) + " or " + name(OptionOf(Material)) +
               "), not " + name(allowable);
    // Both are options of one key and would write the same number, so the later one in the table
    // would win without a word.
    if (options.deflectionLimit && options.deflectionRatio)
        return name(OptionOf(DeflectionValue, 0)) + " and " + name(OptionOf(DeflectionValue, 1)) +
               " exclude each other";
    // Every number checked, then each put over the material's figures, in --help's order.
    std::vector<std::pair<const CliOption*, double>> numbers;
    for (const CliOption& o : Options()) {
        // Passes over options that are not design figures, those whose value is text, and those
        // not given.
        if (!o.design || o.designOption->value == DesignValue::Text || !(options.*o.design)) continue;
        const QString& text = *(options.*o.design);
        const auto value = ReadPositive(text);
        if (!value) return name(o.name) + " needs " + Needs(*o.designOption, request.units) + ", not '" + text + "'";
        // The option's address is used after this loop has ended, so Options() has to hand out a
        // table that outlives it.
        numbers.emplace_back(&o, *value);
    }
    // A second pass, so that a bad number late in the list leaves none of the earlier ones
    // applied.
    for (const auto& [o, value] : numbers) {
        s.design.*o->designKey->number = value;
        // An allowable already has its margin in it: with the factor at 1, 100 stays 100 / 1, even
        // if the material or the selection brought another factor.
        if (o->designKey->id == Allowable) s.design.safetyFactor = 1;
        // The number alone does not say whether it is a deflection or a ratio; the option it came
        // by does.
        if (o->designOption->limit) s.design.deflectionLimit = *o->designOption->limit;
    }
    // A strength already in the selection counts too, without any option. With none, the other
    // design figures are not judged together.
    request.designGiven = s.design.strength > 0;
    if (request.designGiven)
        if (const std::string problem = DesignInputProblem(s.design, DesignUnitsOf(request.units)); !problem.empty())
            return QString::fromStdString(problem);
    return {};
}

// Same return convention as ApplyDesignOptions. The large-deflection word is handled before the
// inner edge's, because the inner edge's setting lives inside the one that word creates or drops.
QString ApplyLargeAndModesOptions(Request& request, const LargeAndModesOptions& options) {
    PlateState& s = request.selection;
    // An option, or a batch line's key in the plate file's spelling.
    const auto name = [&options](const char* option) {
        return options.asKeys ? QLatin1Char('"') + QString::fromLatin1(option).replace('-', '_') + QLatin1Char('"')
                              : QStringLiteral("--") + QLatin1String(option);
    };
    const auto notOneOf = [&name](const char* option, const std::string& words, const QString& text) {
        return name(option) + " must be one of " + Words(words) + ", not '" + text + "'";
    };
    if (const auto& text = options.largeDeflection) {
        const std::string word = text->toStdString();
        const auto outer = OuterInPlaneFromWord(word);
        // "off" drops the whole setting, inner edge included. A word for the outer edge keeps the
        // inner edge's present state, or starts it as free.
        if (word == kLargeDeflectionOff)
            s.largeDeflection.reset();
        else if (outer)
            s.largeDeflection =
                InPlaneSetting{*outer, s.largeDeflection ? s.largeDeflection->inner : InnerInPlane::Free};
        else
            return notOneOf("large-deflection", LargeDeflectionWords(), *text);
    }
    if (const auto& text = options.innerInPlane) {
        const auto inner = InnerInPlaneFromWord(text->toStdString());
        if (!inner) return notOneOf("inner-inplane", InnerInPlaneWords(), *text);
        // Kept in the request as well as in the setting, so that RequestFault can still see it was
        // asked for when large deflection is off.
        request.innerInPlane = *inner;
    }
    // Outside the block above on purpose: a choice the request already carried also reaches a
    // setting made just now.
    if (request.innerInPlane && s.largeDeflection) s.largeDeflection->inner = *request.innerInPlane;
    if (const auto& text = options.modes) {
        bool ok = false;
        const uint n = text->toUInt(&ok);
        // toUInt itself refuses "-3" and "2.5"; the range test takes care of 0 and keeps the cast
        // to int within bounds.
        if (!ok || n < 1 || n > static_cast<uint>(kMaxModeCount))
            return name("modes") + QStringLiteral(" needs a whole number of modes from 1 to %1, not '%2'")
                                       .arg(kMaxModeCount)
                                       .arg(*text);
        request.modes = static_cast<int>(n);
    }
    // Both 0 or more: 0 is none, and a negative mass no plate has.
    const auto mass = [&](const char* option, const std::optional<QString>& text, Dimension d, const char* what,
                          double& into) -> QString {
        // An option not given leaves the figure as it was, rather than setting it to 0.
        if (!text) return {};
        bool ok = false;
        const double v = text->toDouble(&ok);
        if (!ok || !std::isfinite(v) || v < 0)
            return name(option) + " needs " + what + " of 0 or more in " +
                   QString::fromUtf8(UnitLabel(d, request.units)) + ", not '" + *text + "'";
        into = v;
        return {};
    };
    const DesignKey& density = KeyOf(DesignKeyId::Density);
    const DesignKeyOption& densityOption = density.options[0];
    if (QString e = mass(densityOption.name, options.density, densityOption.unit, densityOption.needs,
                         s.design.*density.number);
        !e.isEmpty())
        return e;
    return mass("added-mass", options.addedMass, Dimension::AddedMass, "a mass per area", request.addedMass);
}

// A support whose box is off still counts as on when a sweep runs over that box, since the sweep
// supplies its values.
bool SupportOn(const Request& request, std::string InputTexts::*box) {
    if (!SupportOff(request.texts.*box)) return true;
    return std::any_of(request.sweeps.begin(), request.sweeps.end(),
                       [box](const SweepAxis& axis) { return axis.box == box; });
}

// Finds the first reason the request cannot be run, or nullopt. It changes nothing in the request.
std::optional<QString> RequestFault(const Request& request) {
    PlateState s = request.selection;
    // s is a copy: the 1 only marks a foundation as present for the check below, whatever its real
    // stiffness.
    if (SupportOn(request, &InputTexts::txtFoundation)) s.foundation = 1;
    std::string why;
    if (!SelectionReachable(s, &why))
        return "the input window offers no such combination: " + QString::fromStdString(why);
    for (const bool inner : {true, false}) {
        // Nothing to report when no spring is asked for at this edge, or when the edge can carry
        // one.
        if (!SupportOn(request, inner ? &InputTexts::txtKInner : &InputTexts::txtKOuter) || CarriesSpring(s, inner))
            continue;
        const QString edge = inner ? QStringLiteral("inner") : QStringLiteral("outer");
        // Comes before the general message, which would advise a simply supported inner edge to a
        // plate that has none.
        if (inner && s.PlateType == SOLID)
            return QStringLiteral("--k-inner: a solid plate has no inner edge to carry a spring");
        return QStringLiteral("--k-%1 needs a simply supported %1 edge (--%1 simple): the %1 edge is %2")
            .arg(edge, QLatin1String(Word(inner ? s.InnerEdge : s.OuterEdge)));
    }
    // With the eccentric pressure among several loads the plate has no radial distributions either, and --check
    // takes the others.
    bool eccentric = s.LoadType == ECCENTRIC;
    // One eccentric pressure anywhere among the loads is enough to refuse --at and to allow --xy.
    for (const LoadTexts& load : request.texts.furtherLoads) eccentric = eccentric || load.kind == ECCENTRIC;
    if (!request.radii.empty() && eccentric)
        return "--at reads the radial distributions, which the eccentric pressure does not have";
    if (request.check && s.LoadType == ECCENTRIC && request.texts.furtherLoads.empty())
        return "--check compares the radial distributions, which the eccentric pressure does not have";
    if (!request.points.empty() && !eccentric)
        return "--xy reads the exact solution of the eccentric pressure, which this load does not have";
    if (request.innerInPlane && !s.largeDeflection)
        return "--inner-inplane holds the inner edge in its plane under large deflection: it needs "
               "--large-deflection immovable or movable";
    // The second half catches a held inner edge that came with the selection and not by the
    // option. A free one passes there, being the default for a plate without the choice.
    if (s.PlateType == SOLID &&
        (request.innerInPlane || (s.largeDeflection && s.largeDeflection->inner == InnerInPlane::Held)))
        return "--inner-inplane is for annular plates: a solid plate has no inner edge";
    return std::nullopt;
}

}  // namespace orbex::cli
