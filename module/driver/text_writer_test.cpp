/*
 * Tests the text writer's buffering through a subclass that counts flushes and copies words
 * straight into the buffer. Each case writes letter chunks and compares the memory stream with the
 * concatenated text. The second test makes a flush fail on a fixed-size stream and checks that the
 * error is recorded and the buffer rewound.
 */
#include "module/driver/text_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "module/driver/context.h"
#include "module/driver/format_core.h"
#include "module/model/streams.h"

namespace mireld {
namespace {

class CountingWriter : public TTextWriter {
 public:
  using TTextWriter::TTextWriter;
  void WriteWord(std::string_view word, TTokenItem* items, std::uint16_t) override {
    WriteStr(word);
    FreeItemList(items);
  }
  void WriteItems(TTokenItem* items) override { FreeItemList(items); }
  void Flush() override {
    ++flushes;
    TTextWriter::Flush();
  }
  int flushes = 0;
};

std::string Content(TScratchMemStream& s) {
  return std::string(reinterpret_cast<char*>(s.Memory), static_cast<std::size_t>(s.GetSize()));
}

TEST(TextWriterTest, BufferedWritesAcrossRefillsKeepTheOrder) {
  const struct {
    const char* what;
    std::vector<std::size_t> chunks;
    // The cases expect a 10240-byte buffer: filling it exactly flushes nothing until the final
    // Flush, while one more byte forces one flush.
    int flushes;  // by WriteBytes alone, before the final Flush
  } cases[] = {
      {"fits", {1, 100}, 0},
      {"exactly full", {10240}, 0},
      {"one past full", {10240, 1}, 1},
      {"small then large", {3, 10239, 2}, 1},
      {"larger than two buffers", {7, 25000, 5}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TScratchMemStream out(0);
    CountingWriter w(&out);
    ASSERT_TRUE(w.Ok());
    std::string expected;
    std::size_t n = 0;
    for (std::size_t len : c.chunks) {
      std::string chunk;
      // The letter sequence continues across chunks through n, so bytes written out of order after
      // a refill show up in the comparison.
      for (std::size_t i = 0; i < len; ++i) chunk += static_cast<char>('a' + (n++ % 26));
      expected += chunk;
      w.WriteStr(chunk);
      // GetPos counts every byte written, whether it is still buffered or already flushed.
      EXPECT_EQ(w.GetPos(), static_cast<std::int32_t>(expected.size()));
    }
    EXPECT_EQ(w.flushes, c.flushes);
    w.Flush();
    EXPECT_EQ(Content(out), expected);
    out.Done();
  }
}

TEST(TextWriterTest, FailedFlushIsRecordedAndTheBufferReused) {
  Context cx;
  cx.Format.IOErrorWord = 0;
  TGlobalMemStream out(4, kAllocFixed);  // cannot grow
  CountingWriter w(cx, &out);
  w.WriteStr("abcdef");
  w.Flush();
  EXPECT_EQ(cx.Format.IOErrorWord, 2);
  // After the failed flush the buffer starts over empty, so the next write starts at position 0.
  EXPECT_EQ(w.Cur, w.BufStart);
  w.WriteStr("xy");
  EXPECT_EQ(w.GetPos(), 2);
  out.Done();
}

}  // namespace
}  // namespace mireld
