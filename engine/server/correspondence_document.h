#pragma once
// The word-correspondence document "Correspondance": which words of a source
// text and of its translation belong together. Written after a translation,
// read back from an alternate-words request.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/server/module_binding.h"
#include "engine/server/request_options.h"

namespace engine {

// One item per correspondence index; the engine leaves both texts empty,
// a host may fill them and gets them back unchanged.
struct SharedCorrespondence {
  std::u16string dText;
  std::u16string pText;
  std::u16string Format() const;  // the text of one "E" element
  bool operator==(const SharedCorrespondence&) const = default;
};

struct CorrespondenceWord {
  std::int32_t start = 0;
  std::int32_t length = 0;
  std::int32_t index = 0;
  std::int32_t extra = 0;
  std::u16string Format() const;  // the text of one "W" element
  bool operator==(const CorrespondenceWord&) const = default;
};

struct CorrespondenceTable {
  std::vector<SharedCorrespondence> shared;
  std::vector<CorrespondenceWord> sourceWords;
  std::vector<CorrespondenceWord> translationWords;

  // The whole document; the empty string when there is no shared item.
  std::u16string Format() const;
  // Replaces the content with what the text holds; "Shared", "Source" and
  // "Trans" are found anywhere in it.
  void Read(std::u16string_view markup);
};

// A translated segment with its positions and its correspondence document
// (nothing in the engine reads one).
struct TranslatedSegmentRecord : SegmentPositions {
  std::int32_t translationLeadingSpace = 0;
  std::int32_t translationStart = 0;
  std::int32_t translationLength = 0;
  std::int32_t translationTrailingSpace = 0;
  CorrespondenceTable correspondence;
  std::u16string intermediateTranslation;

  bool Read(std::u16string_view markup);
};

// The document for the runs the module reported; runs with a negative index
// are left out.
std::u16string BuildCorrespondence(const std::vector<CorrespondenceSpan>& sourceSpans,
                                   const std::vector<CorrespondenceSpan>& translationSpans);

}  // namespace engine
