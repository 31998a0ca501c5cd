#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sensor/colour.h"

namespace dz::device {

// Design state common to every control, and the observers through which a view follows it.
// A model never calls a view back for its own sake: observers run after every real change.
class Control {
  public:
    explicit Control(std::string name) : m_name(std::move(name)) {}
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

    const std::string& name() const { return m_name; }
    bool visible() const { return m_visible; }
    void setVisible(bool v);
    bool enabled() const { return m_enabled; }
    void setEnabled(bool e);
    const std::string& hint() const { return m_hint; }
    void setHint(std::string h) { m_hint = std::move(h); }

    // Called after every change of this control's state (text, colour, items, ...).
    void observe(std::function<void()> observer) { m_observers.push_back(std::move(observer)); }

  protected:
    void notify();

  private:
    std::string m_name;
    std::string m_hint;
    bool m_visible = true;
    bool m_enabled = true;
    std::vector<std::function<void()>> m_observers;
};

// A labelled edit field. Setting a different text runs onChange, exactly as a keystroke does;
// setting the text it already has runs nothing.
class Edit : public Control {
  public:
    using Control::Control;

    const std::string& text() const { return m_text; }
    void setText(const std::string& t);
    const std::string& label() const { return m_label; }
    void setLabel(const std::string& l);
    Color color() const { return m_color; }
    void setColor(Color c);
    bool readOnly() const { return m_readOnly; }
    void setReadOnly(bool r) { m_readOnly = r; }
    int maxLength() const { return m_maxLength; }
    void setMaxLength(int n) { m_maxLength = n; }
    // A free number the window keeps with the field (the firmware field holds FwVersion).
    long long tag() const { return m_tag; }
    void setTag(long long t) { m_tag = t; }

    std::function<void()> onChange;

  private:
    std::string m_text;
    std::string m_label;
    Color m_color = Color::Window;
    bool m_readOnly = false;
    int m_maxLength = 0;
    long long m_tag = 0;
};

// Up/down buttons attached to an edit: a click steps by one from the number the edit shows
// (typed, pasted or set by the program), inside the range, and writes the result into the edit
// (thousands grouped with "," from 1000 on), which runs the edit's change handler like a
// keystroke. The position follows every number the edit shows, so an edit that holds no number
// steps from the last one it held.
class Spinner : public Control {
  public:
    Spinner(std::string name, Edit& buddy, int min, int max, int position);

    int min() const { return m_min; }
    int max() const { return m_max; }
    int position() const { return m_position; }
    // One click up (+1) or down (-1); no wrap at the ends.
    void step(int delta);
    // Text the spinner puts into its edit for a position.
    static std::string format(int position);

  private:
    void followBuddy();
    void moveTo(int position);

    Edit& m_buddy;
    int m_min;
    int m_max;
    int m_position;
};

// Radio items with a selected index: -1 is none; an index past the last selects the last.
// A real change of selection to an item runs onClick; selecting none runs nothing.
class RadioGroup : public Control {
  public:
    RadioGroup(std::string name, std::string caption, std::vector<std::string> items, int index)
        : Control(std::move(name)),
          m_caption(std::move(caption)),
          m_items(std::move(items)),
          m_index(index) {}

    const std::string& caption() const { return m_caption; }
    const std::vector<std::string>& items() const { return m_items; }
    int count() const { return static_cast<int>(m_items.size()); }
    int itemIndex() const { return m_index; }
    void setItemIndex(int index);
    // Replaces the items; the selected position stays, limited to the new last item. Runs no
    // handler: the value the group stands for is not chosen anew.
    void setItems(std::vector<std::string> items);
    void appendItem(const std::string& item);
    void deleteItem(int index);
    // Text of the selected item, empty when none is selected.
    std::string selectedText() const;

    std::function<void()> onClick;

  private:
    void clampIndex();

    std::string m_caption;
    std::vector<std::string> m_items;
    int m_index;
};

class CheckBox : public Control {
  public:
    CheckBox(std::string name, std::string caption, bool checked, int tag = 0)
        : Control(std::move(name)), m_caption(std::move(caption)), m_checked(checked), m_tag(tag) {}

    const std::string& caption() const { return m_caption; }
    bool checked() const { return m_checked; }
    // A real change runs onClick, whoever made it.
    void setChecked(bool c);
    int tag() const { return m_tag; }

    std::function<void()> onClick;

  private:
    std::string m_caption;
    bool m_checked;
    int m_tag;
};

class Button : public Control {
  public:
    Button(std::string name, std::string caption)
        : Control(std::move(name)), m_caption(std::move(caption)) {}

    const std::string& caption() const { return m_caption; }
    void setCaption(const std::string& c);
    // A click as the user makes it: runs onClick only while the button is enabled.
    void click();

    std::function<void()> onClick;

  private:
    std::string m_caption;
};

// A button that stays down when pressed and comes up with a second press.
class ToggleButton : public Button {
  public:
    using Button::Button;

    bool down() const { return m_down; }
    // Changes the position without a click (no handler runs).
    void setDown(bool d);
    // The user's press: flips the position, then runs onClick.
    void press();

  private:
    bool m_down = false;
};

// An editable drop-down list: items, a selected index (-1 none) and the text in its edit.
class ComboBox : public Control {
  public:
    using Control::Control;

    const std::vector<std::string>& items() const { return m_items; }
    int itemIndex() const { return m_index; }
    const std::string& text() const { return m_text; }
    void clear();
    void addItem(const std::string& item);
    // Selecting an item also shows its text; runs onChange when the selection really changes.
    void setItemIndex(int index);
    // Text typed by the user; the selection is dropped when it no longer matches an item.
    void setText(const std::string& text);

    std::function<void()> onChange;

  private:
    std::vector<std::string> m_items;
    int m_index = -1;
    std::string m_text;
};

class Panel : public Control {
  public:
    Panel(std::string name, int height) : Control(std::move(name)), m_height(height) {}
    int height() const { return m_height; }

  private:
    int m_height;
};

class StatusBar : public Control {
  public:
    explicit StatusBar(std::string name) : Control(std::move(name)) {}
    const std::string& panel(int i) const { return m_panels.at(static_cast<size_t>(i)); }
    void setPanel(int i, const std::string& text);
    // A line about the connection (why the port did not open), shown over the panels while
    // there is one; empty when there is none.
    const std::string& message() const { return m_message; }
    void setMessage(const std::string& text);

  private:
    std::vector<std::string> m_panels{"TxCount:", "Errors:", "Timeouts:", "NAKs:"};
    std::string m_message;
};

// The window frame: caption and outer height.
class WindowFrame : public Control {
  public:
    using Control::Control;
    const std::string& caption() const { return m_caption; }
    void setCaption(const std::string& c);
    int height() const { return m_height; }
    void setHeight(int h);

  private:
    std::string m_caption;
    int m_height = 0;
};

}  // namespace dz::device
