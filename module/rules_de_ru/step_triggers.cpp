/*
 * Maps trigger words to the construction steps they enable, so it can tell which steps a sentence
 * may need. The constructor fills two maps, one keyed by lowered source words and one by reading
 * bases, each holding a set of step bits. Of ORs together the sets of every word it finds,
 * starting from the steps that always run.
 */
#include "module/rules_de_ru/step_triggers.h"

#include <string>
#include <unordered_map>

#include "module/model/word_forms.h"

namespace mireld::de_ru {

namespace {

// A transparent hash that, together with std::equal_to<>, lets find take a string_view without
// building a std::string.
struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using StepsByWord = std::unordered_map<std::string, StepSet, TextHash, std::equal_to<>>;

// A word named by several triggers collects each step's bit. A table contributes its first column,
// and a list contributes its words.
void Add(StepsByWord& map, const TriggerWords& words, std::size_t step) {
  for (std::string_view w : words.listed) map[std::string(w)].set(step);
  if (words.lexicon == nullptr) return;
  if (!words.table) {
    for (std::string_view w : words.lexicon().Words(words.index)) map[std::string(w)].set(step);
    return;
  }
  for (const grammar::RuleRow row : words.lexicon().Rows(words.index)) map[std::string(row[grammar::Column{0}])].set(step);
}

void Mark(const StepsByWord& map, std::string_view word, StepSet& found) {
  if (const auto at = map.find(word); at != map.end()) found |= at->second;
}

}  // namespace

struct StepTriggerIndex::Words {
  StepsByWord lower;
  StepsByWord bases;
};

StepTriggerIndex::StepTriggerIndex(std::span<const ConstructionStep> steps) {
  auto words = std::make_unique<Words>();
  // Steps past kMaxConstructionSteps are not indexed.
  for (std::size_t i = 0; i < steps.size() && i < kMaxConstructionSteps; ++i) {
    const StepTrigger& t = steps[i].trigger;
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
    if (!words_->lower.empty()) Mark(words_->lower, GetLowerGermanSourceWord(sn, w).view(), found);
    if (words_->bases.empty()) continue;
    // The base of every reading counts, not only the first reading's, since a later step may
    // choose another reading.
    for (const TReading* r = first; r != nullptr; r = r->Next) Mark(words_->bases, r->BaseText.view(), found);
  }
  return found;
}

}  // namespace mireld::de_ru
