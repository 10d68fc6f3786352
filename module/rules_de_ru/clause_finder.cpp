#include "module/rules_de_ru/clause_finder.h"

#include <string_view>

#include "module/interface/word_movement.h"
#include "module/model/class_codes.h"
#include "module/model/reading_queries.h"
#include "module/model/word_forms.h"
#include "module/rules_de_ru/clause_finder_state.h"
#include "module/rules_de_ru/future_conditional.h"
#include "module/rules_de_ru/verb_groups.h"

namespace mireld {

namespace clause {

TReadingEntry* At(int w, int m) {
  if (w < 1 || w > WordCount || m < 1 || m > kMaxEntries) return nullptr;
  TReading* r = FirstReadingOf(w);
  return r == nullptr ? nullptr : EntryOf(r, m);
}

bool Coded(int w, int m, char c) {
  const TReadingEntry* e = At(w, m);
  return e != nullptr && CodeIs(e->SubclassCode, c);
}

bool ClassCoded(int w, int m, char c) {
  const TReadingEntry* e = At(w, m);
  return e != nullptr && CodeIs(e->ClassCode, c);
}

bool CodedNull(int w, int m) {
  const TReadingEntry* e = At(w, m);
  return e != nullptr && IsZeroCode(e->SubclassCode);
}

bool AuxAt(int w, int m) {
  return w >= 1 && w <= WordCount && m >= 1 && m <= kMaxEntries && IsAuxiliaryEntry(w, m);
}

bool IsVerbCode(int w, int m) { return Coded(w, m, 'v') || Coded(w, m, 'w') || Coded(w, m, 's'); }

char CaseAt(int w, int m) {
  const TReadingEntry* e = At(w, m);
  if (e == nullptr) return '\0';
  // A member without any pair has no case, like one whose pair says "0".
  return e->FeatureCount == 0 ? '0' : e->Pair(1).Case();
}

bool SourceIs(int w, std::string_view s) {
  if (w < 1 || w > WordCount) return false;
  const TReading* r = FirstReadingOf(w);
  return r != nullptr && r->SourceText.view() == s;
}

bool BaseIs(int w, std::string_view s) {
  if (w < 1 || w > WordCount) return false;
  const TReading* r = FirstReadingOf(w);
  return r != nullptr && r->BaseText.view() == s;
}

bool SemIs(int w, char c) {
  if (w < 1 || w > WordCount) return false;
  const TReading* r = FirstReadingOf(w);
  return r != nullptr && r->SemCode.size() == 1 && r->SemCode[1] == c;
}

void Step(std::int16_t& w, std::int16_t& m, std::int16_t& status) {
  if (w < 0 || w > WordCount || m < 1 || m > kMaxEntries) {
    status = 2;
    return;
  }
  NextEntry(w, m, status);
}

void FollowingNoun(int w, std::int16_t& nounWord, std::int16_t& nounMember, std::int16_t& notFound) {
  notFound = 1;
  if (w < 0 || w + 1 > WordCount) return;
  FindFollowingNoun(w, nounWord, nounMember, notFound);
}

namespace {

bool IsDOrNull(int w, int m) { return Coded(w, m, 'd') || CodedNull(w, m); }

bool OpensClause(int w) {
  return Coded(w, 1, 'c') || Coded(w, 1, '2') || ClassCoded(w, 1, 'c') || ClassCoded(w, 1, '2') ||
         HasEntryWithSubclass(w, "2");
}

}  // namespace

// The comma walk of the clause end; returns the stop word or 0 at the end.
int ClauseEndStopWord(int from, int member, std::uint8_t kind) {
  if (from < 1 || from > WordCount) return 0;
  if (Coded(from, 1, 'c')) return from;
  std::int16_t w = static_cast<std::int16_t>(from), m = static_cast<std::int16_t>(member), s = 0;
  while (s != 2) {
    if (w < WordCount && SourceIs(w, ",")) {
      if (OpensClause(w + 1) || kind == kClauseInfinitive || BaseIs(w + 1, "bericht") || ClauseHasSubjectAndVerb(w))
        return w;
    }
    Step(w, m, s);
  }
  return 0;
}

void ClauseFinder::SettleAdjectiveOrVerb(int w, int m) {
  if (AdjectiveOrVerb(w, m)) KeepReadingsOfClass(w, "v");
}

bool ClauseFinder::AdjectiveOrVerb(int w, int m) const {
  if (w < 1 || w > WordCount || WordTable[w].ReadingCount <= 1) return false;
  return WordHasReadingsWithCodes(2, w, m, "a", "v", "");
}

void ClauseFinder::ClauseEnd(int from, int member, std::uint8_t kind, std::uint8_t& nextStart, bool mark) {
  int stop = ClauseEndStopWord(from, member, kind);
  if (stop == 0) {
    nextStart = 0;
    if (scan_ && mark && endFlag_ != nullptr) *endFlag_ = 1;
    return;
  }
  if (ClauseHasSubjectAndVerb(stop))
    nextStart = static_cast<std::uint8_t>(kind == kClauseInfinitive ? stop : stop + 1);
}

std::uint8_t ClauseFinder::Run(std::uint8_t start, std::uint8_t previousKind) {
  groupFirst_ = 0;
  target_ = 0;
  groupLast_ = 0;
  nextStart_ = 0;
  subjectMember_ = 0;
  inversion_ = false;
  kind_ = kClauseNone;
  cw_ = start;
  cm_ = 1;
  cs_ = 0;
  if (start < 1 || start > WordCount) return kind_;
  if (start == 1) SkipSentenceLead(cw_, cm_);

  if (previousKind == kClauseInfinitive) {
    while (cs_ != 2 && IsDOrNull(cw_, cm_)) Step(cw_, cm_, cs_);
    AnalyseInvertedClause();
    return kind_;
  }

  // Opening word.
  if (Coded(cw_, cm_, '2') || ClassCoded(cw_, cm_, '2') || HasEntryWithSubclass(cw_, "2")) {
    kind_ = kClauseInfinitive;
    kind5Word_ = cw_;
    if (BaseIs(cw_, "um")) {
      AnalyseUmZuClause(cw_, nextStart_, umZuFailed_);
      if (umZuFailed_ == 0) return kClauseInfinitive;
    }
    ++cw_;
    cm_ = 1;
    cs_ = 0;
  } else if (Coded(cw_, cm_, 'c') && ClassCoded(cw_, cm_, 'c')) {
    formBuffer_ = NormalizeGermanForm(cw_, At(cw_, cm_)->Form.view());
    std::string_view f = formBuffer_.view();
    if (f == "denn" || f == "darum" || f == "deshalb" || f == "deswegen" || f == "daher" || f == "trotzdem" ||
        f == "also" || f == "folglich")
      inversion_ = true;
    ++cw_;
    cm_ = 1;
    cs_ = 0;
  }
  if (cw_ > WordCount) return kind_;

  // First element.
  if ((Coded(cw_, cm_, 'u') || IsDOrNull(cw_, cm_)) && SemIs(cw_, 't')) {
    inversion_ = true;
    Step(cw_, cm_, cs_);
    AnalyseInvertedClause();
    return kind_;
  }
  if (Coded(cw_, cm_, 'p')) {
    FollowingNoun(cw_, nw_, nm_, notFound_);
    if (notFound_ == 0) {
      if (Coded(nw_, nm_, 'n') && CaseAt(nw_, nm_) == '1') {
        cw_ = nw_;
        inversion_ = true;
        AnalyseInvertedClause();
      }
      return kind_;
    }
    if (cw_ < WordCount && Coded(cw_ + 1, 1, 'u') && SemIs(cw_ + 1, 't')) {
      ++cw_;
      inversion_ = true;
      AnalyseInvertedClause();
    }
    return kind_;
  }
  FollowingNoun(cw_ - 1, nw_, nm_, notFound_);
  if (notFound_ == 0) {
    AnalyseSubjectFirstClause(cw_ - 1);
    return kind_;
  }
  bool skipped = false;
  while (cs_ != 2 && IsDOrNull(cw_, cm_)) {
    skipped = true;
    Step(cw_, cm_, cs_);
  }
  if (cs_ != 2) FollowingNoun(cw_ - 1, nw_, nm_, notFound_);
  if (cs_ != 2 && notFound_ == 0) {
    inversion_ = inversion_ || skipped;
    if (inversion_) {
      AnalyseInvertedClause();
    } else {
      AnalyseSubjectFirstClause(cw_ - 1);
    }
    return kind_;
  }
  if (skipped && SourceIs(cw_, ",") && cw_ < WordCount && (Coded(cw_ + 1, 1, 'c') || Coded(cw_ + 1, 1, '2'))) {
    if (ClauseHasSubjectAndVerb(cw_)) nextStart_ = static_cast<std::uint8_t>(cw_ + 1);
    return kind_;
  }
  AnalyseInvertedClause();
  return kind_;
}

void ClauseFinder::AnalyseSubjectFirstClause(int before) {
  const char c = CaseAt(nw_, nm_);
  if (c != '0' && c != '1') {
    AnalyseInvertedClause();
    return;
  }
  if (c == '0' && !IsSubjectPronoun(nw_)) return;
  groupFirst_ = static_cast<std::uint8_t>(before + 1);
  groupLast_ = static_cast<std::uint8_t>(nw_);
  subjectMember_ = static_cast<std::uint8_t>(nm_);

  std::int16_t w = nw_, m = nm_, s = 0;
  for (;;) {
    Step(w, m, s);
    if (s == 2) {
      // A clause without a finite verb reports no subject group either.
      groupFirst_ = 0;
      groupLast_ = 0;
      subjectMember_ = 0;
      return;
    }
    if (IsVerbCode(w, m)) break;
    if (scan_ && AdjectiveOrVerb(w, 1)) break;
  }
  if (scan_) SettleAdjectiveOrVerb(w, 1);
  target_ = static_cast<std::uint8_t>(w);
  verbMember_ = static_cast<std::uint8_t>(m);

  v2_ = FindNextClauseVerb(kind_, w, target_, verbMember_, WordCount);
  if (v2_ == 0 || (SourceIs(v2_ - 1, ",") && BaseIs(v2_, "bericht"))) {
    if (kind_ != kClauseInfinitive) kind_ = KindByInversion();
    if (kind_ == kClauseInfinitive && !ReadingsAgreeOnSubclass(kind5Word_)) KeepReadingsOfSubclass(kind5Word_, "2");
    ResolveClauseVerb(kind_, groupLast_, subjectMember_, target_, verbMember_);
    ClauseEnd(w + 1, 1, kind_, nextStart_, true);
    return;
  }

  v2m_ = FirstVerbMember(v2_);
  int after = w + 1;
  verbGroupFound_ = true;
  cont_ = true;
  if (kind_ == kClauseInfinitive) {
    // Coordinated infinitives: at most one further infinitive joins.
    while (verbGroupFound_ && v2_ != 0 && v2_ == after + 1) {
      const TReadingEntry* first = At(w, m);
      const TReadingEntry* second = At(v2_, v2m_);
      if (!Coded(after, 1, 'c') || v2m_ == 0 || first == nullptr || second == nullptr ||
          first->FormClass != second->FormClass) {
        verbGroupFound_ = false;
      } else {
        after = v2_ + 1;
        v2_ = FindNextClauseVerb(kind_, after + 1, target_, verbMember_, WordCount);
        if (v2_ != 0) v2m_ = FirstVerbMember(v2_);
      }
    }
    if (verbGroupFound_) {
      if (!ReadingsAgreeOnClass(kind5Word_)) KeepReadingsOfClass(kind5Word_, "2");
      const bool nextIsVerb = Coded(after + 1, 1, 'v');
      if (v2_ == after && after < WordCount &&
          (SourceIs(after + 1, ",") || after + 1 == WordCount ||
           (nextIsVerb && after < WordCount - 1 && (SourceIs(after + 2, ",") || after + 2 == WordCount)))) {
        if (!scan_) AnalyseClauseFinalVerbPair();
        endScanStart_ = static_cast<std::int16_t>(nextIsVerb ? after + 2 : after + 1);
      } else if (v2_ != 0 && after < v2_ && SourceIs(after + 1, ",")) {
        endScanStart_ = static_cast<std::int16_t>(after + 1);
      } else if (v2_ == 0 && (after == WordCount || SourceIs(after, ","))) {
        endScanStart_ = static_cast<std::int16_t>(after);
      } else {
        cont_ = false;
      }
    } else if (v2_ != 0 && after < WordCount && SourceIs(after + 1, ",")) {
      endScanStart_ = static_cast<std::int16_t>(after + 1);
    } else {
      cont_ = false;
    }
  } else {
    AnalyseVerbPair(groupLast_, subjectMember_, target_, verbMember_, target_, v2_, v2m_, cont_, skip_, kind_);
    if (cont_ && v2_ < WordCount && Coded(v2_ + 1, 1, 'c')) CoordinatedVerbWalk(true);
    endScanStart_ = static_cast<std::int16_t>(v2_ + 1);
  }

  if (cont_) {
    if (kind_ != kClauseInfinitive) kind_ = KindByInversion();
  } else {
    endScanStart_ = static_cast<std::int16_t>(after);
  }
  ClauseEnd(endScanStart_, 1, kind_, nextStart_, cont_);
}

void ClauseFinder::AnalyseInvertedClause() {
  std::int16_t s = 0;
  while (!IsVerbCode(cw_, cm_) && !(scan_ && AdjectiveOrVerb(cw_, cm_))) {
    Step(cw_, cm_, s);
    if (s == 2) return;
  }
  if (scan_) SettleAdjectiveOrVerb(cw_, cm_);
  target_ = static_cast<std::uint8_t>(cw_);
  verbMember_ = static_cast<std::uint8_t>(cm_);
  verbGroupFound_ = false;

  FollowingNoun(cw_, nw_, nm_, notFound_);
  if (notFound_ == 0 && (CaseAt(nw_, nm_) == '1' || IsSubjectPronoun(nw_) || PromoteAccusativeSubject(nw_, nm_, target_))) {
    if (!scan_ && BaseIs(nw_ + 1, "nicht")) {
      // "nicht" goes before the verb, so the subject group follows the verb directly.
      MoveWordLeft(static_cast<std::int16_t>(target_ - 1), static_cast<std::int16_t>(nw_ + 1));
      groupFirst_ = static_cast<std::uint8_t>(cw_ + 2);
      groupLast_ = static_cast<std::uint8_t>(nw_ + 1);
      ++target_;
    } else {
      groupFirst_ = static_cast<std::uint8_t>(cw_ + 1);
      groupLast_ = static_cast<std::uint8_t>(nw_);
    }
    subjectMember_ = static_cast<std::uint8_t>(nm_);
    verbGroupFound_ = true;
  } else if (notFound_ != 0 && cw_ + 2 < WordCount && Coded(cw_ + 1, 1, 't') && WordTable[cw_ + 2].ReadingCount == 0) {
    // An unknown word behind an article is taken as the subject.
    groupFirst_ = static_cast<std::uint8_t>(cw_ + 1);
    subjectMember_ = 1;
    verbGroupFound_ = true;
    if (Coded(cw_ + 3, 1, 'n') && CaseAt(cw_ + 3, 1) == '1') {
      groupLast_ = static_cast<std::uint8_t>(cw_ + 3);
    } else {
      groupLast_ = static_cast<std::uint8_t>(cw_ + 2);
      if (TReadingEntry* e = At(cw_ + 2, 1)) {
        e->SubclassCode = "1";
        e->ClassCode = "1";
        e->Code32 = "1";
        e->Code30 = "1";
        e->Pair(1).c[0] = '1';
        e->Pair(1).c[1] = '1';
      }
    }
  } else {
    return;
  }

  cont_ = true;
  v2_ = FindNextClauseVerb(kind_, groupFirst_, target_, verbMember_, WordCount);
  if (v2_ == 0 || (SourceIs(v2_ - 1, ",") && BaseIs(v2_, "bericht"))) {
    if (kind_ != kClauseInfinitive) kind_ = kClauseInverted;
    ResolveClauseVerb(kind_, groupLast_, subjectMember_, target_, verbMember_);
    ClauseEnd(groupFirst_ + 1, 1, kind_, nextStart_, true);
    return;
  }
  v2m_ = FirstVerbMember(v2_);
  const int firstAfter = v2_ + 1;
  verbGroupFound_ = true;
  inversion_ = true;
  AnalyseVerbPair(groupLast_, subjectMember_, target_, verbMember_, target_, v2_, v2m_, cont_, skip_, kind_);
  if (cont_ && v2_ < WordCount && Coded(v2_ + 1, 1, 'c')) CoordinatedVerbWalk(false);
  endScanStart_ = static_cast<std::int16_t>(v2_ + 1);
  if (cont_) {
    kind_ = kClauseInverted;
  } else {
    endScanStart_ = static_cast<std::int16_t>(firstAfter);
  }
  ClauseEnd(endScanStart_, 1, kind_, nextStart_, cont_);
}

void ClauseFinder::CoordinatedVerbWalk(bool subjectFirst) {
  conjWord_ = static_cast<std::uint8_t>(v2_ + 1);
  FollowingNoun(v2_ + 1, nw_, nm_, notFound_);
  if (notFound_ == 0 && CaseAt(nw_, nm_) != '2' && CaseAt(nw_, nm_) != '3') return;

  if ((kind_ == kClauseSubjectFirst || kind_ == kClauseInverted) && v2_ < WordCount - 1 && Coded(v2_ + 2, 1, 'v')) {
    v2_ = static_cast<std::int16_t>(v2_ + 2);
    v2m_ = FirstVerbMember(v2_);
  } else {
    std::int16_t w = notFound_ == 0 ? static_cast<std::int16_t>(nw_ + 1) : static_cast<std::int16_t>(v2_ + 2);
    std::int16_t m = notFound_ == 0 ? nm_ : 1;
    std::int16_t s = w > WordCount ? 2 : 0;
    while (s != 2) {
      if (Coded(w, m, 'v') || Coded(w, m, 'w')) break;
      if (subjectFirst && ((Coded(w, m, 'n') && CaseAt(w, m) == '1') || IsSubjectPronoun(w))) return;
      Step(w, m, s);
    }
    if (s == 2) return;
    std::int16_t sw = 0, sm = 0, nf = 1;
    FollowingNoun(w, sw, sm, nf);
    if (nf == 0 && (CaseAt(sw, sm) == '1' || IsSubjectPronoun(sw))) return;
    v2_ = w;
    v2m_ = m;
  }

  auto findV3 = [this] {
    v3_ = FindNextClauseVerb(kind_, v2_, v2_, v2m_, WordCount);
    v3m_ = v3_ != 0 ? FirstVerbMember(v3_) : 0;
  };
  findV3();
  // Every round moves v2 further right, so the walk ends within the sentence.
  for (int guard = 0; guard <= WordCount; ++guard) {
    if (v3_ == 0 || Coded(v3_ - 1, 1, 'c')) {
      AnalyseVerbPair(groupLast_, subjectMember_, target_, verbMember_, conjWord_, v2_, v2m_, cont_, skip_, kind_);
      if (!cont_) {
        ResolveClauseVerb(kind_, groupLast_, subjectMember_, v2_, v2m_);
        cont_ = true;
      }
      if (v3_ == 0) return;
      v2_ = v3_;
      v2m_ = v3m_;
      findV3();
    } else {
      AnalyseVerbPair(groupLast_, subjectMember_, v2_, v2m_, v2_, v3_, v3m_, cont_, skip_, kind_);
      if (!cont_) return;
      std::int16_t next = FindNextClauseVerb(kind_, v3_, v2_, v2m_, WordCount);
      if (next == 0) {
        v2_ = v3_;
        return;
      }
      v2_ = next;
      v2m_ = FirstVerbMember(v2_);
      findV3();
    }
  }
}

}  // namespace clause

using clause::AuxAt;
using clause::At;
using clause::BaseIs;
using clause::CaseAt;
using clause::Coded;
using clause::CodedNull;
using clause::IsVerbCode;
using clause::SourceIs;
using clause::Step;

void SkipSentenceLead(std::int16_t& word, std::int16_t& member) {
  std::int16_t w = 0, m = 0, nf = 1;
  clause::FollowingNoun(0, w, m, nf);
  if (nf == 0) {
    if (CaseAt(w, m) != '1') return;
    if (SourceIs(w + 1, ",") && SubjectFollows(w + 2)) {
      word = static_cast<std::int16_t>(w + 2);
      member = 1;
      return;
    }
    std::int16_t d = static_cast<std::int16_t>(w + 1), dm = 1, s = d > WordCount ? 2 : 0;
    while (s != 2 && !SourceIs(d, "-")) Step(d, dm, s);
    if (s != 2 && d < WordCount && WordTable[d + 1].CapCode % 3 == 1 && !Coded(d, 1, 'n')) {
      word = static_cast<std::int16_t>(d + 1);
      member = 1;
    }
    return;
  }
  std::int16_t cw = 1, cm = 1, s = 0;
  while (s != 2 && CodedNull(cw, cm)) Step(cw, cm, s);
  if (s != 2 && SourceIs(cw, ",") && SubjectFollows(cw + 1)) {
    word = static_cast<std::int16_t>(cw + 1);
    member = 1;
  }
}

bool ClauseHasSubjectAndVerb(int a) {
  std::int16_t w = static_cast<std::int16_t>(a + 1), m = 1, s = w > WordCount || w < 1 ? 2 : 0;
  const bool afterUm = BaseIs(a + 1, "um");
  while (s != 2) {
    if (IsVerbCode(w, m)) break;
    if (Coded(w, m, 'n') && (CaseAt(w, m) == '1' || (CaseAt(w, m) == '4' && w < WordCount && afterUm))) break;
    Step(w, m, s);
  }
  if (s == 2) return false;
  if (!IsVerbCode(w, m)) {
    for (;;) {
      Step(w, m, s);
      if (s == 2) return false;
      if (IsVerbCode(w, m)) return true;
    }
  }
  const int verbWord = w;
  for (;;) {
    Step(w, m, s);
    if (s == 2) return false;
    if (Coded(w, m, 'n') && CaseAt(w, m) == '1') return true;
    if (IsSubjectPronoun(w)) return true;
    if (PromoteAccusativeSubject(w, m, verbWord)) return true;
  }
}

void FindClauseEnd(int from, int member, std::uint8_t kind, std::uint8_t& nextStart) {
  const int stop = clause::ClauseEndStopWord(from, member, kind);
  if (stop == 0) {
    nextStart = 0;
    return;
  }
  if (ClauseHasSubjectAndVerb(stop)) nextStart = static_cast<std::uint8_t>(kind == kClauseInfinitive ? stop : stop + 1);
}

std::uint8_t FindNextClauseVerb(std::uint8_t kind, int from, int verbWord, int verbMember, int limit) {
  std::int16_t w = static_cast<std::int16_t>(from + 1), m = 1, s = w > WordCount || w < 1 ? 2 : 0;
  while (s != 2 && w < limit) {
    if (IsVerbCode(w, m)) return static_cast<std::uint8_t>(w);
    if (w < WordCount && SourceIs(w, ",")) {
      if (Coded(w + 1, m, 'c') || Coded(w + 1, m, '2') || HasEntryWithSubclass(w + 1, "2") ||
          (!AuxAt(verbWord, verbMember) && SubjectNounBeforeVerb(w + 1)) ||
          (kind == kClauseInfinitive && Coded(w + 1, 1, 'v')))
        return 0;
    }
    if (Coded(w, m, 'y')) return 0;
    Step(w, m, s);
  }
  return 0;
}

bool SubjectNounBeforeVerb(int a) {
  std::int16_t w = static_cast<std::int16_t>(a), m = 1, s = a < 1 || a > WordCount ? 2 : 0;
  while (s != 2) {
    if (Coded(w, m, 'v') || Coded(w, m, 'w')) return false;
    if (Coded(w, m, 'n') && CaseAt(w, m) == '1') return true;
    Step(w, m, s);
  }
  return false;
}

bool SubjectFollows(int a) {
  std::int16_t w = static_cast<std::int16_t>(a), m = 1, s = a < 1 || a > WordCount ? 2 : 0;
  while (s != 2) {
    if ((Coded(w, m, 'n') && CaseAt(w, m) == '1') || IsSubjectPronoun(w)) return true;
    Step(w, m, s);
  }
  return false;
}

bool PromoteAccusativeSubject(int word, int member, int limit) {
  if (limit <= 0) return false;
  TReadingEntry* e = At(word, member);
  if (e == nullptr || !CodeIs(e->ClassCode, 'n') || e->Pair(1).Case() != '4') return false;
  e->Pair(1).c[0] = '1';
  return true;
}

std::int16_t FirstVerbMember(int a) {
  const TReading* r = a >= 1 && a <= WordCount ? FirstReadingOf(a) : nullptr;
  if (r == nullptr) return 0;
  for (int i = 1; i <= r->EntryCount && i <= kMaxEntries; ++i)
    if (Coded(a, i, 'v') || Coded(a, i, 'w')) return static_cast<std::int16_t>(i);
  return 0;
}

std::uint8_t FindGermanClause(std::uint8_t start, std::uint8_t& groupLast, std::uint8_t& groupFirst,
                              std::uint8_t& target, std::uint8_t& verbMember, std::uint8_t& nextStart,
                              std::uint8_t previousKind, std::uint8_t& skipFlag, const GermanRuleSteps& steps) {
  clause::ClauseFinder finder(false, groupLast, groupFirst, target, verbMember, nextStart, skipFlag, nullptr, steps);
  return finder.Run(start, previousKind);
}

}  // namespace mireld
