/*
 * Lays out each string as one malloc block: a 32-bit byte count, the text, then one zero unit,
 * with the BSTR pointing just past the count. Prefix steps back from the text to the block start,
 * which SysFreeString frees and the length functions read.
 */
#include "platform/com/bstr.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

std::uint32_t* Prefix(BSTR text) { return reinterpret_cast<std::uint32_t*>(text) - 1; }

}  // namespace

extern "C" {

BSTR SysAllocStringLen(const OLECHAR* text, UINT length) {
  // With two-byte units, as the tests use, this is 0x7FFFFFFB / 2 - 1 = 0x3FFFFFFC, so the block
  // of 4 + 2*length + 2 bytes stays below 0x7FFFFFFF and the byte count fits the prefix.
  constexpr UINT kMaxLength = (0x7FFFFFFFu - sizeof(std::uint32_t)) / sizeof(OLECHAR) - 1;
  if (length > kMaxLength) return nullptr;
  std::size_t bytes = std::size_t{length} * sizeof(OLECHAR);
  auto* block = static_cast<std::uint32_t*>(std::malloc(sizeof(std::uint32_t) + bytes + sizeof(OLECHAR)));
  if (block == nullptr) return nullptr;
  block[0] = static_cast<std::uint32_t>(bytes);
  BSTR result = reinterpret_cast<BSTR>(block + 1);
  if (text != nullptr) {
    std::memcpy(result, text, bytes);
  } else {
    std::memset(result, 0, bytes);
  }
  result[length] = 0;
  return result;
}

BSTR SysAllocString(const OLECHAR* text) {
  if (text == nullptr) return nullptr;
  UINT length = 0;
  while (text[length] != 0) ++length;
  return SysAllocStringLen(text, length);
}

void SysFreeString(BSTR text) {
  if (text != nullptr) std::free(Prefix(text));
}

UINT SysStringByteLen(BSTR text) { return text == nullptr ? 0 : *Prefix(text); }

UINT SysStringLen(BSTR text) { return SysStringByteLen(text) / sizeof(OLECHAR); }

}  // extern "C"
