// Runs a built program as a user runs it: its arguments, standard input from
// a string, standard output and standard error captured (or sent where the
// test says), and its exit status. Header-only, like temp_dir.h.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include "testkit/temp_dir.h"

extern char** environ;

namespace testkit {

struct ProgramRun {
  std::vector<std::string> args;  // args[0] is the program's path
  std::string input;              // standard input
  std::string stdin_path;         // when set, standard input comes from this file instead
  std::string stdout_path;        // when set, standard output goes to this file instead
  int stderr_fd = -1;             // when set, standard error goes to this descriptor instead
  std::string cwd;                // when set, the working folder
};

struct ProgramResult {
  int exit_code = -1;  // 128 + the signal when a signal ended it, -1 when it could not start
  std::string out;
  std::string err;
};

inline ProgramResult RunProgram(const ProgramRun& run) {
  ProgramResult result;
  TempDir io("program-run");
  if (io.path().empty()) return result;
  io.Write("in", run.input);
  const std::string out = run.stdout_path.empty() ? io.File("out") : run.stdout_path;
  const std::string err = io.File("err");

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const std::string in = run.stdin_path.empty() ? io.File("in") : run.stdin_path;
  posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (run.stderr_fd >= 0) {
    posix_spawn_file_actions_adddup2(&actions, run.stderr_fd, 2);
  } else {
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  }
  if (!run.cwd.empty()) posix_spawn_file_actions_addchdir_np(&actions, run.cwd.c_str());

  std::vector<char*> argv;
  for (const std::string& a : run.args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return result;

  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return result;
  }
  result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  if (run.stdout_path.empty()) result.out = io.Read("out");
  if (run.stderr_fd < 0) result.err = io.Read("err");
  return result;
}

}  // namespace testkit
