#include "module/rules_ru_de/russian_function_words.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "module/model/agreement.h"
#include "module/model/reading_pool.h"
#include "module/model/reading_queries.h"
#include "module/model/word_forms.h"
#include "module/rules_ru_de/russian_rule_helpers.h"
#include "platform/strings/literals.h"

namespace mireld {

using rules_ru::FirstCase;
using rules_ru::FirstEntry;
using rules_ru::IsNulCode;
using rules_ru::ReadingEntry;
using rules_ru::SubIs;

namespace {

constexpr auto kMenya = platform::cp1251("меня");
constexpr auto kMne = platform::cp1251("мне");
constexpr auto kMnoj = platform::cp1251("мной");
constexpr auto kMnoyu = platform::cp1251("мною");
constexpr auto kEgo = platform::cp1251("его");
constexpr auto kEmu = platform::cp1251("ему");
constexpr auto kNem = platform::cp1251("нем");
constexpr auto kIm = platform::cp1251("им");
constexpr auto kNim = platform::cp1251("ним");
constexpr auto kEe = platform::cp1251("ее");
constexpr auto kEj = platform::cp1251("ей");
constexpr auto kNej = platform::cp1251("ней");
constexpr auto kNam = platform::cp1251("нам");
constexpr auto kNas = platform::cp1251("нас");
constexpr auto kNami = platform::cp1251("нами");
constexpr auto kImi = platform::cp1251("ими");
constexpr auto kNimi = platform::cp1251("ними");
constexpr auto kNih = platform::cp1251("них");
constexpr auto kIh = platform::cp1251("их");

constexpr auto kS = platform::cp1251("с");
constexpr auto kTem = platform::cp1251("тем");
constexpr auto kChtoby = platform::cp1251("чтобы");
constexpr auto kTakKak = platform::cp1251("так как");
constexpr auto kEto = platform::cp1251("это");
constexpr auto kEt = platform::cp1251("эт");
constexpr auto kVy = platform::cp1251("вы");
constexpr auto kVas = platform::cp1251("вас");
constexpr auto kVam = platform::cp1251("вам");
constexpr auto kVami = platform::cp1251("вами");
constexpr auto kTy = platform::cp1251("ты");
constexpr auto kTebya = platform::cp1251("тебя");
constexpr auto kTebe = platform::cp1251("тебе");
constexpr auto kToboj = platform::cp1251("тобой");
constexpr auto kT = platform::cp1251("т");
constexpr auto kKak = platform::cp1251("как");
constexpr auto kTak = platform::cp1251("так");
constexpr auto kCh = platform::cp1251("ч");
constexpr auto kPosle = platform::cp1251("после");
constexpr auto kCyrO = platform::cp1251("о");

template <std::size_t N>
bool OneOf(std::string_view s, const std::array<std::string_view, N>& list) {
  for (std::string_view x : list)
    if (s == x) return true;
  return false;
}

bool NaAmbiguous(int w) { return WordHasReadingsWithCodes(2, w, 1, "n", "a", ""); }

bool SkippableFiller(const TReadingEntry* e) {
  return e != nullptr && (e->SubclassCode == "d" || IsNulCode(e->SubclassCode));
}

// The entry next to word w in the given direction, over adverbs and
// class-less members; false when the sentence ends first.
bool EntryBeside(int w, EntryStepProc step, std::int16_t& p, std::int16_t& q) {
  std::int16_t status = 0;
  p = static_cast<std::int16_t>(w);
  q = 1;
  step(p, q, status);
  if (status == 2) return false;
  for (int guard = 0; guard < kMaxWords * kMaxEntries && SkippableFiller(FirstEntry(p, q)); ++guard) {
    step(p, q, status);
    if (status == 2) return false;
  }
  return true;
}

bool SourceTextIs(int w, std::string_view text) {
  const TReading* r = FirstReadingOf(w);
  return r != nullptr && r->SourceText == text;
}

// The word gives no German word of its own.
void AbsorbWord(int w) {
  KeepFirstReading(w);
  TReading* r = FirstReadingOf(w);
  rules_ru::AbsorbEntries(r);
  r->SourceText = "*";
}

void MakeDamit(int w) {
  KeepFirstReading(w);
  TReading* r = FirstReadingOf(w);
  TReadingEntry* e = EntryOf(r, 1);
  if (e != nullptr) {
    e->SubclassCode = "2";
    e->ClassCode = "2";
    e->Form = "damit";
  }
  r->SourceText = "*";
}

// Keeps the readings whose entry 1 form normalises to one of the forms and
// carries a feature pair, when there is one.
template <std::size_t N>
void KeepPronounForms(int w, const std::array<std::string_view, N>& forms) {
  auto fits = [&](const TReading* r) {
    const TReadingEntry* e = ReadingEntry(const_cast<TReading*>(r), 1);
    return e != nullptr && e->FeatureCount > 0 && OneOf(NormalizeGermanForm(w, e->Form.view()).view(), forms);
  };
  bool any = false;
  for (const TReading* r = FirstReadingOf(w); r != nullptr; r = r->Next) any = any || fits(r);
  if (!any) return;
  TReading* r = FirstReadingOf(w);
  while (r != nullptr) {
    if (fits(r)) {
      r = r->Next;
    } else {
      rules_ru::DeleteOrSkip(w, r);
    }
  }
}

// Keeps the readings whose entry 1 form normalises to one of the forms,
// marking their entry 1 with `mark`; deletes the rest.
template <std::size_t N>
void KeepMarkedForms(int w, const std::array<std::string_view, N>& forms, char dictCode, const char* code30) {
  TReading* r = FirstReadingOf(w);
  while (r != nullptr) {
    TReadingEntry* e = ReadingEntry(r, 1);
    if (e != nullptr && OneOf(NormalizeGermanForm(w, e->Form.view()).view(), forms)) {
      e->InflVariant = dictCode;
      if (code30 != nullptr) e->Code30 = std::string_view(code30, 1);
      r = r->Next;
    } else {
      rules_ru::DeleteOrSkip(w, r);
    }
  }
}

bool RuleC9(int w, std::string_view base) {
  const TReading* f = FirstReadingOf(w);
  if (!(WordAt(w)->ReadingCount > 1 && f->EntryCount == 1 && rules_ru::StartsWith(base, kT.view()) &&
        HasKey17Adjective(w)))
    return false;
  std::string_view nul = kZeroCode;
  bool sets = WordHasReadingsWithCodes(2, w, 1, "n", "a", "") || WordHasReadingsWithCodes(3, w, 1, "n", "a", nul) ||
              WordHasReadingsWithCodes(2, w, 1, "a", nul, "") || WordHasReadingsWithCodes(3, w, 1, "n", "a", "d") ||
              WordHasReadingsWithCodes(2, w, 1, "a", "d", "");
  if (!sets) return false;
  std::int16_t p = 0, q = 0;
  if (!EntryBeside(w, NextEntry, p, q)) return true;
  const TReadingEntry* pe = FirstEntry(p, q);
  if (!(SubIs(pe, "n") || SubIs(pe, "a"))) return true;
  FeaturePair target = pe->Pair(1);
  for (TReading* r = FirstReadingOf(w); r != nullptr; r = r->Next) {
    const TReadingEntry* e = ReadingEntry(r, 1);
    if (!(SubIs(e, "a") && e->InflKey0 == "17")) continue;
    bool agrees = target.c[0] == e->Pair(1).c[0] || target.c[0] == e->Pair(2).c[0] ||
                  (target.c[0] == '2' && target.c[1] != '2' && e->Pair(1).c[0] == '1' && e->Pair(1).c[1] == '2');
    if (agrees) {
      KeepReadingsOfSubclass(w, "a");
      break;
    }
  }
  return true;
}

void RuleC13(int w) {
  std::int16_t p = 0, q = 0;
  if (EntryBeside(w, PrevEntry, p, q)) {
    const TReadingEntry* pe = FirstEntry(p, q);
    if (SubIs(pe, "p") && pe->Code32 == "4") {
      for (TReading* r = FirstReadingOf(w); r != nullptr; r = r->Next) {
        const TReadingEntry* e = ReadingEntry(r, 1);
        if (!SubIs(e, "n")) continue;
        if (r->SemCode == kCyrO.view() && FirstCase(e) == '1') KeepReadingsOfSubclass(w, "a");
        break;
      }
    }
  }
  if (!(WordAt(w)->ReadingCount > 1 && NaAmbiguous(w))) return;
  p = static_cast<std::int16_t>(w + 1);
  q = 1;
  std::int16_t status = 0;
  NextEntry(p, q, status);
  const TReadingEntry* pe = FirstEntry(p, q);
  if (!SubIs(pe, "n")) return;
  if (WordsAgree(w, 1, p, q)) {
    if (FirstCase(FirstEntry(w, 1)) == '1' && NoNominativeBefore(w) && VerbFollows(p, q))
      KeepReadingsOfSubclass(w, "n");
    else
      KeepReadingsOfSubclass(w, "a");
  } else {
    KeepReadingsOfSubclass(w, "n");
  }
}

void RuleC14(int w) {
  std::int16_t p = static_cast<std::int16_t>(w), q = 1, status = 0;
  PrevEntry(p, q, status);
  for (int guard = 0; guard < kMaxWords * kMaxEntries; ++guard) {
    if (status == 2) {
      DeleteReadingsWithSubclassChar(w, 'n');
      return;
    }
    for (int g = 0; g < kMaxWords * kMaxEntries && status != 2 &&
                    (SubIs(FirstEntry(p, q), "a") || SubIs(FirstEntry(p, q), "r"));
         ++g) {
      PrevEntry(p, q, status);
      if (status != 2 && SubIs(FirstEntry(p, q), "d")) PrevEntry(p, q, status);
      if (status != 2 && (SourceTextIs(p, ",") || SubIs(FirstEntry(p, q), "c"))) PrevEntry(p, q, status);
    }
    for (int g = 0; g < kMaxWords * kMaxEntries && status != 2 && SubIs(FirstEntry(p, q), "d"); ++g)
      PrevEntry(p, q, status);
    if (status == 2) {
      DeleteReadingsWithSubclassChar(w, 'n');
      return;
    }
    const TReadingEntry* e = FirstEntry(p, q);
    if (SubIs(e, "p")) {
      DeleteReadingsWithSubclassChar(w, HasPrepositionWithCode(p, q, "6") ? 'p' : 'n');
      return;
    }
    if (SubIs(e, "v") || SubIs(e, "w")) {
      DeleteReadingsWithSubclassChar(w, 'n');
      return;
    }
    if (!(SubIs(e, "n") && EntryHasFeature(FirstReadingOf(p), q, '6'))) return;
    PrevEntry(p, q, status);
  }
}

// The cascade of word rules; true when one of them took the word.
void Cascade(int w) {
  const TReading* f = FirstReadingOf(w);
  const int count = WordAt(w)->ReadingCount;
  const int wc = WordCount;
  platform::String255 src = GetRussianSourceWord(w);
  platform::String255 base = GetRussianBaseWord(w);

  if (w < wc - 2 && SourceTextIs(w, kS) && SourceTextIs(w + 1, kTem) && SourceTextIs(w + 2, kChtoby)) {
    AbsorbWord(w);
    AbsorbWord(w + 1);
    MakeDamit(w + 2);
    return;
  }
  if (w == 1 && GetRussianSourceText(1) == kTakKak.view()) {
    KeepFirstReading(1);
    StoreGermanForm(1, 1, FirstReadingOf(1), "da");
    return;
  }
  if (w < wc - 3 && SourceTextIs(w, kS) && SourceTextIs(w + 1, kTem) && SourceTextIs(w + 2, ",") &&
      SourceTextIs(w + 3, kChtoby)) {
    AbsorbWord(w);
    AbsorbWord(w + 1);
    AbsorbWord(w + 2);
    MakeDamit(w + 3);
    return;
  }
  if (count > 1 && src == kEto.view() && NaAmbiguous(w)) {
    std::int16_t p = 0, q = 0;
    if (EntryBeside(w, NextEntry, p, q)) {
      const TReadingEntry* e = FirstEntry(p, q);
      if ((SubIs(e, "n") || SubIs(e, "a")) && rules_ru::FirstGender(e) == '4') DeleteReadingsWithSubclassChar(w, 'n');
    }
    return;
  }
  if (count > 1 && f->EntryCount == 1 && base == kEt.view() && NaAmbiguous(w)) {
    std::int16_t p = 0, q = 0;
    if (EntryBeside(w, NextEntry, p, q)) {
      const TReadingEntry* e = FirstEntry(p, q);
      if ((SubIs(e, "n") || SubIs(e, "a")) && FirstCase(e) == FirstCase(FirstEntry(w, 1)))
        DeleteReadingsWithSubclassChar(w, 'n');
    }
    return;
  }
  if (count > 1) {
    const std::array<std::string_view, 4> you{kVy, kVas, kVam, kVami};
    const std::array<std::string_view, 4> thou{kTy, kTebya, kTebe, kToboj};
    const std::array<std::string_view, 3> me{kMenya, kMne, kMnoj};
    if (OneOf(src.view(), you)) {
      KeepPronounForms(w, std::array<std::string_view, 2>{"sie", "ihr"});
      return;
    }
    if (OneOf(src.view(), thou)) {
      KeepPronounForms(w, std::array<std::string_view, 1>{"du"});
      return;
    }
    if (OneOf(src.view(), me)) {
      KeepPronounForms(w, std::array<std::string_view, 1>{"mich"});
      return;
    }
  }
  if (RuleC9(w, base.view())) return;
  const TReadingEntry* e1 = FirstEntry(w, 1);
  if (count > 1 && f->EntryCount == 1 && e1 != nullptr) {
    if (rules_ru::StartsWith(base.view(), kKak.view()) && e1->InflKey0 == "03" &&
        (HasReadingWithForm(w, "welche") || HasReadingWithForm(w, "welch"))) {
      KeepMarkedForms(w, std::array<std::string_view, 2>{"welche", "welch"}, 3, nullptr);
      return;
    }
    if (rules_ru::StartsWith(base.view(), kTak.view()) && e1->InflKey0 == "04" && HasReadingWithForm(w, "solch")) {
      KeepMarkedForms(w, std::array<std::string_view, 1>{"solch"}, 3, nullptr);
      return;
    }
    if (base == kCh.view() && e1->InflKey0 == "14" && HasReadingWithForm(w, "wessen")) {
      KeepMarkedForms(w, std::array<std::string_view, 1>{"wessen"}, 4, "\x01");
      return;
    }
  }
  if (count > 1 && NaAmbiguous(w)) {
    RuleC13(w);
    return;
  }
  if (count > 1 && src == kPosle.view() && WordHasReadingsWithCodes(2, w, 1, "n", "p", "")) RuleC14(w);
}

// Word c becomes a bare one-entry word of a phrase found at word w.
TReadingEntry* RebuildPhraseWord(int c, std::string_view sourceText) {
  KeepFirstReading(c);
  TReading* r = FirstReadingOf(c);
  ReadingPool::Instance().FreeEntries(r->Entries);
  r->Entries = nullptr;
  InitReading(*r);
  AllocateEntries(*r, 1);
  WordAt(c)->ReadingCount = 1;
  r->WordSpan = 1;
  r->EntryCount = 1;
  r->EntryCount2 = 1;
  r->SourceText = sourceText;
  return EntryOf(r, 1);
}

// Member i of the phrase reading at word w goes to the rebuilt entry.
void TakePhraseMember(TReadingEntry* target, TReading* phrase, int i) {
  const TReadingEntry* src = ReadingEntry(phrase, i);
  if (phrase->EntryTotal < 2 || src == nullptr) {
    target->Form = "*";
    target->Code30.clear();
    target->ClassCode = kZeroCode;
    target->FormClass = 0;
    return;
  }
  target->Form = src->Form;
  target->Code32 = src->Code32;
  target->SubclassCode = src->SubclassCode;
  int m = MatchEntryByClass(phrase, i);
  const TReadingEntry* me = m != 0 ? ReadingEntry(phrase, m) : nullptr;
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
  int m = MatchEntryByClass(phrase, 1);
  TReadingEntry* head = EntryOf(phrase, 1);
  const TReadingEntry* me = m != 0 ? ReadingEntry(phrase, m) : nullptr;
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

bool FindPairPhrase(int w, const TReading* r, std::int16_t& c) {
  std::size_t blank = r->SourceText.pos(' ');
  if (blank == 0) return false;
  std::string_view rest = r->SourceText.view().substr(blank);
  platform::ShortString<40> t(rest);
  std::int16_t p = static_cast<std::int16_t>(w + 1), q = 1, status = 0;
  for (int guard = 0; guard < kMaxWords * kMaxEntries; ++guard) {
    const TReadingEntry* e = FirstEntry(p, q);
    if (e == nullptr) return false;
    if (!(IsNulCode(e->ClassCode) || e->ClassCode == "d" || e->ClassCode == "t" || e->ClassCode == "a")) break;
    NextEntry(p, q, status);
    if (status == 2) return false;
  }
  if (p < 1 || p > WordCount || !SourceTextIs(p, t.view())) return false;
  c = p;
  return true;
}

void RebuildPairPhrase(int w, TReading* r, int c) {
  if (WordAt(w)->ReadingCount > 1) KeepReadingsWithSourceText(w, r);
  std::size_t blank = r->SourceText.pos(' ');
  platform::ShortString<40> t(r->SourceText.view().substr(blank));
  TReadingEntry* ce = RebuildPhraseWord(c, t.view());
  TReading* phrase = FirstReadingOf(w);
  TakePhraseMember(ce, phrase, 2);
  if (phrase->EntryTotal >= 2) {
    const TReadingEntry* e1 = EntryOf(phrase, 1);
    ce->FeatureCount = 1;
    ce->Pair(1).c[0] = '4';
    ce->Pair(1).c[1] = e1->Code32.empty() ? ' ' : e1->Code32[1];
    SettlePhraseHead(phrase);
  }
}

// Words 2.. of a phrase stand one after the other from the second word on.
bool FindRunPhrase(int w, const TReading* r, int& s, int& words) {
  std::size_t blank = r->SourceText.pos(' ');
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
  const int last = WordCount - 1;
  for (int x = w + 1; x <= w + 5 && x < last; ++x) {
    if (!SourceTextIs(x, parts[0])) continue;
    if (x + n - 1 > last) return false;
    for (int i = 1; i < n; ++i)
      if (!SourceTextIs(x + i, parts[static_cast<std::size_t>(i)])) return false;
    s = x;
    words = n;
    return true;
  }
  return false;
}

void RebuildRunPhrase(int w, TReading* r, int s, int words) {
  if (WordAt(w)->ReadingCount > 1) KeepReadingsWithSourceText(w, r);
  TReading* phrase = FirstReadingOf(w);
  int rebuilt = phrase->EntryCount - 1 < words ? phrase->EntryCount - 1 : words;
  for (int i = 1; i <= rebuilt; ++i) {
    TReadingEntry* ce = RebuildPhraseWord(s + i - 1, "");
    TakePhraseMember(ce, phrase, i + 1);
  }
  SettlePhraseHead(phrase);
}

void PhraseRule(int w) {
  TReading* r = FirstReadingOf(w);
  while (r != nullptr) {
    const bool pair = r->SemCode == "&";
    const bool run = r->SemCode == "*";
    if (!(pair || run) || r->WordSpan != 1 || r->SourceText.pos(' ') == 0) {
      r = r->Next;
      continue;
    }
    if (pair) {
      std::int16_t c = 0;
      if (FindPairPhrase(w, r, c)) {
        RebuildPairPhrase(w, r, c);
        return;
      }
    } else {
      int s = 0, words = 0;
      if (FindRunPhrase(w, r, s, words)) {
        RebuildRunPhrase(w, r, s, words);
        return;
      }
    }
    if (WordAt(w)->ReadingCount > 1) {
      rules_ru::DeleteOrSkip(w, r);
    } else {
      r = r->Next;
    }
  }
}

}  // namespace

bool IsObliquePersonalPronoun(int w) {
  static constexpr std::array<std::string_view, 19> kWords{kMenya, kMne, kMnoj, kMnoyu, kEgo, kEmu, kNem,
                                                           kIm,    kNim, kEe,   kEj,    kNej, kNam, kNas,
                                                           kNami,  kImi, kNimi, kNih,   kIh};
  return OneOf(GetRussianSourceWord(w).view(), kWords);
}

void SetRussianPronounCases(int w) {
  struct Row {
    std::string_view word;
    int count;
    const char* cases;
  };
  static constexpr std::array<Row, 19> kRows{{{kMenya, 2, "24"}, {kEgo, 2, "24"},  {kEe, 2, "24"},  {kMne, 2, "36"},
                                              {kMnoj, 1, "5"},   {kMnoyu, 1, "5"}, {kNami, 1, "5"}, {kImi, 1, "5"},
                                              {kNimi, 1, "5"},   {kEmu, 1, "3"},   {kEj, 1, "3"},   {kNam, 1, "3"},
                                              {kNem, 1, "6"},    {kNim, 1, "5"},   {kIm, 2, "53"},  {kNej, 2, "56"},
                                              {kNas, 3, "244"},  {kIh, 2, "24"},   {kNih, 2, "26"}}};
  platform::String255 src = GetRussianSourceWord(w);
  const Row* row = nullptr;
  for (const Row& x : kRows)
    if (src == x.word) row = &x;
  if (row == nullptr) return;
  for (TReading* r = FirstReadingOf(w); r != nullptr; r = r->Next) {
    TReadingEntry* e = ReadingEntry(r, 1);
    if (!SubIs(e, "n")) continue;
    e->FeatureCount = static_cast<std::uint8_t>(row->count);
    for (int k = 1; k <= row->count; ++k) e->Pair(k).c[0] = row->cases[k - 1];
    if (row->word == kNim.view()) {
      e->Pair(1).c[1] = '1';
    } else if (row->word == kIm.view()) {
      e->Pair(1).c[1] = '1';
      e->Pair(2).c[1] = '2';
    }
  }
}

bool HasKey17Adjective(int w) {
  for (TReading* r = FirstReadingOf(w); r != nullptr; r = r->Next) {
    const TReadingEntry* e = ReadingEntry(r, 1);
    if (SubIs(e, "a") && e->InflKey0 == "17") return true;
  }
  return false;
}

bool HasPrepositionWithCode(int p, int q, std::string_view code) {
  for (TReading* r = FirstReadingOf(p); r != nullptr; r = r->Next) {
    const TReadingEntry* e = ReadingEntry(r, q);
    if (SubIs(e, "p") && e->Code32 == code.substr(0, 1)) return true;
  }
  return false;
}

bool NoNominativeBefore(int w) {
  std::int16_t p = static_cast<std::int16_t>(w), q = 1, status = 0;
  for (int guard = 0; guard < kMaxWords * kMaxEntries; ++guard) {
    const TReadingEntry* e = FirstEntry(p, q);
    if (SubIs(e, "n") && FirstCase(e) == '1') return false;
    if (IsGermanPersonalPronoun(p)) return false;
    PrevEntry(p, q, status);
    if (status == 2) return true;
  }
  return true;
}

bool VerbFollows(int p0, int q0) {
  std::int16_t p = static_cast<std::int16_t>(p0), q = static_cast<std::int16_t>(q0), status = 0;
  for (int guard = 0; guard < kMaxWords * kMaxEntries; ++guard) {
    const TReadingEntry* e = FirstEntry(p, q);
    if (SubIs(e, "v") || SubIs(e, "w")) return true;
    if (SubIs(e, "2")) return false;
    NextEntry(p, q, status);
    if (status == 2) return false;
  }
  return false;
}

void KeepReadingsWithSourceText(int w, TReading* keep) {
  TWordSlot* slot = WordAt(w);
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
        FreeReading(r);
      }
    }
    r = next;
  }
  kept_head->Prev = nullptr;
  kept_tail->Next = nullptr;
  slot->FirstReading = kept_head;
  slot->ReadingCount = static_cast<std::uint8_t>(count);
}

void RussianFunctionWordRules() {
  for (int w = 1; w <= WordCount - 1; ++w) {
    const TReading* f = FirstReadingOf(w);
    if (f == nullptr) continue;
    if (f->EntryCount == 1 && NaAmbiguous(w)) {
      if (WordCount == 2) {
        DeleteReadingsWithSubclassChar(w, 'a');
      } else if (WordAt(w)->ReadingCount > 1 && w == WordCount - 1 && w > 1) {
        const TReading* prev = FirstReadingOf(w - 1);
        if (prev->WordSpan != 0 && SubIs(EntryOf(prev, prev->EntryCount < 1 ? 1 : prev->EntryCount), "p"))
          DeleteReadingsWithSubclassChar(w, 'a');
      }
    }
    if (IsObliquePersonalPronoun(w)) SetRussianPronounCases(w);
    Cascade(w);
    PhraseRule(w);
  }
}

}  // namespace mireld
