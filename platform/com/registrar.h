#pragma once
// A server's registration script as data, and the small interpreter that
// writes it into the registry store and takes it out again; plus the
// component categories a class declares it implements.
//
// A script is a list of keys, parents before their children, each with its
// root, its "\"-separated path, a flag, an optional default value and named
// values; every value is a string. Registering creates every key and writes
// its values; a ForceRemove key is first deleted with all its sub-keys, so
// registering twice leaves one set. Unregistering deletes every key of the
// script, sub-keys included, except the NoRemove ones.

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/com/guid.h"
#include "platform/registry/registry.h"

namespace platform {

enum class RegistrarFlag { kNone, kNoRemove, kForceRemove };

struct RegistrarValue {
  std::string name;
  std::string value;
};

struct RegistrarKey {
  HKEY root;
  std::string path;
  RegistrarFlag flag = RegistrarFlag::kNone;
  std::optional<std::string> defaultValue;
  std::vector<RegistrarValue> values;
};

// "%name%" in a value becomes the replacement text; names are compared
// without regard to letter case. A "%" that starts no known name stays.
using RegistrarReplacements = std::vector<std::pair<std::string, std::string>>;

std::string ApplyRegistrarReplacements(const std::string& text, const RegistrarReplacements& replacements);

// Both stop at the first key that cannot be written or deleted and return
// its error as an HRESULT; a key that is already gone is no failure.
HRESULT RegisterScript(std::span<const RegistrarKey> script, const RegistrarReplacements& replacements);
HRESULT UnregisterScript(std::span<const RegistrarKey> script);

// HKEY_CLASSES_ROOT\CLSID\{clsid}\Implemented Categories\{catid}, one key per
// category. Unregistering removes those keys, and the "Implemented
// Categories" key when nothing else is left in it.
HRESULT RegisterImplementedCategories(const CLSID& clsid, std::span<const GUID> categories);
HRESULT UnregisterImplementedCategories(const CLSID& clsid, std::span<const GUID> categories);

// An HRESULT carrying a Win32 error number (0 stays S_OK).
constexpr HRESULT HResultFromWin32(LONG error) {
  return error <= 0 ? static_cast<HRESULT>(error)
                    : static_cast<HRESULT>((static_cast<unsigned>(error) & 0xFFFFu) | 0x80070000u);
}

}  // namespace platform
