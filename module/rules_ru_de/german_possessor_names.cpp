#include "module/rules_ru_de/german_possessor_names.h"

#include <string_view>

#include "module/grammar/sentence.h"
#include "module/model/word_forms.h"
#include "module/model/word_movement.h"
#include "module/rules_ru_de/german_generation_support.h"
#include "platform/strings/literals.h"

namespace mireld {

using namespace german_generation;

namespace {

bool HasCase(const TReadingEntry* e, char c) {
  for (int k = 1; e != nullptr && k <= e->FeatureCount && k <= kMaxFeaturePairs; ++k)
    if (e->Pair(k).Case() == c) return true;
  return false;
}

// A verb that gives something to someone: a name that may be its dative
// (Я дал книгу Мэри) is not read as an owner.
bool HasVerbOfGiving(Sentence& sn) {
  static constexpr auto k0 = platform::cp1251("да");
  static constexpr auto k1 = platform::cp1251("подар");
  static constexpr auto k2 = platform::cp1251("купи");
  static constexpr auto k3 = platform::cp1251("покупа");
  static constexpr auto k4 = platform::cp1251("показ");
  static constexpr auto k5 = platform::cp1251("сказ");
  static constexpr auto k6 = platform::cp1251("отда");
  static constexpr auto k7 = platform::cp1251("посла");
  static constexpr auto k8 = platform::cp1251("присла");
  static constexpr auto k9 = platform::cp1251("отправ");
  static constexpr auto k10 = platform::cp1251("принес");
  static constexpr auto k11 = platform::cp1251("пиш");
  static constexpr auto k12 = platform::cp1251("напис");
  static constexpr auto k13 = platform::cp1251("объясн");
  static constexpr auto k14 = platform::cp1251("обеща");
  static constexpr auto k15 = platform::cp1251("сши");
  static constexpr auto k16 = platform::cp1251("спас");
  const std::string_view kStems[] = {k0.view(), k1.view(), k2.view(), k3.view(), k4.view(), k5.view(), k6.view(), k7.view(), k8.view(), k9.view(), k10.view(), k11.view(), k12.view(), k13.view(), k14.view(), k15.view(), k16.view()};
  for (int w = 1; w <= sn.WordCount; ++w) {
    if (!SubIsVerb(sn, w, 1)) continue;
    const std::string_view src = SourceOf(sn, w);
    for (std::string_view stem : kStems)
      if (src.substr(0, stem.size()) == stem) return true;
  }
  return false;
}

// The owner's name in the s-genitive: Marys, Toms; Hans'.
void SGenitive(Sentence& sn, int w) {
  TReading* r = FirstReadingOf(sn, w);
  TReadingEntry* m = WordEntry(sn, w, 1);
  const std::string_view form = m->Form.view();
  if (form.empty() || (m->TargetCase == '2' && form.back() == 's')) return;
  platform::String255 genitive(form);
  const char last = form.back();
  genitive += (last == 's' || last == 'x' || last == 'z' || last == '\xDF') ? "'" : "s";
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
        !name->ListedName || slot == nullptr || slot->CapCode != 1 || !HasCase(WordEntry(sn, n + 1, 1), '2'))
      continue;
    // A noun with adjectives keeps the name after it: their endings would
    // change. So does a subject, which the verb order must see as one
    // group (Das Zimmer Toms ist klein).
    if (n == 1 || WordClassIs(sn, n - 1, 1, WordClass::Adjective) || Digit1(sn, n, 1) == '1') continue;
    if (HasCase(WordEntry(sn, n + 1, 1), '3') && HasVerbOfGiving(sn)) continue;
    if (!StripArticle(sn, n)) continue;
    SGenitive(sn, n + 1);
    MoveWordLeft(sn, static_cast<std::int16_t>(n - 1), static_cast<std::int16_t>(n + 1));
    ++n;
  }
}

}  // namespace mireld
