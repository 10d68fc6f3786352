// A remote translation server's reply, read call after call from where the
// previous call stopped, as a caller walks through one reply.
#include <cstdint>
#include <string>

#include "engine/common/ui_language.h"
#include "engine/server/remote_reply.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::uint8_t flags = tavmor_fuzz::TakeByte(data, size);
  const std::u16string reply = tavmor_fuzz::TextOf(data, size);
  engine::UiLanguageSwitch language((flags >> 1) % 22);

  std::uint32_t position = 0;
  bool sentenceForm = false;
  std::int32_t encryptionState = -1;
  std::u16string message;
  // A reply still arriving leaves the position where it is: the caller tries
  // again with more text, so here the walk ends.
  while (position < reply.size()) {
    const std::uint32_t before = position;
    (void)engine::ReadRemoteServerReply(reply, position, sentenceForm, encryptionState, &message, (flags & 1) != 0);
    if (position <= before) break;
  }
  return 0;
}
