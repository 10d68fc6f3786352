/*
 * Table-driven tests of AdjectiveWithoutEndingAsAdverb, in the same case format of name, sentence,
 * rule and expected sentence. The cases pair what turns an adjective without an ending into an
 * adverb with what keeps it an adjective. An adjective turns into an adverb after a full verb or a
 * passive participle, before an article or a subject pronoun, or before another adjective of a
 * copula. It is kept as a copula's predicate, as a lexicon adjective, in a clause with no verb,
 * with an ending, or before a number or a noun group.
 */
#include <gtest/gtest.h>

#include "module/rules_de_ru/adverbial_adjectives.h"

#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using AdverbialAdjectivesTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

// Where no reading is an adverb, the rule writes the adjective as one: schnell becomes быстро with
// class d and loses k1. Where a reading is an adverb, as the second reading of pünktlich is, only
// that reading is kept. In ist schnell gelaufen, gelaufen is a verb besides the copula, and
// verletzt counts the same way as a passive participle. In ist kaputt the copula is the only verb
// and kaputt the last adjective, so kaputt stays. The participle gelesene before Buch adds no
// verb, so neu stays too.
TEST_F(AdverbialAdjectivesTest, AdjectiveWithoutEndingAsAdverb) {
  // In wird schnell müde the only verb is the copula and the last adjective is müde, so schnell,
  // which is not last, becomes быстро. The comma ends the first clause, so langsam sees only
  // arbeitete, a full verb. Before sie the next word is a noun, but it is a subject pronoun, so
  // langsam still becomes an adverb. Each of the following stays an adjective: allein, a
  // subject-agreeing adjective; klar, with no verb in its clause; schnelle, whose fc=1 gives it an
  // ending; knapp, before 80, which reads as a number; and laut, whose preposition reading has a
  // noun group after it.
  RunEdits({
      {"after a full verb: the adverb in -о",
       "src=spricht base=sprech v v говор f=31\nsrc=schnell base=schnell a a быстр c32=\\0 k1=01\nsrc=. !! !! .\n",
       AdjectiveWithoutEndingAsAdverb,
       "src=spricht base=sprech v v говор f=31\nsrc=schnell base=schnell d d быстро c32=\\0\nsrc=. !! !! .\n"},
      {"the dictionary's adverb wins: pünktlich ab → вовремя",
       "src=fährt base=fahr v v отправля f=31\n"
       "src=pünktlich base=pünktlich a a пунктуальн c32=\\0 k1=01 || src=pünktlich base=pünktlich a d вовремя c32=\\0\n"
       "base=ab \" \" \" \" \"\"\nsrc=. !! !! .\n",
       AdjectiveWithoutEndingAsAdverb,
       "src=fährt base=fahr v v отправля f=31\nsrc=pünktlich base=pünktlich d d вовремя c32=\\0\n"
       "base=ab \" \" \" \" \"\"\nsrc=. !! !! .\n"},
      {"before an article, which no attribute stands before: schnell die Treppe",
       "src=lief base=lauf v v бе f=03\nsrc=schnell base=schnell a a быстр c32=\\0 k1=01\nsrc=die t d * c32=3\n"
       "src=Treppe base=Treppe n n лестниц f=43\nsrc=. !! !! .\n",
       AdjectiveWithoutEndingAsAdverb,
       "src=lief base=lauf v v бе f=03\nsrc=schnell base=schnell d d быстро c32=\\0\nsrc=die t d * c32=3\n"
       "src=Treppe base=Treppe n n лестниц f=43\nsrc=. !! !! .\n"},
      {"sein with a participle is no copula: ist schnell gelaufen",
       "src=ist base=sei v v * f=31\nsrc=schnell base=schnell a a быстр c32=\\0 k1=01\n"
       "src=gelaufen base=lauf v v бежал\nsrc=. !! !! .\n",
       AdjectiveWithoutEndingAsAdverb,
       "src=ist base=sei v v * f=31\nsrc=schnell base=schnell d d быстро c32=\\0\n"
       "src=gelaufen base=lauf v v бежал\nsrc=. !! !! .\n"},
      {"a passive's short participle is the clause's verb: wurden leicht verletzt → ранены легко",
       "src=wurden base=werd d d * f=32\nsrc=Menschen base=Mensch n n человек f=12\n"
       "src=leicht base=leicht a a легк c32=\\0 k1=01\nsrc=verletzt base=verletz s v ран f=02\nsrc=. !! !! .\n",
       AdjectiveWithoutEndingAsAdverb,
       "src=wurden base=werd d d * f=32\nsrc=Menschen base=Mensch n n человек f=12\n"
       "src=leicht base=leicht d d легко c32=\\0\nsrc=verletzt base=verletz s v ран f=02\nsrc=. !! !! .\n"},
      {"the predicate of a copula stays: ist kaputt",
       "src=Gerät base=Gerät n n прибор f=11\nsrc=ist base=sei v v * f=31\n"
       "src=kaputt base=kaputt a a разбит c32=\\0 k1=01\nsrc=. !! !! .\n",
       AdjectiveWithoutEndingAsAdverb,
       "src=Gerät base=Gerät n n прибор f=11\nsrc=ist base=sei v v * f=31\n"
       "src=kaputt base=kaputt a a разбит c32=\\0 k1=01\nsrc=. !! !! .\n"},
      {"a participle before its noun is no verb of the clause: Das gelesene Buch ist neu",
       "src=gelesene base=les r r чита fc=232 f=14\nsrc=Buch base=Buch n n книг f=14\nsrc=ist base=sei v v * f=31\n"
       "src=neu base=neu a a нов c32=\\0 k1=01\nsrc=. !! !! .\n",
       AdjectiveWithoutEndingAsAdverb,
       "src=gelesene base=les r r чита fc=232 f=14\nsrc=Buch base=Buch n n книг f=14\nsrc=ist base=sei v v * f=31\n"
       "src=neu base=neu a a нов c32=\\0 k1=01\nsrc=. !! !! .\n"},
      {"of two adjectives with a copula the last is the predicate: wird schnell müde",
       "src=wird base=werd v v станов f=31\nsrc=schnell base=schnell a a быстр c32=\\0 k1=01\n"
       "src=müde base=müde a a устал c32=\\0 k1=01\nsrc=. !! !! .\n",
       AdjectiveWithoutEndingAsAdverb,
       "src=wird base=werd v v станов f=31\nsrc=schnell base=schnell d d быстро c32=\\0\n"
       "src=müde base=müde a a устал c32=\\0 k1=01\nsrc=. !! !! .\n"},
      {"a clause of its own after a comma: the copula of the first says nothing of it",
       "src=war base=sei v v * f=03\nsrc=müde base=müde a a устал c32=\\0 k1=01\nsrc=, !! !! ,\n"
       "src=arbeitete base=arbeit v v работа f=03\nsrc=langsam base=langsam a a медленн c32=\\0 k1=01\nsrc=. !! !! .\n",
       AdjectiveWithoutEndingAsAdverb,
       "src=war base=sei v v * f=03\nsrc=müde base=müde a a устал c32=\\0 k1=01\nsrc=, !! !! ,\n"
       "src=arbeitete base=arbeit v v работа f=03\nsrc=langsam base=langsam d d медленно c32=\\0\nsrc=. !! !! .\n"},
      {"before a personal pronoun put before its verb: Langsam öffnete sie → Медленно она открыла",
       "src=langsam base=langsam a a медленн c32=\\0 k1=01\nsrc=sie n n она f=11\nsrc=öffnete base=öffn v v открыл f=03\n"
       "src=. !! !! .\n",
       AdjectiveWithoutEndingAsAdverb,
       "src=langsam base=langsam d d медленно c32=\\0\nsrc=sie n n она f=11\nsrc=öffnete base=öffn v v открыл f=03\n"
       "src=. !! !! .\n"},
      {"an adjective of subject_agreeing_adjectives stays: wohnt allein → живёт один",
       "src=wohnt base=wohn v v жив f=31\nsrc=allein base=allein a a од c32=\\0 k1=01\nsrc=. !! !! .\n",
       AdjectiveWithoutEndingAsAdverb,
       "src=wohnt base=wohn v v жив f=31\nsrc=allein base=allein a a од c32=\\0 k1=01\nsrc=. !! !! .\n"},
      {"with no verb in its clause it stays: Alles klar",
       "src=alles base=all a r вс f=14\nsrc=klar base=klar a a ясн c32=\\0 k1=01\nsrc=. !! !! .\n",
       AdjectiveWithoutEndingAsAdverb,
       "src=alles base=all a r вс f=14\nsrc=klar base=klar a a ясн c32=\\0 k1=01\nsrc=. !! !! .\n"},
      {"an adjective with an ending is an attribute",
       "src=fährt base=fahr v v ед f=31\nsrc=schnelle base=schnell a a быстр c32=\\0 k1=01 fc=1 f=43\n"
       "src=Autos base=Auto n n машин f=42\nsrc=. !! !! .\n",
       AdjectiveWithoutEndingAsAdverb,
       "src=fährt base=fahr v v ед f=31\nsrc=schnelle base=schnell a a быстр c32=\\0 fc=1 k1=01 f=43\n"
       "src=Autos base=Auto n n машин f=42\nsrc=. !! !! .\n"},
      {"before a number it counts: knapp 80 Besucher",
       "src=zählte base=zähl v v счита f=03\nsrc=knapp base=knapp a a небольш c32=\\0 k1=01\n"
       "src=80 u a 80 c30=\\x02\nsrc=Besucher base=Besucher n n посетител f=42\nsrc=. !! !! .\n",
       AdjectiveWithoutEndingAsAdverb,
       "src=zählte base=zähl v v счита f=03\nsrc=knapp base=knapp a a небольш c32=\\0 k1=01\n"
       "src=80 u a 80 c30=\\x02\nsrc=Besucher base=Besucher n n посетител f=42\nsrc=. !! !! .\n"},
      {"a preposition too before a noun group: laut der Umfrage",
       "src=sagt base=sag v v говор f=31\n"
       "src=laut base=laut a a громк c32=\\0 k1=01 || src=laut base=laut p p согласно c30=3 c32=2\n"
       "src=der t d * c32=3\nsrc=Umfrage base=Umfrage n n опрос f=23\nsrc=. !! !! .\n",
       AdjectiveWithoutEndingAsAdverb,
       "src=sagt base=sag v v говор f=31\n"
       "src=laut base=laut a a громк c32=\\0 k1=01 || src=laut base=laut p p согласно c30=3 c32=2\n"
       "src=der t d * c32=3\nsrc=Umfrage base=Umfrage n n опрос f=23\nsrc=. !! !! .\n"},
  });
}

}  // namespace
}  // namespace mireld
