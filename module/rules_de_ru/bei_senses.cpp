/*
 * Rewrites bei and beim before a noun group whose noun names no one. The preposition becomes на, в
 * or при, chosen by the noun's base, and governs the prepositional; the word is cut to its first
 * reading before the edit.
 */
#include "module/rules_de_ru/bei_senses.h"

#include <algorithm>

#include "module/grammar/rule_names_de_ru.h"
#include "module/grammar/sentence.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"

namespace mireld {

namespace {

using namespace de_ru::words;
using de_ru::PrepositionMember;

// The noun of the group after word w (articles, numerals and adjectives
// passed over); 0 when none.
int GroupNounAfter(Sentence& sn, int w) {
  // Articles, adjectives and numerals are passed over, and the sentence's last word is never
  // reached, so a group cut off by it gives 0.
  int n = w + 1;
  while (n < sn.WordCount && (IsNounGroupWord(sn, n) || SubclassIs(WordEntry(sn, n, 1), WordClass::Numeral))) ++n;
  return n < sn.WordCount && SubclassIs(WordEntry(sn, n, 1), WordClass::Noun) ? n : 0;
}

// A person's or animal's noun, a pronoun or a name: what у says one is with.
bool NamesSomeone(Sentence& sn, int w) {
  const TReading* r = First(sn, w);
  // A reading with no target member counts as someone too, so the rule leaves such a word alone.
  if (r->Sense() == SenseMark::Animate || r->ListedName || TargetMemberOf(r, 1) == nullptr) return true;
  const platform::String255& s = LowerSourceWord(sn, w);
  return s == kIhr || SubjectPronounPerson(sn, w).Found() ||
         std::ranges::any_of(kObjectPronouns, [&](std::string_view p) { return s == p; });
}

}  // namespace

void BeiAsPri(Sentence& sn) {
  for (int w = 1; w + 1 < sn.WordCount; ++w) {
    const platform::String255& s = LowerSourceWord(sn, w);
    if (s != kBei && s != kBeim) continue;
    TReadingEntry* p = PrepositionMember(sn, w);
    const int noun = GroupNounAfter(sn, w);
    if (p == nullptr || noun == 0 || NamesSomeone(sn, noun)) continue;
    const std::string_view base = First(sn, noun)->BaseText.view();
    // The на list is asked first, so a base found in both lists gets на.
    const std::string_view russian = de_ru::lexicon::kPlacesWithNa.Contains(base) ? kNa.view()
                                     : de_ru::lexicon::kPlacesWithV.Contains(base) ? kV.view()
                                                                                   : kPri.view();
    KeepFirstReading(sn, w);
    // Fetched again after the readings were cut to one, so the form and the case land on the
    // reading that stays.
    p = PrepositionMember(sn, w);
    p->Form = russian;
    p->SetGovernedCase(Case::Prepositional);
  }
}

}  // namespace mireld
