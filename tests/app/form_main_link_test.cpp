// The main window against the simulator on a pseudo-terminal: real widgets clicked, real
// timers, a real port. Waits are bounded by deadlines; the device answers within milliseconds.
#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <QComboBox>
#include <QEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <optional>
#include <utility>

#include "port/posix/port_discovery.h"
#include "gui_fixture.h"
#include "port/posix/sys.h"
#include "sim_process.h"

namespace dz::test {
namespace {

using app::colorOf;
using device::Color;

class LinkTest : public GuiTest {
  protected:
    // Opens the window, types the simulator's path into the port box and presses Connect.
    void connectTo(SimProcess& sim, std::vector<device::PortEntry> ports = {}) {
        ASSERT_FALSE(sim.ptyPath().empty()) << "the simulator did not start";
        open(std::move(ports));
        auto* combo = widget<QComboBox>("ComboBoxComPort");
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo->lineEdit(), QString::fromStdString(sim.ptyPath()));
        QTest::mouseClick(connectButton(), Qt::LeftButton);
        ASSERT_TRUE(connectButton()->isChecked()) << whyNotOpen(sim);
        ASSERT_EQ(connectButton()->text(), "Disconnect");
    }
    QPushButton* connectButton() { return widget<QPushButton>("SpeedButtonConnect"); }
    // When Connect did not take: the port's own steps tried again, for the failure message.
    static std::string whyNotOpen(const SimProcess& sim) {
        std::string why = sim.running() ? "simulator running; " : "simulator gone; ";
        const int fd = ::open(sim.ptyPath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return why + "open: " + std::strerror(errno);
        termios t{};
        if (::tcgetattr(fd, &t) != 0)
            why += std::string("tcgetattr: ") + std::strerror(errno);
        else if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
            why += std::string("flock: ") + std::strerror(errno);
        else
            why += "the port opens and locks now";
        ::close(fd);
        return why;
    }
    // The one-second timer lays the window out for the service mode and marks the title in
    // the same tick; the mark says that tick has come (however late a loaded machine runs it).
    bool waitForServiceLayout() {
        return waitFor([&] { return window->windowTitle().endsWith(" (SERVICE mode)"); });
    }
    QString text(const device::Edit& e) { return field(e)->text(); }
    // The numbers the status bar shows.
    int counter(int panel) { return window->statusPanel(panel)->text().section(' ', 1).toInt(); }
    bool identityShown() {
        return !text(model().c.LabeledEditSerialNumber).isEmpty() &&
               !text(model().c.LabeledEditFwVersion).isEmpty();
    }
};

// The box starts with a listed port selected; the path typed over it is the one opened.
TEST_F(LinkTest, PathTypedOverAListedPortConnects) {
    SimProcess sim({"--family", "irradiance"});
    ASSERT_NO_FATAL_FAILURE(connectTo(sim, {{"/dev/ttyUSB0", "/dev/ttyUSB0"}}));
    EXPECT_EQ(window->port().Port(), sim.ptyPath());
    EXPECT_EQ(widget<QComboBox>("ComboBoxComPort")->currentText().toStdString(), sim.ptyPath());
}

TEST_F(LinkTest, TypedPathConnectsAndTheDeviceShowsUp) {
    SimProcess sim({"--family", "qx2rev5", "--serial", "4711"});
    ASSERT_NO_FATAL_FAILURE(connectTo(sim));
    EXPECT_EQ(window->port().Port(), sim.ptyPath());
    EXPECT_FALSE(widget<QComboBox>("ComboBoxComPort")->isEnabled());
    for (const char* name : {"ButtonRead", "ButtonWrite", "ButtonSave", "ButtonReset"})
        EXPECT_TRUE(widget<QPushButton>(name)->isEnabled()) << name;
    EXPECT_FALSE(widget<QPushButton>("ButtonStatsSaveForcing")->isEnabled());

    ASSERT_TRUE(waitFor([&] { return identityShown(); }));
    EXPECT_EQ(text(model().c.LabeledEditSerialNumber), "4711");
    ASSERT_TRUE(waitFor([&] { return !text(model().c.LabeledEditReadings0).isEmpty(); }));
    ASSERT_TRUE(waitFor([&] { return !text(model().c.LabeledEditStatusCalibration).isEmpty(); }));
    // A healthy device: status fields in their good colour.
    EXPECT_EQ(base(model().c.LabeledEditStatusCalibration), QColor(0, 0xFF, 0));
    EXPECT_GT(counter(0), 1);
    EXPECT_EQ(counter(1), 0);
    EXPECT_EQ(counter(3), 0);
}

// Notes the colour and text of a field each time it is painted: what the user saw.
class PaintedLook : public QObject {
  public:
    explicit PaintedLook(QLineEdit* field) : m_field(field) { field->installEventFilter(this); }
    std::vector<std::pair<QColor, QString>> seen;
    // Yellow followed by another colour, painted.
    int yellowCycles() const {
        int cycles = 0;
        for (size_t i = 1; i < seen.size(); ++i)
            if (isYellow(i - 1) && !isYellow(i)) ++cycles;
        return cycles;
    }
    bool isYellow(size_t i) const { return seen[i].first == QColor(Qt::yellow); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            seen.emplace_back(m_field->palette().color(QPalette::Base), m_field->text());
        return false;
    }

