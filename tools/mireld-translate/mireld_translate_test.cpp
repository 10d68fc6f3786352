// mireld-translate run as a user runs it: command lines with their exit
// status, output and message, over the sample dictionaries in build/bin.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <pty.h>
#include <spawn.h>
#include <sys/wait.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "testkit/permission_override.h"
#include "testkit/program_run.h"
#include "testkit/rtf_text.h"
#include "testkit/temp_dir.h"

namespace {

const std::string kTool = std::string(TAVMOR_BIN_DIR) + "/mireld-translate";
const std::string kMkdict = std::string(TAVMOR_BIN_DIR) + "/mkdict";

std::string Utf16(std::u16string_view text, bool bom) {
  std::string out = bom ? "\xFF\xFE" : "";
  for (char16_t u : text) {
    out += static_cast<char>(u & 0xFF);
    out += static_cast<char>(u >> 8);
  }
  return out;
}

class MireldTranslate : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(dir_.path().empty());
    dir_.Write("de.txt", "Der Mann liest ein Buch.\n");
    dir_.Write("two.txt", "Der Mann liest ein Buch.\nDie Frau schreibt einen Brief.\n");
    dir_.Write("bom.txt",
               "\xEF\xBB\xBF"
               "Der Mann liest ein Buch.\n");
    dir_.Write("crlf.txt", "Der Mann liest ein Buch.\r\n");
    dir_.Write("ru.txt", "Мужчина читает книгу.\n");
    dir_.Write("empty.txt", "");
    dir_.Write("nul.txt", std::string("Der Mann\0liest ein Buch.\n", 26));
    dir_.Write("latin1.txt",
               "Die Stra\xDF"
               "e\n");
    dir_.Write("de16.txt", Utf16(u"Der Mann liest ein Buch.\r\n", true));
    dir_.Write("page.html", "<p>Der Mann</p>");
  }

  // "{}" in an argument stands for the temporary folder.
  std::string Expand(std::string arg) const {
    for (std::size_t at = arg.find("{}"); at != std::string::npos; at = arg.find("{}", at)) {
      arg.replace(at, 2, dir_.path());
    }
    return arg;
  }

  testkit::ProgramResult Run(std::vector<std::string> args, const std::string& input = "") const {
    testkit::ProgramRun run;
    run.args.push_back(kTool);
    for (auto& a : args) run.args.push_back(Expand(a));
    run.input = input;
    return testkit::RunProgram(run);
  }

  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir_.path())) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  testkit::TempDir dir_{"mireld-translate"};
};

