/*
 * Checks each article step declared in german_articles.h on its own. Each step runs over a
 * hand-built sentence, and the test compares the German text that results. Each case gives its
 * sentence as fixture text that already carries the German forms synthesis would write, mostly
 * with the definite article. The step then rewrites articles and adjective endings and drops
 * nicht. Every expected line keeps the fixture's word order, which is why outputs such as "nicht
 * las das Buch" appear. Cases where nothing should change sit beside those that should, so the
 * limits of each rule are pinned.
 */
#include "module/rules_ru_de/german_articles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module/model/word_table.h"
#include "testkit/context_fixture.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using testkit::Direction;

// The sentence's German as one string, from testkit::WrittenForms. Run compares it with the case's
// expected line after testkit::German, so both sides of EXPECT_EQ come from the testkit.
std::string GermanWords(Sentence& sn) { return testkit::WrittenForms(sn); }

// One check. name labels a failure through SCOPED_TRACE, sentence is the fixture text, and
// expected is the German line. In the fixture text each line is one word: src= gives the Russian
// word, then two class letters, then the German form (quoted when it is several words), then keys
// such as f=, tc=, c30=, base=, sem= or cap=. A line without src= is a German word with no Russian
// source, such as a supplied ist.
struct Case {
  const char* name;
  const char* sentence;
  const char* expected;
};

class GermanArticlesTest : public testkit::ContextTest {
 protected:
  // Runs one step alone over every case, so an expected line shows that step's effect only, with
  // no other article rule applied after it. EXPECT_EQ lets the loop go on past a failing case, and
  // SCOPED_TRACE names that case in the report.
  void Run(void (*step)(Sentence&), const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      // The rules under test serve the Russian-to-German direction; the step then receives the
      // fixture's sn exactly as Build left it.
      Build(c.sentence, Direction::RussianToGerman);
      step(sn);
      EXPECT_EQ(GermanWords(sn), testkit::German(c.expected));
    }
  }
};

// The genitive object of a negated verb, said in the accusative: kein.
TEST_F(GermanArticlesTest, KeinForGenitiveOfNegation) {
  // Kein takes the gender and case of the article it replaces (den Sinn → keinen Sinn) or, with no
  // article written, the noun's (Geld → kein Geld), and nicht is dropped in both. An adjective
  // after it goes from den guten to guten. A genitive following a measure noun, a verb with no не
  // before it, and a personal pronoun as object leave every word as it was, nicht included.
  Run(&KeinForGenitiveOfNegation,
      {
          {"masculine: keinen, and nicht goes",
           "src=я n n ich\nsrc=не d d nicht\nsrc=вижу v v sehe f=11\nsrc=смысла n n \"den Sinn\" tc=4 f=21\nsrc=. . . .\n",
           "ich sehe keinen Sinn ."},
          {"an adjective takes the ending after kein",
           "src=не d d nicht\nsrc=получил v v erhielt f=01\nsrc=хорошего a a \"den guten\" tc=4 f=21\n"
           "src=ответа n n Rat tc=4 f=21\nsrc=. . . .\n",
           "erhielt keinen guten Rat ."},
          {"a noun written without article after a dative pronoun: kein by its gender",
           "src=не d d nicht\nsrc=дал v v gab f=01\nsrc=мне n n mir f=31\nsrc=денег n n Geld c30=4 tc=4 f=22\nsrc=. . . .\n",
           "gab mir kein Geld ."},
          {"a measured group after its noun is no object",
           "src=не d d nicht\nsrc=пью v v trinke f=11\nsrc=стакан n n \"das Glas\" f=41\nsrc=воды n n Wasser tc=4 f=23\n"
           "src=. . . .\n",
           "nicht trinke das Glas Wasser ."},
          {"no не before the verb: nothing changes",
           "src=вижу v v sehe f=11\nsrc=смысла n n \"den Sinn\" tc=4 f=21\nsrc=. . . .\n", "sehe den Sinn ."},
          {"a personal pronoun keeps nicht",
           "src=не d d nicht\nsrc=хотелось v v wollte f=01\nsrc=его n n ihn tc=4 f=21\nsrc=обижать v v beleidigen f=00\n"
           "src=. . . .\n",
           "nicht wollte ihn beleidigen ."},
      });
}

