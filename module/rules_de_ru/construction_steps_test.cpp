/*
 * Checks each German-to-Russian construction step on its own, with one RunEdits table per step or
 * family of steps. Each case gives a description, a sentence in the test kit's text form with one
 * word per line, the step to run, and the sentence expected afterwards. Where the expected text
 * repeats the input, the case pins down a sentence the step must leave unchanged. Alternative
 * readings of a word are joined by "||", and a Russian text of "*" marks a word that writes
 * nothing, as the cases that blank kein, zu or sich show. Inputs are written as earlier passes
 * leave them, for example with nicht already before the verb, and one table's output can be
 * another table's input, so the order of the steps matters.
 */
#include <gtest/gtest.h>

#include "module/rules_de_ru/impersonal_es.h"
#include "module/rules_de_ru/infinitive_steps.h"
#include "module/rules_de_ru/own_possessive.h"
#include "module/rules_de_ru/possession_steps.h"
#include "module/rules_de_ru/preposition_senses.h"
#include "module/rules_de_ru/reflexive_verbs.h"
#include "module/rules_de_ru/russian_order_steps.h"
#include "module/rules_de_ru/sentence_start_readings.h"
#include "module/rules_de_ru/verb_government.h"
#include "module/rules_de_ru/verb_person_steps.h"
#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using ConstructionStepsTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

// PreferLowerCaseWordAtStart looks only at the sentence's first word, and only when that word has
// both a capitalised noun reading and a lower-case one. The cases expect the noun reading to be
// dropped when the other reading is the pronoun ich, a verb before a subject pronoun, an
// imperative before an accusative or dative object pronoun, or a numeral counting a plural noun.
// Both readings are kept for a verb before a noun, a two-word phrase, a numeral before a singular,
// Sie, and a capitalised word that is not first.
TEST_F(ConstructionStepsTest, LowerCaseWordAtStart) {
  // When the lower-case reading wins, the output holds only that reading, with the base and fields
  // it had after "||". The dropped reading's fields, for Ich c30=3 c32=4 f=14, vanish with it. The
  // numeral cases turn on the word after the numeral. Menschen and Kinder carry c30=2, and Mädchen
  // lists f=14,12,42, so each may be counted, with adjectives such as kleine allowed between. ist
  // after Drei gives no counted noun, and haben after Elfen gives none either, so both readings
  // stay.
  RunEdits({
      {"the pronoun, not the noun das Ich",
       "cap=1 src=Ich base=Ich n n я c30=3 c32=4 f=14 || src=Ich base=ich n n я c30=1 c32=1 f=11\n"
       "v v рад f=11\nsrc=. d d .\n",
       PreferLowerCaseWordAtStart, "cap=1 src=Ich base=ich n n я c30=1 c32=1 f=11\nv v рад f=11\nsrc=. d d .\n"},
      {"a verb before a subject pronoun, not the noun die Hast",
       "cap=1 src=Hast base=Hast n n гонк c30=3 c32=3 f=13 || src=Hast base=hab v v име vk=h f=21\n"
       "src=du base=du n n ты f=11\nsrc=. d d .\n",
       PreferLowerCaseWordAtStart, "cap=1 src=Hast base=hab v v име vk=h f=21\nsrc=du base=du n n ты f=11\nsrc=. d d .\n"},
      {"an object pronoun after it: the verb's imperative, not the noun der Ruf",
       "cap=1 src=Ruf base=Ruf n n репутаци c30=3 f=11 || src=Ruf base=ruf v v звон\n"
       "src=mich n n меня\nsrc=an d d *\nsrc=. d d .\n",
       PreferLowerCaseWordAtStart, "cap=1 src=Ruf base=ruf v v звон\nsrc=mich n n меня\nsrc=an d d *\nsrc=. d d .\n"},
      {"the dative too: Hilf mir",
       "cap=1 src=Hilf base=Hilf n n помощ c30=3 f=13 || src=Hilf base=helf v v помога\n"
       "src=mir n n мне\nsrc=. d d .\n",
       PreferLowerCaseWordAtStart, "cap=1 src=Hilf base=helf v v помога\nsrc=mir n n мне\nsrc=. d d .\n"},
      {"a verb reading before a noun keeps the noun",
       "cap=1 src=Essen base=Essen n n еда c30=3 f=14 || src=Essen base=ess v v е f=32\n"
       "src=ist base=sei v v * f=31\nsrc=. d d .\n",
       PreferLowerCaseWordAtStart,
       "cap=1 src=Essen base=Essen n n еда c30=3 f=14 || src=Essen base=ess v v е f=32\n"
       "src=ist base=sei v v * f=31\nsrc=. d d .\n"},
      {"a phrase that opens with the word stays",
       "cap=1 span=2 src=\"Guten Morgen\" base=\"Guten Morgen\" d d \"доброе утро\" || src=Guten base=gut a a хорош f=14\n"
       "src=Morgen n n утр f=14\nsrc=! d d !\n",
       PreferLowerCaseWordAtStart,
       "cap=1 span=2 src=\"Guten Morgen\" base=\"Guten Morgen\" d d \"доброе утро\" || src=Guten base=gut a a хорош f=14\n"
       "src=Morgen n n утр f=14\nsrc=! d d !\n"},
      {"a numeral does not outrank the noun",
       "cap=1 src=Elfen base=Elf n n эльф c30=1 f=12 || src=Elfen base=elf a a одиннадцат\n"
       "src=haben v v име f=32\nsrc=. d d .\n",
       PreferLowerCaseWordAtStart,
       "cap=1 src=Elfen base=Elf n n эльф c30=1 f=12 || src=Elfen base=elf a a одиннадцат\n"
       "src=haben v v име f=32\nsrc=. d d .\n"},
      {"a numeral before a plural noun counts it",
       "cap=1 src=Drei base=Drei n n тройк c30=3 f=13 || src=Drei base=drei a a тр c30=\\x02\n"
       "src=Menschen n n человек c30=2 f=12\nsrc=kamen v v при f=02\nsrc=. d d .\n",
       PreferLowerCaseWordAtStart,
       "cap=1 src=Drei base=drei a a тр c30=\\x02\nsrc=Menschen n n человек c30=2 f=12\nsrc=kamen v v при f=02\n"
       "src=. d d .\n"},
      {"a noun the same in both numbers may be counted",
       "cap=1 src=Zwei base=Zwei n n двойк c30=3 f=13 || src=Zwei base=zwei a a дв c30=\\x02\n"
       "src=Mädchen n n девочк c30=3 f=14,12,42\nsrc=spielen v v игра f=32\nsrc=. d d .\n",
       PreferLowerCaseWordAtStart,
       "cap=1 src=Zwei base=zwei a a дв c30=\\x02\nsrc=Mädchen n n девочк c30=3 f=14,12,42\nsrc=spielen v v игра f=32\n"
       "src=. d d .\n"},
      {"adjectives between the numeral and its noun",
       "cap=1 src=Drei base=Drei n n тройк c30=3 f=13 || src=Drei base=drei a a тр c30=\\x02\n"
       "src=kleine a a маленьк f=12\nsrc=Kinder n n дет c30=2 f=12\nsrc=spielen v v игра f=32\nsrc=. d d .\n",
       PreferLowerCaseWordAtStart,
       "cap=1 src=Drei base=drei a a тр c30=\\x02\nsrc=kleine a a маленьк f=12\nsrc=Kinder n n дет c30=2 f=12\n"
       "src=spielen v v игра f=32\nsrc=. d d .\n"},
      {"a singular noun is no count: die Drei",
       "cap=1 src=Drei base=Drei n n тройк c30=3 f=13 || src=Drei base=drei a a тр c30=\\x02\n"
       "src=ist v v * f=31\nsrc=gut a a хорош\nsrc=. d d .\n",
       PreferLowerCaseWordAtStart,
       "cap=1 src=Drei base=Drei n n тройк c30=3 f=13 || src=Drei base=drei a a тр c30=\\x02\n"
       "src=ist v v * f=31\nsrc=gut a a хорош\nsrc=. d d .\n"},
      {"Sie at the start is left to the clause",
       "cap=1 src=Sie base=Sie n n Вы f=12 || src=Sie base=sie n n она f=13\nsrc=lesen v v чита f=32\nsrc=. d d .\n",
       PreferLowerCaseWordAtStart,
       "cap=1 src=Sie base=Sie n n Вы f=12 || src=Sie base=sie n n она f=13\nsrc=lesen v v чита f=32\nsrc=. d d .\n"},
      {"a word in the middle of the sentence is not looked at",
       "src=Dann base=dann d d затем\ncap=1 src=Ich base=Ich n n я c30=3 f=14 || src=Ich base=ich n n я f=11\n"
       "src=. d d .\n",
       PreferLowerCaseWordAtStart,
       "src=Dann base=dann d d затем\ncap=1 src=Ich base=Ich n n я c30=3 f=14 || src=Ich base=ich n n я f=11\n"
       "src=. d d .\n"},
  });
}

// BareStemYieldsAtStart drops a sentence-initial verb reading when its form is only its stem and
// the word has another reading. Examples are Klar over base klar and Laut over base laut; the
// adjective or the preposition then stands alone. A verb with an ending, such as Warte over base
// wart, keeps both readings. A bare stem with no rival, such as Mach, is left as the imperative it
// already is.
TEST_F(ConstructionStepsTest, BareStemYieldsAtStart) {
  // Only the first word's readings change. In each yielding case the second reading is copied out
  // unchanged and the verb reading before "||" disappears. The last two cases expect exactly the
  // input, so a step that also reordered or retagged the readings it keeps would fail them.
  RunEdits({
      {"an adjective, not the bare stem of a verb",
       "cap=1 src=Klar base=klar v v очист || src=Klar base=klar a a ясн\nsrc=. d d .\n", BareStemYieldsAtStart,
       "cap=1 src=Klar base=klar a a ясн\nsrc=. d d .\n"},
      {"a preposition likewise",
       "cap=1 src=Laut base=laut v v звуч || src=Laut base=laut p p согласно\nsrc=einer a a одн f=23\nsrc=. d d .\n",
       BareStemYieldsAtStart, "cap=1 src=Laut base=laut p p согласно\nsrc=einer a a одн f=23\nsrc=. d d .\n"},
      {"a verb with an ending stays",
       "cap=1 src=Warte base=wart v v жд fc=23 || src=Warte base=Warte n n вышк f=13\nsrc=! d d !\n",
       BareStemYieldsAtStart, "cap=1 src=Warte base=wart v v жд fc=23 || src=Warte base=Warte n n вышк f=13\nsrc=! d d !\n"},
      {"a bare stem that is nothing else is the imperative",
       "cap=1 src=Mach base=mach v v дела\nsrc=das n n это\nsrc=! d d !\n", BareStemYieldsAtStart,
       "cap=1 src=Mach base=mach v v дела\nsrc=das n n это\nsrc=! d d !\n"},
  });
}

// SubjectPronounBeforeVerb moves a subject pronoun that follows its verb so that it stands before
// the verb, giving the Russian subject–verb order. The pronoun goes ahead of any word an earlier
// pass placed before the verb, such as nicht, and ahead of a main verb set before an auxiliary
// that writes nothing. The pronoun must agree with the verb. komme f=11 with ich f=11 moves, and
// so does past war f=01 with ich f=11, since the case name says the number alone decides there.
// sahen f=02 with ich f=11 stays, and so does sah f=11 with sie f=13, where the pronoun is read as
// the object.
TEST_F(ConstructionStepsTest, SubjectPronounBeforeVerb) {
  // How the sentence ends decides the verb-first cases. A question closed by "?" moves du before
  // Kommst, but an exclamation closed by "!" keeps Gehen wir. Polite Sie with a verb of f=22 moves
  // although Sie carries f=12. The accusative es after sieht, with f=44, is not taken as a subject
  // and stays. The cap=1 mark travels with its word, so after the move the capital sits on Sie
  // rather than on Können.
  RunEdits({
      {"verb second, pronoun after it",
       "src=Morgen d d завтра\nsrc=komme v v прид f=11\nsrc=ich n n я f=11\nsrc=. d d .\n",
       SubjectPronounBeforeVerb, "src=Morgen d d завтра\nsrc=ich n n я f=11\nsrc=komme v v прид f=11\nsrc=. d d .\n"},
      {"before the negation moved in front of the verb",
       "src=Heute d d сегодня\nsrc=nicht d d не\nsrc=arbeite v v работа f=11\nsrc=ich n n я f=11\nsrc=. d d .\n",
       SubjectPronounBeforeVerb,
       "src=Heute d d сегодня\nsrc=ich n n я f=11\nsrc=nicht d d не\nsrc=arbeite v v работа f=11\nsrc=. d d .\n"},
      {"a question that opens with the verb",
       "src=Kommst v v прид f=21\nsrc=du n n ты f=11\nsrc=? d d ?\n", SubjectPronounBeforeVerb,
       "src=du n n ты f=11\nsrc=Kommst v v прид f=21\nsrc=? d d ?\n"},
      {"with the verb put before an auxiliary Russian leaves out",
       "src=, ** ** ,\nsrc=unterstützen v v поддерж\nsrc=werde v v * vk=w f=11\nsrc=ich n n я f=11\nsrc=. d d .\n",
       SubjectPronounBeforeVerb,
       "src=, ** ** ,\nsrc=ich n n я f=11\nsrc=unterstützen v v поддерж\nsrc=werde v v * vk=w f=11\nsrc=. d d .\n"},
      {"an exclamation that opens with the verb stays",
       "src=Gehen v v пойд f=12\nsrc=wir n n мы f=12\nsrc=! d d !\n", SubjectPronounBeforeVerb,
       "src=Gehen v v пойд f=12\nsrc=wir n n мы f=12\nsrc=! d d !\n"},
      {"a past verb has no person: the number decides",
       "src=Gestern d d вчера\nsrc=war v v был f=01\nsrc=ich n n я f=11\nsrc=krank a a больн\nsrc=. d d .\n",
       SubjectPronounBeforeVerb,
       "src=Gestern d d вчера\nsrc=ich n n я f=11\nsrc=war v v был f=01\nsrc=krank a a больн\nsrc=. d d .\n"},
      {"a plural past does not take a singular pronoun",
       "src=Dann d d затем\nsrc=sahen v v видел f=02\nsrc=ich n n я f=11\nsrc=. d d .\n", SubjectPronounBeforeVerb,
       "src=Dann d d затем\nsrc=sahen v v видел f=02\nsrc=ich n n я f=11\nsrc=. d d .\n"},
      {"a pronoun of another person is the object",
       "src=Dann d d затем\nsrc=sah v v вид f=11\nsrc=sie n n она f=13\nsrc=. d d .\n", SubjectPronounBeforeVerb,
       "src=Dann d d затем\nsrc=sah v v вид f=11\nsrc=sie n n она f=13\nsrc=. d d .\n"},
      {"polite Sie after a verb of the second person plural",
       "cap=1 src=Können v v мо vk=m f=22\ncap=1 src=Sie n n Вы c30=2 c32=8 f=12\nsrc=mir n n мне f=31\n"
       "src=helfen v v помочь f=00\nsrc=? !! !! ?\n",
       SubjectPronounBeforeVerb,
       "cap=1 src=Sie n n Вы c30=2 c32=8 f=12\ncap=1 src=Können v v мо vk=m f=22\nsrc=mir n n мне f=31\n"
       "src=helfen v v помочь f=00\nsrc=? !! !! ?\n"},
      {"an accusative pronoun stays",
       "src=Dann d d затем\nsrc=sieht v v вид f=31\nsrc=es n n его f=44\nsrc=. d d .\n", SubjectPronounBeforeVerb,
       "src=Dann d d затем\nsrc=sieht v v вид f=31\nsrc=es n n его f=44\nsrc=. d d .\n"},
  });
}

