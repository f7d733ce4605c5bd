/*
 * Keeps the option panels and the plate's codes in step as options are chosen. Select marks an
 * option and runs its handler, which writes the code into the shared plate state, enables or
 * disables edge options and may call Select again to move an edge that no longer fits. Without a
 * foundation the handlers keep at least one edge Simple or Fixed; with one they skip those rules.
 * StartUp or Restore makes the first selection, since the constructor makes none.
 */
#include "model/input_selection.h"

#include "engine/classical/load_kinds.h"

namespace orbex {
// Relies on the order of Option: a new option must go inside its own panel's run, which ends at
// IFree or OFree.
OptionGroup GroupOf(Option o) {
    if (o <= Option::IFree) return OptionGroup::Inner;
    if (o <= Option::OFree) return OptionGroup::Outer;
    return OptionGroup::Load;
}

// Indexed by the enum's value, so the order must match Option; a name left out would shift the
// later ones and leave a null pointer at the end.
const char* OptionName(Option o) {
    static const char* const names[kOptionCount] = {
        "optISimple", "optIFixed", "optIGuided",         "optIFree",        "optOSimple",        "optOFixed",
        "optOGuided", "optOFree",  "optLineLoad",        "optConstUniform", "optLinearUniform",  "optParabolicUniform",
        "optMom",     "optSlope",  "optVertDeformation", "optCentralPress", "optEccentricPress",
    };
    return names[static_cast<int>(o)];
}

LoadCaption LoadCaptionFor(LoadCode loadType, UnitSystem units) {
    const std::string unit = UnitLabel(LoadDimension(loadType), units);
    const char* label = KindOf(loadType).label;
    // The slope's theta is the Symbol font's letter, and its unit carries a full stop ("rad." in either system).
    if (loadType == SLOPE) return {label, "Symbol", 10, unit + "."};
    return {label, "MS Sans Serif", 8.25, unit};
}

InputSelection::InputSelection(PlateState& plate) : plate_(plate) {
    SetVisible(Option::CentralPress, false);
    SetVisible(Option::EccentricPress, false);
}

void InputSelection::StartUp() {
    ChooseAnnular();  // LoadType is still 0 here, so no load option is selected by it
    // The load goes first: while LoadType is DEFORMATION, the outer Simple handler would not
    // enable inner Guided and Free again.
    Select(Option::LineLoad);
    Select(Option::OSimple);
    Select(Option::IFree);
}

namespace {

Option InnerOption(EdgeCode edge) {
    switch (edge) {
        case SIMPLE: return Option::ISimple;
        case FIXED: return Option::IFixed;
        case GUIDED: return Option::IGuided;
        case FREE: break;
    }
    return Option::IFree;
}

Option OuterOption(EdgeCode edge) {
    switch (edge) {
        case SIMPLE: return Option::OSimple;
        case FIXED: return Option::OFixed;
        case GUIDED: return Option::OGuided;
        case FREE: break;
    }
    return Option::OFree;
}

// THERMAL would come out as EccentricPress here, so SelectLoad handles it before calling.
Option LoadOption(LoadCode load) {
    switch (load) {
        case LINELOAD: return Option::LineLoad;
        case UNIFORM: return Option::ConstUniform;
        case LINEAR: return Option::LinearUniform;
        case PARABOLIC: return Option::ParabolicUniform;
        case LINEMOMENT: return Option::Mom;
        case SLOPE: return Option::Slope;
        case DEFORMATION: return Option::VertDeformation;
        case CENTRAL: return Option::CentralPress;
        case ECCENTRIC:
        case THERMAL: break;  // the temperature difference has no option button
    }
    return Option::EccentricPress;
}

}  // namespace

// Select does not test whether an option is enabled, so an unreachable pair is silently changed:
// inner Free with outer Free, without a foundation, ends as inner Simple with outer Free.
void InputSelection::Restore(PlateCode plate, EdgeCode inner, EdgeCode outer, LoadCode load) {
    StartUp();
    if (plate == SOLID) ChooseSolid();
    SelectLoad(load);
    Select(InnerOption(inner));
    Select(OuterOption(outer));
}

void InputSelection::SelectLoad(LoadCode load) {
    if (load != THERMAL) {
        Select(LoadOption(load));
        return;
    }
    // Borrows the line load's handler to clear the panel and set the edge options, then removes
    // the mark and replaces the load code; the second redraw is needed because the first saw
    // LINELOAD.
    Select(Option::LineLoad);
    At(Option::LineLoad).selected = false;
    SetLoad(THERMAL);
    Redraw();
}

void InputSelection::Select(Option o) {
    const OptionGroup group = GroupOf(o);
    for (int i = 0; i < kOptionCount; ++i)
        if (GroupOf(static_cast<Option>(i)) == group) options_[i].selected = false;
    // Marked before the handler runs, as the handler may select in another panel; those nested
    // handlers select nothing further, so the chain ends.
    At(o).selected = true;
    RunHandler(o);
}

void InputSelection::RunHandler(Option o) {
    switch (o) {
        case Option::ISimple: InnerSimpleOrFixed(SIMPLE); break;
        case Option::IFixed: InnerSimpleOrFixed(FIXED); break;
        case Option::IGuided: InnerGuidedOrFree(GUIDED); break;
        case Option::IFree: InnerGuidedOrFree(FREE); break;
        case Option::OSimple: OuterSimpleOrFixed(SIMPLE); break;
        case Option::OFixed: OuterSimpleOrFixed(FIXED); break;
        case Option::OGuided: OuterGuidedOrFree(GUIDED); break;
        case Option::OFree: OuterGuidedOrFree(FREE); break;
        case Option::LineLoad: PressureOrLineLoad(LINELOAD); break;
        case Option::ConstUniform: PressureOrLineLoad(UNIFORM); break;
        case Option::LinearUniform: PressureOrLineLoad(LINEAR); break;
        case Option::ParabolicUniform: PressureOrLineLoad(PARABOLIC); break;
        case Option::Mom: MomentOrSlope(LINEMOMENT); break;
        case Option::Slope: MomentOrSlope(SLOPE); break;
        case Option::VertDeformation: Deformation(); break;
        case Option::CentralPress:
            SetLoad(CENTRAL);
            eccentricityVisible_ = false;
            break;
        case Option::EccentricPress:
            SetLoad(ECCENTRIC);
            eccentricityVisible_ = true;
            break;
    }
    Redraw();
}

// A supported inner edge frees the outer one to be Guided or Free, except under the three loads
// that need the outer edge Simple or Fixed.
void InputSelection::InnerSimpleOrFixed(EdgeCode edge) {
    plate_.InnerEdge = edge;
    const LoadCode load = plate_.LoadType;
    if (load != LINEMOMENT && load != SLOPE && load != DEFORMATION) {
        Enable(Option::OGuided, true);
        Enable(Option::OFree, true);
    }
}

void InputSelection::InnerGuidedOrFree(EdgeCode edge) {
    plate_.InnerEdge = edge;
    if (foundation_) return;
    Enable(Option::OGuided, false);
    Enable(Option::OFree, false);
    // From inner Simple and outer Free, choosing inner Free moves the outer edge to Simple.
    if (GuidedOrFree(plate_.OuterEdge)) Select(Option::OSimple);
}

void InputSelection::OuterSimpleOrFixed(EdgeCode edge) {
    plate_.OuterEdge = edge;
    // Only DEFORMATION restricts the inner edge here; a moment or slope accepts it Guided or Free.
    if (plate_.LoadType != DEFORMATION) {
        Enable(Option::IGuided, true);
        Enable(Option::IFree, true);
    }
}

void InputSelection::OuterGuidedOrFree(EdgeCode edge) {
    plate_.OuterEdge = edge;
    if (foundation_) return;
    Enable(Option::IGuided, false);
    Enable(Option::IFree, false);
    if (GuidedOrFree(plate_.InnerEdge)) Select(Option::ISimple);
}

void InputSelection::SetLoad(LoadCode loadType) {
    plate_.LoadType = loadType;
    loadCaption_ = LoadCaptionFor(loadType, units_);
}

void InputSelection::SetFoundation(bool on) {
    if (on == foundation_) return;
    // Set before the replay below, since the handlers skip their edge rules while it is true.
    foundation_ = on;
    Enable(Option::EccentricPress, !on);
    if (on) {
        for (int i = Index(Option::ISimple); i <= Index(Option::OFree); ++i) options_[i].enabled = true;
        Redraw();
        return;
    }
    // Copied first, because StartUp overwrites all four codes in the plate.
    const PlateCode plate = plate_.PlateType;
    const EdgeCode inner = plate_.InnerEdge, outer = plate_.OuterEdge;
    const LoadCode load = plate_.LoadType;
    StartUp();
    if (plate == SOLID) ChooseSolid();
    SelectLoad(load);
    // Inner before outer: for inner Simple and outer Free, selecting ISimple is what enables OFree
    // after StartUp. With both edges Free, OFree stays disabled and the outer edge remains Simple.
    if (At(InnerOption(inner)).enabled) Select(InnerOption(inner));
    if (At(OuterOption(outer)).enabled) Select(OuterOption(outer));
}

void InputSelection::SetUnits(UnitSystem units) {
    units_ = units;
    // Before the first load is chosen there is no caption to convert; the stored units serve the
    // next SetLoad.
    if (IsLoadCode(plate_.LoadType)) loadCaption_ = LoadCaptionFor(plate_.LoadType, units_);
}

// Only enables: each edge's Guided and Free return if the opposite edge is neither, which undoes
// the limits of a moment, slope or deformation.
void InputSelection::PressureOrLineLoad(LoadCode loadType) {
    SetLoad(loadType);
    eccentricityVisible_ = false;
    if (!GuidedOrFree(plate_.InnerEdge)) {
        Enable(Option::OGuided, true);
        Enable(Option::OFree, true);
    }
    if (!GuidedOrFree(plate_.OuterEdge)) {
        Enable(Option::IGuided, true);
        Enable(Option::IFree, true);
    }
}

void InputSelection::MomentOrSlope(LoadCode loadType) {
    SetLoad(loadType);
    eccentricityVisible_ = false;
    if (foundation_) return;
    Enable(Option::OGuided, false);
    Enable(Option::OFree, false);
    // Needs no test of the outer edge, which is Simple or Fixed by the end of this method.
    Enable(Option::IGuided, true);
    Enable(Option::IFree, true);
    eccentricityVisible_ = false;
    if (GuidedOrFree(plate_.OuterEdge)) Select(Option::OSimple);
}

void InputSelection::Deformation() {
    // LoadType must be set before the nested Selects: their handlers read it, and would otherwise
    // enable again the Guided and Free options disabled here.
    SetLoad(DEFORMATION);
    eccentricityVisible_ = false;
    if (foundation_) return;
    Enable(Option::OGuided, false);
    Enable(Option::OFree, false);
    eccentricityVisible_ = false;
    if (GuidedOrFree(plate_.OuterEdge)) Select(Option::OSimple);
    Enable(Option::IGuided, false);
    Enable(Option::IFree, false);
    if (GuidedOrFree(plate_.InnerEdge)) Select(Option::ISimple);
}

void InputSelection::ChooseAnnular() {
    annularChecked_ = true;
    solidChecked_ = false;
    plate_.PlateType = ANNULAR;
    innerInputsVisible_ = true;
    SetVisible(Option::VertDeformation, true);
    SetVisible(Option::CentralPress, false);
    SetVisible(Option::EccentricPress, false);
    // These two loads exist only for a solid plate and their buttons are now hidden, so uniform
    // pressure takes over.
    if (plate_.LoadType == CENTRAL || plate_.LoadType == ECCENTRIC) Select(Option::ConstUniform);
    Redraw();
}

void InputSelection::ChooseSolid() {
    annularChecked_ = false;
    solidChecked_ = true;
    plate_.PlateType = SOLID;
    // A solid plate counts as having a Free inner edge, so without a foundation an outer Guided or
    // Free edge becomes Simple.
    Select(Option::IFree);
    innerInputsVisible_ = false;
    // A solid plate does not offer the deformation load, so the selection moves to the slope
    // before that button is hidden.
    if (plate_.LoadType == DEFORMATION) Select(Option::Slope);
    SetVisible(Option::VertDeformation, false);
    SetVisible(Option::CentralPress, true);
    SetVisible(Option::EccentricPress, true);
    Redraw();
}

}  // namespace orbex
