// The writer base of every output format: a 10240-byte output buffer in front
// of the run's output stream, and the kinds of token items that belong to a
// word and move with it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "module/model/token_items.h"

namespace mireld {

class TStreamObj;
struct Context;
struct FormatRunCore;

inline constexpr std::size_t kOutBufSize = 10240;

// WriteWord flag bits.
enum : std::uint16_t {
  kWordUntranslated = 1,
  kWordOpensGroup = 2,
  kWordFirstOfForm = 4,
  kWordClosesGroup = 8,
  kWordMarkGroupStart = 16,
  kWordRtfLatin = 32,
  // A piece after the first of a word split at "-" or "/" (Auto-Haus:
  // -дом): no blank before it. A word read whole keeps its blank, whatever
  // it starts with (the option -b, the number -5).
  kWordJoinsBefore = 64,
  // A mark read between blanks that ends no sentence (ein / oder .): blanks
  // before and after it, as around a word.
  kWordStandsApart = 128,
};

class TTextWriter {
 public:
  // The output buffer is allocated here; Ok() is false when that failed. A
  // failed flush counts as the run's output error (IOErrorWord 2).
  TTextWriter(Context& cx, TStreamObj* stream);
  // A writer outside a run: a failed flush shows only in its stream's status.
  explicit TTextWriter(TStreamObj* stream);
  TTextWriter(const TTextWriter&) = delete;
  TTextWriter& operator=(const TTextWriter&) = delete;
  virtual ~TTextWriter();

  bool Ok() const { return BufStart != nullptr; }

  // Slots 0..5, in this order.
  virtual void Done(bool /*cancelled*/) {}
  // The word may be longer than a short string: untranslated words keep their
  // whole text.
  virtual void WriteWord(std::string_view word, TTokenItem* items, std::uint16_t flags) = 0;
  virtual void WriteItems(TTokenItem* items) = 0;
  virtual void ExchangeItems(TTokenItem*& listA, TTokenItem*& listB);
  virtual void Flush();
  virtual std::uint8_t ItemValue(std::uint8_t /*kind*/, TTokenItem* /*items*/) { return 0; }
  // Whether an item of the kinds in KindSet belongs to the end of its word
  // (a closing quote, an end tag): a word split into pieces hands it to the
  // last piece, the others to the first.
  virtual bool ClosesWord(const TTokenItem& /*item*/) const { return false; }
  // Whether the items hold both ends of an element around their word alone
  // (<b>man</b>): left without its word, the element would stand empty.
  virtual bool EnclosesWord(const TTokenItem* /*items*/) const { return false; }
  // How many more elements of a word the items open than they close: those
  // of a word split into pieces open on one piece and close on another.
  virtual int ElementDepthChange(const TTokenItem* /*items*/) const { return 0; }

  void WriteBytes(const void* data, std::size_t count);
  void WriteStr(std::string_view s) { WriteBytes(s.data(), s.size()); }
  // Output position in bytes, including what is still buffered.
  std::int32_t GetPos() const;

  std::uint8_t* Cur = nullptr;
  std::uint8_t* BufStart = nullptr;
  std::uint8_t* BufEnd = nullptr;
  TStreamObj* Stream = nullptr;
  std::uint8_t InGroup = 0;
  ItemKindSet KindSet;

 private:
  std::unique_ptr<std::uint8_t[]> buffer_;
  FormatRunCore* run_ = nullptr;
};

// Splits by the writer's kind set (see ExtractItemsBySet in token_items.h).
inline void ExtractItemsBySet(const TTextWriter& writer, TTokenItem*& keep, TTokenItem*& rest) {
  ExtractItemsBySet(writer.KindSet, keep, rest);
}

}  // namespace mireld
