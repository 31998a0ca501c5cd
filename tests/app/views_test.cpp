// The traffic and trend windows on Qt's offscreen platform: opened from the "View" menu, fed
// through the engine's tap, and their controls as a user and a screen reader meet them.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <sys/resource.h>

#include <csignal>

#include "app/readings_logger.h"
#include "app/traffic_window.h"
#include "gui_fixture.h"
#ifdef DAZADERI_HAVE_CHARTS
#include <QChartView>
#include <QDateTimeAxis>
#include <QValueAxis>

#include "app/trend_window.h"
#endif

namespace dz::test {
namespace {

using modbus::LinkEvent;
using modbus::LinkEventKind;

// Fixture for the traffic and trend windows. Its helpers open a view through its menu action, push
// link events into the engine's tap by hand, and check that every control has an accessible name.
class ViewsTest : public GuiTest {
  protected:
    // Looks the action up by object name anywhere under the main window. A miss is a non-fatal
    // failure that carries the name, but the caller still gets the null pointer.
    QAction* menuItem(const char* name) {
        auto* action = window->findChild<QAction*>(name);
        EXPECT_NE(action, nullptr) << name;
        return action;
    }
    // Triggering the menu action is what builds and shows the traffic window; before that,
    // trafficWindow() is null, as the first test checks. The dynamic_cast turns a window of the
    // wrong type into a reported failure.
    app::TrafficWindow& traffic() {
        menuItem("Traffic1")->trigger();
        auto* w = dynamic_cast<app::TrafficWindow*>(window->trafficWindow());
        EXPECT_NE(w, nullptr);
        return *w;
    }
    // Only kind and attempt are set; every other field of the event keeps its default. The event
    // goes through the same tap the engine reports into.
    void report(LinkEventKind kind, int attempt = 1) {
        LinkEvent e;
        e.kind = kind;
        e.attempt = attempt;
        model().engine.tap.report(e);
    }
    // A scroll bar or corner button of a table belongs to the table, which is named.
    static bool insideView(QWidget* w, QWidget* top) {
        // Walks from the widget's parent up to, but not including, top. A QAbstractScrollArea on
        // the way means the widget is part of a view, such as a table's own scroll bars. A scroll
        // area that is top itself does not count.
        for (QWidget* p = w->parentWidget(); p && p != top; p = p->parentWidget())
            if (p->inherits("QAbstractScrollArea")) return true;
        return false;
    }
    // Every control has a name for assistive tools.
    static void expectNamed(QWidget* top) {
        // findChildren is recursive, so nested controls are checked too. Only buttons, combo
        // boxes, scroll bars and tables count as controls; a free scroll bar such as the trend
        // window's look-back bar must have a name.
        for (QWidget* w : top->findChildren<QWidget*>()) {
            const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) ||
                                 qobject_cast<QScrollBar*>(w) || qobject_cast<QTableView*>(w);
            if (!control || insideView(w, top)) continue;
            EXPECT_FALSE(w->accessibleName().isEmpty())
                << w->metaObject()->className() << " " << w->objectName().toStdString();
        }
    }
};

// Views are built lazily. Without either window open, nothing listens on the tap.
TEST_F(ViewsTest, ViewsAreClosedAndUnbuiltUntilOpened) {
    open();
    EXPECT_EQ(window->trafficWindow(), nullptr);
    EXPECT_EQ(window->trendWindow(), nullptr);
    EXPECT_FALSE(model().engine.tap.listening());
}

// The tap listens only while a traffic window is open. Closing the window stops it, so a later
// event never reaches the log.
TEST_F(ViewsTest, TrafficListensOnlyWhileOpen) {
    open();
    app::TrafficWindow& w = traffic();
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(model().engine.tap.listening());
    report(LinkEventKind::Timeout);
    EXPECT_EQ(w.table().rowCount(), 1);
    w.close();
    EXPECT_FALSE(model().engine.tap.listening());
    report(LinkEventKind::Timeout);
    // The second time-out came after the window closed, so the log still holds only the first.
    EXPECT_EQ(w.log().size(), 1u);
}

// Pausing freezes the table, not the collecting. Here the log grows to three events while the
// table shows one, and resuming brings the table up to all three.
TEST_F(ViewsTest, PauseStandsStillWhileCollectingGoesOn) {
    open();
    app::TrafficWindow& w = traffic();
    report(LinkEventKind::Timeout, 1);
    auto* pause = w.findChild<QPushButton*>("ButtonPause");
    ASSERT_NE(pause, nullptr);
    pause->click();
    EXPECT_TRUE(w.paused());
    report(LinkEventKind::Timeout, 2);
    report(LinkEventKind::Timeout, 3);
    EXPECT_EQ(w.table().rowCount(), 1);
    EXPECT_EQ(w.log().size(), 3u);
    pause->click();
    EXPECT_EQ(w.table().rowCount(), 3);
    EXPECT_EQ(w.table().line(2).text, "time-out, attempt 3 of 3");
}

// Sets up three events: one sent frame and two errors. The Errors-only filter, copy of the
// selection, saving and clearing are then checked in turn.
TEST_F(ViewsTest, ErrorsOnlyClearCopyAndSave) {
    open();
    app::TrafficWindow& w = traffic();
    LinkEvent sent;
    sent.kind = LinkEventKind::Sent;
    // The expected text further down reads this frame as a read of 3 registers at 0x0100 from node
    // 1.
    const std::vector<uint8_t> frame{0x01, 0x03, 0x01, 0x00, 0x00, 0x03, 0x04, 0x37};
    sent.bytes = frame;
    model().engine.tap.report(sent);
    report(LinkEventKind::CrcError);
    report(LinkEventKind::WatchdogDisconnect);
    ASSERT_EQ(w.table().rowCount(), 3);

    w.findChild<QCheckBox*>("CheckBoxErrorsOnly")->click();
    // The sent frame is not an error, so only the CRC error and the watchdog disconnect remain.
    ASSERT_EQ(w.table().rowCount(), 2);
    EXPECT_EQ(w.table().line(0).text, "CRC error");

    w.view()->selectAll();
    w.findChild<QPushButton*>("ButtonCopy")->click();
    const QString copied = QApplication::clipboard()->text();
    // A copied row is tab-separated and ends with a newline. The last selected row is the watchdog
    // event.
    EXPECT_TRUE(copied.contains("\tCRC error\n")) << copied.toStdString();
    EXPECT_TRUE(copied.endsWith("\twatchdog: disconnected\n")) << copied.toStdString();

    // A second click turns the filter off again, so the saved file is expected to have all three
    // lines.
    w.findChild<QCheckBox*>("CheckBoxErrorsOnly")->click();
    QTemporaryDir dir;
    const QString path = dir.filePath("traffic.txt");
    QString error;
    ASSERT_TRUE(w.saveTo(path, &error)) << error.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].endsWith("\t01 03 01 00 00 03 04 37\tread 0x0100 irradiance, 3 registers"))
        << lines[0].toStdString();

    // Clear empties both the table and the underlying log.
    w.findChild<QPushButton*>("ButtonClear")->click();
    EXPECT_EQ(w.table().rowCount(), 0);
    EXPECT_EQ(w.log().size(), 0u);
}

