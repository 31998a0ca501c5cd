#pragma once

#include <QAbstractButton>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

namespace dz::test {

// Saves what the window shows as <name>.png when DAZADERI_SHOT_DIR names a folder, so the
// windows can be looked at after a run; without it nothing is written.
inline void saveScreenshot(QWidget& window, const QString& name) {
    const QString dir = qEnvironmentVariable("DAZADERI_SHOT_DIR");
    if (dir.isEmpty()) return;
    window.grab().save(QDir(dir).filePath(name + ".png"));
}

// Visible captions that do not fit their control, and controls that stick out of their
// parent: the ways a window's text gets cut off.
inline QStringList clippedControls(QWidget& window) {
    QStringList clipped;
    for (auto* w : window.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&window)) continue;
        const QString name = w->objectName().isEmpty() ? w->accessibleName() : w->objectName();
        if (w->parentWidget() && !w->parentWidget()->rect().contains(w->geometry()))
            clipped << name + " outside its parent";
        // A push button's size hint carries the style's minimum width; its text is what must fit.
        if (auto* b = qobject_cast<QPushButton*>(w)) {
            if (b->fontMetrics().horizontalAdvance(b->text()) + 6 > b->width())
                clipped << name + " caption wider than the button";
            continue;
        }
        const bool captioned = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w);
        if (captioned && w->sizeHint().width() > w->width())
            clipped << name + " caption wider than the control";
        if (captioned && w->sizeHint().height() > w->height() + 2)
            clipped << name + " caption taller than the control";
        if (auto* g = qobject_cast<QGroupBox*>(w);
            g && g->fontMetrics().horizontalAdvance(g->title()) + 16 > g->width())
            clipped << name + " title wider than the group";
    }
    return clipped;
}

}  // namespace dz::test
