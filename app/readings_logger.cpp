#include "app/readings_logger.h"

#include <QDateTime>
#include <QFileInfo>
#include <QTimer>

#include "model/form_main_model.h"

namespace dz::app {

ReadingsLogger::ReadingsLogger(device::FormMainModel& model, QObject* parent)
    : QObject(parent), m_model(model) {}

ReadingsLogger::~ReadingsLogger() {
    if (m_log) m_model.engine.tap.remove(*m_log);
}

device::LocalTimestamp ReadingsLogger::now() {
    const QDateTime t = QDateTime::currentDateTime();
    device::LocalTimestamp s;
    s.year = t.date().year();
    s.month = t.date().month();
    s.day = t.date().day();
    s.hour = t.time().hour();
    s.minute = t.time().minute();
    s.second = t.time().second();
    s.millisecond = t.time().msec();
    s.utcOffsetMinutes = t.offsetFromUtc() / 60;
    return s;
}

bool ReadingsLogger::start(const QString& path, QString* error) {
    stop();
    if (!m_file.open(path, error)) return false;
    m_stream.clear();
    m_path = path;
    m_linesWritten = 0;
    m_log = std::make_unique<device::ReadingsLog>(m_model, m_stream, &ReadingsLogger::now);
    // The stream takes lines into a file whose directory is gone without complaint: the log
    // looks for its file after every line.
    m_log->fileProblem = [path] {
        return QFileInfo::exists(path) ? std::string()
                                       : std::string("the file or its folder was removed");
    };
    // Called from inside the engine's report: the log ends after the report, not within it.
    m_log->onFailure = [this](const std::string& why) {
        const QString text = QString::fromStdString(why);
        QTimer::singleShot(0, this, [this, text] { failed(text); });
    };
    m_model.engine.tap.add(*m_log);
    return true;
}

void ReadingsLogger::stop() {
    if (!m_log) return;
    m_log->finish();
    m_model.engine.tap.remove(*m_log);
    m_linesWritten = m_log->lines();
    m_log.reset();
    m_file.close();
    emit ended(QString());
}

void ReadingsLogger::failed(const QString& why) {
    if (!m_log) return;
    m_model.engine.tap.remove(*m_log);
    m_linesWritten = m_log->lines();
    m_log.reset();
    m_file.close();
    emit ended(why);
}

}  // namespace dz::app
