/*
 * Table-driven checks of the path helpers declared in path_names.h. Each split case goes through
 * SplitPathA and GetExtension together, so the raw extension and the lower-cased one are checked
 * side by side. The component cases walk NextPathComponent the same way a caller would, starting
 * from the first separator. The last two tests pin down the ASCII name mapping and the lists of
 * file kinds by extension.
 */
#include "engine/common/path_names.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(PathNames, SplitPathAndExtension) {
  struct Case {
    std::string path;
    std::string folder, name, extension, lowerExtension;
  };
  const Case cases[] = {
      {"/srv/dicts/gen_DR.DIC", "/srv/dicts/", "gen_DR", ".DIC", "dic"},
      {"C:\\Programs\\Engine.exe", "C:\\Programs\\", "Engine", ".exe", "exe"},
      {"/a.b/file", "/a.b/", "file", "", ""},  // a dot in a folder is no extension
      {"archive.tar.gz", "", "archive.tar", ".gz", "gz"},
      {"/home/me/.profile", "/home/me/", "", ".profile", "profile"},
      {"/srv/dicts/", "/srv/dicts/", "", "", ""},
      {"", "", "", "", ""},
  };
  for (const Case& c : cases) {
    // drive starts as "x" so that each case also proves SplitPathA clears the drive output rather
    // than leaving it untouched.
    std::string drive = "x", folder, name, extension;
    SplitPathA(c.path, &drive, &folder, &name, &extension);
    EXPECT_EQ(drive, "") << c.path;
    EXPECT_EQ(folder, c.folder) << c.path;
    EXPECT_EQ(name, c.name) << c.path;
    EXPECT_EQ(extension, c.extension) << c.path;
    EXPECT_EQ(GetExtension(c.path), c.lowerExtension) << c.path;
  }
  std::u16string name, extension;
  // Null outputs are allowed for parts that are not wanted. The wide split keeps non-ASCII letters
  // and keeps ".TXT" in its original case, unlike GetExtension.
  SplitPathW(u"/tmp/Übersetzung.TXT", nullptr, nullptr, &name, &extension);
  EXPECT_EQ(name, u"Übersetzung");
  EXPECT_EQ(extension, u".TXT");
}

TEST(PathNames, Components) {
  struct Case {
    std::string path;
    std::string drive;
    std::string lastFolder;
  };
  const Case cases[] = {
      {"/a/b/c.txt", "", "b"},
      {"C:\\a\\b\\c.txt", "C:", "b"},
      {"a/c.txt", "a", "a"},
      {"c.txt", "", ""},
      {"/c.txt", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PathDrive(c.path), c.drive) << c.path;
    EXPECT_EQ(LastFolderName(c.path), c.lastFolder) << c.path;
  }
  // The doubled backslash between "a" and "b" should come back as an empty component, not be
  // skipped.
  std::string path = "C:\\a\\\\b\\c.txt";
  std::size_t position = path.find('\\');
  std::vector<std::string> parts;
  // The loop ends as soon as position turns npos. "c.txt" has no separator after it, so its call
  // returns npos and it is never pushed.
  for (std::string part = NextPathComponent(path, position); position != std::string::npos;
       part = NextPathComponent(path, position)) {
    parts.push_back(part);
  }
  EXPECT_EQ(parts, (std::vector<std::string>{"a", "", "b"}));  // the file name is no component
  EXPECT_EQ(GetShortPath("/a b/c"), "/a b/c");
  // This holds only when the test binary is built under that exact name.
  EXPECT_EQ(GetExeBaseNameA(), "engine_common_tests");
}

TEST(PathNames, AsciiFileNames) {
  struct Case {
    std::u16string text;
    std::string name;
  };
  const Case cases[] = {
      {u"report.v2!", "report_v2_"},
      {u"C:\\dir/file", "C__dir_file"},
      {u"plain name-1", "plain name-1"},
      // д 1076 (mod 26: 10), о 1086 (20), м 1084 (18): all even, so small letters.
      {u"дом", "kus"},
      {u"Ё", "L"},  // 1025: odd, 1025 mod 26 = 11
  };
  for (const Case& c : cases) EXPECT_EQ(MakeAsciiFileName(c.text), c.name) << c.name;
}

TEST(PathNames, KindsOfFilesByExtension) {
  struct Case {
    std::string extension;
    bool wordProcessor, newWordProcessor, image;
  };
  // ".doc" with its dot fails the word-processor checks, while ".PNG" and ".jpeg" pass the image
  // check, since only IsImageExtension accepts a leading dot.
  const Case cases[] = {
      {"doc", true, false, false},   {"DOC", true, false, false},  {"wps", true, false, false},
      {"docx", false, true, false},  {"ODT", false, true, false},  {"sxw", false, true, false},
      {"png", false, false, true},   {".PNG", false, false, true}, {".jpeg", false, false, true},
      {"djvu", false, false, true},  {"txt", false, false, false}, {"", false, false, false},
      {".doc", false, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsWordProcessorExtension(c.extension), c.wordProcessor) << c.extension;
    EXPECT_EQ(IsNewWordProcessorExtension(c.extension), c.newWordProcessor) << c.extension;
    EXPECT_EQ(IsImageExtension(c.extension), c.image) << c.extension;
  }
  // The count fixes the size of the image list, so adding or removing an image extension must
  // update this number.
  EXPECT_EQ(GetImageExtensions().size(), 15u);
}

}  // namespace
}  // namespace engine
