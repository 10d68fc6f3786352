/*
 * Checks that opening a context replaces its look-up-only passes with the pass set and source
 * language of the chosen direction, and that an open against a missing path fails, leaves the
 * context closed and keeps no dictionaries.
 */
#include "module/driver/context.h"

#include <gtest/gtest.h>

#include <string>

#include "module/model/source_language.h"

namespace mireld {
namespace {

const std::string kDictionaries = std::string(TAVMOR_BIN_DIR) + "/DIC/gen_" + std::string(2, '\0');

// A context takes the pass set of the direction it opens with; until then it
// only looks words up.
TEST(TranslationContextTest, OpeningChoosesThePassSetOfTheDirection) {
  StartModule(nullptr);
  const struct {
    std::uint8_t direction;
    const PassSet* passes;
    const SourceLanguage* source;
  } cases[] = {
      {0, &kGermanToRussianPasses, &kGermanToRussian},
      {1, &kRussianToGermanPasses, &kRussianToGerman},
      {7, &kRussianToGermanPasses, &kRussianToGerman},  // any nonzero direction
  };
  for (const auto& c : cases) {
    Context cx;
    // A fresh context starts on the look-up-only set, so the check after the open shows the open
    // replaced it.
    EXPECT_EQ(cx.Passes, &kLookUpOnlyPasses);
    ASSERT_EQ(OpenContext(cx, c.direction, kDictionaries.data(), 0, 0, 0, 0, nullptr, 1), 0) << int(c.direction);
    EXPECT_EQ(cx.Passes, c.passes) << int(c.direction);
    EXPECT_EQ(cx.sentence.Source, c.source) << int(c.direction);
    EXPECT_EQ(cx.ContextOpen, 1);
  }
}

TEST(TranslationContextTest, AFailedOpenLeavesTheContextClosed) {
  StartModule(nullptr);
  Context cx;
  const std::string missing = std::string("/nonexistent/gen_") + std::string(2, '\0');
  EXPECT_NE(OpenContext(cx, 0, missing.data(), 0, 0, 0, 0, nullptr, 1), 0);
  EXPECT_EQ(cx.ContextOpen, 0);
  // An empty dictionary set shows that the failure kept none.
  EXPECT_EQ(cx.dictionaries.DictSet.Count, 0);
}

}  // namespace
}  // namespace mireld
