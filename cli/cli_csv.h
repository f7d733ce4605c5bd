#pragma once
// orbex-cli's tables as CSV, written by the program's one CSV writer (io/result_table.h).

#include <string>

#include "cli/cli_solve.h"
#include "io/materials.h"
#include "model/units.h"

namespace orbex::cli {

// The sample table (or the mesh's) with the stresses in its last columns; empty when the plate was rejected.
std::string CsvOutput(const Solution& solution);
// --list-materials --csv: id, name, E, nu, strength, density, alpha (empty where the material gives none), in units.
std::string MaterialsCsv(const MaterialTable& table, UnitSystem units);

}  // namespace orbex::cli