// ReflexivePronounInVerb settles a reflexive pronoun (sich, mich, euch, mir) against its verb. If
// the verb has a reflexive reading tagged v w, that reading is chosen, matching the c30 of the
// reading the word rules put first, and the pronoun writes nothing. Otherwise a verb with iv=t
// gets iv=T, that is it takes -ся, and after an auxiliary the participle carries it. A verb with
// no iv=t keeps its translation. A dative pronoun beside an accusative object becomes себе, and
// the verb keeps iv=t.
TEST_F(ConstructionStepsTest, ReflexivePronounInVerb) {
  // The pronoun is left as written with a subject of another person, with a subject in another
  // clause, after a preposition, and with haben. What counts as an object is narrow. jeden Morgen,
  // an accusative of time, does not stop rasiert from taking -ся, nor does den Test after für. die
  // Hände, by contrast, turns sich into себе. In a zu-infinitive, which has no subject, sich
  // writes nothing and waschen keeps iv=t. A blanked pronoun keeps its f value and gets the tags d
  // d.
  RunEdits({
      {"the dictionary's reflexive translation, the pronoun says nothing",
       "src=Mode n n мод f=13\nsrc=ändert v v измен c30=3 iv=t f=31 || src=ändert v w измен c30=3 iv=t f=31\n"
       "src=sich n n с f=41\nsrc=. !! !! .\n",
       ReflexivePronounInVerb,
       "src=Mode n n мод f=13\nsrc=ändert v w измен c30=3 iv=t f=31\nsrc=sich d d * f=41\nsrc=. !! !! .\n"},
      {"the reflexive translation in the aspect the word rules chose",
       "src=Mode n n мод f=13\nsrc=ändert v v изменя c30=0 iv=t f=31 || src=ändert v w измен c30=3 f=31 || "
       "src=ändert v w изменя c30=0 f=31\nsrc=sich n n с f=41\nsrc=. !! !! .\n",
       ReflexivePronounInVerb,
       "src=Mode n n мод f=13\nsrc=ändert v w изменя c30=0 f=31\nsrc=sich d d * f=41\nsrc=. !! !! .\n"},
      {"a transitive verb without one takes -ся; the participle carries it",
       "src=ich n n я f=11\nsrc=habe d d * vk=h\nsrc=mich n n м f=41\nsrc=verletzt v v ран iv=t f=01\n"
       "src=. !! !! .\n",
       ReflexivePronounInVerb,
       "src=ich n n я f=11\nsrc=habe d d * vk=h\nsrc=mich d d * f=41\nsrc=verletzt v v ран iv=T f=01\n"
       "src=. !! !! .\n"},
      {"a verb without an object of its own keeps its translation",
       "src=ich n n я f=11\nsrc=langweile v v скуча f=11\nsrc=mich n n м f=41\nsrc=. !! !! .\n",
       ReflexivePronounInVerb,
       "src=ich n n я f=11\nsrc=langweile v v скуча f=11\nsrc=mich d d * f=41\nsrc=. !! !! .\n"},
      {"an imperative with euch",
       "src=Beeilt v v тороп iv=t f=42\nsrc=euch n n вам f=42\nsrc=! !! !! !\n", ReflexivePronounInVerb,
       "src=Beeilt v v тороп iv=T f=42\nsrc=euch d d * f=42\nsrc=! !! !! !\n"},
      {"with an accusative object sich is the dative, себе: the verb stays",
       "src=er n n он f=11\nsrc=wäscht v v мо iv=t f=31\nsrc=sich n n с f=31\nsrc=die t d * f=42\n"
       "src=Hände n n рук f=42\nsrc=. !! !! .\n",
       ReflexivePronounInVerb,
       "src=er n n он f=11\nsrc=wäscht v v мо iv=t f=31\nsrc=sich d d себе f=31\nsrc=die t d * f=42\n"
       "src=Hände n n рук f=42\nsrc=. !! !! .\n"},
      {"an accusative of time is no object: the verb takes -ся (Er rasiert sich jeden Morgen)",
       "src=er n n он f=11\nsrc=rasiert v v бре iv=t f=31\nsrc=sich n n с f=31\nsrc=jeden a a кажд f=41\n"
       "src=Morgen base=Morgen n n утр f=41\nsrc=. !! !! .\n",
       ReflexivePronounInVerb,
       "src=er n n он f=11\nsrc=rasiert v v бре iv=T f=31\nsrc=sich d d * f=31\nsrc=jeden a a кажд f=41\n"
       "src=Morgen base=Morgen n n утр f=41\nsrc=. !! !! .\n"},
      {"an infinitive with zu has no subject: sich says nothing",
       "src=nötig d d нужно\nsrc=sich n n с f=31\nsrc=die t d * f=42\nsrc=Hände n n рук f=42\nsrc=zu 1 1 *\n"
       "src=waschen v v мы iv=t\nsrc=. !! !! .\n",
       ReflexivePronounInVerb,
       "src=nötig d d нужно\nsrc=sich d d * f=31\nsrc=die t d * f=42\nsrc=Hände n n рук f=42\nsrc=zu 1 1 *\n"
       "src=waschen v v мы iv=t\nsrc=. !! !! .\n"},
      {"mir with ich beside an object is себе",
       "src=ich n n я f=11\nsrc=habe d d * vk=h\nsrc=mir n n мне f=31\nsrc=die t d * f=43\n"
       "src=Frage n n вопрос f=43\nsrc=gestellt v v зада iv=t f=01\nsrc=. !! !! .\n",
       ReflexivePronounInVerb,
       "src=ich n n я f=11\nsrc=habe d d * vk=h\nsrc=mir d d себе f=31\nsrc=die t d * f=43\n"
       "src=Frage n n вопрос f=43\nsrc=gestellt v v зада iv=t f=01\nsrc=. !! !! .\n"},
      {"mir with another subject, or without an object, stays",
       "src=er n n он f=11\nsrc=gibt v v да iv=t f=31\nsrc=mir n n мне f=31\nsrc=das t d * f=44\n"
       "src=Buch n n книг f=44\nsrc=und c c и\nsrc=ich n n я f=11\nsrc=danke v v благодар f=11\n"
       "src=mir n n мне f=31\nsrc=. !! !! .\n",
       ReflexivePronounInVerb,
       "src=er n n он f=11\nsrc=gibt v v да iv=t f=31\nsrc=mir n n мне f=31\nsrc=das t d * f=44\n"
       "src=Buch n n книг f=44\nsrc=und c c и\nsrc=ich n n я f=11\nsrc=danke v v благодар f=11\n"
       "src=mir n n мне f=31\nsrc=. !! !! .\n"},
      {"an accusative after a preposition is no object of the verb",
       "src=ich n n я f=11\nsrc=bereite v v готов iv=t f=11\nsrc=mich n n м f=41\nsrc=für p p для c30=2 c32=4\n"
       "src=den t d * f=41\nsrc=Test n n тест f=41\nsrc=. !! !! .\n",
       ReflexivePronounInVerb,
       "src=ich n n я f=11\nsrc=bereite v v готов iv=T f=11\nsrc=mich d d * f=41\nsrc=für p p для c30=2 c32=4\n"
       "src=den t d * f=41\nsrc=Test n n тест f=41\nsrc=. !! !! .\n"},
      {"mich with another subject is the object",
       "src=Tom n n Том f=11\nsrc=sieht v v вид iv=t f=31\nsrc=mich n n меня f=41\nsrc=. !! !! .\n",
       ReflexivePronounInVerb,
       "src=Tom n n Том f=11\nsrc=sieht v v вид iv=t f=31\nsrc=mich n n меня f=41\nsrc=. !! !! .\n"},
      {"the subject in another clause does not count",
       "src=ich n n я f=11\nsrc=weiß v v зна f=11\nsrc=, ** ** ,\nsrc=dass 2 2 что\nsrc=er n n он f=11\n"
       "src=mich n n меня f=41\nsrc=sieht v v вид iv=t f=31\nsrc=. !! !! .\n",
       ReflexivePronounInVerb,
       "src=ich n n я f=11\nsrc=weiß v v зна f=11\nsrc=, ** ** ,\nsrc=dass 2 2 что\nsrc=er n n он f=11\n"
       "src=mich n n меня f=41\nsrc=sieht v v вид iv=t f=31\nsrc=. !! !! .\n"},
      {"after a preposition and with haben the pronoun stays",
       "src=er n n он f=11\nsrc=denkt v v дума f=31\nsrc=an p p о c30=6 c32=4\nsrc=sich n n с f=41\n"
       "src=und c c и\nsrc=hat v v име iv=t vk=h f=31\nsrc=sich n n с f=41\nsrc=. !! !! .\n",
       ReflexivePronounInVerb,
       "src=er n n он f=11\nsrc=denkt v v дума f=31\nsrc=an p p о c30=6 c32=4\nsrc=sich n n с f=41\n"
       "src=und c c и\nsrc=hat v v име iv=t vk=h f=31\nsrc=sich n n с f=41\nsrc=. !! !! .\n"},
  });
}

