#include "module/rules_de_ru/preposition_senses.h"

#include "module/grammar/sentence.h"
#include <charconv>
#include <string_view>
#include <system_error>

#include "module/grammar/rule_names_de_ru.h"
#include "module/model/class_codes.h"
#include "module/model/letters.h"
#include "module/model/sentence_queries.h"
#include "module/model/word_forms.h"
#include "module/model/word_movement.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"
#include "module/rules_de_ru/superlatives.h"
#include "platform/strings/literals.h"

namespace mireld {

using de_ru::words::kNa;
using de_ru::words::kV;

namespace {

using de_ru::First;
using de_ru::PrepositionMember;


namespace lexicon = de_ru::lexicon;

// Each step asks it of every word: a word whose first letter is not the
// preposition's is turned away before its members are walked.
bool IsPreposition(Sentence& sn, int w, std::string_view german) {
  if (First(sn, w)->SourceText.size() != german.size()) return false;
  if (!german.empty() && !GermanPlainFormMayBeginWith(sn, w, german[0])) return false;
  return PrepositionMember(sn, w) != nullptr && LowerSourceWord(sn, w) == german;
}

bool IsGroupWord(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  return SubclassIs(e, WordClass::Article) || SubclassIs(e, WordClass::Adjective) ||
         SubclassIs(e, WordClass::PronounAdjective) || SubclassIs(e, WordClass::Numeral);
}

// The noun of the group after word w (articles, numerals and adjectives
// passed over); 0 when none.
int GroupNounAfter(Sentence& sn, int w) {
  int n = w + 1;
  while (n < sn.WordCount && IsGroupWord(sn, n)) ++n;
  return n < sn.WordCount && SubclassIs(WordEntry(sn, n, 1), WordClass::Noun) ? n : 0;
}

// A numeral: its Russian member is coded as one (the class byte 2).
bool IsNumeral(const TReadingEntry* e) { return e->Code30.view() == std::string_view("\x02", 1); }

// The first word after word w that is no word of degree before a number:
// an adverb, or an adjective without an ending (rund, etwa, fast,
// ungefähr, durchschnittlich fünf Prozent).
int AfterWordsOfDegree(Sentence& sn, int w) {
  int n = w + 1;
  while (n < sn.WordCount) {
    const TReadingEntry* e = WordEntry(sn, n, 1);
    if (e == nullptr || IsNumeral(e)) break;
    if (!SubclassIs(e, WordClass::Adverb) && !(SubclassIs(e, WordClass::Adjective) && e->FormClass == 0)) break;
    ++n;
  }
  return n;
}

bool IsNounAt(Sentence& sn, int w) { return SubclassIs(WordEntry(sn, w, 1), WordClass::Noun); }

bool IsProperName(Sentence& sn, int w) {
  TReading* r = First(sn, w);
  const TReadingEntry* t = SubclassIs(EntryOf(r, 1), WordClass::Noun) ? TargetMemberOf(r, 1) : nullptr;
  return t != nullptr && !t->Form.empty() && sn.Source->TargetLetters.IsUpper(t->Form[1]);
}

std::string_view BaseOf(Sentence& sn, int w) { return First(sn, w)->BaseText.view(); }

// The preposition of word w written as `russian`, governing `russianCase`.
void Retarget(Sentence& sn, int w, std::string_view russian, Case russianCase) {
  KeepFirstReading(sn, w);
  TReadingEntry* p = PrepositionMember(sn, w);
  p->Form = russian;
  p->SetGovernedCase(russianCase);
}

void SetGroupCase(Sentence& sn, int from, int to, Case c) {
  for (int w = from; w <= to; ++w)
    for (TReading* r = First(sn, w); r != nullptr; r = r->Next)
      for (int n = 1; n <= r->EntryTotal; ++n) {
        TReadingEntry* e = EntryOf(r, n);
        if (ClassIs(e, WordClass::Noun) || ClassIs(e, WordClass::Adjective) || ClassIs(e, WordClass::PronounAdjective))
          e->SetTargetCase(c);
      }
}

// The group between word w and its noun counts: a numeral or ein (in zwei
// Wochen, seit einer Stunde).
bool GroupIsCounted(Sentence& sn, int w, int noun) {
  for (int k = w + 1; k < noun; ++k) {
    const TReadingEntry* e = WordEntry(sn, k, 1);
    if (e != nullptr && e->Code30.view() == std::string_view("\x02", 1)) return true;
    const platform::String255 s = LowerSourceWord(sn, k);
    if (s == de_ru::words::kEin || s == de_ru::words::kEine || s == de_ru::words::kEiner || s == de_ru::words::kEinem ||
        s == de_ru::words::kEinen)
      return true;
  }
  return false;
}

// schon in the clause of word w.
bool SchonInClause(Sentence& sn, int w) {
  for (int k = w - 1; k >= 1 && First(sn, k)->SourceText.view() != ","; --k)
    if (LowerSourceWord(sn, k) == de_ru::words::kSchon) return true;
  for (int k = w + 1; k <= sn.WordCount && First(sn, k)->SourceText.view() != ","; ++k)
    if (LowerSourceWord(sn, k) == de_ru::words::kSchon) return true;
  return false;
}

// A part of the day said by its instrumental after this preposition.
bool IsPartOfDayAfter(std::string_view noun, std::string_view preposition) {
  for (const grammar::RuleRow row : lexicon::kPartsOfDay.Rows(noun))
    if (row[lexicon::parts_of_day::kPreposition] == preposition) return true;
  return false;
}

// A numeral that may name an hour of the clock: a word, or digits up to 24.
bool IsClockNumber(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  if (e == nullptr || e->Code30.view() != std::string_view("\x02", 1)) return false;
  const std::string_view s = First(sn, w)->SourceText.view();
  int value = 0;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (end == s.data()) return true;
  return error == std::errc() && end == s.data() + s.size() && value >= 0 && value <= 24;
}

// The noun or pronoun at word n is only a nominative: the subject, which
// the order steps put before its verb (Um acht der Zug kommt), no group a
// numeral before it counts.
bool IsOnlyNominative(Sentence& sn, int n) {
  const TReadingEntry* e = WordEntry(sn, n, 1);
  if (!SubclassIs(e, WordClass::Noun) || e->FeatureCount < 1) return false;
  for (int k = 1; k <= e->FeatureCount && k <= kMaxFeaturePairs; ++k)
    if (!e->Pair(k).CaseIs(Case::Nominative)) return false;
  return true;
}

// Word w starts no noun group a numeral could count.
bool EndsNumberAlone(Sentence& sn, int w) {
  if (w > sn.WordCount || (!IsGroupWord(sn, w) && !IsNounAt(sn, w))) return true;
  int n = w;
  while (n < sn.WordCount && IsGroupWord(sn, n)) ++n;
  return IsOnlyNominative(sn, n);
}

}  // namespace

void InAsAfterTime(Sentence& sn) {
  for (int w = 1; w < sn.WordCount - 1; ++w) {
    if (!IsPreposition(sn, w, de_ru::words::kIn)) continue;
    const int noun = GroupNounAfter(sn, w);
    if (noun != 0 && lexicon::kStretchesOfTime.Contains(BaseOf(sn, noun)) && GroupIsCounted(sn, w, noun))
      Retarget(sn, w, de_ru::words::kCherez.view(), Case::Accusative);
  }
}

void NachAsAfterTime(Sentence& sn) {
  for (int w = 1; w < sn.WordCount - 1; ++w) {
    if (!IsPreposition(sn, w, de_ru::words::kNach)) continue;
    const int noun = GroupNounAfter(sn, w);
    if (noun != 0 && lexicon::kStretchesOfTime.Contains(BaseOf(sn, noun)) && GroupIsCounted(sn, w, noun))
      Retarget(sn, w, de_ru::words::kCherez.view(), Case::Accusative);
  }
}

void SeitAsDuration(Sentence& sn) {
  for (int w = 1; w < sn.WordCount - 1; ++w) {
    if (!IsPreposition(sn, w, de_ru::words::kSeit)) continue;
    const int noun = GroupNounAfter(sn, w);
    if (noun == 0 || !lexicon::kStretchesOfTime.Contains(BaseOf(sn, noun)) || !GroupIsCounted(sn, w, noun)) continue;
    SetGroupCase(sn, w + 1, noun, Case::Accusative);
    WriteFixedWord(sn, w, SchonInClause(sn, w) ? "" : de_ru::words::kUzhe.view());
  }
}

void FuerAsPlannedTime(Sentence& sn) {
  for (int w = 1; w < sn.WordCount - 1; ++w) {
    if (!IsPreposition(sn, w, de_ru::words::kFuer.view())) continue;
    const int noun = GroupNounAfter(sn, w);
    if (noun == 0 || !lexicon::kStretchesOfTime.Contains(BaseOf(sn, noun)) || !GroupIsCounted(sn, w, noun)) continue;
    Retarget(sn, w, kNa.view(), Case::Accusative);
  }
}

void UmAsClockTime(Sentence& sn) {
  for (int w = 1; w < sn.WordCount - 1; ++w) {
    if (!IsPreposition(sn, w, de_ru::words::kUm)) continue;
    const int noun = GroupNounAfter(sn, AfterWordsOfDegree(sn, w) - 1);
    if (noun != 0 && !lexicon::kHourNouns.Rows(BaseOf(sn, noun)).empty()) Retarget(sn, w, kV.view(), Case::Accusative);
  }
}

void UmBeforeBareHour(Sentence& sn) {
  for (int w = 1; w + 1 < sn.WordCount; ++w) {
    if (!IsPreposition(sn, w, de_ru::words::kUm) || !IsClockNumber(sn, w + 1) || !EndsNumberAlone(sn, w + 2)) continue;
    Retarget(sn, w, kV.view(), Case::Accusative);
  }
}

void GegenBeforeHour(Sentence& sn) {
  for (int w = 1; w + 1 < sn.WordCount; ++w) {
    if (!IsPreposition(sn, w, de_ru::words::kGegen) || !IsClockNumber(sn, w + 1)) continue;
    const bool hour = !lexicon::kHourNouns.Rows(BaseOf(sn, w + 2)).empty();
    if (hour || EndsNumberAlone(sn, w + 2)) Retarget(sn, w, de_ru::words::kOkolo.view(), Case::Genitive);
  }
}

// um fünf Prozent, um drei Jahre älter → на пять процентов, на три года: um
// right before a numeral and its noun says by how much; clock times are in.
// Words of degree may stand between (um rund fünf Prozent, um ungefähr zehn
// Minuten).
void UmAsDifference(Sentence& sn) {
  for (int w = 1; w < sn.WordCount - 1; ++w) {
    if (!IsPreposition(sn, w, de_ru::words::kUm)) continue;
    const int number = AfterWordsOfDegree(sn, w);
    const TReadingEntry* next = WordEntry(sn, number, 1);
    if (next == nullptr || next->Code30.view() != std::string_view("\x02", 1)) continue;
    const int noun = GroupNounAfter(sn, number - 1);
    if (noun != 0 && !IsOnlyNominative(sn, noun) && lexicon::kHourNouns.Rows(BaseOf(sn, noun)).empty())
      Retarget(sn, w, kNa.view(), Case::Accusative);
  }
}

void NachBeforePlaceName(Sentence& sn) {
  for (int w = 1; w < sn.WordCount - 1; ++w) {
    if (!IsPreposition(sn, w, de_ru::words::kNach)) continue;
    const TReading* next = First(sn, w + 1);
    const std::string_view s = next->SourceText.view();
    if (s.empty() || !IsGermanUpper(s[0]) || IsGroupWord(sn, w + 1)) continue;
    // A name the dictionaries lack, or one they give with a Russian capital.
    if (next->WordSpan > 0 && !IsProperName(sn, w + 1)) continue;
    Retarget(sn, w, kV.view(), Case::Accusative);
  }
}

void VorAsAgo(Sentence& sn) {
  for (int w = 1; w < sn.WordCount - 1; ++w) {
    if (!IsPreposition(sn, w, de_ru::words::kVor)) continue;
    const int noun = GroupNounAfter(sn, w);
    if (noun == 0 || !lexicon::kStretchesOfTime.Contains(BaseOf(sn, noun))) continue;
    SetGroupCase(sn, w + 1, noun, Case::Accusative);
    WriteFixedWord(sn, w, de_ru::words::kNazad.view());
    MoveWordRight(sn, static_cast<std::int16_t>(noun + 1), static_cast<std::int16_t>(w));
  }
}

namespace {

// The preposition of day_order_adjectives for word w, by any of its readings
// (zweiten is also the noun Zweite's); в for an ordinal in digits.
std::string_view DayOrderPreposition(Sentence& sn, int w) {
  for (TReading* r = First(sn, w); r != nullptr; r = r->Next) {
    const grammar::RuleRows rows = lexicon::kDayOrderAdjectives.Rows(r->BaseText.view());
    if (!rows.empty()) return rows.front()[lexicon::day_order_adjectives::kPreposition];
  }
  const TReadingEntry* e = WordEntry(sn, w, 1);
  return SubclassIs(e, WordClass::Adjective) && e->SourceAdjectiveKind() == AdjectiveKind::Numeral ? kV.view()
                                                                                                  : std::string_view();
}

}  // namespace

void AmBeforeDayOfOrder(Sentence& sn) {
  for (int w = 1; w < sn.WordCount - 1; ++w) {
    const int am = AmWordCount(sn, w);
    if (am == 0) continue;
    const int noun = GroupNounAfter(sn, w + am - 1);
    if (noun == 0 || !lexicon::kDaysNamedByOrder.Contains(BaseOf(sn, noun))) continue;
    std::string_view preposition;
    int a = w + am;
    for (; a < noun && preposition.empty(); ++a) preposition = DayOrderPreposition(sn, a);
    if (preposition.empty()) continue;
    MoveReadingWithClassToFront(sn, a - 1, WordClass::Adjective);
    // на следующий день: the preposition says it, the group is accusative.
    WriteFixedWord(sn, w, preposition);
    for (int k = w + 1; k < w + am; ++k) WriteFixedWord(sn, k, "");
    SetGroupCase(sn, w + am, noun, Case::Accusative);
    w = noun;
  }
}

void AmAsTimeOfDay(Sentence& sn) {
  for (int w = 1; w < sn.WordCount - 1; ++w) {
    if (First(sn, w)->SourceText.size() != 2 || PrepositionMember(sn, w) == nullptr) continue;
    platform::String255 s = LowerSourceWord(sn, w);
    if (AmWordCount(sn, w) != 0) s = de_ru::words::kAm;
    if (s == de_ru::words::kIm) s = de_ru::words::kIn;
    if (s != de_ru::words::kAm && s != de_ru::words::kIn) continue;
    const int noun = GroupNounAfter(sn, w);
    if (noun == 0) continue;
    const std::string_view base = BaseOf(sn, noun);
    if (IsPartOfDayAfter(base, s.view())) {
      // утром, ночью: the instrumental alone.
      WriteFixedWord(sn, w, "");
      SetGroupCase(sn, w + 1, noun, Case::Instrumental);
    } else if (s == de_ru::words::kAm && lexicon::kWeekdays.Contains(base)) {
      Retarget(sn, w, kV.view(), Case::Accusative);
    }
  }
}

void MitVehicle(Sentence& sn) {
  for (int w = 1; w < sn.WordCount - 1; ++w) {
    if (!IsPreposition(sn, w, de_ru::words::kMit)) continue;
    const int noun = GroupNounAfter(sn, w);
    if (noun != 0 && lexicon::kVehicles.Contains(BaseOf(sn, noun))) Retarget(sn, w, kNa.view(), Case::Prepositional);
  }
}

void ZuPlaceGoneTo(Sentence& sn) {
  for (int w = 1; w < sn.WordCount - 1; ++w) {
    if (PrepositionMember(sn, w) == nullptr) continue;
    const platform::String255 s = LowerSourceWord(sn, w);
    if (s != de_ru::words::kZu && s != de_ru::words::kZum && s != de_ru::words::kZur) continue;
    const int noun = GroupNounAfter(sn, w);
    if (noun == 0) continue;
    const std::string_view base = BaseOf(sn, noun);
    if (lexicon::kPlacesWithNa.Contains(base)) Retarget(sn, w, kNa.view(), Case::Accusative);
    else if (lexicon::kPlacesWithV.Contains(base)) Retarget(sn, w, kV.view(), Case::Accusative);
  }
}

void PrepositionSenses(Sentence& sn) {
  UmAsClockTime(sn);
  UmBeforeBareHour(sn);
  GegenBeforeHour(sn);
  UmAsDifference(sn);
  NachBeforePlaceName(sn);
  VorAsAgo(sn);
  AmBeforeDayOfOrder(sn);
  AmAsTimeOfDay(sn);
  MitVehicle(sn);
  ZuPlaceGoneTo(sn);
  InAsAfterTime(sn);
  NachAsAfterTime(sn);
  SeitAsDuration(sn);
  FuerAsPlannedTime(sn);
}

}  // namespace mireld
