#pragma once
// Settings of the program kept in the registry and beside it: starting at
// login, the user's rights on the machine-wide keys, the package and maker
// key names, shared user-dictionary folders and the per-server cache keys.

#include <string>

#include "engine/common/registry.h"

namespace engine {

// The per-user key that lists programs started at login on the original
// platform. The desktop here starts what its XDG autostart folder lists,
// which IsRunAtStartup and SetRunAtStartup use.
class RunAtStartupRegistry : public Registry {
 public:
  RunAtStartupRegistry();
};

// The file name after the last "/" or "\" without its last "." and what
// follows; empty when the path has no separator.
std::string ExeBaseNameFromPath(const std::string& path);
// The executable's full path.
std::string GetModulePath();

// Whether the desktop starts the program at login: an autostart entry named
// after the executable's base name in $XDG_CONFIG_HOME/autostart
// (~/.config/autostart).
bool IsRunAtStartup(const std::string& exePath);
// Writes (on) or removes (off) that entry; its command runs exePath itself,
// quoted, with no arguments. False when it cannot be written or removed, or
// the path has no base name or holds a control character.
bool SetRunAtStartup(const std::string& exePath, bool on);

// Whether the user may not write the machine-wide keys: probed once by
// writing "limitedUser" = 0 under HKEY_LOCAL_MACHINE "Software\Brunhalt".
bool IsLimitedUser();

// The text of "package.xxx" (UTF-16) in the executable's folder; empty when
// it cannot be read. Kept until ResetPackageName.
std::string GetPackageName();
void ResetPackageName();
bool HasNoPackageName();
// "Brunhalt", or "Brunhalt\<package>" with a package.
std::string GetMakerKeyName();

// "Software\<maker>\Configuration\<name>" and "Software\<maker>\<name>\Preferences",
// without "\<name>" when the name is empty.
std::string MakeMakerConfigurationKeyPath(const std::string& name);
std::string MakeMakerPreferencesKeyPath(const std::string& name);
// The configuration on the maker's own configuration key.
ConfigPrefs DefaultConfigPrefs();

// "Local Installation" of the default configuration (default false).
bool IsLocalInstallation();
// name + "_" + "ResModifier" of the default configuration, or the name when
// that is empty.
std::string ApplyResourceModifier(const std::string& name);

// The folders in the "Shared" configuration, with "/" separators and a
// trailing "/" (empty when not set). The setters write the user's twin.
std::string GetUserDictionaryBackupDirectory();
std::string GetSharedUserDictionaryPath();
LONG SetUserDictionaryBackupDirectory(const std::string& folder);
LONG SetSharedUserDictionaryPath(const std::string& folder);

// A server address as one key name: no scheme, "localhost" for the loopback
// name or address, without the maker's domain, and ".", "/", "\" as blanks.
std::string NormalizeServerName(const std::string& server);
// False for a limited user or a local server.
bool UseMachineServerCache(const std::string& server);

// "Software\Tavmor\ServerCache\<server>\<name>", machine-wide when
// UseMachineServerCache, else per user.
class ServerCachePrefs : public Registry {
 public:
  ServerCachePrefs(const std::string& name, const std::string& server);
};

}  // namespace engine
