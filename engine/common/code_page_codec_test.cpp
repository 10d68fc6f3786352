/*
 * Tests the code page conversions through their front ends and their low-level coders: table round
 * trips, per-page expectations in both directions, the lenient UTF-8 decoder, output that runs out
 * of room, byte-order mark detection, skipping and writing, the size bound, long texts, and the
 * growable ConversionBuffer. Several expectations assume that the ANSI code page is UTF-8, which
 * is where DetectByteOrderMark and the Ansi functions fall back.
 */
#include "engine/common/code_page_codec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <new>
#include <string>

#include "engine/common/conversion_buffer.h"
#include "platform/codepage/single_byte_tables.h"

namespace engine {
namespace {

using namespace std::string_literals;

// --- Own tables: every byte there and back

TEST(CodePageCodec, OwnTablesRoundTripEveryByte) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  // Pages 1251 and 866 take the system path rather than the built-in tables, yet are checked
  // against the same tables, so both paths must agree byte for byte.
  for (int cp : {2, 437, 850, 1252, 1253, 1254, 1255, 1256, 1251, 866}) {
    SCOPED_TRACE(cp);
    std::u16string wide = MultiByteToWString(all.data(), all.size(), cp, false);
    // Byte 0 ends the text: the rest is checked from byte 1 on.
    EXPECT_TRUE(wide.empty());
    wide = MultiByteToWString(all.data() + 1, all.size() - 1, cp, false);
    ASSERT_EQ(wide.size(), 255u);
    const platform::SingleByteTable& table = *platform::FindSingleByteTable(cp);
    for (int b = 1; b < 256; ++b) EXPECT_EQ(wide[b - 1], table[b]) << "byte " << b;
    // Going back must give every byte from 1 on unchanged, which also proves that no two bytes of
    // a table share one unit.
    EXPECT_EQ(WStringToMultiByte(wide.data(), wide.size(), cp, false), all.substr(1));
  }
}

// --- Front ends

TEST(CodePageCodec, WideToCodePage) {
  struct Case {
    std::u16string text;
    int codePage;
    std::string expected;
  };
  // On every page listed here an unmappable unit becomes a question mark. A page unknown to both
  // the tables and the system gives an empty string.
  const Case cases[] = {
      {u"", 1252, ""},
      {u"\u00E4", 1252, "\xE4"},
      {u"\u0101", 1252, "?"},  // no best fit in our own tables
      {u"\u20AC\u0081", 1252, "\x80\x81"},
      {u"\u0416", 1251, "\xC6"},
      {u"\u0416\u00E4", 1251, "\xC6?"},
      {u"\u03A9\u2126", 2, "?\xBD"},
      {u"\u2502", 437, "\xB3"},
      {u"\u0391\u05D0", 1253, "\xC1?"},
      {u"a\u00E9\u20AC\U0001F600", 65001, "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
      {u"\xD800", 65001, "\xED\xA0\x80"},  // unpaired: encoded by its own value
      {u"\xDC00\xD800", 65001, "\xED\xB0\x80\xED\xA0\x80"},
      {u"a\0b"s, 1252, "a\0b"s},
      {u"AB", 1200, "A\0B\0"s},
      {u"AB", 1201, "\0A\0B"s},
      {u"A\u20AC", 65000, "A+IKw-"},
      {u"abc", 12345, ""},  // unknown to everyone
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.codePage << " " << testing::PrintToString(c.expected));
    EXPECT_EQ(WideToCodePage(c.text, c.codePage), c.expected);
  }
}

TEST(CodePageCodec, CodePageToWide) {
  struct Case {
    std::string text;
    int codePage;
    std::u16string expected;
  };
  // Byte text stops at a NUL or at a sequence cut off by the end. CodePageToWide passes false for
  // the mark, so an FF FE start stays in the text.
  const Case cases[] = {
      {"", 1252, u""},
      {"\x80\x81", 1252, u"\u20AC\u0081"},
      {"ab\0cd"s, 1252, u"ab"},  // a NUL byte ends the text
      {"\xC6\xEE\xEC", 1251, u"\u0416\u043E\u043C"},
      {"\xBD\xDB", 2, u"\u2126\u20AC"},
      {"\xFF\xFE" "A\0"s, 1200, u"\uFEFFA"},  // no mark skipping here
      {"a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", 65001, u"a\u00E9\u20AC\U0001F600"},
      {"ab\xC3", 65001, u"ab"},  // the terminator is no trail byte
      {"abc", 12345, u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.codePage << " " << testing::PrintToString(c.text));
    EXPECT_EQ(CodePageToWide(c.text, c.codePage), c.expected);
  }
}

TEST(CodePageCodec, JapanesePageTakesEveryCodeType) {
  struct Case {
    std::string bytes;
    std::u16string expected;
  };
  // Page 51932 goes to the Japanese reader whatever code type the bytes use, before any codec is
  // built.
  const Case cases[] = {
      {"\xA4\xF3", u"\u3093"},                      // EUC-JP
      {"\x1B$B$\"\x1B(Bx", u"\u3042x"},             // 7-bit JIS
      {"\x82\xA0\x93\xFA", u"\u3042\u65E5"},        // Shift-JIS
      {"\xB1\xB2", u"\uFF71\uFF72"},                 // undecided: read as Shift-JIS
      {"plain", u"plain"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.bytes));
    EXPECT_EQ(CodePageToWide(c.bytes, 51932), c.expected);
    // No byte-order mark is looked for.
    EXPECT_EQ(MultiByteToWString(c.bytes.data(), c.bytes.size(), 51932, true), c.expected);
  }
}

