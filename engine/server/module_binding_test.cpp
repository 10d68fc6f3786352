/*
 * Tests the binding to the translation module at three levels. The first level packs dictionary
 * path lists and parses the module's output block using byte buffers alone. The second runs the
 * call through DoMirelTranslateMemThread and ModuleCallResult, with translateMem replaced by the
 * Fake functions. The third uses the real library loaded from TAVMOR_BIN_DIR. Every call test goes
 * through the one TranslationModule() object, so each fixture puts back what it changes:
 * ModuleCallTest restores the entry point, and ModuleBindingTest reloads the library before and
 * after each test so that loading a missing file leaves no trace.
 */
#include "engine/server/module_binding.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/common/exceptions.h"
#include "engine/common/ui_language.h"
#include "platform/memory/global_memory.h"

#include <chrono>
#include <stdexcept>
#include <thread>

namespace engine {
namespace {

const std::string kLibrary = std::string(TAVMOR_BIN_DIR) + "/libmireld.so";
const std::string kGeneral = std::string(TAVMOR_BIN_DIR) + "/DIC/gen_";

// Decodes UTF-8 by its lead byte: 0xF0 and up has three continuation bytes, 0xE0 two and 0xC0 one,
// and the mask 0x3F >> extra keeps the lead byte's payload bits. Each code point becomes one
// char16_t, which is exact below U+10000. For 'Д' (0xD0 0x94), extra is 1 and c = 0xD0 & 0x1F =
// 0x10, then (0x10 << 6) | 0x14 = 0x414.
std::u16string Utf16(const char* utf8) {
  std::u16string out;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(utf8); *p;) {
    char32_t c = *p;
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    if (extra) c &= 0x3F >> extra;
    ++p;
    while (extra-- > 0) c = (c << 6) | (*p++ & 0x3F);
    out.push_back(static_cast<char16_t>(c));
  }
  return out;
}

// Builds an output block as the module lays it out.
struct Block {
  // The block's bytes in order; every value is written little-endian, low byte first.
  std::vector<unsigned char> bytes;
  Block& U16(unsigned v) {
    bytes.push_back(v & 0xFF);
    bytes.push_back((v >> 8) & 0xFF);
    return *this;
  }
  // A 32-bit value is its low 16 bits followed by its high 16 bits, so 0x10002 gives the bytes 02
  // 00 01 00.
  Block& U32(std::uint32_t v) { return U16(v & 0xFFFF).U16(v >> 16); }
  // Writes each UTF-16 unit, then a zero unit that ends the text.
  Block& Text(std::u16string_view t) {
    for (char16_t c : t) U16(c);
    return U16(0);
  }
  // One correspondence run is three 32-bit fields, twelve bytes in all.
  Block& Run(std::uint32_t start, std::uint32_t length, std::uint32_t id) { return U32(start).U32(length).U32(id); }
};

// Each path is followed by its own NUL and the whole list by two more zeros. An empty list is
// therefore two bytes, and one path of six characters is nine.
TEST(StringListBuffer, PathsThenTwoZeros) {
  struct Case {
    std::vector<std::string> paths;
    std::string expected;
  } cases[] = {
      {{}, std::string("\0\0", 2)},
      {{"a/gen_"}, std::string("a/gen_\0\0\0", 9)},
      {{"u1", "g"}, std::string("u1\0g\0\0\0", 7)},
  };
  for (const Case& c : cases) {
    std::vector<char> buffer = MakeStringListBuffer(c.paths);
    EXPECT_EQ(std::string(buffer.begin(), buffer.end()), c.expected);
  }
}

// The block holds the terminated text, then a 16-bit count of source runs with those runs, then a
// count of translation runs with theirs. A run's fields are read as 16-bit values from 32-bit
// slots, so 0x10002 becomes 2, and its id loses one, so 0 becomes -1. Runs are read only when
// asked for. A count with no room, or runs past the end, make the result incomplete, but whatever
// was read before that point stays.
TEST(ModuleOutput, TextAndRunsStayInsideTheBlock) {
  using Spans = std::vector<CorrespondenceSpan>;
  struct Case {
    const char* name;
    Block block;
    bool wantRuns;
    bool complete;
    std::u16string text;
    Spans source, translation;
  } cases[] = {
      {"text only", Block().Text(u"Dom."), false, true, u"Dom.", {}, {}},
      {"runs ignored unless asked", Block().Text(u"x").U16(1).Run(0, 1, 1).U16(0), false, true, u"x", {}, {}},
      {"runs, id minus one",
       Block().Text(u"ab cd").U16(2).Run(0, 2, 1).Run(3, 2, 2).U16(1).Run(0, 5, 2),
       true, true, u"ab cd", {{0, 2, 0}, {3, 2, 1}}, {{0, 5, 1}}},
      {"id 0 and high bits", Block().Text(u"x").U16(2).Run(0x10002, 1, 0).Run(0, 0x20001, 0x10001).U16(0),
       true, true, u"x", {{2, 1, -1}, {0, 1, 0}}, {}},
      {"larger block than written", Block().Text(u"x").U16(0).U16(0).U16(0).U16(0), true, true, u"x", {}, {}},
      {"no room for counts", Block().Text(u"x"), true, false, u"x", {}, {}},
      {"source count past the end", Block().Text(u"x").U16(3).Run(0, 1, 1), true, false, u"x", {}, {}},
      {"translation count past the end", Block().Text(u"x").U16(1).Run(0, 1, 1).U16(2).Run(0, 1, 1), true, false,
       u"x", {{0, 1, 0}}, {}},
      {"text without terminator", Block().U16('a').U16('b'), false, true, u"ab", {}, {}},
      {"odd trailing byte", Block().U16('a'), false, true, u"a", {}, {}},
      {"empty block", Block(), true, false, u"", {}, {}},
  };
  // Gives the 'odd trailing byte' case one byte past its last whole unit, which the reader drops.
  cases[9].block.bytes.push_back(0x41);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts from a non-empty value to show that the text is replaced, even by an empty one.
    std::u16string text = u"stale";
    Spans source, translation;
    EXPECT_EQ(ReadModuleOutput(c.block.bytes.data(), c.block.bytes.size(), c.wantRuns, text, source, translation),
              c.complete);
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(source, c.source);
    EXPECT_EQ(translation, c.translation);
  }
}


