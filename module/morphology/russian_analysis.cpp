/*
 * Analyses one Russian word, together with a window of the words after it, against one dictionary
 * slot and adds readings to the sentence's list. AnalyseRussianWord looks up up to three case
 * variants of the word. Each hit is a headword covering a prefix: AnalyseCandidate finds the rest
 * in the ending index, retrying once with a "-нн-" participle reading, and AnalyseEntry walks the
 * entry's items. The headword's codes are checked against that ending's rows, and phrase items are
 * matched member by member. AcceptEntry, AcceptPhrase and AddIfAllowed then decide what to keep:
 * the longest span wins, plain matches push out the rest, and short forms give way to other forms.
 * All of this works on one AnalysisState, and two caches kept with the tables hold the answers of
 * row and ending searches.
 */
#include "module/morphology/russian_analysis.h"

#include <algorithm>
#include <optional>

#include "dictfile/dict_set.h"
#include "dictfile/inflection_tables.h"
#include "module/model/class_codes.h"
#include "module/model/dictionary/component_matching.h"
#include "module/model/letters.h"
#include "module/model/reading_pool.h"
#include "module/morphology/morphology_context.h"

namespace mireld {

namespace russian {

// The counter starts from the lookup's count, so a later dictionary keeps counting toward the cap
// from the readings already made.
AnalysisState::AnalysisState(MorphologyContext& context, std::uint8_t dict)
    : cx(context), DictNo(dict), ReadingCounter(context.lookup.WordReadingCount) {}

}  // namespace russian

namespace {

using russian::AnalysisState;
using russian::Ending;

// The counter keeps rising past this, but no reading is built above it.
constexpr int kMaxReadingsPerWord = 100;
constexpr std::size_t kWorkingWordLength = 40;

// Letters of the endings the analysis looks at (Windows-1251).
constexpr char kS = '\xF1';       // с
constexpr char kT = '\xF2';       // т
constexpr char kSoft = '\xFC';    // ь
constexpr char kYa = '\xFF';      // я
constexpr char kO = '\xEE';       // о
constexpr char kA = '\xE0';       // а
constexpr char kY = '\xFB';       // ы
constexpr char kI = '\xE8';       // и

// A code counts only when it is not empty and is not the zero code.
bool RealCode(std::string_view code) { return !code.empty() && code != kZeroCode; }

// --- rows ------------------------------------------------------------------------

// Keys and codes are a byte or two: compared here without a call to memcmp,
// which took most of the row search.
bool ShortEqual(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) return false;
  return true;
}

// Bytes are compared as unsigned, and a prefix sorts first ("4" before "40"). This must match the
// order of the rows' keys, because ScanCode's partition_point relies on it.
bool ShortLess(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i)
    if (a[i] != b[i]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]);
  return a.size() < b.size();
}

// Two to the power of this many slots keep row-search answers: a run asks
// a few thousand questions, and fewer slots lost answers to collisions.
constexpr int kRowSearchBits = 14;

// The question (rows first..last, code, key) in 64 bits, or 0 when it does
// not fit: rows below 2^14, code and key of two bytes at most.
std::uint64_t RowQuestion(int first, int last, std::string_view code, std::string_view key) {
  // Layout: first in bits 0-13, last in 14-27, code length in 28-29, key length in 30-31, code
  // bytes from 32 and key bytes from 48. The lengths are included so that "4" and "4\0" differ.
  // ScanCode passes first ≥ 1, so a question that fits is never 0.
  if (last >= (1 << 14) || code.size() > 2 || key.size() > 2) return 0;
  std::uint64_t q = static_cast<std::uint64_t>(first) | static_cast<std::uint64_t>(last) << 14 |
                    static_cast<std::uint64_t>(code.size()) << 28 | static_cast<std::uint64_t>(key.size()) << 30;
  int shift = 32;
  for (std::string_view part : {code, key}) {
    for (std::size_t i = 0; i < 2; ++i, shift += 8)
      if (i < part.size()) q |= static_cast<std::uint64_t>(static_cast<unsigned char>(part[i])) << shift;
  }
  return q;
}

// Finds, in rows [from, end) of one ending, ordered by class key, the first
// row of `code` and `key`; 0 when there is none. The rows of one key are
// found by halving: a common ending has thousands of rows. Answers are kept
// with the tables.
std::int16_t ScanCode(InflectionTables& tables, std::int16_t from, std::int16_t end, std::string_view code,
                      std::string_view key) {
  // Row numbers are 1-based, and the range is clamped to [1, ArmokRowCount + 1). An empty range
  // answers 0 without touching the cache.
  const int first = std::max<int>(from, 1);
  const int last = std::min<int>(end, tables.ArmokRowCount + 1);
  if (first >= last) return 0;
  const std::uint64_t question = RowQuestion(first, last, code, key);
  RowSearchAnswer* kept = nullptr;
  if (question != 0) {
    // The cache gets its 16384 slots on first use.
    if (tables.RowSearches.empty()) tables.RowSearches.resize(std::size_t{1} << kRowSearchBits);
    // Multiplicative hashing: the top 14 bits of the product pick the slot. A slot holds one
    // question, so a colliding question overwrites it. A kept 0 ("no row") is returned like any
    // other answer.
    kept = &tables.RowSearches[(question * 0x9E3779B97F4A7C15u) >> (64 - kRowSearchBits)];
    if (kept->Question == question) return static_cast<std::int16_t>(kept->Row);
  }
  const ArmokRow* rows = tables.ArmokRows;  // row n is rows[n - 1]
  // Within [first, last) the rows must be sorted by key. This finds the first row whose key is not
  // below `key`, and the loop then walks that key's rows for the code. The pointer offset plus one
  // is the row number.
  const ArmokRow* p = std::partition_point(rows + first - 1, rows + last - 1,
                                           [key](const ArmokRow& r) { return ShortLess(r.Key(), key); });
  std::int16_t row = 0;
  for (; p != rows + last - 1 && ShortEqual(p->Key(), key); ++p) {
    if (ShortEqual(p->Code(), code)) {
      row = static_cast<std::int16_t>(p - rows + 1);
      break;
    }
  }
  if (kept != nullptr) *kept = RowSearchAnswer{question, row};
  return row;
}

