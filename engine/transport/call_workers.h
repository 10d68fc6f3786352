#pragma once
// The threads that serve calls, so that the loop thread never waits for an
// engine or a peer. Every piece of work starts at once on a thread of its
// own: an idle one when there is one, else a new one; threads stay for the
// next work until JoinAll, so a call does not pay for a thread's start.

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace engine::transport {

class CallWorkers {
 public:
  CallWorkers() = default;
  ~CallWorkers() { JoinAll(); }
  CallWorkers(const CallWorkers&) = delete;
  CallWorkers& operator=(const CallWorkers&) = delete;

  // `work` may be move-only (a pending reply); what it throws is dropped,
  // so it answers its own failures. The work, and all it holds, is
  // destroyed on the worker before the worker takes other work.
  template <class Work>
  void Run(Work work) {
    Add(std::make_unique<Task<Work>>(std::move(work)));
  }

  // Waits until all work given so far, and all work that work gives, is
  // done, and ends the threads; later work starts new ones.
  void JoinAll();

 private:
  struct TaskBase {
    virtual ~TaskBase() = default;
    virtual void Run() = 0;
  };
  template <class Work>
  struct Task final : TaskBase {
    explicit Task(Work w) : work(std::move(w)) {}
    void Run() override { work(); }
    Work work;
  };

  void Add(std::unique_ptr<TaskBase> task);
  void Serve();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::unique_ptr<TaskBase>> queue_;
  std::vector<std::thread> threads_;
  std::size_t idle_ = 0;
  bool stopping_ = false;
};

}  // namespace engine::transport
