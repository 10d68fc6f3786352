/*
 * Russian-to-German rules that settle function words one word at a time. RussianFunctionWordRules
 * walks every word but the last and runs a fixed order of steps on each: noun-or-adjective
 * choices, pronoun cases, owner and verb readings, a cascade of word rules, and the splitting of
 * multi-word dictionary phrases over the words that follow. Every step edits the linked reading
 * list of one word slot and keeps its ReadingCount in step, so a later step sees what an earlier
 * one left. Cascade stops at the first rule whose condition fits the word, whether or not that
 * rule changes anything.
 */
#include "module/rules_ru_de/russian_function_words.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "module/grammar/sentence.h"
#include "module/grammar/walk_direction.h"
#include "module/model/agreement.h"
#include "module/model/reading_pool.h"
#include "module/model/reading_queries.h"
#include "module/model/word_forms.h"
#include "module/rules_ru_de/function_words.h"
#include "module/rules_ru_de/russian_object_before_span.h"
#include "module/rules_ru_de/russian_rule_helpers.h"
#include "platform/strings/literals.h"

namespace mireld {

using namespace rules_ru::words;

using rules_ru::CaseOf;
using rules_ru::IsNulCode;

namespace {


// Asks WordHasReadingsWithCodes about entry 1 of word w with the classes noun and adjective; the
// rules below use this as their noun-or-adjective test.
bool NaAmbiguous(Sentence& sn, int w) {
  return WordHasReadingsWithCodes(sn, 2, w, 1, WordClass::Noun, WordClass::Adjective);
}

// The blank between the words of a phrase's source text.
constexpr char kPhraseWordBreak = ' ';

// A null entry is not filler, so EntryBeside stops on it and hands it to the caller.
bool SkippableFiller(const TReadingEntry* e) {
  return e != nullptr && (e->SourceClass() == WordClass::Adverb || IsNulCode(e->SubclassCode));
}

// The member next to word w on the given way, over adverbs and class-less
// members; false when the sentence ends first.
bool EntryBeside(Sentence& sn, int w, Direction way, SentenceCursor& at) {
  // The walk starts at entry 1 of w and always takes one step before skipping, so w itself is
  // never the answer.
  at = SentenceCursor{static_cast<std::int16_t>(w), 1};
  if (!StepToward(at, sn, way)) return false;
  // The guard caps the walk at the number of cursor positions a sentence can hold.
  for (int guard = 0; guard < kMaxWords * kMaxEntries && SkippableFiller(WordEntry(sn, at)); ++guard)
    if (!StepToward(at, sn, way)) return false;
  return true;
}

bool SourceTextIs(Sentence& sn, int w, std::string_view text) {
  const TReading* r = FirstReadingOf(sn, w);
  return r != nullptr && r->SourceText == text;
}

// The word gives no German word of its own.
void AbsorbWord(Sentence& sn, int w) {
  // Only the first reading survives, and its source text becomes *, which is how an emptied word
  // shows in the test lines.
  KeepFirstReading(sn, w);
  TReading* r = FirstReadingOf(sn, w);
  rules_ru::AbsorbEntries(r);
  r->SourceText = "*";
}

// Used on чтобы once с тем before it has been absorbed: entry 1 turns into a subordinator on both
// sides with the form damit.
void MakeDamit(Sentence& sn, int w) {
  KeepFirstReading(sn, w);
  TReading* r = FirstReadingOf(sn, w);
  TReadingEntry* e = EntryOf(r, 1);
  if (e != nullptr) {
    e->SetSourceClass(WordClass::Subordinator);
    e->SetTargetClass(WordClass::Subordinator);
    e->Form = kDamit;
  }
  r->SourceText = "*";
}

// Keeps the readings whose entry 1 form normalises to one of the forms and
// carries a feature pair, when there is one.
template <std::size_t N>
void KeepPronounForms(Sentence& sn, int w, const std::array<std::string_view, N>& forms) {
  // Readings without any feature pair never fit, whatever their form; the const_cast is there only
  // because EntryAt takes a non-const reading.
  auto fits = [&](const TReading* r) {
    const TReadingEntry* e = EntryAt(const_cast<TReading*>(r), 1);
    return e != nullptr && e->FeatureCount > 0 && OneOf(NormalizeGermanForm(sn, w, e->Form.view()).view(), forms);
  };
  // A first pass over the readings: when none fits, the word is left as it was instead of losing
  // every reading.
  bool any = false;
  for (const TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) any = any || fits(r);
  if (!any) return;
  TReading* r = FirstReadingOf(sn, w);
  // r moves on only here or through DeleteOrSkip, so that call has to leave r at the next reading
  // for the loop to end.
  while (r != nullptr) {
    if (fits(r)) {
      r = r->Next;
    } else {
      rules_ru::DeleteOrSkip(sn, w, r);
    }
  }
}

// Keeps the readings whose entry 1 form normalises to one of the forms,
// marking their entry 1 with `mark`; deletes the rest.
template <std::size_t N>
void KeepMarkedForms(Sentence& sn, int w, const std::array<std::string_view, N>& forms, char dictCode,
                     const char* code30) {
  // Unlike KeepPronounForms, there is no check that some reading fits, so a word with no matching
  // form would send every reading to DeleteOrSkip. Cascade calls this only after
  // HasReadingWithForm has found one.
  TReading* r = FirstReadingOf(sn, w);
  while (r != nullptr) {
    TReadingEntry* e = EntryAt(r, 1);
    if (e != nullptr && OneOf(NormalizeGermanForm(sn, w, e->Form.view()).view(), forms)) {
      e->InflVariant = dictCode;
      if (code30 != nullptr) e->Code30 = std::string_view(code30, 1);
      r = r->Next;
    } else {
      rules_ru::DeleteOrSkip(sn, w, r);
    }
  }
}

// The rule takes the word when it has several readings, a first reading of one entry, a base
// starting with kTStem, a Tot adjective reading and one of the listed sets of reading classes. In
// that case it returns true even if nothing is deleted, which ends the cascade; any failed
// condition returns false so the cascade goes on.
bool RuleC9(Sentence& sn, int w, std::string_view base) {
  const TReading* f = FirstReadingOf(sn, w);
  if (!(WordAt(sn, w)->ReadingCount > 1 && f->EntryCount == 1 && rules_ru::StartsWith(base, kTStem.view()) &&
        HasTotAdjective(sn, w)))
    return false;
  constexpr WordClass kNoun = WordClass::Noun, kAdjective = WordClass::Adjective, kZero = WordClass::Zero;
  bool sets = WordHasReadingsWithCodes(sn, 2, w, 1, kNoun, kAdjective) ||
              WordHasReadingsWithCodes(sn, 3, w, 1, kNoun, kAdjective, kZero) ||
              WordHasReadingsWithCodes(sn, 2, w, 1, kAdjective, kZero) ||
              WordHasReadingsWithCodes(sn, 3, w, 1, kNoun, kAdjective, WordClass::Adverb) ||
              WordHasReadingsWithCodes(sn, 2, w, 1, kAdjective, WordClass::Adverb);
  if (!sets) return false;
  SentenceCursor next;
  // No word after it: the rule still counts as taken and the readings stay.
  if (!EntryBeside(sn, w, Direction::TowardEnd, next)) return true;
  const TReadingEntry* pe = WordEntry(sn, next);
  if (!(SubclassIs(pe, WordClass::Noun) || SubclassIs(pe, WordClass::Adjective))) return true;
  // Only the first pair of the next word's entry is compared.
  FeaturePair target = pe->Pair(1);
  for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) {
    const TReadingEntry* e = EntryAt(r, 1);
    if (!(SubclassIs(e, WordClass::Adjective) && e->InflKeyIs(ParadigmKey::Tot))) continue;
    // Only c[0] of the pairs is compared, the character SetRussianPronounCases fills from its
    // cases strings. A genitive non-plural target also matches a nominative plural first pair.
    bool agrees = target.c[0] == e->Pair(1).c[0] || target.c[0] == e->Pair(2).c[0] ||
                  (target.CaseIs(Case::Genitive) && !target.GenderIs(Gender::Plural) &&
                   e->Pair(1).CaseIs(Case::Nominative) && e->Pair(1).GenderIs(Gender::Plural));
    if (agrees) {
      KeepReadingsOfSubclass(sn, w, WordClass::Adjective);
      break;
    }
  }
  return true;
}

// Some adjective reading of word w shares a pair of case and gender with
// some reading of the noun at the cursor.
bool AdjectiveAgreesWithNoun(Sentence& sn, int w, const SentenceCursor& noun) {
  // Whole pairs are compared with ==, across every adjective reading of w and every noun reading
  // at the cursor's entry; the first equal pair decides.
  for (TReading* a = FirstReadingOf(sn, w); a != nullptr; a = a->Next) {
    const TReadingEntry* e = EntryAt(a, 1);
    if (!SubclassIs(e, WordClass::Adjective)) continue;
    for (TReading* n = FirstReadingOf(sn, noun.word); n != nullptr; n = n->Next) {
      const TReadingEntry* x = EntryAt(n, noun.entry);
      if (!SubclassIs(x, WordClass::Noun)) continue;
      for (int i = 1; i <= e->FeatureCount && i <= kMaxFeaturePairs; ++i)
        for (int k = 1; k <= x->FeatureCount && k <= kMaxFeaturePairs; ++k)
          if (e->Pair(i) == x->Pair(k)) return true;
    }
  }
  return false;
}

// A word read as a noun and as an adjective before the noun at the cursor:
// the adjective where they agree, unless it may be a subject in the
// nominative with a verb after the noun; the noun otherwise.
void NounOrAdjectiveBefore(Sentence& sn, int w, const SentenceCursor& noun, bool agree) {
  // NoNominativeBefore starts at w itself, so the adjective wins over the subject exception only
  // when w's entry 1 is not a nominative noun. Otherwise a nominative case, nothing nominative
  // before, and a verb from the noun on keep the noun reading.
  if (agree && !(CaseOf(WordEntry(sn, w, 1)) == Case::Nominative && NoNominativeBefore(sn, w) &&
                 VerbFollows(sn, noun.word, noun.entry)))
    KeepReadingsOfSubclass(sn, w, WordClass::Adjective);
  else
    KeepReadingsOfSubclass(sn, w, WordClass::Noun);
}

// Two steps in order. After an accusative preposition, the first noun reading decides: with
// SemCode kO and nominative case the adjective readings stay. The second step runs only if the
// word is still ambiguous after that.
void RuleC13(Sentence& sn, int w) {
  SentenceCursor prev;
  if (EntryBeside(sn, w, Direction::TowardStart, prev)) {
    const TReadingEntry* pe = WordEntry(sn, prev);
    if (SubclassIs(pe, WordClass::Preposition) && pe->SourceGovernedCase() == Case::Accusative) {
      for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) {
        const TReadingEntry* e = EntryAt(r, 1);
        if (!SubclassIs(e, WordClass::Noun)) continue;
        // The break after the first noun reading means later noun readings are never looked at,
        // whether or not this one matched.
        if (r->SemCode == kO.view() && CaseOf(e) == Case::Nominative) KeepReadingsOfSubclass(sn, w, WordClass::Adjective);
        break;
      }
    }
  }
  if (!(WordAt(sn, w)->ReadingCount > 1 && NaAmbiguous(sn, w))) return;
  SentenceCursor next;
  if (EntryBeside(sn, w, Direction::TowardEnd, next) && SubclassIs(WordEntry(sn, next), WordClass::Noun)) {
    KeepReadingsOfSubclass(sn, w, AdjectiveAgreesWithNoun(sn, w, next) ? WordClass::Adjective : WordClass::Noun);
    return;
  }
  // Where no noun follows straight away, a noun one word further on decides.
  SentenceCursor after{static_cast<std::int16_t>(w + 1), 1};
  after.Next(sn);
  if (SubclassIs(WordEntry(sn, after), WordClass::Noun))
    NounOrAdjectiveBefore(sn, w, after, WordsAgree(sn, w, 1, after.word, after.entry));
}

