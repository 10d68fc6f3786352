/*
 * Implements the narrow and wide string helpers. Case-insensitive comparison and search go through
 * the platform's ASCII-only folding, while the other helpers scan code units directly. Two
 * templates serve both char and char16_t, so each narrow and wide pair shares one body. Functions
 * that return strings or vectors build new ones and leave their inputs untouched.
 */
#include "engine/common/string_utilities.h"
#include "platform/strings/ascii.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace engine {
namespace {

template <typename Char>
bool EqualFoldedN(std::basic_string_view<Char> a, std::basic_string_view<Char> b, int n) {
  // A negative count never matches, not even for equal strings. A count of 0 compares two empty
  // prefixes, so it always matches.
  if (n < 0) return false;
  auto count = static_cast<std::size_t>(n);
  // Both strings need at least n units, so ab against ab with n of 5 is unequal even though the
  // strings are the same.
  if (a.size() < count || b.size() < count) return false;
  return platform::EqualIgnoringAsciiCase(a.substr(0, count), b.substr(0, count));
}

template <typename Char>
int FindFolded(std::basic_string_view<Char> text, std::basic_string_view<Char> pattern) {
  // An empty pattern gives -1 rather than the 0 that std::string_view::find would return.
  if (text.empty() || pattern.empty() || pattern.size() > text.size()) return -1;
  for (std::size_t i = 0; i + pattern.size() <= text.size(); ++i) {
    if (platform::EqualIgnoringAsciiCase(text.substr(i, pattern.size()), pattern)) {
      // An index beyond the int range cannot be returned, so such a match is reported as not
      // found.
      return i > static_cast<std::size_t>(std::numeric_limits<int>::max()) ? -1 : static_cast<int>(i);
    }
  }
  return -1;
}

// Space, plus tab through carriage return (tab, LF, VT, FF, CR).
bool IsBlank(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }

// Trims only U+0020 from both ends. A piece that is empty or made only of spaces adds nothing.
void AddTrimmedPiece(std::u16string_view piece, std::vector<std::u16string>& list) {
  std::size_t first = piece.find_first_not_of(u' ');
  if (first == std::u16string_view::npos) return;
  std::size_t last = piece.find_last_not_of(u' ');
  list.emplace_back(piece.substr(first, last - first + 1));
}

}  // namespace

void MakeLowerWide(std::u16string& text) {
  for (char16_t& c : text) c = platform::AsciiLower(c);
}

void MakeLowerLetters(std::u16string& text) {
  for (char16_t& c : text) {
    // The Latin-1 capitals U+00C0 to U+00DE move up by 0x20, so Ä U+00C4 becomes ä U+00E4. The
    // multiplication sign U+00D7 is skipped. The Cyrillic А to Я (U+0410 to U+042F) move the same
    // way, so Ж U+0416 becomes U+0436.
    if ((c >= u'\u00C0' && c <= u'\u00DE' && c != u'\u00D7') || (c >= u'\u0410' && c <= u'\u042F')) {
      c = static_cast<char16_t>(c + 0x20);
    } else if (c >= u'\u0400' && c <= u'\u040F') {
      c = static_cast<char16_t>(c + 0x50);
    } else {
      c = platform::AsciiLower(c);
    }
  }
}

void MakeLower(std::string& text) {
  for (char& c : text) c = platform::AsciiLower(c);
}

std::int32_t WideToInt(std::u16string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
    negative = text[i] == u'-';
    ++i;
  }
  // Accumulated as a negative number, whose range is the larger one.
  constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
  std::int64_t value = 0;
  // Only ASCII 0 to 9 count. The first other unit ends the number, and with no digit at all the
  // value stays 0.
  for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
    value = value * 10 - (text[i] - u'0');
    // Once pinned at kMin - 1, the next step multiplies about 2.1e9 by ten, far inside 64 bits,
    // and the value is pinned again. So a 23-digit input still ends at kMin - 1 and saturates.
    if (value < kMin) value = kMin - 1;  // stays below the range, never overflows
  }
  if (negative) return value < kMin ? std::numeric_limits<std::int32_t>::min() : static_cast<std::int32_t>(value);
  // For 2147483648 the value is exactly kMin, so it is not pinned, but its negation exceeds
  // INT32_MAX and the positive result saturates to 2147483647. -2147483648 comes back exact.
  if (-value > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(-value);
}

