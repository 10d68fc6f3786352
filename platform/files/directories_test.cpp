/*
 * Checks that addresses resolve to module file names and directories: a function of the test
 * program, a symbol of the shared platform library, and addresses that belong to no module.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <unistd.h>

#include "platform/files/file_names.h"
#include "platform/memory/global_memory.h"

namespace platform {
namespace {

// Resolves symlinks and relative parts so the result compares equal to what the module lookup
// reports, and adds the trailing slash that directory results carry; empty when the directory
// cannot be resolved.
std::string Canonical(const std::string& dir) {
  char buf[PATH_MAX];
  return ::realpath(dir.c_str(), buf) != nullptr ? std::string(buf) + "/" : std::string();
}

// A function of the test executable itself, whose address must map to the executable's directory.
int LocalFunction() { return 7; }

TEST(Directories, ExecutableDirectoryIsTheTestProgramsFolder) {
  std::string dir = ExecutableDirectory();
  ASSERT_FALSE(dir.empty());
  EXPECT_EQ(dir.back(), '/');
  EXPECT_EQ(dir, Canonical(TAVMOR_BIN_DIR));
  EXPECT_EQ(ModuleDirectoryOf(reinterpret_cast<const void*>(&LocalFunction)), dir);
}

TEST(Directories, SharedLibraryDirectoryFromASymbol) {
  std::string file = ModuleFileNameOf(reinterpret_cast<const void*>(&GlobalAlloc));
  EXPECT_EQ(file, Canonical(TAVMOR_BIN_DIR) + TAVMOR_PLATFORM_FILE);
  EXPECT_EQ(ModuleDirectoryOf(reinterpret_cast<const void*>(&GlobalAlloc)), Canonical(TAVMOR_BIN_DIR));
}

TEST(Directories, AddressInNoModule) {
  EXPECT_EQ(ModuleFileNameOf(nullptr), "");
  int on_stack = 0;
  EXPECT_EQ(ModuleDirectoryOf(&on_stack), "");
}

}  // namespace
}  // namespace platform
