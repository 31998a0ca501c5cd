/*
 * Maps a Modbus exception code to a translatable name for messages and the traffic monitor.
 */
#include "modbus/exception_names.h"

#include "numbers/translation_mark.h"

namespace dz::modbus {

// Marked for the translators: the traffic monitor shows the names in the window's language.
const char* ExceptionName(uint8_t code) {
    // Codes 1 to 6, 8, 10 and 11 have names; every other value, including 0, 7, 9 and anything
    // from 12 up, falls to "unknown".
    switch (code) {
        case 1:
            return DZ_TRANSLATE_NOOP("Traffic", "illegal function");
        case 2:
            return DZ_TRANSLATE_NOOP("Traffic", "illegal data address");
        case 3:
            return DZ_TRANSLATE_NOOP("Traffic", "illegal data value");
        case 4:
            return DZ_TRANSLATE_NOOP("Traffic", "server device failure");
        case 5:
            return DZ_TRANSLATE_NOOP("Traffic", "acknowledge");
        case 6:
            return DZ_TRANSLATE_NOOP("Traffic", "server device busy");
        case 8:
            return DZ_TRANSLATE_NOOP("Traffic", "memory parity error");
        case 10:
            return DZ_TRANSLATE_NOOP("Traffic", "gateway path unavailable");
        case 11:
            return DZ_TRANSLATE_NOOP("Traffic", "gateway target device failed to respond");
        default:
            return DZ_TRANSLATE_NOOP("Traffic", "unknown");
    }
}

}  // namespace dz::modbus
