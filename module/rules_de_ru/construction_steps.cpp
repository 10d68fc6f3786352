#include "module/rules_de_ru/construction_steps.h"

#include "module/rules_de_ru/adverb_order.h"
#include "module/rules_de_ru/age_statements.h"
#include "module/rules_de_ru/bare_objects.h"
#include "module/rules_de_ru/adverbial_adjectives.h"
#include "module/rules_de_ru/clock_times.h"
#include "module/rules_de_ru/comparatives.h"
#include "module/rules_de_ru/coordinated_verbs.h"
#include "module/rules_de_ru/counted_groups.h"
#include "module/rules_de_ru/dative_persons.h"
#include "module/rules_de_ru/existence_steps.h"
#include "module/rules_de_ru/fronted_objects.h"
#include "module/rules_de_ru/gern_steps.h"
#include "module/rules_de_ru/haben_idioms.h"
#include "module/rules_de_ru/impersonal_es.h"
#include "module/rules_de_ru/infinitive_steps.h"
#include "module/rules_de_ru/modal_passive.h"
#include "module/rules_de_ru/modal_steps.h"
#include "module/rules_de_ru/inverted_subject.h"
#include "module/rules_de_ru/letter_formulas.h"
#include "module/rules_de_ru/majority_groups.h"
#include "module/rules_de_ru/measure_nouns.h"
#include "module/rules_de_ru/middle_verbs.h"
#include "module/rules_de_ru/negative_words.h"
#include "module/rules_de_ru/nobody_steps.h"
#include "module/rules_de_ru/object_cases.h"
#include "module/rules_de_ru/own_possessive.h"
#include "module/rules_de_ru/passive_agent.h"
#include "module/rules_de_ru/possession_steps.h"
#include "module/rules_de_ru/predicate_forms.h"
#include "module/rules_de_ru/preposition_senses.h"
#include "module/rules_de_ru/question_steps.h"
#include "module/rules_de_ru/reciprocal_pronoun.h"
#include "module/rules_de_ru/reflexive_verbs.h"
#include "module/rules_de_ru/role_after_als.h"
#include "module/rules_de_ru/relative_clauses.h"
#include "module/rules_de_ru/russian_order_steps.h"
#include "module/rules_de_ru/spouse_nouns.h"
#include "module/rules_de_ru/subordinate_clauses.h"
#include "module/rules_de_ru/superlatives.h"
#include "module/rules_de_ru/time_adverbials.h"
#include "module/rules_de_ru/verb_government.h"
#include "module/rules_de_ru/verb_person_steps.h"
#include "module/rules_de_ru/verb_senses.h"
#include "module/rules_de_ru/werden_steps.h"
#include "module/rules_de_ru/wir_imperative.h"

namespace mireld {

void GermanConstructionSteps(Sentence& sn) {
  if (sn.WordCount < 3) return;
  // Order first: the later steps find the subject before its verb.
  MoechteAsKhotet(sn);
  // Before the reflexive: друг друга, not -ся.
  ReciprocalPronoun(sn);
  ReflexivePronounInVerb(sn);
  MiddleVerbWithoutObject(sn);
  RelativePronounAsKotoryj(sn);
  WirImperative(sn);
  IhrAfterVerbAsDative(sn);
  FrontedObject(sn);
  PronounSubjectAfterVerb(sn);
  SubjectPronounBeforeVerb(sn);
  NounSubjectAfterVerb(sn);
  CoordinatedVerbKeepsSubject(sn);
  WelchGroupAsObject(sn);
  WieAltAsSkolkoLet(sn);
  AgeWithSein(sn);
  WasKostetAsSkolko(sn);
  SpouseAfterPossessive(sn);
  RoleAfterAls(sn);
  HabenIdioms(sn);
  HabenOfPossession(sn);
  // After possession: у меня мой ..., not своя.
  OwnPossessive(sn);
  // Before the adverbs and predicates of the steps below: kälter stays a
  // comparative.
  PredicateComparative(sn);
  AmSuperlativeAsAdverb(sn);
  MuchBeforeComparative(sn);
  AlsAfterComparative(sn);
  AlsBeforeNounGroup(sn);
  EsGibt(sn);
  ImpersonalEs(sn);
  EsOfAnImpersonalPast(sn);
  PredicateOfEto(sn);
  ShortPredicateAfterPronoun(sn);
  PastCopulaAgreesWithNoun(sn);
  StatWithInstrumental(sn);
  UmZuClause(sn);
  ZuBeforeInfinitive(sn);
  ZuInfinitiveClause(sn);
  ZuBeforeAdjective(sn);
  PrepositionSenses(sn);
  LastPeriodAsPast(sn);
  PluralPeriodAfterIn(sn);
  BareTimeAdverbial(sn);
  PartOfPeriod(sn);
  ClockTimeHour(sn);
  UmWieVielUhr(sn);
  DateOfMonth(sn);
  DateInDigits(sn);
  YearInDigits(sn);
  PassiveAgentInInstrumental(sn);
  // After the agent step, which reads the -ся passive.
  ModalPassiveAsImpersonal(sn);
  PrepositionOfTheVerb(sn);
  PrepositionOfTheWord(sn);
  ObliqueQuantityAsAdjective(sn);
  // Before the object's case: it finds the counted group as an object.
  CountedGroupAsObject(sn);
  BareObjectAfterItsVerb(sn);
  ObjectCaseOfTheVerb(sn);
  DativePersonOfTheVerb(sn);
  QuestionPronounAfterPreposition(sn);
  // Before the verb moves: its не goes along.
  BisAsPokaNe(sn);
  VerbAfterSubjectInClause(sn);
  VerbAfterRelativePronoun(sn);
  DassAsChtoby(sn);
  UnrealConditionAsEsliBy(sn);
  JeAsChem(sn);
  ObClauseVerbFirst(sn);
  // After the verbs have their places; the adverbs first, so that nie finds
  // noch before it (noch nie → ещё никогда не).
  PhraseWordsTogether(sn);
  AdverbBeforeVerb(sn);
  NegativeWordNegatesVerb(sn);
  NobodyIsThere(sn);
  KeinerAsNikto(sn);
  // After the negation: не любит смотреть.
  GernAsLyubit(sn);
  // Last of the adjectives: the steps above have made their predicates.
  AdjectiveWithoutEndingAsAdverb(sn);
  PerfectOfModal(sn);
  StateAfterModal(sn);
  // After the negation, whose не it reads (Man konnte nichts sehen).
  ManWithModalAsImpersonal(sn);
  ModalAsDolzhen(sn);
  AdverbOfAFormula(sn);
  // Last: its genitive holds whatever case the steps above gave the group.
  MeasuredGroupInGenitive(sn);
  // Likewise, and it takes over the case the steps gave its group.
  MajorityOfAGroup(sn);
}

}  // namespace mireld
