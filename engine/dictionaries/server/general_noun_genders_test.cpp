#include "engine/dictionaries/server/general_noun_genders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/dictionaries/server/german_word_forms.h"
#include "testkit/temp_dir.h"
#include "tools/mkdict/dict_encoder.h"
#include "tools/mkdict/index_builder.h"

namespace engine::dictserver {
namespace {

// A general dictionary of a few German headwords, as mkdict writes one,
// in `dir`/DIC.
void WriteGeneralDictionary(const testkit::TempDir& dir, const std::string& source) {
  const auto records = mkdict::ParseSource(source, "test");
  const mkdict::EncodedDictionary dict = mkdict::EncodeDictionary(records, mkdict::Direction::GermanToRussian, "test");
  std::vector<mkdict::IndexKey> keys;
  for (const auto& k : dict.keys) keys.push_back({k.key, k.offset});
  std::filesystem::create_directories(dir.File("DIC"));
  dir.Write("DIC/gen_DR.dic", dict.entries);
  dir.Write("DIC/gen_DR.NDI", mkdict::BuildIndex(std::move(keys), mkdict::IndexFormat::Ndi));
}

const char* const kSource =
    "essen [v] = есть [v]\n"
    "Essen [n 4] = еда [n 3]\n"
    "Flunder [n 3] = камбала [n 3]\n"
    "Flunderfang [n 1] = лов [n 1]\n"
    "schnell [a] = быстрый [a]\n"
    "Zander [n 1] = судак [n 1]\n";

// A noun headword gives its gender, whatever else shares its letters; a word
// the dictionary has only as another class, or only as part of a longer or
// shorter headword, gives none.
TEST(GeneralNounGendersTest, ANounHeadwordGivesItsGender) {
  const testkit::TempDir dir;
  WriteGeneralDictionary(dir, kSource);
  const auto genders = GeneralNounGenders::LoadFrom(dir.File(""));
  ASSERT_NE(genders, nullptr);
  const std::pair<const char*, std::uint8_t> cases[] = {
      {"Flunder", '3'}, {"Zander", '1'}, {"Essen", '4'}, {"Flunderfang", '1'}, {"essen", 0},
      {"schnell", 0},   {"Flund", 0},    {"Flundern", 0}, {"Stint", 0},        {"", 0},
  };
  for (const auto& [word, gender] : cases) EXPECT_EQ(genders->Gender(word), gender) << word;
}

// Without the general dictionary there is nothing to read genders from.
TEST(GeneralNounGendersTest, AMissingDictionaryGivesNone) {
  const testkit::TempDir dir;
  EXPECT_EQ(GeneralNounGenders::LoadFrom(dir.File("")), nullptr);
  dir.Write("DIC/gen_DR.dic", std::string("x"));
  EXPECT_EQ(GeneralNounGenders::LoadFrom(dir.File("")), nullptr);
}

// A user's noun the German lexicon lacks takes the general dictionary's
// gender before the one its suffix suggests (die Flunder, not der).
TEST(GeneralNounGendersTest, AUsersNounTakesTheGeneralDictionarysGender) {
  const testkit::TempDir dir;
  WriteGeneralDictionary(dir, kSource);
  UseGermanLexicon(nullptr);
  UseGeneralNounGenders(GeneralNounGenders::LoadFrom(dir.File("")));
  const std::pair<const char*, std::uint8_t> cases[] = {{"Flunder", '3'}, {"Zander", '1'}, {"Stint", '1'}};
  for (const auto& [word, gender] : cases) {
    for (const bool source : {true, false}) {
      mireld::TDictComponent component;
      component.PosLetter = 'n';
      component.ClassByte = '4';  // the Russian word's
      std::vector<std::string> variants;
      ASSERT_TRUE(StoreGermanWord({word}, source, false, component, variants));
      EXPECT_EQ(component.ClassByte, gender) << word;
    }
  }
  UseGeneralNounGenders(nullptr);
}

}  // namespace
}  // namespace engine::dictserver
