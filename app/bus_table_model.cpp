/*
 * Keeps the bus table's rows in a vector, in the order they were added, and turns each row into
 * cell texts, sort keys, colours and tooltips for a Qt view. Rows are found by address with a
 * linear search, and add() refuses a second row at an address already present. The window changes
 * rows through change(), update() with poller snapshots, holdFor() with the bus's line and port,
 * and setReference(). Each of these emits dataChanged over the cells it touched so the view
 * redraws them. Ages are worked out from the injected clock at the moment a cell is drawn.
 */
#include "app/bus_table_model.h"

#include <QBrush>
#include <QColor>

#include "app/control_views.h"

namespace dz::app {

BusTableModel::BusTableModel(std::function<int64_t()> nowMs, LocalTimeText localTime,
                             QObject* parent)
    : QAbstractTableModel(parent), m_now(std::move(nowMs)), m_localTime(std::move(localTime)) {}

int BusTableModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: a valid parent has no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int BusTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant BusTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
        case Label:
            return tr("Label");
        case Address:
            return tr("Address");
        case Family:
            return tr("Family");
        case Serial:
            return tr("Serial");
        case Firmware:
            return tr("Firmware");
        case Readings:
            return tr("Readings");
        case VsReference:
            return tr("vs reference");
        case Status:
            return tr("Status");
        case Link:
            return tr("Link");
        case LastAnswer:
            return tr("Last answer");
        default:
            return {};
    }
}

QString BusTableModel::cellText(const BusRow& row, int column) const {
    switch (column) {
        case Label:
            return row.label;
        case Address:
            return QString::number(row.address);
        case Family:
            return familyCell(row);
        case Serial:
            return serialCell(row);
        case Firmware:
            return firmwareCell(row);
        case Readings:
            return readingsCell(row);
        case VsReference:
            // referenceCell gets null when no reference is chosen; setReference() and remove()
            // keep m_reference naming an existing row or nothing.
            return referenceCell(row, m_reference ? find(*m_reference) : nullptr);
        case Status:
            return statusCell(row, m_localTime).text;
        case Link:
            return linkCell(row);
        case LastAnswer:
            // The clock is read per cell, so an age is as of the draw; refreshAges() redraws just
            // this column as time passes.
            return lastAnswerCell(row, m_now());
        default:
            return {};
    }
}

// Numeric columns sort as numbers, so address 10 comes after 9 rather than before it as text
// would; every other column sorts by its shown text.
QVariant BusTableModel::sortKey(const BusRow& row, int column) const {
    switch (column) {
        case Address:
            return row.address;
        case Serial: {
            const QString s = serialCell(row);
            // A row with no serial shown sorts as -1, ahead of every real serial.
            return s.isEmpty() ? QVariant(-1LL) : QVariant(s.toLongLong());
        }
        case Link:
            // A row never seen sorts as if it had no failures.
            return row.seen ? qulonglong(row.seen->statistics.failures) : 0ULL;
        case LastAnswer: {
            // Never answered sorts after every answer, however old.
            const auto age = lastAnswerAge(row, m_now());
            return age ? qlonglong(*age) : std::numeric_limits<qlonglong>::max();
        }
        default:
            return cellText(row, column);
    }
}

QVariant BusTableModel::data(const QModelIndex& index, int role) const {
    // A row index past the end asks for nothing.
    if (!index.isValid() || index.row() >= int(m_rows.size())) return {};
    const BusRow& row = m_rows[size_t(index.row())];
    const int column = index.column();
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return cellText(row, column);
        case kSortRole:
            return sortKey(row, column);
        case Qt::BackgroundRole:
            // statusCell is worked out again for each role; the background is set only when it
            // gives a colour.
            if (column == Status)
                if (const auto colour = statusCell(row, m_localTime).colour)
                    return QBrush(colorOf(*colour));
            return {};
        case Qt::ForegroundRole:
            // The status colours are light or saturated: dark text reads on every one of them.
            if (column == Status && statusCell(row, m_localTime).colour) return QBrush(Qt::black);
            return {};
        case Qt::ToolTipRole:
            if (column == Link) return linkDetails(row);
            if (column == Status || column == Readings || column == VsReference)
                return cellText(row, column);
            return {};
        case Qt::TextAlignmentRole:
            if (column == Address || column == Serial)
                return int(Qt::AlignRight | Qt::AlignVCenter);
            return {};
        default:
            return {};
    }
}

const BusRow* BusTableModel::find(int address) const {
    for (const BusRow& r : m_rows)
        if (r.address == address) return &r;
    return nullptr;
}

