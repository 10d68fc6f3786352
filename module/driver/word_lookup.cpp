#include "module/driver/word_lookup.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "dictfile/dict_entry.h"
#include "dictfile/dict_set.h"
#include "dictfile/resource_tables.h"
#include "module/driver/context.h"
#include "module/driver/format_core.h"
#include "module/driver/text_writer.h"
#include "module/model/dictionary/user_dictionary.h"
#include "module/model/letters.h"
#include "module/model/reading_queries.h"
#include "module/model/sentence_queries.h"
#include "module/morphology/morphology_context.h"
#include "module/rules_de_ru/function_words.h"
#include "platform/strings/literals.h"

namespace mireld {

void OfferToUserDictionary(MorphologyContext& cx, std::string_view word) {
  Dictionaries& dicts = cx.dictionaries;
  AddUserWord(dicts.UserDict, dicts.DictSet.EntryBuffer, word);
}

namespace {

constexpr char kSharpS = static_cast<char>(0xDF);
constexpr char kRuYo = static_cast<char>(0xB8);   // ё
constexpr char kRuYe = static_cast<char>(0xE5);   // е
constexpr char kRuEr = static_cast<char>(0xF0);   // р
constexpr char kRuEs = static_cast<char>(0xF1);   // с

WindowWord& W(Context& cx) { return cx.Driver->LookAheadWords[1]; }
std::uint8_t& Caps1(Context& cx) { return cx.lookup.LookAheadCaps[1]; }

bool HasMatch(Context& cx) {
  Sentence& sn = cx.sentence;
  return sn.WordReadings != nullptr && sn.WordReadings->WordSpan > 0;
}

void ClearReadingEntries(Context& cx, TReading& r, int total) {
  Sentence& sn = cx.sentence;
  AllocateEntries(sn, r, total);
  r.EntryCount = 1;
  r.EntryCount2 = 1;
}

// ---- the fallback analysis ----------------------------------------------------

Code1 ByteCode(std::uint8_t b) { return Code1(std::string_view(reinterpret_cast<const char*>(&b), 1)); }
Code2 ByteCode2(std::uint8_t b) { return Code2(std::string_view(reinterpret_cast<const char*>(&b), 1)); }

void AddPlainReading(MorphologyContext& cx, const TDictEntry& source, const TDictEntry& target,
                     std::string_view sourceText) {
  Sentence& sn = cx.sentence;
  TReading* r = sn.WordReadings;
  while (r->Next != nullptr) r = r->Next;
  if (!r->SourceText.empty() || r->EntryTotal != 0) {
    TReading* added = NewReading(sn, r, 0);
    r->Next = added;
    r = added;
  }
  const int sc = std::clamp<int>(source.ComponentCount, 1, kMaxEntries);
  const int tc = std::clamp<int>(target.ComponentCount, 1, kMaxEntries);
  AllocateEntries(sn, *r, std::max(sc, tc));
  r->WordSpan = 1;
  r->EntryCount = static_cast<std::uint8_t>(sc);
  r->EntryCount2 = static_cast<std::uint8_t>(tc);
  r->SourceText = sourceText;
  r->BaseText = source.Component(1).Word;
  r->ListedName = target.Mark == kNameMark;
  if (target.Mark != 0) {
    r->SemCode = ByteCode(target.Mark);
  } else if (target.Level != 0) {
    r->SemCode = ByteCode(target.Level);
  } else {
    r->SemCode = " ";
  }
  for (int j = 1; j <= r->EntryTotal; ++j) {
    TReadingEntry& e = r->Entries[j - 1];
    if (j <= sc) {
      const TDictComponent& c = source.Component(j);
      e.SubclassCode = ByteCode2(c.PosLetter);
      e.Code32 = ByteCode(c.ClassByte);
    }
    if (j <= tc) {
      const TDictComponent& c = target.Component(j);
      e.Form = c.Word;
      e.Code30 = ByteCode(c.ClassByte);
      e.ClassCode = ByteCode2(c.PosLetter);
      e.InflKey1 = c.CodeA;
      e.InflKey2 = c.CodeB;
    }
  }
}

bool AddReadingsOf(MorphologyContext& cx, std::uint8_t dictNo, std::string_view key, std::string_view sourceText) {
  Dictionaries& dicts = cx.dictionaries;
  std::uint32_t results[kLookupResults];
  TDictEntry source;
  TDictEntry target;
  const std::uint8_t n = LookupInSlot(dicts.DictSet, key, dictNo, results);
  bool any = false;
  for (std::uint8_t i = 0; i < n; ++i) {
    if ((results[i] >> 24) != key.size()) continue;  // whole words only
    ReadEntry(dicts.DictSet, results[i], dictNo);
    while (FirstEntryItem(dicts.DictSet, source) == 0) {
      while (NextSubItem(dicts.DictSet, target) == 0) {
        AddPlainReading(cx, source, target, sourceText);
        any = true;
      }
    }
  }
  return any;
}

// ---- steps of the lookup ----------------------------------------------------------

// The analysis of the direction on the window, in dictionary dictNo.
void Analyse(Context& cx, std::uint8_t dictNo, std::int16_t count) {
  cx.Passes->AnalyseWord(cx, dictNo, count, cx.Driver->LookAheadWords);
}

// `window` words: a word spelt with ё may open a phrase (Ещё раз), one with
// Latin letters is a slip in the word alone.
void Retry(Context& cx, std::uint8_t dictNo, std::int16_t window = 1) {
  Sentence& sn = cx.sentence;
  if (dictNo == 1) FreeReadingList(sn, sn.WordReadings);
  Analyse(cx, dictNo, window);
  if (sn.WordReadings == nullptr) sn.WordReadings = NewReading(sn, nullptr, 0);
}

void MakeNumberWord(Context& cx) {
  Sentence& sn = cx.sentence;
  const std::string_view t = W(cx).view();
  std::size_t n = t.size();
  if (n > 2 && (t.substr(n - 2) == "nd" || t.substr(n - 2) == "th")) n -= 2;
  if (t.empty() || t[0] == '.') return;
  int dots = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (t[i] == '.') {
      ++dots;
    } else if (t[i] < '0' || t[i] > '9') {
      return;
    }
  }
  TReading& r = *sn.WordReadings;
  ClearReadingEntries(cx, r, 1);
  r.WordSpan = 1;
  TReadingEntry& e = r.Entries[0];
  e.ClassCode = "u";
  e.SubclassCode = "u";
  const std::string_view number = t.substr(0, n);
  e.Form = number;
  r.SourceText = number;
  if (dots == 2) r.SemCode = "t";
  SetFullText(cx, &r, number);
}

bool AllLatin(std::string_view w) {
  return std::all_of(w.begin(), w.end(), [](char ch) {
    auto b = static_cast<std::uint8_t>(ch);
    return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= 0xF2 && b <= 0xF8);
  });
}