// OwnPossessive rewrites a possessive to свой when its owner is the clause's subject, and the
// possessive keeps its own case. The output stem is сво with the tags a r and k1=71, the same
// shape the мо reading of mein already had. For sein the owner is matched by gender as well as
// person: a subject with c32=1 allows seine, while one with c32=3 leaves seinen as его. After an
// imperative with no subject, dein is rewritten as well.
TEST_F(ConstructionStepsTest, OwnPossessive) {
  // A subject may carry several f values, such as f=11,31,41, and still count, and a preposition
  // between the verb and the possessive, as with ihrer after mit, does not stop the step. A
  // possessive marked nominative, f=13 on Seine, stays его. So does mein after a copula with vk=s,
  // and so does seiner standing after a noun as its genitive. A possessive whose person differs
  // from the subject's, such as meine with du, keeps мо.
  RunEdits({
      {"mein with ich: свой in the possessive's case",
       "src=ich n n я f=11\nsrc=vergaß v v заб f=01\nsrc=meine a r мо k1=71 f=43\nsrc=Brille n n очк f=43\n"
       "src=. !! !! .\n",
       OwnPossessive,
       "src=ich n n я f=11\nsrc=vergaß v v заб f=01\nsrc=meine a r сво k1=71 f=43\nsrc=Brille n n очк f=43\n"
       "src=. !! !! .\n"},
      {"sein with a masculine noun subject, also one read as dative or accusative too",
       "src=Tom n n Том c32=1 f=11,31,41\nsrc=verlor v v потеря f=01\nsrc=seine a d его f=42\n"
       "src=Freunde n n дру f=42\nsrc=. !! !! .\n",
       OwnPossessive,
       "src=Tom n n Том c32=1 f=11,31,41\nsrc=verlor v v потеря f=01\nsrc=seine a r сво k1=71 f=42\n"
       "src=Freunde n n дру f=42\nsrc=. !! !! .\n"},
      {"ihr with sie after a preposition",
       "src=sie n n она f=11\nsrc=spricht v v говор f=31\nsrc=mit p p с c30=5 c32=3\nsrc=ihrer a d ее f=33\n"
       "src=Mutter n n мат f=33\nsrc=. !! !! .\n",
       OwnPossessive,
       "src=sie n n она f=11\nsrc=spricht v v говор f=31\nsrc=mit p p с c30=5 c32=3\nsrc=ihrer a r сво k1=71 f=33\n"
       "src=Mutter n n мат f=33\nsrc=. !! !! .\n"},
      {"dein after an imperative",
       "src=Vergiss v v забыва f=41\nsrc=deine a r тво k1=71 f=42\nsrc=Schlüssel n n ключ f=42\nsrc=! !! !! !\n",
       OwnPossessive,
       "src=Vergiss v v забыва f=41\nsrc=deine a r сво k1=71 f=42\nsrc=Schlüssel n n ключ f=42\nsrc=! !! !! !\n"},
      {"sein with a feminine subject is someone else's",
       "src=Maria n n Мари c32=3 f=11\nsrc=sah v v видел f=03\nsrc=seinen a d его f=41\nsrc=Hund n n собак f=41\n"
       "src=. !! !! .\n",
       OwnPossessive,
       "src=Maria n n Мари c32=3 f=11\nsrc=sah v v видел f=03\nsrc=seinen a d его f=41\nsrc=Hund n n собак f=41\n"
       "src=. !! !! .\n"},
      {"mein with another person's subject stays",
       "src=du n n ты f=11\nsrc=kennst v v зна f=21\nsrc=meine a r мо k1=71 f=43\nsrc=Mutter n n мат f=43\n"
       "src=. !! !! .\n",
       OwnPossessive,
       "src=du n n ты f=11\nsrc=kennst v v зна f=21\nsrc=meine a r мо k1=71 f=43\nsrc=Mutter n n мат f=43\n"
       "src=. !! !! .\n"},
      {"a nominative possessive is the subject's own word",
       "src=Seine a d его f=13\nsrc=Frau n n женщин c32=3 f=13\nsrc=kennt v v зна f=31\nsrc=ihn n n его f=41\n"
       "src=. !! !! .\n",
       OwnPossessive,
       "src=Seine a d его f=13\nsrc=Frau n n женщин c32=3 f=13\nsrc=kennt v v зна f=31\nsrc=ihn n n его f=41\n"
       "src=. !! !! .\n"},
      {"after a copula and as a genitive after a noun the possessive stays",
       "src=er n n он f=11\nsrc=ist v v * vk=s f=31\nsrc=mein a r мо k1=71 f=41\nsrc=Freund n n друг f=41\n"
       "src=und c c и\nsrc=Tom n n Том c32=1 f=11\nsrc=kennt v v зна f=31\nsrc=die t d * f=43\n"
       "src=Summe n n сумм f=43\nsrc=seiner a d его f=22\nsrc=Wörter n n слов f=22\nsrc=. !! !! .\n",
       OwnPossessive,
       "src=er n n он f=11\nsrc=ist v v * vk=s f=31\nsrc=mein a r мо k1=71 f=41\nsrc=Freund n n друг f=41\n"
       "src=und c c и\nsrc=Tom n n Том c32=1 f=11\nsrc=kennt v v зна f=31\nsrc=die t d * f=43\n"
       "src=Summe n n сумм f=43\nsrc=seiner a d его f=22\nsrc=Wörter n n слов f=22\nsrc=. !! !! .\n"},
  });
}

// PronounSubjectAfterVerb handles a clause opened by an object such as das, or by a question
// group, with a first or second person pronoun after the verb. The verb takes the pronoun's f
// value, so kann f=34 becomes f=11 after ich. If a modal is followed by its infinitive marked
// wc=m, the pronoun moves between them, as in muss ich nehmen. In the past only the number
// changes: wussten f=04 becomes f=02 for wir, while sah f=03 with ich stays, keeping the feminine
// as the case name says.
TEST_F(ConstructionStepsTest, PronounSubjectAfterVerb) {
  // A verb tagged v s, such as muss written as долж, counts as finite like the others, so its f
  // changes too. A third person pronoun after the verb, such as er after sieht, is left untouched
  // here, and the case name assigns it to the verb-group steps.
  RunEdits({
      {"das before the verb is the object: the verb takes ich's person",
       "src=Das n n эт f=14\nsrc=kann v v мо vk=m f=34\nsrc=ich n n я f=11\nsrc=nicht d d не\nsrc=. d d .\n",
       PronounSubjectAfterVerb,
       "src=Das n n эт f=14\nsrc=kann v v мо vk=m f=11\nsrc=ich n n я f=11\nsrc=nicht d d не\nsrc=. d d .\n"},
      {"the infinitive after its modal: the pronoun goes between them",
       "src=Das n n эт f=14\nsrc=kann v v мо vk=m f=34\nsrc=versprechen wc=m v v обеща f=00\nsrc=ich n n я f=11\n"
       "src=. d d .\n",
       PronounSubjectAfterVerb,
       "src=Das n n эт f=14\nsrc=kann v v мо vk=m f=11\nsrc=ich n n я f=11\nsrc=versprechen wc=m v v обеща f=00\n"
       "src=. d d .\n"},
      {"the past: wir makes it plural, ich keeps a feminine",
       "src=Das n n эт f=14\nsrc=wussten v v зна f=04\nsrc=wir n n мы f=12\nsrc=und c c и\nsrc=das n n эт f=14\n"
       "src=sah v v вид f=03\nsrc=ich n n я f=11\nsrc=. d d .\n",
       PronounSubjectAfterVerb,
       "src=Das n n эт f=14\nsrc=wussten v v зна f=02\nsrc=wir n n мы f=12\nsrc=und c c и\nsrc=das n n эт f=14\n"
       "src=sah v v вид f=03\nsrc=ich n n я f=11\nsrc=. d d .\n"},
      {"müssen's должен is a finite verb too: Welchen Bus muss ich nehmen?",
       "src=Welchen a r как f=41\nsrc=Bus n n автобус f=41\nsrc=muss v s долж vk=m f=31\n"
       "src=nehmen wc=m v v в f=00\nsrc=ich n n я f=11\nsrc=? d d ?\n",
       PronounSubjectAfterVerb,
       "src=Welchen a r как f=41\nsrc=Bus n n автобус f=41\nsrc=muss v s долж vk=m f=11\nsrc=ich n n я f=11\n"
       "src=nehmen wc=m v v в f=00\nsrc=? d d ?\n"},
      {"a third person pronoun after the verb is left to the verb groups",
       "src=Den t d * f=41\nsrc=Hund n n собак f=41\nsrc=sieht v v вид f=31\nsrc=er n n он f=11\nsrc=. d d .\n",
       PronounSubjectAfterVerb,
       "src=Den t d * f=41\nsrc=Hund n n собак f=41\nsrc=sieht v v вид f=31\nsrc=er n n он f=11\nsrc=. d d .\n"},
  });
}

// HabenOfAPronoun treats haben whose object is a lone ein, kein or eins with no noun after it. A
// pronoun possessor is rewritten as d d with у неё or у меня. A noun possessor keeps its tags and
// gets у before its stem and tc=2. The verb becomes есть in the present, было in the past, or нет
// with kein, and kein itself then writes nothing. einen becomes один, and the neuter eins becomes
// одно.
TEST_F(ConstructionStepsTest, HabenOfAPronoun) {
  // The noun-possessor case follows a comma, so the clause may begin in mid-sentence. eins comes
  // in as d d один and leaves as одно, so the step also rewrites a reading that is not tagged as
  // an article. When a noun follows the article, as in einen Hund, the case expects no change
  // here; the sentence is left for HabenOfPossession.
  RunEdits({
      {"ein alone: есть and один by its gender (Sie hat einen → У неё есть один)",
       "src=sie n n она f=13\nsrc=hat v v име vk=h f=31\nsrc=einen t t * f=41\nsrc=. !! !! .\n",
       HabenOfAPronoun,
       "src=sie d d \"у неё\" f=13\nsrc=hat d d есть vk=h f=31\nsrc=einen d d один f=41\nsrc=. !! !! .\n"},
      {"kein alone after a comma, the noun possessor: нет (..., aber Maria hat keine → но у Марии нет)",
       "src=, ** ** ,\nsrc=Maria n n Мари c30=3 c32=3 f=13\nsrc=hat v v \"не име\" vk=h f=31\n"
       "src=keine t t никак f=43\nsrc=. !! !! .\n",
       HabenOfAPronoun,
       "src=, ** ** ,\nsrc=Maria n n \"у Мари\" c30=3 c32=3 tc=2 f=13\nsrc=hat d d нет vk=h f=31\n"
       "src=keine d d * f=43\nsrc=. !! !! .\n"},
      {"the past of a neuter eins, read as an adverb of number (Ich hatte eins → У меня было одно)",
       "src=ich n n я f=11\nsrc=hatte v v име vk=h f=11\nsrc=eins d d один\nsrc=. !! !! .\n",
       HabenOfAPronoun,
       "src=ich d d \"у меня\" f=11\nsrc=hatte d d было vk=h f=11\nsrc=eins d d одно\nsrc=. !! !! .\n"},
      {"ein before its noun is left to HabenOfPossession",
       "src=ich n n я f=11\nsrc=habe v v име vk=h f=11\nsrc=einen t t * f=41\n"
       "src=Hund n n собак c30=3 c32=1 f=41\nsrc=. !! !! .\n",
       HabenOfAPronoun,
       "src=ich n n я f=11\nsrc=habe v v име vk=h f=11\nsrc=einen t t * f=41\n"
       "src=Hund n n собак c30=3 c32=1 f=41\nsrc=. !! !! .\n"},
  });
}

// HabenAfterSubjectInSubordinateClause works only in a clause opened by a word tagged 2 2, such as
// Wenn or weil. It takes haben from the end of the clause and puts it straight after the subject,
// which may be a pronoun or an article and noun. The object, adverbs such as noch, and the
// object's article keine stay behind it. haben after a participle marked pk=g is the perfect's
// auxiliary and stays, and so does haben in a clause that no subordinator opens.
TEST_F(ConstructionStepsTest, HabenAfterSubjectInSubordinateClause) {
  // The first case's output, Wenn du hast Zeit, is exactly the input of the next table's first
  // case, so this step must run before HabenOfPossessionInSubordinateClause for that step to find
  // haben next to its subject. Only the moved word changes position; its fields, here vk=h and
  // f=21, come along unchanged, and the comma and main clause after it are not touched.
  RunEdits({
      {"haben ending the clause goes after its pronoun subject (Wenn du Zeit hast, ...)",
       "src=Wenn 2 2 если\nsrc=du n n ты f=11\nsrc=Zeit n n врем c30=4 c32=3 f=43\nsrc=hast v v име vk=h f=21\n"
       "src=, ** ** ,\nsrc=komm v v прихо f=41\nsrc=. !! !! .\n",
       HabenAfterSubjectInSubordinateClause,
       "src=Wenn 2 2 если\nsrc=du n n ты f=11\nsrc=hast v v име vk=h f=21\nsrc=Zeit n n врем c30=4 c32=3 f=43\n"
       "src=, ** ** ,\nsrc=komm v v прихо f=41\nsrc=. !! !! .\n"},
      {"and after a noun group, adverbs and the object's article passed (weil der Zug noch keine Zeit hatte)",
       "src=weil 2 2 потому\nsrc=der t t * f=11\nsrc=Zug n n поезд c30=1 c32=1 f=11\nsrc=noch d d ещё\n"
       "src=keine t t никак f=43\nsrc=Zeit n n врем c30=4 c32=3 f=43\nsrc=hatte v v име vk=h f=31\nsrc=. !! !! .\n",
       HabenAfterSubjectInSubordinateClause,
       "src=weil 2 2 потому\nsrc=der t t * f=11\nsrc=Zug n n поезд c30=1 c32=1 f=11\nsrc=hatte v v име vk=h f=31\n"
       "src=noch d d ещё\nsrc=keine t t никак f=43\nsrc=Zeit n n врем c30=4 c32=3 f=43\nsrc=. !! !! .\n"},
      {"haben after a participle is the perfect's: left alone (wenn du das Buch gelesen hast)",
       "src=wenn 2 2 если\nsrc=du n n ты f=11\nsrc=Buch n n книг c30=3 c32=4 f=44\nsrc=gelesen v v чита pk=g\n"
       "src=hast v v * vk=h f=21\nsrc=. !! !! .\n",
       HabenAfterSubjectInSubordinateClause,
       "src=wenn 2 2 если\nsrc=du n n ты f=11\nsrc=Buch n n книг c30=3 c32=4 f=44\nsrc=gelesen v v чита pk=g\n"
       "src=hast v v * vk=h f=21\nsrc=. !! !! .\n"},
      {"a clause no subordinator opens is left alone",
       "src=du n n ты f=11\nsrc=Zeit n n врем c30=4 c32=3 f=43\nsrc=hast v v име vk=h f=21\nsrc=. !! !! .\n",
       HabenAfterSubjectInSubordinateClause,
       "src=du n n ты f=11\nsrc=Zeit n n врем c30=4 c32=3 f=43\nsrc=hast v v име vk=h f=21\nsrc=. !! !! .\n"},
  });
}

