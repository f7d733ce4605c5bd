/*
 * Turns the JSON of a plate into a PlateFile and back. Reading goes from ReadPlateFile, which gets
 * the bytes, to PlateFromJson, which checks encoding and syntax, to PlateFromObject, which takes
 * the keys through a Reader. The first fault ends the reading and becomes the message.
 * DescribePlate builds the same value from a plate's state and box texts, and SavePlateFile writes
 * it as PlateToJson lays it out. The object that was read travels along in kept, so that unknown
 * keys of the plate, its boxes and its design are still there after a save.
 */
#include "io/plate_file.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>

#include "engine/modes/plate_modes.h"
#include "engine/number_format.h"
#include "io/json_words.h"
#include "io/regular_file.h"
#include "io/whole_file.h"
#include "model/design_keys.h"
#include "model/plate_words.h"

namespace orbex {
namespace {

// The top-level keys PlateToJson handles itself. A key of the kept object that is not listed here
// is copied back as unknown, so a key the writer gains must be added, or a file that already had
// it would get it twice.
constexpr const char* kKnownKeys[] = {
    "format", "version",          "plate",         "inner", "outer",      "load",    "units",   "boxes",     "loads",
    "design", "large_deflection", "inner_inplane", "modes", "added_mass", "k_inner", "k_outer", "foundation"};
// The box of the coefficient of thermal expansion, beside the eight: optional, written only when set.
constexpr const char* kAlphaBox = "alpha";

QString ReadError(const QString& source, const QString& what) {
    return QStringLiteral("Cannot read %1: %2").arg(source, what);
}

// Reads one key after another; the first fault found is the message.
class Reader {
public:
    Reader(const QJsonObject& object, const QString& source) : object_(object), source_(source) {}

    const QString& error() const { return error_; }
    // Keeps the first message only, so a later Fail on the way out cannot replace the real cause.
    // The result is false in every case, which lets a check end with "return Fail(...)".
    bool Fail(const QString& what) {
        if (error_.isEmpty()) error_ = ReadError(source_, what);
        return false;
    }

    // The text under key of object (the plate's own keys, or its boxes for a box).
    std::optional<QString> Text(const QJsonObject& object, const QString& key, const QString& label) {
        const QJsonValue v = object.value(key);
        // A key that is absent and a key holding null are told apart: the first "is missing", the
        // second "must be text in quotes, not null".
        if (v.isUndefined()) {
            Fail(label + QStringLiteral(" is missing"));
            return std::nullopt;
        }
        if (!v.isString()) {
            Fail(label + QStringLiteral(" must be text in quotes, not ") + KindOf(v));
            return std::nullopt;
        }
        return v.toString();
    }

    // Reads a top-level text and lets fromWord turn it into a code. nullopt means the message is
    // already recorded, whether the key was missing, was not text or held an unknown word, so
    // callers only pass the failure on. words serves the message alone; fromWord decides what is
    // accepted.
    template <class Code>
    std::optional<Code> Word(const char* key, std::optional<Code> (*fromWord)(std::string_view), std::string words) {
        const auto text = Text(object_, QString::fromLatin1(key), Quote(QString::fromLatin1(key)));
        if (!text) return std::nullopt;
        const auto code = fromWord(text->toStdString());
        if (!code)
            Fail(QStringLiteral("%1 must be one of %2, not %3")
                     .arg(Quote(QString::fromLatin1(key)), QString::fromStdString(words), Quote(*text)));
        return code;
    }

    // A batch line may leave the format out, but one it does give must be right, as in a file.
    bool Format(PlateJson kind) {
        const QJsonValue format = object_.value(QStringLiteral("format"));
        if (format.isUndefined() && kind == PlateJson::BatchLine) return true;
        if (format.toString() == QLatin1String(kPlateFileFormat)) return true;
        // Says what was found in one of three ways: no key, another text, quoted, or a value that
        // is not text, by its kind.
        const QString found = format.isUndefined() ? QStringLiteral("it has no \"format\"")
                              : format.isString()  ? QStringLiteral("\"format\" is ") + Quote(format.toString())
                                                   : QStringLiteral("\"format\" is ") + KindOf(format);
        return Fail(QStringLiteral("it is not an Orbex plate file (%1, not \"%2\")")
                        .arg(found, QLatin1String(kPlateFileFormat)));
    }

    // The number is checked and then dropped: nothing that is read afterwards depends on it. What
    // differs between versions is recognised by which keys are present.
    bool Version(PlateJson kind) {
        const QJsonValue version = object_.value(QStringLiteral("version"));
        if (version.isUndefined() && kind == PlateJson::BatchLine) return true;
        if (version.isUndefined()) return Fail(QStringLiteral("\"version\" is missing"));
        const double v = version.toDouble(0);
        // 2.5 fails because its floor is 2, and 0 and -1 fail as less than 1. The message gives a
        // number as itself and any other value by its kind.
        if (!version.isDouble() || v != std::floor(v) || v < 1)
            return Fail(QStringLiteral("\"version\" must be a whole number, 1 or more, not %1")
                            .arg(version.isDouble() ? QString::number(v) : KindOf(version)));
        if (v > kPlateFileVersion)
            return Fail(QStringLiteral("it was written by a newer version of Orbex (plate file version %1); this "
                                       "version reads plate files up to version %2")
                            .arg(QString::number(v))
                            .arg(kPlateFileVersion));
        return true;
    }

