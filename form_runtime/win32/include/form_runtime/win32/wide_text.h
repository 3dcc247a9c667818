#pragma once
// The core speaks UTF-8, Windows speaks UTF-16: every text crosses here. Invalid sequences
// become U+FFFD rather than failing.

#include <windows.h>

#include <string>
#include <string_view>

namespace form_runtime::win32 {

std::wstring toWide(std::string_view text);
std::string toUtf8(std::wstring_view text);

// What a window shows as its text, in UTF-8; empty for no window.
std::string windowText(HWND hwnd);

}  // namespace form_runtime::win32