// Walks back from после over groups of adjectives (each may carry one adverb and one comma or
// conjunction before it) and over adverbs, then looks at the word that stops the walk. Reaching
// the sentence start or a verb drops the noun readings. A preposition drops the noun readings,
// unless it can govern the prepositional case, in which case the preposition readings go instead.
// A noun with a prepositional feature lets the walk go on; anything else leaves the word as it is.
void RuleC14(Sentence& sn, int w) {
  SentenceCursor at{static_cast<std::int16_t>(w), 1};
  at.Prev(sn);
  for (int guard = 0; guard < kMaxWords * kMaxEntries; ++guard) {
    if (at.Blocked()) {
      DeleteReadingsWithSubclassChar(sn, w, WordClass::Noun);
      return;
    }
    for (int g = 0; g < kMaxWords * kMaxEntries && !at.Blocked() &&
                    (SubclassIs(WordEntry(sn, at), WordClass::Adjective) ||
                     SubclassIs(WordEntry(sn, at), WordClass::PronounAdjective));
         ++g) {
      at.Prev(sn);
      if (!at.Blocked() && SubclassIs(WordEntry(sn, at), WordClass::Adverb)) at.Prev(sn);
      if (!at.Blocked() && (SourceTextIs(sn, at.word, ",") || SubclassIs(WordEntry(sn, at), WordClass::Conjunction)))
        at.Prev(sn);
    }
    for (int g = 0; g < kMaxWords * kMaxEntries && !at.Blocked() && SubclassIs(WordEntry(sn, at), WordClass::Adverb);
         ++g)
      at.Prev(sn);
    if (at.Blocked()) {
      DeleteReadingsWithSubclassChar(sn, w, WordClass::Noun);
      return;
    }
    const TReadingEntry* e = WordEntry(sn, at);
    if (SubclassIs(e, WordClass::Preposition)) {
      DeleteReadingsWithSubclassChar(sn, w,
                                     HasPrepositionWithCase(sn, at.word, at.entry, Case::Prepositional)
                                         ? WordClass::Preposition
                                         : WordClass::Noun);
      return;
    }
    if (SubclassIs(e, WordClass::Verb) || SubclassIs(e, WordClass::ReflexiveVerb)) {
      DeleteReadingsWithSubclassChar(sn, w, WordClass::Noun);
      return;
    }
    // Only this case falls through to at.Prev and another turn of the outer loop.
    if (!(SubclassIs(e, WordClass::Noun) && EntryHasFeature(FirstReadingOf(sn, at.word), at.entry, Case::Prepositional)))
      return;
    at.Prev(sn);
  }
}

