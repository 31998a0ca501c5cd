// The main window without a device: how it starts, what it offers to keyboard users and
// assistive tools, its menu, its port box and its secondary windows.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <stdexcept>

#include "app/adapter_menu.h"
#include "app/paced_timer.h"
#include "gui_fixture.h"

namespace dz::test {
namespace {

using device::Color;

const std::vector<device::PortEntry> kOnePort{{"/dev/ttyUSB0", "/dev/ttyUSB0"}};
const std::vector<device::PortEntry> kTwoPorts{{"/dev/ttyUSB0", "/dev/ttyUSB0"},
                                               {"/dev/ttyACM0", "/dev/ttyACM0"}};
const device::PortEntry kSimA{"/run/user/0/dazaderi/ports/sim-qx2rev5-7",
                              "/dev/pts/3 (sim-qx2rev5-7)"};
const device::PortEntry kSimB{"/run/user/0/dazaderi/ports/sim-wind-8", "/dev/pts/4 (sim-wind-8)"};
const device::PortEntry kUart{"/dev/ttyS0", "/dev/ttyS0"};

using StartTest = GuiTest;

TEST_F(StartTest, WindowStartsIdleAndDisconnected) {
    auto& w = open();
    EXPECT_EQ(w.windowTitle(), "DAzaderi v2.7.0.0 - 12:34:56");
    auto* connect = widget<QPushButton>("SpeedButtonConnect");
    EXPECT_EQ(connect->text(), "Connect");
    EXPECT_TRUE(connect->isCheckable());
    EXPECT_FALSE(connect->isChecked());
    for (const char* name : {"ButtonRead", "ButtonWrite", "ButtonSave", "ButtonReset",
                             "ButtonStatsClear", "ButtonStatsSaveForcing"})
        EXPECT_FALSE(widget<QPushButton>(name)->isEnabled()) << name;
    EXPECT_FALSE(widget("PanelStats")->isVisible());
    EXPECT_FALSE(widget("PanelWindCfg")->isVisible());
    EXPECT_FALSE(widget("RadioGroupLedsSwitchOffTime")->isVisible());
    EXPECT_EQ(field(model().c.LabeledEditSerialDelay)->text(), "1");
    EXPECT_EQ(field(model().c.LabeledEditEnergyThr)->text(), "50");
    EXPECT_EQ(field(model().c.LabeledEditNodeAddress)->text(), "1");
    EXPECT_TRUE(widget<QRadioButton>("RadioGroupBitrateItem1")->isChecked());
    EXPECT_TRUE(widget<QRadioButton>("RadioGroupSerialConfigItem0")->isChecked());
    EXPECT_TRUE(widget<QRadioButton>("RadioGroupAnalogOutModeItem2")->isChecked());
    EXPECT_TRUE(widget<QRadioButton>("RadioGroupAnalogOutSelItem2")->isChecked());
    EXPECT_TRUE(widget<QRadioButton>("RadioGroupStatsResetItem3")->isChecked());
    EXPECT_TRUE(widget<QCheckBox>("CheckBoxPT100ReadingEnable")->isChecked());
    EXPECT_EQ(base(model().c.LabeledEditSerialNumber),
              QApplication::palette().color(QPalette::Button));
    EXPECT_EQ(base(model().c.LabeledEditReadings0), QApplication::palette().color(QPalette::Base));
    EXPECT_TRUE(field(model().c.LabeledEditReadings0)->isVisible());
    EXPECT_FALSE(field(model().c.LabeledEditReadings2)->isVisible());

    EXPECT_EQ(w.timerRX().interval(), 5);
    EXPECT_EQ(w.timerPolling().interval(), 100);
    EXPECT_EQ(w.timer1s().interval(), 1000);
    EXPECT_FALSE(w.timerRX().active());
    EXPECT_FALSE(w.timerPolling().active());
    EXPECT_TRUE(w.timer1s().isActive());
}

// The About window comes after the main window, so it finds the version the main window read.
TEST_F(StartTest, PortCarriesModbusBytesWithoutSoftwareFlowControl) {
    // With XON/XOFF on, a reply byte 0x13 (a CRC byte, a serial delay of 19 ms) would stop the
    // port's output for good and the link would die in timeouts.
    auto& port = open().port().serialPort();
    EXPECT_FALSE(port.XOuputFlowCtl());
    EXPECT_FALSE(port.XInputFlowCtl());
    EXPECT_TRUE(port.TXResume());
}

TEST_F(StartTest, SecondaryWindowsAreCreatedHiddenAfterTheMainWindow) {
    open();
    EXPECT_FALSE(about->isVisible());
    EXPECT_FALSE(calibration->isVisible());
    const auto& info = about->aboutModel().MemoInfo();
    ASSERT_GE(info.size(), 2u);
    EXPECT_EQ(info[0], "DAzaderi");
    EXPECT_EQ(info[1], "2.7.0.0");
    EXPECT_FALSE(model().ServiceMode);
}

TEST_F(StartTest, FixedSizeWithoutTheStatisticsPanel) {
    auto& w = open();
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(model().c.FormMain.height(), model().FullHeight - 151);
    EXPECT_EQ(w.height(), w.pixelHeight(model().FullHeight - 151));
    // The shrunken window still shows the command buttons above the status bar.
    auto* reset = widget("ButtonReset");
    const int bottom = reset->mapTo(&w, QPoint(0, reset->height())).y();
    EXPECT_LE(bottom, w.statusBar()->geometry().top());
}

TEST_F(StartTest, StatusBarHasFourSeparatePanels) {
    open();
    const QStringList expected{"TxCount:", "Errors:", "Timeouts:", "NAKs:"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(window->statusPanel(i)->text(), expected[i]);
        EXPECT_TRUE(window->statusPanel(i)->isVisible());
    }
    model().c.StatusBar1.setPanel(2, "Timeouts: 7");
    EXPECT_EQ(window->statusPanel(2)->text(), "Timeouts: 7");
}

struct PortCase {
    const char* name;
    std::vector<device::PortEntry> ports;
    int selected;
    const char* text;
};

TEST_F(StartTest, OnlyASinglePortIsSelectedAtStart) {
    const PortCase cases[] = {{"none", {}, -1, ""},
                              {"one", kOnePort, 0, "/dev/ttyUSB0"},
                              {"two", kTwoPorts, -1, ""},
                              {"a UART and a simulator", {kUart, kSimA}, 1, kSimA.display.c_str()},
                              {"two simulators", {kUart, kSimA, kSimB}, -1, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.ports);
        auto* combo = widget<QComboBox>("ComboBoxComPort");
        EXPECT_EQ(combo->count(), int(c.ports.size()));
        EXPECT_EQ(combo->currentIndex(), c.selected);
        EXPECT_EQ(combo->currentText(), c.text);
        EXPECT_EQ(model().PortPath, c.selected < 0 ? "" : c.ports[size_t(c.selected)].path);
        window->close();
    }
}

TEST_F(StartTest, OpeningTheListRebuildsItAndClearsTheSelection) {
    open(kOnePort);
    auto* combo = widget<QComboBox>("ComboBoxComPort");
    const int before = listings;
    combo->showPopup();
    EXPECT_EQ(listings, before + 1);
    EXPECT_EQ(combo->count(), 1);
    EXPECT_EQ(combo->currentIndex(), -1);
    combo->hidePopup();
    // Closed without a pick, the port chosen before still stands.
    EXPECT_EQ(model().PortPath, "/dev/ttyUSB0");
    EXPECT_TRUE(combo->isEditable());
}

// Every control carries a name for assistive tools: its caption or label without "&".
TEST_F(StartTest, EveryControlHasAnAccessibleName) {
    open();
    for (QWidget* w : window->centralWidget()->findChildren<QWidget*>()) {
        const bool control = qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractButton*>(w) ||
                             qobject_cast<QComboBox*>(w) || qobject_cast<QGroupBox*>(w);
        if (!control || w->parent()->inherits("QComboBox")) continue;
        EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
        EXPECT_FALSE(w->accessibleName().contains('&')) << w->objectName().toStdString();
    }
    struct Named {
        const char* object;
        const char* name;
    };
    for (const auto& [object, name] :
         {Named{"ComboBoxComPort", "COM"}, Named{"SpeedButtonConnect", "Connect"},
          Named{"LabeledEditNodeAddress", "Address"},
          Named{"RadioGroupBitrate", "Bitrate [kBit/s]"},
          Named{"LabeledEditSerialDelay", "Serial delay [ms]"},
          Named{"LabeledEditStatusCalibration", "Cal."},
          Named{"LabeledEditStatusStatsDirty", "Stats pending data"},
          Named{"CheckBoxPT100ReadingEnable", "PT100 temperature reading"},
          Named{"UpDownEnergyAccThrUp", "Energy thr [W/m2] up"}})
        EXPECT_EQ(widget(object)->accessibleName(), name) << object;
}

// What Qt's bridge hands to assistive tools over AT-SPI: the interface's texts and actions.
std::string accessibleName(QWidget* w) {
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name).toStdString();
}
void doAccessibleAction(QWidget* w, const QString& action) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    ASSERT_TRUE(a && a->actionInterface()) << w->objectName().toStdString();
    ASSERT_TRUE(a->actionInterface()->actionNames().contains(action))
        << w->objectName().toStdString() << " offers "
        << a->actionInterface()->actionNames().join(", ").toStdString();
    a->actionInterface()->doAction(action);
}

