/*
 * Rewrites an analysed наиболее + stem as сам- + ending + space + stem. The ending of сам- is
 * chosen from the adjective ending still waiting in the synthesis state.
 */
#include "module/morphology/superlative_forms.h"

#include "platform/strings/literals.h"

namespace mireld {

using namespace synth;

namespace {

constexpr auto kMost = platform::cp1251("наиболее ");
constexpr auto kSam = platform::cp1251("сам");

}  // namespace

platform::String255 SamyjEnding(std::string_view ending, char genderDigit, int formNo) {
  static constexpr auto kOj = platform::cp1251("ой");
  static constexpr auto kYj = platform::cp1251("ый");
  // Soft, velar and hushing stems take и, я, ю, е where сам- takes ы, а, у, о.
  static constexpr auto kSoft = platform::cp1251("иеяю");
  static constexpr auto kHard = platform::cp1251("ыоау");
  // A masculine ой in form 1 or 4 becomes ый for сам-.
  if (ending == kOj.view() && genderDigit == '1' && (formNo == 1 || formNo == 4)) return platform::String255(kYj.view());
  platform::String255 out(ending);
  if (!out.empty()) {
    // Only the ending's second character is looked at: one of и, е, я, ю becomes ы, о, а, у, the
    // letter at the same position.
    const std::size_t k = kSoft.view().find(out[1]);
    if (k != std::string_view::npos) out[1] = kHard.view()[k];
  }
  return out;
}

void MostAsSamyj(SynthesisState& s, TReading* r, int e) {
  TReadingEntry* x = EntryAt(r, e);
  if (x == nullptr || s.Ending.empty()) return;
  const std::string_view form = x->Form.view();
  // Leaves the form alone unless it starts with наиболее and a space and has something after them.
  if (form.size() <= kMost.view().size() || form.substr(0, kMost.view().size()) != kMost.view()) return;
  platform::String255 f(kSam.view());
  f += SamyjEnding(s.Ending.view(), s.GenderDigit, s.FormNo).view();
  f += ' ';
  f += form.substr(kMost.view().size());
  x->Form = f;
}

}  // namespace mireld
