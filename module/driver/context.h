// A translation context and the run set-up around it: what InitContext
// opened (direction, dictionaries, options, the pass set), the per-run
// settings the text driver and the writers read, the text driver of the run in
// progress and the word lookup, and the error code the exported functions
// report. The exports keep
// the one context their C interface implies; tests make their own.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "module/driver/format_core.h"
#include "module/driver/pass_set.h"
#include "module/driver/text_driver.h"
#include "module/driver/run_state.h"
#include "module/driver/word_lookup.h"
#include "module/morphology/morphology_context.h"
#include "platform/win_types.h"

namespace mireld {

class TStreamObj;

// ---- error codes (the exports return the low 16 bits) ----------------------
enum : std::uint32_t {
  kErrUserIndexMissing = 0x80041001,
  kErrNoDictionaries = 0x80041002,
  kErrSourceOpen = 0x80041003,
  kErrTargetCreate = 0x80041004,
  kErrNoMemory = 0x80041005,
  kErrAuxStream = 0x80041006,
  kErrClipboardOpen = 0x80041007,
  kErrClipboardNoData = 0x80041008,
  kErrUserDictionary = 0x80041009,
  kErrDicAccess = 0x80041010,
  kErrIndexOpen = 0x80041020,
  kErrDicOpen = 0x80041030,
  kErrIndexLock = 0x80041040,
};
inline constexpr std::int32_t kResultNoContext = 0x100A;
inline constexpr std::int32_t kResultBadFormat = 0x100B;

using HostProgressFn = std::int32_t (*)(std::int32_t percent);

// What InitContext was given, kept while the context is open.
struct ContextOptions {
  std::array<std::string, 8> DictPaths;
  std::uint8_t DirectionArg = 0;
  std::uint8_t AltOptionArg = 0;
  std::uint8_t NoOutputArg = 0;
  std::uint32_t OptionFlags = 0;
  HostProgressFn ProgressCallback = nullptr;
  // The slot of the unknown-word dictionary; no export chooses one.
  std::uint8_t UserDictSlot = 0;
};

// What start-up made for the whole process, shared by every context: it is
// the process's clipboard and font set that these describe.
struct ModuleSetup {
  HMODULE ModuleHandle = nullptr;
  // Where the data tables are loaded from.
  std::string DataDirectory;
  // Clipboard format of each document kind 0..10; kinds 3 and 8 get their
  // registered numbers at start-up.
  std::array<std::uint16_t, 11> ClipFormats = {7, 1, 0, 0, 1, 1, 1, 1, 0, 1, 13};
};
ModuleSetup& LoadedModule();

// The language put on the clipboard with plain-text output, by direction.
inline constexpr std::uint16_t TargetLanguageIds[2] = {0x19, 0x07};

struct Context : MorphologyContext {
  Context();
  // Closes what the context opened.
  ~Context();
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  ContextOptions Options;
  std::uint8_t ContextOpen = 0;
  std::uint32_t ErrorCode = 0;
  // Whether the open context's inflection tables all loaded.
  bool DataTablesLoaded = false;
  const PassSet* Passes = &kLookUpOnlyPasses;
  OpenSourceFn OpenSourceStream = OpenDiskSource;

  // ---- per run ----
  // Translate without producing output.
  bool NoOutputMode = false;
  TStreamObj* RunOutStream = nullptr;
  RunState Run;
  // The text driver of the run in progress: the run makes it and releases it
  // at its end; null between runs.
  TextDriver* Driver = nullptr;
  WordLookupState Words;
  FormatRunCore Format;
};

// While a host callback is set, after every sentence: reports the percentage
// of the input consumed; the callback's answer ends the reading cycle.
bool ProgressAdapter(Context& cx);

// Module start-up at load: data directory and clipboard formats.
void StartModule(HMODULE self);

// ---- context operations ----------------------------------------------------
// `dictionaries`: zero-terminated paths one after another, ended by an empty
// string. Returns 0 or the low 16 bits of the error code.
std::int32_t OpenContext(Context& cx, std::uint8_t direction, const char* dictionaries, std::uint8_t specialSlot,
                         std::uint8_t alternatives, std::uint8_t noOutput, std::uint32_t options,
                         HostProgressFn progress, std::uint8_t noIndexLock);
void CloseContextWork(Context& cx);
bool InitContextWork(Context& cx, std::uint8_t direction, std::uint8_t specialSlot, bool noIndexLock);
bool OpenAllDictionaries(Context& cx, std::uint8_t specialSlot, bool noIndexLock);
void CloseAll(Context& cx);

}  // namespace mireld
