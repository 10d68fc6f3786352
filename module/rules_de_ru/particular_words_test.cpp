/*
 * Checks the last German-to-Russian word pass case by case: each case builds a sentence from a
 * text with one word per line and its readings split by "||", dumps it, runs GermanWordRules and
 * compares the new dump with the expected text. Where no text is expected, the comparison is
 * against the first dump. Cases are grouped by rule family, from salutations and negation through
 * verb readings to past aspect. A separate table calls ReflexiveAgrees directly on a two-word
 * sentence. Every case works on the fixture's sn, Build and Dump, and each Build starts the next
 * case.
 */
#include "module/rules_de_ru/particular_words.h"

#include <gtest/gtest.h>

#include <vector>

#include "module/model/word_table.h"
#include "testkit/context_fixture.h"
#include "testkit/sentence_cases.h"

namespace mireld {
namespace {

class GermanWordRulesTest : public testkit::ContextCaseTest {
 protected:
  // One table row: a label for failure output, the text handed to Build, and the dump the pass
  // must produce.
  struct Case {
    const char* name;
    const char* before;
    const char* after;  // nullptr: unchanged
  };
  // Cases run in table order inside one test, so a failing case does not stop the rest;
  // SCOPED_TRACE tags each failure with the case name.
  void Run(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      Build(c.before);
      // The baseline comes from Dump, not from the case text. An unchanged case therefore passes
      // even where Dump writes fields in its own order (the regnete case shows ec=1 moved after
      // src=).
      const std::string before = Dump();
      GermanWordRules(sn);
      // An expected text must be in Dump's format, not Build's. A nullptr demands that the pass
      // leave the built sentence exactly as it was.
      EXPECT_EQ(Dump(), c.after != nullptr ? c.after : before);
    }
  }
};

// An adjective Lieber, Liebe or Liebes opening the sentence, then a capitalized name and a
// punctuation word: the adjective keeps one reading with a new f code. The name becomes a d
// reading whose form is written afresh from the source word, umlaut included. A common noun
// instead gets tc=1 on both words. A sem=n noun, a lower-case name or a later position leaves
// everything as built.
TEST_F(GermanWordRulesTest, Salutation) {
  Run({
      {"Lieber: masculine adjective, the name in Russian letters",
       "src=Lieber a a дорогой f=13 || src=Lieber n n любимый\n"
       "cap=1 src=Peter n n Пётр || src=Peter n n петр\n"
       "src=, \\0 \\0 ,\n",
       "src=Lieber a a дорогой f=11\n"
       "cap=1 src=Peter d d Петер\n"
       "src=, \\0 \\0 ,\n"},
      {"Liebe: feminine", "src=Liebe a a дорогая f=11\ncap=1 src=Anna n n Анна\nsrc=. \\0 \\0 .\n",
       "src=Liebe a a дорогая f=13\ncap=1 src=Anna d d Анна\nsrc=. \\0 \\0 .\n"},
      {"Liebes: neuter, the last of three words",
       "src=Liebes a a дорогое f=11\ncap=1 src=Heidi n n Хайди\nsrc=! \\0 \\0 !\n",
       "src=Liebes a a дорогое f=14\ncap=1 src=Heidi d d Хайди\nsrc=! \\0 \\0 !\n"},
      {"a common noun is no name: the Russian noun's gender, both nominative (Liebes Kind → Дорогой ребенок)",
       "src=Liebes a a дорог k1=01 f=14 || src=Liebes n n любов c30=3 k1=AB f=24\n"
       "cap=1 src=Kind n n ребен c30=1 k1=м5 f=14,44\nsrc=, \\0 \\0 ,\n",
       "src=Liebes a a дорог k1=01 tc=1 f=11\n"
       "cap=1 src=Kind n n ребен c30=1 k1=м5 tc=1 f=14,44\nsrc=, \\0 \\0 ,\n"},
      {"a German plural is the plural (Liebe Kollegen → Дорогие коллеги)",
       "src=Liebe a a дорог k1=01 f=13\n"
       "cap=1 src=Kollegen n n коллег c30=1 k1=A0 f=12,42\nsrc=, \\0 \\0 ,\n",
       "src=Liebe a a дорог k1=01 tc=1 f=12\n"
       "cap=1 src=Kollegen n n коллег c30=1 k1=A0 tc=1 f=12,42\nsrc=, \\0 \\0 ,\n"},
      {"an umlaut in the name becomes a Russian letter",
       "src=Lieber a a дорогой f=13\ncap=1 src=Jörg n n йорг\nsrc=, \\0 \\0 ,\n",
       "src=Lieber a a дорогой f=11\ncap=1 src=Jörg d d Йёрг\nsrc=, \\0 \\0 ,\n"},
      {"a noun marked n is no addressee", "src=Lieber a a дорогой f=13\ncap=1 src=Gott sem=n n n бог\nsrc=, \\0 \\0 ,\n",
       nullptr},
      {"a small letter is no addressee", "src=Lieber a a дорогой f=13\nsrc=peter n n пётр\nsrc=, \\0 \\0 ,\n", nullptr},
      {"not at the start",
       "src=Hallo d d привет\nsrc=Lieber a a дорогой f=13\ncap=1 src=Peter n n Пётр\nsrc=, \\0 \\0 ,\n", nullptr},
  });
}

// nicht moves to just before the verb on its left, but not in "nicht nur". After kein, every
// reading of the verb on its left gains "не ", kein is emptied to d d *, and the noun gets tc=2.
// In the nominative case (f=11) only the verb changes. niemand negates the verb after it, or the
// participle next to an emptied wurde. A nicht with no verb on its left moves in front of a
// following comma and stays without one.
TEST_F(GermanWordRulesTest, Negation) {
  Run({
      {"nicht goes right before the verb to its left",
       "src=Er n n он\nsrc=kommt v v приходит\nsrc=heute d d сегодня\nsrc=nicht d d не\nsrc=mehr d d больше\n"
       "src=. \\0 \\0 .\n",
       "src=Er n n он\nsrc=nicht d d не\nsrc=kommt v v приходит\nsrc=heute d d сегодня\nsrc=mehr d d больше\n"
       "src=. \\0 \\0 .\n"},
      {"nicht nur stays",
       "src=Er n n он\nsrc=kommt v v приходит\nsrc=nicht d d не\nsrc=nur d d только\nsrc=. \\0 \\0 .\n", nullptr},
      {"kein negates the verb to its left in every reading",
       "src=Er n n он\nsrc=hat v v имеет || src=hat v v есть\nsrc=keine d d никакой\nsrc=Zeit n n времени\n"
       "src=. \\0 \\0 .\n",
       "src=Er n n он\nsrc=hat v v \"не имеет\" || src=hat v v \"не есть\"\nsrc=keine d d *\n"
       "src=Zeit n n времени tc=2\nsrc=. \\0 \\0 .\n"},
      {"a kein group that may be the object: the genitive, the verb's не says the rest",
       "src=Ich n n я f=11\nsrc=brauche v v нуждаюсь\nsrc=keine t r никак\nsrc=gute a a хорош\n"
       "src=Hilfe n n помощь f=13,43\nsrc=. \\0 \\0 .\n",
       "src=Ich n n я f=11\nsrc=brauche v v \"не нуждаюсь\"\nsrc=keine d d *\nsrc=gute a a хорош\n"
       "src=Hilfe n n помощь tc=2 f=13,43\nsrc=. \\0 \\0 .\n"},
      {"... with every Russian word of the noun",
       "src=sie n n она f=13\nsrc=spricht v v говорит\nsrc=kein t r никак\n"
       "src=Deutsch ec=1 n a немецк f=44 ; \"\" n язык\nsrc=. \\0 \\0 .\n",
       "src=sie n n она f=13\nsrc=spricht v v \"не говорит\"\nsrc=kein d d *\n"
       "src=Deutsch ec=1 n a немецк tc=2 f=44 ; \"\" n язык tc=2\nsrc=. \\0 \\0 .\n"},
      {"a kein group in the nominative only keeps никакой",
       "src=Da d d там\nsrc=kommt v v приходит\nsrc=kein t r никак\nsrc=Mensch n n человек f=11\n"
       "src=. \\0 \\0 .\n",
       "src=Da d d там\nsrc=kommt v v \"не приходит\"\nsrc=kein t r никак\nsrc=Mensch n n человек f=11\n"
       "src=. \\0 \\0 .\n"},
      {"niemand negates the verb to its right",
       "cap=1 src=Niemand n n никто\nsrc=kommt v v приходит\nsrc=. \\0 \\0 .\n",
       "cap=1 src=Niemand n n никто\nsrc=kommt v v \"не приходит\"\nsrc=. \\0 \\0 .\n"},
      {"... and the passive's participle, werden emptied (Niemand wurde verletzt)",
       "cap=1 src=Niemand n n никто\nsrc=wurde d d *\nsrc=verletzt s v ран\nsrc=. \\0 \\0 .\n",
       "cap=1 src=Niemand n n никто\nsrc=wurde d d *\nsrc=verletzt s v \"не ран\"\nsrc=. \\0 \\0 .\n"},
      {"... the participle before it where the subject came last",
       "src=wurde d d *\nsrc=verletzt s v ран\nsrc=niemand n n никто\nsrc=. \\0 \\0 .\n",
       "src=wurde d d *\nsrc=verletzt s v \"не ран\"\nsrc=niemand n n никто\nsrc=. \\0 \\0 .\n"},
      {"nicht without a verb to its left goes before the comma",
       "cap=1 src=Nicht d d не\nsrc=heute d d сегодня\nsrc=, \\0 \\0 ,\nsrc=sondern c c а\nsrc=. \\0 \\0 .\n",
       "src=heute d d сегодня\ncap=1 src=Nicht d d не\nsrc=, \\0 \\0 ,\nsrc=sondern c c а\nsrc=. \\0 \\0 .\n"},
      {"no stop word on either side", "cap=1 src=Nicht d d не\nsrc=heute d d сегодня\nsrc=. \\0 \\0 .\n", nullptr},
  });
}

// ob moves to just after the next verb. am before an ordinal and a capitalized month keeps one
// empty reading with c30=2. t after a number becomes a single d reading. über, rund and um before
// a number get their adverb reading moved first, with the other kept behind it; readings of one
// class are not reordered.
TEST_F(GermanWordRulesTest, ObDateUnitAndNumbers) {
  Run({
      {"ob follows the verb to its right",
       "src=ob 2 2 ли\nsrc=er n n он\nsrc=kommt v v придёт\nsrc=. \\0 \\0 .\n",
       "src=er n n он\nsrc=kommt v v придёт\nsrc=ob 2 2 ли\nsrc=. \\0 \\0 .\n"},
      {"am before an ordinal and a month yields no word",
       "src=am p p в || src=am d d у\nsrc=1. a a первое c32=3\nsrc=Mai n n мая\nsrc=. \\0 \\0 .\n",
       "src=am p p * c30=2\nsrc=1. a a первое c32=3\nsrc=Mai n n мая\nsrc=. \\0 \\0 .\n"},
      {"a month in small letters does not count",
       "src=am p p в || src=am d d у\nsrc=1. a a первое c32=3\nsrc=mai n n мая\nsrc=. \\0 \\0 .\n", nullptr},
      {"t after a number is the tonne",
       "src=5 u u пять\nsrc=t n n т k1=ab c32=1 || src=t n n тонна\nsrc=. \\0 \\0 .\n",
       "src=5 u u пять\nsrc=t d d т\nsrc=. \\0 \\0 .\n"},
      {"t after a word is left alone", "src=Typ n n тип\nsrc=t n n т || src=t n n тонна\nsrc=. \\0 \\0 .\n", nullptr},
      {"über before a number",
       "src=über p p над || src=über d d свыше\nsrc=5 a a пяти c32=3\nsrc=. \\0 \\0 .\n",
       "src=über d d свыше || src=über p p над\nsrc=5 a a пяти c32=3\nsrc=. \\0 \\0 .\n"},
      {"rund before a number",
       "src=rund a a круглый || src=rund d d около\nsrc=5 u u пять\nsrc=. \\0 \\0 .\n",
       "src=rund d d около || src=rund a a круглый\nsrc=5 u u пять\nsrc=. \\0 \\0 .\n"},
      {"um before a number",
       "src=um p p вокруг || src=um d d около\nsrc=5 u u пять\nsrc=. \\0 \\0 .\n",
       "src=um d d около || src=um p p вокруг\nsrc=5 u u пять\nsrc=. \\0 \\0 .\n"},
      {"um whose readings share a class stays",
       "src=um p p вокруг || src=um p p около\nsrc=5 u u пять\nsrc=. \\0 \\0 .\n", nullptr},
  });
}

// zu before sein keeps only its infinitive reading, and sein keeps only its plain verb reading,
// dropping the a reading and the vk=s one. Before a noun, zu keeps the preposition. After a comma,
// or a comma and a preposition, a word with a relative (4) reading keeps only that one; a word
// without one keeps all. For von, the empty reading moves first.
TEST_F(GermanWordRulesTest, ZuAndRelativeWords) {
  Run({
      {"zu sein keeps the infinitive zu and the plain verb sein",
       "src=zu p p к || src=zu 1 1 *\nsrc=sein a a его || src=sein v v быть vk=s || src=sein v v быть\n"
       "src=. \\0 \\0 .\n",
       "src=zu 1 1 *\nsrc=sein v v быть\nsrc=. \\0 \\0 .\n"},
      {"zu before a noun is the preposition",
       "src=zu 1 1 * || src=zu p p к\nsrc=Haus n n дому\nsrc=. \\0 \\0 .\n",
       "src=zu p p к\nsrc=Haus n n дому\nsrc=. \\0 \\0 .\n"},
      {"der after a comma after a noun is relative",
       "src=Mann n n мужчина\nsrc=, \\0 \\0 ,\nsrc=der t t \"\" || src=der 4 4 который\nsrc=kam v v пришёл\n"
       "src=. \\0 \\0 .\n",
       "src=Mann n n мужчина\nsrc=, \\0 \\0 ,\nsrc=der 4 4 который\nsrc=kam v v пришёл\nsrc=. \\0 \\0 .\n"},
      {"a relative word after a comma and a preposition",
       "src=Mann n n мужчина\nsrc=, \\0 \\0 ,\nsrc=mit p p с\nsrc=dem t t \"\" || src=dem 4 4 которым\n"
       "src=. \\0 \\0 .\n",
       "src=Mann n n мужчина\nsrc=, \\0 \\0 ,\nsrc=mit p p с\nsrc=dem 4 4 которым\nsrc=. \\0 \\0 .\n"},
      // Without a relative reading the word keeps its readings as they are.
      {"a word after a comma and a preposition without a relative reading",
       "src=Mann n n мужчина\nsrc=, \\0 \\0 ,\nsrc=mit p p с\nsrc=heute d d сегодня || src=heute n n сегодня\n"
       "src=. \\0 \\0 .\n",
       nullptr},
      {"von prefers its reading without a word",
       "src=von p p от || src=von p p *\nsrc=. \\0 \\0 .\n", "src=von p p * || src=von p p от\nsrc=. \\0 \\0 .\n"},
  });
}

// A pronoun that agrees with the verb is emptied: its line loses src= and becomes d d "". The verb
// then keeps only its iv=s readings, whether the pronoun comes after or before it. With sich after
// a first-person verb, the pronoun stays and only the non-reflexive reading survives.
TEST_F(GermanWordRulesTest, ReflexiveVerbs) {
  Run({
      {"an agreeing pronoun after the verb is emptied, plain readings go",
       "src=Er n n он\nsrc=wäscht v v моется iv=s f=31 || src=wäscht v v моет f=31\nsrc=sich n n себя\n"
       "src=. \\0 \\0 .\n",
       "src=Er n n он\nsrc=wäscht v v моется iv=s f=31\nd d \"\"\nsrc=. \\0 \\0 .\n"},
      {"an agreeing pronoun before the verb",
       "src=dass 2 2 что\nsrc=ich n n я\nsrc=mich n n себя\nsrc=wasche v v моюсь iv=s f=11 || src=wasche v v мою f=11\n"
       "src=. \\0 \\0 .\n",
       "src=dass 2 2 что\nsrc=ich n n я\nd d \"\"\nsrc=wasche v v моюсь iv=s f=11\nsrc=. \\0 \\0 .\n"},
      {"sich with the first person: the pronoun stays, the reflexive reading goes",
       "src=Ich n n я\nsrc=wasche v v моюсь iv=s f=11 || src=wasche v v мою f=11\nsrc=sich n n себя\n"
       "src=. \\0 \\0 .\n",
       "src=Ich n n я\nsrc=wasche v v мою f=11\nsrc=sich n n себя\nsrc=. \\0 \\0 .\n"},
  });
}

// A vk=w or vk=h reading goes when a plain reading sits beside it. A p member of a verb with
// nothing after it becomes d d "" in that reading only. uns after a preposition carrying c30=4 is
// left with one reading, written as нас.
TEST_F(GermanWordRulesTest, VerbReadingsAndGovernedPrepositions) {
  Run({
      {"full verb readings win over sein and werden",
       "src=wird v v станет vk=w || src=wird v v становится\nsrc=rot a a красным\nsrc=. \\0 \\0 .\n",
       "src=wird v v становится\nsrc=rot a a красным\nsrc=. \\0 \\0 .\n"},
      {"an auxiliary with a plain reading keeps the plain one",
       "src=hat v v имеет || src=hat v v \"\" vk=h\nsrc=Zeit n n время\nsrc=. \\0 \\0 .\n",
       "src=hat v v имеет\nsrc=Zeit n n время\nsrc=. \\0 \\0 .\n"},
      {"a preposition of the verb with no noun group after it yields no word",
       "src=wartet v v ждёт ; p p на || src=wartet v v ждёт\nsrc=. \\0 \\0 .\n",
       "src=wartet v v ждёт ; d d \"\" || src=wartet v v ждёт\nsrc=. \\0 \\0 .\n"},
      {"uns after a preposition governing the accusative",
       "src=für p p для c30=4\nsrc=uns n n нам || src=uns n n себя\nsrc=. \\0 \\0 .\n",
       "src=für p p для c30=4\nsrc=uns n n нас\nsrc=. \\0 \\0 .\n"},
  });
}

// The next word's class settles adjective against adverb: a noun keeps the adjective, a verb keeps
// the adverb, anything else only puts the adverb first. A bare adjective (c32=\0) before a verb
// becomes a d reading; it gains -о only where its reading was not already an adverb. Before a
// clause-final sein it stays, or comes first, unless es or a non-relative das is its subject.
TEST_F(GermanWordRulesTest, ReadingsChosenByTheNextWord) {
  // The past-tense cases split readings by c30: per the case names, 0 marks the imperfective and 3
  // the perfective or person-taking reading. Adverbs of frequency or duration in the same clause
  // keep 0, and a comma ends that clause. So does a по- perfective of a verb without an object.
  // iv=t or vk=f keep 3, as the rief and fuhr case shows, with each verb in its own period-ended
  // sentence within one input.
  Run({
      {"adjective or adverb before a noun: the adjective",
       "src=viel a a многий || src=viel d d много\nsrc=Geld n n денег\nsrc=. \\0 \\0 .\n",
       "src=viel a a многий\nsrc=Geld n n денег\nsrc=. \\0 \\0 .\n"},
      {"adjective or adverb before a verb: the adverb",
       "src=viel a a многий || src=viel d d много\nsrc=lacht v v смеётся\nsrc=. \\0 \\0 .\n",
       "src=viel d d много\nsrc=lacht v v смеётся\nsrc=. \\0 \\0 .\n"},
      {"adjective or adverb before anything else: the adverb first",
       "src=viel a a многий || src=viel d d много\nsrc=schneller d d быстрее\nsrc=. \\0 \\0 .\n",
       "src=viel d d много || src=viel a a многий\nsrc=schneller d d быстрее\nsrc=. \\0 \\0 .\n"},
      {"a bare adjective before a verb becomes an adverb in -о",
       "src=schnell a a быстр c32=\\0 k1=ab\nsrc=läuft v v бежит\nsrc=. \\0 \\0 .\n",
       "src=schnell d d быстро c32=\\0\nsrc=läuft v v бежит\nsrc=. \\0 \\0 .\n"},
      {"a German adjective whose Russian word is an adverb takes no -о",
       "src=viel a d много c32=\\0 || src=viel a d гораздо c32=\\0\nsrc=miauen v v мяукают\nsrc=. \\0 \\0 .\n",
       "src=viel d d много c32=\\0 || src=viel d d гораздо c32=\\0\nsrc=miauen v v мяукают\nsrc=. \\0 \\0 .\n"},
      {"a bare adjective before sein that ends its clause is its predicate",
       "src=weil c c потому\nsrc=ich n n я f=11\nsrc=krank a a больн c32=\\0 k1=ab\n"
       "src=bin v v * vk=s f=11\nsrc=. \\0 \\0 .\n",
       nullptr},
      {"adjective or adverb before that sein: the adjective first",
       "src=dass c c что\nsrc=das t d *\nsrc=Essen n n ед\nsrc=gut d d хорошо || src=gut a a хорош\n"
       "src=ist v v * vk=s f=31\nsrc=. \\0 \\0 .\n",
       "src=dass c c что\nsrc=das t d *\nsrc=Essen n n ед\nsrc=gut a a хорош || src=gut d d хорошо\n"
       "src=ist v v * vk=s f=31\nsrc=. \\0 \\0 .\n"},
      {"... but with es or das the subject Russian says the adverb (когда темно)",
       "src=wenn c c когда\nsrc=es n n оно f=14\nsrc=dunkel a a темн c32=\\0 k1=ab\n"
       "src=ist v v * vk=s f=31\nsrc=. \\0 \\0 .\n",
       "src=wenn c c когда\nsrc=es n n оно f=14\nsrc=dunkel d d темно c32=\\0\n"
       "src=ist v v * vk=s f=31\nsrc=. \\0 \\0 .\n"},
      {"... while a relative das after a noun is no such subject",
       "src=Auto n n машин\nsrc=, ** ** ,\nsrc=das 4 r котор || src=das t d *\nsrc=schnell a a быстр c32=\\0 k1=ab\n"
       "src=ist v v * vk=s f=31\nsrc=. \\0 \\0 .\n",
       "src=Auto n n машин\nsrc=, ** ** ,\nsrc=das 4 r котор\nsrc=schnell a a быстр c32=\\0 k1=ab\n"
       "src=ist v v * vk=s f=31\nsrc=. \\0 \\0 .\n"},
      {"a bare adjective before a noun stays",
       "src=schnell a a быстр c32=\\0\nsrc=Auto n n машина\nsrc=. \\0 \\0 .\n", nullptr},
      {"zu before an adverb and a verb is the adverb",
       "src=zu 1 1 * || src=zu d d слишком\nsrc=schnell d d быстро\nsrc=fahren v v ехать\nsrc=. \\0 \\0 .\n",
       "src=zu d d слишком\nsrc=schnell d d быстро\nsrc=fahren v v ехать\nsrc=. \\0 \\0 .\n"},
      {"an article reading comes first",
       "src=Heute d d сегодня\nsrc=die 4 4 которые || src=die t t \"\"\nsrc=Kinder n n дети\nsrc=. \\0 \\0 .\n",
       "src=Heute d d сегодня\nsrc=die t t \"\" || src=die 4 4 которые\nsrc=Kinder n n дети\nsrc=. \\0 \\0 .\n"},
      {"a past form without person keeps the reading that takes the person",
       "src=las v v читал c30=0 f=01 || src=las v v читал c30=3 f=01\nsrc=. \\0 \\0 .\n",
       "src=las v v читал c30=3 f=01\nsrc=. \\0 \\0 .\n"},
      {"an adverb of how often or how long keeps the imperfective past",
       "src=las v v читал c30=0 f=01 || src=las v v прочитал c30=3 f=01\nsrc=früher d d раньше\nsrc=viel d d много\n"
       "src=. \\0 \\0 .\n",
       "src=las v v читал c30=0 f=01\nsrc=früher d d раньше\nsrc=viel d d много\nsrc=. \\0 \\0 .\n"},
      {"идти has its past from ш- (шёл): the imperfective as for any verb",
       "src=ging v v и c30=0 f=01 || src=ging v v пош c30=3 f=01\nsrc=oft d d часто\nsrc=. \\0 \\0 .\n",
       "src=ging v v и c30=0 f=01\nsrc=oft d d часто\nsrc=. \\0 \\0 .\n"},
      {"a phrase with its own subject noun after es: the imperfective (шёл дождь)",
       "src=es n n оно f=14\nec=1 src=regnete v v по c30=3 f=04 ; \"\" n дожд c30=1 || "
       "ec=1 src=regnete v v и c30=0 f=04 ; \"\" n дожд c30=1\nsrc=. \\0 \\0 .\n",
       "src=es n n оно f=14\nsrc=regnete ec=1 v v и c30=0 f=04 ; \"\" n дожд c30=1\nsrc=. \\0 \\0 .\n"},
      {"a perfective in по- of a verb without an object only adds \"for a while\": the imperfective",
       "src=schlief v v спал c30=0 f=01 || src=schlief v v поспал c30=3 f=01\nsrc=. \\0 \\0 .\n",
       "src=schlief v v спал c30=0 f=01\nsrc=. \\0 \\0 .\n"},
      {"... but not with a direct object or a perfect with sein",
       "src=rief v v звонил c30=0 iv=t f=01 || src=rief v v позвонил c30=3 iv=t f=01\nsrc=. \\0 \\0 .\n"
       "src=fuhr v v ехал c30=0 vk=f f=01 || src=fuhr v v поехал c30=3 vk=f f=01\nsrc=. \\0 \\0 .\n",
       "src=rief v v позвонил c30=3 iv=t f=01\nsrc=. \\0 \\0 .\nsrc=fuhr v v поехал c30=3 vk=f f=01\nsrc=. \\0 \\0 .\n"},
      {"the adverb of another clause does not count",
       "src=immer d d всегда\nsrc=, ** ** ,\nsrc=las v v читал c30=0 f=01 || src=las v v прочитал c30=3 f=01\n"
       "src=. \\0 \\0 .\n",
       "src=immer d d всегда\nsrc=, ** ** ,\nsrc=las v v прочитал c30=3 f=01\nsrc=. \\0 \\0 .\n"},
      {"a preposition of the verb before its noun group stays",
       "src=wartet v v ждёт ; p p на\nsrc=den t t \"\"\nsrc=Bus n n автобус\nsrc=. \\0 \\0 .\n", nullptr},
      {"ob goes past an infinitive to the modal that governs it",
       "src=ob 2 2 ли\nsrc=er n n он\nsrc=kommen wc=m v v прийти f=00\nsrc=kann v v может vk=m\nsrc=. \\0 \\0 .\n",
       "src=er n n он\nsrc=kommen wc=m v v прийти f=00\nsrc=kann v v может vk=m\nsrc=ob 2 2 ли\nsrc=. \\0 \\0 .\n"},
      {"ob without a verb after it stays",
       "src=ob 2 2 ли\nsrc=er n n он\nsrc=heute d d сегодня\nsrc=. \\0 \\0 .\n", nullptr},
  });
}

// For stiegen, with two -ся readings in class w, the c30=3 reading is kept unless the clause holds
// oft. setzte is left unchanged because its first c30=3 reading is a plain v verb.
TEST_F(GermanWordRulesTest, ReflexivePastAspect) {
  Run({
      {"a -ся past paired with a -ся perfective: the perfective (Die Preise sind gestiegen: поднялись)",
       "src=Preise n n цены\nsrc=stiegen v w поднимались c30=0 vk=f f=02 || src=stiegen v w поднялись c30=3 vk=f f=02\n"
       "src=. \\0 \\0 .\n",
       "src=Preise n n цены\nsrc=stiegen v w поднялись c30=3 vk=f f=02\nsrc=. \\0 \\0 .\n"},
      {"... unless the clause says how often",
       "src=Preise n n цены\nsrc=stiegen v w поднимались c30=0 vk=f f=02 || src=stiegen v w поднялись c30=3 vk=f f=02\n"
       "src=oft d d часто\nsrc=. \\0 \\0 .\n",
       "src=Preise n n цены\nsrc=stiegen v w поднимались c30=0 vk=f f=02\nsrc=oft d d часто\nsrc=. \\0 \\0 .\n"},
      {"a -ся imperfective whose first perfective is no -ся verb (садился, сел) keeps its readings",
       "src=Sie n n она\nsrc=setzte v w садилась c30=0 f=01 || src=setzte v v села c30=3 f=01 || "
       "src=setzte v w опустилась c30=3 f=01\nsrc=. \\0 \\0 .\n",
       nullptr},
  });
}

// A sentence of a single word passes through unchanged, even a nicht with no verb beside it.
TEST_F(GermanWordRulesTest, OneWordSentenceIsLeftAlone) {
  Run({{"one word", "src=nicht d d не\n", nullptr}});
}

TEST_F(GermanWordRulesTest, ReflexiveAgreement) {
  // Word 1 is an infinitive marked wc=m and word 2 is the period. Rows passing word 1 test the
  // modal-infinitive path, and rows passing word 2 test a word without that mark.
  Build("src=lesen wc=m v v читать\nsrc=. \\0 \\0 .\n");
  // Short aliases keep the table rows on one line each. r is the pronoun-adjective class, whose
  // rows do not follow verb person rules.
  constexpr WordClass v = WordClass::Verb, r = WordClass::PronounAdjective;
  constexpr Person none = Person::None, first = Person::First, second = Person::Second, third = Person::Third;
  constexpr Number no = Number::None, sg = Number::Singular, pl = Number::Plural;
  // The table shows that sich agrees with third person and with plurals but not with first
  // singular under a verb. With the r class even first singular passes. Person-bound pronouns need
  // their own person and number. With no person or number at all, mich passes on the period while
  // uns passes only on the infinitive word. ihn never passes, since it is not a reflexive pronoun.
  struct Row {
    const char* pronoun;
    WordClass verbClass;
    Person person;
    Number number;  // a past's plural: the same digit
    // Index of the word passed to ReflexiveAgrees as currentWord, 1 or 2 in this sentence.
    int word;
    bool expected;
  } rows[] = {
      {"sich", v, third, sg, 2, true},  {"sich", v, none, pl, 2, true},    {"sich", v, second, pl, 2, true},
      {"sich", v, first, sg, 2, false}, {"mich", v, first, sg, 2, true},   {"mich", v, first, pl, 2, false},
      {"dich", v, second, sg, 2, true}, {"uns", v, first, pl, 2, true},    {"uns", v, first, sg, 2, false},
      {"euch", v, second, pl, 2, true}, {"euch", v, third, pl, 2, false},  {"sich", r, first, sg, 2, true},
      {"mich", v, none, no, 2, true},   {"uns", v, none, no, 1, true},     {"uns", v, none, no, 2, false},
      {"ihn", r, none, no, 1, false},
  };
  for (const Row& c : rows) {
    FeaturePair pair;
    // The feature pair is built from person and number alone; the two characters it holds go into
    // the trace label.
    pair.Set(c.person, c.number);
    // Adding a char to a std::string appends it, so the label reads as pronoun, the pair's two
    // code characters, then the word index.
    SCOPED_TRACE(std::string(c.pronoun) + " " + pair.c[0] + pair.c[1] + " word " + std::to_string(c.word));
    EXPECT_EQ(ReflexiveAgrees(sn, c.word, c.pronoun, c.verbClass, pair), c.expected);
  }
}

}  // namespace
}  // namespace mireld
