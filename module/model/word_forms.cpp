#include "module/model/word_forms.h"

#include <string>

#include "module/model/class_codes.h"
#include "module/model/internal_error.h"
#include "module/model/letters.h"

namespace mireld {

namespace {

using platform::String255;

struct Letters {
  bool (*is_upper)(char);
  char (*lower)(char);
  char (*upper)(char);
};
constexpr Letters kGerman{IsGermanUpper, LoCaseGerman, UpCaseGerman};
constexpr Letters kCyrillic{IsCyrUpper, LoCaseCyr, UpCaseCyr};

std::string_view FirstWord(std::string_view s) { return s.substr(0, s.find(' ')); }

// Takes the apostrophes and capitals that the CapCode records off s.
String255 PlainForm(std::string_view text, std::uint8_t cap, const Letters& letters, bool lower_when_code_0) {
  String255 s(text);
  if (cap != 0) {
    auto starts = [&s] { return s.size() >= 1 && s[1] == '\''; };
    auto ends = [&s] { return s.size() >= 1 && s[s.size()] == '\''; };
    switch (cap / 3) {
      case 1:
        if (starts()) s.erase(1, 1);
        break;
      case 2:
        if (ends()) s.erase(s.size(), 1);
        break;
      case 3:
        if (s.size() >= 2 && starts() && ends()) {
          s.erase(s.size(), 1);
          s.erase(1, 1);
        }
        break;
      default:
        break;
    }
  }
  if (s.empty()) return s;
  bool first_upper = letters.is_upper(s[1]);
  if (cap == 0) {
    if (lower_when_code_0 && first_upper) s[1] = letters.lower(s[1]);
  } else if (cap % 3 == 1 && first_upper) {
    s[1] = letters.lower(s[1]);
  } else if (cap % 3 == 2 && first_upper) {
    for (std::size_t i = 1; i <= s.size(); ++i) s[i] = letters.lower(s[i]);
  }
  return s;
}

std::uint8_t CapCodeOf(int w) {
  TWordSlot* slot = WordAt(w);
  if (slot == nullptr) throw InternalError("word " + std::to_string(w) + " is not in the sentence");
  return slot->CapCode;
}

String255 SourceWord(int w, bool whole, bool base, const Letters& letters) {
  const TWordSlot* slot = WordAt(w);
  if (slot == nullptr) return {};
  const TReading* r = slot->FirstReading;
  std::string_view text = base ? r->BaseText.view() : r->SourceText.view();
  if (!whole) text = FirstWord(text);
  return PlainForm(text, slot->CapCode, letters, false);
}

void StoreForm(int w, int n, TReading* reading, std::string_view form, const Letters& letters) {
  std::uint8_t cap = CapCodeOf(w);
  if (reading == nullptr) throw InternalError("StoreForm without a reading");
  TReadingEntry* e = EntryOf(reading, n);
  if (e == nullptr) return;
  String255 s(form);
  switch (cap % 3) {
    case 2:
      for (std::size_t i = 1; i <= s.size(); ++i) s[i] = letters.upper(s[i]);
      if (cap == 5 || cap == 11) s.insert("'", 1);
      break;
    case 1:
      if (!s.empty()) s[1] = letters.upper(s[1]);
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

const TReadingEntry* FirstEntry(int w, int n) { return EntryOf(FirstReadingOf(w), n); }

bool IsSeparator(std::int16_t word, std::int16_t entry) {
  const TReadingEntry* e = FirstEntry(word, entry);
  if (e != nullptr && CodeIs(e->SubclassCode, 'c')) return true;
  const TReading* r = FirstReadingOf(word);
  return r != nullptr && r->SourceText == ",";
}

// The noun-group walk shared by FindFollowingNoun and TestFollowingNounGroup.
// Returns true with the cursor on the closing noun.
bool WalkNounGroup(int w, bool loose, std::int16_t& word, std::int16_t& entry) {
  if (w < 0 || w > kMaxWords) throw InternalError("word position " + std::to_string(w) + " out of range");
  if (w + 1 >= WordCount) return false;
  word = static_cast<std::int16_t>(w + 1);
  entry = 1;
  std::int16_t status = 0;
  auto sub_is = [&](char c) {
    const TReadingEntry* e = FirstEntry(word, entry);
    return e != nullptr && CodeIs(e->SubclassCode, c);
  };
  auto adjective = [&] { return sub_is('a') || (loose && sub_is('r')); };
  auto advance = [&] {
    NextEntry(word, entry, status);
    return status != 2;
  };

  if (sub_is('t') && !advance()) return false;
  if (sub_is('n')) return true;
  bool opened_with_d = false;
  if (sub_is('d')) {
    opened_with_d = true;
    if (!advance()) return false;
  }
  if (!adjective()) return false;
  while (true) {
    while (adjective())
      if (!advance()) return false;
    if (sub_is('n')) return true;
    if (!IsSeparator(word, entry)) return false;
    if (!advance()) return false;
    if (!loose && !opened_with_d && sub_is('d') && !advance()) return false;
    if (!adjective()) return false;
  }
}

}  // namespace

String255 GetGermanSourceWord(int w) { return SourceWord(w, false, false, kGerman); }
String255 GetRussianSourceWord(int w) { return SourceWord(w, false, false, kCyrillic); }
String255 GetRussianBaseWord(int w) { return SourceWord(w, false, true, kCyrillic); }
String255 GetRussianSourceText(int w) { return SourceWord(w, true, false, kCyrillic); }

String255 NormalizeGermanForm(int w, std::string_view form) {
  return PlainForm(form, CapCodeOf(w), kGerman, true);
}

void StoreGermanForm(int w, int n, TReading* reading, std::string_view form) {
  StoreForm(w, n, reading, form, kGerman);
}

void StoreRussianForm(int w, int n, TReading* reading, std::string_view form) {
  StoreForm(w, n, reading, form, kCyrillic);
}

bool IsGermanPersonalPronoun(int w) {
  const TReadingEntry* e = FirstEntry(w, 1);
  if (e == nullptr) return false;
  String255 s = NormalizeGermanForm(w, e->Form.view());
  for (const char* p : {"ich", "du", "er", "sie", "es", "wir", "ihr"})
    if (s == p) return true;
  return false;
}

bool HasReadingWithForm(int w, std::string_view s) {
  CurReading = FirstReadingOf(w);
  for (; CurReading != nullptr; CurReading = CurReading->Next) {
    int count = CurReading->Entries == nullptr ? 0 : MinByte(CurReading->EntryCount, CurReading->EntryTotal);
    for (int i = 1; i <= count; ++i)
      if (NormalizeGermanForm(w, EntryOf(CurReading, i)->Form.view()) == s) return true;
  }
  return false;
}

bool VerbEntryHasNoPerson(int w) {
  const TReading* r = FirstReadingOf(w);
  if (r == nullptr || r->Entries == nullptr) return false;
  for (int i = 1; i <= MinByte(r->EntryCount, r->EntryTotal); ++i) {
    const TReadingEntry* e = EntryOf(r, i);
    if (CodeIs(e->SubclassCode, 'v') || CodeIs(e->SubclassCode, 'w'))
      return e->Pair(1) == FeaturePair{{'0', '0'}};
  }
  return false;
}

void FindFollowingNoun(int w, std::int16_t& nounWord, std::int16_t& nounEntry, std::int16_t& notFound) {
  notFound = 1;
  std::int16_t word = 0, entry = 0;
  if (WalkNounGroup(w, false, word, entry)) {
    nounWord = word;
    nounEntry = entry;
    notFound = 0;
  }
}

bool TestFollowingNounGroup(int w) {
  std::int16_t word = 0, entry = 0;
  return WalkNounGroup(w, true, word, entry);
}

bool HasPrecedingGermanSubject(int w, int n) {
  std::int16_t word = static_cast<std::int16_t>(w), entry = static_cast<std::int16_t>(n), status = 0;
  if (FirstReadingOf(w) == nullptr) return false;
  while (true) {
    PrevEntry(word, entry, status);
    if (status == 2) return false;
    const TReadingEntry* e = FirstEntry(word, entry);
    if (e == nullptr) continue;
    const Code2& sub = e->SubclassCode;
    if (CodeIs(sub, 'v') || CodeIs(sub, 'p') || CodeIs(sub, '2') || CodeIs(sub, "**") || CodeIs(sub, "()"))
      return false;
    if (CodeIs(sub, 'n')) {
      if (e->Pair(1).Case() == '1') return true;
      if (e->FeatureCount == 0) {
        String255 s = GetGermanSourceWord(word);
        for (const char* p : {"er", "es", "ich", "du", "wir", "sie"})
          if (s == p) return true;
      }
    }
  }
}

}  // namespace mireld
