// The text an RTF reader shows, for tests of RTF output: a reader with Unicode
// takes \uN and skips the \ucN fallback characters after it; one without takes
// the \'xx bytes in the document's code page (\ansicpg). Header-only; written
// apart from the module's RTF writer, so that one mistake cannot hide in both.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/codepage/codepage.h"

namespace testkit {

inline void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The visible text as UTF-8: \par as "\n", \tab as "\t", the typographic
// quotes and dashes as themselves; the font and colour tables, the style
// sheet, the document information and "{\*" groups are not shown.
inline std::string RtfReadersText(std::string_view rtf, bool unicode) {
  struct Group {
    int uc = 1;
    bool hidden = false;
  };
  std::vector<Group> groups{Group{}};
  unsigned codePage = 1252;
  int skip = 0;  // fallback characters still to skip
  std::string out;
  auto show = [&](char32_t c) {
    if (skip > 0) {
      --skip;
      return;
    }
    if (!groups.back().hidden) AppendUtf8(out, c);
  };
  auto byte = [&](std::uint8_t b) {
    char16_t wide = b;
    if (b >= 0x80) {
      const char in = static_cast<char>(b);
      MultiByteToWideChar(codePage, 0, &in, 1, &wide, 1);
    }
    show(wide);
  };
  bool groupStart = false;
  for (std::size_t i = 0; i < rtf.size();) {
    const char c = rtf[i];
    if (c == '{') {
      groups.push_back(groups.back());
      groupStart = true;
      skip = 0;
      ++i;
      continue;
    }
    if (c == '}') {
      if (groups.size() > 1) groups.pop_back();
      skip = 0;
      ++i;
      continue;
    }
    const bool first = groupStart;
    groupStart = false;
    if (c == '\r' || c == '\n') {
      ++i;
      continue;
    }
    if (c != '\\') {
      byte(static_cast<std::uint8_t>(c));
      ++i;
      continue;
    }
    if (i + 1 >= rtf.size()) break;
    const char n = rtf[i + 1];
    if (n == '\'') {
      const std::string hex(rtf.substr(i + 2, 2));
      byte(static_cast<std::uint8_t>(std::stoi(hex, nullptr, 16)));
      i += 4;
      continue;
    }
    if (n == '*') {
      groups.back().hidden = true;
      i += 2;
      continue;
    }
    if (!((n >= 'a' && n <= 'z') || (n >= 'A' && n <= 'Z'))) {
      show(n == '~' ? U'\u00A0' : static_cast<char32_t>(static_cast<std::uint8_t>(n)));
      i += 2;
      continue;
    }
    std::size_t j = i + 1;
    while (j < rtf.size() && ((rtf[j] >= 'a' && rtf[j] <= 'z') || (rtf[j] >= 'A' && rtf[j] <= 'Z'))) ++j;
    const std::string word(rtf.substr(i + 1, j - i - 1));
    bool hasNumber = false;
    long number = 0;
    std::size_t k = j;
    if (k < rtf.size() && (rtf[k] == '-' || (rtf[k] >= '0' && rtf[k] <= '9'))) {
      std::size_t end = k + 1;
      while (end < rtf.size() && rtf[end] >= '0' && rtf[end] <= '9') ++end;
      number = std::stol(std::string(rtf.substr(k, end - k)));
      hasNumber = true;
      k = end;
    }
    if (k < rtf.size() && rtf[k] == ' ') ++k;  // the delimiter
    i = k;
    if (word == "u" && hasNumber) {
      if (unicode) {
        show(static_cast<char32_t>(number < 0 ? number + 0x10000 : number));
        skip = groups.back().uc;
      }
    } else if (word == "uc" && hasNumber) {
      groups.back().uc = static_cast<int>(number);
    } else if (word == "ansicpg" && hasNumber) {
      codePage = static_cast<unsigned>(number);
    } else if (first && (word == "fonttbl" || word == "colortbl" || word == "stylesheet" || word == "info")) {
      groups.back().hidden = true;
    } else if (word == "par" || word == "line") {
      show(U'\n');
    } else if (word == "tab") {
      show(U'\t');
    } else if (word == "lquote") {
      show(U'\u2018');
    } else if (word == "rquote") {
      show(U'\u2019');
    } else if (word == "ldblquote") {
      show(U'\u201C');
    } else if (word == "rdblquote") {
      show(U'\u201D');
    } else if (word == "emdash") {
      show(U'\u2014');
    } else if (word == "endash") {
      show(U'\u2013');
    }
  }
  return out;
}

}  // namespace testkit
