#include "module/interface/format_core.h"

#include <cstdlib>
#include <cstring>

#include "module/interface/context.h"
#include "module/model/streams.h"

namespace mireld {

std::uint8_t* InBuffer = nullptr;
std::uint8_t* InBufStart = nullptr;
std::uint8_t* InCur = nullptr;
std::uint8_t* InBufEnd = nullptr;
TStreamObj* InStream = nullptr;

ReadCharFn ReadCharProc = nullptr;
ReadCharFn SavedReadCharProc = nullptr;
EndOfInputFn EndOfInputProc = nullptr;
FinishFn FinishProc = nullptr;
NewWordFn NewWordProc = NoSourceRun;
WordPartFn WordPartProc = AcceptAllParts;
WordEndFn WordEndProc = NoWordEnd;
std::int32_t InputTotal = 1;
InputPosFn InputPosProc = DefaultInputPos;
std::uint8_t PushedChar = ItemMark;
TTokenItem* PendingItems = nullptr;
std::int32_t InputBase = 0;
std::int16_t IOErrorWord = 0;
TTextWriter* CurWriter = nullptr;
TTokenItem* LastParaItem = nullptr;
bool ShowAlternatives = false;

TCharSet WordDelimSet;
TCharSet PartEndSet;
TCharSet SentenceEndSet;

TAttrRuns SourceRuns;
TAttrRuns TargetRuns;
TWordPos WordPos;
char QuoteChars[2] = {' ', ' '};

// ---- run start and end -----------------------------------------------------

bool StartFormatRun(TStreamObj* input, std::size_t startOffset, bool record) {
  ReleaseInputBuffer();
  InStream = input;
  InBuffer = static_cast<std::uint8_t*>(std::calloc(1, kInBufSize));
  if (InBuffer == nullptr) return false;
  InBufStart = InBuffer + startOffset;
  InBufEnd = InBuffer + kInBufSize;
  InCur = InBufEnd;
  std::int32_t size = input != nullptr ? input->GetSize() : 0;
  InputTotal = size > 0 ? size : 1;
  InputBase = 0;
  InputPosProc = DefaultInputPos;
  WordPartProc = AcceptAllParts;
  PushedChar = ItemMark;
  PendingItems = nullptr;
  if (record) {
    SourceRuns.Init();
    TargetRuns.Init();
    NewWordProc = StartSourceRun;
    WordEndProc = RecordWordEnd;
  } else {
    SourceRuns.InitOff();
    TargetRuns.InitOff();
    NewWordProc = NoSourceRun;
    WordEndProc = NoWordEnd;
  }
  QuoteChars[0] = QuoteChars[1] = ' ';
  return true;
}

void ReleaseInputBuffer() {
  std::free(InBuffer);
  InBuffer = InBufStart = InCur = InBufEnd = nullptr;
}

void SetCurWriter(TTextWriter* writer) {
  CurWriter = writer;
  ModuleContext().sentence.MovingItemKinds = writer != nullptr ? &writer->KindSet : nullptr;
}

void DisposeCurWriter(bool cancelled) {
  if (CurWriter != nullptr) {
    CurWriter->Done(cancelled);
    delete CurWriter;
    SetCurWriter(nullptr);
  }
  ReleaseInputBuffer();
  // Items a reader queued but nobody took belong to the run.
  FreeItemList(PendingItems);
  PendingItems = nullptr;
  SourceRuns.Free();
  TargetRuns.Free();
}

// ---- input side ------------------------------------------------------------

std::uint8_t* RefillInput() {
  auto unread = static_cast<std::size_t>(InBufEnd - InCur);
  if (unread > 0) std::memmove(InBufStart, InCur, unread);
  InCur = InBufStart;
  std::uint8_t* dest = InBufStart + unread;
  std::int64_t want = static_cast<std::int64_t>(InStream->GetSize()) - InStream->GetPos();
  std::int64_t room = InBufEnd - dest;
  std::int64_t n = want < room ? want : room;
  if (n < 0 || InStream->Status != kStreamOk) n = 0;
  if (n > 0) InStream->Read(dest, static_cast<std::uint32_t>(n));
  // A failed read leaves the buffer's old bytes and the stream's position as
  // they were: nothing of it is text, and the input ends here.
  if (InStream->Status != kStreamOk) {
    IOErrorWord = 1;
    n = 0;
  }
  InBufEnd = dest + n;
  return InBufEnd;
}

TTokenItem* QueueItem(std::uint8_t kind) {
  TTokenItem* item = NewReaderItem(kind);
  // Whatever was pending and not yet taken is kept in front of the new item.
  if (PendingItems != nullptr && item != nullptr) {
    AppendItem(PendingItems, item);
  } else if (item != nullptr) {
    PendingItems = item;
  }
  if (PendingItems != nullptr) ReadCharProc = DeliverPendingItems;
  return item;
}

std::uint8_t DeliverPendingItems() {
  ReadCharProc = SavedReadCharProc;
  return PushedChar;
}

TTokenItem* TakePendingItems() {
  TTokenItem* list = PendingItems;
  PendingItems = nullptr;
  return list;
}

std::int32_t DefaultInputPos() {
  return InStream->GetPos() - static_cast<std::int32_t>(InBufEnd - InCur) - InputBase;
}

bool AcceptAllParts(TTokenItem*) { return true; }
bool AlwaysEnd() { return true; }

bool InputAtStreamEnd() { return InStream->Status != kStreamOk || InStream->GetPos() >= InStream->GetSize(); }

void TWordPos::Init(std::uint16_t charSize) {
  CharSize = charSize == 0 ? 1 : charSize;
  LastEnd = 0;
  LastStart = 0;
}

void TWordPos::Mark(bool isWordChar) {
  std::int32_t& mine = isWordChar ? LastStart : LastEnd;
  std::int32_t other = isWordChar ? LastEnd : LastStart;
  if (other < mine) return;
  std::int32_t p = (InStream->GetPos() - static_cast<std::int32_t>(InBufEnd - InCur)) / CharSize;
  if (p > mine) mine = p;
}

void StartSourceRun(TTokenItem*& list) {
  TTokenItem* node = NewReaderItem(kItemSourceRun);
  std::uint16_t id = SourceRuns.Add(WordPos.LastStart, 0, -1);
  if (node != nullptr) node->SetWord(0, id);
  list = node;
}

void NoSourceRun(TTokenItem*& list) { list = nullptr; }

void RecordWordEnd() { SourceRuns.SetLastLength(WordPos.LastEnd); }

void NoWordEnd() {}

void WriteRunTables(bool cancelled, TStreamObj* outStream) {
  if (!cancelled && outStream != nullptr && NewWordProc == StartSourceRun) {
    const std::uint8_t zero = 0;
    outStream->Write(&zero, 1);
    SourceRuns.WriteTo(*outStream);
    TargetRuns.WriteTo(*outStream);
  }
  SourceRuns.Free();
  TargetRuns.Free();
}

}  // namespace mireld
