/*
 * Settles a German werden auxiliary and its infinitive in place in the Sentence.
 * ResolveWuerdeConditional handles the würde forms: it empties the auxiliary and marks the
 * infinitive's verb readings conditional with a gender. Other non-modal werden forms go on to
 * ResolveWerdenFuture. That function prunes the verb's readings by aspect and then the auxiliary's
 * readings to match. It gives perfective verbs the auxiliary's person and number and leaves
 * imperfectives as infinitives after the future stem. Both functions delete readings, so first
 * readings are fetched again after every pruning step.
 */
#include "module/grammar/rule_names_de_ru.h"
#include "module/grammar/sentence.h"
#include "module/rules_de_ru/future_conditional.h"

#include <string_view>

#include "module/model/sentence_queries.h"
#include "module/model/word_movement.h"
#include "module/model/class_codes.h"
#include "module/model/reading_queries.h"
#include "module/model/word_forms.h"
#include "module/rules_de_ru/function_words.h"
#include "platform/strings/literals.h"

namespace mireld {

using namespace de_ru::words;

namespace {


// Member n of word w's first reading; the first reading is what later steps treat as the word's
// current analysis.
TReadingEntry* FirstMember(Sentence& sn, int w, int n) { return EntryAt(FirstReadingOf(sn, w), n); }

// The pair of an infinitive: no person, no number.
void SetInfinitive(FeaturePair& p) { p.Set(Person::None, Number::None); }

}  // namespace

// Each member up to the smaller of EntryCount and EntryTotal is checked. A member counts only if
// it is classed as a verb or reflexive verb and its target member has a one-character Code30 to
// read the aspect from.
bool HasVerbOfAspect(Sentence& sn, int w, Aspect a) {
  for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) {
    for (int i = 1; i <= r->EntryCount && i <= r->EntryTotal; ++i) {
      const TReadingEntry* e = EntryAt(r, i);
      if (!SubclassIs(e, WordClass::Verb) && !SubclassIs(e, WordClass::ReflexiveVerb)) continue;
      const TReadingEntry* t = TargetMemberOf(r, i);
      if (t != nullptr && t->Code30.size() == 1 && t->VerbAspect() == a) return true;
    }
  }
  return false;
}

namespace {

bool IsWerdenMember(const TReadingEntry* e) { return SubclassIs(e, WordClass::Verb) && e->Verb() == VerbType::Werden; }

// The gender (or the plural) a sentence-internal "würde" takes from its
// subject; none when it has none.
Gender WuerdeSubjectGender(Sentence& sn, int werdenWord, int subjectWord, int subjectMember) {
  // Without a given subject, the search starts at the last member of the word before werden
  // (member 1 if EntryTotal is 0). For example, werdenWord 4 starts at word 3.
  SentenceCursor c{static_cast<std::int16_t>(werdenWord - 1), 1};
  if (subjectWord != 0 && subjectMember != 0) {
    c.word = static_cast<std::int16_t>(subjectWord);
    c.entry = static_cast<std::int16_t>(subjectMember);
  } else if (TReading* r = FirstReadingOf(sn, c.word)) {
    c.entry = r->EntryTotal > 0 ? r->EntryTotal : 1;
  }
  // Each round moves the cursor back by at least one member.
  for (int guard = 0; guard <= kMaxWords * kMaxEntries; ++guard) {
    // Steps back to the nearest noun member; if the start of the sentence is reached first, there
    // is no gender.
    while (!SubclassIs(FirstMember(sn, c.word, c.entry), WordClass::Noun)) {
      if (!c.Prev(sn)) return Gender::None;
    }
    const std::int16_t w = c.word;
    TReadingEntry* e = FirstMember(sn, w, c.entry);
    platform::String255 f = GetGermanSourceWord(sn, w);
    // Only the first 29 characters are compared.
    if (f.size() > 29) f.resize(29);
    std::string_view fv = f.view();
    TReading* first = FirstReadingOf(sn, w);
    // For "sie", word 1 is tested on the German source word, and later words on their first
    // reading's SourceText. Any other noun counts as a subject only if its first pair is
    // nominative.
    bool subject = fv == kEr || fv == kEs || fv == kIch || (w != 1 && first->SourceText.view() == kSie) ||
                   (w == 1 && fv == kSie) || e->Pair(1).CaseIs(Case::Nominative);
    if (subject) {
      if (fv == kEr || fv == kIch) return Gender::Masculine;
      if (fv == kEs) return Gender::Neuter;
      if (fv == kSie) {
        // A subject "sie" is fixed as feminine: it is cut to its first reading, both genders are
        // set, InflKey1 is cleared and kOna is stored as its Russian form.
        if (sn.WordTable[w].ReadingCount > 1) KeepFirstReading(sn, w);
        TReading* r = FirstReadingOf(sn, w);
        TReadingEntry* s = EntryAt(r, 1);
        if (s != nullptr) {
          s->SetSourceNounGender(Gender::Feminine);
          s->SetNounGender(Gender::Feminine);
          s->InflKey1 = "";
          StoreRussianForm(sn, w, 1, r, kOna.view());
        }
        return Gender::Feminine;
      }
      return e->Pair(1).AsGender();
    }
    // A noun that is not a subject: step back one member and look for the next noun.
    if (!c.Prev(sn)) return Gender::None;
  }
  return Gender::None;
}

}  // namespace

