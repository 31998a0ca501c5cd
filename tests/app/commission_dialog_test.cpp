// "Commission sensors..." in the real window on Qt's offscreen platform, against the
// simulator's sequence of new sensors: three commissioned with automatic on (the table, the
// record and the bus file, every control and cell readable over assistive tools, the report as
// a PDF), one commissioned by the Commission button and a Stop while the next waits for it,
// and the bus window's button, which fills the target in and is refused while the bus polls
// that port.
#include "app/commission_dialog.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "app/bus_window.h"
#include "app/commission_report.h"
#include "gui_fixture.h"
#include "records/commission_record.h"
#include "sim_process.h"

namespace dz::test {
namespace {

// The simulator's operator takes a sensor away 2 s after it was saved at its new home: the
// read-back after the save must be over by then, on a loaded test machine too.
class CommissionDialogTest : public GuiTest {
  protected:
    // Triggers the menu action found by its object name and waits until the dialog shows. When the
    // action is missing, an expectation fails and it returns null.
    app::CommissionDialog* openFromMenu() {
        auto* action = window->findChild<QAction*>("CommissionSensors1");
        EXPECT_NE(action, nullptr);
        if (!action) return nullptr;
        action->trigger();
        EXPECT_TRUE(waitFor(
            [&] { return window->commissionWindow() && window->commissionWindow()->isVisible(); }));
        return window->commissionWindow();
    }
    template <typename W = QWidget>
    W* in(const char* name) {
        // Finds a child of the dialog by type and object name; a missing one fails the test and
        // null comes back.
        W* w = window->commissionWindow()->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // The target: the simulator's port at 57600 8E1, addresses from 10, the record in `dir`.
    void target(const SimProcess& sim, const QString& record) {
        // Framing index 1 is what the table below shows as 8E1.
        window->commissionWindow()->setLine({sim.ptyPath(), 57600, 1, 0});
        in<QSpinBox>("SpinCommissionFirst")->setValue(10);
        in<QLineEdit>("EditCommissionRecord")->setText(record);
        in<QLineEdit>("EditCommissionPlant")->setText("Pump station 3");
    }
    QTableWidget* table() { return in<QTableWidget>("TableCommissioned"); }
    // The table's messages, one a line: what a failure shows.
    std::string messages() {
        std::string out;
        for (int r = 0; r < table()->rowCount(); ++r)
            out += "\n" + table()->item(r, 7)->text().toStdString();
        return out;
    }
    // A cell as assistive tools read it.
    QString spoken(int row, int column) {
        // Goes through QAccessible's table interface, so the text is what a screen reader gets,
        // not just the item's own text. It returns an empty string when there is no interface or
        // no cell.
        QAccessibleInterface* t = QAccessible::queryAccessibleInterface(table());
        QAccessibleInterface* cell =
            t && t->tableInterface() ? t->tableInterface()->cellAt(row, column) : nullptr;
        return cell ? cell->text(QAccessible::Name) : QString();
    }
    static std::vector<std::vector<std::string>> record(const QString& path) {
        QFile f(path);
        std::vector<std::vector<std::string>> rows;
        if (!f.open(QIODevice::ReadOnly)) return rows;
        while (!f.atEnd()) rows.push_back(device::csvCells(f.readLine().trimmed().toStdString()));
        return rows;
    }
    static nlohmann::json busFile(const QString& path) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return {};
        // With exceptions off, malformed JSON parses to a discarded value and a missing file gives
        // null. Neither is an object, so the is_object checks fail instead of throwing.
        return nlohmann::json::parse(f.readAll().toStdString(), nullptr, false);
    }
    // 90 s for steps that include finding, writing and reading back a sensor.
    static bool waitLong(const std::function<bool()>& done) { return waitFor(done, 90000); }
};

TEST_F(CommissionDialogTest, ThreeSensorsAutomaticallyTheTableTheRecordAndTheReport) {
    // Three new sensors in turn with serials from 4100. Each is taken away 2000 ms after it is
    // saved.
    SimProcess sim({"--sequence", "qx2,qx2rev5,wind", "--serial", "4100", "--auto-unplug", "2000"});
    ASSERT_FALSE(sim.ptyPath().empty());
    open({{sim.ptyPath(), sim.ptyPath()}});
    app::CommissionDialog* dialog = openFromMenu();
    ASSERT_NE(dialog, nullptr);
    QTemporaryDir dir;
    const QString recordPath = dir.path() + "/line3.csv";
    target(sim, recordPath);
    // Automatic is on when the dialog opens, and the report button stays off until something is
    // commissioned.
    EXPECT_TRUE(in<QCheckBox>("CheckCommissionAutomatic")->isChecked());
    EXPECT_FALSE(in<QPushButton>("ButtonCommissionReport")->isEnabled());

    QTest::mouseClick(in<QPushButton>("ButtonCommissionStart"), Qt::LeftButton);
    ASSERT_TRUE(dialog->running()) << dialog->stateText().toStdString();
    // The port cannot be changed while a session runs.
    EXPECT_FALSE(in<QComboBox>("ComboCommissionPort")->isEnabled());
    EXPECT_TRUE(in<QPushButton>("ButtonCommissionStop")->isEnabled());
    ASSERT_TRUE(waitLong([&] { return table()->rowCount() == 3; }))
        << dialog->stateText().toStdString();
    QTest::mouseClick(in<QPushButton>("ButtonCommissionStop"), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return !dialog->running(); }));
    ASSERT_TRUE(waitFor([&] { return dialog->stateText().contains("3 commissioned"); }))
        << dialog->stateText().toStdString() << messages();

