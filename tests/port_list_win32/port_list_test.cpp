// The registry read behind the Windows port list, on a key of the test's own.
#include "port/win32/port_list.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

namespace dz::device::win32 {
namespace {

// HKEY_CURRENT_USER\Software\DAzaderiTest\<pid>, written by the test and removed after it.
class ScratchKey {
  public:
    ScratchKey() : path("Software\\DAzaderiTest\\" + std::to_string(GetCurrentProcessId())) {
        RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                        &m_key, nullptr);
    }
    ~ScratchKey() {
        RegCloseKey(m_key);
        RegDeleteKeyA(HKEY_CURRENT_USER, path.c_str());
    }
    void string(const char* name, const std::string& text, DWORD type = REG_SZ) {
        ASSERT_EQ(RegSetValueExA(m_key, name, 0, type, reinterpret_cast<const BYTE*>(text.c_str()),
                                 static_cast<DWORD>(text.size() + 1)),
                  ERROR_SUCCESS);
    }
    void number(const char* name, DWORD value) {
        ASSERT_EQ(RegSetValueExA(m_key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                                 sizeof value),
                  ERROR_SUCCESS);
    }
    const std::string path;

  private:
    HKEY m_key = nullptr;
};

TEST(WindowsRegistryPorts, ValuesInTheRegistrysOrderOnlyPlainStringsWithText) {
    // Names in the order they are written: Windows lists values as written, wine by name.
    ScratchKey key;
    key.string("\\Device\\A_Serial0", "COM3");
    key.string("\\Device\\B_VCP0", "COM12");
    key.string("\\Device\\C_Expand", "COM7", REG_EXPAND_SZ);
    key.number("\\Device\\D_Number", 5);
    key.string("\\Device\\E_Parallel", "LPT1");
    key.string("\\Device\\F_LongName", std::string(300, 'x') + "COM1");
    const std::vector<RegistryPortValue> values =
        readRegistryValues(RegistryRoot::CurrentUser, key.path);
    ASSERT_EQ(values.size(), 6u);
    EXPECT_EQ(values[0].data, "COM3");
    EXPECT_TRUE(values[0].plainString);
    EXPECT_EQ(values[1].data, "COM12");
    EXPECT_FALSE(values[2].plainString);  // REG_EXPAND_SZ
    EXPECT_FALSE(values[3].plainString);  // REG_DWORD
    EXPECT_EQ(values[4].data, "LPT1");
    EXPECT_EQ(values[5].data.size(), 304u);
    // And the list rule over them.
    EXPECT_EQ(portItemsFromRegistry(values), (std::vector<std::string>{"3", "12"}));
}

TEST(WindowsRegistryPorts, AMissingKeyGivesNoValues) {
    EXPECT_TRUE(
        readRegistryValues(RegistryRoot::CurrentUser, "Software\\DAzaderiTest\\none").empty());
}

TEST(WindowsRegistryPorts, ThisMachinesListOpensByNameAndShowsCom) {
    // Whatever ports the prefix has (wine lists COM1 for /dev/ttyS0 where there is one), each
    // entry opens under its Windows name and shows it first.
    for (const PortEntry& entry : discoverPorts()) {
        EXPECT_EQ(entry.display.rfind("COM", 0), 0u) << entry.display;
        EXPECT_NE(entry.path.find("COM"), std::string::npos) << entry.path;
    }
}

}  // namespace
}  // namespace dz::device::win32
