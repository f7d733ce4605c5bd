// One libFuzzer target for every kind of text that reaches Orbex from outside. The first input byte
// picks the kind (modulo their number, so a seed's first byte 0, 1, ... keeps naming its kind when
// kinds are added at the end); the rest is that kind's input. A new kind is one more function and one
// more entry in kKinds.
#include <QByteArray>
#include <QJsonDocument>
#include <QString>
#include <QStringList>

#include <stdlib.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

#include "cli/batch.h"
#include "cli/cli_run.h"
#include "engine/classical/distributions.h"
#include "engine/exact/eccentric_mesh.h"
#include "engine/exact/exact_central.h"
#include "engine/number_format.h"
#include "io/materials.h"
#include "io/plate_file.h"
#include "model/input_model.h"
#include "model/input_selection.h"

// Qt's own bounds checks (Q_ASSERT in its inline views and containers) see what ASan cannot: a read past
// the end of a line that stays inside the buffer holding it. Built without them, the target misses that.
#if defined(QT_NO_DEBUG) || defined(NDEBUG)
#error "orbex_fuzz needs Qt's assertions and assert(): build it with the fuzz preset (CMAKE_BUILD_TYPE Debug)"
#endif

namespace orbex {
namespace {

using Bytes = std::span<const std::uint8_t>;

class DropMessages final : public MessageSink {
public:
    void Show(MessageLevel, const std::string&) override {}
};

// A broken promise of the code under test: a finding like a crash.
void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "orbex_fuzz: %s\n", what);
    std::abort();
}

bool Finite(const ResultPoint& p) {
    return std::isfinite(p.r) && std::isfinite(p.y) && std::isfinite(p.theta) && std::isfinite(p.Mr) &&
           std::isfinite(p.Mt) && std::isfinite(p.Q);
}

// What the results window shows of one read-out, in both of its formats.
void FormatReadout(const ResultPoint& p, const Extremes& scales) {
    FormatNumber(p.r, "#0.0#");
    FormatNumber(p.y, "0.0###");
    FormatNumber(p.theta, "#0.0##");
    FormatMagnitude(p.Mr);
    FormatMagnitude(p.Mt);
    FormatMagnitude(p.Q);
    FormatSignificant(p.r);
    FormatSignificant(p.y, scales.y.GraphScale);
    FormatSignificant(p.theta, scales.theta.GraphScale);
    FormatSignificant(p.Mr, scales.Mr.GraphScale);
    FormatSignificant(p.Mt, scales.Mt.GraphScale);
    FormatSignificant(p.Q, scales.Q.GraphScale);
}

void RequireFinite(const RadialSolution& solution, const char* what) {
    for (const ResultPoint& p : solution.samples) Require(Finite(p), what);
}