// These expectations hold only where GetACP reports the UTF-8 page.
TEST(CodePageCodec, AnsiIsUtf8) {
  EXPECT_EQ(AnsiToWide("Gr\xC3\xBC\xC3\x9F" "e"), u"Gr\u00FC\u00DFe");
  EXPECT_EQ(WideToAnsi(u"\u0434\u043E\u043C"), "\xD0\xB4\xD0\xBE\xD0\xBC");
  EXPECT_EQ(AnsiToWide(""), u"");
  EXPECT_EQ(WideToAnsi(u""), "");
}

// --- The lenient UTF-8 decoder

TEST(CodePageCodec, Utf8DecoderTakesWhatItIsGiven) {
  struct Case {
    std::string bytes;
    std::u16string expected;
  };
  // The lead byte decides the length and trail bytes are not validated. Overlong forms, encoded
  // surrogates and values past U+10FFFF still decode, the last to U+FFFD.
  const Case cases[] = {
      {"ab\xC3", u"ab"},                          // cut-off sequence dropped
      {"\xE2\x82\xAC" "a\xE2\x82", u"\u20ACa"},
      {"\xF8\x88\x80\x80\x80", u"\uFFFD"},        // beyond U+10FFFF
      {"\xFC\x84\x80\x80\x80\x80", u"\uFFFD"},
      {"\xC0\x80" "x", u"\0x"s},                  // overlong NUL
      {"\xED\xA0\x80", u"\xD800"},                 // encoded surrogate
      {"\xC3" "A", u"\u0081"},                     // trail byte not checked
      {"\x80\xBF", u"\u0080\u00BF"},              // stray trail bytes
      {"\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.bytes));
    char16_t out[16];
    std::size_t room = 16;
    Utf8ToWide(c.bytes.data(), c.bytes.size(), out, room);
    EXPECT_EQ(std::u16string(out, room), c.expected);
  }
}

// Traced: room 1 has no space for the pair D83D DE00, so nothing is written. Room 2 with abc gives
// two units and drops c.
TEST(CodePageCodec, CodersStopWhenOutputIsFull) {
  char16_t wide[4];
  std::size_t room = 1;
  Utf8ToWide("\xF0\x9F\x98\x80", 4, wide, room);  // a pair needs two units
  EXPECT_EQ(room, 0u);
  room = 2;
  Utf8ToWide("abc", 3, wide, room);
  EXPECT_EQ(room, 2u);

  char bytes[8];
  room = 3;
  WideToUtf8(u"a\u20AC", 2, bytes, room);  // the euro needs three more
  EXPECT_EQ(std::string(bytes, room), "a");
  // With room 4 the four-byte emoji fits exactly. With room 3 it is dropped whole rather than cut.
  room = 4;
  WideToUtf8(u"\U0001F600", 2, bytes, room);
  EXPECT_EQ(room, 4u);
  room = 3;
  WideToUtf8(u"\U0001F600", 2, bytes, room);
  EXPECT_EQ(room, 0u);
}

// --- Byte-order marks

TEST(CodePageCodec, DetectByteOrderMark) {
  struct Case {
    std::string bytes;
    int codePage;
    int confidence;
    int length;
  };
  // A mark too short for its length, or a UTF-7 mark with a wrong last byte, falls back to the
  // ANSI page with confidence and length 0.
  const Case cases[] = {
      {"\xFF\xFE\0\0"s, 1200, 100, 2},
      {"\xFE\xFF", 1201, 100, 2},
      {"\xEF\xBB\xBF" "a", 65001, 100, 3},
      {"+/v8-", 65000, 100, 5},
      {"+/v8x", 65001, 0, 0},  // no mark: the ANSI code page
      {"\xEF\xBB", 65001, 0, 0},
      {"\xFF", 65001, 0, 0},
      {"", 65001, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.bytes));
    int confidence = -1, length = -1;
    EXPECT_EQ(DetectByteOrderMark(c.bytes.data(), c.bytes.size(), &confidence, &length), c.codePage);
    EXPECT_EQ(confidence, c.confidence);
    EXPECT_EQ(length, c.length);
  }
  EXPECT_EQ(DetectByteOrderMark("\xFE\xFF", 2), 1201);
}

