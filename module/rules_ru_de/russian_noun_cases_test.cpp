/*
 * Tests each Russian-to-German noun-case step on its own: each TEST_F passes one step and a list
 * of cases to Run, which forwards them to RunPass. A case is a label, the input sentence with one
 * word per line and the readings of one word joined by " || ", and the sentence as the step should
 * leave it. Each list mixes cases that must change with cases that must stay, since every step
 * fires only on a narrow pattern of neighbouring words.
 */
#include "module/rules_ru_de/russian_noun_cases.h"

#include <gtest/gtest.h>

#include <vector>

#include "testkit/context_fixture.h"
#include "testkit/sentence_cases.h"

namespace mireld {
namespace {

class RussianNounCasesTest : public testkit::ContextCaseTest {
 protected:
  // Every list runs in the Russian-to-German direction; the step is passed as a plain function
  // pointer.
  void Run(void (*step)(Sentence&), const std::vector<PassCase>& cases) {
    RunPass(cases, testkit::Direction::RussianToGerman, step);
  }
};

TEST_F(RussianNounCasesTest, InstrumentalPredicate) {
  // After a linking verb, adverbs with one entry are skipped, then instrumental adjectives. Only
  // an instrumental noun ends the group, and each word of the group then turns nominative; a comma
  // and чем start a second group the same way. Стать still matches because IsLinkingVerb lowers
  // its initial first. дома after был stays because no instrumental noun begins there, so the
  // helper returns 0.
  Run(&InstrumentalPredicate,
      {
          {"был учителем: the nominative", "src=он n n er f=11\nsrc=был v v sei f=01\nsrc=учителем n n Lehrer f=51\n. . .\n",
           "src=он n n er f=11\nsrc=был v v sei f=01\nsrc=учителем n n Lehrer f=11\n. . .\n"},
          {"стал with an adverb and an adjective between",
           "src=стал v v werd f=01\nsrc=очень d d sehr\nsrc=хорошим a a gut f=51\nsrc=врачом n n Arzt f=51\n. . .\n",
           "src=стал v v werd f=01\nsrc=очень d d sehr\nsrc=хорошим a a gut f=11\nsrc=врачом n n Arzt f=11\n. . .\n"},
          {"what чем compares it with too",
           "src=был v v sei f=01\nsrc=птицей n n Vogel f=53\nsrc=, , , ,\nsrc=чем c c als\nsrc=рыбой n n Fisch f=53\n. . .\n",
           "src=был v v sei f=01\nsrc=птицей n n Vogel f=13\nsrc=, , , ,\nsrc=чем c c als\nsrc=рыбой n n Fisch f=13\n. . .\n"},
          {"a linking verb opening the sentence, with its capital",
           "cap=1 src=Стать v v werd f=00\nsrc=врачом n n Arzt f=51\nsrc=- - - -\nsrc=мечта n n Traum f=13\n. . .\n",
           "cap=1 src=Стать v v werd f=00\nsrc=врачом n n Arzt f=11\nsrc=- - - -\nsrc=мечта n n Traum f=13\n. . .\n"},
          {"another verb: the instrumental of means stays",
           "src=режет v v schneid f=31\nsrc=ножом n n Messer f=51\n. . .\n",
           "src=режет v v schneid f=31\nsrc=ножом n n Messer f=51\n. . .\n"},
          {"a noun in another case after был stays",
           "src=был v v sei f=01\nsrc=дома n n Haus f=24\n. . .\n", "src=был v v sei f=01\nsrc=дома n n Haus f=24\n. . .\n"},
      });
}

TEST_F(RussianNounCasesTest, PredicateAdjective) {
  // Every pair of трудной and интересной becomes nominative, not only the instrumental one,
  // because MakePredicative rewrites each pair once PredicateCase finds a nominative or
  // instrumental. The comma is skipped, and но moves the check to the next word. хорошим stays
  // because a noun follows, первым because it is of the definite kind, and пришёл is not a linking
  // verb.
  Run(&PredicateAdjective,
      {
          {"the instrumental after был: the bare form, the nominative",
           "src=он n n er f=11\nsrc=был v v sei f=01\nsrc=усталым a a müde f=51\n. . .\n",
           "src=он n n er f=11\nsrc=был v v sei f=01\nsrc=усталым wc=s a a müde f=11\n. . .\n"},
          {"a nominative with an adverb between",
           "src=была v v sei f=03\nsrc=очень d d sehr\nsrc=хорошая a a gut f=13\n. . .\n",
           "src=была v v sei f=03\nsrc=очень d d sehr\nsrc=хорошая wc=s a a gut f=13\n. . .\n"},
          {"one of several cases is the instrumental; a second adjective after но",
           "src=была v v sei f=03\nsrc=трудной a a schwer f=23,33,53\nsrc=, , , ,\nsrc=но c c aber\n"
           "src=интересной a a interessant f=23,53\n. . .\n",
           "src=была v v sei f=03\nsrc=трудной wc=s a a schwer f=13,13,13\nsrc=, , , ,\nsrc=но c c aber\n"
           "src=интересной wc=s a a interessant f=13,13\n. . .\n"},
          {"a noun after it: an attribute, no predicate",
           "src=был v v sei f=01\nsrc=хорошим a a gut f=51\nsrc=врачом n n Arzt f=51\n. . .\n",
           "src=был v v sei f=01\nsrc=хорошим a a gut f=51\nsrc=врачом n n Arzt f=51\n. . .\n"},
          {"an adjective of the definite kind keeps its ending",
           "src=был v v sei f=01\nsrc=первым a a erst f=51\n. . .\n",
           "src=был v v sei f=01\nsrc=первым a a erst f=51\n. . .\n"},
          {"another verb: nothing changes",
           "src=пришёл v v komm f=01\nsrc=усталым a a müde f=51\n. . .\n",
           "src=пришёл v v komm f=01\nsrc=усталым a a müde f=51\n. . .\n"},
      });
}

TEST_F(RussianNounCasesTest, PredicateAdjectiveAfterSeeming) {
  // IsVerbOfSeeming tries readings in turn, so показался passes on its second one. Dative nouns
  // such as мне and adverbs with one entry are skipped. The adjective must not read as nominative
  // and must have an instrumental pair, so странный stays. бедным stays because helf is not a verb
  // of seeming. The fühl and bleib cases expect those stems to be found in the lexicon's list.
  Run(&PredicateAdjectiveAfterSeeming,
      {
          {"the instrumental after scheinen: the bare form",
           "src=он n n er f=11\nsrc=казался w w schein f=01\nsrc=усталым a a müde f=51,32\n. . .\n",
           "src=он n n er f=11\nsrc=казался w w schein f=01\nsrc=усталым wc=s a a müde f=11,12\n. . .\n"},
          {"a later reading is the verb of seeming; a dative and an adverb between",
           "src=показался w w zeig f=01 || src=показался w w erschein f=01\nsrc=мне n n ich f=31\n"
           "src=очень d d sehr\nsrc=скучным a a langweilig f=51,32\n. . .\n",
           "src=показался w w zeig f=01 || src=показался w w erschein f=01\nsrc=мне n n ich f=31\n"
           "src=очень d d sehr\nsrc=скучным wc=s a a langweilig f=11,12\n. . .\n"},
          {"the phrase чувствовать себя",
           "span=2 src=\"чувствую себя\" v v fühl iv=s f=13\nsrc=счастливой a a glücklich f=23,33,53,63\n. . .\n",
           "span=2 src=\"чувствую себя\" v v fühl iv=s f=13\nsrc=счастливой wc=s a a glücklich f=13,13,13,13\n. . .\n"},
          {"bleiben (остаться) too",
           "src=осталась w w bleib f=03\nsrc=открытой a a offen f=23,33,53,63\n. . .\n",
           "src=осталась w w bleib f=03\nsrc=открытой wc=s a a offen f=13,13,13,13\n. . .\n"},
          {"a nominative after the verb is no predicate of it",
           "src=кажется w w schein f=31\nsrc=странный a a merkwürdig f=11\n. . .\n",
           "src=кажется w w schein f=31\nsrc=странный a a merkwürdig f=11\n. . .\n"},
          {"a noun after it: an attribute",
           "src=казался w w schein f=01\nsrc=хорошим a a gut f=51\nsrc=врачом n n Arzt f=51\n. . .\n",
           "src=казался w w schein f=01\nsrc=хорошим a a gut f=51\nsrc=врачом n n Arzt f=51\n. . .\n"},
          {"another verb: nothing changes (Я помогаю бедным)",
           "src=помогаю v v helf f=11\nsrc=бедным a a arm f=32,51\n. . .\n",
           "src=помогаю v v helf f=11\nsrc=бедным a a arm f=32,51\n. . .\n"},
      });
}

TEST_F(RussianNounCasesTest, NumeralNotName) {
  // The step needs at least three words and a noun in second place. It then deletes every reading
  // of the first word except the last reading that is an adjective of the numeral kind, so only
  // the second reading of Одна is left. In the second case из is no noun, and both readings stay.
  Run(&NumeralNotName,
      {
          {"Одна before its noun: the numeral, not the name",
           "cap=1 src=Одна a n Odin f=13 || src=Одна a a ein c30=\\x02 f=13\nsrc=девочка n n Mädchen f=13\nsrc=читает v v les f=31\n. . .\n",
           "cap=1 src=Одна a a ein c30=\\x02 f=13\nsrc=девочка n n Mädchen f=13\nsrc=читает v v les f=31\n. . .\n"},
          {"no noun after it: the readings stay",
           "cap=1 src=Один a n Odin f=11 || src=Один a a ein c30=\\x02 f=11\nsrc=из p p aus\nsrc=нас n n wir f=22\n. . .\n",
           "cap=1 src=Один a n Odin f=11 || src=Один a a ein c30=\\x02 f=11\nsrc=из p p aus\nsrc=нас n n wir f=22\n. . .\n"},
      });
}

TEST_F(RussianNounCasesTest, ClockTimeWithV) {
  // The clock noun is looked up by its base word, so часов and часа both match. в becomes um with
  // the accusative, and the noun becomes an adverb with the lexicon's German word. A number is
  // source text starting with a digit or a numeral of the dictionary. через is not в, and the base
  // дн is no clock noun, so those cases stay.
  Run(&ClockTimeWithV,
      {
          {"в + numeral + час: um ... Uhr",
           "src=в p p in c30=3\nsrc=семь n a sieben c30=\\x02 f=24\nsrc=часов base=час n n Stunde f=22\n. . .\n",
           "src=в p p um c30=4\nsrc=семь n a sieben c30=\\x02 f=24\nsrc=часов base=час d d Uhr f=22\n. . .\n"},
          {"digits", "src=в p p in c30=3\nsrc=5 n n 5\nsrc=часов base=час n n Stunde f=22\n. . .\n",
           "src=в p p um c30=4\nsrc=5 n n 5\nsrc=часов base=час d d Uhr f=22\n. . .\n"},
          {"через: a stretch of time, not the time of day",
           "src=через p p in c30=3\nsrc=два n a zwei c30=\\x02 f=14\nsrc=часа base=час n n Stunde f=21\n. . .\n",
           "src=через p p in c30=3\nsrc=два n a zwei c30=\\x02 f=14\nsrc=часа base=час n n Stunde f=21\n. . .\n"},
          {"в + numeral + another noun: nothing changes",
           "src=в p p in c30=3\nsrc=два n a zwei c30=\\x02 f=14\nsrc=дня base=дн n n Tag f=21\n. . .\n",
           "src=в p p in c30=3\nsrc=два n a zwei c30=\\x02 f=14\nsrc=дня base=дн n n Tag f=21\n. . .\n"},
      });
}

TEST_F(RussianNounCasesTest, BareClockTimeWithV) {
  // IsHourNumber accepts one or two digits up to 24, or a dictionary numeral with no pairs or with
  // an accusative pair. 2020 has four digits and is no such numeral, and двух is expected to have
  // no accusative pair. A comma after the number lets the change through, while the noun лет
  // blocks it. Only the preposition is rewritten.
  Run(&BareClockTimeWithV,
      {
          {"a numeral alone: um", "src=в p p in c30=3\nsrc=восемь n a acht c30=\\x02\n. . .\n",
           "src=в p p um c30=4\nsrc=восемь n a acht c30=\\x02\n. . .\n"},
          {"digits before a comma", "src=в p p in c30=3\nsrc=7 n n 7\nsrc=, , , ,\n. . .\n",
           "src=в p p um c30=4\nsrc=7 n n 7\nsrc=, , , ,\n. . .\n"},
          {"a noun after the number: nothing changes",
           "src=в p p in c30=3\nsrc=восемь n a acht c30=\\x02 f=44\nsrc=лет n n Jahr f=22\n. . .\n",
           "src=в p p in c30=3\nsrc=восемь n a acht c30=\\x02 f=44\nsrc=лет n n Jahr f=22\n. . .\n"},
          {"a numeral that is no accusative", "src=в p p in c30=3\nsrc=двух n a zwei c30=\\x02 f=62\n. . .\n",
           "src=в p p in c30=3\nsrc=двух n a zwei c30=\\x02 f=62\n. . .\n"},
          {"a year's digits", "src=в p p in c30=3\nsrc=2020 n n 2020\n. . .\n",
           "src=в p p in c30=3\nsrc=2020 n n 2020\n. . .\n"},
          {"another preposition", "src=на p p auf c30=4\nsrc=восемь n a acht c30=\\x02\n. . .\n",
           "src=на p p auf c30=4\nsrc=восемь n a acht c30=\\x02\n. . .\n"},
      });
}

TEST_F(RussianNounCasesTest, DateWithMonth) {
  // The month is matched by its German form in the month list and needs one or two digits right
  // before it, so 5 лет stays. Plural pairs turn masculine and genitive pairs turn accusative, and
  // the day gains a dot (1 → 1.). In с 10 по 24 июня, по is not ab, 10 is a day and с gives ab, so
  // по becomes bis, 10 becomes 10. and с becomes vom.
  Run(&DateWithMonth,
      {
          {"с + a day and its month: ab, the ordinal, the month's plain form",
           "src=с p p von c30=2\nsrc=1 n n 1\nsrc=января n n Januar f=21\n. . .\n",
           "src=с d d ab\nsrc=1 n n 1.\nsrc=января n n Januar f=41\n. . .\n"},
          {"до: bis zum; the month after a number no plural",
           "src=до p p bis c30=2\nsrc=15 n n 15\nsrc=марта n n März f=22\n. . .\n",
           "src=до d d \"bis zum\"\nsrc=15 n n 15.\nsrc=марта n n März f=41\n. . .\n"},
          {"с ... по ...: vom ... bis",
           "src=с p p von c30=2\nsrc=10 n n 10\nsrc=по p p nach c30=4\nsrc=24 n n 24\nsrc=июня n n Juni f=22\n. . .\n",
           "src=с d d vom\nsrc=10 n n 10.\nsrc=по d d bis\nsrc=24 n n 24.\nsrc=июня n n Juni f=41\n. . .\n"},
          {"no preposition: the ordinal only", "src=2 n n 2\nsrc=января n n Januar f=21\n. . .\n",
           "src=2 n n 2.\nsrc=января n n Januar f=41\n. . .\n"},
          {"a number before another noun: nothing changes", "src=с p p von c30=2\nsrc=5 n n 5\nsrc=лет n n Jahr f=22\n. . .\n",
           "src=с p p von c30=2\nsrc=5 n n 5\nsrc=лет n n Jahr f=22\n. . .\n"},
      });
}

TEST_F(RussianNounCasesTest, YearWithV) {
  // IsYearAt wants exactly four digits, so 20 fails. The noun must be a year noun by its base
  // word, so квартал fails. в is written with the lexicon row's German, and год with the unsaid
  // form, both as adverbs.
  Run(&YearWithV,
      {
          {"в + a year + год: im Jahr and the number",
           "src=в p p in c30=6\nsrc=2020 n n 2020\nsrc=году base=год n n Jahr f=61\n. . .\n",
           "src=в d d \"im Jahr\"\nsrc=2020 n n 2020\nsrc=году base=год d d * f=61\n. . .\n"},
          {"a number of another length: nothing changes",
           "src=в p p in c30=6\nsrc=20 n n 20\nsrc=году base=год n n Jahr f=61\n. . .\n",
           "src=в p p in c30=6\nsrc=20 n n 20\nsrc=году base=год n n Jahr f=61\n. . .\n"},
          {"another noun after the year: nothing changes",
           "src=в p p in c30=6\nsrc=2020 n n 2020\nsrc=квартале base=квартал n n Quartal f=61\n. . .\n",
           "src=в p p in c30=6\nsrc=2020 n n 2020\nsrc=квартале base=квартал n n Quartal f=61\n. . .\n"},
      });
}

// The verbs of change by the stem of their reading (выросли: выр).
TEST_F(RussianNounCasesTest, DifferenceWithNa) {
  // After на there must be at least one number, then a noun or %, so на неделю keeps auf. The
  // задержали case expects the clause check to find a verb of change after the group, and the
  // comma case expects the comma to end the clause of выросли. A comparative right after the group
  // would also be enough.
  Run(&DifferenceWithNa,
      {
          {"a verb of change, на + numeral + noun: um",
           "src=Цены n n Preis f=12\nsrc=выросли base=выр v v wachs f=02\nsrc=на p p auf c30=4\n"
           "src=пять n a fünf c30=\\x02 f=44\nsrc=процентов n n Prozent f=22\n. . .\n",
           "src=Цены n n Preis f=12\nsrc=выросли base=выр v v wachs f=02\nsrc=на p p um c30=4\n"
           "src=пять n a fünf c30=\\x02 f=44\nsrc=процентов n n Prozent f=22\n. . .\n"},
          {"digits and the per cent sign",
           "src=прибыль n n Gewinn f=13\nsrc=выросла base=выр v v wachs f=03\nsrc=на p p auf c30=4\nsrc=12 n n 12\n"
           "src=% n n %\n. . .\n",
           "src=прибыль n n Gewinn f=13\nsrc=выросла base=выр v v wachs f=03\nsrc=на p p um c30=4\nsrc=12 n n 12\n"
           "src=% n n %\n. . .\n"},
          {"a verb of change in -ся: um",
           "src=зарплата n n Gehalt f=13\nsrc=увеличилась base=увелич w w mehr f=03\nsrc=на p p auf c30=4\n"
           "src=десять n a zehn c30=\\x02 f=44\nsrc=процентов n n Prozent f=22\n. . .\n",
           "src=зарплата n n Gehalt f=13\nsrc=увеличилась base=увелич w w mehr f=03\nsrc=на p p um c30=4\n"
           "src=десять n a zehn c30=\\x02 f=44\nsrc=процентов n n Prozent f=22\n. . .\n"},
          {"the verb after the group: um",
           "src=на p p auf c30=4\nsrc=два n a zwei c30=\\x02 f=44\nsrc=часа n n Stunde f=21\n"
           "src=задержали base=задерж v v halt f=02\n. . .\n",
           "src=на p p um c30=4\nsrc=два n a zwei c30=\\x02 f=44\nsrc=часа n n Stunde f=21\n"
           "src=задержали base=задерж v v halt f=02\n. . .\n"},
          {"another verb: auf stays (поехал на два дня)",
           "src=поехал base=по v v fahr f=01\nsrc=на p p auf c30=4\nsrc=два n a zwei c30=\\x02 f=44\n"
           "src=дня n n Tag f=21\n. . .\n",
           "src=поехал base=по v v fahr f=01\nsrc=на p p auf c30=4\nsrc=два n a zwei c30=\\x02 f=44\n"
           "src=дня n n Tag f=21\n. . .\n"},
          {"a verb of change in another clause: auf stays",
           "src=цены n n Preis f=12\nsrc=выросли base=выр v v wachs f=02\nsrc=, , , ,\nsrc=я n n ich f=11\n"
           "src=уехал base=у v v fahr f=01\nsrc=на p p auf c30=4\nsrc=пять n a fünf c30=\\x02 f=44\n"
           "src=дней n n Tag f=22\n. . .\n",
           "src=цены n n Preis f=12\nsrc=выросли base=выр v v wachs f=02\nsrc=, , , ,\nsrc=я n n ich f=11\n"
           "src=уехал base=у v v fahr f=01\nsrc=на p p auf c30=4\nsrc=пять n a fünf c30=\\x02 f=44\n"
           "src=дней n n Tag f=22\n. . .\n"},
          {"a verb of change, на + a noun without a number: auf stays",
           "src=отложили base=отлож v v verschieb f=02\nsrc=на p p auf c30=4\nsrc=неделю n n Woche f=43\n. . .\n",
           "src=отложили base=отлож v v verschieb f=02\nsrc=на p p auf c30=4\nsrc=неделю n n Woche f=43\n. . .\n"},
      });
}

TEST_F(RussianNounCasesTest, InForSpanAfterCherez) {
  // Numbers, adjectives and quantity words such as несколько are skipped. The noun must be a
  // stretch of time by its German form, so лес keeps durch. ClauseVerbInPast takes the clause's
  // first verb whose first pair is not personless; if that pair has no person, through is nach,
  // otherwise in. With no verb, as in the first case, it is in; the governed case becomes the
  // dative.
  Run(&InForSpanAfterCherez,
      {
          {"a stretch of time alone: in + dative",
           "src=через p p durch c30=4\nsrc=неделю n n Woche f=43\n. . .\n",
           "src=через p p in c30=3\nsrc=неделю n n Woche f=43\n. . .\n"},
          {"counted by a numeral",
           "src=через p p durch c30=4\nsrc=десять n a zehn c30=\\x02 f=44\nsrc=дней n n Tag f=22\n. . .\n",
           "src=через p p in c30=3\nsrc=десять n a zehn c30=\\x02 f=44\nsrc=дней n n Tag f=22\n. . .\n"},
          {"counted by несколько",
           "src=через p p durch c30=4\nsrc=несколько d d einige\nsrc=дней n n Tag f=22\n. . .\n",
           "src=через p p in c30=3\nsrc=несколько d d einige\nsrc=дней n n Tag f=22\n. . .\n"},
          {"told of the past: nach",
           "src=через p p durch c30=4\nsrc=неделю n n Woche f=43\nsrc=она n n sie\nsrc=позвонила v v ruf f=03\n. . .\n",
           "src=через p p nach c30=3\nsrc=неделю n n Woche f=43\nsrc=она n n sie\nsrc=позвонила v v ruf f=03\n. . .\n"},
          {"a place: durch stays", "src=через p p durch c30=4\nsrc=лес n n Wald f=41\n. . .\n",
           "src=через p p durch c30=4\nsrc=лес n n Wald f=41\n. . .\n"},
          {"another preposition before a stretch of time stays",
           "src=на p p auf c30=4\nsrc=неделю n n Woche f=43\n. . .\n",
           "src=на p p auf c30=4\nsrc=неделю n n Woche f=43\n. . .\n"},
      });
}

TEST_F(RussianNounCasesTest, MeasuredGroupInMeasuresCase) {
  // The case comes from the measure's first pair, or from the number before the measure, mapped by
  // GermanCaseOfMeasure: the instrumental becomes the dative, and a genitive gives Blank, which
  // skips the word, so бутылки after цена stays. Adjectives before the noun get the same target
  // case. The noun must read genitive and must not carry the sem code the step takes for a person,
  // so отца stays.
  Run(&MeasuredGroupInMeasuresCase,
      {
          {"what a measure holds: German says it in the measure's case",
           "src=стакан n n Glas f=41\nsrc=воды n n Wasser f=23\n. . .\n",
           "src=стакан n n Glas f=41\nsrc=воды n n Wasser tc=4 f=23\n. . .\n"},
          {"after a numeral: the numeral's case",
           "src=два n a zwei c30=\\x02 f=11\nsrc=килограмма n n Kilogramm f=21\nsrc=сахара n n Zucker f=21\n. . .\n",
           "src=два n a zwei c30=\\x02 f=11\nsrc=килограмма n n Kilogramm f=21\nsrc=сахара n n Zucker tc=1 f=21\n. . .\n"},
          {"an instrumental measure: the dative, adjectives along",
           "src=бутылкой n n Flasche f=53\nsrc=красного a a rot f=21\nsrc=вина n n Wein f=24\n. . .\n",
           "src=бутылкой n n Flasche f=53\nsrc=красного a a rot tc=3 f=21\nsrc=вина n n Wein tc=3 f=24\n. . .\n"},
          {"a person is the owner, not what is measured",
           "src=стакан n n Glas f=11\nsrc=отца sem=о n n Vater f=21\n. . .\n",
           "src=стакан n n Glas f=11\nsrc=отца sem=о n n Vater f=21\n. . .\n"},
          {"a measure in the genitive is another's attribute: German's genitive",
           "src=цена n n Preis f=13\nsrc=бутылки n n Flasche f=23\nsrc=вина n n Wein f=24\n. . .\n",
           "src=цена n n Preis f=13\nsrc=бутылки n n Flasche f=23\nsrc=вина n n Wein f=24\n. . .\n"},
          {"another noun's genitive stays", "src=цвет n n Farbe f=41\nsrc=воды n n Wasser f=23\n. . .\n",
           "src=цвет n n Farbe f=41\nsrc=воды n n Wasser f=23\n. . .\n"},
      });
}

TEST_F(RussianNounCasesTest, AboutBeforeNumber) {
  // около changes only before source text starting with a digit or before a dictionary numeral. It
  // then keeps one reading, becomes the adverb etwa and loses its Code30, which is why the c30
  // field is gone in the expected line.
  Run(&AboutBeforeNumber,
      {
          {"около before a numeral: etwa", "src=около p p bei c30=3\nsrc=тысячи n a tausend c30=\\x02 f=23\n"
           "src=человек n n Mensch f=22\n. . .\n",
           "src=около d d etwa\nsrc=тысячи n a tausend c30=\\x02 f=23\nsrc=человек n n Mensch f=22\n. . .\n"},
          {"before digits", "src=около p p bei c30=3\nsrc=20 n n 20\n. . .\n", "src=около d d etwa\nsrc=20 n n 20\n. . .\n"},
          {"before a noun: the preposition stays", "src=около p p bei c30=3\nsrc=дома n n Haus f=24\n. . .\n",
           "src=около p p bei c30=3\nsrc=дома n n Haus f=24\n. . .\n"},
      });
}

TEST_F(RussianNounCasesTest, AllAlone) {
  // Only the source forms все and Все match, and only when no noun or adjective follows. Each
  // adjective reading with the all stem is cut to one pair, nominative plural, which is the single
  // pair the expected line shows.
  Run(&AllAlone,
      {
          {"Все before a verb: the nominative plural", "src=Все a a all\nsrc=знают v v wiss f=32\n. . .\n",
           "src=Все a a all f=12\nsrc=знают v v wiss f=32\n. . .\n"},
          {"все before its noun stays", "src=все a a all f=12\nsrc=ученики n n Schüler f=12\n. . .\n",
           "src=все a a all f=12\nsrc=ученики n n Schüler f=12\n. . .\n"},
      });
}

}  // namespace
}  // namespace mireld
