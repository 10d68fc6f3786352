// Headwords of several words as phrase items of their first word's group.
#include "tools/opendict/phrases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "tools/opendict/json.h"
#include "tools/opendict/text.h"

namespace opendict {
namespace {

struct VerbLexicon : RussianLexicon {
  std::map<std::string, std::pair<std::string, RuParadigm>> words;  // lemma -> stem, paradigm
  // A verb of the endings of читать, in either aspect.
  void AddVerb(const std::string& lemma, bool perfective) {
    const std::string a = perfective ? "perf" : "impf";
    const std::string tense = perfective ? "futr" : "pres";
    RuParadigm p;
    const std::vector<std::pair<std::string, std::string>> forms = {
        {"ть", "INFN," + a + ",tran"},
        {"ют", "VERB," + a + ",tran plur,3per," + tense + ",indc"},
        {"ет", "VERB," + a + ",tran sing,3per," + tense + ",indc"},
        {"л", "VERB," + a + ",tran masc,sing,past,indc"},
        {"ли", "VERB," + a + ",tran plur,past,indc"},
        {"ла", "VERB," + a + ",tran femn,sing,past,indc"},
        {"ло", "VERB," + a + ",tran neut,sing,past,indc"},
        {"ю", "VERB," + a + ",tran sing,1per," + tense + ",indc"},
        {"ем", "VERB," + a + ",tran plur,1per," + tense + ",indc"},
        {"ешь", "VERB," + a + ",tran sing,2per," + tense + ",indc"},
        {"ете", "VERB," + a + ",tran plur,2per," + tense + ",indc"}};
    for (const auto& [suffix, tag] : forms) p.forms.push_back({suffix, Grammemes(tag), false});
    words[lemma] = {lemma.substr(0, lemma.size() - std::string("ть").size()), p};
  }
  // A word of one form, tagged `tag` (ADVB, PRCL, NOUN,inan,femn ...).
  void AddWord(const std::string& lemma, const std::string& tag) {
    RuParadigm p;
    p.forms.push_back({"", Grammemes(tag), false});
    words[lemma] = {lemma, p};
  }
  std::vector<RuLexeme> Lemma(std::string_view lemma) const override {
    if (auto it = words.find(std::string(lemma)); it != words.end()) return {{&it->second.second, it->second.first, 0}};
    return {};
  }
  std::map<std::string, std::vector<std::set<std::string>>> forms;  // word form -> its readings' grammemes
  std::vector<std::set<std::string>> FormGrammemes(std::string_view word) const override {
    const auto it = forms.find(std::string(word));
    return it == forms.end() ? std::vector<std::set<std::string>>{} : it->second;
  }
};

const char* const kSource =
    "# hand-written\n"
    "in [p 3] = в [p 6]\n"
    "in [p 4] = в [p 4]\n"
    "ins [p 4] = в [p 4]\n"
    "zu [p 3] = к [p 3]\n"
    "+ Fuß = {M=*} пешком [d]\n"
    "+ Hause = {M=*} дома [d]\n"
    "beiß/biss [v _ t _ _ _ B=#2#8] = куса [v 0 4]\n"
    "ess/iß/aß/gess [v _ t _ _ _ B=#1#14] = е [v 0 4]\n"
    "spiel [v] = игра [v 0]\n"
    "nehm [v #66 t] = принима [v 0 4]\n"
    "# end";

struct Case {
  const char* headword;
  std::vector<std::string> translations;
  const char* item;  // the line expected in the source, or nullptr: not carried
  const char* also;  // a further line expected, or nullptr
};

TEST(GermanPhrasesTest, ItemsOfTheFirstWordsGroup) {
  VerbLexicon russian;
  russian.AddVerb("сыграть", true);
  russian.AddVerb("играть", false);
  russian.AddVerb("ужинать", false);
  const std::vector<Case> cases = {
      // Words that stand as written; the translation's words as they stand,
      // stored as the dictionaries store them (no stress mark, е for ё).
      {"in der Regel", {"как правило", "обычно"}, "+ der Regel = как [d] правило [d] ; обычно [d]"},
      {"zu Händen", {"ли́чно", "всё равно"}, "+ Händen = лично [d] ; все [d] равно [d]"},
      // A last word that is the infinitive of a verb group takes its codes;
      // the translation opens with a verb, the imperfective first.
      {"die Geige spielen", {"сыграть на скрипке", "играть на скрипке", "скрипка"}, nullptr},
      {"zu Hause spielen", {"сыграть дома"}, nullptr},
      {"in Händen spielen", {"сыграть в руки", "играть в руки", "в руках"},
       "+ Händen spiel [v] = играть [v] в [d] руки [d] ; сыграть [v] в [d] руки [d]", nullptr},
      // A preposition fused with its article: an item of the preposition too.
      {"ins Gras beißen", {"сыграть в ящик"}, "+ Gras beiß [v _ t _ _ _ B=#2#8] = сыграть [v] в [d] ящик [d]",
       "+ das Gras beiß [v _ t _ _ _ B=#2#8] = сыграть [v] в [d] ящик [d]"},
      // Left out: a slot for any word, a first word that heads no group, a
      // verb whose participle has a stem of its own, a particle verb, a
      // verb phrase with no verb translation and the other way round, a
      // phrase whose first word the group has as a one-word phrase.
      {"jemandem in Händen liegen", {"сыграть"}, nullptr},
      {"a priori", {"априори"}, nullptr},
      {"zu Abend essen", {"ужинать"}, nullptr},
      {"in Kauf nehmen", {"играть"}, nullptr},
      {"in Betracht spielen", {"в расчёт"}, nullptr},
      {"in Betracht", {"играть"}, nullptr},
      {"zu Hause bleiben", {"оставаться дома"}, nullptr},
      // A first word that is an adjective's or a noun's stem with an ending:
      // an item of that group; not of a verb's.
      {"offener Brief", {"открытое письмо"}, "+ Brief = открытое [d] письмо [d]"},
      {"Schlösser im Sand", {"воздушные замки"}, "+ im Sand = воздушные [d] замки [d]"},
      {"nehme und gib", {"бери и давай"}, nullptr},
  };
  std::vector<DictdEntry> entries;
  for (const Case& c : cases) entries.push_back({c.headword, "", "", c.translations, 10});
  PhraseCounts counts;
  const std::string source = std::string(kSource) + "\noffen [a] = открыт [a]\nSchloss/Schlöss [n 4] = зам [n 1]\n";
  const std::string out = AddGermanPhrases(source, entries, russian, counts);
  std::size_t items = 2;  // the hand-written ones
  for (const Case& c : cases) {
    for (const char* line : {c.item, c.also}) {
      if (line == nullptr) continue;
      ++items;
      EXPECT_NE(out.find(std::string("\n") + line + "\n"), std::string::npos) << c.headword << "\n" << out;
    }
  }
  EXPECT_EQ(static_cast<std::size_t>(std::count(out.begin(), out.end(), '+')), items) << out;
  EXPECT_EQ(counts.carried, 6);
  EXPECT_EQ(counts.verbs, 2);
  EXPECT_EQ(counts.placeholder, 1);
}

TEST(GermanPhrasesTest, ItemsInByteOrderAfterTheirGroup) {
  VerbLexicon russian;
  russian.AddVerb("сыграть", true);
  const std::vector<DictdEntry> entries = {
      {"zu Mittag", "", "", {"в полдень"}, 10},
      {"zu Anfang", "", "", {"сначала"}, 10},
      {"zu Zweit", "", "", {"вдвоём"}, 10},
      {"in der Tat", "", "", {"действительно"}, 10},
      {"in den Sand spielen", "", "", {"сыграть в песок"}, 10},
  };
  PhraseCounts counts;
  const std::string out = AddGermanPhrases(kSource, entries, russian, counts);
  EXPECT_EQ(out,
            "# hand-written\n"
            "in [p 3] = в [p 6]\n"
            "+ den Sand spiel [v] = сыграть [v] в [d] песок [d]\n"
            "+ der Tat = действительно [d]\n"
            "in [p 4] = в [p 4]\n"
            "ins [p 4] = в [p 4]\n"
            "zu [p 3] = к [p 3]\n"
            "+ Anfang = сначала [d]\n"
            "+ Fuß = {M=*} пешком [d]\n"
            "+ Hause = {M=*} дома [d]\n"
            "+ Mittag = в [d] полдень [d]\n"
            "+ Zweit = вдвоем [d]\n"
            "beiß/biss [v _ t _ _ _ B=#2#8] = куса [v 0 4]\n"
            "ess/iß/aß/gess [v _ t _ _ _ B=#1#14] = е [v 0 4]\n"
            "spiel [v] = игра [v 0]\n"
            "nehm [v #66 t] = принима [v 0 4]\n"
            "# end");
}

TEST(RussianVerbPhrasesTest, ItemsOfTheVerbTranslatedByTheGermanVerb) {
  VerbLexicon russian;
  russian.AddVerb("выходить", false);
  russian.AddVerb("положить", true);
  Json verbs;
  std::string error;
  ASSERT_TRUE(ParseJson(R"({"heiraten":{"INF":"heiraten","PA2":["geheiratet"],"KJ2":{"S":{"1":"heiratete"}},
      "PRÄ":{"S":{"3":"heiratet"}},"PRT":{"S":{"1":"heiratete"}}},
      "anfangen":{"hasPrefix":true,"INF":"anfangen","PA2":["angefangen"],"KJ2":{"S":{"1":["finge","an"]}},
      "PRÄ":{"S":{"3":["fängt","an"]}},"PRT":{"S":{"1":["fing","an"]}}}})",
                        verbs, error))
      << error;
  const std::vector<DictdEntry> entries = {
      {"heiraten", "v", "", {"выходить замуж", "выходить за кого-либо", "сочетаться браком"}, 10},
      {"anfangen", "v", "", {"положить начало", "начинать"}, 10},
      {"gehen", "v", "", {"выходить вон"}, 10},             // not in the German lexicon
      {"Ausgang", "n", "masc", {"выходить наружу"}, 10},  // not a verb
  };
  std::string rd = "# hand-written";
  EXPECT_EQ(AddRussianVerbPhrases(rd, entries, verbs, russian), 2);
  const std::vector<std::string> lines = Split(rd, '\n');
  ASSERT_EQ(lines.size(), 7u) << rd;
  EXPECT_EQ(lines[2], "выходить [v]");
  EXPECT_EQ(lines[3], "+ замуж = heirat [v]");
  EXPECT_EQ(lines[4], "положить [v]");
  EXPECT_TRUE(lines[5].starts_with("+ начало = fang [v #66 _ _ _ _ B=#")) << lines[5];
  EXPECT_EQ(lines[6], "");
}

