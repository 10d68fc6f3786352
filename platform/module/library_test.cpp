/*
 * Checks the module calls against the platform library that this test program already links, so
 * loading it by path must give the module that holds GlobalSize. The tests cover lookup, calls
 * through the found pointer, file names in large, small and exact buffers, and refusal of null,
 * unknown and unloaded handles.
 */
#include "platform/module/library.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "platform/files/win_error.h"
#include "platform/memory/global_memory.h"

namespace platform {
namespace {

// The directory goes through realpath so that the expected path matches the resolved names that
// the module code returns.
std::string BinFile(const std::string& name) {
  char buf[PATH_MAX];
  return ::realpath(TAVMOR_BIN_DIR, buf) != nullptr ? std::string(buf) + "/" + name : std::string();
}

// The executable's path as /proc/self/exe reports it, which is also what the module code uses.
std::string Exe() {
  char buf[PATH_MAX];
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf);
  return std::string(buf, n > 0 ? static_cast<std::size_t>(n) : 0);
}

TEST(Library, LoadFindCallAndFree) {
  const std::string path = BinFile(TAVMOR_PLATFORM_FILE);
  HMODULE m = LoadLibraryA(path.c_str());
  ASSERT_NE(m, nullptr) << LastLoadError();
  // Already loaded by this program: the same module, so the same function.
  EXPECT_EQ(m, ModuleHandleOf(reinterpret_cast<const void*>(&GlobalSize)));
  FARPROC f = GetProcAddress(m, "GlobalSize");
  ASSERT_NE(f, nullptr);
  // The generic pointer is cast back to GlobalSize's real signature before it is called.
  auto global_size = reinterpret_cast<SIZE_T (*)(HGLOBAL)>(f);
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 21);
  EXPECT_EQ(global_size(h), 21u);
  GlobalFree(h);

  char name[PATH_MAX];
  DWORD n = GetModuleFileNameA(m, name, sizeof name);
  // n is the name's length without its terminating zero.
  EXPECT_EQ(std::string(name, n), path);
  // One load is matched by one free. It drops the count to zero, so the next free has nothing left
  // to release.
  EXPECT_EQ(FreeLibrary(m), TRUE);
  // One load, one free: a second free is refused.
  EXPECT_EQ(FreeLibrary(m), FALSE);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

TEST(Library, Failures) {
  // A missing file fails with ERROR_MOD_NOT_FOUND and leaves a loader message behind.
  EXPECT_EQ(LoadLibraryA("/nonexistent/libnothing.so"), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_MOD_NOT_FOUND);
  EXPECT_NE(LastLoadError(), "");
  EXPECT_EQ(LoadLibraryA(nullptr), nullptr);
  EXPECT_EQ(LoadLibraryA(""), nullptr);

  HMODULE m = LoadLibraryA(BinFile(TAVMOR_PLATFORM_FILE).c_str());
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(GetProcAddress(m, "NoSuchExport"), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_PROC_NOT_FOUND);
  EXPECT_EQ(GetProcAddress(m, nullptr), nullptr);
  FreeLibrary(m);

  int not_a_module = 0;
  auto bogus = reinterpret_cast<HMODULE>(&not_a_module);
  // Both null and the address of a stack int must be refused, by the lookup and by the free.
  for (HMODULE h : {static_cast<HMODULE>(nullptr), bogus}) {
    EXPECT_EQ(GetProcAddress(h, "GlobalSize"), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    EXPECT_EQ(FreeLibrary(h), FALSE);
  }
  char name[64];
  EXPECT_EQ(GetModuleFileNameA(bogus, name, sizeof name), 0u);
  EXPECT_EQ(GetLastError(), ERROR_MOD_NOT_FOUND);
  // Never freed by LoadLibraryA: the program's own module cannot be freed.
  EXPECT_EQ(FreeLibrary(ExecutableModule()), FALSE);
}

TEST(Library, ModuleFileNameOfTheProgram) {
  const std::string exe = Exe();
  char name[PATH_MAX];
  DWORD n = GetModuleFileNameA(nullptr, name, sizeof name);
  EXPECT_EQ(std::string(name, n), exe);
  EXPECT_EQ(ModuleFileName(ExecutableModule()), exe);
  EXPECT_EQ(ModuleHandleOf(reinterpret_cast<const void*>(&Exe)), ExecutableModule());
}

TEST(Library, ModuleFileNameIntoASmallBuffer) {
  const std::string exe = Exe();
  ASSERT_GT(exe.size(), 4u);
  char buf[5] = {'x', 'x', 'x', 'x', 'x'};
  // A 5-byte buffer gets four characters and a zero. The return value is 5, the buffer size, not
  // the name's length.
  EXPECT_EQ(GetModuleFileNameA(nullptr, buf, 5), 5u);
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
  EXPECT_EQ(std::string(buf), exe.substr(0, 4));
  // A zero size and a null buffer both return 0.
  EXPECT_EQ(GetModuleFileNameA(nullptr, buf, 0), 0u);
  EXPECT_EQ(GetModuleFileNameA(nullptr, nullptr, 10), 0u);
  // Exactly room for the name and its zero.
  std::string exact(exe.size() + 1, 'x');
  // A buffer with exactly one byte more than the name gets all of it and returns the name's
  // length.
  EXPECT_EQ(GetModuleFileNameA(nullptr, exact.data(), static_cast<DWORD>(exact.size())), exe.size());
  EXPECT_EQ(exact.c_str(), exe);
}

}  // namespace
}  // namespace platform
