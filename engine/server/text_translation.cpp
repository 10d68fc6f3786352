/*
 * Translates one request's text for the engine session, either as plain text or as an HTML page,
 * and wraps the outcome in "Translation" and "Errors" elements. Translate may first write the
 * input to a record file, then picks the format and runs the translation module in the requested
 * UI language. On a module failure it reloads the module, echoes the original text as the
 * translation and counts the failure toward marking the session broken. Requests refused before
 * the module runs return an error with the original text but are not counted.
 */
#include "engine/server/text_translation.h"

#include <optional>
#include <vector>

#include "engine/common/code_page_codec.h"
#include "engine/common/exceptions.h"
#include "engine/common/markup_elements.h"
#include "engine/common/markup_entities.h"
#include "engine/common/registry.h"
#include "engine/common/string_utilities.h"
#include "engine/common/ui_language.h"
#include "engine/server/correspondence_document.h"
#include "engine/server/engine_session.h"
#include "engine/server/html_page.h"
#include "engine/server/module_binding.h"
#include "engine/server/request_options.h"
#include "platform/clipboard/clipboard.h"
#include "platform/strings/ascii.h"

namespace engine {
namespace {

const std::u16string kTranslationElement = u"Translation";
const std::u16string kErrorsElement = u"Errors";
const std::string kRecordSuffix = "srcInput.txt";
constexpr std::int32_t kFailuresBeforeBroken = 5;

// Both codes become part of a file name, so only ASCII letters, digits and hyphens, 1 to 16 units
// long, are allowed; anything else skips the record.
bool IsPlainLanguageCode(const std::u16string& code) {
  if (code.empty() || code.size() > 16) return false;
  for (char16_t c : code) {
    const bool plain = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-';
    if (!plain) return false;
  }
  return true;
}

// The record is only a diagnostic aid: off unless the server key asks for it.
bool RecordBadSentences() {
  // Read once per process on first use; a later change to the setting is not seen while the
  // process runs.
  static const bool record = [] {
    Registry serverKey(HKEY_LOCAL_MACHINE, "Software\\Brunhalt\\TranslateCorvamund Server");
    return serverKey.ReadBool("RecordBadSentences", false);
  }();
  return record;
}

std::u16string Element(std::u16string_view name, std::u16string_view value) {
  return MakeXmlElement(name, value, std::u16string());
}

std::u16string Escaped(std::u16string_view text) { return EscapeMarkupText(text, false, nullptr, false); }

// False when reading throws the caught exception type, when the target cannot be opened, when
// fewer bytes are written or when closing fails.
bool CopyFileBytes(const std::string& from, const std::string& to) {
  try {
    const std::string bytes = ReadFileBytes(from);
    FILE* out = std::fopen(to.c_str(), "wb");
    if (out == nullptr) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    return std::fclose(out) == 0 && written;
  } catch (const BrunhaltException&) {
    return false;
  }
}

// The format the request names, else the one its text shows. XHTML (an
// XML declaration, then an <html> element) is a page.
std::string TranslationFormat(TranslationOptions& options, const std::u16string& text) {
  // An XML text with neither an explicit format option nor a true xml option is sniffed: if its
  // first kSniffedLength units, lower-cased, contain "<html" it is a page, otherwise plain text,
  // so "<?xml ...?><HTML>" becomes html.
  std::string format = platform::AsciiLowered(options.DetectTranslationFormat(text));
  if (format == kFormatXml && options.GetOption(kOptionTranslationFormat, u"").empty() &&
      !IsTrueString(options.GetOption(kOptionXml, u"0"))) {
    std::u16string head(text.substr(0, kSniffedLength));
    MakeLowerWide(head);
    return head.find(u"<html") != std::u16string::npos ? std::string(kFormatHtml) : std::string(kFormatText);
  }
  return format;
}

// The same registered name gives the same format id on every call.
UINT HtmlClipboardFormat() { return RegisterClipboardFormatA("HTML Format"); }

}  // namespace

std::u16string ErrorsElement(const std::u16string& message) { return Element(kErrorsElement, Escaped(message)); }

std::u16string FailedTranslation(const std::u16string& message, const std::u16string& text) {
  return ErrorsElement(message) + Element(kTranslationElement, Escaped(text));
}


std::u16string NormalizeInputText(const std::u16string& text) {
  std::u16string out;
  out.reserve(text.size());
  // Only U+00A0 is changed, one unit for one, so length and positions match the original.
  for (char16_t c : text) out.push_back(c == 0x00A0 ? u' ' : c);
  return out;
}

std::string BadInputRecordFolder() {
  std::string folder = GetBadInputsDirectory();  // ".../Bad Inputs/"
  // Drops the trailing "/" and cuts after the previous one, giving the parent: "/d/Bad Inputs/"
  // becomes "/d/".
  folder.pop_back();
  return folder.substr(0, folder.rfind('/') + 1);
}

BadInputRecord::BadInputRecord(const std::string& folder, const std::u16string& sourceLanguage,
                               const std::u16string& translationLanguage, const std::u16string& text) {
  // With either code refused, no file is opened and nothing is written.
  if (!IsPlainLanguageCode(sourceLanguage) || !IsPlainLanguageCode(translationLanguage)) return;
  const std::string prefix = WideToAnsi(sourceLanguage + translationLanguage + u"_");
  // E.g. "ja" and "en" give "jaen_srcInput.txt" directly in the parent folder.
  const std::string path = folder + prefix + kRecordSuffix;

  if (FileExists(path.c_str())) {
    // Left by a text that never came back.
    const std::string keep = MakeUniqueFileName(folder + "Bad Inputs/", prefix, kRecordSuffix);
    // The old record is removed only once its copy succeeded; otherwise it stays and is truncated
    // by the open below.
    if (CopyFileBytes(path, keep)) std::remove(path.c_str());
  }

  if (!CreateDirectoryTree(folder, 0700) || !file_.Open(path, "wb")) return;
  std::string bytes;
  for (char c : WideToCodePage(text, 65001)) {
    // Every LF gets a CR written before it.
    if (c == '\n') bytes.push_back('\r');
    bytes.push_back(c);
  }
  std::fwrite(bytes.data(), 1, bytes.size(), file_.file());
  file_.Close();
}

std::u16string EngineSession::Translate(const std::u16string& text, bool& broken) {
  std::optional<BadInputRecord> record;
  // Recorded before the format check, so even a rejected format leaves the input on disk.
  if (RecordBadSentences()) {
    record.emplace(BadInputRecordFolder(), options.GetOption(kOptionSourceLanguage, u""),
                   options.GetOption(kOptionTranslationLanguage, u""), text);
  }
  broken = false;
  const std::u16string smoothed = NormalizeInputText(text);
  // The format is judged on the text as received, while the module gets the smoothed copy; failure
  // replies echo the original.
  const std::string format = TranslationFormat(options, text);
  if (format != kFormatText && format != kFormatHtml) {
    return FailedTranslation(u"The engine translates plain text and HTML; the format " + AnsiToWide(format) +
                                 u" is not one of them.",
                             text);
  }

  std::u16string result;
  result.reserve(text.size() * 3);
  try {
    UiLanguageSwitch language(options.GetOption(kOptionUILanguage, u"").c_str());
    if (format == kFormatHtml) {
      std::string refusal;
      const std::optional<translate_cli::HtmlPage> page = HtmlPageForModule(smoothed, refusal);
      if (!page) return FailedTranslation(AnsiToWide("The page cannot be translated: " + refusal + "."), text);
      ModuleCallResult call(new DoMirelTranslateMemThread(page->bytes, HtmlClipboardFormat()));
      const std::u16string translation = HtmlPageFromModule(*page, call.bytes, refusal);
      // A refusal while rebuilding the page is reported next to the translation instead of
      // replacing it.
      if (!refusal.empty()) result += ErrorsElement(AnsiToWide(refusal));
      return result + Element(kTranslationElement, Escaped(translation));
    }
    ModuleCallResult call(new DoMirelTranslateMemThread(smoothed, correspondingWord));
    result += Element(kTranslationElement, Escaped(call.text));
    // Correspondence spans are appended only when the session's correspondingWord flag is set.
    if (correspondingWord) result += BuildCorrespondence(call.sourceSpans, call.translationSpans);
    return result;
  } catch (const BrunhaltException& failure) {
    // The language of the call is restored by now, so the message is in the
    // caller's language.
    result.clear();
    std::string message = failure.Message();
    if (const auto* coded = dynamic_cast<const HResultException*>(&failure)) {
      // A code that the dictionary lookup knows is replaced by its message; an empty lookup keeps
      // the exception's own message.
      std::string named = DictionaryFailureMessage(coded->hr(), dictionaryLabels, true);
      if (!named.empty()) message = std::move(named);
    }
    // After a failure of its own the module's context is not closed, only
    // dropped with the library.
    TranslationModule().openContextKey.clear();
    TranslationModule().Unload();
    TranslationModule().Load();
    contextOpen = false;
    OpenContext(false);
    result += Element(kErrorsElement, Escaped(AnsiToWide(message)));
  } catch (...) {
    result.clear();
  }
  // Both failure paths end here, with the original text standing in as the translation.
  result += Element(kTranslationElement, Escaped(text));
  ++failureCount;
  // broken becomes true once failureCount reaches 5, e.g. on the fifth failure when counting
  // started at 0; successful calls return before this.
  if (failureCount >= kFailuresBeforeBroken) broken = true;
  return result;
}

}  // namespace engine
