/*
 * Holds the module's single context and its options, and opens and closes them for the exported
 * calls. StartModule runs once at load: it sets the data directory, registers clipboard formats
 * and installs the sentence and word procedures. OpenContext closes any open context, stores the
 * dictionary paths, then InitContextWork sets the source language, loads the inflection tables and
 * opens the dictionaries through OpenAllDictionaries. Any failure there undoes the work with
 * CloseAll. ContextOpen is set only after a successful open, and StopModule and CloseContextWork
 * read or clear it.
 */
#include "module/interface/context.h"

#include <cstring>

#include "module/interface/font_choice.h"
#include "module/interface/format_core.h"
#include "module/interface/sentence_pipeline.h"
#include "module/interface/text_driver.h"
#include "module/mireld.h"
#include "module/model/dictionary/dict_entry.h"
#include "module/model/dictionary/dict_set.h"
#include "module/model/dictionary/inflection_tables.h"
#include "module/model/dictionary/resource_tables.h"
#include "module/model/letters.h"
#include "module/model/word_table.h"
#include "module/morphology/german_forms.h"
#include "module/morphology/german_noun_phrase.h"
#include "module/morphology/german_analysis.h"
#include "module/morphology/russian_analysis.h"
#include "module/morphology/word_form_synthesis.h"
#include "platform/clipboard/clipboard.h"