// A screen reader reads a status panel's count, not only what the count is of: the panel's
// name is its text.
TEST_F(StartTest, StatusPanelsReadTheirCountsToAssistiveTools) {
    open();
    const QStringList start{"TxCount:", "Errors:", "Timeouts:", "NAKs:"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(accessibleName(window->statusPanel(i)), start[i].toStdString());
    model().c.StatusBar1.setPanel(0, "TxCount: 12");
    model().c.StatusBar1.setPanel(3, "NAKs: 1");
    EXPECT_EQ(accessibleName(window->statusPanel(0)), "TxCount: 12");
    EXPECT_EQ(accessibleName(window->statusPanel(3)), "NAKs: 1");
    EXPECT_EQ(accessibleName(window->statusPanel(1)), "Errors:");
}

// An assistive tool operates a check box, radio item or toggle button by its "Toggle" action,
// which flips the widget without a click: the model must follow as it does for a click.
TEST_F(StartTest, ToggleActionsOfAssistiveToolsReachTheModel) {
    open();
    const QString toggle = QAccessibleActionInterface::toggleAction();
    doAccessibleAction(widget("CheckBoxPT100ReadingEnable"), toggle);
    EXPECT_FALSE(model().c.CheckBoxPT100ReadingEnable.checked());
    doAccessibleAction(widget("RadioGroupSerialConfigItem3"), toggle);
    EXPECT_EQ(model().c.RadioGroupSerialConfig.itemIndex(), 3);
    EXPECT_TRUE(widget<QRadioButton>("RadioGroupSerialConfigItem3")->isChecked());
    EXPECT_FALSE(widget<QRadioButton>("RadioGroupSerialConfigItem0")->isChecked());

    // Connect tries the port and, as for a click, shows the button up again when it fails.
    auto* combo = widget<QComboBox>("ComboBoxComPort");
    QTest::keyClicks(combo->lineEdit(), "/dev/dazaderi-no-such-port");
    auto* connect = widget<QPushButton>("SpeedButtonConnect");
    doAccessibleAction(connect, toggle);
    EXPECT_EQ(window->port().Port(), "/dev/dazaderi-no-such-port");
    EXPECT_FALSE(connect->isChecked());
    EXPECT_FALSE(model().c.SpeedButtonConnect.down());
}

TEST_F(StartTest, TabSkipsReadOnlyFields) {
    open();
    for (QLineEdit* e : window->findChildren<QLineEdit*>()) {
        if (e->parent()->inherits("QComboBox")) continue;
        const bool inTabChain = e->focusPolicy() & Qt::TabFocus;
        EXPECT_EQ(inTabChain, !e->isReadOnly()) << e->objectName().toStdString();
    }
    EXPECT_FALSE(field(model().c.LabeledEditReadings6)->isReadOnly());
    EXPECT_TRUE(field(model().c.LabeledEditReadings0)->isReadOnly());
}

TEST_F(StartTest, MnemonicsFocusTheirFields) {
    open();
    auto* address = widget<QLabel>("LabeledEditNodeAddressLabel");
    EXPECT_EQ(address->text(), "&Address");
    EXPECT_EQ(address->buddy(), field(model().c.LabeledEditNodeAddress));
    EXPECT_EQ(widget<QLabel>("LabeledEditSerialDelayLabel")->buddy(),
              field(model().c.LabeledEditSerialDelay));
    EXPECT_EQ(widget<QGroupBox>("RadioGroupSerialConfig")->title(), "Serial &config");

    window->activateWindow();
    ASSERT_TRUE(waitFor([&] { return window->isActiveWindow(); }));
    QTest::keyClick(window.get(), Qt::Key_D, Qt::AltModifier);
    EXPECT_TRUE(field(model().c.LabeledEditSerialDelay)->hasFocus());
    // A group's letter lands on its selected item.
    QTest::keyClick(window.get(), Qt::Key_B, Qt::AltModifier);
    EXPECT_TRUE(widget<QRadioButton>("RadioGroupBitrateItem1")->hasFocus());
}

TEST_F(StartTest, TooltipsExplainTheStatusFields) {
    open();
    EXPECT_EQ(field(model().c.LabeledEditStatusCalibration)->toolTip(),
              "Factory calibration: OK/FAIL (need recalibration)");
    EXPECT_EQ(field(model().c.LabeledEditEnergyThr)->toolTip(),
              "Energy threshold for accumulation [0..2000]");
}

TEST_F(StartTest, SpinnersStepTheirFieldWithinTheirRange) {
    open();
    auto* up = widget<QToolButton>("UpDownLabeledEditNodeAddressUp");
    auto* down = widget<QToolButton>("UpDownLabeledEditNodeAddressDown");
    QLineEdit* address = field(model().c.LabeledEditNodeAddress);
    QTest::mouseClick(down, Qt::LeftButton);
    EXPECT_EQ(address->text(), "1");  // no wrap below 1
    QTest::mouseClick(up, Qt::LeftButton);
    QTest::mouseClick(up, Qt::LeftButton);
    EXPECT_EQ(address->text(), "3");
    EXPECT_EQ(model().c.LabeledEditNodeAddress.text(), "3");
    address->setFocus();
    QTest::keyClick(address, Qt::Key_Down);
    EXPECT_EQ(address->text(), "2");
}

// A spinner steps from whatever its field shows: a value the program set, one typed, one pasted.
TEST_F(StartTest, SpinnersStepFromTheNumberTheirFieldShows) {
    open();
    QLineEdit* delay = field(model().c.LabeledEditSerialDelay);
    model().c.LabeledEditSerialDelay.setText("50");
    QTest::mouseClick(widget<QToolButton>("UpDownLabeledEditSerialDelayUp"), Qt::LeftButton);
    EXPECT_EQ(delay->text(), "51");

    QLineEdit* address = field(model().c.LabeledEditNodeAddress);
    address->setFocus();
    address->selectAll();
    QTest::keyClicks(address, "20");
    QTest::keyClick(address, Qt::Key_Up);
    EXPECT_EQ(address->text(), "21");
    EXPECT_EQ(model().engine.NodeAddress, 21);

    QLineEdit* threshold = field(model().c.LabeledEditEnergyThr);
    QApplication::clipboard()->setText("1500");
    threshold->setFocus();
    threshold->selectAll();
    QTest::keyClick(threshold, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(model().EnergyThreshold, 1500);
    QTest::mouseClick(widget<QToolButton>("UpDownEnergyAccThrDown"), Qt::LeftButton);
    EXPECT_EQ(threshold->text(), "1499");
}

// The port box holds exactly what the user put there, however it got there.
TEST_F(StartTest, PortBoxKeepsWhatTheUserPutThere) {
    open(kTwoPorts);
    auto* combo = widget<QComboBox>("ComboBoxComPort");
    QLineEdit* edit = combo->lineEdit();
    const auto shows = [&](const QString& path) {
        EXPECT_EQ(edit->text().toStdString(), path.toStdString());
        EXPECT_EQ(model().c.ComboBoxComPort.text(), path.toStdString());
    };
    // Picked from the list.
    combo->showPopup();
    QAbstractItemView* list = combo->view();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(1, 0)).center());
    shows("/dev/ttyACM0");
    EXPECT_EQ(model().PortPath, "/dev/ttyACM0");

    // Typed over a selection of a listed port: the first character stays.
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, "/dev/ttyUSB7");
    shows("/dev/ttyUSB7");

    // Typed at the end.
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, "9");
    shows("/dev/ttyUSB9");

    // Pasted over everything.
    QApplication::clipboard()->setText("/dev/ttyACM3");
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    shows("/dev/ttyACM3");

    // Typed over a selection again, now the start of a listed name: what Connect would open
    // is what the box shows at every step.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, "/dev/tty");
    shows(edit->text());
    QTest::keyClicks(edit, "USB0x");
    shows("/dev/ttyUSB0x");
}

