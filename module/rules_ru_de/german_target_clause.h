// Cuts the Russian-ordered sentence into clauses for the German word order and
// classifies each clause by where its verb stands.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// Kinds of a target clause.
inline constexpr int kClauseUnknown = 0;
inline constexpr int kClauseSubjectFirst = 1;
inline constexpr int kClauseFronted = 4;
inline constexpr int kClauseSubordinate = 5;
inline constexpr int kClauseVerbFirstFronted = 6;
inline constexpr int kClauseVerbFirst = 7;
inline constexpr int kClauseImperative = 8;

struct TargetClause {
  int anchor = 0;      // the German verb belongs at this position
  int verbWord = 0;    // 0 none
  int verbMember = 0;  // source member of the verb word holding the verb
  int nextStart = 0;   // 0 when the clause runs to the sentence end
};

// Whether word w opens a relative clause: который, or a preposition and
// который, after a comma.
bool OpensRelativeClause(Sentence& sn, int w);

// Whether word w opens an indirect question (or a relative clause of place):
// a question word such as где, куда, почему after a comma.
bool OpensIndirectQuestion(Sentence& sn, int w);

// Whether word w is a phrase of several Russian words that German says as an
// adverb (к сожалению: leider, тем не менее: trotzdem, в конце концов:
// schließlich): a first field of its own, whatever class its first word has.
bool IsPhraseAdverb(Sentence& sn, int w);

// Member e of word w is a finite verb, or a predicate joined to its copula.
bool IsFiniteVerbMember(Sentence& sn, int w, int e);

// The first finite verb after word `start` up to the next comma, into
// clause.verbWord and clause.verbMember; nothing set when none.
void FirstFiniteVerb(Sentence& sn, int start, TargetClause& clause);

// The clause starting at `start`: its kind, with the results in `clause`.
// Inserts a comma word after a verb that an infinitive follows.
int FindTargetClause(Sentence& sn, int start, TargetClause& clause);

}  // namespace mireld
