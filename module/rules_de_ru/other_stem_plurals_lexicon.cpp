/*
 * Serves the OtherStemPlurals interface from two rule lexicon tables through one function-local
 * static object: plural forms by case and the counted form come from other_stem_plurals rows keyed
 * by the noun, a plural-only noun's singular from plural_only_singulars rows keyed by the plural.
 * Each lookup takes the first row and returns empty values where none matches.
 */
#include "module/rules_de_ru/other_stem_plurals_lexicon.h"

#include <array>

#include "module/grammar/rule_names_de_ru.h"

namespace mireld {

namespace {

namespace columns = de_ru::lexicon::other_stem_plurals;

class LexiconTable final : public OtherStemPlurals {
 public:
  std::string_view PluralForm(std::string_view noun, int formNo) const override {
    // formNo 1 to 6 picks a column in this order, so год with 2 reads the genitive column, лет;
    // any other number returns empty.
    static constexpr std::array kByCase = {columns::kNominative, columns::kGenitive,     columns::kDative,
                                           columns::kAccusative, columns::kInstrumental, columns::kPrepositional};
    const grammar::RuleRows rows = de_ru::lexicon::kOtherStemPlurals.Rows(noun);
    if (rows.empty() || formNo < 1 || formNo > static_cast<int>(kByCase.size())) return {};
    return rows.front()[kByCase[formNo - 1]];
  }
  std::string_view CountedForm(std::string_view noun) const override {
    const grammar::RuleRows rows = de_ru::lexicon::kOtherStemPlurals.Rows(noun);
    return rows.empty() ? std::string_view() : rows.front()[columns::kCounted];
  }
  NounSingular SingularOf(std::string_view plural) const override {
    namespace singulars = de_ru::lexicon::plural_only_singulars;
    const grammar::RuleRows rows = de_ru::lexicon::kPluralOnlySingulars.Rows(plural);
    if (rows.empty()) return {};
    const grammar::RuleRow row = rows.front();
    const std::string_view gender = row[singulars::kGender];
    // An empty gender column gives '\0' rather than reading past the end.
    return {row[singulars::kSingular], row[singulars::kKey], gender.empty() ? '\0' : gender.front()};
  }
};

}  // namespace

const OtherStemPlurals& LexiconOtherStemPlurals() {
  static const LexiconTable table;
  return table;
}

}  // namespace mireld