    const char* families[] = {"QX2", "QX2 rev5", "wind"};
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        // Serials follow the sequence; column 3 shows the line each sensor had, column 4 its new
        // address, bitrate and framing.
        EXPECT_EQ(table()->item(r, 1)->text(), QString::number(4100 + r));
        EXPECT_EQ(table()->item(r, 2)->text(), families[r]);
        EXPECT_EQ(table()->item(r, 3)->text(), "1 19200 8N1");
        EXPECT_EQ(table()->item(r, 4)->text(), QString("%1 57600 8E1").arg(10 + r));
        EXPECT_EQ(table()->item(r, 6)->text(), "verified")
            << table()->item(r, 7)->text().toStdString();
        // Verified cells have a light green background.
        EXPECT_EQ(table()->item(r, 6)->background().color(), QColor(0xc8, 0xf0, 0xc8));
        EXPECT_EQ(spoken(r, 1), QString::number(4100 + r));
        EXPECT_EQ(spoken(r, 6), "verified");
    }

    const auto rows = record(recordPath);
    // The header and one row per sensor.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], device::commissionRecordHeader());
    for (size_t i = 1; i <= 3; ++i) {
        EXPECT_EQ(rows[i][1], "done");
        // Rows 1 to 3 hold serials 4100 to 4102 through 4099 + i, and addresses 10 to 12 through 9
        // + i.
        EXPECT_EQ(rows[i][2], std::to_string(4099 + i));
        EXPECT_EQ(rows[i][7] + " " + rows[i][8], std::to_string(9 + i) + " 57600 8E1");
        EXPECT_EQ(rows[i][10], "yes");
    }
    // The bus file sits next to the record, with the same name and a .json extension.
    const auto bus = busFile(dir.path() + "/line3.json");
    ASSERT_TRUE(bus.is_object());
    EXPECT_EQ(bus["bitrate"], 57600);
    EXPECT_EQ(bus["framing"], "8E1");
    ASSERT_EQ(bus["sensors"].size(), 3u);
    EXPECT_EQ(bus["sensors"][2]["serial"], 4102);

    // Every control says what it is.
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
        // Skips hidden widgets, widgets that take no focus, and the inner editors of spin boxes
        // and combo boxes, whose parents carry the name.
        if (!w->isVisible() || !w->focusPolicy() || qobject_cast<QSpinBox*>(w->parentWidget()) ||
            qobject_cast<QComboBox*>(w->parentWidget()))
            continue;
        EXPECT_FALSE(w->accessibleName().isEmpty())
            << w->metaObject()->className() << " " << w->objectName().toStdString();
    }

    ASSERT_TRUE(in<QPushButton>("ButtonCommissionReport")->isEnabled());
    const QString pdf = dir.path() + "/report.pdf";
    QString why;
    ASSERT_TRUE(dialog->writeReport(pdf, &why)) << why.toStdString();
    QFile report(pdf);
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    // The PDF header; the size bound rules out a nearly empty file.
    EXPECT_TRUE(report.read(5).startsWith("%PDF")) << pdf.toStdString();
    EXPECT_GT(report.size(), 4000);
    // scripts/screenshot-report renders this report for the documentation.
    if (const char* keep = std::getenv("DAZADERI_KEEP_REPORT")) {
        // QFile::copy does not overwrite an existing file, so the old copy is removed first.
        QFile::remove(keep);
        EXPECT_TRUE(QFile::copy(pdf, keep)) << keep;
    }
    // A report where no file can be: said so, not reported as written.
    EXPECT_FALSE(dialog->writeReport(dir.path() + "/no/such/dir/report.pdf", &why));
    // The refusal comes with its reason.
    EXPECT_FALSE(why.isEmpty());
}

