/*
 * Shows the link tap's traffic in a table. TrafficWindow owns a TrafficLog and adds it to the tap
 * only while shown. Each line the log appends reaches TrafficTableModel through lineAppended,
 * unless the window is paused or "Errors only" filters it out. Resume, Clear and the filter
 * rebuild the table from the whole log with refill. The model keeps copies of the lines, drops the
 * oldest in chunks and works out cell texts, tooltips and the error colour when asked. A language
 * change therefore only has to announce that every cell changed. Copy and Save as write rows
 * through lineText.
 */
#include "app/traffic_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTableView>
#include <QTextStream>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

#include "app/language.h"
#include "app/shown_phrases.h"

namespace dz::app {

namespace {

// Arrows for the Direction column; data gives words in their place for the accessible text.
QString directionText(device::LineDirection d) {
    switch (d) {
        case device::LineDirection::Out:
            return QStringLiteral("→");
        case device::LineDirection::In:
            return QStringLiteral("←");
        case device::LineDirection::Event:
            return QStringLiteral("•");
    }
    // Reached only for a value outside the enum: empty text.
    return {};
}

// In the window's language; a line made without phrases by its English text.
QString meaningText(const device::LinkLine& line) {
    return line.meaning.empty() ? QString::fromStdString(line.text) : shownPhrases(line.meaning);
}

// Local time of day with milliseconds, for example 12:34:56.789; the date is left out.
QString timeText(int64_t ms) {
    return QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("HH:mm:ss.zzz"));
}

}  // namespace

TrafficTableModel::TrafficTableModel(size_t capacity, QObject* parent)
    : QAbstractTableModel(parent), m_capacity(capacity) {}

int TrafficTableModel::rowCount(const QModelIndex& parent) const {
    // A flat table: only the invisible root has rows or columns.
    return parent.isValid() ? 0 : int(m_lines.size());
}

int TrafficTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TrafficTableModel::data(const QModelIndex& index, int role) const {
    // A row past the end gets an empty QVariant, which views take as no data.
    if (!index.isValid() || size_t(index.row()) >= m_lines.size()) return {};
    const device::LinkLine& l = m_lines[size_t(index.row())];
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
        switch (index.column()) {
            case Time:
                return timeText(l.timeMs);
            case Direction:
                // Read aloud, an arrow says nothing, so assistive technology gets a translated
                // word.
                if (role == Qt::AccessibleTextRole)
                    return l.direction == device::LineDirection::Out  ? tr("sent")
                           : l.direction == device::LineDirection::In ? tr("received")
                                                                      : tr("event");
                return directionText(l.direction);
            case Bytes:
                return QString::fromStdString(l.hex);
            case Meaning:
                return meaningText(l);
        }
    }
    // A long reply's bytes and a long meaning run past their column: the tooltip has them all.
    if (role == Qt::ToolTipRole && (index.column() == Bytes || index.column() == Meaning)) {
        const QString text =
            index.column() == Bytes ? QString::fromStdString(l.hex) : meaningText(l);
        // An empty text gives no tooltip at all rather than an empty one.
        if (!text.isEmpty()) return text;
    }
    // Error lines are dark red in every column; other roles fall through to an empty value.
    if (role == Qt::ForegroundRole && l.error) return QColor(Qt::darkRed);
    return {};
}

QVariant TrafficTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Labels are only given for the horizontal header. They come from tr on each call, so
    // headerDataChanged is enough to show them in a new language.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
        case Time:
            return tr("Time");
        case Direction:
            return tr("Dir.");
        case Bytes:
            return tr("Bytes");
        case Meaning:
            return tr("Meaning");
    }
    return {};
}

int TrafficTableModel::append(const device::LinkLine& line) {
    int dropped = 0;
    // With capacity 1000, trimChunk is 100: once 1100 lines are held, the next append first
    // removes rows 0 to 99, and the table then holds 1001. For capacity 5 the chunk is 1, and each
    // append beyond six drops one.
    if (m_lines.size() >= m_capacity + trimChunk()) {
        dropped = int(trimChunk());
        // Removal is bracketed by begin and endRemoveRows so views and selections move their rows
        // before the insert that follows.
        beginRemoveRows({}, 0, dropped - 1);
        m_lines.erase(m_lines.begin(), m_lines.begin() + dropped);
        endRemoveRows();
    }
    const int row = int(m_lines.size());
    beginInsertRows({}, row, row);
    m_lines.push_back(line);
    endInsertRows();
    // lineAppended uses this count to keep a scrolled-back reader's place.
    return dropped;
}

// One model reset instead of row signals; the lines are copied in the log's order, keeping only
// error lines when errorsOnly is set.
void TrafficTableModel::reset(const device::TrafficLog& log, bool errorsOnly) {
    beginResetModel();
    m_lines.clear();
    for (size_t i = 0; i < log.size(); ++i)
        if (!errorsOnly || log.at(i).error) m_lines.push_back(log.at(i));
    endResetModel();
}

