#include "module/rules_ru_de/german_counted_subject.h"

#include <cctype>
#include <cstdint>
#include <string_view>

#include "module/grammar/sentence.h"
#include "module/rules_ru_de/german_generation_support.h"

namespace mireld {

namespace {

using namespace german_generation;

// A number: digits, or a numeral of the dictionary.
bool IsCountingNumber(Sentence& sn, int w) {
  const std::string_view source = SourceOf(sn, w);
  if (!source.empty() && std::isdigit(static_cast<unsigned char>(source[0])) != 0) return true;
  const TReadingEntry* number = WordEntry(sn, w, 1);
  return number != nullptr && number->TargetAdjectiveKind() == AdjectiveKind::TargetNumeral;
}

bool NominativeOrAccusative(Sentence& sn, int w) {
  const Case c = CaseAt(sn, w, 1);
  return c == Case::Nominative || c == Case::Accusative;
}

// The counted words take the genitive after the number (два человека, пять
// студентов), or its case where the analysis reads them with it.
bool CountedCase(Sentence& sn, int w) { return NominativeOrAccusative(sn, w) || CaseAt(sn, w, 1) == Case::Genitive; }

}  // namespace

int CountedSubjectFrom(Sentence& sn, int w, int verb, int verbMember) {
  const TReadingEntry* v = WordEntry(sn, verb, verbMember);
  if (v == nullptr || !v->Pair(1).NumberIs(Number::Plural) || w < 1 || w >= verb || !IsCountingNumber(sn, w) ||
      !(SubIsZero(sn, w, 1) || NominativeOrAccusative(sn, w)))
    return 0;
  int x = w + 1;
  while (x < verb && WordClassIs(sn, x, 1, WordClass::Adjective) && CountedCase(sn, x)) ++x;
  return x < verb && WordClassIs(sn, x, 1, WordClass::Noun) && CountedCase(sn, x) ? x : 0;
}

int CountedSubjectStart(Sentence& sn, int first, int verb, int verbMember) {
  for (int w = first; w < verb; ++w) {
    if (WordClassIs(sn, w, 1, WordClass::Preposition)) {
      // The preposition's own group: a number there is no subject (В 2019 году).
      std::int16_t nw = 0, ne = 0, notFound = 1;
      FindFollowingNoun(sn, w, nw, ne, notFound);
      if (notFound != 0) return 0;
      w = nw;
      continue;
    }
    if (CountedSubjectFrom(sn, w, verb, verbMember) != 0) return w;
  }
  return 0;
}

}  // namespace mireld
