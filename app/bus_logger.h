#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <ostream>
#include <vector>

#include "app/bus_snapshot.h"
#include "app/whole_line_file.h"
#include "records/bus_log.h"

namespace dz::app {

// "Log to file...": the bus log in a file, one line per cycle, its columns fixed by the
// sensors identified when it starts. A failed write ends it and says why; polling goes on.
class BusLogger final : public QObject {
    Q_OBJECT
  public:
    using Clock = device::BusLog::Clock;
    explicit BusLogger(Clock clock, QObject* parent = nullptr);

    // Starts a log in `path` (replacing the file) for `sensors`; false with the reason.
    bool start(const QString& path, std::vector<device::BusLogSensor> sensors, QString* error);
    void stop();
    bool logging() const { return m_log != nullptr; }
    QString path() const { return m_path; }
    // A line for a cycle's snapshot; other snapshots write nothing.
    void write(const BusSnapshot& snapshot);

  signals:
    // The log ended: by stop() (`why` empty) or because the file could not be written.
    void ended(const QString& why);

  private:
    void end(const QString& why);

    Clock m_clock;
    WholeLineFile m_file;
    std::ostream m_stream{&m_file};
    std::unique_ptr<device::BusLog> m_log;
    std::vector<int> m_addresses;
    QString m_path;
};

}  // namespace dz::app
