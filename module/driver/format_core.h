// State shared by the format drivers and the text driver during one run: the
// input buffer over the run's input stream, the reader through which the text
// driver reads characters and the shell finishes the run, the pending token
// items, the correspondence tables and the source-position tracker.
#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "module/driver/attr_runs.h"
#include "module/driver/text_writer.h"
#include "module/model/token_items.h"

namespace mireld {

class TStreamObj;
struct Context;
struct FormatRunCore;

inline constexpr std::size_t kInBufSize = 10240;

// ---- the reader ------------------------------------------------------------
// What the text driver asks of the document it reads. Each format has its own;
// a run owns one from its start to its end.
class FormatReader {
 public:
  explicit FormatReader(FormatRunCore& run) : run_(run) {}
  FormatReader(const FormatReader&) = delete;
  FormatReader& operator=(const FormatReader&) = delete;
  virtual ~FormatReader() = default;

  // The next character of the text; ItemMark once for the token items queued
  // since the last one (TakePendingItems hands them over).
  std::uint8_t ReadChar();
  // Asked after each end of text (26): true when the input is over.
  virtual bool EndOfInput() = 0;
  // Writes what follows the translated text (tables, closing markup) into
  // `outStream`; nothing of it when cancelled.
  virtual void Finish(bool cancelled, TStreamObj* outStream) = 0;
  // The items a word starts with: its source run while the run records them.
  virtual void NewWord(TTokenItem*& list);
  // False for a word part the reader marks as not to be translated.
  virtual bool WordPart(TTokenItem* list);
  // At the end of every source word, so that source runs carry their lengths.
  virtual void WordEnd();
  // Bytes of the input consumed, for the progress report.
  virtual std::int32_t InputPos();

 protected:
  // The format's own next character, items aside.
  virtual std::uint8_t NextChar() = 0;
  // The queued items have been handed over; reading goes on from here.
  virtual void ResumeAfterItems() {}

  FormatRunCore& run_;
};

// ---- word-character sets, filled by each driver ----------------------------
using CharSet = std::bitset<256>;

// ---- correspondence --------------------------------------------------------
struct TWordPos {
  std::uint16_t CharSize = 1;
  std::int32_t LastEnd = 0;    // first delimiter after the latest word
  std::int32_t LastStart = 0;  // first character of the latest word

  void Init(std::uint16_t charSize);
  // Called for every character a reader takes, before InCur passes it.
  void Mark(const FormatRunCore& run, bool isWordChar);
  std::int32_t Get(int which) const { return which == 0 ? LastEnd : LastStart; }
};

// ---- the run's common state ------------------------------------------------
// What every format and the text driver share during one run. What a format
// keeps for itself belongs to its reader.
struct FormatRunCore {
  // The input buffer: the allocated block of kInBufSize bytes, where its
  // data starts, the read position and the end of the data.
  std::uint8_t* InBuffer = nullptr;
  std::uint8_t* InBufStart = nullptr;
  std::uint8_t* InCur = nullptr;
  std::uint8_t* InBufEnd = nullptr;
  TStreamObj* InStream = nullptr;

  std::unique_ptr<FormatReader> Reader;
  std::int32_t InputTotal = 1;
  std::uint8_t PushedChar = ItemMark;
  TTokenItem* PendingItems = nullptr;
  // Queued items wait for the reader's next character.
  bool ItemsReady = false;
  // Source runs are recorded: each word starts one, and the finish writes
  // the tables.
  bool RecordRuns = false;
  std::int32_t InputBase = 0;
  std::int16_t IOErrorWord = 0;  // 1 failed input read, 2 failed writer flush
  TTextWriter* CurWriter = nullptr;
  // The last paragraph item a reader made and no writer has written yet
  // (remembered with RememberItem, so freeing it clears this).
  TTokenItem* LastParaItem = nullptr;
  // Per-run setting of the translation context read by the writers:
  // alternative translations are written as groups.
  bool ShowAlternatives = false;

  CharSet WordDelimSet;
  CharSet PartEndSet;
  CharSet SentenceEndSet;

  TAttrRuns SourceRuns;
  TAttrRuns TargetRuns;
  TWordPos WordPos;
  // Quote characters to restore at the first and last position of a main form.
  char QuoteChars[2] = {' ', ' '};
};

// Word delimiters, the same less the blank as word-part ends, and sentence
// ends, as a format reads them.
void InstallCharSets(FormatRunCore& run, std::string_view wordDelims, std::string_view sentenceEnds);
// Those of plain text and UTF-16, where a line break does not end a part.
void InstallTextCharSets(FormatRunCore& run);

// ---- input side ------------------------------------------------------------

// The common start of every driver: input buffer (data placed at
// InBuffer + startOffset), source-run tables on or off, no reader yet (the
// driver sets its own). False when the buffer cannot be allocated (nothing is
// left allocated).
bool StartFormatRun(Context& cx, TStreamObj* input, std::size_t startOffset, bool record);
// Makes the writer current; its item kinds stay with moved words.
void SetCurWriter(Context& cx, TTextWriter* writer);
// Releases the writer (slot 0 with the flag), its buffer, the input buffer and
// the reader, in that order: a writer may hold on to its reader's state.
void DisposeCurWriter(Context& cx, bool cancelled);
void ReleaseInputBuffer(FormatRunCore& run);

std::uint8_t* RefillInput(FormatRunCore& run);
// Queues an item; the reader's next character is the ItemMark that hands the
// pending items over.
TTokenItem* QueueItem(FormatRunCore& run, std::uint8_t kind);
TTokenItem* TakePendingItems(FormatRunCore& run);
std::int32_t DefaultInputPos(const FormatRunCore& run);
// The stream has given everything it holds to the buffer.
bool InputAtStreamEnd(const FormatRunCore& run);

void StartSourceRun(FormatRunCore& run, TTokenItem*& list);
void RecordWordEnd(FormatRunCore& run);
void WriteRunTables(FormatRunCore& run, bool cancelled, TStreamObj* outStream);

inline std::uint8_t FormatReader::ReadChar() {
  if (run_.ItemsReady) {
    run_.ItemsReady = false;
    ResumeAfterItems();
    return run_.PushedChar;
  }
  return NextChar();
}

}  // namespace mireld
