#pragma once
// Which two of a shooting state's components (deflection, slope, radial moment, shear, in that order) an edge
// condition holds at zero, and which two it leaves to be found: the one reading of the edge conditions the
// numerical checks share.

#include <array>

#include "engine/classical/plate_state.h"

namespace orbex {

enum ShootingComponent { kStateY, kStateTheta, kStateMoment, kStateShear };

constexpr std::array<int, 2> HeldAt(EdgeCode edge) {
    switch (edge) {
        case SIMPLE: return {kStateY, kStateMoment};
        case FIXED: return {kStateY, kStateTheta};
        case GUIDED: return {kStateTheta, kStateShear};
        case FREE: return {kStateMoment, kStateShear};
    }
    return {kStateMoment, kStateShear};
}

constexpr std::array<int, 2> FreeAt(EdgeCode edge) {
    switch (edge) {
        case SIMPLE: return {kStateTheta, kStateShear};
        case FIXED: return {kStateMoment, kStateShear};
        case GUIDED: return {kStateY, kStateMoment};
        case FREE: return {kStateY, kStateTheta};
    }
    return {kStateY, kStateTheta};
}

}  // namespace orbex
