// The reference a windowed tool is held to: a plain Qt Widgets window with seven line edits
// that, when given a port, reads the live registers once a second and shows them. It does the
// least a correct program can: the reply wakes it through a socket notifier (no receive
// polling), it paints only what changed, and it has no other timers.
//
// Usage: dz-bench-minimal-window [PORT BAUD START COUNT]   (no arguments: the window alone)
// With DZ_MINIMAL_TITLE_CLOCK=1 in its environment it also shows the time of day in its title,
// set once a second in the plainest way, as the tool's title does: the reference for what a
// running clock in a title costs by itself.
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <QApplication>
#include <QFormLayout>
#include <QLineEdit>
#include <QSocketNotifier>
#include <QTime>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "modbus/crc16.h"
#include "modbus/frames.h"

namespace {

speed_t speedOf(long baud) {
    switch (baud) {
        case 9600: return B9600;
        case 19200: return B19200;
        case 38400: return B38400;
        case 57600: return B57600;
        case 115200: return B115200;
        default: return 0;
    }
}

int openRaw(const char* path, long baud) {
    const int fd = ::open(path, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    termios t{};
    ::tcgetattr(fd, &t);
    ::cfmakeraw(&t);
    t.c_cflag |= CLOCAL | CREAD;
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    ::cfsetispeed(&t, speedOf(baud));
    ::cfsetospeed(&t, speedOf(baud));
    ::tcsetattr(fd, TCSANOW, &t);
    return fd;
}

// One function-3 read at a time: sent on the timer, judged when the reply is complete.
class Poller {
  public:
    Poller(int fd, uint16_t start, uint8_t count, std::array<QLineEdit*, 7>& edits)
        : m_fd(fd), m_count(count), m_edits(edits), m_notifier(fd, QSocketNotifier::Read) {
        m_request.buildReadHolding(1, start, count);
        QObject::connect(&m_notifier, &QSocketNotifier::activated, [this] { onReadable(); });
        QObject::connect(&m_timer, &QTimer::timeout, [this] { send(); });
        m_timer.start(1000);
        send();
    }

  private:
    void send() {
        ::tcflush(m_fd, TCIFLUSH);
        m_reply.clear();
        const auto frame = m_request.frame();
        [[maybe_unused]] const ssize_t n = ::write(m_fd, frame.data(), frame.size());
    }

    void onReadable() {
        uint8_t buf[256];
        const ssize_t n = ::read(m_fd, buf, sizeof buf);
        if (n <= 0) {
            // The other end has gone: stop listening rather than spin on a hung-up line.
            if (n < 0 && errno != EAGAIN) m_notifier.setEnabled(false);
            return;
        }
        m_reply.insert(m_reply.end(), buf, buf + n);
        if (m_reply.size() < m_request.ExpectedReplyLength) return;
        if (dz::modbus::FrameCrcOk(m_reply.data(), m_request.ExpectedReplyLength)) {
            for (int i = 0; i < m_count && i < 7; ++i) {
                const unsigned value = (m_reply[3 + 2 * i] << 8) | m_reply[4 + 2 * i];
                m_edits[i]->setText(QString::number(value));
            }
        }
        m_reply.clear();
    }

    int m_fd;
    uint8_t m_count;
    std::array<QLineEdit*, 7>& m_edits;
    QSocketNotifier m_notifier;
    QTimer m_timer;
    dz::modbus::RequestBuilder m_request;
    std::vector<uint8_t> m_reply;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("bench minimal window");
    auto* form = new QFormLayout(&window);
    std::array<QLineEdit*, 7> edits{};
    for (int i = 0; i < 7; ++i) {
        edits[i] = new QLineEdit(&window);
        edits[i]->setReadOnly(true);
        form->addRow(QString("Reading %1").arg(i), edits[i]);
    }
    window.show();

    QTimer clock;
    if (qEnvironmentVariableIntValue("DZ_MINIMAL_TITLE_CLOCK") == 1) {
        QObject::connect(&clock, &QTimer::timeout, [&window] {
            window.setWindowTitle("bench minimal window - " + QTime::currentTime().toString("hh:mm:ss"));
        });
        clock.start(1000);
    }

    std::unique_ptr<Poller> poller;
    if (argc == 5) {
        const int fd = openRaw(argv[1], std::atol(argv[2]));
        if (fd < 0) {
            std::perror(argv[1]);
            return 1;
        }
        poller = std::make_unique<Poller>(fd, static_cast<uint16_t>(std::strtol(argv[3], nullptr, 0)),
                                          static_cast<uint8_t>(std::atoi(argv[4])), edits);
    }
    return app.exec();
}
