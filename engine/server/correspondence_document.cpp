/*
 * Writes and reads the Correspondance document. A CorrespondenceTable is formatted as Shared, with
 * one E per shared item, then Source and Trans, with one W of four decimal numbers per word. Read
 * rebuilds the three lists from such text. BuildCorrespondence turns the module's runs into a
 * table, growing the shared list so that every index used has an item, then formats it.
 * TranslatedSegmentRecord reads a segment's lengths and the document embedded in it.
 */
#include "engine/server/correspondence_document.h"

#include <cstdio>

#include "engine/common/markup_elements.h"

namespace engine {
namespace {

const std::u16string kCorrespondance = u"Correspondance";
const std::u16string kShared = u"Shared";
const std::u16string kE = u"E";
const std::u16string kD = u"D";
const std::u16string kP = u"P";
const std::u16string kSource = u"Source";
const std::u16string kTrans = u"Trans";
const std::u16string kW = u"W";

std::u16string Element(std::u16string_view name, std::u16string_view value) {
  // Values are written as given. The tests show entity references in host texts coming back
  // unchanged.
  return MakeXmlElement(name, value, std::u16string());
}

std::u16string FormatWords(const std::vector<CorrespondenceWord>& words) {
  std::u16string text;
  text.reserve(2000);
  for (const CorrespondenceWord& word : words) text += Element(kW, word.Format());
  return text;
}

// Up to four decimal numbers separated by white space; missing ones stay 0.
CorrespondenceWord ParseWord(std::u16string_view text) {
  std::string narrow;
  // A non-ASCII character becomes '?', which stops the scan, so any numbers after it stay 0.
  for (char16_t c : text) narrow.push_back(c < 0x80 ? static_cast<char>(c) : '?');
  CorrespondenceWord word;
  // Fields that do not match keep their 0: "3 4" gives 3 4 0 0, and an empty text gives all zeros.
  std::sscanf(narrow.c_str(), "%d %d %d %d", &word.start, &word.length, &word.index, &word.extra);
  return word;
}

void ReadWords(std::u16string_view markup, std::u16string_view listName, std::vector<CorrespondenceWord>& words) {
  const std::u16string list = GetXmlElementText(markup, listName);
  std::int32_t position = 0;
  while (true) {
    // position carries the search from one W to the next; a negative value means no further W was
    // found.
    const std::u16string text = GetXmlElementTextFrom(list, kW, position);
    if (position < 0) break;
    words.push_back(ParseWord(text));
  }
}

void AddSpans(const std::vector<CorrespondenceSpan>& spans, std::vector<CorrespondenceWord>& words,
              std::vector<SharedCorrespondence>& shared) {
  for (const CorrespondenceSpan& span : spans) {
    // Runs with a negative index have no shared item and are dropped.
    if (span.index < 0) continue;
    while (shared.size() <= static_cast<std::size_t>(span.index)) shared.emplace_back();
    words.push_back({span.start, span.length, span.index, 0});
  }
}

}  // namespace

std::u16string SharedCorrespondence::Format() const {
  std::u16string text;
  // An empty text leaves its element out, so an item with both texts empty is written as an empty
  // E.
  if (!dText.empty()) text += Element(kD, dText);
  if (!pText.empty()) text += Element(kP, pText);
  return text;
}

std::u16string CorrespondenceWord::Format() const {
  char buffer[100];
  std::snprintf(buffer, sizeof buffer, "%d %d %d %d", start, length, index, extra);
  // The text holds only ASCII digits, minus signs and spaces, so each byte maps to one char16_t.
  return std::u16string(buffer, buffer + std::char_traits<char>::length(buffer));
}

std::u16string CorrespondenceTable::Format() const {
  // Words without any shared item are not written: such a table yields no document at all.
  if (shared.empty()) return std::u16string();
  std::u16string sharedText;
  sharedText.reserve(75 * shared.size());
  for (const SharedCorrespondence& item : shared) sharedText += Element(kE, item.Format());
  std::u16string body;
  body.reserve(5000);
  body += Element(kShared, sharedText);
  body += Element(kSource, FormatWords(sourceWords));
  body += Element(kTrans, FormatWords(translationWords));
  return Element(kCorrespondance, body);
}

void CorrespondenceTable::Read(std::u16string_view markup) {
  // Everything is cleared first, so old content never mixes with what is read.
  shared.clear();
  sourceWords.clear();
  translationWords.clear();
  const std::u16string sharedText = GetXmlElementText(markup, kShared);
  // The shortest E element, "<E></E>", has seven characters, so the text cannot hold more items
  // than its length divided by 7.
  shared.reserve(sharedText.size() / 7);
  std::int32_t position = 0;
  while (true) {
    const std::u16string item = GetXmlElementTextFrom(sharedText, kE, position);
    if (position < 0) break;
    // A missing D or P reads as empty. Texts are stored with their entity references undecoded.
    shared.push_back({GetXmlElementText(item, kD), GetXmlElementText(item, kP)});
  }
  sourceWords.reserve(shared.size());
  ReadWords(markup, kSource, sourceWords);
  translationWords.reserve(sourceWords.size());
  ReadWords(markup, kTrans, translationWords);
}

bool TranslatedSegmentRecord::Read(std::u16string_view markup) {
  // The base reads the positions from the same markup.
  SegmentPositions::Read(markup);
  auto length = [&](std::u16string_view name) {
    // These are lengths of the raw element text, so an entity reference counts all its characters:
    // "&lt;dom" has 7.
    return static_cast<std::int32_t>(GetXmlElementText(markup, name).size());
  };
  translationLeadingSpace = length(u"TranStartWS");
  translationTrailingSpace = length(u"TranEndWS");
  // The translation starts right after its leading white space.
  translationStart = translationLeadingSpace;
  translationLength = length(u"Translation");
  // Only the text inside Correspondance is read, so Shared, Source or Trans elsewhere in the
  // record are not picked up.
  correspondence.Read(GetXmlElementText(markup, kCorrespondance));
  intermediateTranslation = GetXmlElementText(markup, u"IntermediateTranslation");
  // Reports success whatever the markup held.
  return true;
}

std::u16string BuildCorrespondence(const std::vector<CorrespondenceSpan>& sourceSpans,
                                   const std::vector<CorrespondenceSpan>& translationSpans) {
  CorrespondenceTable table;
  // Source runs are added before translation runs, and both raise the shared count. For example,
  // one translation run with index 1 and no source runs gives two shared items.
  AddSpans(sourceSpans, table.sourceWords, table.shared);
  AddSpans(translationSpans, table.translationWords, table.shared);
  return table.Format();
}

}  // namespace engine
