/*
 * Tests the code-page conversions: the page's own tables against full round trips, fixed entries
 * and glibc's data; substitution of characters a page lacks; strict UTF-8 in both directions;
 * pages handed to iconv; and the Windows conventions for size queries, short buffers, the NUL
 * terminator and bad arguments. ToWide and FromWide follow the usual two-call pattern: first a
 * size query with no buffer, then a conversion into exactly that size.
 */
#include "platform/codepage/codepage.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/codepage/single_byte_tables.h"
#include "platform/files/win_error.h"
#include "platform/strings/literals.h"

namespace {

// 2 is CP_MACCP; the others are looked up by their own numbers.
const int kTablePages[] = {2, 437, 850, 866, 1251, 1252, 1253, 1254, 1255, 1256};

// The first call, with null output and room 0, returns the units needed, and the second must write
// exactly that many. A failure gives 0 and an empty string.
std::u16string ToWide(UINT cp, const std::string& bytes) {
  int n = MultiByteToWideChar(cp, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
  std::u16string out(static_cast<std::size_t>(n), u'\0');
  if (n > 0) {
    int written = MultiByteToWideChar(cp, 0, bytes.data(), static_cast<int>(bytes.size()), out.data(), n);
    EXPECT_EQ(written, n);
  }
  return out;
}

// `usedDefault` is passed only to the second call, so it reports on the conversion that writes.
std::string FromWide(UINT cp, const std::u16string& text, BOOL* usedDefault = nullptr,
                     const char* defaultChar = nullptr) {
  int n = WideCharToMultiByte(cp, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, defaultChar,
                              nullptr);
  std::string out(static_cast<std::size_t>(n), '\0');
  if (n > 0) {
    int written = WideCharToMultiByte(cp, 0, text.data(), static_cast<int>(text.size()), out.data(), n,
                                      defaultChar, usedDefault);
    EXPECT_EQ(written, n);
  }
  return out;
}

// --- Our own single-byte tables

TEST(CodePageTables, EveryByteRoundTrips) {
  // All 256 bytes must come back through FromWide with no default used, which holds only if no two
  // bytes share a unit in the table.
  for (int cp : kTablePages) {
    SCOPED_TRACE(cp);
    const platform::SingleByteTable* table = platform::FindSingleByteTable(cp);
    ASSERT_NE(table, nullptr);
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    std::u16string wide = ToWide(static_cast<UINT>(cp), all);
    ASSERT_EQ(wide.size(), 256u);
    for (int b = 0; b < 256; ++b) {
      EXPECT_EQ(wide[b], (*table)[b]) << "byte " << b;
      if (b < 0x80) {
        EXPECT_EQ(wide[b], b) << "byte " << b;
      }
    }
    // -1 is neither TRUE nor FALSE, so the check shows the call really wrote the flag.
    BOOL usedDefault = -1;
    EXPECT_EQ(FromWide(static_cast<UINT>(cp), wide, &usedDefault), all);
    EXPECT_EQ(usedDefault, 0);
  }
}

TEST(CodePageTables, DistinctiveBytes) {
  struct Case {
    int cp;
    unsigned char byte;
    char16_t unit;
  };
  const Case cases[] = {
      {2, 0x80, 0x00C4},   {2, 0xBD, 0x2126},   {2, 0xDB, 0x20AC},   {2, 0xF0, 0xF8FF},
      {437, 0x01, 0x0001}, {437, 0x7F, 0x007F}, {437, 0x80, 0x00C7}, {437, 0xE1, 0x00DF},
      {437, 0xDB, 0x2588}, {850, 0xD5, 0x0131}, {850, 0x9E, 0x00D7}, {850, 0xFF, 0x00A0},
      {866, 0x80, 0x0410}, {866, 0xA0, 0x0430}, {866, 0xE0, 0x0440}, {866, 0xF0, 0x0401},
      {1251, 0xC6, 0x0416}, {1251, 0xFF, 0x044F}, {1251, 0xA8, 0x0401}, {1251, 0xB9, 0x2116},
      {1251, 0x98, 0x0098}, {1252, 0x80, 0x20AC}, {1252, 0x81, 0x0081}, {1252, 0x9F, 0x0178},
      {1252, 0xE4, 0x00E4}, {1253, 0xC1, 0x0391}, {1253, 0xA2, 0x0386}, {1253, 0xAA, 0xF8F9},
      {1253, 0xD2, 0xF8FA}, {1253, 0xFF, 0xF8FB}, {1253, 0x88, 0x0088}, {1254, 0xD0, 0x011E},
      {1254, 0xFD, 0x0131}, {1254, 0x8E, 0x008E}, {1255, 0xE0, 0x05D0}, {1255, 0xCA, 0x05BA},
      {1255, 0xD9, 0xF88D}, {1255, 0xDF, 0xF893}, {1255, 0xFB, 0xF894}, {1255, 0xFC, 0xF895},
      {1255, 0xFF, 0xF896}, {1255, 0xFD, 0x200E}, {1256, 0x81, 0x067E}, {1256, 0xC7, 0x0627},
      {1256, 0xFF, 0x06D2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.cp << " byte " << int{c.byte});
    // Single table entries are read directly, without going through the conversion calls.
    EXPECT_EQ((*platform::FindSingleByteTable(c.cp))[c.byte], c.unit);
  }
}

// The tables agree with glibc's own data wherever glibc assigns the byte.
TEST(CodePageTables, AgreeWithIconvOnAssignedBytes) {
  struct Case {
    int cp;
    const char* iconvName;
    std::vector<int> ours;  // bytes where glibc follows an older mapping or we differ on purpose
  };
  const Case cases[] = {
      {2, "MACINTOSH", {0xBD, 0xC6, 0xF0}}, {437, "IBM437", {}},  {850, "IBM850", {}},  {866, "CP866", {}},
      {1251, "CP1251", {}},     {1252, "CP1252", {}}, {1253, "CP1253", {}}, {1254, "CP1254", {}},
      {1255, "CP1255", {}},     {1256, "CP1256", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.iconvName);
    iconv_t cd = iconv_open("UTF-16LE", c.iconvName);
    ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
    const platform::SingleByteTable& table = *platform::FindSingleByteTable(c.cp);
    // Each byte is converted on its own, with the state reset first. Bytes iconv refuses are
    // skipped, so only bytes glibc assigns are compared, and only the first UTF-16 unit of the
    // result.
    for (int b = 0; b < 256; ++b) {
      char in[1] = {static_cast<char>(b)};
      unsigned char out[4] = {};
      char* inPtr = in;
      char* outPtr = reinterpret_cast<char*>(out);
      std::size_t inLeft = 1, outLeft = sizeof out;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
      if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) continue;
      iconv(cd, nullptr, nullptr, &outPtr, &outLeft);  // 1255 holds a letter back for combining
      if (std::find(c.ours.begin(), c.ours.end(), b) != c.ours.end()) continue;
      EXPECT_EQ(table[b], static_cast<char16_t>(out[0] | (out[1] << 8))) << "byte " << b;
    }
    iconv_close(cd);
  }
}

TEST(CodePageTables, CyrillicLiteralsRoundTripThrough1251) {
  // kWord is constexpr, so its 1251 bytes come from the literal at compile time; the text must
  // survive both directions.
  constexpr auto kWord = platform::cp1251("Ёлка №5 — дом");
  std::string bytes = kWord.str();
  EXPECT_EQ(ToWide(1251, bytes), u"Ёлка №5 — дом");
  EXPECT_EQ(FromWide(1251, u"Ёлка №5 — дом"), bytes);
}

// --- Characters a page cannot hold

TEST(CodePageSubstitutes, DefaultCharacterReplacesWhatThePageLacks) {
  struct Case {
    UINT cp;
    std::u16string text;
    const char* defaultChar;
    std::string expected;
    int used;
  };
  // A pair counts as one character and so gets one "?". The 1250 case goes through iconv, whose
  // substitution path sets the same flag as the table path.
  const Case cases[] = {
      {1252, u"a\u0101b", nullptr, "a?b", 1},
      {1252, u"a\u0101b", "*", "a*b", 1},
      {1252, u"\U0001F600", nullptr, "?", 1},  // a pair is one character
      {1252, u"\xD800x", nullptr, "?x", 1},
      {1251, u"\u00E4", nullptr, "?", 1},
      {1252, u"\u00E4", nullptr, "\xE4", 0},
      {1250, u"\u0141\u4E00", nullptr, "\xA3?", 1},  // through iconv
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    // Starts at -1, so the check shows the flag was written.
    BOOL used = -1;
    EXPECT_EQ(FromWide(c.cp, c.text, &used, c.defaultChar), c.expected);
    EXPECT_EQ(used, c.used);
  }
}

// --- UTF-8, the ANSI code page

TEST(CodePageUtf8, DecodesAndReplacesIllFormedSequences) {
  struct Case {
    std::string bytes;
    std::u16string expected;
  };
  // A truncated sequence whose bytes so far are valid gives one U+FFFD, as with "\xE2\x82". Bytes
  // that cannot belong to any valid sequence give one each, as in the overlong, surrogate,
  // out-of-range and five-byte cases.
  const Case cases[] = {
      {"a\xC3\xA9\xE2\x82\xAC", u"a\u00E9\u20AC"},
      {"\xF0\x9F\x98\x80", u"\U0001F600"},
      {"\xC0\x80", u"\uFFFD\uFFFD"},          // overlong
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // encoded surrogate
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
      {"\xE2\x82", u"\uFFFD"},                // cut short at the end
      {"\xE2\x82" "A", u"\uFFFDA"},
      {"\x80z", u"\uFFFDz"},
      {"\xF8\x88\x80\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.bytes));
    EXPECT_EQ(ToWide(CP_UTF8, c.bytes), c.expected);
  }
}

TEST(CodePageUtf8, EncodesAndReplacesLoneSurrogates) {
  struct Case {
    std::u16string text;
    std::string expected;
  };
  const Case cases[] = {
      {u"a\u00E9\u20AC", "a\xC3\xA9\xE2\x82\xAC"},
      {u"\U0001F600", "\xF0\x9F\x98\x80"},
      {u"\xD800", "\xEF\xBF\xBD"},
      {u"\xDC00\xD800", "\xEF\xBF\xBD\xEF\xBF\xBD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.expected));
    BOOL used = -1;
    // Lone surrogates become U+FFFD, yet UTF-8 still reports no default used.
    EXPECT_EQ(FromWide(CP_UTF8, c.text, &used), c.expected);
    EXPECT_EQ(used, 0);
  }
}

TEST(CodePageUtf8, AnsiCodePageIsUtf8) {
  EXPECT_EQ(GetACP(), 65001u);
  // CP_ACP resolves through GetACP, so it decodes as UTF-8.
  EXPECT_EQ(ToWide(CP_ACP, "\xC3\xA4"), u"\u00E4");
  EXPECT_EQ(FromWide(CP_ACP, u"\u0416"), "\xD0\x96");
}

// --- Pages left to iconv

TEST(CodePageIconv, ConvertsBothWays) {
  struct Case {
    UINT cp;
    std::string bytes;
    std::u16string text;
  };
  // Each pair must convert exactly in both directions. 65000 goes through iconv's UTF-7, 20866
  // through KOI8-R and 28592 through the ISO-8859 name.
  const Case cases[] = {
      {1250, "\xA3\xF3" "d\xBE", u"\u0141\u00F3d\u013E"},
      {932, "\x93\xFA\x96\x7B", u"\u65E5\u672C"},
      {65000, "A+IKw-", u"A\u20AC"},
      {20866, "\xC4\xCF\xCD", u"\u0434\u043E\u043C"},
      {28592, "\xA3", u"\u0141"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cp);
    EXPECT_EQ(ToWide(c.cp, c.bytes), c.text);
    EXPECT_EQ(FromWide(c.cp, c.text), c.bytes);
  }
}

TEST(CodePageIconv, InvalidBytesBecomeReplacementCharacters) {
  // An invalid byte is skipped on its own. A lead byte at the end is incomplete, so it ends the
  // input with one U+FFFD.
  EXPECT_EQ(ToWide(932, std::string("a\x80" "b")), u"a\uFFFDb");
  EXPECT_EQ(ToWide(932, std::string("a\x93")), u"a\uFFFD");  // lead byte at the end
}

// --- Windows call conventions

TEST(CodePageCalls, SizeQueryShortBufferAndTerminator) {
  char16_t wide[8] = {};
  // -1 converts through the terminating NUL and counts it.
  EXPECT_EQ(MultiByteToWideChar(1252, 0, "ab", -1, nullptr, 0), 3);
  EXPECT_EQ(MultiByteToWideChar(1252, 0, "ab", -1, wide, 8), 3);
  EXPECT_EQ(std::u16string(wide), u"ab");
  // Room for 2 units against 3 fails on each route: up front for the table, and through the sink
  // for UTF-8 and iconv.
  for (UINT cp : {CP_UTF8, 1251u, 932u}) {
    SetLastError(0);
    EXPECT_EQ(MultiByteToWideChar(cp, 0, "abc", 3, wide, 2), 0) << cp;
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER) << cp;
  }

  char bytes[8] = {};
  // Three bytes for U+20AC plus one for the NUL gives 4.
  EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, u"\u20AC", -1, nullptr, 0, nullptr, nullptr), 4);
  SetLastError(0);
  EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, u"\u20AC", 1, bytes, 2, nullptr, nullptr), 0);
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
  // Returns 2, the byte and the NUL. The written NUL lets EXPECT_STREQ read the buffer as a
  // string.
  EXPECT_EQ(WideCharToMultiByte(1252, 0, u"\u20AC", -1, bytes, 8, nullptr, nullptr), 2);
  EXPECT_STREQ(bytes, "\x80");
}

