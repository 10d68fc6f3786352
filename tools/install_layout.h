// Where the command-line tools find the module's folder (the module, its
// tables, DIC/ and the paradigm source): beside themselves in the build tree,
// and at TAVMOR_MODULE_DIR_FROM_BIN from their own folder when installed.
#pragma once

#include <unistd.h>

#include <climits>
#include <string>
#include <vector>

namespace tools {

// The running program's folder, ending in "/"; empty when unknown.
inline std::string ProgramFolder() {
  char buf[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return {};
  std::string path(buf, static_cast<std::size_t>(n));
  return path.substr(0, path.rfind('/') + 1);
}

// The folders to look in, in order.
inline std::vector<std::string> ModuleFolders() {
  const std::string here = ProgramFolder();
  if (here.empty()) return {};
  return {here, here + TAVMOR_MODULE_DIR_FROM_BIN + "/"};
}

}  // namespace tools
