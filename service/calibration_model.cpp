#include "service/calibration_model.h"
