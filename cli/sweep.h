#pragma once
// --sweep NAME=FROM:TO:N and NAME=log:FROM:TO:N: one box varied over a range, a grid when repeated, each
// plate solved as the single call solves it and printed as one row of a CSV table of its summary.

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/input_model.h"

namespace orbex::cli {

struct Request;
struct Done;
struct ManyOutput;

struct SweepAxis {
    // The box's option name: a, b, t, E, nu, ro, value, p or alpha, a support's key (k_inner, k_outer,
    // foundation); or a further load's box, load2.value, load2.ro, load2.dT, load2.p (load 2 is the first of
    // --add-load)
    std::string name;
    std::string InputTexts::*box = nullptr;  // a box of the plate, or
    int load = 0;                            // the number of the further load (2 or more) and its box
    std::string LoadTexts::*loadBox = nullptr;
    // The box's text in texts.
    std::string& In(InputTexts& texts) const { return load ? texts.furtherLoads[load - 2].*loadBox : texts.*box; }
    double from = 0, to = 0;
    std::uint64_t count = 1;
    bool log = false;  // equal ratios between neighbours instead of equal steps
    // Value i of 0 .. count - 1; the first is exactly from, the last exactly to.
    double Value(std::uint64_t i) const;
};

// The axis, or the usage error that says what is wrong with sweep (the text after --sweep).
struct ParsedSweep {
    std::optional<SweepAxis> axis;
    QString error;
};
ParsedSweep ParseSweep(const QString& sweep);
// Whether the further loads the sweeps of request name are there, each as the kind its box is for; the usage
// error otherwise.
std::optional<QString> SweepFault(const Request& request);

// The table's first line: the swept names, accepted, message, then the summary's extremes of the load type,
// then svm_peak and, with a strength, the design check's columns. svm_peak is the largest von Mises stress of
// the solution the design check uses: the exact thin-plate solution for the central and the eccentric
// pressure, the classical one for every other load. With large deflection y_peak_large and svm_peak_large
// follow, the nonlinear solution's, which a design check then uses when it converged; with --modes hz_1; with a
// spring on an edge (given or swept) fixity_inner, fixity_outer.
std::string SweepHeader(const Request& request);
// The row of the plate of request with the boxes of its sweeps set to texts, in the order of the sweeps.
Done SweepRow(const Request& request, const std::vector<std::string>& texts);

// Prints the table; the exit code: solved when every plate was.
int RunSweep(const Request& request, const ManyOutput& output);

}  // namespace orbex::cli
