#pragma once
// One plate as the options, a plate file or a batch line describe it, before it is solved: the request, the
// pieces of it that options and batch lines share (--add-load, the design, large deflection and the modes) and
// the faults that keep it from being solved.

#include <QJsonObject>
#include <QString>

#include <optional>
#include <string>
#include <vector>

#include "cli/sweep.h"
#include "engine/classical/plate_state.h"
#include "model/design_keys.h"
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

// Whether the support box (a spring's, the foundation's) is on: it holds a text, or a sweep gives it one.
bool SupportOn(const Request& request, std::string InputTexts::*box);

// Why the request cannot be solved as it stands (a selection the input window does not offer, a read-out or
// a check the load does not have): a usage error on the command line, a bad line in a batch, whose plate is
// known only once its line is read.
std::optional<QString> RequestFault(const Request& request);

// The words of a selection's list as the messages give them ("annular|solid"), and as the help does, which
// wraps lines only at blanks ("annular, solid"), so that no word is cut in two there or in the man page.
QString Words(const std::string& list);
QString HelpWords(const std::string& list);
QString CombinableWords();                // the loads --add-load takes: every kind
QString LengthInWords(UnitSystem units);  // how the usage messages name the length unit
// What a design key's option needs, for its usage message: "a stress > 0 in psi".
QString Needs(const DesignKeyOption& option, UnitSystem units);

// A usage error (exit code 2), with the hint at --help.
CliResult Usage(const QString& text);
// A plate file that cannot be read, or a --save that cannot be written: the message names the file.
CliResult FileFailed(int exitCode, const QString& message);

}  // namespace orbex::cli
