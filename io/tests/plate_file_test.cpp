// Plate files: the documented layout, round trips, every kind of broken file with its message, and
// saves that fail without touching the old file.
#include "io/plate_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <functional>
#include <optional>
#include <future>
#include <ostream>
#include <string>

#include "model/design_keys.h"
#include "model/plate_words.h"

// Lets gtest print a QString as text when a comparison fails. It must be in the global namespace,
// where QString is, to be found.
inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }

namespace orbex {
namespace {

// The example of docs/plate-file.md, as a person would write it.
const char* const kExample = R"({
    "format": "orbex-plate",
    "version": 1,
    "plate": "annular",
    "inner": "free",
    "outer": "simple",
    "load": "lineload",
    "units": "in-lb",
    "boxes": {
        "a": "10",
        "b": "5",
        "t": "0.5",
        "E": "30.0e+06",
        "nu": "0.3",
        "ro": "7.5",
        "value": "10",
        "p": ""
    }
}
)";

// Gives a marker instead of empty bytes when the file cannot be opened, so that a missing file is
// not mistaken for an empty one.
QByteArray Slurp(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Replaces whatever the file held. A failed ASSERT ends only this function; the test that called
// it goes on with the failure recorded.
void Put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Goes through the member pointers of kBoxWords, so a box added to that table is compared without
// a change here, and a mismatch prints as a list of strings.
std::vector<std::string> Boxes(const InputTexts& t) {
    std::vector<std::string> boxes;
    for (const BoxWord& box : kBoxWords) boxes.push_back(t.*box.text);
    return boxes;
}

// Ties three things together: the JSON block in the document equals kExample, kExample reads as
// the expected plate, and that plate is written as the same bytes. A change of layout therefore
// has to be made in the document and in kExample alike.
TEST(PlateFile, TheDocumentedExampleReadsAndIsWrittenAsDocumented) {
    const QByteArray doc = Slurp(QStringLiteral(ORBEX_DOCS_DIR "/plate-file.md"));
    // The opening fence and its line feed are 8 characters. If the fence is not found, indexOf()
    // gives -1 and start is 7, which the next line catches; a block at the very top of the
    // document, with start 8, would fail too.
    const qsizetype start = doc.indexOf("```json\n") + 8;
    ASSERT_GT(start, 8);
    // The closing fence is looked for from start onwards, and the distance between the two is the
    // length of the block.
    EXPECT_EQ(doc.mid(start, doc.indexOf("```", start) - start), QByteArray(kExample));

    const PlateRead read = PlateFromJson(kExample, QStringLiteral("example.orbex"), PlateJson::File);
    // Has to stop the test, since the next line dereferences the optional.
    ASSERT_TRUE(read.plate) << read.error.toStdString();
    const PlateFile& plate = *read.plate;
    EXPECT_EQ(plate.plate, ANNULAR);
    EXPECT_EQ(plate.inner, FREE);
    EXPECT_EQ(plate.outer, SIMPLE);
    EXPECT_EQ(plate.load, LINELOAD);
    const InputTexts& t = plate.boxes;
    // Shows which box stands behind which key of the file, in the order of kExample: a is txtOD, b
    // is txtID, t is txtThick, nu is txtv, value is txtLoad and p is txtpVal. An empty text is a
    // valid one and stays empty.
    EXPECT_EQ((std::vector<std::string>{t.txtOD, t.txtID, t.txtThick, t.txtE, t.txtv, t.txtro, t.txtLoad, t.txtpVal}),
              (std::vector<std::string>{"10", "5", "0.5", "30.0e+06", "0.3", "7.5", "10", ""}));
    // Compared as bytes, so the order of the keys, the indent and the closing line feed count as
    // well.
    EXPECT_EQ(PlateToJson(plate), QByteArray(kExample));
}

// One plate per load type, with texts a writer could mangle: unrounded numbers, spaces, quotes,
// backslashes, control characters, Greek and wide characters, and the hidden boxes' texts.
TEST(PlateFile, EveryLoadTypeReadsBackExactly) {
    struct Row {
        PlateCode plate;
        EdgeCode inner, outer;
        LoadCode load;
    };
    // The edges in each row are a pair the input window offers, because reading refuses others, as
    // the case "unreachable" below shows.
    const Row rows[] = {
        {ANNULAR, GUIDED, FIXED, LINELOAD},    {ANNULAR, SIMPLE, FREE, UNIFORM},      {ANNULAR, FIXED, GUIDED, LINEAR},
        {ANNULAR, FREE, SIMPLE, PARABOLIC},    {ANNULAR, GUIDED, SIMPLE, LINEMOMENT}, {SOLID, FREE, FIXED, SLOPE},
        {ANNULAR, SIMPLE, FIXED, DEFORMATION}, {SOLID, FREE, SIMPLE, CENTRAL},        {SOLID, FREE, FIXED, ECCENTRIC}};
    // Most of these are no plain numbers, and that is the point: a plate file keeps what was
    // typed, and whether it makes sense as a number is no matter for reading or writing it.
    const InputTexts tricky{"10 in", " 5", "0.126", "3e7", ".30", "7.5\t", "-1,5 \"q\" \\ \u03b8\x01", "\xef\xbc\x99"};
    for (const Row& row : rows) {
        // The rows share the lines below, so the load's word in the failure message tells which
        // row went wrong.
        SCOPED_TRACE(Word(row.load));
        PlateFile plate;
        plate.plate = row.plate;
        plate.inner = row.inner;
        plate.outer = row.outer;
        plate.load = row.load;
        plate.boxes = tricky;
        // Makes the load text different in each row, on top of its awkward characters.
        plate.boxes.txtLoad += Word(row.load);
        const PlateRead read = PlateFromJson(PlateToJson(plate), QStringLiteral("x"), PlateJson::File);
        ASSERT_TRUE(read.plate) << read.error.toStdString();
        EXPECT_EQ(read.plate->plate, row.plate);
        EXPECT_EQ(read.plate->inner, row.inner);
        EXPECT_EQ(read.plate->outer, row.outer);
        EXPECT_EQ(read.plate->load, row.load);
        EXPECT_EQ(Boxes(read.plate->boxes), Boxes(plate.boxes));
    }
}

// Declared ahead because the next test uses it; the definition stands with the broken files
// further down.
QByteArray Example(const QByteArray& from, const QByteArray& to);

// The file says which units its boxes are in. An SI file is version 2, so that a program that knows no
// units refuses it instead of reading millimetres as inches; an inch-pound file stays version 1, and one
// written before units existed is inch-pound.
TEST(PlateFile, TheUnitsOfTheBoxesAreKeptAndAnSIFileIsRefusedByOlderVersions) {
    // Dereferenced without a check, because the first test already establishes that kExample
    // reads.
    PlateFile si = *PlateFromJson(kExample, QStringLiteral("x"), PlateJson::File).plate;
    si.units = UnitSystem::SI;
    si.boxes.txtOD = "254.0";
    const QByteArray written = PlateToJson(si);
    // si came from a version 1 file. Changing its units is all it takes for 2 to be written, so
    // the version follows from the units and is not carried over from the file that was read.
    EXPECT_THAT(written.toStdString(), ::testing::HasSubstr("\"version\": 2,\n"));
    // The two lines are matched as one text, which fixes the place of "units" straight after
    // "load".
    EXPECT_THAT(written.toStdString(), ::testing::HasSubstr("\"load\": \"lineload\",\n    \"units\": \"si\",\n"));
    const PlateRead back = PlateFromJson(written, QStringLiteral("x"), PlateJson::File);
    ASSERT_TRUE(back.plate) << back.error.toStdString();
    EXPECT_EQ(back.plate->units, UnitSystem::SI);
    EXPECT_EQ(back.plate->boxes.txtOD, "254.0");

    // Replacing the whole line, with its line feed, leaves the rest of the JSON valid.
    const PlateRead old =
        PlateFromJson(Example("    \"units\": \"in-lb\",\n", ""), QStringLiteral("x"), PlateJson::File);
    ASSERT_TRUE(old.plate) << old.error.toStdString();
    EXPECT_EQ(old.plate->units, UnitSystem::InchPound);
    // Writing states the units even when the file read had none, so the result is kExample again
    // with its "units" line, still as version 1.
    EXPECT_EQ(PlateToJson(*old.plate), QByteArray(kExample));

    struct Refused {
        const char* units;
        const char* says;
    };
    // The words are matched with their case, so "SI" is as unknown as "metric". The 1 goes in
    // without quotes and is refused for its type, with a message of its own.
    for (const Refused& r : {Refused{"\"metric\"", "\"units\" must be one of in-lb|si, not \"metric\""},
                             Refused{"\"SI\"", "\"units\" must be one of in-lb|si, not \"SI\""},
                             Refused{"1", "\"units\" must be text in quotes, not a number"}}) {
        const PlateRead read = PlateFromJson(Example("\"in-lb\"", r.units), QStringLiteral("x"), PlateJson::File);
        EXPECT_FALSE(read.plate);
        EXPECT_EQ(read.error, QStringLiteral("Cannot read x: ") + QString::fromUtf8(r.says));
    }
}

// Later versions add keys (more boxes, more design inputs): this version ignores them on reading and
// writes them back unchanged; of the design object it reads the inputs it knows.
TEST(PlateFile, UnknownKeysAreKeptWhenTheFileIsRewritten) {
    // Puts unknown keys at each level that has known ones: beside "boxes", inside it and inside
    // "design". Writing has to merge them back into the right object each time.
    QJsonObject object = QJsonDocument::fromJson(kExample).object();
    object["notes"] = "si";
    // "material" is a key this version reads and "limits" is not, so one object mixes both kinds.
    // The list holds a fraction, a boolean and a null, which must keep their types.
    object["design"] = QJsonObject{{"material", "S355"}, {"limits", QJsonArray{1.5, true, QJsonValue()}}};
    object["zz"] = 12345678.25;
    QJsonObject boxes = object["boxes"].toObject();
    boxes["L"] = "2.5";
    boxes["count"] = 3;
    // toObject() returned a copy, so the additions count only once it is put back.
    object["boxes"] = boxes;

    const PlateRead read = PlateFromObject(object, QStringLiteral("x"), PlateJson::File);
    ASSERT_TRUE(read.plate) << read.error.toStdString();
    PlateFile changed = *read.plate;
    // One known value changes, so the test also shows that the old "t" kept from reading does not
    // win over the new one.
    changed.boxes.txtThick = "0.75";
    QJsonParseError error{};
    // Parsed again before comparing, because equality of QJsonObjects does not depend on the order
    // or the spacing of the text.
    const QJsonObject written = QJsonDocument::fromJson(PlateToJson(changed), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << PlateToJson(changed).toStdString();
    // The same single change is made to the object that was read, so any other key lost, added or
    // altered shows up as a difference.
    QJsonObject expected = object;
    boxes["t"] = "0.75";
    expected["boxes"] = boxes;
    EXPECT_EQ(written, expected) << PlateToJson(changed).toStdString();
}

// The design inputs go out and come back exactly, under the keys of docs/plate-file.md; a plate without
// any is written without a design object.
TEST(PlateFile, DesignInputsReadBackExactly) {
    PlateState s;
    s.PlateType = SOLID;
    s.InnerEdge = FREE;
    s.OuterEdge = FIXED;
    s.LoadType = UNIFORM;
    // Neither 35000.1 nor a third is exact in binary, so the comparison for equality below passes
    // only if the text carries enough digits to give the same double back.
    s.design = {.strength = 35000.1,
                .safetyFactor = 1.0 / 3,
                .deflectionLimit = DeflectionLimit::DiameterRatio,
                .deflectionValue = 500,
                .density = 0.0975};
    const PlateFile written = DescribePlate(s, InputTexts{}, {}, UnitSystem::InchPound, "aluminium-6061-t6");
    const QByteArray json = PlateToJson(written);
    // Checks the layout too: "material" comes first in the object, one level further in.
    EXPECT_TRUE(json.contains("    \"design\": {\n        \"material\": \"aluminium-6061-t6\",\n"))
        << json.toStdString();
    EXPECT_TRUE(json.contains("\"deflection_limit\": \"diameter-ratio\"")) << json.toStdString();
    const PlateRead read = PlateFromJson(json, QStringLiteral("x"), PlateJson::File);
    ASSERT_TRUE(read.plate) << read.error.toStdString();
    EXPECT_EQ(read.plate->design, s.design);
    EXPECT_EQ(read.plate->material, "aluminium-6061-t6");

    // Keys left out keep their defaults.
    QJsonObject partial = QJsonDocument::fromJson(kExample).object();
    // Only the strength is given. The comparison with a DesignInputs that sets nothing else shows
    // that each of the other inputs kept its default.
    partial["design"] = QJsonObject{{"strength", 36000}};
    const PlateRead some = PlateFromObject(partial, QStringLiteral("x"), PlateJson::File);
    ASSERT_TRUE(some.plate) << some.error.toStdString();
    EXPECT_EQ(some.plate->design, (DesignInputs{.strength = 36000}));
    EXPECT_EQ(some.plate->material, "");

    // With default inputs and no material name there is nothing to record, and the whole "design"
    // key is left out instead of being written empty.
    s.design = {};
    EXPECT_FALSE(PlateToJson(DescribePlate(s, InputTexts{})).contains("design"));
}

// Large deflection, the modes and the added mass go out and come back exactly, after the design inputs. With
// large deflection on the version is 3 (inch-pound) or 4 (SI): an Orbex that reads up to version 2 refuses
// the file rather than solve it by the linear theory alone; without it the version stays 1 or 2.
TEST(PlateFile, LargeDeflectionAndTheModesReadBackWithTheVersionOlderReadersRefuse) {
    PlateState s;
    s.PlateType = ANNULAR;
    s.InnerEdge = FREE;
    s.OuterEdge = FIXED;
    s.LoadType = UNIFORM;
    s.design.density = 0.284;
    struct Case {
        std::optional<InPlaneSetting> large;
        UnitSystem units;
        int version;
        const char* keys;  // as written after the design object
    };
    for (const Case& c :
         {Case{InPlaneSetting{OuterInPlane::Movable, InnerInPlane::Held}, UnitSystem::InchPound, 3,
               "    \"large_deflection\": \"movable\",\n    \"inner_inplane\": \"held\",\n    \"modes\": 12,\n"
               "    \"added_mass\": 0.125\n}\n"},
          Case{InPlaneSetting{}, UnitSystem::SI, 4,
               "    \"large_deflection\": \"immovable\",\n    \"modes\": 12,\n    \"added_mass\": 0.125\n}\n"},
          Case{std::nullopt, UnitSystem::InchPound, 1, "    \"modes\": 12,\n    \"added_mass\": 0.125\n}\n"},
          Case{std::nullopt, UnitSystem::SI, 2, "    \"modes\": 12,\n    \"added_mass\": 0.125\n}\n"}}) {
        s.largeDeflection = c.large;
        s.vibration = {12, 0.125};
        const QByteArray json = PlateToJson(DescribePlate(s, InputTexts{}, {}, c.units));
        SCOPED_TRACE(json.toStdString());
        EXPECT_TRUE(json.contains("\"version\": " + QByteArray::number(c.version) + ",\n"));
        EXPECT_TRUE(json.endsWith("    },\n" + QByteArray(c.keys)));
        const PlateRead read = PlateFromJson(json, QStringLiteral("x"), PlateJson::File);
        ASSERT_TRUE(read.plate) << read.error.toStdString();
        EXPECT_EQ(read.plate->largeDeflection, c.large);
        EXPECT_EQ(read.plate->modes, 12);
        EXPECT_EQ(read.plate->addedMass, 0.125);
        EXPECT_EQ(PlateToJson(*read.plate), json);
        // The plate the window shows the file as saves it again unchanged.
        PlateState shown;
        shown.PlateType = read.plate->plate;
        shown.InnerEdge = read.plate->inner;
        shown.OuterEdge = read.plate->outer;
        shown.LoadType = read.plate->load;
        shown.design = read.plate->design;
        shown.largeDeflection = read.plate->largeDeflection;
        shown.vibration = {read.plate->modes, read.plate->addedMass};
        EXPECT_EQ(PlateToJson(DescribePlate(shown, read.plate->boxes, read.plate->kept, c.units)), json);
        // An added mass taken back to 0 stays in the file that had one, as 0.
        shown.vibration.addedMass = 0;
        EXPECT_TRUE(PlateToJson(DescribePlate(shown, read.plate->boxes, read.plate->kept, c.units))
                        .contains("\"added_mass\": 0\n"));
    }
    // An inner edge held in its plane with large deflection off goes back as it was read.
    const QByteArray off = Example("\"p\": \"\"\n    }",
                                   "\"p\": \"\"\n    },\n    \"large_deflection\": \"off\",\n"
                                   "    \"inner_inplane\": \"held\"");
    const PlateRead read = PlateFromJson(off, QStringLiteral("x"), PlateJson::File);
    ASSERT_TRUE(read.plate) << read.error.toStdString();
    EXPECT_FALSE(read.plate->largeDeflection);
    EXPECT_EQ(PlateToJson(*read.plate), off);
}

// The further loads and alpha are box texts as typed, laid out as docs/plate-file.md shows them; a file with
// further loads is version 3 (4 in SI), which a reader of versions 1 and 2 (written before large deflection
// and combinations) refuses rather than solve its first load alone.
TEST(PlateFile, FurtherLoadsAndAlphaReadBackWithTheVersionOlderReadersRefuse) {
    PlateState s;
    s.PlateType = SOLID;
    s.InnerEdge = FREE;
    s.OuterEdge = SIMPLE;
    s.LoadType = UNIFORM;
    InputTexts boxes;
    boxes.txtOD = "10";
    boxes.txtAlpha = "6.5e-6";
    boxes.furtherLoads = {{THERMAL, "", "30", ""}, {LINELOAD, "5 in", "-3", ""}, {CENTRAL, "0.5", "abc", "2"}};
    const QByteArray loads = R"(
        "alpha": "6.5e-6"
    },
    "loads": [
        {
            "load": "thermal",
            "dT": "30"
        },
        {
            "load": "lineload",
            "ro": "5 in",
            "value": "-3"
        },
        {
            "load": "central",
            "ro": "0.5",
            "value": "abc",
            "p": "2"
        }
    ]
}
)";
    for (const auto& [units, version] : {std::pair{UnitSystem::InchPound, 3}, std::pair{UnitSystem::SI, 4}}) {
        const QByteArray json = PlateToJson(DescribePlate(s, boxes, {}, units));
        SCOPED_TRACE(json.toStdString());
        EXPECT_TRUE(json.contains("\"version\": " + QByteArray::number(version) + ",\n"));
        EXPECT_GT(version, 2);
        EXPECT_TRUE(json.endsWith("\"p\": \"\"," + loads));
        const PlateRead read = PlateFromJson(json, QStringLiteral("x"), PlateJson::File);
        ASSERT_TRUE(read.plate) << read.error.toStdString();
        EXPECT_EQ(read.plate->boxes.furtherLoads, boxes.furtherLoads);
        EXPECT_EQ(read.plate->boxes.txtAlpha, "6.5e-6");
        EXPECT_EQ(PlateToJson(*read.plate), json);
        EXPECT_EQ(PlateToJson(DescribePlate(s, read.plate->boxes, read.plate->kept, units)), json);
    }
    // Without further loads a file keeps its version, and without alpha its bytes.
    boxes.furtherLoads.clear();
    EXPECT_TRUE(PlateToJson(DescribePlate(s, boxes)).contains("\"version\": 1,\n"));
    boxes.txtAlpha.clear();
    EXPECT_FALSE(PlateToJson(DescribePlate(s, boxes)).contains("alpha"));
}

