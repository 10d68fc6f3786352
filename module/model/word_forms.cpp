/*
 * Turns the text stored for a sentence's words into plain forms and writes generated forms back
 * with the word's capitals and apostrophes. A word's CapCode encodes both: CapCode / 3 says where
 * apostrophes stand (1 leading, 2 trailing, 3 both) and CapCode % 3 the capitals (1 the first
 * letter, 2 every letter). MakePlainForm removes these and StoreForm adds them back, so the two
 * must keep reading the code the same way. Source-word memos are kept on the Sentence, and two
 * cursor walks look forward for a noun group and backward for a subject. String255 positions count
 * from 1.
 */
#include "module/model/word_forms.h"

#include <string>

#include "dictfile/internal_error.h"
#include "module/model/class_codes.h"
#include "module/model/letters.h"

namespace mireld {

namespace {

using platform::String255;

// Words are short: a plain loop costs less than the call to memchr, and the
// rules ask for source words by the hundred thousand.
std::string_view FirstWord(std::string_view s) {
  // Returns the text up to the first space, the whole text when there is none, and an empty view
  // for empty text.
  std::size_t i = 0;
  while (i < s.size() && s[i] != ' ') ++i;
  return s.substr(0, i);
}

// s := text without the apostrophes and capitals that the CapCode records.
void MakePlainForm(String255& s, std::string_view text, std::uint8_t cap, const LanguageLetters& letters,
                   bool lower_when_code_0) {
  s = text;
  if (cap != 0) {
    // The size checks keep an empty string from being indexed.
    auto starts = [&s] { return s.size() >= 1 && s[1] == '\''; };
    auto ends = [&s] { return s.size() >= 1 && s[s.size()] == '\''; };
    // Example: code 7 gives 7 / 3 = 2, so a trailing apostrophe is dropped, and 7 % 3 = 1, so
    // "Haus'" becomes "haus".
    switch (cap / 3) {
      case 1:
        if (starts()) s.erase(1, 1);
        break;
      case 2:
        if (ends()) s.erase(s.size(), 1);
        break;
      case 3:
        // Both apostrophes go only when both are there and the text is at least two characters, so
        // a lone apostrophe is not taken as both ends.
        if (s.size() >= 2 && starts() && ends()) {
          s.erase(s.size(), 1);
          s.erase(1, 1);
        }
        break;
      default:
        break;
    }
  }
  // Text that was only apostrophes has no letter left to lower.
  if (s.empty()) return;
  if (cap == 0) {
    if (lower_when_code_0 && letters.IsUpper(s[1])) s[1] = letters.ToLower(s[1]);
  } else if (cap % 3 == 1) {
    if (letters.IsUpper(s[1])) s[1] = letters.ToLower(s[1]);
  } else if (cap % 3 == 2 && letters.IsUpper(s[1])) {
    // Every letter is lowered, but only when the first one is a capital.
    for (std::size_t i = 1; i <= s.size(); ++i) s[i] = letters.ToLower(s[i]);
  }
}

String255 PlainForm(std::string_view text, std::uint8_t cap, const LanguageLetters& letters, bool lower_when_code_0) {
  String255 s;
  MakePlainForm(s, text, cap, letters, lower_when_code_0);
  return s;
}

// A missing word throws here, whereas SourceWord returns an empty string for it.
std::uint8_t CapCodeOf(Sentence& sn, int w) {
  TWordSlot* slot = WordAt(sn, w);
  if (slot == nullptr) throw InternalError("word " + std::to_string(w) + " is not in the sentence");
  return slot->CapCode;
}

// whole keeps the full text rather than its first word; base reads BaseText instead of SourceText.
// A capital under code 0 is kept.
String255 SourceWord(Sentence& sn, int w, bool whole, bool base, const LanguageLetters& letters) {
  const TWordSlot* slot = WordAt(sn, w);
  if (slot == nullptr) return {};
  const TReading* r = slot->FirstReading;
  std::string_view text = base ? r->BaseText.view() : r->SourceText.view();
  if (!whole) text = FirstWord(text);
  return PlainForm(text, slot->CapCode, letters, false);
}

// Example: code 10 gives 10 % 3 = 1, so the first letter is raised and a leading apostrophe is
// inserted; 10 lies in 6 to 11, so a trailing one is added as well: "haus" becomes "'Haus'".
void StoreForm(Sentence& sn, int w, int n, TReading* reading, std::string_view form, const LanguageLetters& letters) {
  std::uint8_t cap = CapCodeOf(sn, w);
  if (reading == nullptr) throw InternalError("StoreForm without a reading");
  TReadingEntry* e = EntryOf(reading, n);
  // A reading without entry n gets no form and no error.
  if (e == nullptr) return;
  String255 s(form);
  switch (cap % 3) {
    case 2:
      for (std::size_t i = 1; i <= s.size(); ++i) s[i] = letters.ToUpper(s[i]);
      if (cap == 5 || cap == 11) s.insert("'", 1);
      break;
    case 1:
      if (!s.empty()) s[1] = letters.ToUpper(s[1]);
      if (cap == 4 || cap == 10) s.insert("'", 1);
      break;
    default:
      if (cap == 3 || cap == 9) s.insert("'", 1);
      break;
  }
  // Mixed-case codes (100 and above) carry no apostrophe either way.
  if (cap >= 6 && cap <= 11) s += '\'';
  e->Form = s;
}

const TReadingEntry* FirstEntry(Sentence& sn, int w, int n) { return EntryOf(FirstReadingOf(sn, w), n); }

// A word counts as a separator when its first entry has the subclass 'c' or its source text is a
// comma.
bool IsSeparator(Sentence& sn, std::int16_t word, std::int16_t entry) {
  const TReadingEntry* e = FirstEntry(sn, word, entry);
  if (e != nullptr && CodeIs(e->SubclassCode, 'c')) return true;
  const TReading* r = FirstReadingOf(sn, word);
  return r != nullptr && r->SourceText == ",";
}

// The noun-group walk shared by FindFollowingNoun and TestFollowingNounGroup.
// Returns true with the cursor on the closing noun.
bool WalkNounGroup(Sentence& sn, int w, bool loose, std::int16_t& word, std::int16_t& entry) {
  if (w < 0 || w > kMaxWords) throw InternalError("word position " + std::to_string(w) + " out of range");
  // A word with nothing after it has no group to test.
  if (w + 1 >= sn.WordCount) return false;
  SentenceCursor pos{static_cast<std::int16_t>(w + 1), 1};
  word = pos.word;
  entry = pos.entry;
  auto sub_is = [&](char c) {
    const TReadingEntry* e = FirstEntry(sn, word, entry);
    return e != nullptr && CodeIs(e->SubclassCode, c);
  };
  auto adjective = [&] { return sub_is('a') || (loose && sub_is('r')); };
  auto advance = [&] {
    const bool moved = pos.Next(sn);
    word = pos.word;
    entry = pos.entry;
    return moved;
  };

  // An optional article is skipped; a noun right after it ends the group with no adjective needed.
  if (sub_is('t') && !advance()) return false;
  if (sub_is('n')) return true;
  bool opened_with_d = false;
  if (sub_is('d')) {
    opened_with_d = true;
    if (!advance()) return false;
  }
  // Otherwise at least one adjective must stand before the noun.
  if (!adjective()) return false;
  while (true) {
    while (adjective())
      if (!advance()) return false;
    if (sub_is('n')) return true;
    if (!IsSeparator(sn, word, entry)) return false;
    if (!advance()) return false;
    // In the strict walk an adverb after a separator is skipped only when the group did not
    // already open with one.
    if (!loose && !opened_with_d && sub_is('d') && !advance()) return false;
    if (!adjective()) return false;
  }
}

}  // namespace

namespace source_words {

// Lives as long as the program, so a reference to it never dangles.
const String255 kNoWord;

// Builds both memos of word w at once: the plain form of its first word and the same form with its
// first letter lowered. The memo table is made on first use. From holds the kind byte, the CapCode
// and the whole source text, and the two From strings differ only in their kind byte. The memo the
// kind asks for is returned.
const String255& Make(Sentence& sn, const TWordSlot& slot, int w, SourceWordKind kind) {
  const std::string_view text = slot.FirstReading->SourceText.view();
  if (!sn.SourceWords) sn.SourceWords = std::make_unique<SourceWordMemos>();
  auto& memos = (*sn.SourceWords)[static_cast<std::size_t>(w)];
  const bool russian = kind == SourceWordKind::Russian || kind == SourceWordKind::LowerRussian;
  // The rules of a direction ask for both forms of a word: both are made
  // at once, where they are kept (a String255 made apart is copied whole).
  SourceWordMemo& plain = memos[0];
  SourceWordMemo& lower = memos[1];
  MakePlainForm(plain.Form, FirstWord(text), slot.CapCode, russian ? kRussian.Letters : kGerman.Letters, false);
  lower.Form = plain.Form;
  if (!lower.Form.empty()) lower.Form[1] = russian ? LoCaseCyr(lower.Form[1]) : LoCaseGerman(lower.Form[1]);
  plain.From.clear();
  plain.From += static_cast<char>(russian ? SourceWordKind::Russian : SourceWordKind::German);
  plain.From += static_cast<char>(slot.CapCode);
  plain.From += text;
  lower.From = plain.From;
  lower.From[1] = static_cast<char>(russian ? SourceWordKind::LowerRussian : SourceWordKind::LowerGerman);
  return memos[MemoSlot(kind)].Form;
}

}  // namespace source_words
String255 GetRussianBaseWord(Sentence& sn, int w) { return SourceWord(sn, w, false, true, kRussian.Letters); }

// A missing word matches only the empty word. The size check on the raw text rejects before any
// plain form is built.
bool RussianBaseWordIs(Sentence& sn, int w, std::string_view word) {
  const TWordSlot* slot = WordAt(sn, w);
  if (slot == nullptr) return word.empty();
  if (!PlainFormMayBeOfSize(FirstWord(slot->FirstReading->BaseText.view()), word.size())) return false;
  return GetRussianBaseWord(sn, w) == word;
}

String255 GetRussianSourceText(Sentence& sn, int w) { return SourceWord(sn, w, true, false, kRussian.Letters); }

// Passing true lowers a first capital even under code 0, so a capitalised German form matches its
// lowercase spelling.
String255 NormalizeGermanForm(Sentence& sn, int w, std::string_view form) {
  return PlainForm(form, CapCodeOf(sn, w), kGerman.Letters, true);
}

void StoreGermanForm(Sentence& sn, int w, int n, TReading* reading, std::string_view form) {
  StoreForm(sn, w, n, reading, form, kGerman.Letters);
}

void StoreRussianForm(Sentence& sn, int w, int n, TReading* reading, std::string_view form) {
  StoreForm(sn, w, n, reading, form, kRussian.Letters);
}

bool IsGermanPersonalPronoun(Sentence& sn, int w) {
  const TReadingEntry* e = FirstEntry(sn, w, 1);
  if (e == nullptr) return false;
  // None is longer than three letters: a longer form is passed without
  // making its plain form.
  if (!PlainFormMayBeOfSize(e->Form.view(), 2) && !PlainFormMayBeOfSize(e->Form.view(), 3)) return false;
  String255 s = NormalizeGermanForm(sn, w, e->Form.view());
  for (const char* p : {"ich", "du", "er", "sie", "es", "wir", "ihr"})
    if (s == p) return true;
  return false;
}

// Leaves sn.CurReading on the reading that matched, or nullptr when none did; only the smaller of
// EntryCount and EntryTotal entries are read.
bool HasReadingWithForm(Sentence& sn, int w, std::string_view s) {
  sn.CurReading = FirstReadingOf(sn, w);
  for (; sn.CurReading != nullptr; sn.CurReading = sn.CurReading->Next) {
    int count = sn.CurReading->Entries == nullptr ? 0 : MinByte(sn.CurReading->EntryCount, sn.CurReading->EntryTotal);
    for (int i = 1; i <= count; ++i)
      if (NormalizeGermanForm(sn, w, EntryOf(sn.CurReading, i)->Form.view()) == s) return true;
  }
  return false;
}

// Only the first entry coded 'v' or 'w' decides: true when its first pair is "00".
bool VerbEntryHasNoPerson(Sentence& sn, int w) {
  const TReading* r = FirstReadingOf(sn, w);
  if (r == nullptr || r->Entries == nullptr) return false;
  for (int i = 1; i <= MinByte(r->EntryCount, r->EntryTotal); ++i) {
    const TReadingEntry* e = EntryOf(r, i);
    if (CodeIs(e->SubclassCode, 'v') || CodeIs(e->SubclassCode, 'w'))
      return e->Pair(1) == FeaturePair{{'0', '0'}};
  }
  return false;
}

void FindFollowingNoun(Sentence& sn, int w, std::int16_t& nounWord, std::int16_t& nounEntry, std::int16_t& notFound) {
  // nounWord and nounEntry change only when a noun is found.
  notFound = 1;
  std::int16_t word = 0, entry = 0;
  if (WalkNounGroup(sn, w, false, word, entry)) {
    nounWord = word;
    nounEntry = entry;
    notFound = 0;
  }
}

bool TestFollowingNounGroup(Sentence& sn, int w) {
  std::int16_t word = 0, entry = 0;
  return WalkNounGroup(sn, w, true, word, entry);
}

// Walks backward from entry n of word w. A verb, preposition, '2', dash or bracket ends the search
// with false. A noun whose first pair has case '1' is a subject, and so is a noun entry with no
// features whose source word is one of the listed pronouns.
bool HasPrecedingGermanSubject(Sentence& sn, int w, int n) {
  SentenceCursor pos{static_cast<std::int16_t>(w), static_cast<std::int16_t>(n)};
  if (FirstReadingOf(sn, w) == nullptr) return false;
  while (pos.Prev(sn)) {
    const TReadingEntry* e = FirstEntry(sn, pos.word, pos.entry);
    if (e == nullptr) continue;
    const Code2& sub = e->SubclassCode;
    if (CodeIs(sub, 'v') || CodeIs(sub, 'p') || CodeIs(sub, '2') || CodeIs(sub, "**") || CodeIs(sub, "()"))
      return false;
    if (CodeIs(sub, 'n')) {
      if (e->Pair(1).Case() == '1') return true;
      if (e->FeatureCount == 0) {
        String255 s = GetGermanSourceWord(sn, pos.word);
        for (const char* p : {"er", "es", "ich", "du", "wir", "sie"})
          if (s == p) return true;
      }
    }
  }
  return false;
}

}  // namespace mireld
