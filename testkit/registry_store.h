// Writes registry values straight through the platform's calls, so that a
// test of a wrapper does not set up its data through the wrapper itself.
// Header-only, so that platform tests link nothing more.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/registry/registry.h"

namespace testkit {

// Stores `bytes` as value `name` (nullptr: the default value) of the key
// at `path` below `root`, creating the key as needed.
inline void StoreRegistryValue(HKEY root, const std::string& path, const char* name, DWORD type,
                               const std::string& bytes) {
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExA(root, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  ASSERT_EQ(RegSetValueExA(key, name, 0, type, reinterpret_cast<const BYTE*>(bytes.data()),
                           static_cast<DWORD>(bytes.size())),
            ERROR_SUCCESS);
  RegCloseKey(key);
}

// Every key below `path` of `root` (path itself included), one line per key
// and one per value: `key\path` and `key\path [name] = text` (the default
// value's name is empty). Sub-keys in the store's order; string values
// without their terminator, others as "<type N>".
inline std::vector<std::string> DumpRegistryTree(HKEY root, const std::string& path) {
  std::vector<std::string> lines;
  HKEY key = nullptr;
  if (RegOpenKeyExA(root, path.empty() ? nullptr : path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return lines;
  lines.push_back(path);
  for (DWORD i = 0;; ++i) {
    char name[1024];
    DWORD nameLength = sizeof name;
    DWORD type = 0;
    BYTE data[4096];
    DWORD size = sizeof data;
    if (RegEnumValueA(key, i, name, &nameLength, nullptr, &type, data, &size) != ERROR_SUCCESS) break;
    std::string text = type == REG_SZ ? std::string(reinterpret_cast<const char*>(data), size)
                                      : "<type " + std::to_string(type) + ">";
    while (!text.empty() && text.back() == '\0') text.pop_back();
    lines.push_back(path + " [" + name + "] = " + text);
  }
  std::vector<std::string> children;
  for (DWORD i = 0;; ++i) {
    char name[1024];
    DWORD nameLength = sizeof name;
    if (RegEnumKeyExA(key, i, name, &nameLength, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    children.emplace_back(name, nameLength);
  }
  RegCloseKey(key);
  for (const std::string& child : children) {
    for (std::string& line : DumpRegistryTree(root, path.empty() ? child : path + "\\" + child)) {
      lines.push_back(std::move(line));
    }
  }
  return lines;
}

}  // namespace testkit
