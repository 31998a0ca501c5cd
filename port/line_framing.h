#pragma once

#include "port/comm_port.h"

namespace dz::device {

struct LineFraming {
    serial::TParity parity;
    serial::TStopBits stopBits;
};

// The port settings of a framing index (the framing register's value and the framing group's
// item alike): 8N1, 8E1, 8O1, 8N2; "SL comp", no selection and anything else are 8N1.
inline LineFraming lineFramingOf(int index) {
    switch (index) {
        case 1:
            return {serial::TParity::even_parity, serial::TStopBits::stop1};
        case 2:
            return {serial::TParity::odd_parity, serial::TStopBits::stop1};
        case 3:
            return {serial::TParity::no_parity, serial::TStopBits::stop2};
        default:
            return {serial::TParity::no_parity, serial::TStopBits::stop1};
    }
}

}  // namespace dz::device
