// One-level markup elements written and found by plain string search. Nothing
// here escapes or decodes: see markup_entities.h.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// "<tag>value</tag>\n", or with a prefix "<prefix:tag>value</prefix:tag>\n".
std::u16string MakeXmlElement(std::u16string_view tag, std::u16string_view value, std::u16string prefix);

// The raw text between the first exact "<tag>" at or after `position` and the
// next "</tag>". On return `position` is the index just after that start tag,
// or -1 when there is none (or `position` lies outside the document). A start
// tag without its end tag gives the empty text with `position` after it.
std::u16string GetXmlElementTextFrom(std::u16string_view document, std::u16string_view tag,
                                     std::int32_t& position);

// GetXmlElementTextFrom from position 0.
std::u16string GetXmlElementText(std::u16string_view document, std::u16string_view tag);

}  // namespace engine
