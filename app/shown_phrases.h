#pragma once

#include <QString>
#include <vector>

#include "numbers/phrase.h"

namespace dz::app {

// Words built below the window, in the language the window shows: each pattern by its
// translation under its own context, its places filled with its parts, themselves shown the
// same way. Values (numbers, addresses, names) stay as they are.
QString shownPhrase(const device::Phrase& phrase);
// Phrases written one after the other: a traffic line's meaning.
QString shownPhrases(const std::vector<device::Phrase>& phrases);

}  // namespace dz::app
