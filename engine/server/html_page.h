// An HTML page a host sends as text, translated as a page: the module reads
// it as UTF-8 with its markup kept (tags, attributes, scripts), as
// mireld-translate reads an HTML file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tools/mireld-translate/html_charset.h"

namespace engine {

// The page's UTF-8 bytes as the module reads them: every character-set
// declaration of the page says UTF-8 (the text is Unicode by now, whatever
// the page was stored in), and one is added where the module would find
// none. Nothing when the page cannot be read so; `refusal` says why.
std::optional<translate_cli::HtmlPage> HtmlPageForModule(std::u16string_view page, std::string& refusal);

// The module's output of that page as text.
std::u16string HtmlPageFromModule(const translate_cli::HtmlPage& page, std::string output, std::string& refusal);

// The page's <meta> declarations of a character set, each made to name UTF-8.
std::string DeclaredAsUtf8(std::string page);

}  // namespace engine
