// Reader of the reply text of a remote translation server. The reply is
// outside input: whatever its markup, nothing is read outside it.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

// Reads the reply from `position` on and returns the translated text. The
// caller keeps three values between calls for one reply: `position` (out:
// where the next call continues), `sentenceForm` (false at the first call; set
// once a "Sentence" element or the bare word has been seen) and
// `encryptionState` (-1 at the first call, then 0 plain or 1 scrambled).
// A sentence-form reply yields the white space and translations of each
// complete "Sentence" element; a plain reply yields its text. A plain reply
// that is a server's error report ("\n<Server>...") yields the empty text and,
// when `message` is given, a localised message naming the server; `message`
// also receives each sentence's "Errors" text. `normalizeLineBreaks` turns
// CR LF and lone CR of a plain reply into LF.
// Throws std::out_of_range when the position lies beyond a plain reply's end.
std::u16string ReadRemoteServerReply(const std::u16string& reply, std::uint32_t& position, bool& sentenceForm,
                                     std::int32_t& encryptionState, std::u16string* message,
                                     bool normalizeLineBreaks);

}  // namespace engine