// A code whose feminine nominative ends in -ая or -яя: an adjective of the
// full declension, which also has short forms (здоров-а, готов-ы). Pronouns
// and possessives (наш, мамин) read their short-looking forms from rows of
// their own.
bool DeclinesAsFullAdjective(InflectionTables& tables, std::string_view code, std::string_view key) {
  // A code is of the full declension when a row with this code and key exists under either
  // feminine ending. The zero code never is.
  if (!RealCode(code)) return false;
  for (std::string_view feminine : {std::string_view("\xE0\xFF", 2), std::string_view("\xFF\xFF", 2)}) {
    const FlexionRows f = FindFlexion(tables, feminine);
    if (f.Found && ScanCode(tables, f.FirstRow, f.EndRow, code, key) != 0) return true;
  }
  return false;
}

bool EndsWith(std::string_view s, char a, char b) { return s.size() >= 2 && s[s.size() - 2] == a && s.back() == b; }

// --- reading list --------------------------------------------------------------------

void DiscardReadings(Sentence& sn) {
  // Frees what follows the head and the head's entries, then reinitialises the head in place, so
  // sn.WordReadings keeps pointing at the same, now empty, list.
  FreeWordReadingsTail(sn);
  sn.Pool.FreeEntries(sn.WordReadings->Entries);
  InitReading(*sn.WordReadings);
}

// A longer match replaces what was kept; a shorter one is not stored.
bool SpanAllows(AnalysisState& S) {
  MorphologyContext& cx = S.cx;
  Sentence& sn = cx.sentence;
  if (S.MatchSpan < S.BestSpan) return false;
  if (S.MatchSpan > S.BestSpan) {
    if (S.BestSpan != 0) DiscardReadings(sn);
    S.ReadingCounter = 0;
    S.OnlyShortForms = S.OtherFormSeen = false;
    S.BestSpan = S.MatchSpan;
  }
  return true;
}

// Compares each reading's SemCode, the head's included, with the one-byte string of `level`.
bool SomeReadingHasSemCode(Sentence& sn, std::uint8_t level) {
  const char c = static_cast<char>(level);
  for (const TReading* r = sn.WordReadings; r != nullptr; r = r->Next)
    if (r->SemCode.view() == std::string_view(&c, 1)) return true;
  return false;
}

// The component words are joined with single spaces, at most kMaxComponents of them.
void JoinWords(AnalysisState& S, const TDictEntry& entry) {
  S.WordText.clear();
  const int n = std::min<int>(entry.ComponentCount, kMaxComponents);
  for (int i = 1; i <= n; ++i) {
    if (i > 1) S.WordText += ' ';
    S.WordText += entry.Component(i).Word.view();
  }
}

// The 1-based index of the first target component with this part letter; 0 when there is none.
int TargetComponentWithPos(LookupState& lookup, char letter) {
  const int n = std::min<int>(lookup.DictEntryTarget.ComponentCount, kMaxComponents);
  for (int k = 1; k <= n; ++k)
    if (lookup.DictEntryTarget.Component(k).PosLetter == static_cast<std::uint8_t>(letter)) return k;
  return 0;
}

// The target component that FindTargetComponent pairs with the source component, or null when it
// finds none (0).
TDictComponent* TargetFor(LookupState& lookup, int sourceComponent) {
  const int k = FindTargetComponent(lookup.DictEntrySource, lookup.DictEntryTarget, sourceComponent);
  return k == 0 ? nullptr : &lookup.DictEntryTarget.Component(k);
}

// With `fromCodeB`, row B and its limit replace row 1, and the reading is never a short form,
// because the short form belongs to a code-A match.
void BuildReading(AnalysisState& S, bool fromCodeB) {
  MorphologyContext& cx = S.cx;
  LookupState& lookup = cx.lookup;
  RussianReadingInput in;
  in.Source = &lookup.DictEntrySource;
  in.Target = &lookup.DictEntryTarget;
  in.Count = lookup.DictEntrySource.ComponentCount;
  in.Rows = S.Rows;
  if (fromCodeB) {
    in.Rows.Row[1] = S.RowB;
    in.Rows.RowLimit[1] = S.RowLimitB;
  }
  in.Participle = S.Participle;
  in.ShortForm = S.ShortForm && !fromCodeB;
  in.CodeBMatch = fromCodeB;
  in.Span = S.MatchSpan;
  in.BaseText = S.WordText.view();
  in.Words = S.Words;
  AddRussianReading(cx, in);
}

// --- paradigm checks ---------------------------------------------------------------------

// What a paradigm check of the headword reads: its codes and its ending's rows.
struct HeadwordQuestion {
  std::uint8_t Pos = 0;
  std::uint8_t Byte5 = 0;
  std::uint8_t ClassByte = 0;
  Code2 CodeA;
  Code2 CodeB;
  // Start and End are the ending's own rows, saved at the candidate's first check; EndLength is
  // the ending's byte count.
  std::int16_t Start = 0;
  std::int16_t End = 0;
  std::int16_t EndLength = 0;
  Ending CurEnding;
};

// What it finds: the state it leaves and the headword's codes after it; the
// rows only where it sets them.
struct ParadigmAnswer {
  bool MatchedA = false;
  bool MatchedB = false;
  bool Adverb = false;
  bool ShortForm = false;
  bool CodeBMatch = false;
  bool Plain = false;
  std::int16_t RowStart = 0;
  std::int16_t RowEnd = 0;
  // These are written back only when set, so rows left by an earlier step survive a check that
  // finds no row.
  std::optional<std::int16_t> Row;
  std::optional<std::int16_t> RowLimit;
  std::optional<std::int16_t> EndLen;
  // Valid only when MatchedB is set.
  std::int16_t RowB = 0;
  std::int16_t RowLimitB = 0;
  // Copied into source component 1 by ApplyParadigm on every check, even when unchanged.
  std::uint8_t Pos = 0;
  std::uint8_t ClassByte = 0;
  Code2 CodeA;
  Ending CurEnding;
};

