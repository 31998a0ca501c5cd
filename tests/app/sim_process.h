#pragma once

// The simulator as a child process: started with its own announcement directory, so that
// parallel tests never see each other's ports, and stopped with the test.
#include <QDir>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdlib>
#include <string>

#include "tests/support/device_pace.h"

namespace dz::test {

class SimProcess {
  public:
    explicit SimProcess(const QStringList& args) {
        const char* bin = std::getenv("DAZADERI_BIN");
        const QString program =
            bin && *bin ? QString(bin) + "/dazaderi-sim" : QString(DAZADERI_SIM_PROGRAM);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", m_runtime.path());
        QFile::setPermissions(m_runtime.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start(program, args);
        if (!m_process.waitForStarted(5000)) return;
        letTheDeviceKeepItsPace(static_cast<pid_t>(m_process.processId()));
        while (!m_process.canReadLine() && m_process.waitForReadyRead(5000)) {
        }
        m_ptyPath = QString::fromLocal8Bit(m_process.readLine()).trimmed().toStdString();
    }
    ~SimProcess() {
        if (m_process.state() == QProcess::NotRunning) return;
        m_process.terminate();
        if (!m_process.waitForFinished(3000)) m_process.kill();
        m_process.waitForFinished(1000);
    }
    SimProcess(const SimProcess&) = delete;
    SimProcess& operator=(const SimProcess&) = delete;

    bool running() const { return m_process.state() == QProcess::Running; }
    // The device end of the pty, as the simulator printed it.
    const std::string& ptyPath() const { return m_ptyPath; }
    // Where the simulator announced its port.
    QString portsDirectory() const { return m_runtime.path() + "/dazaderi/ports"; }
    QString runtimeDirectory() const { return m_runtime.path(); }
    // A command on the simulator's standard input, e.g. "fault silent=30".
    void command(const QString& line) {
        m_process.write((line + "\n").toLocal8Bit());
        m_process.waitForBytesWritten(1000);
    }

  private:
    QTemporaryDir m_runtime;
    QProcess m_process;
    std::string m_ptyPath;
};

}  // namespace dz::test
