// libmireld.so as a host sees it: loaded with dlopen from build/bin, driven only
// through its five exported functions, with the sample dictionaries and tables
// that lie beside it.
#include <gtest/gtest.h>

#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "module/mireld.h"
#include "platform/clipboard/clipboard.h"
#include "platform/codepage/codepage.h"
#include "platform/memory/global_memory.h"
#include "platform/module/library.h"
#include "testkit/temp_dir.h"

namespace fs = std::filesystem;

namespace {

const std::string kBin = std::string(TAVMOR_BIN_DIR) + "/";
const std::string kGeneral = kBin + "DIC/gen_";

struct Module {
  HMODULE handle = nullptr;
  InitContextFn Init = nullptr;
  CloseContextFn Close = nullptr;
  TranslateMemFn Mem = nullptr;
  TranslateFileFn File = nullptr;
  TranslateClipboardFn Clipboard = nullptr;
};
Module M;

// One dictionary list: the paths, each zero-terminated, and the empty string.
std::string List(std::initializer_list<std::string> paths) {
  std::string s;
  for (const auto& p : paths) {
    s += p;
    s.push_back('\0');
  }
  s.push_back('\0');
  return s;
}

std::int32_t Open(std::uint8_t direction, const std::string& list = List({kGeneral}), std::uint32_t options = 0,
                  std::uint8_t alternatives = 0, std::uint8_t noOutput = 0, MireldProgressCallback progress = nullptr,
                  std::uint8_t noIndexLock = 0) {
  return M.Init(direction, list.data(), 0, alternatives, noOutput, options, progress, noIndexLock);
}

std::u16string Wide(const std::string& utf8) {
  if (utf8.empty()) return {};
  int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::u16string out(static_cast<std::size_t>(n), u'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), n);
  return out;
}

std::string Utf8(const std::u16string& wide) {
  if (wide.empty()) return {};
  int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), out.data(), n, nullptr, nullptr);
  return out;
}

// A sample document as a host hands it over: UTF-16 with CR LF line ends.
std::u16string Sample(const char* name) {
  std::ifstream in(std::string(TAVMOR_SOURCE_DIR) + "/examples/" + name, std::ios::binary);
  std::string text(std::istreambuf_iterator<char>(in), {});
  std::string crlf;
  for (char c : text) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  return Wide(crlf);
}

HGLOBAL Block(const std::u16string& text) {
  const std::size_t bytes = (text.size() + 1) * sizeof(char16_t);
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, bytes);
  std::memcpy(GlobalLock(h), text.c_str(), bytes);
  GlobalUnlock(h);
  return h;
}

std::vector<std::uint8_t> Bytes(HGLOBAL h) {
  auto* p = static_cast<const std::uint8_t*>(GlobalLock(h));
  std::vector<std::uint8_t> out(p, p + GlobalSize(h));
  GlobalUnlock(h);
  return out;
}

// The text of a result: UTF-16 up to the first zero unit.
std::u16string TextOf(const std::vector<std::uint8_t>& bytes) {
  std::u16string out;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    auto u = static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8));
    if (u == 0) break;
    out.push_back(u);
  }
  return out;
}

struct MemResult {
  std::int32_t rc = -1;
  std::vector<std::uint8_t> bytes;
  std::u16string text;
};

MemResult TranslateMem(const std::u16string& input, std::uint32_t format = 13) {
  HGLOBAL in = Block(input);
  HGLOBAL out = nullptr;
  MemResult r;
  r.rc = M.Mem(format, in, &out);
  GlobalFree(in);
  if (out != nullptr) {
    r.bytes = Bytes(out);
    r.text = TextOf(r.bytes);
    GlobalFree(out);
  }
  return r;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string Utf16Bytes(const std::u16string& text) {
  return std::string(reinterpret_cast<const char*>(text.data()), text.size() * 2);
}

std::u16string FromUtf16Bytes(const std::string& bytes) {
  std::u16string out(bytes.size() / 2, u'\0');
  std::memcpy(out.data(), bytes.data(), out.size() * 2);
  return out;
}

std::u16string ClipboardText() {
  std::u16string text;
  if (!OpenClipboard(nullptr)) return text;
  if (HGLOBAL h = GetClipboardData(CF_UNICODETEXT)) text = TextOf(Bytes(h));
  CloseClipboard();
  return text;
}

void PutOnClipboard(UINT format, const std::u16string& text) {
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  SetClipboardData(format, Block(text));
  CloseClipboard();
}

class MireldTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (M.handle != nullptr) return;
    M.handle = LoadLibraryA((kBin + "libmireld.so").c_str());
    ASSERT_NE(M.handle, nullptr) << platform::LastLoadError();
    M.Init = reinterpret_cast<InitContextFn>(GetProcAddress(M.handle, "InitContext"));
    M.Close = reinterpret_cast<CloseContextFn>(GetProcAddress(M.handle, "CloseContext"));
    M.Mem = reinterpret_cast<TranslateMemFn>(GetProcAddress(M.handle, "TranslateMem"));
    M.File = reinterpret_cast<TranslateFileFn>(GetProcAddress(M.handle, "TranslateFile"));
    M.Clipboard = reinterpret_cast<TranslateClipboardFn>(GetProcAddress(M.handle, "TranslateClipboard"));
    ASSERT_TRUE(M.Init && M.Close && M.Mem && M.File && M.Clipboard);
  }

  void SetUp() override {
    ASSERT_NE(M.handle, nullptr);
    ASSERT_FALSE(temp_.path().empty());
    dir_ = temp_.path() + "/";
    platform::ResetClipboardForTests();
  }

  void TearDown() override {
    M.Close();
    platform::ResetClipboardForTests();
  }

  // Translates `input` (UTF-8) both as UTF-16 and as single-byte plain text
  // (Latin-1 German, Windows-1251 Russian) and expects `expected` from each.
  void ExpectPlainTextTranslation(std::uint8_t direction, const std::string& input, const std::string& expected);

  // A copy of a general dictionary under another base name in the test folder.
  std::string CopyGeneral(const std::string& name, const char* letters, bool withIndex = true) {
    fs::copy_file(kGeneral + letters + ".dic", dir_ + name + letters + ".dic");
    if (withIndex) fs::copy_file(kGeneral + letters + ".NDI", dir_ + name + letters + ".NDI");
    return dir_ + name;
  }

  // A dictionary compiled from source lines by mkdict.
  std::string Compile(const std::string& name, const char* letters, const std::string& source) {
    WriteFile(dir_ + name + ".txt", source);
    std::string cmd = kBin + "mkdict --direction " + letters + " " + dir_ + name + ".txt " + dir_ + name;
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    return dir_ + name;
  }

  ::testkit::TempDir temp_{"mireld-e2e"};
  std::string dir_;
};

// ---- opening a context -----------------------------------------------------

TEST_F(MireldTest, InitContextResults) {
  struct Case {
    const char* what;
    std::function<std::string()> list;
    std::int32_t expected;
  };
  const Case cases[] = {
      {"empty list", [] { return List({}); }, 0x1002},
      {"the general dictionary", [] { return List({kGeneral}); }, 0},
      {"third of three has no entry file",
       [this] { return List({CopyGeneral("a", "DR"), CopyGeneral("b", "DR"), dir_ + "c"}); },
       0x1032},
      {"second of two has no index",
       [this] { return List({CopyGeneral("a", "DR"), CopyGeneral("b", "DR", false)}); }, 0x1021},
      {"first has an index that is no index",
       [this] {
         std::string base = CopyGeneral("a", "DR");
         WriteFile(base + "DR.NDI", "not an index");
         return List({base});
       },
       0x1020},
      {"second refuses access to its entry file (a folder is never opened as a file)",
       [this] {
         std::string b = CopyGeneral("b", "DR");
         fs::remove(b + "DR.dic");
         fs::create_directory(b + "DR.dic");
         return List({CopyGeneral("a", "DR"), b});
       },
       0x1011},
      {"nine paths, the ninth missing: only eight are opened",
       [this] {
         std::string g = CopyGeneral("g", "DR");
         return List({g, g, g, g, g, g, g, g, dir_ + "missing"});
       },
       0},
  };
  for (const auto& c : cases) {
    fs::remove_all(dir_);
    fs::create_directory(dir_);
    EXPECT_EQ(Open(0, c.list()), c.expected) << c.what;
    // A failed InitContext leaves no context.
    MemResult r = TranslateMem(u"Haus.");
    EXPECT_EQ(r.rc, c.expected == 0 ? 0 : 0x100A) << c.what;
    M.Close();
  }
}

TEST_F(MireldTest, InitContextIndexLock) {
  std::string a = CopyGeneral("a", "DR"), b = CopyGeneral("b", "DR");
  // Another reader copying the second index does not stand in the way.
  int fd = ::open((b + "DR.NDI").c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_SH | LOCK_NB), 0);
  EXPECT_EQ(Open(0, List({a, b})), 0);
  // A writer holding it longer than the wait does.
  ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
  EXPECT_EQ(Open(0, List({a, b})), 0x1041);
  // Without index locks the indexes are copied all the same.
  EXPECT_EQ(Open(0, List({a, b}), 0, 0, 0, nullptr, 1), 0);
  ::close(fd);
}

// Two processes opening contexts over the same dictionaries at the same time
// both succeed every time.
TEST_F(MireldTest, TwoProcessesOpenContextsAtOnce) {
  const std::string list = List({CopyGeneral("a", "DR"), CopyGeneral("b", "DR")});
  auto openAndClose = [&list] {
    int failures = 0;
    for (int round = 0; round < 300; ++round) {
      if (Open(0, list) != 0) ++failures;
      M.Close();
    }
    return failures;
  };
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) ::_exit(std::min(openAndClose(), 255));
  const int failures = openAndClose();
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "failures in the other process";
  EXPECT_EQ(failures, 0);
}

