#include "module/rules_ru_de/german_participle_clause.h"

#include <algorithm>

#include "module/grammar/rule_names_ru_de.h"
#include "module/model/word_insertion.h"
#include "module/morphology/german_verb_forms.h"
#include "module/rules_ru_de/german_generation_support.h"

namespace mireld {

using namespace rules_ru::words;
using namespace german_generation;

namespace {

namespace lexicon = ru_de::lexicon;

// A German adjective form without its ending (the lexicon's
// german_adjective_endings: e, en, er, es, em), the longest that fits.
std::string_view WithoutAdjectiveEnding(std::string_view form) {
  std::size_t cut = 0;
  for (std::string_view ending : lexicon::kGermanAdjectiveEndings.Words())
    if (form.size() > ending.size() + 2 && form.ends_with(ending)) cut = std::max(cut, ending.size());
  return form.substr(0, form.size() - cut);
}

// Whether the Russian word ends in one of the list's endings (a participle's
// suffix with its adjective ending: -щий, -нная, -тые).
bool EndsWithListed(std::string_view word, const grammar::RuleList& endings) {
  for (std::size_t n = 3; n <= 5 && n < word.size(); ++n)
    if (endings.Contains(word.substr(word.size() - n))) return true;
  return false;
}

enum class Participle { kNone, kPresentActive, kPastPassive };

Participle ParticipleAt(Sentence& sn, int w) {
  const TReadingEntry* m = WordEntry(sn, w, 1);
  if (!WordClassIs(sn, w, 1, WordClass::Adjective) || m == nullptr) return Participle::kNone;
  const platform::String255 source = rules_ru::LowerFirstRussianSourceWord(sn, w);
  std::string_view form = m->Form.view();
  form = form.substr(form.rfind(' ') == std::string_view::npos ? 0 : form.rfind(' ') + 1);
  if (EndsWithListed(source.view(), lexicon::kPresentParticipleEndings) && !PresentParticipleStem(form).empty())
    return Participle::kPresentActive;
  if (EndsWithListed(source.view(), lexicon::kPastPassiveParticipleEndings) && !PastParticipleOf(form).empty())
    return Participle::kPastPassive;
  return Participle::kNone;
}

// The relative pronoun's nominative by the German gender of the noun.
std::string_view RelativePronounOf(const TReadingEntry& noun) {
  if (noun.Pair(1).GenderIs(Gender::Plural)) return kDie;
  switch (noun.NounGender()) {
    case Gender::Masculine: return kDer;
    case Gender::Neuter: return kDas;
    case Gender::Feminine:
    case Gender::Plural: return kDie;
    default: return {};
  }
}

// The participle's finite form: the present of its verb, or wurde and the
// participle, which the clause order splits (verabschiedet wurde).
platform::String255 FiniteFormOf(std::string_view form, Participle kind, bool plural) {
  platform::String255 finite;
  if (kind == Participle::kPastPassive) {
    finite = plural ? kWurden : kWurde;
    finite += " ";
    finite += PastParticipleOf(form);
    return finite;
  }
  const std::string_view stem = PresentParticipleStem(form);
  finite = stem;
  const bool unstressed = stem.ends_with(kUnstressedEl) || stem.ends_with(kUnstressedEr);
  if (plural) finite += unstressed ? kShortPluralVerbEnding : kPluralVerbEnding;
  else finite += NeedsLinkingE(stem) ? kLinkedThirdSingularEnding : kThirdSingularEnding;
  return finite;
}

// The participle phrase has words of its own before the next comma or the
// sentence end: a lone adjective after a comma is rather a second attribute.
bool HasOwnWords(Sentence& sn, int w) {
  return w < sn.WordCount && !EndsClause(sn, w + 1, kPunctuationEnd) && SourceOf(sn, w + 1) != ",";
}

// Read as an attribute, the participle took what its group said before it:
// the article of the noun after it (eine erforschende Geschichte), which
// that noun gets back, or the von of an instrumental, which goes.
std::string_view GiveBackLeadingWords(Sentence& sn, int w, std::string_view form) {
  const std::size_t blank = form.rfind(' ');
  if (blank == std::string_view::npos) return form;
  const std::string_view lead = form.substr(0, blank);
  TReadingEntry* next = WordEntry(sn, w + 1, 1);
  if (IsArticle(lead) && next != nullptr && WordClassIs(sn, w + 1, 1, WordClass::Noun) &&
      next->Form.view().find(' ') == std::string_view::npos) {
    platform::String255 withArticle(lead);
    withArticle += " ";
    withArticle += next->Form.view();
    next->Form = withArticle.view();
  }
  return form.substr(blank + 1);
}

void MakeRelativeVerb(Sentence& sn, int w, Participle kind, bool plural) {
  TReading* r = FirstReadingOf(sn, w);
  TReadingEntry* m = EntryOf(r, 1);
  const platform::String255 own(m->Form.view());
  const platform::String255 finite = FiniteFormOf(GiveBackLeadingWords(sn, w, own.view()), kind, plural);
  m->Form = finite.view();
  m->SetClasses(WordClass::Verb);
  m->FeatureCount = 1;
  m->Pair(1).Set(Person::Third, plural ? Number::Plural : Number::Singular);
  r->EntryCount = 1;
}

}  // namespace

std::string_view PresentParticipleStem(std::string_view form) {
  const std::string_view bare =
      form.ends_with(kShortPresentParticipleEnding) ? form : WithoutAdjectiveEnding(form);
  if (!bare.ends_with(kShortPresentParticipleEnding) || bare.size() < 6) return {};
  const std::string_view stem = bare.substr(0, bare.size() - kShortPresentParticipleEnding.size());
  // handelnd, wandernd: the stem keeps its -el, -er.
  if (stem.ends_with(kUnstressedEl) || stem.ends_with(kUnstressedEr)) return stem;
  return bare.ends_with(kPresentParticipleEnding) ? bare.substr(0, bare.size() - kPresentParticipleEnding.size())
                                                  : std::string_view();
}

std::string_view PastParticipleOf(std::string_view form) {
  const std::string_view bare = WithoutAdjectiveEnding(form);
  return bare.size() > 3 && (bare.ends_with(kWeakParticipleEnding) || bare.ends_with(kStrongParticipleEnding))
             ? bare
             : std::string_view();
}

void RelativeClauseForParticiple(Sentence& sn) {
  for (int w = 3; w < sn.WordCount; ++w) {
    if (SourceOf(sn, w - 1) != "," || !WordClassIs(sn, w - 2, 1, WordClass::Noun)) continue;
    const Participle kind = ParticipleAt(sn, w);
    if (kind == Participle::kNone || !HasOwnWords(sn, w)) continue;
    const TReadingEntry* noun = WordEntry(sn, w - 2, 1);
    const std::string_view pronoun = RelativePronounOf(*noun);
    if (pronoun.empty()) continue;
    const bool plural = noun->Pair(1).GenderIs(Gender::Plural);
    if (!InsertPlaceholderWord(sn, w)) return;
    TReading* relative = FirstReadingOf(sn, w);
    // Read as который, the clause is a relative one for the clause order.
    relative->SourceText = kKotorStem.view();
    relative->BaseText = kKotorStem.view();
    TReadingEntry* m = EntryOf(relative, 1);
    m->SetClasses(WordClass::Noun);
    m->Form = pronoun;
    m->FeatureCount = 1;
    m->Pair(1).Set(Case::Nominative, plural ? Gender::Plural : noun->NounGender());
    MakeRelativeVerb(sn, w + 1, kind, plural);
    ++w;
  }
}

}  // namespace mireld
