// Whole-file locks. Any range given is taken as the whole file: the lock is
// exclusive, never waits, and works on a descriptor opened read-only. It is
// held by the open descriptor, so another descriptor of the same file (in this
// or another process) cannot take it until it is released or the file closed.
#pragma once

#include "platform/win_types.h"

extern "C" {

// TRUE when the lock was taken; FALSE (last error 33) when another descriptor
// or this one already holds it, or (last error 6) for a handle that is no open file.
BOOL LockFile(HANDLE file, DWORD offset_low, DWORD offset_high, DWORD bytes_low, DWORD bytes_high);
// TRUE when the descriptor's lock is released; FALSE (last error 158) when
// it held none.
BOOL UnlockFile(HANDLE file, DWORD offset_low, DWORD offset_high, DWORD bytes_low, DWORD bytes_high);

}

namespace platform {

// Closing a descriptor releases its lock; CloseFile tells the lock book.
void ForgetFileLock(int fd);

}  // namespace platform
