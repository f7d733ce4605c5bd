#include "engine/eccentric_mesh.h"
