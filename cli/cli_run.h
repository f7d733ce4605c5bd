#pragma once
// orbex-cli: one Calculate of the input window, from option texts to JSON or CSV, without any window.

#include <QStringList>

#include <string>

namespace orbex::cli {

enum ExitCode { kSolved = 0, kRejected = 1, kUsage = 2 };

struct CliResult {
    int exitCode = kUsage;
    std::string out;  // stdout: the JSON object, the CSV table or the help text
    std::string err;  // stderr: usage errors and, when the checks reject the plate, their messages
};

// arguments[0] is the program name, as in QCoreApplication::arguments().
CliResult RunCli(const QStringList& arguments);

}  // namespace orbex::cli
