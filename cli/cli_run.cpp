#include "cli/cli_run.h"

#include <QCommandLineParser>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>

#include "cli/many_plates.h"
#include "engine/eccentric_mesh.h"
#include "engine/large/von_karman.h"
#include "engine/load_kinds.h"
#include "engine/modes/plate_modes.h"
#include "engine/number_format.h"
#include "engine/plate_functions.h"
#include "engine/quantities.h"
#include "io/plate_file.h"
#include "model/plate_words.h"
#include "model/unit_switch.h"
#include "model/vibration.h"
#include "orbex_version.h"

namespace orbex::cli {

namespace {

struct Box {
    const char* name;
    const char* description;
    std::string InputTexts::*text;
};
constexpr std::array kBoxes{
    Box{"a", "outer radius a, in or mm (box txtOD)", &InputTexts::txtOD},
    Box{"b", "inner radius b, in or mm (box txtID; annular plates)", &InputTexts::txtID},
    Box{"t", "thickness, in or mm (box txtThick)", &InputTexts::txtThick},
    Box{"E", "Young's modulus, psi or MPa (box txtE; default 30.0e+06 psi, 2.0684272e+5 MPa)", &InputTexts::txtE},
    Box{"nu", "Poisson's ratio (box txtv; default 0.3)", &InputTexts::txtv},
    Box{"ro", "load radius, in or mm (box txtro)", &InputTexts::txtro},
    Box{"value",
        "load value w (lb/in or N/mm), q (psi or MPa), Mo (in-lb/in or N.mm/mm), thetao (rad), yo (in or mm) "
        "or dT (F or K, the lower face less the upper one) of the load type (box txtLoad)",
        &InputTexts::txtLoad},
    Box{"p", "eccentricity of the eccentric pressure, in or mm (box txtpVal)", &InputTexts::txtpVal},
    Box{"alpha",
        "coefficient of thermal expansion, 1/F or 1/K, for a temperature difference (the box beside E and nu; "
        "default: the material's, see --material)",
        &InputTexts::txtAlpha},
};

Parsed Immediately(CliResult result) { return Parsed{std::nullopt, std::move(result)}; }

// --list-materials: the table with the user's file, as JSON or CSV; a user file that cannot be read is
// a warning, and the built-in materials are listed all the same.
CliResult ListMaterials(const MaterialTable& table, bool csv, UnitSystem units) {
    const auto in = [units](double v, Dimension d) { return Convert(v, d, UnitSystem::InchPound, units); };
    CliResult result;
    result.exitCode = kSolved;
    if (!table.userFileError.isEmpty()) result.err = "warning: " + table.userFileError.toStdString() + '\n';
    if (csv) {
        result.out = MaterialsCsv(table, units);
        return result;
    }
    json::Array materials;
    for (const Material& m : table.materials)
        materials.append(
            json::Object{{"id", json::Value(m.id)},
                         {"name", json::Value(m.name)},
                         {"group", json::Value(m.group)},
                         {"E", in(m.E, Dimension::Pressure)},
                         {"nu", m.nu},
                         {"strength", in(m.strength, Dimension::Pressure)},
                         {"strength_kind", json::Value(StrengthName(m))},
                         {"density", in(m.density, Dimension::Density)},
                         {"alpha", m.alpha > 0 ? json::Value(in(m.alpha, Dimension::PerTemperature)) : json::Value()},
                         {"source", json::Value(m.source)}});
    json::Array messages;
    if (!table.userFileError.isEmpty())
        messages.append(json::Object{{"level", "warning"}, {"text", table.userFileError}});
    const json::Object json{
        {"schema", 2}, {"units", Word(units)}, {"materials", std::move(materials)}, {"messages", std::move(messages)}};
    result.out = json::Indented(json);
    return result;
}

// "X,Y": two finite numbers and nothing else.
std::optional<PlatePoint> ReadPlatePoint(const QString& text) {
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 2) return std::nullopt;
    bool okX = false, okY = false;
    const PlatePoint point{parts[0].toDouble(&okX), parts[1].toDouble(&okY)};
    if (!okX || !okY || !std::isfinite(point.X) || !std::isfinite(point.Y)) return std::nullopt;
    return point;
}

}  // namespace

