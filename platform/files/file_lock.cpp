#include "platform/files/file_lock.h"

#include <cerrno>
#include <sys/file.h>

#include "platform/files/run_time_file.h"
#include "platform/files/win_error.h"

namespace {

BOOL Flock(HANDLE file, int operation) {
  int fd = platform::FdOfHandle(file);
  if (fd < 0) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  int rc;
  do {
    rc = ::flock(fd, operation);
  } while (rc != 0 && errno == EINTR);
  if (rc == 0) return TRUE;
  SetLastError(errno == EWOULDBLOCK ? ERROR_LOCK_VIOLATION : platform::Win32ErrorFromErrno(errno));
  return FALSE;
}

}  // namespace

extern "C" BOOL LockFile(HANDLE file, DWORD, DWORD, DWORD, DWORD) { return Flock(file, LOCK_EX | LOCK_NB); }

extern "C" BOOL UnlockFile(HANDLE file, DWORD, DWORD, DWORD, DWORD) { return Flock(file, LOCK_UN); }
