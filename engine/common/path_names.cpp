/*
 * Splits and inspects file paths held as strings, treating "/" and "\\" alike as separators, and
 * classifies file extensions. SplitPath does the splitting for both character widths. The other
 * helpers build on SplitPathA or search for separators themselves.
 */
#include "engine/common/path_names.h"

#include <algorithm>

#include "engine/common/registry_settings.h"
#include "platform/strings/ascii.h"

namespace engine {
namespace {

template <class Char>
bool IsSeparator(Char c) {
  return c == '/' || c == '\\';
}

// The name starts after the last separator. The extension starts at the last "." inside the name
// and keeps that dot, or is empty if there is none. "dir/a.b.txt" gives "dir/", "a.b" and ".txt",
// while ".cfg" gives an empty name and ".cfg". The drive is always cleared.
template <class String>
void SplitPath(const String& path, String* drive, String* folder, String* name, String* extension) {
  std::size_t nameStart = 0;
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (IsSeparator(path[i])) nameStart = i + 1;
  }
  std::size_t dot = path.size();
  for (std::size_t i = nameStart; i < path.size(); ++i) {
    if (path[i] == '.') dot = i;
  }
  if (drive != nullptr) drive->clear();
  if (folder != nullptr) *folder = path.substr(0, nameStart);
  if (name != nullptr) *name = path.substr(nameStart, dot - nameStart);
  if (extension != nullptr) *extension = path.substr(dot);
}

}  // namespace

void SplitPathA(const std::string& path, std::string* drive, std::string* folder, std::string* name,
                std::string* extension) {
  SplitPath(path, drive, folder, name, extension);
}

void SplitPathW(const std::u16string& path, std::u16string* drive, std::u16string* folder, std::u16string* name,
                std::u16string* extension) {
  SplitPath(path, drive, folder, name, extension);
}

std::string GetExtension(const std::string& path) {
  std::string extension;
  SplitPathA(path, nullptr, nullptr, nullptr, &extension);
  // The dot is dropped and the rest lowered, so "X/A.TXT" gives "txt".
  return extension.empty() ? extension : platform::AsciiLowered(extension.substr(1));
}

std::string PathDrive(const std::string& path) {
  std::size_t first = path.find_first_of("/\\");
  // Returns the text before the first separator, or empty when there is no separator or the path
  // starts with one.
  return first == std::string::npos || first == 0 ? "" : path.substr(0, first);
}

// The position must sit on a separator. The call returns the text up to the next separator and
// moves the position there. In "a/b/c", starting from 1 gives "b" and 3. Starting from 3 there is
// no next separator, so the tail "c" is never returned and the position becomes npos.
std::string NextPathComponent(const std::string& path, std::size_t& position) {
  std::size_t next = position < path.size() ? path.find_first_of("/\\", position + 1) : std::string::npos;
  if (next == std::string::npos) {
    position = std::string::npos;
    return "";
  }
  std::string component = path.substr(position + 1, next - position - 1);
  position = next;
  return component;
}

std::string LastFolderName(const std::string& filePath) {
  std::string folder;
  SplitPathA(filePath, nullptr, &folder, nullptr, nullptr);
  while (!folder.empty() && IsSeparator(folder.back())) folder.pop_back();
  std::size_t start = folder.find_last_of("/\\");
  return start == std::string::npos ? folder : folder.substr(start + 1);
}

std::string GetShortPath(const std::string& path) { return path; }

std::string GetExeBaseNameA() { return ExeBaseNameFromPath(GetModulePath()); }

std::string MakeAsciiFileName(const std::u16string& text) {
  std::string name;
  name.reserve(text.size());
  for (char16_t c : text) {
    if (c == u'\\' || c == u'/' || c == u':' || c == u'.' || c == u'!') {
      name += '_';
    } else if (c < 128) {
      name += static_cast<char>(c);
    } else {
      // Each non-ASCII unit becomes a letter chosen by its parity and c % 26. For 233, which is
      // odd and where 233 % 26 is 25, the result is "Z". Different characters can give the same
      // letter.
      name += static_cast<char>(((c & 1) ? 'A' : 'a') + c % 26);
    }
  }
  return name;
}

// Extensions are compared without a leading dot, in the form GetExtension returns.
bool IsWordProcessorExtension(const std::string& extension) {
  std::string e = platform::AsciiLowered(extension);
  return e == "doc" || e == "wpd" || e == "wps";
}

bool IsNewWordProcessorExtension(const std::string& extension) {
  std::string e = platform::AsciiLowered(extension);
  return e == "docx" || e == "dotx" || e == "sxw" || e == "odt";
}

const std::vector<std::string>& GetImageExtensions() {
  // Built once on first use; the entries are lowercase and include the dot.
  static const std::vector<std::string> extensions = {".bmp", ".dcx", ".djvu", ".djv", ".gif",
                                                      ".jb2", ".jfif", ".jpg",  ".jpeg", ".jp2",
                                                      ".jpc", ".pcx",  ".png",  ".tif",  ".tiff"};
  return extensions;
}

bool IsImageExtension(const std::string& extension) {
  std::string e = platform::AsciiLowered(extension);
  // Accepts an extension with or without its leading dot, in any letter case.
  if (e.empty() || e[0] != '.') e.insert(e.begin(), '.');
  const std::vector<std::string>& known = GetImageExtensions();
  return std::find(known.begin(), known.end(), e) != known.end();
}

}  // namespace engine
