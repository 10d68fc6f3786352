/*
 * Retags the readings of a German sentence around its verbs. GermanPronounRules makes "das" before
 * a verb a neuter noun, and pushes the object of a transitive verb, or a "sie" after it, into the
 * accusative. GermanClauseRules marks an infinitive before a clause-final modal and hands other
 * verbs to the injected GermanRuleSteps. GermanPassiveRules settles participles followed by
 * worden, werden or sein, and GermanModalInfinitiveRules moves an infinitive to after its modal.
 */
#include "module/rules_de_ru/clause_passes.h"

#include <cstdint>
#include <string_view>

#include "module/grammar/sentence.h"
#include "module/model/agreement.h"
#include "module/model/letters.h"
#include "module/model/reading_queries.h"
#include "module/model/word_forms.h"
#include "module/model/word_movement.h"
#include "module/morphology/morphology_context.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"
#include "platform/strings/literals.h"

namespace mireld {

using namespace de_ru::words;

using namespace de_ru;

namespace {

bool IsInfinitiveClass(const TReadingEntry* e) { return e->FormClass == 43 || e->FormClass == 45; }

bool FirstCaseIs(const TReadingEntry* e, Case c) {
  // Null-safe: a member without pairs gives false, and only pair 1 is checked.
  return e != nullptr && e->FeatureCount > 0 && e->Pair(1).CaseIs(c);
}

// The object member at (w, n) loses its nominative; an accusative pair
// becomes its only one. Readings lacking the member are left alone.
void MakeAccusative(Sentence& sn, int w, int n) {
  for (TReading* r = First(sn, w); r != nullptr; r = r->Next) {
    TReadingEntry* e = EntryAt(r, n);
    // The walk stops at the first reading lacking the member, so later readings are not touched
    // either.
    if (e == nullptr) break;
    if (HasCase(e, Case::Nominative)) RemoveFeatureChar(r, n, Case::Nominative);
    // Nominative goes first: f=11,41 drops to 41, which SetSingleFeature then keeps as the one
    // pair.
    if (HasCase(e, Case::Accusative)) SetSingleFeature(r, n, Case::Accusative);
  }
}

void DasBeforeVerb(Sentence& sn, int w, int n) {
  TReading* r = First(sn, w);
  while (r != nullptr) {
    TReadingEntry* e = EntryAt(r, n);
    if (e == nullptr) break;
    // The eto-stem reading becomes a neuter nominative noun. Others are deleted while more than
    // one reading remains, so of тот, эт, который only эт is left.
    if (e->Form.view() == kEtStem.view() || e->Form.view() == kEtStemCap.view()) {
      e->SetClasses(WordClass::Noun);
      e->SetSourceNounGender(Gender::Neuter);
      e->SetNounGender(Gender::Neuter);
      e->FeatureCount = 1;
      e->Pair(1).Set(Case::Nominative, Gender::Neuter);
      r = r->Next;
    } else if (SlotAt(sn, w).ReadingCount > 1) {
      DeleteReading(sn, w, r);
    } else {
      r = r->Next;
    }
  }
}

void ObjectOfVerb(Sentence& sn, int v) {
  // Walks back from the last member of the word before the verb to a noun with a nominative first
  // pair, or to a pairless kEs. Running out ends the rule.
  SentenceCursor c{static_cast<std::int16_t>(v - 1), LastMemberOf(sn, v - 1)};
  platform::String255 s = GetGermanSourceWord(sn, c.word);
  for (;;) {
    const TReadingEntry* e = WordEntry(sn, c);
    if (SubclassIs(e, WordClass::Noun) &&
        (FirstCaseIs(e, Case::Nominative) || (e->FeatureCount == 0 && s.view() == kEs)))
      break;
    if (!c.Prev(sn)) return;
    s = GetGermanSourceWord(sn, c.word);
  }
  const TReadingEntry* noun = WordEntry(sn, c);
  // Only a nominative with more than one pair and a German subject before it counts as the object.
  // In Peter den Mann sees, Mann f=11,41 keeps 41, and any adjectives before it, past one Zero
  // member, follow.
  if (FirstCaseIs(noun, Case::Nominative) && noun->FeatureCount > 1 && HasPrecedingGermanSubject(sn, c.word, c.entry)) {
    MakeAccusative(sn, c.word, c.entry);
    bool more = c.Prev(sn);
    if (more && SubclassIs(WordEntry(sn, c), WordClass::Zero)) more = c.Prev(sn);
    while (more && (SubclassIs(WordEntry(sn, c), WordClass::Adjective) ||
                    SubclassIs(WordEntry(sn, c), WordClass::PronounAdjective))) {
      MakeAccusative(sn, c.word, c.entry);
      more = c.Prev(sn);
    }
    return;
  }
  // A subject pronoun of a person (вы: ihr, Sie) or er leaves sie after the
  // verb the object.
  if (((!noun->Code32.empty() && IsPersonByte(noun->SourceNounGender())) || s.view() == kEr) &&
      GetGermanSourceWord(sn, v + 1).view() == kSie)
    SetSingleFeature(First(sn, v + 1), 1, Case::Accusative);
}

// The governing verb of a participle with "werden" or "sein": a modal verb or
// one with a werden reading, searched left first, then right.
bool FindGoverningVerb(Sentence& sn, int w, SentenceCursor& verb, const GermanRuleSteps& steps) {
  auto qualifies = [&](const SentenceCursor& at) {
    const TReadingEntry* v = WordEntry(sn, at);
    return v->Verb() == VerbType::Modal || steps.HasWerdenReading(sn, at.word, at.entry);
  };
  // Only the nearest verb member on the left is tried; if it doesn't qualify, the search moves
  // right.
  verb = SentenceCursor{static_cast<std::int16_t>(w - 1), LastMemberOf(sn, w - 1)};
  if (InSentence(sn, verb.word)) {
    bool found = true;
    while (!SubclassIs(WordEntry(sn, verb), WordClass::Verb)) {
      if (!verb.Prev(sn)) {
        found = false;
        break;
      }
    }
    if (found && qualifies(verb)) return true;
  }
  // The right search starts at w + 2, past the auxiliary at w + 1. On false, verb holds the last
  // position looked at.
  verb = SentenceCursor{static_cast<std::int16_t>(w + 2), 1};
  if (!InSentence(sn, verb.word)) return false;
  while (!SubclassIs(WordEntry(sn, verb), WordClass::Verb)) {
    if (!verb.Next(sn)) return false;
  }
  return qualifies(verb);
}

void FindAuxiliary(MorphologyContext& cx, int w, int k, const GermanRuleSteps& steps) {
  Sentence& sn = cx.sentence;
  if (!steps.FindsAuxiliaries()) return;
  std::uint8_t subjectWord = 0, notFound = 1;
  steps.FindAuxVerb(cx, 0, subjectWord, 0, 0, 0, 0, static_cast<std::int16_t>(w), static_cast<std::int16_t>(k),
                    Direction::TowardEnd, notFound);
  // notFound starts at 1, so the search toward the start runs only if the first search left it at
  // 1.
  if (notFound == 1) {
    subjectWord = 0;
    steps.FindAuxVerb(cx, 0, subjectWord, 0, 0, 0, 0, static_cast<std::int16_t>(w), static_cast<std::int16_t>(k),
                      Direction::TowardStart, notFound);
  }
  // With no auxiliary found and werden next, member 1 (not k) of each reading loses person and
  // number. A pairless member gets one pair; others keep the rest.
  if (notFound == 1 && SourceIs(sn, w + 1, kWerden))
    for (TReading* r = First(sn, w); r != nullptr; r = r->Next)
      if (TReadingEntry* e = EntryAt(r, 1)) {
        if (e->FeatureCount == 0) e->FeatureCount = 1;
        e->Pair(1).Set(Person::None, Number::None);
      }
}

void SetReadingsSubclass(Sentence& sn, int w, int k, WordClass c) {
  for (TReading* r = First(sn, w); r != nullptr; r = r->Next)
    if (TReadingEntry* e = EntryAt(r, k)) e->SetSourceClass(c);
}

void MakePlaceholder(Sentence& sn, int n) {
  KeepFirstReading(sn, n);
  if (TReadingEntry* e = WordEntry(sn, n, 1)) {
    SetZeroCodes(*e);
    e->Form = kUnsaidForm;
  }
}

// Returns true when the pass is over for the whole range.
bool PassiveMember(MorphologyContext& cx, int w, int k, int end, const GermanRuleSteps& steps) {
  Sentence& sn = cx.sentence;
  TReading* first = First(sn, w);
  TReadingEntry* m = EntryAt(first, k);
  // A non-verb, plain verb or form-built participle before "sie" gets one past feminine pair; w <
  // end - 1 keeps sie in range. Sie keeps only its first reading, made feminine with kOna unless
  // it already is: они, она turns into она, while ей, они keeps ей.
  if (w < end - 1 && SourceIs(sn, w + 1, kSie) &&
      (m->Verb() == VerbType::None || HasPlainVerbMember(sn, w, k) || m->Participle() == ParticipleKind::FormBuilt)) {
    for (TReading* r = First(sn, w); r != nullptr; r = r->Next)
      if (TReadingEntry* e = EntryAt(r, k)) {
        e->FeatureCount = 1;
        e->Pair(1).SetPast(Gender::Feminine);
      }
    if (SlotAt(sn, w + 1).ReadingCount > 1) {
      KeepFirstReading(sn, w + 1);
      TReadingEntry* sie = WordEntry(sn, w + 1, 1);
      if (sie != nullptr && sie->SourceNounGender() != Gender::Feminine) {
        sie->SetSourceNounGender(Gender::Feminine);
        sie->Form = kOna.view();
      }
    }
  }
  // Only a GeStripped or WithoutGe participle that does not follow zu goes on.
  if (!(m->Participle() == ParticipleKind::GeStripped || m->Participle() == ParticipleKind::WithoutGe) ||
      (w > 1 && SourceIs(sn, w - 1, kZu)))
    return false;
  int n = w + 1;
  bool worden = SourceIs(sn, n, kWorden), werden = SourceIs(sn, n, kWerden), sein = SourceIs(sn, n, kSein);
  if (worden || werden || sein) {
    // sein gives a ShortAdjective, while worden and werden give a ReflexiveVerb. worden then only
    // becomes a placeholder before the auxiliary search.
    SetReadingsSubclass(sn, w, k, sein ? WordClass::ShortAdjective : WordClass::ReflexiveVerb);
    if (worden) {
      MakePlaceholder(sn, n);
    } else {
      SentenceCursor verb;
      // With a governing verb, the construction is resolved and the auxiliary blanked. The first
      // reading's word code, first pair and PartKind are then copied to every other reading, and
      // true ends GermanPassiveRules. head is fetched again because the reading pointer went by
      // reference.
      if (FindGoverningVerb(sn, w, verb, steps)) {
        TReading* infinitive = First(sn, w);
        steps.ResolveWuerdeConditional(sn, static_cast<std::int16_t>(w), 0, 0, infinitive, static_cast<std::int16_t>(k),
                                       1, verb.word, verb.entry);
        MakePlaceholder(sn, n);
        TReading* head = First(sn, w);
        for (TReading* r = head->Next; r != nullptr; r = r->Next) {
          r->WordCode = head->WordCode;
          TReadingEntry* to = EntryAt(r, k);
          const TReadingEntry* from = EntryAt(head, k);
          if (to != nullptr && from != nullptr) {
            to->Pair(1) = from->Pair(1);
            to->PartKind = from->PartKind;
          }
        }
        return true;
      }
    }
  }
  // Reached for worden, for werden or sein without a governing verb, and when no auxiliary
  // follows.
  FindAuxiliary(cx, w, k, steps);
  return false;
}

bool HasInfinitiveToMove(Sentence& sn, int c, int e) {
  const TReadingEntry* m = WordEntry(sn, c, e);
  // A ShortAdjective always moves. A verb must not follow zu, must be plain or form-built, and
  // must be of an infinitive class.
  if (SubclassIs(m, WordClass::ShortAdjective)) return true;
  return SubclassIs(m, WordClass::Verb) && !(c > 1 && GetGermanSourceWord(sn, c - 1).view() == kZu) &&
         (m->VerbKind == 0 || m->Participle() == ParticipleKind::FormBuilt) && IsInfinitiveClass(m);
}

// Swaps two whole slots; a word leaving the front loses its capital.
void SwapWords(Sentence& sn, int a, int b) {
  SwapWordSlots(sn, a, b);
  // moved is the new place of the former first word; swaps not touching word 1 change no capital.
  int moved = a == 1 ? b : (b == 1 ? a : 0);
  if (moved == 0) return;
  TWordSlot& slot = SlotAt(sn, moved);
  // Only a CapCode with remainder 1 mod 3 is lowered, e.g. 1 to 0 or 4 to 3.
  if (slot.CapCode % 3 != 1) return;
  --slot.CapCode;
  for (TReading* r = slot.FirstReading; r != nullptr; r = r->Next) {
    // SourceText is read as indexed 1 .. size(). Leading quote marks are skipped so that the first
    // letter, such as G of Gehen, is lowered.
    std::size_t i = 1;
    while (i <= r->SourceText.size() && kQuoteMarks.find(r->SourceText[i]) != std::string_view::npos) ++i;
    if (i <= r->SourceText.size()) r->SourceText[i] = LoCaseGerman(r->SourceText[i]);
  }
}

void ModalInfinitive(Sentence& sn, int v, int k, const GermanRuleSteps& steps) {
  SentenceCursor at{static_cast<std::int16_t>(v - 1), LastMemberOf(sn, v - 1)};
  // Passes adverbs, particles and Zero members going back from the modal: in he go gladly can, go
  // is found.
  for (;;) {
    const TReadingEntry* m = WordEntry(sn, at);
    if (!(SubclassIs(m, WordClass::Adverb) || SubclassIs(m, WordClass::Particle) || SubclassIs(m, WordClass::Zero)))
      break;
    if (!at.Prev(sn)) return;
  }
  const TReadingEntry* m = WordEntry(sn, at);
  if (at.entry > 1 && SubclassIs(m, WordClass::Preposition) && (m->Form.empty() || m->Form.view() == kUnsaidForm))
    --at.entry;
  if (!HasInfinitiveToMove(sn, at.word, at.entry)) return;
  int c = at.word, e = at.entry;
  // With aspect readings in play, imperfective readings of member pm are deleted down to one. This
  // is skipped when a reflexive verb reading exists and no reading pairs a perfective target with
  // a reflexive own member.
  if (TestAuxiliaryReadings(sn, c, e, Aspect::Imperfective, Aspect::Perfective)) {
    bool reflexiveThird = false;
    for (TReading* r = First(sn, c); r != nullptr && !reflexiveThird; r = r->Next) {
      const TReadingEntry* target = TargetMemberOf(r, e);
      const TReadingEntry* own = EntryAt(r, e);
      if (target != nullptr && target->VerbAspect() == Aspect::Perfective && own != nullptr &&
          own->ObjectKind() == VerbObject::Reflexive)
        reflexiveThird = true;
    }
    bool reflexive = steps.HasReflexiveVerbReading(sn, static_cast<std::int16_t>(c));
    int pm = MatchEntryByClass(First(sn, c), e);
    if ((!reflexive || reflexiveThird) && pm != 0) {
      TReading* r = First(sn, c);
      while (r != nullptr) {
        const TReadingEntry* x = EntryAt(r, pm);
        if (x != nullptr && x->VerbAspect() == Aspect::Imperfective && SlotAt(sn, c).ReadingCount > 1)
          DeleteReading(sn, c, r);
        else r = r->Next;
      }
    }
  }
  const TReadingEntry* modal = WordEntry(sn, v, k);
  FeaturePair modalPair = modal->Pair(1);
  FeaturePair infinitive;
  infinitive.Set(Person::None, Number::None);
  // A sein form takes the modal's first pair; a true infinitive gets no person or number, shown as
  // f=00 in the tests.
  bool sein = SubclassIs(WordEntry(sn, c, e), WordClass::ShortAdjective);
  for (TReading* r = First(sn, c); r != nullptr; r = r->Next) {
    r->SetMark(WordMark::AfterModal);
    if (TReadingEntry* x = EntryAt(r, e)) {
      x->FeatureCount = 1;
      x->PartKind = 0;
      x->Pair(1) = sein ? modalPair : infinitive;
    }
  }
  // Only the two slots trade places, so he go gladly can becomes he can gladly go.
  SwapWords(sn, c, v);
}

// dass Tom kommen kann: an infinitive right before the modal that ends its
// clause is the modal's, never a finite verb of its own (kommen is also a
// plural: Tom kommen, могу приходят).
bool InfinitiveOfFinalModal(Sentence& sn, int w, int k) {
  const TReadingEntry* e = WordEntry(sn, w, k);
  const TReadingEntry* modal = WordEntry(sn, w + 1, 1);
  if (!SubclassIs(e, WordClass::Verb) || !IsInfinitiveClass(e) || !SubclassIs(modal, WordClass::Verb) ||
      modal->Verb() != VerbType::Modal)
    return false;
  // Both "." and "," end the clause in the tests; a word after the modal stops the rule.
  return EndsClause(sn, w + 2, kPunctuationEnd);
}

void MarkInfinitiveOfModal(Sentence& sn, int w, int k) {
  for (TReading* r = First(sn, w); r != nullptr; r = r->Next) {
    TReadingEntry* e = EntryAt(r, k);
    if (!SubclassIs(e, WordClass::Verb)) continue;
    e->FeatureCount = 1;
    e->Pair(1).Set(Person::None, Number::None);
    r->SetMark(WordMark::AfterModal);
  }
}

}  // namespace

void SetSingleFeature(TReading* r, int m, Case c) {
  TReadingEntry* e = EntryAt(r, m);
  if (e == nullptr) return;
  e->FeatureCount = 1;
  // Later pairs are not cleared, only left beyond FeatureCount.
  e->Pair(1).SetCase(c);
}

void RemoveFeatureChar(TReading* r, int m, Case c) {
  TReadingEntry* e = EntryAt(r, m);
  if (e == nullptr) return;
  int k = 1;
  while (k <= e->FeatureCount && k <= kMaxFeaturePairs) {
    // k stays put after a removal, so the pair shifted into slot k is checked too: removing
    // nominative from 11,41,12 leaves 41.
    if (!e->Pair(k).CaseIs(c)) {
      ++k;
      continue;
    }
    for (int j = k; j < kMaxFeaturePairs; ++j) e->Pair(j) = e->Pair(j + 1);
    e->Pair(kMaxFeaturePairs) = FeaturePair{};
    --e->FeatureCount;
  }
}

bool HasPlainVerbMember(Sentence& sn, int w, int k) {
  for (TReading* r = First(sn, w); r != nullptr; r = r->Next) {
    const TReadingEntry* e = EntryAt(r, k);
    if (SubclassIs(e, WordClass::Verb) && e->VerbKind == 0) return true;
  }
  return false;
}

void GermanPronounRules(Sentence& sn) {
  // Runs from the last word down to word 2, since every branch reads the word before the verb.
  // Each verb member of the first reading triggers the checks.
  for (int v = sn.WordCount - 1; v >= 2; --v) {
    TReading* r = First(sn, v);
    for (int k = r->EntryTotal; k >= 1; --k) {
      const TReadingEntry* verb = WordEntry(sn, v, k);
      if (!SubclassIs(verb, WordClass::Verb)) continue;
      if (GetGermanSourceWord(sn, v - 1).view() == kDas) {
        DasBeforeVerb(sn, v - 1, LastMemberOf(sn, v - 1));
      } else if (verb->ObjectKind() == VerbObject::Transitive || verb->ObjectKind() == VerbObject::TakesSya) {
        ObjectOfVerb(sn, v);
      }
    }
  }
}

void GermanClauseRules(Sentence& sn, int end, const GermanRuleSteps& steps) {
  for (int w = 1; w <= end - 1 && w <= sn.WordCount; ++w) {
    TReading* r = First(sn, w);
    // Words with WordSpan 0 are skipped; k is the highest verb member of the first reading.
    if (r->WordSpan == 0) continue;
    int k = r->EntryCount;
    while (k >= 1 && !SubclassIs(EntryAt(r, k), WordClass::Verb)) --k;
    if (k < 1 || r->Mark() == WordMark::Imperative || r->Mark() == WordMark::AfterZu) continue;
    if (InfinitiveOfFinalModal(sn, w, k)) {
      MarkInfinitiveOfModal(sn, w, k);
      continue;
    }
    std::uint8_t retry = 0;
    steps.ResolveVerbGroup(sn, 0, static_cast<std::int16_t>(w), static_cast<std::int16_t>(k), 0, 0, Direction::TowardStart, retry);
    // Only when the toward-start call leaves retry at 1 is the group tried toward the end.
    if (retry == 1) {
      retry = 0;
      steps.ResolveVerbGroup(sn, 0, static_cast<std::int16_t>(w), static_cast<std::int16_t>(k), 0, 0, Direction::TowardEnd, retry);
    }
  }
}

void GermanPassiveRules(MorphologyContext& cx, int end, const GermanRuleSteps& steps) {
  Sentence& sn = cx.sentence;
  // Runs backward from min(end - 1, WordCount); a true from PassiveMember stops the whole pass.
  for (int w = (end - 1 < sn.WordCount ? end - 1 : sn.WordCount); w >= 1; --w) {
    if (First(sn, w)->WordSpan == 0) continue;
    for (int k = First(sn, w)->EntryCount; k >= 1; --k) {
      const TReadingEntry* m = WordEntry(sn, w, k);
      if (!(SubclassIs(m, WordClass::Verb) || SubclassIs(m, WordClass::ReflexiveVerb))) continue;
      if (PassiveMember(cx, w, k, end, steps)) return;
    }
  }
}

void GermanModalInfinitiveRules(Sentence& sn, const GermanRuleSteps& steps) {
  // Modals at word 1 are skipped, as ModalInfinitive reads the word before the modal.
  for (int v = 2; v <= sn.WordCount - 1; ++v) {
    for (int k = 1; k <= First(sn, v)->EntryCount; ++k) {
      const TReadingEntry* m = WordEntry(sn, v, k);
      if (SubclassIs(m, WordClass::Verb) && m->Verb() == VerbType::Modal) ModalInfinitive(sn, v, k, steps);
    }
  }
}

}  // namespace mireld
