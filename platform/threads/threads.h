#pragma once
// Threads, kernel-style handles, auto/manual-reset events, alertable waits,
// critical sections, interlocked counters and per-thread message queues:
// the calls the engine makes, by the names it makes them with.

#include <cstdint>

#include "platform/files/win_error.h"
#include "platform/win_types.h"

typedef std::uintptr_t ULONG_PTR;
typedef std::uintptr_t WPARAM;
typedef std::intptr_t LPARAM;
typedef std::intptr_t LRESULT;

inline constexpr DWORD INFINITE = 0xFFFFFFFFu;
inline constexpr DWORD WAIT_OBJECT_0 = 0;
inline constexpr DWORD WAIT_ABANDONED = 0x80;
inline constexpr DWORD WAIT_IO_COMPLETION = 0xC0;
inline constexpr DWORD WAIT_TIMEOUT = 0x102;
inline constexpr DWORD WAIT_FAILED = 0xFFFFFFFFu;
inline constexpr DWORD MAXIMUM_WAIT_OBJECTS = 64;

inline constexpr DWORD CREATE_SUSPENDED = 0x4;
inline constexpr DWORD QS_ALLINPUT = 0x4FF;
inline constexpr UINT PM_NOREMOVE = 0;
inline constexpr UINT PM_REMOVE = 1;
inline constexpr UINT WM_NULL = 0;
inline constexpr UINT WM_QUIT = 0x12;
inline constexpr UINT WM_USER = 0x400;

inline constexpr DWORD ERROR_INVALID_THREAD_ID = 1444;

// The pseudo-handle GetCurrentThread gives: "the calling thread".
#define CURRENT_THREAD_PSEUDO_HANDLE (reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(-2)))

struct MSG {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  DWORD time;
};

// Opaque to its users; InitializeCriticalSection gives it a recursive lock.
struct CRITICAL_SECTION {
  void* impl;
};

typedef unsigned (*THREAD_START_ROUTINE)(void*);
typedef void (*PAPCFUNC)(ULONG_PTR);

extern "C" {

// Threads. _beginthreadex returns 0 and sets the last error on failure; the
// thread's handle is signalled when its procedure has returned.
std::uintptr_t _beginthreadex(void* security, unsigned stackSize, THREAD_START_ROUTINE start, void* arg,
                              unsigned flags, unsigned* threadId);
DWORD ResumeThread(HANDLE thread);  // previous suspend count, or 0xFFFFFFFF
DWORD GetCurrentThreadId();
HANDLE GetCurrentThread();
DWORD QueueUserAPC(PAPCFUNC fn, HANDLE thread, ULONG_PTR data);

// Events and handles.
HANDLE CreateEventA(void* security, BOOL manualReset, BOOL initialState, const char* name);
BOOL SetEvent(HANDLE event);
BOOL ResetEvent(HANDLE event);
BOOL CloseHandle(HANDLE handle);

// Waits. An alertable wait runs the calling thread's queued APCs and then
// returns WAIT_IO_COMPLETION.
DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds);
DWORD WaitForMultipleObjectsEx(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD milliseconds,
                               BOOL alertable);
// Also wakes (WAIT_OBJECT_0 + count) when the calling thread's message queue
// holds a message.
DWORD MsgWaitForMultipleObjectsEx(DWORD count, const HANDLE* handles, DWORD milliseconds, DWORD wakeMask,
                                  DWORD flags);

// Per-thread message queues. There are no windows: every message is a thread
// message (hwnd null), and dispatching one only consumes it.
BOOL PostThreadMessageA(DWORD threadId, UINT message, WPARAM wParam, LPARAM lParam);
BOOL PeekMessageA(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags);
BOOL GetMessageA(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax);  // 0 on WM_QUIT, -1 on bad args
LRESULT DispatchMessageA(const MSG* msg);

// Critical sections (recursive, like the ones the engine expects).
void InitializeCriticalSection(CRITICAL_SECTION* section);
void EnterCriticalSection(CRITICAL_SECTION* section);
void LeaveCriticalSection(CRITICAL_SECTION* section);
void DeleteCriticalSection(CRITICAL_SECTION* section);

LONG InterlockedIncrement(LONG volatile* value);
LONG InterlockedDecrement(LONG volatile* value);

}  // extern "C"
