#include <QCoreApplication>

#include <cstdio>

#include "cli/cli_run.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const orbex::cli::CliResult result = orbex::cli::RunCli(QCoreApplication::arguments());
    std::fwrite(result.out.data(), 1, result.out.size(), stdout);
    std::fwrite(result.err.data(), 1, result.err.size(), stderr);
    return result.exitCode;
}
