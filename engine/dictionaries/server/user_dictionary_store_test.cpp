#include "engine/dictionaries/server/user_dictionary_store.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <cerrno>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

#include "dictfile/dict_set.h"
#include "dictfile/streams.h"
#include "engine/common/exceptions.h"
#include "engine/dictionaries/server/dictionary_files.h"
#include "engine/dictionaries/server/german_word_forms.h"
#include "testkit/temp_dir.h"

namespace engine::dictserver {
namespace {

// Words separated by single spaces; codes for word 0 of the Russian side.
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

// German to Russian: the codes ride on the translation.
RecordPair DeRu(const std::string& german, const std::string& russian, std::initializer_list<std::uint8_t> codes = {}) {
  return {Record(german), Record(russian, codes)};
}


class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(dir_.path().empty());
    std::filesystem::create_directories(dir_.File("User Dictionaries"));
    programDirectory_ = dir_.path() + "/";
    file_ = *ConfineDictionaryPath(programDirectory_ + "User Dictionaries/mine_dr.dic", programDirectory_,
                                   Access::kWrite);
  }

  HRESULT Code(const std::function<void()>& work) {
    try {
      work();
      return S_OK;
    } catch (const HResultException& error) {
      return error.hr();
    }
  }

  void TearDown() override { UseGermanLexicon(nullptr); }

  testkit::TempDir dir_{"tavmor-userdict"};
  std::string programDirectory_;
  DictionaryFile file_;
};

// A noun with gender, animacy and two paradigm keys; the Russian word in
// code page 1251 ("кот").
const RecordPair kNoun = DeRu("Kater", "\xEA\xEE\xF2", {'n', '1', 'a', 0, 0, 0, 2, 0xEC, 0xF1, 1, 0xEF, 0});
const RecordPair kVerb = DeRu("schnurren", "\xEC\xF3\xF0\xEB\xFB\xEA\xE0\xF2\xFC", {'v', '0', '4', '+', 'm'});
const RecordPair kPhrase = DeRu("nach Hause gehen", "\xE8\xE4\xF2\xE8 \xE4\xEE\xEC\xEE\xE9", {'v', '0'});

TEST_F(StoreTest, CreateReadDelete) {
  CreateDictionary(file_);
  EXPECT_TRUE(ReadEntries(file_).empty());
  EXPECT_EQ(Code([&] { CreateDictionary(file_); }), kDictionaryExists);
  DeleteDictionary(file_);
  EXPECT_FALSE(std::filesystem::exists(file_.entries));
  EXPECT_FALSE(std::filesystem::exists(file_.index));
  EXPECT_EQ(Code([&] { DeleteDictionary(file_); }), kDictionaryMissing);
  EXPECT_EQ(Code([&] { ReadEntries(file_); }), kDictionaryMissing);
  // A lone entry file is a (damaged) dictionary: create does not overwrite it.
  dir_.Write("User Dictionaries/mine_dr.dic", "x");
  EXPECT_EQ(Code([&] { CreateDictionary(file_); }), kDictionaryExists);
  EXPECT_EQ(dir_.Read("User Dictionaries/mine_dr.dic"), "x");
}

