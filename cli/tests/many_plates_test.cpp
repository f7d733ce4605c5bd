// What --batch and --sweep share: the options and their errors, --summary, the ordered parallel run, the
// progress line and the texts swept values are typed as.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <random>
#include <thread>

#include "cli/many_plates.h"
#include "cli/tests/many_plates_support.h"
#include "engine/number_format.h"
#include "engine/classical/plate_state.h"

namespace orbex::cli {
namespace {

using testing::Cli;
using ::testing::HasSubstr;
using testing::ParseObject;

// Runs whole command lines through Cli and checks their exit code, output and error text, and
// calls RunInOrder, ProgressText and BoxText directly with inputs whose results are known. Each
// row of the usage table pairs a set of arguments with a piece of the message it must produce, and
// its name becomes the name of the test. The summary test takes the full output of a plate as its
// reference instead of a recorded one. The random tests use fixed seeds, so each run draws the
// same inputs.
struct UsageCase {
    const char* name;
    QStringList args;
    const char* says;
};
// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of UsageCase. Without it a failing case would be shown as the raw bytes of the
// struct.
void PrintTo(const UsageCase& c, std::ostream* os) { *os << c.name; }

class ManyPlatesUsage : public ::testing::TestWithParam<UsageCase> {};

// The files named in the arguments are not created here, so a case expecting a complaint about its
// options also shows that this complaint comes instead of one about a file that can't be opened.
TEST_P(ManyPlatesUsage, IsExitCode2WithAReasonAndNoOutput) {
    const CliResult r = Cli(GetParam().args);
    EXPECT_EQ(r.exitCode, kUsage);
    EXPECT_EQ(r.out, "");
    EXPECT_THAT(r.err, ::testing::StartsWith("orbex-cli: "));
    // Only a part of the message is compared, so a row may give the whole reason or just the words
    // that tell it from its neighbours.
    EXPECT_THAT(r.err, HasSubstr(GetParam().says));
    // The leading newline puts the hint on a line of its own, after the reason.
    EXPECT_THAT(r.err, ::testing::EndsWith("\nTry 'orbex-cli --help' for more information.\n"));
}

// Rows often sit just outside a limit: --jobs 0 and 257 around the range 1 to 256, or N = 0 below
// the least count. FROM and TO are tied to N both ways: 1:1:5 is refused because five plates need
// a range, 1:2:1 because one plate can't have two ends. The lambda at the end makes the test
// names, which must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Errors, ManyPlatesUsage,
    ::testing::Values(
        UsageCase{
            "sweep_without_a_range", {"--sweep", "t"}, "--sweep needs NAME=FROM:TO:N or NAME=log:FROM:TO:N, not 't'"},
        UsageCase{"sweep_short", {"--sweep", "t=1:2"}, "not 't=1:2'"},
        UsageCase{"sweep_of_no_box",
                  {"--sweep", "thickness=1:2:3"},
                  "--sweep thickness=1:2:3: NAME must be one of a, b, t, E, nu, ro, value, p, alpha, k_inner, "
                  "k_outer, foundation or a further load's load2.value, load2.ro, load2.dT, load2.p (load 3 and on "
                  "likewise), not 'thickness'"},
        UsageCase{"sweep_from_not_a_number", {"--sweep", "t=x:2:3"}, "--sweep t=x:2:3: FROM must be a number, not 'x'"},
        UsageCase{"sweep_to_empty", {"--sweep", "t=1::3"}, "--sweep t=1::3: TO must be a number, not ''"},
        UsageCase{"sweep_to_infinite", {"--sweep", "t=1:inf:3"}, "TO must be a number, not 'inf'"},
        UsageCase{"sweep_of_no_plates",
                  {"--sweep", "t=1:2:0"},
                  "--sweep t=1:2:0: N must be a whole number of 1 or more, not '0'"},
        UsageCase{
            "sweep_count_not_whole", {"--sweep", "t=1:2:2.5"}, "N must be a whole number of 1 or more, not '2.5'"},
        UsageCase{"sweep_count_negative", {"--sweep", "t=1:2:-3"}, "N must be a whole number of 1 or more, not '-3'"},
        UsageCase{"sweep_empty_range",
                  {"--sweep", "t=1:1:5"},
                  "--sweep t=1:1:5: the range is empty, FROM and TO are both 1 (N = 1 gives that one plate)"},
        UsageCase{"sweep_one_plate_two_ends",
                  {"--sweep", "t=1:2:1"},
                  "N = 1 gives one plate, so FROM and TO must be the same"},
        UsageCase{"sweep_log_through_zero",
                  {"--sweep", "t=log:0:1:3"},
                  "--sweep t=log:0:1:3: log: spacing needs FROM and TO above 0"},
        UsageCase{"sweep_log_negative", {"--sweep", "value=log:-1:-10:3"}, "log: spacing needs FROM and TO above 0"},
        UsageCase{"sweep_twice", {"--sweep", "t=1:2:2", "--sweep", "t=3:4:2"}, "--sweep t given twice"},
        UsageCase{"sweep_and_the_box", {"--t", "1", "--sweep", "t=1:2:2"}, "--t and --sweep t=1:2:2 both set box t"},
        UsageCase{"sweep_with_batch", {"--batch", "x.jsonl", "--sweep", "t=1:2:2"}, "it does not go with --batch"},
        UsageCase{
            "sweep_with_read_outs", {"--sweep", "t=1:2:2", "--at", "6"}, "--at has no column in the table of --sweep"},
        UsageCase{"sweep_with_csv", {"--sweep", "t=1:2:2", "--csv"}, "--sweep prints a CSV table of its own"},
        UsageCase{"sweep_with_save",
                  {"--sweep", "t=1:2:2", "--save", "x.orbex"},
                  "--save writes one plate; it does not go with --sweep"},
        UsageCase{"sweep_of_a_selection_the_window_does_not_offer",
                  {"--outer", "free", "--sweep", "t=1:2:2"},
                  "the input window offers no such combination"},
        UsageCase{"batch_without_a_name", {"--batch", ""}, "--batch needs a file name, or - for standard input"},
        UsageCase{"batch_twice", {"--batch", "a", "--batch", "b"}, "--batch given more than once"},
        UsageCase{
            "batch_with_a_plate_file", {"p.orbex", "--batch", "x.jsonl"}, "a plate FILE does not go with --batch"},
        UsageCase{
            "batch_with_csv", {"--batch", "x.jsonl", "--csv"}, "--batch prints JSON lines; --csv is for one plate"},
        UsageCase{"batch_with_save", {"--batch", "x.jsonl", "--save", "x.orbex"}, "it does not go with --batch"},
        UsageCase{"batch_with_report",
                  {"--batch", "x.jsonl", "--report", "x.pdf"},
                  "--report writes the report of one plate; it does not go with --batch"},
        UsageCase{
            "jobs_zero", {"--batch", "x.jsonl", "--jobs", "0"}, "--jobs needs a whole number from 1 to 256, not '0'"},
        UsageCase{"jobs_too_many", {"--batch", "x.jsonl", "--jobs", "257"}, "not '257'"},
        UsageCase{"jobs_not_a_number", {"--batch", "x.jsonl", "--jobs", "all"}, "not 'all'"},
        UsageCase{"jobs_for_one_plate", {"--jobs", "2"}, "--jobs is for --batch and --sweep"},
        UsageCase{"summary_with_read_outs", {"--summary", "--at", "6"}, "--summary leaves out the read-outs of --at"},
        UsageCase{"summary_with_exact_read_outs",
                  {"--plate", "solid", "--load", "eccentric", "--summary", "--xy", "1,1"},
                  "--summary leaves out the read-outs of --xy"},
        UsageCase{"sweep_with_exact_read_outs",
                  {"--plate", "solid", "--load", "eccentric", "--sweep", "p=1:2:2", "--xy", "1,1"},
                  "--xy has no column in the table of --sweep"},
        UsageCase{"summary_with_csv", {"--summary", "--csv"}, "--summary is for the JSON output, not --csv"}),
    [](const auto& info) { return std::string(info.param.name); });

// --summary of one plate is its whole object without the long lists (samples, read-outs, the mesh's points
// and the exact solution's); everything else stays as it is.
TEST(Summary, IsTheSingleCallWithoutSamplesReadOutsOrMeshPoints) {
    const QStringList radial{"--a", "10", "--b", "5", "--t", "0.5", "--ro", "7.5", "--value", "10"};
    const QStringList mesh{"--plate", "solid", "--outer", "fixed", "--load",  "eccentric", "--a", "10",
                           "--t",     "0.5",   "--ro",    "0.5",   "--value", "100",       "--p", "3"};
    for (const QStringList& plate : {radial, mesh, QStringList{"--a", "10"}}) {
        SCOPED_TRACE(plate.join(' ').toStdString());
        const CliResult whole = Cli(plate), summary = Cli(plate + QStringList{"--summary"});
        EXPECT_EQ(summary.exitCode, whole.exitCode);
        EXPECT_EQ(summary.err, whole.err);
        QJsonObject expected = ParseObject(whole.out);
        // Guards the comparison below: an accepted plate with neither list would leave nothing to
        // remove, and the test would pass without showing anything.
        EXPECT_TRUE(expected.contains("samples") || expected.contains("mesh") || !expected["accepted"].toBool());
        // Removing a key that is absent does nothing, so the same steps serve all three plates.
        expected.remove("samples");
        expected.remove("at");
        if (expected.contains("mesh")) {
            // toObject() returns copies, so the edits reach expected only when exact is put back
            // into m and then m into expected, in that order.
            QJsonObject m = expected["mesh"].toObject(), exact = m["exact"].toObject();
            EXPECT_TRUE(exact.contains("points"));
            m.remove("points");
            exact.remove("points");
            m["exact"] = exact;
            expected["mesh"] = m;
        }
        EXPECT_EQ(ParseObject(summary.out), expected);
    }
}

// Tasks that take their time at random, many more than the window: written in the order handed out, each
// exactly once, and never more than the window between handing out and writing.
TEST(RunInOrder, WritesInInputOrderWithABoundedWindow) {
    for (int jobs : {1, 8}) {
        SCOPED_TRACE(jobs);
        constexpr int kTasks = 3000;
        // Atomic because the callbacks may run on different threads. The plain vector order below
        // has no such protection: it relies on records being written one at a time and on the
        // writing being over when RunInOrder returns.
        std::atomic<int> handedOut{0}, written{0}, mostInFlight{0};
        std::mt19937 rng(20261224);
        std::vector<int> delays(kTasks);
        for (int& d : delays) d = static_cast<int>(rng() % 100);
        std::vector<int> order;
        const InOrder result = RunInOrder(
            jobs,
            [&]() -> std::optional<Task> {
                // Takes the number before the increment, so tasks run from 0 to 2999 and the call
                // that gets 3000 ends the input. The source must not be asked again after that, as
                // 3001 would index past delays.
                const int i = handedOut++;
                if (i == kTasks) return std::nullopt;
                // Counts this task as handed out: with i = 70 and 10 records written, 61 are in
                // flight. The load and the store are separate steps, which is enough while one
                // thread at a time asks for tasks.
                mostInFlight = std::max(mostInFlight.load(), i + 1 - written.load());
                // Captures by value, since the task runs after this call has returned and i is
                // gone.
                return [i, delay = delays[i]] {
                    std::this_thread::sleep_for(std::chrono::microseconds(delay));
                    // Tasks 0, 5, 10 and so on report failure, which must make allSolved false yet
                    // still have their records written in turn.
                    return Done{std::to_string(i), i % 5 != 0};
                };
            },
            [] { return true; },
            [&](const Done& done) -> std::optional<std::string> {
                order.push_back(std::stoi(done.text));
                ++written;
                return std::nullopt;
            });
        EXPECT_FALSE(result.allSolved);
        EXPECT_FALSE(result.writeFailed);
        // Stops here on a wrong count, because the loop below indexes order up to kTasks. With the
        // size right, order[i] == i shows both the sequence and that no task is lost or repeated.
        ASSERT_EQ(order.size(), static_cast<std::size_t>(kTasks));
        for (int i = 0; i < kTasks; ++i) ASSERT_EQ(order[i], i);
        // The window, and the record being written, which the reader already counts as done.
        EXPECT_LE(mostInFlight.load(), std::max(64, 16 * jobs) + 1);
    }
}

// A negative fraction means the share done is unknown, and the text then has no time left.
struct ProgressCase {
    std::uint64_t done;
    double seconds, fraction;
    const char* text;
};

// The time left follows from the seconds and the fraction alone: 2 s for 0.25 leaves 2 * 0.75 /
// 0.25 = 6 s, and 100 s for 0.01 leaves 9900 s, or 2:45:00. The rate is rounded, 7 / 1.5 to 5, and
// is left out at zero seconds, where there is nothing to divide by.
TEST(ProgressText, CountsRateAndTimeLeft) {
    for (const ProgressCase& c :
         {ProgressCase{0, 0, -1, "orbex-cli: 0 plates"}, ProgressCase{1000, 2, -1, "orbex-cli: 1000 plates, 500/s"},
          ProgressCase{1000, 2, 0.25, "orbex-cli: 1000 plates, 500/s, 0:06 left"},
          ProgressCase{5000000, 100, 0.01, "orbex-cli: 5000000 plates, 50000/s, 2:45:00 left"},
          ProgressCase{7, 1.5, 1, "orbex-cli: 7 plates, 5/s, 0:00 left"}})
        EXPECT_EQ(ProgressText(c.done, c.seconds, c.fraction), c.text);
}

// What the box would hold for a value: it must read back, through the box's own reading, to the float the
// value is stored as, and take no more digits than the float needs.
TEST(BoxText, IsTheShortestTextThatReadsBackToTheStoredValue) {
    // 123456789 shows the rule: floats are 8 apart there, the nearest is 123456792, and 123456790
    // reads back to it with one significant digit fewer.
    const std::pair<double, const char*> known[] = {
        {0.15000000000000002, "0.15"},
        {3e7, "3e+07"},
        {0.1, "0.1"},
        {-10, "-10"},
        {1.0 / 3, "0.33333334"},
        {123456789, "123456790"},
        {1.25e-5, "1.25e-05"},
        {-0.0125, "-0.0125"},
        {1e-45, "1e-45"},
        {1e39, "1e+39"},  // beyond the float: the checks say so
        // whose shortest float digits 7.038531e-26 read through a double to the float beside it
        {0x1.5c87fap-84, "7.0385307e-26"}};
    for (const auto& [value, text] : known) EXPECT_EQ(BoxText(value), text) << value;

    std::mt19937_64 rng(7);
    // Reaches from below the smallest float to just above the largest, so subnormal values and
    // overflow are both drawn.
    std::uniform_real_distribution<double> exponent(-40, 38), mantissa(1, 10);
    for (int i = 0; i < 20000; ++i) {
        const double v = (i % 2 ? -1 : 1) * mantissa(rng) * std::pow(10.0, exponent(rng));
        // Values too large for a float are stored as infinity and have no digits to check.
        if (!std::isfinite(AsStored(v))) continue;
        const std::string text = BoxText(v);
        // Compares stored values, not doubles: 0.33333334 is not 1.0 / 3, but both give the same
        // float.
        ASSERT_EQ(AsStored(ReadNumber(text)), AsStored(v)) << v << " " << text;
        std::string digits;
        // Collects the significant digits only: the exponent is cut off, and sign, point and
        // leading zeros are skipped, so -0.0125 gives 125. Without an 'e', find returns npos and
        // substr keeps the whole text.
        for (char c : text.substr(0, text.find('e')))
            if ((c >= '1' && c <= '9') || (c == '0' && !digits.empty())) digits += c;
        // Zeros at the end only hold places, so 123456790 counts as eight digits.
        digits.erase(digits.find_last_not_of('0') + 1);
        // Nine significant digits are enough to tell any float from its neighbours, so a longer
        // text carries digits of the double.
        ASSERT_LE(digits.size(), 9u) << v << " " << text;
    }
}

}  // namespace
}  // namespace orbex::cli
