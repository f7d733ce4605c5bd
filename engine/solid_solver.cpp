#include "engine/solid_solver.h"
