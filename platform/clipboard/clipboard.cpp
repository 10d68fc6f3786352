/*
 * Keeps one in-memory clipboard per process behind the Windows clipboard calls. A single
 * mutex-guarded record holds the registered format names, the map from format to block, and which
 * thread has the clipboard open. Every call takes the mutex. Setting, reading and emptying need
 * the calling thread to have opened the clipboard; availability, count and the test hooks do not.
 * The entries map owns its blocks and frees them when they are replaced, emptied or reset. A
 * registered format's number is 0xC000 plus the index of its name in registration order.
 */
#include "platform/clipboard/clipboard.h"

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/files/win_error.h"
#include "platform/memory/global_memory.h"
#include "platform/strings/ascii.h"

namespace {

struct Clipboard {
  std::mutex mutex;
  std::vector<std::string> registered;  // format 0xC000 + i
  std::map<UINT, HGLOBAL> entries;      // null: announced without data
  bool open = false;
  // Meaningful only while `open` is true; CloseClipboard and the reset put it back to the default
  // id.
  std::thread::id opener;
  bool open_fails = false;
};

Clipboard& clipboard() {
  // The record is never deleted, so no destructor runs at exit and calls made during static
  // destruction still find it.
  static Clipboard* c = new Clipboard;  // lives as long as the process
  return *c;
}

constexpr UINT kFirstRegisteredFormat = 0xC000;
constexpr UINT kLastRegisteredFormat = 0xFFFF;

// Compares `a` with the NUL-terminated `b`, folding ASCII case. The NUL check inside the loop
// stops reading when `b` is shorter, and the final check rejects a longer `b`. For example, "Rich
// Text Format" against "Rich Text Formats" fails because b[16] is 's', not NUL.
bool SameNameIgnoringCase(const std::string& a, const char* b) {
  std::size_t i = 0;
  for (; i < a.size(); ++i) {
    auto x = static_cast<unsigned char>(a[i]);
    auto y = static_cast<unsigned char>(b[i]);
    if (y == 0) return false;
    if (platform::AsciiLower(x) != platform::AsciiLower(y)) return false;
  }
  return b[i] == 0;
}

bool OpenedByThisThread(const Clipboard& c) { return c.open && c.opener == std::this_thread::get_id(); }

// Null entries were only announced and hold no block to free.
void FreeEntries(Clipboard& c) {
  for (auto& [format, data] : c.entries) {
    if (data != nullptr) GlobalFree(data);
  }
  c.entries.clear();
}

}  // namespace

extern "C" UINT RegisterClipboardFormatA(LPCSTR name) {
  if (name == nullptr || name[0] == '\0') {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  Clipboard& c = clipboard();
  std::lock_guard<std::mutex> g(c.mutex);
  // Searches in registration order, so a name that differs only in case gets the number first
  // handed out for it.
  for (std::size_t i = 0; i < c.registered.size(); ++i) {
    if (SameNameIgnoringCase(c.registered[i], name)) return kFirstRegisteredFormat + static_cast<UINT>(i);
  }
  // After 0x4000 names (0xC000 through 0xFFFF), the next one would get 0x10000, which is past the
  // range, so it is refused. The 0x3FFFth name still fits and gets 0xFFFF.
  if (kFirstRegisteredFormat + c.registered.size() > kLastRegisteredFormat) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return 0;
  }
  c.registered.emplace_back(name);
  return kFirstRegisteredFormat + static_cast<UINT>(c.registered.size() - 1);
}

extern "C" BOOL OpenClipboard(HWND) {
  Clipboard& c = clipboard();
  std::lock_guard<std::mutex> g(c.mutex);
  // A second open by the thread that already holds the clipboard passes. The test hook refuses
  // even that.
  if (c.open_fails || (c.open && !OpenedByThisThread(c))) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  c.open = true;
  c.opener = std::this_thread::get_id();
  return TRUE;
}

extern "C" BOOL EmptyClipboard(void) {
  Clipboard& c = clipboard();
  std::lock_guard<std::mutex> g(c.mutex);
  if (!OpenedByThisThread(c)) {
    SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
    return FALSE;
  }
  FreeEntries(c);
  return TRUE;
}

extern "C" HGLOBAL SetClipboardData(UINT format, HGLOBAL data) {
  Clipboard& c = clipboard();
  std::lock_guard<std::mutex> g(c.mutex);
  if (!OpenedByThisThread(c)) {
    SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
    return nullptr;
  }
  // A null block is allowed and announces the format. A non-null block must be one the global
  // memory module knows as live.
  if (format == 0 || (data != nullptr && !platform::IsGlobalBlock(data))) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  // Without this check, a block held under two formats would be freed once for each format when
  // the clipboard is emptied.
  for (const auto& [other, held] : c.entries) {
    if (data != nullptr && held == data && other != format) {
      SetLastError(ERROR_INVALID_PARAMETER);  // one block cannot be owned twice
      return nullptr;
    }
  }
  auto it = c.entries.find(format);
  if (it != c.entries.end()) {
    // Setting the same block again for its own format keeps it, instead of freeing the block that
    // is about to be stored.
    if (it->second != nullptr && it->second != data) GlobalFree(it->second);
    it->second = data;
  } else {
    c.entries.emplace(format, data);
  }
  // Returns `data` itself, so an announcement made with null also returns null.
  return data;
}

extern "C" HGLOBAL GetClipboardData(UINT format) {
  Clipboard& c = clipboard();
  std::lock_guard<std::mutex> g(c.mutex);
  if (!OpenedByThisThread(c)) {
    SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
    return nullptr;
  }
  auto it = c.entries.find(format);
  // A format announced without a block fails the same way as an absent one.
  if (it == c.entries.end() || it->second == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  return it->second;
}

extern "C" BOOL IsClipboardFormatAvailable(UINT format) {
  Clipboard& c = clipboard();
  std::lock_guard<std::mutex> g(c.mutex);
  // Counts announced formats as available, even though they hold no data.
  return c.entries.count(format) != 0 ? TRUE : FALSE;
}

extern "C" int CountClipboardFormats(void) {
  Clipboard& c = clipboard();
  std::lock_guard<std::mutex> g(c.mutex);
  return static_cast<int>(c.entries.size());
}

extern "C" BOOL CloseClipboard(void) {
  Clipboard& c = clipboard();
  std::lock_guard<std::mutex> g(c.mutex);
  if (!OpenedByThisThread(c)) {
    SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
    return FALSE;
  }
  c.open = false;
  c.opener = std::thread::id();
  return TRUE;
}

namespace platform {

void SetOpenClipboardFails(bool fails) {
  Clipboard& c = clipboard();
  std::lock_guard<std::mutex> g(c.mutex);
  c.open_fails = fails;
}

// Unlike SetClipboardData, this needs no open and frees any block the format held before.
void AnnounceClipboardFormatWithoutData(UINT format) {
  Clipboard& c = clipboard();
  std::lock_guard<std::mutex> g(c.mutex);
  auto it = c.entries.find(format);
  if (it != c.entries.end()) {
    if (it->second != nullptr) GlobalFree(it->second);
    it->second = nullptr;
  } else {
    c.entries.emplace(format, nullptr);
  }
}

// Registered names are kept, so format numbers already handed out keep their meaning across tests.
void ResetClipboardForTests() {
  Clipboard& c = clipboard();
  std::lock_guard<std::mutex> g(c.mutex);
  FreeEntries(c);
  c.open = false;
  c.opener = std::thread::id();
  c.open_fails = false;
}

}  // namespace platform
