#pragma once

// The layers below the window keep its texts in English; the window translates each one as it
// shows it, under the context given here. The macro leaves the text as it is: it only marks
// the text for Qt's lupdate, which is told to read it as QT_TRANSLATE_NOOP (translations/),
// so these layers stay free of Qt. Here, at the bottom, so that every layer can mark its texts.
#define DZ_TRANSLATE_NOOP(context, text) text
