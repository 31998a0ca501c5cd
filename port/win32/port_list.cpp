/*
 * Lists COM ports on Windows from two sources. readRegistryValues returns every value of one
 * registry key, with text only for string values. portFriendlyNames asks SetupAPI for each present
 * port device and maps its PortName to its friendly name. discoverPorts reads the serial-comm key
 * and hands both results to portEntries. A missing key, an empty device list or a failed read
 * gives fewer or no entries rather than an error.
 */
#include "port/win32/port_list.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
// After windows.h, which it needs.
#include <setupapi.h>

namespace dz::device::win32 {

namespace {

// The device class of serial and parallel ports ({4D36E978-E325-11CE-BFC1-08002BE10318}),
// spelled here rather than instantiated from devguid.h.
constexpr GUID kPortsClass = {
    0x4D36E978, 0xE325, 0x11CE, {0xBF, 0xC1, 0x08, 0x00, 0x2B, 0xE1, 0x03, 0x18}};

// A string value of at most `size` characters, without the terminating NUL(s) the registry
// may or may not have stored.
std::string trimmedString(const std::vector<char>& data, DWORD size) {
    // The size is capped by the buffer, and the text ends at the first NUL: the data "COM3\0" with
    // size 5 gives "COM3".
    std::string text(data.data(), std::min<size_t>(size, data.size()));
    const auto end = text.find('\0');
    if (end != std::string::npos) text.resize(end);
    return text;
}

std::string portNameOf(HDEVINFO devices, SP_DEVINFO_DATA& device) {
    const HKEY key =
        SetupDiOpenDevRegKey(devices, &device, DICS_FLAG_GLOBAL, 0, DIREG_DEV, KEY_READ);
    // An empty name makes the caller skip this device.
    if (key == INVALID_HANDLE_VALUE) return {};
    // A longer value fails with ERROR_MORE_DATA, and the device then gets no name.
    std::vector<char> data(256);
    DWORD type = 0;
    DWORD size = static_cast<DWORD>(data.size());
    const LONG r = RegQueryValueExA(key, "PortName", nullptr, &type,
                                    reinterpret_cast<BYTE*>(data.data()), &size);
    RegCloseKey(key);
    if (r != ERROR_SUCCESS || type != REG_SZ) return {};
    return trimmedString(data, size);
}

}  // namespace

std::vector<RegistryPortValue> readRegistryValues(RegistryRoot root, const std::string& key) {
    std::vector<RegistryPortValue> values;
    HKEY handle = nullptr;
    const HKEY base = root == RegistryRoot::LocalMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
    if (RegOpenKeyExA(base, key.c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS) return values;
    DWORD longestName = 0, longestData = 0;
    // The longest name is counted in characters without its NUL, and the longest data in bytes;
    // the +1 leaves room for a terminator.
    RegQueryInfoKeyA(handle, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                     &longestName, &longestData, nullptr, nullptr);
    std::vector<char> name(longestName + 1);
    std::vector<char> data(longestData + 1);
    for (DWORD index = 0;; ++index) {
        DWORD nameSize = static_cast<DWORD>(name.size());
        DWORD dataSize = static_cast<DWORD>(data.size());
        DWORD type = 0;
        const LONG r = RegEnumValueA(handle, index, name.data(), &nameSize, nullptr, &type,
                                     reinterpret_cast<BYTE*>(data.data()), &dataSize);
        // dataSize now holds the size needed, but no size is reported for the name, so its buffer
        // is doubled. Decrementing and then continuing retries the same index; at index 0 the
        // DWORD wraps and the increment brings it back to 0.
        if (r == ERROR_MORE_DATA) {
            // A value grew since the key was measured: measured again, the same index retried.
            data.resize(dataSize + 1);
            name.resize(name.size() * 2);
            --index;
            continue;
        }
        if (r != ERROR_SUCCESS) break;  // ERROR_NO_MORE_ITEMS, or the key went away
        // A value that is not a string still gets an entry, with empty text and its flag false.
        values.push_back(
            {type == REG_SZ ? trimmedString(data, dataSize) : std::string(), type == REG_SZ});
    }
    RegCloseKey(handle);
    return values;
}

std::map<std::string, std::string> portFriendlyNames() {
    std::map<std::string, std::string> names;
    const HDEVINFO devices = SetupDiGetClassDevsA(&kPortsClass, nullptr, nullptr, DIGCF_PRESENT);
    if (devices == INVALID_HANDLE_VALUE) return names;
    SP_DEVINFO_DATA device{};
    // SetupAPI requires cbSize to be set before any enumeration.
    device.cbSize = sizeof device;
    // Enumeration fails past the last device, and that ends the loop.
    for (DWORD index = 0; SetupDiEnumDeviceInfo(devices, index, &device); ++index) {
        std::vector<char> friendly(512);
        DWORD type = 0, size = 0;
        // A device without a friendly name, or with one longer than the buffer, is skipped.
        if (!SetupDiGetDeviceRegistryPropertyA(devices, &device, SPDRP_FRIENDLYNAME, &type,
                                               reinterpret_cast<BYTE*>(friendly.data()),
                                               static_cast<DWORD>(friendly.size()), &size))
            continue;
        const std::string port = portNameOf(devices, device);
        // If two devices report the same port name, the later one overwrites the earlier.
        if (!port.empty()) names[port] = trimmedString(friendly, size);
    }
    SetupDiDestroyDeviceInfoList(devices);
    return names;
}

std::vector<PortEntry> discoverPorts() {
    return portEntries(
        portItemsFromRegistry(readRegistryValues(RegistryRoot::LocalMachine, kSerialCommKey)),
        portFriendlyNames());
}

}  // namespace dz::device::win32