// A Russian adverb that gen_RD lacks takes the German phrases translating
// it, those it is the first translation of first; a phrase ending in a verb,
// with a slot, or translated by a particle, a noun or a word gen_RD has,
// gives none.
TEST(RussianAdverbsOfPhrasesTest, AnAdverbTheSourceLacksTakesThePhrase) {
  VerbLexicon russian;
  for (const char* adverb : {"пешком", "впервые", "впрочем", "неохота", "домой"}) russian.AddWord(adverb, "ADVB");
  russian.AddWord("хоть", "PRCL");
  russian.AddWord("свёкла", "NOUN,inan,femn sing,nomn");
  Json verbs;
  std::string error;
  ASSERT_TRUE(ParseJson(R"({"haben":{"INF":"haben"}})", verbs, error)) << error;
  const std::vector<DictdEntry> entries = {
      {"zu Fuß", "", "", {"пешком"}, 10},
      {"erst mal", "adv", "", {"сначала", "впервые"}, 10},
      {"zum ersten Mal", "", "", {"впервые"}, 10},
      {"im Übrigen", "", "", {"впрочем"}, 10},
      {"keinen Bock haben", "", "", {"неохота"}, 10},  // ends in a verb
      {"trotz dass", "", "", {"хоть"}, 10},            // a particle
      {"Rote Bete", "n", "fem", {"свёкла"}, 10},       // a noun
      {"nach Hause", "", "", {"домой"}, 10},           // gen_RD has it
      {"zu jemandem", "", "", {"впрочем"}, 10},        // a slot
      {"wohl", "adv", "", {"впрочем"}, 10},            // one word
  };
  std::string rd = "# hand-written\nдомой [d] = nach [d] Hause [d]";
  EXPECT_EQ(AddRussianAdverbsOfPhrases(rd, entries, verbs, russian), 3);
  const std::vector<std::string> lines = Split(rd, '\n');
  ASSERT_EQ(lines.size(), 7u) << rd;
  EXPECT_EQ(lines[3], "впервые [d] = zum [d] ersten [d] Mal [d] ; erst [d] mal [d]");
  EXPECT_EQ(lines[4], "впрочем [d] = im [d] Übrigen [d]");
  EXPECT_EQ(lines[5], "пешком [d] = zu [d] Fuß [d]");
}

