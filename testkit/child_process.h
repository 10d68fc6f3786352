// Programs run by tests: to their end with their output collected, or kept
// running with a pipe to their input and from their output. Header-only.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "testkit/program_run.h"

namespace testkit {

class ChildProcess {
 public:
  // Starts `argv` (argv[0] a path) with pipes on its standard input,
  // output and error, in this process's environment.
  explicit ChildProcess(const std::vector<std::string>& argv) {
    // A child that ends without reading its input must not end the test.
    ::signal(SIGPIPE, SIG_IGN);
    int in[2], out[2], err[2];
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    if (::posix_spawn(&pid_, argv[0].c_str(), &actions, nullptr, args.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    ::close(err[1]);
    in_ = in[1];
    out_ = out[0];
    err_ = err[0];
  }
  ~ChildProcess() {
    CloseInput();
    if (pid_ > 0 && status_ < 0) Kill(SIGKILL);
    if (out_ >= 0) ::close(out_);
    if (err_ >= 0) ::close(err_);
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t pid() const { return pid_; }
  bool started() const { return pid_ > 0; }

  void Write(std::string_view text) {
    while (!text.empty() && in_ >= 0) {
      const ssize_t n = ::write(in_, text.data(), text.size());
      if (n <= 0) return;
      text.remove_prefix(static_cast<std::size_t>(n));
    }
  }
  void CloseInput() {
    if (in_ >= 0) ::close(in_);
    in_ = -1;
  }

  // Reads the output until it holds `marker`; false when the time runs out
  // or the output ends first.
  bool ReadUntil(std::string_view marker, std::chrono::milliseconds limit = std::chrono::seconds(30)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (out.find(marker) == std::string::npos) {
      if (!ReadSome(deadline)) return false;
    }
    return true;
  }

  // Waits for the end, reading both outputs; the exit code as RunProgram
  // gives it, -1 when it did not end in time.
  int Wait(std::chrono::milliseconds limit = std::chrono::seconds(60)) {
    if (status_ >= 0 || pid_ <= 0) return status_;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (ReadSome(deadline)) {
    }
    for (;;) {
      int raw = 0;
      rusage usage{};
      const pid_t done = ::wait4(pid_, &raw, WNOHANG, &usage);
      if (done == pid_) {
        status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
        cpu_seconds_ = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
        return status_;
      }
      if (std::chrono::steady_clock::now() >= deadline) return -1;
      ::usleep(1000);
    }
  }

  // The user and system CPU time of the whole process, all its threads, once
  // Wait has seen it end; -1 before.
  double CpuSeconds() const { return cpu_seconds_; }

  int Kill(int signal) {
    if (pid_ > 0 && status_ < 0) ::kill(pid_, signal);
    return Wait();
  }

  std::string out;
  std::string err;

 private:
  // One read from whichever output has something; false at the end of both
  // or at the deadline.
  bool ReadSome(std::chrono::steady_clock::time_point deadline) {
    for (;;) {
      if (out_ < 0 && err_ < 0) return false;
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return false;
      pollfd fds[2] = {{out_, POLLIN, 0}, {err_, POLLIN, 0}};
      if (::poll(fds, 2, static_cast<int>(left.count())) <= 0) continue;
      for (int i = 0; i < 2; ++i) {
        if (fds[i].fd < 0 || fds[i].revents == 0) continue;
        char buf[65536];
        const ssize_t n = ::read(fds[i].fd, buf, sizeof buf);
        int& fd = i == 0 ? out_ : err_;
        if (n <= 0) {
          ::close(fd);
          fd = -1;
          continue;
        }
        (i == 0 ? out : err).append(buf, static_cast<std::size_t>(n));
        return true;
      }
    }
  }

  static double Seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; }

  pid_t pid_ = -1;
  double cpu_seconds_ = -1;
  int in_ = -1;
  int out_ = -1;
  int err_ = -1;
  int status_ = -1;
};

// Runs the program to its end with `input` (small: it is written before the
// output is read) on its standard input; exit_code -1 also when it had to be
// stopped because it ran past `limit`.
inline ProgramResult RunProgram(const std::vector<std::string>& argv, std::string_view input = {},
                                std::chrono::milliseconds limit = std::chrono::seconds(120)) {
  ChildProcess child(argv);
  ProgramResult result;
  if (!child.started()) return result;
  child.Write(input);
  child.CloseInput();
  result.exit_code = child.Wait(limit);
  if (result.exit_code < 0) child.Kill(SIGKILL);
  result.out = std::move(child.out);
  result.err = std::move(child.err);
  return result;
}

}  // namespace testkit