// Looks up the variant ending in a.CurEnding and moves RowStart and RowEnd to its rows even when
// it then fails. A row of code A matches, and so does an empty ending when the headword has no
// real code A (an uninflected form). Mode 1 sets the part letter to 'w'.
void CheckEndingVariant(InflectionTables& tables, const HeadwordQuestion& q, ParadigmAnswer& a, int mode,
                        std::string_view key) {
  const FlexionRows f = FindFlexion(tables, a.CurEnding.view());
  if (!f.Found) return;
  a.RowStart = f.FirstRow;
  a.RowEnd = f.EndRow;
  std::int16_t row = 0;
  if (RealCode(a.CodeA.view())) row = ScanCode(tables, f.FirstRow, f.EndRow, a.CodeA.view(), key);
  // Leaves unless a row was found or the empty-ending rule holds.
  if (row == 0 && !(a.CurEnding.empty() && !RealCode(a.CodeA.view()))) return;
  a.MatchedA = true;
  if (row != 0) a.Row = row;
  a.RowLimit = f.EndRow;
  a.EndLen = q.EndLength;
  if (mode == 1) a.Pos = 'w';
}

// The second code of a word: a row of its own class key, or for a verb a
// participle row (key 40, which sorts first when the verb's key is higher)
// unless the row is of a participle the verb does not have.
void MatchCodeB(InflectionTables& tables, const HeadwordQuestion& q, ParadigmAnswer& a, std::string_view key) {
  constexpr std::string_view kParticipleKey = "40";
  std::int16_t row = 0;
  // Participle rows are looked for only when the verb's key sorts after "40". A found row of byte
  // 7 '6' or '7', for class byte '2' or '4', ends the search with no code-B match. Any other found
  // row is kept, and when none is found the verb's own key is searched.
  if (a.Pos == 'v' && kParticipleKey < key) {
    row = ScanCode(tables, q.Start, q.End, q.CodeB.view(), kParticipleKey);
    if (row != 0) {
      const ArmokRow& r = ArmokRowAt(tables, row);
      const bool participleOnly = (r.Byte7() == '6' || r.Byte7() == '7') && (a.ClassByte == '2' || a.ClassByte == '4');
      if (participleOnly) return;
    }
  }
  if (row == 0) row = ScanCode(tables, q.Start, q.End, q.CodeB.view(), key);
  if (row == 0) return;
  a.MatchedB = true;
  a.RowB = row;
  a.RowLimitB = q.End;
  a.CodeBMatch = true;
}

// A verb not matched as it stands: its reflexive endings, or its ending read
// as a participle.
void MatchVerbVariants(InflectionTables& tables, const HeadwordQuestion& q, ParadigmAnswer& a, std::string_view key) {
  // Only the part before the first space is used.
  const Ending e(a.CurEnding.view().substr(0, a.CurEnding.view().find(' ')));
  const std::string_view ev = e.view();
  // For an ending in -ся or -сь, three variants are tried in turn: the final я and ь swapped (mode
  // 0), the ending without the two reflexive letters, and, after -ть-, the ending without all
  // four. For example, "ться" tries "тьсь", then "ть", then "".
  if (EndsWith(ev, kS, kYa) || EndsWith(ev, kS, kSoft)) {
    a.CurEnding = ev;
    a.CurEnding[a.CurEnding.size()] = ev.back() == kYa ? kSoft : kYa;
    CheckEndingVariant(tables, q, a, 0, key);
    if (!a.MatchedA) {
      a.CurEnding = ev.substr(0, ev.size() - 2);
      CheckEndingVariant(tables, q, a, 1, key);
      if (!a.MatchedA && ev.size() >= 4 && ev[ev.size() - 4] == kT && ev[ev.size() - 3] == kSoft) {
        a.CurEnding = ev.substr(0, ev.size() - 4);
        CheckEndingVariant(tables, q, a, 1, key);
      }
    }
    // The ending is put back to its stripped form whether or not a variant matched.
    a.CurEnding = ev;
  }
  // When the ending's first row has key "20" and the ending is at least 4 bytes long, the verb is
  // read as 'r' with that row's code. The class byte is '1' for codes sorting below "41" and '0'
  // otherwise.
  if (!a.MatchedA && q.Start >= 1 && q.Start < q.End && q.Start <= tables.ArmokRowCount) {
    // A verb ending read as a participle.
    const ArmokRow& r = ArmokRowAt(tables, q.Start);
    if (r.Key() == "20" && ev.size() >= 4) {
      a.MatchedA = true;
      a.Row = q.Start;
      a.RowLimit = q.End;
      a.Pos = 'r';
      a.CodeA = r.Code();
      a.ClassByte = r.Code() < std::string_view("41") ? '1' : '0';
    }
  }
}