TEST_F(CommissionDialogTest, OneByTheCommissionButtonThenStopWhileTheNextWaits) {
    // Two new sensors with serials from 4200.
    SimProcess sim({"--sequence", "qx2,qx2", "--serial", "4200", "--auto-unplug", "2000"});
    ASSERT_FALSE(sim.ptyPath().empty());
    open({{sim.ptyPath(), sim.ptyPath()}});
    app::CommissionDialog* dialog = openFromMenu();
    ASSERT_NE(dialog, nullptr);
    QTemporaryDir dir;
    const QString recordPath = dir.path() + "/line4.csv";
    target(sim, recordPath);
    // With automatic off, each sensor found waits for the Commission button.
    click(in<QCheckBox>("CheckCommissionAutomatic"));
    ASSERT_FALSE(in<QCheckBox>("CheckCommissionAutomatic")->isChecked());
    auto* go = in<QPushButton>("ButtonCommissionGo");

    ASSERT_TRUE(dialog->start()) << dialog->stateText().toStdString();
    // The button is enabled once a sensor has been found. The state names its serial and the
    // address it will get.
    ASSERT_TRUE(waitLong([&] { return go->isEnabled(); })) << dialog->stateText().toStdString();
    EXPECT_TRUE(dialog->stateText().contains("serial 4200")) << dialog->stateText().toStdString();
    EXPECT_TRUE(dialog->stateText().contains("address 10")) << dialog->stateText().toStdString();
    // Nothing is written before the button.
    EXPECT_EQ(table()->rowCount(), 0);
    QTest::mouseClick(go, Qt::LeftButton);
    // The button is disabled as soon as it is clicked, so one sensor is not written twice.
    EXPECT_FALSE(go->isEnabled());
    ASSERT_TRUE(waitLong([&] { return table()->rowCount() == 1; }));
    EXPECT_EQ(table()->item(0, 4)->text(), "10 57600 8E1");

    // The next one is found and waits; Stop ends the session with it untouched.
    ASSERT_TRUE(waitLong([&] { return go->isEnabled(); })) << dialog->stateText().toStdString();
    // The second sensor, 4201, is found and waits.
    EXPECT_TRUE(dialog->stateText().contains("serial 4201")) << dialog->stateText().toStdString();
    QTest::mouseClick(in<QPushButton>("ButtonCommissionStop"), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return !dialog->running(); }));
    // Stopping ends the session with the waiting sensor untouched, so only one was commissioned.
    ASSERT_TRUE(waitFor([&] { return dialog->stateText().startsWith("Ended: 1 commissioned"); }))
        << dialog->stateText().toStdString();
    EXPECT_FALSE(go->isEnabled());
    EXPECT_TRUE(in<QPushButton>("ButtonCommissionStart")->isEnabled());
    EXPECT_EQ(table()->rowCount(), 1);
    const auto rows = record(recordPath);
    // The header and the single commissioned row.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1][2], "4200");
    ASSERT_EQ(busFile(dir.path() + "/line4.json")["sensors"].size(), 1u);
}