// On Linux, writing to /dev/full fails with "no space left", and a file in a missing folder cannot
// be opened. Both saves return false and report an error. The table keeps its row.
TEST_F(ViewsTest, SavingToAFullDiskSaysSoAndKeepsTheLines) {
    open();
    app::TrafficWindow& w = traffic();
    report(LinkEventKind::Timeout);
    QString error;
    EXPECT_FALSE(w.saveTo("/dev/full", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(w.saveTo("/nonexistent-dir/traffic.txt", &error));
    EXPECT_EQ(w.table().rowCount(), 1);
}

// A long reply runs past its column: its tooltip has all of it.
TEST_F(ViewsTest, LongBytesHaveTheirTooltip) {
    open();
    app::TrafficWindow& w = traffic();
    LinkEvent got;
    got.kind = LinkEventKind::Received;
    got.request = {3, 0x100, 11};
    // 27 bytes is a reply to a read of 11 registers: 3 header bytes, 22 data bytes and 2 CRC
    // bytes.
    const std::vector<uint8_t> reply(27, 0xAB);
    got.bytes = reply;
    got.final = got.accepted = true;
    model().engine.tap.report(got);
    const QModelIndex bytes = w.table().index(0, app::TrafficTableModel::Bytes);
    const QString tip = w.table().data(bytes, Qt::ToolTipRole).toString();
    EXPECT_EQ(tip.toStdString(), device::HexBytes(reply));
    // Showing that the text is wider than its column proves the tooltip is the only place the
    // whole reply can be read.
    EXPECT_GT(w.view()->fontMetrics().horizontalAdvance(tip), w.view()->columnWidth(bytes.column()));
}

// Full, the table drops its oldest lines a tenth at a time, not one per new line; a reader who
// scrolled back sees the same lines before and after.
TEST_F(ViewsTest, AFullTableDropsOldLinesInChunksAndRowsStayUnderTheReader) {
    // The view gets a fixed size so that scrolling halfway leaves a definite row under the reader.
    open();
    app::TrafficWindow& w = traffic();
    w.resize(800, 400);
    const int capacity = int(device::TrafficLog::kDefaultCapacity);
    for (int i = 0; i < capacity; ++i) report(LinkEventKind::Timeout, i);
    ASSERT_EQ(w.table().rowCount(), capacity);
    // Events are processed so that the rows are laid out before the scroll bar's maximum is read.
    QCoreApplication::processEvents();
    QScrollBar* bar = w.view()->verticalScrollBar();
    bar->setValue(bar->maximum() / 2);
    QCoreApplication::processEvents();
    const auto topLine = [&] {
        // indexAt takes viewport coordinates, so (4, 4) is the first visible row. If no row is
        // there, the string "none" is returned.
        const QModelIndex top = w.view()->indexAt(QPoint(4, 4));
        return top.isValid() ? w.table().line(top.row()).text : std::string("none");
    };
    const std::string reading = topLine();

    int removals = 0;
    // Counts removal batches, not removed rows.
    QObject::connect(&w.table(), &QAbstractItemModel::rowsRemoved, [&] { ++removals; });
    for (int i = 0; i < 100; ++i) report(LinkEventKind::Timeout, capacity + i);
    // The table may run past the log's capacity without dropping anything.
    EXPECT_EQ(removals, 0);
    const int chunk = capacity / 10;
    // Brings the number of lines beyond capacity to chunk + 1. With a capacity of 10 000, for
    // example, that is 1 001 lines. One batch of 1 000 is then dropped, leaving 10 001 rows. This
    // only holds if a tenth of the capacity is more than 100.
    for (int i = 100; i < chunk + 1; ++i) report(LinkEventKind::Timeout, capacity + i);
    QCoreApplication::processEvents();
    EXPECT_EQ(removals, 1);
    EXPECT_EQ(w.table().rowCount(), capacity + 1);
    EXPECT_EQ(topLine(), reading);
}

// Besides the generic check, the checkbox's accessible name equals its visible label.
TEST_F(ViewsTest, TrafficControlsAreNamed) {
    open();
    app::TrafficWindow& w = traffic();
    expectNamed(&w);
    EXPECT_EQ(w.findChild<QCheckBox*>("CheckBoxErrorsOnly")->accessibleName(), "Errors only");
}

// One polling cycle as the tap tells it: the live read sent and its reply accepted.
void reportCycle(device::FormMainModel& model, const std::vector<uint8_t>& reply) {
    // The Sent and Received events share one request. The reply is marked final and accepted,
    // which is the form in which the readings logger and trend window take a cycle.
    LinkEvent sent;
    sent.kind = LinkEventKind::Sent;
    sent.request = {3, 0x100, 3};
    sent.attempt = 1;
    model.engine.tap.report(sent);
    LinkEvent got;
    got.kind = LinkEventKind::Received;
    got.request = {3, 0x100, 3};
    got.bytes = reply;
    got.final = got.accepted = true;
    model.engine.tap.report(got);
}

// The reply of node 1 to a read of three registers.
std::vector<uint8_t> threeRegisters(uint16_t a, uint16_t b, uint16_t c) {
    // Node 1, function 3 and a byte count of 6, then each register high byte first; for example,
    // 815 gives 0x03, 0x2F. The two trailing zero bytes stand where the CRC goes.
    std::vector<uint8_t> r{
        1,          3, 6, uint8_t(a >> 8), uint8_t(a), uint8_t(b >> 8), uint8_t(b), uint8_t(c >> 8),
        uint8_t(c), 0, 0};
    return r;  // the log takes what the engine accepted; the CRC is the engine's business
}

// Starting and stopping a readings log. The menu item's text switches between start and stop, the
// status-bar label appears and disappears, and a file line is written per cycle.
TEST_F(ViewsTest, ReadingsLogWritesEachCycleShowsItsFileAndEnds) {
    open();
    auto* item = menuItem("LogReadings1");
    EXPECT_EQ(item->text(), "&Log readings...");
    auto* label = window->findChild<QLabel*>("LabelReadingsLog");
    ASSERT_NE(label, nullptr);
    // The status-bar label exists from the start but stays hidden until a log is started.
    EXPECT_FALSE(label->isVisibleTo(window.get()));
    EXPECT_FALSE(model().engine.tap.listening());

    QTemporaryDir dir;
    const QString path = dir.filePath("readings.csv");
    QString error;
    auto& logger = window->readingsLogger();
    ASSERT_TRUE(window->startReadingsLog(path, &error)) << error.toStdString();
    EXPECT_TRUE(label->isVisibleTo(window.get()));
    // The whole name where the status bar has room for it, else cut in the middle; the
    // tooltip and the description for assistive tools always have the whole path.
    const bool fits = label->fontMetrics().horizontalAdvance("Log: readings.csv") <=
                      label->contentsRect().width();
    EXPECT_EQ(label->text() == "Log: readings.csv", fits)
        << label->text().toStdString() << " in " << label->contentsRect().width() << " px";
    EXPECT_TRUE(label->text().startsWith("Log: ")) << label->text().toStdString();
    EXPECT_EQ(label->toolTip(), path);
    EXPECT_EQ(label->accessibleDescription(), "Logging readings to " + path);
    EXPECT_EQ(label->accessibleName(), "Readings log");
    EXPECT_EQ(item->text(), "Stop &logging readings");
    reportCycle(model(), threeRegisters(815, 100, 0xFF));
    reportCycle(model(), threeRegisters(816, 100, 0xFF));
    EXPECT_EQ(logger.lines(), 2u);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Flushed line by line: all there while the log is still kept.
    EXPECT_EQ(file.readAll().count('\n'), 3);
    file.close();

    // After stop(), the tap goes quiet again, since no view is open.
    logger.stop();
    EXPECT_FALSE(logger.logging());
    EXPECT_FALSE(model().engine.tap.listening());
    EXPECT_FALSE(label->isVisibleTo(window.get()));
    EXPECT_EQ(item->text(), "&Log readings...");
}

// Opening /dev/full succeeds, so the start is accepted; the failure comes with the first write.
// qWaitFor gives the logger up to two seconds to stop, report it in a message box, and release the
// tap, while the main window stays up.
TEST_F(ViewsTest, AFullDiskEndsTheLogWithAMessageAndTheToolGoesOn) {
    open();
    QString error;
    auto& logger = window->readingsLogger();
    ASSERT_TRUE(window->startReadingsLog("/dev/full", &error));
    reportCycle(model(), threeRegisters(815, 100, 0xFF));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !logger.logging(); }, 2000));
    auto* box = window->findChild<QMessageBox*>("MessageLogStopped");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->text().contains("stopped")) << box->text().toStdString();
    EXPECT_FALSE(model().engine.tap.listening());
    EXPECT_TRUE(window->isVisible());
    // Closing the box keeps it from outliving the test.
    box->close();
}