TEST(CodePageCalls, BadArgumentsAndUnknownPagesFail) {
  char16_t wide[4];
  char bytes[4];
  // Covers an unknown page in both directions, a count of 0 or -2, null input, null output with
  // room 4, and negative room.
  const int results[] = {
      MultiByteToWideChar(12345, 0, "a", 1, wide, 4),
      WideCharToMultiByte(12345, 0, u"a", 1, bytes, 4, nullptr, nullptr),
      MultiByteToWideChar(1252, 0, "a", 0, wide, 4),
      MultiByteToWideChar(1252, 0, nullptr, 1, wide, 4),
      MultiByteToWideChar(1252, 0, "a", 1, nullptr, 4),
      MultiByteToWideChar(1252, 0, "a", -2, wide, 4),
      WideCharToMultiByte(1252, 0, u"a", 1, bytes, -1, nullptr, nullptr),
      WideCharToMultiByte(1252, 0, nullptr, 1, bytes, 4, nullptr, nullptr),
  };
  for (int result : results) EXPECT_EQ(result, 0);
  SetLastError(0);
  // Only the unknown page's last error is checked. 12345 has no table and iconv cannot open
  // "CP12345".
  MultiByteToWideChar(12345, 0, "a", 1, wide, 4);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

}  // namespace
