/*
 * Starts a program directly with posix_spawn, with no shell in between. The program path is first
 * unquoted and made absolute, and its folder becomes the child's working folder. argv is built
 * from the path followed by copies of the arguments, and only the child's pid is reported back.
 * LaunchProgram only sets its flag and then delegates to StartProcess.
 */
#include "engine/common/processes.h"

#include <spawn.h>
#include <unistd.h>

#include <climits>

extern char** environ;

namespace engine {

bool StartProcess(const std::string& program, const std::vector<std::string>& arguments,
                  ProcessInformation* out) {
  bool quoted = program.size() >= 2 && program.front() == '"' && program.back() == '"';
  // Both quotes must be present for either to be stripped. For example, "\"/a b/x\"" becomes "/a
  // b/x", while "\"/x" is kept as it is.
  std::string path = quoted ? program.substr(1, program.size() - 2) : program;
  if (path.empty()) return false;
  // The child changes folder first, so a relative name must not depend on it.
  if (path[0] != '/') {
    char cwd[PATH_MAX];
    if (::getcwd(cwd, sizeof cwd) == nullptr) return false;
    std::string absolute(cwd);
    absolute += '/';
    absolute.append(path);
    path.swap(absolute);
  }
  std::size_t slash = path.rfind('/');
  // The folder is the path up to its last slash, except that a program at the root gets "/"
  // instead of an empty folder. For example, "/usr/bin/tool" runs in "/usr/bin".
  std::string folder(path, 0, slash == 0 ? 1 : slash);

  std::vector<char*> argv;
  argv.push_back(path.data());
  // posix_spawn takes non-const char pointers, so the arguments are copied, and the copies must
  // outlive the spawn call.
  std::vector<std::string> copies(arguments);
  for (std::string& argument : copies) argv.push_back(argument.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) return false;
  pid_t pid = 0;
  // The chdir is queued as a file action, so it happens in the child only and the caller's working
  // folder is unchanged. If it cannot be queued, nothing is spawned.
  int rc = posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  if (rc == 0) rc = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return false;
  if (out != nullptr) out->processId = pid;
  return true;
}

bool LaunchProgram(const std::string& program, const std::vector<std::string>& arguments, ProcessInformation* out,
                   bool* started) {
  if (started != nullptr) *started = true;
  return StartProcess(program, arguments, out);
}

}  // namespace engine
