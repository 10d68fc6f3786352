#include "tools/tavmor-engine/option_list_check.h"

#include <cstdint>

namespace engine::host {

namespace {

constexpr std::string_view kOpen = "<t:Option Name=\"";
constexpr std::string_view kSeparator = "\">";
constexpr std::string_view kClose = "</t:Option>";

}  // namespace

bool IsUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto byte = static_cast<unsigned char>(text[i]);
    std::size_t length;
    std::uint32_t lowest;
    if (byte < 0x80) {
      ++i;
      continue;
    } else if ((byte & 0xE0) == 0xC0) {
      length = 2;
      lowest = 0x80;
    } else if ((byte & 0xF0) == 0xE0) {
      length = 3;
      lowest = 0x800;
    } else if ((byte & 0xF8) == 0xF0) {
      length = 4;
      lowest = 0x10000;
    } else {
      return false;
    }
    if (i + length > text.size()) return false;
    std::uint32_t c = byte & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      c = (c << 6) | (next & 0x3F);
    }
    if (c < lowest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    i += length;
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
    at = close + kClose.size();
  }
  if (items == 0 && text.find_first_not_of(" \t\r\n") != std::string_view::npos) {
    return "it holds no <t:Option Name=\"...\">...</t:Option> item";
  }
  return std::nullopt;
}

}  // namespace engine::host
