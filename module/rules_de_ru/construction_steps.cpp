#include "module/rules_de_ru/construction_steps.h"

#include "module/rules_de_ru/adverb_order.h"
#include "module/rules_de_ru/age_statements.h"
#include "module/rules_de_ru/attribute_groups.h"
#include "module/rules_de_ru/bare_objects.h"
#include "module/rules_de_ru/bei_senses.h"
#include "module/rules_de_ru/causative_lassen.h"
#include "module/rules_de_ru/change_measures.h"
#include "module/rules_de_ru/adverbial_adjectives.h"
#include "module/rules_de_ru/clock_fractions.h"
#include "module/rules_de_ru/clock_times.h"
#include "module/rules_de_ru/comparatives.h"
#include "module/rules_de_ru/conditional_modals.h"
#include "module/rules_de_ru/coordinated_verbs.h"
#include "module/rules_de_ru/copula_dash.h"
#include "module/rules_de_ru/correlates.h"
#include "module/rules_de_ru/counted_groups.h"
#include "module/rules_de_ru/dative_persons.h"
#include "module/rules_de_ru/dative_states.h"
#include "module/rules_de_ru/es_objects.h"
#include "module/rules_de_ru/etwas_adjectives.h"
#include "module/rules_de_ru/existence_steps.h"
#include "module/rules_de_ru/fronted_objects.h"
#include "module/rules_de_ru/gern_steps.h"
#include "module/rules_de_ru/haben_idioms.h"
#include "module/rules_de_ru/impersonal_es.h"
#include "module/rules_de_ru/inclusive_limits.h"
#include "module/rules_de_ru/infinitive_steps.h"
#include "module/rules_de_ru/instrumental_predicates.h"
#include "module/rules_de_ru/modal_passive.h"
#include "module/rules_de_ru/modal_steps.h"
#include "module/rules_de_ru/moechte_conditional.h"
#include "module/rules_de_ru/inverted_subject.h"
#include "module/rules_de_ru/letter_formulas.h"
#include "module/rules_de_ru/majority_groups.h"
#include "module/rules_de_ru/measure_nouns.h"
#include "module/rules_de_ru/middle_verbs.h"
#include "module/rules_de_ru/naming_verbs.h"
#include "module/rules_de_ru/need_verbs.h"
#include "module/rules_de_ru/negative_words.h"
#include "module/rules_de_ru/nothing_to_do.h"
#include "module/rules_de_ru/nobody_steps.h"
#include "module/rules_de_ru/object_cases.h"
#include "module/rules_de_ru/own_possessive.h"
#include "module/rules_de_ru/passive_agent.h"
#include "module/rules_de_ru/perfect_infinitives.h"
#include "module/rules_de_ru/possession_steps.h"
#include "module/rules_de_ru/predicate_forms.h"
#include "module/rules_de_ru/preposition_pairs.h"
#include "module/rules_de_ru/preposition_senses.h"
#include "module/rules_de_ru/purpose_clauses.h"
#include "module/rules_de_ru/question_steps.h"
#include "module/rules_de_ru/reciprocal_pronoun.h"
#include "module/rules_de_ru/reflexive_passives.h"
#include "module/rules_de_ru/reflexive_verbs.h"
#include "module/rules_de_ru/role_after_als.h"
#include "module/rules_de_ru/relative_clauses.h"
#include "module/rules_de_ru/russian_order_steps.h"
#include "module/rules_de_ru/spouse_nouns.h"
#include "module/rules_de_ru/subordinate_clauses.h"
#include "module/rules_de_ru/superlatives.h"
#include "module/rules_de_ru/time_adverbials.h"
#include "module/rules_de_ru/time_of_day_groups.h"
#include "module/rules_de_ru/verb_government.h"
#include "module/rules_de_ru/verb_person_steps.h"
#include "module/rules_de_ru/verb_senses.h"
#include "module/rules_de_ru/werden_steps.h"
#include "module/rules_de_ru/reported_speech.h"
#include "module/rules_de_ru/wir_imperative.h"
#include "module/grammar/rule_names_de_ru.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/step_triggers.h"

