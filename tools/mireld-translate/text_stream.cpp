/*
 * Decodes incoming UTF-8 or UTF-16LE chunks into CR LF text, and finds where a growing text may be
 * cut. Feed prepends any carried bytes to the new chunk and hands it to FeedUtf8 or FeedUtf16.
 * These hold back an incomplete sequence in carry_ and send each unit, apart from ASCII runs,
 * two-byte UTF-8 letters and surrogate pairs, through Unit, which handles NUL, ^Z and line ends.
 * Finish decodes what remains with `last` set. offset_ and line_ persist across chunks, so a
 * refusal names the same place however the input was split. LastParagraphEnd and LongTextCut work
 * only on decoded text.
 */
#include "tools/mireld-translate/text_stream.h"

#include <algorithm>
#include <cstdio>

#include "platform/codepage/utf8.h"

namespace translate_cli {

namespace {

// Pads to `digits` hex digits, e.g. Hex(0xC3, 2) gives "0xC3".
std::string Hex(unsigned value, int digits) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%0*X", digits, value);
  return buf;
}

std::string At(std::uint64_t offset, std::uint64_t line) {
  return "at byte offset " + std::to_string(offset) + ", line " + std::to_string(line);
}

bool IsBlank(char16_t u) { return u == u' ' || u == u'\t'; }
bool IsWhite(char16_t u) { return IsBlank(u) || u == u'\r' || u == u'\n'; }
// Both units must be present, so a CR as the last unit is not yet a CR LF.
bool IsCrLf(std::u16string_view text, std::size_t i) {
  return i + 1 < text.size() && text[i] == u'\r' && text[i + 1] == u'\n';
}

// Code points above U+FFFF become a surrogate pair: U+1F600 minus 0x10000 is 0xF600, giving 0xD83D
// then 0xDE00.
void PutCodePoint(char32_t cp, std::u16string& out) {
  if (cp < 0x10000) {
    out += static_cast<char16_t>(cp);
  } else {
    cp -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (cp >> 10));
    out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
  }
}

}  // namespace

Refusal TextDecoder::Feed(std::string_view bytes, std::u16string& out) {
  // Without carried bytes, the chunk is decoded in place without copying.
  if (carry_.empty()) return utf16_ ? FeedUtf16(bytes, false, out) : FeedUtf8(bytes, false, out);
  std::string data = carry_ + std::string(bytes);
  carry_.clear();
  return utf16_ ? FeedUtf16(data, false, out) : FeedUtf8(data, false, out);
}

Refusal TextDecoder::Finish(std::u16string& out) {
  std::string data;
  data.swap(carry_);
  // With `last` set, held bytes are decoded or refused, so no partial sequence survives; only then
  // is a still-unpaired high surrogate reported.
  if (Refusal r = utf16_ ? FeedUtf16(data, true, out) : FeedUtf8(data, true, out)) return r;
  if (pending_high_) {
    return "not UTF-16 text (an unpaired surrogate " + Hex(high_, 4) + " " + At(high_offset_, high_line_) + ")";
  }
  return std::nullopt;
}

// Line ends become CR LF (a lone CR or LF alike); a final ^Z is dropped.
Refusal TextDecoder::Unit(char16_t u, std::uint64_t at, std::u16string& out) {
  // A ^Z is accepted only as the final unit, so any unit after it refuses with the ^Z's position.
  // Callers that meet a pending ^Z before non-ASCII input call Unit with a blank only to get this
  // refusal.
  if (pending_eof_) {
    return "binary input (the control character ^Z " + At(eof_offset_, eof_line_) +
           "); only text documents can be translated";
  }
  if (u == 0) {
    return std::string("binary input (") + (utf16_ ? "a NUL character " : "a NUL byte ") + At(at, line_) +
           "); only text documents can be translated";
  }
  // The ^Z itself is never written, so at the end of input it simply disappears.
  if (u == 0x1A) {
    pending_eof_ = true;
    eof_offset_ = at;
    eof_line_ = line_;
    return std::nullopt;
  }
  // An LF right after a CR was already written as part of the CR's CR LF. Here it only counts the
  // line and records that a CR LF was seen.
  if (u == u'\n') {
    ++line_;
    if (after_cr_) {
      crlf_ = true;
      after_cr_ = false;
      return std::nullopt;
    }
    out += u"\r\n";
    last_line_end_ = true;
    return std::nullopt;
  }
  // A lone CR is written as CR LF at once. after_cr_ lets a following LF be swallowed, even when
  // it comes in the next chunk.
  after_cr_ = u == u'\r';
  if (after_cr_) {
    out += u"\r\n";
    last_line_end_ = true;
    return std::nullopt;
  }
  out += u;
  last_line_end_ = false;
  return std::nullopt;
}

