/*
 * Chooses where to cut text into parts of at most limit bytes: after a blank that follows a
 * sentence end, else at the latest word start, else where no UTF-8 character is split.
 */
#include "tools/tavmor-engine/paragraph_parts.h"

namespace engine::host {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool EndsSentence(std::string_view before) {
  if (before.empty()) return false;
  const char last = before.back();
  if (last == '.' || last == '!' || last == '?') return true;
  return before.size() >= 3 && before.substr(before.size() - 3) == "\xE2\x80\xA6";  // …
}

}  // namespace

std::size_t PartEnd(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) return text.size();
  std::size_t afterBlank = 0;
  // A cut at `end` keeps the blanks before it with the first part.
  for (std::size_t end = limit; end > 0; --end) {
    // A cut point is where a blank is followed by a non-blank; "Hi. There" with limit 6 cuts at 4,
    // since "Hi." ends a sentence.
    if (!IsBlank(text[end - 1]) || IsBlank(text[end])) continue;
    std::size_t word = end;
    while (word > 0 && IsBlank(text[word - 1])) --word;
    if (EndsSentence(text.substr(0, word))) return end;
    if (afterBlank == 0) afterBlank = end;
  }
  if (afterBlank != 0) return afterBlank;
  std::size_t end = limit;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return end;
}

}  // namespace engine::host
