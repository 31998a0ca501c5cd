#pragma once

// The models keep the window's texts in English; the window translates each one as it shows
// it, under the context given here. The macro leaves the text as it is: it only marks the
// text for Qt's lupdate, which is told to read it as QT_TRANSLATE_NOOP (translations/), so
// the models stay free of Qt.
#define DZ_TRANSLATE_NOOP(context, text) text
