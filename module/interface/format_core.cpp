/*
 * Keeps the input side of a format run, which the readers, writers and text driver share.
 * StartFormatRun allocates a zeroed input buffer with room left before its data and installs the
 * run's hooks. RefillInput tops the buffer up from the stream and keeps any unread bytes.
 * ReleaseInputBuffer or DisposeCurWriter take the buffer down. Items a reader makes wait on
 * PendingItems, and QueueItem makes the next ReadCharProc call return the item mark once. When
 * recording, each new word gets a source run whose length is set at the word's end, and
 * WriteRunTables appends both run tables after the text and frees them.
 */
#include "module/interface/format_core.h"

#include <cstdlib>
#include <cstring>

#include "module/interface/context.h"
#include "module/interface/format_run.h"
#include "module/model/streams.h"

namespace mireld {

// ---- run start and end -----------------------------------------------------

bool StartFormatRun(TStreamObj* input, std::size_t startOffset, bool record) {
  FormatRun& run = Formats();
  // A run started over an old one frees the old buffer first.
  ReleaseInputBuffer();
  run.InStream = input;
  run.InBuffer = static_cast<std::uint8_t*>(std::calloc(1, kInBufSize));
  if (run.InBuffer == nullptr) return false;
  run.InBufStart = run.InBuffer + startOffset;
  run.InBufEnd = run.InBuffer + kInBufSize;
  // InCur starts at InBufEnd so the first read finds the buffer empty and refills; the startOffset
  // bytes before InBufStart are room a reader may step back into.
  run.InCur = run.InBufEnd;
  std::int32_t size = input != nullptr ? input->GetSize() : 0;
  // An empty, negative-sized or absent stream gives a total of 1, so the total is never zero.
  run.InputTotal = size > 0 ? size : 1;
  run.InputBase = 0;
  run.InputPosProc = DefaultInputPos;
  run.WordPartProc = AcceptAllParts;
  run.PushedChar = ItemMark;
  run.PendingItems = nullptr;
  // Recording installs hooks that number each word's source run and set its length; otherwise the
  // hooks do nothing and the tables are set off.
  if (record) {
    run.SourceRuns.Init();
    run.TargetRuns.Init();
    run.NewWordProc = StartSourceRun;
    run.WordEndProc = RecordWordEnd;
  } else {
    run.SourceRuns.InitOff();
    run.TargetRuns.InitOff();
    run.NewWordProc = NoSourceRun;
    run.WordEndProc = NoWordEnd;
  }
  run.QuoteChars[0] = run.QuoteChars[1] = ' ';
  return true;
}

void ReleaseInputBuffer() {
  FormatRun& run = Formats();
  std::free(run.InBuffer);
  run.InBuffer = run.InBufStart = run.InCur = run.InBufEnd = nullptr;
}

void SetCurWriter(TTextWriter* writer) {
  Formats().CurWriter = writer;
  // The sentence borrows the writer's KindSet, so that pointer is cleared together with the
  // writer.
  ModuleContext().sentence.MovingItemKinds = writer != nullptr ? &writer->KindSet : nullptr;
}

void DisposeCurWriter(bool cancelled) {
  FormatRun& run = Formats();
  if (run.CurWriter != nullptr) {
    // The writer gets Done with the cancel flag before it is deleted; SetCurWriter then drops the
    // sentence's pointer into it.
    run.CurWriter->Done(cancelled);
    delete run.CurWriter;
    SetCurWriter(nullptr);
  }
  ReleaseInputBuffer();
  // Items a reader queued but nobody took belong to the run.
  FreeItemList(run.PendingItems);
  run.PendingItems = nullptr;
  run.SourceRuns.Free();
  run.TargetRuns.Free();
}

// ---- input side ------------------------------------------------------------

std::uint8_t* RefillInput() {
  FormatRun& run = Formats();
  auto unread = static_cast<std::size_t>(run.InBufEnd - run.InCur);
  if (unread > 0) std::memmove(run.InBufStart, run.InCur, unread);
  run.InCur = run.InBufStart;
  std::uint8_t* dest = run.InBufStart + unread;
  // For example, with 3 unread bytes in a 10238-byte room, they move to the front and at most
  // 10235 more are read; the result equals InBufStart only when nothing was unread and nothing was
  // read, which callers take as the end of input.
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
  run.InBufEnd = dest + n;
  return run.InBufEnd;
}

TTokenItem* QueueItem(std::uint8_t kind) {
  FormatRun& run = Formats();
  TTokenItem* item = NewReaderItem(kind);
  // Whatever was pending and not yet taken is kept in front of the new item.
  if (run.PendingItems != nullptr && item != nullptr) {
    AppendItem(run.PendingItems, item);
  } else if (item != nullptr) {
    run.PendingItems = item;
  }
  // Earlier pending items still switch the reader over even when no new item could be made.
  if (run.PendingItems != nullptr) run.ReadCharProc = DeliverPendingItems;
  return item;
}

std::uint8_t DeliverPendingItems() {
  FormatRun& run = Formats();
  // The driver sees PushedChar once, then reading goes on through the saved reader.
  run.ReadCharProc = run.SavedReadCharProc;
  return run.PushedChar;
}

TTokenItem* TakePendingItems() {
  TTokenItem* list = Formats().PendingItems;
  Formats().PendingItems = nullptr;
  return list;
}

std::int32_t DefaultInputPos() {
  FormatRun& run = Formats();
  // InCur's offset in the input, counted from InputBase: bytes taken from the stream minus those
  // still unread in the buffer.
  return run.InStream->GetPos() - static_cast<std::int32_t>(run.InBufEnd - run.InCur) - run.InputBase;
}

bool AcceptAllParts(TTokenItem*) { return true; }
bool AlwaysEnd() { return true; }

bool InputAtStreamEnd() {
  // A stream in error counts as ended; bytes still in the buffer are not looked at.
  return Formats().InStream->Status != kStreamOk || Formats().InStream->GetPos() >= Formats().InStream->GetSize();
}

void TWordPos::Init(std::uint16_t charSize) {
  CharSize = charSize == 0 ? 1 : charSize;
  LastEnd = 0;
  LastStart = 0;
}

void TWordPos::Mark(bool isWordChar) {
  FormatRun& run = Formats();
  std::int32_t& mine = isWordChar ? LastStart : LastEnd;
  std::int32_t other = isWordChar ? LastEnd : LastStart;
  // Only the first character of a run of one class moves its mark: if the other mark is behind,
  // this class is already current.
  if (other < mine) return;
  // Position of the character at InCur, in characters; the mark only ever moves forward.
  std::int32_t p = (run.InStream->GetPos() - static_cast<std::int32_t>(run.InBufEnd - run.InCur)) / CharSize;
  if (p > mine) mine = p;
}

void StartSourceRun(TTokenItem*& list) {
  TTokenItem* node = NewReaderItem(kItemSourceRun);
  // The run starts at the current word start with length 0 until RecordWordEnd sets it from
  // LastEnd; the item carries the run's id.
  std::uint16_t id = Formats().SourceRuns.Add(Formats().WordPos.LastStart, 0, -1);
  if (node != nullptr) node->SetWord(0, id);
  list = node;
}

void NoSourceRun(TTokenItem*& list) { list = nullptr; }

void RecordWordEnd() { Formats().SourceRuns.SetLastLength(Formats().WordPos.LastEnd); }

void NoWordEnd() {}

void WriteRunTables(bool cancelled, TStreamObj* outStream) {
  FormatRun& run = Formats();
  // Tables go out only for a recording run that was not cancelled, after a zero byte that ends the
  // text; they are freed in every case.
  if (!cancelled && outStream != nullptr && run.NewWordProc == StartSourceRun) {
    const std::uint8_t zero = 0;
    outStream->Write(&zero, 1);
    run.SourceRuns.WriteTo(*outStream);
    run.TargetRuns.WriteTo(*outStream);
  }
  run.SourceRuns.Free();
  run.TargetRuns.Free();
}

}  // namespace mireld