// The cascade of word rules; true when one of them took the word.
void Cascade(Sentence& sn, int w) {
  // The values are read once before any rule changes the word; each rule below returns after it
  // fires, so they never go stale.
  const TReading* f = FirstReadingOf(sn, w);
  const int count = WordAt(sn, w)->ReadingCount;
  const int wc = sn.WordCount;
  const platform::String255& src = GetRussianSourceWord(sn, w);
  // The base word is asked for only of a word of one entry and several
  // readings; made for every word, it cost more than the rest of the cascade.
  const platform::String255 base = count > 1 && f->EntryCount == 1 ? GetRussianBaseWord(sn, w) : platform::String255();

  // w < wc - 2 keeps чтобы before the last word, the sentence mark; for с тем чтобы X . wc is 5
  // and w is 1.
  if (w < wc - 2 && SourceTextIs(sn, w, kS) && SourceTextIs(sn, w + 1, kTem) && SourceTextIs(sn, w + 2, kChtoby)) {
    AbsorbWord(sn, w);
    AbsorbWord(sn, w + 1);
    MakeDamit(sn, w + 2);
    return;
  }
  // This is tested only at word 1; the first reading keeps the German form da.
  if (w == 1 && GetRussianSourceText(sn, 1) == kTakKak.view()) {
    KeepFirstReading(sn, 1);
    StoreGermanForm(sn, 1, 1, FirstReadingOf(sn, 1), kDa);
    return;
  }
  // The same phrase with a comma before чтобы: the comma is absorbed too and the check needs one
  // more word.
  if (w < wc - 3 && SourceTextIs(sn, w, kS) && SourceTextIs(sn, w + 1, kTem) && SourceTextIs(sn, w + 2, ",") &&
      SourceTextIs(sn, w + 3, kChtoby)) {
    AbsorbWord(sn, w);
    AbsorbWord(sn, w + 1);
    AbsorbWord(sn, w + 2);
    MakeDamit(sn, w + 3);
    return;
  }
  // For это before a neuter noun or adjective (fillers skipped), the noun readings go. The branch
  // returns even when no word follows or nothing is deleted.
  if (count > 1 && src == kEto.view() && NaAmbiguous(sn, w)) {
    SentenceCursor next;
    if (EntryBeside(sn, w, Direction::TowardEnd, next)) {
      const TReadingEntry* e = WordEntry(sn, next);
      if ((SubclassIs(e, WordClass::Noun) || SubclassIs(e, WordClass::Adjective)) && rules_ru::GenderOf(e) == Gender::Neuter)
        DeleteReadingsWithSubclassChar(sn, w, WordClass::Noun);
    }
    return;
  }
  // The same for a base equal to kEt, but here the next word must agree in case with entry 1 of w
  // rather than be neuter.
  if (count > 1 && f->EntryCount == 1 && base == kEt.view() && NaAmbiguous(sn, w)) {
    SentenceCursor next;
    if (EntryBeside(sn, w, Direction::TowardEnd, next)) {
      const TReadingEntry* e = WordEntry(sn, next);
      if ((SubclassIs(e, WordClass::Noun) || SubclassIs(e, WordClass::Adjective)) &&
          CaseOf(e) == CaseOf(WordEntry(sn, w, 1)))
        DeleteReadingsWithSubclassChar(sn, w, WordClass::Noun);
    }
    return;
  }
  // For the listed pronoun forms, only readings whose German normalises to one of the given forms
  // and carries a pair stay (see KeepPronounForms).
  if (count > 1) {
    const std::array<std::string_view, 4> you{kVy, kVas, kVam, kVami};
    const std::array<std::string_view, 4> thou{kTy, kTebya, kTebe, kToboj};
    const std::array<std::string_view, 3> me{kMenya, kMne, kMnoj};
    if (OneOf(src.view(), you)) {
      KeepPronounForms(sn, w, std::array<std::string_view, 2>{kSie, kIhr});
      return;
    }
    if (OneOf(src.view(), thou)) {
      KeepPronounForms(sn, w, std::array<std::string_view, 1>{kDu});
      return;
    }
    if (OneOf(src.view(), me)) {
      KeepPronounForms(sn, w, std::array<std::string_view, 1>{kMich});
      return;
    }
  }
  // A false result from RuleC9 lets the rules below try the word.
  if (RuleC9(sn, w, base.view())) return;
  const TReadingEntry* e1 = WordEntry(sn, w, 1);
  if (count > 1 && f->EntryCount == 1 && e1 != nullptr) {
    if (rules_ru::StartsWith(base.view(), kKak.view()) && e1->InflKeyIs(ParadigmKey::Kakoj) &&
        (HasReadingWithForm(sn, w, kWelche) || HasReadingWithForm(sn, w, kWelchStem))) {
      // InflVariant takes the given code on every kept reading; only wessen also gets a
      // one-character Code30.
      KeepMarkedForms(sn, w, std::array<std::string_view, 2>{kWelche, kWelchStem}, 3, nullptr);
      return;
    }
    if (rules_ru::StartsWith(base.view(), kTak.view()) && e1->InflKeyIs(ParadigmKey::Takoj) && HasReadingWithForm(sn, w, kSolch)) {
      KeepMarkedForms(sn, w, std::array<std::string_view, 1>{kSolch}, 3, nullptr);
      return;
    }
    if (base == kCh.view() && e1->InflKeyIs(ParadigmKey::Chej) && HasReadingWithForm(sn, w, kWessen)) {
      KeepMarkedForms(sn, w, std::array<std::string_view, 1>{kWessen}, 4, "\x01");
      return;
    }
  }
  // Reached by any remaining noun-or-adjective word with several readings, so RuleC14 below never
  // sees such a word.
  if (count > 1 && NaAmbiguous(sn, w)) {
    RuleC13(sn, w);
    return;
  }
  if (count > 1 && src == kPosle.view() && WordHasReadingsWithCodes(sn, 2, w, 1, WordClass::Noun, WordClass::Preposition)) RuleC14(sn, w);
}

