/*
 * Turns the arguments into a request, or into a result to print at once, then runs the request and
 * writes what came of it. Parsing goes in layers: a plate file's values replace the defaults, and
 * each option given goes over them, so the readers must run in the order ParseArguments calls
 * them. The first fault ends the parsing and becomes the result. A request then goes to RunMany
 * when it describes many plates and otherwise to Solve, whose solution is printed as CSV or JSON.
 * Nothing reaches a stream before WriteResult, which also settles the exit status.
 */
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

#include "cli/cli_options.h"
#include "cli/many_plates.h"
#include "engine/exact/eccentric_mesh.h"
#include "engine/large/von_karman.h"
#include "engine/classical/load_kinds.h"
#include "engine/modes/plate_modes.h"
#include "engine/number_format.h"
#include "engine/classical/plate_functions.h"
#include "engine/classical/quantities.h"
#include "io/plate_file.h"
#include "model/plate_words.h"
#include "model/unit_switch.h"
#include "model/vibration.h"
#include "orbex_version.h"

namespace orbex::cli {

namespace {

// Leaving the request empty is the signal: RunCli then returns the result given here untouched.
Parsed Immediately(CliResult result) { return Parsed{std::nullopt, std::move(result)}; }

// --list-materials: the table with the user's file, as JSON or CSV; a user file that cannot be read is
// a warning, and the built-in materials are listed all the same.
CliResult ListMaterials(const MaterialTable& table, bool csv, UnitSystem units) {
    // The table's figures are taken as inch-pound and converted on the way out, so the same table
    // serves both unit systems.
    const auto in = [units](double v, Dimension d) { return Convert(v, d, UnitSystem::InchPound, units); };
    CliResult result;
    result.exitCode = kSolved;
    // Set before the formats part, so that CSV carries the warning too; the exit code stays
    // kSolved.
    if (!table.userFileError.isEmpty()) result.err = "warning: " + table.userFileError.toStdString() + '\n';
    if (csv) {
        result.out = MaterialsCsv(table, units);
        return result;
    }
    json::Array materials;
    // An alpha that is not above 0 is written as an empty value, not as a figure of 0 that could
    // be taken for a real coefficient.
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
    // Repeated inside the JSON, for a reader that takes stdout alone.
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
    // "5" gives one part and "1,2,3" three, and both are refused; "1," gives two, but its empty
    // second part fails as a number below.
    if (parts.size() != 2) return std::nullopt;
    bool okX = false, okY = false;
    const PlatePoint point{parts[0].toDouble(&okX), parts[1].toDouble(&okY)};
    if (!okX || !okY || !std::isfinite(point.X) || !std::isfinite(point.Y)) return std::nullopt;
    return point;
}

}  // namespace

namespace {

// Keeps an option that is absent apart from one given with an empty text, which parser.value alone
// does not.
std::optional<QString> Given(const QCommandLineParser& parser, const char* name) {
    return parser.isSet(name) ? std::optional<QString>(parser.value(name)) : std::nullopt;
}

// An option that takes one value given more than once: the boxes after the others, the supports last. --batch and
// --jobs are judged with the other rules of many plates, after --list-materials.
std::optional<QString> GivenTwice(const QCommandLineParser& parser) {
    // A list of several groups means every option outside them, a list of one means that group
    // itself. A box option given twice is thus passed over in the first round and reported in the
    // second, after any repeated option of the other groups. Many is in the first list only, so
    // its options are never reported here.
    for (const auto& pass :
         {std::initializer_list<OptionGroup>{OptionGroup::Box, OptionGroup::Support, OptionGroup::Many},
          {OptionGroup::Box},
          {OptionGroup::Support}}) {
        const bool others = pass.size() > 1;
        for (const CliOption& o : Options()) {
            const bool in = std::find(pass.begin(), pass.end(), o.group) != pass.end();
            if (o.once && in != others && parser.values(o.name).size() > 1)
                return QStringLiteral("--%1 given more than once").arg(QLatin1String(o.name));
        }
    }
    return std::nullopt;
}

// The selection, and the plate file's fields where no option says otherwise; a file that cannot be read is the
// result to print instead.
std::optional<CliResult> ReadPlate(const QCommandLineParser& parser, const QStringList& files, Request& request) {
    PlateState& s = request.selection;
    // These words are judged before the file is read, so a mistyped --plate is reported ahead of
    // an unreadable file. An option not given yields its default, which has to pass the same
    // checks.
    const auto plate = PlateFromWord(parser.value("plate").toStdString());
    const auto inner = EdgeFromWord(parser.value("inner").toStdString());
    const auto outer = EdgeFromWord(parser.value("outer").toStdString());
    const auto load = LoadFromWord(parser.value("load").toStdString());
    if (!plate) return Usage("--plate must be one of " + Words(PlateWords()));
    if (!inner) return Usage("--inner must be one of " + Words(EdgeWords()));
    if (!outer) return Usage("--outer must be one of " + Words(EdgeWords()));
    if (!load) return Usage("--load must be one of " + Words(LoadWords()));
    request.unitsGiven = parser.isSet("units");
    const auto units = UnitsFromWord(parser.value("units").toStdString());
    // Unlike the four words above, units may be missing when the option is not set; below, *units
    // is read only behind the same isSet test.
    if (parser.isSet("units") && !units) return Usage("--units must be one of " + Words(UnitWords()));
    s.PlateType = *plate;
    s.InnerEdge = *inner;
    s.OuterEdge = *outer;
    s.LoadType = *load;
    if (files.isEmpty()) {
        request.units = parser.isSet("units") ? *units : UnitSystem::InchPound;
        // With no file to start from, these texts are what the box and support options later write
        // over.
        request.texts = StartTexts(request.units);
        return std::nullopt;
    }
    const PlateRead read = ReadPlateFile(files[0]);
    // An unreadable file ends with kRejected, not with the kUsage of a mistyped option.
    if (!read.plate) return FileFailed(kRejected, read.error);
    const PlateFile& file = *read.plate;
    // isSet decides, not the value: a default word must not displace what the file says. With only
    // --load given, the plate and both edges stay the file's.
    if (!parser.isSet("plate")) s.PlateType = file.plate;
    if (!parser.isSet("inner")) s.InnerEdge = file.inner;
    if (!parser.isSet("outer")) s.OuterEdge = file.outer;
    if (!parser.isSet("load")) s.LoadType = file.load;
    request.units = parser.isSet("units") ? *units : file.units;
    // The load passed is the file's own, not s.LoadType, which --load may have changed: the texts
    // being converted were written for the file's load.
    request.texts = ConvertTexts(file.boxes, file.load, file.units, request.units);
    request.fileKeys = file.kept;
    // The file's design, material, large deflection and modes have to be in place before
    // ReadBoxesAndDesign, which puts the options over them.
    s.design = ConvertDesign(file.design, file.units, request.units);
    request.material = file.material;
    s.largeDeflection = file.largeDeflection;
    request.modes = file.modes;
    request.addedMass = Convert(file.addedMass, Dimension::AddedMass, file.units, request.units);
    return std::nullopt;
}

// The supports, the read-outs and the further loads, which decide what the plate may be asked.
std::optional<QString> ReadSupportsAndReadOuts(const QCommandLineParser& parser, Request& request) {
    // Over a plate file's, before the selection is judged: a foundation allows more pairs of edges.
    for (const CliOption& o : Options())
        if (o.group == OptionGroup::Support && parser.isSet(o.name)) {
            const QString text = parser.value(o.name);
            // An empty text is a support that is not there, so "off" removes one that the plate
            // file brought.
            request.texts.*o.box = text == QLatin1String("off") ? std::string() : text.toStdString();
        }
    request.shearDeformation = parser.isSet("shear-deformation");
    for (const QString& text : parser.values("at")) {
        bool ok = false;
        const double r = text.toDouble(&ok);
        // Only the number is judged here. Whether the radius lies on the plate is left to Solve,
        // since a and b are known only after Calculate.
        if (!ok || !std::isfinite(r))
            return "--at needs a radius in " + LengthInWords(request.units) + ", not '" + text + "'";
        request.radii.push_back(r);
    }
    request.check = parser.isSet("check");
    for (const QString& text : parser.values("xy")) {
        const std::optional<PlatePoint> point = ReadPlatePoint(text);
        if (!point) return "--xy needs a point X,Y in " + LengthInWords(request.units) + ", not '" + text + "'";
        request.points.push_back(*point);
    }
    // After a plate file's own further loads, in the order given: whether one is the eccentric pressure
    // decides what --at, --check and --xy may ask.
    for (const QString& text : parser.values("add-load")) {
        QString error;
        // The main load is number 1, hence the 2: with one further load from the file, the first
        // --add-load is number 3. The size is read anew for each, so the numbers run on.
        const auto load = ParseAddLoad(text, static_cast<int>(request.texts.furtherLoads.size()) + 2, &error);
        if (!load) return "--add-load: " + error;
        request.texts.furtherLoads.push_back(*load);
    }
    // A batch line may change the selection: each line is checked when it is read.
    if (const auto fault = RequestFault(request); fault && request.batchPath.isEmpty()) return fault;
    return std::nullopt;
}

// The boxes, then the design, large deflection and the modes over them.
std::optional<QString> ReadBoxesAndDesign(const QCommandLineParser& parser, Request& request) {
    // Stored as typed, over the start texts or the file's; no number is read from them at this
    // point.
    for (const CliOption& o : Options())
        if (o.group == OptionGroup::Box && parser.isSet(o.name))
            request.texts.*o.box = parser.value(o.name).toStdString();
    if (const auto fault = SweepFault(request)) return fault;
    DesignOptions design;
    LargeAndModesOptions largeAndModes;
    for (const CliOption& o : Options()) {
        // Each option's table entry points at the field it fills, if it has one. An option that
        // was not given leaves nullopt there, so the file's value can stand.
        if (o.design) design.*o.design = Given(parser, o.name);
        if (o.large) largeAndModes.*o.large = Given(parser, o.name);
    }
    // Has to be known before ApplyDesignOptions, or a material's E and nu would replace the ones
    // typed.
    design.E = request.givenE = parser.isSet("E");
    design.nu = request.givenNu = parser.isSet("nu");
    if (const QString problem = ApplyDesignOptions(request, design); !problem.isEmpty()) return problem;
    if (const QString problem = ApplyLargeAndModesOptions(request, largeAndModes); !problem.isEmpty()) return problem;
    // Asked a second time because the options just applied can change the request that passed in
    // ReadSupportsAndReadOuts.
    if (const auto fault = RequestFault(request); fault && request.batchPath.isEmpty()) return fault;
    return std::nullopt;
}

// An empty path stands for "not asked for" in the rest of the program, so an empty name given to
// --save or --report is refused here instead of being silently ignored.
std::optional<QString> ReadOutput(const QCommandLineParser& parser, Request& request) {
    request.csv = parser.isSet("csv");
    request.savePath = parser.value("save");
    if (parser.isSet("save") && request.savePath.isEmpty()) return QStringLiteral("--save needs a file name");
    request.reportPath = parser.value("report");
    if (parser.isSet("report") && request.reportPath.isEmpty()) return QStringLiteral("--report needs a file name");
    if (!request.reportPath.isEmpty() && !ReportAvailable())
        return QStringLiteral("--report: this orbex-cli was built without the windows, which draw the report");
    return std::nullopt;
}

}  // namespace

Parsed ParseArguments(const QStringList& arguments, const QString& materialsFile) {
    QCommandLineParser parser;
    AddOptions(parser);
    // parse() only reports a bad option, where process() would print and end the program itself.
    // An unknown option therefore wins even over --help.
    if (!parser.parse(arguments)) return Immediately(Usage(parser.errorText()));
    if (parser.isSet("help")) return Immediately(CliResult{kSolved, parser.helpText().toStdString(), {}});
    if (parser.isSet("version"))
        return Immediately(CliResult{kSolved, std::string("orbex-cli ") + kVersion + '\n', {}});
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) return Immediately(Usage("unexpected argument '" + files[1] + "'"));
    if (const auto twice = GivenTwice(parser)) return Immediately(Usage(*twice));