// Checks in order: code A as it stands, then the verb variants, then the adjective's adverb and
// short forms. Code B is checked afterwards whatever code A gave.
ParadigmAnswer AnswerParadigm(InflectionTables& tables, const HeadwordQuestion& q) {
  ParadigmAnswer a;
  a.Pos = q.Pos;
  a.ClassByte = q.ClassByte;
  a.CodeA = q.CodeA;
  a.CurEnding = q.CurEnding;
  // A variant ending may move the rows; every check starts from the ending's own.
  a.RowStart = q.Start;
  a.RowEnd = q.End;
  // The class key that rows are searched under comes from the part letter and byte 5.
  const Code2 key = ClassNumberOfLetter(static_cast<char>(q.Pos), q.Byte5);
  if (RealCode(q.CodeA.view())) {
    const std::int16_t row = ScanCode(tables, q.Start, q.End, q.CodeA.view(), key.view());
    if (row != 0) {
      a.MatchedA = true;
      a.Row = row;
      a.RowLimit = q.End;
    }
  } else if (q.EndLength == 0) {
    a.MatchedA = true;  // an uninflected word
  }
  // Plain records only this direct match, not a variant.
  a.Plain = a.MatchedA;
  if (!a.MatchedA && a.Pos == 'v') MatchVerbVariants(tables, q, a, key.view());
  // An adjective of the full declension that did not match: the ending о reads it as an adverb
  // with the zero code, and an empty ending, а, ы or и read it as a short form.
  if (!a.MatchedA && a.Pos == 'a' && a.ClassByte != 1 && a.ClassByte != 2 &&
      DeclinesAsFullAdjective(tables, a.CodeA.view(), key.view())) {
    const std::string_view ev = a.CurEnding.view();
    if (ev == std::string_view(&kO, 1)) {
      a.MatchedA = true;
      a.Pos = 'd';
      a.CodeA = kZeroCode;
      a.Adverb = true;
    } else if (ev.empty() || ev == std::string_view(&kA, 1) || ev == std::string_view(&kY, 1) ||
               ev == std::string_view(&kI, 1)) {
      a.MatchedA = true;
      a.CodeA = kZeroCode;
      a.ShortForm = true;
    }
  }
  if (RealCode(q.CodeB.view())) MatchCodeB(tables, q, a, key.view());
  return a;
}

// S.Plain is only ever raised here; AnalyseCandidate clears it for each candidate.
void ApplyParadigm(AnalysisState& S, const ParadigmAnswer& a) {
  TDictComponent& c = S.cx.lookup.DictEntrySource.Component(1);
  S.RowStart[1] = a.RowStart;
  S.RowEnd[1] = a.RowEnd;
  S.MatchedA[1] = a.MatchedA;
  S.MatchedB[1] = a.MatchedB;
  S.Adverb = a.Adverb;
  S.ShortForm = a.ShortForm;
  S.CodeBMatch = a.CodeBMatch;
  if (a.Plain) S.Plain = true;
  if (a.Row) S.Rows.Row[1] = *a.Row;
  if (a.RowLimit) S.Rows.RowLimit[1] = *a.RowLimit;
  if (a.EndLen) S.Rows.EndLen[1] = *a.EndLen;
  if (a.MatchedB) {
    S.RowB = a.RowB;
    S.RowLimitB = a.RowLimitB;
  }
  c.PosLetter = a.Pos;
  c.ClassByte = a.ClassByte;
  c.CodeA = a.CodeA;
  S.CurEnding = a.CurEnding;
}

// The headword of a group against its ending's rows; `answer` keeps what it
// found for the group's phrase items, which repeat the headword.
void CheckParadigm(AnalysisState& S, ParadigmAnswer& answer) {
  const TDictComponent& c = S.cx.lookup.DictEntrySource.Component(1);
  // The ending's rows are saved at the candidate's first check and reused for each later item,
  // because variant checks move RowStart and RowEnd.
  if (!S.SavedForEnding) {
    S.SavedStart[1] = S.Flexion.FirstRow;
    S.SavedEnd[1] = S.RowEnd[1];
    S.SavedForEnding = true;
  }
  const HeadwordQuestion q{c.PosLetter,     c.CodeByte5,   c.ClassByte,  c.CodeA,    c.CodeB,
                           S.SavedStart[1], S.SavedEnd[1], S.EndLength, S.CurEnding};
  answer = AnswerParadigm(S.cx.dictionaries.Tables, q);
  ApplyParadigm(S, answer);
}

// --- accepting ------------------------------------------------------------------------------

// False when the reading about to be built must not be kept: a short form
// after another reading. Another reading drops the short forms kept so far.
bool KeepsShortFormOrder(Sentence& sn, russian::AnalysisState& S, bool shortForm) {
  // Example: a short form comes first, so OnlyShortForms is set. A full reading then discards it
  // and sets OtherFormSeen, and any later short form is refused.
  if (shortForm) {
    if (S.OtherFormSeen) return false;
    if (S.ReadingCounter == 0) S.OnlyShortForms = true;
    return true;
  }
  if (S.OnlyShortForms && S.ReadingCounter > 0) {
    DiscardReadings(sn);
    S.ReadingCounter = 0;
  }
  S.OnlyShortForms = false;
  S.OtherFormSeen = true;
  return true;
}

