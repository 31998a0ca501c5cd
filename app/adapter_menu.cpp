/*
 * Builds the "Adapter" submenu under a given menu and loads its two settings at start. The submenu
 * has three checkable echo modes in one group and a reconnect toggle. Each change is written to
 * the model and to QSettings at once, and applyAdapterSettings reads the same keys back into the
 * model. kEchoChoices links each stored key to its mode, its action's object name and its text, so
 * the reader and the menu agree. Texts are set through onLanguage so they can be set again when
 * the language changes.
 */
#include "app/adapter_menu.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QSettings>

#include "model/form_main_model.h"

namespace dz::app {

namespace {

// Keys in the user's settings: the menu's handlers write them and applyAdapterSettings reads them.
constexpr const char* kEchoKey = "adapter/echo";
constexpr const char* kReconnectKey = "adapter/reconnect";

struct EchoChoice {
    const char* key;  // as stored
    modbus::EchoMode mode;
    const char* objectName;
    const char* text;
};

// The order here is the order of the menu items; `key` is what is stored, never the translated
// text.
const EchoChoice kEchoChoices[] = {
    {"auto", modbus::EchoMode::Auto, "EchoAuto",
     QT_TRANSLATE_NOOP("AdapterMenu", "Remove an echo where one comes")},
    {"on", modbus::EchoMode::On, "EchoOn",
     QT_TRANSLATE_NOOP("AdapterMenu", "The adapter always echoes")},
    {"off", modbus::EchoMode::Off, "EchoOff",
     QT_TRANSLATE_NOOP("AdapterMenu", "The adapter never echoes")},
};

const char* const kMenuTitle = QT_TRANSLATE_NOOP("AdapterMenu", "&Adapter");
const char* const kReconnectText =
    QT_TRANSLATE_NOOP("AdapterMenu", "&Reconnect when the adapter comes back");

QString translated(const char* text) {
    return QCoreApplication::translate("AdapterMenu", text);
}

modbus::EchoMode storedEcho(const QSettings& settings) {
    // A missing value reads as "auto", and a stored key that matches no entry also falls through
    // to Auto.
    const QString key = settings.value(kEchoKey, "auto").toString();
    for (const EchoChoice& c : kEchoChoices)
        if (key == QLatin1String(c.key)) return c.mode;
    return modbus::EchoMode::Auto;
}

}  // namespace

void applyAdapterSettings(device::FormMainModel& model) {
    const QSettings settings;
    model.engine.Echo = storedEcho(settings);
    // Off unless chosen: the watchdog then ends a connection whose port has gone, as always.
    model.ReconnectWhenBack = settings.value(kReconnectKey, false).toBool();
}

void buildAdapterMenu(QMenu* view, device::FormMainModel& model,
                      const std::function<void(std::function<void()>)>& onLanguage) {
    // The title stays empty until the function passed to onLanguage sets it.
    QMenu* menu = view->addMenu(QString());
    menu->setObjectName("Adapter1");
    onLanguage([menu] { menu->setTitle(translated(kMenuTitle)); });
    // An action group is exclusive by default, so checking one echo mode unchecks the other two;
    // as the menu's child it is deleted with it.
    auto* group = new QActionGroup(menu);
    for (const EchoChoice& c : kEchoChoices) {
        QAction* item = menu->addAction(QString());
        item->setObjectName(c.objectName);
        item->setCheckable(true);
        item->setChecked(model.engine.Echo == c.mode);
        group->addAction(item);
        const char* text = c.text;
        onLanguage([item, text] { item->setText(translated(text)); });
        const modbus::EchoMode mode = c.mode;
        const char* key = c.key;
        // `triggered` comes only from the user, not from the setChecked above, so building the
        // menu writes no setting. The model is held by reference, and the connection ends when
        // `menu` is destroyed.
        QObject::connect(item, &QAction::triggered, menu, [&model, mode, key] {
            model.engine.Echo = mode;
            QSettings().setValue(kEchoKey, QString::fromLatin1(key));
        });
    }
    menu->addSeparator();
    QAction* reconnect = menu->addAction(QString());
    reconnect->setObjectName("ReconnectWhenBack");
    reconnect->setCheckable(true);
    reconnect->setChecked(model.ReconnectWhenBack);
    onLanguage([reconnect] { reconnect->setText(translated(kReconnectText)); });
    // Connected after setChecked, so the initial state is not written back; `toggled` also stores
    // any later programmatic change.
    QObject::connect(reconnect, &QAction::toggled, menu, [&model](bool on) {
        model.ReconnectWhenBack = on;
        QSettings().setValue(kReconnectKey, on);
    });
}

}  // namespace dz::app
