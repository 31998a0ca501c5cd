#pragma once

// For tests that run the core against the simulator on Qt's event loop: waiting while the
// loop fires the core's timers, and the link counters as text for failure messages.
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <functional>
#include <string>

#include "modbus/transaction_engine.h"

namespace dz::test {

// Runs the event loop until `done` holds or `limitMs` have passed; true when `done` held.
inline bool runEventLoopUntil(const std::function<bool()>& done, int limitMs) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > limitMs) return false;
        QEventLoop loop;
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

inline std::string linkCounters(const modbus::TransactionEngine& e) {
    return "tx " + std::to_string(e.TxCount) + " crc " + std::to_string(e.ErrorCount) +
           " timeouts " + std::to_string(e.TimeoutCount) + " naks " + std::to_string(e.NakCount);
}

}  // namespace dz::test