// Cell texts are made in data on each call, so announcing every cell as changed makes views fetch
// them in the new language. An empty table announces nothing, because index(-1, ...) would be
// invalid.
void TrafficTableModel::retranslate() {
    if (!m_lines.empty())
        emit dataChanged(index(0, 0), index(int(m_lines.size()) - 1, ColumnCount - 1));
}

// Tab-separated, with the same texts the cells show, arrows included; used by Copy and Save as.
QString TrafficTableModel::lineText(const device::LinkLine& line) {
    return timeText(line.timeMs) + QLatin1Char('\t') + directionText(line.direction) +
           QLatin1Char('\t') + QString::fromStdString(line.hex) + QLatin1Char('\t') +
           meaningText(line);
}

// The table keeps as many lines as the log's default capacity.
TrafficWindow::TrafficWindow(modbus::LinkTap& tap, std::function<device::Features()> features,
                             QWidget* parent)
    : QWidget(parent, Qt::Window), m_tap(tap), m_table(device::TrafficLog::kDefaultCapacity) {
    m_log.features = std::move(features);
    setObjectName("FormTraffic");

    m_view = new QTableView(this);
    m_view->setObjectName("TableTraffic");
    m_view->setModel(&m_table);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_view->setWordWrap(false);
    m_view->verticalHeader()->hide();
    // Row height is fixed from the font: lineAppended turns dropped rows into pixels with this
    // same size.
    m_view->verticalHeader()->setDefaultSectionSize(m_view->fontMetrics().height() + 4);
    m_view->horizontalHeader()->setStretchLastSection(true);
    const QFontMetrics fm = m_view->fontMetrics();
    // Widths come from the font: Time fits "00:00:00.000", Bytes fits 25 bytes as "00 ", each with
    // 16 pixels to spare; Meaning stretches as the last section.
    m_view->setColumnWidth(TrafficTableModel::Time, fm.horizontalAdvance("00:00:00.000") + 16);
    m_view->setColumnWidth(TrafficTableModel::Direction, fm.horizontalAdvance("Dir.") + 16);
    m_view->setColumnWidth(TrafficTableModel::Bytes,
                           fm.horizontalAdvance(QString("00 ").repeated(25)) + 16);

    m_pause = new QPushButton(this);
    m_pause->setObjectName("ButtonPause");
    m_pause->setCheckable(true);
    auto* clear = new QPushButton(this);
    clear->setObjectName("ButtonClear");
    m_errorsOnly = new QCheckBox(this);
    m_errorsOnly->setObjectName("CheckBoxErrorsOnly");
    auto* copy = new QPushButton(this);
    copy->setObjectName("ButtonCopy");
    auto* save = new QPushButton(this);
    save->setObjectName("ButtonSaveAs");
    m_status = new QLabel(this);
    m_status->setObjectName("LabelTrafficStatus");
    // followLanguage runs this at once as well, so it also sets the first texts. The pause
    // button's text depends on its state, hence showPauseState.
    followLanguage(this, [this, clear, copy, save] {
        setWindowTitle(tr("Traffic"));
        setAccessibleName(tr("Traffic"));
        m_view->setAccessibleName(tr("Traffic lines"));
        showPauseState(m_pause->isChecked());
        m_pause->setAccessibleName(tr("Pause"));
        clear->setText(tr("C&lear"));
        clear->setAccessibleName(tr("Clear"));
        m_errorsOnly->setText(tr("&Errors only"));
        m_errorsOnly->setAccessibleName(tr("Errors only"));
        copy->setText(tr("&Copy"));
        copy->setAccessibleName(tr("Copy selected lines"));
        save->setText(tr("&Save as..."));
        save->setAccessibleName(tr("Save as text"));
        m_status->setAccessibleName(tr("Lines kept"));
        m_status->setText(tr("keeps the last %1 lines").arg(m_log.capacity()));
        m_table.headerDataChanged(Qt::Horizontal, 0, TrafficTableModel::ColumnCount - 1);
        m_table.retranslate();
    });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_pause);
    buttons->addWidget(clear);
    buttons->addWidget(m_errorsOnly);
    buttons->addWidget(copy);
    buttons->addWidget(save);
    buttons->addStretch(1);
    buttons->addWidget(m_status);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_view, 1);

    // Lines that came while paused went only to the log, so resuming rebuilds the table from it.
    connect(m_pause, &QPushButton::toggled, this, [this](bool on) {
        showPauseState(on);
        if (!on) refill();
    });
    // Clear empties the log, then the table through refill.
    connect(clear, &QPushButton::clicked, this, [this] {
        m_log.clear();
        refill();
    });
    // A change of filter rebuilds from the whole log, so error lines that came before the box was
    // ticked are shown as well.
    connect(m_errorsOnly, &QCheckBox::toggled, this, [this] { refill(); });
    connect(copy, &QPushButton::clicked, this, [this] { copySelection(); });
    connect(save, &QPushButton::clicked, this, [this] { saveAs(); });
    // Widget-scoped: the platform's copy key works only while the table has focus.
    auto* copyKey = new QShortcut(QKeySequence::Copy, m_view);
    copyKey->setContext(Qt::WidgetShortcut);
    connect(copyKey, &QShortcut::activated, this, [this] { copySelection(); });

    // The log reaches the tap only in showEvent, so no line arrives before the window is first
    // shown.
    m_log.onAppend = [this](const device::LinkLine& line) { lineAppended(line); };
    resize(1000, 420);
}

