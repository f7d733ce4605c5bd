#pragma once
// The blocks of the JSON record, each from the engine's result it prints: numbers, stresses, reactions, the
// design check, the independent check, the radial results, the mesh, large deflection and the modes.

#include <optional>
#include <string>
#include <vector>

#include "cli/cli_solve.h"
#include "cli/json.h"
#include "engine/design/design.h"
#include "engine/classical/distributions.h"
#include "engine/exact/exact_eccentric.h"
#include "engine/check/independent_check.h"
#include "engine/large/von_karman.h"
#include "engine/modes/plate_modes.h"
#include "engine/design/stresses.h"

namespace orbex::cli {

// JSON has no infinity; a value that was read as one (only in a rejected plate) prints as null.
json::Value Number(double v);
// An input the plate stores in single precision, as the shortest decimal that reads back to that float
// (0.6, not 0.6000000238418579): the number typed, wherever the float can tell.
json::Value StoredNumber(float v);

json::Object StressJson(const RadialStresses& s);
json::Object StressJson(const EccentricStresses& s);  // from the exact solution
json::Object ReactionsJson(const Reactions& r, const PlateState& s);
json::Object DesignJson(const DesignAnalysis& d, const DesignSizing& sizing, const std::string& material,
                        const PlateState& s, bool severalLoads);
json::Object CheckJson(const IndependentCheck& check);
// "samples", "at" (unless summary) and "extremes", and the central pressure's "exact" block, into json.
void RadialJson(const RadialResults& results, const std::vector<ResultPoint>& at, bool summary, float thickness,
                json::Object& json);
json::Object MeshJson(const MeshResults& results, bool summary);
json::Array ExactAtJson(const Solution& solution);  // the --xy points
json::Object LargeJson(const LargeDeflectionResult& large, const InPlaneSetting& setting, bool annular, bool summary,
                       std::size_t sampleCount);
json::Array ModesJson(const ModesResult& result);
json::Object VibrationJson(const Solution& solution, const ModesResult& result);

}  // namespace orbex::cli