Refusal TextDecoder::FeedUtf8(std::string_view data, bool last, std::u16string& out) {
  if (first_) {
    // Three bytes tell both marks apart from text.
    if (data.size() < 3 && !last) {
      // Fewer than three bytes are held so that the mark checks see the whole start. With `last`
      // set, a short input is checked as it is.
      carry_.assign(data);
      return std::nullopt;
    }
    first_ = false;
    if (data.starts_with("\xFF\xFE") || data.starts_with("\xFE\xFF")) {
      return std::string("UTF-16 text (it begins with a UTF-16 byte-order mark); use --format utf16");
    }
    if (LooksLikeUtf16Be(data)) {
      return std::string("big-endian UTF-16 without a byte-order mark, as it looks, not UTF-8; convert it first: "
                         "iconv -f UTF-16BE -t UTF-8");
    }
    if (data.starts_with("\xEF\xBB\xBF")) {  // UTF-8 needs none, and Unix tools expect none
      data.remove_prefix(3);
      // offset_ still counts the skipped mark, so reported offsets are from the start of the
      // input.
      offset_ += 3;
    }
  }
  const auto* base = reinterpret_cast<const std::uint8_t*>(data.data());
  std::size_t i = 0;
  while (i < data.size()) {
    const std::uint8_t b = base[i];
    // The fast path is skipped while a ^Z waits, so the next unit goes through Unit and is
    // refused.
    if (b >= 0x20 && b < 0x80 && !pending_eof_) {
      // A run of printable ASCII, which Unit would take as it stands.
      std::size_t j = i + 1;
      while (j < data.size() && base[j] >= 0x20 && base[j] < 0x80) ++j;
      const std::size_t at = out.size();
      out.resize(at + (j - i));
      // Bytes 0x20–0x7F widen directly to UTF-16. after_cr_ is cleared so that a later LF is not
      // swallowed.
      std::copy(base + i, base + j, out.begin() + static_cast<std::ptrdiff_t>(at));
      after_cr_ = false;
      last_line_end_ = false;
      i = j;
      continue;
    }
    if (b < 0x80) {
      if (Refusal r = Unit(b, offset_ + i, out)) return r;
      ++i;
      continue;
    }
    // A sequence that may go on in the next chunk waits for it.
    if (data.size() - i < 4 && !last) break;
    // A lead byte from C2 to DF plus one continuation byte carries 11 bits: D0 B4 gives 0x400 |
    // 0x34 = 0x434. Lead bytes C0 and C1 fall through to the strict decoder.
    if (b >= 0xC2 && b <= 0xDF && i + 1 < data.size() && (base[i + 1] & 0xC0) == 0x80 && !pending_eof_) {
      // Two bytes of a letter of the Latin, Greek or Cyrillic alphabets.
      out += static_cast<char16_t>((b & 0x1F) << 6 | (base[i + 1] & 0x3F));
      after_cr_ = false;
      last_line_end_ = false;
      i += 2;
      continue;
    }
    // The span starts after the lead byte, and the decoder leaves rest.next just past the sequence
    // it read.
    platform::Utf8ByteSpan rest{base + i + 1, base + data.size()};
    const platform::Utf8Char c = platform::DecodeUtf8<platform::Utf8Policy::Strict>(b, rest);
    if (c.status != platform::Utf8Char::Ok || pending_eof_) {
      // With a ^Z pending, the ^Z refusal takes precedence over the encoding error.
      if (Refusal r = pending_eof_ ? Unit(u' ', 0, out) : std::nullopt) return r;
      return "not UTF-8 text (byte " + Hex(b, 2) + " " + At(offset_ + i, line_) +
             "); convert it to UTF-8 first, e.g. iconv -f LATIN1 -t UTF-8 (German) or iconv -f CP1251 -t UTF-8 "
             "(Russian)";
    }
    after_cr_ = false;
    last_line_end_ = false;
    PutCodePoint(c.value, out);
    i = static_cast<std::size_t>(rest.next - base);
  }
  // The loop stops at a non-ASCII byte with fewer than four bytes left, so up to three bytes are
  // carried; a chunk ending "d\xC3" carries "\xC3". offset_ moves to the first carried byte.
  offset_ += i;
  carry_.assign(data.substr(i));
  return std::nullopt;
}

