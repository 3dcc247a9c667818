/*
 * Converts text between UTF-8 and the UTF-16 of the Windows API, and gives an empty string when
 * the input is empty, longer than an int can count or not convertible.
 */
#include "form_runtime/win32/wide_text.h"

#include <windows.h>

#include <limits>

namespace form_runtime::win32 {

std::wstring toWide(std::string_view text) {
    if (text.empty() || text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return {};
    const int size = static_cast<int>(text.size());
    // This call only measures. With an explicit size no terminating null is needed or counted: the
    // two bytes of one accented letter give a length of 1.
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    if (length <= 0) return {};
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), length);
    return wide;
}

std::string toUtf8(std::wstring_view text) {
    if (text.empty() || text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return {};
    const int size = static_cast<int>(text.size());
    // For CP_UTF8 the last two arguments, default character and its flag, have to be null.
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    if (length <= 0) return {};
    std::string utf8(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, utf8.data(), length, nullptr, nullptr);
    return utf8;
}

std::string windowText(HWND hwnd) {
    if (hwnd == nullptr) return {};
    // A text of three characters gets a buffer of four. GetWindowTextW returns the count without
    // the null, so the resize cuts it off.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
    return toUtf8(text);
}

}  // namespace form_runtime::win32
