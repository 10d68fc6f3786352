#include "tools/mireld-translate/input_check.h"

#include "platform/codepage/utf8.h"
#include "platform/strings/ascii.h"

namespace translate_cli {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }

}  // namespace

namespace {

// Elements a page fragment begins with; a text seldom begins with one of
// these names in angle brackets.
constexpr std::string_view kFragmentElements[] = {
    "a",     "abbr",  "address", "article", "aside",  "b",      "blockquote", "body",   "br",    "caption",
    "cite",  "code",  "dd",      "div",     "dl",     "dt",     "em",         "figure", "footer", "form",
    "h1",    "h2",    "h3",      "h4",      "h5",     "h6",     "head",       "header", "hr",    "i",
    "img",   "li",    "link",    "main",    "meta",   "nav",    "ol",         "p",      "pre",   "section",
    "small", "span",  "strong",  "style",   "sub",    "sup",    "table",      "tbody",  "td",    "th",
    "thead", "title", "tr",      "u",       "ul",
};

bool EndsTagName(std::string_view rest) {
  return rest.empty() || IsSpace(rest[0]) || rest[0] == '>' || rest[0] == '/';
}

// An element of a page at the start: "<p>", "<div class=...", "<br/>".
bool StartsWithElement(std::string_view tag) {
  if (!tag.starts_with('<')) return false;
  for (std::string_view name : kFragmentElements) {
    if (tag.size() > name.size() && platform::StartsWithIgnoringAsciiCase(tag.substr(1), name) &&
        EndsTagName(tag.substr(1 + name.size()))) {
      return true;
    }
  }
  return false;
}

// UTF-16 without a byte-order mark, its high byte first (big-endian) or
// second: some units of the Latin range (a zero high byte) and nearly all of
// them Latin or Cyrillic. UTF-8 text has no zero byte at all.
bool LooksLikeUtf16(std::string_view head, bool bigEndian) {
  const std::size_t units = head.size() / 2;
  if (units == 0) return false;
  std::size_t latin = 0, cyrillic = 0;
  for (std::size_t i = 0; i < units; ++i) {
    const auto low = static_cast<unsigned char>(head[2 * i + (bigEndian ? 1 : 0)]);
    const auto high = static_cast<unsigned char>(head[2 * i + (bigEndian ? 0 : 1)]);
    if (high == 0 && low == 0) return false;
    latin += high == 0;
    cyrillic += high == 0x04;
  }
  return latin > 0 && (latin + cyrillic) * 10 >= units * 9;
}

bool LooksLikeUtf16Le(std::string_view head) { return LooksLikeUtf16(head, false); }

}  // namespace

bool LooksLikeUtf16Be(std::string_view head) {
  return !head.starts_with("\xFF\xFE") && LooksLikeUtf16(head, true);
}

std::optional<Format> FormatOfFirstBytes(std::string_view head) {
  if (head.starts_with("\xFF\xFE") || head.starts_with("\xFE\xFF")) return Format::Utf16;
  const bool utf8_bom = head.starts_with("\xEF\xBB\xBF");
  if (utf8_bom) head.remove_prefix(3);
  if (head.starts_with("{\\rtf")) return Format::Rtf;
  std::size_t i = 0;
  while (i < head.size() && IsSpace(head[i])) ++i;
  const std::string_view tag = head.substr(i);
  // "<html" alone is a prefix of other names; a blank or ">" ends the tag name.
  if (platform::StartsWithIgnoringAsciiCase(tag, "<!doctype")) return Format::Html;
  if (platform::StartsWithIgnoringAsciiCase(tag, "<html") && (tag.size() == 5 || IsSpace(tag[5]) || tag[5] == '>')) return Format::Html;
  // XHTML, a page that begins with a comment, a fragment.
  if (tag.starts_with("<?xml") || tag.starts_with("<!--") || StartsWithElement(tag)) return Format::Html;
  if (utf8_bom) return Format::Text;
  if (LooksLikeUtf16Le(head) || LooksLikeUtf16Be(head)) return Format::Utf16;
  return std::nullopt;
}

bool InputCheck::Feed(std::string_view bytes) {
  bool ok = true;
  switch (format_) {
    case Format::Utf16:
      ok = FeedUtf16(bytes);
      break;
    case Format::Text:
      ok = FeedBytes(bytes) && FeedUtf8(bytes);
      break;
    case Format::Html:
    case Format::Rtf:
      ok = FeedBytes(bytes);
      break;
  }
  if (!bytes.empty()) first_ = false;
  return ok;
}

std::size_t InputCheck::ReaderLength(std::size_t read) const {
  // A chunk may end inside a UTF-16 unit; the reader counts whole units.
  return format_ == Format::Utf16 ? read & ~std::size_t{1} : read;
}

// A ^Z may only end the input (an old end-of-file mark).
bool InputCheck::FeedBytes(std::string_view bytes) {
  for (char c : bytes) {
    if (pending_eof_ || c == '\0') return false;
    pending_eof_ = c == '\x1A';
  }
  return true;
}

bool InputCheck::FeedUtf8(std::string_view bytes) {
  std::string joined;
  std::string_view data = bytes;
  if (!carry_.empty()) {
    joined = carry_ + std::string(bytes);
    data = joined;
  }
  const auto* base = reinterpret_cast<const std::uint8_t*>(data.data());
  std::size_t i = 0;
  while (i < data.size()) {
    if (base[i] < 0x80) {
      ++i;
      continue;
    }
    // A sequence that may go on in the next chunk waits for it.
    if (data.size() - i < 4) break;
    platform::Utf8ByteSpan rest{base + i + 1, base + data.size()};
    if (platform::DecodeUtf8<platform::Utf8Policy::Strict>(base[i], rest).status != platform::Utf8Char::Ok) {
      return false;
    }
    i = static_cast<std::size_t>(rest.next - base);
  }
  carry_.assign(data.substr(i));
  return true;
}

bool InputCheck::FeedUtf16(std::string_view bytes) {
  std::string data = carry_ + std::string(bytes);
  if (first_ && data.size() >= 2 && (data.starts_with("\xFE\xFF") || LooksLikeUtf16Be(data))) return false;
  std::size_t i = 0;
  for (; i + 1 < data.size(); i += 2) {
    const auto u = static_cast<char16_t>(static_cast<std::uint8_t>(data[i]) |
                                         static_cast<std::uint8_t>(data[i + 1]) << 8);
    if (pending_eof_ || u == 0) return false;
    pending_eof_ = u == 0x1A;
    const bool high = u >= 0xD800 && u <= 0xDBFF;
    const bool low = u >= 0xDC00 && u <= 0xDFFF;
    if (pending_high_ != low) return false;
    pending_high_ = high;
  }
  carry_.assign(data, i);
  return true;
}

}  // namespace translate_cli
