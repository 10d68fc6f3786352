#include "module/rules_ru_de/russian_verb_government.h"

#include <string_view>

#include "module/grammar/rule_names_ru_de.h"
#include "module/grammar/sentence.h"
#include "module/model/reading_queries.h"
#include "module/model/sentence_queries.h"
#include "module/model/word_forms.h"
#include "module/model/word_insertion.h"
#include "module/morphology/german_verb_forms.h"
#include "module/rules_ru_de/function_words.h"
#include "module/rules_ru_de/russian_rule_helpers.h"
#include "platform/strings/literals.h"

namespace mireld {

using namespace rules_ru;

namespace {

namespace lexicon = ru_de::lexicon;
namespace columns = lexicon::verb_governments;

// One row of the verb_governments table: the Russian preposition of the
// object (empty: none), the Russian cases it may stand in, the German verb
// stem to choose (empty: the dictionary's first), the German preposition
// (empty: none) and the German case of the object.
struct Government {
  std::string_view russianPreposition;
  std::string_view russianCases;
  std::string_view germanVerb;
  std::string_view germanPreposition;
  char germanCase;
};

Government GovernmentOf(const grammar::RuleRow& row) {
  return {row[columns::kPreposition], row[columns::kCases], row[columns::kGermanVerb],
          row[columns::kGermanPreposition], row.CaseDigit(columns::kCase)};
}

// The verb_governments rows of word w's verb.
grammar::RuleRows GovernmentsOf(Sentence& sn, int w) {
  const TReading* r = FirstReadingOf(sn, w);
  const TReadingEntry* e = r == nullptr || r->EntryTotal == 0 ? nullptr : EntryOf(r, 1);
  if (e == nullptr || !(SubclassIs(e, WordClass::Verb) || SubclassIs(e, WordClass::ReflexiveVerb))) return {};
  return lexicon::kVerbGovernments.Rows(r->BaseText.view());
}

// The German verb of the row goes first among the readings of word v.
void ChooseGermanVerb(Sentence& sn, int v, const Government& g) {
  if (g.germanVerb.empty()) return;
  for (TReading* r = FirstReadingOf(sn, v); r != nullptr; r = r->Next) {
    const TReadingEntry* e = EntryAt(r, 1);
    if (e != nullptr && NormalizeGermanForm(sn, v, e->Form.view()) == g.germanVerb) {
      const platform::String255 form(e->Form.view());
      MoveReadingWithFormToFront(sn, v, form.view());
      return;
    }
  }
}

// The German verb chosen for word v takes sich where the lexicon's
// german_reflexive_verbs lists it (помнить: sich erinnern an); the
// dictionary does not mark it.
void SichForReflexiveGerman(Sentence& sn, int v) {
  TReadingEntry* e = WordEntry(sn, v, 1);
  if (e != nullptr && (e->InflVariant == kActiveForm || e->InflVariant == 0) &&
      lexicon::kGermanReflexiveVerbs.Contains(NormalizeGermanForm(sn, v, e->Form.view()).view()))
    e->InflVariant = kSichForm;
}

// A noun, pronoun or adjective whose readings allow one of the cases.
bool InCase(Sentence& sn, int w, std::string_view cases) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  if (e == nullptr || !(SubclassIs(e, WordClass::Noun) || SubclassIs(e, WordClass::Adjective))) return false;
  for (int k = 1; k <= e->FeatureCount && k <= kMaxFeaturePairs; ++k)
    if (cases.find(e->Pair(k).Case()) != std::string_view::npos) return true;
  return false;
}

// Word w as the German preposition p governing case c.
void BecomePreposition(Sentence& sn, int w, std::string_view p, char c) {
  KeepFirstReading(sn, w);
  TReadingEntry* e = WordEntry(sn, w, 1);
  e->Form = p.empty() ? kUnsaidForm : p;
  e->SetClasses(p.empty() ? WordClass::Adverb : WordClass::Preposition);
  e->Code30 = std::string_view(&c, 1);
}

// The object group of the verb at v that takes no preposition in Russian:
// right after the verb, or a pronoun right before it (Я вас жду); 0 when
// there is none.
int ObjectWithoutPreposition(Sentence& sn, int v, const Government& g) {
  int w = v + 1;
  if (w < sn.WordCount && InCase(sn, w, g.russianCases)) return w;
  if (v <= 2) return 0;
  const platform::String255 before = GetRussianSourceWord(sn, v - 1);
  return words::IsObjectPronoun(before.view()) && InCase(sn, v - 1, g.russianCases) ? v - 1 : 0;
}

// The object group from word w on (its adjectives and its noun) takes the
// German case where Russian's is another: благодарить + the accusative is
// danken + the dative (Ich danke dir, not dich; Wir danken allen Teilnehmern).
void GiveObjectCase(Sentence& sn, int w, const Government& g) {
  const Case to = static_cast<Case>(g.germanCase);
  for (bool noun = false; w < sn.WordCount && !noun; ++w) {
    const TReadingEntry* head = WordEntry(sn, w, 1);
    noun = !SubclassIs(head, WordClass::Adjective) && !SubclassIs(head, WordClass::PronounAdjective);
    for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) {
      TReadingEntry* e = EntryAt(r, 1);
      int kept = 0;
      for (int j = 1; j <= e->FeatureCount && j <= kMaxFeaturePairs; ++j)
        if (g.russianCases.find(e->Pair(j).Case()) != std::string_view::npos) {
          e->Pair(++kept) = e->Pair(j);
          e->Pair(kept).SetCase(to);
        }
      if (kept == 0) continue;
      for (int j = kept + 1; j <= e->FeatureCount && j <= kMaxFeaturePairs; ++j) e->Pair(j) = FeaturePair{};
      e->FeatureCount = static_cast<std::uint8_t>(kept);
    }
  }
}