// HabenOfPossessionInSubordinateClause rewrites haben that stands right after its subject in a
// subordinate clause into the Russian у-construction. A pronoun subject becomes d d у тебя or у
// меня. A noun subject keeps its tags and gets у and tc=2. In the present the verb becomes есть
// and the object gets tc=1. With kein the verb is нет, the article writes nothing, and the object
// gets tc=2. In the past the verb agrees with the object rather than the possessor, so hatte
// becomes была beside Katze with c32=3.
TEST_F(ConstructionStepsTest, HabenOfPossessionInSubordinateClause) {
  // The last case runs HabenOfPossession on a subordinate sentence of the same shape and expects
  // no change, so the two steps divide these sentences between them. In every case the
  // subordinator keeps its text, and the main clause after the comma is left untouched.
  RunEdits({
      {"the present is есть, the object nominative (wenn du Zeit hast)",
       "src=Wenn 2 2 если\nsrc=du n n ты f=11\nsrc=hast v v име vk=h f=21\nsrc=Zeit n n врем c30=4 c32=3 f=43\n"
       "src=, ** ** ,\nsrc=komm v v прихо f=41\nsrc=. !! !! .\n",
       HabenOfPossessionInSubordinateClause,
       "src=Wenn 2 2 если\nsrc=du d d \"у тебя\" f=11\nsrc=hast d d есть vk=h f=21\n"
       "src=Zeit n n врем c30=4 c32=3 tc=1 f=43\nsrc=, ** ** ,\nsrc=komm v v прихо f=41\nsrc=. !! !! .\n"},
      {"kein: нет and the object genitive (weil ich keine Zeit habe)",
       "src=weil 2 2 потому\nsrc=ich n n я f=11\nsrc=habe v v \"не име\" vk=h f=11\nsrc=keine t t никак f=43\n"
       "src=Zeit n n врем c30=4 c32=3 f=43\nsrc=. !! !! .\n",
       HabenOfPossessionInSubordinateClause,
       "src=weil 2 2 потому\nsrc=ich d d \"у меня\" f=11\nsrc=habe d d нет vk=h f=11\nsrc=keine d d * f=43\n"
       "src=Zeit n n врем c30=4 c32=3 tc=2 f=43\nsrc=. !! !! .\n"},
      {"a noun group as the subject, past: был agrees with the object (als Tom eine Katze hatte)",
       "src=als 2 2 когда\nsrc=Tom n n Том c30=1 c32=1 f=11\nsrc=hatte v v име vk=h f=31\nsrc=eine t t * f=43\n"
       "src=Katze n n кошк c30=3 c32=3 f=43\nsrc=. !! !! .\n",
       HabenOfPossessionInSubordinateClause,
       "src=als 2 2 когда\nsrc=Tom n n \"у Том\" c30=1 c32=1 tc=2 f=11\nsrc=hatte d d была vk=h f=31\n"
       "src=eine t t * f=43\nsrc=Katze n n кошк c30=3 c32=3 tc=1 f=43\nsrc=. !! !! .\n"},
      {"HabenOfPossession leaves it to this step",
       "src=Wenn 2 2 если\nsrc=du n n ты f=11\nsrc=hast v v име vk=h f=21\nsrc=Zeit n n врем c30=4 c32=3 f=43\n"
       "src=. !! !! .\n",
       HabenOfPossession,
       "src=Wenn 2 2 если\nsrc=du n n ты f=11\nsrc=hast v v име vk=h f=21\nsrc=Zeit n n врем c30=4 c32=3 f=43\n"
       "src=. !! !! .\n"},
  });
}

// HabenOfPossession rewrites main-clause haben of possession. A pronoun possessor becomes a d d
// у-phrase. A present statement then writes the verb as *, while a question keeps есть. A noun
// possessor gets у and tc=2, and in the past the verb agrees with the object, giving была for an
// object with c32=3. With kein the verb is нет, kein writes nothing, and the object gets tc=2;
// otherwise the object gets tc=1. Sie with a singular verb, f=31, is read as she: у неё, and the
// other reading is dropped.
TEST_F(ConstructionStepsTest, HabenOfPossession) {
  // haben is left alone when a participle marked pk=g follows, even one standing after a pronoun
  // and a noun. It is also left alone when a word the dictionaries lack (span=0 with empty tags)
  // stands after the object or before the would-be possessor. A question word opening the group,
  // Welche with как, makes that group the object asked about, so no possessor is found. A
  // zu-infinitive after the object does not block the rewrite: ich habe Zeit zu schlafen still
  // becomes у меня.
  RunEdits({
      {"pronoun possessor, present statement: no verb",
       "src=ich n n я f=11\nsrc=habe v v име vk=h f=11 ; p p * c30=4 c32=4\nsrc=einen t t * f=41\n"
       "src=Hund n n собак c30=3 c32=1 f=41\nsrc=. d d .\n",
       HabenOfPossession,
       "src=ich d d \"у меня\" f=11\nsrc=habe d d * vk=h f=11 ; p p * c30=4 c32=4\nsrc=einen t t * f=41\n"
       "src=Hund n n собак c30=3 c32=1 tc=1 f=41\nsrc=. d d .\n"},
      {"noun possessor, past: the verb agrees with the object",
       "src=Tom n n Том c30=1 c32=1 f=11\nsrc=hatte v v име vk=h f=31\nsrc=eine t t * f=43\n"
       "src=Katze n n кошк c30=3 c32=3 f=43\nsrc=. d d .\n",
       HabenOfPossession,
       "src=Tom n n \"у Том\" c30=1 c32=1 tc=2 f=11\nsrc=hatte d d была vk=h f=31\nsrc=eine t t * f=43\n"
       "src=Katze n n кошк c30=3 c32=3 tc=1 f=43\nsrc=. d d .\n"},
      {"a question keeps есть",
       "src=du n n ты f=11\ncap=1 src=Hast v v име vk=h f=21\nsrc=Zeit n n врем c30=4 c32=3 f=43\nsrc=? d d ?\n",
       HabenOfPossession,
       "src=du d d \"у тебя\" f=11\ncap=1 src=Hast d d есть vk=h f=21\nsrc=Zeit n n врем c30=4 c32=3 tc=1 f=43\n"
       "src=? d d ?\n"},
      {"kein: нет, kein left out, the object genitive",
       "src=Tom n n Том c30=1 c32=1 f=11\nsrc=hat v v \"не име\" vk=h f=31\nsrc=keine t t никак f=43\n"
       "src=Chance n n шанс c30=1 c32=3 f=43\nsrc=. d d .\n",
       HabenOfPossession,
       "src=Tom n n \"у Том\" c30=1 c32=1 tc=2 f=11\nsrc=hat d d нет vk=h f=31\nsrc=keine d d * f=43\n"
       "src=Chance n n шанс c30=1 c32=3 tc=2 f=43\nsrc=. d d .\n"},
      {"haben as an auxiliary is left alone",
       "src=ich n n я f=11\nsrc=habe v v * vk=h f=11\nsrc=Buch n n книг c30=3 c32=4 f=44\n"
       "src=gelesen v v чита pk=g\nsrc=. d d .\n",
       HabenOfPossession,
       "src=ich n n я f=11\nsrc=habe v v * vk=h f=11\nsrc=Buch n n книг c30=3 c32=4 f=44\n"
       "src=gelesen v v чита pk=g\nsrc=. d d .\n"},
      {"a participle the dictionaries lack after the object",
       "src=ich n n я f=11\nsrc=habe v v име vk=h f=11\nsrc=Zimmer n n комнат c30=3 c32=4 f=44\n"
       "span=0 src=reserviert \"\" \"\" reserviert\nsrc=. d d .\n",
       HabenOfPossession,
       "src=ich n n я f=11\nsrc=habe v v име vk=h f=11\nsrc=Zimmer n n комнат c30=3 c32=4 f=44\n"
       "span=0 src=reserviert \"\" \"\" reserviert\nsrc=. d d .\n"},
      {"a group after a word the dictionaries lack is no possessor",
       "span=0 src=Welche \"\" \"\" Welche\nsrc=Nummer n n номер c30=1 c32=3 f=13\nsrc=hat v v име vk=h f=31\n"
       "src=die t t * f=13\nsrc=Feuerwehr n n пожарн c30=3 c32=3 f=13\nsrc=? d d ?\n",
       HabenOfPossession,
       "span=0 src=Welche \"\" \"\" Welche\nsrc=Nummer n n номер c30=1 c32=3 f=13\nsrc=hat v v име vk=h f=31\n"
       "src=die t t * f=13\nsrc=Feuerwehr n n пожарн c30=3 c32=3 f=13\nsrc=? d d ?\n"},
      {"Sie with a singular verb is she",
       "cap=1 src=Sie n n Вы f=12 || src=Sie n n она f=13\nsrc=hat v v име vk=h f=31\nsrc=Fieber n n жар c30=1 f=44\n"
       "src=. d d .\n",
       HabenOfPossession,
       "cap=1 src=Sie d d \"у неё\" f=12\nsrc=hat d d * vk=h f=31\nsrc=Fieber n n жар c30=1 tc=1 f=44\n"
       "src=. d d .\n"},
      {"a participle later in the clause makes haben an auxiliary",
       "src=Tom n n Том c30=1 c32=1 f=11\nsrc=hat v v име vk=h f=31\nsrc=mich n n меня f=41\n"
       "src=Eltern n n родител c30=2 f=32\nsrc=vorgestellt v v представ pk=g\nsrc=. d d .\n",
       HabenOfPossession,
       "src=Tom n n Том c30=1 c32=1 f=11\nsrc=hat v v име vk=h f=31\nsrc=mich n n меня f=41\n"
       "src=Eltern n n родител c30=2 f=32\nsrc=vorgestellt v v представ pk=g\nsrc=. d d .\n"},
      {"zu + infinitive after the object keeps possession",
       "src=ich n n я f=11\nsrc=habe v v име vk=h f=11\nsrc=Zeit n n врем c30=4 c32=3 f=43\n"
       "src=zu d d *\nsrc=schlafen v v спать f=00\nsrc=. d d .\n",
       HabenOfPossession,
       "src=ich d d \"у меня\" f=11\nsrc=habe d d * vk=h f=11\nsrc=Zeit n n врем c30=4 c32=3 tc=1 f=43\n"
       "src=zu d d *\nsrc=schlafen v v спать f=00\nsrc=. d d .\n"},
      {"a question word opening the group asks for the object",
       "src=Welche t t как f=13\nsrc=Nummer n n номер c30=1 c32=3 f=13\nsrc=hat v v име vk=h f=31\n"
       "src=die t t * f=13\nsrc=Feuerwehr n n пожарн c30=3 c32=3 f=13\nsrc=? d d ?\n",
       HabenOfPossession,
       "src=Welche t t как f=13\nsrc=Nummer n n номер c30=1 c32=3 f=13\nsrc=hat v v име vk=h f=31\n"
       "src=die t t * f=13\nsrc=Feuerwehr n n пожарн c30=3 c32=3 f=13\nsrc=? d d ?\n"},
  });
}

// ImpersonalEs handles nominative es, f=14 here, when it is only a placeholder subject. With sein
// and an adjective, es writes nothing, the copula gets tg=4, and the adjective becomes a d d word
// with о added to its stem: важн gives важно and красив gives красиво. A comparative already
// written as d d, such as besser as лучше, keeps its text and still sets tg=4. With other verbs,
// with a plural copula before a noun, and with an infinitive between es and wird, es simply writes
// nothing.
TEST_F(ConstructionStepsTest, ImpersonalEs) {
  // es ist before an article, as in ein Hund, gives это. Before an adjective and noun, as in gutes
  // Buch, es stays оно, and an accusative es with f=44 stays его. In a subordinate clause the
  // copula may come last with its predicate before it. So obwohl es schon spät war puts tg=4 on
  // war and поздно on spät. Another nominative in the clause, such as er, makes es the object, and
  // nothing changes.
  RunEdits({
      {"es ist with an adjective: the -о form",
       "cap=1 src=Es n n оно f=14\nsrc=ist v v * f=31\nsrc=wichtig a a важн\nsrc=. d d .\n", ImpersonalEs,
       "cap=1 src=Es d d * f=14\nsrc=ist v v * tg=4 f=31\nsrc=wichtig d d важно\nsrc=. d d .\n"},
      {"a verb other than sein: es left out",
       "cap=1 src=Es n n оно f=14\nsrc=scheint v v кажет f=31\nsrc=. d d .\n", ImpersonalEs,
       "cap=1 src=Es d d * f=14\nsrc=scheint v v кажет f=31\nsrc=. d d .\n"},
      {"es with a plural copula and a noun: there are",
       "cap=1 src=Es n n оно f=14\nsrc=waren v v был f=32\nsrc=Tom n n Том f=11\nsrc=. d d .\n", ImpersonalEs,
       "cap=1 src=Es d d * f=14\nsrc=waren v v был f=32\nsrc=Tom n n Том f=11\nsrc=. d d .\n"},
      {"es ist with a noun group stays",
       "src=es n n оно f=14\nsrc=ist v v * f=31\nsrc=gutes a a хорош f=14\nsrc=Buch n n книг f=14\n"
       "src=. d d .\n",
       ImpersonalEs,
       "src=es n n оно f=14\nsrc=ist v v * f=31\nsrc=gutes a a хорош f=14\nsrc=Buch n n книг f=14\n"
       "src=. d d .\n"},
      {"es wäre with an adjective: было бы and the -о form (Es wäre schön, ...)",
       "cap=1 src=Es n n оно f=14\nsrc=wäre v v б f=04\nsrc=schön a a красив\nsrc=, ** ** ,\n", ImpersonalEs,
       "cap=1 src=Es d d * f=14\nsrc=wäre v v б tg=4 f=04\nsrc=schön d d красиво\nsrc=, ** ** ,\n"},
      {"a comparative the comparative step wrote says how it is too (Es wäre besser → Было бы лучше)",
       "cap=1 src=Es n n оно f=14\nsrc=wäre v v б f=04\nsrc=besser d d лучше\nsrc=, ** ** ,\n", ImpersonalEs,
       "cap=1 src=Es d d * f=14\nsrc=wäre v v б tg=4 f=04\nsrc=besser d d лучше\nsrc=, ** ** ,\n"},
      {"es ist before an article names a thing: это (Es ist ein Hund, Es war mein Fehler)",
       "cap=1 src=Es n n оно f=14\nsrc=ist v v * f=31\nsrc=ein t d * f=11\nsrc=Hund n n собак f=11\nsrc=. d d .\n",
       ImpersonalEs,
       "cap=1 src=Es d d это f=14\nsrc=ist v v * f=31\nsrc=ein t d * f=11\nsrc=Hund n n собак f=11\nsrc=. d d .\n"},
      {"an accusative es stays",
       "src=ich n n я f=11\nsrc=weiß v v зна f=11\nsrc=es n n его f=44\nsrc=. d d .\n", ImpersonalEs,
       "src=ich n n я f=11\nsrc=weiß v v зна f=11\nsrc=es n n его f=44\nsrc=. d d .\n"},
      {"the future's infinitive between es and wird: Morgen wird es regnen → Завтра пойдёт дождь",
       "src=morgen d d завтра\nsrc=es n n оно f=14\nsrc=regnen v v по\nsrc=wird v v * f=31\nsrc=. d d .\n",
       ImpersonalEs,
       "src=morgen d d завтра\nsrc=es d d * f=14\nsrc=regnen v v по\nsrc=wird v v * f=31\nsrc=. d d .\n"},
      {"the copula at its clause's end, its predicate before it: obwohl es schon spät war → хотя уже было поздно",
       "src=obwohl c c хотя\nsrc=es n n оно f=14\nsrc=schon d d уже\nsrc=spät a a поздн\nsrc=war v v был f=04\n"
       "src=. d d .\n",
       ImpersonalEs,
       "src=obwohl c c хотя\nsrc=es d d * f=14\nsrc=schon d d уже\nsrc=spät d d поздно\nsrc=war v v был tg=4 f=04\n"
       "src=. d d .\n"},
      {"another nominative in the clause: es is the object (dass er es kaufen wird)",
       "src=dass c c что\nsrc=er n n он f=11\nsrc=es n n оно f=14\nsrc=kaufen v v куп\nsrc=wird v v * f=31\n"
       "src=. d d .\n",
       ImpersonalEs,
       "src=dass c c что\nsrc=er n n он f=11\nsrc=es n n оно f=14\nsrc=kaufen v v куп\nsrc=wird v v * f=31\n"
       "src=. d d .\n"},
  });
}