// The supports are box texts as typed, written last; a file with a spring or a foundation is version 5 (6 in SI),
// above the 4 that a reader of further loads and large deflection knows, which would otherwise solve the plate
// on its bare edges. A foundation lets a file have edges that only it holds.
TEST(PlateFile, SupportsReadBackWithTheVersionOlderReadersRefuse) {
    PlateState s;
    s.PlateType = ANNULAR;
    s.InnerEdge = SIMPLE;
    s.OuterEdge = SIMPLE;
    s.LoadType = UNIFORM;
    InputTexts boxes;
    boxes.txtKInner = "2e5 in-lb";
    boxes.txtKOuter = "0";
    for (const auto& [units, version] : {std::pair{UnitSystem::InchPound, 5}, std::pair{UnitSystem::SI, 6}}) {
        const QByteArray json = PlateToJson(DescribePlate(s, boxes, {}, units));
        SCOPED_TRACE(json.toStdString());
        EXPECT_TRUE(json.contains("\"version\": " + QByteArray::number(version) + ",\n"));
        EXPECT_GT(version, 4);
        EXPECT_TRUE(json.endsWith("    },\n    \"k_inner\": \"2e5 in-lb\",\n    \"k_outer\": \"0\"\n}\n"));
        const PlateRead read = PlateFromJson(json, QStringLiteral("x"), PlateJson::File);
        ASSERT_TRUE(read.plate) << read.error.toStdString();
        EXPECT_EQ(read.plate->boxes.txtKInner, boxes.txtKInner);
        EXPECT_EQ(read.plate->boxes.txtKOuter, boxes.txtKOuter);
        EXPECT_EQ(read.plate->boxes.txtFoundation, "");
        EXPECT_EQ(PlateToJson(DescribePlate(s, read.plate->boxes, read.plate->kept, units)), json);
    }
    // Free edges on a foundation read; without it the same edges are refused.
    s.InnerEdge = FREE;
    s.OuterEdge = FREE;
    boxes = InputTexts{};
    boxes.txtFoundation = "100";
    const QByteArray founded = PlateToJson(DescribePlate(s, boxes));
    EXPECT_TRUE(founded.contains("\"version\": 5,\n"));
    const PlateRead read = PlateFromJson(founded, QStringLiteral("x"), PlateJson::File);
    ASSERT_TRUE(read.plate) << read.error.toStdString();
    EXPECT_EQ(read.plate->boxes.txtFoundation, "100");
    EXPECT_THAT(PlateFromJson(QByteArray(founded).replace("\"foundation\": \"100\"", "\"x\": 1"), QStringLiteral("x"),
                              PlateJson::File)
                    .error.toStdString(),
                ::testing::HasSubstr("the input window offers no such combination"));
    // A box that is blank is off: the version stays, the text is kept as typed.
    boxes.txtFoundation = " ";
    const QByteArray blank = PlateToJson(DescribePlate(s, boxes));
    EXPECT_TRUE(blank.contains("\"version\": 1,\n") && blank.contains("\"foundation\": \" \"\n"));
}