void AddIfAllowed(AnalysisState& S) {
  MorphologyContext& cx = S.cx;
  LookupState& lookup = cx.lookup;
  Sentence& sn = cx.sentence;
  InflectionTables& tables = cx.dictionaries.Tables;
  TDictComponent& s1 = lookup.DictEntrySource.Component(1);
  bool codeARan = false;
  // The code-A reading. The target part letters are adjusted before the reading is built.
  if (S.MatchedA[1]) {
    codeARan = true;
    TDictComponent* t = TargetFor(lookup, 1);
    // An adverb reading turns the first target adjective into an adverb with the zero code.
    if (S.Adverb) {
      s1.PosLetter = 'd';
      const int a = TargetComponentWithPos(lookup, 'a');
      if (a != 0) {
        lookup.DictEntryTarget.Component(a).PosLetter = 'd';
        lookup.DictEntryTarget.Component(a).CodeA = kZeroCode;
      }
    } else if (S.Participle.NN) {
      if (t != nullptr) t->PosLetter = 'r';
    } else if (s1.PosLetter == 'r' && t != nullptr && t->PosLetter == 'v') {
      t->PosLetter = 'r';
    }
    // The first plain non-noun match discards the readings before it, and plain readings are
    // always added. A plain noun only sets PlainSeen, so earlier readings stay, but non-plain
    // readings after it are refused.
    if (S.Plain && s1.PosLetter != 'n') {
      if (!S.PlainSeen) {
        S.PlainSeen = true;
        if (S.ReadingCounter > 0) {
          DiscardReadings(sn);
          S.ReadingCounter = 0;
        }
      }
      S.AddIt = true;
    } else {
      if (S.Plain) S.PlainSeen = true;
      S.AddIt = !S.PlainSeen || S.Plain;
    }
    // A reading that counts past the cap is not built, but it still raises the counter.
    if (S.AddIt && KeepsShortFormOrder(sn, S, S.ShortForm)) {
      ++S.ReadingCounter;
      if (S.ReadingCounter <= kMaxReadingsPerWord) BuildReading(S, false);
    }
  }
  // The code-B reading: the source takes code B, and the target does too when its own code B is
  // real. A noun takes class byte '2'. For a verb with byte 5 of 0, byte 7 of row B chooses the
  // target letter: '5' gives 'y' to a target verb, '6' or '7' give 'z', a double-н reading gives
  // 'r', and anything else gives 's' and clears the adverb flag.
  if (!S.CodeBMatch) return;
  if (!codeARan) S.AddIt = !S.PlainSeen || S.Plain;
  // A refused reading skips the short-form order check but still counts toward the cap.
  if (S.AddIt && !KeepsShortFormOrder(sn, S, false)) return;
  ++S.ReadingCounter;
  if (S.ReadingCounter > kMaxReadingsPerWord) return;
  TDictComponent* t = TargetFor(lookup, 1);
  s1.CodeA = s1.CodeB;
  TDictComponent& t1 = lookup.DictEntryTarget.Component(1);
  if (RealCode(t1.CodeB.view())) t1.CodeA = t1.CodeB;
  if (s1.PosLetter == 'n') {
    s1.ClassByte = '2';
    if (t != nullptr) t->ClassByte = '2';
  } else if (s1.PosLetter == 'v' && s1.CodeByte5 == 0) {
    const char kind = ArmokRowAt(tables, S.RowB).Byte7();
    if (kind == '5') {
      if (t != nullptr && t->PosLetter == 'v') t->PosLetter = 'y';
    } else if (kind == '6' || kind == '7') {
      if (t != nullptr) t->PosLetter = 'z';
    } else if (S.Participle.NN) {
      s1.PosLetter = 'r';
      if (t != nullptr) t->PosLetter = 'r';
    } else {
      if (t != nullptr) t->PosLetter = 's';
      s1.PosLetter = 's';
      S.Adverb = false;
    }
  }
  if (S.AddIt) BuildReading(S, true);
}

// Items marked '*' or '&' by AnalyseEntry count as one word. Otherwise the span is the component
// count, less one for a trailing "*", so three components ending in "*" give span 2.
void AcceptEntry(AnalysisState& S) {
  MorphologyContext& cx = S.cx;
  LookupState& lookup = cx.lookup;
  Sentence& sn = cx.sentence;
  const bool phraseMark = lookup.DictEntrySource.Mark == '*' || lookup.DictEntrySource.Mark == '&';
  const int count = std::clamp<int>(lookup.DictEntrySource.ComponentCount, 1, kMaxComponents);
  std::int16_t span = phraseMark ? 1 : static_cast<std::int16_t>(count);
  // A trailing "*" stands for a word elsewhere in the sentence; the span never
  // drops below the word itself.
  if (lookup.DictEntrySource.Component(count).Word.view() == "*" && span > 1) --span;
  S.MatchSpan = span;
  if (!SpanAllows(S)) return;
  const std::uint8_t level = lookup.DictEntrySource.Level;
  const bool levelDigit = level >= '0' && level <= '9';
  // An entry whose level is a digit skips the next two refusals unless some reading already has
  // its target level as semantic code. Otherwise levels '1' to '8' are refused, and so are verbs
  // of class byte '1'.
  if (!(levelDigit && !SomeReadingHasSemCode(sn, lookup.DictEntryTarget.Level))) {
    if (level >= '1' && level <= '8') return;
    const TDictComponent& s1 = lookup.DictEntrySource.Component(1);
    if (s1.PosLetter == 'v' && s1.ClassByte == '1') return;
  }
  JoinWords(S, lookup.DictEntrySource);
  AddIfAllowed(S);
}

// The span is the number of words the phrase matched. Here the reading text joins the target's
// words, not the source's.
void AcceptPhrase(AnalysisState& S, int k) {
  MorphologyContext& cx = S.cx;
  LookupState& lookup = cx.lookup;
  Sentence& sn = cx.sentence;
  InflectionTables& tables = cx.dictionaries.Tables;
  S.MatchSpan = static_cast<std::int16_t>(k);
  JoinWords(S, lookup.DictEntryTarget);
  if (!SpanAllows(S)) return;
  const std::uint8_t level = lookup.DictEntrySource.Level;
  // Items of levels '1' to '8' are refused once a reading has the target level, and the counter is
  // raised only after this check.
  if (level >= '1' && level <= '8' && SomeReadingHasSemCode(sn, lookup.DictEntryTarget.Level)) return;
  ++S.ReadingCounter;
  const int n = std::clamp<int>(lookup.DictEntrySource.ComponentCount, 1, kMaxComponents);
  // A noun member matched only by code B takes code B and class byte '2', and so does the first
  // target noun not already of class '2'. For the headword, row B also becomes row 1.
  for (int i = 1; i <= n; ++i) {
    TDictComponent& c = lookup.DictEntrySource.Component(i);
    if (c.PosLetter != 'n' || !S.MatchedB[static_cast<std::size_t>(i)] || S.MatchedA[static_cast<std::size_t>(i)]) continue;
    c.ClassByte = '2';
    c.CodeA = c.CodeB;
    if (i == 1) {
      S.Rows.Row[1] = S.RowB;
      S.Rows.RowLimit[1] = S.RowLimitB;
    }
    const int t = TargetComponentWithPos(lookup, 'n');
    if (t != 0 && lookup.DictEntryTarget.Component(t).ClassByte != '2') {
      TDictComponent& tc = lookup.DictEntryTarget.Component(t);
      if (RealCode(tc.CodeB.view())) tc.CodeA = tc.CodeB;
      tc.ClassByte = '2';
    }
  }
  // The same code-B conversion as in AddIfAllowed, except that row B always becomes row 1, and a
  // double-н reading also gives the target class byte 'e'.
  if (S.CodeBMatch) {
    TDictComponent& s1 = lookup.DictEntrySource.Component(1);
    TDictComponent* t = TargetFor(lookup, 1);
    TDictComponent& t1 = lookup.DictEntryTarget.Component(1);
    s1.CodeA = s1.CodeB;
    if (RealCode(t1.CodeB.view())) t1.CodeA = t1.CodeB;
    if (s1.PosLetter == 'v' && s1.CodeByte5 == 0) {
      S.Rows.Row[1] = S.RowB;
      S.Rows.RowLimit[1] = S.RowLimitB;
      const char kind = ArmokRowAt(tables, S.RowB).Byte7();
      if (kind == '5') {
        if (t != nullptr && t->PosLetter == 'v') t->PosLetter = 'y';
      } else if (kind == '6' || kind == '7') {
        if (t1.PosLetter == 'v') t1.PosLetter = 'z';
      } else if (S.Participle.NN) {
        s1.PosLetter = 'r';
        t1.PosLetter = 'r';
        t1.ClassByte = 'e';
      } else {
        if (t != nullptr) t->PosLetter = 's';
        s1.PosLetter = 's';
        S.Adverb = false;
      }
    }
  }
  if (S.ReadingCounter > kMaxReadingsPerWord) return;
  RussianReadingInput in;
  in.Source = &lookup.DictEntrySource;
  in.Target = &lookup.DictEntryTarget;
  in.Count = lookup.DictEntrySource.ComponentCount;
  in.Rows = S.Rows;
  in.Participle = S.Participle;
  in.CodeBMatch = S.CodeBMatch;
  in.Span = S.MatchSpan;
  in.BaseText = S.WordText.view();
  in.Words = S.Words;
  AddRussianReading(cx, in);
}

