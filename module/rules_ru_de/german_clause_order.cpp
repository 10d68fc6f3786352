#include "module/rules_ru_de/german_clause_order.h"

#include <cstdint>
#include <string_view>

#include "module/grammar/sentence.h"
#include "module/model/word_movement.h"
#include "module/model/reading_queries.h"
#include "module/model/word_forms.h"
#include "module/model/word_insertion.h"
#include "module/morphology/german_verb_forms.h"
#include "module/morphology/sentence_searches.h"
#include "module/rules_ru_de/german_bare_infinitive.h"
#include "module/rules_ru_de/function_words.h"
#include "module/rules_ru_de/german_generation_support.h"
#include "module/rules_ru_de/german_going_to_do.h"
#include "platform/strings/literals.h"

namespace mireld {

using namespace rules_ru::words;

namespace {

using namespace german_generation;

bool HasNoPerson(const TReadingEntry& m) { return m.Pair(1).Personless(); }

// A lone "не" right before position w; at the sentence start "Не".
bool NegationBefore(Sentence& sn, int w) {
  if (w <= 1 || EntryCountOf(sn, w - 1) != 1) return false;
  return SourceOf(sn, w - 1) == kNe.view() || (w == 2 && SourceOf(sn, 1) == kNeCap.view());
}

// Where "nicht" goes after a simple finite verb at w: behind the noun groups
// that follow it (its objects, an inverted subject), before anything else.
int NegationPlaceAfter(Sentence& sn, int w, int end) {
  int p = w + 1;
  for (;;) {
    std::int16_t nw = 0, ne = 0, notFound = 1;
    FindFollowingNoun(sn, p - 1, nw, ne, notFound);
    if (notFound != 0 || nw >= end) return p;
    p = nw + 1;
  }
}

std::int16_t LastEntryOf(Sentence& sn, int w) {
  const TReading* r = FirstReadingOf(sn, w);
  return static_cast<std::int16_t>(r == nullptr || r->EntryTotal < 1 ? 1 : r->EntryTotal);
}

int PrecedingFiniteVerb(Sentence& sn, int w) {
  if (w <= 1 || w - 1 > sn.WordCount) return 0;
  SentenceCursor at{static_cast<std::int16_t>(w - 1), LastEntryOf(sn, w - 1)};
  do {
    const TReadingEntry* m = WordEntry(sn, at.word, at.entry);
    // A verb in -ся governs an infinitive too (стараюсь не смотреть).
    const bool verb = m != nullptr && (m->SourceClass() == WordClass::Verb || m->SourceClass() == WordClass::ReflexiveVerb);
    if (verb && !HasNoPerson(*m))
      return MatchEntryByClass(FirstReadingOf(sn, at.word), at.entry) != 0 ? at.word : 0;
  } while (at.Prev(sn));
  return 0;
}

int PrecedingBeAuxiliary(Sentence& sn, int w) {
  if (w <= 1 || w - 1 > sn.WordCount) return 0;
  SentenceCursor at{static_cast<std::int16_t>(w - 1), LastEntryOf(sn, w - 1)};
  do {
    if (WordClassIs(sn, at.word, at.entry, WordClass::Verb)) {
      std::string_view s = SourceOf(sn, at.word);
      bool be = s.substr(0, kByl.view().size()) == kByl.view() || s.substr(0, kBudet.view().size()) == kBudet.view();
      return MatchEntryByClass(FirstReadingOf(sn, at.word), at.entry) != 0 && be ? at.word : 0;
    }
  } while (at.Prev(sn));
  return 0;
}

// zu before the infinitive, or inside it after its separable prefix
// (anzufangen).
void PrefixZu(Sentence& sn, int w, int n) {
  for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) {
    int k = MatchEntryByClass(r, n);
    if (k == 0 || k > r->EntryTotal) continue;
    const platform::String255 infinitive = NormalizeGermanForm(sn, w, EntryOf(r, k)->Form.view());
    std::string_view rest = infinitive.view();
    const std::string_view prefix = SeparablePrefixOf(*EntryOf(r, k));
    platform::String255 form;
    if (!prefix.empty() && rest.size() > prefix.size() && rest.starts_with(prefix)) {
      form = prefix;
      rest.remove_prefix(prefix.size());
      form += kZu;
    } else {
      form = kZu;
      form += ' ';
    }
    form += rest;
    StoreGermanForm(sn, w, k, r, form.view());
  }
}

// Closes the gaps that members marked "*" leave in every reading.
void CompactMembers(Sentence& sn, int w) {
  for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) {
    for (int h = 1; h < r->EntryTotal; ++h) {
      TReadingEntry* mh = EntryOf(r, h);
      if (mh->Form != kUnsaidForm) continue;
      for (int j = h + 1; j <= r->EntryTotal; ++j) {
        TReadingEntry* mj = EntryOf(r, j);
        if (mj->Form == kUnsaidForm || mj->Form.empty()) continue;
        mh->Form = mj->Form;
        mh->SubclassCode = mj->SubclassCode;
        mh->ClassCode = mj->ClassCode;
        mj->Form = kUnsaidForm;
        mj->SetSourceClass(WordClass::Adverb);
        mj->SetTargetClass(WordClass::Adverb);
        break;
      }
    }
  }
}