// A create or delete killed between its two files leaves a lone index,
// which is no dictionary: the next use finishes the delete or undoes the
// create, and the name can be created, deleted and read as usual.
TEST_F(StoreTest, ACreateOrDeleteStoppedBetweenItsFilesIsFinishedNextTime) {
  struct Case {
    const char* what;
    std::function<void()> stopped;
  };
  const Case cases[] = {
      {"create", [&] { CreateDictionary(file_, [](PairStep) { ::_exit(0); }); }},
      {"delete",
       [&] {
         CreateDictionary(file_);
         ReplaceEntry(file_, {}, kNoun);
         DeleteDictionary(file_, [](PairStep) { ::_exit(0); });
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(dir_.File("User Dictionaries"));
    std::filesystem::create_directories(dir_.File("User Dictionaries"));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      c.stopped();
      ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(std::filesystem::exists(file_.index));
    ASSERT_FALSE(std::filesystem::exists(file_.entries));

    EXPECT_EQ(Code([&] { ReadEntries(file_); }), kDictionaryMissing);
    EXPECT_EQ(Code([&] { DeleteDictionary(file_); }), kDictionaryMissing);
    EXPECT_FALSE(std::filesystem::exists(file_.index));
    EXPECT_EQ(Code([&] { CreateDictionary(file_); }), S_OK);
    EXPECT_EQ(Code([&] { ReplaceEntry(file_, {}, kVerb); }), S_OK);
    EXPECT_EQ(ReadEntries(file_).size(), 1u);
  }
}

// A dictionary on a file system mounted read-only: the change fails with
// ERROR_WRITE_PROTECT, words naming the folder and the cause, and nothing
// changed.
TEST_F(StoreTest, AReadOnlyFileSystemIsNamedAsSuch) {
  const std::string disk = dir_.File("readonly");
  std::filesystem::create_directories(disk);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (::unshare(CLONE_NEWNS) != 0) {
      const uid_t uid = ::getuid();
      const gid_t gid = ::getgid();
      if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) ::_exit(77);
      std::ofstream("/proc/self/setgroups") << "deny";
      std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
      std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
    }
    if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) ::_exit(77);
    if (::mount("tavmor-test", disk.c_str(), "tmpfs", 0, "size=256k") != 0) ::_exit(77);
    const std::optional<DictionaryFile> file =
        ConfineDictionaryPath(disk + "/mine_dr.dic", programDirectory_, Access::kWrite, disk + "/");
    if (!file || Code([&] { CreateDictionary(*file); }) != S_OK) ::_exit(32);
    if (::mount(nullptr, disk.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) ::_exit(77);
    int failures = 0;
    try {
      ReplaceEntry(*file, {}, kNoun);
      failures |= 1;
    } catch (const HResultException& error) {
      if (error.hr() != static_cast<HRESULT>(0x80070013u)) failures |= 1;
      if (error.detail().find(disk) == std::string::npos || error.detail().find("(EROFS)") == std::string::npos) {
        std::fprintf(stderr, "%s\n", error.detail().c_str());
        failures |= 2;
      }
    }
    if (!ReadEntries(*file).empty()) failures |= 4;
    ::_exit(failures);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no mount namespace for a read-only file system here";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: code, 2: words, 4: entries, 32: set-up";
}

// A file-system error is reported with the Windows code that means the same
// and words that name the file and the cause; an errno is no Windows code.
TEST(FileSystemFailureTest, TheRightCodeAndAMessageNamingTheFileAndTheCause) {
  struct Case {
    int error;
    HRESULT hr;
    const char* cause;
  };
  const Case cases[] = {
      {EROFS, static_cast<HRESULT>(0x80070013u), "(EROFS)"},    // ERROR_WRITE_PROTECT, not 0x8007001E
      {EIO, static_cast<HRESULT>(0x8007045Du), "(EIO)"},        // ERROR_IO_DEVICE, not access denied
      {EACCES, static_cast<HRESULT>(0x80070005u), "(EACCES)"},  // ERROR_ACCESS_DENIED
      {EPERM, static_cast<HRESULT>(0x80070005u), "(EPERM)"},
      {ENOSPC, kDiskFull, "(ENOSPC)"},
      {EDQUOT, kDiskFull, "(EDQUOT)"},
      {ENOENT, kDictionaryMissing, "(ENOENT)"},
      {ENOTDIR, static_cast<HRESULT>(0x80070003u), "(ENOTDIR)"},
      {EMFILE, static_cast<HRESULT>(0x80070004u), "(EMFILE)"},
      {ENOMEM, E_OUTOFMEMORY, "(ENOMEM)"},
      {EXDEV, static_cast<HRESULT>(0x8007001Fu), "(EXDEV)"},    // ERROR_GEN_FAILURE for the rest
  };
  for (const Case& c : cases) {
    const HResultException failure = FileSystemFailure("write", "/home/u/mine_dr.dic", c.error);
    EXPECT_EQ(failure.hr(), c.hr) << c.cause;
    EXPECT_EQ(failure.detail().rfind("cannot write /home/u/mine_dr.dic: ", 0), 0u) << failure.detail();
    EXPECT_NE(failure.detail().find(std::strerror(c.error)), std::string::npos) << failure.detail();
    EXPECT_NE(failure.detail().find(c.cause), std::string::npos) << failure.detail();
  }
}

// At the server's start a lone index goes at once, in any subfolder; whole
// pairs and lone entry files (damaged dictionaries) stay.
TEST_F(StoreTest, TheLoneIndexesOfTheFolderGoAtTheStart) {
  std::filesystem::create_directories(dir_.File("User Dictionaries/sub"));
  CreateDictionary(file_);
  const std::string loneIndexes[] = {"User Dictionaries/gone_dr.NDI", "User Dictionaries/sub/gone_rd.NDI"};
  for (const std::string& lone : loneIndexes) dir_.Write(lone, "index");
  dir_.Write("User Dictionaries/damaged_dr.dic", "x");
  dir_.Write("User Dictionaries/other.NDI", "not ours");
  TidyUserDictionaries(programDirectory_, "");
  for (const std::string& lone : loneIndexes) EXPECT_FALSE(std::filesystem::exists(dir_.File(lone))) << lone;
  EXPECT_TRUE(std::filesystem::exists(file_.index));
  EXPECT_TRUE(std::filesystem::exists(dir_.File("User Dictionaries/damaged_dr.dic")));
  EXPECT_TRUE(std::filesystem::exists(dir_.File("User Dictionaries/other.NDI")));
  EXPECT_TRUE(ReadEntries(file_).empty());
  // No folder at all is nothing to do.
  TidyUserDictionaries(programDirectory_, dir_.File("nowhere") + "/");
}

// An entry file without its index is left by no change of ours: it is a
// damaged dictionary that reading and changing refuse, create keeps, and
// delete removes.
TEST_F(StoreTest, ALoneEntryFileIsADamagedDictionary) {
  CreateDictionary(file_);
  ReplaceEntry(file_, {}, kNoun);
  std::filesystem::remove(file_.index);
  const std::string before = dir_.Read("User Dictionaries/mine_dr.dic");
  EXPECT_EQ(Code([&] { ReadEntries(file_); }), kDictionaryUnreadable);
  EXPECT_EQ(Code([&] { ReplaceEntry(file_, {}, kVerb); }), kDictionaryUnreadable);
  EXPECT_EQ(Code([&] { CreateDictionary(file_); }), kDictionaryExists);
  EXPECT_EQ(dir_.Read("User Dictionaries/mine_dr.dic"), before);
  EXPECT_FALSE(std::filesystem::exists(file_.index)) << "nothing made an index for it";
  EXPECT_EQ(Code([&] { DeleteDictionary(file_); }), S_OK);
  EXPECT_FALSE(std::filesystem::exists(file_.entries));
  EXPECT_EQ(Code([&] { ReadEntries(file_); }), kDictionaryMissing);
}

// On a disk with no room left a change and a create fail as a full disk,
// and leave the dictionary as it was with nothing of theirs beside it. The
// disk is a small file system of a mount namespace of the child's own.
TEST_F(StoreTest, AFullDiskIsReportedAsSuchAndChangesNothing) {
  const std::string disk = dir_.File("small");
  std::filesystem::create_directories(disk);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (::unshare(CLONE_NEWNS) != 0) {
      // Without the right to mount here: as root of a user namespace of our own.
      const uid_t uid = ::getuid();
      const gid_t gid = ::getgid();
      if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) ::_exit(77);
      std::ofstream("/proc/self/setgroups") << "deny";
      std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
      std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
    }
    if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) ::_exit(77);
    if (::mount("tavmor-test", disk.c_str(), "tmpfs", 0, "size=64k") != 0) ::_exit(77);
    const auto place = [&](const std::string& name) {
      return ConfineDictionaryPath(disk + "/" + name, programDirectory_, Access::kWrite, disk + "/");
    };
    if (!place("full_dr.dic") || !place("other_dr.dic")) ::_exit(16);
    const DictionaryFile file = *place("full_dr.dic");
    if (const HRESULT hr = Code([&] {
          CreateDictionary(file);
          ReplaceEntry(file, {}, kNoun);
        });
        hr != S_OK) {
      std::fprintf(stderr, "no dictionary on the small disk: 0x%08X\n", static_cast<unsigned>(hr));
      ::_exit(32);
    }
    // Fill what is left.
    const int fd = ::open((disk + "/filler").c_str(), O_WRONLY | O_CREAT, 0600);
    const std::vector<char> block(4096, 'x');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    ::close(fd);
    int failures = 0;
    if (Code([&] { ReplaceEntry(file, {}, kVerb); }) != kDiskFull) failures |= 1;
    const DictionaryFile other = *place("other_dr.dic");
    if (Code([&] { CreateDictionary(other); }) != kDiskFull) failures |= 2;
    if (ReadEntries(file).size() != 1) failures |= 4;
    std::vector<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator(disk)) left.push_back(e.path().filename().string());
    std::sort(left.begin(), left.end());
    if (left != std::vector<std::string>{"filler", "full_dr.NDI", "full_dr.dic"}) failures |= 8;
    ::_exit(failures);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no mount namespace for a small file system here";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: change, 2: create, 4: entries, 8: files left, 16: paths, 32: set-up";
}

