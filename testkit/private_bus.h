// A private D-Bus session bus for tests: its own dbus-daemon on a socket in
// a temporary folder, with an activation folder of its own, so that tests
// need no session of the machine and leave nothing behind. Header-only.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "testkit/temp_dir.h"

extern char** environ;

namespace testkit {

// Waits until `condition` holds, looking every millisecond; false when it
// still does not after `limit` (which only bounds a test that fails).
template <class Condition>
bool Eventually(Condition condition, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

class PrivateBus {
 public:
  // Starts the daemon and points this process at it: DBUS_SESSION_BUS_ADDRESS
  // is the new bus, XDG_DATA_HOME the bus's data folder (so an activation
  // file written by a test lands in the folder the bus reads). Both are put
  // back when the object goes. address() is empty when the daemon did not
  // start; error() then says why.
  PrivateBus() : dir_("tavmor-bus") {
    if (dir_.path().empty()) {
      error_ = "no temporary folder";
      return;
    }
    dir_.Write("data/dbus-1/services/.keep", "");
    dir_.Write("bus.conf",
               "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
               " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
               "<busconfig>\n"
               "  <type>session</type>\n"
               "  <listen>unix:path=" + dir_.File("socket") + "</listen>\n"
               "  <auth>EXTERNAL</auth>\n"
               "  <servicedir>" + ServiceFolder() + "</servicedir>\n"
               "  <policy context=\"default\">\n"
               "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
               "    <allow eavesdrop=\"true\"/>\n"
               "    <allow own=\"*\"/>\n"
               "  </policy>\n"
               "  <limit name=\"service_start_timeout\">60000</limit>\n"
               "</busconfig>\n");
    env_.Set("XDG_DATA_HOME", dir_.File("data"));
    env_.Unset("DBUS_STARTER_ADDRESS");
    env_.Unset("DBUS_STARTER_BUS_TYPE");
    Start();
  }
  ~PrivateBus() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      int status = 0;
      ::waitpid(pid_, &status, 0);
    }
  }
  PrivateBus(const PrivateBus&) = delete;
  PrivateBus& operator=(const PrivateBus&) = delete;

  const std::string& address() const { return address_; }
  const std::string& error() const { return error_; }
  // Where the bus looks for activation files.
  std::string ServiceFolder() const { return dir_.File("data/dbus-1/services"); }
  // What the daemon and the servers it started wrote to their error output.
  std::string Log() const { return dir_.Read("daemon.log"); }
  const TempDir& dir() const { return dir_; }

 private:
  void Start() {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
      error_ = "no pipe";
      return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    const std::string log = dir_.File("daemon.log");
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    std::string config = "--config-file=" + dir_.File("bus.conf");
    std::vector<char*> argv = {const_cast<char*>("dbus-daemon"), config.data(), const_cast<char*>("--nofork"),
                               const_cast<char*>("--print-address=3"), nullptr};
    const int rc = ::posix_spawnp(&pid_, "dbus-daemon", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (rc != 0) {
      pid_ = -1;
      ::close(fds[0]);
      error_ = "dbus-daemon could not be started (is it installed?)";
      return;
    }
    // The daemon writes its address once it listens.
    std::string text;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (text.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
      pollfd p{fds[0], POLLIN, 0};
      if (::poll(&p, 1, 200) <= 0) continue;
      char buf[512];
      const ssize_t n = ::read(fds[0], buf, sizeof buf);
      if (n <= 0) break;
      text.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fds[0]);
    if (text.find('\n') == std::string::npos) {
      error_ = "dbus-daemon gave no address: " + Log();
      return;
    }
    address_ = text.substr(0, text.find('\n'));
    env_.Set("DBUS_SESSION_BUS_ADDRESS", address_);
  }

  TempDir dir_;
  ScopedEnv env_;
  pid_t pid_ = -1;
  std::string address_;
  std::string error_;
};

}  // namespace testkit
