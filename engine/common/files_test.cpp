/*
 * Tests for the path and file helpers, each in its own temporary folder: folder creation and
 * deletion, exact and case-resolving existence tests, exclusive unique names under concurrent
 * callers, the cached bad-input folder, temporary files, file search and sizes, and UTF-16
 * reading. Mode reads the permission bits so that the 0600 and 0700 rules can be checked.
 */
#include "engine/common/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/common/exceptions.h"
#include "testkit/temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(dir_.path().empty()); }
  static unsigned Mode(const std::string& path) {
    struct stat st{};
    // A failed stat leaves st zeroed, so a missing path reads as mode 0.
    stat(path.c_str(), &st);
    return st.st_mode & 0777;
  }

  testkit::TempDir dir_{"tavmor-files"};
};

TEST_F(FilesTest, CreateDirectoryTreeCreatesFoldersNotTheFileName) {
  struct Case {
    std::string path;
    bool result;
    std::vector<std::string> folders;  // must exist afterwards
    std::vector<std::string> absent;
  };
  // A regular file named "file" makes "file/k/" fail, since its first folder is taken.
  dir_.Write("file", "x");
  // Each case runs on the state the earlier ones left, so "a/b/" finds its folders already made.
  const Case cases[] = {
      {"a/b/c.txt", true, {"a", "a/b"}, {"a/b/c.txt"}},
      {"d/e/", true, {"d", "d/e"}, {}},
      {"f//g/", true, {"f", "f/g"}, {}},  // empty components are skipped
      {"h\\i\\j.dic", true, {"h", "h/i"}, {"h/i/j.dic"}},
      {"a/b/", true, {"a/b"}, {}},  // already there
      {"file/k/", false, {}, {"file/k"}},
      {"name-only", true, {}, {"name-only"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CreateDirectoryTree(dir_.File(c.path)), c.result) << c.path;
    for (const auto& f : c.folders) EXPECT_TRUE(fs::is_directory(dir_.File(f))) << c.path << ": " << f;
    for (const auto& f : c.absent) EXPECT_FALSE(fs::exists(dir_.File(f))) << c.path << ": " << f;
  }
}

TEST_F(FilesTest, FileExistsIsAnExactTest) {
  dir_.Write("Dict/gen_DR.dic", "x");
  struct Case {
    std::string path;
    bool exists;
  };
  // Only the last component's case is resolved: "dict/gen_DR.dic" with a lower-case folder is
  // false, and "*" or "?" are taken literally.
  const Case cases[] = {
      {dir_.File("Dict/gen_DR.dic"), true}, {dir_.File("Dict/gen_dr.DIC"), true},  // letter case of the name
      {dir_.File("Dict"), true},            {dir_.File("Dict/"), true},            {dir_.File("Dict/*.dic"), false},
      {dir_.File("Dict/gen_DR.di?"), false}, {dir_.File("Dict/missing"), false},    {dir_.File("dict/gen_DR.dic"), false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(FileExists(c.path.c_str()), c.exists) << c.path;
  EXPECT_FALSE(FileExists(nullptr));
}

TEST_F(FilesTest, UniqueNamesAreConcatenatedAndCreatedExclusively) {
  std::string folder = dir_.File("Bad Inputs/deeper");
  // The prefix "%s%n-" comes back literally, so the parts are joined as text and never used as a
  // format.
  std::string first = MakeUniqueFileName(folder, "%s%n-", ".txt");
  EXPECT_EQ(first.rfind(folder + "/%s%n-", 0), 0u) << first;
  EXPECT_TRUE(first.ends_with(".txt"));
  EXPECT_TRUE(fs::is_regular_file(first));
  EXPECT_EQ(fs::file_size(first), 0u);
  EXPECT_EQ(Mode(first), 0600u);
  // The folder made for the names is the owner's alone too.
  EXPECT_EQ(Mode(folder), 0700u);

  // Concurrent callers never get the same name.
  std::vector<std::string> names(200);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    // Each thread fills every fourth slot, so no two threads write the same element and names
    // needs no lock.
    threads.emplace_back([&, t] {
      for (int i = t; i < 200; i += 4) names[i] = MakeUniqueFileName(folder + "/", "F", "");
    });
  }
  for (auto& th : threads) th.join();
  // Equal sizes mean no name was handed out twice.
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());

  dir_.Write("plain", "x");
  try {
    // "plain" is a file, so the folder below it cannot be made and the call throws before trying
    // any name.
    MakeUniqueFileName(dir_.File("plain/sub"), "F", "");
    ADD_FAILURE();
  } catch (const SystemErrorException& e) {
    EXPECT_EQ(e.callName(), "CreateDirectory");
    EXPECT_NE(e.errorCode(), 0);
  }
}

TEST_F(FilesTest, BadInputsFolderDefaultsToTheUserStateDirectory) {
  testkit::ScopedEnv env;
  env.Set("XDG_STATE_HOME", dir_.path());
  env.Set("TAVMOR_REGISTRY_DIR", dir_.path());  // an empty store: no setting
  // The value is cached for the process, so this expectation holds only when no earlier call
  // computed it.
  std::string dir = GetBadInputsDirectory();
  EXPECT_EQ(dir, dir_.path() + "/tavmor/Bad Inputs/");
  EXPECT_FALSE(fs::exists(dir));  // only named here
  env.Set("XDG_STATE_HOME", "/elsewhere");
  EXPECT_EQ(GetBadInputsDirectory(), dir);  // computed once
}

TEST_F(FilesTest, ExecutableDirectoryHasNoTrailingSlash) {
  std::string dir = GetExeDirectory();
  EXPECT_EQ(dir, TAVMOR_BIN_DIR);
  EXPECT_EQ(GetModuleDirectory(), dir);
}

TEST_F(FilesTest, TemporaryFilesGoAway) {
  std::string closedByUser = dir_.File("closed.tmp");
  std::string leftOpen = dir_.File("open.tmp");
  {
    // failed never opens, so its destructor deletes nothing.
    TemporaryFile a, b, failed;
    ASSERT_TRUE(a.Open(closedByUser, "wb"));
    std::fputs("copy", a.file());
    // Closed by hand, yet still deleted when a goes out of scope below.
    a.Close();
    EXPECT_TRUE(fs::exists(closedByUser));
    ASSERT_TRUE(b.Open(leftOpen, "wb"));
    std::fputs("copy", b.file());
    EXPECT_EQ(Mode(leftOpen), 0600u);
    EXPECT_EQ(Mode(closedByUser), 0600u);
    // No folder is created for the file, so opening fails.
    EXPECT_FALSE(failed.Open(dir_.File("no/such/folder/x"), "wb"));
  }
  EXPECT_FALSE(fs::exists(closedByUser));
  EXPECT_FALSE(fs::exists(leftOpen));

  dir_.Write("one", "1");
  dir_.Write("two", "2");
  RegisterTemporaryFile(dir_.File("one"));
  // Registering the same path again adds nothing.
  RegisterTemporaryFile(dir_.File("one"));
  RegisterTemporaryFile(dir_.File("two"));
  DeleteRegisteredTemporaryFiles();
  EXPECT_FALSE(fs::exists(dir_.File("one")));
  EXPECT_FALSE(fs::exists(dir_.File("two")));
}

TEST_F(FilesTest, FindFilesRecursive) {
  for (const char* f : {"top/A.DIC", "top/b.dic", "top/c.txt", "top/sub/d.Dic", "top/sub/deeper/e.dic",
                        "top/dir.dic/f.txt"}) {
    dir_.Write(f, "x");
  }
  // A link back to top would make the search loop if folders reached through links were followed.
  fs::create_directory_symlink(dir_.File("top"), dir_.File("top/sub/loop"));
  struct Case {
    std::string folder;
    std::string pattern;
    bool recurse;
    std::vector<std::string> expected;
  };
  const std::string top = dir_.File("top");
  // Without recurse bare names come back, with it full paths: this folder first, then sub and
  // sub/deeper; the folder "dir.dic" is never listed.
  const Case cases[] = {
      {top, "*.dic", false, {"A.DIC", "b.dic"}},
      {top + "/", "*.dic", true, {top + "/A.DIC", top + "/b.dic", top + "/sub/d.Dic", top + "/sub/deeper/e.dic"}},
      {top, "*.*", false, {"A.DIC", "b.dic", "c.txt"}},
      {top, "c.TXT", false, {"c.txt"}},
      {dir_.File("missing"), "*", true, {}},
  };
  for (const Case& c : cases) {
    // "kept" shows that results are appended after what the vector already holds.
    std::vector<std::string> found{"kept"};
    FindFilesRecursive(c.folder, c.pattern, &found, c.recurse);
    std::vector<std::string> expected{"kept"};
    expected.insert(expected.end(), c.expected.begin(), c.expected.end());
    EXPECT_EQ(found, expected) << c.folder << " " << c.pattern;
  }
}

TEST_F(FilesTest, ReadUnicodeTextFile) {
  struct Case {
    std::string bytes;
    std::u16string text;
  };
  // A lone byte-order mark gives empty text, since the first unit is skipped and the added NULs
  // end it.
  const Case cases[] = {
      {std::string("\xFF\xFE\x41\x00\x42\x00", 6), u"AB"},
      {std::string("\x41\x00", 2), u"A"},
      {std::string("\x41\x00\x00\x00\x42\x00", 6), u"A"},  // ends at the first NUL
      {std::string("\x41\x00\x42", 3), u"AB"},             // a last odd byte is a unit of its own
      {"", u""},
      {std::string("\xFF\xFE", 2), u""},
      {std::string("\x34\x04\x3E\x04\x3C\x04", 6), u"дом"},
      {std::string("\x41\x00\xFF\xFE", 4), u"A\uFEFF"},  // a mark later on is text
  };
  for (const Case& c : cases) {
    dir_.Write("t.txt", c.bytes);
    EXPECT_EQ(ReadUnicodeTextFile(dir_.File("t.txt")), c.text);
  }
  dir_.Write("Tables/Noun_Plural.txt", std::string("\xFF\xFE\x78\x00", 4));
  // The file name differs in letter case from the one on disk; the folder does not.
  EXPECT_EQ(ReadUnicodeTextFile(dir_.File("Tables/noun_plural.TXT")), u"x");

  struct Failure {
    std::string path;
    int code;
  };
  // A missing file and a missing folder in the path map to different codes.
  const Failure failures[] = {{dir_.File("missing.txt"), 2}, {dir_.File("no/folder.txt"), 3}};
  for (const Failure& f : failures) {
    try {
      ReadUnicodeTextFile(f.path);
      ADD_FAILURE() << f.path;
    } catch (const SystemErrorException& e) {
      EXPECT_EQ(e.callName(), "CFile::Open");
      EXPECT_EQ(e.errorCode(), f.code) << f.path;
    }
  }
}

TEST_F(FilesTest, UniqueFoldersAndFolderPaths) {
  std::set<std::string> seen;
  for (int i = 0; i < 20; ++i) {
    // The backslash in the folder becomes "/", as the prefix check below shows.
    std::string dir = MakeUniqueDirectory(dir_.File("made\\deeper"), "job-", ".d");
    ASSERT_FALSE(dir.empty());
    EXPECT_TRUE(dir.starts_with(dir_.File("made/deeper/job-")) && dir.ends_with(".d")) << dir;
    EXPECT_TRUE(fs::is_directory(dir));
    EXPECT_EQ(Mode(dir), 0700u);
    EXPECT_TRUE(seen.insert(dir).second) << dir;
  }
  dir_.Write("blocker", "x");
  // A file in the way gives an empty name rather than an exception.
  EXPECT_EQ(MakeUniqueDirectory(dir_.File("blocker/sub"), "job-", ""), "");
  // "plain" does not exist in this test's folder, so it is created before the name.
  std::string name = MakeUniqueFileNameInFolder(dir_.File("plain"));
  EXPECT_TRUE(name.starts_with(dir_.File("plain/F"))) << name;
  EXPECT_TRUE(fs::is_regular_file(name));

  struct Case {
    std::string path;
    bool result;
    bool existed;
  };
  // The second and third cases find what the first created; "blocker" is a file, so it neither
  // counts as an existing folder nor lets "u" be made below it.
  const Case cases[] = {
      {"p/q/r", true, false},
      {"p/q/r/", true, true},
      {"p/q", true, true},
      {"s\\t", true, false},
      {"blocker", false, false},  // a file, not a folder
      {"blocker/u", false, false},
  };
  for (const Case& c : cases) {
    // Starting from the opposite value shows that existed is written on every call, failures
    // included.
    bool existed = !c.existed;
    EXPECT_EQ(CreateDirectoryPath(dir_.File(c.path), &existed), c.result) << c.path;
    EXPECT_EQ(existed, c.existed) << c.path;
    if (c.result) {
      std::string slashed = c.path;
      std::replace(slashed.begin(), slashed.end(), '\\', '/');
      EXPECT_TRUE(fs::is_directory(dir_.File(slashed))) << c.path;
    }
  }
}

TEST_F(FilesTest, DeleteDirectoryTreeRemovesLinksNotTheirTargets) {
  dir_.Write("outside/keep.txt", "keep");
  dir_.Write("tree/a.txt", "a");
  dir_.Write("tree/sub/deeper/b.txt", "b");
  fs::create_directory_symlink(dir_.File("outside"), dir_.File("tree/sub/link"));
  // A trailing "/" is accepted; the link inside is removed while outside/keep.txt survives.
  EXPECT_TRUE(DeleteDirectoryTree(dir_.File("tree/")));
  EXPECT_FALSE(fs::exists(dir_.File("tree")));
  EXPECT_TRUE(fs::exists(dir_.File("outside/keep.txt")));
  EXPECT_FALSE(DeleteDirectoryTree(dir_.File("tree")));  // nothing there
  // A file is not a folder: false, and the file is left in place.
  EXPECT_FALSE(DeleteDirectoryTree(dir_.File("outside/keep.txt")));
  EXPECT_TRUE(fs::exists(dir_.File("outside/keep.txt")));
}

TEST_F(FilesTest, FindFileRecursiveAndSizes) {
  dir_.Write("d/Gen_DR.dic", "12345");
  dir_.Write("d/other.dic", "");
  dir_.Write("d/sub/GEN_dr.DIC", "");
  dir_.Write("d/sub/gen_dr.dic.bak", "");
  std::vector<std::string> found;
  // Even without recurse the match comes back as a full path.
  FindFileRecursive(dir_.File("d"), "gen_dr.dic", &found, false);
  EXPECT_EQ(found, std::vector<std::string>{dir_.File("d/Gen_DR.dic")});
  found.clear();
  // The case of the name does not matter; "gen_dr.dic.bak" in sub is not an equal name.
  FindFileRecursive(dir_.File("d/"), "GEN_DR.dic", &found, true);
  EXPECT_EQ(found, (std::vector<std::string>{dir_.File("d/Gen_DR.dic"), dir_.File("d/sub/GEN_dr.DIC")}));

  struct Case {
    std::string path;
    bool found;
    std::uint32_t size;
  };
  const Case cases[] = {
      {"d/Gen_DR.dic", true, 5},
      {"d/gen_dr.dic", true, 5},  // letter case of the name does not matter
      {"d/other.dic", true, 0},
      {"d/*.dic", false, 0},      // no wildcards
      {"d/missing", false, 0},
  };
  for (const Case& c : cases) {
    // 77 shows that a failed lookup leaves size untouched.
    std::uint32_t size = 77;
    EXPECT_EQ(GetFileSizeByName(dir_.File(c.path).c_str(), &size), c.found) << c.path;
    EXPECT_EQ(size, c.found ? c.size : 77u) << c.path;
  }
}

}  // namespace
}  // namespace engine
