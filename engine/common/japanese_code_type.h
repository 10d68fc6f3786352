// Japanese 8-bit text without a declared code type: 7-bit JIS with escape
// sequences, EUC-JP or Shift-JIS. A byte automaton finds the code type from
// the first byte sequence only one of them allows; the text is then brought
// to Shift-JIS and from there to UTF-16.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// The code-page number that stands for Japanese text of any code type.
inline constexpr int kCodePageJapaneseAnyType = 51932;
inline constexpr int kCodePageShiftJis = 932;

// Code types the automaton decides on.
inline constexpr std::int32_t kCodeTypeUndecided = 0;
inline constexpr std::int32_t kCodeTypeJisK = 2;       // announced by ESC "K"
inline constexpr std::int32_t kCodeTypeEucJp = 3;
inline constexpr std::int32_t kCodeTypeShiftJis = 4;
inline constexpr std::int32_t kCodeTypeJisB = 5;       // announced by ESC "$" "B"
inline constexpr std::int32_t kCodeTypeJisAt = 6;      // announced by ESC "$" "@"

struct CodeTypeState;

struct CodeTypeTransition {
  unsigned char lo;  // the bytes taken, both ends included
  unsigned char hi;
  std::int32_t isFinal;
  std::int32_t result;        // the code type, for a final transition
  const CodeTypeState* next;  // for another one
};

struct CodeTypeState {
  // Tried in order; the last one takes every byte.
  const CodeTypeTransition* const* transitions;
  std::size_t count;
};

class CodeTypeDetector {
 public:
  CodeTypeDetector();
  // Takes one byte; does nothing once the code type is decided.
  void Step(unsigned char byte);
  void SetEndOfInput() { endOfInput_ = 1; }
  bool done() const { return done_ != 0; }
  // The code type, kCodeTypeUndecided until decided.
  std::int32_t result() const { return result_; }

 private:
  const CodeTypeState* state_;
  unsigned char endOfInput_ = 0;
  unsigned char done_ = 0;
  std::int32_t result_ = kCodeTypeUndecided;
};

// 51932 when the bytes are JIS or EUC-JP, 932 when they are Shift-JIS, -1
// when they end before the code type is decided.
int DetectJapaneseCodePage(const char* bytes, std::size_t length);

// The bytes as UTF-16, read as the code type they show; undecided text is
// read as Shift-JIS.
std::u16string JapaneseBytesToWString(const char* bytes, std::size_t length);

// One JIS X 0208 pair (each byte 0x21-0x7E) in Shift-JIS.
void JisToShiftJis(unsigned char j1, unsigned char j2, unsigned char& s1, unsigned char& s2);

// A converter to Shift-JIS. It keeps its state from one call to the next,
// so a text may come in pieces.
class RealCodeTypeConvertor {
 public:
  virtual ~RealCodeTypeConvertor() = default;
  // Converts `length` bytes into `out`, which has room for 2 * length bytes;
  // returns the number of bytes written.
  virtual std::size_t Convert(char* out, const char* in, std::size_t length) = 0;
};

class SevenToShiftJISConvertor final : public RealCodeTypeConvertor {
 public:
  std::size_t Convert(char* out, const char* in, std::size_t length) override;

 private:
  void Reset();
  unsigned char escapePending_ = 0;
  unsigned char kanjiMode_ = 0;
  unsigned char skipNext_ = 0;
  unsigned char secondByteDue_ = 0;
  int firstByte_ = -1;
};

class EUCToShiftJISConvertor final : public RealCodeTypeConvertor {
 public:
  std::size_t Convert(char* out, const char* in, std::size_t length) override;

 private:
  unsigned char firstByteSeen_ = 0;
  unsigned char afterSS2_ = 0;
  int firstByte_ = -1;
};

class ConverterHolder {
 public:
  // Chooses the converter for `codeType`; only the first choice counts.
  void Select(std::int32_t codeType);
  // Passes the bytes to the chosen converter; `out` has room for 2 * length.
  std::size_t Convert(char* out, const char* in, std::size_t length);
  std::int32_t codeType() const { return codeType_; }

 private:
  std::int32_t codeType_ = kCodeTypeUndecided;
  std::unique_ptr<RealCodeTypeConvertor> converter_;
};

// Japanese text of any code type in, Shift-JIS out. Bytes come in with Feed
// and leave with Read; until the code type is known only the plain ASCII at
// the front can be read, since it reads the same in every code type.
class CharsetMapper2SJIS {
 public:
  CharsetMapper2SJIS() = default;
  CharsetMapper2SJIS(const CharsetMapper2SJIS&) = delete;
  CharsetMapper2SJIS& operator=(const CharsetMapper2SJIS&) = delete;
  virtual ~CharsetMapper2SJIS() = default;

  virtual void Feed(const char* bytes, std::size_t length);
  virtual void SetEndOfInput();
  virtual bool IsDrained() const;
  virtual std::size_t AvailableBytes() const;
  // Copies at most `maximum` available bytes to `out`, removes them and
  // returns their number.
  virtual std::size_t Read(char* out, std::size_t maximum);

 private:
  bool Decided() const { return detector_->done(); }
  void ConvertAppend(const char* bytes, std::size_t length, std::string& to);
  std::size_t CountPlainPrefix() const;

  std::string buffer_;
  bool endOfInput_ = false;
  std::unique_ptr<CodeTypeDetector> detector_ = std::make_unique<CodeTypeDetector>();
  std::unique_ptr<ConverterHolder> holder_ = std::make_unique<ConverterHolder>();
};

}  // namespace engine
