/*
 * Checks ChooseGermanReadings on small sentences written one word per line, where "||" separates a
 * word's alternative readings and src= and base= give its source and base text. Each case gives a
 * description, the input, an edit built by Choose for the 1-based position of the ambiguous word,
 * and the expected text. The expected line shows which readings remain, or that the word stays
 * ambiguous when no rule applies.
 */
#include "module/rules_de_ru/reading_choice.h"

#include <gtest/gtest.h>

#include <string>

#include "testkit/context_fixture.h"
#include "testkit/sentence_cases.h"

namespace mireld {
namespace {

// Adds nothing to testkit::ContextCaseTest; every test body runs its cases through the inherited
// RunEdits.
class ReadingChoiceTest : public testkit::ContextCaseTest {};

// The lambda holds sn by reference and w by value, so the rule runs only when the lambda is called
// and then sees whatever sn holds at that moment, not its state when the case list was built.
auto Choose(Sentence& sn, int w) {
  return [&sn, w] { ChooseGermanReadings(sn, w); };
}

// Position decides die: after a comma (word 3, comma at 2) only the relative reading remains,
// while at word 1 or after a verb the article wins whichever order the readings come in. The der
// or derjenige choice turns on the following adjective's c32 value: 1 keeps derjenige, 3 keeps
// both. Ihr drops to the pronoun only before a verb; before a noun both readings stay.
TEST_F(ReadingChoiceTest, ArticleRelativeAndAdjective) {
  RunEdits({
      {"die after a comma is the relative pronoun",
       "n n man\nsrc=, ** ** ,\nsrc=die t t the || src=die 4 4 who\nv v came\nsrc=. d d .\n", Choose(sn, 3),
       "n n man\nsrc=, ** ** ,\nsrc=die 4 4 who\nv v came\nsrc=. d d .\n"},
      {"die inside the sentence is the article",
       "v v saw\nsrc=die t t the || src=die 4 4 who\nn n woman\nsrc=. d d .\n", Choose(sn, 2),
       "v v saw\nsrc=die t t the\nn n woman\nsrc=. d d .\n"},
      {"die first in the sentence is the article", "src=die 4 4 who || src=die t t the\nn n woman\nsrc=. d d .\n",
       Choose(sn, 1), "src=die t t the\nn n woman\nsrc=. d d .\n"},
      {"article before an adjective of number 1 or 2 is an adjective",
       "n n x\nt t der || a a derjenige\na a alt c32=1\nn n y\nsrc=. d d .\n", Choose(sn, 2),
       "n n x\na a derjenige\na a alt c32=1\nn n y\nsrc=. d d .\n"},
      {"adjective before another adjective code stays ambiguous",
       "n n x\nt t der || a a derjenige\na a alt c32=3\nn n y\nsrc=. d d .\n", Choose(sn, 2),
       "n n x\nt t der || a a derjenige\na a alt c32=3\nn n y\nsrc=. d d .\n"},
      {"verb before an article", "v v x || r r y\nt t z\nn n w\nsrc=. d d .\n", Choose(sn, 1),
       "v v x\nt t z\nn n w\nsrc=. d d .\n"},
      {"Ihr before a verb is the pronoun", "base=Ihr a a your || base=Ihr n n you\nv v come\nsrc=. d d .\n",
       Choose(sn, 1), "base=Ihr n n you\nv v come\nsrc=. d d .\n"},
      {"Ihr before a noun stays", "base=Ihr a a your || base=Ihr n n you\nn n house\nsrc=. d d .\n", Choose(sn, 1),
       "base=Ihr a a your || base=Ihr n n you\nn n house\nsrc=. d d .\n"},
  });
}

// The conjunction wins when a verb closes the stretch up to the comma or a subject pronoun
// follows. The preposition wins inside a clause, before a question word, or first in the sentence
// with no comma after it. In the während case with no verb before the clause ends, only the
// conjunction is removed: the preposition and verb readings both survive.
TEST_F(ReadingChoiceTest, ConjunctionOrPreposition) {
  // The verb reading is never the one picked alone in these cases; it either goes or stays beside
  // the preposition.
  const char* kWaehrend = "src=während p d во c32=2 || src=während c c пока || src=während v w длиться\n";
  // The std::string temporaries joined with + live until the end of this RunEdits statement, so
  // the c_str() pointers in the cases stay valid while it runs.
  RunEdits({
      {"a verb ends its stretch up to the comma: the conjunction (während die Eltern kochen)",
       (std::string(kWaehrend) + "t d *\nn n родител\nv v готов\nsrc=, ** ** ,\nv v игра\nsrc=. d d .\n").c_str(),
       Choose(sn, 1), "src=während c c пока\nt d *\nn n родител\nv v готов\nsrc=, ** ** ,\nv v игра\nsrc=. d d .\n"},
      {"a subject pronoun after it: the conjunction (seit er hier wohnt)",
       "src=seit p p с c32=3 || src=seit c c когда\nsrc=er n n он f=11\nd d здесь\nv v жив\nsrc=. d d .\n",
       Choose(sn, 1), "src=seit c c когда\nsrc=er n n он f=11\nd d здесь\nv v жив\nsrc=. d d .\n"},
      {"inside a clause: the preposition (die ich seit Jahren nicht gesehen habe)",
       "n n которую\nsrc=seit p p с c32=3 || src=seit c c когда\nn n год\nv v вид\nsrc=. d d .\n", Choose(sn, 2),
       "n n которую\nsrc=seit p p с c32=3\nn n год\nv v вид\nsrc=. d d .\n"},
      {"a noun group and no verb before the clause ends: the preposition (während des Essens sprach niemand)",
       (std::string(kWaehrend) + "t d *\nn n ед\nv v говор\nn n никто\nsrc=. d d .\n").c_str(), Choose(sn, 1),
       "src=während p d во c32=2 || src=während v w длиться\nt d *\nn n ед\nv v говор\nn n никто\nsrc=. d d .\n"},
      {"after a comma, a verb ending the stretch: bis opens a clause (bis ich komme)",
       "v v жди\nsrc=, ** ** ,\nsrc=bis p p до c32=4 || src=bis c c пока\nsrc=ich n n я f=11\nv v прид\nsrc=. d d .\n",
       Choose(sn, 3), "v v жди\nsrc=, ** ** ,\nsrc=bis c c пока\nsrc=ich n n я f=11\nv v прид\nsrc=. d d .\n"},
      {"a question word after it is its object: the preposition (bis wann die Zahlung erfolgen muss)",
       "v v сказать\nsrc=, ** ** ,\nsrc=bis p p до c32=4 || src=bis c c пока\nsrc=wann d d когда\nn n платеж\n"
       "v v случиться\nv v должен\nsrc=? d d ?\n",
       Choose(sn, 3),
       "v v сказать\nsrc=, ** ** ,\nsrc=bis p p до c32=4\nsrc=wann d d когда\nn n платеж\n"
       "v v случиться\nv v должен\nsrc=? d d ?\n"},
      {"first with no comma after it: the preposition, though the verbs end the sentence (Bis Freitag muss die "
       "Rechnung bezahlt werden)",
       "src=Bis p p до c32=4 || src=Bis c c пока\nn n пятниц\nv s долж\nt d *\nn n счет\nv v заплат\n"
       "v v *\nsrc=. d d .\n",
       Choose(sn, 1),
       "src=Bis p p до c32=4\nn n пятниц\nv s долж\nt d *\nn n счет\nv v заплат\nv v *\nsrc=. d d .\n"},
      {"seit wann at the start: the preposition",
       "src=seit p p с c32=3 || src=seit c c когда\nsrc=wann d d когда\nv v жив\nsrc=du n n ты f=21\n"
       "src=? d d ?\n",
       Choose(sn, 1), "src=seit p p с c32=3\nsrc=wann d d когда\nv v жив\nsrc=du n n ты f=21\nsrc=? d d ?\n"},
  });
}

// danke and bitte become the verb only after a subject pronoun that opens the sentence or follows
// a comma. After a verb and Sie, or as the first word, both readings stay.
TEST_F(ReadingChoiceTest, VerbAfterOpeningPronoun) {
  // The two readings differ in base text (danke against dank), so the expected line shows which
  // one was kept.
  const char* kDanke = "src=danke base=danke d d спасибо || src=danke base=dank v v благодар\n";
  RunEdits({
      {"after a subject pronoun that opens the sentence: the verb (Ich danke dir)",
       (std::string("src=ich n n я f=11\n") + kDanke + "src=dir n n тебе f=31\nsrc=. d d .\n").c_str(), Choose(sn, 2),
       "src=ich n n я f=11\nsrc=danke base=dank v v благодар\nsrc=dir n n тебе f=31\nsrc=. d d .\n"},
      {"after a comma too (..., ich bitte Sie)",
       "d d да\nsrc=, ** ** ,\nsrc=ich n n я f=11\nsrc=bitte base=bitte d d пожалуйста || src=bitte base=bitt v v прос\n"
       "src=. d d .\n",
       Choose(sn, 4),
       "d d да\nsrc=, ** ** ,\nsrc=ich n n я f=11\nsrc=bitte base=bitt v v прос\nsrc=. d d .\n"},
      {"after a verb and Sie the particle stays (Kommen Sie bitte herein)",
       "src=Kommen v v входи\nsrc=Sie n n Вы f=12\nsrc=bitte base=bitte d d пожалуйста || src=bitte base=bitt v v прос\n"
       "src=. d d .\n",
       Choose(sn, 3),
       "src=Kommen v v входи\nsrc=Sie n n Вы f=12\nsrc=bitte base=bitte d d пожалуйста || src=bitte base=bitt v v прос\n"
       "src=. d d .\n"},
      {"first in the sentence the particle stays (Danke, ich komme)",
       (std::string(kDanke) + "src=, ** ** ,\nsrc=ich n n я f=11\nv v прихож\nsrc=. d d .\n").c_str(), Choose(sn, 1),
       (std::string(kDanke) + "src=, ** ** ,\nsrc=ich n n я f=11\nv v прихож\nsrc=. d d .\n").c_str()},
  });
}

// sieben after a preposition keeps its adjective reading and after a subject pronoun its verb
// reading. lesen after zu keeps both, since it has no adjective reading to choose.
TEST_F(ReadingChoiceTest, NumberAfterPreposition) {
  // The verb reading comes first, so keeping the second reading after Um shows the choice goes by
  // class, not by order.
  const char* kSieben = "src=sieben base=sieb v v просеива f=31 || src=sieben base=sieben a a сем c32=3\n";
  RunEdits({
      {"after a preposition: the number (Um sieben stehe ich auf)",
       (std::string("src=Um p p вокруг c32=4\n") + kSieben + "v v вста\nsrc=ich n n я f=11\nsrc=. d d .\n").c_str(),
       Choose(sn, 2),
       "src=Um p p вокруг c32=4\nsrc=sieben base=sieben a a сем c32=3\nv v вста\nsrc=ich n n я f=11\nsrc=. d d .\n"},
      {"after a subject pronoun: the verb (wir sieben Mehl)",
       (std::string("src=wir n n мы f=41\n") + kSieben + "n n мук\nsrc=. d d .\n").c_str(), Choose(sn, 2),
       "src=wir n n мы f=41\nsrc=sieben base=sieb v v просеива f=31\nn n мук\nsrc=. d d .\n"},
      {"a verb with no number reading stays after a preposition word (zu lesen)",
       "src=zu p p к c32=3\nsrc=lesen base=les v v чита || src=lesen base=lesen n n чтени\nsrc=. d d .\n",
       Choose(sn, 2),
       "src=zu p p к c32=3\nsrc=lesen base=les v v чита || src=lesen base=lesen n n чтени\nsrc=. d d .\n"},
  });
}

// laut becomes the preposition only when the group after it carries an f value its c30 and c32
// values accept: 23 or 33 pass, while 14 keeps both readings, as does laut last in its clause.
// rund becomes the adverb before a number like 5000 but not before a noun.
TEST_F(ReadingChoiceTest, AdjectiveWithoutEndingBeforeItsGroup) {
  RunEdits({
      {"before a noun that may take the preposition's case: the preposition",
       "src=laut a a громк || src=laut p p согласно c30=3 c32=2\nt t * f=23 || t t * f=33\n"
       "src=Regierung n n правительств f=23 || src=Regierung n n правительств f=33\nsrc=. d d .\n",
       Choose(sn, 1),
       "src=laut p p согласно c30=3 c32=2\nt t * f=23 || t t * f=33\n"
       "src=Regierung n n правительств f=23 || src=Regierung n n правительств f=33\nsrc=. d d .\n"},
      {"a noun in no case of the preposition's: the adjective stays",
       "v v читает\nsrc=laut a a громк || src=laut p p согласно c30=3 c32=2\nt t * f=14\nn n книг f=14\n"
       "src=. d d .\n",
       Choose(sn, 2),
       "v v читает\nsrc=laut a a громк || src=laut p p согласно c30=3 c32=2\nt t * f=14\nn n книг f=14\n"
       "src=. d d .\n"},
      {"last in its clause the adjective stays",
       "v v ist\nsrc=laut a a громк || src=laut p p согласно c30=3 c32=2\nsrc=. d d .\n", Choose(sn, 2),
       "v v ist\nsrc=laut a a громк || src=laut p p согласно c30=3 c32=2\nsrc=. d d .\n"},
      {"before a number: the adverb of about how many",
       "src=rund a a кругл || src=rund d d примерно\nsrc=5000 a a 5000 c32=3\nn n квартир f=42\n"
       "src=. d d .\n",
       Choose(sn, 1), "src=rund d d примерно\nsrc=5000 a a 5000 c32=3\nn n квартир f=42\nsrc=. d d .\n"},
      {"before a noun the adjective stays",
       "src=rund a a кругл || src=rund d d примерно\nn n стол f=11\nsrc=. d d .\n", Choose(sn, 1),
       "src=rund a a кругл || src=rund d d примерно\nn n стол f=11\nsrc=. d d .\n"},
  });
}

// Sie after an and dir after mit do not come out as one of the input readings but as a rewritten
// reading with a shorter form and a k1 field. After a verb, Sie keeps only в of three readings, or
// их when there is no в. A first word before Sie turns into the verb for Kommen, which ends in n,
// but not for Lauf.
TEST_F(ReadingChoiceTest, PronounsSieAndDir) {
  RunEdits({
      {"Sie after an is the polite dative", "base=an p p к\nsrc=Sie n n они || src=Sie n n вы\nsrc=. d d .\n",
       Choose(sn, 2), "base=an p p к\nsrc=Sie n n В k1=е2\nsrc=. d d .\n"},
      {"Sie inside the sentence keeps the polite forms",
       "v v see\nsrc=Sie n n они || src=Sie n n в || src=Sie n n Вас\nsrc=. d d .\n", Choose(sn, 2),
       "v v see\nsrc=Sie n n в\nsrc=. d d .\n"},
      {"Sie without a polite reading keeps one", "v v see\nsrc=Sie n n они || src=Sie n n их\nsrc=. d d .\n",
       Choose(sn, 2), "v v see\nsrc=Sie n n их\nsrc=. d d .\n"},
      {"dir after mit", "base=mit p p с\nbase=dir n n тебе || base=dir n n тебя\nsrc=. d d .\n", Choose(sn, 2),
       "base=mit p p с\nbase=dir n n т k1=0а\nsrc=. d d .\n"},
      {"first word in n before Sie is the verb",
       "src=Kommen n n приход || src=Kommen v v прийти\nsrc=Sie n n вы\nsrc=. d d .\n", Choose(sn, 1),
       "src=Kommen v v прийти\nsrc=Sie n n вы\nsrc=. d d .\n"},
      {"first word of another ending before Sie stays",
       "src=Lauf n n бег || src=Lauf v v бежать\nsrc=Sie n n вы\nsrc=. d d .\n", Choose(sn, 1),
       "src=Lauf n n бег || src=Lauf v v бежать\nsrc=Sie n n вы\nsrc=. d d .\n"},
  });
}

// With no noun after it the adjective or verb word becomes the verb, unless a copula with base sei
// or werd stands before it, with adverbs or a prepositional group between, or comes right after
// it; a verb with base hab does not count. After a preposition the adjective always wins. An fc=43
// adjective must share an f value with the noun, as 12,42 with 12,42, or the verb wins. After
// wurden, the pk=g verb reading wins.
TEST_F(ReadingChoiceTest, AdjectiveOrVerbAndNounOrPreposition) {
  // In the noun or preposition cases, the noun reading stays when no noun follows. Before help
  // with f=31, c32=3 picks the preposition while c32=2 falls back to the noun.
  RunEdits({
      {"adjective without a noun after it is the verb", "a a x fc=23 || v v y\nsrc=. d d .\n", Choose(sn, 1),
       "v v y\nsrc=. d d .\n"},
      {"adjective agreeing with the noun stays", "a a x fc=23 || v v y\na a z\nn n w f=41\nsrc=. d d .\n",
       Choose(sn, 1), "a a x fc=23 || v v y\na a z\nn n w f=41\nsrc=. d d .\n"},
      {"en adjective before a nominative noun is the verb", "a a x fc=43 || v v y\nn n w f=11\nsrc=. d d .\n",
       Choose(sn, 1), "v v y\nn n w f=11\nsrc=. d d .\n"},
      {"en adjective whose pairs agree with the noun's plural nominative stays: die letzten Wochen",
       "a a x fc=43 f=12,42 || v v y\nn n w f=12,42\nsrc=. d d .\n", Choose(sn, 1),
       "a a x fc=43 f=12,42 || v v y\nn n w f=12,42\nsrc=. d d .\n"},
      {"pairs that agree with none of the noun's: the verb", "a a x fc=43 f=12,42 || v v y\nn n w f=11\nsrc=. d d .\n",
       Choose(sn, 1), "v v y\nn n w f=11\nsrc=. d d .\n"},
      {"between a preposition and its noun no verb stands, agreeing or not: im letzten Jahr",
       "src=im p p в c32=3\na a x fc=43 f=32 || v v y\nn n w f=11\nsrc=. d d .\n", Choose(sn, 2),
       "src=im p p в c32=3\na a x fc=43 f=32\nn n w f=11\nsrc=. d d .\n"},
      {"the predicate of a copula is the adjective: ist heiß",
       "src=ist base=sei v v *\na a x || v v y\nsrc=. d d .\n", Choose(sn, 2),
       "src=ist base=sei v v *\na a x\nsrc=. d d .\n"},
      {"adverbs between: wird sehr heiß", "src=wird base=werd v v *\nd d sehr\na a x || v v y\nsrc=. d d .\n",
       Choose(sn, 3), "src=wird base=werd v v *\nd d sehr\na a x\nsrc=. d d .\n"},
      {"at the clause's end the copula may stand further back: wird während des Betriebs sehr heiß",
       "src=wird base=werd v v *\np p во\nn n x f=21\nd d sehr\na a x || v v y\nsrc=. !! !! .\n", Choose(sn, 5),
       "src=wird base=werd v v *\np p во\nn n x f=21\nd d sehr\na a x\nsrc=. !! !! .\n"},
      {"a copula ending a subordinate clause after it: weil der Tee heiß ist",
       "n n x f=11\na a x || v v y\nsrc=ist base=sei v v *\nsrc=. !! !! .\n", Choose(sn, 2),
       "n n x f=11\na a x\nsrc=ist base=sei v v *\nsrc=. !! !! .\n"},
      {"another verb further back: the verb", "src=hat base=hab v v *\nn n x f=41\na a x || v v y\nsrc=. !! !! .\n",
       Choose(sn, 3), "src=hat base=hab v v *\nn n x f=41\nv v y\nsrc=. !! !! .\n"},
      {"a participle after sein or werden makes a perfect or a passive: wurden verletzt",
       "src=wurden base=werd v v *\na a x || v v y pk=g\nsrc=. !! !! .\n", Choose(sn, 2),
       "src=wurden base=werd v v *\nv v y pk=g\nsrc=. !! !! .\n"},
      {"after another verb, no noun: the verb", "src=hat base=hab v v *\na a x || v v y\nsrc=. d d .\n", Choose(sn, 2),
       "src=hat base=hab v v *\nv v y\nsrc=. d d .\n"},
      {"noun or preposition without a noun after it", "n n thanks || p p owing c32=3\nsrc=. d d .\n", Choose(sn, 1),
       "n n thanks\nsrc=. d d .\n"},
      {"preposition governing the noun after it",
       "n n thanks || p p owing c32=3\nt t the\nn n help f=31\nsrc=. d d .\n", Choose(sn, 1),
       "p p owing c32=3\nt t the\nn n help f=31\nsrc=. d d .\n"},
      {"noun when the case does not fit", "n n thanks || p p owing c32=2\nt t the\nn n help f=31\nsrc=. d d .\n",
       Choose(sn, 1), "n n thanks\nt t the\nn n help f=31\nsrc=. d d .\n"},
  });
}

}  // namespace
}  // namespace mireld
