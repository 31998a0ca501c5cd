/*
 * Implements the control models' setters, which share one pattern: a value equal to the stored one
 * returns at once, any other is stored and every observer runs through notify, and some setters
 * then run a handler. A Spinner observes its buddy edit so its position follows the number the
 * edit shows, and writes formatted text back into that edit when stepped. RadioGroup and ComboBox
 * keep a selection index where -1 means none.
 */
#include "model/controls.h"

#include <algorithm>

#include "numbers/parse_number.h"

namespace dz::device {

void Control::notify() {
    for (const auto& observer : m_observers) observer();
}

void Control::setVisible(bool v) {
    // The early return keeps a repeated set from notifying, so an observer that writes the same
    // value back does not recurse.
    if (m_visible == v) return;
    m_visible = v;
    notify();
}

void Control::setEnabled(bool e) {
    if (m_enabled == e) return;
    m_enabled = e;
    notify();
}

void Edit::setText(const std::string& t) {
    if (m_text == t) return;
    m_text = t;
    // Observers run before onChange, so views already show the new text when the handler runs.
    notify();
    if (onChange) onChange();
}

void Edit::setLabel(const std::string& l) {
    if (m_label == l) return;
    m_label = l;
    notify();
}

void Edit::setColor(Color c) {
    if (m_color == c) return;
    m_color = c;
    notify();
}

std::string Spinner::format(int position) {
    const std::string digits =
        std::to_string(position < 0 ? -static_cast<long long>(position) : position);
    std::string grouped = position < 0 ? "-" : "";
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped.push_back(',');
        grouped.push_back(digits[i]);
    }
    return grouped;
}

Spinner::Spinner(std::string name, Edit& buddy, int min, int max, int position)
    : Control(std::move(name)), m_buddy(buddy), m_min(min), m_max(max), m_position(position) {
    // The constructor does not read the edit, so the position stays as given until the edit's text
    // next changes.
    buddy.observe([this] { followBuddy(); });
}

void Spinner::followBuddy() {
    // A stepped position of its own would move the device to a neighbour of a stale number:
    // after a read shows address 20, "up" must write 21, not the position's 2.
    if (const auto shown = ParseFieldInteger(m_buddy.text()))
        moveTo(std::clamp(static_cast<int>(*shown), m_min, m_max));
}

void Spinner::moveTo(int position) {
    // Only the spinner's own observers run; the edit's text is left alone, so following a typed
    // number never rewrites it.
    if (position == m_position) return;
    m_position = position;
    notify();
}

void Spinner::step(int delta) {
    moveTo(std::clamp(m_position + delta, m_min, m_max));
    // Writing the edit runs its observers, which call followBuddy, and then its onChange. Example:
    // at position 247 of 1..247, step(+1) clamps to 247 and writes "247".
    m_buddy.setText(format(m_position));
}

void RadioGroup::clampIndex() {
    if (m_index >= count()) m_index = count() - 1;
}

void RadioGroup::setItemIndex(int index) {
    // With four items, 9 becomes 3 and -5 becomes -1.
    if (index >= count()) index = count() - 1;
    if (index < -1) index = -1;
    if (index == m_index) return;
    m_index = index;
    notify();
    if (m_index >= 0 && onClick) onClick();
}

void RadioGroup::setItems(std::vector<std::string> items) {
    if (items == m_items) return;
    m_items = std::move(items);
    clampIndex();
    notify();
}

void RadioGroup::appendItem(const std::string& item) {
    m_items.push_back(item);
    notify();
}

void RadioGroup::deleteItem(int index) {
    if (index < 0 || index >= count()) return;
    m_items.erase(m_items.begin() + index);
    clampIndex();
    notify();
}

std::string RadioGroup::selectedText() const {
    // The bounds test also covers an index the constructor stored unchecked.
    return m_index >= 0 && m_index < count() ? m_items[static_cast<size_t>(m_index)]
                                             : std::string();
}

void CheckBox::setChecked(bool c) {
    if (m_checked == c) return;
    m_checked = c;
    notify();
    if (onClick) onClick();
}

void Button::setCaption(const std::string& c) {
    if (m_caption == c) return;
    m_caption = c;
    notify();
}

void Button::click() {
    if (enabled() && onClick) onClick();
}

void ToggleButton::setDown(bool d) {
    if (m_down == d) return;
    m_down = d;
    notify();
}

void ToggleButton::press() {
    if (!enabled()) return;
    setDown(!m_down);
    if (onClick) onClick();
}

void ComboBox::clear() {
    m_items.clear();
    m_index = -1;
    m_text.clear();
    notify();
}

void ComboBox::addItem(const std::string& item) {
    m_items.push_back(item);
    notify();
}

void ComboBox::setItemIndex(int index) {
    // Any out-of-range index, -2 included, means none; selecting none keeps the text and still
    // runs onChange.
    if (index < -1 || index >= static_cast<int>(m_items.size())) index = -1;
    if (index == m_index) return;
    m_index = index;
    if (index >= 0) m_text = m_items[static_cast<size_t>(index)];
    notify();
    if (onChange) onChange();
}

void ComboBox::setText(const std::string& text) {
    if (text == m_text) return;
    m_text = text;
    // Typing never selects a matching item; it only drops a selection whose text no longer
    // matches.
    if (m_index >= 0 && m_items[static_cast<size_t>(m_index)] != text) m_index = -1;
    notify();
}

void StatusBar::setPanel(int i, const std::string& text) {
    // at() throws std::out_of_range outside the four panels; a negative i becomes a huge size_t
    // and throws too.
    auto& slot = m_panels.at(static_cast<size_t>(i));
    if (slot == text) return;
    slot = text;
    notify();
}

void StatusBar::setMessage(const std::string& text) {
    if (m_message == text) return;
    m_message = text;
    notify();
}

void WindowFrame::setCaption(const std::string& c) {
    if (m_caption == c) return;
    m_caption = c;
    notify();
}

void WindowFrame::setHeight(int h) {
    if (m_height == h) return;
    m_height = h;
    notify();
}

}  // namespace dz::device
