#pragma once

#include <QAbstractTableModel>
#include <functional>
#include <optional>
#include <vector>

#include "app/bus_cells.h"
#include "app/bus_row.h"

namespace dz::app {

// The bus table: a row per sensor, in the order they were added. The cells are texts for
// people (the view and assistive tools read them as they are shown); the sort role gives
// numbers where a column holds numbers.
class BusTableModel final : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum Column {
        Label,
        Address,
        Family,
        Serial,
        Firmware,
        Readings,
        VsReference,
        Status,
        Link,
        LastAnswer,
        ColumnCount
    };
    static constexpr int kSortRole = Qt::UserRole + 1;

    // `nowMs`: the poller's steady clock, for the age of the last answer.
    BusTableModel(std::function<int64_t()> nowMs, LocalTimeText localTime,
                  QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    const std::vector<BusRow>& rows() const { return m_rows; }
    const BusRow* find(int address) const;
    // False when the bus has the address already.
    bool add(BusRow row);
    void remove(int address);
    void clear();
    // Changes one row by `change` and redraws it; nothing when the bus has no such row.
    void change(int address, const std::function<void(BusRow&)>& change);
    // The sensor the others are compared with; nothing for none (or one not on the bus).
    void setReference(std::optional<int> address);
    std::optional<int> reference() const { return m_reference; }
    // Takes what the poller saw; rows it does not know are left as they were.
    void update(const BusSnapshot& snapshot);
    // The last answers' ages move on with the clock alone.
    void refreshAges();
    // Each row found at other line settings than `busLine` or on another port than `busPort`
    // is held; the addresses whose hold changed.
    std::vector<std::pair<int, bool>> holdFor(const device::LineSetting& busLine,
                                              const std::string& busPort);
    // The rows (all of them when `rows` is empty) as tab-separated lines under the header.
    QString tabSeparated(const std::vector<int>& rows = {}) const;
    QString cellText(const BusRow& row, int column) const;
    // The header texts follow the shown language.
    void retranslate();

  private:
    QVariant sortKey(const BusRow& row, int column) const;

    std::function<int64_t()> m_now;
    LocalTimeText m_localTime;
    std::vector<BusRow> m_rows;
    std::optional<int> m_reference;
};

}  // namespace dz::app
