#include "platform/codepage/utf8.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {
namespace {

struct Decoded {
  char32_t value;
  Utf8Char::Status status;
  std::size_t taken;  // bytes used, lead included
};

template <Utf8Policy P>
Decoded Decode(std::string_view bytes) {
  const auto* p = reinterpret_cast<const std::uint8_t*>(bytes.data());
  Utf8ByteSpan rest{p + 1, p + bytes.size()};
  const Utf8Char c = DecodeUtf8<P>(p[0], rest);
  return {c.status == Utf8Char::Ok ? c.value : 0, c.status, static_cast<std::size_t>(rest.next - p)};
}

struct Case {
  const char* name;
  std::string_view bytes;
  Decoded strict, lenient, streaming;
};

constexpr auto Ok = Utf8Char::Ok;
constexpr auto Bad = Utf8Char::Invalid;
constexpr auto Cut = Utf8Char::Truncated;

const Case kCases[] = {
    // Well-formed text reads the same under every policy.
    {"ASCII", "A", {U'A', Ok, 1}, {U'A', Ok, 1}, {U'A', Ok, 1}},
    {"two bytes", "\xC3\xA4", {U'\u00E4', Ok, 2}, {U'\u00E4', Ok, 2}, {U'\u00E4', Ok, 2}},
    {"three bytes", "\xD0\x94!", {U'\u0414', Ok, 2}, {U'\u0414', Ok, 2}, {U'\u0414', Ok, 2}},
    {"euro sign", "\xE2\x82\xAC", {U'\u20AC', Ok, 3}, {U'\u20AC', Ok, 3}, {U'\u20AC', Ok, 3}},
    {"four bytes", "\xF0\x9F\x98\x80", {0x1F600, Ok, 4}, {0x1F600, Ok, 4}, {0x1F600, Ok, 4}},

    // A lone continuation byte: lenient takes it as its own value.
    {"lone continuation", "\x80x", {0, Bad, 1}, {0x80, Ok, 1}, {0, Bad, 1}},
    // Overlong forms and surrogates pass only the lenient and streaming reads.
    {"overlong slash", "\xC0\xAF", {0, Bad, 1}, {U'/', Ok, 2}, {U'/', Ok, 2}},
    {"overlong three bytes", "\xE0\x80\xAF", {0, Bad, 1}, {U'/', Ok, 3}, {U'/', Ok, 3}},
    {"surrogate", "\xED\xA0\x80", {0, Bad, 1}, {0xD800, Ok, 3}, {0xD800, Ok, 3}},
    {"past U+10FFFF", "\xF4\x90\x80\x80", {0, Bad, 1}, {0x110000, Ok, 4}, {0x110000, Ok, 4}},
    {"five-byte lead", "\xF8\x88\x80\x80\x80", {0, Bad, 1}, {0x200000, Ok, 5}, {0x200000, Ok, 5}},
    {"lead FE", "\xFE\x80", {0, Bad, 1}, {0, Cut, 2}, {0, Bad, 1}},

    // A byte that starts something else ends the sequence unread; the lenient
    // read takes it anyway.
    {"broken by ASCII", "\xC3" "A", {0, Bad, 1}, {0x81, Ok, 2}, {0, Bad, 1}},
    {"broken after two", "\xE2\x82" "A", {0, Bad, 2}, {0x2041, Ok, 3}, {0, Bad, 2}},
    // Cut off by the end of the bytes.
    {"cut off", "\xE2\x82", {0, Bad, 2}, {0, Cut, 2}, {0, Bad, 2}},
};

void Expect(const Decoded& got, const Decoded& want, const char* policy) {
  SCOPED_TRACE(policy);
  EXPECT_EQ(got.status, want.status);
  EXPECT_EQ(got.value, want.value);
  if (want.status != Utf8Char::Truncated) {
    EXPECT_EQ(got.taken, want.taken);
  }
}

TEST(Utf8Test, ThreePolicies) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Expect(Decode<Utf8Policy::Strict>(c.bytes), c.strict, "strict");
    Expect(Decode<Utf8Policy::Lenient>(c.bytes), c.lenient, "lenient");
    Expect(Decode<Utf8Policy::Streaming>(c.bytes), c.streaming, "streaming");
  }
}

}  // namespace
}  // namespace platform
