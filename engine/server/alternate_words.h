#pragma once
// Other translations the module knows for one word of an earlier
// translation.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/server/correspondence_document.h"

namespace engine {

class EngineSession;

struct AlternateWordsRequest {
  std::u16string sourceText;
  std::u16string translation;
  CorrespondenceTable correspondence;
  std::int32_t index = 0;
  std::u16string intermediateTranslation;

  // From the host's current-translation markup.
  void Read(std::u16string_view markup);
  // The "AlternativesInfo" element (nothing in the engine writes requests).
  std::u16string Write() const;
};

// Adds `word` unless the list holds it already.
void AddCandidate(std::vector<std::u16string>& candidates, std::u16string_view word);

// Scans a translation made with alternatives on: the group whose chosen
// words begin at `selectedStart` of the plain translation adds its chosen
// words and every alternative to `candidates`.
void CollectAlternatives(std::u16string_view output, std::int32_t selectedStart,
                         std::vector<std::u16string>& candidates);

// One "A" element per candidate, escaped.
std::u16string FormatCandidates(const std::vector<std::u16string>& candidates);

// The answer to an alternate-words request, the current word first. Reopens
// the session's context with alternatives on; failures from there on only
// shorten the list. Throws std::out_of_range when the selected word starts
// outside the translation.
std::u16string AlternateWords(EngineSession& session, const AlternateWordsRequest& request);

}  // namespace engine
