/*
 * Reverses each run of adjacent split-compound parts that translate as nouns, in place, by moving
 * the reading fields of word slots. ReorderNounGroups walks the words once and tests each part by
 * its entries and by AllReadingsTranslateAsNoun. RotateWords then brings each later part of a run
 * to the run's front. A word that fails a test ends the run.
 */
#include "module/model/noun_group_reorder.h"

#include "module/model/class_codes.h"

namespace mireld {

namespace {

const TReadingEntry* FirstEntry(Sentence& sn, int w, int n) { return EntryOf(FirstReadingOf(sn, w), n); }

bool IsCompoundPart(Sentence& sn, int w) {
  const TReading* r = FirstReadingOf(sn, w);
  return r != nullptr && (r->WordCode == "d" || r->WordCode == "D");
}

// A word can open or continue a run only if its first reading's first entry is an adjective or a
// noun and that reading carries a compound-part WordCode.
bool IsCandidate(Sentence& sn, int w) {
  const TReadingEntry* e = FirstEntry(sn, w, 1);
  return e != nullptr && (CodeIs(e->ClassCode, 'a') || CodeIs(e->ClassCode, 'n')) && IsCompoundPart(sn, w);
}

bool ClassAt(Sentence& sn, int w, int e, char c) {
  const TReadingEntry* entry = FirstEntry(sn, w, e);
  return entry != nullptr && CodeIs(entry->ClassCode, c);
}

// Puts the words L..w in front of the words S..L-1. The item lists stay; where
// each word was read goes with it.
void RotateWords(Sentence& sn, int s, int l, int w) {
  // Each pass lifts word L+k out, shifts S+k..L+k-1 up one slot and drops the lifted word at S+k,
  // so the moved words keep their own order. Only the four reading fields move; ItemLists stay in
  // their slots.
  for (int k = 0; k <= w - l; ++k) {
    TWordSlot& taken = SlotAt(sn, l + k);
    TReading* first = taken.FirstReading;
    std::uint8_t count = taken.ReadingCount;
    std::uint8_t cap = taken.CapCode;
    std::uint8_t readAt = taken.ReadAt;
    for (int i = l + k; i > s + k; --i) {
      TWordSlot& to = SlotAt(sn, i);
      const TWordSlot& from = SlotAt(sn, i - 1);
      to.FirstReading = from.FirstReading;
      to.ReadingCount = from.ReadingCount;
      to.CapCode = from.CapCode;
      to.ReadAt = from.ReadAt;
    }
    TWordSlot& dest = SlotAt(sn, s + k);
    dest.FirstReading = first;
    dest.ReadingCount = count;
    dest.CapCode = cap;
    dest.ReadAt = readAt;
  }
}

}  // namespace

bool AllReadingsTranslateAsNoun(Sentence& sn, int w) {
  const TReading* r = FirstReadingOf(sn, w);
  if (r == nullptr) return false;
  for (; r != nullptr; r = r->Next) {
    const TReadingEntry* e1 = EntryOf(r, 1);
    const TReadingEntry* e2 = EntryOf(r, 2);
    // Each reading must have one of three shapes: a single noun entry; an adjective then a noun;
    // or a noun then a preposition entry whose Form is "*". A reading with three or more entries
    // never qualifies.
    bool noun = (r->EntryTotal == 1 && e1 != nullptr && CodeIs(e1->ClassCode, 'n')) ||
                (r->EntryTotal == 2 && e2 != nullptr && CodeIs(e1->ClassCode, 'a') && CodeIs(e2->ClassCode, 'n')) ||
                (r->EntryTotal == 2 && e2 != nullptr && CodeIs(e1->ClassCode, 'n') && CodeIs(e2->ClassCode, 'p') &&
                 e2->Form == "*");
    if (!noun) return false;
  }
  return true;
}

void ReorderNounGroups(Sentence& sn) {
  if (sn.WordCount <= 1) return;
  SentenceCursor pos{1, 1};
  bool in_group = false;
  int parts = 0, s = 0, l = 0;
  auto end_group = [&] {
    in_group = false;
    parts = 0;
  };
  // Closes the part that ends at word pos.word and moves it when it is not the first.
  auto check = [&] {
    if (SlotAt(sn, pos.word).ReadingCount >= 2 && !AllReadingsTranslateAsNoun(sn, pos.word)) {
      end_group();
      return;
    }
    ++parts;
    // Every further entry of the part must be class d, two blanks or empty. Anything else ends the
    // run, and this part is not moved.
    while (in_group && pos.entry < FirstReadingOf(sn, pos.word)->EntryCount) {
      ++pos.entry;
      const TReadingEntry* x = FirstEntry(sn, pos.word, pos.entry);
      if (x == nullptr || !(CodeIs(x->ClassCode, 'd') || CodeIs(x->ClassCode, "  ") || x->ClassCode.empty()))
        end_group();
    }
    // Trace for A B C. When B closes, parts is 2 and the words become B A C. When C closes, parts
    // is 3 and they become C B A.
    if (in_group && parts > 1) RotateWords(sn, s, l, pos.word);
  };

  // The loop stops before WordCount, so the last word never joins a run.
  while (pos.word < sn.WordCount) {
    while (pos.word < sn.WordCount && !IsCandidate(sn, pos.word)) {
      end_group();
      ++pos.word;
    }
    if (pos.word >= sn.WordCount) break;
    pos.entry = 1;
    if (!in_group) {
      s = pos.word;
      pos.last = CursorStep::Moved;
      in_group = true;
    } else {
      l = pos.word;
    }
    const int opened = pos.word;
    if (ClassAt(sn, pos.word, 1, 'a')) {
      while (!pos.Blocked() && ClassAt(sn, pos.word, pos.entry, 'a') && IsCompoundPart(sn, pos.word))
        pos.Next(sn, Members::Target);
      // The noun must sit in the same word. If the walk stepped into the next word, the part runs
      // on and the run ends.
      if (!pos.Blocked() && ClassAt(sn, pos.word, pos.entry, 'n') && IsCompoundPart(sn, pos.word) &&
          pos.word == opened)
        check();
      else end_group();
    } else {
      const TReadingEntry* x = FirstEntry(sn, pos.word, 1);
      bool hyphen = !x->Form.empty() && x->Form[1] == '-';
      // Code30 is compared as text, so "4" passes and "5" does not.
      if (!hyphen && x->Code30 <= std::string_view("4")) check();
      else end_group();
    }
    ++pos.word;
  }
}

}  // namespace mireld
