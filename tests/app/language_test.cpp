// The window in its users' languages: which language it starts in, that every text follows a
// change at once (and English is the texts as written), that each language's texts fit their
// controls, and that a translated window talks to a device exactly as the English one does.
#include <QAction>
#include <QCheckBox>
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
#include <QSpinBox>
#include <QTableWidget>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTranslator>
#include <set>

#include "app/find_device_dialog.h"
#include "app/language.h"
#include "app/traffic_window.h"
#include "app/window_texts.h"
#include "gui_fixture.h"
#include "modbus/link_tap.h"
#include "records/link_lines.h"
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
        // status-bar messages, the caption's service mark, the finder's notes
        {"de", "/dev/ttyUSB0 went away: waiting for it to come back",
         "/dev/ttyUSB0 ist weg: warte, bis sie zurückkommt"},
        {"it", "/dev/ttyUSB0 is back", "/dev/ttyUSB0 è tornata"},
        {"fr", "DAzaderi 2.7 - 12:34:56 (SERVICE mode)", "DAzaderi 2.7 - 12:34:56 (mode SERVICE)"},
        {"en", "DAzaderi 2.7 - 12:34:56 (SERVICE mode)", "DAzaderi 2.7 - 12:34:56 (SERVICE mode)"},
        {"zh_CN", "traffic at 19200 8N1, no valid frame", "19200 8N1 下有通信，但无有效帧"},
        {"es", "Modbus device, not a sensor of this kind (exception 1)",
         "Equipo Modbus, no es un sensor de este tipo (excepción 1)"},
        {"pt_BR", "cannot open /dev/ttyS0", "não é possível abrir /dev/ttyS0"},
        // the command to paste stays as it is
        {"de",
         "no permission to open /dev/ttyUSB0: add yourself to the dialout group (sudo adduser "
         "$USER dialout) and log in again",
         "keine Berechtigung, /dev/ttyUSB0 zu öffnen: sich der Gruppe dialout hinzufügen (sudo "
         "adduser $USER dialout) und neu anmelden"},
        {"zh_CN", "0.5", "0.5"},  // a decimal point there
        {"fr", "0.5", "0,5"},
        {"pt_BR", "0.5", "0,5"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(app::showLanguage(c.code));
        EXPECT_EQ(app::shownText(c.text).toStdString(), c.shown) << c.code << ": " << c.text;
    }
}

// The traffic monitor's meanings, built from phrases within phrases: each phrase translated,
// the values (addresses, register names, numbers) as the device gave them. A line shown
// before a change of language follows it.
TEST_F(LanguageTest, TheTrafficMonitorShowsItsMeaningsInTheLanguage) {
    const std::vector<uint8_t> read{0x01, 0x03, 0x01, 0x00, 0x00, 0x03, 0x04, 0x37};
    modbus::LinkEvent sent;
    sent.kind = modbus::LinkEventKind::Sent;
    sent.bytes = read;
    sent.attempt = 2;
    modbus::LinkEvent timeout;
    timeout.kind = modbus::LinkEventKind::Timeout;
    timeout.attempt = 2;
    timeout.request = {3, 0x100, 1};
    modbus::LinkEvent exception;
    exception.kind = modbus::LinkEventKind::Exception;
    exception.code = 2;
    exception.accepted = true;
    modbus::LinkEvent stale;
    stale.kind = modbus::LinkEventKind::StaleReply;
    modbus::LinkEvent echo;
    echo.kind = modbus::LinkEventKind::Echo;
    echo.bytes = read;
    const struct {
        const char* code;
        const modbus::LinkEvent& event;
        const char* shown;
    } cases[] = {
        {"en", timeout, "time-out, attempt 2 of 3: read 0x0100, 1 register"},
        {"de", timeout, "Zeitüberschreitung, Versuch 2 von 3: lesen 0x0100, 1 Register"},
        {"de", sent, "lesen 0x0100, 3 Register, Versuch 2 von 3"},
        {"fr", exception, "exception 2 : adresse de données illégale, prise comme réponse"},
        {"es", echo, "eco de la petición"},
        {"it", sent, "lettura 0x0100, 3 registri, tentativo 2 di 3"},
        {"pt_BR", stale, "resposta atrasada a uma requisição anterior, ignorada"},
        {"zh_CN", timeout, "超时，第 2 次尝试（共 3 次）：读取 0x0100，1 个寄存器"},
        {"zh_CN", exception, "异常 2：非法数据地址，视为应答"},
    };
    app::TrafficTableModel table(100);
    const auto meaningShown = [&table](int row, int role) {
        return table.data(table.index(row, app::TrafficTableModel::Meaning), role)
            .toString()
            .toStdString();
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(app::showLanguage(c.code));
        const device::LinkLine line = device::DescribeLinkEvent(c.event);
        table.append(line);
        const int row = table.rowCount() - 1;
        EXPECT_EQ(meaningShown(row, Qt::DisplayRole), c.shown) << c.code << ": " << line.text;
        EXPECT_EQ(meaningShown(row, Qt::ToolTipRole), c.shown) << c.code;
        EXPECT_EQ(meaningShown(row, Qt::AccessibleTextRole), c.shown) << c.code;
        // What the window writes and copies is what it shows; the log keeps its English.
        EXPECT_TRUE(app::TrafficTableModel::lineText(line).endsWith(QString::fromUtf8(c.shown)));
        EXPECT_EQ(line.text, device::EnglishText(line.meaning));
    }
    // The first line came in English; it follows the language shown now.
    EXPECT_EQ(meaningShown(0, Qt::DisplayRole),
              "超时，第 2 次尝试（共 3 次）：读取 0x0100，1 个寄存器");
    ASSERT_TRUE(app::showLanguage("en"));
    EXPECT_EQ(meaningShown(0, Qt::DisplayRole),
              "time-out, attempt 2 of 3: read 0x0100, 1 register");
}

