// The verb pairs of a clause and the constructions built on them: modal with
// infinitive ("lass ... sich"), "sei ... zu", "nicht" before the infinitive,
// "um ... zu" infinitive clauses.
#include <string_view>

#include "module/grammar/sentence.h"
#include "module/model/word_movement.h"
#include "module/model/class_codes.h"
#include "module/model/reading_queries.h"
#include "module/model/word_forms.h"
#include "module/rules_de_ru/clause_finder.h"
#include "module/rules_de_ru/clause_finder_state.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/future_conditional.h"
#include "platform/strings/literals.h"

namespace mireld::clause {

using namespace de_ru::words;

namespace {

// True when the word after x is a comma, is the sentence's last word, or has a conjunction as its
// first member; x at or past WordCount gives false. With lesen at 5 in a six-word sentence ending
// in a period, x=5 gives true.
bool EndsClauseAfter(Sentence& sn, int x) {
  return x < sn.WordCount &&
         (SourceIs(sn, x + 1, ",") || x + 1 == sn.WordCount || WordClassIs(sn, x + 1, 1, WordClass::Conjunction));
}

// A null entry counts as not an infinitive.
bool IsInfinitiveClass(const TReadingEntry* e) { return e != nullptr && (e->FormClass == 43 || e->FormClass == 45); }

// Both lookups turn a missing entry into None, so comparisons against Modal or a participle kind
// are simply false for absent members.
VerbType VerbKindAt(Sentence& sn, int w, int m) {
  const TReadingEntry* e = WordEntry(sn, w, m);
  return e == nullptr ? VerbType::None : e->Verb();
}

ParticipleKind PartKindAt(Sentence& sn, int w, int m) {
  const TReadingEntry* e = WordEntry(sn, w, m);
  return e == nullptr ? ParticipleKind::None : e->Participle();
}

// A participle: with ge- taken off, or of a verb without ge-.
bool IsParticipleKind(ParticipleKind k) { return k == ParticipleKind::GeStripped || k == ParticipleKind::WithoutGe; }

// sein ... zu + infinitive says what can or must be done (ist nicht zu
// sehen) only within one clause, and not when zu follows a noun: "bin hier,
// um zu siegen" and "ist Zeit zu schlafen" are other constructions.
bool SeiZuWithinClause(Sentence& sn, int sei, int inf) {
  // Either order of sei and the infinitive is accepted; only the words strictly between them are
  // checked for a comma.
  const int from = sei < inf ? sei : inf, to = sei < inf ? inf : sei;
  for (int w = from + 1; w < to; ++w)
    if (SourceIs(sn, w, ",")) return false;
  // inf-1 is zu, so inf-2 is the word before zu; a noun there rejects the construction.
  return !WordClassIs(sn, inf - 2, 1, WordClass::Noun);
}

// wurde, wurden: the past stem of werden takes a participle (wurden
// geboren, which looks like an infinitive), never an infinitive.
bool IsPastOfWerden(Sentence& sn, int w, int m) {
  // Ablaut variant 2 on the first reading is what marks the past stem here.
  const TReading* r = FirstReadingOf(sn, w);
  return r != nullptr && r->AblautVariants[0] == 2 && HasWerdenReading(sn, w, m);
}

bool IsModalVerbWord(Sentence& sn, int w) {
  return WordClassIs(sn, w, 1, WordClass::Verb) && VerbKindAt(sn, w, 1) == VerbType::Modal;
}


// An infinitive's pair: no person, no number.
void SetNoPerson(TReadingEntry& e) { e.Pair(1).Set(Person::None, Number::None); }

// The infinitive governed by a modal or "zu" has no person and no number.
void MarkInfinitive(Sentence& sn, int inf, int infMember) {
  // Member numbers outside 1..kMaxEntries are ignored.
  if (infMember < 1 || infMember > kMaxEntries) return;
  for (TReading* r = FirstReadingOf(sn, inf); r != nullptr; r = r->Next) {
    // Readings too short to have the member, or whose member is not of the verb subclass, are
    // skipped. Each other reading gets a single no-person pair and the AfterModal mark.
    if (r->EntryTotal < infMember) continue;
    TReadingEntry* e = EntryOf(r, infMember);
    if (!CodeIs(e->SubclassCode, WordClass::Verb)) continue;
    e->FeatureCount = 1;
    SetNoPerson(*e);
    r->SetMark(WordMark::AfterModal);
  }
}

// The subject of "нужно"/"нельзя" becomes its object: accusative, or the case
// that a preposition member of the infinitive asks for.
void SetObjectCase(Sentence& sn, int subjectWord, int subjectMember, int inf) {
  // The case defaults to accusative. It becomes the preposition's governed case only when the
  // infinitive's first reading has exactly two members and the second is a preposition.
  if (subjectMember < 1 || subjectMember > kMaxEntries) return;
  Case c = Case::Accusative;
  if (const TReading* r = FirstReadingOf(sn, inf); r != nullptr && r->EntryTotal == 2) {
    const TReadingEntry* second = EntryOf(r, 2);
    if (CodeIs(second->ClassCode, WordClass::Preposition)) c = second->GovernedCase();
  }
  // The case goes to every reading whose member is of the noun subclass, both as its single
  // feature pair and as its target case.
  for (TReading* r = FirstReadingOf(sn, subjectWord); r != nullptr; r = r->Next) {
    if (r->EntryTotal < subjectMember) continue;
    TReadingEntry* e = EntryOf(r, subjectMember);
    if (!CodeIs(e->SubclassCode, WordClass::Noun)) continue;
    e->FeatureCount = 1;
    e->Pair(1).SetCase(c);
    e->SetTargetCase(c);
  }
}

void DropMember(TReadingEntry* e, WordClass c, std::string_view form) {
  // Null is allowed so callers can pass WordEntry's result directly; otherwise the member is
  // reclassed and its Russian form replaced.
  if (e == nullptr) return;
  e->SetClasses(c);
  e->Form = form;
}

void StoreFirstForm(Sentence& sn, int w, std::string_view form) {
  TReading* r = FirstReadingOf(sn, w);
  // Only member 1 of the first reading gets the form; a word with no reading or no member is left
  // as it is.
  if (r != nullptr && r->EntryTotal >= 1) StoreGermanForm(sn, w, 1, r, form);
}

}  // namespace

void ClauseFinder::ResolveClauseVerb(std::uint8_t kind, int subjectWord, int subjectMember, int verbWord,
                                     int verbMember) {
  // Nothing is resolved during a scan pass, and skip_ keeps its value.
  if (scan_) return;
  std::uint8_t retry = 0;
  const auto sw = static_cast<std::int16_t>(subjectWord);
  const auto sm = static_cast<std::int16_t>(subjectMember);
  const auto vw = static_cast<std::int16_t>(verbWord);
  const auto vm = static_cast<std::int16_t>(verbMember);
  // Subject-first and infinitive clauses look for the subject toward the start, and inverted
  // clauses toward the end. Other kinds resolve nothing but still set skip_. The retry answer is
  // not used.
  if (kind == kClauseSubjectFirst || kind == kClauseInfinitive) {
    steps_.ResolveVerbGroup(sn, kind, vw, vm, sw, sm, Direction::TowardStart, retry);
  } else if (kind == kClauseInverted) {
    steps_.ResolveVerbGroup(sn, kind, vw, vm, sw, sm, Direction::TowardEnd, retry);
  }
  skip_ = 1;
}

void ClauseFinder::FindAuxLeft(std::uint8_t kind, std::uint8_t& subjectWord, int subjectMember, int aux,
                               int auxMember, int anchor, int part, int partMember) {
  // notFound is not read after the call; the two helpers differ only in direction, and both set
  // skip_.
  std::uint8_t notFound = 1;
  steps_.FindAuxVerb(cx, kind, subjectWord, static_cast<std::uint8_t>(subjectMember), static_cast<std::uint8_t>(aux),
                     static_cast<std::uint8_t>(auxMember), static_cast<std::uint8_t>(anchor),
                     static_cast<std::int16_t>(part), static_cast<std::int16_t>(partMember), Direction::TowardStart, notFound);
  skip_ = 1;
}

void ClauseFinder::FindAuxRight(std::uint8_t kind, std::uint8_t& subjectWord, int subjectMember, int aux,
                                int auxMember, int anchor, int part, int partMember) {
  std::uint8_t notFound = 1;
  steps_.FindAuxVerb(cx, kind, subjectWord, static_cast<std::uint8_t>(subjectMember), static_cast<std::uint8_t>(aux),
                     static_cast<std::uint8_t>(auxMember), static_cast<std::uint8_t>(anchor),
                     static_cast<std::int16_t>(part), static_cast<std::int16_t>(partMember), Direction::TowardEnd, notFound);
  skip_ = 1;
}

void ClauseFinder::AnalyseVerbPair(std::uint8_t& groupLast, int subjectMember, int v1, int m1, int anchor, int v2,
                                   int m2, bool& cont, std::uint8_t& skip, std::uint8_t& kind) {
  // A modal whose second verb closes the clause takes the modal-with-infinitive path, and cont is
  // left unchanged.
  if (VerbKindAt(sn, v1, m1) == VerbType::Modal && EndsClauseAfter(sn, v2)) {
    kind = KindByInversion();
    if (!scan_) ResolveModalWithInfinitive(kind, groupLast, subjectMember, v1, m1, v2, m2);
    return;
  }
  // Otherwise v1 must be an auxiliary and v2 must not be the last word, else the pair is rejected
  // by clearing cont.
  if (!(AuxAt(sn, v1, m1) && v2 < sn.WordCount)) {
    cont = false;
    return;
  }
  const platform::String255 next = GetGermanSourceWord(sn, v2 + 1);
  const std::string_view nv = next.view();
  // The pair is accepted when v2 closes the clause, or when the next word is worden, werden, sein
  // or a modal that itself closes it, as in "gesehen worden ,".
  const bool accepted =
      EndsClauseAfter(sn, v2) || ((nv == kWorden || nv == kWerden || nv == kSein || IsModalVerbWord(sn, v2 + 1)) &&
                                  EndsClauseAfter(sn, v2 + 1));
  if (!accepted) {
    cont = false;
    return;
  }
  kind = KindByInversion();
  // formBuffer_ keeps the word after v2 for the participle branch below, which checks it for
  // worden.
  formBuffer_ = next;
  // werden with an infinitive needs an auxiliary with a werden reading that is not wurde. v2 must
  // not be a ge-stripped participle and must have an infinitive form class.
  const bool werdenWithInfinitive = HasWerdenReading(sn, v1, m1) && !IsPastOfWerden(sn, v1, m1) &&
                                    PartKindAt(sn, v2, m2) != ParticipleKind::GeStripped && IsInfinitiveClass(WordEntry(sn, v2, m2));
  // A scan pass only records such a pair through skip and resolves nothing.
  if (scan_) {
    if (werdenWithInfinitive) skip = 1;
    return;
  }
  // sei ... zu is checked before the werden reading is considered.
  if (BaseIs(sn, v1, kSei) && SourceIs(sn, v2 - 1, kZu) && SeiZuWithinClause(sn, v1, v2)) {
    ResolveSeiZuConstruction(groupLast, subjectMember, v1, m1, v2, m2);
    return;
  }
  if (werdenWithInfinitive) {
    ResolveClauseVerb(kind, groupLast, subjectMember, v1, m1);
    TReading* reading = FirstReadingOf(sn, v2);
    ResolveWuerdeConditional(sn, v2, groupLast, subjectMember, reading, m2, 1, v1, m1);
    skip = 1;
    // A modal right after the infinitive (werden ... lesen können) gets the auxiliary's first
    // feature pair, read after ResolveClauseVerb ran, copied into member 1 of each of its
    // readings.
    if (IsModalVerbWord(sn, v2 + 1)) {
      if (const TReadingEntry* w = WordEntry(sn, v1, m1)) {
        const FeaturePair pair = w->Pair(1);
        for (TReading* r = FirstReadingOf(sn, v2 + 1); r != nullptr; r = r->Next)
          if (r->EntryTotal >= 1) EntryOf(r, 1)->Pair(1) = pair;
      }
    }
    return;
  }
  // A participle not preceded by zu looks for its auxiliary leftwards. When worden follows, worden
  // keeps only its first reading and becomes a zero-class member with the unsaid form.
  if (IsParticipleKind(PartKindAt(sn, v2, m2))) {
    if (!(v2 > 1 && SourceIs(sn, v2 - 1, kZu))) {
      if (formBuffer_.view() == kWorden) {
        KeepFirstReading(sn, v2 + 1);
        DropMember(WordEntry(sn, v2 + 1, 1), WordClass::Zero, kUnsaidForm);
      }
      FindAuxLeft(kind, groupLast, subjectMember, v1, m1, anchor, v2, m2);
    }
  }
}

void ClauseFinder::AnalyseClauseFinalVerbPair() {
  const int v2 = v2_, m2 = v2m_;
  // The second verb must be followed by a comma or be the word before the sentence's last one;
  // otherwise nothing happens.
  if (!(v2 < sn.WordCount && (SourceIs(sn, v2 + 1, ",") || v2 + 1 == sn.WordCount))) return;
  if (VerbKindAt(sn, v2, m2) == VerbType::Modal) {
    // For a clause-final modal, every verb member from the main verb at target_ up to the modal is
    // marked as an infinitive. Then the modal's group is resolved toward the start.
    SentenceCursor at{target_, verbMember_};
    bool more = true;
    while (more && at.word < v2) {
      if (WordClassIs(sn, at.word, at.entry, WordClass::Verb)) MarkInfinitive(sn, at.word, at.entry);
      more = Step(sn, at);
    }
    std::uint8_t retry = 0;
    steps_.ResolveVerbGroup(sn, kind_, static_cast<std::int16_t>(v2), static_cast<std::int16_t>(m2), groupLast_,
                            subjectMember_, Direction::TowardStart, retry);
    skip_ = 1;
    return;
  }
  if (!AuxAt(sn, v2, m2)) return;
  // These are the same three cases as in AnalyseVerbPair: sei ... zu, werden with an infinitive,
  // and a participle not after zu. Here the participle's auxiliary is searched rightwards with v2
  // as anchor.
  if (BaseIs(sn, v2, kSei) && target_ > 1 && SourceIs(sn, target_ - 1, kZu) && SeiZuWithinClause(sn, v2, target_)) {
    ResolveSeiZuConstruction(groupLast_, subjectMember_, v2, m2, target_, verbMember_);
  } else if (HasWerdenReading(sn, v2, m2) && !IsPastOfWerden(sn, v2, m2) &&
             PartKindAt(sn, target_, verbMember_) != ParticipleKind::GeStripped) {
    ResolveClauseVerb(kind_, groupLast_, subjectMember_, v2, m2);
    TReading* reading = FirstReadingOf(sn, target_);
    ResolveWuerdeConditional(sn, target_, groupLast_, subjectMember_, reading, verbMember_, 1, v2, m2);
    skip_ = 1;
  } else {
    if (IsParticipleKind(PartKindAt(sn, target_, verbMember_)) && !(target_ > 1 && SourceIs(sn, target_ - 1, kZu)))
      FindAuxRight(kind_, groupLast_, subjectMember_, v2, m2, v2, target_, verbMember_);
  }
}

void ClauseFinder::ResolveModalWithInfinitive(std::uint8_t kind, std::uint8_t& groupLast, int subjectMember,
                                              int modal, int modalMember, int inf, int infMember) {
  // The infinitive is marked first, in both branches.
  MarkInfinitive(sn, inf, infMember);
  // lass ... sich in a subject-first clause becomes an impersonal можно, or нельзя when nicht
  // stands before the infinitive. sich is silenced as an adverb, nicht is emptied, the modal is
  // reclassed as an adverb and the subject becomes an object.
  if (kind == kClauseSubjectFirst && BaseIs(sn, modal, de_ru::words::kLassStem) && modal < sn.WordCount &&
      BaseIs(sn, modal + 1, kSich)) {
    KeepFirstReading(sn, modal + 1);
    DropMember(WordEntry(sn, modal + 1, 1), WordClass::Adverb, kUnsaidForm);
    KeepFirstReading(sn, modal);
    if (SourceIs(sn, inf - 1, kNicht)) {
      KeepFirstReading(sn, inf - 1);
      DropMember(WordEntry(sn, inf - 1, 1), WordClass::Adverb, "");
      StoreFirstForm(sn, modal, kNelzya.view());
    } else {
      StoreFirstForm(sn, modal, kMozhno.view());
    }
    if (TReadingEntry* e = WordEntry(sn, modal, modalMember)) {
      e->SetSourceClass(WordClass::Adverb);
      e->SetTargetClass(WordClass::Adverb);
    }
    SetObjectCase(sn, groupLast, subjectMember, inf);
  } else {
    // Any other modal resolves its group normally: toward the start in subject-first clauses and
    // toward the end otherwise.
    std::uint8_t retry = 0;
    const auto mw = static_cast<std::int16_t>(modal);
    const auto mm = static_cast<std::int16_t>(modalMember);
    const auto sw = static_cast<std::int16_t>(groupLast);
    const auto sm = static_cast<std::int16_t>(subjectMember);
    if (kind == kClauseSubjectFirst) {
      steps_.ResolveVerbGroup(sn, kind, mw, mm, sw, sm, Direction::TowardStart, retry);
    } else {
      steps_.ResolveVerbGroup(sn, kind, mw, mm, sw, sm, Direction::TowardEnd, retry);
    }
  }

  // The infinitive, and a nicht before it, are moved to stand right behind the modal: nicht first
  // to modal+1, then the infinitive to modal+2. shift counts the words moved.
  int shift = 1;
  const auto a = static_cast<std::int16_t>(modal);
  if (SourceIs(sn, inf - 1, kNicht)) {
    MoveWordLeft(sn, a, static_cast<std::int16_t>(inf - 1));
    MoveWordLeft(sn, static_cast<std::int16_t>(a + 1), static_cast<std::int16_t>(inf));
    shift = 2;
  } else {
    MoveWordLeft(sn, a, static_cast<std::int16_t>(inf));
  }
  // Words moved from the right of the subject group to its left push the group right by shift.
  // With the modal at 2, the group ending at 4 and the infinitive at 6 without nicht, groupLast
  // becomes 5 and groupFirst_ grows by 1.
  if (modal < inf - 1 && groupLast < inf && modal < groupLast) {
    groupLast = static_cast<std::uint8_t>(groupLast + shift);
    groupFirst_ = static_cast<std::uint8_t>(groupFirst_ + shift);
  }
  skip_ = 1;
}

void ClauseFinder::ResolveSeiZuConstruction(int subjectWord, int subjectMember, int sei, int seiMember, int inf,
                                            int infMember) {
  // zu at inf-1 keeps only its particle readings, and sei keeps its first reading. That reading
  // gets нельзя when nicht precedes zu and нужно otherwise; the nicht becomes a zero-class member
  // with the unsaid form.
  MarkInfinitive(sn, inf, infMember);
  KeepReadingsOfSubclass(sn, inf - 1, WordClass::Particle);
  KeepFirstReading(sn, sei);
  if (inf - 2 > 0 && SourceIs(sn, inf - 2, kNicht)) {
    KeepFirstReading(sn, inf - 2);
    DropMember(WordEntry(sn, inf - 2, 1), WordClass::Zero, kUnsaidForm);
    StoreFirstForm(sn, sei, kNelzya.view());
  } else {
    StoreFirstForm(sn, sei, kNuzhno.view());
  }
  // sei is reclassed as an adverb, and its subject becomes the object of the infinitive.
  if (TReadingEntry* e = WordEntry(sn, sei, seiMember)) {
    e->SetSourceClass(WordClass::Adverb);
    e->SetTargetClass(WordClass::Adverb);
  }
  SetObjectCase(sn, subjectWord, subjectMember, inf);
  skip_ = 1;
}

void ClauseFinder::AnalyseUmZuClause(int umWord, std::uint8_t& nextStart, std::uint8_t& failed) {
  int w = umWord;
  bool firstRound = true;
  // Every round starts further right, so the loop ends within the sentence.
  for (int guard = 0; guard <= sn.WordCount; ++guard) {
    // Each round looks for a noun after w; only the first round may go on without one, starting
    // from the um word itself.
    std::int16_t nounWord = 0, nounMember = 0, notFound = 1;
    FollowingNoun(sn, w, nounWord, nounMember, notFound);
    const bool nounFound = notFound == 0;
    if (!nounFound) {
      if (!firstRound) break;
      nounWord = static_cast<std::int16_t>(w);
      nounMember = 1;
    }
    // The walk from the noun stops at a zu word or at a verb member marked AfterZu. Running off
    // the sentence, or stopping at its last word, ends the search as a failure.
    SentenceCursor at{nounWord, nounMember};
    bool more = Step(sn, at);
    const TReading* r = nullptr;
    while (more) {
      r = FirstReadingOf(sn, at.word);
      if (BaseIs(sn, at.word, kZu) ||
          (WordClassIs(sn, at.word, at.entry, WordClass::Verb) && r->Mark() == WordMark::AfterZu))
        break;
      more = Step(sn, at);
    }
    const std::int16_t c = at.word, cm = at.entry;
    if (!more || c >= sn.WordCount) break;
    // zuVerb means the infinitive itself carries the zu mark. Otherwise c is zu, and c+1 must be a
    // verb of infinitive form class, else the search goes on from c.
    const bool zuVerb = !BaseIs(sn, c, kZu);
    if (!zuVerb && !(WordClassIs(sn, c + 1, 1, WordClass::Verb) && IsInfinitiveClass(WordEntry(sn, c + 1, 1)))) {
      w = c;
      firstRound = false;
      continue;
    }
    if (!scan_) {
      if (!zuVerb) {
        // For a separate zu, readings whose first member is not a particle are dropped when there
        // are several, and each reading of the infinitive gets a no-person pair. A marked
        // infinitive gets that pair on member cm instead.
        if (sn.WordTable[c].ReadingCount > 1) {
          for (TReading* x = FirstReadingOf(sn, c); x != nullptr;) {
            if (x->EntryTotal >= 1 && !CodeIs(EntryOf(x, 1)->SubclassCode, WordClass::Particle)) {
              DeleteReading(sn, c, x);
            } else {
              x = x->Next;
            }
          }
        }
        for (TReading* x = FirstReadingOf(sn, c + 1); x != nullptr; x = x->Next)
          if (x->EntryTotal >= 1) SetNoPerson(*EntryOf(x, 1));
      } else {
        for (TReading* x = FirstReadingOf(sn, c); x != nullptr; x = x->Next)
          if (x->EntryTotal >= cm) SetNoPerson(*EntryOf(x, cm));
      }
      // Adjectives, pronoun-adjectives and nouns from w+1 through the noun get accusative on
      // member 1 of each reading.
      if (nounFound) {
        SentenceCursor adj{static_cast<std::int16_t>(w + 1), 1};
        bool going = true;
        while (going && adj.word <= nounWord) {
          const std::int16_t aw = adj.word, am = adj.entry;
          if (WordClassIs(sn, aw, am, WordClass::Adjective) || WordClassIs(sn, aw, am, WordClass::PronounAdjective) ||
              WordClassIs(sn, aw, am, WordClass::Noun)) {
            for (TReading* x = FirstReadingOf(sn, aw); x != nullptr; x = x->Next)
              if (x->EntryTotal >= 1) EntryOf(x, 1)->Pair(1).SetCase(Case::Accusative);
          }
          going = Step(sn, adj);
        }
      }
    }
    // For "um das Buch zu lesen ." (um=1, WordCount 6), Buch is at 3, zu at c=4 and lesen at 5.
    // Word 6 is the last, so the clause closes with nextStart 6.
    const bool closes = (zuVerb && c < sn.WordCount && (SourceIs(sn, c + 1, ",") || c + 1 == sn.WordCount)) ||
                        (c < sn.WordCount - 1 && (SourceIs(sn, c + 2, ",") || c + 2 == sn.WordCount));
    if (closes) {
      nextStart = static_cast<std::uint8_t>(zuVerb ? c + 1 : c + 2);
      failed = 0;
      skip_ = 1;
      // A scan pass raises *endFlag_ when the clause reaches the sentence's last word. A resolving
      // pass narrows um to its subordinator readings when its readings disagree on subclass.
      if (scan_) {
        if (nextStart == sn.WordCount && endFlag_ != nullptr) *endFlag_ = 1;
      } else if (!ReadingsAgreeOnSubclass(sn, umWord)) {
        KeepReadingsOfSubclass(sn, umWord, WordClass::Subordinator);
      }
      return;
    }
    // und after the infinitive starts another round from und; anything else ends in failure.
    if ((zuVerb && BaseIs(sn, c + 1, kUnd)) || (c < sn.WordCount - 1 && BaseIs(sn, c + 2, kUnd))) {
      w = zuVerb ? c + 1 : c + 2;
      firstRound = false;
      continue;
    }
    break;
  }
  failed = 1;
}

}  // namespace mireld::clause
