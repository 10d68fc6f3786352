#include "engine/common/file_times.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace engine {
namespace {

namespace fs = std::filesystem;

class FileTimes : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/tavmor-file-times-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
  }
  void TearDown() override { fs::remove_all(root_); }
  // A file with a last-write time `age` seconds before a fixed moment.
  void Write(const std::string& relative, const std::string& text, int age) const {
    fs::create_directories(fs::path(At(relative)).parent_path());
    std::ofstream(At(relative)) << text;
    fs::last_write_time(At(relative), kNow - std::chrono::seconds(age));
  }
  std::string At(const std::string& relative) const { return root_ + "/" + relative; }
  std::string Read(const std::string& relative) const {
    std::stringstream text;
    text << std::ifstream(At(relative)).rdbuf();
    return text.str();
  }
  const fs::file_time_type kNow = fs::file_time_type::clock::now();
  std::string root_;
};

TEST_F(FileTimes, NewestInATree) {
  Write("tree/a.txt", "a", 100);
  Write("tree/sub/deep/b.txt", "b", 10);
  Write("tree/sub/c.txt", "c", 50);
  fs::create_directories(At("tree/empty"));
  Write("single.txt", "s", 5);
  Write("old.txt", "o", 500);

  WriteTime newest = NewestWriteTimeInTree(At("tree"), "");
  EXPECT_EQ(newest, NewestWriteTimeInTree(At("tree"), "sub"));  // b.txt is the newest either way
  EXPECT_GT(newest, NewestWriteTimeInTree(At("tree"), "sub/../a.txt/.."));
  EXPECT_EQ(NewestWriteTimeInTree(At("tree"), "empty"), 0);
  EXPECT_EQ(NewestWriteTimeInTree(At("none"), ""), 0);

  struct Case {
    std::string file, folder;
    bool newer;
  };
  const Case cases[] = {
      {"single.txt", "tree", true},
      {"old.txt", "tree", false},
      {"missing.txt", "tree", false},
      {"single.txt", "tree/empty", false},  // no time to compare with
  };
  for (const Case& c : cases) EXPECT_EQ(IsFileNewerThanTree(At(c.file), At(c.folder)), c.newer) << c.file;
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
  const Case cases[] = {
      {"src/new.txt", "dst/new.txt", true},
      {"src/same.txt", "dst/same.txt", false},  // equal times: not newer
      {"src/new.txt", "dst/absent.txt", true},
      {"src/absent.txt", "dst/new.txt", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsNewer(At(c.source), At(c.target)), c.newer) << c.source;

  EXPECT_TRUE(CopyTreeIfNewer(At("src"), At("dst"), false));
  EXPECT_EQ(Read("dst/new.txt"), "new");
  EXPECT_EQ(Read("dst/same.txt"), "kept");
  EXPECT_FALSE(fs::exists(At("dst/sub")));
  EXPECT_FALSE(IsNewer(At("src/new.txt"), At("dst/new.txt")));  // the copy keeps the source's time
  EXPECT_FALSE(CopyIfNewer(At("src/new.txt"), At("dst/new.txt")));

  EXPECT_TRUE(CopyTreeIfNewer(At("src"), At("copy"), true));
  EXPECT_EQ(Read("copy/sub/deep.txt"), "deep");
}

}  // namespace
}  // namespace engine
