#pragma once
// orbex-cli: one Calculate of the input window, from option texts to JSON or CSV, without any window.
// Four steps, each callable alone: parse the arguments into a request, solve it, print it as JSON or CSV.
// --batch and --sweep (cli/many_plates.h) run the same steps for every plate they describe.

#include <QCoreApplication>
#include <QJsonObject>
#include <QStringList>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/json.h"
#include "cli/sweep.h"
#include "engine/design.h"
#include "engine/distributions.h"
#include "engine/exact_eccentric.h"
#include "engine/independent_check.h"
#include "engine/messages.h"
#include "engine/plate_state.h"
#include "engine/stresses.h"
#include "io/materials.h"
#include "model/input_model.h"
#include "model/units.h"

namespace orbex::cli {

enum ExitCode { kSolved = 0, kRejected = 1, kUsage = 2, kUnwritable = 3 };

struct CliResult {
    int exitCode = kUsage;
    std::string out;  // stdout: the JSON object, the CSV table or the help text
    std::string err;  // stderr: usage errors, a file that cannot be read or written and, when the checks
                      // reject the plate, their messages
    // A usage error or a file that failed, without the program's name: a batch line's error. Initialised here,
    // so that {exitCode, out, err} needs no fourth field.
    std::string reason{};
};

// A point of the plate in its length unit, centre at (0, 0), X towards the load.
struct PlatePoint {
    double X = 0, Y = 0;
};

// One plate as the options (over a plate file, when one is given) describe it.
struct Request {
    PlateState selection;                      // the case table, PlateType, the edges, LoadType, design
    UnitSystem units = UnitSystem::InchPound;  // of the box texts, --at, --xy and everything printed
    bool unitsGiven = false;                   // by --units: a batch line in other units is converted
    // The boxes as typed (a file's converted to units), alpha and the further loads (the file's, then those of
    // --add-load) among them
    InputTexts texts;
    std::vector<double> radii;       // --at, in the order given
    std::vector<PlatePoint> points;  // --xy, in the order given
    bool csv = false;
    bool check = false;                    // --check: compare with the independent numerical solution
    QString savePath;                      // --save: where to write the plate before it is solved
    QJsonObject fileKeys;                  // the plate file as read, so that --save keeps the keys it does not know
    QString plateFile;                     // FILE, as given
    QString reportPath;                    // --report: where to write the report of the solved plate
    bool summary = false;                  // --summary: no samples, read-outs or mesh points
    QString batchPath;                     // --batch: plates one per line, "-" for standard input
    std::vector<SweepAxis> sweeps;         // --sweep, the one varying slowest first
    int jobs = 0;                          // --jobs: plates solved at once by a batch or a sweep; 0 for one per core
    QString materialsFile;                 // the user's own materials, read for a material's id
    bool givenE = false, givenNu = false;  // --E, --nu: they win over a material's
    std::string material;                  // the material's id (--material, or the plate file's)
    bool designGiven = false;           // a strength to check against: --allowable, --yield, --material or the file's
    std::vector<std::string> warnings;  // a materials file that could not be read, before the plate's messages
    // Large deflection is selection.largeDeflection. The inner edge's in-plane condition as --inner-inplane (or a
    // line) gives it, which needs large deflection and an annular plate; the plate file's is in selection.
    std::optional<InnerInPlane> innerInPlane;
    int modes = 0;         // --modes: how many natural frequencies; 0 for none
    double addedMass = 0;  // --added-mass: lb/in^2 (a weight) or kg/m^2, in units
    // The springs and the foundation are the support boxes of texts (--k-inner, --k-outer, --foundation).
    bool shearDeformation = false;  // --shear-deformation: the deflection with transverse shear beside the classical
};

// One load of --add-load, "KIND ro=R value=V" ("thermal dT=D"), the plate's load number (2 for the first
// further load): its texts as typed, or nullopt and *error, which names the load by its number and kind.
// The values are box texts, read and checked by Calculate as the window's are.
std::optional<LoadTexts> ParseAddLoad(const QString& text, int number, QString* error);

// The design options as given (empty where not), or a batch line's keys of the same names.
struct DesignOptions {
    std::optional<QString> allowable, yield, safetyFactor, deflectionLimit, deflectionRatio, material;
    bool E = false, nu = false;  // the E or the nu box given as well: it wins over the material's
    bool asKeys = false;         // the messages name keys ("allowable"), not options (--allowable)
};
// Puts them over request.selection.design: a material's figures (and its E and nu) first, then each
// figure given. Empty when done; otherwise what is wrong, for a usage error.
QString ApplyDesignOptions(Request& request, const DesignOptions& options);

// The options of large deflection and the modes as given (empty where not), or a batch line's keys of the
// same names. --density sets selection.design.density: the weight and the modes use the one density.
struct LargeAndModesOptions {
    std::optional<QString> largeDeflection, innerInPlane, modes, density, addedMass;
    bool asKeys = false;  // the messages name keys ("added_mass"), not options (--added-mass)
};
// Puts them over the request (after the design options, so that --density wins over a material's). Empty when
// done; otherwise what is wrong, for a usage error.
QString ApplyLargeAndModesOptions(Request& request, const LargeAndModesOptions& options);

// A request, or what to print at once instead (the help text, a usage error).
struct Parsed {
    std::optional<Request> request;
    CliResult immediate;
};
// arguments[0] is the program name, as in QCoreApplication::arguments(). The user's materials file adds to
// the built-in materials (none when the path is empty).
Parsed ParseArguments(const QStringList& arguments, const QString& materialsFile = UserMaterialsPath());

// Whether the support box (a spring's, the foundation's) is on: it holds a text, or a sweep gives it one.
bool SupportOn(const Request& request, std::string InputTexts::*box);

// Why the request cannot be solved as it stands (a selection the input window does not offer, a read-out or
// a check the load does not have): a usage error on the command line, a bad line in a batch, whose plate is
// known only once its line is read.
std::optional<QString> RequestFault(const Request& request);

// The plate after Calculate, with every message in the order the windows show them.
struct Solution {
    PlateState plate;
    UnitSystem units = UnitSystem::InchPound;
    InputTexts texts;
    MessageLog log;
    // The analysis: the results, the read-outs at --at (calc.at) and --xy (calc.exactAt, empty when the
    // exact solution does not apply), the design chain (stresses on the lower face, the one away from a
    // positive load; the reactions; the check when a strength was given) and the independent check.
    CalcResult calc;
    std::vector<PlatePoint> points;  // the points of --xy
    bool designGiven = false;        // a strength to check against: the design object is printed
    std::string material;            // the material's id, or empty
    double addedMass = 0;            // as given, for the modes (calc.modes, when asked for)
    double massPerArea = 0;          // the modes were solved with, in the consistent units
    bool csv = false;
    bool summary = false;
    bool accepted() const { return calc.outcome != CalcOutcome::Rejected; }
};
// A radius of --at or a point of --xy outside the solved plate is a usage error, a failed --save exit
// code 3: then the result to print instead.
struct Solved {
    std::optional<Solution> solution;
    CliResult immediate;
};
Solved Solve(const Request& request);

json::Object JsonObject(const Solution& solution);
std::string JsonOutput(const Solution& solution);  // the object, indented
std::string CsvOutput(const Solution& solution);   // empty when the plate was rejected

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
