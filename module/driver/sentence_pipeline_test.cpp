#include "module/driver/sentence_pipeline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module/driver/context.h"
#include "module/driver/testing/driver_test_support.h"
#include "module/driver/format_core.h"
#include "module/driver/text_driver.h"
#include "module/model/token_items.h"
#include "module/driver/word_lookup.h"
#include "testkit/context_fixture.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using testkit::Direction;

// Logs every call in a readable form: W(text,flags) or I() with the kinds of
// the items passed, and frees the items as a real writer would.
class LogWriter : public TTextWriter {
 public:
  LogWriter() : TTextWriter(nullptr) { KindSet.set(kItemQuote).set(kItemSourceRun); }
  void WriteWord(std::string_view word, TTokenItem* items, std::uint16_t flags) override {
    log.push_back("W(" + std::string(word) + "," + std::to_string(flags) + Kinds(items) + ")");
  }
  void WriteItems(TTokenItem* items) override { log.push_back("I(" + Kinds(items).substr(1) + ")"); }
  // Two tags of a word's element (kind 6) stand for its start and its end.
  bool EnclosesWord(const TTokenItem* items) const override {
    int tags = 0;
    for (const TTokenItem* i = items; i != nullptr; i = i->Next) tags += i->Kind == 6 ? 1 : 0;
    return tags >= 2;
  }
  // Here kind 6 opens an element of a word's pieces and kind 7 closes it.
  int ElementDepthChange(const TTokenItem* items) const override {
    int change = 0;
    for (const TTokenItem* i = items; i != nullptr; i = i->Next) change += i->Kind == 6 ? 1 : i->Kind == 7 ? -1 : 0;
    return change;
  }

  std::string Kinds(TTokenItem* items) {
    std::string s = ",";
    for (TTokenItem* i = items; i != nullptr; i = i->Next) s += std::to_string(i->Kind);
    FreeItemList(items);
    return s == "," ? "" : s;
  }
  std::string Log() const {
    std::string s;
    for (const auto& l : log) s += (s.empty() ? "" : " ") + l;
    return s;
  }
  std::vector<std::string> log;
};

// Items by kind digits: "41" is a quote followed by a paragraph break.
TTokenItem* Items(std::string_view kinds) {
  TTokenItem* list = nullptr;
  for (char k : kinds) AppendItem(list, NewReaderItem(static_cast<std::uint8_t>(k - '0')));
  return list;
}

struct Case {
  const char* what;
  Direction direction;
  const char* sentence;
  bool alternatives;
  // items per word and text word: {word, text word, kinds}
  std::vector<std::tuple<int, int, std::string>> items;
  std::string lead;
  const char* expected;  // log in UTF-8; target text converted for the direction
};

class SentencePipelineTest : protected testing_driver::FreshContext, public testkit::ContextTest {
 protected:
  SentencePipelineTest() : ContextTest(context) {}
  void TearDown() override {
    delete context.Format.CurWriter;
    SetCurWriter(context, nullptr);
    context.Format.ShowAlternatives = false;
    testkit::ContextTest::TearDown();
  }

  std::string Run(const Case& c) {
    Build(c.sentence, c.direction);
    for (const auto& [w, k, kinds] : c.items) {
      AppendItem(sn.WordTable[static_cast<std::size_t>(w)].ItemLists[static_cast<std::size_t>(k - 1)], Items(kinds));
    }
    context.Driver->SentenceLeadItems = c.lead.empty() ? nullptr : Items(c.lead);
    auto* writer = new LogWriter();
    delete context.Format.CurWriter;
    SetCurWriter(context, writer);
    context.Format.ShowAlternatives = c.alternatives;
    context.Passes = &PassesOf(*sn.Source);
    RunSentencePipeline(context);
    EXPECT_EQ(sn.WordCount, 0) << c.what;
    return writer->Log();
  }

  // The log mixes Cyrillic and Latin letters only, so Windows-1251 holds it.
  static std::string Expected(const Case& c) { return testkit::Russian(c.expected); }
};

