/*
 * Dialog for one new bus sensor: an address within the bus's range and a free-text label. The
 * constructor preselects the lowest address that `m_taken` reports free. accept() asks `m_taken`
 * again and keeps the dialog open with a reason while the address is in use. The caller reads
 * address() and label() after the dialog is accepted, and can prefill both with the setters.
 */
#include "app/add_sensor_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/language.h"
#include "records/bus_file.h"

namespace dz::app {

AddSensorDialog::AddSensorDialog(std::function<bool(int)> taken, QWidget* parent)
    : QDialog(parent), m_taken(std::move(taken)) {
    setObjectName("FormAddSensor");
    auto* top = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_address = new QSpinBox(this);
    m_address->setObjectName("SpinSensorAddress");
    // Outside this range the spin box clamps the value, so address() never leaves it.
    m_address->setRange(device::kBusFirstAddress, device::kBusLastAddress);
    auto* addressLabel = new QLabel(this);
    // The buddy lets the label's "&" mnemonic move focus to the field.
    addressLabel->setBuddy(m_address);
    form->addRow(addressLabel, m_address);
    m_label = new QLineEdit(this);
    m_label->setObjectName("EditSensorLabel");
    auto* labelLabel = new QLabel(this);
    labelLabel->setBuddy(m_label);
    form->addRow(labelLabel, m_label);
    top->addLayout(form);
    m_problem = new QLabel(this);
    m_problem->setObjectName("LabelAddSensorProblem");
    m_problem->setWordWrap(true);
    top->addWidget(m_problem);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    top->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &AddSensorDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    followLanguage(this, [=, this] {
        setWindowTitle(tr("Add sensor"));
        setAccessibleName(windowTitle());
        addressLabel->setText(tr("&Address"));
        m_address->setAccessibleName(tr("Address"));
        labelLabel->setText(tr("&Label"));
        m_label->setAccessibleName(tr("Label"));
        m_label->setPlaceholderText(tr("e.g. POA east"));
        m_problem->setAccessibleName(tr("Problem"));
        // Accessible names come from the buttons' own texts without the mnemonic mark, e.g. "&OK"
        // becomes "OK".
        for (QAbstractButton* b : buttons->buttons()) b->setAccessibleName(b->text().remove('&'));
    });
    // The first address the bus does not have yet.
    for (int a = device::kBusFirstAddress; a <= device::kBusLastAddress; ++a)
        if (!m_taken(a)) {
            // If every address is taken, the value stays at the range's start, and accept()
            // refuses it.
            m_address->setValue(a);
            break;
        }
}

int AddSensorDialog::address() const {
    return m_address->value();
}

QString AddSensorDialog::label() const {
    // Surrounding spaces are dropped, so a label of only spaces comes back empty.
    return m_label->text().trimmed();
}

void AddSensorDialog::setAddress(int address) {
    m_address->setValue(address);
}

void AddSensorDialog::setLabel(const QString& label) {
    m_label->setText(label);
}

// Overridden so the OK button and Enter both pass through the check. On refusal the dialog stays
// open and the address can be changed; the problem text stays until a later accept succeeds.
void AddSensorDialog::accept() {
    // The address is checked again here because the user may have changed it after the constructor
    // picked a free one.
    if (m_taken(address())) {
        m_problem->setText(tr("The bus has a sensor at address %1 already.").arg(address()));
        return;
    }
    QDialog::accept();
}

}  // namespace dz::app