// Word c becomes a bare one-entry word of a phrase found at word w.
TReadingEntry* RebuildPhraseWord(Sentence& sn, int c, std::string_view sourceText) {
  // The first reading has to stand alone before its entries are freed, so that ReadingCount = 1 is
  // true. Entries is cleared before InitReading so that no freed block stays attached. The word
  // then holds exactly one blank entry spanning itself.
  KeepFirstReading(sn, c);
  TReading* r = FirstReadingOf(sn, c);
  sn.Pool.FreeEntries(r->Entries);
  r->Entries = nullptr;
  InitReading(*r);
  AllocateEntries(sn, *r, 1);
  WordAt(sn, c)->ReadingCount = 1;
  r->WordSpan = 1;
  r->EntryCount = 1;
  r->EntryCount2 = 1;
  r->SourceText = sourceText;
  return EntryOf(r, 1);
}

// Member i of the phrase reading at word w goes to the rebuilt entry.
void TakePhraseMember(TReadingEntry* target, TReading* phrase, int i) {
  // With fewer than two entries, or no member i, the word becomes an empty * word of class Zero.
  const TReadingEntry* src = EntryAt(phrase, i);
  if (phrase->EntryTotal < 2 || src == nullptr) {
    target->Form = "*";
    target->Code30.clear();
    target->SetTargetClass(WordClass::Zero);
    target->FormClass = 0;
    return;
  }
  // Source-side fields come from member i. Target-side fields come from the entry
  // MatchEntryByClass pairs with it, or else are copied over from the source-side codes.
  target->Form = src->Form;
  target->Code32 = src->Code32;
  target->SubclassCode = src->SubclassCode;
  int m = MatchEntryByClass(phrase, i);
  const TReadingEntry* me = m != 0 ? EntryAt(phrase, m) : nullptr;
  if (me != nullptr) {
    target->Code30 = me->Code30;
    target->ClassCode = me->ClassCode;
    target->FormClass = me->FormClass;
  } else {
    target->Code30 = src->Code32;
    target->ClassCode = src->SubclassCode;
    target->FormClass = src->FormClass;
  }
}

