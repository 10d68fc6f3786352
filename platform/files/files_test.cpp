/*
 * Tests the run-time file layer and whole-file locks. It covers mode words decoded into access and
 * share, open errors reported as Windows numbers and read once through IOResult, and reads,
 * writes, seeks and truncation on a RunTimeFile. It also covers share conflicts between opens,
 * case-insensitive name lookup, and shared and exclusive locks with bounded waits. Cross-process
 * cases fork a child that holds a file or lock and synchronise through two pipes: the child
 * reports on ready, then blocks on done until the parent has checked the conflict.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/files/file_lock.h"
#include "platform/files/file_names.h"
#include "platform/files/run_time_file.h"
#include "platform/memory/global_memory.h"
#include "testkit/permission_override.h"
#include "testkit/temp_dir.h"

namespace platform {
namespace {

// Each test gets its own temporary directory; SetUp stops the test when it could not be made.
class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(dir_.path().empty()); }

  testkit::TempDir dir_{"tavmor-files"};
};

// The table pairs each mode word with its decoded access and share. For example, 0x122 gives
// read-write with others allowed to read, 0x1202 gives create, and a word with no share nibble, or
// share code 0, 5 or 7, counts as exclusive.
TEST(FileMode, AccessAndShareFromModeWord) {
  struct Case {
    std::uint16_t mode;
    FileAccess access;
    FileShare share;
  } cases[] = {
      {0x120, FileAccess::kRead, FileShare::kOthersRead},
      {0x140, FileAccess::kRead, FileShare::kOthersReadWrite},
      {0x122, FileAccess::kReadWrite, FileShare::kOthersRead},
      {0x112, FileAccess::kReadWrite, FileShare::kExclusive},
      {0x1202, FileAccess::kCreate, FileShare::kExclusive},
      {0x131, FileAccess::kWrite, FileShare::kOthersWrite},
      {0x100, FileAccess::kRead, FileShare::kExclusive},   // share code 0
      {0x150, FileAccess::kRead, FileShare::kExclusive},   // 5..7 count as exclusive
      {0x170, FileAccess::kRead, FileShare::kExclusive},
      {0x0002, FileAccess::kReadWrite, FileShare::kExclusive},
      {0x1302, FileAccess::kReadWrite, FileShare::kExclusive},  // not quite create
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AccessOfMode(c.mode), c.access) << std::hex << c.mode;
    EXPECT_EQ(ShareOfMode(c.mode), c.share) << std::hex << c.mode;
  }
}

// Missing file in an existing folder is file-not-found. A missing folder, an empty name or a path
// through a regular file is path-not-found. Opening a folder as a file is access denied, and an
// embedded NUL byte is an invalid name.
TEST_F(FilesTest, OpenErrorsAreWindowsNumbers) {
  dir_.Write("present.dat", "x");
  ASSERT_EQ(::mkdir(dir_.File("folder").c_str(), 0755), 0);
  struct Case {
    std::string name;
    std::uint16_t mode;
    DWORD result;
  } cases[] = {
      {dir_.File("missing.dat"), 0x100, ERROR_FILE_NOT_FOUND},
      {dir_.File("missing.dat"), 0x122, ERROR_FILE_NOT_FOUND},
      {dir_.File("no-folder/missing.dat"), 0x120, ERROR_PATH_NOT_FOUND},
      {dir_.File("no-folder/out.txt"), 0x1202, ERROR_PATH_NOT_FOUND},
      {dir_.File("present.dat/inner"), 0x120, ERROR_PATH_NOT_FOUND},
      {dir_.File("folder"), 0x120, ERROR_ACCESS_DENIED},
      {dir_.File("folder"), 0x1202, ERROR_ACCESS_DENIED},
      {"", 0x120, ERROR_PATH_NOT_FOUND},
      {std::string("a\0b", 3), 0x120, ERROR_INVALID_NAME},
      {dir_.File("present.dat"), 0x120, ERROR_SUCCESS},
  };
  for (const auto& c : cases) {
    RunTimeFile f;
    // OpenFile both returns the error and stores it for IOResult, which the next two checks read.
    EXPECT_EQ(OpenFile(f, c.name, c.mode), c.result) << c.name << " mode " << std::hex << c.mode;
    EXPECT_EQ(IsOpen(f), c.result == ERROR_SUCCESS);
    EXPECT_EQ(IOResult(), c.result);
    EXPECT_EQ(IOResult(), ERROR_SUCCESS);  // reading it clears it
    CloseFile(f);
  }
}

// The file's mode is set to 0, and the open runs in a child through the testkit helper, whose int
// return carries the open's result back for comparison.
TEST_F(FilesTest, AccessDeniedWithoutPermission) {
  dir_.Write("secret.dat", "x");
  ASSERT_EQ(::chmod(dir_.File("secret.dat").c_str(), 0), 0);
  const std::string name = dir_.File("secret.dat");
  EXPECT_EQ(testkit::InChildWithoutPermissionOverride([&] {
              RunTimeFile f;
              return static_cast<int>(OpenFile(f, name, 0x120));
            }),
            static_cast<int>(ERROR_ACCESS_DENIED));
}

// The soft descriptor limit is lowered to 64, so 80 opens must run into it. The loop stops at the
// first failure, and the old limit is restored before anything is checked so later tests keep
// their descriptors.
TEST_F(FilesTest, TooManyOpenFiles) {
  dir_.Write("a.dat", "x");
  rlimit old{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &old), 0);
  std::vector<RunTimeFile> files;
  rlimit low = old;
  low.rlim_cur = 64;
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
  DWORD result = ERROR_SUCCESS;
  for (int i = 0; i < 80 && result == ERROR_SUCCESS; ++i) {
    files.emplace_back();
    result = OpenFile(files.back(), dir_.File("a.dat"), 0x140);
  }
  ::setrlimit(RLIMIT_NOFILE, &old);
  for (auto& f : files) CloseFile(f);
  EXPECT_EQ(result, ERROR_TOO_MANY_OPEN_FILES);
}

// The create mode cuts an existing file to zero length when it opens, and the same record can then
// write, seek back and read.
TEST_F(FilesTest, CreateEmptiesAnExistingFile) {
  dir_.Write("out.txt", "old content");
  RunTimeFile f;
  ASSERT_EQ(OpenFile(f, dir_.File("out.txt"), 0x1202), ERROR_SUCCESS);
  EXPECT_EQ(FileSize(f), 0);
  std::size_t moved = 0;
  EXPECT_EQ(BlockWrite(f, "new", 3, moved), ERROR_SUCCESS);
  EXPECT_EQ(moved, 3u);
  // A created file can be read back through the same record.
  ASSERT_EQ(Seek(f, 0), ERROR_SUCCESS);
  char buf[8] = {};
  EXPECT_EQ(BlockRead(f, buf, 3, moved), ERROR_SUCCESS);
  EXPECT_EQ(std::string(buf, moved), "new");
  EXPECT_EQ(CloseFile(f), ERROR_SUCCESS);
  EXPECT_EQ(dir_.Read("out.txt"), "new");
}

// Reading past the end is no error. With 10 bytes and the position at 6, a 16-byte request moves 4
// and leaves the position at 10; a further read moves 0.
TEST_F(FilesTest, ReadPastTheEndMovesFewerBytesWithoutError) {
  dir_.Write("data.dat", "0123456789");
  RunTimeFile f;
  ASSERT_EQ(OpenFile(f, dir_.File("data.dat"), 0x120), ERROR_SUCCESS);
  EXPECT_EQ(FileSize(f), 10);
  ASSERT_EQ(Seek(f, 6), ERROR_SUCCESS);
  EXPECT_EQ(FilePos(f), 6);
  char buf[16] = {};
  // moved starts at 99 so the check proves it was overwritten.
  std::size_t moved = 99;
  EXPECT_EQ(BlockRead(f, buf, 16, moved), ERROR_SUCCESS);
  EXPECT_EQ(std::string(buf, moved), "6789");
  EXPECT_EQ(FilePos(f), 10);
  EXPECT_EQ(BlockRead(f, buf, 4, moved), ERROR_SUCCESS);
  EXPECT_EQ(moved, 0u);
  CloseFile(f);
}

// One record opens the file read-only and the other write-only. Each operation in the wrong
// direction is refused, and the file's content stays intact.
TEST_F(FilesTest, WrongDirectionAndBadArgumentsFail) {
  dir_.Write("data.dat", "0123456789");
  RunTimeFile reader, writer;
  ASSERT_EQ(OpenFile(reader, dir_.File("data.dat"), 0x140), ERROR_SUCCESS);
  ASSERT_EQ(OpenFile(writer, dir_.File("data.dat"), 0x141), ERROR_SUCCESS);
  // moved starts at 7 to prove that a refused write sets it to 0.
  std::size_t moved = 7;
  char buf[4];
  EXPECT_EQ(BlockWrite(reader, "ab", 2, moved), ERROR_ACCESS_DENIED);
  EXPECT_EQ(moved, 0u);
  EXPECT_EQ(Truncate(reader), ERROR_ACCESS_DENIED);
  EXPECT_EQ(BlockRead(writer, buf, 2, moved), ERROR_ACCESS_DENIED);
  EXPECT_EQ(BlockRead(reader, nullptr, 2, moved), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(Seek(reader, -1), ERROR_NEGATIVE_SEEK);
  EXPECT_EQ(FilePos(reader), 0);  // the failed seek moved nothing
  CloseFile(reader);
  CloseFile(writer);
  EXPECT_EQ(dir_.Read("data.dat"), "0123456789");
}

// A value-initialised record and one already closed must both fail every operation with invalid
// handle; position and size report -1, and a second close fails too.
TEST_F(FilesTest, ClosedOrZeroRecordIsRefused) {
  RunTimeFile zero{};
  RunTimeFile closed;
  dir_.Write("data.dat", "x");
  ASSERT_EQ(OpenFile(closed, dir_.File("data.dat"), 0x120), ERROR_SUCCESS);
  ASSERT_EQ(CloseFile(closed), ERROR_SUCCESS);
  for (RunTimeFile* f : {&zero, &closed}) {
    std::size_t moved = 5;
    char buf[2];
    EXPECT_EQ(BlockRead(*f, buf, 1, moved), ERROR_INVALID_HANDLE);
    EXPECT_EQ(moved, 0u);
    EXPECT_EQ(BlockWrite(*f, "a", 1, moved), ERROR_INVALID_HANDLE);
    EXPECT_EQ(Seek(*f, 0), ERROR_INVALID_HANDLE);
    EXPECT_EQ(FilePos(*f), -1);
    EXPECT_EQ(FileSize(*f), -1);
    EXPECT_EQ(Truncate(*f), ERROR_INVALID_HANDLE);
    EXPECT_EQ(CloseFile(*f), ERROR_INVALID_HANDLE);
  }
}

// Truncate cuts at the current position, 4 of 10 bytes. Seeking to 6 and writing one byte then
// leaves two zero bytes in the gap, 7 bytes in all.
TEST_F(FilesTest, TruncateCutsAtThePosition) {
  dir_.Write("user.dic", "0123456789");
  RunTimeFile f;
  ASSERT_EQ(OpenFile(f, dir_.File("user.dic"), 0x122), ERROR_SUCCESS);
  ASSERT_EQ(Seek(f, 4), ERROR_SUCCESS);
  EXPECT_EQ(Truncate(f), ERROR_SUCCESS);
  EXPECT_EQ(FileSize(f), 4);
  // Seeking beyond the end and writing extends the file.
  ASSERT_EQ(Seek(f, 6), ERROR_SUCCESS);
  std::size_t moved = 0;
  ASSERT_EQ(BlockWrite(f, "Z", 1, moved), ERROR_SUCCESS);
  CloseFile(f);
  EXPECT_EQ(dir_.Read("user.dic"), std::string("0123\0\0Z", 7));
}

// Each pair opens the same file twice. The second open is refused when either side denies the
// access the other asks for.
TEST_F(FilesTest, ShareCodesBetweenOpens) {
  struct Case {
    std::uint16_t first, second;
    DWORD result;
  } cases[] = {
      {0x140, 0x140, ERROR_SUCCESS},            // dictionaries: readers that allow everything
      {0x120, 0x120, ERROR_SUCCESS},            // readers that deny writing
      {0x122, 0x140, ERROR_SUCCESS},            // a writer that lets others read
      {0x131, 0x131, ERROR_SUCCESS},            // writers that let others write
      {0x120, 0x122, ERROR_SHARING_VIOLATION},  // writing denied by the first
      {0x122, 0x120, ERROR_SHARING_VIOLATION},  // second denies writing, first writes
      {0x112, 0x140, ERROR_SHARING_VIOLATION},  // exclusive first
      {0x140, 0x112, ERROR_SHARING_VIOLATION},  // exclusive second
      {0x100, 0x140, ERROR_SHARING_VIOLATION},  // share code 0 is exclusive
      {0x150, 0x140, ERROR_SHARING_VIOLATION},  // share code 5 is exclusive
      {0x170, 0x140, ERROR_SHARING_VIOLATION},  // share code 7 is exclusive
      {0x140, 0x141, ERROR_SUCCESS},            // write-only second, writing allowed
      {0x120, 0x141, ERROR_SHARING_VIOLATION},  // write-only second, writing denied
      {0x141, 0x112, ERROR_SHARING_VIOLATION},  // write-only first, exclusive second
      {0x140, 0x101, ERROR_SHARING_VIOLATION},  // write-only with share code 0: exclusive
      {0x140, 0x1202, ERROR_SHARING_VIOLATION},  // create exclusive over an open file
  };
  for (const auto& c : cases) {
    // The file is rewritten each round, so a refused create that emptied it would show in the
    // content check.
    dir_.Write("shared.dat", "content");
    RunTimeFile first, second;
    ASSERT_EQ(OpenFile(first, dir_.File("shared.dat"), c.first), ERROR_SUCCESS) << std::hex << c.first;
    EXPECT_EQ(OpenFile(second, dir_.File("shared.dat"), c.second), c.result)
        << std::hex << c.first << " then " << c.second;
    EXPECT_EQ(IsOpen(second), c.result == ERROR_SUCCESS);
    CloseFile(second);
    CloseFile(first);
    EXPECT_EQ(dir_.Read("shared.dat"), "content");  // a refused create empties nothing
    // Once the first is closed the second open succeeds.
    ASSERT_EQ(OpenFile(second, dir_.File("shared.dat"), c.second), ERROR_SUCCESS);
    CloseFile(second);
  }
}

// The child opens the file exclusively and holds it until the parent writes to done. The parent's
// read open must be refused while the child holds it, and succeed after the child has exited.
TEST_F(FilesTest, ExclusiveOpenInAnotherProcessIsRespected) {
  dir_.Write("user.NDI", "index");
  int ready[2], done[2];
  ASSERT_EQ(::pipe(ready), 0);
  ASSERT_EQ(::pipe(done), 0);
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    RunTimeFile f;
    // OpenFile returns 0 on success.
    char c = OpenFile(f, dir_.File("user.NDI"), 0x112) == 0 ? 'y' : 'n';
    (void)!::write(ready[1], &c, 1);
    (void)!::read(done[0], &c, 1);
    ::_exit(0);
  }
  char c = 0;
  // Blocks until the child has finished its open, so the conflict check cannot run ahead of it.
  ASSERT_EQ(::read(ready[0], &c, 1), 1);
  EXPECT_EQ(c, 'y');
  RunTimeFile f;
  EXPECT_EQ(OpenFile(f, dir_.File("user.NDI"), 0x140), ERROR_SHARING_VIOLATION);
  (void)!::write(done[1], "x", 1);
  int status = 0;
  ::waitpid(child, &status, 0);
  // The child has exited, so its descriptor and the hold it had are gone.
  EXPECT_EQ(OpenFile(f, dir_.File("user.NDI"), 0x140), ERROR_SUCCESS);
  CloseFile(f);
  for (int fd : {ready[0], ready[1], done[0], done[1]}) ::close(fd);
}

// Names that differ only in letter case resolve to the existing file, both through
// ResolveFileNameCase and through OpenFile. A missing folder or a trailing slash leaves the path
// unchanged.
TEST_F(FilesTest, NameIsFoundWithoutRegardToCase) {
  dir_.Write("gen_dr.dic", "dictionary");
  dir_.Write("Flex0.DAT", "table");
  struct Case {
    std::string asked, found;
  } cases[] = {
      {dir_.File("gen_DR.dic"), dir_.File("gen_dr.dic")},
      {dir_.File("GEN_DR.DIC"), dir_.File("gen_dr.dic")},
      {dir_.File("flex0.dat"), dir_.File("Flex0.DAT")},
      {dir_.File("gen_dr.dic"), dir_.File("gen_dr.dic")},
      {dir_.File("gen_DR.NDI"), dir_.File("gen_DR.NDI")},          // nothing matches: unchanged
      {dir_.File("no-folder/gen_DR.dic"), dir_.File("no-folder/gen_DR.dic")},
      {dir_.path() + "/", dir_.path() + "/"},
  };
  for (const auto& c : cases) EXPECT_EQ(ResolveFileNameCase(c.asked), c.found);

  RunTimeFile f;
  // Opening by a differently cased name reads the real file's content.
  ASSERT_EQ(OpenFile(f, dir_.File("gen_DR.dic"), 0x140), ERROR_SUCCESS);
  char buf[16];
  std::size_t moved = 0;
  BlockRead(f, buf, sizeof buf, moved);
  EXPECT_EQ(std::string(buf, moved), "dictionary");
  CloseFile(f);
  // Creating never lands on a file of another case.
  ASSERT_EQ(OpenFile(f, dir_.File("GEN_DR.dic"), 0x1202), ERROR_SUCCESS);
  CloseFile(f);
  // The existing file keeps its content, so the create made a new file with exactly the name asked
  // for.
  EXPECT_EQ(dir_.Read("gen_dr.dic"), "dictionary");
}

// With three variants present, an exact spelling is returned as is. Otherwise byte order puts
// upper-case letters first, so "TABLE.txt" sorts before "Table.txt", which sorts before
// "table.txt".
TEST_F(FilesTest, ExactNameWinsOverCaseVariants) {
  dir_.Write("Table.txt", "upper");
  dir_.Write("table.txt", "lower");
  dir_.Write("TABLE.txt", "caps");
  EXPECT_EQ(ResolveFileNameCase(dir_.File("table.txt")), dir_.File("table.txt"));
  // Among variants the smallest name in byte order: "TABLE.txt".
  EXPECT_EQ(ResolveFileNameCase(dir_.File("tAbLe.txt")), dir_.File("TABLE.txt"));
}

// Locks belong to a descriptor. A second lock on the same descriptor fails, and so does a lock
// from another descriptor of the same file. Unlocking without a lock fails, and closing a holder
// frees both its lock and its entry in the lock book.
TEST_F(FilesTest, WholeFileLockExcludesOtherDescriptors) {
  dir_.Write("gen_DR.NDI", "index");
  RunTimeFile first, second;
  ASSERT_EQ(OpenFile(first, dir_.File("gen_DR.NDI"), 0x140), ERROR_SUCCESS);  // read-only
  ASSERT_EQ(OpenFile(second, dir_.File("gen_DR.NDI"), 0x140), ERROR_SUCCESS);
  // The range arguments are ignored; any values lock or unlock the whole file.
  EXPECT_EQ(UnlockFile(first.handle, 0, 0, 0xFFFFFF, 0), FALSE);  // nothing to unlock yet
  EXPECT_EQ(GetLastError(), ERROR_NOT_LOCKED);
  EXPECT_EQ(LockFile(first.handle, 0, 0, 0xFFFFFF, 0), TRUE);
  EXPECT_EQ(LockFile(first.handle, 0, 0, 0xFFFFFF, 0), FALSE);  // already held
  EXPECT_EQ(LockFile(second.handle, 0, 0, 0xFFFFFF, 0), FALSE);
  EXPECT_EQ(GetLastError(), ERROR_LOCK_VIOLATION);
  EXPECT_EQ(UnlockFile(first.handle, 0, 0, 0xFFFFFF, 0), TRUE);
  EXPECT_EQ(UnlockFile(first.handle, 0, 0, 0xFFFFFF, 0), FALSE);
  EXPECT_EQ(LockFile(second.handle, 0, 0, 0xFFFFFF, 0), TRUE);
  // Closing the holder releases the lock, also for a file that reuses its descriptor.
  CloseFile(second);
  // second's lock ended with CloseFile, so first can now take it.
  EXPECT_EQ(LockFile(first.handle, 0, 0, 0xFFFFFF, 0), TRUE);
  RunTimeFile third;
  // third may receive second's old descriptor number. CloseFile removed that number from the lock
  // book, so third holds no lock and unlocking it fails.
  ASSERT_EQ(OpenFile(third, dir_.File("gen_DR.NDI"), 0x140), ERROR_SUCCESS);
  EXPECT_EQ(UnlockFile(third.handle, 0, 0, 0xFFFFFF, 0), FALSE);
  CloseFile(third);
  CloseFile(first);
}

// A lock held by a child process conflicts with the parent's own descriptor and is released when
// the child exits.
TEST_F(FilesTest, LockHeldByAnotherProcessFails) {
  dir_.Write("locked.NDI", "index");
  int ready[2], done[2];
  ASSERT_EQ(::pipe(ready), 0);
  ASSERT_EQ(::pipe(done), 0);
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    RunTimeFile f;
    // The child reports 'y' only when both the open and the lock succeeded.
    char c = OpenFile(f, dir_.File("locked.NDI"), 0x140) == 0 && LockFile(f.handle, 0, 0, 0xFFFFFF, 0) ? 'y' : 'n';
    (void)!::write(ready[1], &c, 1);
    (void)!::read(done[0], &c, 1);
    ::_exit(0);
  }
  char c = 0;
  ASSERT_EQ(::read(ready[0], &c, 1), 1);
  EXPECT_EQ(c, 'y');
  RunTimeFile f;
  ASSERT_EQ(OpenFile(f, dir_.File("locked.NDI"), 0x140), ERROR_SUCCESS);
  // LockFile does not wait, so it fails at once while the child holds the lock.
  EXPECT_EQ(LockFile(f.handle, 0, 0, 0xFFFFFF, 0), FALSE);
  (void)!::write(done[1], "x", 1);
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_EQ(LockFile(f.handle, 0, 0, 0xFFFFFF, 0), TRUE);  // released with the process
  CloseFile(f);
  for (int fd : {ready[0], ready[1], done[0], done[1]}) ::close(fd);
}

// Two shared locks coexist. An exclusive lock fails, even with a 30 ms wait, while any reader
// still holds one, and succeeds once both have unlocked. From then on a reader is kept out in
// turn.
TEST_F(FilesTest, ReadersShareTheLockAndAWriterWaitsForThem) {
  dir_.Write("gen_RD.NDI", "index");
  RunTimeFile reader1, reader2, writer;
  for (RunTimeFile* f : {&reader1, &reader2, &writer}) {
    ASSERT_EQ(OpenFile(*f, dir_.File("gen_RD.NDI"), 0x140), ERROR_SUCCESS);
  }
  const std::chrono::milliseconds none(0), brief(30);
  EXPECT_EQ(LockWholeFile(reader1.handle, LockMode::kShared, none), TRUE);
  EXPECT_EQ(LockWholeFile(reader2.handle, LockMode::kShared, none), TRUE);
  EXPECT_EQ(LockWholeFile(reader1.handle, LockMode::kShared, none), FALSE);  // already held
  // The wait polls in 5 ms steps until its 30 ms deadline passes, then gives up with lock
  // violation.
  EXPECT_EQ(LockWholeFile(writer.handle, LockMode::kExclusive, brief), FALSE);
  EXPECT_EQ(GetLastError(), ERROR_LOCK_VIOLATION);
  // LockFile asks for an exclusive lock without waiting, so it fails the same way.
  EXPECT_EQ(LockFile(writer.handle, 0, 0, 0xFFFFFF, 0), FALSE);
  EXPECT_EQ(UnlockFile(reader1.handle, 0, 0, 0xFFFFFF, 0), TRUE);
  EXPECT_EQ(LockWholeFile(writer.handle, LockMode::kExclusive, brief), FALSE);  // one reader left
  EXPECT_EQ(UnlockFile(reader2.handle, 0, 0, 0xFFFFFF, 0), TRUE);
  EXPECT_EQ(LockWholeFile(writer.handle, LockMode::kExclusive, none), TRUE);
  EXPECT_EQ(LockWholeFile(reader1.handle, LockMode::kShared, brief), FALSE);
  EXPECT_EQ(GetLastError(), ERROR_LOCK_VIOLATION);
  for (RunTimeFile* f : {&reader1, &reader2, &writer}) CloseFile(*f);
  // After CloseFile the record's handle names no open file any more.
  EXPECT_EQ(LockWholeFile(reader1.handle, LockMode::kShared, none), FALSE);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

// A writer in another process: a reader waits for it, gives up after its
// bound, and gets the lock once the writer lets go within the bound.
TEST_F(FilesTest, AReaderWaitsABoundedTimeForAWriterInAnotherProcess) {
  dir_.Write("written.NDI", "index");
  int ready[2], done[2];
  ASSERT_EQ(::pipe(ready), 0);
  ASSERT_EQ(::pipe(done), 0);
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child opens for read-write and takes the exclusive lock, then reports. It unlocks at the
  // first byte on done and waits for a second byte before exiting, so the reader's success comes
  // from the unlock, not from the process ending.
  if (child == 0) {
    RunTimeFile f;
    char c = OpenFile(f, dir_.File("written.NDI"), 0x122) == 0 &&
                     LockWholeFile(f.handle, LockMode::kExclusive, std::chrono::milliseconds(0))
                 ? 'y'
                 : 'n';
    (void)!::write(ready[1], &c, 1);
    (void)!::read(done[0], &c, 1);
    UnlockFile(f.handle, 0, 0, 0xFFFFFF, 0);
    (void)!::read(done[0], &c, 1);  // the reader has its lock
    ::_exit(0);
  }
  char c = 0;
  ASSERT_EQ(::read(ready[0], &c, 1), 1);
  EXPECT_EQ(c, 'y');
  RunTimeFile f;
  ASSERT_EQ(OpenFile(f, dir_.File("written.NDI"), 0x140), ERROR_SUCCESS);
  // A 50 ms wait runs out while the child still holds its lock.
  EXPECT_EQ(LockWholeFile(f.handle, LockMode::kShared, std::chrono::milliseconds(50)), FALSE);
  EXPECT_EQ(GetLastError(), ERROR_LOCK_VIOLATION);
  // After 100 ms this thread tells the child to unlock, while the main thread is already polling
  // within its 30 s bound.
  std::thread release([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    (void)!::write(done[1], "x", 1);
  });
  EXPECT_EQ(LockWholeFile(f.handle, LockMode::kShared, std::chrono::seconds(30)), TRUE);
  release.join();
  (void)!::write(done[1], "x", 1);
  int status = 0;
  ::waitpid(child, &status, 0);
  CloseFile(f);
  for (int fd : {ready[0], ready[1], done[0], done[1]}) ::close(fd);
}

// Handles that map to no open descriptor are refused with invalid handle by both LockFile and
// UnlockFile. These are null, -1, a global memory block, a descriptor number far above any open
// one, and small raw integers.
TEST(FileLock, HandlesThatAreNoFileAreRefused) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 4);
  // Small numbers (other kernel objects' handles) are no descriptors, not even stdin's.
  for (HANDLE h : {static_cast<HANDLE>(nullptr), reinterpret_cast<HANDLE>(-1), static_cast<HANDLE>(block),
                   HandleOfFd(1000000), reinterpret_cast<HANDLE>(1), reinterpret_cast<HANDLE>(0x100)}) {
    EXPECT_EQ(LockFile(h, 0, 0, 0xFFFFFF, 0), FALSE);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    EXPECT_EQ(UnlockFile(h, 0, 0, 0xFFFFFF, 0), FALSE);
  }
  // HandleOfFd(0) maps back to descriptor 0, while the raw value 1 maps to no descriptor at all.
  EXPECT_EQ(FdOfHandle(HandleOfFd(0)), 0);
  EXPECT_EQ(FdOfHandle(reinterpret_cast<HANDLE>(1)), -1);
  GlobalFree(block);
}

// Several errno values share one Windows number: EMFILE and ENFILE both give 4, and EACCES, EPERM
// and EISDIR all give 5, while EROFS has a number of its own.
TEST(ErrnoMapping, CommonErrors) {
  struct Case {
    int err;
    DWORD win;
  } cases[] = {
      {0, 0},           {ENOENT, 2},  {ENOTDIR, 3}, {EMFILE, 4}, {ENFILE, 4},  {EACCES, 5},
      {EPERM, 5},       {EROFS, 19},   {EISDIR, 5},  {EBADF, 6},  {ENOMEM, 8},  {EWOULDBLOCK, 33},
      {EEXIST, 80},     {EINVAL, 87}, {ENOSPC, 112}, {ENAMETOOLONG, 206}, {EIO, 1117},
      {EFBIG, 223},     {EXDEV, 31},
  };
  for (const auto& c : cases) EXPECT_EQ(Win32ErrorFromErrno(c.err), c.win) << c.err;
}

}  // namespace
}  // namespace platform
