#include "module/rules_ru_de/german_pronoun_order.h"

#include <string_view>

#include "module/grammar/rule_names_ru_de.h"
#include "module/model/word_movement.h"
#include "module/rules_ru_de/german_generation_support.h"
#include "module/rules_ru_de/german_gerund_phrase.h"

namespace mireld {

using namespace rules_ru::words;
using namespace german_generation;

namespace {

// An oblique personal pronoun said as one German word: not a possessive
// (его брат: sein), nor a pronoun a preposition took (mit ihm), nor one a
// rule made a nominative (старше меня: als ich).
bool IsObjectPronounWord(Sentence& sn, int w) {
  const TReadingEntry* m = WordEntry(sn, w, 1);
  if (m == nullptr || EntryCountOf(sn, w) != 1 || !WordClassIs(sn, w, 1, WordClass::Noun) ||
      m->Form.view().find(' ') != std::string_view::npos || m->Form.empty() || CaseAt(sn, w, 1) == Case::Nominative)
    return false;
  const platform::String255 source = rules_ru::LowerFirstRussianSourceWord(sn, w);
  for (std::string_view p : kObliquePersonalPronouns)
    if (source == p) return true;
  return false;
}

// A slot the clause order left with nothing to say (a moved verb's place).
bool IsUnsaid(Sentence& sn, int w) {
  const TReading* r = FirstReadingOf(sn, w);
  if (r == nullptr || r->EntryCount == 0) return false;
  for (int k = 1; k <= r->EntryCount; ++k)
    if (const TReadingEntry* m = EntryAt(const_cast<TReading*>(r), k); m == nullptr || m->Form != kUnsaidForm)
      return false;
  return true;
}

// An adverb the pronoun goes before: one word of its own, no negation, no
// focus particle, no gerund; a slot with nothing to say is passed too, and
// a negative pronoun (Sie haben uns nichts erzählt).
bool IsPassedAdverb(Sentence& sn, int w) {
  if (IsUnsaid(sn, w)) return true;
  if (EntryCountOf(sn, w) == 1 && WordClassIs(sn, w, 1, WordClass::Noun))
    return IsNegativeWord(rules_ru::LowerFirstRussianSourceWord(sn, w).view());
  if (EntryCountOf(sn, w) != 1 || !WordClassIs(sn, w, 1, WordClass::Adverb) || IsGerundWord(sn, w)) return false;
  const TReadingEntry* m = WordEntry(sn, w, 1);
  if (m == nullptr || m->Form.empty() || ClassIs(m, WordClass::Conjunction)) return false;
  const platform::String255 source = rules_ru::LowerFirstRussianSourceWord(sn, w);
  return source != kNe.view() && !ru_de::lexicon::kFocusParticles.Contains(source.view());
}

// The word before the middle field's adverbs: the finite verb, a subject
// pronoun, a comma or a subordinator (um, dass).
bool OpensMiddleField(Sentence& sn, int w) {
  return SourceOf(sn, w) == "," || WordClassIs(sn, w, 1, WordClass::Verb) ||
         WordClassIs(sn, w, 1, WordClass::ReflexiveVerb) || ClassIs(WordEntry(sn, w, 1), WordClass::Subordinator) ||
         IsGermanPersonalPronoun(sn, w);
}

}  // namespace

void ObjectPronounBeforeAdverbs(Sentence& sn) {
  for (int w = 3; w <= sn.WordCount; ++w) {
    // Asked of every word: the classes first, the source text last.
    if (!WordClassIs(sn, w, 1, WordClass::Noun) ||
        !(WordClassIs(sn, w - 1, 1, WordClass::Adverb) || WordClassIs(sn, w - 1, 1, WordClass::Noun)) ||
        !IsObjectPronounWord(sn, w))
      continue;
    int a = w - 1;
    while (a >= 1 && IsPassedAdverb(sn, a)) --a;
    if (a == w - 1 || a < 1 || !OpensMiddleField(sn, a)) continue;
    MoveWordLeft(sn, static_cast<std::int16_t>(a), static_cast<std::int16_t>(w));
  }
}

}  // namespace mireld