// Each translation restores the source entry from its copy, because acceptance rewrites the source
// component's letters and codes.
void AcceptEachTranslation(AnalysisState& S, bool asPhrase, int k) {
  MorphologyContext& cx = S.cx;
  Dictionaries& dicts = cx.dictionaries;
  LookupState& lookup = cx.lookup;
  while (NextSubItem(dicts.DictSet, lookup.DictEntryTarget) == 0) {
    lookup.DictEntrySource = lookup.DictEntrySourceCopy;
    if (asPhrase) {
      AcceptPhrase(S, k);
    } else {
      AcceptEntry(S);
    }
  }
}

// The text word begins with the member's word; the dictionaries store ё as
// е (Ещё раз, С днём рождения).
bool BeginsWithMember(std::string_view text, std::string_view word) {
  // Only the text side is mapped; the member's word is compared as stored.
  if (text.size() < word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    const char t = text[i] == '\xB8' ? '\xE5' : text[i];
    if (t != word[i]) return false;
  }
  return true;
}

// Components k.. of the phrase item against text words k..
int MatchPhrase(AnalysisState& S, int k) {
  MorphologyContext& cx = S.cx;
  LookupState& lookup = cx.lookup;
  InflectionTables& tables = cx.dictionaries.Tables;
  const std::size_t ks = static_cast<std::size_t>(k);
  const TDictComponent& c = lookup.DictEntrySource.Component(k);
  const std::string_view text = (*S.Words)[ks].view();
  const std::string_view word = c.Word.view();
  // A mismatch clears the headword's matches, not the member's. AnalyseEntry depends on this and
  // puts them back for loose shapes.
  if (!BeginsWithMember(text, word)) {
    S.MatchedA[1] = S.MatchedB[1] = false;
    return 0;
  }
  const std::string_view rest = text.substr(word.size());
  const FlexionRows f = FindFlexion(tables, rest);
  if (!f.Found) return 0;
  S.MatchedA[ks] = S.MatchedB[ks] = false;
  S.RowStart[ks] = S.SavedStart[ks] = f.FirstRow;
  S.RowEnd[ks] = S.SavedEnd[ks] = f.EndRow;
  const Code2 key = ClassNumberOfLetter(lookup.DictEntrySource, k, static_cast<char>(c.PosLetter));
  const auto record = [&](std::int16_t row) {
    S.Rows.Row[ks] = row;
    S.Rows.EndLen[ks] = static_cast<std::int16_t>(rest.size());
    S.Rows.RowLimit[ks] = f.EndRow;
  };
  // Code A is tried first. When code B also matches, its row overwrites the rows recorded for code
  // A.
  if (RealCode(c.CodeA.view())) {
    const std::int16_t row = ScanCode(tables, f.FirstRow, f.EndRow, c.CodeA.view(), key.view());
    if (row != 0) {
      S.MatchedA[ks] = true;
      record(row);
    }
  } else if (rest.empty()) {
    S.MatchedA[ks] = true;
    record(f.FirstRow);
  }
  if (RealCode(c.CodeB.view())) {
    const std::int16_t row = ScanCode(tables, f.FirstRow, f.EndRow, c.CodeB.view(), key.view());
    if (row != 0) {
      S.MatchedB[ks] = true;
      record(row);
    }
  }
  if (!S.MatchedA[ks] && !S.MatchedB[ks]) return 0;
  const int n = std::min<int>(lookup.DictEntrySource.ComponentCount, kMaxComponents);
  // The item is complete at its last member, or at the one before it when the last is "*". Adverb,
  // double-н and short-form readings go through AcceptEntry instead of AcceptPhrase.
  if (k >= n || (k + 1 == n && lookup.DictEntrySource.Component(n).Word.view() == "*")) {
    AcceptEachTranslation(S, !(S.Adverb || S.Participle.NN || S.ShortForm), k);
    return 1;
  }
  // Example: for a three-member item with a look-ahead of 2, k = 2 < 3 but not k < 2, so the item
  // is dropped.
  if (k < S.LookAheadCount && k < kMaxComponents) return MatchPhrase(S, k + 1);
  return 0;
}

