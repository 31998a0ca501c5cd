// The bus window on Qt's offscreen platform: against the simulator's bus (two families on one
// pty, a sensor switched off and on), with a bus file that expects another device, and its
// table's cells, copy, holds and refusals without a line at all.
#include "app/bus_window.h"

#include <QClipboard>
#include <QDoubleSpinBox>
#include <QFile>
#include <QMessageBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <sstream>

#include "gui_fixture.h"
#ifdef DAZADERI_HAVE_CHARTS
#include "app/bus_trend_window.h"
#endif
#include "records/bus_file.h"
#include "sensor/register_meanings.h"
#include "sim_process.h"

namespace dz::test {
namespace {

using app::BusTableModel;
using app::BusWindow;

// Fixture holding one BusWindow per test. The helpers read cells through the window's table model,
// not the view, so sorting and selection do not change what they return.
class BusWindowTest : public ::testing::Test {
  protected:
    // testApplication() runs once for the whole suite, before any widget of any test is built.
    static void SetUpTestSuite() { testApplication(); }

    // The window's port lister yields no ports, so the machine's own serial ports never enter a
    // test. Each test sets its line itself, through setLine, openBus or addFinds.
    BusWindow& open() {
        app::BusWindowWorld world =
            app::BusWindowWorld::system([] { return std::vector<device::PortEntry>{}; });
        // Kept in the fixture so TearDown can close it even when an ASSERT ends the test early.
        window = std::make_unique<BusWindow>(std::move(world));
        window->show();
        return *window;
    }
    void TearDown() override {
        // The null check covers a test that returns at an ASSERT before it called open().
        if (window) window->close();
        window.reset();
    }
    // The cell's text as the view shows it (and assistive tools read it).
    QString cell(int address, int column) {
        // find returns null when no row has that address. "(no row)" then makes a failed
        // expectation print something readable instead of dereferencing null.
        const auto* row = window->table().find(address);
        return row ? window->table().cellText(*row, column) : QString("(no row)");
    }
    // Searches rows() for the address to get the model's own row number, because data() needs a
    // model index and not the view's sorted position. It returns an invalid QColor when no row has
    // the address.
    QColor statusColour(int address) {
        const auto& rows = window->table().rows();
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].address == address)
                return window->table()
                    .data(window->table().index(int(i), BusTableModel::Status), Qt::BackgroundRole)
                    .value<QBrush>()
                    .color();
        return {};
    }
    // The test sets the spin box named SpinBusCycle to 0.2 so cycles come quickly and the waits
    // below end sooner.
    void pollFast() { window->findChild<QDoubleSpinBox*>("SpinBusCycle")->setValue(0.2); }
    // qWaitFor keeps the event loop running until done is true or ms runs out. The 20 s default
    // leaves room for the simulator to start and for a slow machine.
    static bool waitFor(const std::function<bool()>& done, int ms = 20000) {
        return QTest::qWaitFor(done, ms);
    }

    std::unique_ptr<BusWindow> window;
};