    // Inch-pound when the file does not say: files were inch-pound before units existed.
    std::optional<UnitSystem> Units() {
        // Asks whether the key is there, not whether it has a text: "units": null is a fault and
        // does not fall back to inch-pound.
        if (!object_.contains(QStringLiteral("units"))) return UnitSystem::InchPound;
        return Word("units", UnitsFromWord, UnitWords());
    }

    // Copies the box texts as typed; whether they make sense as numbers is not judged here. Each
    // box of kBoxWords must be present, though its text may be empty. On a fault texts may be
    // partly filled, which does no harm as PlateFromObject then returns no plate.
    bool Boxes(InputTexts& texts) {
        const QJsonValue boxes = object_.value(QStringLiteral("boxes"));
        if (boxes.isUndefined()) return Fail(QStringLiteral("\"boxes\" is missing"));
        if (!boxes.isObject())
            return Fail(QStringLiteral("\"boxes\" must be an object of box texts, not ") + KindOf(boxes));
        const QJsonObject object = boxes.toObject();
        for (const BoxWord& box : kBoxWords) {
            const QString key = QString::fromLatin1(box.word);
            if (!object.contains(key)) return Fail(QStringLiteral("\"boxes\" has no ") + Quote(key));
            const auto text = Text(object, key, QStringLiteral("box ") + Quote(key));
            if (!text) return false;
            // The length is counted in QString's UTF-16 units, before the conversion to UTF-8, so
            // the stored string can have more bytes than this limit.
            if (text->size() > kMaxBoxTextLength)
                return Fail(
                    QStringLiteral("box %1 holds more than %2 characters").arg(Quote(key)).arg(kMaxBoxTextLength));
            texts.*box.text = text->toStdString();
        }
        // Absence leaves txtAlpha as it was, but a key that is there must pass the same checks as
        // the other boxes.
        if (object.contains(QLatin1String(kAlphaBox))) {
            const auto text = Text(object, QLatin1String(kAlphaBox), QStringLiteral("box \"alpha\""));
            if (!text) return false;
            if (text->size() > kMaxBoxTextLength)
                return Fail(QStringLiteral("box \"alpha\" holds more than %1 characters").arg(kMaxBoxTextLength));
            texts.txtAlpha = text->toStdString();
        }
        return true;
    }

    // The support boxes, texts as typed like the other boxes: each may be left out (off).
    bool Supports(InputTexts& texts) {
        for (const SupportWord& support : kSupportWords) {
            const QString key = QLatin1String(support.key);
            // Only an absent key is skipped. One that is present with null or a number goes on to
            // Text and fails there.
            if (!object_.contains(key)) continue;
            const auto text = Text(object_, key, Quote(key));
            if (!text) return false;
            if (text->size() > kMaxBoxTextLength)
                return Fail(QStringLiteral("%1 holds more than %2 characters").arg(Quote(key)).arg(kMaxBoxTextLength));
            texts.*support.text = text->toStdString();
        }
        return true;
    }

    bool Loads(std::vector<LoadTexts>& loads) {
        const QJsonValue value = object_.value(QStringLiteral("loads"));
        if (value.isUndefined()) return true;
        const std::optional<QString> fault = LoadsFromJson(value, loads);
        // Without a fault this is true at once; with one, Fail records it and gives the false that
        // stops PlateFromObject.
        return !fault || Fail(*fault);
    }

    // The design inputs: every key may be left out, and then keeps its default.
    bool Design(DesignInputs& design, std::string& material) {
        const QJsonValue value = object_.value(QStringLiteral("design"));
        if (value.isUndefined()) return true;
        if (!value.isObject()) return Fail(QStringLiteral("\"design\" must be an object, not ") + KindOf(value));
        const QJsonObject object = value.toObject();
        // The material and the limit's word before the numbers: the first fault is the message, as it always was.
        const auto isNumber = [](const DesignKey& key) {
            // Sorts the keys into the two passes below: text and word keys are false, both number
            // kinds are true.
            return key.value == DesignValue::ZeroOrMore || key.value == DesignValue::Positive;
        };
        // The table is walked twice, with false for the text and word keys and then true for the
        // numbers, each time in table order. Keys not marked for the file are passed over, and
        // PlateToJson then treats them like unknown ones.
        for (const bool numbers : {false, true})
            for (const DesignKey& key : kDesignKeys)
                if (key.file && isNumber(key) == numbers && !DesignKeyRead(object, key, design, material)) return false;
        return true;
    }