// The cases draw the line between a kind and a thing at hand. A plural with an adjective or a mass
// noun of the lexicon takes keine or keinen, even with a prepositional phrase between verb and
// object. A plural alone, a group followed by a relative clause, and a не in an earlier clause
// across a comma change nothing. A plural read as nominative counts as the object only after an
// imperative; after another verb it stays the subject.
TEST_F(GermanArticlesTest, KeinForNegatedKind) {
  Run(&KeinForNegatedKind,
      {
          {"a plural with an adjective after a negated imperative, a phrase between: keine, nicht goes",
           "cap=1 src=Не d d nicht\nsrc=ставьте v v stellen f=42\nsrc=на p p auf\nsrc=стол n n \"den Tisch\" f=41\n"
           "src=тяжёлые a a \"die schweren\" f=42\nsrc=предметы n n Gegenstände f=42\nsrc=. . . .\n",
           "stellen auf den Tisch keine schweren Gegenstände ."},
          {"after an imperative, a plural the analysis read as nominative is the object too",
           "cap=1 src=Не d d nicht\nsrc=используйте v v verwenden f=42\nsrc=острые a a \"die scharfen\" f=12\n"
           "src=ножи n n Messer f=12\nsrc=. . . .\n",
           "verwenden keine scharfen Messer ."},
          {"a nominative without an imperative is the subject: nothing changes",
           "cap=1 src=Не d d nicht\nsrc=работают v v arbeiten f=32\nsrc=старые a a \"die alten\" f=12\n"
           "src=машины n n Maschinen f=12\nsrc=. . . .\n",
           "nicht arbeiten die alten Maschinen ."},
          {"a mass noun of the lexicon: kein by its gender",
           "src=я n n ich\nsrc=не d d nicht\nsrc=пью v v trinke f=11\nsrc=кофе n n \"den Kaffee\" f=41\nsrc=. . . .\n",
           "ich trinke keinen Kaffee ."},
          {"a mass noun with an adjective takes the strong ending",
           "cap=1 src=Не d d nicht\nsrc=пейте v v trinken f=42\nsrc=холодную a a \"das kalte\" f=43\n"
           "src=воду n n Wasser f=43\nsrc=. . . .\n",
           "trinken kein kaltes Wasser ."},
          {"a plural alone is a thing at hand: nothing changes",
           "cap=1 src=Не d d nicht\nsrc=открывайте v v öffnen f=42\nsrc=окна n n \"die Fenster\" f=42\nsrc=. . . .\n",
           "nicht öffnen die Fenster ."},
          {"a relative clause says which ones: nothing changes",
           "src=не d d nicht\nsrc=бери v v nimm f=41\nsrc=старые a a \"die alten\" f=42\nsrc=книги n n Bücher f=42\n"
           "src=, , , ,\nsrc=которые 4 4 die f=12\nsrc=. . . .\n",
           "nicht nimm die alten Bücher , die ."},
          {"не in another clause: nothing changes",
           "src=не d d nicht\nsrc=знаю v v weiß f=11\nsrc=, , , ,\nsrc=купил v v kaufte f=01\n"
           "src=новые a a \"die neuen\" f=42\nsrc=книги n n Bücher f=42\nsrc=. . . .\n",
           "nicht weiß , kaufte die neuen Bücher ."},
      });
}