// A material's alpha is the plate's, not a box's; a file names its material only as a label, so a
// temperature difference keeps the alpha it is solved with as the box's text. Without one alpha is left out.
TEST(PlateFile, ATemperatureDifferenceKeepsTheMaterialsAlpha) {
    PlateState s;
    s.PlateType = SOLID;
    s.InnerEdge = FREE;
    s.OuterEdge = FIXED;
    s.LoadType = UNIFORM;
    s.alpha = 6.5e-6f;
    InputTexts boxes;
    EXPECT_EQ(DescribePlate(s, boxes).boxes.txtAlpha, "");
    boxes.furtherLoads = {{THERMAL, "", "30", ""}};
    EXPECT_EQ(DescribePlate(s, boxes).boxes.txtAlpha, "6.5e-6");
    boxes.furtherLoads.clear();
    s.LoadType = THERMAL;
    EXPECT_EQ(DescribePlate(s, boxes).boxes.txtAlpha, "6.5e-6");
    boxes.txtAlpha = "7e-6";  // typed: it wins, as it does in Calculate
    EXPECT_EQ(DescribePlate(s, boxes).boxes.txtAlpha, "7e-6");
}

struct Broken {
    // Used as the test's name in gtest: letters, digits and underscores only, and different for
    // each case.
    const char* name;
    QByteArray bytes;
    const char* says;  // after "Cannot read PATH: "
};
void PrintTo(const Broken& b, std::ostream* os) { *os << b.name; }

