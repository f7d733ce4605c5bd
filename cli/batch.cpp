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

#include "cli/cli_options.h"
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

// Both spellings of one option's name in a line: which one counts would be a guess.
QString BothSpellings(const QJsonObject& object, const CliOption& o) {
    if (!std::strchr(o.name, '-')) return {};  // one spelling only
    const QString snake = BatchSpelling(o.name), kebab = QLatin1String(o.name);
    if (snake == kebab || !object.contains(snake) || !object.contains(kebab)) return {};
    return QStringLiteral("\"%1\" and \"%2\" are the same key: give one").arg(snake, kebab);
}

// One word of the selection under key: nullopt and *error set when it is not one of words.
template <class Code>
std::optional<Code> ReadWord(const QString& key, const QJsonValue& v, std::optional<Code> (*fromWord)(std::string_view),
                             const std::string& words, QString* error) {
    if (!v.isString()) {
        *error = Quote(key) + QStringLiteral(" must be text in quotes, not ") + KindOf(v);
        return std::nullopt;
    }
    // fromWord gets a view of a temporary string that dies at the end of this statement, so it
    // must return a value and keep no reference to the text.
    const auto code = fromWord(v.toString().toStdString());
    if (!code)
        *error = QStringLiteral("%1 must be one of %2, not %3")
                     .arg(Quote(key), QString::fromStdString(words), Quote(v.toString()));
    return code;
}

// A text the line gives under key for a box (a support's too, where "off" is the option's off): text, or a number
// written as the box would hold it. The messages name a plate's box "box KEY", a support's "KEY".
QString ReadBoxText(const QString& key, const QJsonValue& v, bool support, std::string& into) {
    const auto label = [&] { return support ? Quote(key) : QStringLiteral("box ") + Quote(key); };
    if (v.isString() && v.toString().size() > kMaxBoxTextLength)
        return QStringLiteral("%1 holds more than %2 characters").arg(label()).arg(kMaxBoxTextLength);
    if (v.isString())
        into = support && v.toString() == QLatin1String("off") ? std::string() : v.toString().toStdString();
    else if (v.isDouble())
        into = BoxText(v.toDouble());
    else
        return label() + QStringLiteral(" must be text or a number, not ") + KindOf(v);
    return {};
}

// The line's further loads, in place of those beside --batch: a plate file's list, or the option's texts.
QString ReadFurtherLoads(const QJsonObject& object, const QString& key, const QJsonValue& v, Request& request) {
    const auto has = [&object](const char* k) { return object.contains(QLatin1String(k)); };
    if (has("loads") && (has("add-load") || has("add_load")))
        return QStringLiteral("\"loads\" and \"add-load\" both give the further loads: give one");
    request.texts.furtherLoads.clear();
    if (key == QLatin1String("loads")) {
        const auto fault = LoadsFromJson(v, request.texts.furtherLoads, &StoredBoxText);
        return fault ? *fault : QString();
    }
    const QJsonArray texts = v.isArray() ? v.toArray() : QJsonArray{v};
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (!texts[i].isString())
            return QStringLiteral("\"add-load\" must be text, or a list of texts, as --add-load takes it, not ") +
                   KindOf(texts[i]);
        QString why;
        const auto load = ParseAddLoad(texts[i].toString(), static_cast<int>(i) + 2, &why);
        if (!load) return QStringLiteral("\"add-load\": ") + why;
        request.texts.furtherLoads.push_back(*load);
    }
    return {};
}

// What a flat line gives beside the boxes, gathered until the whole line is read.
struct FlatKeys {
    Request& request;
    DesignOptions design;
    LargeAndModesOptions largeAndModes;
};

// A design, large-deflection or modes option: text, or (but for the words) a number.
QString ReadOptionText(const QString& key, const QJsonValue& v, const CliOption& o, FlatKeys& read) {
    std::optional<QString>& into = o.design ? read.design.*o.design : read.largeAndModes.*o.large;
    const bool word = (o.designOption && o.designOption->value == DesignValue::Text) ||
                      o.large == &LargeAndModesOptions::largeDeflection ||
                      o.large == &LargeAndModesOptions::innerInPlane;
    if (v.isString())
        into = v.toString();
    else if (v.isDouble() && !word)
        into = o.design ? QString::fromStdString(BoxText(v.toDouble())) : QString::number(v.toDouble(), 'g', 17);
    else
        return Quote(key) + QStringLiteral(" must be ") + (word ? QStringLiteral("text") : QStringLiteral("a number")) +
               QStringLiteral(", not ") + KindOf(v);
    return {};
}

