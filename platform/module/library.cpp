/*
 * Implements the module calls on the dynamic loader: dlopen, dlsym and dlclose do the work, and a
 * module handle is the loader's link map pointer. Before a handle reaches dlsym or a name lookup,
 * it is confirmed by finding it in the loader's live module list through dl_iterate_phdr. A
 * mutex-guarded map counts outstanding LoadLibraryA calls per handle, so FreeLibrary accepts only
 * handles with loads still open. The loader's failure message is kept per thread for
 * LastLoadError.
 */
#include "platform/module/library.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <link.h>
#include <mutex>
#include <unistd.h>
#include <unordered_map>

#include "platform/files/win_error.h"

// A module handle is the loader's link map of the module, which is also what
// dlopen returns for it.
namespace {

// Holds this thread's message from its last failed load or lookup. It is thread_local, so one
// thread's failure does not show up in another thread's LastLoadError.
thread_local std::string last_load_error;

struct Loaded {
  std::mutex mutex;
  // Loading the same library twice gives the same handle, so its count becomes 2 and it takes two
  // FreeLibrary calls to release it.
  std::unordered_map<HMODULE, int> counts;  // LoadLibraryA calls not yet freed
};

Loaded& loaded() {
  // Allocated once and never deleted, so it stays usable during static destruction.
  static Loaded* l = new Loaded;
  return *l;
}

link_map* MainMap() {
  // Computed once. dlopen(nullptr) names the main program and dlinfo gives its link map. The
  // result is null if either step fails.
  static link_map* main_map = [] {
    link_map* lm = nullptr;
    void* self = ::dlopen(nullptr, RTLD_LAZY);
    if (self != nullptr && ::dlinfo(self, RTLD_DI_LINKMAP, &lm) != 0) lm = nullptr;
    return lm;
  }();
  return main_map;
}

struct Search {
  // main is the starting point of the walk, wanted is the handle being tested, and found is set
  // when the walk meets it.
  link_map* main;
  const link_map* wanted;
  bool found;
};

// Walks the loader's list of modules. Runs inside dl_iterate_phdr, which holds
// the loader's lock, so no module leaves the list during the walk.
int WalkModules(dl_phdr_info*, std::size_t, void* data) {
  auto* search = static_cast<Search*>(data);
  // The walk starts from the main map and first rewinds to the head of the list. That way modules
  // linked before the main map are also compared.
  link_map* lm = search->main;
  while (lm != nullptr && lm->l_prev != nullptr) lm = lm->l_prev;
  for (; lm != nullptr; lm = lm->l_next) {
    if (lm == search->wanted) search->found = true;
  }
  // A nonzero return stops dl_iterate_phdr after the first callback, because that single pass
  // already covered the whole list.
  return 1;  // one walk is enough
}

// True when `module` is the link map of a module loaded right now; the handle
// is compared, never dereferenced, until it is found in the loader's list.
bool IsLoadedModule(HMODULE module) {
  if (module == nullptr) return false;
  // The main map is found first: the loader may not be entered again from
  // inside the walk.
  Search search{MainMap(), reinterpret_cast<const link_map*>(module), false};
  ::dl_iterate_phdr(WalkModules, &search);
  return search.found;
}

// readlink does not zero-terminate. A result that fills the whole buffer may have been cut short,
// so it gives an empty path instead.
std::string ExecutablePath() {
  char buf[PATH_MAX];
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf);
  if (n <= 0 || static_cast<std::size_t>(n) >= sizeof buf) return {};
  return std::string(buf, static_cast<std::size_t>(n));
}

std::string NameOfMap(const link_map* lm) {
  // The main map and entries with an empty name stand for the executable. Any other name is
  // resolved with realpath, and the raw loader name is used when that fails.
  if (lm == MainMap() || lm->l_name == nullptr || lm->l_name[0] == '\0') return ExecutablePath();
  char* full = ::realpath(lm->l_name, nullptr);
  if (full == nullptr) return lm->l_name;
  std::string r(full);
  std::free(full);
  return r;
}

void NoteLoaderError() {
  // dlerror returns the pending message and clears it, so each message is read once.
  const char* msg = ::dlerror();
  last_load_error = msg != nullptr ? msg : "unknown loader error";
}

}  // namespace

