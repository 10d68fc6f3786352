#include "module/rules_de_ru/preparatory_passes.h"

#include <cstdint>

#include "module/interface/word_movement.h"
#include "module/model/reading_queries.h"
#include "module/rules_de_ru/german_rule_util.h"

namespace mireld {

using namespace de_ru;

namespace {

bool IsInfinitiveClass(const TReadingEntry* e) { return e->FormClass == 43 || e->FormClass == 45; }

// "zufolge" after a noun group goes in front of the group.
bool MoveZufolge(int w) {
  if (w <= 1 || !SourceIs(w, "zufolge")) return false;
  std::int16_t cw = static_cast<std::int16_t>(w - 1), ce = LastMemberOf(w - 1), status = 0;
  if (!Sub(MemberOf(cw, ce), 'n')) return true;
  PrevEntry(cw, ce, status);
  bool atStart = status == 2;
  while (!atStart && (Sub(MemberOf(cw, ce), 'a') || Sub(MemberOf(cw, ce), 'r'))) {
    PrevEntry(cw, ce, status);
    if (status == 2) { atStart = true; break; }
    if (Sub(MemberOf(cw, ce), "**") || Sub(MemberOf(cw, ce), 'c')) {
      PrevEntry(cw, ce, status);
      if (status == 2) atStart = true;
    }
  }
  if (!atStart && Sub(MemberOf(cw, ce), 'd')) {
    PrevEntry(cw, ce, status);
    if (status == 2) atStart = true;
  }
  if (!atStart && Sub(MemberOf(cw, ce), 't')) {
    PrevEntry(cw, ce, status);
    if (status == 2) atStart = true;
  }
  MoveWordLeft(atStart ? std::int16_t{0} : cw, static_cast<std::int16_t>(w));
  return true;
}

// "sein" before a noun group is the possessive, elsewhere the verb.
bool ChooseSein(int w) {
  if (!SourceIs(w, "sein")) return false;
  std::int16_t cw = static_cast<std::int16_t>(w + 1), ce = 1, status = InSentence(w + 1) ? 0 : 2;
  if (status != 2 && Sub(MemberOf(cw, ce), 'd')) NextEntry(cw, ce, status);
  while (status != 2 && (Sub(MemberOf(cw, ce), 'a') || Sub(MemberOf(cw, ce), 'r'))) {
    NextEntry(cw, ce, status);
    if (status != 2 && (Sub(MemberOf(cw, ce), "**") || Sub(MemberOf(cw, ce), 'c'))) NextEntry(cw, ce, status);
  }
  KeepReadingsOfSubclass(w, status != 2 && Sub(MemberOf(cw, ce), 'n') ? "a" : "v");
  return true;
}

}  // namespace

void GermanSieRules() {
  for (int w = 1; w <= WordCount - 1; ++w) {
    TReading* r = First(w);
    if (r->WordSpan == 0 || !SourceIs(w + 1, "Sie")) continue;
    for (int m = r->EntryCount; m >= 1; --m) {
      const TReadingEntry* e = Member(r, m);
      if (!Sub(e, 'v') || !IsInfinitiveClass(e) || e->VerbKind == 'm' || IsAuxiliaryEntry(w, m)) continue;
      KeepFirstReading(w + 1);
      TReadingEntry* sie = MemberOf(w + 1, 1);
      if (sie != nullptr) {
        sie->Form.clear();
        SetCodes(*sie, "d");
      }
      for (TReading* x = First(w); x != nullptr; x = x->Next) x->WordCode = "i";
      break;
    }
  }
}

void GermanPostpositionRules() {
  for (int w = 1; w <= WordCount - 1; ++w) {
    if (MoveZufolge(w)) continue;
    if (ChooseSein(w)) continue;
    const TReadingEntry* e = MemberOf(w, 1);
    if (w < WordCount - 1 && Sub(e, 'v') && e->VerbKind == 'm' && SourceIs(w + 1, "es"))
      MoveWordLeft(static_cast<std::int16_t>(w - 1), static_cast<std::int16_t>(w + 1));
  }
}

void GermanDieRules() {
  for (int w = 1; w <= WordCount - 1; ++w) {
    if (ReadingCountOf(w) <= 1) continue;
    TReading* head = First(w);
    if (HasArticleReading(head) && w < WordCount - 1 && First(w + 1)->WordSpan == 0) {
      PreferArticleReadings(w, head);
      continue;
    }
    if (head->SourceText.view() != "die") continue;
    std::int16_t cw = static_cast<std::int16_t>(w), ce = 1, status = 0;
    PrevEntry(cw, ce, status);
    if (status == 2) {
      DeleteReadingsWithSubclassChar(w, '4');
    } else if (Sub(MemberOf(cw, ce), 'n') || SourceIs(cw, ",")) {
      DeleteReadingsWithSubclassChar(w, 't');
    } else {
      DeleteReadingsWithSubclassChar(w, '4');
    }
  }
}

}  // namespace mireld
