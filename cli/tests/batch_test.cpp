// orbex-cli --batch: every line prints what the single call prints for its plate, a bad line says what
// and where and the batch goes on, and neither the threads nor the way the lines come change the output.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <QJsonArray>
#include <QTemporaryDir>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <future>
#include <mutex>
#include <ostream>
#include <thread>

#include "cli/batch.h"
#include "cli/many_plates.h"
#include "cli/tests/many_plates_support.h"

namespace orbex::cli {
namespace {

using testing::Cli;
using testing::Compact;
using ::testing::HasSubstr;
using testing::Lines;
using testing::ParseObject;
using testing::RecordedPlates;
using testing::WriteFile;

// An option that takes no text, as a line's key: true.
bool Flag(const QStringList& options, qsizetype i) {
    return i + 1 == options.size() || options[i + 1].startsWith("--");
}

// The options as a line of flat keys; with numbers, every box text that is a plain number as a JSON number.
// The texts of --add-load, which may be given more than once, as a list.
std::string FlatLine(const QStringList& options, bool numbers) {
    QJsonObject line;
    QJsonArray loads;
    for (qsizetype i = 0; i < options.size(); ++i) {
        const QString key = options[i].mid(2);
        if (Flag(options, i)) {
            line[key] = true;
            continue;
        }
        const QString text = options[++i];
        bool isNumber = false;
        const double v = text.toDouble(&isNumber);
        const bool word = key == "plate" || key == "inner" || key == "outer" || key == "load";
        if (key == "add-load")
            loads.append(text);
        else
            line[key] = numbers && isNumber && !word ? QJsonValue(v) : QJsonValue(text);
    }
    if (!loads.isEmpty()) line["add-load"] = loads;
    return Compact(line);
}

// The plate file --save writes for the options, on one line; bare: without format and version.
std::string PlateFileLine(const QStringList& options, const QString& path, bool bare) {
    Cli(options + QStringList{"--save", path});
    QJsonObject file = ParseObject(testing::Slurp(path.toStdString()));
    EXPECT_TRUE(file.contains("boxes"));
    // What a plate file does not keep goes on the line beside it.
    for (qsizetype i = 0; i < options.size(); ++i)
        if (options[i].startsWith("--") && Flag(options, i)) file[options[i].mid(2).replace('-', '_')] = true;
    if (bare) {
        file.remove("format");
        file.remove("version");
    }
    return Compact(file);
}

// The record a line of the single call's plate must print: its object, compact, with "line".
std::string RecordOf(const CliResult& single, std::uint64_t line) {
    QJsonObject json = ParseObject(single.out);
    json["line"] = static_cast<qint64>(line);
    return Compact(json);
}

struct BesideCase {
    const char* name;
    QStringList beside;
};
void PrintTo(const BesideCase& c, std::ostream* os) { *os << c.name; }

class BatchOfRecordedPlates : public ::testing::TestWithParam<BesideCase> {};

// Each recorded plate (every load type, both plate types, a rejected one) as flat keys, as flat keys with
// numbers and as its plate file with and without format and version: four lines, four times the single call.
TEST_P(BatchOfRecordedPlates, EachLineIsTheSingleCallOfItsPlate) {
    QTemporaryDir dir;
    const QStringList beside = GetParam().beside;
    std::string batch;
    std::vector<CliResult> singles;
    for (const testing::RecordedPlate& plate : RecordedPlates()) {
        const QString file = dir.filePath(QString::fromStdString(plate.name) + ".orbex");
        batch += FlatLine(plate.options, false) + '\n' + FlatLine(plate.options, true) + '\n' +
                 PlateFileLine(plate.options, file, false) + '\n' + PlateFileLine(plate.options, file, true) + '\n';
        singles.push_back(Cli(plate.options + beside));
    }
    const QString path = dir.filePath("plates.jsonl");
    WriteFile(path, batch);
    const CliResult r = Cli(QStringList{"--batch", path} + beside);
    EXPECT_EQ(r.exitCode, kRejected);  // the recorded plates include one the checks reject
    EXPECT_EQ(r.err, "");
    const std::vector<std::string> records = Lines(r.out);
    ASSERT_EQ(records.size(), 4 * singles.size());
    int errors = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const CliResult& single = singles[i / 4];
        const std::uint64_t line = i + 1;
        SCOPED_TRACE(RecordedPlates()[i / 4].name + " line " + std::to_string(line));
        if (single.exitCode == kUsage) {  // --at on the eccentric pressure
            ++errors;
            const QJsonObject record = ParseObject(records[i]);
            EXPECT_EQ(record.keys(), (QStringList{"accepted", "error", "line"}));
            EXPECT_EQ(record["line"].toInteger(), static_cast<qint64>(line));
            EXPECT_EQ(record["error"].toString().toStdString(),
                      path.toStdString() + ", line " + std::to_string(line) + ": " + single.reason);
            continue;
        }
        EXPECT_EQ(records[i], RecordOf(single, line));
    }
    // --at 6 is refused for the eccentric pressure, which has no read-outs, and on the SI example plate,
    // where 6 mm lies inside its hole of 127 mm.
    int refused = 0;
    for (const testing::RecordedPlate& plate : RecordedPlates())
        refused += plate.options.contains("eccentric") || plate.name == "readme_si";
    EXPECT_EQ(errors, GetParam().beside.contains("--at") ? 4 * refused : 0);
}

INSTANTIATE_TEST_SUITE_P(Options, BatchOfRecordedPlates,
                         ::testing::Values(BesideCase{"read_out_beside", {"--at", "6"}},
                                           BesideCase{"summary", {"--summary"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The example plate of the input window, as flat keys.
const char* kGood = R"({"a": "10", "b": "5", "t": "0.5", "ro": "7.5", "value": "10"})";
const char* kBoxes =
    R"("boxes": {"a": "10", "b": "5", "t": "0.5", "E": "3e7", "nu": "0.3", "ro": "7.5", "value": "10", "p": ""})";

struct BadLine {
    const char* name;
    std::string line;
    const char* says;
};

std::vector<BadLine> BadLines() {
    const std::string file = R"("plate": "annular", "inner": "free", "outer": "simple", "load": "lineload")";
    return {
        {"invalid_json", R"({"a": "10",})", "it is not valid JSON ("},
        // cut off: the fault lies past the end, after the last character, letters of two bytes or one
        {"cut_off", R"({"load)", "(unterminated string at column 7)"},
        {"cut_off_after_two_byte_letters", "{\"a\": \"\xc3\xa9\xc3\xa9", "(unterminated string at column 10)"},
        {"not_utf8", "{\"a\": \"1\xff\"}", "it is not UTF-8 text"},
        {"nul_in_a_box", std::string("{\"a\": \"10\", \"ro\": \"7.5\0\"}", 25),
         "it holds a NUL byte (character 0) at column 23, which JSON text never holds"},
        {"empty", "", "it is empty"},
        {"blank", " \t ", "it is empty"},
        {"list", "[1, 2]", "it holds a list, not a plate"},
        {"unknown_key", R"({"thickness": "0.5"})", "unknown key \"thickness\""},
        {"word_not_in_the_list", R"({"plate": "square"})", "\"plate\" must be one of annular|solid, not \"square\""},
        {"word_as_a_number", R"({"load": 3})", "\"load\" must be text in quotes, not a number"},
        {"box_true", R"({"t": true})", "box \"t\" must be text or a number, not true or false"},
        {"box_too_long", R"({"t": ")" + std::string(32768, '1') + R"("})", "box \"t\" holds more than 32767"},
        {"selection_the_window_does_not_offer", R"({"outer": "free"})", "the input window offers no such combination"},
        {"plate_file_without_a_box", "{" + file + R"(, "boxes": {"a": "10"}})", "\"boxes\" has no \"b\""},
        {"plate_file_and_flat_keys", "{" + file + ", " + kBoxes + R"(, "t": "1"})", "\"t\" beside \"boxes\""},
        {"plate_file_of_a_newer_version", "{\"version\": 7, " + file + ", " + kBoxes + "}",
         "written by a newer version of Orbex"},
        {"read_out_outside_the_plate", R"({"a": "5", "b": "2", "t": "0.5", "ro": "3", "value": "10"})",
         "--at 6 lies outside the plate"},
        {"read_out_of_the_eccentric_pressure",
         R"({"plate": "solid", "load": "eccentric", "a": "10", "t": "0.5", "ro": "1", "p": "3", "value": "10"})",
         "--at reads the radial distributions"},
        {"longer_than_the_limit", std::string(kMaxBatchLineBytes + 1, ' '), "it is longer than 1 MiB"},
        {"design_value_below_zero", R"({"allowable": -1})", "\"allowable\" needs a stress > 0 in psi, not '-1'"},
        {"material_as_a_number", R"({"material": 3})", "\"material\" must be text, not a number"},
        {"unknown_material", R"({"material": "unobtainium"})", "\"material\": no material 'unobtainium'"},
        {"two_deflection_limits", R"({"yield": 1, "deflection-limit": 1, "deflection-ratio": 2})",
         "\"deflection-limit\" and \"deflection-ratio\" exclude each other"},
        {"plate_file_with_a_bad_design", "{" + file + ", " + kBoxes + R"(, "design": {"safety_factor": 0}})",
         "\"design\": \"safety_factor\" must be a number > 0, not 0"},
        {"spring_on_a_fixed_edge", R"({"outer": "fixed", "k_outer": 1e5})",
         "--k-outer needs a simply supported outer edge (--outer simple): the outer edge is fixed"},
        {"spring_in_both_spellings", R"({"k_outer": 1, "k-outer": 2})",
         "\"k_outer\" and \"k-outer\" are the same key: give one"},
        {"spring_as_true", R"({"k_outer": true})", "\"k_outer\" must be text or a number, not true or false"},
        {"shear_deformation_as_text", R"({"shear_deformation": "yes"})",
         "\"shear_deformation\" must be true or false, not text"},
        {"plate_file_and_a_spring_spelt_as_the_option", "{" + file + ", " + kBoxes + R"(, "k-outer": "1"})",
         "\"k-outer\" beside \"boxes\""},
    };
}

// Each bad line between good ones, the lines ended both ways and the last one not at all.
TEST(Batch, BadLinesSayWhatAndWhereAndTheBatchGoesOn) {
    QTemporaryDir dir;
    const QString path = dir.filePath("mixed.jsonl");
    const std::vector<BadLine> bad = BadLines();
    std::string batch = std::string(kGood) + "\r\n";
    for (const BadLine& b : bad) batch += b.line + '\n' + kGood + "\r\n";
    batch.resize(batch.size() - 2);
    WriteFile(path, batch);

    const CliResult r = Cli({"--batch", path, "--at", "6"});
    EXPECT_EQ(r.exitCode, kRejected);
    EXPECT_EQ(r.err, "");
    const std::vector<std::string> records = Lines(r.out);
    ASSERT_EQ(records.size(), 2 * bad.size() + 1);
    const std::string good = records[0];
    EXPECT_EQ(ParseObject(good)["accepted"], true);
    for (std::size_t i = 0; i < bad.size(); ++i) {
        SCOPED_TRACE(bad[i].name);
        const int line = static_cast<int>(2 * i + 2);
        const QJsonObject record = ParseObject(records[2 * i + 1]);
        EXPECT_EQ(record.keys(), (QStringList{"accepted", "error", "line"}));
        EXPECT_EQ(record["line"].toInt(), line);
        EXPECT_EQ(record["accepted"], false);
        const std::string error = record["error"].toString().toStdString();
        EXPECT_THAT(error, HasSubstr(path.toStdString() + ", line " + std::to_string(line) + ": "));
        EXPECT_THAT(error, HasSubstr(bad[i].says));
        // The good line after it prints as the first one did, but for its number.
        QJsonObject next = ParseObject(records[2 * i + 2]);
        EXPECT_EQ(next["line"].toInt(), line + 1);
        next["line"] = 1;
        EXPECT_EQ(Compact(next), good);
    }
}

// A line may fill the limit, whitespace and all; one byte more is refused, and the next line is read whole.
// A line's id, text or a number, comes back on its record whatever became of the line; a line that is not
// an object of JSON has none to give, and an id of another kind is itself what is wrong with the line.
TEST(Batch, AnIdIsEchoedOnEveryRecordThatHasOne) {
    QTemporaryDir dir;
    const QString path = dir.filePath("ids.jsonl");
    const std::string file =
        R"("plate": "annular", "inner": "free", "outer": "simple", "load": "lineload", )" + std::string(kBoxes);
    struct IdLine {
        std::string line;
        QJsonValue id;  // Undefined: none on the record
        bool accepted;
    };
    const std::vector<IdLine> lines{
        {R"({"id": "plate-7", "a": "10", "b": "5", "t": "0.5", "ro": "7.5", "value": "10"})", "plate-7", true},
        {"{\"id\": 42, " + file + "}", 42, true},
        {R"({"id": "no-t", "a": "10", "b": "5", "ro": "7.5", "value": "10"})", "no-t", false},
        {R"({"id": 3.5, "thickness": "0.5"})", 3.5, false},
        {R"({"id": "hole", "a": "5", "b": "2", "t": "0.5", "ro": "3", "value": "10"})", "hole", false},  // --at 6
        {R"({"id": "crossed", "plate": "solid", "outer": "guided"})", "crossed", false},
        {R"({"id": {"n": 1}, "a": "10"})", QJsonValue::Undefined, false},
        {R"({"id": "cut", "a")", QJsonValue::Undefined, false},
    };
    std::string batch;
    for (const IdLine& l : lines) batch += l.line + '\n';
    WriteFile(path, batch);
    const std::vector<std::string> records = Lines(Cli({"--batch", path, "--at", "6"}).out);
    ASSERT_EQ(records.size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i].line);
        const QJsonObject record = ParseObject(records[i]);
        EXPECT_EQ(record["line"].toInt(), static_cast<int>(i + 1));
        EXPECT_EQ(record["accepted"].toBool(), lines[i].accepted);
        EXPECT_EQ(record.value("id"), lines[i].id);
    }
    EXPECT_THAT(ParseObject(records[6])["error"].toString().toStdString(),
                HasSubstr("\"id\" must be text or a number, not an object"));
}

TEST(Batch, LinesUpToTheLimitAreRead) {
    QTemporaryDir dir;
    const QString path = dir.filePath("long.jsonl");
    std::string full = kGood;
    full.insert(1, kMaxBatchLineBytes - full.size(), ' ');
    ASSERT_EQ(full.size(), kMaxBatchLineBytes);
    const std::string over = ' ' + full;
    WriteFile(path, full + '\n' + over + '\n' + kGood + '\n');
    const CliResult r = Cli({"--batch", path});
    const std::vector<std::string> records = Lines(r.out);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(ParseObject(records[0])["accepted"], true);
    EXPECT_EQ(ParseObject(records[1])["error"].toString().toStdString(),
              "Cannot read " + path.toStdString() + ", line 2: it is longer than 1 MiB, the most a batch line holds");
    EXPECT_EQ(ParseObject(records[2])["accepted"], true);
}

// What a line leaves out the options beside --batch fill in; what it sets wins. The selection is checked
// line by line: beside options that alone would be refused are fine for a line that completes them.
// A line in SI, flat or as a plate file: solved in SI, or with --units in-lb converted to the same plate
// in inch-pound units, which is then exactly the example plate typed in inches.
TEST(Batch, ALineIsSolvedInItsUnitsOrConvertedToThoseOfUnits) {
    QTemporaryDir dir;
    const QString path = dir.filePath("si.jsonl");
    const std::string flat =
        R"({"units": "si", "a": "254", "b": "127", "t": "12.7", "ro": "190.5", "value": "1.7512684"})";
    const std::string file =
        R"({"plate": "annular", "inner": "free", "outer": "simple", "load": "lineload", "units": "si",)"
        R"( "boxes": {"a": "254", "b": "127", "t": "12.7", "E": "2.0684272e+5", "nu": "0.3",)"
        R"( "ro": "190.5", "value": "1.7512684", "p": ""}})";
    WriteFile(path, flat + '\n' + file + '\n');
    const QStringList si{"--units", "si",   "--a",  "254",   "--b",     "127",
                         "--t",     "12.7", "--ro", "190.5", "--value", "1.7512684"};
    const std::vector<std::string> own = Lines(Cli({"--batch", path, "--at", "190.5"}).out);
    ASSERT_EQ(own.size(), 2u);
    EXPECT_EQ(own[0], RecordOf(Cli(si + QStringList{"--at", "190.5"}), 1));
    EXPECT_EQ(own[1], RecordOf(Cli(si + QStringList{"--at", "190.5"}), 2));
    const std::vector<std::string> converted = Lines(Cli({"--batch", path, "--units", "in-lb", "--at", "7.5"}).out);
    ASSERT_EQ(converted.size(), 2u);
    const QStringList inchPound{"--a", "10", "--b", "5", "--t", "0.5", "--ro", "7.5", "--value", "10", "--at", "7.5"};
    EXPECT_EQ(converted[0], RecordOf(Cli(inchPound), 1));
    EXPECT_EQ(converted[1], RecordOf(Cli(inchPound), 2));
    WriteFile(path, R"({"units": "metric", "a": "254"})"
                    "\n");
    EXPECT_THAT(Lines(Cli({"--batch", path}).out).front(),
                HasSubstr(R"(\"units\" must be one of in-lb|si, not \"metric\")"));
}

// A line's design keys, each in either spelling, reach the record's design block: the figures the check used,
// the limit as a length (the diameter 20 / N for a ratio) and the weight of the density. A bad value is refused
// by a message naming its key.
TEST(Batch, DesignKeysReachTheRecordAndABadOneIsNamed) {
    const std::string plate = R"("a": 10, "b": 2, "t": 0.5, "ro": 5, "value": 100)";
    struct Case {
        std::string keys;
        std::vector<std::pair<const char*, QJsonValue>> design;  // what the record's design block holds
    };
    const double weight = M_PI * (100 - 4) * 0.5 * 0.3;
    const std::vector<Case> good{
        {R"("allowable": 20000)", {{"allowable", 20000}, {"strength", 20000}, {"safety_factor", 1}}},
        {R"("yield": 30000, "safety_factor": 1.5)", {{"allowable", 20000}, {"strength", 30000}}},
        {R"("yield": "30000", "safety-factor": "2")", {{"allowable", 15000}, {"safety_factor", 2}}},
        {R"("yield": 30000, "deflection_limit": 0.02)", {{"deflection_limit", 0.02}}},
        {R"("yield": 30000, "deflection-ratio": 500)", {{"deflection_limit", 0.04}}},
        {R"("material": "steel-a36")", {{"material", "steel-a36"}, {"strength", 36000}}},
        {R"("yield": 30000, "density": 0.3)", {{"weight", weight}}},
    };
    const std::vector<std::pair<std::string, const char*>> bad{
        {R"("allowable": "x")", R"(\"allowable\" needs a stress > 0 in psi, not 'x')"},
        {R"("yield": 0)", R"(\"yield\" needs a strength > 0 in psi, not '0')"},
        {R"("yield": 1, "safety_factor": -1)", R"(\"safety-factor\" needs a number > 0, not '-1')"},
        {R"("yield": 1, "deflection-limit": "q")", R"(\"deflection-limit\" needs a length > 0 in inches)"},
        {R"("yield": 1, "deflection_ratio": 0)", R"(\"deflection-ratio\" needs a number N > 0 (the limit is)"},
        {R"("material": 5)", R"(\"material\" must be text, not)"},
        {R"("density": -1)", R"(\"density\" needs a density of 0 or more in lb/in)"},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath("design.jsonl");
    std::string lines;
    for (const Case& c : good) lines += "{" + plate + ", " + c.keys + "}\n";
    for (const auto& [keys, message] : bad) lines += "{" + plate + ", " + keys + "}\n";
    WriteFile(path, lines);
    const std::vector<std::string> records = Lines(Cli({"--batch", path}).out);
    ASSERT_EQ(records.size(), good.size() + bad.size());
    for (std::size_t i = 0; i < good.size(); ++i) {
        SCOPED_TRACE(good[i].keys);
        const QJsonObject design = ParseObject(records[i])["design"].toObject();
        for (const auto& [key, value] : good[i].design)
            if (value.isDouble())
                EXPECT_NEAR(design[key].toDouble(), value.toDouble(), 1e-9 * value.toDouble()) << key;
            else
                EXPECT_EQ(design[key], value) << key;
    }
    for (std::size_t i = 0; i < bad.size(); ++i) EXPECT_THAT(records[good.size() + i], HasSubstr(bad[i].second));
}

TEST(Batch, OptionsBesideFillInWhatALineLeavesOut) {
    QTemporaryDir dir;
    const QString path = dir.filePath("beside.jsonl");
    WriteFile(path, "{}\n{\"t\": \"0.6\", \"load\": \"uniform\"}\n{\"plate\": \"solid\", \"ro\": \"2\"}\n");
    const QStringList beside{"--a", "10", "--b", "5", "--t", "0.5", "--ro", "7.5", "--value", "10"};
    const CliResult r = Cli(QStringList{"--batch", path} + beside);
    ASSERT_EQ(r.exitCode, kSolved) << r.out;
    const std::vector<std::string> records = Lines(r.out);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0], RecordOf(Cli(beside), 1));
    EXPECT_EQ(
        records[1],
        RecordOf(Cli({"--a", "10", "--b", "5", "--t", "0.6", "--ro", "7.5", "--value", "10", "--load", "uniform"}), 2));
    EXPECT_EQ(
        records[2],
        RecordOf(Cli({"--a", "10", "--b", "5", "--t", "0.5", "--ro", "2", "--value", "10", "--plate", "solid"}), 3));

    // A central pressure needs a solid plate: beside an annular default only the line can make it one.
    WriteFile(path, "{\"plate\": \"solid\", \"ro\": \"0.5\"}\n{}\n");
    const CliResult central = Cli(QStringList{"--batch", path, "--load", "central"} + beside);
    EXPECT_EQ(central.exitCode, kRejected);
    const std::vector<std::string> lines = Lines(central.out);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(ParseObject(lines[0])["accepted"], true);
    EXPECT_THAT(ParseObject(lines[1])["error"].toString().toStdString(),
                HasSubstr("line 2: the input window offers no such combination"));
}

// Options are kebab-case, plate-file keys snake_case: a flat line takes an option's name in either spelling, each
// the same as the option beside --batch, and refuses a line that gives both, whichever would win.
TEST(Batch, ALineTakesEitherSpellingOfAnOptionButNotBoth) {
    struct Spelling {
        const char* name;
        std::string keys;
        QStringList option;  // the single call the line is; empty: the line is refused
        const char* says = "";
    };
    const Spelling cases[] = {
        {"snake", R"("yield": 30000, "safety_factor": 2)", {"--yield", "30000", "--safety-factor", "2"}},
        {"kebab", R"("yield": 30000, "safety-factor": 2)", {"--yield", "30000", "--safety-factor", "2"}},
        {"snake_length",
         R"("allowable": 2e4, "deflection_limit": "0.01")",
         {"--allowable", "20000", "--deflection-limit", "0.01"}},
        {"snake_further_load", R"("add_load": "uniform ro=6 value=2")", {"--add-load", "uniform ro=6 value=2"}},
        {"snake_mass", R"("modes": 2, "added_mass": 0.02)", {"--modes", "2", "--added-mass", "0.02"}},
        {"both",
         R"("yield": 30000, "safety_factor": 2, "safety-factor": 3)",
         {},
         R"(\"safety_factor\" and \"safety-factor\" are the same key: give one)"},
        {"both_ratios",
         R"("allowable": 2e4, "deflection_ratio": 500, "deflection-ratio": 500)",
         {},
         R"(\"deflection_ratio\" and \"deflection-ratio\" are the same key: give one)"},
        {"both_further_loads",
         R"("add-load": "uniform ro=6 value=2", "add_load": "uniform ro=6 value=2")",
         {},
         R"(\"add_load\" and \"add-load\" are the same key: give one)"},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath("spellings.jsonl");
    const QStringList plate{"--a", "10", "--b", "5", "--t", "0.5", "--ro", "7.5", "--value", "10"};
    std::string batch;
    for (const Spelling& c : cases)
        batch += R"({"a": 10, "b": 5, "t": "0.5", "ro": 7.5, "value": 10, )" + c.keys + "}\n";
    WriteFile(path, batch);
    const std::vector<std::string> records = Lines(Cli({"--batch", path}).out);
    ASSERT_EQ(records.size(), std::size(cases));
    for (std::size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        const int line = static_cast<int>(i) + 1;
        if (cases[i].option.isEmpty())
            EXPECT_THAT(records[i], HasSubstr("line " + std::to_string(line) + ": " + cases[i].says));
        else
            EXPECT_EQ(records[i], RecordOf(Cli(plate + cases[i].option), line));
    }
}

// Lines of every kind, good and bad, many more than the threads: one thread or eight print the same.
TEST(Batch, JobsDoNotChangeTheOutput) {
    QTemporaryDir dir;
    std::vector<std::string> kinds;
    for (const testing::RecordedPlate& plate : RecordedPlates()) kinds.push_back(FlatLine(plate.options, true));
    for (const BadLine& b : BadLines())
        if (b.line.size() < 1000) kinds.push_back(b.line);
    std::string batch;
    const std::size_t count = 40 * kinds.size();
    for (std::size_t i = 0; i < count; ++i) batch += kinds[(i * 7) % kinds.size()] + '\n';
    const QString path = dir.filePath("many.jsonl");
    WriteFile(path, batch);

    const CliResult one = Cli({"--batch", path, "--jobs", "1"});
    const CliResult eight = Cli({"--batch", path, "--jobs", "8"});
    EXPECT_EQ(one.exitCode, kRejected);
    EXPECT_EQ(eight.exitCode, kRejected);
    EXPECT_TRUE(one.out == eight.out);  // not printed: megabytes
    const std::vector<std::string> records = Lines(one.out);
    ASSERT_EQ(records.size(), count);
    for (std::size_t i = 0; i < count; ++i) ASSERT_EQ(ParseObject(records[i])["line"].toInteger(), qint64(i + 1));
}

// Nothing printed before a failed write is lost, nothing after it is attempted, and the run says why.
TEST(Batch, AFailedWriteStopsTheBatch) {
    QTemporaryDir dir;
    const QString path = dir.filePath("plates.jsonl");
    std::string batch;
    for (int i = 0; i < 500; ++i) batch += std::string(kGood) + '\n';
    WriteFile(path, batch);
    const Parsed parsed = ParseArguments({"orbex-cli", "--batch", path, "--jobs", "4"});
    ASSERT_TRUE(parsed.request);
    std::string out, err;
    int writes = 0;
    const ManyOutput failing{[&](std::string_view text) -> std::optional<std::string> {
                                 if (++writes == 3) return "No space left on device";
                                 out += text;
                                 return std::nullopt;
                             },
                             [&](std::string_view text) { err += text; }, false};
    EXPECT_EQ(RunMany(*parsed.request, failing), kUnwritable);
    EXPECT_EQ(writes, 3);
    EXPECT_EQ(Lines(out).size(), 2u);
    EXPECT_EQ(err, "orbex-cli: cannot write the output: No space left on device\n");
}

// Output that fails while the input stays open and says nothing more: the run still ends, at once.
TEST(Batch, AFailedWriteEndsTheRunWhileTheInputWaits) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const Parsed parsed =
        ParseArguments({"orbex-cli", "--batch", QStringLiteral("/dev/fd/%1").arg(fds[0]), "--jobs", "4"});
    ASSERT_TRUE(parsed.request);
    const ManyOutput full{[](std::string_view) -> std::optional<std::string> { return "No space left on device"; },
                          [](std::string_view) {}, false};
    std::promise<int> exitCode;
    std::thread run([&] { exitCode.set_value(RunMany(*parsed.request, full)); });
    const std::string line = std::string(kGood) + '\n';
    ASSERT_EQ(write(fds[1], line.data(), line.size()), static_cast<ssize_t>(line.size()));
    std::future<int> ended = exitCode.get_future();
    const bool endedAlone = ended.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
    close(fds[1]);  // a run that still waits for input ends now, and the test with it
    run.join();
    close(fds[0]);
    EXPECT_TRUE(endedAlone) << "the run waited for input after the output had failed";
    EXPECT_EQ(ended.get(), kUnwritable);
}

TEST(Batch, AFileThatCannotBeReadIsNamed) {
    QTemporaryDir dir;
    for (const auto& [path, why] : {std::pair{dir.filePath("none.jsonl"), QString("No such file or directory")},
                                    std::pair{dir.path(), QString("it is a folder, not a batch")}}) {
        const CliResult r = Cli({"--batch", path});
        EXPECT_EQ(r.exitCode, kRejected);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(QString::fromStdString(r.err), "orbex-cli: Cannot read " + path + ": " + why + "\n");
    }
}

// A program that writes a line and waits for its answer gets it before it writes the next line.
TEST(Batch, EachLineIsAnsweredAsItArrives) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const Parsed parsed = ParseArguments({"orbex-cli", "--batch", QStringLiteral("/dev/fd/%1").arg(fds[0])});
    ASSERT_TRUE(parsed.request);
    std::mutex mutex;
    std::condition_variable written;
    std::vector<std::string> records;
    const ManyOutput collect{[&](std::string_view text) -> std::optional<std::string> {
                                 const std::lock_guard lock(mutex);
                                 records.emplace_back(text);
                                 written.notify_all();
                                 return std::nullopt;
                             },
                             [](std::string_view) {}, false};
    int exitCode = -1;
    std::thread run([&] { exitCode = RunMany(*parsed.request, collect); });
    const auto answered = [&](std::size_t n) {
        std::unique_lock lock(mutex);
        return written.wait_for(lock, std::chrono::seconds(30), [&] { return records.size() >= n; });
    };
    const std::string line = std::string(kGood) + '\n';
    ASSERT_EQ(write(fds[1], line.data(), line.size()), static_cast<ssize_t>(line.size()));
    const bool first = answered(1);
    ASSERT_EQ(write(fds[1], line.data(), line.size()), static_cast<ssize_t>(line.size()));
    close(fds[1]);
    run.join();
    close(fds[0]);
    EXPECT_TRUE(first) << "no answer while the input stayed open";
    EXPECT_EQ(records.size(), 2u);
    EXPECT_EQ(exitCode, kSolved);
}

}  // namespace
}  // namespace orbex::cli
