#include "module/rules_de_ru/particular_words.h"

#include "module/grammar/sentence.h"
#include <cstdint>
#include <string_view>

#include "module/grammar/rule_names_de_ru.h"
#include "module/model/sentence_queries.h"
#include "module/model/word_movement.h"
#include "module/model/class_codes.h"
#include "module/model/name_transcription.h"
#include "module/model/reading_queries.h"
#include "module/model/word_forms.h"
#include "module/model/word_table.h"
#include "module/morphology/russian_degrees.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/past_aspect.h"
#include "module/grammar/walk_direction.h"
#include "platform/strings/literals.h"
#include "platform/strings/short_string.h"

namespace mireld {

using namespace de_ru::words;

namespace {

using platform::String255;

// A number word in front of a unit, "über", "rund", "um" or a month.
// A noun of the dictionary that is no name: its Russian noun inflects (a
// key), and the dictionary does not mark it a name.
bool IsCommonNoun(Sentence& sn, int w) {
  const TReading* r = FirstReadingOf(sn, w);
  const TReadingEntry* t = r != nullptr ? TargetMemberOf(r, 1) : nullptr;
  return t != nullptr && !r->ListedName && ClassIs(t, WordClass::Noun) && !t->InflKey1.empty();
}

bool IsNumberMember(const TReadingEntry* e) {
  return SubclassIs(e, WordClass::Numeral) ||
         (SubclassIs(e, WordClass::Adjective) && e->SourceAdjectiveKind() == AdjectiveKind::Numeral);
}
bool IsVerbOrParticiple(const TReadingEntry* e) {
  return SubclassIs(e, WordClass::Verb) || SubclassIs(e, WordClass::PronounAdjective);
}
void Prefix(FormString& form, std::string_view head) {
  FormString f(head);
  f += form.view();
  form = f;
}
// The next word decides with all its readings of one subclass.
bool NextIsSettled(Sentence& sn, int w, WordClass code) {
  return SubclassIs(WordEntry(sn, w, 1), code) && ReadingsAgreeOnSubclass(sn, w);
}
// sein at the end of its clause after word w: the adjective w is its
// predicate (weil ich krank bin, dass Tom verheiratet ist), not an adverb of
// a verb; with es or das the subject Russian says it as the adverb (wenn es
// dunkel ist: когда темно; ob das richtig ist: правильно ли это).
bool IsPredicateBeforeSein(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w + 1, 1);
  if (!NextIsSettled(sn, w + 1, WordClass::Verb) || e->Verb() != VerbType::Sein) return false;
  for (int x = w - 1; x >= 1; --x) {
    const TReadingEntry* m = WordEntry(sn, x, 1);
    if (SubclassIs(m, WordClass::Dash) || SubclassIs(m, WordClass::ClauseBreak) ||
        SubclassIs(m, WordClass::Conjunction) || SubclassIs(m, WordClass::Subordinator))
      break;
    const std::string_view s = SourceOf(sn, x);
    const bool pronoun = s == kEs || s == kDas || s == kDies || s == kCapitalEs || s == kCapitalDas;
    // das after a comma and a noun is the relative pronoun (ein Auto, das schnell ist).
    const bool relative = x > 2 && SourceOf(sn, x - 1) == "," && SubclassIs(WordEntry(sn, x - 2, 1), WordClass::Noun);
    if (pronoun && !relative && !SubclassIs(WordEntry(sn, x + 1, 1), WordClass::Noun)) return false;
  }
  return true;
}
// A pronoun emptied earlier: no text, one reading.
bool IsEmptiedWord(Sentence& sn, int w) {
  return SubclassIs(WordEntry(sn, w, 1), WordClass::Adverb) && SourceOf(sn, w).empty() && ReadingCountOf(sn, w) == 1;
}
int EntryTotalOf(Sentence& sn, int w) {
  const TReading* r = (w >= 1 && w <= sn.WordCount) ? FirstReadingOf(sn, w) : nullptr;
  return r != nullptr ? r->EntryTotal : 0;
}
class WordRulePass {
 public:
  void Run(Sentence& sn) {
    if (sn.WordCount < 2) return;
    for (w_ = sn.WordCount - 1; w_ >= 1; --w_) {
      if (FirstReadingOf(sn, w_) == nullptr) continue;
      word_ = GetGermanSourceWord(sn, w_);
      if (w_ == 1) Salutation(sn);
      ChooseByConstruction(sn);
      ChooseParticularWordReadings(sn);
      PreferFullVerbs(sn);
      DropAuxiliaryReadings(sn);
      SetAsideGovernedPreposition(sn);
    }
    for (w_ = 1; w_ <= sn.WordCount - 1; ++w_) UnsAfterPreposition(sn);
  }

