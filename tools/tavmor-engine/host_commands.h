#pragma once
// The commands of tavmor-engine, the command-line host of the engine
// servers. Each command names the direction, finds the engine on the
// session bus (the bus starts a registered one) and makes one
// TranslationEngine object for its work. New commands are added to the
// table in host_commands.cpp.

#include <iosfwd>
#include <string>
#include <vector>

namespace engine::host {

// The exit statuses, also listed by the usage text.
enum ExitStatus : int {
  kOk = 0,
  kNotTranslated = 1,  // the engine answered, but could not translate, or has no such user dictionary
  kUsage = 2,          // a wrong command line or an unreadable input
  kBadOptions = 3,     // the options file cannot be used
  kNoBus = 4,          // no session bus
  kNotRegistered = 5,  // no engine registered for the direction
  kServerFailed = 6,   // the engine server failed or went away
};

// Runs the command line `args` (without the program's name): results to
// `out`, messages to `err`, input from `in` when no file is named.
int RunHostCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace engine::host
