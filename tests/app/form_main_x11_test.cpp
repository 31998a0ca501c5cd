// The main window on a real X server (an Xvfb of the test's own): everything the toolkit
// writes for a new title reaches the server before the program goes back to sleep, so the
// server's notifications about it come back together rather than one event-loop turn apart.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QTest>
#include <chrono>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "gui_fixture.h"

namespace {

// An X server for this process alone; it picks a free display and tells it through a pipe.
class Xvfb {
  public:
    Xvfb() {
        int fds[2];
        if (pipe(fds) != 0) return;
        m_pid = fork();
        if (m_pid == 0) {
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0",
                   "640x480x24", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        std::string number;
        char c;
        while (m_pid > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (!number.empty()) m_display = ":" + number;
    }
    ~Xvfb() {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }
    const std::string& display() const { return m_display; }

  private:
    pid_t m_pid = -1;
    std::string m_display;
};

// What another client of the server sees of a window's property, read over a connection of
// its own (the program's event loop is not involved).
class Observer {
  public:
    explicit Observer(const std::string& display) : m_c(xcb_connect(display.c_str(), nullptr)) {}
    ~Observer() { xcb_disconnect(m_c); }
    bool ok() const { return xcb_connection_has_error(m_c) == 0; }

    xcb_atom_t atom(const char* name) {
        auto* r = xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, std::strlen(name), name), nullptr);
        const xcb_atom_t a = r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
        free(r);
        return a;
    }
    std::string property(xcb_window_t w, xcb_atom_t name) {
        auto* r = xcb_get_property_reply(
            m_c, xcb_get_property(m_c, 0, w, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 256), nullptr);
        std::string value;
        if (r) value.assign(static_cast<const char*>(xcb_get_property_value(r)),
                            xcb_get_property_value_length(r));
        free(r);
        return value;
    }
    // Waits up to two seconds for the property to read `expected`; returns what it read last.
    std::string awaitProperty(xcb_window_t w, xcb_atom_t name, const std::string& expected) {
        std::string value;
        for (int i = 0; i < 200; ++i) {
            value = property(w, name);
            if (value == expected) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return value;
    }

  private:
    xcb_connection_t* m_c;
};

class MainWindowOnX : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        server = std::make_unique<Xvfb>();
        ASSERT_FALSE(server->display().empty())
            << "Xvfb did not start (scripts/test installs the xvfb package)";
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("DISPLAY", server->display().c_str());
        dz::test::testApplication();
    }

    // The program's main window with a clock the test sets.
    std::unique_ptr<dz::app::FormMain> open() {
        dz::app::FormMainWorld world;
        world.listPorts = [] { return std::vector<dz::device::PortEntry>{}; };
        world.version = dz::device::programVersionInfo("/usr/bin/dazaderi");
        world.clock = [this] { return time; };
        world.isSimulator = [](const dz::device::PortEntry&) { return false; };
        return std::move(dz::app::createWindows(std::move(world)).main);
    }

    static inline std::unique_ptr<Xvfb> server;
    std::string time = "10:00:00";
};

TEST_F(MainWindowOnX, BothTitlePropertiesOfAClockTickReachTheServerWithoutAnotherEventLoopTurn) {
    auto window = open();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QCoreApplication::processEvents();

    Observer observer(server->display());
    ASSERT_TRUE(observer.ok());
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t netWmName = observer.atom("_NET_WM_NAME");
    const std::string before = window->windowTitle().toStdString();
    ASSERT_EQ(observer.awaitProperty(id, XCB_ATOM_WM_NAME, before), before);

    // From here on the program's event loop does not run: only what the clock tick itself
    // sends can reach the server.
    time = "10:00:01";
    window->model().Timer1sTimer();
    const std::string after = window->windowTitle().toStdString();
    ASSERT_NE(after, before);
    EXPECT_EQ(observer.awaitProperty(id, netWmName, after), after);
    EXPECT_EQ(observer.awaitProperty(id, XCB_ATOM_WM_NAME, after), after);
    window->close();
}

}  // namespace