    // The materials are read only when asked for, so that a broken user file troubles no other run.
    if (parser.isSet("list-materials")) {
        // This branch returns before ReadPlate, so it has to judge --units itself; with none given
        // the list is in inch-pound.
        const auto listUnits = UnitsFromWord(parser.value("units").toStdString());
        if (parser.isSet("units") && !listUnits)
            return Immediately(Usage("--units must be one of " + Words(UnitWords())));
        return Immediately(ListMaterials(LoadMaterials(materialsFile), parser.isSet("csv"),
                                         listUnits.value_or(UnitSystem::InchPound)));
    }

    Request request;
    request.materialsFile = materialsFile;
    // Comes first because the later readers judge the sweeps and let a fault pass when there is a
    // batchPath.
    if (const auto error = ReadManyPlateOptions(parser, !files.isEmpty(), request)) return Immediately(Usage(*error));
    // Kept out of the loop below because it returns a whole result: its failures do not all have
    // the usage exit code.
    if (auto failed = ReadPlate(parser, files, request)) return Immediately(std::move(*failed));
    for (const auto read : {ReadSupportsAndReadOuts, ReadBoxesAndDesign, ReadOutput})
        if (const auto error = read(parser, request)) return Immediately(Usage(*error));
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
        // Both callbacks append to the local result, so a whole batch is held in memory until
        // RunMany returns.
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