// The temporary files of a change killed part-way go with the next change
// of that dictionary; another dictionary's, or a live process's, stay.
TEST_F(StoreTest, TheTemporaryFilesOfADeadChangeGoWithTheNextChange) {
  CreateDictionary(file_);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ReplaceEntry(file_, {}, kNoun, [](ChangeStep) { ::_exit(0); });
    ::_exit(1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  auto temporaries = [&] {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_.File("User Dictionaries"))) {
      const std::string name = entry.path().filename().string();
      if (name.size() > 4 && name.compare(name.size() - 4, 4, ".tmp") == 0) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
  };
  ASSERT_EQ(temporaries().size(), 2u) << "the dead change's copies of both files";
  const std::string live = ".mine_dr.dic.tavmor-" + std::to_string(::getppid()) + "-1.tmp";
  const std::string other = ".other_dr.dic.tavmor-999999999-1.tmp";
  dir_.Write("User Dictionaries/" + live, "");
  dir_.Write("User Dictionaries/" + other, "");

  ReplaceEntry(file_, {}, kVerb);
  std::vector<std::string> expected{live, other};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(temporaries(), expected);
  EXPECT_EQ(ReadEntries(file_).size(), 1u);
}

TEST_F(StoreTest, EntriesComeBackAsStored) {
  CreateDictionary(file_);
  for (const RecordPair& entry : {kNoun, kVerb, kPhrase}) ReplaceEntry(file_, {}, entry);
  const std::vector<RecordPair> entries = ReadEntries(file_);
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_TRUE(entries[0] == kNoun);
  EXPECT_TRUE(entries[1] == kVerb);
  EXPECT_TRUE(entries[2] == kPhrase);
}

// Russian to German: the codes ride on the source side, also for a phrase.
TEST_F(StoreTest, RussianSourceEntriesComeBackAsStored) {
  const DictionaryFile ru = *ConfineDictionaryPath(programDirectory_ + "User Dictionaries/mine_rd.dic",
                                                   programDirectory_, Access::kWrite);
  ASSERT_EQ(ru.direction, 1);
  const RecordPair noun{Record("\xEA\xEE\xF2", {'n', '1', 'a', 0, 0, 0, 2, 0xEC, 0xF1}), Record("Kater")};
  const RecordPair phrase{Record("\xE8\xE4\xF2\xE8 \xE4\xEE\xEC\xEE\xE9", {'v', '0'}), Record("heimgehen")};
  CreateDictionary(ru);
  ReplaceEntry(ru, {}, noun);
  ReplaceEntry(ru, {}, phrase);
  const std::vector<RecordPair> entries = ReadEntries(ru);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_TRUE(entries[0] == noun);
  EXPECT_TRUE(entries[1] == phrase);
  EXPECT_EQ(EntriesBeginningWith(entries, "\xCA\xCE", 1).size(), 1u) << "КО finds кот";
}