    // Reads one key into the place its kind calls for: the material's name, the deflection limit,
    // or the number key.number points to. An absent key changes nothing, so design must come in
    // holding its defaults.
    bool DesignKeyRead(const QJsonObject& object, const DesignKey& key, DesignInputs& design, std::string& material) {
        const QJsonValue v = object.value(QLatin1String(key.key));
        if (v.isUndefined()) return true;
        const QString fault = QStringLiteral("\"design\": \"%1\" must be ").arg(QLatin1String(key.key));
        switch (key.value) {
            case DesignValue::Text:
                if (!v.isString()) return Fail(fault + QStringLiteral("text in quotes, not ") + KindOf(v));
                material = v.toString().toStdString();
                return true;
            case DesignValue::Word: {
                // A value that is not text skips the lookup and ends in the same message as an
                // unknown word, named there by its kind.
                const auto code = v.isString() ? DeflectionLimitFromWord(v.toString().toStdString()) : std::nullopt;
                if (!code)
                    return Fail(fault + QStringLiteral("one of %1, not %2")
                                            .arg(QString::fromStdString(DeflectionLimitWords()),
                                                 v.isString() ? Quote(v.toString()) : KindOf(v)));
                design.deflectionLimit = *code;
                return true;
            }
            case DesignValue::ZeroOrMore:
            // Both number kinds leave the switch for the shared check below, which tells them
            // apart only at 0.
            case DesignValue::Positive: break;
        }
        const double x = v.toDouble();
        if (v.isDouble() && std::isfinite(x) && (x > 0 || (key.value == DesignValue::ZeroOrMore && x == 0))) {
            design.*key.number = x;
            return true;
        }
        return Fail(fault + QStringLiteral("a number%1, not %2")
                                .arg(QString::fromStdString(FileRule(key.value)),
                                     v.isDouble() ? QString::number(x) : KindOf(v)));
    }

