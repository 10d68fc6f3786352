/*
 * Table-driven tests of FindAuxVerb. Each case builds a sentence from a text listing of one word
 * per line and calls FindAuxVerb with the verb's member 1 on the chosen side. It then compares
 * three things with the case's expectations: the sentence's dump afterwards, the notFound flag and
 * the subject word. The groups cover the search and where it stops, person and number from the
 * auxiliary and nearby pronouns, werden and the passive, plural forms, modals and a given
 * auxiliary, nicht moving with the verb, and the sein participle picked by paradigm tables.
 */
#include "module/rules_de_ru/auxiliary_forms.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "module/morphology/synthesis_test_tables.h"
#include "module/model/word_table.h"
#include "testkit/context_fixture.h"
#include "testkit/sentence_cases.h"

namespace mireld {
namespace {

class FindAuxVerbTest : public testkit::ContextCaseTest {
 protected:
  // One scenario. verbWord counts words from 1, so a verb at word 1 searched on the left has
  // nothing before it. A side of 'l' searches toward the start of the sentence, and any other
  // letter searches toward the end.
  struct Case {
    const char* name;
    const char* before;
    std::int16_t verbWord;
    char side;
    const char* after;  // nullptr: unchanged
    int notFound;
    std::uint8_t subjectWord = 0;  // given subject (member 1)
    // The word where the given subject is expected after the call, for example 3 before and 5
    // after when nicht and the verb move in front of er. It is checked only when subjectWord is
    // non-zero.
    std::uint8_t subjectAfter = 0;
    // A given auxiliary is taken without a search only when a subject is given too, so the case
    // that gives an auxiliary also gives subject word 1 with auxiliary word 2.
    std::uint8_t auxWord = 0;  // given auxiliary (member 1)
  };
  void Run(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      Build(c.before);
      // The dump is taken before the call so that a case with a null expected dump can require the
      // sentence to be exactly as built.
      const std::string before = Dump();
      // FindAuxVerb writes the subject's new word number back through this reference when the verb
      // moves in front of it, so a copy of the case's value is passed.
      std::uint8_t subject = c.subjectWord;
      // 7 is neither 0 nor 1, so a call that returns without setting the flag fails every case.
      std::uint8_t notFound = 7;
      // The clause kind and moveAfter are passed as 0, and the verb is always member 1.
      // subjectEntry and auxEntry are 1 exactly when the matching word is given, and 0 otherwise.
      FindAuxVerb(cx, 0, subject, subject != 0 ? 1 : 0, c.auxWord, c.auxWord != 0 ? 1 : 0, 0, c.verbWord, 1, 
                  c.side == 'l' ? Direction::TowardStart : Direction::TowardEnd, notFound);
      EXPECT_EQ(Dump(), c.after != nullptr ? c.after : before);
      EXPECT_EQ(notFound, c.notFound);
      // Without a given subject the argument must come back as 0, so the function may not report a
      // subject it found on its own through it.
      EXPECT_EQ(subject, c.subjectWord != 0 ? c.subjectAfter : 0);
    }
  }
};

// These cases cover where the auxiliary is found and where the search gives up. Looking left from
// the first word, looking right from the last word but one, a comma on either side, a clause word
// such as dass, or a verb without vk all leave the sentence as built, with notFound 1. Coordinated
// participles, a purpose infinitive and a verb between commas are passed over. On success the
// auxiliary becomes the empty word d d * and the verb moves right after it. With a second
// participle in between, only the verb gets f=01 and nothing moves.
TEST_F(FindAuxVerbTest, SearchAndRefusals) {
  Run({
      {"haben to the left: the verb moves next to the emptied auxiliary",
       "src=Er n n он c32=1 f=11\nsrc=hat v v имеет vk=h\nsrc=Buch n n книгу\nsrc=gelesen v v читал pk=g\n"
       "src=. \\0 \\0 .\n",
       4, 'l',
       "src=Er n n он c32=1 f=11\nsrc=hat d d * vk=\" \" pk=\" \"\nsrc=gelesen v v читал f=01\nsrc=Buch n n книгу\n"
       "src=. \\0 \\0 .\n",
       0},
      {"an infinitive of purpose right before the participle is passed over",
       "src=du n n ты f=11\nsrc=bist v v \"\" vk=s\nsrc=schlafen v v спать fc=43\nsrc=gegangen v v пошёл vk=f pk=g\n"
       "src=. \\0 \\0 .\n",
       4, 'l',
       "src=du n n ты f=11\nsrc=bist d d * vk=\" \" pk=\" \"\nsrc=gegangen v v пошёл vk=f f=01\nsrc=schlafen v v спать fc=43\n"
       "src=. \\0 \\0 .\n",
       0},
      {"nothing to the left of the first word", "src=gelesen v v читал pk=g\nsrc=hat v v \"\" vk=h\nsrc=. \\0 \\0 .\n",
       1, 'l', nullptr, 1},
      {"nothing to the right of the last word but one",
       "src=hat v v \"\" vk=h\nsrc=gelesen v v читал pk=g\nsrc=. \\0 \\0 .\n", 2, 'r', nullptr, 1},
      {"coordinated participles are passed over to the right",
       "src=gelesen v v читал pk=g\nsrc=und c c и\nsrc=geschrieben v v писал pk=g\nsrc=hat v v \"\" vk=h\n"
       "src=. \\0 \\0 .\n",
       1, 'r',
       "src=gelesen v v читал f=01\nsrc=und c c и\nsrc=geschrieben v v писал pk=g\n"
       "src=hat d d * vk=\" \" pk=\" \"\nsrc=. \\0 \\0 .\n",
       0},
      {"a comma between verb and auxiliary on the right",
       "src=gelesen v v читал pk=g\nsrc=, \\0 \\0 ,\nsrc=hat v v \"\" vk=h\nsrc=. \\0 \\0 .\n", 1, 'r', nullptr, 1},
      {"an auxiliary followed by a comma on the left",
       "src=Er n n он\nsrc=hat v v \"\" vk=h\nsrc=, \\0 \\0 ,\nsrc=gelesen v v читал pk=g\nsrc=. \\0 \\0 .\n", 4, 'l',
       nullptr, 1},
      {"a clause word stops the search",
       "src=hat v v \"\" vk=h\nsrc=dass 2 2 что\nsrc=gelesen v v читал pk=g\nsrc=. \\0 \\0 .\n", 3, 'l', nullptr, 1},
      {"a word that is no auxiliary",
       "src=Er n n он\nsrc=sagt v v говорит\nsrc=gelesen v v читал pk=g\nsrc=. \\0 \\0 .\n", 3, 'l', nullptr, 1},
      {"a second participle between keeps the auxiliary where it is",
       "src=hat v v \"\" vk=h\nsrc=gelesen v v читал pk=g\nsrc=und c c и\nsrc=geschrieben v v писал pk=g\n"
       "src=. \\0 \\0 .\n",
       4, 'l',
       "src=hat v v \"\" vk=h\nsrc=gelesen v v читал pk=g\nsrc=und c c и\nsrc=geschrieben v v писал f=01\n"
       "src=. \\0 \\0 .\n",
       0},
      {"a verb between two commas takes the first one's word away",
       "src=Das n n это\nsrc=, \\0 \\0 ,\nsrc=gelesen v v читал pk=g\nsrc=, \\0 \\0 ,\nsrc=er n n он c32=1 f=11\n"
       "src=hat v v \"\" vk=h\nsrc=. \\0 \\0 .\n",
       3, 'r',
       "src=Das n n это\nsrc=, \\0 \\0 *\nsrc=gelesen v v читал f=01\nsrc=, \\0 \\0 ,\nsrc=er n n он c32=1 f=11\n"
       "src=hat d d * vk=\" \" pk=\" \"\nsrc=. \\0 \\0 .\n",
       0},
  });
}

// The moved verb's f marker comes from the auxiliary's form and the subject near it. For example,
// Gestern hat sie gelacht gives f=03. A clause-final ist in a wenn clause takes Frau as its
// subject, not wir from the next clause. haben with Sie rewrites the pronoun to Они at the start
// of the sentence and to Вы inside it. hättest also adds wc=k to the verb, and a given ihr becomes
// вы with f=22.
TEST_F(FindAuxVerbTest, PersonAndNumberFromTheAuxiliary) {
  Run({
      {"hat after es after er: masculine",
       "cap=1 src=Er n n он c32=1\nsrc=es n n оно c32=4\nsrc=hat v v \"\" vk=h\nsrc=gelacht v v смеялся pk=g\n"
       "src=. \\0 \\0 .\n",
       4, 'l',
       "cap=1 src=Er n n он c32=1\nsrc=es n n оно c32=4\nsrc=hat d d * vk=\" \" pk=\" \"\nsrc=gelacht v v смеялся f=01\n"
       "src=. \\0 \\0 .\n",
       0},
      {"hat with its subject after it",
       "src=Gestern d d вчера\nsrc=hat v v \"\" vk=h\nsrc=sie n n она c32=3\nsrc=gelacht v v смеялась pk=g\n"
       "src=. \\0 \\0 .\n",
       4, 'l',
       "src=Gestern d d вчера\nsrc=hat d d * vk=\" \" pk=\" \"\nsrc=gelacht v v смеялась f=03\nsrc=sie n n она c32=3\n"
       "src=. \\0 \\0 .\n",
       0},
      {"hast: second person without a person digit",
       "src=Du n n ты\nsrc=hast v v \"\" vk=h\nsrc=gelacht v v смеялся pk=g\nsrc=. \\0 \\0 .\n", 3, 'l',
       "src=Du n n ты\nsrc=hast d d * vk=\" \" pk=\" \"\nsrc=gelacht v v смеялся f=01\nsrc=. \\0 \\0 .\n", 0},
      {"hättest marks the conditional",
       "src=Du n n ты\nsrc=hättest v v \"\" vk=h\nsrc=gelacht v v смеялся pk=g\nsrc=. \\0 \\0 .\n", 3, 'l',
       "src=Du n n ты\nsrc=hättest d d * vk=\" \" pk=\" \"\nsrc=gelacht wc=k v v смеялся f=01\nsrc=. \\0 \\0 .\n", 0},
      {"haben with a sentence-initial Sie: они",
       "cap=1 src=Sie n n она || src=Sie n n вы\nsrc=haben v v \"\" vk=h\nsrc=gelacht v v смеялись pk=g\n"
       "src=. \\0 \\0 .\n",
       3, 'l',
       "cap=1 src=Sie n n Они c30=2 c32=2\nsrc=haben d d * vk=\" \" pk=\" \"\nsrc=gelacht v v смеялись f=02\n"
       "src=. \\0 \\0 .\n",
       0},
      {"haben with Sie inside the sentence: вы",
       "src=Dann d d тогда\nsrc=wenn 2 2 если\ncap=1 src=Sie n n она\nsrc=gelacht v v смеялись pk=g\n"
       "src=haben v v \"\" vk=h\nsrc=. \\0 \\0 .\n",
       4, 'r',
       "src=Dann d d тогда\nsrc=wenn 2 2 если\ncap=1 src=Sie n n Вы c30=8 c32=8\nsrc=gelacht v v смеялись f=02\n"
       "src=haben d d * vk=\" \" pk=\" \"\nsrc=. \\0 \\0 .\n",
       0},
      {"ist last in its clause: the subject after the conjunction, not the next clause's",
       "src=wenn 2 2 если\nsrc=die t d *\nsrc=Frau n n женщина c32=3 f=13\nsrc=gekommen v v пришла vk=f pk=g\n"
       "src=ist v v \"\" vk=s\nsrc=, \\0 \\0 ,\nsrc=essen v v едим f=12\nsrc=wir n n мы c32=2 f=12\n"
       "src=. \\0 \\0 .\n",
       4, 'r',
       "src=wenn 2 2 если\nsrc=die t d *\nsrc=Frau n n женщина c32=3 f=13\nsrc=gekommen v v пришла vk=f f=03\n"
       "src=ist d d * vk=\" \" pk=\" \"\nsrc=, \\0 \\0 ,\nsrc=essen v v едим f=12\nsrc=wir n n мы c32=2 f=12\n"
       "src=. \\0 \\0 .\n",
       0},
      {"ist last in a clause with no subject of its own: the singular, nothing from the next clause",
       "src=, \\0 \\0 ,\nsrc=die t d *\nsrc=gekommen v v пришла vk=f pk=g\nsrc=ist v v \"\" vk=s\nsrc=, \\0 \\0 ,\n"
       "src=lacht v v смеётся f=31\nsrc=sie n n она c32=3 f=13\nsrc=. \\0 \\0 .\n",
       3, 'r',
       "src=, \\0 \\0 ,\nsrc=die t d *\nsrc=gekommen v v пришла vk=f f=01\nsrc=ist d d * vk=\" \" pk=\" \"\n"
       "src=, \\0 \\0 ,\nsrc=lacht v v смеётся f=31\nsrc=sie n n она c32=3 f=13\nsrc=. \\0 \\0 .\n",
       0},
      {"ist with its subject after it: a verb of motion's perfect is the past, no -ся form",
       "cap=1 src=Ist v v \"\" vk=s\nsrc=er n n он c32=1\nsrc=gekommen v v пришёл vk=f pk=g\nsrc=? \\0 \\0 ?\n",
       3, 'l',
       "cap=1 src=Ist d d * vk=\" \" pk=\" \"\nsrc=gekommen v v пришёл vk=f f=01\nsrc=er n n он c32=1\nsrc=? \\0 \\0 ?\n",
       0},
      {"the same after a group with a preposition",
       "src=Nach p p после\nsrc=dem t d *\nsrc=Essen n n еды c32=4 f=34\nsrc=ist v v \"\" vk=s\n"
       "src=der t d *\nsrc=Gast n n гость c32=1 f=11\nsrc=gefahren v v ехал vk=f pk=g\nsrc=. \\0 \\0 .\n",
       7, 'l',
       "src=Nach p p после\nsrc=dem t d *\nsrc=Essen n n еды c32=4 f=34\nsrc=ist d d * vk=\" \" pk=\" \"\n"
       "src=gefahren v v ехал vk=f f=01\nsrc=der t d *\nsrc=Gast n n гость c32=1 f=11\nsrc=. \\0 \\0 .\n",
       0},
      {"sind with sie: они; the participle takes the werden construction",
       "src=sie n n она\nsrc=sind v v \"\" vk=s\nsrc=gekommen v v пришли pk=g\nsrc=. \\0 \\0 .\n", 3, 'l',
       "src=sie n n они c30=2 c32=2\nsrc=sind d d * vk=\" \" pk=\" \"\nsrc=gekommen w v пришли f=32\nsrc=. \\0 \\0 .\n", 0},
      {"werdet with the given subject ihr",
       "src=ihr n n вы\nsrc=werdet v v \"\" vk=w\nsrc=gelobt v v хвалимы pk=g\nsrc=. \\0 \\0 .\n", 3, 'l',
       "src=ihr n n вы c30=8 c32=8\nsrc=werdet d d * vk=\" \" pk=\" \"\nsrc=gelobt w v хвалимы f=22\n"
       "src=. \\0 \\0 .\n",
       0,
       1, 1},
  });
}

// In the werde cases, a participle with c30=3 empties werde, and the trailing werden also becomes
// d d * but keeps vk=w. With c30=0, werde instead stays as буд with vk=m and k1=е4. In both, the
// participle's pk turns to f. Without ich before it, werde gives f=31. With wurde and iv=t, the
// participle's second entry loses its p class.
TEST_F(FindAuxVerbTest, WerdenAndThePassive) {
  Run({
      {"ich werde ... werden: first person, the trailing werden yields no word",
       "src=ich n n я\nsrc=werde v v \"\" vk=w\nsrc=gelobt v v похвален c30=3 pk=g\nsrc=werden v v \"\" vk=w\n"
       "src=. \\0 \\0 .\n",
       3, 'l',
       "src=ich n n я\nsrc=werde d d * vk=\" \" pk=\" \" f=11\nsrc=gelobt w v похвален c30=3 pk=f f=11\n"
       "src=werden d d * vk=w\nsrc=. \\0 \\0 .\n",
       0},
      {"a werde that became the Russian future auxiliary stays",
       "src=ich n n я\nsrc=werde v v \"\" vk=w\nsrc=gelobt v v похвален c30=0 pk=g\nsrc=werden v v \"\" vk=w\n"
       "src=. \\0 \\0 .\n",
       3, 'l',
       "src=ich n n я\nsrc=werde v v буд vk=m k1=е4 f=11\nsrc=gelobt w v похвален c30=0 pk=f f=00\n"
       "src=werden d d * vk=w\nsrc=. \\0 \\0 .\n",
       0},
      {"werde with no ich before it: third person",
       "src=dass 2 2 что\nsrc=werde v v \"\" vk=w\nsrc=kommen v v прийти\nsrc=. \\0 \\0 .\n", 3, 'l',
       "src=dass 2 2 что\nsrc=werde d d * vk=\" \" pk=\" \"\nsrc=kommen w v прийти f=31\nsrc=. \\0 \\0 .\n", 0},
      {"werden with the pronoun sie: они",
       "src=sie n n она\nsrc=werden v v \"\" vk=w\nsrc=gelobt v v хвалимы pk=g\nsrc=. \\0 \\0 .\n", 3, 'l',
       "src=sie n n они c30=2 c32=2\nsrc=werden d d * vk=\" \" pk=\" \"\nsrc=gelobt w v хвалимы f=32\n"
       "src=. \\0 \\0 .\n",
       0},
      {"werden with a noun subject keeps the noun",
       "src=Kinder n n дети f=12\nsrc=werden v v \"\" vk=w\nsrc=gelobt v v хвалимы pk=g\nsrc=. \\0 \\0 .\n", 3, 'l',
       "src=Kinder n n дети f=12\nsrc=werden d d * vk=\" \" pk=\" \"\nsrc=gelobt w v хвалимы f=32\n"
       "src=. \\0 \\0 .\n",
       0},
      {"wurde: passive; a verb with a direct object gives up its particle's pairing",
       "src=Tür n n дверь c32=3 f=11\nsrc=wurde v v \"\" vk=w\nsrc=aufgemacht v v открыта iv=t pk=g ; p p *\n"
       "src=. \\0 \\0 .\n",
       3, 'l',
       "src=Tür n n дверь c32=3 f=11\nsrc=wurde d d * vk=\" \" pk=\" \"\nsrc=aufgemacht w v открыта iv=t f=03 ; \\0 \\0 *\n"
       "src=. \\0 \\0 .\n",
       0},
  });
}

// Three cases: seid with ihr gives вы and f=22. The modal's infinitive lesen is skipped, so können
// moves behind the emptied hat. A given hatte at word 2 is emptied even though gestern stands
// between it and gelacht, gelacht moves in front of gestern, and the subject stays at word 1.
TEST_F(FindAuxVerbTest, PluralFormsModalsAndAGivenAuxiliary) {
  Run({
      {"seid with ihr: вы, second person plural",
       "src=ihr n n вы\nsrc=seid v v \"\" vk=s\nsrc=gekommen v v пришли pk=g\nsrc=. \\0 \\0 .\n", 3, 'l',
       "src=ihr n n вы c30=8 c32=8\nsrc=seid d d * vk=\" \" pk=\" \"\nsrc=gekommen w v пришли f=22\nsrc=. \\0 \\0 .\n", 0},
      {"a modal's own infinitive is passed over",
       "src=hat v v \"\" vk=h\nsrc=lesen v v читать\nsrc=können v v мочь vk=m\nsrc=. \\0 \\0 .\n", 3, 'l',
       "src=hat d d * vk=\" \" pk=\" \"\nsrc=können v v мочь vk=m f=01\nsrc=lesen v v читать\nsrc=. \\0 \\0 .\n", 0},
      {"a given auxiliary is taken without a search and emptied also with a known subject",
       "src=er n n он c32=1 f=11\nsrc=hatte v v \"\" vk=h\nsrc=gestern d d вчера\nsrc=gelacht v v смеялся pk=g\n"
       "src=. \\0 \\0 .\n",
       4, 'l',
       "src=er n n он c32=1 f=11\nsrc=hatte d d * vk=\" \" pk=\" \"\nsrc=gelacht v v смеялся f=01\nsrc=gestern d d вчера\n"
       "src=. \\0 \\0 .\n",
       0, 1, 1, 2},
  });
}

// Here er is word 3 and gelacht word 5. nicht moves together with gelacht to sit right after the
// emptied hat, which pushes er from word 3 to word 5.
TEST_F(FindAuxVerbTest, NichtMovesWithTheVerbPastTheSubject) {
  Run({
      {"nicht and the verb go behind the emptied auxiliary; the subject follows",
       "src=Gestern d d вчера\nsrc=hat v v \"\" vk=h\nsrc=er n n он c32=1 f=11\nsrc=nicht base=nicht d d не\n"
       "src=gelacht v v смеялся pk=g\nsrc=. \\0 \\0 .\n",
       5, 'l',
       "src=Gestern d d вчера\nsrc=hat d d * vk=\" \" pk=\" \"\nsrc=nicht base=nicht d d не\nsrc=gelacht v v смеялся f=01\n"
       "src=er n n он c32=1 f=11\nsrc=. \\0 \\0 .\n",
       0, 3, 5},
  });
}

// After ist, of two gegangen readings that differ only in k2, the one with k2=01 stays and its
// first field turns to s. A lone k2=02 reading turns to w instead. With wurde the same split gives
// the short participle написан with f=04, matching Brief's c30=4, or keeps писал with f=01. Of two
// k2=01 readings of gesprochen, the one with c30=3 is kept.
TEST_F(FindAuxVerbTest, SeinParticipleByTheParadigm) {
  // Group 40 gives the fourth form only to paradigm key 01.
  testsupport::ParadigmTables paradigms(tables, {{"40", "01", '0', {"-", "-", "-", "ся"}}, {"40", "02", '0', {"ть"}}});
  Run({
      {"the reading whose participle has the form stays, with the pair",
       "src=er n n он c32=1 f=11\nsrc=ist v v \"\" vk=s\nsrc=gegangen v v ушёл pk=g k2=02 || src=gegangen v v ушёл pk=g k2=01\n"
       "src=. \\0 \\0 .\n",
       3, 'l',
       "src=er n n он c32=1 f=11\nsrc=ist d d * vk=\" \" pk=\" \"\nsrc=gegangen s v ушёл k2=01 f=31\nsrc=. \\0 \\0 .\n", 0},
      {"wurde and a participle with the form: the short participle (after был), in the Russian noun's gender",
       "src=Brief n n письмо c30=4 c32=1 f=11\nsrc=wurde v v * vk=w f=01\nsrc=geschrieben v v написан pk=g k2=01\n"
       "src=. \\0 \\0 .\n",
       3, 'l',
       "src=Brief n n письмо c30=4 c32=1 f=11\nsrc=wurde d d * vk=\" \" pk=\" \" f=01\n"
       "src=geschrieben s v написан k2=01 f=04\nsrc=. \\0 \\0 .\n",
       0},
      {"wurde and a participle without the form: the -ся passive",
       "src=Brief n n письмо c30=4 c32=1 f=11\nsrc=wurde v v * vk=w f=01\nsrc=geschrieben v v писал pk=g k2=02\n"
       "src=. \\0 \\0 .\n",
       3, 'l',
       "src=Brief n n письмо c30=4 c32=1 f=11\nsrc=wurde d d * vk=\" \" pk=\" \" f=01\n"
       "src=geschrieben w v писал k2=02 f=01\nsrc=. \\0 \\0 .\n",
       0},
      {"the perfective's participle",
       "src=Wort n n слово c30=4 c32=4 f=14\nsrc=ist v v \"\" vk=s\n"
       "src=gesprochen v v говор c30=0 pk=g k2=01 || src=gesprochen v v сказ c30=3 pk=g k2=01\nsrc=. \\0 \\0 .\n",
       3, 'l',
       "src=Wort n n слово c30=4 c32=4 f=14\nsrc=ist d d * vk=\" \" pk=\" \"\n"
       "src=gesprochen s v сказ c30=3 k2=01 f=34\nsrc=. \\0 \\0 .\n",
       0},
      {"without the form the participle takes werden",
       "src=er n n он c32=1 f=11\nsrc=ist v v \"\" vk=s\nsrc=gegangen v v ушёл pk=g k2=02\nsrc=. \\0 \\0 .\n", 3, 'l',
       "src=er n n он c32=1 f=11\nsrc=ist d d * vk=\" \" pk=\" \"\nsrc=gegangen w v ушёл k2=02 f=31\nsrc=. \\0 \\0 .\n", 0},
  });
}

}  // namespace
}  // namespace mireld
