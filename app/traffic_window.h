#pragma once

#include <QAbstractTableModel>
#include <QWidget>
#include <algorithm>
#include <deque>
#include <functional>

#include "records/traffic_log.h"
#include "modbus/link_tap.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTableView;

namespace dz::app {

// The lines the traffic window shows: a copy of the log's lines, so that it can stand still
// while the log goes on collecting. New lines go in at the end; once it holds `capacity`
// lines and a tenth more, that tenth of the oldest goes in one step. Dropping the oldest line
// with every new one would renumber every row twice a second, and assistive technology,
// which follows rows by their number, would walk them all again each time.
class TrafficTableModel final : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum Column { Time, Direction, Bytes, Meaning, ColumnCount };
    explicit TrafficTableModel(size_t capacity, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Adds a line at the end; returns how many of the oldest rows went to make room (0 mostly).
    int append(const device::LinkLine& line);
    // Rows dropped at once when the table is full.
    size_t trimChunk() const { return std::max<size_t>(1, m_capacity / 10); }
    void reset(const device::TrafficLog& log, bool errorsOnly);
    const device::LinkLine& line(int row) const { return m_lines[size_t(row)]; }
    // Shows every line again, in the language the window shows now.
    void retranslate();
    // "12:34:56.789  →  01 03 ...  read 0x0100, 3 registers", as the window shows it
    static QString lineText(const device::LinkLine& line);

  private:
    size_t m_capacity;
    std::deque<device::LinkLine> m_lines;
};

// "View" → "Traffic": every frame and every decision of the engine while it is open. It
// listens at the tap only while shown, so a closed monitor costs nothing.
class TrafficWindow final : public QWidget {
    Q_OBJECT
  public:
    // `features` tells the connected device's features, for register names in the lines.
    TrafficWindow(modbus::LinkTap& tap, std::function<device::Features()> features,
                  QWidget* parent = nullptr);
    ~TrafficWindow() override;

    const device::TrafficLog& log() const { return m_log; }
    TrafficTableModel& table() { return m_table; }
    QTableView* view() const { return m_view; }
    bool paused() const;
    // Writes the lines shown to `path`; false (with the reason in `error`) when it cannot.
    bool saveTo(const QString& path, QString* error) const;
    // The selected lines as text, one per line.
    QString selectedText() const;

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void lineAppended(const device::LinkLine& line);
    void refill();
    // "Pause" or "Resume", in the language shown.
    void showPauseState(bool paused);
    void copySelection() const;
    void saveAs();
    void followNewest();

    modbus::LinkTap& m_tap;
    device::TrafficLog m_log;
    TrafficTableModel m_table;
    QTableView* m_view = nullptr;
    QPushButton* m_pause = nullptr;
    QCheckBox* m_errorsOnly = nullptr;
    QLabel* m_status = nullptr;
    bool m_listening = false;
};

}  // namespace dz::app
