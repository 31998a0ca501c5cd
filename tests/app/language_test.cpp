// The window in its users' languages: which language it starts in, that every text follows a
// change at once (and English is the texts as written), that each language's texts fit their
// controls, and that a translated window talks to a device exactly as the English one does.
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTranslator>
#include <set>

#include "app/language.h"
#include "app/window_texts.h"
#include "gui_fixture.h"
#include "modbus/link_tap.h"
#include "sensor/register_meanings.h"
#include "sim_process.h"

namespace dz::test {
namespace {

const QStringList kTranslated{"de", "es", "fr", "it", "pt_BR", "zh_CN"};

// Every test leaves the window in English, as the other tests expect it.
class LanguageTest : public GuiTest {
  protected:
    void TearDown() override {
        app::showLanguage("en");
        GuiTest::TearDown();
    }
};

// ---- the language to start in ----

TEST(StartLanguage, TheChoiceMadeBeforeElseTheSystemsElseEnglish) {
    QTemporaryDir dir;
    QSettings settings(dir.filePath("settings.ini"), QSettings::IniFormat);
    const struct {
        const char* system;
        const char* expected;
    } cases[] = {
        {"C", "en"},     {"en_US", "en"},    {"en_GB", "en"},    {"de_DE", "de"},
        {"de_AT", "de"}, {"fr_CA", "fr"},    {"es_MX", "es"},    {"it_IT", "it"},
        {"pt_BR", "pt_BR"}, {"pt_PT", "en"}, {"zh_CN", "zh_CN"}, {"zh_TW", "en"},
        {"ja_JP", "en"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(app::startLanguage(settings, QLocale(c.system)), c.expected) << c.system;

    app::rememberLanguage(settings, "it");
    EXPECT_EQ(app::startLanguage(settings, QLocale("de_DE")), "it");
    app::rememberLanguage(settings, "en");
    EXPECT_EQ(app::startLanguage(settings, QLocale("de_DE")), "en");
    // Back to the system's; a code the program does not carry counts as no choice.
    app::rememberLanguage(settings, "");
    EXPECT_EQ(app::startLanguage(settings, QLocale("de_DE")), "de");
    settings.setValue("language", "xx");
    EXPECT_EQ(app::startLanguage(settings, QLocale("fr_FR")), "fr");
    EXPECT_FALSE(app::showLanguage("xx"));
}

// ---- texts from the layers below the window ----

// The register table's names, status words and items reach the window as they are; each must
// have a translation in every language (device and format names excepted).
TEST_F(LanguageTest, EveryTextOfTheRegisterTableIsTranslated) {
    std::set<std::string> texts;
    for (const auto& m : device::readingMeanings()) texts.insert(m.name);
    for (const auto& s : device::statusBitMeanings()) {
        texts.insert(s.name);
        texts.insert(s.setText);
        texts.insert(s.clearText);
    }
    for (const auto& s : device::settingMeanings()) {
        const std::string label = s.label;
        texts.insert(label.substr(0, label.find(" [")));
    }
    for (const auto* list : {&device::kAnalogOutSelItems, &device::kLedServiceItems,
                             &device::kPt100Items, &device::kAnalogOutModeItems})
        for (const std::string& item : *list)
            if (item.find("÷") == std::string::npos) texts.insert(item);  // "0 ÷ 10 V"
    ASSERT_TRUE(app::showLanguage("de"));  // makes the translations' resources known
    for (const QString& code : kTranslated) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(":/i18n/dazaderi_" + code + ".qm")) << code.toStdString();
        for (const std::string& text : texts)
            EXPECT_FALSE(translator.translate(app::kWindowTextContext, text.c_str()).isEmpty())
                << code.toStdString() << ": " << text;
    }
}

TEST_F(LanguageTest, TextsBuiltFromPartsAndNumbers) {
    const struct {
        const char* code;
        const char* text;
        const char* shown;
    } cases[] = {
        {"en", "TxCount: 12", "TxCount: 12"},
        {"en", "0.5", "0.5"},
        {"en", "1,000", "1,000"},
        {"en", "Air t [°C]", "Air t [°C]"},
        {"de", "TxCount: 12", "Gesendet: 12"},
        {"de", "Connecting to /dev/pts/3...", "Verbinde mit /dev/pts/3..."},
        {"de", "no reply for 6 s: disconnected", "6 s keine Antwort: getrennt"},
        {"de", "Air t [°C]", "Luft-T [°C]"},  // the name translated, the unit kept
        {"de", "0.5", "0,5"},
        {"de", "-12.25", "-12,25"},
        {"de", "1,000", "1000"},
        {"de", "OK", "OK"},
        {"de", "FAIL", "FEHLER"},
        {"de", "adapter echoes", "Adapter sendet Echo"},
        {"de", "8N1", "8N1"},
        {"de", "/dev/ttyUSB0", "/dev/ttyUSB0"},
        {"zh_CN", "0.5", "0.5"},  // a decimal point there
        {"fr", "0.5", "0,5"},
        {"pt_BR", "0.5", "0,5"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(app::showLanguage(c.code));
        EXPECT_EQ(app::shownText(c.text).toStdString(), c.shown) << c.code << ": " << c.text;
    }
}

// ---- the window follows at once; English is the texts as written ----

// Everything a person or an assistive tool reads in the window, and its size.
QStringList everythingShown(QWidget* top) {
    QStringList out{top->windowTitle(), QString("%1x%2").arg(top->width()).arg(top->height())};
    for (QWidget* w : top->findChildren<QWidget*>()) {
        // A hidden widget's size is Qt's own business.
        const QString size =
            w->isVisibleTo(top) ? QString("%1,%2").arg(w->width()).arg(w->height()) : QString();
        QString line = w->objectName() + "|" + w->accessibleName() + "|" + w->toolTip() + "|" + size;
        if (auto* l = qobject_cast<QLabel*>(w)) line += "|" + l->text();
        if (auto* b = qobject_cast<QAbstractButton*>(w)) line += "|" + b->text();
        if (auto* g = qobject_cast<QGroupBox*>(w)) line += "|" + g->title();
        if (auto* e = qobject_cast<QLineEdit*>(w)) line += "|" + e->text();
        if (auto* m = qobject_cast<QMenu*>(w)) line += "|" + m->title();
        out << line;
    }
    for (QAction* a : top->findChildren<QAction*>()) out << a->objectName() + "|" + a->text();
    return out;
}

TEST_F(LanguageTest, EveryTextFollowsAChangeAtOnceAndEnglishIsAsWritten) {
    open();
    const QStringList english = everythingShown(window.get());
    // The status panels stand as high as their English texts ask, as they always have.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(window->statusPanel(i)->height(), window->statusPanel(i)->sizeHint().height());
    auto* connect = widget<QPushButton>("SpeedButtonConnect");
    auto* address = field(model().c.LabeledEditNodeAddress);

    ASSERT_TRUE(app::showLanguage("de"));
    EXPECT_EQ(connect->text(), "Verbinden");
    EXPECT_EQ(connect->accessibleName(), "Verbinden");
    EXPECT_EQ(widget<QLabel>("LabeledEditNodeAddressLabel")->text(), "&Adresse");
    EXPECT_EQ(address->accessibleName(), "Adresse");
    EXPECT_EQ(widget<QWidget>("UpDownLabeledEditNodeAddress")->accessibleName(), "Adresse");
    EXPECT_EQ(widget<QMenu>("File1")->title(), "&Datei");
    EXPECT_EQ(widget<QGroupBox>("GroupBox2")->accessibleName(), "Messwerte");
    EXPECT_EQ(widget<QRadioButton>("RadioGroupAnalogOutModeItem0")->text(), "aus");
    EXPECT_EQ(widget<QRadioButton>("RadioGroupSerialConfigItem0")->text(), "8N1");
    EXPECT_EQ(window->statusPanel(0)->text(), "Gesendet:");
    EXPECT_EQ(field(model().c.LabeledEditStatusCalibration)->toolTip(),
              "Werkskalibrierung: OK/FEHLER (neu kalibrieren)");
    // A text the program sets later comes in the language shown.
    model().c.SpeedButtonConnect.setCaption("Disconnect");
    EXPECT_EQ(connect->text(), "Trennen");
    model().c.SpeedButtonConnect.setCaption("Connect");

    ASSERT_TRUE(app::showLanguage("zh_CN"));
    EXPECT_NE(connect->text(), "Connect");
    EXPECT_NE(connect->text(), "Verbinden");

    ASSERT_TRUE(app::showLanguage("en"));
    const QStringList again = everythingShown(window.get());
    EXPECT_EQ(again.size(), english.size());
    for (qsizetype i = 0; i < std::min(again.size(), english.size()); ++i)
        EXPECT_EQ(again[i].toStdString(), english[i].toStdString());
}

// View > Language switches at once and keeps the choice; "System language" forgets it.
TEST_F(LanguageTest, TheMenuSwitchesAndRemembers) {
    QTemporaryDir dir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    open();
    auto* connect = widget<QPushButton>("SpeedButtonConnect");
    widget<QAction>("Language_de")->trigger();
    EXPECT_EQ(connect->text(), "Verbinden");
    EXPECT_EQ(app::rememberedLanguage(QSettings()), "de");
    EXPECT_TRUE(widget<QAction>("Language_de")->isChecked());
    EXPECT_EQ(widget<QMenu>("Language1")->title(), "&Sprache");
    widget<QAction>("LanguageSystem")->trigger();
    EXPECT_EQ(app::rememberedLanguage(QSettings()), "");
    EXPECT_TRUE(widget<QAction>("LanguageSystem")->isChecked());
    EXPECT_EQ(connect->text().toStdString(),
              app::startLanguage(QSettings(), QLocale::system()) == "de" ? "Verbinden" : "Connect");
}

// A number the device gave is shown with the language's separator; a typed one stays as typed.
TEST_F(LanguageTest, NumbersShowTheLanguagesSeparator) {
    open();
    auto& windK = model().c.LabeledEditWindK;
    auto& irradiance = model().c.LabeledEditReadings0;
    windK.setText("0.50000000");
    irradiance.setText("812.5");
    ASSERT_TRUE(app::showLanguage("de"));
    EXPECT_EQ(field(windK)->text(), "0,50000000");
    EXPECT_EQ(field(irradiance)->text(), "812,5");
    irradiance.setText("813.25");
    EXPECT_EQ(field(irradiance)->text(), "813,25");
    // Typed with a point: left as typed, and the model holds what was typed.
    field(windK)->setFocus();
    field(windK)->selectAll();
    QTest::keyClicks(field(windK), "0.25");
    EXPECT_EQ(field(windK)->text(), "0.25");
    EXPECT_EQ(windK.text(), "0.25");
    ASSERT_TRUE(app::showLanguage("en"));
    EXPECT_EQ(field(irradiance)->text(), "813.25");
}

// ---- room for every language's texts ----

// The room a push button's caption needs: its text and the style's margins and frame. (Its
// size hint is wider: the style gives every button a least width, text or not.)
int captionWidth(const QAbstractButton* b) {
    const QStyle* style = b->style();
    QString shown = b->text();
    shown.remove(QRegularExpression("&(?!&)"));
    return b->fontMetrics().horizontalAdvance(shown) + style->pixelMetric(QStyle::PM_ButtonMargin) +
           2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth);
}

// Every caption in the window fits its control, measured with the font it is drawn in; the
// hidden ones too (a panel appears with the device). The windows opened from it are measured
// on their own.
void expectEveryCaptionFits(QWidget* top, const std::string& where) {
    const auto ownedHere = [top](QWidget* w) {
        return w->window() == top && (w->isVisibleTo(top) || !w->parentWidget()->layout());
    };
    for (QLabel* label : top->findChildren<QLabel*>()) {
        if (label->text().trimmed().isEmpty() || label->wordWrap() || !ownedHere(label)) continue;
        if (qobject_cast<QStatusBar*>(label->parentWidget())) continue;  // measured below
        EXPECT_LE(label->sizeHint().width(), label->width())
            << where << ": " << label->text().toStdString();
    }
    for (QAbstractButton* b : top->findChildren<QAbstractButton*>()) {
        if (b->text().isEmpty() || b->inherits("QToolButton") || !ownedHere(b)) continue;
        const int needed = qobject_cast<QPushButton*>(b) ? captionWidth(b) : b->sizeHint().width();
        EXPECT_LE(needed, b->width()) << where << ": " << b->text().toStdString();
    }
    for (QGroupBox* g : top->findChildren<QGroupBox*>()) {
        if (g->title().isEmpty() || !ownedHere(g)) continue;
        QString shown = g->title();
        shown.remove(QRegularExpression("&(?!&)"));
        EXPECT_LE(g->fontMetrics().horizontalAdvance(shown) + 10, g->width())
            << where << ": " << g->title().toStdString();
    }
}

TEST_F(LanguageTest, EveryTextFitsItsControlInEveryLanguage) {
    open();
    // Every panel and reading that some device shows.
    auto& c = model().c;
    for (device::Control* p : std::initializer_list<device::Control*>{
             &c.PanelWindCfg, &c.PanelStats, &c.RadioGroupLedsSwitchOffTime})
        p->setVisible(true);
    for (device::Edit* e : c.ReadingSlots) e->setVisible(true);
    window->showTrafficWindow();
    window->showTrendWindow();
    window->openFindDevice();
    QStringList languages{"en"};
    languages << kTranslated;
    for (const QString& code : languages) {
        ASSERT_TRUE(app::showLanguage(code));
        const std::string name = code.toStdString();
        expectEveryCaptionFits(window.get(), name + " main window");
        for (int i = 0; i < 4; ++i) {
            QLabel* panel = window->statusPanel(i);
            EXPECT_LE(panel->fontMetrics().horizontalAdvance(panel->text() + " 0000000"),
                      panel->contentsRect().width())
                << name << ": " << panel->text().toStdString();
        }
        for (QWidget* other : std::initializer_list<QWidget*>{
                 window->trafficWindow(), window->trendWindow(),
                 reinterpret_cast<QWidget*>(window->findDeviceWindow()), about, calibration}) {
            if (!other) continue;
            other->show();
            // Laid out as the event loop lays a window out after its texts changed.
            for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
            expectEveryCaptionFits(other, name + " " + other->objectName().toStdString());
        }
    }
}

// ---- the same frames in any language ----

// The requests the window sends, as bytes.
class SentFrames final : public modbus::LinkListener {
  public:
    void linkEvent(const modbus::LinkEvent& e) override {
        if (e.kind != modbus::LinkEventKind::Sent) return;
        const std::vector<uint8_t> frame(e.bytes.begin(), e.bytes.end());
        if (frame.size() > 1 && (frame[1] == 0x06 || frame[1] == 0x10)) writes.push_back(frame);
        distinct.insert(frame);
    }
    std::vector<std::vector<uint8_t>> writes;
    std::set<std::vector<uint8_t>> distinct;
    QString shownK;  // the wind constant's field once the device took it
};

class LanguageLinkTest : public LanguageTest {
  protected:
    // Connects to a sensor with an anemometer input, reads it all, enters the wind constant
    // as `typedK`, writes everything and disconnects; what the window sent.
    SentFrames session(const QString& code, const char* typedK) {
        SentFrames sent;
        SimProcess sim({"--family", "anemometer", "--serial", "31"});
        EXPECT_FALSE(sim.ptyPath().empty());
        open();
        EXPECT_TRUE(app::showLanguage(code));
        model().engine.tap.add(sent);
        auto* combo = widget<QComboBox>("ComboBoxComPort");
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo->lineEdit(), QString::fromStdString(sim.ptyPath()));
        auto* connect = widget<QPushButton>("SpeedButtonConnect");
        QTest::mouseClick(connect, Qt::LeftButton);
        EXPECT_TRUE(connect->isChecked());
        EXPECT_TRUE(waitFor([&] { return model().HasWind && !field(model().c.LabeledEditSerialNumber)->text().isEmpty(); }));
        QLineEdit* windK = field(model().c.LabeledEditWindK);
        QTest::mouseClick(widget<QPushButton>("ButtonRead"), Qt::LeftButton);
        EXPECT_TRUE(waitFor([&] { return !windK->text().isEmpty(); }));
        EXPECT_TRUE(waitFor([&] { return !model().pending.CmdReadAll && !model().engine.BusBusy(); }));
        windK->setFocus();
        windK->selectAll();
        QTest::keyClicks(windK, typedK);
        QTest::keyClick(windK, Qt::Key_Return);
        EXPECT_TRUE(waitFor([&] { return !sent.writes.empty(); }));
        sent.shownK = windK->text();
        QTest::mouseClick(widget<QPushButton>("ButtonWrite"), Qt::LeftButton);
        EXPECT_TRUE(waitFor([&] { return sent.writes.size() > 1 && !model().engine.BusBusy(); }));
        QTest::mouseClick(connect, Qt::LeftButton);
        EXPECT_FALSE(model().connected());
        model().engine.tap.remove(sent);
        window->close();
        window.reset();
        return sent;
    }
};

TEST_F(LanguageLinkTest, GermanSendsWhatEnglishSendsAndACommaIsAPoint) {
    const SentFrames english = session("en", "0.5");
    const SentFrames german = session("de", "0,5");
    ASSERT_FALSE(english.writes.empty());
    EXPECT_EQ(german.writes, english.writes);
    EXPECT_EQ(german.distinct, english.distinct);
    // The wind constant went out first, as 0.5 m/s per pulse (1024 / 2048).
    const std::vector<uint8_t>& k = english.writes.front();
    ASSERT_GE(k.size(), 9u);
    EXPECT_EQ((k[2] << 8) | k[3], device::kWindKRegister);
    const size_t value = k[1] == 0x10 ? 7 : 4;  // after the count and byte count of a 0x10
    EXPECT_EQ((k[value] << 8) | k[value + 1], 1024);
    EXPECT_EQ(english.shownK, "0.50000000");
    EXPECT_EQ(german.shownK, "0,50000000");
}

}  // namespace
}  // namespace dz::test
