// Whole runs of orbex-cli whose output cannot be written, and the write step on its own.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "cli/cli_run.h"

namespace orbex::cli {
namespace {

using ::testing::HasSubstr;

enum class Stdout { DevFull, Closed, SmallFile };

struct Finished {
    int status = -1;  // exit status, or -1 when the program did not exit by itself
    std::string err;
};

// Starts the real program with its standard output made unwritable as `how` says; stderr is captured.
Finished RunWithStdout(const std::vector<std::string>& args, Stdout how) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return {};
    std::string fileName = ::testing::TempDir() + "orbex-cli-output-XXXXXX";
    const int file = how == Stdout::SmallFile ? mkstemp(fileName.data()) : -1;
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeFds[1], STDERR_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        switch (how) {
            case Stdout::DevFull: dup2(open("/dev/full", O_WRONLY), STDOUT_FILENO); break;
            case Stdout::Closed: close(STDOUT_FILENO); break;
            case Stdout::SmallFile: {
                // Room for the first kilobyte only: the rest of the write is cut short (EFBIG).
                dup2(file, STDOUT_FILENO);
                signal(SIGXFSZ, SIG_IGN);
                const rlimit limit{1024, 1024};
                setrlimit(RLIMIT_FSIZE, &limit);
                break;
            }
        }
        std::vector<char*> argv{const_cast<char*>(ORBEX_CLI_PATH)};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(ORBEX_CLI_PATH, argv.data());
        _exit(127);
    }
    close(pipeFds[1]);
    Finished run;
    char buffer[4096];
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) run.err.append(buffer, n);
    close(pipeFds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
    if (file >= 0) {
        close(file);
        unlink(fileName.c_str());
    }
    return run;
}

const std::vector<std::string> kStartPlate{"--a", "10", "--b", "5", "--t", "0.5", "--ro", "7.5", "--value", "10"};

// About 18 kB of rows.
const std::vector<std::string> kSweep{"--a", "10",      "--b", "5",       "--ro",
                                      "7.5", "--value", "10",  "--sweep", "t=0.1:1:100"};

std::vector<std::string> StartPlateWith(const std::string& option) {
    std::vector<std::string> args = kStartPlate;
    args.push_back(option);
    return args;
}

struct LostOutputCase {
    const char* name;
    std::vector<std::string> args;
    Stdout how;
    const char* reason;
};
void PrintTo(const LostOutputCase& c, std::ostream* os) { *os << c.name; }

class LostOutput : public ::testing::TestWithParam<LostOutputCase> {};

TEST_P(LostOutput, IsExitStatus3WithTheReasonOnStderr) {
    const Finished run = RunWithStdout(GetParam().args, GetParam().how);
    EXPECT_EQ(run.status, kUnwritable) << run.err;
    EXPECT_THAT(run.err, HasSubstr("orbex-cli: cannot write the output: "));
    EXPECT_THAT(run.err, HasSubstr(GetParam().reason));
}

INSTANTIATE_TEST_SUITE_P(
    Stdout, LostOutput,
    ::testing::Values(LostOutputCase{"json_full", kStartPlate, Stdout::DevFull, "No space left on device"},
                      LostOutputCase{"csv_full", StartPlateWith("--csv"), Stdout::DevFull, "No space left on device"},
                      LostOutputCase{"help_full", {"--help"}, Stdout::DevFull, "No space left on device"},
                      // A rejected plate still prints its JSON; losing it must not look like a mere rejection.
                      LostOutputCase{"rejected_full", {"--a", "10"}, Stdout::DevFull, "No space left on device"},
                      LostOutputCase{"json_closed", kStartPlate, Stdout::Closed, "Bad file descriptor"},
                      LostOutputCase{"csv_closed", StartPlateWith("--csv"), Stdout::Closed, "Bad file descriptor"},
                      LostOutputCase{"help_closed", {"--help"}, Stdout::Closed, "Bad file descriptor"},
                      LostOutputCase{"json_cut_short", kStartPlate, Stdout::SmallFile, "File too large"},
                      // A sweep streams its rows: the first full, closed or cut-short write ends it.
                      LostOutputCase{"sweep_full", kSweep, Stdout::DevFull, "No space left on device"},
                      LostOutputCase{"sweep_closed", kSweep, Stdout::Closed, "Bad file descriptor"},
                      LostOutputCase{"sweep_cut_short", kSweep, Stdout::SmallFile, "File too large"}),
    [](const auto& info) { return std::string(info.param.name); });

// A usage error prints nothing on stdout, so an unwritable stdout changes nothing about it.
TEST(OrbexCliOutput, UsageErrorKeepsExitStatus2WhenStdoutIsUnwritable) {
    for (Stdout how : {Stdout::DevFull, Stdout::Closed}) {
        const Finished run = RunWithStdout({"--plate", "square"}, how);
        EXPECT_EQ(run.status, kUsage) << run.err;
        EXPECT_THAT(run.err, HasSubstr("--plate must be one of"));
    }
}

std::string Contents(std::FILE* f) {
    std::rewind(f);
    std::string text;
    for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
    return text;
}

TEST(OrbexCliOutput, WrittenResultKeepsItsStatusAndAFullStderrIsAFailureToo) {
    const CliResult rejected{kRejected, "{}\n", "error: The plate must have a thickness > 0\n"};
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    std::FILE* full = std::fopen("/dev/full", "w");
    ASSERT_TRUE(out && err && full);

    EXPECT_EQ(WriteResult(rejected, {out, err}), kRejected);
    EXPECT_EQ(Contents(out), rejected.out);
    EXPECT_EQ(Contents(err), rejected.err);

    // The warnings of a --csv run go to stderr only: losing them is losing output.
    EXPECT_EQ(WriteResult(CliResult{kSolved, "r,y\n", "warning: x\n"}, {out, full}), kUnwritable);
    // Nothing to write: a closed or full stream is no failure.
    EXPECT_EQ(WriteResult(CliResult{kUsage, "", "usage\n"}, {nullptr, err}), kUsage);
    EXPECT_EQ(WriteResult(CliResult{kSolved, "", ""}, {full, full}), kSolved);
    for (std::FILE* f : {out, err, full}) std::fclose(f);
}

}  // namespace
}  // namespace orbex::cli
