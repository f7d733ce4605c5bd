#include "engine/plate_functions.h"