// The input window: option clicks, then the boxes, then Calculate and what the window it opens computes.
// Layout: [units and clicks] [n click bytes] [cursor byte] box texts in the order of InputTexts, '|' between;
// of the first byte, n = its low four bits and 0x10 types the boxes in SI units (the seeds before SI have
// it clear).
int FuzzCalculate(Bytes in) {
    PlateState s;
    InputSelection selection(s);
    selection.StartUp();
    std::size_t at = 0;
    const UnitSystem units = at < in.size() && in[at] & 0x10 ? UnitSystem::SI : UnitSystem::InchPound;
    selection.SetUnits(units);
    const std::size_t clicks = at < in.size() ? in[at++] % 16 : 0;
    for (std::size_t k = 0; k < clicks && at < in.size(); ++k) {
        const int click = in[at++] % (kOptionCount + 2);
        if (click == kOptionCount) {
            selection.ChooseAnnular();
        } else if (click == kOptionCount + 1) {
            selection.ChooseSolid();
        } else {
            // Only what a user can click: an enabled option in a panel that shows.
            const auto o = static_cast<Option>(click);
            const bool panelShown = GroupOf(o) != OptionGroup::Inner || selection.innerInputsVisible();
            if (selection.option(o).enabled && selection.option(o).visible && panelShown) selection.Select(o);
        }
    }
    const int cursor = at < in.size() ? in[at++] % 255 + 1 : 128;  // 1..255: the cursor never sits at r = b - 0

    InputTexts texts;
    std::string* const boxes[] = {&texts.txtOD,    &texts.txtID,     &texts.txtThick,  &texts.txtE,
                                  &texts.txtv,     &texts.txtro,     &texts.txtLoad,   &texts.txtpVal,
                                  &texts.txtAlpha, &texts.txtKInner, &texts.txtKOuter, &texts.txtFoundation};
    const std::string_view rest(reinterpret_cast<const char*>(in.data()) + at, in.size() - at);
    std::size_t start = 0;
    for (std::string* box : boxes) {
        if (start > rest.size()) break;
        const std::size_t bar = std::min(rest.find('|', start), rest.size());
        *box = std::string(rest.substr(start, bar - start));
        start = bar + 1;
    }

    DropMessages sink;
    const CalcResult calc = Calculate(s, texts, sink, units);
    if (calc.radial) {
        const RadialResults& r = *calc.radial;
        for (const ResultPoint& p : r.samples) Require(Finite(p), "an accepted plate has a sample that is not finite");
        for (const Range* q : {&r.extremes.y, &r.extremes.theta, &r.extremes.Mr, &r.extremes.Mt, &r.extremes.Q}) {
            FormatMagnitude(q->Max);
            FormatMagnitude(q->Min);
        }
        PlateState readout = s;
        const float radius = static_cast<float>(s.b + cursor / 255.0 * (static_cast<double>(s.a) - s.b));
        if (radius > 0) FormatReadout(EvaluateAtRadius(readout, radius), r.extremes);
        if (r.exact) {
            RequireFinite(*r.exact, "an accepted central pressure has an exact sample that is not finite");
            if (radius > 0) FormatReadout(ExactCentralSolution(s).At(radius), r.exact->extremes);
        }
    }
    if (calc.mesh) {
        const MeshResults& m = *calc.mesh;
        Require(std::isfinite(m.mesh.DeflMax),
                "an accepted eccentric plate has a largest deflection that is not finite");
        ModelOf(m.mesh, kOpeningViewScale);
        if (std::isfinite(static_cast<float>(m.fitScale))) ModelOf(m.mesh, static_cast<float>(m.fitScale));
        FormatNumber(m.mesh.DeflMax, "0.0###");
        FormatMeshMoment(m.mesh.Mp);
        FormatMeshMoment(m.mesh.Mn);
        for (const MeshPoint& p : m.mesh.Mesh) {
            FormatNumber(p.R, "#0.0#");
            FormatNumber(p.Phi, "#0.0#");
            FormatNumber(p.Defl, "#0.0###");
            FormatMeshMoment(p.Mr);
            FormatMeshMoment(p.Mt);
        }
    }
    return 0;
}

