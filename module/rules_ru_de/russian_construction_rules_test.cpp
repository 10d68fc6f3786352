/*
 * Table-driven tests of the RussianConstructionRules pass, Russian to German. Each case gives a
 * description, an input sentence and the sentence expected after the pass. Sentences use the
 * testkit's one-word-per-line text, where a word's alternative readings are joined by ||. The
 * groups cover ambiguous words, clock times and predicatives, что and свой, possession with у,
 * auxiliaries, and quantity words before a genitive.
 */
#include <gtest/gtest.h>

#include <vector>

#include "module/rules_ru_de/russian_source_rules.h"
#include "testkit/context_fixture.h"
#include "testkit/sentence_cases.h"

namespace mireld {
namespace {

// The fixture adds only Run, so every case below goes through the same pass and direction; the
// comparison of result and expectation happens in the testkit's RunPass.
class RussianConstructionRulesTest : public testkit::ContextCaseTest {
 protected:
  // Sends the whole list through RussianConstructionRules in the Russian-to-German direction, one
  // list per TEST_F, so each construction's cases stay together.
  void Run(const std::vector<PassCase>& cases) {
    RunPass(cases, testkit::Direction::RussianToGerman, &RussianConstructionRules);
  }
};

TEST_F(RussianConstructionRulesTest, FoodOrGo) {
  // еду has a noun reading (Essen) and a verb reading (fahr). With я and no other verb the verb is
  // kept, whether я comes before or after еду. Another verb (люблю), or no я at all, leaves the
  // noun. Only the kept reading remains in the expected line.
  Run({
      {"я еду: the verb", "src=я n n ich f=11\nsrc=еду n n Essen f=41 || src=еду v v fahr f=11\n. . .\n",
       "src=я n n ich f=11\nsrc=еду v v fahr f=11\n. . .\n"},
      {"я люблю еду: the noun",
       "src=я n n ich f=11\nsrc=люблю v v lieb f=11\nsrc=еду n n Essen f=41 || src=еду v v fahr f=11\n. . .\n",
       "src=я n n ich f=11\nsrc=люблю v v lieb f=11\nsrc=еду n n Essen f=41\n. . .\n"},
      {"еду first with я after it and no verb: the verb",
       "src=еду n n Essen f=41 || src=еду v v fahr f=11\nsrc=я n n ich f=11\n. . .\n",
       "src=еду v v fahr f=11\nsrc=я n n ich f=11\n. . .\n"},
      {"no я anywhere: the noun", "src=еду n n Essen f=41 || src=еду v v fahr f=11\nsrc=вкусную a a lecker f=43\n. . .\n",
       "src=еду n n Essen f=41\nsrc=вкусную a a lecker f=43\n. . .\n"},
  });
}

TEST_F(RussianConstructionRulesTest, WordClassAndClockTime) {
  // можно has its second a replaced by s and gains pk=a. A clock time written with a point, or an
  // hour word found through base=час, turns the preceding в into um with new c30 and c32 values
  // and drops its other reading (nach). A time written with a colon leaves в untouched, so the
  // digit format alone decides.
  Run({
      {"predicative word", "src=можно s a möglich\nv v geh f=00\n. . .\n", "src=можно s s möglich pk=a\nv v geh f=00\n. . .\n"},
      {"time with a point", "src=в p p in c32=6 || src=в p p nach\nsrc=12.30 a a 12.30 c32=3\n. . .\n",
       "src=в p p um c30=4 c32=4\nsrc=12.30 a a 12.30 c32=3\n. . .\n"},
      {"hour word", "src=в p p in c32=6\nsrc=пять a a fünf c32=3\nsrc=часов base=час n n Uhr\n. . .\n",
       "src=в p p um c30=4 c32=4\nsrc=пять a a fünf c32=3\nsrc=часов base=час n n Uhr\n. . .\n"},
      {"time with a colon keeps the preposition", "src=в p p in c32=6\nsrc=12:30 a a 12:30 c32=3\n. . .\n",
       "src=в p p in c32=6\nsrc=12:30 a a 12:30 c32=3\n. . .\n"},
  });
}

TEST_F(RussianConstructionRulesTest, ChtoAndSvoj) {
  // When что opens the sentence, the reading with Form Was wins over dass and lower-case was;
  // without one, the noun reading etwas is kept. For свой (base=сво) the German possessive follows
  // the context: mein after я, dein after a singular imperative, Ihr after a plural imperative or
  // after a second plural verb, whose f is rewritten from 22 to 42. It stays sein after он with a
  // third person verb, and becomes ihr when свой opens the sentence and a feminine noun stands to
  // its right.
  Run({
      {"что at the start", "base=что 2 2 dass || base=что n n Was || base=что n n was\nv v mach f=31\n. . .\n",
       "base=что n n Was\nv v mach f=31\n. . .\n"},
      {"что at the start without Was", "base=что 2 2 dass || base=что n n etwas\nv v mach f=31\n. . .\n",
       "base=что n n etwas\nv v mach f=31\n. . .\n"},
      {"свой after я", "src=я n n ich f=11\nv v lies f=11\nbase=сво a a sein f=43 || base=сво a a ihr f=43\nn n Buch f=44\n. . .\n",
       "src=я n n ich f=11\nv v lies f=11\nbase=сво a a mein f=43\nn n Buch f=44\n. . .\n"},
      {"свой after a plural imperative: Ihr, the possessive of Sie",
       "v v nehm f=42\nbase=сво a a sein f=42 || base=сво a a ihr f=42\nn n Ding f=42\n. . .\n",
       "v v nehm f=42\nbase=сво a a Ihr f=42\nn n Ding f=42\n. . .\n"},
      {"свой after a singular imperative: dein",
       "v v nimm f=41\nbase=сво a a sein f=43\nn n Tasche f=43\n. . .\n",
       "v v nimm f=41\nbase=сво a a dein f=43\nn n Tasche f=43\n. . .\n"},
      {"a second plural without a pronoun, the imperative to be: Ihr",
       "v v verwahrt f=22\nbase=сво a a sein f=42\nn n Ding f=42\n. . .\n",
       "v v verwahrt f=42\nbase=сво a a Ihr f=42\nn n Ding f=42\n. . .\n"},
      {"a third person verb: the antecedent as before",
       "src=он n n er f=11\nv v nimmt f=31\nbase=сво a a sein f=43\nn n Tasche f=43\n. . .\n",
       "src=он n n er f=11\nv v nimmt f=31\nbase=сво a a sein f=43\nn n Tasche f=43\n. . .\n"},
      {"свой first takes a feminine noun from the right",
       "base=сво a a sein f=43\nn n Buch f=44\nv v lies f=31\nn n Frau c32=3 f=13\n. . .\n",
       "base=сво a a ihr f=43\nn n Buch f=44\nv v lies f=31\nn n Frau c32=3 f=13\n. . .\n"},
  });
}

// A sentence-initial У followed by a possessor, with no other verb, becomes possession. The
// possessor moves to the front with its nominative source (меня to я, него to он, нас to мы, нее
// to она, Вас to Вы). У becomes the verb hab marked c32=0 pk=g, and the thing had gets new
// features. есть, был, были, нет and не было become placeholders written as * and move after the
// had noun. With a verb such as живу or живёт, the sentence is left exactly as given.
TEST_F(RussianConstructionRulesTest, PossessorWithU) {
  // As the cases show, hab's f follows the possessor: 11 after я, 31 after a noun or a third
  // person pronoun, 12 after нас, 32 for a capitalised Вас. It becomes 01 whenever был, были or
  // было is present, even beside были's plural. An adverb keeps its place after hab, a genitive
  // attribute after the had noun (мамы) keeps its features, and a numeral such as один is treated
  // as the thing had.
  Run({
      {"у меня книга: ich habe das Buch",
       "cap=1 src=У p p bei\nsrc=меня n n ich f=21,41\nsrc=книга n n Buch f=13\n. . .\n",
       "cap=1 src=я n n ich f=11,41\nsrc=У v v hab c32=0 pk=g f=11\nsrc=книга n n Buch f=43\n. . .\n"},
      {"есть goes, a noun possessor gives the person",
       "cap=1 src=У p p bei\nsrc=мужчины n n Mann f=21\nsrc=есть d d ist\nsrc=дом n n Haus f=11,41\n. . .\n",
       "cap=1 src=мужчины n n Mann f=11\nsrc=У v v hab c32=0 pk=g f=31\nsrc=дом n n Haus f=41,41\nsrc=есть \\0 \\0 *\n. . .\n"},
      {"a verb in the sentence: у stays bei",
       "src=я n n ich f=11\nsrc=живу v v leb f=11\nsrc=у p p bei\nsrc=него n n er f=21\n. . .\n",
       "src=я n n ich f=11\nsrc=живу v v leb f=11\nsrc=у p p bei\nsrc=него n n er f=21\n. . .\n"},
      {"был after the possessor: haben in the past",
       "cap=1 src=У p p bei\nsrc=него n n er f=21\nsrc=был v v sei f=01\nsrc=дом n n Haus f=11\n. . .\n",
       "cap=1 src=он n n er f=11\nsrc=У v v hab c32=0 pk=g f=01\nsrc=дом n n Haus f=41\nsrc=был \\0 \\0 * f=01\n. . .\n"},
      {"были agrees with the thing had; haben keeps the possessor's number",
       "cap=1 src=У p p bei\nsrc=него n n er f=21\nsrc=были v v sei f=02\nsrc=руки n n Hände f=12\n. . .\n",
       "cap=1 src=он n n er f=11\nsrc=У v v hab c32=0 pk=g f=01\nsrc=руки n n Hände f=42\nsrc=были \\0 \\0 * f=02\n. . .\n"},
      {"без есть a feminine genitive singular is the nominative plural: Tom hat Probleme",
       "cap=1 src=У p p bei\nsrc=Тома n n Tom f=21\nsrc=проблемы n n Problem c30=4 f=23\n. . .\n",
       "cap=1 src=Тома n n Tom f=11\nsrc=У v v hab c32=0 pk=g f=31\nsrc=проблемы n n Problem c30=2 f=42\n. . .\n"},
      {"a genitive attribute after the noun keeps its case",
       "cap=1 src=У p p bei\nsrc=меня n n ich f=21,41\nsrc=машина n n Auto c30=4 f=13\nsrc=мамы n n Mama c30=3 f=23\n. . .\n",
       "cap=1 src=я n n ich f=11,41\nsrc=У v v hab c32=0 pk=g f=11\nsrc=машина n n Auto c30=4 f=43\nsrc=мамы n n Mama c30=3 f=23\n. . .\n"},
      {"нет: the genitive of negation becomes the accusative",
       "cap=1 src=У p p bei\nsrc=меня n n ich f=21,41\nsrc=нет d n Nein\nsrc=книги n n Buch f=23\n. . .\n",
       "cap=1 src=я n n ich f=11,41\nsrc=У v v hab c32=0 pk=g f=11\nsrc=книги n n Buch f=43\nsrc=нет \\0 \\0 *\n. . .\n"},
      {"не было: negated past",
       "cap=1 src=У p p bei\nsrc=меня n n ich f=21,41\nsrc=не d d nicht\nsrc=было v v sei f=04\n"
       "src=книги n n Buch f=23\n. . .\n",
       "cap=1 src=я n n ich f=11,41\nsrc=У v v hab c32=0 pk=g f=01\nsrc=книги n n Buch f=43\nsrc=не \\0 \\0 *\n"
       "src=было \\0 \\0 * f=04\n. . .\n"},
      {"an adverb between the possessor and есть stays after haben",
       "cap=1 src=У p p bei\nsrc=нас n n wir f=22\nsrc=всегда d d immer\nsrc=есть d d ist\nsrc=время n n Zeit f=14\n. . .\n",
       "cap=1 src=мы n n wir f=12\nsrc=У v v hab c32=0 pk=g f=12\nsrc=всегда d d immer\nsrc=время n n Zeit f=44\nsrc=есть \\0 \\0 *\n. . .\n"},
      {"a numeral stands for what is had",
       "cap=1 src=У p p bei\nsrc=нее n n sie f=20\nsrc=есть d d ist\nsrc=один a a ein f=11,41\n. . .\n", "cap=1 src=она n n sie f=10\nsrc=У v v hab c32=0 pk=g f=31\nsrc=один a a ein f=41,41\nsrc=есть \\0 \\0 *\n. . .\n"},
      {"a capitalised Вас is the polite Sie: the third person plural",
       "cap=1 src=У p p bei\nsrc=Вас n n ihr f=22\nsrc=есть d d ist\nsrc=дом n n Haus f=11\n. . .\n",
       "cap=1 src=Вы n n ihr f=12\nsrc=У v v hab c32=0 pk=g f=32\nsrc=дом n n Haus f=41\nsrc=есть \\0 \\0 *\n. . .\n"},
      {"another verb after the possessor: у stays bei",
       "cap=1 src=У p p bei\nsrc=него n n er f=21\nsrc=живёт v v leb f=13\nsrc=дом n n Haus f=11\n. . .\n",
       "cap=1 src=У p p bei\nsrc=него n n er f=21\nsrc=живёт v v leb f=13\nsrc=дом n n Haus f=11\n. . .\n"},
  });
}

// у opening a clause inside the sentence: after a subordinator, бы between,
// or after a comma; the parked words wait before the clause's comma.
TEST_F(RussianConstructionRulesTest, PossessorWithUInAClause) {
  // A у that opens a clause is turned into hab the same way as at the sentence start. The
  // subordinator, бы, но and an adverb before у all stay in front of the possessor, and a
  // capitalised Вас keeps cap=1. будет gives hab c32=3 with f=11 from the possessor, where the
  // present and past give c32=0. A clause after Когда that has its own verb (болит) is left
  // unchanged. A у after a verb in an earlier clause keeps bei, while the one after the comma
  // still becomes hab.
  Run({
      {"если у тебя есть время, ...: du hast Zeit",
       "cap=1 src=Если 2 2 wenn\nsrc=у p p bei\nsrc=тебя n n du f=21,41\nsrc=есть d d ist\nsrc=время n n Zeit f=14\n"
       "src=, , , ,\nsrc=позвони v v ruf f=00\n. . .\n",
       "cap=1 src=Если 2 2 wenn\nsrc=ты n n du f=11,41\nsrc=у v v hab c32=0 pk=g f=21\nsrc=время n n Zeit f=44\n"
       "src=есть \\0 \\0 *\nsrc=, , , ,\nsrc=позвони v v ruf f=00\n. . .\n"},
      {"если бы у меня было время: haben in the past, for бы to make it hätte",
       "cap=1 src=Если 2 2 wenn\nsrc=бы d d *\nsrc=у p p bei\nsrc=меня n n ich f=21,41\nsrc=было v v sei f=04\n"
       "src=время n n Zeit f=14\nsrc=, , , ,\nsrc=я n n ich f=11\nsrc=поехал v v fahr f=01\n. . .\n",
       "cap=1 src=Если 2 2 wenn\nsrc=бы d d *\nsrc=я n n ich f=11,41\nsrc=у v v hab c32=0 pk=g f=01\n"
       "src=время n n Zeit f=44\nsrc=было \\0 \\0 * f=04\nsrc=, , , ,\nsrc=я n n ich f=11\nsrc=поехал v v fahr f=01\n. . .\n"},
      {"after a comma: the second clause",
       "src=я n n ich f=11\nsrc=устал v v müd f=01\nsrc=, , , ,\nsrc=у p p bei\nsrc=меня n n ich f=21,41\n"
       "src=нет d n Nein\nsrc=сил n n Kraft f=22\n. . .\n",
       "src=я n n ich f=11\nsrc=устал v v müd f=01\nsrc=, , , ,\nsrc=я n n ich f=11,41\nsrc=у v v hab c32=0 pk=g f=11\n"
       "src=сил n n Kraft f=42\nsrc=нет \\0 \\0 *\n. . .\n"},
      {"a capitalised Вас inside the sentence keeps its capital",
       "cap=1 src=Если 2 2 wenn\nsrc=у p p bei\ncap=1 src=Вас n n ihr f=22\nsrc=есть d d ist\nsrc=вопросы n n Frage f=12\n"
       "src=, , , ,\nsrc=пишите v v schreib f=00\n. . .\n",
       "cap=1 src=Если 2 2 wenn\ncap=1 src=Вы n n ihr f=12\nsrc=у v v hab c32=0 pk=g f=32\nsrc=вопросы n n Frage f=42\n"
       "src=есть \\0 \\0 *\nsrc=, , , ,\nsrc=пишите v v schreib f=00\n. . .\n"},
      {"у after a verb in its clause: bei stays",
       "src=я n n ich f=11\nsrc=живу v v leb f=11\nsrc=у p p bei\nsrc=него n n er f=21\nsrc=, , , ,\n"
       "src=у p p bei\nsrc=него n n er f=21\nsrc=есть d d ist\nsrc=дом n n Haus f=11\n. . .\n",
       "src=я n n ich f=11\nsrc=живу v v leb f=11\nsrc=у p p bei\nsrc=него n n er f=21\nsrc=, , , ,\n"
       "src=он n n er f=11\nsrc=у v v hab c32=0 pk=g f=31\nsrc=дом n n Haus f=41\nsrc=есть \\0 \\0 *\n. . .\n"},
      {"after a subordinator of two words, read as an adverb German says as one",
       "src=я n n ich f=11\nsrc=устал v v müd f=01\nsrc=, , , ,\nspan=2 src=\"потому что\" d 2 weil\nsrc=у p p bei\n"
       "src=меня n n ich f=21,41\nsrc=не d d nicht\nsrc=было v v sei f=04\nsrc=времени n n Zeit f=24\n. . .\n",
       "src=я n n ich f=11\nsrc=устал v v müd f=01\nsrc=, , , ,\nspan=2 src=\"потому что\" d 2 weil\n"
       "src=я n n ich f=11,41\nsrc=у v v hab c32=0 pk=g f=01\nsrc=времени n n Zeit f=44\nsrc=не \\0 \\0 *\n"
       "src=было \\0 \\0 * f=04\n. . .\n"},
      {"after но, an adverb before у: будет is haben in the future, the perfective's present",
       "src=я n n ich f=11\nsrc=устал v v müd f=01\nsrc=, , , ,\nsrc=но c c aber\nsrc=завтра d d morgen\n"
       "src=у p p bei\nsrc=меня n n ich f=21,41\nsrc=будет v v werd f=31\nsrc=время n n Zeit f=14\n. . .\n",
       "src=я n n ich f=11\nsrc=устал v v müd f=01\nsrc=, , , ,\nsrc=но c c aber\nsrc=завтра d d morgen\n"
       "src=я n n ich f=11,41\nsrc=у v v hab c32=3 pk=g f=11\nsrc=время n n Zeit f=44\nsrc=будет \\0 \\0 * f=31\n. . .\n"},
      {"a verb in the clause after the comma's у: bei stays",
       "cap=1 src=Когда 2 2 wenn\nsrc=у p p bei\nsrc=меня n n ich f=21\nsrc=болит v v schmerz f=31\n"
       "src=голова n n Kopf f=11\nsrc=, , , ,\nsrc=я n n ich f=11\nsrc=сплю v v schlaf f=11\n. . .\n",
       "cap=1 src=Когда 2 2 wenn\nsrc=у p p bei\nsrc=меня n n ich f=21\nsrc=болит v v schmerz f=31\n"
       "src=голова n n Kopf f=11\nsrc=, , , ,\nsrc=я n n ich f=11\nsrc=сплю v v schlaf f=11\n. . .\n"},
  });
}

// After a modal, будет becomes a d-class placeholder written as *. был does the same, and every
// reading of the modal has its f rewritten, 31 to 01 and 32 to 02. Other verbs such as хочет are
// left alone. бы marks each reading of the verb before it with wc=k. Before a predicative, будет
// turns into werd with pk=f and the predicative gets vk=f; было stays sei and only the predicative
// gets vk=p.
TEST_F(RussianConstructionRulesTest, Auxiliaries) {
  Run({
      {"modal with будет", "v v könn vk=m f=31\nsrc=будет v v werd\nv v arbeit f=00\n. . .\n",
       "v v könn vk=m f=31\nsrc=будет d d *\nv v arbeit f=00\n. . .\n"},
      {"modal with был", "v v könn vk=m f=31 || v v könn vk=m f=32\nsrc=был v v war\nv v arbeit f=00\n. . .\n",
       "v v könn vk=m f=01 || v v könn vk=m f=02\nsrc=был d d *\nv v arbeit f=00\n. . .\n"},
      {"modal with another verb: nothing", "v v könn vk=m f=31\nsrc=хочет v v woll\nv v arbeit f=00\n. . .\n",
       "v v könn vk=m f=31\nsrc=хочет v v woll\nv v arbeit f=00\n. . .\n"},
      {"бы makes the verb conditional", "v v ginge f=31 || v v ginge f=32\nsrc=бы d d *\n. . .\n",
       "wc=k v v ginge f=31 || wc=k v v ginge f=32\nsrc=бы d d *\n. . .\n"},
      {"future with a predicative",
       "src=будет v v sei f=31\nsrc=холодно s s kalt\n. . .\n",
       "src=будет v v werd pk=f k2=\\x029 f=31\nsrc=холодно s s kalt vk=f\n. . .\n"},
      {"past with a predicative", "src=было v v sei f=31\nsrc=холодно s s kalt\n. . .\n",
       "src=было v v sei f=31\nsrc=холодно s s kalt vk=p\n. . .\n"},
  });
}

// After много or мало, the genitive noun and every adjective between are rewritten, f=22 to f=42
// here, which the case names read as genitive to accusative. A noun that is not genitive (книга,
// f=11) is left as it is.
TEST_F(RussianConstructionRulesTest, QuantityWithoutGenitive) {
  Run({
      {"много and a genitive noun: the accusative",
       "src=много d d viel\nsrc=книг n n Buch f=22\n. . .\n", "src=много d d viel\nsrc=книг n n Buch f=42\n. . .\n"},
      {"adjectives between take it too",
       "src=мало d d wenig\nsrc=новых a a neu f=22\nsrc=книг n n Buch f=22\n. . .\n",
       "src=мало d d wenig\nsrc=новых a a neu f=42\nsrc=книг n n Buch f=42\n. . .\n"},
      {"no genitive after it: nothing changes", "src=много d d viel\nsrc=книга n n Buch f=11\n. . .\n",
       "src=много d d viel\nsrc=книга n n Buch f=11\n. . .\n"},
  });
}

}  // namespace
}  // namespace mireld
