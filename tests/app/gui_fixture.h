#pragma once

// Real windows on Qt's offscreen platform: the main window with its About and calibration
// windows, as the program builds them, and helpers to find and wait for widgets.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

#include "app/application.h"
#include "app/form_main.h"
#include "model/version_info.h"
#include "service/form_about.h"
#include "service/form_calibration.h"

namespace dz::test {

inline app::Application& testApplication() {
    static int argc = 1;
    static char name[] = "app_test";
    static char* argv[] = {name, nullptr};
    static auto* application = new app::Application(argc, argv);
    return *application;
}

class GuiTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { testApplication(); }

    // The main window over the given port list, with the compiled-in version and a fixed clock.
    app::FormMain& open(std::vector<device::PortEntry> ports = {}) {
        app::FormMainWorld world;
        world.listPorts = [this, ports] {
            ++listings;
            return ports;
        };
        world.version = device::programVersionInfo("/usr/bin/dazaderi");
        world.clock = [] { return std::string("12:34:56"); };
        world.isSimulator = [](const device::PortEntry& p) {
            return p.path.find("/ports/sim-") != std::string::npos;
        };
        app::ProgramWindows windows = app::createWindows(std::move(world));
        about = windows.about();
        calibration = windows.calibration();
        window = std::move(windows.main);
        window->show();
        return *window;
    }
    void TearDown() override {
        if (window) window->close();
        window.reset();
    }

    device::FormMainModel& model() { return window->model(); }
    template <typename W = QWidget>
    W* widget(const char* name) {
        return childOf<W>(window.get(), name);
    }
    // A widget of `parent` (a dialog of the window) by its object name.
    template <typename W = QWidget>
    static W* childOf(QWidget* parent, const char* name) {
        W* w = parent->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // A button of `parent` by its accessible name, as a screen reader finds it.
    static QPushButton* buttonOf(QWidget* parent, const QString& accessibleName) {
        for (auto* b : parent->findChildren<QPushButton*>())
            if (b->accessibleName() == accessibleName) return b;
        ADD_FAILURE() << accessibleName.toStdString();
        return nullptr;
    }
    QLineEdit* field(const device::Edit& e) { return window->edit(e); }
    QColor base(const device::Edit& e) { return field(e)->palette().color(QPalette::Base); }
    // A click where a person clicks a radio button or check box: on its indicator.
    static void click(QAbstractButton* button) {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }
    // Every caption shown fits its control, and every control lies inside the window.
    void expectNothingClipped() {
        QWidget* top = window.get();
        for (QLabel* label : top->findChildren<QLabel*>()) {
            if (!label->isVisibleTo(top) || label->text().trimmed().isEmpty()) continue;
            EXPECT_LE(label->sizeHint().width(), label->width()) << label->text().toStdString();
        }
        for (QAbstractButton* b : top->findChildren<QAbstractButton*>()) {
            if (!b->isVisibleTo(top) || b->text().isEmpty()) continue;
            EXPECT_LE(b->sizeHint().width(), b->width()) << b->text().toStdString();
        }
        for (QLineEdit* e : top->findChildren<QLineEdit*>()) {
            if (!e->isVisibleTo(top)) continue;
            EXPECT_LE(e->minimumSizeHint().height(), e->height()) << e->objectName().toStdString();
            const QRect onWindow(e->mapTo(top, QPoint(0, 0)), e->size());
            EXPECT_TRUE(top->rect().contains(onWindow)) << e->objectName().toStdString();
        }
    }
    static bool waitFor(const std::function<bool()>& done, int ms = 10000) {
        return QTest::qWaitFor(done, ms);
    }

    std::unique_ptr<app::FormMain> window;
    service::FormAbout* about = nullptr;
    service::FormCalibration* calibration = nullptr;
    int listings = 0;
};

}  // namespace dz::test
