#include "module/rules_de_ru/attribute_groups.h"

#include "module/grammar/sentence.h"
#include "module/model/word_movement.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"

namespace mireld {

namespace {

using namespace de_ru::words;

// The longest stretch of groups and adverbs read between article and
// attribute, as the lookup of the noun reads it.
constexpr int kMaxAttributeWords = 8;

bool IsAttribute(const TReadingEntry* e) {
  return SubclassIs(e, WordClass::Adjective) || SubclassIs(e, WordClass::PronounAdjective);
}

// The noun that ends the group a preposition at p governs; 0 for none.
int GroupEnd(Sentence& sn, int p) {
  int n = p + 1;
  while (n < sn.WordCount && (IsNounGroupWord(sn, n) || SubclassIs(WordEntry(sn, n, 1), WordClass::Numeral))) ++n;
  return SubclassIs(WordEntry(sn, n, 1), WordClass::Noun) ? n : 0;
}

struct Attribute {
  int first = 0;  // the first adjective after the groups
  int noun = 0;
  bool agentFirst = false;  // the groups open with von
};

// After the article at a: groups and adverbs, then adjectives and a noun.
Attribute AttributeAfter(Sentence& sn, int a) {
  Attribute at;
  bool group = false;
  int w = a + 1;
  while (w < sn.WordCount && w - a <= kMaxAttributeWords) {
    const TReadingEntry* e = WordEntry(sn, w, 1);
    if (SubclassIs(e, WordClass::Preposition)) {
      const int end = GroupEnd(sn, w);
      if (end == 0) return {};
      if (!group) {
        const platform::String255& s = LowerSourceWord(sn, w);
        at.agentFirst = s == kVon || s == kVom;
      }
      group = true;
      w = end + 1;
    } else if (SubclassIs(e, WordClass::Adverb) && w > a + 1) {
      ++w;
    } else {
      break;
    }
  }
  if (!group || !IsAttribute(WordEntry(sn, w, 1))) return {};
  int n = w;
  while (n < sn.WordCount && IsAttribute(WordEntry(sn, n, 1))) ++n;
  if (!SubclassIs(WordEntry(sn, n, 1), WordClass::Noun)) return {};
  at.first = w;
  at.noun = n;
  return at;
}

// Away from its noun the adjective no longer agrees by its place: it takes
// the noun's case and, in the singular, its Russian gender.
void AgreeWithNoun(Sentence& sn, int w, int noun) {
  const TReadingEntry* n = WordEntry(sn, noun, 1);
  const Case c = !n->TargetCaseIs(Case::Unset) ? static_cast<Case>(n->TargetCase)
                 : n->FeatureCount >= 1    ? n->Pair(1).AsCase()
                                           : Case::Unset;
  const TReadingEntry* t = TargetMemberOf(First(sn, noun), 1);
  const bool plural = n->FeatureCount >= 1 && n->Pair(1).GenderIs(Gender::Plural);
  const Gender g = t != nullptr && t->Code30.size() == 1 ? t->NounGender() : Gender::Blank;
  // An adjective's accusative reads the animacy of the noun beside it; away
  // from a thing's noun it is the nominative's form, but in the feminine.
  const bool thing = First(sn, noun)->Sense() != SenseMark::Animate;
  if (c == Case::Accusative && thing && (plural || g != Gender::Feminine)) SetCaseOfWord(sn, w, Case::Nominative);
  else if (c != Case::Unset) SetCaseOfWord(sn, w, c);
  if (plural || g == Gender::Blank) return;
  for (TReading* r = First(sn, w); r != nullptr; r = r->Next)
    for (int k = 1; k <= r->EntryTotal; ++k)
      if (TReadingEntry* e = EntryOf(r, k); IsAttribute(e)) e->SetTargetGender(g);
}

}  // namespace

void AttributeBeforeItsGroups(Sentence& sn) {
  for (int a = 1; a + 3 < sn.WordCount; ++a) {
    if (!SubclassIs(WordEntry(sn, a, 1), WordClass::Article)) continue;
    const Attribute at = AttributeAfter(sn, a);
    if (at.noun == 0) continue;
    // A participle's doer: von writes nothing, its group the instrumental.
    if (at.agentFirst && SubclassIs(WordEntry(sn, at.first, 1), WordClass::PronounAdjective)) {
      WriteFixedWord(sn, a + 1, kUnsaidForm);
      for (int w = a + 2; w <= GroupEnd(sn, a + 1); ++w) SetCaseOfWord(sn, w, Case::Instrumental);
    }
    for (int w = at.first; w < at.noun; ++w) AgreeWithNoun(sn, w, at.noun);
    for (int w = at.first; w < at.noun; ++w)
      MoveWordLeft(sn, static_cast<std::int16_t>(a + w - at.first), static_cast<std::int16_t>(w));
    a = at.noun;
  }
}

}  // namespace mireld
