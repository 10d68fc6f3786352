#pragma once
// The command line and self-registration of an engine server program.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/server/direction_settings.h"
#include "platform/com/com_types.h"
#include "platform/com/registrar.h"

namespace engine {

enum class RegistrationSwitch { kNone, kRegister, kUnregister };

// The whole command line: the arguments joined by single blanks.
std::string JoinCommandLine(int argc, const char* const* argv);

// Scans for "-" or "/" followed by exactly the rest of the line
// "RegServer" or "UnregServer" (any letter case); the first switch
// character whose rest matches decides. Anything else serves.
RegistrationSwitch FindRegistrationSwitch(std::string_view commandLine);

// --help (or -h) and --version as the only argument: what a server program
// prints for them, to `out`, without reaching the bus; nothing for any other
// command line. `summary` is the help's lines after the usage line.
std::optional<std::string> InformationAnswer(int argc, const char* const* argv, std::string_view program,
                                             std::string_view summary);

// Anything on the command line but the switches above, each after "-",
// "--" or "/": the usage slip a server program prints for it on standard
// error before exiting with 2, instead of serving.
std::optional<std::string> UsageSlip(int argc, const char* const* argv, std::string_view program);

// The registration script of a build, parents before children.
std::vector<platform::RegistrarKey> RegistrationScript(const DirectionSettings& direction);

// What each part of a (un)registration gave. Every part is attempted.
struct RegistrationOutcome {
  HRESULT keys = S_OK;        // the script's keys
  HRESULT categories = S_OK;  // the class's implemented categories
  HRESULT activation = S_OK;  // the bus's activation file
  HRESULT switches = S_OK;    // the user-dictionary switches (registering only)
  // The exit result: a failed script first, then the rest in order.
  HRESULT Result() const;
};

// Registers the program at `programPath`: the script's keys (its
// LocalServer32 names the quoted path), the class's implemented categories,
// the bus's activation file for the build's name, and the server key's
// switches "SupportsUserDictionaries" and "SupportsCreatingUserDictionaries",
// each turned on (1) unless it is set already.
RegistrationOutcome RegisterServer(const DirectionSettings& direction, const std::string& programPath);
// Removes the first three; what another build registered stays, and so do
// the switches, which both builds share.
RegistrationOutcome UnregisterServer(const DirectionSettings& direction);

// The switches alone: each value that is not set becomes 1.
HRESULT EnableUserDictionarySwitches();

}  // namespace engine
