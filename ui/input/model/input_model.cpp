#include "ui/input/model/input_model.h"
