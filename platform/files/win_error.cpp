/*
 * Keeps a Windows-style last error for each thread and turns errno values into Windows error
 * numbers. Win32ErrorForPath refines ENOENT by checking whether the folder part of the path exists
 * as a directory.
 */
#include "platform/files/win_error.h"

#include <cerrno>
#include <string>
#include <sys/stat.h>

namespace {
// Thread-local, so a failure on one thread never changes what GetLastError reports on another; it
// starts at success.
thread_local DWORD last_error = ERROR_SUCCESS;
}

extern "C" DWORD GetLastError(void) { return last_error; }
extern "C" void SetLastError(DWORD code) { last_error = code; }

namespace platform {

// Several errno values share one result, such as EPERM and EISDIR both giving access denied. Any
// errno not listed gives ERROR_GEN_FAILURE (31).
DWORD Win32ErrorFromErrno(int err) {
  switch (err) {
    case 0: return ERROR_SUCCESS;
    case ENOENT: return ERROR_FILE_NOT_FOUND;
    case ENOTDIR:
    case ELOOP: return ERROR_PATH_NOT_FOUND;
    case EMFILE:
    case ENFILE: return ERROR_TOO_MANY_OPEN_FILES;
    case EACCES:
    case EPERM:
    case EISDIR: return ERROR_ACCESS_DENIED;
    case EROFS: return ERROR_WRITE_PROTECT;
    case EBADF: return ERROR_INVALID_HANDLE;
    case ENOMEM: return ERROR_NOT_ENOUGH_MEMORY;
    case EBUSY:
    case ETXTBSY: return ERROR_SHARING_VIOLATION;
    case EWOULDBLOCK: return ERROR_LOCK_VIOLATION;
    case EEXIST: return ERROR_FILE_EXISTS;
    case EINVAL:
    case EOVERFLOW: return ERROR_INVALID_PARAMETER;
    case EFBIG: return ERROR_FILE_TOO_LARGE;
    case ENOSPC:
    case EDQUOT: return ERROR_DISK_FULL;
    case ENAMETOOLONG: return ERROR_FILENAME_EXCED_RANGE;
    case EIO: return ERROR_IO_DEVICE;
    default: return ERROR_GEN_FAILURE;
  }
}

// Example: "/data/a.txt" with ENOENT checks "/data", giving 3 if that is missing or not a
// directory and 2 otherwise. "/a" checks "/", and a name with no slash always gives 2.
DWORD Win32ErrorForPath(int err, const char* path) {
  if (err != ENOENT || path == nullptr) return Win32ErrorFromErrno(err);
  std::string p(path);
  auto slash = p.find_last_of('/');
  if (slash == std::string::npos) return ERROR_FILE_NOT_FOUND;
  std::string folder = slash == 0 ? std::string("/") : p.substr(0, slash);
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return ERROR_PATH_NOT_FOUND;
  return ERROR_FILE_NOT_FOUND;
}

}  // namespace platform