// One key of a flat line, under the name of an option of the table in either spelling (or "loads"); what is
// wrong with it, or empty.
QString ReadFlatKey(const QJsonObject& object, const QString& key, const QJsonValue& v, FlatKeys& read) {
    Request& request = read.request;
    PlateState& s = request.selection;
    const CliOption* o = BatchOption(key);
    if (!o && key != QLatin1String("loads"))
        return QStringLiteral("unknown key %1 (%2)").arg(Quote(key), BatchKeysInWords());
    if (o)
        if (QString both = BothSpellings(object, *o); !both.isEmpty()) return both;
    QString error;
    switch (o ? o->group : OptionGroup::Loads) {
        case OptionGroup::Units: break;  // read first: the other keys are typed in the line's units
        case OptionGroup::Selection:
            if (key == QLatin1String("plate")) {
                if (const auto code = ReadWord(key, v, PlateFromWord, PlateWords(), &error)) s.PlateType = *code;
            } else if (key == QLatin1String("load")) {
                if (const auto code = ReadWord(key, v, LoadFromWord, LoadWords(), &error)) s.LoadType = *code;
            } else if (const auto code = ReadWord(key, v, EdgeFromWord, EdgeWords(), &error)) {
                (key == QLatin1String("inner") ? s.InnerEdge : s.OuterEdge) = *code;
            }
            return error;
        case OptionGroup::Box: return ReadBoxText(key, v, false, request.texts.*o->box);
        case OptionGroup::Support: return ReadBoxText(key, v, true, request.texts.*o->box);
        case OptionGroup::Shear:
            if (!v.isBool()) return Quote(key) + QStringLiteral(" must be true or false, not ") + KindOf(v);
            request.shearDeformation = v.toBool();
            return {};
        case OptionGroup::Loads: return ReadFurtherLoads(object, key, v, request);
        case OptionGroup::Design:
        case OptionGroup::LargeAndModes: return ReadOptionText(key, v, *o, read);
        case OptionGroup::Info:
        case OptionGroup::ReadOut:
        case OptionGroup::Output:
        case OptionGroup::Many: break;  // no line carries them
    }
    return {};
}

// The options' names as keys over the options beside --batch. "units" says what the line's box texts are
// in: without --units the line is solved in them, with it the line is converted to those of --units.
LineRequest FlatLine(const Request& base, const QString& where, const QJsonObject& object) {
    Request request = base;
    FlatKeys read{request, {}, {}};
    PlateState& s = request.selection;
    read.design.asKeys = read.largeAndModes.asKeys = true;
    read.design.E = object.contains(QLatin1String("E"));
    read.design.nu = object.contains(QLatin1String("nu"));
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
    for (auto it = object.begin(); it != object.end(); ++it)
        if (const QString error = ReadFlatKey(object, it.key(), it.value(), read); !error.isEmpty())
            return Failed(where, error);
    // The line's design figures are read in its units, as its boxes are, and converted with them.
    request.units = lineUnits;
    if (const QString problem = ApplyDesignOptions(request, read.design); !problem.isEmpty())
        return Failed(where, problem);
    if (const QString problem = ApplyLargeAndModesOptions(request, read.largeAndModes); !problem.isEmpty())
        return Failed(where, problem);
    request.units = base.unitsGiven ? base.units : lineUnits;
    request.texts = ConvertTexts(request.texts, s.LoadType, lineUnits, request.units);
    s.design = ConvertDesign(s.design, lineUnits, request.units);
    s.alpha = AsStored(Convert(s.alpha, Dimension::PerTemperature, lineUnits, request.units));
    request.addedMass = Convert(request.addedMass, Dimension::AddedMass, lineUnits, request.units);
    return {std::move(request), QString()};
}

LineRequest PlateFileLine(const Request& base, const QString& where, const QJsonObject& object) {
    // The keys of a flat line only: the boxes (a plate file's are in "boxes"), and every spelling of an option
    // that is not the plate file's own key.
    for (const CliOption& o : Options()) {
        if (!o.batch || o.group == OptionGroup::Selection || o.group == OptionGroup::Units ||
            o.group == OptionGroup::Design || o.group == OptionGroup::LargeAndModes)
            continue;
        for (const QString& key : {QString::fromLatin1(o.name), BatchSpelling(o.name)})
            if ((o.group == OptionGroup::Box || key != QLatin1String(o.fileKey)) && object.contains(key))
                return Failed(where, QStringLiteral("%1 beside \"boxes\": a line holds a plate file's object or the "
                                                    "options' names as keys, not both")
                                         .arg(Quote(key)));
    }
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
    // ASCII, as nearly every line is, is UTF-8 without decoding it.
    if (std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        [[maybe_unused]] const QString decoded = utf8.decode(bytes);
        if (utf8.hasError()) return Failed(where, QStringLiteral("it is not UTF-8 text"));
    }
    // The JSON parser takes a raw NUL inside a string, which would end the box text in a C string.
    if (const qsizetype nul = bytes.indexOf('\0'); nul >= 0)
        return Failed(where,
                      QStringLiteral("it holds a NUL byte (character 0) at column %1, which JSON text never holds")
                          .arg(QString::fromUtf8(bytes.first(nul)).size() + 1));
    QJsonParseError parsed{};
    // Read in place: the document keeps copies of what it holds.
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromRawData(bytes.data(), bytes.size()), &parsed);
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

