/*
 * Table-driven tests for CheckNounContext. Each Case builds the earlier words and a noun reading
 * from the fixture's text form, fills the dictionary entry and lookup arrays the case rules read,
 * runs the check, and compares the drop flag, the noun's pairs, the component's gender digit
 * afterwards and, where given, a dump of the sentence. The tables cover articles, nouns without an
 * article, plurals in -n, whole plurals of a stem variant, pronouns and participles, attributes
 * after an article, and prepositional groups before an attribute. A last test checks that only the
 * head reading copies its pairs to the adjectives.
 */
#include "module/morphology/german_noun_phrase.h"

#include <gtest/gtest.h>

#include <string>

#include "module/morphology/german_analysis.h"
#include "testkit/context_fixture.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using testkit::ContextTest;

// Pairs of an entry as "11,44"; a blank gender digit shows as a blank.
std::string Pairs(const TReadingEntry* e) {
  std::string s;
  // Pairs are 1-based; an entry with FeatureCount 0 gives "", which is what rows expecting drop
  // compare against.
  for (int i = 1; i <= e->FeatureCount; ++i) {
    if (i > 1) s += ',';
    s += e->Pair(i).Case();
    s += e->Pair(i).Gender();
  }
  return s;
}

// A noun reading checked against the words before it.
struct Case {
  const char* name;
  const char* sentence;  // words already in the sentence
  const char* noun;      // the reading being built
  const char* text;      // the dictionary form matched
  char gender;           // ClassByte of the noun's source component
  // Written to CodeByte3 of component n.
  int declension;
  // Stored at EndingCodes[n]; every other index is zero.
  int ending;
  // Stored at MatchedAblautVariants[1] whatever n is; 1 makes die Mütter plural.
  int ablaut = 0;
  // The noun's entry in its reading and the dictionary component filled; 2 for the two-entry rote
  // Platz.
  int n = 1;
  // Expected: the noun's pairs, its gender digit afterwards, drop, and the
  // sentence afterwards (nullptr: not checked).
  const char* pairs = "";
  // 0 skips the gender check.
  char genderAfter = 0;
  bool drop = false;
  const char* after = nullptr;
  // The noun's headword where the test asks for it (nullptr: left blank).
  const char* headword = nullptr;
};

class GermanNounPhraseTest : public testkit::ContextTest {
 protected:
  void Check(const Case& c) {
    SCOPED_TRACE(c.name);
    Build(c.sentence);
    // The noun reading goes into sn.WordReadings, the list CheckNounContext treats as the head
    // reading, and is freed at the end of each case.
    sn.WordReadings = testkit::BuildReadingList(sn, c.noun);
    // The dictionary entry is reset for every case, so nothing from the previous row remains; only
    // component n is filled.
    lookup.DictEntrySource = TDictEntry{};
    lookup.DictEntrySource.ComponentCount = static_cast<std::uint8_t>(c.n);
    lookup.DictEntrySource.Component(c.n).ClassByte = static_cast<std::uint8_t>(c.gender);
    lookup.DictEntrySource.Component(c.n).CodeByte3 = static_cast<std::uint8_t>(c.declension);
    // Headword and part-of-speech letter are set only for rows that name a headword.
    if (c.headword != nullptr) {
      lookup.DictEntrySource.Component(c.n).Word = c.headword;
      lookup.DictEntrySource.Component(c.n).PosLetter = 'n';
    }
    lookup.DictEntryTarget = TDictEntry{};
    lookup.EndingCodes.fill(0);
    lookup.EndingCodes[static_cast<std::size_t>(c.n)] = static_cast<std::int16_t>(c.ending);
    lookup.MatchedAblautVariants.fill(0);
    lookup.MatchedAblautVariants[1] = static_cast<std::uint8_t>(c.ablaut);
    // drop starts as the opposite of the expected value, so a row fails unless CheckNounContext
    // writes the flag.
    bool drop = !c.drop;
    CheckNounContext(cx, sn.WordReadings, drop, static_cast<std::int16_t>(c.n), c.text);
    EXPECT_EQ(drop, c.drop);
    EXPECT_EQ(Pairs(EntryOf(sn.WordReadings, c.n)), c.pairs);
    // ClassByte is read back because the case rules may rewrite it; in these tables a row that
    // expects only plural pairs also expects '2' there, as die Mütter goes from '3' to '2'.
    if (c.genderAfter != 0) {
      EXPECT_EQ(static_cast<char>(lookup.DictEntrySource.Component(c.n).ClassByte), c.genderAfter);
    }
    if (c.after != nullptr) {
      EXPECT_EQ(Dump(), c.after);
    }
    FreeReadingList(sn, sn.WordReadings);
  }
};

