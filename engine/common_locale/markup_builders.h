// Markup helpers beside those of engine/common: character references for
// non-ASCII text, element and attribute names, elements with attributes,
// 8-bit element forms, collecting every element text, and SOAP 1.1 envelopes.
// Values and attributes handed to the element builders go in as they stand.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/common/markup_entities.h"

namespace engine {

// The encoders report where their output grew through the recorder of
// markup_entities.h: the input index of the replaced character and the number
// of code units added there.
using OffsetChangeRecorder = ReplacementRecorder;

// Ordered by plain code-unit comparison of the names.
using AttributeMap = std::map<std::u16string, std::u16string>;

extern const std::u16string g_xmlDeclaration;           // "<?xml version=\"1.0\"?>\r\n"
extern const std::u16string g_soapEnvelopeTag;          // "Envelope"
extern const std::u16string g_soapBodyTag;              // "Body"
extern const std::u16string g_soapPrefix;               // "SOAP"
extern const std::u16string g_soapNamespaceAttributes;  // xmlns:SOAP and SOAP:encodingStyle
extern const std::u16string g_lineBreak;                // "\r\n"

// Every character above U+007F, and every control character other than tab,
// line feed and carriage return, becomes a reference: by name from the HTML
// entity table when asked and the table has one, else decimal. Markup
// characters themselves stay.
std::u16string EncodeCharacterReferences(std::u16string_view text, OffsetChangeRecorder* recorder,
                                         bool useNamedReferences);

// A leading "/" stays; the first character of the name proper becomes "X"
// unless it is a letter, every later one "-" unless it is a letter or digit.
std::u16string MakeMarkupName(std::u16string_view text);

// name="value" pairs separated by one blank; names made with MakeMarkupName,
// values escaped with EscapeMarkupText (double quotes stay as they are).
std::u16string FormatAttributes(const AttributeMap& attributes);

// Compares the part after the first ":" of `name` (all of it without one).
bool LocalNameEquals(std::u16string_view name, std::u16string_view expected);

// "<ns:tag attributes>value</ns:tag>\n"; the blank after the tag is written
// even when there are no attributes.
std::u16string MakeXmlElementWithAttributes(std::u16string_view tag, std::u16string_view attributes,
                                            std::u16string_view value, std::u16string_view prefix);
std::u16string MakeBoolXmlElement(std::u16string_view tag, bool flag, std::u16string_view prefix);
std::string MakeXmlElementA(const std::string& tag, const std::string& value, const std::string& prefix);

// The raw text between the first exact "<tag>" at or after `position` and the
// next "</tag>". `position` becomes the index just after that start tag, or -1
// when there is none; without an end tag the text is empty.
std::string GetXmlElementTextFromA(std::string_view text, std::string_view tag, std::int32_t& position);
std::string GetXmlElementTextA(std::string_view text, std::string_view tag);

// Every non-empty element text, in document order.
std::vector<std::u16string> GetXmlElementTexts(std::u16string_view text, std::u16string_view tag);
std::vector<std::string> GetXmlElementTextsA(std::string_view text, std::string_view tag);

// A message is head + content + tail.
std::u16string MakeSoapEnvelopeHead();
std::u16string MakeSoapEnvelopeTail();
std::u16string MakeSoapEnvelope(std::u16string_view attributes, std::u16string_view content);
std::u16string MakeSoapBody(std::u16string_view attributes, std::u16string_view content);

}  // namespace engine