TEST_F(BusWindowTest, TwoFamiliesOnTheSimulatorsBusASensorSwitchedOffAndOnAgain) {
    // Two sensors on one simulated pty, wind at 5 and air at 9, with serial numbers counted from
    // 4100.
    SimProcess sim({"--bus", "wind@5,air@9", "--serial", "4100"});
    ASSERT_FALSE(sim.ptyPath().empty());
    open();
    // setLine takes the port, the bitrate and the framing index. It starts no polling.
    window->setLine(sim.ptyPath(), 19200, 0);
    pollFast();
    ASSERT_TRUE(window->addSensor(5, "mast"));
    ASSERT_TRUE(window->addSensor(9, "hut"));
    // A second sensor at an address already in the table is refused, so there is one row per
    // address.
    EXPECT_FALSE(window->addSensor(9, "twice"));
    window->startPolling();

    // Readings in both rows mean each sensor answered at least once. On a time-out the window's
    // state text is printed.
    ASSERT_TRUE(waitFor([&] {
        return !cell(5, BusTableModel::Readings).isEmpty() &&
               !cell(9, BusTableModel::Readings).isEmpty();
    })) << window->stateText().toStdString();
    EXPECT_EQ(cell(5, BusTableModel::Family), "wind");
    EXPECT_EQ(cell(5, BusTableModel::Serial), "4100");
    EXPECT_EQ(cell(9, BusTableModel::Family), "air");
    // The test expects the second sensor of the simulator to take the next serial number, 4100 +
    // 1.
    EXPECT_EQ(cell(9, BusTableModel::Serial), "4101");
    EXPECT_FALSE(cell(5, BusTableModel::Firmware).isEmpty());
    EXPECT_TRUE(cell(5, BusTableModel::Readings).contains(" m/s"))
        << cell(5, BusTableModel::Readings).toStdString();
    EXPECT_TRUE(cell(9, BusTableModel::Readings).contains(" %"))
        << cell(9, BusTableModel::Readings).toStdString();
    EXPECT_EQ(cell(5, BusTableModel::Status), "OK");
    // An OK status is drawn in pure green through the model's BackgroundRole.
    EXPECT_EQ(statusColour(5), QColor(0x00, 0xFF, 0x00));
    // The last answer is shown as an age counted back from now.
    EXPECT_TRUE(cell(5, BusTableModel::LastAnswer).endsWith(" s ago"));
    EXPECT_TRUE(cell(5, BusTableModel::Link).contains(" requests, 0 errors, 0 time-outs"))
        << cell(5, BusTableModel::Link).toStdString();
    // The state line counts the polled sensors. The cycle figure after it varies, so it is not
    // checked.
    EXPECT_TRUE(window->stateText().startsWith("Polling 2 sensors: cycle "));

    // Only address 9 falls silent; address 5 goes on answering on the same line.
    sim.command("off 9");
    ASSERT_TRUE(waitFor([&] {
        return cell(9, BusTableModel::Status).startsWith("not answering since ");
    })) << cell(9, BusTableModel::Status).toStdString();
    // hh:mm:ss of the local time it went silent
    EXPECT_EQ(cell(9, BusTableModel::Status).size(),
              QString("not answering since 10:42:13").size());
    // A silent sensor turns red and its readings are cleared rather than left stale, while its
    // neighbour stays OK.
    EXPECT_EQ(statusColour(9), QColor(0xFF, 0x00, 0x00));
    EXPECT_TRUE(cell(9, BusTableModel::Readings).isEmpty());
    EXPECT_EQ(cell(5, BusTableModel::Status), "OK");

    // Once switched back on, the same row returns to OK without being added again.
    sim.command("on 9");
    ASSERT_TRUE(waitFor([&] { return cell(9, BusTableModel::Status) == "OK"; }))
        << cell(9, BusTableModel::Status).toStdString();
    EXPECT_FALSE(cell(9, BusTableModel::Readings).isEmpty());

    // Stop lets the port go: another opener gets it.
    window->stopPolling();
    // The test waits for the Stopped state instead of assuming stopPolling finished at once, since
    // the port is opened elsewhere straight after.
    ASSERT_TRUE(waitFor([&] { return window->stateText() == "Stopped"; }));
    // A second connection object with the tool's port settings opens the same pty. A non-zero
    // OpenConnection counts as opened, and it is retried for up to 5 s.
    serial::ZComm other;
    serial::UseToolPortSettings(other);
    other.setPort(sim.ptyPath());
    EXPECT_TRUE(waitFor([&] { return other.OpenConnection() != 0; }, 5000)) << other.LastError();
    other.CloseConnection();
}

