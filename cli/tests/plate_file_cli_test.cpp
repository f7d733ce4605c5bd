// orbex-cli with plate files: a file solves as its options do, options beside it override its fields,
// --save writes what the options describe, and a file that cannot be read or written says which.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <fstream>
#include <iomanip>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_run.h"
#include "io/plate_file.h"

namespace orbex::cli {
namespace {

using ::testing::HasSubstr;

// Runs the command line in process and checks plate files by comparing whole outputs: RunCli
// returns the exit code with the stdout and stderr texts, and the tests hold these against
// recorded JSON, expected messages or a second run that should describe the same plate. Where a
// plate has to be saved first, a run with --save puts it in a temporary folder and a later run or
// ReadPlateFile reads it back. Read-out options such as --at are repeated on the later run,
// because a plate file does not carry them.
const QString kDir = QStringLiteral(ORBEX_GOLDEN_DIR);

// Reads in binary so that comparisons are byte for byte. A file that cannot be opened yields an
// empty string, so a missing recording shows up as a mismatch in the test and not as an error
// here.
std::string Slurp(const QString& path) {
    std::ifstream in(path.toStdString(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

CliResult Cli(const QStringList& args) { return RunCli(QStringList{"orbex-cli"} + args, QString()); }

// The recorded output of the plates in cases.txt was made from options alone.
TEST(PlateFileCli, TheReadmeFileSolvesToTheRecordedOutput) {
    const CliResult r = Cli({kDir + "/readme.orbex", "--at", "7.5"});
    EXPECT_EQ(r.exitCode, kSolved) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, Slurp(kDir + "/readme.json"));
}

// Every recorded plate, saved by --save and solved from the file, prints exactly what its options did.
TEST(PlateFileCli, EveryRecordedPlateSolvesTheSameFromItsSavedFile) {
    QTemporaryDir dir;
    std::istringstream lines(Slurp(kDir + "/cases.txt"));
    int cases = 0;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string name;
        words >> name;
        if (name.empty()) continue;
        SCOPED_TRACE(name);
        // The file keeps the plate, not the read-out radii and points nor what else is asked of the solution.
        QStringList options, readouts;
        // std::quoted keeps a quoted value together: "uniform ro=3 value=5" comes out as one
        // argument, and a word without quotes reads as usual.
        for (std::string w; words >> std::quoted(w);) {
            // This switch has no value, so it is taken alone; --at and --xy below pull the next
            // word along, which would otherwise land among the plate's options.
            if (w == "--shear-deformation") {
                readouts << QString::fromStdString(w);
            } else if (w == "--at" || w == "--xy") {
                const QString option = QString::fromStdString(w);
                words >> std::quoted(w);
                readouts << option << QString::fromStdString(w);
            } else {
                options << QString::fromStdString(w);
            }
        }
        const QString file = dir.filePath(QString::fromStdString(name) + ".orbex");
        const std::string recorded = Slurp(kDir + "/" + QString::fromStdString(name) + ".json");
        // This run solves from the options and writes the file in one go, so its stdout must
        // already equal the recording before the file is tried.
        const CliResult saved = Cli(options + readouts + QStringList{"--save", file});
        EXPECT_EQ(saved.out, recorded) << "saving changes nothing of the run";
        const CliResult solved = Cli(QStringList{file} + readouts);
        EXPECT_EQ(solved.out, recorded);
        // Compared with the first run and not with kSolved, so a recorded case may also be one
        // that is rejected.
        EXPECT_EQ(solved.exitCode, saved.exitCode);
        ++cases;
    }
    // Without this floor an empty or unreadable cases.txt would run the loop zero times and pass.
    EXPECT_GE(cases, 11);
}

// A file is solved in its own units; --units converts it first, to the same plate: the recorded readme
// plate comes out exactly as its SI case typed in millimetres, and that one's file back in inch-pound.
TEST(PlateFileCli, UnitsConvertsAFileToTheSamePlate) {
    // --at is read in the units converted to: 7.5 in is 7.5 * 25.4 = 190.5 mm.
    const CliResult si = Cli({kDir + "/readme.orbex", "--units", "si", "--at", "190.5"});
    EXPECT_EQ(si.exitCode, kSolved) << si.err;
    EXPECT_EQ(si.out, Slurp(kDir + "/readme_si.json"));

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("si.orbex"));
    // The readme plate in millimetres: 10, 5, 0.5 and 7.5 in become 254, 127, 12.7 and 190.5, and
    // 10 lb/in is 10 * 4.4482216 / 25.4 = 1.7512684 N/mm. The assertion stops the test here if the
    // run that saves the file fails.
    ASSERT_EQ(Cli({"--units", "si", "--a", "254", "--b", "127", "--t", "12.7", "--ro", "190.5", "--value", "1.7512684",
                   "--save", file})
                  .exitCode,
              kSolved);
    EXPECT_THAT(Slurp(file), HasSubstr("\"units\": \"si\""));
    EXPECT_EQ(Cli({file, "--at", "190.5"}).out, Slurp(kDir + "/readme_si.json"));
    EXPECT_EQ(Cli({file, "--units", "in-lb", "--at", "7.5"}).out, Slurp(kDir + "/readme.json"));
}

// An option beside the file wins over the file's field: the run is the one of the options alone.
TEST(PlateFileCli, OptionsBesideTheFileOverrideItsFields) {
    const std::map<QString, QString> readme{{"--plate", "annular"}, {"--inner", "free"}, {"--outer", "simple"},
                                            {"--load", "lineload"}, {"--a", "10"},       {"--b", "5"},
                                            {"--t", "0.5"},         {"--E", "30.0e+06"}, {"--nu", "0.3"},
                                            {"--ro", "7.5"},        {"--value", "10"},   {"--p", ""}};
    const std::vector<std::map<QString, QString>> overrides{
        {{"--t", "0.6"}},
        {{"--a", "12"}, {"--b", "4"}},
        {{"--E", "29e6"}, {"--nu", "0.25"}},
        {{"--ro", "8"}},
        {{"--value", "-5"}},
        {{"--outer", "fixed"}, {"--inner", "guided"}},
        {{"--load", "uniform"}},
        {{"--plate", "solid"}, {"--load", "eccentric"}, {"--p", "2"}, {"--ro", "1"}}};
    for (const auto& change : overrides) {
        QStringList beside, alone;
        std::map<QString, QString> all = readme;
        for (const auto& [option, value] : change) {
            beside << option << value;
            // Replaces the readme value instead of adding the option a second time: with --t 0.6
            // the run from options alone holds 0.6 and no 0.5.
            all[option] = value;
        }
        for (const auto& [option, value] : all) alone << option << value;
        SCOPED_TRACE(beside.join(' ').toStdString());
        const CliResult fromFile = Cli(QStringList{kDir + "/readme.orbex"} + beside);
        // Two failed runs could print the same text, so success is required before the outputs are
        // compared.
        ASSERT_EQ(fromFile.exitCode, kSolved) << fromFile.err;
        EXPECT_EQ(fromFile.out, Cli(alone).out);
    }
}

TEST(PlateFileCli, SaveWritesTheBoxesAsTypedAndKeepsWhatTheFileHeld) {
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.orbex")), second = dir.filePath("second.orbex");
    const CliResult r = Cli({"--plate", "solid", "--outer", "fixed", "--load", "central", "--a", " 10 in", "--t",
                             "0.126", "--ro", "0.5", "--value", "1e2", "--save", first});
    ASSERT_EQ(r.exitCode, kSolved) << r.err;
    const PlateRead read = ReadPlateFile(first);
    ASSERT_TRUE(read.plate) << read.error.toStdString();
    EXPECT_EQ(read.plate->plate, SOLID);
    EXPECT_EQ(read.plate->outer, FIXED);
    EXPECT_EQ(read.plate->load, CENTRAL);
    const InputTexts& t = read.plate->boxes;
    // Box texts are stored as typed, down to the leading space of " 10 in" and the exponent of
    // 1e2. E and nu were not given above, yet the file holds their defaults, 30.0e+06 and 0.3.
    EXPECT_EQ((std::vector<std::string>{t.txtOD, t.txtID, t.txtThick, t.txtE, t.txtv, t.txtro, t.txtLoad, t.txtpVal}),
              (std::vector<std::string>{" 10 in", "", "0.126", "30.0e+06", "0.3", "0.5", "1e2", ""}));

    // A key of a later version survives a rewrite through the command line.
    QFile file(first);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray json = file.readAll().replace("\"version\": 1,", "\"version\": 1,\n    \"units\": \"in-lb\",");
    // After readAll the position is at the end, so without emptying the file the edited text would
    // follow the old one.
    file.resize(0);
    file.write(json);
    file.close();
    ASSERT_EQ(Cli({first, "--t", "0.25", "--save", second}).exitCode, kSolved);
    const PlateRead again = ReadPlateFile(second);
    ASSERT_TRUE(again.plate) << again.error.toStdString();
    EXPECT_EQ(again.plate->kept.value("units").toString(), QStringLiteral("in-lb"));
    EXPECT_EQ(again.plate->boxes.txtThick, "0.25");
    EXPECT_EQ(again.plate->boxes.txtOD, " 10 in");
}

struct FileFault {
    const char* name;
    std::vector<const char*> args;  // FOLDER stands for a temporary folder
    int exitCode;
    const char* err;  // the whole of stderr, FOLDER replaced
};
void PrintTo(const FileFault& f, std::ostream* os) { *os << f.name; }

class PlateFileCliFault : public ::testing::TestWithParam<FileFault> {};

TEST_P(PlateFileCliFault, PrintsNothingAndNamesTheFile) {
    QTemporaryDir dir;
    QFile newer(dir.filePath("newer.orbex"));
    ASSERT_TRUE(newer.open(QIODevice::WriteOnly));
    // A valid plate with just its version raised, so the version alone is what gets it refused. It
    // is made for each case, though one case reads it.
    newer.write(QByteArray::fromStdString(Slurp(kDir + "/readme.orbex")).replace("\"version\": 1", "\"version\": 7"));
    newer.close();
    QStringList args;
    for (const char* a : GetParam().args) args << QString::fromUtf8(a).replace("FOLDER", dir.path());
    const CliResult r = Cli(args);
    EXPECT_EQ(r.exitCode, GetParam().exitCode);
    // Holds for a failed save too: --a 10 alone is a rejected plate, which otherwise still prints
    // its JSON, but here the failed save decides both the empty output and the exit code.
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(QString::fromStdString(r.err), QString::fromUtf8(GetParam().err).replace("FOLDER", dir.path()));
}

// The name fields become part of the test names, so they must be unique and made of letters,
// digits and underscores. The newer case adds --t to show that an option beside an unreadable file
// does not rescue the run.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PlateFileCliFault,
    ::testing::Values(
        FileFault{"missing",
                  {"FOLDER/none.orbex"},
                  kRejected,
                  "orbex-cli: Cannot read FOLDER/none.orbex: No such file or directory\n"},
        FileFault{"newer",
                  {"FOLDER/newer.orbex", "--t", "1"},
                  kRejected,
                  "orbex-cli: Cannot read FOLDER/newer.orbex: it was written by a newer version of Orbex (plate "
                  "file version 7); this version reads plate files up to version 6\n"},
        FileFault{"folder", {"FOLDER"}, kRejected, "orbex-cli: Cannot read FOLDER: it is a folder, not a plate file\n"},
        FileFault{"save_into_a_folder",
                  {"--a", "10", "--save", "FOLDER"},
                  kUnwritable,
                  "orbex-cli: Cannot save FOLDER: Filename refers to a directory\n"},
        FileFault{"save_to_a_full_disk",
                  {"--a", "10", "--save", "/dev/full"},
                  kUnwritable,
                  "orbex-cli: Cannot save /dev/full: No space left on device\n"},
        FileFault{"save_twice",
                  {"--save", "FOLDER/a.orbex", "--save", "FOLDER/b.orbex"},
                  kUsage,
                  "orbex-cli: --save given more than once\nTry 'orbex-cli --help' for more information.\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlateFileCli, HelpNamesTheFileAndSave) {
    const CliResult r = Cli({"--help"});
    EXPECT_THAT(r.out, HasSubstr("[FILE]"));
    EXPECT_THAT(r.out, HasSubstr("--save <PATH>"));
}

}  // namespace
}  // namespace orbex::cli
