#include "module/driver/sentence_pipeline.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "module/driver/code_tokens.h"
#include "module/driver/context.h"
#include "module/driver/format_core.h"
#include "module/driver/text_driver.h"
#include "module/driver/word_lookup.h"
#include "module/model/letters.h"
#include "module/model/sentence_queries.h"
#include "module/model/translit.h"
#include "module/model/word_movement.h"
#include "module/model/word_table.h"
#include "module/morphology/morphology_context.h"

namespace mireld {

namespace {

bool IsGermanLetter(char c) { return IsGermanUpper(c) || IsGermanLower(c); }
bool IsSourceUpper(Context& cx, char c) {
  return cx.sentence.Source->Letters.IsUpper(c);
}
bool IsNoForm(std::string_view form) { return form.empty() || form == "*"; }

std::string_view FormOf(const TReading* reading, int n) {
  const TReadingEntry* e = reading != nullptr ? EntryOf(reading, n) : nullptr;
  return e != nullptr ? e->Form.view() : std::string_view();
}

char CharAt(std::string_view s, std::size_t pos) { return pos >= 1 && pos <= s.size() ? s[pos - 1] : '\0'; }

// Text left untranslated in the source language, which the writers convert
// with the source's letters.
// Any letter of the source language makes it source text: a word that only
// starts with digits or quotes ("1„хол") would otherwise be written with the
// target language's letters and come out garbled.
bool IsSourceLanguageText(Context& cx, std::string_view text) {
  Sentence& sn = cx.sentence;
  if (text.empty()) return false;
  if (text[0] == '_') return true;
  for (char c : text) {
    if (sn.Source->Letters.IsLetter(c)) return true;
  }
  return false;
}

// The highest entry, down to 1, that has something to write.
int LastWrittenEntry(const TReading* reading) {
  int n = reading->EntryTotal < kMaxEntries ? reading->EntryTotal : kMaxEntries;
  while (n > 1 && IsNoForm(FormOf(reading, n))) --n;
  return n < 1 ? 1 : n;
}

TTokenItem* TakeList(TWordSlot& slot, int k) {
  TTokenItem* list = slot.ItemLists[static_cast<std::size_t>(k - 1)];
  slot.ItemLists[static_cast<std::size_t>(k - 1)] = nullptr;
  return list;
}

void WriteItemsIfAny(Context& cx, TTokenItem* items) {
  if (items != nullptr) cx.Format.CurWriter->WriteItems(items);
}

// Capital of the first written word, after a leading apostrophe. After a list
// label the sentence begins anew: its first word keeps the capital it had. A
// code-like token (utf8, dpkg_deb) stays as written.
void CapitaliseFirstWord(Context& cx) {
  Sentence& sn = cx.sentence;
  const int label = ListLabelWords(sn);
  if (label > 0) {
    const std::string_view source = FirstReadingOf(sn, label + 1)->SourceText.view();
    if (source.empty() || !IsSourceUpper(cx, source[0])) return;
  }
  int p = label + 1;
  // A word kept as read for its element is the first written word.
  while (p < sn.WordCount && IsNoForm(FormOf(FirstReadingOf(sn, p), 1)) &&
         !cx.Format.CurWriter->EnclosesWord(SlotAt(sn, p).ItemLists[0]))
    ++p;
  const TReading* first = FirstReadingOf(sn, p);
  std::string_view f = FormOf(first, 1);
  if (f.empty() || IsCodeLikeToken(first->SourceText.view())) return;
  std::uint8_t c = f[0] == '\'' ? 2 : 1;
  char ch = CharAt(f, c);
  if (sn.Source->TargetLetters.IsLower(ch)) {
    SetLetterCaseInReadings(cx, static_cast<std::uint8_t>(p), c, sn.Source->TargetLetters);
  }
}

// The transliteration offered for a capitalised word found in no dictionary.
// Lowers the source text's capital for the conversion and raises it again in
// both; the reading keeps the source text so changed.
platform::String255 TransliterationOf(Context& cx, TReading* first, std::uint8_t capCode) {
  Sentence& sn = cx.sentence;
  platform::String255 s = first->SourceText.view();
  auto lower = sn.Source->Letters.ToLower;
  auto upSource = sn.Source->Letters.ToUpper;
  auto upTarget = sn.Source->TargetLetters.ToUpper;
  if (s.size() >= 1 && IsSourceUpper(cx, s[1])) {
    s[1] = lower(s[1]);
  } else if (s.size() >= 2 && IsSourceUpper(cx, s[2])) {
    s[2] = lower(s[2]);
  }
  platform::String255 a;
  TranslitWord(sn.Source->Is(Language::Russian), s, a);
  std::size_t pos = (s.size() >= 1 && s[1] == '-') || capCode > 1 ? 2 : 1;
  if (!(sn.Source->Is(Language::Russian) && pos == 2 && s.size() < 2)) {
    if (a.size() >= pos) a[pos] = upTarget(a[pos]);
    if (s.size() >= pos) s[pos] = upSource(s[pos]);
  }
  first->SourceText = s.view();
  return a;
}

// What the writing of one word keeps from entry to entry.
struct WordOutput {
  TWordSlot& slot;
  TReading* first;
  std::uint8_t cap;
  bool capitalised;
  bool unmatched;
  std::string_view firstForm;
  bool hyphenAfter;
  // Items that wait for the end of the word's alternatives group.
  TTokenItem* saved = nullptr;
};

// Two variants for the first reading when alternatives are shown: its
// alternatives group, or a transliteration beside an unknown capitalised word.
int VariantCount(Context& cx, const WordOutput& o, const TReading* r) {
  if (!cx.Format.ShowAlternatives || r != o.first) return 1;
  const bool alternatives = o.slot.ReadingCount > 1 && !o.unmatched;
  const bool translit = o.unmatched && o.capitalised &&
                        ((o.cap == 1 && IsSourceUpper(cx, CharAt(o.firstForm, 1))) ||
                         IsSourceUpper(cx, CharAt(o.firstForm, 2)));
  return alternatives || translit ? 2 : 1;
}

// The items entry j of the first reading carries, of n written entries.
TTokenItem* ItemsOfEntry(Context& cx, WordOutput& o, const TReading* r, int j, int n, std::string_view text) {
  Sentence& sn = cx.sentence;
  TTokenItem* items = nullptr;
  const int w = r->WordSpan;
  if (w > 0 && w < n) {
    // The phrase's last covered text word brings its items to the
    // phrase's last written entry.
    if (j == n) {
      items = TakeList(o.slot, w);
      AppendItem(items, TakeList(o.slot, j));
    } else if (j != w) {
      items = TakeList(o.slot, j);
    }
  } else {
    items = TakeList(o.slot, j);
  }
  if (cx.Format.ShowAlternatives && j == n) {
    bool split;
    if (sn.Source->Is(Language::Russian)) {
      split = (o.slot.ReadingCount > 1 && !o.unmatched) ||
              (o.unmatched && o.capitalised && (IsCyrUpper(CharAt(text, 1)) || IsCyrUpper(CharAt(text, 2))));
    } else {
      split = o.slot.ReadingCount > 1 || (o.capitalised && o.unmatched &&
                                          (IsGermanUpper(CharAt(o.firstForm, 1)) || IsGermanUpper(CharAt(o.firstForm, 2))));
    }
    // Items that do not belong to the word wait for the end of its
    // alternatives group.
    if (split) ExtractItemsBySet(*cx.Format.CurWriter, items, o.saved);
  }
  return items;
}

std::uint16_t EntryFlags(Context& cx, const WordOutput& o, std::string_view text, int v, int varCount, int j) {
  std::uint16_t flags = 0;
  if (o.unmatched && IsSourceLanguageText(cx, text)) flags |= kWordUntranslated;
  if (j != 1) return 0;
  flags += kWordFirstOfForm;
  // A piece still written from its separator on joins the word before, as
  // does a bracket read joined to it; one the synthesis put a word in front
  // of (der -Dienst) stands apart.
  if (o.first->SplitPiece && !text.empty() && (text[0] == '-' || text[0] == '/' || text[0] == '(' || text[0] == '[')) {
    flags |= kWordJoinsBefore;
  }
  if (o.first->StandsApart) flags |= kWordStandsApart;
  if (v == 2) {
    flags += kWordOpensGroup;
  } else if (varCount == 2) {
    flags |= kWordMarkGroupStart;
  }
  return flags;
}

// Whether a word with nothing to write stands as read instead: a single word
// whose items enclose it in an element of its own.
bool KeepsSourceText(Context& cx, const WordOutput& o, const TTokenItem* items, std::uint16_t flags) {
  return items != nullptr && (flags & kWordFirstOfForm) != 0 && o.first->WordSpan <= 1 &&
         !IsNoForm(o.first->SourceText.view()) && cx.Format.CurWriter->EnclosesWord(items);
}

// A "*" found in no dictionary is the text's own mark (a wildcard), not the
// form that stands for a word that writes nothing.
bool IsStarAsRead(const WordOutput& o, std::string_view text) {
  return o.unmatched && !text.empty() && text == o.first->SourceText.view();
}

// Writes one entry's text with its items; closing is true for the last entry
// of the word's last written reading.
void WriteEntry(Context& cx, WordOutput& o, std::string_view text, TTokenItem* items, std::uint16_t flags, int v,
                bool closing) {
  Sentence& sn = cx.sentence;
  TTextWriter& writer = *cx.Format.CurWriter;
  if (IsNoForm(text) && !IsStarAsRead(o, text)) {
    if ((flags & (kWordOpensGroup | kWordClosesGroup)) != 0) {
      writer.WriteWord(text, items, flags);
    } else if (KeepsSourceText(cx, o, items, flags)) {
      // A word the target leaves unsaid (the pronoun man) that is all its
      // element holds: emptied, the element would lose what it marks.
      const std::string source(o.first->SourceText.view());
      WriteEntry(cx, o, source, items, static_cast<std::uint16_t>(flags | kWordUntranslated), v, closing);
    } else {
      WriteItemsIfAny(cx, items);
    }
  } else if (cx.Format.ShowAlternatives && o.capitalised && o.unmatched && closing) {
    platform::String255 a = TransliterationOf(cx, o.first, o.cap);
    const bool latinSource = sn.Source->Is(Language::German);
    writer.WriteWord(text, items, static_cast<std::uint16_t>(flags + (latinSource ? 32 : 0)));
    if (v == 2) {
      // The transliteration is target-language text, never written as
      // the source's.
      auto f = static_cast<std::uint16_t>((flags + 6) & ~kWordUntranslated);
      writer.WriteWord(a.view(), o.saved, static_cast<std::uint16_t>(f + (latinSource ? 0 : 32)));
      o.saved = nullptr;
    }
  } else if (sn.Source->Is(Language::Russian)) {
    const auto written = (flags & kWordUntranslated) != 0 ? flags : static_cast<std::uint16_t>(flags + 32);
    writer.WriteWord(text, items, written);
  } else {
    bool latin = (flags & kWordUntranslated) != 0 || IsGermanLetter(text[0]);
    writer.WriteWord(text, items, latin ? static_cast<std::uint16_t>(flags + 32) : flags);
  }
}

void OutputWord(Context& cx, int p) {
  Sentence& sn = cx.sentence;
  TWordSlot& slot = sn.WordTable[static_cast<std::size_t>(p)];
  if (slot.ReadingCount > 1) MergeEqualAlternatives(cx, static_cast<std::int16_t>(p));
  TReading* first = slot.FirstReading;
  WordOutput o{slot,
               first,
               slot.CapCode,
               slot.CapCode % 3 == 1,
               first->WordSpan <= 0,
               FormOf(first, 1),
               first->WordCode.view() == "-"};
  int firstN = 1;

  auto qualifies = [&](const TReading* r) {
    if (!cx.Format.ShowAlternatives) return r == first;
    if (r->WordSpan > 0) return true;
    if (r != first) return false;
    return sn.Source->Is(Language::Russian) ? !first->SourceText.empty() : !o.firstForm.empty();
  };

  for (TReading* r = first; r != nullptr && qualifies(r); r = r->Next) {
    const bool last = r->Next == nullptr || !qualifies(r->Next);
    const int varCount = VariantCount(cx, o, r);
    for (int v = 1; v <= varCount; ++v) {
      const int n = LastWrittenEntry(r);
      if (r == first) firstN = n;
      for (int j = 1; j <= n; ++j) {
        std::string text(j == 1 ? FullFormOf(cx, *r) : FormOf(r, j));
        if (o.hyphenAfter && j == 1) text += '-';
        TTokenItem* items = r == first && v == 1 ? ItemsOfEntry(cx, o, r, j, n, text) : nullptr;
        std::uint16_t flags = EntryFlags(cx, o, text, v, varCount, j);
        if (cx.Format.ShowAlternatives && slot.ReadingCount > 1 && last && j == n) {
          flags += kWordClosesGroup;
          AppendItem(items, o.saved);
          o.saved = nullptr;
        }
        WriteEntry(cx, o, text, items, flags, v, last && j == n);
      }
      if ((v == varCount && last) || !cx.Format.ShowAlternatives) {
        for (int k = firstN + 1; k <= kMaxEntries; ++k) WriteItemsIfAny(cx, TakeList(slot, k));
      }
    }
    if (!cx.Format.ShowAlternatives) break;
  }
  // Whatever no written reading carried still comes out, in order.
  WriteItemsIfAny(cx, o.saved);
  for (int k = 1; k <= kMaxEntries; ++k) WriteItemsIfAny(cx, TakeList(slot, k));
}

// The slot of the word read at `readAt`, 0 when none holds it.
int SlotReadAt(Sentence& sn, int readAt) {
  for (int q = 1; q <= sn.WordCount; ++q) {
    if (sn.WordTable[static_cast<std::size_t>(q)].ReadAt == readAt) return q;
  }
  return 0;
}

// The words read at first..last go back to the order read, from `at` on.
void PutBackInOrderRead(Sentence& sn, int first, int last, int at) {
  for (int k = first; k <= last; ++k) {
    const int target = at + (k - first);
    const int p = SlotReadAt(sn, k);
    if (p > target) MoveWordLeft(sn, static_cast<std::int16_t>(target - 1), static_cast<std::int16_t>(p));
    if (p < target) MoveWordRight(sn, static_cast<std::int16_t>(target + 1), static_cast<std::int16_t>(p));
  }
}

// Whether the words read at first..last stand together, the first of them
// first and the last last: then the element around them stays whole,
// whatever the rules did inside it. `at` is where the leftmost stands.
bool StandTogether(Sentence& sn, int first, int last, int& at) {
  int lo = kMaxWords + 1, hi = 0;
  for (int k = first; k <= last; ++k) {
    const int p = SlotReadAt(sn, k);
    if (p == 0) return true;  // a word the rules took out: nothing to put back
    lo = std::min(lo, p);
    hi = std::max(hi, p);
  }
  at = lo;
  return hi - lo == last - first && SlotReadAt(sn, first) == lo && SlotReadAt(sn, last) == hi;
}

// An element around a word that the lookup split into several (dpkg-deb,
// Paketname-Suchmuster) opens on its first piece and closes on its last.
// Where the rules moved the pieces so that it would close before it opens or
// take in other words, they go back to the order read.
void KeepWordElementsWhole(Context& cx) {
  Sentence& sn = cx.sentence;
  const TTextWriter& writer = *cx.Format.CurWriter;
  std::array<int, kMaxWords + 2> change{};
  int lastRead = 0;
  bool any = false;
  for (int p = 1; p <= sn.WordCount; ++p) {
    const TWordSlot& slot = sn.WordTable[static_cast<std::size_t>(p)];
    if (slot.ReadAt == 0 || slot.ReadAt > kMaxWords) continue;
    lastRead = std::max<int>(lastRead, slot.ReadAt);
    for (const TTokenItem* list : slot.ItemLists) {
      if (list != nullptr) change[slot.ReadAt] += writer.ElementDepthChange(list);
    }
    any = any || change[slot.ReadAt] != 0;
  }
  if (!any) return;
  int depth = 0, opened = 0;
  for (int k = 1; k <= lastRead; ++k) {
    if (depth == 0 && change[k] > 0) opened = k;
    depth = std::max(0, depth + change[k]);
    int at = 0;
    if (depth == 0 && opened > 0 && opened < k && !StandTogether(sn, opened, k, at)) {
      PutBackInOrderRead(sn, opened, k, at);
    }
    if (depth == 0) opened = 0;
  }
}

}  // namespace

void SetLetterCaseInReadings(Context& cx, std::uint8_t word, std::uint8_t pos, const LanguageLetters& letters) {
  Sentence& sn = cx.sentence;
  TWordSlot* slot = WordAt(sn, word);
  if (slot == nullptr) return;
  for (TReading* r = slot->FirstReading; r != nullptr; r = r->Next) {
    TReadingEntry* e = EntryOf(r, 1);
    if (e == nullptr || pos < 1 || pos > e->Form.size()) continue;
    e->Form[pos] = letters.ToUpper(e->Form[pos]);
  }
}

void MergeEqualAlternatives(Context& cx, std::int16_t word) {
  Sentence& sn = cx.sentence;
  TWordSlot* slot = WordAt(sn, word);
  if (slot == nullptr) return;
  auto composed = [](const TReading* r) {
    platform::ShortString<90> t = FormOf(r, 1);
    for (int k = 2; k <= r->EntryTotal && k <= kMaxEntries; ++k) {
      std::string_view f = FormOf(r, k);
      if (f == "*") continue;
      t += ' ';
      t += f;
    }
    return t;
  };
  for (TReading* r = slot->FirstReading; r != nullptr; r = r->Next) {
    const auto text = composed(r);
    TReading* s = r->Next;
    while (s != nullptr) {
      if (composed(s).view() == text.view()) {
        DeleteReading(sn, word, s);
      } else {
        s = s->Next;
      }
    }
  }
}

void OutputSentence(Context& cx) {
  Sentence& sn = cx.sentence;
  WriteItemsIfAny(cx, cx.Driver->SentenceLeadItems);
  cx.Driver->SentenceLeadItems = nullptr;
  if (sn.WordCount < 1) return;
  KeepWordElementsWhole(cx);
  CapitaliseFirstWord(cx);
  for (int p = 1; p <= sn.WordCount; ++p) OutputWord(cx, p);
}

void RunSentencePipeline(Context& cx) {
  Sentence& sn = cx.sentence;
  if (sn.WordCount >= 2) {
    cx.Passes->SentencePasses(cx);
    cx.Passes->Synthesis(cx);
  }
  if (!cx.NoOutputMode) OutputSentence(cx);
  for (int p = 1; p <= sn.WordCount; ++p) {
    TWordSlot& slot = sn.WordTable[static_cast<std::size_t>(p)];
    for (auto& list : slot.ItemLists) {
      FreeItemList(list);
      list = nullptr;
    }
    FreeReadingList(sn, slot.FirstReading);
    slot.FirstReading = nullptr;
    slot.ReadingCount = 0;
  }
  if (cx.NoOutputMode) {
    FreeItemList(cx.Driver->SentenceLeadItems);
    cx.Driver->SentenceLeadItems = nullptr;
  }
  sn.WordCount = 0;
}


}  // namespace mireld