  private:
    QLineEdit* m_field;
};

TEST_F(LinkTest, ReadingFieldsShowYellowWhileTheirReplyIsLateAndBackWhenItArrives) {
    // Each reply 40 ms late: the receive ticks before it find the request unanswered.
    SimProcess sim({"--family", "qx2rev5", "--fault", "delay=40"});
    ASSERT_NO_FATAL_FAILURE(connectTo(sim));
    QLineEdit* shown = field(model().c.LabeledEditReadings0);
    PaintedLook look(shown);
    ASSERT_TRUE(waitFor([&] { return look.yellowCycles() >= 2; }));
    // Back from yellow means a value arrived.
    for (size_t i = 1; i < look.seen.size(); ++i) {
        if (look.isYellow(i - 1) && !look.isYellow(i)) {
            EXPECT_FALSE(look.seen[i].second.isEmpty());
        }
    }
    EXPECT_TRUE(shown->palette().color(QPalette::Base) == QColor(Qt::yellow) ||
                shown->palette().color(QPalette::Base) == colorOf(Color::Window));
}

TEST_F(LinkTest, BitrateClickReachesTheDeviceAndTheLinkCarriesOn) {
    SimProcess sim({"--family", "qx2rev5"});
    ASSERT_NO_FATAL_FAILURE(connectTo(sim));
    ASSERT_TRUE(waitFor([&] { return identityShown(); }));
    ASSERT_EQ(window->port().BaudRate(), 19200u);
    click(widget<QRadioButton>("RadioGroupBitrateItem3"));
    EXPECT_EQ(model().c.RadioGroupBitrate.itemIndex(), 3);
    ASSERT_TRUE(waitFor([&] { return window->port().BaudRate() == 57600u; }));
    EXPECT_TRUE(connectButton()->isChecked());
    // The device listens at the new speed: requests go on being answered.
    const int timeouts = counter(2);
    const int sent = counter(0);
    field(model().c.LabeledEditReadings0)->clear();
    model().c.LabeledEditReadings0.setText("");
    ASSERT_TRUE(waitFor([&] { return counter(0) >= sent + 5; }, 8000));
    EXPECT_FALSE(text(model().c.LabeledEditReadings0).isEmpty());
    EXPECT_EQ(counter(2), timeouts);
    EXPECT_TRUE(widget<QRadioButton>("RadioGroupBitrateItem3")->isChecked());
}

// "Write all" right after Connect would put the window's start-up values into the sensor: it
// asks first, listing them, and Cancel writes nothing; after "Read all" it asks nothing.
TEST_F(LinkTest, WriteAllAsksBeforeWritingValuesNotReadFromTheSensor) {
    SimProcess sim({"--family", "qx2rev5"});
    ASSERT_NO_FATAL_FAILURE(connectTo(sim));
    ASSERT_TRUE(waitFor([&] { return identityShown(); }));
    QString question;
    bool hadCancelAsDefault = false;
    const auto answer = [&](const char* button) {
        QTimer::singleShot(0, window.get(), [&, button] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            question = box->text();
            hadCancelAsDefault = box->defaultButton() == box->button(QMessageBox::Cancel);
            if (QString(button) == "Cancel")
                box->button(QMessageBox::Cancel)->click();
            else
                box->findChild<QPushButton*>(button)->click();
        });
    };
    answer("Cancel");
    QTest::mouseClick(widget<QPushButton>("ButtonWrite"), Qt::LeftButton);
    EXPECT_TRUE(hadCancelAsDefault);
    EXPECT_TRUE(question.contains("Serial delay [ms]: 1 (the window's start-up value, not read "
                                  "from this sensor)"))
        << question.toStdString();
    EXPECT_FALSE(model().pending.CmdWriteAll);