// Besides the ein, eine and einen forms and the bare plural and mass noun, the cases pin the ways
// the article survives. These are a noun naming the one thing (Wahrheit), a genitive attribute, a
// definite adjective, a preposition before the group, не before the verb, an earlier word with the
// same base= in the sentence, an imperative verb, and a subject. A measure stays a first mention
// itself: die Flasche becomes eine Flasche while Wein stays bare.
TEST_F(GermanArticlesTest, FirstMentionOfObject) {
  Run(&FirstMentionOfObject,
      {
          {"masculine object: einen", "src=я n n ich\nsrc=жду v v erwarte f=11\nsrc=автобус n n \"den Bus\" f=41\nsrc=. . . .\n",
           "ich erwarte einen Bus ."},
          {"neuter with an adjective: ein and the strong ending",
           "src=купил v v kaufte f=01\nsrc=новую a a \"das neue\" f=43\nsrc=машину n n Auto f=43\nsrc=. . . .\n",
           "kaufte ein neues Auto ."},
          {"feminine: eine", "src=открыла v v öffnete f=03\nsrc=книгу n n \"die Tür\" f=43\nsrc=. . . .\n",
           "öffnete eine Tür ."},
          {"plural: no article, strong ending",
           "src=купил v v kaufte f=01\nsrc=новые a a \"die neuen\" f=42\nsrc=книги n n Bücher f=42\nsrc=. . . .\n",
           "kaufte neue Bücher ."},
          {"mass noun: no article", "src=пью v v trinke f=11\nsrc=воду n n \"das Wasser\" f=43\nsrc=. . . .\n",
           "trinke Wasser ."},
          {"mass noun with an adjective", "src=пью v v trinke f=11\nsrc=холодную a a \"das kalte\" f=43\n"
           "src=воду n n Wasser f=43\nsrc=. . . .\n",
           "trinke kaltes Wasser ."},
          {"mass noun with an umlaut: no article", "src=ем v v esse f=11\nsrc=сыр n n \"den Käse\" f=41\nsrc=. . . .\n",
           "esse Käse ."},
          {"a noun that names the one thing: the article stays",
           "src=узнаем v v erfahren f=12\nsrc=правду n n \"die Wahrheit\" f=43\nsrc=. . . .\n",
           "erfahren die Wahrheit ."},
          {"a genitive attribute says which one",
           "src=видел v v sah f=01\nsrc=дом n n \"das Haus\" f=41\nsrc=отца n n \"des Vaters\" f=21\nsrc=. . . .\n",
           "sah das Haus des Vaters ."},
          {"what a measure holds says not which one",
           "src=выпил v v trank f=01\nsrc=бутылку n n \"die Flasche\" f=43\nsrc=вина n n Wein f=24 tc=4\nsrc=. . . .\n",
           "trank eine Flasche Wein ."},
          {"a definite adjective says which one",
           "src=бежал v v lief f=01\nsrc=весь a a \"den ganzen\" f=41\nsrc=путь n n Weg f=41\nsrc=. . . .\n",
           "lief den ganzen Weg ."},
          {"a definite adjective with an umlaut",
           "src=жду v v erwarte f=11\nsrc=следующий a a \"den nächsten\" f=41\nsrc=автобус n n Bus f=41\nsrc=. . . .\n",
           "erwarte den nächsten Bus ."},
          // A definite adjective is matched whole: erst does not make
          // erstaunlich one, nor best bestimmt.
          {"an adjective that only begins like one: a first mention",
           "src=видел v v sah f=01\nsrc=удивительный a a \"den erstaunlichen\" f=41\nsrc=сон n n Traum f=41\n"
           "src=. . . .\n",
           "sah einen erstaunlichen Traum ."},
          {"after a preposition: nothing changes",
           "src=иду v v gehe f=11\nsrc=в p p in\nsrc=школу n n \"die Schule\" f=43\nsrc=. . . .\n",
           "gehe in die Schule ."},
          {"after a negated verb: a known thing",
           "src=не d d nicht\nsrc=читал v v las f=01\nsrc=книгу n n \"das Buch\" f=43\nsrc=. . . .\n",
           "nicht las das Buch ."},
          {"mentioned before in the sentence",
           "src=книга base=книг n n \"das Buch\" f=13\nsrc=и c c und\nsrc=читаю v v lese f=11\n"
           "src=книгу base=книг n n \"das Buch\" f=43\nsrc=. . . .\n",
           "das Buch und lese das Buch ."},
          {"an imperative: the thing at hand",
           "src=прочитай v v lies f=41\nsrc=книгу n n \"das Buch\" f=43\nsrc=! ! ! !\n", "lies das Buch !"},
          {"a subject keeps its article", "src=мальчик n n \"der Junge\" f=11\nsrc=спит v v schläft f=13\nsrc=. . . .\n",
           "der Junge schläft ."},
      });
}

