#include "app/language.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>
#include <QWidget>
#include <memory>

// The translations are compiled into the program; a static library's resources must be named
// to be linked in (and the macro cannot stand in a namespace).
static void initTranslationResources() {
    Q_INIT_RESOURCE(dazaderi_translations);
}

namespace dz::app {

namespace {

constexpr char kSettingsKey[] = "language";

// The shown language's translators: the program's own, and Qt's for its standard dialogs and
// buttons where the system has them.
struct Shown {
    QString code = QStringLiteral("en");
    std::unique_ptr<QTranslator> own;
    std::unique_ptr<QTranslator> qt;
};

Shown& shown() {
    static Shown s;
    return s;
}

bool ships(const QString& code) {
    for (const Language& l : shippedLanguages())
        if (l.code == code) return true;
    return false;
}

// Runs its function when a language change reaches its widget; Qt hands that event from each
// window down to every widget in it.
class LanguageFollower final : public QObject {
  public:
    LanguageFollower(QWidget* widget, std::function<void()> apply)
        : QObject(widget), m_apply(std::move(apply)) {
        widget->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::LanguageChange && watched == parent()) m_apply();
        return false;
    }

  private:
    std::function<void()> m_apply;
};

// English keeps the system's numbers where the system is English or C, so that nothing at
// all changes there; under another system locale English numbers are written as in the US.
QLocale localeOf(const QString& code) {
    if (code != "en") return QLocale(code);
    const QLocale system = QLocale::system();
    if (system.language() == QLocale::C || system.language() == QLocale::English) return system;
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

}  // namespace

const std::vector<Language>& shippedLanguages() {
    static const std::vector<Language> languages{
        {"en", "English"},
        {"de", "Deutsch"},
        {"es", "Español"},
        {"fr", "Français"},
        {"it", "Italiano"},
        {"pt_BR", "Português (Brasil)"},
        {"zh_CN", "简体中文"},
    };
    return languages;
}

QString rememberedLanguage(const QSettings& settings) {
    const QString code = settings.value(kSettingsKey).toString();
    return ships(code) ? code : QString();
}

void rememberLanguage(QSettings& settings, const QString& code) {
    if (code.isEmpty())
        settings.remove(kSettingsKey);
    else
        settings.setValue(kSettingsKey, code);
}

QString startLanguage(const QSettings& settings, const QLocale& system) {
    if (const QString chosen = rememberedLanguage(settings); !chosen.isEmpty()) return chosen;
    // "de-AT" is German, "pt-BR" Brazilian Portuguese, "zh-Hans-CN" Simplified Chinese; a
    // Portuguese or Chinese other than those has no translation here and stays English.
    for (const QString& ui : system.uiLanguages()) {
        const QLocale l(ui);
        if (l.language() == QLocale::C || l.language() == QLocale::English) return "en";
        QString code = QLocale::languageToCode(l.language());
        if (l.language() == QLocale::Portuguese)
            code = l.territory() == QLocale::Brazil ? "pt_BR" : QString();
        if (l.language() == QLocale::Chinese)
            code = l.script() == QLocale::SimplifiedHanScript ||
                           (l.script() == QLocale::AnyScript && l.territory() == QLocale::China)
                       ? "zh_CN"
                       : QString();
        if (!code.isEmpty() && ships(code)) return code;
    }
    return "en";
}

bool showLanguage(const QString& code) {
    if (!ships(code)) return false;
    initTranslationResources();
    Shown& s = shown();
    auto own = std::make_unique<QTranslator>();
    auto qt = std::make_unique<QTranslator>();
    if (code != "en") {
        if (!own->load(":/i18n/dazaderi_" + code + ".qm")) return false;
        if (!qt->load("qtbase_" + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            qt.reset();
    } else {
        own.reset();
        qt.reset();
    }
    // The numbers' separator first: the windows read it when the language change reaches them.
    QLocale::setDefault(localeOf(code));
    const bool replaced = s.own || s.qt || own || qt;
    if (s.own) QCoreApplication::removeTranslator(s.own.get());
    if (s.qt) QCoreApplication::removeTranslator(s.qt.get());
    s.own = std::move(own);
    s.qt = std::move(qt);
    if (s.qt) QCoreApplication::installTranslator(s.qt.get());
    if (s.own) QCoreApplication::installTranslator(s.own.get());
    const bool changed = s.code != code;
    s.code = code;
    // Qt announces a change of translators only: the separator may change without one.
    if (changed && !replaced && QCoreApplication::instance()) {
        QEvent event(QEvent::LanguageChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &event);
    }
    // Qt posts the change to each window: delivered now, every window has its new texts
    // when this returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    return true;
}

QString shownLanguage() {
    return shown().code;
}

void followLanguage(QWidget* widget, std::function<void()> apply) {
    apply();
    new LanguageFollower(widget, std::move(apply));
}

}  // namespace dz::app