// Stand-ins for the module's TranslateMem, to reach the paths the real
// module does not take.
struct Fake {
  // Bytes that Reply copies into the block it hands back as the module's output.
  static inline std::vector<unsigned char> reply;
  // What the last Echo call saw: the size of the input block, and its text up to the first zero
  // unit.
  static inline SIZE_T inputBytes = 0;
  static inline std::u16string inputText;
  static HGLOBAL Reply() {
    HGLOBAL block = GlobalAlloc(GMEM_FIXED, reply.size());
    std::memcpy(GlobalLock(block), reply.data(), reply.size());
    GlobalUnlock(block);
    return block;
  }
  static std::int32_t Echo(std::uint32_t format, HGLOBAL input, HGLOBAL* output) {
    // Every call through the binding is expected to pass format 13.
    EXPECT_EQ(format, 13u);
    inputBytes = GlobalSize(input);
    inputText = static_cast<const char16_t*>(GlobalLock(input));
    GlobalUnlock(input);
    *output = Reply();
    return 0;
  }
  static std::int32_t Slow(std::uint32_t format, HGLOBAL input, HGLOBAL* output) {
    // Answers only after 2.3 seconds, so the reply arrives after the caller's first wait has run
    // out.
    std::this_thread::sleep_for(std::chrono::milliseconds(2300));
    return Echo(format, input, output);
  }
  static std::int32_t Refuse(std::uint32_t, HGLOBAL, HGLOBAL* output) {
    *output = Reply();  // a block handed back with a failure is freed all the same
    // A nonzero result, which the caller is expected to raise as the code of its HResultException.
    return 0x100A;
  }
  // Reports success but sets no output block.
  static std::int32_t NoBlock(std::uint32_t, HGLOBAL, HGLOBAL*) { return 0; }
  static std::int32_t Throws(std::uint32_t, HGLOBAL, HGLOBAL*) { throw std::runtime_error("inside the module"); }
};

class ModuleCallTest : public ::testing::Test {
 protected:
  // Every case writes the shared entry point, so the one found before the test is put back after
  // it.
  void SetUp() override { saved_ = TranslationModule().translateMem; }
  void TearDown() override { TranslationModule().translateMem = saved_; }
  TranslateMemFn saved_ = nullptr;
};

// A case that expects a failure must throw before the success checks run, and a case whose failure
// is 0 must not throw. The input block is the text in UTF-16 plus its zero unit. So 'ab' takes 2 *
// 2 + 2 = 6 bytes, and an empty text still sends a two-byte block.
TEST_F(ModuleCallTest, ResultsOfTheModuleCall) {
  struct Case {
    const char* name;
    TranslateMemFn fake;
    Block reply;
    std::u16string input;
    std::int32_t failure;  // 0: success
    std::u16string text;
    std::vector<CorrespondenceSpan> source;
  } cases[] = {
      {"empty text still goes to the module", &Fake::Echo, Block().Text(u"").U16(0).U16(0), u"", 0, u"", {}},
      {"runs past the block's end: text and the runs before", &Fake::Echo,
       Block().Text(u"ok").U16(1).Run(0, 2, 1).U16(9), u"ab", 0, u"ok", {{0, 2, 0}}},
      {"slower than the first wait", &Fake::Slow, Block().Text(u"late").U16(0).U16(0), u"x", 0, u"late", {}},
      {"module result", &Fake::Refuse, Block().Text(u"no"), u"x", 0x100A, u"", {}},
      {"success without a block", &Fake::NoBlock, Block(), u"x", static_cast<std::int32_t>(0x8007000E), u"", {}},
      {"exception out of the module", &Fake::Throws, Block(), u"x", -1, u"", {}},
      {"no entry point", nullptr, Block(), u"x", -1, u"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TranslationModule().translateMem = c.fake;
    Fake::reply = c.reply.bytes;
    // Reset so that one case cannot pass on the size an earlier case left behind.
    Fake::inputBytes = 0;
    try {
      // ModuleCallResult takes the call object and makes the call while it is constructed;
      // failures reach this point as HResultException.
      ModuleCallResult call(new DoMirelTranslateMemThread(c.input, true));
      EXPECT_EQ(c.failure, 0);
      EXPECT_EQ(call.text, c.text);
      EXPECT_EQ(call.sourceSpans, c.source);
      EXPECT_EQ(Fake::inputBytes, 2 * c.input.size() + 2);
      EXPECT_EQ(Fake::inputText, c.input);
    } catch (const HResultException& e) {
      EXPECT_EQ(e.hr(), c.failure);
    }
  }
}

class ModuleBindingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Starts from a freshly loaded library, whatever an earlier test left.
    TranslationModule().Unload();
    TranslationModule().Load(kLibrary);
  }
  void TearDown() override {
    // The context is closed only when the library supplied that entry point. Reloading afterwards
    // brings the library back after a test that loaded a missing file.
    if (TranslationModule().closeContext) TranslationModule().CloseContext();
    TranslationModule().Unload();
    TranslationModule().Load(kLibrary);
  }
  static ModuleCallResult* Call(const std::u16string& text, bool runs) {
    // The caller owns the returned result.
    return new ModuleCallResult(new DoMirelTranslateMemThread(text, runs));
  }
};

