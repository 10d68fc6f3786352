#include "module/rules_ru_de/russian_source_rules.h"

#include <cstdint>
#include <string_view>

#include "module/grammar/rule_names_ru_de.h"
#include "module/grammar/sentence.h"
#include "module/model/agreement.h"
#include "module/model/reading_queries.h"
#include "module/model/word_forms.h"
#include "module/morphology/german_verb_forms.h"
#include "module/rules_ru_de/function_words.h"
#include "module/rules_ru_de/russian_conditional_rules.h"
#include "module/rules_ru_de/russian_function_words.h"
#include "module/rules_ru_de/russian_motion_cases.h"
#include "module/rules_ru_de/russian_recipient_dative.h"
#include "module/rules_ru_de/russian_noun_readings.h"
#include "module/rules_ru_de/russian_relative_words.h"
#include "module/rules_ru_de/russian_rule_helpers.h"
#include "module/rules_ru_de/russian_verb_chain.h"
#include "platform/strings/literals.h"

namespace mireld {

using namespace rules_ru::words;

using rules_ru::CaseOf;
using rules_ru::GenderOf;
using rules_ru::GroupNumber;
using rules_ru::IsNulCode;

namespace {

namespace lexicon = ru_de::lexicon;

constexpr int kWalkLimit = kMaxWords * kMaxEntries;

int SlotReadingCount(Sentence& sn, int w) {
  const TWordSlot* slot = WordAt(sn, w);
  return slot == nullptr ? 0 : slot->ReadingCount;
}

int PairCount(Sentence& sn, int w, int n) {
  const TReadingEntry* e = WordEntry(sn, w, n);
  return e == nullptr ? 0 : e->FeatureCount;
}

bool HasMatch(TReading* r, int e) { return EntryAt(r, e) != nullptr && MatchEntryByClass(r, e) != 0; }

// A verb with several readings keeps those whose member has a German
// counterpart, when any has.
void VerbRule(Sentence& sn, int w, int e) {
  bool any = false;
  for (TReading* r = FirstReadingOf(sn, w); r != nullptr && !any; r = r->Next) any = HasMatch(r, e);
  if (!any) return;
  TReading* r = FirstReadingOf(sn, w);
  while (r != nullptr) {
    if (SubclassIs(EntryAt(r, e), WordClass::Verb) && !HasMatch(r, e))
      rules_ru::DeleteOrSkip(sn, w, r);
    else
      r = r->Next;
  }
}

// Agreement of one head noun with its left context and the first verb after it.
class NounAgreement {
 public:
  NounAgreement(int w, int e) : w_(w), e_(e) {}

  void Run(Sentence& sn) {
    scan_ = true;
    coordinated_ = false;
    undecided_ = SlotReadingCount(sn, w_) > 1 && ReadingsShareCode32(sn, w_, e_);
    SentenceCursor at{static_cast<std::int16_t>(w_), static_cast<std::int16_t>(e_)};
    at.Prev(sn);
    for (int guard = 0; guard < kWalkLimit && !at.Blocked() && scan_; ++guard) {
      if (!Handle(sn, at) && scan_) at.Prev(sn);
    }
    if (undecided_) NumberFromVerb(sn);
    if (undecided_ && TestWordReadingFeatures(sn, w_, e_)) {
      DropReadingsByFeature(sn, w_, e_);
      if (ReadingsShareCode32(sn, w_, e_)) FilterReadingsByCode32(sn, w_, e_, Number::Plural);
    }
  }

 private:
  void Recompute(Sentence& sn) { undecided_ = SlotReadingCount(sn, w_) > 1 && ReadingsShareCode32(sn, w_, e_); }

