/*
 * Tests each reading-choice step of russian_noun_readings.h on its own through RunPass in the
 * Russian-to-German direction. Every case gives a description, a sentence whose words list their
 * alternative readings joined by ||, and the sentence expected after the step. The steps only drop
 * readings through rules_ru::DeleteOrSkip or rewrite a kept noun's feature pair, and none adds a
 * word. Each expected text is therefore its input with some readings gone, and cases where the two
 * agree pin when a word must stay ambiguous.
 */
#include "module/rules_ru_de/russian_noun_readings.h"

#include <gtest/gtest.h>

#include "testkit/context_fixture.h"
#include "testkit/sentence_cases.h"

namespace mireld {
namespace {

// Uses ContextCaseTest as it is; each test here passes the direction to RunPass itself.
class RussianNounReadingsTest : public testkit::ContextCaseTest {};

// In the first case, KeepLocativeReadings drops the Angelschnur reading of лесу, which has no
// masculine dative pair. It then sets the Wald reading to a single feature pair, the masculine
// prepositional. тёмном between is walked past because it has a prepositional adjective reading.
TEST_F(RussianNounReadingsTest, SecondLocativeAfterVOrNa) {
  // берегу loses its verb reading the same way. прошлом is walked past because
  // HasPrepositionalAdjectiveReading needs just one such reading, even though it also has a noun
  // reading. по fails IsVOrNa, and дому is not among the lexicon's second locative forms. Where no
  // reading is a masculine dative, KeepLocativeReadings returns before deleting anything.
  RunPass(
      {
          {"an adjective between: the dative is the prepositional, another lemma's reading goes",
           "src=в p p in c32=4 || src=в p p in c32=6\nsrc=тёмном a a dunkel f=61,64\n"
           "src=лесу n n Wald f=31 || src=лесу n n Angelschnur f=43\n. . .\n",
           "src=в p p in c32=4 || src=в p p in c32=6\nsrc=тёмном a a dunkel f=61,64\nsrc=лесу n n Wald f=61\n. . .\n"},
          {"на: a verb's reading of the form goes",
           "src=на p p auf c32=6\nsrc=берегу v v hüt f=11 || src=берегу n n Ufer f=31\n. . .\n",
           "src=на p p auf c32=6\nsrc=берегу n n Ufer f=61\n. . .\n"},
          {"a word read as a prepositional adjective and as a noun between",
           "src=в p p in c32=6\nsrc=прошлом a a vorig f=61,64 || src=прошлом n n Vergangenheit f=64\n"
           "src=году n n Jahr f=31\n. . .\n",
           "src=в p p in c32=6\nsrc=прошлом a a vorig f=61,64 || src=прошлом n n Vergangenheit f=64\n"
           "src=году n n Jahr f=61\n. . .\n"},
          {"по keeps the dative", "src=по p p nach c32=3\nsrc=саду n n Garten f=31\n. . .\n",
           "src=по p p nach c32=3\nsrc=саду n n Garten f=31\n. . .\n"},
          {"a form the lexicon does not list stays", "src=в p p in c32=6\nsrc=дому n n Haus f=31\n. . .\n",
           "src=в p p in c32=6\nsrc=дому n n Haus f=31\n. . .\n"},
          {"no masculine dative among the readings: all stay",
           "src=в p p in c32=4\nsrc=лесу n n Angelschnur f=43\n. . .\n",
           "src=в p p in c32=4\nsrc=лесу n n Angelschnur f=43\n. . .\n"},
      },
      testkit::Direction::RussianToGerman, &SecondLocativeAfterVOrNa);
}

// прошлом keeps only its adjective reading because году's only reading is a noun with a feature
// pair equal to one of vorig's pairs in MembersAgree. рабочие stays when завода shares no pair
// with it. прошлом stays before уже because AllReadingsAre fails on a word that is not all nouns.
TEST_F(RussianNounReadingsTest, AdjectiveBeforeAgreeingNoun) {
  // Each expected text leaves the following noun as it was; only the word before it loses its
  // non-adjective readings.
  RunPass(
      {
          {"an agreeing noun after it: the adjective",
           "src=в p p in c32=6\nsrc=прошлом a a vorig f=61,64 || src=прошлом n n Vergangenheit f=64\n"
           "src=году n n Jahr f=61\n. . .\n",
           "src=в p p in c32=6\nsrc=прошлом a a vorig f=61,64\nsrc=году n n Jahr f=61\n. . .\n"},
          {"a genitive after it: both stay",
           "src=рабочие a a arbeitend f=12,42 || src=рабочие n n Arbeiter f=12,42\nsrc=завода n n Werk f=21\n. . .\n",
           "src=рабочие a a arbeitend f=12,42 || src=рабочие n n Arbeiter f=12,42\nsrc=завода n n Werk f=21\n. . .\n"},
          {"no noun after it: both stay",
           "src=прошлом a a vorig f=61,64 || src=прошлом n n Vergangenheit f=64\nsrc=уже d d schon\n. . .\n",
           "src=прошлом a a vorig f=61,64 || src=прошлом n n Vergangenheit f=64\nsrc=уже d d schon\n. . .\n"},
      },
      testkit::Direction::RussianToGerman, &AdjectiveBeforeAgreeingNoun);
}

// все has two adjective readings: a bare one with FeatureCount 0 and a declined one. In the first
// case, a pair of the declined reading matches a pair of книги's second reading, so the bare
// reading is deleted. Nothing changes before a verb, before детям, which shares no pair with the
// declined reading, or when все has a noun reading, since DeclinedReadingAgreesBesideBareOne
// returns false at the first reading that is not an adjective.
TEST_F(RussianNounReadingsTest, DeclinedReadingBeforeNoun) {
  // Both readings of книги are kept; this step never touches the word after the adjective.
  RunPass(
      {
          {"a noun one declined reading agrees with: the reading without a case goes",
           "src=прочитал v v les f=01\nsrc=все a a all c30=\\x01 || src=все a a all c30=\\x01 f=12,42,14,44\n"
           "src=книги n n Buch c30=4 f=23 || src=книги n n Buch c30=2 f=12,42\n. . .\n",
           "src=прочитал v v les f=01\nsrc=все a a all c30=\\x01 f=12,42,14,44\n"
           "src=книги n n Buch c30=4 f=23 || src=книги n n Buch c30=2 f=12,42\n. . .\n"},
          {"no noun after it: both stay",
           "src=все a a all c30=\\x01 || src=все a a all c30=\\x01 f=12,42,14,44\nsrc=знают v v kenn f=32\n. . .\n",
           "src=все a a all c30=\\x01 || src=все a a all c30=\\x01 f=12,42,14,44\nsrc=знают v v kenn f=32\n. . .\n"},
          {"a noun no declined reading agrees with: both stay",
           "src=все a a all c30=\\x01 || src=все a a all c30=\\x01 f=12,42,14,44\nsrc=детям n n Kind c30=2 f=32\n"
           ". . .\n",
           "src=все a a all c30=\\x01 || src=все a a all c30=\\x01 f=12,42,14,44\nsrc=детям n n Kind c30=2 f=32\n"
           ". . .\n"},
          {"a noun reading among the word's readings: both stay",
           "src=все a a all c30=\\x01 || src=все n n Alle c30=2 f=12\nsrc=книги n n Buch c30=2 f=12,42\n. . .\n",
           "src=все a a all c30=\\x01 || src=все n n Alle c30=2 f=12\nsrc=книги n n Buch c30=2 f=12,42\n. . .\n"},
      },
      testkit::Direction::RussianToGerman, &DeclinedReadingBeforeNoun);
}

// дома loses its daheim reading after из, whose one-word preposition reading governs a case that
// one of дома's noun pairs has. This holds whether дома follows at once or after старого, which is
// walked past because all its readings are adjectives. Both readings stay after этом, where the
// case expects the walk to stop, so the word checked has no adverb reading.
TEST_F(RussianNounReadingsTest, NounAfterPreposition) {
  // Both readings also stay after к, since no noun pair of дома has its governed case, and after a
  // verb. They stay too where до's first reading is a two-word phrase, because the step requires
  // that first reading to span one word.
  RunPass(
      {
          {"a preposition that governs the noun's case: the adverb goes",
           "src=из p p aus c32=2\nsrc=дома d d daheim || src=дома n n Haus f=21 || src=дома n n Haus f=12,42\n. . .\n",
           "src=из p p aus c32=2\nsrc=дома n n Haus f=21 || src=дома n n Haus f=12,42\n. . .\n"},
          {"an adjective between",
           "src=из p p aus c32=2\nsrc=старого a a alt f=21,24\nsrc=дома d d daheim || src=дома n n Haus f=21\n. . .\n",
           "src=из p p aus c32=2\nsrc=старого a a alt f=21,24\nsrc=дома n n Haus f=21\n. . .\n"},
          {"a pronoun that may stand for the group: both stay",
           "src=об p p über c32=6\nsrc=этом a a dies c30=\\x01 f=61,64\nsrc=уже d d schon || src=уже n n Ringelnatter f=61\n"
           ". . .\n",
           "src=об p p über c32=6\nsrc=этом a a dies c30=\\x01 f=61,64\nsrc=уже d d schon || src=уже n n Ringelnatter f=61\n"
           ". . .\n"},
          {"a preposition of another case: both stay",
           "src=к p p zu c32=3\nsrc=дома d d daheim || src=дома n n Haus f=21\n. . .\n",
           "src=к p p zu c32=3\nsrc=дома d d daheim || src=дома n n Haus f=21\n. . .\n"},
          {"no preposition: both stay",
           "src=сидит v v sitz f=31\nsrc=дома d d daheim || src=дома n n Haus f=21\n. . .\n",
           "src=сидит v v sitz f=31\nsrc=дома d d daheim || src=дома n n Haus f=21\n. . .\n"},
          {"a phrase beginning at the preposition: both stay",
           "span=2 src=\"до дома\" d d heim || src=до p p bis c32=2\nsrc=дома d d daheim || src=дома n n Haus f=21\n. . .\n",
           "span=2 src=\"до дома\" d d heim || src=до p p bis c32=2\nsrc=дома d d daheim || src=дома n n Haus f=21\n. . .\n"},
      },
      testkit::Direction::RussianToGerman, &NounAfterPreposition);
}

// The first word keeps only the readings whose form is in kSalutationAdjectives when it has at
// least two readings, word 2 is a noun whose first reading has the semantic code о, and word 3 is
// a comma or !. The first cases expect lieb to be listed and teuer not. Without that code
// (подарок) or with a verb as word 3, both readings stay.
TEST_F(RussianNounReadingsTest, SalutationSense) {
  // IsSalutationAt looks only at words 1 to 3, so спасибо after the comma in the second case plays
  // no part.
  RunPass(
      {
          {"before a person and !: the salutation's reading",
           "src=дорогая a a teuer f=13 || src=дорогая a a lieb f=13\nsrc=анна sem=о n n Anna f=13\nsrc=! ! ! !\n",
           "src=дорогая a a lieb f=13\nsrc=анна sem=о n n Anna f=13\nsrc=! ! ! !\n"},
          {"before a person and a comma",
           "src=дорогой a a teuer f=11 || src=дорогой a a lieb f=11\nsrc=друг sem=о n n Freund f=11\nsrc=, , , ,\n"
           "src=спасибо d d danke\n. . .\n",
           "src=дорогой a a lieb f=11\nsrc=друг sem=о n n Freund f=11\nsrc=, , , ,\nsrc=спасибо d d danke\n. . .\n"},
          {"before a thing: all stay",
           "src=дорогой a a teuer f=11 || src=дорогой a a lieb f=11\nsrc=подарок n n Geschenk f=11\nsrc=! ! ! !\n",
           "src=дорогой a a teuer f=11 || src=дорогой a a lieb f=11\nsrc=подарок n n Geschenk f=11\nsrc=! ! ! !\n"},
          {"a verb after the person: all stay",
           "src=дорогая a a teuer f=13 || src=дорогая a a lieb f=13\nsrc=анна sem=о n n Anna f=13\nv v komm f=31\n. . .\n",
           "src=дорогая a a teuer f=13 || src=дорогая a a lieb f=13\nsrc=анна sem=о n n Anna f=13\nv v komm f=31\n. . .\n"},
      },
      testkit::Direction::RussianToGerman, &SalutationSense);
}

// дома keeps only its noun readings after синие, whose pair matches дома's plural reading. The
// same happens after два, which is read as a numeral, so MembersAgree accepts дома's genitive pair
// without an equal pair.
TEST_F(RussianNounReadingsTest, NounAfterAgreeingAdjective) {
  // Both readings stay after старый, which shares no pair with дома. They stay after один, which
  // would agree through the numeral rule just as два does, so the case expects it on the
  // standing-pronoun list. They also stay after этом, which the case treats as a pronoun.
  RunPass(
      {
          {"an agreeing adjective: the adverb goes",
           "src=синие a a blau f=12,42\nsrc=дома d d daheim || src=дома n n Haus f=21 || src=дома n n Haus f=12,42\n"
           "src=стоят v v steh f=32\n. . .\n",
           "src=синие a a blau f=12,42\nsrc=дома n n Haus f=21 || src=дома n n Haus f=12,42\n"
           "src=стоят v v steh f=32\n. . .\n"},
          {"a numeral and its genitive",
           "src=купили v v kauf f=02\nsrc=два a a zwei c30=\\x02 f=11,41,14,44\nsrc=дома d d daheim || src=дома n n Haus f=21\n. . .\n",
           "src=купили v v kauf f=02\nsrc=два a a zwei c30=\\x02 f=11,41,14,44\nsrc=дома n n Haus f=21\n. . .\n"},
          {"an adjective that does not agree: both stay",
           "src=старый a a alt f=11,41\nsrc=дома d d daheim || src=дома n n Haus f=21\n. . .\n",
           "src=старый a a alt f=11,41\nsrc=дома d d daheim || src=дома n n Haus f=21\n. . .\n"},
          {"a numeral that stands alone: both stay",
           "src=он n n er f=11\nsrc=один a a ein c30=\\x02 f=11,41\nsrc=дома d d daheim || src=дома n n Haus f=21\n. . .\n",
           "src=он n n er f=11\nsrc=один a a ein c30=\\x02 f=11,41\nsrc=дома d d daheim || src=дома n n Haus f=21\n. . .\n"},
          {"a pronoun: both stay",
           "src=об p p über c32=6\nsrc=этом a a dies c30=\\x01 f=61,64\nsrc=уже d d schon || src=уже n n Ringelnatter f=61\n"
           ". . .\n",
           "src=об p p über c32=6\nsrc=этом a a dies c30=\\x01 f=61,64\nsrc=уже d d schon || src=уже n n Ringelnatter f=61\n"
           ". . .\n"},
      },
      testkit::Direction::RussianToGerman, &NounAfterAgreeingAdjective);
}

}  // namespace
}  // namespace mireld