    // Written before the output is built: if the report fails, its error is returned in place of
    // the results, with kUnwritable. A rejected plate gets no report.
    if (!parsed.request->reportPath.isEmpty() && solution.accepted())
        if (const auto error = WriteReport(solution, parsed.request->reportPath, parsed.request->plateFile,
                                           parsed.request->materialsFile))
            return FileFailed(kUnwritable, *error);

    CliResult result;
    // A rejected plate still gets its JSON or CSV below; only the exit code and the messages on
    // stderr set it apart.
    result.exitCode = solution.accepted() ? kSolved : kRejected;
    // Messages go to stderr too when the plate was rejected or the table leaves them no room.
    if (!solution.accepted() || solution.csv)
        for (const MessageLog::Entry& e : solution.log.entries)
            result.err += std::string(LevelName(e.level)) + ": " + e.text + '\n';
    result.out = solution.csv ? CsvOutput(solution) : JsonOutput(solution);
    return result;
}

bool WriteAll(std::FILE* stream, const std::string& text) {
    // fwrite must not be handed a null stream; EBADF gives WriteResult a reason to print.
    if (!stream) {
        errno = EBADF;
        return false;
    }
    // Cleared so that an error left by an earlier call is not reported as this one's.
    errno = 0;
    const bool whole = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
    // A buffered fwrite can take all the text and the failure show only here, as on a full disk.
    // The flush runs even after a short write, since its result is stored before the two are
    // combined.
    const bool flushed = std::fflush(stream) == 0;
    return whole && flushed && !std::ferror(stream);
}

int WriteResult(const CliResult& result, Streams streams) {
    // Nothing to print is no failure, even on a stream that is closed or full.
    std::string why;
    const auto write = [&why](std::FILE* stream, const std::string& text) {
        if (text.empty() || WriteAll(stream, text)) return true;
        // Read at once, before building the message can change it; 0 means the stream gave no
        // reason, and "short write" is printed. Only the first failure's reason is kept.
        const int error = errno;
        if (why.empty())
            why = std::string("orbex-cli: cannot write the output: ") +
                  (error != 0 ? std::strerror(error) : "short write") + '\n';
        return false;
    };
    // Both streams are tried before either is judged, so that the messages still reach stderr when
    // stdout is full.
    const bool outWritten = write(streams.out, result.out);
    const bool errWritten = write(streams.err, result.err);
    if (outWritten && errWritten) return result.exitCode;
    if (streams.err) WriteAll(streams.err, why);
    return kUnwritable;
}

}  // namespace orbex::cli
