#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/controls.h"

namespace dz::device {
class FormMainModel;
}

namespace dz::service {

// A key release as the About window sees it: the letter (upper case, 0 for any other key)
// and the modifiers still held at that moment.
struct KeyRelease {
    char letter = 0;
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
    bool meta = false;
    bool autoRepeat = false;
};

// The service-mode chord: Ctrl and Shift held, S released, nothing else held.
inline constexpr char kServiceChordLetter = 'S';

inline constexpr std::string_view kServiceSuffix = " (SERVICE mode)";

// The maker's contact lines of the About window.
inline constexpr std::array<std::string_view, 5> kContactLines{
    "Quorlex Sensors Ltd.",     "14 Meridian Way, Brightwater BW3 7QX",
    "Phone: +44 1632 960418",   "E-mail: support@quorlex.example",
    "Web: www.quorlex.example",
};

// The About window without widgets: its title and info lines, built once from the product
// name and version the main window read at start-up, and the chord that toggles the main
// model's ServiceMode. Creating it puts the program outside service mode.
class AboutModel {
  public:
    explicit AboutModel(device::FormMainModel& model);

    const std::string& AboutTitle() const { return m_aboutTitle; }
    // ProductName, ProductVersion and "Quorlex configuration utility".
    const std::vector<std::string>& MemoInfo() const { return m_memoInfo; }

    // Sets the caption from AboutTitle and the current service mode.
    void FormShow();
    // A key release in the window. Only the chord, released while the window is active,
    // toggles ServiceMode and rewrites the caption; returns whether it did.
    bool FormKeyUp(const KeyRelease& key, bool windowActive);

    device::WindowFrame Frame{"FormAbout"};

  private:
    device::FormMainModel& m_model;
    std::string m_aboutTitle;
    std::vector<std::string> m_memoInfo;
};

}  // namespace dz::service