// A word with no reading is never a subject pronoun.
bool IsSubjectPronoun(Sentence& sn, int w) {
  if (FirstReadingOf(sn, w) == nullptr) return false;
  platform::String255 f = GetGermanSourceWord(sn, w);
  std::string_view v = f.view();
  return v == kIch || v == kDu || v == kEr || v == kSie || v == kEs || v == kWir || v == kIhr;
}

bool TakesBareInfinitive(Sentence& sn, int w) {
  TReading* r = FirstReadingOf(sn, w);
  if (r == nullptr) return false;
  // Only the first reading's base text is looked up.
  return de_ru::lexicon::kBareInfinitiveVerbs.Contains(r->BaseText.view());
}

// Looks at the same member index in every reading of word w.
bool HasWerdenReading(Sentence& sn, int w, int member) {
  for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next)
    if (IsWerdenMember(EntryAt(r, member))) return true;
  return false;
}


void ResolveWuerdeConditional(Sentence& sn, int infinitiveWord, int subjectWord, int subjectMember,
                              TReading*& infinitiveReading, int infinitiveMember, int pairIndex, int werdenWord,
                              int werdenMember) {
  TReading* werdenFirst = FirstReadingOf(sn, werdenWord);
  if (werdenFirst == nullptr || infinitiveReading == nullptr) return;
  // A pairIndex outside 1..kMaxFeaturePairs writes no pair, but readings are still pruned and
  // marks still set.
  const bool writesPair = pairIndex >= 1 && pairIndex <= kMaxFeaturePairs;
  TReadingEntry* inf = EntryAt(infinitiveReading, infinitiveMember);
  if (inf != nullptr && writesPair) {
    // FeatureCount grows by one, capped at kMaxFeaturePairs, but the pair written is pairIndex
    // itself.
    if (inf->FeatureCount < kMaxFeaturePairs) ++inf->FeatureCount;
    SetInfinitive(inf->Pair(pairIndex));
  }

  const TReadingEntry* wm = EntryAt(werdenFirst, werdenMember);
  // A modal governing verb only marks the infinitive. Otherwise, if any reading holds werden at
  // werdenMember, every reading whose member there is not werden is removed.
  if (wm != nullptr && wm->Verb() == VerbType::Modal) {
    infinitiveReading->SetMark(WordMark::AfterModal);
  } else if (HasWerdenReading(sn, werdenWord, werdenMember)) {
    // Without any werden reading the governing verb keeps all its readings.
    for (TReading* r = FirstReadingOf(sn, werdenWord); r != nullptr;) {
      TReadingEntry* e = EntryAt(r, werdenMember);
      if (e != nullptr && !IsWerdenMember(e)) {
        DeleteReading(sn, werdenWord, r);
      } else {
        r = r->Next;
      }
    }
  }
  // Fetched again because deletion may have removed the old first reading.
  werdenFirst = FirstReadingOf(sn, werdenWord);
  wm = EntryAt(werdenFirst, werdenMember);
  // Modal and bare-infinitive verbs need no future or conditional form, so nothing more is done.
  if ((wm != nullptr && wm->Verb() == VerbType::Modal) || TakesBareInfinitive(sn, werdenWord)) return;

  std::string_view src = werdenFirst->SourceText.view();
  const bool wuerde = src == kWuerde.view();
  // For a würde form, the auxiliary's member 1 loses its form, class and key, and its mark is
  // cleared, so it yields no Russian word. The infinitive's pair loses its person.
  if (wuerde || src == kWuerdest.view() || src == kWuerden.view() || src == kWuerdet.view()) {
    if (inf != nullptr && writesPair) inf->Pair(pairIndex).SetPerson(Person::None);
    if (TReadingEntry* aux = EntryAt(werdenFirst, 1)) {
      aux->Form = "";
      aux->SetSourceClass(WordClass::Zero);
      aux->InflKey1 = "";
    }
    werdenFirst->SetMark(WordMark::None);
    // würde as word 1 gives masculine without a search, and würde elsewhere takes the subject's
    // gender. würdest gives masculine, and würden or würdet keep plural.
    Gender gender = Gender::Plural;
    if (wuerde) {
      gender = werdenWord == 1 ? Gender::Masculine : WuerdeSubjectGender(sn, werdenWord, subjectWord, subjectMember);
    } else if (src == kWuerdest.view()) {
      gender = Gender::Masculine;
    }
    if (inf != nullptr && writesPair) inf->Pair(pairIndex).SetGender(gender);
    infinitiveReading->SetMark(WordMark::Conditional);
    // Its other readings too: the word rules may keep the other aspect (купил бы).
    for (TReading* r = FirstReadingOf(sn, infinitiveWord); r != nullptr; r = r->Next) {
      TReadingEntry* m = EntryAt(r, infinitiveMember);
      if (r == infinitiveReading || m == nullptr ||
          !(SubclassIs(m, WordClass::Verb) || SubclassIs(m, WordClass::ReflexiveVerb)))
        continue;
      if (writesPair) {
        if (m->FeatureCount < kMaxFeaturePairs) ++m->FeatureCount;
        SetInfinitive(m->Pair(pairIndex));
        m->Pair(pairIndex).SetGender(gender);
      }
      r->SetMark(WordMark::Conditional);
    }
    return;
  }

  // Any other non-modal werden form is treated as a future.
  if (inf != nullptr) inf->SetParticiple(ParticipleKind::FormBuilt);
  ResolveWerdenFuture(sn, infinitiveReading, infinitiveWord, infinitiveMember, werdenWord, werdenMember);
}

