#include "tools/mireld-translate/input_check.h"

#include "platform/codepage/utf8.h"
#include "platform/strings/ascii.h"

namespace translate_cli {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }

}  // namespace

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
  if (utf8_bom) return Format::Text;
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
  if (first_ && data.size() >= 2 && data.starts_with("\xFE\xFF")) return false;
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