// Without its inflection tables a context still opens and translates word by
// word, and InitContext gives 0 as hosts expect; a host that asks is told.
TEST_F(MireldTest, MissingOrDamagedTablesAreReportedWhenAsked) {
  // A copy of the module in a folder of its own, where it looks for its tables.
  const std::string folder = dir_ + "module/";
  fs::create_directory(folder);
  fs::copy_file(kBin + "libmireld.so", folder + "libmireld.so");
  HMODULE copy = LoadLibraryA((folder + "libmireld.so").c_str());
  ASSERT_NE(copy, nullptr) << platform::LastLoadError();
  auto init = reinterpret_cast<InitContextFn>(GetProcAddress(copy, "InitContext"));
  auto close = reinterpret_cast<CloseContextFn>(GetProcAddress(copy, "CloseContext"));
  auto mem = reinterpret_cast<TranslateMemFn>(GetProcAddress(copy, "TranslateMem"));
  ASSERT_TRUE(init && close && mem);
  auto place = [&](std::initializer_list<const char*> names) {
    for (const char* n : {"flex0.dat", "armoks.dat", "armok.dat"}) fs::remove(folder + n);
    for (const char* n : names) fs::copy_file(kBin + n, folder + n);
  };
  struct Case {
    const char* what;
    std::function<void()> prepare;
    std::int32_t germanToRussian, russianToGerman;
  };
  const Case cases[] = {
      {"all tables", [&] { place({"flex0.dat", "armoks.dat", "armok.dat"}); }, 0, 0},
      {"no tables", [&] { place({}); }, kResultTablesMissing, kResultTablesMissing},
      {"the endings table damaged",
       [&] {
         place({"armoks.dat", "armok.dat"});
         WriteFile(folder + "flex0.dat", "damaged");
       },
       kResultTablesMissing, kResultTablesMissing},
      {"only the Russian-to-German table missing", [&] { place({"flex0.dat", "armoks.dat"}); }, 0,
       kResultTablesMissing},
  };
  const std::string list = List({kGeneral});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.prepare();
    for (std::uint8_t direction : {0, 1}) {
      const std::int32_t expected = direction == 0 ? c.germanToRussian : c.russianToGerman;
      EXPECT_EQ(init(direction, list.data(), 0, 0, 0, kOptionReportTables, nullptr, 0), expected);
      EXPECT_EQ(init(direction, list.data(), 0, 0, 0, 0, nullptr, 0), 0);
      // Either way the context is open and translates.
      HGLOBAL in = Block(direction == 0 ? u"Der Mann liest." : u"Мужчина читает.");
      HGLOBAL out = nullptr;
      EXPECT_EQ(mem(13, in, &out), 0);
      EXPECT_FALSE(TextOf(Bytes(out)).empty());
      GlobalFree(in);
      GlobalFree(out);
    }
  }
  close();
  FreeLibrary(copy);
}

TEST_F(MireldTest, SecondInitContextReplacesTheFirst) {
  // First context: a dictionary that knows only Haus, ahead of the general one.
  std::string own = Compile("own_", "DR", "Haus [n 4] = хата [n 3]\n");
  ASSERT_EQ(Open(0, List({own, kGeneral})), 0);
  EXPECT_NE(Utf8(TranslateMem(u"Das Haus.").text).find("Хата"), std::string::npos);

  // A second with fewer paths opens only those.
  ASSERT_EQ(Open(0, List({kGeneral})), 0);
  EXPECT_EQ(Utf8(TranslateMem(u"Das Haus.").text), "Дом.");

  // Another opens only its own paths, in its own direction (any nonzero
  // direction byte is Russian to German).
  ASSERT_EQ(Open(7, List({kGeneral})), 0);
  MemResult r = TranslateMem(u"Дом.");
  EXPECT_EQ(r.rc, 0);
  EXPECT_EQ(Utf8(r.text), "Das Haus.");

  // A failing third leaves no context at all.
  EXPECT_EQ(Open(0, List({dir_ + "none"})), 0x1030);
  EXPECT_EQ(TranslateMem(u"Haus.").rc, 0x100A);
}

TEST_F(MireldTest, CloseContextWithoutContext) {
  EXPECT_EQ(M.Close(), 1);
  EXPECT_EQ(M.Close(), 1);
  EXPECT_EQ(M.File(13, "a", "b"), 0x100A);
  EXPECT_EQ(M.Clipboard(13), 0x100A);
}

TEST_F(MireldTest, UnloadedAndLoadedAgainStartsAfresh) {
  ASSERT_EQ(Open(0), 0);
  ASSERT_TRUE(FreeLibrary(M.handle));
  M = Module{};
  SetUpTestSuite();
  ASSERT_NE(M.handle, nullptr);
  // A module really unloaded keeps no context.
  EXPECT_EQ(TranslateMem(u"Haus.").rc, 0x100A);
  ASSERT_EQ(Open(0), 0);
  EXPECT_EQ(Utf8(TranslateMem(u"Haus.").text), "Дом.");
}

// A word found nowhere comes back in its own letters, even when it opens with
// a digit or a quote.
TEST_F(MireldTest, UnknownWordsKeepTheirLetters) {
  const struct {
    std::uint8_t direction;
    std::u16string word, letters;
  } cases[] = {
      {1, u"1\u201E\u0445\u043E\u043B", u"\u0445\u043E\u043B"},  // 1„хол
      {1, u"\u00AB\u0445\u043E\u043B", u"\u0445\u043E\u043B"},   // «хол
      {0, u"1'M\u00FCllerx", u"M\u00FCllerx"},                       // 1'Müllerx
  };
  for (const auto& c : cases) {
    ASSERT_EQ(Open(c.direction), 0);
    const std::u16string out = TranslateMem(c.word + u" .").text;
    EXPECT_NE(out.find(c.letters), std::u16string::npos) << Utf8(out);
  }
}

// ---- memory ----------------------------------------------------------------

TEST_F(MireldTest, TranslateMemErrors) {
  ASSERT_EQ(Open(0), 0);
  const HGLOBAL untouched = reinterpret_cast<HGLOBAL>(0x1234);
  HGLOBAL in = Block(u"Haus.");
  struct Case {
    const char* what;
    std::uint32_t format;
    HGLOBAL input;
    std::int32_t expected;
    HGLOBAL handleAfter;
  };
  const Case cases[] = {
      {"format 2", 2, in, 0x100B, untouched},
      {"format 0", 0, in, 0x100B, untouched},
      {"input handle 0", 13, nullptr, 0x1005, nullptr},
  };
  for (const auto& c : cases) {
    HGLOBAL out = untouched;
    EXPECT_EQ(M.Mem(c.format, c.input, &out), c.expected) << c.what;
    EXPECT_EQ(out, c.handleAfter) << c.what;
  }
  EXPECT_EQ(M.Mem(13, in, nullptr), 0x1005);  // nowhere to put the result
  GlobalFree(in);
}

// Bytes as a module document: single-byte text or UTF-8 markup.
HGLOBAL ByteBlock(const std::string& bytes) {
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, bytes.size() + 1);
  std::memcpy(GlobalLock(h), bytes.c_str(), bytes.size() + 1);
  GlobalUnlock(h);
  return h;
}

// The bytes of a result up to the first zero byte.
std::string ByteText(HGLOBAL h) {
  std::vector<std::uint8_t> b = Bytes(h);
  std::string s;
  for (std::uint8_t c : b) {
    if (c == 0) break;
    s.push_back(static_cast<char>(c));
  }
  return s;
}

TEST_F(MireldTest, OtherFormatsInMemory) {
  ASSERT_EQ(Open(0), 0);
  // Registered by the module at load; this process shares the registry.
  const UINT rtf = RegisterClipboardFormatA("Rich Text Format");
  const UINT html = RegisterClipboardFormatA("HTML Format");
  ASSERT_GE(rtf, 0xC000u);
  struct Case {
    const char* what;
    UINT format;
    std::string input;
    std::int32_t rc;
    std::string output;
  };
  const Case cases[] = {
      {"plain text, Windows-1251 out", 1, "Das Haus.", 0, "\xC4\xEE\xEC."},
      {"HTML", html, "<p>Das <b>Haus</b>.</p>", 0, "<p><b>\xD0\x94\xD0\xBE\xD0\xBC</b>.</p>"},
      {"RTF", rtf, "{\\rtf1\\ansi Das Haus.\\par}", 0, "\\ansicpg1251\\uc1 \\u1044 \\'c4\\u1086 \\'ee\\u1084 \\'ec.\\par}"},
  };
  for (const auto& c : cases) {
    HGLOBAL in = ByteBlock(c.input);
    HGLOBAL out = nullptr;
    EXPECT_EQ(M.Mem(c.format, in, &out), c.rc) << c.what;
    GlobalFree(in);
    if (c.rc == 0) {
      ASSERT_NE(out, nullptr) << c.what;
      EXPECT_NE(ByteText(out).find(c.output), std::string::npos) << c.what << ": " << ByteText(out);
      GlobalFree(out);
    }
  }
}

// A German name after a title reaches Russian text in Russian letters, in
// every format: its Latin-1 bytes read as Windows-1251 would be other letters
// (Läse as Lдse, Weiß as WeiЯ).
TEST_F(MireldTest, NamesReachRussianTextInRussianLetters) {
  ASSERT_EQ(Open(0), 0);
  const UINT rtf = RegisterClipboardFormatA("Rich Text Format");
  const UINT html = RegisterClipboardFormatA("HTML Format");
  const struct {
    const char* what;
    UINT format;
    std::string input, output;
  } cases[] = {
      // Лезе
      {"plain text", 1, "Die Stadt L\xE4se kommt.", " \xCB\xE5\xE7\xE5 "},
      {"HTML", html, "<p>Die Stadt L&auml;se kommt.</p>", " \xD0\x9B\xD0\xB5\xD0\xB7\xD0\xB5 "},
      {"RTF", rtf, "{\\rtf1\\ansi Die Stadt L\\'e4se kommt.\\par}",
       " \\u1051 \\'cb\\u1077 \\'e5\\u1079 \\'e7\\u1077 \\'e5 "},
  };
  for (const auto& c : cases) {
    HGLOBAL in = ByteBlock(c.input);
    HGLOBAL out = nullptr;
    ASSERT_EQ(M.Mem(c.format, in, &out), 0) << c.what;
    GlobalFree(in);
    EXPECT_NE(ByteText(out).find(c.output), std::string::npos) << c.what << ": " << ByteText(out);
    GlobalFree(out);
  }
  const std::u16string utf16 = TranslateMem(u"Die Stadt L\u00E4se kommt.").text;
  EXPECT_NE(utf16.find(u" \u041B\u0435\u0437\u0435 "), std::u16string::npos) << "UTF-16: " << Utf8(utf16);
}

