/*
 * Writes and finds single markup elements in UTF-16 text by plain string search, with no escaping
 * or decoding. GetXmlElementTextFrom returns the text of one element and uses its in-out position
 * to tell the caller where the next search may begin, so a caller can loop over repeated elements.
 * GetXmlElementText is the one-shot form that starts at 0.
 */
#include "engine/common/markup_elements.h"

namespace engine {

std::u16string MakeXmlElement(std::u16string_view tag, std::u16string_view value, std::u16string prefix) {
  if (!prefix.empty()) prefix += u':';
  std::u16string element;
  // Six counts "<", ">", "</" and ">\n", and the prefix already holds its ":". For tag "A" with no
  // prefix and an empty value this is 2*1+0+6 = 8, the length of "<A></A>\n".
  element.reserve(2 * (prefix.size() + tag.size()) + value.size() + 6);
  element += u'<';
  element += prefix;
  element += tag;
  element += u'>';
  element += value;
  element += u"</";
  element += prefix;
  element += tag;
  element += u">\n";
  return element;
}

std::u16string GetXmlElementTextFrom(std::u16string_view document, std::u16string_view tag,
                                     std::int32_t& position) {
  // The shortest possible element, "<tag></tag>", is 2*tag+5 units long, so any shorter document
  // cannot hold one. A position equal to the size passes here and then fails in the search.
  if (position < 0 || static_cast<std::size_t>(position) > document.size() ||
      document.size() < 2 * tag.size() + 5) {
    position = -1;
    return {};
  }
  std::u16string startTag = u"<";
  startTag += tag;
  startTag += u'>';
  std::size_t start = document.find(startTag, static_cast<std::size_t>(position));
  if (start == std::u16string_view::npos) {
    position = -1;
    return {};
  }
  std::size_t textStart = start + startTag.size();
  // Position is set before the end tag is searched for, so a start tag without an end tag still
  // moves the caller past it.
  position = static_cast<std::int32_t>(textStart);
  std::u16string endTag = u"</";
  endTag += tag;
  endTag += u'>';
  std::size_t end = document.find(endTag, textStart);
  // A missing end tag and an empty element both give empty text; only the position tells them
  // apart.
  if (end == std::u16string_view::npos) return {};
  return std::u16string(document.substr(textStart, end - textStart));
}

std::u16string GetXmlElementText(std::u16string_view document, std::u16string_view tag) {
  std::int32_t position = 0;
  return GetXmlElementTextFrom(document, tag, position);
}

}  // namespace engine
