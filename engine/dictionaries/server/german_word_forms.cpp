#include "engine/dictionaries/server/german_word_forms.h"

#include <initializer_list>
#include <string_view>

#include "tools/opendict/german_words.h"

namespace engine::dictserver {

namespace {

// A noun's plural class (code byte 3) as the dictionaries code it
// (data/README.md): the plural endings the analysis accepts besides -en, -n,
// -er and -s.
constexpr std::uint8_t kPluralE = 1;
constexpr std::uint8_t kPluralSe = 6;

bool EndsInOneOf(std::string_view word, std::initializer_list<std::string_view> endings) {
  for (std::string_view ending : endings) {
    if (word.size() > ending.size() && word.ends_with(ending)) return true;
  }
  return false;
}

// The general dictionaries take a noun's plural from the German lexicon. A
// user's noun is mostly one the lexicon lacks (Stint), and an entry gives the
// gender of its Russian word only, so the ending decides: after a consonant
// the plural in -e (Stinte), which the analysis accepts by this class only.
void CodeSourceNoun(mireld::TDictComponent& noun) {
  const std::string_view word = noun.Word.view();
  if (EndsInOneOf(word, {"nis"})) {
    noun.CodeByte3 = kPluralSe;
  } else if (!EndsInOneOf(word, {"a", "e", "i", "o", "u", "y", "\xE4", "\xF6", "\xFC", "el", "er", "en"})) {
    noun.CodeByte3 = kPluralE;
  }
}

}  // namespace

void StoreGermanWord(mireld::TDictComponent& word, bool source) {
  if (word.PosLetter == 'n') {
    if (source) CodeSourceNoun(word);
    return;
  }
  if (word.PosLetter != 'v') return;
  const std::string given(word.Word.view());
  const std::string stem = opendict::GermanVerbStem(given);
  if (stem.size() < 2) return;
  word.Word = stem;
  word.CodeA = std::string_view(given).substr(stem.size());
}

std::string GivenGermanWord(const mireld::TDictComponent& word) {
  std::string given(word.Word.view());
  // The module keeps a one-byte key with a zero byte after it.
  const std::string_view key = word.CodeA.view().substr(0, word.CodeA.view().find('\0'));
  if (word.PosLetter == 'v' && (key == "en" || key == "n")) given += key;
  return given;
}

}  // namespace engine::dictserver