    // Read all: the window holds this sensor's settings, and Write all writes them as they are.
    QTest::mouseClick(widget<QPushButton>("ButtonRead"), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return !model().pending.any() && !model().engine.BusBusy(); }));
    question.clear();
    answer("Cancel");  // would it ask, it is answered, and the test says so
    QTest::mouseClick(widget<QPushButton>("ButtonWrite"), Qt::LeftButton);
    EXPECT_TRUE(question.isEmpty()) << question.toStdString();
}

// The device moved to odd parity, then Disconnect and Connect: the port opens a second time
// at the same settings, which a pty holds as far as it can, and the device answers again.
TEST_F(LinkTest, ReconnectAtOddParityAfterTheFramingClick) {
    SimProcess sim({"--family", "qx2rev5"});
    ASSERT_NO_FATAL_FAILURE(connectTo(sim));
    ASSERT_TRUE(waitFor([&] { return identityShown(); }));
    click(widget<QRadioButton>("RadioGroupSerialConfigItem2"));
    ASSERT_TRUE(waitFor([&] { return window->port().Parity() == serial::TParity::odd_parity; }));
    ASSERT_TRUE(connectButton()->isChecked());
    QTest::mouseClick(connectButton(), Qt::LeftButton);
    ASSERT_FALSE(connectButton()->isChecked());
    ASSERT_FALSE(identityShown());
    QTest::mouseClick(connectButton(), Qt::LeftButton);
    ASSERT_TRUE(connectButton()->isChecked())
        << window->statusBar()->currentMessage().toStdString();
    EXPECT_EQ(window->port().Parity(), serial::TParity::odd_parity);
    EXPECT_TRUE(waitFor([&] { return identityShown(); }));
}

TEST_F(LinkTest, StatisticsPanelAppearsForAStatisticsDeviceAndTheWindowGrows) {
    SimProcess sim({"--family", "qx2rev5", "--options", "0x30"});
    ASSERT_NO_FATAL_FAILURE(connectTo(sim));
    const int before = window->height();
    ASSERT_TRUE(waitFor([&] { return widget("PanelStats")->isVisible(); }));
    EXPECT_EQ(model().c.FormMain.height(), model().FullHeight);
    EXPECT_EQ(window->height(), window->pixelHeight(model().FullHeight));
    EXPECT_NEAR(window->height() - before, 151 * window->designScale(), 1.0);
    ASSERT_TRUE(waitFor([&] { return !text(model().c.LabeledEditEnergyAcc).isEmpty(); }));
    EXPECT_TRUE(widget<QPushButton>("ButtonStatsClear")->isEnabled());
    // Everything on the grown window stays inside it, above the status bar.
    auto* clear = widget("ButtonStatsClear");
    EXPECT_LE(clear->mapTo(window.get(), QPoint(0, clear->height())).y(),
              window->statusBar()->geometry().top());
    // The wind panel of the anemometer option shows as well.
    ASSERT_TRUE(waitFor([&] { return widget("PanelWindCfg")->isVisible(); }));
}

