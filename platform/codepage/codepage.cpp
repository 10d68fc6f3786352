/*
 * Implements the Windows code-page conversions along one of three routes, chosen by page number.
 * Pages with a table of their own are mapped byte by byte, UTF-8 is coded by hand, and any other
 * page goes through iconv under a glibc name. Every route writes through a Sink, which stores what
 * fits and counts everything. The same pass therefore returns the size needed when the caller
 * gives no room, and fails with ERROR_INSUFFICIENT_BUFFER when the room is too small. Invalid
 * input becomes U+FFFD and unmappable characters become a substitute byte, so only unknown pages
 * and bad arguments fail.
 */
#include "platform/codepage/codepage.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "platform/codepage/single_byte_tables.h"
#include "platform/codepage/utf8.h"
#include "platform/files/win_error.h"

namespace {

constexpr char16_t kReplacement = 0xFFFD;

// The ANSI pages resolve through GetACP to UTF-8, OEM becomes 437, and 10000 becomes CP_MACCP, so
// it finds the table kept under 2.
UINT ResolveCodePage(UINT codePage) {
  switch (codePage) {
    case CP_ACP:
    case CP_THREAD_ACP:
      return GetACP();
    case CP_OEMCP:
      return 437;
    case 10000:  // the Macintosh page by its own number
      return CP_MACCP;
    default:
      return codePage;
  }
}

// glibc's name for a Windows code page that we leave to iconv.
std::string IconvName(UINT codePage) {
  // 28591 to 28606 become ISO-8859-1 to ISO-8859-16; for example, 28592 gives "ISO-8859-2".
  if (codePage >= 28591 && codePage <= 28606) return "ISO-8859-" + std::to_string(codePage - 28590);
  switch (codePage) {
    case CP_UTF7: return "UTF-7";
    case 20127: return "ASCII";
    case 20866: return "KOI8-R";
    case 21866: return "KOI8-U";
    case 50220:
    case 50221:
    case 50222: return "ISO-2022-JP";
    case 51932: return "EUC-JP";
    case 51936: return "EUC-CN";
    case 51949: return "EUC-KR";
    case 54936: return "GB18030";
    // Any other number is tried as "CP" plus the number, e.g. 1250 gives "CP1250". A name iconv
    // does not know makes iconv_open fail, and the caller reports the page as unknown.
    default: return "CP" + std::to_string(codePage);
  }
}

class Iconv {
 public:
  Iconv(const std::string& to, const std::string& from) : cd_(iconv_open(to.c_str(), from.c_str())) {}
  ~Iconv() {
    if (ok()) iconv_close(cd_);
  }
  Iconv(const Iconv&) = delete;
  Iconv& operator=(const Iconv&) = delete;
  // iconv_open reports failure as (iconv_t)-1, so the destructor closes only a descriptor that
  // really opened.
  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  iconv_t get() const { return cd_; }

  // Converts what is left of the input, or once none is left flushes the
  // shift state and sets `flushed` when that went through. Returns the
  // step's errno, 0 when it went through.
  int Step(char*& in, std::size_t& inLeft, char*& out, std::size_t& outLeft, bool& flushed) const {
    // The loops call Step until `flushed`: first the input is converted, then one call with null
    // input writes what returns a stateful encoding to its initial state. errno is read right
    // after the failing call.
    std::size_t r;
    if (inLeft) {
      r = iconv(cd_, &in, &inLeft, &out, &outLeft);
    } else {
      r = iconv(cd_, nullptr, nullptr, &out, &outLeft);
      if (r != static_cast<std::size_t>(-1)) flushed = true;
    }
    return r == static_cast<std::size_t>(-1) ? errno : 0;
  }

 private:
  iconv_t cd_;
};

// Output that counts what does not fit instead of writing it, so one pass
// both measures and converts.
template <typename Unit>
class Sink {
 public:
  // A null output forces room 0, so the sink only counts.
  Sink(Unit* out, int room) : out_(out), room_(out ? room : 0) {}
  void Put(Unit u) {
    // Units beyond the room are dropped but still counted, so count_ reaches the full size. With
    // room 2 and 3 units, count_ is 3 and Result fails.
    if (count_ < room_) out_[count_] = u;
    ++count_;
  }
  // Windows semantics: room 0 asks for the size, too little room fails.
  int Result() const {
    if (room_ == 0 || count_ <= room_) return count_;
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }

