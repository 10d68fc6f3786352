/*
 * Keeps a process-wide map from (module, type, id) to a pointer and a length. RegisterResource or
 * a ResourceRegistrar fills it, and UnregisterResource empties it. FindResourceA looks a key up
 * and hands out the address of its Entry as the handle, and LoadResource passes that same address
 * on. LockResource and SizeofResource accept it only while it still matches a live entry. Every
 * access holds the table's mutex, so registration at load and lookups from other threads may
 * overlap.
 */
#include "platform/resources/resources.h"

#include <map>
#include <memory>
#include <mutex>
#include <tuple>

#include "platform/files/win_error.h"
#include "platform/module/library.h"

namespace {

struct Entry {
  const void* data;
  std::size_t size;
};

using Key = std::tuple<HMODULE, WORD, WORD>;

struct Table {
  std::mutex mutex;
  // Each Entry's address is the handle callers hold, and it stays put until its key is erased.
  std::map<Key, std::unique_ptr<Entry>> entries;
};

Table& table() {
  static Table* t = new Table;  // modules may unregister during exit
  return *t;
}

// The entry behind a handle, if it is one of ours; compared, not dereferenced.
Entry* FindEntry(Table& t, const void* handle) {
  if (handle == nullptr) return nullptr;
  // This is a linear scan, since a handle carries no key. A withdrawn entry no longer matches, so
  // its old handles fail.
  for (auto& [key, entry] : t.entries) {
    if (entry.get() == handle) return entry.get();
  }
  return nullptr;
}

}  // namespace

extern "C" HRSRC FindResourceA(HMODULE module, LPCSTR name, LPCSTR type) {
  if (!IS_INTRESOURCE(name) || !IS_INTRESOURCE(type)) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
  }
  if (module == nullptr) module = platform::ExecutableModule();
  // IS_INTRESOURCE has ruled out bits above 16, so MAKEINTRESOURCEA(53) comes back as id 53.
  auto id = static_cast<WORD>(reinterpret_cast<std::uintptr_t>(name));
  auto kind = static_cast<WORD>(reinterpret_cast<std::uintptr_t>(type));
  Table& t = table();
  std::lock_guard<std::mutex> g(t.mutex);
  auto it = t.entries.find(Key{module, kind, id});
  if (it == t.entries.end()) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
  }
  return reinterpret_cast<HRSRC>(it->second.get());
}

extern "C" HGLOBAL LoadResource(HMODULE, HRSRC resource) {
  Table& t = table();
  std::lock_guard<std::mutex> g(t.mutex);
  if (FindEntry(t, resource) == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  return reinterpret_cast<HGLOBAL>(resource);
}

extern "C" LPVOID LockResource(HGLOBAL resource_data) {
  Table& t = table();
  std::lock_guard<std::mutex> g(t.mutex);
  Entry* e = FindEntry(t, resource_data);
  if (e == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  return const_cast<void*>(e->data);
}

extern "C" DWORD SizeofResource(HMODULE, HRSRC resource) {
  Table& t = table();
  std::lock_guard<std::mutex> g(t.mutex);
  Entry* e = FindEntry(t, resource);
  if (e == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
  }
  return static_cast<DWORD>(e->size);
}

namespace platform {

bool RegisterResource(HMODULE module, WORD type, WORD id, const void* data, std::size_t size) {
  if (module == nullptr) module = ExecutableModule();
  // The cap keeps SizeofResource's cast to DWORD exact.
  if (data == nullptr || size > 0xFFFFFFFFu) return false;
  Table& t = table();
  std::lock_guard<std::mutex> g(t.mutex);
  // On a duplicate key emplace inserts nothing and returns false, leaving the earlier registration
  // in place.
  return t.entries.emplace(Key{module, type, id}, std::make_unique<Entry>(Entry{data, size})).second;
}

void UnregisterResource(HMODULE module, WORD type, WORD id) {
  if (module == nullptr) module = ExecutableModule();
  Table& t = table();
  std::lock_guard<std::mutex> g(t.mutex);
  t.entries.erase(Key{module, type, id});
}

ResourceRegistrar::ResourceRegistrar(WORD type, WORD id, const void* data, std::size_t size)
    : module_(ModuleHandleOf(data)), type_(type), id_(id), registered_(false) {
  registered_ = RegisterResource(module_, type, id, data, size);
}

ResourceRegistrar::~ResourceRegistrar() {
  // Only a registrar whose own registration succeeded withdraws, so one that lost to a duplicate
  // leaves the holder's entry alone.
  if (registered_) UnregisterResource(module_, type_, id_);
}

}  // namespace platform
