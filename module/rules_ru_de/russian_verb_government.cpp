#include "module/rules_ru_de/russian_verb_government.h"

#include <initializer_list>
#include <string_view>

#include "module/grammar/sentence.h"
#include "module/model/reading_queries.h"
#include "module/model/sentence_queries.h"
#include "module/model/word_forms.h"
#include "module/model/word_insertion.h"
#include "module/rules_ru_de/russian_rule_helpers.h"
#include "platform/strings/literals.h"

namespace mireld {

using namespace rules_ru;

namespace {

// One verb: the stems of its Russian word (the dictionary's base), the
// Russian preposition of its object (empty: none), the Russian cases the
// object may stand in (after the preposition, when there is one and it
// takes more than one case: в + the accusative is what one plays, в + the
// prepositional where), the German
// verb stem to choose (empty: the dictionary's first), the German
// preposition (empty: none) and the German case of the object.
struct Government {
  std::initializer_list<std::string_view> bases;
  std::string_view russianPreposition;
  std::string_view russianCases;
  std::string_view germanVerb;
  std::string_view germanPreposition;
  char germanCase;
};

constexpr auto kZhd = platform::cp1251("жд");
constexpr auto kPodozhd = platform::cp1251("подожд");
constexpr auto kDuma = platform::cp1251("дума");
constexpr auto kPoduma = platform::cp1251("подума");
constexpr auto kVer = platform::cp1251("вер");
constexpr auto kPover = platform::cp1251("повер");
constexpr auto kIgra = platform::cp1251("игра");
constexpr auto kSygra = platform::cp1251("сыгра");
constexpr auto kPomoga = platform::cp1251("помога");
constexpr auto kPomo = platform::cp1251("помо");
constexpr auto kInteres = platform::cp1251("интерес");
constexpr auto kNuzhda = platform::cp1251("нужда");
constexpr auto kO = platform::cp1251("о");
constexpr auto kOb = platform::cp1251("об");
constexpr auto kV = platform::cp1251("в");
constexpr auto kFuer = platform::latin1("für");

const Government kGovernment[] = {
    {{kZhd.view(), kPodozhd.view()}, {}, "24", "wart", "auf", '4'},
    {{kDuma.view(), kPoduma.view()}, kO.view(), {}, "denk", "an", '4'},
    {{kDuma.view(), kPoduma.view()}, kOb.view(), {}, "denk", "an", '4'},
    {{kVer.view(), kPover.view()}, kV.view(), "4", "glaub", "an", '4'},
    {{kIgra.view(), kSygra.view()}, kV.view(), "4", "spiel", {}, '4'},
    {{kPomoga.view(), kPomo.view()}, {}, "3", "helf", {}, '3'},
    {{kInteres.view()}, {}, "5", {}, kFuer.view(), '4'},
    {{kNuzhda.view()}, kV.view(), "6", "brauch", {}, '4'},
};

bool RowFits(Sentence& sn, int w, const Government& g) {
  const TReading* r = FirstReadingOf(sn, w);
  const TReadingEntry* e = r == nullptr || r->EntryTotal == 0 ? nullptr : EntryOf(r, 1);
  if (e == nullptr || !(SubclassIs(e, WordClass::Verb) || SubclassIs(e, WordClass::ReflexiveVerb))) return false;
  for (std::string_view base : g.bases)
    if (r->BaseText.view() == base) return true;
  return false;
}

// The German verb of the row goes first among the readings of word v.
void ChooseGermanVerb(Sentence& sn, int v, const Government& g) {
  if (g.germanVerb.empty()) return;
  for (TReading* r = FirstReadingOf(sn, v); r != nullptr; r = r->Next) {
    const TReadingEntry* e = EntryAt(r, 1);
    if (e != nullptr && StartsWith(e->Form.view(), g.germanVerb)) {
      const platform::String255 form(e->Form.view());
      MoveReadingWithFormToFront(sn, v, form.view());
      return;
    }
  }
}

// A noun, pronoun or adjective whose readings allow one of the cases.
bool InCase(Sentence& sn, int w, std::string_view cases) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  if (e == nullptr || !(SubclassIs(e, WordClass::Noun) || SubclassIs(e, WordClass::Adjective))) return false;
  for (int k = 1; k <= e->FeatureCount && k <= kMaxFeaturePairs; ++k)
    if (cases.find(e->Pair(k).Case()) != std::string_view::npos) return true;
  return false;
}

// Word w as the German preposition p governing case c.
void BecomePreposition(Sentence& sn, int w, std::string_view p, char c) {
  KeepFirstReading(sn, w);
  TReadingEntry* e = WordEntry(sn, w, 1);
  e->Form = p.empty() ? std::string_view("*") : p;
  e->ClassCode = p.empty() ? "d" : "p";
  e->SubclassCode = e->ClassCode;
  e->Code30 = std::string_view(&c, 1);
}

// The object group of the verb at v that takes no preposition in Russian:
// right after the verb, or a pronoun right before it (Я вас жду); 0 when
// there is none.
int ObjectWithoutPreposition(Sentence& sn, int v, const Government& g) {
  int w = v + 1;
  if (w < sn.WordCount && InCase(sn, w, g.russianCases)) return w;
  static constexpr auto kMenya = platform::cp1251("меня");
  static constexpr auto kTebya = platform::cp1251("тебя");
  static constexpr auto kEgo = platform::cp1251("его");
  static constexpr auto kEe = platform::cp1251("ее");
  static constexpr auto kNas = platform::cp1251("нас");
  static constexpr auto kVas = platform::cp1251("вас");
  static constexpr auto kIh = platform::cp1251("их");
  if (v <= 2) return 0;
  const platform::String255 before = GetRussianSourceWord(sn, v - 1);
  for (std::string_view p : {kMenya.view(), kTebya.view(), kEgo.view(), kEe.view(), kNas.view(), kVas.view(), kIh.view()})
    if (before == p && InCase(sn, v - 1, g.russianCases)) return v - 1;
  return 0;
}

// Puts the German preposition before the object; true when one was found.
// `inserted` tells that a word went in before the object.
bool GovernObject(Sentence& sn, int v, const Government& g, bool& inserted) {
  inserted = false;
  if (!g.russianPreposition.empty()) {
    platform::String255 p = GetRussianSourceWord(sn, v + 1);
    if (p != g.russianPreposition || !SubclassIs(WordEntry(sn, v + 1, 1), WordClass::Preposition)) return false;
    if (!g.russianCases.empty() && (v + 2 > sn.WordCount || !InCase(sn, v + 2, g.russianCases))) return false;
    BecomePreposition(sn, v + 1, g.germanPreposition, g.germanCase);
    return true;
  }
  const int object = ObjectWithoutPreposition(sn, v, g);
  if (object == 0) return false;
  if (g.germanPreposition.empty()) return true;
  if (!InsertPlaceholderWord(sn, object)) return false;
  inserted = true;
  BecomePreposition(sn, object, g.germanPreposition, g.germanCase);
  return true;
}

}  // namespace

void VerbGovernment(Sentence& sn) {
  for (int v = 1; v < sn.WordCount; ++v) {
    for (const Government& g : kGovernment) {
      bool inserted = false;
      if (!RowFits(sn, v, g) || !GovernObject(sn, v, g, inserted)) continue;
      // The verb or its object moved one word on: past both.
      if (inserted && !RowFits(sn, v, g)) ++v;
      ChooseGermanVerb(sn, v, g);
      if (inserted) ++v;
      break;
    }
  }
}

}  // namespace mireld