TEST(CodePageCodec, MarkSkippedOnlyWhenItIsThePagesOwn) {
  struct Case {
    std::string bytes;
    int codePage;
    std::u16string expected;
  };
  // Page 1200 reads FE FF as the little-endian unit FFFE, because only its own FF FE mark is
  // skipped. Under 1252 a UTF-8 mark is plain text of three characters.
  const Case cases[] = {
      {"\xFF\xFE" "A\0B\0"s, 1200, u"AB"},
      {"\xFE\xFF" "A\0"s, 1200, u"\uFFFEA"},  // another page's mark stays
      {"A\0B\0C"s, 1200, u"AB"},               // odd last byte dropped
      {"\xFE\xFF\0A\0B"s, 1201, u"AB"},
      {"\0A\0B"s, 1201, u"AB"},
      {"\xEF\xBB\xBF\xC3\xA4", 65001, u"\u00E4"},
      {"\xEF\xBB\xBF\xC3\xA4", 1252, u"\u00EF\u00BB\u00BF\u00C3\u00A4"},
      {"+/v8-A+IKw-", 65000, u"A\u20AC"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.codePage << " " << testing::PrintToString(c.bytes));
    EXPECT_EQ(MultiByteToWString(c.bytes.data(), c.bytes.size(), c.codePage, true), c.expected);
  }
}

TEST(CodePageCodec, MarkWrittenFromWide) {
  struct Case {
    std::u16string text;
    int codePage;
    std::string expected;
  };
  const Case cases[] = {
      {u"AB", 1200, "\xFF\xFE" "A\0B\0"s},
      {u"AB", 1201, "\xFE\xFF\0A\0B"s},
      {u"a", 65001, "\xEF\xBB\xBF" "a"},
      {u"A\u20AC", 65000, "+/v8-A+IKw-"},
      {u"\u00E4", 1252, "\xE4"},  // single-byte pages have no mark
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.codePage);
    EXPECT_EQ(WStringToMultiByte(c.text.data(), c.text.size(), c.codePage, true), c.expected);
  }
}

