#include "app/application.h"

#include <QFont>
#include <QIcon>
#include <QLocale>
#include <QMessageBox>
#include <QSettings>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <exception>
#include <memory>
#include <vector>

#include "app/bus_window.h"
#include "app/form_main.h"
#include "app/language.h"
#include "service/form_about.h"
#include "service/form_calibration.h"

namespace dz::app {

namespace {

std::function<void(const QString&)>& errorDisplay() {
    static std::function<void(const QString&)> display = [](const QString& message) {
        const Application::NestedLoop modal;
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

struct Boundary {
    int handle;
    std::function<void()> before;
    std::function<void()> after;
};

std::vector<Boundary>& boundaries() {
    static std::vector<Boundary> list;
    return list;
}

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
    // Only the user-interface thread's events reach the program's state.
    const bool ui = QThread::currentThread() == thread();
    const bool top = ui && m_depth == m_base;
    if (top) crossBoundary(true);
    if (ui) ++m_depth;
    bool handled = false;
    guarded([&] { handled = QApplication::notify(receiver, event); });
    if (ui) --m_depth;
    if (top) crossBoundary(false);
    return handled;
}

void Application::crossBoundary(bool before) {
    // Hooks run in the order they were added, found one at a time by handle (handles only
    // grow): a hook may add or remove hooks, and one removed meanwhile never runs.
    const auto& list = boundaries();
    ++m_depth;  // events the hooks send are nested in this boundary, not new ones
    for (int last = -1;;) {
        const auto next = std::find_if(list.begin(), list.end(),
                                       [last](const Boundary& b) { return b.handle > last; });
        if (next == list.end()) break;
        last = next->handle;
        // A copy: the hook may remove itself while it runs.
        const std::function<void()> hook = before ? next->before : next->after;
        if (hook) guarded(hook);
    }
    --m_depth;
}

int Application::addEventBoundary(std::function<void()> before, std::function<void()> after) {
    static int next = 0;
    boundaries().push_back({next, std::move(before), std::move(after)});
    return next++;
}

void Application::removeEventBoundary(int handle) {
    auto& list = boundaries();
    std::erase_if(list, [handle](const Boundary& b) { return b.handle == handle; });
}

bool Application::reportsEventBoundaries() {
    return dynamic_cast<Application*>(QCoreApplication::instance()) != nullptr;
}

Application::NestedLoop::NestedLoop()
    : m_app(dynamic_cast<Application*>(QCoreApplication::instance())) {
    if (!m_app) return;
    m_outerBase = m_app->m_base;
    m_app->m_base = m_app->m_depth;
}

Application::NestedLoop::~NestedLoop() {
    if (m_app) m_app->m_base = m_outerBase;
}

void Application::setErrorDisplay(std::function<void(const QString&)> display) {
    errorDisplay() = std::move(display);
}

void Application::showError(const QString& message) {
    if (errorDisplay()) errorDisplay()(message);
}

service::FormAbout* ProgramWindows::about() const {
    return static_cast<service::FormAbout*>(main->aboutWindow());
}

service::FormCalibration* ProgramWindows::calibration() const {
    return static_cast<service::FormCalibration*>(main->calibrationWindow());
}

#ifdef _WIN32
// The windows ask for the classic dialog fonts by name. Windows has them, but a system without
// them (wine, a trimmed Windows) would otherwise fall back to a serif face that Qt cannot even
// draw in an edit; a substitute applies only where the named family is missing.
void substituteMissingClassicFonts() {
    QFont::insertSubstitutions("MS Sans Serif", {"Microsoft Sans Serif", "Tahoma", "Segoe UI"});
    QFont::insertSubstitutions("Courier New", {"Consolas", "Lucida Console", "Courier"});
}
#endif

ProgramWindows createWindows(FormMainWorld world) {
    ProgramWindows windows;
    windows.main = std::make_unique<FormMain>(std::move(world));
    FormMain* main = windows.main.get();
    main->setSecondaryWindows(
        [main] { return new service::FormAbout(main->model(), main); },
        [main] { return new service::FormCalibration(main->model(), main); });
    return windows;
}

namespace {

// The bus window on `path`, polling; a file it cannot use is said as the window says it.
void openBusAtStart(FormMain& main, const QString& path) {
    BusWindow& bus = main.showBusWindow();
    QString error;
    if (bus.openBus(path, &error))
        bus.startPolling();
    else
        QMessageBox::warning(&bus, QObject::tr("Open bus"), error);
}

}  // namespace

int runProgram(const std::string& busFile) {
    // Qt would take its own options from the command line; the program reads none.
    static char name[] = "dazaderi";
    static char* qtArgv[] = {name, nullptr};
    static int qtArgc = 1;
    Application app(qtArgc, qtArgv);
    // The application's name only: a display name would make the X11 window titles end in
    // " — DAzaderi", and the titles are the windows' own.
    QApplication::setApplicationName("DAzaderi");
    // The settings (the language chosen) live in the user's configuration, DAzaderi/DAzaderi.
    QApplication::setOrganizationName("DAzaderi");
    QGuiApplication::setDesktopFileName("dazaderi");
    showLanguage(startLanguage(QSettings(), QLocale::system()));
    QApplication::setWindowIcon(QIcon(":/dazaderi.png"));
#ifdef _WIN32
    substituteMissingClassicFonts();
#endif

    ProgramWindows windows;
    guarded([&] {
        windows = createWindows();
        windows.main->show();
        if (!busFile.empty()) {
            FormMain* main = windows.main.get();
            const QString path = QString::fromStdString(busFile);
            QTimer::singleShot(0, main, [main, path] { openBusAtStart(*main, path); });
        }
        QApplication::exec();
    });
    return 0;
}

}  // namespace dz::app
