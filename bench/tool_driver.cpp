// The tool exactly as its own program starts it (runProgram: the application, the main window,
// the event loop), plus one hook that does what a user does first:
// once the main window is on the screen with a port selected, it clicks "Connect". The hook
// runs at start only and leaves nothing behind (no timer, no filter), so what is measured
// afterwards is the tool alone. With DZ_BENCH_TREND=1 (or =day) it also opens "View" →
// "Trend" and, once the first polling cycle has named the readings, fills the plot with a day
// of one-second values before them, as a plot left open for a day holds; =day shows the whole
// day instead of the plot's first span. With DZ_BENCH_TRAFFIC=N it opens "View" → "Traffic"
// once connected and puts N lines into it (read requests, as polling sends them), so that the
// monitor holds what it holds after hours of polling.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QTimer>
#include <QWidget>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/application.h"
#include "app/form_main.h"
#ifdef DAZADERI_HAVE_CHARTS
#include "app/trend_window.h"
#endif

namespace {

void openTrendWhenConnected(QWidget* window);

void fillTraffic(QWidget* window, int lines) {
    auto* main = qobject_cast<dz::app::FormMain*>(window);
    if (!main) return;
    main->showTrafficWindow();
    const std::vector<uint8_t> frame{0x01, 0x03, 0x01, 0x00, 0x00, 0x03, 0x04, 0x37};
    dz::modbus::LinkEvent e;
    e.kind = dz::modbus::LinkEventKind::Sent;
    e.bytes = frame;
    e.request = {3, 0x100, 3};
    e.attempt = 1;
    for (int i = 0; i < lines; ++i) main->model().engine.tap.report(e);
    std::printf("traffic filled: %d lines\n", lines);
    std::fflush(stdout);
}

QWidget* shownMainWindow() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == "FormMain" && w->isVisible()) return w;
    }
    return nullptr;
}

// Checked every 20 ms until the window is shown; then Connect is clicked once.
void clickConnectWhenShown() {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, [poll] {
        QWidget* window = shownMainWindow();
        if (!window) return;
        poll->stop();
        poll->deleteLater();
        auto* button = window->findChild<QAbstractButton*>("SpeedButtonConnect");
        auto* ports = window->findChild<QComboBox*>("ComboBoxComPort");
        if (!button || !ports || ports->currentText().isEmpty()) {
            std::printf("no port selected or no connect button\n");
            std::fflush(stdout);
            return;
        }
        button->click();
        std::printf("%s %s\n", button->isChecked() ? "connected" : "not-connected",
                    ports->currentText().toLocal8Bit().constData());
        std::fflush(stdout);
        if (const char* trend = std::getenv("DZ_BENCH_TREND"); trend && *trend)
            openTrendWhenConnected(window);
        if (const char* traffic = std::getenv("DZ_BENCH_TRAFFIC"); traffic && *traffic)
            fillTraffic(window, std::atoi(traffic));
    });
    poll->start(20);
}

#ifdef DAZADERI_HAVE_CHARTS
// A day of one-second values for the channels the first cycle named, ending a second before
// it; every 97th value did not come.
void fillDay(dz::app::TrendWindow& trend) {
    auto& h = trend.history();
    const auto channels = h.channels();
    const int64_t first = *h.oldest();
    h.setChannels({});
    h.setChannels(channels);
    constexpr int kSeconds = 86400;
    std::vector<std::optional<double>> values(channels.size());
    for (int s = 0; s < kSeconds; ++s) {
        for (size_t k = 0; k < values.size(); ++k) {
            values[k] = s % 97 == 0 ? std::nullopt
                                    : std::optional<double>(100.0 * (k + 1) +
                                                            10.0 * std::sin(s / 600.0 + double(k)));
        }
        h.add(first - int64_t(kSeconds - s) * 1000, values);
    }
    // The span the plot opens with, or with DZ_BENCH_TREND=day the whole day.
    const char* which = std::getenv("DZ_BENCH_TREND");
    if (which && std::string(which) == "day") trend.setSpanMs(24LL * 3600 * 1000);
    std::printf("trend filled: %zu rows, %zu charts\n", h.rows(), trend.chartCount());
    std::fflush(stdout);
}

void openTrendWhenConnected(QWidget* window) {
    auto* main = qobject_cast<dz::app::FormMain*>(window);
    if (!main) return;
    main->showTrendWindow();
    auto* trend = dynamic_cast<dz::app::TrendWindow*>(main->trendWindow());
    if (!trend) return;
    auto* wait = new QTimer(qApp);
    QObject::connect(wait, &QTimer::timeout, [wait, trend] {
        if (trend->history().rows() == 0) return;
        wait->stop();
        wait->deleteLater();
        fillDay(*trend);
    });
    wait->start(100);
}
#else
void openTrendWhenConnected(QWidget*) {}
#endif

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(clickConnectWhenShown)

int main() {
    return dz::app::runProgram();
}
