#include "module/rules_de_ru/instruction_infinitives.h"

#include <string_view>

#include "module/grammar/sentence.h"
#include "module/model/agreement.h"
#include "module/model/class_codes.h"
#include "module/model/reading_queries.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"

namespace mireld {

namespace {

using de_ru::First;
namespace words = de_ru::words;

// The analysis codes the form an infinitive shares with the plural (43)
// and the one of a verb in -eln, -ern (45); a form of sein has another. A
// participle in -en may share the code (geschlossen): its kind tells it.
bool MayBeInfinitive(const TReadingEntry* e) {
  return e != nullptr && SubclassIs(e, WordClass::Verb) && (e->FormClass == 43 || e->FormClass == 45) &&
         e->Participle() != ParticipleKind::GeStripped && e->Participle() != ParticipleKind::WithoutGe;
}

// Some reading of word w is a verb that may be the infinitive.
bool WordMayBeInfinitive(Sentence& sn, int w) {
  for (const TReading* r = First(sn, w); r != nullptr; r = r->Next)
    if (MayBeInfinitive(EntryOf(r, 1))) return true;
  return false;
}

bool IsVerbWord(Sentence& sn, int w) { return SubclassIs(WordEntry(sn, w, 1), WordClass::Verb); }

bool TakesObject(Sentence& sn, int w) {
  for (const TReading* r = First(sn, w); r != nullptr; r = r->Next)
    for (int n = 1; n <= r->EntryCount; ++n)
      if (const TReadingEntry* e = EntryOf(r, n); e != nullptr && e->ObjectKind() == VerbObject::Transitive)
        return true;
  return false;
}

// A modal or auxiliary before the last verb is the finite verb in second
// place whose infinitive ends the clause (Die Kinder wollen Fußball
// spielen.), as an infinitive before lassen is not (Den Teig ruhen lassen.).
bool IsFiniteInSecondPlace(Sentence& sn, int w) {
  const VerbType t = WordEntry(sn, w, 1)->Verb();
  return t == VerbType::Modal || t == VerbType::Haben || t == VerbType::Sein || t == VerbType::Werden;
}

bool IsCoordinator(Sentence& sn, int w) {
  const platform::String255& s = LowerSourceWord(sn, w);
  return s == words::kUnd || s == words::kOder;
}

// Every word before the last is one an instruction holds: no comma, no
// subordinator, no subject pronoun, no verb that must be finite; each verb
// stands before und, oder or the end. The last verb's word, or 0.
int InstructionVerb(Sentence& sn) {
  const std::string_view end = First(sn, sn.WordCount)->SourceText.view();
  if (end != words::kFullStop && end != words::kExclamationMark) return 0;
  const int verb = sn.WordCount - 1;
  if (verb < 2 || !IsVerbWord(sn, verb) || !WordMayBeInfinitive(sn, verb)) return 0;
  for (int w = 1; w < verb; ++w) {
    const TReadingEntry* e = WordEntry(sn, w, 1);
    if (e == nullptr || First(sn, w)->SourceText.view() == words::kComma || SubclassIs(e, WordClass::Subordinator) ||
        SubjectPronounPerson(sn, w).Found())
      return 0;
    if (IsVerbWord(sn, w) && (!WordMayBeInfinitive(sn, w) || IsFiniteInSecondPlace(sn, w) ||
                              !(IsCoordinator(sn, w + 1) || w + 1 == verb)))
      return 0;
  }
  return verb;
}

// The noun of the group that opens the sentence (articles and adjectives
// before it); 0 where none does.
int OpeningNoun(Sentence& sn) {
  int n = 1;
  while (n < sn.WordCount && IsNounGroupWord(sn, n)) ++n;
  return SubclassIs(WordEntry(sn, n, 1), WordClass::Noun) ? n : 0;
}

// The verb of word w keeps its readings that may be the infinitive.
void KeepInfinitive(Sentence& sn, int w) {
  for (TReading* r = First(sn, w); r != nullptr;) {
    if (!MayBeInfinitive(EntryOf(r, 1)) && ReadingCountOf(sn, w) >= 2) DeleteReading(sn, w, r);
    else r = r->Next;
  }
}

// The noun groups no preposition governs keep their accusative pairs.
void GroupsAsObjects(Sentence& sn, int verb) {
  bool governed = false;
  for (int w = 1; w < verb; ++w) {
    const TReadingEntry* e = WordEntry(sn, w, 1);
    if (SubclassIs(e, WordClass::Preposition)) {
      governed = true;
      continue;
    }
    const bool noun = SubclassIs(e, WordClass::Noun);
    if (!governed && (noun || IsNounGroupWord(sn, w)) && HasCase(e, Case::Accusative))
      ReduceReadingFeatures(sn, w, 1, static_cast<char>(Case::Accusative));
    if (noun) governed = false;
  }
}

}  // namespace

void InfinitiveOfAnInstruction(Sentence& sn) {
  const int verb = InstructionVerb(sn);
  if (verb == 0) return;
  const int opening = OpeningNoun(sn);
  if (opening != 0) {
    // Die Kinder spielen: the group may be the subject of a verb second.
    if (opening + 1 == verb || !TakesObject(sn, verb)) return;
    if (!HasCase(WordEntry(sn, opening, 1), Case::Accusative)) return;
  }
  for (int w = 1; w <= verb; ++w)
    if (IsVerbWord(sn, w)) KeepInfinitive(sn, w);
  GroupsAsObjects(sn, verb);
}

}  // namespace mireld
