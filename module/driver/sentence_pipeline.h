// What happens to a finished sentence: the transfer passes of the direction
// over the word table, the output of every word's chosen reading (with its
// alternatives when the context asks for them) through the run's writer, and
// the release of the sentence.
#pragma once

#include <cstdint>

namespace mireld {

struct Context;
struct LanguageLetters;

// What becomes of a finished sentence: runs the passes of the context's pass
// set, writes the sentence unless the run has no output, frees every reading
// and item list, and leaves WordCount 0.
void RunSentencePipeline(Context& cx);

void OutputSentence(Context& cx);

// Removes the later readings of the word whose composed target text equals
// that of an earlier one.
void MergeEqualAlternatives(Context& cx, std::int16_t word);

// Upper-cases character `pos` of entry 1's form in every reading of the word.
void SetLetterCaseInReadings(Context& cx, std::uint8_t word, std::uint8_t pos, const LanguageLetters& letters);

}  // namespace mireld