Refusal TextDecoder::FeedUtf16(std::string_view data, bool last, std::u16string& out) {
  if (first_) {
    // Two bytes are needed before a byte-order mark can be recognized.
    if (data.size() < 2 && !last) {
      carry_.assign(data);
      return std::nullopt;
    }
    first_ = false;
    // FE FF is refused, while FF FE is consumed and recorded in bom_.
    if (data.starts_with("\xFE\xFF")) {
      return std::string("big-endian UTF-16 (byte-order mark FE FF); convert it first: iconv -f UTF-16BE -t UTF-16LE");
    }
    if (LooksLikeUtf16Be(data)) {
      return std::string("big-endian UTF-16 without a byte-order mark, as it looks (only little-endian UTF-16 is "
                         "read); convert it first: iconv -f UTF-16BE -t UTF-16LE");
    }
    if (data.starts_with("\xFF\xFE")) {
      bom_ = true;
      data.remove_prefix(2);
      offset_ += 2;
    }
  }
  std::size_t i = 0;
  // Units are little-endian, so bytes 3D D8 give 0xD83D.
  for (; i + 1 < data.size(); i += 2) {
    const auto u = static_cast<char16_t>(static_cast<std::uint8_t>(data[i]) |
                                         static_cast<std::uint8_t>(data[i + 1]) << 8);
    const std::uint64_t at = offset_ + i;
    const bool high = u >= 0xD800 && u <= 0xDBFF;
    const bool low = u >= 0xDC00 && u <= 0xDFFF;
    // A waiting high surrogate must be followed by a low one; its own stored position is reported,
    // even from an earlier chunk.
    if (pending_high_ && !low) {
      return "not UTF-16 text (an unpaired surrogate " + Hex(high_, 4) + " " + At(high_offset_, high_line_) + ")";
    }
    if (low && !pending_high_) {
      if (Refusal r = pending_eof_ ? Unit(u' ', 0, out) : std::nullopt) return r;
      return "not UTF-16 text (an unpaired surrogate " + Hex(u, 4) + " " + At(at, line_) + ")";
    }
    // A high surrogate is held, not written, until its low partner arrives, possibly in a later
    // chunk.
    if (high) {
      if (Refusal r = pending_eof_ ? Unit(u' ', 0, out) : std::nullopt) return r;
      pending_high_ = true;
      high_ = u;
      high_offset_ = at;
      high_line_ = line_;
      continue;
    }
    // The completed pair is written whole and bypasses Unit.
    if (low) {
      pending_high_ = false;
      out += high_;
      out += u;
      after_cr_ = false;
      last_line_end_ = false;
      continue;
    }
    if (Refusal r = Unit(u, at, out)) return r;
  }
  offset_ += i;
  carry_.assign(data.substr(i));
  // An odd last byte is carried between chunks; at the end it is refused, citing the input's total
  // byte count.
  if (last && !carry_.empty()) {
    return "not UTF-16 text (an odd number of bytes, " + std::to_string(offset_ + carry_.size()) + ")";
  }
  return std::nullopt;
}

// Each CR LF starts a run of line ends separated only by blanks and tabs. A run of two or more
// that does not begin at position 0 records its start, and the latest one wins. For "A\r\n
// \t\r\nB\r\n\r\n\r\nC" the result is 8.
std::size_t LastParagraphEnd(std::u16string_view text) {
  std::size_t last = std::u16string_view::npos;
  std::size_t i = 0;
  while (i < text.size()) {
    if (!IsCrLf(text, i)) {
      ++i;
      continue;
    }
    // A run of line ends with only blanks and tabs between them.
    const std::size_t start = i;
    std::size_t line_ends = 0;
    for (;;) {
      std::size_t k = i;
      while (k < text.size() && IsBlank(text[k])) ++k;
      if (!IsCrLf(text, k)) break;
      ++line_ends;
      // i moves past each consumed line end, so the outer scan resumes after the run.
      i = k + 2;
    }
    if (line_ends >= 2 && start > 0) last = start;
  }
  return last;
}

LongCut LongTextCut(std::u16string_view text) {
  // The cut is at a white unit, and `next` skips every white unit after it.
  auto after_white = [&](std::size_t at) {
    std::size_t next = at;
    while (next < text.size() && IsWhite(text[next])) ++next;
    return LongCut{at, next};
  };
  // The white space after the cut must be complete: stop before a trailing run.
  std::size_t limit = text.size();
  while (limit > 0 && IsWhite(text[limit - 1])) --limit;
  for (std::size_t i = limit; i > 1; --i) {
    const char16_t c = text[i - 2];
    // Scanning backwards, the first sentence mark found before white space wins: "Eins. Zwei! Drei
    // und vier" cuts at 11 with next 12.
    if ((c == u'.' || c == u'!' || c == u'?') && IsWhite(text[i - 1])) return after_white(i - 1);
  }
  for (std::size_t i = limit; i > 1; --i) {
    // The white unit must follow a non-white one, so the cut lands at the start of the last white
    // run.
    if (IsWhite(text[i - 1]) && !IsWhite(text[i - 2])) return after_white(i - 1);
  }
  // With no white space, the cut goes before the last unit: "abcdef" gives 5. It steps back once
  // more rather than split a surrogate pair or a CR LF.
  std::size_t at = limit > 1 ? limit - 1 : limit;
  if (at > 0 && at < text.size() && text[at] >= 0xDC00 && text[at] <= 0xDFFF) --at;
  if (at > 0 && at < text.size() && text[at] == u'\n' && text[at - 1] == u'\r') --at;
  return {at, at};
}

}  // namespace translate_cli
