#include "module/rules_de_ru/past_aspect.h"

#include <array>
#include <string_view>

#include "module/model/sentence_queries.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/german_rule_util.h"
#include "platform/strings/literals.h"

namespace mireld {

using de_ru::Sub;

namespace {

// Adverbs of a repeated or lasting action, in Latin-1 (öfter, häufig,
// täglich).
constexpr std::array<std::string_view, 22> kRepeatedOrLasting = {
    "immer",   "oft",      "\xF6" "fter",    "h\xE4ufig",   "manchmal", "viel",      "lange",     "fr\xFC" "her",
    "st\xE4" "ndig", "dauernd",  "nie",      "niemals",  "selten",   "meistens",  "gew\xF6" "hnlich", "stundenlang",
    "tagelang", "wochenlang", "monatelang", "jahrelang", "jeden",  "t\xE4glich"};

bool EndsClause(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  return e == nullptr || Sub(e, "**") || Sub(e, "!!") || Sub(e, 'c') || Sub(e, '2');
}

bool IsRepeatedOrLasting(Sentence& sn, int w) {
  const platform::String255 s = LowerSourceWord(sn, w);
  for (std::string_view a : kRepeatedOrLasting)
    if (s.view() == a) return true;
  return false;
}

}  // namespace

bool PhraseNamesItsSubject(Sentence& sn, int w) {
  const TReadingEntry* verb = WordEntry(sn, w, 1);
  if (!Sub(verb, 'v') || verb->FeatureCount < 1 || verb->Pair(1) != FeaturePair{{'0', '4'}}) return false;
  bool phrase = false;
  for (const TReading* r = de_ru::First(sn, w); r != nullptr && !phrase; r = r->Next)
    for (int n = r->EntryCount + 1; n <= r->EntryTotal; ++n)
      if (EntryOf(r, n)->ClassCode == "n") phrase = true;
  if (!phrase) return false;
  for (int x = w - 1; x >= 1 && !EndsClause(sn, x); --x)
    if (LowerSourceWord(sn, x) == "es") return true;
  for (int x = w + 1; x <= sn.WordCount && !EndsClause(sn, x); ++x)
    if (LowerSourceWord(sn, x) == "es") return true;
  return false;
}

bool PerfectiveIsOnlyAWhile(Sentence& sn, int w) {
  static constexpr auto kPo = platform::cp1251("по");
  const TReadingEntry* perfective = nullptr;
  for (const TReading* r = de_ru::First(sn, w); r != nullptr && perfective == nullptr; r = r->Next) {
    const TReadingEntry* verb = EntryOf(r, 1);
    if (!Sub(verb, 'v') || verb->InflVariant == 't' || verb->VerbKind == 'f') return false;
    for (int n = 1; n <= r->EntryTotal; ++n) {
      const TReadingEntry* e = EntryOf(r, n);
      if (Sub(e, 'v') && e->ClassCode == "v" && e->Code30 == "3") perfective = e;
    }
  }
  if (perfective == nullptr || !perfective->Form.view().starts_with(kPo.view())) return false;
  const std::string_view rest = perfective->Form.view().substr(kPo.view().size());
  for (const TReading* r = de_ru::First(sn, w); r != nullptr; r = r->Next)
    for (int n = 1; n <= r->EntryTotal; ++n) {
      const TReadingEntry* e = EntryOf(r, n);
      if (Sub(e, 'v') && e->ClassCode == "v" && e->Code30 == "0" && e->Form.view() == rest) return true;
    }
  return false;
}

bool ClauseAsksImperfective(Sentence& sn, int w) {
  for (int x = w - 1; x >= 1 && !EndsClause(sn, x); --x)
    if (IsRepeatedOrLasting(sn, x)) return true;
  for (int x = w + 1; x <= sn.WordCount && !EndsClause(sn, x); ++x)
    if (IsRepeatedOrLasting(sn, x)) return true;
  return false;
}

}  // namespace mireld