// A simulator that has gone is still in the list read at start. The path typed over it stays
// what was typed, through Enter and Connect, and is offered as a completion only while a port
// of that name exists.
TEST_F(StartTest, ATypedPathIsNeverCompletedToAPortThatIsGone) {
    const device::PortEntry stale{"/run/user/0/dazaderi/ports/sim-bus-18543",
                                  "/dev/pts/987 (sim-bus-18543)"};
    open({stale});
    ASSERT_EQ(model().c.ComboBoxComPort.itemIndex(), 0);
    // The simulator is gone: the system lists no port any more.
    model().seams.listPorts = [] { return std::vector<device::PortEntry>{}; };
    auto* combo = widget<QComboBox>("ComboBoxComPort");
    QLineEdit* edit = combo->lineEdit();
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, "/dev/pts/987");
    EXPECT_EQ(edit->text(), "/dev/pts/987");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(edit->text(), "/dev/pts/987");
    EXPECT_EQ(model().c.ComboBoxComPort.itemIndex(), -1);
    QTest::mouseClick(widget<QPushButton>("SpeedButtonConnect"), Qt::LeftButton);
    EXPECT_EQ(window->port().Port(), "/dev/pts/987");
}

// The list of the port box shows its entries whole, however long.
TEST_F(StartTest, PortListEntriesAreNotCut) {
    const device::PortEntry byId{"/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0",
                                 "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0 "
                                 "(ttyUSB0)"};
    open({byId, {"/dev/ttyS0", "/dev/ttyS0"}});
    auto* combo = widget<QComboBox>("ComboBoxComPort");
    combo->showPopup();
    QAbstractItemView* list = combo->view();
    ASSERT_TRUE(waitFor([&] { return list->isVisible(); }));
    // The popup's own window must be as wide too, or the list is clipped inside it.
    const int shown = std::min(list->viewport()->width(), list->window()->width());
    for (int i = 0; i < combo->count(); ++i) {
        const QRect item = list->visualRect(list->model()->index(i, 0));
        EXPECT_LE(list->fontMetrics().horizontalAdvance(combo->itemText(i)),
                  std::min(item.width(), shown) - 4)
            << combo->itemText(i).toStdString();
    }
    combo->hidePopup();
    // The closed box is narrower than the by-id path: its whole text is the tooltip.
    combo->setCurrentIndex(0);
    EXPECT_EQ(combo->toolTip(), combo->itemText(0));
    combo->setCurrentIndex(1);
    EXPECT_EQ(combo->toolTip(), QString());
}

