// Save configuration... and Load configuration... against the simulator on a pseudo-terminal:
// the file the window saves is the command line's backup, a load lists the differences and
// writes the file's values when accepted, and the command line reads them back afterwards.
#include "app/configuration_menu.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/differences_dialog.h"
#include "gui_fixture.h"
#include "sim_process.h"

namespace dz::test {
namespace {

// Result of one command-line run: exitCode keeps -1 until cli fills it from the finished QProcess,
// and out and err hold its standard output and error decoded in the local 8-bit encoding.
struct CliRun {
    int exitCode = -1;
    QString out, err;
};

// The command line against the same port, run while the window is disconnected.
CliRun cli(const std::string& port, QStringList args) {
    // A non-empty DAZADERI_BIN names the directory that holds dazaderi-cli, so a value of
    // build/bin runs build/bin/dazaderi-cli. An unset or empty variable falls back to the
    // DAZADERI_CLI_PROGRAM path fixed at build time.
    const char* bin = std::getenv("DAZADERI_BIN");
    const QString program =
        bin && *bin ? QString(bin) + "/dazaderi-cli" : QString(DAZADERI_CLI_PROGRAM);
    args.prepend(QString::fromStdString(port));
    args.prepend("--port");
    QProcess p;
    p.start(program, args);
    // Waits up to 20000 ms, and the wait's own result is not checked. Callers judge the run by the
    // exit code and the output captured after it.
    p.waitForFinished(20000);
    return {p.exitCode(), QString::fromLocal8Bit(p.readAllStandardOutput()),
            QString::fromLocal8Bit(p.readAllStandardError())};
}

// With exceptions turned off, a missing or malformed file parses to a discarded value instead of
// throwing. Callers therefore check is_object() or compare the whole value.
nlohmann::json readJson(const QString& path) {
    std::ifstream in(path.toStdString());
    return nlohmann::json::parse(in, nullptr, false);
}

// Drives the configuration menu in the real window. answerNextModal has to be armed before an
// action is triggered, because the load's dialogs are modal and block the test until they close.
class ConfigurationMenuTest : public GuiTest {
  protected:
    // Reports failures with ASSERT in a void helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
    // to stop the test when connecting fails.
    void connectTo(const SimProcess& sim) {
        ASSERT_FALSE(sim.ptyPath().empty()) << "the simulator did not start";
        // The window only exists after the first open. A reconnect in the same test reuses that
        // window, and its menu and chooser with it.
        if (!window) open();
        auto* combo = widget<QComboBox>("ComboBoxComPort");
        // Selecting first makes the typed path replace whatever port the field already held.
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo->lineEdit(), QString::fromStdString(sim.ptyPath()));
        QTest::mouseClick(connectButton(), Qt::LeftButton);
        ASSERT_TRUE(connectButton()->isChecked());
        // The firmware version field only fills once a read from the device has come back, which
        // is more than the port having opened.
        ASSERT_TRUE(
            waitFor([&] { return !field(model().c.LabeledEditFwVersion)->text().isEmpty(); }));
    }
    // Toggles the checked Connect button off. The pseudo-terminal has to be free before the
    // command line uses it.
    void disconnect() {
        QTest::mouseClick(connectButton(), Qt::LeftButton);
        ASSERT_FALSE(model().connected());
    }
    QPushButton* connectButton() { return widget<QPushButton>("SpeedButtonConnect"); }
    app::ConfigurationMenu& menu() { return *window->configurationMenu(); }
    // The file the chooser gives, as a user would pick it.
    void choose(const QString& path) {
        // Replaces the file dialog, for saving and for loading alike, with one that returns path
        // and ignores both arguments.
        menu().setFileChooser([path](QWidget*, bool) { return path; });
    }
    // Answers the next modal window: the differences (their rows noted, Write or Cancel
    // pressed) or a message (its text noted, closed).
    void answerNextModal(bool write) {
        // A 10 ms timer owned by the window keeps firing inside the modal's own event loop. It
        // handles the first differences dialog or message box it finds, and does nothing while
        // neither is active.
        auto* poll = new QTimer(window.get());
        poll->start(10);
        QObject::connect(poll, &QTimer::timeout, [this, poll, write] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* d = qobject_cast<app::DifferencesDialog*>(modal)) {
                rows.clear();
                for (int i = 0; i < d->table()->topLevelItemCount(); ++i) {
                    const auto* item = d->table()->topLevelItem(i);
                    rows.push_back(item->text(0) + "|" + item->text(1) + "|" + item->text(2));
                }
                // Write writes the file's values. reject() is the same as Cancel and writes
                // nothing.
                write ? d->writeButton()->click() : d->reject();
                // deleteLater and not delete, because this code is running inside the timer's own
                // timeout.
                poll->deleteLater();
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                message = box->text();
                box->accept();
                poll->deleteLater();
            }
        });
    }
    // Compares a prefix, so a status such as "Saved the configuration to …" still matches.
    bool statusSays(const char* start) {
        return QString::fromStdString(model().c.StatusBar1.message()).startsWith(start);
    }

    // The save and backup files go here and are removed with the fixture.
    QTemporaryDir dir;
    // Each row is "label|device value|file value". rows stays empty when no differences dialog
    // appeared.
    QStringList rows;
    QString message;
};

