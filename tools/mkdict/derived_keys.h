// The Russian words of a source as the open data inflects them. A word given
// with only its part of speech (камбала [n]) is taken as its citation form:
// its stem, its paradigm keys and the codes of its class (gender, animacy,
// aspect, object case) come from the Russian lexicon and the paradigm table,
// as the general dictionaries get them. A word given with a key is checked:
// when the lexicon knows the word as written but the key makes of it a
// citation form the lexicon does not know (камбала with A=ж1: камбалаа), the
// key is refused.
#pragma once

#include <string>
#include <vector>

#include "tools/mkdict/dict_encoder.h"
#include "tools/mkdict/dict_source.h"
#include "tools/opendict/opencorpora.h"
#include "tools/opendict/russian_words.h"

namespace mkdict {

// A word alone that the lexicon does not know in that part of speech, or
// whose rows the table lacks, stays as written (uninflected, as sources have
// always had it); `warnings` gets a line naming it. Throws SourceError naming
// the line for a refused key. `paradigms` names the table's source.
void DeriveRussianWords(std::vector<SourceRecord>& records, Direction direction,
                        const opendict::RussianLexicon& lexicon, const opendict::ParadigmTable& table,
                        const std::string& paradigms, const std::string& name, std::vector<std::string>& warnings);

// A lexicon that knows no word: with it, every word stays as written and no
// key is checked.
class EmptyLexicon : public opendict::RussianLexicon {
 public:
  std::vector<opendict::RuLexeme> Lemma(std::string_view) const override { return {}; }
};

}  // namespace mkdict
