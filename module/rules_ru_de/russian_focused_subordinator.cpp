/*
 * Folds a focus particle into the subordinating conjunction right after it. The conjunction's Form
 * becomes the particle's German, a space and its own Form, and the particle, its source set to *,
 * is moved behind it.
 */
#include "module/rules_ru_de/russian_focused_subordinator.h"

#include <cstdint>

#include "module/grammar/rule_names_ru_de.h"
#include "module/grammar/sentence.h"
#include "module/model/reading_queries.h"
#include "module/model/word_movement.h"
#include "module/rules_ru_de/russian_rule_helpers.h"

namespace mireld {

void FocusedSubordinator(Sentence& sn) {
  // w + 2 must exist, because the word after the conjunction is the target of the move.
  for (int w = 1; w + 2 <= sn.WordCount; ++w) {
    if ((w > 1 && SourceOf(sn, w - 1) != ",") || !SubclassIs(WordEntry(sn, w + 1, 1), WordClass::Subordinator) ||
        !ru_de::lexicon::kFocusParticles.Contains(rules_ru::LowerFirstRussianSourceWord(sn, w).view()))
      continue;
    KeepFirstReading(sn, w);
    KeepFirstReading(sn, w + 1);
    TReadingEntry* particle = EntryOf(FirstReadingOf(sn, w), 1);
    TReadingEntry* conjunction = EntryOf(FirstReadingOf(sn, w + 1), 1);
    if (particle == nullptr || conjunction == nullptr) continue;
    const grammar::RuleRows other =
        ru_de::lexicon::kFocusedConjunctionParticles.Rows(rules_ru::LowerFirstRussianSourceWord(sn, w).view());
    // Without a row in focused_conjunction_particles, the particle's own Form goes first; with
    // one, the row's German column replaces it.
    platform::String255 joined(other.empty() ? particle->Form.view()
                                             : other.front()[ru_de::lexicon::focused_conjunction_particles::kGerman]);
    joined += " ";
    joined += conjunction->Form.view();
    conjunction->Form = joined.view();
    rules_ru::AbsorbEntries(FirstReadingOf(sn, w));
    FirstReadingOf(sn, w)->SourceText = "*";
    MoveWordRight(sn, static_cast<std::int16_t>(w + 2), static_cast<std::int16_t>(w));
    // With the loop's own increment, this steps past both the conjunction and the moved particle.
    ++w;
  }
}

}  // namespace mireld
