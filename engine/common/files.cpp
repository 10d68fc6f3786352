/*
 * Path and file helpers of the engine on POSIX calls; a "\" is first turned into "/" so that it
 * separates folders too. MakeUniqueFileName, MakeUniqueDirectory and CreateDirectoryPath build
 * their folders with CreateDirectoryTree. Failures turn errno into a Windows-style code through
 * the platform mapping and are thrown as SystemErrorException by the functions that throw.
 * Temporary files are removed either by a TemporaryFile object or by a process-wide list that
 * empties itself at static destruction.
 */
#include "engine/common/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <random>
#include <string_view>

#include "engine/common/exceptions.h"
#include "engine/common/registry.h"
#include "engine/common/threads.h"
#include "platform/files/file_names.h"
#include "platform/files/win_error.h"
#include "platform/strings/ascii.h"

namespace engine {
namespace {

// Bounds the loop over random names; after this many existing names in a row the functions give
// up.
constexpr int kUniqueNameAttempts = 100;

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

std::string WithSlashes(std::string path) {
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

// The path goes along with errno to the mapping; the tests expect different codes for a missing
// file and a missing folder.
int Win32Error(int err, const std::string& path) {
  return static_cast<int>(platform::Win32ErrorForPath(err, path.c_str()));
}

// The critical section of MakeUniqueFileName, created once.
struct UniqueNameSection {
  UniqueNameSection() { InitializeCriticalSection(&section); }
  ~UniqueNameSection() { DeleteCriticalSection(&section); }
  CRITICAL_SECTION section;
};

// Paths registered by RegisterTemporaryFile; the destructor of the one static list unlinks
// whatever is left when the process ends normally.
struct TemporaryFileList {
  ~TemporaryFileList() { DeleteAll(); }
  void DeleteAll() {
    std::lock_guard lock(mutex);
    // unlink results are ignored, so a path that is already gone is simply dropped.
    for (const std::string& path : paths) ::unlink(path.c_str());
    paths.clear();
  }
  std::mutex mutex;
  std::vector<std::string> paths;
};

TemporaryFileList& TemporaryFiles() {
  static TemporaryFileList list;
  return list;
}

}  // namespace

std::string GetModuleDirectory() {
  static const std::string directory = [] {
    // Trailing slashes are cut, but a lone "/" stays as it is.
    std::string dir = platform::ExecutableDirectory();
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
  }();
  return directory;
}

std::string GetExeDirectory() {
  static const std::string directory = GetModuleDirectory();
  return directory;
}

bool FileExists(const char* path) {
  if (path == nullptr || *path == '\0') return false;
  struct stat st{};
  // The exact path is tried first; only when that fails is the letter case of the name resolved.
  if (::stat(path, &st) == 0) return true;
  std::string resolved = platform::ResolveFileNameCase(WithSlashes(path));
  return ::stat(resolved.c_str(), &st) == 0;
}

bool CreateDirectoryTree(const std::string& path, mode_t mode) {
  // A leading separator keeps the path absolute; each component below is appended with a "/" after
  // it.
  std::string built = !path.empty() && IsSeparator(path[0]) ? "/" : "";
  std::size_t start = 0;
  for (;;) {
    std::size_t end = start;
    while (end < path.size() && !IsSeparator(path[end])) ++end;
    // Example "a/b/c.txt": "a/" and "a/b/" are made, then end reaches the size at "c.txt" and the
    // function returns true without creating it; for "d/e/" start reaches the size and the empty
    // rest also returns true.
    if (end == path.size()) return true;  // what is left is a file name
    // Empty components, as in "f//g/" or after a leading "/", add nothing.
    if (end > start) {
      built.append(path, start, end - start);
      built += '/';
      if (::mkdir(built.c_str(), mode) != 0) {
        int err = errno;
        struct stat st{};
        if (err != EEXIST) return false;
        // An existing name counts only when it is a folder; a file in the way fails with errno set
        // to ENOTDIR.
        if (::stat(built.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
          errno = ENOTDIR;
          return false;
        }
      }
    }
    start = end + 1;
  }
}

std::string MakeUniqueFileName(const std::string& folder, const std::string& prefix, const std::string& suffix) {
  // MakeUniqueFileName and MakeUniqueDirectory each have their own section and generator, so a
  // call of one does not wait for a call of the other.
  static UniqueNameSection section;
  // Seeded once from std::random_device; the lock below serializes every use of the generator
  // across threads.
  static std::mt19937 generator{std::random_device{}()};
  CriticalSectionLock lock(&section.section);

  std::string base = WithSlashes(folder);
  if (!base.empty() && base.back() != '/') base += '/';
  // An empty folder means names relative to the current folder, which is not created.
  if (!base.empty() && !CreateDirectoryTree(base, 0700)) {
    throw SystemErrorException("CreateDirectory", Win32Error(errno, base));
  }
  std::uniform_int_distribution<unsigned> number(0, 0x7FFFFFFF);
  for (int attempt = 0; attempt < kUniqueNameAttempts; ++attempt) {
    std::string name = base + prefix + std::to_string(number(generator)) + suffix;
    // O_EXCL makes creation fail on an existing name, so the name returned is one this call
    // created; mode 0600 keeps it to the owner.
    int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
      ::close(fd);
      return name;
    }
    // Any error other than an existing name ends the search at once.
    if (errno != EEXIST) throw SystemErrorException("CreateFile", Win32Error(errno, name));
  }
  throw SystemErrorException("CreateFile", static_cast<int>(ERROR_FILE_EXISTS));
}

std::string MakeUniqueFileNameInFolder(const std::string& folder) { return MakeUniqueFileName(folder, "F", ""); }

std::string MakeUniqueDirectory(const std::string& folder, const std::string& prefix, const std::string& suffix) {
  static UniqueNameSection section;
  static std::mt19937 generator{std::random_device{}()};
  CriticalSectionLock lock(&section.section);

  std::string base = WithSlashes(folder);
  if (!base.empty() && base.back() != '/') base += '/';
  // Unlike MakeUniqueFileName, failures give an empty string instead of an exception.
  if (!base.empty() && !CreateDirectoryTree(base, 0700)) return "";
  std::uniform_int_distribution<unsigned> number(0, 0x7FFFFFFF);
  for (int attempt = 0; attempt < kUniqueNameAttempts; ++attempt) {
    std::string name = base + prefix + std::to_string(number(generator)) + suffix;
    // mkdir fails with EEXIST on a taken name, which makes it the same exclusive test that O_EXCL
    // gives for files.
    if (::mkdir(name.c_str(), 0700) == 0) return name;
    if (errno != EEXIST) return "";
  }
  return "";
}

bool CreateDirectoryPath(const std::string& path, bool* existed) {
  // Trailing slashes are cut so stat sees the last component and the "/" added below forms exactly
  // one separator.
  std::string whole = WithSlashes(path);
  while (whole.size() > 1 && whole.back() == '/') whole.pop_back();
  struct stat st{};
  bool there = !whole.empty() && ::stat(whole.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
  if (existed != nullptr) *existed = there;
  if (there) return true;
  // The added "/" makes CreateDirectoryTree treat the last component as a folder too; an empty
  // path fails.
  return !whole.empty() && CreateDirectoryTree(whole + "/");
}

bool DeleteDirectoryTree(const std::string& folder) {
  // Cutting trailing slashes matters: lstat on "link/" would follow the link, and the root must be
  // a real folder.
  std::string base = WithSlashes(folder);
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  struct stat st{};
  if (base.empty() || ::lstat(base.c_str(), &st) != 0) return false;
  // A link to a folder, or a file, given as the root is refused, so nothing outside the tree is
  // touched.
  if (!S_ISDIR(st.st_mode)) return false;
  if (DIR* dir = ::opendir(base.c_str())) {
    while (dirent* entry = ::readdir(dir)) {
      std::string name = entry->d_name;
      if (name == "." || name == "..") continue;
      std::string full = base + "/" + name;
      struct stat inner{};
      // Only real folders are descended; links of any kind and files are unlinked, so a link's
      // target survives.
      if (::lstat(full.c_str(), &inner) == 0 && S_ISDIR(inner.st_mode)) {
        DeleteDirectoryTree(full);
      } else {
        ::unlink(full.c_str());
      }
    }
    ::closedir(dir);
  }
  // Failures below are not checked one by one; anything left behind makes rmdir fail and the
  // result false.
  return ::rmdir(base.c_str()) == 0;
}

std::string GetBadInputsDirectory() {
  static const std::string directory = [] {
    Registry serverKey(HKEY_LOCAL_MACHINE, kServerKeyPath);
    std::string dir = WithSlashes(serverKey.ReadString("BadInputsDirectory", ""));
    // A stored setting counts only as an absolute path; otherwise the state folder from the
    // environment is used.
    if (dir.empty() || dir[0] != '/') {
      const char* state = std::getenv("XDG_STATE_HOME");
      if (state != nullptr && state[0] == '/') {
        dir = std::string(state) + "/tavmor/Bad Inputs";
      } else {
        const char* home = std::getenv("HOME");
        // With HOME unset the path starts at "/.local/state", so dir is never empty at the check
        // below.
        dir = std::string(home ? home : "") + "/.local/state/tavmor/Bad Inputs";
      }
    }
    if (dir.back() != '/') dir += '/';
    return dir;
  }();
  return directory;
}

// Only a file this object opened is removed; after a failed Open the path is left alone.
TemporaryFile::~TemporaryFile() {
  Close();
  if (opened_) ::unlink(path_.c_str());
}

bool TemporaryFile::Open(const std::string& path, const char* mode) {
  Close();
  // A second Open first closes and deletes the previous file, so one object owns at most one file.
  if (opened_) ::unlink(path_.c_str());
  path_ = path;
  opened_ = false;
  if (mode == nullptr) return false;
  std::string_view m(mode);
  if (m.starts_with('w') || m.starts_with('a')) {
    // A new file is the caller's alone (0600): it holds the user's text.
    bool update = m.find('+') != std::string_view::npos;
    // Example: "wb" gives O_WRONLY | O_TRUNC and "a+" gives O_RDWR | O_APPEND, both with O_CREAT
    // and mode 0600 for a new file.
    int flags = O_CREAT | O_CLOEXEC | (m[0] == 'w' ? O_TRUNC : O_APPEND) | (update ? O_RDWR : O_WRONLY);
    int fd = ::open(path.c_str(), flags, 0600);
    if (fd < 0) return false;
    file_ = ::fdopen(fd, mode);
    // fdopen did not take the descriptor, so it is closed here.
    if (file_ == nullptr) ::close(fd);
  } else {
    // Read modes go to fopen unchanged; a file opened this way is still deleted when the object
    // goes.
    file_ = std::fopen(path.c_str(), mode);
  }
  opened_ = file_ != nullptr;
  return opened_;
}

void TemporaryFile::Close() {
  if (file_ != nullptr) {
    std::fclose(file_);
    file_ = nullptr;
  }
}

void RegisterTemporaryFile(std::string path) {
  TemporaryFileList& list = TemporaryFiles();
  std::lock_guard lock(list.mutex);
  if (std::find(list.paths.begin(), list.paths.end(), path) == list.paths.end()) {
    list.paths.push_back(std::move(path));
  }
}

void DeleteRegisteredTemporaryFiles() { TemporaryFiles().DeleteAll(); }

void FindFilesRecursive(std::string folder, std::string pattern, std::vector<std::string>* out, bool recurse) {
  if (out == nullptr) return;
  folder = WithSlashes(std::move(folder));
  if (!folder.empty() && folder.back() != '/') folder += '/';
  // fnmatch would require a dot for "*.*"; mapping it to "*" keeps names such as "README".
  if (pattern == "*.*") pattern = "*";  // every name, with or without a dot
  // An empty folder means the current one; names then carry no folder part.
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr) return;
  std::vector<std::string> files, folders;
  while (dirent* entry = ::readdir(dir)) {
    std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    std::string full = folder + name;
    struct stat st{};
    if (::stat(full.c_str(), &st) != 0) continue;
    // A folder whose name matches the pattern, such as "dir.dic", is never listed as a file.
    if (S_ISDIR(st.st_mode)) {
      struct stat link{};
      // Linked folders are not followed, so a link cannot make a loop.
      if (::lstat(full.c_str(), &link) == 0 && S_ISDIR(link.st_mode)) folders.push_back(name);
    } else if (::fnmatch(pattern.c_str(), name.c_str(), FNM_CASEFOLD) == 0) {
      files.push_back(name);
    }
  }
  ::closedir(dir);
  // Byte order, so capital letters sort first: "A.DIC" comes before "b.dic".
  std::sort(files.begin(), files.end());
  std::sort(folders.begin(), folders.end());
  // Output order: this folder's files, then each subfolder in sorted order, depth first.
  for (const std::string& name : files) out->push_back(recurse ? folder + name : name);
  if (!recurse) return;
  for (const std::string& name : folders) FindFilesRecursive(folder + name, pattern, out, true);
}

void FindFileRecursive(std::string folder, std::string name, std::vector<std::string>* out, bool recurse) {
  if (out == nullptr) return;
  folder = WithSlashes(std::move(folder));
  if (!folder.empty() && folder.back() != '/') folder += '/';
  // The lowered name is passed down on recursion, and each entry name is lowered the same way
  // before comparing.
  std::string wanted = platform::AsciiLowered(std::move(name));
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr) return;
  std::vector<std::string> files, folders;
  while (dirent* entry = ::readdir(dir)) {
    std::string entryName = entry->d_name;
    if (entryName == "." || entryName == "..") continue;
    std::string full = folder + entryName;
    struct stat st{}, link{};
    if (::stat(full.c_str(), &st) != 0) continue;
    if (S_ISDIR(st.st_mode)) {
      if (::lstat(full.c_str(), &link) == 0 && S_ISDIR(link.st_mode)) folders.push_back(entryName);
    } else if (platform::AsciiLowered(entryName) == wanted) {
      // Unlike FindFilesRecursive, full paths are added with or without recurse.
      files.push_back(full);
    }
  }
  ::closedir(dir);
  std::sort(files.begin(), files.end());
  std::sort(folders.begin(), folders.end());
  out->insert(out->end(), files.begin(), files.end());
  if (!recurse) return;
  for (const std::string& sub : folders) FindFileRecursive(folder + sub, wanted, out, true);
}

bool GetFileSizeByName(const char* path, std::uint32_t* size) {
  if (path == nullptr || *path == '\0' || size == nullptr) return false;
  struct stat st{};
  // The exact path is tried before letter case is resolved, as in FileExists. Sizes of 4 GiB or
  // more wrap: a file of 5368709120 bytes reports 1073741824.
  if (::stat(path, &st) != 0) {
    std::string resolved = platform::ResolveFileNameCase(WithSlashes(path));
    if (::stat(resolved.c_str(), &st) != 0) return false;
  }
  *size = static_cast<std::uint32_t>(static_cast<std::uint64_t>(st.st_size) & 0xFFFFFFFFu);
  return true;
}

std::string ReadFileBytes(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw SystemErrorException("CFile::Open", Win32Error(errno, path));
  std::string bytes;
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    // A read cut short by a signal is retried.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // errno is saved before close, which may change it.
      int err = errno;
      ::close(fd);
      throw SystemErrorException("CFile::Read", static_cast<int>(platform::Win32ErrorFromErrno(err)));
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return bytes;
}

std::u16string ReadUnicodeTextFile(const std::string& path) {
  // Unlike ReadFileBytes, the letter case of the path is resolved first.
  std::string bytes = ReadFileBytes(platform::ResolveFileNameCase(WithSlashes(path)));
  // The two NULs give every text a terminator and pair a last odd byte with a zero high byte:
  // "A\0B" reads as "AB", and an empty file stops at once.
  bytes.append(2, '\0');
  std::u16string text;
  text.reserve(bytes.size() / 2);
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    auto unit = static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                      (static_cast<unsigned char>(bytes[i + 1]) << 8));
    if (unit == 0) break;
    // Only a mark in the first unit is skipped; one later on is kept as text.
    if (i == 0 && unit == 0xFEFF) continue;
    text += unit;
  }
  return text;
}

}  // namespace engine
