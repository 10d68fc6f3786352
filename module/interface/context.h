// The one translation context of the module and the run set-up around it:
// what InitContext opened (direction, dictionaries, options), the per-run
// settings the text driver and the writers read, and the error code the
// exported functions report. One context per process; the host serialises
// every call.
#pragma once

#include <array>
#include <cstdint>
#include <string>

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

// Document kinds that FormatToKind produces.
enum : std::uint8_t {
  kKindText = 1,
  kKindRtf = 3,
  kKindHtml = 8,
  kKindUnicode = 10,
  kKindNone = 255,
};

// Where a run's input comes from.
enum : std::uint8_t {
  kModeClipboard = 0,
  kModeMemory = 1,
  kModeFile = 2,
};

using HostProgressFn = std::int32_t (*)(std::int32_t percent);

// ---- the context -----------------------------------------------------------
// The module's one context: what the exports and the hooks of a run work on.
MorphologyContext& ModuleContext();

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
ContextOptions& ModuleOptions();

extern std::uint8_t ContextOpen;
extern std::uint32_t ErrorCode;
// Set once the installed fonts have been scanned in this process.
extern std::uint8_t FontsScanned;
extern HMODULE ModuleHandle;
// Where the data tables are loaded from; set once when the module is loaded.
extern std::string DataDirectory;

// ---- per run ---------------------------------------------------------------
// Translate without producing output.
extern bool NoOutputMode;
extern TStreamObj* RunOutStream;

// Clipboard format of each document kind 0..10.
extern std::array<std::uint16_t, 11> ClipFormats;
// The language put on the clipboard with plain-text output, by direction.
inline constexpr std::uint16_t TargetLanguageIds[2] = {0x19, 0x07};

// The text driver's SentenceProgressProc while a host callback is set: reports the
// percentage of the input consumed; the callback's answer is passed on.
bool ProgressAdapter();

// Module start-up at load: data directory, clipboard formats, the empty
// dictionary set, the resource word tables.
void StartModule(HMODULE self);
// When the library is unloaded: the open context and what start-up made.
void StopModule();

// ---- context operations ----------------------------------------------------
// `dictionaries`: zero-terminated paths one after another, ended by an empty
// string. Returns 0 or the low 16 bits of the error code.
std::int32_t OpenContext(std::uint8_t direction, const char* dictionaries, std::uint8_t specialSlot,
                         std::uint8_t alternatives, std::uint8_t noOutput, std::uint32_t options,
                         HostProgressFn progress, std::uint8_t noIndexLock);
void CloseContextWork();
bool InitContextWork(std::uint8_t direction, std::uint8_t specialSlot, bool noIndexLock);
bool OpenAllDictionaries(std::uint8_t specialSlot, bool noIndexLock);
void CloseAll();

}  // namespace mireld
