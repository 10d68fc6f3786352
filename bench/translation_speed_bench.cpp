// Translation speed with the sample data of the tests' runtime folder against
// a large dictionary: opening a context, everyday prose in both directions
// (items are words, so items_per_second is words per CPU-second), and a
// German phrase window whose following words each offer many stems.
//
// The large dictionary is made at start: the sample dictionary's source
// followed by 200,000 generated entries, compiled by mkdict into a temporary
// folder that is removed at exit.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <system_error>

#include "bench/everyday_prose.h"
#include "bench/loaded_module.h"

namespace {

namespace fs = std::filesystem;
using Module = LoadedModule;

constexpr int kGeneratedEntries = 200000;

Module& Loaded() {
  static Module m = Module::From(TAVMOR_BIN_DIR);
  return m;
}

std::string ReadText(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// Words built from syllables, so that they begin the way the language's
// words do and share beginnings the way headwords do. After the first
// syllable comes a letter pair that no word of the prose holds: the entries
// fill every part of the index without matching a text word, so what grows
// is the dictionary, not the work of the analysis.
std::string MadeWord(std::mt19937& rng, const char* const* syllables, std::size_t count, const char* pair,
                     bool capital) {
  std::string w = syllables[rng() % count];
  w += pair;
  const int parts = 1 + static_cast<int>(rng() % 3);
  for (int i = 0; i < parts; ++i) w += syllables[rng() % count];
  if (capital && w[0] >= 'a' && w[0] <= 'z') w[0] = static_cast<char>(w[0] - 'a' + 'A');
  return w;
}

constexpr const char* kGermanSyllables[] = {
    "ber", "gen", "lin", "sta", "mor", "kat", "wel", "dra", "fen", "hol", "tur", "zei", "pra", "nok",
    "rup", "sel", "vin", "gor", "mal", "ket", "bau", "schu", "ling", "heim", "wald", "burg", "feld",
    "dorf", "stein", "lo", "ra", "ki", "mu", "te", "fa", "wi", "po", "sü", "hö", "bä"};
constexpr const char* kRussianSyllables[] = {
    "ка", "ро", "ни", "ло", "ва", "ст", "ме", "др", "ту", "по", "зе", "ри", "бо", "ны", "ле", "гу", "ша",
    "че", "ко", "мы", "ди", "жа", "пле", "сва", "тро", "вен", "гор", "лес", "дом", "мир"};

// The sample source followed by generated nouns with a translation each.
std::string GeneratedSource(bool germanSource) {
  const std::string sample =
      ReadText(std::string(TAVMOR_SOURCE_DIR) + (germanSource ? "/data/sample/gen_DR.txt" : "/data/sample/gen_RD.txt"));
  std::ostringstream out;
  out << sample << "\n# Generated entries\n";
  std::mt19937 rng(germanSource ? 2701 : 2702);
  constexpr std::size_t kDe = std::size(kGermanSyllables);
  constexpr std::size_t kRu = std::size(kRussianSyllables);
  for (int i = 0; i < kGeneratedEntries; ++i) {
    const std::string de = MadeWord(rng, kGermanSyllables, kDe, "xq", true);
    const std::string ru = MadeWord(rng, kRussianSyllables, kRu, "ъы", false);
    if (germanSource) {
      out << de << " [n 1] = " << ru << " [n 1 _ _ _ _ A=м1 B=п1]\n";
    } else {
      out << ru << " [n 1 _ _ _ _ A=м1 B=п1] = " << de << " [n 4]\n";
    }
  }
  return out.str();
}

// The folder of the generated dictionaries, made once; empty when mkdict failed.
class LargeDictionary {
 public:
  LargeDictionary() {
    std::error_code ec;
    fs::path dir = fs::temp_directory_path(ec) / ("tavmor-bench-" + std::to_string(::getpid()));
    if (ec || !fs::create_directories(dir / "DIC", ec)) return;
    dir_ = dir;
    for (const char* letters : {"DR", "RD"}) {
      const fs::path source = dir / (std::string("big_") + letters + ".txt");
      std::ofstream(source, std::ios::binary) << GeneratedSource(letters[0] == 'D');
      const std::string command = "'" + std::string(TAVMOR_GENERAL_DIR) + "/mkdict' --paradigms '" +
                                  std::string(TAVMOR_SOURCE_DIR) + "/data/sample/paradigms.txt' --direction " +
                                  letters + " '" + source.string() + "' '" + (dir / "DIC" / "big_").string() + "'";
      if (std::system(command.c_str()) != 0) return;
    }
    base_ = (dir / "DIC" / "big_").string();
  }
  ~LargeDictionary() {
    std::error_code ec;
    if (!dir_.empty()) fs::remove_all(dir_, ec);
  }
  const std::string& Base() const { return base_; }

 private:
  fs::path dir_;
  std::string base_;
};

const LargeDictionary& Large() {
  static LargeDictionary d;
  return d;
}

// Argument 0: the sample dictionary; 1: the large one.
std::string DictionaryList(benchmark::State& state) {
  std::string s = state.range(0) == 0 ? std::string(TAVMOR_BIN_DIR) + "/DIC/gen_" : Large().Base();
  if (s.empty()) return s;
  s.push_back('\0');
  s.push_back('\0');
  return s;
}

bool Ready(benchmark::State& state, const std::string& dictionaries) {
  if (!Loaded().Usable()) {
    state.SkipWithError("libmireld.so not loadable");
    return false;
  }
  if (dictionaries.empty()) {
    state.SkipWithError("the large dictionary could not be made (mkdict)");
    return false;
  }
  return true;
}

void InitAndClose(benchmark::State& state, std::uint8_t direction) {
  const std::string dictionaries = DictionaryList(state);
  if (!Ready(state, dictionaries)) return;
  Module& m = Loaded();
  for (auto _ : state) {
    if (m.Init(direction, dictionaries.data(), 0, 0, 0, 0, nullptr, 0) != 0) {
      state.SkipWithError("InitContext failed");
      break;
    }
    benchmark::DoNotOptimize(m.Close());
  }
}

void BM_InitAndCloseContextGerman(benchmark::State& state) { InitAndClose(state, 0); }
void BM_InitAndCloseContextRussian(benchmark::State& state) { InitAndClose(state, 1); }
BENCHMARK(BM_InitAndCloseContextGerman)->ArgName("large")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InitAndCloseContextRussian)->ArgName("large")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void Translate(benchmark::State& state, std::uint8_t direction, const char* example) {
  const std::string dictionaries = DictionaryList(state);
  if (!Ready(state, dictionaries)) return;
  int words = 0;
  const std::u16string text = Prose(example, 10000, words);
  Loaded().TimeTranslation(state, direction, dictionaries, text, words);
}

void BM_TranslateEverydayGerman(benchmark::State& state) { Translate(state, 0, "everyday_de.txt"); }
void BM_TranslateEverydayRussian(benchmark::State& state) { Translate(state, 1, "everyday_ru.txt"); }
BENCHMARK(BM_TranslateEverydayGerman)->ArgName("large")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TranslateEverydayRussian)->ArgName("large")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Sentences of 16 words with the sample dictionary. Argument 0: ordinary
// words; 1: "zu" followed by seven words ending in "-enden", each of which
// offers six stems to the phrases of "zu".
void BM_PhraseWindow(benchmark::State& state) {
  if (!Ready(state, "sample")) return;
  const std::string sentence =
      state.range(0) == 0
          ? "Am Abend gehen wir mit den Kindern und dem Hund in den Park und nach Hause. "
          : "Am Abend gehen wir zu Abenden Abenden Abenden Abenden Abenden Abenden Abenden und dann nach Hause. ";
  std::string utf8;
  for (int i = 0; i < 50; ++i) utf8 += sentence;
  int words = 0;
  const std::u16string text = Utf16Lines(utf8, words);
  std::string dictionaries = std::string(TAVMOR_BIN_DIR) + "/DIC/gen_";
  dictionaries.push_back('\0');
  dictionaries.push_back('\0');
  Loaded().TimeTranslation(state, 0, dictionaries, text, words);
}
BENCHMARK(BM_PhraseWindow)->ArgName("window")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
