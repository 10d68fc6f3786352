#include "module/morphology/sentence_searches.h"

#include <string_view>

#include "module/model/clause_ends.h"
#include "module/model/reading_queries.h"
#include "module/model/sentence_queries.h"
#include "module/model/word_forms.h"
#include "module/model/word_table.h"
#include "module/morphology/pronoun_forms.h"
#include "platform/strings/literals.h"

namespace mireld {

namespace {

bool SubclassIs(Sentence& sn, int w, int e, std::string_view code) {
  const TReadingEntry* entry = WordEntry(sn, w, e);
  return entry != nullptr && entry->SubclassCode == code;
}

bool IsVerbSubclass(Sentence& sn, int w, int e) {
  const TReadingEntry* entry = WordEntry(sn, w, e);
  if (entry == nullptr) return false;
  std::string_view s = entry->SubclassCode.view();
  return s == "v" || s == "w" || s == "s" || s == "y";
}

template <class Stop>
std::uint8_t ForwardWalk(Sentence& sn, std::uint8_t a, std::uint8_t b, Stop stop) {
  SentenceCursor pos{static_cast<std::int16_t>(a + 1), 1};
  if (pos.word >= b || pos.word > sn.WordCount) return 0;
  while (!pos.Blocked() && pos.word < b) {
    if (stop(sn, pos.word, pos.entry)) break;
    pos.Next(sn);
  }
  return !pos.Blocked() && pos.word < b ? static_cast<std::uint8_t>(pos.word) : 0;
}

constexpr auto kYa = platform::cp1251("я");
constexpr auto kTy = platform::cp1251("ты");
constexpr auto kVy = platform::cp1251("вы");
constexpr auto kMy = platform::cp1251("мы");

std::string_view PronounOfKind(int kind) {
  switch (kind) {
    case kPronounYa: return kYa.view();
    case kPronounTy: return kTy.view();
    case kPronounVy: return kVy.view();
    case kPronounMy: return kMy.view();
    default: return {};
  }
}

constexpr auto kOn = platform::cp1251("он");
constexpr auto kOna = platform::cp1251("она");
constexpr auto kOno = platform::cp1251("оно");
constexpr auto kOni = platform::cp1251("они");

// A personal pronoun in the nominative: the subject of its clause.
bool IsSubjectPronoun(std::string_view word) {
  for (std::string_view p : {kYa.view(), kTy.view(), kVy.view(), kMy.view(), kOn.view(), kOna.view(), kOno.view(),
                             kOni.view()})
    if (word == p) return true;
  return false;
}

bool IsDashOrComma(std::string_view s) { return s == "," || s == "-" || s == "\x96" || s == "\x97"; }

enum class Walk { kFound, kOtherSubject, kNone };

// Word w's verb member, if it has one.
const TReadingEntry* VerbMemberOf(Sentence& sn, int w) {
  for (int e = 1; e <= kMaxEntries; ++e)
    if (IsVerbSubclass(sn, w, e)) return WordEntry(sn, w, e);
  return nullptr;
}

// A noun's reading in the nominative that a third-person verb's pair agrees
// with: the gender of a past, the number of a present or future.
bool AgreesAsSubject(const FeaturePair& verb, const TReadingEntry& noun) {
  for (int k = 1; k <= noun.FeatureCount && k <= kMaxFeaturePairs; ++k) {
    const FeaturePair& p = noun.Pair(k);
    if (!p.CaseIs(Case::Nominative)) continue;
    if (verb.PersonIs(Person::None) && p.Gender() == verb.Gender()) return true;
    if (verb.PersonIs(Person::Third) && p.GenderIs(Gender::Plural) == verb.NumberIs(Number::Plural)) return true;
  }
  return false;
}

bool MayBeAccusative(const TReadingEntry& noun) {
  for (int k = 1; k <= noun.FeatureCount && k <= kMaxFeaturePairs; ++k)
    if (noun.Pair(k).CaseIs(Case::Accusative)) return true;
  return false;
}

// After verb w, before its clause ends, a noun in the nominative that agrees
// with it: its own subject, which Russian put after it (Когда я вошёл,
// залаяла собака: not ich). Where the verb takes an object, a noun that may
// be its accusative proves nothing (..., открыла дверь).
bool SubjectNounAfterVerb(Sentence& sn, int w) {
  const TReadingEntry* verb = VerbMemberOf(sn, w);
  if (verb == nullptr || verb->FeatureCount < 1) return false;
  const bool transitive = verb->ObjectKind() == VerbObject::Transitive;
  for (int x = w + 1; x <= sn.WordCount; ++x) {
    if (EndsClause(sn, x, kClauseBoundary | ClauseEnd::Punctuation)) return false;
    const TReadingEntry* noun = WordEntry(sn, x, 1);
    if (noun == nullptr || noun->SubclassCode != "n") continue;
    if (AgreesAsSubject(verb->Pair(1), *noun) && !(transitive && MayBeAccusative(*noun))) return true;
  }
  return false;
}

// Word w stands in a relative clause: который opens the stretch from the
// comma before it (Человек, которого я видел, ушёл: я is not ушёл's subject).
bool InRelativeClause(Sentence& sn, int w) {
  for (int x = w; x >= 1; --x) {
    if (IsRussianRelativeWord(sn, x)) return true;
    const TReading* r = FirstReadingOf(sn, x);
    if (r != nullptr && r->SourceText.view() == ",") return false;
  }
  return false;
}

// A noun read in the nominative: a subject of its own.
bool IsNominativeNoun(const TReadingEntry* e) {
  return e != nullptr && e->SubclassCode == "n" && e->FeatureCount >= 1 && e->Pair(1).AsCase() == Case::Nominative;
}

// Walks from word `start` with `step` until the pronoun. The subject of a
// verb stands in the verb's own clause: the walk ends at an entry of class
// "2", at another subject pronoun (Она верила в меня больше, чем я: not
// ich), backwards at a comma once a noun in the nominative stood between it
// and the verb (Я смотрел телевизор, а брат читал: not ich) or one after
// the verb agrees with it (Когда я вошёл, залаяла собака), and forwards
// also at a comma, a dash or a conjunction, after which a new clause starts.
Walk PronounWalk(Sentence& sn, std::int16_t start, std::string_view pronoun, bool forward) {
  SentenceCursor pos{start, 1};
  bool crossedComma = false;
  bool ownSubject = false;
  do {
    const int w = pos.word;
    const TReadingEntry* entry = WordEntry(sn, pos);
    if (entry != nullptr && entry->ClassCode == "2") return Walk::kNone;
    const platform::String255 word = GetRussianSourceWord(sn, w);
    if (!pronoun.empty() && word == pronoun)
      return !forward && crossedComma && InRelativeClause(sn, w) ? Walk::kNone : Walk::kFound;
    if (!forward && FirstReadingOf(sn, w) != nullptr && FirstReadingOf(sn, w)->SourceText.view() == ",") {
      if (ownSubject || (!crossedComma && SubjectNounAfterVerb(sn, start + 1))) return Walk::kNone;
      crossedComma = true;
    }
    if (IsSubjectPronoun(word.view())) return Walk::kOtherSubject;
    if (!forward && !crossedComma && IsNominativeNoun(entry)) ownSubject = true;
    if (forward) {
      const TReading* r = FirstReadingOf(sn, w);
      if (r != nullptr && IsDashOrComma(r->SourceText.view())) return Walk::kNone;
      if (entry != nullptr && entry->SubclassCode == "c") return Walk::kNone;
    }
  } while (forward ? pos.Next(sn, Members::Target) : pos.Prev(sn, Members::Target));
  return Walk::kNone;
}

// A past in the neuter has no person for its subject (Оказалось, что ...:
// es hat sich herausgestellt, whatever я stands before it).
bool NeuterPast(Sentence& sn, int w) {
  const TReadingEntry* verb = VerbMemberOf(sn, w);
  return verb != nullptr && verb->FeatureCount >= 1 && verb->Pair(1).PersonIs(Person::None) &&
         verb->Pair(1).GenderIs(Gender::Neuter);
}

}  // namespace

ClauseVerb FindPrecedingClauseVerb(Sentence& sn, std::uint8_t a) {
  if (a <= 1 || a - 1 > sn.WordCount) return {};
  const auto start = static_cast<std::int16_t>(a - 1);
  const TReading* first = FirstReadingOf(sn, start);
  if (first == nullptr || first->EntryTotal == 0) return {};
  const int last = first->EntryTotal > kMaxEntries ? kMaxEntries : first->EntryTotal;
  SentenceCursor pos{start, static_cast<std::int16_t>(last)};
  // учиться, научиться are verbs in -ся: the reflexive class governs too.
  while (!SubclassIs(sn, pos.word, pos.entry, "v") && !SubclassIs(sn, pos.word, pos.entry, "w")) {
    // A verb before a comma is another clause's (Если будет дождь, мы
    // останемся: wird governs nothing after the comma).
    const TReading* r = FirstReadingOf(sn, pos.word);
    if (r != nullptr && r->SourceText == ",") return {};
    if (!pos.Prev(sn)) return {};
  }
  const TReadingEntry* verb = TargetMemberOf(FirstReadingOf(sn, pos.word), pos.entry);
  if (verb == nullptr) return {};
  return {static_cast<std::uint8_t>(pos.word), verb};
}

bool GovernsBareInfinitiveByClass(const TReadingEntry& verb) {
  return verb.VerbKind == 'm' || verb.PartKind == 'f';
}

std::uint8_t FindPrecedingModalVerb(Sentence& sn, std::uint8_t a) {
  const ClauseVerb verb = FindPrecedingClauseVerb(sn, a);
  return verb.member != nullptr && GovernsBareInfinitiveByClass(*verb.member) ? verb.word : 0;
}

std::uint8_t FindNextVerbWord(Sentence& sn, std::uint8_t a, std::uint8_t b) {
  return ForwardWalk(sn, a, b, IsVerbSubclass);
}

std::uint8_t FindClauseBoundary(Sentence& sn, std::uint8_t a, std::uint8_t b) {
  return ForwardWalk(sn, a, b, [](Sentence& s, int w, int) { return EndsClause(s, w, kCoordinatePartEnd); });
}

bool FindRussianSubjectPronoun(Sentence& sn, int kind, std::uint8_t a) {
  std::string_view pronoun = PronounOfKind(kind);
  if (InSentence(sn, a) && NeuterPast(sn, a)) return false;
  Walk before = Walk::kNone;
  if (a > 1 && a - 1 <= sn.WordCount)
    before = PronounWalk(sn, static_cast<std::int16_t>(a - 1), pronoun, false);
  if (before != Walk::kNone) return before == Walk::kFound;
  return a + 1 < sn.WordCount && kind != kPronounMy &&
         PronounWalk(sn, static_cast<std::int16_t>(a + 1), pronoun, true) == Walk::kFound;
}

}  // namespace mireld
