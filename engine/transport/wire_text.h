#pragma once
// Texts at the bus's edge: UTF-16 inside the engine, UTF-8 on the wire. A
// text ends at its first NUL (a D-Bus string cannot hold one), and a lone
// surrogate, or a byte that is not UTF-8, becomes U+FFFD.

#include <string>
#include <string_view>

namespace engine::transport {

std::string ToWire(std::u16string_view text);
std::u16string FromWire(std::string_view text);

}  // namespace engine::transport
