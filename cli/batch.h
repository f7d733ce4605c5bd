#pragma once
// --batch FILE: a plate per line, each solved as the single call solves it and printed as one line of JSON.

#include <QString>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "cli/cli_run.h"
#include "cli/many_plates.h"

namespace orbex::cli {

// No plate needs more: eight box texts of a few digits. A longer line is refused without being kept whole.
inline constexpr std::size_t kMaxBatchLineBytes = 1 << 20;

// Lines of a file descriptor without their line end ("\n" or "\r\n"); the last line needs none. Reads
// what is there, so that a program feeding standard input a line at a time gets each answer at once.
class LineReader {
public:
    enum class Got { Line, TooLong, End, Failed };
    // owned: closed by the reader. Once *cancelled, waiting for input ends within a quarter of a second with
    // Failed (ECANCELED).
    LineReader(int fd, bool owned, const std::atomic<bool>* cancelled = nullptr);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // TooLong: the line had more than kMaxBatchLineBytes; line is then empty and the next call reads the
    // line after it. Failed: error() says why.
    Got Next(std::string& line);
    // Whether Next would return without reading: a whole line is in the buffer.
    bool Ready() const { return std::memchr(buffer_.data() + begin_, '\n', end_ - begin_) != nullptr; }
    std::uint64_t lines() const { return lines_; }        // lines returned so far
    std::uint64_t position() const { return position_; }  // bytes up to the end of the last line returned
    int error() const { return error_; }                  // errno of the failed read

private:
    bool Fill();

    int fd_;
    bool owned_;
    const std::atomic<bool>* cancelled_;
    std::string buffer_;
    std::size_t begin_ = 0, end_ = 0;
    std::uint64_t lines_ = 0, position_ = 0;
    int error_ = 0;
};

// The record of line number line with the text text of a batch; base holds the options given beside
// --batch, where the batch as the messages name it.
Done BatchRecord(const Request& base, const QString& where, std::uint64_t line, std::string_view text);

// Prints the records of the batch of request; the exit code: solved when every line was.
int RunBatch(const Request& request, const ManyOutput& output);

}  // namespace orbex::cli