// Puts the German preposition before the object; true when one was found.
// `inserted` tells that a word went in before the object.
bool GovernObject(Sentence& sn, int v, const Government& g, bool& inserted) {
  inserted = false;
  if (!g.russianPreposition.empty()) {
    platform::String255 p = GetRussianSourceWord(sn, v + 1);
    if (p != g.russianPreposition || !SubclassIs(WordEntry(sn, v + 1, 1), WordClass::Preposition)) return false;
    if (!g.russianCases.empty() && (v + 2 > sn.WordCount || !InCase(sn, v + 2, g.russianCases))) return false;
    BecomePreposition(sn, v + 1, g.germanPreposition, g.germanCase);
    // A Russian preposition German says as a case (спросить у мамы → die
    // Mama fragen): the group after it takes that case.
    if (g.germanPreposition.empty() && !g.russianCases.empty() &&
        g.russianCases.find(g.germanCase) == std::string_view::npos)
      GiveObjectCase(sn, v + 2, g);
    return true;
  }
  const int object = ObjectWithoutPreposition(sn, v, g);
  if (object == 0) return false;
  if (g.germanPreposition.empty()) {
    if (g.russianCases.find(g.germanCase) == std::string_view::npos) GiveObjectCase(sn, object, g);
    return true;
  }
  if (!InsertPlaceholderWord(sn, object)) return false;
  inserted = true;
  BecomePreposition(sn, object, g.germanPreposition, g.germanCase);
  return true;
}

}  // namespace

void VerbGovernment(Sentence& sn) {
  for (int v = 1; v < sn.WordCount; ++v) {
    for (const grammar::RuleRow row : GovernmentsOf(sn, v)) {
      const Government g = GovernmentOf(row);
      bool inserted = false;
      if (!GovernObject(sn, v, g, inserted)) continue;
      // The verb or its object moved one word on: past both.
      if (inserted && GovernmentsOf(sn, v).empty()) ++v;
      ChooseGermanVerb(sn, v, g);
      // A German verb whose object takes no preposition has it as its
      // accusative or dative, not sich too (jemanden treffen).
      if (!g.germanVerb.empty() && !g.germanPreposition.empty()) SichForReflexiveGerman(sn, v);
      if (inserted) ++v;
      break;
    }
  }
}

}  // namespace mireld