bool IsConsonant(char ch) {
  auto b = static_cast<std::uint8_t>(ch);
  if (b >= 0xF2 && b <= 0xF8) return false;
  return std::string_view("AEIOUaeiou").find(ch) == std::string_view::npos;
}

// One consonant variant: a run of three equal consonants loses one, else a
// double consonant before another letter becomes three ("Schiffahrt").
bool ConsonantVariant(std::string& w) {
  const std::size_t len = w.size();
  for (std::size_t i = 2; i + 3 <= len; ++i) {
    const char c = w[i - 1];
    if (c == w[i] && c == w[i + 1] && IsConsonant(c)) {
      w.erase(i - 1, 1);
      return true;
    }
  }
  for (std::size_t i = 2; i + 2 <= len; ++i) {
    const char c = w[i - 1];
    if (c == w[i] && c != w[i + 1] && IsConsonant(c)) {
      w.insert(i - 1, 1, c);
      return true;
    }
  }
  return false;
}

void ReplaceAll(Context& cx, char from, char to) {
  for (std::size_t i = 1; i <= W(cx).size(); ++i) {
    if (W(cx)[i] == from) W(cx)[i] = to;
  }
  std::replace(cx.Words.CurFullText.begin(), cx.Words.CurFullText.end(), from, to);
}

