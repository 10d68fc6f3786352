#include "platform/files/run_time_file.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/file_lock.h"
#include "platform/files/file_names.h"

namespace platform {
namespace {

thread_local DWORD in_out_res = ERROR_SUCCESS;

std::atomic<ReadFaultHook> g_readFault{nullptr};

DWORD Result(DWORD code) {
  in_out_res = code;
  if (code != ERROR_SUCCESS) SetLastError(code);
  return code;
}

DWORD ErrnoResult(int err) { return Result(Win32ErrorFromErrno(err)); }

int OpenFlags(FileAccess access) {
  switch (access) {
    case FileAccess::kRead: return O_RDONLY;
    case FileAccess::kWrite: return O_WRONLY;
    case FileAccess::kCreate: return O_RDWR | O_CREAT;  // emptied once sharing allows it
    case FileAccess::kReadWrite: break;
  }
  return O_RDWR;
}

int OpenOnce(const std::string& path, int flags) {
  int fd;
  do {
    fd = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

// Sharing between opens is kept with open-file-description locks on four
// marker bytes far beyond any real data; they are independent of the
// whole-file locks of LockFile. Every open holds a shared lock on the markers
// of what it does (reads, writes) and of what it denies others (reading,
// writing), and then looks for another open holding a marker it conflicts
// with. Marking before looking means two racing opens cannot both miss each
// other.
constexpr off_t kShareMarkers = INT64_MAX - 16;
enum ShareMarker { kReads = 0, kWrites = 1, kDeniesRead = 2, kDeniesWrite = 3 };

struct flock MarkerLock(short type, ShareMarker m) {
  struct flock l{};
  l.l_type = type;
  l.l_whence = SEEK_SET;
  l.l_start = kShareMarkers + m;
  l.l_len = 1;
  return l;
}

// False when the file system keeps no such locks; sharing is then not enforced.
bool Mark(int fd, ShareMarker m) {
  struct flock l = MarkerLock(F_RDLCK, m);
  return ::fcntl(fd, F_OFD_SETLK, &l) == 0;
}

bool MarkedByOthers(int fd, ShareMarker m) {
  struct flock l = MarkerLock(F_WRLCK, m);
  return ::fcntl(fd, F_OFD_GETLK, &l) == 0 && l.l_type != F_UNLCK;
}

// Marks the open on `fd` and reports whether it may coexist with the others.
bool ShareAllows(int fd, FileAccess access, FileShare share) {
  bool reads = access != FileAccess::kWrite;
  bool writes = access != FileAccess::kRead;
  bool others_read = share == FileShare::kOthersRead || share == FileShare::kOthersReadWrite;
  bool others_write = share == FileShare::kOthersWrite || share == FileShare::kOthersReadWrite;
  bool marked = true;
  if (reads) marked = Mark(fd, kReads) && marked;
  if (writes) marked = Mark(fd, kWrites) && marked;
  if (!others_read) marked = Mark(fd, kDeniesRead) && marked;
  if (!others_write) marked = Mark(fd, kDeniesWrite) && marked;
  if (!marked) return true;
  if (reads && MarkedByOthers(fd, kDeniesRead)) return false;
  if (writes && MarkedByOthers(fd, kDeniesWrite)) return false;
  if (!others_read && MarkedByOthers(fd, kReads)) return false;
  if (!others_write && MarkedByOthers(fd, kWrites)) return false;
  return true;
}

}  // namespace

FileAccess AccessOfMode(std::uint16_t mode) {
  switch (mode & 0x1F0F) {
    case kFileReadOnly: return FileAccess::kRead;
    case kFileWriteOnly: return FileAccess::kWrite;
    case kFileCreate: return FileAccess::kCreate;
    default: return FileAccess::kReadWrite;
  }
}

FileShare ShareOfMode(std::uint16_t mode) {
  int code = (mode & 0x70) >> 4;
  if (code < 1 || code > 4) return FileShare::kExclusive;
  return static_cast<FileShare>(code);
}

// A file handle is the descriptor under a tag bit that no address and no
// small handle number of the other kernel objects carries, so a handle of
// another kind is never taken for a file, and zero is never a file.
constexpr std::uintptr_t kFileHandleTag = std::uintptr_t{1} << 62;

int FdOfHandle(HANDLE h) {
  auto v = reinterpret_cast<std::uintptr_t>(h);
  if (v < kFileHandleTag || v - kFileHandleTag > static_cast<std::uintptr_t>(INT_MAX)) return -1;
  int fd = static_cast<int>(v - kFileHandleTag);
  return ::fcntl(fd, F_GETFD) < 0 ? -1 : fd;
}

HANDLE HandleOfFd(int fd) {
  if (fd < 0) return nullptr;
  return reinterpret_cast<HANDLE>(kFileHandleTag + static_cast<std::uintptr_t>(fd));
}

bool IsOpen(const RunTimeFile& f) { return f.handle != nullptr; }

DWORD OpenFile(RunTimeFile& f, std::string_view name, std::uint16_t mode) {
  f = RunTimeFile{};
  f.access = AccessOfMode(mode);
  f.share = ShareOfMode(mode);
  if (name.empty()) return Result(ERROR_PATH_NOT_FOUND);
  if (name.find('\0') != std::string_view::npos) return Result(ERROR_INVALID_NAME);
  std::string path(name);
  int flags = OpenFlags(f.access);
  int fd = OpenOnce(path, flags);
  if (fd < 0 && errno == ENOENT && f.access != FileAccess::kCreate) {
    std::string resolved = ResolveFileNameCase(path);
    if (resolved != path) {
      fd = OpenOnce(resolved, flags);
      if (fd >= 0) path = resolved;
    }
    if (fd < 0) errno = ENOENT;
  }
  if (fd < 0) return Result(Win32ErrorForPath(errno, path.c_str()));
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    return Result(ERROR_ACCESS_DENIED);
  }
  // A write-only descriptor cannot hold the shared marker locks; a read-only
  // one of the same file holds them (none when the file cannot be read).
  int marks_fd = f.access == FileAccess::kWrite ? OpenOnce(path, O_RDONLY) : fd;
  if (marks_fd >= 0 && !ShareAllows(marks_fd, f.access, f.share)) {
    if (marks_fd != fd) ::close(marks_fd);
    ::close(fd);
    return Result(ERROR_SHARING_VIOLATION);
  }
  if (f.access == FileAccess::kCreate && ::ftruncate(fd, 0) != 0) {
    int err = errno;
    ::close(fd);
    return ErrnoResult(err);
  }
  f.handle = HandleOfFd(fd);
  if (marks_fd != fd) f.share_handle = HandleOfFd(marks_fd);
  return Result(ERROR_SUCCESS);
}

DWORD BlockRead(RunTimeFile& f, void* buffer, std::size_t count, std::size_t& moved) {
  moved = 0;
  int fd = FdOfHandle(f.handle);
  if (fd < 0) return Result(ERROR_INVALID_HANDLE);
  if (count == 0) return Result(ERROR_SUCCESS);
  if (buffer == nullptr) return Result(ERROR_INVALID_PARAMETER);
  if (f.access == FileAccess::kWrite) return Result(ERROR_ACCESS_DENIED);
  if (ReadFaultHook hook = g_readFault.load(std::memory_order_relaxed)) {
    if (int err = hook(fd, ::lseek(fd, 0, SEEK_CUR), count); err != 0) return ErrnoResult(err);
  }
  auto* p = static_cast<unsigned char*>(buffer);
  while (moved < count) {
    ssize_t n = ::read(fd, p + moved, count - moved);
    if (n < 0) {
      if (errno == EINTR) continue;
      return ErrnoResult(errno);
    }
    if (n == 0) break;
    moved += static_cast<std::size_t>(n);
  }
  return Result(ERROR_SUCCESS);
}

DWORD BlockWrite(RunTimeFile& f, const void* buffer, std::size_t count, std::size_t& moved) {
  moved = 0;
  int fd = FdOfHandle(f.handle);
  if (fd < 0) return Result(ERROR_INVALID_HANDLE);
  if (count == 0) return Result(ERROR_SUCCESS);
  if (buffer == nullptr) return Result(ERROR_INVALID_PARAMETER);
  if (f.access == FileAccess::kRead) return Result(ERROR_ACCESS_DENIED);
  const auto* p = static_cast<const unsigned char*>(buffer);
  while (moved < count) {
    ssize_t n = ::write(fd, p + moved, count - moved);
    if (n < 0) {
      if (errno == EINTR) continue;
      return ErrnoResult(errno);
    }
    if (n == 0) return Result(ERROR_DISK_FULL);
    moved += static_cast<std::size_t>(n);
  }
  return Result(ERROR_SUCCESS);
}

DWORD Seek(RunTimeFile& f, std::int64_t position) {
  int fd = FdOfHandle(f.handle);
  if (fd < 0) return Result(ERROR_INVALID_HANDLE);
  if (position < 0) return Result(ERROR_NEGATIVE_SEEK);
  if (::lseek(fd, static_cast<off_t>(position), SEEK_SET) < 0) return ErrnoResult(errno);
  return Result(ERROR_SUCCESS);
}

std::int64_t FilePos(const RunTimeFile& f) {
  int fd = FdOfHandle(f.handle);
  if (fd < 0) {
    Result(ERROR_INVALID_HANDLE);
    return -1;
  }
  off_t pos = ::lseek(fd, 0, SEEK_CUR);
  if (pos < 0) {
    ErrnoResult(errno);
    return -1;
  }
  Result(ERROR_SUCCESS);
  return pos;
}

std::int64_t FileSize(const RunTimeFile& f) {
  int fd = FdOfHandle(f.handle);
  if (fd < 0) {
    Result(ERROR_INVALID_HANDLE);
    return -1;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    ErrnoResult(errno);
    return -1;
  }
  Result(ERROR_SUCCESS);
  return st.st_size;
}

DWORD Truncate(RunTimeFile& f) {
  int fd = FdOfHandle(f.handle);
  if (fd < 0) return Result(ERROR_INVALID_HANDLE);
  if (f.access == FileAccess::kRead) return Result(ERROR_ACCESS_DENIED);
  off_t pos = ::lseek(fd, 0, SEEK_CUR);
  if (pos < 0) return ErrnoResult(errno);
  int rc;
  do {
    rc = ::ftruncate(fd, pos);
  } while (rc != 0 && errno == EINTR);
  if (rc != 0) return ErrnoResult(errno);
  return Result(ERROR_SUCCESS);
}

DWORD CloseFile(RunTimeFile& f) {
  int fd = FdOfHandle(f.handle);
  int marks_fd = FdOfHandle(f.share_handle);
  f.handle = nullptr;
  f.share_handle = nullptr;
  if (marks_fd >= 0) ::close(marks_fd);
  if (fd >= 0) ForgetFileLock(fd);
  if (fd < 0) return Result(ERROR_INVALID_HANDLE);
  // A close interrupted by a signal has still released the descriptor on
  // Linux; retrying could close a descriptor another thread just opened.
  if (::close(fd) != 0 && errno != EINTR) return ErrnoResult(errno);
  return Result(ERROR_SUCCESS);
}

DWORD IOResult() {
  DWORD r = in_out_res;
  in_out_res = ERROR_SUCCESS;
  return r;
}

void SetReadFaultHook(ReadFaultHook hook) { g_readFault.store(hook); }

}  // namespace platform