// The length limit stops typing, not what the program shows.
TEST_F(StartTest, ProgramTextLongerThanTheTypingLimitShowsWhole) {
    open();
    QLineEdit* windK = field(model().c.LabeledEditWindK);
    EXPECT_EQ(windK->maxLength(), 16);
    model().c.LabeledEditWindK.setText("0.12345678901234567");
    EXPECT_EQ(windK->text(), "0.12345678901234567");
    QLineEdit* address = field(model().c.LabeledEditNodeAddress);
    address->selectAll();
    QTest::keyClicks(address, "12345");
    EXPECT_EQ(address->text(), "123");
}

TEST_F(StartTest, TypingGoesToTheModelAndTheModelsAnswerShows) {
    open();
    QLineEdit* delay = field(model().c.LabeledEditSerialDelay);
    delay->selectAll();
    QTest::keyClicks(delay, "25");
    EXPECT_EQ(model().c.LabeledEditSerialDelay.text(), "25");
    // A program change shows in the widget, without running the widget's edit signal again.
    model().c.LabeledEditReadings0.setText("123.4");
    EXPECT_EQ(field(model().c.LabeledEditReadings0)->text(), "123.4");
    model().c.LabeledEditReadings0.setColor(Color::Yellow);
    EXPECT_EQ(base(model().c.LabeledEditReadings0), QColor(Qt::yellow));
}

