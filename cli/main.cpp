#include <QCoreApplication>

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cli/cli_run.h"
#include "cli/many_plates.h"

namespace {

// A batch or a sweep goes out record by record, each flushed, so that a run stopped part way keeps what it
// printed and a program feeding standard input a line at a time reads each answer at once.
int StreamManyPlates(const orbex::cli::Request& request) {
    const orbex::cli::ManyOutput output{[](std::string_view text) -> std::optional<std::string> {
                                            std::fwrite(text.data(), 1, text.size(), stdout);
                                            if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return std::nullopt;
                                            return std::strerror(errno);
                                        },
                                        [](std::string_view text) {
                                            std::fwrite(text.data(), 1, text.size(), stderr);
                                            std::fflush(stderr);
                                        },
                                        isatty(STDERR_FILENO) == 1};
    return orbex::cli::RunMany(request, output);
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const orbex::cli::Parsed parsed = orbex::cli::ParseArguments(QCoreApplication::arguments());
    if (parsed.request && orbex::cli::IsManyPlates(*parsed.request)) return StreamManyPlates(*parsed.request);
    const orbex::cli::CliResult result = orbex::cli::RunCli(parsed);
    std::fwrite(result.out.data(), 1, result.out.size(), stdout);
    const bool written = std::fflush(stdout) == 0 && !std::ferror(stdout);
    const int writeError = errno;
    std::fwrite(result.err.data(), 1, result.err.size(), stderr);
    // A full disk must not pass for a solved plate: a script would read a truncated result.
    if (!written) {
        std::fprintf(stderr, "orbex-cli: cannot write the output: %s\n", std::strerror(writeError));
        return orbex::cli::kUnwritable;
    }
    return result.exitCode;
}
