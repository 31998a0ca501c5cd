#pragma once

#include <QLocale>
#include <QString>
#include <functional>
#include <vector>

class QSettings;
class QWidget;

// The language the windows speak: the system's, or the one chosen in View > Language, kept
// in the settings for the next start. English is the texts as written: no translation at all.
namespace dz::app {

struct Language {
    QString code;  // "de", "pt_BR"; "en" for the texts as written
    QString name;  // in its own language, as the menu offers it: "Deutsch"
};

// English first, then every language the program carries a translation for.
const std::vector<Language>& shippedLanguages();

// The language to start in: the one chosen before, else the first of the system's preferred
// languages the program carries, else English.
QString startLanguage(const QSettings& settings, const QLocale& system);
// The choice kept for the next start; an empty code follows the system again.
void rememberLanguage(QSettings& settings, const QString& code);
QString rememberedLanguage(const QSettings& settings);

// Shows every window in `code` from now on: its translations replace the current ones, and
// numbers take its decimal separator. Every window follows at once (Qt's LanguageChange).
// False for a code the program carries no translation for (nothing changes then).
bool showLanguage(const QString& code);
QString shownLanguage();

// Runs `apply` now and again each time the shown language changes, while `widget` lives.
void followLanguage(QWidget* widget, std::function<void()> apply);

}  // namespace dz::app