// Entry 1 of the phrase word takes the target member of its source member;
// the other members now live in the rebuilt words.
void SettlePhraseHead(TReading* phrase) {
  // This must run after every TakePhraseMember call, because it clears entries 2 onward that those
  // calls read from.
  int m = MatchEntryByClass(phrase, 1);
  TReadingEntry* head = EntryOf(phrase, 1);
  const TReadingEntry* me = m != 0 ? EntryAt(phrase, m) : nullptr;
  if (head != nullptr && me != nullptr && me != head) {
    head->Form = me->Form;
    head->Code30 = me->Code30;
    head->ClassCode = me->ClassCode;
    head->InflKey1 = me->InflKey1;
    head->InflKey2 = me->InflKey2;
    head->PrefixIndex = me->PrefixIndex;
    head->InflVariant = me->InflVariant;
    head->VerbKind = me->VerbKind;
    head->PartKind = me->PartKind;
  }
  for (int k = 2; k <= phrase->EntryTotal; ++k) {
    TReadingEntry* e = EntryOf(phrase, k);
    e->Form.clear();
    e->Code30.clear();
    e->ClassCode.clear();
    e->Code32.clear();
    e->SubclassCode.clear();
  }
}

// Takes the part of the phrase text after its first blank and walks from word w+1 over members of
// null class and over adverbs, articles and adjectives. The first other word must carry that text,
// and its index goes to c. A failed walk or a text mismatch returns false.
bool FindPairPhrase(Sentence& sn, int w, const TReading* r, std::int16_t& c) {
  std::size_t blank = r->SourceText.pos(kPhraseWordBreak);
  if (blank == 0) return false;
  std::string_view rest = r->SourceText.view().substr(blank);
  platform::ShortString<40> t(rest);
  SentenceCursor at{static_cast<std::int16_t>(w + 1), 1};
  for (int guard = 0; guard < kMaxWords * kMaxEntries; ++guard) {
    const TReadingEntry* e = WordEntry(sn, at);
    if (e == nullptr) return false;
    if (!(IsNulCode(e->ClassCode) || e->TargetClass() == WordClass::Adverb || e->TargetClass() == WordClass::Article ||
          e->TargetClass() == WordClass::Adjective))
      break;
    if (!at.Next(sn)) return false;
  }
  if (at.word < 1 || at.word > sn.WordCount || !SourceTextIs(sn, at.word, t.view())) return false;
  c = at.word;
  return true;
}

void RebuildPairPhrase(Sentence& sn, int w, TReading* r, int c) {
  // Afterwards r is the first reading of w, which FirstReadingOf returns below.
  if (WordAt(sn, w)->ReadingCount > 1) KeepReadingsWithSourceText(sn, w, r);
  std::size_t blank = r->SourceText.pos(kPhraseWordBreak);
  platform::ShortString<40> t(r->SourceText.view().substr(blank));
  TReadingEntry* ce = RebuildPhraseWord(sn, c, t.view());
  TReading* phrase = FirstReadingOf(sn, w);
  TakePhraseMember(ce, phrase, 2);
  // The rebuilt word gets one accusative pair. Its gender is taken from entry 1's source noun
  // gender, or Blank when entry 1 has no Code32.
  if (phrase->EntryTotal >= 2) {
    const TReadingEntry* e1 = EntryOf(phrase, 1);
    ce->FeatureCount = 1;
    ce->Pair(1).Set(Case::Accusative, e1->Code32.empty() ? Gender::Blank : e1->SourceNounGender());
    SettlePhraseHead(phrase);
  }
}