TEST_F(StoreTest, RemoveAndUpdate) {
  CreateDictionary(file_);
  ReplaceEntry(file_, {}, kNoun);
  ReplaceEntry(file_, {}, kVerb);
  // Update: the verb becomes a phrase.
  ReplaceEntry(file_, kVerb, kPhrase);
  std::vector<RecordPair> entries = ReadEntries(file_);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_TRUE(entries[0] == kNoun);
  EXPECT_TRUE(entries[1] == kPhrase);
  // An old entry found by its words when its codes differ.
  RecordPair sameWords = kNoun;
  sameWords.translation.Codes(0)[1] = '3';
  ReplaceEntry(file_, sameWords, {});
  entries = ReadEntries(file_);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_TRUE(entries[0] == kPhrase);
  EXPECT_EQ(Code([&] { ReplaceEntry(file_, kNoun, kVerb); }), kEntryMissing);
  EXPECT_EQ(ReadEntries(file_).size(), 1u) << "a refused change changes nothing";
  // The same entry again is refused; replacing an entry by itself is not.
  EXPECT_EQ(Code([&] { ReplaceEntry(file_, {}, kPhrase); }), kEntryExists);
  ReplaceEntry(file_, kPhrase, kPhrase);
  EXPECT_EQ(ReadEntries(file_).size(), 1u);
}

TEST_F(StoreTest, RefusesEntriesTheModuleCannotHold) {
  CreateDictionary(file_);
  const std::string before = dir_.Read("User Dictionaries/mine_dr.dic") + dir_.Read("User Dictionaries/mine_dr.NDI");
  const RecordPair cases[] = {
      DeRu("Haus", ""),       // no translation word
      DeRu("", "\xE4\xEE\xEC"),  // no source word
      DeRu("a  b", "x"),      // an empty word in the middle
  };
  for (const RecordPair& entry : cases) EXPECT_EQ(Code([&] { ReplaceEntry(file_, {}, entry); }), E_INVALIDARG);
  EXPECT_EQ(dir_.Read("User Dictionaries/mine_dr.dic") + dir_.Read("User Dictionaries/mine_dr.NDI"), before);
}

// The module itself finds the entry, with its codes, through the base path
// the engine hands it.
TEST_F(StoreTest, TheModuleFindsTheEntry) {
  CreateDictionary(file_);
  ReplaceEntry(file_, {}, kVerb);
  ReplaceEntry(file_, {}, kNoun);
  mireld::TDictSet set;
  mireld::InitDictSet(set);
  mireld::DictionaryPaths paths{};
  paths[0] = programDirectory_ + "User Dictionaries/mine_";
  std::int16_t status = 0;
  ASSERT_TRUE(mireld::OpenDictSet(set, paths, 0, status, mireld::kGermanSource)) << status;
  ASSERT_TRUE(mireld::AllocateEntryBuffer(set));
  std::array<std::uint32_t, mireld::kLookupResults> found{};
  ASSERT_EQ(mireld::LookupInSlot(set, "Katers", 1, found.data()), 1);
  ASSERT_EQ(mireld::ReadEntry(set, found[0], 1), 0);
  mireld::TDictEntry head, target;
  ASSERT_EQ(mireld::FirstEntryItem(set, head), 0);
  EXPECT_EQ(head.Component(1).Word.view(), "Kater");
  EXPECT_EQ(head.Component(1).PosLetter, 'n');
  EXPECT_EQ(head.Component(1).ClassByte, '1');
  ASSERT_EQ(mireld::NextSubItem(set, target), 0);
  EXPECT_EQ(target.Component(1).Word.view(), "\xEA\xEE\xF2");
  EXPECT_EQ(target.Component(1).PosLetter, 'n');
  EXPECT_EQ(target.Component(1).CodeByte3, 'a');
  EXPECT_EQ(target.Component(1).CodeA.view(), "\xEC\xF1");
  EXPECT_EQ(target.Component(1).CodeB.view(), std::string_view("\xEF\0", 2)) << "as the module keeps one-byte keys";
  mireld::CloseDictSet(set);
}