TEST_F(LinkTest, DisconnectClearsTheFieldsButSlotSix) {
    SimProcess sim({"--family", "qx2rev5", "--options", "0x30"});
    ASSERT_NO_FATAL_FAILURE(connectTo(sim));
    ASSERT_TRUE(waitFor([&] {
        return identityShown() && !text(model().c.LabeledEditReadings0).isEmpty() &&
               !text(model().c.LabeledEditStatusCalibration).isEmpty();
    }));
    model().c.LabeledEditReadings6.setText("kept");
    if (text(model().c.LabeledEditPowerOnCount).isEmpty())
        model().c.LabeledEditPowerOnCount.setText("3");
    const QString sentBefore = window->statusPanel(0)->text();
    QTest::mouseClick(connectButton(), Qt::LeftButton);
    EXPECT_FALSE(connectButton()->isChecked());
    EXPECT_EQ(connectButton()->text(), "Connect");
    EXPECT_FALSE(window->port().Connected());
    EXPECT_TRUE(widget<QComboBox>("ComboBoxComPort")->isEnabled());
    EXPECT_TRUE(text(model().c.LabeledEditSerialNumber).isEmpty());
    EXPECT_TRUE(text(model().c.LabeledEditFwVersion).isEmpty());
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(text(*model().c.ReadingSlots[size_t(i)]).isEmpty()) << i;
        EXPECT_EQ(base(*model().c.ReadingSlots[size_t(i)]), colorOf(Color::Window)) << i;
    }
    EXPECT_EQ(text(model().c.LabeledEditReadings6), "kept");
    for (const device::Edit* status : model().c.StatusFields) {
        EXPECT_TRUE(text(*status).isEmpty()) << status->name();
        EXPECT_EQ(base(*status), colorOf(Color::ButtonFace)) << status->name();
    }
    EXPECT_TRUE(text(model().c.LabeledEditPowerOnCount).isEmpty());
    // The counters keep their last values until the next connect.
    EXPECT_EQ(window->statusPanel(0)->text(), sentBefore);
    EXPECT_FALSE(window->timerPolling().active());
    EXPECT_FALSE(window->timerRX().active());
}

// Another program on the port (a terminal program would be; here `sleep` with the port as its
// input): Connect does not take, the status bar says who has the port, and once that program
// has gone the port connects and the message goes.
TEST_F(LinkTest, APortAnotherProgramHoldsIsRefusedAndItsHolderNamed) {
    SimProcess sim({"--family", "qx2rev5"});
    ASSERT_FALSE(sim.ptyPath().empty()) << "the simulator did not start";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, sim.ptyPath().c_str(),
                                     O_RDWR | O_NOCTTY | O_NONBLOCK, 0);
    const char* argv[] = {"sleep", "60", nullptr};
    pid_t holder = -1;
    ASSERT_EQ(
        ::posix_spawnp(&holder, "sleep", &actions, nullptr, const_cast<char**>(argv), environ), 0);
    posix_spawn_file_actions_destroy(&actions);

    open();
    auto* combo = widget<QComboBox>("ComboBoxComPort");
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), QString::fromStdString(sim.ptyPath()));
    QTest::mouseClick(connectButton(), Qt::LeftButton);
    EXPECT_FALSE(connectButton()->isChecked());
    EXPECT_FALSE(window->port().Connected());
    const std::string why =
        sim.ptyPath() + " is in use by sleep (pid " + std::to_string(holder) + ")";
    EXPECT_EQ(window->statusBar()->currentMessage().toStdString(), why);
    EXPECT_EQ(window->statusBar()->accessibleDescription().toStdString(), why);

    ::kill(holder, SIGTERM);
    ::waitpid(holder, nullptr, 0);
    QTest::mouseClick(connectButton(), Qt::LeftButton);
    ASSERT_TRUE(connectButton()->isChecked()) << whyNotOpen(sim);
    EXPECT_EQ(window->statusBar()->currentMessage(), "");
    EXPECT_TRUE(window->statusPanel(0)->isVisible()) << "the counters are shown again";
}

