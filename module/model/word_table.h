// The sentence being translated: a table of up to 100 words, each with a doubly
// linked list of readings (alternative dictionary matches), each reading with one
// entry per member of the match. Every pass of the module works on it in place.
//
// Positions count from 1 (words 1..100, entries 1..8). A position outside those
// bounds is a caller error and throws InternalError; slots above WordCount are
// stale and are never read.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>

#include "module/model/reading_pool.h"
#include "module/model/token_items.h"
#include "module/model/source_language.h"
#include "module/model/vocabulary.h"
#include "platform/strings/short_string.h"

namespace mireld {


inline constexpr int kMaxWords = 100;
inline constexpr int kMaxEntries = 8;
inline constexpr int kMaxFeaturePairs = 6;

using Code1 = platform::ShortString<1>;
using Code2 = platform::ShortString<2>;
using FormString = platform::ShortString<29>;
using ReadingText = platform::ShortString<80>;

// The "no class" code: one character holding byte 0. It is not the empty string.
inline constexpr char kZeroCodeChars[1] = {'\0'};
inline constexpr std::string_view kZeroCode(kZeroCodeChars, 1);

// One grammatical reading of a form: case digit, gender/number digit.
struct FeaturePair {
  char c[2] = {' ', ' '};
  char Case() const { return c[0]; }
  char Gender() const { return c[1]; }
  bool Blank() const { return c[0] == ' ' && c[1] == ' '; }
  bool CaseIs(mireld::Case k) const { return c[0] == static_cast<char>(k); }
  bool GenderIs(mireld::Gender g) const { return c[1] == static_cast<char>(g); }
  void SetCase(mireld::Case k) { c[0] = static_cast<char>(k); }
  void SetGender(mireld::Gender g) { c[1] = static_cast<char>(g); }
  void Set(mireld::Case k, mireld::Gender g) { SetCase(k); SetGender(g); }
  // A verb's pair: the same two bytes read as person and number.
  mireld::Person Person() const { return static_cast<mireld::Person>(c[0]); }
  mireld::Number Number() const { return static_cast<mireld::Number>(c[1]); }
  bool PersonIs(mireld::Person p) const { return c[0] == static_cast<char>(p); }
  bool NumberIs(mireld::Number n) const { return c[1] == static_cast<char>(n); }
  void Set(mireld::Person p, mireld::Number n) {
    c[0] = static_cast<char>(p);
    c[1] = static_cast<char>(n);
  }
  // The digits as their types; a past verb has no person and its second
  // digit is the gender (or the plural) of its subject.
  mireld::Case AsCase() const { return static_cast<mireld::Case>(c[0]); }
  mireld::Gender AsGender() const { return static_cast<mireld::Gender>(c[1]); }
  void SetPerson(mireld::Person p) { c[0] = static_cast<char>(p); }
  void SetPast(mireld::Gender g) {
    c[0] = static_cast<char>(mireld::Person::None);
    c[1] = static_cast<char>(g);
  }
  // A verb's pair with neither person nor number: an infinitive.
  bool Personless() const { return PersonIs(mireld::Person::None) && NumberIs(mireld::Number::None); }
  friend bool operator==(const FeaturePair&, const FeaturePair&) = default;
};

[[noreturn]] void ThrowFeaturePairOutOfRange(int k);

struct TReadingEntry {
  FormString Form;
  Code1 Code30;
  Code1 Code32;
  std::uint8_t PrefixIndex = 0;
  char InflVariant = 0;
  char VerbKind = 0;
  char PartKind = 0;
  Code2 ClassCode;
  Code2 SubclassCode;
  std::int16_t FormClass = 0;
  Code2 InflKey0;
  Code2 InflKey1;
  Code2 InflKey2;
  std::uint8_t FeatureCount = 0;
  char TargetCase = 0;
  char TargetGender = 0;
  // 0-based storage; Pair(k) below counts from 1 like the rest of the module.
  std::array<FeaturePair, kMaxFeaturePairs> FeaturePairs{};

