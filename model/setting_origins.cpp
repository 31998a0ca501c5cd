/*
 * Records, for each setting key, where the value its control stands for came from, and tags each
 * record with a connection number that connected() advances. read() and note() write the records.
 * vouched() and describe() compare a record's shown value and connection with the current ones, so
 * any later change of the control, or a new connection, withdraws a value's standing.
 */
#include "model/setting_origins.h"
#include "model/window_text.h"

namespace dz::device {

void SettingOrigins::startUp(const SettingMeaning& s, uint16_t shown) {
    m_origins[s.key] = Origin{SettingSource::StartUp, shown, 0, 0};
}

void SettingOrigins::connected() {
    ++m_connection;
    m_connected = true;
}

void SettingOrigins::read(const SettingMeaning& s, uint16_t value, uint16_t shown) {
    m_origins[s.key] = Origin{SettingSource::Read, shown, value, m_connection};
}

void SettingOrigins::note(const SettingMeaning& s, uint16_t shown, bool byWindow) {
    const auto it = m_origins.find(s.key);
    // A shown value equal to the recorded one keeps its origin, so noting a value just read leaves
    // it a Read.
    if (it != m_origins.end() && it->second.shown == shown) return;
    // While disconnected, an entry takes the number connected() will reach next: after connection
    // 2 ends it is tagged 3, and the next connect makes it current.
    m_origins[s.key] = Origin{byWindow ? SettingSource::Window : SettingSource::Entered, shown, 0,
                              m_connected ? m_connection : m_connection + 1};
}

const SettingOrigins::Origin* SettingOrigins::find(const SettingMeaning& s) const {
    const auto it = m_origins.find(s.key);
    return it == m_origins.end() ? nullptr : &it->second;
}

bool SettingOrigins::vouched(const SettingMeaning& s, uint16_t shown) const {
    const Origin* o = find(s);
    // Only reads and entries for the sensor connected now count. A read the control could not show
    // (read differs from shown) never does, nor do StartUp or Window origins.
    if (!o || !m_connected || o->shown != shown || o->connection != m_connection) return false;
    return o->source == SettingSource::Entered ||
           (o->source == SettingSource::Read && o->read == shown);
}

std::string SettingOrigins::describe(const SettingMeaning& s, uint16_t shown) const {
    const Origin* o = find(s);
    // A missing record, or one for another shown value, gets the same words as a Window origin.
    if (!o || o->shown != shown) return DZ_TRANSLATE_NOOP("Window", "changed by the window, not read from this sensor");
    const bool here = m_connected && o->connection == m_connection;
    switch (o->source) {
        case SettingSource::StartUp:
            return DZ_TRANSLATE_NOOP("Window", "the window's start-up value, not read from this sensor");
        case SettingSource::Read:
            if (!here) return DZ_TRANSLATE_NOOP("Window", "read from the sensor connected before");
            if (o->read != shown)
                return "this sensor holds " + settingText(s, o->read) +
                       ", which the window cannot show";
            return DZ_TRANSLATE_NOOP("Window", "read from this sensor");
        case SettingSource::Entered:
            return here ? DZ_TRANSLATE_NOOP("Window", "entered in the window") : DZ_TRANSLATE_NOOP("Window", "entered while another sensor was connected");
        case SettingSource::Window:
            break;
    }
    return DZ_TRANSLATE_NOOP("Window", "changed by the window, not read from this sensor");
}

}  // namespace dz::device