TEST_F(GermanNounPhraseTest, Article) {
  // The pairs read as case digit then gender digit; the row names tie 2 to the genitive (des
  // Mannes: 21), 3 to the dative and 4 to the case für takes. das Haus shows the article slot
  // losing its noun reading. Kindern with ending 43 fits no article rule, gives the dative plural
  // 32, and leaves das with only its noun reading. zu keeps its phrase reading only when that
  // reading opens a phrase.
  const Case cases[] = {
      {"das Haus", "src=das t t это || src=das n n это\n", "src=Haus n n дом\n", "Haus", '4', 0, 0, 0, 1, "14,44", '4',
       false, "src=das t t это\n"},
      {"dieser Mann: a determiner-like adjective counts like der",
       "src=dieser a a этот c32=1 fc=51 || src=dieser n n этот\n", "src=Mann n n муж\n", "Mann", '1', 0, 0, 0, 1,
       "11", '1', false, "src=dieser a a этот c32=1 fc=51 f=11\n"},
      {"dieses Buch: a determiner-like adjective in -es counts like das",
       "src=dieses a a этот c32=1 fc=1 || src=dieses n n это\n", "src=Buch n n книг\n", "Buch", '4', 0, 0, 0, 1,
       "14,44", '4', false, "src=dieses a a этот c32=1 fc=1 f=14,44\n"},
      {"die Mütter with a vowel variant is plural", "src=die t t x\n", "src=Mütter n n мать\n", "Mutter", '3', 0, 0, 1,
       1, "12,42", '2'},
      {"die Mutter", "src=die t t x\n", "src=Mutter n n мать\n", "Mutter", '3', 0, 0, 0, 1, "13,43", '3'},
      {"die with an impossible e ending", "src=die t t x\n", "src=Hunde n n собака\n", "Hund", '1', 2, 23, 0, 1, "",
       0, true},
      {"die with a plural e ending", "src=die t t x\n", "src=Hunde n n собака\n", "Hund", '1', 1, 231, 0, 1, "12,42",
       '2'},
      {"den after an accusative preposition", "src=für p p для c32=4\nsrc=den t t x\n", "src=Boten n n посыльный\n",
       "Bote", '1', 2, 43, 0, 1, "41", '1'},
      {"den without the preposition: dative plural", "src=mit p p с c32=3\nsrc=den t t x\n",
       "src=Boten n n посыльный\n", "Bote", '1', 2, 43, 0, 1, "32", '2'},
      {"a word that fits no article rule loses its article readings", "src=das t t это || sem=^ src=das n n это\n",
       "src=Kindern n n ребенок\n", "Kind", '4', 0, 43, 0, 1, "32", '2', false, "src=das sem=^ n n это\n"},
      {"des Mannes", "src=des t t x\n", "src=Mannes n n муж\n", "Mann", '1', 0, 2, 0, 1, "21", '1'},
      // A possessive or kein declines like ein.
      {"mein Buch", "src=mein t t мо\n", "src=Buch n n книг\n", "Buch", '4', 0, 0, 0, 1, "14,44", '4'},
      {"meinem Freund", "src=meinem t t мо\n", "src=Freund n n друг\n", "Freund", '1', 0, 0, 0, 1, "31", '1'},
      {"unseren Freund", "src=unseren t t наш\n", "src=Freund n n друг\n", "Freund", '1', 0, 0, 0, 1, "41", '1'},
      {"der Frau with zu before it", "src=zu p p к c32=3 || src=zu d d слишком\nsrc=der t t x\n",
       "src=Frau n n жена\n", "Frau", '3', 0, 0, 0, 1, "23,33", '3', false,
       "src=zu p p к c32=3\nsrc=der t t x\n"},
      {"... which keeps the readings of a phrase it opens (Er stellt das Auto zur Verfügung)",
       "src=zu p p к c32=3 || src=\"zu der Verfügung stellen\" sem=^ p v предоставлять ; \\0 d \"\" ; \\0 d \"\" ; "
       "v d \"\" || src=zu d d слишком\nsrc=der t t x\n",
       "src=Verfügung n n распоряжение\n", "Verfügung", '3', 0, 0, 0, 1, "23,33", '3', false,
       "src=zu p p к c32=3 || src=\"zu der Verfügung stellen\" sem=^ p v предоставлять ; \\0 d \"\" ; \\0 d \"\" ; "
       "v d \"\"\nsrc=der t t x\n"},
  };
  // Each row runs under its own SCOPED_TRACE name, so a failure names the row.
  for (const Case& c : cases) Check(c);
}

