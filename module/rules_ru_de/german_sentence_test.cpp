/*
 * Checks BuildGermanSentence end to end: each case describes a sentence as newline-separated input
 * lines, builds it for the Russian-to-German direction, runs the pass, and compares the written
 * German words with an expected string. The fixture's Build sets up what BuildGermanSentence then
 * rewrites in place, and GermanWords reads the result through testkit::WrittenForms. Most tests
 * feed a table of named cases through Run. Tests whose inputs embed separable-prefix indices build
 * std::string inputs and repeat Run's three steps inline. The tests are grouped by what the pass
 * decides: inserted subject pronouns and es, the copula, separable prefixes, verb position in
 * main, subordinate, relative and infinitive clauses, and articles after quantities and in clauses
 * of having.
 */
#include "module/rules_ru_de/german_sentence.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dictfile/resource_tables.h"
#include "module/model/word_table.h"
#include "module/rules_ru_de/german_target_clause.h"
#include "testkit/context_fixture.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using testkit::Direction;

// The German words as the output would write them: the forms of the first
// readings' members, without the members that yield no word.
std::string GermanWords(Sentence& sn) { return testkit::WrittenForms(sn); }

// One row of a case table; all three fields are raw C strings, so a row can only hold literals,
// not strings assembled at run time.
struct Case {
  // Label handed to SCOPED_TRACE, so a failing expectation names its row.
  const char* name;
  // Input for Build: one line per table entry, handed over unchanged.
  const char* sentence;
  // Plain German text; it goes through testkit::German before the comparison rather than being
  // compared as a raw literal.
  const char* expected;
};

// Adds Run to testkit::ContextTest, whose Build and Dump the tests call. Every check either goes
// through Run or repeats its Build, BuildGermanSentence and compare steps inline.
class GermanSentenceTest : public testkit::ContextTest {
 protected:
  // Runs each case in order on the one fixture. EXPECT_EQ, not ASSERT_EQ, lets a failing row
  // report and the loop go on, so a single run shows every failing row of a table rather than only
  // the first.
  void Run(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      // The trace stays active for the rest of the loop body. A failure message therefore carries
      // the row's name; without it, rows of one table could only be told apart by their expected
      // strings.
      SCOPED_TRACE(c.name);
      // Build runs again before each call to BuildGermanSentence, so the pass sees the input of
      // the current row and not the previous row's rewritten words.
      Build(c.sentence, Direction::RussianToGerman);
      BuildGermanSentence(sn);
      // The actual side is read through GermanWords and the expected literal is passed through
      // testkit::German. Whatever form testkit::German gives the plain text is what the written
      // words must equal.
      EXPECT_EQ(GermanWords(sn), testkit::German(c.expected));
    }
  }
};

// Inserted subject pronouns for a verb with nothing before it. The first two rows gain a
// capitalised Ich or Wir at the front, while the third-person row, differing in the verb's f value
// and form, gains nothing. A sentence ending in ? also gets none ('gehe heim ?'). An inserted
// pronoun that opens the sentence is capitalised, while an existing pronoun keeps the lower case
// it came with.
TEST_F(GermanSentenceTest, SubjectPronounForAFirstPersonVerb) {
  // In the 'pronoun already there' row the input has the verb first and я after it. No second
  // pronoun is added, and the output is 'ich gehe .', with the existing subject moved in front of
  // the verb.
  Run({
      {"first person singular", "src=иду v v gehe f=11\nsrc=домой d d heim\nsrc=. . . .\n", "Ich gehe heim ."},
      {"first person plural", "src=идём v v gehen f=12\nsrc=домой d d heim\nsrc=. . . .\n", "Wir gehen heim ."},
      {"pronoun already there", "src=иду v v gehe f=11\nsrc=я n n ich f=11\nsrc=. . . .\n", "ich gehe ."},
      {"third person", "src=идёт v v geht f=13\nsrc=домой d d heim\nsrc=. . . .\n", "geht heim ."},
      {"question", "src=иду v v gehe f=11\nsrc=домой d d heim\nsrc=? ? ? ?\n", "gehe heim ?"},
  });
}

// A past verb without a subject takes the pronoun its gender or number
// says; the clause order puts it after the verb where a phrase comes first.
TEST_F(GermanSentenceTest, SubjectPronounForAPastVerb) {
  // The feminine row writes 'sie kam nicht .': nicht ends up after the verb although не came first
  // in the input. In the neuter row the prepositional phrase keeps the first place, so es lands
  // after war ('im Zimmer war es dunkel'); in + dem Zimmer is written im. A dative person (mir), a
  // subject after the verb (Tom), a plural noun that may be the subject (Gäste), a question and a
  // present verb each leave the pronoun out.
  Run({
      {"masculine", "src=пришёл v v kam f=01\nsrc=домой d d heim\nsrc=. . . .\n", "er kam heim ."},
      {"feminine, не stays before the verb",
       "src=не d d nicht\nsrc=пришла v v kam f=03\nsrc=. . . .\n", "sie kam nicht ."},
      {"plural", "src=пришли v v kamen f=02\nsrc=домой d d heim\nsrc=. . . .\n", "sie kamen heim ."},
      {"neuter: es, after the verb behind a phrase",
       "src=в p p in\nsrc=комнате n n \"dem Zimmer\" f=61\nsrc=было v v war f=04\nsrc=темно d d dunkel\n"
       "src=. . . .\n",
       "im Zimmer war es dunkel ."},
      {"a dative person takes no es",
       "src=мне n n mir f=31\nsrc=было v v war f=04\nsrc=холодно d d kalt\nsrc=. . . .\n", "mir war kalt ."},
      {"a subject after the verb", "src=пришёл v v kam f=01\nsrc=Том n n Tom f=11\nsrc=. . . .\n", "Tom kam ."},
      {"a plural verb and a noun that may be its subject",
       "src=пришли v v kamen f=02\nsrc=гости n n \"die Gäste\" f=42\nsrc=. . . .\n", "kamen Gäste ."},
      {"a question", "src=пришёл v v kam f=01\nsrc=? ? ? ?\n", "kam ?"},
      {"a present verb", "src=идёт v v geht f=31\nsrc=домой d d heim\nsrc=. . . .\n", "geht heim ."},
  });
}

// A subordinate clause whose verb has no subject takes the pronoun of its
// person, or of the main clause's subject, right after its conjunction.
// The main clause after an opening subordinate clause, and that clause, take
// the pronoun their verb's person says where they have no subject.
TEST_F(GermanSentenceTest, SubjectPronounAfterOpeningClause) {
  // Pronouns land on both sides of the comma. In 'je mehr ich lese , desto weniger verstehe ich'
  // the main clause keeps desto and its comparative first, so the inserted ich follows the verb.
  // In the когда row the main clause borrows er from the opening clause's subject, and the
  // conjunction, given as als, comes out as wenn. Where each clause has a subject of its own
  // nothing is inserted. A neuter past with kalt takes es rather than wir.
  Run({
      {"a first person after desto and its comparative",
       "src=чем 2 2 je\nsrc=больше d d mehr\nsrc=я n n ich c30=5\nsrc=читаю v v lese f=11\nsrc=, , , ,\n"
       "src=тем d d desto\nsrc=меньше d d weniger\nsrc=понимаю v v verstehe f=11\nsrc=. . . .\n",
       "je mehr ich lese , desto weniger verstehe ich ."},
      {"je keeps its comparative before the pronoun; desto mehr keeps what there is more of",
       "src=чем 2 2 je\nsrc=больше d d mehr\nsrc=работаешь v v arbeitest f=21\nsrc=, , , ,\n"
       "src=тем d d desto\nsrc=больше d d mehr\nsrc=денег n n Geld f=44\nsrc=получаешь v v bekommst f=21\nsrc=. . . .\n",
       "je mehr du arbeitest , desto mehr Geld bekommst du ."},
      {"a second person in both clauses",
       "src=если 2 2 wenn\nsrc=хочешь v v willst f=21\nsrc=, , , ,\nsrc=приходи v v komm f=41\nsrc=. . . .\n",
       "wenn du willst , komm ."},
      {"a third person takes the opening clause's subject",
       "src=когда 2 2 als\nsrc=он n n er c30=1\nsrc=придёт v v kommt f=31\nsrc=, , , ,\n"
       "src=напишет v v schreibt f=31\nsrc=. . . .\n",
       "wenn er kommt , schreibt er ."},
      {"a subject of its own: none",
       "src=если 2 2 wenn\nsrc=ты n n du c30=7\nsrc=хочешь v v willst f=21\nsrc=, , , ,\n"
       "src=мы n n wir c30=6\nsrc=пойдём v v gehen f=12\nsrc=. . . .\n",
       "wenn du willst , gehen wir ."},
      {"a neuter past takes no pronoun here: the impersonal predicate's es",
       "src=когда 2 2 als\nsrc=мы n n wir c30=6\nsrc=ждали v v warteten f=02\nsrc=, , , ,\n"
       "src=стало v v wurde f=04\nsrc=холодно d d kalt\nsrc=. . . .\n",
       "als wir warteten , wurde es kalt ."},
  });
}

// The pronoun goes right after dass and the verb goes last ('sie sagte , dass sie kommt'). It
// follows the main clause's subject where number agrees, so der Minister gives er. It is left out
// where number does not agree ('die Kinder wissen , dass kommt'). Composed forms turn round and
// take the pronoun's auxiliary: 'ist gegangen' after я becomes 'dass ich gegangen bin', and 'hat
// vergessen' after ты becomes 'vergessen hast'.
TEST_F(GermanSentenceTest, SubjectPronounInSubordinateClause) {
  // A reflexive composed form takes the pronoun's person: 'haben verspätet sich' after мы becomes
  // 'dass wir uns verspätet haben'. After danke, or a phrase ending in dankbar, the person thanked
  // gets Sie even with wir before it. An apology with entschuldigen takes none, and a neuter past
  // with kalt takes es, not the main clause's er. A two-word conjunction read as an adverb (weil,
  // da) still opens a clause, and sich is not taken as a subject, so er is still inserted.
  Run({
      {"a third person: the main clause subject's",
       "src=она n n sie c30=3\nsrc=сказала v v sagte f=03\nsrc=, , , ,\nsrc=что 2 2 dass\n"
       "src=придёт v v kommt f=31\nsrc=. . . .\n",
       "sie sagte , dass sie kommt ."},
      {"a noun subject's gender",
       "src=министр n n \"der Minister\" c30=1 f=11\nsrc=заявил v v erklärte f=01\nsrc=, , , ,\n"
       "src=что 2 2 dass\nsrc=подпишет v v unterschreibt f=31\nsrc=закон n n \"das Gesetz\" f=41\nsrc=. . . .\n",
       "der Minister erklärte , dass er ein Gesetz unterschreibt ."},
      {"a first person by its person",
       "src=думаю v v denke f=11\nsrc=, , , ,\nsrc=что 2 2 dass\nsrc=приду v v komme f=11\nsrc=. . . .\n",
       "Ich denke , dass ich komme ."},
      {"a past plural after мы: wir",
       "src=мы n n wir c30=2\nsrc=рады span=0 \"\" \"\" froh\nsrc=, , , ,\nsrc=что 2 2 dass\n"
       "src=приехали v v kamen f=02\nsrc=. . . .\n",
       "wir froh , dass wir kamen ."},
      {"a subject in the clause", "src=она n n sie c30=3\nsrc=знает v v weiß f=31\nsrc=, , , ,\nsrc=что 2 2 dass\n"
       "src=он n n er c30=1\nsrc=придёт v v kommt f=31\nsrc=. . . .\n",
       "sie weiß , dass er kommt ."},
      {"a number that does not agree",
       "src=дети n n \"die Kinder\" c30=2 f=12\nsrc=знают v v wissen f=32\nsrc=, , , ,\nsrc=что 2 2 dass\n"
       "src=придёт v v kommt f=31\nsrc=. . . .\n",
       "die Kinder wissen , dass kommt ."},
      {"a past singular after я: ich; a composed form takes its auxiliary",
       "src=я n n ich c30=1\nsrc=понял v v verstand f=01\nsrc=, , , ,\nsrc=что 2 2 dass\nsrc=забыл v v vergaß f=01\n"
       "src=, , , ,\nsrc=что 2 2 dass\nsrc=ушёл v v \"ist gegangen\" f=01\nsrc=. . . .\n",
       "ich verstand , dass ich vergaß , dass ich gegangen bin ."},
      {"after ты: du and hast",
       "src=ты n n du c30=5\nsrc=сказал v v \"hast gesagt\" f=01\nsrc=, , , ,\nsrc=что 2 2 dass\n"
       "src=забыл v v \"hat vergessen\" f=01\nsrc=билет n n \"die Fahrkarte\" f=41\nsrc=. . . .\n",
       "du hast gesagt , dass du eine Fahrkarte vergessen hast ."},
      {"after мы: wir and the reflexive uns",
       "src=мы n n wir c30=2\nsrc=поняли v v verstanden f=02\nsrc=, , , ,\nsrc=что 2 2 dass\n"
       "src=опоздали w w \"haben verspätet sich\" f=02\nsrc=. . . .\n",
       "wir verstanden , dass wir uns verspätet haben ."},
      {"a past plural after thanks: the one thanked, Sie",
       "src=спасибо d d danke\nsrc=, , , ,\nsrc=что 2 2 dass\nsrc=пришли v v kamen f=02\nsrc=. . . .\n",
       "danke , dass Sie kamen ."},
      {"thanks by a phrase's last word, a subject мы before: still Sie",
       "src=мы n n wir c30=6\nspan=2 src=\"очень благодарны\" d d \"sehr dankbar\"\nsrc=, , , ,\nsrc=что 2 2 dass\n"
       "src=помогли v v halfen f=02\nsrc=. . . .\n",
       "wir sehr dankbar , dass Sie halfen ."},
      {"an apology is the speaker's: no Sie",
       "src=извините v v entschuldigen f=22\nsrc=, , , ,\nsrc=что 2 2 dass\nsrc=опоздали v v kamen f=02\n"
       "src=. . . .\n",
       "entschuldigen , dass kamen ."},
      {"a neuter past with a word of state: the impersonal es, not the main clause's er",
       "src=он n n er c30=1\nsrc=сказал v v sagte f=01\nsrc=, , , ,\nsrc=что 2 2 dass\nsrc=было v v war f=04\n"
       "src=холодно d d kalt\nsrc=. . . .\n",
       "er sagte , dass es kalt war ."},
      {"a conjunction of two words, read as one adverb that German says as a subordinator",
       "src=она n n sie c30=3\nsrc=ушла v v ging f=03\nsrc=, , , ,\nsrc=\"потому что\" span=2 d 2 weil\n"
       "src=устала v v \"war müde\" f=03\nsrc=. . . .\n",
       "sie ging , weil sie müde war ."},
      {"себя is no subject",
       "src=он n n er c30=1\nsrc=ушёл v v ging f=01\nsrc=, , , ,\nsrc=\"так как\" span=2 d 2 da\n"
       "src=плохо d d schlecht\nsrc=себя n n sich\nsrc=чувствовал w w fühlte f=01\nsrc=. . . .\n",
       "er ging , da er schlecht sich fühlte ."},
  });
}

