/*
 * Tests the file-backed registry from outside, through the Win32-style calls and the two platform
 * helpers. A fixture points TAVMOR_REGISTRY_DIR at a fresh temporary directory for each test, so
 * every root file starts out never written. Helper methods wrap setting, reading and listing
 * values so each test can state expected bytes and names directly. Later tests fork child
 * processes: two writers run at once to check that no update is lost, and a before-rename hook
 * kills or interrupts a write to check that the old file, the lock and the descriptors survive.
 */
#include "platform/registry/registry.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "testkit/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Each test gets its own store directory.
class RegistryStore : public ::testing::Test {
 protected:
  void SetUp() override {
    // An empty TAVMOR_REGISTRY_DIR falls back to the user's config folder, as the third folder
    // case shows, so a missing temp path would send writes outside the test directory.
    ASSERT_FALSE(dir_.path().empty());
    env_.Set("TAVMOR_REGISTRY_DIR", dir_.path());
  }
  // Clears any hook a test installed, so a crash or throw hook cannot fire during a later test's
  // writes.
  void TearDown() override { platform::SetRegistryBeforeRenameHook(nullptr); }

  static HKEY Create(HKEY root, const char* path) {
    HKEY key = nullptr;
    EXPECT_EQ(RegCreateKeyExA(root, path, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key,
                              nullptr),
              ERROR_SUCCESS)
        << path;
    return key;
  }
  static LONG SetDword(HKEY key, const char* name, DWORD value) {
    // Passes the DWORD's own four bytes in native order, so on a little-endian host 42 is stored
    // as 2A 00 00 00.
    return RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), 4);
  }
  static LONG SetBytes(HKEY key, const char* name, DWORD type, const std::string& bytes) {
    return RegSetValueExA(key, name, 0, type, reinterpret_cast<const BYTE*>(bytes.data()),
                          static_cast<DWORD>(bytes.size()));
  }
  // Queries twice: first with null data for the size, then into a buffer of exactly that size. Any
  // failure on the first query gives the sentinel "<missing>", which tests compare against to show
  // a value is absent.
  static std::string Get(HKEY key, const char* name, DWORD* type = nullptr) {
    DWORD size = 0;
    if (RegQueryValueExA(key, name, nullptr, type, nullptr, &size) != ERROR_SUCCESS) return "<missing>";
    std::string bytes(size, '\0');
    EXPECT_EQ(RegQueryValueExA(key, name, nullptr, type, reinterpret_cast<BYTE*>(bytes.data()), &size),
              ERROR_SUCCESS);
    return bytes;
  }
  static std::vector<std::string> ValueNames(HKEY key) {
    std::vector<std::string> names;
    // Stops at the first non-success code, whether ERROR_NO_MORE_ITEMS or a name longer than the
    // 300-byte buffer. The loop relies on the length coming back without the terminator.
    for (DWORD i = 0;; ++i) {
      char name[300];
      DWORD length = sizeof name;
      if (RegEnumValueA(key, i, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
      names.emplace_back(name, length);
    }
    return names;
  }
  // Reads the root's whole file as text so tests can check the stored format or compare the file
  // byte for byte before and after a failed write.
  std::string FileText(HKEY root) {
    std::ifstream in(platform::RegistryRootFile(root));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  testkit::TempDir dir_{"tavmor-registry"};
  testkit::ScopedEnv env_;
};

TEST(RegistryStoreFolder, TheUsersConfigurationUnlessTheVariableNamesAnother) {
  struct Case {
    const char* store;
    const char* config;
    const char* home;
    std::string folder;
  };
  // The first case uses the variable as given. In the second the variable is unset, so
  // XDG_CONFIG_HOME gains "tavmor". In the third an empty variable and a relative XDG_CONFIG_HOME
  // are both passed over for HOME plus ".config/tavmor".
  const Case cases[] = {
      {"/srv/reg", "/c", "/h", "/srv/reg/"},
      {nullptr, "/c", "/h", "/c/tavmor/"},
      {"", "relative", "/h", "/h/.config/tavmor/"},
  };
  testkit::ScopedEnv env;
  for (const Case& c : cases) {
    // Each case sets or unsets all three variables, so nothing left over from the previous case
    // changes the result.
    for (const auto& [name, value] : {std::pair{"TAVMOR_REGISTRY_DIR", c.store}, std::pair{"XDG_CONFIG_HOME", c.config},
                                      std::pair{"HOME", c.home}}) {
      if (value == nullptr) {
        env.Unset(name);
      } else {
        env.Set(name, value);
      }
    }
    // Every root: a program the bus starts finds the keys a shell wrote.
    EXPECT_EQ(platform::RegistryRootFile(HKEY_LOCAL_MACHINE), c.folder + "machine.reg");
    EXPECT_EQ(platform::RegistryRootFile(HKEY_CLASSES_ROOT), c.folder + "classes.reg");
    EXPECT_EQ(platform::RegistryRootFile(HKEY_CURRENT_USER), c.folder + "user.reg");
  }
}

TEST_F(RegistryStore, ValuesRoundTripThroughTheFile) {
  struct Case {
    const char* name;
    DWORD type;
    std::string bytes;
  };
  // Covers bytes the text format must escape, an empty value, DWORDs of the right and the wrong
  // length, an unknown type number, the unnamed value and a name holding quotes and a percent
  // sign.
  const Case cases[] = {
      {"Text", REG_SZ, std::string("Tavmor\0", 7)},
      {"Odd", REG_SZ, std::string("%41 \"q\" [x] \\ tab\there\nline\r\x7F\xFF\xD0\xB4", 32)},
      {"Empty", REG_BINARY, ""},
      {"Bytes", REG_BINARY, std::string("\0\x01\x25\xFE", 4)},
      {"Number", REG_DWORD, std::string("\x2A\0\0\x80", 4)},
      {"Short dword", REG_DWORD, std::string("\x01", 1)},  // kept as bytes
      {"Odd type", 99, "x"},
      {"", REG_SZ, std::string("default\0", 8)},  // the unnamed value
      {"name with \"quote\" and %", REG_SZ, "v"},
  };
  HKEY key = Create(HKEY_CURRENT_USER, "Software\\Tavmor\\Test");
  for (const Case& c : cases) ASSERT_EQ(SetBytes(key, c.name, c.type, c.bytes), ERROR_SUCCESS) << c.name;
  RegCloseKey(key);
  HKEY reopened = nullptr;
  // Reopens with a different letter case than at creation, so the lookup itself must ignore case.
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "software\\TAVMOR\\test", 0, KEY_READ, &reopened), ERROR_SUCCESS);
  for (const Case& c : cases) {
    DWORD type = 0;
    EXPECT_EQ(Get(reopened, c.name, &type), c.bytes) << c.name;
    EXPECT_EQ(type, c.type) << c.name;
  }
  EXPECT_EQ(Get(reopened, nullptr), std::string("default\0", 8));
  EXPECT_EQ(Get(reopened, "TEXT"), std::string("Tavmor\0", 7));  // names ignore case
  RegCloseKey(reopened);
  // The little-endian bytes 2A 00 00 80 read as 0x8000002A, which the file writes as eight
  // lowercase hex digits.
  EXPECT_NE(FileText(HKEY_CURRENT_USER).find("\"Number\"=dword:8000002a"), std::string::npos);
}

