#include "platform/files/file_lock.h"

#include <cerrno>
#include <mutex>
#include <set>
#include <sys/file.h>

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

}  // namespace

extern "C" BOOL LockFile(HANDLE file, DWORD, DWORD, DWORD, DWORD) {
  int fd = platform::FdOfHandle(file);
  if (fd < 0) return Fail(ERROR_INVALID_HANDLE);
  Held& h = held();
  std::lock_guard<std::mutex> g(h.mutex);
  if (h.fds.count(fd) != 0) return Fail(ERROR_LOCK_VIOLATION);
  if (Flock(fd, LOCK_EX | LOCK_NB) != 0) {
    return Fail(errno == EWOULDBLOCK ? ERROR_LOCK_VIOLATION : platform::Win32ErrorFromErrno(errno));
  }
  h.fds.insert(fd);
  return TRUE;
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

void ForgetFileLock(int fd) {
  Held& h = held();
  std::lock_guard<std::mutex> g(h.mutex);
  h.fds.erase(fd);
}

}  // namespace platform
