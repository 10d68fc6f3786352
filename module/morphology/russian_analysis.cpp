#include "module/morphology/russian_analysis.h"

#include <algorithm>

#include "module/interface/word_lookup.h"
#include "module/model/class_codes.h"
#include "module/model/component_matching.h"
#include "module/model/dictionary/dict_set.h"
#include "module/model/dictionary/inflection_tables.h"
#include "module/model/letters.h"
#include "module/model/reading_pool.h"
#include "module/morphology/analysis_entries.h"

namespace mireld {

namespace {

using russian::AnalysisState;
using russian::Ending;
AnalysisState S;

constexpr int kMaxReadingsPerWord = 100;
constexpr std::size_t kWorkingWordLength = 40;

// Letters of the endings the analysis looks at (Windows-1251).
constexpr char kN = '\xED';       // н
constexpr char kS = '\xF1';       // с
constexpr char kT = '\xF2';       // т
constexpr char kSoft = '\xFC';    // ь
constexpr char kYa = '\xFF';      // я
constexpr char kO = '\xEE';       // о
constexpr char kA = '\xE0';       // а
constexpr char kY = '\xFB';       // ы
constexpr char kI = '\xE8';       // и

bool RealCode(std::string_view code) { return !code.empty() && code != kZeroCode; }

// --- rows ------------------------------------------------------------------------

// Scans rows [from, end) of one ending, ordered by class key, for the row of
// `code` and `key`; 0 when there is none.
std::int16_t ScanCode(std::int16_t from, std::int16_t end, std::string_view code, std::string_view key) {
  end = static_cast<std::int16_t>(std::min<int>(end, ArmokRowCount + 1));
  for (std::int16_t row = std::max<std::int16_t>(from, 1); row < end; ++row) {
    const ArmokRow& r = ArmokRowAt(row);
    if (r.Key() > key) return 0;
    if (r.Code() == code && r.Key() == key) return row;
  }
  return 0;
}

bool EndsWith(std::string_view s, char a, char b) { return s.size() >= 2 && s[s.size() - 2] == a && s.back() == b; }

// --- reading list --------------------------------------------------------------------

void DiscardReadings() {
  FreeWordReadingsTail();
  ReadingPool::Instance().FreeEntries(WordReadings->Entries);
  InitReading(*WordReadings);
}

// A longer match replaces what was kept; a shorter one is not stored.
bool SpanAllows() {
  if (MatchSpan < S.BestSpan) return false;
  if (MatchSpan > S.BestSpan) {
    if (S.BestSpan != 0) DiscardReadings();
    S.ReadingCounter = 0;
    S.BestSpan = MatchSpan;
  }
  return true;
}

bool SomeReadingHasSemCode(std::uint8_t level) {
  const char c = static_cast<char>(level);
  for (const TReading* r = WordReadings; r != nullptr; r = r->Next)
    if (r->SemCode.view() == std::string_view(&c, 1)) return true;
  return false;
}

void JoinWords(const TDictEntry& entry) {
  CurWordText.clear();
  const int n = std::min<int>(entry.ComponentCount, kMaxComponents);
  for (int i = 1; i <= n; ++i) {
    if (i > 1) CurWordText += ' ';
    CurWordText += entry.Component(i).Word.view();
  }
}

int TargetComponentWithPos(char letter) {
  const int n = std::min<int>(DictEntryTarget.ComponentCount, kMaxComponents);
  for (int k = 1; k <= n; ++k)
    if (DictEntryTarget.Component(k).PosLetter == static_cast<std::uint8_t>(letter)) return k;
  return 0;
}

TDictComponent* TargetFor(int sourceComponent) {
  const int k = FindTargetComponent(DictEntrySource, DictEntryTarget, sourceComponent);
  return k == 0 ? nullptr : &DictEntryTarget.Component(k);
}

void BuildReading(bool fromCodeB) {
  RussianReadingInput in;
  in.Source = &DictEntrySource;
  in.Target = &DictEntryTarget;
  in.Count = DictEntrySource.ComponentCount;
  in.Rows = S.Rows;
  if (fromCodeB) {
    in.Rows.Row[1] = S.RowB;
    in.Rows.RowLimit[1] = S.RowLimitB;
  }
  in.Participle = S.Participle;
  in.CodeBMatch = fromCodeB;
  in.Span = MatchSpan;
  in.BaseText = CurWordText.view();
  in.Words = S.Words;
  AddRussianReading(in);
}

// --- paradigm checks ---------------------------------------------------------------------

void CheckEndingVariant(int mode, std::string_view key) {
  TDictComponent& c = DictEntrySource.Component(1);
  const FlexionRows f = FindFlexion(S.CurEnding.view());
  if (!f.Found) return;
  S.RowStart[1] = f.FirstRow;
  S.RowEnd[1] = f.EndRow;
  std::int16_t row = 0;
  if (RealCode(c.CodeA.view())) row = ScanCode(f.FirstRow, f.EndRow, c.CodeA.view(), key);
  if (row == 0 && !(S.CurEnding.empty() && !RealCode(c.CodeA.view()))) return;
  S.MatchedA[1] = true;
  if (row != 0) S.Rows.Row[1] = row;
  S.Rows.RowLimit[1] = f.EndRow;
  S.Rows.EndLen[1] = S.EndLength;
  if (mode == 1) c.PosLetter = 'w';
}

void CheckParadigm() {
  TDictComponent& c = DictEntrySource.Component(1);
  const Code2 key = ClassNumberOfLetter(DictEntrySource, 1, static_cast<char>(c.PosLetter));
  if (!S.SavedForEnding) {
    S.SavedStart[1] = S.Flexion.FirstRow;
    S.SavedEnd[1] = S.RowEnd[1];
    S.SavedForEnding = true;
  }
  // A variant ending may have moved the rows; every check starts from the
  // ending's own.
  S.RowStart[1] = S.SavedStart[1];
  S.RowEnd[1] = S.SavedEnd[1];
  S.MatchedA[1] = S.MatchedB[1] = false;
  S.Adverb = S.ShortForm = S.CodeBMatch = false;

  if (RealCode(c.CodeA.view())) {
    const std::int16_t row = ScanCode(S.SavedStart[1], S.SavedEnd[1], c.CodeA.view(), key.view());
    if (row != 0) {
      S.MatchedA[1] = true;
      S.Rows.Row[1] = row;
      S.Rows.RowLimit[1] = S.SavedEnd[1];
    }
  } else if (S.EndLength == 0) {
    S.MatchedA[1] = true;  // an uninflected word
  }
  if (S.MatchedA[1]) S.Plain = true;

  if (!S.MatchedA[1] && c.PosLetter == 'v') {
    const Ending e(S.CurEnding.view().substr(0, S.CurEnding.view().find(' ')));
    const std::string_view ev = e.view();
    if (EndsWith(ev, kS, kYa) || EndsWith(ev, kS, kSoft)) {
      S.CurEnding = ev;
      S.CurEnding[S.CurEnding.size()] = ev.back() == kYa ? kSoft : kYa;
      CheckEndingVariant(0, key.view());
      if (!S.MatchedA[1]) {
        S.CurEnding = ev.substr(0, ev.size() - 2);
        CheckEndingVariant(1, key.view());
        if (!S.MatchedA[1] && ev.size() >= 4 && ev[ev.size() - 4] == kT && ev[ev.size() - 3] == kSoft) {
          S.CurEnding = ev.substr(0, ev.size() - 4);
          CheckEndingVariant(1, key.view());
        }
      }
      S.CurEnding = ev;
    }
    if (!S.MatchedA[1] && S.SavedStart[1] >= 1 && S.SavedStart[1] < S.SavedEnd[1] &&
        S.SavedStart[1] <= ArmokRowCount) {
      // A verb ending read as a participle.
      const ArmokRow& r = ArmokRowAt(S.SavedStart[1]);
      if (r.Key() == "20" && ev.size() >= 4) {
        S.MatchedA[1] = true;
        S.Rows.Row[1] = S.SavedStart[1];
        S.Rows.RowLimit[1] = S.SavedEnd[1];
        c.PosLetter = 'r';
        c.CodeA = r.Code();
        c.ClassByte = r.Code() < std::string_view("41") ? '1' : '0';
      }
    }
  }

  if (!S.MatchedA[1] && c.PosLetter == 'a' && c.ClassByte != 1 && c.ClassByte != 2 &&
      (c.CodeA.view() == "01" || c.CodeA.view() == "03")) {
    const std::string_view ev = S.CurEnding.view();
    if (ev == std::string_view(&kO, 1)) {
      S.MatchedA[1] = true;
      c.PosLetter = 'd';
      c.CodeA = kZeroCode;
      S.Adverb = true;
    } else if (ev.empty() || ev == std::string_view(&kA, 1) || ev == std::string_view(&kY, 1) ||
               ev == std::string_view(&kI, 1)) {
      S.MatchedA[1] = true;
      c.CodeA = kZeroCode;
      S.ShortForm = true;
    }
  }

  if (RealCode(c.CodeB.view())) {
    const std::int16_t end = static_cast<std::int16_t>(std::min<int>(S.SavedEnd[1], ArmokRowCount + 1));
    for (std::int16_t row = std::max<std::int16_t>(S.SavedStart[1], 1); row < end; ++row) {
      const ArmokRow& r = ArmokRowAt(row);
      if (r.Key() > key.view()) break;
      if (r.Code() != c.CodeB.view()) continue;
      const bool verb = c.PosLetter == 'v';
      if (r.Key() == key.view()) {
        S.MatchedB[1] = true;
      } else if (r.Key() == "40" && verb) {
        const bool participleOnly = (r.Byte7() == '6' || r.Byte7() == '7') && (c.ClassByte == '2' || c.ClassByte == '4');
        S.MatchedB[1] = !participleOnly;
      } else {
        continue;
      }
      if (S.MatchedB[1]) {
        S.RowB = row;
        S.RowLimitB = S.SavedEnd[1];
        S.CodeBMatch = true;
      }
      break;
    }
  }
}

// --- accepting ------------------------------------------------------------------------------

void AddIfAllowed() {
  TDictComponent& s1 = DictEntrySource.Component(1);
  bool codeARan = false;
  if (S.MatchedA[1]) {
    codeARan = true;
    TDictComponent* t = TargetFor(1);
    if (S.Adverb) {
      s1.PosLetter = 'd';
      const int a = TargetComponentWithPos('a');
      if (a != 0) {
        DictEntryTarget.Component(a).PosLetter = 'd';
        DictEntryTarget.Component(a).CodeA = kZeroCode;
      }
    } else if (S.Participle.NN) {
      if (t != nullptr) t->PosLetter = 'r';
    } else if (s1.PosLetter == 'r' && t != nullptr && t->PosLetter == 'v') {
      t->PosLetter = 'r';
    }
    if (S.Plain && s1.PosLetter != 'n') {
      if (!S.PlainSeen) {
        S.PlainSeen = true;
        if (S.ReadingCounter > 0) {
          DiscardReadings();
          S.ReadingCounter = 0;
        }
      }
      S.AddIt = true;
    } else {
      if (S.Plain) S.PlainSeen = true;
      S.AddIt = !S.PlainSeen || S.Plain;
    }
    if (S.AddIt) {
      ++S.ReadingCounter;
      if (S.ReadingCounter <= kMaxReadingsPerWord) BuildReading(false);
    }
  }
  if (!S.CodeBMatch) return;
  if (!codeARan) S.AddIt = !S.PlainSeen || S.Plain;
  ++S.ReadingCounter;
  if (S.ReadingCounter > kMaxReadingsPerWord) return;
  TDictComponent* t = TargetFor(1);
  s1.CodeA = s1.CodeB;
  TDictComponent& t1 = DictEntryTarget.Component(1);
  if (RealCode(t1.CodeB.view())) t1.CodeA = t1.CodeB;
  if (s1.PosLetter == 'n') {
    s1.ClassByte = '2';
    if (t != nullptr) t->ClassByte = '2';
  } else if (s1.PosLetter == 'v' && s1.CodeByte5 == 0) {
    const char kind = ArmokRowAt(S.RowB).Byte7();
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
  if (S.AddIt) BuildReading(true);
}

void AcceptEntry() {
  const bool phraseMark = DictEntrySource.Mark == '*' || DictEntrySource.Mark == '&';
  const int count = std::clamp<int>(DictEntrySource.ComponentCount, 1, kMaxComponents);
  std::int16_t span = phraseMark ? 1 : static_cast<std::int16_t>(count);
  // A trailing "*" stands for a word elsewhere in the sentence; the span never
  // drops below the word itself.
  if (DictEntrySource.Component(count).Word.view() == "*" && span > 1) --span;
  MatchSpan = span;
  if (!SpanAllows()) return;
  const std::uint8_t level = DictEntrySource.Level;
  const bool levelDigit = level >= '0' && level <= '9';
  if (!(levelDigit && !SomeReadingHasSemCode(DictEntryTarget.Level))) {
    if (level >= '1' && level <= '8') return;
    const TDictComponent& s1 = DictEntrySource.Component(1);
    if (s1.PosLetter == 'v' && s1.ClassByte == '1') return;
  }
  JoinWords(DictEntrySource);
  AddIfAllowed();
}

void AcceptPhrase(int k) {
  MatchSpan = static_cast<std::int16_t>(k);
  JoinWords(DictEntryTarget);
  if (!SpanAllows()) return;
  const std::uint8_t level = DictEntrySource.Level;
  if (level >= '1' && level <= '8' && SomeReadingHasSemCode(DictEntryTarget.Level)) return;
  ++S.ReadingCounter;
  const int n = std::clamp<int>(DictEntrySource.ComponentCount, 1, kMaxComponents);
  for (int i = 1; i <= n; ++i) {
    TDictComponent& c = DictEntrySource.Component(i);
    if (c.PosLetter != 'n' || !S.MatchedB[static_cast<std::size_t>(i)] || S.MatchedA[static_cast<std::size_t>(i)]) continue;
    c.ClassByte = '2';
    c.CodeA = c.CodeB;
    if (i == 1) {
      S.Rows.Row[1] = S.RowB;
      S.Rows.RowLimit[1] = S.RowLimitB;
    }
    const int t = TargetComponentWithPos('n');
    if (t != 0 && DictEntryTarget.Component(t).ClassByte != '2') {
      TDictComponent& tc = DictEntryTarget.Component(t);
      if (RealCode(tc.CodeB.view())) tc.CodeA = tc.CodeB;
      tc.ClassByte = '2';
    }
  }
  if (S.CodeBMatch) {
    TDictComponent& s1 = DictEntrySource.Component(1);
    TDictComponent* t = TargetFor(1);
    TDictComponent& t1 = DictEntryTarget.Component(1);
    s1.CodeA = s1.CodeB;
    if (RealCode(t1.CodeB.view())) t1.CodeA = t1.CodeB;
    if (s1.PosLetter == 'v' && s1.CodeByte5 == 0) {
      S.Rows.Row[1] = S.RowB;
      S.Rows.RowLimit[1] = S.RowLimitB;
      const char kind = ArmokRowAt(S.RowB).Byte7();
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
  in.Source = &DictEntrySource;
  in.Target = &DictEntryTarget;
  in.Count = DictEntrySource.ComponentCount;
  in.Rows = S.Rows;
  in.Participle = S.Participle;
  in.CodeBMatch = S.CodeBMatch;
  in.Span = MatchSpan;
  in.BaseText = CurWordText.view();
  in.Words = S.Words;
  AddRussianReading(in);
}

void AcceptEachTranslation(bool asPhrase, int k) {
  while (NextSubItem(DictSet, DictEntryTarget) == 0) {
    DictEntrySource = DictEntrySourceCopy;
    if (asPhrase) {
      AcceptPhrase(k);
    } else {
      AcceptEntry();
    }
  }
}

// Components k.. of the phrase item against text words k..
int MatchPhrase(int k) {
  const std::size_t ks = static_cast<std::size_t>(k);
  const TDictComponent& c = DictEntrySource.Component(k);
  const std::string_view text = (*S.Words)[ks].view();
  const std::string_view word = c.Word.view();
  if (text.size() < word.size() || text.substr(0, word.size()) != word) {
    S.MatchedA[1] = S.MatchedB[1] = false;
    return 0;
  }
  const std::string_view rest = text.substr(word.size());
  const FlexionRows f = FindFlexion(rest);
  if (!f.Found) return 0;
  S.MatchedA[ks] = S.MatchedB[ks] = false;
  S.RowStart[ks] = S.SavedStart[ks] = f.FirstRow;
  S.RowEnd[ks] = S.SavedEnd[ks] = f.EndRow;
  const Code2 key = ClassNumberOfLetter(DictEntrySource, k, static_cast<char>(c.PosLetter));
  const auto record = [&](std::int16_t row) {
    S.Rows.Row[ks] = row;
    S.Rows.EndLen[ks] = static_cast<std::int16_t>(rest.size());
    S.Rows.RowLimit[ks] = f.EndRow;
  };
  if (RealCode(c.CodeA.view())) {
    const std::int16_t row = ScanCode(f.FirstRow, f.EndRow, c.CodeA.view(), key.view());
    if (row != 0) {
      S.MatchedA[ks] = true;
      record(row);
    }
  } else if (rest.empty()) {
    S.MatchedA[ks] = true;
    record(f.FirstRow);
  }
  if (RealCode(c.CodeB.view())) {
    const std::int16_t row = ScanCode(f.FirstRow, f.EndRow, c.CodeB.view(), key.view());
    if (row != 0) {
      S.MatchedB[ks] = true;
      record(row);
    }
  }
  if (!S.MatchedA[ks] && !S.MatchedB[ks]) return 0;
  const int n = std::min<int>(DictEntrySource.ComponentCount, kMaxComponents);
  if (k >= n || (k + 1 == n && DictEntrySource.Component(n).Word.view() == "*")) {
    AcceptEachTranslation(!(S.Adverb || S.Participle.NN || S.ShortForm), k);
    return 1;
  }
  if (k < S.LookAheadCount && k < kMaxComponents) return MatchPhrase(k + 1);
  return 0;
}

// Item shapes that stand for their words apart in the sentence: a verb with
// its noun, or a verb or short form with placeholders.
bool LooseShape(const TDictEntry& item) {
  const auto pos = [&](int i) { return item.Component(i).PosLetter; };
  switch (item.ComponentCount) {
    case 2: return pos(1) == 'v' && pos(2) == 'n';
    case 3: return (pos(1) == 'v' || pos(1) == 's') && pos(2) == 0 && pos(3) == 0;
    case 4: return pos(1) == 'v' && pos(2) == 0 && pos(3) == 0 && pos(4) == 0;
    default: return false;
  }
}

void ClearMemberRows() {
  for (std::size_t k = 2; k <= kMaxComponents; ++k) {
    S.Rows.Row[k] = 0;
    S.Rows.RowLimit[k] = 0;
    S.Rows.EndLen[k] = 0;
    S.MatchedA[k] = S.MatchedB[k] = false;
  }
}

void AnalyseEntry() {
  while (FirstEntryItem(DictSet, DictEntrySource) == 0) {
    CheckParadigm();
    if (S.MatchedA[1] || S.MatchedB[1]) {
      DictEntrySourceCopy = DictEntrySource;
      AcceptEachTranslation(false, 1);
    }
    while (NextEntryItem(DictSet, DictEntrySource) == 0) {
      DictEntrySourceCopy = DictEntrySource;
      ClearMemberRows();
      if (DictEntrySource.ComponentCount == 2 && DictEntrySource.Component(2).Word.view() == "*") {
        CheckParadigm();
        if (S.MatchedA[1] || S.MatchedB[1]) {
          DictEntrySourceCopy = DictEntrySource;
          AcceptEachTranslation(false, 1);
        }
      } else if (S.LookAheadCount > 1) {
        CheckParadigm();
        if (!S.MatchedA[1] && !S.MatchedB[1]) continue;
        const bool keptA = S.MatchedA[1];
        const bool keptB = S.MatchedB[1];
        if (MatchPhrase(2) == 0 && LooseShape(DictEntrySourceCopy)) {
          const bool leftA = S.MatchedA[1];
          const bool leftB = S.MatchedB[1];
          S.MatchedA[1] = keptA;
          S.MatchedB[1] = keptB;
          const std::uint8_t mark = DictEntrySourceCopy.Component(2).PosLetter == 'n' ? '&' : '*';
          while (NextSubItem(DictSet, DictEntryTarget) == 0) {
            DictEntrySource = DictEntrySourceCopy;
            DictEntrySource.Mark = mark;
            AcceptEntry();
          }
          S.MatchedA[1] = leftA;
          S.MatchedB[1] = leftB;
        }
      }
    }
  }
}

// One headword that covers the first `covered` letters of `w`.
void AnalyseCandidate(std::string_view w, std::size_t covered, std::uint32_t offset) {
  ReadEntry(DictSet, offset, CurDictNo);
  const std::string_view rest = w.substr(std::min(covered, w.size()));
  S.CurEnding = rest;
  S.EndLength = static_cast<std::int16_t>(rest.size());
  S.SavedForEnding = false;
  for (int attempt = 1; attempt <= 2; ++attempt) {
    S.Flexion = FindFlexion(S.CurEnding.view());
    if (S.Flexion.Found) {
      S.RowStart[1] = S.Rows.Row[1] = S.Flexion.FirstRow;
      S.RowEnd[1] = S.Rows.RowLimit[1] = S.Flexion.EndRow;
      S.Rows.EndLen[1] = S.EndLength;
      S.Plain = false;
      AnalyseEntry();
      return;
    }
    if (attempt == 2) return;
    // A long participle: "-нн-" before an adjective ending.
    const std::string_view e = S.CurEnding.view();
    const std::size_t k = e.find(std::string_view("\xED\xED", 2));
    if (k == std::string_view::npos) return;
    const FlexionRows after = FindFlexion(e.substr(k + 2));
    if (!after.Found || ArmokRowAt(after.FirstRow).Key() != "20") return;
    S.Participle.NN = true;
    S.Participle.First = after.FirstRow;
    S.Participle.End = after.EndRow;
    S.Participle.Code = ArmokRowAt(after.FirstRow).Code();
    S.CurEnding = e.substr(0, k + 1);
  }
}

}  // namespace

FlexionRows FindFlexion(std::string_view ending) {
  FlexionRows result;
  const int count = EndingIndexCount;
  if (count < 1) return result;
  int low = 1;
  int high = count;
  while (high > low) {
    const int mid = (low + high) / 2;
    if (ending > EndingString(EndingIndexAt(mid).Ending)) {
      low = mid + 1;
    } else {
      high = mid;
    }
  }
  if (EndingString(EndingIndexAt(high).Ending) != ending) return result;
  result.Found = true;
  result.FirstRow = static_cast<std::int16_t>(EndingIndexAt(high).FirstRow);
  result.EndRow = high < count ? static_cast<std::int16_t>(EndingIndexAt(high + 1).FirstRow)
                               : static_cast<std::int16_t>(ArmokRowCount + 1);
  return result;
}

void AnalyseRussianWord(std::int16_t count, const LookAheadWordArray& words) {
  S.LookAheadCount = std::clamp<std::int16_t>(count, 1, kWindowSize);
  S.Words = &words;
  MatchSpan = 0;
  S.Participle = DoubleNRead{};
  S.PlainSeen = false;
  S.Rows = MemberRows{};
  S.MatchedA.fill(false);
  S.MatchedB.fill(false);
  if (CurDictNo == 1 || WordReadings == nullptr) {
    // The list of the previous word belongs to the sentence now.
    WordReadings = NewReading(nullptr, 0);
    S.ReadingCounter = 0;
  }
  S.BestSpan = CurDictNo > 1 ? WordReadings->WordSpan : std::int16_t{0};
  if (CurDictNo < 1 || CurDictNo > DictSet.Count || DictSet.EntryBuffer == nullptr) return;

  const std::uint8_t caps = LookAheadCaps[1] % 3;
  const int passes = caps == 2 ? 3 : ((WordCount == 0 || caps == 1) ? 2 : 1);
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
    const std::uint8_t n = LookupInSlot(DictSet, w.view(), CurDictNo, results);
    for (std::uint8_t i = 0; i < n && i < kLookupResults; ++i) {
      AnalyseCandidate(w.view(), results[i] >> 24, results[i] & 0xFFFFFFu);
    }
  }
}

}  // namespace mireld
