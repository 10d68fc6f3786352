#include "module/rules_de_ru/verb_government.h"

#include <string_view>

#include "module/model/class_codes.h"
#include "module/model/reading_queries.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/german_rule_util.h"
#include "platform/strings/literals.h"

namespace mireld {

using de_ru::First;
using de_ru::Sub;

namespace {

struct Government {
  std::string_view verb;         // the German verb's stem (BaseText)
  std::string_view preposition;  // the German preposition, lower case
  std::string_view russian;      // the Russian preposition; empty: none
  char russianCase;              // the case the Russian verb or preposition governs
  std::string_view russianVerb;  // the Russian verb's stem the verb takes; empty: its own
};

constexpr auto kO = platform::cp1251("о");
constexpr auto kV = platform::cp1251("в");
constexpr auto kNad = platform::cp1251("над");
constexpr auto kZa = platform::cp1251("за");
constexpr auto kS = platform::cp1251("с");
constexpr auto kK = platform::cp1251("к");
constexpr auto kOt = platform::cp1251("от");
constexpr auto kGovor = platform::cp1251("говор");
constexpr auto kPakhn = platform::cp1251("пахн");

// Case digits: 2 genitive, 3 dative, 4 accusative, 5 instrumental, 6
// prepositional.
constexpr Government kGovernments[] = {
    {"wart", "auf", "", '4', ""},           {"such", "nach", "", '4', ""},
    {"denk", "an", kO.view(), '6', ""},     {"glaub", "an", kV.view(), '4', ""},
    {"tr\xE4um", "von", kO.view(), '6', ""}, {"erinner", "an", kO.view(), '6', ""},
    {"frag", "nach", kO.view(), '6', ""},   {"bitt", "um", kO.view(), '6', ""},
    {"k\xFCmmer", "um", kO.view(), '6', ""}, {"sorg", "f\xFCr", kO.view(), '6', ""},
    {"lach", "\xFC" "ber", kNad.view(), '5', ""},
    {"dank", "f\xFCr", kZa.view(), '4', ""}, {"bezahl", "f\xFCr", kZa.view(), '4', ""},
    {"k\xE4mpf", "f\xFCr", kZa.view(), '4', ""}, {"gratulier", "zu", kS.view(), '5', ""},
    {"gew\xF6hn", "an", kK.view(), '3', ""}, {"sterb", "an", kOt.view(), '2', ""},
    {"interessier", "f\xFCr", "", '5', ""},
    {"sprech", "mit", kS.view(), '5', kGovor.view()}, {"sprech", "\xFC" "ber", kO.view(), '6', kGovor.view()},
    {"riech", "nach", "", '5', kPakhn.view()},
};

bool EndsClause(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  return e == nullptr || Sub(e, "**") || Sub(e, "!!") || Sub(e, 'c') || Sub(e, '2');
}

bool IsVerbWord(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  return Sub(e, 'v') || Sub(e, 'w');
}

// The row for preposition word p and a verb of its clause; the verb's word
// in `verb`.
const Government* GovernmentOf(Sentence& sn, int p, int& verb) {
  const platform::String255 prep = LowerSourceWord(sn, p);
  int first = p, last = p;
  while (first > 1 && !EndsClause(sn, first - 1)) --first;
  while (last < sn.WordCount && !EndsClause(sn, last + 1)) ++last;
  for (int w = first; w <= last; ++w) {
    if (w == p || !IsVerbWord(sn, w)) continue;
    const std::string_view base = First(sn, w)->BaseText.view();
    for (const Government& g : kGovernments)
      if (g.verb == base && g.preposition == prep.view()) {
        verb = w;
        return &g;
      }
  }
  return nullptr;
}

// The last word of the noun group or pronoun after preposition p; 0 when
// none follows.
int GroupEndAfter(Sentence& sn, int p) {
  int n = p + 1;
  while (n < sn.WordCount && IsNounGroupWord(sn, n)) ++n;
  return n <= sn.WordCount && Sub(WordEntry(sn, n, 1), 'n') ? n : 0;
}

// The verb's reading whose Russian verb has the stem, where it has one.
void ChooseRussianVerb(Sentence& sn, int v, std::string_view stem) {
  for (TReading* r = First(sn, v); r != nullptr; r = r->Next)
    for (int n = 1; n <= r->EntryTotal; ++n) {
      const TReadingEntry* e = EntryOf(r, n);
      if ((ClassIs(e, 'v') || ClassIs(e, 'w')) && e->Form.view() == stem) {
        MoveReadingWithFormToFront(sn, v, stem);
        KeepFirstReading(sn, v);
        return;
      }
    }
}

}  // namespace

void VerbOfItsPreposition(Sentence& sn) {
  for (int p = 1; p < sn.WordCount; ++p) {
    const TReadingEntry* e = WordEntry(sn, p, 1);
    if (!Sub(e, 'p') || !ClassIs(e, 'p')) continue;
    int verb = 0;
    const Government* g = GovernmentOf(sn, p, verb);
    if (g != nullptr && !g->russianVerb.empty() && GroupEndAfter(sn, p) != 0) ChooseRussianVerb(sn, verb, g->russianVerb);
  }
}

void PrepositionOfTheVerb(Sentence& sn) {
  for (int p = 1; p < sn.WordCount; ++p) {
    const TReadingEntry* e = WordEntry(sn, p, 1);
    if (!Sub(e, 'p') || !ClassIs(e, 'p')) continue;
    int verb = 0;
    const Government* g = GovernmentOf(sn, p, verb);
    const int end = g != nullptr ? GroupEndAfter(sn, p) : 0;
    if (end == 0) continue;
    if (g->russian.empty()) {
      WriteFixedWord(sn, p, "*");
      for (int w = p + 1; w <= end; ++w) SetCaseOfWord(sn, w, g->russianCase);
      continue;
    }
    KeepFirstReading(sn, p);
    TReadingEntry* m = WordEntry(sn, p, 1);
    m->Form = g->russian;
    m->Code30 = std::string_view(&g->russianCase, 1);
  }
}

}  // namespace mireld