// orbex-cli: the arguments after the program name, NUL between them as in argv. The parser, the checks
// and both outputs, without the file system: '/' becomes '_', so that a plate file named on the command
// line can only be looked for in the fuzzer's (empty) working folder, --save writes nothing and the
// report is never drawn. The design options reach the check and the thickness search; the materials are
// the built-in ones (no user file). Plate files are a kind of their own.
int FuzzCli(Bytes in) {
    QStringList arguments{QStringLiteral("orbex-cli")};
    const std::string_view rest(reinterpret_cast<const char*>(in.data()), in.size());
    for (std::size_t start = 0; start <= rest.size() && arguments.size() <= 64;) {
        const std::size_t nul = std::min(rest.find('\0', start), rest.size());
        std::string argument(rest.substr(start, nul - start));
        std::replace(argument.begin(), argument.end(), '/', '_');
        arguments << QString::fromLocal8Bit(argument);  // as QCoreApplication reads argv
        start = nul + 1;
    }
    cli::Parsed parsed = cli::ParseArguments(arguments, QString());  // the built-in materials, no user file
    if (!parsed.request) {
        // Help and the version, a plate file that cannot be read, or a usage error.
        const int code = parsed.immediate.exitCode;
        Require(code == cli::kSolved || code == cli::kRejected || code == cli::kUsage,
                "the parser stopped with an exit status it never gives");
        return 0;
    }
    parsed.request->savePath.clear();
    const cli::Solved solved = cli::Solve(*parsed.request);
    if (!solved.solution) return 0;
    if (const auto& chain = solved.solution->calc.design; chain && chain->sizing) {
        // Inputs that passed the option checks give utilisations and a weight that are numbers (an extreme
        // quotient may overflow to infinity, never to NaN or below zero), and a thickness a plate can have.
        const DesignSizing& design = *chain->sizing;
        if (chain->figures.available)
            Require(design.check.utilisationStress >= 0 && design.check.utilisationDeflection >= 0,
                    "a design check gave a utilisation that is negative or not a number");
        Require(design.weight >= 0, "a plate's weight is negative or not a number");
        for (const std::optional<double>& t :
             {design.thickness.tStress, design.thickness.tDeflection, design.thickness.tRequired})
            Require(!t || (std::isfinite(*t) && *t > 0), "a thickness needed is not a positive finite number");
    }
    const std::string json = cli::JsonOutput(*solved.solution);
    cli::CsvOutput(*solved.solution);
    QJsonParseError error{};
    QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
    Require(error.error == QJsonParseError::NoError, "orbex-cli printed JSON that does not parse");
    return 0;
}

// A plate file or a batch line (the first byte's low bit picks which): read and checked; what reads must
// be written and read back to the same plate, unknown keys and all, and then calculate without harm.
int FuzzPlateFile(Bytes in) {
    if (in.empty()) return 0;
    const PlateJson kind = in[0] & 1 ? PlateJson::BatchLine : PlateJson::File;
    const QByteArray bytes(reinterpret_cast<const char*>(in.data()) + 1, static_cast<qsizetype>(in.size() - 1));
    const PlateRead read = PlateFromJson(bytes, QStringLiteral("fuzz.orbex"), kind);
    Require(read.plate.has_value() != !read.error.isEmpty(),
            "a plate read gave both a plate and a message, or neither");
    if (!read.plate) return 0;
    const QByteArray written = PlateToJson(*read.plate);
    const PlateRead again = PlateFromJson(written, QStringLiteral("again.orbex"), PlateJson::File);
    Require(again.plate.has_value(), "a plate that was read could not be read back once written");
    Require(PlateToJson(*again.plate) == written, "a plate written, read and written again changed");
    const PlateFile& plate = *again.plate;
    Require(plate.plate == read.plate->plate && plate.inner == read.plate->inner && plate.outer == read.plate->outer &&
                plate.load == read.plate->load,
            "a plate's selection changed on the way through a file");

    PlateState s;
    s.PlateType = plate.plate, s.InnerEdge = plate.inner, s.OuterEdge = plate.outer, s.LoadType = plate.load;
    InputTexts texts = plate.boxes;
    DropMessages sink;
    Calculate(s, texts, sink, plate.units);
    return 0;
}

// A line of --batch in either form (the plate file's object or the option names as flat keys), with the
// options beside --batch that the command line sets by default: one record, one line of valid JSON.
int FuzzBatchLine(Bytes in) {
    const std::string_view text(reinterpret_cast<const char*>(in.data()), in.size());
    if (text.find('\n') != std::string_view::npos || text.size() > cli::kMaxBatchLineBytes) return 0;
    const cli::Parsed parsed = cli::ParseArguments(
        {QStringLiteral("orbex-cli"), QStringLiteral("--batch"), QStringLiteral("-"), QStringLiteral("--summary")},
        QString());
    Require(parsed.request.has_value(), "the batch options of the fuzz target do not parse");
    const cli::Done done = cli::BatchRecord(*parsed.request, QStringLiteral("fuzz.jsonl"), 1, text);
    Require(!done.text.empty() && done.text.back() == '\n' && done.text.find('\n') == done.text.size() - 1,
            "a batch line did not give exactly one line");
    QJsonParseError error{};
    const QJsonDocument record = QJsonDocument::fromJson(QByteArray::fromStdString(done.text), &error);
    Require(error.error == QJsonParseError::NoError && record.isObject(), "a batch record is not a JSON object");
    Require(record.object().value(QStringLiteral("line")).toInt() == 1, "a batch record lost its line number");
    return 0;
}