// A German word is stored as the general dictionaries store it, so that
// the module finds its inflected forms, and reads back as it was given.
TEST_F(StoreTest, AGermanWordIsStoredAsTheModuleReadsIt) {
  struct Case {
    const char* german;
    std::uint8_t pos;
    const char* form;  // a text word that must find the entry
    const char* stored;
    std::uint8_t plural;
    const char* key;
  };
  const Case cases[] = {
      // Nouns: the plural in -e after a consonant.
      {"Stint", 'n', "Stinte", "Stint", 1, ""},
      {"Ergebnis", 'n', "Ergebnisse", "Ergebnis", 6, ""},
      {"Kino", 'n', "Kinos", "Kino", 0, ""},
      {"Kabel", 'n', "Kabeln", "Kabel", 0, ""},
      // Verbs: the stem, with the infinitive's ending kept as the key.
      {"schwimmen", 'v', "schwimmt", "schwimm", 0, "en"},
      {"sammeln", 'v', "sammelt", "sammel", 0, "n"},
      // Adjectives as given: their endings follow the word.
      {"glamsig", 'a', "glamsigen", "glamsig", 0, ""},
  };
  CreateDictionary(file_);
  std::vector<RecordPair> added;
  for (const Case& c : cases) {
    added.push_back(DeRu(c.german, "\xEA\xEE\xF2", {c.pos, c.pos == 'n' ? std::uint8_t{'1'} : std::uint8_t{0}}));
    ReplaceEntry(file_, {}, added.back());
  }
  const std::vector<RecordPair> entries = ReadEntries(file_);
  ASSERT_EQ(entries.size(), added.size());
  for (std::size_t i = 0; i < added.size(); ++i) EXPECT_TRUE(entries[i] == added[i]) << cases[i].german;
  EXPECT_EQ(EntriesBeginningWith(entries, "schwimmen", 0).size(), 1u);

  mireld::TDictSet set;
  mireld::InitDictSet(set);
  mireld::DictionaryPaths paths{};
  paths[0] = programDirectory_ + "User Dictionaries/mine_";
  std::int16_t status = 0;
  ASSERT_TRUE(mireld::OpenDictSet(set, paths, 0, status, mireld::kGermanSource)) << status;
  ASSERT_TRUE(mireld::AllocateEntryBuffer(set));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.german);
    std::array<std::uint32_t, mireld::kLookupResults> found{};
    ASSERT_EQ(mireld::LookupInSlot(set, c.form, 1, found.data()), 1);
    ASSERT_EQ(mireld::ReadEntry(set, found[0], 1), 0);
    mireld::TDictEntry head;
    ASSERT_EQ(mireld::FirstEntryItem(set, head), 0);
    EXPECT_EQ(head.Component(1).Word.view(), c.stored);
    EXPECT_EQ(head.Component(1).CodeByte3, c.plural);
    const std::string_view key = head.Component(1).CodeA.view();
    EXPECT_EQ(key.substr(0, key.find('\0')), c.key);
  }
  mireld::CloseDictSet(set);
}

// A word of the German lexicon is found under the stems of its other forms
// too (a plural with umlaut, a strong verb's past), in every index a change
// builds, until its entry goes; a word stored before the lexicon was there
// keeps the keys its codes read.
TEST_F(StoreTest, TheOtherStemsOfAGermanWordFindItsEntry) {
  auto lexicon = std::make_shared<GermanLexicon>();
  ASSERT_TRUE(lexicon->Load(
      R"({"Apfel":{"G":"M","NOM":{"SIN":"Apfel","PLU":"Äpfel"},"GEN":{"SIN":"Apfels"}},
          "Koch":{"G":"M","NOM":{"SIN":"Koch","PLU":"Köche"},"GEN":{"SIN":"Kochs"}}})",
      R"({"schwimmen":{"INF":"schwimmen","PA2":["geschwommen"],"PRÄ":{"S":{"3":"schwimmt"}},
          "PRT":{"S":{"1":"schwamm"}},"KJ2":{"S":{"1":"schwämme"}}},
          "fangen":{"INF":"fangen","PA2":["gefangen"],"PRÄ":{"S":{"3":"fängt"}},
          "PRT":{"S":{"1":"fing"}},"KJ2":{"S":{"1":"finge"}}}})"));
  UseGermanLexicon(lexicon);
  struct Case {
    const char* form;  // a text word
    const char* head;  // the stored headword it must find
  };
  const Case cases[] = {
      {"\xC4pfel", "Apfel"}, {"Apfels", "Apfel"}, {"K\xF6" "che", "Koch"},
      {"schwamm", "schwimm"}, {"schw\xE4mme", "schwimm"}, {"schwimmt", "schwimm"},
      {"f\xE4ngt", ""}, {"fing", ""}, {"fangt", "fang"},
  };
  const RecordPair apfel = DeRu("Apfel", "\xE3\xF0\xF3\xF8\xE0", {'n', '3'});
  const RecordPair koch = DeRu("Koch", "\xEF\xEE\xE2\xE0\xF0", {'n', '1', 'a'});
  const RecordPair schwimmen = DeRu("schwimmen", "\xED\xFB\xF0\xFF\xF2\xFC", {'v', '0'});
  // Stored without the lexicon, by its ending: its codes read no other stem.
  const RecordPair fangen = DeRu("fangen", "\xEB\xEE\xE2\xE8\xF2\xFC", {'v', '0'});
  CreateDictionary(file_);
  UseGermanLexicon(nullptr);
  ReplaceEntry(file_, {}, fangen);
  UseGermanLexicon(lexicon);
  ReplaceEntry(file_, {}, apfel);
  ReplaceEntry(file_, {}, koch);
  ReplaceEntry(file_, {}, schwimmen);
  const auto found = [&](const char* form) {
    mireld::TDictSet set;
    mireld::InitDictSet(set);
    mireld::DictionaryPaths paths{};
    paths[0] = programDirectory_ + "User Dictionaries/mine_";
    std::int16_t status = 0;
    std::string head;
    if (mireld::OpenDictSet(set, paths, 0, status, mireld::kGermanSource) && mireld::AllocateEntryBuffer(set)) {
      std::array<std::uint32_t, mireld::kLookupResults> results{};
      const int n = mireld::LookupInSlot(set, form, 1, results.data());
      for (int k = 0; k < n; ++k) {
        mireld::TDictEntry entry;
        if (mireld::ReadEntry(set, results[static_cast<std::size_t>(k)], 1) == 0 &&
            mireld::FirstEntryItem(set, entry) == 0) {
          head += (head.empty() ? "" : " ") + std::string(entry.Component(1).Word.view());
        }
      }
    }
    mireld::CloseDictSet(set);
    return head;
  };
  for (const Case& c : cases) EXPECT_EQ(found(c.form), c.head) << c.form;
  // Each entry reads back as it was given.
  const std::vector<RecordPair> entries = ReadEntries(file_);
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_TRUE(entries[0] == fangen);
  EXPECT_TRUE(entries[1] == apfel);
  EXPECT_TRUE(entries[3] == schwimmen);

  // Gone with its entry; the others keep theirs.
  ReplaceEntry(file_, apfel, {});
  EXPECT_EQ(found("\xC4pfel"), "");
  EXPECT_EQ(found("K\xF6" "che"), "Koch");
  EXPECT_EQ(found("schwamm"), "schwimm");
}