TEST_F(ModuleBindingTest, LoadsTheModuleAndTranslates) {
  ASSERT_NE(TranslationModule().Handle(), nullptr);
  TranslationModule().InitContext(false, true, {kGeneral});
  std::unique_ptr<ModuleCallResult> call(Call(u"Das Haus.", true));
  // The real module translates the nine-unit input to the expected text, which is built through
  // Utf16.
  EXPECT_EQ(call->text, Utf16("Дом."));
  ASSERT_FALSE(call->sourceSpans.empty());
  ASSERT_FALSE(call->translationSpans.empty());
  for (const CorrespondenceSpan& span : call->sourceSpans) {
    EXPECT_GE(span.start, 0);
    // Source spans index into the input, so none may end past its nine units.
    EXPECT_LE(span.start + span.length, 9);
  }
  // An empty text still goes to the module.
  std::unique_ptr<ModuleCallResult> empty(Call(u"", false));
  EXPECT_EQ(empty->text, u"");
}

TEST_F(ModuleBindingTest, ModuleFailureBecomesHResult) {
  // No context: the module refuses with a nonzero result of its own.
  try {
    std::unique_ptr<ModuleCallResult> call(Call(u"Haus.", false));
    ADD_FAILURE() << "no failure";
  } catch (const HResultException& e) {
    // Neither 0 nor -1: the code is the module's own, not the -1 used for a missing entry point or
    // an exception.
    EXPECT_NE(e.hr(), 0);
    EXPECT_NE(e.hr(), -1);
  }
  try {
    // A dictionary path that does not exist makes InitContext throw.
    TranslationModule().InitContext(false, false, {std::string(TAVMOR_BIN_DIR) + "/DIC/missing_"});
    ADD_FAILURE() << "no failure";
  } catch (const HResultException& e) {
    EXPECT_NE(e.hr(), 0);
  }
}

TEST_F(ModuleBindingTest, MissingModuleIsReportedWhenUsed) {
  TranslationModule().Unload();
  // Loading a file that does not exist does not throw. The module handle stays null, and the
  // failure shows on first use.
  TranslationModule().Load(std::string(TAVMOR_BIN_DIR) + "/no-such-module.so");
  EXPECT_EQ(TranslationModule().module, nullptr);
  struct Case {
    int language;
    const char* message;
  } cases[] = {{kUiEnglish, "Cannot find needed DLLs"},
               {kUiGerman, "Benötigte DLLs wurden nicht gefunden"},
               {kUiChinese, "不能发现需要 DLLs"},
               {kUiKorean, "Cannot find needed DLLs"}};
  // Each use throws a StringException whose text follows the UI language in force; Korean has no
  // text of its own here and gets the English one.
  for (const Case& c : cases) {
    UiLanguageSwitch language(c.language);
    // The unary + turns each captureless lambda into a plain function pointer, so the braced list
    // has a single element type.
    for (auto use : {+[] { TranslationModule().Handle(); },
                     +[] { TranslationModule().InitContext(false, false, {kGeneral}); },
                     +[] { TranslationModule().CloseContext(); }}) {
      try {
        use();
        ADD_FAILURE() << "no failure";
      } catch (const StringException& e) {
        EXPECT_EQ(e.Message(), c.message);
      }
    }
  }
  // In the module call the missing entry point reaches the caller as -1.
  try {
    std::unique_ptr<ModuleCallResult> call(Call(u"Haus.", false));
    ADD_FAILURE() << "no failure";
  } catch (const HResultException& e) {
    EXPECT_EQ(e.hr(), -1);
  }
}

}  // namespace
}  // namespace engine
