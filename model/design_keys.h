#pragma once
// The design inputs under every name they have outside the program, once: the key of a plate file's "design"
// object and of orbex-cli's design block (snake_case), the options that set it (kebab-case; a batch line takes
// either spelling), the member of DesignInputs it is and the value it takes. Plate files, batch lines, the
// options and the JSON record take their names and their messages from here.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/classical/plate_state.h"
#include "engine/dimension.h"

namespace orbex {

enum class DesignKeyId : std::uint8_t {
    Material,
    Strength,
    Allowable,  // the strength with a safety factor of 1
    SafetyFactor,
    Density,
    DeflectionLimit,
    DeflectionValue,
};

// What a key holds.
enum class DesignValue : std::uint8_t {
    ZeroOrMore,  // a number, 0 or more (0: none)
    Positive,    // a number > 0
    Word,        // one of DeflectionLimitWords()
    Text,        // a material's id
};

// An option that sets the key, and what its usage message says it needs ("a stress > 0 in psi").
struct DesignKeyOption {
    const char* name = nullptr;  // nullptr: none
    DesignValue value = DesignValue::Positive;
    const char* needs = "";
    Dimension unit = Dimension::Ratio;                    // the unit its number is in; Ratio: none
    const char* note = "";                                // after the unit
    std::optional<DeflectionLimit> limit = std::nullopt;  // the limit a deflection option chooses
};

struct DesignKey {
    DesignKeyId id;
    const char* key;
    bool file;                               // under "design" in a plate file
    bool record;                             // in orbex-cli's design block
    DesignValue value;                       // in a plate file
    double DesignInputs::*number = nullptr;  // the member a number sets; the material is PlateFile's, not a figure
    std::array<DesignKeyOption, 2> options{};
};

// In the order a plate file writes them; an option's order is --help's.
inline constexpr std::array kDesignKeys{
    DesignKey{DesignKeyId::Material,
              "material",
              true,
              true,
              DesignValue::Text,
              nullptr,
              {DesignKeyOption{.name = "material", .value = DesignValue::Text}}},
    DesignKey{DesignKeyId::Strength,
              "strength",
              true,
              true,
              DesignValue::ZeroOrMore,
              &DesignInputs::strength,
              {DesignKeyOption{.name = "yield", .needs = "a strength", .unit = Dimension::Pressure}}},
    DesignKey{DesignKeyId::Allowable,
              "allowable",
              false,
              true,
              DesignValue::Positive,
              &DesignInputs::strength,
              {DesignKeyOption{.name = "allowable", .needs = "a stress", .unit = Dimension::Pressure}}},
    DesignKey{DesignKeyId::SafetyFactor,
              "safety_factor",
              true,
              true,
              DesignValue::Positive,
              &DesignInputs::safetyFactor,
              {DesignKeyOption{.name = "safety-factor", .needs = "a number"}}},
    // Its option is among large deflection's and the modes': the weight and the modes use the one density.
    DesignKey{
        DesignKeyId::Density,
        "density",
        true,
        false,
        DesignValue::ZeroOrMore,
        &DesignInputs::density,
        {DesignKeyOption{
            .name = "density", .value = DesignValue::ZeroOrMore, .needs = "a density", .unit = Dimension::Density}}},
    // The record's is the limit as a length.
    DesignKey{DesignKeyId::DeflectionLimit, "deflection_limit", true, true, DesignValue::Word},
    DesignKey{DesignKeyId::DeflectionValue,
              "deflection_value",
              true,
              false,
              DesignValue::ZeroOrMore,
              &DesignInputs::deflectionValue,
              {DesignKeyOption{.name = "deflection-limit",
                               .needs = "a length",
                               .unit = Dimension::Length,
                               .limit = DeflectionLimit::Absolute},
               DesignKeyOption{.name = "deflection-ratio",
                               .needs = "a number N",
                               .note = " (the limit is the diameter / N)",
                               .limit = DeflectionLimit::DiameterRatio}}},
};

inline constexpr const DesignKey& KeyOf(DesignKeyId id) { return kDesignKeys[static_cast<std::size_t>(id)]; }
// The name of the key's first (or other) option.
inline constexpr const char* OptionOf(DesignKeyId id, std::size_t which = 0) { return KeyOf(id).options[which].name; }

// The rule of a number as the messages give it after "must be a number" or "needs a stress": ", 0 or more"
// or " > 0" for a plate file, " of 0 or more" or " > 0" for an option.
std::string FileRule(DesignValue value);
std::string OptionRule(DesignValue value);

}  // namespace orbex