// PredicateOfEto treats das read as the pronoun это (tags n n) before sein with an adjective as
// predicate. The copula gets tg=4, and the adjective, past any adverbs, takes the -о form: важн
// becomes важно and легк becomes легко. das keeps its это. A noun group after the copula, such as
// gutes Buch, stays. das tagged t t is an article with its own noun, so Das Haus ist alt is left
// alone.
TEST_F(ConstructionStepsTest, PredicateOfEto) {
  // Between the copula and the adjective the step passes adverbs such as очень, a comma between a
  // repeated sehr, and a phrase's further word that writes empty under span=0, as in nicht mehr
  // wichtig. A nicht set before the copula and a past war also work. Each das ist in the sentence
  // is handled, so the fourth case changes two copulas and two adjectives in a single run.
  RunEdits({
      {"das ist with adverbs and an adjective",
       "cap=1 src=Das n n это f=14\nsrc=ist v v * f=31\nsrc=sehr d d очень\nsrc=wichtig a a важн\nsrc=. d d .\n",
       PredicateOfEto, "cap=1 src=Das n n это f=14\nsrc=ist v v * tg=4 f=31\nsrc=sehr d d очень\nsrc=wichtig d d важно\nsrc=. d d .\n"},
      {"das ist with a noun group stays",
       "cap=1 src=Das n n это f=14\nsrc=ist v v * f=31\nsrc=gutes a a хорош f=14\nsrc=Buch n n книг f=14\nsrc=. d d .\n",
       PredicateOfEto,
       "cap=1 src=Das n n это f=14\nsrc=ist v v * f=31\nsrc=gutes a a хорош f=14\nsrc=Buch n n книг f=14\nsrc=. d d .\n"},
      {"the nicht the word rules put before the copula, and a past: Das war nicht leicht → Это не было легко",
       "cap=1 src=Das n n это f=14\nsrc=nicht d d не\nsrc=war v v б f=01\nsrc=leicht a a легк\nsrc=. d d .\n",
       PredicateOfEto,
       "cap=1 src=Das n n это f=14\nsrc=nicht d d не\nsrc=war v v б tg=4 f=01\nsrc=leicht d d легко\nsrc=. d d .\n"},
      {"a repeated word of degree and a phrase's further word: sehr, sehr schön; nicht mehr wichtig",
       "cap=1 src=Das n n это f=14\nsrc=ist v v * f=31\nsrc=sehr d d очень\nsrc=, ** ** ,\nsrc=sehr d d очень\n"
       "src=schön a a красив\nsrc=, ** ** ,\nsrc=das n n это f=14\nsrc=ist v v * f=31\n"
       "src=\"nicht mehr\" d d больше\nspan=0 \"\" \"\" не\nsrc=wichtig a a важн\nsrc=. d d .\n",
       PredicateOfEto,
       "cap=1 src=Das n n это f=14\nsrc=ist v v * tg=4 f=31\nsrc=sehr d d очень\nsrc=, ** ** ,\nsrc=sehr d d очень\n"
       "src=schön d d красиво\nsrc=, ** ** ,\nsrc=das n n это f=14\nsrc=ist v v * tg=4 f=31\n"
       "src=\"nicht mehr\" d d больше\nspan=0 \"\" \"\" не\nsrc=wichtig d d важно\nsrc=. d d .\n"},
      {"das as an article is no subject pronoun",
       "cap=1 src=Das t t * f=14\nsrc=Haus n n дом f=14\nsrc=ist v v * f=31\nsrc=alt a a стар\nsrc=. d d .\n", PredicateOfEto,
       "cap=1 src=Das t t * f=14\nsrc=Haus n n дом f=14\nsrc=ist v v * f=31\nsrc=alt a a стар\nsrc=. d d .\n"},
  });
}

// This table covers three steps on zu. ZuBeforeInfinitive writes zu as nothing when an infinitive
// with f=00 follows, directly or after nicht; zu keeps its c30 and c32, and before a noun it stays
// a preposition. UmZuClause turns um after a comma into чтобы and moves the infinitive to just
// after it, leaving the object and zu behind. An infinitive with zu inside it, marked wc=z,
// counts, but an adjective marked wc=z does not. ZuBeforeAdjective writes zu as слишком.
TEST_F(ConstructionStepsTest, Infinitives) {
  // um inside a clause with no comma before it opens no purpose clause. um whose clause has no zu
  // stays, even when zu appears after the next comma. For ZuBeforeAdjective, what precedes zu
  // decides the adjective's form. After a verb other than sein, or after das ist, the adjective
  // becomes the -о adverb, so поздн gives поздно and дорог gives дорого. After sein with a noun
  // subject it keeps its form, even with nicht between. Before an adjective of a noun group, as in
  // guten Freunden, zu stays a preposition.
  RunEdits({
      {"zu before an infinitive writes nothing",
       "src=Zeit n n врем f=13\nsrc=zu p p к c30=3 c32=3\nsrc=schlafen v v спать f=00\nsrc=. d d .\n",
       ZuBeforeInfinitive, "src=Zeit n n врем f=13\nsrc=zu d d * c30=3 c32=3\nsrc=schlafen v v спать f=00\nsrc=. d d .\n"},
      {"also with the nicht the word rules put between them",
       "src=zu p p к c30=3 c32=3\nsrc=nicht d d не\nsrc=lachen v w сме f=00\nsrc=. d d .\n", ZuBeforeInfinitive,
       "src=zu d d * c30=3 c32=3\nsrc=nicht d d не\nsrc=lachen v w сме f=00\nsrc=. d d .\n"},
      {"zu before a noun stays a preposition",
       "src=zu p p к c30=3 c32=3\nsrc=Hause n n дом f=34\nsrc=. d d .\n", ZuBeforeInfinitive,
       "src=zu p p к c30=3 c32=3\nsrc=Hause n n дом f=34\nsrc=. d d .\n"},
      {"um ... zu: чтобы, the infinitive after it",
       "src=kam v v приш f=11\nsrc=, ** ** ,\nsrc=um p p вокруг c30=2 c32=4\nsrc=ihn n n его f=41\n"
       "src=zu p p к c30=3 c32=3\nsrc=retten v v спаса\nsrc=. d d .\n",
       UmZuClause,
       "src=kam v v приш f=11\nsrc=, ** ** ,\nsrc=um d d чтобы c30=2 c32=4\nsrc=retten v v спаса\n"
       "src=ihn n n его f=41\nsrc=zu d d * c30=3 c32=3\nsrc=. d d .\n"},
      {"um in the middle of a clause is no purpose",
       "src=er n n он f=11\nsrc=kam v v приш f=31\nsrc=um p p вокруг c30=2 c32=4\nsrc=zu p p к c30=3 c32=3\n"
       "src=retten v v спаса\nsrc=. d d .\n",
       UmZuClause,
       "src=er n n он f=11\nsrc=kam v v приш f=31\nsrc=um p p вокруг c30=2 c32=4\nsrc=zu p p к c30=3 c32=3\n"
       "src=retten v v спаса\nsrc=. d d .\n"},
      // einzuschalten: the zu is written inside the infinitive.
      {"um ... infix zu: чтобы, the infinitive after it",
       "src=drücken v v нажми\nsrc=, ** ** ,\nsrc=um p p вокруг c30=2 c32=4\nsrc=das t d * f=44\n"
       "src=Gerät n n прибор f=44\nsrc=einzuschalten wc=z v v включить f=00\nsrc=. d d .\n",
       UmZuClause,
       "src=drücken v v нажми\nsrc=, ** ** ,\nsrc=um d d чтобы c30=2 c32=4\n"
       "src=einzuschalten wc=z v v включить f=00\nsrc=das t d * f=44\nsrc=Gerät n n прибор f=44\nsrc=. d d .\n"},
      {"um right before the infix-zu infinitive",
       "src=kam v v приш f=11\nsrc=, ** ** ,\nsrc=um p p вокруг c30=2 c32=4\n"
       "src=einzukaufen wc=z v v покупать f=00\nsrc=. d d .\n",
       UmZuClause,
       "src=kam v v приш f=11\nsrc=, ** ** ,\nsrc=um d d чтобы c30=2 c32=4\n"
       "src=einzukaufen wc=z v v покупать f=00\nsrc=. d d .\n"},
      {"an infix-zu word that is no infinitive is no purpose",
       "src=kam v v приш f=11\nsrc=, ** ** ,\nsrc=um p p вокруг c30=2 c32=4\n"
       "src=einzuschaltende wc=z a a включаем f=14\nsrc=Gerät n n прибор f=44\nsrc=. d d .\n",
       UmZuClause,
       "src=kam v v приш f=11\nsrc=, ** ** ,\nsrc=um p p вокруг c30=2 c32=4\n"
       "src=einzuschaltende wc=z a a включаем f=14\nsrc=Gerät n n прибор f=44\nsrc=. d d .\n"},
      {"um with no zu in its clause",
       "cap=1 src=Um p p вокруг c30=2 c32=4\nsrc=Uhr n n час f=44\nsrc=, ** ** ,\nsrc=zu p p к c30=3 c32=3\n"
       "src=gehen v v ид\nsrc=. d d .\n",
       UmZuClause,
       "cap=1 src=Um p p вокруг c30=2 c32=4\nsrc=Uhr n n час f=44\nsrc=, ** ** ,\nsrc=zu p p к c30=3 c32=3\n"
       "src=gehen v v ид\nsrc=. d d .\n"},
      {"zu before an adjective is слишком, the adjective an adverb",
       "src=zu p p к c30=3 c32=3\nsrc=spät a a поздн\nsrc=kommen v v прийти\nsrc=. d d .\n", ZuBeforeAdjective,
       "src=zu d d слишком c30=3 c32=3\nsrc=spät d d поздно\nsrc=kommen v v прийти\nsrc=. d d .\n"},
      {"after sein the adjective is the predicate and keeps its form: Der Tee ist zu heiß",
       "src=Tee n n чай f=11\nsrc=ist v v * vk=s f=31\nsrc=zu p p к c30=3 c32=3\nsrc=heiß a a горяч f=11\n"
       "src=. d d .\n",
       ZuBeforeAdjective,
       "src=Tee n n чай f=11\nsrc=ist v v * vk=s f=31\nsrc=zu d d слишком c30=3 c32=3\nsrc=heiß a a горяч f=11\n"
       "src=. d d .\n"},
      {"nicht between sein and zu: Die Aufgabe ist nicht zu schwer",
       "src=Aufgabe n n задани f=14\nsrc=ist v v * vk=s f=31\nsrc=nicht d d не\nsrc=zu p p к c30=3 c32=3\n"
       "src=schwer a a тяжел f=14\nsrc=. d d .\n",
       ZuBeforeAdjective,
       "src=Aufgabe n n задани f=14\nsrc=ist v v * vk=s f=31\nsrc=nicht d d не\nsrc=zu d d слишком c30=3 c32=3\n"
       "src=schwer a a тяжел f=14\nsrc=. d d .\n"},
      {"after das ist the adverb: Das ist zu teuer",
       "src=Das n n это\nsrc=ist v v * vk=s f=31\nsrc=zu p p к c30=3 c32=3\nsrc=teuer a a дорог\nsrc=. d d .\n",
       ZuBeforeAdjective,
       "src=Das n n это\nsrc=ist v v * vk=s f=31\nsrc=zu d d слишком c30=3 c32=3\nsrc=teuer d d дорого\n"
       "src=. d d .\n"},
      {"after another verb the adverb: Du fährst zu schnell",
       "src=du n n ты\nsrc=fährst v v ед f=21\nsrc=zu p p к c30=3 c32=3\nsrc=schnell a a быстр\nsrc=. d d .\n",
       ZuBeforeAdjective,
       "src=du n n ты\nsrc=fährst v v ед f=21\nsrc=zu d d слишком c30=3 c32=3\nsrc=schnell d d быстро\n"
       "src=. d d .\n"},
      {"zu before an adjective of a noun group stays",
       "src=zu p p к c30=3 c32=3\nsrc=guten a a хорош f=31\nsrc=Freunden n n друз f=32\nsrc=. d d .\n",
       ZuBeforeAdjective,
       "src=zu p p к c30=3 c32=3\nsrc=guten a a хорош f=31\nsrc=Freunden n n друз f=32\nsrc=. d d .\n"},
  });
}

