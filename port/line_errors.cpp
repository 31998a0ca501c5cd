/*
 * Finds the machine's serial port behind a CommPort, either directly or inside a NamedPort that is
 * not on the network, and counts each kind of error from its error callback until the tally is
 * destroyed.
 */
#include "port/line_errors.h"

#include "port/named_port.h"
#include "port/zcomm.h"
#include "port/zcomm_codes.h"

namespace dz::serial {

LineErrorTally::LineErrorTally(CommPort& port) {
    if (auto* serial = dynamic_cast<ZComm*>(&port))
        m_serial = serial;
    else if (auto* named = dynamic_cast<NamedPort*>(&port); named && !named->isNetwork())
        m_serial = &named->serialPort();
    if (!m_serial) return;
    // The callback captures this, so the destructor must clear it before the tally goes.
    m_serial->setOnErrorOccurred([this](ZComm&, int flags, const std::string&) {
        if (flags & kCeRxParity) ++m_counts.parity;
        if (flags & kCeFrame) ++m_counts.framing;
        if (flags & (kCeOverrun | kCeRxOver)) ++m_counts.overrun;
        if (flags & kCeBreak) ++m_counts.breaks;
    });
}

LineErrorTally::~LineErrorTally() {
    if (m_serial) m_serial->setOnErrorOccurred({});
}

std::optional<LineErrorCounts> LineErrorTally::counts() const {
    // Counts exist only while the port itself reports line errors; otherwise nothing, not zeros.
    if (!m_serial || !m_serial->ReportsLineErrors()) return std::nullopt;
    return m_counts;
}

}  // namespace dz::serial