Parsed ParseArguments(const QStringList& arguments, const QString& materialsFile) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Solves one circular plate as the Calculate button of the input window does and prints the results as "
        "JSON (or CSV). Box texts are read exactly as the window reads what is typed into its boxes.\n"
        "Every option takes one dash or two: -a 10, --a 10 and --nu=0.3 are all accepted.\n"
        "extremes.<q>.max and min are the largest and smallest values over the whole plate, r_max and r_min "
        "where they occur; extremes.<q>.scale is the larger magnitude of the 100 samples, the scale of the "
        "window's graphs. For the central pressure 'exact' adds the samples and extremes of the exact "
        "thin-plate solution (the real ro) beside the classical small-circle lines.\n"
        "--batch and --sweep solve many plates in one run.");
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({"h", "help"}, "Show this help.");
    const QCommandLineOption version("version", "Show the version.");
    const QCommandLineOption plateOpt("plate", "Plate type: " + HelpWords(PlateWords()) + " (default annular).", "type",
                                      "annular");
    const QCommandLineOption innerOpt("inner", "Inner edge: " + HelpWords(EdgeWords()) + " (default free).", "edge",
                                      "free");
    const QCommandLineOption outerOpt("outer", "Outer edge: " + HelpWords(EdgeWords()) + " (default simple).", "edge",
                                      "simple");
    const QCommandLineOption loadOpt("load", "Load type: " + HelpWords(LoadWords()) + " (default lineload).", "type",
                                     "lineload");
    const QCommandLineOption unitsOpt(
        "units",
        "Units of the box texts, --at, --xy and every value printed: " + HelpWords(UnitWords()) +
            " (in, lb, psi or mm, N, MPa; default: the plate file's, else in-lb). "
            "A plate file in the other system is converted.",
        "system");
    const QCommandLineOption atOpt("at",
                                   "Read-out at radius R, b <= R <= a, R > 0 (repeatable; not for the eccentric "
                                   "pressure).",
                                   "R");
    const QCommandLineOption xyOpt("xy",
                                   "Exact thin-plate values at the point X,Y of the plate, in the length unit, "
                                   "centre at 0,0 and X towards the load (repeatable; eccentric pressure only).",
                                   "X,Y");
    const QCommandLineOption csvOpt("csv",
                                    "Print the 100-sample table (or the 137-point mesh) as CSV instead of JSON.");
    const QCommandLineOption checkOpt("check",
                                      "Compare the results with an independent numerical solution of the plate "
                                      "equation and add 'check' (max_difference of scale, quantity, r) to the "
                                      "JSON; a difference above 1e-5 is also a warning (not for the eccentric "
                                      "pressure; for the central pressure its exact solution is checked, and "
                                      "'check' says \"solution\": \"exact\").");
    const QCommandLineOption saveOpt("save",
                                     "Write the plate the options (and FILE) describe to PATH as a plate file, the "
                                     "boxes as typed, then solve it as usual.",
                                     "PATH");
    const QCommandLineOption allowableOpt(
        "allowable",
        "Check the design against the allowable stress S (psi, or MPa with --units si): adds 'design' "
        "(utilisation, pass, the thickness needed, notes).",
        "S");
    const QCommandLineOption yieldOpt("yield",
                                      "Check the design against the yield strength S (psi or MPa), divided by "
                                      "--safety-factor.",
                                      "S");
    const QCommandLineOption factorOpt("safety-factor",
                                       "The factor the yield strength (of --yield or --material) is divided by "
                                       "(default 1).",
                                       "F");
    const QCommandLineOption deflectionOpt(
        "deflection-limit", "The largest deflection allowed, in or mm (default t/2, the thin-plate limit).", "Y");
    const QCommandLineOption ratioOpt("deflection-ratio",
                                      "The largest deflection allowed as the diameter / N, e.g. 500.", "N");
    const QCommandLineOption materialOpt("material",
                                         "The plate's material: its E, nu (unless --E or --nu are given), yield "
                                         "strength and density (see --list-materials).",
                                         "ID");
    const QCommandLineOption listOpt("list-materials",
                                     "List the materials (id, name, E, nu, strength, density) and exit; the user's "
                                     "own come from materials.json in the per-user configuration folder "
                                     "(~/.config/Orbex/Orbex unless XDG_CONFIG_HOME moves it).");
    const QCommandLineOption reportOpt("report",
                                       "Write the report of the solved plate to PATH as a PDF (A4 or Letter as the "
                                       "locale has it), as Export PDF... of the result window does; no display is "
                                       "needed. A rejected plate writes none.",
                                       "PATH");
    const QCommandLineOption largeOpt(
        "large-deflection",
        "Also solve the plate by large-deflection (von Karman, axisymmetric) theory, its outer edge in its plane "
        "immovable (u = 0: bolted or welded into something stiff) or movable (Nr = 0: free to slide); off "
        "switches a plate file's off. Uniform pressures and line loads on plates simply supported or fixed "
        "outside. Adds 'large' and, when it converges, the design check and t_required follow it.",
        "inplane");
    const QCommandLineOption innerInPlaneOpt(
        "inner-inplane",
        "With --large-deflection, an annular plate's inner edge in its plane: free (Nr = 0, default) or held "
        "(u = 0, on a hub).",
        "edge");
    const QCommandLineOption modesOpt(
        "modes",
        "Add the N lowest natural frequencies of the plate without its loads (1 to 1000; 12 is the usual "
        "list): 'modes' by frequency and 'vibration'. A mode with nodal diameters (n > 0) is listed once with "
        "multiplicity 2, its cos and sin shapes, where a finite-element list shows it twice. Without a density "
        "and an added mass only lambda^2.",
        "N");
    const QCommandLineOption densityOpt("density",
                                        "The plate's density, lb/in^3 or kg/m^3 (over a material's): its weight "
                                        "and the mass of its modes.",
                                        "D");
    const QCommandLineOption addLoadOpt(
        "add-load",
        "Add a load to the plate's first one, acting on it together with it (repeatable): \"KIND ro=R value=V\", "
        "KIND one of " +
            CombinableWords() +
            ", value in the unit --value has for KIND; the eccentric pressure (one per plate) as \"eccentric ro=R "
            "value=V p=P\"; a temperature difference as \"thermal dT=D\" (F or K), which needs --alpha or a "
            "material. The results are those of the sum; the JSON adds 'loads' and 'contributions' and says "
            "\"schema\": 3.",
        "load");
    const QCommandLineOption addedMassOpt("added-mass",
                                          "A mass the plate carries per area besides its own, for --modes: "
                                          "lb/in^2 (a weight, as the density) or kg/m^2 (default 0).",
                                          "M");
    // The support boxes, in the order of kSupportWords.
    const std::array<std::pair<const char*, const char*>, kSupportWords.size()> supportHelp{
        {{"A rotational spring on the simply supported inner edge of an annular plate, moment per length of edge per "
          "radian, in-lb/in/rad or N.mm/mm/rad (0 is the simple edge; a very large K comes to the fixed one); off "
          "switches a plate file's off. The JSON adds 'supports' (each edge's k and fixity, 0 simple to 1 fixed), has "
          "no case letter and says \"schema\": 3.",
          "K"},
         {"The same on the simply supported outer edge.", "K"},
         {"An elastic (Winkler) foundation under the whole plate, its modulus k_f in psi/in or MPa/mm (a pressure "
          "per length of deflection; bonded: it pulls where the plate lifts); off switches a plate file's off. Every "
          "pair of edges is then offered, with every load but the eccentric pressure. The JSON adds 'foundation' "
          "(modulus, total, lift_off) and reactions.foundation, has no case letter and says \"schema\": 3.",
          "KF"}}};
    std::vector<QCommandLineOption> supportOptions;
    for (std::size_t i = 0; i < kSupportWords.size(); ++i)
        supportOptions.emplace_back(QLatin1String(kSupportWords[i].option), QLatin1String(supportHelp[i].first),
                                    QLatin1String(supportHelp[i].second));
    const QCommandLineOption shearOpt(
        "shear-deformation",
        "Add 'shear_deformation': the deflection of largest magnitude with transverse shear (Mindlin, kappa = 5/6), "
        "y_extreme at r, and change_percent, its change from the classical one (not for the eccentric pressure, nor "
        "on a foundation: then available false and the reason).");
    parser.addPositionalArgument("FILE", "A plate file (.orbex) to solve; options given beside it override its fields.",
                                 "[FILE]");
    parser.addOption(help);
    parser.addOption(version);
    for (const auto* o : {&plateOpt, &innerOpt, &outerOpt, &loadOpt, &unitsOpt}) parser.addOption(*o);
    std::vector<QCommandLineOption> boxOptions;
    for (const Box& box : kBoxes) {
        boxOptions.emplace_back(QString::fromLatin1(box.name), QString::fromUtf8(box.description), "text");
        parser.addOption(boxOptions.back());
    }
    parser.addOption(atOpt);
    parser.addOption(xyOpt);
    parser.addOption(csvOpt);
    parser.addOption(checkOpt);
    parser.addOption(saveOpt);
    for (const auto* o : {&allowableOpt, &yieldOpt, &factorOpt, &deflectionOpt, &ratioOpt, &materialOpt, &listOpt})
        parser.addOption(*o);
    parser.addOption(reportOpt);
    parser.addOption(addLoadOpt);
    for (const auto* o : {&largeOpt, &innerInPlaneOpt, &modesOpt, &densityOpt, &addedMassOpt}) parser.addOption(*o);
    for (const QCommandLineOption& o : supportOptions) parser.addOption(o);
    parser.addOption(shearOpt);
    AddManyPlateOptions(parser);

    if (!parser.parse(arguments)) return Immediately(Usage(parser.errorText()));
    if (parser.isSet(help)) {
        CliResult result;
        result.exitCode = kSolved;
        result.out = parser.helpText().toStdString();
        return Immediately(result);
    }
    if (parser.isSet(version)) return Immediately(CliResult{kSolved, std::string("orbex-cli ") + kVersion + '\n', {}});
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) return Immediately(Usage("unexpected argument '" + files[1] + "'"));
    for (const auto* o : {&plateOpt, &innerOpt, &outerOpt, &loadOpt, &unitsOpt, &saveOpt, &reportOpt, &allowableOpt,
                          &yieldOpt, &factorOpt, &deflectionOpt, &ratioOpt, &materialOpt, &largeOpt, &innerInPlaneOpt,
                          &modesOpt, &densityOpt, &addedMassOpt})
        if (parser.values(*o).size() > 1)
            return Immediately(Usage("--" + o->names().constFirst() + " given more than once"));
    for (const auto* options : {&boxOptions, &supportOptions})
        for (const QCommandLineOption& o : *options)
            if (parser.values(o).size() > 1)
                return Immediately(Usage("--" + o.names().constFirst() + " given more than once"));

    // The materials are read only when asked for, so that a broken user file troubles no other run.
    if (parser.isSet(listOpt)) {
        const auto listUnits = UnitsFromWord(parser.value(unitsOpt).toStdString());
        if (parser.isSet(unitsOpt) && !listUnits)
            return Immediately(Usage("--units must be one of " + Words(UnitWords())));
        return Immediately(ListMaterials(LoadMaterials(materialsFile), parser.isSet(csvOpt),
                                         listUnits.value_or(UnitSystem::InchPound)));
    }

    Request request;
    if (const auto error = ReadManyPlateOptions(parser, !files.isEmpty(), request)) return Immediately(Usage(*error));
    PlateState& s = request.selection;
    const auto plate = PlateFromWord(parser.value(plateOpt).toStdString());
    const auto inner = EdgeFromWord(parser.value(innerOpt).toStdString());
    const auto outer = EdgeFromWord(parser.value(outerOpt).toStdString());
    const auto load = LoadFromWord(parser.value(loadOpt).toStdString());
    if (!plate) return Immediately(Usage("--plate must be one of " + Words(PlateWords())));
    if (!inner) return Immediately(Usage("--inner must be one of " + Words(EdgeWords())));
    if (!outer) return Immediately(Usage("--outer must be one of " + Words(EdgeWords())));
    if (!load) return Immediately(Usage("--load must be one of " + Words(LoadWords())));
    request.unitsGiven = parser.isSet(unitsOpt);
    const auto units = UnitsFromWord(parser.value(unitsOpt).toStdString());
    if (parser.isSet(unitsOpt) && !units) return Immediately(Usage("--units must be one of " + Words(UnitWords())));
    s.PlateType = *plate;
    s.InnerEdge = *inner;
    s.OuterEdge = *outer;
    s.LoadType = *load;
    if (!files.isEmpty()) {
        const PlateRead read = ReadPlateFile(files[0]);
        if (!read.plate) return Immediately(FileFailed(kRejected, read.error));
        // The file's fields, except where an option says otherwise.
        const PlateFile& file = *read.plate;
        if (!parser.isSet(plateOpt)) s.PlateType = file.plate;
        if (!parser.isSet(innerOpt)) s.InnerEdge = file.inner;
        if (!parser.isSet(outerOpt)) s.OuterEdge = file.outer;
        if (!parser.isSet(loadOpt)) s.LoadType = file.load;
        request.units = parser.isSet(unitsOpt) ? *units : file.units;
        request.texts = ConvertTexts(file.boxes, file.load, file.units, request.units);
        request.fileKeys = file.kept;
        s.design = ConvertDesign(file.design, file.units, request.units);
        request.material = file.material;
        s.largeDeflection = file.largeDeflection;
        request.modes = file.modes;
        request.addedMass = Convert(file.addedMass, Dimension::AddedMass, file.units, request.units);
    } else {
        request.units = parser.isSet(unitsOpt) ? *units : UnitSystem::InchPound;
        request.texts = StartTexts(request.units);
    }
    // Over a plate file's, before the selection is judged: a foundation allows more pairs of edges.
    for (std::size_t i = 0; i < kSupportWords.size(); ++i)
        if (const QString text = parser.value(supportOptions[i]); parser.isSet(supportOptions[i]))
            request.texts.*kSupportWords[i].text = text == QLatin1String("off") ? std::string() : text.toStdString();
    request.shearDeformation = parser.isSet(shearOpt);

    for (const QString& text : parser.values(atOpt)) {
        bool ok = false;
        const double r = text.toDouble(&ok);
        if (!ok || !std::isfinite(r))
            return Immediately(
                Usage("--at needs a radius in " + LengthInWords(request.units) + ", not '" + text + "'"));
        request.radii.push_back(r);
    }
    request.check = parser.isSet(checkOpt);
    for (const QString& text : parser.values(xyOpt)) {
        const std::optional<PlatePoint> point = ReadPlatePoint(text);
        if (!point)
            return Immediately(
                Usage("--xy needs a point X,Y in " + LengthInWords(request.units) + ", not '" + text + "'"));
        request.points.push_back(*point);
    }
    // After a plate file's own further loads, in the order given: whether one is the eccentric pressure
    // decides what --at, --check and --xy may ask.
    for (const QString& text : parser.values(addLoadOpt)) {
        QString error;
        const auto load = ParseAddLoad(text, static_cast<int>(request.texts.furtherLoads.size()) + 2, &error);
        if (!load) return Immediately(Usage("--add-load: " + error));
        request.texts.furtherLoads.push_back(*load);
    }
    // A batch line may change the selection: each line is checked when it is read.
    if (const auto fault = RequestFault(request); fault && request.batchPath.isEmpty())
        return Immediately(Usage(*fault));

    for (std::size_t i = 0; i < kBoxes.size(); ++i)
        if (parser.isSet(boxOptions[i])) request.texts.*kBoxes[i].text = parser.value(boxOptions[i]).toStdString();
    if (const auto fault = SweepFault(request)) return Immediately(Usage(*fault));

    DesignOptions design;
    const auto given = [&parser](const QCommandLineOption& o) {
        return parser.isSet(o) ? std::optional<QString>(parser.value(o)) : std::nullopt;
    };
    design.allowable = given(allowableOpt);
    design.yield = given(yieldOpt);
    design.safetyFactor = given(factorOpt);
    design.deflectionLimit = given(deflectionOpt);
    design.deflectionRatio = given(ratioOpt);
    design.material = given(materialOpt);
    for (std::size_t i = 0; i < kBoxes.size(); ++i) {
        if (std::string(kBoxes[i].name) == "E") design.E = parser.isSet(boxOptions[i]);
        if (std::string(kBoxes[i].name) == "nu") design.nu = parser.isSet(boxOptions[i]);
    }
    request.materialsFile = materialsFile;
    request.givenE = design.E;
    request.givenNu = design.nu;
    if (const QString problem = ApplyDesignOptions(request, design); !problem.isEmpty())
        return Immediately(Usage(problem));
    const LargeAndModesOptions largeAndModes{given(largeOpt), given(innerInPlaneOpt), given(modesOpt),
                                             given(densityOpt), given(addedMassOpt)};
    if (const QString problem = ApplyLargeAndModesOptions(request, largeAndModes); !problem.isEmpty())
        return Immediately(Usage(problem));
    if (const auto fault = RequestFault(request); fault && request.batchPath.isEmpty())
        return Immediately(Usage(*fault));
    request.csv = parser.isSet(csvOpt);
    request.savePath = parser.value(saveOpt);
    if (parser.isSet(saveOpt) && request.savePath.isEmpty()) return Immediately(Usage("--save needs a file name"));
    request.reportPath = parser.value(reportOpt);
    if (parser.isSet(reportOpt) && request.reportPath.isEmpty())
        return Immediately(Usage("--report needs a file name"));
    if (!request.reportPath.isEmpty() && !ReportAvailable())
        return Immediately(Usage("--report: this orbex-cli was built without the windows, which draw the report"));
    if (!files.isEmpty()) request.plateFile = files[0];
    return Parsed{std::move(request), CliResult{}};
}