void ResolveWerdenFuture(Sentence& sn, TReading*& verbReading, int verbWord, int /*verbMember*/, int auxWord,
                         int auxMember) {
  if (FirstReadingOf(sn, verbWord) == nullptr || FirstReadingOf(sn, auxWord) == nullptr) return;
  // f0 means an imperfective verb reading is present, and f3 a perfective one.
  bool f0 = HasVerbOfAspect(sn, verbWord, Aspect::Imperfective);
  bool f3 = HasVerbOfAspect(sn, verbWord, Aspect::Perfective);

  // With both aspects present, a reading survives only if it has a verb member with a perfective
  // target or a reflexive member with an imperfective target. A surviving perfective clears f0 and
  // a surviving reflexive imperfective clears f3, so both survivor kinds clear both flags.
  if (f0 && f3) {
    bool clearF0 = false;
    bool clearF3 = false;
    for (TReading* r = FirstReadingOf(sn, verbWord); r != nullptr;) {
      bool survives = false;
      for (int i = 1; i <= r->EntryTotal && !survives; ++i) {
        const TReadingEntry* e = EntryAt(r, i);
        const TReadingEntry* t = TargetMemberOf(r, i);
        if (t == nullptr || t->Code30.size() != 1) continue;
        if (SubclassIs(e, WordClass::Verb) && t->VerbAspect() == Aspect::Perfective) {
          survives = true;
          clearF0 = true;
        } else if (SubclassIs(e, WordClass::ReflexiveVerb) && t->VerbAspect() == Aspect::Imperfective) {
          survives = true;
          clearF3 = true;
        }
      }
      if (survives) {
        r = r->Next;
      } else {
        DeleteReading(sn, verbWord, r);
      }
    }
    if (clearF0) f0 = false;
    if (clearF3) f3 = false;
  }

  // Pruning happens only when there is more than one reading. With f3, readings whose member has a
  // verb type are dropped; without f3, those with none are dropped.
  if (sn.WordTable[auxWord].ReadingCount > 1) {
    for (TReading* r = FirstReadingOf(sn, auxWord); r != nullptr;) {
      const TReadingEntry* e = EntryAt(r, auxMember);
      if (e != nullptr && ((f3 && e->Verb() == VerbType::None) || (!f3 && e->Verb() != VerbType::None))) {
        DeleteReading(sn, auxWord, r);
      } else {
        r = r->Next;
      }
    }
  }

  TReadingEntry* aux = FirstMember(sn, auxWord, auxMember);
  // A blank pair is filled from the German form first, so it can be copied to the verb.
  if (aux != nullptr && aux->Pair(1).Blank()) SetWerdenPersonNumber(sn, auxWord);
  aux = FirstMember(sn, auxWord, auxMember);
  FeaturePair auxPair;
  if (aux != nullptr) auxPair = aux->Pair(1);

  // In each reading, only the first verb or reflexive-verb member is changed. f3 decides for every
  // reading: copy the auxiliary's pair, or set the infinitive pair.
  for (TReading* r = FirstReadingOf(sn, verbWord); r != nullptr; r = r->Next) {
    for (int i = 1; i <= r->EntryTotal; ++i) {
      TReadingEntry* e = EntryAt(r, i);
      if (!SubclassIs(e, WordClass::Verb) && !SubclassIs(e, WordClass::ReflexiveVerb)) continue;
      if (f3) {
        e->Pair(1) = auxPair;
      } else {
        SetInfinitive(e->Pair(1));
      }
      break;
    }
    // будет says it alone (Er wird krank sein → Он будет болен): a verb
    // class left on the emptied stem would write the infinitive's ending.
    if (r->SourceText.view() == kSein) {
      if (TReadingEntry* e = EntryAt(r, 1)) {
        e->Form = "";
        e->SetClasses(WordClass::Adverb);
      }
    }
  }
  // The caller's pointer follows the word's current first reading, which deletions may have
  // changed.
  verbReading = FirstReadingOf(sn, verbWord);

  // An imperfective future keeps the auxiliary as the future stem, with key kBudKey, made Modal.
  if (f0) {
    if (TReadingEntry* e = FirstMember(sn, auxWord, 1)) {
      e->Form = kBudStem.view();
      e->InflKey1 = kBudKey.view();
      e->SetVerb(VerbType::Modal);
    }
  }
  // Runs only when other words stand between the two. For example, auxWord 2 and verbWord 5
  // satisfy 5 > 3.
  if (verbWord > auxWord + 1) MoveWordLeft(sn, static_cast<std::int16_t>(auxWord), static_cast<std::int16_t>(verbWord));
}

