#include "cli/cli_run.h"

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "engine/distributions.h"
#include "engine/eccentric_mesh.h"
#include "engine/plate_functions.h"
#include "ui/input/model/input_model.h"

namespace orbex::cli {

namespace {

struct Word {
    const char* word;
    std::int16_t code;
};
constexpr std::array kPlateWords{Word{"annular", ANNULAR}, Word{"solid", SOLID}};
constexpr std::array kEdgeWords{Word{"simple", SIMPLE}, Word{"fixed", FIXED}, Word{"guided", GUIDED},
                                Word{"free", FREE}};
constexpr std::array kLoadWords{
    Word{"lineload", LINELOAD},       Word{"uniform", UNIFORM},       Word{"linear", LINEAR},
    Word{"parabolic", PARABOLIC},     Word{"linemoment", LINEMOMENT}, Word{"slope", SLOPE},
    Word{"deformation", DEFORMATION}, Word{"central", CENTRAL},       Word{"eccentric", ECCENTRIC}};

template <std::size_t N>
std::optional<std::int16_t> CodeOf(const std::array<Word, N>& words, const QString& text) {
    for (const Word& w : words)
        if (text == QLatin1String(w.word)) return w.code;
    return std::nullopt;
}
template <std::size_t N>
QString WordOf(const std::array<Word, N>& words, std::int16_t code) {
    for (const Word& w : words)
        if (w.code == code) return QString::fromLatin1(w.word);
    return QString();
}
template <std::size_t N>
QString WordList(const std::array<Word, N>& words) {
    QStringList list;
    for (const Word& w : words) list << QString::fromLatin1(w.word);
    return list.join(QLatin1Char('|'));
}

// JSON has no infinity; a value that was read as one (only in a rejected plate) prints as null.
QJsonValue Number(double v) { return std::isfinite(v) ? QJsonValue(v) : QJsonValue(); }

std::string CsvNumber(double v) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}

const char* LevelName(MessageLevel level) {
    switch (level) {
        case MessageLevel::Error: return "error";
        case MessageLevel::Warning: return "warning";
        case MessageLevel::Plain: break;
    }
    return "plain";
}

// The load value of the selected load type under its own name.
std::pair<const char*, float> LoadValue(const PlateState& s) {
    switch (s.LoadType) {
        case LINELOAD: return {"w", s.w};
        case LINEMOMENT: return {"Mo", s.Mo};
        case SLOPE: return {"thetao", s.thetao};
        case DEFORMATION: return {"yo", s.yo};
        default: return {"q", s.q};
    }
}

QJsonObject PlateJson(const PlateState& s) {
    QJsonObject plate;
    plate["type"] = WordOf(kPlateWords, s.PlateType);
    plate["inner"] = WordOf(kEdgeWords, s.InnerEdge);
    plate["outer"] = WordOf(kEdgeWords, s.OuterEdge);
    plate["load"] = WordOf(kLoadWords, s.LoadType);
    plate["case"] = QString(QChar::fromLatin1(CurrentCase(s)));
    plate["a"] = Number(s.a);
    plate["b"] = Number(s.b);
    plate["t"] = Number(s.t);
    plate["E"] = Number(s.E);
    plate["nu"] = Number(s.nu);
    plate["ro"] = Number(s.ro);
    const auto [name, value] = LoadValue(s);
    plate[name] = Number(value);
    if (s.LoadType == ECCENTRIC) plate["p"] = Number(s.p);  // read for every solid plate, used by this load only
    plate["D"] = Number(D(s));
    return plate;
}

QJsonObject TextsJson(const InputTexts& t) {
    QJsonObject texts;
    texts["txtOD"] = QString::fromStdString(t.txtOD);
    texts["txtID"] = QString::fromStdString(t.txtID);
    texts["txtThick"] = QString::fromStdString(t.txtThick);
    texts["txtE"] = QString::fromStdString(t.txtE);
    texts["txtv"] = QString::fromStdString(t.txtv);
    texts["txtro"] = QString::fromStdString(t.txtro);
    texts["txtLoad"] = QString::fromStdString(t.txtLoad);
    texts["txtpVal"] = QString::fromStdString(t.txtpVal);
    return texts;
}

QJsonObject PointJson(const ResultPoint& p) {
    return {{"r", Number(p.r)},   {"y", Number(p.y)},   {"theta", Number(p.theta)},
            {"Mr", Number(p.Mr)}, {"Mt", Number(p.Mt)}, {"Q", Number(p.Q)}};
}

QJsonObject RangeJson(const Range& r) {
    return {{"max", Number(r.Max)}, {"min", Number(r.Min)}, {"scale", Number(r.GraphScale)}};
}

QJsonObject MeshPointJson(const MeshPoint& m) {
    return {{"Xn", Number(m.Xn)},     {"Yn", Number(m.Yn)}, {"R", Number(m.R)},  {"Phi", Number(m.Phi)},
            {"Defl", Number(m.Defl)}, {"Mr", Number(m.Mr)}, {"Mt", Number(m.Mt)}};
}

CliResult Usage(const QString& text) {
    CliResult result;
    result.exitCode = kUsage;
    result.err = "orbex-cli: " + text.toStdString() + "\nTry 'orbex-cli --help' for more information.\n";
    return result;
}

struct Box {
    const char* name;
    const char* description;
    std::string InputTexts::*text;
};
constexpr std::array kBoxes{
    Box{"a", "outer radius a, in (box txtOD)", &InputTexts::txtOD},
    Box{"b", "inner radius b, in (box txtID; annular plates)", &InputTexts::txtID},
    Box{"t", "thickness, in (box txtThick)", &InputTexts::txtThick},
    Box{"E", "Young's modulus, psi (box txtE; default 30.0e+06)", &InputTexts::txtE},
    Box{"nu", "Poisson's ratio (box txtv; default 0.3)", &InputTexts::txtv},
    Box{"ro", "load radius, in (box txtro)", &InputTexts::txtro},
    Box{"value", "load value w, q, Mo, thetao or yo of the load type (box txtLoad)", &InputTexts::txtLoad},
    Box{"p", "eccentricity of the eccentric pressure, in (box txtpVal)", &InputTexts::txtpVal},
};

}  // namespace