// есть gives ein and нет gives kein, and a masculine adjective gains -er after ein (der große →
// ein großer). A plural loses its article after есть but takes keine after a не read as нет, and
// in the не было case the nicht goes too. A verb other than есть or нет keeps the subject's
// article, and so does a plain не before был.
TEST_F(GermanArticlesTest, FirstMentionOfWhatIs) {
  Run(&FirstMentionOfWhatIs,
      {
          {"есть: ein", "src=в p p in\nsrc=доме n n \"dem Haus\" f=61\nsrc=есть v v ist f=31\nsrc=сад n n \"der Garten\" f=11\n"
           "src=. . . .\n",
           "in dem Haus ist ein Garten ."},
          {"masculine adjective after ein: the strong ending",
           "src=есть v v ist f=31\nsrc=большой a a \"der große\" f=11\nsrc=сад n n Garten f=11\nsrc=. . . .\n",
           "ist ein großer Garten ."},
          {"нет: kein", "src=здесь d d hier\nsrc=нет v v ist f=31\nsrc=магазина n n \"das Geschäft\" f=14\nsrc=. . . .\n",
           "hier ist kein Geschäft ."},
          {"a plural: no article",
           "src=есть v v sind f=32\nsrc=книги n n \"die Bücher\" f=12\nsrc=. . . .\n", "sind Bücher ."},
          {"another verb: the subject keeps its article",
           "src=спит v v schläft f=31\nsrc=кот n n \"der Kater\" f=11\nsrc=. . . .\n", "schläft der Kater ."},
          {"не было of absence (its не read as нет): kein, and the nicht goes",
           "src=там d d dort\nsrc=нет d d nicht\nsrc=было v v war f=04\nsrc=хлеба n n \"das Brot\" f=14\nsrc=. . . .\n",
           "dort war kein Brot ."},
          {"a plural after не будет: keine",
           "src=нет d d nicht\nsrc=будет v v werden f=32\nsrc=машин n n \"die Autos\" f=12\nsrc=. . . .\n",
           "werden keine Autos ."},
          {"a plain не before был: the subject keeps its article",
           "src=брат n n \"der Bruder\" f=11\nsrc=не d d nicht\nsrc=был v v war f=01\nsrc=дома d d zuhause\nsrc=. . . .\n",
           "der Bruder nicht war zuhause ."},
      });
}

