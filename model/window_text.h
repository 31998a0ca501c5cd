#pragma once

// The models mark the texts the window shows with DZ_TRANSLATE_NOOP under the context
// "Window"; app/window_texts translates them as it shows them.
#include "numbers/translation_mark.h"
