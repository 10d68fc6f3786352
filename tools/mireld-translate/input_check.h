// The input checked while it is read: the kind of document its first bytes
// show, and the first fault that makes it untranslatable, found as the bytes
// come, so endless or binary input is refused without reading it all.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace translate_cli {

enum class Format { Text, Utf16, Html, Rtf };

// How many bytes FormatOfFirstBytes wants to see (fewer at the end of input).
inline constexpr std::size_t kFirstBytes = 1024;

// UTF-16 big-endian Latin or Cyrillic text without a byte-order mark (the
// readers refuse it with a hint: they read little-endian UTF-16 only).
bool LooksLikeUtf16Be(std::string_view head);

// RTF ("{\rtf"), UTF-16 (either byte-order mark, or Latin or Cyrillic text
// without one in either byte order), HTML ("<!DOCTYPE", "<html", "<?xml", a comment
// or a common element such as "<p>" after white space, any letter case) or
// UTF-8 text (its byte-order mark); nothing when the bytes show none of them.
std::optional<Format> FormatOfFirstBytes(std::string_view head);

// Finds, as bytes arrive, the first fault the whole-document readers refuse:
// a NUL or a ^Z before the last byte, and for text an invalid UTF-8 sequence,
// for UTF-16 an unpaired surrogate or big-endian text (with or without its
// byte-order mark). The
// reason in words is the readers' (input_text.h): they are given the bytes
// read up to the fault.
class InputCheck {
 public:
  explicit InputCheck(Format format) : format_(format) {}
  // False once the bytes so far hold a fault; the rest need not be read.
  bool Feed(std::string_view bytes);
  // The bytes read so far, as the whole-document readers take them.
  std::size_t ReaderLength(std::size_t read) const;

 private:
  bool FeedBytes(std::string_view bytes);
  bool FeedUtf8(std::string_view bytes);
  bool FeedUtf16(std::string_view bytes);

  Format format_;
  bool first_ = true;
  bool pending_eof_ = false;  // a ^Z was the last byte so far
  std::string carry_;         // the start of a sequence cut by the chunk's end
  bool pending_high_ = false;  // UTF-16: a high surrogate waits for its pair
};

}  // namespace translate_cli
