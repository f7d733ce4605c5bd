#pragma once
// The results as tables that leave the program: one row per radial sample or per mesh point, the units
// in the header row; written as CSV for a file or as tab-separated text a spreadsheet pastes into cells.
// Numbers carry every digit the double needs to read back exactly, with a decimal point.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <string>
#include <string_view>
#include <vector>

#include "engine/classical/distributions.h"
#include "engine/exact/eccentric_mesh.h"
#include "engine/exact/exact_eccentric.h"
#include "engine/classical/plate_state.h"
#include "model/units.h"

namespace orbex {

using TextRows = QList<QStringList>;

struct ResultTable {
    QStringList header;
    std::vector<std::vector<double>> rows;
};

// r, y, theta, Mr, Mt and Q of each sample, from b to a, headed with the units of the plate; where exact
// is given (the central pressure's exact solution on the same radii): y_exact, theta_exact, Mr_exact,
// Mt_exact, Q_exact.
ResultTable SampleTable(const SampleSet& samples, UnitSystem units, const SampleSet* exact = nullptr);
// Each mesh point in mesh order: k, Xn, Yn, R, Phi, Defl, Mr, Mt; with the exact values where exact is
// given and available: Defl_exact, Mr_exact, Mt_exact, Mrt_exact.
ResultTable MeshTable(const EccentricMesh& mesh, const ExactMeshResults* exact, UnitSystem units);

// What a result window exports: the columns above in their places, then the stresses on the lower face
// (engine/design/stresses.h), named as in orbex-cli's CSV (which puts its classical stresses before its exact
// columns). Samples: sr, st, svm, tau, and for the central pressure also sr_exact, st_exact, svm_exact,
// tau_exact of its exact solution. Mesh points, where the exact solution is available: sr_exact,
// st_exact, trt_exact, svm_exact.
ResultTable SampleTable(const PlateState& s, const RadialResults& results, UnitSystem units);
ResultTable MeshTable(const PlateState& s, const MeshResults& results, UnitSystem units);

// The shortest text that reads back to exactly v ("0.1", "-0.0040482343174517155", "3e+07").
QString NumberText(double v);
TextRows Rows(const ResultTable& table);  // the header row, then one row per table row

// The one CSV writer of the program, for the windows' exports and orbex-cli's tables alike: a cell holding a
// comma, a quote or a line break (a line feed or a carriage return) is quoted, its quotes doubled.
std::string CsvCell(std::string_view text);
// The cells of one row, each as CsvCell writes it, commas between them and a line feed after.
std::string CsvRow(const std::vector<std::string>& cells);
// Every row as CsvRow writes it, in UTF-8.
QByteArray CsvText(const TextRows& rows);
// Tabs between the cells, a line feed after each row.
QString TabText(const TextRows& rows);

}  // namespace orbex