TEST_F(MireldTranslate, CommandLines) {
  struct Case {
    std::vector<std::string> args;
    std::string input;
    int exit_code;
    std::string out;        // the whole output
    std::string err;        // part of the message; "" means none
    bool out_part = false;  // `out` is only part of the output
  } cases[] = {
      // --- Help, version and wrong usage --------------------------------------
      {{"--help"}, "", 0, "usage: mireld-translate [OPTIONS] de-ru|ru-de [FILE...]\n", "", true},
      {{"-h"}, "", 0, "--lines", "", true},
      {{"--version"}, "", 0, "mireld-translate (Tavmor) ", "", true},
      {{}, "", 2, "", "mireld-translate: missing the direction, de-ru or ru-de (see mireld-translate --help)"},
      {{"en-ru", "{}/de.txt"}, "", 2, "", "unknown direction 'en-ru' (de-ru or ru-de)"},
      {{"de-ru", "--format", "pdf", "{}/de.txt"}, "", 2, "", "unknown format 'pdf' (text, utf16, html or rtf)"},
      {{"de-ru", "--frobnicate"}, "", 2, "", "unknown option '--frobnicate'"},
      {{"de-ru", "{}/de.txt", "{}/two.txt"}, "", 2, "", "several input files need -o FOLDER or --suffix SUFFIX"},
      {{"de-ru", "{}/de.txt", "{}/two.txt", "-o", "{}/de.txt"}, "", 2, "", "-o names a folder: {}/de.txt"},
      {{"de-ru", "--suffix", ".ru", "-"}, "", 2, "", "standard input is one input alone"},
      {{"de-ru", "--suffix", "a/b", "{}/de.txt"}, "", 2, "", "--suffix needs a suffix"},
      {{"de-ru", "{}/de.txt", "-o"}, "", 2, "", "-o needs a file name"},
      {{"de-ru", "--lines", "{}/page.html"}, "", 2, "", "--lines works on text and utf16 documents"},
      {{"de-ru", "--dict=a", "--dict=b", "--dict=c", "--dict=d", "--dict=e", "--dict=f", "--dict=g", "--dict=h"},
       "", 2, "", "at most 7 dictionaries with --dict"},

      // --- Translations -------------------------------------------------------
      {{"de-ru", "{}/de.txt"}, "", 0, "Мужчина читает книгу.\n", ""},
      {{"de-ru", "-"}, "Der Mann liest ein Buch.\n", 0, "Мужчина читает книгу.\n", ""},
      {{"de-ru"}, "Der Mann liest ein Buch.\n", 0, "Мужчина читает книгу.\n", ""},
      {{"ru-de", "{}/ru.txt"}, "", 0, "Der Mann liest ein Buch.\n", ""},
      {{"de-ru", "{}/bom.txt"}, "", 0, "Мужчина читает книгу.\n", ""},  // the mark is not a word
      {{"de-ru", "{}/crlf.txt"}, "", 0, "Мужчина читает книгу.\r\n", ""},
      {{"de-ru", "{}/empty.txt"}, "", 0, "", ""},
      {{"de-ru", "{}/de.txt", "-o", "-"}, "", 0, "Мужчина читает книгу.\n", ""},
      // Prose: a line break inside a paragraph joins the lines; --lines keeps them.
      {{"de-ru", "{}/two.txt"}, "", 0, "Мужчина читает книгу. Женщина пишет письмо.\n", ""},
      {{"de-ru", "--lines", "{}/two.txt"}, "", 0, "Мужчина читает книгу.\nЖенщина пишет письмо.\n", ""},
      {{"--lines", "de-ru", "-"}, "Der Mann liest ein Buch.\n\n  \nDie Frau schreibt einen Brief.", 0,
       "Мужчина читает книгу.\n\n  \nЖенщина пишет письмо.", ""},
      {{"de-ru", "--format", "utf16", "{}/de16.txt"}, "", 0, Utf16(u"Мужчина читает книгу.\r\n", true), ""},
      {{"de-ru", "--format=utf16", "--lines"}, Utf16(u"Der Mann liest ein Buch.\nDie Frau schreibt einen Brief.", false),
       0, Utf16(u"Мужчина читает книгу.\nЖенщина пишет письмо.", false), ""},
      // A fragment gets no declaration the page did not have.
      {{"de-ru", "--format", "html"}, "<p>Der Mann liest.</p>", 0, "<p>Мужчина читает.</p>", ""},
      // Without --format or an extension, the first bytes tell the format.
      {{"de-ru"}, "<!DOCTYPE html><p>Der Mann liest.</p>", 0, "<!DOCTYPE html><p>Мужчина читает.</p>", ""},
      {{"de-ru", "-"}, "\n <HTML><p>Der Mann liest.</p></HTML>", 0, "\n <HTML lang=\"ru\"><p>Мужчина читает.</p></HTML>", ""},
      {{"de-ru"}, "{\\rtf1 Der Mann liest.}", 0, "{\\rtf1 \\u1052 \\'cc\\u1091 \\'f3", "", true},
      {{"de-ru"}, Utf16(u"Der Mann liest ein Buch.\r\n", true), 0, Utf16(u"Мужчина читает книгу.\r\n", true), ""},
      {{"de-ru", "-o", "{}/out.html"}, "Der Mann", 0, "", ""},  // nothing tells: the output's extension
      // Fragments, XHTML and pages that begin with a comment are pages too.
      {{"de-ru"}, "<p>Der Mann liest.</p>", 0, "<p>Мужчина читает.</p>", ""},
      {{"de-ru"}, "<!-- gespeichert -->\n<p>Der Mann liest.</p>", 0, "Мужчина читает.</p>", "", true},
      {{"de-ru"}, "<?xml version=\"1.0\"?>\n<html xmlns=\"http://www.w3.org/1999/xhtml\"><body><p>Der Mann liest.</p>",
       0, "<p>Мужчина читает.</p>", "", true},
      // UTF-16 without its byte-order mark, and none added.
      {{"de-ru"}, Utf16(u"Der Mann liest ein Buch.\r\n", false), 0, Utf16(u"Мужчина читает книгу.\r\n", false), ""},
      {{"de-ru", "--format", "text"}, "<html><p>Der Mann</p>", 0, "< html > < p > мужчина", "", true},  // as told

      // --- Refusals: nothing on standard output, the name and the reason ------
      {{"de-ru", "{}"}, "", 1, "", "mireld-translate: cannot read {}: Is a directory"},
      {{"de-ru", "{}/missing.txt"}, "", 1, "", "mireld-translate: cannot read {}/missing.txt: No such file or directory"},
      {{"de-ru", "/proc/self/mem"}, "", 1, "", "cannot read /proc/self/mem: Input/output error"},
      {{"de-ru", "{}/nul.txt"}, "", 1, "",
       "mireld-translate: {}/nul.txt: binary input (a NUL byte at byte offset 8, line 1); only text documents"},
      {{"de-ru", "/bin/ls"}, "", 1, "", "/bin/ls: binary input (a NUL byte at byte offset"},
      // Endless input is refused at its first fault, not read to the end.
      {{"de-ru", "/dev/zero"}, "", 1, "", "/dev/zero: binary input (a NUL byte at byte offset 0, line 1)"},
      {{"de-ru", "--format", "html", "/dev/zero"}, "", 1, "", "/dev/zero: binary input (a NUL byte at byte offset 0"},
      {{"de-ru", "--format", "utf16", "/dev/zero"}, "", 1, "", "/dev/zero: binary input (a NUL character at byte"},
      {{"de-ru", "/dev/urandom"}, "", 1, "", "/dev/urandom: "},
      {{"de-ru", "{}/latin1.txt"}, "", 1, "", "{}/latin1.txt: not UTF-8 text (byte 0xDF at byte offset 8, line 1)"},
      {{"de-ru"}, "Ein\nzweites Stra\xDF" "e", 1, "", "standard input: not UTF-8 text (byte 0xDF at byte offset 16, line 2)"},
      {{"de-ru", "{}/de16.txt"}, "", 1, "", "{}/de16.txt: UTF-16 text (it begins with a UTF-16 byte-order mark)"},
      // Big-endian UTF-16 without its mark: the hint, not "binary input".
      {{"de-ru"}, std::string("\0D\0e\0r\0 \0M\0a\0n\0n\0.", 18), 1, "",
       "standard input: big-endian UTF-16 without a byte-order mark, as it looks (only little-endian UTF-16 is read); "
       "convert it first: iconv -f UTF-16BE -t UTF-16LE"},
      {{"de-ru", "--format", "text"}, std::string("\0D\0e\0r", 6), 1, "", "iconv -f UTF-16BE -t UTF-8"},
      {{"de-ru", "--format", "utf16", "{}/de.txt"}, "", 1, "", "{}/de.txt: not UTF-16 text (an odd number of bytes, 25)"},
      {{"de-ru", "--format", "rtf", "{}/de.txt"}, "", 1, "", "{}/de.txt: not an RTF document"},
      {{"de-ru", "--format", "html"}, "<p>Die Stra\xDF" "e</p>", 1, "",
       "not UTF-8 text (byte 0xDF at byte offset 11, line 1); convert it to UTF-8 first"},
      {{"de-ru", "--format", "html"},
       "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\"><p>Der Mann liest.</p>", 1, "",
       "standard input: the page's character set \"windows-1250\" is not one the translator reads"},
      {{"de-ru", "--dict", "{}/nothing_", "{}/de.txt"}, "", 1, "",
       "cannot open the dictionary {}/nothing_: {}/nothing_DR.dic is missing or cannot be opened"},
      {{"de-ru", "--dict", "{}/mine_DR.dic", "{}/de.txt"}, "", 1, "",
       "cannot open the dictionary {}/mine_DR.dic: --dict takes the base name the files share, {}/mine_\n"},
      {{"de-ru", "{}/de.txt", "-o", "{}/no/such/folder/out.txt"}, "", 1, "",
       "cannot write {}/no/such/folder/out.txt: No such file or directory"},
      {{"de-ru", "{}/de.txt", "-o", "{}"}, "", 1, "", "cannot write {}: Is a directory"},
      {{"de-ru", "{}/de.txt", "-o", "/dev/full"}, "", 1, "", "cannot write /dev/full: No space left on device"},
  };
  for (const Case& c : cases) {
    std::string line;
    for (const auto& a : c.args) line += " " + a;
    SCOPED_TRACE("mireld-translate" + line);
    const testkit::ProgramResult r = Run(c.args, c.input);
    EXPECT_EQ(r.exit_code, c.exit_code);
    if (c.out_part) {
      EXPECT_NE(r.out.find(c.out), std::string::npos) << r.out;
    } else {
      EXPECT_EQ(r.out, c.out);
    }
    if (c.err.empty()) {
      EXPECT_EQ(r.err, "");
    } else {
      EXPECT_NE(r.err.find(Expand(c.err)), std::string::npos) << r.err;
    }
  }
  // No refusal or failed write left anything behind.
  EXPECT_EQ(Files(), (std::vector<std::string>{"bom.txt", "crlf.txt", "de.txt", "de16.txt", "empty.txt", "latin1.txt",
                                               "nul.txt", "out.html", "page.html", "ru.txt", "two.txt"}));
  EXPECT_EQ(dir_.Read("out.html"), "Мужчина");
}

