#include "engine/annular_solver.h"
