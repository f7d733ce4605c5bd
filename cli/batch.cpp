#include "cli/batch.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

#include "io/json_words.h"
#include "io/plate_file.h"
#include "model/plate_words.h"
#include "model/unit_switch.h"

namespace orbex::cli {

namespace {

struct LineRequest {
    std::optional<Request> request;
    QString error;                         // "Cannot read WHERE: ..."
    QJsonValue id{QJsonValue::Undefined};  // the line's "id", echoed on its record
};

// A number of a flat line's box, as the box would hold it.
std::string StoredBoxText(double v) { return BoxText(v); }

LineRequest Failed(const QString& where, const QString& what) {
    return {std::nullopt, QStringLiteral("Cannot read %1: %2").arg(where, what)};
}

const BoxWord* FindBox(const QString& key) {
    for (const BoxWord& box : kBoxWords)
        if (key == QLatin1String(box.word)) return &box;
    return nullptr;
}

// A support box under its key or its option's name.
const SupportWord* FindSupport(const QString& key) {
    for (const SupportWord& support : kSupportWords)
        if (key == QLatin1String(support.key) || key == QLatin1String(support.option)) return &support;
    return nullptr;
}

// Both spellings of one key in a line: which one counts would be a guess.
QString BothSpellings(const QJsonObject& object, const char* key, const char* option) {
    if (std::string_view(key) == option || !object.contains(QLatin1String(key)) ||
        !object.contains(QLatin1String(option)))
        return {};
    return QStringLiteral("\"%1\" and \"%2\" are the same key: give one")
        .arg(QLatin1String(key), QLatin1String(option));
}

// One word of the selection under key: nullopt and *error set when it is not one of words.
template <class Code>
std::optional<Code> ReadWord(const QString& key, const QJsonValue& v, std::optional<Code> (*fromWord)(std::string_view),
                             const std::string& words, QString* error) {
    if (!v.isString()) {
        *error = Quote(key) + QStringLiteral(" must be text in quotes, not ") + KindOf(v);
        return std::nullopt;
    }
    const auto code = fromWord(v.toString().toStdString());
    if (!code)
        *error = QStringLiteral("%1 must be one of %2, not %3")
                     .arg(Quote(key), QString::fromStdString(words), Quote(v.toString()));
    return code;
}

// The options' names as keys over the options beside --batch. "units" says what the line's box texts are
// in: without --units the line is solved in them, with it the line is converted to those of --units.
LineRequest FlatLine(const Request& base, const QString& where, const QJsonObject& object) {
    Request request = base;
    PlateState& s = request.selection;
    DesignOptions design;
    design.asKeys = true;
    design.E = object.contains(QLatin1String("E"));
    design.nu = object.contains(QLatin1String("nu"));
    std::optional<QString>* const designKeys[] = {&design.allowable,       &design.yield,
                                                  &design.safetyFactor,    &design.deflectionLimit,
                                                  &design.deflectionRatio, &design.material};
    const char* const designNames[] = {"allowable",        "yield",   "safety-factor", "deflection-limit",
                                       "deflection-ratio", "material"};
    // Large deflection and the modes, in the plate file's spelling or the options'.
    LargeAndModesOptions largeAndModes;
    largeAndModes.asKeys = true;
    struct LargeKey {
        const char* file;
        const char* option;
        std::optional<QString> LargeAndModesOptions::*into;
        bool word;  // text only; else text or a number
    };
    constexpr LargeKey largeKeys[] = {
        {"large_deflection", "large-deflection", &LargeAndModesOptions::largeDeflection, true},
        {"inner_inplane", "inner-inplane", &LargeAndModesOptions::innerInPlane, true},
        {"modes", "modes", &LargeAndModesOptions::modes, false},
        {"density", "density", &LargeAndModesOptions::density, false},
        {"added_mass", "added-mass", &LargeAndModesOptions::addedMass, false}};
    UnitSystem lineUnits = base.units;
    if (const QJsonValue v = object.value(QStringLiteral("units")); !v.isUndefined()) {
        QString error;
        const auto units = ReadWord(QStringLiteral("units"), v, UnitsFromWord, UnitWords(), &error);
        if (!units) return Failed(where, error);
        lineUnits = *units;
        // The boxes and design inputs of the options beside --batch were typed in the batch's units.
        request.texts = ConvertTexts(request.texts, s.LoadType, base.units, lineUnits);
        s.design = ConvertDesign(s.design, base.units, lineUnits);
        s.alpha = AsStored(Convert(s.alpha, Dimension::PerTemperature, base.units, lineUnits));
        request.addedMass = Convert(request.addedMass, Dimension::AddedMass, base.units, lineUnits);
    }
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString key = it.key();
        const QJsonValue v = it.value();
        QString error;
        const auto designKey = std::find(std::begin(designNames), std::end(designNames), key);
        const auto largeKey = std::find_if(std::begin(largeKeys), std::end(largeKeys), [&key](const LargeKey& k) {
            return key == QLatin1String(k.file) || key == QLatin1String(k.option);
        });
        const SupportWord* support = FindSupport(key);
        if (key == QLatin1String("units")) {
            continue;
        } else if (support) {
            // A support box, typed in the line's units; "off" as the option takes it.
            if (const QString both = BothSpellings(object, support->key, support->option); !both.isEmpty())
                error = both;
            else if (v.isString() && v.toString().size() > kMaxBoxTextLength)
                error = QStringLiteral("%1 holds more than %2 characters").arg(Quote(key)).arg(kMaxBoxTextLength);
            else if (v.isString())
                request.texts.*support->text = v.toString() == QLatin1String("off") ? "" : v.toString().toStdString();
            else if (v.isDouble())
                request.texts.*support->text = BoxText(v.toDouble());
            else
                error = Quote(key) + QStringLiteral(" must be text or a number, not ") + KindOf(v);
        } else if (key == QLatin1String("shear_deformation") || key == QLatin1String("shear-deformation")) {
            error = BothSpellings(object, "shear_deformation", "shear-deformation");
            if (error.isEmpty() && !v.isBool())
                error = Quote(key) + QStringLiteral(" must be true or false, not ") + KindOf(v);
            request.shearDeformation = v.toBool();
        } else if (key == QLatin1String("loads") || key == QLatin1String("add-load")) {
            // The line's further loads, in place of those beside --batch: a plate file's list, or the option's
            // texts.
            if (object.contains(QLatin1String("loads")) && object.contains(QLatin1String("add-load"))) {
                error = QStringLiteral("\"loads\" and \"add-load\" both give the further loads: give one");
            } else if (key == QLatin1String("loads")) {
                request.texts.furtherLoads.clear();
                if (const auto fault = LoadsFromJson(v, request.texts.furtherLoads, &StoredBoxText)) error = *fault;
            } else {
                request.texts.furtherLoads.clear();
                const QJsonArray texts = v.isArray() ? v.toArray() : QJsonArray{v};
                for (qsizetype i = 0; i < texts.size() && error.isEmpty(); ++i) {
                    if (!texts[i].isString()) {
                        error = QStringLiteral(
                                    "\"add-load\" must be text, or a list of texts, as --add-load takes "
                                    "it, not ") +
                                KindOf(texts[i]);
                        break;
                    }
                    QString why;
                    const auto load = ParseAddLoad(texts[i].toString(), static_cast<int>(i) + 2, &why);
                    if (load)
                        request.texts.furtherLoads.push_back(*load);
                    else
                        error = QStringLiteral("\"add-load\": ") + why;
                }
            }
        } else if (key == QLatin1String("alpha")) {
            if (v.isString() && v.toString().size() > kMaxBoxTextLength)
                error = QStringLiteral("box \"alpha\" holds more than %1 characters").arg(kMaxBoxTextLength);
            else if (v.isString())
                request.texts.txtAlpha = v.toString().toStdString();
            else if (v.isDouble())
                request.texts.txtAlpha = BoxText(v.toDouble());
            else
                error = QStringLiteral("box \"alpha\" must be text or a number, not ") + KindOf(v);
        } else if (largeKey != std::end(largeKeys)) {
            std::optional<QString>& into = largeAndModes.*largeKey->into;
            if (into)
                error = QStringLiteral("\"%1\" and \"%2\" are the same key: give one")
                            .arg(QLatin1String(largeKey->file), QLatin1String(largeKey->option));
            else if (v.isString())
                into = v.toString();
            else if (v.isDouble() && !largeKey->word)
                into = QString::number(v.toDouble(), 'g', 17);
            else
                error = Quote(key) + QStringLiteral(" must be ") +
                        (largeKey->word ? QStringLiteral("text") : QStringLiteral("a number")) +
                        QStringLiteral(", not ") + KindOf(v);
        } else if (designKey != std::end(designNames)) {
            std::optional<QString>& into = *designKeys[designKey - std::begin(designNames)];
            if (v.isString())
                into = v.toString();
            else if (v.isDouble() && key != QLatin1String("material"))
                into = QString::fromStdString(BoxText(v.toDouble()));
            else
                error = Quote(key) + QStringLiteral(" must be ") +
                        (key == QLatin1String("material") ? QStringLiteral("text") : QStringLiteral("a number")) +
                        QStringLiteral(", not ") + KindOf(v);
        } else if (key == QLatin1String("plate")) {
            if (const auto code = ReadWord(key, v, PlateFromWord, PlateWords(), &error)) s.PlateType = *code;
        } else if (key == QLatin1String("inner")) {
            if (const auto code = ReadWord(key, v, EdgeFromWord, EdgeWords(), &error)) s.InnerEdge = *code;
        } else if (key == QLatin1String("outer")) {
            if (const auto code = ReadWord(key, v, EdgeFromWord, EdgeWords(), &error)) s.OuterEdge = *code;
        } else if (key == QLatin1String("load")) {
            if (const auto code = ReadWord(key, v, LoadFromWord, LoadWords(), &error)) s.LoadType = *code;
        } else if (const BoxWord* box = FindBox(key)) {
            if (v.isString() && v.toString().size() > kMaxBoxTextLength)
                error = QStringLiteral("box %1 holds more than %2 characters").arg(Quote(key)).arg(kMaxBoxTextLength);
            else if (v.isString())
                request.texts.*box->text = v.toString().toStdString();
            else if (v.isDouble())
                request.texts.*box->text = BoxText(v.toDouble());
            else
                error = QStringLiteral("box %1 must be text or a number, not ").arg(Quote(key)) + KindOf(v);
        } else {
            error =
                QStringLiteral(
                    "unknown key %1 (a line holds a plate file's object, or the keys plate, inner, "
                    "outer, load, units, a, b, t, E, nu, ro, value, p and alpha, loads or add-load, of the "
                    "design allowable, yield, safety-factor, deflection-limit, deflection-ratio and material, "
                    "large_deflection, inner_inplane, modes, density and added_mass, k_inner, k_outer, foundation and "
                    "shear_deformation, and an id)")
                    .arg(Quote(key));
        }
        if (!error.isEmpty()) return Failed(where, error);
    }
    // The line's design figures are read in its units, as its boxes are, and converted with them.
    request.units = lineUnits;
    if (const QString problem = ApplyDesignOptions(request, design); !problem.isEmpty()) return Failed(where, problem);
    if (const QString problem = ApplyLargeAndModesOptions(request, largeAndModes); !problem.isEmpty())
        return Failed(where, problem);
    request.units = base.unitsGiven ? base.units : lineUnits;
    request.texts = ConvertTexts(request.texts, s.LoadType, lineUnits, request.units);
    s.design = ConvertDesign(s.design, lineUnits, request.units);
    s.alpha = AsStored(Convert(s.alpha, Dimension::PerTemperature, lineUnits, request.units));
    request.addedMass = Convert(request.addedMass, Dimension::AddedMass, lineUnits, request.units);
    return {std::move(request), QString()};
}

LineRequest PlateFileLine(const Request& base, const QString& where, const QJsonObject& object) {
    QStringList flatKeys{QStringLiteral("alpha"), QStringLiteral("add-load"), QStringLiteral("k-inner"),
                         QStringLiteral("k-outer"), QStringLiteral("shear-deformation")};
    for (const BoxWord& box : kBoxWords) flatKeys << QLatin1String(box.word);
    for (const QString& key : flatKeys)
        if (object.contains(key))
            return Failed(where, QStringLiteral("%1 beside \"boxes\": a line holds a plate file's object or the "
                                                "options' names as keys, not both")
                                     .arg(Quote(key)));
    const PlateRead read = PlateFromObject(object, where, PlateJson::BatchLine);
    if (!read.plate) return {std::nullopt, read.error};
    Request request = base;
    request.selection.PlateType = read.plate->plate;
    request.selection.InnerEdge = read.plate->inner;
    request.selection.OuterEdge = read.plate->outer;
    request.selection.LoadType = read.plate->load;
    // In the line's own units, or converted to those of --units.
    request.units = base.unitsGiven ? base.units : read.plate->units;
    request.texts = ConvertTexts(read.plate->boxes, read.plate->load, read.plate->units, request.units);
    // The line's design inputs, when it has them, in place of those beside --batch.
    if (object.contains(QLatin1String("design"))) {
        request.selection.design = ConvertDesign(read.plate->design, read.plate->units, request.units);
        // The material beside --batch goes with its figures; the line's own names one only (its alpha, when a
        // temperature difference needs it, is its "alpha" box).
        request.selection.alpha = 0;
        request.material = read.plate->material;
        request.designGiven = request.selection.design.strength > 0;
        if (request.designGiven)
            if (const std::string problem = DesignInputProblem(request.selection.design, DesignUnitsOf(request.units));
                !problem.empty())
                return Failed(where, QString::fromStdString(problem));
    } else {
        request.selection.design = ConvertDesign(base.selection.design, base.units, request.units);
        request.selection.alpha =
            AsStored(Convert(base.selection.alpha, Dimension::PerTemperature, base.units, request.units));
    }
    // Large deflection, the modes and the added mass the line holds, in place of those beside --batch.
    const auto has = [&object](const char* key) { return object.contains(QLatin1String(key)); };
    std::optional<InPlaneSetting>& large = request.selection.largeDeflection;
    if (has("large_deflection")) large = read.plate->largeDeflection;
    // The line's inner edge (checked as it was read), which a file may hold with large deflection off.
    const auto inner = InnerInPlaneFromWord(object.value(QLatin1String("inner_inplane")).toString().toStdString());
    if (large && inner) large->inner = *inner;
    if (has("modes")) request.modes = read.plate->modes;
    if (const QJsonValue shear = object.value(QLatin1String("shear_deformation")); !shear.isUndefined()) {
        if (!shear.isBool())
            return Failed(where, QStringLiteral("\"shear_deformation\" must be true or false, not ") + KindOf(shear));
        request.shearDeformation = shear.toBool();
    }
    request.addedMass = has("added_mass")
                            ? Convert(read.plate->addedMass, Dimension::AddedMass, read.plate->units, request.units)
                            : Convert(base.addedMass, Dimension::AddedMass, base.units, request.units);
    return {std::move(request), QString()};
}

LineRequest RequestOfLine(const Request& base, const QString& where, std::string_view text) {
    const QByteArrayView bytes(text.data(), static_cast<qsizetype>(text.size()));
    if (bytes.trimmed().isEmpty()) return Failed(where, QStringLiteral("it is empty"));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    [[maybe_unused]] const QString decoded = utf8.decode(bytes);
    if (utf8.hasError()) return Failed(where, QStringLiteral("it is not UTF-8 text"));
    // The JSON parser takes a raw NUL inside a string, which would end the box text in a C string.
    if (const qsizetype nul = bytes.indexOf('\0'); nul >= 0)
        return Failed(where,
                      QStringLiteral("it holds a NUL byte (character 0) at column %1, which JSON text never holds")
                          .arg(QString::fromUtf8(bytes.first(nul)).size() + 1));
    QJsonParseError parsed{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes.toByteArray(), &parsed);
    // A line cut off inside a value is found past its end: the column after the last character.
    if (parsed.error != QJsonParseError::NoError)
        return Failed(
            where,
            QStringLiteral("it is not valid JSON (%1 at column %2)")
                .arg(parsed.errorString())
                .arg(QString::fromUtf8(bytes.first(std::clamp<qsizetype>(parsed.offset, 0, bytes.size()))).size() + 1));
    if (!doc.isObject()) return Failed(where, QStringLiteral("it holds a list, not a plate (an object in braces { })"));
    QJsonObject object = doc.object();
    // The caller's own name for the line, in either form: line numbers restart where a batch is split.
    const QJsonValue id = object.take(QLatin1String("id"));
    if (!id.isUndefined() && !id.isString() && !id.isDouble())
        return Failed(where, QStringLiteral("\"id\" must be text or a number, not ") + KindOf(id));
    bool plateFile = false;
    for (const char* key : {"format", "version", "boxes"}) plateFile = plateFile || object.contains(QLatin1String(key));
    LineRequest read = plateFile ? PlateFileLine(base, where, object) : FlatLine(base, where, object);
    read.id = id;
    return read;
}

std::string Line(const json::Object& record) { return json::Compact(record) + '\n'; }

Done ErrorRecord(std::uint64_t line, const QString& error, const QJsonValue& id = QJsonValue::Undefined) {
    json::Object record{{"line", static_cast<qint64>(line)}, {"accepted", false}, {"error", error}};
    if (!id.isUndefined()) record["id"] = json::FromQt(id);
    return {Line(record), false};
}

QString Where(const QString& source, std::uint64_t line) { return QStringLiteral("%1, line %2").arg(source).arg(line); }

}  // namespace