// A page over the limit, which the module would take whole, is refused
// before it is read (a sparse file costs no disk), and so is standard input
// redirected from it once its first bytes show a page.
TEST_F(MireldTranslate, ADocumentOverTheLimitIsRefusedAtOnce) {
  const std::string big = dir_.File("big.html");
  {
    const int fd = ::open(big.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "<p>", 3), 3);
    ASSERT_EQ(::ftruncate(fd, (off_t{1} << 30) + 1), 0);
    ::close(fd);
  }
  const testkit::ProgramResult r = Run({"de-ru", "{}/big.html"});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find(big + ": too large (more than 1073741824 bytes)"), std::string::npos) << r.err;

  testkit::ProgramRun run;
  run.args = {kTool, "de-ru"};
  run.stdin_path = big;
  const testkit::ProgramResult piped = testkit::RunProgram(run);
  EXPECT_EQ(piped.exit_code, 1);
  EXPECT_NE(piped.err.find("standard input: too large"), std::string::npos) << piped.err;
  std::filesystem::remove(big);
}

TEST_F(MireldTranslate, OutputFileIsReplacedOnlyByAWholeTranslation) {
  dir_.Write("out.txt", "old");
  ::chmod(dir_.File("out.txt").c_str(), 0640);
  EXPECT_EQ(Run({"de-ru", "{}/nul.txt", "-o", "{}/out.txt"}).exit_code, 1);
  EXPECT_EQ(dir_.Read("out.txt"), "old");

  const testkit::ProgramResult r = Run({"de-ru", "--output={}/out.txt", "{}/de.txt"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(dir_.Read("out.txt"), "Мужчина читает книгу.\n");
  struct stat st {};
  ASSERT_EQ(::stat(dir_.File("out.txt").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);

  // The input itself may be the output.
  EXPECT_EQ(Run({"de-ru", "{}/two.txt", "-o", "{}/two.txt", "--lines"}).exit_code, 0);
  EXPECT_EQ(dir_.Read("two.txt"), "Мужчина читает книгу.\nЖенщина пишет письмо.\n");
  EXPECT_EQ(Files().size(), 11u);  // no temporary file left
}

TEST_F(MireldTranslate, AFullStandardOutputIsAnError) {
  testkit::ProgramRun run;
  run.args = {kTool, "de-ru", dir_.File("de.txt")};
  run.stdout_path = "/dev/full";
  const testkit::ProgramResult r = testkit::RunProgram(run);
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find("cannot write standard output: No space left on device"), std::string::npos) << r.err;
}

TEST_F(MireldTranslate, AnUnreadableFileIsRefused) {
  ::chmod(dir_.File("de.txt").c_str(), 0);
  testkit::ProgramRun run;
  run.args = testkit::WithoutPermissionOverride({kTool, "de-ru", dir_.File("de.txt")});
  const testkit::ProgramResult r = testkit::RunProgram(run);
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find("cannot read " + dir_.File("de.txt") + ": Permission denied"), std::string::npos) << r.err;
}

// Documents keep their markup; the text between the tags is translated.
TEST_F(MireldTranslate, HtmlAndRtfKeepTheirMarkup) {
  dir_.Write("page.html",
             "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Über das Buch</title></head>\n"
             "<body><p>Der Mann liest ein <b>Buch</b>.</p><img src=\"a.png\" alt=\"Der Mann\"></body></html>\n");
  const testkit::ProgramResult html = Run({"de-ru", "{}/page.html"});
  EXPECT_EQ(html.exit_code, 0) << html.err;
  // The page's <meta charset> gives way to the one declaration of the output.
  for (const char* part : {"<!DOCTYPE html>\n<html lang=\"ru\"><head>", "charset=utf-8\"><title>Über", "Мужчина читает <b>книгу</b>.</p>",
                           "<img src=\"a.png\" alt=\"", "Мужчина\">", "</body></html>\n"}) {
    EXPECT_NE(html.out.find(part), std::string::npos) << part << "\n" << html.out;
  }
  EXPECT_EQ(html.out.find("charset"), html.out.rfind("charset")) << html.out;
  // The same from standard input, told by --format.
  const testkit::ProgramResult piped = Run({"de-ru", "--format", "html"}, dir_.Read("page.html"));
  EXPECT_EQ(piped.out, html.out);

  const std::string rtf =
      "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}}\n"
      "\\f0\\fs24 Der Mann liest ein {\\b Buch}.\\par\n"
      "Die Frau schreibt einen Brief.\\par\n}\n";
  dir_.Write("letter.rtf", rtf);
  const testkit::ProgramResult doc = Run({"de-ru", "{}/letter.rtf"});
  EXPECT_EQ(doc.exit_code, 0) << doc.err;
  EXPECT_EQ(doc.out.rfind("{\\rtf1", 0), 0u) << doc.out;
  // Мужчина and книгу as Unicode with their Windows-1251 bytes, the bold
  // group, the paragraphs and the fonts' character set kept.
  for (const char* part : {"\\u1052 \\'cc\\u1091 \\'f3\\u1078 \\'e6", "{\\b", "\\u1091 \\'f3}", "\\par",
                           "\\ansicpg1251", "{\\f0 \\fcharset204 "}) {
    EXPECT_NE(doc.out.find(part), std::string::npos) << part << "\n" << doc.out;
  }
  EXPECT_EQ(testkit::RtfReadersText(doc.out, true), "Мужчина читает книгу.\nЖенщина пишет письмо.\n");
  EXPECT_EQ(testkit::RtfReadersText(doc.out, false), "Мужчина читает книгу.\nЖенщина пишет письмо.\n");
  EXPECT_EQ(Run({"de-ru", "--format=rtf", "-"}, rtf).out, doc.out);
}

// A page without a declaration of its characters is read as UTF-8: a
// character the translation cannot hold (a bullet) stays as written, the
// page's blank after it too.
TEST_F(MireldTranslate, AnUndeclaredPageKeepsItsBullets) {
  const testkit::ProgramResult r = Run({"de-ru", "--format", "html"}, "<p>\u2022 Das Haus.</p>\n<p>&bull; Das Haus.</p>\n");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_NE(r.out.find("<p>\u2022 Дом.</p>\n<p>&bull; Дом.</p>"), std::string::npos) << r.out;
}

TEST_F(MireldTranslate, AUserDictionaryComesBeforeTheGeneralOne) {
  dir_.Write("mine.txt",
             "Zwurbel [n 1] = шмурдяк [n 1 _ _ _ _ A=м1 B=п2]\n"
             "Tisch [n 1] = парт [n 3 _ _ _ _ A=ж1 B=п8]\n");
  testkit::ProgramRun compile;
  compile.args = {kMkdict, "--direction", "DR", dir_.File("mine.txt"), dir_.File("mine_")};
  const testkit::ProgramResult built = testkit::RunProgram(compile);
  ASSERT_EQ(built.exit_code, 0) << built.err;

  const std::string text = "Der Zwurbel liest ein Buch auf dem Tisch.\n";
  const testkit::ProgramResult with = Run({"de-ru", "--dict", "{}/mine_"}, text);
  EXPECT_EQ(with.exit_code, 0) << with.err;
  EXPECT_EQ(with.out, "Шмурдяк читает книгу на парте.\n");
  const testkit::ProgramResult without = Run({"de-ru"}, text);
  EXPECT_NE(without.out.find("Zwurbel"), std::string::npos) << without.out;
  EXPECT_NE(without.out.find("столе"), std::string::npos) << without.out;
  // The dictionary holds German to Russian only.
  const testkit::ProgramResult other = Run({"ru-de", "--dict", "{}/mine_"}, "Мужчина читает.\n");
  EXPECT_EQ(other.exit_code, 1);
  EXPECT_NE(other.err.find(dir_.File("mine_RD.dic") + " is missing"), std::string::npos) << other.err;
}

// A dictionary whose entry file the system fails to read (here one that
// reads as the program's own memory from address 0: EIO at once) ends the
// translation with its name and exit status 1, not text translated without it.
TEST_F(MireldTranslate, AnEntryFileTheSystemCannotReadEndsTheTranslation) {
  std::filesystem::copy_file(std::string(TAVMOR_BIN_DIR) + "/DIC/gen_DR.NDI", dir_.File("failing_DR.NDI"));
  std::filesystem::create_symlink("/proc/self/mem", dir_.File("failing_DR.dic"));
  const testkit::ProgramResult r = Run({"de-ru", "--dict", "{}/failing_"}, "Das Haus ist alt.\n");
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("the dictionary " + dir_.File("failing_") + " could not be read: reading " +
                      dir_.File("failing_DR.dic") + " failed"),
            std::string::npos)
      << r.err;
}

