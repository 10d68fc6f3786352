// The run-time library's untyped file routines (record size 1) as the module
// uses them: open by mode word, block read and write, seek, position, size,
// truncate, close. Every routine returns its I/O result: 0, or a Windows
// error number (2 not found, 3 path not found, 4 too many open files,
// 5 access denied, 6 invalid handle, ...), never a bare errno.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/files/win_error.h"
#include "platform/win_types.h"

namespace platform {

// Mode word: access from (mode & 0x1F0F), share code from (mode & 0x70) >> 4.
inline constexpr std::uint16_t kFileReadOnly = 0x0100;   // open existing, read
inline constexpr std::uint16_t kFileWriteOnly = 0x0101;  // open existing, write
inline constexpr std::uint16_t kFileCreate = 0x1202;     // create or empty, read and write
// Any other access value opens an existing file for reading and writing.

enum class FileAccess : std::uint8_t { kReadWrite = 0, kRead, kWrite, kCreate };
enum class FileShare : std::uint8_t { kExclusive = 1, kOthersRead, kOthersWrite, kOthersReadWrite };

FileAccess AccessOfMode(std::uint16_t mode);
// 1..4; every other code counts as exclusive.
FileShare ShareOfMode(std::uint16_t mode);

// The file record. Valid when zero-filled (closed), so it may sit in an object
// that is zero-filled before construction.
struct RunTimeFile {
  HANDLE handle = nullptr;  // the file's handle for LockFile/UnlockFile; null when closed
  FileAccess access = FileAccess::kReadWrite;
  FileShare share = FileShare::kExclusive;
  HANDLE share_handle = nullptr;  // extra descriptor holding the sharing marks of a write-only open
};

// Opens `name` by mode word. For modes that open an existing file, a name whose
// last component differs from the file on disk only in letter case is found.
// The share code is honoured between all files opened here, in this process
// and in others: an open that the access or share code of an open already
// there forbids fails with 32 (sharing violation), and a create then leaves the
// file as it was. Closes nothing: `f` must be closed (or zero) before.
DWORD OpenFile(RunTimeFile& f, std::string_view name, std::uint16_t mode);

// Transfers up to `count` bytes at the current position; `moved` receives how
// many moved. A short read at the end of the file is not an error (result 0).
DWORD BlockRead(RunTimeFile& f, void* buffer, std::size_t count, std::size_t& moved);

// Tests use this to make a disk fail: while set, BlockRead first asks it with
// the descriptor, the position and the count, and an errno it gives back
// fails the read as the system would have (nothing moves). 0 lets the read
// go on. Null turns it off.
using ReadFaultHook = int (*)(int fd, std::int64_t position, std::size_t count);
void SetReadFaultHook(ReadFaultHook hook);
DWORD BlockWrite(RunTimeFile& f, const void* buffer, std::size_t count, std::size_t& moved);

// Sets the position; beyond the end is allowed, a negative position is not (131).
DWORD Seek(RunTimeFile& f, std::int64_t position);
// Current position / size in bytes; -1 on failure (I/O result in IOResult()).
std::int64_t FilePos(const RunTimeFile& f);
std::int64_t FileSize(const RunTimeFile& f);
// Cuts the file at the current position.
DWORD Truncate(RunTimeFile& f);
// Closes the file; the record is closed afterwards even when the close failed.
DWORD CloseFile(RunTimeFile& f);

// The I/O result of this thread's last file routine, cleared by reading it.
DWORD IOResult();

bool IsOpen(const RunTimeFile& f);

// The descriptor behind a file handle; -1 for null or a handle that is no file.
int FdOfHandle(HANDLE h);
HANDLE HandleOfFd(int fd);

}  // namespace platform
