#include "module/rules_ru_de/russian_verb_rules.h"

#include <initializer_list>
#include <string_view>

#include "module/model/reading_queries.h"
#include "module/model/word_forms.h"
#include "module/rules_ru_de/function_words.h"
#include "module/rules_ru_de/russian_rule_helpers.h"
#include "platform/strings/literals.h"

namespace mireld {

using namespace rules_ru::words;

using rules_ru::FirstEntry;
using rules_ru::StartsWith;
using rules_ru::SubIs;

namespace {

bool IsClauseMark(Sentence& sn, int w) {
  const TReading* r = FirstReadingOf(sn, w);
  if (r == nullptr) return true;
  const std::string_view t = r->SourceText.view();
  return t == "," || t == "." || t == "!" || t == "?" || t == ";" || t == ":" || t == "-";
}

bool OneOf(std::string_view word, std::initializer_list<std::string_view> list) {
  for (std::string_view x : list)
    if (word == x) return true;
  return false;
}

// The clause around word w: from just after the mark before it to just
// before the mark after it.
void ClauseAround(Sentence& sn, int w, int& from, int& to) {
  from = w;
  while (from > 1 && !IsClauseMark(sn, from - 1)) --from;
  to = w;
  while (to < sn.WordCount && !IsClauseMark(sn, to + 1)) ++to;
}

bool IsNegativeWord(std::string_view w) {
  return OneOf(w, {kNikto.view(), kNikogo.view(), kNikomu.view(), kNikem.view(), kNichto.view(), kNichego.view(),
                   kNichem.view(), kNichemu.view(), kNikogda.view(), kNigde.view(), kNikuda.view(),
                   kNiotkuda.view()}) ||
         StartsWith(w, kNikak.view());  // никак, никакой in every form
}

// A word that writes nothing.
void Silence(Sentence& sn, int w) {
  KeepFirstReading(sn, w);
  rules_ru::AbsorbEntries(FirstReadingOf(sn, w));
}

}  // namespace

void OneNegation(Sentence& sn) {
  for (int w = 1; w < sn.WordCount; ++w) {
    if (GetRussianSourceWord(sn, w) != kNe.view()) continue;
    int from = 0, to = 0;
    ClauseAround(sn, w, from, to);
    for (int x = from; x <= to; ++x) {
      if (x == w || !IsNegativeWord(GetRussianSourceWord(sn, x).view())) continue;
      Silence(sn, w);
      break;
    }
  }
}

void LetUsPresent(Sentence& sn) {
  for (int w = 1; w < sn.WordCount; ++w) {
    const platform::String255 word = GetRussianSourceWord(sn, w);
    if (word != kDavaj.view() && word != kDavajte.view()) continue;
    for (int x = w + 1; x <= sn.WordCount && !IsClauseMark(sn, x); ++x) {
      bool verb = false;
      for (TReading* r = FirstReadingOf(sn, x); r != nullptr; r = r->Next) {
        TReadingEntry* e = rules_ru::ReadingEntry(r, 1);
        if (!SubIs(e, "v") || e->Pair(1).c[0] != '1' || e->Pair(1).c[1] != '2') continue;
        verb = true;
        if (e->Code32 == "3") e->Code32 = "0";
      }
      if (verb) break;
    }
  }
}

void KnowIsWissen(Sentence& sn) {
  for (int w = 1; w < sn.WordCount; ++w) {
    TReading* first = FirstReadingOf(sn, w);
    if (first == nullptr || first->BaseText != kZna.view() || !SubIs(FirstEntry(sn, w, 1), "v")) continue;
    int from = 0, to = 0;
    ClauseAround(sn, w, from, to);
    // A person or thing known, before the verb (Кого ты знаешь, я его знаю)
    // or after it (знаешь Тома, знаю этот город), keeps kennen.
    bool object = false;
    for (int x = from; x <= to && !object; ++x) {
      if (x == w) continue;
      const platform::String255 s = GetRussianSourceWord(sn, x);
      if (OneOf(s.view(), {kKogo.view(), kMenya.view(), kTebya.view(), kEgo.view(), kEe.view(), kNas.view(),
                           kVas.view(), kIh.view()}))
        object = x < w || x == w + 1;
    }
    if (!object && w + 1 <= to) {
      const platform::String255 next = GetRussianSourceWord(sn, w + 1);
      const bool what = OneOf(next.view(), {kEto.view(), kVse.view(), kVsyo.view(), kNichego.view(), kO.view(),
                                            kOb.view(), kNe.view(), kLi.view(), kChto.view()});
      const TReadingEntry* e = FirstEntry(sn, w + 1, 1);
      // An unknown word there is mostly a name: знаешь Тома.
      object = !what && (e == nullptr || SubIs(e, "n") || SubIs(e, "a") || SubIs(e, "p"));
    }
    if (object) continue;
    for (TReading* r = first; r != nullptr; r = r->Next) StoreGermanForm(sn, w, 1, r, "wiss");
  }
}

void ReflexiveNotPassive(Sentence& sn) {
  for (int w = 1; w <= sn.WordCount; ++w) {
    for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) {
      for (int k = 1; k <= r->EntryTotal; ++k) {
        TReadingEntry* e = rules_ru::ReadingEntry(r, k);
        if (SubIs(e, "w")) e->InflVariant = 's';
      }
    }
  }
}

void RussianVerbRules(Sentence& sn) {
  ReflexiveNotPassive(sn);
  OneNegation(sn);
  LetUsPresent(sn);
  KnowIsWissen(sn);
}

}  // namespace mireld