CliResult RunCli(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Solves one circular plate as the Calculate button of the input window does and prints the results as "
        "JSON (or CSV). Box texts are read exactly as the window reads what is typed into its boxes.\n"
        "Every option takes one dash or two: -a 10, --a 10 and --nu=0.3 are all accepted.");
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({"h", "help"}, "Show this help.");
    const QCommandLineOption plateOpt("plate", "Plate type: " + WordList(kPlateWords) + " (default annular).", "type",
                                      "annular");
    const QCommandLineOption innerOpt("inner", "Inner edge: " + WordList(kEdgeWords) + " (default free).", "edge",
                                      "free");
    const QCommandLineOption outerOpt("outer", "Outer edge: " + WordList(kEdgeWords) + " (default simple).", "edge",
                                      "simple");
    const QCommandLineOption loadOpt("load", "Load type: " + WordList(kLoadWords) + " (default lineload).", "type",
                                     "lineload");
    const QCommandLineOption atOpt("at",
                                   "Read-out at radius R, b <= R <= a, R > 0 (repeatable; not for the eccentric "
                                   "pressure).",
                                   "R");
    const QCommandLineOption csvOpt("csv",
                                    "Print the 100-sample table (or the 137-point mesh) as CSV instead of JSON.");
    parser.addOption(help);
    for (const auto* o : {&plateOpt, &innerOpt, &outerOpt, &loadOpt}) parser.addOption(*o);
    std::vector<QCommandLineOption> boxOptions;
    for (const Box& box : kBoxes) {
        boxOptions.emplace_back(QString::fromLatin1(box.name), QString::fromUtf8(box.description), "text");
        parser.addOption(boxOptions.back());
    }
    parser.addOption(atOpt);
    parser.addOption(csvOpt);

    if (!parser.parse(arguments)) return Usage(parser.errorText());
    if (parser.isSet(help)) {
        CliResult result;
        result.exitCode = kSolved;
        result.out = parser.helpText().toStdString();
        return result;
    }
    if (!parser.positionalArguments().isEmpty())
        return Usage("unexpected argument '" + parser.positionalArguments().constFirst() + "'");
    for (const auto* o : {&plateOpt, &innerOpt, &outerOpt, &loadOpt})
        if (parser.values(*o).size() > 1) return Usage("--" + o->names().constFirst() + " given more than once");
    for (const QCommandLineOption& o : boxOptions)
        if (parser.values(o).size() > 1) return Usage("--" + o.names().constFirst() + " given more than once");

    PlateState s{};
    FillCaseTable(s);
    const auto plate = CodeOf(kPlateWords, parser.value(plateOpt));
    const auto inner = CodeOf(kEdgeWords, parser.value(innerOpt));
    const auto outer = CodeOf(kEdgeWords, parser.value(outerOpt));
    const auto load = CodeOf(kLoadWords, parser.value(loadOpt));
    if (!plate) return Usage("--plate must be one of " + WordList(kPlateWords));
    if (!inner) return Usage("--inner must be one of " + WordList(kEdgeWords));
    if (!outer) return Usage("--outer must be one of " + WordList(kEdgeWords));
    if (!load) return Usage("--load must be one of " + WordList(kLoadWords));
    s.PlateType = *plate;
    s.InnerEdge = *inner;
    s.OuterEdge = *outer;
    s.LoadType = *load;
    std::string why;
    if (!SelectionReachable(s, &why))
        return Usage("the input window offers no such combination: " + QString::fromStdString(why));

    std::vector<double> radii;
    for (const QString& text : parser.values(atOpt)) {
        bool ok = false;
        const double r = text.toDouble(&ok);
        if (!ok || !std::isfinite(r)) return Usage("--at needs a radius in inches, not '" + text + "'");
        radii.push_back(r);
    }
    if (!radii.empty() && s.LoadType == ECCENTRIC)
        return Usage("--at reads the radial distributions, which the eccentric pressure does not have");

    InputTexts texts;
    for (std::size_t i = 0; i < kBoxes.size(); ++i)
        if (parser.isSet(boxOptions[i])) texts.*kBoxes[i].text = parser.value(boxOptions[i]).toStdString();

    MessageLog log;
    const CalcOutcome outcome = Calculate(s, texts, log);
    const bool csv = parser.isSet(csvOpt);

    QJsonObject json;
    std::string table;
    if (outcome == CalcOutcome::OpenResults) {
        // Compared as the float the read-out evaluates, so that --at 0.7 is on a plate of a = 0.7.
        for (double r : radii)
            if (!(std::fabs(r) <= std::numeric_limits<float>::max() && static_cast<float>(r) > 0 &&
                  static_cast<float>(r) >= s.b && static_cast<float>(r) <= s.a))
                return Usage("--at " + QString::number(r) + " lies outside the plate: b = " + QString::number(s.b) +
                             " <= R <= a = " + QString::number(s.a) + ", R > 0");
        const SampleSet samples = SampleGrid(s);
        const Extremes extremes = ComputeExtremes(samples);
        if (ResultsDeflectionWarningDue(extremes, s.t)) log.Show(MessageLevel::Warning, kMaxDeflectionWarning);
        QJsonArray sampleArray;
        table = "r,y,theta,Mr,Mt,Q\n";
        for (const ResultPoint& p : samples) {
            sampleArray.append(PointJson(p));
            table += CsvNumber(p.r) + ',' + CsvNumber(p.y) + ',' + CsvNumber(p.theta) + ',' + CsvNumber(p.Mr) + ',' +
                     CsvNumber(p.Mt) + ',' + CsvNumber(p.Q) + '\n';
        }
        QJsonArray at;
        for (double r : radii) at.append(PointJson(EvaluateAtRadius(s, static_cast<float>(r))));
        json["samples"] = sampleArray;
        json["extremes"] = QJsonObject{{"y", RangeJson(extremes.y)},
                                       {"theta", RangeJson(extremes.theta)},
                                       {"Mr", RangeJson(extremes.Mr)},
                                       {"Mt", RangeJson(extremes.Mt)},
                                       {"Q", RangeJson(extremes.Q)}};
        json["at"] = at;
    } else if (outcome == CalcOutcome::OpenDisplay) {
        s.ViewScale = 10000;  // as the display window opens
        EccentricMesh mesh;
        BuildMesh(s, mesh, log);
        if (DisplayDeflectionWarningDue(s.DeflMax, s.t)) log.Show(MessageLevel::Warning, kMaxDeflectionWarning);
        QJsonArray points;
        table = "k,Xn,Yn,R,Phi,Defl,Mr,Mt\n";
        for (std::size_t k = 0; k < mesh.Mesh.size(); ++k) {
            const MeshPoint& m = mesh.Mesh[k];
            points.append(MeshPointJson(m));
            table += std::to_string(k) + ',' + CsvNumber(m.Xn) + ',' + CsvNumber(m.Yn) + ',' + CsvNumber(m.R) + ',' +
                     CsvNumber(m.Phi) + ',' + CsvNumber(m.Defl) + ',' + CsvNumber(m.Mr) + ',' + CsvNumber(m.Mt) + '\n';
        }
        QJsonObject meshJson{{"DeflMax", Number(s.DeflMax)},
                             {"yp", Number(mesh.Mesh[0].Defl)},
                             {"Mp", Number(mesh.Mp)},
                             {"points", points}};
        if (mesh.fixedEdge) meshJson["Mn"] = Number(mesh.Mn);
        json["mesh"] = meshJson;
    }

    const bool accepted = outcome != CalcOutcome::Rejected;
    CliResult result;
    result.exitCode = accepted ? kSolved : kRejected;
    QJsonArray messages;
    for (const MessageLog::Entry& e : log.entries) {
        messages.append(QJsonObject{{"level", LevelName(e.level)}, {"text", QString::fromStdString(e.text)}});
        if (!accepted || csv) result.err += std::string(LevelName(e.level)) + ": " + e.text + '\n';
    }
    if (csv) {
        result.out = accepted ? table : std::string();
        return result;
    }
    json["accepted"] = accepted;
    json["messages"] = messages;
    json["plate"] = PlateJson(s);
    json["texts"] = TextsJson(texts);
    if (accepted)
        json["edge"] = QJsonObject{{"yb", Number(s.yb)},
                                   {"thetab", Number(s.thetab)},
                                   {"Mrb", Number(s.Mrb)},
                                   {"Qb", Number(s.Qb)},
                                   {"rpo", Number(s.rpo)}};
    result.out = QJsonDocument(json).toJson(QJsonDocument::Indented).toStdString();
    return result;
}

}  // namespace orbex::cli
