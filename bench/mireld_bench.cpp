// The translation module as the engine uses it: a context opened for every
// call, and German text translated through TranslateMem.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "bench/loaded_module.h"
#include "module/mireld.h"
#include "platform/memory/global_memory.h"

namespace {

using Module = LoadedModule;

// Loaded once, on the first call, from the build's bin folder; every benchmark here then shares
// the same module handles for the rest of the process.
Module& Loaded() {
  static Module m = Module::From(TAVMOR_BIN_DIR);
  return m;
}

// The dictionary list is one path prefix followed by two zero bytes, so it ends with an empty
// item; data() hands it over with the inner zeros kept.
const std::string& Dictionaries() {
  static const std::string list = [] {
    std::string s = std::string(TAVMOR_BIN_DIR) + "/DIC/gen_";
    s.push_back('\0');
    s.push_back('\0');
    return s;
  }();
  return list;
}

bool Ready(benchmark::State& state) {
  Module& m = Loaded();
  if (!m.Usable()) {
    state.SkipWithError("libmireld.so not loadable");
    return false;
  }
  return true;
}

void BM_InitAndCloseContext(benchmark::State& state) {
  if (!Ready(state)) return;
  Module& m = Loaded();
  for (auto _ : state) {
    // Each iteration pays one open and one close of a context; a nonzero result stops the loop and
    // marks the run as failed.
    std::int32_t rc = m.Init(0, Dictionaries().data(), 0, 0, 0, 0, nullptr, 0);
    if (rc != 0) {
      state.SkipWithError("InitContext failed");
      break;
    }
    benchmark::DoNotOptimize(m.Close());
  }
}
BENCHMARK(BM_InitAndCloseContext);

// 10,000 words of German sentences, in lines of a few sentences each.
std::u16string GermanText(int words) {
  static const char16_t* const kSentences[] = {
      u"Der Mann liest heute ein Buch.",       u"Die Frau und das Kind wohnen in der Stadt.",
      u"Mein Freund kauft ein neues Auto.",    u"Wir lernen in der Schule.",
      u"Das Haus steht in der Stadt.",
  };
  std::u16string text;
  int count = 0;
  // count grows by the spaces of a sentence plus one, so "Der Mann liest heute ein Buch." adds 6.
  // The loop only stops after a whole sentence, so the text can hold up to 8 words more than asked
  // for. Every fourth sentence ends a line with CR LF; the others end with a space.
  for (int i = 0; count < words; ++i) {
    const char16_t* s = kSentences[i % 5];
    text += s;
    text += (i % 4 == 3) ? u"\r\n" : u" ";
    for (const char16_t* p = s; *p != 0; ++p) {
      if (*p == u' ') ++count;
    }
    ++count;
  }
  return text;
}

void BM_TranslateMemWords(benchmark::State& state) {
  if (!Ready(state)) return;
  Module& m = Loaded();
  constexpr int kWords = 10000;
  // Items per run are counted as kWords, not as the exact number of words GermanText produced.
  const std::u16string text = GermanText(kWords);
  m.TimeTranslation(state, 0, Dictionaries(), text, kWords);
}
BENCHMARK(BM_TranslateMemWords)->Unit(benchmark::kMillisecond);

}  // namespace