QByteArray Example(const QByteArray& from, const QByteArray& to) { return QByteArray(kExample).replace(from, to); }
QByteArray WithLoads(const QByteArray& loads) {
    return Example("\"p\": \"\"\n    }", "\"p\": \"\"\n    },\n    \"loads\": " + loads);
}

class BrokenFile : public ::testing::TestWithParam<Broken> {};

// Goes through a real file, so the size and type checks of ReadPlateFile() run too. The message is
// compared whole, including the line and column it gives.
TEST_P(BrokenFile, IsRefusedWithAMessageNamingTheFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plate.orbex"));
    Put(path, GetParam().bytes);
    const PlateRead read = ReadPlateFile(path);
    EXPECT_FALSE(read.plate);
    EXPECT_EQ(read.error, "Cannot read " + path + ": " + QString::fromUtf8(GetParam().says));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, BrokenFile,
    ::testing::Values(
        Broken{"empty", "", "it is empty"}, Broken{"blank", " \n\t\r\n", "it is empty"},
        Broken{"truncated", QByteArray(kExample).left(60),
               "it is not valid JSON (unterminated string at line 4, column 12)"},
        Broken{"trailing_garbage", QByteArray(kExample) + "}",
               "it is not valid JSON (garbage at the end of the document at line 20, column 1)"},
        Broken{"not_json", "plate = annular", "it is not valid JSON (illegal value at line 1, column 2)"},
        Broken{"nesting_bomb", QByteArray(100000, '['),
               "it is not valid JSON (too deeply nested document at line 1, column 1026)"},
        Broken{"latin1", Example("\"10\"", "\"10\xb0\""), "it is not UTF-8 text"},
        Broken{"utf16", QByteArray("\xff\xfe{\0}\0", 6), "it is not UTF-8 text"},
        // the parser would take it, and the box would read "7.5" and end there in a C string
        Broken{"nul_in_a_box", Example("\"7.5\"", QByteArray("\"7.5\0\"", 6)),
               "it holds a NUL byte (character 0) at line 15, column 19, which JSON text never holds"},
        Broken{"a_list", "[" + QByteArray(kExample) + "]", "it holds a list, not a plate (an object in braces { })"},
        Broken{"no_format", Example("\"format\": \"orbex-plate\",", ""),
               "it is not an Orbex plate file (it has no \"format\", not \"orbex-plate\")"},
        Broken{"other_format", Example("orbex-plate", "orbex-batch"),
               "it is not an Orbex plate file (\"format\" is \"orbex-batch\", not \"orbex-plate\")"},
        Broken{"no_version", Example("\"version\": 1,", ""), "\"version\" is missing"},
        Broken{"version_text", Example("\"version\": 1", "\"version\": \"1\""),
               "\"version\" must be a whole number, 1 or more, not text"},
        Broken{"version_fraction", Example("\"version\": 1", "\"version\": 1.5"),
               "\"version\" must be a whole number, 1 or more, not 1.5"},
        Broken{"version_zero", Example("\"version\": 1", "\"version\": 0"),
               "\"version\" must be a whole number, 1 or more, not 0"},
        Broken{"newer_version", Example("\"version\": 1", "\"version\": 7"),
               "it was written by a newer version of Orbex (plate file version 7); this version reads plate files "
               "up to version 6"},
        Broken{"no_plate", Example("\"plate\": \"annular\",", ""), "\"plate\" is missing"},
        Broken{"plate_number", Example("\"annular\"", "2"), "\"plate\" must be text in quotes, not a number"},
        Broken{"edge_null", Example("\"free\"", "null"), "\"inner\" must be text in quotes, not null"},
        Broken{"unknown_load", Example("lineload", "snow"),
               "\"load\" must be one of lineload|uniform|linear|parabolic|linemoment|slope|deformation|central|"
               "eccentric|thermal, not \"snow\""},
        Broken{"word_case", Example("\"simple\"", "\"Simple\""),
               "\"outer\" must be one of simple|fixed|guided|free, not \"Simple\""},
        Broken{"unreachable", Example("\"simple\"", "\"free\""),
               "the input window offers no such combination: A guided or free inner edge needs a simple or fixed "
               "outer edge, and the reverse"},
        Broken{"no_boxes",
               Example("\"units\": \"in-lb\",", "\"units\": \"in-lb\", \"x\": {}, \"y\":").replace("\"boxes\":", ""),
               "\"boxes\" is missing"},
        Broken{"boxes_list", Example("\"boxes\": {", "\"boxes\": [ {").replace("\n    }\n}", "}]}"),
               "\"boxes\" must be an object of box texts, not a list"},
        Broken{"box_missing", Example("\"t\": \"0.5\",", ""), "\"boxes\" has no \"t\""},
        Broken{"box_number", Example("\"0.5\"", "0.5"), "box \"t\" must be text in quotes, not a number"},
        Broken{"box_object", Example("\"\"", "{}"), "box \"p\" must be text in quotes, not an object"},
        Broken{"box_too_long", Example("\"7.5\"", "\"" + QByteArray(kMaxBoxTextLength + 1, '7') + "\""),
               "box \"ro\" holds more than 32767 characters"},
        Broken{"spring_number", Example("\"p\": \"\"\n    }", "\"p\": \"\"\n    }, \"k_outer\": 1e6"),
               "\"k_outer\" must be text in quotes, not a number"},
        Broken{"foundation_too_long",
               Example("\"p\": \"\"\n    }",
                       "\"p\": \"\"\n    }, \"foundation\": \"" + QByteArray(kMaxBoxTextLength + 1, '1') + "\""),
               "\"foundation\" holds more than 32767 characters"},
        Broken{"design_list", Example("\"p\": \"\"\n    }", "\"p\": \"\"\n    }, \"design\": []"),
               "\"design\" must be an object, not a list"},
        Broken{"design_strength_text",
               Example("\"p\": \"\"\n    }", "\"p\": \"\"\n    }, \"design\": {\"strength\": \"36 ksi\"}"),
               "\"design\": \"strength\" must be a number, 0 or more, not text"},
        Broken{"design_negative_density",
               Example("\"p\": \"\"\n    }", "\"p\": \"\"\n    }, \"design\": {\"density\": -0.3}"),
               "\"design\": \"density\" must be a number, 0 or more, not -0.3"},
        Broken{"design_factor_zero",
               Example("\"p\": \"\"\n    }", "\"p\": \"\"\n    }, \"design\": {\"safety_factor\": 0}"),
               "\"design\": \"safety_factor\" must be a number > 0, not 0"},
        Broken{"design_limit_word",
               Example("\"p\": \"\"\n    }", "\"p\": \"\"\n    }, \"design\": {\"deflection_limit\": \"L/500\"}"),
               "\"design\": \"deflection_limit\" must be one of half-thickness|absolute|diameter-ratio, not \"L/500\""},
        Broken{"design_material_number",
               Example("\"p\": \"\"\n    }", "\"p\": \"\"\n    }, \"design\": {\"material\": 36}"),
               "\"design\": \"material\" must be text in quotes, not a number"},
        Broken{"large_deflection_word",
               Example("\"p\": \"\"\n    }", "\"p\": \"\"\n    }, \"large_deflection\": \"on\""),
               "\"large_deflection\" must be one of off|immovable|movable, not \"on\""},
        Broken{"large_deflection_bool", Example("\"p\": \"\"\n    }", "\"p\": \"\"\n    }, \"large_deflection\": true"),
               "\"large_deflection\" must be text in quotes, not true or false"},
        Broken{"inner_inplane_word", Example("\"p\": \"\"\n    }", "\"p\": \"\"\n    }, \"inner_inplane\": \"fixed\""),
               "\"inner_inplane\" must be one of free|held, not \"fixed\""},
        Broken{"inner_inplane_of_a_solid_plate",
               Example("\"annular\"", "\"solid\"")
                   .replace("\"p\": \"\"\n    }",
                            "\"p\": \"\"\n    }, \"large_deflection\": \"movable\", \"inner_inplane\": \"held\""),
               "\"inner_inplane\" is \"held\", but a solid plate has no inner edge"},
        Broken{"no_modes", Example("\"p\": \"\"\n    }", "\"p\": \"\"\n    }, \"modes\": 0"),
               "\"modes\" must be a whole number from 1 to 1000, not 0"},
        Broken{"modes_not_whole", Example("\"p\": \"\"\n    }", "\"p\": \"\"\n    }, \"modes\": 2.5"),
               "\"modes\" must be a whole number from 1 to 1000, not 2.5"},
        Broken{"modes_text", Example("\"p\": \"\"\n    }", "\"p\": \"\"\n    }, \"modes\": \"12\""),
               "\"modes\" must be a whole number from 1 to 1000, not text"},
        Broken{"negative_added_mass", Example("\"p\": \"\"\n    }", "\"p\": \"\"\n    }, \"added_mass\": -0.5"),
               "\"added_mass\" must be a number, 0 or more, not -0.5"},
        Broken{"alpha_number", Example("\"p\": \"\"", "\"p\": \"\", \"alpha\": 6.5e-6"),
               "box \"alpha\" must be text in quotes, not a number"},
        Broken{"loads_object", WithLoads("{}"), "\"loads\" must be a list of loads in brackets [ ], not an object"},
        Broken{"load_not_an_object", WithLoads("[\"uniform ro=0 value=2\"]"),
               "\"loads\" entry 1 (load 2) must be an object, not text"},
        Broken{"load_without_kind", WithLoads(R"([{"ro": "0", "value": "2"}])"),
               "\"loads\" entry 1 (load 2): \"load\" is missing"},
        Broken{"load_of_no_kind", WithLoads(R"([{"load": "uniform", "ro": "0", "value": "2"}, {"load": "snow"}])"),
               "\"loads\" entry 2 (load 3): \"load\" must be one of lineload|uniform|linear|parabolic|linemoment|"
               "slope|deformation|central|eccentric|thermal, not \"snow\""},
        Broken{"load_without_value", WithLoads(R"([{"load": "uniform", "ro": "0"}])"),
               "\"loads\" entry 1 (load 2, \"uniform\"): \"value\" is missing"},
        Broken{"load_without_ro", WithLoads(R"([{"load": "lineload", "value": "2"}])"),
               "\"loads\" entry 1 (load 2, \"lineload\"): \"ro\" is missing"},
        Broken{"load_value_number", WithLoads(R"([{"load": "lineload", "ro": "7", "value": 2}])"),
               "\"loads\" entry 1 (load 2, \"lineload\"): \"value\" must be text in quotes, not a number"},
        Broken{"load_with_a_temperature", WithLoads(R"([{"load": "uniform", "ro": "0", "dT": "20"}])"),
               "\"loads\" entry 1 (load 2, \"uniform\"): \"dT\" is the temperature difference's; this load's "
               "value is \"value\""},
        Broken{"temperature_as_value", WithLoads(R"([{"load": "thermal", "value": "20"}])"),
               "\"loads\" entry 1 (load 2, \"thermal\"): a temperature difference is given as \"dT\", not "
               "\"value\""},
        Broken{"temperature_without_dT", WithLoads(R"([{"load": "thermal"}])"),
               "\"loads\" entry 1 (load 2, \"thermal\"): \"dT\" is missing"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlateFile, WhatIsNoFileIsRefusedWithoutReadingIt) {
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("none.orbex"));
    // The words after the path are the system's own for a missing file, while a folder gets a
    // message of this program.
    EXPECT_EQ(ReadPlateFile(missing).error, "Cannot read " + missing + ": No such file or directory");
    EXPECT_EQ(ReadPlateFile(dir.path()).error, "Cannot read " + dir.path() + ": it is a folder, not a plate file");

    const QString huge = dir.filePath(QStringLiteral("huge.orbex"));
    // The limit is passed by exactly the length of kExample. The content would be a valid plate,
    // since spaces may follow the JSON, so only the size can be the reason for refusing it.
    Put(huge, QByteArray(kExample) + QByteArray(kMaxPlateFileBytes, ' '));
    const QString tooLarge = ": it is larger than 4 MiB, which no plate file is";
    EXPECT_EQ(ReadPlateFile(huge).error, "Cannot read " + huge + tooLarge);
    // Now the spaces fill the file up to exactly kMaxPlateFileBytes. That still reads, so the
    // limit itself is allowed and the first size refused is one byte more.
    Put(huge, QByteArray(kExample) + QByteArray(kMaxPlateFileBytes - qstrlen(kExample), ' '));
    EXPECT_TRUE(ReadPlateFile(huge).plate) << ReadPlateFile(huge).error.toStdString();
    // A device is never read: it might never end.
    if (QFileInfo::exists(QStringLiteral("/dev/zero"))) {
        // /dev/zero reports no useful size and never ends, so it has to be refused for its type
        // and not for its length.
        EXPECT_EQ(ReadPlateFile(QStringLiteral("/dev/zero")).error,
                  "Cannot read /dev/zero: it is not a regular file (a pipe or a device)");
    }
}

// A pipe in a plate file's place would wait for a writer for good (a dropped file, a recent file, orbex-cli
// FILE): it is refused at once. The read runs beside the test, so that a read that waits fails the test
// instead of hanging it.
TEST(PlateFile, APipeIsRefusedWithoutWaitingForIt) {
    QTemporaryDir dir;
    const QString pipe = dir.filePath(QStringLiteral("pipe.orbex"));
    // Nobody opens the pipe for writing, which is what makes an ordinary open for reading wait.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // pipe is captured by reference, which holds because both ways out of the test wait for the
    // read to finish first.
    auto read = std::async(std::launch::async, [&pipe] { return ReadPlateFile(pipe).error; });
    if (read.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        // Opening the write end releases a reader that is stuck in open(). O_NONBLOCK keeps this
        // call from waiting in its turn: with no reader there it fails at once, hence the check
        // before close().
        const int writer = open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);  // lets it go
        ADD_FAILURE() << "the plate file was waited for";
        read.wait();
        if (writer >= 0) close(writer);
        return;
    }
    EXPECT_EQ(read.get(), "Cannot read " + pipe + ": it is not a regular file (a pipe or a device)");
}

