/*
 * Finds the standard folders from the XDG and temporary-folder environment variables, with fixed
 * fallbacks. Most finders strip trailing separators and create the folder, returning an empty
 * string when it cannot be made; the user data folder is only built as a path.
 */
#include "engine/common/special_folders.h"

#include <cstdlib>

#include "engine/common/files.h"
#include "engine/common/path_names.h"

namespace engine {
namespace {

// An unset variable reads as empty.
std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? "" : value;
}

// A lone "/" is kept, so "/tmp//" becomes "/tmp" but "/" stays the root.
std::string WithoutTrailingSeparator(std::string folder) {
  while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
  return folder;
}

std::string Created(const std::string& folder, mode_t mode) {
  if (folder.empty() || !CreateDirectoryTree(folder + "/", mode)) return "";
  return folder;
}

}  // namespace

// The first non-empty variable wins even when its folder cannot be created, giving "" without
// trying the next one; with none set, "/tmp" is returned unchecked.
std::string GetTempDirectory() {
  for (const char* name : {"TMPDIR", "tmp", "temp"}) {
    std::string folder = WithoutTrailingSeparator(Variable(name));
    if (!folder.empty()) return Created(folder, 0700);
  }
  return "/tmp";
}

std::string GetAppTempFolder() {
  std::string temporary = GetTempDirectory();
  return temporary.empty() ? "" : temporary + "/" + GetExeBaseNameA();
}

std::string GetCommonFilesFolder() {
  std::string dirs = Variable("XDG_DATA_DIRS");
  // Only the entry before the first ':' counts; an unset or relative one falls back to
  // "/usr/local/share".
  std::string first = dirs.substr(0, dirs.find(':'));
  return Created(first.starts_with('/') ? WithoutTrailingSeparator(first) : "/usr/local/share", 0755);
}

std::string GetAppDataFolder() {
  std::string data = Variable("XDG_DATA_HOME");
  if (!data.starts_with('/')) data = Variable("HOME") + "/.local/share";
  return Created(WithoutTrailingSeparator(data), 0700);
}

// The path is not created and keeps a trailing "/"; it is empty when neither XDG_DATA_HOME nor
// HOME is absolute.
std::string GetUserDataFolder() {
  std::string data = WithoutTrailingSeparator(Variable("XDG_DATA_HOME"));
  if (!data.starts_with('/')) {
    const std::string home = WithoutTrailingSeparator(Variable("HOME"));
    if (!home.starts_with('/')) return "";
    data = home + "/.local/share";
  }
  return data + "/tavmor/";
}

std::string GetWindowsFolder() { return Created("/etc", 0755); }

}  // namespace engine