// Without a connection there is no device to save from or write to, so both actions follow the
// Connect button.
TEST_F(ConfigurationMenuTest, EnabledOnlyWhileConnected) {
    SimProcess sim({"--family", "wind"});
    open();
    EXPECT_FALSE(menu().saveAction()->isEnabled());
    EXPECT_FALSE(menu().loadAction()->isEnabled());
    EXPECT_EQ(menu().saveAction()->text(), "&Save configuration...");
    ASSERT_NO_FATAL_FAILURE(connectTo(sim));
    EXPECT_TRUE(menu().saveAction()->isEnabled());
    EXPECT_TRUE(menu().loadAction()->isEnabled());
    disconnect();
    EXPECT_FALSE(menu().saveAction()->isEnabled());
    EXPECT_FALSE(menu().loadAction()->isEnabled());
}

// The window and the command line take turns on the one simulated port, disconnecting in between.
TEST_F(ConfigurationMenuTest, SaveIsTheCliBackupAndLoadWritesTheDifferencesBack) {
    SimProcess sim({"--family", "qx2", "--options", "0x30"});
    ASSERT_NO_FATAL_FAILURE(connectTo(sim));
    const QString saved = dir.path() + "/window.json";
    choose(saved);
    menu().saveAction()->trigger();
    ASSERT_TRUE(waitFor([&] { return statusSays("Saved the configuration"); }))
        << model().c.StatusBar1.message();
    // Saving reads the device and leaves the connection open.
    EXPECT_TRUE(model().connected());

    // The command line's backup of the same device holds the same registers and settings.
    ASSERT_NO_FATAL_FAILURE(disconnect());
    const QString byCli = dir.path() + "/cli.json";
    const CliRun backup = cli(sim.ptyPath(), {"backup", byCli});
    ASSERT_EQ(backup.exitCode, 0) << backup.err.toStdString();
    const auto fromWindow = readJson(saved), fromCli = readJson(byCli);
    ASSERT_TRUE(fromWindow.is_object());
    // Compares the whole document, so every register and setting key and value must match between
    // the window's save and the command line's backup.
    EXPECT_EQ(fromWindow, fromCli);

    // Three values changed behind the window's back.
    const CliRun set = cli(sim.ptyPath(), {"set", "serial-delay=20", "pt100=off", "wind-k=2"});
    ASSERT_EQ(set.exitCode, 0) << set.err.toStdString();

    // Reconnecting makes the window read the three values the command line just set.
    ASSERT_NO_FATAL_FAILURE(connectTo(sim));
    answerNextModal(true);
    menu().loadAction()->trigger();
    ASSERT_TRUE(waitFor([&] { return statusSays("Loaded"); }))
        << model().c.StatusBar1.message() << " " << message.toStdString();
    // The device's current value comes before the file's. serial-delay was set to 20 and the file
    // holds 0, so the row is "Serial delay [ms]|20|0". Only the three changed values are listed.
    EXPECT_EQ(rows, QStringList({"Serial delay [ms]|20|0", "PT100 temperature reading|off|on",
                                 "Wind K [m/s/pulse]|2.00000000|0.70019531"}))
        << rows.join("\n").toStdString();
    // The window's own Read all shows the file's values.
    EXPECT_TRUE(waitFor([&] { return field(model().c.LabeledEditSerialDelay)->text() == "0"; }));
    EXPECT_TRUE(waitFor([&] { return model().c.CheckBoxPT100ReadingEnable.checked(); }));
    EXPECT_TRUE(model().connected());

    // Read back independently: the device holds the file's values.
    ASSERT_NO_FATAL_FAILURE(disconnect());
    // The command line prints one name=value line for each name, in the order asked.
    const CliRun get = cli(sim.ptyPath(), {"get", "serial-delay", "pt100", "wind-k"});
    EXPECT_EQ(get.out.toStdString(), "serial-delay=0\npt100=on\nwind-k=0.70019531\n")
        << get.err.toStdString();
}

