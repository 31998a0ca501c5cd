#pragma once

#include <QFile>
#include <QString>
#include <streambuf>
#include <string>

namespace dz::app {

// A file that takes text a whole flush at a time (the readings log flushes after each line):
// what a flush brings is in the file entirely or not at all. A write the disk cannot finish
// (full, or over a size limit) is cut back to the end of the last whole flush, so the file
// never ends in a torn line. Opened through QFile, so any path Qt can name works, also one
// outside the system's code page on Windows.
class WholeLineFile final : public std::streambuf {
  public:
    // Creates or empties the file; false with the reason when it cannot.
    bool open(const QString& path, QString* error);
    void close();
    bool isOpen() const { return m_file.isOpen(); }
    // Why the last flush failed; empty while all is well.
    const QString& error() const { return m_error; }
    // Bytes in the file: every one of them belongs to a whole flush.
    qint64 size() const { return m_committed; }

  protected:
    int_type overflow(int_type ch) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int sync() override;

  private:
    QFile m_file;
    std::string m_pending;
    qint64 m_committed = 0;
    QString m_error;
};

}  // namespace dz::app
