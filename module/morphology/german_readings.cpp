// From an accepted dictionary match to the readings of the word.
#include <algorithm>
#include <string_view>

#include "dictfile/dict_set.h"
#include "module/model/dictionary/component_matching.h"
#include "module/model/reading_pool.h"
#include "module/model/reading_queries.h"
#include "module/model/word_forms.h"
#include "module/morphology/german_analysis.h"
#include "module/morphology/german_analysis_state.h"
#include "module/morphology/german_endings.h"
#include "module/morphology/morphology_context.h"
#include "platform/strings/literals.h"

namespace mireld {

namespace german {

namespace {

// Each match adds to readingCounter, and once the counter passes this bound no further reading is
// built. The extra finite reading in ConvertMembers counts too. The counter is reset to 0 when a
// longer span wins, and to 1 when a compound part is stored.
constexpr int kMaxReadingsPerWord = 100;
// Once the sentence holds this many words, a finished compound part is not stored: partRefused is
// set and the match is dropped.
constexpr int kMaxPartWords = 89;

// In ConvertMembers these are put in front of the target word for a comparative or a superlative,
// and the result is cut to kMaxWordLength.
constexpr auto kMore = platform::cp1251("более ");
constexpr auto kMost = platform::cp1251("наиболее ");
// The target verb word and its CodeA that FillReadingHead blanks to "*" when the source is a
// present form of sein.
constexpr auto kBe = platform::cp1251("б");
constexpr auto kBeKey = platform::cp1251("дб");

// Every present form of sein, also with the capital of a sentence start: the
// Russian present of быть is not said (ты готов, not ты будешь готов).
bool IsPresentOfSein(std::string_view s) {
  if (s.empty()) return false;
  // Only the first letter is folded, so "Ist" matches "ist" but "IST" does not.
  const char first = s[0] >= 'A' && s[0] <= 'Z' ? static_cast<char>(s[0] - 'A' + 'a') : s[0];
  // Views made by the compiler: a list of C strings measured each at every
  // reading.
  static constexpr std::string_view kForms[] = {"bin", "bist", "ist", "sind", "seid"};
  // Every listed form is non-empty, so f[0] is in range; the rest must match exactly, so "ist da"
  // fails on its trailing text.
  for (std::string_view f : kForms)
    if (f[0] == first && f.substr(1) == s.substr(1)) return true;
  return false;
}

// Wraps one raw byte as a one-character code, so a class or part-of-speech byte can be compared
// with literals such as "2" or "n".
Code1 ByteCode(std::uint8_t b) { return Code1(std::string_view(reinterpret_cast<const char*>(&b), 1)); }
Code2 ByteCode2(std::uint8_t b) { return Code2(std::string_view(reinterpret_cast<const char*>(&b), 1)); }

// Either mark makes AcceptDictionaryMatch take the joined source words with span 1, and makes
// FillReadingHead use wordText as the source text.
bool IsPhraseMark(std::uint8_t b) { return b == '*' || b == '&'; }

// The ending codes ConvertMembers asks about, as switches: the lists were
// searched at every member of every match.
bool IsPlainFiniteCode(std::int16_t code) {
  // A member with no stripped "ge" and one of these codes gets a finite reading before its
  // participle conversion. 21, 22, 41 and 42 are also in IsParticipleCode, so such a match can
  // give both readings.
  switch (code) {
    case 21: case 22: case 23: case 41: case 42: return true;
    default: return false;
  }
}
// A verb member with one of these codes is turned into a participle ('r') when its target member's
// aspect allows one.
bool IsParticipleCode(std::int16_t code) {
  switch (code) {
    case 4: case 21: case 22: case 41: case 42: case 231: case 232: case 431: case 432:
    case 511: case 512: case 513: case 514:
    case 11: case 12: case 13: case 73: case 74: case 75: case 76: return true;
    default: return false;
  }
}
// A verb member with one of these codes becomes 'r' with target CodeB "i".
bool IsPresentParticipleCode(std::int16_t code) {
  switch (code) {
    case 5: case 6: case 77: case 78: case 235: case 236: case 435: case 436: case 515: case 516: return true;
    default: return false;
  }
}
// 25 and 434 are taken as superlative; the other codes are taken as comparative.
bool IsDegreeCode(std::int16_t code) {
  switch (code) {
    case 3: case 24: case 433: case 25: case 434: return true;
    default: return false;
  }
}

// A "*" member with part of speech 'p'. It is appended to the source with class '4' after a verb
// whose CodeByte3 is 't', and to the target by AppendTargetPlaceholder.
TDictComponent Placeholder(std::uint8_t classByte) {
  TDictComponent c;
  c.Word = "*";
  c.PosLetter = 'p';
  c.ClassByte = classByte;
  return c;
}

platform::String255 JoinedSourceWords(LookupState& lookup) {
  platform::String255 t;
  // Counts above kMaxComponents are cut off; members are joined by single blanks.
  for (int i = 1; i <= lookup.DictEntrySource.ComponentCount && i <= kMaxComponents; ++i) {
    if (i > 1) t += ' ';
    t += lookup.DictEntrySource.Component(i).Word;
  }
  return t;
}

int ListLength(const TReading* r) {
  int n = 0;
  for (; r != nullptr; r = r->Next) ++n;
  return n;
}

// Frees every reading of the word and leaves one cleared head.
void DiscardReadings(Sentence& sn) {
  // The tail is freed first and the head is only cleared, so sn.WordReadings still points at a
  // live head that ReadingToFill can fill again.
  FreeWordReadingsTail(sn);
  sn.Pool.FreeEntries(sn.WordReadings->Entries);
  InitReading(*sn.WordReadings);
}

// Removes reading r, built last, from the word's list.
void DropReading(Sentence& sn, TReading* r) {
  // The head is cleared in place rather than freed, so the word's list pointer stays valid.
  if (r == sn.WordReadings) {
    sn.Pool.FreeEntries(r->Entries);
    InitReading(*r);
    return;
  }
  // The reading is unlinked from its neighbours before it is freed.
  if (r->Prev != nullptr) r->Prev->Next = r->Next;
  if (r->Next != nullptr) r->Next->Prev = r->Prev;
  FreeReading(sn, r);
}

bool NoReadingWithLevel(MorphologyContext& cx) {
  LookupState& lookup = cx.lookup;
  Sentence& sn = cx.sentence;
  // AcceptDictionaryMatch uses this to keep at most one reading for each level byte '1' to '8',
  // compared with the readings' SemCode.
  const Code1 level = ByteCode(lookup.DictEntryTarget.Level);
  for (const TReading* r = sn.WordReadings; r != nullptr; r = r->Next) {
    if (r->SemCode == level) return false;
  }
  return true;
}

void FillTargetEntry(LookupState& lookup, TReadingEntry& e, int j) {
  // Past the target's members only the target-side fields are cleared; the source-side fields
  // filled just before are left as they are.
  if (j > lookup.DictEntryTarget.ComponentCount) {
    e.Form.clear();
    e.Code30.clear();
    e.ClassCode.clear();
    e.InflKey1.clear();
    e.InflKey2.clear();
    return;
  }
  const TDictComponent& t = lookup.DictEntryTarget.Component(j);
  e.Form = t.Word;
  e.Code30 = ByteCode(t.ClassByte);
  e.ClassCode = ByteCode2(t.PosLetter);
  // This runs after FillSourceEntry and overrides its PrefixIndex. For a class "2" noun, CodeByte6
  // holds the class that MarkTargetComponent saved.
  if (e.ClassCode == "n" && e.Code30 == "2") e.PrefixIndex = t.CodeByte6;
  e.InflKey1 = t.CodeA;
  e.InflKey2 = t.CodeB;
}

// The reading's own fields: its span, its texts, its mark and word code.
void FillReadingHead(AnalysisState& S, TReading& r, int count, int sourceCount, int targetCount) {
  MorphologyContext& cx = S.cx;
  LookupState& lookup = cx.lookup;
  Sentence& sn = cx.sentence;
  // matchSpan was set by AcceptDictionaryMatch, to 1 for phrase-marked targets.
  r.WordSpan = S.matchSpan;
  r.EntryCount = static_cast<std::uint8_t>(sourceCount);
  r.EntryCount2 = static_cast<std::uint8_t>(targetCount);
  r.BaseText = S.wordText;
  r.SourceText = S.origWords[1];
  // For a phrase-marked source with two or more members, the source text becomes wordText.
  // Otherwise each real member adds its text word: origWords "gab" and "auf" give "gab auf".
  for (int k = 2; k <= count && k <= kWindowSize; ++k) {
    if (IsPhraseMark(lookup.DictEntrySource.Mark)) {
      r.SourceText = S.wordText;
    } else if (k <= sourceCount && lookup.DictEntrySource.Component(k).Word != "*" &&
               !S.origWords[static_cast<std::size_t>(k)].empty()) {
      r.SourceText += ' ';
      r.SourceText += S.origWords[static_cast<std::size_t>(k)];
    }
  }
  // This only fits a one-word source text, since a joined text carries a blank that none of the
  // forms has.
  if (IsPresentOfSein(r.SourceText.view())) {
    // The present forms of sein leave the Russian verb unsaid.
    for (int j = 1; j <= targetCount; ++j) {
      TDictComponent& t = lookup.DictEntryTarget.Component(j);
      // Only the first matching target member is blanked. The change is made to DictEntryTarget
      // itself, so FillTargetEntry later copies the "*".
      if (t.Word == kBe.view() && t.PosLetter == 'v' && t.CodeA == kBeKey.view()) {
        t.Word = "*";
        t.CodeA.clear();
        t.CodeB.clear();
        break;
      }
    }
  }
  r.ListedName = lookup.DictEntryTarget.Mark == kNameMark;
  // Target Mark wins over Level; with neither set, SemCode is a blank.
  if (lookup.DictEntryTarget.Mark != 0) {
    r.SemCode = ByteCode(lookup.DictEntryTarget.Mark);
  } else if (lookup.DictEntryTarget.Level != 0) {
    r.SemCode = ByteCode(lookup.DictEntryTarget.Level);
  } else {
    r.SemCode = " ";
  }
  // MatchedAblautVariants is read from index 1, so its first element is skipped.
  std::copy(lookup.MatchedAblautVariants.begin() + 1, lookup.MatchedAblautVariants.end(), r.AblautVariants.begin());
  // zuFound is checked last and overrides the "D" code.
  if (S.compound || sn.WordReadings->WordCode == "d" || sn.WordReadings->WordCode == "D") r.WordCode = "D";
  if (S.zuFound) r.WordCode = "z";
}

// Entry e from source member j of the match; false when the noun's context
// rules the reading out.
bool FillSourceEntry(AnalysisState& S, TReading* r, TReadingEntry& e, int j, bool seinPerfect) {
  MorphologyContext& cx = S.cx;
  LookupState& lookup = cx.lookup;
  const auto m = static_cast<std::size_t>(j);
  const TDictComponent& c = lookup.DictEntrySource.Component(j);
  e.SubclassCode = ByteCode2(c.PosLetter);
  const std::string_view src = r->SourceText.view();
  // A participle in -en without ge- is a strong verb's (bekommen, verloren):
  // a weak verb's -en (spazieren, telefonieren) is its infinitive or plural.
  if (lookup.GeStripped[m] != 0) {
    e.PartKind = 'g';
  } else if (c.CodeByte6 >= 0x80 &&
             (src.ends_with('t') || IsFiniteFormClass(lookup.EndingCodes[m]) ||
              IsParticipleAttributeCode(lookup.EndingCodes[m]) || (src.ends_with("en") && HasRealCodeB(c)))) {
    e.PartKind = 'G';
  } else {
    e.PartKind = 0;
  }
  e.PrefixIndex = 0;
  e.InflVariant = 0;
  e.VerbKind = 0;
  const std::uint8_t pos = c.PosLetter;
  // 'r' and 'y' are the participle and the 'y' forms that ConvertMembers makes from verbs, so they
  // keep the verb's prefix index, variant and kind. seinPerfect forces the kind to 'f'.
  if (pos == 'v' || pos == 'r' || pos == 'y') {
    e.PrefixIndex = c.ClassByte;
    e.InflVariant = static_cast<char>(c.CodeByte3);
    e.VerbKind = seinPerfect ? 'f' : static_cast<char>(c.CodeByte4);
    // A zu-infinitive gets the single feature pair '0','0'.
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
    } else {
      // CheckNounContext may set drop; AddGermanReading then removes the half-built reading.
      bool drop = false;
      cx.GermanAnalysis->CheckNounContext(cx, r, drop, static_cast<std::int16_t>(j), S.wordText.view());
      if (drop) return false;
    }
  }
  // Placeholders ('p') get no ending class.
  e.FormClass = pos == 'p' ? 0 : lookup.EndingCodes[m];
  if (pos == 'a') {
    // Adjective class 1 maps to "1" or "2" by CodeByte3, and class 2 maps to "3". Other classes
    // keep their own byte, and class 1 with any other CodeByte3 leaves Code32 untouched.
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
  return true;
}

void AddGermanReading(AnalysisState& S, int count) {
  MorphologyContext& cx = S.cx;
  LookupState& lookup = cx.lookup;
  Sentence& sn = cx.sentence;
  // geworden is the full verb стать, never the auxiliary's empty word.
  const bool seinPerfect = IsParticipleOfSeinOrWerden(S.origWords[1].view());
  // A participle of sein or werden whose translation starts with "*" gives no reading at all.
  if (seinPerfect && lookup.DictEntryTarget.ComponentCount >= 1 && lookup.DictEntryTarget.Component(1).Word == "*")
    return;
  TReading* r = ReadingToFill(sn);
  if (r == nullptr) return;
  const int n = lookup.DictEntrySource.ComponentCount;
  // The source placeholder is only added while there is room; it raises ComponentCount, so
  // ConvertMembers saves and restores the entries around its extra call.
  if (n >= 1 && n < kMaxComponents) {
    const TDictComponent& last = lookup.DictEntrySource.Component(n);
    if (last.PosLetter == 'v' && last.CodeByte3 == 't') {
      lookup.DictEntrySource.Component(n + 1) = Placeholder('4');
      lookup.DictEntrySource.ComponentCount = static_cast<std::uint8_t>(n + 1);
    }
  }
  AppendTargetPlaceholder(lookup);
  const int sourceCount = std::clamp<int>(lookup.DictEntrySource.ComponentCount, 0, kMaxEntries);
  const int targetCount = std::clamp<int>(lookup.DictEntryTarget.ComponentCount, 0, kMaxEntries);
  // total is at least 1, so every reading gets one entry even when both sides are empty.
  const int total = std::clamp(std::max(sourceCount, targetCount), 1, kMaxEntries);
  // A fresh, cleared block every time: entries the match leaves alone stay empty.
  AllocateEntries(sn, *r, total);
  FillReadingHead(S, *r, count, sourceCount, targetCount);

  for (int j = 1; j <= total; ++j) {
    TReadingEntry& e = r->Entries[j - 1];
    if (j <= sourceCount) {
      // When the noun's context rules the reading out, it is removed at once and the remaining
      // entries are never filled.
      if (!FillSourceEntry(S, r, e, j, seinPerfect)) {
        DropReading(sn, r);
        return;
      }
    } else {
      e.Code32.clear();
      e.SubclassCode.clear();
    }
    FillTargetEntry(lookup, e, j);
    if (j <= targetCount) {
      const TDictComponent& t = lookup.DictEntryTarget.Component(j);
      // A target noun with CodeByte3 'a' overrides the SemCode that FillReadingHead chose.
      if (t.PosLetter == 'n' && t.CodeByte3 == 'a') r->SemCode = "o";
    }
  }
}

// Converts the members of the match as their endings ask; FALSE when the
// match must not become a reading.
bool ConvertMembers(AnalysisState& S, int count) {
  MorphologyContext& cx = S.cx;
  LookupState& lookup = cx.lookup;
  Sentence& sn = cx.sentence;
  bool add = true;
  // Members are converted in order until the first one with a stripped "ge" or a finite or
  // participle ending; the break below ends the loop there.
  for (int i = 1; i <= count && i <= kWindowSize; ++i) {
    const auto m = static_cast<std::size_t>(i);
    TDictComponent& c = lookup.DictEntrySource.Component(i);
    const std::string_view norm = S.normWords[m].view();
    // Dictionary word "gewinnen" with text "gewonnen" clears the strip. "gehen" with "gegangen"
    // keeps it, because the text begins with "geg".
    if (lookup.GeStripped[m] != 0 && c.Word.view().starts_with("ge") && norm.starts_with("ge") &&
        !norm.starts_with("geg")) {
      lookup.GeStripped[m] = 0;  // the "ge" belongs to the word itself
    }
    const std::int16_t code = lookup.EndingCodes[m];
    if (lookup.GeStripped[m] != 0 ||
        (c.CodeByte6 >= 0x80 && (IsFiniteFormClass(code) || IsParticipleAttributeCode(code)))) {
      if (lookup.GeStripped[m] == 0 && IsPlainFiniteCode(code)) {
        // The finite reading comes first.
        ++S.readingCounter;
        if (S.readingCounter <= kMaxReadingsPerWord) {
          // AddGermanReading appends placeholders and may blank target members, so both entries
          // are copied here and put back for the participle conversion that follows.
          const TDictEntry source = lookup.DictEntrySource;
          const TDictEntry target = lookup.DictEntryTarget;
          AddGermanReading(S, count);
          lookup.DictEntrySource = source;
          lookup.DictEntryTarget = target;
        }
      }
      if (c.PosLetter == 'r' ||
          (c.PosLetter == 'v' && IsParticipleCode(code))) {
        // FindTargetComponent gives the target member that belongs to source member i, or 0 when
        // there is none.
        const std::uint8_t o = FindTargetComponent(lookup.DictEntrySource, lookup.DictEntryTarget, i);
        if (o != 0) {
          TDictComponent& t = lookup.DictEntryTarget.Component(o);
          // "3" and "0" are the aspects (perfective, imperfective); either
          // has a participle when its second paradigm key builds one.
          if (c.PosLetter == 'v' && t.ClassByte != '3' && t.ClassByte != '0') {
            add = false;
          } else {
            t.PosLetter = 'r';
            // The participle is built from the second paradigm key.
            t.CodeA = t.CodeB;
            c.PosLetter = 'r';
            if (cx.GermanAnalysis
                    ->ParticipleForm(cx, sn.Source->Direction, sn.WordReadings, i, 1, 1, "40", t.CodeA.view(), ' ', 4)
                    .empty()) {
              add = false;  // no Russian participle
            }
          }
        }
      }
      // A stripped "ge" on anything but a verb form rules the match out.
      if (lookup.GeStripped[m] != 0 && c.PosLetter != 'v' && c.PosLetter != 'r' && c.PosLetter != 'y') add = false;
      break;
    }
    const std::uint8_t o = FindTargetComponent(lookup.DictEntrySource, lookup.DictEntryTarget, i);
    if (c.PosLetter == 'v' && IsPresentParticipleCode(code)) {
      if (o != 0 && lookup.DictEntryTarget.Component(o).PosLetter == 'v') {
        TDictComponent& t = lookup.DictEntryTarget.Component(o);
        t.PosLetter = 'r';
        t.CodeB = "i";
        c.PosLetter = 'r';
      }
    } else if (c.PosLetter == 'v' && code == 8) {
      if (o != 0 && lookup.DictEntryTarget.Component(o).PosLetter == 'v') {
        lookup.DictEntryTarget.Component(o).PosLetter = 'y';
        c.PosLetter = 'y';
      }
    } else if (c.PosLetter == 'a' && IsDegreeCode(code)) {
      if (o != 0) {
        const bool superlative = code == 25 || code == 434;
        TDictComponent& t = lookup.DictEntryTarget.Component(o);
        platform::String255 w = superlative ? kMost.view() : kMore.view();
        w += t.Word;
        // The prefixed word is cut to kMaxWordLength.
        t.Word = w.view().substr(0, kMaxWordLength);
        // The sentence's previous word "am" keeps its first reading only, and that reading's first
        // entry becomes "*" with code "d".
        if (superlative && sn.WordCount > 0 && GetGermanSourceWord(sn, sn.WordCount) == "am") {
          // "am" before a superlative says nothing of its own.
          KeepFirstReading(sn, sn.WordCount);
          if (TReadingEntry* e = EntryOf(FirstReadingOf(sn, sn.WordCount), 1); e != nullptr) {
            e->Form = "*";
            e->SubclassCode = "d";
            e->ClassCode = "d";
          }
        }
      }
    }
  }
  // Conversions already made to the entries stay in place even when the result is false.
  return add;
}

}  // namespace

TReading* ReadingToFill(Sentence& sn) {
  TReading* r = sn.WordReadings;
  if (r == nullptr) return nullptr;
  while (r->Next != nullptr) r = r->Next;
  // A reading with an empty SourceText, such as a head cleared by DiscardReadings or DropReading,
  // is filled again; otherwise a new reading is appended.
  if (!r->SourceText.empty()) {
    TReading* added = NewReading(sn, r, 0);
    r->Next = added;
    r = added;
  }
  return r;
}

void AppendTargetPlaceholder(LookupState& lookup) {
  const int n = lookup.DictEntryTarget.ComponentCount;
  // Nothing is added when the target is empty or full. After one call the last member is a 'p', so
  // a second call adds nothing more.
  if (n < 1 || n >= kMaxComponents) return;
  const TDictComponent& last = lookup.DictEntryTarget.Component(n);
  std::uint8_t code = 0;
  if (last.PosLetter == 'v' && last.CodeByte3 >= '1' && last.CodeByte3 <= '7') {
    code = last.CodeByte3;
  } else if (last.PosLetter == 'n' && last.CodeByte4 >= '1' && last.CodeByte4 <= '7') {
    code = last.CodeByte4;
  } else {
    return;
  }
  lookup.DictEntryTarget.Component(n + 1) = Placeholder(code);
  lookup.DictEntryTarget.ComponentCount = static_cast<std::uint8_t>(n + 1);
}

void BuildItemReadings(AnalysisState& S) {
  MorphologyContext& cx = S.cx;
  Dictionaries& dicts = cx.dictionaries;
  LookupState& lookup = cx.lookup;
  while (NextSubItem(dicts.DictSet, lookup.DictEntryTarget) == 0) {
    // The source is taken from the copy for each translation, because AcceptDictionaryMatch
    // changes it.
    lookup.DictEntrySource = lookup.DictEntrySourceCopy;
    // When a separable prefix was found, only entries with the same prefix number are accepted.
    if (!S.prefixFound || lookup.DictEntrySource.Component(1).ClassByte == S.prefixNumber) {
      S.singleHit = true;
      AcceptDictionaryMatch(S, 1);
    }
  }
  // Phrases are sought only when more text words follow or the word is a verb, and never inside a
  // compound.
  if ((S.lookAheadCount > 1 || lookup.DictEntrySourceCopy.Component(1).PosLetter == 'v') && !S.compound) {
    S.phraseStop = false;
    // The item position is saved before advancing, so PhrasesPassedWithoutSearch can return to it.
    const std::size_t mark = EntryItemMark(dicts.DictSet);
    if (NextEntryItem(dicts.DictSet, lookup.DictEntrySource) == 0) {
      AnalysePhraseMembers(S);
      S.phraseFound = false;
      // If the search cannot be passed over, the first phrase's forms are built and the window's
      // texts are walked from the stem.
      if (!PhrasesPassedWithoutSearch(S, mark)) {
        GenerateIdiomForms(S);
        EnumerateMemberForms(S, 2, S.stem.view(), false);
      }
    } else {
      S.phraseStop = true;
    }
  }
  if (!S.compound) {
    while (NextEntryItem(dicts.DictSet, lookup.DictEntrySource) == 0) AddTrailingVerbReading(S);
  }
}

void AcceptDictionaryMatch(AnalysisState& S, int span) {
  MorphologyContext& cx = S.cx;
  LookupState& lookup = cx.lookup;
  Sentence& sn = cx.sentence;
  if (sn.WordReadings == nullptr) return;
  if (IsPhraseMark(lookup.DictEntryTarget.Level) || IsPhraseMark(lookup.DictEntryTarget.Mark)) {
    S.wordText = JoinedSourceWords(lookup);
    S.matchSpan = 1;
  } else {
    S.matchSpan = static_cast<std::int16_t>(span);
  }
  const int count = lookup.DictEntrySource.ComponentCount;
  // Shorter spans are ignored. A longer span discards every reading so far: a two-word match
  // removes the one-word readings.
  if (S.matchSpan < S.bestSpan) return;
  if (S.matchSpan > S.bestSpan) {
    if (S.bestSpan != 0) DiscardReadings(sn);
    S.readingCounter = 0;
    S.bestSpan = S.matchSpan;
  }
  if (lookup.DictEntryTarget.Level >= '1' && lookup.DictEntryTarget.Level <= '8' && !NoReadingWithLevel(cx)) return;
  if (!ConvertMembers(S, count)) return;
  ++S.readingCounter;
  // When a compound moves to a new part, the list built so far is stored as a sentence word and a
  // new head is started.
  if (S.compound && S.partCount > 0 && S.partCount != S.lastStoredPart) {
    if (sn.WordReadings->Entries != nullptr) {
      if (sn.WordCount >= kMaxPartWords) {
        S.partRefused = true;
        return;
      }
      // The previous part is finished: it becomes a word of the sentence.
      ++sn.WordCount;
      TWordSlot& slot = SlotAt(sn, sn.WordCount);
      slot.FirstReading = sn.WordReadings;
      // The count is capped at 255 to fit the byte.
      slot.ReadingCount = static_cast<std::uint8_t>(std::min(ListLength(sn.WordReadings), 255));
      slot.CapCode = lookup.LookAheadCaps[1];
      slot.ReadAt = static_cast<std::uint8_t>(sn.WordCount);
      ClearSlotItemLists(sn, sn.WordCount);
      sn.WordReadings = NewReading(sn, nullptr, 0);
      // The counter restarts at 1 because the current match already counts toward the new part.
      S.readingCounter = 1;
    }
    S.lastStoredPart = S.partCount;
  }
  if (S.readingCounter <= kMaxReadingsPerWord) AddGermanReading(S, count);
}

void AddCaretReading(AnalysisState& S, std::string_view sourceText, std::string_view baseText) {
  MorphologyContext& cx = S.cx;
  LookupState& lookup = cx.lookup;
  Sentence& sn = cx.sentence;
  TReading* r = ReadingToFill(sn);
  if (r == nullptr) return;
  AppendTargetPlaceholder(lookup);
  const int sourceCount = std::clamp<int>(lookup.DictEntrySource.ComponentCount, 0, kMaxEntries);
  const int targetCount = std::clamp<int>(lookup.DictEntryTarget.ComponentCount, 0, kMaxEntries);
  const int total = std::clamp(std::max(sourceCount, targetCount), 1, kMaxEntries);
  AllocateEntries(sn, *r, total);
  r->WordSpan = 1;
  r->EntryCount = static_cast<std::uint8_t>(sourceCount);
  r->EntryCount2 = static_cast<std::uint8_t>(targetCount);
  // Caret readings always span one word and keep the member bytes raw; only member 1 gets its
  // ending class.
  r->SemCode = "^";
  r->SourceText = sourceText;
  r->BaseText = baseText;
  std::copy(lookup.MatchedAblautVariants.begin() + 1, lookup.MatchedAblautVariants.end(), r->AblautVariants.begin());
  for (int j = 1; j <= total; ++j) {
    TReadingEntry& e = r->Entries[j - 1];
    if (j <= sourceCount) {
      const TDictComponent& c = lookup.DictEntrySource.Component(j);
      e.SubclassCode = ByteCode2(c.PosLetter);
      e.Code32 = ByteCode(c.ClassByte);
      e.PrefixIndex = c.ClassByte;
      e.InflVariant = static_cast<char>(c.CodeByte3);
      e.VerbKind = static_cast<char>(c.CodeByte4);
      e.PartKind = static_cast<char>(c.CodeByte5);
      e.FormClass = j == 1 ? lookup.EndingCodes[1] : 0;
    } else {
      e.SubclassCode.clear();
      e.ClassCode.clear();
      e.Code32.clear();
    }
    if (j <= targetCount) {
      const TDictComponent& t = lookup.DictEntryTarget.Component(j);
      e.ClassCode = ByteCode2(t.PosLetter);
      // pluralMark was set when a leading noun stood in the text with an "en" plural, so its
      // target is given class "2" and CodeB as its first key.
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

void MarkTargetComponent(LookupState& lookup, std::int32_t member) {
  const std::uint8_t o = FindTargetComponent(lookup.DictEntrySource, lookup.DictEntryTarget, member);
  if (o < 1 || o > kMaxComponents || o > lookup.DictEntryTarget.ComponentCount) return;
  TDictComponent& t = lookup.DictEntryTarget.Component(o);
  // The swap is done only once: a member already in class '2' is left alone, so a second call
  // cannot swap the keys back.
  if (t.ClassByte == '2') return;
  // The old class byte is kept in CodeByte6, where FillTargetEntry reads it as the prefix index.
  t.CodeByte6 = t.ClassByte;
  t.ClassByte = '2';
  const platform::ShortString<2> a = t.CodeA;
  // With an empty CodeB, CodeA stays as it is and CodeB becomes a copy of it.
  if (!t.CodeB.empty()) t.CodeA = t.CodeB;
  t.CodeB = a;
}

bool TestPrecedingClassD(Sentence& sn, std::uint8_t wordPos, char ch) {
  TReading* first = FirstReadingOf(sn, wordPos);
  if (first == nullptr) return false;
  // The walk starts at the last entry of the word's first reading, or at entry 1 when the reading
  // has none.
  SentenceCursor pos{wordPos, static_cast<std::int16_t>(first->EntryCount < 1 ? 1 : first->EntryCount)};
  // Entries coded "d" or kZeroCode are stepped over backward; running off the start of the
  // sentence gives false.
  for (;;) {
    const TReadingEntry* e = EntryOf(FirstReadingOf(sn, pos.word), pos.entry);
    if (e == nullptr || !(e->SubclassCode == "d" || e->SubclassCode == kZeroCode)) break;
    if (!pos.Prev(sn)) return false;
  }
  // Any reading of the word reached whose last entry is a 'p' with the one-character Code32 ch
  // gives true.
  for (const TReading* r = FirstReadingOf(sn, pos.word); r != nullptr; r = r->Next) {
    if (r->EntryTotal == 0) continue;
    const TReadingEntry& last = r->Entries[r->EntryTotal - 1];
    if (last.SubclassCode == "p" && last.Code32.size() == 1 && last.Code32[1] == ch) return true;
  }
  return false;
}

}  // namespace mireld