TEST_F(GermanNounPhraseTest, WithoutArticle) {
  // No article precedes these nouns. Capitalised Mir, Mich and Uns opening the sentence still get
  // no nominative. An -e adjective before a masculine or neuter noun that is the same in both
  // numbers gives only plural pairs and '2', while feminine Lehrerin keeps its singular pairs and
  // '3'. Frau after Mann with f=31 and und keeps only the shared case, 33.
  const Case cases[] = {
      {"mir", "src=gibt v v дает\n", "src=mir n n мне\n", "mir", '1', 0, 0, 0, 1, "31"},
      {"uns", "src=gibt v v дает\n", "src=uns n n нас\n", "uns", '2', 0, 0, 0, 1, "32,42"},
      // Opening a sentence with its capital: still no nominative.
      {"Mir first", "", "src=Mir n n мне\n", "mir", '1', 0, 0, 0, 1, "31"},
      {"Mich first", "", "src=Mich n n меня\n", "mich", '1', 0, 0, 0, 1, "41"},
      {"Uns first", "", "src=Uns n n нас\n", "uns", '2', 0, 0, 0, 1, "32,42"},
      {"after ist", "src=ist v v есть\n", "src=Mann n n муж\n", "Mann", '1', 0, 0, 0, 1, "11,41"},
      {"after a dative preposition", "src=mit p p с c32=3\n", "src=Wasser n n вода\n", "Wasser", '4', 1, 0, 0, 1,
       "34"},
      {"first word", "", "src=Frau n n жена\n", "Frau", '3', 0, 0, 0, 1, "13,33,43,23"},
      {"adjective in e before: no dative", "src=gute a a хороший fc=23\n", "src=Mann n n муж\n", "Mann", '1', 1, 0, 0,
       1, "11,41", 0, false, "src=gute a a хороший fc=23 f=11,41\n"},
      {"coordination keeps the shared case", "src=Mann n n муж f=31\nsrc=und c c и\n", "src=Frau n n жена\n", "Frau",
       '3', 0, 0, 0, 1, "33"},
      // A masculine or neuter singular takes -er or -es without an article, so
      // -e before a noun the same in both numbers makes it plural.
      {"neue Mitarbeiter: plural", "src=neue a a нов fc=23\n", "src=Mitarbeiter n n сотрудник\n", "Mitarbeiter", '1',
       0, 0, 0, 1, "12,42", '2', false, "src=neue a a нов fc=23 f=12,42\n"},
      {"alte Fenster, neuter: plural", "src=hat v v име\nsrc=alte a a стар fc=23\n", "src=Fenster n n окн\n", "Fenster",
       '4', 0, 0, 0, 1, "12,42", '2'},
      {"für neue Mitarbeiter: the preposition's case in the plural", "src=für p p для c32=4\nsrc=neue a a нов fc=23\n",
       "src=Mitarbeiter n n сотрудник\n", "Mitarbeiter", '1', 0, 0, 0, 1, "42", '2'},
      {"neue Lehrerin, feminine: the singular stays", "src=neue a a нов fc=23\n", "src=Lehrerin n n учительниц\n",
       "Lehrerin", '3', 0, 0, 0, 1, "13,43,23,12,42", '3'},
      {"er ending: plural", "src=gibt v v дает\n", "src=Kinder n n ребенок\n", "Kind", '4', 0, 51, 0, 1,
       "12,22,42", '2'},
  };
  for (const Case& c : cases) Check(c);
}