TEST_F(LinkTest, SilentDeviceIsDroppedByTheWatchdog) {
    SimProcess sim({"--family", "qx2rev5"});
    ASSERT_NO_FATAL_FAILURE(connectTo(sim));
    ASSERT_TRUE(waitFor([&] { return identityShown(); }));
    // The port's lock file, where the system lets the tool take one.
    const std::string lock = serial::posix::defaultSys().lockDirectory() + "/" +
                             serial::posix::lockFileName(sim.ptyPath());
    if (::access(serial::posix::defaultSys().lockDirectory().c_str(), W_OK) == 0) {
        EXPECT_EQ(::access(lock.c_str(), F_OK), 0) << lock << " while connected";
    }
    sim.command("fault silent=60");
    // Sixty polling ticks without a good reply, about six seconds.
    ASSERT_TRUE(waitFor([&] { return !connectButton()->isChecked(); }, 20000));
    EXPECT_EQ(connectButton()->text(), "Connect");
    EXPECT_FALSE(window->port().Connected());
    EXPECT_NE(::access(lock.c_str(), F_OK), 0) << "the watchdog's drop gives the lock file back";
    EXPECT_GT(counter(2), 0);
    EXPECT_TRUE(text(model().c.LabeledEditSerialNumber).isEmpty());
}

// A sensor at the longest reply delay the tool sets, 100 ms: the serial delay typed before
// Connect is what the link waits for, and every request is answered at its first attempt.
TEST_F(LinkTest, ASensorAt100MsIsReadWhenTheSerialDelayFieldSaysSo) {
    SimProcess sim({"--family", "qx2rev5", "--options", "0xB0", "--reply-delay", "100"});
    ASSERT_FALSE(sim.ptyPath().empty()) << "the simulator did not start";
    open();
    QLineEdit* delay = field(model().c.LabeledEditSerialDelay);
    delay->selectAll();
    QTest::keyClicks(delay, "100");
    ASSERT_EQ(model().SerialDelayMs, 100);
    auto* combo = widget<QComboBox>("ComboBoxComPort");
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), QString::fromStdString(sim.ptyPath()));
    QTest::mouseClick(connectButton(), Qt::LeftButton);
    ASSERT_TRUE(connectButton()->isChecked()) << whyNotOpen(sim);

    ASSERT_TRUE(waitFor([&] { return identityShown(); }));
    ASSERT_TRUE(waitFor([&] { return !text(model().c.LabeledEditReadings0).isEmpty(); }));
    // Some more seconds of polling: the live block, the internal temperature, the identity.
    const int txAtStart = counter(0);
    ASSERT_TRUE(waitFor([&] { return counter(0) >= txAtStart + 8; }, 20000));
    EXPECT_TRUE(connectButton()->isChecked());
    EXPECT_EQ(counter(1), 0);
    EXPECT_EQ(counter(3), 0);
    // Each reply comes 100 ms after its request and is awaited for 140: a time-out here would
    // take a simulator held up for 40 ms by a loaded machine. The fixed 60 ms timed out every
    // first attempt, as many time-outs as requests.
    EXPECT_LE(counter(2) * 20, counter(0)) << "time-outs " << counter(2) << " of " << counter(0);
    EXPECT_EQ(text(model().c.LabeledEditSerialDelay), "100");
    // What the user sees, kept where DAZADERI_SHOT_DIR names a folder.
    if (const QString dir = qEnvironmentVariable("DAZADERI_SHOT_DIR"); !dir.isEmpty())
        window->grab().save(dir + "/reply-delay-100ms.png");
}

