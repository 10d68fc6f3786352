/*
 * Emulates kernel-style threads, events, waits, queued calls (APCs) and per-thread message queues
 * on top of the standard library. Every object lives in one process-wide State, reached through
 * S() and guarded by its single mutex: handle values map to shared Objects, and thread ids map to
 * queues holding posted messages, pending APCs and a condition variable. A wait registers the
 * caller's queue on each object it waits for, so SetEvent, a thread's end, a post or a queued APC
 * notifies only the queues that can care, and each woken waiter re-checks everything under the
 * lock. A thread gets its queue up front from _beginthreadex or lazily on its first call, and
 * loses it when it ends.
 */
#include "platform/threads/threads.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct ThreadQueue;

// Base of everything a handle can name; IsSignalled and Consume tell the kinds apart with
// dynamic_cast.
struct Object {
  virtual ~Object() = default;
  // The threads waiting for it, each by its queue; under the lock.
  std::vector<ThreadQueue*> waiters;
};

// An auto-reset event (manualReset false) is cleared by the wait that takes it, so one SetEvent
// releases one wait; a manual-reset event stays set until ResetEvent.
struct EventObject final : Object {
  bool manualReset = false;
  bool signalled = false;
};

struct Apc {
  PAPCFUNC fn;
  ULONG_PTR data;
};

// Per-thread state that messages, APCs and waits share. It is held by shared_ptr so that the queue
// map, the thread object and the thread itself can all reach it. ended marks a queue already
// removed from the map, which QueueUserAPC then refuses.
struct ThreadQueue {
  DWORD id = 0;
  std::deque<MSG> messages;
  std::deque<Apc> apcs;
  bool ended = false;
  // The thread's own wake-up: a wait registers the queue with the objects it
  // waits on, and what signals one of them, or posts to the queue, wakes
  // only the threads registered there. Under the lock.
  std::condition_variable wake;
  // Set only while the owner sleeps in Wait or GetMessageA. A post made while it is false is still
  // found, because the owner checks under the lock before it sleeps.
  bool waiting = false;
};

// Caller holds the lock.
void WakeQueue(ThreadQueue& queue) {
  if (queue.waiting) queue.wake.notify_one();
}

// Caller holds the lock.
void WakeWaiters(const std::vector<ThreadQueue*>& waiters) {
  // Notifies every registered waiter, even one that also waits for other objects; each re-checks
  // its own set, so a wake-up that is not for it just loops back to sleep.
  for (ThreadQueue* queue : waiters) queue->wake.notify_one();
}

// Signalled once finished, and never reset, so every wait on it after the end succeeds at once.
struct ThreadObject final : Object {
  std::shared_ptr<ThreadQueue> queue;
  // 1 for CREATE_SUSPENDED, otherwise 0; the thread body waits on resumed until this reaches 0 or
  // abandoned is set.
  DWORD suspendCount = 0;
  bool abandoned = false;  // every handle closed before it was ever resumed
  bool finished = false;
  std::condition_variable resumed;  // the thread's start, once resumed or abandoned
};

// One lock for every object keeps multi-object and message waits simple and
// race-free; each waiting thread has a wake-up of its own, so a signal wakes
// only the threads that wait for it.
// Deliberately never destroyed, so detached threads may outlive static
// destruction at exit.
struct State {
  std::mutex mutex;
  // A closed handle is erased here, but its object lives on while a running wait or a thread
  // lambda still holds its shared_ptr.
  std::unordered_map<std::uintptr_t, std::shared_ptr<Object>> handles;
  // Values go 0x100, 0x104, 0x108 and so on; closing a handle never lowers the counter, so a stale
  // handle is not found rather than naming a newer object.
  std::uintptr_t nextHandle = 0x100;
  std::unordered_map<DWORD, std::shared_ptr<ThreadQueue>> queues;
  DWORD nextThreadId = 1;
};

State& S() {
  // The function-local static makes creation happen once, even when several threads race to the
  // first call.
  static State* state = new State;
  return *state;
}

// Unregisters the thread's queue when the thread ends.
struct QueueHolder {
  std::shared_ptr<ThreadQueue> queue;
  ~QueueHolder() {
    if (!queue) return;
    State& s = S();
    std::lock_guard lock(s.mutex);
    queue->ended = true;
    queue->apcs.clear();
    s.queues.erase(queue->id);
  }
};
thread_local QueueHolder t_queue;

