// The tool's core on a network serial server: Debian's ser2net on 127.0.0.1, bridging to the
// sensor simulator's pty, reached through the port the COM box names.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <termios.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QMetaObject>
#include <ctime>
#include <functional>
#include <memory>

#include "app/qt_timer.h"
#include "core_link_wait.h"
#include "model/form_main_model.h"
#include "modbus/transaction_engine.h"
#include "ser2net_process.h"
#include "port/named_port.h"
#include "sim_process.h"

namespace dz::test {
namespace {

int argc = 1;
char arg0[] = "serial_net_ser2net_test";
char* argv[] = {arg0, nullptr};

QCoreApplication& qtApp() {
    static QCoreApplication app{argc, argv};
    return app;
}

const std::vector<std::string> kWindLegacy{"--family", "wind-legacy", "--baud", "19200"};

double processCpuSeconds() {
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The speed the pty's device side runs at now, as the simulator sees it.
speed_t ptySpeed(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    termios t{};
    const bool ok = fd >= 0 && ::tcgetattr(fd, &t) == 0;
    if (fd >= 0) ::close(fd);
    return ok ? ::cfgetospeed(&t) : B0;
}

// The window's core with the COM box's port, its timers on Qt's event loop, the simulator
// behind ser2net.
struct NetLink {
    NetLink(Ser2netProcess::Kind kind, std::vector<std::string> simOptions = kWindLegacy)
        : app(qtApp()), sim(std::move(simOptions)), server(kind, sim.path(), "19200n81") {
        serial::UseToolPortSettings(port.serialPort());
        // Notifications go through the event loop, as a window's would.
        port.setDispatcher([this](std::function<void()> task) {
            QMetaObject::invokeMethod(&app, std::move(task), Qt::QueuedConnection);
        });
        model = std::make_unique<device::FormMainModel>(device::Seams{
            port, rxTimer, pollingTimer, [] { return std::string("12:00:00"); },
            [] { return std::vector<device::PortEntry>{}; },
            device::VersionInfo{"dazaderi", std::string("DAzaderi"), std::string("2.7.0.0")}});
        model->initialise(600);
        countRefreshes();
    }
    ~NetLink() { model->FormClose(); }

    bool ready() const { return !sim.path().empty() && !server.url().empty(); }
    std::string why() const { return sim.error() + server.error(); }
    // Types the server's address into the COM box and presses Connect.
    void connect(const std::string& url) {
        model->c.ComboBoxComPort.setText(url);
        model->c.SpeedButtonConnect.press();
    }
    bool runUntil(const std::function<bool()>& done, int limitMs) {
        return runEventLoopUntil(done, limitMs);
    }
    std::string counters() const { return linkCounters(model->engine); }
    uint32_t failures() const { return model->engine.ErrorCount + model->engine.NakCount; }
    // Waits for `count` more cyclic reads answered: the wind speed field turning yellow as
    // the read leaves and back to the window colour with the reply.
    bool readingsRefreshed(int count, int limitMs) {
        const int from = refreshed;
        return runUntil([&] { return refreshed >= from + count; }, limitMs);
    }
    void countRefreshes() {
        for (size_t i = 0; i < model->c.ReadingSlots.size(); ++i) {
            model->c.ReadingSlots[i]->observe([this, i] {
                if (static_cast<size_t>(model->SlotWindSpeed) != i) return;
                const auto& field = *model->c.ReadingSlots[i];
                if (field.color() == device::Color::Yellow) stale = true;
                if (field.color() == device::Color::Window && stale) {
                    stale = false;
                    ++refreshed;
                }
            });
        }
    }

    QCoreApplication& app;
    SimProcess sim;
    Ser2netProcess server;
    serial::NamedPort port;
    std::unique_ptr<device::FormMainModel> model;
    app::QtTimer rxTimer{5, [this] { model->TimerRXTimer(); }};
    app::QtTimer pollingTimer{100, [this] { model->TimerPollingTimer(); }};
    bool stale = false;
    int refreshed = 0;
};

TEST(Ser2netTcp, ReadingsArriveAndPollingGoesOn) {
    NetLink link(Ser2netProcess::Kind::Tcp);
    ASSERT_TRUE(link.ready()) << link.why();
    auto& m = *link.model;
    link.connect(link.server.url());
    ASSERT_TRUE(m.connected()) << m.c.StatusBar1.message();
    EXPECT_TRUE(link.port.isNetwork());
    EXPECT_EQ(m.c.StatusBar1.message(), "");
    ASSERT_TRUE(link.runUntil([&] { return m.HasWind; }, 5000)) << link.counters();
    EXPECT_FALSE(m.c.LabeledEditFwVersion.text().empty());
    EXPECT_TRUE(link.readingsRefreshed(3, 6000)) << link.counters();
    EXPECT_EQ(link.failures(), 0u) << link.counters();
}

TEST(Ser2netTcp, ALineSettingsWriteTellsTheUserToSetTheServer) {
    NetLink link(Ser2netProcess::Kind::Tcp);
    ASSERT_TRUE(link.ready()) << link.why();
    auto& m = *link.model;
    link.connect(link.server.url());
    ASSERT_TRUE(link.runUntil([&] { return m.HasWind && !m.engine.BusBusy(); }, 5000));
    m.c.RadioGroupBitrate.setItemIndex(3);  // 57.6 kbit/s
    ASSERT_TRUE(link.runUntil([&] { return !m.c.StatusBar1.message().empty(); }, 4000));
    EXPECT_EQ(m.c.StatusBar1.message(),
              "Set the serial server of " + link.server.url() +
                  " to 57600 8N1 too: a tcp:// port leaves the server's line settings as they are");
    // The server's line stays where its configuration put it.
    EXPECT_EQ(ptySpeed(link.sim.path()), B19200);
}

TEST(Ser2netRfc2217, TheWindowsLineSettingsReachTheSerialLine) {
    NetLink link(Ser2netProcess::Kind::Rfc2217);
    ASSERT_TRUE(link.ready()) << link.why();
    auto& m = *link.model;
    link.connect(link.server.url());
    ASSERT_TRUE(m.connected()) << m.c.StatusBar1.message();
    ASSERT_TRUE(link.runUntil([&] { return m.HasWind && !m.engine.BusBusy(); }, 5000));
    EXPECT_TRUE(link.readingsRefreshed(1, 4000)) << link.counters();

    // The device answers the write at 19200 and listens at 57600 from then on; the simulator
    // answers only when its pty runs at its own settings, so answered reads show the server
    // set the line.
    m.c.RadioGroupBitrate.setItemIndex(3);
    ASSERT_TRUE(link.runUntil([&] { return link.port.BaudRate() == 57600; }, 4000));
    EXPECT_TRUE(link.readingsRefreshed(2, 5000)) << link.counters();
    EXPECT_EQ(ptySpeed(link.sim.path()), B57600);

    // 8E1: a pty keeps no parity flag for the simulator to see; ser2net confirmed even parity
    // to the port, which refuses a line it was not confirmed (see the port's tests).
    m.c.RadioGroupSerialConfig.setItemIndex(1);
    ASSERT_TRUE(
        link.runUntil([&] { return link.port.Parity() == serial::TParity::even_parity; }, 4000));
    EXPECT_TRUE(link.readingsRefreshed(2, 5000)) << link.counters();
    EXPECT_TRUE(m.connected());
    EXPECT_EQ(ptySpeed(link.sim.path()), B57600);
    EXPECT_EQ(link.failures(), 0u) << link.counters();
    EXPECT_EQ(m.c.StatusBar1.message(), "");
}

// The server stopped while the tool polls: its connection closes, which is an unplugged
// adapter to the tool. Reads come back empty, nothing spins, and the silence watchdog lets go.
TEST(Ser2netTcp, AServerStoppedMidPollIsAHangUpTheWatchdogEnds) {
    NetLink link(Ser2netProcess::Kind::Tcp);
    ASSERT_TRUE(link.ready()) << link.why();
    auto& m = *link.model;
    link.connect(link.server.url());
    ASSERT_TRUE(link.readingsRefreshed(2, 6000)) << link.counters();

    link.server.stop();
    const auto timeouts = m.engine.TimeoutCount;
    const double cpuBefore = processCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    ASSERT_TRUE(link.runUntil([&] { return !m.connected(); }, 15000)) << link.counters();
    const double cpu = processCpuSeconds() - cpuBefore;
    const double seconds = double(wall.elapsed()) / 1000.0;
    EXPECT_GT(m.engine.TimeoutCount, timeouts);
    EXPECT_EQ(m.c.SpeedButtonConnect.caption(), "Connect");
    EXPECT_EQ(link.port.Connected(), 0);
    // About 6 s of silence: a loop on the closed socket would burn a core for all of it.
    EXPECT_GE(seconds, 5.0);
    EXPECT_LT(cpu, 0.25 * seconds) << cpu << " s of CPU in " << seconds << " s";
}

TEST(Ser2netOpen, ARefusedPortOrAnUnknownHostSaysWhyInTheStatusBar) {
    NetLink link(Ser2netProcess::Kind::Tcp);
    ASSERT_TRUE(link.ready()) << link.why();
    auto& m = *link.model;
    const std::string refused = "tcp://127.0.0.1:" + std::to_string(freeLoopbackPort());
    link.connect(refused);
    EXPECT_FALSE(m.connected());
    EXPECT_EQ(m.c.SpeedButtonConnect.caption(), "Connect");
    EXPECT_EQ(m.c.StatusBar1.message(),
              refused + " refused the connection: no server listens on that port");

    link.connect("rfc2217://nosuchhost.invalid:2217");
    EXPECT_FALSE(m.connected());
    EXPECT_EQ(m.c.StatusBar1.message().rfind("rfc2217://nosuchhost.invalid:2217: ", 0), 0u);
    EXPECT_NE(m.c.StatusBar1.message().find("host nosuchhost.invalid"), std::string::npos)
        << m.c.StatusBar1.message();
}

struct Register {
    uint16_t reg;
    uint16_t value;
    bool operator==(const Register&) const = default;
};

class Recorder final : public modbus::EngineClient {
  public:
    void DecodeRegister(uint16_t reg, uint16_t value) override { decoded.push_back({reg, value}); }
    void SingleWriteAcknowledged(uint16_t reg) override { acknowledged.push_back(reg); }
    bool ExceptionAnswers(uint8_t, uint16_t, uint8_t, uint8_t) override { return false; }
    std::vector<Register> decoded;
    std::vector<uint16_t> acknowledged;
};

// 0xFF is Telnet's command byte: a written value and a reply holding it must pass intact.
TEST(Ser2netRfc2217, TheCommandByteInAValueAndInAReplyPassesIntact) {
    qtApp();
    SimProcess sim({"--family", "qx2rev5", "--baud", "19200"});
    Ser2netProcess server(Ser2netProcess::Kind::Rfc2217, sim.path(), "19200n81");
    ASSERT_FALSE(server.url().empty()) << sim.error() << server.error();
    serial::NamedPort port;
    serial::UseToolPortSettings(port.serialPort());
    Recorder client;
    modbus::TransactionEngine* engine = nullptr;
    app::QtTimer rx{5, [&] { engine->TimerRXTimer(); }};
    modbus::TransactionEngine e{port, rx, client};
    engine = &e;
    port.setPort(server.url());
    port.setBaudRate(19200);
    ASSERT_NE(port.OpenConnection(), 0) << port.LastError();

    e.WriteSingleRegister(0x800B, 0xFFFF);
    ASSERT_TRUE(runEventLoopUntil([&] { return !e.BusBusy(); }, 5000));
    EXPECT_EQ(client.acknowledged, (std::vector<uint16_t>{0x800B})) << linkCounters(e);
    e.ReadHoldingRegisters(0x800B, 1);
    ASSERT_TRUE(runEventLoopUntil([&] { return !e.BusBusy(); }, 5000));
    EXPECT_EQ(client.decoded, (std::vector<Register>{{0x800B, 0xFFFF}})) << linkCounters(e);
    EXPECT_EQ(e.ErrorCount + e.TimeoutCount + e.NakCount, 0u) << linkCounters(e);
    port.CloseConnection();
}

}  // namespace
}  // namespace dz::test