// Words 2.. of a phrase stand one after the other from the second word on.
bool FindRunPhrase(Sentence& sn, int w, const TReading* r, int& s, int& words) {
  // Splits the text after the first blank into at most kMaxWords parts and looks for the first
  // part at words w+1 to w+5. Only the first position that matches is tried: if the other parts do
  // not follow right after it, the search gives up. Example: for parts a b, a found at w+2 needs b
  // at w+3.
  std::size_t blank = r->SourceText.pos(kPhraseWordBreak);
  if (blank == 0) return false;
  std::string_view rest = r->SourceText.view().substr(blank);
  std::array<std::string_view, kMaxWords> parts{};
  int n = 0;
  while (!rest.empty() && n < kMaxWords) {
    std::size_t sp = rest.find(' ');
    parts[static_cast<std::size_t>(n++)] = rest.substr(0, sp);
    rest = sp == std::string_view::npos ? std::string_view() : rest.substr(sp + 1);
  }
  if (n == 0) return false;
  const int last = sn.WordCount - 1;
  // x < last keeps the run's first word off the last two words; the run may end on word
  // WordCount-1 but never on the sentence mark.
  for (int x = w + 1; x <= w + 5 && x < last; ++x) {
    if (!SourceTextIs(sn, x, parts[0])) continue;
    if (x + n - 1 > last) return false;
    for (int i = 1; i < n; ++i)
      if (!SourceTextIs(sn, x + i, parts[static_cast<std::size_t>(i)])) return false;
    s = x;
    words = n;
    return true;
  }
  return false;
}

void RebuildRunPhrase(Sentence& sn, int w, TReading* r, int s, int words) {
  if (WordAt(sn, w)->ReadingCount > 1) KeepReadingsWithSourceText(sn, w, r);
  TReading* phrase = FirstReadingOf(sn, w);
  // No more words are rebuilt than the phrase has members after the head. With three entries and
  // three matched words, only words s and s+1 take members 2 and 3, and the third word is left as
  // it was.
  int rebuilt = phrase->EntryCount - 1 < words ? phrase->EntryCount - 1 : words;
  for (int i = 1; i <= rebuilt; ++i) {
    TReadingEntry* ce = RebuildPhraseWord(sn, s + i - 1, "");
    TakePhraseMember(ce, phrase, i + 1);
  }
  SettlePhraseHead(phrase);
}

// The first Pair or Run reading whose words are found is rebuilt, and the rule stops there. A
// reading whose words are missing is deleted while others remain; the last reading is kept, so the
// word never loses all its readings.
void PhraseRule(Sentence& sn, int w) {
  TReading* r = FirstReadingOf(sn, w);
  while (r != nullptr) {
    const bool pair = r->Sense() == SenseMark::Pair;
    const bool run = r->Sense() == SenseMark::Run;
    if (!(pair || run) || r->WordSpan != 1 || r->SourceText.pos(kPhraseWordBreak) == 0) {
      r = r->Next;
      continue;
    }
    if (pair) {
      std::int16_t c = 0;
      if (FindPairPhrase(sn, w, r, c)) {
        RebuildPairPhrase(sn, w, r, c);
        return;
      }
    } else {
      int s = 0, words = 0;
      if (FindRunPhrase(sn, w, r, s, words)) {
        RebuildRunPhrase(sn, w, r, s, words);
        return;
      }
    }
    if (WordAt(sn, w)->ReadingCount > 1) {
      rules_ru::DeleteOrSkip(sn, w, r);
    } else {
      r = r->Next;
    }
  }
}

}  // namespace

// The forms a preposition takes (у него, к нему, для нее) count as the others.
bool IsObliquePersonalPronoun(Sentence& sn, int w) {
  static constexpr std::array<std::string_view, 22> kWords{kMenya, kMne, kMnoj, kMnoyu, kEgo, kEmu,  kNem, kIm,
                                                           kNim,   kEe,  kEj,   kNej,   kNam, kNas,  kNami, kImi,
                                                           kNimi,  kNih, kIh,   kNego,  kNemu, kNee};
  // None has more than four letters: a longer first word (beside the quotes
  // its plain form drops where the capital code records them) is no pronoun,
  // and its plain form need not be made.
  const TWordSlot* slot = WordAt(sn, w);
  if (slot == nullptr || slot->FirstReading == nullptr) return false;
  // The limit is measured in bytes of the first word of the first reading's source text.
  const std::size_t limit = slot->CapCode >= 3 ? 6 : 4;
  const std::string_view text = slot->FirstReading->SourceText.view();
  if (std::min(text.find(' '), text.size()) > limit) return false;
  // Asked of most words: one whose first letter opens none of the pronouns
  // is passed before the list is walked.
  static const std::array<bool, 256> kFirstBytes = [] {
    std::array<bool, 256> bytes{};
    for (std::string_view word : kWords) bytes[static_cast<unsigned char>(word[0])] = true;
    return bytes;
  }();
  const std::string_view plain = GetRussianSourceWord(sn, w).view();
  // An empty plain form returns false before it is indexed.
  return !plain.empty() && kFirstBytes[static_cast<unsigned char>(plain[0])] && OneOf(plain, kWords);
}