void LookupSpellingVariants(Context& cx, std::uint8_t dictNo, bool russian) {
  if (HasMatch(cx)) return;
  if (russian) {
    if (std::size_t p = W(cx).pos(kRuYo); p != 0) {
      W(cx)[p] = kRuYe;
      if (p <= cx.Words.CurFullText.size()) cx.Words.CurFullText[p - 1] = kRuYe;
      Retry(cx, dictNo, std::max<std::int16_t>(cx.lookup.LookAheadCount, 1));
    }
    if (HasMatch(cx) || AllLatin(W(cx).view())) return;
    if (W(cx).pos('p') != 0) {
      ReplaceAll(cx, 'p', kRuEr);
      Retry(cx, dictNo);
    }
    if (!HasMatch(cx) && W(cx).pos('c') != 0) {
      ReplaceAll(cx, 'c', kRuEs);
      Retry(cx, dictNo);
    }
    return;
  }
  const WindowWord saved = W(cx);
  std::string variant(saved.view());
  bool made = true;
  if (std::size_t p = variant.find(kSharpS); p != std::string::npos) {
    variant.replace(p, 1, "ss");
  } else if (std::size_t q = variant.find("ss"); q != std::string::npos) {
    variant.replace(q, 2, 1, kSharpS);
  } else {
    made = ConsonantVariant(variant);
  }
  if (made) {
    W(cx) = variant;
    Retry(cx, dictNo);
  }
  W(cx) = saved;
}

// A capitalised word found in no dictionary may be a name (the direction's
// rules say where: inside a Russian sentence, where only names have capitals;
// in German, where every noun has one, only after Herr or Frau). At a
// sentence start it is as likely a word the dictionaries lack; in the
// alternatives mode the writer already offers the transliteration.
bool MayBeName(Context& cx, std::string_view text) {
  Sentence& sn = cx.sentence;
  if (Caps1(cx) % 3 != 1 || sn.WordCount < 1 || cx.Format.ShowAlternatives || cx.Words.Sep != ' ') return false;
  bool letter = false;
  for (char c : text) {
    if (sn.Source->Letters.IsLetter(c)) {
      letter = true;
    } else if (c != '-') {
      return false;
    }
  }
  return letter;
}

// A capitalised word that the names list holds is the name: the readings of
// common nouns spelt alike go (Том is Tom, not Band; Тома at the start of a
// sentence is Tom's, not volumes).
void PreferListedName(Context& cx) {
  Sentence& sn = cx.sentence;
  if (Caps1(cx) % 3 != 1) return;
  auto listed = [](const TReading* r) { return r->ListedName; };
  bool any = false;
  for (const TReading* r = sn.WordReadings; r != nullptr; r = r->Next) any = any || listed(r);
  if (!any) return;
  TReading* kept = nullptr;
  TReading* keptLast = nullptr;
  TReading* dropped = nullptr;
  TReading* droppedLast = nullptr;
  for (TReading* r = sn.WordReadings; r != nullptr;) {
    TReading* next = r->Next;
    r->Next = nullptr;
    TReading*& head = listed(r) ? kept : dropped;
    TReading*& last = listed(r) ? keptLast : droppedLast;
    r->Prev = last;
    if (last != nullptr) {
      last->Next = r;
    } else {
      head = r;
    }
    last = r;
    r = next;
  }
  sn.WordReadings = kept;
  FreeReadingList(sn, dropped);
}

// A short word in capitals that a German phrase reading gave counts as
// capitalised; a piece of a split word takes its separator, after the
// front pieces kept as written.
void PrepareGermanReading(Context& cx, TReading& r, std::string_view lead) {
  if (r.EntryTotal == 0) return;
  if (Caps1(cx) == 2 && r.SourceText.size() <= 3 && r.EntryCount == 1 && r.EntryCount2 > 1) Caps1(cx) = 1;
  TReadingEntry& e1 = r.Entries[0];
  if (cx.Words.Sep != ' ') {
    FormString f;
    f += lead;
    f += cx.Words.Sep;
    f += e1.Form;
    e1.Form = f;
  }
}

// A Russian word whose meaning is written with a capital (Moskau) counts as
// capitalised; a piece of a split word takes its separator.
void PrepareRussianReading(Context& cx, TReading& r) {
  const std::uint8_t caps = Caps1(cx);
  if (r.Sense() == SenseMark::Capitalised && (caps == 0 || caps == 3 || caps == 6 || caps == 9)) ++Caps1(cx);
  if (cx.Words.Sep != ' ' && r.EntryTotal > 0) {
    FormString f;
    f += cx.Words.Sep;
    f += r.Entries[0].Form;
    r.Entries[0].Form = f;
  }
}

