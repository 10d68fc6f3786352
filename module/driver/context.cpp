/*
 * Opens and closes the translation context and reports progress. OpenContext closes any open
 * context and copies up to eight dictionary base paths. InitContextWork then picks the source
 * language and pass set, loads the inflection tables from the module's data directory, allocates
 * the entry buffer and opens the dictionary set; a failure in any step goes through CloseAll and
 * leaves ContextOpen 0. Only after success are the call's other arguments stored. StartModule, run
 * at load, fills the process-wide ModuleSetup that LoadedModule returns.
 */
#include "module/driver/context.h"

#include <cstring>

#include "dictfile/dict_set.h"
#include "dictfile/inflection_tables.h"
#include "module/driver/format_core.h"
#include "module/mireld.h"
#include "module/model/letters.h"
#include "module/model/source_language.h"
#include "module/model/streams.h"
#include "module/rules_de_ru/other_stem_plurals_lexicon.h"
#include "platform/clipboard/clipboard.h"

namespace mireld {

TStreamObj* OpenDiskSource(const char* name) { return new TDiskStream(name, kModeReadShareRead); }

ModuleSetup& LoadedModule() {
  // A function-local static: built on first use, one per process, shared by every context.
  static ModuleSetup setup;
  return setup;
}

Context::Context() {
  InitDictSet(dictionaries.DictSet);
  StemPlurals = &LexiconOtherStemPlurals();
}

Context::~Context() { CloseContextWork(*this); }

bool ProgressAdapter(Context& cx) {
  const HostProgressFn report = cx.Options.ProgressCallback;
  if (report == nullptr) return false;
  // Wide arithmetic: inputs past 21 MB would overflow 32 bits.
  const FormatRunCore& run = cx.Format;
  // A total of 0 counts as 1, so there is no division by zero. At position 300 of 1200 the
  // callback receives 25.
  std::int64_t total = run.InputTotal > 0 ? run.InputTotal : 1;
  const std::int64_t pos = run.Reader != nullptr ? run.Reader->InputPos() : 0;
  auto percent = static_cast<std::int32_t>(pos * 100 / total);
  return report(percent) != 0;
}

void StartModule(HMODULE self) {
  ModuleSetup& m = LoadedModule();
  m.DataDirectory = ModuleDirectory();
  // Kinds 3 and 8 replace the zeros in the default table; the registered numbers are kept in 16
  // bits.
  m.ClipFormats[3] = static_cast<std::uint16_t>(RegisterClipboardFormatA("Rich Text Format"));
  m.ClipFormats[8] = static_cast<std::uint16_t>(RegisterClipboardFormatA("HTML Format"));
  m.ModuleHandle = self;
}

void CloseAll(Context& cx) {
  Dictionaries& dicts = cx.dictionaries;
  CloseDictSet(dicts.DictSet);
  FreeEntryBuffer(dicts.DictSet);
  FreeDataTables(dicts.Tables);
}

bool OpenAllDictionaries(Context& cx, std::uint8_t specialSlot, bool noIndexLock) {
  Dictionaries& dicts = cx.dictionaries;
  Sentence& sn = cx.sentence;
  // An empty first path means no dictionaries, so the call fails before anything is opened.
  if (cx.Options.DictPaths[0].empty()) {
    cx.ErrorCode = kErrNoDictionaries;
    return false;
  }
  std::int16_t status = 0;
  if (OpenDictSet(dicts.DictSet, cx.Options.DictPaths, specialSlot, status, sn.Source->Direction, noIndexLock)) {
    return true;
  }
  // Status 5 maps to the access error, any other non-negative status to the open error, -3 to the
  // lock error and any other negative status to the index error.
  if (status == 5) {
    cx.ErrorCode = kErrDicAccess;
  } else if (status >= 0) {
    cx.ErrorCode = kErrDicOpen;
  } else if (status == -3) {
    cx.ErrorCode = kErrIndexLock;
  } else {
    cx.ErrorCode = kErrIndexOpen;
  }
  // The set's Count is added to the base code: with two dictionaries counted, an open failure
  // becomes 0x80041032.
  cx.ErrorCode += dicts.DictSet.Count;
  CloseDictSet(dicts.DictSet);
  return false;
}

bool InitContextWork(Context& cx, std::uint8_t direction, std::uint8_t specialSlot, bool noIndexLock) {
  Dictionaries& dicts = cx.dictionaries;
  Sentence& sn = cx.sentence;
  sn.Source = &SourceLanguageOf(direction != 0);
  cx.Passes = &PassesOf(*sn.Source);
  // A context without its tables still translates word by word.
  cx.DataTablesLoaded = LoadDataTables(dicts.Tables, LoadedModule().DataDirectory, sn.Source->Is(Language::Russian));
  if (!AllocateEntryBuffer(dicts.DictSet)) {
    cx.ErrorCode = kErrNoMemory;
    // CloseAll also frees the tables that were just loaded.
    CloseAll(cx);
    return false;
  }
  if (!OpenAllDictionaries(cx, specialSlot, noIndexLock)) {
    CloseAll(cx);
    return false;
  }
  return true;
}

void CloseContextWork(Context& cx) {
  cx.ContextOpen = 0;
  CloseAll(cx);
}

std::int32_t OpenContext(Context& cx, std::uint8_t direction, const char* dictionaries, std::uint8_t specialSlot,
                         std::uint8_t alternatives, std::uint8_t noOutput, std::uint32_t options,
                         HostProgressFn progress, std::uint8_t noIndexLock) {
  ContextOptions& o = cx.Options;
  if (cx.ContextOpen != 0) CloseContextWork(cx);
  // Paths are kept whole: a cut path would name another file.
  const char* p = dictionaries;
  std::size_t k = 0;
  // Copying stops at a null pointer, at the empty string that ends the list, or after eight paths;
  // any further paths are ignored.
  for (; p != nullptr && *p != '\0' && k < o.DictPaths.size(); ++k) {
    std::size_t n = std::strlen(p);
    o.DictPaths[k].assign(p, n);
    p += n + 1;
  }
  // Unused slots are cleared so that a path from an earlier call is not opened again.
  for (; k < o.DictPaths.size(); ++k) o.DictPaths[k].clear();
  // Any nonzero direction is Russian to German.
  direction = direction != 0 ? 1 : 0;
  if (!InitContextWork(cx, direction, specialSlot, noIndexLock != 0)) {
    // Only the low 16 bits are returned: 0x80041032 gives 0x1032.
    return static_cast<std::int32_t>(cx.ErrorCode & 0xFFFF);
  }

  // On failure these fields keep the previous call's values, but ContextOpen stays 0.
  cx.ContextOpen = 1;
  o.DirectionArg = direction;
  o.AltOptionArg = alternatives;
  o.NoOutputArg = noOutput;
  o.OptionFlags = options;
  o.ProgressCallback = progress;
  // This result comes with the context open; without the option, missing tables still give 0.
  if (!cx.DataTablesLoaded && (options & kOptionReportTables) != 0) return kResultTablesMissing;
  return 0;
}

}  // namespace mireld
