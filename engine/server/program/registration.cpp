/*
 * Parses an engine server's command line and builds and applies its self-registration. The server
 * program checks InformationAnswer and UsageSlip first, so FindRegistrationSwitch only sees the
 * program path followed by registration switches. RegistrationScript lists one build's keys from
 * its DirectionSettings. RegisterServer and UnregisterServer apply or remove that list, the
 * class's categories and the bus activation file, and collect each part's HRESULT in a
 * RegistrationOutcome, whose Result gives the exit result.
 */
#include "engine/server/program/registration.h"

#include "engine/common/registry.h"
#include "engine/transport/activation_file.h"
#include "platform/registry/registry.h"
#include "platform/com/guid.h"
#include "platform/strings/ascii.h"
#include "tavmor_version.h"

namespace engine {

namespace {

using platform::RegistrarFlag;
using platform::RegistrarKey;

// The categories the class declares: safe for initialising, then for
// scripting.
const GUID kImplementedCategories[] = {
    {0x7DD95802, 0x9882, 0x11CF, {0x9F, 0xA9, 0x00, 0xAA, 0x00, 0x6C, 0x42, 0xC4}},
    {0x7DD95801, 0x9882, 0x11CF, {0x9F, 0xA9, 0x00, 0xAA, 0x00, 0x6C, 0x42, 0xC4}},
};

// The common parent of both builds' engine entries. The script marks it kNoRemove, and the test
// shows it outlives the unregistering of both builds.
constexpr const char* kEnginesKey = "Software\\Brunhalt\\TranslateCorvamund Server\\Translation Engines";

}  // namespace

// Starts with argv[0], the program path, so the switch scan must pass over any dash or slash
// inside that path. Blanks inside an argument are not quoted, and argc 0 yields an empty line.
std::string JoinCommandLine(int argc, const char* const* argv) {
  std::string line;
  for (int i = 0; i < argc; ++i) {
    if (i > 0) line += ' ';
    line += argv[i];
  }
  return line;
}

// Each candidate's rest runs to the end of the line, so only a switch that is the last thing on
// the line can match. Example: in "prog --RegServer" the first dash leaves "-RegServer", which
// matches nothing, and the second dash leaves "RegServer", which decides.
RegistrationSwitch FindRegistrationSwitch(std::string_view commandLine) {
  for (std::size_t at = commandLine.find_first_of("-/"); at != std::string_view::npos;
       at = commandLine.find_first_of("-/", at + 1)) {
    const std::string_view rest = commandLine.substr(at + 1);
    if (platform::EqualIgnoringAsciiCase(rest, "UnregServer")) return RegistrationSwitch::kUnregister;
    if (platform::EqualIgnoringAsciiCase(rest, "RegServer")) return RegistrationSwitch::kRegister;
  }
  return RegistrationSwitch::kNone;
}

std::optional<std::string> InformationAnswer(int argc, const char* const* argv, std::string_view program,
                                             std::string_view summary) {
  // Any other argument count, including one of these options next to a registration switch, falls
  // through to the usage slip or the switch scan.
  if (argc != 2) return std::nullopt;
  const std::string_view arg = argv[1];
  if (arg == "--version") return std::string(program) + " (Tavmor) " + TAVMOR_VERSION + "\n";
  // Unlike the registration switches, these are compared exactly: "--Help" or "/help" gets no
  // answer and reaches UsageSlip as an unknown option.
  if (arg != "--help" && arg != "-h") return std::nullopt;
  return "usage: " + std::string(program) + " [--RegServer | --UnregServer]\n\n" + std::string(summary) +
         "\n"
         "  --RegServer    register the server for this user: its D-Bus activation file\n"
         "                 in $XDG_DATA_HOME/dbus-1/services and its registry keys;\n"
         "                 not needed where the package installed its activation file\n"
         "  --UnregServer  remove the registration again\n"
         "  -h, --help     show this help and exit\n"
         "  --version      show the version and exit\n"
         "\n"
         "Without an argument it serves on the D-Bus session bus; the bus starts it on\n"
         "a host's first call and it ends when its last host has let go.\n";
}

// Accepts the arguments only when every one after argv[0] is a registration switch. The first
// other argument produces the slip, and later ones are not looked at. Several switches pass here
// and are left to FindRegistrationSwitch, which takes the last.
std::optional<std::string> UsageSlip(int argc, const char* const* argv, std::string_view program) {
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    std::string_view rest = arg;
    // Two dashes are stripped before one, so "--RegServer" is accepted as well as "-RegServer" and
    // "/RegServer".
    if (rest.starts_with("--")) {
      rest.remove_prefix(2);
    } else if (rest.starts_with('-') || rest.starts_with('/')) {
      rest.remove_prefix(1);
    } else {
      // An argument without a switch character gets an empty rest, which matches neither name, so
      // a bare "RegServer" or an empty argument is refused.
      rest = {};
    }
    if (platform::EqualIgnoringAsciiCase(rest, "RegServer") || platform::EqualIgnoringAsciiCase(rest, "UnregServer")) {
      continue;
    }
    // The wording follows the argument as typed: "/x" is an unknown option, while "RegServer" or
    // "" is an unexpected argument.
    const std::string what = arg.starts_with('-') || arg.starts_with('/') ? "unknown option " : "unexpected argument ";
    return std::string(program) + ": " + what + std::string(arg) + " (see " + std::string(program) + " --help)\n";
  }
  return std::nullopt;
}