// A Russian fixed phrase translating a German adverb or prepositional phrase
// is an item of the first group of its first word that does not inflect, in
// byte order among the items the source has, which stay; the phrases whose
// first translation it is first.
TEST(RussianFixedPhrasesTest, ItemsOfTheFirstInvariableGroup) {
  VerbLexicon russian;
  russian.forms["случае"] = {Grammemes("NOUN,inan,masc sing,loct")};
  russian.forms["ни"] = {Grammemes("CONJ"), Grammemes("PRCL")};
  russian.forms["самом"] = {Grammemes("ADJF,Apro masc,sing,loct")};
  russian.forms["того"] = {Grammemes("NOUN,inan,neut,Geox sing,gent"), Grammemes("ADJF,Apro masc,sing,gent")};
  Json verbs;
  std::string error;
  ASSERT_TRUE(ParseJson(R"({"haben":{"INF":"haben"}})", verbs, error)) << error;
  const std::vector<DictdEntry> entries = {
      {"auf", "preposition", "", {"на"}, 10},
      {"auf jeden Fall", "", "", {"в любом случае"}, 10},
      {"jedenfalls", "adv", "", {"в любом случае"}, 10},
      {"vor allem", "adv", "", {"прежде всего"}, 10},
      {"erstmals", "adv", "", {"в первый раз"}, 10},                   // the source has it
      {"darauf", "adv", "", {"на этом"}, 10},                          // a preposition and one word
      {"dort", "adv", "", {"на том самом"}, 10},                       // ends in an adjective
      {"danach", "adv", "", {"после всего того"}, 10},                 // only a name's form is a noun
      {"Lügen haben kurze Beine", "", "", {"на лжи далеко не уедешь"}, 10},  // a verb
      {"ich selbst", "", "", {"я сам"}, 10},                           // no preposition, no adverb
      {"durchaus", "adv", "", {"непременно", "в том числе"}, 10, {1, 2}},  // a later sense
      {"niemals", "adv", "", {"ни разу"}, 10},                         // opens with a particle
  };
  std::string rd =
      "# hand-written\n"
      "в [n 2 _ _ _ _ A=в1] = ihr [n 2]\n"
      "в [p 6] = in [p 3]\n"
      "+ конце концов = {M=*} schließlich [d]\n"
      "+ общем = {M=*} im [d] Allgemeinen [d]\n"
      "в [p 4] = in [p 4]\n"
      "+ первый раз = {M=*} zum [d] ersten [d] Mal [d]\n"
      "на [p 6] = auf [p 3]\n"
      "после [p 2] = nach [p 3]\n"
      "прежде [d] = zuvor [d]\n"
      "ни [d] = auch [d]\n"
      "я [n 1] = ich [n 1]";
  EXPECT_EQ(AddRussianFixedPhrases(rd, entries, verbs, russian), 2);
  EXPECT_EQ(rd,
            "# hand-written\n"
            "в [n 2 _ _ _ _ A=в1] = ihr [n 2]\n"
            "в [p 6] = in [p 3]\n"
            "+ конце концов = {M=*} schließlich [d]\n"
            "+ любом случае = auf [d] jeden [d] Fall [d] ; jedenfalls [d]\n"
            "+ общем = {M=*} im [d] Allgemeinen [d]\n"
            "в [p 4] = in [p 4]\n"
            "+ первый раз = {M=*} zum [d] ersten [d] Mal [d]\n"
            "на [p 6] = auf [p 3]\n"
            "после [p 2] = nach [p 3]\n"
            "прежде [d] = zuvor [d]\n"
            "+ всего = vor [d] allem [d]\n"
            "ни [d] = auch [d]\n"
            "я [n 1] = ich [n 1]");
}

