// The main window and the bus window on one port, against the simulator's bus: a row's
// double-click lends the line to the main window, no request of the bus goes out while the
// main window is connected, and the bus polls again after its Disconnect; Connect on the
// bus's port hands the line over the same way, and the bus does not start on a port the
// main window holds.
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>

#include "app/bus_window.h"
#include "gui_fixture.h"
#include "sim_process.h"

namespace dz::test {
namespace {

using app::BusTableModel;

class BusHandOverTest : public GuiTest {
  protected:
    app::BusWindow& busOn(const SimProcess& sim) {
        app::BusWindow& bus = window->showBusWindow();
        bus.setLine(sim.ptyPath(), 19200, 0);
        bus.findChild<QDoubleSpinBox*>("SpinBusCycle")->setValue(0.2);
        EXPECT_TRUE(bus.addSensor(5, "mast"));
        EXPECT_TRUE(bus.addSensor(9, "hut"));
        return bus;
    }
    // Requests the bus has sent to each of its sensors.
    static uint64_t busRequests(app::BusWindow& bus) {
        uint64_t n = 0;
        for (const app::BusRow& row : bus.table().rows())
            if (row.seen) n += row.seen->statistics.requests;
        return n;
    }
    static bool bothAnswer(app::BusWindow& bus) {
        for (const app::BusRow& row : bus.table().rows())
            if (bus.table().cellText(row, BusTableModel::Status) != "OK") return false;
        return true;
    }
    // The main window's count of requests sent goes on while the bus's stands still.
    void onlyTheMainWindowTalks(app::BusWindow& bus) {
        const uint64_t before = busRequests(bus);
        const uint32_t mainBefore = model().engine.TxCount;
        QTest::qWait(1500);  // some seven cycles of the bus, had it polled
        EXPECT_EQ(busRequests(bus), before);
        EXPECT_FALSE(bus.polling());
        EXPECT_GE(model().engine.TxCount, mainBefore + 2);  // about one read a second
    }
    void doubleClickRow(app::BusWindow& bus, int row) {
        QTableView* view = bus.view();
        const QRect cell = view->visualRect(view->model()->index(row, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    }
};

TEST_F(BusHandOverTest, ADoubleClickedRowIsOpenedInTheMainWindowAndTheBusGetsTheLineBack) {
    SimProcess sim({"--bus", "wind@5,air@9", "--serial", "4100"});
    ASSERT_FALSE(sim.ptyPath().empty());
    open();
    app::BusWindow& bus = busOn(sim);
    bus.startPolling();
    ASSERT_TRUE(waitFor([&] { return bothAnswer(bus); })) << bus.stateText().toStdString();

    doubleClickRow(bus, 1);  // address 9
    ASSERT_TRUE(waitFor([&] {
        return model().connected() && !model().c.LabeledEditSerialNumber.text().empty();
    })) << model().c.StatusBar1.message();
    EXPECT_EQ(model().c.LabeledEditSerialNumber.text(), "4101");
    EXPECT_EQ(model().c.LabeledEditNodeAddress.text(), "9");
    EXPECT_EQ(model().PortPath, sim.ptyPath());
    EXPECT_EQ(bus.stateText(), "Line lent to the main window (address 9)");
    EXPECT_EQ(bus.table().rowCount(), 2) << "its rows stay";
    EXPECT_FALSE(bus.findChild<QPushButton*>("ButtonBusStart")->isEnabled());
    onlyTheMainWindowTalks(bus);
    bus.startPolling();  // refused while lent
    EXPECT_FALSE(bus.polling());

    // The user's Disconnect: the bus polls again, from where it was.
    const uint64_t lentAt = busRequests(bus);
    QTest::mouseClick(widget<QPushButton>("SpeedButtonConnect"), Qt::LeftButton);
    EXPECT_FALSE(model().connected());
    EXPECT_FALSE(bus.lent());
    ASSERT_TRUE(waitFor([&] { return busRequests(bus) > lentAt + 4; }));
    EXPECT_TRUE(bus.polling());
    EXPECT_TRUE(bus.stateText().startsWith("Polling 2 sensors")) << bus.stateText().toStdString();
}

TEST_F(BusHandOverTest, ConnectOnTheBussPortHandsTheLineOverAndTheBusDoesNotStartUnderIt) {
    SimProcess sim({"--bus", "wind@5,air@9", "--serial", "4100"});
    ASSERT_FALSE(sim.ptyPath().empty());
    open();
    app::BusWindow& bus = busOn(sim);
    bus.startPolling();
    ASSERT_TRUE(waitFor([&] { return bothAnswer(bus); }));

    // The user types the bus's port and address 5 and presses Connect.
    auto* combo = widget<QComboBox>("ComboBoxComPort");
    combo->lineEdit()->clear();
    QTest::keyClicks(combo->lineEdit(), QString::fromStdString(sim.ptyPath()));
    model().c.LabeledEditNodeAddress.setText("5");
    QTest::mouseClick(widget<QPushButton>("SpeedButtonConnect"), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] {
        return model().connected() && model().c.LabeledEditSerialNumber.text() == "4100";
    })) << model().c.StatusBar1.message();
    EXPECT_EQ(bus.stateText(), "Line lent to the main window (address 5)");
    onlyTheMainWindowTalks(bus);

    // Disconnected by the watchdog as much as by the user: the bus takes the line back.
    model().ReleaseConnection();
    ASSERT_TRUE(waitFor([&] { return bus.polling() && bothAnswer(bus); }));

    // The main window connected first, with the bus stopped: the bus's Start is refused.
    bus.stopPolling();
    ASSERT_TRUE(waitFor([&] { return !bus.holdsPort(sim.ptyPath()); }));
    EXPECT_EQ(bus.stateText(), "Stopped");
    QTest::mouseClick(widget<QPushButton>("SpeedButtonConnect"), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return model().c.LabeledEditSerialNumber.text() == "4100"; }));
    EXPECT_FALSE(bus.lent()) << "the bus did not hold the port: nothing was lent";
    const uint64_t before = busRequests(bus);
    QTest::mouseClick(bus.findChild<QPushButton*>("ButtonBusStart"), Qt::LeftButton);
    EXPECT_FALSE(bus.polling());
    EXPECT_EQ(bus.stateText(),
              QString("Not polling: the main window is connected to %1")
                  .arg(QString::fromStdString(sim.ptyPath())));
    QTest::qWait(600);
    EXPECT_EQ(busRequests(bus), before);
    EXPECT_TRUE(model().connected());
}

}  // namespace
}  // namespace dz::test