// The disk fills up in the middle of a line: the file ends with the last whole line, in a
// folder whose name no single-byte code page holds.
TEST_F(ViewsTest, AFullDiskLeavesOnlyWholeLinesInTheLog) {
    // The folder name mixes Greek and CJK characters, so the path must pass through as Unicode to
    // be opened at all.
    open();
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QString::fromUtf8("Messwerte Ω 東京")));
    const QString path = dir.filePath(QString::fromUtf8("Messwerte Ω 東京/readings.csv"));
    auto& logger = window->readingsLogger();
    QString error;
    ASSERT_TRUE(window->startReadingsLog(path, &error)) << error.toStdString();
    reportCycle(model(), threeRegisters(815, 100, 0xFF));
    // The size after one full cycle is the baseline the file must return to.
    const qint64 whole = QFileInfo(path).size();
    ASSERT_GT(whole, 0);

    // The file may grow by ten bytes more, the next line needs more.
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    // By default, SIGXFSZ terminates the process when a write passes the size limit. Ignoring it
    // makes the write fail with EFBIG instead.
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = before;
    // Ten bytes more than the current size is less than the next line needs, so that line can only
    // be written in part.
    limited.rlim_cur = rlim_t(whole + 10);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    reportCycle(model(), threeRegisters(816, 100, 0xFF));
    // The old limit and signal handler are restored right after the cycle, before waiting, so
    // nothing else in the test process runs under the cap.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldSignal);

    ASSERT_TRUE(waitFor([&] { return !logger.logging(); }));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // The size equals the baseline and ends in a newline, so none of the cut line is left. The two
    // newlines are the lines written before the cap.
    EXPECT_EQ(text.size(), whole);
    EXPECT_TRUE(text.endsWith('\n'));
    EXPECT_EQ(text.count('\n'), 2);
    if (auto* box = window->findChild<QMessageBox*>("MessageLogStopped")) box->close();
}

