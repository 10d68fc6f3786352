/*
 * Compares the last-write times of files and folder trees and copies files whose source is newer.
 * List reads one folder into regular files and real subfolders, FileTime gives a regular file's
 * time or 0, and Newest folds both into the latest time of a whole tree. The public functions
 * build on these three, with 0 meaning no file or no time.
 */
#include "engine/common/file_times.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/common/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Seconds and nanoseconds joined into one count, so only times equal to the nanosecond compare as
// equal.
WriteTime TimeOf(const struct stat& st) {
  return static_cast<WriteTime>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

// A regular file's time, or 0.
WriteTime FileTime(const std::string& path) {
  struct stat st{};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return 0;
  return TimeOf(st);
}

// Files and real folders (links to folders are not followed) of a folder.
void List(const std::string& folder, std::vector<std::string>* files, std::vector<std::string>* folders) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  while (dirent* entry = ::readdir(dir)) {
    std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    std::string full = folder + "/" + name;
    struct stat st{}, link{};
    // stat follows links, so a link to a file is listed as a file; entries that cannot be stat'ed
    // are left out.
    if (::stat(full.c_str(), &st) != 0) continue;
    if (S_ISREG(st.st_mode)) {
      files->push_back(name);
    } else if (S_ISDIR(st.st_mode) && ::lstat(full.c_str(), &link) == 0 && S_ISDIR(link.st_mode)) {
      folders->push_back(name);
    }
  }
  ::closedir(dir);
}

WriteTime Newest(const std::string& folder) {
  std::vector<std::string> files, folders;
  List(folder, &files, &folders);
  WriteTime newest = 0;
  for (const std::string& name : files) newest = std::max(newest, FileTime(folder + "/" + name));
  // Empty folders add 0, which std::max ignores; a tree without files anywhere stays at 0.
  for (const std::string& name : folders) newest = std::max(newest, Newest(folder + "/" + name));
  return newest;
}

}  // namespace

WriteTime NewestWriteTimeInTree(const std::string& folder, const std::string& subfolder) {
  return Newest(subfolder.empty() ? folder : folder + "/" + subfolder);
}

bool IsFileNewerThanTree(const std::string& file, const std::string& folder) {
  WriteTime fileTime = FileTime(file);
  WriteTime treeTime = Newest(folder);
  // Strictly later: a file written in the same nanosecond as the newest file of the tree is not
  // newer.
  return fileTime != 0 && treeTime != 0 && fileTime > treeTime;
}

bool IsNewer(const std::string& source, const std::string& target) {
  WriteTime sourceTime = FileTime(source);
  if (sourceTime == 0) return false;
  struct stat st{};
  // The target may be of any kind here; only a missing target counts as older, and equal times
  // return false below.
  if (::stat(target.c_str(), &st) != 0) return true;
  return TimeOf(st) < sourceTime;
}

bool CopyIfNewer(const std::string& source, const std::string& target) {
  if (!IsNewer(source, target)) return false;
  std::error_code error;
  fs::copy_file(source, target, fs::copy_options::overwrite_existing, error);
  if (error) return false;
  // Giving the target the source's time makes a second call find equal times and skip the file.
  fs::last_write_time(target, fs::last_write_time(source, error), error);
  return !error;
}

bool CopyTreeIfNewer(const std::string& sourceFolder, const std::string& targetFolder, bool recurse) {
  // The trailing "/" makes CreateDirectoryTree create targetFolder itself, not only the folders
  // above it.
  if (!CreateDirectoryTree(targetFolder + "/")) return false;
  std::vector<std::string> files, folders;
  List(sourceFolder, &files, &folders);
  bool ok = true;
  for (const std::string& name : files) {
    std::string source = sourceFolder + "/" + name, target = targetFolder + "/" + name;
    // A file that is not newer is skipped without counting as a failure.
    if (IsNewer(source, target) && !CopyIfNewer(source, target)) ok = false;
  }
  if (recurse) {
    for (const std::string& name : folders) {
      if (!CopyTreeIfNewer(sourceFolder + "/" + name, targetFolder + "/" + name, true)) ok = false;
    }
  }
  return ok;
}

}  // namespace engine
