// Throughput of the engine's code-page conversions, in bytes of 8-bit text
// per second: UTF-8 through our own coder, 1251 through the platform table.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/common/code_page_codec.h"

namespace {

// Mixed Russian and German text with some punctuation, repeated to `units`.
std::u16string SampleText(std::size_t units) {
  const std::u16string piece = u"Der Übersetzer liest: \u0414\u043E\u043C \u0438 \u0441\u0430\u0434, 42. ";
  std::u16string text;
  while (text.size() < units) text += piece;
  text.resize(units);
  return text;
}

std::u16string CyrillicText(std::size_t units) {
  std::u16string text;
  for (std::size_t i = 0; i < units; ++i) text += (i % 7 == 6) ? u' ' : static_cast<char16_t>(0x0430 + i % 32);
  return text;
}

void BM_WideToUtf8(benchmark::State& state) {
  const std::u16string text = SampleText(static_cast<std::size_t>(state.range(0)));
  std::size_t bytes = engine::WideToCodePage(text, 65001).size();
  for (auto _ : state) benchmark::DoNotOptimize(engine::WideToCodePage(text, 65001));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

void BM_Utf8ToWide(benchmark::State& state) {
  const std::string bytes = engine::WideToCodePage(SampleText(static_cast<std::size_t>(state.range(0))), 65001);
  for (auto _ : state) benchmark::DoNotOptimize(engine::CodePageToWide(bytes, 65001));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

void BM_WideTo1251(benchmark::State& state) {
  const std::u16string text = CyrillicText(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(engine::WideToCodePage(text, 1251));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_1251ToWide(benchmark::State& state) {
  const std::string bytes = engine::WideToCodePage(CyrillicText(static_cast<std::size_t>(state.range(0))), 1251);
  for (auto _ : state) benchmark::DoNotOptimize(engine::CodePageToWide(bytes, 1251));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

// 64 units stay in the inline buffers; 64K need a heap block.
BENCHMARK(BM_WideToUtf8)->Arg(64)->Arg(1 << 16);
BENCHMARK(BM_Utf8ToWide)->Arg(64)->Arg(1 << 16);
BENCHMARK(BM_WideTo1251)->Arg(64)->Arg(1 << 16);
BENCHMARK(BM_1251ToWide)->Arg(64)->Arg(1 << 16);

}  // namespace