TEST_F(RegistryStore, KeysKeepTheirFirstSpellingAndEnumerateInOrder) {
  HKEY key = Create(HKEY_LOCAL_MACHINE, "Software\\Brunhalt\\Server");
  // "ALPHA" matches the existing "alpha" and only updates it, so three names remain, in first-set
  // order with their first spelling.
  for (const char* name : {"Zeta", "alpha", "Mid", "ALPHA"}) SetDword(key, name, 1);
  EXPECT_EQ(ValueNames(key), (std::vector<std::string>{"Zeta", "alpha", "Mid"}));
  // "B" reopens "b", leaving three sub-keys, which list in case-ignoring alphabetical order: a, b,
  // C.
  for (const char* sub : {"b", "C", "a", "B"}) RegCloseKey(Create(key, sub));
  std::vector<std::string> subkeys;
  for (DWORD i = 0;; ++i) {
    char name[8];
    DWORD length = sizeof name;
    LONG rc = RegEnumKeyExA(key, i, name, &length, nullptr, nullptr, nullptr, nullptr);
    if (rc == ERROR_NO_MORE_ITEMS) break;
    ASSERT_EQ(rc, ERROR_SUCCESS);
    subkeys.emplace_back(name, length);
  }
  EXPECT_EQ(subkeys, (std::vector<std::string>{"a", "b", "C"}));
  char tiny[4];
  DWORD length = sizeof tiny;
  // The first value, "Zeta", needs five characters with its terminator, but the buffer holds four,
  // so the call gives ERROR_MORE_DATA.
  EXPECT_EQ(RegEnumValueA(key, 0, tiny, &length, nullptr, nullptr, nullptr, nullptr), ERROR_MORE_DATA);
  RegCloseKey(key);
}