TEST_F(BusWindowTest, AnotherDeviceThanTheFileExpectsIsFlaggedUntilAcceptedThenSaved) {
    // The simulator answers with serial 4100 at address 5, while the file below expects 9999
    // there.
    SimProcess sim({"--bus", "wind@5,air@9", "--serial", "4100"});
    ASSERT_FALSE(sim.ptyPath().empty());
    QTemporaryDir dir;
    const std::string path = (dir.path() + "/bus.json").toStdString();
    device::BusFile file;
    file.port = sim.ptyPath();
    // The 200 ms cycle and reference 9 are checked twice: in the window after openBus, and in the
    // saved copy.
    file.minimumCycleMs = 200;
    file.reference = 9;
    // std::nullopt means no serial is expected at 9, so whatever answers there is not flagged.
    file.sensors = {{5, "mast", "wind", 9999u}, {9, "hut", "air", std::nullopt}};
    // saveBusFile returns an error text; the test requires it to be empty.
    ASSERT_EQ(device::saveBusFile(path, file), "");

    open();
    QString error;
    // openBus takes port, cycle, reference and sensors from the file. On failure, error receives
    // the reason.
    ASSERT_TRUE(window->openBus(QString::fromStdString(path), &error)) << error.toStdString();
    EXPECT_EQ(window->line().port, sim.ptyPath());
    EXPECT_EQ(window->minimumCycleMs(), 200);
    EXPECT_EQ(cell(5, BusTableModel::Label), "mast");
    EXPECT_EQ(cell(5, BusTableModel::Serial), "9999");  // as expected, until it answers
    window->startPolling();
    ASSERT_TRUE(waitFor([&] {
        // The mismatch is reported in the status with both numbers, the one that answered and the
        // one expected.
        return cell(5, BusTableModel::Status) == "another device: serial 4100, expected 9999";
    })) << cell(5, BusTableModel::Status).toStdString();
    // A mismatch is drawn yellow, between OK green and silent red.
    EXPECT_EQ(statusColour(5), QColor(0xFF, 0xFF, 0x00));
    EXPECT_FALSE(cell(5, BusTableModel::Readings).isEmpty());  // shown as what they are
    EXPECT_EQ(cell(9, BusTableModel::Status), "OK");
    // The file's reference: the others compared with it.
    EXPECT_EQ(window->reference(), 9);
    // The reference row shows the word "reference" in its own comparison column.
    EXPECT_EQ(cell(9, BusTableModel::VsReference), "reference");
    // Not accepted yet: the file keeps the serial number expected.
    EXPECT_EQ(window->bus().sensors[0].serial, 9999u);

    // Selected and accepted with the row's button.
    window->view()->selectRow(0);
    // The test waits for the button to become enabled after the row is selected, rather than
    // checking it only once.
    auto* accept = window->findChild<QPushButton*>("ButtonBusAccept");
    ASSERT_TRUE(waitFor([&] { return accept->isEnabled(); }));
    QTest::mouseClick(accept, Qt::LeftButton);
    // Accepting adopts the serial that answered, so the next poll matches and the row reports OK.
    ASSERT_TRUE(waitFor([&] { return cell(5, BusTableModel::Status) == "OK"; }))
        << cell(5, BusTableModel::Status).toStdString();

    window->stopPolling();
    const QString saved = dir.path() + "/saved.json";
    // saveBus writes the window's bus as it now stands, with the accepted serial.
    ASSERT_TRUE(window->saveBus(saved, &error)) << error.toStdString();
    device::BusFile back;
    ASSERT_EQ(device::loadBusFile(saved.toStdString(), back), "");
    EXPECT_EQ(back.port, sim.ptyPath());
    EXPECT_EQ(back.minimumCycleMs, 200);
    EXPECT_EQ(back.reference, 9);
    ASSERT_EQ(back.sensors.size(), 2u);
    // 4100 replaced 9999. Address 9, which expected nothing, gained the 4101 it answered with.
    EXPECT_EQ(back.sensors[0], (device::BusFileSensor{5, "mast", "wind", 4100u}));
    EXPECT_EQ(back.sensors[1], (device::BusFileSensor{9, "hut", "air", 4101u}));
}