// A clause whose first or second person verb has no subject takes the
// pronoun of its person; the clause order places it.
TEST_F(GermanSentenceTest, SubjectPronounForPersonVerb) {
  // With Не opening the sentence, 'Не понимаю тебя' gives 'ich verstehe dich nicht .': nicht
  // leaves the front for a place behind the object once the pronoun opens the clause. After и a
  // second verb shares the earlier subject and nothing is added. A pronoun before a comma still
  // counts as the subject, while an address or noun before the comma does not, so ich and wir are
  // inserted after them. A third person, a second person plural, a question, or a noun before the
  // verb that may be its subject each take none.
  Run({
      {"after a fronted adverb",
       "src=вечером d d abends\nsrc=иду v v gehe f=11\nsrc=в p p in\nsrc=театр n n \"das Theater\" f=41\nsrc=. . . .\n",
       "abends gehe ich ins Theater ."},
      {"a main clause after a comma, another person's pronoun before it",
       "src=я n n ich\nsrc=его n n ihn f=41\nsrc=знаю v v kenne f=11\nsrc=, , , ,\nsrc=работаем v v arbeiten f=12\n"
       "src=вместе d d zusammen\nsrc=. . . .\n",
       "ich kenne ihn , wir arbeiten zusammen ."},
      {"не stays before the verb",
       "src=завтра d d morgen\nsrc=не d d nicht\nsrc=работаем v v arbeiten f=12\nsrc=. . . .\n",
       "morgen arbeiten wir nicht ."},
      {"Не opening the sentence is не after the pronoun: nicht behind the object",
       "src=Не d d nicht\nsrc=понимаю v v verstehe f=11\nsrc=тебя n n dich f=41\nsrc=. . . .\n",
       "ich verstehe dich nicht ."},
      {"after и the verb shares the subject before",
       "src=я n n ich\nsrc=устал v v ermüdete f=01\nsrc=и c c und\nsrc=иду v v gehe f=11\nsrc=домой d d heim\n"
       "src=. . . .\n",
       "ich ermüdete und gehe heim ."},
      {"a word between commas ends no clause",
       "src=я n n ich\nsrc=, , , ,\nsrc=конечно d d natürlich\nsrc=, , , ,\nsrc=знаю v v weiß f=11\nsrc=. . . .\n",
       "ich , natürlich , weiß ."},
      {"after an address opening the sentence",
       "cap=1 src=\"Дорогой друг\" a a \"Lieber Freund\"\nsrc=, , , ,\nsrc=пишу v v schreibe f=11\nsrc=тебе n n dir f=31\n"
       "src=. . . .\n",
       "Lieber Freund , ich schreibe dir ."},
      {"after a name and a noun: wir",
       "cap=1 src=Коллеги n n Kollegen f=12\nsrc=, , , ,\nsrc=благодарим v v danken f=12\nsrc=вас n n euch f=42\n"
       "src=. . . .\n",
       "Kollegen , wir danken euch ."},
      {"a pronoun before the comma is the subject",
       "cap=1 src=Мы n n wir\nsrc=, , , ,\nsrc=конечно d d natürlich\nsrc=, , , ,\nsrc=знаем v v wissen f=12\n"
       "src=. . . .\n",
       "wir , natürlich , wissen ."},
      {"a subject pronoun in the clause", "src=вечером d d abends\nsrc=мы n n wir\nsrc=идём v v gehen f=12\nsrc=. . . .\n",
       "abends gehen wir ."},
      {"a third person and a second plural take none",
       "src=вечером d d abends\nsrc=идёт v v geht f=31\nsrc=дождь n n \"der Regen\" f=11\nsrc=, , , ,\n"
       "src=если 2 2 wenn\nsrc=хотите v v wollt f=22\nsrc=. . . .\n",
       "abends geht der Regen , wenn ihr wollt ."},
      {"a noun before the verb that may be its subject",
       "src=дом n n \"das Haus\" f=11,41\nsrc=строим v v bauen f=12\nsrc=. . . .\n", "das Haus bauen ."},
      {"a question takes none", "src=куда d d wohin\nsrc=идёшь v v gehst f=21\nsrc=? ? ? ?\n", "wohin gehst ?"},
  });
}

// A form of быть or стать with a word of state and no subject takes es, in
// whatever clause it stands; a person's dative or a subject takes none.
TEST_F(GermanSentenceTest, EsForImpersonalPredicate) {
  // Where es goes depends on the clause. In an opening clause it comes after the conjunction
  // ('obwohl es spät war'). Behind a fronted adverb it comes after the verb ('morgen wird es
  // heiß'). In a dass clause whose verb goes last it comes before the predicative word ('dass es
  // schwer wird'). The стать row shows that schlechter, which has no -o ending, counts too, and
  // dir or a subject das in the clause suppresses es.
  Run({
      {"an opening subordinate clause: es after the conjunction",
       "src=хотя 2 2 obwohl\nsrc=было v v war f=04\nsrc=поздно d d spät\nsrc=, , , ,\nsrc=мы n n wir f=11 c30=6\n"
       "src=ушли v v gingen f=02\nsrc=. . . .\n",
       "obwohl es spät war , gingen wir ."},
      {"a future after a fronted adverb: es after the verb",
       "src=завтра d d morgen\nsrc=будет v v wird f=31\nsrc=жарко d d heiß\nsrc=. . . .\n", "morgen wird es heiß ."},
      {"a clause after a comma",
       "src=знаю v v weiß f=11\nsrc=, , , ,\nsrc=что 2 2 dass\nsrc=будет v v wird f=31\nsrc=трудно d d schwer\n"
       "src=. . . .\n",
       "Ich weiß , dass es schwer wird ."},
      {"the main clause after an opening clause",
       "src=когда 2 2 als\nsrc=я n n ich f=11 c30=5\nsrc=проснулся v v erwachte f=01\nsrc=, , , ,\n"
       "src=было v v war f=04\nsrc=уже d d schon\nsrc=светло d d hell\nsrc=. . . .\n",
       "als ich erwachte , war es schon hell ."},
      {"a word of state of the rule lexicon",
       "src=если 2 2 wenn\nsrc=станет v v wird f=31\nsrc=хуже d d schlechter\nsrc=, , , ,\n"
       "src=мы n n wir f=11 c30=6\nsrc=уйдём v v gehen f=12\nsrc=. . . .\n",
       "wenn es schlechter wird , gehen wir ."},
      {"a person's dative takes none",
       "src=если 2 2 wenn\nsrc=тебе n n dir f=31\nsrc=будет v v wird f=31\nsrc=скучно d d langweilig\nsrc=, , , ,\n"
       "src=мы n n wir f=11 c30=6\nsrc=уйдём v v gehen f=12\nsrc=. . . .\n",
       "wenn dir langweilig wird , gehen wir ."},
      {"a subject takes none",
       "src=знаю v v weiß f=11\nsrc=, , , ,\nsrc=что 2 2 dass\nsrc=это n n das c30=4\nsrc=было v v war f=04\n"
       "src=трудно d d schwer\nsrc=. . . .\n",
       "Ich weiß , dass das schwer war ."},
  });
}

// Synthesis puts a separable prefix before the clause's end (macht … aus.);
// a verb-last clause's simple verb takes it back as one word.
TEST_F(GermanSentenceTest, SeparablePrefixJoinsTheVerbAtTheEnd) {
  // The prefix's index is looked up in SeparablePrefixes at run time and spliced into the pi=
  // field as decimal text. The input therefore follows whatever position aus holds in that table
  // instead of a fixed number.
  const std::string aus = std::to_string(SeparablePrefixes().Find("aus"));
  // The final punctuation line carries 'aus.', the place where synthesis leaves a separated
  // prefix. Because dass makes the clause verb-last, the first check expects the prefix gone from
  // there and joined to macht as 'ausmacht'.
  const std::string sentence = "src=знаю v v weiß f=11\nsrc=, , , ,\nsrc=что 2 2 dass\nsrc=он n n er c30=1\n"
                               "src=выключает v v macht pi=" + aus + " f=31\nsrc=свет n n \"das Licht\" f=41\n"
                               "src=. . . aus.\n";
  // The steps are called inline rather than through Run: the inputs are assembled at run time,
  // while Case holds only const char* fields. The three checks reuse the fixture in sequence, each
  // rebuilding before the pass runs.
  Build(sentence.c_str(), Direction::RussianToGerman);
  BuildGermanSentence(sn);
  // Here 'ausmacht' stands before a full stop written as its own token. In the main-clause check
  // below, the full stop stays fused with the prefix as 'aus.'.
  EXPECT_EQ(GermanWords(sn), testkit::German("Ich weiß , dass er ein Licht ausmacht ."));
  // In a main clause the prefix stays where synthesis put it.
  Build(("src=он n n er c30=1\nsrc=выключает v v macht pi=" + aus + " f=31\nsrc=свет n n \"das Licht\" f=41\n"
         "src=. . . aus.\n").c_str(),
        Direction::RussianToGerman);
  // Same verb and prefix without a governing clause. The prefix stays on the punctuation, so the
  // expected string ends in the single token 'aus.'.
  BuildGermanSentence(sn);
  EXPECT_EQ(GermanWords(sn), testkit::German("er macht ein Licht aus."));
  // A reflexive verb's sich goes to its subject first, so the prefix joins.
  const std::string auf = std::to_string(SeparablePrefixes().Find("auf"));
  // The reflexive verb comes in as 'regt sich' with iv=s and the auf index. The expected 'dass sie
  // sich aufregt' shows sich moved next to the subject, so it no longer separates regt from its
  // prefix and the two can join.
  Build(("src=знаю v v weiß f=11\nsrc=, , , ,\nsrc=что 2 2 dass\nsrc=она n n sie c30=1\n"
         "src=волнуется w w \"regt sich\" iv=s pi=" + auf + " f=31\nsrc=. . . auf.\n").c_str(),
        Direction::RussianToGerman);
  BuildGermanSentence(sn);
  EXPECT_EQ(GermanWords(sn), testkit::German("Ich weiß , dass sie sich aufregt ."));
}

// Synthesis leaves a separable prefix before a zu-infinitive to the comma
// put before it; an imperative needs it there too.
TEST_F(GermanSentenceTest, ImperativeKeepsItsPrefixBeforeAnInfinitive) {
  // Both prefix indices are looked up once, before any row string is built.
  const std::string auf = std::to_string(SeparablePrefixes().Find("auf"));
  const std::string an = std::to_string(SeparablePrefixes().Find("an"));
  // A local Case with a std::string sentence shadows the file's Case. The rows are concatenations
  // with the prefix indices and must own their text for the whole loop, which const char* fields
  // pointing at temporaries could not do.
  struct Case {
    const char* name;
    std::string sentence;
    const char* expected;
  };
  // Each prefixed imperative is expected to end its prefix with a comma ('hör auf, zu schreien',
  // 'hören Sie auf, zu rauchen'): the prefix takes the comma put before the zu-infinitive. An
  // object of the infinitive goes before zu ('fang an, das Buch zu lesen'). The last row has no
  // prefix and gets no comma ('versuch das Fenster zu öffnen').
  const Case cases[] = {
      {"du: the prefix and a comma before the infinitive",
       "src=перестань v v hör pi=" + auf + " f=41\nsrc=кричать v v schreien f=00\nsrc=! ! ! !\n",
       "hör auf, zu schreien !"},
      {"Sie", "src=перестаньте v v \"hören Sie\" pi=" + auf + " f=42\nsrc=курить v v rauchen f=00\nsrc=. . . .\n",
       "hören Sie auf, zu rauchen ."},
      {"an object of the infinitive goes before it",
       "src=начинай v v fang pi=" + an + " f=41\nsrc=читать v v lesen f=00\nsrc=книгу n n \"das Buch\" f=41\n"
       "src=. . . .\n",
       "fang an, das Buch zu lesen ."},
      {"no prefix: no comma", "src=попробуй v v versuch f=41\nsrc=открыть v v öffnen f=00\nsrc=окно n n \"das Fenster\" f=41\n"
       "src=. . . .\n",
       "versuch das Fenster zu öffnen ."},
  };
  // Same three steps as Run; c_str() hands Build the owned string's characters, which live until
  // the end of the loop.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build(c.sentence.c_str(), Direction::RussianToGerman);
    BuildGermanSentence(sn);
    EXPECT_EQ(GermanWords(sn), testkit::German(c.expected));
  }
}

// когда comes in as als in every row. After a verb of knowing (weiß) or saying (sag), even with
// mir in between, it becomes wann and its clause is an indirect question. When that verb has an
// object (das) before the comma, als stays, the clause is one of time, and ich is inserted from
// the main clause ('als ich jung war').
TEST_F(GermanSentenceTest, WannAfterAskingVerb) {
  Run({
      {"after a verb of knowing: an indirect question",
       "src=я n n ich c30=1\nsrc=знаю base=зна v v weiß f=11\nsrc=, , , ,\nsrc=когда 2 2 als\n"
       "src=он n n er c30=1\nsrc=придёт v v kommt f=31\nsrc=. . . .\n",
       "ich weiß , wann er kommt ."},
      {"a person's dative between", "src=скажи base=ска v v sag f=41\nsrc=мне n n mir\nsrc=, , , ,\n"
       "src=когда 2 2 als\nsrc=он n n er c30=1\nsrc=придёт v v kommt f=31\nsrc=. . . .\n",
       "sag mir , wann er kommt ."},
      {"after an object: when it was",
       "src=я n n ich c30=1\nsrc=знал base=зна v v wusste f=01\nsrc=это n n das f=44\nsrc=, , , ,\n"
       "src=когда 2 2 als\nsrc=был v v war f=01\nsrc=молод s s jung f=01\nsrc=. . . .\n",
       "ich wusste das , als ich jung war ."},
  });
}

// Dump shows the raw table after the pass. The inserted Ich is its own first line, with ec2=0, no
// src= field, and the same value in c30 and c32, ahead of the unchanged verb and full stop. A
// change to the fields an insertion sets shows up here even when GermanWords would still read 'Ich
// gehe .'.
TEST_F(GermanSentenceTest, InsertedPronounCarriesItsPersonCode) {
  Build("src=иду v v gehe f=11\nsrc=. . . .\n", Direction::RussianToGerman);
  BuildGermanSentence(sn);
  EXPECT_EQ(Dump(), "ec2=0 n n Ich c30=5 c32=5\nsrc=иду v v gehe f=11\nsrc=. . . .\n");
}

