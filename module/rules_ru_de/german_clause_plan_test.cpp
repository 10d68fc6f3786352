/*
 * Checks PlanGermanClause one clause at a time against a table of Russian sentences. Each case
 * builds its sentence, fills a fresh ClausePlan with a start word and with what came before it,
 * and plans that clause. It then compares the chosen type, first field and next clause start with
 * the expected values. It also requires the sentence dump to be unchanged, since planning decides
 * the order but moves no word.
 */
#include "module/rules_ru_de/german_clause_plan.h"

#include <gtest/gtest.h>

#include "module/model/word_table.h"
#include "testkit/context_fixture.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using testkit::Direction;

// One row of the table: the inputs a plan takes from the clauses before it (start, opening,
// previousKind) and the three results the plan must reach (type, field, next).
struct PlanCase {
  const char* name;
  const char* sentence;
  // The number of the clause's first word, counting from 1 over the lines of the sentence text.
  // For example, in "я знаю , что он пришёл ." the word что is on the fourth line, so that case
  // passes 4.
  int start;
  bool opening;           // only subordinate clauses before
  // The finder's kind for the clause before this one; cases that start at word 1 pass
  // kClauseUnknown because nothing precedes them.
  int previousKind;
  ClauseType type;
  FirstField field;
  // 0 means the clause runs to the sentence end. In the relative case "человек , который живёт
  // здесь , работает ." the clause from word 3 ends at the second comma, so next is 7, the word
  // работает.
  int next;               // the next clause's first word
};

// Adds nothing to ContextTest; the test body uses the inherited Build, Dump and sn.
class ClausePlanTest : public testkit::ContextTest {};

