#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <ostream>

#include "app/whole_line_file.h"
#include "model/readings_log.h"

namespace dz::device {
class FormMainModel;
}

namespace dz::app {

// "File" → "Log readings...": the file, the log listening at the tap while it is kept, and its
// end. A failed write ends the log and says why; the tool goes on polling.
class ReadingsLogger final : public QObject {
    Q_OBJECT
  public:
    explicit ReadingsLogger(device::FormMainModel& model, QObject* parent = nullptr);
    ~ReadingsLogger() override;

    // Starts a log in `path` (replacing the file); false with the reason when it cannot.
    bool start(const QString& path, QString* error);
    // Ends the log: a cycle still waiting for its last read is written, the file closed.
    void stop();
    bool logging() const { return m_log != nullptr; }
    QString path() const { return m_path; }
    uint64_t lines() const { return m_log ? m_log->lines() : m_linesWritten; }

    // The local time with its offset, as the log's lines carry it.
    static device::LocalTimestamp now();

  signals:
    // The log ended: by stop() (`why` empty) or because the file could not be written.
    void ended(const QString& why);

  private:
    void failed(const QString& why);

    device::FormMainModel& m_model;
    WholeLineFile m_file;
    std::ostream m_stream{&m_file};
    std::unique_ptr<device::ReadingsLog> m_log;
    QString m_path;
    uint64_t m_linesWritten = 0;
};

}  // namespace dz::app
