/*
 * Shows a configuration file's differences from the device, one row per setting, and asks whether
 * to write them. The rows are copied into a three-column tree when the dialog is built and do not
 * change after that. The dialog ends Accepted only through the write button, which has the accept
 * role; Cancel is the default button and takes the focus.
 */
#include "app/differences_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/control_views.h"
#include "app/window_texts.h"

namespace dz::app {

DifferencesDialog::DifferencesDialog(const QString& file,
                                     const std::vector<device::DifferenceRow>& rows,
                                     QWidget* parent)
    : QDialog(parent) {
    setObjectName("DifferencesDialog");
    setWindowTitle(tr("Load configuration"));
    setAccessibleName(windowTitle());
    auto* layout = new QVBoxLayout(this);

    auto* intro = new QLabel(this);
    intro->setObjectName("DifferencesIntro");
    intro->setWordWrap(true);
    // The text is chosen by row count: 1 gives "1 setting", 3 gives "3 settings", and 0 also takes
    // the plural form.
    intro->setText(rows.size() == 1
                       ? tr("Writing %1 changes 1 setting of the device, then saves them in the "
                            "device. Line settings are written last; the window follows the "
                            "device to them.")
                             .arg(file)
                       : tr("Writing %1 changes %2 settings of the device, then saves them in "
                            "the device. Line settings are written last; the window follows the "
                            "device to them.")
                             .arg(file)
                             .arg(rows.size()));
    intro->setAccessibleName(tr("What loading does"));
    layout->addWidget(intro);

    m_table = new QTreeWidget(this);
    m_table->setObjectName("Differences");
    m_table->setAccessibleName(tr("Differences"));
    m_table->setRootIsDecorated(false);
    m_table->setColumnCount(3);
    m_table->setHeaderLabels({tr("Setting"), tr("On the device"), tr("In the file")});
    for (const auto& row : rows) {
        auto* item = new QTreeWidgetItem(m_table);
        item->setText(0, shownText(row.name));
        item->setText(1, shownText(row.deviceValue));
        item->setText(2, shownText(row.fileValue));
    }
    m_table->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The first row becomes current, so arrow keys start at the top of the table.
    if (m_table->topLevelItemCount() > 0) m_table->setCurrentItem(m_table->topLevelItem(0));
    layout->addWidget(m_table);

    auto* buttons = new QDialogButtonBox(this);
    m_write = buttons->addButton(tr("&Write to the device"), QDialogButtonBox::AcceptRole);
    m_write->setObjectName("ButtonWriteConfiguration");
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName("ButtonCancelConfiguration");
    // Each button's accessible name is its shown text without the mnemonic marker; Cancel's text
    // comes from the standard button.
    for (QPushButton* b : {m_write, cancel})
        b->setAccessibleName(withoutMnemonic(b->text().toStdString()));
    // Write carries the accept role, so only it reaches accept; Cancel and Escape reach reject.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Nothing is written by a stray Enter: the safe choice has the focus.
    cancel->setDefault(true);
    cancel->setFocus();
    resize(480, 300);
}

}  // namespace dz::app
