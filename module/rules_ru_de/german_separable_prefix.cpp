#include "module/rules_ru_de/german_separable_prefix.h"

#include <string_view>

#include "module/morphology/german_verb_forms.h"
#include "module/morphology/pronoun_forms.h"
#include "module/rules_ru_de/german_generation_support.h"
#include "module/rules_ru_de/german_gerund_phrase.h"

namespace mireld {

using namespace german_generation;

namespace {

// A mark the prefix was written before: the prefix and one punctuation mark.
bool IsPrefixedMark(std::string_view form, std::string_view prefix) {
  return form.size() == prefix.size() + 1 && form.starts_with(prefix) &&
         std::string_view(".!?;:,").find(form.back()) != std::string_view::npos;
}

// The comma at c opens a clause of its own: a subordinator or a relative
// word right after it, or a gerund in its phrase (up to the next comma or
// `end`). An enumeration's comma does not (Kaufen Sie Brot, Milch und Käse ein).
bool OpensOwnClause(Sentence& sn, int c, int end) {
  if (WordClassIs(sn, c + 1, 1, WordClass::Subordinator) || IsRussianRelativeWord(sn, c + 1)) return true;
  for (int x = c + 1; x < end && SourceOf(sn, x) != ","; ++x)
    if (IsGerundWord(sn, x)) return true;
  return false;
}

// The verb at w's prefix, written on the mark at x, goes before the first
// comma between them that opens a clause of its own.
void MovePrefixToComma(Sentence& sn, int w, int x, std::string_view prefix) {
  for (int c = w + 1; c < x; ++c) {
    if (SourceOf(sn, c) != "," || !OpensOwnClause(sn, c, x)) continue;
    TReadingEntry* comma = WordEntry(sn, c, 1);
    TReadingEntry* mark = WordEntry(sn, x, 1);
    if (comma == nullptr || mark == nullptr || comma->Form.view() != ",") return;
    FormString moved(prefix);
    moved += ",";
    comma->Form = moved;
    const FormString rest(mark->Form.view().substr(prefix.size()));
    mark->Form = rest;
    return;
  }
}

}  // namespace

void PrefixBeforeFollowingClause(Sentence& sn) {
  // Most sentences end in a bare mark: nothing was written before it.
  const TReadingEntry* mark = WordEntry(sn, sn.WordCount, 1);
  if (mark == nullptr || mark->Form.size() < 2) return;
  for (int w = 1; w < sn.WordCount; ++w) {
    const TReadingEntry* verb = WordEntry(sn, w, 1);
    if (!WordClassIs(sn, w, 1, WordClass::Verb) && !WordClassIs(sn, w, 1, WordClass::ReflexiveVerb)) continue;
    const std::string_view prefix = SeparablePrefixOf(*verb);
    if (prefix.empty() || verb->Form.view().starts_with(prefix) || !IsPrefixedMark(mark->Form.view(), prefix)) continue;
    MovePrefixToComma(sn, w, sn.WordCount, prefix);
    return;
  }
}

}  // namespace mireld