  // Asked for every pair the rules and synthesis read: inline, its error
  // out of line.
  FeaturePair& Pair(int k) {
    if (k < 1 || k > kMaxFeaturePairs) ThrowFeaturePairOutOfRange(k);
    return FeaturePairs[static_cast<std::size_t>(k - 1)];
  }
  const FeaturePair& Pair(int k) const { return const_cast<TReadingEntry*>(this)->Pair(k); }

  // Typed views of the codes above; the fields keep the stored layout.
  WordClass TargetClass() const { return ClassOfCode(ClassCode); }
  WordClass SourceClass() const { return ClassOfCode(SubclassCode); }
  void SetTargetClass(WordClass c) { ClassCode = CodeOf(c); }
  void SetSourceClass(WordClass c) { SubclassCode = CodeOf(c); }
  // Both sides at once: a member a rule rewrites whole.
  void SetClasses(WordClass c) { SetTargetClass(c); SetSourceClass(c); }
  // The class byte of the target component (a noun's gender, a preposition's
  // case, a verb's aspect) and of the source component.
  Code1& TargetClassByte() { return Code30; }
  const Code1& TargetClassByte() const { return Code30; }
  Code1& SourceClassByte() { return Code32; }
  const Code1& SourceClassByte() const { return Code32; }
  VerbType Verb() const { return static_cast<VerbType>(VerbKind); }
  void SetVerb(VerbType k) { VerbKind = static_cast<char>(k); }
  ParticipleKind Participle() const { return static_cast<ParticipleKind>(PartKind); }
  void SetParticiple(ParticipleKind k) { PartKind = static_cast<char>(k); }
  // The class bytes by what they say for the member's class (data/README.md,
  // "What the codes mean"): a noun's, pronoun's or article's gender (the
  // plural for a plural word), a preposition's case, a Russian verb's aspect,
  // a German adjective's kind. An empty byte reads as byte 0, no value.
  mireld::Gender NounGender() const { return static_cast<mireld::Gender>(Code30.byte(1)); }
  mireld::Gender SourceNounGender() const { return static_cast<mireld::Gender>(Code32.byte(1)); }
  void SetNounGender(mireld::Gender g) { Code30 = std::string_view(reinterpret_cast<const char*>(&g), 1); }
  void SetSourceNounGender(mireld::Gender g) { Code32 = std::string_view(reinterpret_cast<const char*>(&g), 1); }
  mireld::Case GovernedCase() const { return static_cast<mireld::Case>(Code30.byte(1)); }
  mireld::Case SourceGovernedCase() const { return static_cast<mireld::Case>(Code32.byte(1)); }
  void SetGovernedCase(mireld::Case k) { Code30 = std::string_view(reinterpret_cast<const char*>(&k), 1); }
  void SetSourceGovernedCase(mireld::Case k) { Code32 = std::string_view(reinterpret_cast<const char*>(&k), 1); }
  mireld::Aspect VerbAspect() const { return static_cast<mireld::Aspect>(Code30.byte(1)); }
  void SetVerbAspect(mireld::Aspect a) { Code30 = std::string_view(reinterpret_cast<const char*>(&a), 1); }
  VerbObject ObjectKind() const { return static_cast<VerbObject>(InflVariant); }
  void SetObjectKind(VerbObject k) { InflVariant = static_cast<char>(k); }
  mireld::AdjectiveKind SourceAdjectiveKind() const { return static_cast<mireld::AdjectiveKind>(Code32.byte(1)); }
  mireld::AdjectiveKind TargetAdjectiveKind() const { return static_cast<mireld::AdjectiveKind>(Code30.byte(1)); }
  void SetTargetAdjectiveKind(mireld::AdjectiveKind k) {
    Code30 = std::string_view(reinterpret_cast<const char*>(&k), 1);
  }
  // A Russian source verb's aspect.
  mireld::Aspect SourceVerbAspect() const { return static_cast<mireld::Aspect>(Code32.byte(1)); }
  void SetSourceVerbAspect(mireld::Aspect a) { Code32 = std::string_view(reinterpret_cast<const char*>(&a), 1); }
  bool InflKeyIs(ParadigmKey k) const { return KeyIs(InflKey0, k); }
  // The case and gender a rule asks the Russian form to take (0: the
  // agreement passes choose).
  bool TargetCaseIs(mireld::Case k) const { return TargetCase == static_cast<char>(k); }
  void SetTargetCase(mireld::Case k) { TargetCase = static_cast<char>(k); }
  void SetTargetGender(mireld::Gender g) { TargetGender = static_cast<char>(g); }
  bool TargetGenderIs(mireld::Gender g) const { return TargetGender == static_cast<char>(g); }
  // An adjective whose source class byte is 1 or 2: a determiner-like
  // adjective, which may stand for the article (dieser, welcher).
  bool IsDeterminerLike() const { return Code32 == "1" || Code32 == "2"; }
};
static_assert(std::is_trivially_destructible_v<TReadingEntry>);

struct TReading {
  std::int16_t WordSpan = 0;
  std::uint8_t EntryCount = 0;
  std::uint8_t EntryCount2 = 0;
  ReadingText SourceText;
  ReadingText BaseText;
  Code1 SemCode;
  Code1 WordCode;
  std::array<std::uint8_t, 4> AblautVariants{};
  // A name: read from an entry of the names lists (its translation marked
  // {M=N}), or a capitalised word found nowhere taken as one.
  bool ListedName = false;
  // A piece after the first of a word the lookup split at "-" or "/"
  // (dpkg-deb: -deb), or a bracket read straight after a word (ls(1)):
  // written joined to the word before it.
  bool SplitPiece = false;
  // A mark read between blanks that ends no sentence (mit einem / oder .
  // beginnt): written between blanks, as any word is.
  bool StandsApart = false;
  std::uint8_t EntryTotal = 0;
  TReadingEntry* Entries = nullptr;  // block of EntryTotal entries, entry 1 first
  TReading* Prev = nullptr;
  TReading* Next = nullptr;

