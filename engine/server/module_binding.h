#pragma once
// The engine's one binding to the translation module (libmireld.so beside
// the program) and the worker thread that runs each TranslateMem call.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/common/threads.h"
#include "module/mireld.h"
#include "platform/module/library.h"

namespace engine {

// One word-correspondence run: start and length in UTF-16 code units; index
// is the module's run id minus 1 (run fields keep their low 16 bits only).
struct CorrespondenceSpan {
  std::int32_t start = 0;
  std::int32_t length = 0;
  std::int32_t index = 0;
  bool operator==(const CorrespondenceSpan&) const = default;
};

// The "Cannot find needed DLLs" message in the current UI language.
std::string MissingModuleMessage();

// The base paths as InitContext reads them: each path and its NUL, one after
// the other, then two more NULs.
std::vector<char> MakeStringListBuffer(const std::vector<std::string>& paths);

// Reads the module's output block of `size` bytes: the text up to its first
// zero code unit (or the block's end), then, with wantRuns, the source and
// translation runs. Returns false when a run count announces more than the
// block holds; the runs read before that stay in the lists.
bool ReadModuleOutput(const unsigned char* block, std::size_t size, bool wantRuns, std::u16string& text,
                      std::vector<CorrespondenceSpan>& sourceSpans,
                      std::vector<CorrespondenceSpan>& translationSpans);

class TranslationModuleLib {
 public:
  // Loads libmireld.so from the program's directory; a missing library or
  // entry point leaves its field null and is reported only when used.
  void Load();
  void Load(const std::string& libraryPath);
  void Unload();
  // Throws StringException(MissingModuleMessage()) when nothing is loaded.
  HMODULE Handle() const;
  // Throws StringException when the entry point is missing and
  // HResultException with the module's result when that is not 0.
  void InitContext(bool alternatives, bool correspondence, const std::vector<std::string>& basePaths);
  void CloseContext();

  // What the open context was opened for (EngineSession's key), so that a
  // session with the same key uses it as it is; empty when none is open.
  // Only under the engine lock.
  std::string openContextKey;
  // The EngineTurn in which openContextKey was last found to hold (0: none).
  std::uint64_t openContextTurn = 0;

  HMODULE module = nullptr;
  TranslateMemFn translateMem = nullptr;
  InitContextFn initContext = nullptr;
  CloseContextFn closeContext = nullptr;
};

// Loaded before main, unloaded at exit.
TranslationModuleLib& TranslationModule();

// Runs one TranslateMem call. Created suspended with one reference; see
// ModuleCallResult for how it is run and read.
class DoMirelTranslateMemThread : public Thread {
 public:
  DoMirelTranslateMemThread(std::u16string text, bool wantRuns);
  // An 8-bit document of the clipboard format `format` (an HTML page): its
  // translation comes back in `outputBytes`, without runs.
  DoMirelTranslateMemThread(std::string document, UINT format);
  ~DoMirelTranslateMemThread() override = default;
  void Run() override;

  std::u16string input;
  std::u16string output;
  std::string inputBytes;
  std::string outputBytes;
  UINT format = kFormatUnicodeText;
  std::vector<CorrespondenceSpan> sourceSpans;
  std::vector<CorrespondenceSpan> translationSpans;
  bool wantCorrespondence;
  // -1 until TranslateMem has returned.
  std::int32_t result = -1;
};

// Runs the call on the calling thread (which would only wait for another),
// throws HResultException for a nonzero result and keeps copies of what the
// call read.
class ModuleCallResult {
 public:
  explicit ModuleCallResult(DoMirelTranslateMemThread* thread);
  ~ModuleCallResult();
  ModuleCallResult(const ModuleCallResult&) = delete;
  ModuleCallResult& operator=(const ModuleCallResult&) = delete;

  DoMirelTranslateMemThread* thread;
  std::u16string text;
  std::string bytes;  // an 8-bit document's translation
  std::vector<CorrespondenceSpan> sourceSpans;
  std::vector<CorrespondenceSpan> translationSpans;
};

}  // namespace engine
