#include "engine/common/threads.h"

#include <utility>

#include "engine/common/exceptions.h"
#include "platform/com/apartment.h"

namespace engine {

Thread::Thread() {
  handle = reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, &ThreadEntry, this, CREATE_SUSPENDED, nullptr));
  if (handle == nullptr) throw static_cast<long>(E_FAIL);
  refCount = 1;
}

Thread::~Thread() {
  if (handle != nullptr) CloseHandle(handle);
}

void Thread::Abort() {
  state = kFailed;
  OnAbort();
}

void Thread::Exit() {
  int current = state;
  while (current != kFailed && !state.compare_exchange_weak(current, kFinished)) {
  }
}

LONG Thread::AddRef() { return ++refCount; }

LONG Thread::Release() {
  LONG count = --refCount;
  if (count == 0) delete this;
  return count;
}

unsigned Thread::ThreadEntry(void* self) {
  static_cast<Thread*>(self)->ThreadMain();
  return 0;
}

void Thread::ThreadMain() {
  try {
    Init();
    int created = kCreated;
    state.compare_exchange_strong(created, kRunning);  // an Abort before this stays
    Run();
  } catch (...) {
    state = kFailed;
  }
  Exit();
  Release();
}

OLECallThread::OLECallThread(DWORD timeout) : waitTimeout(timeout) {
  doneEvent = CreateEventA(nullptr, FALSE, FALSE, nullptr);
  if (doneEvent == nullptr) throw SystemErrorException("CreateEvent", static_cast<int>(GetLastError()));
}

OLECallThread::~OLECallThread() {
  if (doneEvent != nullptr) CloseHandle(doneEvent);
}

void OLECallThread::Init() {
  // Whatever the result, the thread goes on; a failed join is simply not
  // undone in Exit.
  joinedApartment_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED));
  Thread::Init();
}

void OLECallThread::Exit() {
  if (std::exchange(joinedApartment_, false)) CoUninitialize();
  // Signalled before the final state: creators read Run's results, and a
  // failure (state 3) is set before the event.
  SetEvent(doneEvent);
  Thread::Exit();
}

void OLECallThread::WaitPumpingMessages() {
  for (;;) {
    DWORD result = MsgWaitForMultipleObjectsEx(1, &doneEvent, waitTimeout, QS_ALLINPUT, 0);
    if (result == WAIT_OBJECT_0 || result == WAIT_ABANDONED) return;
    if (result == WAIT_OBJECT_0 + 1) {
      MSG msg;
      if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
      continue;
    }
    if (result == WAIT_TIMEOUT) continue;
    WaitForSingleObject(handle, INFINITE);
    return;
  }
}

Event::Event() {
  handle_ = CreateEventA(nullptr, FALSE, FALSE, nullptr);
  if (handle_ == nullptr) throw SystemErrorException("CreateEvent", static_cast<int>(GetLastError()));
  ResetEvent(handle_);
}

Event::~Event() { Close(); }

Event::Event(Event&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}

Event& Event::operator=(Event&& other) noexcept {
  if (this != &other) {
    Close();
    handle_ = std::exchange(other.handle_, nullptr);
  }
  return *this;
}

void Event::Close() {
  if (handle_ != nullptr) CloseHandle(std::exchange(handle_, nullptr));
}

DWORD WaitAlertable(HANDLE handle, DWORD timeout) {
  for (;;) {
    DWORD result = WaitForMultipleObjectsEx(1, &handle, FALSE, timeout, TRUE);
    if (result != WAIT_IO_COMPLETION) return result;
  }
}

CriticalSectionLock::CriticalSectionLock(CRITICAL_SECTION* section) : section_(section) {
  EnterCriticalSection(section_);
}

void CriticalSectionLock::Leave() {
  if (section_ != nullptr) LeaveCriticalSection(std::exchange(section_, nullptr));
}

}  // namespace engine
