/*
 * Holds settings that live outside the key classes. Run-at-startup is kept as a .desktop file in
 * the XDG autostart folder, written to a temporary file and renamed into place. The package name
 * is read from a file next to the executable and cached under one mutex together with the maker
 * key name built from it; ResetPackageName clears both caches so the next call rereads the file.
 * Folder settings go through the shared ConfigPrefs key. A normalised server name selects the
 * server-cache key under either the machine root or the user root.
 */
#include "engine/common/registry_settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <optional>

#include "engine/common/code_page_codec.h"
#include "engine/common/exceptions.h"
#include "engine/common/files.h"
#include "platform/module/library.h"
#include "platform/strings/ascii.h"

namespace engine {
namespace {

constexpr const char* kBrand = "Brunhalt";
constexpr const char* kSharedConfiguration = "Shared";

bool IsSeparator(char c) { return c == '/' || c == '\\'; }


// Only ASCII letters change, and every other byte is kept as it is.
std::string Lowered(std::string text) {
  for (char& c : text) c = platform::AsciiLower(c);
  return text;
}

std::string AutostartFolder() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  // XDG_CONFIG_HOME is used only when it holds an absolute path. Otherwise the folder is
  // HOME/.config/autostart/, or "/.config/autostart/" when HOME is unset.
  if (config != nullptr && config[0] == '/') return std::string(config) + "/autostart/";
  const char* home = std::getenv("HOME");
  return std::string(home ? home : "") + "/.config/autostart/";
}

// One argument of an entry's command line: quoted, with the characters the
// quoting reserves escaped, then escaped again as a value of the file.
std::string QuotedCommand(const std::string& path) {
  std::string quoted = "\"";
  for (char c : path) {
    // Each '"', '`', '$' and '\' gets a backslash, and each '%' is doubled. The whole quoted text
    // then has every backslash doubled again. For example, the path a$b becomes "a\\$b" in the
    // file.
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    if (c == '%') quoted += '%';
    quoted += c;
  }
  quoted += '"';
  std::string value;
  for (char c : quoted) {
    if (c == '\\') value += '\\';
    value += c;
  }
  return value;
}

bool HasControlCharacter(const std::string& text) {
  for (char c : text) {
    // A newline or another control byte in the path would break the entry's line layout, so such
    // paths are refused.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
  }
  return false;
}

// Written to a temporary file and renamed, so an entry is never half there.
bool WriteWholeFile(const std::string& path, const std::string& text) {
  // The temporary name sits in the same folder as the target, so the rename replaces the file
  // within one filesystem.
  std::string temporary = path + ".XXXXXX";
  int fd = ::mkstemp(temporary.data());
  if (fd < 0) return false;
  bool ok = true;
  for (std::size_t done = 0; ok && done < text.size();) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    // A write interrupted by a signal is retried. A write of zero bytes, or any other error, ends
    // the loop as a failure.
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) done += static_cast<std::size_t>(n);
  }
  // A failed close also counts as a failure. On any failure the temporary file is removed and the
  // old entry is kept.
  ok = ::close(fd) == 0 && ok;
  if (ok && ::rename(temporary.c_str(), path.c_str()) == 0) return true;
  ::unlink(temporary.c_str());
  return false;
}

// An empty optional means not read yet, while an empty string means the file was read and there is
// no package.
struct PackageCache {
  std::mutex mutex;
  std::optional<std::string> package;
  std::optional<std::string> makerKey;
};

PackageCache& Package() {
  static PackageCache cache;
  return cache;
}

// Backslashes become slashes and a trailing slash is added. For example, "C:\\dicts" becomes
// "C:/dicts/", and an unset value stays empty.
std::string FolderSetting(const char* name) {
  ConfigPrefs shared(MakeConfigurationKeyPath(kSharedConfiguration));
  std::string folder = shared.ReadString(name, "");
  for (char& c : folder) {
    if (c == '\\') c = '/';
  }
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

LONG SetFolderSetting(const char* name, const std::string& folder) {
  ConfigPrefs shared(MakeConfigurationKeyPath(kSharedConfiguration));
  // The folder is stored exactly as given; only reading it through FolderSetting normalises it.
  return shared.SetString(name, folder);
}

}  // namespace

RunAtStartupRegistry::RunAtStartupRegistry()
    : Registry(HKEY_CURRENT_USER, "Software\\Microsoft\\Windows\\CurrentVersion\\Run") {}

std::string ExeBaseNameFromPath(const std::string& path) {
  // A path with no separator gives an empty name, which the autostart functions refuse. For
  // example, "/opt/app/tool.bin" gives "tool".
  std::size_t separator = path.find_last_of("/\\");
  if (separator == std::string::npos) return "";
  std::string name = path.substr(separator + 1);
  std::size_t dot = name.rfind('.');
  if (dot != std::string::npos) name.erase(dot);
  return name;
}

std::string GetModulePath() { return platform::ModuleFileName(nullptr); }