// A batch line is the same object; only "format" and "version" may be left out, and are checked when given.
TEST(PlateFile, BatchLinesMayLeaveOutFormatAndVersion) {
    const QByteArray bare = Example("\"format\": \"orbex-plate\",", "").replace("\"version\": 1,", "");
    EXPECT_TRUE(PlateFromJson(bare, QStringLiteral("b"), PlateJson::BatchLine).plate);
    EXPECT_TRUE(PlateFromJson(kExample, QStringLiteral("b"), PlateJson::BatchLine).plate);
    EXPECT_THAT(PlateFromJson(bare, QStringLiteral("b"), PlateJson::File).error.toStdString(),
                ::testing::HasSubstr("no \"format\""));
    EXPECT_EQ(PlateFromJson(Example("\"version\": 1", "\"version\": 7"), QStringLiteral("batch.jsonl, line 3"),
                            PlateJson::BatchLine)
                  .error,
              "Cannot read batch.jsonl, line 3: it was written by a newer version of Orbex (plate file version 7); "
              "this version reads plate files up to version 6");
    EXPECT_FALSE(PlateFromJson(Example("orbex-plate", "x"), QStringLiteral("b"), PlateJson::BatchLine).plate);
    EXPECT_FALSE(PlateFromJson(Example("\"0.5\"", "0.5"), QStringLiteral("b"), PlateJson::BatchLine).plate);
}