void TrafficWindow::showPauseState(bool paused) {
    // The ampersand marks the letter of the keyboard mnemonic.
    m_pause->setText(paused ? tr("&Resume") : tr("&Pause"));
    // The accessible value tells a screen reader whether the view stands still.
    m_pause->setAccessibleDescription(paused ? tr("paused") : tr("following"));
}

TrafficWindow::~TrafficWindow() {
    // The log is only removed from the tap if showEvent added it.
    if (m_listening) m_tap.remove(m_log);
}

bool TrafficWindow::paused() const {
    return m_pause->isChecked();
}

// The flag keeps repeated show events from adding the log to the tap a second time.
void TrafficWindow::showEvent(QShowEvent* event) {
    if (!m_listening) {
        m_tap.add(m_log);
        m_listening = true;
    }
    QWidget::showEvent(event);
}

void TrafficWindow::hideEvent(QHideEvent* event) {
    // Minimised is still open; closed is not watched any more.
    if (!isMinimized() && m_listening) {
        m_tap.remove(m_log);
        m_listening = false;
    }
    QWidget::hideEvent(event);
}

void TrafficWindow::lineAppended(const device::LinkLine& line) {
    // Lines skipped here stay in the log; refill shows them after Resume or a change of filter.
    if (paused()) return;
    if (m_errorsOnly->isChecked() && !line.error) return;
    QScrollBar* bar = m_view->verticalScrollBar();
    // Read before the append, which raises the scroll bar's maximum.
    const bool atEnd = bar->value() >= bar->maximum();
    const int value = bar->value();
    const int dropped = m_table.append(line);
    if (atEnd) return followNewest();
    // A reader who scrolled back keeps the lines he reads where they are: the rows that went
    // from above them take the scroll position with them.
    if (dropped > 0) {
        // Scroll units per row: one in per-item mode, otherwise the fixed row height. For example,
        // 100 dropped rows of 20 pixels move 5000 to 3000.
        const int perRow = m_view->verticalScrollMode() == QAbstractItemView::ScrollPerItem
                               ? 1
                               : m_view->verticalHeader()->defaultSectionSize();
        // Clamped at 0 when fewer rows were above the view than went.
        bar->setValue(std::max(0, value - dropped * perRow));
    }
}

void TrafficWindow::refill() {
    m_table.reset(m_log, m_errorsOnly->isChecked());
    followNewest();
}

void TrafficWindow::followNewest() {
    m_view->scrollToBottom();
}

QString TrafficWindow::selectedText() const {
    std::set<int> rows;
    // selectedIndexes holds one index per cell; the set keeps each row once, in ascending order,
    // so copied lines follow the table however they were selected.
    for (const QModelIndex& i : m_view->selectionModel()->selectedIndexes()) rows.insert(i.row());
    QString text;
    for (int row : rows) text += TrafficTableModel::lineText(m_table.line(row)) + QLatin1Char('\n');
    return text;
}

void TrafficWindow::copySelection() const {
    const QString text = selectedText();
    // An empty selection leaves the clipboard as it was.
    if (!text.isEmpty()) QApplication::clipboard()->setText(text);
}

bool TrafficWindow::saveTo(const QString& path, QString* error) const {
    QFile file(path);
    // Truncate replaces an existing file; Text mode writes each '\n' as the platform's line end.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        if (error) *error = file.errorString();
        return false;
    }
    QTextStream out(&file);
    // Only the rows the table holds are written, so a pause, the errors-only filter and trimming
    // all show in the file.
    for (int row = 0; row < m_table.rowCount(); ++row)
        out << TrafficTableModel::lineText(m_table.line(row)) << '\n';
    out.flush();
    // A full disk shows here, not at open.
    if (out.status() != QTextStream::Ok || !file.flush()) {
        if (error) *error = file.errorString();
        return false;
    }
    file.close();
    // Closing flushes what is left, and an error there is reported as well.
    if (file.error() != QFileDevice::NoError) {
        if (error) *error = file.errorString();
        return false;
    }
    return true;
}

void TrafficWindow::saveAs() {
    const QString path = QFileDialog::getSaveFileName(this, tr("Save traffic as text"),
                                                      QStringLiteral("traffic.txt"),
                                                      tr("Text files (*.txt);;All files (*)"));
    // A cancelled dialog returns an empty path, and nothing is written.
    if (path.isEmpty()) return;
    QString error;
    if (!saveTo(path, &error))
        QMessageBox::warning(this, tr("Traffic"), tr("Could not save %1: %2").arg(path, error));
}

}  // namespace dz::app
