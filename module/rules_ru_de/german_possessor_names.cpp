#include "module/rules_ru_de/german_possessor_names.h"

#include <string_view>

#include "module/grammar/rule_names_ru_de.h"
#include "module/grammar/sentence.h"
#include "module/model/reading_queries.h"
#include "module/model/word_forms.h"
#include "module/model/word_movement.h"
#include "module/rules_ru_de/german_generation_support.h"
#include "platform/strings/literals.h"

namespace mireld {

using namespace german_generation;

namespace {

// A verb that gives something to someone, by the stem of its reading: a
// name that may be its dative (Я дал книгу Мэри) is not read as an owner.
bool HasVerbOfGiving(Sentence& sn) {
  for (int w = 1; w <= sn.WordCount; ++w) {
    if (!SubIsVerb(sn, w, 1)) continue;
    const TReading* r = FirstReadingOf(sn, w);
    if (r != nullptr && ru_de::lexicon::kVerbsOfGiving.Contains(r->BaseText.view())) return true;
  }
  return false;
}

// The owner's name in the s-genitive: Marys, Toms; Hans'.
void SGenitive(Sentence& sn, int w) {
  TReading* r = FirstReadingOf(sn, w);
  TReadingEntry* m = WordEntry(sn, w, 1);
  const std::string_view form = m->Form.view();
  if (form.empty() || (m->TargetCaseIs(Case::Genitive) && form.ends_with('s'))) return;
  platform::String255 genitive(form);
  const bool sibilant = form.ends_with('s') || form.ends_with('x') || form.ends_with('z') || form.ends_with('\xDF');
  genitive += sibilant ? "'" : "s";
  StoreGermanForm(sn, w, 1, r, genitive.view());
}

// Strips the article from the group's only word; false when it has none.
bool StripArticle(Sentence& sn, int w) {
  TReading* r = FirstReadingOf(sn, w);
  const platform::String255 form = NormalizeGermanForm(sn, w, WordEntry(sn, w, 1)->Form.view());
  const std::string_view f = form.view();
  const std::size_t blank = f.find(' ');
  if (blank == std::string_view::npos) return false;
  const std::string_view article = f.substr(0, blank);
  if (!IsArticle(article)) return false;
  StoreGermanForm(sn, w, 1, r, f.substr(blank + 1));
  return true;
}

}  // namespace

void NameBeforeItsNoun(Sentence& sn) {
  for (int n = 1; n + 1 < sn.WordCount; ++n) {
    const TReading* name = FirstReadingOf(sn, n + 1);
    const TWordSlot* slot = WordAt(sn, n + 1);
    if (!WordClassIs(sn, n, 1, WordClass::Noun) || !WordClassIs(sn, n + 1, 1, WordClass::Noun) || name == nullptr ||
        !name->ListedName || slot == nullptr || slot->CapCode != 1 || !HasCase(WordEntry(sn, n + 1, 1), Case::Genitive))
      continue;
    // A noun with adjectives keeps the name after it: their endings would
    // change. So does a subject, which the verb order must see as one
    // group (Das Zimmer Toms ist klein).
    if (n == 1 || WordClassIs(sn, n - 1, 1, WordClass::Adjective) || CaseAt(sn, n, 1) == Case::Nominative) continue;
    if (HasCase(WordEntry(sn, n + 1, 1), Case::Dative) && HasVerbOfGiving(sn)) continue;
    if (!StripArticle(sn, n)) continue;
    SGenitive(sn, n + 1);
    MoveWordLeft(sn, static_cast<std::int16_t>(n - 1), static_cast<std::int16_t>(n + 1));
    ++n;
  }
}

}  // namespace mireld
