// "Find device..." in the real window on Qt's offscreen platform, against the simulator: the
// entry and the button follow the connection, the dialog shows its progress and its finds, and
// "Use" puts a find into the window's controls so that Connect reaches the sensor.
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTreeWidget>

#include "app/bus_window.h"
#include "app/find_device_dialog.h"
#include "gui_fixture.h"
#include "sim_process.h"

namespace dz::test {
namespace {

// Drives the Find device dialog of the real window. Controls are reached by object name or by
// accessible name, so the tests also check that those names exist.
class FindDeviceTest : public GuiTest {
  protected:
    // Returns the window's dialog after clicking the button. That is null, with a failed
    // expectation, if the dialog never became visible.
    app::FindDeviceDialog* openDialog() {
        QTest::mouseClick(widget<QPushButton>("ButtonFindDevice"), Qt::LeftButton);
        EXPECT_TRUE(waitFor(
            [&] { return window->findDeviceWindow() && window->findDeviceWindow()->isVisible(); }));
        return window->findDeviceWindow();
    }
    template <typename W = QWidget>
    W* inDialog(const char* name) {
        return childOf<W>(window->findDeviceWindow(), name);
    }
    QPushButton* button(const QString& accessibleName) {
        return buttonOf(window->findDeviceWindow(), accessibleName);
    }
    // Leaves only the given bitrates and framings ticked.
    void choose(const QStringList& bauds, const QStringList& framings) {
        for (auto* box : window->findDeviceWindow()->findChildren<QCheckBox*>()) {
            const bool wanted = bauds.contains(box->text()) || framings.contains(box->text());
            if (box->isChecked() != wanted)
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        }
    }
    // Leaves the caller to make sure the row exists.
    static QString cell(QTreeWidget* list, int row, int column) {
        return list->topLevelItem(row)->text(column);
    }
};

TEST_F(FindDeviceTest, ProgressThenTheFindThenUseSetsTheControlsAndConnectReachesIt) {
    SimProcess sim({"--family", "wind", "--address", "3", "--baud", "38400", "--framing", "8N2"});
    ASSERT_FALSE(sim.ptyPath().empty());
    open({{sim.ptyPath(), sim.ptyPath()}});
    ASSERT_TRUE(widget<QPushButton>("ButtonFindDevice")->isVisible());

    app::FindDeviceDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(inDialog<QLineEdit>("EditFindPort")->text().toStdString(), sim.ptyPath());
    // Every control says what it is.
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
        // A spin box speaks for the edit inside it.
        if (!w->isVisible() || !w->focusPolicy() || qobject_cast<QSpinBox*>(w->parentWidget()))
            continue;
        if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
            qobject_cast<QSpinBox*>(w) || qobject_cast<QTreeWidget*>(w)) {
            EXPECT_FALSE(w->accessibleName().isEmpty()) << w->metaObject()->className();
        }
    }

    QLineEdit* addresses = inDialog<QLineEdit>("EditFindAddresses");
    addresses->selectAll();
    QTest::keyClicks(addresses, "1-4");
    // Two bitrates by two framings is four settings to try.
    choose({"19200", "38400"}, {"8N1", "8N2"});
    inDialog<QSpinBox>("SpinFindReplyDelay")->setValue(30);
    QProgressBar* progress = inDialog<QProgressBar>("ProgressFind");
    QLabel* state = inDialog<QLabel>("LabelFindProgress");
    QTest::mouseClick(button("Start"), Qt::LeftButton);
    // Four addresses at four settings, twice: a quick pass at the factory's reply delay, then
    // one that allows the 30 ms chosen.
    EXPECT_EQ(progress->maximum(), 32);
    EXPECT_FALSE(button("Start")->isEnabled());
    EXPECT_TRUE(button("Stop")->isEnabled());

