/*
 * Defines the three pass sets a context can run and picks one from a source language. Both
 * directions pair their own word analysis, sentence rules and synthesis with the shared sentence
 * pipeline and user-dictionary offer. The look-up-only set looks words up as written and discards
 * sentences.
 */
#include "module/driver/pass_set.h"

#include "module/driver/sentence_pipeline.h"
#include "module/driver/text_driver.h"
#include "module/driver/word_lookup.h"
#include "module/model/source_language.h"
#include "module/morphology/german_analysis.h"
#include "module/morphology/russian_analysis.h"
#include "module/morphology/target_synthesis.h"
#include "module/rules_de_ru/german_source_rules.h"
#include "module/rules_de_ru/name_titles.h"
#include "module/rules_ru_de/german_sentence.h"
#include "module/rules_ru_de/russian_source_rules.h"
#include "module/rules_ru_de/russian_unknown_names.h"

namespace mireld {

namespace {

void GermanPasses(MorphologyContext& cx) { GermanSourceRules(cx); }

// The Russian source rules run before the construction rules, both on the sentence alone.
void RussianPasses(MorphologyContext& cx) {
  RussianSourceRules(cx.sentence);
  RussianConstructionRules(cx.sentence);
}

// The German sentence is built from the synthesised forms.
void GermanTargetSynthesis(MorphologyContext& cx) {
  SynthesizeTargetForms(cx);
  BuildGermanSentence(cx.sentence);
}

}  // namespace

// Do-nothing steps for the slots a set has no use for; both name steps answer false, so no word
// becomes a name.
void NoSentencePass(MorphologyContext& /*cx*/) {}
bool NoNameAfterTitle(Sentence& /*sn*/, TReading& /*r*/, std::string_view /*whole*/, platform::String255& /*name*/) {
  return false;
}
bool NoUnknownName(Sentence& /*sn*/, TReading& /*r*/, std::string_view /*text*/) { return false; }

const PassSet kGermanToRussianPasses = {AnalyseGermanWord,     GermanPasses,          SynthesizeTargetForms,
                                        RunSentencePipeline,   OfferToUserDictionary, GermanNameAfterTitle,
                                        GermanUnknownName};
// Russian to German takes no name after a title, but still names unknown words.
const PassSet kRussianToGermanPasses = {AnalyseRussianWord,    RussianPasses,         GermanTargetSynthesis,
                                        RunSentencePipeline,   OfferToUserDictionary, NoNameAfterTitle,
                                        RussianUnknownName};
const PassSet kLookUpOnlyPasses = {LookUpWordAsWritten,   NoSentencePass,   NoSentencePass, DiscardSentence,
                                   OfferToUserDictionary, NoNameAfterTitle, NoUnknownName};

// Any source that is not Russian gets the German-to-Russian set.
const PassSet& PassesOf(const SourceLanguage& source) {
  return source.Is(Language::Russian) ? kRussianToGermanPasses : kGermanToRussianPasses;
}

}  // namespace mireld