// An empty or null path is rejected before dlopen. The load binds all symbols now and keeps them
// local to the library.
extern "C" HMODULE LoadLibraryA(LPCSTR path) {
  if (path == nullptr || path[0] == '\0') {
    last_load_error = "no library name";
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
  }
  void* h = ::dlopen(path, RTLD_NOW | RTLD_LOCAL);
  if (h == nullptr) {
    NoteLoaderError();
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
  }
  // Success clears any earlier message, so LastLoadError is empty after a successful load.
  last_load_error.clear();
  auto module = static_cast<HMODULE>(h);
  Loaded& l = loaded();
  std::lock_guard<std::mutex> g(l.mutex);
  ++l.counts[module];
  return module;
}

extern "C" HMODULE LoadLibrary(LPCSTR path) { return LoadLibraryA(path); }

extern "C" FARPROC GetProcAddress(HMODULE module, LPCSTR name) {
  // The handle is confirmed first, so a pointer that names no module never reaches dlsym.
  if (!IsLoadedModule(module)) {
    last_load_error = "not a loaded module";
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  if (name == nullptr) {
    last_load_error = "no symbol name";
    SetLastError(ERROR_PROC_NOT_FOUND);
    return nullptr;
  }
  ::dlerror();
  void* sym = ::dlsym(static_cast<void*>(module), name);
  if (sym == nullptr) {
    NoteLoaderError();
    SetLastError(ERROR_PROC_NOT_FOUND);
    return nullptr;
  }
  FARPROC f;
  static_assert(sizeof f == sizeof sym);
  // dlsym gives an object pointer. Copying its bytes turns it into a function pointer, and the
  // static_assert checks that the two have the same size.
  std::memcpy(&f, &sym, sizeof f);
  return f;
}

extern "C" BOOL FreeLibrary(HMODULE module) {
  {
    Loaded& l = loaded();
    std::lock_guard<std::mutex> g(l.mutex);
    auto it = l.counts.find(module);
    if (module == nullptr || it == l.counts.end()) {
      SetLastError(ERROR_INVALID_HANDLE);
      return FALSE;
    }
    // The count drops under the mutex, and the entry goes at zero, so a further free is refused.
    // dlclose runs after the mutex is released.
    if (--it->second == 0) l.counts.erase(it);
  }
  if (::dlclose(static_cast<void*>(module)) != 0) {
    NoteLoaderError();
    SetLastError(ERROR_GEN_FAILURE);
    return FALSE;
  }
  return TRUE;
}

// The checks run in this order: no buffer, an unknown module, a name that cannot be found, a zero
// size. Each returns 0.
extern "C" DWORD GetModuleFileNameA(HMODULE module, LPSTR buffer, DWORD size) {
  if (buffer == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  if (module != nullptr && !IsLoadedModule(module)) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return 0;
  }
  std::string name = platform::ModuleFileName(module);
  if (name.empty()) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return 0;
  }
  if (size == 0) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  // When the name has 20 characters and size is 21 or more, all 21 bytes including the zero are
  // copied and 20 is returned.
  if (name.size() < size) {
    std::memcpy(buffer, name.data(), name.size() + 1);
    SetLastError(ERROR_SUCCESS);
    return static_cast<DWORD>(name.size());
  }
  // When size is 5, four characters and a zero are written and 5 is returned, with the last error
  // ERROR_INSUFFICIENT_BUFFER.
  std::memcpy(buffer, name.data(), size - 1);
  buffer[size - 1] = '\0';
  SetLastError(ERROR_INSUFFICIENT_BUFFER);
  return size;
}

namespace platform {

HMODULE ModuleHandleOf(const void* address) {
  if (address == nullptr) return nullptr;
  Dl_info info{};
  link_map* lm = nullptr;
  // dladdr1 with RTLD_DL_LINKMAP returns the link map of the module that holds the address, which
  // is the same kind of handle that dlopen returns.
  if (::dladdr1(address, &info, reinterpret_cast<void**>(&lm), RTLD_DL_LINKMAP) == 0 || lm == nullptr) {
    return nullptr;
  }
  return reinterpret_cast<HMODULE>(lm);
}

// A null handle means the executable. A handle that is not found in the loader's list gives an
// empty name.
std::string ModuleFileName(HMODULE module) {
  if (module == nullptr) return ExecutablePath();
  if (!IsLoadedModule(module)) return {};
  return NameOfMap(reinterpret_cast<const link_map*>(module));
}

HMODULE ExecutableModule() { return reinterpret_cast<HMODULE>(MainMap()); }

std::string LastLoadError() { return last_load_error; }

}  // namespace platform