 private:
  int w_ = 0;
  String255 word_;

  void Salutation(Sentence& sn) {
    std::string_view s1 = SourceOf(sn, 1);
    if (!de_ru::lexicon::kSalutations.Contains(s1)) return;
    if (sn.WordCount < 2 || SlotAt(sn, 2).CapCode != 1) return;
    if (!(SourceOf(sn, 3) == "," || sn.WordCount == 3)) return;
    if (!SubclassIs(WordEntry(sn, 2, 1), WordClass::Noun) || FirstReadingOf(sn, 2)->Sense() == SenseMark::Title) return;
    // A common noun the dictionary knows is no name: the adjective takes its
    // Russian gender (Liebes Kind → Дорогой ребенок, Liebe Kollegen →
    // Дорогие коллеги).
    if (IsCommonNoun(sn, 2)) {
      SalutationAdjective(sn, CommonNounGender(sn, 2));
      // One calls in the nominative.
      SetCaseOfWord(sn, 1, Case::Nominative);
      SetCaseOfWord(sn, 2, Case::Nominative);
      return;
    }
    std::string_view ending = s1.substr(s1.size() - 2);
    KeepFirstReading(sn, 2);
    TReading* r2 = FirstReadingOf(sn, 2);
    TReadingEntry* e2 = EntryAt(r2, 1);
    e2->SetSourceClass(WordClass::Adverb);
    e2->SetTargetClass(WordClass::Adverb);
    // The name in Russian letters: its Latin-1 bytes would be other letters.
    String255 name;
    TranscribeName(false, r2->SourceText.view(), name);
    e2->Form = name.view();
    SalutationAdjective(sn, ending == kEndingEr   ? Gender::Masculine
                            : ending == kEndingEs ? Gender::Neuter
                                                  : Gender::Feminine);
  }

  // The salutation's first word is the adjective (дорогой) in gender g.
  static void SalutationAdjective(Sentence& sn, Gender gender) {
    KeepReadingsOfClass(sn, 1, WordClass::Adjective);
    for (TReading* r = FirstReadingOf(sn, 1); r != nullptr; r = r->Next)
      if (TReadingEntry* e = EntryAt(r, 1)) e->Pair(1).SetGender(gender);
  }

  // The Russian gender of the noun at w, or the plural of a German plural.
  static Gender CommonNounGender(Sentence& sn, int w) {
    const TReadingEntry* e = WordEntry(sn, w, 1);
    if (e->FeatureCount >= 1 && e->Pair(1).GenderIs(Gender::Plural)) return Gender::Plural;
    const Gender g = TargetMemberOf(FirstReadingOf(sn, w), 1)->NounGender();
    return g == Gender::Feminine || g == Gender::Neuter || g == Gender::Plural ? g : Gender::Masculine;
  }

  void ChooseByConstruction(Sentence& sn) {
    if (Negation(sn)) return;
    if (MoveOb(sn)) return;
    if (Date(sn)) return;
    if (Tonnes(sn)) return;
    if (AdjectiveOrPronoun(sn)) return;
    if (Adverb(sn)) return;
    if (Zu(sn)) return;
    ReflexiveVerb(sn);
  }