// Caller holds the lock.
std::shared_ptr<ThreadQueue> NewQueueLocked(State& s) {
  auto q = std::make_shared<ThreadQueue>();
  // Thread ids count up from 1; the map and the returned pointer share ownership of the queue.
  q->id = s.nextThreadId++;
  s.queues.emplace(q->id, q);
  return q;
}

ThreadQueue& CurrentQueue() {
  // Only the owning thread reads or sets t_queue, so the check needs no lock; the lock is taken
  // only to register a new queue in the shared map.
  if (!t_queue.queue) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    t_queue.queue = NewQueueLocked(s);
  }
  return *t_queue.queue;
}

// Caller holds the lock.
std::uintptr_t AddHandleLocked(State& s, std::shared_ptr<Object> object) {
  std::uintptr_t id = s.nextHandle;
  s.nextHandle += 4;
  s.handles.emplace(id, std::move(object));
  return id;
}

// Caller holds the lock.
template <class T>
T* FindLocked(State& s, HANDLE handle) {
  // Yields null both for an unknown handle and for one of the wrong kind, such as an event handle
  // passed to ResumeThread; callers report either case as ERROR_INVALID_HANDLE.
  auto it = s.handles.find(reinterpret_cast<std::uintptr_t>(handle));
  if (it == s.handles.end()) return nullptr;
  return dynamic_cast<T*>(it->second.get());
}

bool IsSignalled(const Object& object) {
  if (auto* e = dynamic_cast<const EventObject*>(&object)) return e->signalled;
  if (auto* t = dynamic_cast<const ThreadObject*>(&object)) return t->finished;
  return false;
}

// Runs once a wait is satisfied. It clears an auto-reset event so that the next wait blocks;
// manual-reset events and finished threads stay signalled.
void Consume(Object& object) {
  if (auto* e = dynamic_cast<EventObject*>(&object); e && !e->manualReset) e->signalled = false;
}

bool Matches(const MSG& msg, UINT filterMin, UINT filterMax) {
  // A 0..0 filter accepts every message; otherwise the range is inclusive, so WM_USER+9..WM_USER+9
  // matches that one message only.
  if (filterMin == 0 && filterMax == 0) return true;
  return msg.message >= filterMin && msg.message <= filterMax;
}

// Milliseconds of the steady clock truncated to 32 bits, used as a message's time; the value wraps
// about every 49.7 days.
DWORD TickCount() {
  return static_cast<DWORD>(
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count());
}

