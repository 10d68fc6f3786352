// One document through the module's exported TranslateMem, as a host hands it
// over: the module is loaded from this program's folder and one context is
// opened for the whole run, as a host keeps it. Built once per document
// format (TAVMOR_FUZZ_FORMAT) and direction (TAVMOR_FUZZ_DIRECTION, 0 German to
// Russian, 1 Russian to German).
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "module/mireld.h"
#include "platform/clipboard/clipboard.h"
#include "platform/files/file_names.h"
#include "platform/memory/global_memory.h"
#include "platform/module/library.h"

namespace {

TranslateMemFn g_translate = nullptr;
std::uint32_t g_format = 0;

std::uint32_t FormatNumber(std::string_view name) {
  if (name == "text") return kFormatText;
  if (name == "unicode") return kFormatUnicodeText;
  if (name == "rtf") return RegisterClipboardFormatA("Rich Text Format");
  if (name == "html") return RegisterClipboardFormatA("HTML Format");
  tavmor_fuzz::Fail("unknown document format " + std::string(name));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const std::string dir = platform::ExecutableDirectory();
  HMODULE module = LoadLibraryA((dir + "libmireld.so").c_str());
  if (module == nullptr) tavmor_fuzz::Fail("cannot load libmireld.so: " + platform::LastLoadError());
  auto init = reinterpret_cast<InitContextFn>(GetProcAddress(module, "InitContext"));
  g_translate = reinterpret_cast<TranslateMemFn>(GetProcAddress(module, "TranslateMem"));
  if (init == nullptr || g_translate == nullptr) tavmor_fuzz::Fail("libmireld.so lacks its exported functions");

  std::string dictionaries = dir + "DIC/gen_";
  dictionaries.append(2, '\0');
  // Word correspondences on, as the engine asks for them.
  const std::int32_t rc = init(TAVMOR_FUZZ_DIRECTION, dictionaries.c_str(), 0, 0, 0, 1, nullptr, 0);
  if (rc != 0) tavmor_fuzz::Fail("InitContext failed with " + std::to_string(rc));
  g_format = FormatNumber(TAVMOR_FUZZ_FORMAT);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const SIZE_T blocksBefore = platform::GlobalBlockCount();
  // The block holds exactly the document; whatever its size, nothing past it is read.
  HGLOBAL in = GlobalAlloc(GMEM_MOVEABLE, size);
  if (in == nullptr) return 0;
  if (size != 0) std::memcpy(GlobalLock(in), data, size);
  GlobalUnlock(in);

  HGLOBAL out = nullptr;
  const std::int32_t rc = g_translate(g_format, in, &out);
  GlobalFree(in);
  if (rc == 0 && out == nullptr) tavmor_fuzz::Fail("success without a result block");
  if (rc != 0 && out != nullptr) tavmor_fuzz::Fail("result block handed over with error " + std::to_string(rc));
  if (out != nullptr) {
    // Every byte of the result must be readable.
    const auto* bytes = static_cast<const volatile std::uint8_t*>(GlobalLock(out));
    unsigned sum = 0;
    for (SIZE_T i = 0, n = GlobalSize(out); i < n; ++i) sum += bytes[i];
    (void)sum;
    GlobalUnlock(out);
    GlobalFree(out);
  }
  if (platform::GlobalBlockCount() != blocksBefore) tavmor_fuzz::Fail("a global memory block was left behind");
  return 0;
}
