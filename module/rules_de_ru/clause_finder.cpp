/*
 * Finds German clauses one at a time. ClauseFinder::Run reads an opening subordinator or
 * conjunction, then decides from the first element whether the subject comes before the finite
 * verb (AnalyseSubjectFirstClause) or after it (AnalyseInvertedClause). Both find that verb, look
 * for a second one with FindNextClauseVerb, pair them with AnalyseVerbPair, walk coordinated verbs
 * after a conjunction, and end with ClauseEnd, which finds the comma where the next clause opens.
 * The finder's fields carry the subject group, verb and kind between these methods, and each Run
 * resets them. Some checks write to the table: PromoteAccusativeSubject rewrites an accusative as
 * a nominative, and scan mode settles adjective-or-verb words as verbs.
 */
#include "module/grammar/rule_names_de_ru.h"
#include "module/grammar/sentence.h"
#include "module/rules_de_ru/clause_finder.h"

#include <string_view>

#include "module/model/sentence_queries.h"
#include "module/model/word_movement.h"
#include "module/model/class_codes.h"
#include "module/model/reading_queries.h"
#include "module/model/word_forms.h"
#include "module/morphology/morphology_context.h"
#include "module/rules_de_ru/clause_finder_state.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"
#include "module/rules_de_ru/future_conditional.h"
#include "module/rules_de_ru/verb_groups.h"