// A German verb as the translation is stored by its stem too, which the
// synthesis builds the forms from.
TEST_F(StoreTest, AGermanTranslationVerbIsStoredByItsStem) {
  const DictionaryFile ru = *ConfineDictionaryPath(programDirectory_ + "User Dictionaries/mine_rd.dic",
                                                   programDirectory_, Access::kWrite);
  const RecordPair verb{Record("\xEB\xEE\xE2\xE8\xF2\xFC", {'v', '0'}), Record("flunsen")};
  CreateDictionary(ru);
  ReplaceEntry(ru, {}, verb);
  const std::vector<RecordPair> entries = ReadEntries(ru);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_TRUE(entries[0] == verb);

  mireld::TDictSet set;
  mireld::InitDictSet(set);
  mireld::DictionaryPaths paths{};
  paths[0] = programDirectory_ + "User Dictionaries/mine_";
  std::int16_t status = 0;
  ASSERT_TRUE(mireld::OpenDictSet(set, paths, 0, status, mireld::kRussianSource)) << status;
  ASSERT_TRUE(mireld::AllocateEntryBuffer(set));
  std::array<std::uint32_t, mireld::kLookupResults> found{};
  ASSERT_EQ(mireld::LookupInSlot(set, "\xEB\xEE\xE2\xE8\xF2\xFC", 1, found.data()), 1);
  ASSERT_EQ(mireld::ReadEntry(set, found[0], 1), 0);
  mireld::TDictEntry head, target;
  ASSERT_EQ(mireld::FirstEntryItem(set, head), 0);
  ASSERT_EQ(mireld::NextSubItem(set, target), 0);
  EXPECT_EQ(target.Component(1).Word.view(), "fluns");
  EXPECT_EQ(target.Component(1).CodeA.view(), "en");
  mireld::CloseDictSet(set);

  ReplaceEntry(ru, verb, {});
  EXPECT_TRUE(ReadEntries(ru).empty()) << "found by the words it was given with";

  // A reflexive verb is one word with its sich, and reads back with it.
  const RecordPair reflexive{Record("\xF0\xE0\xE4\xEE\xE2\xE0\xF2\xFC\xF1\xFF", {'v', '0'}),
                             Record("sich freuen")};
  ReplaceEntry(ru, {}, reflexive);
  const std::vector<RecordPair> stored = ReadEntries(ru);
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_TRUE(stored[0] == reflexive);
  EXPECT_EQ(RecordText(stored[0].translation), "sich freuen");
  mireld::InitDictSet(set);
  ASSERT_TRUE(mireld::OpenDictSet(set, paths, 0, status, mireld::kRussianSource)) << status;
  ASSERT_TRUE(mireld::AllocateEntryBuffer(set));
  ASSERT_EQ(mireld::LookupInSlot(set, "\xF0\xE0\xE4\xEE\xE2\xE0\xF2\xFC\xF1\xFF", 1, found.data()), 1);
  ASSERT_EQ(mireld::ReadEntry(set, found[0], 1), 0);
  ASSERT_EQ(mireld::FirstEntryItem(set, head), 0);
  ASSERT_EQ(mireld::NextSubItem(set, target), 0);
  EXPECT_EQ(target.ComponentCount, 1);
  EXPECT_EQ(target.Component(1).Word.view(), "freu");
  EXPECT_EQ(target.Component(1).CodeByte3, 's');
  mireld::CloseDictSet(set);
  ReplaceEntry(ru, reflexive, {});
  EXPECT_TRUE(ReadEntries(ru).empty());
}

// A change stopped at any point (the process killed) leaves the old
// dictionary or the new one, never a mixture.
TEST_F(StoreTest, AChangeStoppedAnywhereLeavesAWholeDictionary) {
  struct Case {
    ChangeStep stop;
    bool changed;
  };
  const Case cases[] = {
      {ChangeStep::kTemporaryFilesWritten, false},
      {ChangeStep::kEntriesRenamed, false},
      {ChangeStep::kIndexRenamed, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.stop));
    std::filesystem::remove_all(dir_.File("User Dictionaries"));
    std::filesystem::create_directories(dir_.File("User Dictionaries"));
    CreateDictionary(file_);
    ReplaceEntry(file_, {}, kNoun);
    ReplaceEntry(file_, {}, kVerb);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ReplaceEntry(file_, kNoun, kPhrase, [&](ChangeStep step) {
        if (step == c.stop) ::_exit(0);
      });
      ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const std::vector<RecordPair> entries = ReadEntries(file_);
    ASSERT_EQ(entries.size(), 2u);
    if (c.changed) {
      EXPECT_TRUE(entries[0] == kVerb);
      EXPECT_TRUE(entries[1] == kPhrase);
    } else {
      EXPECT_TRUE(entries[0] == kNoun);
      EXPECT_TRUE(entries[1] == kVerb);
    }
  }
}

