// The last German-to-Russian word pass over a 90-word sentence of short
// clauses (pronoun, reflexive verb with two readings, adverb, negation,
// preposition with "uns", comma), and the auxiliary search of a perfect
// participle over a long clause. The sentence is rebuilt outside the timing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include "module/rules_de_ru/auxiliary_forms.h"
#include "module/rules_de_ru/particular_words.h"
#include "module/model/word_table.h"
#include "module/morphology/morphology_context.h"
#include "testkit/sentence_notation.h"

namespace {

using namespace mireld;

std::string WordRulesSentence() {
  std::string s;
  while (true) {
    const char* clause[] = {
        "src=er n n он c32=1 f=11\n",
        "src=wäscht v v моется iv=s f=31 || src=wäscht v v моет f=31\n",
        "src=sich n n себя\n",
        "src=heute d d сегодня\n",
        "src=nicht d d не\n",
        "src=für p p для c30=4\n",
        "src=uns n n нам || src=uns n n нас\n",
        "src=, \\0 \\0 ,\n",
        "src=viel a a многий || src=viel d d много\n",
    };
    for (const char* w : clause) {
      if (std::count(s.begin(), s.end(), '\n') == 89) return s + "src=. \\0 \\0 .\n";
      s += w;
    }
  }
}

void BM_GermanWordRules(benchmark::State& state) {
  const std::string text = WordRulesSentence();
  Sentence sn;
  for (auto _ : state) {
    state.PauseTiming();
    testkit::BuildSentence(sn, text);
    state.ResumeTiming();
    GermanWordRules(sn);
  }
  ClearSentence(sn);
}
BENCHMARK(BM_GermanWordRules);

void BM_FindAuxVerbAcrossAClause(benchmark::State& state) {
  std::string text = "src=er n n он c32=1 f=11\nsrc=hat v v \"\" vk=h\n";
  for (int i = 0; i < 86; ++i) text += "src=Buch n n книгу\n";
  text += "src=gelesen v v читал pk=g\nsrc=. \\0 \\0 .\n";
  auto context = std::make_unique<MorphologyContext>();
  MorphologyContext& cx = *context;
  Sentence& sn = cx.sentence;
  for (auto _ : state) {
    state.PauseTiming();
    testkit::BuildSentence(sn, text);
    state.ResumeTiming();
    std::uint8_t subject = 0, notFound = 0;
    FindAuxVerb(cx, 0, subject, 0, 0, 0, 0, static_cast<std::int16_t>(sn.WordCount - 1), 1, Direction::TowardStart, notFound);
    benchmark::DoNotOptimize(notFound);
  }
  ClearSentence(sn);
}
BENCHMARK(BM_FindAuxVerbAcrossAClause);

}  // namespace
