#include "module/rules_de_ru/need_verbs.h"

#include <string_view>

#include "module/grammar/rule_names_de_ru.h"
#include "module/grammar/sentence.h"
#include "module/model/class_codes.h"
#include "module/model/sentence_queries.h"
#include "module/model/word_movement.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"

namespace mireld {

using namespace de_ru::words;
using de_ru::First;

namespace {

namespace need = de_ru::lexicon::need_verbs;

// An adverb, or an adjective without ending, which German gives no
// attribute (dringend, not a numeral): it says how, not what.
bool SaysHow(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  if (SubclassIs(e, WordClass::Adverb) || IsPhrasePlace(sn, w)) return true;
  return SubclassIs(e, WordClass::Adjective) && e->FormClass == 0 &&
         e->SourceAdjectiveKind() != AdjectiveKind::Numeral;
}

// The noun of the group after the verb at v (adverbs, nicht and the group's
// article and adjectives between); its first word in first. 0 for none.
int ObjectNounAfter(Sentence& sn, int v, int& first) {
  int w = v + 1;
  while (w < sn.WordCount && !EndsClause(sn, w, kClauseBoundary) && SaysHow(sn, w)) ++w;
  first = w;
  while (w < sn.WordCount && IsNounGroupWord(sn, w)) ++w;
  const TReadingEntry* e = WordEntry(sn, w, 1);
  // A pronoun object says who is needed, the subject of нужен (Ты мне
  // нужен), which the step leaves alone.
  const std::string_view word = LowerSourceWord(sn, w).view();
  if (w >= sn.WordCount || !SubclassIs(e, WordClass::Noun) || !ClassIs(e, WordClass::Noun) ||
      SubjectPronounPerson(sn, w).Found() || OneOf(word, kObjectPronouns) || word == kSie || word == kEs)
    return 0;
  return w;
}

// The gender нужен takes from the noun at w: the plural of a German plural,
// else its Russian noun's (деньги is plural whatever Geld is).
Gender GenderOfNoun(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  if (e->FeatureCount >= 1 && e->Pair(1).GenderIs(Gender::Plural)) return Gender::Plural;
  const TReadingEntry* t = TargetMemberOf(First(sn, w), 1);
  const Gender g = t != nullptr && t->Code30.size() == 1 ? t->NounGender() : Gender::Masculine;
  return g == Gender::Feminine || g == Gender::Neuter || g == Gender::Plural ? g : Gender::Masculine;
}

bool SubjectAsDative(Sentence& sn, int s, int v);

// The subject before the verb at v (nicht between) made dative: a pronoun
// written whole, a noun group's words in the dative; man stays (it writes
// nothing). False where the word before v is none of them.
bool SubjectBeforeAsDative(Sentence& sn, int v) {
  // nicht may stand before the verb already, its не with it.
  int s = v - 1;
  while (s >= 1 && LowerSourceWord(sn, s) == kNicht) --s;
  if (s < 1) return false;
  return SubjectAsDative(sn, s, v);
}

// Word s, the subject of the verb at v, made dative as above.
bool SubjectAsDative(Sentence& sn, int s, int v) {
  if (LowerSourceWord(sn, s) == kMan) return true;
  if (SubjectPronounPerson(sn, s).Found()) {
    const bool plural = WordEntry(sn, v, 1)->Pair(1).NumberIs(Number::Plural);
    for (const SubjectDative& d : kSubjectDatives)
      if (LowerSourceWord(sn, s) == d.german) {
        WriteFixedWord(sn, s, plural ? d.plural : d.singular);
        return true;
      }
    return false;
  }
  // A noun's group, not a pronoun that asks or points (Was brauchten die
  // Kinder?).
  const TReadingEntry* noun = WordEntry(sn, s, 1);
  const std::string_view word = LowerSourceWord(sn, s).view();
  if (!SubclassIs(noun, WordClass::Noun) || !ClassIs(noun, WordClass::Noun) || noun->FeatureCount < 1 ||
      !noun->Pair(1).CaseIs(Case::Nominative) || OneOf(word, {kWas, kWer, kDas, kEs, kSie}))
    return false;
  for (int w = s; w >= 1 && (w == s || IsNounGroupWord(sn, w)); --w) SetCaseOfWord(sn, w, Case::Dative);
  return true;
}

// The polite Sie right after the verb at v, which the verb's form said
// (Brauchen Sie Hilfe?): it writes Вам, for нужен has no person.
bool PoliteSieAfter(Sentence& sn, int v) {
  if (First(sn, v + 1)->SourceText.view() != kPoliteSie || !WordEntry(sn, v + 1, 1)->Form.empty()) return false;
  WriteFixedWord(sn, v + 1, kPoliteVam.view());
  return true;
}

// The verb at v becomes нужен in gender g, its не kept (or given: negate);
// synthesis makes the short form, and a past's был after it.
void WriteNeed(Sentence& sn, int v, grammar::RuleRow row, Gender g, bool negate) {
  KeepFirstReading(sn, v);
  TReadingEntry* e = WordEntry(sn, v, 1);
  const bool negated = negate || e->Form.view().starts_with(kNeBeforeWord.view());
  FormString form(negated ? kNeBeforeWord.view() : std::string_view());
  form += row[need::kStem];
  e->Form = form;
  e->InflKey1 = row[need::kKey];
  e->InflKey2 = "";
  // German-side it stays the clause's verb, which the order steps move.
  e->SetTargetClass(WordClass::ShortAdjective);
  e->SetTargetGender(g);
}

// nichts or niemanden right after the verb at v (adverbs between): what is
// not needed, with не before нужен (Мне ничего не нужно, Ей никто не
// нужен); its position, 0 for none.
int NegativeObjectAfter(Sentence& sn, int v) {
  int w = v + 1;
  while (w < sn.WordCount && !EndsClause(sn, w, kClauseBoundary) && SaysHow(sn, w)) ++w;
  const platform::String255& word = LowerSourceWord(sn, w);
  return w < sn.WordCount && (word == kNichts || word == kNiemanden) ? w : 0;
}

// A zu-infinitive ends the clause after the verb at v: what is needed is
// the act, нужно (Du brauchst nicht zu kommen → Тебе не нужно прийти).
// negative tells whether nichts or niemanden is among its words.
bool InfinitiveEndsClause(Sentence& sn, int v, bool& negative) {
  negative = false;
  int w = v + 1;
  for (; w < sn.WordCount && !EndsClause(sn, w + 1, kClauseBoundary); ++w)
    negative = negative || LowerSourceWord(sn, w) == kNichts || LowerSourceWord(sn, w) == kNiemanden;
  return w > v + 1 && LowerSourceWord(sn, w - 1) == kZu && IsInfinitiveWord(sn, w);
}

// The one who needs made dative: the subject before the verb at v, or the
// polite Sie right after it.
bool NeederAsDative(Sentence& sn, int v, bool sieAfter) {
  return sieAfter ? PoliteSieAfter(sn, v) : SubjectBeforeAsDative(sn, v);
}

// A clause that ends with the verb at v (dass er Geld braucht): the noun
// group right before it (adverbs between) and the subject before that, its
// first word in first; the noun's position, 0 for none.
int ObjectNounBefore(Sentence& sn, int v, int& first) {
  if (!EndsClause(sn, v + 1, kClauseBoundary)) return 0;
  int w = v - 1;
  while (w >= 1 && SaysHow(sn, w)) --w;
  const TReadingEntry* e = WordEntry(sn, w, 1);
  const std::string_view word = w >= 1 ? LowerSourceWord(sn, w).view() : std::string_view{};
  if (w < 1 || !SubclassIs(e, WordClass::Noun) || !ClassIs(e, WordClass::Noun) ||
      SubjectPronounPerson(sn, w).Found() || OneOf(word, kObjectPronouns) || word == kSie || word == kEs)
    return 0;
  first = w;
  while (first > 1 && IsNounGroupWord(sn, first - 1) && !SaysHow(sn, first - 1)) --first;
  return w;
}

// The clause ends with the verb at v, its object group before it (dass er
// Geld braucht), or was asks for it: the group nominative, the subject
// before it dative. False where it is not so.
bool NeedOfGroupBefore(Sentence& sn, int v, grammar::RuleRow row) {
  // Was brauchst du? → Что тебе нужно?: was, then the subject moved before
  // the verb.
  // Was braucht man? and Was brauchen Sie? keep their subject after it.
  const bool subjectBefore = v > 2 && LowerSourceWord(sn, v - 2) == kWas && SubjectPronounPerson(sn, v - 1).Found();
  const bool subjectAfter = v > 1 && LowerSourceWord(sn, v - 1) == kWas &&
                            (LowerSourceWord(sn, v + 1) == kMan || First(sn, v + 1)->SourceText.view() == kPoliteSie);
  if (subjectBefore || subjectAfter) {
    if (subjectBefore ? !SubjectAsDative(sn, v - 1, v)
                      : LowerSourceWord(sn, v + 1) != kMan && !PoliteSieAfter(sn, v))
      return false;
    WriteNeed(sn, v, row, Gender::Neuter, false);
    return true;
  }
  int first = 0;
  const int last = ObjectNounBefore(sn, v, first);
  if (last == 0) return false;
  int s = first - 1;
  while (s >= 1 && SaysHow(sn, s)) --s;
  if (s < 1 || !SubjectAsDative(sn, s, v)) return false;
  for (int w = first; w <= last; ++w) SetCaseOfWord(sn, w, Case::Nominative);
  WriteNeed(sn, v, row, GenderOfNoun(sn, last), false);
  return true;
}

// The object after the verb at v (after the polite Sie: from): nichts or
// niemanden with не, or a noun group made nominative.
void NeedOfWhatFollows(Sentence& sn, int v, int from, grammar::RuleRow row) {
  if (const int negative = NegativeObjectAfter(sn, from); negative != 0) {
    if (!NeederAsDative(sn, v, from > v)) return;
    const bool nobody = LowerSourceWord(sn, negative) == kNiemanden;
    if (nobody) WriteFixedWord(sn, negative, kNikto.view());
    WriteNeed(sn, v, row, nobody ? Gender::Masculine : Gender::Neuter, true);
    return;
  }
  int first = 0;
  const int noun = ObjectNounAfter(sn, from, first);
  if (noun == 0 || !NeederAsDative(sn, v, from > v)) return;
  for (int w = first; w <= noun; ++w) SetCaseOfWord(sn, w, Case::Nominative);
  WriteNeed(sn, v, row, GenderOfNoun(sn, noun), false);
}

// The pronoun right after the verb at v (adverbs between) that names the
// person needed, as a row of kPersonsAsSubjects; sie and es, which say no
// number, are none.
const PersonAsSubject* PersonNeededAfter(Sentence& sn, int v, int& w) {
  w = v + 1;
  while (w < sn.WordCount && !EndsClause(sn, w, kClauseBoundary) && SaysHow(sn, w)) ++w;
  if (w >= sn.WordCount) return nullptr;
  // The polite Sie by its capital, the others in lower case.
  const std::string_view text = First(sn, w)->SourceText.view();
  const platform::String255& lower = LowerSourceWord(sn, w);
  for (const PersonAsSubject& p : kPersonsAsSubjects)
    if (p.german == kPoliteSie ? text == kPoliteSie : lower == p.german) return &p;
  return nullptr;
}

// The first word of the subject that ends at s: a pronoun, or a noun group.
int SubjectFirst(Sentence& sn, int s) {
  int first = s;
  if (!SubjectPronounPerson(sn, s).Found())
    while (first > 1 && IsNounGroupWord(sn, first - 1)) --first;
  return first;
}

}  // namespace

void PersonNeededAsSubject(Sentence& sn) {
  for (int v = 2; v < sn.WordCount; ++v) {
    const grammar::RuleRows rows = de_ru::lexicon::kNeedVerbs.Rows(First(sn, v)->BaseText.view());
    if (rows.empty() || !SubclassIs(WordEntry(sn, v, 1), WordClass::Verb) || IsInfinitiveWord(sn, v)) continue;
    int person = 0;
    const PersonAsSubject* p = PersonNeededAfter(sn, v, person);
    int s = v - 1;
    while (s > 1 && LowerSourceWord(sn, s) == kNicht) --s;
    if (p == nullptr || !SubjectBeforeAsDative(sn, v)) continue;
    WriteFixedWord(sn, person, p->russian);
    WriteNeed(sn, v, rows.front(), p->gender, false);
    MoveWordLeft(sn, static_cast<std::int16_t>(SubjectFirst(sn, s) - 1), static_cast<std::int16_t>(person));
  }
}

void NeedAsNuzhen(Sentence& sn) {
  for (int v = 1; v < sn.WordCount; ++v) {
    const grammar::RuleRows rows = de_ru::lexicon::kNeedVerbs.Rows(First(sn, v)->BaseText.view());
    if (rows.empty()) continue;
    const TReadingEntry* verb = WordEntry(sn, v, 1);
    const bool sieAfter = First(sn, v + 1)->SourceText.view() == kPoliteSie;
    // A finite verb, or the one Sie after it gave its person (Brauchen Sie?).
    if (!SubclassIs(verb, WordClass::Verb) || (IsInfinitiveWord(sn, v) && !sieAfter)) continue;
    if (bool nothing = false; InfinitiveEndsClause(sn, v, nothing)) {
      if (NeederAsDative(sn, v, sieAfter)) WriteNeed(sn, v, rows.front(), Gender::Neuter, nothing);
    } else if (!NeedOfGroupBefore(sn, v, rows.front())) {
      NeedOfWhatFollows(sn, v, sieAfter ? v + 1 : v, rows.front());
    }
  }
}

}  // namespace mireld