// ZuInfinitiveClause reorders a clause that follows a comma and ends in an infinitive with zu. The
// comma is written as nothing. The infinitive moves to the front of the clause, or after a leading
// adverb such as weniger, and takes its nicht with it; zu stays at its old place. A group after
// the comma read as both nominative and accusative, f=14,44, is taken as the object and gets tc=4.
// A comma closing the clause is not touched.
TEST_F(ConstructionStepsTest, ZuInfinitiveClause) {
  // With an infix-zu infinitive marked wc=z, a single pronoun object such as dich stays before it,
  // and only the comma changes. A clause with a finite verb after dass is left alone. A clause
  // opened by um, already written чтобы, is left to UmZuClause. The clause ends at the comma that
  // closes it, so words after that comma, such as und, stay where they are.
  RunEdits({
      {"the infinitive opens its clause, no comma; a nominative group is the object",
       "src=gezwungen v v заставля f=02\nsrc=, ** ** ,\nsrc=ein t d * f=14\nsrc=Lied n n песн f=14,44\n"
       "src=zu d d *\nsrc=singen v v пе f=00\nsrc=. !! !! .\n",
       ZuInfinitiveClause,
       "src=gezwungen v v заставля f=02\nsrc=, d d *\nsrc=singen v v пе f=00\nsrc=ein t d * f=14\n"
       "src=Lied n n песн tc=4 f=14,44\nsrc=zu d d *\nsrc=. !! !! .\n"},
      {"with its nicht, after an adverb, up to the comma that closes it",
       "src=versuche v v пыта f=11\nsrc=, ** ** ,\nsrc=weniger d d меньше\nsrc=Fehler n n ошибк f=42\n"
       "src=zu d d *\nsrc=nicht d d не\nsrc=machen v v дела f=00\nsrc=, ** ** ,\nsrc=und c c и\n"
       "src=. !! !! .\n",
       ZuInfinitiveClause,
       "src=versuche v v пыта f=11\nsrc=, d d *\nsrc=weniger d d меньше\nsrc=nicht d d не\n"
       "src=machen v v дела f=00\nsrc=Fehler n n ошибк f=42\nsrc=zu d d *\nsrc=, ** ** ,\nsrc=und c c и\n"
       "src=. !! !! .\n"},
      {"an infinitive with the infix zu; a lone pronoun object stays before it",
       "src=froh a a рад\nsrc=, ** ** ,\nsrc=dich n n тебя f=41\nsrc=zuzusehen wc=z v v смотреть f=00\n"
       "src=. !! !! .\n",
       ZuInfinitiveClause,
       "src=froh a a рад\nsrc=, d d *\nsrc=dich n n тебя f=41\nsrc=zuzusehen wc=z v v смотреть f=00\n"
       "src=. !! !! .\n"},
      {"a clause with a finite verb, and one after um, are left alone",
       "src=hoffe v v надею f=11\nsrc=, ** ** ,\nsrc=dass c c что\nsrc=er n n он f=11\nsrc=kommt v v прид f=31\n"
       "src=. !! !! .\n",
       ZuInfinitiveClause,
       "src=hoffe v v надею f=11\nsrc=, ** ** ,\nsrc=dass c c что\nsrc=er n n он f=11\nsrc=kommt v v прид f=31\n"
       "src=. !! !! .\n"},
      {"one after um is left to its own step",
       "src=kam v v приш f=01\nsrc=, ** ** ,\nsrc=um d d чтобы\nsrc=ihn n n его f=41\nsrc=zu d d *\n"
       "src=retten v v спасти f=00\nsrc=. !! !! .\n",
       ZuInfinitiveClause,
       "src=kam v v приш f=01\nsrc=, ** ** ,\nsrc=um d d чтобы\nsrc=ihn n n его f=41\nsrc=zu d d *\n"
       "src=retten v v спасти f=00\nsrc=. !! !! .\n"},
  });
}

// Each step here picks the Russian preposition for a German one from the words after it, rewriting
// the preposition's text and c30. The case names tie c30 on a preposition and tc on a word to one
// numbering of Russian cases: 2 genitive, 3 dative, 4 accusative, 5 instrumental, 6 prepositional.
// um gives в with c30=4 before a clock time, even past etwa, and before an hour alone or before a
// verb, but not before 30 or a number followed by a noun. MitVehicle gives на with c30=6, and
// ZuPlaceGoneTo gives на or в with c30=4 depending on the noun.
TEST_F(ConstructionStepsTest, PrepositionSenses) {
  // GegenBeforeHour gives около, with c30 staying 2, before an hour, and keeps против before a
  // counted noun. UmAsDifference gives на with c30=4 before a numeral and a measure, past degree
  // words; an article, a lone numeral, a clock time and a subject noun keep вокруг.
  // NachAsAfterTime gives через only before a numeral and a time noun. NachBeforePlaceName gives в
  // before a word the dictionaries lack or a capitalised Russian name. VorAsAgo moves the group
  // before vor, marks it tc=4, and writes vor as назад after it. AmAsTimeOfDay blanks am, im or in
  // before a part of the day or a season and gives the noun tc=5; before a weekday it gives в with
  // c30=4.
  RunEdits({
      {"um with a clock time is в",
       "src=um p p вокруг c30=2 c32=4\nsrc=acht a a восемь\nsrc=Uhr base=Uhr n n час f=44\nsrc=. d d .\n",
       UmAsClockTime,
       "src=um p p в c30=4 c32=4\nsrc=acht a a восемь\nsrc=Uhr base=Uhr n n час f=44\nsrc=. d d .\n"},
      // An hour of the clock with no noun after it: um says when, gegen about when.
      {"um before an hour alone is в with the accusative (um acht)",
       "src=treffen v v встреча f=12\nsrc=um p p вокруг c30=2 c32=4\nsrc=acht a a восем c30=\\x02\nsrc=. d d .\n",
       UmBeforeBareHour,
       "src=treffen v v встреча f=12\nsrc=um p p в c30=4 c32=4\nsrc=acht a a восем c30=\\x02\nsrc=. d d .\n"},
      {"in digits, before a verb (um 8 ab)",
       "src=um p p вокруг c30=2 c32=4\nsrc=8 a a 8 c30=\\x02\nsrc=kommt v v прид f=31\nsrc=. d d .\n",
       UmBeforeBareHour,
       "src=um p p в c30=4 c32=4\nsrc=8 a a 8 c30=\\x02\nsrc=kommt v v прид f=31\nsrc=. d d .\n"},
      {"the subject the order steps put after the hour is not counted (Um acht der Zug kommt)",
       "src=Um p p вокруг c30=2 c32=4\nsrc=acht a a восем c30=\\x02\nsrc=der t d * f=11\n"
       "src=Zug base=Zug n n поезд f=11\nsrc=kommt v v прихо f=31\nsrc=. d d .\n",
       UmBeforeBareHour,
       "src=Um p p в c30=4 c32=4\nsrc=acht a a восем c30=\\x02\nsrc=der t d * f=11\n"
       "src=Zug base=Zug n n поезд f=11\nsrc=kommt v v прихо f=31\nsrc=. d d .\n"},
      {"a number no clock shows stays (um 30)",
       "src=um p p вокруг c30=2 c32=4\nsrc=30 a a 30 c30=\\x02\nsrc=. d d .\n", UmBeforeBareHour,
       "src=um p p вокруг c30=2 c32=4\nsrc=30 a a 30 c30=\\x02\nsrc=. d d .\n"},
      {"a noun after the number is left to the other steps (um fünf Prozent)",
       "src=um p p вокруг c30=2 c32=4\nsrc=fünf a a пят c30=\\x02\nsrc=Prozent base=Prozent n n процент f=44\n"
       "src=. d d .\n",
       UmBeforeBareHour,
       "src=um p p вокруг c30=2 c32=4\nsrc=fünf a a пят c30=\\x02\nsrc=Prozent base=Prozent n n процент f=44\n"
       "src=. d d .\n"},
      {"gegen before an hour and Uhr is около with the genitive",
       "src=gegen p p против c30=2 c32=4\nsrc=acht a a восем c30=\\x02\nsrc=Uhr base=Uhr n n час f=44\nsrc=. d d .\n",
       GegenBeforeHour,
       "src=gegen p p около c30=2 c32=4\nsrc=acht a a восем c30=\\x02\nsrc=Uhr base=Uhr n n час f=44\nsrc=. d d .\n"},
      {"gegen before an hour alone too",
       "src=gegen p p против c30=2 c32=4\nsrc=acht a a восем c30=\\x02\nsrc=, d d ,\n", GegenBeforeHour,
       "src=gegen p p около c30=2 c32=4\nsrc=acht a a восем c30=\\x02\nsrc=, d d ,\n"},
      {"gegen before a counted noun stays против (gegen zwei Mannschaften)",
       "src=gegen p p против c30=2 c32=4\nsrc=zwei a a дв c30=\\x02\nsrc=Mannschaften base=Mannschaft n n команд f=42\n"
       "src=. d d .\n",
       GegenBeforeHour,
       "src=gegen p p против c30=2 c32=4\nsrc=zwei a a дв c30=\\x02\nsrc=Mannschaften base=Mannschaft n n команд f=42\n"
       "src=. d d .\n"},
      // um before a numeral and its noun: by how much.
      {"um before a numeral and a measure is на with the accusative",
       "src=um p p вокруг c30=2 c32=4\nsrc=fünf a a пять c30=\\x02\nsrc=Prozent base=Prozent n n процент f=44\n"
       "src=gestiegen v v поднял f=02\nsrc=. d d .\n",
       UmAsDifference,
       "src=um p p на c30=4 c32=4\nsrc=fünf a a пять c30=\\x02\nsrc=Prozent base=Prozent n n процент f=44\n"
       "src=gestiegen v v поднял f=02\nsrc=. d d .\n"},
      {"words of degree before the numeral (um rund fünf Prozent, um ungefähr zehn Minuten)",
       "src=um p p вокруг c30=2 c32=4\nsrc=rund d d примерно\nsrc=fünf a a пять c30=\\x02\n"
       "src=Prozent base=Prozent n n процент f=44\nsrc=. d d .\n",
       UmAsDifference,
       "src=um p p на c30=4 c32=4\nsrc=rund d d примерно\nsrc=fünf a a пять c30=\\x02\n"
       "src=Prozent base=Prozent n n процент f=44\nsrc=. d d .\n"},
      {"... and before a clock time (um etwa acht Uhr: в)",
       "src=um p p вокруг c30=2 c32=4\nsrc=etwa d d примерно\nsrc=acht a a восемь c30=\\x02\n"
       "src=Uhr base=Uhr n n час f=44\nsrc=. d d .\n",
       UmAsClockTime,
       "src=um p p в c30=4 c32=4\nsrc=etwa d d примерно\nsrc=acht a a восемь c30=\\x02\n"
       "src=Uhr base=Uhr n n час f=44\nsrc=. d d .\n"},
      {"nor is such a subject a measure (Um acht der Zug kommt)",
       "src=Um p p вокруг c30=2 c32=4\nsrc=acht a a восем c30=\\x02\nsrc=Zug base=Zug n n поезд f=11\n"
       "src=kommt v v прихо f=31\nsrc=. d d .\n",
       UmAsDifference,
       "src=Um p p вокруг c30=2 c32=4\nsrc=acht a a восем c30=\\x02\nsrc=Zug base=Zug n n поезд f=11\n"
       "src=kommt v v прихо f=31\nsrc=. d d .\n"},
      {"a clock time is left to its own step",
       "src=um p p вокруг c30=2 c32=4\nsrc=acht a a восемь c30=\\x02\nsrc=Uhr base=Uhr n n час f=44\nsrc=. d d .\n",
       UmAsDifference,
       "src=um p p вокруг c30=2 c32=4\nsrc=acht a a восемь c30=\\x02\nsrc=Uhr base=Uhr n n час f=44\nsrc=. d d .\n"},
      {"um before an article (um einen Tisch, um die 50) is no difference",
       "src=um p p вокруг c30=2 c32=4\nsrc=einen t d * f=41\nsrc=Tisch base=Tisch n n стол f=41\nsrc=. d d .\n",
       UmAsDifference,
       "src=um p p вокруг c30=2 c32=4\nsrc=einen t d * f=41\nsrc=Tisch base=Tisch n n стол f=41\nsrc=. d d .\n"},
      {"a numeral with no noun after it stays",
       "src=um p p вокруг c30=2 c32=4\nsrc=fünf a a пять c30=\\x02\nsrc=. d d .\n",
       UmAsDifference,
       "src=um p p вокруг c30=2 c32=4\nsrc=fünf a a пять c30=\\x02\nsrc=. d d .\n"},
      {"nach a counted stretch of time is через with the accusative (nach drei Stunden)",
       "src=nach p p после c30=2 c32=3\nsrc=drei a a три c30=\\x02\nsrc=Stunden base=Stunde n n час f=32\n"
       "src=kam v v приш f=01\nsrc=. d d .\n",
       NachAsAfterTime,
       "src=nach p p через c30=4 c32=3\nsrc=drei a a три c30=\\x02\nsrc=Stunden base=Stunde n n час f=32\n"
       "src=kam v v приш f=01\nsrc=. d d .\n"},
      {"nach a stretch the article names stays после (nach der Woche)",
       "src=nach p p после c30=2 c32=3\nsrc=der t d * f=33\nsrc=Woche base=Woche n n недел f=33\nsrc=. d d .\n",
       NachAsAfterTime,
       "src=nach p p после c30=2 c32=3\nsrc=der t d * f=33\nsrc=Woche base=Woche n n недел f=33\nsrc=. d d .\n"},
      {"nach a counted noun of another kind stays (nach drei Spielen)",
       "src=nach p p после c30=2 c32=3\nsrc=drei a a три c30=\\x02\nsrc=Spielen base=Spiel n n игр f=32\nsrc=. d d .\n",
       NachAsAfterTime,
       "src=nach p p после c30=2 c32=3\nsrc=drei a a три c30=\\x02\nsrc=Spielen base=Spiel n n игр f=32\nsrc=. d d .\n"},
      {"nach a name the dictionaries lack is в",
       "src=nach p p после c30=2 c32=3\nspan=0 src=Paris \"\" \"\" Paris\nsrc=. d d .\n", NachBeforePlaceName,
       "src=nach p p в c30=4 c32=3\nspan=0 src=Paris \"\" \"\" Paris\nsrc=. d d .\n"},
      {"nach a place the dictionary writes with a capital",
       "src=nach p p после c30=2 c32=3\nsrc=Deutschland n n Германи f=34\nsrc=. d d .\n", NachBeforePlaceName,
       "src=nach p p в c30=4 c32=3\nsrc=Deutschland n n Германи f=34\nsrc=. d d .\n"},
      {"nach a common noun stays после",
       "src=nach p p после c30=2 c32=3\nsrc=Gas n n газ f=34\nsrc=. d d .\n", NachBeforePlaceName,
       "src=nach p p после c30=2 c32=3\nsrc=Gas n n газ f=34\nsrc=. d d .\n"},
      {"vor a stretch of time: назад after the group, which is accusative",
       "src=vor p p перед c30=5 c32=3\nsrc=drei a a три\nsrc=Monaten base=Monat n n месяц f=32\n"
       "src=verkauft v v прода\nsrc=. d d .\n",
       VorAsAgo,
       "src=drei a a три tc=4\nsrc=Monaten base=Monat n n месяц tc=4 f=32\nsrc=vor d d назад c30=5 c32=3\n"
       "src=verkauft v v прода\nsrc=. d d .\n"},
      {"vor a thing stays перед",
       "src=vor p p перед c30=5 c32=3\nsrc=dem t t * f=34\nsrc=Haus base=Haus n n дом f=34\nsrc=. d d .\n", VorAsAgo,
       "src=vor p p перед c30=5 c32=3\nsrc=dem t t * f=34\nsrc=Haus base=Haus n n дом f=34\nsrc=. d d .\n"},
      {"am with a part of the day: the instrumental alone",
       "src=am p p на c30=6 c32=3\nsrc=Morgen base=Morgen n n утр f=31\nsrc=. d d .\n", AmAsTimeOfDay,
       "src=am d d * c30=6 c32=3\nsrc=Morgen base=Morgen n n утр tc=5 f=31\nsrc=. d d .\n"},
      {"im with a season: the instrumental alone (im Herbst → осенью)",
       "cap=1 src=Im p p в c30=6 c32=3\nsrc=Herbst base=Herbst n n осен f=31\nsrc=. d d .\n", AmAsTimeOfDay,
       "cap=1 src=Im d d * c30=6 c32=3\nsrc=Herbst base=Herbst n n осен tc=5 f=31\nsrc=. d d .\n"},
      {"in dem Winter, parted, too",
       "src=in p p в c30=6 c32=3\nsrc=dem t d * f=31\nsrc=Winter base=Winter n n зим f=31\nsrc=. d d .\n",
       AmAsTimeOfDay,
       "src=in d d * c30=6 c32=3\nsrc=dem t d * f=31\nsrc=Winter base=Winter n n зим tc=5 f=31\nsrc=. d d .\n"},
      {"im with a noun of no season stays в",
       "cap=1 src=Im p p в c30=6 c32=3\nsrc=Haus base=Haus n n дом f=34\nsrc=. d d .\n", AmAsTimeOfDay,
       "cap=1 src=Im p p в c30=6 c32=3\nsrc=Haus base=Haus n n дом f=34\nsrc=. d d .\n"},
      {"am with a weekday is в",
       "src=am p p на c30=6 c32=3\nsrc=Montag base=Montag n n понедельник f=31\nsrc=. d d .\n", AmAsTimeOfDay,
       "src=am p p в c30=4 c32=3\nsrc=Montag base=Montag n n понедельник f=31\nsrc=. d d .\n"},
      {"mit a vehicle is на with the prepositional",
       "src=mit p p с c30=5 c32=3\nsrc=dem t t * f=31\nsrc=Zug base=Zug n n поезд f=31\nsrc=. d d .\n", MitVehicle,
       "src=mit p p на c30=6 c32=3\nsrc=dem t t * f=31\nsrc=Zug base=Zug n n поезд f=31\nsrc=. d d .\n"},
      {"zur Arbeit is на, zur Schule в, both accusative",
       "src=zur p p к c30=3 c32=3\nsrc=Arbeit base=Arbeit n n работ f=33\nsrc=und c c и\n"
       "src=zur p p к c30=3 c32=3\nsrc=Schule base=Schule n n школ f=33\nsrc=. d d .\n",
       ZuPlaceGoneTo,
       "src=zur p p на c30=4 c32=3\nsrc=Arbeit base=Arbeit n n работ f=33\nsrc=und c c и\n"
       "src=zur p p в c30=4 c32=3\nsrc=Schule base=Schule n n школ f=33\nsrc=. d d .\n"},
  });
}

