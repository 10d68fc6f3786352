/*
 * Implements the registry wrappers. Registry opens its key lazily: a getter opens it for reading,
 * and a setter reopens it for writing, creating missing components as it goes. ConfigPrefs owns
 * two Registry objects, a machine key and a per-user key; reads try the user key first, writes go
 * to the user key, and deletes go to both. Free functions build key paths, delete numbered values
 * and read the server switches, which are cached once per process.
 */
#include "engine/common/registry.h"

#include <utility>

#include "engine/common/exceptions.h"
#include "platform/strings/ascii.h"

namespace engine {
namespace {

// KEY_READ is part of the write access so that getters can reuse the handle after a setter has
// opened it. EnsureReadable only checks that key_ is non-null.
constexpr REGSAM kWriteAccess = KEY_READ | KEY_SET_VALUE | KEY_CREATE_SUB_KEY;

// Calls enumerate(index, buffer, length) for index 0, 1, ... until it stops
// succeeding, growing the buffer whenever a name does not fit.
template <class Enumerate>
std::vector<std::string> EnumerateNames(Enumerate enumerate) {
  std::vector<std::string> names;
  // A buffer of 260 characters fits most names. On ERROR_MORE_DATA the same index is retried with
  // twice the space, for example 260, then 520, then 1040.
  std::vector<char> buffer(260);
  for (DWORD index = 0;;) {
    DWORD length = static_cast<DWORD>(buffer.size());
    LONG rc = enumerate(index, buffer.data(), &length);
    if (rc == ERROR_MORE_DATA) {
      buffer.resize(buffer.size() * 2);
      continue;
    }
    // Any other status ends the listing, whether it is the normal end of items or a real error.
    // The names gathered so far are returned either way.
    if (rc != ERROR_SUCCESS) break;
    // On success, length holds the name's character count without the terminator, so the string is
    // built from that count.
    names.emplace_back(buffer.data(), length);
    ++index;
  }
  return names;
}

}  // namespace

// ------------------------------------------------------------ Registry_Base

void Registry_Base::SetString(const std::string& name, const char* text) { SetString(name, std::string(text)); }

// The default survives because GetBool writes value only on success.
bool Registry_Base::ReadBool(const std::string& name, bool defaultValue) {
  bool value = defaultValue;
  GetBool(name, value);
  return value;
}

DWORD Registry_Base::ReadDword(const std::string& name, DWORD defaultValue) {
  DWORD value = defaultValue;
  GetDword(name, value);
  return value;
}

std::string Registry_Base::ReadString(const std::string& name, const std::string& defaultValue) {
  std::string value = defaultValue;
  GetString(name, value);
  return value;
}

// ----------------------------------------------------------------- Registry

Registry::Registry(HKEY root, const std::string& path) : root_(root), path_(path) {}

// The handle is not copied. The copy opens its own key later, so two objects never close the same
// handle.
Registry::Registry(const Registry& other) : Registry_Base(other), root_(other.root_), path_(other.path_) {}

Registry::~Registry() { Close(); }

// The key is closed first, so a write handle is given up. If the open fails, key_ stays null and
// the getters simply fail.
void Registry::OpenForRead() {
  Close();
  HKEY key = nullptr;
  if (RegOpenKeyExA(root_, path_.c_str(), 0, KEY_READ, &key) == ERROR_SUCCESS) key_ = key;
}

// Components are taken between backslashes, and empty ones from leading or doubled separators are
// skipped. For "Software\\A\\B", Software is opened and A and B are opened or created. B's handle
// becomes key_, and the handles for Software and A are closed below.
void Registry::OpenForWrite() {
  Close();
  // The first component must exist; every further one is opened or created.
  std::vector<HKEY> opened;
  HKEY current = root_;
  bool failed = false;
  std::size_t start = 0;
  bool first = true;
  while (start < path_.size() && !failed) {
    std::size_t end = path_.find('\\', start);
    if (end == std::string::npos) end = path_.size();
    std::string part = path_.substr(start, end - start);
    start = end + 1;
    if (part.empty()) continue;
    HKEY next = nullptr;
    // Only the first component is opened without creation, so a top-level name that does not exist
    // fails instead of being made.
    LONG rc = first ? RegOpenKeyExA(current, part.c_str(), 0, kWriteAccess, &next)
                    : RegCreateKeyExA(current, part.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, kWriteAccess,
                                      nullptr, &next, nullptr);
    first = false;
    if (rc != ERROR_SUCCESS) {
      failed = true;
    } else {
      opened.push_back(next);
      current = next;
    }
  }
  if (!failed && !opened.empty()) {
    key_ = opened.back();
    opened.pop_back();
    openedForWrite_ = true;
  }
  for (HKEY h : opened) RegCloseKey(h);
  // If any component failed, or the path had no components at all, key_ is still null here. The
  // throw happens after every intermediate handle has been closed.
  if (key_ == nullptr) throw RegistryKeyMissing(path_);
}

void Registry::Close() {
  // key_ is nulled in the same expression, so a second Close or the destructor never closes the
  // handle twice.
  if (key_ != nullptr) RegCloseKey(std::exchange(key_, nullptr));
  openedForWrite_ = false;
}

bool Registry::EnsureReadable() {
  if (key_ == nullptr) OpenForRead();
  return key_ != nullptr;
}

void Registry::EnsureWritable() {
  // A key that is only open for reading gets reopened, because OpenForWrite closes it first. Once
  // opened for writing, later setters reuse the handle.
  if (!openedForWrite_) OpenForWrite();
}

bool Registry::GetDword(const std::string& name, DWORD& out) {
  if (!EnsureReadable()) return false;
  DWORD type = 0, value = 0, size = sizeof value;
  if (RegQueryValueExA(key_, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) !=
          ERROR_SUCCESS ||
      type != REG_DWORD || size != sizeof value) {
    return false;
  }
  out = value;
  return true;
}

bool Registry::GetBool(const std::string& name, bool& out) {
  DWORD value = 0;
  if (!GetDword(name, value)) return false;
  out = value != 0;
  return true;
}

bool Registry::GetString(const std::string& name, std::string& out) {
  if (!EnsureReadable()) return false;
  DWORD type = 0, size = 0;
  // The first query only asks for the size in bytes, which includes the stored terminator.
  if (RegQueryValueExA(key_, name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS || type != REG_SZ) {
    return false;
  }
  std::string text(size, '\0');
  if (RegQueryValueExA(key_, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(text.data()), &size) !=
          ERROR_SUCCESS ||
      type != REG_SZ) {
    return false;
  }
  // The second query may report a different size if the value changed in between, so the text is
  // cut to what was actually read. One trailing NUL is dropped; for example, "abc" stored as 4
  // bytes becomes "abc".
  text.resize(size);
  if (!text.empty() && text.back() == '\0') text.pop_back();
  out = std::move(text);
  return true;
}

bool Registry::GetBinary(const std::string& name, std::vector<BYTE>& out) {
  if (!EnsureReadable()) return false;
  DWORD type = 0, size = 0;
  // A binary value of zero length counts as missing, just like an absent one.
  if (RegQueryValueExA(key_, name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS || size == 0 ||
      type != REG_BINARY) {
    return false;
  }
  std::vector<BYTE> bytes(size);
  if (RegQueryValueExA(key_, name.c_str(), nullptr, &type, bytes.data(), &size) != ERROR_SUCCESS ||
      type != REG_BINARY) {
    return false;
  }
  bytes.resize(size);
  out = std::move(bytes);
  return true;
}

LONG Registry::SetBinary(const std::string& name, DWORD size, const BYTE* bytes) {
  EnsureWritable();
  return RegSetValueExA(key_, name.c_str(), 0, REG_BINARY, bytes, size);
}

LONG Registry::SetString(const std::string& name, const std::string& text) {
  EnsureWritable();
  return RegSetValueExA(key_, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                        static_cast<DWORD>(text.size() + 1));
}

LONG Registry::SetDword(const std::string& name, DWORD value) {
  EnsureWritable();
  return RegSetValueExA(key_, name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
}

// true is stored as 1, and GetBool treats any nonzero DWORD as true.
LONG Registry::SetBool(const std::string& name, bool value) { return SetDword(name, value ? 1 : 0); }

bool Registry::DeleteValue(const std::string& name) {
  EnsureWritable();
  return RegDeleteValueA(key_, name.c_str()) == ERROR_SUCCESS;
}

bool Registry::DeleteKey(const std::string& name) {
  EnsureWritable();
  // The key is opened for writing before the name is checked, so an empty name can still throw if
  // the key cannot be opened.
  if (name.empty()) return false;
  return SHDeleteKeyA(key_, name.c_str()) == ERROR_SUCCESS;
}

std::vector<std::string> Registry::EnumValueNames() {
  if (!EnsureReadable()) return {};
  std::vector<std::string> names = EnumerateNames([this](DWORD index, char* buffer, DWORD* length) {
    return RegEnumValueA(key_, index, buffer, length, nullptr, nullptr, nullptr, nullptr);
  });
  // The unnamed default value is listed with an empty name, and erasing it keeps every listed name
  // usable with the getters.
  std::erase(names, std::string());  // the unnamed value has no name to list
  return names;
}

std::vector<std::string> Registry::EnumValueNamesByPrefix(std::string prefix) {
  std::vector<std::string> names = EnumValueNames();
  // The prefix match ignores ASCII case, so the prefix "Dict" keeps the names "dict1" and "DICT2".
  std::erase_if(names, [&](const std::string& n) { return !platform::StartsWithIgnoringAsciiCase(n, prefix); });
  return names;
}

std::vector<std::string> Registry::EnumSubKeyNames() {
  if (!EnsureReadable()) return {};
  return EnumerateNames([this](DWORD index, char* buffer, DWORD* length) {
    return RegEnumKeyExA(key_, index, buffer, length, nullptr, nullptr, nullptr, nullptr);
  });
}

// -------------------------------------------------------------- ConfigPrefs

ConfigPrefs::ConfigPrefs(const std::string& machinePath)
    : machine(HKEY_LOCAL_MACHINE, machinePath), user(HKEY_CURRENT_USER, MakePreferencesKeyPath(machinePath)) {}

bool ConfigPrefs::GetBinary(const std::string& name, std::vector<BYTE>& out) {
  // The machine key is asked only when the user key fails. If both fail, out is left as the caller
  // set it.
  return user.GetBinary(name, out) || machine.GetBinary(name, out);
}
bool ConfigPrefs::GetString(const std::string& name, std::string& out) {
  return user.GetString(name, out) || machine.GetString(name, out);
}
bool ConfigPrefs::GetDword(const std::string& name, DWORD& out) {
  return user.GetDword(name, out) || machine.GetDword(name, out);
}
bool ConfigPrefs::GetBool(const std::string& name, bool& out) {
  return user.GetBool(name, out) || machine.GetBool(name, out);
}

LONG ConfigPrefs::SetBinary(const std::string& name, DWORD size, const BYTE* bytes) {
  return user.SetBinary(name, size, bytes);
}
LONG ConfigPrefs::SetString(const std::string& name, const std::string& text) { return user.SetString(name, text); }
LONG ConfigPrefs::SetDword(const std::string& name, DWORD value) { return user.SetDword(name, value); }
LONG ConfigPrefs::SetBool(const std::string& name, bool value) { return user.SetBool(name, value); }

bool ConfigPrefs::DeleteValue(const std::string& name) {
  bool deleted = false;
  try {
    // Opening the machine key for writing can throw, for example without the rights to write it.
    // That failure only counts as nothing deleted here. The user key's delete runs afterwards in
    // every case, and its own throw is not caught.
    deleted = machine.DeleteValue(name);
  } catch (...) {
  }
  return user.DeleteValue(name) || deleted;
}

bool ConfigPrefs::DeleteKey(const std::string& name) {
  bool deleted = false;
  try {
    deleted = machine.DeleteKey(name);
  } catch (...) {
  }
  return user.DeleteKey(name) || deleted;
}

std::vector<std::string> ConfigPrefs::EnumValueNamesByPrefix(std::string prefix) {
  std::vector<std::string> names = user.EnumValueNamesByPrefix(prefix);
  // The lists are not merged: if the user key lists even one name, none of the machine key's names
  // are returned.
  return names.empty() ? machine.EnumValueNamesByPrefix(prefix) : names;
}

std::vector<std::string> ConfigPrefs::EnumValueNames() {
  std::vector<std::string> names = user.EnumValueNames();
  return names.empty() ? machine.EnumValueNames() : names;
}

std::vector<std::string> ConfigPrefs::EnumSubKeyNames() {
  std::vector<std::string> names = user.EnumSubKeyNames();
  return names.empty() ? machine.EnumSubKeyNames() : names;
}

SubKey_Config::SubKey_Config(const ConfigPrefs& parent, const std::string& name)
    : ConfigPrefs(parent.GetPath() + "\\" + name) {}

SubKey::SubKey(const Registry& parent, const std::string& name)
    : Registry(parent.root(), parent.GetPath() + "\\" + name) {}

bool KeyExists(HKEY root, const std::string& path) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(root, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  RegCloseKey(key);
  return true;
}

// A key that already exists returns false without any write. Otherwise the path is created the way
// a first write would create it, and the handle closes when key goes out of scope.
bool CreateRegistryKeyPath(HKEY root, const std::string& path) {
  if (KeyExists(root, path)) return false;
  Registry key(root, path);
  try {
    key.OpenForWrite();
  } catch (const RegistryKeyMissing&) {
    return true;
  }
  return false;
}

void DeleteNumberedValues(Registry_Base& registry, const std::string& prefix) {
  // The loop stops at the first gap. With values p0, p1 and p3 and the prefix "p", it deletes p0
  // and p1 but leaves p3.
  for (unsigned number = 0; registry.DeleteValue(prefix + std::to_string(number)); ++number) {
  }
}

// ---------------------------------------------------------------- key paths

std::string MakeConfigurationKeyPath(const char* name) {
  std::string path = "Software\\Brunhalt\\Configuration";
  if (name != nullptr && *name != '\0') {
    path += '\\';
    path += name;
  }
  return path;
}

std::string MakePreferencesKeyPath(const std::string& path) {
  std::string result = path;
  ReplaceAll(result, "Brunhalt", "Tavmor");
  return result;
}

void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
  // An empty search text would match at every position, so it returns at once.
  if (what.empty()) return;
  // The search restarts after the inserted text, so a replacement that contains the searched text
  // is not matched again. For example, replacing "a" with "aa" in "ab" gives "aab".
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
}

// ------------------------------------------------------------ the switches

ServerCapabilities ReadServerCapabilities(Registry_Base& serverKey) {
  ServerCapabilities caps{};
  caps.useUserDictionaries = serverKey.ReadBool("SupportsUserDictionaries", false);
  // The create switch defaults to true, but only once use is on. With SupportsUserDictionaries
  // missing it is false, whatever the create value says.
  caps.createUserDictionaries =
      caps.useUserDictionaries && serverKey.ReadBool("SupportsCreatingUserDictionaries", true);
  caps.useTechnicalDictionaries = serverKey.ReadBool("SupportsTechnicalDictionaries", false);
  return caps;
}

namespace {
const ServerCapabilities& CachedServerCapabilities() {
  // The static is initialised once, in a thread-safe way. Later changes to the server key are not
  // seen until the process restarts.
  static const ServerCapabilities caps = [] {
    Registry serverKey(HKEY_LOCAL_MACHINE, kServerKeyPath);
    return ReadServerCapabilities(serverKey);
  }();
  return caps;
}
}  // namespace

bool CanUseUserDictionaries() { return CachedServerCapabilities().useUserDictionaries; }
bool CanCreateUserDictionaries() { return CachedServerCapabilities().createUserDictionaries; }
bool CanUseTechnicalDictionaries() { return CachedServerCapabilities().useTechnicalDictionaries; }

}  // namespace engine