// Item shapes that stand for their words apart in the sentence: a verb with
// its noun, or a verb or short form with placeholders.
bool LooseShape(const TDictEntry& item) {
  // A part letter of 0 marks a placeholder member.
  const auto pos = [&](int i) { return item.Component(i).PosLetter; };
  switch (item.ComponentCount) {
    case 2: return pos(1) == 'v' && pos(2) == 'n';
    case 3: return (pos(1) == 'v' || pos(1) == 's') && pos(2) == 0 && pos(3) == 0;
    case 4: return pos(1) == 'v' && pos(2) == 0 && pos(3) == 0 && pos(4) == 0;
    default: return false;
  }
}

// Members 2 and up are reset before each item, so the rows of an earlier phrase do not leak into
// the next one.
void ClearMemberRows(AnalysisState& S) {
  for (std::size_t k = 2; k <= kMaxComponents; ++k) {
    S.Rows.Row[k] = 0;
    S.Rows.RowLimit[k] = 0;
    S.Rows.EndLen[k] = 0;
    S.MatchedA[k] = S.MatchedB[k] = false;
  }
}

// The first item of each entry is the headword, checked once. Its answer in `head` is applied
// again to each later item, because those items repeat the headword.
void AnalyseEntry(AnalysisState& S) {
  MorphologyContext& cx = S.cx;
  Dictionaries& dicts = cx.dictionaries;
  LookupState& lookup = cx.lookup;
  ParadigmAnswer head;
  while (FirstEntryItem(dicts.DictSet, lookup.DictEntrySource) == 0) {
    CheckParadigm(S, head);
    if (S.MatchedA[1] || S.MatchedB[1]) {
      lookup.DictEntrySourceCopy = lookup.DictEntrySource;
      AcceptEachTranslation(S, false, 1);
    }
    while (NextEntryItem(dicts.DictSet, lookup.DictEntrySource) == 0) {
      lookup.DictEntrySourceCopy = lookup.DictEntrySource;
      ClearMemberRows(S);
      // A headword with a "*" placeholder is accepted on the headword's match alone.
      if (lookup.DictEntrySource.ComponentCount == 2 && lookup.DictEntrySource.Component(2).Word.view() == "*") {
        ApplyParadigm(S, head);
        if (S.MatchedA[1] || S.MatchedB[1]) {
          lookup.DictEntrySourceCopy = lookup.DictEntrySource;
          AcceptEachTranslation(S, false, 1);
        }
      } else if (S.LookAheadCount > 1) {
        ApplyParadigm(S, head);
        if (!S.MatchedA[1] && !S.MatchedB[1]) continue;
        const bool keptA = S.MatchedA[1];
        const bool keptB = S.MatchedB[1];
        // A phrase of a loose shape that fails word by word is still accepted as one word, marked
        // '&' (a verb with its noun) or '*'. The headword's matches are restored for the
        // acceptance, and the state after the failure is put back afterwards.
        if (MatchPhrase(S, 2) == 0 && LooseShape(lookup.DictEntrySourceCopy)) {
          const bool leftA = S.MatchedA[1];
          const bool leftB = S.MatchedB[1];
          S.MatchedA[1] = keptA;
          S.MatchedB[1] = keptB;
          const std::uint8_t mark = lookup.DictEntrySourceCopy.Component(2).PosLetter == 'n' ? '&' : '*';
          while (NextSubItem(dicts.DictSet, lookup.DictEntryTarget) == 0) {
            lookup.DictEntrySource = lookup.DictEntrySourceCopy;
            lookup.DictEntrySource.Mark = mark;
            AcceptEntry(S);
          }
          S.MatchedA[1] = leftA;
          S.MatchedB[1] = leftB;
        }
      }
    }
  }
}

// One headword that covers the first `covered` letters of `w`.
void AnalyseCandidate(AnalysisState& S, std::string_view w, std::size_t covered, std::uint32_t offset) {
  MorphologyContext& cx = S.cx;
  Dictionaries& dicts = cx.dictionaries;
  InflectionTables& tables = cx.dictionaries.Tables;
  // `covered` is clamped to the word's length, so the rest is empty at worst.
  const std::string_view rest = w.substr(std::min(covered, w.size()));
  S.CurEnding = rest;
  S.EndLength = static_cast<std::int16_t>(rest.size());
  S.SavedForEnding = false;
  // Attempt 1 takes the rest as it stands. Attempt 2 runs only after the rest was rewritten as a
  // participle stem.
  for (int attempt = 1; attempt <= 2; ++attempt) {
    S.Flexion = FindFlexion(tables, S.CurEnding.view());
    if (S.Flexion.Found) {
      S.RowStart[1] = S.Rows.Row[1] = S.Flexion.FirstRow;
      S.RowEnd[1] = S.Rows.RowLimit[1] = S.Flexion.EndRow;
      S.Rows.EndLen[1] = S.EndLength;
      S.Plain = false;
      // The entry is read only for an ending the tables know: most headwords
      // that begin a word leave a rest that is no ending.
      ReadEntry(dicts.DictSet, offset, S.DictNo);
      AnalyseEntry(S);
      return;
    }
    if (attempt == 2) return;
    // A long participle: "-нн-" before an adjective ending.
    const std::string_view e = S.CurEnding.view();
    // Example: the rest "енный" has "нн" at 1, and "ый" is found with key "20". The participle
    // rows are kept, and the ending becomes "ен", which keeps one н.
    const std::size_t k = e.find(std::string_view("\xED\xED", 2));
    if (k == std::string_view::npos) return;
    const FlexionRows after = FindFlexion(tables, e.substr(k + 2));
    if (!after.Found || ArmokRowAt(tables, after.FirstRow).Key() != "20") return;
    S.Participle.NN = true;
    S.Participle.First = after.FirstRow;
    S.Participle.End = after.EndRow;
    S.Participle.Code = ArmokRowAt(tables, after.FirstRow).Code();
    S.CurEnding = e.substr(0, k + 1);
  }
}

// 4096 slots, filled and overwritten as in ScanCode.
constexpr int kEndingSearchBits = 12;  // as kRowSearchBits, for endings

