/*
 * Binds the translation library through one process-wide TranslationModuleLib that is loaded
 * before main and resolves three entry points. A missing entry point stays null and raises the
 * localized missing-module message when it is used. InitContext packs the base paths into a
 * NUL-separated list and passes option flags. DoMirelTranslateMemThread::Run copies its input into
 * a global block ending in a zero code unit, calls TranslateMem and parses the returned block into
 * text and correspondence runs, or into 8-bit bytes. ModuleCallResult runs a worker on the calling
 * thread and keeps copies of its results.
 */
#include "engine/server/module_binding.h"

#include <cstring>
#include <utility>

#include "engine/common/exceptions.h"
#include "engine/common/files.h"
#include "engine/common/global_memory_holder.h"
#include "engine/common/ui_language.h"
#include "engine/server/direction_settings.h"
#include "platform/bytes/little_endian.h"
#include "platform/memory/global_memory.h"
#include "platform/threads/threads.h"

namespace engine {
namespace {

// Thrown when TranslateMem succeeds without a block, when the block cannot be locked, or when its
// runs overrun it.
constexpr HRESULT kOutOfMemory = static_cast<HRESULT>(0x8007000E);
constexpr UINT kInputBlockFlags = 0x2040;  // shared, zero-initialised, fixed
// A run is three 32-bit little-endian fields in the order start, length, id.
constexpr std::size_t kRunBytes = 12;

[[noreturn]] void ThrowMissingModule() { throw StringException(MissingModuleMessage()); }

// Only the low 16 bits of each 32-bit run field count.
std::int32_t ReadRunField(const unsigned char* p) { return platform::LoadLe16(p); }

// Reads a count and its runs at `offset`; false when they do not fit.
bool ReadRuns(const unsigned char* block, std::size_t size, std::size_t& offset,
              std::vector<CorrespondenceSpan>& spans) {
  // The size check comes first so that size - 2 cannot wrap below zero; the count needs two bytes.
  if (size < 2 || offset > size - 2) return false;
  const std::size_t count = platform::LoadLe16(block + offset);
  offset += 2;
  // The count is at most 65535, so count * 12 cannot overflow. For example, with 14 bytes left one
  // run fits and two do not.
  if (count * kRunBytes > size - offset) return false;
  spans.reserve(spans.size() + count);
  for (std::size_t i = 0; i < count; ++i, offset += kRunBytes) {
    const unsigned char* run = block + offset;
    // The id field becomes index minus one, so run id 1 gives index 0.
    spans.push_back({ReadRunField(run), ReadRunField(run + 4), ReadRunField(run + 8) - 1});
  }
  return true;
}

// As a function-local static, the holder unloads the library at program exit.
struct ModuleHolder {
  TranslationModuleLib lib;
  ModuleHolder() { lib.Load(); }
  ~ModuleHolder() { lib.Unload(); }
};

}  // namespace

std::string MissingModuleMessage() {
  switch (g_uiLanguage.load()) {
    case kUiChinese: return "不能发现需要 DLLs";
    case kUiDutch: return "Kan benodige DLL's niet vinden";
    case kUiFrench: return "DLL nécessaires introuvables";
    case kUiGerman: return "Benötigte DLLs wurden nicht gefunden";
    case kUiItalian: return "Impossibile trovare le DLL necessarie";
    case kUiPortuguese: return "Não foi possível encontrar as DLLs necessárias";
    case kUiSpanish: return "No se encuentran los archivos DLL necesarios";
    default: return "Cannot find needed DLLs";
  }
}

// The 2 covers the final two NULs, and each path adds its length plus one. The buffer is
// zero-filled, so the NUL after each path is already in place. {"a","bc"} gives 7 bytes:
// a\0bc\0\0\0.
std::vector<char> MakeStringListBuffer(const std::vector<std::string>& paths) {
  std::size_t size = 2;
  for (const std::string& path : paths) size += path.size() + 1;
  std::vector<char> buffer(size, '\0');
  std::size_t at = 0;
  for (const std::string& path : paths) {
    std::memcpy(buffer.data() + at, path.data(), path.size());
    at += path.size() + 1;
  }
  return buffer;
}

bool ReadModuleOutput(const unsigned char* block, std::size_t size, bool wantRuns, std::u16string& text,
                      std::vector<CorrespondenceSpan>& sourceSpans,
                      std::vector<CorrespondenceSpan>& translationSpans) {
  text.clear();
  std::size_t offset = 0;
  // Reading stops at a zero unit or when fewer than two bytes remain. Without a terminator the
  // offset ends at the block's end, so asking for runs then fails.
  while (offset + 2 <= size) {
    const char16_t unit = platform::LoadLe16(block + offset);
    offset += 2;
    if (unit == 0) break;
    text.push_back(unit);
  }
  if (!wantRuns) return true;
  // The source runs come first, followed directly by the translation runs.
  return ReadRuns(block, size, offset, sourceSpans) && ReadRuns(block, size, offset, translationSpans);
}

TranslationModuleLib& TranslationModule() {
  static ModuleHolder holder;
  return holder.lib;
}

// Bind the module before main, as the server expects it loaded at start.
[[maybe_unused]] static TranslationModuleLib& g_moduleAtStart = TranslationModule();

void TranslationModuleLib::Load() { Load(GetExeDirectory() + "/libmireld.so"); }

void TranslationModuleLib::Load(const std::string& libraryPath) {
  module = LoadLibraryA(libraryPath.c_str());
  // A failed load returns without resolving entry points.
  if (module == nullptr) return;
  translateMem = reinterpret_cast<TranslateMemFn>(GetProcAddress(module, "TranslateMem"));
  initContext = reinterpret_cast<InitContextFn>(GetProcAddress(module, "InitContext"));
  closeContext = reinterpret_cast<CloseContextFn>(GetProcAddress(module, "CloseContext"));
}

void TranslationModuleLib::Unload() {
  // The context is closed only if one is marked open and the close entry point exists.
  if (!openContextKey.empty() && closeContext != nullptr) closeContext();
  openContextKey.clear();
  if (module != nullptr) FreeLibrary(module);
  module = nullptr;
  // The entry points are nulled with the module, so later uses throw the missing-module message
  // instead of calling into a freed library.
  translateMem = nullptr;
  initContext = nullptr;
  closeContext = nullptr;
}

HMODULE TranslationModuleLib::Handle() const {
  if (module == nullptr) ThrowMissingModule();
  return module;
}

void TranslationModuleLib::InitContext(bool alternatives, bool correspondence,
                                       const std::vector<std::string>& basePaths) {
  if (initContext == nullptr) ThrowMissingModule();
  // The key is cleared before opening, so a failed open leaves no context marked as reusable.
  openContextKey.clear();
  const std::vector<char> list = MakeStringListBuffer(basePaths);
  // Bit 0 is correspondence and bit 1 is alternatives; both together give 3.
  const std::uint32_t flags = (correspondence ? 1u : 0u) | (alternatives ? 2u : 0u);
  const std::int32_t result =
      initContext(kDirection.directionByte, list.data(), 0, alternatives ? 1 : 0, 0, flags, nullptr, 1);
  if (result != 0) throw HResultException(result);
}

void TranslationModuleLib::CloseContext() {
  if (closeContext == nullptr) ThrowMissingModule();
  openContextKey.clear();
  closeContext();
}

DoMirelTranslateMemThread::DoMirelTranslateMemThread(std::u16string text, bool wantRuns)
    : input(std::move(text)), wantCorrespondence(wantRuns) {}

DoMirelTranslateMemThread::DoMirelTranslateMemThread(std::string document, UINT documentFormat)
    : inputBytes(std::move(document)), format(documentFormat), wantCorrespondence(false) {}

void DoMirelTranslateMemThread::Run() {
  const TranslateMemFn translate = TranslationModule().translateMem;
  if (translate == nullptr) ThrowMissingModule();

  const bool wide = format == kFormatUnicodeText;
  // A zero code unit (two zero bytes) ends the input of every format.
  const std::size_t inputSize = wide ? (input.size() + 1) * sizeof(char16_t) : inputBytes.size() + 2;
  GlobalMemory in(kInputBlockFlags, inputSize);
  auto* inBytes = static_cast<char*>(GlobalLock(in.handle));
  if (wide) {
    std::memcpy(inBytes, input.c_str(), inputSize);
  } else {
    std::memcpy(inBytes, inputBytes.data(), inputBytes.size());
    inBytes[inputBytes.size()] = inBytes[inputBytes.size() + 1] = '\0';
  }
  // The block is unlocked before its handle goes to the library.
  GlobalUnlock(in.handle);

  HGLOBAL outHandle = nullptr;
  // Frees the module's block on every way out.
  struct OutputBlock {
    HGLOBAL& handle;
    ~OutputBlock() {
      if (handle != nullptr) GlobalFree(handle);
    }
  } outGuard{outHandle};

  // If TranslateMem throws, result is set back to -1 before the rethrow, so -1 still means "not
  // returned".
  try {
    result = translate(format, in.handle, &outHandle);
  } catch (...) {
    result = -1;
    throw;
  }
  if (result != 0) throw HResultException(result);
  if (outHandle == nullptr) {
    // Success without a block is no answer at all.
    result = kOutOfMemory;
    throw HResultException(kOutOfMemory);
  }

  // The block may be larger than what was written; parsing is bounded by this size, and strnlen
  // stops at the block's end when there is no NUL.
  const std::size_t size = GlobalSize(outHandle);
  const auto* bytes = static_cast<const unsigned char*>(GlobalLock(outHandle));
  if (bytes == nullptr) throw HResultException(kOutOfMemory);
  bool complete = true;
  if (wide) {
    complete = ReadModuleOutput(bytes, size, wantCorrespondence, output, sourceSpans, translationSpans);
  } else {
    const auto* text = reinterpret_cast<const char*>(bytes);
    outputBytes.assign(text, ::strnlen(text, size));
  }
  GlobalUnlock(outHandle);
  // The throw comes after the unlock, and outGuard then frees the block.
  if (!complete) throw HResultException(kOutOfMemory);
}

ModuleCallResult::ModuleCallResult(DoMirelTranslateMemThread* worker) : thread(worker) {
  try {
    // This reference is held until the destructor; on any failure the catch gives it back before
    // rethrowing.
    thread->AddRef();
    thread->RunHere();
    if (thread->result != 0) throw HResultException(thread->result);
    // The results are copied out, so they stay valid independently of the worker's fields.
    text = thread->output;
    bytes = thread->outputBytes;
    sourceSpans = thread->sourceSpans;
    translationSpans = thread->translationSpans;
  } catch (...) {
    thread->Release();
    throw;
  }
}

ModuleCallResult::~ModuleCallResult() { thread->Release(); }

}  // namespace engine