  // Stop of the negation walks: a verb, a participle (the passive's short
  // one too: Niemand wurde verletzt), a comma or "und".
  static bool NegationStop(Sentence& sn, std::int16_t w, std::int16_t n) {
    const TReadingEntry* e = WordEntry(sn, w, n);
    return SubclassIs(e, WordClass::Verb) || SubclassIs(e, WordClass::ReflexiveVerb) || IsPassiveParticiple(e) ||
           SubclassIs(e, WordClass::PronounAdjective) || SourceOf(sn, w) == "," || GetGermanSourceWord(sn, w) == kUnd;
  }
  // The form of member n of word w, as its first reading has it.
  static std::string_view TargetFormOf(Sentence& sn, int w, int n) {
    TReading* r = FirstReadingOf(sn, w);
    const TReadingEntry* e = TargetMemberOf(r, n);
    return e != nullptr ? e->Form.view() : std::string_view();
  }
  static void NegateWord(Sentence& sn, int w, int n) {
    const std::string_view ne = kNeBeforeWord.view().substr(0, kNeBeforeWord.view().size() - 1);
    for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) {
      TReadingEntry* e = TargetMemberOf(r, n);
      if (e == nullptr) continue;
      // A copula Russian leaves out keeps only its negation.
      if (e->Form.view() == kUnsaidForm) e->Form = ne;
      else Prefix(e->Form, kNeBeforeWord.view());
    }
  }
  // Written as nothing: an uninflected member with no form.
  static void DropWord(Sentence& sn, int w) {
    for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) {
      for (int k = 1; k <= r->EntryCount2; ++k) {
        if (TReadingEntry* e = EntryAt(r, k)) {
          e->SetTargetClass(WordClass::Adverb);
          e->SetSourceClass(WordClass::Adverb);
          e->Form = kUnsaidForm;
        }
      }
    }
  }

  // The object a "kein" group makes of a negated verb is genitive in Russian,
  // and the verb's не says all the negation: Ich trinke keinen Kaffee → Я не
  // пью кофе, Ich brauche keine Hilfe → не нуждаюсь помощи. A group that can
  // only be the nominative (Da kommt kein Mensch) keeps никакой.
  static bool MayBeObject(const TReadingEntry* source) {
    if (source->FeatureCount < 1) return true;
    for (int k = 1; k <= source->FeatureCount && k <= kMaxFeaturePairs; ++k)
      if (source->Pair(k).CaseIs(Case::Accusative)) return true;
    return false;
  }
  static void GenitiveOfNegation(Sentence& sn, int w) {
    int nw = w + 1;
    while (nw < sn.WordCount && SubclassIs(WordEntry(sn, nw, 1), WordClass::Adjective)) ++nw;
    if (!SubclassIs(WordEntry(sn, nw, 1), WordClass::Noun)) return;
    bool object = false;
    for (TReading* r = FirstReadingOf(sn, nw); r != nullptr; r = r->Next) {
      const TReadingEntry* source = EntryAt(r, 1);
      if (source == nullptr || !SubclassIs(source, WordClass::Noun) || !MayBeObject(source)) continue;
      // All its Russian words: немецкого языка.
      for (int k = 1; k <= r->EntryTotal; ++k) {
        TReadingEntry* target = EntryAt(r, k);
        if (ClassIs(target, WordClass::Noun) || ClassIs(target, WordClass::Adjective))
          target->SetTargetCase(Case::Genitive);
      }
      object = true;
    }
    if (object) DropWord(sn, w);
  }

  bool Negation(Sentence& sn) {
    // The word just before the sentence mark is the usual place of "nicht".
    if (w_ >= sn.WordCount) return false;
    bool nicht = word_ == kNicht && SourceOf(sn, w_ + 1) != kNur;
    if (!nicht && word_ != kNiemand && word_.view().substr(0, 4) != kKein) return false;
    SentenceCursor c{static_cast<std::int16_t>(w_), 1};
    bool found = false;
    do {
      found = c.Prev(sn);
    } while (found && !NegationStop(sn, c.word, c.entry));
    const TReadingEntry* e = found ? WordEntry(sn, c) : nullptr;
    if (SubclassIs(e, WordClass::Verb) || SubclassIs(e, WordClass::ReflexiveVerb) || IsPassiveParticiple(e)) {
      if (nicht) {
        MoveWordLeft(sn, static_cast<std::int16_t>(c.word - 1), static_cast<std::int16_t>(w_));
      } else {
        const bool noCopula = TargetFormOf(sn, c.word, c.entry) == kUnsaidForm;
        NegateWord(sn, c.word, c.entry);
        // Он не учитель: with the copula left out, the negation is enough.
        if (noCopula && word_.view().substr(0, 4) == kKein) DropWord(sn, w_);
        else if (word_.view().substr(0, 4) == kKein) GenitiveOfNegation(sn, w_);
      }
      return true;
    }
    SentenceCursor after{static_cast<std::int16_t>(w_ + 1), 1};
    while (!NegationStop(sn, after.word, after.entry)) {
      if (!after.Next(sn)) return true;
    }
    if (nicht) MoveWordRight(sn, after.word, static_cast<std::int16_t>(w_));
    else NegateWord(sn, after.word, after.entry);
    return true;
  }

  bool MoveOb(Sentence& sn) {
    if (w_ >= sn.WordCount - 1 || word_ != kOb) return false;
    SentenceCursor c{static_cast<std::int16_t>(w_ + 1), 1};
    while (!IsVerbOrParticiple(WordEntry(sn, c)) && !SubclassIs(WordEntry(sn, c), WordClass::ReflexiveVerb)) {
      if (!c.Next(sn)) return true;
    }
    // ob er kommen kann: ли goes after the modal that governs the infinitive.
    const TReadingEntry* next = WordEntry(sn, c.word + 1, 1);
    if (FirstReadingOf(sn, c.word)->Mark() == WordMark::AfterModal && SubclassIs(next, WordClass::Verb) &&
        next->Verb() == VerbType::Modal)
      ++c.word;
    MoveWordRight(sn, static_cast<std::int16_t>(c.word + 1), static_cast<std::int16_t>(w_));
    return true;
  }

  bool Date(Sentence& sn) {
    if (w_ >= sn.WordCount - 2 || word_ != kAm) return false;
    const TReadingEntry* next = WordEntry(sn, w_ + 1, 1);
    if (!SubclassIs(next, WordClass::Adjective) || next->SourceAdjectiveKind() != AdjectiveKind::Numeral ||
        !de_ru::lexicon::kMonths.Contains(SourceOf(sn, w_ + 2)))
      return false;
    KeepFirstReading(sn, w_);
    if (TReadingEntry* e = WordEntry(sn, w_, 1)) {
      // am says nothing; the date after it is the genitive (второго января).
      e->Form = kUnsaidForm;
      e->SetGovernedCase(Case::Genitive);
    }
    return true;
  }

  bool Tonnes(Sentence& sn) {
    if (w_ <= 1 || !IsNumberMember(WordEntry(sn, w_ - 1, 1))) return false;
    const grammar::RuleRows unit = de_ru::lexicon::kUnitAbbreviations.Rows(SourceOf(sn, w_));
    if (unit.empty()) return false;
    KeepFirstReading(sn, w_);
    TReading* r = FirstReadingOf(sn, w_);
    r->EntryCount2 = 1;
    if (TReadingEntry* e = EntryAt(r, 1)) {
      e->Form = unit.front()[de_ru::lexicon::unit_abbreviations::kRussian];
      e->SetSourceClass(WordClass::Adverb);
      e->SetTargetClass(WordClass::Adverb);
      e->InflKey1 = "";
      e->Code32 = "";
    }
    return true;
  }

  bool AdjectiveOrPronoun(Sentence& sn) {
    if (w_ >= sn.WordCount - 1 || ReadingCountOf(sn, w_) < 2) return false;
    if (!WordHasReadingsWithCodes(sn, 2, w_, 1, WordClass::Adjective, WordClass::Adverb, WordClass::None)) return false;
    if (NextIsSettled(sn, w_ + 1, WordClass::Noun))
      DeleteReadingsWithClassChar(sn, w_, WordClass::Adverb);
    else if (IsPredicateBeforeSein(sn, w_))
      MoveReadingWithClassToFront(sn, w_, WordClass::Adjective);
    else if (NextIsSettled(sn, w_ + 1, WordClass::Verb) || IsEmptiedWord(sn, w_ + 1))
      DeleteReadingsWithClassChar(sn, w_, WordClass::Adjective);
    else
      MoveReadingWithClassToFront(sn, w_, WordClass::Adverb);
    return true;
  }

  // An uninflected adjective after a full verb says how it is done (adverbs,
  // the verb's object and "und" may stand between); after sein or werden it is
  // a predicate.
  static bool AfterFullVerb(Sentence& sn, int w) {
    if (WordEntry(sn, w, 1)->FormClass != 0 || TestFollowingNounGroup(sn, w)) return false;
    SentenceCursor c{static_cast<std::int16_t>(w), 1};
    bool found = false;
    do {
      found = c.Prev(sn);
    } while (found && (SubclassIs(WordEntry(sn, c), WordClass::Adverb) ||
                       SubclassIs(WordEntry(sn, c), WordClass::Article) ||
                       SubclassIs(WordEntry(sn, c), WordClass::Noun) ||
                       SubclassIs(WordEntry(sn, c), WordClass::Conjunction)));
    // The object case member that follows a verb in its own word.
    if (found && c.entry > 1 && SubclassIs(WordEntry(sn, c), WordClass::Preposition) &&
        SubclassIs(WordEntry(sn, c.word, c.entry - 1), WordClass::Verb))
      --c.entry;
    const TReadingEntry* v = found ? WordEntry(sn, c) : nullptr;
    return SubclassIs(v, WordClass::Verb) && v->Verb() != VerbType::Sein && v->Verb() != VerbType::Werden;
  }

  bool Adverb(Sentence& sn) {
    const TReadingEntry* e1 = WordEntry(sn, w_, 1);
    if (!SubclassIs(e1, WordClass::Adjective) || !IsZeroCode(Code2(e1->Code32.view()))) return false;
    if (FirstReadingOf(sn, w_)->EntryTotal != 1 || !ReadingsAgreeOnClass(sn, w_)) return false;
    if (IsPredicateBeforeSein(sn, w_)) return true;
    if (NextIsSettled(sn, w_ + 1, WordClass::Verb) || IsEmptiedWord(sn, w_ + 1) || AfterFullVerb(sn, w_)) {
      for (TReading* r = FirstReadingOf(sn, w_); r != nullptr; r = r->Next) {
        TReadingEntry* e = EntryAt(r, 1);
        if (e == nullptr) continue;
        // A Russian adverb already (viel: много) takes no -о of its own.
        const bool russianAdverb = ClassIs(e, WordClass::Adverb);
        e->SetSourceClass(WordClass::Adverb);
        e->SetTargetClass(WordClass::Adverb);
        e->InflKey1 = "";
        if (!russianAdverb) e->Form = RussianAdverb(e->Form.view());
      }
    }
    return true;
  }

  bool Zu(Sentence& sn) {
    if (ReadingCountOf(sn, w_) < 2 || word_ != kZu) return false;
    if (w_ < sn.WordCount - 1 && SourceOf(sn, w_ + 1) == kSein) {
      KeepReadingsOfSubclass(sn, w_, WordClass::Particle);
      TReading* r = FirstReadingOf(sn, w_ + 1);
      while (r != nullptr) {
        const TReadingEntry* e = EntryAt(r, 1);
        if (SubclassIs(e, WordClass::Verb) && e->VerbKind == 0) {
          r = r->Next;
          continue;
        }
        TReading* next = r->Next;
        DeleteReading(sn, w_ + 1, r);
        if (r == nullptr) r = next;  // the only reading stays
      }
      return true;
    }
    const TReadingEntry* next = WordEntry(sn, w_ + 1, 1);
    if (w_ < sn.WordCount - 1 && (SubclassIs(next, WordClass::Noun) || SubclassIs(next, WordClass::Article)) &&
        ReadingsAgreeOnClass(sn, w_ + 1)) {
      KeepReadingsOfSubclass(sn, w_, WordClass::Preposition);
      return true;
    }
    if (w_ < sn.WordCount - 2 && SubclassIs(next, WordClass::Adverb) &&
        (SubclassIs(WordEntry(sn, w_ + 2, 1), WordClass::Verb) || w_ + 2 == sn.WordCount) &&
        ReadingsAgreeOnClass(sn, w_ + 1)) {
      KeepReadingsOfSubclass(sn, w_, WordClass::Adverb);
      return true;
    }
    return false;
  }

  static int ReflexiveMember(const TReading* r) {
    for (int n = 1; n <= r->EntryTotal; ++n) {
      const TReadingEntry* e = EntryOf(r, n);
      if (IsVerbOrParticiple(e) && e->ObjectKind() == VerbObject::Reflexive) return n;
    }
    return 0;
  }

  void ReflexiveVerb(Sentence& sn) {
    if (!HasReflexiveVerbReading(sn, w_)) return;
    TReading* reading = FirstReadingOf(sn, w_);
    int m = 0;
    for (; reading != nullptr; reading = reading->Next)
      if ((m = ReflexiveMember(reading)) != 0) break;
    if (reading == nullptr) return;
    bool dropped =
        DropAgreeingReflexive(sn, w_, m, reading, Direction::TowardEnd) ||
        DropAgreeingReflexive(sn, w_, m, reading, Direction::TowardStart);
    TReading* r = FirstReadingOf(sn, w_);
    while (r != nullptr) {
      bool drop;
      if (dropped) {
        drop = false;
        for (int n = 1; n <= r->EntryTotal; ++n) {
          const TReadingEntry* e = EntryOf(r, n);
          if (IsVerbOrParticiple(e)) {
            drop = e->ObjectKind() != VerbObject::Reflexive;
            break;
          }
        }
      } else {
        drop = ReflexiveMember(r) != 0;
      }
      if (!drop) {
        r = r->Next;
        continue;
      }
      TReading* next = r->Next;
      DeleteReading(sn, w_, r);
      if (r == nullptr) r = next;
    }
  }

  // A walk ends at a reflexive pronoun or at a word that closes the verb's
  // clause; the pronoun is emptied when it fits the verb member.
  bool DropAgreeingReflexive(Sentence& sn, int v, int m, TReading* reading, Direction way) {
    SentenceCursor c{static_cast<std::int16_t>(v), static_cast<std::int16_t>(m)};
    bool more = StepToward(c, sn, way);
    String255 candidate;
    while (more) {
      candidate = GetGermanSourceWord(sn, c.word);
      if (IsReflexivePronoun(candidate.view())) break;
      const TReadingEntry* e = WordEntry(sn, c);
      if (SubclassIs(e, WordClass::Subordinator) &&
          (ReadingsAgreeOnClass(sn, c.word) || c.word == 1 || SourceOf(sn, c.word - 1) == ","))
        break;
      if (SubclassIs(e, WordClass::Dash) || SubclassIs(e, WordClass::Bracket)) break;
      if (SubclassIs(e, WordClass::Verb) && e->Verb() != VerbType::Modal) break;
      more = StepToward(c, sn, way);
    }
    if (!more) return false;
    const std::int16_t cw = c.word;
    const TReadingEntry* verb = EntryAt(reading, m);
    if (!ReflexiveAgrees(sn, w_, candidate.view(), verb->SourceClass(), verb->Pair(1)))
      return false;
    KeepFirstReading(sn, cw);
    TReading* r = FirstReadingOf(sn, cw);
    r->SourceText = "";
    if (TReadingEntry* e = EntryAt(r, 1)) {
      e->Form = "";
      e->SetSourceClass(WordClass::Adverb);
      e->SetTargetClass(WordClass::Adverb);
    }
    return true;
  }

  void ChooseParticularWordReadings(Sentence& sn) {
    int rc = ReadingCountOf(sn, w_);
    TReading* first = FirstReadingOf(sn, w_);
    if (rc > 1 && word_ == kVon) {
      MoveReadingWithFormToFront(sn, w_, kUnsaidForm);
    } else if (rc > 1 && first->EntryCount == 1 && (word_ == kDer || word_ == kDas) && w_ > 2 &&
               SourceOf(sn, w_ - 1) == "," &&
               SubclassIs(WordEntry(sn, w_ - 2, EntryTotalOf(sn, w_ - 2)), WordClass::Noun)) {
      KeepReadingsOfSubclass(sn, w_, WordClass::RelativePronoun);
    } else if (RelativeAfterPreposition(sn)) {
      KeepReadingsOfSubclass(sn, w_, WordClass::RelativePronoun);
    } else if (rc > 1 && first->EntryCount == 1 && HasEntryWithSubclass(sn, w_, WordClass::Article)) {
      // With no noun group after it the word is no article but the pronoun
      // ("Du machst das": это).
      if (HasEntryWithSubclass(sn, w_, WordClass::Noun) && !TestFollowingNounGroup(sn, w_))
        MoveReadingWithSubclassToFront(sn, w_, WordClass::Noun);
      else
        MoveReadingWithSubclassToFront(sn, w_, WordClass::Article);
    } else if (rc > 1 && SourceOf(sn, w_) == kUeber.view() && IsNumberMember(WordEntry(sn, w_ + 1, 1))) {
      MoveReadingWithFormToFront(sn, w_, kSvyshe.view());
    } else if (rc > 1 && SourceOf(sn, w_) == kRund && IsNumberMember(WordEntry(sn, w_ + 1, 1))) {
      MoveReadingWithClassToFront(sn, w_, WordClass::Adverb);
    } else if (rc > 1 && !ReadingsAgreeOnClass(sn, w_) && SourceOf(sn, w_) == kUm &&
               IsNumberMember(WordEntry(sn, w_ + 1, 1))) {
      MoveReadingWithFormToFront(sn, w_, kOkolo.view());
    }
  }

  // ", <preposition> <relative word>" after a noun. Only a word that has a
  // relative reading: otherwise the filter would keep an arbitrary reading.
  bool RelativeAfterPreposition(Sentence& sn) const {
    if (w_ <= 3) return false;
    const TReading* prep = FirstReadingOf(sn, w_ - 1);
    if (prep == nullptr || prep->EntryCount != 1 || !SubclassIs(WordEntry(sn, w_ - 1, 1), WordClass::Preposition) ||
        SourceOf(sn, w_ - 2) != ",")
      return false;
    const int last = EntryTotalOf(sn, w_ - 3);
    if (last == 0 || !SubclassIs(WordEntry(sn, w_ - 3, last), WordClass::Noun)) return false;
    for (TReading* r = FirstReadingOf(sn, w_); r != nullptr; r = r->Next)
      if (SubclassIs(EntryAt(r, 1), WordClass::RelativePronoun)) return true;
    return false;
  }

  void PreferFullVerbs(Sentence& sn) {
    const TReadingEntry* e1 = WordEntry(sn, w_, 1);
    if (ReadingCountOf(sn, w_) > 1 && (SubclassIs(e1, WordClass::Verb) || SubclassIs(e1, WordClass::ReflexiveVerb)))
      PreferFullVerbReadings(sn, w_, 1);
  }

  // The dictionary gives a verb's pairs in order: where its first
  // perfective is no -ся verb (sich setzen: садиться, сесть), the -ся
  // imperfective has no partner of its own to yield to.
  bool FirstPerfectiveIsReflexive(Sentence& sn, int b) const {
    for (TReading* r = FirstReadingOf(sn, w_); r != nullptr; r = r->Next) {
      const TReadingEntry* target = TargetMemberOf(r, b);
      if (target != nullptr && target->VerbAspect() == Aspect::Perfective)
        return CodeIs(target->ClassCode, WordClass::ReflexiveVerb);
    }
    return false;
  }

  // An infinitive or past form that the readings could also take as a
  // finite form goes by its markings.
  bool FiniteReadingMisfits(Sentence& sn, TReading* r, int b) const {
    const TReadingEntry* verb = EntryAt(r, b);
    const TReadingEntry* target = TargetMemberOf(r, b);
    // A -ся verb (поднялись, спрятались) chooses its aspect as any verb
    // does, where the dictionary pairs it with a -ся perfective.
    if (verb == nullptr || target == nullptr || verb->Verb() == VerbType::Werden) return false;
    if (!CodeIs(target->ClassCode, WordClass::Verb) &&
        !(CodeIs(target->ClassCode, WordClass::ReflexiveVerb) && FirstPerfectiveIsReflexive(sn, b)))
      return false;
    const FeaturePair& pair = verb->Pair(1);
    const bool noPerson = pair.PersonIs(Person::None);
    const bool past = noPerson && !pair.NumberIs(Number::None);
    const bool infinitive = noPerson && pair.NumberIs(Number::None);
    // The past keeps the perfective, unless the clause says how often or
    // how long (Tom hat früher viel gelesen: читал), or the perfective only
    // adds "for a while" (geschlafen: спал, not поспал), or it tells what
    // went on (Es hat geregnet: шёл дождь).
    if (past &&
        (ClauseAsksImperfective(sn, w_) || (PerfectiveIsOnlyAWhile(sn, w_) && !ClauseTellsCompletedAct(sn, w_)) ||
         PhraseNamesItsSubject(sn, w_)))
      return target->VerbAspect() == Aspect::Perfective;
    const bool imperfective = target->VerbAspect() == Aspect::Imperfective;
    if (imperfective && past) return true;
    if (imperfective && infinitive &&
        (r->Mark() == WordMark::AfterModal || r->Mark() == WordMark::AfterZu ||
         (w_ > 1 && FirstReadingOf(sn, w_ - 1)->BaseText == kZu)))
      return true;
    if (imperfective && r->Mark() == WordMark::Imperative) return true;
    if (target->VerbAspect() == Aspect::Perfective && r->Mark() != WordMark::Imperative && !noPerson) return true;
    return target->VerbAspect() == Aspect::ImperfectivePast;
  }

  void DropAuxiliaryReadings(Sentence& sn) {
    TReading* first = FirstReadingOf(sn, w_);
    int b = 0;
    for (int n = 1; n <= first->EntryTotal && b == 0; ++n)
      if (SubclassIs(EntryOf(first, n), WordClass::Verb) || SubclassIs(EntryOf(first, n), WordClass::ReflexiveVerb))
        b = n;
    if (b == 0) return;
    if (TestAuxiliaryReadings(sn, w_, b, Aspect::Imperfective, Aspect::Perfective) ||
        TestAuxiliaryReadings(sn, w_, b, Aspect::ImperfectivePast, Aspect::PerfectivePast)) {
      TReading* r = FirstReadingOf(sn, w_);
      while (r != nullptr) {
        if (!FiniteReadingMisfits(sn, r, b)) {
          r = r->Next;
          continue;
        }
        TReading* next = r->Next;
        DeleteReading(sn, w_, r);
        if (r == nullptr) r = next;
      }
    }
    if (IsAuxiliaryEntry(sn, w_, b) && HasPlainVerbReading(sn, w_, b)) {
      TReading* r = FirstReadingOf(sn, w_);
      while (r != nullptr) {
        const TReadingEntry* e = EntryAt(r, b);
        if (e == nullptr || e->VerbKind == 0) {
          r = r->Next;
          continue;
        }
        TReading* next = r->Next;
        DeleteReading(sn, w_, r);
        if (r == nullptr) r = next;
      }
    }
  }

  // A preposition member of a verb unit with no noun group after it gives
  // no word of its own.
  void SetAsideGovernedPreposition(Sentence& sn) {
    TReading* first = FirstReadingOf(sn, w_);
    int b = 0;
    for (int n = 1; n <= first->EntryTotal && b == 0; ++n)
      if (CodeIs(EntryOf(first, n)->ClassCode, WordClass::Preposition)) b = n;
    if (b < 2 || EntryOf(first, b)->Form == kUnsaidForm || TestFollowingNounGroup(sn, w_)) return;
    for (TReading* r = first; r != nullptr; r = r->Next) {
      TReadingEntry* e = EntryAt(r, b);
      if (e == nullptr) continue;
      TReadingEntry* source = EntryAt(r, MatchEntryBySubclass(r, b));
      e->SetTargetClass(WordClass::Adverb);
      e->Form = "";
      if (source != nullptr) source->SetSourceClass(WordClass::Adverb);
    }
  }

  void UnsAfterPreposition(Sentence& sn) {
    if (ReadingCountOf(sn, w_) < 2 || GetGermanSourceWord(sn, w_) != kUns) return;
    SentenceCursor c{static_cast<std::int16_t>(w_), 1};
    if (!c.Prev(sn)) return;
    const TReadingEntry* e = WordEntry(sn, c);
    if (!ClassIs(e, WordClass::Preposition) || e->GovernedCase() != Case::Accusative) return;
    KeepFirstReading(sn, w_);
    StoreGermanForm(sn, w_, 1, FirstReadingOf(sn, w_), kNas.view());
  }
};

}  // namespace