// Sets person and number on member 1 from the German form; any form not matched leaves the pair
// unchanged. For "werden", it scans left for the nearest subject pronoun or plural nominative
// noun. "wir" gives first plural, and anything else, or no subject at all, gives third plural.
void SetWerdenPersonNumber(Sentence& sn, int auxWord) {
  TReadingEntry* e = FirstMember(sn, auxWord, 1);
  if (e == nullptr) return;
  platform::String255 f = GetGermanSourceWord(sn, auxWord);
  std::string_view v = f.view();
  FeaturePair& p = e->Pair(1);
  if (v == kWerde) {
    p.Set(Person::First, Number::Singular);
  } else if (v == kWirst) {
    p.Set(Person::Second, Number::Singular);
  } else if (v == kWird) {
    p.Set(Person::Third, Number::Singular);
  } else if (v == kWerdet) {
    p.Set(Person::Second, Number::Plural);
  } else if (v == kWerden) {
    Person person = Person::Third;
    SentenceCursor c{static_cast<std::int16_t>(auxWord), 1};
    while (c.Prev(sn)) {
      const std::int16_t w = c.word;
      const TReadingEntry* s = FirstMember(sn, w, c.entry);
      bool nounSubject = SubclassIs(s, WordClass::Noun) && s->Pair(1).CaseIs(Case::Nominative) &&
                         s->SourceNounGender() == Gender::Plural;
      if (IsSubjectPronoun(sn, w) || nounSubject) {
        if (FirstReadingOf(sn, w)->BaseText.view() == kWir) person = Person::First;
        break;
      }
    }
    p.Set(person, Number::Plural);
  }
}

}  // namespace mireld