    // Large deflection, the modes and the added mass: every key may be left out. An inner edge held in its
    // plane needs one: a solid plate has none.
    bool LargeDeflectionAndModes(PlateCode plate, PlateFile& file) {
        // Has three outcomes: nullopt after a fault, whose message is recorded; a null QString
        // when the key is absent; and otherwise the word itself. The caller tests only for
        // nullopt, so an absent key counts as success.
        const auto word = [&](const char* key, const std::string& words) -> std::optional<QString> {
            const QJsonValue v = object_.value(QLatin1String(key));
            if (v.isUndefined()) return QString();
            if (!v.isString()) {
                Fail(Quote(QLatin1String(key)) + QStringLiteral(" must be text in quotes, not ") + KindOf(v));
                return std::nullopt;
            }
            const std::string text = v.toString().toStdString();
            // The bars around both sides keep a part of a word from matching: in the list
            // "free|held" the text "hel" is looked for as "|hel|" and is not found.
            if (("|" + words + "|").find("|" + text + "|") == std::string::npos) {
                Fail(QStringLiteral("%1 must be one of %2, not %3")
                         .arg(Quote(QLatin1String(key)), QString::fromStdString(words), Quote(v.toString())));
                return std::nullopt;
            }
            return v.toString();
        };
        const auto large = word("large_deflection", LargeDeflectionWords());
        // The second key is read only when the first was in order, so the one test of inner below
        // covers both, and large can be dereferenced after it.
        const auto inner = large ? word("inner_inplane", InnerInPlaneWords()) : std::nullopt;
        if (!inner) return false;
        const auto held = InnerInPlaneFromWord(inner->toStdString());
        // Checked whether or not large deflection is on, so a solid plate's file with "held" is
        // refused even where the setting would go unused.
        if (held == InnerInPlane::Held && plate == SOLID)
            return Fail(QStringLiteral("\"inner_inplane\" is \"held\", but a solid plate has no inner edge"));
        // largeDeflection is set only when the outer edge's word gives a setting; otherwise it
        // stays unset and the inner word, though checked, is left to the kept object. Without an
        // inner word the inner edge is Free.
        if (const auto outer = OuterInPlaneFromWord(large->toStdString()))
            file.largeDeflection = InPlaneSetting{*outer, held.value_or(InnerInPlane::Free)};

        const QJsonValue modes = object_.value(QStringLiteral("modes"));
        if (!modes.isUndefined()) {
            const double n = modes.toDouble(0);
            // The range is tested on the double, before the cast to int, so the cast neither cuts
            // off a fraction nor overflows. 0 is refused: a plate without modes leaves the key
            // out.
            if (!modes.isDouble() || n != std::floor(n) || n < 1 || n > kMaxModeCount)
                return Fail(QStringLiteral("\"modes\" must be a whole number from 1 to %1, not %2")
                                .arg(kMaxModeCount)
                                .arg(modes.isDouble() ? QString::number(n) : KindOf(modes)));
            file.modes = static_cast<int>(n);
        }
        const QJsonValue mass = object_.value(QStringLiteral("added_mass"));
        if (!mass.isUndefined()) {
            const double m = mass.toDouble();
            // 0 is a valid mass here, unlike a count of 0 modes, so the writer may put an explicit
            // 0 back.
            if (!mass.isDouble() || !std::isfinite(m) || m < 0)
                return Fail(QStringLiteral("\"added_mass\" must be a number, 0 or more, not %1")
                                .arg(mass.isDouble() ? QString::number(m) : KindOf(mass)));
            file.addedMass = m;
        }
        return true;
    }

private:
    // References, not copies: the object and the source's name must outlive the Reader. In
    // PlateFromObject they are its own parameters, which do.
    const QJsonObject& object_;
    const QString& source_;
    QString error_;
};

// What is wrong with the further loads' entries (a list of objects), for a message; nullopt when they read.
std::optional<QString> ReadLoadEntries(const QJsonValue& value, std::vector<LoadTexts>& loads,
                                       std::string (*numberText)(double)) {
    if (!value.isArray())
        return QStringLiteral("\"loads\" must be a list of loads in brackets [ ], not ") + KindOf(value);
    const QJsonArray entries = value.toArray();
    // Entries gather here and reach the caller's list only after the last one has passed, so a
    // fault in entry 3 does not leave entries 1 and 2 behind in loads.
    std::vector<LoadTexts> read;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        // Entry 1 is the plate's second load: the messages of Calculate count the loads that way.
        const QString where = QStringLiteral("\"loads\" entry %1 (load %2").arg(i + 1).arg(i + 2);
        if (!entries[i].isObject()) return where + QStringLiteral(") must be an object, not ") + KindOf(entries[i]);
        const QJsonObject entry = entries[i].toObject();
        const QJsonValue word = entry.value(QStringLiteral("load"));
        if (word.isUndefined()) return where + QStringLiteral("): \"load\" is missing");
        // A value that is not text becomes nullopt too, so one message serves both faults and
        // quotes the word or names the kind.
        const auto kind = word.isString() ? LoadFromWord(word.toString().toStdString()) : std::nullopt;
        if (!kind)
            return where + QStringLiteral("): \"load\" must be one of %1, not %2")
                               .arg(QString::fromStdString(LoadWords()),
                                    word.isString() ? Quote(word.toString()) : KindOf(word));
        // where leaves its bracket open so that the load's word can join it. For the first entry
        // the message begins with "loads" entry 1 (load 2, then the quoted word, then the closing
        // bracket and a colon.
        const QString named = where + QStringLiteral(", ") + Quote(word.toString()) + QStringLiteral("): ");
        const bool thermal = *kind == THERMAL;
        // A temperature difference is dT and needs no ro; every other load has its ro and its value.
        const char* valueKey = thermal ? "dT" : "value";
        const char* wrongKey = thermal ? "value" : "dT";
        // The other kind's key is refused, not ignored. An entry with both "dT" and "value"
        // therefore fails, instead of one of the two figures being dropped without a word.
        if (entry.contains(QLatin1String(wrongKey)))
            return named + (thermal ? QStringLiteral("a temperature difference is given as \"dT\", not \"value\"")
                                    : QStringLiteral("\"dT\" is the temperature difference's; this load's value "
                                                     "is \"value\""));
        LoadTexts load{*kind, {}, {}, {}};
        struct Key {
            const char* key;
            std::string LoadTexts::*text;
            bool required;
        };
        // The order of this list decides which fault of an entry is reported first: ro, then the
        // value, then p. A missing optional key leaves its text empty.
        for (const Key& k : {Key{"ro", &LoadTexts::ro, !thermal}, Key{valueKey, &LoadTexts::value, true},
                             Key{"p", &LoadTexts::p, false}}) {
            const QJsonValue v = entry.value(QLatin1String(k.key));
            const QString key = Quote(QLatin1String(k.key));
            if (v.isUndefined()) {
                if (k.required) return named + key + QStringLiteral(" is missing");
                continue;
            }
            // Numbers are accepted only when the caller passes a function that makes a box text of
            // them. Without one, a number falls through to the message that asks for text in
            // quotes.
            if (v.isDouble() && numberText) {
                load.*k.text = numberText(v.toDouble());
                continue;
            }
            if (!v.isString())
                return named + key +
                       (numberText ? QStringLiteral(" must be text or a number, not ")
                                   : QStringLiteral(" must be text in quotes, not ")) +
                       KindOf(v);
            if (v.toString().size() > kMaxBoxTextLength)
                return named + key + QStringLiteral(" holds more than %1 characters").arg(kMaxBoxTextLength);
            load.*k.text = v.toString().toStdString();
        }
        read.push_back(std::move(load));
    }
    // Appends, so loads already in the caller's list stay and come first.
    loads.insert(loads.end(), read.begin(), read.end());
    return std::nullopt;
}

// A JSON literal of one value; objects and lists indented, their inner lines by indent more.
QByteArray ValueJson(const QJsonValue& v, const QByteArray& indent) {
    if (v.isObject() || v.isArray()) {
        QByteArray text = v.isObject() ? QJsonDocument(v.toObject()).toJson(QJsonDocument::Indented)
                                       : QJsonDocument(v.toArray()).toJson(QJsonDocument::Indented);
        text.chop(1);  // the document's closing newline
        // Indents every line after the first, which follows its key on the same line. Only line
        // breaks of the layout are met here, since JSON writes a newline inside a string as an
        // escape.
        return text.replace("\n", "\n" + indent);
    }
    // A QJsonDocument holds an object or a list, not a bare value, so the value is wrapped in a
    // list and the brackets cut off: 5 becomes "[5]", three characters, and mid(1, 1) gives "5".
    // Texts get their quotes and escapes this way.
    const QByteArray inList = QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact);
    return inList.mid(1, inList.size() - 2);
}