namespace mireld {

namespace {

namespace lexicon = de_ru::lexicon;
namespace words = de_ru::words;
using de_ru::ConstructionStep;

// The words the triggers name (step_triggers.h): in lower case as the
// sentence writes them, or as a reading's base.
constexpr std::string_view kReciprocalObjects[] = {words::kSich, words::kUns, words::kEuch};
// sich and the others; mir and dir beside an object (Ich kaufe mir ein Buch).
constexpr std::string_view kReflexivePronouns[] = {words::kSich, words::kMich, words::kDich, words::kUns,
                                                   words::kEuch, words::kMir,  words::kDir};
constexpr std::string_view kUnsEuch[] = {words::kUns, words::kEuch};
constexpr std::string_view kPersonalPronouns[] = {words::kIch, words::kDu,  words::kEr, words::kSie,
                                                  words::kEs,  words::kWir, words::kIhr};
constexpr std::string_view kWirWords[] = {words::kWir};
constexpr std::string_view kIhrWords[] = {words::kIhr};
constexpr std::string_view kEsWords[] = {words::kEs};
constexpr std::string_view kSieWords[] = {words::kSie};
constexpr std::string_view kManWords[] = {words::kMan};
constexpr std::string_view kDasDies[] = {words::kDas, words::kDies};
constexpr std::string_view kWerWas[] = {words::kWer, words::kWen, words::kWem, words::kWas};
constexpr std::string_view kWasWords[] = {words::kWas};
constexpr std::string_view kWieWords[] = {words::kWie};
constexpr std::string_view kWelchForms[] = {words::kWelche, words::kWelches};
constexpr std::string_view kNegativePronouns[] = {words::kNichts, words::kNiemanden, words::kNiemandem};
constexpr std::string_view kNiemandWords[] = {words::kNiemand};
constexpr std::string_view kNichtsWords[] = {words::kNichts};
constexpr std::string_view kEtwasNichts[] = {words::kEtwas, words::kNichts};
constexpr std::string_view kKeinerWords[] = {words::kKeiner};
constexpr std::string_view kVielWords[] = {words::kViel};
constexpr std::string_view kAlsWords[] = {words::kAls};
constexpr std::string_view kUndOder[] = {words::kUnd, words::kOder};
constexpr std::string_view kDassWords[] = {words::kDass};
constexpr std::string_view kDamitWords[] = {words::kDamit};
constexpr std::string_view kJeWords[] = {words::kJe};
constexpr std::string_view kObWords[] = {words::kOb};
constexpr std::string_view kBisWords[] = {words::kBis};
constexpr std::string_view kUmWords[] = {words::kUm};
constexpr std::string_view kAufWords[] = {words::kAuf};
constexpr std::string_view kZuWords[] = {words::kZu};
constexpr std::string_view kInWords[] = {words::kIn};
constexpr std::string_view kAmAn[] = {words::kAm, words::kAn};
constexpr std::string_view kAmAnImIn[] = {words::kAm, words::kAn, words::kIm, words::kIn};
constexpr std::string_view kGegenWords[] = {words::kGegen};
constexpr std::string_view kNachWords[] = {words::kNach};
constexpr std::string_view kVorWords[] = {words::kVor};
constexpr std::string_view kMitWords[] = {words::kMit};
constexpr std::string_view kBeiWords[] = {words::kBei, words::kBeim};
constexpr std::string_view kZuZumZur[] = {words::kZu, words::kZum, words::kZur};
constexpr std::string_view kSeitWords[] = {words::kSeit};
constexpr std::string_view kFuerWords[] = {words::kFuer.view()};
constexpr std::string_view kVonVom[] = {words::kVon, words::kVom};
constexpr std::string_view kCommas[] = {words::kComma};
constexpr std::string_view kWerdenWords[] = {words::kWerden};
constexpr std::string_view kHabenForms[] = {words::kHabe, words::kHast, words::kHat, words::kHabt, words::kHaben,
                                            words::kHatte, words::kHattest, words::kHatten, words::kHattet};
constexpr std::string_view kHabenBases[] = {words::kHabStem};
constexpr std::string_view kSeinBases[] = {words::kSei};
constexpr std::string_view kWerdenBases[] = {words::kWerdStem};
constexpr std::string_view kSollenDuerfenBases[] = {words::kSollStem, words::kDuerfStem.view()};
constexpr std::string_view kExistenceBases[] = {words::kEsGibt, words::kCapitalEsGibt, words::kGebStem};

// In the order they run; a step without a trigger runs in every sentence.
constexpr ConstructionStep kSteps[] = {
    // Order first: the later steps find the subject before its verb.
    {MoechteAsKhotet},
    // Before the reflexive: друг друга, not -ся.
    {ReciprocalPronoun, {.words = kReciprocalObjects}},
    {ReflexivePronounInVerb, {.words = kReflexivePronouns}},
    {MiddleVerbWithoutObject, {.bases = lexicon::kMiddleVerbs}},
    {RelativePronounAsKotoryj, {.words = kCommas}},
    {WirImperative, {.words = kWirWords}},
    {IhrAfterVerbAsDative, {.words = kIhrWords}},
    {FrontedObject},
    {PronounSubjectAfterVerb, {.words = kPersonalPronouns}},
    {SubjectPronounBeforeVerb, {.words = kPersonalPronouns}},
    {SieOfASingularCopula, {.words = kSieWords}},
    {AdjectiveAfterEtwas, {.words = kEtwasNichts}},
    {EtwasAsABit, {.words = kEtwasNichts}},
    {EsOfAFact, {.words = kEsWords}},
    {NounSubjectAfterVerb},
    {CoordinatedVerbKeepsSubject, {.words = kUndOder}},
    {WelchGroupAsObject, {.words = kWelchForms}},
    {WieAltAsSkolkoLet, {.words = kWieWords}},
    {AgeWithSein, {.words = lexicon::kAgeQuestions}},
    {WasKostetAsSkolko, {.words = kWasWords}},
    {SpouseAfterPossessive, {.bases = lexicon::kSpouseNouns}},
    {RoleAfterAls, {.words = kAlsWords}},
    {NameAsZovut, {.bases = lexicon::kNamingVerbs}},
    // Before possession, which would take nichts for the thing had.
    {NothingToInfinitive, {.words = kNichtsWords}},
    {HabenAfterSubjectInSubordinateClause, {.words = kHabenForms}},
    {HabenIdioms},
    {HabenOfPossession, {.words = kHabenForms}},
    {HabenOfAPronoun, {.words = kHabenForms}},
    {NeedAsNuzhen, {.bases = lexicon::kNeedVerbs}},
    {PersonNeededAsSubject, {.bases = lexicon::kNeedVerbs}},
    // After possession: у меня мой ..., not своя.
    {OwnPossessive},
    // Before the adverbs and predicates of the steps below: kälter stays a
    // comparative.
    {PredicateComparative},
    {AmSuperlativeAsAdverb, {.words = kAmAn}},
    {MuchBeforeComparative, {.words = kVielWords}},
    {AlsAfterComparative, {.words = kAlsWords}},
    {AlsBeforeNounGroup, {.words = kAlsWords}},
    // After als has found haben its verb (als ich ein Kind hatte: когда).
    {HabenOfPossessionInSubordinateClause, {.words = kHabenForms}},
    {EsGibt, {.bases = kExistenceBases}},
    {ImpersonalEs, {.words = kEsWords}},
    {EsOfAnImpersonalPast, {.words = kEsWords}},
    {PredicateOfEto, {.words = kDasDies}},
    {DativeOfAState, {.bases = kSeinBases}},
    // Before стать takes an instrumental.
    {DativeOfABecoming, {.bases = kWerdenBases}},
    {ShortPredicateAfterPronoun, {.words = kPersonalPronouns}},
    {ShortPredicateOfNoun, {.bases = kSeinBases}},
    {PastCopulaAgreesWithNoun, {.bases = kSeinBases}},
    {StatWithInstrumental, {.bases = kWerdenBases}},
    {UmZuClause, {.words = kUmWords}},
    {ZuBeforeInfinitive, {.words = kZuWords}},
    {ZuInfinitiveClause, {.words = kCommas}},
    {ZuBeforeAdjective, {.words = kZuWords}},
    // The preposition senses (preposition_senses.h), each by its preposition.
    {UmAsClockTime, {.words = kUmWords}},
    {UmBeforeBareHour, {.words = kUmWords}},
    {GegenBeforeHour, {.words = kGegenWords}},
    {UmAsDifference, {.words = kUmWords}},
    {NachBeforePlaceName, {.words = kNachWords}},
    {VorAsAgo, {.words = kVorWords}},
    {AmBeforeDayOfOrder, {.words = kAmAn}},
    {AmAsTimeOfDay, {.words = kAmAnImIn}},
    {MitVehicle, {.words = kMitWords}},
    {ZuPlaceGoneTo, {.words = kZuZumZur}},
    {InAsAfterTime, {.words = kInWords}},
    {NachAsAfterTime, {.words = kNachWords}},
    {SeitAsDuration, {.words = kSeitWords}},
    {FuerAsPlannedTime, {.words = kFuerWords}},
    {UmOneAsDifference, {.words = kUmWords}},
    {AufAsLevelReached, {.words = kAufWords}},
    {BeiAsPri, {.words = kBeiWords}},
    {ZuAfterBis, {.words = kBisWords}},
    {DateRangeVonBis, {.words = kBisWords}},
    {InclusiveAfterItsLimit, {.words = lexicon::kInclusiveAdverbs}},
    {LastPeriodAsPast, {.bases = lexicon::kPastPeriodAdjectives}},
    {PluralPeriodAfterIn, {.words = kInWords}},
    {BareTimeAdverbial, {.bases = lexicon::kBareTimeNouns}},
    {PartOfPeriod, {.bases = lexicon::kPeriodParts}},
    {ClockTimeHour, {.bases = lexicon::kHourNouns}},
    {UmWieVielUhr, {.words = kUmWords}},
    {ClockFraction, {.words = lexicon::kClockFractions}},
    {DateOfMonth, {.bases = lexicon::kMonths}},
    // am before a dotted date, or a day in digits before a month.
    {DateInDigits, {.words = kAmAn, .bases = lexicon::kMonths}},
    {YearInDigits},
    {TimeOfDayAfterDay, {.words = lexicon::kDaysBeforeTimeOfDay}},
    {LangAfterDuration, {.words = lexicon::kDurationAdverbs}},
    // Before the agent step: a birth names no doer.
    {BornAsReflexive, {.bases = lexicon::kReflexivePassives}},
    {SubjectPronounBeforeBorn, {.bases = lexicon::kReflexivePassives}},
    {PassiveAgentInInstrumental, {.words = kVonVom}},
    // After the agent step, which reads the -ся passive.
    {ModalPassiveAsImpersonal, {.words = kWerdenWords}},
    {PrepositionOfTheVerb},
    {PrepositionOfTheWord},
    {ObliqueQuantityAsAdjective, {.bases = lexicon::kDeclinedQuantities}},
    // Before the object's case: it finds the counted group as an object.
    {CountedGroupAsObject},
    {BareObjectAfterItsVerb},
    {ObjectCaseOfTheVerb},
    {DativePersonOfTheVerb, {.words = kUnsEuch}},
    {QuestionPronounAfterPreposition, {.words = kWerWas}},
    // Before the verb moves: its не goes along.
    {BisAsPokaNe, {.words = kBisWords}},
    {VerbAfterSubjectInClause, {.words = words::kSubordinators}},
    {VerbAfterRelativePronoun, {.words = kCommas}},
    {DassAsChtoby, {.words = kDassWords}},
    {DamitVerbInPast, {.words = kDamitWords}},
    {PerfectInfinitiveAsChto, {.words = kZuWords}},
    {CorrelateOfTheNextClause, {.words = lexicon::kCorrelateAdverbs}},
    {UnrealConditionAsEsliBy, {.words = words::kConditionSubordinators}},
    {JeAsChem, {.words = kJeWords}},
    {ObClauseVerbFirst, {.words = kObWords}},
    // After the verbs have their places; the adverbs first, so that nie finds
    // noch before it (noch nie → ещё никогда не).
    {PhraseWordsTogether},
    {AdverbBeforeVerb},
    {NegativeWordNegatesVerb, {.words = kNegativePronouns, .moreWords = lexicon::kNegativeAdverbs}},
    {NobodyIsThere, {.words = kNiemandWords}},
    {KeinerAsNikto, {.words = kKeinerWords}},
    // After the verbs have their places: the predicate follows был.
    {PredicateNounAfterByt, {.bases = kSeinBases}},
    {DashForUnsaidCopula, {.bases = kSeinBases}},
    // After the negation: не любит смотреть.
    {GernAsLyubit, {.words = lexicon::kLikingAdverbs}},
    {MoegenAsLyubit, {.bases = lexicon::kLikingVerbs}},
    // Last of the adjectives: the steps above have made their predicates.
    {AdjectiveWithoutEndingAsAdverb},
    {PerfectOfModal, {.bases = kHabenBases}},
    {MoechteAsKhotelBy},
    {KoennteAsMogBy, {.words = words::kKoennteForms}},
    // After the perfect, whose past it takes (haben ... reparieren lassen).
    {CausativeLassen, {.bases = lexicon::kCausativeVerbs}},
    {StateAfterModal},
    // After the negation, whose не it reads (Man konnte nichts sehen).
    {ManWithModalAsImpersonal, {.words = kManWords}},
    {ModalAsDolzhen, {.bases = kSollenDuerfenBases}},
    {AdverbOfAFormula, {.words = lexicon::kFormulaAdverbs}},
    // After the steps that read the groups in German order.
    {AttributeBeforeItsGroups},
    // Last: its genitive holds whatever case the steps above gave the group.
    {MeasuredGroupInGenitive, {.bases = lexicon::kMeasureNouns}},
    // Likewise, and it takes over the case the steps gave its group.
    {MajorityOfAGroup, {.words = lexicon::kMajorityWords}},
    // Last: the words of the clause after the comma are written by now.
    {ReportedClauseAsChto, {.bases = lexicon::kSayingVerbs}},
};
static_assert(std::size(kSteps) <= de_ru::kMaxConstructionSteps);

}  // namespace

void GermanConstructionSteps(Sentence& sn) {
  if (sn.WordCount < 3) return;
  static const de_ru::StepTriggerIndex index(kSteps);
  const de_ru::StepSet run = index.Of(sn);
  for (std::size_t i = 0; i < std::size(kSteps); ++i)
    if (run.test(i)) kSteps[i].run(sn);
}

}  // namespace mireld