bool IsRunAtStartup(const std::string& exePath) {
  std::string name = ExeBaseNameFromPath(exePath);
  if (name.empty()) return false;
  struct stat st{};
  // Only a regular file counts; a folder with the entry's name does not.
  return ::stat((AutostartFolder() + name + ".desktop").c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool SetRunAtStartup(const std::string& exePath, bool on) {
  std::string name = ExeBaseNameFromPath(exePath);
  if (name.empty() || HasControlCharacter(exePath)) return false;
  std::string folder = AutostartFolder();
  std::string entry = folder + name + ".desktop";
  // Turning autostart off succeeds when the entry is removed, and also when it was never there.
  if (!on) return ::unlink(entry.c_str()) == 0 || errno == ENOENT;
  if (!CreateDirectoryTree(folder, 0700)) return false;
  std::string text = "[Desktop Entry]\nType=Application\nName=" + name + "\nExec=" + QuotedCommand(exePath) + "\n";
  return WriteWholeFile(entry, text);
}

bool IsLimitedUser() {
  static std::once_flag once;
  static bool limited = false;
  std::call_once(once, [] {
    Registry maker(HKEY_LOCAL_MACHINE, std::string("Software\\") + kBrand);
    try {
      // The test writes a DWORD into the machine-wide key named by kBrand, once per process. A
      // failed write, or an exception from opening the key, marks the user as limited.
      limited = maker.SetDword("limitedUser", 0) != ERROR_SUCCESS;
    } catch (...) {
      limited = true;
    }
  });
  return limited;
}

std::string GetPackageName() {
  PackageCache& cache = Package();
  std::lock_guard lock(cache.mutex);
  if (!cache.package) {
    try {
      // A missing or unreadable file caches an empty name, so it is not retried until
      // ResetPackageName is called.
      cache.package = WideToAnsi(ReadUnicodeTextFile(GetExeDirectory() + "/package.xxx"));
    } catch (const BrunhaltException&) {
      cache.package = std::string();
    }
  }
  return *cache.package;
}

void ResetPackageName() {
  PackageCache& cache = Package();
  std::lock_guard lock(cache.mutex);
  cache.package.reset();
  cache.makerKey.reset();
}

bool HasNoPackageName() { return GetPackageName().empty(); }

std::string GetMakerKeyName() {
  // GetPackageName locks the same non-recursive mutex, so it must be called before the lock is
  // taken here.
  std::string package = GetPackageName();
  PackageCache& cache = Package();
  std::lock_guard lock(cache.mutex);
  // For the package "Pro", the name is kBrand followed by "\\Pro". With no package, it is kBrand
  // alone.
  if (!cache.makerKey) cache.makerKey = package.empty() ? std::string(kBrand) : kBrand + std::string("\\") + package;
  return *cache.makerKey;
}

std::string MakeMakerConfigurationKeyPath(const std::string& name) {
  // For the name "Shared", the path is Software\\<maker>\\Configuration\\Shared.
  // MakeMakerPreferencesKeyPath puts the name before "\\Preferences" instead.
  std::string path = "Software\\" + GetMakerKeyName() + "\\Configuration";
  if (!name.empty()) path += "\\" + name;
  return path;
}

std::string MakeMakerPreferencesKeyPath(const std::string& name) {
  std::string path = "Software\\" + GetMakerKeyName();
  if (!name.empty()) path += "\\" + name;
  return path + "\\Preferences";
}

ConfigPrefs DefaultConfigPrefs() { return ConfigPrefs(MakeMakerConfigurationKeyPath("")); }

bool IsLocalInstallation() { return DefaultConfigPrefs().ReadBool("Local Installation", false); }

std::string ApplyResourceModifier(const std::string& name) {
  std::string modifier = DefaultConfigPrefs().ReadString("ResModifier", "");
  // For example, "dialog" with the modifier "de" becomes "dialog_de".
  return modifier.empty() ? name : name + "_" + modifier;
}

std::string GetUserDictionaryBackupDirectory() { return FolderSetting("UserDictionaryBackupDirectory"); }
std::string GetSharedUserDictionaryPath() { return FolderSetting("SharedUserDictionaryPath"); }

LONG SetUserDictionaryBackupDirectory(const std::string& folder) {
  return SetFolderSetting("UserDictionaryBackupDirectory", folder);
}
LONG SetSharedUserDictionaryPath(const std::string& folder) {
  return SetFolderSetting("SharedUserDictionaryPath", folder);
}

std::string NormalizeServerName(const std::string& server) {
  static const char* const kLoopbacks[] = {"localhost", "127.0.0.1"};
  static const char* const kMakerDomains[] = {".brunhalt.com", ".tavmor.com"};
  std::string name = server;
  if (std::size_t scheme = name.find("://"); scheme != std::string::npos) name.erase(0, scheme + 3);
  std::string lower = Lowered(name);
  for (const char* loopback : kLoopbacks) {
    if (lower.starts_with(loopback)) return kLoopbacks[0];
  }
  for (const char* domain : kMakerDomains) {
    std::size_t at = lower.find(domain);
    std::size_t end = at + std::string_view(domain).size();
    // A known domain is removed only when it ends the name or is followed by '/' or ':'. The
    // lowered copy is cut at the same place, so its positions stay aligned with name.
    if (at != std::string::npos && (end == lower.size() || lower[end] == '/' || lower[end] == ':')) {
      name.erase(at, end - at);
      lower.erase(at, end - at);
    }
  }
  for (char& c : name) {
    // Dots and separators become spaces, so the name fits into one key component. The example
    // above ends as "Srv Example org api", with its case kept.
    if (c == '.' || IsSeparator(c)) c = ' ';
  }
  return name;
}

bool UseMachineServerCache(const std::string& server) {
  // Limited users and loopback servers keep their cache under the user root.
  return !IsLimitedUser() && NormalizeServerName(server) != "localhost";
}

ServerCachePrefs::ServerCachePrefs(const std::string& name, const std::string& server)
    : Registry(UseMachineServerCache(server) ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER,
               "Software\\Tavmor\\ServerCache\\" + NormalizeServerName(server) + "\\" + name) {}

}  // namespace engine
