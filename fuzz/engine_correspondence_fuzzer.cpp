// Word correspondences and alternate-words requests as the host sends them
// back, a translated-segment record, and the scan of a translation made with
// alternatives for the word at a position the host chose.
// Input: two bytes of the selected position, then the text.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/server/alternate_words.h"
#include "engine/server/correspondence_document.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const int high = tavmor_fuzz::TakeByte(data, size);
  const std::int32_t selected = static_cast<std::int16_t>((high << 8) | tavmor_fuzz::TakeByte(data, size));
  const std::u16string text = tavmor_fuzz::TextOf(data, size);

  engine::CorrespondenceTable table;
  table.Read(text);
  engine::CorrespondenceTable again;
  again.Read(table.Format());

  engine::TranslatedSegmentRecord record;
  (void)record.Read(text);

  engine::AlternateWordsRequest request;
  request.Read(text);
  (void)request.Write();

  std::vector<std::u16string> candidates;
  engine::CollectAlternatives(text, selected, candidates);
  (void)engine::FormatCandidates(candidates);
  return 0;
}
