#include "module/rules_de_ru/separable_parts.h"

#include <cstdint>
#include <string_view>

#include "module/interface/word_movement.h"
#include "module/model/dictionary/resource_tables.h"
#include "module/model/letters.h"
#include "module/model/reading_pool.h"
#include "module/model/reading_queries.h"
#include "module/model/word_forms.h"
#include "module/rules_de_ru/german_rule_util.h"
#include "module/rules_de_ru/reading_choice.h"

namespace mireld {

using namespace de_ru;

namespace {

bool VerbLike(const TReadingEntry* e) { return Sub(e, 'v') || Sub(e, 'w') || Sub(e, 'y') || Sub(e, 'r'); }
bool VerbLikeNarrow(const TReadingEntry* e) { return Sub(e, 'v') || Sub(e, 'r') || Sub(e, 'y'); }

std::string_view PrefixText(const TReadingEntry* e) {
  if (e == nullptr || e->PrefixIndex < 1 || e->PrefixIndex > 254) return {};
  return SeparablePrefixes().Entry(e->PrefixIndex);
}

bool HasPrefix(const TReadingEntry* e) { return !PrefixText(e).empty(); }

// Word k of a blank-separated text; the last word serves for any later k.
std::string_view TextWord(std::string_view text, int k) {
  std::string_view word = text;
  for (int i = 1; i <= k; ++i) {
    std::size_t blank = text.find(' ');
    word = text.substr(0, blank);
    if (blank == std::string_view::npos) break;
    text.remove_prefix(blank + 1);
  }
  return word;
}

bool StartsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

bool ReadingHasDetachedPrefix(const TReading* r) {
  if (r->SemCode == "^") return false;
  for (int k = 1; k <= r->EntryTotal; ++k) {
    const TReadingEntry* e = Member(const_cast<TReading*>(r), k);
    std::string_view p = PrefixText(e);
    if (!VerbLike(e) || p.empty()) continue;
    std::string_view word = TextWord(r->SourceText.view(), k);
    if (StartsWith(word, p)) continue;
    if (!word.empty()) {
      char lowered[2] = {LoCaseGerman(word[0]), 0};
      if (StartsWith(std::string_view(lowered, 1), p.substr(0, 1)) && StartsWith(word.substr(1), p.substr(1)))
        continue;
    }
    return true;
  }
  return false;
}

int WordWithSource(int from, std::string_view text) {
  for (int x = from; x <= WordCount; ++x)
    if (SourceIs(x, text)) return x;
  return 0;
}

bool NearerParticleVerb(int x) {
  const TReading* f = First(x);
  return HasDetachedPrefix(f) && DetachedPrefixFollows(x, f);
}

void EmptyWord(int p) {
  KeepFirstReading(p);
  TReading* r = First(p);
  r->SourceText.clear();
  for (int k = 1; k <= r->EntryTotal; ++k) {
    TReadingEntry* e = Member(r, k);
    e->Form.clear();
    SetZeroCodes(*e);
  }
}

// The word where the search for particle P stops: P itself, a verb with a
// particle of its own, or 0 at the sentence end.
int FindParticle(int w, std::string_view p) {
  std::int16_t cw = static_cast<std::int16_t>(w + 1), ce = 1, status = InSentence(w + 1) ? 0 : 2;
  while (status != 2) {
    if (SourceIs(cw, p)) return cw;
    if (VerbLike(MemberOf(cw, ce)) && NearerParticleVerb(cw)) return cw;
    NextEntry(cw, ce, status);
  }
  return 0;
}

void JoinParticles(int w) {
  int last = 0;
  TReading* r = First(w);
  while (r != nullptr) {
    TReadingEntry* m = nullptr;
    for (int k = 1; k <= r->EntryTotal && m == nullptr; ++k)
      if (VerbLikeNarrow(Member(r, k)) && HasPrefix(Member(r, k))) m = Member(r, k);
    if (m == nullptr || m->PrefixIndex == last) {
      r = r->Next;
      continue;
    }
    std::string_view prefix = PrefixText(m);
    int p = FindParticle(w, prefix);
    bool accepted = p != 0 && SourceIs(p, prefix) &&
                    (p == WordCount - 1 || SourceIs(p + 1, ",") || SourceIs(p + 1, "und"));
    if (accepted) {
      last = m->PrefixIndex;
      EmptyWord(p);
      TReadingEntry* e = MemberOf(p, 1);
      if (e != nullptr) SetZeroCodes(*e);
      r = r->Next;
    } else if (SlotAt(w).ReadingCount > 1) {
      DeleteReading(w, r);
    } else {
      r = r->Next;
    }
  }
  if (last == 0) return;
  r = First(w);
  while (r != nullptr) {
    bool drop = false;
    if (r->EntryTotal == 1 && Sub(Member(r, 1), 'a')) {
      drop = true;
    } else {
      for (int k = 1; k <= r->EntryTotal; ++k) {
        const TReadingEntry* e = Member(r, k);
        if (VerbLikeNarrow(e)) {
          drop = e->PrefixIndex == 0;
          break;
        }
      }
    }
    if (drop && SlotAt(w).ReadingCount > 1) DeleteReading(w, r);
    else r = r->Next;
  }
}

void DropParticleReadings(int w) {
  TReading* r = First(w);
  while (r != nullptr) {
    bool prefixed = false;
    for (int k = 1; k <= r->EntryTotal; ++k)
      if (VerbLike(Member(r, k)) && HasPrefix(Member(r, k))) prefixed = true;
    if (prefixed && SlotAt(w).ReadingCount > 1) DeleteReading(w, r);
    else r = r->Next;
  }
}

bool SkippedByAmpersand(const TReadingEntry* e) {
  return e != nullptr && (IsZeroCode(e->ClassCode) || CodeIs(e->ClassCode, 'd') || CodeIs(e->ClassCode, 't') ||
                          CodeIs(e->ClassCode, 'a'));
}

// Where the search for a phrase's further part S ends; 0 when nowhere.
int SearchPhrasePart(int w, char sem, std::string_view s, bool forward) {
  if (sem == '*') {
    for (int i = 1; i <= 5; ++i) {
      int x = forward ? w + i : w - i;
      if (x < 1 || (forward && x > WordCount - 1)) break;
      if (SourceIs(x, s)) return x;
    }
    return 0;
  }
  std::int16_t cw = static_cast<std::int16_t>(forward ? w + 1 : w - 1);
  std::int16_t ce = forward ? 1 : LastMemberOf(cw), status = InSentence(cw) ? 0 : 2;
  if (status == 2) return 0;
  while (SkippedByAmpersand(MemberOf(cw, ce))) {
    forward ? NextEntry(cw, ce, status) : PrevEntry(cw, ce, status);
    if (status == 2) break;
  }
  return cw;
}

void RebuildJoinedWord(int w, int p) {
  if (SlotAt(p).ReadingCount > 1) KeepFirstReading(p);
  TReading* r = First(p);
  ReadingPool::Instance().FreeEntries(r->Entries);
  InitReading(*r);
  SlotAt(p).ReadingCount = 1;
  r->WordSpan = 1;
  r->EntryCount = 1;
  r->EntryCount2 = 1;
  AllocateEntries(*r, 1);
  TReadingEntry& e = *EntryOf(r, 1);
  e = TReadingEntry{};
  TReading* phrase = First(w);
  if (phrase->EntryTotal >= 2) {
    TReadingEntry& second = *EntryOf(phrase, 2);
    e.Form = second.Form;
    e.Code30 = second.Code30;
    e.ClassCode = second.ClassCode;
    e.FormClass = second.FormClass;
    second.Form.clear();
    second.Code30.clear();
    second.ClassCode.clear();
  } else {
    e.Form = "*";
    e.ClassCode = kZeroCode;
  }
}


// Words of an idiom's text after its first one, taken one at a time.
class IdiomWords {
 public:
  explicit IdiomWords(std::string_view rest) : rest_(rest) {}
  bool Empty() const { return rest_.empty(); }
  bool RestHasBlank() const { return rest_.find(' ') != std::string_view::npos; }
  std::string_view Next() {
    std::size_t blank = rest_.find(' ');
    std::string_view word = rest_.substr(0, blank);
    rest_ = blank == std::string_view::npos ? std::string_view() : rest_.substr(blank + 1);
    return word;
  }