TEST_F(SentencePipelineTest, OutputOfWordsReadingsAndItems) {
  const Case cases[] = {
      // ---- capital of the first written word (Cyrillic bytes that are German
      // letters in Latin-1 get bit 5, which only the RTF writer reads)
      {"first written word capitalised", Direction::GermanToRussian,
       "t t *\n"
       "n n дом\n",
       false, {}, "", "W(Дом,36)"},
      {"leading apostrophe moves the capital", Direction::GermanToRussian, "n n 'дом\n", false, {}, "", "W('Дом,4)"},
      {"German target", Direction::RussianToGerman, "n n haus\nv v steht\n", false, {}, "", "W(Haus,36) W(steht,36)"},
      // ---- readings
      {"only the first reading without alternatives", Direction::GermanToRussian,
       "rc=2 n n скамейка || n n банк\n", false, {}, "", "W(Скамейка,4)"},
      {"alternatives as a group", Direction::GermanToRussian, "rc=2 n n скамейка || n n банк\n", true, {}, "",
       "W(Скамейка,20) W(Скамейка,6) W(Банк,12)"},
      {"equal alternatives merged", Direction::GermanToRussian, "rc=2 n n банк || v v банк\n", true, {}, "",
       "W(Банк,4)"},
      {"several entries, the last with the group's close", Direction::GermanToRussian,
       "rc=2 span=2 n n большой ; n n дом || span=2 n n здание ; n n *\n", true, {}, "",
       "W(Большой,20) W(дом,32) W(Большой,6) W(дом,32) W(Здание,12)"},
      // ---- untranslated words
      {"source text found nowhere", Direction::GermanToRussian, "cap=1 span=0 src=Xaver d d Xaver\n", false, {}, "",
       "W(Xaver,37)"},
      // A "*" found nowhere is the text's own mark (a wildcard); one that
      // stands for a word the rules took in writes nothing.
      {"a star found nowhere stands as read", Direction::GermanToRussian, "n n дом\nspan=0 src=* d d *\n", false, {},
       "", "W(Дом,36) W(*,4)"},
      {"a star of a word taken in writes nothing", Direction::GermanToRussian, "n n дом\nsrc=* p p *\n", false, {},
       "", "W(Дом,36)"},
      {"transliteration offered as alternative", Direction::GermanToRussian, "cap=1 span=0 src=Xaver d d Xaver\n",
       true, {}, "", "W(Xaver,53) W(Xaver,39) W(Ксафер,12)"},
      {"Russian source transliterated", Direction::RussianToGerman, "cap=1 span=0 src=Шарик d d \\xD8\\xE0\\xF0\\xE8\\xEA\n", true, {},
       "", "W(Шарик,21) W(Шарик,7) W(Sharik,44)"},
      // ---- items
      {"lead items first", Direction::GermanToRussian, "n n дом\n", false, {{1, 1, "1"}}, "3",
       "I(3) W(Дом,36,1)"},
      {"a two-word phrase's items after its one word", Direction::GermanToRussian, "span=2 n n домой\n", false,
       {{1, 1, "5"}, {1, 2, "1"}}, "", "W(Домой,36,5) I(1)"},
      {"items after the word follow it", Direction::GermanToRussian, "n n дом\nn n стоит\n", false,
       {{1, 8, "1"}}, "", "W(Дом,36) I(1) W(стоит,4)"},
      {"a word of empty forms writes its items", Direction::GermanToRussian, "t t *\nn n дом\n", false,
       {{1, 1, "41"}}, "", "I(41) W(Дом,36)"},
      {"phrase word items go with the last entry", Direction::GermanToRussian,
       "span=1 n n большой ; n n дом\n", false, {{1, 1, "5"}}, "", "W(Большой,4) W(дом,32,5)"},
      // ---- a word of no form that its element holds alone stands as read;
      // not the first written word then, the next keeps its small letter
      {"a word alone in its element keeps its source text", Direction::GermanToRussian,
       "src=man p p *\nn n дом\n", false, {{1, 1, "66"}}, "", "W(man,37,66) W(дом,36)"},
      {"one tag of an element: the word still goes", Direction::GermanToRussian, "src=man p p *\nn n дом\n", false,
       {{1, 1, "6"}}, "", "I(6) W(Дом,36)"},
      {"alternatives keep word items, the rest waits for the group's end", Direction::GermanToRussian,
       "rc=2 n n скамейка || n n банк\n", true, {{1, 1, "51"}}, "",
       "W(Скамейка,20,5) W(Скамейка,6) W(Банк,12,1)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Run(c), Expected(c)) << c.what;
  }
}

// An element around a word the lookup split into pieces opens on its first
// piece and closes on its last. Where the rules moved the pieces so that it
// would close before it opens or take in other words (bad-version: the verb
// bad went to the end), they go back to the order read; moves inside it stay.
TEST_F(SentencePipelineTest, AnElementAroundAWordsPiecesStaysWhole) {
  const struct {
    const char* what;
    const char* sentence;
    std::vector<int> readAt;                         // per slot
    std::vector<std::pair<int, std::string>> items;  // slot, kinds (6 opens, 7 closes)
    const char* expected;
  } cases[] = {
      {"first piece moved after the second", "n n -версия\nv v купила\nz z :\n", {2, 1, 3}, {{1, "7"}, {2, "6"}},
       "W(Купила,4,6) W(-версия,4,7) W(:,4)"},
      {"last piece moved to the front: the word stands where its leftmost piece stood", "n n -версия\nz z а\nv v купила\n", {3, 1, 2}, {{1, "7"}, {3, "6"}},
       "W(Купила,4,6) W(-версия,4,7) W(а,4)"},
      {"three pieces, the first moved to the end", "n n -b\nn n -c\nz z x\nn n a\n", {2, 3, 5, 1},
       {{2, "7"}, {4, "6"}}, "W(a,36,6) W(-b,4) W(-c,4,7) W(x,36)"},
      {"a word moved in between goes after them", "n n a\nz z x\nn n -b\n", {1, 3, 2}, {{1, "6"}, {3, "7"}},
       "W(a,36,6) W(-b,4,7) W(x,36)"},
      {"moved inside the element: kept", "n n a\nn n c\nn n b\nn n -d\n", {1, 3, 2, 4}, {{1, "6"}, {4, "7"}},
       "W(a,36,6) W(c,36) W(b,36) W(-d,4,7)"},
      {"an element of one word goes with it", "n n b\nn n a\n", {2, 1}, {{1, "67"}}, "W(b,36,67) W(a,36)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Build(c.sentence, Direction::GermanToRussian);
    for (std::size_t k = 0; k < c.readAt.size(); ++k) sn.WordTable[k + 1].ReadAt = static_cast<std::uint8_t>(c.readAt[k]);
    for (const auto& [w, kinds] : c.items) AppendItem(sn.WordTable[static_cast<std::size_t>(w)].ItemLists[0], Items(kinds));
    auto* writer = new LogWriter();
    writer->KindSet.set(6).set(7);
    delete context.Format.CurWriter;
    SetCurWriter(context, writer);
    OutputSentence(context);
    EXPECT_EQ(writer->Log(), testkit::Russian(c.expected));
  }
}

TEST_F(SentencePipelineTest, NoOutputFreesEverythingUnwritten) {
  Build("n n дом\nn n стоит\n");
  AppendItem(sn.WordTable[1].ItemLists[0], Items("41"));
  AppendItem(sn.WordTable[2].ItemLists[7], Items("1"));
  context.Driver->SentenceLeadItems = Items("3");
  auto* writer = new LogWriter();
  SetCurWriter(context, writer);
  context.NoOutputMode = true;
  RunSentencePipeline(context);
  EXPECT_EQ(writer->Log(), "");
  EXPECT_EQ(sn.WordCount, 0);
  EXPECT_EQ(context.Driver->SentenceLeadItems, nullptr);
}

TEST_F(SentencePipelineTest, MergeKeepsTheFirstOfEqualTexts) {
  Build("rc=4 n n банк || n n скамейка || v v банк || n n скамейка\n");
  MergeEqualAlternatives(context, 1);
  EXPECT_EQ(Dump(), "n n банк || n n скамейка\n");
  EXPECT_EQ(sn.WordTable[1].ReadingCount, 2);
}

}  // namespace
}  // namespace mireld