// Lines without src= stand for the ist or sind that Russian leaves out, so the copula is known by
// its German form; werde werden counts too, and er without f= still gives ein Arzt. Kein after не
// replaces the article whether the не stands before war or after a supplied ist, and the nicht
// goes. A plural or mass noun loses its article, and a prepositional phrase between copula and
// noun is passed over. A genitive attribute, or a verb that is no copula, keeps der.
TEST_F(GermanArticlesTest, FirstMentionOfPredicate) {
  Run(&FirstMentionOfPredicate,
      {
          {"after ist: ein and the strong ending",
           "src=это d d das\nv v ist f=31\nsrc=хорошая a a \"die gute\" f=13\nsrc=идея n n Idee f=13\nsrc=. . . .\n",
           "das ist eine gute Idee ."},
          {"masculine after war", "src=он n n er f=11\nsrc=был v v war f=01\nsrc=учителем n n \"der Lehrer\" f=11\nsrc=. . . .\n",
           "er war ein Lehrer ."},
          {"a subject pronoun without case pairs",
           "src=он n n er\nsrc=был v v war f=01\nsrc=врачом n n \"der Arzt\" f=11\nsrc=. . . .\n", "er war ein Arzt ."},
          {"after не: kein, and nicht goes",
           "src=он n n er f=11\nsrc=не d d nicht\nsrc=был v v war f=01\nsrc=христианином n n \"der Christ\" f=11\n"
           "src=. . . .\n",
           "er war kein Christ ."},
          {"не after a supplied copula: kein, and nicht goes",
           "src=это d d das\nv v ist f=31\nsrc=не d d nicht\nsrc=проблема n n \"das Problem\" f=14\nsrc=. . . .\n",
           "das ist kein Problem ."},
          {"the future of werden, werde too",
           "src=я n n ich f=11\nsrc=стану v v \"werde werden\" f=11\nsrc=отцом n n \"der Vater\" f=11\nsrc=. . . .\n",
           "ich werde werden ein Vater ."},
          {"plural: none", "src=слоны n n \"die Elefanten\" f=12\nv v sind f=32\nsrc=сильные a a \"die starken\" f=12\n"
           "src=животные n n Tiere f=12\nsrc=. . . .\n",
           "die Elefanten sind starke Tiere ."},
          {"mass noun: none", "src=это d d das\nv v ist f=31\nsrc=вода n n \"das Wasser\" f=13\nsrc=. . . .\n",
           "das ist Wasser ."},
          {"over a prepositional phrase", "src=ложь n n \"die Lüge\" f=13\nv v ist f=31\nsrc=для p p für\n"
           "src=него n n ihn f=41\nsrc=игра n n \"das Spiel\" f=14\nsrc=. . . .\n",
           "die Lüge ist für ihn ein Spiel ."},
          {"a genitive attribute says which one", "src=это d d das\nv v ist f=31\nsrc=собака n n \"der Hund\" f=11\n"
           "src=отца n n \"des Vaters\" f=21\nsrc=. . . .\n",
           "das ist der Hund des Vaters ."},
          {"another verb: nothing changes", "src=он n n er f=11\nsrc=видит v v sieht f=31\nsrc=дом n n \"das Haus\" f=11\n"
           "src=. . . .\n",
           "er sieht das Haus ."},
      });
}

// Strong endings by case and gender: neuter nominative -es (kaltes Wasser), masculine nominative
// -er (heißer Tee) and dative -em (rotem Wein). The feminine accusative kalte already has the
// strong ending, so only the article goes. The measure may be counted (zwei Kilogramm) or carry
// its own ein or einer, which stays. A group after a preposition (ohne das Wasser) and a plain
// genitive attribute (des Weins) are not measured groups and keep their article.
TEST_F(GermanArticlesTest, MeasuredGroupWithoutArticle) {
  Run(&MeasuredGroupWithoutArticle,
      {
          {"after a counted measure", "src=купил v v kaufte f=01\nsrc=два a a zwei c30=\\x02 f=41\n"
           "src=килограмма n n Kilogramm f=21\nsrc=сахара n n \"den Zucker\" f=21 tc=4\nsrc=. . . .\n",
           "kaufte zwei Kilogramm Zucker ."},
          {"a neuter adjective takes -es", "src=стакан n n \"ein Glas\" f=11\nsrc=холодной a a \"das kalte\" f=23 tc=1\n"
           "src=воды n n Wasser f=23 tc=1\nsrc=. . . .\n",
           "ein Glas kaltes Wasser ."},
          {"a masculine nominative -er", "src=стакан n n \"ein Glas\" f=11\nsrc=горячего a a \"der heiße\" f=21 tc=1\n"
           "src=чая n n Tee f=21 tc=1\nsrc=. . . .\n",
           "ein Glas heißer Tee ."},
          {"a dative -em", "src=с p p mit\nsrc=бутылкой n n \"einer Flasche\" f=53\n"
           "src=красного a a \"dem roten\" f=21 tc=3\nsrc=вина n n Wein f=24 tc=3\nsrc=. . . .\n",
           "mit einer Flasche rotem Wein ."},
          {"a feminine accusative keeps its ending", "src=выпил v v trank f=01\nsrc=стакан n n \"ein Glas\" f=41\n"
           "src=холодной a a \"die kalte\" f=23 tc=4\nsrc=воды n n Milch f=23 tc=4\nsrc=. . . .\n",
           "trank ein Glas kalte Milch ."},
          {"after a preposition the article stays", "src=без p p ohne\nsrc=воды n n \"das Wasser\" f=23 tc=4\nsrc=. . . .\n",
           "ohne das Wasser ."},
          {"a genitive attribute keeps its article", "src=цена n n \"der Preis\" f=11\n"
           "src=вина n n \"des Weins\" f=24 tc=2\nsrc=. . . .\n",
           "der Preis des Weins ."},
      });
}