LineReader::LineReader(int fd, bool owned, const std::atomic<bool>* cancelled)
    : fd_(fd), owned_(owned), cancelled_(cancelled), buffer_(64 * 1024, '\0') {}

LineReader::~LineReader() {
    if (owned_) ::close(fd_);
}

bool LineReader::Fill() {
    if (cancelled_)
        for (pollfd wait{fd_, POLLIN, 0}; ::poll(&wait, 1, 250) <= 0;)
            if (cancelled_->load()) {
                error_ = ECANCELED;
                return false;
            }
    for (;;) {
        const ssize_t n = ::read(fd_, buffer_.data(), buffer_.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) error_ = errno;
        begin_ = 0;
        end_ = n > 0 ? static_cast<std::size_t>(n) : 0;
        return n > 0;
    }
}

LineReader::Got LineReader::Next(std::string& line) {
    line.clear();
    bool tooLong = false, any = false;
    for (;;) {
        if (begin_ == end_ && !Fill()) {
            if (error_ != 0) return Got::Failed;
            if (!any) return Got::End;
            break;  // the last line, without a line end
        }
        any = true;
        const char* start = buffer_.data() + begin_;
        const auto* newline = static_cast<const char*>(std::memchr(start, '\n', end_ - begin_));
        const std::size_t n = newline ? static_cast<std::size_t>(newline - start) : end_ - begin_;
        if (!tooLong && line.size() + n > kMaxBatchLineBytes) {
            tooLong = true;
            line.clear();
        }
        if (!tooLong) line.append(start, n);
        begin_ += n;
        position_ += n;
        if (newline) {
            ++begin_;
            ++position_;
            break;
        }
    }
    ++lines_;
    if (tooLong) return Got::TooLong;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return Got::Line;
}

