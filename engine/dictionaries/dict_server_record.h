// A user-dictionary entry in its two shapes: the fields as markup elements
// towards the host, and a pair of fixed 372-byte records (one per side)
// towards the dictionary server. The grammar codes always ride on the
// Russian side's record, the semantic code on the translation side's.
//
// SEAM: the dictionary server client and user-dictionary maintenance, which
// send and receive these records through the server's data blocks, come with
// the out-of-process COM transport; until then only this codec exists.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/server/direction_settings.h"

namespace engine {

class InflectionTable;

// One side of an entry: byte 1 the semantic code (translation side only),
// byte 3 the word count (0 to 8), then eight 46-byte word slots, each a
// zero-ended 30-byte word in the side's code page and 16 code bytes. Only
// word 0's code bytes of the Russian side carry anything.
struct DictServerRecord {
  static constexpr std::size_t kSize = 372;
  static constexpr std::size_t kHeaderSize = 4;
  static constexpr std::size_t kSlotSize = 46;
  static constexpr std::size_t kWordSize = 30;
  static constexpr std::size_t kCodeSize = 16;
  static constexpr std::size_t kMaxWords = 8;
  static constexpr std::size_t kSemanticOffset = 1;
  static constexpr std::size_t kWordCountOffset = 3;

  std::array<std::uint8_t, kSize> bytes{};

  std::span<std::uint8_t, kWordSize> Word(std::size_t k) {
    return std::span<std::uint8_t, kSize>(bytes).subspan(kHeaderSize + kSlotSize * k).first<kWordSize>();
  }
  std::span<const std::uint8_t, kWordSize> Word(std::size_t k) const {
    return std::span<const std::uint8_t, kSize>(bytes).subspan(kHeaderSize + kSlotSize * k).first<kWordSize>();
  }
  std::span<std::uint8_t, kCodeSize> Codes(std::size_t k = 0) {
    return std::span<std::uint8_t, kSize>(bytes).subspan(kHeaderSize + kSlotSize * k + kWordSize).first<kCodeSize>();
  }
  std::span<const std::uint8_t, kCodeSize> Codes(std::size_t k = 0) const {
    return std::span<const std::uint8_t, kSize>(bytes)
        .subspan(kHeaderSize + kSlotSize * k + kWordSize)
        .first<kCodeSize>();
  }
};
static_assert(DictServerRecord::kHeaderSize + DictServerRecord::kMaxWords * DictServerRecord::kSlotSize ==
              DictServerRecord::kSize);

using CodeBytes = std::span<std::uint8_t, DictServerRecord::kCodeSize>;
using ConstCodeBytes = std::span<const std::uint8_t, DictServerRecord::kCodeSize>;

class DictionaryEntryFields {
 public:
  std::u16string source;
  std::u16string translation;
  std::u16string partOfSpeech;
  std::u16string semanticFeatures;
  std::u16string requiredCase;
  std::u16string fixedGender;
  std::u16string attributeType;
  std::u16string verbAspect;
  std::u16string verbRequiresThat;
  std::u16string verbType;
  std::u16string gender;
  std::u16string nounAnimateObject;
  std::u16string inflectionPattern;
  std::u16string specialInflections;
  // Word forms of the Russian side ("Translation_Inflections" German to
  // Russian, "Source_Inflections" Russian to German).
  std::u16string inflections;
  std::u16string dictionary;
  std::u16string adjectiveShort;

  void ReadFromMarkup(std::u16string_view markup, const DirectionSettings& direction = kDirection);
  std::u16string ToMarkup(const DirectionSettings& direction = kDirection) const;

  // Both records must arrive zeroed.
  void EncodeRecords(DictServerRecord& sourceSide, DictServerRecord& translationSide,
                     const DirectionSettings& direction = kDirection) const;
  void EncodeGrammarCodes(CodeBytes codes) const;
  static void EncodePatternCode(CodeBytes codes, int slot, std::u16string_view patternName, InflectionTable& table,
                                bool firstCharacterOnly);

  // Source and translation must be filled. False when the decoded part of
  // speech fails the filter ("*" lets everything through).
  bool DecodeGrammarCodes(ConstCodeBytes codes, std::u16string_view filter, bool severalWords,
                          const DirectionSettings& direction = kDirection);
  std::u16string DecodePattern(std::u16string_view key, std::u16string_view word, InflectionTable& table,
                               std::vector<std::u16string>& seen);
};

// The element that carries the Russian side's word forms in this build.
std::u16string_view InflectionsElement(const DirectionSettings& direction = kDirection);

// The name of the first element of an entry's markup that is no field of an
// entry of this direction; empty when every one is.
std::u16string UnknownEntryField(std::u16string_view markup, const DirectionSettings& direction = kDirection);

void WritePatternKey(CodeBytes codes, int slot, std::u16string_view key);
std::u16string ReadPatternKey(ConstCodeBytes codes, int slot);
// Cut at every space; empty pieces are kept.
std::vector<std::u16string> SplitWords(std::u16string_view text);
std::u16string ReadRecordWords(const DictServerRecord& record, int codePage);
// The pattern name of the row under `key` (empty when none), appending its
// forms of `word` to `inflections`.
std::u16string DecodePatternRow(std::u16string_view key, std::u16string_view word, InflectionTable& table,
                                std::vector<std::u16string>& seen, std::u16string& inflections);

std::uint8_t EncodePartOfSpeech(std::u16string_view value);
std::uint8_t PartOfSpeechCode(std::u16string_view value);
std::uint8_t EncodeGender(std::u16string_view value);
std::uint8_t EncodeRequires(std::u16string_view value);
std::uint8_t EncodeVerbAspect(std::u16string_view value);
std::uint8_t EncodeVerbType(std::u16string_view value);
std::uint8_t EncodeAttributeType(std::u16string_view value);
std::uint8_t EncodeFixedGender(std::u16string_view value);
std::uint8_t EncodeSemanticFeatures(std::u16string_view value);

std::u16string DecodePartOfSpeech(std::uint8_t code);
std::u16string DecodeGender(std::uint8_t code);
std::u16string DecodeRequires(std::uint8_t code);
std::u16string DecodeVerbAspect(std::uint8_t code);
std::u16string DecodeVerbType(std::uint8_t code);
std::u16string DecodeAttributeType(std::uint8_t code);
std::u16string DecodeFixedGender(std::uint8_t code);
std::u16string DecodeSemanticFeatures(std::uint8_t code);
std::u16string DecodeNounAnimateObject(std::uint8_t code);
std::u16string DecodeVerbRequiresThat(std::uint8_t code);

}  // namespace engine