  // Typed views of WordCode and SemCode; an empty code reads as None.
  WordMark Mark() const { return WordCode.empty() ? WordMark::None : static_cast<WordMark>(WordCode[1]); }
  void SetMark(WordMark m) {
    if (m == WordMark::None) WordCode.clear();
    else WordCode = std::string_view(reinterpret_cast<const char*>(&m), 1);
  }
  SenseMark Sense() const { return SemCode.empty() ? SenseMark::None : static_cast<SenseMark>(SemCode[1]); }
  void SetSense(SenseMark m) {
    if (m == SenseMark::None) SemCode.clear();
    else SemCode = std::string_view(reinterpret_cast<const char*>(&m), 1);
  }
};
static_assert(std::is_trivially_destructible_v<TReading>);

// WordCode of an adjective that stands as a predicate (a Russian short form:
// здорова; a long form after был): German writes it without an ending.
inline constexpr std::string_view kPredicativeAdjective = "s";

struct TWordSlot {
  std::uint8_t ReadingCount = 0;
  std::uint8_t CapCode = 0;
  // The position the word was read at, however the rules move it; 0 for a
  // word they put in.
  std::uint8_t ReadAt = 0;
  std::array<TTokenItem*, 8> ItemLists{};
  TReading* FirstReading = nullptr;
};

// A word's plain source form, kept with what it was made from: the rules ask
// for it tens of times per word, and it stands as long as that does.
struct SourceWordMemo {
  // Which form (a byte, 0: none kept), the word's CapCode, its source text.
  platform::ShortString<ReadingText::kCapacity + 2> From;
  platform::String255 Form;
};
// Two per slot: the plain form, and the German one in lower case.
using SourceWordMemos = std::array<std::array<SourceWordMemo, 2>, kMaxWords + 1>;

// The sentence of one context, with the readings of the word being looked up
// and the pool they all come from.
struct Sentence {
  Sentence() = default;
  Sentence(const Sentence&) = delete;
  Sentence& operator=(const Sentence&) = delete;