TEST_F(CommissionDialogTest, TheBusWindowsButtonFillsTheLineAndIsRefusedWhileTheBusPolls) {
    // One sensor and no auto-unplug; the session is stopped by hand.
    SimProcess sim({"--sequence", "qx2", "--serial", "4300"});
    ASSERT_FALSE(sim.ptyPath().empty());
    open({{sim.ptyPath(), sim.ptyPath()}});
    app::BusWindow& bus = window->showBusWindow();
    bus.setLine(sim.ptyPath(), 38400, 3);
    bus.startPolling();
    // The bus window's Commission button opens the dialog with the bus's port, bitrate and framing
    // filled in.
    QTest::mouseClick(bus.findChild<QPushButton*>("ButtonBusCommission"), Qt::LeftButton);
    ASSERT_TRUE(waitFor(
        [&] { return window->commissionWindow() && window->commissionWindow()->isVisible(); }));
    app::CommissionDialog* dialog = window->commissionWindow();
    EXPECT_EQ(dialog->line().port, sim.ptyPath());
    EXPECT_EQ(dialog->line().baud, 38400u);
    EXPECT_EQ(dialog->line().framing, 3);
    QTemporaryDir dir;
    in<QLineEdit>("EditCommissionRecord")->setText(dir.path() + "/line5.csv");

    // Refused while the bus window polls that port, and no record file is created.
    EXPECT_FALSE(dialog->start());
    EXPECT_TRUE(dialog->stateText().contains("the bus window polls"))
        << dialog->stateText().toStdString();
    EXPECT_FALSE(QFile::exists(dir.path() + "/line5.csv"));

    bus.stopPolling();
    // holdsPort turns false only after the poller releases the port, so the test waits for it.
    ASSERT_TRUE(waitFor([&] { return !bus.holdsPort(sim.ptyPath()); }));
    EXPECT_TRUE(dialog->start()) << dialog->stateText().toStdString();
    EXPECT_TRUE(waitFor([&] { return dialog->stateText().contains("serial 4300"); }))
        << dialog->stateText().toStdString();
    // The session is stopped before the test ends, while the found sensor still waits.
    dialog->stop();
    ASSERT_TRUE(waitFor([&] { return !dialog->running(); }));
}

TEST_F(CommissionDialogTest, AListOfAddressesUsedUpEndsTheSessionAndSaysSo) {
    SimProcess sim({"--sequence", "qx2,qx2", "--serial", "4400", "--auto-unplug", "2000"});
    ASSERT_FALSE(sim.ptyPath().empty());
    open({{sim.ptyPath(), sim.ptyPath()}});
    app::CommissionDialog* dialog = openFromMenu();
    ASSERT_NE(dialog, nullptr);
    QTemporaryDir dir;
    target(sim, dir.path() + "/line6.csv");
    auto* list = in<QLineEdit>("EditCommissionAddresses");
    // Typing into the addresses field selects the list mode.
    QTest::keyClicks(list, "31");
    EXPECT_TRUE(in<QRadioButton>("RadioCommissionList")->isChecked());
    ASSERT_TRUE(dialog->start()) << dialog->stateText().toStdString();
    // With a single address in the list, the session ends by itself after one sensor is
    // commissioned at 31.
    ASSERT_TRUE(waitLong([&] { return !dialog->running(); })) << dialog->stateText().toStdString();
    ASSERT_EQ(table()->rowCount(), 1);
    EXPECT_EQ(table()->item(0, 4)->text(), "31 57600 8E1");
    EXPECT_TRUE(dialog->stateText().startsWith(
        "The addresses of the plan are used up. Ended: 1 commissioned"))
        << dialog->stateText().toStdString();
}

// The report of a long session: the rows go on over pages, none lost at a page's foot.
TEST_F(CommissionDialogTest, ALongSessionsReportGoesOnOverPages) {
    app::CommissionReport report;
    report.plant = "Pump station 3";
    report.date = QDate(2026, 12, 13);
    report.line = "/dev/ttyUSB0, 57600 8E1";
    for (int i = 0; i < 60; ++i) {
        app::CommissionRow row;
        row.time = "2026-12-13T10:00:00.000+01:00";
        // Every seventh row (i = 0, 7, …, 56), 9 rows in all, is not done and carries a longer
        // message.
        row.outcome.result =
            i % 7 ? device::CommissionResult::Done : device::CommissionResult::NotDone;
        row.outcome.identity.serial = uint32_t(5000 + i);
        row.outcome.after = device::LineSettings{"/dev/ttyUSB0", 57600, 1, 10 + i};
        row.outcome.verified = i % 7 != 0;
        row.outcome.written = {"address=" + std::to_string(10 + i), "framing=8E1", "bitrate=57.6",
                               "save"};
        row.outcome.message = i % 7 ? "written, saved and read back"
                                    : "no answer after the address was written; it may "
                                      "listen at address " +
                                          std::to_string(10 + i) + " now";
        report.rows.push_back(row);
    }
    QTemporaryDir dir;
    const QString path = dir.path() + "/long.pdf";
    QString why;
    ASSERT_TRUE(app::writeCommissionReport(path, report, &why)) << why.toStdString();
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // A page object each; "/Type /Pages" is their parent.
    const auto pages = QString::fromLatin1(bytes).count(QRegularExpression("/Type /Page[^s]"));
    EXPECT_GE(pages, 3);
    EXPECT_LE(pages, 6);
}