// While a reply is awaited, what changes on the screen is painted with the next receive tick
// (one repaint per read instead of two), never in the same moment it changed.
TEST_F(LinkTest, WhileAReplyIsAwaitedChangesArePaintedWithTheNextReceiveTick) {
    SimProcess sim({"--family", "qx2rev5"});
    ASSERT_NO_FATAL_FAILURE(connectTo(sim));
    ASSERT_TRUE(waitFor([&] { return identityShown(); }));
    sim.command("fault silent=60");  // every request now waits out its attempts
    const auto& engine = model().engine;
    // Every receive tick moves the silence budget or, after a time-out, the request count.
    const auto tickMark = [&] { return std::pair(engine.TxCount, engine.SilenceBudget); };
    device::Edit& serial = model().c.LabeledEditSerialNumber;
    QLineEdit* shown = field(serial);
    struct PaintWatch : QObject {
        std::function<void()> onPaint;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint && onPaint) onPaint();
            return false;
        }
    } watch;
    shown->installEventFilter(&watch);
    const device::Color colours[] = {Color::Red, Color::Cyan, Color::Red, Color::Cyan, Color::Red};
    for (const device::Color colour : colours) {
        ASSERT_TRUE(waitFor([&] { return window->timerRX().active(); }, 5000));
        std::optional<std::pair<uint32_t, int>> paintedAt;
        watch.onPaint = [&] {
            if (!paintedAt) paintedAt = tickMark();
        };
        const auto changedAt = tickMark();
        serial.setColor(colour);
        ASSERT_TRUE(waitFor([&] { return paintedAt.has_value(); }, 5000));
        EXPECT_NE(*paintedAt, changedAt) << "painted before the next receive tick";
        watch.onPaint = nullptr;
    }
    EXPECT_EQ(base(serial), colorOf(Color::Red));
}

// Each family arranges the window its own way, with its own labels; in service mode the
// internal temperature joins them.
TEST_F(LinkTest, EveryFamilysLayoutFitsTheWindow) {
    const QStringList families{"irradiance", "slcomp",     "tilt-legacy", "wind-legacy",
                               "stats",      "anemometer", "qx2",         "vk5",
                               "wind",       "air",        "string",      "dualtemp"};
    for (const QString& f : families) {
        SCOPED_TRACE(f.toStdString());
        SimProcess sim({"--family", f});
        ASSERT_NO_FATAL_FAILURE(connectTo(sim));
        ASSERT_TRUE(waitFor(
            [&] { return identityShown() && !text(model().c.LabeledEditReadings0).isEmpty(); }));
        model().ServiceMode = true;
        ASSERT_TRUE(waitForServiceLayout());
        expectNothingClipped();
        window->close();
        window.reset();
    }
    for (const char* options : {"0x30", "0xB2", "0x80"}) {
        SCOPED_TRACE(options);
        SimProcess sim({"--family", "qx2rev5", "--options", options});
        ASSERT_NO_FATAL_FAILURE(connectTo(sim));
        ASSERT_TRUE(waitFor([&] { return identityShown(); }));
        model().ServiceMode = true;
        ASSERT_TRUE(waitForServiceLayout());
        expectNothingClipped();
        window->close();
        window.reset();
    }
}

TEST_F(LinkTest, TheSimulatorsAnnouncedPortIsListedAndSelected) {
    SimProcess sim({"--family", "qx2rev5"});
    ASSERT_FALSE(sim.ptyPath().empty());
    serial::PortRoots roots = serial::systemPortRoots();
    roots.dev = sim.runtimeDirectory().toStdString() + "/no-dev";
    roots.simulatorPorts = sim.portsDirectory().toStdString();
    ASSERT_TRUE(waitFor([&] { return serial::discoverPorts(roots).size() == 1; }));
    open(serial::discoverPorts(roots));
    auto* combo = widget<QComboBox>("ComboBoxComPort");
    ASSERT_EQ(combo->count(), 1);
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_TRUE(combo->currentText().startsWith(QString::fromStdString(sim.ptyPath())));
    // No typing: the selected port is the one Connect opens.
    QTest::mouseClick(connectButton(), Qt::LeftButton);
    EXPECT_TRUE(connectButton()->isChecked());
    ASSERT_TRUE(waitFor([&] { return identityShown(); }));
}

}  // namespace
}  // namespace dz::test