TEST_F(StartTest, RadioItemsFollowTheModelsList) {
    open();
    auto& framing = model().c.RadioGroupSerialConfig;
    framing.deleteItem(4);
    EXPECT_EQ(widget<QGroupBox>("RadioGroupSerialConfig")->findChildren<QRadioButton*>().size(), 4);
    framing.appendItem("SL comp");
    auto radios = widget<QGroupBox>("RadioGroupSerialConfig")->findChildren<QRadioButton*>();
    ASSERT_EQ(radios.size(), 5);
    click(widget<QRadioButton>("RadioGroupSerialConfigItem3"));
    EXPECT_EQ(framing.itemIndex(), 3);
}

// Nothing is clipped in the font the system substitutes for the designed one.
TEST_F(StartTest, NoCaptionIsClipped) {
    open();
    expectNothingClipped();
    model().c.PanelStats.setVisible(true);
    model().c.FormMain.setHeight(model().FullHeight);
    expectNothingClipped();
}

TEST_F(StartTest, CtrlXClosesTheWindowEvenFromAnEditField) {
    auto& w = open();
    QLineEdit* delay = field(model().c.LabeledEditSerialDelay);
    delay->setFocus();
    w.activateWindow();
    ASSERT_TRUE(waitFor([&] { return delay->hasFocus(); }));
    QTest::keyClick(delay, Qt::Key_X, Qt::ControlModifier);
    EXPECT_TRUE(waitFor([&] { return !w.isVisible(); }));
    EXPECT_EQ(delay->text(), "1");  // not cut
}

// Selected text in an edit is cut, however much Ctrl+X is also the Exit key; the window stays.
TEST_F(StartTest, CtrlXCutsTextSelectedInAnEditField) {
    auto& w = open();
    auto* combo = widget<QComboBox>("ComboBoxComPort");
    QLineEdit* fields[] = {combo->lineEdit(), field(model().c.LabeledEditSerialDelay)};
    combo->lineEdit()->setText("/dev/ttyUSB7");
    for (QLineEdit* edit : fields) {
        const QString text = edit->text();
        edit->setFocus();
        w.activateWindow();
        ASSERT_TRUE(waitFor([&] { return edit->hasFocus(); }));
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
        QCoreApplication::processEvents();
        EXPECT_TRUE(w.isVisible()) << edit->objectName().toStdString();
        EXPECT_EQ(QApplication::clipboard()->text(), text);
    }
    EXPECT_TRUE(combo->lineEdit()->text().isEmpty());
    // Nothing selected: Exit.
    combo->setFocus();
    ASSERT_TRUE(waitFor([&] { return fields[0]->hasFocus() || combo->hasFocus(); }));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_TRUE(waitFor([&] { return !w.isVisible(); }));
}

// "View" → "Adapter": the echo handling and the wait for an adapter that comes back, each an
// item an assistive tool can find and check, taking effect on the model at once and kept for
// the next start. Reconnecting is off until chosen.
TEST_F(StartTest, AdapterMenuSetsEchoAndReconnectAndKeepsThem) {
    QTemporaryDir dir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    open();
    device::FormMainModel& m = window->model();
    EXPECT_EQ(m.engine.Echo, modbus::EchoMode::Auto);
    EXPECT_FALSE(m.ReconnectWhenBack);
    auto* echoOff = window->findChild<QAction*>("EchoOff");
    auto* reconnect = window->findChild<QAction*>("ReconnectWhenBack");
    ASSERT_TRUE(echoOff && reconnect);
    EXPECT_TRUE(window->findChild<QAction*>("EchoAuto")->isChecked());
    EXPECT_EQ(reconnect->text(), "&Reconnect when the adapter comes back");
    EXPECT_TRUE(reconnect->isCheckable());
    EXPECT_FALSE(reconnect->isChecked());
    echoOff->trigger();
    reconnect->trigger();
    EXPECT_EQ(m.engine.Echo, modbus::EchoMode::Off);
    EXPECT_TRUE(m.ReconnectWhenBack);

    // What the next start reads.
    m.engine.Echo = modbus::EchoMode::Auto;
    m.ReconnectWhenBack = false;
    app::applyAdapterSettings(m);
    EXPECT_EQ(m.engine.Echo, modbus::EchoMode::Off);
    EXPECT_TRUE(m.ReconnectWhenBack);
    reconnect->trigger();
    app::applyAdapterSettings(m);
    EXPECT_FALSE(m.ReconnectWhenBack);
}

TEST_F(StartTest, MenuOffersExitAndAbout) {
    open();
    QStringList titles;
    for (QAction* a : window->menuBar()->actions()) titles << a->text();
    EXPECT_EQ(titles, (QStringList{"&File", "&View", "&Help"}));
    auto* exit = window->findChild<QAction*>("Exit1");
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->text(), "E&xit");
    EXPECT_EQ(exit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_X));
    auto* aboutAction = window->findChild<QAction*>("About1");
    ASSERT_NE(aboutAction, nullptr);
    EXPECT_EQ(aboutAction->text(), "&About...");
    // The item returns at once (an assistive tool waits for that); the window opens modally
    // right after, and a timer looks at it from inside its modal loop.
    bool returned = false;
    bool shownModalAfterReturn = false;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (!about->isVisible()) return;
        shownModalAfterReturn = returned && about->isModal();
        about->reject();
    });
    look.start(5);
    aboutAction->trigger();
    returned = true;
    EXPECT_TRUE(waitFor([&] { return shownModalAfterReturn; }));
}

