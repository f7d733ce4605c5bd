#pragma once
// A solid plate under the eccentric pressure, solved as the input window's Calculate does it.

#include <optional>
#include <string>
#include <vector>

#include "engine/exact/eccentric_mesh.h"
#include "engine/classical/plate_state.h"
#include "model/input_model.h"
#include "model/unit_switch.h"

namespace orbex {

struct EccentricTexts {
    std::string a = "10", t = "0.5", ro = "1", q = "10", p = "5";
};

// Returns false when Calculate would not open the display window. The texts are read in units, E as the
// window starts there.
// With further loads beside the eccentric one, the mesh Calculate hands the window (nothing when it would
// open none).
inline std::optional<MeshResults> SolveEccentricWith(PlateState& s, EdgeCode outerEdge,
                                                     std::vector<LoadTexts> furtherLoads, const EccentricTexts& in = {},
                                                     UnitSystem units = UnitSystem::InchPound) {
    s = PlateState{};
    s.PlateType = SOLID;
    s.InnerEdge = FREE;
    s.OuterEdge = outerEdge;
    s.LoadType = ECCENTRIC;
    InputTexts texts = StartTexts(units);
    texts.txtOD = in.a;
    texts.txtThick = in.t;
    texts.txtro = in.ro;
    texts.txtLoad = in.q;
    texts.txtpVal = in.p;
    texts.furtherLoads = std::move(furtherLoads);
    MessageLog log;
    CalcResult result = Calculate(s, texts, log, units);
    if (result.outcome != CalcOutcome::OpenDisplay) return std::nullopt;
    return std::move(result.mesh);
}

inline bool SolveEccentric(PlateState& s, EdgeCode outerEdge, const EccentricTexts& in = {},
                           UnitSystem units = UnitSystem::InchPound) {
    s = PlateState{};
    s.PlateType = SOLID;
    s.InnerEdge = FREE;
    s.OuterEdge = outerEdge;
    s.LoadType = ECCENTRIC;
    InputTexts texts = StartTexts(units);
    texts.txtOD = in.a;
    texts.txtThick = in.t;
    texts.txtro = in.ro;
    texts.txtLoad = in.q;
    texts.txtpVal = in.p;
    MessageLog log;
    return Calculate(s, texts, log, units).outcome == CalcOutcome::OpenDisplay;
}

}  // namespace orbex