// Without article a plural that ends in -n itself may stand in any case; the
// dative's -n only follows a plural in -e, -el or -er.
TEST_F(GermanNounPhraseTest, PluralInNWithoutArticle) {
  // Ending code and declension decide here: Elefanten, Ohren, Augen and Frauen may stand in any
  // plural case (12,22,32,42), while Tieren, Onkeln and Leuten, whose -n is the dative's, give
  // only 32.
  const Case cases[] = {
      {"Elefanten: plural in -en, subject first", "", "src=Elefanten n n слон\n", "Elefant", '1', 0, 43, 0, 1,
       "12,22,32,42", '2'},
      {"Ohren after a verb", "src=haben v v име\n", "src=Ohren n n ух\n", "Ohr", '4', 0, 43, 0, 1, "12,22,32,42",
       '2'},
      {"Augen: a singular in -e takes -n", "", "src=Augen n n глаз\n", "Auge", '4', 0, 45, 0, 1, "12,22,32,42",
       '2'},
      {"Tieren: a plural in -e with the dative -n", "", "src=Tieren n n животное\n", "Tier", '4', 1, 43, 0, 1,
       "32", '2'},
      {"Onkeln: a plural in -el with the dative -n", "", "src=Onkeln n n дядя\n", "Onkel", '1', 0, 45, 0, 1, "32",
       '2'},
      {"Leuten: a noun only plural with the dative -n", "", "src=Leuten n n люди\n", "Leute", '2', 0, 45, 0, 1,
       "32", '2'},
      {"Frauen as before", "", "src=Frauen n n женщина\n", "Frau", '3', 0, 43, 0, 1, "12,22,32,42", '2'},
  };
  for (const Case& c : cases) Check(c);
}

// A noun matched through a stem variant of its headword with no ending is the
// whole plural the dictionary lists (Firma/Firmen, Museum/Museen): its
// article or preposition gives the case, never a singular's.
TEST_F(GermanNounPhraseTest, WholePluralOfAVariant) {
  // Here the headword decides: Firmen and Museen, matched through a variant with no ending, take
  // the plural case their article or preposition gives (der Firmen: 22, den Firmen: 32). Baufirma,
  // ending in its headword in either capitalisation, stays singular. Leute, a noun only plural,
  // keeps 12,32,42.
  const Case cases[] = {
      {"für zwei Firmen: the preposition's case in the plural", "src=für p p для c32=4\nsrc=zwei a a дв\n",
       "src=Firmen n n фирм\n", "Firmen", '3', 0, 0, 0, 1, "42", '2', false, nullptr, "Firma"},
      {"mit Firmen", "src=mit p p с c32=3\n", "src=Firmen n n фирм\n", "Firmen", '3', 0, 0, 0, 1, "32", '2', false,
       nullptr, "Firma"},
      {"first word: any case of the plural", "", "src=Museen n n музе\n", "Museen", '4', 0, 0, 0, 1, "12,22,32,42",
       '2', false, nullptr, "Museum"},
      {"die Museen", "src=die t t x\n", "src=Museen n n музе\n", "Museen", '4', 0, 0, 0, 1, "12,42", '2', false,
       nullptr, "Museum"},
      {"der Firmen: genitive", "src=der t t x\n", "src=Firmen n n фирм\n", "Firmen", '3', 0, 0, 0, 1, "22", '2',
       false, nullptr, "Firma"},
      {"den Firmen: dative", "src=den t t x\n", "src=Firmen n n фирм\n", "Firmen", '3', 0, 0, 0, 1, "32", '2',
       false, nullptr, "Firma"},
      {"a compound ending in its headword stays singular", "", "src=Baufirma n n фирм\n", "Baufirma", '3', 0, 0, 0,
       1, "13,33,43,23", '3', false, nullptr, "Firma"},
      {"its lower-case end too", "src=die t t x\n", "src=Baufirma n n фирм\n", "Baufirma", '3', 0, 0, 0, 1,
       "13,43", '3', false, nullptr, "firma"},
      {"a noun only plural keeps its rules", "", "src=Leute n n люди\n", "Leute", '2', 0, 0, 0, 1, "12,32,42",
       '2', false, nullptr, "Leute"},
  };
  for (const Case& c : cases) Check(c);
}

