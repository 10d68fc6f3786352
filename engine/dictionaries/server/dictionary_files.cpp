/*
 * Decides whether a path from a peer names a dictionary the server may use, and returns its
 * entries and index files. ConfineDictionaryPath picks the first allowed folder that prefixes the
 * path, and for writes only the user folder qualifies. It checks the rest with CleanRelativePath
 * and takes the direction from the name's suffix. It then resolves the folder and the file's
 * parent with realpath to keep the file inside. Finally it looks both files up in any letter case
 * and refuses them if they exist but are not regular files.
 */
#include "engine/dictionaries/server/dictionary_files.h"

#include <sys/stat.h>

#include <climits>
#include <cstdlib>

#include "platform/files/file_names.h"

namespace engine::dictserver {

namespace {

// The index into this array is the direction stored in DictionaryFile: 0 for "_dr.dic", 1 for
// "_rd.dic".
constexpr std::string_view kSuffixes[] = {"_dr.dic", "_rd.dic"};

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

std::optional<std::string> RealPath(const std::string& path) {
  char buffer[PATH_MAX];
  if (::realpath(path.c_str(), buffer) == nullptr) return std::nullopt;
  return std::string(buffer);
}

// U+061C, U+200E, U+200F, U+202A..U+202E, U+2066..U+2069 in UTF-8: a name
// that holds one shows something other than what it is.
bool IsBidiControlAt(std::string_view text) {
  // Bytes past the end read as 0, which matches no sequence, so a sequence cut off at the end of
  // the text is not counted.
  auto byte = [&](std::size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0; };
  if (byte(0) == 0xD8 && byte(1) == 0x9C) return true;
  if (byte(0) != 0xE2) return false;
  const unsigned second = byte(1), third = byte(2);
  if (second == 0x80) return third == 0x8E || third == 0x8F || (third >= 0xAA && third <= 0xAE);
  return second == 0x81 && third >= 0xA6 && third <= 0xA9;
}

// The end of the text acts as one more separator. A trailing slash or "//" therefore yields an
// empty component and is refused; for example "a//b_dr.dic" fails at the empty middle part.
bool CleanRelativePath(std::string_view relative) {
  if (relative.empty()) return false;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= relative.size(); ++i) {
    if (i == relative.size() || relative[i] == '/') {
      const std::string_view component = relative.substr(start, i - start);
      if (component.empty() || component == "." || component == "..") return false;
      start = i + 1;
      continue;
    }
    const auto c = static_cast<unsigned char>(relative[i]);
    if (c < 0x20 || c == 0x7F || c == '\\') return false;
    // Checked at every byte, so a sequence anywhere in a component is found; continuation bytes
    // cannot start one.
    if (IsBidiControlAt(relative.substr(i))) return false;
  }
  return true;
}

}  // namespace

std::optional<DictionaryFile> ConfineDictionaryPath(std::string_view path, const std::string& programDirectory,
                                                    Access access, const std::string& userFolder) {
  // The folders are built by concatenation, so the program directory must end in '/' for them to
  // lie below it.
  if (programDirectory.empty() || programDirectory.back() != '/') return std::nullopt;
  struct Folder {
    std::string path;
    bool writable;
  };
  const Folder folders[] = {
      {userFolder.empty() ? programDirectory + std::string(kUserDictionariesFolder) : userFolder, true},
      {programDirectory + std::string(kTechnicalDictionariesFolder), false},
      {programDirectory + std::string(kGeneralDictionaryFolder), false},
  };
  const Folder* folder = nullptr;
  for (const Folder& candidate : folders) {
    if (access == Access::kWrite && !candidate.writable) continue;
    // Requiring a trailing '/' makes the prefix match stop at a component boundary. A userFolder
    // "/u" would otherwise match "/users/x"; it is skipped instead, and so is a bare "/".
    if (candidate.path.size() > 1 && candidate.path.back() == '/' && path.starts_with(candidate.path)) {
      folder = &candidate;
      break;
    }
  }
  if (folder == nullptr) return std::nullopt;
  const std::string_view relative = path.substr(folder->path.size());
  if (!CleanRelativePath(relative)) return std::nullopt;

  DictionaryFile file;
  bool suffixFound = false;
  // Both suffixes are tried, and the name before the suffix must not be empty. "x/_dr.dic" is
  // refused, while "gen_dr.dic" gives direction 0.
  for (std::uint8_t direction = 0; direction < 2; ++direction) {
    const std::string_view suffix = kSuffixes[direction];
    const std::size_t nameStart = relative.rfind('/') == std::string_view::npos ? 0 : relative.rfind('/') + 1;
    if (EndsWith(relative, suffix) && relative.size() - nameStart > suffix.size()) {
      file.direction = direction;
      suffixFound = true;
    }
  }
  if (!suffixFound) return std::nullopt;

  // A symbolic link on the way must not lead out of the folder.
  const std::string& folderPath = folder->path;
  const std::string fullPath(path);
  const std::string parent = fullPath.substr(0, fullPath.rfind('/'));
  const std::optional<std::string> realFolder = RealPath(folderPath);
  const std::optional<std::string> realParent = RealPath(parent);
  if (!realFolder || !realParent) return std::nullopt;
  // The comparison adds a trailing '/' so that a sibling such as ".../DIC2" is not taken as lying
  // inside ".../DIC".
  if (*realParent != *realFolder && !realParent->starts_with(*realFolder + "/")) return std::nullopt;

  // Dictionary files are found without regard to letter case (gen_DR.dic).
  file.entries = platform::ResolveFileNameCase(fullPath);
  // The index path is the entries path with its last four characters, ".dic", replaced by ".NDI".
  file.index = platform::ResolveFileNameCase(fullPath.substr(0, fullPath.size() - 4) + ".NDI");
  for (const std::string* name : {&file.entries, &file.index}) {
    struct stat st{};
    // lstat does not follow links, so a link or any other non-regular file is refused; a file that
    // does not exist passes.
    if (::lstat(name->c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return std::nullopt;
  }
  return file;
}

}  // namespace engine::dictserver
