#pragma once
// What --batch and --sweep share: their options, solving on --jobs threads while printing in input order,
// and the progress line. Each plate is solved exactly as the single call solves it.

#include <QCommandLineParser>
#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "cli/cli_run.h"

namespace orbex::cli {

inline constexpr int kMaxJobs = 256;

// Where the records go: the program streams them to stdout, the tests collect them.
struct ManyOutput {
    // Writes one record and flushes it: nullopt when written, otherwise why not.
    std::function<std::optional<std::string>(std::string_view)> write;
    std::function<void(std::string_view)> error;  // standard error
    bool progress = false;                        // standard error is a terminal: show how far a long run is
};

// The program's own output: each record written and flushed as it comes, so that a run stopped part way
// keeps what it printed and a program feeding standard input a line at a time reads each answer at once.
// A closed stream (nullptr) cannot be written; the progress line shows when err is a terminal.
ManyOutput StreamOutput(Streams streams);

// Reads --summary, --batch, --sweep and --jobs (cli/cli_options.h) into request; the usage error when they are malformed or do not go with the other options.
// plateFile: a plate FILE was given.
std::optional<QString> ReadManyPlateOptions(const QCommandLineParser& parser, bool plateFile, Request& request);

bool IsManyPlates(const Request& request);
// The batch or the sweep of request, written as it is solved; the exit code.
int RunMany(const Request& request, const ManyOutput& output);

// One plate's printed record.
struct Done {
    std::string text;      // with its newline
    bool solved = false;   // accepted by the checks and solved
    double fraction = -1;  // how much of the whole run it ends, 0..1; below 0 when not known
};
using Task = std::function<Done()>;

struct InOrder {
    bool allSolved = true;
    std::optional<std::string> writeFailed;  // why; nothing is written after it
};
// Runs the tasks next hands out (nullopt: no more) on jobs threads, the calling one among them, and writes
// each one's record as soon as it and all before it are done. Memory stays bounded: at most a fixed window
// of tasks is between next and write. While one thread waits in next for input, the others go on writing.
// ready (may be empty) says whether next would hand out a task without waiting; a thread then takes a few.
// After a failed write nothing more is written, and the run ends when next returns: it must not wait long.
InOrder RunInOrder(int jobs, std::function<std::optional<Task>()> next, std::function<bool()> ready,
                   const std::function<std::optional<std::string>(const Done&)>& write);

// RunInOrder on the threads of --jobs, writing to output with the progress line.
InOrder WriteInOrder(const Request& request, std::function<std::optional<Task>()> next, std::function<bool()> ready,
                     const ManyOutput& output);

// The processors this program may run on.
int CoreCount();

// "orbex-cli: 120000 plates, 21500/s, 0:42 left"; the time left only when fraction (0..1) is known.
std::string ProgressText(std::uint64_t done, double seconds, double fraction);

// The progress line of a run, rewritten in place on standard error when that is a terminal: from the first
// second on, four times a second at most, and erased when the run ends. Silent otherwise.
class Progress {
public:
    explicit Progress(const ManyOutput& output);
    ~Progress();
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;
    void Written(const Done& done);

private:
    const ManyOutput& output_;
    std::chrono::steady_clock::time_point start_, shown_;
    std::uint64_t done_ = 0;
    bool showing_ = false;
};

// The shortest text that the box reads back to the value it stores for value (a float): 0.15 for
// 0.15000000000000002. A value beyond the float range keeps the digits of the double, which the checks reject.
std::string BoxText(double value);

}  // namespace orbex::cli