// The user's materials file: read whole or refused with a message; what reads is a table whose every
// figure a plate in either system of units can take (E and nu as the boxes store them), and each entry is
// found by its id.
int FuzzMaterials(Bytes in) {
    const QByteArray bytes(reinterpret_cast<const char*>(in.data()), static_cast<qsizetype>(in.size()));
    const MaterialsRead read = ParseMaterials(bytes, QStringLiteral("materials.json"));
    Require(read.materials.has_value() != !read.error.isEmpty(),
            "a materials read gave both a table and a message, or neither");
    if (!read.materials) return 0;
    const MaterialTable table{*read.materials, {}};
    constexpr double kMPa = 145.03773773020923;  // psi
    for (const Material& m : table.materials) {
        for (const double E : {m.E, m.E / kMPa})
            Require(std::isnormal(AsStored(E)), "a material's E does not fit the E box in psi or MPa");
        Require(AsStored(m.nu) > 0 && AsStored(m.nu) < 1, "a material's nu is not between 0 and 1 as the box holds it");
        for (const double v : {m.strength, m.strength / kMPa, m.density})
            Require(std::isnormal(v), "a material's strength or density is not a normal number");
        Require(FindMaterial(table, m.id) == &m, "a material is not found by its id, or another has it too");
        FormatStored(AsStored(m.E), "#0.0e+0#");
        FormatStored(AsStored(m.nu), "0.0#");
    }
    return 0;
}

struct Kind {
    const char* name;
    int (*run)(Bytes);
};
constexpr std::array kKinds{Kind{"calculate", FuzzCalculate}, Kind{"cli", FuzzCli}, Kind{"plate-file", FuzzPlateFile},
                            Kind{"batch-line", FuzzBatchLine}, Kind{"materials", FuzzMaterials}};
std::array<std::atomic<unsigned long long>, kKinds.size()> runs{};

void PrintRuns() {
    for (std::size_t k = 0; k < kKinds.size(); ++k)
        std::fprintf(stderr, "orbex_fuzz: %s: %llu inputs\n", kKinds[k].name, runs[k].load());
}

// Nothing the code under test looks up in the user's configuration (materials, settings) may be the
// user's own, however the target is started: home and the configuration folders are an empty folder of
// the run's own, removed at exit.
std::string privateHome;

void RemovePrivateHome() {
    std::error_code ignored;
    std::filesystem::remove_all(privateHome, ignored);
}

}  // namespace
}  // namespace orbex

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace orbex;
    std::string folder = (std::filesystem::temp_directory_path() / "orbex_fuzz.XXXXXX").string();
    Require(mkdtemp(folder.data()) != nullptr, "cannot make a private home folder");
    privateHome = folder;
    std::atexit(RemovePrivateHome);
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        setenv(name, folder.c_str(), 1);
    unsetenv("XDG_CONFIG_DIRS");
    unsetenv("XDG_DATA_DIRS");
    Require(UserMaterialsPath().startsWith(QString::fromStdString(folder) + QLatin1Char('/')),
            "the user's materials file lies outside the private home folder");
    std::atexit(PrintRuns);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t kind = data[0] % orbex::kKinds.size();
    ++orbex::runs[kind];
    return orbex::kKinds[kind].run(orbex::Bytes(data + 1, size - 1));
}