// The plate that is written as exactly kExample, so a saved file can be compared with that
// constant.
PlateFile ExamplePlate() { return *PlateFromJson(kExample, QStringLiteral("x"), PlateJson::File).plate; }

TEST(PlateFile, SavingReplacesTheOldFileWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plate.orbex"));
    // Much longer than the plate that replaces it, so a save that only wrote over the beginning
    // would leave a visible tail.
    Put(path, QByteArray(100000, 'x'));
    EXPECT_EQ(SavePlateFile(path, ExamplePlate()), std::nullopt);
    EXPECT_EQ(Slurp(path), QByteArray(kExample));
    // Hidden files are listed as well, so a temporary file left behind by the save would show.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"plate.orbex"});
}

// Runs body in a child process (so that its user and limits stay there) and returns its exit status.
int InChild(const std::function<int()>& body) {
    // The child works on a copy of the test's memory, so an EXPECT in body would be lost to the
    // parent. Only the exit status comes back, which is why the bodies return numbers.
    const pid_t pid = fork();
    // _exit() skips the exit handlers and the output buffers copied from the parent, which could
    // otherwise be run or printed twice.
    if (pid == 0) _exit(body());
    int status = 0;
    waitpid(pid, &status, 0);
    // 100 means that the child did not end by itself, for instance through a signal. It is none of
    // the codes the bodies below return.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}

class FailedSave : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("plate.orbex"));
        // Uses old, which is ready by now: members are initialised when the fixture is
        // constructed, before SetUp() runs.
        Put(path, old);
    }
    // The old file as it was, and nothing left beside it.
    void ExpectOldFileIntact() {
        // Must be called after the test has given back any rights it took away, since it reads the
        // file and lists the folder.
        EXPECT_EQ(Slurp(path), old);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"plate.orbex"});
    }
    QTemporaryDir dir;
    QString path;
    // A valid plate that differs from ExamplePlate() only in its thickness, 0.25 against 0.5, so a
    // save that went through by mistake would be noticed.
    const QByteArray old = QByteArray(kExample).replace("\"0.5\"", "\"0.25\"");
};

