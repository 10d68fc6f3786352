#include "tools/tavmor-engine/option_list_check.h"

#include <gtest/gtest.h>

namespace engine::host {
namespace {

TEST(OptionListCheckTest, RefusesWhatTheEngineWouldDropSilently) {
  struct Case {
    std::string text;
    bool usable;
  };
  const Case cases[] = {
      // Usable.
      {"", true},
      {"  \n", true},
      {"<t:Option Name=\"SourceLanguage\">de</t:Option>", true},
      {"<options>\n<t:Option Name=\"A\"></t:Option>\n<t:Option Name=\"B\">x\">y</t:Option>\n</options>", true},
      {"<t:Option Name=\"UILanguage\">\xD1\x80\xD1\x83</t:Option>", true},
      // Not UTF-8, or a NUL in it.
      {"<t:Option Name=\"A\">\xE4</t:Option>", false},
      {std::string("<t:Option Name=\"A\">\0</t:Option>", 29), false},
      // A broken item: everything from it on would be ignored.
      {"<t:Option Name=\"A\">1</t:Option><t:Option Name=\"B\">2", false},
      {"<t:Option Name=\"\">1</t:Option>", false},
      {"<t:Option Name=\"A", false},
      // Text, but not a single item.
      {"SourceLanguage=de", false},
      {"<t:Option Name='A'>1</t:Option>", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(!OptionListProblem(c.text).has_value(), c.usable) << c.text;
  }
  EXPECT_TRUE(IsUtf8("\xF0\x9F\x98\x80"));
  EXPECT_FALSE(IsUtf8("\xC0\x80"));          // overlong
  EXPECT_FALSE(IsUtf8("\xED\xA0\x80"));      // a surrogate
  EXPECT_FALSE(IsUtf8("\xF4\x90\x80\x80"));  // beyond U+10FFFF
}

}  // namespace
}  // namespace engine::host
