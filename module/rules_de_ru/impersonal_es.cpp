#include "module/rules_de_ru/impersonal_es.h"

#include "module/model/class_codes.h"
#include "module/model/sentence_queries.h"
#include "module/model/word_forms.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"
#include "module/rules_de_ru/russian_order_steps.h"

namespace mireld {

using namespace de_ru::words;

namespace {

using de_ru::First;

// The verb member of word w when it is a third-person singular finite verb.
TReadingEntry* ThirdPersonVerb(Sentence& sn, int w) {
  TReading* r = First(sn, w);
  if (r == nullptr) return nullptr;
  for (int n = 1; n <= r->EntryCount; ++n) {
    TReadingEntry* e = EntryOf(r, n);
    if (!SubclassIs(e, 'v') && !SubclassIs(e, 'w')) continue;
    return e->FeatureCount >= 1 && e->Pair(1).c[0] == '3' && e->Pair(1).c[1] == '1' ? e : nullptr;
  }
  return nullptr;
}

bool IsCopula(Sentence& sn, int w) {
  const platform::String255 s = GetGermanSourceWord(sn, w);
  return s == kIst || s == kWar;
}

// An uninflected adjective after the copula, adverbs between passed over.
int PredicateAdjective(Sentence& sn, int v) {
  int w = v + 1;
  while (w < sn.WordCount && SubclassIs(WordEntry(sn, w, 1), 'd')) ++w;
  const TReadingEntry* e = WordEntry(sn, w, 1);
  if (!SubclassIs(e, 'a') || !ClassIs(e, 'a') || e->FeatureCount != 0 || First(sn, w)->EntryTotal != 1) return 0;
  const int next = w + 1;
  // Not the adjective of a noun group: es ist ein gutes Buch.
  if (SubclassIs(WordEntry(sn, next, 1), 'n')) return 0;
  return w;
}

void AsAdverb(Sentence& sn, int w) {
  static constexpr auto kO = platform::cp1251("о");
  for (TReading* r = First(sn, w); r != nullptr; r = r->Next) {
    TReadingEntry* e = EntryOf(r, 1);
    if (e == nullptr || !ClassIs(e, 'a')) continue;
    e->SubclassCode = "d";
    e->ClassCode = "d";
    e->InflKey1 = "";
    e->Form += kO.view();
  }
}

}  // namespace

void ImpersonalEs(Sentence& sn) {
  for (int w = 1; w < sn.WordCount - 1; ++w) {
    if (GetGermanSourceWord(sn, w) != kEs || SubjectPronounPerson(sn, w).person != '3') continue;
    TReadingEntry* verb = ThirdPersonVerb(sn, w + 1);
    if (verb == nullptr) continue;
    if (IsCopula(sn, w + 1)) {
      const int adjective = PredicateAdjective(sn, w + 1);
      if (adjective == 0) continue;
      AsAdverb(sn, adjective);
      if (TReadingEntry* t = de_ru::TargetMember(First(sn, w + 1), 1)) t->TargetGender = '4';
    }
    KeepFirstReading(sn, w);
    TReadingEntry* e = EntryOf(First(sn, w), 1);
    e->ClassCode = "d";
    e->SubclassCode = "d";
    e->Form = "*";
  }
}

}  // namespace mireld
