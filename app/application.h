#pragma once

#include <QApplication>
#include <functional>
#include <memory>
#include <string>

#include "app/form_main.h"

namespace dz::service {
class FormAbout;
class FormCalibration;
}  // namespace dz::service

namespace dz::app {

// Shows an exception that reached the event loop the way the toolkit shows errors, and lets
// the program go on; one that is not a std::exception is shown with an empty message.
class Application : public QApplication {
  public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

    // How an escaped exception is shown; tests replace the modal box.
    static void setErrorDisplay(std::function<void(const QString&)> display);
    static void showError(const QString& message);

    // Hooks around every event the user-interface thread handles from the top of its event
    // loop (nested events are part of the one that sent them): `before` runs before any
    // handler can see the event, `after` once all of them have; either may be empty. Returns a
    // handle for removal.
    static int addEventBoundary(std::function<void()> before, std::function<void()> after);
    static void removeEventBoundary(int handle);
    // True while the running application is this class, so the hooks are called.
    static bool reportsEventBoundaries();

    // Held around a modal window's own event loop (exec()): the events that loop delivers are
    // top-level events again, although the loop runs inside the handler that opened it.
    class NestedLoop {
      public:
        NestedLoop();
        ~NestedLoop();
        NestedLoop(const NestedLoop&) = delete;
        NestedLoop& operator=(const NestedLoop&) = delete;

      private:
        Application* m_app;
        int m_outerBase = 0;
    };

  private:
    void crossBoundary(bool before);

    int m_depth = 0;  // events being handled on the user-interface thread, nested
    int m_base = 0;   // the depth at which the running event loop delivers its events
};

// The program's three windows: the main window, then the About and the calibration windows,
// built hidden and owned by it.
struct ProgramWindows {
    std::unique_ptr<FormMain> main;
    service::FormAbout* about() const;
    service::FormCalibration* calibration() const;
};
ProgramWindows createWindows(FormMainWorld world = FormMainWorld::system());

// The program: application titled "DAzaderi", then the main window with its hidden About and
// calibration windows, the event loop until the main window closes. The command
// line is not read. A bus file given opens the bus window on it, polling. Returns the process
// exit code, 0 also after an error was shown.
int runProgram(const std::string& busFile = {});

}  // namespace dz::app
