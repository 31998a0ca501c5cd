#pragma once

#include <QColor>
#include <QString>
#include <cstdint>
#include <vector>

#include "records/trend_history.h"

class QChart;
class QChartView;
class QDateTimeAxis;
class QLineSeries;
class QValueAxis;
class QWidget;

namespace dz::app {

// One chart of a trend: one or more channels of a history over time, each a line per run of
// values, so that what did not come stays a gap. Several lines get a legend.
class TrendChart {
  public:
    struct Line {
        size_t channel;  // in the history
        QString name;    // in the legend and for assistive tools
        QColor colour;
        int width = 0;  // 0: a one-pixel cosmetic pen (the painter's fast path)
        Qt::PenStyle style = Qt::SolidLine;
    };

    TrendChart(const QString& title, const QString& unit, std::vector<Line> lines,
               QWidget* parent);

    // Draws the values from `from` to `to` on an axis that ends at `axisEnd` (at or after `to`).
    void show(const device::TrendHistory& h, int64_t from, int64_t to, int64_t axisEnd);
    // The runs of points the first line shows now.
    size_t runs() const { return m_lines.empty() ? 0 : m_lines.front().runs; }
    QChartView* view = nullptr;

  private:
    struct Drawn {
        Line line;
        std::vector<QLineSeries*> series;
        size_t runs = 0;
    };
    QLineSeries* addSeries(const Drawn& d, bool first);
    // The value axis holds while the values stay inside it and fill more than a third of it.
    void fitY(double low, double high);

    QChart* m_chart = nullptr;
    QDateTimeAxis* m_x = nullptr;
    QValueAxis* m_y = nullptr;
    std::vector<Drawn> m_lines;
    bool m_yFitted = false;
    double m_yMin = 0;
    double m_yMax = 1;
};

}  // namespace dz::app
