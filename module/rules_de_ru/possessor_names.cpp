#include "module/rules_de_ru/possessor_names.h"

#include "module/grammar/name_reading.h"
#include "module/grammar/sentence.h"
#include "module/model/name_paradigm.h"
#include "module/model/name_transcription.h"
#include "module/model/sentence_queries.h"
#include "module/model/word_movement.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"

namespace mireld {

namespace {

using de_ru::First;

// Word w is a name in the genitive with its -s (Toms, Marias), not a noun
// of the dictionaries.
bool IsGenitiveName(Sentence& sn, int w) {
  const TReading* r = First(sn, w);
  const TReadingEntry* e = WordEntry(sn, w, 1);
  if (r == nullptr || !SubclassIs(e, WordClass::Noun) || e->FeatureCount < 1 || !e->Pair(1).CaseIs(Case::Genitive))
    return false;
  const std::string_view src = r->SourceText.view(), base = r->BaseText.view();
  static constexpr std::string_view kGenitiveS = "s";
  if (src.size() != base.size() + 1 || src.substr(0, base.size()) != base || !src.ends_with(kGenitiveS)) return false;
  const TReadingEntry* t = TargetMemberOf(r, 1);
  return r->ListedName || (t != nullptr && !t->Form.empty() && sn.Source->TargetLetters.IsUpper(t->Form[1]));
}

// The noun of the group after word w: adjectives and participles passed
// over (an article cannot follow the name); 0 when there is none.
int NounAfter(Sentence& sn, int w) {
  int n = w + 1;
  while (n < sn.WordCount && (SubclassIs(WordEntry(sn, n, 1), WordClass::Adjective) ||
                              SubclassIs(WordEntry(sn, n, 1), WordClass::PronounAdjective)))
    ++n;
  return n < sn.WordCount && SubclassIs(WordEntry(sn, n, 1), WordClass::Noun) ? n : 0;
}

// Word w is one no dictionary knows: a member with no class, its text
// written as it stands.
bool IsUnknownWord(Sentence& sn, int w) {
  const TReading* r = First(sn, w);
  const TReadingEntry* e = WordEntry(sn, w, 1);
  return r != nullptr && r->EntryTotal >= 1 && e != nullptr && e->SubclassCode.empty() && !r->SourceText.empty();
}

}  // namespace

void UnknownGenitiveName(Sentence& sn) {
  static constexpr std::string_view kGenitiveS = "s";
  for (int w = 1; w < sn.WordCount - 1; ++w) {
    TReading* r = First(sn, w);
    if (!IsUnknownWord(sn, w) || r->Next != nullptr) continue;
    const std::string_view text = r->SourceText.view();
    if (text.size() < 3 || !text.ends_with(kGenitiveS) || text.ends_with("ss") ||
        !sn.Source->Letters.IsUpper(text[0]))
      continue;
    // A pronoun or article a small dictionary lacks is no name (Das Haus).
    if (OneOf(LowerSourceWord(sn, w).view(), de_ru::words::kNeuterPronouns) ||
        LowerSourceWord(sn, w).view() == de_ru::words::kDes)
      continue;
    // An article before it makes it a noun of its own (des Ken's).
    if (w > 1 && (SubclassIs(WordEntry(sn, w - 1, 1), WordClass::Article) || IsUnknownWord(sn, w - 1))) continue;
    if (NounAfter(sn, w) == 0) continue;
    const std::string_view stem = text.substr(0, text.size() - 1);
    platform::String255 name;
    TranscribeName(false, stem, name);
    if (name.empty()) continue;
    const Gender gender = static_cast<Gender>(GuessNameGender(name.view()));
    const NameParadigm p = ChooseNameParadigm(name.view(), static_cast<char>(gender));
    grammar::MakeNameReading(*r, name.view().substr(0, p.StemLength), p.Key, gender);
    r->BaseText = stem;
    TReadingEntry* e = WordEntry(sn, w, 1);
    e->FeatureCount = 1;
    e->Pair(1).Set(Case::Genitive, gender);
  }
}

void PossessorNameAfterNoun(Sentence& sn) {
  for (int w = 1; w < sn.WordCount - 1; ++w) {
    if (!IsGenitiveName(sn, w)) continue;
    const int n = NounAfter(sn, w);
    if (n == 0 || IsGenitiveName(sn, n)) continue;
    MoveWordRight(sn, static_cast<std::int16_t>(n + 1), static_cast<std::int16_t>(w));
    w = n;
  }
}

}  // namespace mireld