// For a listed pronoun, every noun reading gets the row's count of pairs, and pair k's c[0] takes
// the k-th character of the cases string. For example, нас gets three pairs from 244. Other fields
// of the pairs are left alone, except the genders set for ним and им.
void SetRussianPronounCases(Sentence& sn, int w) {
  struct Row {
    std::string_view word;
    int count;
    const char* cases;
  };
  static constexpr std::array<Row, 22> kRows{{{kMenya, 2, "24"}, {kEgo, 2, "24"},  {kEe, 2, "24"},  {kMne, 2, "36"},
                                              {kNego, 2, "24"},  {kNee, 2, "24"},  {kNemu, 1, "3"},
                                              {kMnoj, 1, "5"},   {kMnoyu, 1, "5"}, {kNami, 1, "5"}, {kImi, 1, "5"},
                                              {kNimi, 1, "5"},   {kEmu, 1, "3"},   {kEj, 1, "3"},   {kNam, 1, "3"},
                                              {kNem, 1, "6"},    {kNim, 1, "5"},   {kIm, 2, "53"},  {kNej, 2, "56"},
                                              {kNas, 3, "244"},  {kIh, 2, "24"},   {kNih, 2, "26"}}};
  platform::String255 src = GetRussianSourceWord(sn, w);
  const Row* row = nullptr;
  // The rows hold distinct words, so at most one matches even though the loop never breaks.
  for (const Row& x : kRows)
    if (src == x.word) row = &x;
  if (row == nullptr) return;
  for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) {
    TReadingEntry* e = EntryAt(r, 1);
    if (!SubclassIs(e, WordClass::Noun)) continue;
    e->FeatureCount = static_cast<std::uint8_t>(row->count);
    for (int k = 1; k <= row->count; ++k) e->Pair(k).c[0] = row->cases[k - 1];
    if (row->word == kNim.view()) {
      e->Pair(1).SetGender(Gender::Masculine);
    } else if (row->word == kIm.view()) {
      e->Pair(1).SetGender(Gender::Masculine);
      e->Pair(2).SetGender(Gender::Plural);
    }
  }
}

bool HasTotAdjective(Sentence& sn, int w) {
  for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) {
    const TReadingEntry* e = EntryAt(r, 1);
    if (SubclassIs(e, WordClass::Adjective) && e->InflKeyIs(ParadigmKey::Tot)) return true;
  }
  return false;
}

// q is the entry index looked at in each reading of word p.
bool HasPrepositionWithCase(Sentence& sn, int p, int q, Case c) {
  for (TReading* r = FirstReadingOf(sn, p); r != nullptr; r = r->Next) {
    const TReadingEntry* e = EntryAt(r, q);
    if (SubclassIs(e, WordClass::Preposition) && e->SourceGovernedCase() == c) return true;
  }
  return false;
}

// The walk runs from entry 1 of w itself back to the sentence start. It returns false at a
// nominative noun or at a word IsGermanPersonalPronoun accepts.
bool NoNominativeBefore(Sentence& sn, int w) {
  SentenceCursor at{static_cast<std::int16_t>(w), 1};
  for (int guard = 0; guard < kMaxWords * kMaxEntries; ++guard) {
    const TReadingEntry* e = WordEntry(sn, at);
    if (SubclassIs(e, WordClass::Noun) && CaseOf(e) == Case::Nominative) return false;
    if (IsGermanPersonalPronoun(sn, at.word)) return false;
    if (!at.Prev(sn)) return true;
  }
  return true;
}

// Starts at entry q of word p itself; a subordinator ends the search before any verb after it.
bool VerbFollows(Sentence& sn, int p, int q) {
  SentenceCursor at{static_cast<std::int16_t>(p), static_cast<std::int16_t>(q)};
  for (int guard = 0; guard < kMaxWords * kMaxEntries; ++guard) {
    const TReadingEntry* e = WordEntry(sn, at);
    if (SubclassIs(e, WordClass::Verb) || SubclassIs(e, WordClass::ReflexiveVerb)) return true;
    if (SubclassIs(e, WordClass::Subordinator)) return false;
    if (!at.Next(sn)) return false;
  }
  return false;
}

// keep becomes the head. Every other reading with the same source text follows it in its old
// order, and the rest are freed. next is saved first because freeing and relinking change r->Next.
void KeepReadingsWithSourceText(Sentence& sn, int w, TReading* keep) {
  TWordSlot* slot = WordAt(sn, w);
  if (slot == nullptr || keep == nullptr) return;
  TReading* kept_head = keep;
  TReading* kept_tail = keep;
  int count = 1;
  TReading* r = slot->FirstReading;
  while (r != nullptr) {
    TReading* next = r->Next;
    if (r != keep) {
      if (r->SourceText == keep->SourceText) {
        kept_tail->Next = r;
        r->Prev = kept_tail;
        kept_tail = r;
        ++count;
      } else {
        FreeReading(sn, r);
      }
    }
    r = next;
  }
  kept_head->Prev = nullptr;
  kept_tail->Next = nullptr;
  slot->FirstReading = kept_head;
  slot->ReadingCount = static_cast<std::uint8_t>(count);
}

// это is a pronoun (das, dies); a dictionary may also carry a verb or
// adverb reading of it (es handelt sich um), which goes when a pronoun
// reading is there.
void KeepEtoAsPronoun(Sentence& sn, int w) {
  // The check for a noun or adjective reading comes first, so an это with only verb or adverb
  // readings keeps them.
  if (WordAt(sn, w)->ReadingCount < 2 || GetRussianSourceWord(sn, w) != kEto.view()) return;
  bool pronoun = false;
  for (const TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next)
    pronoun = pronoun || SubclassIs(EntryOf(r, 1), WordClass::Noun) || SubclassIs(EntryOf(r, 1), WordClass::Adjective);
  if (!pronoun) return;
  DeleteReadingsWithSubclassChar(sn, w, WordClass::Adverb);
  DeleteReadingsWithSubclassChar(sn, w, WordClass::Verb);
}