    // The window's setting comes first, then the rest of the plan: 19200 8N1, 38400 8N1,
    // 19200 8N2, 38400 8N2.
    ASSERT_TRUE(waitFor([&] { return state->text().contains("38400 8N1"); }))
        << state->text().toStdString();
    EXPECT_GT(progress->value(), 3);
    EXPECT_TRUE(state->text().contains(" s left")) << state->text().toStdString();

    auto* list = inDialog<QTreeWidget>("ListFinds");
    ASSERT_TRUE(
        waitFor([&] { return list->topLevelItemCount() == 1 && button("Start")->isEnabled(); }));
    EXPECT_EQ(cell(list, 0, 0), "3");
    EXPECT_EQ(cell(list, 0, 1), "38400");
    EXPECT_EQ(cell(list, 0, 2), "8N2");
    EXPECT_EQ(cell(list, 0, 3), "wind");
    EXPECT_EQ(cell(list, 0, 4), "91.00-01.00");
    EXPECT_EQ(cell(list, 0, 5), "230517");
    EXPECT_TRUE(state->text().startsWith("Found")) << state->text().toStdString();
    EXPECT_FALSE(dialog->finder().running());

    ASSERT_TRUE(button("Use")->isEnabled());
    QTest::mouseClick(button("Use"), Qt::LeftButton);
    // Use closes the dialog and copies the find's address, bitrate and framing into the window's
    // controls and its engine.
    EXPECT_FALSE(dialog->isVisible());
    auto& c = model().c;
    EXPECT_EQ(c.LabeledEditNodeAddress.text(), "3");
    EXPECT_EQ(model().engine.NodeAddress, 3);
    EXPECT_EQ(c.RadioGroupBitrate.itemIndex(), 2);
    EXPECT_EQ(c.RadioGroupSerialConfig.itemIndex(), 3);
    EXPECT_EQ(field(c.LabeledEditNodeAddress)->text(), "3");

    // Connect uses the copied settings, and the firmware version read back shows the sensor
    // answered.
    QTest::mouseClick(widget<QPushButton>("SpeedButtonConnect"), Qt::LeftButton);
    ASSERT_TRUE(model().connected()) << c.StatusBar1.message();
    EXPECT_TRUE(waitFor([&] { return c.LabeledEditFwVersion.text() == "91.00-01.00"; }));
    // While the window is connected, both ways into the dialog are unavailable.
    EXPECT_FALSE(widget<QPushButton>("ButtonFindDevice")->isVisible());
    EXPECT_FALSE(window->findChild<QAction*>("FindDevice1")->isEnabled());
}

TEST_F(FindDeviceTest, StopHaltsTheScanAndTheMenuEntryOpensTheDialog) {
    // An address of 200 keeps the scan busy long enough to stop it part-way.
    SimProcess sim({"--address", "200"});
    ASSERT_FALSE(sim.ptyPath().empty());
    open({{sim.ptyPath(), sim.ptyPath()}});
    auto* entry = window->findChild<QAction*>("FindDevice1");
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->isEnabled());
    entry->trigger();
    ASSERT_TRUE(waitFor(
        [&] { return window->findDeviceWindow() && window->findDeviceWindow()->isVisible(); }));
    QTest::mouseClick(button("Start"), Qt::LeftButton);
    auto* progress = inDialog<QProgressBar>("ProgressFind");
    // Every address at every setting, a quick pass first and then one with the long waits.
    EXPECT_EQ(progress->maximum(), 2 * 247 * 20);
    // Waits for a few steps so that Stop interrupts a scan that is actually running.
    ASSERT_TRUE(waitFor([&] { return progress->value() >= 2; }));
    QTest::mouseClick(button("Stop"), Qt::LeftButton);
    EXPECT_FALSE(window->findDeviceWindow()->finder().running());
    EXPECT_EQ(inDialog<QLabel>("LabelFindProgress")->text(), "Stopped");
    EXPECT_EQ(inDialog<QTreeWidget>("ListFinds")->topLevelItemCount(), 0);
    EXPECT_FALSE(
        window->findDeviceWindow()->findChild<QLineEdit*>("EditFindPort")->text().isEmpty());
    // The port is free again for the window.
    EXPECT_FALSE(button("Use")->isEnabled());
    QTest::mouseClick(button("Close"), Qt::LeftButton);
    // The finder has let go of the port, so the window's own Connect can open it.
    QTest::mouseClick(widget<QPushButton>("SpeedButtonConnect"), Qt::LeftButton);
    EXPECT_TRUE(model().connected()) << model().c.StatusBar1.message();
}