// Shared core of all three wait calls. It resolves every handle to a shared_ptr under the lock, so
// closing a handle mid-wait cannot free the object. It then loops: run APCs if alertable, check
// the objects, check messages if asked, otherwise register and sleep until notified or past the
// deadline. Every wake-up repeats the checks in that order, so APCs win over signalled objects and
// objects win over messages.
DWORD Wait(DWORD count, const HANDLE* handles, bool waitAll, DWORD milliseconds, bool alertable,
           bool wakeOnMessage) {
  // Fails with more than 64 handles, with a null array and a non-zero count, or with no handles
  // when messages cannot end the wait.
  if (count > MAXIMUM_WAIT_OBJECTS || (count > 0 && handles == nullptr) || (count == 0 && !wakeOnMessage)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return WAIT_FAILED;
  }
  ThreadQueue& queue = CurrentQueue();
  State& s = S();
  std::unique_lock lock(s.mutex);
  std::vector<std::shared_ptr<Object>> objects;
  objects.reserve(count);
  for (DWORD i = 0; i < count; ++i) {
    auto it = s.handles.find(reinterpret_cast<std::uintptr_t>(handles[i]));
    // One unknown handle fails the whole wait before anything is registered or consumed.
    if (it == s.handles.end()) {
      lock.unlock();
      SetLastError(ERROR_INVALID_HANDLE);
      return WAIT_FAILED;
    }
    objects.push_back(it->second);
  }
  // Registered for the wait's whole length; the lock is held at every return.
  struct Registration {
    std::vector<std::shared_ptr<Object>>& objects;
    ThreadQueue& queue;
    bool registered = false;
    void Add() {
      for (auto& o : objects) o->waiters.push_back(&queue);
      queue.waiting = registered = true;
    }
    void Remove() {
      if (!std::exchange(registered, false)) return;
      for (auto& o : objects) o->waiters.erase(std::find(o->waiters.begin(), o->waiters.end(), &queue));
      queue.waiting = false;
    }
    ~Registration() { Remove(); }
  } registration{objects, queue};
  // For INFINITE this deadline is about 49.7 days away, but it is never used: that branch waits
  // without one.
  const auto deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
  for (;;) {
    // APCs come first. All pending calls are taken at once and run with the lock released, since
    // they may call back into these functions. The wait then ends with WAIT_IO_COMPLETION whatever
    // state the objects are in.
    if (alertable && !queue.apcs.empty()) {
      std::deque<Apc> apcs;
      apcs.swap(queue.apcs);
      registration.Remove();
      lock.unlock();
      for (const Apc& apc : apcs) apc.fn(apc.data);
      return WAIT_IO_COMPLETION;
    }
    // Wait-all consumes nothing until every object is signalled, then consumes them all under the
    // same lock, so no other waiter can take one in between.
    if (waitAll && count > 0) {
      if (std::all_of(objects.begin(), objects.end(), [](const auto& o) { return IsSignalled(*o); })) {
        for (auto& o : objects) Consume(*o);
        return WAIT_OBJECT_0;
      }
    } else {
      // The lowest signalled index wins: with handles {a, b} both set, only a is consumed and the
      // result is WAIT_OBJECT_0.
      for (DWORD i = 0; i < count; ++i) {
        if (IsSignalled(*objects[i])) {
          Consume(*objects[i]);
          return WAIT_OBJECT_0 + i;
        }
      }
    }
    // Messages rank after objects: with one handle, a queued message gives WAIT_OBJECT_0 + 1 only
    // when the object is not signalled. The message is only looked at, not removed.
    if (wakeOnMessage && !queue.messages.empty()) return WAIT_OBJECT_0 + count;
    // A zero time-out returns after a single pass and never registers; the time-out branch below
    // also sets zero to force that final pass.
    if (milliseconds == 0) return WAIT_TIMEOUT;
    // Registration happens once, on the first pass that has to sleep, and lasts until a return.
    if (!registration.registered) registration.Add();
    if (milliseconds == INFINITE) {
      // A wake-up from any notifier, or a spurious one, just loops back to the checks.
      queue.wake.wait(lock);
    } else if (queue.wake.wait_until(lock, deadline) == std::cv_status::timeout && Clock::now() >= deadline) {
      // One last look: a signal may have come with the time-out.
      milliseconds = 0;
    }
  }
}

}  // namespace

