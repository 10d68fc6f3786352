// The parts of a context that the morphology and the rule passes work on:
// the sentence, the dictionaries with their tables, and the look-up state.
// The text driver's context extends it.
#pragma once

#include "module/model/dictionary/dictionaries.h"
#include "module/model/word_table.h"
#include "module/morphology/german_analysis.h"
#include "module/morphology/lookup_state.h"
#include "module/morphology/other_stem_plurals.h"
#include "module/morphology/word_form_synthesis.h"

namespace mireld {

struct MorphologyContext {
  Sentence sentence;
  Dictionaries dictionaries;
  LookupState lookup;
  // The German forms of Russian-to-German synthesis, and what the German
  // analysis asks about nouns and participles.
  const GermanFormRules* GermanForms = &GermanFormRules::Standard();
  const GermanAnalysisRules* GermanAnalysis = &GermanAnalysisRules::Standard();
  // The Russian nouns whose plural synthesis takes from another stem.
  const OtherStemPlurals* StemPlurals = &OtherStemPlurals::None();
};

}  // namespace mireld