// Each step of the plan sets the clause's type and first field; the plan
// moves no word.
TEST_F(ClausePlanTest, TypeAndFirstFieldOfOneClause) {
  // Each sentence text has one word per newline-ended line, so the starts and next values count
  // those lines. Some sentences appear twice: once from word 1, and once from the next value that
  // the first run returns, with opening and previousKind set for that later clause. For example,
  // "он пришёл домой и сразу уснул ." gives next 5 from word 1, and is then planned from word 5
  // (сразу) as a Main clause with a Fronted first field. Without a comma the next clause starts
  // after the joining и. With a comma, as in "он пришёл , а потом уснул .", it starts at the
  // conjunction а itself, which is word 4.
  const PlanCase cases[] = {
      {"subject first: verb after the subject group",
       "src=он n n er f=11 c30=1\nsrc=здесь d d hier\nsrc=работает v v arbeitet f=13\nsrc=. . . .\n", 1, true,
       kClauseUnknown, ClauseType::Main, FirstField::SubjectGroup, 0},
      {"fronted time adverb: verb after it",
       "src=вчера sem=t d d gestern\nsrc=я n n ich f=11\nsrc=видел v v sah f=11\nsrc=. . . .\n", 1, true,
       kClauseUnknown, ClauseType::Main, FirstField::Fronted, 0},
      {"a phrase before the subject: verb before the subject's group",
       "src=в d d \"im Jahr\"\nsrc=2019 a a 2019 f=31\nsrc=году d d *\nsrc=он n n er f=11 c30=1\n"
       "src=переехал v v zog f=01\nsrc=. . . .\n",
       1, true, kClauseUnknown, ClauseType::Main, FirstField::Fronted, 0},
      {"two phrases before the verb, its subject after it: the first phrase is the first field",
       "src=утром sem=t d d morgens\nsrc=в p p in\nsrc=саду n n \"dem Garten\" f=61\nsrc=пели v v sangen f=02\n"
       "src=птицы n n \"die Vögel\" f=12 c30=2\nsrc=. . . .\n",
       1, true, kClauseUnknown, ClauseType::Main, FirstField::Fronted, 0},
      {"question", "src=ты n n du f=11 c30=7\nsrc=идёшь v v gehst f=17\nsrc=? ? ? ?\n", 1, true, kClauseUnknown,
       ClauseType::Question, FirstField::None, 0},
      {"a subordinate clause after a comma and что",
       "src=я n n ich f=11\nsrc=знаю v v weiß f=11\nsrc=, , , ,\nsrc=что 2 2 dass\nsrc=он n n er f=11\n"
       "src=пришёл v v kam f=11\nsrc=. . . .\n",
       4, false, kClauseSubjectFirst, ClauseType::Subordinate, FirstField::None, 0},
      {"a relative clause",
       "src=человек n n \"der Mensch\" f=11\nsrc=, , , ,\nbase=котор src=который a a der f=11\n"
       "src=живёт v v wohnt f=31\nsrc=здесь d d hier\nsrc=, , , ,\nsrc=работает v v arbeitet f=13\nsrc=. . . .\n",
       3, false, kClauseSubjectFirst, ClauseType::Relative, FirstField::None, 7},
      {"the rest of a main clause after a relative clause on its subject: the verb first",
       "src=студенты n n \"die Studenten\" f=12\nsrc=, , , ,\nbase=котор src=которые a a die f=12\n"
       "src=учатся v v lernen f=32\nsrc=, , , ,\nsrc=много d d viel\nsrc=работают v v arbeiten f=32\nsrc=. . . .\n",
       6, false, kClauseSubordinate, ClauseType::Main, FirstField::Fronted, 0},
      {"the main clause after an opening subordinate clause",
       "src=когда 2 2 als\nsrc=он n n er f=11 c30=1\nsrc=пришёл v v kam f=01\nsrc=, , , ,\n"
       "src=я n n ich f=11\nsrc=спал v v schlief f=01\nsrc=. . . .\n",
       5, true, kClauseSubordinate, ClauseType::Main, FirstField::OpeningClause, 0},
      {"um zu: an infinitive clause",
       "src=я n n ich f=11\nsrc=работаю v v arbeite f=11\nsrc=, , , ,\nsrc=чтобы 2 2 um\nsrc=жить v v leben f=00\n"
       "src=. . . .\n",
       4, false, kClauseSubjectFirst, ClauseType::Infinitive, FirstField::None, 0},
      {"the verb before its subject: the subject first",
       "src=пришёл v v kam f=01\nsrc=он n n er f=11 c30=1\nsrc=. . . .\n", 1, true, kClauseUnknown, ClauseType::Main,
       FirstField::Subject, 0},
      {"the subject first where the finder sees no kind: a clause without a subject follows",
       "n n man f=11 c30=1 c32=1\nsrc=жителей sem=o n n \"die Bewohner\" f=22,42 c30=2 c32=2\n"
       "src=предупредили v v \"hat gewarnt\" c32=3 f=01 ; p \"\" * c32=4\nsrc=, , , ,\nsrc=что 2 2 dass\n"
       "src=воды n n \"des Wassers\" k0=ab f=23 c30=4 c32=3\nsrc=не d d nicht\nsrc=будет v v wird f=31\n"
       "src=. . . .\n",
       1, true, kClauseUnknown, ClauseType::Main, FirstField::SubjectGroup, 5},
      {"a focus particle before the subject: the subject group is the first field",
       "src=только d d nur\nsrc=он n n er f=11 c30=1\nsrc=знает v v kennt f=31\nsrc=ответ n n Antwort f=41\n"
       "src=. . . .\n",
       1, true, kClauseUnknown, ClauseType::Main, FirstField::SubjectGroup, 0},
      {"an adverb of another kind before the subject stays the first field",
       "src=вчера sem=t d d gestern\nsrc=он n n er f=11 c30=1\nsrc=пришёл v v kam f=01\nsrc=. . . .\n", 1, true,
       kClauseUnknown, ClauseType::Main, FirstField::Fronted, 0},
      {"an imperative that opens its clause keeps its place: the noun after it is no subject",
       "src=дайте v v \"geben Sie\" f=42\nsrc=мне n n mir f=30\nsrc=стакан n n \"das Glas\" f=11\n"
       "src=воды n n Wasser f=21\nsrc=. . . .\n",
       1, true, kClauseUnknown, ClauseType::Unplaced, FirstField::None, 0},
      {"an imperative after an adverb: the imperative first",
       "src=регулярно d d regelmäßig\nsrc=проверяйте v v \"prüfen Sie\" f=42\nsrc=давление n n \"den Druck\" f=41\n"
       "src=. . . .\n",
       1, true, kClauseUnknown, ClauseType::Main, FirstField::Fronted, 0},
      {"a main clause ends after a conjunction that joins a second verb of its subject",
       "src=он n n er f=11 c30=1\nsrc=пришёл v v kam f=01\nsrc=домой d d heim\nsrc=и c c und\nsrc=сразу d d sofort\n"
       "src=уснул v v schlief f=01\nsrc=. . . .\n",
       1, true, kClauseUnknown, ClauseType::Main, FirstField::SubjectGroup, 5},
      {"after a comma the next clause starts at the conjunction",
       "src=он n n er f=11 c30=1\nsrc=пришёл v v kam f=01\nsrc=, , , ,\nsrc=а c c und\nsrc=потом d d dann\n"
       "src=уснул v v schlief f=01\nsrc=. . . .\n",
       1, true, kClauseUnknown, ClauseType::Main, FirstField::SubjectGroup, 4},
      {"the clause after the conjunction: its verb first",
       "src=он n n er f=11 c30=1\nsrc=пришёл v v kam f=01\nsrc=домой d d heim\nsrc=и c c und\nsrc=сразу d d sofort\n"
       "src=уснул v v schlief f=01\nsrc=. . . .\n",
       5, false, kClauseSubjectFirst, ClauseType::Main, FirstField::Fronted, 0},
      {"a subject after the conjunction: one clause",
       "src=он n n er f=11 c30=1\nsrc=пришёл v v kam f=01\nsrc=и c c und\nsrc=она n n sie f=11 c30=3\n"
       "src=ушла v v ging f=03\nsrc=. . . .\n",
       1, true, kClauseUnknown, ClauseType::Main, FirstField::SubjectGroup, 0},
      {"a comma and a joining conjunction end the clause where the finder sees no verb after them",
       "src=он n n er f=11 c30=1\nsrc=открыл wc=w v v \"hat geöffnet\" f=01\nsrc=окно n n \"das Fenster\" f=41\n"
       "src=, , , ,\nsrc=и c c und\nsrc=в p p in\nsrc=комнату n n \"das Zimmer\" f=41\n"
       "src=влетела span=0 \"\" \"\" wletela\nsrc=птица n n \"der Vogel\" f=11 c30=3\nsrc=. . . .\n",
       1, true, kClauseUnknown, ClauseType::Main, FirstField::SubjectGroup, 5},
      {"a subordinate clause before the joined one: the nearer",
       "src=я n n ich f=11\nsrc=знаю v v weiß f=11\nsrc=, , , ,\nsrc=что 2 2 dass\nsrc=он n n er f=11\n"
       "src=пришёл v v kam f=11\nsrc=, , , ,\nsrc=и c c und\nsrc=рад d d froh\nsrc=. . . .\n",
       1, true, kClauseUnknown, ClauseType::Main, FirstField::SubjectGroup, 4},
      {"a relative clause before the finder's next clause ends the clause",
       "src=я n n ich f=11\nsrc=знаю v v kenne f=11\nsrc=девушку n n \"das Mädchen\" f=41\nsrc=, , , ,\n"
       "base=котор src=которая a a das f=11\nsrc=живёт v v wohnt f=31\nsrc=, , , ,\nsrc=но c c aber\n"
       "src=я n n ich f=11\nsrc=спешу v v eile f=11\nsrc=. . . .\n",
       1, true, kClauseUnknown, ClauseType::Main, FirstField::SubjectGroup, 5},
      {"a subordinate clause a relative clause cuts before its verb: nothing of it moves",
       "src=когда 2 2 als\nsrc=мальчик n n \"der Junge\" f=11 c30=1\nsrc=, , , ,\n"
       "base=котор src=который a a der f=11\nsrc=живёт v v wohnt f=31\nsrc=, , , ,\nsrc=пришёл v v kam f=01\n"
       "src=домой d d heim\nsrc=, , , ,\nsrc=мама n n \"die Mama\" f=13 c30=3\nsrc=спала v v schlief f=03\n"
       "src=. . . .\n",
       1, true, kClauseUnknown, ClauseType::Unplaced, FirstField::None, 4},
      {"its rest after the relative clause: the verb last, up to the comma after it",
       "src=когда 2 2 als\nsrc=мальчик n n \"der Junge\" f=11 c30=1\nsrc=, , , ,\n"
       "base=котор src=который a a der f=11\nsrc=живёт v v wohnt f=31\nsrc=, , , ,\nsrc=пришёл v v kam f=01\n"
       "src=домой d d heim\nsrc=, , , ,\nsrc=мама n n \"die Mama\" f=13 c30=3\nsrc=спала v v schlief f=03\n"
       "src=. . . .\n",
       7, true, kClauseSubordinate, ClauseType::Subordinate, FirstField::None, 10},
      {"a main clause's rest after a relative clause stays main",
       "src=мальчик n n \"der Junge\" f=11 c30=1\nsrc=, , , ,\n"
       "base=котор src=который a a der f=11\nsrc=живёт v v wohnt f=31\nsrc=, , , ,\nsrc=пришёл v v kam f=01\n"
       "src=домой d d heim\nsrc=. . . .\n",
       6, false, kClauseSubordinate, ClauseType::Main, FirstField::Fronted, 0},
      {"the infinitive a subordinate clause's verb governs, after the comma put in before it",
       "src=когда 2 2 als\nsrc=он n n er f=11 c30=1\nsrc=решил v v beschloss f=01\n"
       "src=, !! !! ,\nsrc=купить v v kaufen f=00\nsrc=дом n n \"ein Haus\" f=41\nsrc=, , , ,\n"
       "src=цены n n \"die Preise\" f=12 c30=2\nsrc=выросли v v stiegen f=02\nsrc=. . . .\n",
       5, true, kClauseSubordinate, ClauseType::Unplaced, FirstField::None, 8},
      {"an adverb before a verb whose subject follows it: the verb stays second",
       "src=скоро d d bald\nsrc=придёт v v kommt f=31\nsrc=зима n n \"der Winter\" f=11 c30=1\nsrc=. . . .\n", 1, true,
       kClauseUnknown, ClauseType::Main, FirstField::Fronted, 0},
      {"an exclamation keeps the verb first", "src=пришёл v v kam f=01\nsrc=он n n er f=11 c30=1\nsrc=! ! ! !\n", 1,
       true, kClauseUnknown, ClauseType::Unplaced, FirstField::None, 0},
  };
  // The cases run in one loop, so one failing row does not stop the rows after it.
  for (const PlanCase& c : cases) {
    // Labels every failed expectation in this pass with the case name, since all rows share the
    // same EXPECT lines.
    SCOPED_TRACE(c.name);
    Build(c.sentence, Direction::RussianToGerman);
    // Takes a snapshot before planning; the check at the end compares against it to prove the plan
    // left every word in place.
    const std::string before = Dump();
    // A fresh plan for each row, so its defaults (next 0, type Unplaced, field None) cannot carry
    // over from the row before.
    ClausePlan plan;
    // Only the three inputs are set; type, field, next and the found clause are left for
    // PlanGermanClause to fill.
    plan.start = c.start;
    plan.opening = c.opening;
    plan.previousKind = c.previousKind;
    PlanGermanClause(sn, plan);
    EXPECT_EQ(plan.type, c.type);
    EXPECT_EQ(plan.field, c.field);
    // Next is checked as well as type and field. A wrong clause end would make the following
    // clause start at the wrong word.
    EXPECT_EQ(plan.next, c.next);
    // Also holds for the case with a governed infinitive: its sentence text already carries the
    // comma before купить, so the dump still matches.
    EXPECT_EQ(Dump(), before);
  }
}

}  // namespace
}  // namespace mireld
