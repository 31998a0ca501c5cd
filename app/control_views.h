#pragma once

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

#include "model/controls.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QStringListModel;
class QToolButton;

// The Qt side of the control models: each widget follows its model (with its own signals
// blocked, so a program change never looks like a user's) and hands the user's actions to
// the model's setters. No behaviour lives here.
namespace dz::app {

QString qs(const std::string& s);
// A caption as assistive tools read it: "&Address" -> "Address", "&&" -> "&".
QString withoutMnemonic(const std::string& caption);
QString withoutMnemonic(const QString& caption);
QColor colorOf(device::Color color);

// Keeps every widget at its design rectangle times one scale factor, so the arrangement holds
// whatever font the system substitutes for the designed one.
class DesignPlacer {
  public:
    void place(QWidget* widget, const QRect& design);
    void setScale(double scale);
    double scale() const { return m_scale; }
    // Where the widget stands in the design; empty for a widget not placed here.
    QRect designOf(const QWidget* widget) const;
    int scaled(int designPixels) const;
    QRect scaled(const QRect& design) const;

  private:
    std::vector<std::pair<QPointer<QWidget>, QRect>> m_items;
    double m_scale = 1.0;
};

// Field colours that may wait a moment before they reach the widgets. While held, each field
// whose colour changes is noted once; release() then gives every noted field the colour its
// model has at that moment. A reading that turns yellow when its request leaves and back when
// its reply comes, both within one hold, is neither re-coloured nor repainted.
class ColourBatch {
  public:
    void hold() { m_held = true; }
    bool held() const { return m_held; }
    // Ends the hold; true if any field's colour changed.
    bool release();
    // `apply` runs at release(); it returns whether it changed the widget.
    void defer(std::function<bool()> apply) { m_pending.push_back(std::move(apply)); }

  private:
    bool m_held = false;
    std::vector<std::function<bool()>> m_pending;
};

void followVisibleEnabled(device::Control& model, QWidget* widget);
// An edit with its label; the label (the edit's buddy, so its "&" letter focuses the edit)
// shows and hides with the field. Read-only fields leave the Tab chain. With a batch, a colour
// change waits while the batch is held.
void bindEdit(device::Edit& model, QLineEdit* edit, QLabel* label, ColourBatch* colours = nullptr);
void bindButton(device::Button& model, QPushButton* button);
void bindToggleButton(device::ToggleButton& model, QPushButton* button);
void bindCheckBox(device::CheckBox& model, QCheckBox* box);

// A radio group's items are rebuilt whenever the model's list changes.
class RadioGroupView : public QObject {
  public:
    RadioGroupView(device::RadioGroup& model, QGroupBox* box, DesignPlacer& placer,
                   const QRect& design);
    QGroupBox* box() const { return m_box; }

  private:
    void rebuild();
    void sync();

    device::RadioGroup& m_model;
    QGroupBox* m_box;
    QButtonGroup* m_group;
    DesignPlacer& m_placer;
    QRect m_design;
    std::vector<std::string> m_shownItems;
};

// The up/down buttons of a spinner; the Up and Down keys in its edit step it too.
class SpinnerView : public QWidget {
  public:
    SpinnerView(device::Spinner& model, QLineEdit* buddy, const QString& accessibleName,
                QWidget* parent);
    // The spinner's name and its buttons' ("Address up"), as assistive tools read them.
    void setName(const QString& accessibleName);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    device::Spinner& m_model;
    QLineEdit* m_buddy;
};

// A label that shows `prefix` and as much of `name` as the room it is given allows, cut in
// the middle with "…" rather than clipped at its edge; its tooltip holds the whole name.
class ElidedLabel : public QLabel {
  public:
    using QLabel::QLabel;
    void setTexts(const QString& prefix, const QString& name);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void fit();

    QString m_prefix;
    QString m_name;
};

// What the port box may complete a typed path to, and what happens when the user picks one.
struct PortCompletion {
    std::function<std::vector<std::string>(const std::string& typed)> offer;
    std::function<void(const std::string& chosen)> choose;
};

// The editable port box. Opening its list first asks the model to rebuild the items. A typed
// path is completed only when the user picks a completion from the list offered while typing,
// never by itself, and only to ports the system has at that moment.
class PortComboBox : public QComboBox {
  public:
    PortComboBox(device::ComboBox& model, std::function<void()> onDropDown,
                 PortCompletion completion, QWidget* parent);
    void showPopup() override;

  private:
    void sync();

    device::ComboBox& m_model;
    std::function<void()> m_onDropDown;
    PortCompletion m_completion;
    QStringListModel* m_completions = nullptr;
    bool m_typing = false;
};

}  // namespace dz::app