// The default name of a log fits the status bar, or is cut in the middle with "…", never
// clipped at the label's edge.
TEST_F(ViewsTest, TheLogsNameFitsItsLabel) {
    // Each name goes through a full start and stop, so the label is laid out fresh for both the
    // short and the long name.
    open();
    QTemporaryDir dir;
    auto* label = window->findChild<QLabel*>("LabelReadingsLog");
    ASSERT_NE(label, nullptr);
    for (const char* name : {"readings-20261213-092233.csv",
                             "readings of the sensor on the roof of building 7, facing south.csv"}) {
        QString error;
        ASSERT_TRUE(window->startReadingsLog(dir.filePath(name), &error)) << error.toStdString();
        // Events are processed so that the label has its final width before the text is measured.
        QCoreApplication::processEvents();
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()),
                  label->contentsRect().width())
            << label->text().toStdString();
        EXPECT_TRUE(label->text().startsWith("Log: ")) << label->text().toStdString();
        // Cutting in the middle keeps both the "Log: " prefix and the ".csv" end. The full path
        // stays in the tooltip.
        EXPECT_TRUE(label->text().endsWith(".csv")) << label->text().toStdString();
        EXPECT_EQ(label->toolTip(), dir.filePath(name));
        window->readingsLogger().stop();
    }
}

