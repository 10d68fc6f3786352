#pragma once
// The threads that serve calls, so that the loop thread never waits for an
// engine or a peer. A fixed pool, sized to the machine: threads start as
// work comes (so a call seldom pays for a start) up to the pool's size, and
// work beyond what the threads can take waits its turn. Work given for a
// client runs one at a time, and the clients take turns, so that one
// client's backlog neither fills the pool nor runs ahead of another
// client's single call. However many calls a client pipelines, the server's
// threads stay few.

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace engine::transport {

class CallWorkers {
 public:
  // A few threads more than the machine's cores would only wait for the
  // engine's lock; fewer than two would keep every call behind a long one.
  static std::size_t DefaultSize();

  // Starts a thread running its argument; may throw std::system_error, as
  // std::thread does when the system has no thread to give.
  using Starter = std::function<std::thread(std::function<void()>)>;

  explicit CallWorkers(std::size_t size = DefaultSize(), Starter starter = {})
      : size_(size == 0 ? 1 : size), starter_(std::move(starter)) {}
  ~CallWorkers() { JoinAll(); }
  CallWorkers(const CallWorkers&) = delete;
  CallWorkers& operator=(const CallWorkers&) = delete;

  // Takes `work` unless no thread runs and none can start (the system is
  // out of threads): then false, and `work` is left to the caller, so that
  // it can answer its call with the failure. `work` may be move-only (a
  // pending reply); what it throws is dropped, so it answers its own
  // failures. The work, and all it holds, is destroyed on the worker
  // before the worker takes other work.
  template <class Work>
  bool TryRun(Work& work) {
    return Add(std::string(), [&] { return std::make_unique<Task<Work>>(std::move(work)); });
  }
  // The same for work of the client `client` (not empty): it runs after the
  // client's earlier work has ended, when the client's turn comes.
  template <class Work>
  bool TryRun(const std::string& client, Work& work) {
    return Add(client, [&] { return std::make_unique<Task<Work>>(std::move(work)); });
  }

  // Waits until all work given so far, and all work that work gives, is
  // done, and ends the threads; later work starts new ones.
  void JoinAll();

  // While one lives, work given on its thread wakes no worker until it ends.
  // A bus loop holds the wake-ups of the calls it hands on until it goes
  // back to wait: a worker woken at once would find the loop still holding
  // the connection, which its answer needs, and wait for it (two futex
  // calls and two task switches more per call).
  class HeldWakes {
   public:
    HeldWakes();
    ~HeldWakes() { Release(); }
    HeldWakes(const HeldWakes&) = delete;
    HeldWakes& operator=(const HeldWakes&) = delete;
    // Wakes the workers for the work given so far; later work wakes its
    // worker at once.
    void Release();

   private:
    friend class CallWorkers;
    std::vector<CallWorkers*> owed_;
    HeldWakes* outer_;
  };

  std::size_t size() const { return size_; }
  // True when no work of `client` waits or runs: work of the client done
  // now, elsewhere, keeps the order of its calls.
  bool ClientIdle(const std::string& client);
  // The threads running now.
  std::size_t Threads();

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

  // The work of one client; work given without a client shares the lane ""
  // and runs side by side.
  struct Lane {
    std::deque<std::unique_ptr<TaskBase>> tasks;
    bool running = false;
  };

  template <class Make>
  bool Add(const std::string& client, Make make) {
    {
      std::lock_guard lock(mutex_);
      Lane& lane = lanes_[client];
      const bool wasReady = !lane.tasks.empty() && !lane.running;
      if (!wasReady && !lane.running) ready_.push_back(client);
      if (!EnsureThread()) {
        if (!wasReady && !lane.running) ready_.pop_back();
        if (lane.tasks.empty() && !lane.running) lanes_.erase(client);
        return false;
      }
      lane.tasks.push_back(make());
      if (HoldWake()) return true;
    }
    // Once the lock is free, so that the worker does not wake only to wait
    // for it.
    changed_.notify_one();
    return true;
  }
  // With the lock held: true when a HeldWakes of this thread takes the wake-up.
  bool HoldWake();
  // With the lock held: starts a thread when the lanes ready to run
  // outnumber the idle threads and the pool has room; false when no thread
  // runs at all.
  bool EnsureThread();
  void Serve();

  const std::size_t size_;
  Starter starter_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::map<std::string, Lane> lanes_;
  // Lanes with work and none of it running (the lane "" whenever it has
  // work), in the order of their turns.
  std::deque<std::string> ready_;
  std::vector<std::thread> threads_;
  std::size_t idle_ = 0;
  bool stopping_ = false;
};

}  // namespace engine::transport