namespace mireld {

// Function-local statics, so the context and options are built on first use, not at library load.
MorphologyContext& ModuleContext() {
  static MorphologyContext context;
  return context;
}

ContextOptions& ModuleOptions() {
  static ContextOptions options;
  return options;
}

std::uint8_t ContextOpen = 0;
std::uint32_t ErrorCode = 0;
std::uint8_t FontsScanned = 0;
HMODULE ModuleHandle = nullptr;
std::string DataDirectory;
// Whether the open context's inflection tables all loaded.
static bool DataTablesLoaded = false;

bool NoOutputMode = false;
TStreamObj* RunOutStream = nullptr;

// Kinds 3 and 8 get their registered numbers at start-up.
std::array<std::uint16_t, 11> ClipFormats = {7, 1, 0, 0, 1, 1, 1, 1, 0, 1, 13};

bool ProgressAdapter() {
  // Wide arithmetic: inputs past 21 MB would overflow 32 bits.
  std::int64_t total = InputTotal > 0 ? InputTotal : 1;
  // Total falls back to 1 when no input size is known, so an empty input reports 0% instead of
  // dividing by zero; position 50 of 200 gives 25.
  auto percent = static_cast<std::int32_t>(static_cast<std::int64_t>(InputPosProc()) * 100 / total);
  const HostProgressFn report = ModuleOptions().ProgressCallback;
  // True only when a host callback is set and answers nonzero; with no callback the run goes on.
  return report != nullptr && report(percent) != 0;
}

void StartModule(HMODULE self) {
  Dictionaries& dicts = ModuleContext().dictionaries;
  DataDirectory = ModuleDirectory();
  ClipFormats[3] = static_cast<std::uint16_t>(RegisterClipboardFormatA("Rich Text Format"));
  ClipFormats[8] = static_cast<std::uint16_t>(RegisterClipboardFormatA("HTML Format"));
  InitDictSet(dicts.DictSet);
  SentenceProgressProc = NoSentenceProgress;
  // These hooks are global and set once at load, so every later context uses the same pipeline and
  // word analysers.
  TranslateSentenceProc = RunSentencePipeline;
  AnalyseGermanWordProc = AnalyseGermanWord;
  AnalyseRussianWordProc = AnalyseRussianWord;
  ModuleHandle = self;
}

void StopModule() {
  if (ContextOpen != 0) CloseContextWork();
}

void CloseAll() {
  MorphologyContext& cx = ModuleContext();
  Dictionaries& dicts = cx.dictionaries;
  InflectionTables& tables = cx.dictionaries.Tables;
  CloseDictSet(dicts.DictSet);
  FreeEntryBuffer(dicts.DictSet);
  FreeDataTables(tables);
}

bool OpenAllDictionaries(std::uint8_t specialSlot, bool noIndexLock) {
  MorphologyContext& cx = ModuleContext();
  Dictionaries& dicts = cx.dictionaries;
  Sentence& sn = cx.sentence;
  // Only the first path is checked: an empty first slot means the host named no dictionary at all.
  if (ModuleOptions().DictPaths[0].empty()) {
    ErrorCode = kErrNoDictionaries;
    return false;
  }
  std::int16_t status = 0;
  // Reads sn.Source, so InitContextWork must set the source language before calling this.
  if (OpenDictSet(dicts.DictSet, ModuleOptions().DictPaths, specialSlot, status, sn.Source->Direction, noIndexLock)) {
    return true;
  }
  // Status 5 maps to an access error, -3 to an index lock, any other negative status to an index
  // error, and any other non-negative status to an open error.
  if (status == 5) {
    ErrorCode = kErrDicAccess;
  } else if (status >= 0) {
    ErrorCode = kErrDicOpen;
  } else if (status == -3) {
    ErrorCode = kErrIndexLock;
  } else {
    ErrorCode = kErrIndexOpen;
  }
  // The set's Count is added to the low bits, so an open error with Count 2 becomes 0x80041032.
  ErrorCode += dicts.DictSet.Count;
  CloseDictSet(dicts.DictSet);
  return false;
}

bool InitContextWork(std::uint8_t direction, std::uint8_t specialSlot, bool noIndexLock) {
  MorphologyContext& cx = ModuleContext();
  Dictionaries& dicts = cx.dictionaries;
  Sentence& sn = cx.sentence;
  InflectionTables& tables = cx.dictionaries.Tables;
  sn.Source = &SourceLanguageOf(direction != 0);
  // A context without its tables still translates word by word.
  DataTablesLoaded = LoadDataTables(tables, DataDirectory, sn.Source->Russian);
  if (!AllocateEntryBuffer(dicts.DictSet)) {
    ErrorCode = kErrNoMemory;
    CloseAll();
    return false;
  }
  if (!OpenAllDictionaries(specialSlot, noIndexLock)) {
    CloseAll();
    return false;
  }
  return true;
}

void CloseContextWork() {
  ContextOpen = 0;
  CloseAll();
}

std::int32_t OpenContext(std::uint8_t direction, const char* dictionaries, std::uint8_t specialSlot,
                         std::uint8_t alternatives, std::uint8_t noOutput, std::uint32_t options,
                         HostProgressFn progress, std::uint8_t noIndexLock) {
  ContextOptions& o = ModuleOptions();
  if (ContextOpen != 0) CloseContextWork();
  // Paths are kept whole: a cut path would name another file.
  const char* p = dictionaries;
  std::size_t k = 0;
  // Reads the zero-separated list up to an empty string or the eighth slot; "a\0b\0\0" fills slots
  // 0 and 1, and any further paths are ignored.
  for (; p != nullptr && *p != '\0' && k < o.DictPaths.size(); ++k) {
    std::size_t n = std::strlen(p);
    o.DictPaths[k].assign(p, n);
    p += n + 1;
  }
  // Slots left from an earlier open are cleared so they cannot be reopened.
  for (; k < o.DictPaths.size(); ++k) o.DictPaths[k].clear();
  // Any nonzero direction is Russian to German.
  direction = direction != 0 ? 1 : 0;
  // The low 16 bits of an error code are returned, so kErrNoDictionaries gives 0x1002, and
  // ContextOpen stays 0.
  if (!InitContextWork(direction, specialSlot, noIndexLock != 0)) return static_cast<std::int32_t>(ErrorCode & 0xFFFF);

  ContextOpen = 1;
  o.DirectionArg = direction;
  o.AltOptionArg = alternatives;
  o.NoOutputArg = noOutput;
  o.OptionFlags = options;
  SentenceProgressProc = NoSentenceProgress;
  o.ProgressCallback = nullptr;
  if (progress != nullptr) {
    o.ProgressCallback = progress;
    SentenceProgressProc = ProgressAdapter;
  }
  // The report bit chooses no output; it alone scans no fonts.
  if (FontsScanned == 0 && (options & ~kOptionReportTables) != 0) {
    // Scanned at most once per process, since FontsScanned is never reset.
    ScanFonts();
    FontsScanned = 1;
  }
  // The context is already open here, so this result warns about the missing tables and does not
  // mean the open failed.
  if (!DataTablesLoaded && (options & kOptionReportTables) != 0) return kResultTablesMissing;
  return 0;
}

}  // namespace mireld
