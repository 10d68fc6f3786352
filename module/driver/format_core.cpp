/*
 * Keeps the run state that every format driver shares. StartFormatRun allocates a zeroed input
 * buffer and resets items, tables and reader, and RefillInput refills that buffer from the stream.
 * DisposeCurWriter, or WriteRunTables with ReleaseInputBuffer, takes the state down again.
 * QueueItem marks items ready so the reader's next ReadChar returns the item mark, and
 * TakePendingItems then detaches them. TWordPos tracks word starts and ends, and recorded source
 * runs take their start and length from it.
 */
#include "module/driver/format_core.h"

#include <cstdlib>
#include <cstring>
#include <string_view>

#include "module/driver/context.h"
#include "module/model/streams.h"

namespace mireld {

// ---- the reader's defaults -------------------------------------------------

void FormatReader::NewWord(TTokenItem*& list) {
  if (run_.RecordRuns) {
    StartSourceRun(run_, list);
  } else {
    list = nullptr;
  }
}

bool FormatReader::WordPart(TTokenItem*) { return true; }

void FormatReader::WordEnd() {
  if (run_.RecordRuns) RecordWordEnd(run_);
}

std::int32_t FormatReader::InputPos() { return DefaultInputPos(run_); }

// ---- run start and end -----------------------------------------------------

bool StartFormatRun(Context& cx, TStreamObj* input, std::size_t startOffset, bool record) {
  FormatRunCore& run = cx.Format;
  // A buffer left from an earlier start is freed first, so starting twice never holds two.
  ReleaseInputBuffer(run);
  run.InStream = input;
  run.InBuffer = static_cast<std::uint8_t*>(std::calloc(1, kInBufSize));
  if (run.InBuffer == nullptr) return false;
  run.InBufStart = run.InBuffer + startOffset;
  run.InBufEnd = run.InBuffer + kInBufSize;
  // InCur at InBufEnd means nothing is unread, so the first read begins with a refill.
  run.InCur = run.InBufEnd;
  std::int32_t size = input != nullptr ? input->GetSize() : 0;
  // Never below 1: a missing or empty stream counts as 1.
  run.InputTotal = size > 0 ? size : 1;
  run.InputBase = 0;
  run.PushedChar = ItemMark;
  run.PendingItems = nullptr;
  run.ItemsReady = false;
  run.RecordRuns = record;
  if (record) {
    run.SourceRuns.Init();
    run.TargetRuns.Init();
  } else {
    run.SourceRuns.InitOff();
    run.TargetRuns.InitOff();
  }
  run.Reader.reset();
  run.QuoteChars[0] = run.QuoteChars[1] = ' ';
  return true;
}

void ReleaseInputBuffer(FormatRunCore& run) {
  std::free(run.InBuffer);
  run.InBuffer = run.InBufStart = run.InCur = run.InBufEnd = nullptr;
}

void SetCurWriter(Context& cx, TTextWriter* writer) {
  cx.Format.CurWriter = writer;
  // MovingItemKinds points into the writer's KindSet, so it has to be cleared whenever the writer
  // goes.
  cx.sentence.MovingItemKinds = writer != nullptr ? &writer->KindSet : nullptr;
}

void DisposeCurWriter(Context& cx, bool cancelled) {
  FormatRunCore& run = cx.Format;
  if (run.CurWriter != nullptr) {
    // Done sees the cancel flag before the delete; clearing through SetCurWriter afterwards drops
    // the sentence's pointer into the deleted writer.
    run.CurWriter->Done(cancelled);
    delete run.CurWriter;
    SetCurWriter(cx, nullptr);
  }
  ReleaseInputBuffer(run);
  // Items a reader queued but nobody took belong to the run.
  FreeItemList(run.PendingItems);
  run.PendingItems = nullptr;
  run.ItemsReady = false;
  run.SourceRuns.Free();
  run.TargetRuns.Free();
  run.Reader.reset();
}

void InstallCharSets(FormatRunCore& run, std::string_view wordDelims, std::string_view sentenceEnds) {
  run.WordDelimSet.reset();
  // Iterating as unsigned char puts bytes above 127 at indexes 128 to 255 rather than negative
  // ones.
  for (unsigned char c : wordDelims) run.WordDelimSet.set(c);
  run.PartEndSet = run.WordDelimSet;
  run.PartEndSet.reset(' ');
  run.SentenceEndSet.reset();
  for (unsigned char c : sentenceEnds) run.SentenceEndSet.set(c);
}

void InstallTextCharSets(FormatRunCore& run) {
  // Braces bracket like ( and [ do; a directive in braces never reaches here.
  InstallCharSets(run, std::string_view("\0\t\r\x1A !(),./:;<>?[\\]{}", 22), std::string_view("\0\t\x1A!.:;?", 8));
  run.PartEndSet.reset('\r');
}

// ---- input side ------------------------------------------------------------

std::uint8_t* RefillInput(FormatRunCore& run) {
  // Unread bytes move to InBufStart first, so a character split across the refill stays
  // contiguous; memmove allows the overlap.
  auto unread = static_cast<std::size_t>(run.InBufEnd - run.InCur);
  if (unread > 0) std::memmove(run.InBufStart, run.InCur, unread);
  run.InCur = run.InBufStart;
  std::uint8_t* dest = run.InBufStart + unread;
  // Reads the smaller of what the stream still holds and the room behind the kept bytes: with 3
  // kept of a 30000-byte stream, 10235 more.
  std::int64_t want = static_cast<std::int64_t>(run.InStream->GetSize()) - run.InStream->GetPos();
  std::int64_t room = run.InBufEnd - dest;
  std::int64_t n = want < room ? want : room;
  if (n < 0 || run.InStream->Status != kStreamOk) n = 0;
  if (n > 0) run.InStream->Read(dest, static_cast<std::uint32_t>(n));
  // A failed read leaves the buffer's old bytes and the stream's position as
  // they were: nothing of it is text, and the input ends here.
  if (run.InStream->Status != kStreamOk) {
    run.IOErrorWord = 1;
    n = 0;
  }
  // The result equals InBufStart only when nothing was kept and nothing read, which readers take
  // as the input's end.
  run.InBufEnd = dest + n;
  return run.InBufEnd;
}

TTokenItem* QueueItem(FormatRunCore& run, std::uint8_t kind) {
  TTokenItem* item = NewReaderItem(kind);
  // Whatever was pending and not yet taken is kept in front of the new item.
  if (run.PendingItems != nullptr && item != nullptr) {
    AppendItem(run.PendingItems, item);
  } else if (item != nullptr) {
    run.PendingItems = item;
  }
  // Set whenever anything is pending, even if the new item could not be made, so earlier items are
  // still handed over.
  if (run.PendingItems != nullptr) run.ItemsReady = true;
  return item;
}

TTokenItem* TakePendingItems(FormatRunCore& run) {
  TTokenItem* list = run.PendingItems;
  run.PendingItems = nullptr;
  return list;
}

std::int32_t DefaultInputPos(const FormatRunCore& run) {
  // Stream position less the bytes still unread, less InputBase: at 20473 with 10228 unread and
  // base 5, 10240.
  return run.InStream->GetPos() - static_cast<std::int32_t>(run.InBufEnd - run.InCur) - run.InputBase;
}

bool InputAtStreamEnd(const FormatRunCore& run) {
  // An error status counts as the end too, so a failed read ends the input before the position
  // reaches the size.
  return run.InStream->Status != kStreamOk || run.InStream->GetPos() >= run.InStream->GetSize();
}

void TWordPos::Init(std::uint16_t charSize) {
  CharSize = charSize == 0 ? 1 : charSize;
  LastEnd = 0;
  LastStart = 0;
}

void TWordPos::Mark(const FormatRunCore& run, bool isWordChar) {
  std::int32_t& mine = isWordChar ? LastStart : LastEnd;
  std::int32_t other = isWordChar ? LastEnd : LastStart;
  // A mark moves only while the other is not behind it, so on the first character after a change
  // of class, or through a first word while both are still equal.
  if (other < mine) return;
  // The index, in characters, of the byte at InCur, which is why Mark has to come before InCur
  // advances.
  std::int32_t p = (run.InStream->GetPos() - static_cast<std::int32_t>(run.InBufEnd - run.InCur)) / CharSize;
  if (p > mine) mine = p;
}

void StartSourceRun(FormatRunCore& run, TTokenItem*& list) {
  TTokenItem* node = NewReaderItem(kItemSourceRun);
  // The run starts at the latest word start with length 0, and RecordWordEnd fills in the length;
  // it is added even when the item cannot be made.
  std::uint16_t id = run.SourceRuns.Add(run.WordPos.LastStart, 0, -1);
  if (node != nullptr) node->SetWord(0, id);
  list = node;
}

void RecordWordEnd(FormatRunCore& run) { run.SourceRuns.SetLastLength(run.WordPos.LastEnd); }

void WriteRunTables(FormatRunCore& run, bool cancelled, TStreamObj* outStream) {
  if (!cancelled && outStream != nullptr && run.RecordRuns) {
    const std::uint8_t zero = 0;
    outStream->Write(&zero, 1);
    run.SourceRuns.WriteTo(*outStream);
    run.TargetRuns.WriteTo(*outStream);
  }
  // Freed in every case, written or not.
  run.SourceRuns.Free();
  run.TargetRuns.Free();
}

}  // namespace mireld
