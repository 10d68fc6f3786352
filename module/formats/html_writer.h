// The writer of HTML runs: translated words as UTF-8 with the markup the
// reader kept (tags, comments, entities) written back unchanged at its place,
// alternatives as a <variants:...> group, and the positions the clipboard
// header of the page needs.
#pragma once

#include <cstdint>
#include <string_view>

#include "module/driver/text_writer.h"
#include "module/model/token_items.h"

namespace mireld {

class TStreamObj;
struct Context;
struct HtmlRunState;

class THtmlWriter : public TTextWriter {
 public:
  // Counts the words into `page` and notes there where the clipboard
  // header's positions fall.
  THtmlWriter(Context& cx, TStreamObj* stream, HtmlRunState& page);

  void WriteWord(std::string_view word, TTokenItem* items, std::uint16_t flags) override;
  void WriteItems(TTokenItem* items) override;
  bool ClosesWord(const TTokenItem& item) const override;
  bool EnclosesWord(const TTokenItem* items) const override;
  int ElementDepthChange(const TTokenItem* items) const override;

  std::uint8_t GroupState = 0;  // kept for the layout; never set
  std::uint8_t GlueNext = 1;    // the first word gets no blank

 private:
  // Something was written since the start of the block: a blank of the page
  // at the start of a block is left out.
  bool textInBlock_ = false;
  // The last thing written was a blank item.
  bool blankWritten_ = false;
  // The output position after the last blank item written, -1 once a word
  // has come.
  std::int32_t blankEnd_ = -1;
  // Opening quotes of a word that was not written: they open the next one.
  std::string pendingOpens_;
  // The last word ended with a closing quote.
  bool closedQuote_ = false;
  Context& cx_;
  HtmlRunState& page_;
};

}  // namespace mireld
