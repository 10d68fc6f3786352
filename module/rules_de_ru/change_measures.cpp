#include "module/rules_de_ru/change_measures.h"

#include <cstdint>
#include <string_view>

#include "dictfile/resource_tables.h"
#include "module/grammar/rule_names_de_ru.h"
#include "module/grammar/sentence.h"
#include "module/model/class_codes.h"
#include "module/model/clause_ends.h"
#include "module/model/reading_queries.h"
#include "module/model/word_movement.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"

namespace mireld {

namespace {

using de_ru::First;
using de_ru::PrepositionMember;
namespace words = de_ru::words;

bool IsPrepositionWord(Sentence& sn, int w, std::string_view german) {
  return LowerSourceWord(sn, w) == german && PrepositionMember(sn, w) != nullptr;
}

bool IsNumeral(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  return e != nullptr && e->Code30.view() == std::string_view("\x02", 1);
}

// The word after w and the words of degree after it (rund, etwa, knapp:
// adverbs, or adjectives without an ending).
int AfterWordsOfDegree(Sentence& sn, int w) {
  int n = w + 1;
  while (n < sn.WordCount && !IsNumeral(sn, n)) {
    const TReadingEntry* e = WordEntry(sn, n, 1);
    if (e == nullptr || !(SubclassIs(e, WordClass::Adverb) || (SubclassIs(e, WordClass::Adjective) && e->FormClass == 0)))
      break;
    ++n;
  }
  return n;
}

// The verb's stem is in change_verbs, as written or without its separable
// particle (ist ... angestiegen is listed as steigen).
bool IsChangeVerb(const TReading* r) {
  std::string_view base = r->BaseText.view();
  if (de_ru::lexicon::kChangeVerbs.Contains(base)) return true;
  const TReadingEntry* e = EntryOf(r, 1);
  if (e == nullptr || e->PrefixIndex < 1 || e->PrefixIndex > 254) return false;
  const std::string_view particle = SeparablePrefixes().Entry(e->PrefixIndex);
  if (particle.empty() || !base.starts_with(particle) || base.size() == particle.size()) return false;
  base.remove_prefix(particle.size());
  return de_ru::lexicon::kChangeVerbs.Contains(base);
}

int ClauseStart(Sentence& sn, int w) {
  while (w > 1 && !EndsClause(sn, w - 1, kClauseBoundary)) --w;
  return w;
}

bool ClauseHasChangeVerb(Sentence& sn, int w) {
  for (int x = ClauseStart(sn, w); x <= sn.WordCount && !EndsClause(sn, x, kClauseBoundary); ++x) {
    const TReadingEntry* e = WordEntry(sn, x, 1);
    // The passive passes made a participle a short one (сокращена): its
    // Russian class stays the verb's.
    const bool verb = SubclassIs(e, WordClass::Verb) || SubclassIs(e, WordClass::ReflexiveVerb) ||
                      ClassIs(e, WordClass::Verb);
    if (verb && IsChangeVerb(First(sn, x)))
      return true;
  }
  return false;
}

// The preposition of word w written as `russian`, governing case c, after
// the words of degree before its number, as Russian puts them: примерно до
// 2,6 миллиона, not до примерно.
void Retarget(Sentence& sn, int w, std::string_view russian, Case c) {
  KeepFirstReading(sn, w);
  TReadingEntry* p = PrepositionMember(sn, w);
  p->Form = russian;
  p->SetGovernedCase(c);
  const int number = AfterWordsOfDegree(sn, w);
  if (number > w + 1) MoveWordRight(sn, static_cast<std::int16_t>(number), static_cast<std::int16_t>(w));
}

}  // namespace

void AufAsLevelReached(Sentence& sn) {
  for (int w = 2; w < sn.WordCount; ++w) {
    if (!IsPrepositionWord(sn, w, words::kAuf) || !IsNumeral(sn, AfterWordsOfDegree(sn, w))) continue;
    if (!ClauseHasChangeVerb(sn, w)) continue;
    Retarget(sn, w, words::kDo.view(), Case::Genitive);
    for (int v = w - 1; v >= ClauseStart(sn, w); --v)
      if (IsPrepositionWord(sn, v, words::kVon) && IsNumeral(sn, AfterWordsOfDegree(sn, v))) {
        Retarget(sn, v, words::kS.view(), Case::Genitive);
        break;
      }
  }
}

void UmOneAsDifference(Sentence& sn) {
  for (int w = 2; w + 2 <= sn.WordCount; ++w) {
    if (!IsPrepositionWord(sn, w, words::kUm)) continue;
    const platform::String255 article = LowerSourceWord(sn, w + 1);
    if (article != words::kEin && article != words::kEine && article != words::kEinen) continue;
    if (!SubclassIs(WordEntry(sn, w + 2, 1), WordClass::Noun) || !ClauseHasChangeVerb(sn, w)) continue;
    Retarget(sn, w, words::kNa.view(), Case::Accusative);
    WriteFixedWord(sn, w + 1, kUnsaidForm);
  }
}

}  // namespace mireld