// Writes one member and its line end. The key goes through ValueJson too, so an unknown key with a
// quote or a backslash in it stays valid JSON. last must be true for the final member of an
// object, because JSON allows no comma before the closing brace.
void Member(QByteArray& out, const QByteArray& indent, const QString& key, const QJsonValue& v, bool last = false) {
    out += indent + ValueJson(key, indent) + ": " + ValueJson(v, indent) + (last ? "\n" : ",\n");
}

// Keys of object that are not among known, in the object's (sorted) order.
QStringList UnknownKeys(const QJsonObject& object, const QStringList& known) {
    QStringList unknown;
    for (const QString& key : object.keys())
        if (!known.contains(key)) unknown << key;
    return unknown;
}

// A design key's value in a plate file, and whether it differs from its default.
std::pair<QJsonValue, bool> DesignKeyValue(const DesignKey& key, const PlateFile& plate) {
    // A default-constructed DesignInputs is the yardstick for "changed", so the writer follows the
    // defaults of the struct without a second list of them.
    const DesignInputs none;
    const DesignInputs& d = plate.design;
    switch (key.value) {
        case DesignValue::Text: return {QString::fromStdString(plate.material), !plate.material.empty()};
        case DesignValue::Word:
            return {QLatin1String(Word(d.deflectionLimit)), d.deflectionLimit != none.deflectionLimit};
        case DesignValue::ZeroOrMore:
        case DesignValue::Positive: break;
    }
    return {d.*key.number, d.*key.number != none.*key.number};
}

}  // namespace

// The way in for callers outside, to the reader of the anonymous namespace, which Reader::Loads
// also comes through. A fault is returned without the name of the source; the caller adds that.
std::optional<QString> LoadsFromJson(const QJsonValue& value, std::vector<LoadTexts>& loads,
                                     std::string (*numberText)(double)) {
    return ReadLoadEntries(value, loads, numberText);
}

PlateFile DescribePlate(const PlateState& s, const InputTexts& boxes, const QJsonObject& kept, UnitSystem units,
                        const std::string& material) {
    PlateFile file;
    // The choices and design inputs come from the state, the typed texts from boxes. The material
    // is passed in separately, since it is only a name beside the figures.
    file.design = s.design;
    file.material = material;
    file.plate = s.PlateType;
    file.inner = s.InnerEdge;
    file.outer = s.OuterEdge;
    file.load = s.LoadType;
    file.units = units;
    file.boxes = boxes;
    // A temperature difference with the material's alpha, which the plate holds and the file does not (its
    // material is a label): written as the box's text, so that the file solves as the plate did.
    const auto thermal = [](LoadCode kind) { return kind == THERMAL; };
    // One thermal load is enough, be it the main load or a further one.
    const bool anyThermal =
        thermal(s.LoadType) || std::any_of(boxes.furtherLoads.begin(), boxes.furtherLoads.end(),
                                           [&thermal](const LoadTexts& load) { return thermal(load.kind); });
    // A text in the box wins over the plate's alpha, and an alpha of 0, infinity or NaN is not
    // written. The box then stays empty.
    if (boxes.txtAlpha.empty() && anyThermal && s.alpha > 0 && std::isfinite(s.alpha))
        file.boxes.txtAlpha = FormatStored(s.alpha, BoxPattern(&InputTexts::txtAlpha, s.LoadType));
    file.kept = kept;
    file.largeDeflection = s.largeDeflection;
    // A solid plate has no inner edge to hold: what an annular one held goes as the plate changed type.
    if (file.largeDeflection && s.PlateType == SOLID) file.largeDeflection->inner = InnerInPlane::Free;
    file.modes = s.vibration.modes;
    file.addedMass = s.vibration.addedMass;
    return file;
}