// The index's whole-file lock as a translation context takes it: shared while
// it copies the index, exclusive while it adds a word.
class IndexHolder {
 public:
  IndexHolder(const std::string& path, bool exclusive)
      : stream_(new mireld::TDiskStream(path, mireld::kModeReadShareAll)) {
    locked_ = stream_->Status == mireld::kStreamOk && (exclusive ? stream_->LockForWriting() : stream_->Lock());
  }
  ~IndexHolder() { Release(); }
  bool Locked() const { return locked_; }
  void Release() {
    if (locked_) stream_->Unlock();
    locked_ = false;
  }

 private:
  std::unique_ptr<mireld::TDiskStream, mireld::StreamDisposer> stream_;
  bool locked_ = false;
};

// A held lock of the other kind keeps the server out; the server waits a
// moment, then gives up having read or changed nothing.
TEST_F(StoreTest, TheIndexLockKeepsTheServerOut) {
  struct Case {
    const char* what;
    bool exclusive;  // what the context holds
    bool change;     // what the server does: change or read
    HRESULT expected;
  } cases[] = {
      {"a reader copying the index keeps a change out", false, true, kDictionaryBusy},
      {"a writer keeps a reader out", true, false, kDictionaryBusy},
      {"readers share the index", false, false, S_OK},
  };
  CreateDictionary(file_);
  ReplaceEntry(file_, {}, kNoun);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string before = dir_.Read("User Dictionaries/mine_dr.dic") + dir_.Read("User Dictionaries/mine_dr.NDI");
    IndexHolder holder(file_.index, c.exclusive);
    ASSERT_TRUE(holder.Locked());
    // A read goes past the server's cache of the last dictionary read.
    if (!c.change) ::utimensat(AT_FDCWD, file_.entries.c_str(), nullptr, 0);
    const HRESULT result = Code([&] {
      if (c.change) {
        ReplaceEntry(file_, {}, kVerb);
      } else {
        ReadEntries(file_);
      }
    });
    EXPECT_EQ(result, c.expected);
    EXPECT_TRUE(dir_.Read("User Dictionaries/mine_dr.dic") + dir_.Read("User Dictionaries/mine_dr.NDI") == before)
        << "the files changed";
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.File("User Dictionaries")),
                          std::filesystem::directory_iterator()),
            2)
      << "no temporary file left behind";
}

// A change waits for a reader that lets go within the wait, and writes nothing
// before it has.
TEST_F(StoreTest, AChangeWaitsForAReaderOfTheIndex) {
  CreateDictionary(file_);
  IndexHolder holder(file_.index, false);
  ASSERT_TRUE(holder.Locked());
  std::atomic<bool> released{false};
  std::thread reader([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    released = true;
    holder.Release();
  });
  bool releasedFirst = false;
  EXPECT_EQ(Code([&] {
              ReplaceEntry(file_, {}, kNoun, [&](ChangeStep step) {
                if (step == ChangeStep::kTemporaryFilesWritten) releasedFirst = released;
              });
            }),
            S_OK);
  reader.join();
  EXPECT_TRUE(releasedFirst);
  ASSERT_EQ(ReadEntries(file_).size(), 1u);
}