void GermanWordRules(Sentence& sn) {
  WordRulePass pass;
  pass.Run(sn);
}

bool HasReflexiveVerbReading(Sentence& sn, int w) {
  if (w < 1 || w > sn.WordCount) return false;
  for (const TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next)
    for (int n = 1; n <= r->EntryTotal; ++n) {
      const TReadingEntry* e = EntryOf(r, n);
      if ((SubclassIs(e, WordClass::Verb) || SubclassIs(e, WordClass::PronounAdjective)) &&
          e->ObjectKind() == VerbObject::Reflexive)
        return true;
    }
  return false;
}

bool IsReflexivePronoun(std::string_view word) {
  return word == kSich || word == kMich || word == kDich || word == kUns || word == kEuch;
}

bool ReflexiveAgrees(Sentence& sn, int currentWord, std::string_view pronoun, WordClass verbClass,
                     const FeaturePair& verb) {
  const Person person = verb.Person();
  // No person: a past (its number is then a gender: the plural is the same
  // digit) or an infinitive.
  const bool noPerson = person == Person::None;
  const bool singular = verb.NumberIs(Number::Singular), plural = verb.NumberIs(Number::Plural);
  // The imperative: freu dich, freut euch, freuen Sie sich.
  if (person == Person::Imperative)
    return (pronoun == kDich && singular) || ((pronoun == kEuch || pronoun == kSich) && plural);
  if (pronoun == kSich && ((verbClass == WordClass::Verb && (person == Person::Third || noPerson)) ||
                           (person == Person::Second && plural)))
    return true;
  if (pronoun == kMich && ((person == Person::First && singular) || noPerson)) return true;
  if (pronoun == kDich && ((person == Person::Second && singular) || noPerson)) return true;
  if (pronoun == kUns && plural && (person == Person::First || noPerson)) return true;
  if (pronoun == kEuch && plural && (person == Person::Second || noPerson)) return true;
  if (!IsReflexivePronoun(pronoun)) return false;
  if (verbClass == WordClass::PronounAdjective) return true;
  const TReading* current =
      (currentWord >= 1 && currentWord <= sn.WordCount) ? FirstReadingOf(sn, currentWord) : nullptr;
  return noPerson && verb.NumberIs(Number::None) && current != nullptr && current->Mark() == WordMark::AfterModal;
}