// Another program copying or writing an index holds its lock for a moment:
// the translation waits for it, and names the index when it stays locked.
TEST_F(MireldTranslate, ALockedIndexIsWaitedForAWhile) {
  dir_.Write("mine.txt", "Zwurbel [n 1] = шмурдяк [n 1 _ _ _ _ A=м1 B=п2]\n");
  testkit::ProgramRun compile;
  compile.args = {kMkdict, "--direction", "DR", dir_.File("mine.txt"), dir_.File("mine_")};
  ASSERT_EQ(testkit::RunProgram(compile).exit_code, 0);
  const int fd = ::open(dir_.File("mine_DR.NDI").c_str(), O_RDWR);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_EX), 0);

  const testkit::ProgramResult locked = Run({"de-ru", "--dict", "{}/mine_"}, "Der Zwurbel liest.\n");
  EXPECT_EQ(locked.exit_code, 1);
  EXPECT_NE(locked.err.find("its index " + dir_.File("mine_DR.NDI") + " is locked by another program"),
            std::string::npos)
      << locked.err;

  std::thread unlock([fd] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ::flock(fd, LOCK_UN);
  });
  const testkit::ProgramResult waited = Run({"de-ru", "--dict", "{}/mine_"}, "Der Zwurbel liest.\n");
  unlock.join();
  ::close(fd);
  EXPECT_EQ(waited.exit_code, 0) << waited.err;
  EXPECT_EQ(waited.out, "Шмурдяк читает.\n");
}

