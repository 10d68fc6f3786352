/*
 * Maps code addresses to module file names and their directories through the module library, and
 * repairs a path whose last component differs from an existing file only in ASCII case, by
 * scanning the folder.
 */
#include "platform/files/file_names.h"

#include <dirent.h>
#include <sys/stat.h>

#include "platform/module/library.h"
#include "platform/strings/ascii.h"

namespace platform {
namespace {

// Keeps everything up to and including the last slash: "/a/b.dic" gives "/a/", and a name without
// a slash gives empty.
std::string DirectoryOf(const std::string& file) {
  auto slash = file.find_last_of('/');
  if (slash == std::string::npos) return {};
  return file.substr(0, slash + 1);
}

}  // namespace

std::string ResolveFileNameCase(std::string_view path) {
  std::string p(path);
  struct stat st {};
  // A path that exists as given (lstat, so a dangling symlink counts) is returned unchanged, so an
  // exact match always wins over case variants.
  if (p.empty() || ::lstat(p.c_str(), &st) == 0) return p;
  auto slash = p.find_last_of('/');
  std::string folder = slash == std::string::npos ? std::string(".") : p.substr(0, slash + 1);
  std::string_view leaf = std::string_view(p).substr(slash == std::string::npos ? 0 : slash + 1);
  if (leaf.empty() || leaf == "." || leaf == "..") return p;
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return p;
  std::string best;
  while (dirent* e = ::readdir(dir)) {
    std::string_view name(e->d_name);
    // Keeps the smallest matching name in byte order, so the result does not depend on readdir
    // order.
    if (EqualIgnoringAsciiCase(name, leaf) && (best.empty() || name < best)) best = name;
  }
  ::closedir(dir);
  if (best.empty()) return p;
  // Rebuilds the path from the original folder part; a bare name gets no "." prefix even though
  // "." was scanned.
  return (slash == std::string::npos ? std::string() : p.substr(0, slash + 1)) + best;
}

std::string ExecutableDirectory() { return DirectoryOf(ModuleFileName(nullptr)); }

std::string ModuleFileNameOf(const void* address) {
  HMODULE m = ModuleHandleOf(address);
  return m == nullptr ? std::string() : ModuleFileName(m);
}

std::string ModuleDirectoryOf(const void* address) { return DirectoryOf(ModuleFileNameOf(address)); }

}  // namespace platform
