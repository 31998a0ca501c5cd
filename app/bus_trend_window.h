#pragma once

#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "app/bus_row.h"
#include "records/trend_history.h"
#include "records/trend_viewport.h"

class QComboBox;
class QLabel;
class QVBoxLayout;

namespace dz::app {

class TrendChart;

// "Trend of selected...": chosen sensors of a bus over time, one kind of reading at a time:
// a chart of their values, the reference drawn apart from the others, and a chart of each
// one's deviation from the reference as the table's "vs reference" column gives it.
class BusTrendWindow final : public QWidget {
    Q_OBJECT
  public:
    explicit BusTrendWindow(QWidget* parent = nullptr);
    ~BusTrendWindow() override;

    // The sensors to draw and the reference (drawn too, first); `rows` name them and say what
    // they read. Starts the charts anew.
    void choose(std::vector<int> addresses, std::optional<int> reference,
                const std::vector<BusRow>& rows);
    // One cycle of the bus: a row of the charts at its wall-clock time.
    void take(const BusSnapshot& snapshot);
    // The kind of reading drawn; the list offers the kinds the chosen sensors have.
    void setQuantity(device::Quantity quantity);
    std::optional<device::Quantity> quantity() const;
    const std::vector<int>& addresses() const { return m_addresses; }
    const device::TrendHistory& history() const { return m_history; }
    size_t chartCount() const { return m_charts.size(); }
    // The runs of points chart `k` shows now (its first line).
    size_t shownRuns(size_t k) const;

  private:
    void offerQuantities(const std::vector<BusRow>& rows);
    void rebuild();
    void redraw();
    QString sensorName(int address) const;
    bool reads(int address, device::Quantity quantity) const;
    // The chosen sensors drawn for the kind shown: the reference first.
    std::vector<int> drawn() const;

    std::vector<int> m_addresses;  // the reference first when there is one
    std::optional<int> m_reference;
    std::vector<std::pair<int, QString>> m_names;
    // The kinds each sensor has read, where it has answered: one without the kind drawn is
    // left out of the charts rather than shown as an empty line.
    std::vector<std::pair<int, std::vector<device::Quantity>>> m_kinds;
    device::TrendHistory m_history;
    device::TrendViewport m_viewport;
    QComboBox* m_quantityBox = nullptr;
    QComboBox* m_span = nullptr;
    QLabel* m_note = nullptr;
    QVBoxLayout* m_chartsLayout = nullptr;
    std::vector<std::unique_ptr<TrendChart>> m_charts;
};

}  // namespace dz::app