Done BatchRecord(const Request& base, const QString& where, std::uint64_t line, std::string_view text) {
    const LineRequest read = RequestOfLine(base, where, text);
    if (!read.request) return ErrorRecord(line, read.error, read.id);
    if (const auto fault = RequestFault(*read.request))
        return ErrorRecord(line, where + QStringLiteral(": ") + *fault, read.id);
    const Solved solved = Solve(*read.request);
    if (!solved.solution)
        return ErrorRecord(line, where + QStringLiteral(": ") + QString::fromStdString(solved.immediate.reason),
                           read.id);
    json::Object json = JsonObject(*solved.solution);
    json["line"] = static_cast<qint64>(line);
    if (!read.id.isUndefined()) json["id"] = json::FromQt(read.id);
    return {Line(json), solved.solution->accepted()};
}

int RunBatch(const Request& request, const ManyOutput& output) {
    const bool standardInput = request.batchPath == QLatin1String("-");
    const QString source = standardInput ? QStringLiteral("standard input") : request.batchPath;
    const auto failed = [&](const QString& what) {
        output.error(QStringLiteral("orbex-cli: Cannot read %1: %2\n").arg(source, what).toStdString());
        return kRejected;
    };
    int fd = STDIN_FILENO;
    if (!standardInput) {
        fd = ::open(QFile::encodeName(request.batchPath).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return failed(QString::fromLocal8Bit(std::strerror(errno)));
    }
    // A failed write ends the run even while the input stays open and silent.
    std::atomic<bool> cancelled{false};
    LineReader reader(fd, !standardInput, &cancelled);
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) return failed(QStringLiteral("it is a folder, not a batch"));
    // How far the batch is, for the progress line: known for a file, not for a pipe.
    const double size = S_ISREG(info.st_mode) && info.st_size > 0 ? static_cast<double>(info.st_size) : 0;

    const auto next = [&]() -> std::optional<Task> {
        std::string text;
        const LineReader::Got got = reader.Next(text);
        if (got == LineReader::Got::End || got == LineReader::Got::Failed) return std::nullopt;
        const std::uint64_t line = reader.lines();
        const double fraction = size > 0 ? static_cast<double>(reader.position()) / size : -1;
        // The task does all it can itself: the others wait while this thread reads.
        if (got == LineReader::Got::TooLong)
            return [&source, line, fraction] {
                Done done = ErrorRecord(line, QStringLiteral("Cannot read %1: it is longer than %2 MiB, the most a "
                                                             "batch line holds")
                                                  .arg(Where(source, line))
                                                  .arg(kMaxBatchLineBytes >> 20));
                done.fraction = fraction;
                return done;
            };
        return [&request, &source, line, fraction, text = std::move(text)] {
            Done done = BatchRecord(request, Where(source, line), line, text);
            done.fraction = fraction;
            return done;
        };
    };
    const ManyOutput cancelling{[&](std::string_view text) {
                                    auto error = output.write(text);
                                    if (error) cancelled = true;
                                    return error;
                                },
                                output.error, output.progress};
    const InOrder result = WriteInOrder(
        request, next, [&reader] { return reader.Ready(); }, cancelling);
    if (result.writeFailed) {
        output.error("orbex-cli: cannot write the output: " + *result.writeFailed + '\n');
        return kUnwritable;
    }
    if (reader.error() != 0)
        return failed(QStringLiteral("%1 (after line %2)")
                          .arg(QString::fromLocal8Bit(std::strerror(reader.error())))
                          .arg(reader.lines()));
    return result.allSolved ? kSolved : kRejected;
}

}  // namespace orbex::cli
