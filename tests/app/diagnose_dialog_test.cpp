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
#include <QRegularExpression>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>

#include "app/diagnose_dialog.h"
#include "app/language.h"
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
        return childOf<W>(window->diagnoseWindow(), name);
    }
    QPushButton* button(const QString& accessibleName) {
        return buttonOf(window->diagnoseWindow(), accessibleName);
    }
    // Runs the doctor for a second on the window's address and waits for its findings; `start`
    // and `stop` are the buttons' names in the language shown.
    QTreeWidget* diagnose(const QString& start = "Start", const QString& stop = "Stop") {
        inDialog<QSpinBox>("SpinDiagnoseSeconds")->setValue(1);
        QTest::mouseClick(button(start), Qt::LeftButton);
        EXPECT_FALSE(button(start)->isEnabled());
        EXPECT_TRUE(button(stop)->isEnabled());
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

// Shows the window in a language for one test and in English again after it, also when the
// test stops early.
struct ShownLanguage {
    explicit ShownLanguage(const QString& code) { ok = app::showLanguage(code); }
    ~ShownLanguage() { app::showLanguage("en"); }
    bool ok = false;
};

// The English sentence read by `english`, written the German way: every count of the English
// in its place.
QString inGerman(const std::string& sentence, const char* english, const char* german) {
    const QRegularExpressionMatch m =
        QRegularExpression(QString::fromUtf8(english)).match(QString::fromStdString(sentence));
    EXPECT_TRUE(m.hasMatch()) << sentence;
    QString out = QString::fromUtf8(german);
    for (int i = 1; i <= m.lastCapturedIndex(); ++i) out.replace(QString("\\%1").arg(i), m.captured(i));
    // A reply time's range names its median.
    return out.replace("(median ", "(Median ");
}

TEST_F(DiagnoseTest, TheFindingsInTheLanguageShownWithTheirCounts) {
    SimProcess sim({"--family", "wind", "--address", "7"});
    ASSERT_FALSE(sim.ptyPath().empty());
    open({{sim.ptyPath(), sim.ptyPath()}});
    field(model().c.LabeledEditNodeAddress)->setText("7");
    ShownLanguage german("de");
    ASSERT_TRUE(german.ok);
    ASSERT_NE(openDialog(), nullptr);
    const struct {
        const char* addresses;
        const char* severity;
        const char* english;  // the English sentence, its counts caught
        const char* german;   // the same in German, \1... the counts
        const char* todo;     // the start of what to do; none where nothing is to be done
    } cases[] = {
        {"7", "OK",
         R"(^The line looks healthy: (\d+) of (\d+) requests answered, reply time (.+)\.$)",
         R"(Die Leitung sieht gesund aus: \1 von \2 Anfragen beantwortet, Antwortzeit \3.)",
         nullptr},
        {"9", "Fehler",
         R"(^No sensor answered at address 9 \(0 of (\d+) reads, every attempt silent\): nothing to judge the replies by\.$)",
         R"(An Adresse 9 hat kein Sensor geantwortet (0 von \1 Lesevorgängen, jeder Versuch ohne Antwort): Es gibt keine Antworten zu beurteilen.)",
         "Prüfen Sie die Verdrahtung und Versorgung"},
    };
    for (const auto& c : cases) {
        inDialog<QLineEdit>("EditDiagnoseAddresses")->setText(c.addresses);
        QTreeWidget* list = diagnose("Starten", "Anhalten");
        ASSERT_EQ(list->topLevelItemCount(), 1) << c.addresses;
        QTreeWidgetItem* row = list->topLevelItem(0);
        const std::vector<device::Finding>& findings = window->diagnoseWindow()->findings();
        ASSERT_EQ(findings.size(), 1u);
        // The severity is shown in German, the sentence with the English's counts.
        const QString german = inGerman(findings[0].text, c.english, c.german);
        EXPECT_EQ(row->text(0), c.severity);
        EXPECT_EQ(row->data(1, Qt::AccessibleTextRole).toString(), german);
        QStringList details;
        for (int i = 0; i < row->childCount(); ++i) {
            details << row->child(i)->text(0) + ": " + row->child(i)->data(1, Qt::AccessibleTextRole).toString();
        }
        // What the pseudo-terminal cannot show, and what to do, in German too.
        EXPECT_TRUE(details.contains(
            "Beobachtet: diese Schnittstelle zählt keine Paritäts- und Rahmenfehler (ein "
            "Pseudo-Terminal oder eine Netzwerkschnittstelle), daher lassen sie sich hier nicht "
            "beurteilen") == (c.todo == nullptr))
            << details.join("\n").toStdString();
        if (c.todo) {
            EXPECT_EQ(details.filter(QString("Was zu tun ist: ") + c.todo).size(), 1)
                << details.join("\n").toStdString();
        }
        QTest::mouseClick(button("Kopieren"), Qt::LeftButton);
        EXPECT_TRUE(QApplication::clipboard()->text().contains(
            QString("[%1] %2\n").arg(c.severity, german)))
            << QApplication::clipboard()->text().toStdString();
    }
    // Findings already listed follow a change of language.
    app::showLanguage("en");
    EXPECT_EQ(window->diagnoseWindow()
                  ->findChild<QTreeWidget*>("TreeDiagnoseFindings")
                  ->topLevelItem(0)
                  ->data(1, Qt::AccessibleTextRole)
                  .toString()
                  .toStdString(),
              window->diagnoseWindow()->findings()[0].text);
}

}  // namespace
}  // namespace dz::test