// Reads the keys in a fixed order, and that order decides which fault the user sees when there are
// several. A PlateFile is returned only when every step has passed; otherwise the result is empty
// with the Reader's message.
PlateRead PlateFromObject(const QJsonObject& object, const QString& source, PlateJson kind) {
    Reader read(object, source);
    PlateFile file;
    if (!read.Format(kind) || !read.Version(kind)) return {std::nullopt, read.error()};
    // Each word is read only if the one before it was, so load alone tells whether all four are
    // there. That is what allows plate, inner and outer to be dereferenced after the test.
    const auto plate = read.Word("plate", PlateFromWord, PlateWords());
    const auto inner = plate ? read.Word("inner", EdgeFromWord, EdgeWords()) : std::nullopt;
    const auto outer = inner ? read.Word("outer", EdgeFromWord, EdgeWords()) : std::nullopt;
    const auto load = outer ? read.Word("load", LoadFromWord, LoadWords()) : std::nullopt;
    // The supports are read ahead of the other boxes because the check of the combination needs to
    // know whether there is a foundation.
    if (!load || !read.Supports(file.boxes)) return {std::nullopt, read.error()};

    // A scratch state that serves only the question to SelectionReachable; it is not part of the
    // result.
    PlateState s;
    s.PlateType = *plate;
    s.InnerEdge = *inner;
    s.OuterEdge = *outer;
    s.LoadType = *load;
    // A foundation allows more pairs of edges; its value is Calculate's to judge, as a box's is.
    if (!SupportOff(file.boxes.txtFoundation)) s.foundation = 1;
    std::string why;
    if (!SelectionReachable(s, &why)) {
        read.Fail(QStringLiteral("the input window offers no such combination: ") + QString::fromStdString(why));
        return {std::nullopt, read.error()};
    }
    const auto units = read.Units();
    // Evaluated left to right and stopped at the first failure. units is tested first, since its
    // value is taken below.
    if (!units || !read.Boxes(file.boxes) || !read.Loads(file.boxes.furtherLoads) ||
        !read.Design(file.design, file.material) || !read.LargeDeflectionAndModes(*plate, file))
        return {std::nullopt, read.error()};
    file.units = *units;
    file.plate = *plate;
    file.inner = *inner;
    file.outer = *outer;
    file.load = *load;
    // The whole object is kept, known keys included: PlateToJson also looks in it to see which
    // optional keys the file had.
    file.kept = object;
    return {file, QString()};
}

PlateRead PlateFromJson(QByteArrayView json, const QString& source, PlateJson kind) {
    // A file of nothing but white space gets this plain message too, ahead of the parser's.
    if (json.trimmed().isEmpty()) return {std::nullopt, ReadError(source, QStringLiteral("it is empty"))};
    // Checked first: the JSON parser names a byte that is not UTF-8 only inside a string.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // decode returns a pending result, and the conversion to QString is what does the decoding.
    // The variable is otherwise unused, but without it hasError would be asked before a single
    // byte was looked at.
    [[maybe_unused]] const QString decoded = utf8.decode(json);
    if (utf8.hasError()) return {std::nullopt, ReadError(source, QStringLiteral("it is not UTF-8 text"))};
    // The JSON parser takes a raw NUL inside a string, and the box text would end there wherever a C string
    // carries it: JSON text never holds one.
    if (const qsizetype nul = json.indexOf('\0'); nul >= 0) {
        const QByteArrayView before = json.first(nul);
        const qsizetype lineStart = before.lastIndexOf('\n') + 1;
        return {std::nullopt, ReadError(source, QStringLiteral("it holds a NUL byte (character 0) at line %1, column "
                                                               "%2, which JSON text never holds")
                                                    .arg(before.count('\n') + 1)
                                                    .arg(QString::fromUtf8(before.sliced(lineStart)).size() + 1))};
    }

    const QByteArray bytes = json.toByteArray();
    QJsonParseError parsed{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parsed);
    if (parsed.error != QJsonParseError::NoError) {
        const QByteArray before = bytes.left(parsed.offset);
        const qsizetype lineStart = before.lastIndexOf('\n') + 1;
        // The parser's offset counts bytes. Decoding the start of the line first makes the column
        // count characters, so an é before the fault adds one, not two.
        const qsizetype column = QString::fromUtf8(before.mid(lineStart)).size() + 1;
        return {std::nullopt, ReadError(source, QStringLiteral("it is not valid JSON (%1 at line %2, column %3)")
                                                    .arg(parsed.errorString())
                                                    .arg(before.count('\n') + 1)
                                                    .arg(column))};
    }
    if (!doc.isObject())
        return {std::nullopt,
                ReadError(source, QStringLiteral("it holds a list, not a plate (an object in braces { })"))};
    return PlateFromObject(doc.object(), source, kind);
}

