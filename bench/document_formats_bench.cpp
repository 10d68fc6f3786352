// The document readers and writers through TranslateMem: the same German
// sentences as plain text, RTF and HTML, so that a format's own cost shows
// against the plain one.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "bench/loaded_module.h"
#include "module/mireld.h"
#include "platform/clipboard/clipboard.h"
#include "platform/memory/global_memory.h"

namespace {

// Word count that Document stops at once reached, and the number of items each timed translation
// is credited with.
constexpr int kWords = 5000;

// The module is loaded once, on first use, and shared by the three format benchmarks.
LoadedModule& Loaded() {
  static LoadedModule m = LoadedModule::From(TAVMOR_BIN_DIR);
  return m;
}

const std::string& Dictionaries() {
  // The dictionary path prefix, followed by two zero bytes that data() hands to Init along with
  // it.
  static const std::string list = std::string(TAVMOR_BIN_DIR) + "/DIC/gen_" + std::string(2, '\0');
  return list;
}

// Paragraphs of a few sentences each; `open`/`close` wrap a paragraph and
// `bold` wraps every third noun.
std::string Document(const std::string& head, const std::string& open, const std::string& close,
                     const std::string& boldOn, const std::string& boldOff, const std::string& tail) {
  // Each row is the text before the noun, the noun, and the closing punctuation.
  static const char* const kSentences[][3] = {
      {"Der Mann liest heute ein ", "Buch", "."},
      {"Die Frau und das Kind wohnen in der ", "Stadt", "."},
      {"Mein Freund kauft ein neues ", "Auto", "."},
      {"Wir lernen in der ", "Schule", "."},
  };
  std::string text = head;
  int words = 0;
  for (int i = 0; words < kWords; ++i) {
    if (i % 4 == 0) text += open;
    const auto& s = kSentences[i % 4];
    text += s[0];
    // Only the nouns of sentences 0, 3, 6, … are wrapped in the bold markers.
    text += i % 3 == 0 ? boldOn + s[1] + boldOff : std::string(s[1]);
    text += s[2];
    text += ' ';
    // Each space in the first part ends one word, and the noun adds one more: "Der Mann liest
    // heute ein " gives 5 + 1 = 6.
    for (const char* p = s[0]; *p != 0; ++p) words += *p == ' ' ? 1 : 0;
    ++words;
    if (i % 4 == 3) text += close;
  }
  return text + close + tail;
}

void TimeDocument(benchmark::State& state, std::uint32_t format, const std::string& doc) {
  LoadedModule& m = Loaded();
  if (!m.Usable()) {
    state.SkipWithError("libmireld.so not loadable");
    return;
  }
  // The document is copied into a moveable global block together with its terminating zero.
  HGLOBAL in = GlobalAlloc(GMEM_MOVEABLE, doc.size() + 1);
  std::memcpy(GlobalLock(in), doc.c_str(), doc.size() + 1);
  GlobalUnlock(in);
  // The context is opened once per run, outside the timed loop; if that fails, the input block is
  // freed before skipping.
  if (m.Init(0, Dictionaries().data(), 0, 0, 0, 0, nullptr, 0) != 0) {
    state.SkipWithError("InitContext failed");
    GlobalFree(in);
    return;
  }
  for (auto _ : state) {
    HGLOBAL out = nullptr;
    // Every iteration translates the whole document and frees the output block it returns.
    if (m.Mem(format, in, &out) != 0) {
      state.SkipWithError("TranslateMem failed");
      break;
    }
    GlobalFree(out);
  }
  state.SetItemsProcessed(state.iterations() * kWords);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(doc.size()));
  m.Close();
  GlobalFree(in);
}

void BM_PlainTextDocument(benchmark::State& state) {
  // Format 1 takes plain text, with each paragraph ended by CR LF.
  TimeDocument(state, 1, Document("", "", "\r\n", "", "", ""));
}
BENCHMARK(BM_PlainTextDocument)->Unit(benchmark::kMillisecond);

void BM_RtfDocument(benchmark::State& state) {
  Loaded();  // the module registers the clipboard formats at load
  TimeDocument(state, RegisterClipboardFormatA("Rich Text Format"),
               Document("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}}\\f0\\fs24 ", "\\pard ", "\\par\n",
                        "{\\b ", "}", "}"));
}
BENCHMARK(BM_RtfDocument)->Unit(benchmark::kMillisecond);

void BM_HtmlDocument(benchmark::State& state) {
  Loaded();
  // The format number comes from registering the name, as for RTF above.
  TimeDocument(state, RegisterClipboardFormatA("HTML Format"),
               Document("<html><body>\n", "<p>", "</p>\n", "<b>", "</b>", "</body></html>\n"));
}
BENCHMARK(BM_HtmlDocument)->Unit(benchmark::kMillisecond);

}  // namespace
