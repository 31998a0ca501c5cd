// The program's version information read from an executable's resource, as at start.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "model/version_info.h"

namespace {

std::string ownPath() {
    wchar_t wide[MAX_PATH];
    const DWORD n = GetModuleFileNameW(nullptr, wide, MAX_PATH);
    char utf8[MAX_PATH * 3];
    const int m = WideCharToMultiByte(CP_UTF8, 0, wide, int(n), utf8, sizeof utf8, nullptr, nullptr);
    return std::string(utf8, size_t(m));
}

std::string systemFile(const char* name) {
    char dir[MAX_PATH];
    const UINT n = GetSystemDirectoryA(dir, MAX_PATH);
    return std::string(dir, n) + "\\" + name;
}

}  // namespace

TEST(VersionResource, TheProgramsOwnTableGivesNameAndVersion) {
    const std::string path = ownPath();
    const dz::device::VersionInfo info = dz::device::programVersionInfo(path);
    EXPECT_EQ(info.executablePath, path);
    EXPECT_EQ(info.productName, "DAzaderi");
    EXPECT_EQ(info.productVersion, "2.7.0.0");
}

// Only the table "041004E4" counts: a file whose version information is in another language
// (the system's DLLs are in US English) leaves both fallbacks, and so does a file without
// version information or one that is not there.
TEST(VersionResource, AnyOtherTableOrNoneLeavesTheFallbacks) {
    for (const std::string& path :
         {systemFile("kernel32.dll"), systemFile("nonexistent-dazaderi.exe"), std::string()}) {
        SCOPED_TRACE(path);
        const dz::device::VersionInfo info = dz::device::versionInfoFromResource(path);
        EXPECT_EQ(info.executablePath, path);
        EXPECT_FALSE(info.productName.has_value());
        EXPECT_FALSE(info.productVersion.has_value());
    }
}
