#include "engine/distributions.h"