PlateRead ReadPlateFile(const QString& path) {
    const SmallFileRead read = ReadSmallRegularFile(path, kMaxPlateFileBytes);
    // Each fault of the reading gets a message of its own, and only None goes on to the parser.
    switch (read.fault) {
        case SmallFileRead::Fault::None: break;
        case SmallFileRead::Fault::Unreadable:
            // A folder arrives as Unreadable like any other failure to read, so it is picked out
            // here for a clearer message than the system's reason.
            if (QFileInfo(path).isDir())
                return {std::nullopt, ReadError(path, QStringLiteral("it is a folder, not a plate file"))};
            return {std::nullopt, ReadError(path, read.reason)};
        case SmallFileRead::Fault::NotRegular:
            return {std::nullopt, ReadError(path, QStringLiteral("it is not a regular file (a pipe or a device)"))};
        // The shift by 20 turns bytes into MiB, for example 8388608 into 8, so the message follows
        // the constant.
        case SmallFileRead::Fault::TooLarge:
            return {std::nullopt, ReadError(path, QStringLiteral("it is larger than %1 MiB, which no plate file is")
                                                      .arg(kMaxPlateFileBytes >> 20))};
    }
    // PlateJson::File makes "format" and "version" compulsory, and the path becomes the source
    // named in the messages.
    return PlateFromJson(read.bytes, path, PlateJson::File);
}