// A piece of a split word takes those of the word's own items that open it;
// the ones that close it (a closing quote, the end tag of the word's element)
// wait for its last piece, so "dpkg-deb" and <b>dpkg-deb</b> stay whole.
void TakeOpeningItems(Context& cx, TTokenItem*& piece) {
  static const ItemKindSet kNoKinds;
  const TTextWriter* writer = cx.Format.CurWriter;
  TTokenItem*& word = cx.Driver->LookAheadItems[1];
  piece = word;
  ExtractItemsBySet(writer != nullptr ? writer->KindSet : kNoKinds, piece, word);
  if (writer == nullptr) return;
  TTokenItem* closing = nullptr;
  TTokenItem** closingTail = &closing;
  for (TTokenItem** link = &piece; *link != nullptr;) {
    TTokenItem* item = *link;
    if (!writer->ClosesWord(*item)) {
      link = &item->Next;
      continue;
    }
    *link = item->Next;
    item->Next = nullptr;
    *closingTail = item;
    closingTail = &item->Next;
  }
  *closingTail = word;
  word = closing;
}

void AppendWordToSentence(Context& cx, int count, bool whole) {
  Sentence& sn = cx.sentence;
  sn.WordCount = static_cast<std::int16_t>(sn.WordCount + 1);
  const int w = sn.WordCount;
  TWordSlot& slot = SlotAt(sn, w);
  slot.FirstReading = sn.WordReadings;
  slot.ReadingCount = static_cast<std::uint8_t>(std::clamp(count - 1, 0, 255));
  slot.CapCode = Caps1(cx);
  slot.ReadAt = static_cast<std::uint8_t>(w);
  ClearSlotItemLists(sn, w);
  cx.Words.AppendedSpan = static_cast<std::int16_t>(std::max<int>(1, sn.WordReadings->WordSpan));
  if (whole) {
    const int covered = std::min<int>(cx.Words.AppendedSpan, kWindowSize);
    for (int k = 1; k <= covered; ++k) {
      slot.ItemLists[static_cast<std::size_t>(k - 1)] = cx.Driver->LookAheadItems[static_cast<std::size_t>(k)];
      cx.Driver->LookAheadItems[static_cast<std::size_t>(k)] = nullptr;
    }
  } else {
    TakeOpeningItems(cx, slot.ItemLists[0]);
  }
}

void AddToSentence(Context& cx, int count, bool whole) {
  Sentence& sn = cx.sentence;
  if (sn.WordCount >= kMaxWords) CloseSentenceEarly(cx);
  AppendWordToSentence(cx, count, whole);
  if (sn.WordCount >= kSentenceCloseWords) CloseSentenceEarly(cx);
}

// True when every German reading found so far is a separable verb whose
// particle the word does not carry (ruft from anrufen): the sentence may
// have no particle, and the base verb's readings (ruft from rufen) are in a
// later dictionary. The particle rules keep the readings that fit.
bool OnlySeparableVerbsApart(Context& cx) {
  const Sentence& sn = cx.sentence;
  const std::string_view word = W(cx).view();
  bool any = false;
  for (const TReading* r = sn.WordReadings; r != nullptr; r = r->Next) {
    const TReadingEntry* e = EntryOf(r, 1);
    if (!SubclassIs(e, WordClass::Verb) || e->PrefixIndex < 1 || e->PrefixIndex > 254) return false;
    const std::string_view particle = SeparablePrefixes().Entry(e->PrefixIndex);
    if (particle.empty() || particle.size() >= word.size()) return false;
    bool joined = true;
    for (std::size_t k = 0; k < particle.size() && joined; ++k)
      joined = sn.Source->Letters.ToLower(word[k]) == particle[k];
    if (joined) return false;
    any = true;
  }
  return any;
}

