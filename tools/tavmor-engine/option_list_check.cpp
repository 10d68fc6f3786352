/*
 * Validates an options file before it is sent: strict UTF-8 decoding, then a scan that walks each
 * item from its start marker through its name separator to its end tag.
 */
#include "tools/tavmor-engine/option_list_check.h"

#include <cstdint>

#include "platform/codepage/utf8.h"

namespace engine::host {

namespace {

constexpr std::string_view kOpen = "<t:Option Name=\"";
constexpr std::string_view kSeparator = "\">";
constexpr std::string_view kClose = "</t:Option>";

}  // namespace

bool IsUtf8(std::string_view text) {
  platform::Utf8ByteSpan bytes{reinterpret_cast<const std::uint8_t*>(text.data()),
                               reinterpret_cast<const std::uint8_t*>(text.data() + text.size())};
  while (bytes.next < bytes.end) {
    const std::uint8_t lead = *bytes.next;
    // The lead byte is taken off the span first, and DecodeUtf8 gets it separately along with the
    // remaining bytes.
    bytes.Take();
    if (platform::DecodeUtf8<platform::Utf8Policy::Strict>(lead, bytes).status != platform::Utf8Char::Ok) {
      return false;
    }
  }
  return true;
}

std::optional<std::string> OptionListProblem(std::string_view text) {
  if (!IsUtf8(text)) return "it is not UTF-8 text";
  if (text.find('\0') != std::string_view::npos) return "it holds a NUL character";
  std::size_t items = 0;
  for (std::size_t at = text.find(kOpen); at != std::string_view::npos; at = text.find(kOpen, at)) {
    const std::size_t name = at + kOpen.size();
    const std::size_t separator = text.find(kSeparator, name);
    if (separator == std::string_view::npos) return "item " + std::to_string(items + 1) + " has no end of its name";
    if (separator == name) return "item " + std::to_string(items + 1) + " has an empty name";
    const std::size_t close = text.find(kClose, separator + kSeparator.size());
    if (close == std::string_view::npos) {
      return "item " + std::to_string(items + 1) + " has no " + std::string(kClose);
    }
    ++items;
    // The next search starts after this item's end tag, so a start marker inside an item's value
    // is not counted as a new item.
    at = close + kClose.size();
  }
  // Only blanks, or nothing, count as a usable list without items; "SourceLanguage=de" has no item
  // and is refused.
  if (items == 0 && text.find_first_not_of(" \t\r\n") != std::string_view::npos) {
    return "it holds no <t:Option Name=\"...\">...</t:Option> item";
  }
  return std::nullopt;
}

}  // namespace engine::host
