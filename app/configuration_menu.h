#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <string>

#include "model/form_main_model.h"

class QAction;
class QMenu;
class QWidget;

namespace dz::app {

// "Save configuration..." and "Load configuration..." in the File menu: the command line's
// backup and restore over the window's own connection. While one runs the polling holds,
// the window takes no input (what the user does waits until it ends), and afterwards a Read
// all brings the device's values into the fields.
class ConfigurationMenu : public QObject {
    Q_OBJECT
  public:
    // Asks for a file: to write (`saving`) or to read; empty when the user cancelled.
    using FileChooser = std::function<QString(QWidget* parent, bool saving)>;

    ConfigurationMenu(device::FormMainModel& model, QWidget* window, QMenu* file, QAction* before);
    void setFileChooser(FileChooser chooser) { m_choose = std::move(chooser); }
    QAction* saveAction() const { return m_save; }
    QAction* loadAction() const { return m_load; }

    void save();
    void load();

  private:
    void saveTo(const QString& path);
    void loadFrom(const QString& path);
    void tell(const QString& title, const QString& text, bool problem);
    void updateEnabled();

    device::FormMainModel& m_model;
    QWidget* m_window;
    QAction* m_save = nullptr;
    QAction* m_load = nullptr;
    FileChooser m_choose;
};

}  // namespace dz::app
