/*
 * Tests MarkImperativeAfterSubordinateClause on sentences that open with a wenn-clause, or once
 * with a main clause, and a comma. A verb taken as an imperative gains the field wc=i in its row;
 * every other case is expected back unchanged.
 */
#include "module/rules_de_ru/du_imperative.h"

#include <gtest/gtest.h>

#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using DuImperativeTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

// Wenn du Zeit hast, ... and Wenn ihr Zeit habt, ...
constexpr const char* kDuClause = "src=Wenn 2 2 если\nsrc=du n n ты f=11\nsrc=Zeit n n врем f=43\n"
                                  "src=hast v v име f=21\nsrc=, ** ** ,\n";
// The ihr clause's habt carries fc=38, one of the two form classes IsIhrForm accepts. Its ihr is
// what HasIhr finds when a later verb in -t follows.
constexpr const char* kIhrClause = "src=Wenn 2 2 если\nsrc=ihr n n вы f=12\nsrc=Zeit n n врем f=43\n"
                                   "src=habt v v име fc=38\nsrc=, ** ** ,\n";

std::string After(const char* clause, const char* rest) { return std::string(clause) + rest; }

TEST_F(DuImperativeTest, MarkImperativeAfterSubordinateClause) {
  // The inputs are held in named strings so the pointers from c_str() stay valid through RunEdits.
  // komme carries fc=23, a du form, but ich follows it. The bus and question cases have a form in
  // -t with no ihr in their wenn-clause.
  const std::string lies = After(kDuClause, "src=lies v v чита\nsrc=das t t *\nsrc=Buch n n книг f=14|44\nsrc=. . . .\n");
  const std::string kommIch = After(kDuClause, "src=komme v v прихо fc=23\nsrc=ich n n я f=11\nsrc=. . . .\n");
  const std::string kommt = After(kIhrClause, "src=kommt v v прихо fc=38\nsrc=! . . !\n");
  const std::string bus = "src=Wenn 2 2 если\nsrc=es n n оно f=14\nsrc=regnet v v ид fc=38\nsrc=, ** ** ,\n"
                          "src=kommt v v прихо fc=38\nsrc=der t t *\nsrc=Bus n n автобус f=11\nsrc=. . . .\n";
  // The clause before this comma opens with Ich, which is no subordinator, so lies stays unmarked.
  const std::string main = "src=Ich n n я f=11\nsrc=habe v v име fc=23\nsrc=Zeit n n врем f=43\nsrc=, ** ** ,\n"
                           "src=lies v v чита\nsrc=. . . .\n";
  const std::string question = After(kDuClause, "src=liest v v чита fc=38\nsrc=du n n ты f=11\nsrc=? . . ?\n");
  RunEdits({
      {"a bare stem after the comma of a wenn-clause: Wenn du Zeit hast, lies das Buch", lies.c_str(),
       MarkImperativeAfterSubordinateClause,
       After(kDuClause, "src=lies wc=i v v чита\nsrc=das t t *\nsrc=Buch n n книг f=14|44\nsrc=. . . .\n").c_str()},
      {"a subject pronoun after the verb: Wenn du Zeit hast, komme ich", kommIch.c_str(),
       MarkImperativeAfterSubordinateClause, kommIch.c_str()},
      {"the form in -t where the clause speaks to ihr: Wenn ihr Zeit habt, kommt!", kommt.c_str(),
       MarkImperativeAfterSubordinateClause,
       After(kIhrClause, "src=kommt wc=i v v прихо fc=38\nsrc=! . . !\n").c_str()},
      {"the form in -t elsewhere has its subject after it: Wenn es regnet, kommt der Bus", bus.c_str(),
       MarkImperativeAfterSubordinateClause, bus.c_str()},
      {"after a main clause: no imperative", main.c_str(), MarkImperativeAfterSubordinateClause, main.c_str()},
      {"a question: no imperative", question.c_str(), MarkImperativeAfterSubordinateClause, question.c_str()},
  });
}

}  // namespace
}  // namespace mireld