// The superuser writes anywhere, so the child gives that up first.
int SaveAsNobody(const QString& path, const QString& expected) {
    return InChild([&] {
        // The rights are given up only in the child, since setuid() from the superuser cannot be
        // undone. An ordinary user skips this, as the permission bits already apply.
        if (geteuid() == 0 && setuid(65534) != 0) return 90;
        const auto error = SavePlateFile(path, ExamplePlate());
        // 0 only if the save failed with exactly the expected message; the other codes tell a save
        // that worked from one that failed for another reason.
        return !error ? 91 : *error == expected ? 0 : 92;
    });
}

TEST_F(FailedSave, NoPermission) {
    const QByteArray folder = QFile::encodeName(dir.path()), file = QFile::encodeName(path);
    // The file itself is writable here and the folder is not, so the refusal comes from the
    // folder, in which no new file can be made.
    chmod(folder.constData(), 0555);
    chmod(file.constData(), 0666);
    EXPECT_EQ(SaveAsNobody(path, "Cannot save " + path + ": Permission denied"), 0)
        << "a read-only folder; 90: could not drop privileges, 91: saved, 92: another message";
    // Now the other way round. Putting a new file in the old one's place needs rights to the
    // folder only, so the read-only file has to be respected by a check of its own.
    chmod(folder.constData(), 0777);
    chmod(file.constData(), 0444);
    EXPECT_EQ(SaveAsNobody(path, "Cannot save " + path + ": Existing file " + path + " is not writable"), 0)
        << "a read-only file";
    chmod(folder.constData(), 0700);
    // Covers both attempts, since neither may have changed the file.
    ExpectOldFileIntact();
}

