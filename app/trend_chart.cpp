#include "app/trend_chart.h"

#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLegendMarker>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>

namespace dz::app {

TrendChart::TrendChart(const QString& title, const QString& unit, std::vector<Line> lines,
                       QWidget* parent) {
    m_chart = new QChart;
    m_chart->legend()->setVisible(lines.size() > 1);
    m_chart->legend()->setAlignment(Qt::AlignRight);
    m_chart->setDropShadowEnabled(false);
    m_chart->setBackgroundRoundness(0);
    m_chart->setMargins(QMargins(4, 4, 4, 4));
    m_x = new QDateTimeAxis;
    m_y = new QValueAxis;
    // The name and unit across the top, where the chart's whole width holds them; along the
    // value axis, whose height a window of many charts cuts short, only the unit.
    m_chart->setTitle(title);
    m_y->setTitleText(unit);
    m_y->setLabelFormat("%g");
    m_chart->addAxis(m_x, Qt::AlignBottom);
    m_chart->addAxis(m_y, Qt::AlignLeft);
    view = new QChartView(m_chart, parent);
    view->setRenderHint(QPainter::Antialiasing, false);
    view->setMinimumHeight(170);
    view->setAccessibleName(title);
    for (Line& l : lines) {
        m_lines.push_back({std::move(l), {}, 0});
        // A series from the start, so that the legend names every line before it has values.
        m_lines.back().series.push_back(addSeries(m_lines.back(), true));
    }
}

QLineSeries* TrendChart::addSeries(const Drawn& d, bool first) {
    auto* s = new QLineSeries;
    // A wider pen than one pixel is stroked with joins, which costs several times more on
    // every redraw: only lines that must stand out get one.
    QPen pen(d.line.colour);
    pen.setWidth(d.line.width);
    pen.setCosmetic(true);
    pen.setStyle(d.line.style);
    s->setPen(pen);
    s->setName(d.line.name);
    m_chart->addSeries(s);
    s->attachAxis(m_x);
    s->attachAxis(m_y);
    // One legend entry a line, however many runs it is drawn in.
    if (!first)
        for (QLegendMarker* marker : m_chart->legend()->markers(s)) marker->setVisible(false);
    return s;
}

void TrendChart::show(const device::TrendHistory& h, int64_t from, int64_t to, int64_t axisEnd) {
    // One bucket per pixel column: a gap narrower than a column cannot be drawn anyway.
    const int width = std::max(100, view->width());
    std::optional<std::pair<double, double>> range;
    QStringList newest;
    for (Drawn& d : m_lines) {
        const auto runs = h.runs(d.line.channel, from, to, size_t(width));
        while (d.series.size() < runs.size()) d.series.push_back(addSeries(d, false));
        for (size_t i = 0; i < d.series.size(); ++i) {
            QList<QPointF> points;
            if (i < runs.size()) {
                points.reserve(qsizetype(runs[i].size()));
                for (const auto& p : runs[i]) points.append(QPointF(double(p.timeMs), p.value));
            }
            d.series[i]->replace(points);
            // The first series keeps its legend entry even without values.
            d.series[i]->setVisible(i == 0 || i < runs.size());
        }
        d.runs = runs.size();
        if (const auto r = h.range(d.line.channel, from, to))
            range = range ? std::pair(std::min(range->first, r->first),
                                      std::max(range->second, r->second))
                          : *r;
        // What a screen reader says for the chart: each line's newest value.
        QString value = QObject::tr("no value");
        if (!runs.empty() && !runs.back().empty())
            value = QString::number(runs.back().back().value, 'g', 6) + QObject::tr(" at ") +
                    QDateTime::fromMSecsSinceEpoch(runs.back().back().timeMs).toString("HH:mm:ss");
        newest << (m_lines.size() > 1 ? d.line.name + ": " + value : value);
    }
    // Setting an axis lays out its labels anew, which costs more than drawing the line: both
    // axes change only when they must (an unchanged range is no change for Qt).
    m_x->setRange(QDateTime::fromMSecsSinceEpoch(from), QDateTime::fromMSecsSinceEpoch(axisEnd));
    m_x->setFormat(axisEnd - from > 3600 * 1000 ? "HH:mm" : "HH:mm:ss");
    if (range) fitY(range->first, range->second);
    view->setAccessibleDescription(newest.join("; "));
}

void TrendChart::fitY(double low, double high) {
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

}  // namespace dz::app