// Fills the table to kMaxWords so that an insertion has no room. Both the pronoun and the copula
// must then be skipped instead of growing the sentence past its capacity.
TEST_F(GermanSentenceTest, FullSentenceGetsNoPronounOrCopula) {
  // Each expected string ends at the first filler word x. The rows are checked only as a prefix,
  // since how many fillers follow depends on kMaxWords.
  const Case cases[] = {
      {"pronoun", "src=иду v v gehe f=11\nsrc=домой d d heim\n", "gehe heim x"},
      {"copula", "src=дом n n \"das Haus\" f=11 c30=1\nsrc=большой a a große f=11\nsrc=, , , ,\n",
       "das Haus große , x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = c.sentence;
    // Counts the row's newline-ended lines and appends 'src=x d d x' lines until there are
    // kMaxWords. For example, the pronoun row starts with 2 lines, so kMaxWords minus 2 filler
    // lines are added.
    for (auto n = std::count(text.begin(), text.end(), '\n'); n < kMaxWords; ++n) text += "src=x d d x\n";
    Build(text, Direction::RussianToGerman);
    BuildGermanSentence(sn);
    // A WordCount equal to kMaxWords shows that nothing was added or removed. With room, the first
    // row would have gained Ich, as in SubjectPronounForAFirstPersonVerb.
    EXPECT_EQ(sn.WordCount, kMaxWords);
    std::string expected = testkit::German(c.expected);
    // Only the first expected.size() characters are compared. The copula row also shows that große
    // keeps its ending when no copula is inserted, unlike 'das Haus ist groß' in the Copula test.
    EXPECT_EQ(GermanWords(sn).substr(0, expected.size()), expected);
  }
}

// Copula insertion for verbless clauses. A dash between nouns becomes ist or sind by the subject
// ('die Kinder sind eine Freude'), and an em dash counts the same. A pronoun subject drops the
// predicate noun's article ('er ist Student'). не before a predicate noun turns ein into kein or
// keine, but stays nicht before mein. Subject это becomes das, and это read as a determiner gives
// its article back ('Das ist ein neues Gebäude') unless a predicative adverb follows the group.
TEST_F(GermanSentenceTest, Copula) {
  // A predicate adjective loses its ending (große → groß), and adverbs before a predicative adverb
  // follow the copula. A prepositional predicate takes it after the subject, or first in a
  // question. There is no copula with a verb present, with something other than adjectives before
  // the subject, with two nouns joined by und, or with a noun in another case after the predicate.
  // A subjectless adverb in -о gets 'es ist'. где with a verbless subject gives 'wo ist' or 'wo
  // sind', and the article synthesis put on wo goes back to the group.
  Run({
      {"dash between nouns; a pronoun subject drops the predicate's article",
       "src=он n n er f=11 c30=1\nsrc=- - - -\nsrc=студент n n \"der Student\" f=11\nsrc=. . . .\n",
       "er ist Student ."},
      {"dash after a plural noun", "src=дети n n \"die Kinder\" f=11 c30=2\nsrc=- - - -\nsrc=радость n n \"die Freude\" f=11\nsrc=. . . .\n",
       "die Kinder sind eine Freude ."},
      {"dash after a subject with a genitive attribute",
       "src=вид n n \"die Art\" f=11 c30=3\nsrc=спорта n n \"des Sports\" f=21\nsrc=- - - -\n"
       "src=футбол n n \"der Fußball\" f=11\nsrc=. . . .\n",
       "die Art des Sports ist Fußball ."},
      {"dash before an adjective alone", "src=железо n n \"das Eisen\" f=14 c30=4\nsrc=- - - -\nsrc=твёрдое a a harte f=14\n"
       "src=. . . .\n",
       "das Eisen ist hart ."},
      {"em dash", "src=он n n er f=11 c30=1\nsrc=\u2014 - - -\nsrc=студент n n \"der Student\" f=11\nsrc=. . . .\n",
       "er ist Student ."},
      {"adverbs before the predicative adverb follow the copula",
       "src=он n n er f=11 c30=1\nsrc=не d d nicht\nsrc=очень d d sehr\nsrc=хорошо d d gut\nsrc=. . . .\n",
       "er ist nicht sehr gut ."},
      {"prepositional predicate after the subject, не kept",
       "src=мой a a mein f=11\nsrc=муж n n Mann f=11 c30=1\nsrc=не d d nicht\nsrc=в p p in\n"
       "src=городе n n \"der Stadt\" f=61\nsrc=. . . .\n",
       "mein Mann ist nicht in der Stadt ."},
      {"prepositional predicate in a question: the copula first",
       "src=книга n n \"das Buch\" f=13 c30=4\nsrc=на p p auf\nsrc=столе n n \"dem Tisch\" f=61\nsrc=? ? ? ?\n",
       "ist das Buch auf dem Tisch ?"},
      {"a verb in the sentence: no copula",
       "src=он n n er f=11 c30=1\nsrc=в p p in\nsrc=городе n n \"der Stadt\" f=61\nsrc=живёт v v lebt f=13\n"
       "src=. . . .\n",
       "er lebt in der Stadt ."},
      {"something other than adjectives before the subject: no copula",
       "src=почему d d warum\nsrc=ты n n du f=11 c30=7\nsrc=на p p auf\nsrc=фото n n \"dem Foto\" f=61\n"
       "src=? ? ? ?\n",
       "warum du auf dem Foto ?"},
      {"это as the subject becomes das", "cap=1 src=Это n n dies f=11\nsrc=дом n n \"das Haus\" f=11 c30=1\nsrc=. . . .\n",
       "Das ist ein Haus ."},
      {"это read as the group's determiner gives the article back",
       "cap=1 src=Это a a dieses c30=\\x01 f=14\nsrc=новое a a neue f=14\nsrc=здание n n Gebäude f=14 c30=4\n"
       "src=. . . .\n",
       "Das ist ein neues Gebäude ."},
      {"a predicative adverb after the group: это stays its determiner",
       "cap=1 src=Это a a dieser c30=\\x01 f=14\nsrc=место n n Platz f=14 c30=1\nsrc=занято d d besetzt\n"
       "src=. . . .\n",
       "dieser Platz ist besetzt ."},
      {"это and a predicate noun with a genitive attribute",
       "cap=1 src=Это n n das\nsrc=собака n n \"der Hund\" f=13\nsrc=Кена span=0 \"\" \"\" Kena\nsrc=. . . .\n",
       "Das ist der Hund Kena ."},
      {"a noun after the predicate in another case: no copula",
       "cap=1 src=Это n n das\nsrc=собака n n \"der Hund\" f=13\nsrc=дом n n \"das Haus\" f=41\nsrc=. . . .\n",
       "das der Hund ein Haus ."},
      {"не before the predicate noun: the copula, and kein for ein",
       "src=он n n er f=11 c30=1\nsrc=не d d nicht\nsrc=студент n n \"der Student\" f=11\nsrc=. . . .\n",
       "er ist kein Student ."},
      {"adverbs and не before a plural predicate",
       "src=мы n n wir f=12 c30=2\nsrc=уже d d schon\nsrc=не d d nicht\nsrc=дети n n \"die Kinder\" f=12\nsrc=. . . .\n",
       "wir sind schon keine Kinder ."},
      {"не before an owner's noun: nicht stays",
       "src=он n n er f=11 c30=1\nsrc=не d d nicht\nsrc=мой a a mein f=11\nsrc=брат n n Bruder f=11\nsrc=. . . .\n",
       "er ist nicht mein Bruder ."},
      {"nominal sentence without a verb gets the copula of its subject",
       "src=я n n ich f=11 c30=5\nsrc=студент n n \"der Student\" f=11\nsrc=. . . .\n", "ich bin Student ."},
      {"two nouns joined by и get none",
       "src=дом n n \"das Haus\" f=11 c30=1\nsrc=и c c und\nsrc=стол n n \"der Tisch\" f=11 c30=1\nsrc=. . . .\n",
       "das Haus und der Tisch ."},
      {"no subject, no verb, an adverb in -о", "src=сегодня d d heute\nsrc=тепло d d warm\nsrc=. . . .\n",
       "heute ist es warm ."},
      {"words of degree before the adverb follow es ist",
       "cap=1 src=Очень d d sehr\nsrc=вкусно d d lecker\nsrc=. . . .\n", "es ist sehr lecker ."},
      {"a word of time and one of degree: the time first",
       "src=сегодня d d heute\nsrc=очень d d sehr\nsrc=тепло d d warm\nsrc=. . . .\n", "heute ist es sehr warm ."},
      {"adjective predicate loses its ending", "src=дом n n \"das Haus\" f=11 c30=1\nsrc=большой a a große f=11\nsrc=. . . .\n",
       "das Haus ist groß ."},
      {"adjective predicate after a verb gets no copula",
       "src=вижу v v sehe f=11\nsrc=дом n n \"das Haus\" f=11 c30=1\nsrc=большой a a großen f=11\nsrc=. . . .\n",
       "Ich sehe das Haus großen ."},
      {"predicative adverb in -о", "src=он n n er f=11 c30=1\nsrc=хорошо d d gut\nsrc=. . . .\n", "er ist gut ."},
      {"predicative adverb of place", "src=он n n er f=11 c30=1\nsrc=здесь d d hier\nsrc=. . . .\n", "er ist hier ."},
      {"plural subject, adverb of place", "src=они n n sie f=11 c30=2\nsrc=там d d dort\nsrc=. . . .\n",
       "sie sind dort ."},
      {"other adverb not in -о", "src=он n n er f=11 c30=1\nsrc=сейчас d d jetzt\nsrc=. . . .\n", "er jetzt ."},
      {"где and a subject alone", "src=где d d wo\nsrc=дом n n \"das Haus\" f=11 c30=1\nsrc=? ? ? ?\n", "wo ist das Haus ?"},
      {"где and a plural subject", "src=где d d wo\nsrc=они n n sie f=11 c30=2\nsrc=? ? ? ?\n", "wo sind sie ?"},
      {"где and an adjective: the article synthesis put on wo goes back to its group",
       "src=где d d \"die wo\"\nsrc=новая a a neue f=13\nsrc=аптека n n Apotheke f=13 c30=3\nsrc=? ? ? ?\n",
       "wo ist die neue Apotheke ?"},
      {"где and a possessive: the article goes",
       "src=где d d \"die wo\"\nsrc=моя a a meine f=13\nsrc=сумка n n Tasche f=13 c30=3\nsrc=? ? ? ?\n",
       "wo ist meine Tasche ?"},
      {"где with a verb gets none", "src=где d d wo\nsrc=он n n er f=11 c30=1\nsrc=работает v v arbeitet f=13\nsrc=? ? ? ?\n",
       "wo arbeitet er ?"},
      {"adjective question", "src=хорош a a gute f=11\nsrc=ли d d ob\nsrc=дом n n \"das Haus\" f=11 c30=1\nsrc=? ? ? ?\n",
       "ist das Haus gut ?"},
  });
}

// Short adjectives marked wc=s take the copula in the subject's person and number ('ich bin
// gesund', 'die Kinder sind bereit'), and adverbs between subject and adjective follow it. A
// finite verb in the clause, or a noun after the adjective, suppresses it. An infinitive's group
// after the adjective keeps the copula and gets a comma after the adjective plus zu ('ich bin froh
// , dich zu sehen').
TEST_F(GermanSentenceTest, CopulaBeforeShortAdjective) {
  // The aber row shows that the check is made per clause: entschuldigen before the comma does not
  // stop bin being inserted after 'aber ich'.
  Run({
      {"short adjective after a pronoun", "src=я n n ich f=11 c30=5\nsrc=здорова wc=s a a gesund\nsrc=. . . .\n",
       "ich bin gesund ."},
      {"plural subject", "src=дети n n \"die Kinder\" f=11 c30=2\nsrc=готовы wc=s a a bereit\nsrc=. . . .\n",
       "die Kinder sind bereit ."},
      {"adverbs between subject and adjective follow the copula",
       "src=я n n ich f=11 c30=5\nsrc=сейчас d d jetzt\nsrc=очень d d sehr\nsrc=занят wc=s a a beschäftigt\nsrc=. . . .\n",
       "ich bin jetzt sehr beschäftigt ."},
      {"in the clause after a comma and a verb before it",
       "src=извините v v entschuldigen f=22\nsrc=, , , ,\nsrc=но c c aber\nsrc=я n n ich f=11 c30=5\n"
       "src=занят wc=s a a beschäftigt\nsrc=. . . .\n",
       "entschuldigen , aber ich bin beschäftigt ."},
      {"a verb in the clause: no copula",
       "src=он n n er f=11 c30=1\nsrc=был v v war f=01\nsrc=болен wc=s a a krank\nsrc=. . . .\n", "er war krank ."},
      {"an infinitive's group after the adjective: the copula, the comma after the adjective",
       "src=я n n ich f=11 c30=5\nsrc=рад wc=s a a froh\nsrc=тебя n n dich f=40\nsrc=видеть v v sehen f=00\n"
       "src=. . . .\n",
       "ich bin froh , dich zu sehen ."},
      {"a noun after the adjective: no copula",
       "src=я n n ich f=11 c30=5\nsrc=готов wc=s a a bereit\nsrc=дом n n \"das Haus\" f=41\nsrc=. . . .\n",
       "ich bereit das Haus ."},
  });
}

// Dash rows beyond those in Copula. An adjective followed by its noun keeps its ending ('starke
// Tiere'), while an adverb plus adjective alone loses it ('sehr schön'). это after the dash is
// dropped and the copula agrees with the subject, so 'я - это ты' gives 'ich bin du'. A
// prepositional attribute before the dash stays with the subject ('das Mädchen im Mantel ist').
TEST_F(GermanSentenceTest, CopulaForDash) {
  // A dash given in the input's escape form, with no single-byte form, is recognised as well and
  // gets ist. A finite verb after the dash, or a verb earlier in the sentence before a later dash,
  // leaves the dash as it was written.
  Run({
      {"adjective and noun after the dash, a plural subject",
       "src=слоны n n \"die Elefanten\" f=12 c30=2\nsrc=- - - -\nsrc=сильные a a starke f=12\n"
       "src=животные n n Tiere f=12\nsrc=. . . .\n",
       "die Elefanten sind starke Tiere ."},
      {"это after the dash goes; the copula agrees with the subject",
       "src=я n n ich f=11 c30=5\nsrc=- - - -\nsrc=это n n das c30=4\nsrc=ты n n du f=11 c30=7\nsrc=. . . .\n",
       "ich bin du ."},
      {"adverbs after the dash", "src=жизнь n n \"das Leben\" f=13 c30=4\nsrc=- - - -\nsrc=это n n das c30=4\n"
       "src=здесь d d hier\nsrc=и c c und\nsrc=сейчас d d jetzt\nsrc=. . . .\n",
       "das Leben ist hier und jetzt ."},
      {"a prepositional attribute before the dash",
       "src=девушка n n \"das Mädchen\" f=13 c30=4\nsrc=в p p in\nsrc=пальто n n \"dem Mantel\" f=64\n"
       "src=- - - -\nsrc=моя a a meine f=13\nsrc=дочь n n Tochter f=13\nsrc=. . . .\n",
       "das Mädchen im Mantel ist meine Tochter ."},
      {"adverb and adjectives alone lose their endings",
       "src=италия n n Italien f=13 c30=4\nsrc=— - - -\nsrc=очень d d sehr\nsrc=красивая a a schöne f=13\n"
       "src=. . . .\n",
       "Italien ist sehr schön ."},
      {"a dash of UTF-16 input without a single byte",
       "src=италия n n Italien f=13 c30=4\nsrc=\\x7F2014 \"\" \"\" \\x7F2014\nsrc=страна n n Land f=13\nsrc=. . . .\n",
       "Italien ist Land ."},
      {"a finite verb after the dash: no copula",
       "src=он n n er f=11 c30=1\nsrc=- - - -\nsrc=знает v v weiß f=13\nsrc=. . . .\n", "er - weiß ."},
      {"a verb before the dash: no copula",
       "src=дочь n n Tochter f=13 c30=3\nsrc=живёт v v lebt f=13\nsrc=в p p in\nsrc=Токио n n Tokio f=61\n"
       "src=, , , ,\nsrc=а c c und\nsrc=вторая n n zweite f=13\nsrc=- - - -\nsrc=в p p in\nsrc=Наре n n Nara f=61\n"
       "src=. . . .\n",
       "Tochter lebt in Tokio , und zweite - in Nara ."},
  });
}

// A word of degree or time between subject and adjective puts the copula before it and strips the
// adjective ('sehr streng', 'schon groß'). The third row differs from the second only in the
// adjective's f value; read in another case, it gets no copula and keeps its ending 'großen'.
TEST_F(GermanSentenceTest, CopulaBeforeAdjectiveAfterAdverbs) {
  Run({
      {"a word of degree", "src=учительница n n \"unsere Lehrerin\" f=13 c30=3\nsrc=очень d d sehr\n"
       "src=строгая a a strenge f=13\nsrc=. . . .\n",
       "unsere Lehrerin ist sehr streng ."},
      {"a plural subject and an adverb of time",
       "src=дети n n \"die Kinder\" f=12 c30=2\nsrc=уже d d schon\nsrc=большие a a großen f=12\nsrc=. . . .\n",
       "die Kinder sind schon groß ."},
      {"an adjective in another case: no copula",
       "src=дети n n \"die Kinder\" f=12 c30=2\nsrc=уже d d schon\nsrc=большими a a großen f=52\nsrc=. . . .\n",
       "die Kinder schon großen ."},
  });
}

// The predicate of a subject that a relative clause follows: the copula
// after the relative clause's comma.
TEST_F(GermanSentenceTest, CopulaAfterRelativeClause) {
  // The copula goes after the relative clause's closing comma and agrees with the head noun: ist
  // for das Buch, sind for die Häuser. Meanwhile the relative clause itself is made verb-last
  // ('das du mir gegeben hast'). A finite verb after the relative clause (liegt) means no copula.
  Run({
      {"an adjective after a word of degree",
       "src=книга n n \"das Buch\" f=11 c30=4\nsrc=, , , ,\nbase=котор src=которую a a das f=41\n"
       "src=ты n n du f=11 c30=7\nsrc=дал v v \"hast gegeben\" f=11\nsrc=мне n n mir f=30\nsrc=, , , ,\n"
       "src=очень d d sehr\nsrc=интересная a a interessante f=11\nsrc=. . . .\n",
       "das Buch , das du mir gegeben hast , ist sehr interessant ."},
      {"a plural subject after a preposition and the relative pronoun",
       "src=дома n n \"die Häuser\" f=12 c30=2\nsrc=, , , ,\nsrc=в p p in\nbase=котор src=которых a a denen f=62\n"
       "src=мы n n wir f=11 c30=6\nsrc=жили v v wohnten f=02\nsrc=, , , ,\nsrc=старые a a alten f=12\nsrc=. . . .\n",
       "die Häuser , in denen wir wohnten , sind alt ."},
      {"a noun predicate",
       "src=человек n n \"der Mensch\" f=11 c30=1\nsrc=, , , ,\nbase=котор src=который a a der f=11\n"
       "src=здесь d d hier\nsrc=живёт v v wohnt f=13\nsrc=, , , ,\nsrc=мой a a mein f=11\n"
       "src=брат n n Bruder f=11\nsrc=. . . .\n",
       "der Mensch , der hier wohnt , ist mein Bruder ."},
      {"a verb after the relative clause: no copula",
       "src=книга n n \"das Buch\" f=11 c30=4\nsrc=, , , ,\nbase=котор src=которую a a das f=41\n"
       "src=ты n n du f=11 c30=7\nsrc=дал v v gabst f=11\nsrc=, , , ,\nsrc=лежит v v liegt f=13\n"
       "src=здесь d d hier\nsrc=. . . .\n",
       "das Buch , das du gabst , liegt hier ."},
  });
}

// A verb after a question word moves to second place. 'вы изучали' gives 'haben Sie gelernt': the
// auxiliary goes before the subject and the participle last, split only after the move. In the
// second row nicht ends up after the subject once the verb moves ('warum schläfst du nicht').
TEST_F(GermanSentenceTest, VerbAfterTheQuestionWord) {
  Run({
      {"the composed form splits after the verb moved",
       "src=какие a a welche f=12\nsrc=языки n n Sprachen f=42\nsrc=вы n n Sie\n"
       "src=изучали wc=w v v \"haben gelernt\" f=02 ; p \"\" *\nsrc=? ? ? ?\n",
       "welche Sprachen haben Sie gelernt ?"},
      {"the negation after the subject",
       "src=почему d d warum\nsrc=ты n n du\nsrc=не d d nicht\nsrc=спишь v v schläfst f=21\nsrc=? ? ? ?\n",
       "warum schläfst du nicht ?"},
  });
}

// The verb moves up to follow the subject's group, over objects and phrases ('meine Katze miaut
// die ganze Zeit'). A phrase describing the subject stays with it ('das Leben ohne Liebe hat'), as
// does 'mit Papa' before a plural verb. 'mit Tom' before a singular verb is read as a phrase, and
// the verb goes before it. A comma stops the move, and a focus particle before the subject (nur)
// stays attached to it.
TEST_F(GermanSentenceTest, VerbAfterTheSubjectGroup) {
  Run({
      {"over an object noun group",
       "src=моя a a meine f=13\nsrc=кошка n n Katze f=13 c30=3\nsrc=всё a a \"die ganze\" f=43\n"
       "src=время n n Zeit f=43\nsrc=мяукает v v miaut f=13\nsrc=. . . .\n",
       "meine Katze miaut die ganze Zeit ."},
      {"over a prepositional phrase after a pronoun",
       "src=я n n ich f=11\nsrc=перед p p vor\nsrc=ними n n ihnen f=50\nsrc=извинился v v entschuldigte f=01\n"
       "src=. . . .\n",
       "ich entschuldigte vor ihnen ."},
      {"a prepositional phrase that describes the subject stays with it",
       "src=жизнь n n \"das Leben\" f=13 c30=4\nsrc=без p p ohne\nsrc=любви n n Liebe f=23\n"
       "src=всегда d d immer\nsrc=имеет v v hat f=13\nsrc=смысл n n Sinn f=41\nsrc=. . . .\n",
       "das Leben ohne Liebe hat immer Sinn ."},
      {"с and a noun after the subject: the verb after both",
       "src=мама n n Mama f=13 c30=3\nsrc=с p p mit\nsrc=папой n n Papa f=51\nsrc=очень d d sehr\n"
       "src=любили v v liebten f=02\nsrc=. . . .\n",
       "Mama mit Papa liebten sehr ."},
      {"с and a noun after the subject of a singular verb: a phrase, the verb before it",
       "src=я n n ich f=11 c30=5\nsrc=с p p mit\nsrc=томом name=1 n n Tom f=51\nsrc=часто d d oft\n"
       "src=гулял v v spazierte f=01\nsrc=. . . .\n",
       "ich spazierte mit Tom oft ."},
      {"not over a comma",
       "src=я n n ich f=11\nsrc=, , , ,\nsrc=конечно d d natürlich\nsrc=, , , ,\nsrc=знаю v v weiß f=11\n"
       "src=. . . .\n",
       "ich , natürlich , weiß ."},
      {"a focus particle before the subject stays with it: the verb after both",
       "src=только d d nur\nsrc=мой a a mein f=11\nsrc=брат n n Bruder f=11 c30=1\nsrc=в p p in\n"
       "src=саду n n \"dem Garten\" f=61\nsrc=работает v v arbeitet f=31\nsrc=. . . .\n",
       "nur mein Bruder arbeitet im Garten ."},
      {"man takes no genitive attribute: the noun after it is an object",
       "n n man f=11 c30=1 c32=1\nsrc=жителей sem=o n n Bewohner k0=ab f=22,42 c30=2 c32=2\n"
       "src=предупредили v v warnten f=02\nsrc=. . . .\n",
       "man warnten Bewohner ."},
  });
}

// ли after the first word of a clause: ob opens it and the verb goes last;
// a predicate without a verb goes after its subject and takes the copula.
TEST_F(GermanSentenceTest, ObForLi) {
  // In 'придёт ли он' the verb before ли is what is asked, so the clause opens with ob, then er,
  // with kommt last. With можно the word man that the rules put in lands after ob, and kann goes
  // last after bleiben. A ли inside a direct question ending in ? keeps the question order and
  // produces no ob.
  Run({
      {"a verb asked about",
       "src=я n n ich f=11\nsrc=знаю v v weiß f=11\nsrc=, , , ,\nsrc=придёт v v kommt f=31\nsrc=ли d d ob\n"
       "src=он n n er f=11 c30=1\nsrc=. . . .\n",
       "ich weiß , ob er kommt ."},
      {"a predicative adverb asked about: after its subject, the copula last",
       "src=я n n ich f=11\nsrc=знаю v v weiß f=11\nsrc=, , , ,\nsrc=важно d d wichtig\nsrc=ли d d ob\n"
       "src=это n n das c30=4\nsrc=. . . .\n",
       "ich weiß , ob das wichtig ist ."},
      {"a word the rules put in beside the word asked about (man for можно)",
       "src=скажи v v sag f=41\nsrc=, , , ,\nsrc=можно v v kann vk=m f=31\nsrc=ли d d ob\n"
       "src=остаться v v bleiben f=00\nsrc=. . . .\n",
       "sag , ob man bleiben kann ."},
      {"ли in a question of its own stays for the question order",
       "src=знаешь v v weißt f=21\nsrc=ли d d ob\nsrc=ты n n du f=11 c30=7\nsrc=? ? ? ?\n", "weißt du ?"},
  });
}

// A predicate that the copula steps join to its copula (ist wichtig) is the
// finite verb of a subordinate clause: it goes last.
TEST_F(GermanSentenceTest, CopulaJoinedToItsPredicateInASubordinateClause) {
  // Only the copula moves to the clause end; the predicate keeps its place before it, giving 'dass
  // das wichtig ist' and 'dass er hier ist' where a main clause would read 'ist wichtig'.
  Run({
      {"это and a predicative adverb",
       "src=я n n ich f=11\nsrc=думаю v v denke f=11\nsrc=, , , ,\nsrc=что 2 2 dass\nsrc=это n n das c30=4\n"
       "src=важно d d wichtig\nsrc=. . . .\n",
       "ich denke , dass das wichtig ist ."},
      {"a pronoun and an adverb of place",
       "src=я n n ich f=11\nsrc=знаю v v weiß f=11\nsrc=, , , ,\nsrc=что 2 2 dass\nsrc=он n n er f=11 c30=1\n"
       "src=здесь d d hier\nsrc=. . . .\n",
       "ich weiß , dass er hier ist ."},
  });
}

// A subordinate clause without a verb takes the copula last, in its
// subject's person and number; a comparison is no such clause.
TEST_F(GermanSentenceTest, CopulaEndsAVerblessSubordinateClause) {
  // Agreement follows the subject group, not the question word: кто before 'dieser Mensch' gives
  // ist, and the plural Schlüssel gives sind. A first-person subject takes bin ('dass ich Arzt
  // bin'), and a question mark puts the main clause in question order ('weißt du'). A comparison
  // opened by wie takes none, though its main clause gets ist and strips starke to stark. A
  // participle between commas becomes a relative clause 'das längst gebaut wurde', after which the
  // dass clause still ends with steht.
  Run({
      {"где and a plural subject",
       "src=знаю v v weiß f=11\nsrc=, , , ,\nsrc=где d d wo\nsrc=ключи n n \"die Schlüssel\" f=12 c30=2\nsrc=. . . .\n",
       "Ich weiß , wo die Schlüssel sind ."},
      {"кто is no subject: the copula agrees with the group after it",
       "src=знаю v v weiß f=11\nsrc=, , , ,\nsrc=кто n n wer f=11\nsrc=этот a a dieser f=11\n"
       "src=человек n n Mensch f=11 c30=1\nsrc=. . . .\n",
       "Ich weiß , wer dieser Mensch ist ."},
      {"a predicate adjective loses its ending",
       "src=знаю v v weiß f=11\nsrc=, , , ,\nsrc=что 2 2 dass\nsrc=она n n sie f=11 c30=3\nsrc=очень d d sehr\n"
       "src=умная a a kluge f=11\nsrc=. . . .\n",
       "Ich weiß , dass sie sehr klug ist ."},
      {"a first person subject and a predicate noun",
       "src=он n n er f=11 c30=1\nsrc=знает v v weiß f=13\nsrc=, , , ,\nsrc=что 2 2 dass\nsrc=я n n ich f=11 c30=5\n"
       "src=врач n n Arzt f=11\nsrc=. . . .\n",
       "er weiß , dass ich Arzt bin ."},
      {"a question after the clause",
       "src=ты n n du f=11 c30=7\nsrc=знаешь v v weißt f=21\nsrc=, , , ,\nsrc=где d d wo\n"
       "src=вокзал n n \"der Bahnhof\" f=11 c30=1\nsrc=? ? ? ?\n",
       "weißt du , wo der Bahnhof ist ?"},
      {"a comparison takes none",
       "src=он n n er f=11 c30=1\nsrc=сильный a a starke f=11\nsrc=, , , ,\nsrc=как 2 2 wie\n"
       "src=медведь n n \"der Bär\" f=11 c30=1\nsrc=. . . .\n",
       "er ist stark , wie der Bär ."},
      {"a clause with its verb takes none",
       "src=знаю v v weiß f=11\nsrc=, , , ,\nsrc=где d d wo\nsrc=он n n er f=11 c30=1\nsrc=живёт v v wohnt f=13\n"
       "src=. . . .\n",
       "Ich weiß , wo er wohnt ."},
      {"a participle after the comma: the clause goes on",
       "src=знаю v v weiß f=11\nsrc=, , , ,\nsrc=что 2 2 dass\nsrc=дом n n \"das Haus\" f=11 c30=4\nsrc=, , , ,\n"
       "src=построенный a a gebaute f=11\nsrc=давно d d längst\nsrc=, , , ,\nsrc=стоит v v steht f=13\nsrc=. . . .\n",
       "Ich weiß , dass das Haus , das längst gebaut wurde , steht ."},
  });
}

// A comparative adverb after the subject takes the copula: 'mein Bruder ist älter als ich'. A
// genitive attribute (Toms) and a word of degree (viel) keep their places, and a following als
// clause keeps its comma. A plural subject takes sind. A verb in the clause, or an adverb that is
// no comparative (schon), leaves the clause unchanged.
TEST_F(GermanSentenceTest, CopulaBeforeComparative) {
  Run({
      {"comparative and als after the subject",
       "src=брат n n \"mein Bruder\" f=11 c30=1\nsrc=старше d d älter\nec2=0 d d als\nsrc=меня n n ich f=10\n"
       "src=. . . .\n",
       "mein Bruder ist älter als ich ."},
      {"a genitive attribute and a word of degree before the comparative",
       "src=комната n n \"das Zimmer\" f=11 c30=4\nsrc=Тома n n Toms f=21\nsrc=гораздо d d viel\n"
       "src=меньше d d kleiner\nsrc=, , , ,\nsrc=чем 2 2 als\nsrc=я n n ich f=11 c30=5\nsrc=думал v v dachte f=01\n"
       "src=. . . .\n",
       "das Zimmer Toms ist viel kleiner , als ich dachte ."},
      {"a plural subject, the comparative at the end",
       "src=дети n n \"die Kinder\" f=11 c30=2\nsrc=старше d d älter\nsrc=. . . .\n", "die Kinder sind älter ."},
      {"a verb in the clause: no copula",
       "src=он n n er f=11 c30=1\nsrc=бегает v v läuft f=13\nsrc=быстрее d d schneller\nec2=0 d d als\n"
       "src=я n n ich f=10\nsrc=. . . .\n",
       "er läuft schneller als ich ."},
      {"an adverb that is no comparative: no copula",
       "src=он n n er f=11 c30=1\nsrc=уже d d schon\nsrc=. . . .\n", "er schon ."},
  });
}

// A quantity word drops the noun's article (viel Energie). With a plural noun, viel agrees as
// viele and wenig as wenige, and an adjective takes the strong ending (neuen → neue) once the
// article synthesis put on the quantity word is gone. 'wie viel' gives 'wie viele Bücher'. After a
// preposition einige becomes einigen before a dative plural, and with no noun after it viel stays
// as it is.
TEST_F(GermanSentenceTest, NoArticleAfterQuantity) {
  Run({
      {"mass noun", "src=много d d viel\nsrc=энергии n n \"die Energie\" f=41\nsrc=. . . .\n", "viel Energie ."},
      {"plural: viel agrees", "src=много d d viel\nsrc=книг n n \"die Bücher\" f=42\nsrc=. . . .\n", "viele Bücher ."},
      {"plural with an adjective: strong ending, the article on the quantity word goes",
       "src=мало d d \"die wenig\"\nsrc=новых a a neuen f=42\nsrc=книг n n Bücher f=42\nsrc=. . . .\n",
       "wenige neue Bücher ."},
      {"wie viel", "src=сколько d d wie ; d d viel\nsrc=книг n n \"die Bücher\" f=42\nsrc=? ? ? ?\n", "wie viele Bücher ?"},
      {"opening the sentence with its capital; the dative plural after a preposition",
       "p p vor\ncap=1 src=Несколько d d einige\nsrc=минут n n \"den Minuten\" tc=3 f=32\nsrc=. . . .\n",
       "vor einigen Minuten ."},
      {"no noun after it: nothing changes", "src=много d d viel\nsrc=работает v v arbeitet f=13\nsrc=. . . .\n",
       "viel arbeitet ."},
  });
}

// Imperatives open their clause: 'lesen Sie' moves before the fronted phrase and adverb. An
// imperative after und keeps its place, and bitte may stay before one. A question without a
// question word puts the verb first, while one with wer keeps its order. A fronted time adverb
// marked sem=t puts the verb second and the subject after it ('gestern sah ich ein Haus').
TEST_F(GermanSentenceTest, ClauseOrder) {
  // In dass clauses the finite verb goes last, behind heim, nicht or an inserted copula. A modal's
  // infinitive goes before the modal without zu, a composed form turns round ('heim gekommen
  // ist'), and a future becomes 'kommen wird', with nicht kept before the participle or
  // infinitive. In a main clause the participle goes last with nicht before it. An infinitive
  // after a finite verb gets a comma and zu, but after um only zu, and its object and nicht stay
  // in its own clause. A reflexive infinitive after a modal gives its pronoun to the modal ('ich
  // will mich waschen').
  Run({
      {"an imperative opens its clause: adverbs and phrases follow it",
       "src=перед p p vor\nsrc=едой n n \"dem Essen\" f=51\nsrc=внимательно d d aufmerksam\n"
       "src=прочитайте v v \"lesen Sie\" f=42\nsrc=инструкцию n n \"die Anleitung\" f=43\nsrc=. . . .\n",
       "lesen Sie vor dem Essen aufmerksam die Anleitung ."},
      {"an imperative that opens its clause stays; one after und keeps its place",
       "src=промойте v v \"spülen Sie\" f=42\nsrc=фильтр n n \"den Filter\" f=41\nsrc=и c c und\n"
       "src=закройте v v \"schließen Sie\" f=42\nsrc=крышку n n \"den Deckel\" f=41\nsrc=. . . .\n",
       "spülen Sie den Filter und schließen Sie den Deckel ."},
      {"an imperative that opens its clause stays first before a noun the nominative shares",
       "src=дайте v v \"geben Sie\" f=42\nsrc=мне n n mir f=30\nsrc=стакан n n \"das Glas\" f=11\n"
       "src=воды n n Wasser f=21\nsrc=. . . .\n",
       "geben Sie mir das Glas Wasser ."},
      {"an imperative after bitte",
       "src=пожалуйста d d bitte\nsrc=сначала d d zuerst\nsrc=закройте v v \"schließen Sie\" f=42\n"
       "src=окно n n \"das Fenster\" f=41\nsrc=! ! ! !\n",
       "bitte schließen Sie zuerst das Fenster !"},
      {"question puts the verb first",
       "src=ты n n du f=11 c30=7\nsrc=идёшь v v gehst f=17\nsrc=домой d d heim\nsrc=? ? ? ?\n", "gehst du heim ?"},
      {"question word keeps its place",
       "src=кто n n wer f=11\nsrc=идёт v v geht f=13\nsrc=домой d d heim\nsrc=? ? ? ?\n", "wer geht heim ?"},
      {"fronted time adverb: the verb comes second",
       "src=вчера sem=t d d gestern\nsrc=я n n ich f=11\nsrc=видел v v sah f=11\nsrc=дом n n \"das Haus\" f=41\nsrc=. . . .\n",
       "gestern sah ich ein Haus ."},
      {"subordinate clause: the verb goes last",
       "src=я n n ich f=11\nsrc=знаю v v weiß f=11\nsrc=, , , ,\nsrc=что 2 2 dass\nsrc=он n n er f=11\n"
       "src=пришёл v v kam f=11\nsrc=домой d d heim\nsrc=. . . .\n",
       "ich weiß , dass er heim kam ."},
      {"subordinate clause after a main clause without a subject noun",
       "src=все a a alle\nsrc=знают v v wissen f=32\nsrc=, , , ,\nsrc=что 2 2 dass\nsrc=он n n er f=11\n"
       "src=пьёт v v trinkt f=31\nsrc=мёд n n \"den Honig\" f=41\nsrc=. . . .\n",
       "alle wissen , dass er Honig trinkt ."},
      {"subordinate clause after a main clause without a verb",
       "src=я n n ich f=11\nsrc=рад span=0 \"\" \"\" froh\nsrc=, , , ,\nsrc=что 2 2 dass\nsrc=вы n n ihr f=12\n"
       "src=были v v wart f=02\nsrc=там d d dort\nsrc=. . . .\n",
       "ich froh , dass ihr dort wart ."},
      {"subordinate clause: nicht stays before the verb at its end",
       "src=я n n ich f=11\nsrc=знаю v v weiß f=11\nsrc=, , , ,\nsrc=что 2 2 dass\nsrc=она n n sie f=11\n"
       "src=не d d nicht\nsrc=была v v war f=03\nsrc=. . . .\n",
       "ich weiß , dass sie nicht war ."},
      {"subordinate clause: an inserted copula before the predicate goes last",
       "src=я n n ich f=11\nsrc=знаю v v weiß f=11\nsrc=, , , ,\nsrc=что 2 2 dass\nsrc=это n n das c30=4\n"
       "src=неправда n n \"die Unwahrheit\" f=13 c30=3 k0=A3\nsrc=. . . .\n",
       "ich weiß , dass das eine Unwahrheit ist ."},
      {"an opening subordinate clause ends at its comma though no subject follows",
       "src=если 2 2 wenn\nsrc=ты n n du f=11 c30=7\nsrc=готов wc=s a a bereit\nsrc=, , , ,\n"
       "src=начинаем v v beginnen f=12\nsrc=! ! ! !\n",
       "wenn du bereit bist , beginnen wir !"},
      {"a modal at the end of a subordinate clause: its infinitive before it, without zu",
       "src=думаю v v denke f=11\nsrc=, , , ,\nsrc=что 2 2 dass\nsrc=она n n sie f=11\nsrc=не d d nicht\n"
       "src=хочет ec2=1 v v will vk=m f=31 ; p \"\" *\nsrc=работать v v arbeiten f=00\nsrc=. . . .\n",
       "Ich denke , dass sie nicht arbeiten will ."},
      {"the modal's infinitive goes before it over its object; a governed preposition's empty slot parts nothing",
       "src=знаю v v weiß f=11\nsrc=, , , ,\nsrc=что 2 2 dass\nsrc=он n n er f=11\n"
       "src=может v v kann vk=m f=31\nsrc=купить v v kaufen f=00 ; p \"\" *\nsrc=машину n n \"das Auto\" f=43\n"
       "src=. . . .\n",
       "Ich weiß , dass er ein Auto kaufen kann ."},
      {"the future's werden of an opening subordinate clause governs nothing after its comma",
       "src=если 2 2 wenn\nsrc=будет v v wird pk=f f=31\nsrc=дождь n n \"der Regen\" f=11\nsrc=, , , ,\n"
       "src=мы n n wir f=11\nsrc=останемся wc=w w w \"werden bleiben\" f=12\nsrc=дома d d zuhause\nsrc=. . . .\n",
       "wenn der Regen sein wird , werden wir zuhause bleiben ."},
      {"composed form in a subordinate clause turns round",
       "src=я n n ich f=11\nsrc=знаю v v weiß f=11\nsrc=, , , ,\nsrc=что 2 2 dass\nsrc=он n n er f=11\n"
       "src=пришёл v v \"ist gekommen\" f=11\nsrc=домой d d heim\nsrc=. . . .\n",
       "ich weiß , dass er heim gekommen ist ."},
      {"a negated perfect in a subordinate clause: nicht before the participle",
       "src=он n n er f=11\nsrc=спросил v v fragte f=01\nsrc=, , , ,\nsrc=почему d d warum\nsrc=я n n ich f=11\n"
       "src=не d d nicht\nsrc=пришёл v v \"bin gekommen\" f=01\nsrc=. . . .\n",
       "er fragte , warum ich nicht gekommen bin ."},
      {"a negated perfect with an adverb after it: nicht stays where it was",
       "src=я n n ich f=11\nsrc=знаю v v weiß f=11\nsrc=, , , ,\nsrc=что 2 2 dass\nsrc=он n n er f=11\n"
       "src=не d d nicht\nsrc=пришёл v v \"ist gekommen\" f=01\nsrc=домой d d heim\nsrc=. . . .\n",
       "ich weiß , dass er nicht heim gekommen ist ."},
      {"a future turned round is left to the bracket",
       "src=я n n ich f=11\nsrc=знаю v v weiß f=11\nsrc=, , , ,\nsrc=что 2 2 dass\nsrc=он n n er f=11\n"
       "src=придёт v v \"wird kommen\" f=31\nsrc=. . . .\n",
       "ich weiß , dass er kommen wird ."},
      {"a negated future turned round: nicht stays before it",
       "src=я n n ich f=11\nsrc=знаю v v weiß f=11\nsrc=, , , ,\nsrc=что 2 2 dass\nsrc=он n n er f=11\n"
       "src=не d d nicht\nsrc=придёт v v \"wird kommen\" f=31\nsrc=. . . .\n",
       "ich weiß , dass er nicht kommen wird ."},
      {"a negated future moved to the clause end",
       "src=я n n ich f=11\nsrc=знаю v v weiß f=11\nsrc=, , , ,\nsrc=что 2 2 dass\nsrc=он n n er f=11\n"
       "src=не d d nicht\nsrc=придёт v v \"wird kommen\" f=31\nsrc=домой d d heim\nsrc=. . . .\n",
       "ich weiß , dass er nicht heim kommen wird ."},
      {"composed form: the participle goes to the clause end",
       "src=он n n er f=11\nsrc=сделал wc=w v v \"hat gemacht\" f=11\nsrc=работу n n \"die Arbeit\" f=41\nsrc=. . . .\n",
       "er hat eine Arbeit gemacht ."},
      {"не follows the simple verb", "src=я n n ich f=11\nsrc=не d d nicht\nsrc=знаю v v weiß f=11\nsrc=. . . .\n",
       "ich weiß nicht ."},
      {"не goes before the participle",
       "src=он n n er f=11\nsrc=не d d nicht\nsrc=сделал wc=w v v \"hat gemacht\" f=11\nsrc=работу n n \"die Arbeit\" f=41\n"
       "src=. . . .\n",
       "er hat die Arbeit nicht gemacht ."},
      {"infinitive after a finite verb gets zu and a comma",
       "src=я n n ich f=11\nsrc=решил v v beschloss f=11\nsrc=работать v v arbeiten f=00\nsrc=. . . .\n",
       "ich beschloss , zu arbeiten ."},
      {"an infinitive after a comma and um: no second comma",
       "src=я n n ich f=11\nsrc=работаю v v arbeite f=11\nsrc=, , , ,\nsrc=чтобы 2 2 um\nsrc=жить v v leben f=00\n"
       "src=. . . .\n",
       "ich arbeite , um zu leben ."},
      {"an object before the infinitive after um",
       "src=я n n ich f=11\nsrc=пришёл wc=w v v \"bin gekommen\" vk=f f=01\nsrc=, , , ,\nsrc=чтобы 2 2 um\n"
       "src=помочь v v helfen f=00\nsrc=тебе n n dir f=30\nsrc=. . . .\n",
       "ich bin gekommen , um dir zu helfen ."},
      {"infinitive with an object after a composed form: zu and the infinitive last",
       "src=я n n ich f=11\nsrc=пришла wc=w v v \"bin gekommen\" vk=f f=03\nsrc=его n n ihn f=40\n"
       "src=спасти v v retten f=00 ; p \"\" *\nsrc=. . . .\n",
       "ich bin gekommen , ihn zu retten ."},
      {"adverb and infinitive after a composed form",
       "src=я n n ich f=11\nsrc=не d d nicht\nsrc=осмелился wc=w w w \"habe gewagt\" f=01\n"
       "src=потребовать v v verlangen f=00\nsrc=больше d d mehr\nsrc=. . . .\n",
       "ich habe nicht gewagt , mehr zu verlangen ."},
      {"a verb in -ся governs the infinitive: its object before zu",
       "src=я n n ich f=11\nsrc=стараюсь w w \"bemühe mich\" iv=s f=11\nsrc=смотреть v v sehen f=00\n"
       "src=фильм n n \"den Film\" f=41\nsrc=. . . .\n",
       "ich bemühe mich , einen Film zu sehen ."},
      {"the infinitive's не stays in its clause, behind its object",
       "src=он n n er f=11\nsrc=решил v v \"hat beschlossen\" f=01\nsrc=не d d nicht\nsrc=покупать v v kaufen f=00\n"
       "src=машину n n \"das Auto\" f=43\nsrc=. . . .\n",
       "er hat beschlossen , das Auto nicht zu kaufen ."},
      {"the infinitive's не before a phrase",
       "src=я n n ich f=11\nsrc=решил v v beschloss f=11\nsrc=не d d nicht\nsrc=думать v v denken f=00\n"
       "src=о p p an c30=4\nsrc=работе n n \"die Arbeit\" f=43\nsrc=. . . .\n",
       "ich beschloss , nicht an die Arbeit zu denken ."},
      {"the governor's не stays before the comma of a zu-infinitive",
       "src=он n n er f=11\nsrc=не d d nicht\nsrc=решил wc=w v v \"hat beschlossen\" f=01\nsrc=купить v v kaufen f=00\n"
       "src=машину n n \"das Auto\" f=43\nsrc=. . . .\n",
       "er hat nicht beschlossen , das Auto zu kaufen ."},
      {"reflexive infinitive after a modal gives its pronoun to the modal",
       "src=я n n ich f=11\nsrc=хочу v v will f=11 vk=m\nsrc=мыться v v \"waschen mich\" iv=s f=00\nsrc=. . . .\n",
       "ich will mich waschen ."},
  });
}

// The clause of um, ohne + an infinitive: um governs its zu-infinitive,
// which takes its sich and its nicht with it.
TEST_F(GermanSentenceTest, InfinitiveClauseOfUm) {
  // The vor index comes from the table as in the other prefix tests. The first row's infinitive
  // 'vorbereiten sich' carries it, and the expected 'vorzubereiten' shows zu put inside the
  // separable verb, after its prefix.
  const std::string vor = std::to_string(SeparablePrefixes().Find("vor"));
  // Row owns its input as std::string, like the local Case of
  // ImperativeKeepsItsPrefixBeforeAnInfinitive, because the first row is built by concatenation.
  struct Row {
    const char* name;
    std::string sentence;
    const char* expected;
  };
  // The rows cover three placements of um. After a main clause, sich opens the infinitive's
  // clause. Opening the sentence, its nicht stays before zu and the main clause after the comma
  // goes verb-first ('um nicht zu vergessen , schreibt er'). After a verb of going, the infinitive
  // still takes zu rather than going bare.
  const std::vector<Row> rows = {
      {"um: the reflexive infinitive's sich opens its clause, zu goes inside the separable verb",
       "src=он n n er f=11\nsrc=работает v v arbeitet f=31\nsrc=, , , ,\nsrc=чтобы 2 2 um\n"
       "src=подготовиться w w \"vorbereiten sich\" iv=s pi=" + vor + " f=00\nsrc=к p p auf c30=4\n"
       "src=экзамену n n \"die Prüfung\" f=43\nsrc=. . . .\n",
       "er arbeitet , um sich auf die Prüfung vorzubereiten ."},
      {"um opening the sentence: its infinitive's не stays before it",
       "src=чтобы 2 2 um\nsrc=не d d nicht\nsrc=забыть v v vergessen f=00\n"
       "src=, , , ,\nsrc=он n n er f=11\nsrc=пишет v v schreibt f=31\nsrc=. . . .\n",
       "um nicht zu vergessen , schreibt er ."},
      {"um after a verb of going: its own zu-infinitive, not a bare one",
       "src=она n n sie f=13\nsrc=пошла base=по wc=w v v \"ist gegangen\" f=03\nsrc=, , , ,\nsrc=чтобы 2 2 um\n"
       "src=спать v v schlafen f=00\nsrc=. . . .\n",
       "sie ist gegangen , um zu schlafen ."},
  };
  for (const Row& c : rows) {
    SCOPED_TRACE(c.name);
    Build(c.sentence.c_str(), Direction::RussianToGerman);
    BuildGermanSentence(sn);
    EXPECT_EQ(GermanWords(sn), testkit::German(c.expected));
  }
}

// The comma before an infinitive that a linking verb's predicate governs
// goes after the predicate, which stays in the main clause.
TEST_F(GermanSentenceTest, CommaAfterTheLinkingVerbsPredicate) {
  // The comma moves from before the infinitive to after the adjective that governs it, so the
  // predicate stays in the main clause: 'ich war sehr froh , dich zu sehen'. An object before the
  // infinitive in the input goes into the infinitive's clause as well. nicht stays before the
  // predicate. A capitalised Было with a word of state gets es at the front and the comma after
  // schwer.
  Run({
      {"an adjective after a word of degree",
       "src=я n n ich f=11\nsrc=был v v war f=01\nsrc=очень d d sehr\nsrc=рад wc=s a a froh\n"
       "src=видеть v v sehen f=00\nsrc=тебя n n dich f=40\nsrc=. . . .\n",
       "ich war sehr froh , dich zu sehen ."},
      {"an object before the infinitive goes with it",
       "src=я n n ich f=11\nsrc=был v v war f=01\nsrc=рад wc=s a a froh\nsrc=тебя n n dich f=40\n"
       "src=видеть v v sehen f=00\nsrc=. . . .\n",
       "ich war froh , dich zu sehen ."},
      {"не before the predicate",
       "src=он n n er f=11\nsrc=был v v war f=01\nsrc=не d d nicht\nsrc=готов wc=s a a bereit\n"
       "src=ответить v v antworten f=00\nsrc=. . . .\n",
       "er war nicht bereit , zu antworten ."},
      {"a word of state after a capital Было",
       "cap=1 src=Было v v war f=04\nsrc=трудно d d schwer\nsrc=найти v v finden f=00\n"
       "src=работу n n \"die Arbeit\" f=41\nsrc=. . . .\n",
       "es war schwer , eine Arbeit zu finden ."},
  });
}

// Of several phrases before the subject only the first stays before the
// verb; the subject follows the verb, the other phrases follow the subject.
TEST_F(GermanSentenceTest, OnePhraseInTheFirstField) {
  // With an adverb of time and a place before the subject, gestern stays first, verb and subject
  // follow, and 'im Park' comes after the subject. Two prepositional phrases give 'am Montag
  // schrieben die Kinder in der Schule', with in + den Montag written am. A number with its noun
  // counts as one phrase ('im Jahr 2019'), and году adds no word to the output.
  Run({
      {"an adverb of time and a place",
       "src=вчера sem=t d d gestern\nsrc=в p p in\nsrc=парке n n \"dem Park\" f=61\nsrc=я n n ich f=11 c30=5\n"
       "src=видел v v sah f=01\nsrc=брата n n \"den Bruder\" f=41\nsrc=. . . .\n",
       "gestern sah ich im Park einen Bruder ."},
      {"two prepositional phrases and a noun subject",
       "src=в p p in\nsrc=понедельник n n \"den Montag\" f=41\nsrc=в p p in\nsrc=школе n n \"der Schule\" f=61\n"
       "src=дети n n \"die Kinder\" f=12 c30=2\nsrc=писали v v schrieben f=02\nsrc=. . . .\n",
       "am Montag schrieben die Kinder in der Schule ."},
      {"a phrase of a number and a noun is one phrase",
       "src=в d d \"im Jahr\"\nsrc=2019 a a 2019 f=31\nsrc=году d d *\nsrc=он n n er f=11 c30=1\n"
       "src=переехал v v zog f=01\nsrc=. . . .\n",
       "im Jahr 2019 zog er ."},
  });
}

// Phrases before a verb whose subject follows it: the first phrase alone
// before the verb.
TEST_F(GermanSentenceTest, PhrasesBeforeVerb) {
  // When the subject already follows the verb, the first phrase stays before the verb and the rest
  // come after it, ahead of the subject: 'im Sommer liegt im Gebirge der Schnee'. A composed form
  // keeps its participle last, after the subject ('gestern haben im Park die Kinder gespielt').
  // With one phrase the order is left as it is.
  Run({
      {"a noun of time and a place",
       "src=летом n n \"im Sommer\" f=51\nsrc=в p p in\nsrc=горах n n \"dem Gebirge\" f=62\n"
       "src=лежит v v liegt f=31\nsrc=снег n n \"der Schnee\" f=11 c30=1\nsrc=. . . .\n",
       "im Sommer liegt im Gebirge der Schnee ."},
      {"adverbs and a place before a composed form",
       "src=вчера sem=t d d gestern\nsrc=в p p in\nsrc=парке n n \"dem Park\" f=61\n"
       "src=играли wc=w v v \"haben gespielt\" f=02\nsrc=дети n n \"die Kinder\" f=12 c30=2\nsrc=. . . .\n",
       "gestern haben im Park die Kinder gespielt ."},
      {"one phrase keeps German's order",
       "src=летом n n \"im Sommer\" f=51\nsrc=лежит v v liegt f=31\nsrc=снег n n \"der Schnee\" f=11 c30=1\n"
       "src=. . . .\n",
       "im Sommer liegt der Schnee ."},
  });
}

// A relative clause is a subordinate one: its finite verb last, the
// participle before it, nicht before a simple verb; the main clause goes on
// after its comma.
TEST_F(GermanSentenceTest, VerbLastInRelativeClauses) {
  // The verb goes behind the phrase ('der in diesem Haus wohnt'), 'hast gegeben' becomes 'gegeben
  // hast' with mir before it, and 'in dem er nicht wohnt' keeps nicht before a simple verb. After
  // the closing comma the main clause resumes ('steht dort', 'war interessant'). A later aber
  // clause keeps its own order, and a weil clause gets the copula last ('weil sie alt ist').
  Run({
      {"simple verb after the relative pronoun",
       "src=я n n ich f=11\nsrc=знаю v v kenne f=11\nsrc=человека n n \"den Menschen\" f=41\nsrc=, , , ,\n"
       "base=котор src=который a a der f=11\nsrc=живёт v v wohnt f=31\nsrc=в p p in\n"
       "src=доме n n \"diesem Haus\" f=61\nsrc=. . . .\n",
       "ich kenne den Menschen , der in diesem Haus wohnt ."},
      {"composed form: participle, then the auxiliary",
       "src=книга n n \"das Buch\" f=11\nsrc=, , , ,\nbase=котор src=которую a a das f=41\nsrc=ты n n du f=11\n"
       "src=дал v v \"hast gegeben\" f=11\nsrc=мне n n mir f=30\nsrc=, , , ,\nsrc=была v v war f=03\n"
       "src=интересной a a interessant\nsrc=. . . .\n",
       "das Buch , das du mir gegeben hast , war interessant ."},
      {"after a preposition, with nicht",
       "src=дом n n \"das Haus\" f=11\nsrc=, , , ,\nsrc=в p p in\n"
       "base=котор src=котором a a dem f=61\nsrc=он n n er f=11\nsrc=не d d nicht\n"
       "src=живёт v v wohnt f=31\nsrc=, , , ,\nsrc=стоит v v steht f=31\nsrc=там d d dort\nsrc=. . . .\n",
       "das Haus , in dem er nicht wohnt , steht dort ."},
      // The clause finder looks past the relative clause for the next
      // subject and verb; the relative clause ends the main clause all the same.
      {"before a joined main clause",
       "src=я n n ich f=11\nsrc=знаю v v kenne f=11\nsrc=девушку n n \"das Mädchen\" f=41\nsrc=, , , ,\n"
       "base=котор src=которая a a das f=11\nsrc=живёт v v wohnt f=31\nsrc=здесь d d hier\nsrc=, , , ,\n"
       "src=но c c aber\nsrc=я n n ich f=11\nsrc=спешу v v eile f=11\nsrc=. . . .\n",
       "ich kenne das Mädchen , das hier wohnt , aber ich eile ."},
      {"composed form before a subordinate clause",
       "src=они n n sie f=12\nsrc=продали wc=w v v \"haben verkauft\" f=02\nsrc=машину n n \"das Auto\" f=41\n"
       "src=, , , ,\nbase=котор src=которую a a das f=41\nsrc=я n n ich f=11\nsrc=купил v v \"habe gekauft\" f=01\n"
       "src=, , , ,\nsrc=потому 2 2 weil\nsrc=она n n sie f=13\nsrc=старая a a alt\nsrc=. . . .\n",
       "sie haben das Auto verkauft , das ich gekauft habe , weil sie alt ist ."},
  });
}

// A relative clause on the subject of a subordinate clause cuts it before its
// verb: the verb goes last in the part after the relative clause, and a main
// clause after them all keeps its verb first.
TEST_F(GermanSentenceTest, VerbLastInASubordinateClauseCutByARelativeClause) {
  // In 'als der Junge , der nebenan wohnt , heim kam' the relative clause sits between subject and
  // verb. The part after its comma still belongs to the als clause, so kam goes last there, and
  // the main clause then opens with schlief. With a composed form the same holds: 'gekauft habe'
  // in the relative clause, 'teuer war' in the opening clause, then 'habe ich es gelesen'.
  Run({
      {"an opening clause, then the main clause",
       "src=когда 2 2 als\nsrc=мальчик n n \"der Junge\" f=11 c30=1\nsrc=, , , ,\n"
       "base=котор src=который a a der f=11\nsrc=живёт v v wohnt f=31\nsrc=рядом d d nebenan\nsrc=, , , ,\n"
       "src=пришёл v v kam f=01\nsrc=домой d d heim\nsrc=, , , ,\nsrc=мама n n \"die Mama\" f=13 c30=3\n"
       "src=уже d d schon\nsrc=спала v v schlief f=03\nsrc=. . . .\n",
       "als der Junge , der nebenan wohnt , heim kam , schlief die Mama schon ."},
      {"a composed form whose relative clause has an object pronoun",
       "src=хотя 2 2 obwohl\nsrc=книга n n \"das Buch\" f=11 c30=3\nsrc=, , , ,\n"
       "base=котор src=которую a a das f=41\nsrc=я n n ich f=11\nsrc=купил v v \"habe gekauft\" f=01\n"
       "src=, , , ,\nsrc=была v v war f=03\nsrc=дорогой a a teuer\nsrc=, , , ,\nsrc=я n n ich f=11\n"
       "src=читал wc=w v v \"habe gelesen\" f=01\nsrc=её n n es f=41\nsrc=. . . .\n",
       "obwohl das Buch , das ich gekauft habe , teuer war , habe ich es gelesen ."},
      {"after a main clause",
       "src=я n n ich f=11\nsrc=знаю v v weiß f=11\nsrc=, , , ,\nsrc=что 2 2 dass\n"
       "src=человек n n \"der Mensch\" f=11 c30=1\nsrc=, , , ,\nbase=котор src=который a a der f=11\n"
       "src=живёт v v wohnt f=31\nsrc=здесь d d hier\nsrc=, , , ,\nsrc=работает v v arbeitet f=31\n"
       "src=дома d d zuhause\nsrc=. . . .\n",
       "ich weiß , dass der Mensch , der hier wohnt , zuhause arbeitet ."},
  });
}

// с and a noun of no person between a subject and its plural verb say how:
// the verb goes second over them; a companion belongs to the subject.
TEST_F(GermanSentenceTest, VerbSecondOverWithOfManner) {
  // A noun naming no person after с, between a subject and its plural verb, is a manner phrase,
  // and the verb moves before it: 'wir akzeptieren mit der Freude ein Angebot'. A dictionary
  // phrase written gern is treated the same way. A companion such as папой stays with the subject,
  // and the verb stays after both.
  Run({
      {"a noun of no person",
       "src=мы n n wir f=12 c30=6\nsrc=с p p mit\nsrc=радостью n n \"der Freude\" f=53\n"
       "src=принимаем v v akzeptieren f=12\nsrc=предложение n n \"das Angebot\" f=41\nsrc=. . . .\n",
       "wir akzeptieren mit der Freude ein Angebot ."},
      {"a phrase of the dictionary",
       "src=мы n n wir f=12 c30=6\nsrc=\"с удовольствием\" p d gern\nsrc=придём v v kommen f=12\n"
       "src=. . . .\n",
       "wir kommen gern ."},
      {"a companion of the lexicon stays with the subject",
       "src=мама n n \"die Mama\" f=11 c30=3\nsrc=с p p mit\nsrc=папой n n \"dem Papa\" f=51\n"
       "src=танцевали v v tanzten f=02\nsrc=. . . .\n",
       "die Mama mit dem Papa tanzten ."},
  });
}

// The reflexive pronoun of an infinitive its finite verb governs: after the
// comma put in before a zu-infinitive, so it opens that infinitive's clause;
// after the governor of a bare infinitive.
TEST_F(GermanSentenceTest, ReflexiveOfAGovernedInfinitive) {
  // For a zu-infinitive, sich follows the inserted comma: 'hat beschlossen , sich mit der Musik zu
  // beschäftigen'. 'waschen mich' after ich gives 'mich zu waschen'. After a modal the pronoun
  // goes next to the modal and before morgen: 'wir können uns morgen treffen'.
  Run({
      {"a zu-infinitive with a phrase",
       "src=она n n sie f=11 c30=3\nsrc=решила wc=w v v \"hat beschlossen\" f=03\n"
       "src=заниматься w w \"beschäftigen sich\" iv=s f=00\nsrc=с p p mit\nsrc=музыкой n n \"der Musik\" f=53\n"
       "src=. . . .\n",
       "sie hat beschlossen , sich mit der Musik zu beschäftigen ."},
      {"a zu-infinitive alone after a simple verb",
       "src=я n n ich f=11\nsrc=забыл v v vergaß f=01\nsrc=умыться w w \"waschen mich\" iv=s f=00\n"
       "src=. . . .\n",
       "ich vergaß , mich zu waschen ."},
      {"a bare infinitive after a modal",
       "src=мы n n wir f=12 c30=6\nsrc=можем ec2=1 v v können vk=m f=12 ; p \"\" *\n"
       "src=встретиться w w \"treffen uns\" iv=s f=00\nsrc=завтра d d morgen\nsrc=. . . .\n",
       "wir können uns morgen treffen ."},
  });
}

// An opening subordinate clause ends at the comma put in before the
// infinitive its verb governs: its verb goes last before that comma, the
// infinitive's clause follows, and the main clause after both keeps its verb
// first.
TEST_F(GermanSentenceTest, OpeningClauseWithAGovernedInfinitive) {
  // The inserted comma closes the opening clause. 'hat beschlossen' turns round to 'beschlossen
  // hat' before it, and vergisst goes last. The infinitive's clause with zu follows, and the main
  // clause after the real comma opens with its verb (stiegen, schimpfe).
  Run({
      {"a composed form",
       "src=когда 2 2 als\nsrc=он n n er f=11 c30=1\nsrc=решил wc=w v v \"hat beschlossen\" f=01\n"
       "src=купить v v kaufen f=00\nsrc=дом n n \"ein Haus\" f=41\nsrc=, , , ,\n"
       "src=цены n n \"die Preise\" f=12 c30=2\nsrc=выросли v v stiegen f=02\nsrc=. . . .\n",
       "als er beschlossen hat , ein Haus zu kaufen , stiegen die Preise ."},
      {"a simple verb",
       "src=если 2 2 wenn\nsrc=ты n n du f=11 c30=7\nsrc=забудешь v v vergisst f=17\n"
       "src=закрыть v v schließen f=00\nsrc=окно n n \"das Fenster\" f=41\nsrc=, , , ,\n"
       "src=я n n ich f=11\nsrc=рассержусь v v schimpfe f=11\nsrc=. . . .\n",
       "wenn du vergisst , ein Fenster zu schließen , schimpfe ich ."},
  });
}

// A subject counted by a number, which the analysis reads in the accusative
// or the genitive, stands after the verb that a phrase before it puts second.
TEST_F(GermanSentenceTest, VerbSecondBeforeACountedSubject) {
  // Whether the counted noun comes in the accusative or the genitive, and whether the count is a
  // word or digits, the verb goes right after the fronted adverb or phrase and the counted group
  // follows it. A composed form keeps its participle last: 'gestern sind zwei Menschen gekommen'.
  Run({
      {"an adverb first, the group in the accusative",
       "src=вчера sem=t d d gestern\nsrc=два a a zwei f=41 c30=\\x02\nsrc=человека n n Menschen f=41\n"
       "src=пришли wc=w v v \"sind gekommen\" f=02\nsrc=. . . .\n",
       "gestern sind zwei Menschen gekommen ."},
      {"a phrase first, the counted noun in the genitive",
       "src=в p p in\nsrc=парке n n \"dem Park\" f=61\nsrc=пять a a fünf f=11 c30=\\x02\n"
       "src=студентов n n Studenten f=22\nsrc=работали v v arbeiteten f=02\nsrc=. . . .\n",
       "im Park arbeiteten fünf Studenten ."},
      {"digits count too",
       "src=вчера sem=t d d gestern\nsrc=5 a a 5 f=11\nsrc=студентов n n Studenten f=22\n"
       "src=пришли v v kamen f=02\nsrc=. . . .\n",
       "gestern kamen 5 Studenten ."},
  });
}

// In a clause with its verb last the verb's reflexive pronoun stands right
// after the subject, or after the word opening the clause where none comes
// before the verb; a main clause keeps it with its verb.
TEST_F(GermanSentenceTest, ReflexiveAfterTheSubjectInVerbLastClauses) {
  // Examples: 'dass er sich darüber freut' puts it after a pronoun and before a phrase. 'dass das
  // Wetter sich bald ändern wird' puts it after a noun subject, with werden last. 'dass er sich
  // geirrt hat' has the participle before the auxiliary. Where the subject follows the verb it
  // goes after wenn ('wenn sich morgen das Wetter ändert'). A relative word as subject takes it
  // right after ('der sich immer freut'), and a long noun subject sends it after dass.
  Run({
      {"after a subject pronoun, before a phrase",
       "src=я n n ich f=11\nsrc=знаю v v weiß f=11\nsrc=, , , ,\nsrc=что 2 2 dass\nsrc=он n n er f=11\n"
       "src=радуется w w \"freut sich\" iv=s f=31\nsrc=этому d d darüber\nsrc=. . . .\n",
       "ich weiß , dass er sich darüber freut ."},
      {"after a subject pronoun, before an adverb",
       "src=я n n ich f=11\nsrc=знаю v v weiß f=11\nsrc=, , , ,\nsrc=что 2 2 dass\nsrc=она n n sie f=11\n"
       "src=очень d d sehr\nsrc=волнуется w w \"sorgt sich\" iv=s f=31\nsrc=. . . .\n",
       "ich weiß , dass sie sich sehr sorgt ."},
      {"after a noun subject; the future's werden last",
       "src=я n n ich f=11\nsrc=думаю v v denke f=11\nsrc=, , , ,\nsrc=что 2 2 dass\n"
       "src=погода n n \"das Wetter\" f=11\nsrc=скоро d d bald\nsrc=изменится w w \"wird ändern sich\" iv=s f=31\n"
       "src=. . . .\n",
       "ich denke , dass das Wetter sich bald ändern wird ."},
      {"a composed past: participle, then the auxiliary",
       "src=он n n er f=11\nsrc=сказал v v sagte f=01\nsrc=, , , ,\nsrc=что 2 2 dass\nsrc=он n n er f=11\n"
       "src=ошибся w w \"hat geirrt sich\" iv=s f=01\nsrc=. . . .\n",
       "er sagte , dass er sich geirrt hat ."},
      {"an opening clause with a first-person subject",
       "src=если 2 2 wenn\nsrc=я n n ich f=11\nsrc=ошибаюсь w w \"irre mich\" iv=s f=11\nsrc=, , , ,\n"
       "src=скажи v v sag f=41\nsrc=. . . .\n",
       "wenn ich mich irre , sag ."},
      {"the relative word is the subject: right after it",
       "src=это n n das f=11\nsrc=человек n n \"der Mensch\" f=11\nsrc=, , , ,\n"
       "base=котор src=который a a der f=11\nsrc=всегда d d immer\nsrc=радуется w w \"freut sich\" iv=s f=31\n"
       "src=. . . .\n",
       "das ist der Mensch , der sich immer freut ."},
      {"no subject before the verb: after the opening word",
       "src=если 2 2 wenn\nsrc=завтра d d morgen\nsrc=изменится w w \"ändert sich\" iv=s f=31\n"
       "src=погода n n \"das Wetter\" f=11\nsrc=, , , ,\nsrc=мы n n wir f=12\nsrc=останемся v v bleiben f=12\n"
       "src=. . . .\n",
       "wenn sich morgen das Wetter ändert , bleiben wir ."},
      {"a subject too long to take it: after the opening word",
       "src=я n n ich f=11\nsrc=знаю v v weiß f=11\nsrc=, , , ,\nsrc=что 2 2 dass\n"
       "src=организация n n \"die Gesundheitsorganisation\" f=11\nsrc=радуется w w \"freut sich\" iv=s f=31\n"
       "src=. . . .\n",
       "ich weiß , dass sich die Gesundheitsorganisation freut ."},
      {"a main clause keeps it with its verb",
       "src=он n n er f=11\nsrc=радуется w w \"freut sich\" iv=s f=31\nsrc=этому d d darüber\nsrc=. . . .\n",
       "er freut sich darüber ."},
  });
}

// An opening subordinate clause takes the first place of the main clause:
// its finite verb comes right after the comma, whatever else opens it.
TEST_F(GermanSentenceTest, VerbSecondAfterAnOpeningClause) {
  // The verb comes right after the comma, and a subject pronoun right after the verb, whatever
  // opened the main clause: 'wenn du willst , gehen wir morgen'. A noun subject keeps its place
  // behind fronted phrases ('warteten im Haus die Gäste'), and a composed form gives 'habe ich
  // gestern geschlafen'. A correlative (dann), or desto with its comparative, keeps the first
  // place. A conjunction (aber), or a clause after a main clause, leaves the order alone.
  Run({
      {"an adverb and no subject",
       "src=когда 2 2 als\nsrc=мы n n wir f=12 c30=6\nsrc=приехали v v kamen f=02\nsrc=, , , ,\n"
       "src=дома d d zuhause\nsrc=спали v v schliefen f=02\nsrc=. . . .\n",
       "als wir kamen , schliefen wir zuhause ."},
      {"an adverb before the subject pronoun: the pronoun right after the verb",
       "src=если 2 2 wenn\nsrc=ты n n du f=11 c30=7\nsrc=хочешь v v willst f=17\nsrc=, , , ,\n"
       "src=завтра sem=t d d morgen\nsrc=мы n n wir f=12 c30=6\nsrc=пойдём v v gehen f=12\nsrc=. . . .\n",
       "wenn du willst , gehen wir morgen ."},
      {"a prepositional phrase and a span of time before the subject pronoun: the pronoun right after the verb",
       "src=когда 2 2 als\nsrc=он n n er f=11 c30=1\nsrc=пришёл v v kam f=01\nsrc=, , , ,\n"
       "src=в p p in\nsrc=комнате n n \"dem Zimmer\" f=61\nsrc=весь a a \"den ganzen\" f=41\n"
       "src=вечер n n Abend f=41\nsrc=мы n n wir f=12 c30=6\nsrc=сидели v v saßen f=02\nsrc=. . . .\n",
       "als er kam , saßen wir im Zimmer den ganzen Abend ."},
      {"a noun subject keeps its place",
       "src=когда 2 2 als\nsrc=он n n er f=11 c30=1\nsrc=пришёл v v kam f=01\nsrc=, , , ,\n"
       "src=в p p in\nsrc=доме n n \"dem Haus\" f=61\nsrc=гости n n \"die Gäste\" f=12 c30=2\n"
       "src=ждали v v warteten f=02\nsrc=. . . .\n",
       "als er kam , warteten im Haus die Gäste ."},
      {"не goes along and follows the object",
       "src=когда 2 2 als\nsrc=он n n er f=11 c30=1\nsrc=пришёл v v kam f=01\nsrc=, , , ,\n"
       "src=меня n n mich f=41\nsrc=не d d nicht\nsrc=ждали v v warteten f=02\nsrc=. . . .\n",
       "als er kam , warteten mich nicht ."},
      {"a composed form: the auxiliary first, the participle last",
       "src=когда 2 2 als\nsrc=он n n er f=11 c30=1\nsrc=пришёл v v kam f=01\nsrc=, , , ,\n"
       "src=вчера sem=t d d gestern\nsrc=я n n ich f=11\nsrc=спал wc=w v v \"habe geschlafen\" f=01\nsrc=. . . .\n",
       "als er kam , habe ich gestern geschlafen ."},
      {"the correlative keeps the first place",
       "src=если 2 2 wenn\nsrc=ты n n du f=11 c30=7\nsrc=придёшь v v kommst f=17\nsrc=, , , ,\n"
       "src=то d d dann\nsrc=я n n ich f=11\nsrc=останусь v v bleibe f=11\nsrc=. . . .\n",
       "wenn du kommst , dann bleibe ich ."},
      {"desto and its comparative keep the first place after je's clause",
       "src=чем 2 2 je\nsrc=больше d d mehr\nsrc=я n n ich f=11 c30=5\nsrc=читаю v v lese f=11\nsrc=, , , ,\n"
       "src=тем d d desto\nsrc=меньше d d weniger\nsrc=я n n ich f=11\nsrc=понимаю v v verstehe f=11\nsrc=. . . .\n",
       "je mehr ich lese , desto weniger verstehe ich ."},
      {"a conjunction keeps the clause's order",
       "src=когда 2 2 als\nsrc=он n n er f=11 c30=1\nsrc=пришёл v v kam f=01\nsrc=, , , ,\n"
       "src=а c c aber\nsrc=я n n ich f=11\nsrc=спал v v schlief f=01\nsrc=. . . .\n",
       "als er kam , aber ich schlief ."},
      {"after a main clause a clause keeps its order",
       "src=я n n ich f=11\nsrc=спал v v schlief f=01\nsrc=, , , ,\nsrc=когда 2 2 als\nsrc=он n n er f=11 c30=1\n"
       "src=пришёл v v kam f=01\nsrc=, , , ,\nsrc=а c c aber\nsrc=мы n n wir f=12\nsrc=ждали v v warteten f=02\n"
       "src=. . . .\n",
       "ich schlief , als er kam , aber wir warteten ."},
  });
}

// A phrase without a verb that opens the sentence before a comma is the
// main clause's first part: the verb comes right after it; a prepositional
// phrase loses its comma.
TEST_F(GermanSentenceTest, VerbSecondAfterAnOpeningPhrase) {
  // The verb moves right after the opening phrase, and a prepositional phrase loses its comma:
  // 'nach den Worten des Ministers tritt das Gesetz'. A gerund's phrase keeps its comma, and не
  // with a gerund read as an adverb becomes 'ohne den Weg zu kennen'. A dictionary phrase said as
  // a preposition (trotz) or adverb (trotzdem, leider) loses its comma, while a salutation keeps
  // it. A lone nein before the comma, no verb after it, or a subordinate clause after it leaves
  // the order unchanged.
  Run({
      {"a preposition and its noun group",
       "src=по p p nach\nsrc=словам n n \"den Worten\" f=32\nsrc=министра n n \"des Ministers\" f=21\n"
       "src=, , , ,\nsrc=закон n n \"das Gesetz\" f=11 c30=1\nsrc=вступит v v tritt f=31\nsrc=. . . .\n",
       "nach den Worten des Ministers tritt das Gesetz ."},
      {"a negated verb and a subject pronoun",
       "src=к p p zu\nsrc=сожалению n n \"dem Bedauern\" f=31\nsrc=, , , ,\nsrc=я n n ich f=11\n"
       "src=не d d nicht\nsrc=приду v v komme f=11\nsrc=. . . .\n",
       "zum Bedauern komme ich nicht ."},
      {"a gerund's phrase keeps its comma",
       "src=вернувшись y y zurückgekehrt\nsrc=домой d d heim\nsrc=, , , ,\nsrc=я n n ich f=11\n"
       "src=спал v v schlief f=01\nsrc=. . . .\n",
       "zurückgekehrt heim , schlief ich ."},
      {"a gerund the analysis reads as an adverb, its object after it",
       "src=прочитав d d gelesen\nsrc=письмо n n \"den Brief\" f=41\nsrc=, , , ,\nsrc=она n n sie f=11 c30=3\n"
       "src=заплакала v v weinte f=03\nsrc=. . . .\n",
       "einen Brief gelesen , weinte sie ."},
      {"не and a gerund read as an adverb",
       "src=не d d nicht\nsrc=зная d d kennend\nsrc=дороги n n \"den Weg\" f=41\nsrc=, , , ,\n"
       "src=мы n n wir f=12 c30=6\nsrc=заблудились v v verirrten f=02\nsrc=. . . .\n",
       "ohne den Weg zu kennen , verirrten wir ."},
      {"a lone adverb before the comma stays apart",
       "src=нет d d nein\nsrc=, , , ,\nsrc=я n n ich f=11\nsrc=не d d nicht\nsrc=приду v v komme f=11\nsrc=. . . .\n",
       "nein , ich komme nicht ."},
      {"the noun after the preposition, in a form the nominative shares, is its object",
       "src=через p p durch\nsrc=лес n n \"den Wald\" f=11\nsrc=, , , ,\nsrc=мы n n wir f=12\n"
       "src=шли v v gingen f=02\nsrc=. . . .\n",
       "durch den Wald gingen wir ."},
      {"a phrase of the dictionary said as a preposition (несмотря на: trotz)",
       "src=несмотря d p trotz\nsrc=дождь n n \"des Regens\" f=11\nsrc=, , , ,\nsrc=мы n n wir f=12\n"
       "src=остались v v blieben f=02\nsrc=дома d d daheim\nsrc=. . . .\n",
       "trotz des Regens blieben wir daheim ."},
      {"a phrase of several words said as an adverb loses its comma (тем не менее: trotzdem)",
       "src=\"тем не менее\" a d trotzdem\nsrc=, , , ,\nsrc=он n n er f=11 c30=1\nsrc=пришёл v v kam f=01\n"
       "src=. . . .\n",
       "trotzdem kam er ."},
      {"such a phrase without its comma, a governed infinitive after the verb",
       "src=\"к сожалению\" p d leider\nsrc=он n n er f=11 c30=1\nsrc=решил wc=w v v \"hat beschlossen\" f=01\n"
       "src=остаться v v bleiben f=00\nsrc=дома d d daheim\nsrc=. . . .\n",
       "leider hat er beschlossen , daheim zu bleiben ."},
      {"a salutation the dictionary gives as one phrase keeps its comma",
       "src=\"уважаемые коллеги\" a d \"liebe Kollegen\"\nsrc=, , , ,\nsrc=мы n n wir f=12 c30=6\n"
       "src=благодарим v v danken f=12\nsrc=вас n n euch f=42\nsrc=. . . .\n",
       "liebe Kollegen , wir danken euch ."},
      {"no verb after the comma: nothing moves",
       "src=к p p zu\nsrc=сожалению n n \"dem Bedauern\" f=31\nsrc=, , , ,\nsrc=нет d d nein\nsrc=. . . .\n",
       "zum Bedauern , nein ."},
      {"a subordinate clause after the comma: no opening phrase",
       "src=по p p nach\nsrc=словам n n \"den Worten\" f=32\nsrc=, , , ,\nsrc=что 2 2 dass\nsrc=он n n er f=11\n"
       "src=пришёл v v kam f=01\nsrc=. . . .\n",
       "nach den Worten , dass er kam ."},
  });
}

// A word of its own before the sentence's first comma (Нет, Конечно,
// Спасибо,) leaves the clause after it to be ordered as a sentence.
TEST_F(GermanSentenceTest, ClauseAfterALoneOpeningWord) {
  // A lone word before the first comma is not used as the first field. After 'natürlich ,' the
  // rest stays subject-first ('ich helfe dir'). After 'ja ,' a composed form closes its bracket at
  // the end ('ich bin gestern gegangen'). The same holds when the word is read as a conjunction
  // (danke).
  Run({
      {"an adverb; the verb after the subject, the object pronoun after it",
       "src=конечно d d natürlich\nsrc=, , , ,\nsrc=я n n ich f=11\nsrc=тебе n n dir f=30\n"
       "src=помогу v v helfe f=11\nsrc=. . . .\n",
       "natürlich , ich helfe dir ."},
      {"a composed form: the bracket closes at the end",
       "src=да d d ja\nsrc=, , , ,\nsrc=я n n ich f=11\nsrc=вчера d d gestern\n"
       "src=ушёл wc=w v v \"bin gegangen\" f=01\nsrc=. . . .\n",
       "ja , ich bin gestern gegangen ."},
      {"a conjunction of one word (спасибо)",
       "src=спасибо c c danke\nsrc=, , , ,\nsrc=я n n ich f=11\nsrc=его n n ihn f=41\nsrc=знаю v v kenne f=11\n"
       "src=. . . .\n",
       "danke , ich kenne ihn ."},
  });
}

// A phrase before the subject is the first field of a main clause: the
// finite verb comes right before the subject's group.
TEST_F(GermanSentenceTest, VerbSecondAfterAPhraseBeforeTheSubject) {
  // The verb goes before the subject's group after a fronted phrase: 'im Jahr 2019 ist er nach
  // Berlin umgezogen', 'die ganze Woche arbeiteten wir und ruhten'. After und the same gives
  // 'morgens ging er'. A span of time after a first phrase follows the subject ('am Samstag
  // arbeiteten wir den ganzen Tag'), and a quantity's adverb with its noun counts as one phrase.
  // An unknown word, a possessive, or чем with a comparative leaves the verb where it is.
  Run({
      {"a time phrase and a composed form",
       "src=в d d \"im Jahr\"\nsrc=2019 a a 2019 f=31\nsrc=году d d *\nsrc=он n n er f=11 c30=1\n"
       "src=переехал wc=w v v \"ist umgezogen\" f=01\nsrc=в p p nach\nsrc=Берлин n n Berlin f=41\nsrc=. . . .\n",
       "im Jahr 2019 ist er nach Berlin umgezogen ."},
      {"a prepositional phrase with a numeral, a noun subject with its adjective",
       "src=за p p vor\nsrc=два a a zwei f=11\nsrc=дня n n Tagen f=32\nsrc=мой a a mein f=11\n"
       "src=брат n n \"der Bruder\" f=11 c30=1\nsrc=заболел v v erkrankte f=01\nsrc=. . . .\n",
       "vor zwei Tagen erkrankte mein der Bruder ."},
      {"a noun in the accusative; a second verb after und",
       "src=всю a a \"die ganze\" f=41\nsrc=неделю n n Woche f=41\nsrc=мы n n wir f=12 c30=6\n"
       "src=работали v v arbeiteten f=02\nsrc=и c c und\nsrc=отдыхали v v ruhten f=02\nsrc=. . . .\n",
       "die ganze Woche arbeiteten wir und ruhten ."},
      {"after und", "src=я n n ich f=11\nsrc=спал v v schlief f=01\nsrc=, , , ,\nsrc=и c c und\nsrc=утром d d morgens\n"
       "src=он n n er f=11 c30=1\nsrc=ушёл v v ging f=01\nsrc=. . . .\n",
       "ich schlief , und morgens ging er ."},
      {"an adverb before a verb whose subject follows it: the subject stays after the verb",
       "src=скоро d d bald\nsrc=придёт v v kommt f=31\nsrc=зима n n \"der Winter\" f=11 c30=1\nsrc=. . . .\n",
       "bald kommt der Winter ."},
      {"a prepositional phrase, then a span of time: the first phrase alone is the first field",
       "src=в p p am\nsrc=субботу n n Samstag f=41\nsrc=весь a a \"den ganzen\" f=41\nsrc=день n n Tag f=41\n"
       "src=мы n n wir f=12 c30=6\nsrc=работали v v arbeiteten f=02\nsrc=. . . .\n",
       "am Samstag arbeiteten wir den ganzen Tag ."},
      {"a word of time, then a span of time",
       "src=вчера sem=t d d gestern\nsrc=весь a a \"den ganzen\" f=41\nsrc=вечер n n Abend f=41\n"
       "src=мы n n wir f=12 c30=6\nsrc=читали v v lasen f=02\nsrc=. . . .\n",
       "gestern lasen wir den ganzen Abend ."},
      {"a quantity's adverb belongs to its noun: one phrase",
       "src=несколько d d einige\nsrc=дней n n Tage f=42\nsrc=мы n n wir f=12 c30=6\nsrc=ждали v v warteten f=02\n"
       "src=. . . .\n",
       "einige Tage warteten wir ."},
      {"an unknown word before the subject is its own: nothing moves",
       "src=млечный span=0 \"\" \"\" mletschny\nsrc=путь n n \"der Weg\" f=11 c30=1\nsrc=сияет v v leuchtet f=31\n"
       "src=. . . .\n",
       "mletschny der Weg leuchtet ."},
      {"a possessive is no subject",
       "src=в p p in\nsrc=ответ n n \"die Antwort\" f=41\nsrc=на p p auf\nsrc=Ваш a a Ihr f=41\n"
       "src=запрос n n Gesuch f=41\nsrc=сообщаю v v teile f=11\nsrc=. . . .\n",
       "in die Antwort auf Ihr Gesuch teile ."},
      {"чем and a comparative keep their clause",
       "src=чем n n was f=51\nsrc=больше d d mehr\nsrc=я n n ich f=11\nsrc=работаю v v arbeite f=11\nsrc=. . . .\n",
       "was mehr ich arbeite ."},
  });
}

// After a fronted part the subject pronoun comes before the verb's reflexive
// pronoun; a noun subject may follow it.
TEST_F(GermanSentenceTest, ReflexiveAfterTheSubjectPronoun) {
  // After a fronted part the pronoun subject comes right after the verb and before sich: 'heute
  // freut er sich', 'am Samstag haben wir uns getroffen'. A noun subject comes after the
  // reflexive: 'hat sich der Vater getroffen'. Only the first reading is written, so the other
  // reading's 'bedanke mich' adds nothing after 'danke ich'. A yes/no question gives 'freust du
  // dich'.
  Run({
      {"a simple reflexive verb",
       "src=сегодня sem=t d d heute\nsrc=он n n er f=11 c30=1\nsrc=радуется w w \"freut sich\" f=31\n"
       "src=. . . .\n",
       "heute freut er sich ."},
      {"a composed form after a phrase",
       "src=в p p am\nsrc=субботу n n Samstag f=41\nsrc=мы n n wir f=12 c30=6\n"
       "src=встретились wc=w w w \"haben getroffen uns\" iv=s f=02\nsrc=. . . .\n",
       "am Samstag haben wir uns getroffen ."},
      {"after an opening clause",
       "src=когда 2 2 als\nsrc=он n n er f=11 c30=1\nsrc=пришёл v v kam f=01\nsrc=, , , ,\n"
       "src=мы n n wir f=12 c30=6\nsrc=обрадовались w w \"freuten uns\" f=02\nsrc=. . . .\n",
       "als er kam , freuten wir uns ."},
      {"a noun subject follows the reflexive",
       "src=в p p am\nsrc=субботу n n Samstag f=41\nsrc=отец n n \"der Vater\" f=11 c30=1\n"
       "src=встретился wc=w w w \"hat getroffen sich\" iv=s f=01\nsrc=. . . .\n",
       "am Samstag hat sich der Vater getroffen ."},
      {"another reading's reflexive is no word of the sentence",
       "src=заранее sem=t d d vorher\nsrc=я n n ich f=11 c30=5\n"
       "src=благодарю v v danke f=11 || src=благодарю v v \"bedanke mich\" iv=s f=11\nsrc=. . . .\n",
       "vorher danke ich ."},
      {"a yes/no question puts the verb first, its subject pronoun before the reflexive",
       "src=ты n n du f=11 c30=7\nsrc=радуешься w w \"freust dich\" f=21\nsrc=? ? ? ?\n", "freust du dich ?"},
  });
}

// A question word after a comma opens an indirect question or a relative
// clause of place: its finite verb goes last; a question's main clause
// before it takes the question order.
TEST_F(GermanSentenceTest, VerbLastInIndirectQuestions) {
  // wo, warum, wohin, or über with a form of что after a comma make the clause verb-last: 'wo er
  // hier wohnt', 'warum ich heim gegangen bin'. A relative clause of place ends at its comma, and
  // the main clause goes on ('steht dort'). After a dass clause, a further 'über was ich spreche'
  // is verb-last as well. With a question mark, the main clause before the comma becomes 'weißt
  // du'.
  Run({
      {"a simple verb",
       "src=я n n ich f=11\nsrc=знаю v v weiß f=11\nsrc=, , , ,\nsrc=где d d wo\nsrc=он n n er f=11\n"
       "src=живёт v v wohnt f=31\nsrc=здесь d d hier\nsrc=. . . .\n",
       "ich weiß , wo er hier wohnt ."},
      {"a composed form turns round",
       "src=он n n er f=11\nsrc=спросил v v fragte f=01\nsrc=, , , ,\nsrc=почему d d warum\nsrc=я n n ich f=11\n"
       "src=ушёл wc=w v v \"bin gegangen\" f=01\nsrc=домой d d heim\nsrc=. . . .\n",
       "er fragte , warum ich heim gegangen bin ."},
      {"a relative clause of place before the main clause goes on",
       "src=деревня n n \"das Dorf\" f=11 c30=4\nsrc=, , , ,\nsrc=где d d wo\nsrc=мы n n wir f=11\n"
       "src=жили v v wohnten f=02\nsrc=тогда d d damals\nsrc=, , , ,\nsrc=стоит v v steht f=31\nsrc=там d d dort\n"
       "src=. . . .\n",
       "das Dorf , wo wir damals wohnten , steht dort ."},
      {"a preposition and a form of что after a subordinate clause",
       "src=я n n ich f=11\nsrc=думаю v v denke f=11\nsrc=, , , ,\nsrc=что 2 2 dass\nsrc=он n n er f=11\n"
       "src=не d d nicht\nsrc=знает v v weiß f=31\nsrc=, , , ,\nsrc=о p p über\nsrc=чём n n was f=41\n"
       "src=я n n ich f=11\nsrc=говорю v v spreche f=11\nsrc=. . . .\n",
       "ich denke , dass er nicht weiß , über was ich spreche ."},
      {"in a question the main clause before it takes the question order",
       "src=ты n n du f=11 c30=7\nsrc=знаешь v v weißt f=17\nsrc=, , , ,\nsrc=куда d d wohin\n"
       "src=он n n er f=11\nsrc=идёт v v geht f=31\nsrc=? ? ? ?\n",
       "weißt du , wohin er geht ?"},
  });
}

// когда comes in as als in all three rows, and the verb and the sentence's end decide the German.
// With a present verb it becomes wenn, its verb goes last and the main clause is inverted. With a
// past verb als stays. A question opening with когда becomes wann and takes the question order.
TEST_F(GermanSentenceTest, KogdaByTenseAndQuestion) {
  Run({
      {"present: wenn, its verb last, the main clause inverted",
       "src=когда 2 2 als\nsrc=солнце n n \"die Sonne\" f=13 c30=3\nsrc=светит v v scheint f=13\nsrc=, , , ,\n"
       "src=мы n n wir f=12 c30=6\nsrc=гуляем v v gehen f=12\nsrc=. . . .\n",
       "wenn die Sonne scheint , gehen wir ."},
      {"past: als stays",
       "src=когда 2 2 als\nsrc=он n n er f=11 c30=1\nsrc=пришёл v v kam f=01\nsrc=, , , ,\n"
       "src=я n n ich f=11\nsrc=спал v v schlief f=01\nsrc=. . . .\n",
       "als er kam , schlief ich ."},
      {"a question opening with когда asks wann",
       "src=когда 2 2 als\nsrc=ты n n du f=11 c30=7\nsrc=идёшь v v gehst f=17\nsrc=? ? ? ?\n", "wann gehst du ?"},
  });
}

// The noun of a clause of having is a first mention: das Buch becomes ein Buch, den Garten becomes
// einen Garten, and das eigene becomes ein eigenes. A plural with an adjective loses its article
// and takes the strong ending ('gute Freunde'), while a noun after a preposition keeps its
// article. The нет line turns the article into kein or keine. With a possessive there is no
// article to turn, so nicht follows the noun. A Russian plural деньги gives Geld without article,
// and each of two clauses keeps its own negation.
TEST_F(GermanSentenceTest, WhatSomeoneHasIsAFirstMention) {
  Run({
      {"neuter noun", "src=я n n ich c30=5\nsrc=у v v habe f=11\nsrc=книга n n \"das Buch\" f=43\nsrc=. . . .\n",
       "ich habe ein Buch ."},
      {"masculine noun", "src=я n n ich c30=5\nsrc=у v v habe f=11\nsrc=дом n n \"den Garten\" f=41\nsrc=. . . .\n",
       "ich habe einen Garten ."},
      {"neuter with an adjective: the strong ending",
       "src=она n n sie c30=3\nsrc=у v v hat f=13\nsrc=свой a a \"das eigene\" f=41\nsrc=дом n n Haus f=41\n"
       "src=. . . .\n",
       "sie hat ein eigenes Haus ."},
      {"plural: no article, strong ending",
       "src=я n n ich c30=5\nsrc=у v v habe f=11\nsrc=хорошие a a \"die guten\" f=42\nsrc=друзья n n Freunde f=42\n"
       "src=. . . .\n",
       "ich habe gute Freunde ."},
      {"a noun after a preposition keeps its article",
       "src=я n n ich c30=5\nsrc=у v v habe f=11\nsrc=в p p in\nsrc=квартире n n \"der Wohnung\" f=43\n"
       "src=комната n n \"die Stube\" f=43\nsrc=. . . .\n",
       "ich habe in der Wohnung eine Stube ."},
      {"negated: kein", "src=я n n ich c30=5\nsrc=у v v habe f=11\nsrc=книги n n \"das Buch\" f=43\n"
       "src=нет \\0 \\0 *\nsrc=. . . .\n",
       "ich habe kein Buch ."},
      {"negated plural: keine", "src=я n n ich c30=5\nsrc=у v v habe f=11\nsrc=детей n n \"die Kinder\" f=42\n"
       "src=нет \\0 \\0 *\nsrc=. . . .\n",
       "ich habe keine Kinder ."},
      {"Russian plural, German singular: a mass noun without article",
       "src=я n n ich c30=5\nsrc=у v v habe f=11\nsrc=деньги n n \"das Geld\" f=42\nsrc=. . . .\n",
       "ich habe Geld ."},
      {"negated without an article to turn: nicht",
       "src=я n n ich c30=5\nsrc=у v v habe f=11\nsrc=твоей a a dein f=43\nsrc=книги n n Buch f=43\n"
       "src=нет \\0 \\0 *\nsrc=. . . .\n",
       "ich habe dein Buch nicht ."},
      {"negated, a clause after: the negation of its own clause",
       "src=я n n ich c30=5\nsrc=у v v habe f=11\nsrc=времени n n \"die Zeit\" f=43\n"
       "src=нет \\0 \\0 *\nsrc=, , , ,\nsrc=потому_что 2 2 weil\nsrc=я n n ich f=11\n"
       "src=работаю v v arbeite f=11\nsrc=. . . .\n",
       "ich habe keine Zeit , weil ich arbeite ."},
      {"two clauses of having: each keeps its own negation",
       "src=я n n ich c30=5\nsrc=у v v habe f=11\nsrc=книга n n \"das Buch\" f=43\nsrc=, , , ,\n"
       "src=он n n er c30=1\nsrc=у v v hat f=13\nsrc=книги n n \"das Buch\" f=43\nsrc=нет \\0 \\0 *\n"
       "src=. . . .\n",
       "ich habe ein Buch , er hat kein Buch ."},
      {"another verb than the у haben: its object is a first mention all the same",
       "src=я n n ich c30=5\nsrc=имею v v habe f=11\nsrc=книга n n \"das Buch\" f=43\nsrc=. . . .\n",
       "ich habe ein Buch ."},
  });
}

// A second verb of the same subject after и, а, но, или goes right after
// the conjunction; the first verb's bracket closes before it.
TEST_F(GermanSentenceTest, VerbRightAfterAConjunctionThatJoinsItsSubject) {
  // The second verb goes right after und, aber or а, and any adverb or phrase before it moves
  // after it ('und hat lange gelesen'). The first verb's participle goes before the conjunction
  // ('genommen und'). A comma before а also closes the bracket ('gelesen , und bin dann früh
  // eingeschlafen'), even when the verb after it is unknown. A subject of its own, an object
  // before the second verb, or a neuter past with no subject to share keeps the clause's order.
  Run({
      {"an adverb before the second verb follows it",
       "src=она n n sie f=11 c30=3\nsrc=взяла wc=w v v \"hat genommen\" f=03\nsrc=книгу n n \"das Buch\" f=41\n"
       "src=и c c und\nsrc=долго d d lange\nsrc=читала wc=w v v \"hat gelesen\" f=03\nsrc=. . . .\n",
       "sie hat ein Buch genommen und hat lange gelesen ."},
      {"a prepositional phrase before it too",
       "src=он n n er f=11 c30=1\nsrc=пришёл wc=w v v \"ist gekommen\" f=01\nsrc=домой d d heim\nsrc=и c c und\n"
       "src=на p p an\nsrc=следующий a a nächsten f=41\nsrc=день n n \"dem Tag\" f=41\n"
       "src=уехал wc=w v v \"ist gefahren\" f=01\nsrc=. . . .\n",
       "er ist heim gekommen und ist an nächsten dem Tag gefahren ."},
      {"after a comma and а: the comma closes the bracket",
       "src=я n n ich f=11\nsrc=читал wc=w v v \"habe gelesen\" f=01\nsrc=вечером d d abends\nsrc=, , , ,\n"
       "src=а c c und\nsrc=потом d d dann\nsrc=рано d d früh\nsrc=уснул wc=w v v \"bin eingeschlafen\" f=01\n"
       "src=. . . .\n",
       "ich habe abends gelesen , und bin dann früh eingeschlafen ."},
      {"не stays after the verb",
       "src=мы n n wir f=11 c30=6\nsrc=ждали v v warteten f=02\nsrc=и c c und\nsrc=не d d nicht\n"
       "src=ушли v v gingen f=02\nsrc=. . . .\n",
       "wir warteten und gingen nicht ."},
      {"a subject of its own keeps the order",
       "src=я n n ich f=11\nsrc=ждал wc=w v v \"habe gewartet\" f=01\nsrc=, , , ,\nsrc=но c c aber\n"
       "src=он n n er f=11 c30=1\nsrc=не d d nicht\nsrc=пришёл wc=w v v \"ist gekommen\" f=01\nsrc=. . . .\n",
       "ich habe gewartet , aber er ist nicht gekommen ."},
      {"an object before the second verb: no shared subject",
       "src=я n n ich f=11\nsrc=заболел wc=w v v \"bin erkrankt\" f=01\nsrc=, , , ,\nsrc=и c c und\n"
       "src=поездку n n \"die Reise\" f=43\nsrc=отложили wc=w v v \"hat verschoben\" f=02\nsrc=. . . .\n",
       "ich bin erkrankt , und eine Reise hat verschoben ."},
      {"a verb after the comma the analysis does not know: the comma closes the bracket all the same",
       "src=он n n er f=11 c30=1\nsrc=открыл wc=w v v \"hat geöffnet\" f=01\nsrc=окно n n \"das Fenster\" f=41\n"
       "src=, , , ,\nsrc=и c c und\nsrc=в p p in\nsrc=комнату n n \"das Zimmer\" f=41\n"
       "src=влетела span=0 \"\" \"\" wletela\nsrc=птица n n \"der Vogel\" f=11 c30=3\nsrc=. . . .\n",
       "er hat ein Fenster geöffnet , und ins Zimmer wletela der Vogel ."},
      {"a neuter past has no subject to share: it keeps its place",
       "src=я n n ich f=11\nsrc=пришёл wc=w v v \"bin gekommen\" f=01\nsrc=и c c und\nsrc=вдруг d d plötzlich\n"
       "src=стало v v wurde f=04\nsrc=тихо d d still\nsrc=. . . .\n",
       "ich bin gekommen und plötzlich wurde still ."},
  });
}

// The verb moves up to follow the subject: 'er arbeitet hier', 'ich warte euch'. nicht goes along
// and ends up after the objects. A composed form moves only its auxiliary, and the participle
// stays last ('er hat heute nicht gemacht'). A genitive attribute travels with its noun ('die
// Karten der Welt lügen oft'), and with no noun before the adverbs nothing moves.
TEST_F(GermanSentenceTest, VerbSecondAfterTheSubject) {
  Run({
      {"adverb between subject and verb",
       "src=он n n er f=11 c30=1\nsrc=здесь d d hier\nsrc=работает v v arbeitet f=13\nsrc=. . . .\n",
       "er arbeitet hier ."},
      {"object pronoun between subject and verb",
       "src=я n n ich f=11\nsrc=вас n n euch f=41\nsrc=жду v v warte f=11\nsrc=. . . .\n", "ich warte euch ."},
      {"не goes along and follows the objects",
       "src=я n n ich f=11\nsrc=вас n n euch f=41\nsrc=не d d nicht\nsrc=жду v v warte f=11\nsrc=. . . .\n",
       "ich warte euch nicht ."},
      {"composed form: the participle still goes last",
       "src=он n n er f=11\nsrc=сегодня d d heute\nsrc=не d d nicht\nsrc=сделал wc=w v v \"hat gemacht\" f=11\n"
       "src=. . . .\n",
       "er hat heute nicht gemacht ."},
      {"a genitive attribute stays with its noun",
       "src=карты n n \"die Karten\" f=12\nsrc=мира n n \"der Welt\" f=21\nsrc=часто d d oft\n"
       "src=лгут v v lügen f=12\nsrc=. . . .\n",
       "die Karten der Welt lügen oft ."},
      {"no noun before the adverbs: nothing moves",
       "src=очень d d sehr\nsrc=хорошо d d gut\nsrc=работает v v arbeitet f=13\nsrc=. . . .\n",
       "sehr gut arbeitet ."},
  });
}

}  // namespace
}  // namespace mireld
