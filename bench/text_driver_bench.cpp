// Words per second through the text driver and the word lookup alone: a German
// text read from memory, every word looked up in no dictionary (so each takes
// the number, variant and split steps), sentences freed unwritten.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "module/driver/context.h"
#include "module/driver/format_core.h"
#include "module/driver/text_driver.h"
#include "module/formats/utf16_format.h"
#include "module/driver/word_lookup.h"
#include "module/model/reading_pool.h"
#include "module/model/word_table.h"

namespace {

using namespace mireld;

std::string Text;
std::size_t Pos = 0;
bool Ended = false;

class TextReader final : public FormatReader {
 public:
  using FormatReader::FormatReader;
  bool EndOfInput() override { return Ended; }
  void Finish(bool /*cancelled*/, TStreamObj* /*outStream*/) override {}

 protected:
  std::uint8_t NextChar() override {
    if (Pos < Text.size()) return static_cast<std::uint8_t>(Text[Pos++]);
    Ended = true;
    return kEndOfTextChar;
  }
};

void NoMatch(MorphologyContext& cx, std::uint8_t dictNo, std::int16_t, const LookAheadWordArray&) {
  Sentence& sn = cx.sentence;
  if (dictNo == 1 || sn.WordReadings == nullptr) sn.WordReadings = NewReading(sn, nullptr, 0);
}

constexpr int kWords = 10000;

std::string MakeText() {
  static const char* const kSentence[] = {"Der", "Zug", "fuhr", "am", "12.05.1999", "um", "3,5", "Uhr",
                                          "vom", "Haupt-Bahnhof", "ab", "und", "kam", "z.B.", "nie", "an."};
  std::string text;
  int words = 0;
  while (words < kWords) {
    for (const char* w : kSentence) {
      text += w;
      text += ' ';
      ++words;
    }
  }
  return text;
}

void BM_TranslateInputText(benchmark::State& state) {
  Text = MakeText();
  // One context for every run of the benchmark, warm after the first.
  static Context cx;
  static TextDriver driver(cx);
  cx.Driver = &driver;
  InstallTextCharSets(cx.Format);
  Sentence& sn = cx.sentence;
  cx.Format.Reader = std::make_unique<TextReader>(cx.Format);
  PassSet passes = kLookUpOnlyPasses;
  passes.AnalyseWord = NoMatch;
  cx.Passes = &passes;
  const std::size_t heapBefore = sn.Pool.HeapRequests();
  for (auto _ : state) {
    Pos = 0;
    Ended = false;
    cx.Driver->TranslateInputText();
  }
  state.SetItemsProcessed(state.iterations() * kWords);
  state.counters["reading_heap_requests"] = static_cast<double>(sn.Pool.HeapRequests() - heapBefore);
}
BENCHMARK(BM_TranslateInputText)->Unit(benchmark::kMillisecond);

}  // namespace
