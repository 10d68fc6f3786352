/*
 * Tests RussianWordForms through the user dictionary store. A fake lexicon with three nouns and a
 * four-row paradigm table are installed in SetUp and cleared in TearDown. Entries are written with
 * ReplaceEntry and read back both through ReadEntries and through the module's dictionary reader
 * in ModuleWord. The tests check the stored stem, keys and codes, the reasons for refusals, and
 * that words which do not inflect, and phrases, are kept as given.
 */
#include "engine/dictionaries/server/russian_word_forms.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "dictfile/dict_set.h"
#include "engine/common/exceptions.h"
#include "engine/dictionaries/server/dictionary_files.h"
#include "engine/dictionaries/server/user_dictionary_store.h"
#include "testkit/temp_dir.h"
#include "tools/opendict/text.h"

namespace engine::dictserver {
namespace {

// Paradigms written out: suffix and tag per form, form 0 the lemma.
struct FakeLexicon : opendict::RussianLexicon {
  // Maps each lemma to its stem and its written-out paradigm.
  std::map<std::string, std::pair<std::string, opendict::RuParadigm>> words;
  // `sg` and `pl` each need six endings in the order of kCases. Forms 0 to 5 are the singular and
  // 6 to 11 the plural, so form 0 is the nominative singular.
  void AddNoun(const std::string& lemma, const std::string& stem, const std::vector<std::string>& sg,
               const std::vector<std::string>& pl, const std::string& tags) {
    static const char* kCases[] = {"nomn", "gent", "datv", "accs", "ablt", "loct"};
    opendict::RuParadigm p;
    for (int i = 0; i < 6; ++i) {
      p.forms.push_back({sg[static_cast<std::size_t>(i)], opendict::Grammemes("NOUN," + tags + " sing," + kCases[i]), false});
    }
    for (int i = 0; i < 6; ++i) {
      p.forms.push_back({pl[static_cast<std::size_t>(i)], opendict::Grammemes("NOUN," + tags + " plur," + kCases[i]), false});
    }
    words[lemma] = {stem, p};
  }
  // An unknown lemma gives no lexemes, which is how an unknown word reaches the lexicon's refusal.
  std::vector<opendict::RuLexeme> Lemma(std::string_view lemma) const override {
    if (auto it = words.find(std::string(lemma)); it != words.end()) return {{&it->second.second, it->second.first, 0}};
    return {};
  }
};

// The ending columns line up with the fake paradigms: for example, пЖ reads "ы _ ам _ ами ах"
// where камбала's plural is {"ы","","ам","","ами","ах"}, so "_" stands where the ending is empty.
constexpr const char* kParadigms =
    "group 33\n"
    "features 1=1s 2=2s 3=3s 4=4s 5=5s 6=6s\n"
    "м1 1 _ а у _ ом е\n"
    "п1 2 а ов ам а ами ах\n"
    "ж1 3 а ы е у ой е\n"
    "пЖ 2 ы _ ам _ ами ах\n";

// путь is given endings that no row of kParadigms has, so deriving its keys fails.
std::shared_ptr<const RussianWordForms> Forms() {
  auto lexicon = std::make_unique<FakeLexicon>();
  lexicon->AddNoun("камбала", "камбал", {"а", "ы", "е", "у", "ой", "е"}, {"ы", "", "ам", "", "ами", "ах"}, "anim,femn");
  lexicon->AddNoun("ёрш", "ёрш", {"", "а", "у", "", "ом", "е"}, {"а", "ов", "ам", "а", "ами", "ах"}, "inan,masc");
  // A noun whose rows the table lacks.
  lexicon->AddNoun("путь", "пут", {"ь", "и", "и", "ь", "ём", "и"}, {"и", "ей", "ям", "и", "ями", "ях"}, "inan,masc");
  opendict::ParadigmTable table;
  std::string error;
  EXPECT_TRUE(table.LoadSource(kParadigms, error)) << error;
  return std::make_shared<const RussianWordForms>(std::move(lexicon), std::move(table), "paradigms.txt");
}

// Windows-1251 from UTF-8: the words of a record.
std::string Cp(const std::string& utf8) {
  std::string out;
  for (char32_t c : opendict::Decode(utf8)) {
    if (c >= 0x410 && c <= 0x44F) {
      out += static_cast<char>(c - 0x410 + 0xC0);
    } else if (c == U'ё') {
      out += '\xB8';
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

// Splits `text` at spaces into the record's words and stores their count in bytes[3]; "морская
// камбала" gives 2. `codes` go to the first word only.
DictServerRecord Record(const std::string& text, std::initializer_list<std::uint8_t> codes = {}) {
  DictServerRecord record;
  std::size_t k = 0, start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != ' ') continue;
    std::copy(text.begin() + static_cast<std::ptrdiff_t>(start), text.begin() + static_cast<std::ptrdiff_t>(i),
              record.Word(k).begin());
    ++k;
    start = i + 1;
  }
  record.bytes[3] = static_cast<std::uint8_t>(k);
  std::copy(codes.begin(), codes.end(), record.Codes(0).begin());
  return record;
}

// Reads the word as a C string, up to its first zero byte.
std::string Word(const DictServerRecord& record, std::size_t k = 0) {
  return reinterpret_cast<const char*>(record.Word(k).data());
}

// The same slot layout as ReadKey in russian_word_forms.cpp: slot 0 at byte 6, slot 1 at byte 9.
std::string Key(ConstCodeBytes codes, int slot) {
  const std::size_t at = 6 + 3 * static_cast<std::size_t>(slot);
  return std::string(reinterpret_cast<const char*>(&codes[at + 1]), std::min<std::size_t>(codes[at], 2));
}

class WordFormsTest : public ::testing::Test {
 protected:
  // The temporary directory acts as the program directory, with a trailing "/" as
  // ConfineDictionaryPath and the store expect.
  void SetUp() override {
    std::filesystem::create_directories(dir_.File("User Dictionaries"));
    programDirectory_ = dir_.path() + "/";
    UseRussianWordForms(Forms());
  }
  // Reset to null so that no later test inherits these fake forms.
  void TearDown() override { UseRussianWordForms(nullptr); }

  DictionaryFile Dictionary(const std::string& name) {
    const DictionaryFile file =
        *ConfineDictionaryPath(programDirectory_ + "User Dictionaries/" + name, programDirectory_, Access::kWrite);
    CreateDictionary(file);
    return file;
  }

  // The Russian word and its codes as the module reads them from the
  // dictionary, found under `lookup`.
  mireld::TDictComponent ModuleWord(const DictionaryFile& file, const std::string& lookup) {
    mireld::TDictSet set;
    mireld::InitDictSet(set);
    mireld::DictionaryPaths paths{};
    // The set is opened by the entries file's path minus its last six characters.
    paths[0] = file.entries.substr(0, file.entries.size() - 6);
    std::int16_t status = 0;
    EXPECT_TRUE(mireld::OpenDictSet(set, paths, 0, status, file.direction)) << status;
    EXPECT_TRUE(mireld::AllocateEntryBuffer(set));
    std::array<std::uint32_t, mireld::kLookupResults> found{};
    mireld::TDictComponent word;
    if (mireld::LookupInSlot(set, lookup, 1, found.data()) >= 1 && mireld::ReadEntry(set, found[0], 1) == 0) {
      mireld::TDictEntry head, target;
      if (mireld::FirstEntryItem(set, head) == 0) {
        word = head.Component(1);
        // For a German-source dictionary the headword is German, so the Russian word is taken from
        // the first sub-item instead.
        if (file.direction == mireld::kGermanSource && mireld::NextSubItem(set, target) == 0) {
          word = target.Component(1);
        }
      }
    }
    mireld::CloseDictSet(set);
    return word;
  }

  testkit::TempDir dir_{"tavmor-wordforms"};
  std::string programDirectory_;
};

// A noun given alone (its class and gender) is stored as its stem under the
// lexicon's keys, and reads back in the form it was given.
TEST_F(WordFormsTest, ANounGivenAloneGetsItsStemAndKeys) {
  struct Case {
    const char* what;
    std::string russian;
    std::vector<std::uint8_t> codes;  // code bytes 0 to 11 as the engine sends them
    std::string stored;               // the module's word
    std::string keyA, keyB;
    std::uint8_t gender, animate;
    std::string readBack;
  };
  // The second case shows the gender sent (1) replaced by the lexicon's (3). In the fifth, the key
  // is found and Complete returns early, so keyB stays empty and the animacy byte stays 0.
  const Case cases[] = {
      {"no keys: the lexicon's", "камбала", {'n', '3'}, "камбал", "ж1", "пЖ", '3', 'a', "камбала"},
      {"the lexicon's gender wins: its rows need it", "камбала", {'n', '1'}, "камбал", "ж1", "пЖ", '3', 'a',
       "камбала"},
      {"a key of the user-dictionary tables (m1) is none of the module's", "камбала",
       {'n', '3', 0, 0, 0, 0, 2, 'm', '1', 2, 'p', '1'}, "камбал", "ж1", "пЖ", '3', 'a', "камбала"},
      {"ё as the dictionaries store it", "ёрш", {'n', '1'}, "ерш", "м1", "п1", '1', 0, "ерш"},
      {"a key of the module's stays, the stem is cut before its ending", "камбала",
       {'n', '3', 0, 0, 0, 0, 2, 0xE6, '1'}, "камбал", "ж1", "", '3', 0, "камбала"},
  };
  // Each case creates and deletes its own dictionary, so no entry carries over between cases.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const DictionaryFile file = Dictionary("mine_dr.dic");
    RecordPair entry{Record("Scholle"), Record(Cp(c.russian))};
    std::copy(c.codes.begin(), c.codes.end(), entry.translation.Codes(0).begin());
    ReplaceEntry(file, {}, entry);

    const mireld::TDictComponent stored = ModuleWord(file, "Scholle");
    EXPECT_EQ(stored.Word.view(), Cp(c.stored));
    EXPECT_EQ(stored.CodeA.view(), Cp(c.keyA));
    const std::vector<RecordPair> entries = ReadEntries(file);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(Word(entries[0].translation), Cp(c.readBack));
    const ConstCodeBytes codes = entries[0].translation.Codes(0);
    EXPECT_EQ(Key(codes, 0), Cp(c.keyA));
    EXPECT_EQ(Key(codes, 1), Cp(c.keyB));
    EXPECT_EQ(codes[1], c.gender);
    EXPECT_EQ(codes[2], c.animate);
    // The same entry again is the one stored; removing it by the words given works.
    try {
      ReplaceEntry(file, {}, entry);
      ADD_FAILURE() << "stored twice";
    } catch (const HResultException& e) {
      EXPECT_EQ(e.hr(), kEntryExists);
    }
    ReplaceEntry(file, entry, {});
    EXPECT_TRUE(ReadEntries(file).empty());
    DeleteDictionary(file);
  }
}

// Russian to German: the headword is the stem, so the module finds the word
// in any of its forms.
TEST_F(WordFormsTest, ARussianHeadwordIsIndexedUnderItsStem) {
  // Russian to German, so the stem is the headword and the module lookup below uses the stem, not
  // the citation form.
  const DictionaryFile file = Dictionary("mine_rd.dic");
  ReplaceEntry(file, {}, {Record(Cp("камбала"), {'n'}), Record("Scholle")});
  const mireld::TDictComponent stored = ModuleWord(file, Cp("камбал"));
  EXPECT_EQ(stored.Word.view(), Cp("камбал"));
  EXPECT_EQ(stored.CodeA.view(), Cp("ж1"));
  const std::vector<RecordPair> entries = ReadEntries(file);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(Word(entries[0].source), Cp("камбала"));
}

// What cannot inflect is refused with words that say why; nothing is stored.
TEST_F(WordFormsTest, AWordWhoseFormsAreNotKnownIsRefusedWithAReason) {
  struct Case {
    const char* what;
    std::string russian;
    std::vector<std::uint8_t> codes;
    std::string reason;  // part of the detail
  };
  // The refusals come from different checks: an unknown lemma, a lemma the table has no rows for,
  // a failed Windows-1251 conversion, the ending test for a given key, and the row test for a
  // second key.
  const Case cases[] = {
      {"a noun the lexicon does not know", "бздынь", {'n', '3'}, "\"бздынь\" [n] is not one the Russian lexicon"},
      {"a noun whose rows the table lacks", "путь", {'n', '1'}, "no paradigm row of paradigms.txt"},
      {"not Russian letters", "iPhone", {'n', '1'}, "not written in Russian letters"},
      {"a key whose ending the word lacks", "ёрш", {'n', '3', 0, 0, 0, 0, 2, 0xE6, '1'}, "does not end in -а"},
      {"special inflections that name no paradigm", "камбала", {'n', '3', 0, 0, 0, 0, 2, 0xE6, '1', 2, 'q', '1'},
       "special inflections (key q1)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const DictionaryFile file = Dictionary("mine_dr.dic");
    RecordPair entry{Record("Wort"), Record(Cp(c.russian))};
    std::copy(c.codes.begin(), c.codes.end(), entry.translation.Codes(0).begin());
    try {
      ReplaceEntry(file, {}, entry);
      ADD_FAILURE() << "stored";
    } catch (const HResultException& e) {
      EXPECT_EQ(e.hr(), E_INVALIDARG);
      // Both strings are decoded, so the reason is matched as code points within the UTF-8 detail.
      EXPECT_NE(opendict::Decode(e.detail()).find(opendict::Decode(c.reason)), std::u32string::npos) << e.detail();
    }
    // A refused entry leaves the dictionary empty.
    EXPECT_TRUE(ReadEntries(file).empty());
    DeleteDictionary(file);
  }
}

// Words that do not inflect, and phrases, are stored as given.
TEST_F(WordFormsTest, OtherWordsAndPhrasesAreStoredAsGiven) {
  // The adverb's part of speech does not inflect and the phrase has two words. Both must read back
  // byte for byte as given, with no stem or keys added.
  const DictionaryFile file = Dictionary("mine_dr.dic");
  const RecordPair adverb{Record("pl\xF6tzlich"), Record(Cp("вдруг"), {'d'})};
  const RecordPair phrase{Record("Scholle"), Record(Cp("морская камбала"), {'n', '3'})};
  ReplaceEntry(file, {}, adverb);
  ReplaceEntry(file, {}, phrase);
  const std::vector<RecordPair> entries = ReadEntries(file);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_TRUE(entries[0] == adverb);
  EXPECT_TRUE(entries[1] == phrase);
}

}  // namespace
}  // namespace engine::dictserver
