#include "engine/common/character_substitutes.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(CharacterSubstitutes, EachCharacterGetsOneStandInTheTextLacks) {
  struct Step {
    char16_t c;
    std::u16string text;
    char16_t expected;
  };
  const Step steps[] = {
      {u'<', u"a < b", u'^'},
      {u'<', u"a ^ b", u'^'},         // recorded: the same again
      {u'>', u"cost $5 > #3", u'@'},  // "$" and "#" occur, so they are used up
      {u'|', u"x", u'&'},
      {u'~', u"x", u'~'},             // no candidate left
  };
  CharacterSubstitutes substitutes;
  for (const Step& s : steps) EXPECT_EQ(substitutes.Substitute(s.c, s.text), s.expected);

  std::u16string text = u"^b@c&d~";
  substitutes.Restore(text);
  EXPECT_EQ(text, u"<b>c|d~");

  CharacterSubstitutes fresh;  // candidates are per object
  EXPECT_EQ(fresh.Substitute(u'<', u""), u'^');
}

}  // namespace
}  // namespace engine