// AmBeforeDayOfOrder treats an or am before an ordinal adjective and a noun of a day or a part of
// the day. The preposition becomes d d на or в and keeps c30=6. A separate article writes nothing,
// and the adjective and noun both get tc=4. In the cases shown, nächsten goes with на, and ersten
// and zweiten with в. An adjective of no order, such as frühen, leaves am for the instrumental,
// and a noun that is no day, such as Haus, leaves everything as it was.
TEST_F(ConstructionStepsTest, AmBeforeDayOfOrder) {
  // When the adjective has two readings, the one tagged a a with base zweit is moved before the
  // one tagged a n with base zweite, and both get tc=4. The c30 on the preposition stays at 6 even
  // though its text becomes в or на; the case the words take is carried by their tc=4.
  RunEdits({
      {"an dem nächsten Tag: на with the accusative, the article unsaid",
       "src=an p p на c30=6 c32=3\nsrc=dem t d * f=31\nsrc=nächsten base=nächst a a следующ f=31\n"
       "src=Tag base=Tag n n д f=31\nsrc=. d d .\n",
       AmBeforeDayOfOrder,
       "src=an d d на c30=6 c32=3\nsrc=dem d d * f=31\nsrc=nächsten base=nächst a a следующ tc=4 f=31\n"
       "src=Tag base=Tag n n д tc=4 f=31\nsrc=. d d .\n"},
      {"am ersten Abend: в; a part of the day as well as Tag",
       "src=am p p на c30=6 c32=3\nsrc=ersten base=erst a a перв f=31\nsrc=Abend base=Abend n n вечер f=31\n"
       "src=. d d .\n",
       AmBeforeDayOfOrder,
       "src=am d d в c30=6 c32=3\nsrc=ersten base=erst a a перв tc=4 f=31\nsrc=Abend base=Abend n n вечер tc=4 f=31\n"
       "src=. d d .\n"},
      {"the adjective's reading of the table comes first (zweiten is also the noun Zweite's)",
       "src=am p p на c30=6 c32=3\nsrc=zweiten base=zweite a n втор f=31 || src=zweiten base=zweit a a втор f=31\n"
       "src=Tag base=Tag n n д f=31\nsrc=. d d .\n",
       AmBeforeDayOfOrder,
       "src=am d d в c30=6 c32=3\nsrc=zweiten base=zweit a a втор tc=4 f=31 || src=zweiten base=zweite a n втор tc=4 f=31\n"
       "src=Tag base=Tag n n д tc=4 f=31\nsrc=. d d .\n"},
      {"an adjective of no order stays for the instrumental: am frühen Morgen",
       "src=am p p на c30=6 c32=3\nsrc=frühen base=früh a a ранн f=31\nsrc=Morgen base=Morgen n n утр f=31\n"
       "src=. d d .\n",
       AmBeforeDayOfOrder,
       "src=am p p на c30=6 c32=3\nsrc=frühen base=früh a a ранн f=31\nsrc=Morgen base=Morgen n n утр f=31\n"
       "src=. d d .\n"},
      {"a noun of no day stays: am nächsten Haus",
       "src=am p p на c30=6 c32=3\nsrc=nächsten base=nächst a a следующ f=34\nsrc=Haus base=Haus n n дом f=34\n"
       "src=. d d .\n",
       AmBeforeDayOfOrder,
       "src=am p p на c30=6 c32=3\nsrc=nächsten base=nächst a a следующ f=34\nsrc=Haus base=Haus n n дом f=34\n"
       "src=. d d .\n"},
  });
}

// InAsAfterTime gives через with c30=4 for in before a numeral and a time noun, and keeps в before
// diesem Jahr. FuerAsPlannedTime gives на with c30=4 before a numeral or the indefinite eine
// followed by a time noun. The definite die Woche, and a counted noun that is not a time, such as
// zwei Firmen, keep для. SeitAsDuration writes seit as уже with the tags d d and gives tc=4 to the
// numeral and the noun after it.
TEST_F(ConstructionStepsTest, CountedStretchesOfTime) {
  // With schon already in the clause, which writes уже, SeitAsDuration writes seit as nothing; the
  // noun still gets tc=4, but the article einer gets none. seit before an adjective and a weekday,
  // as in letztem Sonntag, stays с. In the уже case the new tc=4 follows the numeral's c30 field
  // and precedes f on the noun, and the expected texts spell this out exactly.
  RunEdits({
      {"in zwei Wochen is через with the accusative",
       "src=in p p в c30=6 c32=3\nsrc=zwei a a дв c30=\\x02\nsrc=Wochen base=Woche n n недел f=32\nsrc=. d d .\n",
       InAsAfterTime,
       "src=in p p через c30=4 c32=3\nsrc=zwei a a дв c30=\\x02\nsrc=Wochen base=Woche n n недел f=32\nsrc=. d d .\n"},
      {"in diesem Jahr stays в",
       "src=in p p в c30=6 c32=3\nsrc=diesem a r эт f=31\nsrc=Jahr base=Jahr n n год f=34\nsrc=. d d .\n", InAsAfterTime,
       "src=in p p в c30=6 c32=3\nsrc=diesem a r эт f=31\nsrc=Jahr base=Jahr n n год f=34\nsrc=. d d .\n"},
      {"für zwei Nächte is на with the accusative",
       "src=für p p для c30=2 c32=4\nsrc=zwei a a дв c30=\\x02\nsrc=Nächte base=Nacht n n ноч f=42\nsrc=. d d .\n",
       FuerAsPlannedTime,
       "src=für p p на c30=4 c32=4\nsrc=zwei a a дв c30=\\x02\nsrc=Nächte base=Nacht n n ноч f=42\nsrc=. d d .\n"},
      {"für eine Woche too",
       "src=für p p для c30=2 c32=4\nsrc=eine t d * f=43\nsrc=Woche base=Woche n n недел f=43\nsrc=. d d .\n",
       FuerAsPlannedTime,
       "src=für p p на c30=4 c32=4\nsrc=eine t d * f=43\nsrc=Woche base=Woche n n недел f=43\nsrc=. d d .\n"},
      {"für die Woche, uncounted, stays для",
       "src=für p p для c30=2 c32=4\nsrc=die t d * f=43\nsrc=Woche base=Woche n n недел f=43\nsrc=. d d .\n",
       FuerAsPlannedTime,
       "src=für p p для c30=2 c32=4\nsrc=die t d * f=43\nsrc=Woche base=Woche n n недел f=43\nsrc=. d d .\n"},
      {"für zwei Firmen, no stretch of time, stays для",
       "src=für p p для c30=2 c32=4\nsrc=zwei a a дв c30=\\x02\nsrc=Firmen base=Firma n n фирм f=42\nsrc=. d d .\n",
       FuerAsPlannedTime,
       "src=für p p для c30=2 c32=4\nsrc=zwei a a дв c30=\\x02\nsrc=Firmen base=Firma n n фирм f=42\nsrc=. d d .\n"},
      {"seit fünf Stunden is уже with the accusative",
       "src=warte v v жд f=11\nsrc=seit p p с c30=2 c32=3\nsrc=fünf a a пят c30=\\x02\n"
       "src=Stunden base=Stunde n n час f=32\nsrc=. d d .\n",
       SeitAsDuration,
       "src=warte v v жд f=11\nsrc=seit d d уже c30=2 c32=3\nsrc=fünf a a пят c30=\\x02 tc=4\n"
       "src=Stunden base=Stunde n n час tc=4 f=32\nsrc=. d d .\n"},
      {"with schon in the clause seit says nothing",
       "src=schon d d уже\nsrc=seit p p с c30=2 c32=3\nsrc=einer t d * f=33\nsrc=Woche base=Woche n n недел f=33\n"
       "src=. d d .\n",
       SeitAsDuration,
       "src=schon d d уже\nsrc=seit d d * c30=2 c32=3\nsrc=einer t d * f=33\nsrc=Woche base=Woche n n недел tc=4 f=33\n"
       "src=. d d .\n"},
      {"seit letztem Sonntag stays с",
       "src=seit p p с c30=2 c32=3\nsrc=letztem a a последн f=31\nsrc=Sonntag base=Sonntag n n воскресень f=31\n"
       "src=. d d .\n",
       SeitAsDuration,
       "src=seit p p с c30=2 c32=3\nsrc=letztem a a последн f=31\nsrc=Sonntag base=Sonntag n n воскресень f=31\n"
       "src=. d d .\n"},
  });
}

