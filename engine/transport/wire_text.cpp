#include "engine/transport/wire_text.h"

#include <stdexcept>

#include "platform/codepage/codepage.h"

namespace engine::transport {

namespace {

// The converters count in int; no message on the bus comes near this.
constexpr std::size_t kLongestText = 0x7FFFFFFF / 4;

void CheckLength(std::size_t length) {
  if (length > kLongestText) throw std::length_error("text too long for the bus");
}

}  // namespace

std::string ToWire(std::u16string_view text) {
  text = text.substr(0, text.find(u'\0'));
  if (text.empty()) return {};
  CheckLength(text.size());
  const int units = static_cast<int>(text.size());
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), units, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), units, out.data(), size, nullptr, nullptr);
  return out;
}

std::u16string FromWire(std::string_view text) {
  text = text.substr(0, text.find('\0'));
  if (text.empty()) return {};
  CheckLength(text.size());
  const int bytes = static_cast<int>(text.size());
  const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), bytes, nullptr, 0);
  std::u16string out(static_cast<std::size_t>(size), u'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), bytes, out.data(), size);
  return out;
}

}  // namespace engine::transport