// A word that is a noun or an adjective, last before the sentence mark and
// after an adjective, is the noun of that adjective (сильные животные:
// starke Tiere, not two adjectives).
void NounAfterAdjectiveAtEnd(Sentence& sn, int w) {
  // Only the word just before the sentence mark, with several readings. Every reading of the word
  // before it must be a real word read as an adjective, or nothing changes.
  if (w < 2 || w != sn.WordCount - 1 || WordAt(sn, w)->ReadingCount < 2) return;
  for (const TReading* r = FirstReadingOf(sn, w - 1); r != nullptr; r = r->Next)
    if (r->WordSpan == 0 || !SubclassIs(EntryOf(r, 1), WordClass::Adjective)) return;
  DeleteReadingsWithSubclassChar(sn, w, WordClass::Adjective);
}

bool HasReadingOfClass(Sentence& sn, int w, WordClass c) {
  for (const TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next)
    if (r->WordSpan != 0 && SubclassIs(EntryOf(r, 1), c)) return true;
  return false;
}

// его, её, их are a personal pronoun and the owner of the noun group after
// them (его брат: sein Bruder; Я видел его вчера: ihn): before a noun, with
// adjectives between or not, the owner's reading stays, elsewhere the
// pronoun's.
void OwnerBeforeItsNoun(Sentence& sn, int w) {
  // The walk skips words read only as adjectives. A following word counts as the noun only if it
  // is before the sentence mark and is not itself one of the oblique pronouns. With a noun, the
  // pronoun's noun reading goes and the owner's adjective reading stays; otherwise the reverse.
  if (!IsObliquePersonalPronoun(sn, w) || !HasReadingOfClass(sn, w, WordClass::Adjective) ||
      !HasReadingOfClass(sn, w, WordClass::Noun))
    return;
  int x = w + 1;
  while (x < sn.WordCount && HasReadingOfClass(sn, x, WordClass::Adjective) && !HasReadingOfClass(sn, x, WordClass::Noun))
    ++x;
  const bool noun = x < sn.WordCount && HasReadingOfClass(sn, x, WordClass::Noun) && !IsObliquePersonalPronoun(sn, x);
  DeleteReadingsWithSubclassChar(sn, w, noun ? WordClass::Noun : WordClass::Adjective);
}

// Right after не, a word that is a verb or a noun and has an infinitive
// after it is the verb that governs it: смог is the past of смочь (Он не
// смог прийти → Er konnte nicht kommen), not Smog; Это не стекло keeps its
// noun.
void VerbAfterNe(Sentence& sn, int w) {
  // The next word must come before the sentence mark and its entry 1 must be a verb whose first
  // pair is personless.
  const TReadingEntry* next = w + 1 < sn.WordCount ? WordEntry(sn, w + 1, 1) : nullptr;
  if (!SubclassIs(next, WordClass::Verb) || !next->Pair(1).Personless()) return;
  const TReading* before = w < 2 ? nullptr : FirstReadingOf(sn, w - 1);
  // The word before must be не or Не with a first reading of one entry; only then do w's noun
  // readings go, and only if w also has a verb reading.
  if (before == nullptr || before->EntryCount != 1) return;
  const std::string_view ne = SourceOf(sn, w - 1);
  if ((ne != kNe.view() && ne != kNeCap.view()) || !HasReadingOfClass(sn, w, WordClass::Noun) ||
      !HasReadingOfClass(sn, w, WordClass::Verb))
    return;
  DeleteReadingsWithSubclassChar(sn, w, WordClass::Noun);
}

void RussianFunctionWordRules(Sentence& sn) {
  // The last word, the sentence mark, is never passed to these steps.
  for (int w = 1; w <= sn.WordCount - 1; ++w) {
    const TReading* f = FirstReadingOf(sn, w);
    if (f == nullptr) continue;
    if (f->EntryCount == 1 && NaAmbiguous(sn, w)) {
      // A two-word sentence is one word plus its mark, so the ambiguous word drops its adjective
      // readings.
      if (sn.WordCount == 2) {
        DeleteReadingsWithSubclassChar(sn, w, WordClass::Adjective);
      } else if (WordAt(sn, w)->ReadingCount > 1 && w == sn.WordCount - 1 && w > 1) {
        const TReading* prev = FirstReadingOf(sn, w - 1);
        // The previous word's last entry in its first reading decides: a preposition there drops
        // the adjective readings. Otherwise NounAfterAdjectiveAtEnd decides.
        if (prev->WordSpan != 0 &&
            SubclassIs(EntryOf(prev, prev->EntryCount < 1 ? 1 : prev->EntryCount), WordClass::Preposition))
          DeleteReadingsWithSubclassChar(sn, w, WordClass::Adjective);
        else
          NounAfterAdjectiveAtEnd(sn, w);
      }
    }
    // Asked once: neither step below changes whether w is one.
    const bool pronoun = IsObliquePersonalPronoun(sn, w);
    if (pronoun) ObjectBeforeCountedSpan(sn, w);
    OwnerBeforeItsNoun(sn, w);
    VerbAfterNe(sn, w);
    // This runs after OwnerBeforeItsNoun, so pairs are set only on the noun readings that step
    // left.
    if (pronoun) SetRussianPronounCases(sn, w);
    KeepEtoAsPronoun(sn, w);
    Cascade(sn, w);
    // PhraseRule runs on every word, after Cascade, whichever cascade rule took the word.
    PhraseRule(sn, w);
  }
}

}  // namespace mireld
