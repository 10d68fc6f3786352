#include "module/grammar/step_triggers.h"

#include <algorithm>
#include <string>
#include <unordered_map>

namespace mireld::grammar {

namespace {

struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
// The trigger words by their text, and by their first and by their last byte
// with their length: most words of a sentence share these with none of them
// and are turned away without a hash.
class StepsByWord {
 public:
  void Add(std::string_view word, std::size_t step) {
    map_[std::string(word)].set(step);
    firsts_.set(Shape(word, word.empty() ? 0 : word.front()));
    lasts_.set(Shape(word, word.empty() ? 0 : word.back()));
  }
  void Mark(std::string_view word, StepSet& found) const {
    if (word.empty() || !firsts_.test(Shape(word, word.front())) || !lasts_.test(Shape(word, word.back()))) return;
    if (const auto at = map_.find(word); at != map_.end()) found |= at->second;
  }
  bool Empty() const { return map_.empty(); }

 private:
  static std::size_t Shape(std::string_view word, char byte) {
    return static_cast<std::size_t>(static_cast<unsigned char>(byte)) << 5 | std::min<std::size_t>(word.size(), 31);
  }
  std::unordered_map<std::string, StepSet, TextHash, std::equal_to<>> map_;
  std::bitset<256 * 32> firsts_;
  std::bitset<256 * 32> lasts_;
};

void Add(StepsByWord& map, const TriggerWords& words, std::size_t step) {
  for (std::string_view w : words.listed) map.Add(w, step);
  if (words.lexicon == nullptr) return;
  if (!words.table) {
    for (std::string_view w : words.lexicon().Words(words.index)) map.Add(w, step);
    return;
  }
  for (const RuleRow row : words.lexicon().Rows(words.index)) map.Add(row[Column{0}], step);
}

}  // namespace

struct StepTriggerIndex::Words {
  StepsByWord lower;
  StepsByWord bases;
};

StepTriggerIndex::StepTriggerIndex(std::span<const ConstructionStep> steps, SourceWordKind wordKind)
    : steps_(steps.first(std::min(steps.size(), kMaxConstructionSteps))), wordKind_(wordKind) {
  auto words = std::make_unique<Words>();
  for (std::size_t i = 0; i < steps_.size(); ++i) {
    const StepTrigger& t = steps_[i].trigger;
    if (t.Always()) always_.set(i);
    Add(words->lower, t.words, i);
    Add(words->lower, t.moreWords, i);
    Add(words->bases, t.bases, i);
  }
  words_ = std::move(words);
}

StepTriggerIndex::~StepTriggerIndex() = default;

StepSet StepTriggerIndex::Of(Sentence& sn) const {
  StepSet found = always_;
  for (int w = 1; w <= sn.WordCount; ++w) {
    const TReading* first = FirstReadingOf(sn, w);
    if (first == nullptr) continue;
    if (!words_->lower.Empty()) words_->lower.Mark(source_words::Kept(sn, w, wordKind_).view(), found);
    if (words_->bases.Empty()) continue;
    for (const TReading* r = first; r != nullptr; r = r->Next) words_->bases.Mark(r->BaseText.view(), found);
  }
  return found;
}

namespace {

// The steps that wrote a word's text so far, in a table of this thread or one
// it runs as a step: a table whose step ran one looks the words up again.
thread_local std::uint32_t rewritingStepsRun = 0;

}  // namespace

void StepTriggerIndex::Run(Sentence& sn) const {
  StepSet run = Of(sn);
  for (std::size_t i = 0; i < steps_.size(); ++i) {
    if (!run.test(i)) continue;
    const std::uint32_t before = rewritingStepsRun;
    steps_[i].run(sn);
    if (steps_[i].rewritesWords) ++rewritingStepsRun;
    if (rewritingStepsRun != before) run = Of(sn);
  }
}

}  // namespace mireld::grammar