// `firstAsWritten`: the word's first letter as written where it is looked up
// with a capital (a German compound's last piece, as a noun: Debian-Archive);
// found nowhere, the word stands as written (dpkg-deb). `afterPiece`: a
// piece of the word comes before it, so its separator joins the two. `lead`:
// front pieces kept as written, which go before this piece's translation
// (used up here).
void LookupCurrentWord(Context& cx, bool whole, bool russian, char firstAsWritten, bool afterPiece,
                       std::string& lead) {
  Dictionaries& dicts = cx.dictionaries;
  LookupState& lookup = cx.lookup;
  Sentence& sn = cx.sentence;
  if (sn.WordReadings == nullptr) sn.WordReadings = NewReading(sn, nullptr, 0);
  bool found = HasMatch(cx);
  for (std::uint8_t dictNo = 2; dictNo <= dicts.DictSet.Count &&
                                (!found || WordReadingsAllMarked(sn) || (!russian && OnlySeparableVerbsApart(cx)));
       ++dictNo) {
    Analyse(cx, dictNo, lookup.LookAheadCount);
    if (!HasMatch(cx)) LookupSpellingVariants(cx, dictNo, russian);
    found = HasMatch(cx);
  }
  int counted = 0;
  if (!found) {
    std::string text;
    if (cx.Words.Sep != ' ') text += lead + cx.Words.Sep;
    const std::size_t first = text.size();
    text += W(cx).view();
    std::string full;
    if (cx.Words.Sep != ' ') full += lead + cx.Words.Sep;
    full += cx.Words.CurFullText;
    if (firstAsWritten != '\0' && text.size() > first && full.size() > first) {
      text[first] = firstAsWritten;
      full[first] = firstAsWritten;
    }
    TReading& head = *sn.WordReadings;
    ClearReadingEntries(cx, head, 1);
    head.SemCode = " ";
    head.SourceText = text;
    TReadingEntry& e = head.Entries[0];
    e.Form = text;
    e.FeatureCount = 0;
    SetFullText(cx, &head, full);
    std::string offered(1, kUnknownWordMarker);
    offered += platform::String255(text).view();
    cx.Passes->AddUserWord(cx, offered);
    if (MayBeName(cx, text) && cx.Passes->UnknownName(sn, head, full)) counted = 1;
  } else {
    PreferListedName(cx);
    for (TReading* r = sn.WordReadings; r != nullptr; r = r->Next) {
      ++counted;
      if (russian) {
        PrepareRussianReading(cx, *r);
      } else {
        PrepareGermanReading(cx, *r, lead);
      }
      if (r->EntryTotal == 0 || Caps1(cx) % 3 != 1 || sn.WordCount < 1) continue;
      const std::string_view wordText =
          r->SourceText == W(cx) ? std::string_view(cx.Words.CurFullText) : r->SourceText.view();
      platform::String255 name;
      if (cx.Passes->NameAfterTitle(sn, *r, wordText, name)) SetFullText(cx, r, name.view());
    }
  }
  if (cx.Words.Sep != ' ' && afterPiece) {
    for (TReading* r = sn.WordReadings; r != nullptr; r = r->Next) r->SplitPiece = true;
  }
  lead.clear();
  AddToSentence(cx, counted + 1, whole);
}

// A German front piece that is a personal pronoun (man-Datei, Ich-Erzähler)
// names the word itself: it is kept as written before the next piece's
// translation, and no pronoun joins the clause.
bool NamedInCompound(Context& cx, std::string_view piece) {
  std::string lowered(piece);
  for (char& c : lowered) c = cx.sentence.Source->Letters.ToLower(c);
  return std::find(std::begin(de_ru::words::kPronounsNamedInCompounds),
                   std::end(de_ru::words::kPronounsNamedInCompounds),
                   lowered) != std::end(de_ru::words::kPronounsNamedInCompounds);
}

// `held`: the slots that hold a word before the shift. The texts and stem
// candidates of the slots past them are stale, and a word read into a slot
// writes its own, so only the held ones move.
void ShiftWindow(Context& cx, bool russian, std::size_t held) {
  LookupState& lookup = cx.lookup;
  for (std::size_t k = 1; k < kWindowSize; ++k) {
    const bool moves = k + 1 <= held;
    if (moves) {
      cx.Driver->LookAheadWords[k] = cx.Driver->LookAheadWords[k + 1];
      std::swap(cx.Driver->LookAheadFullWords[k], cx.Driver->LookAheadFullWords[k + 1]);
    }
    lookup.LookAheadCaps[k] = lookup.LookAheadCaps[k + 1];
    cx.Driver->LookAheadItems[k] = cx.Driver->LookAheadItems[k + 1];
    if (russian || k < 2) continue;
    // Only the candidates in use: the readers stop at the count.
    const int forms = moves ? std::min<int>(lookup.LookAheadFormCount[k + 1], kStemCandidates) : 0;
    for (int j = 1; j <= forms; ++j) lookup.LookAheadForms[k][j] = lookup.LookAheadForms[k + 1][j];
    lookup.LookAheadFormCount[k] = lookup.LookAheadFormCount[k + 1];
    lookup.LookAheadWholeForm[k] = lookup.LookAheadWholeForm[k + 1];
    lookup.LookAheadInflected[k] = lookup.LookAheadInflected[k + 1];
    lookup.LookAheadAnalysed[k] = lookup.LookAheadAnalysed[k + 1];
    lookup.GeStripped[k] = lookup.GeStripped[k + 1];
    lookup.EndingCodes[k] = lookup.EndingCodes[k + 1];
    if (k == 2 && lookup.LookAheadFormCount[2] > 0) {
      // Word 2 has no empty first candidate: it can no longer end a phrase.
      const int count = lookup.LookAheadFormCount[2];
      lookup.LookAheadFormCount[2] = static_cast<std::uint8_t>(count - 1);
      lookup.LookAheadWholeForm[2] = static_cast<std::uint8_t>(lookup.LookAheadWholeForm[2] - 1);
      for (int j = 1; j <= count && j < kStemCandidates; ++j)
        lookup.LookAheadForms[2][j] = lookup.LookAheadForms[2][j + 1];
    }
  }
  cx.Driver->LookAheadItems[kWindowSize] = nullptr;  // its list moved down
}

}  // namespace