// Another change may rename its index over the one a change waits for: the
// waiting change then locks the index in place, not the one it opened.
TEST_F(StoreTest, AChangeLocksTheIndexThatIsInPlace) {
  CreateDictionary(file_);
  ReplaceEntry(file_, {}, kNoun);
  auto holder = std::make_unique<IndexHolder>(file_.index, true);
  ASSERT_TRUE(holder->Locked());
  bool othersKeptOut = false;
  HRESULT result = E_FAIL;
  std::thread change([&] {
    result = Code([&] {
      ReplaceEntry(file_, {}, kVerb, [&](ChangeStep step) {
        if (step == ChangeStep::kTemporaryFilesWritten) othersKeptOut = !IndexHolder(file_.index, false).Locked();
      });
    });
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  const std::string replacement = file_.index + ".new";
  std::filesystem::copy_file(file_.index, replacement);
  std::filesystem::rename(replacement, file_.index);
  holder.reset();
  change.join();
  EXPECT_EQ(result, S_OK);
  EXPECT_TRUE(othersKeptOut);
  EXPECT_EQ(ReadEntries(file_).size(), 2u);
}

TEST(EntriesBeginningWithTest, PrefixWithoutLetterCase) {
  const std::vector<RecordPair> entries = {
      DeRu("Haus", "x"), DeRu("hausen", "x"), DeRu("\xC4rger", "x") /* Ärger */, DeRu("nach Hause", "x")};
  struct Case {
    std::string word;
    std::uint8_t direction;
    std::vector<std::size_t> found;
  };
  const Case cases[] = {
      {"haus", 0, {0, 1}},
      {"HAUS", 0, {0, 1}},
      {"hausen", 0, {1}},
      {"\xE4rg", 0, {2}},  // ärg finds Ärger
      {"nach h", 0, {3}},
      {"", 0, {0, 1, 2, 3}},
      {"x", 0, {}},
  };
  for (const Case& c : cases) {
    const std::vector<RecordPair> found = EntriesBeginningWith(entries, c.word, c.direction);
    ASSERT_EQ(found.size(), c.found.size()) << c.word;
    for (std::size_t i = 0; i < found.size(); ++i) EXPECT_TRUE(found[i] == entries[c.found[i]]) << c.word;
  }
  // Russian: Д (0xC4) and д (0xE4) are one letter, Ё and ё too.
  const std::vector<RecordPair> russian = {{Record("\xC4\xEE\xEC"), Record("Haus")}, {Record("\xA8\xEB\xEA\xE0"), Record("Tanne")}};
  EXPECT_EQ(EntriesBeginningWith(russian, "\xE4\xEE", 1).size(), 1u);
  EXPECT_EQ(EntriesBeginningWith(russian, "\xB8", 1).size(), 1u);
}

TEST(ConfineDictionaryPathTest, Table) {
  testkit::TempDir dir("tavmor-confine");
  for (const char* folder : {"User Dictionaries/sub", "Technical Dictionaries", "DIC", "elsewhere"}) {
    std::filesystem::create_directories(dir.File(folder));
  }
  std::filesystem::create_symlink(dir.File("elsewhere"), dir.File("User Dictionaries/out"));
  dir.Write("elsewhere/x_dr.dic", "");
  std::filesystem::create_symlink(dir.File("elsewhere/x_dr.dic"), dir.File("User Dictionaries/link_dr.dic"));
  const std::string root = dir.path() + "/";
  struct Case {
    std::string path;
    Access access;
    bool accepted;
  };
  const Case cases[] = {
      // Accepted, with the direction from the suffix.
      {root + "User Dictionaries/a_dr.dic", Access::kWrite, true},
      {root + "User Dictionaries/sub/a_rd.dic", Access::kWrite, true},
      {root + "Technical Dictionaries/t_dr.dic", Access::kRead, true},
      {root + "DIC/gen_dr.dic", Access::kRead, true},
      // Only user dictionaries change.
      {root + "DIC/gen_dr.dic", Access::kWrite, false},
      {root + "Technical Dictionaries/t_dr.dic", Access::kWrite, false},
      // Outside the folders, or leaving them.
      {root + "elsewhere/x_dr.dic", Access::kRead, false},
      {root + "User Dictionaries/../DIC/gen_dr.dic", Access::kRead, false},
      {root + "User Dictionaries/./a_dr.dic", Access::kRead, false},
      {root + "User Dictionaries//a_dr.dic", Access::kRead, false},
      {root + "User Dictionaries/out/x_dr.dic", Access::kRead, false},
      {root + "User Dictionaries/link_dr.dic", Access::kRead, false},
      {"/etc/passwd", Access::kRead, false},
      {"User Dictionaries/a_dr.dic", Access::kRead, false},
      // Names and suffixes.
      {root + "User Dictionaries/_dr.dic", Access::kWrite, false},
      {root + "User Dictionaries/a_DR.dic", Access::kWrite, false},
      {root + "User Dictionaries/a.dic", Access::kWrite, false},
      {root + "User Dictionaries/a_dr.NDI", Access::kWrite, false},
      {root + "User Dictionaries/a\\b_dr.dic", Access::kWrite, false},
      {root + "User Dictionaries/a\nb_dr.dic", Access::kWrite, false},
      // Bidirectional controls: U+202E (right-to-left override), U+2066, U+200F, U+061C.
      {root + "User Dictionaries/gpj.\xE2\x80\xAE" "a_dr.dic", Access::kWrite, false},
      {root + "User Dictionaries/a\xE2\x81\xA6" "b_dr.dic", Access::kWrite, false},
      {root + "User Dictionaries/a\xE2\x80\x8F" "b_dr.dic", Access::kWrite, false},
      {root + "User Dictionaries/a\xD8\x9C" "b_dr.dic", Access::kWrite, false},
      // Other characters of those ranges are names.
      {root + "User Dictionaries/a\xE2\x80\x94" "b_dr.dic", Access::kWrite, true},
      {root + "User Dictionaries/missing/a_dr.dic", Access::kWrite, false},
  };
  for (const Case& c : cases) {
    const std::optional<DictionaryFile> file = ConfineDictionaryPath(c.path, root, c.access);
    EXPECT_EQ(file.has_value(), c.accepted) << c.path;
  }
  const auto ru = ConfineDictionaryPath(root + "User Dictionaries/sub/a_rd.dic", root, Access::kRead);
  EXPECT_EQ(ru->direction, 1);
  EXPECT_EQ(ru->index, root + "User Dictionaries/sub/a_rd.NDI");
}

TEST(ConfineDictionaryPathTest, AUserFolderOfItsOwnTakesThePlaceOfTheProgramsOne) {
  testkit::TempDir dir("tavmor-confine-user");
  for (const char* folder : {"engine/User Dictionaries", "engine/DIC", "home/tavmor/sub", "home/other"}) {
    std::filesystem::create_directories(dir.File(folder));
  }
  const std::string program = dir.File("engine") + "/";
  const std::string user = dir.File("home/tavmor") + "/";
  struct Case {
    std::string path;
    Access access;
    bool accepted;
  };
  const Case cases[] = {
      {user + "a_dr.dic", Access::kWrite, true},
      {user + "sub/a_rd.dic", Access::kWrite, true},
      {program + "DIC/gen_dr.dic", Access::kRead, true},
      // The program's own folder of user dictionaries is no longer one.
      {program + "User Dictionaries/a_dr.dic", Access::kWrite, false},
      {program + "User Dictionaries/a_dr.dic", Access::kRead, false},
      {user + "../other/a_dr.dic", Access::kWrite, false},
      {dir.File("home/other/a_dr.dic"), Access::kWrite, false},
      {dir.File("home/tavmorx/a_dr.dic"), Access::kWrite, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ConfineDictionaryPath(c.path, program, c.access, user).has_value(), c.accepted) << c.path;
  }
}

}  // namespace
}  // namespace engine::dictserver