// The log's columns are fixed by the sensors identified when the log starts, so the test waits for
// 9 to be OK before starting it.
TEST_F(BusWindowTest, TheBusLogHasALinePerCycleForTheSensorsIdentifiedAtItsStart) {
    SimProcess sim({"--bus", "wind@5,air@9", "--serial", "4100"});
    ASSERT_FALSE(sim.ptyPath().empty());
    open();
    window->setLine(sim.ptyPath(), 19200, 0);
    pollFast();
    window->addSensor(5, "mast");
    // With an empty label, address 9's columns are headed by its address alone ("9: status"),
    // while 5 gets "mast (5): status".
    window->addSensor(9, "");
    window->startPolling();
    ASSERT_TRUE(waitFor([&] { return cell(9, BusTableModel::Status) == "OK"; }));
    QTemporaryDir dir;
    const QString path = dir.path() + "/bus.csv";
    QString error;
    ASSERT_TRUE(window->startLog(path, &error)) << error.toStdString();
    // Reads the whole file again on each call. SkipEmptyParts drops the empty piece after the
    // final newline.
    const auto lines = [&] {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    };
    // Three lines: the header and at least two cycles.
    ASSERT_TRUE(waitFor([&] { return lines().size() >= 3; }));
    window->stopLog();
    const QStringList header = lines().front().split(',');
    EXPECT_EQ(header.front(), "time");
    EXPECT_TRUE(header.contains("mast (5): status")) << lines().front().toStdString();
    EXPECT_TRUE(header.contains("9: status")) << lines().front().toStdString();
    // Every cycle's line has a value for every column of both sensors.
    const QStringList line = lines()[1].split(',');
    // Equal counts mean no cycle line is short of a field.
    EXPECT_EQ(line.size(), header.size());
    for (const QString& c : line) EXPECT_FALSE(c.isEmpty()) << lines()[1].toStdString();
}

