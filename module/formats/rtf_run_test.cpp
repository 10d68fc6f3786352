// RTF documents through the real text driver and sentence output, with a
// dictionary of fixed readings.
#include <gtest/gtest.h>

#include "testkit/rtf_text.h"

#include <memory>
#include <string>

#include "module/driver/context.h"
#include "module/driver/testing/driver_test_support.h"
#include "module/formats/fixture_fonts_support.h"
#include "module/driver/format_core.h"
#include "module/formats/rtf_driver.h"
#include "module/driver/sentence_pipeline.h"
#include "module/driver/text_driver.h"
#include "module/model/streams.h"
#include "module/model/word_table.h"
#include "platform/fonts/font_catalogue.h"
#include "platform/strings/literals.h"
#include "testkit/rtf_text.h"

namespace mireld {
namespace {

using testing_driver::SetFakeDictionary;

class RtfRunTest : public format_test::FixtureFontsDriverTest {
 protected:

  std::string Translate(const std::string& input, std::uint16_t options = 0) {
    TScratchMemStream in(0);
    in.Write(input.data(), static_cast<std::uint32_t>(input.size()));
    in.Seek(0);
    TScratchMemStream out(0);
    sn.Source = &SourceLanguageOf(false);
    context.NoOutputMode = false;
    context.Format.ShowAlternatives = false;
    EXPECT_EQ(RtfDriver(context, &in, &out, options), 0);
    UseDirectionPasses();
    context.Driver->TranslateInputText();
    context.Format.CurWriter->Flush();
    context.Format.Reader->Finish(false, &out);
    DisposeCurWriter(context, false);
    std::string text(reinterpret_cast<char*>(out.Memory), static_cast<std::size_t>(out.GetSize()));
    in.Done();
    out.Done();
    return text;
  }

};

TEST_F(RtfRunTest, FormattingAroundTranslatedWords) {
  static constexpr auto kDom = platform::cp1251("дом");
  static constexpr auto kKrasnyj = platform::cp1251("красный");
  SetFakeDictionary({{"Haus", std::string(kDom), "n"}, {"rot", std::string(kKrasnyj), "a"}});
  const std::string input =
      "{\\rtf1\\ansi\\deflang1031{\\fonttbl{\\f0\\fswiss Arial;}}\\pard "
      "Das {\\b Haus} ist rot.\\par Haus{\\footnote rot.} rot.\\par}";
  const std::string got = Translate(input);
  SCOPED_TRACE(got);
  EXPECT_EQ(got.rfind("{\\rtf1\\ansi\\ansicpg1251\\uc1 \\deflang1049 \\deflangfe1049 {\\fonttbl", 0), 0u);
  // Translated words in Windows-1251 escapes, untranslated ones marked in their
  // own language, braces and control words where they stood.
  EXPECT_NE(got.find("{\\b  \\u1076 \\'e4\\u1086 \\'ee\\u1084 \\'ec}"), std::string::npos);
  EXPECT_NE(got.find("{\\lang1031\\langnp1031 Das}"), std::string::npos);
  EXPECT_NE(got.find("{\\footnote \\u1050 \\'ca\\u1088 \\'f0"), std::string::npos);
  // A reader with Unicode and one going by the code page see the same text
  // (the footnote shown where it stands).
  for (bool unicode : {true, false}) {
    EXPECT_EQ(::testkit::RtfReadersText(got, unicode), "Das дом ist красный.\nДомКрасный. красный.\n") << unicode;
  }
  EXPECT_EQ(got.back(), '}');
  int balance = 0;
  for (std::size_t i = 0; i < got.size(); ++i) {
    if (got[i] == '\\') {
      ++i;
    } else {
      balance += got[i] == '{' ? 1 : got[i] == '}' ? -1 : 0;
    }
  }
  EXPECT_EQ(balance, 0);
}

}  // namespace
}  // namespace mireld
