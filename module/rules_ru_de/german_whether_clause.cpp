#include "module/rules_ru_de/german_whether_clause.h"

#include <cstdint>

#include "module/grammar/sentence.h"
#include "module/model/word_forms.h"
#include "module/model/word_movement.h"
#include "module/rules_ru_de/function_words.h"
#include "module/rules_ru_de/german_generation_support.h"

namespace mireld {

using namespace rules_ru::words;
using namespace german_generation;

namespace {

// The comma before the word ли follows, over the words the rules put in
// beside that word (можно ли: man kann); 0 when the word does not open its
// clause.
int CommaBeforeAsked(Sentence& sn, int li) {
  int words = 0;
  for (int x = li - 1; x >= 1; --x) {
    if (SourceOf(sn, x) == ",") return words == 1 ? x : 0;
    if (!SourceOf(sn, x).empty() && ++words > 1) return 0;
  }
  return 0;
}

// The subject a predicate without a verb is said of: a noun in the
// nominative, a personal pronoun, это.
bool SubjectAt(Sentence& sn, int w, int e) {
  return CaseAt(sn, w, e) == Case::Nominative || IsGermanPersonalPronoun(sn, w) ||
         GetRussianSourceWord(sn, w) == kEto.view();
}

}  // namespace

void ObForLi(Sentence& sn) {
  for (int w = 3; w < sn.WordCount; ++w) {
    if (GetRussianSourceWord(sn, w) != kLi.view()) continue;
    const int comma = CommaBeforeAsked(sn, w);
    if (comma == 0) continue;
    for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next)
      if (TReadingEntry* e = EntryAt(r, 1)) e->SetClasses(WordClass::Subordinator);
    MoveWordLeft(sn, static_cast<std::int16_t>(comma), static_cast<std::int16_t>(w));
    // ob now stands after the comma, the word asked about right after it.
    const int predicate = comma + 2;
    if (predicate != w || SubIsVerb(sn, predicate, 1)) continue;
    std::int16_t nw = 0, ne = 0, notFound = 1;
    FindFollowingNoun(sn, predicate, nw, ne, notFound);
    if (notFound != 0 || !SubjectAt(sn, nw, ne)) continue;
    MoveWordRight(sn, static_cast<std::int16_t>(nw + 1), static_cast<std::int16_t>(predicate));
  }
}

}  // namespace mireld
