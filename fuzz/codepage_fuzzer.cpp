// Code-page conversions of the platform layer and of the engine: sizes
// asked for beforehand must match what a conversion then writes, the room the
// engine reserves must never cut a text, and Japanese text of unknown code
// type must convert the same whether it comes whole or in pieces.
// Input: one byte choosing the code page, one byte of flags, then the text
// (as bytes, and as UTF-16 units little-endian).
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/common/code_page_codec.h"
#include "engine/common/japanese_code_type.h"
#include "fuzz/fuzz_support.h"
#include "platform/codepage/codepage.h"

namespace {

// Our own tables, the pages the system converts, the Unicode forms, the
// Japanese detection, and one page nobody knows.
constexpr int kCodePages[] = {0,     1,     2,     437,   850,   866,   874,   932,   936,   949,   950,
                              1200,  1201,  1250,  1251,  1252,  1253,  1254,  1255,  1256,  1257,  1258,
                              10000, 20866, 21866, 28591, 28592, 28595, 50220, 51932, 65000, 65001, 12345};

[[noreturn]] void Fail(const char* what, int codePage) {
  tavmor_fuzz::Fail(std::string(what) + " (code page " + std::to_string(codePage) + ")");
}

void PlatformConversions(int codePage, const char* bytes, int byteCount, const char16_t* units, int unitCount) {
  const UINT page = static_cast<UINT>(codePage);
  const int wideNeeded = MultiByteToWideChar(page, 0, bytes, byteCount, nullptr, 0);
  if (wideNeeded > 0) {
    std::vector<char16_t> wide(static_cast<std::size_t>(wideNeeded));
    if (MultiByteToWideChar(page, 0, bytes, byteCount, wide.data(), wideNeeded) != wideNeeded) {
      Fail("MultiByteToWideChar wrote another count than it asked for", codePage);
    }
  }
  BOOL usedDefault = FALSE;
  const int bytesNeeded = WideCharToMultiByte(page, 0, units, unitCount, nullptr, 0, nullptr, &usedDefault);
  if (bytesNeeded > 0) {
    std::vector<char> narrow(static_cast<std::size_t>(bytesNeeded));
    if (WideCharToMultiByte(page, 0, units, unitCount, narrow.data(), bytesNeeded, "#", &usedDefault) != bytesNeeded) {
      Fail("WideCharToMultiByte wrote another count than it asked for", codePage);
    }
  }
}

// Converts into exactly the room the codec asks for, so that a write past it
// is caught, and then into plenty: the result must not differ.
template <class Unit, class Convert>
void SameWithMoreRoom(std::size_t room, std::size_t largeRoom, Convert convert, const char* what, int codePage) {
  std::vector<Unit> out(room);
  std::size_t written = out.size();
  convert(out.data(), written);
  std::vector<Unit> large(largeRoom);
  std::size_t largeWritten = large.size();
  convert(large.data(), largeWritten);
  if (written != largeWritten || !std::equal(out.begin(), out.begin() + static_cast<long>(written), large.begin())) {
    Fail(what, codePage);
  }
}

void EngineConversions(int codePage, bool mark, const char* bytes, std::size_t byteCount, const char16_t* units,
                       std::size_t unitCount) {
  const engine::CodePageCodec codec{mark, codePage};

  SameWithMoreRoom<char16_t>(
      byteCount + 5, 4 * byteCount + 16,
      [&](char16_t* out, std::size_t& room) { codec.ToWide(bytes, byteCount, out, room); },
      "ToWide with the room it asks for cut the text", codePage);
  SameWithMoreRoom<char>(
      engine::ConvertedSizeBound(codec, unitCount), 16 * unitCount + 16,
      [&](char* out, std::size_t& room) { codec.FromWide(units, unitCount, out, room); },
      "FromWide with ConvertedSizeBound cut the text", codePage);

  (void)engine::MultiByteToWString(bytes, byteCount, codePage, mark);
  (void)engine::WStringToMultiByte(units, unitCount, codePage, mark);
  (void)engine::CodePageToWide(std::string(bytes, byteCount), codePage);
  (void)engine::WideToCodePage(std::u16string_view(units, unitCount), codePage);
  int confidence = 0;
  int markLength = 0;
  (void)engine::DetectByteOrderMark(bytes, byteCount, &confidence, &markLength);
}

void JapaneseConversions(const char* bytes, std::size_t count, std::size_t piece) {
  (void)engine::DetectJapaneseCodePage(bytes, count);
  (void)engine::JapaneseBytesToWString(bytes, count);
  // Whole, then fed in pieces and read back as it becomes available.
  std::string whole;
  {
    engine::CharsetMapper2SJIS mapper;
    mapper.Feed(bytes, count);
    mapper.SetEndOfInput();
    whole.resize(mapper.AvailableBytes());
    whole.resize(mapper.Read(whole.data(), whole.size()));
  }
  std::string pieces;
  engine::CharsetMapper2SJIS mapper;
  char out[64];
  for (std::size_t at = 0; at < count; at += piece) {
    mapper.Feed(bytes + at, std::min(piece, count - at));
    pieces.append(out, mapper.Read(out, sizeof out));
  }
  mapper.SetEndOfInput();
  while (!mapper.IsDrained()) {
    const std::size_t n = mapper.Read(out, sizeof out);
    if (n == 0) Fail("a mapper that is not drained gives nothing", engine::kCodePageJapaneseAnyType);
    pieces.append(out, n);
  }
  if (pieces != whole) Fail("Japanese text fed in pieces converts otherwise than whole", 51932);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const int codePage = kCodePages[tavmor_fuzz::TakeByte(data, size) % std::size(kCodePages)];
  const std::uint8_t flags = tavmor_fuzz::TakeByte(data, size);
  const auto* bytes = reinterpret_cast<const char*>(data);
  std::vector<char16_t> units(size / 2);
  for (std::size_t i = 0; i < units.size(); ++i) {
    units[i] = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));
  }
  // -1 counts up to the first NUL: only where the text has one.
  const bool hasNul = std::find(data, data + size, 0) != data + size;
  const int byteCount = (flags & 1) != 0 && hasNul ? -1 : static_cast<int>(size);
  const bool hasNulUnit = std::find(units.begin(), units.end(), u'\0') != units.end();
  const int unitCount = (flags & 1) != 0 && hasNulUnit ? -1 : static_cast<int>(units.size());

  PlatformConversions(codePage, bytes, byteCount, units.data(), unitCount);
  EngineConversions(codePage, (flags & 2) != 0, bytes, size, units.data(), units.size());
  JapaneseConversions(bytes, size, 1 + (flags >> 2));
  return 0;
}
