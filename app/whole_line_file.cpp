#include "app/whole_line_file.h"

#include <cerrno>
#include <cstring>

namespace dz::app {

bool WholeLineFile::open(const QString& path, QString* error) {
    close();
    m_file.setFileName(path);
    // Unbuffered: a flush is one write of the operating system, whose outcome is known here.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        if (error) *error = m_file.errorString();
        return false;
    }
    m_committed = 0;
    m_error.clear();
    return true;
}

void WholeLineFile::close() {
    m_pending.clear();
    if (m_file.isOpen()) m_file.close();
}

WholeLineFile::int_type WholeLineFile::overflow(int_type ch) {
    if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
    m_pending.push_back(traits_type::to_char_type(ch));
    return ch;
}

std::streamsize WholeLineFile::xsputn(const char* s, std::streamsize n) {
    m_pending.append(s, static_cast<size_t>(n));
    return n;
}

int WholeLineFile::sync() {
    if (m_pending.empty()) return 0;
    if (!m_error.isEmpty() || !m_file.isOpen()) return -1;
    errno = 0;
    const qint64 written = m_file.write(m_pending.data(), qint64(m_pending.size()));
    // Qt reports a write cut short by the disk as the bytes it got in, without an error.
    const int cause = errno;
    if (written == qint64(m_pending.size())) {
        m_committed += written;
        m_pending.clear();
        return 0;
    }
    m_error = cause != 0 ? QString::fromLocal8Bit(std::strerror(cause)) : m_file.errorString();
    if (m_error.isEmpty()) m_error = QStringLiteral("the disk is full");
    m_pending.clear();
    // What got in of this flush goes again: the file ends with the last whole line.
    if (written > 0) m_file.resize(m_committed);
    errno = cause;
    return -1;
}

}  // namespace dz::app
