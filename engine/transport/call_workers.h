#pragma once
// The threads that serve calls, so that the loop thread never waits for an
// engine or a peer. Each piece of work gets a thread of its own; threads
// that have finished are joined as new ones start, and all of them before
// the program tears its connection down.

#include <atomic>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace engine::transport {

class CallWorkers {
 public:
  CallWorkers() = default;
  ~CallWorkers() { JoinAll(); }
  CallWorkers(const CallWorkers&) = delete;
  CallWorkers& operator=(const CallWorkers&) = delete;

  // `work` may be move-only (a pending reply); what it throws is dropped,
  // so it answers its own failures. The work, and all it holds, is gone
  // before the thread counts as finished: joining a finished thread then
  // waits for nothing, not even on the loop thread.
  template <class Work>
  void Run(Work work) {
    auto finished = std::make_shared<std::atomic<bool>>(false);
    auto held = std::make_shared<std::optional<Work>>(std::move(work));
    std::thread thread([held, finished] {
      try {
        (**held)();
      } catch (...) {
      }
      held->reset();
      *finished = true;
    });
    Add(std::move(thread), std::move(finished));
  }

  // Waits for every thread, also those started meanwhile.
  void JoinAll();

 private:
  struct Worker {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> finished;
  };
  void Add(std::thread thread, std::shared_ptr<std::atomic<bool>> finished);

  std::mutex mutex_;
  std::list<Worker> workers_;
};

}  // namespace engine::transport