// Each entry gives the root, the key path, its removal flag, its default value and its named
// values; {} leaves the key without a default. The parents that both builds share are marked
// kNoRemove, so unregistering one build keeps them.
std::vector<RegistrarKey> RegistrationScript(const DirectionSettings& d) {
  const std::string clsid(d.clsid);
  const std::string appId(d.appId);
  const std::string progId(d.progId);
  const std::string plainProgId(d.versionIndependentProgId);
  const std::string className(d.classDisplayName);
  const std::string clsidKey = "CLSID\\" + clsid;
  return {
      {HKEY_CLASSES_ROOT, "AppID", RegistrarFlag::kNoRemove, {}, {}},
      {HKEY_CLASSES_ROOT, "AppID\\" + appId, RegistrarFlag::kNone, std::string(d.appIdName), {}},
      {HKEY_CLASSES_ROOT, "AppID\\" + std::string(d.programFileName), RegistrarFlag::kNone, {}, {{"AppID", appId}}},
      {HKEY_LOCAL_MACHINE, "Software", RegistrarFlag::kNoRemove, {}, {}},
      {HKEY_LOCAL_MACHINE, "Software\\Brunhalt", RegistrarFlag::kNoRemove, {}, {}},
      {HKEY_LOCAL_MACHINE, "Software\\Brunhalt\\TranslateCorvamund Server", RegistrarFlag::kNoRemove, {}, {}},
      {HKEY_LOCAL_MACHINE, kEnginesKey, RegistrarFlag::kNoRemove, {}, {}},
      {HKEY_LOCAL_MACHINE,
       std::string(kEnginesKey) + "\\" + std::string(d.engineKeyName),
       RegistrarFlag::kForceRemove,
       {},
       {{"ProgID", progId},
        {"SourceLanguage", std::string(d.sourceLanguage)},
        {"TranslationLanguage", std::string(d.translationLanguage)},
        {"Version", "2.0.0.0"}}},
      {HKEY_CLASSES_ROOT, progId, RegistrarFlag::kNone, className, {}},
      {HKEY_CLASSES_ROOT, progId + "\\CLSID", RegistrarFlag::kNone, clsid, {}},
      {HKEY_CLASSES_ROOT, plainProgId, RegistrarFlag::kNone, className, {}},
      {HKEY_CLASSES_ROOT, plainProgId + "\\CLSID", RegistrarFlag::kNone, clsid, {}},
      {HKEY_CLASSES_ROOT, "CLSID", RegistrarFlag::kNoRemove, {}, {}},
      {HKEY_CLASSES_ROOT, clsidKey, RegistrarFlag::kForceRemove, className, {{"AppID", appId}}},
      {HKEY_CLASSES_ROOT, clsidKey + "\\ProgID", RegistrarFlag::kNone, progId, {}},
      {HKEY_CLASSES_ROOT, clsidKey + "\\VersionIndependentProgID", RegistrarFlag::kNone, plainProgId, {}},
      {HKEY_CLASSES_ROOT, clsidKey + "\\LocalServer32", RegistrarFlag::kNone, "%Module%", {}},
  };
}