  // True when the handling made its own step back.
  bool Handle(Sentence& sn, SentenceCursor& at) {
    const int p = at.word, q = at.entry;
    const TReadingEntry* pe = WordEntry(sn, at);
    if (pe == nullptr) return false;
    auto is = [pe](WordClass c) { return SubclassIs(pe, c); };
    // A recipient between the verb and its object leaves the verb to decide
    // the object's case: Я купил ему новый стол (den neuen Tisch).
    if (is(WordClass::Noun) && pe->FeatureCount == 1 && CaseOf(pe) == Case::Dative && SlotReadingCount(sn, p) == 1)
      return false;
    if (is(WordClass::Preposition) || is(WordClass::Dash) || is(WordClass::Bracket) || is(WordClass::Noun) ||
        is(WordClass::ShortAdjective) || is(WordClass::Subordinator) || is(WordClass::Verb) || is(WordClass::Gerund)) {
      scan_ = false;
      if (is(WordClass::Noun)) {
        if (p > 1 && undecided_) GovernedByVerbIdiom(sn, p, q);
        if (p != sn.WordCount - 1 && undecided_) CoordinatedNounAfter(sn);
        NounContext(sn, p, q);
        return false;
      }
      if (is(WordClass::Verb) && EntryFeatureEquals(sn, w_, e_, Case::Genitive, Case::Accusative)) {
        ReduceEntryFeatures(sn, w_, e_, Case::Accusative);
        return false;
      }
      if (is(WordClass::Preposition)) {
        PrepositionContext(sn, p, q);
        return false;
      }
      return Comma(sn, at);
    }
    if (is(WordClass::Numeral) ||
        (is(WordClass::Adjective) && pe->SourceAdjectiveKind() == AdjectiveKind::CountingNumeral)) {
      Numeral(sn, p, q);
    } else if (is(WordClass::Conjunction)) {
      coordinated_ = true;
    } else if (is(WordClass::Adjective) || is(WordClass::PronounAdjective)) {
      Modifier(sn, p, q, is(WordClass::Adjective));
    }
    return false;
  }

  void GovernedByVerbIdiom(Sentence& sn, int p, int q) {
    SentenceCursor at{static_cast<std::int16_t>(p), static_cast<std::int16_t>(q)};
    if (!at.Prev(sn)) return;
    for (int guard = 0; guard < kWalkLimit && SubclassIs(WordEntry(sn, at), WordClass::Adjective); ++guard)
      if (!at.Prev(sn)) return;
    if (SubclassIs(WordEntry(sn, at), WordClass::Adverb) && !at.Prev(sn)) return;
    if (!SubclassIs(WordEntry(sn, at), WordClass::Preposition)) return;
    if (!at.Prev(sn)) return;
    if (!(SubclassIs(WordEntry(sn, at), WordClass::Preposition) && at.entry > 1 &&
          SubclassIs(WordEntry(sn, at.word, at.entry - 1), WordClass::Verb)))
      return;
    bool agree = WordsAgree(sn, w_, e_, at.word, at.entry);
    if ((agree && PairCount(sn, w_, e_) > 1) || SlotReadingCount(sn, w_) > 1)
      CompactFeaturePairs2(sn, at.word, at.entry, w_);
  }

  void CoordinatedNounAfter(Sentence& sn) {
    SentenceCursor at{static_cast<std::int16_t>(w_), static_cast<std::int16_t>(e_)};
    if (!at.Next(sn) || !SubclassIs(WordEntry(sn, at), WordClass::Conjunction)) return;
    if (!at.Next(sn)) return;
    if (SubclassIs(WordEntry(sn, at), WordClass::Adverb) && !at.Next(sn)) return;
    for (int guard = 0; guard < kWalkLimit && SubclassIs(WordEntry(sn, at), WordClass::Adjective); ++guard)
      if (!at.Next(sn)) return;
    const TReadingEntry* other = WordEntry(sn, at);
    if (!SubclassIs(other, WordClass::Noun) ||
        !(FirstReadingOf(sn, at.word)->SourceText == FirstReadingOf(sn, w_)->SourceText) ||
        !TestFeaturePairs(sn, at.word, at.entry))
      return;
    const Code1 code = other->Code32;
    TReading* r = FirstReadingOf(sn, w_);
    while (r != nullptr) {
      const TReadingEntry* re = EntryAt(r, e_);
      if (re != nullptr && !(re->Code32 == code)) rules_ru::DeleteOrSkip(sn, w_, r);
      else
        r = r->Next;
    }
  }

