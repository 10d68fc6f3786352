#include "module/rules_ru_de/german_pronoun_gender.h"

#include <string_view>
#include <vector>

#include "module/grammar/sentence.h"
#include "module/model/letters.h"
#include "module/model/word_forms.h"
#include "module/rules_ru_de/german_generation_support.h"

namespace mireld {

using namespace german_generation;
using namespace rules_ru::words;

namespace {

// The analysis marks an animate Russian noun's reading with о.
constexpr char kAnimateSense = '\xEE';

enum GermanCase { kNominative, kAccusative, kDative, kNoCase };

// A third-person singular pronoun: the Russian genders of the nouns it may
// stand for, and whether it is the nominative.
struct ThirdPerson {
  bool found = false;
  bool nominative = false;
  Gender russian = Gender::Blank;  // Masculine takes a neuter noun too, but for он
};

ThirdPerson ThirdPersonOf(std::string_view s) {
  ThirdPerson p;
  p.found = true;
  if (s == kOn.view() || s == kOna.view() || s == kOno.view()) p.nominative = true;
  if (s == kOn.view() || s == kEgo.view() || s == kNego.view() || s == kEmu.view() || s == kNemu.view() ||
      s == kNem.view() || s == kNim.view() || s == kIm.view())
    p.russian = Gender::Masculine;
  else if (s == kOna.view() || s == kEe.view() || s == kNee.view() || s == kEj.view() || s == kNej.view())
    p.russian = Gender::Feminine;
  else if (s == kOno.view())
    p.russian = Gender::Neuter;
  else
    p.found = false;
  return p;
}

bool AgreesWith(const ThirdPerson& p, Gender noun) {
  if (p.russian == Gender::Masculine) return noun == Gender::Masculine || (!p.nominative && noun == Gender::Neuter);
  return noun == p.russian;
}

// The German pronoun's case by its form; sie and es by the Russian nominative.
GermanCase CaseOfForm(std::string_view form, bool nominative) {
  if (form == kEr) return kNominative;
  if (form == kIhn) return kAccusative;
  if (form == kIhm || form == kIhr) return kDative;
  if (form == kSie || form == kEs) return nominative ? kNominative : kAccusative;
  return kNoCase;
}

std::string_view PronounOf(Gender g, GermanCase c) {
  for (const GermanThirdPerson& p : kGermanThirdPersons) {
    if (p.gender != g) continue;
    return c == kNominative ? p.nominative : c == kAccusative ? p.accusative : c == kDative ? p.dative : std::string_view();
  }
  return {};
}

// A German noun: its form's last word has a capital.
bool IsGermanNoun(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  if (e == nullptr || e->TargetClass() != WordClass::Noun) return false;
  const std::string_view form = e->Form.view();
  const std::size_t blank = form.rfind(' ');
  const std::string_view last = blank == std::string_view::npos ? form : form.substr(blank + 1);
  return !last.empty() && IsGermanUpper(last.front());
}

bool IsAnimateOrName(Sentence& sn, int w) {
  for (const TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next)
    if (r->ListedName || (!r->SemCode.empty() && r->SemCode[1] == kAnimateSense)) return true;
  return false;
}

struct Noun {
  bool agrees = false;
  bool animate = false;
  Gender german = Gender::Blank;
};

Noun NounAt(Sentence& sn, int w, const ThirdPerson& p) {
  Noun n;
  if (!IsGermanNoun(sn, w)) return n;
  const TReadingEntry* e = WordEntry(sn, w, 1);
  n.agrees = e->Pair(1).AsGender() != Gender::Plural && AgreesWith(p, e->SourceNounGender());
  n.animate = IsAnimateOrName(sn, w);
  n.german = e->NounGender();
  return n;
}

// An animate noun or a pronoun of the pronoun's gender before w: one a
// subject pronoun may name (Я дал ей книгу, и она сказала спасибо).
bool PersonBefore(Sentence& sn, int w, const ThirdPerson& p) {
  for (int x = w - 1; x >= 1; --x) {
    const ThirdPerson before = ThirdPersonOf(GetLowerRussianSourceWord(sn, x).view());
    if (before.found && before.russian == p.russian) return true;
    const Noun n = NounAt(sn, x, p);
    if (n.agrees && n.animate) return true;
  }
  return false;
}

// The German gender the pronoun at w takes; Blank where it keeps its own.
Gender AntecedentGender(Sentence& sn, int w, const ThirdPerson& p, const std::vector<Gender>& chosen) {
  for (int x = w - 1; x >= 1; --x) {
    if (RussianBaseWordIs(sn, x, kKotorStem.view())) return Gender::Blank;
    const ThirdPerson before = ThirdPersonOf(GetLowerRussianSourceWord(sn, x).view());
    // A subject pronoun after an object one of its gender mostly names a
    // person (Я дал ей книгу, и она ...); an object pronoun passes a subject
    // one (Мама купила книгу, и она её прочитала).
    if (before.found && before.russian == p.russian) {
      if (before.nominative == p.nominative) return chosen[static_cast<std::size_t>(x)];
      if (p.nominative) return Gender::Blank;
      continue;
    }
    const Noun n = NounAt(sn, x, p);
    if (!n.agrees) continue;
    if (n.animate || (p.nominative && PersonBefore(sn, x, p))) return Gender::Blank;
    return n.german;
  }
  return Gender::Blank;
}

}  // namespace

void PronounOfGermanGender(Sentence& sn) {
  std::vector<Gender> chosen;
  for (int w = 2; w <= sn.WordCount; ++w) {
    const TReadingEntry* e = WordEntry(sn, w, 1);
    // Most words are turned away by their form before their source is made.
    if (e == nullptr || e->TargetClass() != WordClass::Noun || e->Form.size() > 3 ||
        CaseOfForm(e->Form.view(), false) == kNoCase)
      continue;
    const ThirdPerson p = ThirdPersonOf(GetLowerRussianSourceWord(sn, w).view());
    if (!p.found) continue;
    if (chosen.empty()) chosen.assign(static_cast<std::size_t>(sn.WordCount) + 1, Gender::Blank);
    const Gender g = AntecedentGender(sn, w, p, chosen);
    chosen[static_cast<std::size_t>(w)] = g;
    const std::string_view form = PronounOf(g, CaseOfForm(e->Form.view(), p.nominative));
    if (!form.empty() && form != e->Form.view()) StoreGermanForm(sn, w, 1, FirstReadingOf(sn, w), form);
  }
}

}  // namespace mireld
