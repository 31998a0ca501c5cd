#pragma once

#include <QWidget>
#include <memory>
#include <vector>

#include "model/shown_readings.h"
#include "records/trend_history.h"
#include "records/trend_viewport.h"
#include "modbus/link_tap.h"

class QComboBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QVBoxLayout;

namespace dz::device {
class FormMainModel;
}

namespace dz::app {

class TrendChart;

// "View" → "Trend": the readings of every polling cycle over time, one chart per reading with
// its unit on the axis. It follows the newest values unless paused; paused, the scroll bar
// looks back. It listens at the tap only while shown.
class TrendWindow final : public QWidget {
    Q_OBJECT
  public:
    TrendWindow(const device::FormMainModel& model, modbus::LinkTap& tap,
                QWidget* parent = nullptr);
    ~TrendWindow() override;

    device::TrendHistory& history() { return m_history; }
    // Takes one polling cycle's readings, at `timeMs`; a change in which readings there are
    // starts the charts anew.
    void takeReadings(int64_t timeMs, const std::vector<device::ShownReading>& readings);
    // Draws the span ending at the newest value (following) or where the scroll bar is.
    void redraw();
    void setSpanMs(int64_t spanMs);
    int64_t spanMs() const { return m_viewport.span(); }
    bool following() const;
    size_t chartCount() const { return m_charts.size(); }
    // The runs of points chart `k` shows now.
    size_t shownRuns(size_t k) const;

    static const std::vector<std::pair<QString, int64_t>>& spans();

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void rebuildCharts();
    void updateScrollRange();
    int64_t pixelMs() const;

    const device::FormMainModel& m_model;
    modbus::LinkTap& m_tap;
    device::TrendHistory m_history;
    device::ReadingCycleWatch m_watch;
    bool m_listening = false;
    device::TrendViewport m_viewport;
    // The newest time drawn while following: a new row is drawn once the span has moved by a
    // pixel column or more (on a day's span, every two minutes or so).
    int64_t m_drawnTo = 0;
    QComboBox* m_span = nullptr;
    QPushButton* m_pause = nullptr;
    QScrollBar* m_scroll = nullptr;
    QLabel* m_empty = nullptr;
    QVBoxLayout* m_charts_layout = nullptr;
    std::vector<std::unique_ptr<TrendChart>> m_charts;
};

}  // namespace dz::app
