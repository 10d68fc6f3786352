// The five functions of libmireld.so. Nothing else is visible outside it; no
// exception ever crosses these functions.
#include <exception>
#include <new>
#include <type_traits>

#include "module/interface/context.h"
#include "module/interface/translation_run.h"
#include "module/mireld.h"
#include "module/model/internal_error.h"
#include "platform/module/library.h"

#define MIRELD_EXPORT __attribute__((visibility("default")))

namespace {

void EnsureStarted();

// Module start-up, before the first call does anything (a load-time
// constructor would run before the module's own globals are initialised).
// Made after those globals, it is destroyed before them when the library is
// unloaded, so a host that reloads the module leaks nothing of it.
struct ModuleLifetime {
  ModuleLifetime() { mireld::StartModule(platform::ModuleHandleOf(reinterpret_cast<const void*>(&EnsureStarted))); }
  ~ModuleLifetime() { mireld::StopModule(); }
};

void EnsureStarted() { static ModuleLifetime lifetime; }

}  // namespace

extern "C" {

MIRELD_EXPORT std::int32_t InitContext(std::uint8_t direction, const char* dictionaries, std::uint8_t special_slot,
                                       std::uint8_t alternatives, std::uint8_t no_output, std::uint32_t options,
                                       MireldProgressCallback progress, std::uint8_t no_index_lock) {
  EnsureStarted();
  try {
    return mireld::OpenContext(direction, dictionaries, special_slot, alternatives, no_output, options, progress,
                               no_index_lock);
  } catch (const mireld::InternalError&) {
    mireld::CloseContextWork();
    return mireld::kResultInternalError;
  } catch (const std::bad_alloc&) {
    mireld::CloseContextWork();
    return static_cast<std::int32_t>(mireld::kErrNoMemory & 0xFFFF);
  } catch (const std::exception&) {
    mireld::CloseContextWork();
    return mireld::kResultInternalError;
  }
}

MIRELD_EXPORT std::uint8_t CloseContext() {
  EnsureStarted();
  mireld::CloseContextWork();
  return 1;
}

MIRELD_EXPORT std::int32_t TranslateMem(std::uint32_t format, HGLOBAL input, HGLOBAL* output) {
  EnsureStarted();
  return mireld::TranslateMemWork(format, input, output);
}

MIRELD_EXPORT std::int32_t TranslateFile(std::uint32_t format, const char* source, const char* target) {
  EnsureStarted();
  return mireld::TranslateFileWork(format, source, target);
}

MIRELD_EXPORT std::int32_t TranslateClipboard(std::uint32_t format) {
  EnsureStarted();
  return mireld::TranslateClipboardWork(format);
}

}  // extern "C"

static_assert(std::is_same_v<decltype(&InitContext), InitContextFn>);
static_assert(std::is_same_v<decltype(&CloseContext), CloseContextFn>);
static_assert(std::is_same_v<decltype(&TranslateMem), TranslateMemFn>);
static_assert(std::is_same_v<decltype(&TranslateFile), TranslateFileFn>);
static_assert(std::is_same_v<decltype(&TranslateClipboard), TranslateClipboardFn>);
