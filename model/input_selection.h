#pragma once
// The option and menu logic of the input window without any toolkit: which option of each panel is
// selected, which options are enabled or shown, the plate-type check marks and the load caption. The
// window mirrors this state into its controls; the handlers are the window's own.

#include <array>
#include <functional>
#include <string>

#include "engine/classical/plate_state.h"
#include "model/units.h"

namespace orbex {

// The option buttons of the input window, by panel: inner edge, outer edge, load type.
enum class Option {
    ISimple,
    IFixed,
    IGuided,
    IFree,
    OSimple,
    OFixed,
    OGuided,
    OFree,
    LineLoad,
    ConstUniform,
    LinearUniform,
    ParabolicUniform,
    Mom,
    Slope,
    VertDeformation,
    CentralPress,
    EccentricPress,
};
inline constexpr int kOptionCount = 17;

enum class OptionGroup { Inner, Outer, Load };
OptionGroup GroupOf(Option o);
const char* OptionName(Option o);  // the control's name, e.g. "optISimple"

struct OptionState {
    bool selected = false;
    bool enabled = true;
    bool visible = true;
};

// lblLoad and lblLoadUnit for the current load type, the unit in the plate's system.
struct LoadCaption {
    std::string caption;  // UTF-8; the slope shows a Greek theta
    std::string fontName = "MS Sans Serif";
    double fontSize = 8.25;
    std::string unit;
    bool operator==(const LoadCaption&) const = default;
};
LoadCaption LoadCaptionFor(LoadCode loadType, UnitSystem units = UnitSystem::InchPound);

class InputSelection {
public:
    // Writes PlateType, InnerEdge, OuterEdge and LoadType of plate; nothing else.
    explicit InputSelection(PlateState& plate);

    // The Annular action, then line load, outer Simple and inner Free. From any state
    // it leaves the start-up state, so New and Restore start with it.
    void StartUp();
    // StartUp, then the clicks that lead to this selection: the plate type, the load, the inner edge,
    // the outer edge. The selection must be reachable (SelectionReachable).
    void Restore(PlateCode plate, EdgeCode inner, EdgeCode outer, LoadCode load);

    // Selects o (clearing the others of its panel) and runs its handler, as a click would; handlers
    // select further options themselves, each running at once, nested.
    void Select(Option o);
    // The option of load (as Select does), or for the temperature difference, which has no option button, no
    // load option at all, the edges as a load that needs none leaves them.
    void SelectLoad(LoadCode load);
    void ChooseAnnular();  // "&Annular"
    void ChooseSolid();    // "&Solid"
    // The load unit follows; nothing else changes.
    void SetUnits(UnitSystem units);
    // A plate on an elastic foundation may have every pair of edges (FoundationAllows) and every load but the
    // off-centre pressure. Taken off, the selection goes through the clicks that lead to it again, under the
    // rules without a foundation: an edge they no longer offer is left as they leave it.
    void SetFoundation(bool on);
    bool foundation() const { return foundation_; }

    const OptionState& option(Option o) const { return options_[Index(o)]; }
    bool annularChecked() const { return annularChecked_; }
    bool solidChecked() const { return solidChecked_; }
    bool innerInputsVisible() const { return innerInputsVisible_; }    // pnlInner, lblID, lblIDUnit, txtID
    bool eccentricityVisible() const { return eccentricityVisible_; }  // lblp, lblpUnits, txtpVal
    const LoadCaption& loadCaption() const { return loadCaption_; }

    // Runs at the end of every handler and menu action: the sketch follows each change.
    std::function<void()> redraw;

private:
    static int Index(Option o) { return static_cast<int>(o); }
    OptionState& At(Option o) { return options_[Index(o)]; }
    void Enable(Option o, bool on) { At(o).enabled = on; }
    void SetVisible(Option o, bool on) { At(o).visible = on; }
    void Redraw() {
        if (redraw) redraw();
    }

    void RunHandler(Option o);
    void InnerSimpleOrFixed(EdgeCode edge);
    void InnerGuidedOrFree(EdgeCode edge);
    void OuterSimpleOrFixed(EdgeCode edge);
    void OuterGuidedOrFree(EdgeCode edge);
    void SetLoad(LoadCode loadType);
    void PressureOrLineLoad(LoadCode loadType);
    void MomentOrSlope(LoadCode loadType);
    void Deformation();

    PlateState& plate_;
    std::array<OptionState, kOptionCount> options_{};
    bool annularChecked_ = false, solidChecked_ = false;
    bool innerInputsVisible_ = true, eccentricityVisible_ = true;
    UnitSystem units_ = UnitSystem::InchPound;
    bool foundation_ = false;
    LoadCaption loadCaption_{"", "MS Sans Serif", 8.25, ""};
};

}  // namespace orbex
