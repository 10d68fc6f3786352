/*
 * Runs queued work on a small pool of threads. Add puts each task in its client's lane and the
 * lane's turn on ready_. Each Serve thread takes the front turn, runs one task without the lock,
 * and puts a client's lane back at the end when more waits, so clients alternate. HeldWakes, a
 * per-thread stack, postpones the notify Add would send. JoinAll drains the queue, joins the
 * threads and leaves the pool able to start again.
 */
#include "engine/transport/call_workers.h"

#include <algorithm>
#include <system_error>

namespace engine::transport {

namespace {

// The innermost live HeldWakes of this thread; each one keeps the one it hides in outer_.
thread_local CallWorkers::HeldWakes* t_heldWakes = nullptr;

}  // namespace

CallWorkers::HeldWakes::HeldWakes() : outer_(t_heldWakes) { t_heldWakes = this; }

void CallWorkers::HeldWakes::Release() {
  // One notify per held Add, so each owed wake-up meets one queued turn; a pool held twice is
  // woken twice.
  for (CallWorkers* workers : owed_) workers->changed_.notify_one();
  owed_.clear();
  if (t_heldWakes == this) t_heldWakes = outer_;
}

bool CallWorkers::HoldWake() {
  if (t_heldWakes == nullptr) return false;
  t_heldWakes->owed_.push_back(this);
  return true;
}

std::size_t CallWorkers::DefaultSize() {
  // hardware_concurrency may report 0, which still gives 2; sixteen cores give 8.
  return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 2, 8);
}

std::size_t CallWorkers::Threads() {
  std::lock_guard lock(mutex_);
  return threads_.size();
}

bool CallWorkers::ClientIdle(const std::string& client) {
  std::lock_guard lock(mutex_);
  auto lane = lanes_.find(client);
  return lane == lanes_.end() || (lane->second.tasks.empty() && !lane->second.running);
}

bool CallWorkers::EnsureThread() {
  // Add has already put the new turn on ready_: with 2 turns ready and 1 idle thread, a thread
  // starts if fewer than size_ run.
  if (ready_.size() <= idle_ || threads_.size() >= size_) return !threads_.empty();
  try {
    threads_.push_back(starter_ ? starter_([this] { Serve(); }) : std::thread([this] { Serve(); }));
  } catch (const std::system_error&) {
    // Out of threads for now: the running ones take the work in turn.
    return !threads_.empty();
  }
  return true;
}

void CallWorkers::Serve() {
  std::unique_lock lock(mutex_);
  for (;;) {
    if (ready_.empty()) {
      if (stopping_) return;
      ++idle_;
      // Counted as idle while it waits, so EnsureThread starts no thread for a turn this one will
      // take.
      changed_.wait(lock, [&] { return !ready_.empty() || stopping_; });
      --idle_;
      continue;
    }
    const std::string client = std::move(ready_.front());
    ready_.pop_front();
    Lane& lane = lanes_[client];
    std::unique_ptr<TaskBase> task = std::move(lane.tasks.front());
    lane.tasks.pop_front();
    // A named client's lane stays off ready_ while its task runs, so its work runs one at a time;
    // the shared "" lane goes straight back, so its tasks run side by side.
    if (!client.empty()) {
      lane.running = true;
    } else if (!lane.tasks.empty()) {
      ready_.push_back(client);
      changed_.notify_one();
    }
    lock.unlock();
    try {
      task->Run();
    } catch (...) {
    }
    // Destroyed before the lock is taken again, so a destructor that gives work to this pool does
    // not block on mutex_.
    task.reset();
    lock.lock();
    if (!client.empty()) {
      Lane& done = lanes_[client];
      done.running = false;
      if (!done.tasks.empty()) {
        ready_.push_back(client);
        changed_.notify_one();
      }
    }
    // Lanes left with no work are erased, so lanes_ does not keep an entry for every client ever
    // seen.
    auto emptied = lanes_.find(client);
    if (emptied != lanes_.end() && emptied->second.tasks.empty() && !emptied->second.running) lanes_.erase(emptied);
  }
}

void CallWorkers::JoinAll() {
  std::vector<std::thread> threads;
  {
    std::lock_guard lock(mutex_);
    // Workers leave only once ready_ is empty, so every queued turn runs before the joins end.
    stopping_ = true;
    changed_.notify_all();
  }
  // Work may give more work (and so more threads) while the first ones end.
  for (;;) {
    {
      std::lock_guard lock(mutex_);
      if (threads_.empty()) {
        // Cleared so that threads started by later work wait for more instead of leaving when
        // ready_ runs dry.
        stopping_ = false;
        return;
      }
      threads.swap(threads_);
    }
    // Joined outside the lock, so that work still running can take mutex_ to give more work.
    for (std::thread& thread : threads) thread.join();
    threads.clear();
  }
}

}  // namespace engine::transport
