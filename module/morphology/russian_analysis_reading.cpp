// Building one reading of a Russian source word from the matched dictionary
// entry and the armok rows of its endings.
#include <algorithm>

#include "dictfile/inflection_tables.h"
#include "module/model/class_codes.h"
#include "module/model/dictionary/component_matching.h"
#include "module/model/reading_queries.h"
#include "module/morphology/german_verb_forms.h"
#include "module/morphology/morphology_context.h"
#include "module/morphology/russian_analysis.h"

namespace mireld {

namespace {

constexpr char kCyrO = '\xEE';  // о, semantic code of animate nouns
constexpr std::string_view kVerbKey = "4\xE0";  // class number of verbs, "4а"

Code1 ByteCode(std::uint8_t b) { return Code1(std::string_view(reinterpret_cast<const char*>(&b), 1)); }
Code2 ByteCode2(std::uint8_t b) { return Code2(std::string_view(reinterpret_cast<const char*>(&b), 1)); }

bool IsDigit17(std::uint8_t b) { return b >= '1' && b <= '7'; }
bool IsAnyOf(std::uint8_t b, std::string_view letters) { return b != 0 && letters.find(static_cast<char>(b)) != std::string_view::npos; }
bool CodeIsAnyOf(const Code2& code, std::string_view letters) {
  return code.size() == 1 && IsAnyOf(static_cast<std::uint8_t>(code[1]), letters);
}
// A code that carries something: neither empty nor the zero code.
bool RealCode(const Code2& code) { return !code.empty() && !IsZeroCode(code); }

int Clamp18(int n) { return std::clamp(n, 1, kMaxEntries); }

// Source member that gets an implied pronoun: its person or case code asks the
// other language to spell it out.
int SourcePlaceholderCandidate(const TDictEntry& source, const TDictEntry& target, int count) {
  if (count >= kMaxEntries) return 0;
  for (int j = 1; j <= count; ++j) {
    const TDictComponent& c = source.Component(j);
    const std::uint8_t code3 = c.CodeByte3;
    if (IsDigit17(code3)) {
      if (c.PosLetter == 'v' && c.CodeByte5 == 0 && !(j == 1 && target.Component(1).PosLetter == 's')) return j;
      if (c.PosLetter == 'y') return j;
      if ((c.PosLetter == 'w' || c.PosLetter == 's') && code3 != '4') return j;
    }
    if (c.PosLetter == 'n' && IsDigit17(c.CodeByte4)) return j;
  }
  return 0;
}

int TargetPlaceholderCandidate(const TDictEntry& target, int count) {
  if (count >= kMaxEntries) return 0;
  for (int k = 1; k <= count; ++k) {
    const TDictComponent& c = target.Component(k);
    if (c.CodeByte3 == 't' && (((c.PosLetter == 'v' || c.PosLetter == 'z') && c.CodeByte5 == 0) ||
                               IsAnyOf(c.PosLetter, "yws")))
      return k;
    if (c.PosLetter == 'n' && IsDigit17(c.CodeByte4)) return k;
  }
  return 0;
}

// Makes entry `e` the source placeholder of member `ph`; false when the member
// does not call for one.
bool MakeSourcePlaceholder(TReadingEntry& e, const TReadingEntry& member, const TDictComponent& c) {
  const std::uint8_t code3 = c.CodeByte3;
  const Code2& s = member.SubclassCode;
  std::uint8_t code32 = 0;
  if ((IsDigit17(code3) && CodeIsAnyOf(s, "vyr")) || (CodeIsAnyOf(s, "ws") && code3 != '4')) {
    code32 = code3;
  } else if (CodeIs(s, 'n') && IsDigit17(c.CodeByte4)) {
    code32 = c.CodeByte4;
  } else {
    return false;
  }
  e.SubclassCode = (CodeIs(s, 'r') && code3 == '4') ? Code2(kZeroCode) : Code2("p");
  e.Form = "*";
  e.Code32 = ByteCode(code32);
  return true;
}

bool MakeTargetPlaceholder(TReadingEntry& e, const TReadingEntry& member, const TDictComponent& c) {
  const std::uint8_t t = c.CodeByte3;
  const Code2& cls = member.ClassCode;
  std::uint8_t code30 = 0;
  if (((IsDigit17(t) || t == 't') && CodeIsAnyOf(cls, "vyrz")) || (CodeIsAnyOf(cls, "ws") && t != '4')) {
    code30 = t == 't' ? '4' : t;
  } else if (CodeIs(cls, 'n') && IsDigit17(c.CodeByte4)) {
    code30 = c.CodeByte4;
  } else {
    return false;
  }
  e.ClassCode = (CodeIs(cls, 'r') && t == '4') ? Code2(kZeroCode) : Code2("p");
  e.Form = "*";
  e.Code30 = ByteCode(code30);
  return true;
}

// Feature pairs of source member l from the rows of its ending. Only rows
// recorded for this word are read, and never outside the loaded table.
void TakeFeatures(InflectionTables& tables, const RussianReadingInput& in, const TReading& reading, TReadingEntry& e,
                  int l, Code2 key, bool isFirstMember) {
  if (in.Rows.EndLen[static_cast<std::size_t>(l)] == 0 && !RealCode(e.InflKey0)) return;
  int row = in.Rows.Row[static_cast<std::size_t>(l)];
  int limit = in.Rows.RowLimit[static_cast<std::size_t>(l)];
  if (in.Participle.NN && isFirstMember) {
    row = in.Participle.First;
    limit = in.Participle.End;
    e.InflKey0 = in.Participle.Code;
    key = "20";
  }
  if (reading.SemCode == "&" && CodeIsAnyOf(e.SubclassCode, "nd")) {
    e.Pair(1) = FeaturePair{{'4', e.Code32.empty() ? '\0' : e.Code32[1]}};
    e.FeatureCount = 1;
    return;
  }
  if (reading.SemCode == "*" && l > 1) {
    e.FeatureCount = 0;
    return;
  }
  if (row < 1) return;
  limit = std::min<int>(limit, tables.ArmokRowCount + 1);
  int taken = 0;
  for (; row < limit && taken < kMaxFeaturePairs; ++row) {
    const ArmokRow& r = ArmokRowAt(tables, row);
    if (r.Code() != e.InflKey0.view() || r.Key() != key.view()) break;
    ++taken;
    e.Pair(taken) = FeaturePair{{r.Byte6(), r.Byte7()}};
  }
  e.FeatureCount = static_cast<std::uint8_t>(taken);
}

TReading& ReadingToFill(Sentence& sn) {
  if (sn.WordReadings == nullptr) sn.WordReadings = NewReading(sn, nullptr, 0);
  TReading* last = sn.WordReadings;
  while (last->Next != nullptr) last = last->Next;
  if (last->SourceText.empty()) return *last;
  TReading* added = NewReading(sn, last, 0);
  last->Next = added;
  return *added;
}

}  // namespace

// A German verb for a Russian one read in its -ся form takes sich when the
// Russian verb takes an accusative object (изменить → sich ändern) or the
// German verb is reflexive itself (радоваться → sich freuen). Otherwise the
// dictionary word is the -ся verb itself, and its German verb translates it
// as it stands (нравиться → gefallen, надеяться → hoffen): kActiveForm.
char ReflexiveFormVariant(const TDictComponent& source, const TDictComponent& target) {
  if (target.CodeByte3 == 's') return 's';
  return source.CodeByte3 == '4' ? static_cast<char>(target.CodeByte3) : kActiveForm;
}

void FillTargetMember(TReadingEntry& e, TReading& r, const TDictEntry& src, const TDictEntry& tgt, int l, int sc) {
  const TDictComponent& c = tgt.Component(l);
  e.Form = c.Word;
  e.Code30 = ByteCode(c.ClassByte);
  e.ClassCode = ByteCode2(c.PosLetter);
  const int from = FindSourceComponent(src, tgt, l);
  const bool reflexiveForm = c.PosLetter == 'v' && from >= 1 && from <= sc && src.Component(from).PosLetter == 'w';
  if (reflexiveForm) e.ClassCode = "w";
  e.PrefixIndex = c.ClassByte;
  e.InflVariant = reflexiveForm ? ReflexiveFormVariant(src.Component(from), c) : static_cast<char>(c.CodeByte3);
  e.VerbKind = static_cast<char>(c.CodeByte4);
  e.PartKind = c.CodeByte6 >= 0x80 ? '\0' : 'g';
  if (CodeIs(e.SubclassCode, 'w') && CodeIs(e.ClassCode, 'v')) e.ClassCode = "w";
  e.InflKey1 = c.CodeA;
  e.InflKey2 = c.CodeB;
  if (c.PosLetter == 'n' && c.CodeByte3 == 'a') r.SemCode = "o";
}

// The reading's texts and codes: source and base text, name, sense level.
void SetReadingTexts(TReading& r, const RussianReadingInput& in, int sc) {
  const TDictEntry& src = *in.Source;
  const TDictEntry& tgt = *in.Target;
  const LookAheadWordArray& words = *in.Words;
  const bool phraseMark = src.Mark == '*' || src.Mark == '&';
  r.SourceText = words[1];
  r.BaseText = in.BaseText;
  for (int k = 2; k <= sc; ++k) {
    r.SourceText += ' ';
    r.SourceText += phraseMark ? src.Component(k).Word.view() : words[static_cast<std::size_t>(k)].view();
  }
  r.ListedName = tgt.Mark == kNameMark;
  if (src.Mark != 0) {
    r.SemCode = ByteCode(src.Mark);
  } else if (tgt.Level != 0) {
    r.SemCode = ByteCode(tgt.Level);
  } else {
    r.SemCode = " ";
  }
  r.WordCode = in.Participle.NN ? "p" : (in.ShortForm ? kPredicativeAdjective : "");
}

void FillSourceMember(InflectionTables& tables, const RussianReadingInput& in, TReadingEntry& e, TReading& r, int l) {
  const TDictEntry& src = *in.Source;
  const TDictComponent& c = src.Component(l);
  e.SubclassCode = ByteCode2(c.PosLetter);
  Code2 key = ClassNumberOfLetter(src, l, static_cast<char>(c.PosLetter));
  if (l == 1 && in.CodeBMatch) {
    if (!CodeIs(e.SubclassCode, 'n')) {
      key = "40";
      r.WordCode = "!";
    }
  } else if (CodeIs(e.SubclassCode, 'w')) {
    key = kVerbKey;
  }
  e.Code32 = ByteCode(c.ClassByte);
  e.InflKey0 = c.CodeA;
  if (c.Word.view() != "*") TakeFeatures(tables, in, r, e, l, key, l == 1);
}

void ResetMember(TReadingEntry& e) {
  e.FeatureCount = 0;
  e.TargetCase = 0;
  e.TargetGender = 0;
  e.Code30.clear();
  for (int j = 1; j <= kMaxFeaturePairs; ++j) e.Pair(j) = FeaturePair{{'0', '0'}};
}

// A member past the source's words.
void ClearSourceSide(TReadingEntry& e) {
  e.Form.clear();
  e.Code32.clear();
  e.SubclassCode.clear();
  e.InflKey0 = kZeroCode;
}

void AddRussianReading(MorphologyContext& cx, const RussianReadingInput& in) {
  Sentence& sn = cx.sentence;
  const TDictEntry& src = *in.Source;
  const TDictEntry& tgt = *in.Target;
  const int sc = Clamp18(in.Count);
  const int tc = Clamp18(tgt.ComponentCount);

  TReading& r = ReadingToFill(sn);
  const int srcPh = SourcePlaceholderCandidate(src, tgt, sc);
  const int tgtPh = TargetPlaceholderCandidate(tgt, tc);
  int total = std::max(sc, tc);
  if (srcPh != 0 && total < sc + 1 && total < kMaxEntries) ++total;
  if (tgtPh != 0 && total < tc + 1 && total < kMaxEntries) ++total;
  // Always a fresh block, so entries no member fills hold nothing stale.
  AllocateEntries(sn, r, total);

  r.WordSpan = in.Span;
  const int entryCount = sc + ((srcPh != 0 && sc < kMaxEntries) ? 1 : 0);
  const int entryCount2 = tc + ((tgtPh != 0 && tc < kMaxEntries) ? 1 : 0);
  r.EntryCount = static_cast<std::uint8_t>(entryCount);
  r.EntryCount2 = static_cast<std::uint8_t>(entryCount2);

  SetReadingTexts(r, in, sc);

  for (int l = 1; l <= total; ++l) {
    TReadingEntry& e = r.Entries[l - 1];
    if (l <= sc && src.Component(l).CodeByte3 == 'a') r.SemCode = std::string_view(&kCyrO, 1);
    ResetMember(e);

    // Source side.
    bool sourcePlaceholder = false;
    bool beyondSource = l > entryCount;
    if (!beyondSource && l == entryCount && l > 1 && srcPh != 0 && srcPh < l) {
      sourcePlaceholder = MakeSourcePlaceholder(e, r.Entries[srcPh - 1], src.Component(srcPh));
      beyondSource = !sourcePlaceholder;
    }
    if (beyondSource) {
      ClearSourceSide(e);
    } else if (!sourcePlaceholder) {
      FillSourceMember(cx.dictionaries.Tables, in, e, r, l);
    }

    // Target side.
    bool beyondTarget = l > entryCount2;
    bool targetPlaceholder = false;
    if (!beyondTarget && l == entryCount2 && l > 1 && tgtPh != 0 && tgtPh < l) {
      targetPlaceholder = MakeTargetPlaceholder(e, r.Entries[tgtPh - 1], tgt.Component(tgtPh));
      beyondTarget = !targetPlaceholder;
    }
    if (beyondTarget) {
      e.InflKey0 = kZeroCode;
      // The source placeholder's "*" stays: it stands for the implied pronoun.
      if (!sourcePlaceholder) e.Form.clear();
      e.Code30.clear();
      e.ClassCode.clear();
    } else if (!targetPlaceholder) {
      FillTargetMember(e, r, src, tgt, l, sc);
    }
  }
}

}  // namespace mireld