namespace mireld {

using namespace de_ru::words;

namespace clause {

bool CodedNull(Sentence& sn, int w, int m) {
  const TReadingEntry* e = WordEntry(sn, w, m);
  return e != nullptr && IsZeroCode(e->SubclassCode);
}

// Every bound is checked before IsAuxiliaryEntry runs, so callers can pass word 0 or a member past
// kMaxEntries and simply get false.
bool AuxAt(Sentence& sn, int w, int m) {
  return w >= 1 && w <= sn.WordCount && m >= 1 && m <= kMaxEntries && IsAuxiliaryEntry(sn, w, m);
}

// A short adjective counts as a verb here, so a clause whose predicate has that class still finds
// its finite verb.
bool IsVerbCode(Sentence& sn, int w, int m) {
  return WordClassIs(sn, w, m, WordClass::Verb) || WordClassIs(sn, w, m, WordClass::ReflexiveVerb) ||
         WordClassIs(sn, w, m, WordClass::ShortAdjective);
}

// Returns nullopt only for a missing member. Callers compare the result with single cases, and
// nullopt equals none of them: in AnalyseSubjectFirstClause a missing member therefore passes the
// test c != None && c != Nominative and takes the inverted path.
std::optional<Case> CaseAt(Sentence& sn, int w, int m) {
  const TReadingEntry* e = WordEntry(sn, w, m);
  if (e == nullptr) return std::nullopt;
  // A member without any pair has no case, like one whose pair says "0".
  return e->FeatureCount == 0 ? Case::None : e->Pair(1).AsCase();
}

bool SenseIs(Sentence& sn, int w, SenseMark m) {
  if (w < 1 || w > sn.WordCount) return false;
  const TReading* r = FirstReadingOf(sn, w);
  return r != nullptr && !r->SemCode.empty() && r->Sense() == m;
}

bool Step(Sentence& sn, SentenceCursor& c) {
  // An out-of-range cursor is marked Blocked instead of moved, so loops that test Blocked() or
  // this return stop there.
  if (c.word < 0 || c.word > sn.WordCount || c.entry < 1 || c.entry > kMaxEntries) {
    c.last = CursorStep::Blocked;
    return false;
  }
  return c.Next(sn);
}

void FollowingNoun(Sentence& sn, int w, std::int16_t& nounWord, std::int16_t& nounMember, std::int16_t& notFound) {
  // notFound is set first, so when w has no word after it, callers see not found, and nounWord and
  // nounMember keep their old values.
  notFound = 1;
  if (w < 0 || w + 1 > sn.WordCount) return;
  FindFollowingNoun(sn, w, nounWord, nounMember, notFound);
}

namespace {

bool IsDOrNull(Sentence& sn, int w, int m) { return WordClassIs(sn, w, m, WordClass::Adverb) || CodedNull(sn, w, m); }

// Asks member 1's subclass and class, and every entry's subclass, so a word with a subordinator
// reading anywhere opens a clause.
bool OpensClause(Sentence& sn, int w) {
  return WordClassIs(sn, w, 1, WordClass::Conjunction) || WordClassIs(sn, w, 1, WordClass::Subordinator) ||
         ClassIs(WordEntry(sn, w, 1), WordClass::Conjunction) ||
         ClassIs(WordEntry(sn, w, 1), WordClass::Subordinator) || HasEntryWithSubclass(sn, w, WordClass::Subordinator);
}

}  // namespace

// The comma walk of the clause end; returns the stop word or 0 at the end.
int ClauseEndStopWord(Sentence& sn, int from, int member, std::uint8_t kind) {
  if (from < 1 || from > sn.WordCount) return 0;
  if (WordClassIs(sn, from, 1, WordClass::Conjunction)) return from;
  SentenceCursor at{static_cast<std::int16_t>(from), static_cast<std::int16_t>(member)};
  do {
    const std::int16_t w = at.word;
    // A comma stops the walk when what follows opens a clause, starts with a reporting verb, or
    // has its own subject and verb; in an infinitive clause every comma stops it. A comma that is
    // the sentence's last word is never a stop.
    if (w < sn.WordCount && SourceIs(sn, w, ",")) {
      if (OpensClause(sn, w + 1) || kind == kClauseInfinitive || de_ru::BaseIn(sn, w + 1, de_ru::lexicon::kReportingVerbs) ||
          ClauseHasSubjectAndVerb(sn, w))
        return w;
    }
  } while (Step(sn, at));
  return 0;
}

void ClauseFinder::SettleAdjectiveOrVerb(int w, int m) {
  if (AdjectiveOrVerb(w, m)) KeepReadingsOfClass(sn, w, WordClass::Verb);
}

bool ClauseFinder::AdjectiveOrVerb(int w, int m) const {
  if (w < 1 || w > sn.WordCount || sn.WordTable[w].ReadingCount <= 1) return false;
  return WordHasReadingsWithCodes(sn, 2, w, m, WordClass::Adjective, WordClass::Verb, WordClass::None);
}

void ClauseFinder::ClauseEnd(int from, int member, std::uint8_t kind, std::uint8_t& nextStart, bool mark) {
  int stop = ClauseEndStopWord(sn, from, member, kind);
  if (stop == 0) {
    nextStart = 0;
    if (scan_ && mark && endFlag_ != nullptr) *endFlag_ = 1;
    return;
  }
  // When the words after the comma lack a subject or a verb, nextStart keeps whatever value it
  // had. For an infinitive clause it points at the comma itself, otherwise past it: a stop at word
  // 6 gives 6 or 7.
  if (ClauseHasSubjectAndVerb(sn, stop))
    nextStart = static_cast<std::uint8_t>(kind == kClauseInfinitive ? stop : stop + 1);
}

std::uint8_t ClauseFinder::Run(std::uint8_t start, std::uint8_t previousKind) {
  // Every field a clause reports is cleared first, so a clause whose analysis stops early reports
  // zeros, not the previous clause's values.
  groupFirst_ = 0;
  target_ = 0;
  groupLast_ = 0;
  nextStart_ = 0;
  subjectMember_ = 0;
  inversion_ = false;
  kind_ = kClauseNone;
  at_.word = start;
  at_.entry = 1;
  at_.last = CursorStep::Moved;
  if (start < 1 || start > sn.WordCount) return kind_;
  if (start == 1) SkipSentenceLead(sn, at_.word, at_.entry);

  // The clause after an infinitive clause begins at its verb part: adverbs and zero-coded words
  // are passed over, and the rest is analysed as inverted.
  if (previousKind == kClauseInfinitive) {
    while (!at_.Blocked() && IsDOrNull(sn, at_.word, at_.entry)) Step(sn, at_);
    AnalyseInvertedClause();
    return kind_;
  }

  // Opening word.
  if (WordClassIs(sn, at_.word, at_.entry, WordClass::Subordinator) || ClassIs(WordEntry(sn, at_.word, at_.entry), WordClass::Subordinator) ||
      HasEntryWithSubclass(sn, at_.word, WordClass::Subordinator)) {
    // kind5Word_ keeps the subordinator's word so its readings can be settled once the clause is
    // known.
    kind_ = kClauseInfinitive;
    kind5Word_ = at_.word;
    if (BaseIs(sn, at_.word, kUm)) {
      // um first tries the um ... zu reading; only when that fails does the clause go on as an
      // ordinary subordinate one, starting after um.
      AnalyseUmZuClause(at_.word, nextStart_, umZuFailed_);
      if (umZuFailed_ == 0) return kClauseInfinitive;
    }
    ++at_.word;
    at_.entry = 1;
    at_.last = CursorStep::Moved;
  } else if (WordClassIs(sn, at_.word, at_.entry, WordClass::Conjunction) &&
             ClassIs(WordEntry(sn, at_.word, at_.entry), WordClass::Conjunction)) {
    formBuffer_ = NormalizeGermanForm(sn, at_.word, WordEntry(sn, at_.word, at_.entry)->Form.view());
    std::string_view f = formBuffer_.view();
    if (OneOf(f, de_ru::words::kInvertingConjunctions)) inversion_ = true;
    ++at_.word;
    at_.entry = 1;
    at_.last = CursorStep::Moved;
  }
  if (at_.word > sn.WordCount) return kind_;

  // First element.
  if ((WordClassIs(sn, at_.word, at_.entry, WordClass::Numeral) || IsDOrNull(sn, at_.word, at_.entry)) && SenseIs(sn, at_.word, SenseMark::Date)) {
    inversion_ = true;
    Step(sn, at_);
    AnalyseInvertedClause();
    return kind_;
  }
  // After a leading preposition, the clause is analysed only when a nominative noun follows, with
  // the analysis resuming at that noun, or when a date numeral follows directly. Otherwise the
  // kind stays as the opening word left it.
  if (WordClassIs(sn, at_.word, at_.entry, WordClass::Preposition)) {
    FollowingNoun(sn, at_.word, nw_, nm_, notFound_);
    if (notFound_ == 0) {
      if (WordClassIs(sn, nw_, nm_, WordClass::Noun) && CaseAt(sn, nw_, nm_) == Case::Nominative) {
        at_.word = nw_;
        inversion_ = true;
        AnalyseInvertedClause();
      }
      return kind_;
    }
    if (at_.word < sn.WordCount && WordClassIs(sn, at_.word + 1, 1, WordClass::Numeral) &&
        SenseIs(sn, at_.word + 1, SenseMark::Date)) {
      ++at_.word;
      inversion_ = true;
      AnalyseInvertedClause();
    }
    return kind_;
  }
  FollowingNoun(sn, at_.word - 1, nw_, nm_, notFound_);
  if (notFound_ == 0) {
    AnalyseSubjectFirstClause(at_.word - 1);
    return kind_;
  }
  // Fronted adverbs make the clause inverted: in Gestern kochte Mutter Suppe, Gestern is skipped,
  // Mutter is then found and the inverted analysis runs.
  bool skipped = false;
  while (!at_.Blocked() && IsDOrNull(sn, at_.word, at_.entry)) {
    skipped = true;
    Step(sn, at_);
  }
  if (!at_.Blocked()) FollowingNoun(sn, at_.word - 1, nw_, nm_, notFound_);
  if (!at_.Blocked() && notFound_ == 0) {
    inversion_ = inversion_ || skipped;
    if (inversion_) {
      AnalyseInvertedClause();
    } else {
      AnalyseSubjectFirstClause(at_.word - 1);
    }
    return kind_;
  }
  // An adverb lead closed by a comma and a conjunction is a clause of its own with no verb; the
  // next clause starts past the comma only if it has a subject and a verb.
  if (skipped && SourceIs(sn, at_.word, ",") && at_.word < sn.WordCount &&
      (WordClassIs(sn, at_.word + 1, 1, WordClass::Conjunction) || WordClassIs(sn, at_.word + 1, 1, WordClass::Subordinator))) {
    if (ClauseHasSubjectAndVerb(sn, at_.word)) nextStart_ = static_cast<std::uint8_t>(at_.word + 1);
    return kind_;
  }
  AnalyseInvertedClause();
  return kind_;
}

void ClauseFinder::AnalyseSubjectFirstClause(int before) {
  const std::optional<Case> c = CaseAt(sn, nw_, nm_);
  // A noun in any other case is no subject, so the clause is read with the subject after the verb.
  if (c != Case::None && c != Case::Nominative) {
    AnalyseInvertedClause();
    return;
  }
  // A caseless noun that is not a subject pronoun leaves every field as Run reset it.
  if (c == Case::None && !IsSubjectPronoun(sn, nw_)) return;
  groupFirst_ = static_cast<std::uint8_t>(before + 1);
  groupLast_ = static_cast<std::uint8_t>(nw_);
  subjectMember_ = static_cast<std::uint8_t>(nm_);

  SentenceCursor at{nw_, nm_};
  for (;;) {
    if (!Step(sn, at)) {
      // A clause without a finite verb reports no subject group either.
      groupFirst_ = 0;
      groupLast_ = 0;
      subjectMember_ = 0;
      return;
    }
    if (IsVerbCode(sn, at.word, at.entry)) break;
    if (scan_ && AdjectiveOrVerb(at.word, 1)) break;
  }
  const std::int16_t w = at.word, m = at.entry;
  if (scan_) SettleAdjectiveOrVerb(w, 1);
  target_ = static_cast<std::uint8_t>(w);
  verbMember_ = static_cast<std::uint8_t>(m);

  v2_ = FindNextClauseVerb(sn, kind_, w, target_, verbMember_, sn.WordCount);
  // A reporting verb right after a comma begins the next clause, so it is not taken as this
  // clause's second verb.
  if (v2_ == 0 || (SourceIs(sn, v2_ - 1, ",") && de_ru::BaseIn(sn, v2_, de_ru::lexicon::kReportingVerbs))) {
    if (kind_ != kClauseInfinitive) kind_ = KindByInversion();
    if (kind_ == kClauseInfinitive && !ReadingsAgreeOnSubclass(sn, kind5Word_))
      KeepReadingsOfSubclass(sn, kind5Word_, WordClass::Subordinator);
    ResolveClauseVerb(kind_, groupLast_, subjectMember_, target_, verbMember_);
    ClauseEnd(w + 1, 1, kind_, nextStart_, true);
    return;
  }

  v2m_ = FirstVerbMember(sn, v2_);
  int after = w + 1;
  verbGroupFound_ = true;
  cont_ = true;
  if (kind_ == kClauseInfinitive) {
    // Coordinated infinitives: at most one further infinitive joins.
    while (verbGroupFound_ && v2_ != 0 && v2_ == after + 1) {
      const TReadingEntry* first = WordEntry(sn, w, m);
      const TReadingEntry* second = WordEntry(sn, v2_, v2m_);
      if (!WordClassIs(sn, after, 1, WordClass::Conjunction) || v2m_ == 0 || first == nullptr || second == nullptr ||
          first->FormClass != second->FormClass) {
        verbGroupFound_ = false;
      } else {
        after = v2_ + 1;
        v2_ = FindNextClauseVerb(sn, kind_, after + 1, target_, verbMember_, sn.WordCount);
        if (v2_ != 0) v2m_ = FirstVerbMember(sn, v2_);
      }
    }
    if (verbGroupFound_) {
      if (!ReadingsAgreeOnClass(sn, kind5Word_)) KeepReadingsOfClass(sn, kind5Word_, WordClass::Subordinator);
      const bool nextIsVerb = WordClassIs(sn, after + 1, 1, WordClass::Verb);
      // A verb standing right at after closes the clause when a comma or the sentence end follows
      // it, or when one more verb and then a comma or the end follow. Outside scan mode that final
      // pair is analysed, and the end scan starts past it.
      if (v2_ == after && after < sn.WordCount &&
          (SourceIs(sn, after + 1, ",") || after + 1 == sn.WordCount ||
           (nextIsVerb && after < sn.WordCount - 1 && (SourceIs(sn, after + 2, ",") || after + 2 == sn.WordCount)))) {
        if (!scan_) AnalyseClauseFinalVerbPair();
        endScanStart_ = static_cast<std::int16_t>(nextIsVerb ? after + 2 : after + 1);
      } else if (v2_ != 0 && after < v2_ && SourceIs(sn, after + 1, ",")) {
        endScanStart_ = static_cast<std::int16_t>(after + 1);
      } else if (v2_ == 0 && (after == sn.WordCount || SourceIs(sn, after, ","))) {
        endScanStart_ = static_cast<std::int16_t>(after);
      } else {
        cont_ = false;
      }
    } else if (v2_ != 0 && after < sn.WordCount && SourceIs(sn, after + 1, ",")) {
      endScanStart_ = static_cast<std::int16_t>(after + 1);
    } else {
      cont_ = false;
    }
  } else {
    // In a finite clause the first verb is paired with v2_; a conjunction right after v2_ starts
    // the walk over coordinated verbs.
    AnalyseVerbPair(groupLast_, subjectMember_, target_, verbMember_, target_, v2_, v2m_, cont_, skip_, kind_);
    if (cont_ && v2_ < sn.WordCount && WordClassIs(sn, v2_ + 1, 1, WordClass::Conjunction)) CoordinatedVerbWalk(true);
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
  // If the sentence runs out before a verb, the fields stay as Run reset them.
  while (!IsVerbCode(sn, at_.word, at_.entry) && !(scan_ && AdjectiveOrVerb(at_.word, at_.entry))) {
    if (!Step(sn, at_)) return;
  }
  if (scan_) SettleAdjectiveOrVerb(at_.word, at_.entry);
  target_ = static_cast<std::uint8_t>(at_.word);
  verbMember_ = static_cast<std::uint8_t>(at_.entry);
  verbGroupFound_ = false;
  // An imperative has no subject: the noun group after it is its object.
  if (FirstReadingOf(sn, at_.word)->Mark() == WordMark::Imperative) return;

  FollowingNoun(sn, at_.word, nw_, nm_, notFound_);
  // The third test has an effect: PromoteAccusativeSubject rewrites an accusative noun as
  // nominative. It runs only when the noun is neither nominative nor a subject pronoun.
  if (notFound_ == 0 &&
      (CaseAt(sn, nw_, nm_) == Case::Nominative || IsSubjectPronoun(sn, nw_) ||
       PromoteAccusativeSubject(sn, nw_, nm_, target_))) {
    // Trace: the verb at 3, the subject at 4 and nicht at 5. nicht is moved before the verb, the
    // verb ends at 4, and the subject group is word 5 alone.
    if (!scan_ && BaseIs(sn, nw_ + 1, kNicht)) {
      // "nicht" goes before the verb, so the subject group follows the verb directly.
      MoveWordLeft(sn, static_cast<std::int16_t>(target_ - 1), static_cast<std::int16_t>(nw_ + 1));
      groupFirst_ = static_cast<std::uint8_t>(at_.word + 2);
      groupLast_ = static_cast<std::uint8_t>(nw_ + 1);
      ++target_;
    } else {
      groupFirst_ = static_cast<std::uint8_t>(at_.word + 1);
      groupLast_ = static_cast<std::uint8_t>(nw_);
    }
    subjectMember_ = static_cast<std::uint8_t>(nm_);
    verbGroupFound_ = true;
  } else if (notFound_ != 0 && at_.word + 2 < sn.WordCount && WordClassIs(sn, at_.word + 1, 1, WordClass::Article) &&
             sn.WordTable[at_.word + 2].ReadingCount == 0) {
    // An unknown word behind an article is taken as the subject.
    groupFirst_ = static_cast<std::uint8_t>(at_.word + 1);
    subjectMember_ = 1;
    verbGroupFound_ = true;
    // When a nominative noun follows the unknown word, the group runs to that noun; otherwise the
    // unknown word itself gets a masculine nominative entry of the particle class.
    if (WordClassIs(sn, at_.word + 3, 1, WordClass::Noun) && CaseAt(sn, at_.word + 3, 1) == Case::Nominative) {
      groupLast_ = static_cast<std::uint8_t>(at_.word + 3);
    } else {
      groupLast_ = static_cast<std::uint8_t>(at_.word + 2);
      if (TReadingEntry* e = WordEntry(sn, at_.word + 2, 1)) {
        e->SetSourceClass(WordClass::Particle);
        e->SetTargetClass(WordClass::Particle);
        e->SetSourceNounGender(Gender::Masculine);
        e->SetNounGender(Gender::Masculine);
        e->Pair(1).Set(Case::Nominative, Gender::Masculine);
      }
    }
  } else {
    // With no subject found, the verb is kept, but no second verb is sought and ClauseEnd is not
    // called, so nextStart_ stays 0.
    return;
  }

  cont_ = true;
  v2_ = FindNextClauseVerb(sn, kind_, groupFirst_, target_, verbMember_, sn.WordCount);
  if (v2_ == 0 || (SourceIs(sn, v2_ - 1, ",") && de_ru::BaseIn(sn, v2_, de_ru::lexicon::kReportingVerbs))) {
    if (kind_ != kClauseInfinitive) kind_ = kClauseInverted;
    ResolveClauseVerb(kind_, groupLast_, subjectMember_, target_, verbMember_);
    ClauseEnd(groupFirst_ + 1, 1, kind_, nextStart_, true);
    return;
  }
  v2m_ = FirstVerbMember(sn, v2_);
  const int firstAfter = v2_ + 1;
  verbGroupFound_ = true;
  inversion_ = true;
  AnalyseVerbPair(groupLast_, subjectMember_, target_, verbMember_, target_, v2_, v2m_, cont_, skip_, kind_);
  if (cont_ && v2_ < sn.WordCount && WordClassIs(sn, v2_ + 1, 1, WordClass::Conjunction)) CoordinatedVerbWalk(false);
  endScanStart_ = static_cast<std::int16_t>(v2_ + 1);
  if (cont_) {
    kind_ = kClauseInverted;
  } else {
    // When the pair does not hold, the end scan starts after the second verb as first found, since
    // AnalyseVerbPair or the walk may have moved v2_.
    endScanStart_ = static_cast<std::int16_t>(firstAfter);
  }
  ClauseEnd(endScanStart_, 1, kind_, nextStart_, cont_);
}

void ClauseFinder::CoordinatedVerbWalk(bool subjectFirst) {
  conjWord_ = static_cast<std::uint8_t>(v2_ + 1);
  FollowingNoun(sn, v2_ + 1, nw_, nm_, notFound_);
  // A noun after the conjunction in any case but genitive or dative ends the walk at once.
  if (notFound_ == 0 && CaseAt(sn, nw_, nm_) != Case::Genitive && CaseAt(sn, nw_, nm_) != Case::Dative) return;

  // In a subject-first or inverted clause, a verb right after the conjunction becomes the new v2_;
  // otherwise the scan goes on to the next verb.
  if ((kind_ == kClauseSubjectFirst || kind_ == kClauseInverted) && v2_ < sn.WordCount - 1 &&
      WordClassIs(sn, v2_ + 2, 1, WordClass::Verb)) {
    v2_ = static_cast<std::int16_t>(v2_ + 2);
    v2m_ = FirstVerbMember(sn, v2_);
  } else {
    SentenceCursor at{notFound_ == 0 ? static_cast<std::int16_t>(nw_ + 1) : static_cast<std::int16_t>(v2_ + 2),
                      notFound_ == 0 ? nm_ : std::int16_t{1}};
    bool more = at.word <= sn.WordCount;
    while (more) {
      const std::int16_t w = at.word, m = at.entry;
      if (WordClassIs(sn, w, m, WordClass::Verb) || WordClassIs(sn, w, m, WordClass::ReflexiveVerb)) break;
      // In a subject-first clause, a new nominative noun or subject pronoun before the next verb
      // stops the walk. A subject right after the found verb, checked below, stops it in either
      // kind.
      if (subjectFirst &&
          ((WordClassIs(sn, w, m, WordClass::Noun) && CaseAt(sn, w, m) == Case::Nominative) || IsSubjectPronoun(sn, w)))
        return;
      more = Step(sn, at);
    }
    if (!more) return;
    const std::int16_t w = at.word, m = at.entry;
    std::int16_t sw = 0, sm = 0, nf = 1;
    FollowingNoun(sn, w, sw, sm, nf);
    if (nf == 0 && (CaseAt(sn, sw, sm) == Case::Nominative || IsSubjectPronoun(sn, sw))) return;
    v2_ = w;
    v2m_ = m;
  }

  auto findV3 = [this] {
    v3_ = FindNextClauseVerb(sn, kind_, v2_, v2_, v2m_, sn.WordCount);
    v3m_ = v3_ != 0 ? FirstVerbMember(sn, v3_) : 0;
  };
  findV3();
  // Every round moves v2 further right, so the walk ends within the sentence.
  for (int guard = 0; guard <= sn.WordCount; ++guard) {
    // With no third verb, or one right after another conjunction, v2_ is paired with the finite
    // verb through conjWord_. A failed pair makes v2_ a clause verb of its own, and cont_ is set
    // again so the walk goes on.
    if (v3_ == 0 || WordClassIs(sn, v3_ - 1, 1, WordClass::Conjunction)) {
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
      std::int16_t next = FindNextClauseVerb(sn, kind_, v3_, v2_, v2m_, sn.WordCount);
      if (next == 0) {
        v2_ = v3_;
        return;
      }
      v2_ = next;
      v2m_ = FirstVerbMember(sn, v2_);
      findV3();
    }
  }
}

}  // namespace clause

using clause::AuxAt;
using clause::CaseAt;
using clause::CodedNull;
using clause::IsVerbCode;
using clause::Step;

namespace {

// A greeting the dictionary holds as one phrase (Guten Tag, Gute Nacht) or
// a lone adverb (Hallo) before a comma and a subject pronoun is no part of
// the clause: German puts no comma after what it fronts.
bool LeadBeforePronoun(Sentence& sn) {
  // Needs the lead, a comma, a subject pronoun and at least one more word. The lead counts when
  // its first reading spans more than one entry, or when it has a single reading that is an
  // adverb.
  if (sn.WordCount < 4 || !SourceIs(sn, 2, ",") || !IsSubjectPronoun(sn, 3)) return false;
  const TReading* r = First(sn, 1);
  return r != nullptr && (r->EntryTotal > 1 || (ReadingCountOf(sn, 1) == 1 && SubclassIs(WordEntry(sn, 1, 1), WordClass::Adverb)));
}

}  // namespace

void SkipSentenceLead(Sentence& sn, std::int16_t& word, std::int16_t& member) {
  if (LeadBeforePronoun(sn)) {
    word = 3;
    member = 1;
    return;
  }
  // When the sentence's first noun is nominative and is followed by a comma with a subject
  // somewhere after it, the start moves past the comma; a first noun in any other case keeps the
  // start.
  std::int16_t w = 0, m = 0, nf = 1;
  clause::FollowingNoun(sn, 0, w, m, nf);
  if (nf == 0) {
    if (CaseAt(sn, w, m) != Case::Nominative) return;
    if (SourceIs(sn, w + 1, ",") && SubjectFollows(sn, w + 2)) {
      word = static_cast<std::int16_t>(w + 2);
      member = 1;
      return;
    }
    // Otherwise, the first dash after that noun moves the start to the word after it, but only
    // when that word's CapCode passes the test below and the dash word is not itself a noun.
    SentenceCursor dash{static_cast<std::int16_t>(w + 1), 1};
    bool more = dash.word <= sn.WordCount;
    while (more && !SourceIs(sn, dash.word, "-")) more = Step(sn, dash);
    const std::int16_t d = dash.word;
    if (more && d < sn.WordCount && sn.WordTable[d + 1].CapCode % 3 == 1 && !WordClassIs(sn, d, 1, WordClass::Noun)) {
      word = static_cast<std::int16_t>(d + 1);
      member = 1;
    }
    return;
  }
  SentenceCursor at{1, 1};
  bool more = true;
  while (more && CodedNull(sn, at.word, at.entry)) more = Step(sn, at);
  if (more && SourceIs(sn, at.word, ",") && SubjectFollows(sn, at.word + 1)) {
    word = static_cast<std::int16_t>(at.word + 1);
    member = 1;
  }
}

// Looks after word a for a finite verb and a subject, in either order. A nominative noun found
// first (or an accusative one when word a + 1 is um) needs any verb later. A verb found first
// needs an imperative mark or a subject after it.
bool ClauseHasSubjectAndVerb(Sentence& sn, int a) {
  SentenceCursor at{static_cast<std::int16_t>(a + 1), 1};
  bool more = !(at.word > sn.WordCount || at.word < 1);
  const bool afterUm = BaseIs(sn, a + 1, kUm);
  while (more) {
    const std::int16_t w = at.word, m = at.entry;
    if (IsVerbCode(sn, w, m)) break;
    if (WordClassIs(sn, w, m, WordClass::Noun) &&
        (CaseAt(sn, w, m) == Case::Nominative || (CaseAt(sn, w, m) == Case::Accusative && w < sn.WordCount && afterUm)))
      break;
    more = Step(sn, at);
  }
  if (!more) return false;
  if (!IsVerbCode(sn, at.word, at.entry)) {
    for (;;) {
      if (!Step(sn, at)) return false;
      if (IsVerbCode(sn, at.word, at.entry)) return true;
    }
  }
  const int verbWord = at.word;
  // An imperative's clause needs no subject; the noun after it stays its object.
  if (FirstReadingOf(sn, verbWord)->Mark() == WordMark::Imperative) return true;
  for (;;) {
    if (!Step(sn, at)) return false;
    const std::int16_t w = at.word, m = at.entry;
    if (WordClassIs(sn, w, m, WordClass::Noun) && CaseAt(sn, w, m) == Case::Nominative) return true;
    if (IsSubjectPronoun(sn, w)) return true;
    // This test writes: an accusative noun after the verb is rewritten as nominative.
    if (PromoteAccusativeSubject(sn, w, m, verbWord)) return true;
  }
}

void FindClauseEnd(Sentence& sn, int from, int member, std::uint8_t kind, std::uint8_t& nextStart) {
  const int stop = clause::ClauseEndStopWord(sn, from, member, kind);
  if (stop == 0) {
    nextStart = 0;
    return;
  }
  if (ClauseHasSubjectAndVerb(sn, stop))
    nextStart = static_cast<std::uint8_t>(kind == kClauseInfinitive ? stop : stop + 1);
}

std::uint8_t FindNextClauseVerb(Sentence& sn, std::uint8_t kind, int from, int verbWord, int verbMember, int limit) {
  SentenceCursor at{static_cast<std::int16_t>(from + 1), 1};
  bool more = !(at.word > sn.WordCount || at.word < 1);
  while (more && at.word < limit) {
    const std::int16_t w = at.word, m = at.entry;
    if (IsVerbCode(sn, w, m)) return static_cast<std::uint8_t>(w);
    // A comma ends the search with 0 when the next word opens a clause, begins a subject before a
    // verb while the known verb is no auxiliary, is a verb after an infinitive clause, or is an
    // imperative.
    if (w < sn.WordCount && SourceIs(sn, w, ",")) {
      if (WordClassIs(sn, w + 1, m, WordClass::Conjunction) || WordClassIs(sn, w + 1, m, WordClass::Subordinator) ||
          HasEntryWithSubclass(sn, w + 1, WordClass::Subordinator) ||
          (!AuxAt(sn, verbWord, verbMember) && SubjectNounBeforeVerb(sn, w + 1)) ||
          (kind == kClauseInfinitive && WordClassIs(sn, w + 1, 1, WordClass::Verb)) ||
          FirstReadingOf(sn, w + 1)->Mark() == WordMark::Imperative)
        return 0;
    }
    if (WordClassIs(sn, w, m, WordClass::Gerund)) return 0;
    more = Step(sn, at);
  }
  return 0;
}

bool SubjectNounBeforeVerb(Sentence& sn, int a) {
  SentenceCursor at{static_cast<std::int16_t>(a), 1};
  bool more = !(a < 1 || a > sn.WordCount);
  while (more) {
    const std::int16_t w = at.word, m = at.entry;
    if (WordClassIs(sn, w, m, WordClass::Verb) || WordClassIs(sn, w, m, WordClass::ReflexiveVerb)) return false;
    if (WordClassIs(sn, w, m, WordClass::Noun) && CaseAt(sn, w, m) == Case::Nominative) return true;
    more = Step(sn, at);
  }
  return false;
}

bool SubjectFollows(Sentence& sn, int a) {
  // No clause bound: any nominative noun or subject pronoun up to the sentence end gives true.
  SentenceCursor at{static_cast<std::int16_t>(a), 1};
  bool more = !(a < 1 || a > sn.WordCount);
  while (more) {
    const std::int16_t w = at.word, m = at.entry;
    if ((WordClassIs(sn, w, m, WordClass::Noun) && CaseAt(sn, w, m) == Case::Nominative) || IsSubjectPronoun(sn, w))
      return true;
    more = Step(sn, at);
  }
  return false;
}

bool PromoteAccusativeSubject(Sentence& sn, int word, int member, int limit) {
  // Only a positive limit is checked, and only the member's first pair is looked at; the entry is
  // rewritten, so a true result always changes the table.
  if (limit <= 0) return false;
  TReadingEntry* e = WordEntry(sn, word, member);
  if (e == nullptr || !CodeIs(e->ClassCode, WordClass::Noun) || !e->Pair(1).CaseIs(Case::Accusative)) return false;
  e->Pair(1).SetCase(Case::Nominative);
  return true;
}

std::int16_t FirstVerbMember(Sentence& sn, int a) {
  const TReading* r = a >= 1 && a <= sn.WordCount ? FirstReadingOf(sn, a) : nullptr;
  if (r == nullptr) return 0;
  // Only the first reading is searched, members 1 to its EntryCount capped at kMaxEntries; 0 means
  // no verb member.
  for (int i = 1; i <= r->EntryCount && i <= kMaxEntries; ++i)
    if (WordClassIs(sn, a, i, WordClass::Verb) || WordClassIs(sn, a, i, WordClass::ReflexiveVerb))
      return static_cast<std::int16_t>(i);
  return 0;
}

std::uint8_t FindGermanClause(MorphologyContext& cx, std::uint8_t start, std::uint8_t& groupLast,
                              std::uint8_t& groupFirst, std::uint8_t& target, std::uint8_t& verbMember,
                              std::uint8_t& nextStart, std::uint8_t previousKind, std::uint8_t& skipFlag,
                              const GermanRuleSteps& steps) {
  // Builds a finder outside scan mode with no end flag, so ClauseEnd never raises one, and
  // analyses a single clause from start.
  clause::ClauseFinder finder(cx, false, groupLast, groupFirst, target, verbMember, nextStart, skipFlag, nullptr,
                              steps);
  return finder.Run(start, previousKind);
}

}  // namespace mireld
