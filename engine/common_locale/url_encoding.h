// Percent-encoding of URL text. The wide forms go through the ANSI code page
// (UTF-8 here), so what gets encoded are the bytes of that page.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// Letters and digits of ASCII and "-_!*'()" stay; every other byte becomes
// "%" and two lower-case hexadecimal digits.
std::string UrlEncode(std::string_view text);
// "%" and the next two bytes become one byte; nothing checks that they are
// hexadecimal digits. "+" stays "+". A "%" without two bytes after it is
// copied as it stands.
std::string UrlDecode(std::string_view text);

std::u16string UrlEncodeW(std::u16string_view text);
std::u16string UrlDecodeW(std::u16string_view text);

}  // namespace engine
