// Character references in the markup the engine exchanges with its host:
// escaping text placed between tags, and decoding named and numeric references.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace engine {

struct EntityEntry {
  char16_t code;
  std::u16string_view name;  // without the "&", with the ";": "amp;"
};

// The five predefined entities of XML: lt, gt, amp, apos, quot.
extern const std::array<EntityEntry, 5> g_xmlEntities;
// The named references of HTML 4 without the XML five and without OElig,
// oelig, Scaron, scaron, Yuml, circ and tilde; ndash and mdash stand twice.
// The order decides between names that differ only in letter case.
extern const std::array<EntityEntry, 243> g_htmlEntities;

// The tables are constant data, ready before any code runs.
std::span<const EntityEntry> XmlEntityTable();
std::span<const EntityEntry> HtmlEntityTable();

// Told of each replacement so that a caller can follow how positions move.
class ReplacementRecorder {
 public:
  virtual ~ReplacementRecorder() = default;
  virtual void Replaced(int position, int lengthChange) = 0;
};

// Replaces "&", "<", ">" and control characters other than tab, line feed
// and carriage return by references; with `escapeNonAscii` also everything
// above U+007F (by name from g_htmlEntities when `useNamedEntities` is set).
// Quotes and apostrophes stay.
std::u16string EscapeMarkupText(std::u16string_view text, bool escapeNonAscii, ReplacementRecorder* recorder,
                                bool useNamedEntities);

// Replaces named references (XML in any case, then HTML exactly, then HTML in
// any case) and decimal ("&#65;") or hexadecimal ("&#x41;") references of one
// to five digits and a ";". Whatever is no reference stays as written.
std::u16string DecodeMarkupEntities(std::u16string_view text, ReplacementRecorder* recorder);

}  // namespace engine