// A module without its inflection tables still translates, word by word, and
// says so.
TEST_F(MireldTranslate, MissingTablesAreAWarning) {
  const std::string folder = dir_.path() + "/bin/";
  std::filesystem::create_directory(folder);
  for (const char* name : {"mireld-translate", "libmireld.so"}) {
    std::filesystem::copy_file(std::string(TAVMOR_BIN_DIR) + "/" + name, folder + name);
  }
  std::filesystem::create_directory_symlink(std::string(TAVMOR_BIN_DIR) + "/DIC", folder + "DIC");
  testkit::ProgramRun run;
  run.args = {folder + "mireld-translate", "ru-de"};
  run.input = "Мужчина читает книгу.\n";
  const testkit::ProgramResult r = testkit::RunProgram(run);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_FALSE(r.out.empty());
  char* real = ::realpath(folder.c_str(), nullptr);
  ASSERT_NE(real, nullptr);
  const std::string shown = std::string(real) + "/";
  std::free(real);
  EXPECT_EQ(r.err, "mireld-translate: warning: inflection tables missing or damaged (" + shown + "flex0.dat, " + shown +
                       "armok.dat); the translation is word by word\n");
}

// On a terminal a large input shows how far the translation has come; the
// line is cleared at the end. Elsewhere nothing is written.
TEST_F(MireldTranslate, ProgressOnATerminalOnly) {
  std::string text;
  while (text.size() < 70 * 1024) text += "Der Mann liest ein Buch. Die Frau schreibt einen Brief.\n";
  dir_.Write("big.txt", text);

  int master = -1, slave = -1;
  ASSERT_EQ(::openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
  std::string terminal;
  std::thread reader([&] {
    char buf[4096];
    for (;;) {
      const ssize_t n = ::read(master, buf, sizeof buf);
      if (n > 0) {
        terminal.append(buf, static_cast<std::size_t>(n));
      } else if (n < 0 && errno == EINTR) {
        continue;
      } else {
        break;  // EIO once no one holds the terminal open
      }
    }
  });
  testkit::ProgramRun run;
  run.args = {kTool, "de-ru", dir_.File("big.txt"), "-o", dir_.File("big.out")};
  run.stderr_fd = slave;
  const testkit::ProgramResult r = testkit::RunProgram(run);
  ::close(slave);
  reader.join();
  ::close(master);
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_NE(terminal.find("mireld-translate: " + dir_.File("big.txt") + ": "), std::string::npos) << terminal;
  EXPECT_NE(terminal.find("%"), std::string::npos) << terminal;
  EXPECT_NE(terminal.find("\r\033[K"), std::string::npos) << terminal;

  const testkit::ProgramResult quiet = Run({"de-ru", "{}/big.txt", "-o", "{}/big.out"});
  EXPECT_EQ(quiet.exit_code, 0);
  EXPECT_EQ(quiet.err, "");
}

// Text is translated in pieces, paragraph by paragraph; the pieces put
// together are what each paragraph gives on its own, whatever the batch
// boundaries, blank lines, indentation and line ends around them.
TEST_F(MireldTranslate, TextInPiecesTranslatesAsEachParagraphAlone) {
  const std::vector<std::string> paragraphs = {
      "Der Mann liest ein Buch.",
      "  Die Frau schreibt einen Brief,\nund das Kind spielt im Garten.",
      "- Das Haus ist alt.\n- Der Garten ist gro\xC3\x9F.",
      "Er sagte: \"Wir kommen morgen.\" Dann ging er nach Hause.",
  };
  std::vector<std::string> alone;
  for (const std::string& p : paragraphs) {
    const testkit::ProgramResult r = Run({"de-ru"}, p);
    ASSERT_EQ(r.exit_code, 0) << r.err;
    alone.push_back(r.out);
  }
  for (const std::string& line_end : {std::string("\n"), std::string("\r\n")}) {
    std::string text, expected;
    const char* blanks[] = {"\n\n", "\n\n\n", "\n  \n"};
    for (std::size_t i = 0; text.size() < 300 * 1024; ++i) {
      std::string p = paragraphs[i % paragraphs.size()];
      std::string out = alone[i % alone.size()];
      for (std::string* s : {&p, &out}) {
        for (std::size_t at = s->find('\n'); at != std::string::npos; at = s->find('\n', at + line_end.size())) {
          s->replace(at, 1, line_end);
        }
      }
      std::string blank = blanks[i % 3];
      const std::size_t lines = static_cast<std::size_t>(std::count(blank.begin(), blank.end(), '\n'));
      for (std::size_t at = blank.find('\n'); at != std::string::npos; at = blank.find('\n', at + line_end.size())) {
        blank.replace(at, 1, line_end);
      }
      text += p + blank;
      expected += out;
      for (std::size_t n = 0; n < lines; ++n) expected += line_end;
    }
    // The input's last blank lines give one final line end.
    const std::size_t last = expected.find_last_not_of("\r\n");
    expected.resize(last + 1);
    expected += line_end;
    dir_.Write("long.txt", text);
    const testkit::ProgramResult r = Run({"de-ru", "{}/long.txt"});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_TRUE(r.out == expected) << "line ends " << line_end.size() << ", sizes " << r.out.size() << " "
                                   << expected.size();
  }
}

// A pipe from a slow writer: the first paragraph's translation comes out
// while the writer still holds the pipe open.
TEST_F(MireldTranslate, APipeIsTranslatedAsItComes) {
  int in[2], out[2];
  ASSERT_EQ(::pipe(in), 0);
  ASSERT_EQ(::pipe(out), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, in[1]);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::vector<std::string> args = {kTool, "de-ru"};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, kTool.c_str(), &actions, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  ::close(in[0]);
  ::close(out[1]);

  const std::string first = "Der Mann liest ein Buch.\n\nDie";
  // Until the first paragraph's translation comes, the writer waits.
  ASSERT_EQ(::write(in[1], first.data(), first.size()), static_cast<ssize_t>(first.size()));
  std::string got;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (got.find("книгу.") == std::string::npos && std::chrono::steady_clock::now() < deadline) {
    char buf[256];
    const ssize_t n = ::read(out[0], buf, sizeof buf);
    if (n <= 0) break;
    got.append(buf, static_cast<std::size_t>(n));
  }
  EXPECT_EQ(got, "Мужчина читает книгу.");
  const std::string rest = " Frau schreibt einen Brief.\n";
  ASSERT_EQ(::write(in[1], rest.data(), rest.size()), static_cast<ssize_t>(rest.size()));
  ::close(in[1]);
  char buf[256];
  for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;) got.append(buf, static_cast<std::size_t>(n));
  ::close(out[0]);
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(got, "Мужчина читает книгу.\n\nЖенщина пишет письмо.\n");
}

