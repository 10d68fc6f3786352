/*
 * Checks the folder lookups against the environment. Each test starts with the temporary
 * variables, the two XDG variables and HOME unset, then sets only what a case needs. It compares
 * the returned path and, where a folder should exist, checks that it is on disk. The cases share
 * one process, so every loop clears the variables it reads before setting its own.
 */
#include "engine/common/special_folders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "testkit/temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class SpecialFolders : public ::testing::Test {
 protected:
  // The test must have its own temporary root, and none of the six variables may come from the
  // developer's shell, or the expected paths would not hold.
  void SetUp() override {
    ASSERT_FALSE(root_.empty());
    for (const char* name : {"TMPDIR", "tmp", "temp", "XDG_DATA_HOME", "XDG_DATA_DIRS", "HOME"}) env_.Unset(name);
  }
  testkit::TempDir dir_{"tavmor-special-folders"};
  const std::string root_ = dir_.path();
  testkit::ScopedEnv env_;
};

TEST_F(SpecialFolders, TemporaryFolderFromTheEnvironment) {
  struct Case {
    std::vector<std::pair<const char*, std::string>> variables;
    std::string folder;
  };
  const std::string made = root_ + "/made/here";
  const Case cases[] = {
      {{}, "/tmp"},
      {{{"temp", root_ + "/t3/"}}, root_ + "/t3"},
      {{{"tmp", root_ + "/t2"}, {"temp", root_ + "/t3"}}, root_ + "/t2"},
      {{{"TMPDIR", made + "//"}, {"tmp", root_ + "/t2"}}, made},  // created when missing
      {{{"TMPDIR", ""}, {"tmp", root_ + "/t2"}}, root_ + "/t2"},  // empty counts as unset
      {{{"TMPDIR", root_ + "/file/sub"}}, ""},                     // cannot be created
  };
  // A regular file named file makes root/file/sub impossible to create, which gives the last case
  // its empty result.
  dir_.Write("file", "x");
  for (const Case& c : cases) {
    // Clears all three temporary variables before each case, since a variable set by an earlier
    // case would otherwise still win the lookup order.
    for (const char* name : {"TMPDIR", "tmp", "temp"}) unsetenv(name);
    for (const auto& [name, value] : c.variables) setenv(name, value.c_str(), 1);
    EXPECT_EQ(GetTempDirectory(), c.folder);
    if (!c.folder.empty()) {
      EXPECT_TRUE(fs::is_directory(c.folder)) << c.folder;
    }
  }
  setenv("TMPDIR", root_.c_str(), 1);
  // The base name is the test binary's own, so this expects the target to be named
  // engine_common_tests.
  EXPECT_EQ(GetAppTempFolder(), root_ + "/engine_common_tests");
}

TEST_F(SpecialFolders, DataFoldersFollowTheXdgVariables) {
  setenv("HOME", root_.c_str(), 1);
  EXPECT_EQ(GetAppDataFolder(), root_ + "/.local/share");
  EXPECT_TRUE(fs::is_directory(root_ + "/.local/share"));
  setenv("XDG_DATA_HOME", (root_ + "/data/").c_str(), 1);
  EXPECT_EQ(GetAppDataFolder(), root_ + "/data");
  // A relative XDG_DATA_HOME is passed over as if unset, so the folder falls back to HOME.
  setenv("XDG_DATA_HOME", "relative", 1);  // not absolute: ignored
  EXPECT_EQ(GetAppDataFolder(), root_ + "/.local/share");

  setenv("XDG_DATA_DIRS", (root_ + "/shared:/usr/share").c_str(), 1);
  EXPECT_EQ(GetCommonFilesFolder(), root_ + "/shared");
  EXPECT_EQ(GetWindowsFolder(), "/etc");
}

TEST_F(SpecialFolders, UserDataFolderFollowsXdgAndIsNotCreated) {
  struct Case {
    const char* home;
    const char* data;
    std::string folder;
  };
  const Case cases[] = {
      {"/home/u", nullptr, "/home/u/.local/share/tavmor/"},
      {"/home/u/", "/srv/data//", "/srv/data/tavmor/"},
      {"/home/u", "relative", "/home/u/.local/share/tavmor/"},
      {nullptr, nullptr, ""},
      {"relative", "", ""},
  };
  // In these cases repeated trailing slashes on either variable shrink to none before tavmor/ is
  // added, and a missing or relative HOME with no usable XDG_DATA_HOME gives the empty string.
  for (const Case& c : cases) {
    for (const auto& [name, value] : {std::pair{"HOME", c.home}, std::pair{"XDG_DATA_HOME", c.data}}) {
      if (value == nullptr) {
        unsetenv(name);
      } else {
        setenv(name, value, 1);
      }
    }
    EXPECT_EQ(GetUserDataFolder(), c.folder) << (c.home ? c.home : "-") << " " << (c.data ? c.data : "-");
  }
  setenv("XDG_DATA_HOME", (root_ + "/data").c_str(), 1);
  EXPECT_EQ(GetUserDataFolder(), root_ + "/data/tavmor/");
  // The lookup only builds the path, so root/data must still be absent afterwards.
  EXPECT_FALSE(fs::exists(root_ + "/data"));
}

}  // namespace
}  // namespace engine
