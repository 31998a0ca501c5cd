// The tool exactly as its own program starts it (runProgram: the application, the main window,
// the event loop), plus one hook that does what a user does first:
// once the main window is on the screen with a port selected, it clicks "Connect". The hook
// runs at start only and leaves nothing behind (no timer, no filter), so what is measured
// afterwards is the tool alone.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "app/application.h"

namespace {

QWidget* shownMainWindow() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == "FormMain" && w->isVisible()) return w;
    }
    return nullptr;
}

// Checked every 20 ms until the window is shown; then Connect is clicked once.
void clickConnectWhenShown() {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, [poll] {
        QWidget* window = shownMainWindow();
        if (!window) return;
        poll->stop();
        poll->deleteLater();
        auto* button = window->findChild<QAbstractButton*>("SpeedButtonConnect");
        auto* ports = window->findChild<QComboBox*>("ComboBoxComPort");
        if (!button || !ports || ports->currentText().isEmpty()) {
            std::printf("no port selected or no connect button\n");
            std::fflush(stdout);
            return;
        }
        button->click();
        std::printf("%s %s\n", button->isChecked() ? "connected" : "not-connected",
                    ports->currentText().toLocal8Bit().constData());
        std::fflush(stdout);
    });
    poll->start(20);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(clickConnectWhenShown)

int main() { return dz::app::runProgram(); }
