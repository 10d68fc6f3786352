// What happens to a finished sentence: the transfer passes of the direction
// over the word table, the output of every word's chosen reading (with its
// alternatives when the context asks for them) through the run's writer, and
// the release of the sentence.
#pragma once

#include <cstdint>

namespace mireld {

// The text driver's sentence hook: runs the passes, writes the sentence unless
// the run has no output, frees every reading and item list, and leaves
// WordCount 0.
void RunSentencePipeline();

void OutputSentence();

// Removes the later readings of the word whose composed target text equals
// that of an earlier one.
void MergeEqualAlternatives(std::int16_t word);

// Upper-cases character `pos` of entry 1's form in every reading of the word.
void SetLetterCaseInReadings(std::uint8_t word, std::uint8_t pos, bool targetIsGerman);

}  // namespace mireld
