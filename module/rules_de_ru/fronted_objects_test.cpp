/*
 * Checks FrontedObject and ObjectFirstByNumber by running each on short German sentences and
 * comparing the words each pass leaves with an expected listing. Each sentence is written one word
 * per line, as the test kit's fields (src=, cap=, c30=, c32=, f= and others), and the expected
 * text uses the same form. Cases that must change nothing give the same text twice. This pins both
 * the paths that rewrite a sentence and every early return that must leave it as it was.
 */
#include "module/rules_de_ru/fronted_objects.h"

#include <gtest/gtest.h>

#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using FrontedObjectsTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

// The cases that change the sentence pass every check in FrontedObject. Das Buch habe ich finds a
// subject pronoun. Diese Frau nicht kenne moves the verb one word on. Die Suppe hat meine Mutter
// has an animate subject after a thing. Das Buch wird mein Bruder lesen is no copula, since lesen,
// a second verb, follows. A bare plural follows a plural verb, and a name needs no article. The
// unchanged cases each end at one test. Den Polizisten fails NominativeArticle. The group after
// für is skipped. Sein is the only verb. Woche is a time noun. A bare group follows a singular
// verb. Das is a pronoun, which NounGender rejects.
TEST_F(FrontedObjectsTest, FrontedObject) {
  // Each entry gives a description, the input words, the pass, and the expected words. Where the
  // pass rewrites, both groups gain a tc= field, and their f= lists are rewritten pair by pair. In
  // the Suppe case, the verb between the subject and itself keeps its fields. VerbsTakeSubject
  // only changes verb readings with at least one pair, and gekocht's single pair is kept as
  // written. The Kinder and Anna lines show every pair of the subject set to the same value, since
  // SetPairCases sets the case on every pair, not just the first.
  RunEdits({
      {"a subject pronoun after the verb: the first group is the accusative object",
       "cap=1 src=Das t d * f=44\ncap=1 src=Buch n n книг c30=3 c32=4 f=14,44\n"
       "src=habe d d * vk=\" \"\nsrc=gelesen v v прочита f=04\nsrc=ich n n я f=11\nsrc=. !! !! .\n",
       FrontedObject,
       "cap=1 src=Das t d * f=44\ncap=1 src=Buch n n книг c30=3 c32=4 tc=4 f=44,44\n"
       "src=habe d d * vk=\" \"\nsrc=gelesen v v прочита f=04\nsrc=ich n n я f=11\nsrc=. !! !! .\n"},
      {"with nicht before the verb",
       "cap=1 src=Diese a r эт f=13\ncap=1 src=Frau sem=o n n женщин c30=3 c32=3 f=13\nsrc=nicht d d не\n"
       "src=kenne v v зна f=11\nsrc=ich n n я f=11\nsrc=. !! !! .\n",
       FrontedObject,
       "cap=1 src=Diese a r эт tc=4 f=43\ncap=1 src=Frau sem=o n n женщин c30=3 c32=3 tc=4 f=43\n"
       "src=nicht d d не\nsrc=kenne v v зна f=11\nsrc=ich n n я f=11\nsrc=. !! !! .\n"},
      {"a person after the verb where the first group is a thing: the subject, with the verb's gender",
       "cap=1 src=Die t d * f=13\ncap=1 src=Suppe n n суп c30=1 c32=3 f=13,43\nsrc=hat d d * vk=\" \"\n"
       "src=gekocht v v готови f=03\nsrc=meine a r мо f=43\ncap=1 src=Mutter sem=o n n мат c30=3 c32=3 f=43\n"
       "src=. !! !! .\n",
       FrontedObject,
       "cap=1 src=Die t d * f=43\ncap=1 src=Suppe n n суп c30=1 c32=3 tc=4 f=43,43\nsrc=hat d d * vk=\" \"\n"
       "src=gekocht v v готови f=03\nsrc=meine a r мо tc=1 f=13\n"
       "cap=1 src=Mutter sem=o n n мат c30=3 c32=3 tc=1 f=13\nsrc=. !! !! .\n"},
      {"a masculine object after the verb (den Polizisten) is no subject",
       "cap=1 src=Die t d * f=13\ncap=1 src=Kugel n n пул c30=3 c32=3 f=13\nsrc=traf v v попала f=03\n"
       "src=den t d *\ncap=1 src=Polizisten sem=o n n полицейск c30=1 c32=1 f=41\nsrc=. !! !! .\n",
       FrontedObject,
       "cap=1 src=Die t d * f=13\ncap=1 src=Kugel n n пул c30=3 c32=3 f=13\nsrc=traf v v попала f=03\n"
       "src=den t d *\ncap=1 src=Polizisten sem=o n n полицейск c30=1 c32=1 f=41\nsrc=. !! !! .\n"},
      {"a person after a preposition keeps the preposition's case: hat für meine Mutter gekocht",
       "cap=1 src=Die t d * f=13\ncap=1 src=Suppe n n суп c30=1 c32=3 f=13,43\nsrc=hat d d * vk=\" \"\n"
       "src=gekocht v v готови f=03\nsrc=für p p для c30=2 c32=4\nsrc=meine a r мо f=43\n"
       "cap=1 src=Mutter sem=o n n мат c30=3 c32=3 f=43\nsrc=. !! !! .\n",
       FrontedObject,
       "cap=1 src=Die t d * f=13\ncap=1 src=Suppe n n суп c30=1 c32=3 f=13,43\nsrc=hat d d * vk=\" \"\n"
       "src=gekocht v v готови f=03\nsrc=für p p для c30=2 c32=4\nsrc=meine a r мо f=43\n"
       "cap=1 src=Mutter sem=o n n мат c30=3 c32=3 f=43\nsrc=. !! !! .\n"},
      {"sein takes no object: Die Katze ist mein Freund",
       "cap=1 src=Die t d * f=13\ncap=1 src=Katze n n кошк c30=3 c32=3 f=13,43\nsrc=ist base=sei v v * f=31\n"
       "src=mein a r мо f=11\ncap=1 src=Freund sem=o n n друг c30=1 c32=1 f=11\nsrc=. !! !! .\n",
       FrontedObject,
       "cap=1 src=Die t d * f=13\ncap=1 src=Katze n n кошк c30=3 c32=3 f=13,43\nsrc=ist base=sei v v * f=31\n"
       "src=mein a r мо f=11\ncap=1 src=Freund sem=o n n друг c30=1 c32=1 f=11\nsrc=. !! !! .\n"},
      {"werden with an infinitive is no copula: Das Buch wird mein Bruder lesen",
       "cap=1 src=Das t d * f=44\ncap=1 src=Buch n n книг c30=3 c32=4 f=14,44\nsrc=wird base=werd v v * f=31\n"
       "src=mein a r мо f=11\ncap=1 src=Bruder sem=o n n брат c30=1 c32=1 f=11\nsrc=lesen v v чита f=00\n"
       "src=. !! !! .\n",
       FrontedObject,
       "cap=1 src=Das t d * f=44\ncap=1 src=Buch n n книг c30=3 c32=4 tc=4 f=44,44\nsrc=wird base=werd v v * f=31\n"
       "src=mein a r мо tc=1 f=11\ncap=1 src=Bruder sem=o n n брат c30=1 c32=1 tc=1 f=11\nsrc=lesen v v чита f=00\n"
       "src=. !! !! .\n"},
      {"a noun of time says when: Nächste Woche habe ich Urlaub",
       "cap=1 src=Nächste a a следующ f=13\ncap=1 src=Woche base=Woche n n недел c30=3 c32=3 f=13\n"
       "src=habe v v име f=11\nsrc=ich n n я f=11\nsrc=. !! !! .\n",
       FrontedObject,
       "cap=1 src=Nächste a a следующ f=13\ncap=1 src=Woche base=Woche n n недел c30=3 c32=3 f=13\n"
       "src=habe v v име f=11\nsrc=ich n n я f=11\nsrc=. !! !! .\n"},
      {"a plural person after a verb of the singular is its object: Die Polizei bittet Zeugen",
       "cap=1 src=Die t d * f=13\ncap=1 src=Polizei n n полици c30=3 c32=3 f=13,43\n"
       "src=bittet base=bitt v v прос fc=38 f=31\ncap=1 src=Zeugen base=Zeuge sem=o n n свидетел c30=1 c32=1 f=12,42\n"
       "src=. !! !! .\n",
       FrontedObject,
       "cap=1 src=Die t d * f=13\ncap=1 src=Polizei n n полици c30=3 c32=3 f=13,43\n"
       "src=bittet base=bitt v v прос fc=38 f=31\ncap=1 src=Zeugen base=Zeuge sem=o n n свидетел c30=1 c32=1 f=12,42\n"
       "src=. !! !! .\n"},
      {"a person with no article is a plural, no subject of a verb of the singular: Die Firma sucht neue Mitarbeiter",
       "cap=1 src=Die t d * f=13\ncap=1 src=Firma n n фирм c30=3 c32=3 f=13,43\n"
       "src=sucht base=such v v ищ fc=38 f=31\nsrc=neue a a нов f=13,43,12,42\n"
       "cap=1 src=Mitarbeiter sem=o n n сотрудник c30=1 c32=1 f=11,12,42\nsrc=. !! !! .\n",
       FrontedObject,
       "cap=1 src=Die t d * f=13\ncap=1 src=Firma n n фирм c30=3 c32=3 f=13,43\n"
       "src=sucht base=such v v ищ fc=38 f=31\nsrc=neue a a нов f=13,43,12,42\n"
       "cap=1 src=Mitarbeiter sem=o n n сотрудник c30=1 c32=1 f=11,12,42\nsrc=. !! !! .\n"},
      {"a person with no article and a verb of the plural: the subject (Die Briefe schreiben Kinder)",
       "cap=1 src=Die t d *\ncap=1 src=Briefe base=Brief n n пис c30=4 c32=2 f=12,42\n"
       "src=schreiben base=schreib v v пи fc=43 f=32\ncap=1 src=Kinder base=Kind sem=o n n дет c30=2 c32=2 f=12,42\n"
       "src=. !! !! .\n",
       FrontedObject,
       "cap=1 src=Die t d *\ncap=1 src=Briefe base=Brief n n пис c30=4 c32=2 tc=4 f=42,42\n"
       "src=schreiben base=schreib v v пи fc=43 f=32\ncap=1 src=Kinder base=Kind sem=o n n дет c30=2 c32=2 tc=1 f=12,12\n"
       "src=. !! !! .\n"},
      {"a name needs no article: Das Buch liest Anna",
       "cap=1 src=Das t d * f=44\ncap=1 src=Buch n n книг c30=3 c32=4 f=14,44\n"
       "src=liest base=les v v чита fc=38 f=31\ncap=1 src=Anna sem=o name=1 n n Анн c30=3 c32=3 f=13,33,43\n"
       "src=. !! !! .\n",
       FrontedObject,
       "cap=1 src=Das t d * f=44\ncap=1 src=Buch n n книг c30=3 c32=4 tc=4 f=44,44\n"
       "src=liest base=les v v чита fc=38 f=31\ncap=1 src=Anna sem=o name=1 n n Анн c30=3 c32=3 tc=1 f=13,13,13\n"
       "src=. !! !! .\n"},
      {"a pronoun first is left alone: Das weiß ich",
       "cap=1 src=Das n n эт c30=4 c32=4 f=14\nsrc=weiß v v зна f=11\nsrc=ich n n я f=11\nsrc=. !! !! .\n",
       FrontedObject,
       "cap=1 src=Das n n эт c30=4 c32=4 f=14\nsrc=weiß v v зна f=11\nsrc=ich n n я f=11\nsrc=. !! !! .\n"},
  });
}

