/*
 * Turns a Phrase into window text. A phrase without a pattern is its value as is. Otherwise the
 * pattern is translated under its context, or read as UTF-8 when it has none, and each %1 to %9 is
 * replaced by the matching part, shown the same way in turn. shownPhrases joins phrases with
 * nothing between them.
 */
#include "app/shown_phrases.h"

#include <QCoreApplication>

namespace dz::app {

// Fills the places in one pass: a part that holds "%2" itself is not filled again.
QString shownPhrase(const device::Phrase& p) {
    if (!p.pattern) return QString::fromStdString(p.value);
    const QString pattern = p.context ? QCoreApplication::translate(p.context, p.pattern)
                                      : QString::fromUtf8(p.pattern);
    QString out;
    out.reserve(pattern.size() + 16);
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        const bool place =
            c == u'%' && i + 1 < pattern.size() && pattern[i + 1] >= u'1' && pattern[i + 1] <= u'9';
        const size_t part = place ? size_t(pattern[i + 1].unicode() - u'1') : 0;
        // A place with no matching part stays as written: with two parts, "%3" is copied
        // unchanged, and so is "%0", which is never a place.
        if (place && part < p.parts.size()) {
            out += shownPhrase(p.parts[part]);
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

QString shownPhrases(const std::vector<device::Phrase>& phrases) {
    QString out;
    for (const device::Phrase& p : phrases) out += shownPhrase(p);
    return out;
}

}  // namespace dz::app
