#include "service/about_model.h"
