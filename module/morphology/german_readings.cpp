// From an accepted dictionary match to the readings of the word.
#include <algorithm>

#include "module/interface/word_lookup.h"
#include "module/model/component_matching.h"
#include "module/model/dictionary/dict_set.h"
#include "module/model/reading_pool.h"
#include "module/model/word_forms.h"
#include "module/morphology/analysis_entries.h"
#include "module/morphology/german_analysis.h"
#include "module/morphology/german_analysis_state.h"
#include "module/morphology/german_endings.h"
#include "platform/strings/literals.h"

namespace mireld {

namespace german {

namespace {

constexpr int kMaxReadingsPerWord = 100;
constexpr int kMaxPartWords = 89;

constexpr auto kMore = platform::cp1251("более ");
constexpr auto kMost = platform::cp1251("наиболее ");
constexpr auto kBe = platform::cp1251("б");
constexpr auto kBeKey = platform::cp1251("дб");

Code1 ByteCode(std::uint8_t b) { return Code1(std::string_view(reinterpret_cast<const char*>(&b), 1)); }
Code2 ByteCode2(std::uint8_t b) { return Code2(std::string_view(reinterpret_cast<const char*>(&b), 1)); }

bool IsPhraseMark(std::uint8_t b) { return b == '*' || b == '&'; }

bool In(std::int16_t code, std::initializer_list<std::int16_t> set) {
  return std::find(set.begin(), set.end(), code) != set.end();
}

TDictComponent Placeholder(std::uint8_t classByte) {
  TDictComponent c;
  c.Word = "*";
  c.PosLetter = 'p';
  c.ClassByte = classByte;
  return c;
}

platform::String255 JoinedSourceWords() {
  platform::String255 t;
  for (int i = 1; i <= DictEntrySource.ComponentCount && i <= kMaxComponents; ++i) {
    if (i > 1) t += ' ';
    t += DictEntrySource.Component(i).Word;
  }
  return t;
}

int ListLength(const TReading* r) {
  int n = 0;
  for (; r != nullptr; r = r->Next) ++n;
  return n;
}

// Frees every reading of the word and leaves one cleared head.
void DiscardReadings() {
  FreeWordReadingsTail();
  ReadingPool::Instance().FreeEntries(WordReadings->Entries);
  InitReading(*WordReadings);
}

// Removes reading r, built last, from the word's list.
void DropReading(TReading* r) {
  if (r == WordReadings) {
    ReadingPool::Instance().FreeEntries(r->Entries);
    InitReading(*r);
    return;
  }
  if (r->Prev != nullptr) r->Prev->Next = r->Next;
  if (r->Next != nullptr) r->Next->Prev = r->Prev;
  FreeReading(r);
}

bool NoReadingWithLevel() {
  const Code1 level = ByteCode(DictEntryTarget.Level);
  for (const TReading* r = WordReadings; r != nullptr; r = r->Next) {
    if (r->SemCode == level) return false;
  }
  return true;
}

void ClearEntry(TReadingEntry& e) {
  e.FeatureCount = 0;
  e.TargetCase = 0;
  e.TargetGender = 0;
  e.Code30.clear();
  e.FeaturePairs.fill(FeaturePair{});
}

void FillTargetEntry(TReadingEntry& e, int j) {
  if (j > DictEntryTarget.ComponentCount) {
    e.Form.clear();
    e.Code30.clear();
    e.ClassCode.clear();
    e.InflKey1.clear();
    e.InflKey2.clear();
    return;
  }
  const TDictComponent& t = DictEntryTarget.Component(j);
  e.Form = t.Word;
  e.Code30 = ByteCode(t.ClassByte);
  e.ClassCode = ByteCode2(t.PosLetter);
  if (e.ClassCode == "n" && e.Code30 == "2") e.PrefixIndex = t.CodeByte6;
  e.InflKey1 = t.CodeA;
  e.InflKey2 = t.CodeB;
}

void AddGermanReading(int count) {
  TReading* r = ReadingToFill();
  if (r == nullptr) return;
  const int n = DictEntrySource.ComponentCount;
  if (n >= 1 && n < kMaxComponents) {
    const TDictComponent& last = DictEntrySource.Component(n);
    if (last.PosLetter == 'v' && last.CodeByte3 == 't') {
      DictEntrySource.Component(n + 1) = Placeholder('4');
      DictEntrySource.ComponentCount = static_cast<std::uint8_t>(n + 1);
    }
  }
  AppendTargetPlaceholder();
  const int sourceCount = std::clamp<int>(DictEntrySource.ComponentCount, 0, kMaxEntries);
  const int targetCount = std::clamp<int>(DictEntryTarget.ComponentCount, 0, kMaxEntries);
  const int total = std::clamp(std::max(sourceCount, targetCount), 1, kMaxEntries);
  // A fresh, cleared block every time: entries the match leaves alone stay empty.
  AllocateEntries(*r, total);
  r->WordSpan = MatchSpan;
  r->EntryCount = static_cast<std::uint8_t>(sourceCount);
  r->EntryCount2 = static_cast<std::uint8_t>(targetCount);
  r->BaseText = CurWordText;
  r->SourceText = S.origWords[1];
  for (int k = 2; k <= count && k <= kWindowSize; ++k) {
    if (IsPhraseMark(DictEntrySource.Mark)) {
      r->SourceText = CurWordText;
    } else if (k <= sourceCount && DictEntrySource.Component(k).Word != "*" &&
               !S.origWords[static_cast<std::size_t>(k)].empty()) {
      r->SourceText += ' ';
      r->SourceText += S.origWords[static_cast<std::size_t>(k)];
    }
  }
  if (r->SourceText == "ist" || r->SourceText == "sind" || r->SourceText == "bin") {
    // The present forms of sein leave the Russian verb unsaid.
    for (int j = 1; j <= targetCount; ++j) {
      TDictComponent& t = DictEntryTarget.Component(j);
      if (t.Word == kBe.view() && t.PosLetter == 'v' && t.CodeA == kBeKey.view()) {
        t.Word = "*";
        t.CodeA.clear();
        t.CodeB.clear();
        break;
      }
    }
  }
  if (DictEntryTarget.Mark != 0) {
    r->SemCode = ByteCode(DictEntryTarget.Mark);
  } else if (DictEntryTarget.Level != 0) {
    r->SemCode = ByteCode(DictEntryTarget.Level);
  } else {
    r->SemCode = " ";
  }
  std::copy(MatchedAblautVariants.begin() + 1, MatchedAblautVariants.end(), r->AblautVariants.begin());
  if (S.compound || WordReadings->WordCode == "d" || WordReadings->WordCode == "D") r->WordCode = "D";
  if (S.zuFound) r->WordCode = "z";

  for (int j = 1; j <= total; ++j) {
    TReadingEntry& e = r->Entries[j - 1];
    const auto m = static_cast<std::size_t>(j);
    ClearEntry(e);
    if (j <= sourceCount) {
      const TDictComponent& c = DictEntrySource.Component(j);
      e.SubclassCode = ByteCode2(c.PosLetter);
      const std::string_view src = r->SourceText.view();
      if (GeStripped[m] != 0) {
        e.PartKind = 'g';
      } else if (c.CodeByte6 >= 0x80 &&
                 (src.ends_with('t') || IsFiniteFormClass(EndingCodes[m]) || src.ends_with("en"))) {
        e.PartKind = 'G';
      } else {
        e.PartKind = 0;
      }
      e.PrefixIndex = 0;
      e.InflVariant = 0;
      e.VerbKind = 0;
      const std::uint8_t pos = c.PosLetter;
      if (pos == 'v' || pos == 'r' || pos == 'y') {
        e.PrefixIndex = c.ClassByte;
        e.InflVariant = static_cast<char>(c.CodeByte3);
        e.VerbKind = static_cast<char>(c.CodeByte4);
        if (pos == 'v' && S.zuFound) {
          e.FeatureCount = 1;
          e.Pair(1) = FeaturePair{{'0', '0'}};
        }
      } else if (pos == 'a') {
        if (S.compound && !S.endingOK) r->WordCode = "d";
      } else if (pos == 'n') {
        if (S.compound && !S.endingOK) {
          // A part in front of the last one of a compound.
          e.FeatureCount = 1;
          e.Pair(1) = FeaturePair{{'2', static_cast<char>(c.ClassByte)}};
          r->WordCode = "d";
        } else if (GermanNounContextProc != nullptr) {
          bool drop = false;
          GermanNounContextProc(r, drop, static_cast<std::int16_t>(j));
          if (drop) {
            DropReading(r);
            return;
          }
        }
      }
      e.FormClass = pos == 'p' ? 0 : EndingCodes[m];
      if (pos == 'a') {
        if (c.ClassByte == 1 && c.CodeByte3 == 1) {
          e.Code32 = "1";
        } else if (c.ClassByte == 1 && c.CodeByte3 == 2) {
          e.Code32 = "2";
        } else if (c.ClassByte == 2) {
          e.Code32 = "3";
        } else if (c.ClassByte != 1) {
          e.Code32 = ByteCode(c.ClassByte);
        }
      } else {
        e.Code32 = ByteCode(c.ClassByte);
      }
    } else {
      e.Code32.clear();
      e.SubclassCode.clear();
    }
    FillTargetEntry(e, j);
    if (j <= targetCount) {
      const TDictComponent& t = DictEntryTarget.Component(j);
      if (t.PosLetter == 'n' && t.CodeByte3 == 'a') r->SemCode = "o";
    }
  }
}

// Converts the members of the match as their endings ask; FALSE when the
// match must not become a reading.
bool ConvertMembers(int count) {
  bool add = true;
  for (int i = 1; i <= count && i <= kWindowSize; ++i) {
    const auto m = static_cast<std::size_t>(i);
    TDictComponent& c = DictEntrySource.Component(i);
    const std::string_view norm = S.normWords[m].view();
    if (GeStripped[m] != 0 && c.Word.view().starts_with("ge") && norm.starts_with("ge") && !norm.starts_with("geg")) {
      GeStripped[m] = 0;  // the "ge" belongs to the word itself
    }
    const std::int16_t code = EndingCodes[m];
    if (GeStripped[m] != 0 || (c.CodeByte6 >= 0x80 && IsFiniteFormClass(code))) {
      if (GeStripped[m] == 0 && In(code, {21, 22, 23, 41, 42})) {
        // The finite reading comes first.
        ++S.readingCounter;
        if (S.readingCounter <= kMaxReadingsPerWord) {
          const TDictEntry source = DictEntrySource;
          const TDictEntry target = DictEntryTarget;
          AddGermanReading(count);
          DictEntrySource = source;
          DictEntryTarget = target;
        }
      }
      if (c.PosLetter == 'r' ||
          (c.PosLetter == 'v' && In(code, {4, 21, 22, 41, 42, 231, 232, 431, 432, 511, 512, 513, 514}))) {
        const std::uint8_t o = FindTargetComponent(DictEntrySource, DictEntryTarget, i);
        if (o != 0) {
          TDictComponent& t = DictEntryTarget.Component(o);
          if (c.PosLetter == 'v' && t.ClassByte != '3') {
            add = false;
          } else {
            t.PosLetter = 'r';
            t.CodeA = t.CodeB;
            c.PosLetter = 'r';
            if (ParticipleFormProc != nullptr &&
                ParticipleFormProc(SourceIsRussian, WordReadings, i, 1, 1, "40", t.CodeA.view(), ' ', 4).empty()) {
              add = false;  // no Russian participle
            }
          }
        }
      }
      if (GeStripped[m] != 0 && c.PosLetter != 'v' && c.PosLetter != 'r' && c.PosLetter != 'y') add = false;
      break;
    }
    const std::uint8_t o = FindTargetComponent(DictEntrySource, DictEntryTarget, i);
    if (c.PosLetter == 'v' && In(code, {5, 6, 235, 236, 435, 436, 515, 516})) {
      if (o != 0 && DictEntryTarget.Component(o).PosLetter == 'v') {
        TDictComponent& t = DictEntryTarget.Component(o);
        t.PosLetter = 'r';
        t.CodeB = "i";
        c.PosLetter = 'r';
      }
    } else if (c.PosLetter == 'v' && code == 8) {
      if (o != 0 && DictEntryTarget.Component(o).PosLetter == 'v') {
        DictEntryTarget.Component(o).PosLetter = 'y';
        c.PosLetter = 'y';
      }
    } else if (c.PosLetter == 'a' && In(code, {3, 24, 433, 25, 434})) {
      if (o != 0) {
        const bool superlative = code == 25 || code == 434;
        TDictComponent& t = DictEntryTarget.Component(o);
        platform::String255 w = superlative ? kMost.view() : kMore.view();
        w += t.Word;
        t.Word = w.view().substr(0, kMaxWordLength);
        if (superlative && WordCount > 0 && GetGermanSourceWord(WordCount) == "am") {
          // "am" before a superlative says nothing of its own.
          KeepFirstReading(WordCount);
          if (TReadingEntry* e = EntryOf(FirstReadingOf(WordCount), 1); e != nullptr) {
            e->Form = "*";
            e->SubclassCode = "d";
            e->ClassCode = "d";
          }
        }
      }
    }
  }
  return add;
}

}  // namespace

TReading* ReadingToFill() {
  TReading* r = WordReadings;
  if (r == nullptr) return nullptr;
  while (r->Next != nullptr) r = r->Next;
  if (!r->SourceText.empty()) {
    TReading* added = NewReading(r, 0);
    r->Next = added;
    r = added;
  }
  return r;
}

void AppendTargetPlaceholder() {
  const int n = DictEntryTarget.ComponentCount;
  if (n < 1 || n >= kMaxComponents) return;
  const TDictComponent& last = DictEntryTarget.Component(n);
  std::uint8_t code = 0;
  if (last.PosLetter == 'v' && last.CodeByte3 >= '1' && last.CodeByte3 <= '7') {
    code = last.CodeByte3;
  } else if (last.PosLetter == 'n' && last.CodeByte4 >= '1' && last.CodeByte4 <= '7') {
    code = last.CodeByte4;
  } else {
    return;
  }
  DictEntryTarget.Component(n + 1) = Placeholder(code);
  DictEntryTarget.ComponentCount = static_cast<std::uint8_t>(n + 1);
}

void BuildItemReadings() {
  while (NextSubItem(DictSet, DictEntryTarget) == 0) {
    DictEntrySource = DictEntrySourceCopy;
    if (!S.prefixFound || DictEntrySource.Component(1).ClassByte == S.prefixNumber) {
      S.singleHit = true;
      AcceptDictionaryMatch(1);
    }
  }
  if ((S.lookAheadCount > 1 || DictEntrySourceCopy.Component(1).PosLetter == 'v') && !S.compound) {
    S.phraseStop = false;
    if (NextEntryItem(DictSet, DictEntrySource) == 0) {
      AnalysePhraseMembers();
      S.phraseFound = false;
      GenerateIdiomForms();
      EnumerateMemberForms(2, S.stem.view(), false);
    } else {
      S.phraseStop = true;
    }
  }
  if (!S.compound) {
    while (NextEntryItem(DictSet, DictEntrySource) == 0) AddTrailingVerbReading();
  }
}

void AcceptDictionaryMatch(int span) {
  if (WordReadings == nullptr) return;
  if (IsPhraseMark(DictEntryTarget.Level) || IsPhraseMark(DictEntryTarget.Mark)) {
    CurWordText = JoinedSourceWords();
    MatchSpan = 1;
  } else {
    MatchSpan = static_cast<std::int16_t>(span);
  }
  const int count = DictEntrySource.ComponentCount;
  if (MatchSpan < S.bestSpan) return;
  if (MatchSpan > S.bestSpan) {
    if (S.bestSpan != 0) DiscardReadings();
    S.readingCounter = 0;
    S.bestSpan = MatchSpan;
  }
  if (DictEntryTarget.Level >= '1' && DictEntryTarget.Level <= '8' && !NoReadingWithLevel()) return;
  if (!ConvertMembers(count)) return;
  ++S.readingCounter;
  if (S.compound && S.partCount > 0 && S.partCount != S.lastStoredPart) {
    if (WordReadings->Entries != nullptr) {
      if (WordCount >= kMaxPartWords) {
        S.partRefused = true;
        return;
      }
      // The previous part is finished: it becomes a word of the sentence.
      ++WordCount;
      TWordSlot& slot = SlotAt(WordCount);
      slot.FirstReading = WordReadings;
      slot.ReadingCount = static_cast<std::uint8_t>(std::min(ListLength(WordReadings), 255));
      slot.CapCode = LookAheadCaps[1];
      ClearSlotItemLists(WordCount);
      WordReadings = NewReading(nullptr, 0);
      S.readingCounter = 1;
    }
    S.lastStoredPart = S.partCount;
  }
  if (S.readingCounter <= kMaxReadingsPerWord) AddGermanReading(count);
}

void AddCaretReading(std::string_view sourceText, std::string_view baseText) {
  TReading* r = ReadingToFill();
  if (r == nullptr) return;
  AppendTargetPlaceholder();
  const int sourceCount = std::clamp<int>(DictEntrySource.ComponentCount, 0, kMaxEntries);
  const int targetCount = std::clamp<int>(DictEntryTarget.ComponentCount, 0, kMaxEntries);
  const int total = std::clamp(std::max(sourceCount, targetCount), 1, kMaxEntries);
  AllocateEntries(*r, total);
  r->WordSpan = 1;
  r->EntryCount = static_cast<std::uint8_t>(sourceCount);
  r->EntryCount2 = static_cast<std::uint8_t>(targetCount);
  r->SemCode = "^";
  r->SourceText = sourceText;
  r->BaseText = baseText;
  std::copy(MatchedAblautVariants.begin() + 1, MatchedAblautVariants.end(), r->AblautVariants.begin());
  for (int j = 1; j <= total; ++j) {
    TReadingEntry& e = r->Entries[j - 1];
    ClearEntry(e);
    if (j <= sourceCount) {
      const TDictComponent& c = DictEntrySource.Component(j);
      e.SubclassCode = ByteCode2(c.PosLetter);
      e.Code32 = ByteCode(c.ClassByte);
      e.PrefixIndex = c.ClassByte;
      e.InflVariant = static_cast<char>(c.CodeByte3);
      e.VerbKind = static_cast<char>(c.CodeByte4);
      e.PartKind = static_cast<char>(c.CodeByte5);
      e.FormClass = j == 1 ? EndingCodes[1] : 0;
    } else {
      e.SubclassCode.clear();
      e.ClassCode.clear();
      e.Code32.clear();
    }
    if (j <= targetCount) {
      const TDictComponent& t = DictEntryTarget.Component(j);
      e.ClassCode = ByteCode2(t.PosLetter);
      if (e.ClassCode == "n" && S.pluralMark) {
        e.Code30 = "2";
        e.InflKey1 = t.CodeB;
      } else {
        e.Code30 = ByteCode(t.ClassByte);
        e.InflKey1 = t.CodeA;
      }
      e.InflKey2 = t.CodeB;
      e.Form = t.Word;
    } else {
      e.Code30.clear();
      e.InflKey1.clear();
      e.InflKey2.clear();
      e.Form.clear();
    }
  }
}

}  // namespace german

void MarkTargetComponent(std::int32_t member) {
  const std::uint8_t o = FindTargetComponent(DictEntrySource, DictEntryTarget, member);
  if (o < 1 || o > kMaxComponents || o > DictEntryTarget.ComponentCount) return;
  TDictComponent& t = DictEntryTarget.Component(o);
  if (t.ClassByte == '2') return;
  t.CodeByte6 = t.ClassByte;
  t.ClassByte = '2';
  const platform::ShortString<2> a = t.CodeA;
  if (!t.CodeB.empty()) t.CodeA = t.CodeB;
  t.CodeB = a;
}

bool TestPrecedingClassD(std::uint8_t wordPos, char ch) {
  TReading* first = FirstReadingOf(wordPos);
  if (first == nullptr) return false;
  std::int16_t word = wordPos;
  std::int16_t entry = first->EntryCount;
  if (entry < 1) entry = 1;
  std::int16_t status = 0;
  for (;;) {
    const TReadingEntry* e = EntryOf(FirstReadingOf(word), entry);
    if (e == nullptr || !(e->SubclassCode == "d" || e->SubclassCode == kZeroCode)) break;
    PrevEntry(word, entry, status);
    if (status == 2) return false;
  }
  for (const TReading* r = FirstReadingOf(word); r != nullptr; r = r->Next) {
    if (r->EntryTotal == 0) continue;
    const TReadingEntry& last = r->Entries[r->EntryTotal - 1];
    if (last.SubclassCode == "p" && last.Code32.size() == 1 && last.Code32[1] == ch) return true;
  }
  return false;
}

}  // namespace mireld