// The text is put together member by member because a QJsonObject sorts its keys, which would lose
// this order. What the PlateFile holds is written from its fields; kept adds unknown keys and
// tells which optional ones to repeat.
QByteArray PlateToJson(const PlateFile& plate) {  // the documented order of keys, top to bottom: one read
    const QByteArray one = "    ", two = "        ";
    QByteArray out = "{\n";
    Member(out, one, QStringLiteral("format"), QLatin1String(kPlateFileFormat));
    // Large deflection and further loads are what a reader of versions 1 and 2 would silently drop, springs and a
    // foundation what one of 3 and 4 would.
    const bool supports = std::any_of(kSupportWords.begin(), kSupportWords.end(),
                                      [&plate](const SupportWord& w) { return !SupportOff(plate.boxes.*w.text); });
    const bool beyondTwo = plate.largeDeflection || !plate.boxes.furtherLoads.empty();
    // The unit system gives 1 or 2; supports add 4, or else large deflection or further loads add
    // 2. Inch-pound with a further load is 1 + 2 = 3, and SI with a foundation is 2 + 4 = 6, with
    // or without further loads.
    Member(out, one, QStringLiteral("version"),
           (plate.units == UnitSystem::SI ? 2 : 1) + (supports    ? 4
                                                      : beyondTwo ? 2
                                                                  : 0));
    Member(out, one, QStringLiteral("plate"), QLatin1String(Word(plate.plate)));
    Member(out, one, QStringLiteral("inner"), QLatin1String(Word(plate.inner)));
    Member(out, one, QStringLiteral("outer"), QLatin1String(Word(plate.outer)));
    Member(out, one, QStringLiteral("load"), QLatin1String(Word(plate.load)));
    Member(out, one, QStringLiteral("units"), QLatin1String(Word(plate.units)));

    const QJsonObject keptBoxes = plate.kept.value(QStringLiteral("boxes")).toObject();
    QList<QPair<QString, QJsonValue>> boxes;
    QStringList boxKeys;
    // These are written even when empty, because Reader::Boxes refuses a file that lacks one.
    for (const BoxWord& box : kBoxWords) {
        boxKeys << QString::fromLatin1(box.word);
        boxes.append({boxKeys.back(), QString::fromStdString(plate.boxes.*box.text)});
    }
    // Listed as known whether or not it is written below, so that a kept alpha does not come back
    // a second time among the unknown keys.
    boxKeys << QLatin1String(kAlphaBox);
    // An alpha box that the file had and the user has since emptied is written as an empty text,
    // not with its old value.
    if (!plate.boxes.txtAlpha.empty() || keptBoxes.contains(QLatin1String(kAlphaBox)))
        boxes.append({QLatin1String(kAlphaBox), QString::fromStdString(plate.boxes.txtAlpha)});
    for (const QString& key : UnknownKeys(keptBoxes, boxKeys)) boxes.append({key, keptBoxes.value(key)});
    out += one + "\"boxes\": {\n";
    for (qsizetype i = 0; i < boxes.size(); ++i)
        Member(out, two, boxes[i].first, boxes[i].second, i + 1 == boxes.size());

    QStringList known;
    for (const char* key : kKnownKeys) known << QString::fromLatin1(key);
    const QStringList others = UnknownKeys(plate.kept, known);
    // The design inputs that were in the file or differ from their defaults, then the design keys this
    // version does not know; no design object at all for a plate without any.
    const QJsonObject keptDesign = plate.kept.value(QStringLiteral("design")).toObject();
    QList<QPair<QString, QJsonValue>> design;
    QStringList designKeys;
    for (const DesignKey& key : kDesignKeys)
        if (key.file) {
            designKeys << QLatin1String(key.key);
            const auto [value, changed] = DesignKeyValue(key, plate);
            // A key the file had stays even when its input is back at the default, and it carries
            // the present value, not the one that was read.
            if (changed || keptDesign.contains(designKeys.back())) design.append({designKeys.back(), value});
        }
    for (const QString& key : UnknownKeys(keptDesign, designKeys)) design.append({key, keptDesign.value(key)});

    // Then large deflection, the modes and the added mass where they are set or the file read had them (an
    // inner edge's setting that large deflection off does not use goes back as it was read), then the keys
    // this version does not know.
    QList<QPair<QString, QJsonValue>> after;
    // Whether the file that was read had the key; false for a plate that came from no file, whose
    // kept object is empty.
    const auto had = [&plate](const char* key) { return plate.kept.contains(QLatin1String(key)); };
    if (plate.largeDeflection || had("large_deflection"))
        after.append({QStringLiteral("large_deflection"), QLatin1String(LargeDeflectionWord(plate.largeDeflection))});
    if (plate.largeDeflection) {
        if (plate.largeDeflection->inner != InnerInPlane::Free || had("inner_inplane"))
            after.append({QStringLiteral("inner_inplane"), QLatin1String(Word(plate.largeDeflection->inner))});
    } else if (had("inner_inplane") && plate.plate == ANNULAR) {
        // Only for an annular plate: on a solid one a kept "held" would make a file that
        // LargeDeflectionAndModes refuses to read.
        after.append({QStringLiteral("inner_inplane"), plate.kept.value(QStringLiteral("inner_inplane"))});
    }
    // The kept object is not asked here: 0 modes is no valid value in a file, so a plate whose
    // modes were switched off must lose the key.
    if (plate.modes > 0) after.append({QStringLiteral("modes"), plate.modes});
    if (plate.addedMass != 0 || had("added_mass")) after.append({QStringLiteral("added_mass"), plate.addedMass});
    for (const SupportWord& support : kSupportWords)
        if (!(plate.boxes.*support.text).empty() || had(support.key))
            after.append({QLatin1String(support.key), QString::fromStdString(plate.boxes.*support.text)});
    for (const QString& key : others) after.append({key, plate.kept.value(key)});

    // The further loads, each entry's keys in the order of the boxes: ro, the value (dT for a temperature
    // difference), p where it holds a text.
    const bool loads = !plate.boxes.furtherLoads.empty() || plate.kept.contains(QStringLiteral("loads"));
    // What may follow the boxes is the loads, the design and the rest, in that order, and each
    // block ends with a comma only if a later one is coming. With loads alone, the boxes end in
    // "}," and the list in "]".
    out += one + (after.isEmpty() && design.isEmpty() && !loads ? "}\n" : "},\n");
    if (loads) {
        const QByteArray three = two + one;
        out += one + "\"loads\": [";
        for (std::size_t k = 0; k < plate.boxes.furtherLoads.size(); ++k) {
            const LoadTexts& load = plate.boxes.furtherLoads[k];
            const bool thermal = load.kind == THERMAL;
            QList<QPair<QString, QJsonValue>> keys{{QStringLiteral("load"), QLatin1String(Word(load.kind))}};
            // ro is written even when empty for any load but a temperature difference, since
            // ReadLoadEntries requires the key there.
            if (!thermal || !load.ro.empty()) keys.append({QStringLiteral("ro"), QString::fromStdString(load.ro)});
            keys.append({thermal ? QStringLiteral("dT") : QStringLiteral("value"), QString::fromStdString(load.value)});
            if (!load.p.empty()) keys.append({QStringLiteral("p"), QString::fromStdString(load.p)});
            // The comma goes before each entry but the first, so the last one needs no special
            // case.
            out += (k == 0 ? "\n" : ",\n") + two + "{\n";
            for (qsizetype i = 0; i < keys.size(); ++i)
                Member(out, three, keys[i].first, keys[i].second, i + 1 == keys.size());
            out += two + "}";
        }
        // An empty list, kept because the file had the key, closes on its own line as "[]".
        out += plate.boxes.furtherLoads.empty() ? QByteArray() : "\n" + one;
        out += after.isEmpty() && design.isEmpty() ? "]\n" : "],\n";
    }
    if (!design.isEmpty()) {
        out += one + "\"design\": {\n";
        for (qsizetype i = 0; i < design.size(); ++i)
            Member(out, two, design[i].first, design[i].second, i + 1 == design.size());
        out += one + (after.isEmpty() ? "}\n" : "},\n");
    }
    for (qsizetype i = 0; i < after.size(); ++i)
        Member(out, one, after[i].first, after[i].second, i + 1 == after.size());
    return out + "}\n";
}

// The JSON is complete in memory before WriteWholeFile is called; its result is passed on
// unchanged.
std::optional<QString> SavePlateFile(const QString& path, const PlateFile& plate) {
    return WriteWholeFile(path, PlateToJson(plate));
}

}  // namespace orbex
