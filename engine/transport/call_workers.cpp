#include "engine/transport/call_workers.h"

namespace engine::transport {

void CallWorkers::Add(std::unique_ptr<TaskBase> task) {
  std::lock_guard lock(mutex_);
  queue_.push_back(std::move(task));
  // More work waiting than idle threads to take it: one more thread, so
  // that no call waits for another.
  if (queue_.size() > idle_) {
    threads_.emplace_back([this] { Serve(); });
  } else {
    changed_.notify_one();
  }
}

void CallWorkers::Serve() {
  std::unique_lock lock(mutex_);
  for (;;) {
    if (queue_.empty()) {
      if (stopping_) return;
      ++idle_;
      changed_.wait(lock, [&] { return !queue_.empty() || stopping_; });
      --idle_;
      continue;
    }
    std::unique_ptr<TaskBase> task = std::move(queue_.front());
    queue_.pop_front();
    lock.unlock();
    try {
      task->Run();
    } catch (...) {
    }
    task.reset();
    lock.lock();
  }
}

void CallWorkers::JoinAll() {
  std::vector<std::thread> threads;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    changed_.notify_all();
  }
  // Work may give more work (and so more threads) while the first ones end.
  for (;;) {
    {
      std::lock_guard lock(mutex_);
      if (threads_.empty()) {
        stopping_ = false;
        return;
      }
      threads.swap(threads_);
    }
    for (std::thread& thread : threads) thread.join();
    threads.clear();
  }
}

}  // namespace engine::transport
