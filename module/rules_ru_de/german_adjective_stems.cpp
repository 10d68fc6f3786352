/*
 * Rewrites each adjective whose last German word is a listed adjective plus an ending. WithStem
 * cuts one or two final letters, checks them against the ending list, looks up the rest among the
 * stem rows and rebuilds the form. AdjectiveStemBeforeEnding applies this word by word and stores
 * any change.
 */
#include "module/rules_ru_de/german_adjective_stems.h"

#include <string_view>

#include "module/grammar/rule_names_ru_de.h"
#include "module/grammar/sentence.h"
#include "module/model/word_forms.h"
#include "platform/strings/short_string.h"

namespace mireld {

namespace {

namespace lexicon = ru_de::lexicon;
namespace stems = lexicon::adjective_stems;

// The form's last word with the row's stem for its adjective; empty when no
// row's adjective stands there before an ending.
platform::String255 WithStem(std::string_view form) {
  const std::size_t blank = form.rfind(' ');
  const std::size_t from = blank == std::string_view::npos ? 0 : blank + 1;
  const std::string_view word = form.substr(from);
  // At most two letters come off and at least one stays: for hochen, cut 1 looks up hoche, and cut
  // 2 looks up hoch, giving hohen.
  for (std::size_t cut = 1; cut <= 2 && cut < word.size(); ++cut) {
    const std::string_view adjective = word.substr(0, word.size() - cut);
    if (!lexicon::kGermanAdjectiveEndings.Contains(word.substr(word.size() - cut))) continue;
    const grammar::RuleRows rows = lexicon::kAdjectiveStems.Rows(adjective);
    if (rows.empty()) continue;
    // Words before the last blank, such as an article, are kept with their blank; only the first
    // matching row's stem is used.
    platform::String255 out(form.substr(0, from));
    out += (*rows.begin())[stems::kStem];
    out += word.substr(word.size() - cut);
    return out;
  }
  return {};
}

}  // namespace

void AdjectiveStemBeforeEnding(Sentence& sn) {
  for (int w = 1; w <= sn.WordCount; ++w) {
    TReading* r = FirstReadingOf(sn, w);
    const TReadingEntry* e = WordEntry(sn, w, 1);
    // Only the first entry's class is checked; a missing reading or entry skips the word.
    if (r == nullptr || e == nullptr || !SubclassIs(e, WordClass::Adjective)) continue;
    const platform::String255 form = WithStem(e->Form.view());
    if (!form.empty()) StoreGermanForm(sn, w, 1, r, form.view());
  }
}

}  // namespace mireld