// A target that makes no session is refused at Start with its reason, and nothing is written.
TEST_F(CommissionDialogTest, StartIsRefusedWithTheReasonForATargetThatMakesNoSession) {
    SimProcess sim({"--sequence", "qx2", "--serial", "4500"});
    ASSERT_FALSE(sim.ptyPath().empty());
    open({{sim.ptyPath(), sim.ptyPath()}});
    app::CommissionDialog* dialog = openFromMenu();
    ASSERT_NE(dialog, nullptr);
    QTemporaryDir dir;
    // A JSON file whose format field is not a backup's.
    QFile notABackup(dir.path() + "/profile.json");
    ASSERT_TRUE(notABackup.open(QIODevice::WriteOnly));
    notABackup.write("{\"format\": \"something else\"}");
    notABackup.close();
    const QString record = dir.path() + "/line7.csv";
    struct Case {
        const char* what;
        QString port, addresses, profile, record;
        const char* says;
    };
    const QString port = QString::fromStdString(sim.ptyPath());
    // Each case changes one thing from a workable target and names the words its refusal must
    // contain.
    const Case cases[] = {
        {"no port", "", "", "", record, "Choose the port"},
        {"an address past 247", port, "10-300", "", record, "1 to 247"},
        {"a profile that is no backup", port, "", notABackup.fileName(), record,
         "is no backup file"},
        {"a profile that is not there", port, "", dir.path() + "/missing.json", record,
         "Cannot read the profile"},
        {"no record", port, "", "", "", "Choose a record file"},
        {"a record where none can be", port, "", "", dir.path() + "/no/dir/line7.csv", "line7.csv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // setEditText sets the text of the editable port combo.
        in<QComboBox>("ComboCommissionPort")->setEditText(c.port);
        in<QLineEdit>("EditCommissionAddresses")->setText(c.addresses);
        (c.addresses.isEmpty() ? in<QRadioButton>("RadioCommissionFirst")
                               : in<QRadioButton>("RadioCommissionList"))
            ->setChecked(true);
        in<QLineEdit>("EditCommissionProfile")->setText(c.profile);
        in<QLineEdit>("EditCommissionRecord")->setText(c.record);
        // Each case is refused, no session starts, and the reason names the problem; the last case
        // names the record file.
        EXPECT_FALSE(dialog->start());
        EXPECT_FALSE(dialog->running());
        EXPECT_TRUE(dialog->stateText().contains(c.says)) << dialog->stateText().toStdString();
    }
    // No case wrote the record.
    EXPECT_FALSE(QFile::exists(record));
}

TEST_F(CommissionDialogTest, StartIsRefusedOnThePortTheMainWindowIsConnectedTo) {
    SimProcess sim({"--sequence", "qx2", "--serial", "4600"});
    ASSERT_FALSE(sim.ptyPath().empty());
    open({});
    auto* combo = widget<QComboBox>("ComboBoxComPort");
    combo->lineEdit()->selectAll();
    // Types the pty into the main window's port combo, then connects with the main window's
    // connect button.
    QTest::keyClicks(combo->lineEdit(), QString::fromStdString(sim.ptyPath()));
    auto* connect = widget<QPushButton>("SpeedButtonConnect");
    QTest::mouseClick(connect, Qt::LeftButton);
    // A checked button means the main window holds the port.
    ASSERT_TRUE(connect->isChecked());

    app::CommissionDialog* dialog = openFromMenu();
    ASSERT_NE(dialog, nullptr);
    QTemporaryDir dir;
    target(sim, dir.path() + "/line8.csv");
    // Refused because the main window is connected to the target port, and nothing is written.
    EXPECT_FALSE(dialog->start());
    EXPECT_TRUE(dialog->stateText().contains("the main window is connected to"))
        << dialog->stateText().toStdString();
    EXPECT_FALSE(QFile::exists(dir.path() + "/line8.csv"));
}

}  // namespace
}  // namespace dz::test