TEST_F(StartTest, CalibrationOpensOnlyInServiceModeOnQx2OrVk5) {
    struct Case {
        bool service, qx2, vk5, wind, opens;
    };
    const Case cases[] = {{false, true, false, false, false},
                          {true, false, false, false, false},
                          {true, false, false, true, false},
                          {true, true, false, false, true},
                          {true, false, true, false, true}};
    open();
    QLineEdit* cal = field(model().c.LabeledEditStatusCalibration);
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.service << c.qx2 << c.vk5 << c.wind);
        model().ServiceMode = c.service;
        model().FamilyQX2 = c.qx2;
        model().FamilyVK5 = c.vk5;
        model().FamilyWind = c.wind;
        bool opened = false;
        for (QWidget* target :
             {static_cast<QWidget*>(cal), widget("LabeledEditStatusCalibrationLabel")}) {
            opened = false;
            QTimer::singleShot(0, [&] {
                opened = calibration->isVisible();
                if (opened) calibration->reject();
            });
            QTest::mouseDClick(target, Qt::LeftButton);
            QApplication::processEvents();
            EXPECT_EQ(opened, c.opens) << target->objectName().toStdString();
            EXPECT_FALSE(calibration->isVisible());
        }
    }
}

TEST_F(StartTest, ClosingRunsTheDisconnectPath) {
    open();
    model().c.LabeledEditReadings0.setText("5");
    model().c.LabeledEditSerialNumber.setText("123");
    window->close();
    EXPECT_EQ(field(model().c.LabeledEditReadings0)->text(), "");
    EXPECT_EQ(field(model().c.LabeledEditSerialNumber)->text(), "");
    EXPECT_EQ(widget<QPushButton>("SpeedButtonConnect")->text(), "Connect");
}

TEST_F(StartTest, ConnectingToNothingLeavesTheButtonUp) {
    open();
    auto* combo = widget<QComboBox>("ComboBoxComPort");
    QTest::keyClicks(combo->lineEdit(), "/dev/dazaderi-no-such-port");
    auto* connect = widget<QPushButton>("SpeedButtonConnect");
    QTest::mouseClick(connect, Qt::LeftButton);
    EXPECT_FALSE(connect->isChecked());
    EXPECT_EQ(connect->text(), "Connect");
    EXPECT_EQ(window->port().Port(), "/dev/dazaderi-no-such-port");
    EXPECT_TRUE(combo->isEnabled());
}

// A network serial server typed into the box is tried as typed, and why it could not be
// reached is shown where the other connection messages are.
TEST_F(StartTest, ATypedServerThatRefusesIsNamedInTheStatusBar) {
    open();
    auto* combo = widget<QComboBox>("ComboBoxComPort");
    // A port that was free a moment ago: nothing listens there.
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ASSERT_EQ(::bind(probe, reinterpret_cast<sockaddr*>(&address), size), 0);
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
    ::close(probe);
    const std::string url = "tcp://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    QTest::keyClicks(combo->lineEdit(), QString::fromStdString(url));
    auto* connect = widget<QPushButton>("SpeedButtonConnect");
    QTest::mouseClick(connect, Qt::LeftButton);
    // The server is reached in the background; the window says so and goes on.
    EXPECT_TRUE(connect->isChecked());
    EXPECT_EQ(connect->text(), "Cancel");
    EXPECT_EQ(window->statusBar()->currentMessage().toStdString(),
              "Connecting to " + url + "...");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !connect->isChecked(); }, 5000));
    EXPECT_EQ(connect->text(), "Connect");
    EXPECT_EQ(window->port().Port(), url);
    EXPECT_EQ(window->statusBar()->currentMessage().toStdString(),
              url + " refused the connection: no server listens on that port");
}

// An assistive tool reads a field's value through its text and may write it as a whole
// (voice input, automation): what it writes is the user's entry as typing would be, and a
// read-only field stays the program's.
TEST_F(StartTest, AssistiveToolsReadAndWriteTheFieldsText) {
    open();
    QLineEdit* delay = field(model().c.LabeledEditSerialDelay);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(delay);
    ASSERT_TRUE(a && a->textInterface() && a->editableTextInterface());
    EXPECT_EQ(a->text(QAccessible::Name).toStdString(), "Serial delay [ms]");
    EXPECT_EQ(a->textInterface()->text(0, a->textInterface()->characterCount()).toStdString(), "1");
    a->editableTextInterface()->replaceText(0, a->textInterface()->characterCount(), "25");
    EXPECT_EQ(delay->text().toStdString(), "25");
    EXPECT_EQ(model().c.LabeledEditSerialDelay.text(), "25");

    model().c.LabeledEditReadings0.setText("123.4");
    QAccessibleInterface* reading =
        QAccessible::queryAccessibleInterface(field(model().c.LabeledEditReadings0));
    EXPECT_EQ(reading->text(QAccessible::Name).toStdString(), "Irrad [W/m2]");
    EXPECT_EQ(
        reading->textInterface()->text(0, reading->textInterface()->characterCount()).toStdString(),
        "123.4");
    reading->editableTextInterface()->replaceText(0, 5, "9");
    EXPECT_EQ(model().c.LabeledEditReadings0.text(), "123.4");
    EXPECT_EQ(field(model().c.LabeledEditReadings0)->text().toStdString(), "123.4");
}

// ---- program start ----

class Thrower : public QObject {
  public:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) throw std::runtime_error("the sky fell");
        if (e->type() == QEvent::User + 1) throw 42;
        return QObject::event(e);
    }
};

