/*
 * Each test builds the sample rule source through ParseRuleSource, BuildImage and
 * RuleLexicon::Load, in that order, and queries the loaded lexicon. Other tests feed faulty
 * sources to the parser and compare the exact messages. The last two check parsed sources against
 * small dictionary and paradigm texts, read by ReadHeadwords, ReadHeadwordKeys and
 * ReadParadigmRows. Expected messages carry "file:line:" prefixes, so the line numbers within each
 * source string matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rulefile/rule_image.h"
#include "tools/mkrules/rule_source.h"

namespace {

using mireld::rulefile::Column;
using mireld::rulefile::RuleLexicon;

// The three lists get indices 0, 1 and 2 in order of appearance, and the table gets index 0. A "-"
// cell stands for none. sprechen appears twice, so two rows share one stored key.
constexpr const char* kSource = R"(# a comment
list mass_nouns: de-noun
Wasser, Milch
Zucker

list frequency: de-adverb/adjective
oft, häufig

list phrases: de-text
noch nicht, schon wieder

table governments: verb de-verb | preposition de-preposition | russian ru-text | case case | russian_verb ru-verb
warten | auf | - | 4 | -
sprechen | mit | с | 5 | говор
denken | an | о | 6 | -
sprechen | über | о | 6 | говор
lächeln | über | над | 5 | -
)";

// Holds each stage's result together, so a test can query the lexicon and also pass the parsed
// source to GeneratedHeader.
struct Compiled {
  mkrules::RuleSource source;
  std::vector<std::uint8_t> image;
  RuleLexicon lexicon;
};

// Each step runs only if the one before passed, and any error string is printed with the failed
// assertion.
void Compile(const std::string& text, Compiled& c) {
  std::string error;
  ASSERT_TRUE(mkrules::ParseRuleSource(text, "test.txt", c.source, error)) << error;
  ASSERT_TRUE(mkrules::BuildImage(c.source, c.image, error)) << error;
  ASSERT_TRUE(c.lexicon.Load(c.image, error)) << error;
}

// Lookup is on whole stored words: no prefix, compound or case-folded match. Words are stored in
// Latin-1, so ä is queried as the byte \xE4.
TEST(RuleLexicon, ListsHoldWholeWordsInTheModulesText) {
  Compiled c;
  Compile(kSource, c);
  ASSERT_EQ(c.lexicon.ListCount(), 3u);
  EXPECT_TRUE(c.lexicon.Contains(0, "Wasser"));
  EXPECT_TRUE(c.lexicon.Contains(0, "Zucker"));
  EXPECT_FALSE(c.lexicon.Contains(0, "Wass"));       // no prefix
  EXPECT_FALSE(c.lexicon.Contains(0, "Wasserfall"));  // no compound
  EXPECT_FALSE(c.lexicon.Contains(0, "wasser"));      // as written
  EXPECT_TRUE(c.lexicon.Contains(1, "h\xE4ufig"));    // Latin-1
  EXPECT_TRUE(c.lexicon.Contains(2, "noch nicht"));
  EXPECT_FALSE(c.lexicon.Contains(2, "noch"));
  // BuildImage sorts a list's words by their stored bytes, so Milch comes first although Wasser is
  // written first.
  const auto words = c.lexicon.Words(0);
  ASSERT_EQ(words.size(), 3u);
  EXPECT_EQ(words[0], "Milch");
  EXPECT_EQ(words[2], "Zucker");
}

// Rows sharing a key are found together. The stable sort in BuildImage keeps their source order:
// mit before über.
TEST(RuleLexicon, TableRowsByKeyKeepTheSourcesOrder) {
  Compiled c;
  Compile(kSource, c);
  ASSERT_EQ(c.lexicon.TableCount(), 1u);
  // Column indices are the positions in the table header, counting the verb column as 0.
  constexpr Column kPreposition{1}, kRussian{2}, kCase{3}, kVerb{4};
  // A verb is stored as its stem, as the analysis gives it.
  const auto rows = c.lexicon.Rows(0, "sprech");
  ASSERT_EQ(rows.size(), 2u);
  std::vector<std::string> seen;
  for (const auto row : rows) seen.emplace_back(row[kPreposition]);
  EXPECT_EQ(seen, (std::vector<std::string>{"mit", "\xFC" "ber"}));
  // Russian cells are stored in Windows-1251, one byte per letter.
  EXPECT_EQ(rows.front()[kRussian], "\xF1");             // с in Windows-1251
  EXPECT_EQ(rows.front()[kVerb], "\xE3\xEE\xE2\xEE\xF0");  // говор
  EXPECT_EQ(rows.front().CaseDigit(kCase), '5');
  const auto wait = c.lexicon.Rows(0, "wart");
  ASSERT_EQ(wait.size(), 1u);
  // A "-" cell is stored as the empty string.
  EXPECT_EQ(wait.front()[kRussian], "");
  EXPECT_EQ(c.lexicon.Rows(0, "l\xE4" "chel").size(), 1u);
  // Neither the infinitive nor a prefix of the stem matches a key.
  EXPECT_TRUE(c.lexicon.Rows(0, "warten").empty());
  EXPECT_TRUE(c.lexicon.Rows(0, "war").empty());
  // Without a key, Rows returns all five rows of the table.
  EXPECT_EQ(c.lexicon.Rows(0).size(), 5u);
}

// CamelName turns mass_nouns into kMassNouns. The number in braces is the list's, table's or
// column's index, so kRussianVerb is column 4.
TEST(RuleLexicon, GeneratedHeaderNamesListsTablesAndColumns) {
  Compiled c;
  Compile(kSource, c);
  const std::string h = mkrules::GeneratedHeader(c.source, "de_ru");
  EXPECT_NE(h.find("namespace mireld::de_ru::lexicon"), std::string::npos);
  EXPECT_NE(h.find("grammar::RuleList kMassNouns{&Rules, 0};"), std::string::npos);
  EXPECT_NE(h.find("grammar::RuleList kPhrases{&Rules, 2};"), std::string::npos);
  EXPECT_NE(h.find("grammar::RuleTable kGovernments{&Rules, 0};"), std::string::npos);
  EXPECT_NE(h.find("namespace governments {"), std::string::npos);
  EXPECT_NE(h.find("grammar::Column kRussianVerb{4};"), std::string::npos);
}

// Flipping one bit of the first byte is enough to refuse the image. Every truncation from 0 bytes
// to one byte short is refused, and each failed Load leaves ListCount at 0.
TEST(RuleLexicon, RefusesAnImageThatIsNotOne) {
  Compiled c;
  Compile(kSource, c);
  std::string error;
  RuleLexicon lexicon;
  std::vector<std::uint8_t> bad = c.image;
  bad[0] ^= 1;
  EXPECT_FALSE(lexicon.Load(bad, error));
  EXPECT_EQ(error, "not a rule lexicon image");
  // Cut anywhere, the image is refused without a read past its end.
  for (std::size_t cut = 0; cut < c.image.size(); ++cut) {
    bad.assign(c.image.begin(), c.image.begin() + static_cast<std::ptrdiff_t>(cut));
    EXPECT_FALSE(lexicon.Load(bad, error)) << cut;
    EXPECT_EQ(lexicon.ListCount(), 0u);
  }
}

// A source text paired with the exact error ParseRuleSource must give for it.
struct Refusal {
  const char* source;
  const char* error;
};

// Parsing stops at the first fault. Messages are "file:line: what", except the empty list, which
// is found only after the last line and so has no line number.
TEST(RuleSource, RefusesWhatItCannotCompile) {
  const Refusal kCases[] = {
      // headers
      {"Wasser\n", "test.txt:1: a word before any list or table header"},
      {"list mass_nouns de-noun\n", "test.txt:1: a header is \"list NAME: TYPE\" or \"table NAME: COLUMN TYPE | ...\""},
      {"list Mass: de-noun\nWasser\n", "test.txt:1: \"Mass\" is not a name (a-z, 0-9 and _, a letter first)"},
      {"list a: de-noun\nWasser\nlist a: de-noun\nMilch\n", "test.txt:3: a second list or table named a"},
      {"list a: de-thing\nx\n", "test.txt:1: unknown word class \"thing\" (noun, verb, adjective, adverb, preposition, conjunction, or text)"},
      {"list a: fr-noun\nx\n", "test.txt:1: unknown type \"fr-noun\" (case, de-..., ru-...)"},
      {"list a: case\n4\n", "test.txt:1: a list holds words, not cases"},
      {"table t: a de-text | k de-key\nx | 01\n", "test.txt:1: a paradigm key is Russian: ru-key"},
      {"table t: verb de-verb | verb de-text\nx | y\n", "test.txt:1: a second column named verb"},
      {"table t: verb\n", "test.txt:1: a column is \"NAME TYPE\", not \"verb\""},
      {"list a: de-noun\n", "test.txt: list a is empty"},
      // words
      {"list a: de-noun\nWasser, Wasser\n", "test.txt:2: \"Wasser\" twice in list a"},
      {"list a: de-noun\nWasser,\n", "test.txt:2: an empty word in list a"},
      {"list a: de-noun\nkalte Milch\n", "test.txt:2: \"kalte Milch\" is not one word (a de-noun column holds whole words)"},
      {"list a: de-verb\nkomm\n", "test.txt:2: \"komm\" is not a German infinitive (a de-verb is written as its infinitive)"},
      {"list a: de-noun\nВода\n", "test.txt:2: \"Вода\" has a character the module's Latin-1 text cannot hold"},
      {"list a: ru-noun\nstraße\n", "test.txt:2: \"straße\" has a character the module's Windows-1251 text cannot hold"},
      // table rows
      {"table t: a de-text | c case\nx | 4 | 5\n", "test.txt:2: a row of t has 3 cells, not 2"},
      {"table t: a de-text | c case\nx | 7\n", "test.txt:2: a case is a digit from 1 to 6, not \"7\""},
      {"table t: a de-text | c case\nx | \n", "test.txt:2: an empty cell (write - for none)"},
      {"table t: a de-text | c case\n- | 4\n", "test.txt:2: a row of t without its key (the first column)"},
  };
  // A fresh RuleSource for each case, so no case sees another's blocks.
  for (const Refusal& r : kCases) {
    mkrules::RuleSource source;
    std::string error;
    EXPECT_FALSE(mkrules::ParseRuleSource(r.source, "test.txt", source, error)) << r.source;
    EXPECT_EQ(error, r.error) << r.source;
  }
}

// A headword ends at the first '/' or blank, so sprech counts and sprich does not, and '+' lines
// are skipped. Against kSource: Milch, Zucker, denk and lächel are missing, and über is no
// headword at all. Text columns and "-" cells are not looked up, and говор is found in the Russian
// text as a verb.
TEST(RuleSource, ChecksListedWordsAgainstTheHeadwordsOfTheirClass) {
  const mkrules::Headwords german = mkrules::ReadHeadwords(
      "# comment\n"
      "Wasser [n 4] = вод [n 3 _ _ _ _ A=ж1 B=п8]\n"
      "+ zu [p] Wasser = водой [d]\n"
      "wart [v] = жда [v 0 4]\n"
      "sprech/sprich/sprach [v _ _ _ _ _ B=#2#48] = говор [v 0]\n"
      "h\xC3\xA4ufig [a] = част [a]\n"
      "oft [d] = часто [d]\n"
      "auf [p] = на [p]\n"
      "mit [p] = с [p]\n"
      "an [p] = к [p]\n");
  const mkrules::Headwords russian = mkrules::ReadHeadwords("говор [v 0 _ _ _ _ A=08] = sprech [v]\n");
  EXPECT_EQ(german.at("sprech"), "v");
  EXPECT_EQ(german.count("sprich"), 0u);
  mkrules::RuleSource source;
  std::string error;
  ASSERT_TRUE(mkrules::ParseRuleSource(kSource, "de_ru.txt", source, error)) << error;
  const std::vector<std::string> faults = mkrules::CheckWords(source, german, russian);
  const std::vector<std::string> expected = {
      "de_ru.txt:3: list mass_nouns: \"Milch\" is no German noun of the dictionary",
      "de_ru.txt:4: list mass_nouns: \"Zucker\" is no German noun of the dictionary",
      "de_ru.txt:15: table governments: \"denken\" (stem \"denk\") is no German verb of the dictionary",
      "de_ru.txt:16: table governments: \"über\" is no German preposition of the dictionary",
      "de_ru.txt:17: table governments: \"lächeln\" (stem \"lächel\") is no German verb of the dictionary",
      "de_ru.txt:17: table governments: \"über\" is no German preposition of the dictionary",
  };
  EXPECT_EQ(faults, expected);
  // A word of another class is named with the class it has.
  ASSERT_TRUE(mkrules::ParseRuleSource("list a: de-noun\noft\n", "x.txt", source, error));
  EXPECT_EQ(mkrules::CheckWords(source, german, russian),
            std::vector<std::string>{"x.txt:2: list a: \"oft\" is no German noun of the dictionary (its headword is of class d)"});
}

// A generated key names other rows once the open data's words change: the
// check compares the rows the key names with those the dictionary gives the
// word, over the groups the dictionary's key has.
TEST(RuleSource, ChecksParadigmKeysAgainstTheDictionarysRows) {
  // Key 01 gathers rows from group 22 and from the second 4а group, each row prefixed with its
  // group. The features and analyse lines are skipped.
  const mkrules::ParadigmRows paradigms = mkrules::ReadParadigmRows(
      "group 22   # comment\n"
      "features 1=1s\n"
      "01 1  ый ого ому ый ым ом\n"
      "group 4а\n"
      "01 0  ть ют ет л ли ла ло ю ем ешь ете\n"
      "analyse 4а 01 й 41\n"
      "group 33\n"
      "AK 4  о а у о ом е\n"
      "AL 2  и ов ам ов ами ах\n"
      "group 4а\n"
      "A3 0  ть ют ет л ли ла ло ю ем ешь ете\n");
  EXPECT_EQ(paradigms.at("01"), (std::vector<std::string>{"22 1 ый ого ому ый ым ом", "4а 0 ть ют ет л ли ла ло ю ем ешь ете"}));
  // Only A= codes are read, paired with the first letter inside the brackets, so B=AL and the
  // A-less часто give nothing.
  const mkrules::HeadwordKeys russian = mkrules::ReadHeadwordKeys(
      "большинств [n 4 _ _ _ _ A=AK] = Mehrheit [n 3 #3]\n"
      "опаздыва [v 0 _ _ _ _ A=A3] = verspät [v _ s]\n"
      "прав [a _ _ _ _ _ A=01] = recht [a]\n"
      "прав [n 4 _ _ _ _ A=AK B=AL] = Recht [n 4]\n"
      "+ на [p] = auf [d]\n"
      "часто [d] = oft [d]\n");
  // Entries for one headword keep file order: the adjective's key, then the noun's.
  EXPECT_EQ(russian.at("прав"), (std::vector<std::pair<char, std::string>>{{'a', "01"}, {'n', "AK"}}));
  mkrules::RuleSource source;
  std::string error;
  ASSERT_TRUE(mkrules::ParseRuleSource("table t: w de-text | russian ru-noun/verb/adjective | key ru-key\n"
                                       "a | большинств | AK\n"   // the generated key the dictionary gives
                                       "b | опаздыва | 01\n"     // a hand-written key of the same verb rows
                                       "c | прав | 01\n"         // the adjective's, beside the noun's
                                       "d | большинств | AL\n"   // moved: another noun's rows
                                       "e | прав | ZZ\n"         // no key at all
                                       "f | часто | 01\n"        // a word the dictionary gives no key
                                       "table u: w de-text | key ru-key\n"
                                       "a | AK\n",
                                       "de_ru.txt", source, error))
      << error;
  // Row b passes: 01's 4а row equals A3's row, and its group-22 row shares no group with A3, so it
  // is ignored. Row d's 33 row differs from AK's. Table u has no Russian class column before its
  // key column.
  const std::vector<std::string> expected = {
      "de_ru.txt:5: table t: key \"AL\" (33 2 и ов ам ов ами ах) is not how the dictionary inflects \"большинств\": its "
      "key is AK (33 4 о а у о ом е)",
      "de_ru.txt:6: table t: key \"ZZ\" is no key of the paradigm source",
      "de_ru.txt:7: table t: key \"01\" (22 1 ый ого ому ый ым ом; 4а 0 ть ют ет л ли ла ло ю ем ешь ете) is not how the "
      "dictionary inflects \"часто\": it gives the word no key",
      "de_ru.txt:9: table u: key \"AK\" follows no Russian word of a class",
  };
  EXPECT_EQ(mkrules::CheckKeys(source, russian, paradigms), expected);
}

}  // namespace