// begin_ and end_ start equal, which means an empty buffer: the first Next has to call Fill.
LineReader::LineReader(int fd, bool owned, const std::atomic<bool>* cancelled)
    : fd_(fd), owned_(owned), cancelled_(cancelled), buffer_(64 * 1024, '\0') {}

LineReader::~LineReader() {
    if (owned_) ::close(fd_);
}

// Refills the buffer once the last byte of it has been used. False means the end of the input when
// error_ is 0, and a failed or cancelled read otherwise.
bool LineReader::Fill() {
    // Waits in steps of 250 ms and looks at the flag after each step without input, because a
    // plain read would block for as long as the sender stays silent. Without a flag the read may
    // block.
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
        // Set on the failing paths too, so that the buffer counts as empty afterwards and old
        // bytes are not handed out again.
        begin_ = 0;
        end_ = n > 0 ? static_cast<std::size_t>(n) : 0;
        return n > 0;
    }
}

// Joins pieces until a line end turns up, since a line can span several fills. For the input
// "a\r\nb" the first call gives "a" with position 3, the second "b" with position 4, and the third
// End.
LineReader::Got LineReader::Next(std::string& line) {
    line.clear();
    bool tooLong = false, any = false;
    for (;;) {
        if (begin_ == end_ && !Fill()) {
            // A read that fails in the middle of a line drops the part already gathered and does
            // not count it, so lines() still names the last whole line.
            if (error_ != 0) return Got::Failed;
            if (!any) return Got::End;
            break;  // the last line, without a line end
        }
        any = true;
        const char* start = buffer_.data() + begin_;
        const auto* newline = static_cast<const char*>(std::memchr(start, '\n', end_ - begin_));
        const std::size_t n = newline ? static_cast<std::size_t>(newline - start) : end_ - begin_;
        // The limit is tested before appending, so line does not grow beyond 1048576 bytes. The
        // loop goes on to the line end without storing, which leaves the next call at the start of
        // the following line.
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
    // Built before the checks below so that its destructor closes the file on the early returns.
    // Standard input is not owned and stays open.
    LineReader reader(fd, !standardInput, &cancelled);
    struct stat info {};
    // Opening a folder for reading succeeds, so it has to be caught here. If fstat fails, info
    // stays zeroed and the size below becomes 0, which means unknown.
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) return failed(QStringLiteral("it is a folder, not a batch"));
    // How far the batch is, for the progress line: known for a file, not for a pipe.
    const double size = S_ISREG(info.st_mode) && info.st_size > 0 ? static_cast<double>(info.st_size) : 0;

    const auto next = [&]() -> std::optional<Task> {
        std::string text;
        const LineReader::Got got = reader.Next(text);
        if (got == LineReader::Got::End || got == LineReader::Got::Failed) return std::nullopt;
        const std::uint64_t line = reader.lines();
        // For a file of 200 bytes read up to byte 50 this is 0.25; -1 stands for an unknown size.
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
        // The text is moved into the task because the local string ends with this call. request
        // and source are held by reference and have to outlive the tasks.
        return [&request, &source, line, fraction, text = std::move(text)] {
            Done done = BatchRecord(request, Where(source, line), line, text);
            done.fraction = fraction;
            return done;
        };
    };
    // Passes writes on and raises the flag when one fails. The reader then gives up its wait and
    // next returns no more tasks.
    const ManyOutput cancelling{[&](std::string_view text) {
                                    auto error = output.write(text);
                                    if (error) cancelled = true;
                                    return error;
                                },
                                output.error, output.progress};
    const InOrder result = WriteInOrder(
        request, next, [&reader] { return reader.Ready(); }, cancelling);
    // Asked before the reader's error: a failed write also makes the reader stop with ECANCELED,
    // which would otherwise be reported as an unreadable input.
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