bool HasPlainVerbReading(Sentence& sn, int w, int n) {
  if (w < 1 || w > sn.WordCount) return false;
  for (const TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) {
    const TReadingEntry* e = (n >= 1 && n <= kMaxEntries) ? EntryOf(r, n) : nullptr;
    if (SubclassIs(e, WordClass::Verb) && (e->VerbKind == 0 || e->Verb() == VerbType::SeinPerfect)) return true;
  }
  return false;
}

void PreferFullVerbReadings(Sentence& sn, int w, int n) {
  if (w < 1 || w > sn.WordCount || n < 1 || n > kMaxEntries) return;
  bool full = false, auxiliary = false;
  for (const TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) {
    const TReadingEntry* e = EntryOf(r, n);
    if (!SubclassIs(e, WordClass::Verb) && !SubclassIs(e, WordClass::ReflexiveVerb)) return;
    if (e->VerbKind == 0 || e->Verb() == VerbType::SeinPerfect) full = true;
    if (e->Verb() == VerbType::Sein || e->Verb() == VerbType::Werden) auxiliary = true;
  }
  if (!full || !auxiliary) return;
  TReading* r = FirstReadingOf(sn, w);
  while (r != nullptr) {
    const TReadingEntry* e = EntryOf(r, n);
    if (!(e->Verb() == VerbType::Sein || e->Verb() == VerbType::Werden)) {
      r = r->Next;
      continue;
    }
    TReading* next = r->Next;
    DeleteReading(sn, w, r);
    if (r == nullptr) r = next;
  }
}

}  // namespace mireld