// Between sentences an HTML page keeps its own blanks and line ends; the
// writer adds a blank only where the page had none.
TEST_F(MireldTest, HtmlSpacingBetweenSentences) {
  ASSERT_EQ(Open(0), 0);
  const UINT html = RegisterClipboardFormatA("HTML Format");
  const struct {
    const char* input;
    const char* output;
  } cases[] = {
      {"<p>Das Haus? Das Haus.</p>", "<p>\xD0\x94\xD0\xBE\xD0\xBC? \xD0\x94\xD0\xBE\xD0\xBC.</p>"},
      {"<p>Das Haus!  Das Haus.</p>", "<p>\xD0\x94\xD0\xBE\xD0\xBC!  \xD0\x94\xD0\xBE\xD0\xBC.</p>"},
      {"<p>Das Haus:\nDas Haus.</p>", "<p>\xD0\x94\xD0\xBE\xD0\xBC:\n\xD0\x94\xD0\xBE\xD0\xBC.</p>"},
      {"<p>Das Haus;\tDas Haus.</p>", "<p>\xD0\x94\xD0\xBE\xD0\xBC;\t\xD0\x94\xD0\xBE\xD0\xBC.</p>"},
      {"<p>Das Haus?Das Haus.</p>", "<p>\xD0\x94\xD0\xBE\xD0\xBC? \xD0\x94\xD0\xBE\xD0\xBC.</p>"},
      {"<p>Das Haus. Das Haus.</p>", "<p>\xD0\x94\xD0\xBE\xD0\xBC. \xD0\x94\xD0\xBE\xD0\xBC.</p>"},
  };
  for (const auto& c : cases) {
    HGLOBAL in = ByteBlock(c.input);
    HGLOBAL out = nullptr;
    ASSERT_EQ(M.Mem(html, in, &out), 0) << c.input;
    GlobalFree(in);
    EXPECT_NE(ByteText(out).find(c.output), std::string::npos) << c.input << " gave " << ByteText(out);
    GlobalFree(out);
  }
}

// The first fault of a page's markup: a closing tag that closes no open
// element, or an element left open at its end; "" when there is none. Names
// compare without case; void elements, comments and declarations aside.
std::string MarkupFault(const std::string& page) {
  static const std::set<std::string> kVoid = {"area", "base", "br",    "col",    "embed", "hr", "img",
                                              "input", "link", "meta", "param", "source", "wbr"};
  std::vector<std::string> open;
  for (std::size_t i = page.find('<'); i != std::string::npos; i = page.find('<', i + 1)) {
    if (page.compare(i, 4, "<!--") == 0) {
      i = page.find("-->", i);
      if (i == std::string::npos) return "a comment left open";
      continue;
    }
    const std::size_t end = page.find('>', i);
    if (end == std::string::npos) return "a tag left open at " + std::to_string(i);
    if (page[i + 1] == '!' || page[i + 1] == '?') continue;
    const bool closing = page[i + 1] == '/';
    std::size_t e = i + (closing ? 2 : 1);
    std::string name;
    for (; e < end && std::isalnum(static_cast<unsigned char>(page[e])); ++e)
      name += static_cast<char>(std::tolower(static_cast<unsigned char>(page[e])));
    const std::string at = " at " + std::to_string(i) + ": ..." + page.substr(i > 40 ? i - 40 : 0, 80);
    if (name.empty()) return "a tag without a name" + at;
    if (!closing) {
      if (kVoid.count(name) == 0 && page[end - 1] != '/') open.push_back(name);
    } else if (open.empty() || open.back() != name) {
      return "</" + name + "> closes " + (open.empty() ? "nothing" : "<" + open.back() + ">") + at;
    } else {
      open.pop_back();
    }
  }
  return open.empty() ? "" : "<" + open.back() + "> left open";
}

// Inline elements with nothing inside (<b></b>, <i class="x"></i>).
int EmptyInlineElements(const std::string& page) {
  static const std::regex kEmpty("<(b|i|em|strong|code|tt|span|small)(\\s[^>]*)?></\\1>", std::regex::icase);
  return static_cast<int>(std::distance(std::sregex_iterator(page.begin(), page.end(), kEmpty), std::sregex_iterator()));
}

