/*
 * Builds the port list from the registry's serial-port values and turns a user's choice into the
 * name to open. portItemsFromRegistry pulls port numbers out of plain-string values, and
 * portEntries makes each number into an entry with an open name and a display text.
 * windowsPortPath and systemPortPath resolve a picked or typed name. Every path ends in
 * windowsPortName, which chooses between the short form and the device-path form.
 */
#include "port/windows_ports.h"

#include <algorithm>
#include <cctype>

#include "numbers/parse_number.h"

namespace dz::device {

std::vector<std::string> portItemsFromRegistry(const std::vector<RegistryPortValue>& values) {
    std::vector<std::string> items;
    for (const RegistryPortValue& value : values) {
        if (!value.plainString) continue;
        std::string upper = value.data;
        std::transform(upper.begin(), upper.end(), upper.begin(),
                       [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
        if (upper.find("COM") == std::string::npos) continue;
        // The number is taken from a fixed place, wherever "COM" was found.
        const std::string number = upper.size() > 3 ? upper.substr(3, 3) : std::string();
        const auto n = ParseDecimalInteger(number);
        // A number of 0 ("COM0") is not a port and is dropped.
        if (n && *n != 0) items.push_back(number);
    }
    return items;
}

std::vector<PortEntry> portEntries(const std::vector<std::string>& items,
                                   const std::map<std::string, std::string>& friendlyNames) {
    std::vector<PortEntry> entries;
    for (const std::string& item : items) {
        const int n = ParseDecimalInteger(item).value_or(0);
        // The item is turned back into a number and printed again, giving the "COMn" key that
        // friendlyNames is looked up by.
        const std::string name = "COM" + std::to_string(n);
        std::string display = name;
        if (const auto found = friendlyNames.find(name); found != friendlyNames.end()) {
            std::string friendly = found->second;
            const std::string suffix = " (" + name + ")";
            // "USB Serial Port (COM5)" loses its " (COM5)" and shows as "COM5 (USB Serial Port)".
            // A name that is only the suffix, or that equals "COM5", adds nothing.
            if (friendly.size() > suffix.size() &&
                friendly.compare(friendly.size() - suffix.size(), suffix.size(), suffix) == 0)
                friendly.resize(friendly.size() - suffix.size());
            if (!friendly.empty() && friendly != name) display += " (" + friendly + ")";
        }
        entries.push_back({windowsPortName(n), display});
    }
    return entries;
}

std::string windowsPortPath(const std::string& chosen, int portNumber) {
    if (chosen.empty()) return windowsPortName(portNumber);
    std::string digits = chosen;
    std::transform(digits.begin(), digits.end(), digits.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
    // "com12" and "12" both reduce to "12" and open as "\\.\COM12".
    if (digits.compare(0, 3, "COM") == 0) digits.erase(0, 3);
    // At most five digits keeps std::stoi within int range.
    const bool number = !digits.empty() && digits.size() <= 5 &&
                        std::all_of(digits.begin(), digits.end(),
                                    [](unsigned char ch) { return std::isdigit(ch) != 0; });
    // "COM0", "0" and non-numeric text such as "\\.\COM10" are returned exactly as chosen.
    if (!number || std::stoi(digits) == 0) return chosen;
    return windowsPortName(std::stoi(digits));
}

std::string systemPortPath(const std::string& chosen, int portNumber) {
#ifdef _WIN32
    return windowsPortPath(chosen, portNumber);
#else
    (void)portNumber;
    return chosen;
#endif
}

std::string windowsPortName(int portNumber) {
    const std::string digits = std::to_string(portNumber);
    // 9 gives "COM9" and 12 gives "\\.\COM12".
    return portNumber < 10 ? "COM" + digits : "\\\\.\\COM" + digits;
}

}  // namespace dz::device