// The About and calibration windows (service/) and the finder's reply-delay tooltip follow
// the language like the main window; device names, values and the maker's address stay.
TEST_F(LanguageTest, TheServiceWindowsAndTheFinderFollowTheLanguage) {
    open();
    window->openFindDevice();
    auto* delay = window->findDeviceWindow()->findChild<QSpinBox*>("SpinFindReplyDelay");
    ASSERT_NE(delay, nullptr);
    about->show();
    calibration->show();
    auto* readAll = calibration->findChild<QPushButton*>("ButtonReadAllCalib");
    auto* options = calibration->findChild<QGroupBox*>("GroupBoxQX2_Options");
    auto* sunSpec = calibration->findChild<QCheckBox*>("CheckBoxSunspec_VSN800_12");
    auto* leds = calibration->findChild<QCheckBox*>("CheckBoxLeds");
    auto* info = about->findChild<QLabel*>("MemoInfo");
    ASSERT_TRUE(readAll && options && sunSpec && leds && info);
    QTableWidget* grid = calibration->grid();
    const QString englishAbout = about->windowTitle();
    const QString contacts = about->findChild<QLabel*>("MemoAbout")->text();
    const struct {
        const char* code;
        const char* aboutStart;
        const char* utility;
        const char* calibration;
        const char* readAll;
        const char* options;
        const char* leds;
        const char* valueHeader;
        const char* crcRow;
        const char* gridName;
        const char* delayTipStart;
    } cases[] = {
        {"de", "Über ", "Quorlex-Konfigurationsprogramm", "Kalibrierung", "Alle lesen",
         "QX2-Optionen", "LEDs", "Wert (H)", "CRC (wird beim Speichern berechnet)",
         "Nichtflüchtiger Block", "Die längste Antwortverzögerung"},
        {"fr", "À propos de ", "Utilitaire de configuration Quorlex", "Étalonnage", "Tout lire",
         "Options QX2", "LED", "Valeur (H)", "CRC (calculé à l'enregistrement)", "Bloc non volatil",
         "Le plus long délai de réponse"},
        {"zh_CN", "关于 ", "Quorlex 配置工具", "校准", "全部读取", "QX2 选项", "LED 指示灯",
         "值 (H)", "CRC（保存时自动计算）", "非易失数据块", "传感器可设置的最长应答延时"},
        {"en", "About ", "Quorlex configuration utility", "Calibration", "Read all", "QX2 Options",
         "LEDs", "Value (H)", "CRC (auto-calculated at Save)", "Non-volatile block",
         "The longest reply delay"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(app::showLanguage(c.code));
        const std::string code = c.code;
        EXPECT_TRUE(about->windowTitle().startsWith(QString::fromUtf8(c.aboutStart)))
            << code << ": " << about->windowTitle().toStdString();
        EXPECT_TRUE(info->text().endsWith(QString::fromUtf8(c.utility))) << code;
        EXPECT_EQ(info->accessibleName(), info->text()) << code;
        EXPECT_EQ(about->findChild<QLabel*>("MemoAbout")->text(), contacts) << code;
        EXPECT_EQ(calibration->windowTitle().toStdString(), c.calibration);
        EXPECT_EQ(readAll->text().toStdString(), c.readAll);
        EXPECT_EQ(readAll->accessibleName().toStdString(), c.readAll);
        EXPECT_EQ(options->title().toStdString(), c.options);
        EXPECT_EQ(leds->text().toStdString(), c.leds);
        EXPECT_EQ(sunSpec->text(), "VSN800-12 (SunSpec)") << code;  // a device's name
        EXPECT_EQ(grid->horizontalHeaderItem(1)->text().toStdString(), c.valueHeader);
        EXPECT_EQ(grid->item(0, 2)->text().toStdString(), c.crcRow);
        EXPECT_EQ(grid->item(0, 0)->text(), "0x9000") << code;  // an address
        EXPECT_EQ(grid->accessibleName().toStdString(), c.gridName);
        EXPECT_TRUE(delay->toolTip().startsWith(QString::fromUtf8(c.delayTipStart)))
            << code << ": " << delay->toolTip().toStdString();
    }
    EXPECT_EQ(about->windowTitle(), englishAbout);
    // The service mode's mark, in the language shown.
    ASSERT_TRUE(app::showLanguage("it"));
    about->aboutModel().FormKeyUp({'S', true, true}, true);
    EXPECT_TRUE(about->windowTitle().endsWith(" (modalità SERVIZIO)"))
        << about->windowTitle().toStdString();
    about->aboutModel().FormKeyUp({'S', true, true}, true);
    EXPECT_FALSE(about->windowTitle().contains("SERVIZIO"));
    about->hide();
    calibration->hide();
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
