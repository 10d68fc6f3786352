/*
 * Finds whether Japanese bytes are 7-bit JIS, EUC-JP or Shift-JIS with a constant, table-driven
 * byte automaton, and converts JIS and EUC-JP pairs to Shift-JIS. CharsetMapper2SJIS keeps fed
 * bytes and steps the detector over them. Once the detector decides, ConverterHolder picks a
 * converter, the bytes gathered so far are converted in one go, and later pieces are converted as
 * they arrive. Until then only the leading plain ASCII can be read. After SetEndOfInput, undecided
 * bytes are released unchanged, so they are read as Shift-JIS.
 */
#include "engine/common/japanese_code_type.h"

#include <algorithm>
#include <cstring>

#include "engine/common/code_page_codec.h"

namespace engine {
namespace {

constexpr unsigned char kEsc = 0x1B;
constexpr unsigned char kSingleShift2 = 0x8E;

// --- The code-type automaton: constant data, shared transitions

extern const CodeTypeState kStart;
// The states are declared first because the transitions point at states while the states point at
// lists of transitions.
extern const CodeTypeState kEscape;
extern const CodeTypeState kEscapeDollar;
extern const CodeTypeState kAfterSS2;
extern const CodeTypeState kAfterKana;
extern const CodeTypeState kPending;
extern const CodeTypeState kAfterLead;

// A non-final transition: a byte in lo..hi moves the automaton to next without deciding.
constexpr CodeTypeTransition Go(unsigned char lo, unsigned char hi, const CodeTypeState* next) {
  return {lo, hi, 0, kCodeTypeUndecided, next};
}
// A final transition: a byte in lo..hi fixes the code type; next stays null because Step never
// follows a final transition.
constexpr CodeTypeTransition Decide(unsigned char lo, unsigned char hi, std::int32_t codeType) {
  return {lo, hi, 1, codeType, nullptr};
}

constexpr CodeTypeTransition kToEscape = Go(kEsc, kEsc, &kEscape);
constexpr CodeTypeTransition kToAfterSS2 = Go(kSingleShift2, kSingleShift2, &kAfterSS2);
constexpr CodeTypeTransition kToAfterKana = Go(0xA1, 0xDF, &kAfterKana);
constexpr CodeTypeTransition kToAfterLead = Go(0xE0, 0xEF, &kAfterLead);
constexpr CodeTypeTransition kAnyToStart = Go(0x00, 0xFF, &kStart);
constexpr CodeTypeTransition kKanaToStart = Go(0xA1, 0xDF, &kStart);
constexpr CodeTypeTransition kLeadToStart = Go(0xE0, 0xEF, &kStart);
constexpr CodeTypeTransition kControlToStart = Go(0x00, 0x3F, &kStart);
constexpr CodeTypeTransition kAnyToPending = Go(0x00, 0xFF, &kPending);
constexpr CodeTypeTransition kToEscapeDollar = Go('$', '$', &kEscapeDollar);

constexpr CodeTypeTransition kJisK = Decide('K', 'K', kCodeTypeJisK);
constexpr CodeTypeTransition kJisB = Decide('B', 'B', kCodeTypeJisB);
constexpr CodeTypeTransition kJisAt = Decide(0x40, 0x40, kCodeTypeJisAt);
constexpr CodeTypeTransition kSjis81To8D = Decide(0x81, 0x8D, kCodeTypeShiftJis);
constexpr CodeTypeTransition kSjis8FTo9F = Decide(0x8F, 0x9F, kCodeTypeShiftJis);
constexpr CodeTypeTransition kSjis40To7E = Decide(0x40, 0x7E, kCodeTypeShiftJis);
constexpr CodeTypeTransition kSjis80ToA0 = Decide(0x80, 0xA0, kCodeTypeShiftJis);
constexpr CodeTypeTransition kSjisE0ToFC = Decide(0xE0, 0xFC, kCodeTypeShiftJis);
constexpr CodeTypeTransition kSjis00To9F = Decide(0x00, 0x9F, kCodeTypeShiftJis);
constexpr CodeTypeTransition kEucF0ToFE = Decide(0xF0, 0xFE, kCodeTypeEucJp);
constexpr CodeTypeTransition kEucFDToFE = Decide(0xFD, 0xFE, kCodeTypeEucJp);

// The first range holding the byte wins. For example, 0x82 hits kSjis81To8D and decides Shift-JIS
// at once, while ASCII and 0x80 fall through to the catch-all and stay in Start.
constexpr const CodeTypeTransition* kStartList[] = {
    &kToEscape, &kSjis81To8D, &kSjis8FTo9F, &kToAfterSS2, &kToAfterKana, &kEucF0ToFE, &kToAfterLead, &kAnyToStart};
// After ESC, '$' waits for 'B' or '@' and 'K' decides at once. Anything else, '(' included,
// returns to Start, so ESC ( B decides nothing.
constexpr const CodeTypeTransition* kEscapeList[] = {&kToEscapeDollar, &kJisK, &kAnyToStart};
constexpr const CodeTypeTransition* kEscapeDollarList[] = {&kJisB, &kJisAt, &kAnyToStart};
// After 0x8E, a byte that can only be a Shift-JIS trail byte decides. A half-width kana byte
// 0xA1-0xDF leaves both types possible and returns to Start.
constexpr const CodeTypeTransition* kAfterSS2List[] = {&kSjis40To7E, &kSjis80ToA0, &kSjisE0ToFC, &kAnyToStart};
// Pending is reached from AfterKana on 0xA0 or 0xFF and holds until a control byte below 0x40, a
// Shift-JIS-only lead byte or 0xFD/0xFE arrives. For example, B1 A0 20 F0 goes AfterKana, Pending,
// Start, then decides EUC-JP.
constexpr const CodeTypeTransition* kPendingList[] = {&kControlToStart, &kSjis81To8D, &kSjis8FTo9F, &kEucFDToFE,
                                                      &kAnyToPending};
// Its own four, then those of Pending; only Pending's last can still apply.
constexpr const CodeTypeTransition* kAfterKanaList[] = {
    &kSjis00To9F, &kEucF0ToFE, &kKanaToStart, &kLeadToStart,
    &kControlToStart, &kSjis81To8D, &kSjis8FTo9F, &kEucFDToFE, &kAnyToPending};
// After a lead byte 0xE0-0xEF that both types share: E0 9F decides Shift-JIS, E0 FD decides
// EUC-JP, and E0 A1 returns to Start undecided.
constexpr const CodeTypeTransition* kAfterLeadList[] = {&kSjis40To7E, &kSjis80ToA0, &kEucFDToFE, &kAnyToStart};

template <std::size_t N>
constexpr CodeTypeState State(const CodeTypeTransition* const (&list)[N]) {
  static_assert(N <= 9);
  return {list, N};
}

constexpr CodeTypeState kStart = State(kStartList);
constexpr CodeTypeState kEscape = State(kEscapeList);
constexpr CodeTypeState kEscapeDollar = State(kEscapeDollarList);
constexpr CodeTypeState kAfterSS2 = State(kAfterSS2List);
constexpr CodeTypeState kAfterKana = State(kAfterKanaList);
constexpr CodeTypeState kPending = State(kPendingList);
constexpr CodeTypeState kAfterLead = State(kAfterLeadList);

// These are the code types whose text needs a converter; Shift-JIS and undecided text pass through
// as they are.
bool Converts(std::int32_t codeType) {
  return codeType == kCodeTypeJisK || codeType == kCodeTypeEucJp || codeType == kCodeTypeJisB ||
         codeType == kCodeTypeJisAt;
}

// Advances the caller's pointer, so each call uses two of the 2 * length bytes of room.
void PutPair(char*& out, unsigned char first, unsigned char second) {
  *out++ = static_cast<char>(first);
  *out++ = static_cast<char>(second);
}

}  // namespace

// --- Detection

CodeTypeDetector::CodeTypeDetector() : state_(&kStart) {}

// Each state's list ends with a range over 0x00-0xFF, so every byte either moves the state or
// decides. Once done_ is set, later bytes are ignored and the first decision holds.
void CodeTypeDetector::Step(unsigned char byte) {
  if (done_) return;
  for (std::size_t i = 0; i < state_->count; ++i) {
    const CodeTypeTransition& t = *state_->transitions[i];
    if (byte < t.lo || byte > t.hi) continue;
    if (t.isFinal) {
      result_ = t.result;
      done_ = 1;
    } else {
      state_ = t.next;
    }
    return;
  }
}

// Input that ends undecided gives -1, including empty input. The three JIS types and EUC-JP all
// map to 51932.
int DetectJapaneseCodePage(const char* bytes, std::size_t length) {
  CodeTypeDetector detector;
  for (std::size_t i = 0; i < length; ++i) {
    detector.Step(static_cast<unsigned char>(bytes[i]));
    if (detector.done()) {
      return detector.result() == kCodeTypeShiftJis ? kCodePageShiftJis : kCodePageJapaneseAnyType;
    }
  }
  return -1;
}

// --- Converters to Shift-JIS

void JisToShiftJis(unsigned char j1, unsigned char j2, unsigned char& s1, unsigned char& s2) {
  // Each Shift-JIS lead byte covers two JIS rows: 0x21 and 0x22 both give (0x22>>1)+0x70 = 0x81.
  // Rows above 0x5E add 0xB0 to skip the lead bytes 0xA0-0xDF, so 0x5F gives 0x30+0xB0 = 0xE0.
  s1 = static_cast<unsigned char>(((j1 + 1) >> 1) + (j1 <= 0x5E ? 0x70 : 0xB0));
  // Even rows take trail bytes 0x9F-0xFC. Odd rows take 0x40-0x9E and skip 0x7F by adding 0x20
  // from j2 0x60 on: 0x21 0x5F gives 0x81 0x7E, and 0x21 0x60 gives 0x81 0x80.
  if (j1 % 2 == 0) {
    s2 = static_cast<unsigned char>(j2 + 0x7E);
  } else {
    s2 = static_cast<unsigned char>(j2 < 0x60 ? j2 + 0x1F : j2 + 0x20);
  }
}

void SevenToShiftJISConvertor::Reset() {
  escapePending_ = 0;
  kanjiMode_ = 0;
  skipNext_ = 0;
  secondByteDue_ = 0;
  firstByte_ = -1;
}

std::size_t SevenToShiftJISConvertor::Convert(char* out, const char* in, std::size_t length) {
  char* const start = out;
  for (std::size_t i = 0; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(in[i]);
    // The byte after ESC is handled before any other state, so neither ESC nor the byte after it
    // is ever written.
    if (escapePending_) {
      escapePending_ = 0;
      if (byte == '$' || byte == '(') {
        // ESC "$" x starts two-byte text, ESC "(" x ends it; x is dropped.
        kanjiMode_ = byte == '$';
        skipNext_ = 1;
      } else if (byte == 'K' || byte == 'H') {
        // The two-byte sequences of the older JIS texts: ESC "K" starts
        // two-byte text and ESC "H" ends it.
        kanjiMode_ = byte == 'K';
      }
      continue;  // any other sequence is dropped with its ESC
    }
    // A pair split across two calls is finished here from firstByte_.
    if (secondByteDue_) {
      unsigned char s1, s2;
      JisToShiftJis(static_cast<unsigned char>(firstByte_), byte, s1, s2);
      PutPair(out, s1, s2);
      secondByteDue_ = 0;
      firstByte_ = -1;
      continue;
    }
    // A line end also drops two-byte mode and any pending skip.
    if (byte == '\n' || byte == '\r') {
      Reset();
      *out++ = static_cast<char>(byte);
    } else if (skipNext_) {
      skipNext_ = 0;
    } else if (byte == kEsc) {
      escapePending_ = 1;
    } else if (kanjiMode_) {
      firstByte_ = byte;
      secondByteDue_ = 1;
    } else {
      *out++ = static_cast<char>(byte);
      Reset();
    }
  }
  return static_cast<std::size_t>(out - start);
}

std::size_t EUCToShiftJISConvertor::Convert(char* out, const char* in, std::size_t length) {
  char* const start = out;
  for (std::size_t i = 0; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(in[i]);
    // A held lead byte pairs with a trail byte in 0xA1-0xFE once the top bits of both are cleared.
    // For example, C6 FC becomes JIS 46 7C and then Shift-JIS 93 FA. Any other trail byte is
    // copied unchanged after its lead.
    if (firstByteSeen_) {
      const auto lead = static_cast<unsigned char>(firstByte_);
      if (byte >= 0xA1 && byte <= 0xFE) {
        unsigned char s1, s2;
        JisToShiftJis(static_cast<unsigned char>(lead - 0x80), static_cast<unsigned char>(byte - 0x80), s1, s2);
        PutPair(out, s1, s2);
      } else {
        PutPair(out, lead, byte);
      }
      firstByteSeen_ = 0;
      firstByte_ = -1;
    } else if (afterSS2_) {
      // Half-width katakana is one byte in Shift-JIS.
      if (byte >= 0xA1 && byte <= 0xDF) {
        *out++ = static_cast<char>(byte);
      } else {
        // Both bytes are copied unchanged.
        PutPair(out, kSingleShift2, byte);
      }
      afterSS2_ = 0;
    } else if (byte >= 0xA1 && byte <= 0xFE) {
      firstByte_ = byte;
      firstByteSeen_ = 1;
    } else if (byte == kSingleShift2) {
      afterSS2_ = 1;
    } else {
      *out++ = static_cast<char>(byte);
    }
  }
  return static_cast<std::size_t>(out - start);
}

// The first call fixes codeType_ for good, even for Shift-JIS, which gets no converter, so later
// calls are ignored.
void ConverterHolder::Select(std::int32_t codeType) {
  if (codeType_ != kCodeTypeUndecided) return;
  if (codeType == kCodeTypeEucJp) {
    converter_ = std::make_unique<EUCToShiftJISConvertor>();
  } else if (codeType == kCodeTypeJisK || codeType == kCodeTypeJisB || codeType == kCodeTypeJisAt) {
    converter_ = std::make_unique<SevenToShiftJISConvertor>();
  }
  codeType_ = codeType;
}

std::size_t ConverterHolder::Convert(char* out, const char* in, std::size_t length) {
  if (converter_) return converter_->Convert(out, in, length);
  // Shift-JIS (or nothing chosen yet) is already what the caller wants.
  if (length > 0) std::memcpy(out, in, length);
  return length;
}

// --- The mapper

void CharsetMapper2SJIS::ConvertAppend(const char* bytes, std::size_t length, std::string& to) {
  // A converter writes at most two bytes for each byte it takes.
  std::string scratch(2 * length, '\0');
  // Shrinks the scratch string to the bytes the converter actually wrote.
  scratch.resize(holder_->Convert(scratch.data(), bytes, length));
  to += scratch;
}

void CharsetMapper2SJIS::Feed(const char* bytes, std::size_t length) {
  if (length == 0) return;
  // After the decision, each piece is converted as it arrives; the converter carries half-read
  // pairs and escapes across calls.
  if (Decided()) {
    if (Converts(holder_->codeType())) {
      ConvertAppend(bytes, length, buffer_);
    } else {
      buffer_.append(bytes, length);
    }
    return;
  }
  buffer_.append(bytes, length);
  // Only the new bytes are stepped, and stepping stops at the decision; bytes of this piece after
  // that point are handled by the conversion below.
  for (std::size_t i = 0; i < length && !Decided(); ++i) detector_->Step(static_cast<unsigned char>(bytes[i]));
  if (!Decided()) return;
  holder_->Select(detector_->result());
  if (Converts(holder_->codeType())) {
    // Everything fed so far was kept as it came.
    std::string fed;
    fed.swap(buffer_);
    // Bytes already read were plain ASCII without ESC, which both converters write unchanged, so
    // converting only what remains gives the same text.
    ConvertAppend(fed.data(), fed.size(), buffer_);
  }
}

void CharsetMapper2SJIS::SetEndOfInput() {
  endOfInput_ = true;
  detector_->SetEndOfInput();
}

// Counts leading bytes below 0x80 other than ESC, which read the same in every code type. For
// example, 'ab' A4 A2 gives 2.
std::size_t CharsetMapper2SJIS::CountPlainPrefix() const {
  std::size_t n = 0;
  while (n < buffer_.size() && static_cast<unsigned char>(buffer_[n]) < 0x80 && buffer_[n] != kEsc) ++n;
  return n;
}

std::size_t CharsetMapper2SJIS::AvailableBytes() const {
  // Undecided bytes beyond that prefix wait for the end of input and are then released
  // unconverted.
  return Decided() || endOfInput_ ? buffer_.size() : CountPlainPrefix();
}

bool CharsetMapper2SJIS::IsDrained() const { return endOfInput_ && AvailableBytes() == 0; }

std::size_t CharsetMapper2SJIS::Read(char* out, std::size_t maximum) {
  const std::size_t n = std::min(maximum, AvailableBytes());
  if (n == 0) return 0;
  std::memcpy(out, buffer_.data(), n);
  buffer_.erase(0, n);
  return n;
}

// Ending input before reading makes every byte available whether or not the type was decided, so
// one Read takes them all.
std::u16string JapaneseBytesToWString(const char* bytes, std::size_t length) {
  CharsetMapper2SJIS mapper;
  mapper.Feed(bytes, length);
  mapper.SetEndOfInput();
  std::string shiftJis(mapper.AvailableBytes(), '\0');
  shiftJis.resize(mapper.Read(shiftJis.data(), shiftJis.size()));
  return CodePageToWide(shiftJis, kCodePageShiftJis);
}

}  // namespace engine