// An ending of up to seven bytes packed with its length; 0 for a longer one.
std::uint64_t EndingQuestion(std::string_view ending) {
  // Bit 63 is always set, so even the empty ending gives a nonzero question. The length sits at
  // bit 56 and the bytes fill bits 0-55.
  if (ending.size() > 7) return 0;
  std::uint64_t q = std::uint64_t{1} << 63 | static_cast<std::uint64_t>(ending.size()) << 56;
  for (std::size_t i = 0; i < ending.size(); ++i)
    q |= static_cast<std::uint64_t>(static_cast<unsigned char>(ending[i])) << (8 * i);
  return q;
}

// A lower-bound binary search over the 1-based index, which is sorted by ending. The row range
// ends at the next entry's first row, or at ArmokRowCount + 1 for the last entry. The index must
// hold at least one entry.
FlexionRows SearchEndingIndex(InflectionTables& tables, std::string_view ending) {
  FlexionRows result;
  const int count = tables.EndingIndexCount;
  int low = 1;
  int high = count;
  while (high > low) {
    const int mid = (low + high) / 2;
    if (ending > EndingString(tables, EndingIndexAt(tables, mid).Ending)) {
      low = mid + 1;
    } else {
      high = mid;
    }
  }
  if (EndingString(tables, EndingIndexAt(tables, high).Ending) != ending) return result;
  result.Found = true;
  result.FirstRow = static_cast<std::int16_t>(EndingIndexAt(tables, high).FirstRow);
  result.EndRow = high < count ? static_cast<std::int16_t>(EndingIndexAt(tables, high + 1).FirstRow)
                               : static_cast<std::int16_t>(tables.ArmokRowCount + 1);
  return result;
}

}  // namespace

// The same few endings are looked for word after word: the answers are kept
// with the tables.
FlexionRows FindFlexion(InflectionTables& tables, std::string_view ending) {
  // An empty index finds nothing. Endings longer than seven bytes are searched every time, without
  // the cache.
  if (tables.EndingIndexCount < 1) return {};
  const std::uint64_t question = EndingQuestion(ending);
  if (question == 0) return SearchEndingIndex(tables, ending);
  if (tables.EndingSearches.empty()) tables.EndingSearches.resize(std::size_t{1} << kEndingSearchBits);
  EndingSearchAnswer& kept = tables.EndingSearches[(question * 0x9E3779B97F4A7C15u) >> (64 - kEndingSearchBits)];
  if (kept.Question != question) {
    const FlexionRows f = SearchEndingIndex(tables, ending);
    kept = EndingSearchAnswer{question, f.Found, f.FirstRow, f.EndRow};
  }
  FlexionRows result;
  result.Found = kept.Found;
  result.FirstRow = kept.FirstRow;
  result.EndRow = kept.EndRow;
  return result;
}

void AnalyseRussianWord(MorphologyContext& cx, std::uint8_t dictNo, std::int16_t count,
                        const LookAheadWordArray& words) {
  Dictionaries& dicts = cx.dictionaries;
  LookupState& lookup = cx.lookup;
  Sentence& sn = cx.sentence;
  russian::AnalysisState S(cx, dictNo);
  // The look-ahead is clamped to 1..kWindowSize.
  S.LookAheadCount = std::clamp<std::int16_t>(count, 1, kWindowSize);
  S.Words = &words;
  S.MatchSpan = 0;
  S.Participle = DoubleNRead{};
  S.PlainSeen = false;
  S.OnlyShortForms = S.OtherFormSeen = false;
  S.Rows = MemberRows{};
  S.MatchedA.fill(false);
  S.MatchedB.fill(false);
  // Dictionary 1, or a sentence with no list yet, starts a fresh list head. Later dictionaries add
  // to the same list and start BestSpan from its WordSpan, so their matches must reach that span.
  if (S.DictNo == 1 || sn.WordReadings == nullptr) {
    // The list of the previous word belongs to the sentence now.
    sn.WordReadings = NewReading(sn, nullptr, 0);
    S.ReadingCounter = 0;
  }
  S.BestSpan = S.DictNo > 1 ? sn.WordReadings->WordSpan : std::int16_t{0};
  // On a bad dictionary number or a missing entry buffer, the list is still set up but nothing is
  // looked up.
  if (S.DictNo < 1 || S.DictNo > dicts.DictSet.Count || dicts.DictSet.EntryBuffer == nullptr) return;

  const std::uint8_t caps = lookup.LookAheadCaps[1] % 3;
  // caps 2 gives three passes: as written, all letters after the first lowered, then all lowered.
  // At the sentence's first word or with caps 1 there are two passes: as written, then the first
  // letter lowered. Otherwise there is one pass.
  const int passes = caps == 2 ? 3 : ((sn.WordCount == 0 || caps == 1) ? 2 : 1);
  platform::ShortString<kWorkingWordLength> previous;
  for (int pass = 1; pass <= passes; ++pass) {
    platform::ShortString<kWorkingWordLength> w(words[1].view());
    if (pass == 2 && passes == 2) {
      if (!w.empty()) w[1] = LoCaseCyr(w[1]);
    } else if (pass == 2) {
      for (std::size_t i = 2; i <= w.size(); ++i) w[i] = LoCaseCyr(w[i]);
    } else if (pass == 3) {
      for (std::size_t i = 1; i <= w.size(); ++i) w[i] = LoCaseCyr(w[i]);
    }
    // A lower-case word gains nothing from its lowered pass but doubled readings.
    if (pass > 1 && w == previous) continue;
    previous = w;
    std::uint32_t results[kLookupResults];
    const std::uint8_t n = LookupInSlot(dicts.DictSet, w.view(), S.DictNo, results);
    for (std::uint8_t i = 0; i < n && i < kLookupResults; ++i) {
      // Each result holds the covered letter count in its top byte and the entry offset in the low
      // 24 bits. For example, 0x05001234 covers 5 letters at offset 0x1234.
      AnalyseCandidate(S, w.view(), results[i] >> 24, results[i] & 0xFFFFFFu);
    }
  }
}

}  // namespace mireld
