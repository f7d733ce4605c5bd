#pragma once
// orbex-cli: one Calculate of the input window, from option texts to JSON or CSV, without any window.
// Four steps, each callable alone: parse the arguments into a request, solve it, print it as JSON or CSV.

#include <QJsonObject>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

#include "engine/distributions.h"
#include "engine/independent_check.h"
#include "engine/exact_eccentric.h"
#include "engine/messages.h"
#include "engine/plate_state.h"
#include "model/input_model.h"
#include "model/units.h"

namespace orbex::cli {

enum ExitCode { kSolved = 0, kRejected = 1, kUsage = 2, kUnwritable = 3 };

struct CliResult {
    int exitCode = kUsage;
    std::string out;  // stdout: the JSON object, the CSV table or the help text
    std::string err;  // stderr: usage errors, a file that cannot be read or written and, when the checks
                      // reject the plate, their messages
};

// A point of the plate in its length unit, centre at (0, 0), X towards the load.
struct PlatePoint {
    double X = 0, Y = 0;
};

// One plate as the options (over a plate file, when one is given) describe it.
struct Request {
    PlateState selection;                      // the case table, PlateType, the edges and LoadType
    UnitSystem units = UnitSystem::InchPound;  // of the box texts, --at, --xy and everything printed
    InputTexts texts;                          // the boxes as typed (a file's converted to units)
    std::vector<double> radii;                 // --at, in the order given
    std::vector<PlatePoint> points;            // --xy, in the order given
    bool csv = false;
    bool check = false;    // --check: compare with the independent numerical solution
    QString savePath;      // --save: where to write the plate before it is solved
    QJsonObject fileKeys;  // the plate file as read, so that --save keeps the keys it does not know
};

// A request, or what to print at once instead (the help text, a usage error).
struct Parsed {
    std::optional<Request> request;
    CliResult immediate;
};
// arguments[0] is the program name, as in QCoreApplication::arguments().
Parsed ParseArguments(const QStringList& arguments);

// The plate after Calculate, with every message in the order the windows show them.
struct Solution {
    PlateState plate;
    UnitSystem units = UnitSystem::InchPound;
    InputTexts texts;
    MessageLog log;
    CalcResult calc;
    std::vector<ResultPoint> at;            // the read-outs at the requested radii
    std::vector<PlatePoint> points;         // the points of --xy
    std::vector<ExactField> exactAt;        // the exact field there; empty when the exact solution does not apply
    std::optional<IndependentCheck> check;  // when asked for
    bool csv = false;
    bool accepted() const { return calc.outcome != CalcOutcome::Rejected; }
};
// A radius of --at or a point of --xy outside the solved plate is a usage error, a failed --save exit
// code 3: then the result to print instead.
struct Solved {
    std::optional<Solution> solution;
    CliResult immediate;
};
Solved Solve(const Request& request);

std::string JsonOutput(const Solution& solution);
std::string CsvOutput(const Solution& solution);  // empty when the plate was rejected

// The whole program: parse, solve, print.
CliResult RunCli(const QStringList& arguments);

}  // namespace orbex::cli
