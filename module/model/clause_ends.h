// The one clause-end test, for the rule wings (through module/grammar) and
// for the synthesis steps below them: a step names the kinds of word that end
// its clause. A word outside the sentence, a missing reading and a member a
// reading lacks read as absent unless a kind of the edges asks for them.
#pragma once

#include <cstdint>
#include <string_view>

#include "module/model/sentence_queries.h"
#include "module/model/vocabulary.h"
#include "module/model/word_table.h"
#include "platform/strings/literals.h"

namespace mireld {

// The coordinating conjunction of Russian source text.
inline constexpr auto kCoordinatingI = platform::cp1251("и");

// What ends a clause for a step; a step names the kinds it stops at.
enum class ClauseEnd : std::uint16_t {
  // The member asked about (member 1 unless the step names one) is:
  Mark = 1 << 0,          // a dash or a clause break ("**", "!!")
  Conjunction = 1 << 1,   // a conjunction (und, aber, oder)
  Subordinator = 1 << 2,  // a conjunction that opens a subordinate clause
  Preposition = 1 << 9,   // a preposition: a phrase of its own begins
  // The source text of the word is:
  Comma = 1 << 3,        // ","
  Punctuation = 1 << 4,  // one of , . ! ? ; : -
  RussianAnd = 1 << 10,  // и, written small (Russian source text)
  // Where the words stop:
  NoMember = 1 << 5,      // the word lacks the member, or is past the sentence
  PastSentence = 1 << 6,  // the position is past the last word
  LastWord = 1 << 7,      // the last word of the sentence, or past it
  NoReading = 1 << 8,     // the word has no reading (past the sentence)
};
constexpr ClauseEnd operator|(ClauseEnd a, ClauseEnd b) {
  return static_cast<ClauseEnd>(static_cast<std::uint16_t>(a) | static_cast<std::uint16_t>(b));
}
constexpr bool Has(ClauseEnd set, ClauseEnd kind) {
  return (static_cast<std::uint16_t>(set) & static_cast<std::uint16_t>(kind)) != 0;
}

// The sets the steps use.
// A clause ends at a mark, a conjunction or a subordinator, and past the words.
inline constexpr ClauseEnd kClauseBoundary =
    ClauseEnd::Mark | ClauseEnd::Conjunction | ClauseEnd::Subordinator | ClauseEnd::NoMember;
// Within a clause of coordinated parts: a subordinator does not end it.
inline constexpr ClauseEnd kCoordinateBoundary = ClauseEnd::Mark | ClauseEnd::Conjunction | ClauseEnd::NoMember;
// The predicate ends at a mark, a comma or a subordinator, or at the last word.
inline constexpr ClauseEnd kPredicateBoundary =
    ClauseEnd::Mark | ClauseEnd::Subordinator | ClauseEnd::Comma | ClauseEnd::LastWord;
// A comparison runs on to a mark, a comma or a subordinator.
inline constexpr ClauseEnd kComparisonBoundary = ClauseEnd::Mark | ClauseEnd::Subordinator | ClauseEnd::Comma;
// A subordinate or relative clause runs on to a mark or past the words.
inline constexpr ClauseEnd kClauseSign = ClauseEnd::Mark | ClauseEnd::PastSentence;
// In Russian source text: a punctuation mark, or no word.
inline constexpr ClauseEnd kPunctuationEnd = ClauseEnd::Punctuation | ClauseEnd::NoReading;
// A predicate without a verb (a short adjective, a comparative, a noun) ends
// at a comma, a conjunction, a preposition or the last word.
inline constexpr ClauseEnd kVerblessPredicateEnd =
    ClauseEnd::Comma | ClauseEnd::Conjunction | ClauseEnd::Preposition | ClauseEnd::LastWord;
// In Russian source text, a part of a coordination ends at a comma or и.
inline constexpr ClauseEnd kCoordinatePartEnd = ClauseEnd::Comma | ClauseEnd::RussianAnd;

// Member n of word w ends a clause by one of the kinds; the kinds of the
// source text and of the edges ask about the word.
inline bool EndsClause(Sentence& sn, int w, int n, ClauseEnd kinds) {
  if (Has(kinds, ClauseEnd::LastWord) && w >= sn.WordCount) return true;
  if (Has(kinds, ClauseEnd::PastSentence) && w > sn.WordCount) return true;
  const TReading* r = InSentence(sn, w) ? FirstReadingOf(sn, w) : nullptr;
  if (Has(kinds, ClauseEnd::NoReading) && r == nullptr) return true;
  const TReadingEntry* e = WordEntry(sn, w, n);
  if (Has(kinds, ClauseEnd::NoMember) && e == nullptr) return true;
  if (Has(kinds, ClauseEnd::Mark) && (SubclassIs(e, WordClass::Dash) || SubclassIs(e, WordClass::ClauseBreak)))
    return true;
  if (Has(kinds, ClauseEnd::Conjunction) && SubclassIs(e, WordClass::Conjunction)) return true;
  if (Has(kinds, ClauseEnd::Subordinator) && SubclassIs(e, WordClass::Subordinator)) return true;
  if (Has(kinds, ClauseEnd::Preposition) && SubclassIs(e, WordClass::Preposition)) return true;
  if (r == nullptr) return false;
  const std::string_view t = r->SourceText.view();
  if (Has(kinds, ClauseEnd::Comma) && t == ",") return true;
  if (Has(kinds, ClauseEnd::RussianAnd) && t == kCoordinatingI.view()) return true;
  return Has(kinds, ClauseEnd::Punctuation) &&
         (t == "," || t == "." || t == "!" || t == "?" || t == ";" || t == ":" || t == "-");
}
// Word w's member 1.
inline bool EndsClause(Sentence& sn, int w, ClauseEnd kinds) { return EndsClause(sn, w, 1, kinds); }

}  // namespace mireld
