// The German order of one clause: its type says where the finite verb goes,
// its first field what stands before the verb in a main clause. Every clause
// of a sentence is planned here (PlanGermanClause) before its finite verb is
// placed and its verb bracket built (german_sentence.cpp, OrderClauses).
#pragma once

#include <cstdint>

#include "module/model/word_table.h"
#include "module/rules_ru_de/german_target_clause.h"

namespace mireld {

enum class ClauseType : std::uint8_t {
  Unplaced,     // no finite verb to place, or an order German keeps as it is
  Main,         // verb second, right after the first field
  Subordinate,  // verb last (a conjunction or a question word opens it)
  Relative,     // verb last (который opens it)
  Question,     // verb first, or right after the question word
  Infinitive,   // no finite verb: the bracket puts zu and the infinitive last
};

// What fills the first field of a main clause.
enum class FirstField : std::uint8_t {
  None,
  OpeningClause,  // a subordinate clause or a phrase before the comma
  Fronted,        // the words before found.anchor: an object, adverbs, a phrase
  SubjectGroup,   // the subject with its attributes
  Subject,        // Russian put the verb first: it goes after the subject
};

struct ClausePlan {
  int start = 1;
  int next = 0;               // the next clause's first word; 0 at the sentence end
  int kind = kClauseUnknown;  // what the clause finder saw
  TargetClause found;
  bool opening = true;        // only subordinate clauses (or an opening phrase) so far
  int previousKind = kClauseUnknown;
  ClauseType type = ClauseType::Unplaced;
  FirstField field = FirstField::None;
  // A subject group (words subjectFrom .. subjectTo before the verb moves)
  // that goes right after the verb: the first field holds one phrase of
  // several before it.
  int subjectFrom = 0;
  int subjectTo = 0;
};

// Whether word w is a particle that singles out the word after it (только,
// даже: the rule lexicon's focus_particles).
bool IsFocusParticle(Sentence& sn, int w);

// Whether word w, after a comma, opens a subordinate clause: a subordinating
// conjunction, a relative pronoun, a question word.
bool OpensSubordinateClause(Sentence& sn, int w);

// Finds the clause at plan.start (plan.opening and plan.previousKind say what
// came before it) and decides its type and first field; moves no word, but
// the clause finder may insert the comma before a governed infinitive.
void PlanGermanClause(Sentence& sn, ClausePlan& plan);

}  // namespace mireld