TEST_F(GermanNounPhraseTest, PronounsParticiplesAndAdjectives) {
  // wir gives 12; sie copies ClassByte '3' into 13; es after das gives "1 " and das loses its
  // article reading. gemachte after die becomes an "r" entry with k1 copied from k2 and receives
  // 13,43. Both adjectives joined by und receive all six pairs of Frau.
  const Case cases[] = {
      {"es after a possible article", "src=das t t это || src=das n n это\n", "src=es n n оно\n", "es", '4', 0, 0, 0,
       1, "1 ", 0, false, "src=das n n это\n"},
      {"wir", "src=gehen v v идти\n", "src=wir n n мы\n", "wir", '2', 0, 0, 0, 1, "12"},
      {"sie takes the component's gender", "src=gehen v v идти\n", "src=sie n n она\n", "sie", '3', 0, 0, 0, 1, "13"},
      {"first word, adjective member of the same entry", "", "src=\"rote Platz\" a a красный ; n n площадь\n",
       "rote Platz", '1', 0, 0, 0, 2, "11,31,41"},
      {"participle after an article becomes an adjective", "src=die t t x\nsrc=gemachte v v сделанный pk=g fc=23 k2=ab\n",
       "src=Arbeit n n работа\n", "Arbeit", '3', 0, 0, 0, 1, "13,43", '3', false,
       "src=die t t x\nsrc=gemachte r r сделанный pk=g fc=23 k1=ab k2=ab f=13,43\n"},
      {"two adjectives joined by und", "src=die t t x\nsrc=alte a a старый\nsrc=und c c и\nsrc=neue a a новый\n",
       "src=Frau n n жена\n", "Frau", '3', 0, 0, 0, 1, "13,33,43,23,12,42", '3', false,
       "src=die t t x\nsrc=alte a a старый f=13,33,43,23,12,42\nsrc=und c c и\n"
       "src=neue a a новый f=13,33,43,23,12,42\n"},
      {"unmatched word after an article", "src=das t t это\nspan=0 src=xyz n n xyz\n", "src=Haus n n дом\n", "Haus",
       '4', 0, 0, 0, 1, "14,44"},
  };
  for (const Case& c : cases) Check(c);
}

// A word between an article and its noun that may be an adjective is the
// attribute, not a verb or an adverb of the same letters.
TEST_F(GermanNounPhraseTest, AttributeAfterArticle) {
  // langen loses its verb reading and lange loses its adverb and verb readings, each leaving only
  // the adjective that takes the noun's pairs. In einen schönen langen Weg both adjectives get 41.
  // In wir kühlen Wein no article precedes, so both readings of kühlen stay and the noun keeps
  // five pairs.
  const Case cases[] = {
      {"einen langen Weg: the adjective, the case the article and its ending say",
       "src=einen t t x\n"
       "src=langen v v хвата fc=43 ; p p * || src=langen a a длинн fc=43\n",
       "src=Weg n n дорог\n", "Weg", '1', 0, 0, 0, 1, "41", '1', false,
       "src=einen t t x\nsrc=langen a a длинн fc=43 f=41\n"},
      {"eine lange Reise: not the adverb",
       "src=eine t t x\nsrc=lange d d долго || src=lange v v хвата fc=23 || src=lange a a длинн fc=23\n",
       "src=Reise n n путешестви\n", "Reise", '3', 0, 0, 0, 1, "13,43", '3', false,
       "src=eine t t x\nsrc=lange a a длинн fc=23 f=13,43\n"},
      {"another attribute between: einen schönen langen Weg",
       "src=einen t t x\nsrc=schönen a a красив fc=43\n"
       "src=langen v v хвата fc=43 ; p p * || src=langen a a длинн fc=43\n", "src=Weg n n дорог\n",
       "Weg", '1', 0, 0, 0, 1, "41", '1', false,
       "src=einen t t x\nsrc=schönen a a красив fc=43 f=41\nsrc=langen a a длинн fc=43 f=41\n"},
      {"no article before: the readings stay (wir kühlen Wein)",
       "src=wir n n мы\nsrc=kühlen v v охлажда fc=43 || src=kühlen a a прохладн fc=43\n", "src=Wein n n вин\n",
       "Wein", '1', 0, 0, 0, 1, "11,31,41,12,42", '1', false,
       "src=wir n n мы\nsrc=kühlen v v охлажда fc=43 || src=kühlen a a прохладн fc=43\n"},
  };
  for (const Case& c : cases) Check(c);
}

