#include "app/application.h"

#include <QIcon>
#include <QMessageBox>
#include <exception>
#include <memory>

#include "app/form_main.h"
#include "service/form_about.h"
#include "service/form_calibration.h"

namespace dz::app {

namespace {

std::function<void(const QString&)>& errorDisplay() {
    static std::function<void(const QString&)> display = [](const QString& message) {
        QMessageBox::critical(nullptr, QApplication::applicationDisplayName(), message);
    };
    return display;
}

template <typename F>
void guarded(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Application::showError(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        Application::showError(QString());
    }
}

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    guarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

void Application::setErrorDisplay(std::function<void(const QString&)> display) {
    errorDisplay() = std::move(display);
}

void Application::showError(const QString& message) {
    if (errorDisplay()) errorDisplay()(message);
}

ProgramWindows createWindows(FormMainWorld world) {
    ProgramWindows windows;
    windows.main = std::make_unique<FormMain>(std::move(world));
    windows.about = new service::FormAbout(windows.main->model(), windows.main.get());
    windows.calibration = new service::FormCalibration(windows.main->model(), windows.main.get());
    windows.main->setSecondaryWindows(windows.about, windows.calibration);
    return windows;
}

int runProgram() {
    // Qt would take its own options from the command line; the program reads none.
    static char name[] = "dazaderi";
    static char* qtArgv[] = {name, nullptr};
    static int qtArgc = 1;
    Application app(qtArgc, qtArgv);
    // The application's name only: a display name would make the X11 window titles end in
    // " — DAzaderi", and the titles are the windows' own.
    QApplication::setApplicationName("DAzaderi");
    QGuiApplication::setDesktopFileName("dazaderi");
    QApplication::setWindowIcon(QIcon(":/dazaderi.png"));

    ProgramWindows windows;
    guarded([&] {
        windows = createWindows();
        windows.main->show();
        QApplication::exec();
    });
    return 0;
}

}  // namespace dz::app