// Takes the reflexive pronoun off the verb member of every reading of word w.
FormString SplitReflexive(Sentence& sn, int w, int e) {
  FormString text;
  for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) {
    int k = MatchEntryByClass(r, e);
    if (k == 0) continue;
    TReadingEntry* m = EntryOf(r, k);
    std::string_view form = m->Form.view();
    // The pronoun is the form's last word, after a zu put before it.
    std::size_t blank = form.rfind(' ');
    if (m->ObjectKind() != VerbObject::Reflexive || blank == std::string_view::npos) continue;
    text = form.substr(blank + 1);
    m->Form = form.substr(0, blank);
  }
  return text;
}

void AppendToMember1(Sentence& sn, int w, const FormString& text) {
  for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) {
    TReadingEntry* m = EntryOf(r, 1);
    if (m == nullptr) continue;
    m->Form += " ";
    m->Form += text;
  }
}

}  // namespace

// A word's copy starts without prefix numbers: the moved verb keeps its own,
// which its zu goes after (einzuschalten).
void KeepSeparablePrefixes(Sentence& sn, int from, int to) {
  TReading* a = FirstReadingOf(sn, from);
  for (TReading* b = FirstReadingOf(sn, to); a != nullptr && b != nullptr; a = a->Next, b = b->Next)
    for (int j = 1; j <= a->EntryTotal && j <= b->EntryTotal; ++j) EntryOf(b, j)->PrefixIndex = EntryOf(a, j)->PrefixIndex;
}

bool SplitVerbMember(Sentence& sn, int w, int c, int t, int& inserted) {
  std::int16_t full = 0;
  InsertWordCopy(sn, w, t, full);
  if (full != 0) return false;
  ++inserted;
  KeepSeparablePrefixes(sn, w < t ? w : w + 1, t);
  for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) {
    int k = MatchEntryByClass(r, c);
    if (k == 0) continue;
    TReadingEntry* mk = EntryOf(r, k);
    mk->Form = "*";
    mk->SetTargetClass(WordClass::Adverb);
    if (TReadingEntry* mc = EntryOf(r, c)) mc->SetSourceClass(WordClass::Adverb);
  }
  CompactMembers(sn, w);
  for (TReading* r = FirstReadingOf(sn, t); r != nullptr; r = r->Next) {
    int k = MatchEntryByClass(r, c);
    for (int j = 1; j <= r->EntryTotal; ++j) {
      TReadingEntry* m = EntryOf(r, j);
      if (j != k) {
        m->Form = "*";
        m->SetTargetClass(WordClass::Adverb);
      }
      if (j != c) m->SetSourceClass(WordClass::Adverb);
    }
  }
  CompactMembers(sn, t);
  return true;
}

