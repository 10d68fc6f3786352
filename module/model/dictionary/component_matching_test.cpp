#include "module/model/dictionary/component_matching.h"

#include <gtest/gtest.h>

#include <string>

#include "dictfile/internal_error.h"

namespace mireld {
namespace {

// An entry whose components carry the given part-of-speech letters.
TDictEntry EntryOfLetters(const std::string& letters) {
  TDictEntry e;
  e.ComponentCount = static_cast<std::uint8_t>(letters.size());
  for (std::size_t i = 0; i < letters.size(); ++i) e.Components[i].PosLetter = static_cast<std::uint8_t>(letters[i]);
  return e;
}

TEST(ComponentMatchingTest, FindTargetAndSourceComponents) {
  struct Case {
    const char* source;
    const char* target;
    int k;
    int target_of_source;  // FindTargetComponent(k)
    int source_of_target;  // FindSourceComponent(k)
  } cases[] = {
      {"pn", "np", 1, 2, 2},
      {"an", "na", 2, 1, 1},
      {"r", "av", 1, 2, 0},   // r is rendered by v; target a has no source
      {"rv", "v", 1, 1, 1},   // target v: first source r or w (or v)
      {"wv", "v", 1, 0, 1},   // only r has a second letter on the way to the target
      {"nn", "nn", 2, 1, 1},  // the first match in component order wins
      {"n", "p", 1, 0, 0},
      {"nv", "v", 2, 1, 0},   // target has no component 2
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.source) + " / " + c.target + " k=" + std::to_string(c.k));
    TDictEntry s = EntryOfLetters(c.source), t = EntryOfLetters(c.target);
    EXPECT_EQ(FindTargetComponent(s, t, c.k), c.target_of_source);
    EXPECT_EQ(FindSourceComponent(s, t, c.k), c.source_of_target);
  }
  TDictEntry e = EntryOfLetters("n");
  EXPECT_THROW(FindTargetComponent(e, e, 0), InternalError);
  EXPECT_THROW(FindSourceComponent(e, e, 9), InternalError);
}

TEST(ComponentMatchingTest, ClassNumberFromEntryCodes) {
  TDictEntry e = EntryOfLetters("nv");
  e.Components[1].ClassByte = 'i';   // not the byte that decides
  e.Components[1].CodeByte5 = 'h';
  EXPECT_EQ(ClassNumberOfLetter(e, 2, 'v'), "46");
  EXPECT_EQ(ClassNumberOfLetter(e, 1, 'v').str(), "4\xE0");
  EXPECT_EQ(ClassNumberOfLetter(e, 1, 'n'), "33");
  EXPECT_THROW(ClassNumberOfLetter(e, 9, 'v'), InternalError);
}

}  // namespace
}  // namespace mireld
