// Root reads and writes every file, so a test of refused access would pass
// for the wrong reason, or not run, where CI runs as root. These helpers take
// the file-permission override away from a child process: the test then
// checks the same thing as root as it does as an ordinary user.
// Header-only.
#pragma once

#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

namespace testkit {

inline constexpr int kPermissionOverrideKept = 125;

// Drops the capabilities that override file permissions from this process
// (effective and permitted) and from what it executes. False on failure.
inline bool DropPermissionOverride() {
  if (::geteuid() != 0) return true;
  for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
    if (::prctl(PR_CAPBSET_DROP, cap, 0, 0, 0) != 0) return false;
  }
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[2]{};
  if (::syscall(SYS_capget, &header, data) != 0) return false;
  const unsigned mask = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
  data[0].effective &= ~mask;
  data[0].permitted &= ~mask;
  data[0].inheritable &= ~mask;
  return ::syscall(SYS_capset, &header, data) == 0;
}

// Runs `body` in a child process without the override and gives its result
// (0..255); kPermissionOverrideKept when the override could not be dropped,
// -1 when the child could not be made or did not end normally.
inline int InChildWithoutPermissionOverride(const std::function<int()>& body) {
  const pid_t pid = ::fork();
  if (pid < 0) return -1;
  if (pid == 0) ::_exit(DropPermissionOverride() ? body() & 0xFF : kPermissionOverrideKept);
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// The arguments of a program run without the override: behind setpriv when
// this process is root, unchanged otherwise.
inline std::vector<std::string> WithoutPermissionOverride(std::vector<std::string> args) {
  if (::geteuid() != 0) return args;
  std::vector<std::string> wrapped = {"/usr/bin/setpriv", "--bounding-set=-dac_override,-dac_read_search",
                                      "--inh-caps=-dac_override,-dac_read_search", "--"};
  wrapped.insert(wrapped.end(), args.begin(), args.end());
  return wrapped;
}

}  // namespace testkit
