/*
 * Handles German questions whose Russian needs another case or other words. Each step checks fixed
 * word positions counted from the start of the sentence, often together with a final question
 * mark. It then either sets a case on words with SetCaseOfWord or replaces a word's Russian with
 * WriteFixedWord. The helpers test for a verb, for the copula and for a subject standing after the
 * verb. The steps share nothing but the sentence they edit.
 */
#include "module/rules_de_ru/question_steps.h"

#include "module/grammar/sentence.h"
#include <iterator>
#include <string_view>

#include "module/grammar/rule_names_de_ru.h"
#include "module/model/class_codes.h"
#include "module/model/sentence_queries.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"
#include "platform/strings/literals.h"

namespace mireld {

using namespace de_ru::words;

namespace {

using de_ru::SourceIs;

// Looks only at the first entry of the word's first reading.
bool IsVerbWord(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  return SubclassIs(e, WordClass::Verb) || SubclassIs(e, WordClass::ReflexiveVerb);
}

bool IsCopula(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  // A word is taken as the copula if its verb type is Sein, or if its first reading's base text is
  // kSei.
  return e != nullptr && (e->Verb() == VerbType::Sein || de_ru::First(sn, w)->BaseText.view() == kSei);
}

// After the finite verb at v: a subject pronoun, or a noun read as a
// nominative.
bool SubjectAfter(Sentence& sn, int v) {
  // Scans up to the coordinate boundary. WelchGroupAsObject passes the group's noun here, so the
  // scan begins right after that noun.
  for (int w = v + 1; !EndsClause(sn, w, kCoordinateBoundary); ++w) {
    if (SubjectPronounPerson(sn, w).Found()) return true;
    const TReadingEntry* e = WordEntry(sn, w, 1);
    if (SubclassIs(e, WordClass::Noun) &&
        ((e->FeatureCount >= 1 && e->Pair(1).CaseIs(Case::Nominative)) || e->TargetCaseIs(Case::Nominative)))
      return true;
  }
  return false;
}

}  // namespace

void WelchGroupAsObject(Sentence& sn) {
  // At least four words are needed, and the last one must be the question mark: welch-, a noun, a
  // verb and ?.
  if (sn.WordCount < 4 || !SourceIs(sn, sn.WordCount, "?")) return;
  const platform::String255 first = LowerSourceWord(sn, 1);
  if (first != kWelches && first != kWelche) return;
  int head = 2;
  // Skips words of the noun group until it reaches the first noun, without going past the last
  // word.
  while (head < sn.WordCount && !SubclassIs(WordEntry(sn, head, 1), WordClass::Noun) && IsNounGroupWord(sn, head))
    ++head;
  // If no noun was reached, the question does not fit the pattern.
  if (!SubclassIs(WordEntry(sn, head, 1), WordClass::Noun)) return;
  // The subject pronoun may stand before the verb already (Какую книгу ты
  // читаешь?), and an auxiliary Russian leaves out (habt ihr ausgewählt).
  int verb = head + 1;
  // In Welches Spiel habt ihr ausgewählt, verb starts at word 3 (habt, an adverb with the unsaid
  // form). It moves on to word 4 (ihr) and stops at word 5.
  while (!EndsClause(sn, verb, kCoordinateBoundary) &&
         (SubjectPronounPerson(sn, verb).Found() || (SubclassIs(WordEntry(sn, verb, 1), WordClass::Adverb) &&
                                                         WordEntry(sn, verb, 1)->Form.view() == kUnsaidForm)))
    ++verb;
  // If the verb is the copula, or no subject follows the noun, the group is the subject or the
  // predicate and keeps its case.
  if (!IsVerbWord(sn, verb) || IsCopula(sn, verb) || !SubjectAfter(sn, head)) return;
  // Every word from 1 to the noun is set to the accusative, including welch- and any adjectives.
  for (int w = 1; w <= head; ++w) SetCaseOfWord(sn, w, Case::Accusative);
}

void WieAltAsSkolkoLet(Sentence& sn) {
  // Five words are the least needed: wie, the adjective, the verb, a noun and ?. The second word
  // is looked up in kAgeQuestions.
  if (sn.WordCount < 5 || LowerSourceWord(sn, 1) != kWie) return;
  const grammar::RuleRows age = de_ru::lexicon::kAgeQuestions.Rows(LowerSourceWord(sn, 2).view());
  if (age.empty()) return;
  const platform::String255 verb = LowerSourceWord(sn, 3);
  // Only present forms of sein are accepted, so a question with war is left alone.
  if (verb != kIst && verb != kSind && verb != kBist && verb != kSeid) return;
  int last = 4;
  while (!EndsClause(sn, last + 1, kCoordinateBoundary)) ++last;
  if (!SubclassIs(WordEntry(sn, last, 1), WordClass::Noun)) return;
  WriteFixedWord(sn, 1, kSkolko.view());
  // Word 2 takes the kNounWord column of the first matching row.
  WriteFixedWord(sn, 2, age.front()[de_ru::lexicon::age_questions::kNounWord]);
  // Each word from 4 to last gets the dative.
  for (int w = 4; w <= last; ++w) SetCaseOfWord(sn, w, Case::Dative);
}

void QuestionPronounAfterPreposition(Sentence& sn) {
  // The forms by Russian case, 1 to 6: кто and что.
  for (int w = 2; w < sn.WordCount; ++w) {
    const platform::String255 s = LowerSourceWord(sn, w);
    const bool person = s == kWer || s == kWen || s == kWem;
    if (!person && s != kWas) continue;
    const TReadingEntry* p = WordEntry(sn, w - 1, 1);
    // The word before must be a preposition with one reading, of both subclass and class
    // preposition, and with a one-character Code30.
    if (!SubclassIs(p, WordClass::Preposition) || !ClassIs(p, WordClass::Preposition) ||
        ReadingCountOf(sn, w - 1) != 1 || p->Code30.size() != 1)
      continue;
    // The forms are listed in this order of the cases.
    static constexpr Case kCases[] = {Case::Nominative, Case::Genitive,     Case::Dative,
                                      Case::Accusative, Case::Instrumental, Case::Prepositional};
    // The case the preposition governs is mapped to its position in kCases. For the instrumental
    // the position is 4.
    const Case c = p->GovernedCase();
    const int count = static_cast<int>(std::size(kCases));
    int index = 0;
    while (index < count && kCases[index] != c) ++index;
    // A governed case that is not in kCases leaves the word as it is.
    if (index == count) continue;
    std::string_view forms = person ? kKtoForms.view() : kChtoForms.view();
    // Drops one space-separated form for each step, so position 4 skips four forms and keeps the
    // fifth.
    for (int k = 0; k < index; ++k) forms.remove_prefix(forms.find(' ') + 1);
    // The last form has no space after it, so find returns npos and substr takes the rest of the
    // string.
    WriteFixedWord(sn, w, forms.substr(0, forms.find(' ')));
  }
}

void WasKostetAsSkolko(Sentence& sn) {
  // was must be the first word and ? the last, in a sentence of at least three words.
  if (sn.WordCount < 3 || !SourceIs(sn, sn.WordCount, "?") || LowerSourceWord(sn, 1) != kWas) return;
  const TReading* r = de_ru::First(sn, 2);
  // Only the second word's first reading is checked. It must be a verb whose base is in
  // kPriceVerbs, and only word 1 is rewritten.
  if (r != nullptr && de_ru::lexicon::kPriceVerbs.Contains(r->BaseText.view()) && IsVerbWord(sn, 2)) WriteFixedWord(sn, 1, kSkolko.view());
}

}  // namespace mireld