// Prepositional groups between an article and its attribute (die im Januar
// gemachte Arbeit): the noun takes the article's cases, not the group's.
TEST_F(GermanNounPhraseTest, GroupsBetweenArticleAndAttribute) {
  // The participle after im Januar still becomes die's adjective. In das von meinem Bruder
  // gekaufte Auto, meinem is passed over and Auto takes das's 14,44. In die gestern im Park
  // gefundene Tasche, the adverb gestern is passed as well.
  const Case cases[] = {
      {"a participle after a group becomes the article's adjective",
       "src=die t t x\nsrc=im p p в\nsrc=Januar n n январ\nsrc=gemachte v v сделанный pk=g fc=23 k2=ab\n",
       "src=Arbeit n n работа\n", "Arbeit", '3', 0, 0, 0, 1, "13,43", '3', false,
       "src=die t t x\nsrc=im p p в\nsrc=Januar n n январ\n"
       "src=gemachte r r сделанный pk=g fc=23 k1=ab k2=ab f=13,43\n"},
      {"the group's own article is not the noun's: das von meinem Bruder gekaufte Auto",
       "src=das t t x\nsrc=von p p от\nsrc=meinem t t x\nsrc=Bruder n n брат\nsrc=gekaufte r r купленный fc=23\n",
       "src=Auto n n машина\n", "Auto", '4', 0, 0, 0, 1, "14,44", '4', false,
       "src=das t t x\nsrc=von p p от\nsrc=meinem t t x\nsrc=Bruder n n брат\n"
       "src=gekaufte r r купленный fc=23 f=14,44\n"},
      {"an adverb and a group: die gestern im Park gefundene Tasche",
       "src=die t t x\nsrc=gestern d d вчера\nsrc=im p p в\nsrc=Park n n парк\nsrc=gefundene r r найденный fc=23\n",
       "src=Tasche n n сумка\n", "Tasche", '3', 0, 0, 0, 1, "13,43", '3', false,
       "src=die t t x\nsrc=gestern d d вчера\nsrc=im p p в\nsrc=Park n n парк\n"
       "src=gefundene r r найденный fc=23 f=13,43\n"},
  };
  for (const Case& c : cases) Check(c);
}

// The check runs on the second reading of a two-reading noun list, not on sn.WordReadings, so that
// reading gets 13,43 itself while alte's FeatureCount stays 0.
TEST_F(GermanNounPhraseTest, OnlyTheHeadReadingCopiesToAdjectives) {
  Build("src=die t t x\nsrc=alte a a старый\n");
  sn.WordReadings = testkit::BuildReadingList(sn, "src=Frau n n жена || src=Frau n n женщина");
  lookup.DictEntrySource = TDictEntry{};
  lookup.DictEntrySource.ComponentCount = 1;
  lookup.DictEntrySource.Component(1).ClassByte = '3';
  lookup.EndingCodes.fill(0);
  lookup.MatchedAblautVariants.fill(0);
  bool drop = false;
  CheckNounContext(cx, sn.WordReadings->Next, drop, 1, "Frau");
  EXPECT_EQ(Pairs(EntryOf(sn.WordReadings->Next, 1)), "13,43");
  EXPECT_EQ(EntryOf(FirstReadingOf(sn, 2), 1)->FeatureCount, 0);
}

}  // namespace
}  // namespace mireld
