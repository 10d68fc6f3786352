/*
 * Interprets registration scripts against the registry. RegisterScript walks the keys in order
 * through WriteKey, passing every value through ApplyRegistrarReplacements before writing it as a
 * string. UnregisterScript walks the same keys backwards and deletes whole subtrees. The category
 * helpers create and delete keys under the class's Implemented Categories key, removing that
 * parent only when nothing is left in it.
 */
#include "platform/com/registrar.h"

#include "platform/strings/ascii.h"

namespace platform {

namespace {

// The byte count includes the terminator, so the value "1" is written as 2 bytes.
LONG SetString(HKEY key, const char* name, const std::string& value) {
  // Stored with its terminator, as string values are.
  return RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                        static_cast<DWORD>(value.size() + 1));
}

LONG WriteKey(const RegistrarKey& entry, const RegistrarReplacements& replacements) {
  // Deleting first removes whatever an earlier registration or anyone else left under the key. A
  // key that is not there yet is no error.
  if (entry.flag == RegistrarFlag::kForceRemove) {
    const LONG rc = SHDeleteKeyA(entry.root, entry.path.c_str());
    if (rc != ERROR_SUCCESS && rc != ERROR_FILE_NOT_FOUND) return rc;
  }
  HKEY key = nullptr;
  LONG rc = RegCreateKeyExA(entry.root, entry.path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                            nullptr, &key, nullptr);
  if (rc != ERROR_SUCCESS) return rc;
  // A null value name writes the key's default value. Each later write runs only while rc is still
  // ERROR_SUCCESS, so the first failure is the one returned.
  if (entry.defaultValue) rc = SetString(key, nullptr, ApplyRegistrarReplacements(*entry.defaultValue, replacements));
  for (const RegistrarValue& value : entry.values) {
    if (rc != ERROR_SUCCESS) break;
    rc = SetString(key, value.name.c_str(), ApplyRegistrarReplacements(value.value, replacements));
  }
  // Closed on every path once the key exists, including after a failed value write.
  RegCloseKey(key);
  return rc;
}

LONG DeleteKeyIfThere(HKEY root, const std::string& path) {
  const LONG rc = SHDeleteKeyA(root, path.c_str());
  return rc == ERROR_FILE_NOT_FOUND ? ERROR_SUCCESS : rc;
}

std::string CategoriesKey(const CLSID& clsid) { return "CLSID\\" + FormatGuid(clsid) + "\\Implemented Categories"; }

}  // namespace

// Scans for pairs of "%". Tracing "50% of %Module%": the first pair encloses " of ", which is no
// name, so "50% of " is copied and the scan resumes at the second "%". That pair encloses
// "Module", which becomes the replacement text. An unpaired "%" ends the scan and the rest is
// copied unchanged.
std::string ApplyRegistrarReplacements(const std::string& text, const RegistrarReplacements& replacements) {
  std::string out;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t open = text.find('%', at);
    if (open == std::string::npos) break;
    const std::size_t close = text.find('%', open + 1);
    if (close == std::string::npos) break;
    const std::string_view name(text.data() + open + 1, close - open - 1);
    const std::pair<std::string, std::string>* found = nullptr;
    for (const auto& replacement : replacements) {
      // There is no break, so when several entries match, the last one in the list wins.
      if (EqualIgnoringAsciiCase(replacement.first, name)) found = &replacement;
    }
    if (found == nullptr) {
      // Not a name: keep the "%" and look again from the next one.
      out.append(text, at, close - at);
      // Resuming at the closing "%" lets it open the next name, so "%%Module%" still replaces
      // Module and keeps the first "%".
      at = close;
      continue;
    }
    out.append(text, at, open - at);
    out += found->second;
    at = close + 1;
  }
  out.append(text, at, std::string::npos);
  return out;
}

HRESULT RegisterScript(std::span<const RegistrarKey> script, const RegistrarReplacements& replacements) {
  for (const RegistrarKey& entry : script) {
    const LONG rc = WriteKey(entry, replacements);
    // A Win32 error such as 5 becomes 0x80070005, which equals E_ACCESSDENIED.
    if (rc != ERROR_SUCCESS) return HResultFromWin32(rc);
  }
  return S_OK;
}

HRESULT UnregisterScript(std::span<const RegistrarKey> script) {
  // Children first, so that a NoRemove parent is reached with its own
  // children already gone.
  for (auto it = script.rbegin(); it != script.rend(); ++it) {
    if (it->flag == RegistrarFlag::kNoRemove) continue;
    const LONG rc = DeleteKeyIfThere(it->root, it->path);
    if (rc != ERROR_SUCCESS) return HResultFromWin32(rc);
  }
  return S_OK;
}

HRESULT RegisterImplementedCategories(const CLSID& clsid, std::span<const GUID> categories) {
  for (const GUID& category : categories) {
    const std::string path = CategoriesKey(clsid) + "\\" + FormatGuid(category);
    HKEY key = nullptr;
    // Creating the deepest key also creates the CLSID and Implemented Categories keys above it
    // when they are missing.
    const LONG rc = RegCreateKeyExA(HKEY_CLASSES_ROOT, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                    KEY_ALL_ACCESS, nullptr, &key, nullptr);
    if (rc != ERROR_SUCCESS) return HResultFromWin32(rc);
    RegCloseKey(key);
  }
  return S_OK;
}

HRESULT UnregisterImplementedCategories(const CLSID& clsid, std::span<const GUID> categories) {
  const std::string parent = CategoriesKey(clsid);
  for (const GUID& category : categories) {
    const LONG rc = DeleteKeyIfThere(HKEY_CLASSES_ROOT, parent + "\\" + FormatGuid(category));
    if (rc != ERROR_SUCCESS) return HResultFromWin32(rc);
  }
  HKEY key = nullptr;
  // A parent that cannot be opened, such as one already gone, counts as done.
  if (RegOpenKeyExA(HKEY_CLASSES_ROOT, parent.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return S_OK;
  char name[256];
  DWORD length = sizeof name;
  // A name too long for the buffer still tells that something is there.
  const bool hasSubKey =
      RegEnumKeyExA(key, 0, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_NO_MORE_ITEMS;
  DWORD valueLength = sizeof name;
  const bool hasValue =
      RegEnumValueA(key, 0, name, &valueLength, nullptr, nullptr, nullptr, nullptr) != ERROR_NO_MORE_ITEMS;
  RegCloseKey(key);
  if (hasSubKey || hasValue) return S_OK;
  return HResultFromWin32(DeleteKeyIfThere(HKEY_CLASSES_ROOT, parent));
}

}  // namespace platform
