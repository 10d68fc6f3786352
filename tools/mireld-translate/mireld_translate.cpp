// mireld-translate de-ru|ru-de [FILE]
// Translates a UTF-8 text file (or standard input) through libmireld.so, loaded
// from this program's folder as any host would load it, and writes UTF-8.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "module/mireld.h"
#include "platform/codepage/codepage.h"
#include "platform/files/file_names.h"
#include "platform/memory/global_memory.h"
#include "platform/module/library.h"

namespace {

int Fail(const std::string& message) {
  std::cerr << "mireld-translate: " << message << "\n";
  return 1;
}

// The module reads text with CR LF line ends, as its hosts hand it over, and
// writes them; the command line reads and writes plain line feeds.
std::string ToCrLf(const std::string& text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
    out += text[i];
  }
  return out;
}

std::string FromCrLf(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out += text[i];
  }
  return out;
}

std::u16string Utf8ToUtf16(const std::string& text) {
  if (text.empty()) return {};
  int n = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::u16string out(static_cast<std::size_t>(n), u'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n);
  return out;
}

std::string Utf16ToUtf8(const char16_t* text, std::size_t units) {
  if (units == 0) return {};
  int n = WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(units), nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(units), out.data(), n, nullptr, nullptr);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3 || (std::strcmp(argv[1], "de-ru") != 0 && std::strcmp(argv[1], "ru-de") != 0)) {
    std::cerr << "usage: mireld-translate de-ru|ru-de [FILE]\n"
                 "Translates UTF-8 text from FILE (or standard input) to standard output.\n";
    return 2;
  }
  const std::uint8_t direction = std::strcmp(argv[1], "de-ru") == 0 ? 0 : 1;

  std::string input;
  if (argc == 3) {
    std::ifstream file(argv[2], std::ios::binary);
    if (!file) return Fail(std::string("cannot read ") + argv[2]);
    input.assign(std::istreambuf_iterator<char>(file), {});
  } else {
    input.assign(std::istreambuf_iterator<char>(std::cin), {});
  }

  const std::string dir = platform::ExecutableDirectory();
  HMODULE module = LoadLibraryA((dir + "libmireld.so").c_str());
  if (!module) return Fail("cannot load libmireld.so: " + platform::LastLoadError());
  auto init = reinterpret_cast<InitContextFn>(GetProcAddress(module, "InitContext"));
  auto close = reinterpret_cast<CloseContextFn>(GetProcAddress(module, "CloseContext"));
  auto translate = reinterpret_cast<TranslateMemFn>(GetProcAddress(module, "TranslateMem"));
  if (!init || !close || !translate) return Fail("libmireld.so lacks its exported functions");

  // One base path, ended by an empty string; the module adds "DR"/"RD" and the extension.
  std::string dictionaries = dir + "DIC/gen_";
  dictionaries.push_back('\0');
  dictionaries.push_back('\0');
  if (std::int32_t rc = init(direction, dictionaries.c_str(), 0, 0, 0, 0, nullptr, 0); rc != 0) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%04X", static_cast<unsigned>(rc));
    return Fail(std::string("InitContext failed with error ") + code);
  }

  const std::u16string text = Utf8ToUtf16(ToCrLf(input));
  const SIZE_T bytes = (text.size() + 1) * sizeof(char16_t);
  HGLOBAL in = GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (!in) return Fail("out of memory");
  std::memcpy(GlobalLock(in), text.c_str(), bytes);
  GlobalUnlock(in);

  HGLOBAL out = nullptr;
  const std::int32_t rc = translate(kFormatUnicodeText, in, &out);
  GlobalFree(in);
  int status = 0;
  if (rc != 0) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%04X", static_cast<unsigned>(rc));
    status = Fail(std::string("TranslateMem failed with error ") + code);
  } else {
    const auto* result = static_cast<const char16_t*>(GlobalLock(out));
    const std::size_t max_units = GlobalSize(out) / sizeof(char16_t);
    std::size_t units = 0;
    while (units < max_units && result[units] != u'\0') ++units;
    std::string translation = FromCrLf(Utf16ToUtf8(result, units));
    // A text that ended its last line keeps that line end.
    if (!input.empty() && input.back() == '\n' && (translation.empty() || translation.back() != '\n')) {
      translation += '\n';
    }
    std::cout << translation;
    GlobalUnlock(out);
  }
  if (out) GlobalFree(out);
  close();
  FreeLibrary(module);
  return status;
}