// Pages as people write them (a manual page as groff renders it, nested
// inline markup, elements that split a word), translated: the markup stays
// well-formed, an element of one word keeps its word wherever the word goes,
// a word that elements split keeps them where it stands as written and leaves
// none empty where it is translated, a word not translated keeps its element,
// the page names the target language, and code-like tokens pass through as
// written.
TEST_F(MireldTest, TranslatedPagesStayWellFormed) {
  const UINT html = RegisterClipboardFormatA("HTML Format");
  const struct {
    const char* page;
    std::uint8_t direction;
    std::vector<std::string> kept;
  } cases[] = {
      {"manual_de.html", 0,
       {"<b>--block-size</b>", "<b>--sort</b>", "<b>-cftuvSUX</b>", "<i>/etc/default/ls</i>", "<b>LS_COLORS</b>",
        "<b>--all</b>", "<b>--human-readable</b>", "<b>-l</b>"}},
      {"notes_de.html", 0,
       {"<i>~/.config/tavmor</i>", "<b>--verbose</b>", "<code>max_threads</code>", "<tt>maxThreads</tt>",
        "<p lang=\"en\">"}},
      {"notes_ru.html", 1, {"<b>--verbose</b>", "<i>/etc/tavmor.conf</i>", "<code>MAX_THREADS</code>"}},
      {"split_words_de.html", 0,
       {"[<i>Archiv</i>|<i>Verzeichnis</i>]", "<i>Verzeichnis</i><b>.deb</b>", "<p><b>-z</b><i>Stufe</i></p>",
        " <b>-z</b><i>Stufe</i> "}},
      // A hyphenated name keeps its element whole; an element holding a
      // token and the full stop keeps both; a path's last slash stays in it.
      {"code_tokens_de.html", 0,
       {"<b>dpkg-deb</b>", "<i>Paket</i><b>_</b><i>Version</i><b>_</b><i>Arch</i><b>.deb.</b>", "<b>.</b></p>",
        "<b>-b</b>", "<font color=\"#000000\">/etc/apt/sources.list.d/</font></p>", "<b>/etc/apt/</b> ",
        "(&bdquo;<b>-</b>&ldquo;)", " &bdquo;<i>",
        // Elements that split a path keep their places in it; an entity
        // whose name has digits stays as written.
        " <b>/proc/</b><i>PID</i><b>/stat</b> ", " <b>/proc/</b><i>*</i><b>/fd</b>.", "m&sup2; ", " &frac14; "}},
      // A word the target leaves unsaid (the pronoun man) that is all its
      // element holds stands as read; elsewhere it goes.
      {"unsaid_words_de.html", 0, {"<b>man</b>", "<i>man</i>", "<p><b>Man</b> "}},
      // An option's dash in one element and its name in the next, and
      // alternatives parted by "|", each keep their element.
      {"options_de.html", 0,
       {"[<b>-</b><i>SIGNAL</i>]", " <b>-</b><i>SIGNAL</i>.", "<b>-U</b><i>field</i>", "[<b>-4</b>|<b>-6</b>]",
        "[<b>-a</b>|<b>-s</b>]", "<b>-</b><i>\xD0\xB4\xD0\xBE\xD0\xBC</i>", " -<i>Libc</i>- "}},
      // An element that holds only quotation marks stays whole where it
      // stood, its marks in it.
      {"quote_elements_de.html", 0,
       {"<b>--format</b> <b>'</b><i>", "</i><b>'</b></p>", "<b>&bdquo;</b><i>", "</i><b>&ldquo;</b> ",
        "</i><b>&ldquo;\n&bdquo;</b><i>", "</i><b>\xE2\x80\x9C</b> ", " <b>\"</b>", "<b>\"</b>.</p>",
        // A quote that ends its element before the word it opens stays in it.
        "[<b>--format&nbsp;'</b><i>%f&nbsp;", " &bdquo;</b><i>"}},
      // A "*" found in no dictionary is the page's own wildcard: it stays,
      // alone or in its element.
      {"wildcards_de.html", 0,
       {"&sbquo;<b>*</b>&rsquo; ", "<b>*</b><i>", "</i><b>*</b>)", " * ", " <b>*</b> "}},
      // Bullets and other text kept as written stand where they stood, with
      // the page's blanks.
      {"bullets_de.html", 0,
       {"<p>&bull; \xD0", "<p>\xE2\x80\xA2 \xD0", " &bull; \xD1", " &copy; \xD0", "&nbsp;\xD1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    const std::string input = ReadFile(std::string(TAVMOR_SOURCE_DIR) + "/tests/e2e/pages/" + c.page);
    ASSERT_EQ(MarkupFault(input), "");
    ASSERT_EQ(Open(c.direction), 0);
    HGLOBAL in = ByteBlock(input);
    HGLOBAL out = nullptr;
    ASSERT_EQ(M.Mem(html, in, &out), 0);
    GlobalFree(in);
    const std::string page = ByteText(out);
    GlobalFree(out);
    EXPECT_EQ(MarkupFault(page), "") << page;
    EXPECT_LE(EmptyInlineElements(page), EmptyInlineElements(input)) << page;
    EXPECT_NE(page.find(c.direction == 0 ? "<html lang=\"ru\">" : "<html lang=\"de\">"), std::string::npos);
    for (const std::string& kept : c.kept) EXPECT_NE(page.find(kept), std::string::npos) << kept << " in\n" << page;
    M.Close();
  }
}

// Code-like tokens in running text stand as written: no capital at the start
// of a sentence, the blank before a long option, the full stop after a file
// name (it ends the sentence), an option at a line start no bullet.
TEST_F(MireldTest, CodeLikeTokensStandAsWritten) {
  const struct {
    std::uint8_t direction;
    std::u16string input;
    std::string start;                  // what the translation starts with
    std::vector<std::string> contains;  // and holds
  } cases[] = {
      {1, u"utf8 \u0445\u043e\u0440\u043e\u0448\u0438\u0439.", "utf8 ", {}},
      {1, u"dpkg_deb \u0445\u043e\u0440\u043e\u0448\u0438\u0439.", "dpkg_deb ", {}},
      {1, u"--verbose \u0445\u043e\u0440\u043e\u0448\u0438\u0439.", "--verbose ", {}},
      {1, u"\u042f \u0437\u043d\u0430\u044e --verbose.", "", {" --verbose."}},
      {0, u"Nimm --verbose.", "", {" --verbose."}},
      {0, u"-v zeigt mehr.", "-v ", {}},
      {0, u"Ich mag dpkg_1.0.deb. Er geht.", "", {" dpkg_1.0.deb. "}},
      {0, u"Nimm -SStufe.", "", {"-SStufe."}},
      // A word starting with a hyphen keeps its blank unless it is a piece of
      // a hyphenated word; a path keeps its last slash.
      {0, u"Nimm -b oder -5.", "", {" -b ", " -5."}},
      {0, u"Nimm /etc/apt/ und geh.", "", {" /etc/apt/ "}},
      // A dash before a word that is no option keeps the blank before it.
      {0, u"Er macht es mit -SIGNAL.", "", {" -SIGNAL."}},
      // A bracket read straight after a word stays joined to it, one after a
      // blank keeps the blank.
      {0, u"Nimm ls(1) und dpkg (8).", "", {" ls(1) ", " dpkg (8)."}},
      // A wildcard found in no dictionary stays, alone or in a pattern.
      {0, u"Nimm * oder *.deb.", "", {" * ", " *.deb."}},
      {1, u"\u042f \u0437\u043d\u0430\u044e ls(1) \u0438 dpkg (8).", "", {" ls(1) ", " dpkg (8)."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Utf8(c.input));
    ASSERT_EQ(Open(c.direction), 0);
    for (std::uint32_t format : {1u, 13u}) {
      const MemResult r = format == 13 ? TranslateMem(c.input) : MemResult{};
      std::string text;
      if (format == 13) {
        ASSERT_EQ(r.rc, 0);
        text = Utf8(r.text);
      } else {
        const std::string ansi = Utf8(c.input);
        if (ansi.find('\xD0') != std::string::npos || ansi.find('\xD1') != std::string::npos) continue;
        HGLOBAL in = ByteBlock(ansi);
        HGLOBAL out = nullptr;
        ASSERT_EQ(M.Mem(format, in, &out), 0);
        GlobalFree(in);
        text = ByteText(out);
        GlobalFree(out);
      }
      EXPECT_EQ(text.rfind(c.start, 0), 0u) << text;
      for (const std::string& part : c.contains) EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
    }
    M.Close();
  }
}

TEST_F(MireldTest, OutputBlockWithoutCorrespondence) {
  ASSERT_EQ(Open(0), 0);
  MemResult r = TranslateMem(u"Haus.");
  ASSERT_EQ(r.rc, 0);
  EXPECT_EQ(Utf8(r.text), "Дом.");
  // The text, then one zero unit; nothing else of interest follows.
  ASSERT_GE(r.bytes.size(), r.text.size() * 2 + 2);
  EXPECT_EQ(r.bytes[r.text.size() * 2], 0);
  EXPECT_EQ(r.bytes[r.text.size() * 2 + 1], 0);
}

std::int32_t Int32At(const std::vector<std::uint8_t>& b, std::size_t pos) {
  return static_cast<std::int32_t>(b[pos] | (b[pos + 1] << 8) | (b[pos + 2] << 16) |
                                   (static_cast<std::uint32_t>(b[pos + 3]) << 24));
}

TEST_F(MireldTest, OutputBlockWithCorrespondence) {
  ASSERT_EQ(Open(0, List({kGeneral}), 1), 0);
  const std::u16string input = u"Das Haus. Das Buch.";
  MemResult r = TranslateMem(input);
  ASSERT_EQ(r.rc, 0);
  const std::u16string plain = r.text;

  // text, 00 00, source table, target table, 00 00
  std::size_t pos = plain.size() * 2;
  ASSERT_LE(pos + 2, r.bytes.size());
  EXPECT_EQ(r.bytes[pos], 0);
  EXPECT_EQ(r.bytes[pos + 1], 0);
  pos += 2;
  struct Run {
    std::int32_t start, length, id;
  };
  std::vector<Run> tables[2];
  for (auto& table : tables) {
    ASSERT_LE(pos + 2, r.bytes.size());
    std::size_t count = r.bytes[pos] | (r.bytes[pos + 1] << 8);
    pos += 2;
    ASSERT_LE(pos + 12 * count, r.bytes.size());
    for (std::size_t i = 0; i < count; ++i, pos += 12) {
      table.push_back({Int32At(r.bytes, pos), Int32At(r.bytes, pos + 4), Int32At(r.bytes, pos + 8)});
    }
  }
  ASSERT_LE(pos + 2, r.bytes.size());
  EXPECT_EQ(r.bytes[pos], 0);
  EXPECT_EQ(r.bytes[pos + 1], 0);

  // One source run per source word, at its place in the input.
  const std::vector<std::u16string> words = {u"Das", u"Haus", u"Das", u"Buch"};
  ASSERT_EQ(tables[0].size(), words.size());
  for (std::size_t i = 0; i < words.size(); ++i) {
    const Run& s = tables[0][i];
    EXPECT_EQ(input.substr(static_cast<std::size_t>(s.start), static_cast<std::size_t>(s.length)), words[i]) << i;
    EXPECT_EQ(s.id, static_cast<std::int32_t>(i + 1));
  }
  // Target runs name the source word they translate and cover its text.
  ASSERT_FALSE(tables[1].empty());
  for (const Run& t : tables[1]) {
    ASSERT_LE(static_cast<std::size_t>(t.start + t.length), plain.size());
    EXPECT_GE(t.id, 1);
    EXPECT_LE(t.id, 4);
  }
  EXPECT_EQ(Utf8(plain.substr(static_cast<std::size_t>(tables[1][0].start),
                              static_cast<std::size_t>(tables[1][0].length))),
            "Дом");
  EXPECT_EQ(tables[1][0].id, 2);

  // The text is the same without recording.
  ASSERT_EQ(Open(0), 0);
  EXPECT_EQ(TranslateMem(input).text, plain);
}

TEST_F(MireldTest, PlainTextBlockWithCorrespondence) {
  ASSERT_EQ(Open(0, List({kGeneral}), 1), 0);
  HGLOBAL in = ByteBlock("Das Haus.");
  HGLOBAL out = nullptr;
  ASSERT_EQ(M.Mem(1, in, &out), 0);
  GlobalFree(in);
  const std::vector<std::uint8_t> b = Bytes(out);
  GlobalFree(out);
  // text, one zero byte, source table (2 runs), target table (1 run), 00 00
  const std::string text = "\xC4\xEE\xEC.";
  ASSERT_GE(b.size(), text.size() + 1 + 2 + 24 + 2 + 12 + 2);
  EXPECT_EQ(std::string(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(text.size())), text);
  std::size_t pos = text.size();
  EXPECT_EQ(b[pos++], 0);
  EXPECT_EQ(b[pos] | (b[pos + 1] << 8), 2);
  pos += 2 + 24;
  EXPECT_EQ(b[pos] | (b[pos + 1] << 8), 1);
  pos += 2;
  EXPECT_EQ(Int32At(b, pos), 0);      // "Дом" at the start of the text
  EXPECT_EQ(Int32At(b, pos + 4), 3);  // three characters
  EXPECT_EQ(Int32At(b, pos + 8), 2);  // from source word 2, "Haus"
  pos += 12;
  EXPECT_EQ(b[pos], 0);
  EXPECT_EQ(b[pos + 1], 0);
}

// Text in a code page of the module's plain-text documents.
std::string InCodePage(UINT codePage, const std::string& utf8) {
  const std::u16string wide = Wide(utf8);
  if (wide.empty()) return {};
  const int n = WideCharToMultiByte(codePage, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr,
                                    nullptr);
  std::string out(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(codePage, 0, wide.data(), static_cast<int>(wide.size()), out.data(), n, nullptr, nullptr);
  return out;
}

void MireldTest::ExpectPlainTextTranslation(std::uint8_t direction, const std::string& input,
                                            const std::string& expected) {
  ASSERT_EQ(Open(direction), 0);
  // UTF-16, as the engine hands text over.
  EXPECT_EQ(Utf8(TranslateMem(Wide(input)).text), expected) << input;
  const UINT source = direction == 0 ? 1252 : 1251;
  const UINT target = direction == 0 ? 1251 : 1252;
  HGLOBAL in = ByteBlock(InCodePage(source, input));
  HGLOBAL out = nullptr;
  ASSERT_EQ(M.Mem(1, in, &out), 0) << input;
  GlobalFree(in);
  EXPECT_EQ(ByteText(out), InCodePage(target, expected)) << input;
  GlobalFree(out);
}

// A name of the names list is the name whatever else its letters spell, is
// declined in Russian and takes no article in German.
TEST_F(MireldTest, NamesOfTheListDeclineAndTakeNoArticle) {
  const struct {
    std::uint8_t direction;
    const char* input;
    const char* expected;
  } cases[] = {
      {0, "Tom liest.", "Том читает."},
      {0, "Ich sehe Tom.", "Я вижу Тома."},
      {0, "Ich sehe Maria.", "Я вижу Марию."},
      {1, "Том читает.", "Tom liest."},          // not the volume (том)
      {1, "Я вижу Тома.", "Ich sehe Tom."},
      {1, "Мария читает.", "Maria liest."},
      {1, "Я вижу Марию.", "Ich sehe Maria."},
      {1, "Я читаю том.", "Ich lese einen Band."},  // the common noun stays one
  };
  for (const auto& c : cases) ExpectPlainTextTranslation(c.direction, c.input, c.expected);
}

TEST_F(MireldTest, QuotesComeBackAroundTheirWords) {
  struct Case {
    std::uint8_t direction;
    std::string input, expected;  // UTF-8
  };
  const Case cases[] = {
      // --- German to Russian ---
      {0, "Er sagt \"Hallo\".", "Он говорит \"Hallo\"."},  // an untranslated word
      {0, "Er liest \"das Buch\".", "Он читает \"книгу\"."},  // the opening quote's word is dropped
      {0, "Er liest „das Buch“.", "Он читает „книгу“."},
      {0, "Er liest «das Buch».", "Он читает «книгу»."},
      {0, "\"Das Haus ist groß.\"", "\"Дом большой.\""},  // closing after the sentence mark
      {0, "Das \"Haus\" ist groß.", "\"Дом\" большой."},
      {0, "Er sagt \"Hallo\" und liest.", "Он говорит \"Hallo\" и читает."},
      {0, "\"Kommen Sie morgen?\"", "\"Придёте завтра?\""},  // after a question mark
      {0, "Er sagt \"dpkg-deb\".", "Он говорит \"dpkg-deb\"."},  // around a hyphenated word
      {0, "Er sagt („x“).", "Он говорит („x“)."},               // a quoted letter is no list label
      {0, "„Das Haus“, sagt er.", "„Дом“, он говорит."},
      // --- Russian to German ---
      {1, "Это \"дом\".", "Das ist \"ein Haus\"."},
      {1, "Это «дом».", "Das ist «ein Haus»."},
      {1, "Это „дом“.", "Das ist „ein Haus“."},
  };
  for (const auto& c : cases) ExpectPlainTextTranslation(c.direction, c.input, c.expected);
}

// A sentence in brackets keeps them, its first word's capital and the words
// before the closing bracket.
// The object of a verb negated by "kein" is genitive in Russian, and the
// verb's не is the whole negation; after a copula Russian leaves out, "kein"
// is the negation alone.
TEST_F(MireldTest, KeinMakesTheObjectGenitive) {
  const struct {
    const char* input;
    const char* expected;  // UTF-8, German to Russian
  } cases[] = {
      {"Er liest kein Buch.", "Он не читает книги."},
      {"Er hat kein großes Haus.", "У него нет большого дома."},  // haben of possession
      {"Er liest ein Buch.", "Он читает книгу."},
      // Russian leaves the copula out: the negation alone stays.
      {"Das ist kein Buch.", "Это не книга."},
      {"Das Haus ist kein großes Haus.", "Дом не большой дом."},
  };
  for (const auto& c : cases) ExpectPlainTextTranslation(0, c.input, c.expected);
}

// After a numeral other than one, Russian puts the noun in the genitive
// (singular after two to four) and its adjectives in the genitive plural; a
// predicate of the counted noun is plural.
TEST_F(MireldTest, NumeralsCountTheirNounGroup) {
  struct Case {
    std::string input, expected;  // UTF-8, German to Russian
  };
  const Case cases[] = {
      {"Drei große Häuser.", "Три больших дома."},
      {"Fünf große Häuser.", "Пять больших домов."},
      {"Er sieht drei große Häuser.", "Он видит три больших дома."},
      {"Drei Häuser sind groß.", "Три дома большие."},
      {"3 Häuser sind groß.", "3 дома большие."},
      {"Fünf Häuser sind groß.", "Пять домов большие."},
      {"21 Häuser sind groß.", "21 дом большой."},  // counts in the singular
      {"Die Häuser sind groß.", "Дома большие."},
      {"Das große Haus ist groß.", "Большой дом большой."},
  };
  for (const auto& c : cases) ExpectPlainTextTranslation(0, c.input, c.expected);
}

// A list label before a sentence is not its first word; blank lines at the
// very start of the text come out as they stood, with no line ended before.
TEST_F(MireldTest, ListLabelsAndLinesAtTheStart) {
  struct Case {
    std::uint8_t direction;
    std::string input, expected;  // UTF-8
  };
  const Case cases[] = {
      // --- labels ---
      {0, "1) Das Haus ist groß.", "1) Дом большой."},
      {0, "(2) Das Haus ist groß.", "(2) Дом большой."},
      {0, "a) Er kommt morgen.", "a) Он приходит завтра."},
      {0, "Er kommt.\r\n12) Das Haus ist groß.", "Он приходит.\r\n12) Дом большой."},
      {0, "1) das Haus ist groß.", "1) дом большой."},  // a small letter stays small
      {0, "3 Häuser.", "3 дома."},  // a number is no label
      {1, "1) Он придёт завтра.", "1) Er wird morgen kommen."},
      {1, "2) Дом.", "2) Das Haus."},  // neither a count nor a name's capital
      {1, "(3) Книга.", "(3) Das Buch."},
      {1, "б) Он придёт завтра.", "b) Er wird morgen kommen."},  // the letter in German letters
      // --- the start of the text ---
      {0, "\r\nDas Haus.", "\r\nДом."},
      {0, "\r\n\r\nDas Haus.\r\n\r\nEr kommt.", "\r\n\r\nДом.\r\n\r\nОн приходит."},
  };
  for (const auto& c : cases) ExpectPlainTextTranslation(c.direction, c.input, c.expected);
}

TEST_F(MireldTest, BracketsAroundASentence) {
  struct Case {
    std::uint8_t direction;
    std::string input, expected;  // UTF-8
  };
  const Case cases[] = {
      // --- German to Russian ---
      {0, "(Das Haus.)", "(Дом.)"},
      {0, "(Er kommt morgen.)", "(Он приходит завтра.)"},
      {0, "[Das Haus.]", "[Дом.]"},
      {0, "{Das Haus.}", "{Дом.}"},
      {0, "(Kommt er morgen?)", "(Он приходит завтра?)"},
      {0, "(Er kommt!)", "(Он приходит!)"},
      {0, "Er kommt. (Das Haus.) Er kommt.", "Он приходит. (Дом.) Он приходит."},
      {0, "(Er kommt.) Das Haus.", "(Он приходит.) Дом."},
      {0, "(Das Haus) ist groß.", "(Дом) большой."},
      {0, "Er kommt (morgen).", "Он приходит (завтра)."},
      // --- Russian to German ---
      {1, "(Он придёт завтра.)", "(Er wird morgen kommen.)"},
      {1, "[Он придёт завтра.]", "[Er wird morgen kommen.]"},
      {1, "(Он читает книгу?)", "(Liest er ein Buch?)"},
      {1, "Он придёт. (Он читает книгу.) Он придёт.", "Er wird kommen. (Er liest ein Buch.) Er wird kommen."},
      {1, "Он придёт (завтра).", "Er wird (morgen) kommen."},
  };
  for (const auto& c : cases) ExpectPlainTextTranslation(c.direction, c.input, c.expected);
  // The closing bracket is read after the full stop but written before the
  // markup that follows it.
  ASSERT_EQ(Open(0), 0);
  const UINT rtf = RegisterClipboardFormatA("Rich Text Format");
  const UINT html = RegisterClipboardFormatA("HTML Format");
  const struct {
    UINT format;
    std::string input, output;
  } documents[] = {
      {html, "<p>Er kommt. (Das Haus.)</p><p>[Das Haus.]</p>",
       "<p>\xD0\x9E\xD0\xBD \xD0\xBF\xD1\x80\xD0\xB8\xD1\x85\xD0\xBE\xD0\xB4\xD0\xB8\xD1\x82. "
       "(\xD0\x94\xD0\xBE\xD0\xBC.)</p><p>[\xD0\x94\xD0\xBE\xD0\xBC.]</p>"},
      {rtf, "{\\rtf1\\ansi (Das Haus.)\\par [Das Haus.]\\par}",
       "(\\u1044 \\'c4\\u1086 \\'ee\\u1084 \\'ec.)\\par [\\u1044 \\'c4\\u1086 \\'ee\\u1084 \\'ec.]\\par}"},
  };
  for (const auto& d : documents) {
    HGLOBAL in = ByteBlock(d.input);
    HGLOBAL out = nullptr;
    ASSERT_EQ(M.Mem(d.format, in, &out), 0) << d.input;
    GlobalFree(in);
    EXPECT_NE(ByteText(out).find(d.output), std::string::npos) << d.input << ": " << ByteText(out);
    GlobalFree(out);
  }
}

TEST_F(MireldTest, NoOutputByte) {
  ASSERT_EQ(Open(0, List({kGeneral}), 1, 0, 1), 0);
  const HGLOBAL untouched = reinterpret_cast<HGLOBAL>(0x5678);
  HGLOBAL in = Block(Sample("sample_de.txt"));
  HGLOBAL out = untouched;
  EXPECT_EQ(M.Mem(13, in, &out), 0);
  EXPECT_EQ(out, untouched);
  GlobalFree(in);

  // The clipboard is emptied and nothing is put back.
  PutOnClipboard(CF_UNICODETEXT, u"Haus.");
  EXPECT_EQ(M.Clipboard(13), 0);
  EXPECT_EQ(CountClipboardFormats(), 0);

  // A file run creates no target.
  WriteFile(dir_ + "in.txt", Utf16Bytes(u"Haus."));
  EXPECT_EQ(M.File(13, (dir_ + "in.txt").c_str(), (dir_ + "out.txt").c_str()), 0);
  EXPECT_FALSE(fs::exists(dir_ + "out.txt"));
}

// ---- the sample documents through all three ways in ------------------------

struct SampleCase {
  const char* file;
  std::uint8_t direction;
  std::vector<std::string> expectedWords;
};

TEST_F(MireldTest, SampleTextsThroughMemoryFileAndClipboard) {
  const SampleCase cases[] = {
      {"sample_de.txt", 0, {"Мужчина ", " сегодня ", "Женщина и ребенок ", " в городе.", " в школе."}},
      {"sample_ru.txt", 1,
       {"Mein Freund liest ein Buch.", "Die Frau und das Kind leben in der Stadt.", "Heute ist es sehr kalt.",
        "Wir arbeiten in der Schule."}},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(Open(c.direction, List({kGeneral}), 1), 0) << c.file;  // file and clipboard never record
    const std::u16string input = Sample(c.file);

    HGLOBAL in = Block(input);
    HGLOBAL out = nullptr;
    ASSERT_EQ(M.Mem(13, in, &out), 0) << c.file;
    GlobalFree(in);
    // Recording was asked for: the memory block has its tables.
    std::vector<std::uint8_t> block = Bytes(out);
    GlobalFree(out);
    const std::u16string memory = TextOf(block);
    EXPECT_GT(block.size(), memory.size() * 2 + 6) << c.file;

    const std::string utf8 = Utf8(memory);
    for (const auto& w : c.expectedWords) EXPECT_NE(utf8.find(w), std::string::npos) << c.file << ": " << w;
    // Four sentences; lines that continue a paragraph are joined.
    EXPECT_EQ(std::count(memory.begin(), memory.end(), u'.'), 4) << utf8;

    // A file with a byte-order mark gives a file with one.
    std::string source = dir_ + "in.txt", target = dir_ + "out.txt";
    WriteFile(source, "\xFF\xFE" + Utf16Bytes(input));
    WriteFile(target, std::string(100000, 'x'));  // replaced whole
    ASSERT_EQ(M.File(13, source.c_str(), target.c_str()), 0) << c.file;
    EXPECT_EQ(FromUtf16Bytes(ReadFile(target)), u"\uFEFF" + memory) << c.file;

    PutOnClipboard(CF_UNICODETEXT, input);
    ASSERT_EQ(M.Clipboard(13), 0) << c.file;
    EXPECT_EQ(ClipboardText(), memory) << c.file;
  }
  // Nothing of the runs is left beside the target.
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(dir_)) left.push_back(e.path().filename().string());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"in.txt", "out.txt"}));
}

