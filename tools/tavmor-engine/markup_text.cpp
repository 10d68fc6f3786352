#include "tools/tavmor-engine/markup_text.h"

#include <cstdint>

namespace engine::host {

namespace {

void AppendUtf8(std::string& out, std::uint32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The character of a numeric reference's digits ("65", "x41"); nothing
// for anything that is not one.
std::optional<std::uint32_t> NumericReference(std::string_view digits) {
  int base = 10;
  if (!digits.empty() && (digits.front() == 'x' || digits.front() == 'X')) {
    base = 16;
    digits.remove_prefix(1);
  }
  if (digits.empty() || digits.size() > 8) return std::nullopt;
  std::uint32_t value = 0;
  for (char c : digits) {
    int digit;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (base == 16 && c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (base == 16 && c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      return std::nullopt;
    }
    value = value * static_cast<std::uint32_t>(base) + static_cast<std::uint32_t>(digit);
  }
  if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::string> ElementText(std::string_view markup, std::string_view name) {
  const std::string open = "<" + std::string(name) + ">";
  const std::string close = "</" + std::string(name) + ">";
  const std::size_t start = markup.find(open);
  if (start == std::string_view::npos) return std::nullopt;
  const std::size_t end = markup.find(close, start + open.size());
  if (end == std::string_view::npos) return std::nullopt;
  return std::string(markup.substr(start + open.size(), end - start - open.size()));
}

std::vector<std::string> ElementTexts(std::string_view markup, std::string_view name) {
  std::vector<std::string> texts;
  const std::string close = "</" + std::string(name) + ">";
  while (std::optional<std::string> text = ElementText(markup, name)) {
    const std::size_t open = markup.find("<" + std::string(name) + ">");
    markup.remove_prefix(markup.find(close, open) + close.size());
    texts.push_back(std::move(*text));
  }
  return texts;
}

std::string DecodeReferences(std::string_view text) {
  struct Named {
    std::string_view name;
    char c;
  };
  static constexpr Named kNamed[] = {{"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
  std::string out;
  out.reserve(text.size());
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t amp = text.find('&', at);
    if (amp == std::string_view::npos) break;
    out.append(text, at, amp - at);
    const std::size_t semicolon = text.find(';', amp + 1);
    bool decoded = false;
    if (semicolon != std::string_view::npos && semicolon - amp <= 12) {
      const std::string_view body = text.substr(amp + 1, semicolon - amp - 1);
      if (!body.empty() && body.front() == '#') {
        if (std::optional<std::uint32_t> c = NumericReference(body.substr(1))) {
          AppendUtf8(out, *c);
          decoded = true;
        }
      } else {
        for (const Named& named : kNamed) {
          if (body == named.name) {
            out += named.c;
            decoded = true;
          }
        }
      }
    }
    if (decoded) {
      at = semicolon + 1;
    } else {
      out += '&';
      at = amp + 1;
    }
  }
  out.append(text, at, std::string_view::npos);
  return out;
}

std::string EscapeText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace engine::host