// Only ohne drops the article; aus dem Haus keeps it. When the article goes, the adjective's weak
// ending becomes strong (das heiße → heißes), and a plural simply loses die. Die Hilfe keeps its
// article because der Freunde follows as a genitive attribute. With the possessive seine there is
// no article to drop, and the words come out unchanged.
TEST_F(GermanArticlesTest, NoArticleAfterOhne) {
  Run(&NoArticleAfterOhne,
      {
          {"a noun alone", "src=пью v v trinke f=11\nsrc=кофе n n Kaffee f=41\nsrc=без p p ohne\n"
           "src=молока n n \"die Milch\" f=24 tc=4\nsrc=. . . .\n",
           "trinke Kaffee ohne Milch ."},
          {"an adjective takes the strong ending", "src=без p p ohne\nsrc=горячей a a \"das heiße\" f=23 tc=4\n"
           "src=воды n n Wasser f=23 tc=4\nsrc=. . . .\n",
           "ohne heißes Wasser ."},
          {"a plural", "src=без p p ohne\nsrc=детей n n \"die Kinder\" f=22 tc=4\nsrc=. . . .\n", "ohne Kinder ."},
          {"a genitive attribute says which one: the article stays",
           "src=без p p ohne\nsrc=помощи n n \"die Hilfe\" f=23 tc=4\nsrc=друзей n n \"der Freunde\" f=22 tc=2\n"
           "src=. . . .\n",
           "ohne die Hilfe der Freunde ."},
          {"a possessive has no article to drop", "src=без p p ohne\nsrc=своей a a seine f=23 tc=4\n"
           "src=жены n n Frau f=23 tc=4\nsrc=. . . .\n",
           "ohne seine Frau ."},
          {"another preposition keeps it", "src=из p p aus\nsrc=дома n n \"dem Haus\" f=21 tc=3\nsrc=. . . .\n",
           "aus dem Haus ."},
      });
}

// Each salutation is built as an adjective and a noun opening the sentence before a comma or
// exclamation mark, both with tc=1 and the noun with sem=о. The adjective decides: lieb drops der
// and turns liebe into lieber, or in the plural lieben into liebe. Teure keeps der teure Freund.
TEST_F(GermanArticlesTest, SalutationWithoutArticle) {
  Run(&SalutationWithoutArticle,
      {
          {"a masculine person: -er", "src=дорогой a a \"der liebe\" f=11 tc=1\nsrc=друг sem=о n n Freund f=11 tc=1\n"
           "src=, , , ,\nsrc=спасибо d d danke\nsrc=. . . .\n",
           "lieber Freund , danke ."},
          {"a plural", "src=дорогие a a \"die lieben\" f=12 tc=1\nsrc=друзья sem=о n n Freunde f=12 tc=1\nsrc=! ! ! !\n",
           "liebe Freunde !"},
          {"another adjective keeps its article",
           "src=дорогой a a \"der teure\" f=11 tc=1\nsrc=друг sem=о n n Freund f=11 tc=1\nsrc=! ! ! !\n",
           "der teure Freund !"},
      });
}