namespace {

// The reflexive pronoun of the infinitive (member e of word verbAt) that the
// verb at `governor` governs: a zu-infinitive's clause opens with it, after
// the comma put in before it (hat begonnen, sich ... vorzubereiten); a bare
// infinitive's follows the governor (will sich ... vorbereiten).
void PlaceReflexiveOfInfinitive(Sentence& sn, int verbAt, int e, int governor, int& inserted) {
  int comma = 0;
  for (int x = governor + 1; x < verbAt && comma == 0; ++x)
    if (SourceOf(sn, x) == ",") comma = x;
  const FormString text = SplitReflexive(sn, verbAt, e);
  if (text.empty()) return;
  if (comma == 0 || !InsertPlaceholderWord(sn, comma + 1)) {
    AppendToMember1(sn, governor, text);
    return;
  }
  ++inserted;
  TReading* pronoun = FirstReadingOf(sn, comma + 1);
  TReadingEntry* m = EntryOf(pronoun, 1);
  m->SetClasses(WordClass::Adverb);
  m->Form = text;
  pronoun->SetMark(WordMark::Settled);
}

// The verb member e of word w is one the bracket moves (an infinitive after
// its governor, a participle after sein/werden); it goes to the clause
// boundary t, and "nicht" before its governor goes along.
void MoveGovernedVerb(Sentence& sn, int w, int e, int t, int governor, bool takesReflexive, int& inserted) {
  TReading* r = FirstReadingOf(sn, w);
  r->SetMark(WordMark::Settled);
  // The infinitive's own не stays in its group (beschlossen, das Auto nicht
  // zu kaufen).
  // Its не opens the infinitive's clause after the comma the clause finder
  // put; a не left before it by a moved participle is its governor's.
  const bool ownNegation = governor < w - 2 && NegationBefore(sn, w) && SourceOf(sn, w - 2) == ",";
  // The governor's не goes before a bare infinitive (will das Buch nicht
  // lesen), not into a zu-infinitive's clause (hat nicht beschlossen, ...).
  bool commaBetween = false;
  for (int x = governor + 1; x < w && !commaBetween; ++x) commaBetween = SourceOf(sn, x) == ",";
  // A verb in -ся governs no bare infinitive: its не stays (würde nicht zugeben).
  const bool bare = !commaBetween && !WordClassIs(sn, governor, 1, WordClass::ReflexiveVerb);
  int verbAt = t - 1;
  if (r->EntryCount > 1) {
    if (!SplitVerbMember(sn, w, e, t, inserted)) return;
    verbAt = t;
  } else if (w < t - 1) {
    MoveWordRight(sn, static_cast<std::int16_t>(t), static_cast<std::int16_t>(w));
  } else {
    verbAt = w;
  }
  int governorAt = governor;
  if (ownNegation) {
    // Behind the objects, before a phrase: nicht an die Arbeit zu denken. A
    // split infinitive leaves its word behind at w.
    const int from = verbAt == t ? w : w - 1;
    const int place = NegationPlaceAfter(sn, from, verbAt);
    if (place > from + 1) MoveWordRight(sn, static_cast<std::int16_t>(place), static_cast<std::int16_t>(w - 1));
  } else if (bare && NegationBefore(sn, governor) && governor - 1 < verbAt - 1) {
    // "nicht" goes right before the moved verb, not behind it.
    MoveWordRight(sn, static_cast<std::int16_t>(verbAt), static_cast<std::int16_t>(governor - 1));
    --governorAt;
  }
  if (takesReflexive) PlaceReflexiveOfInfinitive(sn, verbAt, e, governorAt, inserted);
}

// Cuts the composed form of word w after its first word: the auxiliary stays
// at w, the rest goes to t + 1 (what the inserted auxiliary pushed along).
void SplitComposedForm(Sentence& sn, int w, int e, int t, int& inserted) {
  if (!InsertPlaceholderWord(sn, w)) return;
  ++inserted;
  TReading* moved = FirstReadingOf(sn, w + 1);
  int k = MatchEntryByClass(moved, 1);
  if (k == 0) return;
  TReadingEntry* aux = EntryOf(FirstReadingOf(sn, w), 1);
  std::string_view form = EntryOf(moved, k)->Form.view();
  std::size_t blank = form.find(' ');
  // A reflexive verb's pronoun, built after its participle, stays with
  // the auxiliary: "hat sich gefreut".
  std::string_view pronoun;
  if (blank != std::string_view::npos && EntryOf(moved, k)->ObjectKind() == VerbObject::Reflexive) {
    const std::size_t last = form.rfind(' ');
    if (last > blank) pronoun = form.substr(last);
  }
  aux->Form = blank == std::string_view::npos ? std::string_view() : form.substr(0, blank);
  if (!pronoun.empty()) aux->Form += pronoun;
  aux->SetSourceClass(WordClass::Verb);
  aux->SetTargetClass(WordClass::Verb);
  moved->SetMark(WordMark::Settled);
  if (blank == std::string_view::npos) return;
  for (TReading* rr = moved; rr != nullptr; rr = rr->Next) {
    int kk = MatchEntryByClass(rr, 1);
    if (kk == 0) continue;
    TReadingEntry* mm = EntryOf(rr, kk);
    std::string_view f = mm->Form.view();
    std::size_t b = f.find(' ');
    if (!pronoun.empty() && f.ends_with(pronoun)) f.remove_suffix(pronoun.size());
    if (b != std::string_view::npos && b < f.size()) mm->Form = f.substr(b + 1);
  }
  // The rest of the form ends up at t + 1 as a copy, or at t when moved.
  int restAt = t;
  if (moved->EntryCount > 1) {
    if (SplitVerbMember(sn, w + 1, e, t + 1, inserted)) restAt = t + 1;
  } else {
    MoveWordRight(sn, static_cast<std::int16_t>(t + 1), static_cast<std::int16_t>(w + 1));
  }
  if (NegationBefore(sn, w)) MoveWordRight(sn, static_cast<std::int16_t>(restAt), static_cast<std::int16_t>(w - 1));
}

// A going verb's composed form (ist gegangen, wird fahren) cut before the
// infinitive it governs is moved: the rest waits at the clause end. Where
// the rest went, or 0 when nothing was cut.
int SplitGoingVerb(Sentence& sn, int governor, int t, int& inserted) {
  const TReading* r = FirstReadingOf(sn, governor);
  const TReadingEntry* m = r == nullptr ? nullptr : TargetMemberOf(r, 1);
  const std::size_t blank = m == nullptr ? std::string_view::npos : m->Form.view().find(' ');
  if (blank == std::string_view::npos) return 0;
  const FormString rest(m->Form.view().substr(blank + 1));
  const int before = inserted;
  SplitComposedForm(sn, governor, 1, t, inserted);
  if (inserted == before) return 0;
  for (int x = governor + 2; x <= sn.WordCount; ++x) {
    const TReadingEntry* at = TargetMemberOf(FirstReadingOf(sn, x), 1);
    if (at != nullptr && at->Form.view() == rest.view()) return x;
  }
  return 0;
}

// The bare infinitive at w goes before the participle or infinitive of the
// going or learning verb that governs it (ist Brot kaufen gegangen, wird
// arbeiten gehen, hat kochen gelernt): t becomes the place of that rest. The cut leaves the words before
// the rest where they were, but for a не it takes along to the rest (werde
// nicht arbeiten gehen).
void CutGoingVerb(Sentence& sn, int governor, int& w, int& t, int& inserted) {
  if (!GoesToDoBare(sn, governor) && !LearnsToDoBare(sn, governor)) return;
  const bool negated = NegationBefore(sn, governor);
  const int rest = SplitGoingVerb(sn, governor, t, inserted);
  if (rest == 0) return;
  t = rest;
  if (negated) --w;
}

// A reflexive verb's simple form ("freue mich") is no composed form, nor is
// the one word of a verb that renders a verb in -ся as it stands ("gefällt").
bool SimpleReflexive(TReading* r, int e) {
  const int rk = MatchEntryByClass(r, e);
  if (rk == 0) return false;
  const std::string_view rf = EntryOf(r, rk)->Form.view();
  if (EntryOf(r, rk)->InflVariant == kActiveForm) return !rf.empty() && rf.find(' ') == std::string_view::npos;
  if (EntryOf(r, rk)->ObjectKind() != VerbObject::Reflexive) return false;
  return rf.find(' ') != std::string_view::npos && rf.find(' ') == rf.rfind(' ');
}

// The participle of sein/werden after byl-/bud-: the be auxiliary before it.
int BeAuxiliaryOf(Sentence& sn, TReading* r, int w, int e) {
  const int k = MatchEntryByClass(r, e);
  if (k == 0 || EntryOf(r, k)->Form.view().find(' ') != std::string_view::npos) return 0;
  return PrecedingBeAuxiliary(sn, w);
}

// The finite verb at `finite` before word w, unless um or ohne between them
// opens w's own clause and governs its infinitive (Sie ist gegangen, um sich
// umzuziehen; not a bare infinitive after gehen).
int OwnFiniteVerb(Sentence& sn, int finite, int w) {
  for (int x = finite + 1; finite != 0 && x < w; ++x) {
    const TReadingEntry* m = WordEntry(sn, x, 1);
    if (m == nullptr || !ClassIs(m, WordClass::Subordinator)) continue;
    // Its first word: the clause's sich may follow it (um sich).
    const std::string_view f = m->Form.view();
    const std::string_view first = f.substr(0, f.find(' '));
    for (std::string_view c : kInfinitiveConjunctions)
      if (first == c) return 0;
  }
  return finite;
}

// Member e of word w in the clause ending at `end`: zu before an infinitive,
// the infinitive or participle to the clause end, a composed form split,
// "nicht" placed.
void ReorderVerbMember(Sentence& sn, int w, int e, int end, int& inserted) {
  TReading* r = FirstReadingOf(sn, w);
  TReadingEntry* m = r == nullptr ? nullptr : EntryOf(r, e);
  if (m == nullptr) return;
  const bool isS = SubclassIs(m, WordClass::ShortAdjective);
  const bool isW = SubclassIs(m, WordClass::ReflexiveVerb);
  if ((!SubclassIs(m, WordClass::Verb) && !isS && !isW) || r->Mark() == WordMark::Settled) return;
  const bool noPerson = HasNoPerson(*m);
  const int finite = OwnFiniteVerb(sn, PrecedingFiniteVerb(sn, w), w);
  // After a verb of going the infinitive stays bare, as after lernen.
  const int lernen = noPerson && GoesToDoBare(sn, finite) ? finite : FindPrecedingBareInfinitiveGovernor(sn, w);
  const bool governed = noPerson && finite != 0;
  const int be = isS ? BeAuxiliaryOf(sn, r, w, e) : 0;
  if (lernen == 0 && !isS && noPerson && r->Mark() != WordMark::Handled) {
    PrefixZu(sn, w, e);
    r->SetMark(WordMark::Handled);
  }
  if (lernen == 0 && r->Mark() != WordMark::WerdenForm && !isS && (!isW || SimpleReflexive(r, e)) && !governed) {
    // With an infinitive to follow, "nicht" waits for it (ich will das
    // Buch nicht lesen).
    const int next = FindNextVerbWord(sn, static_cast<std::uint8_t>(w), static_cast<std::uint8_t>(end));
    // An infinitive's nicht stays before it (um nicht zu spät zu kommen).
    if (!noPerson && NegationBefore(sn, w) && !(next != 0 && VerbEntryHasNoPerson(sn, next)))
      MoveWordRight(sn, static_cast<std::int16_t>(NegationPlaceAfter(sn, w, end)), static_cast<std::int16_t>(w - 1));
    return;
  }
  const int second = FindNextVerbWord(sn, static_cast<std::uint8_t>(w), static_cast<std::uint8_t>(end));
  int t =
      second == 0 ? end : FindClauseBoundary(sn, static_cast<std::uint8_t>(w), static_cast<std::uint8_t>(second));
  if (t == 0) return;
  if (lernen != 0 || governed || be != 0) {
    const int governor = lernen != 0 ? lernen : (governed ? finite : be);
    if (lernen == finite) CutGoingVerb(sn, finite, w, t, inserted);
    MoveGovernedVerb(sn, w, e, t, governor, lernen != 0 || governed, inserted);
    return;
  }
  SplitComposedForm(sn, w, e, t, inserted);
}

}  // namespace

void ReorderGermanClause(Sentence& sn, int start, int end, int& inserted) {
  // Words inserted on the way (a composed form's auxiliary) push the clause
  // end along: the verbs after them are still the clause's.
  const int before = inserted;
  for (int w = start; w < end + inserted - before && w <= sn.WordCount; ++w) {
    const int count = EntryCountOf(sn, w);
    for (int e = 1; e <= count; ++e) ReorderVerbMember(sn, w, e, end + inserted - before, inserted);
  }
}

}  // namespace mireld
