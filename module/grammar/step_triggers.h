// What a rule step needs in a sentence before it can change anything in it:
// its trigger. A wing runs its steps from a table; the sentence's words are
// looked up once, and a step whose trigger the sentence lacks is not run, so
// that a step costs nothing in the sentences without its construction. A
// trigger names words: the source words as the wing's plain form writes them
// (German in lower case, Russian as GetRussianSourceWord gives it), or a
// reading's base (a verb's stem, a noun as the dictionary has it), listed by
// the wing or a list or table of the rule lexicon, whose keys are the words.
// A step that writes a word's text (or inserts a word with one) says so
// (`rewritesWords`): after it the words are looked up again, so the steps
// after it find what it wrote, also in a table that runs its table as a step.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "module/grammar/rule_lexicon.h"
#include "module/model/word_forms.h"
#include "module/model/word_table.h"
#include "platform/strings/short_string.h"

namespace mireld::grammar {

// Words a trigger names: listed, or the keys of a list or table of the rule
// lexicon. Empty names none.
struct TriggerWords {
  std::span<const std::string_view> listed{};
  const RuleLexicon& (*lexicon)() = nullptr;
  std::uint16_t index = 0;
  bool table = false;

  constexpr TriggerWords() = default;
  template <std::size_t N>
  constexpr TriggerWords(const std::string_view (&words)[N]) : listed(words) {}  // NOLINT: a trigger's words
  template <std::size_t N>
  constexpr TriggerWords(const std::array<std::string_view, N>& words) : listed(words) {}  // NOLINT
  constexpr TriggerWords(RuleList list) : lexicon(list.lexicon), index(list.index) {}  // NOLINT
  constexpr TriggerWords(RuleTable t) : lexicon(t.lexicon), index(t.index), table(true) {}  // NOLINT
  constexpr bool Empty() const { return listed.empty() && lexicon == nullptr; }
};

// A step runs where a word of the sentence is one of `words` (or
// `moreWords`) or a reading's base is one of `bases`; with neither, in every
// sentence (a step whose construction no word names: a verb and its subject,
// an adjective without ending).
struct StepTrigger {
  TriggerWords words{};
  TriggerWords moreWords{};  // a second list of them
  TriggerWords bases{};
  constexpr bool Always() const { return words.Empty() && moreWords.Empty() && bases.Empty(); }
};

struct ConstructionStep {
  void (*run)(Sentence&);
  StepTrigger trigger{};
  // It may write a word's text (меня → я) or insert a word with one.
  bool rewritesWords = false;
};

inline constexpr std::size_t kMaxConstructionSteps = 128;
using StepSet = std::bitset<kMaxConstructionSteps>;


// The steps of a table whose triggers a sentence holds. The words of the
// triggers are gathered once per table; Of reads each word of the sentence
// once.
class StepTriggerIndex {
 public:
  // `wordKind`: the plain form of the source words the triggers name.
  StepTriggerIndex(std::span<const ConstructionStep> steps, SourceWordKind wordKind);
  ~StepTriggerIndex();
  StepTriggerIndex(const StepTriggerIndex&) = delete;
  StepTriggerIndex& operator=(const StepTriggerIndex&) = delete;

  StepSet Of(Sentence& sn) const;
  // Runs the table's steps in order, each where the sentence holds its
  // trigger.
  void Run(Sentence& sn) const;

 private:
  struct Words;
  std::span<const ConstructionStep> steps_;
  SourceWordKind wordKind_;
  StepSet always_;
  std::unique_ptr<const Words> words_;
};

}  // namespace mireld::grammar