void LookUpWordAsWritten(MorphologyContext& cx, std::uint8_t dictNo, std::int16_t /*count*/,
                         const LookAheadWordArray& words) {
  Dictionaries& dicts = cx.dictionaries;
  Sentence& sn = cx.sentence;
  if (dictNo == 1 || sn.WordReadings == nullptr) sn.WordReadings = NewReading(sn, nullptr, 0);
  if (dictNo < 1 || dictNo > dicts.DictSet.Count || dicts.DictSet.EntryBuffer == nullptr) return;
  const std::string_view word = words[1].view();
  if (word.empty()) return;
  if (AddReadingsOf(cx, dictNo, word, word)) return;
  const bool upper = sn.Source->Letters.IsUpper(word[0]);
  if (!upper) return;
  std::string lowered(word);
  lowered[0] = sn.Source->Letters.ToLower(lowered[0]);
  AddReadingsOf(cx, dictNo, lowered, word);
}

void TakeLookAheadWord(Context& cx, std::uint8_t direction, std::int16_t /*windowSize*/) {
  Dictionaries& dicts = cx.dictionaries;
  LookupState& lookup = cx.lookup;
  Sentence& sn = cx.sentence;
  const bool russian = direction != 0;
  cx.Words.Sep = ' ';
  if (lookup.LookAheadCount < 1) return;
  if (sn.WordReadings == nullptr) sn.WordReadings = NewReading(sn, nullptr, 0);
  const std::string& full = cx.Driver->LookAheadFullWords[1];
  if (full.size() >= W(cx).size() && std::string_view(full).substr(0, W(cx).size()) == W(cx).view()) {
    cx.Words.CurFullText = full;
  } else {
    cx.Words.CurFullText = W(cx).view();
  }

  if (!HasMatch(cx)) {
    MakeNumberWord(cx);
    LookupSpellingVariants(cx, 1, russian);
    if (!HasMatch(cx) && cx.Words.CurFullText.find_first_of("-/") != std::string::npos) {
      for (std::uint8_t dictNo = 2;
           dictNo <= dicts.DictSet.Count && (!HasMatch(cx) || (!russian && WordReadingsAllMarked(sn))); ++dictNo) {
        Analyse(cx, dictNo, lookup.LookAheadCount);
        if (!HasMatch(cx)) LookupSpellingVariants(cx, dictNo, russian);
      }
    }
  }

  const std::uint8_t wholeCaps = Caps1(cx);
  std::string pieceAsWritten;  // the last piece, before the capital it is looked up with
  std::string lead;            // front pieces kept as written (man in man-Datei)
  bool pieced = false;
  while (!HasMatch(cx)) {
    const std::size_t p = cx.Words.CurFullText.find_first_of("-/");
    if (p == std::string::npos) break;
    const char s = cx.Words.CurFullText[p];
    std::string rest = cx.Words.CurFullText.substr(p + 1);
    FreeReadingList(sn, sn.WordReadings);
    if (!russian) lookup.LookAheadAnalysed[1] = 0;
    const std::string_view written =
        std::string_view(pieceAsWritten.empty() ? cx.Words.CurFullText : pieceAsWritten).substr(0, p);
    // A dash that starts the word (-Datei, -SIGNAL) makes no piece of its own:
    // it leads the piece after it, which keeps all of the word's items; so
    // does a pronoun that names the word.
    if (!russian && p > 0 && !rest.empty() && NamedInCompound(cx, written)) {
      if (cx.Words.Sep != ' ') lead += cx.Words.Sep;
      lead += written;
    } else if (p > 0 || cx.Words.Sep != ' ') {
      cx.Words.CurFullText.resize(p);
      W(cx) = cx.Words.CurFullText;
      Analyse(cx, 1, 1);
      LookupCurrentWord(cx, false, russian, pieceAsWritten.empty() ? '\0' : pieceAsWritten[0], pieced, lead);
      pieced = true;
    }

    cx.Words.CurFullText = std::move(rest);
    std::uint8_t caps = 0;
    const auto upper = sn.Source->Letters.IsUpper;
    const std::string& piece = cx.Words.CurFullText;
    if (!piece.empty() && upper(piece[0])) caps = (piece.size() >= 2 && upper(piece[1])) ? 2 : 1;
    if (wholeCaps >= 6 && wholeCaps <= 11) caps = static_cast<std::uint8_t>(caps + 6);
    Caps1(cx) = caps;
    pieceAsWritten = cx.Words.CurFullText;
    if (!russian && !cx.Words.CurFullText.empty()) cx.Words.CurFullText[0] = UpCaseGerman(cx.Words.CurFullText[0]);
    W(cx) = cx.Words.CurFullText;
    sn.WordReadings = nullptr;
    Analyse(cx, 1, 1);
    if (sn.WordReadings == nullptr) sn.WordReadings = NewReading(sn, nullptr, 0);
    cx.Words.Sep = s;
  }

  LookupCurrentWord(cx, true, russian, pieceAsWritten.empty() ? '\0' : pieceAsWritten[0], pieced, lead);

  std::int16_t span = std::clamp<std::int16_t>(cx.Words.AppendedSpan, 1, lookup.LookAheadCount);
  const int held = lookup.LookAheadCount;
  lookup.LookAheadCount = static_cast<std::int16_t>(lookup.LookAheadCount - span);
  for (int i = 0; i < span; ++i) ShiftWindow(cx, russian, static_cast<std::size_t>(held - i));
  cx.Words.Sep = ' ';
}