TEST(PhraseListTest, ReadsAndRefuses) {
  std::vector<DictdEntry> dr, rd;
  std::string error;
  ASSERT_TRUE(ReadPhraseList("# comment\n\nDR in Kraft treten = вступать в силу ; вступить в силу\n"
                             "RD выйти замуж = heiraten\n",
                             dr, rd, error))
      << error;
  ASSERT_EQ(dr.size(), 1u);
  EXPECT_EQ(dr[0].headword, "in Kraft treten");
  EXPECT_EQ(dr[0].translations, (std::vector<std::string>{"вступать в силу", "вступить в силу"}));
  ASSERT_EQ(rd.size(), 1u);
  EXPECT_EQ(rd[0].headword, "heiraten");
  EXPECT_EQ(rd[0].pos, "v");
  EXPECT_EQ(rd[0].translations, std::vector<std::string>{"выйти замуж"});
  for (const char* bad : {"DR in Kraft treten", "XX in Kraft = в силе", "RD выйти = heiraten",
                          "RD выйти замуж = heiraten ; ehelichen", "DR  = в силе"}) {
    dr.clear();
    rd.clear();
    EXPECT_FALSE(ReadPhraseList(bad, dr, rd, error)) << bad;
    EXPECT_NE(error.find("line 1"), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace opendict