// A file that cannot be opened fails the start itself, with an error text and no logging.
TEST_F(ViewsTest, AnUnwritableFileIsRefusedAtOnce) {
    open();
    QString error;
    EXPECT_FALSE(window->startReadingsLog("/nonexistent-dir/readings.csv", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(window->readingsLogger().logging());
}

#ifdef DAZADERI_HAVE_CHARTS
// Trend tests, built only when the Qt Charts module is available.
class TrendTest : public ViewsTest {
  protected:
    // Same pattern as traffic(): triggering the action builds and shows the trend window.
    app::TrendWindow& trend() {
        menuItem("Trend1")->trigger();
        auto* w = dynamic_cast<app::TrendWindow*>(window->trendWindow());
        EXPECT_NE(w, nullptr);
        return *w;
    }
    // The two readings of an irradiance sensor's cycle, each with a value or none.
    static std::vector<device::ShownReading> cycle(std::optional<double> irradiance,
                                                   std::optional<double> pt100) {
        // The irradiance reading comes first and PT100 second. A nullopt value stands for a cycle
        // in which that reading brought no value.
        return {{device::Quantity::Irradiance, "Irrad", "W/m2", irradiance},
                {device::Quantity::Pt100, "PT100 t", "°C", pt100}};
    }
};

// The default span is ten minutes, and opening the trend window starts listening on the tap. With
// one cycle per second and the irradiance missing in the middle one, its chart has two runs while
// PT100 has one. The chart's description starts with the latest value, 810.
TEST_F(TrendTest, OneChartPerReadingGapsWhereValuesDidNotCome) {
    open();
    app::TrendWindow& w = trend();
    EXPECT_EQ(w.spanMs(), 10 * 60 * 1000);
    EXPECT_TRUE(model().engine.tap.listening());
    // A minute over at least a hundred pixel columns: every second has a column of its own.
    w.setSpanMs(60'000);
    const int64_t t0 = 1'700'000'000'000;
    w.takeReadings(t0, cycle(800, 25.00));
    w.takeReadings(t0 + 1000, cycle(std::nullopt, 25.25));
    w.takeReadings(t0 + 2000, cycle(810, 25.50));
    ASSERT_EQ(w.chartCount(), 2u);
    EXPECT_EQ(w.shownRuns(0), 2u);
    EXPECT_EQ(w.shownRuns(1), 1u);
    auto* chart = w.findChild<QWidget*>("ChartReading0");
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->accessibleName(), "Irrad [W/m2]");
    EXPECT_TRUE(chart->accessibleDescription().startsWith("810"))
        << chart->accessibleDescription().toStdString();
    w.close();
    EXPECT_FALSE(model().engine.tap.listening());
}

// Paused, the plot stands still while readings come in; the scroll bar moves it.
TEST_F(TrendTest, PauseHoldsTheTimeAxisStill) {
    // 120 s of readings at one per second over a 60 s span, so the axis has already scrolled with
    // the data before the pause.
    open();
    app::TrendWindow& w = trend();
    w.setSpanMs(60'000);
    const int64_t t0 = 1'700'000'000'000;
    int64_t t = t0;
    for (; t < t0 + 120'000; t += 1000) {
        w.takeReadings(t, cycle(800, 25.00));
    }
    auto* chart = w.findChild<QChartView*>("ChartReading0");
    ASSERT_NE(chart, nullptr);
    const auto axisRange = [&] {
        auto* x = qobject_cast<QDateTimeAxis*>(chart->chart()->axes(Qt::Horizontal).value(0));
        using Range = std::pair<qint64, qint64>;
        return x ? Range(x->min().toMSecsSinceEpoch(), x->max().toMSecsSinceEpoch()) : Range();
    };
    // Pausing stops following the newest reading. The axis range and the look-back bar are then
    // captured so they can be compared after new data arrives.
    w.findChild<QPushButton*>("ButtonPause")->click();
    ASSERT_FALSE(w.following());
    const auto held = axisRange();
    QScrollBar* bar = w.findChild<QScrollBar*>("ScrollBarLookBack");
    const int position = bar->value();
    for (; t < t0 + 130'000; t += 1000) {
        w.takeReadings(t, cycle(810, 25.25));
    }
    // Events are processed so that any pending redraw has happened before the axis is compared.
    QCoreApplication::processEvents();
    EXPECT_EQ(axisRange(), held);
    EXPECT_EQ(bar->value(), position);
    // Looking back ten seconds moves the axis by ten seconds.
    bar->setValue(position - 10);
    // Ten steps back move the axis end by 10 000 ms, so at this span one step of the bar is one
    // second.
    EXPECT_EQ(axisRange().second, held.second - 10'000);
    (void)t0;
}

// Seven readings in the window's own size: each chart's title and its axis's unit fit.
TEST_F(TrendTest, ChartTitlesAreNotCut) {
    // Seven charts share the window at its own default size, which is the tightest layout for
    // titles.
    open();
    app::TrendWindow& w = trend();
    using Q = device::Quantity;
    const std::vector<device::ShownReading> seven{
        {Q::WindSpeed, "Wind speed", "m/s", 1.5}, {Q::WindDir, "Wind dir", "°", 1.5},
        {Q::Pt100, "PT100 t", "°C", 1.5},         {Q::Pitch, "Pitch", "°", 1.5},
        {Q::Roll, "Roll", "°", 1.5},              {Q::InternalTemp, "Internal t", "°C", 1.5},
        {Q::AmbientTemp, "Ambient t", "°C", 1.5}};
    // Two cycles, so that each chart has a line to plot.
    w.takeReadings(1'700'000'000'000, seven);
    w.takeReadings(1'700'000'001'000, seven);
    ASSERT_EQ(w.chartCount(), 7u);
    QCoreApplication::processEvents();
    for (QChartView* view : w.findChildren<QChartView*>()) {
        QChart* chart = view->chart();
        auto* y = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).value(0));
        ASSERT_NE(y, nullptr);
        const QString name = view->accessibleName();
        // The y-axis title runs vertically along the plot, so its width is compared with the plot
        // area's height.
        EXPECT_LE(QFontMetrics(y->titleFont()).horizontalAdvance(y->titleText()),
                  int(chart->plotArea().height()))
            << name.toStdString() << ": " << y->titleText().toStdString();
        EXPECT_LE(QFontMetrics(chart->titleFont()).horizontalAdvance(chart->title()),
                  int(chart->plotArea().width()))
            << name.toStdString();
        // The unit is on the chart, in its title or on its axis.
        const QString unit = name.section('[', 1).section(']', 0, 0);
        EXPECT_TRUE((chart->title() + y->titleText()).contains(unit)) << name.toStdString();
    }
}

// A cycle on the link reaches the charts as the register values and the table have it:
// labels in another language and numbers written with a decimal comma on screen change nothing.
TEST_F(TrendTest, ACycleIsPlottedFromItsValuesNotFromTheFields) {
    // The slot labels and texts are changed to German wording and decimal commas. The charts must
    // still be named from the reading definitions, and their values must come from the registers
    // of the reported cycle.
    open();
    app::TrendWindow& w = trend();
    auto& m = model();
    m.c.ReadingSlots[0]->setLabel("Einstrahlung [W/m²]");
    m.c.ReadingSlots[0]->setVisible(true);
    m.c.ReadingSlots[1]->setLabel("Temperatur PT100 [°C]");
    m.c.ReadingSlots[1]->setVisible(true);
    m.c.ReadingSlots[0]->setText("815,0");
    m.c.ReadingSlots[1]->setText("25,25");
    reportCycle(m, threeRegisters(815, 101, 0xFF));
    ASSERT_EQ(w.chartCount(), 2u);
    // The chart descriptions are read after an explicit redraw.
    w.redraw();
    auto* irradiance = w.findChild<QWidget*>("ChartReading0");
    auto* pt100 = w.findChild<QWidget*>("ChartReading1");
    ASSERT_TRUE(irradiance && pt100);
    EXPECT_EQ(irradiance->accessibleName(), "Irrad [W/m2]");
    // "815 " and "25.25 ", each followed by a space and written with a point, show that the values
    // come from the registers rather than from the "815,0" and "25,25" shown in the fields.
    EXPECT_TRUE(irradiance->accessibleDescription().startsWith("815 "))
        << irradiance->accessibleDescription().toStdString();
    EXPECT_EQ(pt100->accessibleName(), "PT100 t [°C]");
    EXPECT_TRUE(pt100->accessibleDescription().startsWith("25.25 "))
        << pt100->accessibleDescription().toStdString();
}

// The span list runs from a minute (60 000 ms) to a day (86 400 000 ms) and starts at ten minutes.
// Choosing an item sets spanMs, and pausing enables the look-back bar. That bar is not inside a
// view, so expectNamed checks it for a name.
TEST_F(TrendTest, SpansFromAMinuteToADayAndControlsNamed) {
    open();
    app::TrendWindow& w = trend();
    auto* span = w.findChild<QComboBox*>("ComboBoxSpan");
    ASSERT_NE(span, nullptr);
    EXPECT_EQ(span->currentText(), "10 minutes");
    EXPECT_EQ(span->itemData(0).toLongLong(), 60'000);
    EXPECT_EQ(span->itemData(span->count() - 1).toLongLong(), 86'400'000);
    span->setCurrentIndex(0);
    EXPECT_EQ(w.spanMs(), 60'000);
    auto* pause = w.findChild<QPushButton*>("ButtonPause");
    pause->click();
    EXPECT_FALSE(w.following());
    EXPECT_TRUE(w.findChild<QScrollBar*>("ScrollBarLookBack")->isEnabled());
    expectNamed(&w);
}
#endif

}  // namespace
}  // namespace dz::test
