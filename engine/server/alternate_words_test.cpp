/*
 * Checks how alternate words are gathered and answered: CollectAlternatives on marked-up
 * translations, the escaping of candidate elements, the reading and writing of a request's markup,
 * and AlternateWords run in a session over a freshly loaded module. The session cases reset the
 * context before each call, so contextOpen afterwards shows whether AlternateWords asked the
 * module again.
 */
#include "engine/server/alternate_words.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/server/engine_session.h"
#include "engine/server/module_binding.h"
#include "engine/server/request_options.h"

namespace engine {
namespace {

using List = std::vector<std::u16string>;

TEST(AlternateWords, GroupAtTheSelectedWord) {
  // "\3" + length + alternatives + "\4" follow the chosen words.
  struct Case {
    const char* name;
    std::u16string output;
    // Offset of the selected word in the plain translation, the text without the group markup.
    std::int32_t start;
    // before is the list handed in; after is what it must hold once the group's words have been
    // added.
    List before, after;
  } cases[] = {
      {"alternatives of the group", u"Der dom\3\3hata|izba\4 stoit", 4, {u"dom"}, {u"dom", u"hata", u"izba"}},
      {"current word listed once, first", u"dom\3\3izba|dom\4.", 0, {u"dom"}, {u"dom", u"izba"}},
      {"second group only", u"aa\3\2bb\4 cc\3\2dd|ee\4", 3, {u"cc"}, {u"cc", u"dd", u"ee"}},
      {"first group only", u"aa\3\2bb\4 cc\3\2dd\4", 0, {}, {u"aa", u"bb"}},
      {"no group there", u"aa\3\2bb\4 cc", 1, {u"a"}, {u"a"}},
      {"no groups at all", u"plain text", 0, {u"plain"}, {u"plain"}},
      {"empty alternatives add nothing new", u"x\3\1\4", 0, {}, {u"x", u""}},
      {"cut after the marker", u"ab\3", 0, {u"ab"}, {u"ab"}},
      {"length longer than the text before", u"ab\3\x9|c\4", -7, {}, {u"ab", u"", u"c"}},
      {"group left open", u"ab\3\2c|d", 0, {}, {u"ab", u"c"}},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The list is changed in place, so each case works on its own before list.
    CollectAlternatives(c.output, c.start, c.before);
    EXPECT_EQ(c.before, c.after);
  }
}

TEST(AlternateWords, CandidatesAreEscaped) {
  // No candidates give the empty string, not an empty element.
  EXPECT_EQ(FormatCandidates({}), u"");
  // Each candidate becomes one A element on its own line, with < and & turned into entity
  // references.
  EXPECT_EQ(FormatCandidates({u"a<b", u"&"}), u"<A>a&lt;b</A>\n<A>&amp;</A>\n");
}

TEST(AlternateWords, RequestReadAndWritten) {
  const std::u16string markup =
      u"<AlternativesInfo><t:sourceText>Haus &amp; Hof</t:sourceText>\n<Translation>&lt;dom&gt;</Translation>\n"
      u"<Correspondance><Shared><E></E>\n</Shared>\n<Source><W>0 4 0 0</W>\n</Source>\n"
      u"<Trans><W>0 5 0 0</W>\n</Trans>\n</Correspondance>\n<index>-3</index>\n"
      u"<IntermediateTranslation>&lt;i</IntermediateTranslation>\n</AlternativesInfo>\n";
  AlternateWordsRequest request;
  request.Read(markup);
  // Read decodes entity references in sourceText and translation, while intermediateTranslation
  // keeps them as written.
  EXPECT_EQ(request.sourceText, u"Haus & Hof");
  EXPECT_EQ(request.translation, u"<dom>");
  EXPECT_EQ(request.index, -3);
  EXPECT_EQ(request.intermediateTranslation, u"&lt;i");
  // The Correspondance element inside the request fills the table: its one Trans W gives one
  // translation word of length 5.
  ASSERT_EQ(request.correspondence.translationWords.size(), 1u);
  EXPECT_EQ(request.correspondence.translationWords[0].length, 5);
  // Written back without escaping, as the dormant writer always did.
  request.sourceText = u"Haus &amp; Hof";
  request.translation = u"&lt;dom&gt;";
  EXPECT_EQ(request.Write(), markup);

  AlternateWordsRequest empty;
  empty.index = 7;
  // Reading empty markup resets every field, so the 7 set before falls back to 0.
  empty.Read(u"");
  EXPECT_EQ(empty.index, 0);
  EXPECT_TRUE(empty.correspondence.shared.empty());
}

class AlternateWordsSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Unloading before loading gives each test a freshly loaded module.
    TranslationModule().Unload();
    TranslationModule().Load();
    TranslationOptions options;
    options.SetOptions(u"<t:Option Name=\"CorrespondingWord\">1</t:Option>\n");
    session = std::make_unique<EngineSession>(options);
  }
  static AlternateWordsRequest Request(std::u16string translation, CorrespondenceTable table, std::int32_t index) {
    AlternateWordsRequest request;
    request.sourceText = u"Das Haus.";
    request.translation = std::move(translation);
    request.correspondence = std::move(table);
    request.index = index;
    return request;
  }
  std::unique_ptr<EngineSession> session;
};

TEST_F(AlternateWordsSessionTest, SelectedWordFirst) {
  // Two shared items, one source word with index 0, and translation words at 0 with length 3
  // (index 0) and at 4 with length 8 (index 1), the second running past the seven characters of
  // the translation.
  const CorrespondenceTable table{{{}, {}}, {{0, 3, 0, 0}}, {{0, 3, 0, 0}, {4, 8, 1, 0}}};
  struct Case {
    const char* name;
    std::int32_t index;
    std::u16string answer;
    // Whether AlternateWords reopened the session's context, read from contextOpen after the call.
    bool moduleCalled;
  } cases[] = {
      {"index without a translation word", 5, u"", false},
      {"no source word: current word alone", 1, u"<A>&lt;b&gt;</A>\n", false},
      {"both found: module asked again", 0, u"<A>\u0414\u043E\u043C</A>\n", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Opening and closing leaves contextOpen false, so true afterwards can only come from
    // AlternateWords.
    session->OpenContext(false);
    session->CloseContext();
    // For index 1, the translation word at 4 is cut at the end to "<b>" and escaped. No source
    // word has index 1, so the module is not asked.
    const std::u16string answer =
        AlternateWords(*session, Request(u"\u0414\u043E\u043C <b>", table, c.index));
    // Only the prefix is compared: any alternatives the module returns follow the current word.
    EXPECT_EQ(answer.substr(0, c.answer.size()), c.answer);
    EXPECT_EQ(session->contextOpen, c.moduleCalled);
  }
}

TEST_F(AlternateWordsSessionTest, SelectedWordOutsideTheTranslationFails) {
  for (std::int32_t start : {-1, 4}) {
    // The translation "abc" has three characters, so a start of -1 or 4 lies outside it.
    const CorrespondenceTable table{{{}}, {{0, 3, 0, 0}}, {{start, 1, 0, 0}}};
    EXPECT_THROW(AlternateWords(*session, Request(u"abc", table, 0)), std::out_of_range) << start;
  }
  // A length past the end is cut at the end.
  const CorrespondenceTable table{{{}}, {}, {{1, 50, 0, 0}}};
  // With no source words the answer is the current word alone: characters 1 to 3, "bc".
  EXPECT_EQ(AlternateWords(*session, Request(u"abc", table, 0)), u"<A>bc</A>\n");
}

}  // namespace
}  // namespace engine
