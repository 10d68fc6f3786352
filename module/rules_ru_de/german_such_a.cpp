/*
 * Rewrites a German solch form in front of a noun as the matching so ein form. Only the first
 * adjective of a run is tested. The noun is found past any further adjectives, and the pair of
 * solch's ending and the noun's gender picks the so ein form. A pair with no form leaves the word
 * unchanged. When the pick is the bare kSoEin, each adjective between it and the noun that ends in
 * e takes the strong ending.
 */
#include "module/rules_ru_de/german_such_a.h"

#include <string_view>

#include "module/grammar/sentence.h"
#include "module/model/word_forms.h"
#include "module/rules_ru_de/function_words.h"
#include "module/rules_ru_de/german_generation_support.h"

namespace mireld {

using namespace rules_ru::words;
using namespace german_generation;

namespace {

// so ein with the ending that solch's `ending` says before a noun of gender
// g; empty where the pair says no singular case.
std::string_view SoEinFor(std::string_view ending, Gender g) {
  // For example, solches before a neuter noun gives kSoEin, while solcher gives kSoEin before a
  // masculine noun and kSoEiner before a feminine one.
  if (ending == kEndingEs) return g == Gender::Neuter ? kSoEin : std::string_view();
  if (ending == kEndingEr) return g == Gender::Masculine ? kSoEin : g == Gender::Feminine ? kSoEiner : std::string_view();
  if (ending == kEndingEn) return g == Gender::Masculine ? kSoEinen : std::string_view();
  if (ending == kEndingEm) return g == Gender::Masculine || g == Gender::Neuter ? kSoEinem : std::string_view();
  if (ending == kEndingE) return g == Gender::Feminine ? kSoEine : std::string_view();
  return {};
}

// After a bare so ein the adjective shows the gender: schöne → schönes
// (neuter), gute → guter (masculine).
void StrongAfterBareEin(Sentence& sn, int a, Gender g) {
  TReading* r = FirstReadingOf(sn, a);
  const platform::String255 form = NormalizeGermanForm(sn, a, EntryOf(r, 1)->Form.view());
  // Only a form ending in e is changed; any other ending is kept as written.
  if (!form.view().ends_with('e')) return;
  platform::String255 strong = form;
  // The r branch serves masculine only, since kSoEin comes only from es with neuter or er with
  // masculine.
  strong += g == Gender::Neuter ? "s" : "r";
  StoreGermanForm(sn, a, 1, r, strong.view());
}

}  // namespace

void SoEinForSolch(Sentence& sn) {
  // w + 1 < WordCount keeps room for a noun after w. Skipping an adjective that follows another
  // makes only a run's first adjective a candidate.
  for (int w = 1; w + 1 < sn.WordCount; ++w) {
    if (!WordClassIs(sn, w, 1, WordClass::Adjective) || (w > 1 && WordClassIs(sn, w - 1, 1, WordClass::Adjective)))
      continue;
    const platform::String255 form = NormalizeGermanForm(sn, w, WordEntry(sn, w, 1)->Form.view());
    // A form holding a space spans several words and is left as it is.
    if (!form.view().starts_with(kSolch) || form.view().find(' ') != std::string_view::npos) continue;
    int n = w + 1;
    while (n < sn.WordCount && WordClassIs(sn, n, 1, WordClass::Adjective)) ++n;
    if (!WordClassIs(sn, n, 1, WordClass::Noun)) continue;
    const Gender g = WordEntry(sn, n, 1)->NounGender();
    const std::string_view soEin = SoEinFor(form.view().substr(kSolch.size()), g);
    if (soEin.empty()) continue;
    StoreGermanForm(sn, w, 1, FirstReadingOf(sn, w), soEin);
    // Every so ein form except the bare kSoEin carries an ending, so the adjectives after it keep
    // theirs.
    if (soEin != kSoEin) continue;
    for (int a = w + 1; a < n; ++a) StrongAfterBareEin(sn, a, g);
  }
}

}  // namespace mireld
