/*
 * Table-driven cases for the preparatory passes. Each case names a sentence, gives it as one line
 * per word with a word's readings joined by " || ", names the pass to run, and gives either the
 * text expected after it or, for OpensWithImperative, the expected boolean. Most rules are paired
 * with near misses whose expected text is the input unchanged: a question mark, a strong verb's
 * past stem, a subject pronoun after the verb, a modal verb, a verb inside a clause. A pass that
 * starts firing too widely then shows up as an edited sentence.
 */
#include "module/rules_de_ru/preparatory_passes.h"

#include <gtest/gtest.h>

#include "testkit/context_fixture.h"
#include "testkit/sentence_cases.h"

namespace mireld {
namespace {

// The class adds nothing of its own. Every case runs through the RunEdits or RunQueries of
// testkit::ContextCaseTest.
class PreparatoryPassesTest : public testkit::ContextCaseTest {};

// GermanSieRules reads only the verb form right before Sie and the sentence's closing mark.
TEST_F(PreparatoryPassesTest, SieAfterVerbForm) {
  // Only a form with fc=43 before Sie is changed. The modal (vk=m), the past stem (abl=) and the
  // sentence ending in "?" leave it as it was. When the form is changed, each verb reading gains
  // wc=i, and Sie, whichever of its two readings came first, is left as one reading "d d" with an
  // empty form. The fc=38 form stays.
  RunEdits({
      {"infinitive form before Sie", "v v come fc=43 || v v arrive fc=43\nsrc=Sie n n вы || src=Sie n n они\nsrc=. d d .\n",
       GermanSieRules, "wc=i v v come fc=43 || wc=i v v arrive fc=43\nsrc=Sie d d \"\"\nsrc=. d d .\n"},
      {"modal verb before Sie", "v v can fc=43 vk=m\nsrc=Sie n n вы\nsrc=. d d .\n", GermanSieRules,
       "v v can vk=m fc=43\nsrc=Sie n n вы\nsrc=. d d .\n"},
      {"other ending before Sie", "v v comes fc=38\nsrc=Sie n n вы\nsrc=. d d .\n", GermanSieRules,
       "v v comes fc=38\nsrc=Sie n n вы\nsrc=. d d .\n"},
      {"a strong verb's past stem before Sie is no imperative: Gestern schliefen Sie lange",
       "src=schliefen abl=2,4 v v сп fc=43\nsrc=Sie n n вы || src=Sie n n они\nsrc=lange d d долго\nsrc=. d d .\n",
       GermanSieRules,
       "src=schliefen abl=2,4 v v сп fc=43\nsrc=Sie n n вы || src=Sie n n они\nsrc=lange d d долго\nsrc=. d d .\n"},
      {"nor in a question: Kamen Sie gestern?", "src=Kamen abl=2 v v приш fc=43\nsrc=Sie n n вы\nsrc=? d d ?\n",
       GermanSieRules, "src=Kamen abl=2 v v приш fc=43\nsrc=Sie n n вы\nsrc=? d d ?\n"},
  });
}

// GermanImperativeRules works on the word ImperativeVerbWord picks and, for es or sie, on the word
// right after it.
TEST_F(PreparatoryPassesTest, Imperative) {
  // Traced results: Lies f=01,03,04 becomes f=41; Lest f=31 becomes f=42; Lesen wc=i f=32 loses
  // wc=i and becomes f=42. In "Sag es ihm nicht." Sag goes from f=01 to f=41 and es from f=14 to
  // f=44, while Gab abl=2 and Ruft with fc=38 keep their pronoun untouched. With bitte first, the
  // second word is the one changed. Sei and Seien become adverb readings "будь" and "будьте", and
  // Seien's Sie becomes "d d *" keeping f=12. A question, a subject er and a modal leave every
  // word as given.
  RunEdits({
      {"bare stem first, sentence ends in !", "src=Lies v v чита f=01,03,04\nt d *\nn n газет f=14\nsrc=! . . !\n",
       GermanImperativeRules, "src=Lies v v чита f=41\nt d *\nn n газет f=14\nsrc=! . . !\n"},
      {"ending -t: plural", "src=Lest v v чита fc=38 f=31\nsrc=! . . !\n", GermanImperativeRules,
       "src=Lest v v чита fc=38 f=42\nsrc=! . . !\n"},
      {"polite Sie: plural, no longer the Sie form",
       "src=Lesen wc=i v v чита fc=43 f=32\nsrc=Sie d d \"\"\nsrc=! . . !\n", GermanImperativeRules,
       "src=Lesen v v чита fc=43 f=42\nsrc=Sie d d \"\"\nsrc=! . . !\n"},
      {"a subject after the verb", "src=Kommt v v прихо fc=38 f=31\nsrc=er n n он f=11\nsrc=! . . !\n",
       GermanImperativeRules, "src=Kommt v v прихо fc=38 f=31\nsrc=er n n он f=11\nsrc=! . . !\n"},
      {"es after the bare stem is its object: Sag es ihm nicht",
       "src=Sag v v скаж f=01\nsrc=es n n оно f=14\nsrc=ihm n n ему\nsrc=nicht d d не\nsrc=. . . .\n",
       GermanImperativeRules,
       "src=Sag v v скаж f=41\nsrc=es n n оно f=44\nsrc=ihm n n ему\nsrc=nicht d d не\nsrc=. . . .\n"},
      {"sie likewise: Ruf sie an", "src=Ruf v v звон f=01\nsrc=sie n n она f=13\nsrc=an d d *\nsrc=. . . .\n",
       GermanImperativeRules, "src=Ruf v v звон f=41\nsrc=sie n n она f=43\nsrc=an d d *\nsrc=. . . .\n"},
      {"es after a strong verb's past stem is its subject: Gab es Brot",
       "src=Gab abl=2 v v был f=01\nsrc=es n n оно f=14\nsrc=Brot n n хлеб f=14\nsrc=. . . .\n", GermanImperativeRules,
       "src=Gab abl=2 v v был f=01\nsrc=es n n оно f=14\nsrc=Brot n n хлеб f=14\nsrc=. . . .\n"},
      {"sie after a form in -t is its subject", "src=Ruft v v звон fc=38 f=31\nsrc=sie n n она f=13\nsrc=. . . .\n",
       GermanImperativeRules, "src=Ruft v v звон fc=38 f=31\nsrc=sie n n она f=13\nsrc=. . . .\n"},
      {"a full stop ends an imperative too", "src=Lies v v чита f=01\nsrc=. . . .\n", GermanImperativeRules,
       "src=Lies v v чита f=41\nsrc=. . . .\n"},
      {"polite Sie with a full stop",
       "src=Lesen wc=i v v чита fc=43 f=32\nsrc=Sie d d \"\"\nsrc=Text n n текст f=41\nsrc=. . . .\n",
       GermanImperativeRules,
       "src=Lesen v v чита fc=43 f=42\nsrc=Sie d d \"\"\nsrc=Text n n текст f=41\nsrc=. . . .\n"},
      {"bitte before the verb",
       "src=Bitte d d пожалуйста\nsrc=nehmen wc=i v v бер fc=43 f=32\nsrc=Sie d d \"\"\nsrc=. . . .\n",
       GermanImperativeRules,
       "src=Bitte d d пожалуйста\nsrc=nehmen v v бер fc=43 f=42\nsrc=Sie d d \"\"\nsrc=. . . .\n"},
      {"sein: будь, будьте; Sie after it says nothing",
       "src=Sei v v б vk=s f=31\nsrc=ruhig a a спокойн\nsrc=! . . !\n", GermanImperativeRules,
       "src=Sei d d будь vk=s f=31\nsrc=ruhig a a спокойн\nsrc=! . . !\n"},
      {"sein with polite Sie",
       "src=Seien v v б vk=s f=32\nsrc=Sie n n Вы f=12\nsrc=vorsichtig a a осторожн\nsrc=! . . !\n",
       GermanImperativeRules,
       "src=Seien d d будьте vk=s f=32\nsrc=Sie d d * f=12\nsrc=vorsichtig a a осторожн\nsrc=! . . !\n"},
      {"a question is none", "src=Lesen wc=i v v чита fc=43 f=32\nsrc=Sie d d \"\"\nsrc=? . . ?\n",
       GermanImperativeRules, "src=Lesen wc=i v v чита fc=43 f=32\nsrc=Sie d d \"\"\nsrc=? . . ?\n"},
      {"a modal verb", "src=Kann v v мо vk=m f=31\nsrc=! . . !\n", GermanImperativeRules,
       "src=Kann v v мо vk=m f=31\nsrc=! . . !\n"},
  });
}

// RunQueries compares the pass's boolean result with the last field of each case.
TEST_F(PreparatoryPassesTest, OpensWithImperative) {
  // In the second case the verb's wc=i and the empty Sie come before diese f=23, and the sentence
  // still counts as opening with an imperative. A pronoun er after a form in -t, or a closing "?",
  // gives false.
  RunQueries({
      {"a bare stem first: Nimm das Buch", "src=Nimm v v бер\nt d *\nsrc=Buch n n книг f=14\nsrc=. . . .\n",
       OpensWithImperative, true},
      {"Sie read as the imperative's, before a determiner that could agree with the verb: Nehmen Sie diese Tablette",
       "src=Nehmen wc=i v v бер fc=43 f=32\nsrc=Sie d d \"\"\nsrc=diese r r эт f=23\nsrc=Tablette n n таблетк f=13\n"
       "src=. . . .\n",
       OpensWithImperative, true},
      {"a subject pronoun after the verb", "src=Kommt v v прихо fc=38 f=31\nsrc=er n n он f=11\nsrc=. . . .\n",
       OpensWithImperative, false},
      {"a question", "src=Nimm v v бер\nsrc=es n n оно f=14\nsrc=? . . ?\n", OpensWithImperative, false},
  });
}

// ImperativeAfterClause marks a verb only when a comma or a joining word stands right before it.
TEST_F(PreparatoryPassesTest, ImperativeAfterClause) {
  // After a comma or sondern, the verb before the empty Sie loses wc=i and its f=32 becomes f=42.
  // In the sondern case, Öffnen already carries f=42, and only wenden is edited. A form with no f=
  // gets f=41 (ruf), and one with fc=38 gets f=42 (ruft). A past f=02, a closing "?", a verb after
  // the adverb Morgen and the modal können stay as they were.
  RunEdits({
      {"after the comma that ends a clause",
       "src=Falls 2 2 если\nsrc=reagiert v v реагир f=31\nsrc=, ** ** ,\n"
       "src=starten wc=i v v перезапуст fc=43 f=32\nsrc=Sie d d \"\"\nsrc=. . . .\n",
       ImperativeAfterClause,
       "src=Falls 2 2 если\nsrc=reagiert v v реагир f=31\nsrc=, ** ** ,\n"
       "src=starten v v перезапуст fc=43 f=42\nsrc=Sie d d \"\"\nsrc=. . . .\n"},
      {"after sondern",
       "src=Öffnen v v открыва fc=43 f=42\nsrc=Sie d d \"\"\nsrc=nicht d d не\nsrc=, ** ** ,\n"
       "src=sondern c c а\nsrc=wenden wc=i v v обраща fc=43 f=32\nsrc=Sie d d \"\"\nsrc=! . . !\n",
       ImperativeAfterClause,
       "src=Öffnen v v открыва fc=43 f=42\nsrc=Sie d d \"\"\nsrc=nicht d d не\nsrc=, ** ** ,\n"
       "src=sondern c c а\nsrc=wenden v v обраща fc=43 f=42\nsrc=Sie d d \"\"\nsrc=! . . !\n"},
      {"a past after the comma is none (Als ich ankam, schliefen Sie schon)",
       "src=Als 2 2 когда\nsrc=ankam v v прибы f=01\nsrc=, ** ** ,\n"
       "src=schliefen wc=i v v спа fc=43 f=02\nsrc=Sie d d \"\"\nsrc=. . . .\n",
       ImperativeAfterClause,
       "src=Als 2 2 когда\nsrc=ankam v v прибы f=01\nsrc=, ** ** ,\n"
       "src=schliefen wc=i v v спа fc=43 f=02\nsrc=Sie d d \"\"\nsrc=. . . .\n"},
      {"a question is none",
       "src=Falls 2 2 если\nsrc=regnet v v ид f=31\nsrc=, ** ** ,\n"
       "src=bleiben wc=i v v оста fc=43 f=32\nsrc=Sie d d \"\"\nsrc=? . . ?\n",
       ImperativeAfterClause,
       "src=Falls 2 2 если\nsrc=regnet v v ид f=31\nsrc=, ** ** ,\n"
       "src=bleiben wc=i v v оста fc=43 f=32\nsrc=Sie d d \"\"\nsrc=? . . ?\n"},
      {"inside a clause, after an adverb: no imperative",
       "src=Morgen d d завтра\nsrc=kommen wc=i v v прихо fc=43 f=32\nsrc=Sie d d \"\"\nsrc=. . . .\n",
       ImperativeAfterClause,
       "src=Morgen d d завтра\nsrc=kommen wc=i v v прихо fc=43 f=32\nsrc=Sie d d \"\"\nsrc=. . . .\n"},
      {"a du-imperative marked after a subordinate clause takes the singular: Wenn du kommst, ruf mich an",
       "src=Wenn 2 2 если\nsrc=du n n ты f=11\nsrc=kommst v v прихо f=21\nsrc=, ** ** ,\n"
       "src=ruf wc=i v v звон\nsrc=mich n n я f=41\nsrc=. . . .\n",
       ImperativeAfterClause,
       "src=Wenn 2 2 если\nsrc=du n n ты f=11\nsrc=kommst v v прихо f=21\nsrc=, ** ** ,\n"
       "src=ruf v v звон f=41\nsrc=mich n n я f=41\nsrc=. . . .\n"},
      {"and the form in -t the plural: Wenn ihr kommt, ruft mich an",
       "src=Wenn 2 2 если\nsrc=ihr n n вы f=12\nsrc=kommt v v прихо fc=38 f=32\nsrc=, ** ** ,\n"
       "src=ruft wc=i v v звон fc=38\nsrc=mich n n я f=41\nsrc=. . . .\n",
       ImperativeAfterClause,
       "src=Wenn 2 2 если\nsrc=ihr n n вы f=12\nsrc=kommt v v прихо fc=38 f=32\nsrc=, ** ** ,\n"
       "src=ruft v v звон fc=38 f=42\nsrc=mich n n я f=41\nsrc=. . . .\n"},
      {"a modal after the comma",
       "src=wenn 2 2 если\nsrc=will v v хо vk=m f=31\nsrc=, ** ** ,\nsrc=können wc=i v v мо vk=m fc=43 f=32\n"
       "src=Sie d d \"\"\nsrc=. . . .\n",
       ImperativeAfterClause,
       "src=wenn 2 2 если\nsrc=will v v хо vk=m f=31\nsrc=, ** ** ,\nsrc=können wc=i v v мо vk=m fc=43 f=32\n"
       "src=Sie d d \"\"\nsrc=. . . .\n"},
  });
}

// GermanPostpositionRules also settles sein and moves es.
TEST_F(PreparatoryPassesTest, Postpositions) {
  // zufolge is moved in front of the article, adjective and noun before it, even when that group
  // opens the sentence; after a verb it stays. Of sein's two readings, the adjective reading is
  // kept before an adverb-adjective-noun run and the verb reading after a noun, in either input
  // order. es is moved in front of the modal verb it followed.
  RunEdits({
      {"zufolge goes in front of the noun group",
       "v v say\nt t the\na a new\nn n report\nsrc=zufolge p p according\nsrc=. d d .\n", GermanPostpositionRules,
       "v v say\nsrc=zufolge p p according\nt t the\na a new\nn n report\nsrc=. d d .\n"},
      {"zufolge after a group at the start", "t t the\nn n report\nsrc=zufolge p p according\nv v say\nsrc=. d d .\n",
       GermanPostpositionRules, "src=zufolge p p according\nt t the\nn n report\nv v say\nsrc=. d d .\n"},
      {"zufolge after a word that is no noun", "v v say\nsrc=zufolge p p according\nsrc=. d d .\n",
       GermanPostpositionRules, "v v say\nsrc=zufolge p p according\nsrc=. d d .\n"},
      {"sein before a noun group is the possessive",
       "src=sein v v быть || src=sein a a его\nd d very\na a new\nn n car\nsrc=. d d .\n", GermanPostpositionRules,
       "src=sein a a его\nd d very\na a new\nn n car\nsrc=. d d .\n"},
      {"sein elsewhere is the verb", "n n x\nsrc=sein a a его || src=sein v v быть\nsrc=. d d .\n",
       GermanPostpositionRules, "n n x\nsrc=sein v v быть\nsrc=. d d .\n"},
      {"es goes in front of a modal verb", "src=Jetzt d d now\nv v can vk=m\nsrc=es n n it\nv v go\nsrc=. d d .\n",
       GermanPostpositionRules, "src=Jetzt d d now\nsrc=es n n it\nv v can vk=m\nv v go\nsrc=. d d .\n"},
  });
}

// GermanDieRules picks between the article reading (t) and the relative-pronoun reading (4) and
// keeps only one.
TEST_F(PreparatoryPassesTest, DieAndArticles) {
  // The chosen reading does not depend on which reading comes first in the input. After a comma,
  // the base of the verb before it decides: sagte (base=sag) keeps the article, while kam
  // (base=komm) keeps the relative pronoun. die after a noun keeps the pronoun; after a verb or at
  // the start it keeps the article. den before a word with span=0 keeps the article.
  RunEdits({
      {"die first keeps the article", "src=die 4 4 which || src=die t t the\nn n woman\nv v came\nsrc=. d d .\n",
       GermanDieRules, "src=die t t the\nn n woman\nv v came\nsrc=. d d .\n"},
      {"die after a verb of saying and its comma is the article (Er sagte, die Brücke ...)",
       "n n he\nsrc=sagte base=sag v v said\nsrc=, ** ** ,\nsrc=die 4 4 which || src=die t t the\nn n bridge\n"
       "src=. d d .\n",
       GermanDieRules,
       "n n he\nsrc=sagte base=sag v v said\nsrc=, ** ** ,\nsrc=die t t the\nn n bridge\nsrc=. d d .\n"},
      {"after another verb's comma the relative pronoun",
       "n n he\nsrc=kam base=komm v v came\nsrc=, ** ** ,\nsrc=die 4 4 which || src=die t t the\nn n bridge\n"
       "src=. d d .\n",
       GermanDieRules,
       "n n he\nsrc=kam base=komm v v came\nsrc=, ** ** ,\nsrc=die 4 4 which\nn n bridge\nsrc=. d d .\n"},
      {"die after a noun is the relative pronoun", "n n man\nsrc=die t t the || src=die 4 4 who\nv v came\nsrc=. d d .\n",
       GermanDieRules, "n n man\nsrc=die 4 4 who\nv v came\nsrc=. d d .\n"},
      {"die after a verb is the article", "v v saw\nsrc=die t t the || src=die 4 4 who\nn n woman\nsrc=. d d .\n",
       GermanDieRules, "v v saw\nsrc=die t t the\nn n woman\nsrc=. d d .\n"},
      {"article before a joined word", "src=den 4 4 whom || src=den t t the\nspan=0 n n x\nv v y\nsrc=. d d .\n",
       GermanDieRules, "src=den t t the\nspan=0 n n x\nv v y\nsrc=. d d .\n"},
  });
}

}  // namespace
}  // namespace mireld
