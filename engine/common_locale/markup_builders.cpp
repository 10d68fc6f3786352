/*
 * Builds and reads markup text in UTF-16, with 8-bit variants that widen or narrow through the
 * ANSI code page. EncodeCharacterReferences turns non-ASCII and control characters into references
 * and reports each growth to an optional recorder. The element builders wrap values as given.
 * GetXmlElementTextFromA walks a text by a shared position, and CollectElementTexts repeats the
 * walk until that position is -1. The SOAP helpers assemble envelopes from the fixed strings
 * declared here.
 */
#include "engine/common_locale/markup_builders.h"

#include <algorithm>
#include <string>

#include "engine/common/code_page_codec.h"
#include "engine/common/markup_elements.h"
#include "engine/common_locale/unicode_classes.h"

namespace engine {

const std::u16string g_xmlDeclaration = u"<?xml version=\"1.0\"?>\r\n";
const std::u16string g_soapEnvelopeTag = u"Envelope";
const std::u16string g_soapBodyTag = u"Body";
const std::u16string g_soapPrefix = u"SOAP";
const std::u16string g_soapNamespaceAttributes =
    u"xmlns:SOAP=\"http://schemas.xmlsoap.org/soap/envelope/\" "
    u"SOAP:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\"";
const std::u16string g_lineBreak = u"\r\n";

namespace {

// std::to_string gives ASCII digits, each copied as one UTF-16 unit; 233 appends "233".
void AppendDecimal(std::u16string& out, unsigned value) {
  const std::string digits = std::to_string(value);
  out.append(digits.begin(), digits.end());
}

// Linear scan that returns the first entry with this code, or null when there is none.
const EntityEntry* FindNamedReference(char16_t c) {
  for (const EntityEntry& entry : HtmlEntityTable()) {
    if (entry.code == c) return &entry;
  }
  return nullptr;
}

}  // namespace

std::u16string EncodeCharacterReferences(std::u16string_view text, OffsetChangeRecorder* recorder,
                                         bool useNamedReferences) {
  std::u16string out;
  out.reserve(2 * text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    // Tab, line feed and carriage return pass through as ordinary ASCII; other values up to 31,
    // and 127, count as controls.
    const bool control = (c <= 31 || c == 127) && c != u'\t' && c != u'\n' && c != u'\r';
    if (c <= 127 && !control) {
      out += c;
      continue;
    }
    const std::size_t before = out.size();
    // Named references are looked up only above 127, so a control character always becomes a
    // decimal reference.
    const EntityEntry* named = (c > 127 && useNamedReferences) ? FindNamedReference(c) : nullptr;
    if (named) {
      out += u'&';
      out += named->name;
    } else {
      out += u"&#";
      // The loop works per UTF-16 unit, so a surrogate pair becomes two references, one for each
      // unit.
      AppendDecimal(out, c);
      out += u';';
    }
    // The recorder gets the input index and the growth. One input unit became out.size() - before
    // units, so "&#233;" (6 units) records 5.
    if (recorder) recorder->Replaced(static_cast<int>(i), static_cast<int>(out.size() - before) - 1);
  }
  return out;
}

std::u16string MakeMarkupName(std::u16string_view text) {
  std::u16string name(text);
  // A leading '/' is kept and the first-character rule starts after it; an empty text comes back
  // empty.
  std::size_t start = (!name.empty() && name[0] == u'/') ? 1 : 0;
  for (std::size_t i = start; i < name.size(); ++i) {
    if (i == start) {
      if (!UniIsAlpha(name[i])) name[i] = u'X';
    } else if (!UniIsAlnum(name[i])) {
      name[i] = u'-';
    }
  }
  return name;
}

std::u16string FormatAttributes(const AttributeMap& attributes) {
  std::u16string out;
  out.reserve(100);
  // Pairs come out in map order with single blanks between them and none at either end.
  for (const auto& [name, value] : attributes) {
    if (!out.empty()) out += u' ';
    out += MakeMarkupName(name);
    out += u"=\"";
    out += EscapeMarkupText(value, false, nullptr, false);
    out += u'"';
  }
  return out;
}

bool LocalNameEquals(std::u16string_view name, std::u16string_view expected) {
  const std::size_t colon = name.find(u':');
  // Only the first ':' splits, so "a:b:c" compares "b:c".
  if (colon != std::u16string_view::npos) name.remove_prefix(colon + 1);
  return name == expected;
}

std::u16string MakeXmlElementWithAttributes(std::u16string_view tag, std::u16string_view attributes,
                                            std::u16string_view value, std::u16string_view prefix) {
  std::u16string name;
  if (!prefix.empty()) {
    name += prefix;
    name += u':';
  }
  name += tag;
  std::u16string out;
  out.reserve(2 * name.size() + attributes.size() + value.size() + 8);
  out += u'<';
  out += name;
  out += u' ';
  out += attributes;
  out += u'>';
  out += value;
  out += u"</";
  out += name;
  out += u">\n";
  return out;
}

std::u16string MakeBoolXmlElement(std::u16string_view tag, bool flag, std::u16string_view prefix) {
  return MakeXmlElement(tag, flag ? u"1" : u"0", std::u16string(prefix));
}

std::string MakeXmlElementA(const std::string& tag, const std::string& value, const std::string& prefix) {
  return WideToAnsi(MakeXmlElement(AnsiToWide(tag), AnsiToWide(value), AnsiToWide(prefix)));
}

std::string GetXmlElementTextFromA(std::string_view text, std::string_view tag, std::int32_t& position) {
  const std::string open = "<" + std::string(tag) + ">";
  const std::string close = "</" + std::string(tag) + ">";
  // A negative position, such as the -1 left by a previous miss, and a position past the end both
  // count as a miss and set -1 again.
  const std::size_t from = position < 0 ? std::string_view::npos : static_cast<std::size_t>(position);
  const std::size_t start = from > text.size() ? std::string_view::npos : text.find(open, from);
  if (start == std::string_view::npos) {
    position = -1;
    return {};
  }
  const std::size_t valueStart = start + open.size();
  // The position moves past the start tag even when no end tag follows, so a repeated walk still
  // advances.
  position = static_cast<std::int32_t>(valueStart);
  const std::size_t end = text.find(close, valueStart);
  if (end == std::string_view::npos) return {};
  return std::string(text.substr(valueStart, end - valueStart));
}

std::string GetXmlElementTextA(std::string_view text, std::string_view tag) {
  std::int32_t position = 0;
  return GetXmlElementTextFromA(text, tag, position);
}

namespace {

// `next` moves the position strictly forward or to -1, so the walk ends.
template <typename String, typename Text, typename Next>
std::vector<String> CollectElementTexts(Text text, Next next) {
  std::vector<String> texts;
  // The reserve is only a guess: ten texts, or one per ten units of text when that is more.
  texts.reserve(std::max<std::size_t>(10, text.size() / 10));
  std::int32_t position = 0;
  // Each call either moves the position past a found start tag or sets it to -1. Empty texts are
  // dropped, including those that have no end tag.
  while (position != -1) {
    String value = next(position);
    if (!value.empty()) texts.push_back(std::move(value));
  }
  return texts;
}

}  // namespace

std::vector<std::u16string> GetXmlElementTexts(std::u16string_view text, std::u16string_view tag) {
  return CollectElementTexts<std::u16string>(
      text, [&](std::int32_t& position) { return GetXmlElementTextFrom(text, tag, position); });
}

std::vector<std::string> GetXmlElementTextsA(std::string_view text, std::string_view tag) {
  return CollectElementTexts<std::string>(
      text, [&](std::int32_t& position) { return GetXmlElementTextFromA(text, tag, position); });
}

std::u16string MakeSoapEnvelopeHead() {
  // Writes the declaration, then the opening SOAP:Envelope with its namespace attributes and the
  // opening SOAP:Body, each ending in CRLF. MakeSoapEnvelopeTail closes both in reverse order.
  return g_xmlDeclaration + u"<SOAP:Envelope " + g_soapNamespaceAttributes + u">\r\n<SOAP:Body>\r\n";
}

std::u16string MakeSoapEnvelopeTail() { return u"</SOAP:Body>\r\n</SOAP:Envelope>\r\n"; }

std::u16string MakeSoapEnvelope(std::u16string_view attributes, std::u16string_view content) {
  // Wraps content as one complete element, with the blank after the tag and a plain "\n" ending,
  // unlike the CRLF head and tail.
  return MakeXmlElementWithAttributes(g_soapEnvelopeTag, attributes, content, g_soapPrefix);
}

std::u16string MakeSoapBody(std::u16string_view attributes, std::u16string_view content) {
  return MakeXmlElementWithAttributes(g_soapBodyTag, attributes, content, g_soapPrefix);
}

}  // namespace engine
