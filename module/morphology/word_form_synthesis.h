// The one entry point for inflecting a dictionary entry into a target form,
// for both directions. Russian targets take the ending of the wanted form from
// the paradigm tables; German targets are built by rule from the entry's codes.
//
// Form numbers follow the Russian paradigms in both directions: verbs 1
// infinitive, 2 third person plural, 3 third person singular, 4..7 past
// masculine, plural, feminine, neuter, 8/9 first person singular/plural,
// 10/11 second person singular/plural (group "47": the person and number
// code 1..8); nominal groups the case digit 1..6. The imperative singular
// and plural (12, 13) are no paradigm column: the rules build them from the
// present stem and the letter a paradigm row may carry.
#pragma once

#include <cstdint>
#include <string_view>

#include "dictfile/inflection_tables.h"
#include "module/model/word_table.h"
#include "platform/strings/short_string.h"

namespace mireld {

struct InflectionTables;
struct MorphologyContext;

inline constexpr int kImperativeSingularForm = 12;
inline constexpr int kImperativePluralForm = 13;

// Direction 0: Russian target, the result is the ending to append to the
// entry's stem (empty when the group, key, variant or form does not exist).
// Any other direction: German target; the rules may rewrite Forms of the
// sentence and return an ending to append. Mode 1 takes the first row of the
// paradigm key, any other mode the row whose selector is `variant`.
platform::String255 SynthesizeWordForm(MorphologyContext& cx, std::uint8_t direction, TReading* reading,
                                       std::int16_t wordNo, std::int16_t entryNo, std::int16_t mode,
                                       std::string_view groupKey, std::string_view paradigmKey, char variant,
                                       std::int16_t formNo);

// The Russian-target lookup alone.
platform::String255 RussianFormEnding(InflectionTables& tables, std::int16_t mode, std::string_view groupKey,
                                      std::string_view paradigmKey, char variant, std::int16_t formNo);

// The letter the singular imperative adds to the present stem, as the first
// row of the paradigm key says (ь: ставь), or 0 where the row says none.
char RussianImperativeLetter(const InflectionTables& tables, std::string_view groupKey,
                             std::string_view paradigmKey);

// True when the last character of the form (of at most its first 29) is not
// "e". The German rules read it once per call.
bool LacksFinalE(std::string_view form);

// German-target rule sets by group key: "20", "22", "33" nominal, "40"
// participle constructions, "47" modal verbs, "4а" other verbs, "4б" w-verbs
// (Cyrillic letters). The standard ones are SynthesizeGermanForm; a test may
// give its context others.
class GermanFormRules {
 public:
  virtual ~GermanFormRules() = default;
  static const GermanFormRules& Standard();
  virtual platform::String255 Form(Sentence& sn, TReading* reading, std::int16_t wordNo, std::int16_t entryNo,
                                   std::string_view groupKey, char variant, std::int16_t formNo,
                                   bool lacksFinalE) const;
};

// Whether the group key names one of the German rule sets.
bool IsGermanRuleGroup(std::string_view groupKey);

}  // namespace mireld