TEST_F(RegistryStore, OpeningCreatingAndAccess) {
  HKEY key = nullptr;
  // A fresh root holds only "Software".
  EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software", 0, KEY_READ, &key), ERROR_SUCCESS);
  RegCloseKey(key);
  EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Missing", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(key, nullptr);
  // An empty segment between two separators makes the path invalid rather than not found.
  EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\\\x", 0, KEY_READ, &key), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(RegOpenKeyExA(reinterpret_cast<HKEY>(0x7), "Software", 0, KEY_READ, &key), ERROR_INVALID_HANDLE);

  DWORD disposition = 0;
  // Creating A and B in one call gives REG_CREATED_NEW_KEY; the second call spells the same path
  // in lowercase and so opens the existing key.
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\A\\B", 0, nullptr, 0, KEY_READ | KEY_SET_VALUE,
                            nullptr, &key, &disposition),
            ERROR_SUCCESS);
  EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
  RegCloseKey(key);
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "software\\a\\b", 0, nullptr, 0, KEY_READ, nullptr, &key,
                            &disposition),
            ERROR_SUCCESS);
  EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
  // Opened for reading only: writes are refused.
  EXPECT_EQ(SetDword(key, "x", 1), ERROR_ACCESS_DENIED);
  EXPECT_EQ(RegDeleteValueA(key, "x"), ERROR_ACCESS_DENIED);
  RegCloseKey(key);
  // The first close already released the handle, so a second close reports it invalid.
  EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);

  // Sizes: the size alone, then a buffer too small.
  HKEY rw = Create(HKEY_CURRENT_USER, "Software\\A");
  SetBytes(rw, "s", REG_SZ, std::string("hello\0", 6));
  DWORD size = 0;
  EXPECT_EQ(RegQueryValueExA(rw, "s", nullptr, nullptr, nullptr, &size), ERROR_SUCCESS);
  EXPECT_EQ(size, 6u);
  BYTE small[3];
  size = sizeof small;
  EXPECT_EQ(RegQueryValueExA(rw, "s", nullptr, nullptr, small, &size), ERROR_MORE_DATA);
  EXPECT_EQ(size, 6u);
  EXPECT_EQ(RegQueryValueExA(rw, "none", nullptr, nullptr, nullptr, &size), ERROR_FILE_NOT_FOUND);
  // Deletion matches the name without regard to case, so removing "S" removes "s", and a second
  // delete finds nothing.
  EXPECT_EQ(RegDeleteValueA(rw, "S"), ERROR_SUCCESS);
  EXPECT_EQ(RegDeleteValueA(rw, "s"), ERROR_FILE_NOT_FOUND);

  // Deleting a subtree; an open handle below it then reports the key gone.
  HKEY below = Create(HKEY_CURRENT_USER, "Software\\A\\B\\C");
  EXPECT_EQ(SHDeleteKeyA(rw, ""), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(SHDeleteKeyA(rw, nullptr), ERROR_INVALID_PARAMETER);
  // The sub-key name is resolved below rw, so "b" removes A\B together with C under it, and the
  // handle still held on C then fails with ERROR_KEY_DELETED.
  EXPECT_EQ(SHDeleteKeyA(rw, "b"), ERROR_SUCCESS);
  EXPECT_EQ(SHDeleteKeyA(rw, "b"), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(SetDword(below, "x", 1), ERROR_KEY_DELETED);
  EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\A\\B", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
  RegCloseKey(below);
  RegCloseKey(rw);
  // The roots are separate files.
  EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\A", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
}

// Runs fn in a child process and returns its exit status.
template <class Fn>
int InChild(Fn fn) {
  pid_t pid = fork();
  // _exit ends the child without running atexit handlers or flushing the stdio buffers it
  // inherited, so the parent's test state is not torn down twice.
  if (pid == 0) _exit(fn());
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

TEST_F(RegistryStore, TwoProcessesWritingAtOnceLoseNothing) {
  constexpr int kWrites = 150;
  // Creates the key before forking so both children only open it and their writes do not race to
  // create it.
  RegCloseKey(Create(HKEY_LOCAL_MACHINE, "Software\\Shared"));
  auto writer = [](char tag) {
    return [tag] {
      HKEY key = nullptr;
      if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Shared", 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS) return 1;
      for (int i = 0; i < kWrites; ++i) {
        std::string name = tag + std::to_string(i);
        if (SetDword(key, name.c_str(), static_cast<DWORD>(i)) != ERROR_SUCCESS) return 2;
        // Each child also rewrites one shared-style value on every step, so both processes write
        // the file as often as possible and any lost update would show as a missing name.
        if (SetDword(key, tag == 'a' ? "last a" : "last b", static_cast<DWORD>(i)) != ERROR_SUCCESS) return 3;
      }
      return 0;
    };
  };
  pid_t a = fork();
  if (a == 0) _exit(writer('a')());
  pid_t b = fork();
  if (b == 0) _exit(writer('b')());
  int statusA = 0, statusB = 0;
  waitpid(a, &statusA, 0);
  waitpid(b, &statusB, 0);
  ASSERT_TRUE(WIFEXITED(statusA) && WEXITSTATUS(statusA) == 0);
  ASSERT_TRUE(WIFEXITED(statusB) && WEXITSTATUS(statusB) == 0);

  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Shared", 0, KEY_READ, &key), ERROR_SUCCESS);
  // 150 names from each writer plus "last a" and "last b" give 302 values.
  EXPECT_EQ(ValueNames(key).size(), 2u * kWrites + 2);
  for (char tag : {'a', 'b'}) {
    for (int i = 0; i < kWrites; ++i) {
      std::string name = tag + std::to_string(i);
      DWORD value = 0, size = 4;
      ASSERT_EQ(RegQueryValueExA(key, name.c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size),
                ERROR_SUCCESS)
          << name;
      EXPECT_EQ(value, static_cast<DWORD>(i));
    }
  }
  RegCloseKey(key);
}

TEST_F(RegistryStore, ACrashBeforeTheRenameLeavesTheOldFileWhole) {
  HKEY key = Create(HKEY_CURRENT_USER, "Software\\Tavmor");
  ASSERT_EQ(SetDword(key, "kept", 7), ERROR_SUCCESS);
  std::string before = FileText(HKEY_CURRENT_USER);

  int status = InChild([&] {
    // The hook exits with 9, distinct from the 0 the lambda would return, so a status of 9 proves
    // the child died after writing the new file but before renaming it.
    platform::SetRegistryBeforeRenameHook([] { _exit(9); });
    SetDword(key, "lost", 8);
    return 0;
  });
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 9);  // died between writing and renaming
  EXPECT_EQ(FileText(HKEY_CURRENT_USER), before);
  // The parent's handle still works and reads the untouched file, where the child's value never
  // arrived.
  EXPECT_EQ(Get(key, "lost"), "<missing>");

  // The next writer clears the leftover and carries on.
  ASSERT_EQ(SetDword(key, "next", 9), ERROR_SUCCESS);
  int files = 0;
  for (const auto& entry : fs::directory_iterator(dir_.path())) {
    files++;
    EXPECT_EQ(entry.path().filename().string().find(".tmp."), std::string::npos) << entry.path();
  }
  // Only the root's file and its lock remain: the next writer removed the temporary file the dead
  // child left, so no ".tmp." name is present.
  EXPECT_EQ(files, 2);  // the root's file and its lock
  DWORD value = 0, size = 4;
  EXPECT_EQ(RegQueryValueExA(key, "kept", nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size), ERROR_SUCCESS);
  EXPECT_EQ(value, 7u);
  RegCloseKey(key);
}

TEST_F(RegistryStore, AnExceptionDuringAWriteReleasesTheLock) {
  auto open_descriptors = [] {
    // Counts this process's open descriptors through /proc, so a lock file held open after the
    // throw would raise the count.
    return std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator());
  };
  HKEY key = Create(HKEY_CURRENT_USER, "Software\\Tavmor");
  ASSERT_EQ(SetDword(key, "kept", 7), ERROR_SUCCESS);
  const auto before = open_descriptors();
  platform::SetRegistryBeforeRenameHook([] { throw std::runtime_error("write interrupted"); });
  // The exception from the hook passes out through RegSetValueExA to the caller.
  EXPECT_THROW(SetDword(key, "lost", 8), std::runtime_error);
  platform::SetRegistryBeforeRenameHook(nullptr);
  // A lock file left open would keep every later writer waiting.
  ASSERT_EQ(open_descriptors(), before);
  // This write succeeds only if the lock taken by the interrupted write was released.
  EXPECT_EQ(SetDword(key, "next", 9), ERROR_SUCCESS);
  EXPECT_EQ(Get(key, "lost"), "<missing>");
  RegCloseKey(key);
}

}  // namespace
