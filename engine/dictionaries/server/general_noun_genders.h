// The genders the general dictionary gives its German nouns. Its headwords
// come from the bilingual dictionaries too, which name the gender of many
// nouns the German lexicon lacks (die Flunder), so a user's noun takes the
// gender the general dictionary gives the same word before any guess.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "dictfile/dict_set.h"

namespace engine::dictserver {

class GeneralNounGenders {
 public:
  GeneralNounGenders();
  ~GeneralNounGenders();
  GeneralNounGenders(const GeneralNounGenders&) = delete;
  GeneralNounGenders& operator=(const GeneralNounGenders&) = delete;

  // `folder` + "DIC/gen_DR.dic" and its index; null when either is missing
  // or unreadable. `folder` ends in "/".
  static std::shared_ptr<const GeneralNounGenders> LoadFrom(const std::string& folder);

  // The gender ('1', '3' or '4') of a noun headword (Latin-1, as written);
  // 0 when the dictionary has no such noun.
  std::uint8_t Gender(std::string_view word) const;

 private:
  mutable std::mutex lock_;
  mutable mireld::TDictSet set_;
};

}  // namespace engine::dictserver