// The verbs here carry fc= codes. FiniteVerbNumber counts 38 as singular and 43 as plural. The las
// case has no ending, and its label says it reads as singular. Beside the cases that rewrite,
// three stop early. In Die Frau sieht, the first group's number already matches the verb. In Die
// Lehrer, the noun is the same in both numbers, as its label says. In Kinder ist, the verb's base
// is sei, so FiniteVerbNumber gives no number. Er after las is a subject pronoun, so only the
// opening group is narrowed and er keeps its pair.
TEST_F(FrontedObjectsTest, ObjectFirstByNumber) {
  // Unlike FrontedObject, this pass narrows the existing f= lists through KeepCase and adds no tc=
  // field. A word keeps only the pairs of the case it is given, so Briefe drops to one pair and
  // Schwester to one. The verb and any adverb passed over, such as heute, stay as they are. The
  // articles Die, Das and die carry no pairs and are left unchanged, though the group ranges
  // KeepCase walks include them. Agreement of the verb is not done here, because this pass runs
  // before the agreement pass.
  RunEdits({
      {"a plural first and a verb in -t: the singular group after the verb is the subject",
       "cap=1 src=Die t d *\ncap=1 src=Briefe base=Brief n n пис c30=4 c32=2 f=12,42\n"
       "src=schreibt base=schreib v v пи fc=38\nsrc=meine a r мо f=13,43\n"
       "cap=1 src=Schwester sem=o n n сестр c30=3 c32=3 f=13,43\nsrc=. !! !! .\n",
       ObjectFirstByNumber,
       "cap=1 src=Die t d *\ncap=1 src=Briefe base=Brief n n пис c30=4 c32=2 f=42\n"
       "src=schreibt base=schreib v v пи fc=38\nsrc=meine a r мо f=13\n"
       "cap=1 src=Schwester sem=o n n сестр c30=3 c32=3 f=13\nsrc=. !! !! .\n"},
      {"a singular first and a verb in -en: the plural after the verb is the subject, past an adverb",
       "cap=1 src=Das t d *\ncap=1 src=Kind sem=o n n ребен c30=1 c32=4 f=14,44\n"
       "src=sehen base=seh v v ви fc=43\nsrc=heute d d сегодня\nsrc=die t d *\n"
       "cap=1 src=Eltern sem=o n n родител c30=2 c32=2 f=12,42\nsrc=. !! !! .\n",
       ObjectFirstByNumber,
       "cap=1 src=Das t d *\ncap=1 src=Kind sem=o n n ребен c30=1 c32=4 f=44\n"
       "src=sehen base=seh v v ви fc=43\nsrc=heute d d сегодня\nsrc=die t d *\n"
       "cap=1 src=Eltern sem=o n n родител c30=2 c32=2 f=12\nsrc=. !! !! .\n"},
      {"a past without an ending is singular; a subject pronoun after it keeps its form",
       "cap=1 src=Die t d *\ncap=1 src=Bücher base=Buch n n книг c30=3 c32=2 f=12,42\n"
       "src=las base=les v v чита\nsrc=er n n он f=11\nsrc=. !! !! .\n",
       ObjectFirstByNumber,
       "cap=1 src=Die t d *\ncap=1 src=Bücher base=Buch n n книг c30=3 c32=2 f=42\n"
       "src=las base=les v v чита\nsrc=er n n он f=11\nsrc=. !! !! .\n"},
      {"the verb agrees with the first group: it stays the subject",
       "cap=1 src=Die t d *\ncap=1 src=Frau sem=o n n женщин c30=3 c32=3 f=13,43\n"
       "src=sieht base=seh v v ви fc=38\nsrc=die t d *\n"
       "cap=1 src=Kinder base=Kind sem=o n n дет c30=2 c32=2 f=12,42\nsrc=. !! !! .\n",
       ObjectFirstByNumber,
       "cap=1 src=Die t d *\ncap=1 src=Frau sem=o n n женщин c30=3 c32=3 f=13,43\n"
       "src=sieht base=seh v v ви fc=38\nsrc=die t d *\n"
       "cap=1 src=Kinder base=Kind sem=o n n дет c30=2 c32=2 f=12,42\nsrc=. !! !! .\n"},
      {"a noun the same in both numbers says nothing: die Lehrer",
       "cap=1 src=Die t d *\ncap=1 src=Lehrer sem=o n n учител c30=1 c32=1 f=11,12,42\n"
       "src=kennt base=kenn v v зна fc=38\nsrc=meine a r мо f=13,43\n"
       "cap=1 src=Schwester sem=o n n сестр c30=3 c32=3 f=13,43\nsrc=. !! !! .\n",
       ObjectFirstByNumber,
       "cap=1 src=Die t d *\ncap=1 src=Lehrer sem=o n n учител c30=1 c32=1 f=11,12,42\n"
       "src=kennt base=kenn v v зна fc=38\nsrc=meine a r мо f=13,43\n"
       "cap=1 src=Schwester sem=o n n сестр c30=3 c32=3 f=13,43\nsrc=. !! !! .\n"},
      {"sein's ist and sind share their form's code: no number from it",
       "cap=1 src=Die t d *\ncap=1 src=Kinder base=Kind sem=o n n дет c30=2 c32=2 f=12,42\n"
       "src=ist base=sei v v *\nsrc=meine a r мо f=13,43\n"
       "cap=1 src=Freude n n радост c30=3 c32=3 f=13,43\nsrc=. !! !! .\n",
       ObjectFirstByNumber,
       "cap=1 src=Die t d *\ncap=1 src=Kinder base=Kind sem=o n n дет c30=2 c32=2 f=12,42\n"
       "src=ist base=sei v v *\nsrc=meine a r мо f=13,43\n"
       "cap=1 src=Freude n n радост c30=3 c32=3 f=13,43\nsrc=. !! !! .\n"},
  });
}

}  // namespace
}  // namespace mireld
