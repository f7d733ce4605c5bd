#include <QCoreApplication>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cli/cli_run.h"

int main(int argc, char* argv[]) {
    const auto app = orbex::cli::MakeApplication(argc, argv);
    const orbex::cli::CliResult result = orbex::cli::RunCli(QCoreApplication::arguments());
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