TEST(Program, AnEscapedExceptionIsShownAndTheLoopGoesOn) {
    testApplication();
    QStringList shown;
    app::Application::setErrorDisplay([&](const QString& m) { shown << m; });
    Thrower thrower;
    QEvent first(QEvent::User);
    QEvent second(QEvent::Type(QEvent::User + 1));
    QApplication::sendEvent(&thrower, &first);
    QApplication::sendEvent(&thrower, &second);
    EXPECT_EQ(shown, (QStringList{"the sky fell", ""}));
    app::Application::setErrorDisplay(nullptr);
}

// Both are there, hidden, before anyone asks for them: a fault in building one shows at start.
TEST(Program, SecondaryWindowsAreBuiltHiddenAtStartAndOnlyOnce) {
    testApplication();
    app::FormMainWorld world;
    world.listPorts = [] { return std::vector<device::PortEntry>{}; };
    world.clock = [] { return std::string("12:34:56"); };
    app::ProgramWindows windows = app::createWindows(std::move(world));
    const auto dialogs = windows.main->findChildren<QDialog*>();
    ASSERT_EQ(dialogs.size(), 2);
    for (QDialog* d : dialogs) EXPECT_FALSE(d->isVisible());
    service::FormAbout* about = windows.about();
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(windows.about(), about);
    EXPECT_EQ(about->parent(), windows.main.get());
    EXPECT_FALSE(about->isVisible());
    service::FormCalibration* calibration = windows.calibration();
    ASSERT_NE(calibration, nullptr);
    EXPECT_EQ(windows.calibration(), calibration);
    EXPECT_EQ(windows.main->findChildren<QDialog*>().size(), 2);
}

// An object that sends a second event from inside the first, as handlers often do.
struct Nester : QObject {
    std::function<void()> during;
    bool event(QEvent* e) override {
        if (e->type() != QEvent::User) return QObject::event(e);
        if (during) during();
        QEvent inner(QEvent::Type(QEvent::User + 2));
        QApplication::sendEvent(this, &inner);
        return true;
    }
};

TEST(Program, EventBoundariesEncloseEachTopLevelEventOnceAndARemovedHookNeverRuns) {
    testApplication();
    ASSERT_TRUE(app::Application::reportsEventBoundaries());
    std::vector<std::string> seen;
    Nester nester;
    const int first = app::Application::addEventBoundary([&] { seen.push_back("before"); },
                                                         [&] { seen.push_back("after"); });
    int second = -1;
    second = app::Application::addEventBoundary([&] { seen.push_back("before 2"); },
                                                [&] { seen.push_back("after 2"); });
    nester.during = [&] {
        seen.push_back("handler");
        app::Application::removeEventBoundary(second);
    };
    QEvent outer(QEvent::User);
    QApplication::sendEvent(&nester, &outer);
    app::Application::removeEventBoundary(first);
    QApplication::sendEvent(&nester, &outer);
    // The second event, after both hooks went, runs its handler alone.
    EXPECT_EQ(seen, (std::vector<std::string>{"before", "before 2", "handler", "after", "handler"}));
}

// A modal window runs its own loop inside the handler that opened it; what that loop delivers
// is a new top-level event, what the handler itself sends is not.
TEST(Program, AModalWindowsLoopDeliversTopLevelEvents) {
    testApplication();
    std::vector<std::string> seen;
    struct Opener : QObject {
        std::vector<std::string>* seen;
        bool event(QEvent* e) override {
            if (e->type() == QEvent::User) {
                seen->push_back("opens");
                QEvent sync(QEvent::Type(QEvent::User + 3));
                QCoreApplication::sendEvent(this, &sync);
                {
                    const app::Application::NestedLoop modal;
                    QEventLoop loop;
                    QCoreApplication::postEvent(this,
                                                new QEvent(QEvent::Type(QEvent::User + 4)));
                    QTimer::singleShot(0, &loop, &QEventLoop::quit);
                    loop.exec();
                }
                QCoreApplication::sendEvent(this, &sync);
                seen->push_back("closed");
                return true;
            }
            if (e->type() == QEvent::User + 3) seen->push_back("sent");
            if (e->type() == QEvent::User + 4) seen->push_back("delivered");
            return QObject::event(e);
        }
    } opener;
    opener.seen = &seen;
    const int hook = app::Application::addEventBoundary([&] { seen.push_back("["); },
                                                        [&] { seen.push_back("]"); });
    QEvent open(QEvent::User);
    QCoreApplication::sendEvent(&opener, &open);
    app::Application::removeEventBoundary(hook);
    // The nested loop's own timer and posted events are each enclosed too.
    std::vector<std::string> events;
    for (const std::string& s : seen)
        if (s != "[" && s != "]") events.push_back(s);
    EXPECT_EQ(events, (std::vector<std::string>{"opens", "sent", "delivered", "sent", "closed"}));
    EXPECT_EQ(seen.front(), "[");
    EXPECT_EQ(seen.back(), "]");
    const auto at = [&](const char* what) {
        return std::find(seen.begin(), seen.end(), what) - seen.begin();
    };
    EXPECT_EQ(seen[size_t(at("opens") + 1)], "sent");  // no boundary inside the handler
    EXPECT_EQ(seen[size_t(at("delivered") - 1)], "[");
    EXPECT_EQ(seen[size_t(at("delivered") + 1)], "]");
    EXPECT_EQ(seen[size_t(at("closed") - 1)], "sent");
}

