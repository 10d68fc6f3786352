// Settling the Russian verb features of one German verb form: its subject is
// found (or given), and from the form's ending, its stem vowel and the subject
// the verb member gets its person/number or number/gender pairs.
#pragma once

#include <cstdint>

#include "module/model/word_table.h"
#include "module/grammar/walk_direction.h"

namespace mireld {

// kind: clause kind of the caller (5 an infinitive clause opened by a
// conjunction). slot/member: the verb form. givenSubjSlot 0 makes the handlers
// search in `direction`. retry is set to 1 when a leftward search found nothing and the
// caller should try rightwards.
void ResolveGermanVerbGroup(Sentence& sn, std::uint8_t kind, std::int16_t slot, std::int16_t member,
                            std::int16_t givenSubjSlot, std::int16_t givenSubjMember, Direction direction,
                            std::uint8_t& retry);

// True when "damit" stands before `word` in its clause (no comma between).
bool HasDamitBefore(Sentence& sn, std::int16_t word);

// Forces the subject noun (and the attributes before it) into the nominative.
void MarkSubjectNominative(Sentence& sn, std::int16_t word, std::int16_t member);

}  // namespace mireld