// Changing the bitrate means the window has to follow the device to the new line speed in order to
// keep reading.
TEST_F(ConfigurationMenuTest, ANewBitrateInTheFileMovesTheWindowWithTheDevice) {
    SimProcess sim({"--family", "vk5"});
    ASSERT_NO_FATAL_FAILURE(connectTo(sim));
    const QString file = dir.path() + "/vk5.json";
    choose(file);
    menu().saveAction()->trigger();
    ASSERT_TRUE(waitFor([&] { return statusSays("Saved the configuration"); }));
    auto json = readJson(file);
    // The file is changed in both places, the bitrate setting and register 0x8005, and the
    // differences list shows the change as a single row.
    json["settings"]["bitrate"] = "57.6";
    json["registers"]["0x8005"] = 3;
    std::ofstream(file.toStdString()) << json.dump(2);

    answerNextModal(true);
    menu().loadAction()->trigger();
    ASSERT_TRUE(waitFor([&] { return statusSays("Loaded"); }))
        << model().c.StatusBar1.message() << " " << message.toStdString();
    EXPECT_EQ(rows, QStringList({"Bitrate [kBit/s]|19.2|57.6"}));
    // The window talks to the device at the new bitrate: its Read all shows it, and the
    // readings keep coming without errors.
    EXPECT_TRUE(waitFor([&] { return model().c.RadioGroupBitrate.itemIndex() == 3; }));
    // More than five further transmissions, with no timeouts, show that polling goes on at the new
    // speed.
    const uint32_t tx = model().engine.TxCount;
    EXPECT_TRUE(waitFor([&] { return model().engine.TxCount > tx + 5; }));
    EXPECT_TRUE(model().connected());
    EXPECT_EQ(model().engine.TimeoutCount, 0u);

    ASSERT_NO_FATAL_FAILURE(disconnect());
    // The device now answers only at the new speed, so the command line is told 57600 baud, which
    // is 57.6 kBit/s.
    const CliRun get = cli(sim.ptyPath(), {"--baud", "57600", "get", "bitrate"});
    EXPECT_EQ(get.out.toStdString(), "bitrate=57.6\n") << get.err.toStdString();
}

// A value outside a field's range stops the whole load before anything is written, and no
// differences dialog is shown.
TEST_F(ConfigurationMenuTest, AFileValueTheFieldWouldRefuseIsNamedAndNothingIsWritten) {
    SimProcess sim({"--family", "qx2", "--options", "0x30"});
    ASSERT_NO_FATAL_FAILURE(connectTo(sim));
    const QString file = dir.path() + "/qx2.json";
    choose(file);
    menu().saveAction()->trigger();
    ASSERT_TRUE(waitFor([&] { return statusSays("Saved the configuration"); }));
    auto json = readJson(file);
    // 65000 lies outside 0..2000, so the setting and its register are both changed to keep the
    // file consistent.
    json["settings"]["energy-threshold"] = "65000";
    json["registers"]["0x800B"] = 65000;
    std::ofstream(file.toStdString()) << json.dump(2);

    answerNextModal(true);
    menu().loadAction()->trigger();
    ASSERT_TRUE(waitFor([&] { return !message.isEmpty(); })) << model().c.StatusBar1.message();
    EXPECT_TRUE(message.contains("energy-threshold=65000 (register 0x800B; possible: 0..2000)"))
        << message.toStdString();
    EXPECT_TRUE(message.contains("nothing was written")) << message.toStdString();
    EXPECT_TRUE(rows.isEmpty());
    EXPECT_FALSE(statusSays("Loaded"));
    EXPECT_TRUE(model().connected());

    ASSERT_NO_FATAL_FAILURE(disconnect());
    const CliRun get = cli(sim.ptyPath(), {"get", "energy-threshold"});
    // The device still holds the 200 that was there before the load.
    EXPECT_EQ(get.out.toStdString(), "energy-threshold=200\n") << get.err.toStdString();
}

// A backup taken from a VK5 simulator is loaded while connected to a wind simulator. Only a
// message appears; the false passed to answerNextModal would cancel a differences dialog if one
// were shown.
TEST_F(ConfigurationMenuTest, AFileOfAnotherFamilyIsRefused) {
    SimProcess tilt({"--family", "vk5"});
    const QString file = dir.path() + "/vk5.json";
    ASSERT_EQ(cli(tilt.ptyPath(), {"backup", file}).exitCode, 0);
    SimProcess wind({"--family", "wind"});
    ASSERT_NO_FATAL_FAILURE(connectTo(wind));
    choose(file);
    answerNextModal(false);
    menu().loadAction()->trigger();
    ASSERT_TRUE(waitFor([&] { return !message.isEmpty(); }));
    EXPECT_TRUE(message.contains("from a VK5 tilt device")) << message.toStdString();
    EXPECT_TRUE(message.contains("nothing was written")) << message.toStdString();
    EXPECT_TRUE(rows.isEmpty());
    EXPECT_TRUE(model().connected());
}

}  // namespace
}  // namespace dz::test
