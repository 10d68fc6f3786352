#include "module/rules_de_ru/clock_times.h"

#include <string_view>

#include "module/model/class_codes.h"
#include "module/model/sentence_queries.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/german_rule_util.h"
#include "platform/strings/literals.h"

namespace mireld {

namespace {

bool IsNumeral(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  return e != nullptr && (ClassIs(e, 'a') || ClassIs(e, 'u')) && e->Code30.view() == std::string_view("\x02", 1);
}

bool EndsIn(std::string_view t, char d) { return !t.empty() && t.back() == d && !(t.size() >= 2 && t[t.size() - 2] == '1'); }

// 1 for one (ein, eins, 1, 21 ...), 2 for two to four, 0 for the rest.
int NumeralKind(std::string_view german) {
  if (german == "ein" || german == "eins" || EndsIn(german, '1')) return 1;
  if (german == "zwei" || german == "drei" || german == "vier") return 2;
  return EndsIn(german, '2') || EndsIn(german, '3') || EndsIn(german, '4') ? 2 : 0;
}

}  // namespace

void ClockTimeHour(Sentence& sn) {
  static constexpr auto kChas = platform::cp1251("час");
  static constexpr auto kChasa = platform::cp1251("часа");
  for (int w = 2; w < sn.WordCount; ++w) {
    // ein Uhr is always the hour: the clock is eine Uhr.
    if (LowerSourceWord(sn, w) != "uhr" || !(IsNumeral(sn, w - 1) || LowerSourceWord(sn, w - 1) == "ein")) continue;
    if (w > 2 && ClassIs(WordEntry(sn, w - 2, 1), 'p') && LowerSourceWord(sn, w - 2) != "um") continue;
    const int kind = NumeralKind(LowerSourceWord(sn, w - 1).view());
    if (kind == 2) WriteFixedWord(sn, w, kChasa.view());
    if (kind != 1) continue;
    // в час: one is not said.
    WriteFixedWord(sn, w, kChas.view());
    if (LowerSourceWord(sn, w - 1) != "1") WriteFixedWord(sn, w - 1, "");
  }
}

void UmWieVielUhr(Sentence& sn) {
  static constexpr auto kVo = platform::cp1251("во");
  static constexpr auto kSkolko = platform::cp1251("сколько");
  for (int w = 1; w + 2 <= sn.WordCount; ++w) {
    if (LowerSourceWord(sn, w) != "um") continue;
    if (LowerSourceWord(sn, w + 1) != "wie") continue;
    // wie viel is read as two words or as one phrase, whose second slot is
    // empty.
    int uhr = w + 2;
    while (uhr < sn.WordCount && (LowerSourceWord(sn, uhr).empty() || LowerSourceWord(sn, uhr) == "viel")) ++uhr;
    if (uhr > sn.WordCount || LowerSourceWord(sn, uhr) != "uhr") continue;
    WriteFixedWord(sn, w, kVo.view());
    WriteFixedWord(sn, w + 1, kSkolko.view());
    for (int k = w + 2; k <= uhr; ++k)
      if (!LowerSourceWord(sn, k).empty()) WriteFixedWord(sn, k, "");
  }
}

}  // namespace mireld