// From zwei on, an accusative or genitive plural adjective loses its weak -n (neuen → neue,
// englischen → englische), including after the noun of number tausend. A dative keeps neuen,
// because the strong dative plural also ends in -en. Ein is not a numeral from two on, so ein neue
// Haus is left exactly as written.
TEST_F(GermanArticlesTest, StrongAdjectivesAfterNumeral) {
  Run(&StrongAdjectivesAfterNumeral,
      {
          {"accusative after drei: the strong ending",
           "src=купил v v kaufte f=01\nsrc=три a a drei c30=\\x02 f=42\nsrc=новые a a neuen f=42\n"
           "src=книги n n Bücher f=42 tc=4\nsrc=. . . .\n",
           "kaufte drei neue Bücher ."},
          {"after a noun of number, the Russian genitive",
           "src=тысячи n a tausend c30=\\x02 f=42\nsrc=английских a a englischen f=22\nsrc=слов n n Wörter f=22 tc=2\n"
           "src=. . . .\n",
           "tausend englische Wörter ."},
          {"dative: the ending stays", "src=с p p mit\nsrc=двумя a a zwei c30=\\x02 f=52\nsrc=новыми a a neuen f=52\n"
           "src=друзьями n n Freunden f=52 tc=3\nsrc=. . . .\n",
           "mit zwei neuen Freunden ."},
          {"after ein: nothing changes", "src=один a a ein c30=\\x02 f=11\nsrc=новый a a neue f=11\n"
           "src=дом n n Haus f=11 tc=1\nsrc=. . . .\n",
           "ein neue Haus ."},
      });
}

// Only a determiner with no ending of its own triggers the change. After mein, sein and the polite
// Ihr, alte becomes alter before a masculine nominative, and große neue becomes großes neues
// before a neuter accusative, both adjectives changing. Meinen already shows the case, so alten
// stays. With no noun after the adjective, the words are left as written.
TEST_F(GermanArticlesTest, StrongEndingAfterEinWord) {
  Run(&StrongEndingAfterEinWord,
      {
          {"masculine nominative: -er", "src=мой a a mein f=11\nsrc=старый a a alte f=11\n"
           "src=друг n n Freund c30=1 f=11\nsrc=. . . .\n",
           "mein alter Freund ."},
          {"neuter accusative: -es, over two adjectives", "src=продал v v verkaufte f=01\nsrc=свой a a sein f=41\n"
           "src=большой a a große f=41\nsrc=новый a a neue f=41\nsrc=дом n n Haus c30=4 f=41\nsrc=. . . .\n",
           "verkaufte sein großes neues Haus ."},
          {"the polite Ihr too", "src=ваш a a Ihr f=11\nsrc=новый a a neue f=11\n"
           "src=адрес n n Wohnsitz c30=1 f=11\nsrc=. . . .\n",
           "Ihr neuer Wohnsitz ."},
          {"a determiner with an ending: nothing changes", "src=вижу v v sehe f=01\nsrc=моего a a meinen f=41\n"
           "src=старого a a alten f=41\nsrc=друга n n Freund c30=1 f=41\nsrc=. . . .\n",
           "sehe meinen alten Freund ."},
          {"no noun after the adjective: nothing changes", "src=мой a a mein f=11\nsrc=старый a a alte f=11\n"
           "src=. . . .\n",
           "mein alte ."},
      });
}

}  // namespace
}  // namespace mireld