// ---- files -----------------------------------------------------------------

TEST_F(MireldTest, TranslateFileErrors) {
  ASSERT_EQ(Open(0), 0);
  const std::string source = dir_ + "in.txt";
  const std::string original = Utf16Bytes(u"Haus.");
  WriteFile(source, original);
  fs::create_directory(dir_ + "folder");
  const std::string longName = dir_ + std::string(260 - dir_.size(), 'n');
  struct Case {
    const char* what;
    std::string source, target;
    std::int32_t expected;
  };
  const Case cases[] = {
      {"source missing", dir_ + "missing.txt", dir_ + "out.txt", 0x1003},
      {"source name too long", longName, dir_ + "out.txt", 0x1003},
      {"target folder missing", source, dir_ + "nowhere/out.txt", 0x1004},
      {"target is a folder", source, dir_ + "folder", 0x1004},
      {"target name too long", source, longName, 0x1004},
      {"target is the source", source, source, 0x1004},
      {"target is the source by another path", source, dir_ + "folder/../in.txt", 0x1004},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(M.File(13, c.source.c_str(), c.target.c_str()), c.expected) << c.what;
    EXPECT_EQ(ReadFile(source), original) << c.what;
    EXPECT_FALSE(fs::exists(dir_ + "out.txt")) << c.what;
  }
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir_)) ++entries;
  EXPECT_EQ(entries, 2u);  // in.txt and folder: no temporary file is left

  // A target that cannot take the output: the run fails and says so.
  if (fs::exists("/dev/full")) {
    EXPECT_EQ(M.File(13, source.c_str(), "/dev/full"), 0x1004);
  }

  // A hard link is the same file too.
  ASSERT_EQ(::link(source.c_str(), (dir_ + "link.txt").c_str()), 0);
  EXPECT_EQ(M.File(13, source.c_str(), (dir_ + "link.txt").c_str()), 0x1004);
  EXPECT_EQ(ReadFile(source), original);
}

