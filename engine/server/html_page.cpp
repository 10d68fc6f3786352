/*
 * Turns a host's HTML text into the UTF-8 page the translation module prepares, and turns the
 * module's output back into text. The page is encoded as UTF-8, and each meta charset value is
 * replaced with "utf-8" before PrepareHtmlPage runs.
 */
#include "engine/server/html_page.h"

#include "engine/common/code_page_codec.h"
#include "platform/strings/ascii.h"

namespace engine {

namespace {

constexpr int kUtf8 = 65001;

// Characters that end a charset value, so "charset=x;y=1" or a quoted value stops before the ';'
// or the quote.
bool IsValueEnd(char c) {
  return c == '"' || c == '\'' || c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ';' || c == '>' || c == ',';
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }

}  // namespace

std::string DeclaredAsUtf8(std::string page) {
  // Searches are made on a lowered copy, whose offsets match the page, while the copied text keeps
  // its case.
  const std::string lower = platform::AsciiLowered(page);
  std::string out;
  out.reserve(page.size());
  std::size_t copied = 0;
  for (std::size_t meta = lower.find("<meta"); meta != std::string::npos; meta = lower.find("<meta", meta + 5)) {
    const std::size_t end = lower.find('>', meta);
    // A tag with no '>' runs to the end of the page.
    const std::size_t tagEnd = end == std::string::npos ? lower.size() : end;
    for (std::size_t at = lower.find("charset", meta); at != std::string::npos && at < tagEnd;
         at = lower.find("charset", at + 7)) {
      std::size_t i = at + 7;
      while (i < tagEnd && IsBlank(lower[i])) ++i;
      // Skips a "charset" with no '=' after it, as in name="charset".
      if (i >= tagEnd || lower[i] != '=') continue;
      ++i;
      while (i < tagEnd && IsBlank(lower[i])) ++i;
      if (i < tagEnd && (lower[i] == '"' || lower[i] == '\'')) ++i;
      std::size_t valueEnd = i;
      while (valueEnd < tagEnd && !IsValueEnd(lower[valueEnd])) ++valueEnd;
      // An empty value is left as it was.
      if (valueEnd == i || i < copied) continue;
      out.append(page, copied, i - copied);
      out += "utf-8";
      copied = valueEnd;
    }
    if (end == std::string::npos) break;
  }
  out.append(page, copied, std::string::npos);
  return out;
}

std::optional<translate_cli::HtmlPage> HtmlPageForModule(std::u16string_view page, std::string& refusal) {
  translate_cli::HtmlPage prepared;
  if (auto why = translate_cli::PrepareHtmlPage(DeclaredAsUtf8(WideToCodePage(page, kUtf8)), prepared)) {
    refusal = *why;
    return std::nullopt;
  }
  return prepared;
}

std::u16string HtmlPageFromModule(const translate_cli::HtmlPage& page, std::string output, std::string& refusal) {
  // The output is converted even when finishing the page fails; the refusal only reports the
  // failure.
  if (auto why = translate_cli::FinishHtmlPage(page, output)) refusal = *why;
  return CodePageToWide(output, kUtf8);
}

}  // namespace engine
