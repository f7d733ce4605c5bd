/*
 * Turns the many-plate options into a request, checks them for clashes, and gives the batch and
 * sweep runs a common way to solve plates on several threads while keeping the records in input
 * order. ReadManyPlateOptions fills the request, IsManyPlates tells whether it is for RunMany, and
 * RunMany picks the batch or the sweep. WriteInOrder joins an output and a progress line to
 * RunInOrder, whose threads share one Pipeline: each takes numbered tasks, runs them unlocked and
 * stores the results in a ring, from which one thread at a time writes. A failed write stops the
 * run.
 */
#include "cli/many_plates.h"

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "cli/batch.h"
#include "engine/number_format.h"
#include "engine/classical/plate_state.h"
#include "model/plate_words.h"

namespace orbex::cli {

namespace {

using WriteRecord = std::function<std::optional<std::string>(const Done&)>;

// What the threads of a run share. Every thread takes a turn at reading, runs the tasks it took and writes
// the records that are next in order, unless another thread is writing them; so one job needs no thread of
// its own and no thread waits for another's wake-up in the common case.
struct Pipeline {
    std::mutex mutex;                          // guards all but next and ready
    std::condition_variable space;             // a record was written, the input ended or the run stopped
    std::vector<std::optional<Done>> records;  // task i's record in records[i % size] until it is written
    // Tasks numbered so far and records taken out for writing. Their difference never exceeds the
    // window, so no two tasks in flight share a slot of the ring.
    std::uint64_t read = 0, written = 0;
    bool inputDone = false, stop = false, writing = false, allSolved = true;
    std::optional<std::string> writeFailed;
    std::mutex reading;  // one thread at a time asks next
    std::function<std::optional<Task>()> next;
    std::function<bool()> ready;
};

// Tasks taken in one turn at reading, when they are there without waiting: fewer turns, fewer threads
// that wait for one.
constexpr std::size_t kTasksPerTurn = 8;

// Takes the next tasks, up to kTasksPerTurn; none at the end of the input or when the run stopped.
void TakeTasks(Pipeline& p, std::size_t window, std::vector<std::pair<std::uint64_t, Task>>& tasks) {
    // Held for the whole turn, through a next() that blocks too, so that numbers follow the order
    // of the input. The other mutex is released around next() and ready(), which lets other
    // threads store and write records meanwhile.
    const std::lock_guard reading(p.reading);
    while (tasks.size() < kTasksPerTurn) {
        {
            std::unique_lock lock(p.mutex);
            const auto free = [&] { return p.read - p.written < window; };
            // Only a thread with empty hands may wait for room. One holding task 0 unrun, with the
            // window full behind it, would wait for a record that only it can produce.
            if (tasks.empty())
                p.space.wait(lock, [&] { return p.stop || p.inputDone || free(); });
            else if (!free())
                return;
            // Tasks already in hand go back to the caller, which still runs them when it was
            // merely the input that ended.
            if (p.stop || p.inputDone) return;
        }
        // The first task of a turn may block in next(); further ones are taken only if ready()
        // says so. Without a ready function a turn takes one task.
        if (!tasks.empty() && !(p.ready && p.ready())) return;
        std::optional<Task> task = p.next();
        const std::lock_guard lock(p.mutex);
        if (!task) {
            p.inputDone = true;
            p.space.notify_all();
            return;
        }
        tasks.emplace_back(p.read++, std::move(*task));
    }
}

// The loop of every thread, the caller's included. It ends when a turn brings no task, or when the
// run has stopped by the time a result is in.
void Work(Pipeline* p, std::size_t window, const WriteRecord& write) {
    std::vector<std::pair<std::uint64_t, Task>> tasks;
    for (;;) {
        tasks.clear();
        TakeTasks(*p, window, tasks);
        if (tasks.empty()) return;
        for (auto& [index, task] : tasks) {
            Done done = task();
            std::unique_lock lock(p->mutex);
            if (p->stop) return;
            // The slot is free by now: with a window of 64, tasks 3 and 67 share slot 3, but 67 is
            // not taken until written is at least 4, and slot 3 is emptied before that count
            // moves.
            p->records[index % window] = std::move(done);
            // No record is left behind: the writing thread looks at the next slot and clears the
            // flag under one hold of the mutex, so it either sees this record or has already given
            // up the flag.
            if (p->writing) continue;  // the writing thread finds it
            p->writing = true;
            while (!p->stop && p->records[p->written % window]) {
                std::optional<Done>& slot = p->records[p->written % window];
                // Moved out and counted under the lock, then written without it, so a slow output
                // does not keep others from storing results. The writing flag keeps the calls of
                // write one at a time and in order.
                const Done record = std::move(*slot);
                slot.reset();
                ++p->written;
                p->allSolved = p->allSolved && record.solved;
                lock.unlock();
                auto error = write(record);
                lock.lock();
                if (error) {
                    p->writeFailed = std::move(error);
                    p->stop = true;
                }
            }
            p->writing = false;
            // Wakes threads waiting for room, and after a failed write those that must see stop.
            p->space.notify_all();
        }
    }
}

std::string Clock(double seconds) {
    // Rounded once, before the split, so that 59.6 gives 1:00 and not 0:60; 3725 gives 1:02:05.
    const long long total = std::llround(seconds);
    const long long h = total / 3600, m = total / 60 % 60, s = total % 60;
    char buffer[48];
    if (h > 0)
        std::snprintf(buffer, sizeof buffer, "%lld:%02lld:%02lld", h, m, s);
    else
        std::snprintf(buffer, sizeof buffer, "%lld:%02lld", m, s);
    return buffer;
}

// The digits of "-1.25e+02" without the exponent when that is shorter: "-125", "0.0125", but "1.25e+07".
std::string Shorter(const std::string& scientific) {
    // The text must be in to_chars' scientific form: the e is taken to be there.
    const std::size_t e = scientific.find('e');
    const bool negative = scientific[0] == '-';
    std::string digits;
    for (char c : scientific.substr(0, e))
        if (c >= '0' && c <= '9') digits += c;
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    const int count = static_cast<int>(digits.size());
    std::string fixed;
    // By where the point falls: 1.25e+02 has all its digits before it (125), 1.25e+01 is split
    // (12.5), and 1.25e-02 gets -exponent - 1 = 1 zero after "0." (0.0125).
    if (exponent >= count - 1)
        fixed = digits + std::string(static_cast<std::size_t>(exponent - (count - 1)), '0');
    else if (exponent >= 0)
        fixed = digits.substr(0, static_cast<std::size_t>(exponent + 1)) + '.' +
                digits.substr(static_cast<std::size_t>(exponent + 1));
    else
        fixed = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    if (negative) fixed.insert(0, 1, '-');
    // A tie goes to the fixed form: 1e+04 becomes 10000, five characters each, while 1e+05 stays
    // as it is.
    return fixed.size() <= scientific.size() ? fixed : scientific;
}

}  // namespace

ManyOutput StreamOutput(Streams streams) {
    return {[out = streams.out](std::string_view text) -> std::optional<std::string> {
                if (!out) return std::strerror(EBADF);
                // Cleared so that an error left by an earlier call is not reported as this one's.
                errno = 0;
                const bool whole = std::fwrite(text.data(), 1, text.size(), out) == text.size();
                // Flushed for each text, so that a failure shows up with the record that met it
                // rather than at exit.
                if (std::fflush(out) == 0 && whole && !std::ferror(out)) return std::nullopt;
                return errno != 0 ? std::strerror(errno) : "short write";
            },
            [err = streams.err](std::string_view text) {
                if (!err) return;
                std::fwrite(text.data(), 1, text.size(), err);
                std::fflush(err);
            },
            streams.err&& isatty(fileno(streams.err)) == 1};
}

// Returns the message for the first clash found, or nothing when the options agree. The request is
// filled along the way, so after a message it may be half filled.
std::optional<QString> ReadManyPlateOptions(const QCommandLineParser& parser, bool plateFile, Request& request) {
    // QCommandLineParser::value gives the last of several values, which would silently drop the
    // others.
    for (const char* name : {"batch", "jobs"})
        if (parser.values(name).size() > 1) return QStringLiteral("--%1 given more than once").arg(name);
    const bool batch = parser.isSet("batch"), sweep = parser.isSet("sweep");
    request.summary = parser.isSet("summary");
    if (batch) {
        request.batchPath = parser.value("batch");
        // An empty path means "no batch" to IsManyPlates and RunMany, so it cannot be let through
        // as a file name.
        if (request.batchPath.isEmpty()) return QStringLiteral("--batch needs a file name, or - for standard input");
    }
    std::set<std::string> swept;
    for (const QString& text : parser.values("sweep")) {
        ParsedSweep parsed = ParseSweep(text);
        if (!parsed.axis) return parsed.error;
        const QString name = QString::fromStdString(parsed.axis->name);
        if (!swept.insert(parsed.axis->name).second)
            return QStringLiteral("--sweep %1 given twice: a grid varies each box once").arg(name);
        QString option = name;  // a support's option is spelt with a hyphen
        for (const SupportWord& support : kSupportWords)
            if (parsed.axis->box == support.text) option = QLatin1String(support.option);
        // The option and the sweep would compete for one box; axes marked as loads are exempt from
        // this check.
        if (!parsed.axis->load && parser.isSet(option))
            return QStringLiteral("--%1 and --sweep %2 both set box %1").arg(option, text);
        request.sweeps.push_back(std::move(*parsed.axis));
    }
    if (batch && sweep)
        return QStringLiteral("--sweep varies the plate the options describe; it does not go with --batch");
    if (batch && plateFile)
        return QStringLiteral("a batch line holds its own plate: a plate FILE does not go with --batch");
    const QString many = batch ? QStringLiteral("--batch") : QStringLiteral("--sweep");
    if (batch || sweep) {
        if (parser.isSet("csv"))
            return batch ? QStringLiteral("--batch prints JSON lines; --csv is for one plate")
                         : QStringLiteral("--sweep prints a CSV table of its own; --csv is for one plate");
        if (parser.isSet("save")) return QStringLiteral("--save writes one plate; it does not go with ") + many;
        if (parser.isSet("report"))
            return QStringLiteral("--report writes the report of one plate; it does not go with ") + many;
    }
    for (const char* readOut : {"at", "xy"}) {
        if (sweep && parser.isSet(readOut))
            return QStringLiteral("--%1 has no column in the table of --sweep").arg(readOut);
        if (request.summary && parser.isSet(readOut))
            return QStringLiteral("--summary leaves out the read-outs of --%1").arg(readOut);
    }
    if (request.summary && parser.isSet("csv")) return QStringLiteral("--summary is for the JSON output, not --csv");
    if (parser.isSet("jobs")) {
        if (!batch && !sweep) return QStringLiteral("--jobs is for --batch and --sweep");
        bool ok = false;
        // toUInt also fails on a sign of minus, a fraction or an empty text, so these get the same
        // message as a number out of range.
        const uint jobs = parser.value("jobs").toUInt(&ok);
        if (!ok || jobs < 1 || jobs > kMaxJobs)
            return QStringLiteral("--jobs needs a whole number from 1 to %1, not '%2'")
                .arg(kMaxJobs)
                .arg(parser.value("jobs"));
        request.jobs = static_cast<int>(jobs);
    }
    return std::nullopt;
}

bool IsManyPlates(const Request& request) { return !request.batchPath.isEmpty() || !request.sweeps.empty(); }

int RunMany(const Request& request, const ManyOutput& output) {
    return request.batchPath.isEmpty() ? RunSweep(request, output) : RunBatch(request, output);
}

InOrder RunInOrder(int jobs, std::function<std::optional<Task>()> next, std::function<bool()> ready,
                   const WriteRecord& write) {
    Pipeline p;
    // Enough tasks in flight that a slow plate does not idle the other threads, few enough to stay small.
    const std::size_t window = std::max<std::size_t>(64, 16 * static_cast<std::size_t>(jobs));
    p.records.resize(window);
    p.next = std::move(next);
    p.ready = std::move(ready);
    std::vector<std::thread> helpers;
    // The calling thread is one of the jobs, so one job starts no helper.
    for (int i = 1; i < jobs; ++i) helpers.emplace_back(Work, &p, window, std::cref(write));
    Work(&p, window, write);
    // Helpers may still be solving or writing when the caller's own loop ends. They use p and
    // write by address, and the results below are read without the lock, so all must be joined
    // first.
    for (std::thread& helper : helpers) helper.join();
    return InOrder{p.allSolved, p.writeFailed};
}

InOrder WriteInOrder(const Request& request, std::function<std::optional<Task>()> next, std::function<bool()> ready,
                     const ManyOutput& output) {
    // Needs no lock of its own: it is updated inside the write callback, which runs on one thread
    // at a time. It outlives the run, so its line is erased after the last record.
    Progress progress(output);
    return RunInOrder(request.jobs > 0 ? request.jobs : CoreCount(), std::move(next), std::move(ready),
                      [&](const Done& done) -> std::optional<std::string> {
                          auto error = output.write(done.text);
                          if (!error) progress.Written(done);
                          return error;
                      });
}

int CoreCount() {
    // The cores this process may run on, which can be fewer than the machine has. The fallback may
    // report 0 for unknown, hence the floor of 1.
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

std::string ProgressText(std::uint64_t done, double seconds, double fraction) {
    std::string text = "orbex-cli: " + std::to_string(done) + " plates";
    if (seconds > 0) {
        text += ", " + std::to_string(std::llround(static_cast<double>(done) / seconds)) + "/s";
        // Time left assumes a steady pace: 10 seconds for a fraction of 0.25 leaves 10 * 0.75 /
        // 0.25 = 30, shown as 0:30. A fraction of 0 or outside the range gives no estimate.
        if (fraction > 0 && fraction <= 1) text += ", " + Clock(seconds * (1 - fraction) / fraction) + " left";
    }
    return text;
}

Progress::Progress(const ManyOutput& output)
    : output_(output), start_(std::chrono::steady_clock::now()), shown_(start_) {}

Progress::~Progress() {
    if (showing_) output_.error("\r\033[K");
}

void Progress::Written(const Done& done) {
    ++done_;
    if (!output_.progress) return;
    using namespace std::chrono_literals;
    const auto now = std::chrono::steady_clock::now();
    // Quiet for the first second, then at most four updates a second; plates are counted all the
    // same.
    if (now - start_ < 1s || now - shown_ < 250ms) return;
    shown_ = now;
    showing_ = true;
    const double seconds = std::chrono::duration<double>(now - start_).count();
    std::string line = "\r";  // appended, not added: GCC 12 warns wrongly about "\r" + a string
    line += ProgressText(done_, seconds, done.fraction);
    // Clears what a longer line before it left behind.
    line += "\033[K";
    output_.error(line);
}

// Tries one significant digit, then two, up to 17, and takes the first text that reads back to the
// same stored float. A value that is not finite, or finds no such text, is written as the double
// itself.
std::string BoxText(double value) {
    char buffer[64];
    const float stored = AsStored(value);
    if (std::isfinite(stored))
        // Read as the box reads it, through a double: the float's own shortest digits may round twice.
        for (int precision = 0; precision <= 16; ++precision) {
            const auto end =
                std::to_chars(buffer, buffer + sizeof buffer, stored, std::chars_format::scientific, precision).ptr;
            const std::string scientific(buffer, end);
            if (AsStored(ReadNumber(scientific)) == stored) return Shorter(scientific);
        }
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

}  // namespace orbex::cli
