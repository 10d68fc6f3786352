/*
 * Holds helpers shared by the plain-text and UTF-16 formats: counts that saturate, queuing of
 * line-start items on the run's pending list, and lookups in a word's items for its source-run id
 * and for the quotes that writers put back.
 */
#include "module/formats/text_format_common.h"

#include <algorithm>


namespace mireld::text_format {

// The sum stops at 0xFFFF, so 0xFFFE + 5 gives 0xFFFF instead of wrapping round.
std::uint16_t AddSaturated(std::uint16_t a, std::size_t b) {
  return static_cast<std::uint16_t>(std::min<std::size_t>(std::size_t{a} + b, 0xFFFF));
}

bool IsAsciiAlnum(char16_t c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

void QueueIndentItem(FormatRunCore& run, std::uint16_t indent) {
  TTokenItem* item = QueueItem(run, kItemIndent);
  if (item != nullptr) item->SetWord(0, indent);
  // When the paragraph item is still held and the new item is the only pending one, it moves onto
  // the paragraph item. The pending list is then emptied, and ItemsReady is cleared because
  // nothing is left to hand over.
  if (item != nullptr && run.LastParaItem != nullptr && run.PendingItems == item) {
    run.PendingItems = nullptr;
    AppendItem(run.LastParaItem, item);
    ForgetItem(run.LastParaItem);
    run.ItemsReady = false;
  }
}

void QueueParagraphItem(FormatRunCore& run, std::uint16_t extraLines, std::uint16_t indent,
                        std::uint16_t bulletCount, std::uint16_t bulletChar, bool blankAfterBullets,
                        std::uint16_t& paraLineCount) {
  TTokenItem* para = QueueItem(run, kItemParagraph);
  if (para != nullptr) {
    para->SetWord(0, extraLines);
    para->SetWord(1, indent);
    para->SetWord(2, bulletCount);
    para->SetWord(3, bulletChar);
    para->SetWord(4, blankAfterBullets ? 1 : 0);
  }
  // The line count restarts for zero or one bullet only, and is kept for a run of two or more.
  if (bulletCount <= 1) paraLineCount = 0;
  RememberItem(run.LastParaItem, para);
}

std::int32_t FindRunId(const TTokenItem* items) {
  for (; items != nullptr; items = items->Next) {
    if (items->Kind == kItemSourceRun) return items->Value16();
  }
  return 0;
}

std::uint8_t QuoteSide(const TTokenItem& item) { return item.PayloadSize() > 1 ? item.Payload()[1] : kQuoteNoSide; }

void SetQuoteSide(TTokenItem& item, std::uint8_t side) {
  if (item.PayloadSize() > 1) item.Payload()[1] = side;
}

// Examples: "a'b" gives no side, "'a" opens, "a'" closes, and " '?" (blank before, mark after)
// opens.
std::uint8_t SideOfQuote(bool wordBefore, bool blankBefore, bool wordAfter, bool markAfter) {
  if (wordBefore) return wordAfter ? kQuoteNoSide : kQuoteCloses;
  if (wordAfter || (blankBefore && markAfter)) return kQuoteOpens;
  return blankBefore ? kQuoteNoSide : kQuoteCloses;
}

char FindQuoteChar(const TTokenItem* items, int n) {
  const TTokenItem* first = nullptr;
  for (; items != nullptr; items = items->Next) {
    // Quotes already written with their word, and non-quote items, are skipped.
    if (items->Kind != kItemQuote || QuoteSide(*items) == kQuoteWritten) continue;
    if (first == nullptr) {
      first = items;
      if (n == 0) break;
    } else {
      return static_cast<char>(items->QuoteChar());
    }
  }
  // With only one quote, n = 1 also gets its character; with none, the apostrophe stays.
  return first != nullptr ? static_cast<char>(first->QuoteChar()) : '\'';
}

void RestoreQuote(std::string& word, std::size_t pos, const TTokenItem* items, bool inGroup, char& q) {
  // Leaves the word as it is for a position outside it, or when no apostrophe stands there.
  if (pos < 1 || pos > word.size() || word[pos - 1] != '\'') return;
  // An apostrophe at the word's end takes the second quote (n = 1), and any other takes the first.
  if (!inGroup) q = FindQuoteChar(items, pos == word.size() ? 1 : 0);
  word[pos - 1] = q;
}

}  // namespace mireld::text_format
