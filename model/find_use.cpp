/*
 * Links the finder to the main window's controls: it reads the port and line setting the controls
 * now select, and writes a find back through the controls' own setters, so their observers and
 * handlers run as they do for user input.
 */
#include "model/find_use.h"

#include <algorithm>
#include <iterator>

namespace dz::device {

namespace {

// Index of the "SL comp" item in the serial config group, used only when the group has more than
// four items.
constexpr int kSLCompItem = 4;

std::string trimmed(const std::string& text) {
    constexpr const char* kBlanks = " \t\r\n";
    const auto first = text.find_first_not_of(kBlanks);
    // All blanks give an empty string, which portToConnect treats as nothing typed.
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

std::string portToConnect(const FormMainModel& model) {
    const int index = model.c.ComboBoxComPort.itemIndex();
    // A selected index past the port entries falls back to the typed text, and blank text falls
    // back to PortPath.
    if (index >= 0 && static_cast<size_t>(index) < model.PortEntries.size())
        return model.PortEntries[static_cast<size_t>(index)].path;
    const std::string typed = trimmed(model.c.ComboBoxComPort.text());
    return typed.empty() ? model.PortPath : typed;
}

LineSetting windowLineSetting(const FormMainModel& model) {
    LineSetting s;
    const int bitrate = model.c.RadioGroupBitrate.itemIndex();
    // An index out of range, -1 included, leaves the LineSetting default.
    if (bitrate >= 0 && static_cast<size_t>(bitrate) < std::size(kScanBauds))
        s.baud = kScanBauds[bitrate];
    const int framing = model.c.RadioGroupSerialConfig.itemIndex();
    if (framing >= 0 && static_cast<size_t>(framing) < std::size(kScanFramings))
        s.framing = kScanFramings[framing];
    return s;
}

void useFind(FormMainModel& model, const Find& find, const std::string& portPath) {
    if (model.connected()) return;
    auto& c = model.c;
    const auto& entries = model.PortEntries;
    const auto entry = std::find_if(entries.begin(), entries.end(),
                                    [&](const PortEntry& e) { return e.path == portPath; });
    // Selecting the entry also puts its text in the box; an unknown path is typed instead, which
    // drops any selection.
    if (entry != entries.end())
        c.ComboBoxComPort.setItemIndex(static_cast<int>(entry - entries.begin()));
    else
        c.ComboBoxComPort.setText(portPath);

    c.LabeledEditNodeAddress.setText(std::to_string(find.address));
    // Connect then waits as long as this sensor takes to answer.
    if (find.replyDelayMs >= 0) c.LabeledEditSerialDelay.setText(std::to_string(find.replyDelayMs));
    const auto baud = std::find(std::begin(kScanBauds), std::end(kScanBauds), find.setting.baud);
    // A baud outside the scan list leaves the bitrate selection as it is.
    if (baud != std::end(kScanBauds))
        c.RadioGroupBitrate.setItemIndex(static_cast<int>(baud - std::begin(kScanBauds)));
    const bool slCompOffered = c.RadioGroupSerialConfig.count() > kSLCompItem;
    c.RadioGroupSerialConfig.setItemIndex(
        find.slComp && slCompOffered ? kSLCompItem : static_cast<int>(find.setting.framing));
}

}  // namespace dz::device
