#include "platform/files/file_lock.h"

#include <cerrno>
#include <mutex>
#include <set>
#include <sys/file.h>
#include <thread>

#include "platform/files/run_time_file.h"
#include "platform/files/win_error.h"

namespace {

// Descriptors whose lock was taken here, so that a second lock or an unlock
// without a lock fails as callers expect.
struct Held {
  std::mutex mutex;
  std::set<int> fds;
};

Held& held() {
  static Held* h = new Held;
  return *h;
}

int Flock(int fd, int operation) {
  int rc;
  do {
    rc = ::flock(fd, operation);
  } while (rc != 0 && errno == EINTR);
  return rc;
}

BOOL Fail(DWORD error) {
  SetLastError(error);
  return FALSE;
}

// One attempt without waiting: 1 taken, 0 held elsewhere, -1 failed (last error set).
int TryLock(int fd, int operation) {
  Held& h = held();
  std::lock_guard<std::mutex> g(h.mutex);
  if (h.fds.count(fd) != 0) {
    SetLastError(ERROR_LOCK_VIOLATION);
    return -1;
  }
  if (Flock(fd, operation | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) return 0;
    SetLastError(platform::Win32ErrorFromErrno(errno));
    return -1;
  }
  h.fds.insert(fd);
  return 1;
}

}  // namespace

extern "C" BOOL LockFile(HANDLE file, DWORD, DWORD, DWORD, DWORD) {
  return platform::LockWholeFile(file, platform::LockMode::kExclusive, std::chrono::milliseconds(0));
}

extern "C" BOOL UnlockFile(HANDLE file, DWORD, DWORD, DWORD, DWORD) {
  int fd = platform::FdOfHandle(file);
  if (fd < 0) return Fail(ERROR_INVALID_HANDLE);
  Held& h = held();
  std::lock_guard<std::mutex> g(h.mutex);
  if (h.fds.count(fd) == 0) return Fail(ERROR_NOT_LOCKED);
  if (Flock(fd, LOCK_UN) != 0) return Fail(platform::Win32ErrorFromErrno(errno));
  h.fds.erase(fd);
  return TRUE;
}

namespace platform {

BOOL LockWholeFile(HANDLE file, LockMode mode, std::chrono::milliseconds wait) {
  int fd = FdOfHandle(file);
  if (fd < 0) return Fail(ERROR_INVALID_HANDLE);
  const int operation = mode == LockMode::kShared ? LOCK_SH : LOCK_EX;
  // flock cannot wait with a bound, so the wait polls; holders keep their
  // lock only for a moment, so short steps cost little.
  const auto deadline = std::chrono::steady_clock::now() + wait;
  for (;;) {
    int taken = TryLock(fd, operation);
    if (taken != 0) return taken > 0 ? TRUE : FALSE;
    if (std::chrono::steady_clock::now() >= deadline) return Fail(ERROR_LOCK_VIOLATION);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

void ForgetFileLock(int fd) {
  Held& h = held();
  std::lock_guard<std::mutex> g(h.mutex);
  h.fds.erase(fd);
}

}  // namespace platform
