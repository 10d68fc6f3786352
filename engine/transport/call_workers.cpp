#include "engine/transport/call_workers.h"

namespace engine::transport {

void CallWorkers::Add(std::thread thread, std::shared_ptr<std::atomic<bool>> finished) {
  std::list<Worker> done;
  {
    std::lock_guard lock(mutex_);
    for (auto it = workers_.begin(); it != workers_.end();) {
      auto next = std::next(it);
      if (it->finished->load()) done.splice(done.end(), workers_, it);
      it = next;
    }
    workers_.push_back({std::move(thread), std::move(finished)});
  }
  for (Worker& worker : done) worker.thread.join();
}

void CallWorkers::JoinAll() {
  for (;;) {
    std::list<Worker> all;
    {
      std::lock_guard lock(mutex_);
      if (workers_.empty()) return;
      all.swap(workers_);
    }
    for (Worker& worker : all) worker.thread.join();
  }
}

}  // namespace engine::transport
