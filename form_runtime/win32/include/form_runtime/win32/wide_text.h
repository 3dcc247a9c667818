#pragma once
// The core speaks UTF-8, Windows speaks UTF-16: every text crosses here. Invalid sequences
// become U+FFFD rather than failing.

#include <string>
#include <string_view>

namespace form_runtime::win32 {

std::wstring toWide(std::string_view text);
std::string toUtf8(std::wstring_view text);

}  // namespace form_runtime::win32