  void NounContext(Sentence& sn, int p, int q) {
    if (undecided_) {
      if (FirstReadingOf(sn, p)->Sense() == SenseMark::Animate) {
        ScanBackForFeature(sn, w_, e_, p, q);
        Recompute(sn);
      }
      if (undecided_ && !coordinated_ && CaseOf(WordEntry(sn, p, q)) != Case::Dative) {
        DropReadingsByFeature2(sn, w_, e_);
        Recompute(sn);
      }
    }
    if (PairCount(sn, w_, e_) > 1 && EntryFeatureEquals(sn, w_, e_, Case::Nominative, Case::Genitive)) {
      if (!coordinated_) {
        ReduceEntryFeatures(sn, w_, e_, Case::Genitive);
      } else if (!EntryFeatureEquals(sn, p, q, Case::Nominative, Case::Genitive)) {
        const Case d = CaseOf(WordEntry(sn, p, q));
        if (d == Case::Nominative || d == Case::Genitive) ReduceEntryFeatures(sn, w_, e_, d);
      }
    }
  }

  void PrepositionContext(Sentence& sn, int p, int q) {
    if (!WordsAgree(sn, w_, e_, p, q)) return;
    if (SlotReadingCount(sn, p) > 1 && PairCount(sn, w_, e_) >= 1) FilterReadingsByAgreement(sn, w_, e_, p, q);
    if (PairCount(sn, w_, e_) > 1 || SlotReadingCount(sn, w_) > 1) CompactFeaturePairs(sn, p, q, w_);
    if (undecided_) Recompute(sn);
    if (SlotReadingCount(sn, p) > 1) {
      const SenseMark c = FirstReadingOf(sn, w_)->Sense();
      if (!(c == SenseMark::Blank || c == SenseMark::None)) {
        if (HasReadingWithSemCode(sn, p, c)) KeepReadingsWithSemCode(sn, p, c);
        else
          KeepReadingsWithSemCode(sn, p, SenseMark::Blank);
      } else if (HasReadingWithSemCode(sn, p, SenseMark::Blank)) {
        KeepReadingsWithSemCode(sn, p, SenseMark::Blank);
      }
    }
  }

  // A comma ends the left context unless it encloses a lone adverb or
  // precedes "please".
  bool Comma(Sentence& sn, SentenceCursor& at) {
    const int p = at.word;
    if (!(FirstReadingOf(sn, p)->SourceText == ",")) return false;
    const TReading* before = p > 1 ? FirstReadingOf(sn, p - 1) : nullptr;
    const TReadingEntry* adverb = before != nullptr ? EntryAt(const_cast<TReading*>(before), 1) : nullptr;
    if (p > 3 && before->EntryCount == 1 && adverb != nullptr &&
        (adverb->SourceClass() == WordClass::Adverb || IsNulCode(adverb->SubclassCode)) &&
        FirstReadingOf(sn, p - 2)->SourceText == ",") {
      scan_ = true;
      at.word = static_cast<std::int16_t>(p - 2);
      at.entry = 1;
      at.Prev(sn);
      return true;
    }
    if (p + 1 <= sn.WordCount && GetRussianSourceWord(sn, p + 1) == kPozhaluysta.view()) {
      scan_ = true;
      at.Prev(sn);
      return true;
    }
    return false;
  }

  void Numeral(Sentence& sn, int p, int q) {
    if (!undecided_) return;
    std::string_view form = WordEntry(sn, p, q)->Form.view();
    bool one = (!form.empty() && form.back() == kSingularLastDigit) || form == kOdStem.view();
    FilterReadingsByCode32(sn, w_, e_, one ? Number::Singular : Number::Plural);
    undecided_ = false;
  }