 private:
  std::string_view rest_;
};

std::string_view AfterFirstWord(std::string_view text) {
  std::size_t blank = text.find(' ');
  return blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1);
}

// d grows over as many idiom words as the text word spans; true when they match.
bool MatchTextWord(std::string_view text, platform::String255& d, IdiomWords& words, bool exact) {
  if (text.substr(0, d.size()) != d.view()) return false;
  while (d.view() < text && text.find(' ') != std::string_view::npos && words.RestHasBlank()) {
    d += ' ';
    d += words.Next();
  }
  if (!exact) return true;
  if (d.view() != text && !words.Empty() && d.view() < text && text.find(' ') != std::string_view::npos) {
    d += ' ';
    d += words.Next();
  }
  return d.view() == text;
}

void EmptyIdiomWord(int p) {
  EmptyWord(p);
}

// The idiom's further words stand as written from word `from` on.
bool VerifyIdiomWords(int from) {
  IdiomWords words(AfterFirstWord(CurReading->SourceText.view()));
  platform::String255 d = words.Next();
  for (int i = from; i <= WordCount; ++i) {
    if (!MatchTextWord(First(i)->SourceText.view(), d, words, true)) return false;
    if (words.Empty() || i == WordCount) return true;
    d = words.Next();
  }
  return true;
}

void PropagateVerbText(int w) {
  TReading* head = First(w);
  platform::ShortString<80> baseText = CurReading->BaseText;
  for (TReading* r = CurReading; r != nullptr && r->BaseText.view() == baseText.view(); r = r->Next) {
    for (int k = 1; k <= r->EntryTotal; ++k) {
      TReadingEntry* e = Member(r, k);
      if (!Sub(e, 'v')) continue;
      std::string_view old = r->SourceText.view();
      std::size_t blank = old.find(' ');
      ReadingText text = TextWord(head->SourceText.view(), 1);
      if (blank != std::string_view::npos) text += old.substr(blank);
      r->SourceText = text;
      if (Sub(Member(head, 1), 'v')) e->FormClass = Member(head, 1)->FormClass;
    }
    CurReading = r;
  }
}

// The idiom's verb is its first member: its further words are sought as text.
void FindWordForm(std::string_view t, int w, bool& found, EntryStepProc step, std::int16_t& entry,
                  std::int16_t& word) {
  std::int16_t status = InSentence(word) ? 0 : 2;
  while (status != 2 && !SourceIs(word, t) && !BaseIs(word, t)) step(word, entry, status);
  if (status == 2 || !VerifyIdiomWords(word)) return;
  if (!found) {
    TReading* idiom = CurReading;
    IdiomWords words(AfterFirstWord(idiom->SourceText.view()));
    platform::String255 d = words.Next();
    for (int i = word; i <= WordCount; ++i) {
      if (!MatchTextWord(First(i)->SourceText.view(), d, words, true)) continue;
      if (i != w) {
        EmptyIdiomWord(i);
        TReadingEntry* second = Member(idiom, 2);
        if (idiom->EntryTotal == 2 && Sub(second, 'p')) {
          TReadingEntry* m = MemberOf(i, 1);
          SetCodes(*m, "p");
          m->Form = second->Form;
          m->Code32 = second->Code32;
          m->Code30 = second->Code30;
          const TReadingEntry* verb = Member(idiom, 1);
          if (Sub(verb, 'v') && verb->InflVariant == 't') {
            SetCodes(*second, "p");
            second->Code32 = "4";
            second->Code30 = "4";
            second->Form = "*";
          } else {
            SetZeroCodes(*second);
            second->Form.clear();
          }
        }
      }
      // The last word of the idiom goes too, or it would also stand alone.
      if (words.Empty()) break;
      d = words.Next();
    }
    found = true;
  }
  PropagateVerbText(w);
}

void EmptyWithMark(int p, std::string_view mark) {
  EmptyWord(p);
  First(p)->BaseText.clear();
  First(p)->WordCode = mark;
}

// The idiom's verb is member k > 1: the verb is sought by its dictionary form.
void FindExpressionPart(std::string_view t, int w, int k, bool& found, EntryStepProc step, std::int16_t& entry,
                        std::int16_t& word) {
  std::int16_t status = InSentence(word) ? 0 : 2;
  while (status != 2) {
    const TReadingEntry* m = MemberOf(word, entry);
    if ((Sub(m, 'v') || Sub(m, 'r')) && m->VerbKind != 'h') break;
    step(word, entry, status);
  }
  if (status == 2) return;
  int p = word, e = entry;
  const TReadingEntry* verb = MemberOf(p, e);
  const TReadingEntry* idiomVerb = Member(CurReading, k);
  if ((!BaseIs(p, t) && !SourceIs(p, t)) || idiomVerb == nullptr || verb->PrefixIndex != idiomVerb->PrefixIndex ||
      (p > w && SourceIs(p - 1, "und")))
    return;
  if (!found) {
    IdiomWords words(CurReading->SourceText.view());
    platform::String255 d = words.Next();
    for (int i = w; i <= WordCount; ++i) {
      if (i == w) {
        if (SlotAt(w).ReadingCount == 1 || First(w)->SemCode == "^") {
          const TReading* plain = First(w);
          while (plain != nullptr && plain->SemCode == "^") plain = plain->Next;
          if (plain == nullptr) plain = First(w);
          MatchTextWord(plain->SourceText.view(), d, words, false);
        }
        if (!words.RestHasBlank()) break;
        d = words.Next();
        continue;
      }
      if (i == p || !MatchTextWord(First(i)->SourceText.view(), d, words, true)) continue;
      EmptyIdiomWord(i);
      // The verb, the idiom's last word, is joined below, not absorbed.
      if (words.RestHasBlank()) d = words.Next();
      else break;
    }
    found = true;
  }
  TReadingEntry verbCopy = *verb;
  ReadingText verbText = First(p)->SourceText;
  bool politeSie = SourceIs(p + 1, "Sie") && (verbCopy.FormClass == 43 || verbCopy.FormClass == 45) &&
                   verbCopy.VerbKind != 'm' && !IsAuxiliaryEntry(p, e);
  bool afterZu = p > 1 && BaseIs(p - 1, "zu");
  platform::ShortString<80> baseText = CurReading->BaseText;
  for (TReading* r = CurReading; r != nullptr && r->BaseText.view() == baseText.view(); r = r->Next) {
    for (int j = 1; j <= r->EntryTotal; ++j) {
      TReadingEntry* m = Member(r, j);
      if (!Sub(m, 'v')) continue;
      std::string_view old = r->SourceText.view();
      std::size_t at = old.find(t);
      if (at != std::string_view::npos) {
        ReadingText text = old.substr(0, at);
        text += verbText.view();
        text += old.substr(at + t.size());
        r->SourceText = text;
      }
      if (politeSie) {
        r->WordCode = "i";
        KeepFirstReading(p + 1);
        TReadingEntry* sie = MemberOf(p + 1, 1);
        sie->Form.clear();
        SetCodes(*sie, "d");
      }
      if (afterZu) r->WordCode = "z";
      m->FeaturePairs = verbCopy.FeaturePairs;
      m->FeatureCount = verbCopy.FeatureCount;
      m->FormClass = verbCopy.FormClass;
    }
    CurReading = r;
  }
  constexpr char kVerbMovedMark[1] = {static_cast<char>(241)};
  EmptyWithMark(p, std::string_view(kVerbMovedMark, 1));
  if (p > 1 && GetGermanSourceWord(p - 1).view() == "zu") EmptyWithMark(p - 1, "z");
}

bool ReadingInWord(int w, const TReading* x) {
  for (const TReading* r = First(w); r != nullptr; r = r->Next)
    if (r == x) return true;
  return false;
}

// Returns the reading the walk over w goes on with.
TReading* JoinIdiom(int w, TReading* r, bool& found, bool& backward, int& joined) {
  int k = 1;
  while (k <= r->EntryTotal && !Sub(Member(r, k), 'v')) ++k;
  if (k > r->EntryTotal) return r->Next;
  std::string_view text = r->SourceText.view();
  ReadingText t = k == 1 ? TextWord(text, 2) : text.substr(text.rfind(' ') == std::string_view::npos ? 0 : text.rfind(' ') + 1);
  platform::ShortString<29> term = t.view();
  found = false;
  backward = false;
  CurReading = r;
  std::int16_t word = static_cast<std::int16_t>(w + 1), entry = 1;
  if (w < WordCount - 1) {
    if (k == 1) FindWordForm(term.view(), w, found, NextEntry, entry, word);
    else FindExpressionPart(term.view(), w, k, found, NextEntry, entry, word);
  }
  if (!found && w > 1) {
    backward = true;
    CurReading = r;
    word = static_cast<std::int16_t>(w - 1);
    entry = LastMemberOf(w - 1);
    if (k == 1) FindWordForm(term.view(), w, found, PrevEntry, entry, word);
    else FindExpressionPart(term.view(), w, k, found, PrevEntry, entry, word);
  }
  joined = word;
  if (SlotAt(w).ReadingCount > 1) {
    if (!found) {
      DeleteReading(w, r);
      return r;
    }
    TReading* left = CurReading;
    KeepReadingsWithSameText(w, r);
    return ReadingInWord(w, left) ? left->Next : nullptr;
  }
  if (!found) {
    r->SemCode = " ";
    r->WordSpan = 0;
    for (int j = 1; j <= r->EntryTotal; ++j) {
      TReadingEntry* m = Member(r, j);
      m->Form.clear();
      m->ClassCode.clear();
      m->SubclassCode.clear();
    }
    if (TReadingEntry* m = Member(r, 1)) m->Form = r->BaseText.view().substr(0, 29);
  }
  return found ? CurReading->Next : r->Next;
}

void JoinPhrases(int w) {
  TReading* r = First(w);
  bool found = false, backward = false;
  int joined = 0;
  while (r != nullptr) {
    char sem = r->SemCode.empty() ? ' ' : r->SemCode[1];
    std::string_view text = r->SourceText.view();
    std::size_t blank = text.find(' ');
    if ((sem == '*' || sem == '&') && blank != std::string_view::npos && r->WordSpan == 1) {
      std::string_view s = text.substr(blank + 1, 40);
      found = false;
      backward = false;
      int p = SearchPhrasePart(w, sem, s, true);
      if (!SourceIs(p, s) && w > 1 && Sub(Member(r, 1), 'v')) {
        p = SearchPhrasePart(w, sem, s, false);
        backward = SourceIs(p, s);
      }
      if (SourceIs(p, s)) {
        found = true;
        joined = p;
        if (SlotAt(w).ReadingCount > 1) KeepReadingsWithSameText(w, r);
        RebuildJoinedWord(w, p);
        break;
      }
      if (SlotAt(w).ReadingCount > 1) {
        DeleteReading(w, r);
        continue;
      }
    } else if (sem == '^') {
      r = JoinIdiom(w, r, found, backward, joined);
      continue;
    }
    r = r->Next;
  }
  if (found && backward && SourceIs(joined + 1, "man"))
    MoveWordRight(static_cast<std::int16_t>(w + 1), static_cast<std::int16_t>(joined + 1));
}

}  // namespace

