// What mireld-translate checks and converts before and after the module: the
// module reads a NUL or ^Z as the end of its input and turns undecodable bytes
// into replacement characters, so anything it would cut or garble silently is
// refused here with a reason the user can act on.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace translate_cli {

// Why an input cannot be translated, in words for the user (no file name).
using Refusal = std::optional<std::string>;

// Removes a leading UTF-8 byte-order mark; true when there was one.
bool StripUtf8Bom(std::string& bytes);

// "binary input (...)" for the first NUL or ^Z byte, nothing otherwise. A ^Z
// that is the very last byte (an old end-of-file mark) is dropped instead.
Refusal RefuseBinaryBytes(std::string& bytes);

// "not UTF-8 text (...)" with the offset and line of the first byte that is
// not part of a valid UTF-8 sequence, nothing when the whole text is valid.
Refusal RefuseInvalidUtf8(std::string_view bytes);

// Valid UTF-8 (as RefuseInvalidUtf8 accepts) to UTF-16, and back; a lone
// surrogate becomes U+FFFD on the way back.
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view text);

// A text document as the module's UTF-16 format takes it: CR LF line ends,
// no byte-order mark, no NUL. Remembers what the output gives back.
struct TextDocument {
  std::u16string text;
  bool crlf = false;            // the input used CR LF line ends
  bool final_line_end = false;  // the input ended with a line end
  bool bom = false;             // the UTF-16 input began with its byte-order mark
};

// UTF-8 text; refuses binary, undecodable and UTF-16 input.
Refusal ReadUtf8Text(std::string bytes, TextDocument& doc);
// UTF-16 little-endian text, with or without its byte-order mark.
Refusal ReadUtf16Text(std::string_view bytes, TextDocument& doc);

// Every line end of `text` as CR LF (bare LF and bare CR alike).
std::u16string ToCrLf(std::u16string_view text);
// The module's result in the line ends of the input: CR LF becomes LF unless
// the input used CR LF; the input's final line end is kept.
std::u16string ToInputLineEnds(std::u16string_view translation, const TextDocument& doc);

// The text as both hosts hand it to the module (the engine server does the
// same): each no-break space as a blank.
std::u16string PreparedForModule(std::u16string_view text);

// UTF-16 little-endian bytes as code units (a last odd byte is ignored).
std::u16string FromUtf16LeBytes(std::string_view bytes);

// The output bytes of a text document: UTF-8, or UTF-16 little-endian with
// the byte-order mark when the input had one.
std::string EncodeUtf8Output(std::u16string_view text);
std::string EncodeUtf16Output(std::u16string_view text, bool bom);

}  // namespace translate_cli