bool BusTableModel::add(BusRow row) {
    if (find(row.address)) return false;
    const int at = int(m_rows.size());
    // The row always goes at the end, so row numbers of existing rows never shift on an add.
    beginInsertRows({}, at, at);
    m_rows.push_back(std::move(row));
    endInsertRows();
    return true;
}

void BusTableModel::remove(int address) {
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].address != address) continue;
        beginRemoveRows({}, int(i), int(i));
        m_rows.erase(m_rows.begin() + ptrdiff_t(i));
        endRemoveRows();
        // The reference row is gone by now, so setReference finds nothing, clears it and redraws
        // the comparison column.
        if (m_reference == address) setReference(std::nullopt);
        return;
    }
}

void BusTableModel::clear() {
    beginResetModel();
    m_rows.clear();
    m_reference.reset();
    endResetModel();
}

void BusTableModel::change(int address, const std::function<void(BusRow&)>& change) {
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].address != address) continue;
        change(m_rows[i]);
        // The whole row is redrawn, since `change` may touch any field.
        emit dataChanged(index(int(i), 0), index(int(i), ColumnCount - 1));
        return;
    }
}

void BusTableModel::setReference(std::optional<int> address) {
    // An address not on the bus counts as none, which keeps m_reference pointing at an existing
    // row.
    if (address && !find(*address)) address.reset();
    if (address == m_reference) return;
    m_reference = address;
    // Every row's comparison changes with it.
    if (!m_rows.empty())
        emit dataChanged(index(0, VsReference), index(rowCount() - 1, VsReference));
}

void BusTableModel::update(const BusSnapshot& snapshot) {
    for (BusRow& row : m_rows) {
        const SensorSnapshot* seen = snapshot.find(row.address);
        // A row the snapshot lacks keeps its old sighting and times, so its last answer goes on
        // ageing.
        if (!seen) continue;
        row.seen = *seen;
        row.seenAtMs = snapshot.takenAtMs;
        row.seenAtWallMs = snapshot.takenAtWallMs;
    }
    if (!m_rows.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

void BusTableModel::refreshAges() {
    if (!m_rows.empty()) emit dataChanged(index(0, LastAnswer), index(rowCount() - 1, LastAnswer));
}

std::vector<std::pair<int, bool>> BusTableModel::holdFor(const device::LineSetting& busLine,
                                                         const std::string& busPort) {
    std::vector<std::pair<int, bool>> changed;
    for (size_t i = 0; i < m_rows.size(); ++i) {
        BusRow& row = m_rows[i];
        // For example, a row found at 9600 8E1 on a bus at 19200 8N1 is held; a row with no own
        // line and no own port is never held.
        const bool otherLine = row.ownLine && !(*row.ownLine == busLine);
        const bool otherPort = !row.ownPort.empty() && row.ownPort != busPort;
        const bool held = otherLine || otherPort;
        QString at = row.ownLine ? lineSettingText(*row.ownLine) : QString();
        // When only the port differs, the own line text still leads, e.g. "9600 8E1,
        // /dev/ttyUSB1".
        if (otherPort) at += (at.isEmpty() ? "" : ", ") + QString::fromStdString(row.ownPort);
        if (held == row.held && at == row.heldAt) continue;
        const bool holdChanged = held != row.held;
        row.held = held;
        row.heldAt = at;
        // Only changes of hold are reported; a new place alone just redraws the Status cell.
        if (holdChanged) changed.emplace_back(row.address, held);
        emit dataChanged(index(int(i), Status), index(int(i), Status));
    }
    return changed;
}

// Indexes are model rows in insertion order, not the view's sorted order; indexes out of range are
// skipped, and the text ends with a line break.
QString BusTableModel::tabSeparated(const std::vector<int>& rows) const {
    // A tab or a line break inside a cell would shift the columns of whatever pastes it.
    auto clean = [](QString s) { return s.replace('\t', ' ').replace('\n', ' '); };
    QStringList lines;
    QStringList header;
    for (int c = 0; c < ColumnCount; ++c)
        header << headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    lines << header.join('\t');
    std::vector<int> chosen = rows;
    if (chosen.empty())
        for (int r = 0; r < rowCount(); ++r) chosen.push_back(r);
    for (int r : chosen) {
        if (r < 0 || r >= rowCount()) continue;
        QStringList cells;
        for (int c = 0; c < ColumnCount; ++c) cells << clean(cellText(m_rows[size_t(r)], c));
        lines << cells.join('\t');
    }
    return lines.join('\n') + '\n';
}

void BusTableModel::retranslate() {
    // The cells are redrawn too, since their texts are translated as well.
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
    if (!m_rows.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

}  // namespace dz::app
