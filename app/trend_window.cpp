#include "app/trend_window.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "app/language.h"
#include "app/window_texts.h"
#include "model/form_main_model.h"

namespace dz::app {

// One reading's chart: a line per run of values, so that what did not come stays a gap.
class TrendChart {
  public:
    TrendChart(const device::TrendChannel& channel, QWidget* parent) {
        m_chart = new QChart;
        m_chart->legend()->hide();
        m_chart->setDropShadowEnabled(false);
        m_chart->setBackgroundRoundness(0);
        m_chart->setMargins(QMargins(4, 4, 4, 4));
        m_x = new QDateTimeAxis;
        m_y = new QValueAxis;
        const QString title =
            channel.unit.empty() ? QString::fromStdString(channel.name)
                                 : shownText(channel.name + " [" + channel.unit + "]");
        // The reading's name and unit across the top, where the chart's whole width holds
        // them; along the value axis, whose height a window of many charts cuts short, only
        // the unit.
        m_chart->setTitle(title);
        m_y->setTitleText(QString::fromStdString(channel.unit));
        m_y->setLabelFormat("%g");
        m_chart->addAxis(m_x, Qt::AlignBottom);
        m_chart->addAxis(m_y, Qt::AlignLeft);
        view = new QChartView(m_chart, parent);
        view->setRenderHint(QPainter::Antialiasing, false);
        view->setMinimumHeight(170);
        view->setAccessibleName(title);
        m_title = title;
    }

    // Draws the values from `from` to `to` on an axis that ends at `axisEnd` (at or after `to`).
    void show(const device::TrendHistory& h, size_t channel, int64_t from, int64_t to,
              int64_t axisEnd) {
        // One bucket per pixel column: a gap narrower than a column cannot be drawn anyway.
        const int width = std::max(100, view->width());
        const auto runs = h.runs(channel, from, to, size_t(width));
        while (m_series.size() < runs.size()) {
            auto* s = new QLineSeries;
            // A one-pixel cosmetic pen takes the painter's fast path; a wider one is stroked
            // with joins, which costs several times more on every redraw.
            QPen pen(QColor(0x1f, 0x5f, 0xa8));
            pen.setWidth(0);
            pen.setCosmetic(true);
            s->setPen(pen);
            m_chart->addSeries(s);
            s->attachAxis(m_x);
            s->attachAxis(m_y);
            m_series.push_back(s);
        }
        for (size_t i = 0; i < m_series.size(); ++i) {
            QList<QPointF> points;
            if (i < runs.size()) {
                points.reserve(qsizetype(runs[i].size()));
                for (const auto& p : runs[i]) points.append(QPointF(double(p.timeMs), p.value));
            }
            m_series[i]->replace(points);
            m_series[i]->setVisible(i < runs.size());
        }
        m_runs = runs.size();
        // Setting an axis lays out its labels anew, which costs more than drawing the line:
        // both axes change only when they must (an unchanged range is no change for Qt).
        m_x->setRange(QDateTime::fromMSecsSinceEpoch(from),
                      QDateTime::fromMSecsSinceEpoch(axisEnd));
        m_x->setFormat(axisEnd - from > 3600 * 1000 ? "HH:mm" : "HH:mm:ss");
        if (const auto r = h.range(channel, from, to)) fitY(r->first, r->second);
        // What a screen reader says for the chart: its newest value.
        QString newest = QObject::tr("no value");
        if (!runs.empty() && !runs.back().empty())
            newest = QString::number(runs.back().back().value, 'g', 6) + QObject::tr(" at ") +
                     QDateTime::fromMSecsSinceEpoch(runs.back().back().timeMs).toString("HH:mm:ss");
        view->setAccessibleDescription(newest);
    }

    size_t runs() const { return m_runs; }
    QChartView* view = nullptr;

    // The value axis holds while the values stay inside it and fill more than a third of it.
    void fitY(double low, double high) {
        const double shown = m_yMax - m_yMin;
        const bool inside = m_yFitted && low >= m_yMin && high <= m_yMax;
        if (inside && (high - low) * 3 >= shown) return;
        const double pad = std::max((high - low) * 0.1, 0.5);
        m_yMin = low - pad;
        m_yMax = high + pad;
        m_yFitted = true;
        m_y->setRange(m_yMin, m_yMax);
        // Round tick values ("27.5", not "27.9375"); the axis may grow a little for them.
        m_y->applyNiceNumbers();
        m_yMin = m_y->min();
        m_yMax = m_y->max();
    }

  private:
    QChart* m_chart = nullptr;
    QDateTimeAxis* m_x = nullptr;
    QValueAxis* m_y = nullptr;
    std::vector<QLineSeries*> m_series;
    size_t m_runs = 0;
    QString m_title;
    bool m_yFitted = false;
    double m_yMin = 0;
    double m_yMax = 1;
};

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
        m_scroll->setEnabled(on);
        if (on)
            m_viewport.pause();
        else
            m_viewport.follow();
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
    if (channels != m_history.channels()) {
        m_history.setChannels(channels);
        rebuildCharts();
        m_drawnTo = 0;
    }
    m_history.add(timeMs, values);
    updateScrollRange();
    if (following() && isVisible() && timeMs - m_drawnTo >= pixelMs()) redraw();
}

int64_t TrendWindow::pixelMs() const {
    const int columns = m_charts.empty() ? 0 : m_charts.front()->view->width();
    return m_viewport.span() / std::max(100, columns);
}

void TrendWindow::rebuildCharts() {
    m_charts.clear();
    for (size_t k = 0; k < m_history.channels().size(); ++k) {
        m_charts.push_back(std::make_unique<TrendChart>(m_history.channels()[k], this));
        m_charts.back()->view->setObjectName(QStringLiteral("ChartReading%1").arg(k));
        m_charts_layout->addWidget(m_charts.back()->view, 1);
    }
    m_empty->setVisible(m_charts.empty());
}

void TrendWindow::updateScrollRange() {
    // Set by the program: only the user's moves of the bar move a paused view.
    const QSignalBlocker quiet(m_scroll);
    m_scroll->setRange(0, m_viewport.scrollMaximum(m_history));
    m_scroll->setPageStep(int(m_viewport.span() / 1000));
    m_scroll->setValue(m_viewport.scrollValue(m_history));
}

void TrendWindow::redraw() {
    if (m_charts.size() != m_history.channels().size()) rebuildCharts();
    const auto frame = m_viewport.frame(m_history);
    if (!frame) return;
    for (size_t k = 0; k < m_charts.size(); ++k)
        m_charts[k]->show(m_history, k, frame->from, frame->to, frame->axisEnd);
    m_drawnTo = frame->to;
}

size_t TrendWindow::shownRuns(size_t k) const {
    return k < m_charts.size() ? m_charts[k]->runs() : 0;
}

}  // namespace dz::app
