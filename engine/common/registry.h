#pragma once
// Registry access for the engine: one key (Registry), or a machine-wide
// configuration key with its per-user twin (ConfigPrefs) that reads per user
// first and writes per user only.

#include <string>
#include <vector>

#include "platform/registry/registry.h"

namespace engine {

// Typed values of a key. A getter writes its out argument only on success,
// which is how the Read* defaults survive.
class Registry_Base {
 public:
  virtual ~Registry_Base() = default;

  virtual bool GetBinary(const std::string& name, std::vector<BYTE>& out) = 0;
  virtual bool GetString(const std::string& name, std::string& out) = 0;
  virtual bool GetDword(const std::string& name, DWORD& out) = 0;
  virtual bool GetBool(const std::string& name, bool& out) = 0;
  virtual void SetString(const std::string& name, const char* text);
  // The setters return the system status (0 on success) and throw
  // RegistryKeyMissing when the key cannot be opened or created for writing.
  virtual LONG SetBinary(const std::string& name, DWORD size, const BYTE* bytes) = 0;
  virtual LONG SetString(const std::string& name, const std::string& text) = 0;
  virtual LONG SetDword(const std::string& name, DWORD value) = 0;
  virtual LONG SetBool(const std::string& name, bool value) = 0;
  virtual bool DeleteValue(const std::string& name) = 0;
  // Deletes a sub-key with everything below it; an empty name is refused.
  virtual bool DeleteKey(const std::string& name) = 0;
  virtual std::vector<std::string> EnumValueNamesByPrefix(std::string prefix) = 0;
  virtual std::vector<std::string> EnumValueNames() = 0;
  virtual std::vector<std::string> EnumSubKeyNames() = 0;

  bool ReadBool(const std::string& name, bool defaultValue);
  DWORD ReadDword(const std::string& name, DWORD defaultValue);
  std::string ReadString(const std::string& name, const std::string& defaultValue);
};

// One key below a root, "\"-separated. Opened for reading by the first
// getter (a missing key just makes getters fail), and for writing by the
// first setter: then the first component must exist and the others are
// created as needed.
class Registry : public Registry_Base {
 public:
  Registry(HKEY root, const std::string& path);
  // Same root and path, not opened.
  Registry(const Registry& other);
  Registry& operator=(const Registry&) = delete;
  ~Registry() override;

  void OpenForRead();
  void OpenForWrite();  // throws RegistryKeyMissing with the path
  void Close();

  using Registry_Base::SetString;
  bool GetBinary(const std::string& name, std::vector<BYTE>& out) override;
  bool GetString(const std::string& name, std::string& out) override;
  bool GetDword(const std::string& name, DWORD& out) override;
  bool GetBool(const std::string& name, bool& out) override;
  LONG SetBinary(const std::string& name, DWORD size, const BYTE* bytes) override;
  LONG SetString(const std::string& name, const std::string& text) override;
  LONG SetDword(const std::string& name, DWORD value) override;
  LONG SetBool(const std::string& name, bool value) override;
  bool DeleteValue(const std::string& name) override;
  bool DeleteKey(const std::string& name) override;
  std::vector<std::string> EnumValueNamesByPrefix(std::string prefix) override;
  std::vector<std::string> EnumValueNames() override;
  std::vector<std::string> EnumSubKeyNames() override;

  HKEY root() const { return root_; }
  const std::string& GetPath() const { return path_; }
  bool isOpen() const { return key_ != nullptr; }
  bool openedForWrite() const { return openedForWrite_; }

 private:
  bool EnsureReadable();
  void EnsureWritable();

  HKEY root_;
  HKEY key_ = nullptr;
  std::string path_;
  bool openedForWrite_ = false;
};

// A machine-wide key and its per-user twin (the same path with "Tavmor" for
// "Brunhalt"). Reads: user, then machine. Writes: user only. Deletes: both.
class ConfigPrefs : public Registry_Base {
 public:
  explicit ConfigPrefs(const std::string& machinePath);

  using Registry_Base::SetString;
  bool GetBinary(const std::string& name, std::vector<BYTE>& out) override;
  bool GetString(const std::string& name, std::string& out) override;
  bool GetDword(const std::string& name, DWORD& out) override;
  bool GetBool(const std::string& name, bool& out) override;
  LONG SetBinary(const std::string& name, DWORD size, const BYTE* bytes) override;
  LONG SetString(const std::string& name, const std::string& text) override;
  LONG SetDword(const std::string& name, DWORD value) override;
  LONG SetBool(const std::string& name, bool value) override;
  // The machine key first, where any failure just counts as false; then the
  // user's twin, whose failure to open throws. True when either deleted.
  bool DeleteValue(const std::string& name) override;
  bool DeleteKey(const std::string& name) override;
  // The user's list, or the machine's when the user's is empty.
  std::vector<std::string> EnumValueNamesByPrefix(std::string prefix) override;
  std::vector<std::string> EnumValueNames() override;
  std::vector<std::string> EnumSubKeyNames() override;

  std::string GetPath() const { return machine.GetPath(); }

  Registry machine;
  Registry user;
};

// The ConfigPrefs one level below another: parent path + "\" + name, with
// the user's twin derived again from that.
class SubKey_Config : public ConfigPrefs {
 public:
  SubKey_Config(const ConfigPrefs& parent, const std::string& name);
};

// A Registry one level below another key, on the same root.
class SubKey : public Registry {
 public:
  SubKey(const Registry& parent, const std::string& name);
};

// True when the key can be opened for reading.
bool KeyExists(HKEY root, const std::string& path);
// Creates the key unless it exists, as a first write would (the first
// component must exist). True when the key could NOT be created.
bool CreateRegistryKeyPath(HKEY root, const std::string& path);
// Deletes the values prefix + "0", prefix + "1", ... up to the first one
// that cannot be deleted.
void DeleteNumberedValues(Registry_Base& registry, const std::string& prefix);

// "Software\Brunhalt\Configuration\<name>", or without "\<name>" when the
// name is empty.
std::string MakeConfigurationKeyPath(const char* name);
// The per-user twin's path: every "Brunhalt" becomes "Tavmor".
std::string MakePreferencesKeyPath(const std::string& path);
// Replaces every occurrence; the search goes on after each inserted text.
void ReplaceAll(std::string& text, const std::string& what, const std::string& with);

// The machine-wide key of the translation server.
inline constexpr const char* kServerKeyPath = "Software\\Brunhalt\\TranslateCorvamund Server";

struct ServerCapabilities {
  bool useUserDictionaries;
  bool createUserDictionaries;
  bool useTechnicalDictionaries;
};
// The three switches as stored in a server key now.
ServerCapabilities ReadServerCapabilities(Registry_Base& serverKey);

// The switches of the server key, read on first use and kept for the life
// of the process.
bool CanUseUserDictionaries();
bool CanCreateUserDictionaries();
bool CanUseTechnicalDictionaries();

}  // namespace engine
