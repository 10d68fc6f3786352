// What a construction step needs in a sentence before it can change anything
// in it: its trigger. The steps run in a table (construction_steps.cpp); the
// sentence's words are looked up once, and a step whose trigger the sentence
// lacks is not run, so that a step costs nothing in the sentences without its
// construction. A trigger names words: in lower case as the sentence writes
// them (LowerSourceWord), or a reading's base (a verb's stem, a noun as the
// dictionary has it), listed here or a list or table of the rule lexicon,
// whose keys are the words. The steps never insert or remove a word nor
// change its text or its readings' bases, so what the index finds before the
// first step holds for the last.
#pragma once

#include <bitset>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "module/grammar/rule_lexicon.h"
#include "module/model/word_table.h"

namespace mireld::de_ru {

// Words a trigger names: listed, or the keys of a list or table of the rule
// lexicon. Empty names none.
struct TriggerWords {
  std::span<const std::string_view> listed{};
  const grammar::RuleLexicon& (*lexicon)() = nullptr;
  std::uint16_t index = 0;
  bool table = false;

  constexpr TriggerWords() = default;
  template <std::size_t N>
  constexpr TriggerWords(const std::string_view (&words)[N]) : listed(words) {}  // NOLINT: a trigger's words
  constexpr TriggerWords(grammar::RuleList list) : lexicon(list.lexicon), index(list.index) {}  // NOLINT
  constexpr TriggerWords(grammar::RuleTable t) : lexicon(t.lexicon), index(t.index), table(true) {}  // NOLINT
  constexpr bool Empty() const { return listed.empty() && lexicon == nullptr; }
};

// A step runs where a word of the sentence is one of `words` (or
// `moreWords`) or a reading's base is one of `bases`; with neither, in every sentence (a step whose
// construction no word names: a verb and its subject, an adjective without
// ending).
struct StepTrigger {
  TriggerWords words{};
  TriggerWords moreWords{};  // a second list of them
  TriggerWords bases{};
  constexpr bool Always() const { return words.Empty() && moreWords.Empty() && bases.Empty(); }
};

struct ConstructionStep {
  void (*run)(Sentence&);
  StepTrigger trigger{};
};

inline constexpr std::size_t kMaxConstructionSteps = 128;
using StepSet = std::bitset<kMaxConstructionSteps>;

// The steps of a table whose triggers a sentence holds. The words of the
// triggers are gathered once per table; Of reads each word of the sentence
// once.
class StepTriggerIndex {
 public:
  explicit StepTriggerIndex(std::span<const ConstructionStep> steps);
  ~StepTriggerIndex();
  StepTriggerIndex(const StepTriggerIndex&) = delete;
  StepTriggerIndex& operator=(const StepTriggerIndex&) = delete;

  StepSet Of(Sentence& sn) const;

 private:
  struct Words;
  StepSet always_;
  std::unique_ptr<const Words> words_;
};

}  // namespace mireld::de_ru