extern "C" {

// Creates the thread object, its queue and its handle under the lock before the std::thread
// exists, so the caller can post to the returned id and wait on the handle before the thread runs.
// The security and stack-size arguments are ignored.
std::uintptr_t _beginthreadex(void*, unsigned, THREAD_START_ROUTINE start, void* arg, unsigned flags,
                              unsigned* threadId) {
  if (start == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  State& s = S();
  auto object = std::make_shared<ThreadObject>();
  std::uintptr_t handle;
  {
    std::lock_guard lock(s.mutex);
    object->queue = NewQueueLocked(s);
    object->suspendCount = (flags & CREATE_SUSPENDED) ? 1 : 0;
    handle = AddHandleLocked(s, object);
  }
  try {
    // The lambda holds a shared_ptr, which keeps the object alive after its handle is closed. It
    // adopts the pre-made queue, so GetCurrentThreadId inside the thread matches the id given to
    // the caller.
    std::thread([object, start, arg] {
      State& st = S();
      {
        std::unique_lock lock(st.mutex);
        t_queue.queue = object->queue;
        object->resumed.wait(lock, [&] { return object->suspendCount == 0 || object->abandoned; });
      }
      // An abandoned thread skips its procedure but still runs the end steps, so its queue is
      // removed and posts to its id start to fail.
      if (!object->abandoned) start(arg);
      std::lock_guard lock(st.mutex);
      // The queue goes before the handle is signalled, so that a waiter who
      // saw the end can rely on it.
      object->queue->ended = true;
      object->queue->apcs.clear();
      st.queues.erase(object->queue->id);
      object->finished = true;
      WakeWaiters(object->waiters);
    }).detach();
  } catch (const std::system_error&) {
    std::lock_guard lock(s.mutex);
    s.handles.erase(handle);
    s.queues.erase(object->queue->id);
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return 0;
  }
  if (threadId != nullptr) *threadId = object->queue->id;
  return handle;
}

// Returns the count before the call and decrements only a non-zero count. A thread created
// suspended gives 1 and starts; a second call gives 0 and changes nothing.
DWORD ResumeThread(HANDLE thread) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  auto* t = FindLocked<ThreadObject>(s, thread);
  if (t == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return 0xFFFFFFFFu;
  }
  DWORD previous = t->suspendCount;
  if (t->suspendCount > 0 && --t->suspendCount == 0) t->resumed.notify_one();
  return previous;
}

// Creates a queue if the caller has none yet, so every calling thread gets an id.
DWORD GetCurrentThreadId() { return CurrentQueue().id; }

HANDLE GetCurrentThread() { return CURRENT_THREAD_PSEUDO_HANDLE; }

// The pseudo-handle targets the calling thread's own queue; any other handle must name a thread
// object. Queued calls run only at the target's next alertable wait. An ended thread is refused
// even while its handle is still open.
DWORD QueueUserAPC(PAPCFUNC fn, HANDLE thread, ULONG_PTR data) {
  if (fn == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  std::shared_ptr<ThreadQueue> target;
  if (thread == CURRENT_THREAD_PSEUDO_HANDLE) {
    // CurrentQueue takes the lock itself, so it must run before the lock_guard below.
    CurrentQueue();
    target = t_queue.queue;
  }
  State& s = S();
  std::lock_guard lock(s.mutex);
  if (!target) {
    auto* t = FindLocked<ThreadObject>(s, thread);
    if (t == nullptr) {
      SetLastError(ERROR_INVALID_HANDLE);
      return 0;
    }
    target = t->queue;
  }
  if (target->ended) {
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
  }
  target->apcs.push_back({fn, data});
  // This wakes the target even in a non-alertable wait, which finds nothing it can use and sleeps
  // again.
  WakeQueue(*target);
  return 1;
}

// The name and security arguments are ignored. A failed allocation, whether of the event or of the
// map entry, returns null with ERROR_NOT_ENOUGH_MEMORY.
HANDLE CreateEventA(void*, BOOL manualReset, BOOL initialState, const char*) {
  State& s = S();
  try {
    auto event = std::make_shared<EventObject>();
    event->manualReset = manualReset != FALSE;
    event->signalled = initialState != FALSE;
    std::lock_guard lock(s.mutex);
    return reinterpret_cast<HANDLE>(AddHandleLocked(s, std::move(event)));
  } catch (const std::bad_alloc&) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
}

// Only setting wakes waiters; after a reset no wait can newly succeed.
static BOOL SetEventState(HANDLE handle, bool signalled) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  auto* e = FindLocked<EventObject>(s, handle);
  if (e == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  e->signalled = signalled;
  if (signalled) WakeWaiters(e->waiters);
  return TRUE;
}

BOOL SetEvent(HANDLE event) { return SetEventState(event, true); }
BOOL ResetEvent(HANDLE event) { return SetEventState(event, false); }

// Only the handle goes away: a wait that already resolved it still holds the object, so a thread's
// end still wakes that wait.
BOOL CloseHandle(HANDLE handle) {
  State& s = S();
  std::shared_ptr<Object> released;  // destroyed outside the lock
  std::lock_guard lock(s.mutex);
  auto it = s.handles.find(reinterpret_cast<std::uintptr_t>(handle));
  if (it == s.handles.end()) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  released = std::move(it->second);
  s.handles.erase(it);
  // Nobody can resume a suspended thread without a handle: let it end
  // without running instead of parking it for good.
  if (auto* t = dynamic_cast<ThreadObject*>(released.get()); t && t->suspendCount > 0) {
    t->abandoned = true;
    t->resumed.notify_one();
  }
  return TRUE;
}

DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds) {
  return Wait(1, &handle, false, milliseconds, false, false);
}

DWORD WaitForMultipleObjectsEx(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD milliseconds,
                               BOOL alertable) {
  return Wait(count, handles, waitAll != FALSE, milliseconds, alertable != FALSE, false);
}

// Any QS_ALLINPUT bit in wakeMask enables waking on messages. The last argument is ignored, and
// the wait is neither wait-all nor alertable.
DWORD MsgWaitForMultipleObjectsEx(DWORD count, const HANDLE* handles, DWORD milliseconds, DWORD wakeMask,
                                  DWORD) {
  return Wait(count, handles, false, milliseconds, false, (wakeMask & QS_ALLINPUT) != 0);
}

// Succeeds for any id that currently has a queue: a thread from _beginthreadex has one from
// creation, and other threads get one on their first call here. An ended thread has none. The time
// is read before the lock is taken.
BOOL PostThreadMessageA(DWORD threadId, UINT message, WPARAM wParam, LPARAM lParam) {
  DWORD time = TickCount();
  State& s = S();
  std::lock_guard lock(s.mutex);
  auto it = s.queues.find(threadId);
  if (it == s.queues.end()) {
    SetLastError(ERROR_INVALID_THREAD_ID);
    return FALSE;
  }
  it->second->messages.push_back(MSG{nullptr, message, wParam, lParam, time});
  WakeQueue(*it->second);
  return TRUE;
}

// Takes the first matching message in posting order, not just the front one, and removes it only
// with PM_REMOVE; it never blocks.
BOOL PeekMessageA(MSG* msg, HWND, UINT filterMin, UINT filterMax, UINT removeFlags) {
  if (msg == nullptr) return FALSE;
  ThreadQueue& queue = CurrentQueue();
  std::lock_guard lock(S().mutex);
  auto it = std::find_if(queue.messages.begin(), queue.messages.end(),
                         [&](const MSG& m) { return Matches(m, filterMin, filterMax); });
  if (it == queue.messages.end()) return FALSE;
  *msg = *it;
  if (removeFlags & PM_REMOVE) queue.messages.erase(it);
  return TRUE;
}

// Sleeps with waiting set but registers on no object, so only posts and queued APCs wake it, and
// APCs are not run here. WM_QUIT is copied into msg like any other message but returns 0.
BOOL GetMessageA(MSG* msg, HWND, UINT filterMin, UINT filterMax) {
  if (msg == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return -1;
  }
  ThreadQueue& queue = CurrentQueue();
  State& s = S();
  std::unique_lock lock(s.mutex);
  for (;;) {
    auto it = std::find_if(queue.messages.begin(), queue.messages.end(),
                           [&](const MSG& m) { return Matches(m, filterMin, filterMax); });
    if (it != queue.messages.end()) {
      *msg = *it;
      queue.messages.erase(it);
      queue.waiting = false;
      return msg->message == WM_QUIT ? 0 : 1;
    }
    queue.waiting = true;
    queue.wake.wait(lock);
  }
}

// There are no window procedures, so dispatching does nothing and returns 0.
LRESULT DispatchMessageA(const MSG*) { return 0; }

// A heap-allocated recursive mutex lets the owner enter again; DeleteCriticalSection frees it.
void InitializeCriticalSection(CRITICAL_SECTION* section) { section->impl = new std::recursive_mutex; }

void EnterCriticalSection(CRITICAL_SECTION* section) {
  static_cast<std::recursive_mutex*>(section->impl)->lock();
}

void LeaveCriticalSection(CRITICAL_SECTION* section) {
  static_cast<std::recursive_mutex*>(section->impl)->unlock();
}

void DeleteCriticalSection(CRITICAL_SECTION* section) {
  delete static_cast<std::recursive_mutex*>(section->impl);
  section->impl = nullptr;
}

// Sequentially consistent read-modify-write that returns the new value: 0 becomes 1.
LONG InterlockedIncrement(LONG volatile* value) { return __atomic_add_fetch(value, 1, __ATOMIC_SEQ_CST); }
LONG InterlockedDecrement(LONG volatile* value) { return __atomic_sub_fetch(value, 1, __ATOMIC_SEQ_CST); }

}  // extern "C"