// The argument is in microseconds: 29,100,000 is 29.1 s and shows as "about 30 s left", and
// 250,000,000 is 250 s, shown as 4 min 10 s.
TEST(TimeLeft, Words) {
    EXPECT_EQ(app::timeLeftText(0).toStdString(), "about 0 s left");
    EXPECT_EQ(app::timeLeftText(29'100'000).toStdString(), "about 30 s left");
    EXPECT_EQ(app::timeLeftText(250'000'000).toStdString(), "about 4 min 10 s left");
}

// "Add finds to a bus": the whole bus's sensors go to the bus window, expected as found,
// polled on the port and line they were found at.
TEST_F(FindDeviceTest, TheFindsOfAWholeBusScanGoToTheBusWindow) {
    // Two sensors share one line at addresses 5 and 9. The range 4-10 below covers both, and the
    // single setting 19200 8N1 keeps the scan short.
    SimProcess sim({"--bus", "wind@5,air@9", "--serial", "4100"});
    ASSERT_FALSE(sim.ptyPath().empty());
    open({{sim.ptyPath(), sim.ptyPath()}});
    app::FindDeviceDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    QLineEdit* addresses = inDialog<QLineEdit>("EditFindAddresses");
    addresses->selectAll();
    QTest::keyClicks(addresses, "4-10");
    choose({"19200"}, {"8N1"});
    inDialog<QSpinBox>("SpinFindReplyDelay")->setValue(30);
    for (auto* radio : dialog->findChildren<QRadioButton*>())
        if (radio->accessibleName() == "Whole bus") click(radio);
    // With nothing found yet, there is nothing to add to a bus.
    EXPECT_FALSE(button("Add finds to a bus")->isEnabled());
    QTest::mouseClick(button("Start"), Qt::LeftButton);
    auto* list = inDialog<QTreeWidget>("ListFinds");
    ASSERT_TRUE(
        waitFor([&] { return list->topLevelItemCount() == 2 && button("Start")->isEnabled(); }));
    ASSERT_TRUE(button("Add finds to a bus")->isEnabled());
    QTest::mouseClick(button("Add finds to a bus"), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());

    app::BusWindow* bus = window->busWindow();
    ASSERT_NE(bus, nullptr);
    EXPECT_TRUE(bus->isVisible());
    EXPECT_EQ(bus->line().port, sim.ptyPath());
    EXPECT_EQ(bus->line().baud, 19200u);
    auto& table = bus->table();
    ASSERT_EQ(table.rowCount(), 2);
    // Rows follow the addresses found in order, with the serial number reported by the simulator.
    EXPECT_EQ(table.cellText(table.rows()[0], app::BusTableModel::Address), "5");
    EXPECT_EQ(table.cellText(table.rows()[0], app::BusTableModel::Family), "wind");
    EXPECT_EQ(table.cellText(table.rows()[0], app::BusTableModel::Serial), "4100");
    EXPECT_EQ(table.cellText(table.rows()[1], app::BusTableModel::Address), "9");
    // Polling runs on the port and line the finds came from, and a status of OK for address 9
    // shows that the second sensor answers there.
    bus->startPolling();
    EXPECT_TRUE(waitFor([&] {
        return table.cellText(table.rows()[1], app::BusTableModel::Status) == "OK";
    })) << table.cellText(table.rows()[1], app::BusTableModel::Status).toStdString();
    bus->close();
}

}  // namespace
}  // namespace dz::test