TEST_F(MireldTest, TranslateFileReplacesTheTargetInPlace) {
  ASSERT_EQ(Open(0), 0);
  const std::string source = dir_ + "in.txt";
  WriteFile(source, Utf16Bytes(u"Haus."));
  fs::create_directory(dir_ + "real");
  const std::string real = dir_ + "real/out.txt", link = dir_ + "out.txt";
  WriteFile(real, "old text that is longer than the translation");
  fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  fs::create_symlink(real, link);

  ASSERT_EQ(M.File(13, source.c_str(), link.c_str()), 0);
  // The link still leads to the file, which holds the translation alone and
  // keeps its permissions.
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(FromUtf16Bytes(ReadFile(real)), u"Дом.");
  EXPECT_EQ(fs::status(real).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_ + "real"), fs::directory_iterator()), 1);
}

// ---- clipboard -------------------------------------------------------------

TEST_F(MireldTest, TranslateClipboardErrors) {
  ASSERT_EQ(Open(0), 0);
  struct Case {
    const char* what;
    std::function<void()> prepare;
    std::int32_t expected;
  };
  const Case cases[] = {
      {"empty clipboard", [] {}, 0x1008},
      {"only plain text", [] { PutOnClipboard(CF_TEXT, u"x"); }, 0x1008},
      {"clipboard held elsewhere", [] { platform::SetOpenClipboardFails(true); }, 0x1007},
      {"announced but never rendered", [] { platform::AnnounceClipboardFormatWithoutData(CF_UNICODETEXT); },
       0x1005},
  };
  for (const auto& c : cases) {
    platform::ResetClipboardForTests();
    c.prepare();
    EXPECT_EQ(M.Clipboard(13), c.expected) << c.what;
    platform::SetOpenClipboardFails(false);
  }
  EXPECT_EQ(M.Clipboard(2), 0x100B);

  // HTML from the clipboard needs its header.
  const UINT html = RegisterClipboardFormatA("HTML Format");
  platform::ResetClipboardForTests();
  ASSERT_TRUE(OpenClipboard(nullptr));
  SetClipboardData(html, ByteBlock("<p>Haus.</p>"));
  CloseClipboard();
  EXPECT_EQ(M.Clipboard(html), 0x1008);
}

TEST_F(MireldTest, PlainTextOnTheClipboardCarriesItsLanguage) {
  ASSERT_EQ(Open(0), 0);
  ASSERT_TRUE(OpenClipboard(nullptr));
  SetClipboardData(CF_TEXT, ByteBlock("Das Haus."));
  CloseClipboard();
  ASSERT_EQ(M.Clipboard(1), 0);
  ASSERT_TRUE(OpenClipboard(nullptr));
  HGLOBAL text = GetClipboardData(CF_TEXT);
  HGLOBAL locale = GetClipboardData(CF_LOCALE);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(ByteText(text), "\xC4\xEE\xEC.");
  ASSERT_NE(locale, nullptr);
  EXPECT_EQ(Bytes(locale)[0], 0x19);  // Russian
  CloseClipboard();
}

// ---- progress --------------------------------------------------------------

std::vector<std::int32_t> Reported;
std::int32_t StopAsking(std::int32_t percent) {
  Reported.push_back(percent);
  return 1;  // asks to stop; the run goes on all the same
}

TEST_F(MireldTest, ProgressCallback) {
  const std::u16string input = u"Der Mann liest heute ein Buch. Die Frau wohnt in der Stadt. "
                               u"Mein Freund kauft ein Auto. Wir lernen in der Schule.";
  ASSERT_EQ(Open(0), 0);
  const std::u16string expected = TranslateMem(input).text;

  Reported.clear();
  ASSERT_EQ(Open(0, List({kGeneral}), 0, 0, 0, StopAsking), 0);
  MemResult r = TranslateMem(input);
  ASSERT_EQ(r.rc, 0);
  EXPECT_EQ(r.text, expected);
  // Once per sentence, rising, never past the whole.
  ASSERT_EQ(Reported.size(), 4u);
  for (std::size_t i = 0; i < Reported.size(); ++i) {
    EXPECT_GT(Reported[i], 0);
    EXPECT_LE(Reported[i], 100);
    if (i > 0) {
      EXPECT_GT(Reported[i], Reported[i - 1]);
    }
  }

  // A later InitContext without a callback reports nothing.
  Reported.clear();
  ASSERT_EQ(Open(0), 0);
  EXPECT_EQ(TranslateMem(input).rc, 0);
  EXPECT_TRUE(Reported.empty());
}

// A callback that calls the module is refused, and the translation it is
// called from goes on.
std::vector<std::int32_t> InnerResults;
std::int32_t CallsBack(std::int32_t) {
  HGLOBAL in = Block(u"Haus.");
  HGLOBAL out = nullptr;
  InnerResults.push_back(M.Mem(13, in, &out));
  InnerResults.push_back(M.Close());
  GlobalFree(in);
  if (out != nullptr) GlobalFree(out);
  return 0;
}

TEST_F(MireldTest, ACallbackCallingTheModuleIsRefused) {
  const std::u16string input = u"Der Mann liest heute ein Buch. Die Frau wohnt in der Stadt.";
  ASSERT_EQ(Open(0), 0);
  const std::u16string expected = TranslateMem(input).text;
  ASSERT_EQ(Open(0, List({kGeneral}), 0, 0, 0, CallsBack), 0);
  InnerResults.clear();
  MemResult r = TranslateMem(input);
  EXPECT_EQ(r.rc, 0);
  EXPECT_EQ(r.text, expected);
  EXPECT_EQ(InnerResults, (std::vector<std::int32_t>{0x100C, 0, 0x100C, 0}));
  EXPECT_EQ(TranslateMem(input).text, expected);  // the context is still open
}

// ---- several threads -------------------------------------------------------