// Several inputs, each to its own output: into a folder, or beside each
// input with a suffix. A refused input leaves no output and the others are
// translated.
TEST_F(MireldTranslate, SeveralInputsEachToItsOwnOutput) {
  std::filesystem::create_directory(dir_.File("out"));
  testkit::ProgramResult r = Run({"de-ru", "{}/de.txt", "{}/page.html", "-o", "{}/out"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(dir_.Read("out/de.txt"), "Мужчина читает книгу.\n");
  EXPECT_EQ(dir_.Read("out/page.html"), "<p>Мужчина</p>");

  r = Run({"de-ru", "--suffix", ".ru", "{}/de.txt", "{}/nul.txt", "{}/two.txt"});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find("nul.txt: binary input"), std::string::npos) << r.err;
  EXPECT_EQ(dir_.Read("de.ru.txt"), "Мужчина читает книгу.\n");
  EXPECT_EQ(dir_.Read("two.ru.txt"), "Мужчина читает книгу. Женщина пишет письмо.\n");
  EXPECT_FALSE(std::filesystem::exists(dir_.File("nul.ru.txt")));
}

// Fonts are chosen for RTF and HTML output only: plain text starts without
// fontconfig and the libraries it brings.
TEST_F(MireldTranslate, OnlyDocumentsLoadTheFontLibraries) {
  ::setenv("LD_DEBUG", "libs", 1);
  const testkit::ProgramResult text = Run({"de-ru"}, "Der Mann liest.\n");
  const testkit::ProgramResult rtf = Run({"de-ru"}, "{\\rtf1 Der Mann liest.}");
  ::unsetenv("LD_DEBUG");
  EXPECT_EQ(text.exit_code, 0);
  EXPECT_EQ(text.err.find("fontconfig"), std::string::npos) << text.err;
  EXPECT_EQ(rtf.exit_code, 0);
  EXPECT_NE(rtf.err.find("libfontconfig"), std::string::npos);
}

}  // namespace
