/*
 * Implements the buffered writer: bytes collect in a heap buffer and reach the stream in
 * whole-buffer writes when it fills or on Flush, while GetPos adds the buffered count to the
 * stream's position. The buffer is allocated without throwing; WriteBytes and Flush return at once
 * when it is missing, so such a writer drops its output.
 */
#include "module/driver/text_writer.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "module/driver/format_core.h"
#include "module/driver/context.h"
#include "module/model/streams.h"

namespace mireld {

TTextWriter::TTextWriter(TStreamObj* stream) : Stream(stream) {
  // A failed allocation leaves buffer_ and all three pointers null, which Ok() reports.
  buffer_.reset(new (std::nothrow) std::uint8_t[kOutBufSize]);
  if (buffer_) {
    BufStart = buffer_.get();
    Cur = BufStart;
    BufEnd = BufStart + kOutBufSize;
  }
}

TTextWriter::TTextWriter(Context& cx, TStreamObj* stream) : TTextWriter(stream) { run_ = &cx.Format; }

TTextWriter::~TTextWriter() = default;

void TTextWriter::WriteBytes(const void* data, std::size_t count) {
  if (BufStart == nullptr) return;
  const auto* src = static_cast<const std::uint8_t*>(data);
  // With 10 bytes of room and 25 to write, 10 are copied and flushed, then 15 fit; exactly filling
  // the room flushes nothing.
  while (count > static_cast<std::size_t>(BufEnd - Cur)) {
    auto room = static_cast<std::size_t>(BufEnd - Cur);
    if (room > 0) std::memcpy(Cur, src, room);
    Cur += room;
    src += room;
    count -= room;
    Flush();  // through the slot, so an override is used
  }
  if (count > 0) std::memcpy(Cur, src, count);
  Cur += count;
}

std::int32_t TTextWriter::GetPos() const {
  std::int32_t base = Stream != nullptr ? Stream->GetPos() : 0;
  return base + static_cast<std::int32_t>(Cur - BufStart);
}

void TTextWriter::Flush() {
  if (BufStart == nullptr || Stream == nullptr) return;
  if (Cur > BufStart) Stream->Write(BufStart, static_cast<std::uint32_t>(Cur - BufStart));
  Cur = BufStart;
  // Only a writer built with a context records the error in the run.
  if (Stream->Status != kStreamOk && run_ != nullptr) run_->IOErrorWord = 2;
}

void TTextWriter::ExchangeItems(TTokenItem*& listA, TTokenItem*& listB) {
  TTokenItem* movingA = listA;
  TTokenItem* movingB = listB;
  // Each list is split by KindSet, and the split-off part of each is then appended to the other
  // list.
  ExtractItemsBySet(KindSet, movingA, listA);
  ExtractItemsBySet(KindSet, movingB, listB);
  AppendItem(listA, movingB);
  AppendItem(listB, movingA);
}

}  // namespace mireld