TEST_F(BusWindowTest, AMalformedBusFileIsRefusedWithItsReasonAndNothingChanges) {
    open();
    // A line and a sensor that a refused file must leave exactly as they are.
    window->setLine("/dev/ttyBUS", 38400, 1);
    window->addSensor(7, "kept");
    QTemporaryDir dir;
    struct Case {
        const char* name;
        const char* text;
    };
    // Truncated JSON, an address beyond 247, and a format string that is not the bus format: each
    // refused for its own reason.
    const Case cases[] = {
        {"not JSON", "{\"format\": \"dazaderi-bus\", "},
        {"an address past 247", R"({"format": "dazaderi-bus", "version": 1, "port": "/dev/x",
            "sensors": [{"address": 300}]})"},
        {"another format", R"({"format": "something-else", "version": 1})"},
    };
    for (const Case& c : cases) {
        const QString path = dir.path() + "/bad.json";
        // The same path is rewritten for each case. The temporary ofstream is flushed and closed
        // at the end of this statement, before openBus reads the file.
        std::ofstream(path.toStdString()) << c.text;
        QString error;
        EXPECT_FALSE(window->openBus(path, &error)) << c.name;
        EXPECT_FALSE(error.isEmpty()) << c.name;
        // Still one row, the same label and the same port, bitrate and framing: nothing from the
        // bad file got in.
        ASSERT_EQ(window->table().rowCount(), 1) << c.name;
        EXPECT_EQ(cell(7, BusTableModel::Label), "kept") << c.name;
        EXPECT_EQ(window->line().port, "/dev/ttyBUS") << c.name;
        EXPECT_EQ(window->line().baud, 38400u) << c.name;
        EXPECT_EQ(window->line().framing, 1) << c.name;
    }
    QString error;
    // A file that does not exist is refused with a reason too.
    EXPECT_FALSE(window->openBus(dir.path() + "/missing.json", &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(BusWindowTest, CopyGivesTheSelectedRowsOrAllAsTabSeparatedTextUnderTheHeader) {
    open();
    window->addSensor(9, "hut");
    // A tab inside a label would split the cell in tab-separated text; the expected copy shows it
    // as a space instead.
    window->addSensor(5, "mast\twith a tab");
    const QString header =
        "Label\tAddress\tFamily\tSerial\tFirmware\tReadings\tvs reference\tStatus\tLink\t"
        "Last answer";
    // With nothing selected, every row is copied in the order added (9, then 5), each line ending
    // in a newline. Empty cells stay as empty fields between tabs.
    EXPECT_EQ(window->copyText(), header +
                                      "\nhut\t9\t\t\t\t\t\twaiting\t\t\n"
                                      "mast with a tab\t5\t\t\t\t\t\twaiting\t\t\n");
    // Sorted by address, one row selected: that row; Ctrl+C puts it on the clipboard.
    window->view()->sortByColumn(BusTableModel::Address, Qt::AscendingOrder);
    // Sorted by address, view row 1 is address 9, which is row 0 in the model. selectedAddresses
    // maps the selection back through the sort.
    window->view()->selectRow(1);
    EXPECT_EQ(window->selectedAddresses(), std::vector<int>{9});
    window->view()->setFocus();
    // Ctrl+C goes to the focused view, which puts the same text as copyText on the clipboard.
    QTest::keyClick(window->view(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              header + "\nhut\t9\t\t\t\t\t\twaiting\t\t\n");
    // Both selected: in the order shown.
    window->view()->selectAll();
    // After selectAll, rows come in the view's sorted order, 5 before 9, not in the order added.
    EXPECT_EQ(window->copyText(), header +
                                      "\nmast with a tab\t5\t\t\t\t\t\twaiting\t\t\n"
                                      "hut\t9\t\t\t\t\t\twaiting\t\t\n");
}

TEST_F(BusWindowTest, FindsAtOtherLineSettingsAreListedButHeldUntilTheBusMatches) {
    open();
    // Builds a sensor find with an address, a line setting and a serial, all of family irradiance.
    auto find = [](uint8_t address, uint32_t baud, device::Framing framing, uint32_t serial) {
        device::Find f;
        f.address = address;
        f.setting = {baud, framing};
        f.serial = serial;
        f.family = "irradiance";
        return f;
    };
    // A Modbus device that is not a sensor; addFinds gives it no row.
    device::Find other;
    other.kind = device::Find::Kind::OtherModbus;
    other.address = 40;
    // Two sensor finds answered at 19200 8N1 and one at 9600 8E1, so the empty bus takes 19200 8N1
    // and the port given.
    window->addFinds(
        {find(3, 9600, device::Framing::E1, 11), find(4, 19200, device::Framing::N1, 12),
         find(6, 19200, device::Framing::N1, 13), other},
        "/dev/ttyFOUND");
    // The empty bus took the port and the setting most of them answered at.
    EXPECT_EQ(window->line().port, "/dev/ttyFOUND");
    EXPECT_EQ(window->line().baud, 19200u);
    // Framing index 0 is the 8N1 of the finds.
    EXPECT_EQ(window->line().framing, 0);
    ASSERT_EQ(window->table().rowCount(), 3);  // the other Modbus device is not a sensor
    // Address 3 answered at another setting. It is listed with its serial and family but not
    // polled, and its status names where it answered.
    EXPECT_EQ(cell(3, BusTableModel::Status), "at 9600 8E1: not polled");
    EXPECT_EQ(cell(3, BusTableModel::Serial), "11");
    EXPECT_EQ(cell(3, BusTableModel::Family), "irradiance");
    // Address 4 matches the bus's line, so it just waits for polling.
    EXPECT_EQ(cell(4, BusTableModel::Status), "waiting");
    // The bus moved to 9600 8E1: now the others wait for their own settings.
    window->setLine("/dev/ttyFOUND", 9600, 1);
    // With framing index 1, the bus is at 8E1 and the held and waiting rows trade places.
    EXPECT_EQ(cell(3, BusTableModel::Status), "waiting");
    EXPECT_EQ(cell(4, BusTableModel::Status), "at 19200 8N1: not polled");
    // A bus with sensors keeps its line for later finds.
    window->addFinds(
        {find(8, 38400, device::Framing::N2, 14), find(10, 9600, device::Framing::E1, 15)},
        "/dev/ttyOTHER");
    // Later finds on /dev/ttyOTHER do not move a bus that already has sensors.
    EXPECT_EQ(window->line().port, "/dev/ttyFOUND");
    // When the port differs from the bus's, the status names it after the setting.
    EXPECT_EQ(cell(8, BusTableModel::Status), "at 38400 8N2, /dev/ttyOTHER: not polled");
    // At the bus's line settings, but on another port.
    EXPECT_EQ(cell(10, BusTableModel::Status), "at 9600 8E1, /dev/ttyOTHER: not polled");
    // The bus moved to that port: the one found there at the bus's settings is polled.
    window->setLine("/dev/ttyOTHER", 9600, 1);
    EXPECT_EQ(cell(10, BusTableModel::Status), "waiting");
    // Address 3, found on /dev/ttyFOUND at this same setting, is now held for its port alone.
    EXPECT_EQ(cell(3, BusTableModel::Status), "at 9600 8E1, /dev/ttyFOUND: not polled");
}

TEST_F(BusWindowTest, ASensorAtAnotherBitrateIsMovedToTheBussSettingsAndJoinsTheTurns) {
    // In the simulator, air at 9 listens at 9600 and wind at 5 at the bus's 19200.
    SimProcess sim({"--bus", "wind@5,air@9:9600", "--serial", "4100"});
    ASSERT_FALSE(sim.ptyPath().empty());
    open();
    window->setLine(sim.ptyPath(), 19200, 0);
    pollFast();
    ASSERT_TRUE(window->addSensor(5, "mast"));
    // Given the setting and port it was found at, address 9 is held like a find instead of being
    // polled at once.
    ASSERT_TRUE(window->addSensor(9, "hut", 4101u, "air", device::LineSetting{9600, device::Framing::N1},
                                  sim.ptyPath()));
    // Nobody answers at 11: its move fails and says why.
    ASSERT_TRUE(window->addSensor(11, "gone", std::nullopt, "",
                                  device::LineSetting{9600, device::Framing::N1}, sim.ptyPath()));
    // Address 9 is held, not polled, at its own setting.
    EXPECT_EQ(cell(9, BusTableModel::Status), "at 9600 8N1: not polled");
    // Address 5 already listens at the bus's settings, so it has nothing to move.
    EXPECT_FALSE(window->movable(5));
    window->startPolling();
    ASSERT_TRUE(waitFor([&] { return cell(5, BusTableModel::Status) == "OK"; }));

    // The row's button, as a user gives it.
    window->view()->selectRow(1);
    // View row 1 is address 9, the order they were added in.
    auto* move = window->findChild<QPushButton*>("ButtonBusMove");
    ASSERT_TRUE(move->isEnabled());
    EXPECT_EQ(move->accessibleName(), "Move to the bus's settings");
    QTest::mouseClick(move, Qt::LeftButton);
    // The status changes as soon as the button is clicked, before the move ends.
    EXPECT_EQ(cell(9, BusTableModel::Status), "moving to the bus's line settings...");
    ASSERT_TRUE(waitFor([&] { return cell(9, BusTableModel::Status) == "OK"; }))
        << cell(9, BusTableModel::Status).toStdString();
    EXPECT_EQ(cell(9, BusTableModel::Serial), "4101");
    EXPECT_TRUE(cell(9, BusTableModel::Readings).contains(" %"));
    // After the move the row is polled at the bus's settings and is no longer movable.
    EXPECT_FALSE(window->movable(9));
    EXPECT_TRUE(window->polling()) << "the bus polls on after the move";

    // The move for 11 starts even though nothing answers there. Its failure arrives later, in the
    // row's status and in a message box named MessageBusMove.
    ASSERT_TRUE(window->moveToBusLine(11));
    ASSERT_TRUE(waitFor([&] {
        return cell(11, BusTableModel::Status).startsWith("at 9600 8N1: not polled; the move failed: ");
    })) << cell(11, BusTableModel::Status).toStdString();
    auto* box = window->findChild<QMessageBox*>("MessageBusMove");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->text().startsWith("The sensor at address 11 was not moved")) << box->text().toStdString();
    box->close();
    // The failure leaves 11 movable, so the move can be tried again.
    EXPECT_TRUE(window->movable(11)) << "a failed move may be tried again";
    // The others went on: the sensor moved is still answering at the bus's settings.
    const auto requests = [&] { return window->table().find(9)->seen->statistics.answered; };
    // More than one further answer from 9 shows polling went on through the failed move.
    const auto before = requests();
    ASSERT_TRUE(waitFor([&] { return requests() > before + 1; }));
}

TEST_F(BusWindowTest, TheReferenceIsChosenByItsRowSavedAndTheTrendDrawsItApart) {
    // Two irradiance sensors that can be compared, and a wind sensor that cannot be compared with
    // them.
    SimProcess sim({"--bus", "irradiance@3,irradiance@4,wind@5", "--serial", "4100"});
    ASSERT_FALSE(sim.ptyPath().empty());
    open();
    window->setLine(sim.ptyPath(), 19200, 0);
    pollFast();
    // Empty labels: the rows are told apart by address only.
    for (int a : {3, 4, 5}) ASSERT_TRUE(window->addSensor(a, QString()));
    window->startPolling();
    // The comparison needs readings from both irradiance sensors.
    ASSERT_TRUE(waitFor([&] {
        return !cell(3, BusTableModel::Readings).isEmpty() &&
               !cell(4, BusTableModel::Readings).isEmpty();
    }));
    window->view()->selectRow(0);
    auto* use = window->findChild<QPushButton*>("ButtonBusReference");
    EXPECT_EQ(use->accessibleName(), "Use as reference");
    // The button is checkable and stays checked while the selected row is the reference.
    QTest::mouseClick(use, Qt::LeftButton);
    EXPECT_EQ(window->reference(), 3);
    EXPECT_TRUE(use->isChecked());
    EXPECT_EQ(cell(3, BusTableModel::VsReference), "reference");
    // The comparison for 4 appears only once both have answered, with a " K" suffix.
    ASSERT_TRUE(waitFor([&] { return cell(4, BusTableModel::VsReference).contains(" K"); }))
        << cell(4, BusTableModel::VsReference).toStdString();
    // Wind at 5 is another family, so it shows no irradiance comparison.
    EXPECT_EQ(cell(5, BusTableModel::VsReference).contains("Irrad"), false);
    // The choice is kept in the bus, which saveBus writes.
    EXPECT_EQ(window->bus().reference, 3);

    // Row 1 is address 4. The trend opens for it together with the reference.
    window->view()->selectRow(1);
    auto* trend = window->findChild<QPushButton*>("ButtonBusTrend");
    ASSERT_TRUE(trend->isEnabled());
    QTest::mouseClick(trend, Qt::LeftButton);
#ifdef DAZADERI_HAVE_CHARTS
    // trendWindow exists only in builds with charts.
    app::BusTrendWindow* chart = window->trendWindow();
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->addresses(), (std::vector<int>{3, 4})) << "the reference first";
    EXPECT_EQ(chart->quantity(), device::Quantity::Irradiance);
    ASSERT_EQ(chart->chartCount(), 2u);
    // Waits for at least three rows of history before looking at runs.
    ASSERT_TRUE(waitFor([&] { return chart->history().rows() >= 3; }));
    EXPECT_GE(chart->shownRuns(0), 1u);
    // Values of both, and the deviation of the one that is not the reference.
    ASSERT_EQ(chart->history().channels().size(), 3u);
    // Changing the quantity keeps two charts but clears the history.
    chart->setQuantity(device::Quantity::Pt100);
    EXPECT_EQ(chart->chartCount(), 2u);
    EXPECT_EQ(chart->history().rows(), 0u) << "another kind starts anew";
#endif
}

}  // namespace
}  // namespace dz::test