// Precedence runs keys, then categories, then activation, then switches. For example, keys S_OK
// with categories 0x80070005 and a failed activation gives 0x80070005. Unregistering never sets
// switches, so its S_OK default ends the chain.
HRESULT RegistrationOutcome::Result() const {
  if (FAILED(keys)) return keys;
  if (FAILED(categories)) return categories;
  return FAILED(activation) ? activation : switches;
}

// A value that already exists is kept whatever its type or data, so a host's 0 survives. Only
// missing values are written, as DWORD 1, and the key is created under the machine root if it is
// absent.
HRESULT EnableUserDictionarySwitches() {
  HKEY key = nullptr;
  LONG status = RegCreateKeyExA(HKEY_LOCAL_MACHINE, kServerKeyPath, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                                          &key, nullptr);
  for (const char* name : {"SupportsUserDictionaries", "SupportsCreatingUserDictionaries"}) {
    // A failed create or a failed write stops the loop, so the failing status is the one returned.
    if (status != ERROR_SUCCESS) break;
    DWORD type = 0;
    DWORD size = 0;
    // Type and size are only probed to see whether the value exists; no data is read.
    if (RegQueryValueExA(key, name, nullptr, &type, nullptr, &size) == ERROR_SUCCESS) continue;
    const DWORD on = 1;
    status = RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&on), sizeof on);
  }
  // Closed whether or not the writes succeeded; after a failed create the key stays null and is
  // skipped.
  if (key != nullptr) RegCloseKey(key);
  // A Win32 status becomes an HRESULT in the 0x8007xxxx range, so status 5 gives 0x80070005.
  return status == ERROR_SUCCESS ? S_OK : static_cast<HRESULT>(0x80070000u | (static_cast<DWORD>(status) & 0xFFFF));
}

// Every part runs whatever the earlier ones gave, so one run writes as much as it can and reports
// each failure. The build's clsid must parse as a GUID, because the parse result is dereferenced
// directly.
RegistrationOutcome RegisterServer(const DirectionSettings& direction, const std::string& programPath) {
  RegistrationOutcome outcome;
  // The replacement gives %Module% the quoted path, so a path with blanks stays whole in
  // LocalServer32.
  outcome.keys = platform::RegisterScript(RegistrationScript(direction), {{"Module", "\"" + programPath + "\""}});
  outcome.categories = platform::RegisterImplementedCategories(*platform::ParseGuid(direction.clsid),
                                                               kImplementedCategories);
  // Written for the build's own bus name, so the two builds' activation files do not collide.
  outcome.activation = transport::WriteActivationFile(std::string(direction.busName), programPath);
  outcome.switches = EnableUserDictionarySwitches();
  return outcome;
}

// Removes the same script's keys; outcome.switches keeps its S_OK default.
RegistrationOutcome UnregisterServer(const DirectionSettings& direction) {
  RegistrationOutcome outcome;
  outcome.keys = platform::UnregisterScript(RegistrationScript(direction));
  outcome.categories = platform::UnregisterImplementedCategories(*platform::ParseGuid(direction.clsid),
                                                                 kImplementedCategories);
  outcome.activation = transport::RemoveActivationFile(std::string(direction.busName));
  return outcome;
}

}  // namespace engine
