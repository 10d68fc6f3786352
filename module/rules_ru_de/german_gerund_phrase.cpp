#include "module/rules_ru_de/german_gerund_phrase.h"

#include "module/grammar/rule_names_ru_de.h"
#include "module/model/word_movement.h"
#include "module/rules_ru_de/german_generation_support.h"
#include "module/rules_ru_de/german_participle_clause.h"

namespace mireld {

using namespace rules_ru::words;
using namespace german_generation;

namespace {

enum class Gerund { kNone, kPresent, kPast };

bool EndsWithPastGerundEnding(std::string_view word) {
  for (std::size_t n = 2; n <= 5 && n < word.size(); ++n)
    if (ru_de::lexicon::kPastGerundEndings.Contains(word.substr(word.size() - n))) return true;
  return false;
}

Gerund GerundAt(Sentence& sn, int w) {
  const TReadingEntry* m = WordEntry(sn, w, 1);
  if (m == nullptr || !SubclassIs(m, WordClass::Adverb) || !WordClassIs(sn, w, 1, WordClass::Adverb)) return Gerund::kNone;
  const std::string_view form = m->Form.view();
  if (form.find(' ') != std::string_view::npos) return Gerund::kNone;
  if (!PresentParticipleStem(form).empty() && form.ends_with(kShortPresentParticipleEnding)) return Gerund::kPresent;
  // An adverb's form has no adjective ending: gekommen stays whole.
  const bool participle = form.size() > 3 && (form.ends_with(kWeakParticipleEnding) || form.ends_with(kStrongParticipleEnding));
  if (participle && EndsWithPastGerundEnding(rules_ru::LowerFirstRussianSourceWord(sn, w).view()))
    return Gerund::kPast;
  return Gerund::kNone;
}

// The last word of the phrase that begins after w: the word before the next
// comma or the clause's end, or before a verb the clause order put there
// (Sie hat beim Fenster, auf die Straße guckend gesessen).
int PhraseEnd(Sentence& sn, int w) {
  int x = w + 1;
  while (x <= sn.WordCount && SourceOf(sn, x) != "," && !EndsClause(sn, x, kPunctuationEnd) && !SubIsVerb(sn, x, 1))
    ++x;
  return x - 1;
}

// не + a present gerund: ohne, then zu + the infinitive (kennend: zu kennen).
void OhneZuForNegatedGerund(Sentence& sn, int ne, int w) {
  TReadingEntry* negation = WordEntry(sn, ne, 1);
  TReadingEntry* gerund = WordEntry(sn, w, 1);
  const std::string_view stem = PresentParticipleStem(gerund->Form.view());
  const bool unstressed = stem.ends_with(kUnstressedEl) || stem.ends_with(kUnstressedEr);
  platform::String255 infinitive(kZu);
  infinitive += " ";
  infinitive += stem;
  infinitive += unstressed ? kShortPluralVerbEnding : kPluralVerbEnding;
  gerund->Form = infinitive.view();
  negation->Form = kOhne;
}

// не + a past gerund: ohne, then the participle and zu haben, or zu sein
// for a participle of the lexicon's participles_with_sein (не закончив
// работу: ohne die Arbeit beendet zu haben; не дойдя: ohne angekommen zu sein).
void OhneZuHabenForNegatedPastGerund(Sentence& sn, int ne, int w) {
  TReadingEntry* gerund = WordEntry(sn, w, 1);
  platform::String255 perfect(gerund->Form.view());
  const bool sein = ru_de::lexicon::kParticiplesWithSein.Contains(perfect.view());
  perfect += " ";
  perfect += kZu;
  perfect += " ";
  perfect += sein ? kSein : kHaben;
  gerund->Form = perfect.view();
  WordEntry(sn, ne, 1)->Form = kOhne;
}

}  // namespace

bool IsGerundWord(Sentence& sn, int w) { return GerundAt(sn, w) != Gerund::kNone; }

void GerundLastInItsPhrase(Sentence& sn) {
  for (int w = 1; w <= sn.WordCount; ++w) {
    const Gerund kind = GerundAt(sn, w);
    if (kind == Gerund::kNone) continue;
    const bool negated = w > 1 && rules_ru::LowerFirstRussianSourceWord(sn, w - 1) == kNe.view();
    // Не успев позавтракать: the gerund governs an infinitive, which ohne
    // would take; left as it is.
    const bool infinitive = SubIsVerb(sn, w + 1, 1) && WordEntry(sn, w + 1, 1)->Pair(1).Personless();
    if (negated && kind == Gerund::kPast && !infinitive) OhneZuHabenForNegatedPastGerund(sn, w - 1, w);
    else if (negated && kind == Gerund::kPresent) OhneZuForNegatedGerund(sn, w - 1, w);
    const int end = PhraseEnd(sn, w);
    if (end > w) MoveWordRight(sn, static_cast<std::int16_t>(end + 1), static_cast<std::int16_t>(w));
    w = end;
  }
}

}  // namespace mireld
