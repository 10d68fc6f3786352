#include "engine/common/japanese_code_type.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
namespace {

// "1B 24 42" -> the three bytes; text in single quotes is taken as it stands
// ("'ab' 82 A0").
std::string Bytes(std::string_view spec) {
  std::string out;
  std::size_t i = 0;
  while (i < spec.size()) {
    if (spec[i] == ' ') {
      ++i;
    } else if (spec[i] == '\'') {
      const std::size_t end = spec.find('\'', i + 1);
      out.append(spec.substr(i + 1, end - i - 1));
      i = end + 1;
    } else {
      out.push_back(static_cast<char>(std::strtoul(std::string(spec.substr(i, 2)).c_str(), nullptr, 16)));
      i += 2;
    }
  }
  return out;
}

// The bytes in a heap block of exactly their size, so that a read past the
// end is caught by the address sanitizer.
struct ExactBlock {
  explicit ExactBlock(const std::string& bytes) : size(bytes.size()), data(new char[bytes.size()]) {
    bytes.copy(data.get(), size);
  }
  std::size_t size;
  std::unique_ptr<char[]> data;
};

// Reads everything the mapper hands out.
std::string ReadAll(CharsetMapper2SJIS& mapper) {
  std::string out(mapper.AvailableBytes(), '\0');
  out.resize(mapper.Read(out.data(), out.size()));
  return out;
}

// --- Detection

TEST(JapaneseCodeType, DetectCodePage) {
  struct Case {
    const char* bytes;
    int expected;
  };
  const Case cases[] = {
      {"", -1},
      {"'Hello, world.' 0D 0A", -1},
      // 7-bit JIS by its escape sequences
      {"1B 24 42", 51932},
      {"'ab' 1B 24 42 24 22", 51932},
      {"1B 24 40", 51932},
      {"1B 4B", 51932},
      {"1B 28 42 'x'", -1},  // switching back to ASCII says nothing
      {"1B 24", -1},         // cut-off sequences
      {"1B", -1},
      {"1B 24 58 82", 932},  // an unknown sequence starts over
      // Shift-JIS: lead bytes that EUC-JP never uses decide at once
      {"82", 932},
      {"82 A0", 932},
      {"93 FA 96 7B", 932},  // 日本
      {"8A BF 8E 9A", 932},  // 漢字
      {"B1 41", 932},        // half-width katakana and ASCII
      {"B1 1B 24 42", 932},  // an escape is ASCII too
      {"8E 40", 932},
      {"E0 40", 932},
      {"E0 9F", 932},
      // EUC-JP
      {"C6 FC CB DC", 51932},  // 日本
      {"B4 C1 BB FA", 51932},  // 漢字
      {"A4 A2 A4 F3", 51932},  // あん
      {"F4 A6", 51932},
      {"B1 B2 F0", 51932},
      {"E0 FD", 51932},
      // Byte sequences both allow
      {"A4 A2 A4 A4", -1},  // あい in EUC-JP, ､｢､､ in Shift-JIS
      {"B1 B2", -1},
      {"8E B1", -1},
      {"E0 A1", -1},
      {"DF A1", -1},
      {"E0", -1},  // cut-off lead bytes
      {"8E", -1},
      {"B1", -1},
      // After a kana byte and 0xA0 or 0xFF nothing but a control byte, a
      // Shift-JIS lead byte or 0xFD/0xFE decides
      {"B1 A0 41 C0 85", 932},
      {"B1 FF FD", 51932},
      {"B1 A0 20 F0", 51932},
      {"B1 FF 41 42", -1},
      // The first decision holds
      {"82 A0 F0", 932},
      {"F0 82", 51932},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    ExactBlock block(Bytes(c.bytes));
    EXPECT_EQ(DetectJapaneseCodePage(block.data.get(), block.size), c.expected);
  }
}

TEST(JapaneseCodeType, DetectorStopsAtItsDecision) {
  CodeTypeDetector detector;
  EXPECT_FALSE(detector.done());
  EXPECT_EQ(detector.result(), kCodeTypeUndecided);
  for (unsigned char byte : {0x1B, 0x24, 0x40, 0x1B, 0x4B, 0x82}) detector.Step(byte);
  EXPECT_TRUE(detector.done());
  EXPECT_EQ(detector.result(), kCodeTypeJisAt);
}

// --- Conversion to Shift-JIS

TEST(JapaneseCodeType, JisToShiftJis) {
  struct Case {
    unsigned char j1, j2, s1, s2;
  };
  const Case cases[] = {
      {0x21, 0x21, 0x81, 0x40}, {0x21, 0x5F, 0x81, 0x7E}, {0x21, 0x60, 0x81, 0x80},
      {0x24, 0x22, 0x82, 0xA0}, {0x3B, 0x7A, 0x8E, 0x9A}, {0x4B, 0x5C, 0x96, 0x7B},
      {0x5D, 0x21, 0x9F, 0x40}, {0x5E, 0x21, 0x9F, 0x9F}, {0x5F, 0x21, 0xE0, 0x40}, {0x60, 0x21, 0xE0, 0x9F},
      {0x74, 0x26, 0xEA, 0xA4}, {0x7E, 0x7E, 0xEF, 0xFC},
  };
  for (const Case& c : cases) {
    unsigned char s1 = 0, s2 = 0;
    JisToShiftJis(c.j1, c.j2, s1, s2);
    EXPECT_EQ(s1, c.s1) << std::hex << int(c.j1) << " " << int(c.j2);
    EXPECT_EQ(s2, c.s2) << std::hex << int(c.j1) << " " << int(c.j2);
  }
}

TEST(JapaneseCodeType, BytesToWide) {
  struct Case {
    const char* bytes;
    std::u16string expected;
  };
  const Case cases[] = {
      {"", u""},
      {"'plain text' 0A", u"plain text\n"},
      // Shift-JIS
      {"82 A0", u"\u3042"},
      {"93 FA 96 7B", u"\u65E5\u672C"},
      {"'a' 8A BF 8E 9A 'b'", u"a\u6F22\u5B57b"},
      {"B1 41 E0 40 EA A4", u"\uFF71A\u6F3E\u7199"},
      {"82 A0 82", u"\u3042\uFFFD"},  // lead byte cut off
      // EUC-JP
      {"A4 F3", u"\u3093"},
      {"C6 FC CB DC", u"\u65E5\u672C"},
      {"'a' B4 C1 BB FA 'b'", u"a\u6F22\u5B57b"},
      {"A4 A2 A4 F3", u"\u3042\u3093"},
      {"8E B1 C6 FC", u"\uFF71\u65E5"},       // half-width katakana by SS2
      {"DF A1 F4 A6 B0 A1", u"\u6F3E\u7199\u4E9C"},
      {"C6 FC 41 42", u"\u65E5AB"},
      {"C6 FC C6", u"\u65E5"},                 // lead byte cut off
      {"C6 FC 8E", u"\u65E5"},                 // SS2 cut off
      // 7-bit JIS
      {"1B 24 42 24 22 1B 28 42", u"\u3042"},
      {"'a' 1B 24 42 46 7C 4B 5C 1B 28 42 'b'", u"a\u65E5\u672Cb"},
      {"1B 24 40 30 21 1B 28 4A 'x'", u"\u4E9Cx"},
      {"1B 24 42 24 22 0A 'a'", u"\u3042\na"},  // a line ends two-byte text
      {"1B 24 42 5F 21 60 21 74 26", u"\u6F3E\u71F9\u7199"},
      {"1B 4B 24 22 1B 48 'a'", u"\u3042a"},    // the older sequences
      {"1B 24 42 24 22 24", u"\u3042"},          // pair cut off
      {"1B 24 42 24 22 1B", u"\u3042"},          // escape cut off
      {"1B 24 42 24 22 1B 24", u"\u3042"},
      // Undecided text is read as Shift-JIS
      {"B1 B2", u"\uFF71\uFF72"},
      {"A4 A2 A4 A4", u"\uFF64\uFF62\uFF64\uFF64"},
      {"1B 24", u"\x1B$"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    ExactBlock block(Bytes(c.bytes));
    EXPECT_EQ(JapaneseBytesToWString(block.data.get(), block.size), c.expected);
  }
}

TEST(JapaneseCodeType, TextInPiecesConvertsAsInOnePiece) {
  const char* const texts[] = {
      "'ab' C6 FC CB DC A4 A2 8E B1 'c' C6",       // EUC-JP, decided at the second byte of 日
      "A4 A2 A4 A4 A4 F3 B4 C1",                   // EUC-JP, decided late
      "'a' 1B 24 42 46 7C 4B 5C 1B 28 42 'b' 0D 0A 1B 24 40 24 22",
      "1B 4B 24 22 1B 48 'x'",
      "'x' 82 A0 93 FA B1 'y'",
      "B1 B2 A4 A2",                               // never decided
  };
  for (const char* text : texts) {
    const std::string bytes = Bytes(text);
    CharsetMapper2SJIS whole;
    whole.Feed(bytes.data(), bytes.size());
    whole.SetEndOfInput();
    const std::string expected = ReadAll(whole);
    for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
      SCOPED_TRACE(testing::Message() << text << " cut at " << cut);
      ExactBlock first(bytes.substr(0, cut));
      ExactBlock second(bytes.substr(cut));
      CharsetMapper2SJIS mapper;
      mapper.Feed(first.data.get(), first.size);
      std::string got = ReadAll(mapper);
      mapper.Feed(second.data.get(), second.size);
      mapper.SetEndOfInput();
      got += ReadAll(mapper);
      EXPECT_EQ(got, expected);
      EXPECT_TRUE(mapper.IsDrained());
    }
  }
}

TEST(JapaneseCodeType, OnlyPlainAsciiIsReadableBeforeTheDecision) {
  CharsetMapper2SJIS mapper;
  const std::string start = Bytes("'ab' A4 A2 1B 24");
  mapper.Feed(start.data(), start.size());
  EXPECT_EQ(mapper.AvailableBytes(), 2u);
  char out[8] = {};
  EXPECT_EQ(mapper.Read(out, 1), 1u);
  EXPECT_EQ(out[0], 'a');
  EXPECT_EQ(mapper.AvailableBytes(), 1u);
  EXPECT_FALSE(mapper.IsDrained());

  // The decision converts everything fed so far.
  const std::string rest = Bytes("42 24 22");
  mapper.Feed(rest.data(), rest.size());
  EXPECT_EQ(ReadAll(mapper), Bytes("'b' A4 A2 82 A0"));
  EXPECT_FALSE(mapper.IsDrained());
  mapper.SetEndOfInput();
  EXPECT_TRUE(mapper.IsDrained());
}

TEST(JapaneseCodeType, UndecidedTextWaitsForTheEndOfInput) {
  CharsetMapper2SJIS mapper;
  const std::string bytes = Bytes("1B 28 42 B1 B2");
  mapper.Feed(bytes.data(), bytes.size());
  EXPECT_EQ(mapper.AvailableBytes(), 0u);
  EXPECT_FALSE(mapper.IsDrained());
  mapper.SetEndOfInput();
  EXPECT_EQ(mapper.AvailableBytes(), 5u);
  char out[4] = {};
  EXPECT_EQ(mapper.Read(out, sizeof out), 4u);
  EXPECT_FALSE(mapper.IsDrained());
  EXPECT_EQ(mapper.Read(out, sizeof out), 1u);
  EXPECT_EQ(out[0], static_cast<char>(0xB2));
  EXPECT_TRUE(mapper.IsDrained());
  EXPECT_EQ(mapper.Read(out, sizeof out), 0u);
}

}  // namespace
}  // namespace engine
