/*
 * Asks the user whether "Write all" should send values that were neither read from the sensor
 * since Connect nor entered for it. The question lists each value as "label: value (source)".
 * Cancel is both the default and the escape button, so only a click on Write all gives true.
 */
#include "app/write_all_question.h"

#include <QMessageBox>
#include <QPushButton>

#include "app/application.h"
#include "app/window_texts.h"

namespace dz::app {

QString writeAllQuestionText(const std::vector<device::FormMainModel::WriteAllValue>& values) {
    QString text = QObject::tr(
        "Some of the values \"Write all\" would send were not read from this sensor since "
        "Connect, nor entered for it. It would write:");
    for (const auto& v : values)
        text += QStringLiteral("\n%1: %2 (%3)")
                    .arg(shownText(v.setting->label),
                         shownText(device::settingText(*v.setting, v.value)),
                         shownText(v.source));
    return text;
}

bool askWriteAll(QWidget* parent, const std::vector<device::FormMainModel::WriteAllValue>& values) {
    QMessageBox box(QMessageBox::Warning, QObject::tr("Write all"), writeAllQuestionText(values),
                    QMessageBox::NoButton, parent);
    box.setObjectName("MessageWriteAll");
    box.setInformativeText(
        QObject::tr("\"Read all\" shows the sensor's own settings first. Write these values?"));
    QPushButton* write = box.addButton(QObject::tr("&Write all"), QMessageBox::AcceptRole);
    write->setObjectName("ButtonWriteAllAnyway");
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    // Enter and Esc both cancel, so a write needs the Write all button itself.
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    const Application::NestedLoop modal;
    box.exec();
    // Closing the box any other way also gives false.
    return box.clickedButton() == write;
}

}  // namespace dz::app
