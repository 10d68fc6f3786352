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


TReadingEntry* FirstMember(Sentence& sn, int w, int n) { return EntryAt(FirstReadingOf(sn, w), n); }

void SetPair(FeaturePair& p, char a, char b) {
  p.c[0] = a;
  p.c[1] = b;
}

bool TargetCode30Is(Sentence& sn, int w, char code) {
  for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) {
    for (int i = 1; i <= r->EntryCount && i <= r->EntryTotal; ++i) {
      const TReadingEntry* e = EntryAt(r, i);
      if (!SubclassIs(e, WordClass::Verb) && !SubclassIs(e, WordClass::ReflexiveVerb)) continue;
      const TReadingEntry* t = EntryAt(r, MatchEntryByClass(r, i));
      if (t != nullptr && t->Code30.size() == 1 && t->Code30[1] == code) return true;
    }
  }
  return false;
}

bool IsWerdenMember(const TReadingEntry* e) { return SubclassIs(e, WordClass::Verb) && e->Verb() == VerbType::Werden; }

// The gender-number digit a sentence-internal "würde" takes from its subject.
char WuerdeSubjectGender(Sentence& sn, int werdenWord, int subjectWord, int subjectMember) {
  std::int16_t w = static_cast<std::int16_t>(werdenWord - 1);
  std::int16_t m = 1;
  if (subjectWord != 0 && subjectMember != 0) {
    w = static_cast<std::int16_t>(subjectWord);
    m = static_cast<std::int16_t>(subjectMember);
  } else if (TReading* r = FirstReadingOf(sn, w)) {
    m = r->EntryTotal > 0 ? r->EntryTotal : 1;
  }
  std::int16_t status = 0;
  // Each round moves the cursor back by at least one member.
  for (int guard = 0; guard <= kMaxWords * kMaxEntries; ++guard) {
    while (!SubclassIs(FirstMember(sn, w, m), WordClass::Noun)) {
      PrevEntry(sn, w, m, status);
      if (status == 2) return '0';
    }
    TReadingEntry* e = FirstMember(sn, w, m);
    platform::String255 f = GetGermanSourceWord(sn, w);
    if (f.size() > 29) f.resize(29);
    std::string_view fv = f.view();
    TReading* first = FirstReadingOf(sn, w);
    bool subject = fv == kEr || fv == kEs || fv == kIch || (w != 1 && first->SourceText.view() == kSie) ||
                   (w == 1 && fv == kSie) || e->Pair(1).Case() == '1';
    if (subject) {
      if (fv == kEr || fv == kIch) return '1';
      if (fv == kEs) return '4';
      if (fv == kSie) {
        if (sn.WordTable[w].ReadingCount > 1) KeepFirstReading(sn, w);
        TReading* r = FirstReadingOf(sn, w);
        TReadingEntry* s = EntryAt(r, 1);
        if (s != nullptr) {
          s->Code32 = "3";
          s->Code30 = "3";
          s->InflKey1 = "";
          StoreRussianForm(sn, w, 1, r, kOna.view());
        }
        return '3';
      }
      return e->Pair(1).Gender();
    }
    PrevEntry(sn, w, m, status);
    if (status == 2) return '0';
  }
  return '0';
}

}  // namespace

bool IsSubjectPronoun(Sentence& sn, int w) {
  if (FirstReadingOf(sn, w) == nullptr) return false;
  platform::String255 f = GetGermanSourceWord(sn, w);
  std::string_view v = f.view();
  return v == kIch || v == kDu || v == kEr || v == kSie || v == kEs || v == kWir || v == kIhr;
}

bool TakesBareInfinitive(Sentence& sn, int w) {
  TReading* r = FirstReadingOf(sn, w);
  if (r == nullptr) return false;
  return de_ru::lexicon::kBareInfinitiveVerbs.Contains(r->BaseText.view());
}

bool HasWerdenReading(Sentence& sn, int w, int member) {
  for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next)
    if (IsWerdenMember(EntryAt(r, member))) return true;
  return false;
}

bool HasTargetCode3(Sentence& sn, int w) { return TargetCode30Is(sn, w, '3'); }
bool HasTargetCode0(Sentence& sn, int w) { return TargetCode30Is(sn, w, '0'); }

void ResolveWuerdeConditional(Sentence& sn, int infinitiveWord, int subjectWord, int subjectMember,
                              TReading*& infinitiveReading, int infinitiveMember, int pairIndex, int werdenWord,
                              int werdenMember) {
  TReading* werdenFirst = FirstReadingOf(sn, werdenWord);
  if (werdenFirst == nullptr || infinitiveReading == nullptr) return;
  const bool writesPair = pairIndex >= 1 && pairIndex <= kMaxFeaturePairs;
  TReadingEntry* inf = EntryAt(infinitiveReading, infinitiveMember);
  if (inf != nullptr && writesPair) {
    if (inf->FeatureCount < kMaxFeaturePairs) ++inf->FeatureCount;
    SetPair(inf->Pair(pairIndex), '0', '0');
  }

  const TReadingEntry* wm = EntryAt(werdenFirst, werdenMember);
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
  werdenFirst = FirstReadingOf(sn, werdenWord);
  wm = EntryAt(werdenFirst, werdenMember);
  if ((wm != nullptr && wm->Verb() == VerbType::Modal) || TakesBareInfinitive(sn, werdenWord)) return;

  std::string_view src = werdenFirst->SourceText.view();
  const bool wuerde = src == kWuerde.view();
  if (wuerde || src == kWuerdest.view() || src == kWuerden.view() || src == kWuerdet.view()) {
    if (inf != nullptr && writesPair) inf->Pair(pairIndex).c[0] = '0';
    if (TReadingEntry* aux = EntryAt(werdenFirst, 1)) {
      aux->Form = "";
      aux->SetSourceClass(WordClass::Zero);
      aux->InflKey1 = "";
    }
    werdenFirst->SetMark(WordMark::None);
    char gender = '2';
    if (wuerde) {
      gender = werdenWord == 1 ? '1' : WuerdeSubjectGender(sn, werdenWord, subjectWord, subjectMember);
    } else if (src == kWuerdest.view()) {
      gender = '1';
    }
    if (inf != nullptr && writesPair) inf->Pair(pairIndex).c[1] = gender;
    infinitiveReading->SetMark(WordMark::Conditional);
    return;
  }

  if (inf != nullptr) inf->SetParticiple(ParticipleKind::FormBuilt);
  ResolveWerdenFuture(sn, infinitiveReading, infinitiveWord, infinitiveMember, werdenWord, werdenMember);
}