void CloseSentenceEarly(Context& cx) {
  Sentence& sn = cx.sentence;
  if (sn.WordCount < kMaxWords) {
    TReading* r = NewReading(sn, nullptr, 1);
    r->WordSpan = 1;
    r->EntryCount = 1;
    r->EntryCount2 = 1;
    r->SourceText = "*";
    TReadingEntry& e = r->Entries[0];
    e.ClassCode = "!!";
    e.SubclassCode = "!!";
    e.Form = "*";
    sn.WordCount = static_cast<std::int16_t>(sn.WordCount + 1);
    TWordSlot& slot = SlotAt(sn, sn.WordCount);
    slot.FirstReading = r;
    slot.ReadingCount = 1;
    slot.CapCode = 0;
    slot.ReadAt = static_cast<std::uint8_t>(sn.WordCount);
    ClearSlotItemLists(sn, sn.WordCount);
  }
  cx.Driver->HandOnSentence();
}

void SetFullText(Context& cx, const TReading* reading, std::string_view text) {
  std::vector<FullTextNote>& notes = cx.Words.FullTexts;
  auto it = std::find_if(notes.begin(), notes.end(), [reading](const FullTextNote& n) { return n.reading == reading; });
  if (text.size() <= FormString::kCapacity) {
    if (it != notes.end()) notes.erase(it);
    return;
  }
  if (it != notes.end()) {
    it->text.assign(text);
  } else {
    notes.push_back({reading, std::string(text)});
  }
}

std::string_view FullFormOf(const Context& cx, const TReading& reading) {
  if (reading.EntryTotal == 0 || reading.Entries == nullptr) return {};
  const FormString& form = reading.Entries[0].Form;
  for (const FullTextNote& n : cx.Words.FullTexts) {
    if (n.reading != &reading) continue;
    // A rule that rewrote the form has the last word.
    if (std::string_view(n.text).substr(0, FormString::kCapacity) == form.view()) return n.text;
    break;
  }
  return form.view();
}


void ForgetSentenceFullTexts(Context& cx, const TReading* waiting) {
  std::erase_if(cx.Words.FullTexts, [waiting](const FullTextNote& n) { return n.reading != waiting; });
}

}  // namespace mireld
