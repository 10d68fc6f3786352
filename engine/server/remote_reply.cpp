/*
 * Turns a remote translation server's reply, which may still be growing, into translated text, one
 * call per new look at the reply. The encryption state is settled first from an "Appendix"
 * element. Then every complete, non-empty "Sentence" element from the caller's position on is
 * collected, and its translation is unscrambled when that state is 1. An early call that finds no
 * sentence may return nothing and leave the position as given, waiting for markup still arriving.
 * A reply not in sentence form is returned from the position on, except a "\n<Server" report,
 * which becomes a localised message.
 */
#include "engine/server/remote_reply.h"

#include <limits>
#include <string_view>

#include "engine/common/code_page_codec.h"
#include "engine/common/markup_elements.h"
#include "engine/common/string_utilities.h"
#include "engine/common/ui_language.h"
#include "engine/server/text_scrambler.h"

namespace engine {

namespace {

constexpr std::u16string_view kAppendix = u"Appendix";
constexpr std::u16string_view kEncrypt = u"Encrypt";
constexpr std::u16string_view kSentence = u"Sentence";
constexpr std::u16string_view kSentenceEnd = u"</Sentence>";
constexpr std::u16string_view kErrors = u"Errors";
constexpr std::u16string_view kTranStartWS = u"TranStartWS";
constexpr std::u16string_view kTranslation = u"Translation";
constexpr std::u16string_view kTranEndWS = u"TranEndWS";
constexpr std::u16string_view kServer = u"Server";
constexpr std::u16string_view kServerReportStart = u"\n<Server";

// A caller that starts this close to the beginning may not have the first
// "Sentence" start tag yet.
constexpr std::uint32_t kEarlyPositionLimit = kSentence.size() + 2;

// Only the first Appendix seen decides. -1 stays -1 while the Appendix text is empty, so a later
// call can still read it once it has arrived. Any Encrypt text other than empty or "0" means
// scrambled, e.g. "yes" gives 1.
void ReadEncryptionState(const std::u16string& reply, std::int32_t& encryptionState) {
  if (encryptionState != -1) return;
  const std::u16string appendix = GetXmlElementText(reply, kAppendix);
  if (appendix.empty()) return;
  const std::u16string encrypt = GetXmlElementText(appendix, kEncrypt);
  encryptionState = !encrypt.empty() && encrypt != u"0" ? 1 : 0;
}

// A plain reply still arriving may be the start of sentence markup: "<" and
// anything but a two-character tag.
bool MayBeUnfinishedMarkup(const std::u16string& reply) {
  // "<Sent" and "<" count as unfinished; "<b>fett</b>" does not, since its third character is ">".
  return !reply.empty() && reply[0] == u'<' && (reply.size() < 3 || reply[2] != u'>');
}

// The message for a failed server in the current user-interface language,
// 8-bit in the ANSI code page, "<1>" standing for the server's name.
const char* RemoteServerErrorPattern() {
  // Any language without a branch, Russian included, gets the English pattern.
  switch (g_uiLanguage.load()) {
    case kUiChinese:
      return "问题与翻译服务器命名'<1>'";
    case kUiDutch:
      return "Probleem met vertaalserver met de naam '<1>'";
    case kUiFrench:
      return "Problème avec le serveur de traduction nommé '<1>'";
    case kUiGerman:
      return "Problem mit Übersetzungsserver '<1>'";
    case kUiItalian:
      return "Errore server di traduzione '<1>'";
    case kUiPortuguese:
      return "Problema com o servidor de tradução \"<1>\"";
    case kUiSpanish:
      return "Problema con el servidor de traducción llamado '<1>'";
    default:
      return "Problem with translation server named '<1>'";
  }
}

}  // namespace

std::u16string ReadRemoteServerReply(const std::u16string& reply, std::uint32_t& position, bool& sentenceForm,
                                     std::int32_t& encryptionState, std::u16string* message,
                                     bool normalizeLineBreaks) {
  ReadEncryptionState(reply, encryptionState);

  std::u16string result;
  bool readSentence = false;
  std::size_t lastSentenceEnd = 0;
  // Element positions are 32-bit signed; a reply beyond that is read as plain.
  const bool searchable = position <= reply.size() &&
                          reply.size() <= static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());
  // -1 skips the sentence loop, so a position past the end reaches substr below or, in sentence
  // form, is reset to 0.
  std::int32_t searchFrom = searchable ? static_cast<std::int32_t>(position) : -1;
  while (searchFrom >= 0) {
    std::int32_t found = searchFrom;
    std::u16string sentence = GetXmlElementTextFrom(reply, kSentence, found);
    // A negative `found` means no further start tag. Otherwise the code treats `found` as the
    // offset of the element's text, so adding the text's length lands where the end tag must be.
    if (found < 0) break;
    const std::size_t textEnd = static_cast<std::size_t>(found) + sentence.size();
    // A start tag whose end tag has not arrived ends the search.
    if (reply.compare(textEnd, kSentenceEnd.size(), kSentenceEnd) != 0) break;
    // The next search starts at this element's end tag, so each element is read once per call.
    searchFrom = static_cast<std::int32_t>(textEnd);
    // An empty Sentence sets neither sentenceForm nor the saved position.
    if (sentence.empty()) continue;

    sentenceForm = true;
    readSentence = true;
    lastSentenceEnd = textEnd;
    // Each sentence overwrites `message`, so it ends up holding the last complete sentence's
    // Errors text.
    if (message != nullptr) *message = GetXmlElementText(sentence, kErrors);
    std::u16string translation = GetXmlElementText(sentence, kTranslation);
    if (encryptionState == 1) UnscrambleText(translation);
    // e.g. " " + "A" + "" and then "" + "B" + "" give " AB".
    result += GetXmlElementText(sentence, kTranStartWS);
    result += translation;
    result += GetXmlElementText(sentence, kTranEndWS);
  }

  // The limit is 10 (8 + 2). Before any sentence was read, the bare word "Sentence" anywhere in
  // the reply switches to sentence form and yields nothing this time.
  if (position < kEarlyPositionLimit && !sentenceForm) {
    if (reply.find(kSentence) != std::u16string::npos) {
      sentenceForm = true;
      return {};
    }
    if (MayBeUnfinishedMarkup(reply)) return {};
  }

  if (sentenceForm) {
    // The saved position is the start of the last end tag read. A call that reads no new sentence
    // resets it to 0.
    position = readSentence ? static_cast<std::uint32_t>(lastSentenceEnd) : 0;
    return result;
  }

  // substr throws std::out_of_range when position exceeds the size, e.g. 4 in "abc"; 3 yields "".
  result = reply.substr(position);
  position = static_cast<std::uint32_t>(reply.size());
  if (normalizeLineBreaks) result = NormalizeLineBreaks(result);
  // Checked after normalisation, so "\r\n<Server" counts as a report only when normalizeLineBreaks
  // is set.
  if (result.starts_with(kServerReportStart)) {
    const std::u16string server = GetXmlElementText(result, kServer);
    result.clear();
    if (message != nullptr) {
      // The name goes through the 8-bit ANSI code page because the pattern is 8-bit; the message
      // is widened after "<1>" is replaced.
      const std::string name = WideToAnsi(server);
      *message = AnsiToWide(FormatPlaceholderMessage(RemoteServerErrorPattern(), {name}));
    }
  }
  return result;
}

}  // namespace engine
