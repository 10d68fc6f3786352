#include "engine/server/dictionary_file_names.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>

#include "testkit/temp_dir.h"

namespace engine {
namespace {

// Moves the folder's change time ten seconds back, as if its last change
// were long over.
void AgeFolder(const std::string& folder) {
  timespec times[2]{};
  ::clock_gettime(CLOCK_REALTIME, &times[0]);
  times[0].tv_sec -= 10;
  times[1] = times[0];
  ASSERT_EQ(::utimensat(AT_FDCWD, folder.c_str(), times, 0), 0);
}

// Each step changes the folder (or not), then asks for a name: the answer
// is the name on disk, and the folder is read only when it has changed.
TEST(DictionaryFileNameTest, FolderIsReadAgainOnlyWhenItChanged) {
  testkit::TempDir dir("tavmor-dict-names");
  ASSERT_FALSE(dir.path().empty());
  const std::string d = dir.path() + "/";
  dir.Write("gen_DR.dic", "");
  dir.Write("gen_DR.NDI", "");
  auto rename = [&](const char* from, const char* to) {
    return [=] { ASSERT_EQ(std::rename((d + from).c_str(), (d + to).c_str()), 0); };
  };
  auto add = [&](const char* name) { return [=, &dir] { dir.Write(name, ""); }; };
  auto remove = [&](const char* name) { return [=] { ASSERT_EQ(std::remove((d + name).c_str()), 0); }; };
  struct Step {
    const char* what;
    std::function<void()> change;  // null: the folder stays as it was
    const char* asked;
    const char* found;
    bool read;
  };
  const Step steps[] = {
      {"first question", nullptr, "gen_dr.dic", "gen_DR.dic", true},
      {"same question", nullptr, "gen_dr.dic", "gen_DR.dic", false},
      {"other file of the folder", nullptr, "gen_dr.NDI", "gen_DR.NDI", false},
      {"exact name", nullptr, "gen_DR.dic", "gen_DR.dic", false},
      {"no such file", nullptr, "tech_dr.dic", "tech_dr.dic", false},
      {"renamed", rename("gen_DR.dic", "GEN_dr.DIC"), "gen_dr.dic", "GEN_dr.DIC", true},
      {"renamed, asked again", nullptr, "gen_dr.dic", "GEN_dr.DIC", false},
      {"a closer spelling added", add("gen_dr.dic"), "gen_dr.dic", "gen_dr.dic", true},
      {"the least of several spellings", nullptr, "Gen_dr.dic", "GEN_dr.DIC", false},
      {"added", add("tech_DR.dic"), "tech_dr.dic", "tech_DR.dic", true},
      {"exact spelling removed", remove("gen_dr.dic"), "gen_dr.dic", "GEN_dr.DIC", true},
      {"last spelling removed", remove("GEN_dr.DIC"), "gen_dr.dic", "gen_dr.dic", true},
  };
  AgeFolder(dir.path());
  for (const Step& step : steps) {
    if (step.change) {
      step.change();
      AgeFolder(dir.path());
    }
    const unsigned long before = DictionaryFolderReads();
    EXPECT_EQ(DictionaryFileName(d + step.asked), d + step.found) << step.what;
    EXPECT_EQ(DictionaryFolderReads() - before, step.read ? 1u : 0u) << step.what;
  }
}

// Two changes within one tick of the file system's clock leave one change
// time: a folder changed a moment ago is read on every question, so the
// second change is seen.
TEST(DictionaryFileNameTest, AFolderChangedJustNowIsReadEachTime) {
  testkit::TempDir dir("tavmor-dict-names");
  ASSERT_FALSE(dir.path().empty());
  const std::string d = dir.path() + "/";
  dir.Write("gen_DR.dic", "");
  for (int i = 0; i < 2; ++i) {
    const unsigned long before = DictionaryFolderReads();
    EXPECT_EQ(DictionaryFileName(d + "gen_dr.dic"), d + "gen_DR.dic");
    EXPECT_EQ(DictionaryFolderReads() - before, 1u);
  }
  // Renamed within the same tick: the change time may not have moved.
  ASSERT_EQ(std::rename((d + "gen_DR.dic").c_str(), (d + "gen_Dr.dic").c_str()), 0);
  EXPECT_EQ(DictionaryFileName(d + "gen_dr.dic"), d + "gen_Dr.dic");
}

TEST(DictionaryFileNameTest, PathsWithoutAFolderOrLeaf) {
  const struct {
    std::string asked;
    std::string found;
  } cases[] = {
      {"", ""},
      {"/no/such/folder/gen_dr.dic", "/no/such/folder/gen_dr.dic"},
      {"/tmp/", "/tmp/"},
      {"/tmp/.", "/tmp/."},
      {"/tmp/..", "/tmp/.."},
  };
  for (const auto& c : cases) EXPECT_EQ(DictionaryFileName(c.asked), c.found) << c.asked;
}

}  // namespace
}  // namespace engine
