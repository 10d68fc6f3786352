// Conversion between 8-bit text in a Windows code page and UTF-16 engine text.
// Nothing here fails on content: what cannot be converted is replaced, a code
// page nobody knows gives an empty result, and only memory exhaustion throws.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline constexpr int kCodePageUtf16Le = 1200;
inline constexpr int kCodePageUtf16Be = 1201;
inline constexpr int kCodePageUtf7 = 65000;
inline constexpr int kCodePageUtf8 = 65001;

struct CodePageCodec {
  // Towards UTF-16: skip a mark of this page at the start; from UTF-16: write one.
  bool byteOrderMark = false;
  int codePage = 0;

  // Converts `count` bytes into `out`. `room` is the room in units on entry
  // and the number of units written on return. Give at least count + 5 units.
  void ToWide(const char* bytes, std::size_t count, char16_t* out, std::size_t& room) const;
  // Converts `count` units into `out`. `room` is the room in bytes on entry and
  // the number of bytes written on return. ConvertedSizeBound bytes suffice.
  void FromWide(const char16_t* text, std::size_t count, char* out, std::size_t& room) const;

 private:
  void TableToWide(const char* bytes, std::size_t count, char16_t* out, std::size_t& room) const;
  void WideToTable(const char16_t* text, std::size_t count, char* out, std::size_t& room) const;
  void SystemToWide(const char* bytes, std::size_t count, char16_t* out, std::size_t& room) const;
  void SystemFromWide(const char16_t* text, std::size_t count, char* out, std::size_t& room) const;
};

// Bytes to reserve for converting `count` units with `codec`.
std::size_t ConvertedSizeBound(const CodePageCodec& codec, std::size_t count);

// The code page of a byte-order mark at the start of `bytes`, or the ANSI
// code page when there is none (confidence 0, length 0).
int DetectByteOrderMark(const char* bytes, std::size_t count, int* confidence = nullptr,
                        int* markLength = nullptr);

// The lenient UTF-8 decoder and the encoder of the codec, with the codec's
// room conventions (in: room, out: units or bytes written).
void Utf8ToWide(const char* bytes, std::size_t count, char16_t* out, std::size_t& room);
void WideToUtf8(const char16_t* text, std::size_t count, char* out, std::size_t& room);

// The result ends at the first U+0000 the bytes give.
std::u16string MultiByteToWString(const char* bytes, std::size_t count, int codePage, bool byteOrderMark);
// The result holds exactly the bytes written, NUL bytes included.
std::string WStringToMultiByte(const char16_t* text, std::size_t count, int codePage, bool byteOrderMark);

std::string WideToCodePage(std::u16string_view text, int codePage);
// Stops at a NUL byte in `text`.
std::u16string CodePageToWide(const std::string& text, int codePage);
std::u16string AnsiToWide(const std::string& text);
std::string WideToAnsi(std::u16string_view text);

}  // namespace engine
