// A second shared library that allocates and frees global memory blocks, so the
// tests can hand blocks across binary boundaries as the module and its hosts do.
#include "platform/memory/global_memory.h"

extern "C" __attribute__((visibility("default"))) HGLOBAL ForeignAllocText(const char* text) {
  SIZE_T n = 0;
  while (text[n] != '\0') ++n;
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, n + 1);
  if (!block) return nullptr;
  auto* p = static_cast<char*>(GlobalLock(block));
  for (SIZE_T i = 0; i <= n; ++i) p[i] = text[i];
  GlobalUnlock(block);
  return block;
}

extern "C" __attribute__((visibility("default"))) HGLOBAL ForeignFree(HGLOBAL block) {
  return GlobalFree(block);
}
