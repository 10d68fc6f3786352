#include "module/rules_de_ru/reciprocal_pronoun.h"

#include <array>
#include <string_view>

#include "module/model/class_codes.h"
#include "module/model/sentence_queries.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"
#include "platform/strings/literals.h"

namespace mireld {

using namespace de_ru::words;
using de_ru::First;
using de_ru::Sub;

namespace {

struct ReciprocalVerb {
  std::string_view base;  // the German stem, as the analysis gives it
  char russianCase;       // '4' друг друга, '3' друг другу
};

// Verbs whose sich says "each other" with a plural subject, with the case
// of their Russian verb (anrufen: звонить друг другу).
constexpr std::array<ReciprocalVerb, 17> kReciprocalVerbs = {{
    {"lieb", '4'},       {"hass", '4'},        {"kenn", '4'},     {"versteh", '4'},  {"besuch", '4'},
    {"respektier", '4'}, {"kritisier", '4'},   {"ignorier", '4'}, {"schlag", '4'},   {"erg\xE4nz", '4'},
    {"verzeih", '4'},    {"h\xF6r", '4'},      {"helf", '3'},     {"vertrau", '3'},  {"schreib", '3'},
    {"ruf", '3'},        {"widersprech", '3'},
}};

constexpr auto kDrugDruga = platform::cp1251("друг друга");
constexpr auto kDrugDrugu = platform::cp1251("друг другу");

bool EndsClause(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  return e == nullptr || Sub(e, "**") || Sub(e, "!!") || Sub(e, 'c') || Sub(e, '2');
}

// The plural finite verb of the clause of word p whose stem is in the table:
// its Russian case, 0 for none.
char ReciprocalCaseInClause(Sentence& sn, int p, bool& hasWir, bool& hasIhr) {
  int first = p, last = p;
  while (first > 1 && !EndsClause(sn, first - 1)) --first;
  while (last < sn.WordCount && !EndsClause(sn, last + 1)) ++last;
  char found = 0;
  bool plural = false;
  for (int w = first; w <= last; ++w) {
    const platform::String255 s = LowerSourceWord(sn, w);
    hasWir = hasWir || s == kWir;
    hasIhr = hasIhr || s == kIhr;
    const TReadingEntry* e = WordEntry(sn, w, 1);
    if (!Sub(e, 'v')) continue;
    if (e->FeatureCount >= 1 && e->Pair(1).Gender() == '2' && e->Pair(1).Case() <= '3') plural = true;
    for (const ReciprocalVerb& v : kReciprocalVerbs)
      if (First(sn, w)->BaseText.view() == v.base) found = v.russianCase;
  }
  return plural ? found : 0;
}

}  // namespace

void ReciprocalPronoun(Sentence& sn) {
  for (int p = 2; p < sn.WordCount; ++p) {
    const platform::String255 s = LowerSourceWord(sn, p);
    if (s != kSich && s != kUns && s != kEuch) continue;
    if (!Sub(WordEntry(sn, p, 1), 'n')) continue;
    if (Sub(WordEntry(sn, p - 1, 1), 'p')) continue;  // für sich, an uns
    bool hasWir = false, hasIhr = false;
    const char c = ReciprocalCaseInClause(sn, p, hasWir, hasIhr);
    if (c == 0 || (s == kUns && !hasWir) || (s == kEuch && !hasIhr)) continue;
    WriteFixedWord(sn, p, c == '3' ? kDrugDrugu.view() : kDrugDruga.view());
  }
}

}  // namespace mireld
