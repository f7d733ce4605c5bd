#pragma once
// The one set of plate values that the input window, the solvers and the result windows share.
// Stored values are single precision; the formulas that produce them run in double.

#include <array>
#include <cstdint>

namespace orbex {

// PlateType
inline constexpr std::int16_t ANNULAR = -2;
inline constexpr std::int16_t SOLID = -1;
// InnerEdge / OuterEdge, also the indices of CaseLetter
inline constexpr std::int16_t SIMPLE = 1;
inline constexpr std::int16_t FIXED = 2;
inline constexpr std::int16_t GUIDED = 3;
inline constexpr std::int16_t FREE = 4;
// LoadType
inline constexpr std::int16_t LINELOAD = 1;
inline constexpr std::int16_t UNIFORM = 2;
inline constexpr std::int16_t LINEAR = 3;
inline constexpr std::int16_t PARABOLIC = 4;
inline constexpr std::int16_t LINEMOMENT = 5;
inline constexpr std::int16_t SLOPE = 6;
inline constexpr std::int16_t DEFORMATION = 7;
inline constexpr std::int16_t CENTRAL = 8;
inline constexpr std::int16_t ECCENTRIC = 9;

// The single-precision value every formula uses for pi.
inline constexpr float PI = 3.1415927f;

struct PlateState {
    // Plate description, in, psi
    float a = 0, b = 0, t = 0, E = 0, nu = 0, ro = 0, p = 0;
    // Load values: line load lb/in, pressure psi, line moment in-lb/in, slope rad, deformation in
    float w = 0, q = 0, Mo = 0, thetao = 0, yo = 0;
    // Equivalent radius of a small loaded circle (central and eccentric pressure), in
    float rpo = 0;
    // Inner-edge values of an annular plate; for a solid plate yb and Mrb hold the centre values
    float yb = 0, thetab = 0, Mrb = 0, Qb = 0;
    // Radius at which F, G and StepFn are evaluated; callers set it first
    float r = 0;
    // Eccentric-load view: largest signed deflection and the vertical magnification of the 3-D view
    float DeflMax = 0, ViewScale = 0;

    std::int16_t PlateType = 0, InnerEdge = 0, OuterEdge = 0, LoadType = 0;

    // [InnerEdge][OuterEdge], indices 1..4; '\0' where the pair has no case
    std::array<std::array<char, 5>, 5> CaseLetter{};
};

void FillCaseTable(PlateState& s);

// CaseLetter at (InnerEdge, OuterEdge); '\0' when either code is outside 1..4 or the pair has no case.
char CurrentCase(const PlateState& s);

}  // namespace orbex
