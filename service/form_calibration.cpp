#include "service/form_calibration.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <algorithm>

#include "model/form_main_model.h"
#include "service/shown_caption.h"

namespace dz::service {

namespace {

// Design geometry of the client area: the grid keeps its distance to all four edges.
constexpr int kClientWidth = 512;
constexpr int kClientHeight = 606;
constexpr QRect kGridDesign(4, 164, 503, 405);
constexpr int kGridRightMargin = kClientWidth - (kGridDesign.x() + kGridDesign.width());
constexpr int kGridBottomMargin = kClientHeight - (kGridDesign.y() + kGridDesign.height());
constexpr int kHeaderHeight = 22;
constexpr int kRowHeight = 18;

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

QFont cellFont() {
    QFont f("Courier New", 8);
    f.setStyleHint(QFont::Monospace);
    return f;
}

QFont fixedFont() {
    QFont f("Tahoma", 8, QFont::Bold);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

// Hands a committed edit of the Value column to the model's validation instead of writing it
// into the cell: the model decides what the cell shows, accepted or not.
class ValueDelegate : public QStyledItemDelegate {
  public:
    ValueDelegate(CalibrationModel& calib, QObject* parent)
        : QStyledItemDelegate(parent), m_calib(calib) {}

    void setModelData(QWidget* editor, QAbstractItemModel*,
                      const QModelIndex& index) const override {
        auto* line = qobject_cast<QLineEdit*>(editor);
        if (!line) return;
        const int col = index.column();
        const int row = index.row() + 1;  // the header is grid row 0
        const std::string text = line->text().toStdString();
        if (text == m_calib.AdvStringGridNV_Config.cell(col, row)) return;
        m_calib.AdvStringGridNV_ConfigCellValidate(col, row, text);
    }

  private:
    CalibrationModel& m_calib;
};

constexpr int kButtonGap = 7;

// The room a push button's caption needs: its text and the style's margins and frame.
int captionWidth(const QPushButton* b) {
    QString shown = b->text();
    shown.remove(QRegularExpression("&(?!&)"));
    const QStyle* style = b->style();
    return b->fontMetrics().horizontalAdvance(shown) + style->pixelMetric(QStyle::PM_ButtonMargin) +
           2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth);
}

void followControl(device::Control& model, QWidget* widget) {
    widget->setObjectName(qs(model.name()));
    auto apply = [&model, widget] {
        widget->setVisible(model.visible());
        widget->setEnabled(model.enabled());
    };
    model.observe(apply);
    apply();
}

}  // namespace

FormCalibration::FormCalibration(device::FormMainModel& model, QWidget* parent)
    : QDialog(parent), m_calib(model) {
    setObjectName("FormCalibration");
    setFont(QFont("MS Sans Serif", 8));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    auto applyCaption = [this] { setWindowTitle(shownCaption(m_calib.Frame.caption())); };
    followLanguage(applyCaption);
    m_calib.Frame.observe(applyCaption);

    buildGroups();
    // The right column keeps its right edge as its captions grow; R and W stay beside theirs.
    auto* read = addButton(m_calib.ButtonReadCalib, this, QRect(396, 12, 29, 21));
    auto* readAll = addButton(m_calib.ButtonReadAllCalib, this, QRect(432, 12, 73, 21), Grow::Left);
    auto* write = addButton(m_calib.ButtonWriteCalib, this, QRect(396, 48, 29, 21));
    auto* writeAll =
        addButton(m_calib.ButtonWriteAllCalib, this, QRect(432, 48, 73, 21), Grow::Left);
    addButton(m_calib.ButtonSaveCalib, this, QRect(432, 116, 73, 21), Grow::Left);
    followLanguage([=] {
        read->move(readAll->x() - kButtonGap - read->width(), read->y());
        write->move(writeAll->x() - kButtonGap - write->width(), write->y());
    });
    buildGrid();
    m_close = addButton(m_calib.ButtonClose, this, QRect(219, 576, 75, 25));
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    // However the window closes (Close, close box, Escape), its closing steps run once.
    connect(this, &QDialog::finished, this, [this] { m_calib.FormClose(); });

    setMinimumSize(kClientWidth, kGridDesign.y() + 120 + kGridBottomMargin);
    resize(kClientWidth, kClientHeight);
}

FormCalibration::~FormCalibration() {
    // The model goes before the child widgets; no widget signal may reach it afterwards.
    for (auto* child : findChildren<QObject*>()) child->disconnect(this);
}

QPushButton* FormCalibration::addButton(device::Button& model, QWidget* parent,
                                        const QRect& geometry, Grow grow) {
    auto* button = new QPushButton(parent);
    button->setAutoDefault(false);
    button->setGeometry(geometry);
    // As wide as the caption needs in the language shown, never narrower than designed.
    followLanguage([button, &model, geometry, grow] {
        button->setText(shownCaption(model.caption()));
        button->setAccessibleName(shownCaption(model.caption()));
        const int width = std::max(geometry.width(), captionWidth(button));
        const int x = grow == Grow::Left ? geometry.right() + 1 - width : button->x();
        button->setGeometry(x, button->y(), width, geometry.height());
    });
    followControl(model, button);
    connect(button, &QPushButton::clicked, this, [&model] { model.click(); });
    return button;
}

void FormCalibration::buildGroups() {
    auto makeGroup = [this](GroupBox& model, int width) {
        auto* group = new QGroupBox(this);
        followLanguage([group, &model] {
            group->setTitle(shownCaption(model.caption()));
            group->setAccessibleName(shownCaption(model.caption()));
        });
        group->setGeometry(model.left(), 8, width, 153);
        followControl(model, group);
        model.observe([group, &model] { group->move(model.left(), 8); });
        return group;
    };
    // Boxes are as wide as their captions need in the font at hand, never narrower than the
    // design's 150 pixels; the group grows with them so no caption is cut off.
    auto makeBox = [this](device::CheckBox& model, QGroupBox* group, int y) {
        auto* box = new QCheckBox(group);
        followLanguage([box, group, &model, y] {
            box->setText(shownCaption(model.caption()));
            box->setAccessibleName(shownCaption(model.caption()));
            box->setGeometry(16, y, std::max(150, box->sizeHint().width()), 17);
            if (box->geometry().right() + 8 > group->width())
                group->resize(box->geometry().right() + 8, group->height());
        });
        followControl(model, box);
        auto apply = [box, &model] {
            const QSignalBlocker block(box);
            box->setChecked(model.checked());
        };
        model.observe(apply);
        apply();
        // Toggled, not clicked: an assistive tool's "Toggle" action flips the box without a
        // click.
        connect(box, &QCheckBox::toggled, this, [&model, apply](bool on) {
            model.setChecked(on);
            apply();
        });
    };
    auto* options = makeGroup(m_calib.GroupBoxQX2_Options, 185);
    for (size_t i = 0; i < m_calib.OptionBoxes.size(); ++i)
        makeBox(m_calib.OptionBoxes[i], options, 20 + 16 * int(i));
    auto* accel = makeGroup(m_calib.GroupBoxVK5_Calib, 285);
    for (size_t i = 0; i < m_calib.AccelBoxes.size(); ++i)
        makeBox(m_calib.AccelBoxes[i], accel, 20 + 16 * int(i));
    auto* autoX = addButton(m_calib.ButtonAccelX_AutoOffset, accel, QRect(16, 104, 81, 21));
    auto* autoY = addButton(m_calib.ButtonAccelY_AutoOffset, accel, QRect(108, 104, 81, 21));
    followLanguage([=] {
        autoY->move(autoX->geometry().right() + 1 + 11, autoY->y());
        if (autoY->geometry().right() + 8 > accel->width())
            accel->resize(autoY->geometry().right() + 8, accel->height());
    });
}

void FormCalibration::buildGrid() {
    m_grid = new QTableWidget(0, NvGrid::kColumns, this);
    followLanguage([this] { m_grid->setAccessibleName(tr("Non-volatile block")); });
    followControl(m_calib.AdvStringGridNV_Config, m_grid);
    m_grid->setFont(cellFont());
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->verticalHeader()->setDefaultSectionSize(kRowHeight);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Single cell selection: a press on a header cell then selects no column, so it stays the
    // grid's click on row 0 and the current row is kept.
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    m_grid->setShowGrid(true);
    m_grid->setWordWrap(false);
    m_grid->setItemDelegateForColumn(1, new ValueDelegate(m_calib, m_grid));

    auto* header = m_grid->horizontalHeader();
    header->setFont(fixedFont());
    header->setFixedHeight(kHeaderHeight);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setHighlightSections(false);
    header->setSectionsClickable(true);
    header->setDefaultAlignment(Qt::AlignCenter);
    for (int c = 0; c < NvGrid::kColumns; ++c)
        m_grid->setColumnWidth(c, NvGrid::kColumnWidths[static_cast<size_t>(c)]);
    connect(header, &QHeaderView::sectionClicked, this,
            [this](int col) { m_calib.AdvStringGridNV_ConfigClickCell(col, 0); });
    connect(m_grid, &QTableWidget::cellClicked, this,
            [this](int row, int col) { m_calib.AdvStringGridNV_ConfigClickCell(col, row + 1); });
    connect(m_grid, &QTableWidget::currentCellChanged, this,
            [this](int row, int, int, int) { m_calib.selectRow(row + 1); });

    m_calib.AdvStringGridNV_Config.observe([this] { syncGrid(); });
    syncGrid();
}

void FormCalibration::syncGrid() {
    const auto& cells = m_calib.AdvStringGridNV_Config;
    const QSignalBlocker block(m_grid);
    const int rows = cells.rowCount() - 1;
    if (m_grid->rowCount() != rows) m_grid->setRowCount(rows);
    for (int c = 0; c < NvGrid::kColumns; ++c) {
        auto* head = m_grid->horizontalHeaderItem(c);
        if (!head) {
            head = new QTableWidgetItem;
            m_grid->setHorizontalHeaderItem(c, head);
        }
        const QString title = shownCaption(cells.cell(c, 0));
        if (head->text() != title) head->setText(title);
    }
    for (int r = 1; r <= rows; ++r) {
        for (int c = 0; c < NvGrid::kColumns; ++c) {
            auto* item = m_grid->item(r - 1, c);
            if (!item) {
                item = new QTableWidgetItem;
                Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
                if (m_calib.AdvStringGridNV_ConfigCanEditCell(c, r)) flags |= Qt::ItemIsEditable;
                item->setFlags(flags);
                const bool left =
                    m_calib.AdvStringGridNV_ConfigGetAlignment(c, r) == CellAlignment::Left;
                item->setTextAlignment(Qt::AlignVCenter |
                                       (left ? Qt::AlignLeft : Qt::AlignHCenter));
                if (c == 0) {
                    item->setFont(fixedFont());
                    item->setBackground(palette().button());
                }
                m_grid->setItem(r - 1, c, item);
            }
            // The description is the window's; values and addresses are the device's.
            const QString text = c == 2 ? shownCaption(cells.cell(c, r)) : qs(cells.cell(c, r));
            if (item->text() != text) {
                item->setText(text);
                // The description column is narrower than its longest texts.
                if (c == 2) item->setToolTip(text);
            }
        }
    }
}

void FormCalibration::selectCurrentRow() {
    const QSignalBlocker block(m_grid);
    const int row = m_calib.currentRow() - 1;
    if (row >= 0 && row < m_grid->rowCount()) m_grid->setCurrentCell(row, 1);
}

void FormCalibration::showEvent(QShowEvent* event) {
    // A window restored by the system is not a new showing.
    if (!event->spontaneous()) {
        m_calib.FormShow();
        selectCurrentRow();
    }
    QDialog::showEvent(event);
}

void FormCalibration::followLanguage(std::function<void()> apply) {
    apply();
    m_texts.push_back(std::move(apply));
}

void FormCalibration::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        for (const auto& apply : m_texts) apply();
        m_close->move((width() - m_close->width()) / 2, m_close->y());
        syncGrid();
    }
    QDialog::changeEvent(event);
}

void FormCalibration::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const QSize s = event->size();
    m_grid->setGeometry(kGridDesign.x(), kGridDesign.y(),
                        s.width() - kGridDesign.x() - kGridRightMargin,
                        s.height() - kGridDesign.y() - kGridBottomMargin);
    // Close stays centred below the grid rather than under it.
    m_close->move((s.width() - m_close->width()) / 2, s.height() - kGridBottomMargin + 7);
}

}  // namespace dz::service
