// Plain text and UTF-16 read, cut and written piece by piece, so that a text
// of any size passes through buffers of a bounded size and its translation
// starts before its end has been read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "tools/mireld-translate/input_check.h"
#include "tools/mireld-translate/input_text.h"

namespace translate_cli {

// Decodes UTF-8 or UTF-16LE bytes as they arrive into the module's text (CR LF
// line ends, no byte-order mark), refusing what the whole-document readers
// refuse, with the same reasons and offsets counted from the start of input.
class TextDecoder {
 public:
  explicit TextDecoder(Format format) : utf16_(format == Format::Utf16) {}

  // Appends the text of `bytes` to `out`; a refusal ends the decoding.
  Refusal Feed(std::string_view bytes, std::u16string& out);
  // The end of input: what a chunk left waiting is decoded or refused.
  Refusal Finish(std::u16string& out);

  bool crlf() const { return crlf_; }                     // a CR LF line end was read
  bool bom() const { return bom_; }                       // UTF-16 with its byte-order mark
  bool final_line_end() const { return last_line_end_; }  // the text so far ends with a line end

 private:
  Refusal FeedUtf8(std::string_view data, bool last, std::u16string& out);
  Refusal FeedUtf16(std::string_view data, bool last, std::u16string& out);
  // One code unit at byte offset `at`; NUL and ^Z are checked here.
  Refusal Unit(char16_t u, std::uint64_t at, std::u16string& out);

  bool utf16_;
  bool first_ = true;
  std::string carry_;         // the start of a sequence the last chunk cut
  std::uint64_t offset_ = 0;  // of carry_'s first byte
  std::uint64_t line_ = 1;
  bool pending_eof_ = false;  // a ^Z was the last unit so far
  std::uint64_t eof_offset_ = 0;
  std::uint64_t eof_line_ = 1;
  bool after_cr_ = false;  // the last unit was a CR, already given as CR LF
  bool crlf_ = false;
  bool bom_ = false;
  bool last_line_end_ = false;
  bool pending_high_ = false;  // UTF-16: a high surrogate waits for its pair
  char16_t high_ = 0;
  std::uint64_t high_offset_ = 0;
  std::uint64_t high_line_ = 1;
};

// Where the last paragraph of a text in the module's form (CR LF line ends)
// ends: the start of the last run of blank lines (which may hold blanks and
// tabs) after some text; npos when there is none. The pieces on either side
// translate as the whole does.
std::size_t LastParagraphEnd(std::u16string_view text);

// A cut in a text too long to wait for the end of its paragraph or line:
// after the last sentence end followed by white space, else at the last white
// space, else before the last unit that splits no surrogate pair and no CR LF.
// `end` ends the first piece, `next` starts the second one (after the white
// space); the pieces are joined by a blank.
struct LongCut {
  std::size_t end = 0;
  std::size_t next = 0;
};
LongCut LongTextCut(std::u16string_view text);

}  // namespace translate_cli