// PrepositionOfTheVerb finds the clause's verb by its base, for example teilnehm for teilgenommen,
// and applies the government that the verb's row gives to a preposition that has a group after it.
// warten auf has no Russian preposition, so auf writes nothing and the noun Bus gets tc=4 while
// the article den gets none. denken an gives о with c30=6, and teilnehmen an gives в. Reflexive
// freuen, tagged w w, gives the dative tc=3 to both the possessive and the noun, and über or auf
// writes nothing.
TEST_F(ConstructionStepsTest, PrepositionOfTheVerb) {
  // A row applies only to its own clause's verb, so geht in the second clause is not governed by
  // warte in the first. A preposition with no group after it keeps its text. A row whose Russian
  // verb is not the verb's own translation is skipped, so in nahm mich an der Hand, with вз as the
  // verb's text, an keeps на. Only the preposition and the group's words change; the verb and the
  // pronoun keep all their fields.
  RunEdits({
      {"no preposition: the group takes the Russian verb's case",
       "src=ich n n я f=11\nsrc=warte base=wart v v жд f=11\nsrc=auf p p на c30=4 c32=4\nsrc=den t d * f=41\n"
       "src=Bus n n автобус f=41\nsrc=. !! !! .\n",
       PrepositionOfTheVerb,
       "src=ich n n я f=11\nsrc=warte base=wart v v жд f=11\nsrc=auf d d * c30=4 c32=4\nsrc=den t d * f=41\n"
       "src=Bus n n автобус tc=4 f=41\nsrc=. !! !! .\n"},
      {"another preposition and its case, the verb after it",
       "src=an p p на c30=4 c32=4\nsrc=dich n n тебя f=41\nsrc=denke base=denk v v дума f=11\n"
       "src=ich n n я f=11\nsrc=. !! !! .\n",
       PrepositionOfTheVerb,
       "src=an p p о c30=6 c32=4\nsrc=dich n n тебя f=41\nsrc=denke base=denk v v дума f=11\n"
       "src=ich n n я f=11\nsrc=. !! !! .\n"},
      {"the verb of another clause does not govern",
       "src=ich n n я f=11\nsrc=warte base=wart v v жд f=11\nsrc=, ** ** ,\nsrc=und c c и\n"
       "src=sie n n она f=11\nsrc=geht base=geh v v ид f=31\nsrc=auf p p на c30=4 c32=4\nsrc=den t d * f=41\n"
       "src=Markt n n рынок f=41\nsrc=. !! !! .\n",
       PrepositionOfTheVerb,
       "src=ich n n я f=11\nsrc=warte base=wart v v жд f=11\nsrc=, ** ** ,\nsrc=und c c и\n"
       "src=sie n n она f=11\nsrc=geht base=geh v v ид f=31\nsrc=auf p p на c30=4 c32=4\nsrc=den t d * f=41\n"
       "src=Markt n n рынок f=41\nsrc=. !! !! .\n"},
      {"without a group after it the preposition stays",
       "src=ich n n я f=11\nsrc=warte base=wart v v жд f=11\nsrc=auf p p на c30=4 c32=4\nsrc=. !! !! .\n",
       PrepositionOfTheVerb,
       "src=ich n n я f=11\nsrc=warte base=wart v v жд f=11\nsrc=auf p p на c30=4 c32=4\nsrc=. !! !! .\n"},
      {"a joined particle: the verb is listed under its stem (teilgenommen)",
       "src=er n n он f=11\nsrc=hat d d * vk=h\nsrc=an p p на c30=6 c32=3\nsrc=der t d * f=33\n"
       "src=Sitzung n n заседани f=33\nsrc=teilgenommen base=teilnehm v v участв pi=120\nsrc=. !! !! .\n",
       PrepositionOfTheVerb,
       "src=er n n он f=11\nsrc=hat d d * vk=h\nsrc=an p p в c30=6 c32=3\nsrc=der t d * f=33\n"
       "src=Sitzung n n заседани f=33\nsrc=teilgenommen base=teilnehm v v участв pi=120\nsrc=. !! !! .\n"},
      {"a row naming a Russian verb the verb does not say stays out (nahm mich an der Hand)",
       "src=er n n он f=11\nsrc=nahm base=nehm v v вз f=31\nsrc=mich n n меня f=41\nsrc=an p p на c30=6 c32=3\n"
       "src=der t d * f=33\nsrc=Hand n n рук f=33\nsrc=. !! !! .\n",
       PrepositionOfTheVerb,
       "src=er n n он f=11\nsrc=nahm base=nehm v v вз f=31\nsrc=mich n n меня f=41\nsrc=an p p на c30=6 c32=3\n"
       "src=der t d * f=33\nsrc=Hand n n рук f=33\nsrc=. !! !! .\n"},
      {"sich freuen über: the dative without a preposition",
       "src=ich n n я f=11\nsrc=freue base=freu w w рад f=11\nsrc=mich n n * f=41\nsrc=über p p о c30=6 c32=4\n"
       "src=dein a a тво f=41\nsrc=Geschenk n n подар f=41\nsrc=. !! !! .\n",
       PrepositionOfTheVerb,
       "src=ich n n я f=11\nsrc=freue base=freu w w рад f=11\nsrc=mich n n * f=41\nsrc=über d d * c30=6 c32=4\n"
       "src=dein a a тво tc=3 f=41\nsrc=Geschenk n n подар tc=3 f=41\nsrc=. !! !! .\n"},
      {"sich freuen auf likewise, not радуюсь на (Ich freue mich auf Ihre Antwort: Вашему ответу)",
       "src=ich n n я f=11\nsrc=freue base=freu w w рад f=11\nsrc=mich n n * f=41\nsrc=auf p p на c30=4 c32=4\n"
       "src=Ihre a a Ваш f=43\nsrc=Antwort n n ответ f=43\nsrc=. !! !! .\n",
       PrepositionOfTheVerb,
       "src=ich n n я f=11\nsrc=freue base=freu w w рад f=11\nsrc=mich n n * f=41\nsrc=auf d d * c30=4 c32=4\n"
       "src=Ihre a a Ваш tc=3 f=43\nsrc=Antwort n n ответ tc=3 f=43\nsrc=. !! !! .\n"},
  });
}

// PrepositionOfTheWord applies the same kind of row to a word that is not a verb, such as the
// particle danke, so für after it becomes за with c30=4. That word may be the last of a phrase,
// such as Dank after Vielen, whose tags are empty. Adverbs such as sehr may stand between. A noun
// between, such as Ihnen, ends the search, since the case name gives that für to the verb. The
// group after für is left without a tc.
TEST_F(ConstructionStepsTest, PrepositionOfTheWord) {
  // The preposition stays when nothing follows it, as in Danke, für mich nicht cut short before
  // the period. It also stays when it is not the one the row names, so an after Danke keeps на and
  // c30=6. In the rewriting cases only für's text and c30 change; its c32 stays 4, and the words
  // after it keep their fields.
  RunEdits({
      {"a particle governs the preposition after it",
       "src=Danke base=danke d d спасибо\nsrc=für p p для c30=2 c32=4\nsrc=das t d * f=41\n"
       "src=Geschenk n n подар f=41\nsrc=. !! !! .\n",
       PrepositionOfTheWord,
       "src=Danke base=danke d d спасибо\nsrc=für p p за c30=4 c32=4\nsrc=das t d * f=41\n"
       "src=Geschenk n n подар f=41\nsrc=. !! !! .\n"},
      {"the last word of a phrase, its further word empty behind it",
       "src=Vielen base=\"Vielen Dank\" a a \"большое спасибо\"\nsrc=Dank \\0 \\0 *\nsrc=für p p для c30=2 c32=4\n"
       "src=Ihre a a Ваш f=33\nsrc=Hilfe n n помощ f=33\nsrc=. !! !! .\n",
       PrepositionOfTheWord,
       "src=Vielen base=\"Vielen Dank\" a a \"большое спасибо\"\nsrc=Dank \\0 \\0 *\nsrc=für p p за c30=4 c32=4\n"
       "src=Ihre a a Ваш f=33\nsrc=Hilfe n n помощ f=33\nsrc=. !! !! .\n"},
      {"an adverb between",
       "src=Danke base=danke d d спасибо\nsrc=sehr base=sehr d d очень\nsrc=für p p для c30=2 c32=4\n"
       "src=alles n n все f=41\nsrc=. !! !! .\n",
       PrepositionOfTheWord,
       "src=Danke base=danke d d спасибо\nsrc=sehr base=sehr d d очень\nsrc=für p p за c30=4 c32=4\n"
       "src=alles n n все f=41\nsrc=. !! !! .\n"},
      {"a noun between: the word governs nothing (Danke Ihnen für ... is the verb's)",
       "src=danke base=danke d d спасибо\nsrc=Ihnen n n Вам f=32\nsrc=für p p для c30=2 c32=4\n"
       "src=alles n n все f=41\nsrc=. !! !! .\n",
       PrepositionOfTheWord,
       "src=danke base=danke d d спасибо\nsrc=Ihnen n n Вам f=32\nsrc=für p p для c30=2 c32=4\n"
       "src=alles n n все f=41\nsrc=. !! !! .\n"},
      {"without a group after it the preposition stays (Danke, für mich nicht)",
       "src=Danke base=danke d d спасибо\nsrc=für p p для c30=2 c32=4\nsrc=. !! !! .\n",
       PrepositionOfTheWord,
       "src=Danke base=danke d d спасибо\nsrc=für p p для c30=2 c32=4\nsrc=. !! !! .\n"},
      {"another preposition after the word stays",
       "src=Danke base=danke d d спасибо\nsrc=an p p на c30=6 c32=3\nsrc=alle a a все f=32\n"
       "src=Helfer n n помощник f=32\nsrc=. !! !! .\n",
       PrepositionOfTheWord,
       "src=Danke base=danke d d спасибо\nsrc=an p p на c30=6 c32=3\nsrc=alle a a все f=32\n"
       "src=Helfer n n помощник f=32\nsrc=. !! !! .\n"},
  });
}

// VerbOfItsPreposition reads the same rows from the verb's side. When the preposition a verb's row
// names is in the clause, here mit, the verb keeps only the reading whose Russian text the row
// gives: говор with c30=0. The ска reading is dropped whatever its aspect value. Without that
// preposition, as with es as the object, both readings remain in their order.
TEST_F(ConstructionStepsTest, VerbOfItsPreposition) {
  // The row's verb wins even though it is the second reading, and it is left as the only reading.
  // The auxiliary habe, which writes nothing, and the words between it and the participle are left
  // as they were.
  RunEdits({
      {"the row's Russian verb, whatever aspect",
       "src=ich n n я f=11\nsrc=habe d d * vk=h\nsrc=mit p p с c30=5 c32=3\nsrc=Tom n n Том f=31\n"
       "src=gesprochen base=sprech v v ска c30=3 || src=gesprochen base=sprech v v говор c30=0\nsrc=. !! !! .\n",
       VerbOfItsPreposition,
       "src=ich n n я f=11\nsrc=habe d d * vk=h\nsrc=mit p p с c30=5 c32=3\nsrc=Tom n n Том f=31\n"
       "src=gesprochen base=sprech v v говор c30=0\nsrc=. !! !! .\n"},
      {"without the preposition the readings stay",
       "src=ich n n я f=11\nsrc=habe d d * vk=h\nsrc=es n n это f=41\n"
       "src=gesprochen base=sprech v v ска c30=3 || src=gesprochen base=sprech v v говор c30=0\nsrc=. !! !! .\n",
       VerbOfItsPreposition,
       "src=ich n n я f=11\nsrc=habe d d * vk=h\nsrc=es n n это f=41\n"
       "src=gesprochen base=sprech v v ска c30=3 || src=gesprochen base=sprech v v говор c30=0\nsrc=. !! !! .\n"},
  });
}

}  // namespace
}  // namespace mireld
