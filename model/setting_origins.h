#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "sensor/register_meanings.h"

namespace dz::device {

// Where the value a configuration control stands for came from.
enum class SettingSource : uint8_t {
    StartUp,  // the window's design value
    Read,     // read from a sensor
    Entered,  // entered in the window
    Window,   // changed by the window itself (a list that changed with the device's family)
};

// What Write all must know about each value it would send: whether the sensor connected now
// holds it (read since Connect) or the user chose it for that sensor. The window's controls
// start with design values and keep what an earlier sensor sent; writing those to a sensor
// whose settings were never read would overwrite them with values nobody chose for it.
class SettingOrigins {
  public:
    // The value each control stands for before anything happened.
    void startUp(const SettingMeaning& s, uint16_t shown);
    void connected();
    void disconnected() { m_connected = false; }
    // The sensor sent `value`; the control now stands for `shown` (which differs where the
    // window cannot show the value, a list value past its last item).
    void read(const SettingMeaning& s, uint16_t value, uint16_t shown);
    // The control stands for `shown` now. A value other than the one last noted was entered by
    // the user, or, with `byWindow`, changed by the window. Entries made while disconnected
    // are meant for the next sensor connected.
    void note(const SettingMeaning& s, uint16_t shown, bool byWindow);

    // True when `shown` was read from the sensor connected now, or entered for it.
    bool vouched(const SettingMeaning& s, uint16_t shown) const;
    // Where `shown` came from, in words for the user ("read from this sensor").
    std::string describe(const SettingMeaning& s, uint16_t shown) const;

  private:
    struct Origin {
        SettingSource source = SettingSource::StartUp;
        uint16_t shown = 0;
        uint16_t read = 0;
        int connection = 0;
    };
    const Origin* find(const SettingMeaning& s) const;

    std::map<std::string_view, Origin> m_origins;
    int m_connection = 0;
    bool m_connected = false;
};

}  // namespace dz::device
