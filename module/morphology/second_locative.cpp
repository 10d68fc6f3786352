#include "module/morphology/second_locative.h"

#include <string_view>

#include "platform/strings/literals.h"

namespace mireld {

using namespace synth;

namespace {

// The ordinary prepositional forms of the nouns that have the locative.
// Nouns whose -е form has a sense of its own are left out (в ряде стран,
// в круге, о часе).
constexpr auto kPrepositionals = platform::cp1251(
    " саде лесе поле годе шкафе угле береге мосте порте аэропорте снеге дыме крае бое рае глазе носе рте лбе "
    "цехе плене пруде тыле луге посте плоте боке бале ветре Крыме ");

bool HasLocative(std::string_view form) {
  if (form.size() < 2) return false;
  const std::string_view all = kPrepositionals.view();
  for (std::size_t at = all.find(form); at != std::string_view::npos; at = all.find(form, at + 1))
    if (all[at - 1] == ' ' && all[at + form.size()] == ' ') return true;
  return false;
}

bool IsVowel(char c) {
  static constexpr auto kVowels = platform::cp1251("аеёиоуыэюя");
  return kVowels.view().find(c) != std::string_view::npos;
}

constexpr auto kV = platform::cp1251("в");
constexpr auto kVo = platform::cp1251("во");
constexpr auto kNa = platform::cp1251("на");

bool IsVOrNa(std::string_view f) { return f == kV.view() || f == kVo.view() || f == kNa.view(); }

// The form opens with в, во or на and a word after it: an adjective that
// holds the preposition its group has no word for (на прошлой неделе).
bool OpensWithVOrNa(std::string_view f) {
  const std::size_t blank = f.find(' ');
  return blank != std::string_view::npos && IsVOrNa(f.substr(0, blank));
}

// The Russian preposition of the group word w stands in: the word before its
// adjectives and the articles Russian leaves unsaid.
bool AfterVOrNa(Sentence& sn, int w) {
  int p = w - 1;
  for (; p >= 1; --p) {
    const TReadingEntry* x = WordEntry(sn, p, 1);
    if (x == nullptr) return false;
    const std::string_view f = x->Form.view();
    if (!ClassIs(x, "a") && !ClassIs(x, "r") && !f.empty() && f != "*") break;
    if (OpensWithVOrNa(f)) return true;
  }
  const TReadingEntry* x = p >= 1 ? WordEntry(sn, p, 1) : nullptr;
  if (x == nullptr || !ClassIs(x, "p")) return false;
  return IsVOrNa(x->Form.view());
}

}  // namespace

void SecondLocative(Sentence& sn, TReading* r, int e, const SynthesisState& s) {
  TReadingEntry* x = EntryAt(r, e);
  if (!sn.Source->TargetIs(Language::Russian) || x == nullptr || s.FormNo != 6 || s.GenderDigit != '1') return;
  // A form of several words (the year's digits before год, в opening them:
  // в 1990 году) asks about its last word, and may hold its preposition.
  const std::string_view form = x->Form.view();
  const std::string_view last = form.substr(form.rfind(' ') + 1);
  if (!HasLocative(last)) return;
  if (!AfterVOrNa(sn, s.W) && !OpensWithVOrNa(form)) return;
  static constexpr auto kU = platform::cp1251("у");
  static constexpr auto kYu = platform::cp1251("ю");
  platform::String255 f(form.substr(0, form.size() - 1));
  f += IsVowel(form[form.size() - 2]) ? kYu.view() : kU.view();
  x->Form = f;
}

}  // namespace mireld
