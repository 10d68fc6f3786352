// German separable verbs that the bilingual dictionary lacks (aufladen,
// abkühlen, abstürzen), translated as the verb without its particle
// (laden: заряжать, kühlen: охлаждать, stürzen: падать): a Russian word of
// the verb's sense in place of a German word left standing. Only verbs the
// German lexicon knows as separable, or a third language's dictionary
// carries, enter, so a guess never makes a word of its own.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "tools/opendict/dictd.h"
#include "tools/opendict/json.h"
#include "tools/opendict/pivot.h"

namespace opendict {

// The separable particle an infinitive opens with before one of `verbs`,
// the longest first (zurückfahren: zurück before fahren, not zu); empty
// when none does.
std::string SeparableParticle(const std::string& infinitive, const std::set<std::string>& verbs);

// The groups of one verb and its particle verbs beyond which none is
// guessed: each group is a reading of every form of the verb met in text.
inline constexpr int kMaxVerbGroups = 8;
// The sources (the German lexicon, third languages) that must carry a
// particle verb: the rarest, which one source alone has, stay out.
inline constexpr int kMinParticleVerbSources = 2;

// Appends to `entries` one verb entry per infinitive of `verbs` (the German
// lexicon, keyed by the infinitive) that it marks separable, and per verb
// `carried` lists (third languages' German words) that the German lexicon
// lacks, that is no verb headword of `entries` but by agreement and whose
// rest after a separable particle is one: the rest's translations, marked
// from_base; those at least kMinParticleVerbSources carry (the German
// lexicon alone for mit-, nach-, weiter-, zurück-), the more carried first, while the rest's groups are fewer than kMaxVerbGroups.
// With `agreement`, where third languages lead from the particle verb to
// Russian words but to none of the rest's, the particle makes another verb
// (ankündigen is no kündigen: увольнять): the Russian verbs two of them lead
// to, the most languages' first, where there are any. Returns how many it
// added.
int AddParticleVerbs(std::vector<DictdEntry>& entries, const Json& verbs,
                     const std::vector<Agreement::GermanWord>& carried, const Agreement* agreement = nullptr);

// Whether a Russian word is written as an infinitive (-ть, -ти, -чь, with
// or without -ся, -сь).
bool IsRussianInfinitive(const std::string& word);

}  // namespace opendict
