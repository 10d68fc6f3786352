#include "module/rules_de_ru/passive_agent.h"

#include <string_view>

#include "module/grammar/sentence.h"
#include "module/model/class_codes.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/particular_words.h"

namespace mireld {

using namespace de_ru::words;

namespace {

bool IsWerdenForm(Sentence& sn, int w) {
  const platform::String255 s = LowerSourceWord(sn, w);
  for (std::string_view f : {kWerden, kWird, kWirst, kWerde, kWerdet, kWurde, kWurden, kWurdest, kWurdet, kWorden})
    if (s == f) return true;
  return false;
}

bool IsParticiple(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  return e != nullptr && (e->Participle() == ParticipleKind::GeStripped || e->Participle() == ParticipleKind::WithoutGe);
}

// The passive passes wrote a short participle (написана) or, where the verb
// has none, its -ся form (забираются), which German says without sich.
bool IsPassiveVerb(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  return ClassIs(e, WordClass::Verb) &&
         (SubclassIs(e, WordClass::ShortAdjective) || SubclassIs(e, WordClass::ReflexiveVerb));
}

// The clause of word w has a passive: a short participle, or werden with a
// participle or a -ся form and no reflexive pronoun.
bool ClauseIsPassive(Sentence& sn, int w) {
  int start = w;
  while (start > 1 && !EndsClause(sn, start - 1, kClauseBoundary)) --start;
  bool werden = false;
  bool participle = false;
  bool reflexive = false;
  for (int x = start; x <= sn.WordCount && !EndsClause(sn, x, kClauseBoundary); ++x) {
    if (SubclassIs(WordEntry(sn, x, 1), WordClass::ShortAdjective) && ClassIs(WordEntry(sn, x, 1), WordClass::Verb))
      return true;
    werden = werden || IsWerdenForm(sn, x);
    participle = participle || IsParticiple(sn, x) || IsPassiveVerb(sn, x);
    reflexive = reflexive || IsReflexivePronoun(LowerSourceWord(sn, x).view());
  }
  return werden && participle && !reflexive;
}

// The preposition at w names where a way from the von group goes: von
// Berlin nach Hamburg, von 9 bis 18 Uhr, von Haus zu Haus (a person after
// von takes zu as the goal of the act: von ihren Eltern zur Schule
// gebracht); another preposition opens a group of its own (vom Parlament
// mit großer Mehrheit, von der Polizei am Bahnhof).
bool EndsAWay(Sentence& sn, int w, int noun) {
  if (!SubclassIs(WordEntry(sn, w, 1), WordClass::Preposition)) return false;
  const platform::String255 s = LowerSourceWord(sn, w);
  if (s == kNach || s == kBis || s == kUeber.view()) return true;
  const TReading* r = FirstReadingOf(sn, noun);
  return (s == kZu || s == kZum || s == kZur) && (r == nullptr || r->Sense() != SenseMark::Animate);
}

// The noun that ends the group after the preposition p; 0 when none does.
int AgentEnd(Sentence& sn, int p) {
  int n = p + 1;
  while (n < sn.WordCount && IsNounGroupWord(sn, n)) ++n;
  if (n > sn.WordCount || !SubclassIs(WordEntry(sn, n, 1), WordClass::Noun)) return 0;
  if (n < sn.WordCount && EndsAWay(sn, n + 1, n)) return 0;
  return n;
}

}  // namespace

void PassiveAgentInInstrumental(Sentence& sn) {
  for (int p = 1; p < sn.WordCount; ++p) {
    const platform::String255 s = LowerSourceWord(sn, p);
    if ((s != kVon && s != kVom) || !SubclassIs(WordEntry(sn, p, 1), WordClass::Preposition)) continue;
    const int end = AgentEnd(sn, p);
    if (end == 0 || !ClauseIsPassive(sn, p)) continue;
    WriteFixedWord(sn, p, kUnsaidForm);
    for (int w = p + 1; w <= end; ++w) SetCaseOfWord(sn, w, Case::Instrumental);
  }
}

}  // namespace mireld