bool EqualNoCase(std::string_view a, std::string_view b) { return platform::EqualIgnoringAsciiCase(a, b); }
bool EqualNoCaseW(std::u16string_view a, std::u16string_view b) { return platform::EqualIgnoringAsciiCase(a, b); }
bool EqualNoCaseN(std::string_view a, std::string_view b, int n) { return EqualFoldedN(a, b, n); }
bool EqualNoCaseNW(std::u16string_view a, std::u16string_view b, int n) { return EqualFoldedN(a, b, n); }

bool StartsWith(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return platform::StartsWithIgnoringAsciiCase(text, prefix);
}

bool IsUnicodeCodePage(int codePage) { return codePage == 1200 || codePage == 1201; }

std::u16string NormalizeLineBreaks(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'\r') {
      out += u'\n';
      // A CR directly followed by LF uses up both, giving one LF. LF then CR stays two breaks.
      if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::vector<std::u16string> SplitAndTrim(std::u16string_view text, char16_t separator) {
  std::vector<std::u16string> list;
  std::size_t start = 0;
  // Each piece ends at a separator. When the loop ends, start sits just after the last separator.
  for (std::size_t at = text.find(separator); at != std::u16string_view::npos; at = text.find(separator, start)) {
    AddTrimmedPiece(text.substr(start, at - start), list);
    start = at + 1;
  }
  // The tail after the last separator is added only when an earlier piece survived. For ,a the
  // only earlier piece is empty, so the untrimmed ,a comes back whole. Text without any separator
  // comes back untrimmed as well.
  if (!list.empty()) {
    AddTrimmedPiece(text.substr(start), list);
  } else {
    list.emplace_back(text);
  }
  return list;
}

int FindNoCase(std::string_view text, std::string_view pattern) { return FindFolded(text, pattern); }
int FindNoCase(std::u16string_view text, std::u16string_view pattern) { return FindFolded(text, pattern); }

const char* FindOneOf(const char* text, const char* set) {
  for (const char* p = text; *p != '\0'; ++p) {
    // The loop stops at text's terminator, so strchr is never asked for '\0', which it would find
    // at the end of any set. The result points one past the match.
    if (std::strchr(set, *p) != nullptr) return p + 1;
  }
  return nullptr;
}

std::string FormatPlaceholderMessage(std::string_view message, const std::vector<std::string_view>& arguments) {
  struct Placeholder {
    std::size_t at;
    std::size_t length;
  };
  std::vector<Placeholder> list;
  for (std::size_t at = message.find('<'); at != std::string_view::npos; at = message.find('<', at + 1)) {
    // Each < claims three characters, or fewer at the end of the message. In cut < the lone < is
    // one character and is replaced alone.
    Placeholder placeholder{at, std::min<std::size_t>(3, message.size() - at)};
    std::size_t place = list.size();
    if (at + 1 < message.size() && message[at + 1] >= '1' && message[at + 1] <= '9') {
      auto d = static_cast<std::size_t>(message[at + 1] - '0');
      // For <3> <2> <1>, <3> goes to the end of the empty list and <2> to the end of a one-entry
      // list. <1> then goes to the front, giving the order <1>, <3>, <2>. So arguments A, B and C
      // produce B C A.
      if (list.size() >= d) place = d - 1;
    }
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(place), placeholder);
  }
  // Each placeholder paired with its argument, then replaced right to left so
  // that the positions further left stay valid.
  struct Replacement {
    Placeholder placeholder;
    std::string_view argument;
  };
  std::vector<Replacement> replacements;
  auto argument = arguments.begin();
  // Pairing stops at whichever list runs out first. Extra arguments are ignored, and unmatched
  // placeholders keep their text.
  for (std::size_t k = 0; k < list.size() && argument != arguments.end(); ++k, ++argument) {
    replacements.push_back({list[k], *argument});
  }
  std::sort(replacements.begin(), replacements.end(),
            [](const Replacement& a, const Replacement& b) { return a.placeholder.at > b.placeholder.at; });
  std::string out(message);
  // Positions come from the message alone, so an argument containing < is copied in without being
  // scanned.
  for (const Replacement& r : replacements) out.replace(r.placeholder.at, r.placeholder.length, r.argument);
  return out;
}

}  // namespace engine
