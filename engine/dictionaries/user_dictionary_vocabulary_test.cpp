/*
 * Checks that kAllTexts keeps the header's group order at fixed indices and holds no empty text,
 * and that named constants equal their exact, case-sensitive texts.
 */
#include "engine/dictionaries/user_dictionary_vocabulary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

namespace engine {
namespace {

namespace schema = UserDictionarySchema;

// Ten command texts come first, so the parts of speech start at 10; sixteen of them put the
// genders at 26, six genders put the entry fields at 32, and forty-eight fields put the browsing
// names at 80.
TEST(UserDictionaryVocabulary, GroupsKeepTheirOrderAndEveryTextIsPresent) {
  EXPECT_EQ(schema::kAllTexts.front(), u"Command");
  EXPECT_EQ(schema::kAllTexts[10], u"Noun");              // first part of speech
  EXPECT_EQ(schema::kAllTexts[26], u"Masculine");         // first gender
  EXPECT_EQ(schema::kAllTexts[32], u"Source");            // first entry field
  EXPECT_EQ(schema::kAllTexts[80], u"DictionaryMetaData");
  EXPECT_EQ(schema::kAllTexts[345], u"\u304C");           // first particle set
  EXPECT_EQ(schema::kAllTexts.back(), u"no inflection");
  // Catches a kAllTexts definition with fewer than kVocabularySize texts, because std::array fills
  // the missing trailing elements with empty views.
  EXPECT_TRUE(std::none_of(schema::kAllTexts.begin(), schema::kAllTexts.end(),
                           [](std::u16string_view text) { return text.empty(); }));
}

TEST(UserDictionaryVocabulary, NamedConstantsAreExactTexts) {
  struct Case {
    std::u16string_view constant;
    std::u16string_view text;
  };
  const Case cases[] = {
      {schema::kSource_Inflections, u"Source_Inflections"},
      {schema::kTranslation_Inflections, u"Translation_Inflections"},
      {schema::kAnyPartOfSpeech, u"*"},
      {schema::kGenderSpecial, u"Special"},
      {schema::kSemanticName, u"Name"},
      {schema::kImperfectInfinitivePresent, u"imperfect infinitive/present"},
      {schema::kAttributeType_Possesive, u"AttributeType_Possesive"},
      {schema::kRequiresDativeAnimateAccusativeInanimate, u"RequiresDativeAnimateAccusativeInanimate"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.constant, c.text);
    // Each case's text must also occur somewhere in kAllTexts, not only in its named constant.
    EXPECT_NE(std::find(schema::kAllTexts.begin(), schema::kAllTexts.end(), c.text), schema::kAllTexts.end());
  }
  // Comparisons are exact: another letter case or a blank matches nothing.
  EXPECT_NE(schema::kNoun, u"noun");
  EXPECT_NE(schema::kNoun, u"Noun ");
}

}  // namespace
}  // namespace engine
