/*
 * Keeps a window of charts, one per reading, over the readings of each polling cycle. Each cycle
 * reaches the watch's onCycle, goes through takeReadings into the history, and redraw hands the
 * viewport's frame to every TrendChart. The span box, the pause button and the scroll bar all
 * change the shared viewport, and each then updates the scroll bar and redraws. The watch is added
 * to the tap on show and removed on a real hide or on destruction, with m_listening tracking which
 * of these is current.
 */
#include "app/trend_window.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "app/language.h"
#include "app/trend_chart.h"
#include <QChartView>
#include "app/window_texts.h"
#include "model/form_main_model.h"

namespace dz::app {

// The texts are untranslated sources; the language handler looks each one up by index, so this
// order must match the span box's items.
const std::vector<std::pair<QString, int64_t>>& TrendWindow::spans() {
    // Translated where shown: the language may change while the window is open.
    static const std::vector<std::pair<QString, int64_t>> all{
        {QT_TR_NOOP("1 minute"), 60'000},     {QT_TR_NOOP("5 minutes"), 300'000},
        {QT_TR_NOOP("10 minutes"), 600'000},  {QT_TR_NOOP("30 minutes"), 1'800'000},
        {QT_TR_NOOP("1 hour"), 3'600'000},    {QT_TR_NOOP("6 hours"), 21'600'000},
        {QT_TR_NOOP("24 hours"), 86'400'000},
    };
    return all;
}

TrendWindow::TrendWindow(const device::FormMainModel& model, modbus::LinkTap& tap, QWidget* parent)
    : QWidget(parent, Qt::Window), m_model(model), m_tap(tap), m_watch(model) {
    setObjectName("FormTrend");
    auto* spanLabel = new QLabel(this);
    m_span = new QComboBox(this);
    m_span->setObjectName("ComboBoxSpan");
    spanLabel->setBuddy(m_span);
    for (const auto& [text, ms] : spans()) m_span->addItem(text, QVariant::fromValue<qlonglong>(ms));
    // Index 2 is "10 minutes" (600'000 ms), chosen before the signal is connected, so this choice
    // does not pass through setSpanMs.
    m_span->setCurrentIndex(2);
    m_pause = new QPushButton(this);
    m_pause->setObjectName("ButtonPause");
    m_pause->setCheckable(true);
    m_scroll = new QScrollBar(Qt::Horizontal, this);
    m_scroll->setObjectName("ScrollBarLookBack");
    m_scroll->setEnabled(false);
    m_empty = new QLabel(this);
    m_empty->setObjectName("LabelNoReadings");
    followLanguage(this, [this, spanLabel] {
        setWindowTitle(tr("Trend"));
        setAccessibleName(tr("Trend"));
        spanLabel->setText(tr("&Span:"));
        m_span->setAccessibleName(tr("Span"));
        for (int i = 0; i < m_span->count(); ++i)
            m_span->setItemText(i, tr(spans()[size_t(i)].first.toUtf8().constData()));
        // Checked means paused, so the button then offers to follow again; the toggled handler
        // sets the same text.
        m_pause->setText(m_pause->isChecked() ? tr("&Follow") : tr("&Pause"));
        m_pause->setAccessibleName(tr("Pause"));
        m_scroll->setAccessibleName(tr("Look back"));
        m_empty->setText(tr("No readings yet: the plot fills as the device is polled."));
    });

    auto* top = new QHBoxLayout;
    top->addWidget(spanLabel);
    top->addWidget(m_span);
    top->addWidget(m_pause);
    top->addStretch(1);
    m_charts_layout = new QVBoxLayout;
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_empty);
    layout->addLayout(m_charts_layout, 1);
    layout->addWidget(m_scroll);

    connect(m_span, &QComboBox::currentIndexChanged, this,
            [this](int i) { setSpanMs(m_span->itemData(i).toLongLong()); });
    connect(m_pause, &QPushButton::toggled, this, [this](bool on) {
        m_pause->setText(on ? tr("&Follow") : tr("&Pause"));
        // The bar works only while paused; its handler also ignores moves while following.
        m_scroll->setEnabled(on);
        if (on)
            m_viewport.pause();
        else
            m_viewport.follow();
        // The bar is set to the viewport's new position before drawing, so bar and charts agree
        // right after the switch.
        updateScrollRange();
        redraw();
    });
    connect(m_scroll, &QScrollBar::valueChanged, this, [this](int value) {
        if (following()) return;
        m_viewport.scrollTo(m_history, value);
        redraw();
    });
    m_watch.onCycle = [this](const device::ReadingCycle& cycle) {
        takeReadings(cycle.timeMs, device::ShownReadings(m_model, cycle.values));
    };
    resize(720, 640);
}

TrendWindow::~TrendWindow() {
    // Removed only if still added: a hide has already removed it.
    if (m_listening) m_tap.remove(m_watch);
}

void TrendWindow::showEvent(QShowEvent* event) {
    if (!m_listening) {
        m_tap.add(m_watch);
        m_listening = true;
    }
    QWidget::showEvent(event);
    redraw();
}

void TrendWindow::hideEvent(QHideEvent* event) {
    // A minimized window also gets a hide event; it keeps listening, so its history has no gap
    // when it is restored.
    if (!isMinimized() && m_listening) {
        m_tap.remove(m_watch);
        m_listening = false;
    }
    QWidget::hideEvent(event);
}

bool TrendWindow::following() const {
    return m_viewport.following();
}

void TrendWindow::setSpanMs(int64_t spanMs) {
    m_viewport.setSpan(spanMs);
    // A listed span selects its item. That change comes back once through currentIndexChanged with
    // the same value, which finds the item already current. A span not in the list leaves the box
    // as it was.
    for (int i = 0; i < m_span->count(); ++i)
        if (m_span->itemData(i).toLongLong() == spanMs) m_span->setCurrentIndex(i);
    updateScrollRange();
    redraw();
}

void TrendWindow::takeReadings(int64_t timeMs, const std::vector<device::ShownReading>& readings) {
    std::vector<device::TrendChannel> channels;
    std::vector<std::optional<double>> values;
    for (const auto& r : readings) {
        channels.push_back({r.name, r.unit});
        values.push_back(r.value);
    }
    // Different readings restart the history and the charts; m_drawnTo goes back to 0, so the
    // first new cycle redraws at once.
    if (channels != m_history.channels()) {
        m_history.setChannels(channels);
        rebuildCharts();
        m_drawnTo = 0;
    }
    m_history.add(timeMs, values);
    updateScrollRange();
    // Redraws at most once per pixel column of time: a 10-minute span over 600 columns draws again
    // when a reading is 1000 ms past the last drawn edge. A hidden window draws nothing here;
    // showEvent redraws.
    if (following() && isVisible() && timeMs - m_drawnTo >= pixelMs()) redraw();
}

int64_t TrendWindow::pixelMs() const {
    const int columns = m_charts.empty() ? 0 : m_charts.front()->view->width();
    // At least 100 columns, also before any chart exists (width 0): a 1-minute span then gives 600
    // ms.
    return m_viewport.span() / std::max(100, columns);
}

void TrendWindow::rebuildCharts() {
    m_charts.clear();
    for (size_t k = 0; k < m_history.channels().size(); ++k) {
        const device::TrendChannel& channel = m_history.channels()[k];
        // A reading with a unit gets "name [unit]" through shownText, whose last pattern
        // translates the name and keeps the unit.
        const QString title = channel.unit.empty()
                                  ? QString::fromStdString(channel.name)
                                  : shownText(channel.name + " [" + channel.unit + "]");
        m_charts.push_back(std::make_unique<TrendChart>(
            title, QString::fromStdString(channel.unit),
            std::vector<TrendChart::Line>{{k, title, QColor(0x1f, 0x5f, 0xa8)}}, this));
        m_charts.back()->view->setObjectName(QStringLiteral("ChartReading%1").arg(k));
        m_charts_layout->addWidget(m_charts.back()->view, 1);
    }
    m_empty->setVisible(m_charts.empty());
}

void TrendWindow::updateScrollRange() {
    // Set by the program: only the user's moves of the bar move a paused view.
    const QSignalBlocker quiet(m_scroll);
    m_scroll->setRange(0, m_viewport.scrollMaximum(m_history));
    // The page step is the span divided by 1000: 600 for 10 minutes.
    m_scroll->setPageStep(int(m_viewport.span() / 1000));
    m_scroll->setValue(m_viewport.scrollValue(m_history));
}

void TrendWindow::redraw() {
    // history() gives the history out, so its channels can change outside takeReadings; the charts
    // are matched to them before drawing.
    if (m_charts.size() != m_history.channels().size()) rebuildCharts();
    const auto frame = m_viewport.frame(m_history);
    // With no frame, the charts keep what they show and m_drawnTo stays as it was.
    if (!frame) return;
    for (size_t k = 0; k < m_charts.size(); ++k)
        m_charts[k]->show(m_history, frame->from, frame->to, frame->axisEnd);
    // takeReadings measures its redraw throttle from this edge.
    m_drawnTo = frame->to;
}

size_t TrendWindow::shownRuns(size_t k) const {
    // A chart index past the last chart gives 0.
    return k < m_charts.size() ? m_charts[k]->runs() : 0;
}

}  // namespace dz::app
