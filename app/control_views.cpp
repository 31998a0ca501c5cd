#include "app/control_views.h"

#include <QAbstractItemView>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStringListModel>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <memory>
#include <optional>

#include "app/language.h"
#include "app/window_texts.h"

namespace dz::app {

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

QString withoutMnemonic(const std::string& caption) {
    return withoutMnemonic(qs(caption));
}

QString withoutMnemonic(const QString& in) {
    QString out;
    for (qsizetype i = 0; i < in.size(); ++i) {
        if (in[i] == '&' && i + 1 < in.size())
            ++i;
        else if (in[i] == '&')
            continue;
        out += in[i];
    }
    return out.trimmed();
}

QColor colorOf(device::Color color) {
    switch (color) {
        case device::Color::Window:
            return QGuiApplication::palette().color(QPalette::Base);
        case device::Color::ButtonFace:
            return QGuiApplication::palette().color(QPalette::Button);
        case device::Color::Yellow:
            return QColor(0xFF, 0xFF, 0x00);
        case device::Color::Green:
            return QColor(0x00, 0xFF, 0x00);
        case device::Color::Red:
            return QColor(0xFF, 0x00, 0x00);
        case device::Color::Cyan:
            return QColor(0x00, 0xFF, 0xFF);
    }
    return QGuiApplication::palette().color(QPalette::Base);
}

// ---- DesignPlacer ----

void DesignPlacer::place(QWidget* widget, const QRect& design) {
    m_items.emplace_back(widget, design);
    widget->setGeometry(scaled(design));
}

void DesignPlacer::setScale(double scale) {
    m_scale = scale;
    for (auto& [widget, design] : m_items)
        if (widget) widget->setGeometry(scaled(design));
}

QRect DesignPlacer::designOf(const QWidget* widget) const {
    for (const auto& [placed, design] : m_items)
        if (placed == widget) return design;
    return {};
}

int DesignPlacer::scaled(int designPixels) const {
    return static_cast<int>(std::lround(designPixels * m_scale));
}

QRect DesignPlacer::scaled(const QRect& design) const {
    const int left = scaled(design.left());
    const int top = scaled(design.top());
    return {left, top, scaled(design.left() + design.width()) - left,
            scaled(design.top() + design.height()) - top};
}

// ---- simple controls ----

void followVisibleEnabled(device::Control& model, QWidget* widget) {
    widget->setObjectName(qs(model.name()));
    if (!model.hint().empty())
        followLanguage(widget, [&model, widget] { widget->setToolTip(shownText(model.hint())); });
    auto apply = [&model, widget] {
        widget->setVisible(model.visible());
        widget->setEnabled(model.enabled());
    };
    model.observe(apply);
    apply();
}

bool ColourBatch::release() {
    m_held = false;
    if (m_pending.empty()) return false;  // the end of every event asks
    std::vector<std::function<bool()>> due;
    due.swap(m_pending);
    bool changed = false;
    for (const auto& apply : due) changed = apply() || changed;
    return changed;
}

namespace {

// What a field's colour view keeps between calls: the colour last given to the widget (asking
// the widget for its palette is not free, it looks up whether its window is active) and
// whether the field waits in a held batch.
struct FieldColour {
    std::optional<device::Color> shown;
    bool deferred = false;
};

// Gives the widget its model's colour; true if the widget changed.
bool applyFieldColour(const device::Edit& model, QLineEdit* edit, FieldColour& state) {
    state.deferred = false;
    const device::Color color = model.color();
    if (state.shown == color) return false;
    const QColor background = colorOf(color);
    const bool differs =
        state.shown.has_value() || edit->palette().color(QPalette::Base) != background;
    state.shown = color;
    if (!differs) return false;
    // Only the base is the field's own; every other role follows the window's.
    QPalette palette;
    palette.setColor(QPalette::Base, background);
    edit->setPalette(palette);
    return true;
}

}  // namespace

void bindEdit(device::Edit& model, QLineEdit* edit, QLabel* label, ColourBatch* colours) {
    edit->setObjectName(qs(model.name()));
    label->setObjectName(qs(model.name() + "Label"));
    label->setBuddy(edit);
    edit->setAutoFillBackground(true);
    // Every reading changes its field about once a second, and often only its colour: each
    // Qt setter is called only for what really differs, because some of them do real work
    // even when given the current value (a new length limit re-sets the text, an accessible
    // name is announced again, a palette is resolved anew).
    auto colour = std::make_shared<FieldColour>();
    // Set by a change of language: a number the user typed is then shown in the new
    // language's way too.
    auto relocalise = std::make_shared<bool>(false);
    auto apply = [&model, edit, label, colour, colours, relocalise] {
        // A read-only field's text is the program's: a status word is translated, a number
        // gets the language's separator. What the user types stays as typed; the program's
        // numbers in an entry field are shown in the language's way.
        const QString text = shownText(model.text());
        // The limit is the user's: Qt would also cut what the program puts there, such as a
        // spinner's "1,000" in a field of four characters.
        if (model.maxLength() > 0) {
            const int limit = std::max<int>(model.maxLength(), text.size());
            if (edit->maxLength() != limit) edit->setMaxLength(limit);
        }
        const bool typedAsItIs = !model.readOnly() && !*relocalise && edit->text() == qs(model.text());
        *relocalise = false;
        if (edit->text() != text && !typedAsItIs) {
            const QSignalBlocker block(edit);
            const int cursor = edit->cursorPosition();
            edit->setText(text);
            edit->setCursorPosition(std::min<int>(cursor, int(edit->text().size())));
        }
        const QString caption = shownText(model.label());
        if (label->text() != caption || edit->accessibleName().isEmpty()) {
            label->setText(caption);
            QString name = withoutMnemonic(caption);
            if (name.isEmpty()) name = shownText(model.hint()).section(':', 0, 0).trimmed();
            if (edit->accessibleName() != name) edit->setAccessibleName(name);
        }
        if (colours && colours->held()) {
            if (!colour->deferred && colour->shown != model.color()) {
                colour->deferred = true;
                colours->defer(
                    [&model, edit, colour] { return applyFieldColour(model, edit, *colour); });
            }
        } else {
            applyFieldColour(model, edit, *colour);
        }
        if (edit->isReadOnly() != model.readOnly()) edit->setReadOnly(model.readOnly());
        const Qt::FocusPolicy focus = model.readOnly() ? Qt::ClickFocus : Qt::StrongFocus;
        if (edit->focusPolicy() != focus) edit->setFocusPolicy(focus);
        edit->setVisible(model.visible());
        label->setVisible(model.visible());
        edit->setEnabled(model.enabled());
        label->setEnabled(model.enabled());
    };
    model.observe(apply);
    followLanguage(edit, [edit, label, &model, apply, relocalise] {
        *relocalise = true;
        apply();
        if (!model.hint().empty()) {
            edit->setToolTip(shownText(model.hint()));
            label->setToolTip(edit->toolTip());
        }
    });
    // Changed, not edited: an assistive tool writes a field's text as a whole, which Qt does
    // not count as an edit. The program's own changes never get here (signals blocked above);
    // a read-only field goes back to the program's text.
    QObject::connect(edit, &QLineEdit::textChanged, [&model, edit, apply](const QString& text) {
        if (edit->isReadOnly())
            apply();
        else
            model.setText(text.toStdString());
    });
}

void bindButton(device::Button& model, QPushButton* button) {
    followVisibleEnabled(model, button);
    auto apply = [&model, button] {
        button->setText(shownText(model.caption()));
        button->setAccessibleName(withoutMnemonic(button->text()));
    };
    model.observe(apply);
    followLanguage(button, apply);
    QObject::connect(button, &QPushButton::clicked, [&model] { model.click(); });
}

void bindToggleButton(device::ToggleButton& model, QPushButton* button) {
    followVisibleEnabled(model, button);
    button->setCheckable(true);
    auto apply = [&model, button] {
        const QSignalBlocker block(button);
        button->setChecked(model.down());
        button->setText(shownText(model.caption()));
        button->setAccessibleName(withoutMnemonic(button->text()));
    };
    model.observe(apply);
    followLanguage(button, apply);
    // Qt has already flipped the widget; the model flips its own position and runs the
    // handler, and the widget then shows wherever the handler left the model. Toggled, not
    // clicked: an assistive tool's "Toggle" action flips the button without a click.
    QObject::connect(button, &QPushButton::toggled, [&model, apply] {
        model.press();
        apply();
    });
}

void bindCheckBox(device::CheckBox& model, QCheckBox* box) {
    followVisibleEnabled(model, box);
    followLanguage(box, [&model, box] {
        box->setText(shownText(model.caption()));
        box->setAccessibleName(withoutMnemonic(box->text()));
    });
    auto apply = [&model, box] {
        const QSignalBlocker block(box);
        box->setChecked(model.checked());
    };
    model.observe(apply);
    apply();
    // As for the toggle button: a click and an assistive tool's "Toggle" both toggle.
    QObject::connect(box, &QCheckBox::toggled, [&model, apply](bool checked) {
        model.setChecked(checked);
        apply();
    });
}

// ---- RadioGroupView ----

RadioGroupView::RadioGroupView(device::RadioGroup& model, QGroupBox* box, DesignPlacer& placer,
                               const QRect& design)
    : QObject(box),
      m_model(model),
      m_box(box),
      m_group(new QButtonGroup(this)),
      m_placer(placer),
      m_design(design) {
    followVisibleEnabled(model, box);
    placer.place(box, design);
    model.observe([this] { rebuild(); });
    followLanguage(box, [this] { rebuild(); });
}

void RadioGroupView::rebuild() {
    if (m_shownItems != m_model.items()) {
        for (QAbstractButton* b : m_group->buttons()) {
            m_group->removeButton(b);
            delete b;
        }
        // Items share the box below its caption in equal bands, as the designed groups do.
        constexpr int kCaptionHeight = 13;
        const int count = std::max(1, m_model.count());
        const int usable = m_design.height() - kCaptionHeight - 5;
        const int band = usable / count;
        const int top = kCaptionHeight + 1 + (usable % count) / 2;
        for (int i = 0; i < m_model.count(); ++i) {
            auto* radio = new QRadioButton(m_box);
            radio->setObjectName(qs(m_model.name() + "Item" + std::to_string(i)));
            m_group->addButton(radio, i);
            // The item's own signal, which sync() blocks (the group's would still reach us);
            // toggled rather than clicked, so that an assistive tool's "Toggle" selects too.
            connect(radio, &QRadioButton::toggled, this, [this, i](bool on) {
                if (!on) return;
                m_model.setItemIndex(i);
                sync();
            });
            m_placer.place(radio, QRect(8, top + i * band, m_design.width() - 12, band));
            radio->show();
        }
        m_shownItems = m_model.items();
    }
    // Cheap enough to do at every change: the texts follow the language too.
    const QString title = shownText(m_model.caption());
    if (m_box->title() != title) {
        m_box->setTitle(title);
        m_box->setAccessibleName(withoutMnemonic(title));
    }
    for (QAbstractButton* b : m_group->buttons()) {
        const QString text = shownText(m_shownItems[size_t(m_group->id(b))]);
        if (b->text() == text) continue;
        b->setText(text);
        b->setAccessibleName(withoutMnemonic(text));
    }
    sync();
}

void RadioGroupView::sync() {
    const int index = m_model.itemIndex();
    for (QAbstractButton* b : m_group->buttons()) {
        const QSignalBlocker block(b);
        // An exclusive group cannot show "none" by unchecking one button; lift it briefly.
        m_group->setExclusive(false);
        b->setChecked(m_group->id(b) == index);
        m_group->setExclusive(true);
    }
}

// ---- SpinnerView ----

SpinnerView::SpinnerView(device::Spinner& model, QLineEdit* buddy, const QString& accessibleName,
                         QWidget* parent)
    : QWidget(parent), m_model(model), m_buddy(buddy) {
    followVisibleEnabled(model, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const auto& [arrow, delta, word] :
         {std::tuple{Qt::UpArrow, +1, "up"}, std::tuple{Qt::DownArrow, -1, "down"}}) {
        auto* button = new QToolButton(this);
        button->setObjectName(qs(model.name()) + (delta > 0 ? "Up" : "Down"));
        button->setArrowType(arrow);
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setProperty("direction", word);
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        layout->addWidget(button);
        connect(button, &QToolButton::clicked, this, [this, d = delta] { m_model.step(d); });
    }
    buddy->installEventFilter(this);
    setName(accessibleName);
}

void SpinnerView::setName(const QString& accessibleName) {
    setAccessibleName(accessibleName);
    for (QToolButton* button : findChildren<QToolButton*>()) {
        const bool up = button->property("direction").toString() == "up";
        const QString name = up ? QCoreApplication::translate("SpinnerView", "%1 up")
                                : QCoreApplication::translate("SpinnerView", "%1 down");
        button->setAccessibleName(name.arg(accessibleName));
    }
}

bool SpinnerView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_buddy && event->type() == QEvent::KeyPress && isEnabled() && isVisible()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            m_model.step(key == Qt::Key_Up ? +1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---- ElidedLabel ----

void ElidedLabel::setTexts(const QString& prefix, const QString& name) {
    m_prefix = prefix;
    m_name = name;
    setToolTip(name);
    fit();
}

void ElidedLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    fit();
}

void ElidedLabel::fit() {
    const QFontMetrics fm = fontMetrics();
    const int width = contentsRect().width() - 2 * margin();
    // Measured whole first: the two parts measured apart may come to a pixel more.
    QString shown = m_prefix + m_name;
    if (fm.horizontalAdvance(shown) > width)
        shown = m_prefix + fm.elidedText(m_name, Qt::ElideMiddle,
                                         std::max(0, width - fm.horizontalAdvance(m_prefix)));
    if (text() != shown) setText(shown);
}

// ---- PortComboBox ----

PortComboBox::PortComboBox(device::ComboBox& model, std::function<void()> onDropDown,
                           PortCompletion completion, QWidget* parent)
    : QComboBox(parent),
      m_model(model),
      m_onDropDown(std::move(onDropDown)),
      m_completion(std::move(completion)) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // The box is narrower than a by-id path or a simulator's name: the whole text is a hover
    // (and a screen reader's description) away.
    connect(this, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        setToolTip(fontMetrics().horizontalAdvance(text) > lineEdit()->width() ? text : QString());
    });
    // The box's own completer fills in the rest of a listed entry as one types, and Enter takes
    // it: a typed path became a stale entry's without a word. Offered in a list instead, from
    // the ports there are now; the text changes only when the user picks one.
    m_completions = new QStringListModel(this);
    auto* completer = new QCompleter(m_completions, this);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    completer->setCaseSensitivity(Qt::CaseSensitive);
    lineEdit()->setCompleter(completer);
    connect(completer, qOverload<const QString&>(&QCompleter::activated), this,
            [this](const QString& chosen) {
                if (m_completion.choose) m_completion.choose(chosen.toStdString());
                sync();
            });
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    followVisibleEnabled(model, this);
    model.observe([this] { sync(); });
    sync();
    connect(this, &QComboBox::activated, this, [this](int index) {
        m_model.setItemIndex(index);
        sync();
    });
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        // The box already shows what was typed: showing the model's copy again would clear
        // the text with the dropped selection and put the cursor back at the start.
        const QScopedValueRollback<bool> typing(m_typing, true);
        m_model.setText(text.toStdString());
        QStringList offered;
        if (m_completion.offer)
            for (const std::string& entry : m_completion.offer(text.toStdString()))
                offered << qs(entry);
        if (m_completions->stringList() != offered) m_completions->setStringList(offered);
    });
}

void PortComboBox::showPopup() {
    if (m_onDropDown) m_onDropDown();
    // The list may name long by-id paths: let it be as wide as they are.
    int widest = width();
    for (int i = 0; i < count(); ++i)
        widest = std::max(widest, fontMetrics().horizontalAdvance(itemText(i)) + 40);
    view()->setMinimumWidth(widest);
    QComboBox::showPopup();
}

void PortComboBox::sync() {
    if (m_typing) return;
    const QSignalBlocker block(this);
    QStringList items;
    for (const auto& item : m_model.items()) items << qs(item);
    QStringList shown;
    for (int i = 0; i < count(); ++i) shown << itemText(i);
    if (shown != items) {
        clear();
        addItems(items);
    }
    bool shownAnew = false;
    if (currentIndex() != m_model.itemIndex()) {
        setCurrentIndex(m_model.itemIndex());
        shownAnew = true;
    }
    if (lineEdit()->text() != qs(m_model.text())) {
        lineEdit()->setText(qs(m_model.text()));
        shownAnew = true;
    }
    // An entry the program put there shows from its start, where the device name is.
    if (shownAnew) lineEdit()->setCursorPosition(0);
    setToolTip(qs(m_model.text()));
}

}  // namespace dz::app
