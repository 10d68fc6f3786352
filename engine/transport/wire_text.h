#pragma once
// Texts at the bus's edge: UTF-16 inside the engine, UTF-8 on the wire. A
// text ends at its first NUL (a D-Bus string cannot hold one), and a lone
// surrogate, a noncharacter (U+FDD0-U+FDEF, U+FFFE and U+FFFF of every
// plane: the bus library refuses a message holding one) or a byte that is
// not UTF-8 becomes U+FFFD.

#include <string>
#include <string_view>

namespace engine::transport {

// The longest text, in UTF-8 bytes, that a call takes or answers: well
// inside what a bus carries in one message (a bus drops the connection of
// whoever sends more), so that a text too large is refused with
// E_OUTOFMEMORY instead.
inline constexpr std::size_t kLongestWireText = 16 * 1024 * 1024;

std::string ToWire(std::u16string_view text);
std::u16string FromWire(std::string_view text);
// A host's UTF-8 text made fit for the bus by the same rules.
std::string WireSafe(std::string_view text);

}  // namespace engine::transport