 private:
  Unit* out_;
  int room_;
  int count_ = 0;
};

int InvalidParameter() {
  SetLastError(ERROR_INVALID_PARAMETER);
  return 0;
}

// Strict UTF-8: each maximal ill-formed subsequence becomes one U+FFFD.
void Utf8ToUtf16(const unsigned char* s, int n, Sink<char16_t>& sink) {
  // Take() consumes the lead byte. DecodeUtf8 is then handed the rest of the span and advances
  // through it.
  platform::Utf8ByteSpan bytes{s, s + n};
  while (bytes.next < bytes.end) {
    const std::uint8_t lead = *bytes.next;
    bytes.Take();
    const platform::Utf8Char c = platform::DecodeUtf8<platform::Utf8Policy::Strict>(lead, bytes);
    if (c.status != platform::Utf8Char::Ok) {
      sink.Put(kReplacement);
    } else if (c.value >= 0x10000) {
      // For example, U+1F600 minus 0x10000 is 0xF600. 0xF600 >> 10 is 0x3D, giving 0xD83D; 0xF600
      // & 0x3FF is 0x200, giving 0xDE00.
      const char32_t cp = c.value - 0x10000;
      sink.Put(static_cast<char16_t>(0xD800 + (cp >> 10)));
      sink.Put(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      sink.Put(static_cast<char16_t>(c.value));
    }
  }
}

// A lone surrogate becomes U+FFFD.
void Utf16ToUtf8(const char16_t* w, int n, Sink<char>& sink) {
  for (int i = 0; i < n; ++i) {
    char32_t cp = w[i];
    // Only a high surrogate followed by a low one forms a code point, and it consumes both units.
    // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. Any other surrogate is lone.
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < n && w[i + 1] >= 0xDC00 && w[i + 1] <= 0xDFFF) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (w[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = kReplacement;
    }
    // The encoded length, 1 to 4 bytes, is chosen by range. U+20AC takes the three-byte branch:
    // 0xE2, then 0x80 | 0x02 = 0x82, then 0x80 | 0x2C = 0xAC.
    if (cp < 0x80) {
      sink.Put(static_cast<char>(cp));
    } else if (cp < 0x800) {
      sink.Put(static_cast<char>(0xC0 | (cp >> 6)));
      sink.Put(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      sink.Put(static_cast<char>(0xE0 | (cp >> 12)));
      sink.Put(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      sink.Put(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      sink.Put(static_cast<char>(0xF0 | (cp >> 18)));
      sink.Put(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      sink.Put(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      sink.Put(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
}

// Checks i + 1 < n before reading the unit after a high surrogate.
bool IsPairAt(const char16_t* w, int n, int i) {
  return w[i] >= 0xD800 && w[i] <= 0xDBFF && i + 1 < n && w[i + 1] >= 0xDC00 && w[i + 1] <= 0xDFFF;
}

// Returns false when iconv does not know the page.
bool IconvToUtf16(UINT codePage, const char* s, int n, Sink<char16_t>& sink) {
  // iconv writes UTF-16LE, and the loop below joins each byte pair low byte first, so the result
  // does not depend on the machine's byte order.
  Iconv cd("UTF-16LE", IconvName(codePage));
  if (!cd.ok()) return false;
  char* in = const_cast<char*>(s);
  std::size_t inLeft = static_cast<std::size_t>(n);
  bool flushed = false;
  // Output passes through a 4096-byte buffer. E2BIG only means the buffer filled; the next round
  // starts a fresh buffer where Step left off.
  char buffer[4096];
  while (!flushed) {
    char* out = buffer;
    std::size_t outLeft = sizeof buffer;
    int err = cd.Step(in, inLeft, out, outLeft, flushed);
    for (char* p = buffer; p + 1 < out; p += 2) {
      sink.Put(static_cast<char16_t>(static_cast<unsigned char>(p[0]) |
                                     (static_cast<unsigned char>(p[1]) << 8)));
    }
    // EILSEQ leaves `in` at the bad byte. Skipping that one byte gives one U+FFFD per invalid
    // byte, so "a\x80b" in 932 yields a, U+FFFD, b.
    if (err == EILSEQ) {
      sink.Put(kReplacement);
      ++in;
      --inLeft;
    } else if (err == EINVAL) {  // an incomplete sequence ends the input
      sink.Put(kReplacement);
      inLeft = 0;
    } else if (err != 0 && err != E2BIG) {
      return true;
    }
  }
  return true;
}

bool IconvFromUtf16(UINT codePage, const char16_t* w, int n, char substitute, bool& usedDefault,
                    Sink<char>& sink) {
  Iconv cd(IconvName(codePage), "UTF-16LE");
  if (!cd.ok()) return false;
  // The input is built as UTF-16LE bytes, so the offset of `in` divided by two is the index of the
  // unit where iconv stopped, which IsPairAt needs.
  std::string input;
  input.reserve(static_cast<std::size_t>(n) * 2);
  for (int i = 0; i < n; ++i) {
    input.push_back(static_cast<char>(w[i] & 0xFF));
    input.push_back(static_cast<char>(w[i] >> 8));
  }
  char* in = input.data();
  std::size_t inLeft = input.size();
  bool flushed = false;
  char buffer[4096];
  while (!flushed) {
    char* out = buffer;
    std::size_t outLeft = sizeof buffer;
    int err = cd.Step(in, inLeft, out, outLeft, flushed);
    for (char* p = buffer; p < out; ++p) sink.Put(*p);
    if (err == EILSEQ || err == EINVAL) {
      // A character the page cannot hold, or a lone surrogate: substitute it.
      int index = static_cast<int>((in - input.data()) / 2);
      int skip = IsPairAt(w, n, index) ? 2 : 1;
      sink.Put(substitute);
      usedDefault = true;
      std::size_t bytes = std::min<std::size_t>(inLeft, static_cast<std::size_t>(skip) * 2);
      in += bytes;
      inLeft -= bytes;
    } else if (err != 0 && err != E2BIG) {
      return true;
    }
  }
  return true;
}

}  // namespace

extern "C" {

UINT GetACP(void) { return CP_UTF8; }

int MultiByteToWideChar(UINT codePage, DWORD /*flags*/, const char* bytes, int byteCount, char16_t* wide,
                        int wideCount) {
  // A byteCount of 0 is an invalid argument, not an empty conversion.
  if (bytes == nullptr || byteCount == 0 || byteCount < -1 || wideCount < 0 ||
      (wideCount > 0 && wide == nullptr)) {
    return InvalidParameter();
  }
  // -1 converts and counts the NUL as well, so "ab" gives 3.
  if (byteCount == -1) byteCount = static_cast<int>(std::strlen(bytes)) + 1;
  codePage = ResolveCodePage(codePage);
  auto* s = reinterpret_cast<const unsigned char*>(bytes);
  Sink<char16_t> sink(wide, wideCount);
  if (const platform::SingleByteTable* table = platform::FindSingleByteTable(static_cast<int>(codePage))) {
    // A table gives one unit per byte, so the size needed is byteCount, and too little room fails
    // before anything is written.
    if (wideCount != 0 && wideCount < byteCount) {
      SetLastError(ERROR_INSUFFICIENT_BUFFER);
      return 0;
    }
    for (int i = 0; i < byteCount; ++i) sink.Put((*table)[s[i]]);
  } else if (codePage == CP_UTF8) {
    Utf8ToUtf16(s, byteCount, sink);
  } else if (!IconvToUtf16(codePage, bytes, byteCount, sink)) {
    return InvalidParameter();
  }
  return sink.Result();
}

int WideCharToMultiByte(UINT codePage, DWORD /*flags*/, const char16_t* wide, int wideCount, char* bytes,
                        int byteCount, const char* defaultChar, BOOL* usedDefaultChar) {
  if (wide == nullptr || wideCount == 0 || wideCount < -1 || byteCount < 0 ||
      (byteCount > 0 && bytes == nullptr)) {
    return InvalidParameter();
  }
  if (wideCount == -1) {
    wideCount = 1;
    while (wide[wideCount - 1] != 0) ++wideCount;
  }
  codePage = ResolveCodePage(codePage);
  // Only the first byte of `defaultChar` is used.
  char substitute = defaultChar ? *defaultChar : '?';
  bool usedDefault = false;
  Sink<char> sink(bytes, byteCount);
  if (const platform::SingleByteCodePage* page = platform::FindSingleByteCodePage(static_cast<int>(codePage))) {
    for (int i = 0; i < wideCount; ++i) {
      if (auto b = page->FromUnit(wide[i])) {
        sink.Put(static_cast<char>(*b));
      } else {
        // An unmappable pair consumes both units and gives one substitute, e.g. U+1F600 in 1252
        // gives "?".
        if (IsPairAt(wide, wideCount, i)) ++i;  // one character, one substitute
        sink.Put(substitute);
        usedDefault = true;
      }
    }
  } else if (codePage == CP_UTF8) {
    Utf16ToUtf8(wide, wideCount, sink);
  } else if (!IconvFromUtf16(codePage, wide, wideCount, substitute, usedDefault, sink)) {
    return InvalidParameter();
  }
  // UTF-8 and UTF-7 report no default use, even though lone surrogates become U+FFFD and iconv
  // substitutions for UTF-7 set the flag.
  if (codePage == CP_UTF8 || codePage == CP_UTF7) usedDefault = false;
  int result = sink.Result();
  // A failed result of 0 always reports that no default was used.
  if (usedDefaultChar) *usedDefaultChar = (result != 0 && usedDefault) ? TRUE : FALSE;
  return result;
}

}  // extern "C"
