/*
 * Checks VerbGovernment case by case on Russian-to-German sentences written one word per line,
 * each ending in a ". . ." line. The expected outputs show the step's effects. It reorders the
 * German readings so that the lexicon's verb comes first. It inserts an "ec2=0" preposition line
 * before an object, or before a pronoun that stands in front of the verb. It rewrites an existing
 * preposition's form, or turns it into the unsaid "d d *" word. It marks the verb with iv=s when
 * the German verb takes sich. It rewrites the feature lists of the object group.
 */
#include "module/rules_ru_de/russian_verb_government.h"

#include <gtest/gtest.h>

#include <vector>

#include "testkit/context_fixture.h"
#include "testkit/sentence_cases.h"

namespace mireld {
namespace {

class RussianVerbGovernmentTest : public testkit::ContextCaseTest {
 protected:
  // The step comes in as a function pointer; here it is always VerbGovernment.
  void Run(void (*step)(Sentence&), const std::vector<PassCase>& cases) {
    RunPass(cases, testkit::Direction::RussianToGerman, step);
  }
};

TEST_F(RussianVerbGovernmentTest, VerbGovernment) {
  // Some cases show where the step holds back. встретить keeps treff without sich because its row
  // has no German preposition. играть в саду keeps "in" because the prepositional is not among
  // that row's cases. думать followed by a comma changes nothing. вижу has no row at all. In the
  // спросить у and благодарить cases, both the adjectives and the noun take the new case, because
  // the object group runs up to and including its first non-adjective word.
  Run(&VerbGovernment,
      {
          {"ждать + genitive: warten auf + accusative, the verb's sense chosen",
           "src=жду base=жд v v erwart f=11 || src=жду base=жд v v wart f=11\nsrc=письма n n Brief f=24\n. . .\n",
           "src=жду base=жд v v wart f=11 || src=жду base=жд v v erwart f=11\nec2=0 p p auf c30=4\nsrc=письма n n Brief f=24\n. . .\n"},
          {"a pronoun before the verb: auf before it",
           "src=я n n ich f=11\nsrc=вас n n ihr f=22,42\nsrc=жду base=жд v v wart f=11\n. . .\n",
           "src=я n n ich f=11\nec2=0 p p auf c30=4\nsrc=вас n n ihr f=22,42\nsrc=жду base=жд v v wart f=11\n. . .\n"},
          {"помнить + accusative: an before the object, the German verb takes sich",
           "src=помню base=помн v v erinner f=11\nsrc=этот a a dies f=41\nsrc=день n n Tag f=41\n. . .\n",
           "src=помню base=помн v v erinner iv=s f=11\nec2=0 p p an c30=4\nsrc=этот a a dies f=41\nsrc=день n n Tag f=41\n"
           ". . .\n"},
          {"думать о: the preposition is an",
           "src=думаю base=дума v v denk f=11\nsrc=о p p über c30=4 c32=6\nsrc=тебе n n du f=61\n. . .\n",
           "src=думаю base=дума v v denk f=11\nsrc=о p p an c30=4 c32=6\nsrc=тебе n n du f=61\n. . .\n"},
          {"привыкнуть к: sich gewöhnen an + accusative",
           "src=привык base=привык v v gewöhn f=81\nsrc=к p p zu c30=3\nsrc=холоду n n Kälte f=33\n. . .\n",
           "src=привык base=привык v v gewöhn iv=s f=81\nsrc=к p p an c30=4\nsrc=холоду n n Kälte f=33\n. . .\n"},
          {"заботиться о: sich kümmern um + accusative",
           "src=заботится base=забо w w kümmer f=31\nsrc=о p p über c30=4 c32=6\nsrc=детях n n Kind f=62\n. . .\n",
           "src=заботится base=забо w w kümmer iv=s f=31\nsrc=о p p um c30=4 c32=6\nsrc=детях n n Kind f=62\n. . .\n"},
          {"встретить: treffen chosen, with its accusative object and no sich though the lexicon lists it",
           "src=встретил base=встре v v begegn f=01 || src=встретил base=встре v v treff f=01\nsrc=друга n n Freund f=21,41\n"
           ". . .\n",
           "src=встретил base=встре v v treff f=01 || src=встретил base=встре v v begegn f=01\nsrc=друга n n Freund f=21,41\n"
           ". . .\n"},
          {"спросить у: no preposition, the genitive group the accusative",
           "src=спросил base=спро v v frag f=01\nsrc=у p p bei c30=3 c32=2\nsrc=старого a a alt f=21\n"
           "src=учителя n n Lehrer f=21\n. . .\n",
           "src=спросил base=спро v v frag f=01\nsrc=у d d * c30=4 c32=2\nsrc=старого a a alt f=41\n"
           "src=учителя n n Lehrer f=41\n. . .\n"},
          {"играть в: no preposition in German",
           "src=играет base=игра v v spiel f=31\nsrc=в p p in c30=4 c32=4\nsrc=шахматы n n Schach f=42\n. . .\n",
           "src=играет base=игра v v spiel f=31\nsrc=в d d * c30=4 c32=4\nsrc=шахматы n n Schach f=42\n. . .\n"},
          {"играть в + the prepositional is a place: the preposition stays",
           "src=играют base=игра v v spiel f=32\nsrc=в p p in c30=3 c32=6\nsrc=саду n n Garten f=61\n. . .\n",
           "src=играют base=игра v v spiel f=32\nsrc=в p p in c30=3 c32=6\nsrc=саду n n Garten f=61\n. . .\n"},
          {"помогать: helfen chosen, the dative stays",
           "src=помогаю base=помога v v mitwirk f=11 || src=помогаю base=помога v v helf f=11\nsrc=маме n n Mama f=33\n. . .\n",
           "src=помогаю base=помога v v helf f=11 || src=помогаю base=помога v v mitwirk f=11\nsrc=маме n n Mama f=33\n. . .\n"},
          {"интересоваться + instrumental: für + accusative",
           "src=интересуется base=интерес w w interessier f=31\nsrc=музыкой n n Musik f=53\n. . .\n",
           "src=интересуется base=интерес w w interessier f=31\nec2=0 p p für c30=4\nsrc=музыкой n n Musik f=53\n. . .\n"},
          {"радоваться + dative: über + accusative",
           "src=радуюсь base=рад w w freu iv=s f=11\nsrc=успеху n n Erfolg f=31\n. . .\n",
           "src=радуюсь base=рад w w freu iv=s f=11\nec2=0 p p über c30=4\nsrc=успеху n n Erfolg f=31\n. . .\n"},
          {"благодарить + accusative: danken + dative, the group's adjectives too",
           "src=благодарим base=благодар v v dank f=12\nsrc=всех a a all f=24,44\nsrc=участников n n Teilnehmer f=24,44\n"
           ". . .\n",
           "src=благодарим base=благодар v v dank f=12\nsrc=всех a a all f=34\nsrc=участников n n Teilnehmer f=34\n. . .\n"},
          {"звонить + dative: anrufen chosen, the accusative; the prepositional goes",
           "src=позвоню base=позвон v v läut f=11 || src=позвоню base=позвон v v ruf pi=66 f=11\nsrc=тебе n n du f=31,61\n"
           ". . .\n",
           "src=позвоню base=позвон v v ruf pi=66 f=11 || src=позвоню base=позвон v v läut f=11\nsrc=тебе n n du f=41\n"
           ". . .\n"},
          {"поблагодарить: sich bedanken bei + dative",
           "src=поблагодарила base=поблагодар w w bedank f=03\nsrc=его n n er f=24,44\n. . .\n",
           "src=поблагодарила base=поблагодар w w bedank f=03\nec2=0 p p bei c30=3\nsrc=его n n er f=24,44\n. . .\n"},
          {"думать without о: nothing changes", "src=думаю base=дума v v denk f=11\nsrc=, , , ,\n. . .\n",
           "src=думаю base=дума v v denk f=11\nsrc=, , , ,\n. . .\n"},
          {"another verb: nothing changes", "src=вижу base=виж v v seh f=11\nsrc=письма n n Brief f=24\n. . .\n",
           "src=вижу base=виж v v seh f=11\nsrc=письма n n Brief f=24\n. . .\n"},
      });
}

}  // namespace
}  // namespace mireld
