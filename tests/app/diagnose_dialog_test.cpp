// "Diagnose line..." in the real window on Qt's offscreen platform, against the simulator: the
// dialog takes the window's port and address, runs while the window stays live, and lists the
// findings with their evidence, each readable by its text; Copy takes them as text.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>

#include "app/diagnose_dialog.h"
#include "gui_fixture.h"
#include "sim_process.h"

namespace dz::test {
namespace {

class DiagnoseTest : public GuiTest {
  protected:
    app::DiagnoseDialog* openDialog() {
        QAction* item = window->findChild<QAction*>("DiagnoseLine1");
        EXPECT_NE(item, nullptr);
        if (!item) return nullptr;
        item->trigger();
        EXPECT_TRUE(waitFor(
            [&] { return window->diagnoseWindow() && window->diagnoseWindow()->isVisible(); }));
        return window->diagnoseWindow();
    }
    template <typename W = QWidget>
    W* inDialog(const char* name) {
        W* w = window->diagnoseWindow()->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QPushButton* button(const QString& accessibleName) {
        for (auto* b : window->diagnoseWindow()->findChildren<QPushButton*>())
            if (b->accessibleName() == accessibleName) return b;
        ADD_FAILURE() << accessibleName.toStdString();
        return nullptr;
    }
    // Runs the doctor for a second on the window's address and waits for its findings.
    QTreeWidget* diagnose() {
        inDialog<QSpinBox>("SpinDiagnoseSeconds")->setValue(1);
        QTest::mouseClick(button("Start"), Qt::LeftButton);
        EXPECT_FALSE(button("Start")->isEnabled());
        EXPECT_TRUE(button("Stop")->isEnabled());
        EXPECT_TRUE(waitFor([&] { return !window->diagnoseWindow()->running(); }, 20000));
        auto* list = inDialog<QTreeWidget>("TreeDiagnoseFindings");
        EXPECT_TRUE(waitFor([&] { return list->topLevelItemCount() > 0; }));
        return list;
    }
};

TEST_F(DiagnoseTest, AHealthyLineListedWithItsEvidenceAndCopied) {
    SimProcess sim({"--family", "wind", "--address", "7"});
    ASSERT_FALSE(sim.ptyPath().empty());
    open({{sim.ptyPath(), sim.ptyPath()}});
    field(model().c.LabeledEditNodeAddress)->setText("7");
    app::DiagnoseDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(inDialog<QLineEdit>("EditDiagnoseAddresses")->text(), "7");
    EXPECT_TRUE(inDialog<QLabel>("LabelDiagnoseLine")->text().startsWith(
        QString::fromStdString(sim.ptyPath())));
    // Every control says what it is.
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
        if (!w->isVisible() || !w->focusPolicy() || qobject_cast<QSpinBox*>(w->parentWidget()))
            continue;
        if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
            qobject_cast<QSpinBox*>(w) || qobject_cast<QTreeWidget*>(w)) {
            EXPECT_FALSE(w->accessibleName().isEmpty()) << w->metaObject()->className();
        }
    }

    QTreeWidget* list = diagnose();
    ASSERT_EQ(list->topLevelItemCount(), 1);
    QTreeWidgetItem* healthy = list->topLevelItem(0);
    EXPECT_EQ(healthy->text(0), "OK");
    // Shown wrapped to the list's width, read out whole.
    const QString said = healthy->data(1, Qt::AccessibleTextRole).toString();
    EXPECT_TRUE(said.startsWith("The line looks healthy: ")) << said.toStdString();
    EXPECT_EQ(QString(healthy->text(1)).replace('\n', ' '), said);
    // Its evidence and what the pseudo-terminal cannot show, below it.
    ASSERT_EQ(healthy->childCount(), 2);
    EXPECT_EQ(healthy->child(0)->text(0), "Evidence");
    EXPECT_TRUE(healthy->child(0)->text(1).startsWith("reads="));
    EXPECT_EQ(healthy->child(1)->text(0), "Seen");
    EXPECT_EQ(inDialog<QProgressBar>("ProgressDiagnose")->value(), 100);
    EXPECT_EQ(inDialog<QLabel>("LabelDiagnoseState")->text(), "Done");

    QTest::mouseClick(button("Copy"), Qt::LeftButton);
    const QString copied = QApplication::clipboard()->text();
    EXPECT_TRUE(copied.contains("[OK] The line looks healthy: ")) << copied.toStdString();
    EXPECT_TRUE(copied.contains("    Evidence: reads=")) << copied.toStdString();

    QTest::mouseClick(button("Close"), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(DiagnoseTest, SwappedWiresAreAFaultWithWhatToDo) {
    SimProcess sim({"--address", "1", "--fault", "invert"});
    ASSERT_FALSE(sim.ptyPath().empty());
    open({{sim.ptyPath(), sim.ptyPath()}});
    ASSERT_NE(openDialog(), nullptr);
    QTreeWidget* list = diagnose();
    ASSERT_GE(list->topLevelItemCount(), 1);
    QTreeWidgetItem* fault = list->topLevelItem(0);
    EXPECT_EQ(fault->text(0), "Fault");
    EXPECT_TRUE(fault->data(1, Qt::AccessibleTextRole).toString().contains("bit-inverse"));
    QStringList details;
    for (int i = 0; i < fault->childCount(); ++i) details << fault->child(i)->text(0);
    EXPECT_TRUE(details.contains("What to do")) << details.join(",").toStdString();
}

}  // namespace
}  // namespace dz::test
