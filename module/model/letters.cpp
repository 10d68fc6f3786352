/*
 * Finds the folder of the file holding this code through ModuleDirectory's own address, adding a
 * trailing slash when missing.
 */
#include "module/model/letters.h"

#include "platform/files/file_names.h"

namespace mireld {

std::string ModuleDirectory() {
  std::string dir = platform::ModuleDirectoryOf(reinterpret_cast<const void*>(&ModuleDirectory));
  if (!dir.empty() && dir.back() != '/') dir += '/';
  return dir;
}

}  // namespace mireld
