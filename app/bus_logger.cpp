/*
 * start() opens the file, fixes the log's columns to the given sensors' addresses and writes the
 * header. write() adds one line for each snapshot that ends a cycle, taking sensors in those
 * addresses' order. Every way the log ends goes through end(): a write error, the file vanishing,
 * or stop(). end() drops the log, closes the file and emits `ended`.
 */
#include "app/bus_logger.h"

#include <QFileInfo>

namespace dz::app {

BusLogger::BusLogger(Clock clock, QObject* parent) : QObject(parent), m_clock(std::move(clock)) {}

bool BusLogger::start(const QString& path, std::vector<device::BusLogSensor> sensors,
                      QString* error) {
    // A log already running ends first, emitting `ended` with an empty reason.
    stop();
    if (sensors.empty()) {
        *error = tr("no sensor has been identified yet");
        return false;
    }
    if (!m_file.open(path, error)) return false;
    m_stream.clear();
    m_addresses.clear();
    for (const auto& s : sensors) m_addresses.push_back(s.address);
    m_log = std::make_unique<device::BusLog>(m_stream, std::move(sensors), m_clock);
    m_path = path;
    if (!m_log->writeHeader()) {
        *error = QString::fromStdString(m_log->error());
        m_log.reset();
        m_file.close();
        return false;
    }
    return true;
}

void BusLogger::stop() {
    if (m_log) end({});
}

void BusLogger::write(const BusSnapshot& snapshot) {
    if (!m_log || !snapshot.cycleEnded) return;
    std::vector<const device::RegisterValues*> values;
    for (int address : m_addresses) {
        const SensorSnapshot* s = snapshot.find(address);
        // A sensor missing from the snapshot, or without values this cycle, is passed as null so
        // each position still matches the header's column.
        values.push_back(s && !s->values.empty() ? &s->values : nullptr);
    }
    if (!m_log->writeLine(values)) return end(QString::fromStdString(m_log->error()));
    // The stream takes lines into a file whose folder is gone without complaint.
    if (!QFileInfo::exists(m_path)) end(tr("the file or its folder was removed"));
}

void BusLogger::end(const QString& why) {
    m_log.reset();
    m_file.close();
    emit ended(why);
}

}  // namespace dz::app
