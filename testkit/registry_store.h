// Writes registry values straight through the platform's calls, so that a
// test of a wrapper does not set up its data through the wrapper itself.
// Header-only, so that platform tests link nothing more.
#pragma once

#include <gtest/gtest.h>

#include <string>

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

}  // namespace testkit
