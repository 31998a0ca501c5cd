/*
 * Builds the program's VersionInfo from the executable path plus a product name and version. On
 * Windows these come from the executable's version resource through the Win32 version API, and
 * elsewhere from the DAZADERI_PRODUCT_* macros the build may define. Every path ends in
 * versionInfoFrom, which sets only the non-empty strings.
 */
#include "model/version_info.h"

#ifdef _WIN32
#include <windows.h>

#include <vector>
#endif

#ifndef DAZADERI_PRODUCT_NAME
// Empty when the build defines no name, which versionInfoFrom then treats as absent.
#define DAZADERI_PRODUCT_NAME ""
#endif
#ifndef DAZADERI_PRODUCT_VERSION
#define DAZADERI_PRODUCT_VERSION ""
#endif

namespace dz::device {

VersionInfo versionInfoFrom(std::string executablePath, const std::string& productName,
                                    const std::string& productVersion) {
    VersionInfo info;
    info.executablePath = std::move(executablePath);
    if (!productName.empty()) info.productName = productName;
    if (!productVersion.empty()) info.productVersion = productVersion;
    return info;
}

#ifdef _WIN32
namespace {

std::wstring wideFromUtf8(const std::string& s) {
    if (s.empty()) return {};
    // The first call asks only for the length in wide characters, and the second fills a buffer of
    // exactly that size.
    const int n = MultiByteToWideChar(CP_UTF8, 0, s.data(), int(s.size()), nullptr, 0);
    std::wstring out(size_t(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, s.data(), int(s.size()), out.data(), n);
    return out;
}

std::string utf8FromWide(const wchar_t* s, size_t length) {
    if (length == 0) return {};
    const int n = WideCharToMultiByte(CP_UTF8, 0, s, int(length), nullptr, 0, nullptr, nullptr);
    std::string out(size_t(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, s, int(length), out.data(), n, nullptr, nullptr);
    return out;
}

// One string of the table the program reads: empty when the lookup fails or finds nothing.
std::string versionString(const std::vector<char>& block, const wchar_t* name) {
    const std::wstring key = std::wstring(L"\\StringFileInfo\\041004E4\\") + name;
    void* value = nullptr;
    UINT length = 0;
    // A failed query and a null pointer both give empty text, which versionInfoFrom then ignores.
    if (!VerQueryValueW(block.data(), key.c_str(), &value, &length) || !value) return {};
    // The length counts the terminating null where there is one.
    const auto* text = static_cast<const wchar_t*>(value);
    // Trailing nulls are stripped: a length of 6 for "1.2.3" plus its null becomes 5.
    size_t n = length;
    while (n > 0 && text[n - 1] == L'\0') --n;
    return utf8FromWide(text, n);
}

}  // namespace

VersionInfo versionInfoFromResource(std::string executablePath) {
    const std::wstring path = wideFromUtf8(executablePath);
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
    // A size of zero means the file has no version resource or could not be read, so only the path
    // is returned.
    if (size == 0) return versionInfoFrom(std::move(executablePath), {}, {});
    std::vector<char> block(size);
    if (!GetFileVersionInfoW(path.c_str(), 0, size, block.data()))
        return versionInfoFrom(std::move(executablePath), {}, {});
    return versionInfoFrom(std::move(executablePath), versionString(block, L"ProductName"),
                           versionString(block, L"ProductVersion"));
}
#endif

VersionInfo programVersionInfo(std::string executablePath) {
#ifdef _WIN32
    // Windows keeps the version information in the executable's own resource.
    return versionInfoFromResource(std::move(executablePath));
#else
    return versionInfoFrom(std::move(executablePath), DAZADERI_PRODUCT_NAME,
                           DAZADERI_PRODUCT_VERSION);
#endif
}

}  // namespace dz::device
