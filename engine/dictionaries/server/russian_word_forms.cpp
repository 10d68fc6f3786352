/*
 * Turns a user entry's Russian word between the citation form the entry keeps and the stem the
 * module record holds. Windows-1251 words are converted to UTF-8 for the lexicon, and the table's
 * endings are converted back. Complete checks or derives the paradigm keys in code bytes 6 to 11
 * and the class codes. Stem cuts the citation ending of key A's row and Citation appends it. A
 * process-wide FormsInUse holds one instance under a mutex. It is loaded from a folder on first
 * use after UseRussianWordFormsFrom, or set outright by UseRussianWordForms.
 */
#include "engine/dictionaries/server/russian_word_forms.h"

#include <unistd.h>

#include <mutex>
#include <optional>

#include "engine/common/exceptions.h"
#include "tools/mkdict/russian_word_keys.h"
#include "tools/opendict/text.h"

namespace engine::dictserver {

namespace {

// Russian words of an entry: Windows-1251 letters, to UTF-8 and back. Only
// the letters a word of the lexicon can have; anything else is no such word.
std::optional<std::string> RussianToUtf8(const std::string& word) {
  // Bytes 0xC0 to 0xFF map in order to U+0410 to U+044F; for example 0xC1 gives U+0411. A space or
  // any Latin letter gives nullopt, so a phrase or "iPhone" is not a Russian word here.
  std::u32string text;
  for (char ch : word) {
    const auto b = static_cast<unsigned char>(ch);
    if (b >= 0xC0) {
      text += static_cast<char32_t>(0x410 + (b - 0xC0));
    } else if (b == 0xA8 || b == 0xB8) {
      text += b == 0xA8 ? U'Ё' : U'ё';
    } else if (b == '-') {
      text += U'-';
    } else {
      return std::nullopt;
    }
  }
  return opendict::Encode(text);
}

// The inverse of RussianToUtf8 for Russian letters. ASCII passes through, and any other code point
// becomes '?'.
std::string Utf8ToRussian(std::string_view utf8) {
  std::string out;
  for (char32_t c : opendict::Decode(utf8)) {
    if (c >= 0x410 && c <= 0x44F) {
      out += static_cast<char>(c - 0x410 + 0xC0);
    } else if (c == U'Ё' || c == U'ё') {
      out += static_cast<char>(c == U'Ё' ? 0xA8 : 0xB8);
    } else {
      out += static_cast<char>(c < 0x80 ? c : '?');
    }
  }
  return out;
}

// Case folding for the Windows-1251 letters: 0xC0 to 0xDF move up by 32 (0xC0 gives 0xE0), and
// 0xA8 gives 0xB8. All other bytes stay the same.
unsigned char Lower(unsigned char b) {
  if (b >= 0xC0 && b <= 0xDF) return static_cast<unsigned char>(b + 32);
  return b == 0xA8 ? 0xB8 : b;
}

// A case-insensitive suffix test that uses Lower on both sides; an empty ending always matches.
bool EndsWith(const std::string& word, const std::string& ending) {
  if (ending.size() > word.size()) return false;
  for (std::size_t i = 0; i < ending.size(); ++i) {
    if (Lower(static_cast<unsigned char>(word[word.size() - ending.size() + i])) !=
        Lower(static_cast<unsigned char>(ending[i]))) {
      return false;
    }
  }
  return true;
}

// Key slots are three bytes each, a length and two characters: slot 0 starts at byte 6 and slot 1
// at byte 9. The length is capped at 2, and a length of 0 gives an empty key.
std::string ReadKey(ConstCodeBytes codes, int slot) {
  const std::size_t at = 6 + 3 * static_cast<std::size_t>(slot);
  std::string key;
  for (std::size_t i = 0; i < std::min<std::size_t>(codes[at], 2); ++i) key += static_cast<char>(codes[at + 1 + i]);
  return key;
}

// The length byte records key.size(); unused character bytes become 0.
void WriteKey(CodeBytes codes, int slot, const std::string& key) {
  const std::size_t at = 6 + 3 * static_cast<std::size_t>(slot);
  codes[at] = static_cast<std::uint8_t>(key.size());
  codes[at + 1] = key.size() > 0 ? static_cast<std::uint8_t>(key[0]) : 0;
  codes[at + 2] = key.size() > 1 ? static_cast<std::uint8_t>(key[1]) : 0;
}

bool Inflects(std::uint8_t pos) { return pos == 'n' || pos == 'a' || pos == 'v'; }

// Anything that is not 'n' or 'a' is named a verb; it is only called after Inflects has passed.
const char* ClassName(std::uint8_t pos) {
  return pos == 'n' ? "noun" : pos == 'a' ? "adjective" : "verb";
}

[[noreturn]] void Refuse(const std::string& why) { throw HResultException(E_INVALIDARG, why); }

}  // namespace

RussianWordForms::RussianWordForms(std::unique_ptr<const opendict::RussianLexicon> lexicon,
                                   opendict::ParadigmTable table, std::string paradigms)
    : lexicon_(std::move(lexicon)), table_(std::move(table)), paradigms_(std::move(paradigms)) {}

// The header states the contract; below, the branch on a given key checks, and the branch without
// one derives.
void RussianWordForms::Complete(std::string& word, CodeBytes codes, bool source) const {
  const std::uint8_t pos = codes[0];
  // Any other part of speech is left exactly as given.
  if (!Inflects(pos)) return;
  const std::optional<std::string> utf8 = RussianToUtf8(word);
  const std::string key_a = ReadKey(codes, 0);
  const std::string key_b = ReadKey(codes, 1);
  const std::optional<std::string> ending =
      key_a.empty() ? std::nullopt : russian_keys::CitationEnding(table_, key_a, pos, codes[1]);
  if (ending) {
    // The message shows the UTF-8 word when the conversion worked, otherwise the raw bytes.
    const std::string shown = utf8.value_or(word);
    // A second key must name rows of the table, otherwise the word is refused.
    if (!key_b.empty() && table_.RowsOf(russian_keys::KeyText(key_b)).empty()) {
      Refuse("the special inflections (key " + russian_keys::KeyText(key_b) + ") of the Russian " + ClassName(pos) +
             " \"" + shown + "\" are no paradigm of " + paradigms_);
    }
    // The word must be longer than the ending, otherwise the stem would be empty. For example,
    // "ёрш" under a key whose ending is "а" fails the first test.
    if (!EndsWith(word, Utf8ToRussian(*ending)) || word.size() == Utf8ToRussian(*ending).size()) {
      Refuse("the Russian " + std::string(ClassName(pos)) + " \"" + shown + "\" does not end in -" + *ending +
             ", as the first form of its inflection pattern does");
    }
    // With a valid key, the word and the codes stay as given.
    return;
  }
  // A key no paradigm of the module has (the user-dictionary tables' own
  // keys, m1, f1, ...) would leave the word without endings: the lexicon's
  // keys take its place.
  if (lexicon_ == nullptr) return;  // nothing to find the keys in: as given
  russian_keys::DerivedWord derived;
  // When the word is not all Russian letters, the lexicon is not asked and the reason is set here.
  std::string why = utf8 ? russian_keys::DeriveRussianWord(*utf8, static_cast<char>(pos), *lexicon_, table_,
                                                           paradigms_, derived)
                         : "the Russian word \"" + word + "\" is not written in Russian letters alone";
  if (!why.empty()) {
    Refuse(why + ", so its forms are not known and it is not stored: give its citation form (a noun's nominative "
                 "singular, an adjective's masculine, a verb's infinitive), or give it as another part of speech to "
                 "keep it uninflected");
  }
  // A copy taken before any code is overwritten, so the test below sees what the client sent.
  const std::array<std::uint8_t, 6> given{codes[0], codes[1], codes[2], codes[3], codes[4], codes[5]};
  const std::array<std::uint8_t, 6> found = russian_keys::ClassCodes(derived, source);
  for (std::size_t k = 1; k < 6; ++k) {
    // Only codes the client left at 0 are filled, except a noun's gender (byte 1), which the
    // derivation always sets. A feminine noun sent with '1' thus stores '3'.
    if (given[k] == 0 || (pos == 'n' && k == 1)) codes[k] = found[k];
  }
  WriteKey(codes, 0, derived.key_a);
  WriteKey(codes, 1, derived.key_b);
  // The keys are written first because Citation reads key A from `codes`; the word becomes the
  // stem plus that key's ending.
  word = Citation(Utf8ToRussian(derived.stem), codes);
}

// For example, a word ending in "а" under a key whose citation ending is "а" loses that last byte.
// A word without the ending, or without a key, comes back unchanged.
std::string RussianWordForms::Stem(const std::string& word, ConstCodeBytes codes) const {
  const std::string key = ReadKey(codes, 0);
  if (key.empty() || !Inflects(codes[0])) return word;
  const std::optional<std::string> ending = russian_keys::CitationEnding(table_, key, codes[0], codes[1]);
  if (!ending) return word;
  const std::string bytes = Utf8ToRussian(*ending);
  return EndsWith(word, bytes) ? word.substr(0, word.size() - bytes.size()) : word;
}

std::string RussianWordForms::Citation(const std::string& stem, ConstCodeBytes codes) const {
  const std::string key = ReadKey(codes, 0);
  if (key.empty() || !Inflects(codes[0])) return stem;
  const std::optional<std::string> ending = russian_keys::CitationEnding(table_, key, codes[0], codes[1]);
  return ending ? stem + Utf8ToRussian(*ending) : stem;
}

// Errors in loading the table or the lexicon are dropped. A missing or bad paradigm source gives
// null; a missing or bad lexicon gives forms without one.
std::shared_ptr<const RussianWordForms> RussianWordForms::LoadFrom(const std::string& folder) {
  std::string source;
  const std::string paradigms = folder + "paradigms.txt";
  if (!opendict::ReadFile(paradigms, source)) return nullptr;
  opendict::ParadigmTable table;
  std::string error;
  if (!table.LoadSource(source, error)) return nullptr;
  std::unique_ptr<opendict::AzLexicon> lexicon;
  const std::string dir = folder + "lexicon";
  if (::access((dir + "/words.dawg").c_str(), R_OK) == 0) {
    lexicon = std::make_unique<opendict::AzLexicon>();
    if (!lexicon->Load(dir, error)) lexicon.reset();
  }
  return std::make_shared<const RussianWordForms>(std::move(lexicon), std::move(table), paradigms);
}

namespace {

// `loaded` starts true, so before any folder is set CurrentRussianWordForms returns null without
// trying to load.
struct FormsInUse {
  std::mutex lock;
  std::string folder;
  bool loaded = true;
  std::shared_ptr<const RussianWordForms> forms;
};

FormsInUse& InUse() {
  static FormsInUse in_use;
  return in_use;
}

}  // namespace

// The forms are only marked stale here; the next CurrentRussianWordForms call does the loading.
void UseRussianWordFormsFrom(const std::string& folder) {
  FormsInUse& in_use = InUse();
  std::lock_guard<std::mutex> lock(in_use.lock);
  in_use.folder = folder;
  in_use.loaded = false;
  in_use.forms.reset();
}

// Setting `loaded` stops any load from the folder; null turns inflection off.
void UseRussianWordForms(std::shared_ptr<const RussianWordForms> forms) {
  FormsInUse& in_use = InUse();
  std::lock_guard<std::mutex> lock(in_use.lock);
  in_use.loaded = true;
  in_use.forms = std::move(forms);
}

// The load happens once, under the lock. A null result is kept as well, so a failed load is not
// retried until the folder is set again.
std::shared_ptr<const RussianWordForms> CurrentRussianWordForms() {
  FormsInUse& in_use = InUse();
  std::lock_guard<std::mutex> lock(in_use.lock);
  if (!in_use.loaded) {
    in_use.forms = RussianWordForms::LoadFrom(in_use.folder);
    in_use.loaded = true;
  }
  return in_use.forms;
}

}  // namespace engine::dictserver