CliResult RunCli(const QStringList& arguments, const QString& materialsFile) {
    return RunCli(ParseArguments(arguments, materialsFile));
}

CliResult RunCli(const Parsed& parsed) {
    if (!parsed.request) return parsed.immediate;
    if (IsManyPlates(*parsed.request)) {
        CliResult result;
        const ManyOutput collect{[&result](std::string_view text) -> std::optional<std::string> {
                                     result.out += text;
                                     return std::nullopt;
                                 },
                                 [&result](std::string_view text) { result.err += text; }, false};
        result.exitCode = RunMany(*parsed.request, collect);
        return result;
    }
    const Solved solved = Solve(*parsed.request);
    if (!solved.solution) return solved.immediate;
    const Solution& solution = *solved.solution;

    if (!parsed.request->reportPath.isEmpty() && solution.accepted())
        if (const auto error = WriteReport(solution, parsed.request->reportPath, parsed.request->plateFile,
                                           parsed.request->materialsFile))
            return FileFailed(kUnwritable, *error);

    CliResult result;
    result.exitCode = solution.accepted() ? kSolved : kRejected;
    // Messages go to stderr too when the plate was rejected or the table leaves them no room.
    if (!solution.accepted() || solution.csv)
        for (const MessageLog::Entry& e : solution.log.entries)
            result.err += std::string(LevelName(e.level)) + ": " + e.text + '\n';
    result.out = solution.csv ? CsvOutput(solution) : JsonOutput(solution);
    return result;
}

bool WriteAll(std::FILE* stream, const std::string& text) {
    if (!stream) {
        errno = EBADF;
        return false;
    }
    errno = 0;
    const bool whole = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
    const bool flushed = std::fflush(stream) == 0;
    return whole && flushed && !std::ferror(stream);
}

int WriteResult(const CliResult& result, Streams streams) {
    // Nothing to print is no failure, even on a stream that is closed or full.
    std::string why;
    const auto write = [&why](std::FILE* stream, const std::string& text) {
        if (text.empty() || WriteAll(stream, text)) return true;
        const int error = errno;
        if (why.empty())
            why = std::string("orbex-cli: cannot write the output: ") +
                  (error != 0 ? std::strerror(error) : "short write") + '\n';
        return false;
    };
    const bool outWritten = write(streams.out, result.out);
    const bool errWritten = write(streams.err, result.err);
    if (outWritten && errWritten) return result.exitCode;
    if (streams.err) WriteAll(streams.err, why);
    return kUnwritable;
}

}  // namespace orbex::cli