  void Modifier(Sentence& sn, int p, int q, bool adjective) {
    if (undecided_ && PairsAgreeInNumber(sn, p, q)) {
      FilterReadingsByCode32(sn, w_, e_, GroupNumber(WordEntry(sn, p, q)));
      undecided_ = false;
    }
    TReadingEntry* head = WordEntry(sn, w_, e_);
    TReadingEntry* mod = WordEntry(sn, p, q);
    if (head == nullptr || mod == nullptr) return;
    if (!adjective) {
      // A neuter noun takes the masculine forms of a pronoun too.
      const Gender code = head->SourceNounGender();
      const Gender digit = GenderOf(mod);
      if (!(code == digit || (code == Gender::Neuter && digit == Gender::Masculine))) return;
    }
    if (adjective && mod->FeatureCount == 0) {
      mod->FeaturePairs = head->FeaturePairs;
      mod->FeatureCount = head->FeatureCount;
    }
    if (mod->FeatureCount > 1 && !undecided_ && TestFeaturePairs(sn, w_, e_) && !TestFeaturePairs(sn, p, q))
      KeepEntryFeatures(sn, p, q, head->Code32.view());
    if ((PairCount(sn, w_, e_) > 1 || PairCount(sn, p, q) > 1) && !EntryFeatureEquals(sn, w_, e_, Case::Genitive, Case::Accusative) &&
        ReadingsShareFeature(sn, w_, e_, p, q)) {
      if (PairCount(sn, w_, e_) > 1 || SlotReadingCount(sn, w_) > 1) KeepSharedPairs(sn, w_, e_, p, q);
      if (PairCount(sn, p, q) > 1 || SlotReadingCount(sn, p) > 1) KeepSharedPairs(sn, p, q, w_, e_);
    }
  }

  // In every reading of word a, the pairs of member b whose case no reading
  // of word c has in member d are removed.
  static void KeepSharedPairs(Sentence& sn, int a, int b, int c, int d) {
    TReading* r = FirstReadingOf(sn, a);
    for (int guard = 0; guard < kWalkLimit && r != nullptr; ++guard) {
      TReading* current = r;
      bool gone = false;
      int k = 1;
      for (int g = 0; g < kMaxFeaturePairs + 1; ++g) {
        const TReadingEntry* e = EntryAt(current, b);
        if (e == nullptr || k > e->FeatureCount) break;
        if (ReadingsHaveFeature(sn, c, d, e->Pair(k).AsCase())) {
          ++k;
          continue;
        }
        RemoveFeaturePair(sn, a, r, b, k);
        if (r != current) {
          gone = true;
          break;
        }
      }
      if (!gone) r = r->Next;
    }
  }

  void NumberFromVerb(Sentence& sn) {
    SentenceCursor at{static_cast<std::int16_t>(w_), static_cast<std::int16_t>(e_)};
    for (int guard = 0; guard < kWalkLimit; ++guard) {
      if (!at.Next(sn)) return;
      const TReadingEntry* v = WordEntry(sn, at);
      if (SubclassIs(v, WordClass::Verb)) {
        FilterReadingsByCode32(sn, w_, e_, GroupNumber(v));
        undecided_ = false;
        return;
      }
    }
  }

