/*
 * Tests for the write-time helpers. The fixture writes files whose last-write times lie a given
 * number of seconds before one moment taken when the fixture is built, so the order of the times
 * is fixed however long the test runs.
 */
#include "engine/common/file_times.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "testkit/temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class FileTimes : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(dir_.path().empty()); }
  // A file with a last-write time `age` seconds before a fixed moment.
  void Write(const std::string& relative, const std::string& text, int age) const {
    dir_.Write(relative, text);
    fs::last_write_time(dir_.File(relative), kNow - std::chrono::seconds(age));
  }
  // Taken once per test; every age counts back from this same value.
  const fs::file_time_type kNow = fs::file_time_type::clock::now();
  testkit::TempDir dir_{"tavmor-file-times"};
};

TEST_F(FileTimes, NewestInATree) {
  Write("tree/a.txt", "a", 100);
  Write("tree/sub/deep/b.txt", "b", 10);
  Write("tree/sub/c.txt", "c", 50);
  fs::create_directories(dir_.File("tree/empty"));
  Write("single.txt", "s", 5);
  Write("old.txt", "o", 500);

  WriteTime newest = NewestWriteTimeInTree(dir_.File("tree"), "");
  EXPECT_EQ(newest, NewestWriteTimeInTree(dir_.File("tree"), "sub"));  // b.txt is the newest either way
  // Through "a.txt/.." the path cannot be opened as a folder, so it gives 0 and the tree's newest
  // time is greater.
  EXPECT_GT(newest, NewestWriteTimeInTree(dir_.File("tree"), "sub/../a.txt/.."));
  EXPECT_EQ(NewestWriteTimeInTree(dir_.File("tree"), "empty"), 0);
  EXPECT_EQ(NewestWriteTimeInTree(dir_.File("none"), ""), 0);

  struct Case {
    std::string file, folder;
    bool newer;
  };
  // single.txt (age 5) is newer than b.txt (age 10) and old.txt (age 500) is not; a missing file
  // or a tree without files gives false.
  const Case cases[] = {
      {"single.txt", "tree", true},
      {"old.txt", "tree", false},
      {"missing.txt", "tree", false},
      {"single.txt", "tree/empty", false},  // no time to compare with
  };
  for (const Case& c : cases) EXPECT_EQ(IsFileNewerThanTree(dir_.File(c.file), dir_.File(c.folder)), c.newer) << c.file;
}

TEST_F(FileTimes, CopyOnlyWhatIsNewer) {
  Write("src/new.txt", "new", 10);
  Write("src/same.txt", "same", 30);
  Write("src/sub/deep.txt", "deep", 10);
  Write("dst/new.txt", "stale", 100);
  Write("dst/same.txt", "kept", 30);

  struct Case {
    std::string source, target;
    bool newer;
  };
  // new.txt at age 10 beats its target at age 100; a missing target counts as older, a missing
  // source never counts as newer.
  const Case cases[] = {
      {"src/new.txt", "dst/new.txt", true},
      {"src/same.txt", "dst/same.txt", false},  // equal times: not newer
      {"src/new.txt", "dst/absent.txt", true},
      {"src/absent.txt", "dst/new.txt", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsNewer(dir_.File(c.source), dir_.File(c.target)), c.newer) << c.source;

  // Without recurse only the files of src are copied, so dst/sub stays absent; same.txt keeps
  // "kept" because equal times are not newer.
  EXPECT_TRUE(CopyTreeIfNewer(dir_.File("src"), dir_.File("dst"), false));
  EXPECT_EQ(dir_.Read("dst/new.txt"), "new");
  EXPECT_EQ(dir_.Read("dst/same.txt"), "kept");
  EXPECT_FALSE(fs::exists(dir_.File("dst/sub")));
  EXPECT_FALSE(IsNewer(dir_.File("src/new.txt"), dir_.File("dst/new.txt")));  // the copy keeps the source's time
  EXPECT_FALSE(CopyIfNewer(dir_.File("src/new.txt"), dir_.File("dst/new.txt")));

  // "copy" does not exist yet; it is created, and with recurse so is copy/sub.
  EXPECT_TRUE(CopyTreeIfNewer(dir_.File("src"), dir_.File("copy"), true));
  EXPECT_EQ(dir_.Read("copy/sub/deep.txt"), "deep");
}

}  // namespace
}  // namespace engine
