// Whole-file locks. Any range given is taken as the whole file. A lock works
// on a descriptor opened read-only and is held by the open descriptor, so
// another descriptor of the same file (in this or another process) cannot
// take a conflicting one until it is released or the file closed.
#pragma once

#include <chrono>

#include "platform/win_types.h"

extern "C" {

// Exclusive and without waiting. TRUE when the lock was taken; FALSE (last
// error 33) when another descriptor or this one already holds it, or (last
// error 6) for a handle that is no open file.
BOOL LockFile(HANDLE file, DWORD offset_low, DWORD offset_high, DWORD bytes_low, DWORD bytes_high);
// TRUE when the descriptor's lock (of either mode) is released; FALSE (last
// error 158) when it held none.
BOOL UnlockFile(HANDLE file, DWORD offset_low, DWORD offset_high, DWORD bytes_low, DWORD bytes_high);

}

namespace platform {

// Readers of a file share their lock; a writer holds it alone.
enum class LockMode { kShared, kExclusive };

// Takes the whole-file lock in `mode`, waiting up to `wait` while other
// descriptors hold a conflicting one. Results as LockFile's; last error 33
// when the conflict outlasted the wait.
BOOL LockWholeFile(HANDLE file, LockMode mode, std::chrono::milliseconds wait);

// Closing a descriptor releases its lock; CloseFile tells the lock book.
void ForgetFileLock(int fd);

}  // namespace platform
