#include "module/rules_de_ru/verb_government.h"

#include "module/grammar/sentence.h"
#include <optional>
#include <string_view>

#include "dictfile/resource_tables.h"
#include "module/grammar/rule_names_de_ru.h"
#include "module/model/class_codes.h"
#include "module/model/reading_queries.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/german_rule_util.h"

namespace mireld {

using de_ru::First;
namespace lexicon = de_ru::lexicon;

namespace {

bool IsVerbWord(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  return SubclassIs(e, WordClass::Verb) || SubclassIs(e, WordClass::ReflexiveVerb);
}

namespace governments = lexicon::verb_governments;

// The row of preposition prep for the verb's stem; a verb whose separable
// particle is joined to it (teilnehmen, teilgenommen) is listed under the
// stem without it, as its separated forms are (nimmt ... teil).
std::optional<grammar::RuleRow> RowOfVerb(const TReading* r, std::string_view prep) {
  std::string_view base = r->BaseText.view();
  const TReadingEntry* e = EntryOf(r, 1);
  for (int pass = 0; pass < 2; ++pass) {
    for (const grammar::RuleRow row : lexicon::kVerbGovernments.Rows(base))
      if (row[governments::kPreposition] == prep) return row;
    if (e == nullptr || e->PrefixIndex < 1 || e->PrefixIndex > 254) break;
    const std::string_view particle = SeparablePrefixes().Entry(e->PrefixIndex);
    if (particle.empty() || !base.starts_with(particle) || base.size() == particle.size()) break;
    base.remove_prefix(particle.size());
  }
  return std::nullopt;
}

// The lexicon's verb_governments row for preposition word p and a verb of
// its clause; the verb's word in `verb`.
std::optional<grammar::RuleRow> GovernmentOf(Sentence& sn, int p, int& verb) {
  const platform::String255 prep = LowerSourceWord(sn, p);
  int first = p, last = p;
  while (first > 1 && !EndsClause(sn, first - 1, kClauseBoundary)) --first;
  while (last < sn.WordCount && !EndsClause(sn, last + 1, kClauseBoundary)) ++last;
  for (int w = first; w <= last; ++w) {
    if (w == p || !IsVerbWord(sn, w)) continue;
    if (const std::optional<grammar::RuleRow> row = RowOfVerb(First(sn, w), prep.view())) {
      verb = w;
      return row;
    }
  }
  return std::nullopt;
}

// The last word of the noun group or pronoun after preposition p; 0 when
// none follows.
int GroupEndAfter(Sentence& sn, int p) {
  int n = p + 1;
  while (n < sn.WordCount && IsNounGroupWord(sn, n)) ++n;
  return n <= sn.WordCount && SubclassIs(WordEntry(sn, n, 1), WordClass::Noun) ? n : 0;
}

// The verb's reading whose Russian verb has the stem, where it has one.
void ChooseRussianVerb(Sentence& sn, int v, std::string_view stem) {
  for (TReading* r = First(sn, v); r != nullptr; r = r->Next)
    for (int n = 1; n <= r->EntryTotal; ++n) {
      const TReadingEntry* e = EntryOf(r, n);
      if ((ClassIs(e, WordClass::Verb) || ClassIs(e, WordClass::ReflexiveVerb)) && e->Form.view() == stem) {
        MoveReadingWithFormToFront(sn, v, stem);
        KeepFirstReading(sn, v);
        return;
      }
    }
}

// A row that names a Russian verb governs only where the verb says it:
// nehmen an is участвовать в where teil makes it so, not in nahm mich an
// der Hand.
bool VerbSaysRow(Sentence& sn, int v, const grammar::RuleRow& row) {
  const std::string_view stem = row[governments::kRussianVerb];
  if (stem.empty()) return true;
  for (int n = 1; n <= First(sn, v)->EntryTotal; ++n) {
    const TReadingEntry* e = EntryOf(First(sn, v), n);
    if ((ClassIs(e, WordClass::Verb) || ClassIs(e, WordClass::ReflexiveVerb)) && e->Form.view() == stem) return true;
  }
  return false;
}

namespace word_governments = lexicon::word_governments;

// The word_governments row of preposition p for word w: its base, the
// last word of a phrase's base (vielen Dank), or its lower-case source word.
std::optional<grammar::RuleRow> RowOfWord(Sentence& sn, const TReading* r, int w, std::string_view prep) {
  const std::string_view base = r->BaseText.view();
  const std::size_t space = base.rfind(' ');
  const std::string_view last = space == std::string_view::npos ? base : base.substr(space + 1);
  for (const std::string_view key : {base, last, LowerSourceWord(sn, w).view()})
    for (const grammar::RuleRow row : lexicon::kWordGovernments.Rows(key))
      if (row[word_governments::kPreposition] == prep) return row;
  return std::nullopt;
}

// The row for the word before preposition p, passing over adverbs (danke
// schön für, Dank nochmals für) and a phrase's further words, which stand
// empty behind its head.
std::optional<grammar::RuleRow> RowOfWordBefore(Sentence& sn, int p) {
  const platform::String255 prep = LowerSourceWord(sn, p);
  for (int w = p - 1; w >= 1 && w >= p - 3; --w) {
    const TReading* r = First(sn, w);
    if (r == nullptr) return std::nullopt;
    if (const std::optional<grammar::RuleRow> row = RowOfWord(sn, r, w, prep.view())) return row;
    const TReadingEntry* e = EntryOf(r, 1);
    if (!SubclassIs(e, WordClass::Adverb) && !SubclassIs(e, WordClass::Zero) && !SubclassIs(e, WordClass::None))
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

void PrepositionOfTheWord(Sentence& sn) {
  for (int p = 2; p < sn.WordCount; ++p) {
    const TReadingEntry* e = WordEntry(sn, p, 1);
    if (!SubclassIs(e, WordClass::Preposition) || !ClassIs(e, WordClass::Preposition)) continue;
    const std::optional<grammar::RuleRow> g = RowOfWordBefore(sn, p);
    if (!g || GroupEndAfter(sn, p) == 0) continue;
    KeepFirstReading(sn, p);
    TReadingEntry* m = WordEntry(sn, p, 1);
    m->Form = (*g)[word_governments::kRussian];
    m->Code30 = (*g)[word_governments::kCase];
  }
}

void VerbOfItsPreposition(Sentence& sn) {
  for (int p = 1; p < sn.WordCount; ++p) {
    const TReadingEntry* e = WordEntry(sn, p, 1);
    if (!SubclassIs(e, WordClass::Preposition) || !ClassIs(e, WordClass::Preposition)) continue;
    int verb = 0;
    const std::optional<grammar::RuleRow> g = GovernmentOf(sn, p, verb);
    if (g && !(*g)[governments::kRussianVerb].empty() && GroupEndAfter(sn, p) != 0)
      ChooseRussianVerb(sn, verb, (*g)[governments::kRussianVerb]);
  }
}

void PrepositionOfTheVerb(Sentence& sn) {
  for (int p = 1; p < sn.WordCount; ++p) {
    const TReadingEntry* e = WordEntry(sn, p, 1);
    if (!SubclassIs(e, WordClass::Preposition) || !ClassIs(e, WordClass::Preposition)) continue;
    int verb = 0;
    const std::optional<grammar::RuleRow> g = GovernmentOf(sn, p, verb);
    const int end = g && VerbSaysRow(sn, verb, *g) ? GroupEndAfter(sn, p) : 0;
    if (end == 0) continue;
    if ((*g)[governments::kRussian].empty()) {
      WriteFixedWord(sn, p, kUnsaidForm);
      for (int w = p + 1; w <= end; ++w) SetCaseOfWord(sn, w, g->CaseDigit(governments::kCase));
      continue;
    }
    KeepFirstReading(sn, p);
    TReadingEntry* m = WordEntry(sn, p, 1);
    m->Form = (*g)[governments::kRussian];
    m->Code30 = (*g)[governments::kCase];
  }
}

}  // namespace mireld