TEST_F(FailedSave, DiskFull) {
    // A file size limit stands in for a full disk: the write stops part way, as it would there.
    const int status = InChild([&] {
        // By default a write beyond the limit kills the process with this signal. Ignored, the
        // write fails with an error instead, which the save can report.
        std::signal(SIGXFSZ, SIG_IGN);
        // 100 bytes are fewer than the plate's text, so the write begins but cannot be completed.
        // The limit holds in the child alone.
        const rlimit limit{100, 100};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 90;
        const auto error = SavePlateFile(path, ExamplePlate());
        // The words are the system's for a write beyond the size limit; on a disk that is really
        // full they would be others.
        return !error ? 91 : *error == "Cannot save " + path + ": File too large" ? 0 : 92;
    });
    EXPECT_EQ(status, 0) << "90: no limit, 91: saved, 92: another message";
    ExpectOldFileIntact();
}

TEST_F(FailedSave, AFolderInTheWay) {
    const QString folder = dir.filePath(QStringLiteral("folder.orbex"));
    ASSERT_TRUE(QDir().mkdir(folder));
    // Refused by what stands at the path, before anything is written.
    EXPECT_EQ(SavePlateFile(folder, ExamplePlate()), "Cannot save " + folder + ": Filename refers to a directory");
    EXPECT_TRUE(QFileInfo(folder).isDir());
    // The folder must also be empty, hidden names included, so the save left no temporary file
    // inside it.
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{});
}

// A device is written where it is, never replaced by a file of that name.
TEST(PlateFile, DevicesAreWrittenInPlace) {
    // GTEST_SKIP() returns from the test, so nothing below runs unless both devices exist.
    for (const char* device : {"/dev/null", "/dev/full"})
        if (!QFileInfo::exists(QString::fromLatin1(device))) GTEST_SKIP() << device << " is missing";
    EXPECT_EQ(SavePlateFile(QStringLiteral("/dev/null"), ExamplePlate()), std::nullopt);
    // /dev/full can be opened but answers each write with "no space left", so this shows that a
    // failed write is reported when writing in place too.
    EXPECT_EQ(SavePlateFile(QStringLiteral("/dev/full"), ExamplePlate()),
              QStringLiteral("Cannot save /dev/full: No space left on device"));
    for (const char* device : {"/dev/null", "/dev/full"}) {
        struct stat st {};
        ASSERT_EQ(stat(device, &st), 0);
        // Still a character device, so the save put no regular file in its place. This matters
        // most when the tests run as the superuser, who could replace it.
        EXPECT_TRUE(S_ISCHR(st.st_mode)) << device;
    }
}

// Every design key of a plate file, in a file of its own: read into the member it names, written back under
// its key, and a value out of its range refused with a message that names it.
TEST(PlateFile, EveryDesignKeyRoundTripsAndNamesItselfWhenBad) {
    struct Case {
        const char* key;
        QJsonValue good;
        std::function<bool(const PlateFile&)> holds;  // the plate read holds good, where the key says
        std::vector<QJsonValue> bad;
    };
    const std::vector<Case> cases{
        {"material", "steel-a36", [](const PlateFile& f) { return f.material == "steel-a36"; }, {5, true}},
        {"strength", 36000, [](const PlateFile& f) { return f.design.strength == 36000; }, {-1, "36000"}},
        {"safety_factor", 1.5, [](const PlateFile& f) { return f.design.safetyFactor == 1.5; }, {0, -2, QJsonValue()}},
        {"density", 0.284, [](const PlateFile& f) { return f.design.density == 0.284; }, {-0.1, false}},
        {"deflection_limit",
         "diameter-ratio",
         [](const PlateFile& f) { return f.design.deflectionLimit == DeflectionLimit::DiameterRatio; },
         {"ratio", 2}},
        {"deflection_value", 500, [](const PlateFile& f) { return f.design.deflectionValue == 500; }, {-500}},
    };
    ASSERT_EQ(cases.size(), static_cast<std::size_t>(std::count_if(kDesignKeys.begin(), kDesignKeys.end(),
                                                                   [](const DesignKey& k) { return k.file; })));
    const QJsonObject plain = QJsonDocument::fromJson(kExample).object();
    const auto withDesign = [&plain](const char* key, const QJsonValue& v) {
        QJsonObject object = plain;
        object["design"] = QJsonObject{{QLatin1String(key), v}};
        return object;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const PlateRead read = PlateFromObject(withDesign(c.key, c.good), "f.orbex", PlateJson::File);
        ASSERT_TRUE(read.plate) << read.error.toStdString();
        EXPECT_TRUE(c.holds(*read.plate));
        // Written back without the object read, so that only the value can bring the key back.
        PlateFile fresh = *read.plate;
        fresh.kept = {};
        const QJsonObject written = QJsonDocument::fromJson(PlateToJson(fresh)).object();
        EXPECT_EQ(written["design"].toObject(), (QJsonObject{{QLatin1String(c.key), c.good}}));
        const PlateRead again = PlateFromObject(written, "f.orbex", PlateJson::File);
        ASSERT_TRUE(again.plate);
        EXPECT_TRUE(c.holds(*again.plate));
        for (const QJsonValue& bad : c.bad) {
            const PlateRead refused = PlateFromObject(withDesign(c.key, bad), "f.orbex", PlateJson::File);
            EXPECT_FALSE(refused.plate);
            EXPECT_THAT(refused.error.toStdString(),
                        ::testing::StartsWith(QStringLiteral("Cannot read f.orbex: \"design\": \"%1\" must be ")
                                                  .arg(QLatin1String(c.key))
                                                  .toStdString()));
        }
    }
}

}  // namespace
}  // namespace orbex