bool HasDetachedPrefix(const TReading* r) {
  for (; r != nullptr; r = r->Next)
    if (ReadingHasDetachedPrefix(r)) return true;
  return false;
}

bool DetachedPrefixFollows(int w, const TReading* r) {
  for (; r != nullptr; r = r->Next)
    for (int k = 1; k <= r->EntryTotal; ++k) {
      const TReadingEntry* e = Member(const_cast<TReading*>(r), k);
      if (VerbLike(e) && HasPrefix(e) && WordWithSource(w + 1, PrefixText(e)) != 0) return true;
    }
  return false;
}

void KeepReadingsWithSameText(int w, TReading*& r) {
  TWordSlot& slot = SlotAt(w);
  TReading* head = r;
  TReading* tail = head;
  TReading* x = slot.FirstReading;
  // Appending to head rewrites its Next before the walk reaches it.
  TReading* afterHead = head->Next;
  slot.FirstReading = head;
  head->Prev = nullptr;
  std::uint8_t count = 1;
  while (x != nullptr) {
    TReading* next = x == head ? afterHead : x->Next;
    if (x != head) {
      if (x->SourceText.view() == head->SourceText.view()) {
        tail->Next = x;
        x->Prev = tail;
        tail = x;
        ++count;
      } else {
        FreeReading(x);
      }
    }
    x = next;
  }
  tail->Next = nullptr;
  slot.ReadingCount = count;
  r = tail;
}

void JoinSeparatedParts() {
  for (int w = 1; w <= WordCount - 1; ++w) {
    ChooseGermanReadings(w);
    if (!HasDetachedPrefix(First(w))) continue;
    if (DetachedPrefixFollows(w, First(w))) JoinParticles(w);
    else DropParticleReadings(w);
  }
  for (int w = 1; w <= WordCount - 1; ++w) JoinPhrases(w);
}

}  // namespace mireld