void ResolveWerdenFuture(Sentence& sn, TReading*& verbReading, int verbWord, int /*verbMember*/, int auxWord,
                         int auxMember) {
  if (FirstReadingOf(sn, verbWord) == nullptr || FirstReadingOf(sn, auxWord) == nullptr) return;
  bool f0 = HasTargetCode0(sn, verbWord);
  bool f3 = HasTargetCode3(sn, verbWord);

  if (f0 && f3) {
    bool clearF0 = false;
    bool clearF3 = false;
    for (TReading* r = FirstReadingOf(sn, verbWord); r != nullptr;) {
      bool survives = false;
      for (int i = 1; i <= r->EntryTotal && !survives; ++i) {
        const TReadingEntry* e = EntryAt(r, i);
        const TReadingEntry* t = EntryAt(r, MatchEntryByClass(r, i));
        if (t == nullptr || t->Code30.size() != 1) continue;
        if (SubclassIs(e, WordClass::Verb) && t->Code30[1] == '3') {
          survives = true;
          clearF0 = true;
        } else if (SubclassIs(e, WordClass::ReflexiveVerb) && t->Code30[1] == '0') {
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

  if (sn.WordTable[auxWord].ReadingCount > 1) {
    for (TReading* r = FirstReadingOf(sn, auxWord); r != nullptr;) {
      const TReadingEntry* e = EntryAt(r, auxMember);
      if (e != nullptr && ((f3 && e->VerbKind == 0) || (!f3 && e->VerbKind != 0))) {
        DeleteReading(sn, auxWord, r);
      } else {
        r = r->Next;
      }
    }
  }

  TReadingEntry* aux = FirstMember(sn, auxWord, auxMember);
  if (aux != nullptr && aux->Pair(1).Blank()) SetWerdenPersonNumber(sn, auxWord);
  aux = FirstMember(sn, auxWord, auxMember);
  FeaturePair auxPair;
  if (aux != nullptr) auxPair = aux->Pair(1);

  for (TReading* r = FirstReadingOf(sn, verbWord); r != nullptr; r = r->Next) {
    for (int i = 1; i <= r->EntryTotal; ++i) {
      TReadingEntry* e = EntryAt(r, i);
      if (!SubclassIs(e, WordClass::Verb) && !SubclassIs(e, WordClass::ReflexiveVerb)) continue;
      if (f3) {
        e->Pair(1) = auxPair;
      } else {
        SetPair(e->Pair(1), '0', '0');
      }
      break;
    }
    if (r->SourceText.view() == kSein) {
      if (TReadingEntry* e = EntryAt(r, 1)) {
        e->Form = "";
        e->SetSourceClass(WordClass::Adverb);
      }
    }
  }
  verbReading = FirstReadingOf(sn, verbWord);

  if (f0) {
    if (TReadingEntry* e = FirstMember(sn, auxWord, 1)) {
      e->Form = kBudStem.view();
      e->InflKey1 = kBudKey.view();
      e->SetVerb(VerbType::Modal);
    }
  }
  if (verbWord > auxWord + 1) MoveWordLeft(sn, static_cast<std::int16_t>(auxWord), static_cast<std::int16_t>(verbWord));
}

void SetWerdenPersonNumber(Sentence& sn, int auxWord) {
  TReadingEntry* e = FirstMember(sn, auxWord, 1);
  if (e == nullptr) return;
  platform::String255 f = GetGermanSourceWord(sn, auxWord);
  std::string_view v = f.view();
  FeaturePair& p = e->Pair(1);
  if (v == kWerde) {
    SetPair(p, '1', '1');
  } else if (v == kWirst) {
    SetPair(p, '2', '1');
  } else if (v == kWird) {
    SetPair(p, '3', '1');
  } else if (v == kWerdet) {
    SetPair(p, '2', '2');
  } else if (v == kWerden) {
    char person = '3';
    std::int16_t w = static_cast<std::int16_t>(auxWord);
    std::int16_t m = 1;
    std::int16_t status = 0;
    for (;;) {
      PrevEntry(sn, w, m, status);
      if (status == 2) break;
      const TReadingEntry* s = FirstMember(sn, w, m);
      bool nounSubject = SubclassIs(s, WordClass::Noun) && s->Pair(1).Case() == '1' && s->Code32.view() == "2";
      if (IsSubjectPronoun(sn, w) || nounSubject) {
        if (FirstReadingOf(sn, w)->BaseText.view() == kWir) person = '1';
        break;
      }
    }
    SetPair(p, person, '2');
  }
}

}  // namespace mireld