// Threads calling the module at once take turns: each gets what the same call
// made alone gives, also while another opens the same context again.
TEST_F(MireldTest, ThreadsCallingAtOnceGetWhatCallsMadeAloneGive) {
  const struct {
    std::uint8_t direction;
    std::vector<std::u16string> documents;
  } directions[] = {
      {0,
       {Sample("sample_de.txt"), Sample("everyday_de.txt"), u"Ich wohne in der Stadt. Die Kinder spielen.",
        u"Er ging nach Hause. Ich sehe zwei Häuser."}},
      {1,
       {Sample("sample_ru.txt"), Sample("everyday_ru.txt"), u"Он видит меня. Я говорю с ним.",
        u"Если он работает, мы работаем."}},
  };
  for (const auto& d : directions) {
    ASSERT_EQ(Open(d.direction), 0);
    std::vector<std::u16string> alone;
    for (const auto& doc : d.documents) {
      alone.push_back(TranslateMem(doc).text);
      ASSERT_FALSE(alone.back().empty());
    }
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < d.documents.size(); ++t) {
      threads.emplace_back([&, t] {
        for (int round = 0; round < 12; ++round) {
          if (t == 1 && round % 3 == 0 && Open(d.direction) != 0) ++wrong;
          MemResult r = TranslateMem(d.documents[t]);
          if (r.rc != 0 || r.text != alone[t]) ++wrong;
        }
      });
    }
    for (auto& th : threads) th.join();
    EXPECT_EQ(wrong.load(), 0) << "direction " << static_cast<int>(d.direction);
  }
}

// ---- output choices --------------------------------------------------------

TEST_F(MireldTest, AlternativesAndMarkers) {
  std::string own = Compile("alt_", "DR", "Bank [n 3] = скамейк [n 3]\nBank [n 3] = банк [n 1]\n");
  struct Case {
    std::uint8_t alternatives;
    std::uint32_t options;
    std::u16string expected;
  };
  const Case cases[] = {
      {0, 0, u"Скамейк."},
      // The first word's capital is set in every reading.
      {1, 0, u"Скамейк[Банк]."},
      {1, 2, u"Скамейк\u0003\u0007Банк\u0004."},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(Open(0, List({own}), c.options, c.alternatives), 0);
    EXPECT_EQ(TranslateMem(u"Bank.").text, c.expected) << int(c.alternatives) << " " << c.options;
  }
}

// Words after "zu" that end in "-enden" offer six stems each to the phrases
// of "zu": the translations are those of a walk through every combination
// of stems, whatever the search leaves out.
TEST_F(MireldTest, PhraseWindowsOfManyStems) {
  const std::string own = Compile("zu_", "DR",
                                  "zu [p 3] = к [p 3]\n"
                                  "+ Abend ess [v] = ужинать [d]\n"
                                  "+ Abend = вечером [d]\n"
                                  "+ Abenden Abenden = вечерами [d]\n"
                                  "+ Ende = конец [d]\n"
                                  "+ Ende bring [v _ t _ _ _ B=#2#43] = закончить [d]\n"
                                  "+ Hause = {M=*} дома [d]\n"
                                  "+ {M=*} Fuß = пешком [d]\n"
                                  "+ Fuß geh [v _ _ _ _ _ B=#2#43] = идти [d]\n"
                                  "+ Wochenenden fahr [v _ _ _ _ _ B=#2#50] = ездить [d]\n");
  const std::u16string a = u" Abenden";
  // Words left unknown, with their transliteration as the alternative.
  auto Unknown = [](int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += " Abenden[Абенден]";
    return s;
  };
  struct Case {
    std::u16string german;
    std::string russian;
  };
  const Case cases[] = {
      // The window of seven words of six stems each.
      {u"Wir gehen zu" + a + a + a + a + a + a + a + u".", "Мы идём вечерами" + Unknown(5) + "."},
      // A phrase of three words, its last one with an ending.
      {u"Wir gehen zu Abend essenden" + a + a + a + a + a + u".", "Мы идём ужинать" + Unknown(5) + "."},
      // No phrase fits: the one-word readings stay.
      {u"Wir gehen zu Endenden" + a + a + a + a + a + a + u".", "Мы идём к Endenden[Енденден]" + Unknown(6) + "."},
      // A phrase translated as a unit, and one with vowel variants of its verb.
      {u"Wir gehen zu Hause" + a + a + a + a + a + a + u".", "Мы идём дома" + Unknown(6) + "."},
      {u"Wir gehen zu Fuß gingen" + a + a + a + a + a + u".", "Мы идём идти" + Unknown(5) + "."},
      {u"Wir fahren zu Wochenenden fahrenden" + a + a + a + a + a + u".", "Мы fahren ездить" + Unknown(5) + "."},
      {u"Wir gehen zu Ende" + a + a + a + a + a + u" brachten.", "Мы идём конец" + Unknown(5) + " brachten."},
  };
  ASSERT_EQ(Open(0, List({own, kGeneral}), 0, 1), 0);
  for (const Case& c : cases) EXPECT_EQ(Utf8(TranslateMem(c.german).text), c.russian) << Utf8(c.german);
}

// Sentences whose Russian forms depend on how the sample data codes its words.
TEST_F(MireldTest, GermanSentencesThroughTheSampleData) {
  struct Case {
    std::u16string german;
    std::string russian;
  };
  const Case cases[] = {
      {u"Ich wohne in der Stadt.", "Я живу в городе."},  // dative: prepositional, past the article
      {u"Ich gehe in die Schule.", "Я иду в школу."},    // accusative
      // The polite form; kommen has a perfective partner, which the polite
      // form of a full verb takes.
      {u"Kommen Sie morgen?", "Придёте завтра?"},
      {u"Wohnen Sie in der Stadt?", "Живёте в городе?"},
      {u"Die Kinder spielen.", "Дети играют."},  // a plural with a stem of its own
      {u"Ich sehe die Kinder.", "Я вижу детей."},

      // The werden future: буду and the infinitive of an imperfective verb,
      // the perfective verb's own future.
      {u"Wir werden arbeiten.", "Мы будем работать."},
      {u"Du wirst schreiben.", "Ты будешь писать."},
      {u"Er wird kommen.", "Он придёт."},
      {u"Ich werde gehen.", "Я пойду."},

      // The perfect with sein, and the past of a verb whose past has another
      // stem (шёл), through its perfective partner.
      {u"Sie ist heute gekommen.", "Она пришла сегодня."},
      {u"Wir sind gekommen.", "Мы пришли."},
      {u"Ich bin in die Stadt gegangen.", "Я пошёл в город."},
      {u"Er ging nach Hause.", "Он пошёл домой."},
      {u"Ich komme heute.", "Я прихожу сегодня."},  // the present keeps the imperfective verb

      // "das" before a verb is это.
      {u"Das ist ein großes Haus.", "Это большой дом."},
      {u"Das ist mein Buch.", "Это моя книга."},
      {u"Das Haus ist groß.", "Дом большой."},  // an article before its noun stays one

      // Plurals in -e, numerals with their nouns.
      {u"Die Hunde spielen.", "Собаки играют."},
      {u"Ich sehe die Hunde.", "Я вижу собак."},
      {u"Drei Hunde spielen.", "Три собаки играют."},
      {u"Ich habe zwei Bücher.", "У меня две книги."},
      {u"Ich sehe zwei Häuser.", "Я вижу два дома."},
      {u"Fünf Hunde spielen.", "Пять собак играют."},

      // Possessives with their endings.
      {u"Ich arbeite für meinen Freund.", "Я работаю для своего друга."},
      {u"Das sind meine Freunde.", "Это мои друзья."},

      // A subject standing alone with its verb.
      {u"Die Frau liest.", "Женщина читает."},
      {u"Das Kind liest.", "Ребенок читает."},
      {u"Die Frauen lesen.", "Женщины читают."},

      // Reflexive verbs.
      {u"Er freut sich.", "Он радуется."},
      {u"Ich freue mich.", "Я радуюсь."},
      {u"Wir freuen uns.", "Мы радуемся."},

      // The werden future of an imperfective verb that has a participle.
      {u"Ich werde morgen lesen.", "Я буду читать завтра."},
      {u"Er wird das Buch lesen.", "Он будет читать книгу."},
      {u"Das gelesene Buch ist neu.", "Читанная книга новая."},

      // Dative objects.
      {u"Er gibt dem Lehrer das Buch.", "Он даёт учителю книгу."},
      {u"Der Mann gibt der Frau das Buch.", "Мужчина даёт женщине книгу."},
      {u"Ich schreibe dem Freund einen Brief.", "Я пишу другу письмо."},

      // The place of negation.
      {u"Ich lese das Buch nicht.", "Я не читаю книгу."},
      {u"Ich lese nicht.", "Я не читаю."},
      {u"Ich arbeite heute nicht.", "Я не работаю сегодня."},

      // Adverbs from adjectives.
      {u"Mein Freund arbeitet sehr schnell.", "Мой друг работает очень быстро."},
      {u"Das Kind spielt gut.", "Ребенок играет хорошо."},
      {u"Du kannst gut schreiben.", "Ты можешь писать хорошо."},

      // das with no noun group after it is это.
      {u"Du machst das.", "Ты делаешь это."},

      // Imperatives: the du, ihr and Sie forms.
      {u"Lies die Zeitung!", "Читай газету!"},
      {u"Komm morgen!", "Приходи завтра!"},
      {u"Schreib den Brief!", "Пиши письмо!"},
      {u"Lest das Buch!", "Читайте книгу!"},
      {u"Lesen Sie das Buch!", "Читайте книгу!"},
      {u"Freue dich!", "Радуйся!"},
      {u"Lies das Buch nicht!", "Не читай книгу!"},
      // A full stop instead: the noun after the verb is still its object.
      {u"Lies das Buch.", "Читай книгу."},
      {u"Lern das Buch!", "Изучай книгу!"},

      // Possessive determiners without an ending decline like ein.
      {u"Ich lese mein Buch.", "Я читаю свою книгу."},
      {u"Mein Buch ist neu.", "Моя книга новая."},

      // The second person: du liest, du arbeitest, ihr.
      {u"Du liest das Buch.", "Ты читаешь книгу."},
      {u"Du arbeitest heute.", "Ты работаешь сегодня."},
      {u"Ihr arbeitet.", "Вы работаете."},

      // Russian puts the subject pronoun before the verb that German puts
      // second; haben of possession is у + genitive.
      {u"Heute arbeite ich.", "Сегодня я работаю."},
      {u"Heute arbeite ich nicht.", "Сегодня я не работаю."},
      {u"Liest du das Buch?", "Ты читаешь книгу?"},
      {u"Ich habe ein Haus.", "У меня дом."},
      {u"Hast du ein Haus?", "У тебя есть дом?"},
      {u"Mein Freund hat kein Buch.", "У моего друга нет книги."},
      // Every present form of sein is left unsaid, also at the start.
      {u"Du bist groß.", "Ты большой."},
      {u"Ist das Haus groß?", "Дом большой?"},
      // das with sein and an adjective: how it is.
      {u"Das ist gut.", "Это хорошо."},
  };
  ASSERT_EQ(Open(0), 0);
  for (const auto& c : cases) EXPECT_EQ(Utf8(TranslateMem(c.german).text), c.russian) << c.russian;
}

