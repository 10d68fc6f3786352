#include "module/rules_de_ru/preposition_pairs.h"

#include "module/grammar/rule_names_de_ru.h"
#include "module/grammar/sentence.h"
#include "module/model/reading_queries.h"
#include "module/model/sentence_queries.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"

namespace mireld {

namespace {

// bis's reading as the preposition, nullptr when it has none.
const TReadingEntry* PrepositionReading(Sentence& sn, int w) {
  for (const TReading* r = de_ru::First(sn, w); r != nullptr; r = r->Next) {
    const TReadingEntry* e = EntryOf(r, 1);
    if (r->EntryCount == 1 && SubclassIs(e, WordClass::Preposition) && ClassIs(e, WordClass::Preposition)) return e;
  }
  return nullptr;
}

// A day of the month in digits, a numeral of the analysis (the class byte
// 2).
bool IsNumberAt(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  const std::string_view s = de_ru::First(sn, w)->SourceText.view();
  return e != nullptr && e->Code30.view() == std::string_view("\x02", 1) && !s.empty() && s[0] >= '0' && s[0] <= '9';
}

bool IsMonthAt(Sentence& sn, int w) {
  return w <= sn.WordCount && de_ru::lexicon::kMonths.Contains(de_ru::First(sn, w)->BaseText.view());
}

int AfterArticles(Sentence& sn, int w) {
  while (w < sn.WordCount && SubclassIs(WordEntry(sn, w, 1), WordClass::Article)) ++w;
  return w;
}

// Word w's preposition said as `russian`, governing case digit `governed`.
void SayPreposition(Sentence& sn, int w, std::string_view russian, char governed) {
  KeepFirstReading(sn, w);
  TReadingEntry* m = WordEntry(sn, w, 1);
  m->Form = russian;
  m->Code30 = std::string_view(&governed, 1);
}

}  // namespace

void DateRangeVonBis(Sentence& sn) {
  for (int w = 1; w + 3 < sn.WordCount; ++w) {
    if (LowerSourceWord(sn, w) != de_ru::words::kVon || !SubclassIs(WordEntry(sn, w, 1), WordClass::Preposition))
      continue;
    const int from = AfterArticles(sn, w + 1);
    if (!IsNumberAt(sn, from)) continue;
    const int bis = IsMonthAt(sn, from + 1) ? from + 2 : from + 1;
    if (bis >= sn.WordCount || LowerSourceWord(sn, bis) != de_ru::words::kBis) continue;
    // ZuAfterBis left bis unsaid and gave zu its preposition.
    const int to = LowerSourceWord(sn, bis + 1) == de_ru::words::kZu ? bis + 1 : bis;
    const int day = AfterArticles(sn, to + 1);
    if (!IsNumberAt(sn, day) || !IsMonthAt(sn, day + 1) || !SubclassIs(WordEntry(sn, to, 1), WordClass::Preposition))
      continue;
    // по governs the genitive here: the day in digits shows no case, and
    // the month after it is a date's genitive (по 20 июля, not июль).
    SayPreposition(sn, w, de_ru::words::kS.view(), static_cast<char>(Case::Genitive));
    SayPreposition(sn, to, de_ru::words::kPo.view(), static_cast<char>(Case::Genitive));
  }
}

void ZuAfterBis(Sentence& sn) {
  for (int w = 1; w + 2 <= sn.WordCount; ++w) {
    if (LowerSourceWord(sn, w) != de_ru::words::kBis || LowerSourceWord(sn, w + 1) != de_ru::words::kZu) continue;
    const TReadingEntry* zu = WordEntry(sn, w + 1, 1);
    const TReadingEntry* bis = PrepositionReading(sn, w);
    if (bis == nullptr || !SubclassIs(zu, WordClass::Preposition) || !ClassIs(zu, WordClass::Preposition)) continue;
    const FormString form = bis->Form;
    const Code1 governed = bis->Code30;
    KeepFirstReading(sn, w + 1);
    TReadingEntry* m = WordEntry(sn, w + 1, 1);
    m->Form = form;
    m->Code30 = governed;
    WriteFixedWord(sn, w, kUnsaidForm);
  }
}

}  // namespace mireld
