// The five functions of libmireld.so. Nothing else is visible outside it; no
// exception ever crosses these functions.
#include <exception>
#include <memory>
#include <mutex>
#include <new>
#include <type_traits>

#include "dictfile/internal_error.h"
#include "module/driver/context.h"
#include "module/formats/font_choice.h"
#include "module/interface/translation_run.h"
#include "module/mireld.h"
#include "platform/module/library.h"

#define MIRELD_EXPORT __attribute__((visibility("default")))

namespace {

void EnsureStarted();

// Module start-up, before the first call does anything (a load-time
// constructor would run before the module's own globals are initialised).
// Made after those globals, it is destroyed before them when the library is
// unloaded, so a host that reloads the module leaks nothing of it. It holds
// the one context of the C interface: made by InitContext, destroyed by
// CloseContext, by the next InitContext and at unload.
struct ModuleLifetime {
  ModuleLifetime() { mireld::StartModule(platform::ModuleHandleOf(reinterpret_cast<const void*>(&EnsureStarted))); }

  std::unique_ptr<mireld::Context> context;
};

ModuleLifetime& Started() {
  static ModuleLifetime lifetime;
  return lifetime;
}

void EnsureStarted() { Started(); }

// The open context, or null.
mireld::Context* OpenedContext() {
  mireld::Context* cx = Started().context.get();
  return cx != nullptr && cx->ContextOpen != 0 ? cx : nullptr;
}

// The C interface has one context per process, so the calls take turns. Made
// on first use, so a module loaded again gets a new one.
std::mutex& CallLock() {
  static std::mutex lock;
  return lock;
}

// Set while this thread is inside a call: a progress callback calling back
// in would otherwise wait for itself.
thread_local bool InsideCall = false;

// Holds the turn of one call; `entered` is false for a call made from inside
// another (from the progress callback), which is refused.
class Turn {
 public:
  Turn() : entered(!InsideCall) {
    if (!entered) return;
    CallLock().lock();
    InsideCall = true;
    EnsureStarted();
  }
  ~Turn() {
    if (!entered) return;
    InsideCall = false;
    CallLock().unlock();
  }
  Turn(const Turn&) = delete;
  Turn& operator=(const Turn&) = delete;

  const bool entered;
};

}  // namespace

extern "C" {

MIRELD_EXPORT std::int32_t InitContext(std::uint8_t direction, const char* dictionaries, std::uint8_t special_slot,
                                       std::uint8_t alternatives, std::uint8_t no_output, std::uint32_t options,
                                       MireldProgressCallback progress, std::uint8_t no_index_lock) {
  Turn turn;
  if (!turn.entered) return mireld::kResultInternalError;
  std::unique_ptr<mireld::Context>& held = Started().context;
  // The old context goes first: its dictionaries may hold the index locks
  // the new one asks for.
  held.reset();
  try {
    held = std::make_unique<mireld::Context>();
    std::int32_t rc = mireld::OpenContext(*held, direction, dictionaries, special_slot, alternatives, no_output,
                                          options, progress, no_index_lock);
    // The report bit chooses no output; it alone scans no fonts.
    if (held->ContextOpen != 0 && (options & ~kOptionReportTables) != 0) mireld::ScanFontsOnce();
    if (held->ContextOpen == 0) held.reset();
    return rc;
  } catch (const mireld::InternalError&) {
    held.reset();
    return mireld::kResultInternalError;
  } catch (const std::bad_alloc&) {
    held.reset();
    return static_cast<std::int32_t>(mireld::kErrNoMemory & 0xFFFF);
  } catch (const std::exception&) {
    held.reset();
    return mireld::kResultInternalError;
  }
}

MIRELD_EXPORT std::uint8_t CloseContext() {
  Turn turn;
  if (!turn.entered) return 0;
  Started().context.reset();
  return 1;
}

MIRELD_EXPORT std::int32_t TranslateMem(std::uint32_t format, HGLOBAL input, HGLOBAL* output) {
  Turn turn;
  if (!turn.entered) return mireld::kResultInternalError;
  mireld::Context* cx = OpenedContext();
  if (cx == nullptr) return mireld::kResultNoContext;
  return mireld::TranslateMemWork(*cx, format, input, output);
}

MIRELD_EXPORT std::int32_t TranslateFile(std::uint32_t format, const char* source, const char* target) {
  Turn turn;
  if (!turn.entered) return mireld::kResultInternalError;
  mireld::Context* cx = OpenedContext();
  if (cx == nullptr) return mireld::kResultNoContext;
  return mireld::TranslateFileWork(*cx, format, source, target);
}

MIRELD_EXPORT std::int32_t TranslateClipboard(std::uint32_t format) {
  Turn turn;
  if (!turn.entered) return mireld::kResultInternalError;
  mireld::Context* cx = OpenedContext();
  if (cx == nullptr) return mireld::kResultNoContext;
  return mireld::TranslateClipboardWork(*cx, format);
}

}  // extern "C"

static_assert(std::is_same_v<decltype(&InitContext), InitContextFn>);
static_assert(std::is_same_v<decltype(&CloseContext), CloseContextFn>);
static_assert(std::is_same_v<decltype(&TranslateMem), TranslateMemFn>);
static_assert(std::is_same_v<decltype(&TranslateFile), TranslateFileFn>);
static_assert(std::is_same_v<decltype(&TranslateClipboard), TranslateClipboardFn>);