  // WordTable[0] is never used so that positions index directly.
  std::array<TWordSlot, kMaxWords + 1> WordTable{};
  std::int16_t WordCount = 0;
  // Reading list the analysis builds for the word being looked up.
  TReading* WordReadings = nullptr;
  // Shared scratch cursor of some queries; nobody relies on it across calls.
  TReading* CurReading = nullptr;
  // The direction of translation, chosen when the context opens.
  const SourceLanguage* Source = &kGermanToRussian;
  ReadingPool Pool;
  // The kinds of token items that stay with a word when it moves: the run's
  // writer says; null while there is none, and then all of them go along.
  const ItemKindSet* MovingItemKinds = nullptr;
  // Made at the first question (word_forms.h).
  std::unique_ptr<SourceWordMemos> SourceWords;
};

// Throw InternalError naming the position; kept out of line so that the
// accessors below, the most called functions of the rules, stay small.
[[noreturn]] void ThrowWordPositionOutOfRange(int w);
[[noreturn]] void ThrowEntryPositionOutOfRange(int n);

// Slot w (1..100); throws InternalError otherwise.
inline TWordSlot& SlotAt(Sentence& sn, int w) {
  if (w < 1 || w > kMaxWords) [[unlikely]]
    ThrowWordPositionOutOfRange(w);
  return sn.WordTable[static_cast<std::size_t>(w)];
}
// Slot w when it holds a word of the sentence (1..WordCount with a reading
// list); nullptr for a position past the sentence. Throws outside 1..100.
inline TWordSlot* WordAt(Sentence& sn, int w) {
  TWordSlot& slot = SlotAt(sn, w);
  if (w > sn.WordCount || slot.FirstReading == nullptr) return nullptr;
  return &slot;
}
// First reading of word w, or nullptr when w is past the sentence.
inline TReading* FirstReadingOf(Sentence& sn, int w) {
  TWordSlot* slot = WordAt(sn, w);
  return slot == nullptr ? nullptr : slot->FirstReading;
}
// Throws InternalError unless n is 1..8.
inline void CheckEntryPosition(int n) {
  if (n < 1 || n > kMaxEntries) [[unlikely]]
    ThrowEntryPositionOutOfRange(n);
}
// Entry n (1..8) of a reading, or nullptr when the reading has fewer entries.
// Throws InternalError for n outside 1..8.
inline TReadingEntry* EntryOf(TReading* reading, int n) {
  CheckEntryPosition(n);
  if (reading == nullptr || reading->Entries == nullptr || n > reading->EntryTotal) return nullptr;
  return reading->Entries + (n - 1);
}
inline const TReadingEntry* EntryOf(const TReading* reading, int n) {
  return EntryOf(const_cast<TReading*>(reading), n);
}

// Allocation. A reading comes from the reading pool; its entries are one block.
void InitReading(TReading& reading);
// A fresh reading: Prev set, InitReading applied, `entryTotal` entries (0..8)
// allocated and counted in EntryTotal.
TReading* NewReading(Sentence& sn, TReading* prev, int entryTotal);
// Gives the reading `total` fresh entries (1..8), freeing any it had.
void AllocateEntries(Sentence& sn, TReading& reading, int total);
void FreeReading(Sentence& sn, TReading* reading);  // entries and record

void DeleteReading(Sentence& sn, int word, TReading*& reading);
void KeepFirstReading(Sentence& sn, int word);
void FreeReadingList(Sentence& sn, TReading*& head);
void FreeWordReadingsTail(Sentence& sn);
void ClearSlotItemLists(Sentence& sn, int word);

// Frees every word's readings and empties the sentence.
void ClearSentence(Sentence& sn);

// A walk over the sentence member by member: over the members of the source
// analysis (a reading's EntryCount) or of the target (EntryCount2).
enum class Members : std::uint8_t { Source, Target };

// How a cursor's last step went.
enum class CursorStep : std::int16_t {
  Moved = 0,
  IntoToken = 1,  // onto a word whose first reading spans no words: a mark
  Blocked = 2,    // no member that way: the cursor did not move
};

// A member of the sentence (word, entry from 1). Word 0 stands before the
// sentence: the first Next lands on (1, 1).
struct SentenceCursor {
  std::int16_t word = 0;
  std::int16_t entry = 0;
  CursorStep last = CursorStep::Moved;

  // One member on or back; false, and the cursor unchanged, when blocked.
  bool Next(Sentence& sn, Members m = Members::Source);
  bool Prev(Sentence& sn, Members m = Members::Source);
  bool Blocked() const { return last == CursorStep::Blocked; }
  bool OnToken() const { return last == CursorStep::IntoToken; }
};

std::uint8_t MinByte(std::uint8_t a, std::uint8_t b);

}  // namespace mireld