// Sentences whose German forms and order depend on how the sample data codes
// its words.
TEST_F(MireldTest, RussianSentencesThroughTheSampleData) {
  struct Case {
    std::u16string russian;
    std::string german;
  };
  const Case cases[] = {
      // Oblique personal pronouns.
      {u"Он видит меня.", "Er sieht mich."},
      {u"Я вижу его.", "Ich sehe ihn."},
      {u"Он знает нас.", "Er kennt uns."},
      {u"Она пишет мне.", "Sie schreibt mir."},
      {u"Я говорю с ним.", "Ich spreche mit ihm."},

      // The verb second after a fronted clause or adverb, last in the
      // subordinate clause.
      {u"Если он работает, мы работаем.", "Wenn er arbeitet, arbeiten wir."},
      {u"Мы работаем, потому что он работает.", "Wir arbeiten, weil er arbeitet."},
      {u"Сегодня мой друг работает.", "Heute arbeitet mein Freund."},
      {u"Здесь живет мой друг.", "Hier lebt mein Freund."},
      {u"Вчера мой друг читал книгу.", "Gestern hat mein Freund ein Buch gelesen."},

      // это with a noun predicate.
      {u"Это мой дом.", "Das ist mein Haus."},

      // A perfective verb: its non-past is the future, its past the perfect
      // with sein.
      {u"Он придет.", "Er wird kommen."},
      {u"Он пришел.", "Er ist gekommen."},

      // Reflexive verbs.
      {u"Он радуется.", "Er freut sich."},
      {u"Она радовалась.", "Sie hat sich gefreut."},
      {u"Я не радуюсь.", "Ich freue mich nicht."},

      // The place of negation.
      {u"Мы не читали твою газету.", "Wir haben deine Zeitung nicht gelesen."},
      {u"Я не читаю книгу.", "Ich lese das Buch nicht."},
      {u"Я не хочу читать книгу.", "Ich will das Buch nicht lesen."},

      // The copula Russian leaves out.
      {u"Мой друг учитель.", "Mein Freund ist Lehrer."},
      {u"Я учитель.", "Ich bin Lehrer."},
      {u"Сегодня тепло.", "Heute ist es warm."},
      {u"Это хорошо.", "Das ist gut."},

      // Polite Вы.
      {u"Вы читаете книгу?", "Lesen Sie ein Buch?"},
      {u"Вы работаете?", "Arbeiten Sie?"},
      {u"Вы живете в городе.", "Sie leben in der Stadt."},

      // No comma after a modal or the future's werden.
      {u"Я хочу работать.", "Ich will arbeiten."},
      {u"Мы будем работать.", "Wir werden arbeiten."},
      {u"Если он придет, мы будем работать.", "Wenn er kommt, werden wir arbeiten."},
      {u"Мы будем работать, если он придет.", "Wir werden arbeiten, wenn er kommt."},

      // Determiner endings in the accusative.
      {u"Я знаю этого мужчину.", "Ich kenne diesen Mann."},
      {u"Я вижу твоего друга.", "Ich sehe deinen Freund."},

      // Numerals with nouns.
      {u"Я вижу 3 дома.", "Ich sehe 3 Häuser."},
      {u"Я читаю 2 книги.", "Ich lese 2 Bücher."},

      // Oblique pronouns after prepositions.
      {u"Я живу у него.", "Ich lebe bei ihm."},
      {u"Я иду к нему.", "Ich gehe zu ihm."},

      // The second person singular.
      {u"Ты читаешь книгу.", "Du liest ein Buch."},

      // Imperatives: singular, and the plural as the polite Sie form.
      {u"Пиши письмо!", "Schreib den Brief!"},
      {u"Читай книгу!", "Lies das Buch!"},
      {u"Читайте книгу!", "Lesen Sie das Buch!"},
      {u"Приходи завтра!", "Komm morgen!"},
      {u"Вставай!", "Steh auf!"},
      {u"Не работай!", "Arbeite nicht!"},
      {u"Будьте здесь!", "Seien Sie hier!"},

      // A plural noun takes -n in the dative, whatever its gender.
      {u"Я даю детям книгу.", "Ich gebe den Kindern ein Buch."},

      // The possessor after у is the subject of haben; what is had is a first mention.
      {u"У него 3 собаки.", "Er hat 3 Hunde."},
      {u"У меня есть книга.", "Ich habe ein Buch."},
      {u"У тебя есть собака?", "Hast du einen Hund?"},
      {u"У моего друга есть собака.", "Mein Freund hat einen Hund."},
  };
  ASSERT_EQ(Open(1), 0);
  for (const auto& c : cases) EXPECT_EQ(Utf8(TranslateMem(c.russian).text), c.german) << c.german;
}

TEST_F(MireldTest, UnknownCapitalisedWordGetsItsTransliteration) {
  ASSERT_EQ(Open(0, List({kGeneral}), 0, 1), 0);
  EXPECT_EQ(Utf8(TranslateMem(u"Der Xaver.").text), "Xaver[Ксафер].");
  ASSERT_EQ(Open(1, List({kGeneral}), 0, 1), 0);
  EXPECT_EQ(Utf8(TranslateMem(u"Шарик.").text), "Шарик[Sharik].");
}

// ---- failures inside an index ------------------------------------------------

TEST_F(MireldTest, BrokenIndexPageFailsTheRunAndLeavesTheModuleUsable) {
  std::string broken = CopyGeneral("broken", "DR");
  {
    // The root page claims more bytes than a page holds.
    std::string index = ReadFile(broken + "DR.NDI");
    const std::size_t root = static_cast<std::uint8_t>(index[6]) | (static_cast<std::uint8_t>(index[7]) << 8);
    index[root * 2048 + 3] = '\xFF';
    index[root * 2048 + 4] = '\xFF';
    WriteFile(broken + "DR.NDI", index);
  }
  ASSERT_EQ(Open(0, List({broken})), 0);
  HGLOBAL out = reinterpret_cast<HGLOBAL>(0x1);
  HGLOBAL in = Block(u"Das Haus.");
  EXPECT_EQ(M.Mem(13, in, &out), 0x100C);
  EXPECT_EQ(out, nullptr);
  GlobalFree(in);
  // The context is still open and fails the same way again.
  EXPECT_EQ(TranslateMem(u"Haus.").rc, 0x100C);

  ASSERT_EQ(Open(0), 0);
  EXPECT_EQ(Utf8(TranslateMem(u"Das Haus.").text), "Дом.");
}

// ---- random sentences --------------------------------------------------------

// The headwords of a sample dictionary source, every stem of "a/b/c".
std::vector<std::string> Headwords(const char* file) {
  std::ifstream in(std::string(TAVMOR_SOURCE_DIR) + "/data/sample/" + file);
  std::vector<std::string> words;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#' || line[0] == '+') continue;
    std::istringstream stems(line.substr(0, line.find(' ')));
    for (std::string stem; std::getline(stems, stem, '/');) words.push_back(stem);
  }
  return words;
}

// Sample words with endings, capitals, numbers and punctuation in any order:
// every sentence translates and gives a result block ended by its zero unit.
TEST_F(MireldTest, RandomSentencesOfSampleWords) {
  struct Direction {
    std::uint8_t direction;
    const char* source;
    std::vector<std::string> endings;
  };
  const Direction directions[] = {
      {0, "gen_DR.txt", {"", "", "e", "en", "er", "es", "em", "s", "st", "t", "et", "n", "te"}},
      {1, "gen_RD.txt", {"", "", "а", "у", "ом", "е", "ы", "ой", "ая", "ую", "ет", "ют", "ешь", "ал", "ами", "ого"}},
  };
  const char* const between[] = {" ", " ", " ", " ", ", ", " - ", "-", " \"", "\" ", " (", ") ", "; ", " 42 ", "'", "\r\n"};
  const char* const ends[] = {".", "?", "!", "", "...", ":"};
  std::mt19937 rng(20261214);
  auto pick = [&rng](std::size_t n) { return static_cast<std::size_t>(rng() % n); };
  for (const Direction& d : directions) {
    const std::vector<std::string> words = Headwords(d.source);
    ASSERT_GT(words.size(), 50u) << d.source;
    ASSERT_EQ(Open(d.direction), 0);
    for (int i = 0; i < 300; ++i) {
      std::u16string sentence;
      const std::size_t count = 1 + pick(25);
      for (std::size_t w = 0; w < count; ++w) {
        if (w > 0) sentence += Wide(between[pick(std::size(between))]);
        std::u16string word = Wide(words[pick(words.size())] + d.endings[pick(d.endings.size())]);
        const std::size_t caps = pick(6);
        for (std::size_t k = 0; k < word.size() && k < (caps == 0 ? word.size() : caps < 3 ? 1 : 0); ++k) {
          char16_t& c = word[k];
          if ((c >= u'a' && c <= u'z') || (c >= u'а' && c <= u'я') || c == u'ä' || c == u'ö' || c == u'ü') c -= 32;
        }
        sentence += word;
      }
      sentence += Wide(ends[pick(std::size(ends))]);
      MemResult r = TranslateMem(sentence);
      ASSERT_EQ(r.rc, 0) << Utf8(sentence);
      ASSERT_GE(r.bytes.size(), r.text.size() * 2 + 2) << Utf8(sentence);
      EXPECT_FALSE(r.text.empty()) << Utf8(sentence);
    }
  }
}

}  // namespace
