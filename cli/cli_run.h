#pragma once
// orbex-cli: one Calculate of the input window, from option texts to JSON or CSV, without any window.
// Four steps, each callable alone: parse the arguments into a request (here), solve it (cli/cli_solve.h), print
// it as JSON (cli/cli_record.h) or CSV (cli/cli_csv.h). --batch and --sweep (cli/many_plates.h) run the same
// steps for every plate they describe.

#include <QCoreApplication>
#include <QJsonObject>
#include <QStringList>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli_csv.h"
#include "cli/cli_record.h"
#include "cli/cli_request.h"
#include "cli/cli_solve.h"
#include "io/materials.h"

namespace orbex::cli {

// A request, or what to print at once instead (the help text, a usage error).
struct Parsed {
    std::optional<Request> request;
    CliResult immediate;
};
// arguments[0] is the program name, as in QCoreApplication::arguments(). The user's materials file adds to
// the built-in materials (none when the path is empty).
Parsed ParseArguments(const QStringList& arguments, const QString& materialsFile = UserMaterialsPath());

// The report of a solved plate as the result window's Export PDF... writes it; nullopt when written,
// otherwise the message. Needs a QGuiApplication (the offscreen platform does). The material's name comes
// from the materials table with the user's file at materialsFile.
std::optional<QString> WriteReport(const Solution& solution, const QString& path, const QString& plateFile,
                                   const QString& materialsFile);
// Whether this orbex-cli can write the report (it needs the windows' drawing code, linked into
// orbex-cli-report, which orbex-cli hands a --report run to).
bool ReportAvailable();
// A run that another program does whole: orbex-cli hands a --report run to orbex-cli-report and returns its
// exit status, its output passed through; nothing for every other run, and in every other build.
std::optional<int> HandOver(const Parsed& parsed);
// The application the run needs: for --report one that draws, on the offscreen platform (no display is
// needed); otherwise Qt Core's.
std::unique_ptr<QCoreApplication> MakeApplication(int& argc, char** argv);

// The whole program: parse, solve, print. A batch or a sweep is collected into out here; the program
// itself streams it (RunMany). The user's materials file as ParseArguments takes it.
CliResult RunCli(const QStringList& arguments, const QString& materialsFile = UserMaterialsPath());
CliResult RunCli(const Parsed& parsed);

// Writes all of text and flushes it; false (errno set) when the stream took less. A script must never
// take a lost or cut output for a solved plate.
bool WriteAll(std::FILE* stream, const std::string& text);

// Where the result goes; a null stream stands for one that was closed when the program started.
struct Streams {
    std::FILE* out = nullptr;
    std::FILE* err = nullptr;
};
// Prints the result and returns the exit status: the result's own, or kUnwritable (with the reason on
// err, if err can still take it) when either stream could not take all of its text.
int WriteResult(const CliResult& result, Streams streams);

}  // namespace orbex::cli