TEST(CodePageCodec, MarkNeedsRoomOrNothingFollowsIt) {
  struct Case {
    int codePage;
    std::size_t room;
    std::string expected;
  };
  // Traced: UTF-8 with room 2 cannot hold its three-byte mark, so nothing follows it. With room 4
  // the mark and a fit but b does not. UTF-7 needs five bytes for its mark. UTF-16 with room 1
  // writes nothing, and with room 3 it holds the mark but no two-byte unit.
  const Case cases[] = {
      {65001, 2, ""}, {65001, 4, "\xEF\xBB\xBF" "a"}, {65000, 4, ""}, {1200, 1, ""}, {1200, 3, "\xFF\xFE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.codePage << " room " << c.room);
    CodePageCodec codec{true, c.codePage};
    char out[16];
    std::size_t room = c.room;
    codec.FromWide(u"ab", 2, out, room);
    EXPECT_EQ(std::string(out, room), c.expected);
  }
}

TEST(CodePageCodec, ConvertedSizeBound) {
  struct Case {
    int codePage;
    bool mark;
    std::size_t expected;
  };
  // All cases use count 10. The built-in writers give 10, 932 gives 20, UTF-7 60 and the rest 80.
  // A mark adds 2, 3 or 5 only on the UTF pages, so 437 and 1251 ignore it.
  const Case cases[] = {
      {2, false, 10},     {437, true, 10},    {850, false, 10},    {1252, false, 10},    {932, false, 20},
      {65000, false, 60}, {65000, true, 65},  {65001, false, 80},  {65001, true, 83},    {1200, true, 82},
      {1201, false, 80},  {1253, false, 80},  {1251, true, 80},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.codePage);
    EXPECT_EQ(ConvertedSizeBound(CodePageCodec{c.mark, c.codePage}, 10), c.expected);
  }
}

// --- Long texts leave the inline room

TEST(CodePageCodec, LongTextsConvertWhole) {
  std::u16string text;
  // 2500 euro signs at three bytes each and 2500 at two give 12500 bytes, so the buffers have to
  // grow well past their first room.
  for (int i = 0; i < 5000; ++i) text += (i % 2) ? u'\u0416' : u'\u20AC';
  std::string utf8 = WideToCodePage(text, 65001);
  EXPECT_EQ(utf8.size(), 12500u);
  EXPECT_EQ(CodePageToWide(utf8, 65001), text);
  // Page 1251 runs through the system calls, so this checks that path at length too.
  std::u16string cyrillic(6000, u'\u044F');
  std::string bytes = WideToCodePage(cyrillic, 1251);
  EXPECT_EQ(bytes, std::string(6000, '\xFF'));
  EXPECT_EQ(CodePageToWide(bytes, 1251), cyrillic);
}

// Grow stays inline while the request fits, then takes the larger of twice the room and the
// request: a request of 5 gives 8, and 20 gives 20 because 16 is too small. A request too large to
// allocate throws std::bad_alloc and leaves the room unchanged.
TEST(ConversionBuffer, GrowKeepsContentsAndDoubles) {
  ConversionBuffer<char, 4> buffer;
  EXPECT_EQ(buffer.room(), 4u);
  buffer.Grow(3);
  EXPECT_FALSE(buffer.onHeap());
  std::memcpy(buffer.data(), "abcd", 4);
  buffer.Grow(5);
  EXPECT_EQ(buffer.room(), 8u);  // twice the present room beats the request
  EXPECT_EQ(std::string(buffer.data(), 4), "abcd");
  buffer.Grow(20);
  EXPECT_EQ(buffer.room(), 20u);
  EXPECT_EQ(std::string(buffer.data(), 4), "abcd");
  ConversionBuffer<char16_t, 4> wide;
  EXPECT_THROW(wide.Grow(SIZE_MAX / 2 + 1), std::bad_alloc);
  EXPECT_EQ(wide.room(), 4u);
}

}  // namespace
}  // namespace engine
