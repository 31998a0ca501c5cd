#pragma once

#include <QDialog>
#include <QPixmap>

#include "service/about_model.h"

class QLabel;
class QPushButton;

namespace dz::device {
class FormMainModel;
}

namespace dz::service {

// The About window: logo, contact lines, product name and version, and the service-mode
// chord. Created once at start, hidden, shown modally from the main window's menu. The
// behaviour lives in AboutModel; this class only shows it and hands it the key releases.
class FormAbout : public QDialog {
    Q_OBJECT
  public:
    explicit FormAbout(device::FormMainModel& model, QWidget* parent = nullptr);

    AboutModel& aboutModel() { return m_about; }
    // The logo, drawn by code: a sun over a sensor dome and the maker's name.
    static QPixmap drawLogo(const QSize& size);

  protected:
    void showEvent(QShowEvent* event) override;
    // Watches the dialog and every child, so the chord works whichever control has the focus.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    // The texts in the language the window shows; again at each change of it.
    void retranslate();
    // "About DAzaderi v1.2", with the service mode's mark while it is on.
    QString shownTitle() const;

    AboutModel m_about;
    QLabel* m_logo = nullptr;
    QLabel* m_info = nullptr;
    QPushButton* m_ok = nullptr;
};

}  // namespace dz::service