  int w_;
  int e_;
  bool scan_ = true;
  bool undecided_ = false;
  bool coordinated_ = false;
};

bool ReflexiveFormReading(TReading* r) {
  const TReadingEntry* e = EntryAt(r, 1);
  return SubclassIs(e, WordClass::ReflexiveVerb) && e->InflVariant != kActiveForm && e->InflVariant != kSichForm;
}

// A reading of a verb in -ся the dictionary has as a verb of its own: the
// analysis gives its German verb kActiveForm, or kSichForm where the German
// verb takes sich (заниматься: sich beschäftigen, оказываться: sich
// herausstellen). The -ся form of a verb with an accusative object has its
// German verb's own code (schicken, geben: none), and kSichForm too where
// that is reflexive (издаваться: sich verausgaben beside herausgeben); such a
// reading shares its Russian paradigm key with the verb's other -ся forms.
bool OwnReflexiveReading(Sentence& sn, int w, TReading* r) {
  const TReadingEntry* e = EntryAt(r, 1);
  if (!SubclassIs(e, WordClass::ReflexiveVerb)) return false;
  if (e->InflVariant == kActiveForm) return true;
  if (e->InflVariant != kSichForm) return false;
  for (TReading* o = FirstReadingOf(sn, w); o != nullptr; o = o->Next)
    if (ReflexiveFormReading(o) && EntryAt(o, 1)->InflKey0 == e->InflKey0) return false;
  return true;
}

// The German verb of the reading's first member, as the lexicon's verbs are
// stored (its stem).
platform::String255 GermanVerbOf(Sentence& sn, int w, TReading* r) {
  return NormalizeGermanForm(sn, w, EntryAt(r, 1)->Form.view());
}

// The -ся form of the verb without -ся that German renders as it stands
// (учиться: lernen, меняться: wechseln, родиться: geboren werden) is the
// sense to keep: the verb then keeps all its readings.
bool HasPlainReflexiveForm(Sentence& sn, int w) {
  for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) {
    if (!ReflexiveFormReading(r)) continue;
    const platform::String255 verb = GermanVerbOf(sn, w, r);
    if (lexicon::kReflexiveAsActive.Contains(verb.view()) || lexicon::kReflexiveAsPassive.Contains(verb.view()))
      return true;
  }
  return false;
}

// A German verb that takes sich where it renders a Russian verb in -ся of its
// own (измениться: sich ändern); the dictionary does not mark it.
void SichForGermanReflexive(Sentence& sn, int w, TReading* r) {
  TReadingEntry* e = EntryAt(r, 1);
  if (e->InflVariant == kActiveForm && lexicon::kGermanReflexiveVerbs.Contains(GermanVerbOf(sn, w, r).view()))
    e->InflVariant = kSichForm;
}

// A verb in -ся the dictionary has as a verb of its own (отправляться:
// abfahren, вернуться: zurückkommen) is read as that verb, not as the -ся
// form of the verb without -ся (sich schicken, sich zurückgeben).
void OwnReflexiveVerbFirst(Sentence& sn) {
  for (int w = 1; w <= sn.WordCount; ++w) {
    if (SlotReadingCount(sn, w) < 2) continue;
    bool own = false;
    for (TReading* r = FirstReadingOf(sn, w); r != nullptr && !own; r = r->Next) own = OwnReflexiveReading(sn, w, r);
    if (!own || HasPlainReflexiveForm(sn, w)) continue;
    TReading* r = FirstReadingOf(sn, w);
    while (r != nullptr) {
      if (ReflexiveFormReading(r)) {
        rules_ru::DeleteOrSkip(sn, w, r);
      } else {
        if (OwnReflexiveReading(sn, w, r)) SichForGermanReflexive(sn, w, r);
        r = r->Next;
      }
    }
  }
}

void AgreementPass(Sentence& sn) {
  for (int w = sn.WordCount - 1; w >= 1; --w) {
    const TReading* f = FirstReadingOf(sn, w);
    if (f == nullptr || f->WordSpan == 0) continue;
    for (int e = f->EntryCount; e >= 1; --e) {
      const TReadingEntry* entry = WordEntry(sn, w, e);
      if (entry == nullptr) continue;
      if (SubclassIs(entry, WordClass::Verb) && sn.Source->Is(Language::Russian) && SlotReadingCount(sn, w) > 1)
        VerbRule(sn, w, e);
      else if (SubclassIs(entry, WordClass::Noun))
        NounAgreement(w, e).Run(sn);
    }
  }
}

}  // namespace

void RussianSourceRules(Sentence& sn) {
  SecondLocativeAfterVOrNa(sn);
  RussianFunctionWordRules(sn);
  SalutationSense(sn);
  AdjectiveBeforeAgreeingNoun(sn);
  DeclinedReadingBeforeNoun(sn);
  NounAfterPreposition(sn);
  NounAfterAgreeingAdjective(sn);
  RussianConditionalRules(sn);
  AccusativeAfterMotion(sn);
  RecipientDativeAfterGiving(sn);
  OwnReflexiveVerbFirst(sn);
  RelativeWordAntecedentNumber(sn);
  RelativeWordAsObject(sn);
  RelativeWordAfterPreposition(sn);
  PastVerbOfTheSubject(sn);
  AgreementPass(sn);
}

}  // namespace mireld
