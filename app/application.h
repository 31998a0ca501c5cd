#pragma once

#include <QApplication>
#include <functional>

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
};

// The program: application titled "DAzaderi", then the main, About and calibration windows in
// this order, the event loop until the main window closes. The command line is not read.
// Returns the process exit code, 0 also after an error was shown.
int runProgram(const char* argv0);

}  // namespace dz::app
