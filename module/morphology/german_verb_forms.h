// German target verb forms (Russian source): conjugation by rule from the
// entry's stem and codes, with auxiliaries, participles, stem-vowel changes and
// separable prefixes. Each group function is one branch of the German target
// of SynthesizeWordForm: it may rewrite Forms of the sentence and returns the
// ending the caller appends to the Form.
#pragma once

#include <string_view>

#include "module/model/word_table.h"
#include "platform/strings/short_string.h"

namespace mireld {

// InflVariant of a German verb read from a Russian verb in -ся that it
// translates as it stands (нравится → gefällt): no sich, no passive. A verb
// that takes sich has kSichForm there.
inline constexpr char kActiveForm = 'a';
inline constexpr char kSichForm = 's';
// One a rule chose to render as the werden passive (Дом строится → Das Haus
// wird gebaut).
inline constexpr char kWerdenPassiveForm = 'p';

// The arguments of one German target call, and what it works on.
struct GermanFormCall {
  TReading* Reading = nullptr;
  int WordNo = 0;
  int EntryNo = 0;
  char Variant = 0;
  int FormNo = 0;
  TReadingEntry* E = nullptr;  // entry EntryNo of Reading
  bool LacksFinalE = false;    // E's Form did not end in "e" when the call began
  platform::String255 Result;
};

// True when s ends so that a "t" ending needs an "e" before it.
bool NeedsLinkingE(std::string_view s);

// The Form of E with variant `variant` (1..4) of its stem alternation applied;
// false, and `out` untouched, when the entry has none or the table has none.
bool AlternatedStem(const TReadingEntry& e, int variant, platform::String255& out);
// Applies variant `variant` to E's Form in place; true when the Form changed.
bool StemAlternation(TReadingEntry& e, int variant);
// The separable prefix of E in engine text; empty when it has none.
std::string_view SeparablePrefixOf(const TReadingEntry& e);

platform::String255 BuildParticiple(Sentence& sn, const GermanFormCall& call);
// The preterite stem without the prefix; `prefix` gets the prefix to put
// before it.
platform::String255 BuildAlternateStem(const GermanFormCall& call, std::string_view& prefix);
void PlaceSeparablePrefix(Sentence& sn, const GermanFormCall& call);
void PutPrefixBeforeWord(Sentence& sn, int a, std::string_view prefix);
void AppendReflexivePronoun(Sentence& sn, GermanFormCall& call);

// The verb groups: "4а" full verbs, "47" modal verbs, "4б" passive, "40"
// participle constructions, "20" participle as adjective.
void GermanFullVerbForm(Sentence& sn, GermanFormCall& call);
void GermanModalVerbForm(Sentence& sn, GermanFormCall& call);
void GermanPassiveForm(Sentence& sn, GermanFormCall& call);
void GermanParticipleForm(Sentence& sn, GermanFormCall& call);
void GermanParticipleAdjectiveForm(Sentence& sn, GermanFormCall& call);

}  // namespace mireld
