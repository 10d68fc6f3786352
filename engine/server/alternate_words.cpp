/*
 * Answers a request for other translations of one word in a translation. The host sends the source
 * text, its translation, a word correspondence and the index of a word, and gets back one escaped
 * A element per candidate. Once the selected word is found, its current text is the first
 * candidate. If the same index also has a source word, the source text is translated again, and
 * CollectAlternatives takes from the marked-up output the alternatives of the group whose chosen
 * word starts where the selected word does. AlternateWordsRequest::Read and Write carry the
 * request as markup, and AddCandidate drops repeats while keeping first-seen order.
 */
#include "engine/server/alternate_words.h"

#include <algorithm>
#include <stdexcept>

#include "engine/common/markup_elements.h"
#include "engine/common/markup_entities.h"
#include "engine/common/string_utilities.h"
#include "engine/common/ui_language.h"
#include "engine/server/engine_session.h"
#include "engine/server/module_binding.h"
#include "engine/server/request_options.h"

namespace engine {
namespace {

const std::u16string kSourceTextElement = u"t:sourceText";
const std::u16string kTranslationElement = u"Translation";
const std::u16string kIndexElement = u"index";
const std::u16string kIntermediateElement = u"IntermediateTranslation";
const std::u16string kAlternativesInfoElement = u"AlternativesInfo";
const std::u16string kCandidateElement = u"A";
// In the module output, a group opens with kGroupStart, then one unit holding the length of the
// chosen word that stands just before the marker, then alternatives split by kAlternativeSeparator
// up to kGroupEnd.
constexpr char16_t kGroupStart = 0x0003;
constexpr char16_t kGroupEnd = 0x0004;
constexpr char16_t kAlternativeSeparator = u'|';

std::u16string Element(std::u16string_view name, std::u16string_view value) {
  return MakeXmlElement(name, value, std::u16string());
}

// Linear scan that returns the first word with that index, or nullptr. The pointer points into
// words and stays valid only while that vector is unchanged.
const CorrespondenceWord* FindWord(const std::vector<CorrespondenceWord>& words, std::int32_t index) {
  for (const CorrespondenceWord& word : words) {
    if (word.index == index) return &word;
  }
  return nullptr;
}

}  // namespace

void AlternateWordsRequest::Read(std::u16string_view markup) {
  // Source text and translation are entity-decoded, while the intermediate translation is kept
  // exactly as it appears in the markup.
  sourceText = DecodeMarkupEntities(GetXmlElementText(markup, kSourceTextElement), nullptr);
  translation = DecodeMarkupEntities(GetXmlElementText(markup, kTranslationElement), nullptr);
  index = WideToInt(GetXmlElementText(markup, kIndexElement));
  correspondence.Read(markup);
  intermediateTranslation = GetXmlElementText(markup, kIntermediateElement);
}

std::u16string AlternateWordsRequest::Write() const {
  std::u16string body = Element(kSourceTextElement, sourceText);
  body += Element(kTranslationElement, translation);
  body += correspondence.Format();
  // The index is formatted in ASCII and widened unit by unit. This is exact because to_string
  // yields only digits and a minus sign.
  const std::string number = std::to_string(index);
  body += Element(kIndexElement, std::u16string(number.begin(), number.end()));
  // An empty intermediate translation is left out rather than written as an empty element.
  if (!intermediateTranslation.empty()) body += Element(kIntermediateElement, intermediateTranslation);
  return Element(kAlternativesInfoElement, body);
}

void AddCandidate(std::vector<std::u16string>& candidates, std::u16string_view word) {
  // Keeps first-seen order. A repeat of an earlier word, including the current word, is dropped.
  if (std::find(candidates.begin(), candidates.end(), word) == candidates.end()) candidates.emplace_back(word);
}

void CollectAlternatives(std::u16string_view output, std::int32_t selectedStart,
                         std::vector<std::u16string>& candidates) {
  // plainCount counts only units outside groups. It is therefore a position in the output with all
  // group contents removed, which is the same measure as selectedStart in the translation.
  std::int64_t plainCount = 0;
  bool inGroup = false;
  bool match = false;
  std::size_t alternativeStart = 0;
  for (std::size_t p = 0; p < output.size(); ++p) {
    const char16_t c = output[p];
    if (c == kGroupStart) {
      if (p + 1 >= output.size()) break;  // no length unit: the output is cut short
      inGroup = true;
      // The chosen word stands just before the marker and was counted as plain text. Clamping to p
      // keeps substr inside the output when the length unit exceeds what precedes it.
      const std::size_t chosenLength = std::min<std::size_t>(output[p + 1], p);
      // Example: for output abhouse, then kGroupStart, a length unit of 5, home|flat and
      // kGroupEnd, with selectedStart 2: plainCount is 7, and 7 - 5 = 2 matches, so house, home
      // and flat are added in that order.
      match = plainCount - static_cast<std::int64_t>(output[p + 1]) == selectedStart;
      if (match) AddCandidate(candidates, output.substr(p - chosenLength, chosenLength));
      // Skips the length unit, so it is neither counted as plain text nor taken as an alternative.
      ++p;
      alternativeStart = p + 1;
    } else if (c == kGroupEnd) {
      if (match) AddCandidate(candidates, output.substr(alternativeStart, p - alternativeStart));
      inGroup = false;
    } else if (!inGroup) {
      ++plainCount;
    } else if (c == kAlternativeSeparator && match) {
      AddCandidate(candidates, output.substr(alternativeStart, p - alternativeStart));
      alternativeStart = p + 1;
    }
  }
}

std::u16string FormatCandidates(const std::vector<std::u16string>& candidates) {
  std::u16string answer;
  // Fifty units per candidate is only a capacity guess; the string grows past it as needed.
  answer.reserve(50 * candidates.size());
  for (const std::u16string& word : candidates) {
    answer += Element(kCandidateElement, EscapeMarkupText(word, false, nullptr, false));
  }
  return answer;
}

std::u16string AlternateWords(EngineSession& session, const AlternateWordsRequest& request) {
  std::vector<std::u16string> candidates;
  const CorrespondenceWord* selected = FindWord(request.correspondence.translationWords, request.index);
  // An index with no translation word yields no candidates, which is an empty string.
  if (selected == nullptr) return FormatCandidates(candidates);
  if (selected->start < 0 || static_cast<std::size_t>(selected->start) > request.translation.size()) {
    // This throw is outside the try below, so it reaches the caller instead of being swallowed.
    throw std::out_of_range("selected word outside the translation");
  }
  const std::int32_t selectedStart = selected->start;
  // A negative length counts as zero, and substr trims a length that runs past the end. A start
  // equal to the translation size therefore gives an empty current word.
  const std::size_t length = static_cast<std::size_t>(std::max(selected->length, 0));
  AddCandidate(candidates, std::u16string_view(request.translation).substr(selectedStart, length));
  // Without a source word at the same index there is nothing to translate again, so only the
  // current word is returned.
  if (FindWord(request.correspondence.sourceWords, request.index) == nullptr) return FormatCandidates(candidates);

  try {
    UiLanguageSwitch language(session.options.GetOption(kOptionUILanguage, u"").c_str());
    session.OpenContext(true);
    ModuleCallResult call(new DoMirelTranslateMemThread(request.sourceText, true));
    // Candidates are appended after the current word. If anything in this block throws, the list
    // keeps whatever was added before the throw.
    CollectAlternatives(call.text, selectedStart, candidates);
  } catch (...) {
    // The host still gets the words found so far, the current one at least.
  }
  return FormatCandidates(candidates);
}

std::u16string EngineSession::AlternateWords(const AlternateWordsRequest& request) {
  return engine::AlternateWords(*this, request);
}

}  // namespace engine