// The polling heartbeat on the real event loop: idle ticks are not woken for, yet each has run
// by the time anything else happens, and a tick with work comes on time.
TEST(Program, PacedTimerRunsIdleTicksLateButBeforeAnyOtherEvent) {
    testApplication();
    int ticks = 0;
    int idleAhead = 4;
    app::PacedTimer timer(20, [&] { ++ticks; }, [&] { return idleAhead; });
    int wakeUps = 0;
    // Counts the timer events the loop delivers while the pacer is the only timer running.
    struct TimerEvents : QObject {
        int* count;
        explicit TimerEvents(int* c) : count(c) {}
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Timer) ++*count;
            return false;
        }
    } filter(&wakeUps);
    timer.start();
    qApp->installEventFilter(&filter);
    // Nothing else happens: the four idle ticks and the fifth come with one wake-up.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= 5; }, 5000));
    qApp->removeEventFilter(&filter);
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(wakeUps, 1);
    // Another event halfway through the next run: the idle ticks due by then run first.
    idleAhead = 1000;
    int ticksSeen = -1;
    Nester nester;
    nester.during = [&] { ticksSeen = ticks; };
    QTest::qWait(70);
    QEvent outer(QEvent::User);
    QCoreApplication::sendEvent(&nester, &outer);
    EXPECT_GE(ticksSeen, 5 + 3);
    timer.stop();
    EXPECT_FALSE(timer.active());
}

// Counts the palettes a widget is given.
class PaletteChanges : public QObject {
  public:
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::PaletteChange) ++count;
        return false;
    }
};

// A field bound to its model through a batch, as the main window binds its fields.
struct BatchedField {
    device::Edit model{"Field"};
    QWidget parent;
    QLineEdit* edit = new QLineEdit(&parent);
    app::ColourBatch colours;
    PaletteChanges changes;
    BatchedField() {
        app::bindEdit(model, edit, new QLabel(&parent), &colours);
        edit->installEventFilter(&changes);
    }
    QColor base() const { return edit->palette().color(QPalette::Base); }
};

TEST(FieldColours, AHeldBatchGivesEachFieldOnlyTheColourItsModelEndsWith) {
    testApplication();
    struct Case {
        const char* what;
        std::vector<Color> colours;
        Color shown;
        int paletteChanges;
    };
    const Case cases[] = {
        {"yellow and back", {Color::Yellow, Color::Window}, Color::Window, 0},
        {"yellow", {Color::Yellow}, Color::Yellow, 1},
        {"yellow, green, red", {Color::Yellow, Color::Green, Color::Red}, Color::Red, 1},
        {"nothing", {}, Color::Window, 0},
    };
    for (const Case& c : cases) {
        BatchedField f;
        f.colours.hold();
        for (Color colour : c.colours) f.model.setColor(colour);
        EXPECT_EQ(f.changes.count, 0) << c.what << ": reached the widget while held";
        EXPECT_EQ(f.colours.release(), c.paletteChanges > 0) << c.what;
        EXPECT_EQ(f.base(), app::colorOf(c.shown)) << c.what;
        EXPECT_EQ(f.changes.count, c.paletteChanges) << c.what;
    }
}

TEST(FieldColours, TextPassesAHeldBatchAndColoursFollowAgainAfterEachRelease) {
    testApplication();
    BatchedField f;
    f.colours.hold();
    f.model.setColor(Color::Yellow);
    f.model.setText("12.5");
    EXPECT_EQ(f.edit->text(), "12.5");
    EXPECT_EQ(f.base(), app::colorOf(Color::Window));
    f.colours.release();
    EXPECT_EQ(f.base(), QColor(Qt::yellow));
    // Released: at once again.
    f.model.setColor(Color::Window);
    EXPECT_EQ(f.base(), app::colorOf(Color::Window));
    // A second hold notes the field again.
    f.colours.hold();
    f.model.setColor(Color::Red);
    EXPECT_EQ(f.base(), app::colorOf(Color::Window));
    EXPECT_TRUE(f.colours.release());
    EXPECT_EQ(f.base(), QColor(Qt::red));
}

TEST(Program, VersionInformationIsCompiledInWithItsFallbacks) {
    const auto info = device::programVersionInfo("/usr/bin/dazaderi");
    EXPECT_EQ(info.executablePath, "/usr/bin/dazaderi");
    EXPECT_EQ(info.productName, "DAzaderi");
    EXPECT_EQ(info.productVersion, "2.7.0.0");
    const auto partial = device::versionInfoFrom("/x/dazaderi", "DAzaderi", "");
    EXPECT_EQ(partial.productName, "DAzaderi");
    EXPECT_FALSE(partial.productVersion.has_value());
    EXPECT_FALSE(device::versionInfoFrom("/x", "", "").productName.has_value());
}

TEST_F(StartTest, WithoutVersionInformationTheTitleIsTheExecutablePath) {
    app::FormMainWorld world;
    world.listPorts = [] { return std::vector<device::PortEntry>{}; };
    world.version = device::versionInfoFrom("/opt/tools/dazaderi", "", "");
    world.clock = [] { return std::string("01:02:03"); };
    window = std::make_unique<app::FormMain>(std::move(world));
    EXPECT_EQ(window->windowTitle(), "/opt/tools/dazaderi v0 - 01:02:03");
}

}  // namespace
}  // namespace dz::test
